// Goveda's pedigree orders: the hand-over of an order's animals under the
// code to the organisation named (rows column for column, replaced on a
// second hand-over, the code shown and read back, a failure at each of the six
// statements changing nothing and told in the window, an order above 999,999 refused), the take-over
// refusing a code handed to another organisation, the culling with the way
// and reason chosen or the fallback, the item fill's calf and herd-book rules,
// and an order deleted with its items.

#include "goveda/dictionary/tests/govedaenginetest.h"

#include "families/cattle/tests/extracts/printedtext.h"
#include "families/cattle/tests/frame/cattlewindowfixture.h"
#include "goveda/extracts/govedaextractprofile.h"
#include "goveda/pedigrees/govedapedigreeorders.h"
#include "goveda/registry/herdchanges.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/PEDN.h"
#include "goveda_dict/tables/PEDS.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "goveda_dict/tables/YYGRLA.h"
#include "goveda_dict/tables/YYOSEM.h"
#include "goveda_dict/tables/YYPROMENE.h"

#include "goveda/pedigrees/pedigreeprocedures.h"

#include "common/extracts/pedigreeorderwindows.h"
#include "common/extracts/pedigreeorders.h"
#include "families/cattle/extracts/pedigreeprints.h"
#include "common/extracts/pedigreetransfer.h"
#include "common/registry/takeover.h"
#include "common/registry/transfercode.h"
#include "platform/core/tests/qtprint.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"
#include "windowdriver.h"

#include <QtCore/QRegularExpression>

#include <algorithm>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

using namespace Qt::StringLiterals;
namespace ex = common::extracts;

namespace {

// Day number that the dates in these tests are counted from: sales, inseminations, events and
// hand-overs are all given as this day plus or minus some days. The window tests fix their clock
// on the same date, 1 August 2025, which is why a code issued through the window is expected to
// carry this day too. If one of the two moves, the other has to follow.
const qint32 kOrdersDay = core::dayNumber(2025, 8, 1);

// Builds one small register for the tests: order 12 with two items, S1 and S2, and a third animal,
// S3, that is on no order. S2 has changed owner since the order was written. Tests compare the
// tables before and after a call through rows(), so a row added in SetUp changes the counts
// expected further down.
class GovedaPedigreeOrderTest : public govedatest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A fatal failure or a skip inside the base SetUp ends just that function, not this one.
        // Without this check the lines below would go on to use a session that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const data::TableDef *t : {&goveda::YYGRLA::def(), &goveda::YYOSEM::def(), &goveda::YYPROMENE::def(),
                                        &goveda::Promene::def(), &goveda::Osemen::def(), &goveda::PEDN::def(),
                                        &goveda::PEDS::def()})
            ASSERT_TRUE(session->access(*t).open());
        // The three tables hang together: the owners live in place P1, and P1 belongs to service
        // 1. They go in from the top of that chain down, ahead of the animals that name owners
        // 0001 and 0002.
        datatest::insertRow<goveda::Sluzbe>(*session, [](goveda::Sluzbe &s) { s.SH_SLUZBE = 1; s.NAZIV1 = u"ROO"_s; });
        datatest::insertRow<goveda::MESTA>(*session, [](goveda::MESTA &m) { m.SH_MESTA = u"P1"_s; m.SH_SLUZBE = 1; });
        for (const QString &code : {u"0001"_s, u"0002"_s})
            datatest::insertRow<goveda::VLASNICI>(*session, [&](goveda::VLASNICI &v) {
                v.SH_VLASNIKA = code;
                v.SH_MESTA = u"P1"_s;
                v.IME = u"Vlasnik "_s + code;
            });
        // SIFRABOKSA and HID are filled so that the hand-over test can see them not being sent: it
        // expects "." and an empty value in their place, while the H1 in HB has to arrive
        // unchanged.
        animal(u"S1"_s, [](goveda::GRLA &g) {
            g.HB = u"H1"_s;
            g.SIFRABOKSA = u"B7"_s;
            g.HID = u"RS555"_s;
        });
        // The item below still names 0001 as breeder, so owner and breeder differ for this animal.
        // The culling passes over it for that reason, while the hand-over, which goes by the
        // items, still sends it.
        animal(u"S2"_s, [](goveda::GRLA &g) { g.SH_VLASNIKA = u"0002"_s; });   // sold meanwhile to another owner
        animal(u"S3"_s);                                                       // not on the order
        // S3 gets the same insemination as S1 though it is not on the order. A hand-over that
        // copied inseminations without looking at the items would send two rows where one is
        // expected.
        for (const QString &id : {u"S1"_s, u"S3"_s})
            datatest::insertRow<goveda::Osemen>(*session, [&](goveda::Osemen &o) {
                o.IDG = id;
                o.DATUM_O = kOrdersDay - 200;
                o.BIK_OS = u"B7"_s;
                o.NALAZ = u"+"_s;
            });
        datatest::insertRow<goveda::Promene>(*session, [](goveda::Promene &p) {
            p.RECID = u"E1"_s;
            p.IDG = u"S1"_s;
            p.DATUM_T = kOrdersDay - 300;
        });
        // The two sale days differ on purpose. A culling that put one date on the whole order,
        // rather than the date of each item, would show up on S2, which was sold a day earlier.
        item(1, u"S1"_s, kOrdersDay);
        item(2, u"S2"_s, kOrdersDay - 1);
        // The order starts without a code and without a stored number of animals; KOD and
        // DATUMKODA are filled by the hand-over.
        datatest::insertRow<goveda::PEDN>(*session, [](goveda::PEDN &p) {
            p.BROJ = 12;
            p.DATUM = kOrdersDay;
        });
    }

    void animal(const QString &id, const std::function<void(goveda::GRLA &)> &more = {})
    {
        // The defaults are set first and `more` runs last, so a caller can override any of them,
        // as S2 does with its owner. Without `more` the result is an active ANGUS animal of owner
        // 0001.
        datatest::insertRow<goveda::GRLA>(*session, [&](goveda::GRLA &g) {
            g.IDG = id;
            g.SH_VLASNIKA = u"0001"_s;
            g.RASA = u"ANGUS"_s;
            g.STATUS = u"Ž"_s;
            if (more)
                more(g);
        });
    }
    void item(int number, const QString &id, qint32 sold)
    {
        // Adds a row to order 12, always with breeder 0001, whoever owns the animal now. The
        // culling test relies on this when it gives S2 back to 0001 and expects it to be culled
        // after all.
        datatest::insertRow<goveda::PEDS>(*session, [&](goveda::PEDS &p) {
            p.BROJ = 12;
            p.RB = quint16(number);
            p.ID = id;
            p.SH_ODG = u"0001"_s;
            p.DATUM_PROD = sold;
        });
    }
    // Each row's values without trailing blanks, joined with '|'.
    QStringList rows(const QString &sql)
    {
        QStringList out;
        // Calls the base class's rows() and trims the values one by one, so that columns padded to
        // a fixed width compare equal on the engines. trimmed() works on both ends, so a leading
        // blank cannot be checked through this helper. An empty value stays visible as two bars
        // side by side, as in "S1|H1|.||0001".
        for (const QString &row : DatabaseTest::rows(sql)) {
            QStringList values = row.split(u'|');
            for (QString &v : values)
                v = v.trimmed();
            out << values.join(u'|');
        }
        return out;
    }
    ex::PedigreeTransferOutcome handOver(int recipient, qint32 day = kOrdersDay)
    {
        // Order 12 of organisation 7 gives the code 007000012: three digits for the organisation,
        // then six for the order. The recipient is not part of that code; it is stored behind it
        // in the sent rows, as in 007000012/009 for recipient 9.
        return ex::transferPedigreeOrder(*session, goveda::pedigreeTransferTables(), {12, 7, recipient, day});
    }
    QStringList snapshot()
    {
        // Collects what a hand-over may change: the codes and animals in the three transfer
        // tables, then the code and its date on the order. The rows are sorted because two
        // snapshots are compared as lists, and a different reading order would look like a change.
        QStringList out;
        for (const char *t : {"YYGRLA", "YYOSEM", "YYPROMENE"})
            out << rows(u"SELECT KOD, IDG FROM {%1} ORDER BY KOD, IDG"_s.arg(QLatin1String(t)));
        out << rows(u"SELECT KOD, DATUMKODA FROM {PEDN}"_s);
        return out;
    }
    QString sqlName(const QString &table)
    {
        // The braces around a table name are resolved when the statement is built, so the name the
        // engine knows can be cut from its text after FROM. The probe is never executed. The
        // trigger statements need this name in their ON clause.
        data::Statement probe(*session, u"SELECT 1 FROM {%1}"_s.arg(table));
        return QRegularExpression(u"FROM (.+)$"_s).match(probe.sql()).captured(1).trimmed();
    }
    // Every `what` (INSERT, DELETE, UPDATE) on `table` fails until unblocked,
    // for the statements of `on` (the test's session when none).
    void block(const QString &table, const QString &what, data::Session *on = nullptr)
    {
        // Sets a trigger that raises an error, so the engine itself refuses the statement as it
        // would in a real failure. The trigger fires per row: a DELETE or UPDATE that meets no row
        // is not stopped, so the table must hold matching rows first. Its name is fixed, so call
        // unblock() before blocking again.
        data::Session &s = on ? *on : *session;
        const QString name = sqlName(table);
        if (isPostgres()) {
            ASSERT_TRUE(data::Statement(s, u"CREATE OR REPLACE FUNCTION gp_block() RETURNS trigger LANGUAGE plpgsql "
                                           "AS $f$ BEGIN RAISE EXCEPTION 'blocked'; END $f$"_s).exec());
            ASSERT_TRUE(data::Statement(s, u"CREATE TRIGGER gp_block BEFORE %1 ON %2 FOR EACH ROW "
                                           "EXECUTE FUNCTION gp_block()"_s.arg(what, name)).exec());
        } else {
            // A TEMP trigger in SQLite belongs to the connection that created it and does not act
            // on statements of other connections. That is why a test that wants the program's
            // windows to fail must pass their session in `on`.
            ASSERT_TRUE(data::Statement(s, u"CREATE TEMP TRIGGER gp_block BEFORE %1 ON %2 "
                                           "BEGIN SELECT RAISE(ABORT, 'blocked'); END"_s.arg(what, name)).exec());
        }
    }
    void unblock(const QString &table, data::Session *on = nullptr)
    {
        // PostgreSQL names the table when it drops a trigger, SQLite does not. The session must be
        // the one given to block(), since a TEMP trigger can be dropped just by its own
        // connection. The PostgreSQL function stays behind, which CREATE OR REPLACE in the next
        // block() allows for.
        ASSERT_TRUE(data::Statement(on ? *on : *session, isPostgres() ? u"DROP TRIGGER gp_block ON %1"_s.arg(sqlName(table))
                                                                       : u"DROP TRIGGER gp_block"_s).exec());
    }
    common::TakeOverRequest takeOver(int organisation, const QString &issued)
    {
        // Builds the receiving side's request. The issued code is reduced to the plain transfer
        // code, and the new owner 0002 and holding RS9 differ from what the register holds for S1,
        // so the test can tell they came from the request. replaceExisting answers yes, so animals
        // already present are replaced without a question.
        common::TakeOverRequest r;
        r.transferCode = common::transferCodeOf(issued);
        r.owner = u"0002"_s;
        r.holding = u"RS9"_s;
        r.organisation = organisation;
        r.replaceExisting = [](const QString &) { return true; };
        return r;
    }
};

