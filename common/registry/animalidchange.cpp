#include "animalidchange.h"

#include "platform/core/clippedtext.h"
#include "platform/core/numerals.h"
#include "platform/data/error.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace common {

namespace {

using core::clipped;

QString column(const data::TableDef &table, int field)
{
    return QString::fromLatin1(table.fields[field].column);
}

// The columns that hold an animal's identifier, found in the dictionary: every
// relation of the animal table that links its identifier to a column of
// another table, and every relation of another table to the animal table that
// links one of its columns to the identifier. Only tables of the
// organisation's own database count (the central databases keep what was sent
// under the old identifier) and no work tables. A program that names its
// columns in its profile gets those.
std::vector<AnimalProfile::RenamedColumn> identifierColumns(const AnimalProfile &kind)
{
    const data::Dictionary &dict = *kind.dictionary;
    const data::TableDef &animals = *kind.animals;
    std::vector<AnimalProfile::RenamedColumn> columns;
    if (!kind.renamedColumns.empty()) {
        for (const AnimalProfile::RenamedColumn &c : kind.renamedColumns) {
            columns.push_back(c);
            if (columns.back().step == 0)
                columns.back().step = int(columns.size());
        }
        return columns;
    }
    std::set<std::pair<int, int>> seen;
    auto add = [&](const data::TableDef &t, int field) {
        if (t.aliasOf >= 0 || t.workTable || t.kind != data::TableKind::Sql || t.index == animals.index)
            return;
        if (QLatin1String(t.connection) != QLatin1String(animals.connection))
            return;
        if (seen.insert({t.index, field}).second)
            columns.push_back({&t, field, int(columns.size()) + 1});
    };
    for (int i = 0; i < animals.relationCount; ++i) {
        const data::RelationDef &rel = animals.relations[i];
        if (rel.isOtherEnd() || rel.linkCount < 1)
            continue;
        for (int l = 0; l < rel.linkCount; ++l) {
            if (rel.links[l].field == kind.identifier)
                add(*dict.tables[rel.relatedTable], rel.links[l].relatedField);
        }
    }
    for (int t = 0; t < dict.tableCount; ++t) {
        const data::TableDef &table = *dict.tables[t];
        for (int i = 0; i < table.relationCount; ++i) {
            const data::RelationDef &rel = table.relations[i];
            if (rel.isOtherEnd() || rel.relatedTable != animals.index)
                continue;
            for (int l = 0; l < rel.linkCount; ++l) {
                if (rel.links[l].relatedField == kind.identifier)
                    add(table, rel.links[l].field);
            }
        }
    }
    return columns;
}

data::Result run(data::Session &session, const QString &sql, const QString &oldId, const QString &newId,
                 const QString &shortId = QString())
{
    data::Statement st(session, sql);
    st.bind(QStringLiteral("old"), oldId);
    st.bind(QStringLiteral("new"), newId);
    if (!shortId.isNull())
        st.bind(QStringLiteral("short"), shortId);
    return st.exec();
}

// The catalogue's columns moved from `oldId` to `newId`, in its order; `step`
// keeps the number of the statement last run. A repeat narrows each column
// by its `repeatOnlyWhereZero` (a rename too where the column says so) and
// leaves the columns it does not repeat.
data::Result moveColumns(data::Session &session, const std::vector<AnimalProfile::RenamedColumn> &columns,
                         const QString &oldId, const QString &newId, bool repeat, int &step,
                         const AnimalIdChange::StepDone &stepDone = {})
{
    for (const AnimalProfile::RenamedColumn &c : columns) {
        if (repeat && !c.repeated)
            continue;
        step = c.step;
        QString sql = QStringLiteral("UPDATE {%1} SET %2 = :new WHERE %2 = :old")
                          .arg(QString::fromLatin1(c.table->label), column(*c.table, c.field));
        if ((repeat || c.narrowedOnRename) && c.repeatOnlyWhereZero >= 0)
            sql += QStringLiteral(" AND %1 = 0").arg(column(*c.table, c.repeatOnlyWhereZero));
        if (c.onlyWhereBlank >= 0)
            sql += QStringLiteral(" AND COALESCE(%1, '') = ''").arg(column(*c.table, c.onlyWhereBlank));
        if (data::Result r = run(session, sql, oldId, newId); !r)
            return r;
        if (stepDone)
            stepDone(step);
    }
    return {};
}

// A character no identifier holds: a blank or any other white space, a
// control character (NUL among them) or a quote.
bool foreignToIdentifiers(QChar c)
{
    return c.isSpace() || c.category() == QChar::Other_Control || c == u'\'' || c == u'"' || c == u'`';
}

// Why `newId` (as typed; trailing blanks aside) cannot be written as the
// animal's identifier into every column the change writes it to: a leading
// blank (which would look like another identifier), a character foreign to
// identifiers, or more characters than a column holds. Empty when it can.
QString refusedIdentifier(const AnimalProfile &kind, const std::vector<AnimalProfile::RenamedColumn> &columns,
                          const QString &typed, const QString &newId)
{
    const QString shown = QString(newId).replace(QChar(0), u'?');
    if (!typed.isEmpty() && typed.front().isSpace())
        return QStringLiteral("Nova oznaka „%1“ ne sme da počinje razmakom.").arg(shown.trimmed());
    for (const QChar c : newId) {
        if (foreignToIdentifiers(c))
            return QStringLiteral("Nova oznaka „%1“ sadrži znak koji oznaka ne sme da ima (razmak, tabulator, "
                                  "navodnik ili kontrolni znak).").arg(shown);
    }
    std::vector<std::pair<const data::TableDef *, int>> written;
    for (const AnimalProfile::RenamedColumn &c : columns)
        written.emplace_back(c.table, c.field);
    for (const int field : {kind.identifier, kind.dam, kind.formerDam})
        if (field >= 0)
            written.emplace_back(kind.animals, field);
    if (kind.retags && kind.retagNew >= 0)
        written.emplace_back(kind.retags, kind.retagNew);
    for (const auto &[table, field] : written) {
        const data::FieldDef &f = table->fields[field];
        if (f.maxChars > 0 && newId.size() > f.maxChars)
            return QStringLiteral("Nova oznaka „%1“ je duža nego što polje prima (%2 %3, najviše %4).")
                .arg(shown)
                .arg(newId.size())
                .arg(core::charactersNoun(newId.size()))
                .arg(f.maxChars);
    }
    return QString();
}

AnimalIdChange::Result refusedResult(const QString &message, data::Result *refusal)
{
    data::Error e(data::ValueOutOfRange, message);
    e.setMessage({QStringLiteral("Neispravna oznaka"), message});
    if (refusal)
        *refusal = e;
    AnimalIdChange::Result result;
    result.outcome = AnimalIdChange::Outcome::Failed;
    result.errorCode = data::ValueOutOfRange;
    result.message = message;
    return result;
}

bool eitherBlank(const QString &oldId, const QString &newId)
{
    return oldId.trimmed().isEmpty() || newId.trimmed().isEmpty();
}

AnimalIdChange::Result blankResult()
{
    AnimalIdChange::Result result;
    result.outcome = AnimalIdChange::Outcome::Blank;
    return result;
}

AnimalIdChange::Result failure(const data::Result &r, int step)
{
    AnimalIdChange::Result result;
    result.outcome = AnimalIdChange::Outcome::Failed;
    result.errorCode = r.code();
    result.step = step;
    result.errorText = r.text();
    // Everything ran in one transaction: the user hears that nothing changed,
    // what to do, then the engine's words.
    result.message = QStringLiteral("ID broj nije promenjen: nijedan zapis nije izmenjen. Pokušajte ponovo za koji "
                                    "trenutak; ako se greška ponovi, javite je podršci.\n")
                     + r.error().engineWords();
    return result;
}

} // namespace

