// Svinje's tables on each engine: every one created in a fresh database and
// opened again unchanged, the register's unique keys, the work tables of one
// name in two sessions, the transfer tables read by another organisation, and
// the tables Svinje shares with Krave on one database beside those it keeps
// apart.

#include "svinjeenginetest.h"

#include "svinje_dict/tables/AAA.h"
#include "svinje_dict/tables/DRVLOG.h"
#include "svinje_dict/tables/LVER.h"
#include "svinje_dict/tables/Paramet.h"
#include "svinje_dict/tables/PRIPUST.h"
#include "svinje_dict/tables/REMARK.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/T1.h"
#include "svinje_dict/tables/VLASNICI.h"
#include "svinje_dict/tables/XXSVINJE.h"

#include "krave_dict/dictionary.h"
#include "krave_dict/tables/AAA.h"
#include "krave_dict/tables/DRVLOG.h"
#include "krave_dict/tables/LVER.h"
#include "krave_dict/tables/Paramet.h"
#include "krave_dict/tables/VLASNICI.h"

#include "platform/data/connection.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSet>

#include <functional>

using data::Result;
using namespace Qt::StringLiterals;

namespace {

// Gives the number of rows in the record's table as the session sees it, opening the table first
// if it is not open yet and leaving it open afterwards. Both checks are EXPECTs, because ASSERT
// cannot be used in a function that returns a value.
template<class Record>
qint64 rowCount(data::Session &s)
{
    data::TableAccess &a = s.access<Record>();
    if (!a.isOpen()) {
        EXPECT_TRUE(a.open()) << Record::def().label;
    }
    // Starts at -1, which no real count equals, so a count that fails cannot pass for an empty
    // table.
    qint64 n = -1;
    EXPECT_TRUE(a.count({}, {}, &n)) << Record::def().label;
    return n;
}

class SvinjeSchema : public svinjetest::EngineTest
{
protected:
    // Every table but the aliases and the export text file: the SQL tables of
    // the four databases and the local files.
    static QList<const data::TableDef *> tables()
    {
        QList<const data::TableDef *> all;
        const data::Dictionary &d = svinje::dictionary();
        // A negative aliasOf marks a table that stands for itself; index 0 already counts as an
        // alias.
        for (int i = 0; i < d.tableCount; ++i)
            if (d.tables[i]->aliasOf < 0 && d.tables[i]->kind != data::TableKind::TextFile)
                all << d.tables[i];
        return all;
    }

    // Opens and closes each table in turn and returns how many opened. A failure is reported with
    // its label and the loop goes on, so one run names every table that fails and the caller
    // compares the total.
    static int openAll(data::Session &s)
    {
        int opened = 0;
        for (const data::TableDef *t : tables()) {
            data::TableAccess &a = s.access(*t);
            const Result r = a.open();
            EXPECT_TRUE(r) << t->label << ": " << r.text().toStdString();
            if (r) {
                ++opened;
                a.close();
            }
        }
        return opened;
    }

