// The fill of a registration request on every engine, over 60 pigs: each
// condition of a candidate failing once, with and without the period, the
// owner lines with their breeder codes and counts, the head's counters, a
// failed step that leaves nothing, the numbering.

#include "svinje/dictionary/tests/svinjeenginetest.h"

#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/PRIPUST.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"
#include "svinje_dict/tables/ZAHTEVHBM.h"
#include "svinje_dict/tables/ZAHTEVHBZ.h"

#include "svinje/registration/requests.h"
#include "svinje/registration/svinjetattoos.h"

#include "platform/core/daynumber.h"
#include "platform/data/statement.h"

using namespace Qt::StringLiterals;

namespace svinje_requestfill_test {

using namespace svinje;

// Periods, stored dates and expected texts share this conversion to the day numbers kept in the
// tables.
qint32 day(int y, int m, int d) { return core::dayNumber(y, m, d); }

// One pig and what makes it fail (or not) as a candidate.
struct Pig
{
    // The defaults describe a pig with no obstacle of its own, so a row in the table of failing
    // pigs names just the value that rules it out.
    const char *owner;
    const char *tattoo;
    const char *sex;
    const char *hb = "";
    const char *rb = "";
    const char *status = "";
    int excluded = 0;
};

// The set-up writes one herd from which both sexes of request are filled. The helpers `farrowing`
// and `mating` give a pig the event that can make it a candidate, `head` makes the request that a
// fill needs, and `lines` and `counters` read the result back as text.
class SvinjeRequestFill : public svinjetest::EngineTest
{
protected:
    // The base opens the engine first. If it was skipped or failed there is no session to insert
    // into, so nothing more is done.
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The office belongs to the place, not to the owner: P1 is in office 5 and P2 in office 6.
        // An owner comes under an office through his place.
        for (auto [code, service] : {std::pair{"P1", 5}, std::pair{"P2", 6}})
            ASSERT_TRUE(datatest::insertRow<MESTA>(*session, [&](MESTA &m) {
                m.SH_MESTA = QString::fromLatin1(code);
                m.SH_SLUZBE = service;
            }));
        // A and B active in office 5, C inactive there, D in office 6.
        for (auto [code, place, inactive] : {std::tuple{"A", "P1", 0}, std::tuple{"B", "P1", 0},
                                             std::tuple{"C", "P1", 1}, std::tuple{"D", "P2", 0}})
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [&](VLASNICI &v) {
                v.SH_VLASNIKA = QString::fromLatin1(code);
                // The breeder code is the owner's code with an "O" before it. The two differ on
                // purpose, so that a mix-up of SH_VLASNIKA and SH_ODG shows in the results.
                v.SIFRA = u"O"_s + QString::fromLatin1(code);
                v.SH_MESTA = QString::fromLatin1(place);
                v.NEAKTIVAN = inactive;
            }));
        // 50 plain sows of A and B (farrowing each on 1 March 2024 and 1 March 2020)
        // and boars (mating each on 1 April 2024), the rest each failing once.
        for (int i = 0; i < 48; ++i) {
            // Even numbers go to A and odd ones to B, so each has 12 of the 24 sows and 12 of the
            // 24 boars.
            const QString owner = i % 2 ? u"B"_s : u"A"_s;
            const QString tattoo = QString::number(1000 + i);
            // Tattoos 1000 to 1023 are sows and 1024 to 1047 are boars.
            const bool male = i >= 24;
            // Every third sow has an empty sex, eight in all, because the female side must take
            // those too.
            pig(owner, tattoo, male ? "M" : (i % 3 ? "Z" : ""));
            if (male) {
                // A mating names the boar by his breeder's code, "OA" or "OB", while a farrowing
                // names the sow by her owner's code.
                mating(u"O"_s + owner, tattoo, day(2024, 4, 1 + i % 5));
            } else {
                // The dates run over five days, which lets a period cut out a known part. From 2
                // to 3 March 2024 it holds the sows whose i leaves 1 or 2 when divided by 5, ten
                // of the 24.
                farrowing(owner, tattoo, day(2024, 3, 1 + i % 5));
                // The older farrowing is the earliest one, so it dates a sow when no period is set
                // and must be passed over when one is.
                farrowing(owner, tattoo, day(2020, 3, 1));
            }
        }
        // For each sex: a herd-book number, a register number, status "I", the exclusion mark, an
        // inactive owner, and an owner of another office.
        const Pig failing[] = {
            {"A", "2001", "Z", "HB1"}, {"A", "2002", "Z", "", "RB2"}, {"A", "2003", "Z", "", "", "I"},
            {"A", "2004", "Z", "", "", "", 1}, {"C", "2005", "Z"}, {"D", "2006", "Z"},
            {"A", "2011", "M", "HB1"}, {"A", "2012", "M", "", "RB2"}, {"A", "2013", "M", "", "", "I"},
            {"A", "2014", "M", "", "", "", 1}, {"C", "2015", "M"}, {"D", "2016", "M"},
        };
        for (const Pig &p : failing) {
            pig(QString::fromLatin1(p.owner), QString::fromLatin1(p.tattoo), p.sex, p.hb, p.rb, p.status, p.excluded);
            // Failing pigs get an event as well. Without it they would be left out for the lack of
            // one, and the condition under test would prove nothing.
            if (QByteArray(p.sex) == "M")
                mating(u"O"_s + QString::fromLatin1(p.owner), QString::fromLatin1(p.tattoo), day(2024, 4, 1));
            else
                farrowing(QString::fromLatin1(p.owner), QString::fromLatin1(p.tattoo), day(2024, 3, 1));
        }
        // 60 pigs: a sow that never farrowed and a boar that never mated.
        pig(u"A"_s, u"3001"_s, "Z");
        pig(u"A"_s, u"3002"_s, "M");
    }

    // The ID is put together from owner and tattoo, for example RSAA1000 for A's sow 1000. The
    // tests that write SQL by hand rely on that form.
    void pig(const QString &owner, const QString &tattoo, const char *sex, const char *hb = "", const char *rb = "",
             const char *status = "", int excluded = 0)
    {
        ASSERT_TRUE(datatest::insertRow<SVINJE>(*session, [&](SVINJE &s) {
            s.SH_VLASNIKA = owner;
            s.SH_ODG = u"O"_s + owner;
            s.TETOVIR = tattoo;
            s.ID = u"RSA"_s + owner + tattoo;
            s.RASA = u"VJ"_s;
            s.POL = QString::fromLatin1(sex);
            s.HB = QString::fromLatin1(hb);
            s.RB = QString::fromLatin1(rb);
            s.STATUS = QString::fromLatin1(status);
            s.IZBACI = excluded;
            s.MKLJUC = 7;
            s.MB_O = u"HB-O"_s;
        }));
    }
    void farrowing(const QString &owner, const QString &tattoo, qint32 date)
    {
        ASSERT_TRUE(datatest::insertRow<SPRAS>(*session, [&](SPRAS &p) {
            p.SH_VLAM = owner;
            p.TETOVIRM = tattoo;
            p.DATUM = date;
            // The running number gives each litter its own RECNO.
            p.RECNO = QString::number(++m_recno);
        }));
    }
    void mating(const QString &breeder, const QString &tattoo, qint32 date)
    {
        ASSERT_TRUE(datatest::insertRow<PRIPUST>(*session, [&](PRIPUST &p) {
            p.SH_V = breeder;
            // The sow's tattoo is just the next running number, so the matings of one breeder
            // differ even on the same day. No such sow has to exist, as the fill is about the
            // boar.
            p.TETOVIR_K = QString::number(++m_recno);
            p.SH_O = breeder;
            p.TETOVIR_O = tattoo;
            p.DATUM = date;
        }));
    }
    // Both counters start at 99, a value no fill here reaches. A later 0 or 24 was therefore
    // written by the fill, and a 99 shows that it changed nothing.
    void head(RequestSex sex, qint32 number)
    {
        const QString sql = u"INSERT INTO {%1} (BROJ, SH_SLUZBE, DATUM, UKVLASNIKA, UKGRLA) VALUES (:b, 5, 0, 99, 99)"_s;
        data::Statement s(*session, sql.arg(requestTables(sex).head));
        s.bind(u"b"_s, number);
        ASSERT_TRUE(s.exec()) << s.exec().text().toStdString();
    }
    // DATUMP is the date the fill gave the pig; the sort makes the first line predictable.
    QStringList lines(RequestSex sex, qint32 number)
    {
        return rows(u"SELECT SH_VLASNIKA, SH_ODG, SH_SLUZBE, TETOVIR, DATUMP FROM {%1} WHERE BROJ = :b "
                    "ORDER BY SH_VLASNIKA, TETOVIR"_s.arg(requestTables(sex).lines),
                    {{u"b"_s, number}});
    }
    // The owner lines come first, sorted by owner, and the head's two counters are added as the
    // last text.
    QStringList counters(RequestSex sex, qint32 number)
    {
        const RequestTables t = requestTables(sex);
        QStringList out = rows(u"SELECT BROJ, SH_VLASNIKA, SH_ODG, UKGRLA, GOTOV FROM {%1} WHERE BROJ = :b "
                               "ORDER BY SH_VLASNIKA"_s.arg(t.owners),
                               {{u"b"_s, number}});
        out += rows(u"SELECT UKVLASNIKA, UKGRLA FROM {%1} WHERE BROJ = :b"_s.arg(t.head), {{u"b"_s, number}});
        return out;
    }

    // Shared by litters and matings, so a number is not used twice within a test.
    int m_recno = 0;
};

