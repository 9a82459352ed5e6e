/*
 * Declares and runs the list window of the sheep register: its joined tables, columns, sort
 * orders, query fields, row colours, actions and counters. declare() fills the declaration that
 * createList() is handed to build the view, and startup() then adds the identifier line and the
 * report-text number around that list. From there control follows the highlighted row: current()
 * reads it, ram() judges its sex, and the actions' visibility and highlighted() depend on both.
 * The report actions for rams also read the number box when they are triggered, so what the user
 * set last goes into the record buffer.
 */
#include "browseovce.h"

#include "common/owners/queryaction.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PIZVEST.h"
#include "ovce_dict/tables/Rase.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "platform/data/session.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/list/totalsbar.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableView>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

using F = Ovce::Field;

// The breed whose ewes have closed lactations to show.
constexpr int kMilkBreed = 3;

const QIcon &licenceIcon(bool licensed)
{
    // Built on the first call and kept, so a QApplication must exist by then; the returned
    // reference stays valid afterwards. Index 0 is the cancel mark, index 1 the apply mark.
    static const QIcon marks[2] = {QApplication::style()->standardIcon(QStyle::SP_DialogCancelButton),
                                   QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton)};
    return marks[licensed ? 1 : 0];
}

// The register's rows: the licence column shows its mark alone.
class SheepList : public ui::RecordListView
{
public:
    using RecordListView::RecordListView;

protected:
    void fillRow(ui::ListRow &row) override
    {
        // The base class has to fill the texts first, or there would be nothing to blank. Clearing
        // the last text relies on the licence column being declared last in declare(): a column
        // added after it would lose its text instead, and the licence number would show beside its
        // mark.
        RecordListView::fillRow(row);
        if (!row.texts.isEmpty())
            row.texts.last().clear();
    }
};

} // namespace

// The order of the tests is the precedence, and any non-zero value counts as set. A culled
// yearling, say (80000, 1, 0, 0), is Culled, and (0, 1, 1, 0) is Yearling although it is also out
// of the show.
SheepRowColour sheepRowColour(int culled, int yearling, int outOfShow, int outOfExtracts)
{
    if (culled != 0)
        return SheepRowColour::Culled;
    if (yearling != 0)
        return SheepRowColour::Yearling;
    if (outOfShow != 0)
        return SheepRowColour::OutOfShow;
    if (outOfExtracts != 0)
        return SheepRowColour::OutOfExtracts;
    return SheepRowColour::Default;
}

// Culled and OutOfExtracts share one grey, so the colour alone does not tell them apart. Default
// yields an invalid QColor, meaning no colour of its own, which is not the same as black.
QColor sheepRowRgb(SheepRowColour colour)
{
    switch (colour) {
    case SheepRowColour::Culled:
    case SheepRowColour::OutOfExtracts:
        return QColor(128, 128, 128);
    case SheepRowColour::Yearling:
        return QColor(0, 128, 0);
    case SheepRowColour::OutOfShow:
        return QColor(128, 0, 0);
    case SheepRowColour::Default:
        break;
    }
    return {};
}

