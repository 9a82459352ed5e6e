/*
 * Shows an owner's animals in a list with two faces, a full register and a plain view, and prints
 * them. The kind chosen at construction decides the profile given to the base window, the columns
 * and buttons that declare() sets up and the extra controls that startup() adds. The owner is
 * taken from the session's VLASNICI buffer, and the list's filter holds to it. Buttons load the
 * highlighted animal into the buffers before calling a procedure, which reads it from there. The
 * print is a separate class that combines a column layout with a view report and takes the list's
 * query as a pending filter.
 */
#include "owneranimals.h"

#include "animallist.h"

#include "common/shows/textblocks.h"
#include "families/cattle/registry/animalcolumns.h"
#include "families/cattle/registry/animallistwindow.h"
#include "families/cattle/farmviews/animalrows.h"
#include "families/cattle/registry/owneranimalslist.h"
#include "families/cattle/registry/owneranimalsprint.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/Majke.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/PIZVEST.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "platform/data/condition.h"
#include "platform/data/opentables.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/list/totalsbar.h"

#include <QtWidgets/QCheckBox>

#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTableView>

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

using F = GRLA::Field;

// Numbers of the tables in the register's view: the main table is 0, and the joins follow in the
// order declareRegister adds them. A join put before the others would shift these values. The
// plain view has only table 0.
enum OwnerAnimalTable { OwnerAnimal = 0, OwnerAnimalSire = 1, OwnerAnimalDam = 2 };

// Reads through the list's own view, so the table number has to fit the joins of the list that is
// asking.
QVariant ownerCell(const ui::RecordListView &list, const data::ViewRow &row, int table, int field)
{
    return list.view().value(row, table, field);
}

QIcon ownerMark(QStyle::StandardPixmap pixmap)
{
    return QApplication::style()->standardIcon(pixmap);
}

// The register refreshes the calving dates and has a legend, counters and the switch for active
// animals. The view has none of these, and its filter accordingly never asks for the switch.
common::OwnerAnimalsProfile ownerAnimalsProfile(OwnerAnimals::Kind kind)
{
    common::OwnerAnimalsProfile p;
    // Read when the base window asks, not when the profile is made, and from whichever session it
    // passes.
    p.owner = [](data::Session &s) { return s.record<VLASNICI>().SH_VLASNIKA; };
    p.heading = [](data::Session &s) { return QStringList{s.record<VLASNICI>().IME, s.record<MESTA>().NAZIV}; };
    if (kind == OwnerAnimals::Kind::Register) {
        p.refresh = &refreshLastCalving;
        p.refreshFailure = QStringLiteral("Podaci o datumu poslednjeg telenja nisu azurirani! #");
        // The colours come from the same function as those of the rows, so the legend cannot drift
        // from the list. The texts are plain UTF-8 literals, hence fromUtf8.
        for (const auto &[text, colour] : {std::pair{"Izlučena grla", AnimalRowColour::Culled},
                                           std::pair{"Junice", AnimalRowColour::Heifer},
                                           std::pair{"Bik - priplod", AnimalRowColour::BreedingMale},
                                           std::pair{"Bikovi", AnimalRowColour::Male}})
            p.legend.append({QString::fromUtf8(text), quint32(animalRowRgb(colour))});
        p.counters = {u"UKUPNO"_s, u"AKTIVNIH"_s, u"IZLUCENIH"_s, u"UKKRAVA"_s, u"UKJUNICA"_s};
    } else {
        p.activeSwitch = false;
    }
    return p;
}

// A button of the register: the highlighted animal into the buffers, then the
// procedure; a print takes the list's query with it.
ui::ListAction registerButton(const char *name, const char *text, const char *procedure, bool needsRows, bool withQuery,
                              int menu)
{
    // `menu` serves twice: a value from 0 up puts the action in the menu at that place, and -1
    // keeps it a button only, as for "cards" and "print".
    ui::ListAction a{.name = QString::fromLatin1(name), .text = QString::fromUtf8(text),
                     .procedure = QString::fromLatin1(procedure), .needsRows = needsRows, .inMenu = menu >= 0,
                     .withCurrentRow = true, .menuOrder = menu};
    // With a query the default call is replaced, so the highlighted row has to be loaded here by
    // hand before the procedure reads the buffers.
    if (withQuery) {
        // The name is copied into the lambda because `a` is gone by the time the button is
        // pressed.
        const QString called = a.procedure;
        a.run = [called](ui::ListWindow &list, const data::FilterExpression &query) {
            list.list()->loadCurrent();
            list.callProcedure(called, {.query = query.text()});
        };
    }
    return a;
}

} // namespace

