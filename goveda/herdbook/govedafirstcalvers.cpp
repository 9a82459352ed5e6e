#include "govedafirstcalvers.h"

#include "families/cattle/calvings/calvingfills.h"
#include "families/cattle/requests/firstcalverquery.h"
#include "families/cattle/requests/firstcalvers.h"
#include "goveda/calvings/govedacalvings.h"

#include "goveda_dict/tables/Asist.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/Trezor.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "platform/core/picture.h"
#include "platform/data/tablerelations.h"
#include "platform/report/columnreport.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

using GovedaFirstCalverTables = cattle::FirstCalverTables<Promene, GRLA, VLASNICI, Asist, MESTA, Trezor, Sluzbe>;

QString pictured(const QString &picture, const QVariant &value) { return core::Picture::cached(picture).format(value); }

} // namespace

data::Result writeFirstCalverRow(data::Session &s, qint32 storedDay)
{
    common::CalvingSave service = calvingService(s);
    data::TableRelations &relations = s.relations(Promene::def());
    const common::CalvingSaveResult r = saveCalving(s, service, common::CalvingWriteKind::Change, storedDay,
                                                    [&relations] { return relations.update(); }, false);
    return cattle::registerRowOutcome(r);
}

namespace {

// The register reference of the animal (GRL:) or the calf (no prefix): book,
// year in four digits and number, blank parts left blank.
QString registerOf(const report::Row &row, const QString &prefix)
{
    return row.value(prefix + u"KNJIGA"_s).toString().trimmed() + u' '
           + pictured(u"@n04b"_s, row.value(prefix + u"GODREG"_s)) + u' '
           + pictured(u"@n_5b"_s, row.value(prefix + u"REGBR"_s));
}

QString joined(std::initializer_list<QString> parts, const QString &separator)
{
    QStringList out;
    for (const QString &p : parts) {
        QString t = p;
        while (!t.isEmpty() && t.back().isSpace())
            t.chop(1);
        out << t;
    }
    return out.join(separator);
}

} // namespace

void declareGovedaFirstCalverList(ui::ListDeclaration &declaration)
{
    cattle::FirstCalverListProfile profile;
    profile.idPicture = u"@s14"_s;
    profile.headerSorting = true;
    profile.tattooHeading = u"TETOVIR"_s;
    profile.birthPicture = u"@D5"_s;
    profile.damPicture = u"@s14"_s;
    profile.calfIdPicture = u"@s14"_s;
    profile.calvingPicture = u"@d5"_s;
    profile.registerPicture = u"@n_5b"_s;
    profile.query = cattle::firstCalverQuery({.calvingDay = u"@d5"_s,
                                                      .calfSire = u"@s10"_s,
                                                      .registerYear = u"@n04"_s,
                                                      .registerNumber = u"@n_5b"_s,
                                                      .dam = u"@s14"_s,
                                                      .grade = u"@s3"_s,
                                                      .linearDay = u"@d5b"_s,
                                                      .offList = u"@n3"_s,
                                                      .anyLetterCase = true,
                                                      .everyItemInCapitals = true});
    profile.writeCalving = &writeFirstCalverRow;
    profile.report = &govedaFirstCalverPrint;
    cattle::declareFirstCalverList<GovedaFirstCalverTables>(declaration, profile);
    // The pop-up menu offers the request first, then the list and the sheets.
    for (ui::ListAction &a : declaration.actions)
        if (a.name == u"request"_s)
            a.menuOrder = -1;
}

