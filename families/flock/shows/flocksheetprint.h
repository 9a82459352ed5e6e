#pragma once
// ZapisnikV of a flock program: the commission record sheet of the owner in
// the session's owners' buffer, in Cyrillic, the owner's registered living
// animals shown (the list's query narrows them), closed by the flock's
// summary over the drawn summary form (the animals listed are the animals
// summed; the young of the working year's register counted apart).
//
// `T` names the program's types (Animal, Owners, Places, Offices, Births:
// Ovce, VLASNICI, MESTA, Sluzbe, PJAG) and its words (`sheetTitle`,
// `sheetSpecies`, `sheetDepartment`, the yield column's title, field and
// picture, the classes' other names, the young's averages' picture).

#include "flockregistrywindows.h"
#include "families/flock/owners/joinedparts.h"
#include "flocksummary.h"
#include "flockshowwords.h"

#include "common/frame/workingyear.h"
#include "common/shows/ownershowlists.h"
#include "common/roles/rolemap.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/procedureregistry.h"

#include <memory>

namespace flock::shows {

// The summary form, drawn: its boxes, lines and texts, and the values in their
// blanks; the young's average weight and the young per animal by `average`.
void drawFlockSummary(report::Band &band, const std::shared_ptr<FlockSummary> &summary, const QString &average);


template<class T>
std::unique_ptr<report::ViewReport> flockSheetPrint(data::Session &session)
{
    using namespace Qt::StringLiterals;
    using Ovce = typename T::Animal;
    using VLASNICI = typename T::Owners;
    using MESTA = typename T::Places;
    using Sluzbe = typename T::Offices;
    using PJAG = typename T::Births;
    using C = data::Condition;
    using report::Band;
    using report::Item;
    const FlockShowWords &words = T::words();
    using F = typename Ovce::F;
    const QString owner = session.record<VLASNICI>().SH_VLASNIKA.trimmed();
    // The run starts only with a working year (registerFlockSheet).
    const int year = common::heldWorkingYear().value_or(0);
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
        .add(Item::text(105, 5, words.sheetDepartment))
        .add(Item::text(200, 0, u"РЕГИОНАЛНА ОДГАЈИВАЧКА ОРГАНИЗАЦИЈА"_s).bold())
        .add(Item::field(200, 5, u"SLU:NAZIV1"_s, u"@s30"_s))
        .add(Item::text(220, 20, u"М.П."_s))
        .add(Item::text(95, 24, words.sheetTitle).points(12).bold())
        .add(Item::text(40, 30, u"о извршеном прегледу, оцењивању и класирању %1 сачињен дана %2 године."_s.arg(words.sheetSpecies).arg(
                                    core::Picture::cached(u"@d5"_s).format(common::shows::reportDay()))))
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
        QString number, title, field, picture;
    };
    const Column columns[] = {{0, u"1"_s, u"Р.бр."_s, words.sheetShowNumber ? u"RBNASMOTRI"_s : u"RB"_s, u"@n6"_s},
                              {12, u"2"_s, u"Власник грла"_s, u"VLAMES"_s, u"@s50"_s},
                              {80, u"3"_s, words.sheetTattooTitle, u"TETOVIR"_s, u"@s12"_s},
                              {100, u"4"_s, u"ХБ број"_s, u"HB"_s, u"@s13"_s},
                              {122, u"5"_s, u"Пол"_s, u"POL"_s, u"@s1"_s},
                              {130, u"6"_s, u"Датум\nрођења"_s, u"DATUM"_s, u"@d5"_s},
                              {148, u"7"_s, u"Порекло\nОтац"_s, u"TETOVIR_O"_s, u"@s12"_s},
                              {168, u"8"_s, u"Порекло\nМајка"_s, u"TETOVIR_M"_s, u"@s12"_s},
                              {188, u"9"_s, words.sheetYieldTitle, words.sheetYieldField, words.sheetYieldPicture},
                              {208, u"10"_s, words.sheetWeightTitle, u"MASA"_s, u"@n3b"_s},
                              {226, u"11"_s, u"Класа"_s, u"KLASA"_s, u"@s3"_s},
                              {240, u"12"_s, u"Примедба"_s, u"NAPOMENA"_s, u"@s25"_s}};
    top.add(Item::box(0, 44, 285, 14));
    const bool idUnderTattoo = words.sheetIdUnderTattoo;
    Band &line = def.addBand(Band::detail(idUnderTattoo ? 8.5 : 5));
    if (idUnderTattoo)
        line.add(Item::field(81, 4, u"ACSLINE"_s, u"@s25"_s).points(7));
    for (const Column &c : columns) {
        const QStringList title = c.title.split(u'\n');
        for (int l = 0; l < title.size(); ++l)
            top.add(Item::text(c.x + 1, 45 + 3.5 * l, title[l]).points(7));
        top.add(Item::text(c.x + 1, 55, c.number).points(6));   // under a title of three lines
        line.add(Item::field(c.x + 1, 0.5, c.field, c.picture).points(7));
    }
    def.addGroup({.name = u"owner"_s, .fields = {u"SH_VLASNIKA"_s}});
    auto summary = std::make_shared<FlockSummary>(QStringList{u"E"_s, u"IA"_s, u"I"_s, u"II"_s, u"III"_s}, words.sheetClassAliases);
    drawFlockSummary(def.addBand(Band::groupFooter(u"owner"_s, 122)), summary, words.sheetAveragePicture);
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
    countLambs(session,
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
    print->onRecord([summary, year, idUnderTattoo](report::ReportEngine &e, const report::Row &row) {
        e.setValue(u"RB"_s, e.value(u"RB"_s).toInt() + 1);
        e.setValue(u"VLAMES"_s, ownerAndPlace(row.value(u"VLA:IME"_s).toString().trimmed(), row.value(u"MES:NAZIV"_s).toString().trimmed()));
        const QString id = u"АЦС:"_s + row.value(u"ACS"_s).toString().trimmed();
        e.setValue(idUnderTattoo ? u"ACSLINE"_s : u"NAPOMENA"_s, id);
        if (idUnderTattoo)
            e.setValue(u"NAPOMENA"_s, QString());
        summary->add(row.value(u"SILJEZE"_s).toInt() != 0, row.value(u"POL"_s).toString().trimmed() == u"M"_s,
                     row.value(u"KLASA"_s).toString(), row.value(u"VUNA"_s).toDouble(), row.value(u"MASA"_s).toDouble(),
                     row.value(u"JAG_GODREG"_s).toInt() == year);
    });
    return print;
}

// Registers ZapisnikV: the sheet of the owner in the caller's owners' buffer,
// the list's query handed over.
template<class T>
void registerFlockSheet(ui::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("ZapisnikV"), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     // The young of the working year's register are counted apart: no sheet without the year.
                     if (!call.session || !common::workingYear(call.caller))
                         return ui::ResponseCode::Cancelled;
                     return runPrint(call, flockSheetPrint<T>(*call.session), true);
                 });
}

} // namespace flock::shows
