#pragma once
// The culled cows of a period, breed and regional organisation: selected once
// into the list's work table SPERIOD ("#tmp_izluceno"), with each cow's last
// calving and her lifetime calving and lactation totals; the list's totals;
// and the send of the same rows to the central e-report table EIIZLUCEN_KOD.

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
// What a failed fill tells: the list opens on what the work table holds, so
// what to do about it, then the step's mark "#A " and the engine's words.
QString culledListUnfilled(const data::Result &failed);

// "Ukupno grla:" and "Prosek dana:": the number of rows and their average age
// at culling in days, truncated toward zero; 0 for an empty list.
struct CulledTotals
{
    int animals = 0;
    int averageDays = 0;
};
CulledTotals culledTotals(const QList<qint32> &agesInDays);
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

} // namespace krave::reviews