std::unique_ptr<report::ViewReport> govedaFirstCalverPrint(data::Session &session, bool extract)
{
    using report::Item;
    ui::AppState &state = ui::AppState::instance();
    const ui::Period p = state.period();
    const QString firm = state.setting(u"NAZIVFIRME"_s);
    const QString today = pictured(u"@d5"_s, state.today());
    const QString period = pictured(u"@d5"_s, p.from) + u" do "_s + pictured(u"@d5"_s, p.to);
    // The columns side by side from the left edge, each as wide as its value
    // at its full length and its title: the widths are for 7 points, the
    // list's size; the extract's seventeen columns print in 6 points, their
    // widths by the same measure.
    const double points = extract ? 6 : 7, scale = points / 7;
    QList<report::Column> columns;
    double x = 0;
    const auto place = [&](const QString &title, const QString &field, const QString &picture, double width) {
        report::Column c{title, field, picture, x, width * scale};
        c.font.points = points;
        columns << c;
        x += width * scale;
    };
    // The first-calver's columns, the same in both prints.
    place(u"RB"_s, u"RBR"_s, u"@N_4"_s, 7.5);
    place(u"ID"_s, u"IDG"_s, u"@s14"_s, 23);
    place(u"HB broj"_s, u"GRL:HB"_s, u"@s10"_s, 17);
    place(u"Tetovir broj"_s, u"GRL:TETOVIR_GR"_s, u"@s13"_s, 21.5);
    place(u"Rasa"_s, u"GRL:RASA"_s, u"@s22"_s, 27.5);
    place(u"Registarski\nbroj"_s, u"GREGISTAR"_s, u"@s15"_s, 22.5);
    place(u"Datum\nrođenja"_s, u"GRL:DATUM"_s, u"@D5"_s, 12.5);
    place(u"Otac"_s, u"GRL:OTAC"_s, u"@s15"_s, 24.5);
    place(u"ID majke"_s, u"IDMAJKE"_s, u"@s14"_s, 23);
    place(u"Tetovir majke"_s, u"GRL:TM"_s, u"@s13"_s, 22);
    const double second = x;   // where the calf's or the owner's columns begin
    QList<Item> header;
    if (extract) {
        header << Item::text(100, 0, firm.trimmed()).bold() << Item::field(60, 4, u"NASLOV2"_s, u"@s90"_s)
               << Item::text(0, 9, u"Broj delovodnika protokola: ____________"_s)
               << Item::text(230, 9, u"datum: "_s + today)
               << Item::text(60, 13, u"SPISAK PRVOTELKI ZA OSTVARIVANJE REGRESA "_s + period)
               << report::titleText(60, 18, u"I Z V O D  I Z  R E G I S T R A  T E LJ E NJ A"_s)
               << Item::text(0, 23, u"PROIZVOĐAČ:"_s) << Item::field(25, 23, u"PROIZV"_s, u"@s40"_s)
               << Item::text(80, 27, u"PODACI O PRVOTELKI"_s).points(7)
               << Item::text(second + 25, 27, u"PODACI O TELETU"_s).points(7);
        place(u"Datum\nteljenja"_s, u"DATUM_T"_s, u"@d5"_s, 12.5);
        place(u"Otac\nHB broj"_s, u"BIK_OS"_s, u"@s10"_s, 16.5);
        place(u"Registarski\nbroj"_s, u"PREGISTAR"_s, u"@s15"_s, 22.5);
        place(u"Tetovir\nbr."_s, u"TBRT"_s, u"@s5"_s, 11);
        place(u"ID teleta"_s, u"ID_TELETA"_s, u"@s13"_s, 21.5);
        place(u"POL"_s, u"POL"_s, u"@s1"_s, 6);
        place(u"Masa"_s, u"TTT"_s, u"@n2"_s, 7);
    } else {
        header << Item::field(0, 0, u"NAZIVFIRME"_s, u"@s35"_s) << Item::text(230, 0, u"datum: "_s + today)
               << report::titleText(60, 6, u"SPISAK PRVOTELKI "_s + period)
               << Item::text(80, 25, u"PODACI O PRVOTELKI"_s).points(7)
               << Item::text(second + 25, 25, u"PODACI O VLASNIKU"_s).points(7);
        place(u"Datum\nteljenja"_s, u"DATUM_T"_s, u"@d5"_s, 12.5);
        place(u"VLASNIK"_s, u"VLA:IME"_s, u"@s25"_s, 33);
        place(u"MESTO"_s, u"MES:NAZIV"_s, u"@s25"_s, 34);
    }
    // The list's pages carry no footer; the extract's are numbered.
    const report::ColumnReport cr{.name = extract ? u"IspisPrvotelki"_s : u"IspisSpiskaPrvotel"_s,
                                  .orientation = QPageLayout::Landscape,
                                  .headerHeight = extract ? 39.0 : 38.0,
                                  .header = header,
                                  .titleY = extract ? 30.0 : 29.0,
                                  .titleFont = report::FontSpec{.points = points},
                                  .columns = columns,
                                  .footer = extract ? report::pageNumberFooter() : QList<Item>{}};
    report::ReportDefinition def = cr.definition();
    if (extract) {
        def.addGroup({.name = u"producer"_s, .fields = {u"SH_VLASNIKA"_s}, .pageBreakAfter = true});
        report::Band &certify = def.addBand(report::Band::groupFooter(u"producer"_s, 60));
        certify.add(Item::text(0, 3, u"Podatke overava poljoprivredna"_s))
            .add(Item::text(0, 7, u"područna stručna služba"_s))
            .add(Item::field(0, 12, u"SLU:NAZIV1"_s, u"@s30"_s))
            .add(Item::field(0, 17, u"SLU:MESTO"_s, u"@s20"_s))
            .add(Item::text(0, 22, firm.trimmed().left(22)))
            .add(Item::text(0, 32, u"M.P."_s)).add(Item::text(40, 32, u"M.P."_s))
            .add(Item::text(0, 40, today)).add(Item::text(0, 48, u"______________________"_s))
            .add(Item::text(40, 48, u"______________________"_s))
            .add(Item::text(120, 3, state.setting(u"NazivGOO"_s).trimmed()))
            .add(Item::field(120, 8, u"DRUGIRED"_s, u"@s80"_s))
            .add(Item::text(120, 13, u"priplodne stoke, da navedena grla imaju poznato poreklo i da ispunjavaju uslov za"_s))
            .add(Item::text(120, 18, u"upis u Glavnu matičnu knjigu, što je u skladu sa Sl. glasnikom R. Srbije, br. 2/96"_s))
            .add(Item::text(120, 26, u"U "_s + state.setting(u"MestoGOO"_s).trimmed() + u", ______________"_s))
            .add(Item::text(200, 32, u"M.P."_s)).add(Item::text(200, 48, u"______________________"_s));
    }
    return cattle::firstCalverReport<GovedaFirstCalverTables>(
        session, std::move(def), extract, [extract](report::ReportEngine &e, const report::Row &row) {
            const ui::AppState &s = ui::AppState::instance();
            e.setValue(u"NAZIVFIRME"_s, s.setting(u"NAZIVFIRME"_s));
            e.setValue(u"GREGISTAR"_s, registerOf(row, u"GRL:"_s));
            if (!extract)
                return;
            e.setValue(u"PREGISTAR"_s, registerOf(row, QString()));
            e.setValue(u"PROIZV"_s, joined({row.value(u"VLA:IME"_s).toString(), row.value(u"MES:NAZIV"_s).toString()},
                                           u",  "_s)
                                        .left(40));
            e.setValue(u"NASLOV2"_s, joined({s.setting(u"ADRESA"_s), s.setting(u"MESTO"_s), s.setting(u"TELEFONI"_s)},
                                            u", "_s)
                                         .left(90));
            e.setValue(u"DRUGIRED"_s, (u"Potvrđuje da je "_s + joined({s.setting(u"NAZIVFIRME"_s)}, QString()) + u" iz "_s
                                       + joined({s.setting(u"IZMESTA"_s)}, QString())
                                       + u" registrovan kao proizvođač kvalitetne"_s)
                                          .left(80));
        });
}

void printGovedaFirstCalvers(data::Session &session, bool extract, const QString &filter, QWidget *parent)
{
    cattle::printFirstCalvers(govedaFirstCalverPrint(session, extract), filter, parent);
}

} // namespace goveda
