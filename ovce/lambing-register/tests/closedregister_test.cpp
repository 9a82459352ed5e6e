// The closing of Ovce's lambing register on each engine: the highest number
// shown beside the typed start, the numbering's order, the rows it leaves
// alone, the refusal of a start below the highest number, the deletion and a
// new closing, the copy into the sheep register, two closings on two
// connections, a failure that leaves every number as it was; the tattoo
// formats, their assignment and their clearing; and the windows over them.

#include "lambingfixture.h"

#include "ovce/lambing-register/closedregister.h"

#include "common/birthregister/tests/atonce.h"
#include "families/flock/tests/calvings/breedperiodorders.h"
#include "families/flock/tests/calvings/flockclosedregisterfixture.h"
#include "families/flock/calvingregister/breedregisterwindows.h"
#include "platform/data/connection.h"
#include "platform/data/exec.h"
#include "platform/ui/processwindow.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QtEndian>
#include <QtSql/QSqlDriver>
#include <QtSql/QSqlQuery>

#include <sqlite3.h>


using namespace Qt::StringLiterals;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

namespace br = flock::birthregister;
using ovce::PJAG;
using ovce_lambing_test::day;

const QString kBreed = u"PRAMENKA"_s;

struct ClosedTraits
{
    static const br::BreedRegister &birthRegister() { return ovce::lambingRegister(); }
    static inline const QString breed = kBreed;
    static inline const QString dam = u"RS0000000001"_s;
    static inline const QString damTattoo = u"E1"_s;
    static inline const QString youngPrefix = u"L-"_s;
};

class OvceClosedRegister : public flockbirthtest::ClosedRegisterFixture<ovce_lambing_test::LambingTest, ClosedTraits>
{
protected:
    // A unique index over `columns` of the register's rows where `where`:
    // the failure a closing or an assignment meets halfway.
    void uniqueIndex(const QString &columns, const QString &where)
    {
        ASSERT_TRUE(data::exec(*session, u"CREATE UNIQUE INDEX PJAG_TEST_UNIQUE ON {PJAG} (%1) WHERE %2"_s.arg(columns, where)));
    }
};

TEST_P(OvceClosedRegister, TheShownMaximumIsTheHighestOfTheFromDatesRegisterYearWhateverItsDay)
{
    young(u"a"_s, day(2023, 10, 1), u"0001"_s, u"E1"_s, 7, 2024);
    young(u"b"_s, day(2023, 9, 30), u"0001"_s, u"E1"_s, 50, 2023);     // register year 2023
    young(u"c"_s, day(2024, 3, 20), u"0001"_s, u"E1"_s, 9, 2024);      // after the from-date
    young(u"d"_s, day(2023, 10, 2), u"0001"_s, u"E1"_s, 99, 2024, u"X iz druge"_s);
    young(u"e"_s, day(2023, 10, 3), u"0001"_s, u"E1"_s, 80, 2024, QString(), u"VIRTEMBERG"_s);
    for (const qint32 from : {day(2023, 10, 15), day(2023, 10, 1)}) {
        qint32 shown = -1;
        ASSERT_TRUE(br::shownMaximum(*session, ovce::lambingRegister(), kBreed, from, &shown));
        EXPECT_EQ(shown, 9) << from;
    }
    qint32 shown = -1;
    ASSERT_TRUE(br::shownMaximum(*session, ovce::lambingRegister(), kBreed, day(2023, 9, 1), &shown));
    EXPECT_EQ(shown, 50);
}

TEST_P(OvceClosedRegister, TheClosingNumbersByDateOwnerDamAndRowKey)
{
    // One date, two register owners; twins of one dam by their row keys; a
    // numbered row keeps its number and uses none; an "X" row and another
    // breed stay 0; a row after the period stays 0.
    young(u"a"_s, day(2024, 3, 1), u"0002"_s);
    young(u"b"_s, day(2024, 3, 1), u"0001"_s, u"E9"_s);
    young(u"c"_s, day(2024, 3, 1), u"0001"_s, u"E1"_s);
    young(u"t2"_s, day(2024, 3, 2));
    young(u"t1"_s, day(2024, 3, 2));
    young(u"n"_s, day(2024, 3, 1), u"0001"_s, u"E1"_s, 500);
    young(u"x"_s, day(2024, 3, 1), u"0001"_s, u"E1"_s, 0, 0, u"x druga OOO"_s);
    young(u"v"_s, day(2024, 3, 1), u"0001"_s, u"E1"_s, 0, 0, QString(), u"VIRTEMBERG"_s);
    young(u"z"_s, day(2024, 4, 1));
    const br::BreedClosing out = close(*session, day(2024, 3, 1), day(2024, 3, 31), 10);
    ASSERT_TRUE(out.ok()) << out.result.text().toStdString();
    EXPECT_EQ(out.numbered, 5);
    EXPECT_EQ(out.firstNumber, 11);
    EXPECT_EQ(numbers(), (QStringList{u"a|13"_s, u"b|12"_s, u"c|11"_s, u"n|500"_s, u"t1|14"_s, u"t2|15"_s,
                                      u"v|0"_s, u"x|0"_s, u"z|0"_s}));
}

TEST_P(OvceClosedRegister, AStartBelowTheShownMaximumIsRefusedWithNothingWritten)
{
    young(u"a"_s, day(2024, 1, 5), u"0001"_s, u"E1"_s, 7);
    young(u"b"_s, day(2024, 2, 5));
    const br::BreedClosing out = close(*session, day(2024, 2, 1), day(2024, 2, 28), 5);
    EXPECT_TRUE(out.belowMaximum);
    EXPECT_EQ(out.maximum, 7);
    EXPECT_EQ(numbers(), (QStringList{u"a|7"_s, u"b|0"_s}));
    // Numbers go on across register years unless a new start is typed.
    EXPECT_TRUE(close(*session, day(2024, 2, 1), day(2024, 2, 28), 7).ok());
    young(u"c"_s, day(2024, 10, 2));
    EXPECT_TRUE(close(*session, day(2024, 10, 1), day(2024, 10, 31), 8).ok());
    EXPECT_EQ(numbers(), (QStringList{u"a|7"_s, u"b|8"_s, u"c|9"_s}));
}

