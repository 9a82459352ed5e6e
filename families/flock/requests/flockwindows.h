#pragma once
// The windows of a flock's herd-book request, over a program's tables: the
// request list BrowseZahtevHB with the send under the request's number, the
// refresh from the main organisation's registry and the fetch of the issued
// numbers; the request form UpdateZAHTEVHB with the fill of the whole
// organisation or one regional office; the owners on a request
// (BrowseZahtevHBV, UpdateZAHTEVHBV, which fills one owner's animals); the
// central rows PoslatZahtevHB; one owner's lines BrowseHBS with the line form
// UpdateZAHTEVHBS and the owner's animal picker IzaberiOvcuVT; the period
// PeriodZaHB, the prints (flockprint.h, flockletter.h) and UpisDela.
//
// The program names its records and words in a traits class T:
//   using ZAHTEVHB, ZAHTEVHBV, ZAHTEVHBS, HBBROJ, Animal, Births, VLASNICI, MESTA, Sluzbe = <its records>;
//   static FlockTables tables();
//   static QString numbersTitle();    // the caption of the fetch's question
//   static QString periodSwitch();    // the period's first-birth switch
//   static QString ownerLinesText();  // optional: the owners' list's button to an owner's lines
//                                     // ("&STAVKE ZAHTEVA", else)
//   and what flockprint.h and flockletter.h ask;
//   static FlockLineRules lineRules();         // optional: where the programs' lines differ
//   static constexpr bool ownersQueryByCode;   // optional: the owners' list's query asks the owner's
//                                              // code before the place and the office
//   static constexpr bool ownerAboveLines;     // optional: the owner's name above its lines' list
//                                              // (under it, after the count, else)
//   static constexpr ui::MessageIcon askIcon;  // optional: the icon of the send's question and of the
//                                              // fill's about the animals on other requests (exclamation)
//   static constexpr bool refreshAtOnce;       // optional: the refresh's statements in one transaction
//   static constexpr bool refusedByMark;       // optional: the sent rows' refused ones are those the
//                                              // registry marked (a number "0" else, in red)
//   static constexpr bool failedSendKeepsList; // optional: a failed send leaves the request list open
//                                              // (it closes the list, else)
//   static constexpr bool processedSendTold;  // optional: a send the main organisation's processing of
//                                              // the request stops is told (it ends without a word, else)
//   static constexpr bool countedReports;     // optional: the lines the send left out named after it
//                                              // (before it, in the question, else), the animals the
//                                              // registry lacks in one list, the parts filled counted
//                                              // (and not told after a failure), each with its count
//
// The windows themselves are compiled once (flockwindows.cpp) over the
// records' declarations and the flock request's column names;
// registerFlockRequests<T> only hands them the program's records, keys and
// words, and registers the prints over its traits.

#include "common/requests/centralexchange.h"
#include "flockletter.h"
#include "flockparts.h"
#include "flockperiod.h"
#include "flockprint.h"
#include "flockprofile.h"
#include "flockrecords.h"
#include "common/requests/requestwindows.h"


#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <functional>

namespace flock::requests {

// The program's records, keys, words and choices the flock request's windows
// work over.
struct FlockWindowTables
{
    const data::TableDef *head = nullptr;        // the request (BROJ, VRSTA, DATUM, OPIS, totals, marks)
    const data::TableDef *owners = nullptr;      // its owner rows (BROJ, SH_VLASNIKA, UKGRLA, GOTOV)
    const data::TableDef *lines = nullptr;       // its lines
    const data::TableDef *central = nullptr;     // the central rows
    const data::TableDef *animals = nullptr;     // the flock register
    const data::TableDef *ownerCodes = nullptr;  // the owners (SH_VLASNIKA, IME, SH_MESTA)
    const data::TableDef *places = nullptr;      // the owners' places (SH_MESTA, SH_SLUZBE)
    int linesByOwner = -1;                       // the lines' key by owner
    int animalsByTattoo = -1;                    // the register's keys by owner and tattoo, and by owner and ID
    int animalsById = -1;
    FlockTables tables;
    // The request's profile of a kind; the fill of one owner's animals where the flag says so.
    std::function<common::requests::RequestProfile(const data::Dialect &, FlockRequestKind, bool oneOwner)> profile;
    QString numbersTitle;
    QString periodSwitch;
    QString ownerLinesText = QStringLiteral("&STAVKE ZAHTEVA");
    bool ownersQueryByCode = false;
    bool ownerAboveLines = false;
    ui::MessageIcon askIcon = ui::MessageIcon::Exclamation;
    bool refreshAtOnce = false;
    bool refusedByMark = false;
    bool countedReports = false;
    bool failedSendKeepsList = false;
    bool processedSendTold = false;
};

// Registers the flock request's windows, UpisDela and the period.
void registerFlockWindows(ui::ProcedureRegistry &registry, FlockWindowTables tables);

// Registers the flock request's procedures of the program's traits class T.
template<class T>
void registerFlockRequests(ui::ProcedureRegistry &registry)
{
    FlockWindowTables t;
    t.head = &T::ZAHTEVHB::def();
    t.owners = &T::ZAHTEVHBV::def();
    t.lines = &T::ZAHTEVHBS::def();
    t.central = &T::HBBROJ::def();
    t.animals = &T::Animal::def();
    t.ownerCodes = &T::VLASNICI::def();
    t.places = &T::MESTA::def();
    t.linesByOwner = T::ZAHTEVHBS::Key::PO_VLASNIKU;
    t.animalsByTattoo = T::Animal::Key::PO_VL_TET;
    t.animalsById = T::Animal::Key::PO_VL_ACS;
    t.tables = T::tables();
    t.profile = &flockTraitsProfile<T>;
    t.numbersTitle = T::numbersTitle();
    t.periodSwitch = T::periodSwitch();
    if constexpr (requires { T::ownerLinesText(); })
        t.ownerLinesText = T::ownerLinesText();
    if constexpr (requires { T::ownersQueryByCode; })
        t.ownersQueryByCode = T::ownersQueryByCode;
    if constexpr (requires { T::ownerAboveLines; })
        t.ownerAboveLines = T::ownerAboveLines;
    if constexpr (requires { T::askIcon; })
        t.askIcon = T::askIcon;
    if constexpr (requires { T::refreshAtOnce; })
        t.refreshAtOnce = T::refreshAtOnce;
    if constexpr (requires { T::refusedByMark; })
        t.refusedByMark = T::refusedByMark;
    if constexpr (requires { T::countedReports; })
        t.countedReports = T::countedReports;
    if constexpr (requires { T::failedSendKeepsList; })
        t.failedSendKeepsList = T::failedSendKeepsList;
    if constexpr (requires { T::processedSendTold; })
        t.processedSendTold = T::processedSendTold;
    registerFlockWindows(registry, std::move(t));
    FlockPrints<T>::registerPrints(registry);
    FlockLetters<T>::registerLetters(registry);
}

} // namespace flock::requests
