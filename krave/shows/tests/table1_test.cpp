// Table 1 over Krave's register: the categories by age, pregnancy and name,
// the herd-book and register texts, the calves of the calving register, the
// list's query narrowing the animals (and so the totals), and the print as text.

#include "kravetestsupport.h"
#include "reportgolden.h"

#include <QtWidgets/QWidget>

#include "krave/shows/table1print.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/appstate.h"

#include <QtCore/QRegularExpression>

namespace {

using namespace krave;

// SetUp stores one small herd through the session, and each test then calls readTable1,
// renderTable1 or both. Ages are set as days before a fixed day, so that animals land on either
// side of a category limit. The first two tests read the stored herd, one comparing every line as
// text and the other passing a query and printing the result. The last fills a table by hand,
// because it needs more lines than a page holds. Every test body runs once for each engine that
// the instantiation at the end supplies.
class Table1Test : public kravetest::EngineTest
{
protected:
    // A fixed day instead of the clock's keeps the ages exact whenever the test runs. Being a day
    // number, it takes plain subtraction: today - 183 is 29 December 2024.
    const qint32 today = core::dayNumber(2025, 6, 30);

    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be asked for here. Without the check the code below would go on to use a session that
        // may not have been opened.
        if (IsSkipped() || HasFatalFailure())
            return;
        state = std::make_unique<ui::AppState>();
        kravetest::Herd herd(*session);
        herd.place(QStringLiteral("P1"), QStringLiteral("Preljina"))
            .owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("P1"))
            .owner(QStringLiteral("0002"), QStringLiteral("Bora"), QStringLiteral("P1"));
        // Stores an animal of owner 0001 marked JUNICA, born `age` days before today. `more` is
        // tested before the call because calling an empty std::function throws.
        auto heifer = [&](const char *id, qint32 age, const std::function<void(GRLA &)> &more = {}) {
            herd.animal(QString::fromLatin1(id), QStringLiteral("0001"), [&](GRLA &g) {
                g.JUNICA = 1;
                g.DATUM = today - age;
                if (more)
                    more(g);
            });
        };
        // The three cows differ in where their texts come from. COW's HB gets a prefix,
        // "HB:12345", and its register text is put together from KNJIGA, GODREG and REGBR.
        herd.animal(QStringLiteral("COW"), QStringLiteral("0002"), [](GRLA &g) {
            g.HB = QStringLiteral("12345");
            g.KNJIGA = QStringLiteral("H05");
            g.GODREG = 2019;
            g.REGBR = 37;
            g.RBNASMOTRI = 12;
        });
        // An HB that already begins with "RB-" is shown as it stands, and REGISTAR2 alone gives
        // the register text "X/1".
        herd.animal(QStringLiteral("RBCOW"), QStringLiteral("0002"), [](GRLA &g) {
            g.HB = QStringLiteral("RB-77");
            g.REGISTAR2 = QStringLiteral("X/1");
        });
        // With only RB filled in, the herd-book text becomes "RB:R9".
        herd.animal(QStringLiteral("REGONLY"), QStringLiteral("0002"), [](GRLA &g) { g.RB = QStringLiteral("R9"); });
        // JUNICA is set here too, yet the line expected is "priplodni bik": the underscore that
        // opens the name decides before the heifer mark does.
        herd.animal(QStringLiteral("BULL"), QStringLiteral("0002"), [](GRLA &g) {
            g.IME_GRLA = QStringLiteral("_Bik");
            g.JUNICA = 1;
        });
        // STATUS "I" keeps this animal out of the lines and the totals of both tests that read the
        // herd.
        herd.animal(QStringLiteral("CULLED"), QStringLiteral("0002"), [](GRLA &g) { g.STATUS = QStringLiteral("I"); });
        // Two pairs around the age limits: 182 days is still "tele (žensko)" and 183 is "junica
        // 6-12 meseci"; 366 stays in that group and 367 moves to "junica 12-24 meseci".
        heifer("H182", 182);
        heifer("H183", 183);
        heifer("H366", 366);
        heifer("H367", 367);
        heifer("PLUS", 100);
        heifer("PSTAR", 500);
        heifer("NEG", 500);
        // An insemination can outrank age: PLUS, at 100 days, would otherwise be a calf. "N"
        // leaves NEG in its age group, while "?" makes PSTAR "steona junica" only as long as
        // checksEntered is off.
        herd.insemination(QStringLiteral("PLUS"), today - 50, [](Osemen &o) { o.NALAZ = QStringLiteral("+"); })
            .insemination(QStringLiteral("PSTAR"), today - 50, [](Osemen &o) { o.NALAZ = QStringLiteral("?"); })
            .insemination(QStringLiteral("NEG"), today - 50, [](Osemen &o) { o.NALAZ = QStringLiteral("N"); });
        // Calves of the register: a female one 200 days old whose mother is in the
        // register; a male one; one already in the register; one older than a year.
        herd.event(QStringLiteral("COW"), [&](Promene &p) {
            p.DATUM_T = today - 200;
            p.ID_TELETA = QStringLiteral("CALF200");
            p.POL = QStringLiteral("Ž");
            p.KNJIGA = QStringLiteral("H05");
            p.GODREG = 2024;
            p.REGBR = 5;
        });
        herd.event(QStringLiteral("COW"), [&](Promene &p) {
            p.DATUM_T = today - 20;
            p.ID_TELETA = QStringLiteral("BULLCALF");
            p.POL = QStringLiteral("M");
        });
        // This calf has the id of a heifer stored above, so it must give one line, not two.
        herd.event(QStringLiteral("COW"), [&](Promene &p) {
            p.DATUM_T = today - 30;
            p.ID_TELETA = QStringLiteral("H182");
        });
        herd.event(QStringLiteral("COW"), [&](Promene &p) {
            p.DATUM_T = today - 400;
            p.ID_TELETA = QStringLiteral("OLDCALF");
        });
    }

    // Flattens each line to "id|category|herd book|register|show number", so a whole table
    // compares as one text. Only the outer padding of the register number is trimmed; the spaces
    // inside it still count.
    QStringList lines(const common::shows::Table1 &t)
    {
        QStringList out;
        for (const common::shows::Table1Line &l : t.lines)
            out << QStringLiteral("%1|%2|%3|%4|%5").arg(l.id, l.category, l.herdBook, l.registerNumber.trimmed()).arg(l.showNumber);
        return out;
    }

    // Made anew for each test and kept as a member, so it is still there when the base class's
    // TearDown runs.
    std::unique_ptr<ui::AppState> state;
};

