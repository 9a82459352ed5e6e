#pragma once
// Ancestor positions: a path of the letters O (sire) and M (dam) read from
// the animal outwards ("OM" the sire's dam, "MMO" the dam's dam's sire). An
// animal record names its ancestors' fields by the position and a suffix
// ("OO", "OM_ID", "OMM_KLASA"); the position's last letter is the ancestor's
// sex. A program's derivation, registry walk and pedigree statements are
// written over these paths instead of lists of field names.

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <optional>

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

// The parents' keys of one animal in a registry that links each animal to its
// sire and dam by their keys (0 where a parent is not recorded).
struct ParentKeys
{
    qint64 sire = 0;
    qint64 dam = 0;
};
// Reads the parents of the animal with `key`; no value when its row is not found.
using ParentsOf = std::function<std::optional<ParentKeys>(qint64 key)>;

// The registry keys of every position of 1 to `generations` letters, found
// generation by generation from the sire's and the dam's keys: each position
// of fewer than `generations` letters is read once, in the order of
// positions(1, generations - 1, order), and gives the keys of its own sire
// ("OM" + "O") and dam. A key of 0 is never read; a position whose key is 0
// or whose row is not found gives 0 to both its parents, and so to every
// ancestor beyond it. The keys of the whole generation are kept, 0 included.
QHash<QString, qint64> ancestorKeys(qint64 sire, qint64 dam, int generations, const ParentsOf &parentsOf,
                                    LetterOrder order = LetterOrder::SireFirst);

} // namespace common::ancestry
