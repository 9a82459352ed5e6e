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

// One column of a new heifer's animal record and where its value comes from:
// the birth row's column, or where that is empty the dam's, or where that is
// empty the last four characters of the newborn's identifier, or else a fixed
// value. Texts are trimmed, renamed and cut as declared.
struct HeiferColumn
{
    QString column = QString();               // the animal table's column
    QString birth = QString();                // a column of the birth row
    QString dam = QString();                  // a column of the dam's record
    bool shortIdentifier = false;
    QVariant value = QVariant();
    int width = 0;                            // a text cut to this many characters (0: whole)
    QList<QPair<QString, QString>> renames = {};
};

// What a program's heifers are. The engine itself gives the record the
// newborn's identifier and the birth's book, register year and number (the
// roles of the register's tables); every other column is declared.
struct HeiferRules
{
    int windowDays = 0;           // births read from `until` minus this
    int stepDays = 0;             // the youngest taken: `until` minus age × this
    QString maleSex = QString();  // the newborn sex of a male, never made a heifer
    QStringList excludedMarks = {};  // in capitals; the birth row's mark role
    // The heifer's register serial number is the highest of all plus one, with
    // no upper bound (else the animal form's allocator gives it).
    bool numberAfterHighest = false;
    QList<HeiferColumn> columns = {};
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
    // The births whose heifer the database refused, in the run's order: they
    // got no record and took no number; the run went on past them.
    QList<UnwrittenBirth> unwritten = {};
};

// "Preneto je     3  junica u matičnu evidenciju"
QString heiferCountMessage(int added);

// The births taken: from `until` − windowDays up to `until` − age × stepDays,
// with a newborn identifier, not male, not dead, not marked with one of the
// excluded marks in either case, and whose dam is in the register.
// With `correctNumbers` every such newborn's record loses its register data
// first. Each newborn without a record gets one (the allocator's serial
// number, or the highest plus one; a heifer); a record without register data
// takes the birth's. A heifer the database refuses is skipped, takes no
// number and is named in `unwritten`.
// `step(done, total)` follows the births.
HeiferOutcome createHeifers(data::Session &session, const RegisterProfile &profile, const AnimalProfile &animals,
                            const HeiferRules &rules, const HeiferRequest &request,
                            const std::function<void(int done, int total)> &step = {});

} // namespace common::birthregister
