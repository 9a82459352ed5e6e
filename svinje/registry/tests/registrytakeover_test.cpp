// What the register takes over from the main organisation's registry, on
// every engine: a pig's origin over three generations and its numbers into
// the form's buffer (nothing stored; a missing sire told, the other ancestors
// still taken; a registry number without its hyphen far enough in, or a
// missing row further back, leaves the fields as they were), the number
// take-over's questions, and a request's animals given their numbers in one
// run with its counts.

#include "pigfixture.h"

#include "svinje/registry/registrytakeover.h"

#include "svinje_dict/tables/SVINJEGOO.h"
#include "svinje_dict/tables/ZAHTEVHBSZ.h"
#include "svinje_dict/tables/ZAHTEVHBZ.h"

#include "platform/ui/messagebox.h"

#include <QtGui/QFontMetrics>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionTitleBar>

using namespace Qt::StringLiterals;
using namespace svinje_registry_test;
using ui::ResponseCode;

namespace {

using namespace svinje;

// The fixture for the take-over tests. SetUp plants a small registry and gives two pigs their keys
// into it; a test then loads a pig into the form's buffer, scripts the answers to the message
// boxes and runs a procedure by its name. What was asked is checked from the kept messages, what
// was taken from the buffer or from the table, according to where the procedure under test writes.
class SvinjeRegistryTakeOver : public PigFixture
{
protected:
    void SetUp() override
    {
        PigFixture::SetUp();
        // A skip or a fatal failure in the base SetUp leaves only that function, so it has to be
        // looked for here before any row is written.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Pig 101 (1000) with its sire 1001, dam 1002, sire's sire 1003,
        // dam's sire 1004 and dam's dam 1005; the sire's dam is not there.
        // Pig 102 (1006) has no sire in the registry.
        struct Row { qint32 key, sire, dam, herdBook, registerNumber; const char *number, *part; };
        // Two keys are named without a row of their own: 1009, the sire's dam, and 0, the sire of
        // 1006. The registry numbers differ on purpose in where the hyphen stands, since that
        // decides whether a breeder and a tattoo can be read from them.
        const Row registry[] = {
            {1000, 1001, 1002, 555, 77, "0001-101", "A"}, {1001, 1003, 1009, 0, 12, "12340-000000201", ""},
            {1002, 1004, 1005, 900, 0, "5550-000000302", ""}, {1003, 0, 0, 0, 0, "7770-123", ""},
            {1004, 0, 0, 0, 0, "ABC-999", ""},        {1005, 0, 0, 0, 0, "NOHYPHEN", ""},
            {1006, 0, 1002, 444, 0, "0002-102", "B"},
        };
        for (const Row &r : registry)
            ASSERT_TRUE(datatest::insertRow<SVINJEGOO>(*session, [&](SVINJEGOO &g) {
                g.GRLO = r.key;
                g.OTAC = r.sire;
                g.MAJKA = r.dam;
                g.GME_HB = r.herdBook;
                g.GME_RB = r.registerNumber;
                g.MATICNI_BROJ = QString::fromLatin1(r.number);
                g.GME_DEO = QString::fromLatin1(r.part);
            }));
        // Only the key is set here. HB of pig 101 stays empty, which lets its herd book number be
        // taken without a question.
        exec(u"UPDATE {SVINJE} SET KLJUC = 1000 WHERE TETOVIR = '101'"_s);
        // The local 12 disagrees with the registry's 444, so each take-over for this pig has to
        // ask about HB.
        exec(u"UPDATE {SVINJE} SET KLJUC = 1006, HB = '12' WHERE TETOVIR = '102'"_s);
    }

    void TearDown() override
    {
        // The responder holds a pointer to this fixture, so it has to go before the fixture does.
        ui::MessageBox::setResponder({});
        PigFixture::TearDown();
    }

    // Answers each message with `answer(text)` and keeps what was shown.
    void answerBy(std::function<int(const QString &text)> answer)
    {
        messages.reset();
        shown.clear();
        // The answer is the number of the button counted from 1: for a DA/NE question 1 is DA and
        // 2 is NE. The message is kept before it is answered, so the list has the order in which
        // the messages came.
        ui::MessageBox::setResponder([this, answer](const ui::MessageRequest &m) {
            shown << m;
            return answer(m.text);
        });
    }