TEST_P(Table1Test, CategoriesTextsAndCalves)
{
    common::shows::Table1Options options;
    options.today = today;
    options.youngStock = true;
    const common::shows::Table1 t = readTable1(*session, QString(), QString(), options);
    // The expected order is by category text, then by id. The space that opens " krava" belongs to
    // the category and puts the cows first. CULLED, BULLCALF and OLDCALF must be absent, and the
    // comparison of the whole text proves it.
    EXPECT_EQ(lines(t).join(u'\n').toStdString(), (QStringList{
                            QStringLiteral(" krava").prepend(QStringLiteral("COW|")) + QStringLiteral("|HB:12345|H05 2019    37|12"),
                            QStringLiteral("RBCOW| krava|RB-77|X/1|0"),
                            QStringLiteral("REGONLY| krava|RB:R9|0000|0").replace(QStringLiteral("0000"), QString()),
                            QStringLiteral("H367|junica 12-24 meseci|||0"),
                            QStringLiteral("NEG|junica 12-24 meseci|||0"),
                            QStringLiteral("CALF200|junica 6-12 meseci||H05 2024      5|0"),
                            QStringLiteral("H183|junica 6-12 meseci|||0"),
                            QStringLiteral("H366|junica 6-12 meseci|||0"),
                            QStringLiteral("BULL|priplodni bik|||0"),
                            QStringLiteral("PLUS|steona junica|||0"),
                            QStringLiteral("PSTAR|steona junica|||0"),
                            QStringLiteral("H182|tele (žensko)|||0"),
                        }).join(u'\n').toStdString());
    EXPECT_EQ(t.counts.value(QStringLiteral(" krava")), 3);
    // value() gives 0 for a missing key, so this says that no heifer fell into a plain "junica"
    // group without an age.
    EXPECT_EQ(t.counts.value(QStringLiteral("junica")), 0);
    // CALF200, H183 and H366: a calf taken from the calving register is counted together with the
    // stored animals.
    EXPECT_EQ(t.counts.value(QStringLiteral("junica 6-12 meseci")), 3);
    // With the checks entered, an insemination without a check counts only with "+", P or S.
    options.checksEntered = true;
    options.youngStock = false;
    const common::shows::Table1 checked = readTable1(*session, QString(), QString(), options);
    // Only PLUS is left; PSTAR's "?" no longer counts.
    EXPECT_EQ(checked.counts.value(QStringLiteral("steona junica")), 1);
    EXPECT_FALSE(lines(checked).join(u';').contains(QStringLiteral("CALF200")));
}

