// Ovce's register batches as the menu starts them, on each engine: the
// period and year windows with their texts, the questions, the period kept
// for the next window, the messages of a failed step (the keys then claim no
// success), the yearlings' longest period and their count, and a failed read
// of the yearlings told.

#include "batchfixture.h"

#include "windowdriver.h"

#include "platform/data/exec.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/tests/support/progresswindows.h"
#include "platform/ui/windowcontroller.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtSql/QSqlDriver>
#include <QtSql/QSqlQuery>

#include <sqlite3.h>

namespace {

using namespace ovce_batches_test;
using ovce::Ovce;
using ovce::PJAG;
using ui::ResponseCode;

// Each test seeds rows, starts a batch by its registered name, works the window that opens, then
// compares the tables and the recorded messages. The windows share the test's own connection, so
// what a batch writes, and a trigger or a renamed column a test puts in place, is seen on both
// sides. The message recorder answers the questions, and a stub answers the period dialog.
// Messages pile up over a whole test, so a later start is checked by its place in the list.
class OvceBatchWindows : public BatchTest
{
protected:
    void SetUp() override
    {
        BatchTest::SetUp();
        // A skip or fatal failure in the base SetUp leaves only that function, so it is tested
        // again here before the session is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The windows work on the test's own connection.
        windows = std::shared_ptr<data::Session>(session.get(), [](data::Session *) {});
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        state->setProgramName(u"Ovce"_s);
        state->setSetting(u"GODINA"_s, u"2025"_s);
        // The period kept at the start is 1 January to 31 March 2025. Tests that press OK without
        // typing dates run over it, which is why their lambs are dated 1 February 2025.
        ui::Period p;
        p.from = day(2025, 1, 1);
        p.to = day(2025, 3, 31);
        state->setPeriod(p);
        ini = std::make_unique<ui::IniManager>(folder.filePath(u"Ovce.INI"_s));
        // The recorder answers 1 from the start, which lets a batch go ahead; tests set 2 to
        // decline.
        messages = std::make_unique<ui::MessageRecorder>(1);
        ovce::registerBatchProcedures(registry);
        // The stub reads periodAnswer at the moment of the call, so a test can change the answer
        // between two starts.
        registry.add(u"OdDoDatuma"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                     [this](const ui::ProcedureCall &) { return periodAnswer; });
        // Whatever name is asked for, the factory returns the one shared session, so no batch
        // writes through a second connection.
        registry.setSessionFactory([this](const QString &) { return windows; });
        frame = std::make_unique<ui::Frame>(ui::FrameDeclaration{}, registry);
        frame->resize(1366, 768);
    }

    // Releases in the reverse order of SetUp: the frame, built last, goes first, and the handle to
    // the session goes before the base class tears down. After an early return from SetUp the
    // pointers are empty and the resets do nothing.
    void TearDown() override
    {
        uitest::settle();
        frame.reset();
        uitest::settle();
        messages.reset();
        ini.reset();
        state.reset();
        errors.reset();
        windows.reset();
        BatchTest::TearDown();
    }

    ui::ProcedureCall caller()
    {
        ui::ProcedureCall c;
        c.name = u"Frame"_s;
        c.session = windows;
        c.frame = frame.get();
        c.caller = frame.get();
        return c;
    }

    // Starts `name`; `act` on its window once open.
    ResponseCode start(const QString &name, const std::function<void(ui::WindowController &)> &act = {})
    {
        const ui::ProcedureCall c = caller();
        return uitest::callAndAct<ui::WindowController>(name, act, [&] {
            return registry.call(name, ui::RequestCode::None, c, frame.get());
        });
    }

    // setText replaces the whole content without passing through key events; a test of what the
    // field accepts from the keyboard must send keys instead. A missing entry fails the test but
    // leaves only this helper, so the caller runs on.
    static void type(ui::WindowController &w, const char *entry, const QString &text)
    {
        auto *e = w.window()->findChild<QLineEdit *>(QLatin1String(entry));
        ASSERT_TRUE(e) << entry;
        e->setText(text);
    }

    // click() calls directly connected handlers before it returns, so the next line of a test can
    // already read whether the window stayed open. On a disabled button it does nothing.
    static void press(ui::WindowController &w, const char *button)
    {
        auto *b = w.window()->findChild<QPushButton *>(QLatin1String(button));
        ASSERT_TRUE(b) << button;
        b->click();
    }

