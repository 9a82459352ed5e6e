// The hand-over of a pedigree order's sheep on every engine, between two
// organisation databases through the central one: organisation 12 in the
// central registry hands over a ewe (her sire found by his tattoo, her dam by
// her identifier under another owner), a ram (his offspring sent under "..."
// and day 0, his pairings of the 365 days before the sale only) and an item
// whose sheep is gone; the request tables get the order and its two sheep, the
// order its code. Twice leaves one set under the same code; a code a transfer
// row holds is drawn again; a failure at any table changes nothing; number
// 1000 is refused; the buyer takes the sheep over by the code, and a code
// wrong in one digit takes nothing; "Da" to the culling question culls the sold
// sheep on their sale days, "Ne" leaves them.

#include "ordersfixture.h"

#include "ovce/pedigree-orders/sheeppedigree.h"
#include "ovce/pedigree-orders/pedigreeorderprocedures.h"
#include "ovce/registry/transfer.h"

#include "families/flock/extracts/flockhandover.h"
#include "common/owners/registrylink.h"
#include "common/registry/takeover.h"
#include "ovce/dictionary/tests/ovceenginetest.h"
#include "ovce_dict/dictionary.h"
#include "ovce/dictionary/ovcetables.h"

#include "platform/core/clock.h"
#include "platform/data/statement.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "windowdriver.h"

#include <QtCore/QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

using namespace ovce;

constexpr qint32 kSale = 45500;
constexpr qint32 kToday = 45600;

using ovce_orders_test::lines;

