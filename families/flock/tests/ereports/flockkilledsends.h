#pragma once
// The flock programs' sends to the central database killed part-way
// (killedchild.h): a period's e-report send stopped before its transaction,
// after its begin, its delete, one of its rows, its insert or its stamp, or
// after its commit, and an owner line's e-extract stopped at its first, a
// middle and its last row, at the line's counts or after its commit. The
// central table then holds every row of the send or none (the period's stamp
// and the owner line's code and counts with them), and a send made after the
// kill completes.
//
// P names what SendFixture's P names; Tables the program's tables struct
// (OrderLines, Sent and the rest of flockExtractTables).

#include "flocksendfixture.h"

#include "families/flock/extracts/flockextract.h"
#include "families/flock/extracts/flockprofile.h"
#include "families/flock/tests/killedchild.h"

#include "platform/core/clock.h"

namespace flockkilltest {

template<class P, class Tables>
class KilledSendFixture : public Killing<flocksendtest::SendFixture<P>>
{
protected:
    using Step = common::ereports::SendStep;

    // The central rows of a report, whole and sorted (rows alike in their
    // first columns come in any order), and the periods' stamps.
    QStringList reportState(const QString &central)
    {
        QStringList rows = this->rows(QStringLiteral("SELECT * FROM {%1}").arg(central));
        rows.sort();
        return rows + this->stamps();
    }

    // Kills the send of `kind` at every point: each leaves the central table
    // and the stamps as before the send, or (once committed) as a whole send
    // leaves them; a send after each kill completes. `restore` puts the
    // central rows back as they were before any send.
    void expectKilledReportSendsLeaveAllOrNothing(const char *kind, const RowStop &row, const std::function<void()> &restore)
    {
        using namespace common::ereports;
        using namespace flock::ereports;
        core::FixedClock clock(QDateTime(QDate(2025, 1, 15), QTime(10, 0)));
        core::ClockOverride over(clock);
        const QString k = QString::fromLatin1(kind);
        const QString central = QString::fromLatin1(P::profile().kind(k)->report().table->label);
        const auto reset = [&] {
            restore();
            this->exec(QStringLiteral("UPDATE {EIZAHTEVOOO} SET VREME = 4242, UKUPNOSTAVKI = 5"));
        };
        reset();
        const QStringList before = reportState(central);
        const SendOutcome whole = this->send(k);
        ASSERT_TRUE(whole.sent) << whole.message.toStdString();
        ASSERT_GE(whole.rows, row.count);
        const QStringList after = reportState(central);
        ASSERT_NE(after, before);
        const RequestPeriod period = this->period(k);
        const Organisation organisation{P::organisation, flocksendtest::kUs + QStringLiteral("  ")};
        const Point points[] = {{"named", Step::Named, {}}, {"begun", Step::Begun, {}}, {"deleted", Step::Deleted, {}},
                                {"row", {}, row},           {"inserted", Step::Inserted, {}},
                                {"committing", Step::Committing, {}}, {"committed", {}, {}, true}};
        for (const Point &point : points) {
            SCOPED_TRACE(point.name);
            reset();
            this->killAt(point, [&](data::Session &own, Child &child) {
                return sendRequestPeriod(own, P::profile(), organisation, period, [&](SendStep step) {
                           if (point.step == step)
                               child.stayAt(point.name);
                           return data::Result();
                       }).sent;
            });
            EXPECT_EQ(reportState(central), point.committed ? after : before);
            const SendOutcome again = this->send(k);
            EXPECT_TRUE(again.sent) << again.message.toStdString();
            EXPECT_EQ(reportState(central), after);
        }
    }

