// The extract engines over the small flock: sheep keyed on ACS, their lambings
// one row per lamb, their services, the owners, places and services of the
// small ruminants' layout. An owner's extract and an order's extract are made
// and sent, and the rows land in the flock's own central and order tables; a
// role the flock's profile leaves empty is refused by name.

#include "enginetest.h"
#include "common/birthregister/tests/atonce.h"

#include "common/extracts/extract300.h"
#include "common/extracts/extractprofile.h"
#include "common/extracts/extractrows.h"
#include "common/extracts/markbatch.h"
#include "common/extracts/orderwindows.h"
#include "common/extracts/orders.h"
#include "common/extracts/pedigreefile.h"
#include "common/extracts/pedigreeorders.h"
#include "common/extracts/pedigreeorderwindows.h"
#include "common/extracts/pedigreetransfer.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/report/rowsource.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/list/listdeclaration.h"
#include "procedurewindows.h"
#include "smallherd_dict/dictionary.h"
#include "smallherd_dict/tables/AOVCE.h"
#include "smallherd_dict/tables/EXT_EIZVOD.h"
#include "smallherd_dict/tables/EXT_NALOZI.h"
#include "smallherd_dict/tables/EXT_OVERENI.h"
#include "smallherd_dict/tables/EXT_PEDN.h"
#include "smallherd_dict/tables/EXT_PEDS.h"
#include "smallherd_dict/tables/EXT_PRIPUST.h"
#include "smallherd_dict/tables/EXT_STAVKE.h"
#include "smallherd_dict/tables/EXT_XXOVCE.h"
#include "smallherd_dict/tables/EXT_XXPJAG.h"
#include "smallherd_dict/tables/MESTA.h"
#include "smallherd_dict/tables/Ovce.h"
#include "smallherd_dict/tables/PJAG.h"
#include "smallherd_dict/tables/Rase.h"
#include "smallherd_dict/tables/Sluzbe.h"
#include "smallherd_dict/tables/VLASNICI.h"
#include "smallherd_dict/tables/X3_IZVOD.h"
#include "smallherd_dict/tables/X4_NALOZI.h"
#include "smallherd_dict/tables/X4_PEDN.h"

#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>

#include <functional>

using namespace Qt::StringLiterals;
namespace ex = common::extracts;