    QStringList shownTexts() const
    {
        QStringList out;
        for (const ui::MessageRequest &m : shown)
            out << m.text;
        return out;
    }

    // Loads the pig's whole row into the record buffer of the windows' session, replacing what an
    // earlier step left there. Changes a test then makes to the record are in the buffer only and
    // do not reach the table.
    void pigInBuffer(const QString &tattoo)
    {
        data::Statement st(*windows, u"SELECT * FROM {SVINJE} WHERE TETOVIR = :t"_s);
        st.bind(u"t"_s, tattoo);
        ASSERT_TRUE(st.exec() && st.next());
        ASSERT_TRUE(st.readInto(windows->record<SVINJE>()));
    }

    // Calls a registered procedure as the pig's form would. The caller passes the same session
    // whose buffer pigInBuffer filled, which is how the procedure and the test come to see one
    // record.
    ResponseCode run(const QString &name)
    {
        ui::ProcedureCall caller;
        caller.name = u"UpdateSVINJE"_s;
        caller.session = windows;
        caller.frame = frame.get();
        return registry.call(name, ui::RequestCode::None, caller, frame.get());
    }

    QList<ui::MessageRequest> shown;
};

TEST_P(SvinjeRegistryTakeOver, OriginAndNumbersGoIntoTheFormsBufferOnly)
{
    pigInBuffer(u"101"_s);
    SVINJE &pig = windows->record<SVINJE>();
    pig.RB = u" 77 "_s;    // the same number with blanks around it: no question
    pig.OM = u"keep"_s;    // the sire's dam is not in the registry
    pig.MO = u"old"_s;     // the dam's sire's number has its hyphen at 4
    pig.MM = u"mm"_s;      // the dam's dam's number has none
    answerBy([](const QString &) { return 1; });
    EXPECT_EQ(run(u"PreuzmiPorekloIzGOO"_s), ResponseCode::Completed);
    // One message in all: the empty HB is filled without asking, and RB already agrees with the
    // registry.
    EXPECT_EQ(shownTexts(), QStringList{u"PREUZMI POREKLO I GME BROJ IZ GOO?"_s});
    EXPECT_EQ(shown.value(0).caption, u"PREUZIMANJE POREKLA"_s);
    const QStringList got{pig.HB, pig.RB, pig.GME_DEO, pig.MB_O, pig.ODG_OTAC, pig.OTAC, pig.HBOCA, pig.MB_M, pig.ODG_MAJKA,
                          pig.MAJKA, pig.HBMAJKE, pig.ODG_OO, pig.OO, pig.OM, pig.MO, pig.MM};
    // The sire's number 12340-000000201 gives breeder 123 and tattoo 000000201; the sire's sire's
    // 7770-123 gives 77 and 123. The sire has no herd book number (0), so HBOCA falls back to its
    // register number with the prefix RB:, while the dam's 900 stands without a prefix.
    EXPECT_EQ(got, (QStringList{u"555"_s, u" 77 "_s, u"A"_s, u"12340-000000201"_s, u"123"_s, u"000000201"_s, u"RB:12"_s,
                                u"5550-000000302"_s, u"55"_s, u"000000302"_s, u"900"_s, u"77"_s, u"123"_s, u"keep"_s,
                                u"old"_s, u"mm"_s}));
    EXPECT_EQ(pig.OKLJUC, 1001);
    EXPECT_EQ(pig.MKLJUC, 1002);
    // Read from the table, not from the buffer: the 555 taken above must not have been written by
    // the procedure.
    EXPECT_EQ(pigValue(u"101"_s, u"HB"_s), QString());   // the form stores it
}

TEST_P(SvinjeRegistryTakeOver, AMissingSireIsToldAndTheDamStillTaken)
{
    pigInBuffer(u"102"_s);
    SVINJE &pig = windows->record<SVINJE>();
    // Declines the herd book question alone; the opening question and the notice about the sire
    // get button 1.
    answerBy([](const QString &text) { return text.startsWith(u"Uneti HB"_s) ? 2 : 1; });
    EXPECT_EQ(run(u"PreuzmiPorekloIzGOO"_s), ResponseCode::Completed);
    const QStringList texts = shownTexts();
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[1], u"Uneti HB broj (12) nije isti kao u bazi GOO (444), da upišem broj iz GOO?"_s);
    // The key told is 0 because the registry row of 1006 itself names no sire.
    EXPECT_TRUE(texts[2].startsWith(u"Otac grla nije u bazi GOO (ključ 0), pa podaci oca nisu preuzeti; ostali preci "
                                    "jesu.\n"_s))
        << texts[2].toStdString();
    // The first line is for the user; the details with this marker come only after the line break.
    EXPECT_TRUE(texts[2].section(u'\n', 1).contains(u" #O "_s)) << texts[2].toStdString();
    EXPECT_EQ(pig.HB, u"12"_s);   // "NE"
    EXPECT_EQ(pig.MAJKA, u"000000302"_s);
    EXPECT_EQ(pig.MKLJUC, 1002);
    EXPECT_EQ(pig.OKLJUC, 0);

