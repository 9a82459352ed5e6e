#pragma once
// What a breeder's registration application prints of its owner: the herd
// counts of one breed on the report date (cows with their herd-book and
// register numbers, heifers older than 183 days and those inseminated, the
// calves of the last 183 days), the name split at its last blank, and who
// carries out the milk recording. The tables and columns come from the
// program's profile, so every program declares its own.

#include "platform/data/error.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace data { class Session; }

namespace common::applications {

// The tables (dictionary labels) and the columns of each role the counts and
// the holdings are read from, and the program's values. Nothing is filled by
// default; `missingRoles` says what a profile lacks.
struct ApplicantTables
{
    struct Animals
    {
        QString table, identifier, owner, breed, status, birthDay;
        QString book;            // the herd-book number
        QString registerMark;    // the register number (empty: none kept)
        QString young;           // 1: a young female (empty: none kept apart)
        QString sex;             // needed with the males apart
    } animals;
    // A young female is pregnant with a service whose finding is not `failedFinding`.
    struct Services
    {
        QString table, animal, finding;
    } services;
    // The births of the last days with a live young kept by its owner.
    struct Births
    {
        QString table, owner, day, breed, status, young, mark;
    } births;
    struct Holdings
    {
        QString table, owner, holding, address, place;
    } holdings;
    QString culledStatus;
    QString maleSex;
    QString failedFinding;
    QString registerPrefix;      // a herd-book number beginning so is a register number
    QString noRegisterMark;      // a register number that stands for none
    QString lostStatus;          // a born young's status when it was lost
    QStringList leftOutMarks;    // a born young's marks when it left
    // Males apart: a young female is a female, the other animals count as
    // adult females or males (both classed by herd-book and register number).
    bool bullsApart = false;
    int youngDays = 0;           // a young female counts when older than this
    int calfDays = 0;            // births later than this many days before the report date
};

// The roles the profile leaves empty that the counts or the holdings need.
QStringList missingRoles(const ApplicantTables &tables);

struct HerdCounts
{
    qint64 cows = 0;             // not culled, not young females
    qint64 herdBook = 0;         // those with a herd-book number not beginning with the register prefix
    qint64 registered = 0;       // the others with a register number or a register-prefixed one
    qint64 heifers = 0;          // young females older than the profile's days on the report date
    qint64 pregnantHeifers = 0;  // those with a service whose finding is not the failed one
    qint64 calves = 0;           // births of the profile's days up to the report date with a live, kept young
    qint64 bulls = 0;            // with the males apart
    qint64 total() const { return cows + heifers + calves + bulls; }
};

// The owner's counts of `breed`; `error` set when a statement failed (the counts then 0).
HerdCounts countHerd(data::Session &session, const ApplicantTables &tables, const QString &owner,
                     const QString &breed, qint32 reportDay, data::Result *error = nullptr);

// The owner's first `count` holdings in the order of their identifier: the identifier
// and "address, place"; `error` set when they could not be read (none then).
QList<QPair<QString, QString>> holdingsOf(data::Session &session, const ApplicantTables::Holdings &holdings,
                                          const QString &owner, int count, data::Result *error = nullptr);

struct PersonName
{
    QString firstName;
    QString surname;
};

// The part after the last blank is the first name, the part before it the surname; a
// name without a blank is all surname. Trailing blanks do not count.
PersonName splitName(const QString &name);

// "Odgajivač" for the assistant codes 99 and 98, else "Kontrolni asistent"; 98 adds
// "(uz asistenciju kontrolnog asistenta)".
QString recordedBy(int assistant);
QString recordingNote(int assistant);

} // namespace common::applications