namespace {

using ex::columnOf;
using ex::labelOf;

// The flock's profile: the rams are sheep too, found by the identifier the lamb names;
// a service names the ewe, and the ram as its sire.
ex::ExtractProfile flockProfile()
{
    using namespace smallherd;
    using O = Ovce::Field;
    const auto o = [](int field) { return columnOf(Ovce::def(), field); };
    ex::ExtractProfile p;
    auto &a = p.animals;
    a.table = labelOf(Ovce::def());
    a.identifier = o(O::ACS);
    a.tattoo = o(O::TETOVIR);
    a.breed = o(O::RASA);
    a.birth = o(O::DATUM);
    a.herdBook = o(O::HB);
    a.part = o(O::DEO);
    a.book = o(O::KNJIGA);
    a.registerYear = o(O::GODREG);
    a.bookNumber = o(O::BROJ_REGISTRA);
    a.sire = o(O::O_ID);
    a.damTattoo = o(O::TETOVIR_M);
    a.dam = o(O::M_ID);
    a.owner = o(O::SH_VLASNIKA);
    a.holding = o(O::HID);
    a.sex = o(O::POL);
    a.status = o(O::STATUS);
    a.cullingDay = o(O::DATUMIZL);
    p.sires = {.table = labelOf(AOVCE::def()), .herdBook = columnOf(AOVCE::def(), AOVCE::Field::ACS),
               .centralHerdBook = columnOf(AOVCE::def(), AOVCE::Field::HB),
               .identifier = columnOf(AOVCE::def(), AOVCE::Field::ACS)};
    p.calvings = {.table = labelOf(PJAG::def()), .animal = columnOf(PJAG::def(), PJAG::Field::IDM),
                  .day = columnOf(PJAG::def(), PJAG::Field::DATUM), .sire = columnOf(PJAG::def(), PJAG::Field::IDO)};
    const auto s = [](int field) { return columnOf(EXT_PRIPUST::def(), field); };
    p.inseminations = {.table = labelOf(EXT_PRIPUST::def()), .animal = s(EXT_PRIPUST::Field::ACS),
                       .day = s(EXT_PRIPUST::Field::DATUM), .sire = s(EXT_PRIPUST::Field::IDO)};
    p.matings = {.table = labelOf(EXT_PRIPUST::def()), .animal = s(EXT_PRIPUST::Field::IDO), .day = s(EXT_PRIPUST::Field::DATUM)};
    p.owners = {.table = labelOf(VLASNICI::def()), .code = columnOf(VLASNICI::def(), VLASNICI::Field::SH_VLASNIKA),
                .name = columnOf(VLASNICI::def(), VLASNICI::Field::NAZIV),
                .place = columnOf(VLASNICI::def(), VLASNICI::Field::SH_MESTA),
                .holdingNumber = columnOf(VLASNICI::def(), VLASNICI::Field::HID)};
    p.places = {.table = labelOf(MESTA::def()), .code = columnOf(MESTA::def(), MESTA::Field::SH_MESTA),
                .name = columnOf(MESTA::def(), MESTA::Field::NAZIV), .office = columnOf(MESTA::def(), MESTA::Field::SH_SLUZBE)};
    p.offices = {.table = labelOf(Sluzbe::def()), .code = columnOf(Sluzbe::def(), Sluzbe::Field::SH_SLUZBE),
                 .number = columnOf(Sluzbe::def(), Sluzbe::Field::SH_SLUZBE),
                 .name = columnOf(Sluzbe::def(), Sluzbe::Field::NAZIV)};
    p.sent = labelOf(EXT_EIZVOD::def());
    p.certified = labelOf(EXT_OVERENI::def());
    p.orderHead = labelOf(EXT_NALOZI::def());
    p.orderLines = labelOf(EXT_STAVKE::def());
    p.pedigreeHead = labelOf(EXT_PEDN::def());
    p.pedigreeItems = labelOf(EXT_PEDS::def());
    // The 300 extract's work table, and the lambs of the lambings.
    using X = X3_IZVOD::Field;
    const auto x = [](int field) { return columnOf(X3_IZVOD::def(), field); };
    auto &w = p.work300;
    w.table = labelOf(X3_IZVOD::def());
    w.number = x(X::RBR);
    w.identifier = x(X::ACS);
    w.tattoo = x(X::TETOVIR);
    w.herdBook = x(X::HB);
    w.birth = x(X::DATUM);
    w.sire = x(X::O_ID);
    w.dam = x(X::M_ID);
    w.sex = x(X::POL);
    w.lastCalving = x(X::DATUMJ);
    w.lastInsemination = x(X::DATUMP);
    w.offspring = x(X::ACS_JAG);
    w.owner = x(X::SH_VLASNIKA);
    w.ownerName = x(X::VLASNIK);
    p.calvings.offspring = columnOf(PJAG::def(), PJAG::Field::ACS);
    p.calvings.offspringSex = columnOf(PJAG::def(), PJAG::Field::POL);
    p.calvings.row = columnOf(PJAG::def(), PJAG::Field::RECNO);
    p.adultCategory = u"OVCA"_s;
    p.culledStatus = u"I"_s;
    p.male = u"M"_s;
    return p;
}

// The origin data's records of the flock: the rams and the dams are sheep too.
struct FlockOriginData
{
    using GRLA = smallherd::Ovce;
    using Majke = smallherd::AOVCE;
    using BIKOVI = smallherd::AOVCE;
    using VLASNICI = smallherd::VLASNICI;
    using MESTA = smallherd::MESTA;
    using Sluzbe = smallherd::Sluzbe;
    using Rase = smallherd::Rase;
    static constexpr bool lactationDams = false;
    static const ex::ExtractProfile &profile()
    {
        static const ex::ExtractProfile p = flockProfile();
        return p;
    }
};

// The flock's profile as its order windows keep the orders: the heads in the tables
// that hold what the order forms show.
ex::ExtractProfile windowProfile()
{
    ex::ExtractProfile p = flockProfile();
    p.orderHead = labelOf(smallherd::X4_NALOZI::def());
    p.pedigreeHead = labelOf(smallherd::X4_PEDN::def());
    return p;
}

// The order windows' records of the flock: no herd kinds, no first-calvers' work table
// (its stand-in is never opened), no prints of its own.
struct FlockOrders
{
    using IZVNAL = smallherd::X4_NALOZI;
    using IZVSTAV = smallherd::EXT_STAVKE;
    using VLASNICI = smallherd::VLASNICI;
    using GRLA = smallherd::Ovce;
    using MESTA = smallherd::MESTA;
    using Sluzbe = smallherd::Sluzbe;
    using AINC = smallherd::EXT_NALOZI;
    using EIIZVODKRAVE = smallherd::EXT_EIZVOD;
    static constexpr bool herdKinds = false;
    static constexpr bool activeOwnerCounts = false;
    static constexpr bool askBeforeClear = false;
    static constexpr ex::OrderKind firstCalvers = ex::OrderKind::FirstCalvers;
    static constexpr const char16_t *subsidy = u"";
    static QString organisationId() { return u"08123"_s; }
    static const ex::ExtractProfile &profile()
    {
        static const ex::ExtractProfile p = windowProfile();
        return p;
    }
    static void extendAnimalList(ui::ListDeclaration &d, int, int) { d.order(u"&1) ACS"_s, int(GRLA::Key::PO_ACS)); }
    static void extendAnimalView(data::View &, int, int) {}
    static QString member(const IZVNAL &, const QString &) { return {}; }
    static void printOrder(ui::ListWindow &, const data::FilterExpression &, ex::OrderKind) {}
};

// The pedigree order windows' records of the flock: the item's sheep typed, no picker.
struct FlockPedigreeOrders
{
    using PEDN = smallherd::X4_PEDN;
    using PEDS = smallherd::EXT_PEDS;
    using GRLA = smallherd::Ovce;
    using VLASNICI = smallherd::VLASNICI;
    using Rase = smallherd::Rase;
    static ex::PedigreeOrderLook look() { return {}; }
    static ui::FieldLookup breedLookup()
    {
        ui::FieldLookup l;
        l.code = ui::fieldOf<Rase>(Rase::F::RASA);
        l.key = int(Rase::Key::PO_RASI);
        return l;
    }
    static const ex::PedigreeTransferTables &transferTables()
    {
        static const ex::PedigreeTransferTables none;
        return none;
    }
    static const ex::ExtractProfile &profile() { return FlockOrders::profile(); }
};

const qint32 kBorn = core::dayNumber(2021, 2, 1);
const qint32 kLambed = core::dayNumber(2025, 2, 10);
const qint32 kServed = core::dayNumber(2025, 4, 20);
const QDateTime kNow(QDate(2025, 8, 1), QTime(9, 30, 15));
const ex::ExtractOrganisation kOrganisation{u"08123"_s, u"Ovcar Sombor"_s, 2025};

QStringList ids(const QList<ex::ExtractLine> &lines)
{
    QStringList out;
    for (const ex::ExtractLine &l : lines)
        out << l.id;
    return out;
}

class FlockExtracts : public datatest::DatabaseTest
{
protected:
    FlockExtracts() : DatabaseTest(smallherd::dictionary()) {}

    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        using namespace smallherd;
        datatest::insertRow<Sluzbe>(*session, [](Sluzbe &s) {
            s.SH_SLUZBE = 3;
            s.NAZIV = u"Sluzba Sombor"_s;
        });
        datatest::insertRow<MESTA>(*session, [](MESTA &m) {
            m.SH_MESTA = u"25000"_s;
            m.NAZIV = u"Sombor"_s;
            m.SH_SLUZBE = 3;
        });
        for (const auto &[code, name, holding] : {std::tuple{"101", "Petrovic Jovan", "RS123"}, {"102", "Ilic Ana", "RS456"}})
            datatest::insertRow<VLASNICI>(*session, [&](VLASNICI &v) {
                v.SH_VLASNIKA = QString::fromLatin1(code);
                v.NAZIV = QString::fromLatin1(name);
                v.SH_MESTA = u"25000"_s;
                v.HID = QString::fromLatin1(holding);
            });
        // RS01 a herd-book ewe, RS02 without a number, RS03 culled, RS09 the ram, RS00 the dam elsewhere.
        sheep(u"RS01"_s, u"101"_s, [](Ovce &o) {
            o.HB = u"HB-10"_s;
            o.DEO = u"A"_s;
            o.M_ID = u"RS00"_s;
            o.TETOVIR_M = u"T00"_s;
            o.O_ID = u"RS09"_s;
            o.KNJIGA = u"A"_s;
            o.GODREG = 2021;
            o.BROJ_REGISTRA = 17;
        });
        sheep(u"RS02"_s, u"101"_s, [](Ovce &) {});
        sheep(u"RS03"_s, u"101"_s, [](Ovce &o) {
            o.HB = u"HB-12"_s;
            o.STATUS = u"I"_s;
        });
        sheep(u"RS09"_s, u"101"_s, [](Ovce &o) {
            o.HB = u"HB-90"_s;
            o.POL = u"M"_s;
        });
        sheep(u"RS00"_s, u"102"_s, [](Ovce &o) {
            o.HB = u"5"_s;
            o.DEO = u"B"_s;
        });
        // Twins of RS01 on the last lambing day, one lamb a year before.
        int row = 0;
        for (const qint32 day : {kLambed - 365, kLambed, kLambed})
            datatest::insertRow<PJAG>(*session, [&](PJAG &p) {
                p.RECNO = QString::number(++row);
                p.IDM = u"RS01"_s;
                p.IDO = u"RS09"_s;
                p.DATUM = day;
            });
        // A service before the lambing and one after it.
        for (const qint32 day : {kLambed - 150, kServed})
            datatest::insertRow<EXT_PRIPUST>(*session, [&](EXT_PRIPUST &s) {
                s.ACS = u"RS01"_s;
                s.IDO = u"RS09"_s;
                s.DATUM = day;
            });
    }

