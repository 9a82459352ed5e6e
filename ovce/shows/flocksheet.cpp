// ZapisnikV: the commission record of the owner's flock in the owners'
// buffer: the registered living sheep shown, in Cyrillic, with the class,
// wool and weight of their show, closed by the flock's summary over the
// drawn summary form. The list's query narrows the sheep listed and summed.

#include "flocksheet.h"

#include "registryprofile.h"
#include "showsettings_p.h"

#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "common/registry/rolemap.h"
#include "common/shows/flocksummary.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/valuescope.h"
#include "platform/ui/appstate.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

using C = data::Condition;
using report::Band;
using report::Item;
using Summary = common::shows::FlockSummary;

using showsettings::setting;

// A value of the summary, read when the closing band prints.
Item value(double x, double y, const std::shared_ptr<Summary> &summary, std::function<double(const Summary &)> read,
           const QString &picture)
{
    return Item::computed(x, y, [summary, read](const report::ValueScope &) { return QVariant(read(*summary)); }, picture)
        .points(8);
}

// The summary form, drawn: its boxes, lines and texts, and the values in their blanks.
void drawSummary(Band &band, const std::shared_ptr<Summary> &s)
{
    const QString count = u"@n6B"_s, share = u"@n10.2B"_s;
    band.add(Item::box(0, 0, 285, 118));
    band.add(Item::text(4, 3, u"Prosek zapata:"_s).bold()).add(Item::box(40, 2, 60, 10));
    band.add(Item::text(42, 3, u"Kg vune"_s).points(8)).add(value(70, 3, s, [](const Summary &v) { return v.adultWool(); }, share));
    band.add(Item::text(42, 7.5, u"Masa grla (kg)"_s).points(8))
        .add(value(70, 7.5, s, [](const Summary &v) { return v.adultWeight(); }, share));
    band.add(Item::text(4, 15, u"Prosečna masa jagnjadi na jagnjenju"_s).points(8))
        .add(value(66, 15, s, [](const Summary &v) { return v.lambWeight(); }, u"@n10.2"_s))
        .add(Item::text(88, 15, u"kg"_s).points(8))
        .add(Item::text(104, 15, u"Plodnost po ojagnjenoj ovci"_s).points(8))
        .add(value(150, 15, s, [](const Summary &v) { return v.lambsPerLambed(); }, u"@n10.2"_s))
        .add(Item::text(172, 15, u"%"_s).points(8));
    band.add(Item::text(4, 21, u"Ukupno pregledano :"_s).points(8))
        .add(value(40, 21, s, [](const Summary &v) { return double(v.animals()); }, count))
        .add(Item::text(56, 21, u"grla,  od toga :"_s).points(8))
        .add(value(86, 21, s, [](const Summary &v) { return double(v.males().count); }, count))
        .add(Item::text(102, 21, u"ovnova ;"_s).points(8))
        .add(value(120, 21, s, [](const Summary &v) { return double(v.females().count); }, count))
        .add(Item::text(136, 21, u"ovaca ;"_s).points(8))
        .add(value(152, 21, s, [](const Summary &v) { return double(v.young().count); }, count))
        .add(Item::text(168, 21, u"šilježica"_s).points(8));
    // The classes: rams, ewes, yearlings, each in pieces and per cent.
    band.add(Item::text(4, 27, u"Odabrano i klasiorano grla:"_s).points(8).bold()).add(Item::box(4, 31, 150, 48));
    const std::pair<const char *, const Summary::Group &(Summary::*)() const> groups[] = {
        {"Ovnova", &Summary::males}, {"Ovaca", &Summary::females}, {"Šilježica", &Summary::young}};
    for (int g = 0; g < 3; ++g) {
        const double x = 34 + 40 * g;
        band.add(Item::text(x, 32, QString::fromUtf8(groups[g].first)).points(8))
            .add(Item::text(x, 36, u"Kom."_s).points(7))
            .add(Item::text(x + 16, 36, u"%"_s).points(7))
            .add(Item::line(x - 2, 31, x - 2, 79));
    }
    const char *const rows[] = {"Elita", "I A", "I", "II", "III", "Ukupno", "Izlučeno", "Ostalo u zapatu"};
    for (int r = 0; r < 8; ++r) {
        const double y = 41 + 4.5 * r;
        band.add(Item::text(6, y, QString::fromUtf8(rows[r])).points(8)).add(Item::line(4, y - 0.5, 154, y - 0.5, 0.1));
        for (int g = 0; g < 3 && r < 6; ++g) {
            const double x = 34 + 40 * g;
            const auto group = groups[g].second;
            if (r < 5) {
                band.add(value(x - 4, y, s, [group, r](const Summary &v) { return double((v.*group)().classes.value(r)); }, count))
                    .add(value(x + 8, y, s, [group, r](const Summary &v) { return Summary::percent((v.*group)(), r); }, share));
            } else {
                band.add(value(x - 4, y, s, [group](const Summary &v) { return double((v.*group)().count); }, count))
                    .add(value(x + 8, y, s, [group](const Summary &v) { return Summary::totalPercent((v.*group)()); }, share));
            }
        }
    }
    // The groups with their average wool; staple length and fineness left empty.
    band.add(Item::box(160, 31, 120, 30));
    const char *const headings[] = {"Kategorija", "Ukupno grla", "Količina vune kg", "Dužina pramena", "Finoća u mikronima"};
    for (int h = 0; h < 5; ++h)
        band.add(Item::text(162 + 24 * h, 32, QString::fromUtf8(headings[h])).points(6));
    band.add(Item::text(210, 28, u"PROSEČNA"_s).points(7).bold());
    const char *const kinds[] = {"Ovnovi", "Ovce", "Šilježice"};
    for (int g = 0; g < 3; ++g) {
        const double y = 41 + 6 * g;
        const auto group = groups[g].second;
        band.add(Item::text(162, y, QString::fromUtf8(kinds[g])).points(8))
            .add(value(182, y, s, [group](const Summary &v) { return double((v.*group)().count); }, count))
            .add(value(204, y, s, [group](const Summary &v) { return Summary::averageWool((v.*group)()); }, share))
            .add(Item::line(160, y - 1, 280, y - 1, 0.1));
    }
    band.add(Item::text(4, 84, u"Članovi komisije:"_s).points(8).bold());
    for (int m = 1; m <= 5; ++m)
        band.add(Item::text(4 + 56 * (m - 1), 92, u"%1."_s.arg(m)).points(8))
            .add(Item::line(9 + 56 * (m - 1), 96, 54 + 56 * (m - 1), 96));
    band.add(Item::text(130, 100, u"(M.P.)"_s).points(8));
    band.add(Item::text(4, 106, u"Uz ovaj zapisnik prilaže se verbalni zapisnik o nalazu i preporukama komisije. "
                                u"Zapisnik je sačinjen u četiri primerka: za odgajivača, osnovnu, regionalnu i glavnu "
                                u"odgajivačku organizaciju."_s)
                 .points(7)
                 .width(275));
}

} // namespace

