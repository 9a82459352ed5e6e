#pragma once
// The small ruminants' pedigree certificate orders over a program's tables:
// the orders' list PedigreNaloziO and its form UpdatePEDO_N (numbering, the
// settings' defaults, the seller's living animals or the marked ones taken as
// items with the order in one transaction), the marking IzaberiStavkePedigrea
// with its row form UpdateT1ped, the items StavkePedigreaO (their count kept
// in the order, "OBRIŠI SVE" and "BREMENITOST" behind Ctrl+D and Ctrl+B) and
// their form UpdatePEDO, an item's sheet IspisMListaStavke, the request print
// IspisPEDO (IspisPEDONS, IspisPEDOBG not written), the hand-over
// IzvozPedigreaDrugojOOO (flockhandover.h), the request as the central
// database holds it, PedigreZahtevGOO, and the owner's animals to pick one
// from, IzaberiOvcuVID.
//
// The windows and the runs are compiled once in the family's library
// (flockpedigreeorders.cpp and the files beside it) over the tables a program
// hands in as FlockPedigreeTables; they read the records by the field names
// of the flock's shared layout. FlockPedigreeOrders<T> only names a program's
// tables from its traits class T:
//   using Animals, AnimalsAlias, Owners, Places, Offices, Breeds;   // the register and its code lists
//   using Orders, Items, Marks;                     // the orders, their items, the marking work table
//   using RequestHead, RequestItems;                // the central pedigree requests
//   using Births, Production, PlanEwes, PlanPeriods;                // what goes over with an animal
//   using TransferAnimals, TransferBirths, TransferProduction, TransferPlanEwes, TransferPlanPeriods;
//   static const FlockPedigreeWords &words();
// The hand-over names the organisation by its number in the central registry
// (families/flock/owners/registrylink.h).

#include "flockhandover.h"
#include "flockpedigree.h"

#include "platform/data/error.h"
#include "platform/report/viewreport.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

class QWidget;

namespace data {
class Session;
struct TableDef;
} // namespace data
namespace ui {
class ProcedureRegistry;
}