TEST_P(OvceClosedRegister, ADeletionClearsTheBreedAndPeriodAndANewClosingNumbersThemAgain)
{
    young(u"a"_s, day(2024, 3, 1), u"0001"_s, u"E1"_s, 1);
    young(u"b"_s, day(2024, 3, 2), u"0001"_s, u"E1"_s, 2);
    young(u"x"_s, day(2024, 3, 2), u"0001"_s, u"E1"_s, 3, 0, u"X"_s);
    young(u"o"_s, day(2024, 4, 2), u"0001"_s, u"E1"_s, 4);
    young(u"v"_s, day(2024, 3, 2), u"0001"_s, u"E1"_s, 5, 0, QString(), u"VIRTEMBERG"_s);
    int cleared = 0;
    ASSERT_TRUE(br::deleteBreedNumbers(*session, ovce::lambingRegister(),
                                       {.breed = kBreed, .from = day(2024, 3, 1), .to = day(2024, 3, 31)}, &cleared));
    EXPECT_EQ(cleared, 2);
    EXPECT_EQ(numbers(), (QStringList{u"a|0"_s, u"b|0"_s, u"o|4"_s, u"v|5"_s, u"x|3"_s}));
    ASSERT_TRUE(close(*session, day(2024, 3, 1), day(2024, 3, 31), 20).ok());
    EXPECT_EQ(numbers(), (QStringList{u"a|21"_s, u"b|22"_s, u"o|4"_s, u"v|5"_s, u"x|3"_s}));
}

// An empty breed, accepted, is the register of the rows without a breed: the
// deletion clears their numbers and a closing numbers them, a breed's rows
// left alone.
TEST_P(OvceClosedRegister, AnEmptyBreedIsTheRegisterOfTheRowsWithoutABreed)
{
    young(u"a"_s, day(2024, 3, 1), u"0001"_s, u"E1"_s, 1, 0, QString(), QString());
    young(u"b"_s, day(2024, 3, 2), u"0001"_s, u"E1"_s, 2);
    for (const QString &empty : {QString(), u""_s}) {
        SCOPED_TRACE(empty.isNull() ? "null" : "empty");
        int cleared = 0;
        ASSERT_TRUE(br::deleteBreedNumbers(*session, ovce::lambingRegister(),
                                           {.breed = empty, .from = day(2024, 3, 1), .to = day(2024, 3, 31)}, &cleared));
        EXPECT_EQ(cleared, 1);
        EXPECT_EQ(numbers(), (QStringList{u"a|0"_s, u"b|2"_s}));
        const br::BreedClosing out = br::closeBreedRegister(
            *session, ovce::lambingRegister(), {.breed = empty, .from = day(2024, 3, 1), .to = day(2024, 3, 31)}, 4);
        EXPECT_TRUE(out.ok());
        EXPECT_EQ(numbers(), (QStringList{u"a|5"_s, u"b|2"_s}));
    }
}

TEST_P(OvceClosedRegister, TheCopyIntoTheSheepRegisterWithAndWithoutCorrection)
{
    youngInTheRegister();
    young(u"a"_s, day(2024, 3, 1), u"0001"_s, u"E1"_s, 11);
    young(u"b"_s, day(2024, 3, 2), u"0001"_s, u"E1"_s, 12);
    young(u"c"_s, day(2024, 3, 3), u"0001"_s, u"E1"_s, 13);   // no sheep of that identifier
    int copied = -1;
    ASSERT_TRUE(br::copyBreedNumbersIntoAnimals(*session, ovce::lambingRegister(), day(2024, 3, 1), day(2024, 3, 31),
                                                false, &copied));
    EXPECT_EQ(copied, 1);
    EXPECT_EQ(youngNumbers(), (QStringList{u"L-a|11|2024"_s, u"L-b|3|2020"_s}));
    ASSERT_TRUE(br::copyBreedNumbersIntoAnimals(*session, ovce::lambingRegister(), day(2024, 3, 1), day(2024, 3, 31),
                                                true, &copied));
    EXPECT_EQ(youngNumbers(), (QStringList{u"L-a|11|2024"_s, u"L-b|12|2024"_s}));
}

