#pragma once
// What a breeder's registration application prints of its owner: the herd
// counts of one breed on the report date (cows with their herd-book and
// register numbers, heifers older than 183 days and those inseminated, the
// calves of the last 183 days), the name split at its last blank, and who
// carries out the milk recording. The tables are named by their dictionary
// labels, so every species program declares its own.

#include "platform/data/error.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

namespace data { class Session; }

namespace common::applications {

struct ApplicantTables
{
    QString animals = QStringLiteral("GRLA");
    QString inseminations = QStringLiteral("Osemen");
    QString events = QStringLiteral("Promene");
    // Males apart: a heifer is a female, the other animals count as cows or
    // bulls (both classed by herd-book and register number).
    bool bullsApart = false;
    int calfDays = 183;           // calvings later than this many days before the report date
};

struct HerdCounts
{
    qint64 cows = 0;             // not culled, not heifers
    qint64 herdBook = 0;         // cows with a herd-book number not beginning "RB"
    qint64 registered = 0;       // the other cows with a register number (not ".") or an "RB" number
    qint64 heifers = 0;          // older than 183 days on the report date
    qint64 pregnantHeifers = 0;  // those with an insemination whose finding is not "-"
    qint64 calves = 0;           // calvings of the 183 days up to the report date with a live, kept calf
    qint64 bulls = 0;            // with the males apart
    qint64 total() const { return cows + heifers + calves + bulls; }
};

// The owner's counts of `breed`; `error` set when a statement failed (the counts then 0).
HerdCounts countHerd(data::Session &session, const ApplicantTables &tables, const QString &owner,
                     const QString &breed, qint32 reportDay, data::Result *error = nullptr);

// The owner's first `count` holdings in the order of their identifier: the identifier
// and "address, place" (HIDOVI: SH_VLASNIKA, HID, HIDADRESA, HIDMESTO).
QList<QPair<QString, QString>> holdingsOf(data::Session &session, const QString &owner, int count,
                                          const QString &holdings = QStringLiteral("HIDOVI"));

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
