// The bulls on each engine: a changed bull number carried into every record
// in the transaction that writes the bull, the bull check in both scopes and
// private to its session, the replacement of a wrong number, the report of
// unlinked numbers, the central pairing and the removal of unused bulls;
// each change all or nothing.

#include <QtCore/QRegularExpression>
#include "windowdriver.h"
#include "platform/ui/tests/support/besidecheck.h"

#include "krave/bulls/bullcheck.h"
#include "krave/bulls/bullforms.h"
#include "krave/bulls/bulllists.h"
#include "krave/bulls/cowbulls.h"
#include "krave/bulls/bullprocedures.h"
#include "krave/frame/tests/kravewindowtest.h"
#include "krave_dict/tables/ABIKOVI.h"
#include "krave_dict/tables/BIKOOO.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GBIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/OOOBIK.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/TASKOOO.h"
#include "krave_dict/tables/XXB.h"
#include "krave_dict/tables/ZLaktac.h"

#include "families/cattle/tests/bulls/cattlebullrows.h"
#include "families/cattle/tests/bulls/cattlecentralpicker.h"
#include "families/cattle/bulls/bullservice.h"

#include "platform/data/exec.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "reportgolden.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>

using namespace Qt::StringLiterals;

namespace {

using namespace krave;
using ui::RequestCode;
using ui::ResponseCode;

TEST(BullNumbers, PrintedNumberAndBreed)
{
    const struct { const char *hb, *central, *printed; } cuts[] = {
        {"12345_2", "12345_2", "12345"}, {"12345", "12345", "12345"}, {"A_B_C", "A_B_C", "A"}, {"", "7_1", ""}};
    for (const auto &c : cuts)
        EXPECT_EQ(cattle::printedHerdBook(QString::fromLatin1(c.hb), QString::fromLatin1(c.central)), QString::fromLatin1(c.printed));
    const struct { const char *typed, *stored; } breeds[] = {
        {"SIMENTALAC", "SIM"}, {"SIM", "SIM"}, {"SI", "SI"}, {"HF", "HF"}, {"sim", "sim"}};
    for (const auto &b : breeds)
        EXPECT_EQ(cattle::storedBreed(QString::fromLatin1(b.typed)), QString::fromLatin1(b.stored));
}

class BullsTest : public kravetest::WindowTest
{
protected:
    void prepare() override
    {
        herd = kravetest::Herd(*session);
        state->setSetting(u"MaticniBrojOOO"_s, u"08123456"_s);
        own(&registerBullProcedures);
    }

    void bull(const QString &hb, qint32 key, const QString &name = {})
    {
        cattletest::insertBull<BIKOVI>(*session, hb, key, name);
    }
    void centralBull(qint32 key, const QString &hb, const QString &breed = u"SIMENTALAC"_s)
    {
        datatest::insertRow<GBIKOVI>(*session, [&](GBIKOVI &g) {
            g.KLJUC = key;
            g.HB = hb;
            g.IME_BIKA = u"Bik "_s + hb;
            g.RASA = breed;
            g.PROC_GEN = 87.5;
            g.OTAC_HB = u"O-"_s + hb;
            g.MKLJUC = key + 1;
        });
    }
    // The herd used by most cases: bull "100" as the sire of an animal, the
    // bull of a calving and of a closed lactation and its sire.
    void namedHerd(const QString &hb)
    {
        herd.animal(u"RS01"_s, u"0001"_s, [&](GRLA &g) { g.OTAC = hb; });
        herd.calving(u"RS01"_s, 80000, 1, [&](Promene &p) { p.BIK_OS = hb; });
        herd.lactation(u"RS01"_s, 1, [&](ZLaktac &z) {
            z.BIK_OS = hb;
            z.OTAC = hb;
        });
    }
    QStringList uses()
    {
        return rows(u"SELECT g.OTAC, p.BIK_OS, z.BIK_OS, z.OTAC FROM {GRLA} g, {Promene} p, {ZLaktac} z"_s);
    }
    // Every statement of `event` on `table` (SQL text: "{ZLaktac}" or a name)
    // fails from now on: on this session's connection, or on every connection.
    void failOn(const QString &table, const QString &event, bool everyConnection = false)
    {
        static int n = 0;
        ++n;
        if (isPostgres()) {
            exec(u"CREATE OR REPLACE FUNCTION pg_temp.hb_fail_now() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'forced'; "
                 "END $$ LANGUAGE plpgsql"_s);
            exec(u"CREATE TRIGGER hb_fail_%1 BEFORE %2 ON %3 FOR EACH ROW EXECUTE FUNCTION pg_temp.hb_fail_now()"_s.arg(n).arg(event, table));
        } else {
            exec(u"CREATE %1TRIGGER hb_fail_%2 BEFORE %3 ON %4 BEGIN SELECT RAISE(ABORT, 'forced'); END"_s
                     .arg(everyConnection ? QString() : u"TEMP "_s)
                     .arg(n)
                     .arg(event, table));
        }
    }
    // The session's bull check, as SQL names it.
    QString checkTable(data::Session &s)
    {
        EXPECT_TRUE(s.access(bullCheckTable()).open());
        return s.access(bullCheckTable()).sqlName();
    }