// Rewrites DATUM_T of all the owner's animals from the calving events, so the register's "DATUM T"
// column shows the events as they stand now.
data::Result refreshLastCalving(data::Session &session, const QString &owner)
{
    if (data::Result r = data::openTableList(session, {&GRLA::def(), &Promene::def()}); !r)
        return r;
    // An animal with calvings on days 78000 and 78400 gets 78400. MAX over no rows is null and
    // COALESCE turns it into 0, so a date left from a calving since removed is cleared too.
    data::Statement st(session, u"UPDATE {GRLA} SET DATUM_T = COALESCE((SELECT MAX(p.DATUM_T) FROM {Promene} p "
                                "WHERE p.IDG = {GRLA}.IDG), 0) WHERE SH_VLASNIKA = :owner"_s);
    st.bind(u"owner"_s, owner.trimmed());
    return st.execInTransaction();
}

// The base class is built before m_kind is set, so the profile is made from the parameter and not
// from the member.
OwnerAnimals::OwnerAnimals(const ui::ProcedureCall &call, Kind kind)
    : common::OwnerAnimalsWindow(call, ownerAnimalsProfile(kind)), m_kind(kind)
{
}

void OwnerAnimals::declare(ui::ListDeclaration &d)
{
    // Starts from an empty declaration; anything set earlier on `d` is dropped.
    d = {};
    d.table<GRLA>();
    d.title = u"EVIDENCIJA GRLA PO VLASNICIMA"_s;
    d.form = u"UpdateGRLA_M"_s;
    // The owner is copied when the list is declared, so the filter keeps to the same owner even if
    // the VLASNICI buffer changes while the window is open.
    d.value(u"VLASNIK"_s, [owner = owner()] { return owner; });
    if (m_kind == Kind::Register)
        declareRegister(d);
    else
        declareView(d);
    // Comes after the columns are added, as it works only on those already there: no cell of
    // either list can be edited in place.
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
}