    void sheep(const QString &id, const QString &owner, const std::function<void(smallherd::Ovce &)> &fill)
    {
        datatest::insertRow<smallherd::Ovce>(*session, [&](smallherd::Ovce &o) {
            o.ACS = id;
            o.TETOVIR = u"T"_s + id.right(2);
            o.SH_VLASNIKA = owner;
            o.DATUM = kBorn;
            o.POL = u"Ž"_s;
            o.RASA = u"Pramenka"_s;
            o.STATUS = u"Ž"_s;
            fill(o);
        });
    }

    ex::SendOptions sendOptions() const
    {
        ex::SendOptions o;
        o.idLength = 20;
        return o;
    }

    ex::ExtractProfile profile = flockProfile();
};

TEST_P(FlockExtracts, AnOwnersExtractIsMadeAndSentIntoTheFlocksCentralTable)
{
    data::Result r;
    const QList<ex::ExtractLine> lines =
        ex::extractLines(*session, profile, {.owner = u"101"_s, .bullMatings = true}, &r);
    ASSERT_TRUE(r) << r.text().toStdString();
    // The ewe without a number and the culled one stay off.
    ASSERT_EQ(ids(lines), (QStringList{u"RS01"_s, u"RS09"_s}));
    const ex::ExtractLine &ewe = lines[0];
    EXPECT_EQ(ewe.number, u"HB-10"_s);
    EXPECT_EQ(ewe.calfRegister, u"A 2021    17"_s);
    EXPECT_EQ(ewe.damId, u"RS00"_s);
    EXPECT_EQ(ewe.damTattoo, u"T00"_s);
    EXPECT_EQ(ewe.damNumber, u"HB-5"_s);
    EXPECT_EQ(ewe.damPart, u"B"_s);
    EXPECT_EQ(ewe.sireCode, u"RS09"_s);
    EXPECT_EQ(ewe.sireNumber, u"HB-90"_s);
    EXPECT_EQ(ewe.lastCalving, kLambed);
    EXPECT_EQ(ewe.lastInsemination, kServed);
    EXPECT_EQ(ewe.owner, u"Petrovic Jovan"_s);
    EXPECT_EQ(ewe.place, u"Sombor"_s);
    EXPECT_EQ(ewe.office, u"3"_s);
    EXPECT_EQ(ewe.holding, u"RS123"_s);
    EXPECT_EQ(ewe.sex, u"Ž"_s);
    // The ram's last service stands for his lambing.
    EXPECT_EQ(lines[1].lastCalving, kServed);
    EXPECT_EQ(lines[1].lastInsemination, 0);

    const ex::ExtractSendOutcome sent =
        ex::sendExtract(*session, profile, lines, kOrganisation, core::dayNumber(2025, 8, 1), kNow, sendOptions());
    ASSERT_TRUE(sent.sent) << sent.error.toStdString();
    EXPECT_EQ(sent.mark, u"2025-08-01-093015"_s);
    EXPECT_EQ(rows(u"SELECT REDBR, ID, HB, MAJKA_ID, OTAC_HB, POL, VLASNIK, IDVLASNIKA FROM {EXT_EIZVOD} "
                   "WHERE OZNAKA = :m ORDER BY REDBR"_s, {{u"m"_s, sent.mark}}),
              (QStringList{u"1|RS01|HB-10|RS00|HB-90|Ž|Petrovic Jovan|RS123"_s,
                           u"2|RS09|HB-90|||M|Petrovic Jovan|RS123"_s}));
    const QList<ex::ExtractLine> back =
        ex::sentLines(*session, {profile.sent, kOrganisation.id, sent.mark}, &r);
    ASSERT_TRUE(r) << r.text().toStdString();
    ASSERT_EQ(ids(back), ids(lines));
    EXPECT_EQ(back[0].lastCalving, kLambed);
    EXPECT_EQ(back[0].lastInsemination, kServed);
    EXPECT_EQ(back[0].born, kBorn);
}

