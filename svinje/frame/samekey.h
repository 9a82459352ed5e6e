#pragma once
// sameKey: the condition that a breeder code, owner code or tattoo `written`
// in a row of another table (a mating, a litter) names the key column
// `keyColumn` of a case-insensitive key (the register's, a litter's, an
// owner's), as that key compares: letter case and trailing blanks aside.
// The key column stays bare, so that its collation folds the letters and its
// index serves the join on every engine (folding both sides would read every
// row of the keyed table for each row joined); the written side loses its
// trailing blanks, which the server's collation would keep. The key column's
// own rows are taken as the data layer stores them, right-trimmed: one that
// an older program wrote with trailing blanks still keeps them on the server.

#include "platform/data/dialect.h"

#include <QtCore/QString>

namespace svinje {

inline QString sameKey(const data::Dialect &dialect, const QString &keyColumn, const QString &written)
{
    return QStringLiteral("%1 = %2").arg(keyColumn, dialect.rightTrim(written));
}

} // namespace svinje