    // A pig the registry does not hold is left as it was.
    pigInBuffer(u"103"_s);
    // Changed in the buffer only. No registry row has this key, so the procedure has to give up
    // before it touches the ancestors.
    windows->record<SVINJE>().KLJUC = 4711;
    answerBy([](const QString &) { return 1; });
    EXPECT_EQ(run(u"PreuzmiPorekloIzGOO"_s), ResponseCode::Cancelled);
    EXPECT_TRUE(windows->record<SVINJE>().MAJKA.isEmpty());
    // "NE" to the first question: nothing read.
    pigInBuffer(u"101"_s);
    answerBy([](const QString &) { return 2; });
    EXPECT_EQ(run(u"PreuzmiPorekloIzGOO"_s), ResponseCode::Cancelled);
    // HB would have become 555 had the registry been read after the refusal.
    EXPECT_TRUE(windows->record<SVINJE>().HB.isEmpty());
}

TEST_P(SvinjeRegistryTakeOver, NumbersAreTakenSilentlyIntoAnEmptyOneElseAfterTheQuestion)
{
    struct Case { const char *local; qint32 central; int answer; const char *result; bool asked; };
    // Blanks around the number and an HB prefix do not make it a different one. A zero in the
    // registry is passed over when the local number is empty, but against a local 12 it is asked
    // about, and DA writes "0".
    const Case cases[] = {
        {"", 555, 1, "555", false},   {"123", 555, 2, "123", true}, {"123", 555, 1, "555", true},
        {" 555 ", 555, 1, " 555 ", false}, {"HB555", 555, 1, "HB555", false}, {"12", 0, 1, "0", true},
        {"", 0, 1, "", false},
    };
    // Both numbers follow the same rules, so each case runs once for HB and once for RB; even the
    // HB prefix is ignored in RB.
    for (const bool herdBook : {true, false})
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.local) + " " + std::to_string(c.central) + (herdBook ? " HB" : " RB"));
            // A new pig for each case, with GME_DEO empty, so that a part found there afterwards
            // can only come from this call.
            SVINJE pig;
            (herdBook ? pig.HB : pig.RB) = QString::fromLatin1(c.local);
            shown.clear();
            answerBy([&](const QString &) { return c.answer; });
            const bool changed = takeOverNumber(pig, herdBook, c.central, u"B"_s);
            EXPECT_EQ(herdBook ? pig.HB : pig.RB, QString::fromLatin1(c.result));
            // The part goes in together with the number: it is set exactly when the function
            // reports a change, and a declined or needless take-over leaves it empty.
            EXPECT_EQ(changed, pig.GME_DEO == u"B"_s);
            ASSERT_EQ(shown.size(), c.asked ? 1 : 0);
            if (c.asked) {
                EXPECT_EQ(shown[0].caption, herdBook ? u"UPIS HB BROJA"_s : u"UPIS RB BROJA"_s);
                // NE is the default, so the local number is replaced only by a deliberate DA.
                EXPECT_EQ(shown[0].defaultButton, 2);
                EXPECT_EQ(shown[0].buttons, (QStringList{u"DA"_s, u"NE"_s}));
            }
        }
}

