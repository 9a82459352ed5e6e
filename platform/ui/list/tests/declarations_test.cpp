// What a list declares in a line: columns from their fields, actions as data,
// a period list's work table, the TOTAL bar over the database's totals.

#include "listfixture.h"

#include "listtest_dict/tables/PERIODA.h"

#include "platform/core/decimal.h"
#include "platform/data/statement.h"
#include "platform/data/tests/support/tableaway.h"
#include "platform/ui/list/totalsbar.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

#include <vector>

using namespace listtest_support;

namespace {

// MESTA with display properties on its fields, as a dictionary declares them.
struct DeclaredPlaces
{
    DeclaredPlaces() : fields(MESTA::def().fields, MESTA::def().fields + MESTA::def().fieldCount), table(MESTA::def())
    {
        fields[MESTA::Field::NAZIV].header = "NAZIV MESTA";
        fields[MESTA::Field::NAZIV].picture = "@s25";
        fields[MESTA::Field::SMOTRA].picture = "@d6.";
        table.fields = fields.data();
    }
    std::vector<data::FieldDef> fields;
    data::TableDef table;
};

TEST(ListDeclarationTest, ColumnsTakeHeaderAndPictureFromTheirFieldUnlessOverridden)
{
    DeclaredPlaces places;
    ui::ListDeclaration d;
    d.primary = &places.table;
    const int okr = d.join(OKRUZI::def(), data::View::Join::LeftOuter, {{MESTA::Field::OKRUG, OKRUZI::Field::SIFRA}});
    d.column(MESTA::Field::NAZIV);
    d.column(MESTA::Field::SMOTRA).picture = QStringLiteral("@d17");               // an override
    d.column(QStringLiteral("Mesto"), MESTA::Field::NAZIV, QString());              // the header overridden
    d.column(MESTA::Field::SIFRA);                                                  // nothing declared: the name
    d.column(OKRUZI::Field::NAZIV, okr);                                            // a joined table's field
    d.computed(QStringLiteral("DVOSTRUKO"), QStringLiteral("MES:BROJ * 2"), QStringLiteral("@n4"));
    const struct { const char *header; const char *picture; } expected[] = {
        {"NAZIV MESTA", "@s25"}, {"SMOTRA", "@d17"}, {"Mesto", "@s25"}, {"SIFRA", ""}, {"NAZIV", ""}, {"DVOSTRUKO", "@n4"}};
    ASSERT_EQ(d.columns.size(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(d.columns[i].header, QString::fromUtf8(expected[i].header)) << i;
        EXPECT_EQ(d.columns[i].picture, QString::fromUtf8(expected[i].picture)) << i;
    }

    // The query form asks the field columns as they are shown; computed ones are left out.
    d.queryFromColumns(QStringLiteral("Mesta"));
    EXPECT_EQ(d.queryFamily, QStringLiteral("Mesta"));
    ASSERT_EQ(d.queryFields.size(), 5);
    EXPECT_EQ(d.queryFields[0].title, QStringLiteral("NAZIV MESTA"));
    EXPECT_EQ(d.queryFields[0].field, QStringLiteral("MES:NAZIV"));
    EXPECT_EQ(d.queryFields[1].picture, QStringLiteral("@d17"));
    EXPECT_EQ(d.queryFields[4].field, QStringLiteral("OKR:NAZIV"));
}

class DeclarationsTest : public ListFixture
{
protected:
    // The list in the frame's MDI area, by its window title; null when none opened.
    ui::ListWindow *openList(ui::ListDeclaration d)
    {
        ui::ListWindow::run(call(QStringLiteral("Lista")), std::move(d));
        QApplication::processEvents();
        for (QMdiSubWindow *sub : frame->mdiArea()->subWindowList())
            if (auto *w = dynamic_cast<ui::ListWindow *>(ui::WindowController::of(sub->widget())))
                return w;
        return nullptr;
    }
    void closeAll()
    {
        frame->mdiArea()->closeAllSubWindows();
        QApplication::processEvents();
    }
    bool workTableExists()
    {
        return bool(data::Statement(*session, QStringLiteral("SELECT COUNT(*) FROM {PERIODA}")).exec());
    }
};

TEST_F(DeclarationsTest, ActionsAreDataWithNamesOrderVisibilityAndAProcedureByName)
{
    QString calledWith;
    registry.add(QStringLiteral("IspisMesta"), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &c) {
                     calledWith = c.session->record<MESTA>().SIFRA;
                     return ui::ResponseCode::Completed;
                 });
    bool exportShown = false;
    int exports = 0;
    ui::ListDeclaration d;
    d.title = QStringLiteral("MESTA");
    d.table<MESTA>();
    d.column(MESTA::Field::SIFRA);
    d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"), .procedure = QStringLiteral("IspisMesta"),
              .withCurrentRow = true, .menuOrder = 2, .tooltip = QStringLiteral("Ispis mesta")});
    d.action({.name = QStringLiteral("export"), .text = QStringLiteral("&IZVOZ"),
              .run = [&](ui::ListWindow &, const data::FilterExpression &) { ++exports; },
              .menuOrder = 1, .visible = [&] { return exportShown; }});
    d.action({.name = QStringLiteral("hidden"), .text = QStringLiteral("SAMO DUGME"), .inMenu = false});
    d.action({.text = QStringLiteral("&KRAJ"), .menuOrder = 1});
    ui::ListWindow *w = openList(d);
    ASSERT_TRUE(w);

    // Buttons by name (an unnamed action keeps its place number); the tooltip is the declared one.
    ASSERT_TRUE(w->button(QStringLiteral("print")));
    EXPECT_EQ(w->button(QStringLiteral("print"))->toolTip(), QStringLiteral("Ispis mesta"));
    EXPECT_TRUE(w->button(QStringLiteral("action3")));
    // The pop-up menu by menu order, then as declared; not-in-menu and invisible actions are left out.
    EXPECT_FALSE(w->button(QStringLiteral("export"))->isVisibleTo(w->widget()));
    EXPECT_EQ(w->menuActions(), (QList<int>{3, 0}));
    exportShown = true;
    EXPECT_EQ(w->menuActions(), (QList<int>{1, 3, 0}));
    w->list()->nextRecord();
    w->list()->nextRecord();
    w->list()->refresh();   // brings the buttons up to date
    EXPECT_TRUE(w->button(QStringLiteral("export"))->isVisibleTo(w->widget()));

    // A procedure by name, on the highlighted row; the list stays on it afterwards.
    click(w, "print");
    EXPECT_EQ(calledWith, QStringLiteral("M03"));
    EXPECT_EQ(currentText(*w->list()), QStringLiteral("M03"));
    w->runAction(QStringLiteral("export"));
    EXPECT_EQ(exports, 1);
    exportShown = false;
    w->runAction(QStringLiteral("export"));   // an invisible action does not run
    EXPECT_EQ(exports, 1);
    closeAll();
}

