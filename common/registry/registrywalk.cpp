/*
 * Follows sire and dam links through the registry and copies what it finds about the ancestors
 * into the animal's buffer. Filling starts either from the animal's own registry key or from its
 * parents' ear tags, turns each pedigree position into a path of links, resolves the path to a key
 * and then writes that ancestor's fields. All steps share the one registry buffer, so each row
 * read replaces the one before, and a value needed later must be taken out or its row read again.
 * The own records are a second, optional source, used after the registry.
 */
#include "registrywalk.h"

#include "ancestorpositions.h"

#include "platform/core/serbiantext.h"
#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

namespace common {

namespace {

// Reads the registry's row of `key` into its buffer (cleared first); false when there is none.
bool readRegistryRow(data::TableAccess &registry, const RegistryAncestry &a, qint32 key)
{
    registry.clearBuffer();
    if (!registry.setSqlValue(a.animal, key))
        return false;
    // A fetch that fails for another reason also counts as no row. The table must already be open.
    return bool(registry.fetch(a.registryKey));
}

QString text(const data::TableAccess &table, int field)
{
    return data::fieldValue(table.def(), table.buffer(), field).toString();
}

qint32 number(const data::TableAccess &table, int field)
{
    return data::fieldValue(table.def(), table.buffer(), field).toInt();
}

} // namespace

RegistryWalk::RegistryWalk(data::Session &session, const RegistryAncestry &ancestry)
    : m_session(session), m_ancestry(ancestry)
{
}

// Key 0 means no animal: the buffer is cleared, so that an earlier row does not linger, and the
// table is not opened. A key the field cannot hold is reported as not found as well.
data::Result RegistryWalk::readRow(qint32 key)
{
    const RegistryAncestry &a = m_ancestry;
    data::TableAccess &registry = m_session.access(*a.registry);
    if (key == 0) {
        registry.clearBuffer();
        return data::Error(data::RecordNotFound, QStringLiteral("No registry key."));
    }
    if (data::Result r = registry.open(); !r)
        return r;
    registry.clearBuffer();
    data::Result r = registry.setSqlValue(a.animal, key) ? registry.fetch(a.registryKey)
                                                         : data::Result(data::Error(data::RecordNotFound, QStringLiteral("No registry key.")));
    registry.close();
    return r;
}

// In a path 'm' steps to the dam and 'o' to the sire, while "." means the animal itself. From key
// 10 with path "mo", row 10 gives dam 20, row 20 gives sire 30, and 30 is returned. A bad path, a
// missing link or an unreadable row gives 0.
qint32 RegistryWalk::ancestorKey(qint32 key, QStringView path)
{
    const RegistryAncestry &a = m_ancestry;
    while (path.endsWith(u' '))
        path.chop(1);
    // For "." the key is returned only if its row exists, unlike the last link of a longer path,
    // which is not checked.
    const bool self = path == u".";
    if (!self) {
        // The whole path is checked before the table is opened, so the walk below can take a
        // letter other than 'm' as the sire.
        if (path.isEmpty() || path.size() > a.generations)
            return 0;
        for (QChar letter : path)
            if (letter != u'm' && letter != u'o')
                return 0;
    }
    if (key == 0)
        return 0;
    data::TableAccess &registry = m_session.access(*a.registry);
    if (!registry.open())
        return 0;
    qint32 result = 0;
    if (readRegistryRow(registry, a, key)) {
        if (self) {
            result = key;
        } else {
            // Every letter but the last reads the row its link names; the
            // last link is the answer, its own row never read.
            for (qsizetype i = 0;; ++i) {
                const qint32 link = number(registry, path.at(i) == u'm' ? a.dam : a.sire);
                if (i == path.size() - 1) {
                    result = link;
                    break;
                }
                if (link == 0 || !readRegistryRow(registry, a, link))
                    break;
            }
        }
    }
    // Pairs with the open above. `fill` calls this within its own open and close and goes on
    // reading the table afterwards.
    registry.close();
    return result;
}

// Returns 0 for a blank tag, for no match and for a failed query.
qint32 RegistryWalk::keyByEarTag(const QString &earTag)
{
    const RegistryAncestry &a = m_ancestry;
    const QString tag = core::rightTrimmed(earTag);
    if (tag.isEmpty())
        return 0;
    // The ear tag's column compares without case (its key does); the rows
    // found so are kept only where the tag is the same letter for letter.
    const QString key = QString::fromLatin1(a.registry->fields[a.animal].column);
    const QString tags = QString::fromLatin1(a.registry->fields[a.earTag].column);
    data::Statement rows(m_session, QStringLiteral("SELECT %1, %2 FROM {%3} WHERE %2 = :tag ORDER BY %1")
                                        .arg(key, tags, QString::fromLatin1(a.registry->label)));
    rows.bind(QStringLiteral("tag"), tag);
    qint32 found = 0;
    // The loop does not stop at the first match, so with ascending keys the highest one wins. For
    // tag "AB1" and rows 4 "AB1", 9 "ab1" and 12 "AB1", row 9 is passed over and 12 is returned.
    if (rows.exec())
        while (rows.next())
            if (core::equalIgnoringTrailingBlanks(rows.value(1).toString(), tag))
                found = rows.value(0).toInt();
    return found;
}

// A registry that cannot be opened ends the work at once. Own records that cannot be opened do
// not, but their failure is still the final result, so a failure returned here does not mean that
// nothing was filled.
data::Result RegistryWalk::fill(RegistryStart start, const PositionShown &shown)
{
    const RegistryAncestry &a = m_ancestry;
    data::TableAccess &registry = m_session.access(*a.registry);
    if (data::Result opened = registry.open(); !opened)
        return opened;
    // Without the own records the registry's values are still taken.
    data::TableAccess &own = m_session.access(*a.ownRecords);
    const data::Result ownOpened = own.open();
    m_ownRecordsOpen = bool(ownOpened);

    const void *animal = m_session.buffer(*a.animals);
    const QStringList positions = ancestry::positions(1, a.generations, ancestry::LetterOrder::DamFirst);
    // `shown` hears the position before the lookup, so it is also told of ancestors that turn out
    // to be unknown.
    auto take = [&](const QString &position, qint32 from, const QString &path, bool registerNumberAsHerdBook) {
        if (shown)
            shown(position);
        if (const qint32 key = ancestorKey(from, path))
            fillPosition(position, key, registerNumberAsHerdBook);
    };
    // The animal's own row must exist; otherwise no position is shown or filled. Paths here begin
    // at the animal itself.
    if (start == RegistryStart::OwnKey) {
        const qint32 key = data::fieldValue(*a.animals, animal, a.ownKey).toInt();
        if (key != 0 && readRegistryRow(registry, a, key))
            for (const QString &position : positions)
                take(position, key, ancestry::path(position), true);
    } else {
        // Each parent is found by its ear tag and fills only the positions on its own side, with
        // paths counted from that parent. An unknown dam therefore does not prevent the sire's
        // side from being filled.
        for (const bool damSide : {true, false}) {
            const qint32 parent =
                keyByEarTag(data::fieldValue(*a.animals, animal, damSide ? a.damId : a.sireId).toString());
            if (parent == 0)
                continue;
            // The parent's own row is read again before each of its
            // ancestors; gone, that ancestor is passed over unshown.
            for (const QString &position : positions)
                if (ancestry::onDamSide(position) == damSide
                    && (position.size() == 1 || readRegistryRow(registry, a, parent)))
                    take(position, parent, ancestry::pathFromParent(position), false);
        }
    }
    if (m_ownRecordsOpen)
        own.close();
    registry.close();
    return ownOpened;
}

// Fills one position from the registry's row of `key` and then from the
// ancestor's own record, each field only from a source that holds a value.
void RegistryWalk::fillPosition(const QString &position, qint32 key, bool registerNumberAsHerdBook)
{
    const RegistryAncestry &a = m_ancestry;
    data::TableAccess &registry = m_session.access(*a.registry);
    // The key may be a link whose row was not read yet; if that row is missing, the position keeps
    // its values.
    if (!readRegistryRow(registry, a, key))
        return;
    void *animal = m_session.buffer(*a.animals);
    // A value the field cannot hold leaves the field as it was.
    auto put = [&](int field, const QVariant &value) {
        // A negative index stands for a field the animal's table does not have.
        if (field >= 0)
            (void)data::setFieldValue(*a.animals, animal, field, value);
    };
    auto field = [&](const QString &suffix) { return ancestry::fieldOf(*a.animals, position, suffix); };

    // A parent's tattoo is written twice, to the position's field and to the separate dam or sire
    // field; more distant ancestors have just the first.
    if (const QString tattoo = text(registry, a.tattoo).left(a.tattooWidth); !tattoo.isEmpty()) {
        put(field(QString()), tattoo);
        if (position.size() == 1)
            put(ancestry::onDamSide(position) ? a.damTattoo : a.sireTattoo, tattoo);
    }
    const QString earTag = text(registry, a.earTag);
    if (const QString id = earTag.left(a.idWidth); !id.isEmpty())
        put(field(a.idSuffix), id);
    // The first source with a value wins: the main herd book number, then the old one, then the
    // register number with "RB" before it. With the first two empty and serial 512 the result is
    // "RB512" when the walk began at the animal's own key, and nothing when it began at a parent's
    // ear tag.
    QString herdBook;
    if (const qint32 main = number(registry, a.herdBook); main != 0)
        herdBook = QString::number(main);
    else if (const QString old = text(registry, a.oldHerdBook); !old.isEmpty())
        herdBook = old.left(a.oldHerdBookWidth);
    else if (const qint32 serial = number(registry, a.registerNumber); serial != 0 && registerNumberAsHerdBook)
        herdBook = QStringLiteral("RB") + QString::number(serial);
    if (!herdBook.isEmpty())
        put(field(a.herdBookSuffix), herdBook);
    // A birth value of 0 counts as unknown and does not overwrite the field.
    if (const qint32 birth = number(registry, a.birth); birth != 0)
        put(field(a.birthSuffix), birth);

    // The ancestor's own record, never looked up by an empty identifier.
    const QString id = core::rightTrimmed(earTag.left(a.idWidth));
    if (!m_ownRecordsOpen || id.isEmpty())
        return;
    data::TableAccess &own = m_session.access(*a.ownRecords);
    own.clearBuffer();
    if (!own.setSqlValue(a.ownRecordId, id) || !own.fetch(a.ownRecordKey))
        return;
    // Written after the registry's values, so a detail that shares a field with one of them
    // replaces it.
    for (const RegistryAncestry::Detail &detail : a.details) {
        // Skips details that do not apply: some are for female ancestors only, others for the dam
        // alone, which is the one-letter position on the dam's side.
        if ((detail.only == AncestorDetailFor::FemalePositions && !ancestry::isFemale(position))
            || (detail.only == AncestorDetailFor::DamOnly && (position.size() != 1 || !ancestry::onDamSide(position))))
            continue;
        // A blank in the own record must not erase a value the field already holds.
        if (!own.isBlank(detail.field))
            put(field(detail.suffix), data::fieldValue(own.def(), own.buffer(), detail.field));
    }
}

} // namespace common