// Two workstations sending extracts in the same second, again and again:
// every send keeps a mark of its own with its own lines under it.
TEST_P(FlockExtracts, ExtractsSentAtOnceOnTwoWorkstationsEachTakeAMarkOfTheirOwn)
{
    data::Result r;
    const QList<ex::ExtractLine> lines = ex::extractLines(*session, profile, {.owner = u"101"_s}, &r);
    ASSERT_TRUE(r) << r.text().toStdString();
    ASSERT_EQ(lines.size(), 2);
    const int sends = 8;
    std::vector<QStringList> marks(2);
    const auto workstation = [&](int station) {
        return [&, station](data::Session &own) -> data::Result {
            for (int i = 0; i < sends; ++i) {
                const ex::ExtractSendOutcome out =
                    ex::sendExtract(own, profile, lines, kOrganisation, core::dayNumber(2025, 8, 1), kNow, sendOptions());
                if (!out.sent)
                    return data::Error(-1, u"refused "_s + out.error);
                marks.at(size_t(station)) << out.mark;
            }
            return {};
        };
    };
    EXPECT_EQ(atonce::runAtOnce([this] { return newSession(); }, {workstation(0), workstation(1)}), QStringList());
    const QStringList all = marks.at(0) + marks.at(1);
    EXPECT_EQ(QSet<QString>(all.cbegin(), all.cend()).size(), 2 * sends) << all.join(u',').toStdString();
    // Each mark holds one send's lines, numbered from 1.
    EXPECT_EQ(rows(u"SELECT COUNT(*), MIN(REDBR), MAX(REDBR) FROM {EXT_EIZVOD} GROUP BY OZNAKA HAVING COUNT(*) <> 2 "
                   "OR MAX(REDBR) <> 2"_s),
              QStringList());
}

TEST_P(FlockExtracts, AnOrdersOwnersAnimalsAndSendLandInTheFlocksOrderTables)
{
    ASSERT_TRUE(datatest::insertRow<smallherd::EXT_NALOZI>(*session, [](smallherd::EXT_NALOZI &n) { n.BROJ = 1; }));
    EXPECT_EQ(ex::nextOrderNumber(*session, profile), 2);
    EXPECT_TRUE(ex::orderNumberTaken(*session, profile, 1));

    data::Result r;
    EXPECT_EQ(ex::fillOrderOwners(*session, profile, 1, {.organisation = true}, &r), 2) << r.text().toStdString();
    ASSERT_TRUE(ex::recountOrder(*session, profile, 1));
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, BROJ_GRLA FROM {EXT_STAVKE} WHERE BROJ = 1 ORDER BY SH_VLASNIKA"_s),
              (QStringList{u"101|2"_s, u"102|1"_s}));

    const QList<ex::ExtractLine> lines = ex::orderLines(*session, profile, {.order = 1}, &r);
    ASSERT_TRUE(r) << r.text().toStdString();
    EXPECT_EQ(ids(lines), (QStringList{u"RS01"_s, u"RS09"_s, u"RS00"_s}));

    const ex::ExtractSendOutcome sent = ex::sendOrderExtract(*session, profile, 1, lines, kOrganisation,
                                                             core::dayNumber(2025, 8, 1), kNow, sendOptions());
    ASSERT_TRUE(sent.sent) << sent.error.toStdString();
    EXPECT_EQ(rows(u"SELECT POSLEDNJI_KOD, BROJ_GRLA, BROJ_VLASNIKA FROM {EXT_NALOZI} WHERE BROJ = 1"_s),
              QStringList{sent.mark + u"|3|2"_s});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EXT_EIZVOD} WHERE OZNAKA = :m"_s, {{u"m"_s, sent.mark}}), QStringList{u"3"_s});

    // The certified copy is taken once.
    ex::CertifiedCopy copy = ex::copyCertified(*session, profile, sent.mark, kOrganisation.id, &r);
    ASSERT_TRUE(r) << r.text().toStdString();
    EXPECT_TRUE(copy.copied);
    EXPECT_EQ(copy.rows, 3);
    copy = ex::copyCertified(*session, profile, sent.mark, kOrganisation.id, &r);
    EXPECT_TRUE(copy.alreadyThere);
    EXPECT_EQ(rows(u"SELECT ID FROM {EXT_OVERENI} ORDER BY ID"_s), (QStringList{u"RS00"_s, u"RS01"_s, u"RS09"_s}));
}

