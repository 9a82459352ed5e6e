#pragma once
// The young females of a birth register's period entered into the animal
// register in one run, each by transferCalf(): the birth rows of the period
// that the selection keeps (no male, no gone use, no excluded description,
// every needed column filled) are read in the register's order, each loaded
// into the register's record buffer and transferred. An animal already there
// is passed over; a refused insert is told and not counted, or, in a run of
// one transaction, undoes the run.
//
//   const flock::YearlingsOutcome out = flock::transferYearlings(session, {from, to}, rules, today,
//                                                                  tables, selection);
//   // out.written animals entered, out.refused the refused inserts' messages

#include "common/youngstock/animalfrombirth.h"

#include <QtCore/QStringList>

#include <functional>

namespace flock {

// Which birth rows become animals, by their columns (the birth table is
// common::BirthTables::youngStock.table). Nothing is filled by default.
struct YearlingSelection
{
    QString day = {};                 // the birth day, the period's column
    QStringList order = {};           // the order the rows are read in
    QString sex = {};                 // a blank sex is not the male's
    QString male = {};
    QString use = {};                 // a use among `goneUses` is left out
    QStringList goneUses = {};
    QString description = {};         // a description equal to `excludedDescription` is left out
    QString excludedDescription = {};
    QStringList needed = {};          // columns that must not be blank
    // The whole run is one transaction: the first refused insert undoes every
    // animal of the run and is the outcome's result (nothing written). Else
    // each animal is written by itself and a refused one is passed over.
    bool oneTransaction = false;
};

struct YearlingsOutcome
{
    data::Result result;              // a failed read of the birth rows
    int written = 0;                  // the animals inserted
    QStringList refused;              // "<code> <text>" of each refused insert
};

struct DayRange
{
    qint32 from = 0;
    qint32 to = 0;
};

// `step(done, total)` is called before each row read (total: the rows kept).
YearlingsOutcome transferYearlings(data::Session &session, const DayRange &period, const common::AnimalFromBirthRules &rules,
                                   qint32 today, const common::BirthTables &tables, const YearlingSelection &selection,
                                   const std::function<void(int done, int total)> &step = {});

} // namespace flock
