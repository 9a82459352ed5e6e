// The birth register over the small flock on each engine: the lambing
// register PJAG (one row per lamb, the dam IDM, the lamb ACS, no place, no
// assigned book of its own) takes its books, a closing's numbers and its
// tattoos, the numbers go into the sheep register Ovce and out again, and a
// role the profile leaves empty is refused before anything is written.

#include "common/birthregister/tattoos.h"
#include "platform/core/daynumber.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tests/support/enginetest.h"
#include "smallherd_dict/dictionary.h"
#include "smallherd_dict/tables/MESTA.h"
#include "smallherd_dict/tables/Ovce.h"
#include "smallherd_dict/tables/PJAG.h"
#include "smallherd_dict/tables/Sluzbe.h"
#include "smallherd_dict/tables/VLASNICI.h"

#include "atonce.h"

#include <QtCore/QSet>

#include <optional>

namespace {

namespace birth = common::birthregister;
using namespace smallherd;

qint32 flockDay(int y, int m, int d)
{
    return core::dayNumber(y, m, d);
}

// The flock's register as a sheep program fills it: the book follows the
// lambing row's owner to his place, and the book a row belongs to is the
// book it is numbered in.
birth::RegisterProfile flockRegister()
{
    // Newborn status, assigned book and hand-typed designation are left unset. The tattoo
    // statements then drop their test for dead newborns, the book column serves as the assigned
    // book, and the copy into the flock leaves the designation out. Designated initializers must
    // follow the order in which the role types declare their fields.
    birth::RegisterProfile p;
    birth::RegisterTables &t = p.tables;
    t.births = {.table = QStringLiteral("PJAG"), .rowId = QStringLiteral("RECNO"), .birthDay = QStringLiteral("DATUM"),
                .owner = QStringLiteral("SH_VLASNIKA"), .book = QStringLiteral("KNJIGA"),
                .registerYear = QStringLiteral("GODREG"), .registerNumber = QStringLiteral("BROJ_REGISTRA"),
                .dam = QStringLiteral("IDM"), .damTattoo = QStringLiteral("TETOVIR_M"), .newborn = QStringLiteral("ACS"),
                .tattoo = QStringLiteral("TETOVIR"), .newbornSex = QStringLiteral("POL"),
                .serviceDay = QStringLiteral("DATUM_O")};
    t.animals = {.table = QStringLiteral("Ovce"), .identifier = QStringLiteral("ACS"),
                 .owner = QStringLiteral("SH_VLASNIKA"), .book = QStringLiteral("KNJIGA"),
                 .registerYear = QStringLiteral("GODREG"), .registerNumber = QStringLiteral("BROJ_REGISTRA"),
                 .tattoo = QStringLiteral("TETOVIR"), .dam = QStringLiteral("M_ID")};
    // The way to a book runs over these tables: SH_VLASNIKA leads to SH_MESTA, that to SH_SLUZBE,
    // and the service's MESTO ends the book's name. A row whose owner is not found has no way to a
    // book.
    t.owners = {.table = QStringLiteral("VLASNICI"), .code = QStringLiteral("SH_VLASNIKA"), .place = QStringLiteral("SH_MESTA")};
    t.places = {.table = QStringLiteral("MESTA"), .code = QStringLiteral("SH_MESTA"), .service = QStringLiteral("SH_SLUZBE")};
    t.services = {.table = QStringLiteral("Sluzbe"), .number = QStringLiteral("SH_SLUZBE"), .seat = QStringLiteral("MESTO")};
    t.books = {.table = QStringLiteral("REG_KNJIGE"), .code = QStringLiteral("OZNAKA"), .name = QStringLiteral("NAZIV"),
               .year = QStringLiteral("GODINA"), .number = QStringLiteral("POSLEDNJI"),
               .closedOn = QStringLiteral("ZAKLJUCENO")};
    p.steps = {{QStringLiteral("IF"), QStringLiteral("I"), QStringLiteral("COALESCE(RASA, '') = 'IDF'")},
               {QStringLiteral("VI"), QStringLiteral("V"), QStringLiteral("COALESCE(RASA, '') = 'VIRT'")}};
    p.books = {{QStringLiteral("I"), QStringLiteral("IDF - ")}, {QStringLiteral("V"), QStringLiteral("VIRT - ")}};
    return p;
}

// SetUp gives the tests one chain of owner, place and service, five lambs without register numbers
// and five sheep. The expected rows are written against exactly these, so a lamb added there
// changes counts and numbers in several tests.
class SmallFlockRegisterTest : public datatest::DatabaseTest
{
protected:
    SmallFlockRegisterTest() : DatabaseTest(smallherd::dictionary()) {}

    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A skip or a fatal failure in the base returns only from the base's own SetUp, so it has
        // to be asked for before the session is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        datatest::insertRow<Sluzbe>(*session, [](Sluzbe &s) {
            s.SH_SLUZBE = 3;
            s.NAZIV = QStringLiteral("RC Čačak");
            s.MESTO = QStringLiteral("Čačak");
        });
        datatest::insertRow<MESTA>(*session, [](MESTA &m) {
            m.SH_MESTA = QStringLiteral("32000");
            m.NAZIV = QStringLiteral("Čačak");
            m.SH_SLUZBE = 3;
        });
        datatest::insertRow<VLASNICI>(*session, [](VLASNICI &v) {
            v.SH_VLASNIKA = QStringLiteral("0001");
            v.NAZIV = QStringLiteral("Ana");
            v.SH_MESTA = QStringLiteral("32000");
        });
        sheep(QStringLiteral("RS-E1"));
        // Two lambs of one day (numbered by row), one of another breed, one
        // of an owner nobody knows (no place, so no book), one tattooed by hand.
        lamb(QStringLiteral("R2"), QStringLiteral("RS-L2"), flockDay(2024, 3, 10), QStringLiteral("IDF"));
        // Entered after R2 although its identifier comes first, so the numbers 2 for R1 and 3 for
        // R2 show that the order within a day comes from RECNO and not from the order of entry.
        lamb(QStringLiteral("R1"), QStringLiteral("RS-L1"), flockDay(2024, 3, 10), QStringLiteral("IDF"));
        lamb(QStringLiteral("R3"), QStringLiteral("RS-L3"), flockDay(2024, 3, 5), QStringLiteral("IDF"));
        lamb(QStringLiteral("R4"), QStringLiteral("RS-L4"), flockDay(2024, 3, 6), QStringLiteral("VIRT"));
        lamb(QStringLiteral("R5"), QStringLiteral("RS-L5"), flockDay(2024, 3, 7), QStringLiteral("IDF"), [](PJAG &j) {
            j.SH_VLASNIKA = QStringLiteral("0999");
            j.TETOVIR = QStringLiteral("X1");
        });
        for (const char *id : {"RS-L1", "RS-L2", "RS-L3", "RS-L4"})
            sheep(QString::fromLatin1(id));
    }

    void sheep(const QString &acs)
    {
        datatest::insertRow<Ovce>(*session, [&](Ovce &o) {
            o.ACS = acs;
            o.SH_VLASNIKA = QStringLiteral("0001");
        });
    }

    void lamb(const QString &row, const QString &acs, qint32 on, const QString &breed,
              const std::function<void(PJAG &)> &more = {})
    {
        datatest::insertRow<PJAG>(*session, [&](PJAG &j) {
            j.RECNO = row;
            j.ACS = acs;
            j.IDM = QStringLiteral("RS-E1");
            j.DATUM = on;
            j.RASA = breed;
            j.SH_VLASNIKA = QStringLiteral("0001");
            // Runs after the defaults are set, so a caller can override them, as R5 does with its
            // owner.
            if (more)
                more(j);
        });
    }

    // Each row comes back as one text with its columns joined by bars: R5||0|0|X1 has no book,
    // year 0, number 0 and the tattoo X1.
    QStringList lambs() { return rows(QStringLiteral("SELECT RECNO, KNJIGA, GODREG, BROJ_REGISTRA, TETOVIR FROM {PJAG} ORDER BY RECNO")); }
    QStringList flock()
    {
        return rows(QStringLiteral("SELECT ACS, KNJIGA, GODREG, BROJ_REGISTRA, TETOVIR FROM {Ovce} WHERE ACS <> 'RS-E1' ORDER BY ACS"));
    }
    QStringList books() { return rows(QStringLiteral("SELECT OZNAKA, NAZIV, GODINA, POSLEDNJI, ZAKLJUCENO FROM {REG_KNJIGE} ORDER BY OZNAKA")); }
};

