#pragma once
// The roles of MatingPlanProfile that come from the tables of a program whose
// dictionary lays the plans out as the small flocks' programs do (the same
// labels' fields and keys: a male's periods, his females, the lists' work
// table, the per-female summary row, the births, the places). `T` names the
// program's record types:
//
//   Periods, Planned, Work, Animals, Places, Births       (declarePlanTables)
//   ByOffice, ByMale, ByFemale, ByQuarter, PlacesAgain,
//   Offices                                              (declareSummaryTables)
//   Barren                                               (declareBarrenTable)
//
// with ByFemale also the per-female view's current row. The limits, names and
// words stay the program's own.
//
// A program whose plans are laid out and named wholly as the small flocks'
// declares its record types once and takes the rest from flockMatingPlanProfile:
//
//     using Tables = FlockPlanTables<SPARN, SPARS, T1, Ovce, MESTA, PJAG, SPAR_ONR, SPAR_ON, SPAR_OA, SPAR_KV,
//                                    AMESTA, Sluzbe, SPISAKOJ, KPROD, VLASNICI>;
//     MatingPlanProfile p = flockMatingPlanProfile<Tables>(flockProfile());
//     // ... the program's own limits and words

#include "families/flock/matingplans/matingplanprofile.h"

#include <QtCore/QString>