// The owner's sheep taken onto a pedigree order, handed over with their lambings
// into the flock's transfer tables, and culled at the owner.
TEST_P(FlockExtracts, APedigreeOrderIsTakenOverAndHandedOverThroughTheFlocksTables)
{
    using namespace smallherd;
    const qint32 orderDay = core::dayNumber(2025, 8, 1);
    ASSERT_TRUE(datatest::insertRow<EXT_PEDN>(*session, [&](EXT_PEDN &n) {
        n.BROJ = 1;
        n.DATUM = orderDay;
    }));
    EXPECT_EQ(ex::nextPedigreeOrder(*session, profile), 2u);
    int added = 0;
    ASSERT_TRUE(ex::takeOverOwnerAnimals(*session, profile, {1, u"101"_s, u"Ilic Ana"_s, {}, u"Sombor"_s,
                                                            {orderDay, kOrganisation.name}},
                                         &added));
    // Every sheep of the owner but the culled one, by tattoo.
    EXPECT_EQ(added, 3);
    EXPECT_EQ(rows(u"SELECT RB, ID, KATEGORIJA, HB, ID_M, HB_M, IME_HB_O, DATUM_OS, BIK_OS, SH_ODG, NAZIV_O, MESTO_O, "
                   "NAZIV_ROO, NAZIV_V FROM {EXT_PEDS} WHERE BROJ = 1 ORDER BY RB"_s),
              (QStringList{u"1|RS01|OVCA|HB-10|RS00|5|RS09,|%1|RS09,|101|Petrovic Jovan|Sombor|Sluzba Sombor|Ilic Ana"_s
                               .arg(kServed),
                           u"2|RS02|OVCA||||,|0||101|Petrovic Jovan|Sombor|Sluzba Sombor|Ilic Ana"_s,
                           u"3|RS09|OVCA|HB-90|||,|0||101|Petrovic Jovan|Sombor|Sluzba Sombor|Ilic Ana"_s}));
    EXPECT_EQ(rows(u"SELECT BROJGRLA FROM {EXT_PEDN} WHERE BROJ = 1"_s), QStringList{u"3"_s});

    ex::PedigreeTransferTables tables;
    tables.head = profile.pedigreeHead;
    tables.items = profile.pedigreeItems;
    tables.copies = {{labelOf(Ovce::def()), labelOf(EXT_XXOVCE::def()), profile.animals.identifier,
                      {{profile.animals.holding, QString()}}},
                     {labelOf(PJAG::def()), labelOf(EXT_XXPJAG::def()), profile.calvings.animal}};
    const ex::PedigreeTransferOutcome out = ex::transferPedigreeOrder(*session, tables, 1, 12, orderDay);
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    EXPECT_EQ(out.code, u"012000001"_s);
    EXPECT_EQ(out.rows, (QList<int>{3, 3}));
    EXPECT_EQ(rows(u"SELECT ACS, HB, HID, KOD FROM {EXT_XXOVCE} ORDER BY ACS"_s),
              (QStringList{u"RS01|HB-10||012000001"_s, u"RS02|||012000001"_s, u"RS09|HB-90||012000001"_s}));
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EXT_XXPJAG} WHERE IDM = 'RS01' AND KOD = '012000001'"_s), QStringList{u"3"_s});
    EXPECT_EQ(rows(u"SELECT KOD, DATUMKODA FROM {EXT_PEDN} WHERE BROJ = 1"_s),
              QStringList{out.issued + u"|"_s + QString::number(orderDay)});

    int culled = 0;
    ASSERT_TRUE(ex::cullAtPreviousOwner(*session, profile, 1, &culled));
    EXPECT_EQ(culled, 3);
    EXPECT_EQ(rows(u"SELECT ACS, STATUS, DATUMIZL FROM {Ovce} WHERE SH_VLASNIKA = '101' ORDER BY ACS"_s),
              (QStringList{u"RS01|I|%1"_s.arg(orderDay), u"RS02|I|%1"_s.arg(orderDay), u"RS03|I|0"_s,
                           u"RS09|I|%1"_s.arg(orderDay)}));
}

// The 300 extract over the flock: the youngest (the ram by his last service) up to the
// limit, then the ewes lambed in the period, into the flock's work table; its lines,
// the subsidy list's rows and the list's columns come from that table.
TEST_P(FlockExtracts, The300ExtractFillsTheFlocksWorkTableAndReadsItBack)
{
    // The twins' second row is the last lambing of its day.
    for (const auto &[row, lamb] : {std::pair{"2", "RS12"}, {"3", "RS11"}}) {
        data::Statement s(*session, u"UPDATE {PJAG} SET ACS = :lamb WHERE RECNO = :row"_s);
        s.bind(u"lamb"_s, QString::fromLatin1(lamb));
        s.bind(u"row"_s, QString::fromLatin1(row));
        ASSERT_TRUE(s.exec());
    }
    ex::Extract300Rules rules;
    rules.maleCalves = false;
    const ex::Extract300Period period{kLambed - 30, kLambed + 30, 1};
    int count = 0;
    const data::Result r = ex::fill300Table(*session, profile, period, rules, &count);
    ASSERT_TRUE(r) << r.text().toStdString();
    EXPECT_EQ(count, 2);
    EXPECT_EQ(rows(u"SELECT RBR, ACS, HB, POL, DATUMJ, ACS_JAG, O_ID, M_ID, SH_VLASNIKA, VLASNIK FROM {X3_IZVOD} "
                   "ORDER BY RBR"_s),
              (QStringList{u"1|RS09|HB-90|M|%1||||101|Petrovic Jovan"_s.arg(kServed),
                           u"301|RS01|HB:HB-10|Ž|%1|RS11|RS09|RS00|101|Petrovic Jovan"_s.arg(kLambed)}));

    data::Result read;
    const QList<ex::ExtractLine> lines = ex::extract300Lines(*session, profile, &read);
    ASSERT_TRUE(read) << read.text().toStdString();
    ASSERT_EQ(ids(lines), QStringList{u"RS09"_s});
    EXPECT_EQ(lines[0].lastCalving, kServed);
    EXPECT_EQ(lines[0].sex, u"M"_s);
    EXPECT_EQ(lines[0].ownerCode, u"101"_s);
    EXPECT_EQ(lines[0].holding, u"RS123"_s);   // the owner's, the table keeps none
    EXPECT_EQ(lines[0].office, u"3"_s);

    report::MemoryRowSource subsidy;
    ASSERT_TRUE(ex::subsidyRows(*session, profile, subsidy));
    QString error;
    ASSERT_TRUE(subsidy.open(&error));
    QStringList listed;
    for (report::Row row; subsidy.next(row);)
        listed << QStringList{row.value(u"RBR"_s).toString(), row.value(u"ACS"_s).toString(),
                              row.value(u"DATUMJ"_s).toString(), row.value(u"ACS_JAG"_s).toString()}
                      .join(u'|');
    EXPECT_EQ(listed, QStringList{u"1|RS01|%1|RS11"_s.arg(kLambed)});

    // The first pass read into rows: the ewe lambed lately; the ram has no lambing.
    const QList<ex::Extract300Row> built = ex::build300(*session, profile, {kLambed - 30, kLambed + 30}, &read);
    ASSERT_TRUE(read) << read.text().toStdString();
    ASSERT_EQ(built.size(), 1);
    EXPECT_EQ(built[0].id, u"RS01"_s);
    EXPECT_EQ(built[0].calf, u"RS11"_s);
    EXPECT_EQ(built[0].lastInsemination, kServed);
    EXPECT_EQ(built[0].damHerdBook, u"HB-5"_s);

    // The list shows the columns the flock's table has, in its two orders.
    ui::ListOf<smallherd::X3_IZVOD> list;
    ex::declare300List(list, profile, {u"PO_ACS"_s, u"PO_DATUMU"_s, u"ACS"_s, u"@s20"_s});
    QStringList shown;
    for (const ui::ListColumn &c : list.columns)
        shown << c.header + u':' + QString::fromLatin1(smallherd::X3_IZVOD::def().fields[c.field].name);
    EXPECT_EQ(shown, (QStringList{u"ACS:ACS"_s, u"TETOVIR:TETOVIR"_s, u"HB:HB"_s, u"DATUM:DATUM"_s, u"OTAC:O_ID"_s,
                                  u"ID MAJKE:M_ID"_s, u"VLASNIK:VLASNIK"_s}));
    ASSERT_EQ(list.orders.size(), 2);
    EXPECT_EQ(list.orders[0].key, int(smallherd::X3_IZVOD::Key::PO_ACS));
    EXPECT_EQ(list.orders[1].key, int(smallherd::X3_IZVOD::Key::PO_DATUMU));
}

