#include "animalidchange.h"

#include "krave_dict/dictionary.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Majke.h"
#include "krave_dict/tables/REMARK.h"
#include "platform/data/error.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <set>
#include <utility>
#include <vector>

namespace krave {

namespace {

QString clipped(const QString &s)
{
    QString t = s;
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    return t;
}

// The columns that hold an animal's identifier, found in the dictionary: every
// relation of GRLA that links its IDG alone to a column of another table, and
// every relation of another table to GRLA that links one of its columns to
// GRLA's IDG. Only tables of the organisation's own database count (the central
// databases keep what was sent under the old identifier) and no work tables.
std::vector<std::pair<const data::TableDef *, int>> identifierColumns()
{
    const data::Dictionary &dict = dictionary();
    const data::TableDef &grla = GRLA::def();
    std::vector<std::pair<const data::TableDef *, int>> columns;
    std::set<std::pair<int, int>> seen;
    auto add = [&](const data::TableDef &t, int field) {
        if (t.aliasOf >= 0 || t.workTable || t.kind != data::TableKind::Sql || t.index == grla.index)
            return;
        if (QLatin1String(t.connection) != QLatin1String(grla.connection))
            return;
        if (seen.insert({t.index, field}).second)
            columns.emplace_back(&t, field);
    };
    for (int i = 0; i < grla.relationCount; ++i) {
        const data::RelationDef &rel = grla.relations[i];
        if (rel.isOtherEnd() || rel.linkCount < 1)
            continue;
        for (int l = 0; l < rel.linkCount; ++l) {
            if (rel.links[l].field == GRLA::Field::IDG)
                add(*dict.tables[rel.relatedTable], rel.links[l].relatedField);
        }
    }
    for (int t = 0; t < dict.tableCount; ++t) {
        const data::TableDef &table = *dict.tables[t];
        for (int i = 0; i < table.relationCount; ++i) {
            const data::RelationDef &rel = table.relations[i];
            if (rel.isOtherEnd() || rel.relatedTable != grla.index)
                continue;
            for (int l = 0; l < rel.linkCount; ++l) {
                if (rel.links[l].relatedField == GRLA::Field::IDG)
                    add(table, rel.links[l].field);
            }
        }
    }
    return columns;
}

data::Result run(data::Session &session, const QString &sql, const QString &oldId, const QString &newId,
                 const QString &cs4 = QString())
{
    data::Statement st(session, sql);
    st.bind(QStringLiteral("old"), oldId);
    st.bind(QStringLiteral("new"), newId);
    if (!cs4.isNull())
        st.bind(QStringLiteral("cs4"), cs4);
    return st.exec();
}

} // namespace

QString AnimalIdChange::shortId(const QString &id)
{
    const QString c = clipped(id);
    return c.size() <= 4 ? c : c.right(4);
}

AnimalIdChange::Result AnimalIdChange::rename(data::Session &session, const QString &oldIdIn, const QString &newIdIn,
                                              qint32 today)
{
    Result result;
    const QString oldId = clipped(oldIdIn);
    const QString newId = clipped(newIdIn);
    if (oldId.trimmed().isEmpty() || newId.trimmed().isEmpty()) {
        result.outcome = Outcome::Blank;
        return result;
    }
    auto failed = [&](const data::Result &r) {
        result.outcome = Outcome::Failed;
        result.errorCode = r.code();
        result.message = QStringLiteral("Error : %1").arg(r.code());
        return result;
    };

    data::TableAccess &animals = session.access<GRLA>();
    if (data::Result r = animals.open(); !r)
        return failed(r);
    // The tables that refer to the animal are opened (created when missing)
    // before the transaction, so it holds only the rename.
    const auto columns = identifierColumns();
    for (const auto &[table, field] : columns) {
        if (data::Result r = session.access(*table).open(); !r)
            return failed(r);
    }
    if (data::Result r = session.access<REMARK>().open(); !r)
        return failed(r);

    Majke &probe = session.record<Majke>();
    data::TableAccess &dams = session.access<Majke>();
    if (data::Result r = dams.open(); !r)
        return failed(r);
    probe.IDG = newId;
    if (data::Result r = dams.fetch(Majke::Key::Po_IDG); r.code() != data::RecordNotFound) {
        if (!r)
            return failed(r);
        result.outcome = Outcome::NewExists;
        result.message = newId + QStringLiteral(" CS vec postoji u bazi");
        return result;
    }
    probe.IDG = oldId;
    if (data::Result r = dams.fetch(Majke::Key::Po_IDG); !r) {
        if (r.code() != data::RecordNotFound)
            return failed(r);
        result.outcome = Outcome::OldMissing;
        return result;
    }
    // The stored spelling of the old identifier (keys compare without regard to case).
    const QString storedOld = clipped(probe.IDG);

    data::Transaction tx(session);
    if (!tx.started())
        return failed(tx.started());
    for (const auto &[table, field] : columns) {
        const QString column = QString::fromLatin1(table->fields[field].column);
        const QString sql = QStringLiteral("UPDATE {%1} SET %2 = :new WHERE %2 = :old")
                                .arg(QString::fromLatin1(table->label), column);
        if (data::Result r = run(session, sql, storedOld, newId); !r)
            return failed(r);
    }
    // Offspring: the second dam identifier moves only where the first one does.
    if (data::Result r = run(session, QStringLiteral("UPDATE {GRLA} SET IDM2 = :new WHERE IDM = :old AND IDM2 = :old"),
                             storedOld, newId);
        !r)
        return failed(r);
    if (data::Result r = run(session, QStringLiteral("UPDATE {GRLA} SET IDM = :new WHERE IDM = :old"), storedOld, newId);
        !r)
        return failed(r);
    if (data::Result r = run(session, QStringLiteral("UPDATE {GRLA} SET IDG = :new, CS4 = :cs4 WHERE IDG = :old"),
                             storedOld, newId, shortId(newId));
        !r)
        return failed(r);

    REMARK &remark = session.record<REMARK>();
    remark = REMARK();
    remark.ID1 = storedOld;
    remark.ID2 = newId;
    remark.DATUM = today;
    if (data::Result r = session.access<REMARK>().insert(); !r) {
        Result f = failed(r);
        if (r.code() == data::DuplicateKey)
            f.message = r.error().message().text;
        return f;
    }
    if (data::Result r = tx.commit(); !r)
        return failed(r);
    return result;
}

} // namespace krave
