#pragma once
// The breeders whose contract ended within the program's period (header only,
// over the program's owner and place record types, for the programs' owner
// windows and prints, which link platform/ui and platform/report): the list
// "Pregled neaktivnih odgajivača" asked after the period dialog, with its
// query and count, and its print "SPISAK NEAKTIVNIH ODGAJIVAČA" numbering the
// owners (in turn, or by their code: Rudiv's) and closed by the organisation's
// signature. Only the contract's end
// date counts (the inactive flag plays no part); both ends of the period are in.
//
//     ui::ListDeclaration d = common::inactiveBreedersDeclaration<VLASNICI, MESTA>(VLASNICI::Key::PO_IMENU, "OdDoDatuma");
//     auto print = common::inactiveBreedersPrint<VLASNICI, MESTA>(session, VLASNICI::Key::PO_IMENU, "OVCE", query);

#include "queryaction.h"

#include "platform/core/clock.h"
#include "platform/data/condition.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listdeclaration.h"

#include <memory>

namespace common {

template<class Owners, class Places>
ui::ListDeclaration inactiveBreedersDeclaration(int nameKey, const QString &periodDialog,
                                                ui::LocatorKind nameLocator = ui::LocatorKind::Contains)
{
    using V = typename Owners::Field;
    ui::ListDeclaration d;
    d.template table<Owners>();
    d.title = QStringLiteral("Pregled neaktivnih odgajivača");
    const int place = d.join(Places::def(), data::View::Join::LeftOuter, {{V::SH_MESTA, Places::Field::SH_MESTA}});
    d.column(QStringLiteral("PREZIME I IME"), V::IME, QStringLiteral("@s25"));
    d.column(QStringLiteral("ADRESA"), V::ADRESA, QStringLiteral("@s25"));
    d.column(QStringLiteral("MESTO"), Places::Field::NAZIV, QStringLiteral("@s25"), place);
    d.column(QStringLiteral("DATUM RASKIDA"), V::DATUMRASKIDA, QStringLiteral("@d5"));
    d.column(QStringLiteral("NAPOMENA"), V::RAZLOGRASKIDA, QStringLiteral("@s50"));
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.order(QStringLiteral("&1) IME"), nameKey, nameLocator);
    d.value(QStringLiteral("OdDatuma"), [] { return ui::AppState::instance().period().from; });
    d.value(QStringLiteral("DoDatuma"), [] { return ui::AppState::instance().period().to; });
    d.filter = QStringLiteral("VLA:DatumRaskida >= OdDatuma AND VLA:DatumRaskida <= DoDatuma");
    d.countRows = true;
    d.preparation.ask = periodDialog;
    d.query(QStringLiteral("BrowseNeaktivnihO"),
            {{QStringLiteral("ŠIFRA ROO"), QStringLiteral("UPPER(MES:Sh_Sluzbe)"), QStringLiteral("@n02")},
             {QStringLiteral("MESTO"), QStringLiteral("UPPER(MES:NAZIV)"), QStringLiteral("@s25")},
             {QStringLiteral("DATUM RASKIDA (DD/MM/GG)"), QStringLiteral("UPPER(VLA:DatumRaskida)"), QStringLiteral("@d5")}});
    d.action(ownerButton({.name = "print", .text = "&ISPIS", .procedure = "IspisNeaktivnihO", .needsRows = true, .withQuery = true}));
    return d;
}

// Where the organisation's signature stands after the last owner: the
// signature line's right end, and the stamp's place beside the line's start
// or under the line.
struct InactiveBreedersClosing
{
    double lineEnd = 190;
    bool stampUnderLine = false;
};

// After the last owner of the print: the date `day` and the organisation's
// signature with its stamp's place.
inline void addInactiveBreedersClosing(report::ReportDefinition &definition, qint32 day,
                                       InactiveBreedersClosing look = {})
{
    using report::Item;
    const qint32 working = day;
    const double from = look.lineEnd - 70;
    report::Band &close = definition.addBand(report::Band::reportFooter(30));
    close.add(Item::computed(15, 6, [working](const report::ValueScope &) { return QVariant(working); }, QStringLiteral("@d5")))
        .add(Item::text(from, 6, QStringLiteral("OSNOVNA ODGAJIVAČKA ORGANIZACIJA")))
        .add(Item::line(from, 20, look.lineEnd, 20))
        .add(look.stampUnderLine ? Item::text(from + 30, 22, QStringLiteral("M.P.")) : Item::text(from - 20, 20, QStringLiteral("M.P.")))
        .add(Item::text(1, 6, QStringLiteral("DATUM:")));
}

// The print of the same owners in name order; `species` stands at the top
// right ("OVCE"), `query` (a list's) narrows the rows further. "R. br." is
// the owners' running number, or with `codeAsNumber` the owner's code read
// as a number.
template<class Owners, class Places>
std::unique_ptr<report::ViewReport> inactiveBreedersPrint(data::Session &session, int nameKey, const QString &species,
                                                          const QString &query, bool codeAsNumber = false)
{
    using report::Item;
    using V = typename Owners::Field;
    ui::AppState &state = ui::AppState::instance();
    report::ColumnReport columns{
        .name = QStringLiteral("IspisNeaktivnihO"),
        .headerHeight = 30,
        .header = {Item::text(0, 0, state.setting(QStringLiteral("NAZIVFIRME"))),
                   Item::text(0, 4, state.setting(QStringLiteral("ADRESA"))),
                   Item::text(0, 8, state.setting(QStringLiteral("MESTO"))), Item::text(180, 0, species),
                   report::titleText(60, 12, QStringLiteral("SPISAK NEAKTIVNIH ODGAJIVAČA")), Item::box(0, 18, 198, 10)},
        .titleY = 20,
        .columns = {{QStringLiteral("Prezime i ime"), QStringLiteral("IME"), QStringLiteral("@s25"), 12},
                    {QStringLiteral("Adresa"), QStringLiteral("ADRESA"), QStringLiteral("@s25"), 55},
                    {QStringLiteral("Mesto"), QStringLiteral("MES:NAZIV"), QStringLiteral("@s25"), 98},
                    {QStringLiteral("Datum\nraskida"), QStringLiteral("DATUMRASKIDA"), QStringLiteral("@d5"), 140},
                    {QStringLiteral("Napomena"), QStringLiteral("RAZLOGRASKIDA"), QStringLiteral("@s50"), 158}},
        // The day and time of printing in the desktop's short formats.
        .footer = report::shortDateTimeFooter(state.today(), core::Clock::current().now().time())};
    report::ReportDefinition definition = columns.definition();
    for (report::Band &b : definition.bands) {
        if (b.kind == report::BandKind::PageHeader)
            b.add(Item::text(1, 20, QStringLiteral("R. br.")));
        if (b.kind == report::BandKind::Detail)
            b.add(Item::field(1, 0, QStringLiteral("RB"), QStringLiteral("@n4")));
    }
    addInactiveBreedersClosing(definition, state.period().workingDate);
    auto print = std::make_unique<report::ViewReport>(session, Owners::def(), std::move(definition));
    print->view().join(Places::def(), data::View::Join::LeftOuter, {{V::SH_MESTA, Places::Field::SH_MESTA}});
    print->view().orderByKey(nameKey);
    const ui::Period period = state.period();
    print->setBaseFilter(data::Condition::between(0, V::DATUMRASKIDA, period.from, period.to));
    print->request().pendingFilter = query;
    // The owners printed so far, this one included; or the owner's code.
    print->onRecord([printed = 0, codeAsNumber](report::ReportEngine &engine, const report::Row &row) mutable {
        ++printed;
        engine.setValue(QStringLiteral("RB"),
                        codeAsNumber ? row.value(QStringLiteral("SH_VLASNIKA")).toString().trimmed().toInt() : printed);
    });
    return print;
}

} // namespace common
