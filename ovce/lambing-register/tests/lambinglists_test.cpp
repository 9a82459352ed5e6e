// The lambing register's lists on each engine: the lambings' list leaving out
// the dams "..." and colouring the unweaned and the gone; the kinship run
// asking each lambing's matches and stopping after the lambing answered
// "Prekini"; the ram pickers (the dam's owner's rams by tattoo, every ram by
// identifier, never a ewe, the culled in grey); the duplicate identifiers of
// a period; a ram's services and their two prints against their references.

#include "lambingfixture.h"

#include "ovce/lambing-register/lambingprofile.h"

#include "families/flock/calvingregister/flockregister.h"
#include "families/flock/calvings/flockbirthlists.h"
#include "ovce_dict/tables/KPROD.h"
#include "families/flock/tests/calvings/flockbirthlistcases.h"
#include "families/flock/tests/calvings/flockregisterviewcases.h"

#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QPushButton>
#include "platform/ui/form/formwindow.h"

using namespace Qt::StringLiterals;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using ovce::PJAG;
using ovce_lambing_test::day;

class OvceLambingLists : public ovce_lambing_test::LambingTest
{
protected:
    // The male's other services the prints show.
    void services()
    {
        ASSERT_TRUE(birth(u"2"_s, u"RS0000000002"_s, day(2025, 1, 9), u"B"_s, [](PJAG &p) {
            p.IDO = u"RS0000000010"_s;
            p.TETOVIR_M = u"E2"_s;
            p.POL = u"Ž"_s;
            p.TEZINA = 3.5;
        }));
        // A row with the ram's tattoo but no identifier is not his.
        ASSERT_TRUE(birth(u"3"_s, u"RS0000000002"_s, day(2025, 1, 9), u"B"_s, [](PJAG &p) { p.TETOVIR_O = u"R1"_s; }));
    }
};

struct BirthsListCase
{
    static inline const QString dam = u"RS0000000001"_s;
    static inline const QString goneUse = u"U"_s;
    static inline const QString listTitle = u"JAGNJENJA"_s;
    static inline const QString progenyButton = u"&BIOLOŠKI TEST OVNOVA"_s;
    using Alias = ovce::AOVCE;
    static inline const QString pickerTitle = u"IZABERI OVNA"_s;
    static inline const Qt::Alignment pickerOwnerAlignment = {};
    static inline const QStringList tattooMales = {u"R1"_s, u"R3"_s};
    static inline const QStringList idMales = {u"RS0000000010"_s, u"RS0000000011"_s, u"RS0000000012"_s};
    static inline const QString chosenTattoo = u"R2"_s;
};

FLOCK_BIRTHS_LIST_CASE(OvceLambingLists, BirthsListCase)

FLOCK_MALE_PICKERS_CASE(OvceLambingLists, BirthsListCase)

TEST_P(OvceLambingLists, TheKinshipRunStopsAfterTheLambingAnsweredPrekini)
{
    // Two lambings of E1 by R1 (his sire is hers), a third outside the period.
    for (auto [recno, on] : {std::pair{"1", day(2025, 1, 5)}, std::pair{"2", day(2025, 1, 6)}, std::pair{"3", day(2025, 3, 1)}})
        ASSERT_TRUE(birth(QString::fromLatin1(recno), u"RS0000000001"_s, on, u"J"_s, [&](PJAG &p) {
            p.TETOVIR = u"L"_s + QString::fromLatin1(recno);
            p.TETOVIR_O = u"R1"_s;
        }));
    ui::Period period = state->period();
    period.from = day(2025, 1, 1);
    period.to = day(2025, 2, 28);
    state->setPeriod(period);
    QStringList asked;
    ui::MessageBox::setResponder([&](const ui::MessageRequest &m) {
        asked << m.text;
        return m.text.startsWith(u"0001-L1"_s) ? 2 : 1;
    });
    callWindow<ui::ListWindow>(u"BrowseJagnjenja"_s, RequestCode::None,
                               [&](ui::ListWindow &w) { w.runAction(u"kinship"_s); });
    ui::MessageBox::setResponder({});
    EXPECT_EQ(asked, QStringList{u"0001-L1 OO O - Srodstvo? S1"_s});
    asked.clear();
    ui::MessageBox::setResponder([&](const ui::MessageRequest &m) {
        asked << m.text;
        return 1;
    });
    callWindow<ui::ListWindow>(u"BrowseJagnjenja"_s, RequestCode::None,
                               [&](ui::ListWindow &w) { w.runAction(u"kinship"_s); });
    ui::MessageBox::setResponder({});
    EXPECT_EQ(asked, (QStringList{u"0001-L1 OO O - Srodstvo? S1"_s, u"0001-L2 OO O - Srodstvo? S1"_s}));
}

