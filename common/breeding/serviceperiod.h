#pragma once
// The service period of a cow: the days from her calving in a period to her
// conception. One statement fills a session table of the service-period
// layout (IDG, IDM, DATUM, HBOTAC, DATUMT, TEL, DATUMO, OSEM, DATUMSP,
// DANASP, HBOSEM, SH_VLASNIKA, VLASNIK, SH_MESTA, MESTO, RASA, ID4,
// SH_SLUZBE, HB and the zeroed rest) for the pregnant or the non-pregnant
// cows:
// - the calving: the latest calving of the period (from..to, both included)
//   of an animal not culled whose owner is active, with the highest parity of
//   the period's calvings;
// - the insemination: the latest after that calving up to `to`, and how many
//   there were; the owner's place must exist;
// - pregnant: that insemination's finding is not "-" and does not begin with
//   "N" (an empty one included), and it lies at most `guardDays` after the
//   calving; the period ends at the insemination;
// - not pregnant: the finding is "-" or begins with "N", and `to` lies at most
//   `guardDays` after the calving; the period ends at `to`.
// Everything runs on the server; the tables are named by their labels.

#include "labelledstatements.h"

namespace data { class Dialect; }

namespace common::breeding {

enum class Pregnancy { Pregnant, NotPregnant };

struct ServicePeriodTables
{
    QString animals = QStringLiteral("GRLA");         // IDG, IDM, DATUM, OTAC, STATUS, SH_VLASNIKA, RASA, CS4, HB
    QString owners = QStringLiteral("VLASNICI");      // SH_VLASNIKA, IME, SH_MESTA, NEAKTIVAN
    QString places = QStringLiteral("MESTA");         // SH_MESTA, NAZIV, SH_SLUZBE
    QString calvings = QStringLiteral("Promene");     // IDG, DATUM_T, PARITET
    QString inseminations = QStringLiteral("Osemen"); // IDG, DATUM_O, NALAZ, BIK_OS
    QString work = QStringLiteral("SPERIOD");
};

struct ServicePeriodQuery
{
    qint32 from = 0;
    qint32 to = 0;
    Pregnancy which = Pregnancy::Pregnant;
    int guardDays = 1500;
    int bullWidth = 15;   // the insemination's bull is cut to this many characters
};

LabelledStatement servicePeriodStatement(const data::Dialect &dialect, const ServicePeriodQuery &query,
                                         const ServicePeriodTables &tables = {});

} // namespace common::breeding
