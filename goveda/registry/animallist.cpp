/*
 * Builds the animal list from one table of joins, a few plain rules and a declaration that ties
 * them together. animalJoins() is walked both by joinAnimalViewTables() and by
 * animalListDeclaration(), so a condition that names a table by its index means the same table on
 * the screen and in the export. The cell functions read raw fields of a row and hand them to
 * shownSire(), sireBreedMark() and animalRowColour(), which know nothing of views or widgets.
 * BrowseGrla starts from the finished declaration and adds the book tab, the actions and the
 * totals.
 */
#include "animallist.h"

#include "govedaanimalexport.h"
#include "govedaregistryprints.h"

#include "families/cattle/registry/animalcolumns.h"
#include "families/cattle/registry/animalqueryfields.h"
#include "families/cattle/registry/animallistwindow.h"
#include "common/owners/queryaction.h"
#include "goveda_dict/tables/Asist.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/Knjige.h"
#include "goveda_dict/tables/Majke.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/Trezor.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "platform/core/picture.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/list/totalsbar.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

using F = GRLA::Field;

// The table is an index into the view, so 0 and AnimalView::Animal name the same table.
QVariant animalCell(const ui::RecordListView &list, const data::ViewRow &row, int table, int field)
{
    return list.view().value(row, table, field);
}

// The tables of the animal view after the animal, each with the field it is
// joined from (of the table `source`) and its own field it matches.
struct AnimalJoin
{
    const data::TableDef *table;
    int from;
    int to;
    int source;
};

// The order is tied to AnimalView::Table: the first entry becomes index 1 (Sire), the last index 7
// (Office). Moving or inserting an entry without renumbering the enum would point cells,
// conditions and the source of later entries at another table. A source must also stand before the
// entry that uses it: Place (5) hangs on Owner (3), Treasury (6) and Office (7) on Place.
QList<AnimalJoin> animalJoins()
{
    // Majke is matched through GRLA's number for IDG, which relies on both tables numbering that
    // field alike.
    return {{&BIKOVI::def(), F::OTAC, BIKOVI::Field::HB, AnimalView::Animal},
            {&Majke::def(), F::IDM, F::IDG, AnimalView::Animal},
            {&VLASNICI::def(), F::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA, AnimalView::Animal},
            {&Asist::def(), VLASNICI::Field::SHASIST, Asist::Field::SHASIST, AnimalView::Owner},
            {&MESTA::def(), VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA, AnimalView::Owner},
            {&Trezor::def(), MESTA::Field::SHTREZORA, Trezor::Field::SHTREZORA, AnimalView::Place},
            {&Sluzbe::def(), MESTA::Field::SH_SLUZBE, Sluzbe::Field::SH_SLUZBE, AnimalView::Place}};
}

} // namespace

// The view must be over GRLA and have no joins yet, or the joined tables would not land on the
// indices of AnimalView.
void joinAnimalViewTables(data::View &view)
{
    // The outer join keeps an animal whose sire, dam or owner has no record; an inner join would
    // drop it from the result.
    for (const AnimalJoin &j : animalJoins())
        view.join(*j.table, data::View::Join::LeftOuter, {{j.from, j.to}}, j.source);
}

// The order of the tests is the rule: a culled heifer (status "I", heifer 1) is Culled, and sex is
// looked at only when both earlier tests fail. Status " I " matches after trimming, but a
// lower-case "i" does not. Status "", heifer 0, sex "M", breeding 1 gives BreedingMale.
AnimalRowColour animalRowColour(const QString &status, int heifer, const QString &sex, int breeding)
{
    if (status.trimmed() == "I"_L1)
        return AnimalRowColour::Culled;
    if (heifer != 0)
        return AnimalRowColour::Heifer;
    if (sex.trimmed() == "M"_L1)
        return breeding != 0 ? AnimalRowColour::BreedingMale : AnimalRowColour::Male;
    return AnimalRowColour::Default;
}

// Default gives -1 and not 0, because 0 would be a real colour, black; the caller tests for rgb >=
// 0. The legend in BrowseGrla's constructor repeats these four values, so change both together.
int animalRowRgb(AnimalRowColour colour)
{
    switch (colour) {
    case AnimalRowColour::Culled: return 0xC0C0C0;        // silver
    case AnimalRowColour::Heifer: return 0x0000FF;        // blue
    case AnimalRowColour::BreedingMale: return 0x008000;  // green
    case AnimalRowColour::Male: return 0xFF0000;          // red
    case AnimalRowColour::Default: break;
    }
    return -1;
}