    // The columns of each SQL table as the database lists them.
    static QHash<QString, QSet<QString>> catalogue(data::Session &s)
    {
        QHash<QString, QSet<QString>> result;
        for (const data::TableDef *t : tables()) {
            if (t->kind != data::TableKind::Sql)
                continue;
            // A table with a fixed sqlName is looked up under it; the others go by the name the
            // test helper gives them. The result is keyed by label, so it does not depend on
            // either.
            const QString raw = t->sqlName ? QString::fromLatin1(t->sqlName) : testName(*t);
            // Only the keys are kept: column names are compared, not their types or order.
            const QList<QString> names = s.connection().columns(QString::fromLatin1(t->connection), raw).keys();
            result.insert(QString::fromLatin1(t->label), QSet<QString>(names.begin(), names.end()));
        }
        return result;
    }
};

// The first openAll() works on a fresh database and the second on what the first left behind.
// Comparing the two catalogues shows whether reopening added, dropped or renamed a column.
TEST_P(SvinjeSchema, CreatesEveryTableAndReopensItUnchanged)
{
    const int all = int(tables().size());
    EXPECT_EQ(openAll(*session), all);
    const QHash<QString, QSet<QString>> created = catalogue(*session);
    for (const data::TableDef *t : tables()) {
        if (t->kind != data::TableKind::Sql)
            continue;
        QSet<QString> declared;
        // Declared names are put in lower case because the set comparison is case-sensitive; the
        // catalogue has to list its names in lower case to match.
        for (int f = 0; f < t->fieldCount; ++f)
            declared.insert(QString::fromLatin1(t->fields[f].column).toLower());
        // Equality works both ways: a missing column fails and so does an extra one. A label
        // absent from the catalogue yields an empty set, which fails too.
        EXPECT_EQ(created.value(QString::fromLatin1(t->label)), declared) << t->label;
    }
    // The loop above takes its expectation from the dictionary, so a column lost from the
    // declaration would go unnoticed there. This fixed count catches it and must change whenever
    // SVINJE gains or loses a column.
    EXPECT_EQ(created.value(u"SVINJE"_s).size(), 136);
    // A dot inside a column name must survive as part of one name and not be taken for a table
    // qualifier.
    EXPECT_TRUE(created.value(u"ROO"_s).contains(u"ovl.lice"_s));
    for (const char *file : {"CHKVER", "REGOOO", "regfarmS"})
        EXPECT_TRUE(QFileInfo::exists(session->localFilePath(QString::fromLatin1(file)))) << file;

    // The first session is gone before the second connects, so the second starts from stored
    // tables and not from anything the first still held.
    session.reset();
    auto again = newSession();
    ASSERT_TRUE(again->connect());
    EXPECT_EQ(openAll(*again), all);
    EXPECT_EQ(catalogue(*again), created);
    // Hands the new session to the fixture, whose member was emptied above.
    session = std::move(again);
}

// The register's keys: one identification number in the whole register, one
// tattoo per owner and per breeder (a tattoo may repeat across them), letters'
// case ignored;
// a sow mated once a day; an old number re-tagged once, a new one given once.
TEST_P(SvinjeSchema, UniqueKeysRefuseTheirDuplicates)
{
    // Returns a deferred insert, so the case table can be built before any row is written. The
    // session has one record buffer per table, hence clearBuffer() first: values from the previous
    // case would otherwise leak into this row.
    auto pig = [](const char *owner, const char *id, const char *tattoo, const char *breeder) {
        return [=](data::Session &s) {
            data::TableAccess &a = s.access<svinje::SVINJE>();
            a.clearBuffer();
            svinje::SVINJE &p = s.record<svinje::SVINJE>();
            p.SH_VLASNIKA = QString::fromLatin1(owner);
            p.ID = QString::fromLatin1(id);
            p.TETOVIR = QString::fromLatin1(tattoo);
            p.SH_ODG = QString::fromLatin1(breeder);
            return bool(a.insert());
        };
    };
    auto mating = [](const char *owner, int day, const char *sow) {
        return [=](data::Session &s) {
            data::TableAccess &a = s.access<svinje::PRIPUST>();
            a.clearBuffer();
            svinje::PRIPUST &p = s.record<svinje::PRIPUST>();
            p.SH_V = QString::fromLatin1(owner);
            p.DATUM = day;
            p.TETOVIR_K = QString::fromLatin1(sow);
            return bool(a.insert());
        };
    };
    auto retag = [](const char *old, const char *now) {
        return [=](data::Session &s) {
            data::TableAccess &a = s.access<svinje::REMARK>();
            a.clearBuffer();
            s.record<svinje::REMARK>().ID_STARI = QString::fromLatin1(old);
            s.record<svinje::REMARK>().ID_NOVI = QString::fromLatin1(now);
            return bool(a.insert());
        };
    };
    // One attempted insert: the text shown on failure, the action, and whether the database should
    // accept it.
    struct Case
    {
        const char *what;
        std::function<bool(data::Session &)> add;
        bool added;
    };
    // Order matters, since each case runs against the rows earlier ones left. The second pig,
    // RS200 with tattoo 100, is accepted because both its owner and its breeder are 0002. RS300
    // then repeats only the pair owner 0001 and tattoo 100, and RS400 only the pair breeder 0002
    // and tattoo 100, so each refusal tests a single key.
    const Case cases[] = {
        {"a pig", pig("0001", "RS100", "100", "0001"), true},
        {"its number under another owner", pig("0002", "RS100", "200", "0002"), false},
        {"its number in small letters", pig("0003", "rs100", "300", "0003"), false},
        {"its tattoo under another owner", pig("0002", "RS200", "100", "0002"), true},
        {"its tattoo again for its owner", pig("0001", "RS300", "100", "0009"), false},
        {"its tattoo again from its breeder", pig("0004", "RS400", "100", "0002"), false},
        {"a mating", mating("0001", 80100, "100"), true},
        {"the sow again that day", mating("0001", 80100, "100"), false},
        {"the sow the next day", mating("0001", 80101, "100"), true},
        {"a re-tagging", retag("RS1", "RS2"), true},
        {"the old number again", retag("RS1", "RS3"), false},
        {"the new number again", retag("RS4", "RS2"), false},
    };
    // The tables are opened before the cases run, so a false from insert() is not merely a table
    // that was never opened.
    for (auto open : {&session->access<svinje::SVINJE>(), &session->access<svinje::PRIPUST>(),
                      &session->access<svinje::REMARK>()})
        ASSERT_TRUE(open->open());
    for (const Case &c : cases)
        EXPECT_EQ(c.add(*session), c.added) << c.what;
    // The totals match the accepted cases, two pigs, two matings and one re-tagging, so a refused
    // insert left no row behind.
    EXPECT_EQ(rowCount<svinje::SVINJE>(*session), 2);
    EXPECT_EQ(rowCount<svinje::PRIPUST>(*session), 2);
    EXPECT_EQ(rowCount<svinje::REMARK>(*session), 1);
}

// A work table given a "#" name is its session's own: a second session that
// fills a table of the same name sees only its rows.
TEST_P(SvinjeSchema, WorkTablesOfOneNameAreEachSessionsOwn)
{
    auto other = newSession();
    ASSERT_TRUE(other->connect());
    int n = 0;
    for (data::Session *s : {session.get(), other.get()}) {
        s->setName(svinje::names::T1Name, u"#zzz_svinjet1"_s);
        // Session n adds n + 1 rows: RS00 in the first, RS10 and RS11 in the second. The differing
        // counts and numbers would expose a shared table, which would show three rows to both.
        // Both sessions stay connected until the counts are taken.
        for (int i = 0; i <= n; ++i)
            ASSERT_TRUE(datatest::insertRow<svinje::T1>(*s, [&](svinje::T1 &t) {
                t.ID = u"RS%1%2"_s.arg(n).arg(i);
            }));
        ++n;
    }
    EXPECT_EQ(rowCount<svinje::T1>(*session), 1);
    EXPECT_EQ(rowCount<svinje::T1>(*other), 2);
    EXPECT_EQ(session->nameOf(svinje::T1::def()), u"#zzz_svinjet1"_s);
}

// A pig sent under a transfer code is read by another organisation from the
// central table; the same pig may be sent again under another code.
TEST_P(SvinjeSchema, TransferTablesAreReadByAnotherOrganisation)
{
    for (const char *code : {"KOD-1", "KOD-2"})
        ASSERT_TRUE(datatest::insertRow<svinje::XXSVINJE>(*session, [&](svinje::XXSVINJE &x) {
            x.KOD = QString::fromLatin1(code);
            x.ID = u"RS100"_s;
            x.RAZLOG = u"Prodaja u drugu organizaciju"_s;
        }));
    // Repeats the first row's code in small letters: kod-1 with RS100 must collide with KOD-1, so
    // case is ignored here as well.
    session->record<svinje::XXSVINJE>().KOD = u"kod-1"_s;
    session->record<svinje::XXSVINJE>().ID = u"RS100"_s;
    EXPECT_FALSE(session->access<svinje::XXSVINJE>().insert()) << "one code names a pig once";
    // Puts a pig in the sender's own register, so that the receiver's zero count below means
    // separation and not just an empty table.
    ASSERT_TRUE(datatest::insertRow<svinje::SVINJE>(*session, [](svinje::SVINJE &p) { p.ID = u"RS100"_s; }));

    data::Session receiver(svinje::dictionary(), databases.settings(2));
    ASSERT_TRUE(receiver.connect());
    data::TableAccess &sent = receiver.access<svinje::XXSVINJE>();
    ASSERT_TRUE(sent.open());
    // x refers to the receiver's record buffer: the key fields are set in it, and fetch() fills
    // the rest of the same record.
    svinje::XXSVINJE &x = receiver.record<svinje::XXSVINJE>();
    x.KOD = u"KOD-2"_s;
    x.ID = u"RS100"_s;
    ASSERT_TRUE(sent.fetch(svinje::XXSVINJE::Key::PO_KODU));
    // The 28 characters written come back as the first 19; the insert cuts the text instead of
    // failing.
    EXPECT_EQ(x.RAZLOG, u"Prodaja u drugu org"_s) << "the reason is cut to the transfer table's width";
    EXPECT_EQ(rowCount<svinje::SVINJE>(receiver), 0) << "the register is each organisation's own";
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeSchema, HB_ENGINES);

// Svinje and Krave on one organisation's databases: the probe, the start log
// and the version tables are one table for both; the settings rows and the
// owners are each program's own.
class SvinjeBesideKrave : public svinjetest::EngineTest
{
protected:
    // The base class goes first, as it prepares the settings used here. A skip or fatal failure
    // inside it returns only from its own SetUp(), so it must be checked before connecting; krave
    // then stays null.
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        krave = std::make_unique<data::Session>(krave::dictionary(), settings);
        const Result connected = krave->connect();
        ASSERT_TRUE(connected) << connected.text().toStdString();
    }
    // Krave's session closes before the base class tears down what it set up. Resetting a null
    // pointer is harmless, which covers a skipped test.
    void TearDown() override
    {
        krave.reset();
        EngineTest::TearDown();
    }

