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
#include "families/flock/tests/extracts/flockhandoverfixture.h"
#include "families/flock/tests/extracts/flockkilledhandover.h"
#include "families/flock/owners/registrylink.h"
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

// Ovce's data and tables for the family's hand-over fixture.
struct SheepHandOver
{
    using Base = ovcetest::EngineTest;
    HERDBOOK_FLOCK_TABLE_NAMES(ovce);

    static constexpr qint32 today = kToday;
    static constexpr flockhandovertest::Breed breeds[] = {{.name = u"PRAMENKA", .central = 7}};
    static constexpr flockhandovertest::Seller sellers[] = {{.code = u"0001", .name = u"Prodavac", .bpg = u"BPG1"}};
    static constexpr flockhandovertest::Kept animals[] = {
        {.acs = u"RS01", .tattoo = u"E1", .owner = u"0001", .sex = u"Ž", .breed = u"PRAMENKA", .sireTattoo = u"R9",
         .damId = u"RS08", .clearSireHb = true},
        {.acs = u"RS02", .tattoo = u"R2", .owner = u"0001", .sex = u"M", .breed = u"PRAMENKA"},
        {.acs = u"RS09", .tattoo = u"R9", .owner = u"0001", .sex = u"M", .breed = u"PRAMENKA", .hb = u"HB9"},
        {.acs = u"RS08", .tattoo = u"E8", .owner = u"0002", .sex = u"Ž", .breed = u"PRAMENKA", .milk = 300},
    };
    static constexpr flockhandovertest::Birth births[] = {
        {.recno = u"P1", .dam = u"RS01", .damTattoo = u"E1", .sire = nullptr, .day = 45000, .breed = u"PRAMENKA"},
        {.recno = u"P2", .dam = u"RS77", .damTattoo = u"E7", .sire = u"RS02", .day = 45100, .breed = u"PRAMENKA"},
        {.recno = u"P3", .dam = u"RS01", .damTattoo = u"E1", .sire = nullptr, .day = 45300, .breed = u"PRAMENKA"},
    };
    static constexpr flockhandovertest::Production production[] = {
        {.acs = u"RS01", .tattoo = nullptr, .year = 2023, .milkKg = 0}};
    static constexpr flockhandovertest::Pairings pairings = {
        .sire = u"RS02", .partnerPrefix = u"RS0", .tattooPrefix = nullptr, .backs = {364, 366}};
    static constexpr flockhandovertest::Order order = {
        .number = 5, .sale = kSale, .buyer = u"Kupac", .address = u"Put 2", .place = u"Pirot"};
    static constexpr flockhandovertest::Item items[] = {
        {.rb = 1, .id = u"RS01", .sold = kSale, .breed = u"PRAMENKA"},
        {.rb = 2, .id = u"RS02", .sold = kSale + 1, .breed = u"PRAMENKA"},
        {.rb = 3, .id = u"RS55", .sold = kSale, .breed = u"PRAMENKA"},   // no longer in the register
    };
    static std::vector<const data::TableDef *> openedTables()
    {
        return {&Ovce::def(), &PJAG::def(), &OPROIZ::def(), &SPARS::def(), &SPARN::def(), &PEDO::def(), &PEDO_N::def()};
    }
    static const flock::extracts::FlockHandOverTables &handOverTables() { return SheepOrders::handOverTables(); }
    static flock::extracts::FlockCodeRandom codeSource() { return {}; }
    // Drawn from the system's source: any code of the form.
    static inline const QString drawnCode;
    // What a hand-over under `code` writes.
    static QStringList written(const QString &code)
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
    static constexpr const char16_t *writtenQueries[] = {
        u"SELECT ACS, SH_VLASNIKA, IDOOO, IDRASE, O_TETOVIR, O_ID, O_HB, M_ID, M_MLECNOST, DATUM_KODA FROM {XXOVCE} ORDER BY ACS",
        u"SELECT RECNO, IDM, TETOVIR_M, DATUM, BROJ_REGISTRA, MATBROJ_OOO, IDRASE FROM {XXPJAG} ORDER BY RECNO",
        u"SELECT ACS, GODINA, IDOOO FROM {XXOPROIZ}",
        u"SELECT ID, ODDANA, ID_OVCE FROM {XXSPARS}",
        u"SELECT ID, ODDANA FROM {XXSPARN}",
        u"SELECT IDOOO, BROJ, ID, IDRASE FROM {EIPEDS} ORDER BY ID",
        u"SELECT IDOOO, BROJ, DATUM_VINTREL, BPG_PRODAVCA, NAZIV_P, MESTO_P, NAZIV_K, UKUPNO_GRLA FROM {EIPEDN}",
        u"SELECT KOD, DATUM_KODA FROM {PEDO_N}",
    };
};