// A value of blanks counts as missing, yet the chosen value is returned untrimmed. With herdBook "
// " and id "123" the result is "123"; with all three blank it is secondId as it stands.
QString shownSire(const QString &herdBook, const QString &id, const QString &secondId)
{
    if (!herdBook.trimmed().isEmpty())
        return herdBook;
    if (!id.trimmed().isEmpty())
        return id;
    return secondId;
}

// The sire's breed is tested for blank first, so two blank breeds give 1 and not 0. "X " against
// "X" gives 0 because both sides are trimmed, and a known sire's breed against a blank one of the
// animal gives 2.
int sireBreedMark(const QString &sireBreed, const QString &breed)
{
    if (sireBreed.trimmed().isEmpty())
        return 1;
    return sireBreed.trimmed() == breed.trimmed() ? 0 : 2;
}

QList<ui::QueryField> animalQueryFields()
{
    return cattle::animalQueryFields({
        {"GRL:IDM", {{"TETOVIR Majke", "UPPER(GRL:TM)", "@s13"}}},
        {"GRL:REGBR", {{"REG. BR. 2", "UPPER(GRL:REGISTAR2)", "@s14"}}},
        {"GRL:DEOGME", {{"BOKS", "UPPER(GRL:SIFRABOKSA)", "@s5"}, {"VRSTA", "UPPER(GRL:VRSTA)", "@s9"}, {"POL", "UPPER(GRL:POL)", "@s1"}}},
    });
}

// The shared fields bring the holding with them, so it is taken out after the list is built. The
// removal compares the whole expression text: if the shared list wrote it in any other way than
// UPPER(GRL:HID), the field would stay.
QList<ui::QueryField> penQueryFields()
{
    QList<ui::QueryField> out = cattle::animalQueryFields({
        {"GRL:IDM", {{"TETOVIR Majke", "UPPER(GRL:TM)", "@s12"}}},
        {"GRL:DATIM_IZLUCENJA", {{"CS4", "UPPER(GRL:CS4)", "@N04B"}}},
        {"GRL:NOS", {{"REG. BR. 2", "UPPER(GRL:REGISTAR2)", "@s14"}}},
        {"GRL:RBNASMOTRI",
         {{"Red. br. na lin. smotri", "UPPER(GRL:DATUMUNOSA)", "@n6"}, {"Datum lin. ocene", "UPPER(GRL:DATUMLO)", "@d5b"}}},
        {"GRL:DEOGME", {{"BOKS", "UPPER(GRL:SIFRABOKSA)", "@s5"}}},
    });
    // The pen's list asks by no holding.
    out.removeIf([](const ui::QueryField &f) { return f.field == "UPPER(GRL:HID)"_L1; });
    return out;
}