class OvceHandOver : public ovcetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        data::Session &s = *session;
        ASSERT_TRUE(datatest::insertRow<Rase>(s, [](Rase &r) {
            r.RASA = u"PRAMENKA"_s;
            r.IDRASE = 7;
        }));
        ASSERT_TRUE(datatest::insertRow<MESTA>(s, [](MESTA &m) {
            m.SH_MESTA = u"11"_s;
            m.NAZIV = u"Sjenica"_s;
        }));
        ASSERT_TRUE(datatest::insertRow<VLASNICI>(s, [](VLASNICI &v) {
            v.SH_VLASNIKA = u"0001"_s;
            v.IME = u"Prodavac"_s;
            v.ADRESA = u"Ulica 1"_s;
            v.SH_MESTA = u"11"_s;
            v.BPG = u"BPG1"_s;
        }));
        addSheep(u"RS01"_s, u"E1"_s, u"0001"_s, u"Ž"_s, [](Ovce &o) {
            o.TETOVIR_O = u"R9"_s;
            o.M_ID = u"RS08"_s;
            o.O_HB = QString();
        });
        addSheep(u"RS02"_s, u"R2"_s, u"0001"_s, u"M"_s);
        addSheep(u"RS09"_s, u"R9"_s, u"0001"_s, u"M"_s, [](Ovce &o) { o.HB = u"HB9"_s; });
        addSheep(u"RS08"_s, u"E8"_s, u"0002"_s, u"Ž"_s, [](Ovce &o) { o.MLECNOST = 300; });
        lamb(u"P1"_s, u"RS01"_s, u"E1"_s, QString(), 45000);
        lamb(u"P2"_s, u"RS77"_s, u"E7"_s, u"RS02"_s, 45100);
        lamb(u"P3"_s, u"RS01"_s, u"E1"_s, QString(), 45300);
        ASSERT_TRUE(datatest::insertRow<OPROIZ>(s, [](OPROIZ &p) {
            p.ACS = u"RS01"_s;
            p.GODINA = 2023;
            p.SH_VLASNIKA = u"0001"_s;
        }));
        for (const qint32 back : {364, 366}) {
            ASSERT_TRUE(datatest::insertRow<SPARS>(s, [&](SPARS &p) {
                p.ID = u"RS02"_s;
                p.GODINA = 2024;
                p.KVARTAL = 1;
                p.ODDANA = kSale - back;
                p.ID_OVCE = u"RS0"_s + QString::number(back);
            }));
            ASSERT_TRUE(datatest::insertRow<SPARN>(s, [&](SPARN &p) {
                p.ID = u"RS02"_s;
                p.GODINA = 2024;
                p.KVARTAL = 1;
                p.ODDANA = kSale - back;
            }));
        }
        ASSERT_TRUE(datatest::insertRow<PEDO_N>(s, [](PEDO_N &o) {
            o.BROJ = 5;
            o.DATUM = 45400;
            o.DATUM_PRODAJE = kSale;
            o.SH_VLASNIKA = u"0001"_s;
            o.NAZIV_V = u"Kupac"_s;
            o.ADRESA_V = u"Put 2"_s;
            o.MESTO_V = u"Pirot"_s;
        }));
        item(1, u"RS01"_s, kSale);
        item(2, u"RS02"_s, kSale + 1);
        item(3, u"RS55"_s, kSale);   // no longer in the register
        for (const data::TableDef *t : {&Ovce::def(), &PJAG::def(), &OPROIZ::def(), &SPARS::def(), &SPARN::def(),
                                        &PEDO::def(), &PEDO_N::def()})
            ASSERT_TRUE(session->access(*t).open());
    }

    void addSheep(const QString &acs, const QString &tattoo, const QString &owner, const QString &sex,
                  const std::function<void(Ovce &)> &more = {})
    {
        ASSERT_TRUE(datatest::insertRow<Ovce>(*session, [&](Ovce &o) {
            o.ACS = acs;
            o.TETOVIR = tattoo;
            o.SH_VLASNIKA = owner;
            o.POL = sex;
            o.RASA = u"PRAMENKA"_s;
            if (more)
                more(o);
        }));
    }
    void lamb(const QString &recno, const QString &dam, const QString &damTattoo, const QString &sire, qint32 day)
    {
        ASSERT_TRUE(datatest::insertRow<PJAG>(*session, [&](PJAG &p) {
            p.RECNO = recno;
            p.IDM = dam;
            p.TETOVIR_M = damTattoo;
            p.IDO = sire;
            p.DATUM = day;
            p.SH_VLASNIKA = u"0001"_s;
            p.RASA = u"PRAMENKA"_s;
            p.BROJ_REGISTRA = 4;
        }));
    }
    void item(qint16 rb, const QString &id, qint32 sold)
    {
        ASSERT_TRUE(datatest::insertRow<PEDO>(*session, [&](PEDO &p) {
            p.BROJ = 5;
            p.RB = rb;
            p.ID = id;
            p.TETOVIR = id.right(2);
            p.SH_VLA = u"0001"_s;
            p.RASA = u"PRAMENKA"_s;
            p.DATUMR = 44000;
            p.DATUM_PROD = sold;
        }));
    }

    common::extracts::FlockHandOverOutcome handOver(int organisation = 12)
    {
        return common::extracts::handOverFlockOrder(*session, SheepOrders::handOverTables(),
                                                    {.order = 5, .organisation = organisation,
                                                     .registrationNumber = u"M12"_s, .today = kToday});
    }

    // Everything the central tables and the order hold that a hand-over writes.
    QStringList written()
    {
        QStringList out;
        for (const QString &sql :
             {u"SELECT ACS, SH_VLASNIKA, IDOOO, IDRASE, O_TETOVIR, O_ID, O_HB, M_ID, M_MLECNOST, DATUM_KODA FROM {XXOVCE} ORDER BY ACS"_s,
              u"SELECT RECNO, IDM, TETOVIR_M, DATUM, BROJ_REGISTRA, MATBROJ_OOO, IDRASE FROM {XXPJAG} ORDER BY RECNO"_s,
              u"SELECT ACS, GODINA, IDOOO FROM {XXOPROIZ}"_s, u"SELECT ID, ODDANA, ID_OVCE FROM {XXSPARS}"_s,
              u"SELECT ID, ODDANA FROM {XXSPARN}"_s, u"SELECT IDOOO, BROJ, ID, IDRASE FROM {EIPEDS} ORDER BY ID"_s,
              u"SELECT IDOOO, BROJ, DATUM_VINTREL, BPG_PRODAVCA, NAZIV_P, MESTO_P, NAZIV_K, UKUPNO_GRLA FROM {EIPEDN}"_s,
              u"SELECT KOD, DATUM_KODA FROM {PEDO_N}"_s})
            for (const QString &row : rows(sql))
                out << row;
        return out;
    }
};