    // The title comes first, then the non-empty labels at any depth. Read them before pressing OK,
    // while the window is still there.
    static QStringList labels(ui::WindowController &w)
    {
        QStringList out{w.window()->windowTitle()};
        for (const QLabel *l : w.window()->findChildren<QLabel *>())
            if (!l->text().isEmpty())
                out << l->text();
        return out;
    }

    // Returns everything recorded since SetUp, not just the last start; callers pick the new part
    // with mid() or at().
    QStringList shown() const
    {
        return uitest::messageTexts(*messages);
    }

    // A second handle to the fixture's session with a deleter that does nothing: dropping it does
    // not delete the session, so it must not be used once the base fixture has let the session go.
    std::shared_ptr<data::Session> windows;
    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    std::unique_ptr<ui::MessageRecorder> messages;
    // Declared before the frame, which is built on it, so members are destroyed in the right order
    // even without TearDown.
    ui::ProcedureRegistry registry;
    std::unique_ptr<ui::Frame> frame;
    ResponseCode periodAnswer = ResponseCode::Completed;
};

INSTANTIATE_TEST_SUITE_P(Engines, OvceBatchWindows, HB_ENGINES);

// The classes' window takes the typed period, keeps it, and classes its lambs.
TEST_P(OvceBatchWindows, ClassesWindowRunsOverTheTypedPeriod)
{
    // The two lambs differ only in their date. 10 February lies in the period kept by SetUp and 10
    // April does not, so a window that ignored the typed dates would class "out" and leave "in",
    // the reverse of what is expected.
    ASSERT_TRUE(lamb(u"in"_s, day(2025, 4, 10), [](PJAG &p) {
        p.TEZINA = 4;
        p.TEZINA30 = 12;
    }));
    ASSERT_TRUE(lamb(u"out"_s, day(2025, 2, 10), [](PJAG &p) {
        p.TEZINA = 4;
        p.TEZINA30 = 12;
    }));
    QStringList texts;
    start(u"UpisKlasaRegistarO"_s, [&](ui::WindowController &w) {
        texts = labels(w);
        type(w, "ODDATUMA", u"01.04.2025"_s);
        type(w, "DODATUMA", u"30.04.2025"_s);
        press(w, "ok");
    });
    EXPECT_TRUE(texts.contains(u"UPIS KLASA U REGISTAR JAGNJENJA..."_s)) << texts.join(u", ").toStdString();
    EXPECT_TRUE(texts.contains(u"za neklasirana jagnjad biće upisana I klasa ako je ocena 5"_s));
    EXPECT_EQ(column(u"SELECT RECNO, OCENAJAG, OCENAZAL, KLASA FROM {PJAG} ORDER BY RECNO"_s),
              (QStringList{u"in|3|5|I"_s, u"out|0|0|"_s}));
    // The typed dates have replaced January to March as the kept period.
    EXPECT_EQ(state->period().from, day(2025, 4, 1));
    EXPECT_EQ(state->period().to, day(2025, 4, 30));
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u"; ").toStdString();
}

// The scores follow the period dialog's answer.
TEST_P(OvceBatchWindows, ScoresRunOnlyAfterThePeriodDialogCompletes)
{
    ASSERT_TRUE(lamb(u"1"_s, day(2025, 2, 1)));
    periodAnswer = ResponseCode::Cancelled;
    EXPECT_EQ(start(u"UpisOcenaNaJagnjenju"_s), ResponseCode::Cancelled);
    // The cancelled dialog left the score at 0, so the 5 read below can come only from the second
    // start.
    EXPECT_EQ(one(u"SELECT OCENAJAG FROM {PJAG}"_s), u"0"_s);
    periodAnswer = ResponseCode::Completed;
    EXPECT_EQ(start(u"UpisOcenaNaJagnjenju"_s), ResponseCode::Completed);
    EXPECT_EQ(one(u"SELECT OCENAJAG FROM {PJAG}"_s), u"5"_s);
}