namespace flock::extracts {

// A program's tables of the pedigree orders and its words.
struct FlockPedigreeTables
{
    const data::TableDef *animals = nullptr, *animalsAlias = nullptr, *owners = nullptr, *places = nullptr,
                         *offices = nullptr, *breeds = nullptr;
    const data::TableDef *orders = nullptr, *items = nullptr, *marks = nullptr;
    const data::TableDef *requestHead = nullptr, *requestItems = nullptr;
    const data::TableDef *births = nullptr, *production = nullptr, *planEwes = nullptr, *planPeriods = nullptr;
    const data::TableDef *transferAnimals = nullptr, *transferBirths = nullptr, *transferProduction = nullptr,
                         *transferPlanEwes = nullptr, *transferPlanPeriods = nullptr;
    const FlockPedigreeWords *words = nullptr;
    // The hand-over's tables by their labels (flockpedigree::withHandOver fills them).
    FlockHandOverTables handOver;
};

namespace flockpedigree {

// The marking work table's name, given to the session before each use.
const QString &markingTable();

// `tables` with the hand-over's labels and words filled in from its tables.
FlockPedigreeTables withHandOver(FlockPedigreeTables tables);

// Names the marking table and empties it: what an order form does when it opens.
data::Result resetMarking(data::Session &s, const FlockPedigreeTables &t);
// The owner's living animals (of `breed` when it is not blank) unmarked,
// when the table holds no row yet.
data::Result fillMarking(data::Session &s, const FlockPedigreeTables &t, const QString &owner, const QString &breed);
// Every row marked (1) or cleared (0).
data::Result markAll(data::Session &s, const FlockPedigreeTables &t, int mark);
int markedCount(data::Session &s, const FlockPedigreeTables &t);
// The marked animals by identifier.
QStringList markedAnimals(data::Session &s, const FlockPedigreeTables &t);
// Whether the marking table holds the owner's animals: the choice was opened
// and found some, marked or not.
bool markingHeld(data::Session &s, const FlockPedigreeTables &t);

// The item in the Items buffer filled from the animal `acs` of the
// register (false, nothing changed, when the register lacks it): the buyer
// and the organisation from `fill`, the owner, place and office of the
// animal's owner; only an order's batch (`parentIdByTattoo`) looks a
// parent's identifier missing from the animal's row up by its tattoo and
// takes the herd-book parts and the registry's keys.
bool fillItemFromRegister(data::Session &s, const FlockPedigreeTables &t, const QString &acs,
                          const FlockPedigreeFill &fill, bool parentIdByTattoo);
// Adds an item per living animal of the owner, in tattoo order (or per
// marked animal still in the register), numbered from 1; `added` how
// many. The caller holds the transaction.
data::Result fillOrderFromHolding(data::Session &s, const FlockPedigreeTables &t, const FlockPedigreeFill &fill,
                                  int *added);

// The request of the order in the session's Orders buffer, its items in
// the chosen order (one of requestOrders(), compared upper-cased).
std::unique_ptr<report::ViewReport> pedigreeRequest(data::Session &session, const FlockPedigreeTables &t,
                                                    const QString &order);

// The request head of the order in the Orders buffer, read into the
// RequestHead buffer by the organisation's registration number; without
// one (the order was never handed over) a beep and "Ovaj pedigre nije
// izvezen, nije evidentiran u GOO!", and false.
bool readHandedOverRequest(data::Session &session, const FlockPedigreeTables &t, QWidget *parent);

// Every procedure of the orders by its name; `tables` is kept by reference
// (it lives as long as the registry).
void registerOrders(ui::ProcedureRegistry &registry, const FlockPedigreeTables &tables);

} // namespace flockpedigree

// The orders over the program's traits T (see above).
template<class T>
struct FlockPedigreeOrders
{
    static const FlockPedigreeTables &tables()
    {
        static const FlockPedigreeTables t = flockpedigree::withHandOver({
            .animals = &T::Animals::def(),
            .animalsAlias = &T::AnimalsAlias::def(),
            .owners = &T::Owners::def(),
            .places = &T::Places::def(),
            .offices = &T::Offices::def(),
            .breeds = &T::Breeds::def(),
            .orders = &T::Orders::def(),
            .items = &T::Items::def(),
            .marks = &T::Marks::def(),
            .requestHead = &T::RequestHead::def(),
            .requestItems = &T::RequestItems::def(),
            .births = &T::Births::def(),
            .production = &T::Production::def(),
            .planEwes = &T::PlanEwes::def(),
            .planPeriods = &T::PlanPeriods::def(),
            .transferAnimals = &T::TransferAnimals::def(),
            .transferBirths = &T::TransferBirths::def(),
            .transferProduction = &T::TransferProduction::def(),
            .transferPlanEwes = &T::TransferPlanEwes::def(),
            .transferPlanPeriods = &T::TransferPlanPeriods::def(),
            .words = &T::words(),
            .handOver = {},
        });
        return t;
    }

    static const FlockHandOverTables &handOverTables() { return tables().handOver; }

    static data::Result resetMarking(data::Session &s) { return flockpedigree::resetMarking(s, tables()); }
    static data::Result fillMarking(data::Session &s, const QString &owner, const QString &breed)
    {
        return flockpedigree::fillMarking(s, tables(), owner, breed);
    }
    static data::Result markAll(data::Session &s, int mark) { return flockpedigree::markAll(s, tables(), mark); }
    static int markedCount(data::Session &s) { return flockpedigree::markedCount(s, tables()); }
    static QStringList markedAnimals(data::Session &s) { return flockpedigree::markedAnimals(s, tables()); }

    static std::unique_ptr<report::ViewReport> pedigreeRequest(data::Session &session, const QString &order)
    {
        return flockpedigree::pedigreeRequest(session, tables(), order);
    }
    static bool readHandedOverRequest(data::Session &session, QWidget *parent)
    {
        return flockpedigree::readHandedOverRequest(session, tables(), parent);
    }

    static void registerProcedures(ui::ProcedureRegistry &registry) { flockpedigree::registerOrders(registry, tables()); }
};

} // namespace flock::extracts
