#include "animalfrombirth.h"

#include "platform/core/clippedtext.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

namespace common {

namespace {

// Field access by name on a table's record buffer.
class Fields
{
public:
    Fields(data::TableAccess &access) : m_access(access) {}
    QVariant get(const char *name) const { return m_access.sqlValue(index(name)); }
    QString text(const char *name) const { return core::clipped(get(name)); }
    data::Result set(const char *name, const QVariant &value) { return m_access.setSqlValue(index(name), value); }
    int index(const char *name) const
    {
        const int i = m_access.def().fieldIndex(name);
        Q_ASSERT_X(i >= 0, "transferCalf", name);
        return i;
    }

private:
    data::TableAccess &m_access;
};

// Every field's value of the buffer, to put back afterwards.
QVariantList bufferValues(data::TableAccess &access)
{
    QVariantList out;
    for (int i = 0; i < access.def().fieldCount; ++i)
        out << access.sqlValue(i);
    return out;
}

void restoreBuffer(data::TableAccess &access, const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i)
        (void)access.setSqlValue(i, values.at(i));
}

} // namespace

QString shortCode(const QString &identifier)
{
    const QString id = core::clipped(identifier);
    return id.size() <= 4 ? id : id.right(4);
}

TransferResult transferCalf(data::Session &session, const AnimalFromBirthRules &rules, qint32 today,
                            const BirthTables &tables)
{
    TransferResult out;
    const data::TableDef *youngDef = session.dictionary().table(tables.youngStock.toUtf8().constData());
    const data::TableDef *animalDef = session.dictionary().table(tables.animals.toUtf8().constData());
    Q_ASSERT(youngDef && animalDef);
    const Fields calf(session.access(*youngDef));
    const QString id = calf.text("IDG");
    if (id.isEmpty()) {
        out.outcome = TransferOutcome::NoIdentifier;
        out.message = kNoIdentifierMessage;
        return out;
    }

    data::Statement there(session, QStringLiteral("SELECT 1 FROM {%1} WHERE IDG = :id").arg(tables.animals));
    there.bind(QStringLiteral("id"), id);
    if (out.result = there.exec(); !out.result) {
        out.message = kTransferFailedMessage;
        return out;
    }
    if (there.next()) {
        out.outcome = TransferOutcome::AlreadyThere;
        return out;
    }

    // The dam: what is not found stays blank.
    QString damBreed, damHerdBook;
    QVariant damOffice = 0;
    const QString damId = calf.text("IDM");
    if (!damId.isEmpty()) {
        data::Statement dam(session, QStringLiteral("SELECT RASA, HB, SH_SLUZBE FROM {%1} WHERE IDG = :id").arg(tables.animals));
        dam.bind(QStringLiteral("id"), damId);
        if (out.result = dam.exec(); !out.result) {
            out.message = kTransferFailedMessage;
            return out;
        }
        if (dam.next()) {
            damBreed = core::clipped(dam.value(0));
            damHerdBook = core::clipped(dam.value(1));
            damOffice = dam.value(2).isNull() ? QVariant(0) : dam.value(2);
        }
    }

    data::TableAccess &animals = session.access(*animalDef);
    if (out.result = animals.open(); !out.result) {
        out.message = kTransferFailedMessage;
        return out;
    }
    const QVariantList kept = bufferValues(animals);
    animals.clearBuffer();
    Fields a(animals);
    const bool culled = calf.get("IZLUCEN").toInt() != 0 && !rules.culledStatus.isEmpty();
    const struct { const char *field; QVariant value; } values[] = {
        {"SH_VLASNIKA", calf.text("SH_VLASNIKA")},
        {"TETOVIR_GR", calf.text("TETOVIR_GR")},
        {"IDG", id},
        {"CS4", shortCode(id)},
        {"IME_GRLA", calf.text("IME_GRLA")},
        {"DATUM", calf.get("DATUM")},
        {"RASA", rules.breedFromDam ? damBreed : calf.text("RASA")},
        {"OTAC", calf.text("OTAC").left(rules.sireWidth)},
        {"TM", calf.text("TM")},
        {"IDM", damId},
        {"HBMAJKE", damHerdBook},
        {"SH_MESTA", calf.text("SH_MESTA")},
        {"SH_SLUZBE", damOffice},
        {"JUNICA", rules.heifer ? 1 : 0},
        {"KNJIGA", calf.text("KNJIGA")},
        {"GODREG", calf.get("GODREG")},
        {"REGBR", calf.get("REGBR")},
        {"DATUMUNOSA", today},
        {"STATUS", culled ? rules.culledStatus : rules.status},
    };
    for (const auto &v : values) {
        if (out.result = a.set(v.field, v.value); !out.result)
            break;
    }
    if (out.result && rules.markTransferred) {
        // The calf's row by its register key, the unique key of the table.
        const QString sql = QStringLiteral("UPDATE {%1} SET PRENETO = 1 WHERE KNJIGA = :book AND GODREG = :year"
                                           " AND REGBR = :number").arg(tables.youngStock);
        const QVariantMap key{{QStringLiteral("book"), calf.text("KNJIGA")},
                              {QStringLiteral("year"), calf.get("GODREG")},
                              {QStringLiteral("number"), calf.get("REGBR")}};
        out.result = data::Transaction::run(session, [&]() -> data::Result {
            if (data::Result r = animals.insert(); !r)
                return r;
            return data::exec(session, sql, key);
        });
        if (out.result)
            (void)session.access(*youngDef).setSqlValue(youngDef->fieldIndex("PRENETO"), 1);
    } else if (out.result) {
        out.result = animals.insert();
    }
    restoreBuffer(animals, kept);
    if (!out.result) {
        out.message = kTransferFailedMessage;
        return out;
    }
    out.outcome = TransferOutcome::Transferred;
    out.message = kTransferredMessage;
    return out;
}

} // namespace common
