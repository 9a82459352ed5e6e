/*
 * Builds a small, fixed set of sheep, owners and events in a test database, and describes it to
 * the extract engines. flockProfile maps the engines' roles to the flock's table labels and
 * columns, and windowProfile changes only the two order heads. FlockOrders and FlockPedigreeOrders
 * give the window templates their record types and share one profile. FlockExtracts inserts the
 * rows before each test, with dates counted from the constants declared above it, so a changed
 * date or identifier shifts what the tests can expect.
 */
#pragma once
// The small flock the extract engines' tests run over: sheep keyed on ACS, their
// lambings one row per lamb, their services, the owners, places and services of
// the small ruminants' layout (FlockExtracts), the flock's extract profile and
// the records its order and pedigree order windows are declared over.

#include "enginetest.h"

#include "common/extracts/extractprofile.h"
#include "common/extracts/extractrows.h"
#include "common/extracts/markbatch.h"
#include "common/extracts/orderwindows.h"
#include "common/extracts/orders.h"
#include "common/extracts/pedigreeorders.h"
#include "common/extracts/pedigreeorderwindows.h"
#include "common/extracts/pedigreetransfer.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/report/rowsource.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/list/listdeclaration.h"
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

#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>

#include <functional>

namespace extractstest {

using namespace Qt::StringLiterals;
namespace ex = common::extracts;

using ex::columnOf;
using ex::labelOf;

// The flock's profile: the rams are sheep too, found by the identifier the lamb names;
// a service names the ewe, and the ram as its sire.
inline ex::ExtractProfile flockProfile()
{
    using namespace smallherd;
    using O = Ovce::Field;
    // Turns a field number of the sheep table into its column name; the lambdas s, e, i and x
    // below do the same for their own tables.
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
    // Holds the ram's ACS, not its herd-book number, and so matches the identifier that `sires`
    // declares below.
    a.sire = o(O::O_ID);
    a.damTattoo = o(O::TETOVIR_M);
    a.dam = o(O::M_ID);
    a.owner = o(O::SH_VLASNIKA);
    a.holding = o(O::HID);
    a.sex = o(O::POL);
    a.status = o(O::STATUS);
    a.cullingDay = o(O::DATUMIZL);
    // ACS serves as both the herd-book column and the identifier, while the central herd-book
    // number comes from HB. Designated initialisers must keep the order in which the members are
    // declared, here and in the blocks below.
    p.sires = {.table = labelOf(AOVCE::def()), .herdBook = columnOf(AOVCE::def(), AOVCE::Field::ACS),
               .centralHerdBook = columnOf(AOVCE::def(), AOVCE::Field::HB),
               .identifier = columnOf(AOVCE::def(), AOVCE::Field::ACS)};
    // The animal of a lambing row is the ewe. Twins give two rows with the same ewe and day, so
    // rows are not the same as lambings.
    p.calvings = {.table = labelOf(PJAG::def()), .animal = columnOf(PJAG::def(), PJAG::Field::IDM),
                  .day = columnOf(PJAG::def(), PJAG::Field::DATUM), .sire = columnOf(PJAG::def(), PJAG::Field::IDO)};
    const auto s = [](int field) { return columnOf(EXT_PRIPUST::def(), field); };
    p.inseminations = {.table = labelOf(EXT_PRIPUST::def()), .animal = s(EXT_PRIPUST::Field::ACS),
                       .day = s(EXT_PRIPUST::Field::DATUM), .sire = s(EXT_PRIPUST::Field::IDO)};
    // The same service table read from the ram's side: IDO is the animal here, where the
    // inseminations above take ACS.
    p.matings = {.table = labelOf(EXT_PRIPUST::def()), .animal = s(EXT_PRIPUST::Field::IDO), .day = s(EXT_PRIPUST::Field::DATUM)};
    p.owners = {.table = labelOf(VLASNICI::def()), .code = columnOf(VLASNICI::def(), VLASNICI::Field::SH_VLASNIKA),
                .name = columnOf(VLASNICI::def(), VLASNICI::Field::NAZIV),
                .place = columnOf(VLASNICI::def(), VLASNICI::Field::SH_MESTA),
                .holdingNumber = columnOf(VLASNICI::def(), VLASNICI::Field::HID)};
    p.places = {.table = labelOf(MESTA::def()), .code = columnOf(MESTA::def(), MESTA::Field::SH_MESTA),
                .name = columnOf(MESTA::def(), MESTA::Field::NAZIV), .office = columnOf(MESTA::def(), MESTA::Field::SH_SLUZBE)};
    // The office's key doubles as its number, so both roles read one column.
    p.offices = {.table = labelOf(Sluzbe::def()), .code = columnOf(Sluzbe::def(), Sluzbe::Field::SH_SLUZBE),
                 .number = columnOf(Sluzbe::def(), Sluzbe::Field::SH_SLUZBE),
                 .name = columnOf(Sluzbe::def(), Sluzbe::Field::NAZIV)};
    p.sent = labelOf(EXT_EIZVOD::def());
    p.certified = labelOf(EXT_OVERENI::def());
    p.orderHead = labelOf(EXT_NALOZI::def());
    p.orderLines = labelOf(EXT_STAVKE::def());
    p.pedigreeHead = labelOf(EXT_PEDN::def());
    p.pedigreeItems = labelOf(EXT_PEDS::def());
    // The central table's columns it keeps, and the pedigree items' own.
    using E = EXT_EIZVOD::Field;
    const auto e = [](int field) { return columnOf(EXT_EIZVOD::def(), field); };
    // The holding number is kept in IDVLASNIKA, while VLASNIK holds the owner's name; codeSummary
    // groups by these same columns.
    p.central = {.organisation = e(E::IDOOO), .office = e(E::IDROO), .holdingNumber = e(E::IDVLASNIKA),
                 .year = e(E::GODINA), .supplement = e(E::DOPUNA), .number = e(E::REDBR), .tattoo = e(E::TETOVIR),
                 .herdBook = e(E::HB), .part = e(E::DEO), .identifier = e(E::ID), .birth = e(E::DATUM_R),
                 .calfRegister = e(E::BROJ_REG), .sireHerdBook = e(E::OTAC_HB), .damTattoo = e(E::MAJKA_TETOVIR),
                 .dam = e(E::MAJKA_ID), .sex = e(E::POL), .lastCalving = e(E::DATUM_T), .lastInsemination = e(E::DATUM_O),
                 .breed = e(E::RASA), .owner = e(E::VLASNIK), .place = e(E::MESTO), .sentDay = e(E::DATUMSLANJA),
                 .mark = e(E::OZNAKA)};
    using P = EXT_PEDS::Field;
    const auto i = [](int field) { return columnOf(EXT_PEDS::def(), field); };
    // Two people stand in one item: columns ending in _O describe the breeder, those ending in _V
    // the new owner.
    p.pedigreeItem = {.tattoo = i(P::TETOVIR), .herdBook = i(P::HB), .category = i(P::KATEGORIJA), .born = i(P::DATUMR),
                      .calfRegister = i(P::REGBR), .office = i(P::ROO), .breed = i(P::RASA), .showNumber = i(P::RBSMOTRA),
                      .showYear = i(P::GODSMOTRA), .officeName = i(P::NAZIV_ROO), .organisationName = i(P::NAZIV_OOO),
                      .sire = i(P::IME_HB_O), .damHerdBook = i(P::HB_M), .damId = i(P::ID_M), .inseminated = i(P::DATUM_OS),
                      .inseminationBull = i(P::BIK_OS), .breederName = i(P::NAZIV_O), .breederAddress = i(P::ADRESA_O),
                      .breederPlace = i(P::MESTO_O), .newOwner = i(P::SH_VLA), .newName = i(P::NAZIV_V),
                      .newAddress = i(P::ADRESA_V), .newPlace = i(P::MESTO_V), .pedigree = i(P::PEDIGRE),
                      .part = i(P::DEOGME), .damPart = i(P::MDEOGME)};
    // The 300 extract's work table, and the lambs of the lambings.
    using X = X3_IZVOD::Field;
    const auto x = [](int field) { return columnOf(X3_IZVOD::def(), field); };
    // A reference, so the assignments below fill the profile itself and not a copy.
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
    // These three are set after the braces that assigned `calvings`; placed before them, they
    // would be reset to their defaults.
    p.calvings.offspring = columnOf(PJAG::def(), PJAG::Field::ACS);
    p.calvings.offspringSex = columnOf(PJAG::def(), PJAG::Field::POL);
    // RECNO tells lambing rows apart where ewe, ram and day are equal, as with the twins SetUp
    // inserts.
    p.calvings.row = columnOf(PJAG::def(), PJAG::Field::RECNO);
    p.adultCategory = u"OVCA"_s;
    // RS03 is inserted with this status and so stands for the culled sheep; RS09 carries the male
    // mark below.
    p.culledStatus = u"I"_s;
    p.male = u"M"_s;
    return p;
}

// The flock's profile as its order windows keep the orders: the heads in the tables
// that hold what the order forms show.
inline ex::ExtractProfile windowProfile()
{
    // Starts from a full copy, so the order lines and pedigree items stay in the tables
    // flockProfile names and only the heads move.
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
    // Compile-time switches, so code written over these records can choose its branches without a
    // run-time test.
    static constexpr bool herdKinds = false;
    static constexpr bool activeOwnerCounts = false;
    static constexpr bool askBeforeClear = false;
    static constexpr ex::OrderKind firstCalvers = ex::OrderKind::FirstCalvers;
    static constexpr const char16_t *subsidy = u"";
    // The same number as in kOrganisation; the two must change together for the windows and the
    // engines to speak of one organisation.
    static QString organisationId() { return u"08123"_s; }
    static const ex::ExtractProfile &profile()
    {
        // Built on the first call and kept for the whole run, so the returned reference stays
        // valid and callers share one profile.
        static const ex::ExtractProfile p = windowProfile();
        return p;
    }
    // The two numbers are not used, so the list gets the same single order by identifier whatever
    // is passed.
    static void extendAnimalList(ui::ListDeclaration &d, int, int) { d.order(u"&1) ACS"_s, int(GRLA::Key::PO_ACS)); }
    // The view stays as the window built it; the empty body is there because the flock has nothing
    // to add.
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
        // Only the column and the key are set; the remaining members keep the defaults of
        // FieldLookup.
        ui::FieldLookup l;
        l.code = ui::fieldOf<Rase>(Rase::F::RASA);
        l.key = int(Rase::Key::PO_RASI);
        return l;
    }
    static const ex::PedigreeTransferTables &transferTables()
    {
        // Head, items and copies are all unset, so a transfer with these tables is refused at the
        // role checks, before a table is opened or a row written.
        static const ex::PedigreeTransferTables none;
        return none;
    }
    // Hands on the very object FlockOrders keeps, so both kinds of window work from the same
    // labels.
    static const ex::ExtractProfile &profile() { return FlockOrders::profile(); }
};