// The year window opens on the working year; "Ne" writes nothing, "Da" the
// typed year's wool; a refused merge is told with " #A ".
TEST_P(OvceBatchWindows, WoolWindowAsksAndRunsForTheTypedYear)
{
    // The mark lets a test add a second line for the same sheep, owner and year.
    const auto line = [&](int year, int mark) {
        ASSERT_TRUE(datatest::insertRow<ovce::KZAPO_NS>(*session, [&](ovce::KZAPO_NS &k) {
            k.GODINA = year;
            k.OZNAKA = mark;
            k.ID = u"S1"_s;
            k.SH_VLASNIKA = u"0001"_s;
            k.VUNA_MLEKO = 4;
        }));
    };
    line(2024, 0);
    QString opened;
    messages->setAnswer(2);
    start(u"UpisVuneIzKZ"_s, [&](ui::WindowController &w) {
        opened = w.window()->findChild<QLineEdit *>(u"GODINAV"_s)->text();
        type(w, "GODINAV", u"2024"_s);
        press(w, "ok");
    });
    // The value comes from the GODINA setting made in SetUp, read before 2024 is typed over it.
    EXPECT_EQ(opened, u"2025"_s);
    EXPECT_EQ(shown(), QStringList{u"Upis vune?"_s});
    EXPECT_EQ(one(u"SELECT COUNT(*) FROM {OPROIZ}"_s), u"0"_s);
    messages->setAnswer(1);
    start(u"UpisVuneIzKZ"_s, [&](ui::WindowController &w) {
        type(w, "GODINAV", u"2024"_s);
        press(w, "ok");
    });
    EXPECT_EQ(column(u"SELECT ACS, GODINA, DATUM, SVEGA FROM {OPROIZ}"_s), QStringList{u"S1|2024|1|4"_s});
    // S1 now has two lines for 2024 that differ only in OZNAKA, and this makes the next run's
    // merge fail.
    line(2024, 1);
    start(u"UpisVuneIzKZ"_s, [&](ui::WindowController &w) {
        type(w, "GODINAV", u"2024"_s);
        press(w, "ok");
    });
    // One question from each of the three starts plus the failure of the last makes four, so the
    // failure stands at index 3.
    ASSERT_EQ(shown().size(), 4) << shown().join(u"; ").toStdString();
    EXPECT_TRUE(shown().at(3).contains(u" #A "_s)) << shown().at(3).toStdString();
}

// The year typed from the keyboard stays as typed: what is no year of four
// digits is refused at OK naming the field, the window kept open and nothing
// asked nor written; a blank is year 0, which is asked about like any year.
TEST_P(OvceBatchWindows, WoolWindowRefusesAYearThatDoesNotRead)
{
    const struct
    {
        const char *typed, *told;
    } cases[] = {
        {"2O24", "GODINA: „2O24“ nije ispravan broj: znak „O“ polje ne prima."},
        {"x", "GODINA: „x“ nije ispravan broj: znak „x“ polje ne prima."},
        {"-5", "GODINA: „-5“ nije ispravan broj: znak „-“ polje ne prima."},
        {"", "Upis vune?"},
    };
    // The blank year passes the field and reaches the question; answering 2 keeps that case from
    // writing as well.
    messages->setAnswer(2);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const qsizetype before = messages->messages().size();
        const bool refused = *c.typed != 0;
        QString kept;
        EXPECT_EQ(start(u"UpisVuneIzKZ"_s, [&](ui::WindowController &w) {
                      auto *year = w.window()->findChild<QLineEdit *>(u"GODINAV"_s);
                      // The field opens holding 2025, so it is emptied first or the keys would add
                      // to that year.
                      year->clear();
                      QTest::keyClicks(year, QString::fromUtf8(c.typed));
                      press(w, "ok");
                      // An accepted year lets OK finish the window, so nothing more is touched on
                      // it. A refused one leaves it open, and it has to be cancelled for start()
                      // to return.
                      if (!refused)
                          return;
                      kept = year->text();
                      if (w.window()->isVisible())
                          press(w, "cancel");
                  }),
                  refused ? ResponseCode::Cancelled : ResponseCode::Completed);
        // A refused case ends by the cancel button, hence Cancelled. The blank one ends as
        // Completed although its question was answered with no.
        if (refused)
            EXPECT_EQ(kept, QString::fromUtf8(c.typed));
        EXPECT_EQ(shown().mid(before), QStringList{QString::fromUtf8(c.told)});
        EXPECT_EQ(one(u"SELECT COUNT(*) FROM {OPROIZ}"_s), u"0"_s);
    }
}

