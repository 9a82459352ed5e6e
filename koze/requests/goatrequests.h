/*
 * Binds Koze's record types, texts and switches to the shared flock request templates at compile
 * time. The prints, letters and procedure registration take GoatRequests as a template argument
 * and read its static members, so no object of it is needed. The two profile functions turn the
 * same traits into run-time values for the steps that fill, send, refresh and fetch a request.
 */
#pragma once
// Koze's records, tables and words for the flock request of common/requests.

#include "koze_dict/tables/HBBROJ.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PJAG.h"
#include "koze_dict/tables/Sluzbe.h"
#include "koze_dict/tables/VLASNICI.h"
#include "koze_dict/tables/ZAHTEVHB.h"
#include "koze_dict/tables/ZAHTEVHBS.h"
#include "koze_dict/tables/ZAHTEVHBV.h"

#include "families/flock/requests/flockparts.h"
#include "families/flock/requests/flockrecords.h"

#include "platform/ui/messagebox.h"

#include <memory>
#include <span>
#include <utility>

namespace data { class Dialect; class Session; }
namespace report { class ViewReport; }

namespace koze::requests {

struct GoatRequests : flock::requests::FlockRequestRecords<ZAHTEVHB, ZAHTEVHBV, ZAHTEVHBS, HBBROJ, Ovce, PJAG,
                                                             VLASNICI, MESTA, Sluzbe>
{
    static flock::requests::FlockLineRules lineRules();
    // For one owner this returns letterTitle(), so a change to that text also changes the
    // one-owner request.
    static QString requestTitle(bool oneOwner);
    static QString letterTitle();
    static QString summaryTitle();
    static QString numbersTitle();
    static QString periodSwitch();
    static QString ownerLinesText();
    // The span only views its columns, so they must live in static storage, never in a local
    // array.
    static std::span<const flock::requests::LetterColumn> requestColumns(bool oneOwner);
    static std::span<const flock::requests::LetterColumn> letterColumns(bool oneOwner);
    static constexpr bool countedReports = true;
    static constexpr bool failedSendKeepsList = true;
    static constexpr bool processedSendTold = true;
    static constexpr ui::MessageIcon askIcon = ui::MessageIcon::Question;
    static constexpr bool refusedByMark = true;
    static constexpr bool refreshAtOnce = true;
    static constexpr bool ownerLetterScanCopy = true;
    static constexpr bool summaryCountSecond = true;
    // Without the switch even a reversed period prints the goats due; with it, such a period
    // prints none.
    static constexpr bool letterPeriodOnlyWithSwitch = true;
    static constexpr bool ownerAboveLines = true;
};

using Kind = flock::requests::FlockRequestKind;

// `oneOwner`: the fill of one owner's goats, which looks a parent up by its tattoo first.
common::requests::RequestProfile requestProfile(const data::Dialect &dialect, Kind kind, bool oneOwner = false);
flock::requests::RegistryProfile registryProfile();

} // namespace koze::requests