// A tab's own filter holds while the tab is current, besides the fixed one and the query; a header sort keeps it.
TEST_F(DeclarationsTest, EachTabFiltersItsRowsBesideTheFixedFilterAndTheQuery)
{
    ui::ListDeclaration d;
    d.title = QStringLiteral("MESTA");
    d.table<MESTA>();
    d.headerSorting = true;
    d.countRows = true;
    d.filter = QStringLiteral("MES:BROJ <= 20");
    d.order(QStringLiteral("&1) Šifra"), MESTA::Key::Po_Sifri).filter = QStringLiteral("MES:OKRUG = 1");
    d.order(QStringLiteral("&2) Naziv"), MESTA::Key::Po_Nazivu);
    d.order(QStringLiteral("&3) Okrug"), MESTA::Key::Po_Okrugu).filter = QStringLiteral("MES:OKRUG <> 1");
    d.column(MESTA::Field::SIFRA);
    d.column(MESTA::Field::BROJ);
    ui::ListWindow *w = openList(d);
    ASSERT_TRUE(w);
    ui::RecordListView &list = *w->list();
    // OKRUG is BROJ % 3 + 1: district 1 holds 3, 6, ... 18 of the first twenty.
    EXPECT_EQ(column(list, 0), (QStringList{"M03", "M06", "M09", "M12", "M15", "M18"}));
    EXPECT_EQ(list.totalRows(), 6);
    EXPECT_TRUE(list.filter().text().contains(QStringLiteral("MES:OKRUG = 1")));

    list.setOrder(1);   // no filter of its own: the fixed one alone
    EXPECT_EQ(list.rowCount(), 20);
    list.setOrder(2);
    EXPECT_EQ(list.rowCount(), 14);
    EXPECT_FALSE(column(list, 0).contains(QStringLiteral("M03")));

    list.setHeaderOrder({-2});   // BROJ descending, the tab's filter kept
    EXPECT_EQ(list.rowCount(), 14);
    EXPECT_EQ(column(list, 0).value(0), QStringLiteral("M20"));
    list.setQuery(data::FilterExpression::parse(QStringLiteral("MES:BROJ > 15"), list.scope()));
    EXPECT_EQ(column(list, 0), (QStringList{"M20", "M19", "M17", "M16"}));

    list.setOrder(0);   // back on the first tab: its filter again, the query still held
    EXPECT_EQ(column(list, 0), (QStringList{"M18"}));
    closeAll();
}