    // Shares its name with the namespace; krave:: still finds the namespace, because lookup before
    // :: ignores variables.
    std::unique_ptr<data::Session> krave;
};

// Shared tables are shown by writing through one program and reading through the other; separate
// ones by a count of zero in Svinje after Krave has written.
TEST_P(SvinjeBesideKrave, ShareTheShellsCentralTablesAndKeepSettingsAndOwnersApart)
{
    ASSERT_TRUE(datatest::insertRow<svinje::DRVLOG>(*session, [](svinje::DRVLOG &l) {
        l.IDOOO = 1;
        l.VREME = u"2026-12-19 10:00:00"_s;
        l.APLIKACIJA = u"svinje"_s;
    }));
    krave->record<krave::DRVLOG>().IDOOO = 1;
    krave->record<krave::DRVLOG>().VREME = u"2026-12-19 10:00:00"_s;
    ASSERT_TRUE(krave->access<krave::DRVLOG>().open());
    ASSERT_TRUE(krave->access<krave::DRVLOG>().fetch(krave::DRVLOG::Key::PO_ID));
    EXPECT_EQ(krave->record<krave::DRVLOG>().APLIKACIJA, u"svinje"_s);

    // The log row went from Svinje to Krave; the version and probe rows go the other way.
    ASSERT_TRUE(datatest::insertRow<krave::LVER>(*krave, [](krave::LVER &v) {
        v.SH_PROG = u"dediro"_s;
        v.VERZIJA = u"2.1.28"_s;
    }));
    EXPECT_EQ(rowCount<svinje::LVER>(*session), 1);
    ASSERT_TRUE(datatest::insertRow<krave::AAA>(*krave, [](krave::AAA &a) { a.A = 1; }));
    EXPECT_EQ(rowCount<svinje::AAA>(*session), 1);

    ASSERT_TRUE(datatest::insertRow<krave::Paramet>(*krave, [](krave::Paramet &p) {
        p.RB = 2;
        p.PODACI = u"Zadruga"_s;
    }));
    EXPECT_EQ(rowCount<svinje::Paramet>(*session), 0);
    ASSERT_TRUE(datatest::insertRow<svinje::Paramet>(*session, [](svinje::Paramet &p) {
        p.RB = 2;
        p.PODACI = u"Svinjari"_s;
    }));
    // Both programs have now stored a row with RB 2. Krave must still read its own text, so
    // Svinje's insert neither collided with it nor overwrote it.
    krave->record<krave::Paramet>().RB = 2;
    ASSERT_TRUE(krave->access<krave::Paramet>().fetch(krave::Paramet::Key::Po_RB));
    EXPECT_EQ(krave->record<krave::Paramet>().PODACI, u"Zadruga"_s);

    ASSERT_TRUE(datatest::insertRow<krave::VLASNICI>(*krave, [](krave::VLASNICI &v) {
        v.SH_VLASNIKA = u"0001"_s;
        v.IME = u"Kravar"_s;
    }));
    EXPECT_EQ(rowCount<svinje::VLASNICI>(*session), 0);
    // The same owner code 0001 is accepted here although Krave already holds it, each program
    // having its own owners.
    EXPECT_TRUE(datatest::insertRow<svinje::VLASNICI>(*session, [](svinje::VLASNICI &v) {
        v.SH_VLASNIKA = u"0001"_s;
        v.IME = u"Svinjar"_s;
    }));
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeBesideKrave, HB_ENGINES);

} // namespace