// The origin data over the flock: every sheep of the breed and the office, by identifier,
// its sire and dam found among the sheep, the dam's sire and the sire of her dam.
TEST_P(FlockExtracts, TheOriginDataReadsTheFlocksSheepTheirSiresAndDams)
{
    data::Statement s(*session, u"UPDATE {Ovce} SET O_ID = 'RS09', M_ID = 'RS03' WHERE ACS = 'RS00'"_s);
    ASSERT_TRUE(s.exec());
    ex::PedigreeSelection selection{u"Pramenka"_s, 3};
    selection.grandparents = true;
    QStringList read;
    const data::Result r = ex::PedigreeFileWindows<FlockOriginData>::readPedigree(
        *session, selection, [&](const ex::PedigreeLine &l, qint64 done, qint64 total) {
            read << QStringList{l.id, l.herdBook, l.sireHerdBook, l.sireId, l.damId, l.damHerdBook, l.damSire,
                                l.granddamSire, l.status, QString::number(done) + u'/' + QString::number(total)}
                        .join(u'|');
            return true;
        });
    ASSERT_TRUE(r) << r.text().toStdString();
    EXPECT_EQ(read, (QStringList{u"RS00|5|RS09|RS09|RS03|HB-12|||Ž|1/5"_s, u"RS01|HB-10|RS09|RS09|RS00|5|RS09||Ž|2/5"_s,
                                 u"RS02||||||||Ž|3/5"_s, u"RS03|HB-12|||||||I|4/5"_s, u"RS09|HB-90|||||||Ž|5/5"_s}));
    // Another breed or office: none.
    int count = 0;
    ASSERT_TRUE(ex::PedigreeFileWindows<FlockOriginData>::readPedigree(*session, {u"Pramenka"_s, 4},
                                                                       [&](const ex::PedigreeLine &, qint64, qint64) {
                                                                           ++count;
                                                                           return true;
                                                                       }));
    EXPECT_EQ(count, 0);
}

// The extracts' animal lists over the flock: the columns its profile names, and the rows a
// list's query keeps read through the owner's joins.
TEST_P(FlockExtracts, TheAnimalListsShowTheFlocksColumnsAndTheirQueryReadsTheFlock)
{
    using namespace smallherd;
    ui::ListOf<Ovce> d;
    ex::addExtractAnimalColumns<Ovce, VLASNICI, Sluzbe, true>(d, profile, 1, 3, u"@s20"_s);
    QStringList shown;
    for (const ui::ListColumn &c : d.columns) {
        const data::TableDef &t = c.table == 1 ? VLASNICI::def() : c.table == 3 ? Sluzbe::def() : Ovce::def();
        shown << c.header + u':' + QLatin1String(t.label) + u'.' + QLatin1String(t.fields[c.field].name);
    }
    EXPECT_EQ(shown, (QStringList{u"ACS:Ovce.ACS"_s, u"TETOVIR:Ovce.TETOVIR"_s, u"VLASNIK:VLASNICI.NAZIV"_s,
                                  u"RASA:Ovce.RASA"_s, u"HB:Ovce.HB"_s, u"POL:Ovce.POL"_s, u"DATUM:Ovce.DATUM"_s,
                                  u"Knjiga:Ovce.KNJIGA"_s, u"GOD.:Ovce.GODREG"_s, u"REG.BR.:Ovce.BROJ_REGISTRA"_s,
                                  u"OTAC:Ovce.O_ID"_s, u"TETOVIR_M:Ovce.TETOVIR_M"_s, u"M_ID:Ovce.M_ID"_s,
                                  u"Sluzba:Sluzbe.SH_SLUZBE"_s}));

    data::FilterScope scope;
    scope.addTable(0, Ovce::def());
    scope.addTable(1, VLASNICI::def());
    const data::FilterExpression query = data::FilterExpression::parse(u"VLA:NAZIV = 'Petrovic Jovan'"_s, scope);
    ASSERT_TRUE(query.isValid()) << query.errorText().toStdString();
    QString error;
    const std::optional<QSet<QString>> ids = ex::OrderWindows<FlockOrders>::queriedAnimals(*session, query, &error);
    ASSERT_TRUE(ids && error.isEmpty()) << error.toStdString();
    EXPECT_EQ(*ids, (QSet<QString>{u"RS01"_s, u"RS02"_s, u"RS03"_s, u"RS09"_s}));
}

