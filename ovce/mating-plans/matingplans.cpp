#include "matingplans.h"

#include "ovce/registry/sheepprofile.h"

#include "common/matingplans/matingplanprofile.h"
#include "common/matingplans/matingplanwindows.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/SPARN.h"
#include "ovce_dict/tables/SPARS.h"
#include "ovce_dict/tables/SPAR_OA.h"
#include "ovce_dict/tables/T1.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

common::matingplans::MatingPlanProfile makeProfile()
{
    using N = SPARN::Field;
    using S = SPARS::Field;
    using W = T1::Field;
    using O = Ovce::Field;
    common::matingplans::MatingPlanProfile p;
    p.flock = &sheepProfile();
    p.periods = &SPARN::def();
    p.planned = &SPARS::def();
    p.work = &T1::def();
    p.period = {N::ID, N::GODINA, N::KVARTAL, N::ODDANA, N::DODANA, N::SH_VLASNIKA, N::OPIS, N::MESTO, SPARN::Key::PO_ID};
    p.plan = {S::ID,       S::GODINA,         S::KVARTAL,       S::ODDANA,        S::ID_OVCE, S::SH_VLASNIKA,
              S::TETOVIR,  S::NAPOMENA,       SPARS::Key::PO_ID, SPARS::Key::PO_OVCI, SPARS::Key::PO_KVARTALU};
    p.workFields = {W::RB, W::ID, W::TETOVIR, W::KATEGORIJA, W::HB, W::REGBR, W::SMOTRA, W::OVAN, W::DATUM, W::DATUMPJ,
                    T1::Key::PO_ID};
    p.ancestors.fields = {O::TETOVIR_O, O::TETOVIR_M, O::OO,  O::OM,  O::MO,  O::MM,  O::OOO,
                          O::OOM,       O::OMO,       O::OMM, O::MOO, O::MOM, O::MMO, O::MMM};
    p.femaleRow = {&SPAR_OA::def(), SPAR_OA::Field::ID_OVCE, SPAR_OA::Field::SH_VLASNIKA, SPAR_OA::Field::TETOVIR};
    p.placeName = MESTA::Field::NAZIV;
    p.birthService = PJAG::Field::DATUM_O;
    p.birthRegisterOwner = PJAG::Field::REGVLASNIK;
    p.age = 300;
    p.youngBreedAge = 210;
    p.youngBreedPrefix = u"R"_s;
    p.overlapLookBack = 94;
    p.leaveOutQuarterFive = true;
    p.creationLockWaitMs = 1000;
    p.selectionTable = u"#zzz_spar_t1"_s;
    p.unplannedTable = u"#zzz_nespar_t1"_s;
    p.creationTable = u"#t1_krerajspar"_s;
    p.yearSetting = u"GODINA"_s;

    common::matingplans::PlanProcedures &n = p.names;
    n.malePlan = u"SparivanjeOvce"_s;
    n.periodForm = u"UpdateSPARN"_s;
    n.selection = u"IzaberiSparivanje"_s;
    n.selectionForm = u"UpdateT1"_s;
    n.femalePicker = u"IzaberiAOvcu"_s;
    n.planned = u"SpareneOvce"_s;
    n.plannedForm = u"UpdateSPARS"_s;
    n.periodPrint = u"SpisakSparenihOvaca"_s;
    n.ownerPrint = u"IspisSparenih"_s;
    n.allPrint = u"IspisSvihSparenih"_s;
    n.femalePrint = u"SpisakSparenih_po_ovcama"_s;
    n.unplanned = u"SpisakNesparenih"_s;
    n.unplannedPrint = u"IspisNesparenih"_s;
    n.creation = u"KreiranjeSparivanja"_s;
    n.yearQuarter = u"OdaberiKvartal"_s;
    n.ownerPicker = u"SelectOdgajivac"_s;
    n.copies = u"IzborBrojaKopija"_s;

    common::matingplans::PlanWords &w = p.words;
    w.malePlanTitle = u"SPARIVANJE - OVAN"_s;
    w.plannedTitle = u"SPISAK SPARENIH OVACA"_s;
    w.maleLabel = u"OVAN ID:"_s;
    w.femaleColumn = u"ID OVCE"_s;
    w.noRegistryKey = u"Ovan nije povezan sa GOO, unesti mu ključ!"_s;
    w.noLicence = u"Ovan nema dozvolu ili mu je istekla"_s;
    w.printMaleId = u"ID OVNA:"_s;
    w.printMaleTattoo = u"TETOVIR OVNA:"_s;
    w.femalePrintTitle = u"ISPIS SPARENIH OVACA"_s;
    w.femalePrintId = u"ID OVCE :"_s;
    w.femalePrintMale = u"ID OVNA"_s;
    w.creationTitle = u"KREIRAJ SPISAK SPARENIH NA OSNOVU UNETIH JAGNJENJA"_s;
    w.creationQuestion = u"Kreiraj sparivanje na osnovu unetih jagnjenja?"_s;
    w.creationDone = u"Kreirana su sparivanja na osnovu unetih jagnjenja."_s;
    w.periodOwnerColumn = u"VLASNIK OVACA"_s;
    w.lastMaleColumn = u"OVAN"_s;
    w.lastBirthColumn = u"DATUM JAG."_s;
    w.plannedFemalePrompt = u"ID OVCE:"_s;
    w.lastBirthPrintColumn = u"DATUM POSL. JAGNJENJA"_s;
    return p;
}

} // namespace

const common::matingplans::MatingPlanProfile &matingPlanProfile()
{
    static const common::matingplans::MatingPlanProfile profile = makeProfile();
    return profile;
}

void registerMatingPlanProcedures(ui::ProcedureRegistry &registry)
{
    common::matingplans::registerMatingPlanWindows(registry, matingPlanProfile());
}

} // namespace ovce
