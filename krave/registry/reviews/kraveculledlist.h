#pragma once
// The culled cows of a period, breed and regional organisation: selected once
// into the list's work table SPERIOD ("#tmp_izluceno"), with each cow's last
// calving and her lifetime calving and lactation totals; the list's totals;
// and the send of the same rows to the central e-report table EIIZLUCEN_KOD.

#include "families/cattle/herdcounts/culledlist.h"
#include "platform/data/error.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace data { class Session; }

namespace krave::reviews {

inline constexpr const char *kCulledTable = "#tmp_izluceno";

struct CulledQuery
{
    qint32 from = 0;          // culling dates from (included)
    qint32 to = 0;            // to (included)
    QString breed;            // the breed chosen
    QString mergeSetting;     // setting "Spoj HF i RHF": "DA" (any case) lists RHF with HF
    int office = 0;           // regional organisation of the owner's place
};

// The second breed listed with `breed`: RHF for HF when the setting says "DA",
// else the breed itself.
QString secondBreed(const QString &breed, const QString &mergeSetting);

// Names, creates and fills SPERIOD with one row per culled cow of the query
// whose owner and owner's place exist. `rows` gets the number listed.
data::Result fillCulledList(data::Session &session, const CulledQuery &query, int *rows = nullptr);
// What a failed fill tells (the cattle family's culled list).
using cattle::herdcounts::culledListUnfilled;

// "Ukupno grla:" and "Prosek dana:" (the cattle family's culled list).
using cattle::herdcounts::CulledTotals;
using cattle::herdcounts::culledTotals;
// The same over every row of the work table.
CulledTotals culledTotals(data::Session &session, data::Result *result = nullptr);

// What the user confirmed to send, with the code printed on every page.
struct CentralSend
{
    QString code;             // the send code (see sendCode)
    int year = 0;             // EIPERIODI.GODINA of the "Izlucena" row
    qint32 from = 0;          // the list's period
    qint32 to = 0;
    QString organisationName; // NAZIVFIRME
    QString organisationId;   // MaticniBrojOOO
};

// The send code: today as yyyy-mm-dd, "-", the time as hhmmss.
QString sendCode(qint32 today, qint32 clock);

// The year of the central "Izlucena" report period; RecordNotFound when the
// main organisation has not defined it.
data::Result culledReportYear(data::Session &session, int *year);

// Inserts into the central EIIZLUCEN_KOD one row per listed cow whose animal,
// owner, place and regional organisation are found, leaving out organisations
// marked "BG", under the send's code (refused when the organisation already
// sent that code); in one transaction on the session's connection, so either
// every row is there or none. `rows` gets the number sent (0 after a failure),
// `leftOut` the listed cows the send left out (no owner, place or office found).
data::Result sendCulledToCentral(data::Session &session, const CentralSend &send, int *rows = nullptr,
                                 int *leftOut = nullptr);

// The culled list SpisakIzlucenih: the cattle family's list over SPERIOD
// filled by fillCulledList (the setting "Spoj HF i RHF" read as it opens),
// the working year "Godina", "Ukupno grla:" with "Prosek dana:", the animal
// list's saved queries and "IZVOZ .txt".
cattle::herdcounts::CulledListProfile culledListProfile();

} // namespace krave::reviews
