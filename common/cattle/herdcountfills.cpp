/*
 * Fills two maps that tell the herd counts and the health review which tables, columns and values
 * to use for cattle. The first sets named members and the second fills its groups by position.
 * Both functions only assign constants, touch no database and return a fresh value, so a caller
 * may change its own copy without affecting another.
 */
#include "herdcountfills.h"

namespace common::cattle {

common::herdcounts::HerdCountProfile herdCountProfile()
{
    common::herdcounts::HerdCountProfile p;
    p.animals = QStringLiteral("GRLA");
    p.owners = QStringLiteral("VLASNICI");
    p.places = QStringLiteral("MESTA");
    p.births = QStringLiteral("Promene");
    p.services = QStringLiteral("Osemen");
    p.calendar = QStringLiteral("DANI");
    p.officeCount = QStringLiteral("GODOBR");
    p.turnover = QStringLiteral("OBRTD");
    p.holdingCount = QStringLiteral("GODOBRG");
    p.animalIdentifier = QStringLiteral("IDG");
    p.animalBreed = QStringLiteral("RASA");
    p.animalOwner = QStringLiteral("SH_VLASNIKA");
    p.animalStatus = QStringLiteral("STATUS");
    p.animalCulled = QStringLiteral("DATIM_IZLUCENJA");
    p.animalBirth = QStringLiteral("DATUM");
    p.animalSex = QStringLiteral("POL");
    p.animalYoung = QStringLiteral("JUNICA");
    p.ownerCode = QStringLiteral("SH_VLASNIKA");
    p.ownerPlace = QStringLiteral("SH_MESTA");
    p.ownerInactive = QStringLiteral("NEAKTIVAN");
    p.placeCode = QStringLiteral("SH_MESTA");
    p.placeOffice = QStringLiteral("SH_SLUZBE");
    p.birthMother = QStringLiteral("IDG");
    p.birthDate = QStringLiteral("DATUM_T");
    p.birthSex = QStringLiteral("POL");
    p.birthParity = QStringLiteral("PARITET");
    p.birthState = QStringLiteral("STATUS_T");
    p.birthCourse = QStringLiteral("TOK");
    p.birthMark = QStringLiteral("OZNAKA");
    p.serviceAnimal = QStringLiteral("IDG");
    p.serviceFinding = QStringLiteral("NALAZ");
    p.serviceDate = QStringLiteral("DATUM_O");
    p.calendarDay = QStringLiteral("DAN");
    // Culled "I"; bulls "M", cows "Ž"; a calf born dead "M", an abortion "P",
    // a pregnancy "+"; the calves marked "U" or "I" are never young stock.
    p.culledStatus = QStringLiteral("I");
    p.male = QStringLiteral("M");
    // This letter lies outside Latin-1, so the fromLatin1 used in healthTables would garble it;
    // QStringLiteral keeps it whole.
    p.female = QStringLiteral("Ž");
    p.deadBirth = QStringLiteral("M");
    p.abortedCourse = QStringLiteral("P");
    p.pregnantFinding = QStringLiteral("+");
    p.marksOut = {QStringLiteral("U"), QStringLiteral("I")};
    p.officeMarkOut = QStringLiteral("P");
    return p;
}

common::herdcounts::HealthTables healthTables()
{
    common::herdcounts::HealthTables t;
    const auto l = [](const char *name) { return QString::fromLatin1(name); };
    // The values go in by position, the table first and its columns after it. As they are all
    // texts, two swapped ones would still compile. LECENJE stands twice, as the table and as a
    // column in it.
    t.treatments = {l("LECENJE"), l("IDG"), l("RB"), l("DATUM"), l("NALAZ"), l("LECENJE"), l("PO_IDG"), l("PO_DATUMU")};
    t.animals = {l("GRLA"), l("IDG"), l("RASA"), l("SH_VLASNIKA"), l("HB"), l("DATUM"), l("RBR"), l("DATUM_T")};
    t.owners = {l("VLASNICI"), l("SH_VLASNIKA"), l("IME"), l("SH_MESTA")};
    t.places = {l("MESTA"), l("SH_MESTA"), l("NAZIV"), l("SH_SLUZBE")};
    t.offices = {l("Sluzbe"), l("SH_SLUZBE"), l("NAZIV1")};
    return t;
}

} // namespace common::cattle