// The wool window's bar stands at 1 of 2 while the merge runs and at 2 while
// the dates are written (SQLite, whose statements the test sees start).
TEST_P(OvceBatchWindows, WoolBarStepsBeforeEachStatement)
{
    if (isPostgres())
        GTEST_SKIP() << "statements are watched on SQLite";
    ASSERT_TRUE(datatest::insertRow<ovce::KZAPO_NS>(*session, [&](ovce::KZAPO_NS &k) {
        k.GODINA = 2024;
        k.ID = u"S1"_s;
        k.SH_VLASNIKA = u"0001"_s;
        k.VUNA_MLEKO = 4;
    }));
    // The driver's handle exists only on an open connection, so the session is connected before it
    // is asked for.
    ASSERT_TRUE(session->connect());
    const QVariant handle = session->connection().query().driver()->handle();
    // The variant holds a pointer to the database, and constData() points at that pointer. The
    // type name is checked first because the cast below would accept anything.
    ASSERT_EQ(qstrcmp(handle.typeName(), "sqlite3*"), 0);
    sqlite3 *db = *static_cast<sqlite3 *const *>(handle.constData());
    QStringList seen;
    // SQLite takes a plain function pointer, so the lambda captures nothing and the list travels
    // as the context argument. For a statement event the third argument is the prepared statement
    // about to run.
    const auto onStatement = [](unsigned, void *seenList, void *statement, void *) -> int {
        const QString sql = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt *>(statement)));
        const QString verb = sql.section(u' ', 0, 0).toUpper();
        // Only writes that name OPROIZ count; reads and other tables' statements would add entries
        // of their own.
        if (!sql.contains(u"OPROIZ"_s) || (verb != u"UPDATE"_s && verb != u"INSERT"_s))
            return 0;
        // The bar is read as the statement starts, so each entry pairs a verb with the progress
        // standing at that moment.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *p = qobject_cast<ui::ProcessWindow *>(w); p && p->isVisible())
                *static_cast<QStringList *>(seenList) << verb + u' ' + QString::number(p->progress());
        return 0;
    };
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, onStatement, &seen);
    messages->setAnswer(1);
    start(u"UpisVuneIzKZ"_s, [&](ui::WindowController &w) {
        type(w, "GODINAV", u"2024"_s);
        press(w, "ok");
    });
    // Tracing stops before the query below runs and before the list it writes to goes out of
    // scope.
    sqlite3_trace_v2(db, 0, nullptr, nullptr);
    // The merge is an UPDATE followed by an INSERT, both at 1; the UPDATE that writes the dates
    // comes at 2.
    EXPECT_EQ(seen, (QStringList{u"UPDATE 1"_s, u"INSERT 1"_s, u"UPDATE 2"_s}));
    EXPECT_EQ(column(u"SELECT ACS, GODINA, DATUM, SVEGA FROM {OPROIZ}"_s), QStringList{u"S1|2024|1|4"_s});
}

// The keys tell their success only when both steps wrote.
TEST_P(OvceBatchWindows, KeysClaimSuccessOnlyWhenEveryStepWrote)
{
    // The lamb names RSE1 as its IDM, so the key 101 of that sheep is what must arrive in MKLJUC.
    ASSERT_TRUE(sheep(u"RSE1"_s, u"E1"_s, u"0001"_s, [](Ovce &o) { o.KLJUC = 101; }));
    ASSERT_TRUE(lamb(u"1"_s, day(2025, 2, 1), [](PJAG &p) { p.IDM = u"RSE1"_s; }));
    messages->setAnswer(2);
    EXPECT_EQ(start(u"UpisKljucevaURegistar"_s), ResponseCode::Cancelled);
    EXPECT_EQ(one(u"SELECT MKLJUC FROM {PJAG}"_s), u"0"_s);
    messages->setAnswer(1);
    start(u"UpisKljucevaURegistar"_s);
    EXPECT_EQ(one(u"SELECT MKLJUC FROM {PJAG}"_s), u"101"_s);
    // The questions of the two starts are entries 0 and 1, so the success message is entry 2.
    EXPECT_EQ(shown().mid(2), QStringList{u"Upisani su kljucevi roditelja u registar jagnjenja."_s});

    // Back to 0, so the next run has the key to write again and meets the trigger, which refuses
    // the value 101.
    exec(u"UPDATE {PJAG} SET MKLJUC = 0"_s);
    failOn(u"PJAG"_s, u"UPDATE"_s, u"NEW.MKLJUC = 101"_s);
    start(u"UpisKljucevaURegistar"_s);
    // Entry 3 is the third start's question. A single entry from 4 on means the failure was told
    // and no success followed it.
    const QStringList last = shown().mid(4);
    ASSERT_EQ(last.size(), 1) << last.join(u"; ").toStdString();
    EXPECT_TRUE(last.at(0).contains(u"#A "_s)) << last.at(0).toStdString();
}