// Needs no database, hence a plain test that runs once and not per engine.
TEST(SvinjeRegistryNumber, GivesTheBreederAndTattooWithItsHyphenPastTheFourth)
{
    struct Case { const char *number; const char *breeder, *tattoo; bool found; };
    // The breeder is what stands before the hyphen less its last two characters, four at most:
    // 12340 gives 123, and ABCDEFGH gives ABCD, not six letters. The tattoo is what follows, nine
    // characters at most. In 5550- the hyphen is the fifth character, the earliest accepted; in
    // ABC- it is the fourth and nothing is found.
    const Case cases[] = {
        {"12340-000000201", "123", "000000201", true}, {"5550-000000302", "55", "000000302", true},
        {"ABCDEFGH-1234567890", "ABCD", "123456789", true}, {"ABC-999", "", "", false},
        {"-12", "", "", false}, {"NOHYPHEN", "", "", false}, {"", "", "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        const RegistryNumberOrigin o = originOfRegistryNumber(QString::fromLatin1(c.number));
        EXPECT_EQ(o.found, c.found);
        // When nothing is found both parts have to be empty, not half filled.
        EXPECT_EQ(o.breeder, QString::fromLatin1(c.breeder));
        EXPECT_EQ(o.tattoo, QString::fromLatin1(c.tattoo));
    }
}

TEST_P(SvinjeRegistryTakeOver, ARequestsAnimalsTakeTheirNumbersInOneRun)
{
    ASSERT_TRUE(datatest::insertRow<ZAHTEVHBZ>(*session, [](ZAHTEVHBZ &h) {
        h.BROJ = 7;
        h.UKGRLA = 3;
    }));
    for (const char *id : {"RS7001", "RS7002", "RS7003"})
        ASSERT_TRUE(datatest::insertRow<ZAHTEVHBSZ>(*session, [&](ZAHTEVHBSZ &l) {
            l.BROJ = 7;
            l.SH_VLASNIKA = u"0001"_s;
            l.ID = QString::fromLatin1(id);
        }));
    // RS7003 is pig 103, without a key: passed over.
    exec(u"UPDATE {SVINJE} SET KLJUC = 1006 WHERE ID = 'RS7002'"_s);
    exec(u"UPDATE {SVINJE} SET KLJUC = 0 WHERE ID = 'RS7003'"_s);
    // The procedure is given its request through the buffer, so the number here has to match the
    // rows inserted above.
    windows->record<ZAHTEVHBZ>().BROJ = 7;
    windows->record<ZAHTEVHBZ>().UKGRLA = 3;
    answerBy([](const QString &text) { return text.startsWith(u"Uneti"_s) ? 2 : 1; });
    EXPECT_EQ(run(u"PreuzmiHBBrojeveIzGOO"_s), ResponseCode::Completed);
    // Unlike the take-over in the form, this run writes to the table. RS7002 keeps 12 because its
    // question was declined, and gets neither an RB, the registry having 0, nor a part.
    EXPECT_EQ(rows(u"SELECT ID, HB, RB, GME_DEO FROM {SVINJE} WHERE ID IN ('RS7001', 'RS7002', 'RS7003') ORDER BY ID"_s),
              (QStringList{u"RS7001|555|77|A"_s, u"RS7002|12||"_s, u"RS7003|||"_s}));
    const QStringList texts = shownTexts();
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0], u"Preuzmi brojeve GME iz baze GOO?"_s);
    EXPECT_EQ(texts[1], u"Uneti HB broj (12) nije isti kao u bazi GOO (444), da upišem broj iz GOO?"_s);
    // RS7002 counts as written although its number was declined; only the animal without a key is
    // counted as passed over.
    EXPECT_EQ(texts[2], u"Upisano grla: 2, preskočeno: 1."_s);
}

