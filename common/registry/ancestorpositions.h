#pragma once
// Ancestor positions: a path of the letters O (sire) and M (dam) read from
// the animal outwards ("OM" the sire's dam, "MMO" the dam's dam's sire). An
// animal record names its ancestors' fields by the position and a suffix
// ("OO", "OM_ID", "OMM_KLASA"); the position's last letter is the ancestor's
// sex. A program's derivation, registry walk and pedigree statements are
// written over these paths instead of lists of field names.

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace data {
struct TableDef;
}

namespace common::ancestry {

// Which letter comes first at every letter of a generation.
enum class LetterOrder { SireFirst, DamFirst };

// The positions of `from` to `to` letters (1 the parents, 4 the
// great-great-grandparents), generation by generation, each generation in
// the order O before M at every letter ("OO", "OM", "MO", "MM"), or M
// before O ("MM", "MO", "OM", "OO").
QStringList positions(int from, int to, LetterOrder order = LetterOrder::SireFirst);

// A position's path as a registry walk reads it, in lower case ("MO" the
// path "mo": the dam's sire).
QString path(const QString &position);

// The path of a position from the parent on its side: "." (the parent itself)
// for "M" and "O", "mo" for "MMO".
QString pathFromParent(const QString &position);

// The ancestor at a position is on the dam's side (its first letter is M).
inline bool onDamSide(const QString &position)
{
    return position.startsWith(QLatin1Char('M'));
}

// The field of a position: "OM" + "_ID" is "OM_ID"; an empty suffix names the position's own field.
inline QString fieldName(const QString &position, const QString &suffix = QString())
{
    return position + suffix;
}

// The ancestor at a position is a female one (its last letter is M).
inline bool isFemale(const QString &position)
{
    return position.endsWith(QLatin1Char('M'));
}

// The field of `table` named by a position and suffix; -1 when the table has none.
int fieldOf(const data::TableDef &table, const QString &position, const QString &suffix = QString());

} // namespace common::ancestry