// A period of 366 days is refused and the window stays; 365 runs and counts.
TEST_P(OvceBatchWindows, YearlingsRefuseAPeriodOverAYearAndCountWhatTheyEnter)
{
    ASSERT_TRUE(lamb(u"1"_s, day(2025, 2, 1), [](PJAG &j) {
        j.ACS = u"RS1"_s;
        j.IDO = u"RAM"_s;
        j.IDM = u"DAM"_s;
    }));
    bool stayed = false;
    QStringList texts;
    uitest::ProgressWindows progress;
    start(u"KreirajSiljezadOvce"_s, [&](ui::WindowController &w) {
        texts = labels(w);
        type(w, "ODDATUMA", u"01.01.2025"_s);
        // From 1 January 2025 to 2 January 2026 is 366 days; the end typed next, 1 January 2026,
        // makes it 365, the longest accepted.
        type(w, "DODATUMA", u"02.01.2026"_s);
        press(w, "ok");
        // Taken between the two presses, since the second OK ends the window.
        stayed = w.isOpen();
        type(w, "DODATUMA", u"01.01.2026"_s);
        press(w, "ok");
    });
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(texts.contains(u"(samo ženska grla)"_s)) << texts.join(u", ").toStdString();
    EXPECT_EQ(shown(), (QStringList{u"Interval je prevelik!"_s, u"Kreirano je 1. ovaca u matičnoj evidenciji"_s}));
    EXPECT_EQ(one(u"SELECT SILJEZE FROM {Ovce} WHERE ACS = 'RS1'"_s), u"1"_s);
    // One title for two presses of OK: the refused period showed no progress window.
    EXPECT_EQ(progress.shownTitles(), QStringList{u"Obrada u toku..."_s});
}

// A read of the lambings that fails is told in Serbian with what to do, the
// engine's words after, and no sheep is entered.
TEST_P(OvceBatchWindows, YearlingsWhoseReadFailsTellItAndEnterNone)
{
    ASSERT_TRUE(lamb(u"1"_s, day(2025, 2, 1), [](PJAG &j) {
        j.ACS = u"RS1"_s;
        j.IDO = u"RAM"_s;
        j.IDM = u"DAM"_s;
    }));
    // The rename follows the insert because lamb() itself writes TETOVIR. From here on a statement
    // naming the old column fails.
    ASSERT_TRUE(data::exec(*session, u"ALTER TABLE {PJAG} RENAME COLUMN TETOVIR TO TETOVIR_X"_s));
    start(u"KreirajSiljezadOvce"_s, [&](ui::WindowController &w) { press(w, "ok"); });
    const QStringList told = shown();
    ASSERT_EQ(told.size(), 2) << told.join(u"; ").toStdString();
    // The first line is the fixed text; the engine's own words follow after the line break and
    // differ by engine, so below they are searched only for the column's name.
    EXPECT_EQ(told.at(0).section(u'\n', 0, 0),
              u"Šilježad nisu kreirana: grla iz registra nisu pročitana ili upis nije uspeo, pa nijedno grlo nije "
              "upisano u matičnu evidenciju. Pokušajte ponovo; ako se greška ponovi, javite je podršci."_s);
    EXPECT_TRUE(told.at(0).section(u'\n', 1).contains(u"tetovir"_s, Qt::CaseInsensitive)) << told.at(0).toStdString();
    // The closing count is still told after the failure, with 0.
    EXPECT_EQ(told.at(1), u"Kreirano je 0. ovaca u matičnoj evidenciji"_s);
    EXPECT_EQ(one(u"SELECT COUNT(*) FROM {Ovce} WHERE ACS = 'RS1'"_s), u"0"_s);
}

