/*
 * Declares the registry's small list windows and forms: pickers for dams, sires and an owner's
 * animals, the pen lists, the measure templates and the animals of one pen. Most functions only
 * fill a ListDeclaration with table, filter, columns, orders and actions, which the list window
 * then runs. The pen's animal list borrows its tables and many columns from the main animal list,
 * so changes there reach it too. The windows that add labels do so in startup, after the base
 * class has started, and read what they show from the session's record buffers.
 */
#include "registrylists.h"

#include "animallist.h"
#include "govedaregistryprints.h"

#include "families/cattle/registry/registrylists.h"
#include "common/owners/queryaction.h"
#include "goveda_dict/tables/AVlasnici.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/BOKSOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/Majke.h"
#include "goveda_dict/tables/MERESH.h"
#include "goveda_dict/tables/Ocevi.h"
#include "goveda_dict/tables/Rase.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/list/totalsbar.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

// Works on the columns present at the moment of the call, so it has to come after the last column
// is added. A column added later keeps its own editable setting.
void readOnlyColumns(ui::ListDeclaration &d)
{
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
}

} // namespace

ui::ListDeclaration damPickerDeclaration()
{
    using F = GRLA::Field;
    ui::ListDeclaration d;
    d.title = u"IZABERI"_s;
    // The columns below are named by GRLA's fields although the table is Majke, so the alias has
    // to keep the same field numbering as GRLA.
    d.table<Majke>();
    d.column(u"SIFRA"_s, F::SH_VLASNIKA, u"@s4"_s);
    d.column(u"TETOVIR GRLA"_s, F::TETOVIR_GR, u"@s13"_s);
    d.column(u"IDG"_s, F::IDG, u"@s14"_s);
    d.column(u"HB"_s, F::HB, u"@s10"_s);
    d.column(u"IME_GRLA"_s, F::IME_GRLA, u"@s20"_s);
    d.column(u"DATUM"_s, F::DATUM, u"@D5"_s);
    d.column(u"RASA"_s, F::RASA, u"@s25"_s);
    readOnlyColumns(d);
    d.order(u"&1) ID"_s, Majke::Key::Po_IDG, ui::LocatorKind::Contains);
    d.order(u"&2) TETOVIR"_s, Majke::Key::PO_TG);
    d.order(u"&3) VLASNIK"_s, Majke::Key::Po_Vlasniku);
    d.queryButton = u"UPIT"_s;
    d.queryFromColumns(u"VidiMajke"_s);
    d.action({.name = u"calvings"_s, .text = u"VIDI TELENJA"_s, .procedure = u"TelenjaMajke"_s, .withCurrentRow = true});
    return d;
}

DamPickerWindow::DamPickerWindow(const ui::ProcedureCall &call) : ui::ListWindow(call, damPickerDeclaration()) {}

int DamPickerWindow::startup()
{
    // A non-zero result from the base class means the window does not open, so it is handed on
    // before any label is built.
    if (const int refused = ListWindow::startup())
        return refused;
    auto *top = new QHBoxLayout;
    // The text is formatted once at start. A later change of the animal record does not reach the
    // label.
    auto *tattoo = new QLabel(core::Picture::cached(u"@s13"_s).format(session()->record<GRLA>().TM));
    tattoo->setObjectName(u"TM"_s);
    top->addWidget(tattoo);
    top->addStretch();
    topArea()->addLayout(top);
    return 0;
}

