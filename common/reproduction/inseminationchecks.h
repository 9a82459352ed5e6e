#pragma once
// The insemination records brought in line with the calvings: a calving row
// names the insemination that led to it (its date and bull); that insemination
// is marked positive ("+"), and, on request, an insemination never entered is
// added first (marked "#" in the person's name, which tells it from one
// entered by hand). Each step is one set-based statement over the whole
// organisation that commits on its own; running the steps again adds and
// changes nothing.
//
// The tables are named by their dictionary labels, so a program with other
// tables (matings kept apart from inseminations) declares its own.

#include "platform/data/error.h"

#include <QtCore/QString>

namespace data { class Session; }

namespace common {

struct InseminationCheckTables
{
    QString inseminations = QStringLiteral("Osemen");   // IDG, BIK_OS, DATUM_O, DATUM_K, NALAZ, BRPOTVRDE, NAZIVIZVODJACA, IMELICA
    QString calvings = QStringLiteral("Promene");       // IDG, BIK_OS, DAT_OS, DATUM_T
    // One insemination per cow and date, of the lowest bull, when two calving
    // rows name two bulls on one date (else such a date fails the whole insert).
    bool oneBullPerDate = false;
};

struct InseminationCheckCount
{
    data::Result result;
    int rows = 0;   // rows added or marked
};

// Adds one insemination for every distinct cow, bull and insemination date of
// the calving rows (insemination date set, calving date after 1) that the cow
// has no insemination on.
InseminationCheckCount addMissingInseminations(data::Session &session, const InseminationCheckTables &tables = {});

// Marks "+" every insemination with an empty finding whose date a calving
// row of the same cow names as its insemination date.
InseminationCheckCount markPositiveChecks(data::Session &session, const InseminationCheckTables &tables = {});

} // namespace common
