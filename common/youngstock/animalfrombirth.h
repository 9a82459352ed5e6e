#pragma once
// An animal of the register made from its birth row: the young-stock row's
// calf (in the young-stock table's record buffer, as a list leaves it) is
// inserted into the animal register with the owner, tattoo, identifier and
// its last four characters, name, birth date, sire (cut to `sireWidth`),
// the dam's tattoo and identifier, the place and the register book, year
// and number; from the dam (read by the calf's dam identifier) its herd-book
// number, its regional office and, by the rules, its breed; a heifer, today's
// entry date and the rules' status. Everything else stays empty: the register
// serial number is 0, for the user to give.
//
// The row is inserted as it is, without the register's field look-ups. A
// calf without an identifier and a calf whose animal is already there are
// told apart and write nothing; a dam that is not found leaves the dam's
// fields blank. The young-stock row itself is not changed (its transfer mark
// follows at its next save through the form) unless the rules mark it: then
// the insert and the row's transfer mark are one transaction, both written or
// neither.
//
//   common::AnimalFromBirthRules rules;           // Krave's owner list
//   rules.culledStatus = u"I"_s;                   // the list of a cow
//   const common::TransferResult r = common::transferCalf(session, rules, today, cattle::birthTables());

#include "platform/data/error.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QVariant>

namespace data { class Session; }

namespace common {

// What the transfer knows of a program's tables: the young stock and the
// animal register by their dictionary labels, each column by the role it
// plays. Nothing is filled by default: each program fills them from its
// dictionary (Krave's: Podmlad and GRLA, keyed on IDG). A role left empty is a
// column the program does not keep: the animal row gets nothing for it. The
// tables and both identifiers are needed; the transfer mark needs the young
// stock's register key and mark.
struct BirthTables
{
    struct YoungStock
    {
        QString table = {};
        QString identifier = {};
        QString tattoo = {};
        QString owner = {};
        QString name = {};
        QString birthDay = {};
        QString sire = {};
        QString damTattoo = {};
        QString dam = {};            // the dam's identifier
        QString breed = {};
        QString place = {};
        QString book = {};           // the register book, year and number: the row's unique key
        QString registerYear = {};
        QString registerNumber = {};
        QString culled = {};         // 1 for a culled young animal
        QString transferred = {};    // set to 1 with the transfer (AnimalFromBirthRules::markTransferred)
    } youngStock = {};
    struct Animals
    {
        QString table = {};
        QString identifier = {};
        QString shortIdentifier = {};  // the identifier's last four characters
        QString tattoo = {};
        QString owner = {};
        QString name = {};
        QString birthDay = {};
        QString breed = {};
        QString sire = {};
        QString damTattoo = {};
        QString dam = {};
        QString damHerdBook = {};      // the dam's herd-book number, copied
        QString herdBook = {};         // the herd-book number (read from the dam)
        QString place = {};
        QString office = {};           // the regional office, the dam's
        QString firstBirthMark = {};   // a female that has not given birth yet
        QString book = {};
        QString registerYear = {};
        QString registerNumber = {};
        QString entryDay = {};
        QString status = {};
        QString holding = {};          // the holding: the dam's, when the owner keeps it (holdings)
    } animals = {};
    // Columns of the young stock copied as they are into the animal's (the
    // sex, the weights): young-stock column, animal column.
    QList<QPair<QString, QString>> copied = {};
    // An animal column given by a young-stock code (the litter size by the
    // birth type): a code not listed leaves the column empty.
    struct Coded
    {
        QString from = {};
        QString to = {};
        QList<QPair<QString, QVariant>> values = {};
    };
    QList<Coded> coded = {};
    // The owners' holdings: the animal takes its dam's holding only when the
    // young animal's owner has a holding of that code (animals.holding).
    struct Holdings
    {
        QString table = {};
        QString owner = {};
        QString holding = {};
    } holdings = {};
};

struct AnimalFromBirthRules
{
    bool breedFromDam = true;        // the dam's breed, not the calf's own
    QString status;                  // the status of a live calf, the program's (Krave's "Ž")
    QString culledStatus;            // not empty: the status of a calf marked culled
    int sireWidth = 15;
    bool heifer = true;
    bool markTransferred = false;    // the calf's row marked transferred with the insert
};

enum class TransferOutcome { NoIdentifier, AlreadyThere, Transferred, Failed };

struct TransferResult
{
    TransferOutcome outcome = TransferOutcome::Failed;
    data::Result result;             // the failure of a read or of the insert
    QString message;                 // what the list tells; empty for an animal already there
};

inline const QString kNoIdentifierMessage = QStringLiteral("Nema ID broja, prenos nije dozvoljen!");
inline const QString kTransferredMessage = QStringLiteral("Preneto u evidenciju grla, unesite sami maticni broj.");
inline const QString kTransferFailedMessage =
    QStringLiteral("Doslo je do greske, grlo nije preneto u glavnu evidenciju!");

// The last four characters of the clipped identifier (the whole one when shorter).
QString shortCode(const QString &identifier);

// Transfers the calf in the young-stock buffer. The animal register's record
// buffer is left as it was. A table or identifier not filled fails with a
// message naming the role ("BirthTables.animals.identifier ?").
TransferResult transferCalf(data::Session &session, const AnimalFromBirthRules &rules, qint32 today,
                            const BirthTables &tables);

} // namespace common