TEST_P(GovedaPedigreeOrderTest, TheHandOverSendsTheOrdersRowsUnderTheCodeForTheRecipient)
{
    ex::PedigreeTransferOutcome out = handOver(9);
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    EXPECT_EQ(out.code, u"007000012"_s);
    // The counts follow the order of the transfer tables: two animals, one insemination, one
    // event. S3's insemination would make the second number 2.
    EXPECT_EQ(out.rows, (QList<int>{2, 1, 1}));
    EXPECT_EQ(common::transferCodeOf(out.issued), u"007000012"_s);
    // The order keeps the issued code, the form a user passes on, while the transfer tables hold
    // the plain code with the recipient behind it. transferCodeOf() leads from the first to the
    // second, which is what the line above checks.
    EXPECT_EQ(rows(u"SELECT KOD, DATUMKODA FROM {PEDN}"_s), QStringList{u"%1|%2"_s.arg(out.issued).arg(kOrdersDay)});
    EXPECT_EQ(rows(u"SELECT IDG, HB, SIFRABOKSA, HID, SH_VLASNIKA, KOD FROM {YYGRLA} ORDER BY IDG"_s),
              (QStringList{u"S1|H1|.||0001|007000012/009"_s, u"S2||.||0002|007000012/009"_s}));
    EXPECT_EQ(rows(u"SELECT IDG, BIK_OS, DATUM_O, NALAZ, KOD FROM {YYOSEM}"_s),
              QStringList{u"S1|B7|%1|+|007000012/009"_s.arg(kOrdersDay - 200)});
    EXPECT_EQ(rows(u"SELECT RECID, IDG, DATUM_T, KOD FROM {YYPROMENE}"_s),
              QStringList{u"E1|S1|%1|007000012/009"_s.arg(kOrdersDay - 300)});

    // Again, to another organisation: the rows of the code are replaced.
    out = handOver(8);
    // The order and organisation are the same, so the code is again 007000012 and just the part
    // behind the slash changes. A single distinct KOD proves that the rows ending in /009 went
    // away, and the counts of 1 prove that the other two tables were replaced and not added to.
    ASSERT_TRUE(out.result);
    EXPECT_EQ(rows(u"SELECT DISTINCT KOD FROM {YYGRLA}"_s), QStringList{u"007000012/008"_s});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {YYOSEM}"_s), QStringList{u"1"_s});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {YYPROMENE}"_s), QStringList{u"1"_s});
}

TEST_P(GovedaPedigreeOrderTest, OnlyTheNamedRecipientTakesTheAnimalsOver)
{
    const ex::PedigreeTransferOutcome out = handOver(9);
    // Sender and receiver share one database here. Emptying the three registers makes it look like
    // the receiver's, so whatever is found in them later was brought by the take-over.
    ASSERT_TRUE(out.result);
    // The receiving side: the animals are not in its register yet.
    for (const char *t : {"GRLA", "Osemen", "Promene"})
        ASSERT_TRUE(data::Statement(*session, u"DELETE FROM {%1}"_s.arg(QLatin1String(t))).exec());

    // The rows were handed over for organisation 9 and are asked for by 8. The refusal must leave
    // the transfer rows alone as well, because the second attempt, by 9, still has to find both
    // animals under the code.
    const common::TakeOverResult refused = common::takeOverAnimals(*session, goveda::cattleTakeOver(), takeOver(8, out.issued));
    EXPECT_FALSE(refused.result);
    EXPECT_TRUE(refused.refused);   // told as a refusal, not as a write to try again
    EXPECT_TRUE(refused.result.text().contains(u"nije namenjen ovoj organizaciji"_s)) << refused.result.text().toStdString();
    EXPECT_EQ(refused.takenOver, 0);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {GRLA}"_s), QStringList{u"0"_s});

    const common::TakeOverResult taken = common::takeOverAnimals(*session, goveda::cattleTakeOver(), takeOver(9, out.issued));
    ASSERT_TRUE(taken.result) << taken.result.text().toStdString();
    EXPECT_FALSE(taken.refused);
    EXPECT_EQ(taken.underCode, 2);
    EXPECT_EQ(taken.takenOver, 2);
    // Owner and holding come from the request, not from the sent rows: S1 was sent with owner 0001
    // and an empty HID and arrives with 0002 and RS9.
    EXPECT_EQ(rows(u"SELECT IDG, SH_VLASNIKA, HID FROM {GRLA} ORDER BY IDG"_s),
              (QStringList{u"S1|0002|RS9"_s, u"S2|0002|RS9"_s}));
    EXPECT_EQ(rows(u"SELECT IDG FROM {Osemen}"_s), QStringList{u"S1"_s});
    // An event taken over gets a new key made of "IN", the transfer code and the sender's key: E1
    // becomes IN007000012E1. Events of different codes therefore keep apart, which the test of a
    // code's own wildcards builds on.
    EXPECT_EQ(rows(u"SELECT RECID FROM {Promene}"_s), QStringList{u"IN007000012E1"_s});
}