TEST_P(SvinjeRegistryTakeOver, KeysGoToThePigsWithoutOneThatTheRegistryHoldsOnce)
{
    struct Row { qint32 key; const char *earTag, *letter, *number, *registryNumber; };
    const Row registry[] = {
        {2001, "rs7004", "", "", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},   // pig 104, the case aside
        {2002, "7RS005", "", "", "0005-105"},                     // pig 105, its third character first
        {2003, "RS7006", "", "", ""},  {2004, "RS7006", "", "", ""},   // pig 106 twice: passed over
        {2005, "RS7001", "", "", ""},                             // pig 101 keeps the key it has
        {2006, "", "r", "S7007", "0007-107"},                     // pig 107 by its letter and number
    };
    for (const Row &r : registry)
        ASSERT_TRUE(datatest::insertRow<SVINJEGOO>(*session, [&](SVINJEGOO &g) {
            g.GRLO = r.key;
            // The parents' keys are derived from the row's own, so an expected value shows its
            // source: 2001 must give 12001 and 22001.
            g.OTAC = r.key + 10000;
            g.MAJKA = r.key + 20000;
            g.USNAMARKICA = QString::fromLatin1(r.earTag);
            g.ID_SLOVO = QString::fromLatin1(r.letter);
            g.ID_BROJ = QString::fromLatin1(r.number);
            g.MATICNI_BROJ = QString::fromLatin1(r.registryNumber);
        }));
    // A NULL key next to the zero ones. No registry row matches this pig, so it must come out of
    // each run without a key.
    exec(u"UPDATE {SVINJE} SET KLJUC = NULL WHERE ID = 'RS7008'"_s);
    const auto keys = [this] {
        return rows(u"SELECT ID, KLJUC, MB, OKLJUC, MKLJUC FROM {SVINJE} WHERE ID IN "
                    "('RS7001', 'RS7004', 'RS7005', 'RS7006', 'RS7007', 'RS7008') ORDER BY ID"_s);
    };
    const QStringList before = keys();
    // Runs the keys window once and returns the second message, the result. The choice in the
    // first message is 1 to match by ear tag, 2 by letter and number, 3 to give up; after giving
    // up there is no second message and the text is empty.
    const auto runWith = [&](int how) {
        answerBy([how](const QString &text) { return text.startsWith(u"Preuzmi kljuceva"_s) ? how : 1; });
        callWindow(u"PreuzmiKljuceve"_s, ui::RequestCode::None, [](ui::WindowController &c) {
            c.widget()->window()->findChild<QPushButton *>(u"ok"_s)->click();
        });
        return shownTexts().value(1);
    };
    EXPECT_EQ(runWith(3), QString());   // "ODUSTANI"
    EXPECT_EQ(keys(), before);
    EXPECT_EQ(runWith(1), u"Upisano ključeva: 2.\nGrla koja su u bazi GOO više puta (nisu upisana): RS7006"_s);
    EXPECT_EQ(shown.value(0).defaultButton, 3);
    const QStringList once = keys();
    // The 26 letters of the registry number are cut to 19 in MB. RS7001 keeps 1000 although row
    // 2005 carries its ear tag, and RS7007 waits for the match by letter and number.
    EXPECT_EQ(once, (QStringList{u"RS7001|1000||0|0"_s, u"RS7004|2001|ABCDEFGHIJKLMNOPQRS|12001|22001"_s,
                                 u"RS7005|2002|0005-105|12002|22002"_s, u"RS7006|0||0|0"_s, u"RS7007|0||0|0"_s,
                                 u"RS7008|0||0|0"_s}));
    // A second run finds nothing new, but RS7006 still has no key and is therefore named again.
    EXPECT_EQ(runWith(1), u"Upisano ključeva: 0.\nGrla koja su u bazi GOO više puta (nisu upisana): RS7006"_s);
    EXPECT_EQ(keys(), once);
    // Rows 2003 and 2004 have no letter or number, so this way of matching meets no duplicates and
    // the message has one line.
    EXPECT_EQ(runWith(2), u"Upisano ključeva: 1."_s);
    EXPECT_EQ(keys().value(4), u"RS7007|2006|0007-107|12006|22006"_s);
}

