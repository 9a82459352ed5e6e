/*
 * Builds one animal row from the calf held in the young-stock record buffer and inserts it through
 * the register's own record buffer. transferCalf first does everything that can stop the transfer
 * without touching that buffer: the role check, the search for the identifier, the reads of the
 * dam and of the owner's holdings. Only then does it save the register's buffer, clear it, fill it
 * role by role through Fields, insert the row and put the saved values back. Each step's outcome
 * goes into the same result, and a step runs only while that result is good.
 */
#include "animalfrombirth.h"

#include "common/roles/rolemap.h"
#include "platform/core/clippedtext.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

namespace common {

namespace {

// Field access by role on a table's record buffer: a role the program left
// empty reads as nothing and takes nothing.
class Fields
{
public:
    Fields(data::TableAccess &access) : m_access(access) {}
    QVariant get(const QString &name) const { return name.isEmpty() ? QVariant() : m_access.sqlValue(index(name)); }
    QString text(const QString &name) const { return core::clipped(get(name)); }
    data::Result set(const QString &name, const QVariant &value)
    {
        return name.isEmpty() ? data::Result() : m_access.setSqlValue(index(name), value);
    }
    // A filled role must name a column of this table's definition. A name not found there stops a
    // debug build, with the name in the assertion text.
    int index(const QString &name) const
    {
        const int i = m_access.def().fieldIndex(name.toLatin1().constData());
        Q_ASSERT_X(i >= 0, "transferCalf", qPrintable(name));
        return i;
    }

private:
    data::TableAccess &m_access;
};

data::Result missingRole(const char *role)
{
    return data::Error(-1, QStringLiteral("BirthTables.%1 ?").arg(QLatin1String(role)));
}

// Checks only that the names are filled, not that the dictionary has them, and reports the first
// empty one. The register key is asked for only when the row is to be marked, because the UPDATE
// finds the calf by it.
data::Result requiredRoles(const BirthTables &t, bool marked)
{
    const std::pair<const char *, const QString *> roles[] = {
        {"youngStock.table", &t.youngStock.table}, {"youngStock.identifier", &t.youngStock.identifier},
        {"animals.table", &t.animals.table}, {"animals.identifier", &t.animals.identifier}};
    for (const auto &[role, name] : roles)
        if (name->isEmpty())
            return missingRole(role);
    if (marked) {
        const std::pair<const char *, const QString *> key[] = {
            {"youngStock.book", &t.youngStock.book}, {"youngStock.registerYear", &t.youngStock.registerYear},
            {"youngStock.registerNumber", &t.youngStock.registerNumber},
            {"youngStock.transferred", &t.youngStock.transferred}};
        for (const auto &[role, name] : key)
            if (name->isEmpty())
                return missingRole(role);
    }
    return {};
}

// Every field's value of the buffer, to put back afterwards.
QVariantList bufferValues(data::TableAccess &access)
{
    QVariantList out;
    for (int i = 0; i < access.def().fieldCount; ++i)
        out << access.sqlValue(i);
    return out;
}

// The values must be in field order, as bufferValues gives them. A value that cannot be put back
// is passed over, so it does not change the transfer's result.
void restoreBuffer(data::TableAccess &access, const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i)
        (void)access.setSqlValue(i, values.at(i));
}

} // namespace

// "RS100" gives "S100"; "E1" is returned whole.
QString shortCode(const QString &identifier)
{
    const QString id = core::clipped(identifier);
    return id.size() <= 4 ? id : id.right(4);
}