// A '%' or '_' in a typed code is a character of the code, never a wildcard
// that finds the rows of another code and names their recipients.
TEST_P(GovedaPedigreeOrderTest, ATypedCodesWildcardsFindNoOtherCodesRows)
{
    ASSERT_TRUE(handOver(9).result);
    // Read as a pattern, all three texts would match 007000012/009: "%" matches anything, "_"
    // stands for the 2, and "0070000%" matches the beginning. Organisation 8 asks, so a match
    // would come back as a refusal naming recipient 009. The checks in the loop look for both
    // signs.
    for (const QString &typed : {u"%"_s, u"00700001_"_s, u"0070000%"_s}) {
        SCOPED_TRACE(typed.toStdString());
        common::TakeOverRequest request = takeOver(8, QString());
        request.transferCode = typed;
        const common::TakeOverResult out = common::takeOverAnimals(*session, goveda::cattleTakeOver(), request);
        EXPECT_FALSE(out.refused) << out.result.text().toStdString();
        EXPECT_FALSE(out.result.text().contains(u"009"_s)) << out.result.text().toStdString();
        EXPECT_EQ(out.takenOver, 0);
    }
    EXPECT_EQ(rows(u"SELECT DISTINCT KOD FROM {YYGRLA}"_s), QStringList{u"007000012/009"_s});
}

// A '%' or '_' in a code of the program's own form is a character of the code:
// handing it over replaces no other code's rows, and taking it over removes no
// animal rows another code brought.
TEST_P(GovedaPedigreeOrderTest, AnOwnCodesWildcardsReachNoOtherCodesRows)
{
    // Prepares rows that another code could reach by mistake: the transfer rows of 007000012/009
    // and, in the register, the event IN007000012E1 that this code brought in.
    const ex::PedigreeTransferOutcome first = handOver(9);
    ASSERT_TRUE(first.result);
    for (const char *t : {"GRLA", "Osemen", "Promene"})
        ASSERT_TRUE(data::Statement(*session, u"DELETE FROM {%1}"_s.arg(QLatin1String(t))).exec());
    ASSERT_TRUE(common::takeOverAnimals(*session, goveda::cattleTakeOver(), takeOver(9, first.issued)).result);
    ASSERT_EQ(rows(u"SELECT RECID FROM {Promene}"_s), QStringList{u"IN007000012E1"_s});

    for (const QString &own : {u"00700001_"_s, u"00700%%%%"_s}) {
        SCOPED_TRACE(own.toStdString());
        ex::PedigreeHandOver again{12, 7, 0, kOrdersDay};
        // Gives the hand-over its code directly instead of having it made from organisation and
        // order. Both texts are nine characters long like a real code, and as patterns both would
        // match 007000012.
        again.code = own;
        const ex::PedigreeTransferOutcome out = ex::transferPedigreeOrder(*session, goveda::pedigreeTransferTables(), again);
        ASSERT_TRUE(out.result) << out.result.text().toStdString();
        // The hand-over clears earlier rows of its own code before it inserts. If "_" or "%"
        // counted as a wildcard there, S1 and S2 would be missing under 007000012/009.
        EXPECT_EQ(rows(u"SELECT IDG FROM {YYGRLA} WHERE KOD = '007000012/009' ORDER BY IDG"_s),
                  (QStringList{u"S1"_s, u"S2"_s}));

        common::TakeOverRequest request = takeOver(9, QString());
        request.transferCode = own;
        const common::TakeOverResult taken = common::takeOverAnimals(*session, goveda::cattleTakeOver(), request);
        ASSERT_TRUE(taken.result) << taken.result.text().toStdString();
        EXPECT_EQ(taken.takenOver, 2);
        // Asks whether the earlier event is still there and not for an exact list, because the
        // take-over just made can bring in events under its own code.
        EXPECT_TRUE(rows(u"SELECT RECID FROM {Promene}"_s).contains(u"IN007000012E1"_s));
    }
}

TEST_P(GovedaPedigreeOrderTest, AFailureAtAnyStepChangesNothing)
{
    // This first hand-over has to succeed, for two reasons. It puts rows into all three transfer
    // tables, without which the triggers on DELETE would never fire. It also uses recipient 9 and
    // the day before, so a half-done second hand-over, for 8 and on the order's day, would differ
    // from the snapshot.
    ASSERT_TRUE(handOver(9, kOrdersDay - 1).result);
    const QStringList before = snapshot();
    struct Step { const char16_t *table; const char16_t *what; int step; };
    // The steps are listed in the order in which the hand-over runs them: for animals,
    // inseminations and events in turn, first the old rows of the code deleted, then the new ones
    // inserted. failedStep counts from 1 in this order, so reordering the statements means
    // renumbering here and in the window's message test.
    for (const Step &s : {Step{u"YYGRLA", u"DELETE", 1}, Step{u"YYGRLA", u"INSERT", 2}, Step{u"YYOSEM", u"DELETE", 3},
                          Step{u"YYOSEM", u"INSERT", 4}, Step{u"YYPROMENE", u"DELETE", 5},
                          Step{u"YYPROMENE", u"INSERT", 6}}) {
        const QString table = QString::fromUtf16(s.table);
        block(table, QString::fromUtf16(s.what));
        const ex::PedigreeTransferOutcome out = handOver(8);
        // Unblocked before anything is checked, so the trigger is gone when the next round sets
        // one of the same name.
        unblock(table);
        EXPECT_FALSE(out.result) << s.step;
        EXPECT_EQ(out.failedStep, s.step);
        // Failing at step 6 is the hardest case: five statements have already run by then, and the
        // rows they deleted and inserted must all be back as they were.
        EXPECT_EQ(snapshot(), before) << s.step;
    }
}

TEST_P(GovedaPedigreeOrderTest, AnOrderAboveSixDigitsIsRefused)
{
    // 1000000 is the first number that does not fit: the code has six places for the order, and a
    // seventh digit would change its length and the place where the organisation's number ends.
    const ex::PedigreeTransferOutcome out =
        ex::transferPedigreeOrder(*session, goveda::pedigreeTransferTables(), {1000000, 7, 9, kOrdersDay});
    EXPECT_FALSE(out.result);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {YYGRLA}"_s), QStringList{u"0"_s});
}

TEST_P(GovedaPedigreeOrderTest, CullingTakesTheWayAndReasonOrTheFallback)
{
    int culled = 0;
    // S1 is culled with the date of its item, reason 3 and the way given. S2 stays because its
    // owner, 0002, is no longer the breeder named on the item, and S3 because it is not on the
    // order.
    ASSERT_TRUE(ex::cullOrderAnimals(*session, goveda::extracts::extractProfile(), 12, 3, u"Uginula"_s, &culled));
    EXPECT_EQ(culled, 1);   // S2 is another owner's now
    EXPECT_EQ(rows(u"SELECT IDG, STATUS, DATIM_IZLUCENJA, SIFRA_RIZL, NACINIZLUCENJA FROM {GRLA} ORDER BY IDG"_s),
              (QStringList{u"S1|I|%1|3|Uginula"_s.arg(kOrdersDay), u"S2|Ž|0|0|"_s, u"S3|Ž|0|0|"_s}));

    // The fallback when the window is closed: reason 0, "Prekid kontrole", each item's own sale date.
    ASSERT_TRUE(data::Statement(*session, u"UPDATE {GRLA} SET SH_VLASNIKA = '0001', STATUS = 'Ž'"_s).exec());
    ASSERT_TRUE(ex::cullOrderAnimals(*session, goveda::extracts::extractProfile(), 12, 0, u"Prekid kontrole"_s, &culled));
    EXPECT_EQ(culled, 2);
    EXPECT_EQ(rows(u"SELECT IDG, DATIM_IZLUCENJA, SIFRA_RIZL, NACINIZLUCENJA FROM {GRLA} WHERE STATUS = 'I' ORDER BY IDG"_s),
              (QStringList{u"S1|%1|0|Prekid kontrole"_s.arg(kOrdersDay), u"S2|%1|0|Prekid kontrole"_s.arg(kOrdersDay - 1)}));
}