namespace flock::matingplans {

template<class T>
void declarePlanTables(MatingPlanProfile &p)
{
    using N = typename T::Periods::Field;
    using S = typename T::Planned::Field;
    using W = typename T::Work::Field;
    using O = typename T::Animals::Field;
    using A = typename T::ByFemale::Field;
    p.periods = &T::Periods::def();
    p.planned = &T::Planned::def();
    p.work = &T::Work::def();
    p.period = {N::ID, N::GODINA, N::KVARTAL, N::ODDANA, N::DODANA, N::SH_VLASNIKA, N::OPIS, N::MESTO,
                T::Periods::Key::PO_ID};
    p.plan = {S::ID,      S::GODINA,   S::KVARTAL,   S::ODDANA,   S::ID_OVCE,
              S::SH_VLASNIKA, S::TETOVIR, S::NAPOMENA, T::Planned::Key::PO_ID, T::Planned::Key::PO_OVCI,
              T::Planned::Key::PO_KVARTALU};
    p.workFields = {W::RB, W::ID, W::TETOVIR, W::KATEGORIJA, W::HB, W::REGBR, W::SMOTRA, W::OVAN, W::DATUM, W::DATUMPJ,
                    T::Work::Key::PO_ID};
    p.ancestors.fields = {O::TETOVIR_O, O::TETOVIR_M, O::OO,  O::OM,  O::MO,  O::MM,  O::OOO,
                          O::OOM,       O::OMO,       O::OMM, O::MOO, O::MOM, O::MMO, O::MMM};
    p.femaleRow = {&T::ByFemale::def(), A::ID_OVCE, A::SH_VLASNIKA, A::TETOVIR};
    p.placeName = T::Places::Field::NAZIV;
    p.birthService = T::Births::Field::DATUM_O;
    p.birthRegisterOwner = T::Births::Field::REGVLASNIK;
}

// The pairing summaries' session tables (their SQL names the program's).
template<class T>
void declareSummaryTables(MatingPlanProfile &p, const QString &byOffice, const QString &byMale,
                          const QString &byFemale, const QString &byQuarter)
{
    {
        using R = typename T::ByOffice::Field;
        SummaryTable &t = p.byOffice;
        t.table = &T::ByOffice::def();
        t.sqlName = byOffice;
        t.office = R::SH_SLUZBE;
        t.male = R::ID;
        t.count = R::UKUPNO;
        t.owner = R::SH_VLASNIKA;
        t.key = T::ByOffice::Key::PO_ID;
        t.secondKey = T::ByOffice::Key::PO_ROO;
    }
    {
        using R = typename T::ByMale::Field;
        SummaryTable &t = p.byMale;
        t.table = &T::ByMale::def();
        t.sqlName = byMale;
        t.male = R::ID;
        t.count = R::UKUPNO;
        t.owner = R::SH_VLASNIKA;
        t.key = T::ByMale::Key::PO_ID;
    }
    {
        using R = typename T::ByFemale::Field;
        SummaryTable &t = p.byFemale;
        t.table = &T::ByFemale::def();
        t.sqlName = byFemale;
        t.female = R::ID_OVCE;
        t.owner = R::SH_VLASNIKA;
        t.tattoo = R::TETOVIR;
        t.count = R::UKUPNO;
        t.key = T::ByFemale::Key::PO_ID;
        t.secondKey = T::ByFemale::Key::PO_TETOVIRU;
    }
    {
        using R = typename T::ByQuarter::Field;
        SummaryTable &t = p.byQuarter;
        t.table = &T::ByQuarter::def();
        t.sqlName = byQuarter;
        t.year = R::GODINA;
        t.quarter = R::KVARTAL;
        t.from = R::ODDANA;
        t.count = R::UKUPNO;
        t.key = T::ByQuarter::Key::PO_KVARTALU;
    }
    p.placesAgain = &T::PlacesAgain::def();
    p.officeName = T::Offices::Field::NAZIV1;
}

// The work table of the females without a birth in a period (its SQL name the
// program's); the procedures and words stay the program's.
template<class T>
void declareBarrenTable(MatingPlanProfile &p, const QString &sqlName)
{
    using F = typename T::Barren::Field;
    BarrenFemales &b = p.barren;
    b.table = &T::Barren::def();
    b.sqlName = sqlName;
    b.status = F::REDBR;
    b.place = F::SH_MESTA;
    b.lastBirth = F::DATUMSMOTRE;
    b.owner = F::SH_VLASNIKA;
    b.tattoo = F::TETOVIR_GR;
    b.herdbook = F::HB;
    b.id = F::IDG;
    b.birth = F::DATUM;
    b.book = F::KNJIGA;
    b.registerYear = F::GODREG;
    b.registerNumber = F::REGBR;
    b.grade = F::KLASA;
    b.breed = F::RASA;
    b.show = F::SMOTRANO;
    b.ownerName = F::IME;
    b.placeName = F::NAZIV;
    b.pedigree = F::BROJPEDIGREA;
    b.byTattoo = T::Barren::Key::PO_TETOVIRU;
    b.byOwner = T::Barren::Key::PO_VLASNIKU;
}

// The productivity control's work table (one row per female, its SQL name
// the program's), the females' weights taken when the mass is 0, the births'
// note that leaves a row out ("X") and the litter shares; the yield, the
// columns, the procedures and words stay the program's.
template<class T>
void declareProductivityTable(MatingPlanProfile &p, const QString &sqlName)
{
    using F = typename T::Productivity::Field;
    using A = typename T::Animals::Field;
    ProductivityControl &k = p.productivity;
    k.table = &T::Productivity::def();
    k.sqlName = sqlName;
    k.tattoo = F::TETOVIR;
    k.herdbook = F::HB;
    k.id = F::ACS;
    k.birth = F::DATUM;
    k.sireTattoo = F::TETOVIR_O;
    k.damTattoo = F::TETOVIR_M;
    k.mass = F::TMASA;
    k.yield = F::PRINOS;
    k.births = F::BROJJ;
    k.bornCount = F::BROJ_ROD;
    k.weanedCount = F::BROJ_ZAL;
    k.bornMass = F::MASA_ROD;
    k.weanedMass = F::MASA_ZAL;
    k.lastBirth = F::DATUM_PJ;
    k.byTattoo = T::Productivity::Key::PO_TETOVIRU;
    k.massFallbacks = {A::TEZ3, A::TEZ2, A::TEZ1};
    k.birthNote = T::Births::Field::MANA;
    k.leftOutNote = QStringLiteral("X");
    k.litterShares = {1, 0.5, 0.333, 0.25};
    k.ownerAddress = T::Owners::Field::ADRESA;
    k.periodDialog = QStringLiteral("OdDoDatumaRasa");
}

// The progeny test's births: the young's and the birth's descriptions, the
// note, the keys by sire and by owner and sire, and the two procedures.
template<class T>
void declareProgenyTable(MatingPlanProfile &p)
{
    using B = typename T::Births;
    ProgenyTest &g = p.progeny;
    g.youngDescription = B::Field::OPIS1;
    g.birthDescription = B::Field::OPIS2;
    g.note = B::Field::MANA;
    g.byMale = B::Key::PO_IDO;
    g.byOwnerSire = B::Key::PO_TETOVIR_O;
    g.maleProcedure = QStringLiteral("BioTest1");
    g.queryProcedure = QStringLiteral("BioTest");
}

// The record types of a program whose plans are laid out as the small flocks':
// a male's periods, his females, the lists' work table, the animals, places and
// births, the four summaries' rows, the places' second buffer, the offices, the
// females without a birth, the productivity control's rows and the owners.
template<class PeriodsT, class PlannedT, class WorkT, class AnimalsT, class PlacesT, class BirthsT, class ByOfficeT,
         class ByMaleT, class ByFemaleT, class ByQuarterT, class PlacesAgainT, class OfficesT, class BarrenT,
         class ProductivityT, class OwnersT>
struct FlockPlanTables
{
    using Periods = PeriodsT;
    using Planned = PlannedT;
    using Work = WorkT;
    using Animals = AnimalsT;
    using Places = PlacesT;
    using Births = BirthsT;
    using ByOffice = ByOfficeT;
    using ByMale = ByMaleT;
    using ByFemale = ByFemaleT;
    using ByQuarter = ByQuarterT;
    using PlacesAgain = PlacesAgainT;
    using Offices = OfficesT;
    using Barren = BarrenT;
    using Productivity = ProductivityT;
    using Owners = OwnersT;
};

// The procedures' names both small flocks' programs give their plans.
inline PlanProcedures flockPlanProcedures()
{
    PlanProcedures n;
    n.malePlan = QStringLiteral("SparivanjeOvce");
    n.periodForm = QStringLiteral("UpdateSPARN");
    n.selection = QStringLiteral("IzaberiSparivanje");
    n.selectionForm = QStringLiteral("UpdateT1");
    n.femalePicker = QStringLiteral("IzaberiAOvcu");
    n.planned = QStringLiteral("SpareneOvce");
    n.plannedForm = QStringLiteral("UpdateSPARS");
    n.periodPrint = QStringLiteral("SpisakSparenihOvaca");
    n.ownerPrint = QStringLiteral("IspisSparenih");
    n.allPrint = QStringLiteral("IspisSvihSparenih");
    n.femalePrint = QStringLiteral("SpisakSparenih_po_ovcama");
    n.unplanned = QStringLiteral("SpisakNesparenih");
    n.unplannedPrint = QStringLiteral("IspisNesparenih");
    n.creation = QStringLiteral("KreiranjeSparivanja");
    n.yearQuarter = QStringLiteral("OdaberiKvartal");
    n.ownerPicker = QStringLiteral("SelectOdgajivac");
    n.copies = QStringLiteral("IzborBrojaKopija");
    return n;
}

// The summaries' procedures' names both small flocks' programs give them.
inline SummaryProcedures flockSummaryProcedures()
{
    SummaryProcedures n;
    n.byOffice = QStringLiteral("Sparivanje_ovan_rek");
    n.byMale = QStringLiteral("Sparivanje_ovan");
    n.byFemale = QStringLiteral("Sparivanje_ovca");
    n.byQuarter = QStringLiteral("Sparivanje_kvartal");
    n.officeItems = QStringLiteral("VidiSparivanje_onrek");
    n.maleItems = QStringLiteral("VidiSparivanje_on");
    n.femaleItems = QStringLiteral("VidiSparivanje_oa");
    n.quarterItems = QStringLiteral("VidiSparivanje_kv");
    n.allItems = QStringLiteral("SparivanjeSveStavke");
    n.choice = QStringLiteral("OdaberiKvartal_vla");
    n.summary = QStringLiteral("IspisSparivanjeOvan_rek");
    n.officeLists = QStringLiteral("IspisSpiskaSparenih_zaroo");
    n.maleList = QStringLiteral("SpisakSparenih_on");
    n.dayList = QStringLiteral("IspisSpiskaSparenih_kv");
    n.quarterList = QStringLiteral("IspisSpiskaSparenih_ceokv");
    n.itemsPrint = QStringLiteral("SpisakSparenih_sve");
    n.quarterRecap = QStringLiteral("IspisSparRekap_kv");
    n.officePicker = QStringLiteral("BrowseSluzbe");
    n.choiceOwnerPicker = QStringLiteral("IzborVlasnika1");
    n.savedQueries = QStringLiteral("SparivanjeSveStavke");
    return n;
}

// The profile both small flocks' programs give their plans, over their record
// types `T` (as FlockPlanTables names them) and `flock`: every table and its
// SQL name, the candidates' limits (300 days, 210 for a young breed marked
// "R"), 94 days' look-back, a second's wait for the creation's lock, the
// working year's and the registration number's settings, the owner ".X" the
// items leave out, every procedure's name, and the words both keep alike.
// The program adds the rest: the quarter-five rule and the layout choices,
// its animals' words, the productivity's yield and columns, the progeny
// test's words.
template<class T>
MatingPlanProfile flockMatingPlanProfile(const flock::FlockProfile &flock)
{
    MatingPlanProfile p;
    p.flock = &flock;
    declarePlanTables<T>(p);
    p.age = 300;
    p.youngBreedAge = 210;
    p.youngBreedPrefix = QStringLiteral("R");
    p.overlapLookBack = 94;
    p.creationLockWaitMs = 1000;
    p.selectionTable = QStringLiteral("#zzz_spar_t1");
    p.unplannedTable = QStringLiteral("#zzz_nespar_t1");
    p.creationTable = QStringLiteral("#t1_krerajspar");
    p.names = flockPlanProcedures();
    p.words.lastMaleColumn = QStringLiteral("OVAN");
    p.words.plannedFemalePrompt = QStringLiteral("ID OVCE:");

    declareSummaryTables<T>(p, QStringLiteral("#zzz_spar_onr"), QStringLiteral("#zzz_spar_on"),
                            QStringLiteral("#zzz_spar_oa"), QStringLiteral("#zzz_spar_kv"));
    p.organisationIdSetting = QStringLiteral("MATICNIBROJ");
    p.itemsLeftOutOwner = QStringLiteral(".X");
    p.summaryNames = flockSummaryProcedures();
    p.summaryWords.maleOffice = QStringLiteral("ROO OVNA");
    p.summaryWords.femaleOffice = QStringLiteral("ROO OVACA");
    p.summaryWords.byMaleOrder = QStringLiteral("PO IDu OVNA");

    declareBarrenTable<T>(p, QStringLiteral("#zzz_tmp_nj"));
    p.barren.list = QStringLiteral("SpisakNeJagnjene");
    p.barren.print = QStringLiteral("IspisNeJagnjene");
    p.barren.periodDialog = QStringLiteral("OdDoDatuma");

    declareProductivityTable<T>(p, QStringLiteral("#zzz_kprod_o"));
    p.productivity.procedure = QStringLiteral("KontrolaProduktOvce");

    declareProgenyTable<T>(p);
    return p;
}

} // namespace flock::matingplans
