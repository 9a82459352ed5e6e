// The closing of Koze's kidding register on each engine: the highest number
// shown beside the typed start in the register year of the from-date, the
// numbering's order and the rows it leaves alone, the refusal of a start
// below the highest number, the copy into the goat register, two closings and
// two tattoo runs on two connections; the tattoo formats, the rows a run
// skips, the clearing; the closing window's words, the tattoo window's next
// number and the owner's help in its entry's tip, the correction's bar, and the dates and numbers
// the windows refuse.

#include "kiddingfixture.h"

#include "koze/kidding-register/closedregister.h"

#include "families/flock/tests/calvings/breedperiodorders.h"
#include "families/flock/tests/calvings/flockclosedregisterfixture.h"
#include "families/flock/calvingregister/breedregisterwindows.h"
#include "platform/data/exec.h"
#include "platform/ui/processwindow.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;
using ui::RequestCode;

namespace {

namespace br = flock::birthregister;
using koze::PJAG;
using koze_kidding_test::day;

const QString kBreed = u"SANSKA"_s;

struct ClosedTraits
{
    static const br::BreedRegister &birthRegister() { return koze::kiddingRegister(); }
    static inline const QString breed = kBreed;
    static inline const QString dam = u"RK0000000001"_s;
    static inline const QString damTattoo = u"D1"_s;
    static inline const QString youngPrefix = u"K-"_s;
};

class KozeClosedRegister : public flockbirthtest::ClosedRegisterFixture<koze_kidding_test::KiddingTest, ClosedTraits>
{
protected:
    br::FlockTattooOutcome tattoo(data::Session &s, quint32 first, const br::FlockTattooFormat &format = {})
    {
        return br::assignFlockTattoos(
            s, koze::kiddingRegister(),
            {.period = {.breed = kBreed, .from = day(2024, 3, 1), .to = day(2024, 3, 31)}, .first = first,
             .format = format});
    }
};

TEST_P(KozeClosedRegister, TheHighestNumberOfTheFromDatesRegisterYear)
{
    young(u"a"_s, day(2023, 9, 20), u"0001"_s, u"D1"_s, 40, 2023);
    young(u"b"_s, day(2023, 10, 1), u"0001"_s, u"D1"_s, 6, 2024);
    young(u"c"_s, day(2023, 10, 5), u"0001"_s, u"D1"_s, 90, 2024, u"X druga OOO"_s);
    struct Case { qint32 from; qint32 shown; } cases[] = {
        {day(2023, 10, 1), 6},    // register year 2024, a number on the day counts too
        {day(2023, 10, 2), 6},    // the "X" row is never counted
        {day(2023, 9, 30), 40},   // register year 2023
    };
    for (const Case &c : cases) {
        qint32 shown = -1;
        ASSERT_TRUE(br::shownMaximum(*session, koze::kiddingRegister(), kBreed, c.from, &shown));
        EXPECT_EQ(shown, c.shown) << c.from;
    }
}

TEST_P(KozeClosedRegister, TheNumberingOrderAndTheRowsItLeaves)
{
    // Start 0 gives 1; one date by register owner, then the dam's tattoo, then
    // the row key; an "X" row keeps 0 and leaves no gap; a numbered row keeps
    // its number.
    young(u"r2"_s, day(2024, 3, 1), u"0001"_s, u"D1"_s);
    young(u"r1"_s, day(2024, 3, 1), u"0001"_s, u"D1"_s);
    young(u"b"_s, day(2024, 3, 1), u"0001"_s, u"C9"_s);
    young(u"a"_s, day(2024, 3, 1), u"0002"_s, u"A1"_s);
    young(u"x"_s, day(2024, 3, 1), u"0001"_s, u"A0"_s, 0, 0, u"X iz druge OOO"_s);
    young(u"d"_s, day(2024, 3, 2), u"0001"_s, u"A0"_s, 0, 0, u"uginulo"_s);
    const br::BreedClosing out = close(*session, day(2024, 3, 1), day(2024, 3, 31), 0);
    ASSERT_TRUE(out.ok()) << out.result.text().toStdString();
    EXPECT_EQ(out.numbered, 5);
    EXPECT_EQ(numbers(), (QStringList{u"a|4"_s, u"b|1"_s, u"d|5"_s, u"r1|2"_s, u"r2|3"_s, u"x|0"_s}));
    // A start below the highest number gave duplicate numbers: refused.
    young(u"n"_s, day(2024, 4, 1));
    const br::BreedClosing below = close(*session, day(2024, 4, 1), day(2024, 4, 30), 3);
    EXPECT_TRUE(below.belowMaximum);
    EXPECT_EQ(below.maximum, 5);
    EXPECT_EQ(numbers().at(3), u"n|0"_s);
}

TEST_P(KozeClosedRegister, TheCopyIntoTheGoatRegisterWithAndWithoutCorrection)
{
    youngInTheRegister();
    young(u"a"_s, day(2024, 3, 1), u"0001"_s, u"D1"_s, 11);
    young(u"b"_s, day(2024, 3, 2), u"0001"_s, u"D1"_s, 12);
    for (const bool correct : {false, true}) {
        ASSERT_TRUE(br::copyBreedNumbersIntoAnimals(*session, koze::kiddingRegister(), day(2024, 3, 1),
                                                    day(2024, 3, 31), correct));
        const QStringList expected = correct ? QStringList{u"K-a|11|2024"_s, u"K-b|12|2024"_s}
                                             : QStringList{u"K-a|11|2024"_s, u"K-b|3|2020"_s};
        EXPECT_EQ(youngNumbers(), expected);
    }
}

TEST_P(KozeClosedRegister, TwoNumberingsAndTwoTattooRunsOnTwoConnectionsWriteNoKidTwice)
{
    young(u"a"_s, day(2024, 3, 1));
    young(u"b"_s, day(2024, 3, 2));
    std::unique_ptr<data::Session> other = newSession();
    ASSERT_TRUE(other->connect());
    ASSERT_TRUE(close(*session, day(2024, 3, 1), day(2024, 3, 31), 0).ok());
    const br::BreedClosing again = close(*other, day(2024, 3, 1), day(2024, 3, 31), 0);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.numbered, 0);
    EXPECT_EQ(numbers(), (QStringList{u"a|1"_s, u"b|2"_s}));
    // The second run finds the rows the first one wrote (the numbered ones asked for too).
    br::FlockTattooRequest request{.period = {.breed = kBreed, .from = day(2024, 3, 1), .to = day(2024, 3, 31)},
                                   .first = 1, .format = {}, .alsoNumbered = true};
    ASSERT_EQ(br::assignFlockTattoos(*session, koze::kiddingRegister(), request).given, 2);
    request.first = 50;
    EXPECT_EQ(br::assignFlockTattoos(*other, koze::kiddingRegister(), request).given, 0);
    EXPECT_EQ(tattoos(), (QStringList{u"a|00001"_s, u"b|00002"_s}));
}

