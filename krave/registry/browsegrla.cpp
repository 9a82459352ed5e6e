/*
 * Declares the animal list window: its joined tables, columns, sort orders, row colours, buttons
 * and side panel. animalDeclaration builds the part that describes the data, and declare starts
 * from that and adds the book tab, the actions and the totals. The handlers written here refresh
 * the list after the work they start, so changes made there show up. Table indexes from AnimalView
 * are used throughout, which ties the join order here to animallistquery.cpp.
 */
#include "browsegrla.h"

#include "families/cattle/registry/animalcolumns.h"
#include "families/cattle/registry/animallistwindow.h"

#include "animallistquery.h"
#include "penlistprint.h"
#include "registryprocedures_p.h"

#include "common/owners/queryaction.h"
#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Knjige.h"
#include "krave_dict/tables/Majke.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/Trezor.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/list/totalsbar.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

namespace krave {

namespace {

using F = GRLA::Field;

// Reads a field of one of the joined tables, with table being an AnimalView index.
QVariant cell(const ui::RecordListView &list, const data::ViewRow &row, int table, int field)
{
    return list.view().value(row, table, field);
}

// Turns the -1 of animalRowRgb into an invalid QColor, which in Qt means that no colour is set.
QColor rgb(int value)
{
    return value < 0 ? QColor() : QColor::fromRgb(QRgb(value));
}

} // namespace

// Appends two narrow icon columns at the point where it is called, so the call's place among the
// other columns decides where they appear.
void BrowseGrla::addMarkColumns(ui::ListDeclaration &d)
{
    {
        ui::ListColumn &in = d.column(QStringLiteral("In."), F::TELE, QStringLiteral("@s1"));
        in.editable = false;
        in.icon = [](const QVariant &v) {
            return v.toInt() != 0 ? cattle::styleIcon(QStyle::SP_DialogCancelButton) : QIcon();
        };
        // The value itself is not shown: only the mark.
        in.value = [](const ui::RecordListView &, const data::ViewRow &) { return QVariant(); };
    }
    {
        // Belongs to no field: its value is a code of 0, 1 or 2 worked out from the sire and the
        // animal, meant for cattle::sireBreedIcon.
        ui::ListColumn &sire = d.computed(QString(), QString(), QStringLiteral("@s1"));
        sire.value = [](const ui::RecordListView &list, const data::ViewRow &row) -> QVariant {
            // The sire comes from a left outer join, so an unknown sire yields an empty text here
            // and ends in the same code as a sire with a blank breed.
            const QString breed = cell(list, row, AnimalView::Sire, BIKOVI::Field::RASA).toString().trimmed();
            if (breed.isEmpty())
                return 1;   // sire not found, or without a breed
            // Both sides are trimmed, so padding makes no difference: GR1 "A" against the animal's
            // "A " gives 0, against "B" it gives 2. The sire's own RASA is tested for being blank
            // but is not compared.
            if (cell(list, row, AnimalView::Sire, BIKOVI::Field::GR1).toString().trimmed() !=
                cell(list, row, AnimalView::Animal, F::RASA).toString().trimmed())
                return 2;   // the sire's first breed is not the animal's
            return 0;
        };
        sire.icon = &cattle::sireBreedIcon;
    }
}

// Builds the declaration without the actions; declare adds those. The columns are appended in the
// order of the calls.
ui::ListDeclaration BrowseGrla::animalDeclaration()
{
    using J = data::View::Join;
    ui::ListDeclaration d;
    d.title = QStringLiteral("EVIDENCIJA GRLA");
    d.table<GRLA>();
    // The same tables, in the same places, as joinAnimalViewTables: the list's
    // query then applies unchanged to the export and prints it starts.
    d.join(BIKOVI::def(), J::LeftOuter, {{F::OTAC, BIKOVI::Field::HB}});
    // The dam is matched through GRLA's IDG, as in joinAnimalViewTables.
    d.join(Majke::def(), J::LeftOuter, {{F::IDM, F::IDG}});
    d.join(VLASNICI::def(), J::LeftOuter, {{F::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
    // Hangs on the owner and not on the animal, so an animal without an owner record has no
    // assistant, place, treasury or office either.
    d.join(Asist::def(), J::LeftOuter, {{VLASNICI::Field::SHASIST, Asist::Field::SHASIST}}, AnimalView::Owner);
    d.join(MESTA::def(), J::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, AnimalView::Owner);
    d.join(Trezor::def(), J::LeftOuter, {{MESTA::Field::SHTREZORA, Trezor::Field::SHTREZORA}}, AnimalView::Place);
    d.join(Sluzbe::def(), J::LeftOuter, {{MESTA::Field::SH_SLUZBE, Sluzbe::Field::SH_SLUZBE}}, AnimalView::Place);
    d.form = QStringLiteral("UpdateGRLA");
    d.headerSorting = true;

    d.column(F::IDG);
    d.column(F::TETOVIR_GR).header = QStringLiteral("TETOVIR");
    d.column(QStringLiteral("VLASNIK"), VLASNICI::Field::IME, QStringLiteral("@s25"), AnimalView::Owner);
    d.column(F::HB);
    d.column(F::RB);
    d.column(F::IME_GRLA).header = QStringLiteral("IME GRLA");
    d.column(F::DATUM).picture = QStringLiteral("@D5");
    d.column(F::RASA).picture = QStringLiteral("@s25");
    d.column(QStringLiteral("K"), F::KLASA, QStringLiteral("@s3"));
    d.column(QStringLiteral("Datum"), F::DATUMOCENE, QStringLiteral("@d5b")).group = QStringLiteral("SMOTRA");
    d.column(QStringLiteral("Red.br."), F::RBNASMOTRI, QStringLiteral("@n6b")).group = QStringLiteral("SMOTRA");
    d.column(F::KNJIGA).header = QStringLiteral("Knjiga");
    d.column(QStringLiteral("GOD."), F::GODREG, QStringLiteral("@n04B"));
    d.column(QStringLiteral("R.BR."), F::REGBR, QStringLiteral("@n_5b"));
    d.column(F::OTAC);
    addMarkColumns(d);
    d.column(F::TM);
    d.column(F::IDM);
    cattle::addGeneShareColumns<GRLA>(d, "@n6.2B");
    // Has to come after the last column is added, because it changes just the columns present now.
    // It covers those from addMarkColumns and addGeneShareColumns too.
    for (ui::ListColumn &c : d.columns)
        c.editable = false;

    // Must run before the lines below, which change an entry of the orders it adds.
    cattle::addAnimalOrders<GRLA>(d, ui::LocatorKind::Incremental);
    // The book's animals are found by their register year.
    d.orders[4].locator = ui::LocatorKind::Incremental;
    // Index 4 is the value of AnimalListTab::Book; the visibility test of the book button uses the
    // same number, so reordering the tabs affects both.
    d.orders[4].locatorField = F::GODREG;

    // Runs the rules of animalRowColour on the fields of the row. STATUS is trimmed first, because
    // the rule compares it with exactly "I" and a padded value would miss it. Table 0 is the
    // animal itself.
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        const AnimalRowColour c = animalRowColour(
            cell(list, row, 0, F::STATUS).toString().trimmed(), cell(list, row, 0, F::JUNICA).toInt(),
            cell(list, row, 0, F::RBR).toInt(), cell(list, row, 0, F::DATUMLO).toInt(),
            cell(list, row, 0, F::ZADNJALAKT).toInt());
        ui::RowColours colours;
        colours.text = rgb(animalRowRgb(c));
        // The selection bar takes the colour of the rule, so a culled row stays recognisable when
        // highlighted: silver text normally, a silver background when selected. A Default row has
        // an invalid colour in both places.
        colours.selectedBackground = colours.text;
        return colours;
    };

    d.query(QStringLiteral("BrowseGrla"), animalQueryFields());
    return d;
}

// The legend repeats the colours of animalRowRgb as plain numbers, so a change there must be made
// here as well. closedLactations goes with the value that panelRow fills in.
BrowseGrla::BrowseGrla(const ui::ProcedureCall &call)
    : cattle::AnimalListWindow(call, {.closedLactations = true,
                                              .legend = {{"Neocenjene prvotelke", 0xFF0000},
                                                         {"Izlučena grla", 0xC0C0C0},
                                                         {"Junice", 0x0000FF},
                                                         {"Zasusene", 0x008000}}})
{
}

void BrowseGrla::declare(ui::ListDeclaration &d)
{
    // Replaces whatever d held, so it must come before anything else is added to it.
    d = animalDeclaration();
    declareBookTab(d);

    // The condition is made when the button is pressed, from the query in force then and in the
    // SQL dialect of the session.
    auto export_ = [this](ui::ListWindow &, const data::FilterExpression &query) {
        runAnimalExport(*this, query.condition(session()->dialect()));
        list()->refresh();
    };
    // Makes a handler that starts the named procedure and ignores the list's query. The handler
    // keeps the bare pointer and reads it much later, so name must be a string literal or
    // something else that lives as long as the window.
    auto start = [this](const char *name) {
        return [this, name](ui::ListWindow &, const data::FilterExpression &) {
            // The started procedure sees the highlighted animal.
            if (readCurrent() == ui::CurrentRead::Told)
                return;
            // Not reached when readCurrent returns Told, so no procedure is started in that case
            // and the list isn't refreshed.
            callProcedure(QString::fromLatin1(name));
            list()->refresh();
        };
    };
    // The exports and the certificates take the list's query, once.
    d.action(common::startWithListQuery(QStringLiteral("L.O. HF"), QStringLiteral("ExportLOHF")));
    d.action(common::startWithListQuery(QStringLiteral("L.O. SIM"), QStringLiteral("ExportLOSIM")));
    d.action(QStringLiteral("EKSPORT -> GRLA"), export_);
    d.action(QStringLiteral("KARTON (O)"), start("KartonOsemen"));
    d.action(QStringLiteral("MATIČNI LIST"), start("MListPoRasi"));
    d.action(QStringLiteral("BLANKO KARTON (O)"), start("BlankoKartonO"));
    d.action(QStringLiteral("MAJKA (proizvodnja mleka)"), start("LaktacijeMajke"));
    // The list's own buttons that are no items of its pop-up menu.
    const auto buttonOnly = [](ui::ListAction &a) {
        a.needsRows = false;
        a.inMenu = false;
    };
    // d.action returns a reference to the action it has added, so buttonOnly adjusts the declared
    // action in place.
    buttonOnly(d.action(QStringLiteral("PROIZVODNJA &MLEKA"), start("Laktacija")));
    buttonOnly(d.action(QStringLiteral("PROIZVODNJA &TELADI"), start("Telenja")));
    d.action(QStringLiteral("&OSEMENJAVANJE"), start("BrowseOsemen"));
    d.action(QStringLiteral("LEČENJE"), start("BrowseLecenje"));
    // Unlike the export, this print takes the query as text and not as a condition.
    buttonOnly(d.action(QStringLiteral("&ISPIS"), [this](ui::ListWindow &, const data::FilterExpression &query) {
        // A local object that supplies both the controller and the request, so neither may be used
        // once this handler has returned.
        PenListPrint print(*session(), query.text());
        reportui::runReport(print.controller(), print.request(), window());
        list()->refresh();
    }));
    d.action(QStringLiteral("ZAKLJUČENE LAKTACIJE"), start("BrowseZakLakG"));
    d.action(QStringLiteral("LINEARNE OCENE"), start("LOPoRasi"));
    d.action(common::startWithListQuery(QStringLiteral("M. LISTOVI"), QStringLiteral("IspisSvihML_PDF")));
    d.action(QStringLiteral("T1"), start("IspisTabele1OOO")).tooltip =
        QStringLiteral("ISPIS TABELE 1 ZA ZAKUP ZEMLJISTA (za OOO)");
    // The book is chosen on the book's tab, the one it narrows.
    ui::ListAction &book = addBookAction<Knjige>(d);
    book.name = QStringLiteral("book");
    // The list is checked first because it may be null when visibility is asked for. Since order()
    // is read at each call, the button follows the current tab.
    book.visible = [this] { return list() && list()->order() == 4; };

    declareTotals(d);
}

// Takes the shared panel fields from the template, which is told that MESTA sits at the Place
// index, and then adds the closed lactations that the constructor switched on.
cattle::AnimalPanelRow BrowseGrla::panelRow(const ui::ListRow *row) const
{
    cattle::AnimalPanelRow shown = animalPanelRow<GRLA, MESTA>(row, AnimalView::Place);
    shown.closedLactations = rowValue(row, AnimalView::Animal, F::ZADNJALAKT);
    return shown;
}

} // namespace krave