TEST_P(SmallFlockRegisterTest, BooksClosingAndDeletionLandInTheFlocksTables)
{
    const birth::RegisterProfile profile = flockRegister();
    const birth::AssignmentOutcome assigned = birth::assignBooks(*session, profile);
    EXPECT_TRUE(assigned.failures.isEmpty()) << assigned.failures.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(assigned.booksAdded, 2);
    EXPECT_EQ(books(), (QStringList{QStringLiteral("I03|IDF - Čačak|0|0|0"), QStringLiteral("V03|VIRT - Čačak|0|0|0")}));
    EXPECT_EQ(lambs(), (QStringList{QStringLiteral("R1|I03|0|0|"), QStringLiteral("R2|I03|0|0|"),
                                    QStringLiteral("R3|I03|0|0|"), QStringLiteral("R4|V03|0|0|"),
                                    QStringLiteral("R5||0|0|X1")}));

    // Year and last number are sent as 0, as the new book holds them. The three lambs of I03 are
    // numbered by day, then row: R3 of 5 March gets 1, R1 and R2 of 10 March get 2 and 3. R4 lies
    // in the period too but belongs to V03.
    const birth::ClosingOutcome closed =
        birth::closeRegister(*session, profile, {QStringLiteral("I03"), 0, 0, flockDay(2024, 3, 1), flockDay(2024, 3, 31)});
    ASSERT_TRUE(closed.ok()) << closed.result.text().toStdString();
    EXPECT_EQ(closed.numbered, 3);
    EXPECT_EQ(closed.firstNumber, 1);
    EXPECT_EQ(lambs(), (QStringList{QStringLiteral("R1|I03|2024|2|"), QStringLiteral("R2|I03|2024|3|"),
                                    QStringLiteral("R3|I03|2024|1|"), QStringLiteral("R4|V03|0|0|"),
                                    QStringLiteral("R5||0|0|X1")}));
    EXPECT_EQ(books().first(), QStringLiteral("I03|IDF - Čačak|2024|3|%1").arg(flockDay(2024, 3, 31)));

    // An empty list means both statements of the copy ran. R4 has no register number yet, so RS-L4
    // is not matched and keeps its empty values.
    EXPECT_TRUE(birth::copyRegisterIntoAnimalsResults(*session, profile).isEmpty());
    EXPECT_EQ(flock(), (QStringList{QStringLiteral("RS-L1|I03|2024|2|"), QStringLiteral("RS-L2|I03|2024|3|"),
                                    QStringLiteral("RS-L3|I03|2024|1|"), QStringLiteral("RS-L4||0|0|")}));

    // Starting on 6 March, this takes the numbers of R1 and R2 and leaves R3 of the 5th. The
    // cleared rows lose their book along with year and number.
    const birth::DeletionOutcome deleted =
        birth::deleteNumbers(*session, profile, {QStringLiteral("I03"), flockDay(2024, 3, 6), flockDay(2024, 3, 31), false});
    ASSERT_TRUE(deleted.ok()) << deleted.result.text().toStdString();
    EXPECT_EQ(deleted.cleared, 2);
    EXPECT_EQ(lambs(), (QStringList{QStringLiteral("R1||0|0|"), QStringLiteral("R2||0|0|"),
                                    QStringLiteral("R3|I03|2024|1|"), QStringLiteral("R4|V03|0|0|"),
                                    QStringLiteral("R5||0|0|X1")}));
    // The book's last number falls back to R3's 1, the highest one left. The closing day becomes 5
    // March, here both the day before the deleted period and R3's birth day.
    EXPECT_EQ(books().first(), QStringLiteral("I03|IDF - Čačak|2024|1|%1").arg(flockDay(2024, 3, 5)));
}