// Five kids of one register year closed in every order of two and three
// periods, within the year and across 1 October: no number twice in a year
// (the later part closed first once gave the earlier part 1, 2 again).
TEST_P(KozeClosedRegister, ClosingsInEveryOrderGiveNoNumberTwiceInARegisterYear)
{
    young(u"a"_s, day(2023, 9, 25));
    young(u"b"_s, day(2023, 10, 20));
    young(u"c"_s, day(2023, 12, 5));
    young(u"d"_s, day(2024, 2, 10));
    young(u"e"_s, day(2024, 5, 3));
    young(u"f"_s, day(2024, 5, 4));
    using breedperiodorders::Period;
    breedperiodorders::closeInEveryOrder(
        *session, koze::kiddingRegister(), kBreed,
        {{{day(2023, 10, 1), day(2024, 3, 31)}, {day(2024, 1, 1), day(2024, 9, 30)}},
         {{day(2023, 10, 1), day(2023, 12, 31)}, {day(2024, 1, 1), day(2024, 3, 31)}, {day(2024, 4, 1), day(2024, 9, 30)}}},
        5);
    breedperiodorders::closeInEveryOrder(
        *session, koze::kiddingRegister(), kBreed,
        {{{day(2023, 9, 1), day(2023, 10, 31)}, {day(2023, 11, 1), day(2024, 9, 30)}},
         {{day(2023, 9, 1), day(2023, 9, 30)}, {day(2023, 10, 1), day(2024, 1, 31)}, {day(2024, 2, 1), day(2024, 9, 30)}}},
        6);
}

FLOCK_TATTOO_FORMATS_CASE(KozeClosedRegister)