    // The e-extract of owner V1's line of order 31: forty animals, one of
    // three of part B.
    QList<flock::extracts::FlockExtractRow> extractRows()
    {
        QList<flock::extracts::FlockExtractRow> rows;
        for (int i = 1; i <= 40; ++i) {
            flock::extracts::FlockExtractRow r;
            r.id = QStringLiteral("RS%1").arg(i, 3, 10, QLatin1Char('0'));
            r.tattoo = r.id.right(3);
            r.sex = i % 5 == 0 ? QStringLiteral("M") : QString::fromUtf8("Ž");
            r.breed = P::breed;
            r.breedNumber = P::breedId;
            r.part = i % 3 == 0 ? QStringLiteral("B") : QStringLiteral("A");
            r.number = QStringLiteral("HB:%1").arg(i);
            r.born = core::dayNumber(2020, 1, 1) + i;
            r.owner = QStringLiteral("V1");
            r.ownerName = QStringLiteral("Vlasnik V1");
            r.holdingNumber = QStringLiteral("B1");
            r.registryHolding = 700;
            r.office = QStringLiteral("R1");
            rows << r;
        }
        return rows;
    }
    QStringList extractState(const QString &code)
    {
        return this->rows(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT REDBR), COALESCE(MIN(REDBR), 0), COALESCE(MAX(REDBR), 0) FROM {EIZVODO}"
                                         " WHERE OZNAKA = :c"),
                          {{QStringLiteral("c"), code}})
               + this->rows(QStringLiteral("SELECT KOD, BROJ_GRLA, UKUPNO_B, UKUPNO_C FROM {IZVSTAV} WHERE BROJ = 31"));
    }

    void expectKilledExtractSendsLeaveAllOrNothing()
    {
        using namespace common::extracts;
        using namespace flock::extracts;
        using OrderLines = typename Tables::OrderLines;
        ASSERT_TRUE(datatest::insertRow<OrderLines>(*this->session, [](OrderLines &z) {
            z.BROJ = 31;
            z.SH_VLASNIKA = QStringLiteral("V1");
        }));
        const auto reset = [&] {
            this->exec(QStringLiteral("DELETE FROM {EIZVODO}"));
            this->exec(QStringLiteral("UPDATE {IZVSTAV} SET KOD = 'STARI', BROJ_GRLA = 9, UKUPNO_B = 4, UKUPNO_C = 5"));
        };
        const FlockExtractTables tables = flockExtractTables<Tables>(QStringLiteral("M"));
        const QList<FlockExtractRow> rows = extractRows();
        FlockSend send;
        send.order = 31;
        send.owner = QStringLiteral("V1");
        send.code = flockExtractCode(31, core::dayNumber(2025, 8, 20), 3721500);
        send.organisation = flocksendtest::kUs;
        send.year = 2025;
        send.now = QDateTime(QDate(2025, 8, 20), QTime(10, 20, 15));
        reset();
        const QStringList before = extractState(send.code);
        ASSERT_EQ(before, (QStringList{QStringLiteral("0|0|0|0"), QStringLiteral("STARI|9|4|5")}));
        const QStringList after = {QStringLiteral("40|40|1|40"), send.code + QStringLiteral("|40|13|27")};
        const Point points[] = {{"first row", {}, RowStop{"EIZVODO", false, 1, "NEW.REDBR = 1"}},
                                {"a middle row", {}, RowStop{"EIZVODO", false, 20, "NEW.REDBR = 20"}},
                                {"last row", {}, RowStop{"EIZVODO", false, 40, "NEW.REDBR = 40"}},
                                {"the line's counts", {}, RowStop{"IZVSTAV", true, 1, nullptr}},
                                {"committed", {}, {}, true}};
        for (const Point &point : points) {
            SCOPED_TRACE(point.name);
            reset();
            this->killAt(point, [&](data::Session &own, Child &) { return bool(sendFlockExtract(own, tables, rows, send).result); });
            EXPECT_EQ(extractState(send.code), point.committed ? after : before);
            reset();
            const FlockSendOutcome again = sendFlockExtract(*this->session, tables, rows, send);
            EXPECT_TRUE(again.result) << again.result.text().toStdString();
            EXPECT_EQ(extractState(send.code), after);
        }
    }
};

} // namespace flockkilltest

// The killed sends both programs test alike, for the suite `Suite` over a
// KilledSendFixture: the productivity control (forty ewes, each with a lamb
// of the period), the culled animals (their work table filled inside the
// send) and an owner line's e-extract.
#define FLOCK_KILLED_SEND_CASES(Suite)                                                                                        \
    TEST_P(Suite, AKilledReportSendLeavesAllItsRowsOrNoneAndTheNextSendCompletes)                                             \
    {                                                                                                                          \
        for (int i = 1; i <= 40; ++i) {                                                                                       \
            const QString dam = QStringLiteral("D%1").arg(i, 2, 10, QLatin1Char('0'));                                        \
            animal(dam, QString::fromUtf8("Ž"));                                                                              \
            birth(QStringLiteral("L%1").arg(i), dam, QStringLiteral("J"), core::dayNumber(2024, 3, 1) + i);                  \
        }                                                                                                                      \
        expectKilledReportSendsLeaveAllOrNothing("1", {"EIOKP", false, 20, "TRIM(NEW.ACS) = 'D20'"}, [this] {                        \
            exec(QStringLiteral("DELETE FROM {EIOKP}"));                                                                      \
            seedCentral("EIOKP", "ACS");                                                                                      \
        });                                                                                                                    \
        culledAfterASale("E1", "E2", "RAM1", "E3");                                                                           \
        expectKilledReportSendsLeaveAllOrNothing("I", {"EIIZLUCEN_O", false, 2, "TRIM(NEW.ID) = 'RAM1'"}, [this] {                  \
            exec(QStringLiteral("DELETE FROM {EIIZLUCEN_O}"));                                                                \
            seedCentral("EIIZLUCEN_O", "ID");                                                                                 \
        });                                                                                                                    \
    }                                                                                                                          \
    TEST_P(Suite, AKilledExtractSendLeavesAllItsRowsAndTheLineOrNoneAndTheNextSendCompletes)                                  \
    {                                                                                                                          \
        expectKilledExtractSendsLeaveAllOrNothing();                                                                           \
    }
