/*
 * Builds the three owner prints and registers them as report procedures. Each print joins a column
 * layout made here with a view print over one table: the constructor picks the layout by kind,
 * prepares the rows and, last, hands on the query of the calling list. A call runs through
 * runOwnerPrint, which asks for an order where the print offers a choice, constructs the print and
 * runs its controller and request. The animals' print takes its owner from the session's VLASNICI
 * buffer, so that record must be filled before the print is constructed.
 */
#include "ownerprints.h"

#include "owneranimals.h"

#include "families/cattle/registry/owneranimalsprint.h"
#include "common/owners/inactivebreeders.h"
#include "families/cattle/owners/ownerlistprint.h"
#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/HIDOVI.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/Trezor.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/data/session.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace krave {

namespace {

using report::Item;

// The personal and holding numbers blank when zero.
cattle::OwnerListPictures listPictures()
{
    return {u"@n013b"_s, u"@n012b"_s};
}

QList<Item> firmLines()
{
    return cattle::organisationLines(cattle::OrganisationText::AsStored);
}

// The name given here is compared again in Private::definition, where it selects the two-line
// owner list. The two spellings must stay equal, or the print falls back to the plain column
// definition.
report::ColumnReport ownersByName()
{
    QList<Item> header = firmLines();
    header << report::titleText(90, 8, u"EVIDENCIJA VLASNIKA GRLA"_s) << Item::text(180, 0, u"KRAVE"_s)
           << Item::box(0, 16, 198, 10);
    return cattle::ownerListReport(u"IspisVlasnikaIme"_s, header, listPictures());
}

// The owner and the place fill only the header; the rows are narrowed to the owner later, in the
// constructor. In the column list the number after the picture is where the column starts, so HB
// at 43 has 17.5 before Ime grla at 60.5. Widening one column means moving all those to its right.
report::ColumnReport ownerAnimals(const VLASNICI &owner, const MESTA &place)
{
    QList<Item> header = firmLines();
    header << report::titleText(120, 4, u"EVIDENCIJA GRLA"_s) << Item::text(60, 12, owner.IME.trimmed())
           << Item::text(120, 12, owner.ADRESA.trimmed()) << Item::text(190, 12, place.NAZIV.trimmed());
    // Each column as wide as its longest value, digits or a name in capitals,
    // in 7 points: sixteen columns of 8 points do not fit the landscape page.
    QList<report::Column> columns{
        {u"ID"_s, u"IDG"_s, u"@s13"_s, 0},            {u"Tetovir"_s, u"TETOVIR_GR"_s, u"@s13"_s, 21.5},
        {u"HB"_s, u"HB"_s, u"@s10"_s, 43},            {u"Ime grla"_s, u"IME_GRLA"_s, u"@s20"_s, 60.5},
        {u"Datum"_s, u"DATUM"_s, u"@d5b"_s, 94},      {u"Rasa"_s, u"RASA"_s, u"@s3"_s, 106.5},
        {u"KL."_s, u"KLASA"_s, u"@s3"_s, 114.5},      {u"S"_s, u"STATUS"_s, u"@s1"_s, 120},
        {u"Otac"_s, u"OTAC"_s, u"@s15"_s, 123.5},     {u""_s, u"BIK:IME_BIKA"_s, u"@s15"_s, 148.5},
        {u"Tetovir M"_s, u"TM"_s, u"@s13"_s, 174.5},  {u"ID Majke"_s, u"IDMAJKE"_s, u"@s12"_s, 196},
        {u"RB"_s, u"RB"_s, u"@s10"_s, 216},           {u"ID4"_s, u"CS4"_s, u"@s4"_s, 233},
        {u"Datum T"_s, u"DATUM_T"_s, u"@d5b"_s, 240.5}, {u"Datum O"_s, u"DATUMOSEMENJAVANJA"_s, u"@d5b"_s, 254},
        {u"SP dana"_s, u"SPDANA"_s, u"@n-5b"_s, 267.5, 12}};
    // The size is set in one pass here because the list above gives no font.
    for (report::Column &c : columns)
        c.font.points = 7;
    return cattle::ownerAnimalsReport<GRLA>(28, header, columns);
}

report::ColumnReport inactiveBreeders()
{
    QList<Item> header = firmLines();
    // Landscape: the reason's 50 letters ran off a portrait sheet.
    constexpr double width = cattle::kInactiveOwnersLandscapeWidth;
    // The box starts at 18 and is 10 high, so it ends at 28. The vertical rules below use the same
    // 18 and 28, and the three must be moved together.
    header << Item::text(width - 18, 0, u"KRAVE"_s) << report::titleText(width / 2 - 35, 12, u"SPISAK NEAKTIVNIH ODGAJIVAČA"_s)
           << Item::box(0, 18, width, 10);
    report::ColumnReport r = cattle::inactiveOwnersPrint(header, u"@s4"_s, QPageLayout::Landscape);
    // Vertical rules between the columns, through the headings' box and every owner's line.
    r.rules = {.width = width, .headerTop = 18, .headerBottom = 28, .rows = true};
    return r;
}

// Runs while the constructor's members are being initialised, so the buffers are read at that
// moment and later changes to them do not reach the header. The inactive breeders leave the switch
// and take the return below it; a new kind without a case of its own would get their layout too.
report::ColumnReport declarationOf(OwnerRegisterPrint::Kind kind, data::Session &session)
{
    switch (kind) {
    case OwnerRegisterPrint::Kind::OwnersByName: return ownersByName();
    case OwnerRegisterPrint::Kind::OwnerAnimals: return ownerAnimals(session.record<VLASNICI>(), session.record<MESTA>());
    case OwnerRegisterPrint::Kind::InactiveBreeders: break;
    }
    return inactiveBreeders();
}

} // namespace

