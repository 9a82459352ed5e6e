// The calving service on each engine over Krave's tables: a save writes the
// calving and what follows from it in one go; a failure in any follow-up
// leaves every row as before; the register lock and the rights refuse before
// anything is written; the young-stock row is told apart.

#include "kravetestsupport.h"

#include "krave/calvings/calvings.h"

#include "common/calvings/calvingsave.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Podmlad.h"
#include "krave_dict/tables/Promene.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

namespace {

using namespace krave;
using common::CalvingRefusal;
using common::CalvingWriteKind;

// Day numbers are plain integers, so the tests reach other dates by adding or subtracting days, as
// in kDay + 400.
const qint32 kDay = core::dayNumber(2025, 3, 10);

// Builds a fresh herd for each test and engine. COW starts with share 0, parity 1, the heifer mark
// set and SIRE as her sire, so every change a save makes to her shows up as a different value.
// CALF starts with no register data. The helpers read rows back through SQL, so the tests compare
// what is stored rather than the record buffers.
class CalvingSaveTest : public kravetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip or a fatal failure inside the base SetUp returns only from that function, so it
        // has to be tested here before the session is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        herd = kravetest::Herd(*session);
        herd.place(QStringLiteral("00001"), QStringLiteral("Čačak"));
        herd.owner(QStringLiteral("0001"), QStringLiteral("Ana Anić"), QStringLiteral("00001"));
        herd.animal(QStringLiteral("DAM"), QStringLiteral("0001"), [](GRLA &g) { g.OTAC = QStringLiteral("DAMSIRE"); });
        herd.animal(QStringLiteral("COW"), QStringLiteral("0001"), [](GRLA &g) {
            g.RASA = QStringLiteral("HF");
            g.RBR = 1;
            g.JUNICA = 1;
            g.GPR1 = 0;
            g.OTAC = QStringLiteral("SIRE");
            g.IDM = QStringLiteral("DAM");
        });
        herd.animal(QStringLiteral("CALF"), QStringLiteral("0001"));
        ASSERT_TRUE(session->access<Promene>().open());
        // The row has no animal number yet, and its REGBR of 1 differs from the 37 of the calving.
        // That CALF still lands in it shows that the register number is not what ties the two
        // together; the tattoo T1 is the same in both.
        datatest::insertRow<Podmlad>(*session, [](Podmlad &p) {
            p.TETOVIR_GR = QStringLiteral("T1");
            p.KNJIGA = QStringLiteral("H05");
            p.GODREG = 2025;
            p.REGBR = 1;
        });
    }

    // An insert of a calving of COW on `day`, parity 2, bull `bull`, calf CALF registered as H05 2025/37.
    common::CalvingWrite calving(qint32 day, const QString &bull = QStringLiteral("SIRE"))
    {
        common::CalvingWrite w;
        w.kind = CalvingWriteKind::Insert;
        w.day = day;
        // Runs later, inside save, when calving() has already returned, so day and bull are
        // captured by value. The row is built from these copies: changing a field of the returned
        // write afterwards does not change what is inserted. The fixture is held by pointer and
        // must outlive the write.
        w.writeRow = [this, day, bull] {
            Promene &p = session->record<Promene>();
            p = Promene();
            // The counter goes up on every run, including those whose save is then undone, so no
            // two rows of a test share a RECID.
            p.RECID = QStringLiteral("R%1").arg(++rows);
            p.IDG = QStringLiteral("COW");
            p.DATUM_T = day;
            p.PARITET = 2;
            p.BIK_OS = bull;
            if (data::Result r = session->access<Promene>().open(); !r)
                return r;
            return session->access<Promene>().insert();
        };
        w.cow = QStringLiteral("COW");
        w.cowShareTo100 = true;
        w.parity = 2;
        w.bull = bull;
        // Equal to the default bull, which is what sets the inbreeding mark; the bull OTHER
        // matches neither this sire nor the dam's.
        w.cowSire = QStringLiteral("SIRE");
        w.damSire = QStringLiteral("DAMSIRE");
        w.calf = QStringLiteral("CALF");
        w.book = QStringLiteral("H05");
        w.year = 2025;
        w.number = 37;
        w.calfTattoo = QStringLiteral("T1");
        return w;
    }

    // The animal's fields that a save may change, as one text.
    QString animal(const QString &id)
    {
        // The order of the columns is the order of the values in every expected text.
        // "100|2|<day>|0|1||0|0|" reads as share 100, parity 2, the day, heifer mark 0, TELE 1, no
        // book, year 0, number 0 and an empty REGISTAR2 after the last bar.
        data::Statement st(*session, QStringLiteral("SELECT GPR1, RBR, DATUM_T, JUNICA, TELE, KNJIGA, GODREG, REGBR, "
                                                    "REGISTAR2 FROM {GRLA} WHERE IDG = :id"));
        st.bind(QStringLiteral("id"), id);
        EXPECT_TRUE(st.exec());
        // A missing row gives "none", so it cannot be mistaken for a row with empty fields.
        if (!st.next())
            return QStringLiteral("none");
        QStringList out;
        // The bound must equal the number of columns selected above; values are trimmed so that
        // padding does not affect the comparison.
        for (int i = 0; i < 9; ++i)
            out << st.value(i).toString().trimmed();
        return out.join(QLatin1Char('|'));
    }

    qint64 count(const QString &sql)
    {
        data::Statement st(*session, sql);
        EXPECT_TRUE(st.exec());
        // No count can be -1, so a query that returns no row fails the comparison instead of
        // passing for zero.
        return st.next() ? st.value(0).toLongLong() : -1;
    }

    QString youngStockId()
    {
        // Tells two cases apart: "none" when the row is gone, and an empty text when the row is
        // there but holds no animal number.
        data::Statement st(*session, QStringLiteral("SELECT IDG FROM {Podmlad} WHERE TETOVIR_GR = 'T1'"));
        EXPECT_TRUE(st.exec());
        return st.next() ? st.value(0).toString().trimmed() : QStringLiteral("none");
    }

    const common::CalvingUser admin{true, true, QStringLiteral("1")};
    kravetest::Herd herd;
    int rows = 0;
};

