/*
 * Describes Krave's tables to the shared take-over in common and passes requests on to it. The
 * declaration is built once and names the animal, owner and place fields plus three dependent
 * tables; the shared code returns row counts by table position, which are then copied into named
 * fields. The enum, the table list and those counts must therefore keep the same order.
 */
#include "takeover.h"

#include "common/dictionary/krave/cowprofile.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/YYGRLA.h"
#include "krave_dict/tables/YYOSEM.h"
#include "krave_dict/tables/YYPROMENE.h"
#include "krave_dict/tables/YYZL.h"
#include "krave_dict/tables/ZLaktac.h"

namespace krave::reviews {

namespace {

// The declared tables, in their order.
enum TakenOverTable { TakenOverEvents, TakenOverInseminations, TakenOverLactations };

// Only pointers to table definitions and field or key numbers are filled in; no database is
// touched here.
common::TakeOverDeclaration cowsTakenOver()
{
    common::TakeOverDeclaration d;
    d.animals = &cowProfile();
    d.transferAnimals = &YYGRLA::def();
    d.transferCode = YYGRLA::Field::KOD;
    d.owners = &VLASNICI::def();
    d.ownersKey = VLASNICI::Key::Po_ShVlasnika;
    d.ownerCode = VLASNICI::Field::SH_VLASNIKA;
    d.ownerPlace = VLASNICI::Field::SH_MESTA;
    d.places = &MESTA::def();
    d.placesKey = MESTA::Key::PO_SIFRI;
    d.placeCode = MESTA::Field::SH_MESTA;
    d.placeOffice = MESTA::Field::SH_SLUZBE;
    d.revivingWays = {QStringLiteral("Prekid kontrole")};
    d.revivingWayBeginnings = {QStringLiteral("Prodaja")};

    // The list gets its full size before references into it are taken, since a later resize could
    // leave them dangling. A fourth table needs a new enum entry and a larger size here.
    d.tables.resize(3);
    common::TakeOverTable &events = d.tables[TakenOverEvents];
    events.table = &Promene::def();
    events.transfer = &YYPROMENE::def();
    events.transferCode = YYPROMENE::Field::KOD;
    events.animal = Promene::Field::IDG;
    // Events alone set a rule and a row id; the other two tables name a key starting from the
    // animal instead and keep the default rule.
    events.rule = common::TakeOverRule::ReplaceImported;
    events.rowId = Promene::Field::RECID;
    events.owner = Promene::Field::SH_VLASNIKA;
    events.place = Promene::Field::SH_MESTA;
    // Lactations also carry owner and place but leave this flag at its default, so only events are
    // marked to follow an owner move.
    events.followsOwnerMove = true;
    events.registerBook = Promene::Field::KNJIGA;
    events.registerNumber = Promene::Field::REGBR;
    events.registerYear = Promene::Field::GODREG;
    events.formerRegister = Promene::Field::REGISTAR2;
    // REGBR and KNJIGA are also the sources of the REGISTAR2 reference, so that text has to be
    // composed before they are cleared. GODREG is a source too but is not cleared.
    events.cleared = {Promene::Field::REGBR, Promene::Field::KNJIGA, Promene::Field::PREKNJIGA};

    // No owner or place field is named for inseminations; they are tied to the animal alone.
    common::TakeOverTable &inseminations = d.tables[TakenOverInseminations];
    inseminations.table = &Osemen::def();
    inseminations.transfer = &YYOSEM::def();
    inseminations.transferCode = YYOSEM::Field::KOD;
    inseminations.animal = Osemen::Field::IDG;
    inseminations.key = Osemen::Key::Po_IDG;

    common::TakeOverTable &lactations = d.tables[TakenOverLactations];
    lactations.table = &ZLaktac::def();
    lactations.transfer = &YYZL::def();
    lactations.transferCode = YYZL::Field::KOD;
    lactations.animal = ZLaktac::Field::IDG;
    lactations.key = ZLaktac::Key::Po_IDG;
    lactations.owner = ZLaktac::Field::SH_VLASNIKA;
    lactations.place = ZLaktac::Field::SH_MESTA;
    return d;
}

} // namespace

// The static is built on the first call and lives until the program ends, so callers may keep its
// address, as the take-over window does.
const common::TakeOverDeclaration &cowTakeOver()
{
    static const common::TakeOverDeclaration declaration = cowsTakenOver();
    return declaration;
}

TakeOverResult takeOverAnimals(data::Session &session, const TakeOverRequest &request)
{
    TakeOverResult out;
    static_cast<common::TakeOverResult &>(out) = common::takeOverAnimals(session, cowTakeOver(), request);
    // Each enum value is the position of its table in the declaration, so rows must hold an entry
    // for all three, whatever the outcome in result.
    out.events = out.rows.at(TakenOverEvents);
    out.inseminations = out.rows.at(TakenOverInseminations);
    out.lactations = out.rows.at(TakenOverLactations);
    return out;
}

} // namespace krave::reviews