// The copy's window: its texts, the correction kept for the next run, the
// copy under a bar of two steps (SQLite, whose statements the test sees
// start on the windows' connection) and the message after it.
TEST_P(OvceClosedRegister, TheCopyWindowCopiesUnderATwoStepBar)
{
    youngInTheRegister();
    young(u"a"_s, day(2024, 3, 1), u"0001"_s, u"E1"_s, 11);
    young(u"b"_s, day(2024, 3, 2), u"0001"_s, u"E1"_s, 12);
    workingPeriod(day(2024, 3, 1), day(2024, 3, 31));
    flock::breedRegisterValues().alsoNumbered = false;
    QStringList seen;
    sqlite3 *db = nullptr;
    if (!isPostgres()) {
        ASSERT_TRUE(windows->connect());
        const QVariant handle = windows->connection().query().driver()->handle();
        ASSERT_EQ(qstrcmp(handle.typeName(), "sqlite3*"), 0);
        db = *static_cast<sqlite3 *const *>(handle.constData());
        const auto onStatement = [](unsigned, void *seenList, void *statement, void *) -> int {
            const QString sql = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt *>(statement)));
            if (!sql.startsWith(u"UPDATE"_s, Qt::CaseInsensitive) || !sql.section(u' ', 1, 1).contains(u"O_OVCE"_s))
                return 0;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *p = qobject_cast<ui::ProcessWindow *>(w); p && p->isVisible())
                    *static_cast<QStringList *>(seenList) << p->windowTitle() + u' ' + p->percentText();
            return 0;
        };
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, onStatement, &seen);
    }
    QStringList texts;
    callWindow<ui::WindowController>(u"SetUpisiRegBr"_s, RequestCode::None, [&](ui::WindowController &w) {
        texts << w.widget()->windowTitle();
        for (const QLabel *l : w.widget()->findChildren<QLabel *>())
            if (!l->text().isEmpty())
                texts << l->text();
        auto *all = w.widget()->findChild<QCheckBox *>(u"all"_s);
        texts << all->text();
        all->setChecked(true);
        w.widget()->findChild<QPushButton *>(u"ok"_s)->click();
    });
    if (db)
        sqlite3_trace_v2(db, 0, nullptr, nullptr);
    EXPECT_EQ(texts, (QStringList{u"UPIS BROJEVA REGISTRA..."_s, u"Upis brojeva registra u matičnu evidenciju ovaca"_s,
                                  u"od datuma"_s, u"do datuma"_s, u" Koriguj i već upisane brojeve registra"_s}));
    if (db)
        EXPECT_EQ(seen, QStringList{u"UPIS BROJEVA REGISTRA... 50% Completed"_s});
    EXPECT_EQ(youngNumbers(), (QStringList{u"L-a|11|2024"_s, u"L-b|12|2024"_s}));
    EXPECT_TRUE(flock::breedRegisterValues().alsoNumbered);
    EXPECT_EQ(shownMessages(), QStringList{u"Upisani su brojevi registara u maticnu evidenciju iz registra jagnjenja."_s});
}

TEST_P(OvceClosedRegister, TwoClosingsOnTwoConnectionsGiveUniqueNumbers)
{
    young(u"a"_s, day(2023, 11, 1));
    young(u"b"_s, day(2023, 12, 1));
    young(u"c"_s, day(2024, 1, 10));
    std::unique_ptr<data::Session> other = newSession();
    ASSERT_TRUE(other->connect());
    // Both read 0 as the highest number before either closed.
    ASSERT_TRUE(close(*session, day(2023, 10, 1), day(2023, 12, 31), 0).ok());
    const br::BreedClosing again = close(*other, day(2023, 10, 1), day(2023, 12, 31), 0);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.numbered, 0);
    const br::BreedClosing later = close(*other, day(2024, 1, 1), day(2024, 3, 31), 0);
    EXPECT_TRUE(later.belowMaximum);
    EXPECT_EQ(later.maximum, 2);
    ASSERT_TRUE(close(*other, day(2024, 1, 1), day(2024, 3, 31), later.maximum).ok());
    EXPECT_EQ(numbers(), (QStringList{u"a|1"_s, u"b|2"_s, u"c|3"_s}));
}

TEST_P(OvceClosedRegister, AFailedClosingLeavesEveryNumberAsBefore)
{
    young(u"a"_s, day(2024, 3, 1));
    young(u"b"_s, day(2024, 3, 2));
    young(u"c"_s, day(2024, 3, 3));
    young(u"o"_s, day(2023, 3, 3), u"0001"_s, u"E1"_s, 12, 2023);
    uniqueIndex(u"RASA, BROJ_REGISTRA"_s, u"BROJ_REGISTRA <> 0"_s);
    const br::BreedClosing out = close(*session, day(2024, 3, 1), day(2024, 3, 31), 10);
    EXPECT_FALSE(out.ok());
    EXPECT_TRUE(out.result.text().startsWith(u"#Z "_s)) << out.result.text().toStdString();
    EXPECT_EQ(numbers(), (QStringList{u"a|0"_s, u"b|0"_s, u"c|0"_s, u"o|12"_s}));
}

FLOCK_TATTOO_FORMATS_CASE(OvceClosedRegister)

TEST_P(OvceClosedRegister, TheTattooAssignmentSkipsTheMarkedAndTattooedLambs)
{
    young(u"1"_s, day(2024, 3, 1));
    young(u"2"_s, day(2024, 3, 2), u"0001"_s, u"E1"_s, 0, 0, u"U"_s);
    young(u"3"_s, day(2024, 3, 3), u"0001"_s, u"E1"_s, 0, 0, u"m"_s);
    young(u"4"_s, day(2024, 3, 4), u"0001"_s, u"E1"_s, 0, 0, u"X"_s);
    young(u"5"_s, day(2024, 3, 5), u"0001"_s, u"E1"_s, 0, 0, u"+ dobro"_s);
    young(u"6"_s, day(2024, 3, 6), u"0001"_s, u"E1"_s, 4);      // numbered
    young(u"7"_s, day(2024, 3, 7), u"0002"_s);
    ASSERT_TRUE(data::exec(*session, u"UPDATE {PJAG} SET TETOVIR = 'T7' WHERE RECNO = '7'"_s));
    young(u"8"_s, day(2024, 3, 8));
    br::FlockTattooRequest request{.period = {.breed = kBreed, .from = day(2024, 3, 1), .to = day(2024, 3, 31)},
                                   .first = 9999, .format = {.digits = 4}};
    // The run's window is told each young's number and owner before it is written.
    QStringList shown;
    request.shown = [&shown](quint32 number, const QString &owner) { shown << QString::number(number) + u'|' + owner; };
    br::FlockTattooOutcome out = br::assignFlockTattoos(*session, ovce::lambingRegister(), request);
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    EXPECT_EQ(shown, (QStringList{u"9999|0001"_s, u"10000|0001"_s, u"10001|0001"_s}));
    request.shown = nullptr;
    EXPECT_EQ(out.given, 3);
    EXPECT_EQ(out.next, 10002u);
    EXPECT_EQ(out.digits, 5);
    EXPECT_EQ(tattoos(), (QStringList{u"1|9999"_s, u"2|"_s, u"3|"_s, u"4|"_s, u"5|10000"_s, u"6|"_s, u"7|T7"_s,
                                      u"8|10001"_s}));
    // With the numbered rows asked for too, and only one owner's.
    request.alsoNumbered = true;
    request.first = 1;
    request.owner = u"0001"_s;
    ASSERT_TRUE(br::assignFlockTattoos(*session, ovce::lambingRegister(), request).result);
    EXPECT_EQ(tattoos().at(5), u"6|0001"_s);
}