// A count that cannot be read is told once and leaves the figures shown
// before: the row count, and a declared count with its bar, as a window's
// count label reads them; once the table is back the list counts anew.
TEST_F(DeclarationsTest, AFailedCountIsToldOnceAndTheLastCountStays)
{
    for (const bool declared : {false, true}) {
        SCOPED_TRACE(declared ? "declared count total" : "row count");
        ui::ListDeclaration d;
        d.title = QStringLiteral("MESTA");
        d.table<MESTA>();
        d.filter = QStringLiteral("MES:BROJ <= 20");
        d.order(QStringLiteral("&1) Šifra"), MESTA::Key::Po_Sifri);
        d.column(MESTA::Field::SIFRA);
        if (declared) {
            d.total(QStringLiteral("Ukupno:"), ui::ListTotal::Count, QString(), QString());
            d.showTotals();
        } else {
            d.countRows = true;
        }
        ui::ListWindow *w = openList(d);
        ASSERT_TRUE(w);
        ui::RecordListView &list = *w->list();
        const auto counted = [&] {
            return declared ? list.total(QStringLiteral("Ukupno:")).toLongLong() : list.totalRows();
        };
        if (declared)
            w->totalsBar()->box()->setChecked(true);
        list.setQuery(data::FilterExpression::parse(QStringLiteral("MES:BROJ <= 10"), list.scope()));
        ASSERT_EQ(counted(), 10);
        EXPECT_EQ(list.totalRows(), 10);

        const qsizetype before = messages.messages().size();
        {
            datatest::TableAway away(*session, MESTA::def());
            list.refresh();
            EXPECT_EQ(messages.messages().size(), before + 1);
            EXPECT_EQ(counted(), 10);
            EXPECT_EQ(list.totalRows(), 10);
            if (declared) {
                ASSERT_EQ(w->totalsBar()->shown().size(), 1);
                EXPECT_EQ(w->totalsBar()->shown()[0].toLongLong(), 10);
            }
            list.setQuery(data::FilterExpression());   // counted again, still away
            EXPECT_EQ(counted(), 10);
        }
        list.refresh();
        EXPECT_EQ(counted(), 20);
        EXPECT_EQ(list.rowCount(), 20);
        if (declared) {
            // Totals switched off are dropped, not kept.
            w->totalsBar()->box()->setChecked(false);
            EXPECT_FALSE(list.total(QStringLiteral("Ukupno:")).isValid());
        }
        closeAll();
    }
}

// A period list: the period is asked, the work table filled, and dropped when the window closes.
class PeriodListTest : public DeclarationsTest
{
protected:
    void SetUp() override
    {
        DeclarationsTest::SetUp();
        registry.add(QStringLiteral("UnosPerioda"), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                     [this](const ui::ProcedureCall &) {
                         ++asked;
                         return answer;
                     });
    }
    ui::ListDeclaration periodList()
    {
        ui::ListDeclaration d;
        d.title = QStringLiteral("PERIOD");
        d.table<PERIODA>();
        d.column(PERIODA::Field::MESTO);
        d.column(PERIODA::Field::IZNOS).picture = QStringLiteral("@n9.2");
        d.prepare(QStringLiteral("UnosPerioda"), [this] {
            ++fills;
            // Ten places of 0.1 each, written as the database's own floating number.
            if (!session->access<PERIODA>().open())
                return false;
            return bool(data::Statement(*session, QStringLiteral("INSERT INTO {PERIODA} (MESTO, IZNOS) SELECT SIFRA, 0.1 FROM "
                                                                 "{MESTA} WHERE BROJ <= 10"))
                            .exec())
                   && fillSucceeds;
        }, {&PERIODA::def()});
        d.total(QStringLiteral("Ukupno:"), ui::ListTotal::Count, QString(), QString());
        d.total(QStringLiteral("Iznos:"), ui::ListTotal::Sum, QStringLiteral("PER:IZNOS"), QString());
        d.total(QStringLiteral("Prvih pet:"), ui::ListTotal::Count, QString(), QStringLiteral("PER:MESTO <= 'M05'"));
        d.showTotals();
        d.queryFromColumns();
        return d;
    }

