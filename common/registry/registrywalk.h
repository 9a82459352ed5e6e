#pragma once
// The walk through the main breeding organisation's registry of animals: an
// ancestor's registry key found along a path of dams and sires, and the
// ancestors of the animal in a program's record buffer filled from the
// registry, started at the animal's own key or at its parents' ear tags, and
// completed from the organisation's own register where an ancestor is kept
// there too. The registry is only read; nothing is written to any table.
//
//     common::RegistryWalk walk(session, program's RegistryAncestry);
//     qint32 granddam = walk.ancestorKey(key, u"mm");
//     walk.fill(common::RegistryStart::ParentsEarTags);   // the animal buffer changed

#include "platform/data/error.h"

#include <QtCore/QString>

#include <functional>
#include <vector>

namespace data {
class Session;
struct TableDef;
} // namespace data

namespace common {

// Which ancestors of a position a detail of the organisation's register is
// taken for.
enum class AncestorDetailFor { EveryPosition, FemalePositions, DamOnly };

// What the walk knows of a program: the registry's table and its fields, the
// animal table whose buffer it fills, and the second buffer on the animal
// table through which an ancestor's own record is read. Field numbers are
// indices into their table's fields; the ancestors' fields of the animal are
// found by position and suffix (common/registry/ancestorpositions.h).
struct RegistryAncestry
{
    // The registry's animals, read only.
    const data::TableDef *registry = nullptr;
    int registryKey = -1;       // the unique key on the animal's registry key
    int animal = -1;            // the animal's registry key
    int dam = -1;               // the dam's registry key, 0 where none is recorded
    int sire = -1;
    int tattoo = -1;
    int earTag = -1;            // the ear tag, which carries the animal's identifier
    int herdBook = -1;          // number in the main herd-book, 0 when none
    int oldHerdBook = -1;       // the herd-book number in its older text form
    int registerNumber = -1;    // register number in the main herd-book, 0 when none
    int birth = -1;             // birth date (a day number in the buffer)

    // The animal whose ancestors are filled: the session's buffer of this table.
    const data::TableDef *animals = nullptr;
    int ownKey = -1;            // the animal's registry key, 0 while it has none
    int damId = -1;             // the dam's identifier as entered
    int sireId = -1;
    int damTattoo = -1;         // the dam's tattoo as entered, filled with the dam's own field
    int sireTattoo = -1;
    // The suffixes of the ancestors' fields filled from the registry; a
    // position's own field (its name alone) takes the tattoo.
    QString idSuffix;
    QString herdBookSuffix;
    QString birthSuffix;
    // How many characters of the registry's texts are taken.
    int tattooWidth = 0;
    int idWidth = 0;
    int oldHerdBookWidth = 0;

    // The ancestor's own record in the organisation's register, found by the
    // first `idWidth` characters of its ear tag, and what it gives: each
    // detail's value into the position's field of that suffix.
    const data::TableDef *ownRecords = nullptr;
    int ownRecordKey = -1;      // the unique key on the identifier alone
    int ownRecordId = -1;
    struct Detail
    {
        QString suffix;
        int field = -1;         // the field of the own record
        AncestorDetailFor only = AncestorDetailFor::EveryPosition;
    };
    std::vector<Detail> details;

    // How many generations the walk fills (3: up to the great-grandparents);
    // the longest path it follows.
    int generations = 0;
};

// Where a fill starts.
enum class RegistryStart {
    OwnKey,          // the animal's own registry row; the herd-book number may be a register number
    ParentsEarTags   // the dam's and the sire's rows found by their identifiers; each side apart
};

class RegistryWalk
{
public:
    RegistryWalk(data::Session &session, const RegistryAncestry &ancestry);

    // The registry key of the ancestor at `path` from the animal with registry
    // key `key`: "." the animal itself, then one lower-case letter a
    // generation, "m" the dam and "o" the sire ("mo" the dam's sire), at most
    // `generations` letters, trailing blanks ignored. 0 for an unknown path, a
    // key the registry does not hold, a row missing along the path and a link
    // of 0; the key 0 is never looked up. The last link is answered as
    // stored, whether or not the registry holds its row. Each call walks from
    // `key` again and leaves the last row read in the registry's buffer.
    qint32 ancestorKey(qint32 key, QStringView path);

    // Reads the registry's row of `key` into the registry's buffer (cleared
    // first) and answers the table's result: RecordNotFound for a key the
    // registry does not hold, the key 0 included (never looked up).
    data::Result readRow(qint32 key);

    // The registry key of the animal whose ear tag is `earTag` exactly (case
    // included, trailing blanks ignored), the highest where several carry it;
    // 0 when none does or `earTag` is empty.
    qint32 keyByEarTag(const QString &earTag);

    // Fills the ancestors of the animal in the session's buffer of the animal
    // table, positions of `generations` letters, dam before sire at every
    // letter. A value is taken only where its source holds one: an empty or
    // 0 source leaves the field as it was, and a start or an ancestor not
    // found leaves its fields as they were. `shown` hears each position as it
    // is taken up. Fails only when the registry or the own records cannot be
    // opened; the buffer is then as it was.
    using PositionShown = std::function<void(const QString &position)>;
    data::Result fill(RegistryStart start, const PositionShown &shown = {});

private:
    void fillPosition(const QString &position, qint32 key, bool registerNumberAsHerdBook);
    data::Session &m_session;
    const RegistryAncestry &m_ancestry;
    bool m_ownRecordsOpen = false;
};

} // namespace common
