// The table manager on every engine: create-when-missing, every field type,
// key orders and ranges, Serbian case-insensitive keys, optional keys,
// auto-numbering, duplicate keys, optimistic changes, lookups, schema checks,
// work tables, cross-database tables and local files.

#include "datatestsupport.h"

#include "platform/core/daynumber.h"
#include "platform/core/decimal.h"
#include "platform/data/connection.h"
#include "platform/data/dialect.h"
#include "platform/data/fieldvalue.h"
#include "platform/data/sqlquery.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "testdict_dict/tables/ANIMALS.h"
#include "testdict_dict/tables/CENTRAL.h"
#include "testdict_dict/tables/EVENTS.h"
#include "testdict_dict/tables/LOCALNUM.h"
#include "testdict_dict/tables/NOTES.h"
#include "testdict_dict/tables/OWNERS.h"
#include "testdict_dict/tables/PLACES.h"
#include "testdict_dict/tables/REMARKS.h"
#include "testdict_dict/tables/SCRATCH.h"
#include "testdict_dict/tables/TXT.h"
#include "testdict_dict/tables/WORK.h"
#include "testdict_dict/tables/WORK2.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>

#include <optional>

using namespace testdict;
using data::Result;

namespace {

class TableAccessTest : public datatest::EngineTest
{
protected:
    data::TableAccess &animals() { return session->access<ANIMALS>(); }
    ANIMALS &ani() { return session->record<ANIMALS>(); }

    void addAnimal(const QString &idg, qint32 owner, qint32 day, const QString &name = QString())
    {
        data::TableAccess &a = animals();
        a.clearBuffer();
        ani().IDG = idg;
        ani().VLASNIK = owner;
        ani().DATUM = day;
        ani().IME = name;
        Result r = a.insert();
        ASSERT_TRUE(r) << r.text().toStdString();
    }