// A closing that finds nothing of its book in the period says why: the
// period's births outside the register are in another book, or have none yet.
TEST_P(SmallFlockRegisterTest, AClosingThatNumbersNothingNamesWhereThePeriodsBirthsAre)
{
    const birth::RegisterProfile profile = flockRegister();
    ASSERT_TRUE(birth::assignBooks(*session, profile).failures.isEmpty());
    // Two births lie in these two days: R4 on the 6th, in V03, and R5 on the 7th, without a book.
    // A closing that numbers nothing is still ok, so the reason has to come from elsewhere and not
    // from the result.
    const birth::ClosingOutcome out =
        birth::closeRegister(*session, profile, {QStringLiteral("I03"), 0, 0, flockDay(2024, 3, 6), flockDay(2024, 3, 7)});
    ASSERT_TRUE(out.ok()) << out.result.text().toStdString();
    EXPECT_EQ(out.numbered, 0);
    EXPECT_EQ(out.elsewhere, (QList<QPair<QString, int>>{{QString(), 1}, {QStringLiteral("V03"), 1}}));
    EXPECT_EQ(birth::closingSummary(out, QStringLiteral("I03"), flockDay(2024, 3, 6), flockDay(2024, 3, 7),
                                    QStringLiteral("1.) Odredi knjige")),
              QStringLiteral("Ništa nije numerisano: u knjizi I03 od 06/03/2024 do 07/03/2024 nema grla bez broja "
                             "registra. Grla tog perioda bez broja registra su u knjigama: V03 (1). Zaključite "
                             "registar te knjige (knjigu svakog grla određuje „1.) Odredi knjige“). Grla bez određene "
                             "knjige registra: 1. Prvo pokrenite „1.) Odredi knjige“, pa zaključite registar njihove "
                             "knjige."));
    // A period without births outside the register keeps the plain summary.
    const birth::ClosingOutcome none =
        birth::closeRegister(*session, profile, {QStringLiteral("I03"), 0, 0, flockDay(2024, 4, 1), flockDay(2024, 4, 30)});
    EXPECT_TRUE(none.elsewhere.isEmpty());
    EXPECT_EQ(birth::closingSummary(none, QStringLiteral("I03"), flockDay(2024, 4, 1), flockDay(2024, 4, 30), QString()),
              birth::closingSummary(0, 0));
}

