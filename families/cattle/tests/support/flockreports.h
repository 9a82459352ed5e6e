#pragma once
// The small flock's births and culled sheep as the e-report and herd-count
// tests read them: lambs of PJAG by their dam's IDM, sheep culled on DATUMIZL
// for their cause UZROK, the culled work table REQ_IZLUCENE filled by ACS.
// Header only, like common/smallherd/support/flockmilk.h.

#include "families/cattle/ereports/herdreports.h"


namespace smallherd::testing {

inline cattle::ereports::HerdReportProfile culledTables()
{
    cattle::ereports::HerdReportProfile t;
    t.births = QStringLiteral("PJAG");
    t.animals = QStringLiteral("Ovce");
    t.owners = QStringLiteral("VLASNICI");
    t.places = QStringLiteral("MESTA");
    t.offices = QStringLiteral("Sluzbe");
    t.reasons = QStringLiteral("REQ_RAZLOZI");
    t.culledWork = QStringLiteral("REQ_IZLUCENE");
    t.animalIdentifier = QStringLiteral("ACS");
    t.animalOwner = QStringLiteral("SH_VLASNIKA");
    t.animalStatus = QStringLiteral("STATUS");
    t.animalCulled = QStringLiteral("DATUMIZL");
    t.animalBreed = QStringLiteral("RASA");
    t.animalReason = QStringLiteral("UZROK");
    t.ownerCode = QStringLiteral("SH_VLASNIKA");
    t.ownerPlace = QStringLiteral("SH_MESTA");
    t.placeCode = QStringLiteral("SH_MESTA");
    t.placeOffice = QStringLiteral("SH_SLUZBE");
    t.officeCode = QStringLiteral("SH_SLUZBE");
    t.birthMother = QStringLiteral("IDM");
    t.birthDate = QStringLiteral("DATUM");
    t.reasonCode = QStringLiteral("SIFRA");
    t.workAnimal = QStringLiteral("ACS");
    t.culledStatus = QStringLiteral("I");
    t.culledWorkColumns = QStringLiteral("ACS, SH_VLASNIKA, DATUMI, RAZLOG, POSLEDNJE, JAGNJENJA, ZIVA, MRTVA, LAKTACIJE, MLEKO, MAST, PROTEIN");
    t.culledWorkValues = QStringLiteral("g.ACS, v.SH_VLASNIKA, g.DATUMIZL, r.RAZLOG, c.LASTT, c.N, c.LIVE, c.DEAD, $lactationSums");
    return t;
}

} // namespace smallherd::testing