// The fields are named by table prefix and column, and SLU, MES and VLA reach beyond the sheep's
// own table, so these entries depend on the joins made in declare(). Titles are read as UTF-8 and
// may carry accented letters; field names and pictures are read as Latin-1 and should stay plain
// ASCII.
QList<ui::QueryField> sheepQueryFields()
{
    // Each field as the query compares it; the form folds the case of texts itself.
    const struct { const char *title, *field, *picture; } fields[] = {
        {"SIFRA VLASNIKA", "OVC:SH_VLASNIKA", "@s4"},
        {"RASA", "OVC:RASA", "@s25"},
        {"POL", "OVC:POL", "@s1"},
        {"TETOVIR MAJKE", "OVC:TETOVIR_M", "@s12"},
        {"TETOVIR OCA", "OVC:TETOVIR_O", "@s12"},
        {"DATUM", "OVC:DATUM", "@d5"},
        {"SIFRA SLUZBE", "SLU:SH_SLUZBE", "@n02"},
        {"SIFRA MESTA", "MES:SH_MESTA", "@s5"},
        {"SILJEZE", "OVC:SILJEZE", "@n3"},
        {"KLASA", "OVC:KLASA", "@s3"},
        {"LICENCA", "OVC:LICENCA", "@n3"},
        {"PEDIGRE", "OVC:BROJPEDIGREA", "@s10"},
        {"MASA (KG)", "OVC:MASA", "@n5.2b"},
        {"SAMO AKTIVNA ( = 0 )", "OVC:DATUMIZL", "@N5"},
        {"VLASNIK AKTIVAN (=0)", "VLA:NEAKTIVAN", "@n3"},
        {"HB", "OVC:HB", "@s13"},
        {"TETOVIR", "OVC:TETOVIR", "@s12"},
        {"ACS", "OVC:ACS", "@s12"},
        {"POSEBAN HB", "OVC:FLAG2", "@n3"},
        {"LICENCA-DATUM", "OVC:DATUMVAZENJAD", "@d5b"},
        {"BROJ DOZVOLE", "OVC:BROJDOZVOLE", "@s20"},
        {"KLJUC", "OVC:KLJUC", "@n-14"},
        {"HB DEO", "OVC:DEO", "@s1"},
        {"IzbaciSaHBSpiska", "OVC:IZBACISAHBSPISKA", "@n3"},
        {"DOPUNA IZVODA", "OVC:FLAG1", "@n3"},
    };
    QList<ui::QueryField> out;
    for (const auto &f : fields)
        out.append({QString::fromUtf8(f.title), QString::fromLatin1(f.field), QString::fromLatin1(f.picture)});
    return out;
}

BrowseOvce::BrowseOvce(const ui::ProcedureCall &call) : ui::ListWindow(call) {}

BrowseOvce::~BrowseOvce() = default;

// Without a list or a highlighted row the result is an invalid QVariant, which callers read as an
// empty text or 0 and so need no check of their own.
QVariant BrowseOvce::current(int table, int field) const
{
    const ui::ListRow *row = list() ? list()->current() : nullptr;
    return row ? list()->view().value(row->values, table, field) : QVariant();
}

ui::RecordListView *BrowseOvce::createList(data::Session &session, const ui::ListDeclaration &declaration)
{
    return new SheepList(session, declaration, this);
}

// False also when no row is highlighted, so an action shown for "not a ram" is visible on an empty
// list too.
bool BrowseOvce::ram() const
{
    return current(SheepView::Sheep, F::POL).toString().trimmed() == "M"_L1;
}