void OwnerAnimals::declareRegister(ui::ListDeclaration &d)
{
    using J = data::View::Join;
    d.headerSorting = true;
    // Left outer joins keep animals whose sire or dam is not found; with an inner join they would
    // disappear from the register.
    d.join(BIKOVI::def(), J::LeftOuter, {{F::OTAC, BIKOVI::Field::HB}});
    d.join(Majke::def(), J::LeftOuter, {{F::IDM, F::IDG}});

    d.column(u"ID"_s, F::IDG, u"@s14"_s);
    d.column(u"TETOVIR"_s, F::TETOVIR_GR, u"@s13"_s);
    d.column(u"HB"_s, F::HB, u"@s10"_s);
    d.column(u"RB"_s, F::RB, u"@s10"_s);
    d.column(u"POL"_s, F::POL, u"@s1"_s);
    d.column(u"VRSTA"_s, F::VRSTA, u"@s9"_s);
    d.column(u"IME GRLA"_s, F::IME_GRLA, u"@s20"_s);
    d.column(u"DATUM"_s, F::DATUM, u"@D5"_s);
    d.column(u"RASA"_s, F::RASA, u"@s25"_s);
    d.column(u"K"_s, F::KLASA, u"@s3"_s);
    // This column and the next share a group heading, which tells this "DATUM" from the birth date
    // above and this "RB" from the one near the start.
    d.column(u"DATUM"_s, F::DATUMSMOTRE, u"@d5b"_s).group = u"SMOTRA"_s;
    d.column(u"RB"_s, F::RBNASMOTRI, u"@n6b"_s).group = u"SMOTRA"_s;
    d.column(u"Knjiga"_s, F::KNJIGA, u"@s3"_s);
    d.column(u"GOD."_s, F::GODREG, u"@n04B"_s);
    d.column(u"Reg.br."_s, F::REGBR, u"@n_5b"_s);
    // The sire may stand in any of three fields, so the cell is computed by shownSire and not
    // bound to one of them.
    d.computed(u"OTAC"_s, QString(), u"@s15"_s).value = [](const ui::RecordListView &list, const data::ViewRow &row) -> QVariant {
        return shownSire(ownerCell(list, row, OwnerAnimal, F::OTAC).toString(),
                         ownerCell(list, row, OwnerAnimal, F::IDOTAC).toString(),
                         ownerCell(list, row, OwnerAnimal, F::IDOTAC2).toString());
    };
    d.column(u"ID MAJKE"_s, F::IDM, u"@s14"_s);
    d.column(u"DATUM T"_s, F::DATUM_T, u"@D5b"_s).tip = u"DATUM POSLEDNJEG TELENJA"_s;   // the last calving
    {
        ui::ListColumn &c = d.column(u"In."_s, F::TELE, u"@s1"_s);
        // Any value other than zero becomes 1, so the icon function below has just two cases: a
        // stored 5 shows the mark, 0 or null shows nothing.
        c.value = [](const ui::RecordListView &list, const data::ViewRow &row) -> QVariant {
            return ownerCell(list, row, OwnerAnimal, F::TELE).toInt() != 0 ? 1 : 0;
        };
        c.icon = [](const QVariant &v) { return v.toInt() != 0 ? ownerMark(QStyle::SP_DialogCancelButton) : QIcon(); };
    }
    {
        ui::ListColumn &c = d.column(u"hb"_s, F::FLAG2, u"@s1"_s);
        // Reduced to 0 or 1 in the same way, with another icon.
        c.value = [](const ui::RecordListView &list, const data::ViewRow &row) -> QVariant {
            return ownerCell(list, row, OwnerAnimal, F::FLAG2).toInt() != 0 ? 1 : 0;
        };
        c.icon = [](const QVariant &v) { return v.toInt() != 0 ? ownerMark(QStyle::SP_TrashIcon) : QIcon(); };
    }
    d.column(u"TETOVIR MAJKE"_s, F::TM, u"@s13"_s);
    cattle::addDamMarkColumn<GRLA>(d, OwnerAnimalDam);
    cattle::addGeneShareColumns<GRLA>(d, "@n6.2B");

    // The owner's animals by the four-digit identifier, located on any part of it.
    ui::ListSortOrder &byCs4 = d.order(u"&1) ID4"_s, GRLA::Key::Po_vlasniku_cs4, ui::LocatorKind::Contains);
    byCs4.locatorField = F::CS4;
    // Asked through the window each time, unlike VLASNIK above, so that turning the switch takes
    // effect when the list refills.
    d.value(u"AKTIVNA"_s, [this] { return activeOnly() ? 1 : 0; });
    // With the switch off AKTIVNA is 0, the first comparison holds and culled animals show too.
    // With it on AKTIVNA is 1, and only animals whose status is not 'I' pass.
    d.filter = u"GRL:SH_VLASNIKA = VLASNIK AND (AKTIVNA = 0 OR GRL:STATUS <> 'I')"_s;

    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        const int rgb = animalRowRgb(animalRowColour(ownerCell(list, row, OwnerAnimal, F::STATUS).toString(),
                                                     ownerCell(list, row, OwnerAnimal, F::JUNICA).toInt(),
                                                     ownerCell(list, row, OwnerAnimal, F::POL).toString(),
                                                     ownerCell(list, row, OwnerAnimal, F::FLAG_OSEMEN).toInt()));
        // A negative value means no colour of its own, and the row keeps the list's defaults. The
        // same colour serves as text and as background of the selected row.
        if (rgb >= 0)
            c.text = c.selectedBackground = QColor::fromRgb(QRgb(rgb));
        return c;
    };

    // Counted by the database over the filtered rows each time the list refills.
    const cattle::OwnerAnimalsLook look{
        .heiferWhere = "GRL:JUNICA = 1",
        .birthDatePicture = "@D5",
        .ownQueryFields = {{.after = "UPPER(GRL:IDM2)",
                            .fields = {{.title = "BOKS", .field = "UPPER(GRL:sifraBoksa)", .picture = "@s5"},
                                       {.title = "VRSTA", .field = "UPPER(GRL:VRSTA)", .picture = "@s9"}}}},
    };
    // The totals and the query window get the same `look`, so both speak of the animals in the
    // same terms.
    cattle::declareOwnerAnimalTotals(d, look);
    cattle::declareOwnerAnimalQuery(d, look);

    // The last number is the place in the menu, not on the screen: "PROIZVODNJA TELADI" is 1,
    // "MATIČNI LIST" 2 and "PODMLADAK" 3, although they are added in another order. A new menu
    // entry needs a number not yet taken.
    d.action(registerButton("calvings", "PROIZVODNJA &TELADI", "TelenjaPoPolu", true, false, 1));
    d.action(registerButton("inseminations", "&OSEMENJEVANJE", "BrowseOsemen", true, false, 4));
    d.action(registerButton("treatments", "&LEČENJE", "BrowseLecenje", true, false, 7));
    d.action(registerButton("certificate", "MATIČNI LIST", "MlistPoPolu", true, false, 2));
    d.action(registerButton("cards", "KARTONI OSEMENJAVANJA", "IzaberiKartonO", false, false, -1));
    d.action(registerButton("blankCard", "BLANKO KARTON (L)", "BlankoKartonLek", true, false, 8));
    // The query goes along, so the origins cover the animals the list shows and not just the
    // highlighted one. The print, Table 1 and the "MATIČNI LISTOVI" get it the same way.
    d.action(registerButton("pedigree", "POREKLO", "IspisGrlaRodoslov", true, true, 6));
    d.action(registerButton("print", "ISPIS", "IspisGrla_Vlasnik", false, true, -1));
    d.action(registerButton("table1", "TABELA 1", "IzborTabele1", true, true, 5));
    d.action(registerButton("youngStock", "PODMLADAK", "BrowsePodmladG", true, false, 3));
    ui::ListAction &note = d.action(registerButton("note", "!", "NapomenaZaGrlo", true, false, 9));
    note.tooltip = u"Napomena na radnom listu za grlo"_s;
    d.action(registerButton("matings", "PRIPUSTI", "PripustPoPolu", true, false, 10));
    // The selection report of a bull, with the text set of the number beside the button.
    ui::ListAction selection = registerButton("selection", "ODABIR", "IzvestajOdabir", true, false, 11);
    // The order matters: first the animal, then the text set, then the report that reads both from
    // the buffers. The result of loadTextSet is ignored on purpose, since a missing set leaves an
    // empty record with its number. Without the number box, set 0 is taken.
    selection.run = [this](ui::ListWindow &list, const data::FilterExpression &) {
        list.list()->loadCurrent();
        (void)loadTextSet(*session(), m_textSet ? m_textSet->value() : 0);
        list.callProcedure(u"IzvestajOdabir"_s);
    };
    // Evaluated again whenever the buttons are updated, which updateTextSet does as the current
    // row changes.
    selection.visible = [this] { return currentIsMale(); };
    d.action(std::move(selection));
    d.action(registerButton("certificates", "MATIČNI LISTOVI", "IspisML_pdf", true, true, -1));
}