TEST_P(FlockExtracts, RolesTheFlockDoesNotKeepAreRefusedByName)
{
    const struct
    {
        const char *what;
        std::function<data::Result(data::Session &, const ex::ExtractProfile &)> run;
        const char *named;
    } cases[] = {
        {"supplement",
         [](data::Session &s, const ex::ExtractProfile &p) {
             data::Result r;
             ex::extractLines(s, p, {.owner = u"101"_s, .supplement = true}, &r);
             return r;
         },
         "supplement mark"},
        {"order of the supplement",
         [](data::Session &s, const ex::ExtractProfile &p) { return ex::recountOrder(s, p, 1, ex::OrderKind::Supplement); },
         "supplement mark"},
        {"left-off marks",
         [](data::Session &s, const ex::ExtractProfile &p) {
             return ex::clearExtractMarks(s, p, ex::ExtractMark::LeftOff);
         },
         "left off"},
        {"first-calvers",
         [](data::Session &s, const ex::ExtractProfile &p) { return ex::fillFirstCalvers(s, p, 1, 2); },
         "work table"},
        {"300 extract without its work table",
         [](data::Session &s, const ex::ExtractProfile &p) {
             ex::ExtractProfile without = p;
             without.work300 = {};
             return ex::fill300Table(s, without, {}, {});
         },
         "300 extract's work table"},
        {"300 extract's matings without the sex",
         [](data::Session &s, const ex::ExtractProfile &p) {
             ex::ExtractProfile without = p;
             without.animals.sex.clear();
             return ex::fill300Table(s, without, {}, {});
         },
         "animal's sex"},
        {"hand-over without tables",
         [](data::Session &s, const ex::ExtractProfile &) {
             return ex::transferPedigreeOrder(s, ex::PedigreeTransferTables{}, 1, 12, 1).result;
         },
         "pedigree orders' table"},
    };
    for (const auto &c : cases) {
        const data::Result r = c.run(*session, profile);
        ASSERT_FALSE(r) << c.what;
        EXPECT_TRUE(r.text().contains(QString::fromLatin1(c.named))) << c.what << ": " << r.text().toStdString();
    }
    // Without the central table nothing is sent.
    ex::ExtractProfile unsent = profile;
    unsent.sent.clear();
    const ex::ExtractSendOutcome out = ex::sendExtract(*session, unsent, {}, kOrganisation, 1, kNow);
    EXPECT_FALSE(out.sent);
    EXPECT_EQ(out.mark, u"NEUSPELO SLANJE eIZVODA"_s);
}

INSTANTIATE_TEST_SUITE_P(Engines, FlockExtracts, HB_ENGINES);

// The order windows opened over the flock on a session of their own, as the programs
// open them.
class FlockOrderWindows : public FlockExtracts
{
protected:
    void SetUp() override
    {
        FlockExtracts::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        windows = newSession();
        ASSERT_TRUE(windows->connect());
        procedures = std::make_unique<uitest::ProcedureWindows>(folder.filePath(u"Ovce.INI"_s), [](ui::ProcedureRegistry &r) {
            ex::registerOrderWindows<FlockOrders>(r);
            ex::registerPedigreeOrderWindows<FlockPedigreeOrders>(r);
        });
    }
    void TearDown() override
    {
        procedures.reset();
        windows.reset();
        FlockExtracts::TearDown();
    }

    // The first `columns` texts of every row of the list `name`, joined by '|'.
    QStringList listed(const QString &name, int columns = 1)
    {
        QStringList out;
        EXPECT_TRUE(procedures->call<ui::ListWindow>(name, ui::RequestCode::None, windows, [&](ui::ListWindow &w) {
            for (int i = 0; i < w.list()->rowCount(); ++i) {
                QStringList texts;
                for (int c = 0; c < columns; ++c)
                    texts << w.list()->row(i)->texts.value(c).trimmed();
                out << texts.join(u'|');
            }
        })) << name.toStdString();
        return out;
    }

    // Types `text` into the form's field `field` and leaves it.
    static void type(ui::FormWindow &f, int field, const QString &text)
    {
        ASSERT_TRUE(f.field(field)) << field;
        f.field(field)->typeText(text);
        EXPECT_TRUE(f.field(field)->accept()) << text.toStdString();
    }

    QTemporaryDir folder;
    std::shared_ptr<data::Session> windows;
    std::unique_ptr<uitest::ProcedureWindows> procedures;
};

INSTANTIATE_TEST_SUITE_P(Engines, FlockOrderWindows, HB_ENGINES);

