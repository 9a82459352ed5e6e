#pragma once
// Heifers from the birth register: the female newborns old enough to stay in
// the herd get an animal record of their own, with identifier, tattoo, birth
// date, breed, sire, dam and register number from the birth row and the dam.
//
// The run is one transaction that keeps other writers of the animal register
// waiting, so two runs at once never make one heifer twice, and each heifer's
// register serial number is the animal form's allocator's (the largest plus
// one): the numbers of two runs follow each other without a gap.

#include "birthregister.h"

namespace common { struct AnimalProfile; }

namespace common::birthregister {

struct HeiferRules
{
    int windowDays = 548;         // births read from `until` minus this
    int stepDays = 183;           // the youngest taken: `until` minus age × this
    QString status = QStringLiteral("Ž");
    int sireWidth = 15;
    QStringList excludedMarks{QStringLiteral("U"), QStringLiteral("I"), QStringLiteral("P")};  // in capitals
    // The heifer's register serial number is the highest of all plus one, with
    // no upper bound (else the animal form's allocator gives it).
    bool numberAfterHighest = false;
    // The heifer also takes its sex (POL), its sire's ID (IDOTAC from ID_BIKA),
    // its birth weight (MASARODJENJE from TTT) and its dam's herd kind (VRSTA),
    // a kind renamed by `kindRenames` ("Dojilje" to "Tovne").
    bool beefFields = false;
    QList<QPair<QString, QString>> kindRenames = {};
};

struct HeiferRequest
{
    qint32 until = 0;
    int age = 1;                  // 1: six months, 2: twelve, 0: every newborn up to `until`
    bool correctNumbers = false;  // heifers made before take their birth's register number again
};

struct HeiferOutcome
{
    data::Result result;          // a failure rolls the run back
    int added = 0;
};

// "Preneto je     3  junica u matičnu evidenciju"
QString heiferCountMessage(int added);

// The births taken: from `until` − windowDays up to `until` − age × stepDays,
// with a newborn identifier, not male ("M"), not dead ("M"), not marked with
// one of the excluded marks in either case, and whose dam is in the register.
// With `correctNumbers` every such newborn's record loses its register data
// first. Each newborn without a record gets one (the allocator's serial
// number, or the highest plus one; a heifer); a record without register data
// takes the birth's. A heifer the database refuses is skipped and takes no
// number.
// `step(done, total)` follows the births.
HeiferOutcome createHeifers(data::Session &session, const RegisterProfile &profile, const AnimalProfile &animals,
                            const HeiferRules &rules, const HeiferRequest &request,
                            const std::function<void(int done, int total)> &step = {});

} // namespace common::birthregister