// No joins here, so sire and dam appear as stored in the animal's own record, and cells may only
// be read from table 0.
void OwnerAnimals::declareView(ui::ListDeclaration &d)
{
    // The identifiers whole: Goveda's hold fourteen characters.
    d.column(u"ID"_s, F::IDG, u"@s14"_s);
    d.column(u"TETOVIR GRLA"_s, F::TETOVIR_GR, u"@s13"_s);
    d.column(u"HB"_s, F::HB, u"@s10"_s);
    d.column(u"IME GRLA"_s, F::IME_GRLA, u"@s20"_s);
    d.column(u"DATUM"_s, F::DATUM, u"@D5"_s);
    d.column(u"RASA"_s, F::RASA, u"@s25"_s);
    d.column(u"K"_s, F::KLASA, u"@s3"_s);
    d.column(u"S"_s, F::STATUS, u"@s1"_s);
    d.column(u"OTAC"_s, F::OTAC, u"@s15"_s);
    d.column(u"TETOVIR MAJKE"_s, F::TM, u"@s13"_s);
    d.column(u"ID MAJKE"_s, F::IDM, u"@s14"_s);
    // Every animal of the owner, the culled too; typing finds a tattoo.
    ui::ListSortOrder &byTattoo = d.order(u"&1) TETOVIR"_s, GRLA::Key::Po_Vlasniku, ui::LocatorKind::Incremental);
    byTattoo.locatorField = F::TETOVIR_GR;
    d.filter = u"GRL:SH_VLASNIKA = VLASNIK"_s;
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        const QString status = ownerCell(list, row, OwnerAnimal, F::STATUS).toString().trimmed();
        // Tested first, so a culled heifer gets the colour of culled animals. The heifer colour
        // needs both JUNICA and the status "Ž".
        if (status == u"I"_s)
            c.text = c.selectedBackground = QColor(0x80, 0, 0);
        else if (ownerCell(list, row, OwnerAnimal, F::JUNICA).toInt() != 0 && status == u"Ž"_s)
            c.text = c.selectedBackground = QColor(0, 0, 0xFF);
        return c;
    };
    d.action({.name = u"calvings"_s, .text = u"PROIZVODNJA TELADI"_s, .procedure = u"Telenja"_s, .withCurrentRow = true});
    d.action({.name = u"print"_s, .text = u"ISPIS"_s, .procedure = u"IspisGrla_Vlasnik"_s, .needsRows = false,
              .inMenu = false});
}