TEST_P(OvceClosedRegister, AFailedTattooWriteUndoesTheRunAndIsTold)
{
    young(u"1"_s, day(2024, 3, 1));
    young(u"2"_s, day(2024, 3, 2));
    young(u"3"_s, day(2024, 3, 3));
    young(u"o"_s, day(2023, 3, 3), u"0001"_s, u"E1"_s, 0, 0, QString(), u"VIRTEMBERG"_s);
    ASSERT_TRUE(data::exec(*session, u"UPDATE {PJAG} SET TETOVIR = '00002' WHERE RECNO = 'o'"_s));
    uniqueIndex(u"TETOVIR"_s, u"TETOVIR <> ''"_s);
    const br::FlockTattooOutcome out = br::assignFlockTattoos(
        *session, ovce::lambingRegister(),
        {.period = {.breed = kBreed, .from = day(2024, 3, 1), .to = day(2024, 3, 31)}, .first = 1, .format = {}});
    EXPECT_FALSE(out.result);
    EXPECT_TRUE(out.result.text().startsWith(u"#T "_s)) << out.result.text().toStdString();
    EXPECT_EQ(out.given, 0);
    EXPECT_EQ(tattoos(), (QStringList{u"1|"_s, u"2|"_s, u"3|"_s, u"o|00002"_s}));
}

TEST_P(OvceClosedRegister, TheTattooClearingLeavesTakenOverAndNumberedLambs)
{
    young(u"1"_s, day(2024, 3, 1));
    young(u"2"_s, day(2024, 3, 2), u"0001"_s, u"E1"_s, 0, 0, u"X"_s);
    young(u"3"_s, day(2024, 3, 3), u"0001"_s, u"E1"_s, 5);
    young(u"4"_s, day(2024, 3, 4));
    ASSERT_TRUE(data::exec(*session, u"UPDATE {PJAG} SET TETOVIR = RECNO"_s));
    ASSERT_TRUE(data::exec(*session, u"UPDATE {PJAG} SET TETOVIR = 'A1' WHERE RECNO = '4'"_s));
    int cleared = 0;
    ASSERT_TRUE(br::clearFlockTattoos(*session, ovce::lambingRegister(),
                                      {.period = {.breed = kBreed, .from = day(2024, 3, 1), .to = day(2024, 3, 31)}},
                                      &cleared));
    EXPECT_EQ(cleared, 1);   // "A1" sorts after "999999999999"
    EXPECT_EQ(tattoos(), (QStringList{u"1|"_s, u"2|2"_s, u"3|3"_s, u"4|A1"_s}));
}

TEST_P(OvceClosedRegister, TheClosingWindowShowsTheMaximumAndRefusesALowerStart)
{
    young(u"a"_s, day(2024, 1, 5), u"0001"_s, u"E1"_s, 7);
    young(u"b"_s, day(2024, 2, 5));
    workingPeriod(day(2024, 2, 1), day(2024, 2, 28));
    flock::breedRegisterValues().lastNumber = 3;
    callWindow<ui::WindowController>(u"SetZakljuciRegistar"_s, RequestCode::None, [&](ui::WindowController &w) {
        EXPECT_EQ(w.widget()->windowTitle(), u"ZAKLJUČIVANJE REGISTRA JAGNJENJA"_s);
        EXPECT_EQ(w.widget()->findChild<QLabel *>(u"maximum"_s)->text().trimmed(), u"7"_s);
        w.widget()->findChild<QPushButton *>(u"ok"_s)->click();
        w.widget()->findChild<QLineEdit *>(u"last"_s)->setText(u"7"_s);
        w.widget()->findChild<QPushButton *>(u"ok"_s)->click();
    });
    EXPECT_TRUE(shownMessages().join(u" "_s).contains(u"manji od najvećeg"_s)) << shownMessages().join(u"/"_s).toStdString();
    EXPECT_EQ(numbers(), (QStringList{u"a|7"_s, u"b|8"_s}));
    EXPECT_EQ(flock::breedRegisterValues().lastNumber, 7);
    // The closing that went through says what it numbered.
    EXPECT_EQ(shownMessages().last(), u"Registar je zaključen: numerisano je 1 grlo, brojem 8."_s);
}

// The last number given shows as its picture shows it, 0 as "0", and a
// typed number reads back whole.
TEST_P(OvceClosedRegister, TheClosingWindowShowsTheLastNumberAsItsPicture)
{
    young(u"a"_s, day(2024, 2, 5));
    workingPeriod(day(2024, 2, 1), day(2024, 2, 28));
    flock::breedRegisterValues().lastNumber = 0;
    callWindow<ui::WindowController>(u"SetZakljuciRegistar"_s, RequestCode::None, [&](ui::WindowController &w) {
        auto *last = w.widget()->findChild<QLineEdit *>(u"last"_s);
        EXPECT_EQ(last->text(), u"0"_s);
        EXPECT_EQ(last->maxLength(), 5);
        last->setText(u"12"_s);
        w.widget()->findChild<QPushButton *>(u"ok"_s)->click();
    });
    EXPECT_EQ(numbers(), QStringList{u"a|13"_s});
}