// An order entered in its form over the whole organisation lands in the flock's order
// table with a line for each owner; its owners' list shows their names and holdings by
// the profile's roles, and the order's extract lists the owners' sheep and counts them.
TEST_P(FlockOrderWindows, AnExtractOrderIsEnteredAndItsSheepListedFromTheFlock)
{
    using N = smallherd::X4_NALOZI;
    ex::orderparts::ownerFill() = {.organisation = true};
    windows->record<N>() = N();
    EXPECT_TRUE(procedures->call<ui::FormWindow>(u"UpdateIZVNAL"_s, ui::RequestCode::Insert, windows,
                                                 [&](ui::FormWindow &f) {
                                                     type(f, N::F::OPIS.index, u"Jesen"_s);
                                                     EXPECT_TRUE(f.pressOk());
                                                 }));
    ex::orderparts::ownerFill() = {};
    EXPECT_EQ(rows(u"SELECT BROJ, DATUM, OPIS, VRSTA, OVEREN FROM {X4_NALOZI}"_s),
              QStringList{u"1|%1|Jesen|Izvod|0"_s.arg(procedures->state.today())});
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, BROJ_GRLA FROM {EXT_STAVKE} WHERE BROJ = 1 ORDER BY SH_VLASNIKA"_s),
              (QStringList{u"101|0"_s, u"102|0"_s}));
    EXPECT_EQ(listed(u"IzvodiNalozi"_s), QStringList{u"00001"_s});

    N &order = windows->record<N>();
    order = N();
    order.BROJ = 1;
    order.VRSTA = u"Izvod"_s;
    EXPECT_EQ(listed(u"SpisakVlasnikaIzvod"_s, 3),
              (QStringList{u"101|Petrovic Jovan|RS123"_s, u"102|Ilic Ana|RS456"_s}));
    // The extract's sheep: the culled one and the one without a number stay off.
    EXPECT_EQ(listed(u"IzvodPoNalogu"_s, 3),
              (QStringList{u"RS00|T00|Ilic Ana"_s, u"RS01|T01|Petrovic Jovan"_s, u"RS09|T09|Petrovic Jovan"_s}));
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, BROJ_GRLA FROM {EXT_STAVKE} WHERE BROJ = 1 ORDER BY SH_VLASNIKA"_s),
              (QStringList{u"101|2"_s, u"102|1"_s}));

    // A second order without owners takes one owner picked by his code in the line form:
    // his sheep alone are the order's.
    order = N();
    EXPECT_TRUE(procedures->call<ui::FormWindow>(u"UpdateIZVNAL"_s, ui::RequestCode::Insert, windows,
                                                 [&](ui::FormWindow &f) { EXPECT_TRUE(f.pressOk()); }));
    ASSERT_EQ(order.BROJ, 2);
    using L = smallherd::EXT_STAVKE;
    EXPECT_TRUE(procedures->call<ui::FormWindow>(u"UpdateIZVSTAV"_s, ui::RequestCode::Insert, windows,
                                                 [&](ui::FormWindow &f) {
                                                     type(f, L::F::SH_VLASNIKA.index, u"102"_s);
                                                     EXPECT_TRUE(f.pressOk());
                                                 }));
    EXPECT_EQ(rows(u"SELECT BROJ, SH_VLASNIKA FROM {EXT_STAVKE} WHERE BROJ = 2"_s), QStringList{u"2|102"_s});
    order = N();
    order.BROJ = 2;
    order.VRSTA = u"Izvod"_s;
    EXPECT_EQ(listed(u"IzvodPoNalogu"_s), QStringList{u"RS00"_s});
    // An owner the flock does not keep is refused by the line form's lookup.
    EXPECT_TRUE(procedures->call<ui::FormWindow>(u"UpdateIZVSTAV"_s, ui::RequestCode::Insert, windows,
                                                 [&](ui::FormWindow &f) {
                                                     f.field(L::F::SH_VLASNIKA.index)->typeText(u"999"_s);
                                                     EXPECT_FALSE(f.field(L::F::SH_VLASNIKA.index)->accept());
                                                 }));
}

// A pedigree order entered in its form lands in the flock's table; an item takes the
// sheep typed into it whole from the flock's register, and the order counts it.
TEST_P(FlockOrderWindows, APedigreeOrderAndAnItemWithASheepLandInTheFlocksTables)
{
    using P = smallherd::X4_PEDN;
    using S = smallherd::EXT_PEDS;
    windows->record<P>() = P();
    EXPECT_TRUE(procedures->call<ui::FormWindow>(u"UpdatePEDN"_s, ui::RequestCode::Insert, windows,
                                                 [&](ui::FormWindow &f) {
                                                     type(f, P::F::NAZIV_V.index, u"Ilic Ana"_s);
                                                     EXPECT_TRUE(f.pressOk());
                                                 }));
    EXPECT_EQ(rows(u"SELECT BROJ, NS_BG, NAZIV_V, BROJGRLA FROM {X4_PEDN}"_s), QStringList{u"1|NS|Ilic Ana|0"_s});
    EXPECT_EQ(listed(u"PedigreNalozi"_s), QStringList{u"000001"_s});

    P &order = windows->record<P>();
    order.BROJ = 1;
    ASSERT_TRUE(windows->access<P>().open());
    ASSERT_TRUE(windows->access<P>().fetch(P::Key::PO_BROJU));
    EXPECT_EQ(listed(u"PedigreStavke"_s), QStringList{});
    windows->record<S>() = S();
    EXPECT_TRUE(procedures->call<ui::FormWindow>(u"UpdatePEDS"_s, ui::RequestCode::Insert, windows,
                                                 [&](ui::FormWindow &f) {
                                                     type(f, S::F::ID.index, u"RS01"_s);
                                                     EXPECT_TRUE(f.pressOk());
                                                 }));
    EXPECT_EQ(rows(u"SELECT BROJ, RB, ID, HB, KATEGORIJA, ID_M, SH_ODG, NAZIV_O, NAZIV_V FROM {EXT_PEDS}"_s),
              QStringList{u"1|1|RS01|HB-10|OVCA|RS00|101|Petrovic Jovan|Ilic Ana"_s});
    EXPECT_EQ(rows(u"SELECT BROJGRLA FROM {X4_PEDN} WHERE BROJ = 1"_s), QStringList{u"1"_s});
    EXPECT_EQ(listed(u"PedigreStavke"_s, 3), QStringList{u"1|RS01|T01"_s});
}

} // namespace