// The controls are added only after the base window has started, because the list and the legend
// row they attach to come from it.
int OwnerAnimals::startup()
{
    // Any level other than 0 is handed back at once, and nothing further is built.
    if (const int level = OwnerAnimalsWindow::startup(); level != 0)
        return level;
    if (m_kind != Kind::Register)
        return 0;
    // The counts stand beside the list whenever it refills: no box turns them off.
    if (ui::TotalsBar *totals = totalsBar())
        totals->box()->hide();
    // The current animal's parity beside the legend.
    cattle::addCurrentRowValue(*this, legendRow(), u"Paritet:"_s, F::RBR, u"@n2"_s, u"parity"_s);
    // The number of the selection report's text set, beside "ODABIR" and shown with it.
    m_textSet = new QSpinBox;
    m_textSet->setObjectName(u"textSet"_s);
    // Two digits at most, which also keeps the number within the quint8 that loadTextSet stores it
    // in.
    m_textSet->setRange(0, 99);
    m_textSet->setValue(0);
    legendRow()->addWidget(m_textSet);
    // Returns the keyboard to the list once a number is entered, so the arrow keys move through
    // the animals again.
    connect(m_textSet, &QSpinBox::editingFinished, this, [this] { list()->table()->setFocus(); });
    connect(list(), &ui::RecordListView::currentChanged, this, [this] { updateTextSet(); });
    // A refill can leave another current row or none at all, so the box is checked then as well as
    // on an ordinary move.
    connect(list(), &ui::RecordListView::rowsReloaded, this, [this] { updateTextSet(); });
    // Sets the first state by hand, for rows that were loaded before the signals were connected.
    updateTextSet();
    return 0;
}

// Copes with a missing list and with an empty one, answering false in both cases, because the
// button's visibility may be asked at any time.
bool OwnerAnimals::currentIsMale() const
{
    const ui::ListRow *row = list() ? list()->current() : nullptr;
    return row && list()->view().value(row->values(), OwnerAnimal, F::POL).toString().trimmed() == u"M"_s;
}

// Keeps the number box and the "ODABIR" button in step: both show only on a male. It uses
// m_textSet unchecked, so it may run only after startup() has created the box.
void OwnerAnimals::updateTextSet()
{
    const bool male = currentIsMale();
    m_textSet->setVisible(male);
    updateButtons();
}

// Leaves the chosen text set in the PIZVEST buffer for the report. False means the table did not
// open or the number has no record.
bool loadTextSet(data::Session &session, int number)
{
    data::TableAccess &sets = session.access<PIZVEST>();
    if (!sets.open())
        return false;
    // Cleared first so that nothing of an earlier set stays beside the key about to be looked up.
    sets.clearBuffer();
    session.record<PIZVEST>().RBI = quint8(number);
    if (sets.fetch(PIZVEST::Key::PO_RBI))
        return true;
    // After a failed fetch the buffer is made empty again apart from the number, so the report
    // prints no texts rather than those of some other set.
    sets.clearBuffer();
    session.record<PIZVEST>().RBI = quint8(number);
    return false;
}

// ---- the print of the owner's animals ----