QStringList expected(const QString &code)
{
    return {u"RS01|0001|12|7|R9|RS09|HB9|RS08|300|45600"_s,
            u"RS02|0001|12|7|||||0|45600"_s,
            u"M12"_s + code + u"000001|RS01|E1|45000|0|M12|7"_s,
            u"M12"_s + code + u"000002|RS01|E1|45300|0|M12|7"_s,
            u"M12"_s + code + u"000003|RS77|...|0|0|M12|7"_s,
            u"RS01|2023|12"_s,
            u"RS02|45136|RS0364"_s,
            u"RS02|45136"_s,
            u"M12|5|RS01|7"_s,
            u"M12|5|RS02|7"_s,
            u"M12|5|45400|BPG1|Prodavac|Sjenica|Kupac|2"_s,
            code + u"|45600"_s};
}

TEST_P(OvceHandOver, HandsOverEveryTableAndTwiceLeavesOneSetUnderTheSameCode)
{
    core::FixedClock clock(QDateTime(QDate(2025, 3, 1), QTime(10, 0)), 7);
    core::ClockOverride fixed(clock);
    const common::extracts::FlockHandOverOutcome first = handOver();
    ASSERT_TRUE(first.result) << first.result.text().toStdString();
    EXPECT_TRUE(QRegularExpression(u"^\\d{5}-012-\\d{5}$"_s).match(first.code).hasMatch()) << first.code.toStdString();
    EXPECT_EQ(first.items, 3);
    EXPECT_EQ(first.animals, 2);
    EXPECT_EQ(first.rows, (QList<int>{2, 3, 1, 1, 1}));
    EXPECT_EQ(lines(written()), lines(expected(first.code)));

    const common::extracts::FlockHandOverOutcome again = handOver();
    ASSERT_TRUE(again.result) << again.result.text().toStdString();
    EXPECT_EQ(again.code, first.code);
    EXPECT_EQ(lines(written()), lines(expected(first.code)));
}

TEST_P(OvceHandOver, CodeHeldByTransferRowsIsDrawnAgain)
{
    core::FixedClock clock(QDateTime(QDate(2025, 3, 1), QTime(10, 0)), 7);
    QString held;
    {
        core::ClockOverride fixed(clock);
        held = common::extracts::drawnFlockCode(12);
    }
    ASSERT_TRUE(datatest::insertRow<XXOVCE>(*session, [&](XXOVCE &x) {
        x.KOD = held;
        x.ACS = u"RS99"_s;
    }));
    core::FixedClock same(QDateTime(QDate(2025, 3, 1), QTime(10, 0)), 7);
    core::ClockOverride fixed(same);
    const common::extracts::FlockHandOverOutcome out = handOver();
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    EXPECT_NE(out.code, held);
    EXPECT_EQ(rows(u"SELECT ACS FROM {XXOVCE} WHERE KOD = :kod"_s, {{u"kod"_s, held}}), QStringList{u"RS99"_s});
}

// The same sheep twice on the order: its second row is refused half-way.
TEST_P(OvceHandOver, FailureOrNumberPast999ChangesNothing)
{
    const QStringList before = written();
    const common::extracts::FlockHandOverOutcome refused = handOver(1000);
    EXPECT_FALSE(refused.result);
    EXPECT_TRUE(refused.result.text().contains(u"1000"_s)) << refused.result.text().toStdString();
    item(4, u"RS02"_s, kSale);
    const common::extracts::FlockHandOverOutcome failed = handOver();
    EXPECT_FALSE(failed.result);
    EXPECT_EQ(failed.animals, 0);
    EXPECT_EQ(lines(written()), lines(before));
}