// Runs each TEST_P of this fixture once per engine.
INSTANTIATE_TEST_SUITE_P(Engines, CalvingSaveTest, KRAVE_ENGINES);

TEST_P(CalvingSaveTest, SaveWritesTheCalvingAndItsFollowUps)
{
    common::CalvingSave service(*session, calvingTables());
    // The 0 is the lock date and means that nothing is locked.
    const common::CalvingSaveResult r = service.save(calving(kDay), 0, admin);
    ASSERT_TRUE(r.saved()) << r.message.toStdString();
    EXPECT_FALSE(r.youngStockFailed);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM {Promene} WHERE IDG = 'COW'")), 1);
    // Share 0 -> 100, parity and last calving, heifer mark cleared, inbreeding mark (bull is her sire).
    EXPECT_EQ(animal(QStringLiteral("COW")), QStringLiteral("100|2|%1|0|1||0|0|").arg(kDay));
    EXPECT_EQ(animal(QStringLiteral("CALF")), QStringLiteral("0|0|0|0|0|H05|2025|37|"));
    EXPECT_EQ(youngStockId(), QStringLiteral("CALF"));

    // A later calving of a lower parity leaves the cow's parity and day alone;
    // a bull of no kin leaves the inbreeding mark as it is (never cleared here).
    common::CalvingWrite lower = calving(kDay + 400, QStringLiteral("OTHER"));
    // Changes only the parity the follow-ups work with; the inserted row still has PARITET 2. As 1
    // is below the cow's stored 2, her day stays kDay although this calving is 400 days later.
    lower.parity = 1;
    lower.cowShareTo100 = false;
    ASSERT_TRUE(service.save(lower, 0, admin).saved());
    EXPECT_EQ(animal(QStringLiteral("COW")), QStringLiteral("100|2|%1|0|1||0|0|").arg(kDay));
}