QStringList OwnerRegisterPrint::orders(Kind kind)
{
    if (kind != Kind::OwnerAnimals)
        return {};
    // Empty records are enough, since only the names of the orders are read and the header is
    // thrown away. Taking them from the real layout keeps the offered orders and the printed
    // columns in step.
    return ownerAnimals(VLASNICI(), MESTA()).orderNames();
}

// Keeps the layout beside the print made from it, because preparing the animals needs both.
struct OwnerRegisterPrint::Private
{
    Private(data::Session &session, const report::ColumnReport &columns, const data::TableDef &table)
        : columns(columns), print(session, table, definition(columns))
    {
    }
    // Static because it runs before print exists; it works from its argument and the program's
    // state alone. The layout's name decides the shape, and the report date is read here, so the
    // period must be set before the print is constructed.
    static report::ReportDefinition definition(const report::ColumnReport &columns)
    {
        // The owner list's second line: the holding number, the e-mail, the second holding and phone, the contract's date.
        report::ReportDefinition d = columns.name == u"IspisVlasnikaIme"_s ? cattle::ownerListDefinition(columns, listPictures())
                                                                          : columns.definition();
        // The inactive breeders close with the report date and, at the right of the
        // landscape sheet, the organisation's signature with the stamp's place under its line.
        if (columns.name == u"IspisNeaktivnihO"_s)
            common::addInactiveBreedersClosing(d, ui::AppState::instance().period().reportDate,
                                               {.lineEnd = cattle::kInactiveOwnersLandscapeWidth - 2,
                                                .stampUnderLine = true});
        return d;
    }
    report::ColumnReport columns;
    report::ViewReport print;
};

// The table must match the layout's kind: animals are read from GRLA, both owner lists from
// VLASNICI. The arguments order and today are used only for the animals.
OwnerRegisterPrint::OwnerRegisterPrint(data::Session &session, Kind kind, const QString &order, const QString &query, qint32 today)
    : d(std::make_unique<Private>(session, declarationOf(kind, session),
                                  kind == Kind::OwnerAnimals ? GRLA::def() : VLASNICI::def()))
{
    switch (kind) {
    case Kind::OwnersByName:
        // The owner register's view, so that its query reads here too.
        cattle::prepareOwnerList<VLASNICI, MESTA, Asist, Trezor, Sluzbe, HIDOVI>(d->print, session, VLASNICI::Key::Po_Imenu,
                                                                                cattle::activeCattleOwners());
        break;
    case Kind::OwnerAnimals:
        // The dam's second identifier as read, the service period in Krave's own days.
        cattle::prepareOwnerAnimalsPrint<GRLA, BIKOVI>(
            d->print, d->columns, session.record<VLASNICI>().SH_VLASNIKA, order, today,
            {.secondDam = cattle::SecondDamId::AsRead,
             .serviceDays = [](qint32 day, qint32 calving, qint32 insemination) {
                 return int(servicePeriodDays(day, calving, insemination));
             }});
        // Written to a PDF file, the document's information names the print of the animals.
        d->print.controller().setDocumentInfo({.title = QString(), .author = QString(), .subject = u"IspisGrla"_s,
                                               .keywords = QString(), .creator = u"Grla"_s, .producer = u"IspisGrla"_s});
        break;
    case Kind::InactiveBreeders:
        cattle::prepareInactiveOwners<VLASNICI, MESTA>(d->print, VLASNICI::Key::Po_Imenu);
        break;
    }
    // Set for every kind, after the rows have been prepared, so the list's query comes on top of
    // the print's own conditions.
    d->print.request().pendingFilter = query;
}

// Defined here, where Private is complete; the unique_ptr could not delete it from the header's
// forward declaration.
OwnerRegisterPrint::~OwnerRegisterPrint() = default;

// The controller and the request both live inside d, so the references end with the print object.
report::ReportController &OwnerRegisterPrint::controller() { return d->print.controller(); }

report::ReportRequest &OwnerRegisterPrint::request() { return d->print.request(); }

namespace {

ui::ResponseCode runOwnerPrint(const ui::ProcedureCall &call, OwnerRegisterPrint::Kind kind)
{
    data::Session &session = *call.session;
    const QString query = call.handed.query;
    QString order;
    // An empty list means there is nothing to choose: the dialog is skipped and order stays empty.
    // Otherwise a dialog closed without a choice ends the call before any print is built.
    if (const QStringList orders = OwnerRegisterPrint::orders(kind); !orders.isEmpty()) {
        const std::optional<QString> chosen = reportui::chooseOrder(orders, call.caller);
        if (!chosen)
            return ui::ResponseCode::Cancelled;
        order = *chosen;
    }
    OwnerRegisterPrint print(session, kind, order, query, ui::AppState::instance().today());
    return reportui::runReport(print.controller(), print.request(), call.caller);
}

} // namespace

void registerOwnerPrints(ui::ProcedureRegistry &r)
{
    const struct { const char *name; OwnerRegisterPrint::Kind kind; } prints[] = {
        {"IspisVlasnikaIme", OwnerRegisterPrint::Kind::OwnersByName},
        {"IspisGrla_Vlasnik", OwnerRegisterPrint::Kind::OwnerAnimals},
        {"IspisNeaktivnihO", OwnerRegisterPrint::Kind::InactiveBreeders},
    };
    for (const auto &p : prints) {
        // The kind is copied for the callback to capture by value, since the array is gone once
        // registration returns and the callback runs later.
        const OwnerRegisterPrint::Kind kind = p.kind;
        // The caller's session is needed because the animals' print reads the owner and his place
        // from its buffers.
        r.add(QString::fromLatin1(p.name), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
              [kind](const ui::ProcedureCall &call) { return runOwnerPrint(call, kind); });
    }
}

} // namespace krave