TransferResult transferCalf(data::Session &session, const AnimalFromBirthRules &rules, qint32 today,
                            const BirthTables &tables)
{
    TransferResult out;
    const BirthTables::YoungStock &y = tables.youngStock;
    const BirthTables::Animals &g = tables.animals;
    // The outcome stays Failed, its default, on this and every later error return. Here the
    // message is the error's own text, since it names the role to fill; the later ones use the
    // fixed message.
    if (out.result = requiredRoles(tables, rules.markTransferred); !out.result) {
        out.message = out.result.text();
        return out;
    }
    const data::TableDef *youngDef = session.dictionary().table(y.table.toUtf8().constData());
    const data::TableDef *animalDef = session.dictionary().table(g.table.toUtf8().constData());
    Q_ASSERT(youngDef && animalDef);
    const Fields calf(session.access(*youngDef));
    const QString id = calf.text(y.identifier);
    // Neither this case nor AlreadyThere sets an error in the result, so a caller has to tell them
    // apart by the outcome.
    if (id.isEmpty()) {
        out.outcome = TransferOutcome::NoIdentifier;
        out.message = kNoIdentifierMessage;
        return out;
    }

    data::Statement there(session, QStringLiteral("SELECT 1 FROM {%1} WHERE %2 = :id").arg(g.table, g.identifier));
    there.bind(QStringLiteral("id"), id);
    if (out.result = there.exec(); !out.result) {
        out.message = kTransferFailedMessage;
        return out;
    }
    if (there.next()) {
        out.outcome = TransferOutcome::AlreadyThere;
        return out;
    }

    // The dam: what is not found, or not kept, stays blank.
    QString damBreed, damHerdBook, damHolding;
    // The office is 0, not null, when there is no dam, when she is not found or when hers is null.
    QVariant damOffice = 0;
    const QString damId = calf.text(y.dam);
    if (!damId.isEmpty()) {
        // Each column the program keeps, in this order; a constant for one it does not.
        data::Statement dam(session, QStringLiteral("SELECT %1, %2, %3, %4 FROM {%5} WHERE %6 = :id")
                                         .arg(columnOrNull(g.breed), columnOrNull(g.herdBook), columnOrNull(g.office),
                                              columnOrNull(g.holding), g.table, g.identifier));
        dam.bind(QStringLiteral("id"), damId);
        if (out.result = dam.exec(); !out.result) {
            out.message = kTransferFailedMessage;
            return out;
        }
        if (dam.next()) {
            damBreed = core::clipped(dam.value(0));
            damHerdBook = core::clipped(dam.value(1));
            damOffice = dam.value(2).isNull() ? QVariant(0) : dam.value(2);
            damHolding = core::clipped(dam.value(3));
        }
    }
    // The dam's holding, when it is one of the owner's.
    QString holding;
    const BirthTables::Holdings &h = tables.holdings;
    // The register's holding role is tested as well, because without it the dam's query returned a
    // constant and not a holding.
    if (!damHolding.isEmpty() && !g.holding.isEmpty() && !h.table.isEmpty()) {
        data::Statement owned(session, QStringLiteral("SELECT 1 FROM {%1} WHERE %2 = :owner AND %3 = :holding")
                                           .arg(h.table, h.owner, h.holding));
        owned.bind(QStringLiteral("owner"), calf.text(y.owner));
        owned.bind(QStringLiteral("holding"), damHolding);
        if (out.result = owned.exec(); !out.result) {
            out.message = kTransferFailedMessage;
            return out;
        }
        if (owned.next())
            holding = damHolding;
    }

    data::TableAccess &animals = session.access(*animalDef);
    if (out.result = animals.open(); !out.result) {
        out.message = kTransferFailedMessage;
        return out;
    }
    // From here to restoreBuffer there must be no early return: a failing step only sets the
    // result, so the buffer is put back on every path.
    const QVariantList kept = bufferValues(animals);
    // Without the clearing, fields no role fills would carry the previous animal's values into the
    // new row.
    animals.clearBuffer();
    Fields a(animals);
    // A culled calf gets the ordinary status when the rules give no culled one, and so does every
    // calf when the program keeps no culled column.
    const bool culled = calf.get(y.culled).toInt() != 0 && !rules.culledStatus.isEmpty();
    // With breedFromDam a missing dam leaves the breed blank; the calf's own is not used instead.
    // A MELEZ lamb of a PRAMENKA ewe is thus entered as PRAMENKA.
    const struct { const QString &field; QVariant value; } values[] = {
        {g.owner, calf.text(y.owner)},
        {g.tattoo, calf.text(y.tattoo)},
        {g.identifier, id},
        {g.shortIdentifier, shortCode(id)},
        {g.name, calf.text(y.name)},
        {g.birthDay, calf.get(y.birthDay)},
        {g.breed, rules.breedFromDam ? damBreed : calf.text(y.breed)},
        {g.sire, calf.text(y.sire).left(rules.sireWidth)},
        {g.damTattoo, calf.text(y.damTattoo)},
        {g.dam, damId},
        {g.damHerdBook, damHerdBook},
        {g.place, calf.text(y.place)},
        {g.office, damOffice},
        {g.firstBirthMark, rules.heifer ? 1 : 0},
        {g.book, calf.text(y.book)},
        {g.registerYear, calf.get(y.registerYear)},
        {g.registerNumber, calf.get(y.registerNumber)},
        {g.entryDay, today},
        {g.status, culled ? rules.culledStatus : rules.status},
    };
    for (const auto &v : values) {
        if (out.result = a.set(v.field, v.value); !out.result)
            break;
    }
    if (out.result && !holding.isEmpty())
        out.result = a.set(g.holding, holding);
    // Runs after the fixed roles, so a column named in both ends with the copied value.
    for (const auto &[from, to] : tables.copied) {
        if (!out.result)
            break;
        out.result = a.set(to, calf.get(from));
    }
    // The code is compared as clipped text, and an unlisted one writes nothing.
    for (const BirthTables::Coded &c : tables.coded) {
        if (!out.result)
            break;
        const QString code = calf.text(c.from);
        for (const auto &[value, coded] : c.values)
            if (value == code)
                out.result = a.set(c.to, coded);
    }
    if (out.result && rules.markTransferred) {
        // The calf's row by its register key, the unique key of the table.
        const QString sql = QStringLiteral("UPDATE {%1} SET %2 = 1 WHERE %3 = :book AND %4 = :year AND %5 = :number")
                                .arg(y.table, y.transferred, y.book, y.registerYear, y.registerNumber);
        const QVariantMap key{{QStringLiteral("book"), calf.text(y.book)},
                              {QStringLiteral("year"), calf.get(y.registerYear)},
                              {QStringLiteral("number"), calf.get(y.registerNumber)}};
        // The insert comes first; an error from either step is returned to the transaction, which
        // then keeps neither.
        out.result = data::Transaction::run(session, [&]() -> data::Result {
            if (data::Result r = animals.insert(); !r)
                return r;
            return data::exec(session, sql, key);
        });
        // The UPDATE goes past the record buffer, so the mark is set there too, and only after
        // success, so that the buffer never shows a transfer that was undone.
        if (out.result)
            (void)session.access(*youngDef).setSqlValue(youngDef->fieldIndex(y.transferred.toLatin1().constData()), 1);
    } else if (out.result) {
        out.result = animals.insert();
    }
    restoreBuffer(animals, kept);
    // The result keeps the detailed error while the message stays general.
    if (!out.result) {
        out.message = kTransferFailedMessage;
        return out;
    }
    out.outcome = TransferOutcome::Transferred;
    out.message = kTransferredMessage;
    return out;
}

} // namespace common
