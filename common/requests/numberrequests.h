#pragma once
// The request for herd-book numbers: the work table ZAHB (a temporary table
// of the window's connection, "#tmp_hbroo") filled in one statement with the
// animals that have neither a herd-book nor a register number, are neither
// culled, taken off the lists nor heifers, each once: from the first calvings
// of a period, or from the animal register of one regional organisation's
// places (active owners; optionally only the animals whose smallest parity
// of the period is 1). A program adds its own conditions (the linear
// evaluation, the sex). Each row carries the organisation's number, the
// animal's breed, numbers, register reference, sire (with the bulls'
// register's name), dam's two identifiers, show number, owner and holding.

#include "requestlines.h"

namespace common::requests {

struct NumberRequestFill
{
    int organisation = 0;          // IDOOO
    qint32 from = 0;               // the period (first calvings)
    qint32 to = 0;
    bool fromRegister = false;     // the regional organisation's register, not the first calvings
    int office = 0;                // the regional organisation (register)
    bool firstCalversOnly = false; // register: only animals first calving in the period
    bool linearRequired = false;   // the animal's linear evaluation date is set
    QString animalCondition = QString(); // further SQL on the animal "g" (no values)
    QString tag = QString();       // the statement's tag in a failure
};

// Opens the tables the fill reads and inserts the rows into the work table,
// which the caller has named; answers the tag and the rows inserted.
StepResult fillNumberRequest(data::Session &session, const NumberRequestFill &fill);

} // namespace common::requests