ui::ListDeclaration animalListDeclaration()
{
    using J = data::View::Join;
    ui::ListDeclaration d;
    d.title = u"EVIDENCIJA GRLA"_s;
    d.table<GRLA>();
    // Joined in the order of animalJoins(), so that the AnimalView indices used by the columns and
    // cell functions below hold.
    for (const AnimalJoin &j : animalJoins())
        d.join(*j.table, J::LeftOuter, {{j.from, j.to}}, j.source);
    d.form = u"UpdateGRLA"_s;
    d.headerSorting = true;

    d.column(u"IDG"_s, F::IDG, u"@s14"_s);
    d.column(u"TETOVIR"_s, F::TETOVIR_GR, u"@s13"_s);
    d.column(u"VLASNIK"_s, VLASNICI::Field::IME, u"@s25"_s, AnimalView::Owner);
    d.column(u"HB"_s, F::HB, u"@s10"_s);
    d.column(u"RB"_s, F::RB, u"@s10"_s);
    d.column(u"POL"_s, F::POL, u"@s1"_s);
    d.column(u"VRSTA"_s, F::VRSTA, u"@s9"_s);
    d.column(u"DATUM"_s, F::DATUM, u"@D5"_s);
    d.column(u"RASA"_s, F::RASA, u"@s25"_s);
    d.column(u"K"_s, F::KLASA, u"@s3"_s);
    d.column(u"Datum"_s, F::DATUMOCENE, u"@d5b"_s).group = u"SMOTRA"_s;
    d.column(u"Red.br."_s, F::RBNASMOTRI, u"@n6b"_s).group = u"SMOTRA"_s;
    d.column(u"Knjiga"_s, F::KNJIGA, u"@s3"_s);
    d.column(u"GOD."_s, F::GODREG, u"@n04B"_s);
    d.column(u"R.BR."_s, F::REGBR, u"@n_5b"_s);
    {
        // Computed because the text comes from one of three fields, chosen row by row by
        // shownSire().
        ui::ListColumn &sire = d.computed(u"OTAC"_s, QString(), u"@s15"_s);
        sire.value = [](const ui::RecordListView &list, const data::ViewRow &row) -> QVariant {
            return shownSire(animalCell(list, row, 0, F::OTAC).toString(), animalCell(list, row, 0, F::IDOTAC).toString(),
                             animalCell(list, row, 0, F::IDOTAC2).toString());
        };
    }
    {
        ui::ListColumn &in = d.column(u"In."_s, F::TELE, u"@s1"_s);
        in.icon = [](const QVariant &v) {
            return v.toInt() != 0 ? cattle::styleIcon(QStyle::SP_DialogCancelButton) : QIcon();
        };
        // The empty value keeps the number in TELE from being shown as text; the column is there
        // for its icon.
        in.value = [](const ui::RecordListView &, const data::ViewRow &) { return QVariant(); };
        in.tip = u"SRODSTVO"_s;
    }
    {
        ui::ListColumn &breed = d.computed(QString(), QString(), u"@s1"_s);
        // A sire not found in BIKOVI has no breed in the joined row, so it reads as an empty
        // string and gets mark 1, the same as a sire recorded without a breed.
        breed.value = [](const ui::RecordListView &list, const data::ViewRow &row) -> QVariant {
            return sireBreedMark(animalCell(list, row, AnimalView::Sire, BIKOVI::Field::RASA).toString(),
                                 animalCell(list, row, AnimalView::Animal, F::RASA).toString());
        };
        breed.icon = &cattle::sireBreedIcon;
        breed.tip = u"RAZLICITA RASA"_s;
    }
    d.column(u"TM"_s, F::TM, u"@s13"_s);
    d.column(u"IDM"_s, F::IDM, u"@s12"_s);
    cattle::addGeneShareColumns<GRLA>(d, "@n6.2B");
    // Runs after the last column is added, the gene share columns included; a column added below
    // this loop would miss it.
    for (ui::ListColumn &c : d.columns)
        c.editable = false;

    cattle::addAnimalOrders<GRLA>(d, ui::LocatorKind::Contains);

    // Reads the four fields the colour rule needs; FLAG_OSEMEN is its breeding argument.
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        const int rgb = animalRowRgb(animalRowColour(
            animalCell(list, row, 0, F::STATUS).toString(), animalCell(list, row, 0, F::JUNICA).toInt(),
            animalCell(list, row, 0, F::POL).toString(), animalCell(list, row, 0, F::FLAG_OSEMEN).toInt()));
        ui::RowColours colours;
        // The same colour serves as text colour and as background of the selected row. For -1
        // nothing is set, so a default row keeps the list's own colours.
        if (rgb >= 0)
            colours.text = colours.selectedBackground = QColor::fromRgb(QRgb(rgb));
        return colours;
    };

    d.query(u"BrowseGrla"_s, animalQueryFields());
    return d;
}

BrowseGrla::BrowseGrla(const ui::ProcedureCall &call)
    : cattle::AnimalListWindow(call, {.legend = {{"Izlučena grla", 0xC0C0C0},
                                                         {"Junice", 0x0000FF},
                                                         {"Bik- priplod", 0x008000},
                                                         {"Bikovi", 0xFF0000}}})
{
}