TEST_P(KozeClosedRegister, TheTattooRunSkipsAndGoesToFiveDigits)
{
    young(u"1"_s, day(2024, 3, 1));
    young(u"2"_s, day(2024, 3, 2), u"0001"_s, u"D1"_s, 0, 0, u"U"_s);
    young(u"3"_s, day(2024, 3, 3), u"0001"_s, u"D1"_s, 0, 0, u"m"_s);
    young(u"4"_s, day(2024, 3, 4), u"0001"_s, u"D1"_s, 0, 0, u"+ dobro"_s);
    young(u"5"_s, day(2024, 3, 5), u"0001"_s, u"D1"_s, 0, 0, u"X"_s);
    young(u"6"_s, day(2024, 3, 6));
    const br::FlockTattooOutcome out = tattoo(*session, 9999, {.digits = 4});
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    EXPECT_EQ(out.given, 3);
    EXPECT_EQ(out.digits, 5);
    EXPECT_EQ(tattoos(), (QStringList{u"1|9999"_s, u"2|"_s, u"3|"_s, u"4|10000"_s, u"5|"_s, u"6|10001"_s}));
    // The clearing takes the unnumbered rows of the period whose tattoo lies
    // from first to last as text ("9999" among them).
    ASSERT_TRUE(data::exec(*session, u"UPDATE {PJAG} SET BROJ_REGISTRA = 8 WHERE RECNO = '6'"_s));
    int cleared = 0;
    ASSERT_TRUE(br::clearFlockTattoos(*session, koze::kiddingRegister(),
                                      {.period = {.breed = kBreed, .from = day(2024, 3, 1), .to = day(2024, 3, 31)},
                                       .firstTattoo = u"10000"_s, .lastTattoo = u"99999"_s},
                                      &cleared));
    EXPECT_EQ(cleared, 2);
    EXPECT_EQ(tattoos(), (QStringList{u"1|"_s, u"2|"_s, u"3|"_s, u"4|"_s, u"5|"_s, u"6|10001"_s}));
}

TEST_P(KozeClosedRegister, TheTattoosIntoTheYearlingsOfThePeriod)
{
    // A yearling of one kid, one of two kids of different tattoos, one of a kid
    // without a tattoo, one not entered from its birth, one of a kid after the period.
    const struct { const char *acs; int yearling; } goats[] = {
        {"K-a", 1}, {"K-b", 1}, {"K-c", 1}, {"K-d", 0}, {"K-e", 1}};
    for (const auto &g : goats)
        ASSERT_TRUE(datatest::insertRow<koze::Ovce>(*session, [&](koze::Ovce &o) {
            o.ACS = QString::fromLatin1(g.acs);
            o.TETOVIR = u"OLD"_s;
            o.SILJEZE = quint8(g.yearling);
        }));
    const struct { const char *recno, *acs, *tattoo; qint32 on; } kids[] = {
        {"1", "K-a", "00011", day(2024, 3, 1)}, {"2", "K-b", "00021", day(2024, 3, 2)},
        {"3", "K-b", "00022", day(2024, 3, 3)}, {"4", "K-c", "", day(2024, 3, 4)},
        {"5", "K-d", "00051", day(2024, 3, 5)}, {"6", "K-e", "00061", day(2024, 4, 5)}};
    for (const auto &k : kids) {
        young(QString::fromLatin1(k.recno), k.on);
        ASSERT_TRUE(data::exec(*session, u"UPDATE {PJAG} SET ACS = :a, TETOVIR = :t WHERE RECNO = :r"_s,
                               {{u"a"_s, QString::fromLatin1(k.acs)}, {u"t"_s, QString::fromLatin1(k.tattoo)},
                                {u"r"_s, QString::fromLatin1(k.recno)}}));
    }
    int copied = -1, left = -1;
    ASSERT_TRUE(br::copyBreedTattoosIntoAnimals(*session, koze::kiddingRegister(), day(2024, 3, 1), day(2024, 3, 31),
                                                &copied, &left));
    EXPECT_EQ(copied, 1);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(column(u"SELECT ACS, TETOVIR FROM {Ovce} WHERE ACS LIKE 'K-%' ORDER BY ACS"_s),
              (QStringList{u"K-a|00011"_s, u"K-b|OLD"_s, u"K-c|OLD"_s, u"K-d|OLD"_s, u"K-e|OLD"_s}));
}