    QStringList readAll(data::TableAccess &a, int key, bool backwards = false, int fixed = 0)
    {
        QStringList ids;
        Result r = backwards ? a.last(key, fixed) : a.first(key, fixed);
        while (r) {
            ids << session->record<ANIMALS>().IDG;
            r = backwards ? a.previous() : a.next();
        }
        EXPECT_EQ(r.code(), data::RecordNotFound);
        return ids;
    }
};

TEST_P(TableAccessTest, CreatesWhenMissingAndRoundTripsEveryFieldType)
{
    data::TableAccess &a = animals();
    ASSERT_TRUE(a.open());
    ANIMALS &r = ani();
    r.IDG = QStringLiteral("RS1234567890123");    // one character too long: cut to 13
    r.VLASNIK = 77;
    r.DATUM = core::dayNumber(2024, 2, 29);
    r.VREME = core::clockValue(13, 45, 10, 50);
    r.ROD = core::dayNumber(1999, 12, 31);
    r.SAT = core::clockValue(6, 5, 4);
    r.TEZINA = 612.25;
    r.BROJ = 255;
    r.KAT = -32768;
    r.UK = 65535;
    r.UL = 4000000000u;
    r.CENA = core::Decimal::fromUnits(123450, 2);
    r.IME = QStringLiteral("Šarulja   ");
    r.PIME = QStringLiteral("Ćira");
    r.OCENE[0] = 1;
    r.OCENE[1] = 2;
    r.OCENE[2] = 3;
    r.OVL_LICE = QStringLiteral("Đorđe Žikić");
    r.B1 = 9;
    r.B2 = QStringLiteral("xy");
    ASSERT_TRUE(a.insert());

    a.clearBuffer();
    r.IDG = QStringLiteral("rs123456789012");       // case-insensitive key
    Result f = a.fetch(ANIMALS::Key::Po_IDG);
    ASSERT_TRUE(f) << f.text().toStdString();
    EXPECT_EQ(r.IDG, QStringLiteral("RS12345678901"));
    EXPECT_EQ(r.VLASNIK, 77);
    EXPECT_EQ(r.DATUM, core::dayNumber(2024, 2, 29));
    EXPECT_EQ(r.VREME, core::clockValue(13, 45, 10, 50));
    EXPECT_EQ(r.ROD, core::dayNumber(1999, 12, 31));
    EXPECT_EQ(r.SAT, core::clockValue(6, 5, 4));
    EXPECT_DOUBLE_EQ(r.TEZINA, 612.25);
    EXPECT_EQ(r.BROJ, 255);
    EXPECT_EQ(r.KAT, -32768);
    EXPECT_EQ(r.UK, 65535);
    EXPECT_EQ(r.UL, 4000000000u);
    EXPECT_EQ(r.CENA, core::Decimal::fromUnits(12345, 1));
    EXPECT_EQ(r.CENA.toString(2), QStringLiteral("1234.50"));
    EXPECT_EQ(r.IME, QStringLiteral("Šarulja"));    // stored right-trimmed
    EXPECT_EQ(r.PIME, QStringLiteral("Ćira"));
    EXPECT_EQ(r.OCENE[2], 3);
    EXPECT_EQ(r.OVL_LICE, QStringLiteral("Đorđe Žikić"));
    EXPECT_EQ(r.B1, 9);
    EXPECT_EQ(r.B2, QStringLiteral("xy"));
    a.close();
}

// A real goes to the server as text: every real comes back as the same
// double, written in a batch (the row bound in one pass) and alone, whether
// its shortest text is plain or has an exponent (and the exponent's digits),
// the smallest and largest doubles, and zero's sign dropped.
TEST_P(TableAccessTest, RealsComeBackAsTheSameDoubleAloneAndInABatch)
{
    const double reals[] = {0.0, -0.0, 500, 0.1, -2.0 / 3, 1e5, 100000.5, 1234567, 1234567.25, 1e-4, 0.000123,
                            1.5e-7, 1e21, 123456789012345678.0, -8119132263947012096.0, 1e100, 1.25e-100,
                            5e-324, 2.2250738585072014e-308, 1.7976931348623157e308, -1.7976931348623157e308};
    data::TableAccess &a = animals();
    ASSERT_TRUE(a.open());
    for (const bool batch : {false, true}) {
        if (batch) {
            ASSERT_TRUE(session->begin());
        }
        for (int i = 0; i < int(std::size(reals)); ++i) {
            a.clearBuffer();
            ani().IDG = QStringLiteral("R%1%2").arg(batch ? 'b' : 'a').arg(i);
            ani().TEZINA = reals[i];
            ASSERT_TRUE(a.insert()) << i;
        }
        if (batch) {
            ASSERT_TRUE(session->commit());
        }
        for (int i = 0; i < int(std::size(reals)); ++i) {
            a.clearBuffer();
            ani().IDG = QStringLiteral("R%1%2").arg(batch ? 'b' : 'a').arg(i);
            ASSERT_TRUE(a.fetch(ANIMALS::Key::Po_IDG)) << i;
            EXPECT_EQ(ani().TEZINA, reals[i]) << batch << " " << i;
        }
    }
}

// Rows written one after another whose numbers and texts stay, change, go to
// zero or blank and come back (a row's values are bound only where they
// differ from the row before) are read back each as it was written, alone
// and in a batch, and after a row refused between them.
TEST_P(TableAccessTest, RowsWhoseValuesRepeatChangeAndGoBlankComeBackEachAsWritten)
{
    struct Row
    {
        qint32 owner;
        double weight;
        qint16 category;
        const char16_t *name;
        const char16_t *shortName;
    };
    const Row rows[] = {
        {0, 0.0, 0, u"", u""},          {0, 0.0, 0, u"", u""},         {5, 0.0, 0, u"Đura", u""},
        {5, 1.5, 3, u"Đura", u"x"},     {0, 1.5, 3, u"", u"x"},         {0, -0.0, -1, u"", u""},
        {-7, 0.0, -1, u"Ana", u"Ana"},  {-7, 0.0, 0, u"", u"Ana"},      {0, 2.25, 0, u"", u""},
    };
    data::TableAccess &a = animals();
    ASSERT_TRUE(a.open());
    for (const bool batch : {false, true}) {
        const QString prefix = batch ? QStringLiteral("RB") : QStringLiteral("RA");
        if (batch) {
            ASSERT_TRUE(session->begin());
        }
        for (int i = 0; i < int(std::size(rows)); ++i) {
            if (i == 4) {
                // A row refused for its duplicate key: the next one is whole.
                a.clearBuffer();
                ani().IDG = prefix + QString::number(0);
                ani().VLASNIK = 99;
                ani().IME = QStringLiteral("dup");
                EXPECT_EQ(a.insert().code(), data::DuplicateKey);
            }
            a.clearBuffer();
            ani().IDG = prefix + QString::number(i);
            ani().VLASNIK = rows[i].owner;
            ani().TEZINA = rows[i].weight;
            ani().KAT = rows[i].category;
            ani().IME = QString::fromUtf16(rows[i].name);
            ani().PIME = QString::fromUtf16(rows[i].shortName);
            ASSERT_TRUE(a.insert()) << batch << " " << i;
        }
        if (batch) {
            ASSERT_TRUE(session->commit());
        }
        for (int i = 0; i < int(std::size(rows)); ++i) {
            a.clearBuffer();
            ani().IDG = prefix + QString::number(i);
            ASSERT_TRUE(a.fetch(ANIMALS::Key::Po_IDG)) << batch << " " << i;
            EXPECT_EQ(ani().VLASNIK, rows[i].owner) << batch << " " << i;
            EXPECT_EQ(ani().TEZINA, rows[i].weight) << batch << " " << i;
            EXPECT_EQ(ani().KAT, rows[i].category) << batch << " " << i;
            EXPECT_EQ(ani().IME, QString::fromUtf16(rows[i].name)) << batch << " " << i;
            EXPECT_EQ(ani().PIME, QString::fromUtf16(rows[i].shortName)) << batch << " " << i;
        }
    }
}

// A batch of many rows with rows refused for their keys among them, in the
// transaction itself and in transactions begun inside it (three begun at once,
// before anything ran in them): each refusal leaves the transaction going,
// every other row is kept with its own values, a refused row changes none,
// and what an inner transaction undid is gone.
TEST_P(TableAccessTest, ManyRowsWithRefusedOnesAmongThemKeepEveryOtherRowInTheTransaction)
{
    data::TableAccess &a = animals();
    ASSERT_TRUE(a.open());
    const auto insert = [&](const QString &idg, qint32 owner) {
        a.clearBuffer();
        ani().IDG = idg;
        ani().VLASNIK = owner;
        ani().IME = QStringLiteral("Šarka %1").arg(owner);
        return a.insert();
    };
    const auto id = [](int i) { return QStringLiteral("M%1").arg(i, 4, 10, QLatin1Char('0')); };
    constexpr int kRows = 300;
    ASSERT_TRUE(session->begin());
    for (int i = 0; i < kRows; ++i) {
        ASSERT_TRUE(insert(id(i), i)) << i;
        if (i % 100 == 50) {
            // The row before again, under other values.
            EXPECT_EQ(insert(id(i), -1).code(), data::DuplicateKey) << i;
        }
    }
    // Inner transactions begun at once hold back their savepoints until a
    // row is written: the refusal under them leaves each of them going.
    ASSERT_TRUE(session->begin());
    ASSERT_TRUE(session->begin());
    ASSERT_TRUE(session->begin());
    EXPECT_EQ(insert(id(7), -1).code(), data::DuplicateKey);
    ASSERT_TRUE(insert(id(kRows), kRows));
    ASSERT_TRUE(session->commit());
    ASSERT_TRUE(session->commit());
    EXPECT_EQ(insert(id(kRows), -1).code(), data::DuplicateKey);
    ASSERT_TRUE(insert(id(kRows + 1), kRows + 1));
    ASSERT_TRUE(session->commit());
    // An inner transaction undone takes its rows, and only them.
    ASSERT_TRUE(session->begin());
    ASSERT_TRUE(insert(id(kRows + 2), kRows + 2));
    EXPECT_EQ(insert(id(kRows + 2), -1).code(), data::DuplicateKey);
    ASSERT_TRUE(session->rollback());
    ASSERT_TRUE(session->commit());

    QStringList expected;
    for (int i = 0; i <= kRows + 1; ++i)
        expected << id(i);
    EXPECT_EQ(readAll(a, ANIMALS::Key::Po_IDG), expected);
    for (int i = 0; i <= kRows + 1; ++i) {
        a.clearBuffer();
        ani().IDG = id(i);
        ASSERT_TRUE(a.fetch(ANIMALS::Key::Po_IDG)) << i;
        EXPECT_EQ(ani().VLASNIK, i) << i;
        EXPECT_EQ(ani().IME, QStringLiteral("Šarka %1").arg(i)) << i;
    }
}

// A blob goes to the server as bytes beside texts and numbers: NUL and every
// byte past ASCII come back as written, alone and in a batch, and a row with
// an empty blob between them.
TEST_P(TableAccessTest, BlobsComeBackByteForByteBesideTextsAloneAndInABatch)
{
    const QByteArray blobs[] = {QByteArray("\0\x01\xff\x80 x\0", 7), QByteArray(""), QByteArray(300, '\xfe')};
    data::TableAccess &o = session->access<OWNERS>();
    OWNERS &own = session->record<OWNERS>();
    ASSERT_TRUE(o.open());
    for (const bool batch : {false, true}) {
        if (batch) {
            ASSERT_TRUE(session->begin());
        }
        for (int i = 0; i < int(std::size(blobs)); ++i) {
            o.clearBuffer();
            own.SIFRA = (batch ? 10 : 0) + i;
            own.IME = QStringLiteral("Vlasnik Đ%1").arg(i);
            own.SLIKA = blobs[i];
            ASSERT_TRUE(o.insert()) << i;
        }
        if (batch) {
            ASSERT_TRUE(session->commit());
        }
        for (int i = 0; i < int(std::size(blobs)); ++i) {
            o.clearBuffer();
            own.SIFRA = (batch ? 10 : 0) + i;
            ASSERT_TRUE(o.fetch(OWNERS::Key::Po_Sifri)) << i;
            EXPECT_EQ(own.SLIKA, blobs[i]) << batch << " " << i;
            EXPECT_EQ(own.IME, QStringLiteral("Vlasnik Đ%1").arg(i));
        }
    }
}

TEST_P(TableAccessTest, ReadsInKeyOrderBothWaysWithRangesAndSeek)
{
    data::TableAccess &a = animals();
    ASSERT_TRUE(a.open());
    // 150 rows: more than one page each way.
    for (int i = 0; i < 150; ++i)
        addAnimal(QStringLiteral("A%1").arg(i, 3, 10, QLatin1Char('0')), i % 3, 1000 + i);
    QStringList all = readAll(a, ANIMALS::Key::Po_IDG);
    ASSERT_EQ(all.size(), 150);
    EXPECT_EQ(all.first(), QStringLiteral("A000"));
    EXPECT_EQ(all.last(), QStringLiteral("A149"));
    QStringList back = readAll(a, ANIMALS::Key::Po_IDG, true);
    std::reverse(back.begin(), back.end());
    EXPECT_EQ(back, all);

    // Owner 1 only, newest first (DATUM descending).
    ani().VLASNIK = 1;
    QStringList owner1 = readAll(a, ANIMALS::Key::Po_Vlasniku, false, 1);
    ASSERT_EQ(owner1.size(), 50);
    EXPECT_EQ(owner1.first(), QStringLiteral("A148"));
    EXPECT_EQ(owner1.last(), QStringLiteral("A001"));

    // Seek: next() gives the first row at or after, previous() the last at or before.
    a.clearBuffer();
    ani().IDG = QStringLiteral("A0995");
    ASSERT_TRUE(a.seek(ANIMALS::Key::Po_IDG));
    ASSERT_TRUE(a.next());
    EXPECT_EQ(ani().IDG, QStringLiteral("A100"));
    ASSERT_TRUE(a.next());
    EXPECT_EQ(ani().IDG, QStringLiteral("A101"));
    ASSERT_TRUE(a.previous());
    EXPECT_EQ(ani().IDG, QStringLiteral("A100"));
    ani().IDG = QStringLiteral("A0995");
    ASSERT_TRUE(a.seek(ANIMALS::Key::Po_IDG));
    ASSERT_TRUE(a.previous());
    EXPECT_EQ(ani().IDG, QStringLiteral("A099"));

    // Read by position.
    const data::Position p = a.position();
    ASSERT_TRUE(a.first(ANIMALS::Key::Po_IDG));
    ASSERT_TRUE(a.fetch(p));
    EXPECT_EQ(ani().IDG, QStringLiteral("A099"));
}

TEST_P(TableAccessTest, CaseInsensitiveKeysFoldSerbianLettersAndOrderThem)
{
    data::TableAccess &a = animals();
    ASSERT_TRUE(a.open());
    addAnimal(QStringLiteral("čavić"), 1, 1);
    addAnimal(QStringLiteral("CUKIĆ"), 1, 1);
    addAnimal(QStringLiteral("DAN"), 1, 1);
    addAnimal(QStringLiteral("ćosić"), 1, 1);
    // A second row differing only in case is a duplicate of the key.
    a.clearBuffer();
    ani().IDG = QStringLiteral("ČAVIĆ");
    Result dup = a.insert();
    EXPECT_EQ(dup.code(), data::DuplicateKey);
    EXPECT_EQ(dup.error().sqlState(), QStringLiteral("23000"));
    EXPECT_EQ(dup.error().message().text,
              QStringLiteral("Adding this record creates a duplicate entry for the key: IDG"));

    // A change onto another row's key is refused naming that key too.
    a.clearBuffer();
    ani().IDG = QStringLiteral("DAN");
    ASSERT_TRUE(a.fetch(ANIMALS::Key::Po_IDG));
    ani().IDG = QStringLiteral("Cukić");
    dup = a.update();
    EXPECT_EQ(dup.code(), data::DuplicateKey);
    EXPECT_EQ(dup.error().message().text,
              QStringLiteral("Adding this record creates a duplicate entry for the key: IDG"));

    a.clearBuffer();
    ani().IDG = QStringLiteral("ČAVIĆ");
    ASSERT_TRUE(a.fetch(ANIMALS::Key::Po_IDG));
    EXPECT_EQ(ani().IDG, QStringLiteral("čavić"));
    EXPECT_EQ(readAll(a, ANIMALS::Key::Po_IDG),
              (QStringList{QStringLiteral("CUKIĆ"), QStringLiteral("čavić"), QStringLiteral("ćosić"), QStringLiteral("DAN")}));
}

TEST_P(TableAccessTest, OptionalKeyLeavesOutBlankRows)
{
    data::TableAccess &a = animals();
    ASSERT_TRUE(a.open());
    addAnimal(QStringLiteral("X1"), 1, 1, QStringLiteral("Zora"));
    addAnimal(QStringLiteral("X2"), 1, 1);
    addAnimal(QStringLiteral("X3"), 1, 1, QStringLiteral("Beba"));
    EXPECT_EQ(readAll(a, ANIMALS::Key::Po_Imenu), (QStringList{QStringLiteral("X3"), QStringLiteral("X1")}));
    EXPECT_EQ(readAll(a, ANIMALS::Key::Po_IDG).size(), 3);
}

TEST_P(TableAccessTest, AutoNumbersTheLastComponentWithinTheLeadingOnes)
{
    data::TableAccess &e = session->access<EVENTS>();
    EVENTS &ev = session->record<EVENTS>();
    ASSERT_TRUE(e.open());
    for (const char *idg : {"A", "A", "B", "A"}) {
        e.clearBuffer();
        ev.IDG = QString::fromLatin1(idg);
        ASSERT_TRUE(e.insert());
    }
    EXPECT_EQ(ev.RBR, 3);
    e.clearBuffer();
    ev.IDG = QStringLiteral("B");
    ASSERT_TRUE(e.insert());
    EXPECT_EQ(ev.RBR, 2);
    // A number given is kept.
    e.clearBuffer();
    ev.IDG = QStringLiteral("B");
    ev.RBR = 10;
    ASSERT_TRUE(e.insert());
    EXPECT_EQ(ev.RBR, 10);
}

TEST_P(TableAccessTest, SecondWorkstationChangingTheSameRowIsRefused)
{
    data::TableAccess &a = animals();
    ASSERT_TRUE(a.open());
    addAnimal(QStringLiteral("K1"), 5, 100);

    auto other = newSession();
    data::TableAccess &b = other->access<ANIMALS>();
    ASSERT_TRUE(b.open());
    other->record<ANIMALS>().IDG = QStringLiteral("K1");
    ASSERT_TRUE(b.fetch(ANIMALS::Key::Po_IDG));

    ani().IDG = QStringLiteral("K1");
    ASSERT_TRUE(a.fetch(ANIMALS::Key::Po_IDG));
    ani().VLASNIK = 6;
    ASSERT_TRUE(a.update());

    other->record<ANIMALS>().VLASNIK = 7;
    Result r = b.update();
    EXPECT_EQ(r.code(), data::ChangedByOther);
    EXPECT_EQ(r.error().message().title, QStringLiteral("Record Changed"));
    // Nor may it delete the row it read before the change.
    EXPECT_EQ(b.remove().code(), data::ChangedByOther);

    // Read again, the change goes through.
    ASSERT_TRUE(b.fetch(ANIMALS::Key::Po_IDG));
    EXPECT_EQ(other->record<ANIMALS>().VLASNIK, 6);
    other->record<ANIMALS>().VLASNIK = 7;
    EXPECT_TRUE(b.update());
    // The first session has to read again too.
    ani().VLASNIK = 8;
    EXPECT_EQ(a.update().code(), data::ChangedByOther);
    b.close();
}

// A decimal read back as a number is the amount the buffer holds: a change
// of another field does not write it again (a table that refuses every write
// of the amount lets the change through), and another workstation's change of
// the amount in the meantime is not overwritten but refuses the change.
TEST_P(TableAccessTest, AChangeLeavesAnUnchangedDecimalUnwrittenAndAnotherWorkstationsAmountStands)
{
    data::TableAccess &a = animals();
    ASSERT_TRUE(a.open());
    a.clearBuffer();
    ani().IDG = QStringLiteral("K1");
    ani().CENA = core::Decimal::fromUnits(123450, 2);
    ani().TEZINA = 612.25;
    ASSERT_TRUE(a.insert());
    ASSERT_TRUE(a.fetch(ANIMALS::Key::Po_IDG));

    refuseStatements(QStringLiteral("ANIMALS"), QStringLiteral("UPDATE OF CENA"), QString(),
                     QStringLiteral("amount written"));
    ani().VLASNIK = 6;
    const Result changed = a.update();
    EXPECT_TRUE(changed) << changed.text().toStdString();
    allowStatements(QStringLiteral("ANIMALS"));

    auto other = newSession();
    data::TableAccess &b = other->access<ANIMALS>();
    ASSERT_TRUE(b.open());
    other->record<ANIMALS>().IDG = QStringLiteral("K1");
    ASSERT_TRUE(b.fetch(ANIMALS::Key::Po_IDG));
    ASSERT_TRUE(a.fetch(ANIMALS::Key::Po_IDG));
    other->record<ANIMALS>().CENA = core::Decimal::fromUnits(99900, 2);
    ASSERT_TRUE(b.update());
    ani().VLASNIK = 7;
    EXPECT_EQ(a.update().code(), data::ChangedByOther);
    EXPECT_EQ(rows(QStringLiteral("SELECT VLASNIK, CENA FROM {ANIMALS}")).value(0).section(u'|', 0, 0), QStringLiteral("6"));
    ASSERT_TRUE(a.fetch(ANIMALS::Key::Po_IDG));
    EXPECT_EQ(ani().VLASNIK, 6);
    EXPECT_EQ(ani().CENA, core::Decimal::fromUnits(999, 0));
    b.close();
}

// A change writes the fields the buffer changed, yet still only over the row
// as it was read: a change of nothing notices another workstation's change
// too, and a field left empty where the row held NULL is written as read.
TEST_P(TableAccessTest, AChangeOfSomeFieldsStillChecksTheWholeRowAsRead)
{
    data::TableAccess &a = animals();
    ASSERT_TRUE(a.open());
    addAnimal(QStringLiteral("K1"), 5, 100, QStringLiteral("Šarulja"));
    ani().IDG = QStringLiteral("K1");
    ASSERT_TRUE(a.fetch(ANIMALS::Key::Po_IDG));
    EXPECT_TRUE(a.update());   // nothing changed: the row is still as read

    auto other = newSession();
    data::TableAccess &b = other->access<ANIMALS>();
    ASSERT_TRUE(b.open());
    other->record<ANIMALS>().IDG = QStringLiteral("K1");
    ASSERT_TRUE(b.fetch(ANIMALS::Key::Po_IDG));
    other->record<ANIMALS>().IME = QStringLiteral("Mica");
    ASSERT_TRUE(b.update());

    EXPECT_EQ(a.update().code(), data::ChangedByOther);
    ASSERT_TRUE(a.fetch(ANIMALS::Key::Po_IDG));
    ani().VLASNIK = 9;
    ASSERT_TRUE(a.update());
    ASSERT_TRUE(b.fetch(ANIMALS::Key::Po_IDG));
    EXPECT_EQ(other->record<ANIMALS>().IME, QStringLiteral("Mica"));
    EXPECT_EQ(other->record<ANIMALS>().VLASNIK, 9);
    EXPECT_EQ(other->record<ANIMALS>().DATUM, 100);

    ASSERT_TRUE(data::Statement(*session, QStringLiteral("UPDATE {ANIMALS} SET IME = NULL")).exec());
    ASSERT_TRUE(a.fetch(ANIMALS::Key::Po_IDG));
    ani().VLASNIK = 10;
    ASSERT_TRUE(a.update());
    data::Statement nulls(*session, QStringLiteral("SELECT COUNT(*) FROM {ANIMALS} WHERE IME IS NULL"));
    ASSERT_TRUE(nulls.exec());
    ASSERT_TRUE(nulls.next());
    EXPECT_EQ(nulls.value(0).toInt(), 0);
    b.close();
}

// A row just inserted is the row read: changed or deleted at once, it is
// found as it was written (its texts cut, trimmed and in any script, a
// nullable text's blank as NULL), alone and in a batch, and a second insert
// refused for its key leaves the first the row to change.
TEST_P(TableAccessTest, ARowJustInsertedIsChangedOrDeletedAsItWasWritten)
{
    data::TableAccess &a = animals();
    data::TableAccess &remarks = session->access<REMARKS>();
    ASSERT_TRUE(a.open());
    ASSERT_TRUE(remarks.open());
    ANIMALS &r = ani();
    REMARKS &m = session->record<REMARKS>();
    for (const bool batch : {false, true}) {
        SCOPED_TRACE(batch ? "in a batch" : "alone");
        std::optional<data::Transaction> tx;
        if (batch)
            tx.emplace(*session);
        const QString idg = batch ? QStringLiteral("RT1234567890123") : QStringLiteral("RS1234567890123");
        a.clearBuffer();
        r.IDG = idg;                                   // cut to 13
        r.VLASNIK = 77;
        r.DATUM = core::dayNumber(2024, 2, 29);
        r.ROD = core::dayNumber(1999, 12, 31);
        r.SAT = core::clockValue(6, 5, 4);
        r.TEZINA = 612.25;
        r.BROJ = 255;
        r.KAT = -32768;
        r.UL = 4000000000u;
        r.CENA = core::Decimal::fromUnits(123450, 2);
        r.IME = QStringLiteral("Šarulja   ");
        r.PIME = QStringLiteral("\U0001F404 Ćira");   // a letter past the Basic Multilingual Plane
        r.OCENE[2] = 3;
        r.OVL_LICE = QStringLiteral("Ђорђе Жикић");
        ASSERT_TRUE(a.insert());
        r.VLASNIK = 99;
        EXPECT_EQ(a.insert().code(), data::DuplicateKey);
        r.VLASNIK = 78;
        const Result changed = a.update();
        EXPECT_TRUE(changed) << changed.text().toStdString();

        r.IDG = idg.left(12);
        ASSERT_TRUE(a.insert());
        const Result removed = a.remove();
        EXPECT_TRUE(removed) << removed.text().toStdString();

        for (const QString &note : {QString(), QStringLiteral("Napomena")}) {
            remarks.clearBuffer();
            m.ID = note.isEmpty() ? (batch ? 3 : 1) : (batch ? 4 : 2);
            m.NAPOMENA = note;
            m.OZNAKA = QStringLiteral("Ž");
            ASSERT_TRUE(remarks.insert());
            m.OZNAKA = QStringLiteral("Š");
            const Result noted = remarks.update();
            EXPECT_TRUE(noted) << note.toStdString() << ": " << noted.text().toStdString();
        }
        if (tx) {
            ASSERT_TRUE(tx->commit());
        }

        a.clearBuffer();
        r.IDG = idg;
        ASSERT_TRUE(a.fetch(ANIMALS::Key::Po_IDG));
        EXPECT_EQ(r.VLASNIK, 78);
        EXPECT_EQ(r.IME, QStringLiteral("Šarulja"));
        EXPECT_EQ(r.PIME, QStringLiteral("\U0001F404 Ćira"));
        EXPECT_EQ(r.OVL_LICE, QStringLiteral("Ђорђе Жикић"));
        EXPECT_EQ(r.CENA, core::Decimal::fromUnits(12345, 1));
        r.IDG = idg.left(12);
        EXPECT_EQ(a.fetch(ANIMALS::Key::Po_IDG).code(), data::RecordNotFound);
    }
    data::Statement marks(*session, QStringLiteral("SELECT COUNT(*) FROM {REMARKS} WHERE OZNAKA = 'Š'"));
    ASSERT_TRUE(marks.exec());
    ASSERT_TRUE(marks.next());
    EXPECT_EQ(marks.value(0).toInt(), 4);
}

TEST_P(TableAccessTest, ChangeOrDeleteWithoutARowReadIsRefused)
{
    data::TableAccess &a = animals();
    ASSERT_TRUE(a.open());
    EXPECT_EQ(a.update().code(), data::RecordNotAvailable);
    EXPECT_EQ(a.remove().code(), data::RecordNotAvailable);
    EXPECT_EQ(session->access<PLACES>().fetch(0).code(), data::TableNotOpen);
}

TEST_P(TableAccessTest, DeleteRemovesTheRowRead)
{
    data::TableAccess &a = animals();
    ASSERT_TRUE(a.open());
    addAnimal(QStringLiteral("D1"), 1, 1);
    addAnimal(QStringLiteral("D2"), 1, 1);
    ani().IDG = QStringLiteral("D1");
    ASSERT_TRUE(a.fetch(ANIMALS::Key::Po_IDG));
    ASSERT_TRUE(a.remove());
    EXPECT_EQ(a.fetch(ANIMALS::Key::Po_IDG).code(), data::RecordNotFound);
    EXPECT_EQ(readAll(a, ANIMALS::Key::Po_IDG), QStringList{QStringLiteral("D2")});
}

TEST_P(TableAccessTest, KeyedLookupReadsOnlyTheFieldsAskedAndLeavesNoRowToWrite)
{
    data::TableAccess &a = animals();
    ASSERT_TRUE(a.open());
    addAnimal(QStringLiteral("L1"), 7, 100, QStringLiteral("Milka"));
    addAnimal(QStringLiteral("L2"), 7, 90, QStringLiteral("Jagoda"));

    a.clearBuffer();
    ani().IDG = QStringLiteral("l1");   // the key folds case
    ani().IME = QStringLiteral("kept");
    ASSERT_TRUE(a.lookup(ANIMALS::Key::Po_IDG, {ANIMALS::Field::VLASNIK, ANIMALS::Field::DATUM}));
    EXPECT_EQ(ani().VLASNIK, 7);
    EXPECT_EQ(ani().DATUM, 100);
    EXPECT_EQ(ani().IME, QStringLiteral("kept"));
    EXPECT_FALSE(a.hasCurrentRow());
    EXPECT_EQ(a.update().code(), data::RecordNotAvailable);

    // A key with duplicates gives its first row in key order; the same look-up
    // again, on other values, reads the new row.
    ani().VLASNIK = 7;
    ani().DATUM = 90;
    ASSERT_TRUE(a.lookup(ANIMALS::Key::Po_Vlasniku, {ANIMALS::Field::IDG}));
    EXPECT_EQ(ani().IDG, QStringLiteral("L2"));
    ani().IDG = QStringLiteral("L9");
    EXPECT_EQ(a.lookup(ANIMALS::Key::Po_IDG, {ANIMALS::Field::VLASNIK}).code(), data::RecordNotFound);
    EXPECT_EQ(session->access<PLACES>().lookup(0, {0}).code(), data::TableNotOpen);
}

TEST_P(TableAccessTest, LookupFailsWithMessage18AndPassesBlankValues)
{
    data::TableAccess &places = session->access<PLACES>();
    ASSERT_TRUE(places.open());
    session->record<PLACES>().SIFRA = QStringLiteral("NS");
    session->record<PLACES>().NAZIV = QStringLiteral("Novi Sad");
    ASSERT_TRUE(places.insert());
    session->record<PLACES>().SIFRA = QStringLiteral("kept");

    data::TableAccess &o = session->access<OWNERS>();
    OWNERS &own = session->record<OWNERS>();
    own.MESTO = QString();
    EXPECT_TRUE(o.checkField(OWNERS::Field::MESTO));
    own.MESTO = QStringLiteral("ns");
    EXPECT_TRUE(o.checkField(OWNERS::Field::MESTO));
    own.MESTO = QStringLiteral("BG");
    Result r = o.checkLookups();
    EXPECT_EQ(r.code(), data::InvalidFieldValue);
    EXPECT_EQ(r.error().message().title, QStringLiteral("Field contents error"));
    EXPECT_EQ(r.error().message().text, QStringLiteral("The value of OWN:Mesto must be found in the PLACES file."));
    // The other table's buffer is left as it was.
    EXPECT_EQ(session->record<PLACES>().SIFRA, QStringLiteral("kept"));
}

TEST_P(TableAccessTest, AddsMissingColumnsAndRefusesColumnsOfAnotherKind)
{
    data::Connection &c = session->connection();
    const QString places = c.tableName(QStringLiteral("VezaSQL"), QStringLiteral("PLACES"));
    ASSERT_TRUE(c.exec(QStringLiteral("CREATE TABLE %1 (%2 varchar(5) PRIMARY KEY)").arg(places, c.dialect().quote(QStringLiteral("SIFRA")))));
    ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO %1 VALUES ('A')").arg(places)));
    data::TableAccess &p = session->access<PLACES>();
    Result r = p.open();
    ASSERT_TRUE(r) << r.text().toStdString();
    session->record<PLACES>().SIFRA = QStringLiteral("A");
    ASSERT_TRUE(p.fetch(PLACES::Key::Po_Sifri));
    session->record<PLACES>().NAZIV = QStringLiteral("Ada");
    ASSERT_TRUE(p.update());
    p.close();

    const QString notes = c.tableName(QStringLiteral("VezaSQL"), QStringLiteral("NOTES"));
    ASSERT_TRUE(c.exec(QStringLiteral("CREATE TABLE %1 (%2 integer, %3 integer, %4 varchar(50))")
                           .arg(notes, c.dialect().quote(QStringLiteral("ID")), c.dialect().quote(QStringLiteral("IDG")),
                                c.dialect().quote(QStringLiteral("TEKST")))));
    EXPECT_EQ(session->access<NOTES>().open().code(), data::BadDeclaration);
}

// A catalogue's types are read in any letter case: a table an older program
// made with its types in capitals opens as its declaration says, and a column
// of another kind is refused with its type named in lower case.
TEST_P(TableAccessTest, ColumnTypesInCapitalsAreReadAsTheirKind)
{
    data::Connection &c = session->connection();
    const QString notes = c.tableName(QStringLiteral("VezaSQL"), QStringLiteral("NOTES"));
    const auto make = [&](const char *idgType) {
        return c.exec(QStringLiteral("CREATE TABLE %1 (%2 INTEGER, %3 %4, %5 VARCHAR(51))")
                          .arg(notes, c.dialect().quote(QStringLiteral("ID")), c.dialect().quote(QStringLiteral("IDG")),
                               QString::fromLatin1(idgType), c.dialect().quote(QStringLiteral("TEKST"))));
    };
    ASSERT_TRUE(make("VARCHAR(14)"));
    data::TableAccess &n = session->access<NOTES>();
    const Result opened = n.open();
    EXPECT_TRUE(opened) << opened.text().toStdString();
    n.close();

    ASSERT_TRUE(c.exec(QStringLiteral("DROP TABLE ") + notes));
    c.setChecked(notes, false);
    ASSERT_TRUE(make("INTEGER"));
    const Result refused = n.open();
    EXPECT_EQ(refused.code(), data::BadDeclaration);
    EXPECT_TRUE(refused.text().contains(QStringLiteral(" is integer,"))) << refused.text().toStdString();
}

// The columns a table lacks are added when it is opened. Added inside a
// transaction of the caller's that is then rolled back, they are gone again:
// the next opening looks at the table anew and adds them again, so its rows
// are read and written as always, never through columns that are not there
// (which read as no rows at all).
TEST_P(TableAccessTest, ColumnsAddedInATransactionRolledBackAreAddedAgainWhenNextOpened)
{
    data::Connection &c = session->connection();
    const QString places = c.tableName(QStringLiteral("VezaSQL"), QStringLiteral("PLACES"));
    ASSERT_TRUE(c.exec(QStringLiteral("CREATE TABLE %1 (%2 varchar(5) PRIMARY KEY)").arg(places, c.dialect().quote(QStringLiteral("SIFRA")))));
    ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO %1 VALUES ('A')").arg(places)));
    ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO %1 VALUES ('B')").arg(places)));
    data::TableAccess &p = session->access<PLACES>();
    {
        data::Transaction tx(*session);
        ASSERT_TRUE(p.open());
        p.close();
        ASSERT_TRUE(tx.rollback());
    }
    EXPECT_FALSE(c.columns(QStringLiteral("VezaSQL"), QStringLiteral("PLACES")).contains(QStringLiteral("naziv")));

    const Result opened = p.open();
    ASSERT_TRUE(opened) << opened.text().toStdString();
    QStringList codes;
    Result r = p.first(PLACES::Key::Po_Sifri);
    while (r) {
        codes << session->record<PLACES>().SIFRA;
        r = p.next();
    }
    EXPECT_EQ(r.code(), data::RecordNotFound) << r.text().toStdString();
    EXPECT_EQ(codes, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    session->record<PLACES>().SIFRA = QStringLiteral("A");
    ASSERT_TRUE(p.fetch(PLACES::Key::Po_Sifri));
    session->record<PLACES>().NAZIV = QStringLiteral("Ada");
    EXPECT_TRUE(p.update());
    EXPECT_EQ(rows(QStringLiteral("SELECT SIFRA, NAZIV FROM {PLACES} ORDER BY SIFRA")),
              (QStringList{QStringLiteral("A|Ada"), QStringLiteral("B|")}));
}

// A table lacking a column of its declaration that the database refuses to
// add (here a view of an older program's table) is error 47, told in Serbian
// with what to do and the engine's words after; its rows are as they were.
TEST_P(TableAccessTest, ColumnsTheDatabaseRefusesToAddAreError47WithWhatToDo)
{
    if (!isPostgres())
        GTEST_SKIP() << "the embedded database reports no columns of a view: it is no table there to add to";
    data::Connection &c = session->connection();
    const QString kept = c.tableName(QStringLiteral("VezaSQL"), QStringLiteral("PLACES_KEPT"));
    ASSERT_TRUE(c.exec(QStringLiteral("CREATE TABLE %1 (SIFRA varchar(5))").arg(kept)));
    ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO %1 VALUES ('A')").arg(kept)));
    ASSERT_TRUE(c.exec(QStringLiteral("CREATE VIEW %1 AS SELECT SIFRA FROM %2")
                           .arg(c.tableName(QStringLiteral("VezaSQL"), QStringLiteral("PLACES")), kept)));
    const Result r = session->access<PLACES>().open();
    EXPECT_EQ(r.code(), data::BadDeclaration) << r.text().toStdString();
    const QString said = r.error().message().text;
    EXPECT_TRUE(said.startsWith(QStringLiteral("Tabela PLACES nema kolone koje ova verzija programa koristi (NAZIV), a baza "
                                               "nije dozvolila da se dodaju. Podaci u tabeli nisu menjani. Kolone dodaje "
                                               "vlasnik tabela iz menija \"Errorcode 47\"; zatim pokušajte ponovo.\n")))
        << said.toStdString();
    EXPECT_TRUE(said.endsWith(QStringLiteral(" # ") + r.error().sqlState())) << said.toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT SIFRA FROM %1").arg(kept)), QStringList{QStringLiteral("A")});
}

TEST_P(TableAccessTest, WorkTablesTakeTheirNameFromTheSharedVariable)
{
    data::TableAccess &w = session->access<WORK>();
    EXPECT_EQ(w.open().code(), data::TableMissing);     // no name set yet

    session->setName(names::WorkName, QStringLiteral("#tmp_work"));
    ASSERT_TRUE(w.open());
    session->record<WORK>().REC_ID = QStringLiteral("r1");
    session->record<WORK>().R_LONG = 5;
    ASSERT_TRUE(w.insert());
    TableAccessTest::session->record<WORK>().REC_ID = QStringLiteral("R1");
    ASSERT_TRUE(w.fetch(WORK::Key::Po_Rec));
    EXPECT_EQ(session->record<WORK>().R_LONG, 5);
    EXPECT_EQ(w.insert().code(), data::DuplicateKey);
    w.close();

    // A temporary table belongs to its session's connection only.
    auto other = newSession();
    other->setName(names::WorkName, QStringLiteral("#tmp_work"));
    data::TableAccess &w2 = other->access<WORK>();
    ASSERT_TRUE(w2.open());
    EXPECT_EQ(w2.first(WORK::Key::Po_Rec).code(), data::RecordNotFound);
    w2.close();

    // WORK2 shares the variable: it opens the name last stored there.
    session->setName(names::WorkName, QStringLiteral("zzz_work2"));
    data::TableAccess &v = session->access<WORK2>();
    ASSERT_TRUE(v.open());
    EXPECT_TRUE(v.sqlName().contains(QStringLiteral("zzz_work2"), Qt::CaseInsensitive));
    v.close();
}

// A work table dropped while open (twice) is gone, and the next open makes it
// again, empty, though the connection had checked its columns before.
TEST_P(TableAccessTest, ADroppedWorkTableIsMadeAgainByTheNextOpen)
{
    session->setName(names::WorkName, QStringLiteral("zzz_dropped"));
    data::TableAccess &w = session->access<WORK2>();
    ASSERT_TRUE(w.open());
    ASSERT_TRUE(w.open());
    session->record<WORK2>().REC_ID = QStringLiteral("r1");
    ASSERT_TRUE(w.insert());

    ASSERT_TRUE(w.drop());
    EXPECT_FALSE(w.isOpen());
    EXPECT_FALSE(data::Statement(*session, QStringLiteral("SELECT COUNT(*) FROM {WORK2}")).exec()) << "still there";
    ASSERT_TRUE(w.open());
    EXPECT_EQ(w.first(WORK2::Key::Po_Rec).code(), data::RecordNotFound);
    ASSERT_TRUE(w.insert());
    w.close();
    EXPECT_TRUE(w.drop());   // closed, and again once it is gone
    EXPECT_TRUE(w.drop());
}

// A table left open while its connection is closed and opened again (a lost
// server connection made again) goes on writing and reading: its kept insert
// and look-ups are prepared anew on the new connection.
TEST_P(TableAccessTest, AnOpenTableWritesAndReadsAfterItsConnectionIsOpenedAgain)
{
    session->setName(names::WorkName, QStringLiteral("zzz_reopened"));
    data::TableAccess &w = session->access<WORK2>();
    ASSERT_TRUE(w.open());
    session->record<WORK2>().REC_ID = QStringLiteral("r1");
    ASSERT_TRUE(w.insert());
    session->record<WORK2>().REC_ID = QStringLiteral("r1");
    ASSERT_TRUE(w.fetch(WORK2::Key::Po_Rec));

    session->connection().close();
    ASSERT_TRUE(session->connect());
    session->record<WORK2>().REC_ID = QStringLiteral("r2");
    const data::Result inserted = w.insert();
    EXPECT_TRUE(inserted) << inserted.text().toStdString();
    session->record<WORK2>().REC_ID = QStringLiteral("r1");
    const data::Result fetched = w.fetch(WORK2::Key::Po_Rec);
    EXPECT_TRUE(fetched) << fetched.text().toStdString();
    {
        data::Statement count(*session, QStringLiteral("SELECT COUNT(*) FROM {WORK2}"));
        ASSERT_TRUE(count.exec());
        ASSERT_TRUE(count.next());
        EXPECT_EQ(count.value(0).toInt(), 2);
    }
    w.close();
    const data::Result dropped = w.drop();
    EXPECT_TRUE(dropped) << dropped.text().toStdString();
}

// A field of any record buffer by its index, as the database would take it back.
TEST_P(TableAccessTest, FieldValuesOfARecordByIndex)
{
    ANIMALS a;
    EXPECT_TRUE(data::setFieldValue(ANIMALS::def(), &a, ANIMALS::Field::DATUM, 45000));
    EXPECT_TRUE(data::setFieldValue(ANIMALS::def(), &a, ANIMALS::Field::ROD, QDate(2024, 3, 1)));
    EXPECT_TRUE(data::setFieldValue(ANIMALS::def(), &a, ANIMALS::Field::CENA, QStringLiteral("12.3")));
    EXPECT_EQ(a.DATUM, 45000);
    EXPECT_EQ(a.ROD, core::dayNumber(QDate(2024, 3, 1)));
    EXPECT_EQ(data::fieldValue(ANIMALS::def(), &a, ANIMALS::Field::ROD).toInt(), a.ROD);
    EXPECT_EQ(data::fieldValue(ANIMALS::def(), &a, ANIMALS::Field::CENA).toString(), QStringLiteral("12.30"));
    a.OCENE[1] = 7;
    EXPECT_EQ(data::fieldValue(ANIMALS::def(), &a, ANIMALS::Field::OCENE + 1).toInt(), 7);
}

TEST_P(TableAccessTest, CentralTablesLiveInTheirOwnDatabaseAndJoinInOneStatement)
{
    data::TableAccess &cen = session->access<CENTRAL>();
    ASSERT_TRUE(cen.open());
    session->record<CENTRAL>().OOO = 1;
    session->record<CENTRAL>().IDG = QStringLiteral("K1");
    ASSERT_TRUE(cen.insert());
    ASSERT_TRUE(animals().open());
    addAnimal(QStringLiteral("K1"), 1, 1);

    data::Connection &c = session->connection();
    EXPECT_NE(cen.sqlName(), c.tableName(QStringLiteral("VezaSQL"), QStringLiteral("CENTRALTAB")));
    data::SqlQuery *q = c.prepared(QStringLiteral("SELECT COUNT(*) FROM %1 a JOIN %2 c ON c.%3 = a.%3")
                                  .arg(animals().sqlName(), cen.sqlName(), c.dialect().quote(QStringLiteral("IDG"))),
                              nullptr);
    ASSERT_NE(q, nullptr);
    ASSERT_TRUE(q->exec());
    ASSERT_TRUE(q->next());
    EXPECT_EQ(q->value(0).toInt(), 1);
    q->finish();
}

TEST_P(TableAccessTest, StatementsCreateAndDropTablesOnEveryEngine)
{
    ASSERT_TRUE(animals().open());
    data::Statement create(*session, QStringLiteral("CREATE TABLE zzz_statement_ddl (a INTEGER)"));
    const data::Result created = create.exec();
    ASSERT_TRUE(created) << created.text().toStdString();
    data::Statement insert(*session, QStringLiteral("INSERT INTO zzz_statement_ddl (a) VALUES (:a)"));
    insert.bind(QStringLiteral("a"), 7);
    ASSERT_TRUE(insert.exec());
    data::Statement read(*session, QStringLiteral("SELECT a FROM zzz_statement_ddl"));
    ASSERT_TRUE(read.exec());
    ASSERT_TRUE(read.next());
    EXPECT_EQ(read.value(0).toInt(), 7);
    EXPECT_FALSE(read.next());
    data::Statement drop(*session, QStringLiteral("DROP TABLE zzz_statement_ddl"));
    const data::Result dropped = drop.exec();
    EXPECT_TRUE(dropped) << dropped.text().toStdString();
}

// A statement run again (row by row in a batch) keeps its prepared query
// while its text stays the same: each run takes its own values, a half-read
// result gives way to the next run, a work table's new name and a reopened
// connection prepare it anew.
TEST_P(TableAccessTest, AStatementRunAgainTakesItsNewValuesAndItsTablesInForce)
{
    const auto fill = [this](const QString &name, const QStringList &ids) {
        session->setName(names::WorkName, name);
        ASSERT_TRUE(session->access<WORK2>().open());
        for (int i = 0; i < ids.size(); ++i) {
            // Made anew for each row, as a batch does.
            data::Statement insert(*session, QStringLiteral("INSERT INTO {WORK2} (REC_ID, R_REAL) VALUES (:id, :v)"));
            insert.bind(QStringLiteral("id"), ids[i]);
            insert.bind(QStringLiteral("v"), i + 0.5);
            const data::Result r = insert.exec();
            ASSERT_TRUE(r) << r.text().toStdString();
            EXPECT_EQ(insert.rowsAffected(), 1);
        }
        session->access<WORK2>().close();
    };
    fill(QStringLiteral("zzz_again_a"), {QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("a3")});
    fill(QStringLiteral("zzz_again_b"), {QStringLiteral("b1")});

    data::Statement read(*session, QStringLiteral("SELECT REC_ID FROM {WORK2} WHERE R_REAL >= :v ORDER BY REC_ID"));
    const auto rows = [&read](double from) {
        QStringList out;
        read.bind(QStringLiteral("v"), from);
        if (!read.exec())
            return QStringList{QStringLiteral("failed")};
        while (read.next())
            out << read.value(0).toString();
        return out;
    };
    session->setName(names::WorkName, QStringLiteral("zzz_again_a"));
    EXPECT_EQ(rows(1.0), (QStringList{QStringLiteral("a2"), QStringLiteral("a3")}));
    read.bind(QStringLiteral("v"), 0.0);
    ASSERT_TRUE(read.exec());
    ASSERT_TRUE(read.next());   // left half read
    EXPECT_EQ(rows(2.0), QStringList{QStringLiteral("a3")});
    {
        // Two live statements of one text, each with its own values.
        data::Statement other(*session, QStringLiteral("SELECT REC_ID FROM {WORK2} WHERE R_REAL >= :v ORDER BY REC_ID"));
        other.bind(QStringLiteral("v"), 1.0);
        ASSERT_TRUE(other.exec());
        EXPECT_EQ(rows(2.0), QStringList{QStringLiteral("a3")});
        ASSERT_TRUE(other.exec());
        ASSERT_TRUE(other.next());
        EXPECT_EQ(other.value(0).toString(), QStringLiteral("a2"));
    }
    session->setName(names::WorkName, QStringLiteral("zzz_again_b"));
    EXPECT_EQ(rows(0.0), QStringList{QStringLiteral("b1")});
    session->connection().close();
    ASSERT_TRUE(session->connect());
    EXPECT_EQ(rows(0.0), QStringList{QStringLiteral("b1")});
    for (const char *name : {"zzz_again_a", "zzz_again_b"}) {
        session->setName(names::WorkName, QString::fromLatin1(name));
        EXPECT_TRUE(session->access<WORK2>().drop());
    }
}

TEST_P(TableAccessTest, LocalFilesAreSmallSqliteFilesOfTheDataFolder)
{
    data::TableAccess &l = session->access<LOCALNUM>();
    ASSERT_TRUE(l.open());
    session->record<LOCALNUM>().RB = 1;
    session->record<LOCALNUM>().OOO = 7;
    ASSERT_TRUE(l.insert());
    l.close();
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("LOCALNUM.tbl"))));

    auto other = newSession();
    data::TableAccess &l2 = other->access<LOCALNUM>();
    ASSERT_TRUE(l2.open());
    other->record<LOCALNUM>().RB = 1;
    ASSERT_TRUE(l2.fetch(LOCALNUM::Key::PO_RB));
    EXPECT_EQ(other->record<LOCALNUM>().OOO, 7);

    // A run-time name with a folder is used as it is.
    other->setName(names::ScratchName, folder.filePath(QStringLiteral("TEMP/lettmp0001.TBL")));
    QDir(folder.path()).mkpath(QStringLiteral("TEMP"));
    data::TableAccess &s = other->access<SCRATCH>();
    ASSERT_TRUE(s.open());
    other->record<SCRATCH>().RECNO = 1;
    other->record<SCRATCH>().TEKST = QString(5000, QLatin1Char('x'));
    ASSERT_TRUE(s.insert());
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("TEMP/lettmp0001.TBL"))));
}