TEST_P(GovedaPedigreeOrderTest, AnOrderGoesWithItsItems)
{
    EXPECT_EQ(ex::pedigreeItemCount(*session, goveda::extracts::extractProfile(), 12), 2);
    int items = 0;
    ASSERT_TRUE(ex::deletePedigreeOrder(*session, goveda::extracts::extractProfile(), 12, &items));
    EXPECT_EQ(items, 2);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {PEDS}"_s), QStringList{u"0"_s});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {PEDN}"_s), QStringList{u"0"_s});
    // A new order of that number starts empty.
    EXPECT_EQ(ex::nextPedigreeOrder(*session, goveda::extracts::extractProfile()), 1u);
}

TEST_P(GovedaPedigreeOrderTest, TheItemFormMakesAYoungHeiferACalf)
{
    struct Case { qint32 age; int heifer; const char16_t *category; };
    // The limit lies between 182 and 183 days on the order's day: at 182 a heifer is still TELE,
    // at 183 she is JUNICA. The third case shows that age alone does not decide: an animal of 100
    // days without the heifer mark is KRAVA.
    for (const Case &c : {Case{182, 1, u"TELE"}, Case{183, 1, u"JUNICA"}, Case{100, 0, u"KRAVA"}}) {
        // DATUM is set back from the order's day by the age wanted, so the rule is checked against
        // the order and not against today. HB is emptied so that the item has to fall back on the
        // other number, shown as "RB:R9".
        ASSERT_TRUE(data::Statement(*session, u"UPDATE {GRLA} SET JUNICA = %1, DATUM = %2, HB = '', RB = 'R9' WHERE IDG = 'S3'"_s
                                                  .arg(c.heifer).arg(kOrdersDay - c.age)).exec());
        ex::PedigreeItem item;
        bool found = false;
        ASSERT_TRUE(ex::fillPedigreeItem(*session, goveda::extracts::extractProfile(), u"S3"_s, {kOrdersDay, u"OOO"_s, true}, item, &found));
        ASSERT_TRUE(found);
        EXPECT_EQ(item.category, QString::fromUtf16(c.category)) << c.age;
        EXPECT_EQ(item.herdBook, u"RB:R9"_s);
    }
}

// An item's register number, sire and dam as the register gives them: the
// register reference typed by hand, or the book, the year (blank when none)
// and the number in their widths; the dam's herd-book number and part from the
// animal's own record, else from the dam's.
TEST_P(GovedaPedigreeOrderTest, AnItemTakesItsRegisterNumberSireAndDamFromTheRegister)
{
    ASSERT_TRUE(datatest::insertRow<goveda::BIKOVI>(*session, [](goveda::BIKOVI &b) {
        b.HB = u"B7"_s;
        b.IME_BIKA = u"Soko"_s;
    }));
    animal(u"D1"_s, [](goveda::GRLA &g) {
        g.HB = u"HD1"_s;
        g.DEOGME = u"A"_s;
    });
    struct Case
    {
        const char *name;
        std::function<void(goveda::GRLA &)> set;
        QString calfRegister, damHerdBook, damPart, damId;
    };
    // The first case fills book, year and number as well, to show that REGISTAR2 wins over them.
    // The second and third give texts of equal length, 14 characters: without a year its four
    // places stay blank and the 12 ends in the same column.
    const Case cases[] = {
        {"typed by hand", [](goveda::GRLA &g) { g.REGISTAR2 = u"R2-7"_s; g.KNJIGA = u"A05"_s; g.GODREG = 2024; g.REGBR = 12; },
         u"R2-7"_s, u"HD1"_s, u"A"_s, u"D1"_s},
        {"book, year and number", [](goveda::GRLA &g) { g.KNJIGA = u"A05"_s; g.GODREG = 2024; g.REGBR = 12; g.IDM2 = u"D2"_s; },
         u"A05 2024    12"_s, u"HD1"_s, u"A"_s, u"D2"_s},
        {"no year", [](goveda::GRLA &g) { g.KNJIGA = u"A05"_s; g.REGBR = 12; g.HBMAJKE = u"HX"_s; g.MDEOGME = u"B"_s; },
         u"A05         12"_s, u"HX"_s, u"B"_s, u"D1"_s},
    };
    int n = 0;
    for (const Case &c : cases) {
        const QString id = u"K%1"_s.arg(++n);
        // A fresh animal for each case, K1 to K3, so that no value set by an earlier case can
        // carry over. Dam and sire are filled first, and the case then adds its own fields.
        animal(id, [&](goveda::GRLA &g) {
            g.IDM = u"D1"_s;
            g.OTAC = u"B7"_s;
            c.set(g);
        });
        ex::PedigreeItem item;
        bool found = false;
        ASSERT_TRUE(ex::fillPedigreeItem(*session, goveda::extracts::extractProfile(), id, {kOrdersDay, u"OOO"_s, false},
                                         item, &found));
        ASSERT_TRUE(found) << c.name;
        EXPECT_EQ(item.calfRegister, c.calfRegister) << c.name;
        EXPECT_EQ(item.sire, u"B7,Soko"_s) << c.name;
        EXPECT_EQ(item.damHerdBook, c.damHerdBook) << c.name;
        EXPECT_EQ(item.damPart, c.damPart) << c.name;
        EXPECT_EQ(item.damId, c.damId) << c.name;
    }
}

TEST_P(GovedaPedigreeOrderTest, OrdersAndItemsAreNumberedFromTheHighest)
{
    // Numbers are one above the highest in use. Item numbers count within their order: order 12
    // has items 1 and 2 and goes on with 3, while order 40, which has none, starts at 1.
    EXPECT_EQ(ex::nextPedigreeOrder(*session, goveda::extracts::extractProfile()), 13u);
    EXPECT_TRUE(ex::pedigreeOrderExists(*session, goveda::extracts::extractProfile(), 12));
    EXPECT_FALSE(ex::pedigreeOrderExists(*session, goveda::extracts::extractProfile(), 13));
    EXPECT_EQ(ex::nextPedigreeItem(*session, goveda::extracts::extractProfile(), 12), 3);
    EXPECT_EQ(ex::nextPedigreeItem(*session, goveda::extracts::extractProfile(), 40), 1);   // whatever the other orders hold
    EXPECT_TRUE(ex::pedigreeItemExists(*session, goveda::extracts::extractProfile(), 12, 2));

    // Another workstation took the number meanwhile: the second row of that number is refused.
    std::unique_ptr<data::Session> other = newSession();
    ASSERT_TRUE(other->connect());
    ASSERT_TRUE(datatest::insertRow<goveda::PEDN>(*other, [](goveda::PEDN &p) { p.BROJ = 13; }));
    EXPECT_FALSE(data::Statement(*session, u"INSERT INTO {PEDN} (BROJ) VALUES (13)"_s).exec());
    EXPECT_EQ(ex::nextPedigreeOrder(*session, goveda::extracts::extractProfile()), 14u);
}

