#pragma once
// The request for linear evaluation: a row of the main organisation's request list
// (LOCENZ), which every basic organisation writes and the main organisation reads,
// evaluates and files in its registry.

#include <QtCore/QString>

namespace data { class Session; }

namespace krave {

struct GRLA;

namespace linear {

// The value of LOZ:SIFOSN that marks a request whose scores this organisation took over.
inline constexpr qint32 kTakenOver = 12345;

// StaviNaZahtevLO: puts `animal` (as the calling form holds it) on the request list of
// the organisation `organisationId` (its registration number) and returns the number the
// database gave the request, or 0 when nothing was written. A check that fails, an
// animal already on the list, a refused insert and a failed read of the list are told
// to the user (a failure with the engine's words after it). `sireName` is the name of the
// sire's bull row, empty when the form found none.
qint32 putOnRequest(data::Session &session, const GRLA &animal, const QString &sireName,
                    const QString &organisationId, qint32 today);

} // namespace linear
} // namespace krave

namespace krave::linear {

enum class WithdrawOutcome { Withdrawn, InProcessing, NotFound, Failed };

// Withdraws request `request` of the organisation `organisationId` with one delete that
// also requires that the main organisation has not taken it into processing; when it
// deletes nothing, tells whether the request is in processing or no longer there; a
// delete the database refused is told as such.
WithdrawOutcome withdrawRequest(data::Session &session, qint32 request, const QString &organisationId);

} // namespace krave::linear