    ui::ResponseCode answer = ui::ResponseCode::Completed;
    bool fillSucceeds = true;
    int asked = 0;
    int fills = 0;
};

TEST_F(PeriodListTest, TheWorkTableIsFilledAfterThePeriodAndDroppedOnClose)
{
    ui::ListWindow *w = openList(periodList());
    ASSERT_TRUE(w);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(w->list()->rowCount(), 10);
    EXPECT_TRUE(workTableExists());
    closeAll();
    EXPECT_FALSE(workTableExists());
}

TEST_F(PeriodListTest, NoListWithoutAPeriodAndNoTableLeftWhenTheFillFails)
{
    answer = ui::ResponseCode::Cancelled;
    EXPECT_FALSE(openList(periodList()));
    EXPECT_EQ(fills, 0);
    answer = ui::ResponseCode::Completed;
    fillSucceeds = false;
    EXPECT_FALSE(openList(periodList()));
    EXPECT_EQ(fills, 1);
    EXPECT_FALSE(workTableExists());
}

TEST_F(PeriodListTest, TheTotalBarShowsTheDatabasesTotalsOnDemandWithoutFloatDrift)
{
    ui::ListWindow *w = openList(periodList());
    ASSERT_TRUE(w);
    ui::TotalsBar *bar = w->totalsBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->box()->text(), QStringLiteral("TOTAL"));
    EXPECT_TRUE(bar->shown().isEmpty());   // nothing counted while the box is off
    EXPECT_FALSE(w->list()->total(QStringLiteral("Ukupno:")).isValid());
    bar->box()->setChecked(true);
    ASSERT_EQ(bar->shown().size(), 3);
    EXPECT_EQ(bar->shown()[0].toLongLong(), 10);
    // 0.1 added ten times is exactly 1.00.
    EXPECT_EQ(bar->shown()[1].value<core::Decimal>().toString(), QStringLiteral("1.00"));
    EXPECT_EQ(bar->shown()[2].toLongLong(), 5);
    // The query narrows the totals with the rows.
    ASSERT_TRUE(w->setQuery(QStringLiteral("PER:MESTO >= 'M04'")));
    EXPECT_EQ(bar->shown()[0].toLongLong(), 7);
    EXPECT_EQ(bar->shown()[1].value<core::Decimal>().toString(), QStringLiteral("0.70"));
    EXPECT_EQ(bar->shown()[2].toLongLong(), 2);
    bar->box()->setChecked(false);
    EXPECT_TRUE(bar->shown().isEmpty());
    closeAll();
}

// A bare total shows its value alone after the one before; a total with
// neither a caption nor `bare` stays out of the bar.
TEST_F(PeriodListTest, ABareTotalShowsItsValueWithoutACaption)
{
    ui::ListDeclaration d = periodList();
    d.totals.clear();
    d.total(QStringLiteral("Ukupno:"), ui::ListTotal::Count, QString(), QString());
    d.total(QStringLiteral("UKIZNOS"), ui::ListTotal::Sum, QStringLiteral("PER:IZNOS")).bare = true;
    d.total(QStringLiteral("UKPET"), ui::ListTotal::Count, QString()).where = QStringLiteral("PER:MESTO <= 'M05'");
    d.showTotals(QString(), QString(), false);
    ui::ListWindow *w = openList(d);
    ASSERT_TRUE(w);
    ui::TotalsBar *bar = w->totalsBar();
    ASSERT_TRUE(bar);
    QStringList texts;
    for (int i = 0; i < bar->values()->count(); ++i)
        if (auto *l = qobject_cast<QLabel *>(bar->values()->itemAt(i)->widget()))
            texts << l->text();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Ukupno:"), QStringLiteral("10"), QStringLiteral("1.00")}));
    ASSERT_EQ(bar->shown().size(), 2);
    closeAll();
}

} // namespace