TEST_P(GovedaPedigreeOrderTest, AnOwnersAnimalsAreTakenOntoANewOrder)
{
    ASSERT_TRUE(data::Statement(*session, u"UPDATE {GRLA} SET TETOVIR_GR = 'T' || IDG"_s).exec());
    ASSERT_TRUE(data::Statement(*session, u"UPDATE {GRLA} SET STATUS = 'I' WHERE IDG = 'S3'"_s).exec());
    // Sorted by IDG this animal would come before S1, sorted by ear tag it comes after it, since
    // TZ9 follows TS1. The row numbers expected below are thus proof that the ear tag decides the
    // order.
    animal(u"S0"_s, [](goveda::GRLA &g) { g.TETOVIR_GR = u"TZ9"_s; });   // after TS1 by ear tag
    datatest::insertRow<goveda::PEDN>(*session, [](goveda::PEDN &p) { p.BROJ = 20; p.DATUM = kOrdersDay; });
    int added = 0;
    const ex::PedigreeTakeOver takeOver{20, u"0001"_s, u"Kupac"_s, u"Glavna 2"_s, u"Ruma"_s, {kOrdersDay, u"OOO"_s}};
    ASSERT_TRUE(ex::takeOverOwnerAnimals(*session, goveda::extracts::extractProfile(), takeOver, &added));
    EXPECT_EQ(added, 2);   // S3 is culled, S2 another owner's
    // The items carry the buyer's name and place from the request, the order's day as the day of
    // sale, and the owner the animals were taken from as breeder. The number of items added is
    // also stored on the order, in BROJGRLA.
    EXPECT_EQ(rows(u"SELECT RB, ID, NAZIV_V, MESTO_V, DATUM_PROD, SH_ODG FROM {PEDS} WHERE BROJ = 20 ORDER BY RB"_s),
              (QStringList{u"1|S1|Kupac|Ruma|%1|0001"_s.arg(kOrdersDay), u"2|S0|Kupac|Ruma|%1|0001"_s.arg(kOrdersDay)}));
    EXPECT_EQ(rows(u"SELECT BROJGRLA FROM {PEDN} WHERE BROJ = 20"_s), QStringList{u"2"_s});
}

TEST_P(GovedaPedigreeOrderTest, TheItemFormTakesTheLastGoodInseminationSinceTheCalving)
{
    ASSERT_TRUE(data::Statement(*session, u"UPDATE {GRLA} SET DATUM_T = %1 WHERE IDG = 'S1'"_s.arg(kOrdersDay - 150)).exec());
    struct Ins { qint32 day; const char16_t *finding; };
    // With the one from SetUp, at day -200, S1 has five inseminations. For the form just the one
    // at -120 is left: -200 lies before the calving at -150, those at -60 and -30 have a negative
    // finding, and +5 is after the order's day.
    for (const Ins &i : {Ins{kOrdersDay - 120, u"+"}, Ins{kOrdersDay - 60, u"neg"}, Ins{kOrdersDay - 30, u"-"}, Ins{kOrdersDay + 5, u"+"}})
        datatest::insertRow<goveda::Osemen>(*session, [&](goveda::Osemen &o) {
            o.IDG = u"S1"_s;
            o.DATUM_O = i.day;
            o.BIK_OS = u"B8"_s;
            o.NALAZ = QString::fromUtf16(i.finding);
        });
    ex::PedigreeItem item;
    bool found = false;
    ASSERT_TRUE(ex::fillPedigreeItem(*session, goveda::extracts::extractProfile(), u"S1"_s, {kOrdersDay, u"OOO"_s, true}, item, &found));
    EXPECT_EQ(item.inseminated, kOrdersDay - 120);
    EXPECT_EQ(item.inseminationBull, u"B8"_s);
    // The take-over counts every insemination up to the order's date, the one before the calving too.
    ASSERT_TRUE(ex::fillPedigreeItem(*session, goveda::extracts::extractProfile(), u"S1"_s, {kOrdersDay, u"OOO"_s, false}, item, &found));
    EXPECT_EQ(item.inseminated, kOrdersDay - 30);
}

TEST_P(GovedaPedigreeOrderTest, TheRequestPrintsEveryItemUnderTheStoredCount)
{
    ASSERT_TRUE(data::Statement(*session, u"UPDATE {PEDS} SET NAZIV_O = 'Petrović', MESTO_O = 'Šabac', "
                                          "NAZIV_V = 'Kupac', MESTO_V = 'Ruma'"_s).exec());
    cattle::PedigreeOrderHead head;
    head.number = 12;
    head.day = kOrdersDay;
    // Order 12 has two items, so the 5 in the printed sentence can come just from this head. A
    // print that counted the rows would say 2.
    head.animals = 5;   // as last stored, not counted here
    head.breed = u"ANGUS"_s;
    head.invoiceTaxNumber = u"777"_s;
    cattle::extracts::PedigreeRequestPrint print(*session, goveda::extracts::extractProfile(), head, cattle::extracts::PedigreeRequest::Issue, u"OOO Mačva"_s, u"Šabac"_s);
    QString text;
    // printText() reports its failures as fatal ones, which would end that helper alone; the
    // wrapper ends the test too, so that the checks below do not run on a half-filled text.
    ASSERT_NO_FATAL_FAILURE(cattletest::printText(*print.controller, &text));
    EXPECT_TRUE(text.contains(u"ЗАХТЕВ ЗА ИЗДАВАЊЕ ПЕДИГРЕА"_s));
    EXPECT_TRUE(text.contains(u"Молимо вас да издате педигреа за 5 грла говеда ANGUS расе"_s));
    EXPECT_TRUE(text.contains(u"Petrović,Šabac"_s));
    EXPECT_TRUE(text.contains(u"Kupac,Ruma"_s));
    EXPECT_TRUE(text.contains(u"S1"_s) && text.contains(u"S2"_s));
    EXPECT_TRUE(text.contains(u"ПИБ: 777"_s));
    // Compares the whole printed text with a stored file, so a change to wording, order or layout
    // of the request needs that file updated together with it.
    report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/pedigreerequest.txt"));
}

// An organisation's name, a breeder and a bull as long as the items hold them:
// each stays inside its column, clear of its neighbours and of the sheet's edge
// (printText fails on a text that runs into another one).
TEST_P(GovedaPedigreeOrderTest, TheRequestKeepsFullLengthTextsInTheirColumns)
{
    ASSERT_TRUE(data::Statement(*session, u"UPDATE {PEDS} SET "
                                          "NAZIV_OOO = 'Poljoprivredna stanica Čačak d.o.o. - Odgajivačka', "
                                          "NAZIV_ROO = 'Regionalna sl. Zapadne Srbije', "
                                          "NAZIV_O = 'Živković-Šćepanović Ljiljana', MESTO_O = 'Gornja Gorevnica kod Čačka', "
                                          "NAZIV_V = 'Đorđević-Petrović Milorad', MESTO_V = 'Donja Trepča kod Čačka', "
                                          "IME_HB_O = 'SIM-123456,Jupiter od Morave Gornje', "
                                          "BIK_OS = 'SIM-654321,Jablan od Zapadne Morave'"_s).exec());
    cattle::PedigreeOrderHead head;
    head.number = 12;
    head.day = kOrdersDay;
    head.animals = 2;
    head.breed = u"SIMENTALSKA"_s;
    cattle::extracts::PedigreeRequestPrint print(*session, goveda::extracts::extractProfile(), head,
                                                 cattle::extracts::PedigreeRequest::Issue, u"OOO Mačva"_s, u"Šabac"_s);
    QString text;
    ASSERT_NO_FATAL_FAILURE(cattletest::printText(*print.controller, &text));
    // Just these two texts are looked up as whole pieces. The other long values are covered by
    // printText() not failing, that is, by no text running into its neighbour.
    for (const QString &whole : {u"Regionalna sl. Zapadne Srbije"_s, u"SIM-654321,Jablan od Zapadne Morave"_s})
        EXPECT_TRUE(text.contains(whole)) << whole.toStdString();
}