// A closing the database refuses says what was not done and what to do, the
// engine's words after, and leaves every number as it was.
TEST_P(OvceClosedRegister, AClosingWindowWhoseRunFailsSaysWhatToDo)
{
    young(u"a"_s, day(2024, 3, 1));
    young(u"b"_s, day(2024, 3, 2));
    young(u"o"_s, day(2023, 3, 3), u"0001"_s, u"E1"_s, 12, 2023);
    uniqueIndex(u"RASA, BROJ_REGISTRA"_s, u"BROJ_REGISTRA <> 0"_s);
    workingPeriod(day(2024, 3, 1), day(2024, 3, 31));
    flock::breedRegisterValues().lastNumber = 10;
    callWindow<ui::WindowController>(u"SetZakljuciRegistar"_s, RequestCode::None, [&](ui::WindowController &w) {
        w.widget()->findChild<QPushButton *>(u"ok"_s)->click();
    });
    const QString told = u"Registar nije zaključen: nijedno grlo nije numerisano. Proverite vezu sa bazom podataka i "
                         u"ponovo zaključite registar.\n"_s;
    expectToldWithTheEnginesWords(told);
    EXPECT_EQ(numbers(), (QStringList{u"a|0"_s, u"b|0"_s, u"o|12"_s}));
}

// A run the database fails says first what failed it and what to do: a full
// disk is not told as a connection to look at, and nothing is written.
TEST_P(OvceClosedRegister, ARegisterWindowOnAFullDiskSaysSo)
{
    if (isPostgres())
        GTEST_SKIP() << "an embedded file's full disk";
    young(u"a"_s, day(2024, 3, 1), u"0001"_s, u"E1"_s, 1);
    young(u"b"_s, day(2024, 3, 2));
    workingPeriod(day(2024, 3, 1), day(2024, 3, 31));
    flock::breedRegisterValues().lastNumber = 1;
    const struct
    {
        const char *window;
        const char *first;
    } cases[] = {
        {"SetZakljuciRegistar",
         "Registar nije zaključen: disk je pun. Nijedno grlo nije numerisano. Oslobodite prostor na disku i ponovo "
         "zaključite registar."},
        {"SetBrisanjeRegistra",
         "Brojevi registra nisu obrisani: disk je pun. Ostali su kakvi su bili. Oslobodite prostor na disku i ponovo "
         "pokrenite brisanje."},
    };
    fillFileAt(u"PJAG"_s, u"UPDATE"_s, QString(), windows.get());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.window);
        const qsizetype before = shownMessages().size();
        callWindow<ui::WindowController>(QString::fromLatin1(c.window), RequestCode::None, [&](ui::WindowController &w) {
            w.widget()->findChild<QPushButton *>(u"ok"_s)->click();
        });
        const QStringList shown = shownMessages().mid(before);
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.last().section(u'\n', 0, 0), QString::fromUtf8(c.first)) << shown.join(u" / "_s).toStdString();
        EXPECT_GT(shown.last().section(u'\n', 1).size(), 0) << "the engine's words follow";
        EXPECT_EQ(numbers(), (QStringList{u"a|1"_s, u"b|0"_s}));
    }
}

// A page of the organisation's file damaged under the open program, found
// by another window's read: the closing that follows numbers nothing, writes
// nothing to the file, and says the file is damaged and what to do, the
// engine's words after, though the register's own pages read well.
TEST_P(OvceClosedRegister, AClosingAfterAPageWasFoundDamagedUnderTheOpenProgramWritesNothing)
{
    if (isPostgres())
        GTEST_SKIP() << "an embedded file's damaged page";
    young(u"a"_s, day(2024, 3, 1));
    young(u"b"_s, day(2024, 3, 2));
    workingPeriod(day(2024, 3, 1), day(2024, 3, 31));
    flock::breedRegisterValues().lastNumber = 0;
    // Another table of the file, its page written over as a failing disk
    // leaves it, the file marked changed so that every connection reads it again.
    ASSERT_TRUE(session->connection().exec(u"CREATE TABLE HB_DRUGA (V TEXT)"_s));
    ASSERT_TRUE(session->connection().exec(u"INSERT INTO HB_DRUGA VALUES ('jedan'), ('dva')"_s));
    QString file;
    int page = 0, pageSize = 0;
    {
        QSqlQuery q = session->connection().query();
        ASSERT_TRUE(q.exec(u"PRAGMA database_list"_s) && q.next());
        file = q.value(2).toString();
        ASSERT_TRUE(q.exec(u"SELECT rootpage FROM sqlite_schema WHERE name = 'HB_DRUGA'"_s) && q.next());
        page = q.value(0).toInt();
        ASSERT_TRUE(q.exec(u"PRAGMA page_size"_s) && q.next());
        pageSize = q.value(0).toInt();
    }
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite)) << file.toStdString();
        ASSERT_TRUE(f.seek(qint64(page - 1) * pageSize));
        ASSERT_EQ(f.write(QByteArray(pageSize, '\xff')), pageSize);
        ASSERT_TRUE(f.seek(24));
        char counter[4];
        ASSERT_EQ(f.read(counter, 4), 4);
        qToBigEndian(qFromBigEndian<quint32>(counter) + 1, counter);
        ASSERT_TRUE(f.seek(24));
        ASSERT_EQ(f.write(counter, 4), 4);
    }
    const data::Result read = data::exec(*session, u"UPDATE HB_DRUGA SET V = V"_s);
    ASSERT_EQ(read.code(), data::DatabaseDamaged) << read.text().toStdString();
    const auto bytes = [&file] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = bytes();

    callWindow<ui::WindowController>(u"SetZakljuciRegistar"_s, RequestCode::None, [&](ui::WindowController &w) {
        w.widget()->findChild<QPushButton *>(u"ok"_s)->click();
    });
    expectToldWithTheEnginesWords(u"Registar nije zaključen: datoteka baze podataka je oštećena. Nijedno grlo nije "
                                  u"numerisano. Zatvorite program, vratite poslednju rezervnu kopiju te datoteke na njeno "
                                  u"mesto, pa ponovo zaključite registar.\n"_s);
    EXPECT_EQ(bytes(), before) << "the closing wrote to the damaged file";
}