// Takes the shared declaration first and then adds what belongs to this window alone.
void BrowseGrla::declare(ui::ListDeclaration &d)
{
    // The assignment replaces the whole declaration, so it has to come before the book tab, the
    // actions and the totals.
    d = animalListDeclaration();
    declareBookTab(d);

    // Makes an action that starts a procedure by its name with the current row. The text is read
    // as UTF-8 because captions hold letters such as "Č"; the procedure names are plain Latin-1.
    auto start = [](const char *text, const char *procedure) {
        ui::ListAction a;
        a.text = QString::fromUtf8(text);
        a.procedure = QString::fromLatin1(procedure);
        a.withCurrentRow = true;
        return a;
    };
    // The export takes the list's query with it.
    ui::ListAction &exporting = d.action(u"EKSPORT -> GRLA"_s, [this](ui::ListWindow &, const data::FilterExpression &query) {
        // The query is turned into a condition in the session's SQL dialect; it fits the export's
        // view because that view has the same joins. The list is refreshed after the run whatever
        // its response code.
        runAnimalExport(*this, query.condition(session()->dialect()));
        list()->refresh();
    });
    exporting.name = u"export"_s;
    exporting.menuOrder = 1;
    // Menu places are given apart from the order of declaration: this card is added before
    // "MATIČNI LIST" but has place 3 to its 2.
    d.action(start("KARTON (O)", "KartonOsemen")).menuOrder = 3;
    d.action(start("MATIČNI LIST", "MlistPoPolu")).menuOrder = 2;
    d.action(start("BLANKO KARTON (O)", "BlankoKartonO")).menuOrder = 6;
    ui::ListAction calvings = start("PROIZVODNJA &TELADI", "TelenjaPoPolu");
    calvings.needsRows = false;
    calvings.inMenu = false;
    d.action(calvings);
    d.action(start("&OSEMENJAVANJE", "BrowseOsemen")).menuOrder = 4;
    d.action(start("LEČENJE", "BrowseLecenje")).menuOrder = 7;
    // The print takes the list's query with it.
    ui::ListAction &print = d.action(u"&ISPIS"_s, [this](ui::ListWindow &, const data::FilterExpression &query) {
        // The print receives the query as text, where the export receives a condition.
        runRegistryPrint(*session(), RegistryPrint::Kind::Animals, query.text(), window());
    });
    print.name = u"print"_s;
    print.needsRows = false;
    print.inMenu = false;
    // The certificate run and Table 1 take the list's query.
    d.action(common::startWithListQuery(u"M. LISTOVI"_s, u"MLGrla2PDF"_s)).menuOrder = 5;
    ui::ListAction table1 = common::startWithListQuery(u"T1"_s, u"IspisTabele1OOO"_s);
    table1.tooltip = u"ISPIS TABELE 1 ZA ZAKUP ZEMLJISTA (za OOO)"_s;
    d.action(table1).menuOrder = 8;
    d.action(start("PRIPUSTI", "PripustPoPolu")).menuOrder = 9;
    addBookAction<Knjige>(d).name = u"book"_s;

    declareTotals(d, u"@n7"_s, u"@n5"_s);
}

int BrowseGrla::startup()
{
    // The base class starts the window first; a level other than 0 is passed on and nothing is
    // connected.
    if (const int level = AnimalListWindow::startup(); level != 0)
        return level;
    // Switching "TOTAL" moves the focus on to the next control of the window.
    if (QCheckBox *box = totalBox())
        connect(box, &QCheckBox::toggled, this, [box] {
            // The focus chain is a ring, so the walk ends when it comes back to the box; if no
            // control qualifies, the focus stays where it is. Skipped are controls that Tab cannot
            // reach, disabled ones, those of another window and those hidden, for example, on a
            // tab not shown.
            for (QWidget *next = box->nextInFocusChain(); next && next != box; next = next->nextInFocusChain())
                if ((next->focusPolicy() & Qt::TabFocus) && next->window() == box->window() && next->isEnabled()
                    && next->isVisibleTo(box->window())) {
                    // With the Tab reason the control acts as if reached by the key; a line edit,
                    // for one, selects its text.
                    next->setFocus(Qt::TabFocusReason);
                    return;
                }
        });
    return 0;
}

// The place's fields are read at AnimalView::Place, so the index must stay that of MESTA in
// animalJoins().
cattle::AnimalPanelRow BrowseGrla::panelRow(const ui::ListRow *row) const
{
    return animalPanelRow<GRLA, MESTA>(row, AnimalView::Place);
}

} // namespace goveda