TEST_P(KozeClosedRegister, TheClosingWindowInTheGoatsWords)
{
    young(u"a"_s, day(2024, 1, 5), u"0001"_s, u"D1"_s, 7);
    young(u"b"_s, day(2024, 2, 5));
    workingPeriod(day(2024, 2, 1), day(2024, 2, 28));
    flock::breedRegisterValues().lastNumber = 7;
    callWindow<ui::WindowController>(u"SetZakljuciRegistar"_s, RequestCode::None, [&](ui::WindowController &w) {
        EXPECT_EQ(w.widget()->windowTitle(), u"ZAKLJUČIVANJE REGISTRA JARENJA"_s);
        EXPECT_EQ(w.widget()->findChild<QLabel *>(u"maximum"_s)->text().trimmed(), u"7"_s);
        w.widget()->findChild<QPushButton *>(u"ok"_s)->click();
    });
    EXPECT_EQ(numbers(), (QStringList{u"a|7"_s, u"b|8"_s}));
}

// The tattoo window asks whether the numbered kids take a tattoo too, "Ne"
// the default: answered so, the numbered kid keeps none.
TEST_P(KozeClosedRegister, TheTattooWindowsQuestionDefaultsToNe)
{
    young(u"a"_s, day(2024, 3, 5));
    young(u"b"_s, day(2024, 3, 6), u"0001"_s, u"D1"_s, 4);
    workingPeriod(day(2024, 3, 1), day(2024, 3, 31));
    flock::breedRegisterValues().firstTattoo = 5;
    messages->setAnswer(2);
    callWindow<ui::WindowController>(u"SetDodelaTetovira"_s, RequestCode::None, [&](ui::WindowController &w) {
        w.widget()->findChild<QPushButton *>(u"ok"_s)->click();
    });
    const auto asked = std::find_if(messages->messages().cbegin(), messages->messages().cend(),
                                    [](const ui::MessageRequest &m) { return m.caption == u"UPIS TETOVIRA"_s; });
    ASSERT_NE(asked, messages->messages().cend());
    EXPECT_EQ(asked->text, u"Upis tetovira i kod grla koja imaju dodeljen broj registra?"_s);
    EXPECT_EQ(asked->defaultButton, 2);
    EXPECT_EQ(tattoos(), (QStringList{u"a|00005"_s, u"b|"_s}));
}

// The tattoo window shows the next number with its leading zeros, a number
// typed there too once the entry is left, and tells in its tip that the year
// is added by itself.
TEST_P(KozeClosedRegister, TheTattooWindowShowsTheNextNumberWithLeadingZeros)
{
    flock::breedRegisterValues().firstTattoo = 5;
    callWindow<ui::WindowController>(u"SetDodelaTetovira"_s, RequestCode::None, [&](ui::WindowController &w) {
        QLineEdit *first = w.widget()->findChild<QLineEdit *>(u"first"_s);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->text(), u"00005"_s);
        first->setText(u"7"_s);
        first->setModified(true);
        emit first->editingFinished();
        EXPECT_EQ(first->text(), u"00007"_s);
        EXPECT_EQ(first->toolTip(), u"Prvi naredni broj tetovira.\nAko koristite oznaku za godinu ignorisite je, "
                                    u"racunar ce je sam dodati!"_s);
    });
}

// The progress bars of the windows that close while it lives, as each one
// closed: "title|value/maximum" (the window keeps its bar in thousandths).
class ClosedBars : public QObject
{
public:
    ClosedBars() { qApp->installEventFilter(this); }
    ~ClosedBars() override { qApp->removeEventFilter(this); }
    QStringList seen;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *window = qobject_cast<ui::ProcessWindow *>(object);
        if (window && event->type() == QEvent::Hide)
            if (const auto *bar = window->findChild<QProgressBar *>())
                seen << u"%1|%2/%3"_s.arg(window->windowTitle()).arg(bar->value()).arg(bar->maximum());
        return false;
    }
};

// The correction's bar has two steps, one before and one after its statement:
// the window closes with it full.
TEST_P(KozeClosedRegister, TheTattooCorrectionsBarGoesItsTwoSteps)
{
    young(u"a"_s, day(2024, 3, 5));
    workingPeriod(day(2024, 3, 1), day(2024, 3, 31));
    ClosedBars bars;
    callWindow<ui::WindowController>(u"SetUpisiTetovir"_s, RequestCode::None, [&](ui::WindowController &w) {
        w.widget()->findChild<QPushButton *>(u"ok"_s)->click();
    });
    EXPECT_EQ(bars.seen, QStringList{u"KOREKCIJA TETOVIR BROJEVA...|1000/1000"_s});
}