TEST_P(SvinjeRequestFill, CandidatesAreDatedByTheirEarliestEventAndTheOwnerLinesCountThem)
{
    // One row is one fill. `lines` counts the expected pigs of both owners together. For the boars
    // from 5 April it is 5: those whose i leaves 4 when divided by 5, from 1024 to 1044.
    struct Case
    {
        RequestSex sex;
        bool period;
        qint32 from, to;
        int lines;
        QString firstLine;   // A's first line
    } cases[] = {
        // Without the period a sow is dated by her first farrowing ever; the sow that never
        // farrowed and every failing pig stay out.
        {RequestSex::Female, false, 0, 0, 24, u"A|OA|5|1000|"_s + QString::number(day(2020, 3, 1))},
        // With the period only the farrowings inside it count.
        {RequestSex::Female, true, day(2024, 3, 2), day(2024, 3, 3), 10,
         u"A|OA|5|1002|"_s + QString::number(day(2024, 3, 3))},
        {RequestSex::Male, false, 0, 0, 24, u"A|OA|5|1024|"_s + QString::number(day(2024, 4, 5))},
        {RequestSex::Male, true, day(2024, 4, 5), day(2024, 4, 30), 5,
         u"A|OA|5|1024|"_s + QString::number(day(2024, 4, 5))},
        {RequestSex::Male, true, day(2025, 1, 1), day(2025, 12, 31), 0, QString()},
    };
    qint32 number = 0;
    for (const Case &c : cases) {
        ++number;
        // The head has to be there first, because the fill writes its counters into it. The
        // numbers rise over both sexes, so the requests stay apart.
        head(c.sex, number);
        // Number, office, whether the period counts, and its two ends. Office 5 is what keeps D's
        // pigs out.
        const common::requests::StepResult r =
            fillRequest(*session, c.sex, {number, 5, c.period, c.from, c.to});
        ASSERT_TRUE(r.ok()) << r.message().toStdString();
        const QStringList got = lines(c.sex, number);
        EXPECT_EQ(got.size(), c.lines) << number;
        // The result reports the number of pig lines, not the owner lines added beside them.
        EXPECT_EQ(r.rows, c.lines) << number;
        if (c.lines == 0) {
            // A fill that finds nothing succeeds. It makes no owner line and sets the head from 99
            // to 0 in both counters.
            EXPECT_EQ(counters(c.sex, number), QStringList{u"0|0"_s});
            continue;
        }
        EXPECT_EQ(got.first(), c.firstLine) << number;
        // A's share is counted from the lines themselves, and B must have the rest. For the sows
        // in the period that is 5 and 5, with "2|10" in the head.
        const int a = int(got.filter(QRegularExpression(u"^A\\|"_s)).size());
        EXPECT_EQ(counters(c.sex, number),
                  (QStringList{u"%1|A|OA|%2|0"_s.arg(number).arg(a), u"%1|B|OB|%2|0"_s.arg(number).arg(c.lines - a),
                               u"2|%1"_s.arg(c.lines)}))
            << number;
    }
    // The female side takes every sex but "M"; the male side none of those.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {ZAHTEVHBSZ} l JOIN {SVINJE} s ON s.ID = l.ID WHERE s.POL = 'M'"_s),
              QStringList{u"0"_s});
    // Eight of the sows 1000 to 1023 have an empty sex, and all of them are in request 1.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {ZAHTEVHBSZ} l JOIN {SVINJE} s ON s.ID = l.ID WHERE l.BROJ = 1 AND s.POL = ''"_s),
              QStringList{u"8"_s});
}