// The deletion window clears the breed and period and says how many it cleared.
TEST_P(OvceClosedRegister, TheDeletionWindowSaysHowManyNumbersItCleared)
{
    young(u"a"_s, day(2024, 3, 1), u"0001"_s, u"E1"_s, 1);
    young(u"b"_s, day(2024, 3, 2), u"0001"_s, u"E1"_s, 2);
    young(u"o"_s, day(2024, 4, 2), u"0001"_s, u"E1"_s, 3);
    workingPeriod(day(2024, 3, 1), day(2024, 3, 31));
    callWindow<ui::WindowController>(u"SetBrisanjeRegistra"_s, RequestCode::None, [&](ui::WindowController &w) {
        w.widget()->findChild<QPushButton *>(u"ok"_s)->click();
    });
    EXPECT_EQ(numbers(), (QStringList{u"a|0"_s, u"b|0"_s, u"o|3"_s}));
    EXPECT_EQ(shownMessages().value(shownMessages().size() - 1), u"Obrisani su brojevi registra za 2 grla."_s);
}

TEST(BreedClosingSummary, SaysHowManyItNumberedAndFromWhichNumber)
{
    EXPECT_EQ(common::birthregister::closingSummary(0, 0),
              u"Registar je zaključen: u periodu nema grla bez broja registra, ništa nije numerisano."_s);
    EXPECT_EQ(common::birthregister::closingSummary(1, 8), u"Registar je zaključen: numerisano je 1 grlo, brojem 8."_s);
    EXPECT_EQ(common::birthregister::closingSummary(3, 11), u"Registar je zaključen: numerisano je 3 grla, od broja 11 do broja 13."_s);
}