TEST_P(Table1Test, TheListsQueryNarrowsLinesAndTotalsAlike)
{
    common::shows::Table1Options options;
    options.today = today;
    QString error;
    const common::shows::Table1 t = readTable1(*session, QString(), QStringLiteral("GRL:SH_VLASNIKA = '0002'"), options, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // Owner 0002 has five animals, and CULLED is left out: COW, RBCOW, REGONLY and BULL.
    EXPECT_EQ(t.lines.size(), 4);
    EXPECT_EQ(t.counts.value(QStringLiteral(" krava")), 3);
    EXPECT_EQ(t.counts.value(QStringLiteral("priplodni bik")), 1);
    EXPECT_EQ(t.counts.value(QStringLiteral("tele (žensko)")), 0);

    // The owner and the place are put into the session's current records by hand before the
    // session goes to renderTable1; the print is then expected to carry "Bora".
    session->record<VLASNICI>().IME = QStringLiteral("Bora");
    session->record<MESTA>().NAZIV = QStringLiteral("Preljina");
    report::TextRenderer text;
    ASSERT_TRUE(renderTable1(*session, t, text));
    const QString printed = text.text();
    EXPECT_TRUE(printed.contains(QStringLiteral("Произвођач:"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Bora")));
    EXPECT_TRUE(printed.contains(QStringLiteral("HB:12345")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Приплодни бикови | 1")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Краве | 3")));
    EXPECT_LT(printed.indexOf(QStringLiteral("COW")), printed.indexOf(QStringLiteral("BULL")));
    report::testing::expectMatchesGolden(printed, QStringLiteral(HERDBOOK_TEST_DATA "/table1_holding.txt"));
}

// A list longer than a page: the first page opens with the producer block and
// its copy of the column titles, every later page with the page header's own
// titles ("Ред.бр" without its dot); the line count runs on over the pages.
TEST_P(Table1Test, LaterPagesCarryTheColumnTitlesAndTheCountRunsOn)
{
    common::shows::Table1 t;
    // The ids run RS001 to RS060, so the digits of each id equal the line count that should be
    // printed beside it.
    for (int i = 1; i <= 60; ++i)
        t.lines.append({QStringLiteral("RS%1").arg(i, 3, 10, QLatin1Char('0')), QString(), QStringLiteral(" krava"),
                        QString(), QString(), 0});
    // Nothing derives the totals from lines added by hand, so they are set to match.
    t.counts.insert(QStringLiteral(" krava"), 60);
    report::TextRenderer text;
    ASSERT_TRUE(renderTable1(*session, t, text));
    const QStringList pages = text.text().split(QStringLiteral("=== page "));
    // The text before the first "=== page " is piece 0, so two pages make three pieces.
    ASSERT_GE(pages.size(), 3) << "a header and at least two pages";
    const QString first = pages[1], second = pages[2];
    EXPECT_TRUE(first.contains(QStringLiteral("Произвођач:")));
    EXPECT_TRUE(first.contains(QStringLiteral("| Ред.бр. |")));
    EXPECT_FALSE(first.contains(QStringLiteral("| Ред.бр |")));
    EXPECT_FALSE(second.contains(QStringLiteral("Произвођач:")));
    EXPECT_TRUE(second.contains(QStringLiteral("| Ред.бр |")));
    // The first line of the second page goes on from the last of the first.
    const QRegularExpression line(QStringLiteral("\\| (\\d+) \\| RS(\\d+) "));
    // Collects the line counts of one page, checking each against its id: "RS007" reads as 7. The
    // check is an EXPECT because ASSERT cannot be used in a lambda that returns a value.
    auto numbers = [&](const QString &page) {
        QList<int> out;
        for (auto it = line.globalMatch(page); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            EXPECT_EQ(m.captured(1).toInt(), m.captured(2).toInt());
            out << m.captured(1).toInt();
        }
        return out;
    };
    const QList<int> onFirst = numbers(first), onSecond = numbers(second);
    // first() and last() below need lists that are not empty.
    ASSERT_FALSE(onFirst.isEmpty());
    ASSERT_FALSE(onSecond.isEmpty());
    EXPECT_EQ(onSecond.first(), onFirst.last() + 1);
}

// Without this the TEST_P bodies above would have no engine to run on.
INSTANTIATE_TEST_SUITE_P(Engines, Table1Test, KRAVE_ENGINES);

} // namespace
