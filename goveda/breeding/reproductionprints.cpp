/*
 * Describes Goveda's tables and fields to the shared reproduction prints, which do the printing
 * themselves. printTables assigns a table and its columns to each role, reproductionPrintProfile
 * keeps the result with a few layout settings, and registerReproductionPrints passes it on with
 * the procedure names. A column assigned to the wrong role can still compile and show only in the
 * printed data.
 */
#include "reproductionprints.h"

#include "goveda_dict/tables/ABIKOVI.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/LECENJE.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Majke.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "common/owners/ownerquery.h"
#include "common/reproduction/reproductionprocedures.h"

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

// The tables of the reproduction prints: the animal (GRLA) with its dam
// (Majke), the bulls with the sire (ABIKOVI), the owners and places, the
// inseminations, the calvings and the treatments.
common::reproduction::PrintTables printTables()
{
    common::reproduction::PrintTables t;
    t.animals = &GRLA::def();
    t.dams = &Majke::def();
    t.bulls = &BIKOVI::def();
    t.sires = &ABIKOVI::def();
    t.owners = &VLASNICI::def();
    t.places = &MESTA::def();
    t.services = &Osemen::def();
    t.births = &Promene::def();
    t.treatments = &LECENJE::def();
    using G = GRLA::F;
    // The owner code here leads to the owner map, whose place code leads to the place map. No
    // separate field map is given for the dams' table Majke.
    t.animal = {.key = GRLA::Key::Po_IDG, .ownerKey = GRLA::Key::Po_vlasniku_cs4, .identifier = G::IDG, .dam = G::IDM,
                .sire = G::OTAC, .owner = G::SH_VLASNIKA, .status = G::STATUS, .heifer = G::JUNICA, .name = G::IME_GRLA,
                .tattoo = G::TETOVIR_GR, .breed = G::RASA, .birth = G::DATUM, .herdBook = G::HB, .registerNumber = G::MATBR,
                .cullingDay = G::DATIM_IZLUCENJA, .damTattoo = G::TM, .damHerdBook = G::HBMAJKE};
    // The value of the status column, STATUS, that marks a culled animal.
    t.culled = QStringLiteral("I");
    // A bull has two different keys here: number is the herd-book HB, identifier is ID.
    t.bull = {.number = BIKOVI::F::HB, .name = BIKOVI::F::IME_BIKA, .breed = BIKOVI::F::GR1, .tattoo = BIKOVI::F::TETOVIR,
              .identifier = BIKOVI::F::ID};
    t.owner = {.code = VLASNICI::F::SH_VLASNIKA, .name = VLASNICI::F::IME, .place = VLASNICI::F::SH_MESTA};
    t.place = {.code = MESTA::F::SH_MESTA, .name = MESTA::F::NAZIV};
    using O = Osemen::F;
    // Two keys are given, one by animal and one by day. DATUM_K can be 0, as in the inseminations
    // that writeMadeUpInseminations adds.
    t.service = {.key = Osemen::Key::Po_IDG, .dayKey = Osemen::Key::Po_DATUMU, .animal = O::IDG, .bull = O::BIK_OS,
                 .day = O::DATUM_O, .checkDay = O::DATUM_K, .finding = O::NALAZ, .certificate = O::BRPOTVRDE,
                 .person = O::IMELICA};
    t.treatment = {.key = LECENJE::Key::PO_IDG, .animal = LECENJE::F::IDG, .day = LECENJE::F::DATUM,
                   .finding = LECENJE::F::NALAZ, .treatment = LECENJE::F::LECENJE};
    using P = Promene::F;
    // In a calving row IDG is the dam herself, whereas the animal map above finds an animal's dam
    // in IDM. Two insemination days are kept apart: serviceDay reads DAT_OS and serviceOfCard
    // reads DATUM_O.
    t.birth = {.dam = P::IDG, .bull = P::BIK_OS, .day = P::DATUM_T, .rowId = P::RECID, .serviceDay = P::DAT_OS,
               .serviceOfCard = P::DATUM_O, .sex = P::POL, .young = P::ID_TELETA, .youngTattoo = P::TBRT,
               .registerText = P::REGISTAR2, .registerNumber = P::REGBR, .registerYear = P::GODREG, .book = P::KNJIGA};
    return t;
}

} // namespace

const common::reproduction::PrintProfile &reproductionPrintProfile()
{
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid for the registered prints.
    static const common::reproduction::PrintProfile profile{
        .tables = printTables(), .allInPeriod = false, .allIdPicture = u"@s14"_s, .holdingIdPicture = u"@s14"_s, .calvingBullWidth = 15};
    return profile;
}

void registerReproductionPrints(ui::ProcedureRegistry &r)
{
    // The names carry no labels, so their order decides which print each one starts. The query is
    // given as a function because it has to be taken from the session of the running print, not at
    // registration.
    common::reproduction::registerPrintProcedures(
        r, {.profile = reproductionPrintProfile(),
            .names = {u"IspisOsemenjavanja"_s, u"KartonOsemen"_s, u"KartonOsemenV"_s, u"KartonOsemenT"_s,
                      u"KartonOsemenTV"_s, u"IzaberiKartonO"_s, u"OsemenGazdinstvo"_s, u"IspisOsemenGazd"_s,
                      u"IspisSvihOsemen"_s, u"IspisLecenja"_s},
            .handedQuery = [](data::Session &session) { return common::takeListQuery(session); }});
}

} // namespace goveda