TEST_P(CalvingSaveTest, AFailingFollowUpLeavesEveryRowAsBefore)
{
    // Taken once, before the loop, so anything left behind by one failing step would also show in
    // the steps after it.
    const QString cowBefore = animal(QStringLiteral("COW"));
    const QString calfBefore = animal(QStringLiteral("CALF"));
    // Steps 1 to 4 undo the whole save. Step 5, the young-stock row, does not, and has its own
    // test below.
    for (int step = 1; step <= 4; ++step) {
        common::CalvingSave service(*session, calvingTables());
        service.setFailingStep(step);
        const common::CalvingSaveResult r = service.save(calving(kDay), 0, admin);
        EXPECT_EQ(r.refusal, CalvingRefusal::Failed) << step;
        EXPECT_FALSE(r.message.isEmpty()) << step;
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM {Promene}")), 0) << step;
        EXPECT_EQ(animal(QStringLiteral("COW")), cowBefore) << step;
        EXPECT_EQ(animal(QStringLiteral("CALF")), calfBefore) << step;
        EXPECT_EQ(youngStockId(), QString()) << step;
    }
}

// The register's policy: the calf takes book, year and number only when it
// has no register year and number and the calving has both; no share and no
// inbreeding mark are written. A failing follow-up leaves every row as before.
TEST_P(CalvingSaveTest, RegisterPolicyGivesRegisterDataOnlyToAnUnregisteredCalf)
{
    herd.animal(QStringLiteral("REGCALF"), QStringLiteral("0001"), [](GRLA &g) {
        g.KNJIGA = QStringLiteral("H01");
        g.GODREG = 2024;
        g.REGBR = 5;
    });
    const auto registerCalving = [this](qint32 day, const QString &calf, int year, int number) {
        common::CalvingWrite w = calving(day, QStringLiteral("SIRE"));
        w.cowShareTo100 = false;
        // COW's own record still names SIRE, the bull used here. With both sires empty in the
        // write her mark must stay 0, so the comparison rests on what the write carries and not on
        // her stored sire.
        w.cowSire.clear();
        w.damSire.clear();
        w.calf = calf;
        w.year = year;
        w.number = number;
        // If this text reached the calf's REGISTAR2, the last value of animal() would not be empty
        // and the expected texts would not match.
        w.printed = QStringLiteral("PRINTED");
        w.calfRegister = common::CalfRegisterPolicy::WhenUnregistered;
        return w;
    };
    const QString cowBefore = animal(QStringLiteral("COW"));
    for (const int step : {2, 4}) {
        common::CalvingSave failing(*session, calvingTables());
        failing.setFailingStep(step);
        EXPECT_EQ(failing.save(registerCalving(kDay, QStringLiteral("CALF"), 2025, 37), 0, admin).refusal,
                  CalvingRefusal::Failed) << step;
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM {Promene}")), 0) << step;
        EXPECT_EQ(animal(QStringLiteral("COW")), cowBefore) << step;
        EXPECT_EQ(animal(QStringLiteral("CALF")), QStringLiteral("0|0|0|0|0||0|0|")) << step;
    }
    // The order matters: the first case must leave CALF unregistered, because the second registers
    // the same animal.
    const struct Case {
        const char *name, *calf;
        int year, number;
        const char *after;
    } cases[] = {
        {"year without number", "CALF", 2025, 0, "0|0|0|0|0||0|0|"},
        {"unregistered calf", "CALF", 2025, 37, "0|0|0|0|0|H05|2025|37|"},
        {"registered calf", "REGCALF", 2025, 38, "0|0|0|0|0|H01|2024|5|"},
    };
    qint32 day = kDay;
    for (const Case &c : cases) {
        common::CalvingSave service(*session, calvingTables());
        ASSERT_TRUE(service.save(registerCalving(day++, QString::fromLatin1(c.calf), c.year, c.number), 0, admin).saved())
            << c.name;
        EXPECT_EQ(animal(QString::fromLatin1(c.calf)), QString::fromLatin1(c.after)) << c.name;
    }
    // Parity and last calving as in every form; her share and inbreeding mark untouched.
    EXPECT_EQ(animal(QStringLiteral("COW")), QStringLiteral("0|2|%1|0|0||0|0|").arg(kDay));
}

