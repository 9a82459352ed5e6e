#pragma once
// The small ruminants' breeders list: one row per active owner who keeps living
// animals (of one breed, when one is asked) in the list's work table, with the
// males, females and yearlings counted with and without a herd-book number (a
// number beginning with the register prefix counts in none of them, only with
// the register numbers), the animals that go on the extracts (a herd-book or
// register number), the six counts' total and the owner's average birth and
// weaning weights and wool. One grouped statement over the animals fills it.

#include "breederslist.h"

namespace common::breeders {

struct FlockBreedersProfile
{
    // The work table's columns; one left empty is not written.
    struct Work
    {
        QString table;            // label; its run-time name set by the caller
        QString serial;           // written 0
        QString owner;            // needed
        QString malesWithBook, malesWithoutBook, femalesWithBook, femalesWithoutBook, youngWithBook, youngWithoutBook;
        QString total;            // the six counts together
        QString withRegister;     // a number beginning with the register prefix
        QString onExtracts;       // a herd-book or register number (see extractsCounted)
        QString birthWeight, weaningWeight, wool;   // the averages
    } work;
    struct Animals
    {
        QString table, owner, sex, breed, herdBook;   // needed
        QString culled;           // the culling day, 0 while in the flock
        QString young;            // 1: a yearling, whatever its sex
        QString birthWeight, weaningWeight, wool;
    } animals;
    struct Owners
    {
        QString table, code;      // needed
        QString inactive;         // 0: the owner is active
    } owners;
    QString male;                 // the sex of a male
    QString registerPrefix;       // the beginning of a register number ("RB")
    QStringList zeroColumns;      // further work-table columns written as 0
    // The animals on the extracts are the males, females and yearlings with a
    // herd-book number and those with a register number (an animal of no
    // category left out); else every animal with a number.
    bool extractsCounted = false;
};

QStringList missingRoles(const FlockBreedersProfile &profile);

// Makes the work table anew (its run-time name set by the caller) and fills it for
// `breed` (empty: every breed). A failure is step 'A'.
FillOutcome fillFlockBreedersList(data::Session &session, const FlockBreedersProfile &profile, const QString &breed);

} // namespace common::breeders
