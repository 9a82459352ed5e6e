// Krave's reproduction prints and their procedures: the insemination lists
// (IspisOsemenjavanja, IspisSvihOsemen, OsemenGazdinstvo with IspisOsemenGazd)
// and the insemination cards with their chooser (IzaberiKartonO), over
// common/reproduction.

#include "reproductionprints.h"
#include "reproductionprocedures_p.h"

#include "krave_dict/tables/ABIKOVI.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/LECENJE.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Majke.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/VLASNICI.h"
#include "common/reproduction/reproductionprocedures.h"
#include "platform/report/viewreport.h"

namespace krave::reproduction {

namespace {

// The tables of the reproduction prints: the animal (GRLA) with its dam
// (Majke), the bulls with the sire (ABIKOVI), the owners and places, the
// inseminations, the calvings and the treatments.
common::reproduction::PrintTables printTables()
{
    // Translates Krave's tables into the roles the shared print engine works with. The engine sees
    // only roles, so a field put under the wrong role would print wrong data without any error
    // from the compiler.
    common::reproduction::PrintTables t;
    // Only the addresses of the table definitions are kept; the definitions must live as long as
    // the profile that holds them.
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
    // Two keys serve the two kinds of print: by identifier for one animal, by owner for all
    // animals of a holding. The dam is reached through IDM, while TM and HBMAJKE are the dam's
    // tattoo and herd-book number held in the animal's own row.
    t.animal = {.key = GRLA::Key::Po_IDG, .ownerKey = GRLA::Key::Po_vlasniku_cs4, .identifier = G::IDG, .dam = G::IDM,
                .sire = G::OTAC, .owner = G::SH_VLASNIKA, .status = G::STATUS, .heifer = G::JUNICA, .name = G::IME_GRLA,
                .tattoo = G::TETOVIR_GR, .breed = G::RASA, .birth = G::DATUM, .herdBook = G::HB, .registerNumber = G::MATBR,
                .cullingDay = G::DATIM_IZLUCENJA, .damTattoo = G::TM, .damHerdBook = G::HBMAJKE};
    // The value of the STATUS field, named just above, that counts as culled.
    t.culled = QStringLiteral("I");
    // The breed role takes GR1, the same field the holding's list shows as the bull's breed.
    t.bull = {.number = BIKOVI::F::HB, .name = BIKOVI::F::IME_BIKA, .breed = BIKOVI::F::GR1, .tattoo = BIKOVI::F::TETOVIR,
              .identifier = BIKOVI::F::ID};
    // The owner's place is only a code: SH_MESTA here is matched with the place's code below,
    // which leads to the name to print.
    t.owner = {.code = VLASNICI::F::SH_VLASNIKA, .name = VLASNICI::F::IME, .place = VLASNICI::F::SH_MESTA};
    t.place = {.code = MESTA::F::SH_MESTA, .name = MESTA::F::NAZIV};
    using O = Osemen::F;
    // An insemination links to its animal by IDG and to its bull by BIK_OS, which holds the bull's
    // HB number. The second key, by day, serves the prints that go by period.
    t.service = {.key = Osemen::Key::Po_IDG, .dayKey = Osemen::Key::Po_DATUMU, .animal = O::IDG, .bull = O::BIK_OS,
                 .day = O::DATUM_O, .checkDay = O::DATUM_K, .finding = O::NALAZ, .certificate = O::BRPOTVRDE,
                 .person = O::IMELICA};
    t.treatment = {.key = LECENJE::Key::PO_IDG, .animal = LECENJE::F::IDG, .day = LECENJE::F::DATUM,
                   .finding = LECENJE::F::NALAZ, .treatment = LECENJE::F::LECENJE};
    using P = Promene::F;
    // Here IDG is the dam, not the calf, whose identifier is ID_TELETA. Three dates must be kept
    // apart: DATUM_T is the calving, DAT_OS the service day, and DATUM_O the service as the card
    // uses it.
    t.birth = {.dam = P::IDG, .bull = P::BIK_OS, .day = P::DATUM_T, .rowId = P::RECID, .serviceDay = P::DAT_OS,
               .serviceOfCard = P::DATUM_O, .sex = P::POL, .young = P::ID_TELETA, .youngTattoo = P::TBRT,
               .registerText = P::REGISTAR2, .registerNumber = P::REGBR, .registerYear = P::GODREG, .book = P::KNJIGA};
    return t;
}

} // namespace

const common::reproduction::PrintProfile &printProfile()
{
    // Built once at the first call and never changed; the prints and the registrations below all
    // receive this same object by reference.
    static const common::reproduction::PrintProfile profile{.tables = printTables()};
    return profile;
}

std::unique_ptr<report::ViewReport> makePrint(data::Session &session, Print print, const PrintOptions &options)
{
    // Adds Krave's profile to the caller's choice of print and options; the caller owns the
    // returned print and must keep it while it runs.
    return common::reproduction::makePrint(session, printProfile(), print, options);
}

void registerInseminationPrints(ui::ProcedureRegistry &r)
{
    // The same engine call serves both registrations; the two lists of names share no entry, so no
    // procedure is registered twice between them.
    common::reproduction::registerPrintProcedures(
        r, {.profile = printProfile(),
            .names = {QStringLiteral("IspisOsemenjavanja"), QStringLiteral("IspisSvihOsemen"),
                      QStringLiteral("IspisOsemenGazd"), QStringLiteral("OsemenGazdinstvo")}});
}

void registerCards(ui::ProcedureRegistry &r)
{
    // The chooser is registered in one call with the six cards it chooses among, over the same
    // profile.
    common::reproduction::registerPrintProcedures(
        r, {.profile = printProfile(),
            .names = {QStringLiteral("BlankoKartonO"), QStringLiteral("BlankoKartonOV"), QStringLiteral("KartonOsemen"),
                      QStringLiteral("KartonOsemenV"), QStringLiteral("KartonOsemenT"), QStringLiteral("KartonOsemenTV"),
                      QStringLiteral("IzaberiKartonO")}});
}

} // namespace krave::reproduction