// The sires' window over the period; the rows left because of a shared
// tattoo are told.
TEST_P(OvceBatchWindows, SireWindowCorrectsAndTellsTheSharedTattoos)
{
    // R1 belongs to one ram, while R5 is shared by RS12 and RS13, so lamb 2 has no single sire and
    // its IDO stays empty.
    ASSERT_TRUE(sheep(u"RS10"_s, u"R1"_s, u"0001"_s));
    ASSERT_TRUE(sheep(u"RS12"_s, u"R5"_s, u"0001"_s));
    ASSERT_TRUE(sheep(u"RS13"_s, u"R5"_s, u"0001"_s));
    ASSERT_TRUE(lamb(u"1"_s, day(2025, 2, 1), [](PJAG &p) { p.TETOVIR_O = u"R1"_s; }));
    ASSERT_TRUE(lamb(u"2"_s, day(2025, 2, 1), [](PJAG &p) { p.TETOVIR_O = u"R5"_s; }));
    start(u"IspraviIDoca"_s, [&](ui::WindowController &w) { press(w, "ok"); });
    EXPECT_EQ(column(u"SELECT RECNO, IDO FROM {PJAG} ORDER BY RECNO"_s), (QStringList{u"1|RS10"_s, u"2|"_s}));
    ASSERT_EQ(shown().size(), 1);
    // The number told counts lambs left alone, here lamb 2, and not the two rams that share the
    // tattoo.
    EXPECT_TRUE(shown().at(0).endsWith(u": 1"_s)) << shown().at(0).toStdString();
}

// The weaning's window shows the day of the lamb in hand and, once a lamb is
// filled, how many are: after the last one, all of them.
TEST_P(OvceBatchWindows, TheWeaningWindowCountsTheLambsFilled)
{
    for (const char *recno : {"1", "2"})
        ASSERT_TRUE(lamb(QString::fromLatin1(recno), kToday - 100, [](PJAG &p) {
            p.TIP = u"J"_s;
            p.TEZINA = 4;
        }));
    // Only the end of the kept period moves, to 1 June; it still starts on 1 January and so covers
    // the lambs, dated 21 February.
    ui::Period p = state->period();
    p.to = kToday;
    state->setPeriod(p);
    uitest::ProgressWindows progress;
    start(u"UpisTezinaZ_Set"_s, [&](ui::WindowController &w) { press(w, "ok"); });
    ASSERT_EQ(progress.closed.size(), 1);
    EXPECT_EQ(progress.closed.at(0).title, u"UPIS TEŽINA NA ZALUČENJU..."_s);
    // The text is the one standing when the window closed. A count shown before the second lamb
    // was filled would end in 1.
    EXPECT_TRUE(progress.closed.at(0).text.endsWith(u" 2"_s)) << progress.closed.at(0).text.toStdString();
}

// The batches without a window of their own, and the weaning's and weights'
// windows, each run once from the menu.
TEST_P(OvceBatchWindows, MenuBatchesRun)
{
    ASSERT_TRUE(sheep(u"RSA"_s, u"Y1"_s, u"0001"_s));
    // The extra settings run after lamb()'s defaults, so this tattoo replaces T1. ACS ties the
    // lamb to the sheep RSA, which is how its weight 4 reaches TEZINAJAG.
    ASSERT_TRUE(lamb(u"1"_s, kToday - 100, [](PJAG &p) {
        p.TETOVIR = u"  12"_s;
        p.TIP = u"J"_s;
        p.TEZINA = 4;
        p.ACS = u"RSA"_s;
    }));
    ui::Period p = state->period();
    p.to = kToday;
    state->setPeriod(p);
    EXPECT_EQ(start(u"PoravnajTetovire"_s), ResponseCode::Completed);
    EXPECT_EQ(start(u"UpisDatumaOplodnje"_s), ResponseCode::Completed);
    start(u"UpisTezinaZ_Set"_s, [&](ui::WindowController &w) { press(w, "ok"); });
    EXPECT_EQ(start(u"UpisTezinaIzRegistra"_s), ResponseCode::Completed);
    const QStringList row = column(u"SELECT TETOVIR, DATUM_O, DATUMZ FROM {PJAG}"_s).value(0).split(u'|');
    EXPECT_EQ(row.value(0), u"12"_s);
    EXPECT_NE(row.value(1), u"0"_s);
    EXPECT_NE(row.value(2), u"0"_s);
    EXPECT_EQ(one(u"SELECT TEZINAJAG FROM {Ovce}"_s), u"4"_s);
    // Of the four batches only the last asks anything, and the recorder's standing answer 1 lets
    // it write.
    EXPECT_EQ(shown(), QStringList{u"Upis tezina iz registara jagnjenja u maticnu evidenciju?"_s});
}

} // namespace