TEST_P(TableAccessTest, ARefusedRowLeavesTheCallersTransactionUsable)
{
    data::TableAccess &a = animals();
    ASSERT_TRUE(a.open());
    data::Transaction tx(*session);
    ASSERT_TRUE(tx.started());
    addAnimal(QStringLiteral("T1"), 1, 1);
    a.clearBuffer();
    ani().IDG = QStringLiteral("t1");
    EXPECT_EQ(a.insert().code(), data::DuplicateKey);
    addAnimal(QStringLiteral("T2"), 1, 1);
    ASSERT_TRUE(tx.commit());
    EXPECT_EQ(readAll(a, ANIMALS::Key::Po_IDG), (QStringList{QStringLiteral("T1"), QStringLiteral("T2")}));
}

TEST_P(TableAccessTest, OpeningIsCountedSoAListAndItsFormShareTheTable)
{
    data::TableAccess &a = animals();
    ASSERT_TRUE(a.open());   // the list
    ASSERT_TRUE(a.open());   // its form
    EXPECT_EQ(a.openCount(), 2);
    a.close();
    EXPECT_TRUE(a.isOpen());
    addAnimal(QStringLiteral("S1"), 1, 1);
    a.close();
    EXPECT_FALSE(a.isOpen());
    EXPECT_EQ(a.insert().code(), data::TableNotOpen);
}