std::unique_ptr<report::ViewReport> flockSheetPrint(data::Session &session)
{
    using F = Ovce::F;
    const QString owner = session.record<VLASNICI>().SH_VLASNIKA.trimmed();
    const int year = showsettings::workingYear();
    report::ReportDefinition def(u"ZapisnikV"_s);
    def.page.orientation = QPageLayout::Landscape;
    def.page.margins = QMarginsF(6, 6, 6, 6);
    Band &top = def.addBand(Band::pageHeader(58));
    top.add(Item::text(0, 0, u"ОСНОВНА ОДГАЈИВАЧКА ОРГАНИЗАЦИЈА"_s).bold())
        .add(Item::text(0, 5, setting(u"NAZIVFIRME"_s)))
        .add(Item::text(0, 10, setting(u"ADRESA"_s)))
        .add(Item::text(0, 15, setting(u"MESTO"_s)))
        .add(Item::text(20, 20, u"М.П."_s))
        .add(Item::text(105, 0, u"ГЛАВНА ОДГАЈИВАЧКА ОРГАНИЗАЦИЈА"_s).bold())
        .add(Item::text(105, 5, u"за овчарство"_s))
        .add(Item::text(200, 0, u"РЕГИОНАЛНА ОДГАЈИВАЧКА ОРГАНИЗАЦИЈА"_s).bold())
        .add(Item::field(200, 5, u"SLU:NAZIV1"_s, u"@s30"_s))
        .add(Item::text(220, 20, u"М.П."_s))
        .add(Item::text(95, 24, u"СПИСАК УМАТИЧЕНИХ ГРЛА - ОВЦЕ"_s).points(12).bold())
        .add(Item::text(40, 30, u"о извршеном прегледу, оцењивању и класирању оваца сачињен дана %1 године."_s.arg(
                                    core::Picture::cached(u"@d5"_s).format(core::Clock::current().today()))))
        .add(Item::text(0, 35, u"Комисија састављена од чланова Основне одгајивачке организације и Регионалне одгајивачке "
                               u"организације изршила је преглед приказаних оваца"_s)
                 .points(8))
        .add(Item::text(0, 39, u"расе"_s).points(8))
        .add(Item::field(8, 39, u"RASA"_s, u"@s25"_s).points(8))
        .add(Item::text(50, 39, u"код наведене одгајивачке организације, те их је на основу проитводности и екстеријера "
                                u"оценила и класирала како је наведено"_s)
                 .points(8));
    struct Column
    {
        double x;
        const char *number, *title, *field, *picture;
    };
    const Column columns[] = {{0, "1", "Р.бр.", "RB", "@n6"},
                              {12, "2", "Власник грла", "VLAMES", "@s50"},
                              {80, "3", "Тетовир\nброј", "TETOVIR", "@s12"},
                              {100, "4", "ХБ број", "HB", "@s13"},
                              {122, "5", "Пол", "POL", "@s1"},
                              {130, "6", "Датум\nрођења", "DATUM", "@d5"},
                              {148, "7", "Порекло\nОтац", "TETOVIR_O", "@s12"},
                              {168, "8", "Порекло\nМајка", "TETOVIR_M", "@s12"},
                              {188, "9", "Производња\nвуне (кг)", "VUNA", "@n10.2b"},
                              {208, "10", "Маса\nгрла (кг)", "MASA", "@n3b"},
                              {226, "11", "Класа", "KLASA", "@s3"},
                              {240, "12", "Примедба", "NAPOMENA", "@s25"}};
    top.add(Item::box(0, 44, 285, 14));
    Band &line = def.addBand(Band::detail(5));
    for (const Column &c : columns) {
        const QStringList title = QString::fromUtf8(c.title).split(u'\n');
        for (int l = 0; l < title.size(); ++l)
            top.add(Item::text(c.x + 1, 45 + 3.5 * l, title[l]).points(7));
        top.add(Item::text(c.x + 1, 53, QString::fromLatin1(c.number)).points(6));
        line.add(Item::field(c.x + 1, 0.5, QString::fromLatin1(c.field), QString::fromLatin1(c.picture)).points(7));
    }
    def.addGroup({.name = u"owner"_s, .fields = {u"SH_VLASNIKA"_s}});
    auto summary = std::make_shared<Summary>(QStringList{u"E"_s, u"IA"_s, u"I"_s, u"II"_s, u"III"_s});
    drawSummary(def.addBand(Band::groupFooter(u"owner"_s, 122)), summary);
    Band &foot = def.addBand(Band::pageFooter(8));
    foot.add(Item::text(250, 2, u"Strana"_s)).add(Item::pageNumber(265, 2));

    auto print = std::make_unique<report::ViewReport>(session, Ovce::def(), def);
    data::View &v = print->view();
    v.join(VLASNICI::def(), data::View::Join::LeftOuter, {{F::SH_VLASNIKA.index, VLASNICI::F::SH_VLASNIKA.index}});
    v.join(MESTA::def(), data::View::Join::LeftOuter, {{VLASNICI::F::SH_MESTA.index, MESTA::F::SH_MESTA.index}}, 1);
    v.join(Sluzbe::def(), data::View::Join::LeftOuter, {{MESTA::F::SH_SLUZBE.index, Sluzbe::F::SH_SLUZBE.index}}, 2);
    v.orderByKey(Ovce::Key::PO_SMOTRI);
    print->setBaseFilter(C::compare(0, F::SH_VLASNIKA.index, C::Op::Equal, owner)
                         && C::sql(u"COALESCE(%1, 0) = 0 AND COALESCE(%2, 0) = 0"_s.arg(common::column(F::IZBACISASMOTRE),
                                                                                         common::column(F::DATUMIZL))));
    // The lambs of the working year's register, counted apart; the listed sheep summed as they print.
    const common::shows::FlockRecordProfile p = recordProfile();
    common::shows::countLambs(session,
                              {.births = common::label(PJAG::def()),
                               .birthOwner = common::column(PJAG::F::SH_VLASNIKA),
                               .damTattoo = common::column(PJAG::F::TETOVIR_M),
                               .registerYear = common::column(PJAG::F::GODREG),
                               .weight = common::column(PJAG::F::TEZINA),
                               .animals = common::label(Ovce::def()),
                               .owner = common::column(F::SH_VLASNIKA),
                               .tattoo = common::column(F::TETOVIR),
                               .culledDay = common::column(F::DATUMIZL),
                               .excluded = common::column(F::IZBACISASMOTRE)},
                              owner, year, *summary);
    print->setStartValues({{u"RB"_s, 0}});
    print->onRecord([summary, year](report::ReportEngine &e, const report::Row &row) {
        e.setValue(u"RB"_s, e.value(u"RB"_s).toInt() + 1);
        e.setValue(u"VLAMES"_s, row.value(u"VLA:IME"_s).toString().trimmed() + u", "_s + row.value(u"MES:NAZIV"_s).toString().trimmed());
        e.setValue(u"NAPOMENA"_s, u"АЦС:"_s + row.value(u"ACS"_s).toString().trimmed());
        summary->add(row.value(u"SILJEZE"_s).toInt() != 0, row.value(u"POL"_s).toString().trimmed() == u"M"_s,
                     row.value(u"KLASA"_s).toString(), row.value(u"VUNA"_s).toDouble(), row.value(u"MASA"_s).toDouble(),
                     row.value(u"JAG_GODREG"_s).toInt() == year);
    });
    return print;
}

} // namespace ovce