TEST_P(SvinjeRequestFill, AFailedFillLeavesTheRequestAsItWas)
{
    head(RequestSex::Female, 1);
    // A line of A's sow 1000 typed in beforehand: the fill's line of her meets the key.
    for (const QString &sql : {u"INSERT INTO {ZAHTEVHBVZ} (BROJ, SH_VLASNIKA, SH_ODG, UKGRLA, GOTOV) "
                               "VALUES (1, 'A', 'OA', 5, 1)"_s,
                               u"INSERT INTO {ZAHTEVHBSZ} (BROJ, SH_VLASNIKA, ID, TETOVIR) "
                               "VALUES (1, 'A', 'RSAA1000', '1000')"_s})
        ASSERT_TRUE(data::Statement(*session, sql).exec());
    // Without a period all 24 sows are candidates, so 1000 is among them and her line cannot be
    // inserted a second time.
    const common::requests::StepResult r = fillRequest(*session, RequestSex::Female, {1, 5, false, 0, 0});
    EXPECT_FALSE(r.ok());
    // The message must carry the tag of the step that failed.
    EXPECT_TRUE(r.message().contains(r.tag)) << r.message().toStdString();
    // One line is left, the one typed in: the lines of the other sows were not kept.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {ZAHTEVHBSZ} WHERE BROJ = 1"_s), QStringList{u"1"_s});
    // The owner line keeps its 5 and its finished mark, and the head still has 99 in both
    // counters.
    EXPECT_EQ(counters(RequestSex::Female, 1), (QStringList{u"1|A|OA|5|1"_s, u"99|99"_s}));
}