class OvceHandOver : public flockhandovertest::HandOverFixture<SheepHandOver>
{
};


FLOCK_HAND_OVER_TWICE_CASE(OvceHandOver, SheepHandOver)

TEST_P(OvceHandOver, CodeHeldByTransferRowsIsDrawnAgain)
{
    core::FixedClock clock(QDateTime(QDate(2025, 3, 1), QTime(10, 0)), 7);
    QString held;
    {
        core::ClockOverride fixed(clock);
        held = flock::extracts::drawnFlockCode(12);
    }
    ASSERT_TRUE(datatest::insertRow<XXOVCE>(*session, [&](XXOVCE &x) {
        x.KOD = held;
        x.ACS = u"RS99"_s;
    }));
    core::FixedClock same(QDateTime(QDate(2025, 3, 1), QTime(10, 0)), 7);
    core::ClockOverride fixed(same);
    const flock::extracts::FlockHandOverOutcome out = handOver();
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    EXPECT_NE(out.code, held);
    EXPECT_EQ(rows(u"SELECT ACS FROM {XXOVCE} WHERE KOD = :kod"_s, {{u"kod"_s, held}}), QStringList{u"RS99"_s});
}

// The same sheep twice on the order: its second row is refused half-way.
TEST_P(OvceHandOver, FailureOrNumberPast999ChangesNothing)
{
    const QStringList before = written();
    const flock::extracts::FlockHandOverOutcome refused = handOver(1000);
    EXPECT_FALSE(refused.result);
    EXPECT_TRUE(refused.result.text().contains(u"1000"_s)) << refused.result.text().toStdString();
    item({.rb = 4, .id = u"RS02", .sold = kSale, .breed = u"PRAMENKA"});
    const flock::extracts::FlockHandOverOutcome failed = handOver();
    EXPECT_FALSE(failed.result);
    EXPECT_EQ(failed.animals, 0);
    EXPECT_EQ(lines(written()), lines(before));
}

TEST_P(OvceHandOver, TheBuyerTakesTheSheepByTheCodeAndAWrongDigitTakesNothing)
{
    const flock::extracts::FlockHandOverOutcome out = handOver();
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
    flock::setRegistryLink({.organisation = 12, .reachable = true});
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
        // The sheep's culling question carries the exclamation icon, "Ne" the default.
        ASSERT_GE(messages.messages().size(), 2u);
        const ui::MessageRequest &cull = messages.messages().at(1);
        EXPECT_EQ(cull.caption, u"IZLUČI GRLA"_s);
        EXPECT_EQ(cull.icon, ui::MessageIcon::Exclamation);
        EXPECT_EQ(cull.buttons, (QStringList{u"Da"_s, u"Ne"_s}));
        EXPECT_EQ(cull.defaultButton, 2);
        EXPECT_EQ(lines(rows(u"SELECT ACS, DATUMIZL, UZROK FROM {Ovce} WHERE ACS IN ('RS01', 'RS02') ORDER BY ACS"_s)),
                  lines(answer == 1 ? QStringList{u"RS01|45500|Prodaja na drzanje"_s, u"RS02|45501|Prodaja na drzanje"_s}
                                    : QStringList{u"RS01|0|"_s, u"RS02|0|"_s}));
    }
    flock::setRegistryLink({});
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceHandOver, HB_ENGINES);

// The hand-over killed part-way, in a child process of its own.
class KilledHandOver : public flockkilltest::Killing<flockhandovertest::HandOverFixture<SheepHandOver>>
{
};

INSTANTIATE_TEST_SUITE_P(Engines, KilledHandOver, HB_ENGINES);

FLOCK_KILLED_HAND_OVER_CASE(KilledHandOver, SheepHandOver)

} // namespace
