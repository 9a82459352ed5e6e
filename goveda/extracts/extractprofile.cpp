/*
 * Translates the cattle dictionary into the terms of the shared extract code, which asks the
 * profile for a table or column by its role instead of naming it. cattle() fills the roles table
 * by table, first the animals, then what their rows lead to, and ends with plain table labels and
 * code values. extractProfile() keeps the one filled copy that callers share.
 */
#include "extractprofile.h"

#include "goveda_dict/tables/AINC.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/EIIZVODKRAVE.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/HIDOVI.h"
#include "goveda_dict/tables/IZVNAL.h"
#include "goveda_dict/tables/IZVODI_OVERENI.h"
#include "goveda_dict/tables/IZVSTAV.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/PEDN.h"
#include "goveda_dict/tables/PEDS.h"
#include "goveda_dict/tables/PRIPUST.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"

namespace goveda::extracts {

namespace {

using common::extracts::columnOf;
using common::extracts::labelOf;

common::extracts::ExtractProfile cattle()
{
    common::extracts::ExtractProfile p;
    auto &a = p.animals;
    // Takes a plain int, so the compiler cannot tell a field of another table: each such lambda
    // belongs to the Field list of its own table, and a mix-up would compile all the same.
    const auto g = [](int field) { return columnOf(GRLA::def(), field); };
    using G = GRLA::Field;
    a.table = labelOf(GRLA::def());
    a.identifier = g(G::IDG);
    a.name = g(G::IME_GRLA);
    a.tattoo = g(G::TETOVIR_GR);
    a.breed = g(G::RASA);
    a.birth = g(G::DATUM);
    a.serial = g(G::MATBR);
    a.showNumber = g(G::RBNASMOTRI);
    a.showDay = g(G::DATUMSMOTRE);
    a.herdBook = g(G::HB);
    a.registerNumber = g(G::RB);
    a.part = g(G::DEOGME);
    a.calfRegister = g(G::REGISTAR2);
    a.book = g(G::KNJIGA);
    a.registerYear = g(G::GODREG);
    a.bookNumber = g(G::REGBR);
    a.sire = g(G::OTAC);
    a.damTattoo = g(G::TM);
    a.damHerdBook = g(G::HBMAJKE);
    a.damPart = g(G::MDEOGME);
    a.dam = g(G::IDM);
    a.formerDam = g(G::IDM2);
    a.owner = g(G::SH_VLASNIKA);
    a.shortIdentifier = g(G::CS4);
    a.holding = g(G::HID);
    a.young = g(G::JUNICA);
    a.status = g(G::STATUS);
    // FLAG2 and FLAG3 say nothing by name; their meaning is fixed here. Swapping the two would
    // exchange the left-off mark and the supplement mark for whoever reads the profile.
    a.leftOut = g(G::FLAG2);
    a.supplement = g(G::FLAG3);
    a.lastCalving = g(G::DATUM_T);
    a.pedigree = g(G::PEDIGREFILE);
    a.cullingDay = g(G::DATIM_IZLUCENJA);
    a.cullingReason = g(G::SIFRA_RIZL);
    a.cullingWay = g(G::NACINIZLUCENJA);
    a.sex = g(G::POL);
    a.herdKind = g(G::VRSTA);

    const auto b = [](int field) { return columnOf(BIKOVI::def(), field); };
    // Designated initialisers have to follow the order in which the struct declares its members,
    // and a member not named keeps its default.
    p.sires = {.table = labelOf(BIKOVI::def()), .herdBook = b(BIKOVI::Field::HB), .centralHerdBook = b(BIKOVI::Field::HB_GOO),
               .name = b(BIKOVI::Field::IME_BIKA), .centralKey = b(BIKOVI::Field::KLJUC), .identifier = b(BIKOVI::Field::ID)};
    const auto c = [](int field) { return columnOf(Promene::def(), field); };
    p.calvings = {.table = labelOf(Promene::def()), .animal = c(Promene::Field::IDG), .day = c(Promene::Field::DATUM_T),
                  .parity = c(Promene::Field::PARITET), .sire = c(Promene::Field::ID_BIKA)};
    const auto i = [](int field) { return columnOf(Osemen::def(), field); };
    p.inseminations = {.table = labelOf(Osemen::def()), .animal = i(Osemen::Field::IDG), .day = i(Osemen::Field::DATUM_O),
                       .sire = i(Osemen::Field::BIK_OS), .finding = i(Osemen::Field::NALAZ)};
    // A bull's natural matings are the rows that name him.
    p.matings = {.table = labelOf(PRIPUST::def()), .animal = columnOf(PRIPUST::def(), PRIPUST::Field::IDG),
                 .day = columnOf(PRIPUST::def(), PRIPUST::Field::DATUM)};
    const auto v = [](int field) { return columnOf(VLASNICI::def(), field); };
    // The codes chain: the owner's SH_MESTA finds his place in MESTA, and that row's SH_SLUZBE
    // finds the office in Sluzbe.
    p.owners = {.table = labelOf(VLASNICI::def()), .code = v(VLASNICI::Field::SH_VLASNIKA), .name = v(VLASNICI::Field::IME),
                .place = v(VLASNICI::Field::SH_MESTA), .address = v(VLASNICI::Field::ADRESA),
                .holdingNumber = v(VLASNICI::Field::BPG), .inactive = v(VLASNICI::Field::NEAKTIVAN),
                .keepsKind = v(VLASNICI::Field::GOVEDA)};
    p.places = {.table = labelOf(MESTA::def()), .code = columnOf(MESTA::def(), MESTA::Field::SH_MESTA),
                .name = columnOf(MESTA::def(), MESTA::Field::NAZIV), .office = columnOf(MESTA::def(), MESTA::Field::SH_SLUZBE)};
    p.offices = {.table = labelOf(Sluzbe::def()), .code = columnOf(Sluzbe::def(), Sluzbe::Field::SH_SLUZBE),
                 .number = columnOf(Sluzbe::def(), Sluzbe::Field::MATBROJ),
                 .name = columnOf(Sluzbe::def(), Sluzbe::Field::NAZIV1)};
    const auto h = [](int field) { return columnOf(HIDOVI::def(), field); };
    p.holdings = {.table = labelOf(HIDOVI::def()), .owner = h(HIDOVI::Field::SH_VLASNIKA), .holding = h(HIDOVI::Field::HID),
                  .address = h(HIDOVI::Field::HIDADRESA), .place = h(HIDOVI::Field::HIDMESTO)};

    // From here on just the table labels are given; the profile gets no columns for these tables
    // here.
    p.sent = labelOf(EIIZVODKRAVE::def());
    p.firstCalvers = labelOf(AINC::def());
    p.orderHead = labelOf(IZVNAL::def());
    p.orderLines = labelOf(IZVSTAV::def());
    p.certified = labelOf(IZVODI_OVERENI::def());
    p.pedigreeHead = labelOf(PEDN::def());
    p.pedigreeItems = labelOf(PEDS::def());

    p.culledStatus = QStringLiteral("I");
    p.noOwner = QStringLiteral("999");
    p.adultCategory = QStringLiteral("KRAVA");
    // A category value; the column JUNICA assigned to a.young above merely shares the word.
    p.youngCategory = QStringLiteral("JUNICA");
    p.calfCategory = QStringLiteral("TELE");
    p.male = QStringLiteral("M");
    return p;
}

} // namespace

const common::extracts::ExtractProfile &extractProfile()
{
    // Built on the first call and kept to the end of the program, so references and addresses
    // taken from it stay valid; the language makes this first call thread-safe.
    static const common::extracts::ExtractProfile profile = cattle();
    return profile;
}

} // namespace goveda::extracts