TEST_P(SvinjeRequestFill, NumbersFollowTheHighest)
{
    data::Result error;
    // No request yet, so numbering starts at 1. The result object tells this apart from a failed
    // read; it reads as true when the read went well.
    EXPECT_EQ(nextRequestNumber(*session, RequestSex::Male, &error), 1);
    EXPECT_TRUE(error);
    for (qint32 n : {1, 2, 7})
        head(RequestSex::Male, n);
    // The highest number plus one; the gap from 3 to 6 is not filled.
    EXPECT_EQ(nextRequestNumber(*session, RequestSex::Male), 8);
    EXPECT_TRUE(requestNumberTaken(*session, RequestSex::Male, 7));
    EXPECT_FALSE(requestNumberTaken(*session, RequestSex::Male, 3));
    // The heads of the two sexes are in separate tables, so the boars' numbers do not move the
    // sows'.
    EXPECT_EQ(nextRequestNumber(*session, RequestSex::Female), 1);
}

// Stored texts come right-trimmed: none to do; a tattoo written with blanks
// behind it (by hand here) is trimmed and counted once.
TEST_P(SvinjeRequestFill, TattoosLoseTheirTrailingBlanksOnce)
{
    data::Result error;
    // The herd was inserted without trailing blanks, so the first run changes no row.
    EXPECT_EQ(trimTattoos(*session, &error), 0);
    EXPECT_TRUE(error) << error.text().toStdString();
    ASSERT_TRUE(data::Statement(*session, u"UPDATE {SVINJE} SET TETOVIR = '1000  ' WHERE ID = 'RSAA1000'"_s).exec());
    ASSERT_TRUE(data::Statement(*session, u"UPDATE {SPRAS} SET TETOVIRM = '1000 ' WHERE TETOVIRM = '1000'"_s).exec());
    // One pig row and the two farrowings of sow 1000 make three, counted over both tables.
    EXPECT_EQ(trimTattoos(*session), 3);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SPRAS} WHERE TETOVIRM = '1000'"_s), QStringList{u"2"_s});
    // A second run finds nothing left to trim.
    EXPECT_EQ(trimTattoos(*session), 0);
}

// The whole suite is repeated on each engine in HB_ENGINES.
INSTANTIATE_TEST_SUITE_P(Engines, SvinjeRequestFill, HB_ENGINES);

} // namespace svinje_requestfill_test