// A run that cannot read the register says so, what to do and the engine's
// words, in place of an empty run that reads as no kinship found.
TEST_P(OvceLambingLists, AKinshipRunThatCannotReadTheRegisterIsTold)
{
    callWindow<ui::ListWindow>(u"BrowseJagnjenja"_s, RequestCode::None, [&](ui::ListWindow &w) {
        // A work table the dictionary declares and no run has made.
        flock::Internal::kinshipRun(w, ovce::KPROD::def(), ovce::Ovce::def(), ovce::AOVCE::def(), ovce::lambingWords());
    });
    const QString told = u"Provera srodstva nije urađena: registar perioda nije pročitan, pa nijedno parenje nije "
                         u"provereno. Proverite vezu sa bazom, pa pokušajte ponovo.\n"_s;
    expectToldWithTheEnginesWords(told);
}

// Short identifiers never; one inside the period and one out; twice inside (one
// without a dam) and once out; twins of one dam.
struct DuplicatesCase
{
    using Records = ovce::LambingRecords;
    static constexpr flockbirthtest::DuplicateRow duplicateRows[] = {
        {.recno = "1", .dam = "RS0000000001", .acs = "RS1", .inside = true},
        {.recno = "2", .dam = "RS0000000002", .acs = "RS1", .inside = true},
        {.recno = "3", .dam = "RS0000000001", .acs = "RS0000009001", .inside = true},
        {.recno = "4", .dam = "RS0000000002", .acs = "RS0000009001", .inside = false},
        {.recno = "5", .dam = "RS0000000002", .acs = "RS0000009002", .inside = true},
        {.recno = "6", .dam = "", .acs = "RS0000009002", .inside = true},
        {.recno = "7", .dam = "RS0000000003", .acs = "RS0000009002", .inside = false},
        {.recno = "8", .dam = "RS0000000004", .acs = "RS0000009003", .inside = true},
        {.recno = "9", .dam = "RS0000000004", .acs = "RS0000009003", .inside = true},
        // A dam whose lambs carry two duplicated identifiers is listed with both.
        {.recno = "10", .dam = "RS0000000004", .acs = "RS0000009002", .inside = true}};
    static inline const QStringList duplicatePairs = {u"|RS0000009002"_s, u"RS0000000002|RS0000009002"_s,
                                                      u"RS0000000003|RS0000009002"_s, u"RS0000000004|RS0000009002"_s,
                                                      u"RS0000000004|RS0000009003"_s};
};

FLOCK_DUPLICATE_IDS_CASE(OvceLambingLists, DuplicatesCase)

struct ServicesCase
{
    static constexpr bool servicesQueryButton = true;
    static inline const QString dam = u"RS0000000001"_s;
    static inline const QString firstService = u"1"_s;
    using Records = ovce::LambingRecords;
    static inline const QString firm = u"OOO Ovčar"_s;
    static inline const QString male = u"RS0000000010"_s;
    static inline const QString otherMale = u"RS0000000011"_s;
    static inline const QString servicesTitle = u"JAGNJENJA (PRIPUSTI)"_s;
    static constexpr int serviceCount = 2;
    static inline const QString servicesQuery = QString();
    static inline const QString serviceDate = u"10/02/25"_s;
    static inline const QString serviceYear = u"2025"_s;
};

FLOCK_SERVICES_CASE(OvceLambingLists, ServicesCase)