void BrowseOvce::declare(ui::ListDeclaration &d)
{
    using J = data::View::Join;
    d.title = u"OVCE"_s;
    d.table<Ovce>();
    // Left outer joins keep a sheep in the list when its owner, place, service or breed has no
    // row; those cells are just empty. The place hangs on the owner's row and the service on the
    // place's, so each must be joined after the table it refers to.
    d.join(VLASNICI::def(), J::LeftOuter, {{F::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
    d.join(MESTA::def(), J::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, SheepView::Owner);
    d.join(Sluzbe::def(), J::LeftOuter, {{MESTA::Field::SH_SLUZBE, Sluzbe::Field::SH_SLUZBE}}, SheepView::Place);
    d.join(Rase::def(), J::LeftOuter, {{F::RASA, Rase::Field::RASA}});
    d.form = u"UpdateOvce"_s;

    d.column(u"TETOVIR"_s, F::TETOVIR, u"@s12"_s);
    d.column(u"ID"_s, F::ACS, u"@s16"_s);
    d.column(u"KLJUC"_s, F::KLJUC, u"@n7b"_s).alignment = Qt::AlignRight;
    d.column(u"SIFRA"_s, F::SH_VLASNIKA, u"@s4"_s);
    d.column(u"VLASNIK"_s, VLASNICI::Field::IME, u"@s25"_s, SheepView::Owner);
    d.column(u"DATUM"_s, F::DATUM, u"@d5"_s).alignment = Qt::AlignCenter;
    d.column(u"RASA"_s, F::RASA, u"@s25"_s);
    d.column(u"POL"_s, F::POL, u"@s1"_s).alignment = Qt::AlignCenter;
    d.column(u"GODINA"_s, F::GODREG, u"@n04"_s).group = u"REGISTAR"_s;
    d.column(u"BROJ"_s, F::BROJ_REGISTRA, u"@s6"_s).group = u"REGISTAR"_s;
    d.column(u"DEO"_s, F::DEO, u"@s1"_s).alignment = Qt::AlignCenter;
    d.column(u"HB BROJ"_s, F::HB, u"@s13"_s);
    d.column(u"TETOVIR M"_s, F::TETOVIR_M, u"@s12"_s);
    d.column(u"TETOVIR O"_s, F::TETOVIR_O, u"@s12"_s);
    {
        // Only the licence mark shows (SheepList blanks its text).
        ui::ListColumn &mark = d.column(u"L"_s, F::LICENCA, u"@n1"_s);
        mark.icon = [](const QVariant &v) { return licenceIcon(v.toInt() != 0); };
        mark.width = 2;
    }
    // Runs after the last column is declared; a column added below this loop would keep its
    // default setting.
    for (ui::ListColumn &c : d.columns)
        c.editable = false;

    d.order(u"&1) TETOVIR"_s, Ovce::Key::PO_TETOVIRU, ui::LocatorKind::Contains);
    d.order(u"&2) ID"_s, Ovce::Key::PO_ACS, ui::LocatorKind::Contains);

    // Reads the row being painted, not the highlighted one. The selection takes the same colour as
    // its background, so a selected yearling is still marked green.
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        auto v = [&](int field) { return list.view().value(row, SheepView::Sheep, field).toInt(); };
        ui::RowColours colours;
        colours.text = sheepRowRgb(
            sheepRowColour(v(F::DATUMIZL), v(F::SILJEZE), v(F::IZBACISASMOTRE), v(F::IZBACISAIZVODA)));
        colours.selectedBackground = colours.text;
        return colours;
    };

    d.query(u"BrowseOvce"_s, sheepQueryFields());

    // The buttons on the highlighted sheep: its row stands in the record buffers.
    auto start = [&d](const QString &text, const QString &procedure) -> ui::ListAction & {
        ui::ListAction a;
        a.name = procedure;
        a.text = text;
        a.procedure = procedure;
        a.withCurrentRow = true;
        return d.action(std::move(a));
    };
    // A report on a ram takes its report-text row with the buffer of the texts.
    auto onRam = [this, &d](const QString &text, const QString &procedure) -> ui::ListAction & {
        // The row is loaded into the session's buffers and the number put into PIZVEST before the
        // call, because the report takes both from there. The number box is made only in
        // startup(), after this declaration, hence the test and the fallback to 1. The list is
        // refreshed once the procedure returns.
        ui::ListAction &a = d.action(text, [this, procedure](ui::ListWindow &, const data::FilterExpression &) {
            list()->loadCurrent();
            session()->record<PIZVEST>().RBI = quint8(m_rbi ? m_rbi->value() : 1);
            callProcedure(procedure);
            list()->refresh();
        });
        a.name = procedure;
        a.visible = [this] { return ram(); };
        return a;
    };
    auto withQuery = [&d](const QString &text, const QString &procedure) -> ui::ListAction & {
        ui::ListAction &a = d.action(common::startWithListQuery(text, procedure));
        // The name is set here because the menu order below looks actions up by it.
        a.name = procedure;
        return a;
    };
    withQuery(u"&ISPIS"_s, u"IspisSveOvce"_s);
    start(u"&MATIČNI LIST"_s, u"MListGrla"_s);
    start(u"&SMOTRA"_s, u"SmotraBlanko"_s);
    start(u"&KNJIGA PRIPUSTA"_s, u"KnjigaPripusta"_s).visible = [this] { return ram(); };
    start(u"BIOLOSKI TEST"_s, u"BioTest1"_s).visible = [this] { return ram(); };
    start(u"&PROIZVODNJA VUNE"_s, u"BrowseOPROIZ"_s);
    onRam(u"IZVEŠTAJ SA LICENCIRANJA"_s, u"IzvestajLicenc"_s);
    onRam(u"IZVEŠTAJ SA ODABIRA"_s, u"IzvestajOdabir"_s);
    start(u"&UPOTREBA U PRIPLODU"_s, u"BrowsePripust"_s).visible = [this] { return ram(); };
    start(u"&JAGNJENJA"_s, u"BrowsePJAG"_s).visible = [this] { return !ram(); };
    withQuery(u"SPISAK ZA GME*"_s, u"ZahtevHBOvceGr"_s);
    withQuery(u"SPISAK OVNOVA"_s, u"SpisakOvnova"_s);
    withQuery(u"SPISKOVI SPARENIH"_s, u"IspisSvihSparenih"_s);
    withQuery(u"MATIČNI LISTOVI"_s, u"OvceSve2PDF"_s);
    {
        ui::ListAction &milk = start(u"PROIZVODNJA MLEKA"_s, u"BrowseKPROIZ"_s);
        milk.inMenu = false;
        // Needs a ewe of the milk breed. With no row highlighted ram() is false, but the breed
        // reads as 0, not 3, so the button stays hidden.
        milk.visible = [this] {
            return !ram() && current(SheepView::Breed, Rase::Field::IDRASE).toInt() == kMilkBreed;
        };
    }

    // The pop-up menu's order.
    const QStringList menu = {u"BrowsePJAG"_s,     u"BrowseOPROIZ"_s,   u"IspisSveOvce"_s,   u"MListGrla"_s,
                              u"SmotraBlanko"_s,   u"BrowsePripust"_s,  u"KnjigaPripusta"_s, u"BioTest1"_s,
                              u"IzvestajLicenc"_s, u"IzvestajOdabir"_s, u"ZahtevHBOvceGr"_s, u"SpisakOvnova"_s,
                              u"IspisSvihSparenih"_s, u"OvceSve2PDF"_s};
    // Must follow the last action, and names must match exactly: BrowsePJAG gets 0, IspisSveOvce
    // 2. A name not in the list gets -1, as BrowseKPROIZ does, which is kept out of the menu
    // anyway.
    for (ui::ListAction &a : d.actions)
        a.menuOrder = int(menu.indexOf(a.name));

    // The counters, counted by the database over the list's locator and query.
    using T = ui::ListTotal;
    d.total(u"Ukupno"_s, T::Count, QString(), QString());
    // Yearlings are counted apart from ewes and rams: a male with SILJEZE 1 adds to the total and
    // to this counter, but not to the rams.
    d.total(u"Šilježadi"_s, T::Count, QString(), u"OVC:SILJEZE = 1"_s);
    d.total(u"Ovaca"_s, T::Count, QString(), u"OVC:POL <> 'M' AND OVC:SILJEZE = 0"_s);
    d.total(u"Ovnova"_s, T::Count, QString(), u"OVC:POL = 'M' AND OVC:SILJEZE = 0"_s);
    d.showTotals(u"@n6"_s);
}

int BrowseOvce::startup()
{
    // A non-zero level from the base class ends the start before any widget is made or connected.
    if (const int level = ListWindow::startup(); level != 0)
        return level;
    // The highlighted sheep's identifier above the list; accepting it returns to the list.
    auto *top = new QHBoxLayout;
    m_acs = new QLineEdit;
    m_acs->setObjectName(u"acs"_s);
    // setText() cuts a longer identifier to this length; being read-only stops typing, not
    // setText().
    m_acs->setMaxLength(20);
    m_acs->setReadOnly(true);
    top->addWidget(m_acs);
    top->addStretch();
    topArea()->addLayout(top);
    connect(m_acs, &QLineEdit::returnPressed, this, [this] { list()->table()->setFocus(); });

    // The report-text row of the two reports on a ram.
    auto *below = new QHBoxLayout;
    m_rbi = new QSpinBox;
    m_rbi->setObjectName(u"RBI"_s);
    // The range is that of the quint8 the value is cast to for the report, so no choice wraps
    // round.
    m_rbi->setRange(0, 255);
    m_rbi->setValue(1);
    below->addStretch();
    below->addWidget(m_rbi);
    bottomArea()->addLayout(below);

    connect(list(), &ui::RecordListView::currentChanged, this, [this] { highlighted(); });
    // A reload can change the data under the highlight, so it refreshes the identifier and the
    // number box as well.
    connect(list(), &ui::RecordListView::rowsReloaded, this, [this] { highlighted(); });
    // Called once directly for the row that may already be highlighted before the signals were
    // connected. Both widgets must exist by now, since highlighted() uses them unchecked.
    highlighted();
    return 0;
}

void BrowseOvce::highlighted()
{
    m_acs->setText(current(SheepView::Sheep, F::ACS).toString().trimmed());
    // Hiding the box keeps its value, so a number chosen for one ram still holds for the next one
    // highlighted.
    m_rbi->setVisible(ram());
}

QList<qint64> BrowseOvce::shownCounters() const
{
    QList<qint64> out;
    // Without a totals bar the result is an empty list rather than zeros.
    if (totalsBar())
        for (const QVariant &v : totalsBar()->shown())
            out << v.toLongLong();
    return out;
}

} // namespace ovce