TEST_P(SmallFlockRegisterTest, TattoosGoToTheLambsByDateAndIntoTheFlock)
{
    const birth::RegisterProfile profile = flockRegister();
    birth::TattooRequest request;
    request.first = 7;
    request.from = flockDay(2024, 3, 1);
    request.to = flockDay(2024, 3, 31);
    const birth::TattooOutcome out = birth::assignTattoos(*session, profile, request);
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    // By day, then row: R3 gets 7, R4 gets 8, R1 gets 9 and R2 gets 10, which leaves 11 as the
    // next number. R5 of 7 March already has a tattoo, so it is passed over and uses up no number.
    EXPECT_EQ(out.given, 4);
    EXPECT_EQ(out.next, 11u);
    EXPECT_EQ(lambs(), (QStringList{QStringLiteral("R1||0|0|00009"), QStringLiteral("R2||0|0|00010"),
                                    QStringLiteral("R3||0|0|00007"), QStringLiteral("R4||0|0|00008"),
                                    QStringLiteral("R5||0|0|X1")}));
    // No birth has a register number in this test, so the copy's first statement changes nothing
    // and only the tattoos arrive.
    EXPECT_TRUE(birth::copyRegisterIntoAnimalsResults(*session, profile).isEmpty());
    EXPECT_EQ(flock(), (QStringList{QStringLiteral("RS-L1||0|0|00009"), QStringLiteral("RS-L2||0|0|00010"),
                                    QStringLiteral("RS-L3||0|0|00007"), QStringLiteral("RS-L4||0|0|00008")}));
}

