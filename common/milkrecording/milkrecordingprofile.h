#pragma once
// The tables and columns the milk-recording lists read, as a program's
// dictionary names them (labels and field names): the animals with their
// recording state, owners and places, the test days and calvings, the
// services with their sires, the owners' notes and journal. Each program
// fills one from its dictionary (see README.md); nothing here is any
// program's. A needed role left empty refuses the run (data::BadDeclaration);
// an optional one is read as empty or 0.

#include "platform/data/error.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <initializer_list>
#include <utility>

namespace data {
struct Dictionary;
class Session;
} // namespace data

namespace common {

struct MilkRecordingProfile
{
    // The animal table (the animals as g in the statements).
    struct Animals
    {
        QByteArray table;
        QByteArray identifier;   // needed
        QByteArray owner;        // needed: the present owner's code
        QByteArray place;        // the animal's place; empty: its owner's
        QByteArray tattoo, name, birth, breed, herdBook, sire, damTattoo, dam;
        QByteArray shortNumber, breedNote, noRight;   // the work list's print
        // SQL conditions over g, the program's declaration: an animal the
        // lists take (living, not left out; Krave's "g.STATUS <> 'I' AND
        // g.NEAKTIVAN = 0"), and a cow the work list takes (also not a heifer).
        // Empty: every animal.
        QString listed;
        QString cows;
    } animals;
    // Each animal's recording state, keyed on its identifier; `table` empty:
    // the animal table keeps it.
    struct State
    {
        QByteArray table;
        QByteArray identifier;
        QByteArray number;        // the current lactation (needed by the work list)
        QByteArray lastCalving;   // needed by the work list and the heifer sheets
        QByteArray lastClosed;    // the number of the last closed lactation
    } state;
    struct Owners
    {
        QByteArray table, code;   // needed
        QByteArray name, place, inactive;   // inactive: 1 leaves the owner out of a place's lists
        QByteArray address, phone, secondPhone, personalNumber, holding;
        QByteArray laboratoryNumber, barcodeNumber;   // the laboratory's number of the holding; the pooled sample's
        QByteArray lastMilking;   // the milking sampled last time
        QByteArray keepsAnimals;  // 1: the owner keeps the program's animals (the delivered samples)
        QByteArray placeKey;      // the key by place the delivered samples are read in; empty: place, code
    } owners;
    struct Places { QByteArray table, code, name; } places;   // needed: table, code
    // One remark per animal printed on the work list; optional.
    struct Remarks { QByteArray table, identifier, remark; } remarks;
    // Test days (control date set) and calvings (calving date set) of the
    // work list: table, identifier, rowId, controlDate, number, calvingDate,
    // parity needed.
    struct Events
    {
        QByteArray table, identifier, rowId;
        QByteArray controlDate, number, milking, morning, evening, status;
        QByteArray calvingDate, parity, calfSex, calfTattoo, calfIdentifier, serviceDate, serviceSire;
        QByteArray course, calvingStatus, mark, remark;
    } events;
    // Services (inseminations, matings): table, identifier, date needed.
    struct Services { QByteArray table, identifier, date, sire, finding, certificate; } services;
    // The sires the services name, keyed on `herdBook`; optional.
    struct Sires { QByteArray table, herdBook, name, breed, firstBreed; } sires;
    // The owners' dated notes and journal (debits, credits); optional.
    struct OwnerNotes { QByteArray table, owner, date, note; } ownerNotes;
    struct Journal { QByteArray table, owner, date, debit, credit; } journal;
    // The sampling schedule's work table (its run-time name set by the
    // caller), a program's own layout: needed `table`, `ownerKey` (the print's
    // order), `sequence` (the line's number), `owner`, `count` (the cows);
    // the other columns written 0 (`zeros`) and `breed` written empty where
    // the table has it. `animals`: the SQL condition over g of an animal
    // counted (Krave's "g.STATUS <> 'I' AND g.JUNICA = 0").
    struct Schedule
    {
        QByteArray table, ownerKey, sequence, owner, count, breed;
        QList<QByteArray> zeros;
        QString animals;
    } schedule;
};

// The names a report's items read the profile's columns by: the table's
// prefix and the field (the small flock's "OVC:ACS"); empty where unfilled.
struct MilkRecordingNames
{
    QString identifier, owner, place, tattoo, name, birth, breed, shortNumber, breedNote, noRight;
    QString remark;
    QString ownerCode, ownerName, ownerAddress, ownerPhone, ownerSecondPhone, ownerPersonalNumber, ownerHolding;
    QString ownerLaboratoryNumber, ownerBarcodeNumber;
    QString placeName;

    static MilkRecordingNames of(const data::Dictionary &dictionary, const MilkRecordingProfile &profile);
};

namespace milkrecording {

// The refusal of a role the run needs and the profile leaves empty.
data::Result unfilled(const char *role);
// The refusal of `roles` left empty, naming each, or success.
data::Result needed(std::initializer_list<std::pair<const QByteArray *, const char *>> roles);
// A column of `alias` in a select list; NULL where the role is unfilled.
QString column(const char *alias, const QByteArray &name);
// Opens the tables by label (a table not made yet is made, empty); an
// empty label is skipped, an unknown one refused.
data::Result openTables(data::Session &session, std::initializer_list<QByteArray> labels);

// The recording state joined to the animals g as s (nothing when the animal
// table keeps it) and the alias its columns are read from.
struct StateJoin
{
    QString join;
    const char *alias = "g";
};
StateJoin stateJoin(const MilkRecordingProfile &profile);

} // namespace milkrecording

} // namespace common
