#pragma once
// A flock program's commission records over its tables (flockrecords.h):
// the heads of a show year (`KZapisniciOvceNS`), a head's form with the
// take-over, the rebuild and the numbering (`UpdateKZAPO_N_NS`,
// `SetPreuzimanjeKZ`), a record's items (`ZapisnikO_NS`) with the hidden
// tools, an item's form (`UpdateKZAPO_NS`), the record's print in Cyrillic in
// two layouts (`IspisZapisnikaO_NS`, `IspisZapisnikaOA_NS`) and the year's
// heads (`SpisakSmotriO`).
//
// The windows and prints are compiled once in the family's library
// (flockrecordwindows.cpp, flockrecordlists.cpp, flockrecorditems.cpp,
// flockrecordprints.cpp) over the tables a program hands in as
// FlockRecordTables; they read the records by the field names both flock
// programs keep. `T` names the program's types and values:
//   using Heads, Items, Animal, Owners, Places, Offices, Breeds;   // KZAPO_N_NS, KZAPO_NS, Ovce, VLASNICI, MESTA, Sluzbe, Rase
//   static FlockRecordProfile recordProfile();
//   static const FlockShowWords &words();
// A program calls `registerFlockRecordProcedures<T>`; it links common_owners
// and common_frame.

#include "flockrecords.h"
#include "flockshowwords.h"

#include "platform/report/viewreport.h"

#include <memory>

namespace data {
class Session;
struct TableDef;
} // namespace data
namespace ui {
class ProcedureRegistry;
}

namespace flock::shows {

// A program's tables of the commission records, its record profile and words.
struct FlockRecordTables
{
    const data::TableDef *heads = nullptr, *items = nullptr, *animal = nullptr, *owners = nullptr,
                         *places = nullptr, *offices = nullptr, *breeds = nullptr;
    FlockRecordProfile (*recordProfile)() = nullptr;
    const FlockShowWords &(*words)() = nullptr;
};

template<class T>
const FlockRecordTables &flockRecordTables()
{
    static const FlockRecordTables t{
        .heads = &T::Heads::def(),
        .items = &T::Items::def(),
        .animal = &T::Animal::def(),
        .owners = &T::Owners::def(),
        .places = &T::Places::def(),
        .offices = &T::Offices::def(),
        .breeds = &T::Breeds::def(),
        .recordProfile = &T::recordProfile,
        .words = &T::words,
    };
    return t;
}

// The record in the heads' buffer printed in Cyrillic, its items by their
// number; `autochthonous` the layout signed by the three organisations.
std::unique_ptr<report::ViewReport> commissionRecordPrint(data::Session &session, const FlockRecordTables &t,
                                                          bool autochthonous);
// The heads of `year` with their counts, by the owner's code or name.
std::unique_ptr<report::ViewReport> yearsRecordsPrint(data::Session &session, const FlockRecordTables &t, int year,
                                                      bool byName);
// Registers the records' lists, forms and prints by the names the menu and
// the buttons use; `t` is kept by reference (it lives as long as the registry).
void registerFlockRecordProcedures(ui::ProcedureRegistry &r, const FlockRecordTables &t);
// The typed holding's dialog of the heads' "UPIS HIDOVA" (`UpisIzabranogHIDsmotra`).
void registerFlockChosenHolding(ui::ProcedureRegistry &r, const FlockRecordTables &t);

template<class T>
std::unique_ptr<report::ViewReport> commissionRecordPrint(data::Session &session, bool autochthonous)
{
    return commissionRecordPrint(session, flockRecordTables<T>(), autochthonous);
}

template<class T>
std::unique_ptr<report::ViewReport> yearsRecordsPrint(data::Session &session, int year, bool byName)
{
    return yearsRecordsPrint(session, flockRecordTables<T>(), year, byName);
}

template<class T>
void registerFlockRecordProcedures(ui::ProcedureRegistry &r)
{
    registerFlockRecordProcedures(r, flockRecordTables<T>());
}

template<class T>
void registerFlockChosenHolding(ui::ProcedureRegistry &r)
{
    registerFlockChosenHolding(r, flockRecordTables<T>());
}

} // namespace flock::shows