TEST_P(OvceLambingLists, TheDuplicateWindowsOnTheirCases)
{
    ui::Period period = state->period();
    period.from = day(2025, 1, 1);
    period.to = day(2025, 2, 28);
    state->setPeriod(period);
    auto rowsShown = [](ui::WindowController &w) {
        auto *table = w.widget()->findChild<QTableWidget *>(u"pairs"_s);
        return table ? table->rowCount() : -1;
    };
    // None: an empty list, its print disabled; its locator says what it is for.
    callWindow<ui::WindowController>(u"ProveraDuplihID"_s, RequestCode::None, [&](ui::WindowController &w) {
        EXPECT_EQ(rowsShown(w), 0);
        EXPECT_FALSE(w.widget()->findChild<QPushButton *>(u"print"_s)->isEnabled());
        EXPECT_EQ(w.widget()->findChild<QLineEdit *>(u"locator"_s)->placeholderText(), u"Traži"_s);
    });
    for (auto [recno, dam] : {std::pair{"1", "RS0000000001"}, std::pair{"2", "RS0000000002"}})
        ASSERT_TRUE(birth(QString::fromLatin1(recno), QString::fromLatin1(dam), day(2025, 1, 10), u"J"_s,
                            [](PJAG &p) { p.ACS = u"RS0000009001"_s; }));
    callWindow<ui::WindowController>(u"ProveraDuplihID"_s, RequestCode::None, [&](ui::WindowController &w) {
        EXPECT_EQ(rowsShown(w), 2);
        EXPECT_TRUE(w.widget()->findChild<QPushButton *>(u"print"_s)->isEnabled());
        // The list's pop-up menu repeats the print.
        auto *item = w.widget()->findChild<QTableWidget *>(u"pairs"_s)->findChild<QAction *>(u"printItem"_s);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isEnabled());
        const qsizetype shown = messages->messages().size();
        item->trigger();
        ASSERT_EQ(messages->messages().size(), shown + 1);
        EXPECT_EQ(messages->messages().last().text, u"The Procedure IspisDuplihID has not been defined."_s);
    });
    // The register's period dialog keeps what was typed, lists the duplicates
    // and answers completed; cancelled, it keeps the typed period too.
    int listed = -1;
    const ResponseCode ok = callWindow<ui::WindowController>(u"OdDoDatumaReg"_s, RequestCode::None, [&](ui::WindowController &w) {
        w.widget()->findChild<QLineEdit *>(u"from"_s)->setText(u"05/01/25"_s);
        w.widget()->findChild<QRadioButton *>(u"bg"_s)->setChecked(true);
        uitest::callAndAct<ui::WindowController>(
            u"VidiDuple"_s, [&](ui::WindowController &d) { listed = rowsShown(d); },
            [&] {
                w.widget()->findChild<QPushButton *>(u"ok"_s)->click();
                return ResponseCode::Completed;
            });
    });
    EXPECT_EQ(ok, ResponseCode::Completed);
    EXPECT_EQ(listed, 2);
    EXPECT_EQ(state->period().from, day(2025, 1, 5));
    EXPECT_EQ(flock::flockRegisterOffice(), u"BG"_s);
    const ResponseCode cancelled =
        callWindow<ui::WindowController>(u"OdDoDatumaReg"_s, RequestCode::None, [&](ui::WindowController &w) {
            w.widget()->findChild<QLineEdit *>(u"to"_s)->setText(u"20/02/25"_s);
            w.widget()->findChild<QPushButton *>(u"cancel"_s)->click();
        });
    EXPECT_EQ(cancelled, ResponseCode::Cancelled);
    EXPECT_EQ(state->period().to, day(2025, 2, 20));
}

// Enter walks the register's period: from "OD DATUMA" to "DO DATUMA" and on
// to the office, past the calendars' "...", which are the mouse's way; a date
// typed on lands in its entry and never opens a calendar.
TEST_P(OvceLambingLists, EnterWalksTheRegistersPeriodPastItsCalendars)
{
    callWindow<ui::WindowController>(u"OdDoDatumaReg"_s, RequestCode::None, [&](ui::WindowController &w) {
        QWidget *window = w.widget()->window();
        auto *from = w.widget()->findChild<QLineEdit *>(u"from"_s);
        auto *to = w.widget()->findChild<QLineEdit *>(u"to"_s);
        ASSERT_TRUE(from && to);
        for (const char *name : {"fromCalendar", "toCalendar"}) {
            auto *calendar = w.widget()->findChild<QPushButton *>(QString::fromLatin1(name));
            ASSERT_TRUE(calendar) << name;
            EXPECT_EQ(calendar->focusPolicy(), Qt::NoFocus) << name;
        }
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Return);
        EXPECT_EQ(window->focusWidget(), to) << window->focusWidget()->objectName().toStdString();
        QTest::keyClick(to, Qt::Key_Return);
        EXPECT_TRUE(qobject_cast<QRadioButton *>(window->focusWidget()))
            << window->focusWidget()->objectName().toStdString();
        w.widget()->findChild<QPushButton *>(u"cancel"_s)->click();
    });
}

// A search that cannot read the register says so, what to do and the engine's words.
TEST_P(OvceLambingLists, ADuplicateSearchThatCannotReadTheRegisterIsTold)
{
    // A work table the dictionary declares and no run has made.
    flock::FlockRegisterTables tables = flock::flockRegisterTables<ovce::LambingRecords>();
    tables.births = u"KPROD"_s;
    QString error;
    EXPECT_TRUE(flock::flockDuplicateIds(*session, tables, day(2025, 1, 1), day(2025, 12, 31), &error).isEmpty());
    const QString told = u"Dupli ID brojevi nisu provereni do kraja: registar nije pročitan, pa spisak duplih ID "
                         u"brojeva nije potpun. Proverite vezu sa bazom, pa pokušajte ponovo.\n"_s;
    EXPECT_TRUE(error.startsWith(told)) << error.toStdString();
    EXPECT_GT(error.size(), told.size()) << "the engine's words follow";
}

struct BooksCase
{
    static inline const QString booksTitle = u"IZABERI KNJIGU REGISTRA JAGNJENJA"_s;
    static inline const QString viewButton = u"&VIDI REGISTAR JAGNJENJA"_s;
    static inline const QString registerTitle = u"REGISTAR JAGNJENJA"_s;
    static inline const QString breed = u"PRAMENKA"_s;
    static inline const QString okTip = QString(), cancelTip = QString();
    static constexpr ui::LocatorKind booksLocator = ui::LocatorKind::Incremental;
};

FLOCK_REGISTER_BOOKS_CASE(OvceLambingLists, BooksCase)

INSTANTIATE_TEST_SUITE_P(Engines, OvceLambingLists, HB_ENGINES);

} // namespace
