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
#include "families/flock/requests/flockprofile.h"

#include <memory>
#include <span>
#include <utility>

namespace data { class Dialect; class Session; }
namespace report { class ViewReport; }
namespace ui { class ListDeclaration; }

namespace koze::requests {

struct GoatRequests
{
    using ZAHTEVHB = koze::ZAHTEVHB;
    using ZAHTEVHBV = koze::ZAHTEVHBV;
    using ZAHTEVHBS = koze::ZAHTEVHBS;
    using HBBROJ = koze::HBBROJ;
    using Animal = koze::Ovce;
    using Births = koze::PJAG;
    using VLASNICI = koze::VLASNICI;
    using MESTA = koze::MESTA;
    using Sluzbe = koze::Sluzbe;

    static common::requests::FlockTables tables();
    static common::requests::FlockLineRules lineRules();
    static QString requestTitle(bool oneOwner);
    static QString letterTitle();
    static QString summaryTitle();
    static QString numbersTitle();
    static QString periodSwitch();
    static std::span<const common::requests::LetterColumn> requestColumns(bool oneOwner);
    static std::span<const common::requests::LetterColumn> letterColumns(bool oneOwner);
    // One owner's letter starts from the pedigree's numbers, the register's from the parents' own fields.
    static std::pair<const char *, const char *> letterParents(bool oneOwner);
    // "VLASNICI NA ZAHTEVU" with the request above it, queried by the owner's place and office.
    static void ownersList(ui::ListDeclaration &list, int ownerJoin);
    static constexpr bool ownersCaption = true;
    static constexpr bool countedReports = true;
    static constexpr bool refusedByMark = true;
    static constexpr bool refreshAtOnce = true;
    static constexpr bool ownerLetterScanCopy = true;
    static constexpr bool summaryCountSecond = true;
};

using Kind = common::requests::FlockRequestKind;

common::requests::RequestProfile requestProfile(const data::Dialect &dialect, Kind kind);
common::requests::RegistryProfile registryProfile();

// The prints, for the tests: the request (or the owner line's goats), the
// owners' summary, and the goat register's letter (`owner` empty: every owner).
std::unique_ptr<report::ViewReport> requestLetter(data::Session &session, bool oneOwner);
std::unique_ptr<report::ViewReport> requestOwnerSummary(data::Session &session);
std::unique_ptr<report::ViewReport> goatLetter(data::Session &session, const QString &owner);

} // namespace koze::requests
