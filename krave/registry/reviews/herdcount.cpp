/*
 * Describes Krave's tables, columns and status marks to the shared herd count as a profile of
 * strings; nothing is queried here. The compiler does not check these names against the database,
 * so a renamed table or column must be changed here too.
 */
#include "herdcount.h"

namespace krave::reviews {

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
    // An animal leads to its office in three steps: SH_VLASNIKA to the owner, SH_MESTA to the
    // place, and SH_SLUZBE on the place.
    p.ownerCode = QStringLiteral("SH_VLASNIKA");
    p.ownerPlace = QStringLiteral("SH_MESTA");
    p.ownerInactive = QStringLiteral("NEAKTIVAN");
    p.placeCode = QStringLiteral("SH_MESTA");
    p.placeOffice = QStringLiteral("SH_SLUZBE");
    // In Promene the IDG is that of the mother, whereas in GRLA the same column name identifies
    // the animal itself.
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
    p.female = QStringLiteral("Ž");
    // The letter "M" has two meanings, a bull in POL and a dead calf in STATUS_T, so each mark is
    // valid only with its own column.
    p.deadBirth = QStringLiteral("M");
    p.abortedCourse = QStringLiteral("P");
    p.pregnantFinding = QStringLiteral("+");
    p.marksOut = {QStringLiteral("U"), QStringLiteral("I")};
    p.officeTable = QString::fromLatin1(kOfficeCountTable);
    p.turnoverTable = QString::fromLatin1(kTurnoverTable);
    p.holdingTable = QString::fromLatin1(kHoldingCountTable);
    p.officeMarkOut = QStringLiteral("P");
    p.holdingMarkOut = QStringLiteral("9");
    return p;
}

} // namespace krave::reviews