// The tattoo windows tell what an owner code does in the owner entry's tip,
// and beside it only that an empty one means every owner.
TEST_P(KozeClosedRegister, TheTattooWindowsOwnerHelpIsTheEntrysTip)
{
    const struct { const char *window; QString help; } cases[] = {
        {"SetDodelaTetovira", u"Ako je uneta sifra tetoviri ce biti dodeljeni samo za tog vlasnika."_s},
        {"SetBrisanjeTetovira", u"Ako je uneta sifra brisanje tetovira samo za odabranog vlasnika."_s},
    };
    for (const auto &c : cases) {
        callWindow<ui::WindowController>(QString::fromLatin1(c.window), RequestCode::None, [&](ui::WindowController &w) {
            const QLineEdit *owner = w.widget()->findChild<QLineEdit *>(u"owner"_s);
            ASSERT_NE(owner, nullptr) << c.window;
            EXPECT_EQ(owner->toolTip(), c.help) << c.window;
            QStringList texts;
            for (const QLabel *l : w.widget()->findChildren<QLabel *>())
                texts << l->text();
            EXPECT_TRUE(texts.contains(u"ostavite prazno za sve vlasnike"_s)) << c.window;
            EXPECT_FALSE(texts.contains(c.help)) << c.window;
        });
    }
}

// A date or a number that does not read is refused naming its field and the
// window stays open: no number, tattoo or kept period changes (read as day 0,
// a from-date opened the period at the first kidding ever; read as 0, a first
// tattoo gave "00000").
TEST_P(KozeClosedRegister, ATypedValueThatDoesNotReadIsRefusedAndChangesNothing)
{
    young(u"a"_s, day(2024, 1, 5), u"0001"_s, u"D1"_s, 7);
    young(u"b"_s, day(2024, 3, 5));
    ASSERT_TRUE(data::exec(*session, u"UPDATE {PJAG} SET TETOVIR = '00001' WHERE RECNO = 'a'"_s));
    youngInTheRegister();
    workingPeriod(day(2024, 3, 1), day(2024, 3, 31));
    flock::breedRegisterValues().lastNumber = 7;
    flock::breedRegisterValues().firstTattoo = 5;
    const QString date = u" nije ispravan datum. Upišite datum kao 15/10/25."_s;
    const struct { const char *window, *entry, *typed; QString refusal; } cases[] = {
        {"SetZakljuciRegistar", "last", "1x", u"POSLEDNJI UPISANI BROJ: „1x“ nije ispravan broj."_s},
        {"SetZakljuciRegistar", "from", "31.02.24", u"OD DATUMA: „31.02.24“"_s + date},
        {"SetBrisanjeRegistra", "from", "x", u"OD DATUMA: „x“"_s + date},
        {"SetBrisanjeRegistra", "to", "32.03.24", u"DO DATUMA: „32.03.24“"_s + date},
        {"SetUpisiRegBr", "from", "x", u"od datuma: „x“"_s + date},
        {"SetUpisiTetovir", "to", "x", u"do datuma: „x“"_s + date},
        {"SetDodelaTetovira", "first", "5o", u"OD TETOVIRA: „5o“ nije ispravan broj."_s},
        {"SetDodelaTetovira", "from", "x", u"OD DATUMA: „x“"_s + date},
        {"SetBrisanjeTetovira", "from", "x", u"OD DATUMA: „x“"_s + date},
    };
    const QStringList before = numbers() + tattoos() + youngNumbers();
    for (const auto &c : cases) {
        const qsizetype shown = messages->messages().size();
        bool open = false;
        callWindow<ui::WindowController>(QString::fromLatin1(c.window), RequestCode::None, [&](ui::WindowController &w) {
            w.widget()->findChild<QLineEdit *>(QString::fromLatin1(c.entry))->setText(QString::fromLatin1(c.typed));
            w.widget()->findChild<QPushButton *>(u"ok"_s)->click();
            open = w.widget()->isVisible();
        });
        EXPECT_TRUE(open) << c.window << " " << c.entry;
        ASSERT_GT(messages->messages().size(), shown) << c.window << " " << c.entry;
        EXPECT_EQ(messages->messages().at(shown).text, c.refusal) << c.window << " " << c.entry;
        EXPECT_EQ(numbers() + tattoos() + youngNumbers(), before) << c.window << " " << c.entry;
        EXPECT_EQ(state->period().from, day(2024, 3, 1)) << c.window << " " << c.entry;
        EXPECT_EQ(state->period().to, day(2024, 3, 31)) << c.window << " " << c.entry;
        EXPECT_EQ(flock::breedRegisterValues().lastNumber, 7) << c.window;
        EXPECT_EQ(flock::breedRegisterValues().firstTattoo, 5u) << c.window;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeClosedRegister, HB_ENGINES);

} // namespace