// ---- the windows ----

// Goveda's windows over the orders' world (families/cattle/tests/frame/cattlewindowfixture.h).
struct PedigreeWindows
{
    using Engine = GovedaPedigreeOrderTest;
    static inline const QString name = u"Goveda"_s;
};

// Runs the program's procedures and windows over the same order 12. There are two sessions:
// `windows` is the one the procedures work with, `session` the one the tests read and prepare data
// with. Messages and questions are answered without a user and kept in `told`.
class GovedaPedigreeWindowTest : public cattletest::WindowFixture<PedigreeWindows>
{
protected:
    void prepare() override
    {
        // Organisation 7 is the issuer, which gives the codes their beginning 007, as in the tests
        // without windows.
        state->setOrganisationNumber(7);
        own(&goveda::registerPedigreeProcedures);
        windows->record<goveda::PEDN>().BROJ = 12;
        // Every message or question ends up here: its text is kept for the checks, and the answer
        // is looked up by its caption. Without an entry the answer is 1, the first button; a test
        // that wants "Ne" stores 2 under the caption.
        ui::MessageBox::setResponder([this](const ui::MessageRequest &r) {
            told << r.text;
            return answers.value(r.caption, 1);
        });
        // The question for the recipient is a function the whole program shares, so it is saved
        // before it is replaced. The replacement holds `this` and must not outlive the test;
        // finish() puts the saved one back.
        previousQuestion = ex::orderparts::recipientQuestion();
        ex::orderparts::recipientQuestion() = [this](QWidget *) { return recipient; };
    }
    void finish() override
    {
        // Empty when prepare() did not get this far, for instance when the engine was skipped.
        // Writing it back then would leave the program without any recipient question.
        if (previousQuestion)
            ex::orderparts::recipientQuestion() = previousQuestion;
        ui::MessageBox::setResponder({});
    }
    // Calls `name` with `request` as the order list does, order 12 read into its buffer.
    ui::ResponseCode onOrder12(const QString &name, ui::RequestCode request)
    {
        ui::ProcedureCall caller;
        caller.name = u"Test"_s;
        caller.session = windows;
        // The procedures take their order from the record buffer of the caller's session. It is
        // filled anew on each call, because a window that ran before may have left other values in
        // it.
        windows->record<goveda::PEDN>().BROJ = 12;
        EXPECT_TRUE(windows->access<goveda::PEDN>().open());
        EXPECT_TRUE(windows->access<goveda::PEDN>().fetch(goveda::PEDN::Key::PO_BROJU));
        return ui::ProcedureRegistry::program().call(name, request, caller, nullptr);
    }
    ui::ResponseCode handOverActing(const std::function<void(ui::WindowController &)> &act)
    {
        // Starts the hand-over of the order in the buffer and waits for the culling window,
        // IzluciPedigre, on which `act` is run. With an empty `act` the window is closed without a
        // choice. The result is that of the hand-over, also when it ends before any culling window
        // opens.
        return uitest::callAndAct<ui::WindowController>(u"IzluciPedigre"_s, act, [this] {
            ui::ProcedureCall caller;
            caller.name = u"Test"_s;
            caller.session = windows;
            return ui::ProcedureRegistry::program().call(u"IzvozGrlaPoNalogu"_s, ui::RequestCode::None, caller, nullptr);
        });
    }

    // Keep these two in this order: the override refers to the clock, so the clock must be made
    // first and, as members are destroyed in reverse, go last.
    core::FixedClock clock{QDateTime(QDate(2025, 8, 1), QTime(10, 0))};
    core::ClockOverride clockOverride{clock};
    QStringList told;
    QHash<QString, int> answers;
    // The answer to the question for the recipient. Emptying it stands for a user who names
    // nobody.
    std::optional<int> recipient = 9;
    std::function<std::optional<int>(QWidget *)> previousQuestion;
};

TEST_P(GovedaPedigreeWindowTest, TheHandOverTellsTheCodeAndCullsTheWayChosen)
{
    const ui::ResponseCode r = handOverActing([](ui::WindowController &w) {
        w.window()->findChild<QRadioButton *>(u"Uginula"_s)->setChecked(true);
        w.window()->findChild<QPushButton *>(u"ok"_s)->click();
    });
    EXPECT_EQ(r, ui::ResponseCode::Completed);
    // The issued form can be computed from the plain code, so the test can expect the exact text
    // in the message and on the order.
    const QString issued = common::issuedCode(u"007000012"_s);
    EXPECT_EQ(rows(u"SELECT KOD, DATUMKODA FROM {PEDN}"_s), QStringList{u"%1|%2"_s.arg(issued).arg(kOrdersDay)});
    EXPECT_EQ(rows(u"SELECT DISTINCT KOD FROM {YYGRLA}"_s), QStringList{u"007000012/009"_s});
    EXPECT_TRUE(told.contains(issued + u" Ovaj kod pošaljite drugoj OOO, koja želi da uveze podatke."_s)) << told.join(u" / "_s).toStdString();
    EXPECT_TRUE(told.contains(u"Izlučeno grla: 1"_s)) << told.join(u" / "_s).toStdString();
    // Way chosen, no reason typed: the reason is stored as 0. One animal is culled, as S2 belongs
    // to another owner.
    EXPECT_EQ(rows(u"SELECT IDG, STATUS, SIFRA_RIZL, NACINIZLUCENJA FROM {GRLA} WHERE STATUS = 'I'"_s),
              QStringList{u"S1|I|0|Uginula"_s});
}

TEST_P(GovedaPedigreeWindowTest, AClosedCullingWindowCullsTheUsualWayAndNoAnswerNothing)
{
    EXPECT_EQ(handOverActing({}), ui::ResponseCode::Completed);
    EXPECT_EQ(rows(u"SELECT IDG, SIFRA_RIZL, NACINIZLUCENJA FROM {GRLA} WHERE STATUS = 'I'"_s),
              QStringList{u"S1|0|Prekid kontrole"_s});

    // "Ne": the code is stored again, nobody is culled.
    ASSERT_TRUE(data::Statement(*session, u"UPDATE {GRLA} SET STATUS = 'Ž'"_s).exec());
    answers.insert(u"IZLUČI GRLA"_s, 2);
    EXPECT_EQ(handOverActing({}), ui::ResponseCode::Completed);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {GRLA} WHERE STATUS = 'I'"_s), QStringList{u"0"_s});

    // No recipient named: nothing is handed over.
    ASSERT_TRUE(data::Statement(*session, u"DELETE FROM {YYGRLA}"_s).exec());
    recipient.reset();
    EXPECT_EQ(handOverActing({}), ui::ResponseCode::Cancelled);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {YYGRLA}"_s), QStringList{u"0"_s});
}

