#pragma once
// Ovce's records and words for the flock request of common/requests
// (families/flock/requests/flockrecords.h), and the prints over them for the
// tests (flock::requests::FlockPrints<SheepRequests>: the request, or the
// owner line's sheep, and the owners' summary; FlockLetters<SheepRequests>:
// the sheep due for a request, `owner` empty: the whole register).

#include "ovce_dict/tables/HBBROJ.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "ovce_dict/tables/ZAHTEVHB.h"
#include "ovce_dict/tables/ZAHTEVHBS.h"
#include "ovce_dict/tables/ZAHTEVHBV.h"

#include "families/flock/requests/flockletter.h"
#include "families/flock/requests/flockprint.h"
#include "families/flock/requests/flockrecords.h"

namespace ovce::herdbook {

struct SheepRequests : flock::requests::FlockRequestRecords<ZAHTEVHB, ZAHTEVHBV, ZAHTEVHBS, HBBROJ, Ovce, PJAG, VLASNICI,
                                                              MESTA, Sluzbe>
{
    static QString requestTitle(bool oneOwner);
    static QString letterTitle();
    static QString summaryTitle();
    static QString numbersTitle();
    static QString periodSwitch();
    // The owners' list is queried by the owner's code, place and office.
    static constexpr bool ownersQueryByCode = true;
    // The printed request's PDF: its author (subject and keywords "ZahtevZaHB").
    static inline const QString letterPdfAuthor = QStringLiteral("Ovce");
};

} // namespace ovce::herdbook