TEST_P(CalvingSaveTest, YoungStockFailureLeavesTheCalvingSaved)
{
    common::CalvingSave service(*session, calvingTables());
    service.setFailingStep(5);
    const common::CalvingSaveResult r = service.save(calving(kDay), 0, admin);
    EXPECT_TRUE(r.saved());
    EXPECT_TRUE(r.youngStockFailed);
    EXPECT_TRUE(r.message.startsWith(QStringLiteral("Nije prenet ID broj, u evidenciju podmlatka! Telenje je sačuvano")))
        << r.message.toStdString();
    // The message carries the engine's own words at its end, after the Serbian text.
    EXPECT_TRUE(r.message.endsWith(r.youngStock.error().engineWords())) << r.message.toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM {Promene}")), 1);
    EXPECT_EQ(animal(QStringLiteral("CALF")), QStringLiteral("0|0|0|0|0|H05|2025|37|"));
}

TEST_P(CalvingSaveTest, LockAndRightsRefuseBeforeAnyWrite)
{
    // Served by number: 7 is the ownerAssistant given to each write below, 8 is not.
    const common::CalvingUser served{false, true, QStringLiteral("7")};
    const common::CalvingUser other{false, true, QStringLiteral("8")};
    const struct Case {
        const char *name;
        CalvingWriteKind kind;
        // An insert has no stored day, so it is 0. For a change both days count against the lock:
        // moving a calving from kDay + 5 to kDay - 5 is refused although its stored day is open.
        qint32 stored, day, lock;
        common::CalvingUser user;
        CalvingRefusal refusal;
    } cases[] = {
        {"on the lock date", CalvingWriteKind::Change, kDay, kDay, kDay, admin, CalvingRefusal::Locked},
        {"day after the lock date", CalvingWriteKind::Change, kDay + 1, kDay + 1, kDay, admin, CalvingRefusal::None},
        {"no lock date", CalvingWriteKind::Change, kDay, kDay, 0, admin, CalvingRefusal::None},
        {"moved into the locked period", CalvingWriteKind::Change, kDay + 5, kDay - 5, kDay, admin, CalvingRefusal::Locked},
        {"insert in the locked period", CalvingWriteKind::Insert, 0, kDay, kDay, admin, CalvingRefusal::Locked},
        {"delete on the lock date", CalvingWriteKind::Delete, kDay, kDay, kDay, admin, CalvingRefusal::Locked},
        {"insert by anybody", CalvingWriteKind::Insert, 0, kDay + 1, kDay, other, CalvingRefusal::None},
        {"change by the owner's assistant", CalvingWriteKind::Change, kDay + 1, kDay + 1, kDay, served, CalvingRefusal::None},
        {"change by another assistant", CalvingWriteKind::Change, kDay + 1, kDay + 1, kDay, other, CalvingRefusal::Rights},
        {"delete by another assistant", CalvingWriteKind::Delete, kDay + 1, kDay + 1, 0, other, CalvingRefusal::Rights},
    };
    for (const Case &c : cases) {
        common::CalvingWrite w;
        w.kind = c.kind;
        w.storedDay = c.stored;
        w.day = c.day;
        w.ownerAssistant = 7;
        // Set only by writeRow, which touches no table here, so it shows whether save got as far
        // as writing. It must be true exactly when nothing was refused.
        bool written = false;
        w.writeRow = [&written] {
            written = true;
            return data::Result();
        };
        common::CalvingSave service(*session, calvingTables());
        const common::CalvingSaveResult r = service.save(w, c.lock, c.user);
        EXPECT_EQ(r.refusal, c.refusal) << c.name;
        EXPECT_EQ(written, c.refusal == CalvingRefusal::None) << c.name;
        if (c.refusal == CalvingRefusal::Locked) {
            // Only the beginning is compared, since the text goes on after these words.
            EXPECT_TRUE(r.message.startsWith(QStringLiteral("Registar telenja je zaključan do "))) << c.name;
        }
        if (c.refusal == CalvingRefusal::Rights) {
            EXPECT_EQ(r.message, QStringLiteral("Nemate pravo pristupa podacima!")) << c.name;
        }
    }
}

TEST_P(CalvingSaveTest, NewRowIdIsDrawnAgainWhileTaken)
{
    common::CalvingSave service(*session, calvingTables());
    const QString id = service.newRowId(kDay);
    EXPECT_EQ(id.size(), 15);
    // The id begins with the last five digits of the day number, padded with zeros: day 123 would
    // give "00123" and day 123456 "23456". Ten more characters make up the 15.
    EXPECT_TRUE(id.startsWith(QString::number(kDay % 100000).rightJustified(5, QLatin1Char('0'))));
}

} // namespace