// A reason's code that does not read is refused at OK naming "Sifra razloga",
// the window kept open with the text as typed and nobody culled; a code that
// reads then culls as usual.
TEST_P(GovedaPedigreeWindowTest, ACullingReasonThatDoesNotReadIsRefused)
{
    struct Case
    {
        const char *typed;
        const char *refusal;
    };
    const Case cases[] = {
        {"1x", "Sifra razloga: „1x“ nije ispravan broj: znak „x“ polje ne prima."},
        {"x", "Sifra razloga: „x“ nije ispravan broj: znak „x“ polje ne prima."},
        {"-5", "Sifra razloga: „-5“ nije ispravan broj: znak „-“ polje ne prima."},
    };
    QStringList kept;
    QStringList culledMeanwhile;
    const ui::ResponseCode r = handOverActing([&](ui::WindowController &w) {
        auto *entry = w.window()->findChild<QLineEdit *>(u"SIFRARAZLOGAIZLUCENJA"_s);
        ASSERT_NE(entry, nullptr);
        w.window()->findChild<QRadioButton *>(u"Uginula"_s)->setChecked(true);
        for (const Case &c : cases) {
            // All the refused texts are tried in one opening of the window. The text and the
            // number of culled animals are noted right after OK, while the window is still open,
            // and compared once it has closed.
            entry->setText(QString::fromUtf8(c.typed));
            w.window()->findChild<QPushButton *>(u"ok"_s)->click();
            kept << entry->text();
            culledMeanwhile << rows(u"SELECT COUNT(*) FROM {GRLA} WHERE STATUS = 'I'"_s);
        }
        // A code that reads, in the same window: this OK goes through, closes the window and lets
        // the hand-over finish.
        entry->setText(u"0"_s);
        w.window()->findChild<QPushButton *>(u"ok"_s)->click();
    });
    EXPECT_EQ(r, ui::ResponseCode::Completed);
    EXPECT_EQ(kept, (QStringList{u"1x"_s, u"x"_s, u"-5"_s}));
    EXPECT_EQ(culledMeanwhile, (QStringList{u"0"_s, u"0"_s, u"0"_s}));
    for (const Case &c : cases)
        EXPECT_TRUE(told.contains(QString::fromUtf8(c.refusal))) << told.join(u" / "_s).toStdString();
    EXPECT_EQ(rows(u"SELECT IDG, SIFRA_RIZL, NACINIZLUCENJA FROM {GRLA} WHERE STATUS = 'I'"_s),
              QStringList{u"S1|0|Uginula"_s});
}

// A culling the database refuses is told, from the window's OK and from its
// closing alike: nothing culled and what to do, then the engine's code after
// "#A " and its words; the hand-over still ends completed, no animal changed.
TEST_P(GovedaPedigreeWindowTest, ARefusedCullingIsToldWithWhatToDo)
{
    const std::function<void(ui::WindowController &)> ok = [](ui::WindowController &w) {
        w.window()->findChild<QPushButton *>(u"ok"_s)->click();
    };
    for (const bool confirmed : {true, false}) {
        SCOPED_TRACE(confirmed ? "OK" : "closed");
        told.clear();
        // Blocks updates of the animals on the session the windows use. The hand-over writes to
        // other tables and still succeeds, so the failure hits the culling alone, and the result
        // stays Completed.
        block(u"GRLA"_s, u"UPDATE"_s, windows.get());
        const ui::ResponseCode r = handOverActing(confirmed ? ok : std::function<void(ui::WindowController &)>());
        unblock(u"GRLA"_s, windows.get());
        EXPECT_EQ(r, ui::ResponseCode::Completed);
        // " #A " comes before the engine's code and so picks the failure out of the other
        // messages, such as the one with the issued code.
        const auto failure = std::find_if(told.cbegin(), told.cend(), [](const QString &t) { return t.contains(u" #A "_s); });
        ASSERT_NE(failure, told.cend()) << told.join(u" / "_s).toStdString();
        EXPECT_TRUE(failure->startsWith(u"Grla naloga nisu izlučena: baza nije primila izmenu i nijedno grlo nije "
                                        "promenjeno. Proverite vezu sa bazom, pa grla izlučite u evidenciji grla.\n"_s))
            << failure->toStdString();
        EXPECT_TRUE(failure->contains(u"blocked"_s)) << failure->toStdString();
        // A refused culling must not also be reported as a finished one that happened to find no
        // animals.
        EXPECT_FALSE(told.contains(u"Izlučeno grla: 0"_s));
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {GRLA} WHERE STATUS = 'I'"_s), QStringList{u"0"_s});
    }
}

// A hand-over the database refuses is told: nothing handed over, what to do,
// then the number of the statement that failed and the engine's words; no
// code shown, nothing culled, the order keeps its code.
TEST_P(GovedaPedigreeWindowTest, ARefusedHandOverIsToldWithWhatToDo)
{
    const QStringList order = rows(u"SELECT KOD, DATUMKODA FROM {PEDN}"_s);
    // The insert into YYPROMENE is the last of the six statements, so the message has to carry
    // #06, and the five statements before it have to be undone.
    block(u"YYPROMENE"_s, u"INSERT"_s, windows.get());
    const ui::ResponseCode r = handOverActing({});
    unblock(u"YYPROMENE"_s, windows.get());
    EXPECT_EQ(r, ui::ResponseCode::Cancelled);
    // Exactly one message: neither the issued code nor the question about culling may follow a
    // refused hand-over, and both would have been kept in `told`.
    ASSERT_EQ(told.size(), 1) << told.join(u" / "_s).toStdString();
    const QString said = u"Grla naloga 12 nisu predata drugoj OOO: prenos nije upisan, ništa nije predato i nalog je "
                         "zadržao raniji kod. Proverite vezu sa centralnom bazom i ponovite IZVOZ; ako se greška "
                         "ponovi, javite je podršci.\n#06 "_s;
    EXPECT_TRUE(told.front().startsWith(said)) << told.front().toStdString();
    EXPECT_TRUE(told.front().contains(u"blocked"_s)) << told.front().toStdString();
    EXPECT_EQ(rows(u"SELECT KOD, DATUMKODA FROM {PEDN}"_s), order);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {YYGRLA}"_s), QStringList{u"0"_s});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {GRLA} WHERE STATUS = 'I'"_s), QStringList{u"0"_s});
}

TEST_P(GovedaPedigreeWindowTest, TheOtherMainOrganisationsRequestIsNotWritten)
{
    ui::MessageRecorder messages(1);
    ui::ProcedureCall caller;
    caller.name = u"Test"_s;
    caller.session = windows;
    EXPECT_EQ(ui::ProcedureRegistry::program().call(u"IspisPedigreBG"_s, ui::RequestCode::None, caller, nullptr),
              ui::ResponseCode::Cancelled);
    ASSERT_FALSE(messages.messages().isEmpty());
    EXPECT_TRUE(messages.messages().last().text.contains(u"IspisPedigreBG"_s));
    // The name of the print is put together from a fixed beginning and the code of the main
    // organisation. Blanks after the code are dropped, so "NS " leads to IspisPedigreNS.
    EXPECT_EQ(ex::orderparts::requestPrint(u"BG"_s), u"IspisPedigreBG"_s);
    EXPECT_EQ(ex::orderparts::requestPrint(u"NS "_s), u"IspisPedigreNS"_s);
}

// The order's form shows its value in fifteen places with its decimals.
TEST_P(GovedaPedigreeWindowTest, TheOrderFormShowsItsValueInItsPicture)
{
    QString value;
    const auto opened = uitest::callAndAct<ui::FormWindow>(
        u"UpdatePEDN"_s,
        [&](ui::FormWindow &form) {
            // If no field has this prompt, `value` stays empty and the comparison at the end
            // fails, so a renamed prompt is noticed too.
            if (const ui::FormField *f = form.fieldByPrompt(u"VREDNOST:"_s))
                value = f->picture().text().toUpper();
            form.pressCancel();
        },
        [this] { return onOrder12(u"UpdatePEDN"_s, ui::RequestCode::Change); });
    EXPECT_EQ(opened, ui::ResponseCode::Cancelled);
    EXPECT_EQ(value, u"@N15.2"_s);
}

// The item form asks, on its first tab, for the show's year before its serial
// number and for the insemination's bull before its day.
TEST_P(GovedaPedigreeWindowTest, TheItemFormAsksItsFirstTabsFieldsInItsOrder)
{
    QStringList prompts;
    uitest::callAndAct<ui::FormWindow>(
        u"UpdatePEDS"_s,
        [&](ui::FormWindow &form) {
            for (const ui::FormField *f : form.fields())
                if (!f->prompt().isEmpty())
                    prompts << f->prompt();
            form.pressCancel();
        },
        [this] { return onOrder12(u"UpdatePEDS"_s, ui::RequestCode::Insert); });
    // Fields without a prompt are left out before counting, so the twelve positions are those of
    // the visible questions. A new field with a prompt on the first tab moves the ones after it
    // and belongs in this list.
    EXPECT_EQ(prompts.mid(0, 12), (QStringList{u"RB:"_s, u"ODGAJIVAČ"_s, u"ID:"_s, u"BROJ IZ GME:"_s, u"DEO U GME:"_s,
                                               u"KATEGORIJA:"_s, u"DATUM:"_s, u"BROJ REG.:"_s, u"GODINA:"_s,
                                               u"RB.SMOTRA:"_s, u"BIK OS:"_s, u"DATUM OS:"_s}));
}

