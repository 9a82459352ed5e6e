#pragma once
// The 300 extract: the organisation's herd-book extract limited to the 300
// youngest cows that calved lately (or were inseminated after their last
// calving), numbered 1 to 300, followed by the further cows that calved in a
// period, numbered on (they count for the subsidy for cows rearing calves for
// fattening). A cow is taken once.

#include "platform/data/error.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

namespace data { class Session; }

namespace common::extracts {

struct Extract300Row
{
    int number = 0;                              // RB
    QString id, name, tattoo, herdBook, part;    // IDG, IME, TETOVIR_GR, HB (with its prefix), DEOGME
    qint32 born = 0;
    QString calfRegister;                        // REGISTAR
    qint32 showNumber = 0;                       // RBSMOTRA
    QString sire, sireName, sireId;              // OTAC, IME_BIKA, IDBIKA
    qint32 sireKey = 0;                          // the sire's central key (0: none)
    QString damTattoo, damId, damHerdBook, damPart;
    qint32 lastCalving = 0, lastInsemination = 0;   // DATUMT, DATUMO (0 when before the calving)
    QString calf;                                // ID_TELETA
    int parity = 0;
    QString breed;
    QString ownerCode, owner, address, holding, place;   // SH_VLASNIKA, VLASNIK, ADRESA, BPG, MESTO
    QString office;                              // the owner's regional organisation's number
    QString holdingId, holdingAddress, holdingPlace;   // HID, HIDADRESA, HIDMESTO
};

struct Extract300Period
{
    qint32 from = 0, to = 0;
    int limit = 300;
    int recentDays = 210;   // a calving at most this many days before `to` is recent
};

// Both passes over the herd-book cows, youngest first; `progress` is told the
// number of cows the table holds so far.
QList<Extract300Row> build300(data::Session &session, const Extract300Period &period, data::Result *error,
                              const std::function<void(int rows)> &progress = {});

} // namespace common::extracts