// Day numbers, so tests and SetUp can add and subtract days. The service falls 69 days after the
// lambing, from 10 February to 20 April 2025.
inline const qint32 kBorn = core::dayNumber(2021, 2, 1);
inline const qint32 kLambed = core::dayNumber(2025, 2, 10);
inline const qint32 kServed = core::dayNumber(2025, 4, 20);
// A fixed moment later than the flock's events, so results do not depend on the day the tests run.
// Its year matches the one in kOrganisation.
inline const QDateTime kNow(QDate(2025, 8, 1), QTime(9, 30, 15));
inline const ex::ExtractOrganisation kOrganisation{u"08123"_s, u"Ovcar Sombor"_s, 2025};

// Keeps the order of the lines and any repeated identifier, so a test can compare sequence and
// count as well as membership.
inline QStringList ids(const QList<ex::ExtractLine> &lines)
{
    QStringList out;
    for (const ex::ExtractLine &l : lines)
        out << l.id;
    return out;
}

// The fixture the extract tests derive from. The base class gets the dictionary and provides the
// session; SetUp then fills the tables, starting with those that others refer to: the office, the
// place that names it, then the owners who name the place.
class FlockExtracts : public datatest::DatabaseTest
{
protected:
    FlockExtracts() : DatabaseTest(smallherd::dictionary()) {}

    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so it has
        // to be checked here before the session is used.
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
        // The first tuple fixes the element type, which lets the second be written in plain
        // braces. Both owners share one place and office and differ in their holding.
        for (const auto &[code, name, holding] : {std::tuple{"101", "Petrovic Jovan", "RS123"}, {"102", "Ilic Ana", "RS456"}})
            datatest::insertRow<VLASNICI>(*session, [&](VLASNICI &v) {
                v.SH_VLASNIKA = QString::fromLatin1(code);
                v.NAZIV = QString::fromLatin1(name);
                v.SH_MESTA = u"25000"_s;
                v.HID = QString::fromLatin1(holding);
            });
        // RS01 a herd-book ewe, RS02 without a number, RS03 culled, RS09 the ram, RS00 the dam elsewhere.
        sheep(u"RS01"_s, u"101"_s, [](Ovce &o) {
            // The only sheep with both parents named. The dam's tattoo T00 is the one sheep()
            // gives RS00, so the stored text and the dam's own row agree.
            o.HB = u"HB-10"_s;
            o.DEO = u"A"_s;
            o.M_ID = u"RS00"_s;
            o.TETOVIR_M = u"T00"_s;
            o.O_ID = u"RS09"_s;
            o.KNJIGA = u"A"_s;
            o.GODREG = 2021;
            o.BROJ_REGISTRA = 17;
        });
        // Nothing is added, so the herd-book number, part and parents stay at the record's
        // defaults.
        sheep(u"RS02"_s, u"101"_s, [](Ovce &) {});
        sheep(u"RS03"_s, u"101"_s, [](Ovce &o) {
            o.HB = u"HB-12"_s;
            // Replaces the status sheep() has just set. No culling day is given, so this sheep is
            // known as culled by its status alone.
            o.STATUS = u"I"_s;
        });
        sheep(u"RS09"_s, u"101"_s, [](Ovce &o) {
            o.HB = u"HB-90"_s;
            o.POL = u"M"_s;
        });
        sheep(u"RS00"_s, u"102"_s, [](Ovce &o) {
            // This ewe belongs to owner 102, unlike her daughter RS01, so a search limited to
            // owner 101 does not meet the dam.
            o.HB = u"5"_s;
            o.DEO = u"B"_s;
        });
        // Twins of RS01 on the last lambing day, one lamb a year before.
        int row = 0;
        // 365 days before 10 February 2025 is 11 February 2024, because the leap day lies between.
        // The three rows make two lambings.
        for (const qint32 day : {kLambed - 365, kLambed, kLambed})
            datatest::insertRow<PJAG>(*session, [&](PJAG &p) {
                // The counter is captured by reference and gives the rows the numbers 1, 2 and 3;
                // without it the twins' rows would be identical.
                p.RECNO = QString::number(++row);
                p.IDM = u"RS01"_s;
                p.IDO = u"RS09"_s;
                p.DATUM = day;
            });
        // A service before the lambing and one after it.
        for (const qint32 day : {kLambed - 150, kServed})
            datatest::insertRow<EXT_PRIPUST>(*session, [&](EXT_PRIPUST &s) {
                // The first service is on 13 September 2024, 150 days before the last lambing, and
                // the second on 20 April 2025. Code looking for the last service must therefore
                // tell one that led to the lambing from one that followed it.
                s.ACS = u"RS01"_s;
                s.IDO = u"RS09"_s;
                s.DATUM = day;
            });
    }

    // Inserts one sheep with common values and lets `fill` adjust it before it is written.
    // Defaults come first and `fill` last, so a caller can override any of them, as RS03 does with
    // the status and RS09 with the sex.
    void sheep(const QString &id, const QString &owner, const std::function<void(smallherd::Ovce &)> &fill)
    {
        datatest::insertRow<smallherd::Ovce>(*session, [&](smallherd::Ovce &o) {
            o.ACS = id;
            // The last two characters of the identifier make the tattoo, RS01 giving T01;
            // identifiers that share their ending would share the tattoo.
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
        // Only the identifier's length is set; the other options keep their defaults, and a test
        // can change the returned copy.
        ex::SendOptions o;
        o.idLength = 20;
        return o;
    }

    // Each test runs on a new fixture object, so a test may alter this copy without touching the
    // others or the profile shared by the windows.
    ex::ExtractProfile profile = flockProfile();
};

} // namespace extractstest