    // Opens the bull form on bull `hb` with a change request and types a new number.
    ResponseCode renumber(const QString &hb, const QString &to)
    {
        windows = newSession();
        EXPECT_TRUE(windows->connect());
        windows->record<BIKOVI>().HB = hb;
        EXPECT_TRUE(windows->access<BIKOVI>().open());
        EXPECT_TRUE(windows->access<BIKOVI>().fetch(BIKOVI::Key::PO_HB));
        return run<UpdateBIKOVI>(u"UpdateBIKOVI"_s, RequestCode::Change,
                                 [&](UpdateBIKOVI &form) { cattletest::enterBullNumber<BIKOVI>(form, to); });
    }

    kravetest::Herd herd;
};

TEST_P(BullsTest, KeylessInsertIsRefused)
{
    windows = newSession();
    ASSERT_TRUE(windows->connect());
    EXPECT_EQ(run<UpdateBIKOVI>(u"UpdateBIKOVI"_s, RequestCode::Insert,
                                [](UpdateBIKOVI &form) { EXPECT_FALSE(cattletest::enterBullNumber<BIKOVI>(form, u"555"_s)); }),
              ResponseCode::Cancelled);
    EXPECT_EQ(rows(u"SELECT HB FROM {BIKOVI}"_s), QStringList());
}

// "HB u GOO:" labels the herd-book number; the one-character part has its
// own label, and a number typed there is refused under that label.
TEST_P(BullsTest, HerdBookLabelNamesTheNumberAndThePartIsRefusedByItsOwnName)
{
    windows = newSession();
    ASSERT_TRUE(windows->connect());
    run<UpdateBIKOVI>(u"UpdateBIKOVI"_s, RequestCode::Insert, [](UpdateBIKOVI &form) {
        EXPECT_EQ(form.fieldByPrompt(u"HB u GOO:"_s), form.field(BIKOVI::F::HB));
        ui::FormField *part = form.field(BIKOVI::F::DEO);
        ASSERT_TRUE(part);
        EXPECT_EQ(part->prompt(), u"Deo:"_s);
        part->typeText(u"12345"_s);
        (void)part->accept();
        EXPECT_FALSE(form.pressOk());
    });
    QStringList told;
    for (const ui::MessageRequest &m : messages->messages())
        told << m.text;
    EXPECT_FALSE(told.filter(QRegularExpression(u"^Deo: .*12345"_s)).isEmpty()) << told.join(u'\n').toStdString();
    EXPECT_TRUE(told.filter(u"HB u GOO"_s).isEmpty()) << told.join(u'\n').toStdString();
}

TEST_P(BullsTest, ChangedNumberReachesEveryRecordInOneTransaction)
{
    bull(u"100"_s, 7);
    namedHerd(u"100"_s);
    EXPECT_EQ(renumber(u"100"_s, u"200"_s), ResponseCode::Completed);
    EXPECT_EQ(uses(), QStringList{u"200|200|200|200"_s});
    EXPECT_EQ(rows(u"SELECT HB FROM {BIKOVI}"_s), QStringList{u"200"_s});
    ASSERT_FALSE(messages->messages().isEmpty());
    EXPECT_EQ(messages->messages().last().text, u"Uspesno su azurirani podaci o biku."_s);
}

// A bull kept without a number names no record: given one, it does not
// become the bull of every record whose bull is empty.
TEST_P(BullsTest, NumberGivenToABullWithoutOneReachesNoRecordWithoutABull)
{
    bull(QString(), 7);
    namedHerd(QString());
    EXPECT_EQ(renumber(QString(), u"300"_s), ResponseCode::Completed);
    EXPECT_EQ(uses(), QStringList{u"|||"_s});
    EXPECT_EQ(rows(u"SELECT HB FROM {BIKOVI}"_s), QStringList{u"300"_s});
}

// A bull without a central key can still be changed, with the warning; its
// changed number is carried into no record.
TEST_P(BullsTest, KeylessBullIsChangedWithTheWarningAndRenumbersNothing)
{
    bull(u"100"_s, 0);
    namedHerd(u"100"_s);
    EXPECT_EQ(renumber(u"100"_s, u"200"_s), ResponseCode::Completed);
    EXPECT_EQ(uses(), QStringList{u"100|100|100|100"_s});
    EXPECT_EQ(rows(u"SELECT HB FROM {BIKOVI}"_s), QStringList{u"200"_s});
    QStringList told;
    for (const auto &m : messages->messages())
        told << m.text;
    EXPECT_EQ(told, QStringList{u"Biku nije unet kljuc. Povezite bika sa kljucem u GOO!"_s});
}

TEST_P(BullsTest, InseminatedBullKeepsItsNumber)
{
    bull(u"100"_s, 7);
    namedHerd(u"100"_s);
    herd.insemination(u"RS01"_s, 80100, [](Osemen &o) { o.BIK_OS = u"100"_s; });
    renumber(u"100"_s, u"200"_s);
    EXPECT_EQ(uses(), QStringList{u"100|100|100|100"_s});
    EXPECT_EQ(rows(u"SELECT HB FROM {BIKOVI}"_s), QStringList{u"100"_s});
}

TEST_P(BullsTest, FailedRenumberingLeavesEveryRowTheBullsToo)
{
    bull(u"100"_s, 7);
    namedHerd(u"100"_s);
    failOn(isPostgres() ? u"{ZLaktac}"_s : u"ZLAKTAC"_s, u"UPDATE"_s, true);
    renumber(u"100"_s, u"200"_s);
    EXPECT_EQ(uses(), QStringList{u"100|100|100|100"_s});
    EXPECT_EQ(rows(u"SELECT HB FROM {BIKOVI}"_s), QStringList{u"100"_s});
}

TEST_P(BullsTest, TakeOverCutsAtTheUnderscore)
{
    centralBull(31, u"4411_2"_s, u"SIMENTALAC"_s);
    session->record<GBIKOVI>().KLJUC = 31;
    ASSERT_TRUE(session->access<GBIKOVI>().fetch(GBIKOVI::Key::PO_KLJUC));
    BIKOVI b;
    b.HB = u"4411_2"_s;
    b.G1PR = 50;
    ASSERT_TRUE(cattle::takeOverCentral(GBIKOVI::def(), &session->record<GBIKOVI>(), BIKOVI::def(), &b, cattle::GenePair::Keep));
    EXPECT_EQ(b.HB_GOO, u"4411"_s);
    EXPECT_EQ(b.KLJUC, 31);
    EXPECT_EQ(b.MKLJUC, 32);
    EXPECT_EQ(b.RASA_GOO, u"SIMENTALAC"_s);
    EXPECT_EQ(b.OTAC_HB, u"O-4411_2"_s);
    EXPECT_EQ(b.G1PR, 50);
    EXPECT_EQ(cattle::storedBreed(b.RASA), u"SIM"_s);
    ASSERT_TRUE(cattle::takeOverCentral(GBIKOVI::def(), &session->record<GBIKOVI>(), BIKOVI::def(), &b, cattle::GenePair::FromCentral));
    EXPECT_EQ(b.G1PR, 87.5);
    EXPECT_EQ(b.GR1, u"SIMENTALAC"_s);
}

TEST_P(BullsTest, CheckGathersEachNumberOnceInBothScopes)
{
    const qint32 today = 90000;
    herd.animal(u"RS01"_s, u"0001"_s, [](GRLA &g) { g.OTAC = u"A"_s; });
    herd.animal(u"RS02"_s, u"0001"_s, [](GRLA &g) { g.OTAC = u"A"_s; });
    herd.animal(u"RS03"_s, u"0001"_s, [](GRLA &g) {
        g.OTAC = u"CULLED"_s;
        g.STATUS = u"I"_s;
    });
    herd.insemination(u"RS01"_s, today - 10, [](Osemen &o) { o.BIK_OS = u"A"_s; });
    herd.calving(u"RS01"_s, today - 800, 1, [](Promene &p) { p.BIK_OS = u"OLDCALF"_s; });
    herd.lactation(u"RS01"_s, 1, [](ZLaktac &z) {
        z.BIK_OS = u"123456789012345678"_s;
        z.DATUM = today - 2000;
    });
    centralBull(5, u"A"_s);
    auto check = [&](cattle::CheckScope scope) {
        QStringList failed;
        cattle::buildBullCheck(*session, cowBulls(), scope, today,
                               [&](const QString &tag, const data::Result &r) { failed << tag + r.text(); });
        EXPECT_EQ(failed, QStringList());
        return rows(u"SELECT UNETO, TREBA, BROJ_PONAVLJANJA, KLJUC FROM %1 ORDER BY UNETO"_s.arg(checkTable(*session)));
    };
    EXPECT_EQ(check(cattle::CheckScope::All),
              (QStringList{u"||1|0"_s, u"123456789012345||1|0"_s, u"A|A|2|0"_s, u"CULLED||1|0"_s, u"OLDCALF||1|0"_s}));
    EXPECT_EQ(check(cattle::CheckScope::Live), (QStringList{u"123456789012345||1|0"_s, u"A|A|2|0"_s}));
}

TEST_P(BullsTest, CheckIsPrivateToItsSession)
{
    herd.animal(u"RS01"_s, u"0001"_s, [](GRLA &g) { g.OTAC = u"MINE"_s; });
    cattle::buildBullCheck(*session, cowBulls(), cattle::CheckScope::All, 90000, {});
    auto other = newSession();
    ASSERT_TRUE(other->connect());
    EXPECT_EQ(data::scalar(*other, u"SELECT COUNT(*) FROM %1"_s.arg(checkTable(*other))).toInt(), 0);
    EXPECT_EQ(data::scalar(*session, u"SELECT COUNT(*) FROM %1"_s.arg(checkTable(*session))).toInt(), 1);
}

TEST_P(BullsTest, ReplacingAWrongNumber)
{
    namedHerd(u"WRONG"_s);
    herd.insemination(u"RS01"_s, 80100, [](Osemen &o) { o.BIK_OS = u"WRONG"_s; });
    centralBull(9, u"900_1"_s, u"SIMENTALAC"_s);
    cattle::buildBullCheck(*session, cowBulls(), cattle::CheckScope::All, 90000, {});
    // No correct bull chosen: refused, nothing changed.
    EXPECT_FALSE(cattle::replaceCheckedNumber(*session, cowBulls(), u"WRONG"_s, u"900_1"_s, 0));
    EXPECT_EQ(uses(), QStringList{u"WRONG|WRONG|WRONG|WRONG"_s});
    EXPECT_EQ(rows(u"SELECT UNETO FROM %1 WHERE UNETO = 'WRONG'"_s.arg(checkTable(*session))), QStringList{u"WRONG"_s});
    EXPECT_TRUE(cattle::replaceCheckedNumber(*session, cowBulls(), u"WRONG"_s, u"900_1"_s, 9));
    EXPECT_EQ(uses(), QStringList{u"900_1|900_1|900_1|900_1"_s});
    EXPECT_EQ(rows(u"SELECT BIK_OS FROM {Osemen}"_s), QStringList{u"900_1"_s});
    EXPECT_EQ(rows(u"SELECT HB, HB_GOO, RASA, KLJUC FROM {BIKOVI}"_s), QStringList{u"900_1|900|SIMENTALAC|9"_s});
    EXPECT_EQ(rows(u"SELECT UNETO FROM %1 WHERE UNETO = 'WRONG'"_s.arg(checkTable(*session))), QStringList());
}

TEST_P(BullsTest, SendingUnlinkedNumbersIsAllOrNothing)
{
    bull(u"LINKED"_s, 3, u"Linked"_s);
    bull(u"LOOSE"_s, 0, u"Loose"_s);
    herd.animal(u"RS01"_s, u"0001"_s, [](GRLA &g) { g.OTAC = u"LINKED"_s; });
    herd.animal(u"RS02"_s, u"0001"_s, [](GRLA &g) { g.OTAC = u"LOOSE"_s; });
    herd.animal(u"RS03"_s, u"0001"_s, [](GRLA &g) { g.OTAC = u"NOBULL"_s; });
    datatest::insertRow<OOOBIK>(*session, [](OOOBIK &o) {
        o.IDOOO = u"08123456"_s;
        o.UNETO = u"STALE"_s;
    });
    cattle::buildBullCheck(*session, cowBulls(), cattle::CheckScope::All, 90000, {});
    const QString sent = u"SELECT UNETO, IME, BROJ_PONAVLJANJA FROM {OOOBIK} ORDER BY UNETO"_s;
    failOn(u"{OOOBIK}"_s, u"INSERT"_s);
    EXPECT_FALSE(cattle::sendUnlinkedBulls(*session, cowBulls(), u"08123456"_s));
    EXPECT_EQ(rows(sent), QStringList{u"STALE||0"_s});
}

TEST_P(BullsTest, SendingReplacesTheOrganisationsRows)
{
    bull(u"LINKED"_s, 3, u"Linked"_s);
    bull(u"LOOSE"_s, 0, u"Loose"_s);
    herd.animal(u"RS01"_s, u"0001"_s, [](GRLA &g) { g.OTAC = u"LINKED"_s; });
    herd.animal(u"RS02"_s, u"0001"_s, [](GRLA &g) { g.OTAC = u"LOOSE"_s; });
    herd.animal(u"RS03"_s, u"0001"_s, [](GRLA &g) { g.OTAC = u"NOBULL"_s; });
    for (const char *org : {"08123456", "OTHER"})
        datatest::insertRow<OOOBIK>(*session, [&](OOOBIK &o) {
            o.IDOOO = QString::fromLatin1(org);
            o.UNETO = u"STALE"_s;
        });
    cattle::buildBullCheck(*session, cowBulls(), cattle::CheckScope::All, 90000, {});
    int rowsSent = 0;
    EXPECT_TRUE(cattle::sendUnlinkedBulls(*session, cowBulls(), u"08123456"_s, &rowsSent));
    EXPECT_EQ(rowsSent, 2);
    EXPECT_EQ(rows(u"SELECT IDOOO, UNETO, IME, BROJ_PONAVLJANJA FROM {OOOBIK} ORDER BY IDOOO, UNETO"_s),
              (QStringList{u"08123456|LOOSE|Loose|1"_s, u"08123456|NOBULL||1"_s, u"OTHER|STALE||0"_s}));
}

TEST_P(BullsTest, PairingReplacesAndLogsTheRun)
{
    namedHerd(u"OLD"_s);
    bull(u"OLD"_s, 0, u"Old"_s);
    centralBull(11, u"777_3"_s, u"HF"_s);
    auto pair = [&](const char *hb, qint32 key) {
        datatest::insertRow<BIKOOO>(*session, [&](BIKOOO &b) {
            b.IDOOO = u"08123456"_s;
            b.HB = QString::fromLatin1(hb);
            b.KLJUC = key;
            b.RECNO = QString::number(key);
        });
    };
    pair("OLD", 11);
    pair("", 12);
    pair("GONE", 13);
    windows = newSession();
    ASSERT_TRUE(windows->connect());
    EXPECT_EQ(run<ui::WindowController>(u"UparivanjeBikova"_s, RequestCode::None, [](ui::WindowController &) {}),
              ResponseCode::Completed);
    EXPECT_EQ(uses(), QStringList{u"777_3|777_3|777_3|777_3"_s});
    EXPECT_EQ(rows(u"SELECT HB, HB_GOO, GR1, KLJUC FROM {BIKOVI} ORDER BY HB"_s),
              (QStringList{u"777_3|777|HF|11"_s, u"OLD|||0"_s}));
    EXPECT_EQ(rows(u"SELECT IDOOO, APLIKACIJA, SIFRAPOSLA FROM {TASKOOO}"_s), QStringList{u"08123456|krave|1"_s});
    QStringList texts;
    for (const ui::MessageRequest &m : messages->messages())
        texts << m.text;
    EXPECT_TRUE(texts.contains(u"Bik 13 nepostoji u bazi GOO!"_s)) << texts.join(u'/').toStdString();
    EXPECT_EQ(texts.last(), u"Ukupno je upareno     1 bikova."_s);
}

TEST_P(BullsTest, PairingThatCannotBeginWithinItsWaitChangesNothing)
{
    // SQLite: the write lock is not had within the wait; PostgreSQL: the
    // animals' rows are not.
    namedHerd(u"OLD"_s);
    centralBull(11, u"777"_s);
    data::ConnectionSettings quick = session->settings();
    quick.busyTimeoutMs = 1000;
    data::Session pairing(session->dictionary(), quick);
    ASSERT_TRUE(pairing.connect());
    auto holder = newSession();
    ASSERT_TRUE(holder->connect());
    ASSERT_TRUE(holder->access<GRLA>().open());
    ASSERT_TRUE(holder->begin());
    ASSERT_TRUE(data::exec(*holder, u"UPDATE {GRLA} SET TETOVIR_GR = 'X'"_s));
    EXPECT_EQ(cattle::pairBull(pairing, cowBulls(), u"OLD"_s, 11), cattle::PairingOutcome::Failed);
    ASSERT_TRUE(holder->rollback());
    EXPECT_EQ(uses(), QStringList{u"OLD|OLD|OLD|OLD"_s});
}

TEST_P(BullsTest, RemovalDeletesOnlyUnusedKeylessBulls)
{
    bull(u"KEYED"_s, 4);
    bull(u"USED"_s, 0);
    bull(u"LACT"_s, 0);
    bull(u"123456789012345"_s, 0);
    bull(u"UNUSED"_s, 0);
    herd.animal(u"RS01"_s, u"0001"_s, [](GRLA &g) { g.OTAC = u"USED"_s; });
    herd.lactation(u"RS01"_s, 1, [](ZLaktac &z) { z.OTAC = u"LACT"_s; });
    herd.insemination(u"RS01"_s, 80000, [](Osemen &o) { o.BIK_OS = u"1234567890123456789"_s; });
    int removed = 0;
    EXPECT_TRUE(cattle::removeUnusedBulls(*session, cowBulls(), {}, {}, &removed));
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(rows(u"SELECT HB FROM {BIKOVI} ORDER BY HB"_s),
              (QStringList{u"123456789012345"_s, u"KEYED"_s, u"LACT"_s, u"USED"_s}));
}

TEST_P(BullsTest, FailedRemovalDeletesNothing)
{
    bull(u"UNUSED"_s, 0);
    herd.animal(u"RS01"_s, u"0001"_s, [](GRLA &g) { g.OTAC = u"USED"_s; });
    failOn(checkTable(*session), u"INSERT"_s);
    QStringList tags;
    EXPECT_FALSE(cattle::removeUnusedBulls(*session, cowBulls(), [&](const QString &tag, const data::Result &) { tags << tag; }));
    EXPECT_EQ(tags, QStringList{u"#1 "_s});
    EXPECT_EQ(rows(u"SELECT HB FROM {BIKOVI}"_s), QStringList{u"UNUSED"_s});
}

// The removal chosen in the pairing's question whose deletion fails deletes
// no bull and is told in Serbian with what to do, then the engine's words,
// never passed over in silence.
TEST_P(BullsTest, RemovalThatFailsIsToldAndDeletesNothing)
{
    bull(u"UNUSED"_s, 0);
    herd.animal(u"RS01"_s, u"0001"_s, [](GRLA &g) { g.OTAC = u"USED"_s; });
    windows = newSession();
    ASSERT_TRUE(windows->connect());
    failOn(isPostgres() ? u"{BIKOVI}"_s : u"BIKOVI"_s, u"DELETE"_s, true);
    QStringList told;
    // "UKLONI NEKORISCENE" in the pairing's question, then "Da".
    ui::MessageBox::setResponder([&told](const ui::MessageRequest &r) {
        told << r.text;
        return r.text == u"UPARIVANJE BIKOVA?"_s ? 2 : 1;
    });
    EXPECT_EQ(run<ui::WindowController>(u"UparivanjeBikova"_s, RequestCode::None, [](ui::WindowController &) {}),
              ResponseCode::Completed);
    EXPECT_EQ(rows(u"SELECT HB FROM {BIKOVI}"_s), QStringList{u"UNUSED"_s});
    ASSERT_EQ(told.size(), 3) << told.join(u'|').toStdString();
    const QStringList lines = told.last().split(u'\n');
    ASSERT_GE(lines.size(), 2) << told.last().toStdString();
    EXPECT_EQ(lines.at(0), u"Nekorišćeni bikovi nisu uklonjeni i nijedan bik nije obrisan. Pokušajte ponovo; ako se "
                           "greška ponovi, javite je administratoru."_s);
    EXPECT_TRUE(lines.at(1).contains(u"forced"_s)) << lines.at(1).toStdString();
}

TEST_P(BullsTest, CentralPickerLeavesItsChoiceOrNothing)
{
    centralBull(21, u"A21"_s);
    centralBull(22, u"B22"_s);
    windows = newSession();
    ASSERT_TRUE(windows->connect());
    cattletest::expectCentralPickerLeavesItsChoiceOrNothing<GBIKOVI>(
        [this](const std::function<void(ui::ListWindow &)> &act) {
            return run<ui::ListWindow>(u"BrowseBikoviGOO"_s, RequestCode::Select, act);
        },
        *windows, u"B22"_s);
}

// The bull picker's "&View" shows the highlighted bull read only, under the
// picker's title; the picker stays on it and "&Select" still picks it.
TEST_P(BullsTest, ThePickerViewsTheHighlightedBull)
{
    bull(u"300"_s, 3, u"Treci"_s);
    bull(u"400"_s, 4, u"Cetvrti"_s);
    windows = newSession();
    ASSERT_TRUE(windows->connect());
    EXPECT_EQ(run<ui::ListWindow>(u"IzaberiABIKOVI"_s, RequestCode::Select, [this](ui::ListWindow &list) {
                  QPushButton *view = list.button(u"view"_s);
                  ASSERT_TRUE(view && view->isVisibleTo(list.window()));
                  EXPECT_EQ(view->text(), u"&View"_s);
                  list.list()->setCurrentIndex(1);
                  const qsizetype before = messages->messages().size();
                  view->click();
                  ASSERT_EQ(messages->messages().size(), before + 1);
                  EXPECT_EQ(messages->messages().last().caption, u"IZABERI BIKA"_s);
                  const QString text = messages->messages().last().text;
                  EXPECT_TRUE(text.startsWith(u"HB interni: 400\n"_s)) << text.toStdString();
                  EXPECT_TRUE(text.contains(u"\nIME BIKA: Cetvrti\n"_s)) << text.toStdString();
                  EXPECT_EQ(list.list()->currentIndex(), 1);
                  list.selectCurrent();
              }),
              ResponseCode::Completed);
    EXPECT_EQ(windows->record<ABIKOVI>().HB, u"400"_s);
}

TEST_P(BullsTest, FormTakesOverThePickedCentralBull)
{
    centralBull(31, u"4411_2"_s, u"SIMENTALAC"_s);
    qint32 picked = 31;
    cattletest::fakeCentralPicker<GBIKOVI>(picked, u"4411_2"_s);
    windows = newSession();
    ASSERT_TRUE(windows->connect());
    // A new bull: everything comes over, its breed stored as "SIM".
    EXPECT_EQ(run<UpdateBIKOVI>(u"UpdateBIKOVI"_s, RequestCode::Insert, [](UpdateBIKOVI &form) {
                  form.pickCentral();
                  EXPECT_TRUE(form.pressOk());
              }),
              ResponseCode::Completed);
    EXPECT_EQ(rows(u"SELECT HB, HB_GOO, RASA, RASA_GOO, GR1, G1PR, KLJUC, MKLJUC FROM {BIKOVI}"_s),
              QStringList{u"4411_2|4411|SIM|SIMENTALAC|SIMENTALAC|87.5|31|32"_s});
    // A bull with another number, the picker left without a choice: nothing changes.
    bull(u"X1"_s, 0, u"Iks"_s);
    picked = 0;
    windows->record<BIKOVI>().HB = u"X1"_s;
    ASSERT_TRUE(windows->access<BIKOVI>().open());
    ASSERT_TRUE(windows->access<BIKOVI>().fetch(BIKOVI::Key::PO_HB));
    run<UpdateBIKOVI>(u"UpdateBIKOVI"_s, RequestCode::Change, [](UpdateBIKOVI &form) {
        form.pickCentral();
        EXPECT_EQ(form.record().HB, u"X1"_s);
        EXPECT_EQ(form.record().KLJUC, 0);
        EXPECT_EQ(form.record().IME_BIKA, u"Iks"_s);
    });
}

// A central list that cannot be read when the picked bull is taken over is
// told with the engine's words; the form keeps what it held.
TEST_P(BullsTest, UnreadCentralListIsToldAndTakesNothingOver)
{
    centralBull(41, u"5511"_s);
    qint32 picked = 41;
    cattletest::fakeCentralPicker<GBIKOVI>(picked, u"5511"_s);
    windows = newSession();
    ASSERT_TRUE(windows->connect());
    // The central table taken away under the open session, as a lost link leaves it.
    data::TableAccess &central = windows->access<GBIKOVI>();
    ASSERT_TRUE(central.open());
    const QString name = central.sqlName().remove(u'"');
    const QString schema = name.contains(u'.') ? name.section(u'.', 0, 0) + u'.' : QString();
    const QString table = name.section(u'.', -1);
    exec(u"ALTER TABLE %1%2 RENAME TO %2_AWAY"_s.arg(schema, table));
    run<UpdateBIKOVI>(u"UpdateBIKOVI"_s, RequestCode::Insert, [](UpdateBIKOVI &form) {
        form.pickCentral();
        EXPECT_EQ(form.record().KLJUC, 0);
        EXPECT_TRUE(form.record().IME_BIKA.isEmpty());
    });
    exec(u"ALTER TABLE %1%2_AWAY RENAME TO %2"_s.arg(schema, table));
    ASSERT_FALSE(messages->messages().isEmpty());
    const QStringList told = messages->messages().first().text.split(u'\n');
    ASSERT_GE(told.size(), 2);
    EXPECT_EQ(told[0], u"Podaci bika nisu preuzeti iz GOO: centralni spisak bikova nije pročitan. Proverite vezu sa "
                       "bazom i pokušajte ponovo."_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {BIKOVI}"_s), QStringList{u"0"_s});
}

// The central picker's button stands right beside "TREBA:", the number it
// fills, however wide the window; a viewed row keeps it disabled.
// The central pick stands beside the number it fills: the check row's right
// number, the bull form's central key.
TEST_P(BullsTest, TheCentralPickButtonStandsBesideTheNumberItFills)
{
    for (const RequestCode request : {RequestCode::Insert, RequestCode::View}) {
        SCOPED_TRACE(static_cast<int>(request));
        run<UpdateXXB>(u"UpdateXXB"_s, request, [&](UpdateXXB &f) {
            ui::FormField *right = f.field(XXB::Field::TREBA);
            QAbstractButton *pick = f.pickButton();
            ASSERT_TRUE(right && pick);
            EXPECT_EQ(pick->isEnabled(), request != RequestCode::View);
            uitest::expectStandsBeside(right, pick, f.window());
            f.pressCancel();
        });
    }
    run<UpdateBIKOVI>(u"UpdateBIKOVI"_s, RequestCode::Insert, [&](UpdateBIKOVI &f) {
        ui::FormField *key = f.field(BIKOVI::F::KLJUC);
        ASSERT_TRUE(key && f.pickButton());
        uitest::expectStandsBeside(key, f.pickButton(), f.window());
        f.pressCancel();
    });
}

// The breed's gene share and the dam's and sire's part codes stand in the
// row of the field they belong to, each with its own prompt before it.
TEST_P(BullsTest, TheBullFormKeepsGeneSharesAndPartCodesInTheirFieldsRows)
{
    using F = BIKOVI::F;
    const struct { data::FieldRef<BIKOVI> host, guest; const char *prompt; } rows[] = {
        {F::RASA, F::G1PR, "%"},
        {F::MAJKA_ID, F::MAJKA_DEO, "MAJKA DEO:"},
        {F::MAJKA_RASA, F::MAJKA_PROC_GEN, "%"},
        {F::OTAC_ID, F::OTAC_DEO, "OTAC DEO:"},
    };
    run<UpdateBIKOVI>(u"UpdateBIKOVI"_s, RequestCode::Insert, [&](UpdateBIKOVI &f) {
        for (const auto &r : rows) {
            SCOPED_TRACE(r.prompt);
            ui::FormField *host = f.field(r.host);
            ui::FormField *guest = f.field(r.guest);
            ASSERT_TRUE(host && guest);
            EXPECT_EQ(guest->row()->parentWidget(), host->row());
            EXPECT_EQ(guest->prompt(), QString::fromUtf8(r.prompt));
        }
        f.pressCancel();
    });
}

// A letter typed into a gene share is refused by the share's name, not by the
// bare "%" beside it, and what was typed stays in the field.
TEST_P(BullsTest, AGeneShareTypedWrongIsRefusedByItsName)
{
    using F = BIKOVI::F;
    const struct { data::FieldRef<BIKOVI> field; const char *name; } shares[] = {
        {F::G1PR, "% GENA"},
        {F::MAJKA_PROC_GEN, "MAJKA % GENA"},
    };
    for (const auto &share : shares) {
        SCOPED_TRACE(share.name);
        const qsizetype before = messages->messages().size();
        run<UpdateBIKOVI>(u"UpdateBIKOVI"_s, RequestCode::Insert, [&](UpdateBIKOVI &f) {
            ui::FormField *field = f.field(share.field);
            ASSERT_TRUE(field);
            field->typeText(u"5o"_s);
            EXPECT_FALSE(field->accept());
            EXPECT_EQ(field->displayText().trimmed(), u"5o"_s);
            f.pressCancel();
        });
        ASSERT_EQ(messages->messages().size(), before + 1);
        EXPECT_TRUE(messages->messages().last().text.startsWith(QString::fromUtf8(share.name) + u": „5o“"_s))
            << messages->messages().last().text.toStdString();
    }
}

TEST_P(BullsTest, CheckWindowFiltersByTabAndAllBulls)
{
    bull(u"LINKED"_s, 3);
    herd.animal(u"RS01"_s, u"0001"_s, [](GRLA &g) { g.OTAC = u"LINKED"_s; });   // linked, not central: differs
    herd.animal(u"RS02"_s, u"0001"_s, [](GRLA &g) { g.OTAC = u"C1"_s; });       // unlinked, central: same
    herd.animal(u"RS03"_s, u"0001"_s, [](GRLA &g) { g.OTAC = u"NOBULL"_s; });   // unlinked, differs
    centralBull(1, u"C1"_s);
    windows = newSession();
    ASSERT_TRUE(windows->connect());
    run<BullCheckWindow>(u"ProveraBikova"_s, RequestCode::None, [](BullCheckWindow &w) {
        EXPECT_EQ(w.list()->totalRows(), 2);   // C1, NOBULL: no linked bull
        w.setAllBulls(true);
        EXPECT_EQ(w.list()->totalRows(), 3);
        w.setAllBulls(false);
        EXPECT_EQ(w.list()->totalRows(), 2);   // LINKED, NOBULL: entered and correct differ
        EXPECT_EQ(w.rowsShown(), BullCheckWindow::Rows::Differing);
        // "&1) UNETO" locates on what is typed.
        QTest::keyClicks(w.list()->table(), u"N"_s);
        EXPECT_EQ(w.locator()->text(), u"N"_s);
        w.tabs()->setCurrentIndex(1);
        EXPECT_EQ(w.list()->totalRows(), 2);
        EXPECT_FALSE(w.allBulls()->isChecked());
        // "&2) TREBA" locates on the correct number a key at a time: each
        // key goes to the first number that begins with it.
        ASSERT_TRUE(data::Statement(*w.session(), u"UPDATE {XXB} SET TREBA = 'C1' WHERE UNETO = 'NOBULL'"_s).exec());
        w.list()->refresh();
        ASSERT_EQ(w.list()->totalRows(), 2);   // LINKED, NOBULL
        w.list()->setCurrentIndex(0);
        ASSERT_EQ(w.list()->current()->texts.value(0).trimmed(), u"LINKED"_s);
        QTest::keyClicks(w.list()->table(), u"C"_s);
        ASSERT_TRUE(w.list()->current());
        EXPECT_EQ(w.list()->current()->texts.value(0).trimmed(), u"NOBULL"_s);
        EXPECT_EQ(w.locator()->text(), u"C"_s);
    });
}

// The bulls' print is not defined: "&ISPIS" says so under the error
// manager's caption and the list stays open.
TEST_P(BullsTest, TheBullsPrintSaysItIsNotDefined)
{
    bull(u"100"_s, 1, u"Bor"_s);
    windows = newSession();
    ASSERT_TRUE(windows->connect());
    run<ui::ListWindow>(u"BrowseBikovi"_s, RequestCode::None, [](ui::ListWindow &w) {
        ASSERT_TRUE(w.button(u"print"_s)->isEnabled());
        w.runAction(u"print"_s);
        EXPECT_TRUE(w.isOpen());
    });
    ASSERT_FALSE(messages->messages().isEmpty());
    EXPECT_EQ(messages->messages().last().text, u"The Procedure IspisBikova has not been defined."_s);
    EXPECT_EQ(messages->messages().last().caption, u"Procedure not defined"_s);
}

TEST_P(BullsTest, PrintListsTheDifferingNumbers)
{
    bull(u"KNOWN"_s, 0, u"Poznati"_s);
    herd.animal(u"RS01"_s, u"0001"_s, [](GRLA &g) { g.OTAC = u"KNOWN"_s; });
    herd.animal(u"RS02"_s, u"0001"_s, [](GRLA &g) { g.OTAC = u"STRANGER"_s; });
    herd.animal(u"RS03"_s, u"0001"_s, [](GRLA &g) { g.OTAC = u"C1"_s; });
    centralBull(1, u"C1"_s);
    cattle::buildBullCheck(*session, cowBulls(), cattle::CheckScope::All, 90000, {});
    core::FixedClock clock{QDateTime(QDate(2025, 6, 15), QTime(9, 30))};
    const core::ClockOverride fixed(clock);
    BullCheckPrint print(*session);
    // The progress window is named after the table it reads.
    EXPECT_EQ(print.controller().progressTitle(), u"Report XXB"_s);
    const std::optional<report::PdfDocumentInfo> info = print.controller().documentInfo();
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(QStringList({info->title, info->author, info->subject, info->keywords, info->creator, info->producer}),
              QStringList({u"ZI Zovoro"_s, u"Krave"_s, u"IspisXXBik"_s, u"IspisXXBik"_s, QString(), QString()}));
    report::TextRenderer text;
    print.controller().setFixedOutput(&text);
    EXPECT_EQ(print.controller().run(print.request()), report::ReportOutcome::Completed);
    const QString out = text.text();
    EXPECT_TRUE(out.contains(u"Report XXB file"_s)) << out.toStdString();
    EXPECT_TRUE(out.contains(u"Poznati"_s)) << out.toStdString();
    EXPECT_TRUE(out.contains(u"STRANGER"_s)) << out.toStdString();
    // Entered as the central number: never printed.
    EXPECT_FALSE(out.contains(u"C1 "_s)) << out.toStdString();
    // A number no bull has prints with the bull's columns empty.
    report::testing::expectMatchesGolden(out, QStringLiteral(HERDBOOK_TEST_DATA "/bull_check.txt"));
}

// Where the bull in the bull list's buffer is used: each view shows only the
// rows naming that bull in its whole column, counts them below the list, and a
// bull used only in a closed lactation (or a prefix of another bull's number)
// is in none of them.
TEST_P(BullsTest, TheBullsUsesListOnlyItsRowsAndCountThem)
{
    namedHerd(u"100"_s);
    herd.animal(u"RS02"_s, u"0001"_s, [](GRLA &g) { g.OTAC = u"1000"_s; });
    herd.culled(u"RS03"_s, u"0001"_s, 81000, 1, [](GRLA &g) { g.OTAC = u"100"_s; });
    herd.insemination(u"RS01"_s, 79000, [](Osemen &o) { o.BIK_OS = u"100"_s; });
    herd.insemination(u"RS02"_s, 79001, [](Osemen &o) { o.BIK_OS = u"1000"_s; });
    herd.lactation(u"RS02"_s, 1, [](ZLaktac &z) { z.BIK_OS = u"200"_s; });
    const struct {
        const char *procedure, *title, *bull;
        int rows;
    } cases[] = {
        {"Vidi_Bik_Osemen", "PREGLED OSEMENJAVANJA", "100", 1},
        {"Vidi_Bik_Telenja", "BIK KAO OTAC TELADI", "100", 1},
        {"Vidi_Bik_Grla", "BIK KAO OTAC U EVIDENCIJI GRLA", "100", 2},
        {"Vidi_Bik_Osemen", "PREGLED OSEMENJAVANJA", "200", 0},
        {"Vidi_Bik_Telenja", "BIK KAO OTAC TELADI", "200", 0},
        {"Vidi_Bik_Grla", "BIK KAO OTAC U EVIDENCIJI GRLA", "200", 0},
    };
    for (const auto &c : cases) {
        windows->record<BIKOVI>().HB = QString::fromLatin1(c.bull);
        open<CountedList>(QString::fromLatin1(c.procedure), [&](CountedList &list) {
            EXPECT_EQ(list.window()->windowTitle(), QString::fromLatin1(c.title)) << c.procedure;
            EXPECT_EQ(list.list()->totalRows(), c.rows) << c.procedure << " " << c.bull;
            EXPECT_EQ(list.countText(), core::Picture::cached(u"@n-14"_s).format(qint64(c.rows))) << c.procedure;
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, BullsTest, KRAVE_ENGINES);

} // namespace