TEST_P(SmallFlockRegisterTest, ARoleLeftEmptyIsRefusedBeforeAnythingIsWritten)
{
    const struct
    {
        const char *role;
        std::function<void(birth::RegisterTables &)> empty;
    } cases[] = {{"books.closedOn", [](birth::RegisterTables &t) { t.books.closedOn.clear(); }},
                 {"births.registerNumber", [](birth::RegisterTables &t) { t.births.registerNumber.clear(); }},
                 {"owners.place", [](birth::RegisterTables &t) { t.owners.place.clear(); }}};
    const QStringList before = lambs();
    for (const auto &c : cases) {
        birth::RegisterProfile profile = flockRegister();
        c.empty(profile.tables);
        const birth::AssignmentOutcome out = birth::assignBooks(*session, profile);
        // One failure and not one for each step, since the roles are checked before the steps
        // begin. The assertion ends the test if the list is empty, because first() needs an entry.
        ASSERT_EQ(out.failures.size(), 1) << c.role;
        EXPECT_TRUE(out.failures.first().contains(QLatin1String(c.role))) << out.failures.first().toStdString();
        EXPECT_EQ(out.booksAdded, 0);
    }
    birth::RegisterProfile noTattoo = flockRegister();
    noTattoo.tables.births.tattoo.clear();
    birth::TattooRequest request;
    // The start of the period stays 0, so it covers all the lambs, and a run that got past the
    // role check would find rows to number.
    request.to = flockDay(2024, 12, 31);
    const birth::TattooOutcome tattoos = birth::assignTattoos(*session, noTattoo, request);
    EXPECT_FALSE(tattoos.result);
    EXPECT_TRUE(tattoos.result.text().contains(QLatin1String("births.tattoo"))) << tattoos.result.text().toStdString();
    EXPECT_EQ(lambs(), before);
}

// The book register keeps holding: two workstations closing overlapping
// periods of a book at once from the same stale last number, then a year's
// October closed before its September, give no number twice in a year, and
// the book's last number is its year's highest.
TEST_P(SmallFlockRegisterTest, BookClosingsOnTwoWorkstationsAndAcrossOctoberGiveNoNumberTwice)
{
    // The rows start at R11, clear of the fixture's R1 to R5. From 1 March to 31 October are 244
    // days, so one lamb every fourth day makes 62, R11 to R72.
    int row = 10;
    for (qint32 on = flockDay(2024, 3, 1); on <= flockDay(2024, 10, 31); on += 4) {
        ++row;
        lamb(QStringLiteral("R%1").arg(row), QStringLiteral("RS-M%1").arg(row), on, QStringLiteral("IDF"));
    }
    const birth::RegisterProfile profile = flockRegister();
    ASSERT_TRUE(birth::assignBooks(*session, profile).failures.isEmpty());
    // The returned work outlives this call, so the days are captured by value; the profile is held
    // by reference and lives until the test ends. Both workstations send 0 as last number, which
    // is stale for whichever closes second.
    const auto workstation = [&](qint32 from, qint32 to) {
        return [&, from, to](data::Session &own) -> data::Result {
            const birth::ClosingOutcome out = birth::closeRegister(own, profile, {QStringLiteral("I03"), 2024, 0, from, to});
            return out.ok() ? data::Result() : data::Error(-1, QStringLiteral("refused ") + out.result.text());
        };
    };
    // May and June lie in both periods, so the second closing has to leave the rows the first one
    // numbered and go on after its last number.
    EXPECT_EQ(atonce::runAtOnce([this] { return newSession(); },
                                {workstation(flockDay(2024, 3, 1), flockDay(2024, 6, 30)), workstation(flockDay(2024, 5, 1), flockDay(2024, 8, 31))}),
              QStringList());
    // October (the next livestock year) closed first, then September.
    birth::Book book;
    ASSERT_TRUE(birth::readBook(*session, profile, QStringLiteral("I03"), &book));
    ASSERT_TRUE(birth::closeRegister(*session, profile, {QStringLiteral("I03"), book.year, book.number, flockDay(2024, 10, 1),
                                                      flockDay(2024, 10, 31)})
                    .ok());
    // The book now stands at October's year and number, and the September closing is sent with
    // these although its births belong to the year before.
    ASSERT_TRUE(birth::readBook(*session, profile, QStringLiteral("I03"), &book));
    ASSERT_TRUE(birth::closeRegister(*session, profile, {QStringLiteral("I03"), book.year, book.number, flockDay(2024, 9, 1),
                                                      flockDay(2024, 9, 30)})
                    .ok());
    const QStringList given =
        rows(QStringLiteral("SELECT GODREG, BROJ_REGISTRA FROM {PJAG} WHERE KNJIGA = 'I03' AND BROJ_REGISTRA <> 0"));
    // The 62 lambs added here and the fixture's R1, R2 and R3: 72 - 10 + 3 = 65. The closed
    // periods run from March to October without a gap, so no lamb of the book may be left without
    // a number.
    EXPECT_EQ(given.size(), row - 10 + 3);
    // A set drops equal entries, so its size falls short when a year and number occur twice. The
    // same number in two years is no duplicate, because the year is part of the text.
    EXPECT_EQ(QSet<QString>(given.cbegin(), given.cend()).size(), given.size()) << given.join(u',').toStdString();
    ASSERT_TRUE(birth::readBook(*session, profile, QStringLiteral("I03"), &book));
    EXPECT_EQ(rows(QStringLiteral("SELECT MAX(BROJ_REGISTRA) FROM {PJAG} WHERE KNJIGA = 'I03' AND GODREG = :y"),
                   {{QStringLiteral("y"), book.year}}),
              QStringList{QString::number(book.number)});
}

