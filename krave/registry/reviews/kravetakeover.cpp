/*
 * Declares which tables a take-over of animals copies and runs the shared engine over them. The
 * lactations are added behind the cattle tables, and the same table indices later pick the row
 * counts out of the engine's result.
 */
#include "kravetakeover.h"

#include "families/cattle/registry/takeoverfills.h"
#include "families/cattle/dictionary/cowprofile.h"
#include "krave_dict/dictionary.h"
#include "krave_dict/tables/YYZL.h"
#include "krave_dict/tables/ZLaktac.h"

namespace krave::reviews {

namespace {

// The cattle tables, then the lactations.
enum TakenOverTable { TakenOverLactations = cattle::TakenOverCattleTables };

common::TakeOverDeclaration cowsTakenOver()
{
    common::TakeOverDeclaration d = cattle::takeOverDeclaration(dictionary(), cowProfile());
    // Must be the first table added after the cattle ones, so that its index equals
    // TakenOverLactations.
    common::TakeOverTable &lactations = d.tables.emplace_back();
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

const common::TakeOverDeclaration &cowTakeOver()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const common::TakeOverDeclaration declaration = cowsTakenOver();
    return declaration;
}

TakeOverResult takeOverAnimals(data::Session &session, const TakeOverRequest &request)
{
    TakeOverResult out;
    // Assigns only the shared base part; the three named counts are then filled from its rows.
    static_cast<common::TakeOverResult &>(out) = common::takeOverAnimals(session, cowTakeOver(), request);
    out.events = out.rows.at(cattle::TakenOverEvents);
    out.inseminations = out.rows.at(cattle::TakenOverInseminations);
    out.lactations = out.rows.at(TakenOverLactations);
    return out;
}

} // namespace krave::reviews
