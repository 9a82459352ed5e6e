#pragma once
// A balance letter: a letter template of `PISMA` merged with an owner's row of
// the balances work table, his address, place and numbers. The markers are
// tried in this order: "P:IME", "P:Duguje", "P:Potrazuje", "P:Saldo",
// "P:Adresa", "P:MESTO", "P:JMBG", "P:BPG", "P:PIB", "P:DATUM"; how they match
// (whole words, letter case) is the program's merge rule. Amounts are right-
// aligned in 12 characters with two decimals, the date in "@d5", texts
// without trailing white space.

#include "financeprofile.h"

#include "platform/core/decimal.h"
#include "platform/exchange/templatemerge.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace data {
class Session;
}

namespace common {

class LetterQueue;
class TemplateMerge;

struct OwnerBalanceValues
{
    QString name;
    core::Decimal debit;
    core::Decimal credit;
    core::Decimal balance;
    QString address;
    QString place;
    QString personalNumber;   // JMBG
    QString holding;          // BPG
    QString taxNumber;        // PIB
};

// Also: after those, the capitals a letters' help may name ("P:DUGUJE",
// "P:POTRAZUJE", "P:SALDO", "P:ADRESA"), for a case-sensitive merge.
enum class BalanceCapitals { No, Also };

// The markers' names as ownerBalanceMarkers() spells them, in its order.
QStringList balanceMarkerSpellings();

QList<exchange::TemplateMarker> ownerBalanceMarkers(const OwnerBalanceValues &values, qint32 documentDate,
                                                    BalanceCapitals capitals = BalanceCapitals::No);

// Merges `owner`'s row with the template named `templateName` (found without
// regard to case) into the queue: the one way every program makes an owner's
// balance letter, each declaring its merge rule and its markers' capitals.
// False, and nothing added, when the row or the template could not be read or
// no template has that name.
bool mergeOwnerBalanceLetter(data::Session &session, const FinanceProfile &profile, const TemplateMerge &merge,
                             LetterQueue &queue, const QString &owner, const QString &templateName, qint32 documentDate,
                             BalanceCapitals capitals = BalanceCapitals::No);

// The stored text of the template named `templateName` (found without regard
// to case), as its letters are merged from; empty when none has that name or
// it could not be read.
QByteArray letterTemplateText(data::Session &session, const QString &templateName);

} // namespace common