// An identifier the register lacks opens the animals' list; its pick
// cancelled, the typed identifier and the breeder are emptied.
TEST_P(GovedaPedigreeWindowTest, ACancelledPickOfAnUnknownAnimalEmptiesItsIdAndBreeder)
{
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    // Puts a list that is closed without a choice under the name the form calls. The registry is
    // shared by the whole program, so the entry is removed after the form has closed. A failed
    // ASSERT inside the lambda leaves just the lambda, so the removal is still reached.
    registry.add(u"BrowseGRLAByGRL:Po_Vlasniku"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ResponseCode::Cancelled; });
    QString id, breeder;
    uitest::callAndAct<ui::FormWindow>(
        u"UpdatePEDS"_s,
        [&](ui::FormWindow &form) {
            ui::FormField *breederField = nullptr, *idField = nullptr;
            for (ui::FormField *f : form.fields()) {
                if (f->prompt() == u"ODGAJIVAČ"_s)
                    breederField = f;
                if (f->prompt() == u"ID:"_s)
                    idField = f;
            }
            ASSERT_TRUE(breederField && idField);
            // The breeder is committed first, so that it is set when the unknown identifier opens
            // the list. Otherwise an empty breeder at the end would prove nothing.
            breederField->setEditValue(u"0001"_s);
            breederField->commit();
            idField->setEditValue(u"NEMA1"_s);
            idField->accept();
            id = idField->editValue().toString().trimmed();
            breeder = breederField->editValue().toString().trimmed();
            form.pressCancel();
        },
        [this] { return onOrder12(u"UpdatePEDS"_s, ui::RequestCode::Insert); });
    registry.remove(u"BrowseGRLAByGRL:Po_Vlasniku"_s);
    EXPECT_EQ(id, QString());
    EXPECT_EQ(breeder, QString());
}

// An animal chosen through the ID's lookup button fills the item as a typed one does.
TEST_P(GovedaPedigreeWindowTest, AnAnimalChosenByTheLookupButtonFillsTheItem)
{
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    registry.add(u"BrowseGRLAByGRL:Po_Vlasniku"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     // Acts as a list in which S1 was picked: the choice is left in the record
                     // buffer of the caller's session. Just identifier and owner are set, so the
                     // H1 expected in the form has to come from the register and not from this
                     // buffer.
                     call.session->record<goveda::GRLA>().IDG = u"S1"_s;
                     call.session->record<goveda::GRLA>().SH_VLASNIKA = u"0001"_s;
                     return ui::ResponseCode::Completed;
                 });
    QString id, breeder, herdBook;
    uitest::callAndAct<ui::FormWindow>(
        u"UpdatePEDS"_s,
        [&](ui::FormWindow &form) {
            ui::FormField *idField = nullptr, *hbField = nullptr, *breederField = nullptr;
            for (ui::FormField *f : form.fields()) {
                if (f->prompt() == u"ID:"_s)
                    idField = f;
                if (f->prompt() == u"BROJ IZ GME:"_s)
                    hbField = f;
                if (f->prompt() == u"ODGAJIVAČ"_s)
                    breederField = f;
            }
            ASSERT_TRUE(idField && hbField && breederField && idField->lookupButton());
            idField->lookupButton()->click();
            id = idField->editValue().toString().trimmed();
            herdBook = hbField->editValue().toString().trimmed();
            breeder = breederField->editValue().toString().trimmed();
            form.pressCancel();
        },
        [this] { return onOrder12(u"UpdatePEDS"_s, ui::RequestCode::Insert); });
    registry.remove(u"BrowseGRLAByGRL:Po_Vlasniku"_s);
    EXPECT_EQ(id, u"S1"_s);
    EXPECT_EQ(breeder, u"0001"_s);
    EXPECT_EQ(herdBook, u"H1"_s);
}

// The animals' list opened by the ID's button and closed without a choice:
// the item is filled again from the animal already on it, a value changed by
// hand among them.
TEST_P(GovedaPedigreeWindowTest, ACancelledLookupButtonRefillsTheItemFromItsAnimal)
{
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    registry.add(u"BrowseGRLAByGRL:Po_Vlasniku"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ResponseCode::Cancelled; });
    QString id, herdBook;
    uitest::callAndAct<ui::FormWindow>(
        u"UpdatePEDS"_s,
        [&](ui::FormWindow &form) {
            ui::FormField *idField = form.fieldByPrompt(u"ID:"_s);
            ui::FormField *hbField = form.fieldByPrompt(u"BROJ IZ GME:"_s);
            ASSERT_TRUE(idField && hbField && idField->lookupButton());
            idField->setFocus();
            idField->typeText(u"S1"_s);
            EXPECT_TRUE(idField->accept());
            EXPECT_EQ(hbField->editValue().toString().trimmed(), u"H1"_s);
            // Overwrites the value the register gave, so that the refill can be seen: after the
            // cancelled list the field must show H1 again, not the text typed here.
            hbField->typeText(u"RUČNO"_s);
            EXPECT_TRUE(hbField->accept());
            idField->lookupButton()->click();
            id = idField->editValue().toString().trimmed();
            herdBook = hbField->editValue().toString().trimmed();
            form.pressCancel();
        },
        [this] { return onOrder12(u"UpdatePEDS"_s, ui::RequestCode::Insert); });
    registry.remove(u"BrowseGRLAByGRL:Po_Vlasniku"_s);
    EXPECT_EQ(id, u"S1"_s);
    EXPECT_EQ(herdBook, u"H1"_s);
}

// The items of an order are sorted by a click on a column's heading, as
// every list of the pedigree orders is.
TEST_P(GovedaPedigreeWindowTest, TheItemsListSortsByItsColumnsHeadings)
{
    bool sorted = false;
    uitest::callAndAct<ui::ListWindow>(
        u"PedigreStavke"_s, [&](ui::ListWindow &list) {
            // Reads the setting from the list's declaration and does not click a heading, so what
            // is checked is that sorting is switched on, not the order of the rows.
            sorted = list.declaration().headerSorting;
            list.window()->close();
        },
        [this] { return onOrder12(u"PedigreStavke"_s, ui::RequestCode::None); });
    EXPECT_TRUE(sorted);
}

TEST_P(GovedaPedigreeWindowTest, DeletingAnOrderAsksWithItsItemsAndTakesThem)
{
    const auto remove = [this] { return onOrder12(u"UpdatePEDN"_s, ui::RequestCode::Delete); };
    // First the refusal: the question must name the number of items, and both items must still be
    // there. The same deletion with answer 1 then removes the order and its items together.
    answers.insert(u"BRISANJE NALOGA"_s, 2);
    remove();
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {PEDS}"_s), QStringList{u"2"_s});
    EXPECT_TRUE(told.contains(u"Nalog 12 ima stavki: 2. Obrisati nalog zajedno sa stavkama?"_s));

    answers.insert(u"BRISANJE NALOGA"_s, 1);
    EXPECT_EQ(remove(), ui::ResponseCode::Completed);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {PEDS}"_s), QStringList{u"0"_s});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {PEDN}"_s), QStringList{u"0"_s});
}

} // namespace

// Runs the tests of both fixtures once per engine in HB_ENGINES. The window tests build on the
// order fixture but are a suite of their own, so they need a line of their own, and the order
// tests are not run again through them.
INSTANTIATE_TEST_SUITE_P(Engines, GovedaPedigreeOrderTest, HB_ENGINES);
INSTANTIATE_TEST_SUITE_P(Engines, GovedaPedigreeWindowTest, HB_ENGINES);