namespace {

// Built anew on each call, as the heading holds the firm's settings and the owner's data of that
// moment. The number after each picture is the column's left position, rising from 0 to 261, so a
// column put in between means moving those after it. "BIK:IME_BIKA" carries a table prefix because
// it comes from the bulls and not from the animal.
report::ColumnReport ownerAnimalsColumns(const VLASNICI &owner, const MESTA &place)
{
    using report::Item;
    ui::AppState &state = ui::AppState::instance();
    return cattle::ownerAnimalsReport<GRLA>(
        30,
        {Item::text(0, 0, state.setting(u"NAZIVFIRME"_s)), Item::text(0, 4, state.setting(u"ADRESA"_s)),
         Item::text(0, 8, state.setting(u"MESTO"_s)), report::titleText(120, 4, u"EVIDENCIJA GRLA"_s),
         Item::text(60, 14, owner.IME.trimmed()), Item::text(120, 14, owner.ADRESA.trimmed()),
         Item::text(190, 14, place.NAZIV.trimmed())},
        {{u"RB"_s, u"RB"_s, u"@s10"_s, 0},              {u"IME GRLA"_s, u"IME_GRLA"_s, u"@s20"_s, 15},
         {u"ID"_s, u"IDG"_s, u"@s14"_s, 45},            {u"TETOVIR"_s, u"TETOVIR_GR"_s, u"@s13"_s, 66},
         {u"HB"_s, u"HB"_s, u"@s10"_s, 86},             {u"DATUM"_s, u"DATUM"_s, u"@D5"_s, 101},
         {u"RASA"_s, u"RASA"_s, u"@s10"_s, 116},        {u"KL."_s, u"KLASA"_s, u"@s3"_s, 131},
         {u"POL"_s, u"POL"_s, u"@s1"_s, 137},           {u"OTAC"_s, u"OTAC"_s, u"@s15"_s, 142},
         {u"TM"_s, u"TM"_s, u"@s13"_s, 163},            {u"IDM"_s, u"IDMAJKE"_s, u"@s14"_s, 181},
         {u"IME BIKA"_s, u"BIK:IME_BIKA"_s, u"@s15"_s, 201}, {u"ID4"_s, u"CS4"_s, u"@n04"_s, 223},
         {u"Datum T"_s, u"DATUM_T"_s, u"@D5b"_s, 231},  {u"Datum O"_s, u"DATUMOSEMENJAVANJA"_s, u"@D5b"_s, 246},
         {u"SP dana"_s, u"SPDANA"_s, u"@n-4b"_s, 261, 12}});
}

} // namespace

// Keeps the columns beside the print because the preparation that follows construction needs both.
struct OwnerAnimalsPrint::Private
{
    Private(data::Session &session, const report::ColumnReport &columns)
        : columns(columns), print(session, GRLA::def(), columns.definition())
    {
    }
    report::ColumnReport columns;
    report::ViewReport print;
};

QStringList OwnerAnimalsPrint::orders()
{
    // Blank records are enough here: owner and place only fill the heading, and the names of the
    // orders do not depend on them.
    return ownerAnimalsColumns(VLASNICI(), MESTA()).orderNames();
}

// The heading and the owner filter are both taken from the session's buffers now, so the owner
// must be loaded before the object is made. `order` is one of the names given by orders().
OwnerAnimalsPrint::OwnerAnimalsPrint(data::Session &session, const QString &order, const QString &query, qint32 today)
    : d(std::make_unique<Private>(session, ownerAnimalsColumns(session.record<VLASNICI>(), session.record<MESTA>())))
{
    // The dam's second identifier trimmed.
    cattle::prepareOwnerAnimalsPrint<GRLA, BIKOVI>(
        d->print, d->columns, session.record<VLASNICI>().SH_VLASNIKA, order, today,
        {.secondDam = cattle::SecondDamId::Trimmed, .serviceDays = &cattle::serviceDaysToDate});
    // Only stored here; the query takes part when the report is run with this request.
    d->print.request().pendingFilter = query;
}

// Defined here because unique_ptr can delete Private only where its full definition is known.
OwnerAnimalsPrint::~OwnerAnimalsPrint() = default;

report::ReportController &OwnerAnimalsPrint::controller() { return d->print.controller(); }

report::ReportRequest &OwnerAnimalsPrint::request() { return d->print.request(); }

// ---- the selection report's texts ----

ui::ListDeclaration textSetsDeclaration()
{
    // Reuses the shared list of text blocks for PIZVEST; the second name is the edit form,
    // registered under the same text in owneranimalprocedures.cpp.
    return common::shows::textBlocksDeclaration<PIZVEST>(u"PODACI ZA IZVESTAJE O ODABIRU I LICENCIRANJU OVNOVA"_s,
                                                         u"UpdatePIZVEST"_s);
}

} // namespace goveda