// Two closings through the window, in either order, the second period running
// from September into the next register year: each time the number the window
// shows is the one its OK accepts, and no number is given twice in a year.
TEST_P(OvceClosedRegister, TheClosingWindowShowsTheNumberItsOkChecksInEitherOrder)
{
    young(u"a"_s, day(2024, 9, 20));    // register year 2024
    young(u"b"_s, day(2024, 10, 5));    // register year 2025
    young(u"c"_s, day(2024, 11, 5));
    struct Period
    {
        qint32 from, to;
    };
    const Period across{day(2024, 9, 1), day(2024, 10, 31)};
    const Period later{day(2024, 11, 1), day(2024, 12, 31)};
    const struct
    {
        QList<Period> order;
        QStringList shown;
        QStringList numbers;
    } cases[] = {
        {{later, across}, {u"0"_s, u"1"_s}, {u"a|2"_s, u"b|3"_s, u"c|1"_s}},
        {{across, later}, {u"0"_s, u"2"_s}, {u"a|1"_s, u"b|2"_s, u"c|3"_s}},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(data::exec(*session, u"UPDATE {PJAG} SET BROJ_REGISTRA = 0"_s));
        QStringList shown;
        for (const Period &p : c.order) {
            workingPeriod(p.from, p.to);
            const qsizetype before = shownMessages().size();
            callWindow<ui::WindowController>(u"SetZakljuciRegistar"_s, RequestCode::None, [&](ui::WindowController &w) {
                const QString maximum = w.widget()->findChild<QLabel *>(u"maximum"_s)->text().trimmed();
                shown << maximum;
                w.widget()->findChild<QLineEdit *>(u"last"_s)->setText(maximum);
                w.widget()->findChild<QPushButton *>(u"ok"_s)->click();
            });
            const QStringList told = shownMessages().mid(before);
            ASSERT_EQ(told.size(), 1) << told.join(u"/"_s).toStdString();
            EXPECT_TRUE(told.first().startsWith(u"Registar je zaključen"_s)) << told.first().toStdString();
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(numbers(), c.numbers);
    }
}

TEST_P(OvceClosedRegister, TheTattooWindowAsksAboutNumberedLambsAndKeepsTheNextNumber)
{
    young(u"1"_s, day(2024, 3, 1));
    young(u"2"_s, day(2024, 3, 2), u"0001"_s, u"E1"_s, 4);
    workingPeriod(day(2024, 3, 1), day(2024, 3, 31));
    messages->setAnswer(2);   // "Ne": not the numbered lambs
    callWindow<ui::WindowController>(u"SetDodelaTetovira"_s, RequestCode::None, [&](ui::WindowController &w) {
        QWidget *page = w.widget();
        EXPECT_FALSE(page->findChild<QWidget *>(u"position"_s)->isVisibleTo(page));
        page->findChild<QCheckBox *>(u"year"_s)->setChecked(true);
        EXPECT_TRUE(page->findChild<QWidget *>(u"position"_s)->isVisibleTo(page));
        page->findChild<QRadioButton *>(u"before"_s)->setChecked(true);
        page->findChild<QRadioButton *>(u"four"_s)->setChecked(true);
        page->findChild<QLineEdit *>(u"first"_s)->setText(u"7"_s);
        page->findChild<QPushButton *>(u"ok"_s)->click();
    });
    EXPECT_TRUE(shownMessages().contains(u"Upis tetovira i kod grla koja imaju dodeljen broj registra?"_s));
    EXPECT_EQ(tattoos(), (QStringList{u"1|240007"_s, u"2|"_s}));
    EXPECT_EQ(flock::breedRegisterValues().firstTattoo, 8u);
}

// The owner's two lines of help, as texts beside the entry (no tip), share a
// column with the breed's "...": in both tattoo windows the button keeps its
// own width all the same.
TEST_P(OvceClosedRegister, TheTattooWindowsOwnerHelpBesideTheEntryKeepsTheLookupsWidth)
{
    const struct { QString procedure, help; } cases[] = {
        {u"SetDodelaTetovira"_s, u"Ako je uneta sifra tetoviri ce biti dodeljeni samo za tog vlasnika."_s},
        {u"SetBrisanjeTetovira"_s, u"Ako je uneta sifra brisanje tetovira samo za odabranog vlasnika."_s},
    };
    for (const auto &c : cases)
        callWindow<ui::WindowController>(c.procedure, RequestCode::None, [&](ui::WindowController &w) {
            const std::string name = c.procedure.toStdString();
            const auto *lookup = w.widget()->findChild<QAbstractButton *>(u"bookLookup"_s);
            ASSERT_NE(lookup, nullptr) << name;
            EXPECT_TRUE(lookup->isVisible()) << name;
            EXPECT_EQ(lookup->width(), lookup->sizeHint().width()) << name;
            const QLineEdit *owner = w.widget()->findChild<QLineEdit *>(u"owner"_s);
            ASSERT_NE(owner, nullptr) << name;
            EXPECT_TRUE(owner->toolTip().isEmpty()) << name;
            QStringList texts;
            for (const QLabel *l : w.widget()->findChildren<QLabel *>())
                texts << l->text();
            EXPECT_TRUE(texts.contains(c.help)) << name;
            EXPECT_TRUE(texts.contains(u"ostavite prazno za sve vlasnike"_s)) << name;
        });
}

// Closings of a register year's periods in every order, each from the highest
// number the window shows (raised to the refusal's highest where the period
// runs into a year that holds more), give no number twice within a year.
TEST_P(OvceClosedRegister, ClosingsInEveryOrderGiveNoNumberTwiceInARegisterYear)
{
    int row = 0;
    for (const qint32 on : {day(2023, 9, 10), day(2023, 9, 25), day(2023, 10, 5), day(2023, 10, 12),
                            day(2023, 11, 3), day(2024, 1, 8), day(2024, 2, 14), day(2024, 6, 1), day(2024, 9, 2)})
        for (int twin = 0; twin < 2; ++twin)
            young(u"r%1"_s.arg(++row, 2, 10, QLatin1Char('0')), on);
    using breedperiodorders::Period;
    const QList<QList<Period>> within{
        {{day(2023, 10, 1), day(2024, 1, 31)}, {day(2024, 2, 1), day(2024, 9, 30)}},
        {{day(2023, 10, 1), day(2023, 12, 31)}, {day(2024, 1, 1), day(2024, 3, 31)},
         {day(2024, 4, 1), day(2024, 9, 30)}}};
    const QList<QList<Period>> across{
        {{day(2023, 9, 1), day(2023, 10, 10)}, {day(2023, 10, 11), day(2024, 9, 30)}},
        {{day(2023, 9, 1), day(2023, 9, 30)}, {day(2023, 9, 20), day(2023, 11, 30)},
         {day(2023, 12, 1), day(2024, 9, 30)}}};
    // The sets within one year leave September 2023's four lambs out.
    breedperiodorders::closeInEveryOrder(*session, ovce::lambingRegister(), kBreed, within, row - 4);
    breedperiodorders::closeInEveryOrder(*session, ovce::lambingRegister(), kBreed, across, row);
}

// The later part of a year closed first, then the earlier part from the 0
// the window showed before: refused, naming the highest number.
TEST_P(OvceClosedRegister, AnEarlierPartClosedAfterALaterOneIsRefusedBelowTheYearsHighest)
{
    young(u"a"_s, day(2023, 11, 1));
    young(u"b"_s, day(2024, 2, 1));
    young(u"c"_s, day(2024, 2, 2));
    ASSERT_TRUE(close(*session, day(2024, 1, 1), day(2024, 9, 30), 0).ok());
    qint32 shown = -1;
    ASSERT_TRUE(br::shownMaximum(*session, ovce::lambingRegister(), kBreed, day(2023, 10, 1), &shown));
    EXPECT_EQ(shown, 2);
    const br::BreedClosing refused = close(*session, day(2023, 10, 1), day(2024, 3, 31), 0);
    EXPECT_TRUE(refused.belowMaximum);
    EXPECT_EQ(refused.maximum, 2);
    EXPECT_EQ(numbers(), (QStringList{u"a|0"_s, u"b|1"_s, u"c|2"_s}));
    EXPECT_EQ(br::startBelowMaximumText(ovce::lambingRegister(), {.breed = kBreed, .from = day(2023, 10, 1),
                                                                  .to = day(2024, 3, 31)}, 0, refused.maximum),
              u"Poslednji upisani broj (0) je manji od najvećeg broja koji je već dat u registru za godinu registra "
              u"2024 (2), pa bi neki broj bio dat dvaput. Upišite 2 ili veći broj kao poslednji upisani broj i "
              u"pokušajte ponovo."_s);
    ASSERT_TRUE(close(*session, day(2023, 10, 1), day(2024, 3, 31), shown).ok());
    EXPECT_EQ(numbers(), (QStringList{u"a|3"_s, u"b|1"_s, u"c|2"_s}));
}

// A calendar year spans two register years: the window shows the highest
// number of both, and the refusal names both years, the day the second one
// begins and the two parts that can be closed apart; the parts close so.
TEST_P(OvceClosedRegister, ACalendarYearAcrossTwoRegisterYearsIsRefusedWithItsParts)
{
    young(u"a"_s, day(2024, 3, 1));
    young(u"b"_s, day(2024, 11, 2));
    ASSERT_TRUE(close(*session, day(2024, 10, 1), day(2024, 12, 31), 0).ok());
    const br::BreedPeriod year{.breed = kBreed, .from = day(2024, 1, 1), .to = day(2024, 12, 31)};
    qint32 shown = -1;
    ASSERT_TRUE(br::shownMaximum(*session, ovce::lambingRegister(), year, &shown));
    EXPECT_EQ(shown, 1);
    const br::BreedClosing refused = close(*session, year.from, year.to, 0);
    ASSERT_TRUE(refused.belowMaximum);
    EXPECT_EQ(br::startBelowMaximumText(ovce::lambingRegister(), year, 0, refused.maximum),
              u"Poslednji upisani broj (0) je manji od najvećeg broja koji je već dat u registru za godine registra "
              u"2024 i 2025 (1), pa bi neki broj bio dat dvaput. Period od 01/01/2024 do 31/12/2024 zahvata dve "
              u"godine registra: godina registra 2025 počinje 01/10/2024, a brojevi teku kroz ceo period. Upišite 1 "
              u"ili veći broj kao poslednji upisani broj, ili zaključite svaki deo posebno: od 01/01/2024 do "
              u"30/09/2024, pa od 01/10/2024 do 31/12/2024."_s);
    ASSERT_TRUE(close(*session, day(2024, 1, 1), day(2024, 9, 30), 0).ok());
    EXPECT_EQ(numbers(), (QStringList{u"a|1"_s, u"b|1"_s}));
}

// Two tattoo runs from the window's first number, with the program started
// anew between them (its values back to the start): no tattoo twice.
TEST_P(OvceClosedRegister, TwoTattooRunsWithARestartBetweenGiveNoTattooTwice)
{
    young(u"a"_s, day(2024, 3, 1));
    young(u"b"_s, day(2024, 3, 2));
    young(u"c"_s, day(2024, 4, 1));
    young(u"d"_s, day(2024, 4, 2));
    const auto run = [&](data::Session &s, qint32 from, qint32 to) {
        flock::breedRegisterValues() = {};
        br::FlockTattooRequest request{.period = {.breed = kBreed, .from = from, .to = to},
                                       .first = flock::breedRegisterValues().firstTattoo, .format = {}};
        const br::FlockTattooOutcome out = br::assignFlockTattoos(s, ovce::lambingRegister(), request);
        EXPECT_TRUE(out.result) << out.result.text().toStdString();
        return out;
    };
    EXPECT_EQ(run(*session, day(2024, 3, 1), day(2024, 3, 31)).given, 2);
    std::unique_ptr<data::Session> restarted = newSession();
    ASSERT_TRUE(restarted->connect());
    const br::FlockTattooOutcome second = run(*restarted, day(2024, 4, 1), day(2024, 4, 30));
    EXPECT_EQ(second.given, 2);
    EXPECT_EQ(tattoos(), (QStringList{u"a|00001"_s, u"b|00002"_s, u"c|00003"_s, u"d|00004"_s}));
    EXPECT_EQ(second.next, 5u);
}

// A run without leading zeros, then a five-digit run from the same first
// number: the tattoos are compared as numbers, so 1 and 2 are not given again
// as 00001 and 00002; with the year, its digits are read apart from the number.
TEST_P(OvceClosedRegister, TattooRunsOfTwoFormatsCompareTheirNumbers)
{
    young(u"a"_s, day(2024, 3, 1));
    young(u"b"_s, day(2024, 3, 2));
    young(u"c"_s, day(2024, 4, 1));
    const auto run = [&](qint32 from, qint32 to, const br::FlockTattooFormat &format) {
        const br::FlockTattooRequest request{.period = {.breed = kBreed, .from = from, .to = to}, .first = 1,
                                             .format = format};
        const br::FlockTattooOutcome out = br::assignFlockTattoos(*session, ovce::lambingRegister(), request);
        EXPECT_TRUE(out.result) << out.result.text().toStdString();
        return out.given;
    };
    EXPECT_EQ(run(day(2024, 3, 1), day(2024, 3, 31), {.leadingZeros = false}), 2);
    EXPECT_EQ(run(day(2024, 4, 1), day(2024, 4, 30), {.digits = 5}), 1);
    EXPECT_EQ(tattoos(), (QStringList{u"a|1"_s, u"b|2"_s, u"c|00003"_s}));
    // With the year after the number, "124" is number 1 of 2024: passed over.
    young(u"d"_s, day(2024, 10, 2));
    young(u"e"_s, day(2024, 5, 2));
    ASSERT_TRUE(data::exec(*session, u"UPDATE {PJAG} SET TETOVIR = '124' WHERE RECNO = 'a'"_s));
    EXPECT_EQ(run(day(2024, 5, 1), day(2024, 10, 31), {.digits = 5, .withYear = true}), 2);
    EXPECT_EQ(tattoos().mid(3), (QStringList{u"d|0000325"_s, u"e|0000224"_s}));
}

// Two workstations closing overlapping periods of one register year at the
// same time, each from the highest number it was shown (raised on a
// refusal): every number given is distinct.
TEST_P(OvceClosedRegister, TwoWorkstationsClosingOverlappingPeriodsAtOnceGiveDistinctNumbers)
{
    int row = 0;
    for (qint32 on = day(2023, 10, 1); on <= day(2024, 9, 30); on += 3)
        young(u"r%1"_s.arg(++row, 3, 10, QLatin1Char('0')), on);
    const auto workstation = [&](const QList<QPair<qint32, qint32>> &periods) {
        return [&, periods](data::Session &own) -> data::Result {
            for (const auto &[from, to] : periods) {
                qint32 shown = 0;
                if (data::Result m = br::shownMaximum(own, ovce::lambingRegister(), kBreed, from, &shown); !m)
                    return m;
                br::BreedClosing out = close(own, from, to, shown);
                for (int again = 0; out.belowMaximum && again < 50; ++again)
                    out = close(own, from, to, out.maximum);
                if (out.belowMaximum)
                    return data::Error(-1, u"refused"_s);
                if (!out.result)
                    return out.result;
            }
            return {};
        };
    };
    QList<QPair<qint32, qint32>> forward, backward;
    for (qint32 from = day(2023, 10, 1); from <= day(2024, 9, 30); from += 20) {
        forward << QPair<qint32, qint32>{from, from + 39};
        backward.prepend({from + 10, from + 49});
    }
    EXPECT_EQ(atonce::runAtOnce([this] { return newSession(); }, {workstation(forward), workstation(backward)}),
              QStringList());
    const QStringList given = column(u"SELECT GODREG, BROJ_REGISTRA FROM {PJAG} WHERE BROJ_REGISTRA <> 0"_s);
    EXPECT_EQ(given.size(), row);
    EXPECT_EQ(QSet<QString>(given.cbegin(), given.cend()).size(), given.size());
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceClosedRegister, HB_ENGINES);

} // namespace