ui::ListDeclaration sirePickerDeclaration()
{
    using F = GRLA::Field;
    using J = data::View::Join;
    ui::ListDeclaration d;
    d.title = u"IZABERI"_s;
    d.table<Ocevi>();
    // The outer join keeps a sire whose owner has no record; his breeder cell is then empty. The
    // joined table is number 1, the index the ODGAJIVAC column uses.
    d.join(AVlasnici::def(), J::LeftOuter, {{F::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
    d.filter = u"OCE:POL = 'M'"_s;
    d.column(u"ID"_s, F::IDG, u"@s14"_s);
    d.column(u"TETOVIR GRLA"_s, F::TETOVIR_GR, u"@s13"_s);
    d.column(u"HB"_s, F::HB, u"@s10"_s);
    d.column(u"IME GRLA"_s, F::IME_GRLA, u"@s20"_s);
    d.column(u"DATUM"_s, F::DATUM, u"@d5"_s);
    d.column(u"RASA"_s, F::RASA, u"@s19"_s);
    d.column(u"ODGAJIVAC"_s, VLASNICI::Field::IME, u"@s25"_s, 1);
    readOnlyColumns(d);
    d.order(u"&1) ID"_s, Ocevi::Key::Po_IDG, ui::LocatorKind::Contains);
    // Culled sires are not filtered out, since they may still be the father of a living animal;
    // they are only greyed. The same grey serves as the background of the selected row.
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        if (list.view().value(row, 0, F::STATUS).toString().trimmed() == "I"_L1)
            c.text = c.selectedBackground = QColor(0xC0, 0xC0, 0xC0);
        return c;
    };
    return d;
}

ui::ListDeclaration ownersAnimalPickerDeclaration(const QString &owner)
{
    using F = GRLA::Field;
    ui::ListDeclaration d;
    d.title = u"IZABERI GRLO"_s;
    d.table<GRLA>();
    // The lambda holds its own copy of the owner, because the declaration outlives this call. The
    // filter refers to the value by name, so the owner's text is never pasted into the expression
    // and needs no quoting.
    d.value(u"VLASNIKZAHTEVA"_s, [owner] { return owner; });
    d.filter = u"GRL:SH_VLASNIKA = VLASNIKZAHTEVA AND GRL:STATUS <> 'I'"_s;
    d.column(u"ID 4"_s, F::CS4, u"@n04"_s);
    d.column(u"IDG"_s, F::IDG, u"@s13"_s);
    d.column(u"TETOVIR GRLA"_s, F::TETOVIR_GR, u"@s13"_s);
    d.column(u"IME GRLA"_s, F::IME_GRLA, u"@s20"_s);
    d.column(u"DATUM R"_s, F::DATUM, u"@d5"_s);
    d.column(u"RASA"_s, F::RASA, u"@s3"_s);
    readOnlyColumns(d);
    // The locator field is named here so that the typed text is sought in the CS4 column shown.
    // The third order does the same for the tattoo.
    d.order(u"&1) ID4"_s, GRLA::Key::Po_vlasniku_cs4, ui::LocatorKind::Contains).locatorField = F::CS4;
    d.order(u"2) IDG"_s, GRLA::Key::Po_IDG, ui::LocatorKind::Contains);
    d.order(u"3) TETOVIR"_s, GRLA::Key::Po_Vlasniku, ui::LocatorKind::Contains).locatorField = F::TETOVIR_GR;
    return d;
}

ui::ListDeclaration penListDeclaration(bool choose)
{
    // One shared builder serves both the pen list and the pen picker; the flag decides which of
    // the two comes out.
    ui::ListDeclaration d = cattle::penList<BOKSOVI>(
        choose, {.nameHeader = "NAZIV", .locator = ui::LocatorKind::Step, .animalsText = "PREGLED BOKSA"});
    readOnlyColumns(d);
    d.viewRow = choose;   // the chooser has no form: "&View" shows the highlighted pen
    return d;
}

ui::ListDeclaration measureTemplatesDeclaration()
{
    ui::ListDeclaration d;
    d.title = u"MERE"_s;
    d.table<MERESH>();
    d.form = u"UpdateMERESH"_s;
    d.headerSorting = true;
    d.column(u"RASA"_s, MERESH::Field::RASA, u"@s19"_s);
    d.column(u"POL"_s, MERESH::Field::POL, u"@s1"_s);
    // The column call returns the new column by reference, which lets the alignment be set in the
    // same statement.
    d.column(u"DAN"_s, MERESH::Field::DAN, u"@n5"_s).alignment = Qt::AlignRight;
    d.column(u"OPIS"_s, MERESH::Field::OPIS, u"@s50"_s);
    readOnlyColumns(d);
    d.order(u"&1) RASA"_s, MERESH::Key::PO_DANU, ui::LocatorKind::Contains);
    return d;
}

// Dividing by 30.0 keeps the fraction that whole-number division would drop before rounding. So 44
// days give 1.47 + 0.5 = 1.97, floored to 1, while 45 days give exactly 2.0. A birth date after
// today gives zero or a negative age.
int ageInMonths(qint32 birth, qint32 today)
{
    // Whole days over 30, half up: 45 days are 2 months.
    return int(std::floor((today - birth) / 30.0 + 0.5));
}

// ---- VidiGrlaBoks ----

PenAnimalsWindow::PenAnimalsWindow(const ui::ProcedureCall &call) : ui::ListWindow(call) {}

void PenAnimalsWindow::declare(ui::ListDeclaration &d)
{
    using F = GRLA::Field;
    // The main list is built only as a source to copy from. Its primary table and joins are taken
    // over whole, so the table numbers inside the copied columns and the AnimalView indices used
    // below still point at the right tables.
    const ui::ListDeclaration all = animalListDeclaration();
    d = ui::ListDeclaration();
    d.title = u"EVIDENCIJA GRLA PO BOKSU"_s;
    d.primary = all.primary;
    d.joins = all.joins;
    d.form = u"UpdateGRLA"_s;
    d.headerSorting = true;
    data::Session *s = session();
    // The pen is read from the session's buffer whenever the value is asked for, not fixed here.
    // The BOKSOVI record must hold the wanted pen while the list is in use.
    d.value(u"BOKS"_s, [s] { return s->record<BOKSOVI>().SIFRABOKSA; });
    // The status compared without regard to case: "i" is culled too.
    d.filter = u"UPPER(GRL:SIFRABOKSA) = UPPER(BOKS) AND UPPER(GRL:STATUS) <> 'I'"_s;
    // The day is taken once, so a window left open past midnight goes on showing ages for the day
    // it was declared.
    const qint32 today = core::Clock::current().today();
    // The column and colour lambdas below capture this helper by value, since they run long after
    // this method has returned.
    auto cell = [](const ui::RecordListView &list, const data::ViewRow &row, int table, int field) {
        return list.view().value(row, table, field);
    };
    // The columns the pen's list shares with the main list, by their headers.
    auto copy = [&](const QString &header) {
        // Takes the first column with that header. A header the main list does not have adds
        // nothing and raises no error, so renaming one there silently drops the column here.
        for (const ui::ListColumn &c : all.columns)
            if (c.header == header) {
                d.columns.append(c);
                return;
            }
    };
    copy(u"IDG"_s);
    copy(u"TETOVIR"_s);
    copy(u"POL"_s);
    d.column(u"IME GRLA"_s, F::IME_GRLA, u"@s20"_s);
    copy(u"DATUM"_s);
    {
        // The reference is used only within this block, because adding further columns may move
        // the stored ones.
        ui::ListColumn &age = d.computed(u"STAROST"_s, QString(), u"@n3"_s);
        age.value = [cell, today](const ui::RecordListView &list, const data::ViewRow &row) -> QVariant {
            return ageInMonths(cell(list, row, 0, F::DATUM).toInt(), today);
        };
    }
    copy(u"RASA"_s);
    d.column(u"NAPOM."_s, F::NAPOMRASA, u"@s3"_s);
    copy(u"K"_s);
    copy(u"GOD."_s);
    copy(u"R.BR."_s);
    copy(u"OTAC"_s);
    copy(u"In."_s);
    {
        // The sire's first breed share against the animal's breed.
        ui::ListColumn &breed = d.computed(QString(), QString(), u"@s1"_s);
        // The icon column has no header to copy it by, so it is found by having an icon and an
        // empty header. Only its icon is taken; the value is worked out anew.
        for (const ui::ListColumn &c : all.columns)
            if (c.header.isEmpty() && c.icon)
                breed.icon = c.icon;
        // The value picks the icon: 1 when the sire has no breed or no record, 0 when his GR1
        // equals the animal's breed, 2 when they differ. Both sides are trimmed, so "AB " against
        // "AB" gives 0.
        breed.value = [cell](const ui::RecordListView &list, const data::ViewRow &row) -> QVariant {
            if (cell(list, row, AnimalView::Sire, BIKOVI::Field::RASA).toString().trimmed().isEmpty())
                return 1;
            return cell(list, row, AnimalView::Sire, BIKOVI::Field::GR1).toString().trimmed() ==
                           cell(list, row, 0, F::RASA).toString().trimmed()
                       ? 0
                       : 2;
        };
    }
    copy(u"IDM"_s);
    // This relies on the IDM column having just been appended; with anything in between, another
    // column's picture would change. The column is a copy, so the main list keeps its own picture.
    d.columns.last().picture = u"@s14"_s;   // the dam's identifier whole, as the list's own
    d.column(u"Ime"_s, VLASNICI::Field::IME, u"@s25"_s, AnimalView::Owner);
    // Placed after the last column so that the copied ones become read-only too.
    readOnlyColumns(d);
    d.order(u"&1) ID"_s, GRLA::Key::Po_IDG, ui::LocatorKind::Contains);
    d.order(u"&2) TETOVIR"_s, GRLA::Key::PO_TG, ui::LocatorKind::Contains);
    d.rowColours = [cell](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        // The heifer mark is tested first and wins over the sex. Among the males, FLAG_OSEMEN
        // chooses green over red, and the remaining animals keep the default colours.
        if (cell(list, row, 0, F::JUNICA).toInt() != 0)
            c.text = QColor(0, 0, 255);
        else if (cell(list, row, 0, F::POL).toString().trimmed() == "M"_L1)
            c.text = cell(list, row, 0, F::FLAG_OSEMEN).toInt() != 0 ? QColor(0, 128, 0) : QColor(255, 0, 0);
        c.selectedBackground = c.text;
        return c;
    };
    d.query(u"BrowseGrla"_s, penQueryFields());
    // The flag needsRows also decides whether the action appears in the menu. An action that can
    // run on an empty list is therefore left out of the menu.
    auto start = [](const char *text, const char *procedure, bool needsRows = true) {
        ui::ListAction a;
        a.text = QString::fromUtf8(text);
        a.procedure = QString::fromLatin1(procedure);
        a.withCurrentRow = true;
        a.needsRows = needsRows;
        a.inMenu = needsRows;
        return a;
    };
    d.action(start("KARTON (O)", "KartonOsemen"));
    d.action(start("MATIČNI LIST", "MlistPoPolu"));
    d.action(start("BLANKO KARTON (O)", "BlankoKartonO"));
    // The one action of this group that stays available when the pen has no animals.
    d.action(start("PROIZVODNJA &TELADI", "TelenjaPoPolu", false));
    d.action(start("&OSEMENJAVANJE", "BrowseOsemen"));
    d.action(start("LEČENJE", "BrowseLecenje"));
    d.action(start("PRIPUSTI", "PripustPoPolu"));
    // The print is started directly, not through a procedure name, and gets the text of the query
    // set in the list. It may run on an empty list.
    ui::ListAction &print = d.action(u"&ISPIS"_s, [this](ui::ListWindow &, const data::FilterExpression &query) {
        runRegistryPrint(*session(), RegistryPrint::Kind::PenAnimals, query.text(), window());
    });
    print.name = u"print"_s;
    print.needsRows = false;
    print.inMenu = false;
    // The certificate run takes the list's query (never the pen's condition).
    d.action(common::startWithListQuery(u"M. LISTOVI"_s, u"MLGrla2PDF"_s));
    using T = ui::ListTotal;
    d.total(u"Ukupno:"_s, T::Count, QString(), QString());
    d.total(u"Živih:"_s, T::Count, QString(), u"GRL:STATUS <> 'I'"_s);
    d.total(u"Krave:"_s, T::Count, QString(), u"GRL:STATUS <> 'I' AND GRL:JUNICA = 0"_s);
    d.total(u"Junice:"_s, T::Count, QString(), u"GRL:STATUS <> 'I' AND GRL:JUNICA = 1"_s);
    // The tick box made here is the one startup later fetches through totalBox().
    d.showTotals(QString(), u"Obeleži ako želiš da vidiš TOTAL"_s);
}

int PenAnimalsWindow::startup()
{
    if (const int level = ListWindow::startup(); level != 0)
        return level;
    // The heading is written once from the same pen buffer that the filter reads, so both name the
    // same pen when the window opens.
    const BOKSOVI &pen = session()->record<BOKSOVI>();
    auto *head = new QHBoxLayout;
    head->addWidget(new QLabel(u"BOKS: %1 %2"_s.arg(pen.SIFRABOKSA.trimmed(), pen.NAZIV.trimmed())));
    head->addStretch(1);
    topArea()->addLayout(head);
    auto *below = new QHBoxLayout;
    cattle::addCurrentParity(*this, below, GRLA::Field::RBR);
    const struct { const char *text; QColor colour; } legend[] = {
        {"Junice", QColor(0, 0, 255)}, {"Bik- priplod", QColor(0, 128, 128)}, {"Bikovi", QColor(255, 0, 0)}};
    for (const auto &l : legend) {
        auto *label = new QLabel(QString::fromUtf8(l.text));
        label->setStyleSheet(u"color: %1"_s.arg(l.colour.name()));
        below->addWidget(label);
    }
    below->addStretch(1);
    bottomArea()->addLayout(below);
    // "TOTAL" shows or hides the counts; the work goes on in the list.
    if (QCheckBox *box = totalBox())
        connect(box, &QCheckBox::toggled, this, [this] { list()->table()->setFocus(); });
    return 0;
}

// ---- forms ----

void UpdateBOKSOVI::declare()
{
    setTable<BOKSOVI>(u"Form BOKSOVI"_s);
    // The code is required because the list of a pen's animals selects them by it; a pen without
    // one could not be told apart there.
    entry(u"ŠIFRA BOKSA:"_s, BOKSOVI::Field::SIFRABOKSA, u"@s5"_s).required();
    entry(u"NAZIV:"_s, BOKSOVI::Field::NAZIV, u"@s30"_s);
}

void UpdateMERESH::declare()
{
    setTable<MERESH>(u"Form MERESH"_s);
    // A viewed template's sex can be clicked; the view stores nothing.
    optionGroup(u"POL:"_s, MERESH::Field::POL, {{u"M"_s, {}}, {u"Ž"_s, {}}}).clickableInView();
    // A blank breed is no lookup; an unknown one opens the breeds' list.
    entry(u"RASA:"_s, MERESH::Field::RASA, u"@s19"_s)
        .lookup(ui::fieldOf<Rase>(Rase::Field::RASA), Rase::Key::Po_Rasi, u"BrowseRase"_s);
    entry(u"DAN:"_s, MERESH::Field::DAN, u"@n5"_s);
    entry(u"OPIS:"_s, MERESH::Field::OPIS, u"@s50"_s);
}

void UpdateMERESH::primeRecord()
{
    // Presets one of the two values the option group offers, so the sex has a choice marked before
    // the user touches it.
    record<MERESH>().POL = u"M"_s;
}

} // namespace goveda