QString AnimalIdChange::shortId(const QString &id)
{
    const QString c = clipped(id);
    return c.size() <= 4 ? c : c.right(4);
}

AnimalIdChange::Result AnimalIdChange::rename(data::Session &session, const AnimalProfile &kind,
                                              const QString &oldIdIn, const QString &newIdIn, qint32 today)
{
    return rename(session, kind, oldIdIn, newIdIn, today, RetagWriter());
}

AnimalIdChange::Result AnimalIdChange::rename(data::Session &session, const AnimalProfile &kind,
                                              const QString &oldIdIn, const QString &newIdIn, qint32 today,
                                              const RetagWriter &writeRetag, data::Result *refusal,
                                              const StepDone &stepDone)
{
    const QString oldId = clipped(oldIdIn);
    const QString newId = clipped(newIdIn);
    if (eitherBlank(oldId, newId))
        return blankResult();
    Result result;
    int step = 0;
    auto failed = [&](const data::Result &r) {
        if (refusal)
            *refusal = r;
        return failure(r, step);
    };
    // The new identifier is checked before anything is read or written, the
    // same on every engine (one would store it whole, another fail on it).
    const auto columns = identifierColumns(kind);
    if (const QString why = refusedIdentifier(kind, columns, newIdIn, newId); !why.isEmpty())
        return refusedResult(why, refusal);
    // An old identifier no identifier can be names no animal.
    if (std::any_of(oldId.begin(), oldId.end(), [](QChar c) { return c == QChar(0); })) {
        result.outcome = Outcome::OldMissing;
        return result;
    }

    const data::TableDef &animalTable = *kind.animals;
    data::TableAccess &animals = session.access(animalTable);
    if (data::Result r = animals.open(); !r)
        return failed(r);
    // The tables that refer to the animal are opened (created when missing)
    // before the transaction, so it holds only the rename.
    for (const AnimalProfile::RenamedColumn &c : columns) {
        if (data::Result r = session.access(*c.table).open(); !r)
            return failed(r);
    }
    data::TableAccess &retags = session.access(*kind.retags);
    if (data::Result r = retags.open(); !r)
        return failed(r);

    data::TableAccess &probe = session.access(*kind.animalsAgain);
    if (data::Result r = probe.open(); !r)
        return failed(r);
    if (!kind.catalogueHoldsIdentifier) {
        if (data::Result r = probe.setSqlValue(kind.identifier, newId); !r)
            return failed(r);
        if (data::Result r = probe.fetch(kind.identifierKey); r.code() != data::RecordNotFound) {
            if (!r)
                return failed(r);
            result.outcome = Outcome::NewExists;
            result.message = newId + QStringLiteral(" CS vec postoji u bazi");
            return result;
        }
    }
    if (data::Result r = probe.setSqlValue(kind.identifier, oldId); !r)
        return failed(r);
    if (data::Result r = probe.fetch(kind.identifierKey); !r) {
        if (r.code() != data::RecordNotFound)
            return failed(r);
        result.outcome = Outcome::OldMissing;
        return result;
    }
    // The stored spelling of the old identifier (keys compare without regard to case).
    const QString storedOld = clipped(probe.sqlValue(kind.identifier).toString());

    // A row refused for a unique key while the identifier moves (the
    // animal's own, or one keyed by it): rows under the new identifier are
    // there already, another animal's, which the user is told in place of a
    // bare retry.
    const auto keyRefused = [&](const data::Result &r) {
        Result f = failed(r);
        if (r.code() == data::DuplicateKey)
            f.message = QStringLiteral("ID broj nije promenjen: nijedan zapis nije izmenjen, jer ID broj „%1“ već ima "
                                       "drugo grlo. Upišite drugi ID broj.\n")
                            .arg(newId)
                        + r.error().engineWords();
        return f;
    };
    data::Transaction tx(session);
    if (!tx.started())
        return failed(tx.started());
    if (data::Result r = moveColumns(session, columns, storedOld, newId, false, step, stepDone); !r)
        return keyRefused(r);
    step = kind.damStep;
    const QString label = QString::fromLatin1(animalTable.label);
    const QString id = column(animalTable, kind.identifier);
    // The catalogue that holds the identifier names the dam references and the own row too.
    const bool byCatalogue = kind.catalogueHoldsIdentifier;
    if (kind.dam >= 0 && !byCatalogue) {
        const QString dam = column(animalTable, kind.dam);
        // Offspring: the second dam reference moves only where the dam does.
        if (kind.formerDam >= 0) {
            const QString former = column(animalTable, kind.formerDam);
            const QString sql = QStringLiteral("UPDATE {%1} SET %2 = :new WHERE %3 = :old AND %2 = :old").arg(label, former, dam);
            if (data::Result r = run(session, sql, storedOld, newId); !r)
                return failed(r);
        }
        if (data::Result r = run(session, QStringLiteral("UPDATE {%1} SET %2 = :new WHERE %2 = :old").arg(label, dam),
                                 storedOld, newId);
            !r)
            return failed(r);
    }
    step = kind.ownRowStep;
    if (kind.shortIdentifier >= 0 && !byCatalogue) {
        const QString sql = QStringLiteral("UPDATE {%1} SET %2 = :new, %3 = :short WHERE %2 = :old")
                                .arg(label, id, column(animalTable, kind.shortIdentifier));
        if (data::Result r = run(session, sql, storedOld, newId, shortId(newId)); !r)
            return keyRefused(r);
    } else if (data::Result r = byCatalogue ? data::Result()
                                            : run(session, QStringLiteral("UPDATE {%1} SET %2 = :new WHERE %2 = :old").arg(label, id),
                                                  storedOld, newId);
               !r) {
        return keyRefused(r);
    }

    if (writeRetag) {
        step = kind.retagStep;
        if (data::Result r = writeRetag(); !r)
            return failed(r);
        step = 0;
        if (data::Result r = tx.commit(); !r)
            return failed(r);
        return result;
    }
    // The log keeps one row per old identifier: when it refuses this one (the
    // old identifier was re-tagged before, as when a mistaken change is put
    // right), the rename stands without it.
    (void)data::Transaction::run(session, [&]() -> data::Result {
        retags.clearBuffer();
        for (const auto &[field, value] : {std::pair<int, QVariant>{kind.retagOld, storedOld},
                                           {kind.retagNew, newId}, {kind.retagDate, today}}) {
            if (data::Result r = retags.setSqlValue(field, value); !r)
                return r;
        }
        return retags.insert();
    });
    step = 0;
    if (data::Result r = tx.commit(); !r)
        return failed(r);
    return result;
}

AnimalIdChange::Result AnimalIdChange::repeat(data::Session &session, const AnimalProfile &kind,
                                              const QString &oldIdIn, const QString &newIdIn)
{
    const QString oldId = clipped(oldIdIn);
    const QString newId = clipped(newIdIn);
    if (eitherBlank(oldId, newId))
        return blankResult();
    Result result;
    int step = 0;
    auto failed = [&](const data::Result &r) { return failure(r, step); };
    const auto columns = identifierColumns(kind);
    if (const QString why = refusedIdentifier(kind, columns, newIdIn, newId); !why.isEmpty())
        return refusedResult(why, nullptr);
    for (const AnimalProfile::RenamedColumn &c : columns) {
        if (data::Result r = session.access(*c.table).open(); !r)
            return failed(r);
    }
    data::Transaction tx(session);
    if (!tx.started())
        return failed(tx.started());
    if (data::Result r = moveColumns(session, columns, oldId, newId, true, step); !r)
        return failed(r);
    step = 0;
    if (data::Result r = tx.commit(); !r)
        return failed(r);
    return result;
}

} // namespace common