// A step the engine fails with words the platform gave it (here a file
// another workstation is writing) is told in those words, what happened and
// what to do with the engine's own after, under the engine's code and the
// step's mark: never the engine's bare text alone. The other steps still run.
TEST_P(SmallFlockRegisterTest, AFailedStepIsToldInThePlatformsWords)
{
    if (isPostgres())
        GTEST_SKIP() << "a server session that went is opened again before the next statement";
    // Set before the sessions are made, so that a write gives up on the held lock after a short
    // wait.
    settings.busyTimeoutMs = 50;
    std::unique_ptr<data::Session> own = newSession();
    ASSERT_TRUE(own->connect());
    // The tables made, so that only the assignment's own statements meet the lock.
    ASSERT_TRUE(birth::assignBooks(*own, flockRegister()).failures.isEmpty());
    const QStringList before = lambs();
    std::unique_ptr<data::Session> other = newSession();
    ASSERT_TRUE(other->connect());
    std::optional<data::Transaction> writing(std::in_place, *other);
    // Changes no value, but being a write it takes SQLite's write lock, which the open transaction
    // keeps until reset() ends it.
    ASSERT_TRUE(data::exec(*other, QStringLiteral("UPDATE {PJAG} SET RASA = RASA")));
    const birth::AssignmentOutcome out = birth::assignBooks(*own, flockRegister());
    writing.reset();
    // The second entry shows that the #VI step was tried although #IF had failed.
    ASSERT_EQ(out.failures.size(), 2) << out.failures.join(QLatin1Char('|')).toStdString();   // the two book steps
    for (const auto &[failure, mark] : {std::pair{out.failures.at(0), "#IF "}, {out.failures.at(1), "#VI "}}) {
        EXPECT_TRUE(failure.startsWith(QString::number(data::BackEndError) + QLatin1String(mark))) << failure.toStdString();
        EXPECT_TRUE(failure.contains(QStringLiteral("je zauzeta"))) << failure.toStdString();
        // The line break in the expected text proves the order: the platform's words first, then
        // the engine's own on a new line.
        EXPECT_TRUE(failure.contains(QStringLiteral("\ndatabase is locked"))) << failure.toStdString();
    }
    EXPECT_EQ(lambs(), before);
}

INSTANTIATE_TEST_SUITE_P(Engines, SmallFlockRegisterTest, HB_ENGINES);

} // namespace