TEST_P(OvceHandOver, TheBuyerTakesTheSheepByTheCodeAndAWrongDigitTakesNothing)
{
    const common::extracts::FlockHandOverOutcome out = handOver();
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    auto buyer = std::make_unique<data::Session>(ovce::dictionary(), databases.settings(2));
    ASSERT_TRUE(buyer->connect());
    for (const QString &owner : {u"0003"_s, u"0004"_s})
        ASSERT_TRUE(datatest::addOwner<VLASNICI>(*buyer, owner));
    common::TakeOverRequest r;
    r.owner = u"0003"_s;
    r.breeder = u"0004"_s;
    r.organisation = 7;
    QString wrong = out.code;
    wrong[14] = wrong.at(14) == u'0' ? u'1' : u'0';
    r.transferCode = wrong;
    const common::TakeOverResult none = common::takeOverAnimals(*buyer, sheepTakeOver(), r);
    EXPECT_EQ(none.underCode, 0);
    EXPECT_EQ(none.takenOver, 0);
    r.transferCode = out.code;
    const common::TakeOverResult taken = common::takeOverAnimals(*buyer, sheepTakeOver(), r);
    ASSERT_TRUE(taken.result) << taken.result.text().toStdString();
    EXPECT_EQ(taken.takenOver, 2);
    EXPECT_EQ(taken.rows, (std::vector<int>{3, 1, 1, 1}));
    data::Statement st(*buyer, u"SELECT ACS, SH_VLASNIKA, ODGAJIVAC, M_MLECNOST FROM {Ovce} ORDER BY ACS"_s);
    ASSERT_TRUE(st.exec());
    QStringList sheep;
    while (st.next())
        sheep << st.value(0).toString() + u'|' + st.value(1).toString() + u'|' + st.value(2).toString() + u'|'
                     + st.value(3).toString();
    EXPECT_EQ(lines(sheep), lines(QStringList{u"RS01|0003|0004|300"_s, u"RS02|0003|0004|0"_s}));
}

// The procedure on the order in the buffer: the code told, then the question.
TEST_P(OvceHandOver, CullingAnsweredDaCullsTheSoldSheepNeLeavesThem)
{
    ui::AppState state;
    state.setSetting(u"MATICNIBROJ"_s, u"M12"_s);
    common::setRegistryLink({.organisation = 12, .reachable = true});
    std::shared_ptr<data::Session> shared(newSession().release());
    ASSERT_TRUE(shared->connect());
    ui::ProcedureRegistry registry;
    registerPedigreeOrderProcedures(registry);
    for (const int answer : {2, 1}) {
        ui::MessageRecorder messages(answer);
        shared->record<PEDO_N>().BROJ = 5;
        ui::ProcedureCall caller;
        caller.name = u"PedigreNaloziO"_s;
        caller.session = shared;
        EXPECT_EQ(registry.call(u"IzvozPedigreaDrugojOOO"_s, ui::RequestCode::None, caller, nullptr),
                  ui::ResponseCode::Completed);
        uitest::settle();
        QStringList texts;
        for (const ui::MessageRequest &m : messages.messages())
            texts << m.text;
        const QString code = rows(u"SELECT KOD FROM {PEDO_N}"_s).value(0);
        QStringList shown{u"Kod za preuzimanje je: "_s + code + u" Posaljite ga drugoj OOO."_s, u"Izluči grla sa pedigrea?"_s};
        if (answer == 1)
            shown << u"Izlučeno je 2 grla."_s;
        EXPECT_EQ(lines(texts), lines(shown));
        EXPECT_EQ(lines(rows(u"SELECT ACS, DATUMIZL, UZROK FROM {Ovce} WHERE ACS IN ('RS01', 'RS02') ORDER BY ACS"_s)),
                  lines(answer == 1 ? QStringList{u"RS01|45500|Prodaja na drzanje"_s, u"RS02|45501|Prodaja na drzanje"_s}
                                    : QStringList{u"RS01|0|"_s, u"RS02|0|"_s}));
    }
    common::setRegistryLink({});
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceHandOver, HB_ENGINES);

} // namespace