TEST_P(SvinjeRegistryTakeOver, AFailedKeyTakeOverSaysWhatToDoAndWritesNoKey)
{
    ASSERT_TRUE(datatest::insertRow<SVINJEGOO>(*session, [](SVINJEGOO &g) {
        g.GRLO = 2001;
        g.USNAMARKICA = u"RS7004"_s;
    }));
    const QStringList before = rows(u"SELECT ID, KLJUC FROM {SVINJE} ORDER BY ID"_s);
    // The registry stays open on the session; its table goes from under it.
    ASSERT_TRUE(session->access<SVINJE>().open() && session->access<SVINJEGOO>().open());
    exec(u"DROP TABLE {SVINJEGOO}"_s);
    const KeyTakeOver done = takeOverRegistryKeys(*session, true);
    EXPECT_TRUE(done.failure.startsWith(u"Ključevi nisu upisani, nijedno grlo nije promenjeno. Proverite vezu sa bazom "
                                        "i pokrenite preuzimanje ponovo.\n"_s))
        << done.failure.toStdString();
    // The engine's details follow the advice, behind this marker.
    EXPECT_TRUE(done.failure.contains(u" #A "_s)) << done.failure.toStdString();
    EXPECT_EQ(done.taken, 0);
    EXPECT_EQ(rows(u"SELECT ID, KLJUC FROM {SVINJE} ORDER BY ID"_s), before);
}

// The keys window chosen twice from the menu is one window (two would run
// the take-over twice at once); Esc is its Cancel: it closes, no key written.
TEST_P(SvinjeRegistryTakeOver, TheKeysWindowOpensOnceFromTheMenuAndEscCancelsIt)
{
    // A key ready to be taken for RS7004: were the take-over to run on Esc, the comparison at the
    // end would show it.
    ASSERT_TRUE(datatest::insertRow<SVINJEGOO>(*session, [](SVINJEGOO &g) {
        g.GRLO = 2001;
        g.USNAMARKICA = u"RS7004"_s;
    }));
    const QStringList before = rows(u"SELECT ID, KLJUC FROM {SVINJE} ORDER BY ID"_s);
    // Counts only the visible windows with the keys caption, so a window that is merely hidden is
    // taken as closed.
    const auto open = [this] {
        QList<QMdiSubWindow *> keys;
        for (QMdiSubWindow *w : frame->mdiArea()->subWindowList())
            if (!w->isHidden() && w->windowTitle() == u"PREUZIMANJE KLJUCEVA IZ BAZE GOO"_s)
                keys << w;
        return keys;
    };
    frame->startProcedure(u"PreuzmiKljuceve"_s);
    frame->startProcedure(u"PreuzmiKljuceve"_s);
    ASSERT_EQ(open().size(), 1);
    QWidget *window = open().first();
    // The frame is shown and made active so that the button can hold the focus when the key
    // arrives.
    frame->show();
    QApplication::setActiveWindow(frame.get());
    auto *ok = window->findChild<QPushButton *>(u"ok"_s);
    ASSERT_TRUE(ok);
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Escape);
    // The closing may need the event loop to run, so it is waited for; the wait ends as soon as
    // the window is gone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return open().isEmpty(); }, 60000));
    EXPECT_EQ(shownMessages(), QStringList());
    EXPECT_EQ(rows(u"SELECT ID, KLJUC FROM {SVINJE} ORDER BY ID"_s), before);
}

// The caption is drawn whole in a title bar as wide as the window, beside its
// icon and its minimise, maximise and close buttons.
TEST_P(SvinjeRegistryTakeOver, TheKeysWindowShowsItsWholeCaption)
{
    callWindow(u"PreuzmiKljuceve"_s, ui::RequestCode::None, [](ui::WindowController &c) {
        QWidget *window = c.widget()->window();
        // The title bar is described by hand and measured through the style, so nothing has to be
        // drawn. The flags are set before the height is asked for, as the style reads it from the
        // same option.
        QStyleOptionTitleBar bar;
        bar.initFrom(window);
        bar.text = window->windowTitle();
        bar.icon = window->windowIcon();
        bar.titleBarFlags = Qt::SubWindow | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                            | Qt::WindowCloseButtonHint;
        bar.subControls = QStyle::SC_All;
        bar.rect = QRect(0, 0, window->width(), window->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, window));
        // The room left for the text once the style has placed the icon and the buttons.
        const QRect label = window->style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, window);
        EXPECT_EQ(bar.text, u"PREUZIMANJE KLJUCEVA IZ BAZE GOO"_s);
        EXPECT_GE(label.width(), QFontMetrics(QApplication::font()).horizontalAdvance(bar.text))
            << "window " << window->width() << " wide";
    });
}

// Repeats each TEST_P above for every engine in the list.
INSTANTIATE_TEST_SUITE_P(Engines, SvinjeRegistryTakeOver, HB_ENGINES);

} // namespace
