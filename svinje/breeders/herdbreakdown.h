#pragma once
// The breeders list with the herd's breakdown: one row per active owner
// who keeps animals that are not culled (of one breed, when one is asked), with
// the females that have not yet given birth, the mothers by number (a register
// number first, then none or the blank mark, then a herd-book number beginning
// with the marked letter, else a herd-book number), the males by number (a
// herd-book number first, then a register number, else none), their total, and
// apart from it the young stock in test born of the owner's females within the
// days asked that has not become an animal of the register. One grouped
// statement fills it.

#include "common/breeders/breederslist.h"

namespace svinje {

struct HerdBreakdownProfile
{
    // The work table's columns; one left empty is not written.
    struct Work
    {
        QString table;            // label; its run-time name set by the caller
        QString owner;            // needed
        QString young;            // females that have not given birth
        QString mothersWithBook, mothersWithRegister, mothersMarked, mothersWithout;
        QString malesWithBook, malesWithRegister, malesWithout;
        QString total;            // the eight counts together
        QString testedMales, testedFemales;   // the young stock, outside the total
    } work;
    struct Animals
    {
        QString table, owner, tattoo, sex, breed, herdBook, registerNumber, status;   // needed
    } animals;
    // A female has given birth when a birth row names her (her owner and tattoo).
    struct Births
    {
        QString table, owner, tattoo;   // needed
    } births;
    // The young stock in test: the dam's owner and tattoo, the day, its own
    // tattoo (a number), sex and its sire's and dam's breed.
    struct Tested
    {
        QString table, damOwner, damTattoo, day, tattoo, sex, sireBreed, damBreed;   // needed
    } tested;
    struct Owners
    {
        QString table, code;      // needed
        QString inactive;         // 0: the owner is active
    } owners;
    QString male;                 // the sex of a male ("M")
    QString culledStatus;         // the status of a culled animal ("I")
    QString blankNumber;          // a herd-book number that stands for none ("-")
    QString markedPrefix;         // the beginning of the marked herd-book numbers ("N")
    int testedDays = 0;           // young stock tested at most this many days before the day
};

QStringList missingRoles(const HerdBreakdownProfile &profile);

// Makes the work table anew (its run-time name set by the caller) and fills it
// for `breed` (empty: every breed) on `day`. A failure is step 'A'.
common::breeders::FillOutcome fillHerdBreakdown(data::Session &session, const HerdBreakdownProfile &profile,
                                  const QString &breed, qint32 day);

} // namespace svinje