TEST_P(TableAccessTest, ATableThatCannotBeCreatedGivesMessage12)
{
    // The name of an index of another table: no table of that name, yet none can be made.
    ASSERT_TRUE(session->access<PLACES>().open());
    session->setName(names::WorkName, QStringLiteral("PLACES_Po_Nazivu"));
    Result r = session->access<WORK>().open();
    EXPECT_EQ(r.code(), data::FileCreationError);
    EXPECT_EQ(r.error().message().title, QStringLiteral("File Creation Error"));
    EXPECT_TRUE(r.error().message().text.startsWith(QStringLiteral("Error: ("))) << r.error().message().text.toStdString();
    EXPECT_TRUE(r.error().message().text.endsWith(QStringLiteral(" creating %1.").arg(session->name(names::WorkName))));
}

INSTANTIATE_TEST_SUITE_P(Engines, TableAccessTest, HB_ENGINES);

} // namespace

namespace {

// Text files: each record one line in code page 1250, read line by line and appended.
TEST(TextFileAccess, AppendsAndReadsLinesInCodePage1250)
{
    QTemporaryDir dir;
    data::ConnectionSettings s = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
    s.dataFolder = dir.path();
    data::Session session(testdict::dictionary(), s);
    session.setName(names::TxtName, QStringLiteral("export.txt"));
    data::TableAccess &t = session.access<TXT>();
    ASSERT_TRUE(t.open());
    session.record<TXT>().RED = QStringLiteral("Šifra;Ime");
    ASSERT_TRUE(t.insert());
    session.record<TXT>().RED = QStringLiteral("1;Đura   ");
    ASSERT_TRUE(t.insert());
    QFile f(dir.filePath(QStringLiteral("export.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\x8a" "ifra;Ime\r\n1;\xd0" "ura\r\n"));
    ASSERT_TRUE(t.first(0));
    EXPECT_EQ(session.record<TXT>().RED, QStringLiteral("Šifra;Ime"));
    ASSERT_TRUE(t.next());
    EXPECT_EQ(session.record<TXT>().RED, QStringLiteral("1;Đura"));
    EXPECT_EQ(t.next().code(), data::RecordNotFound);
    ASSERT_TRUE(t.removeAll());
    EXPECT_EQ(t.first(0).code(), data::RecordNotFound);
}

} // namespace

namespace {

// A text file's line the disk cannot take (here the system's full device) is
// refused with a Serbian message that names the file and the cause, the
// system's words after; nothing is said to be written.
TEST(TextFileAccess, ALineTheDiskCannotTakeIsRefusedWithItsCause)
{
    if (!QFileInfo(QStringLiteral("/dev/full")).exists())
        GTEST_SKIP() << "no full device on this system";
    QTemporaryDir dir;
    data::ConnectionSettings s = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
    s.dataFolder = dir.path();
    data::Session session(testdict::dictionary(), s);
    session.setName(names::TxtName, QStringLiteral("/dev/full"));
    data::TableAccess &t = session.access<TXT>();
    ASSERT_TRUE(t.open());
    session.record<TXT>().RED = QStringLiteral("1;Đura");
    const Result r = t.insert();
    ASSERT_FALSE(r);
    const QString said = r.error().message().text;
    EXPECT_TRUE(said.startsWith(QStringLiteral("Datoteka /dev/full nije upisana: "))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("No space left on device"))) << said.toStdString();
    EXPECT_EQ(r.error().message().title, QStringLiteral("Datoteka nije upisana"));
}

} // namespace
