#include "lactationstore.h"

#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/repeatedstatement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <algorithm>
#include <cmath>

namespace common::lactation {

namespace {

// A kilogram or day figure for a whole-number column: the fraction dropped,
// held within 0..65,535 (the columns are unsigned 16-bit).
int wholeColumn(double value)
{
    return int(std::clamp(std::trunc(value), 0.0, 65535.0));
}

int shortColumn(int value)
{
    return std::clamp(value, -32768, 32767);
}

class ClosedBuffer
{
public:
    ClosedBuffer(data::Session &session, const QByteArray &label)
        : m_table(session.dictionary().table(label.constData())),
          m_access(m_table ? &session.access(*m_table) : nullptr)
    {
    }
    bool isValid() const { return m_access; }
    data::TableAccess &access() const { return *m_access; }
    void set(const char *field, const QVariant &value) const
    {
        const int index = m_table->fieldIndex(field);
        if (index >= 0)
            (void)m_access->setSqlValue(index, value);
    }
    data::Result fetchKey(const QString &animal, int number) const
    {
        m_access->clearBuffer();
        set("IDG", animal);
        set("RBR", number);
        return m_access->fetch(m_table->primaryKey());
    }
    // Whether the row is there, reading no more than its animal.
    data::Result findKey(const QString &animal, int number) const
    {
        m_access->clearBuffer();
        set("IDG", animal);
        set("RBR", number);
        return m_access->lookup(m_table->primaryKey(), {m_table->fieldIndex("IDG")});
    }

private:
    const data::TableDef *m_table;
    data::TableAccess *m_access;
};

data::Result missingTable(const QByteArray &label)
{
    return data::Error(data::TableMissing, QStringLiteral("no table %1").arg(QString::fromLatin1(label)));
}

} // namespace

LactationStore::LactationStore(data::Session &session, StoreTables tables)
    : m_session(session), m_tables(std::move(tables))
{
}

LactationStore::~LactationStore() = default;

data::Result LactationStore::testDays(const QString &animal, QList<TestDay> *out) const
{
    out->clear();
    data::Statement st(m_session, QStringLiteral(
        "SELECT DATUM_L, RBR, JUTRO, PODNE, VECE, MM, MMKOR, PROTEINI, STATUS_L, JV, SH_VLASNIKA, SH_MESTA, "
        "TETOVIR_GR FROM {%1} WHERE IDG = :idg AND DATUM_L > 0 ORDER BY DATUM_L, RECID")
                                     .arg(QString::fromLatin1(m_tables.events)));
    st.bind(QStringLiteral("idg"), animal);
    if (data::Result r = st.exec(); !r)
        return r;
    while (st.next()) {
        TestDay t;
        t.date = st.value(0).toInt();
        t.number = st.value(1).toInt();
        t.morning = st.value(2).toDouble();
        t.noon = st.value(3).toDouble();
        t.evening = st.value(4).toDouble();
        t.fat = st.value(5).toDouble();
        t.fatCorrected = st.value(6).toDouble();
        t.protein = st.value(7).toDouble();
        t.status = st.value(8).toString().trimmed();
        t.milking = st.value(9).toString().trimmed();
        t.owner = st.value(10).toString().trimmed();
        t.place = st.value(11).toString().trimmed();
        t.tattoo = st.value(12).toString().trimmed();
        out->append(t);
    }
    return {};
}

data::Result LactationStore::calvings(const QString &animal, QList<Calving> *out) const
{
    out->clear();
    data::Statement st(m_session, QStringLiteral("SELECT DATUM_T, PARITET, DAT_OS, BIK_OS FROM {%1} "
                                                 "WHERE IDG = :idg AND DATUM_T > 0 ORDER BY DATUM_T, RECID")
                                      .arg(QString::fromLatin1(m_tables.events)));
    st.bind(QStringLiteral("idg"), animal);
    if (data::Result r = st.exec(); !r)
        return r;
    while (st.next())
        out->append({st.value(0).toInt(), st.value(1).toInt(), st.value(2).toInt(), st.value(3).toString().trimmed()});
    return {};
}

QString LactationStore::historyKey(const QString &animal)
{
    return animal.trimmed().toUpper();
}

data::Result LactationStore::histories(const QString &animalCondition, const QVariantMap &values,
                                       QHash<QString, AnimalHistory> *out) const
{
    out->clear();
    data::Statement st(m_session, QStringLiteral(
        "SELECT IDG, DATUM_L, RBR, JUTRO, PODNE, VECE, MM, MMKOR, PROTEINI, STATUS_L, DATUM_T, PARITET, DAT_OS, "
        "BIK_OS FROM {%1} WHERE (DATUM_L > 0 OR DATUM_T > 0) AND (%2) "
        "ORDER BY IDG, DATUM_L, RECID")
                                     .arg(QString::fromLatin1(m_tables.events), animalCondition));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        st.bind(it.key(), it.value());
    if (data::Result r = st.exec(); !r)
        return r;
    QString lastId, lastKey;
    AnimalHistory *h = nullptr;
    while (st.next()) {
        const QString id = st.value(0).toString();
        if (!h || id != lastId) {
            lastId = id;
            lastKey = historyKey(id);
            h = &(*out)[lastKey];
        }
        if (const qint32 date = st.value(1).toInt(); date > 0) {
            TestDay t;
            t.date = date;
            t.number = st.value(2).toInt();
            t.morning = st.value(3).toDouble();
            t.noon = st.value(4).toDouble();
            t.evening = st.value(5).toDouble();
            t.fat = st.value(6).toDouble();
            t.fatCorrected = st.value(7).toDouble();
            t.protein = st.value(8).toDouble();
            t.status = st.value(9).toString().trimmed();
            h->testDays.append(t);
        }
        if (const qint32 calved = st.value(10).toInt(); calved > 0)
            h->calvings.append({calved, st.value(11).toInt(), st.value(12).toInt(), st.value(13).toString().trimmed()});
    }
    // Calvings in calving-date order; rows of one date keep their order.
    for (AnimalHistory &a : *out)
        std::stable_sort(a.calvings.begin(), a.calvings.end(),
                         [](const Calving &x, const Calving &y) { return x.date < y.date; });
    return {};
}

data::Result LactationStore::milkFactors(QList<FactorRow> *out) const
{
    out->clear();
    data::Statement st(m_session, QStringLiteral("SELECT DINTERVAL, GINTERVAL, JF, JK, VF, VK FROM {%1} ORDER BY DINTERVAL")
                                      .arg(QString::fromLatin1(m_tables.milkFactors)));
    if (data::Result r = st.exec(); !r)
        return r;
    while (st.next()) {
        FactorRow f;
        f.lower = st.value(0).toDouble();
        f.upper = st.value(1).toDouble();
        f.morningFactor = st.value(2).toDouble();
        f.morningCovariance = st.value(3).toDouble();
        f.eveningFactor = st.value(4).toDouble();
        f.eveningCovariance = st.value(5).toDouble();
        out->append(f);
    }
    return {};
}

data::Result LactationStore::fatFactors(QList<FactorRow> *out) const
{
    out->clear();
    data::Statement st(m_session, QStringLiteral("SELECT DINTERVAL, GINTERVAL, F FROM {%1} ORDER BY DINTERVAL")
                                      .arg(QString::fromLatin1(m_tables.fatFactors)));
    if (data::Result r = st.exec(); !r)
        return r;
    while (st.next()) {
        FactorRow f;
        f.lower = st.value(0).toDouble();
        f.upper = st.value(1).toDouble();
        f.fatFactor = st.value(2).toDouble();
        out->append(f);
    }
    return {};
}

data::Result LactationStore::closedExists(const QString &animal, int number, bool *exists) const
{
    *exists = false;
    const ClosedBuffer row(m_session, m_tables.closed);
    if (!row.isValid())
        return missingTable(m_tables.closed);
    if (data::Result r = row.access().open(); !r)
        return r;
    const data::Result found = row.findKey(animal, number);
    row.access().close();
    if (found.code() == data::RecordNotFound)
        return {};
    *exists = found.ok();
    return found;
}

data::Result LactationStore::removeClosed(const QString &animal, int number, bool *removed) const
{
    if (removed)
        *removed = false;
    const ClosedBuffer row(m_session, m_tables.closed);
    if (!row.isValid())
        return missingTable(m_tables.closed);
    if (data::Result r = row.access().open(); !r)
        return r;
    data::Result result = row.fetchKey(animal, number);
    if (result.ok()) {
        result = row.access().remove();
        if (removed)
            *removed = result.ok();
    } else if (result.code() == data::RecordNotFound) {
        result = {};
    }
    row.access().close();
    return result;
}

data::Result LactationStore::writeClosed(const ClosedRow &closed, Write mode, bool *added) const
{
    if (added)
        *added = false;
    const ClosedLactation &f = closed.figures;
    if (mode == Write::RefreshExisting) {
        // A stored row rewritten by one statement prepared once on the
        // connection (the recomputation of a period rewrites many); its owner,
        // place, tattoo, calf and register fields stay.
        if (data::Result r = m_session.connect(); !r)
            return r;
        if (!m_refresh) {
            const data::TableDef *table = m_session.dictionary().table(m_tables.closed.constData());
            if (!table)
                return missingTable(m_tables.closed);
            m_refresh = std::make_shared<data::RepeatedStatement>(
                m_session,
                QStringLiteral("UPDATE %1 SET RASA = :rasa, BIK_OS = :bik, DATUM_O = :datumo, GOD_O = :godo, MES_O = :meso, "
                               "DATUM_T = :datumt, GOD_T = :godt, MES_T = :mest, DATUM_L = :datuml, BRDANA = :brdana, "
                               "LIT = :lit, MM = :mm, KGMM = :kgmm, PRO_PROC = :proproc, KGPRO = :kgpro, DATUM = :datum, "
                               "TRAJANJE = :trajanje, LIT_S = :lits, MM_S = :mms, KGMM_S = :kgmms, PRO_PROC_S = :proprocs, "
                               "KGPRO_S = :kgpros WHERE IDG = :idg AND RBR = :rbr")
                    .arg(m_session.access(*table).sqlName()));
        }
        QVariantMap values;
        values.insert(QStringLiteral("rasa"), closed.breed);
        values.insert(QStringLiteral("bik"), f.bull);
        values.insert(QStringLiteral("datumo"), f.inseminationDate);
        values.insert(QStringLiteral("godo"), shortColumn(f.ageAtInsemination.years));
        values.insert(QStringLiteral("meso"), shortColumn(f.ageAtInsemination.months));
        values.insert(QStringLiteral("datumt"), f.calvingDate);
        values.insert(QStringLiteral("godt"), shortColumn(f.ageAtCalving.years));
        values.insert(QStringLiteral("mest"), shortColumn(f.ageAtCalving.months));
        values.insert(QStringLiteral("datuml"), f.start);
        values.insert(QStringLiteral("brdana"), wholeColumn(f.length));
        values.insert(QStringLiteral("lit"), wholeColumn(f.milk));
        values.insert(QStringLiteral("mm"), f.fatPercent);
        values.insert(QStringLiteral("kgmm"), wholeColumn(f.fatKg));
        values.insert(QStringLiteral("proproc"), f.proteinPercent);
        values.insert(QStringLiteral("kgpro"), wholeColumn(f.proteinKg));
        values.insert(QStringLiteral("datum"), f.closingDate);
        values.insert(QStringLiteral("trajanje"), wholeColumn(f.duration));
        values.insert(QStringLiteral("lits"), wholeColumn(f.milkStd));
        values.insert(QStringLiteral("mms"), f.fatPercentStd);
        values.insert(QStringLiteral("kgmms"), wholeColumn(f.fatKgStd));
        values.insert(QStringLiteral("proprocs"), f.proteinPercentStd);
        values.insert(QStringLiteral("kgpros"), wholeColumn(f.proteinKgStd));
        values.insert(QStringLiteral("idg"), closed.animal);
        values.insert(QStringLiteral("rbr"), f.number);
        return m_refresh->exec(values);
    }
    const ClosedBuffer row(m_session, m_tables.closed);
    if (!row.isValid())
        return missingTable(m_tables.closed);
    if (data::Result r = row.access().open(); !r)
        return r;
    const data::Result found = row.fetchKey(closed.animal, f.number);
    const bool exists = found.ok();
    data::Result result;
    if (!exists && found.code() != data::RecordNotFound) {
        result = found;
    } else if ((exists && mode == Write::AddMissing) || (!exists && mode == Write::RefreshExisting)) {
        result = {};
    } else {
        if (!exists) {
            row.fetchKey(closed.animal, f.number).code();   // a clean buffer with the key
            row.set("SH_VLASNIKA", closed.owner);
            row.set("SH_MESTA", closed.place);
            row.set("TETOVIR_GR", closed.tattoo);
        }
        row.set("RASA", closed.breed);
        row.set("BIK_OS", f.bull);
        row.set("DATUM_O", f.inseminationDate);
        row.set("GOD_O", shortColumn(f.ageAtInsemination.years));
        row.set("MES_O", shortColumn(f.ageAtInsemination.months));
        row.set("DATUM_T", f.calvingDate);
        row.set("GOD_T", shortColumn(f.ageAtCalving.years));
        row.set("MES_T", shortColumn(f.ageAtCalving.months));
        row.set("DATUM_L", f.start);
        row.set("BRDANA", wholeColumn(f.length));
        row.set("LIT", wholeColumn(f.milk));
        row.set("MM", f.fatPercent);
        row.set("KGMM", wholeColumn(f.fatKg));
        row.set("PRO_PROC", f.proteinPercent);
        row.set("KGPRO", wholeColumn(f.proteinKg));
        row.set("DATUM", f.closingDate);
        row.set("TRAJANJE", wholeColumn(f.duration));
        row.set("LIT_S", wholeColumn(f.milkStd));
        row.set("MM_S", f.fatPercentStd);
        row.set("KGMM_S", wholeColumn(f.fatKgStd));
        row.set("PRO_PROC_S", f.proteinPercentStd);
        row.set("KGPRO_S", wholeColumn(f.proteinKgStd));
        result = exists ? row.access().update() : row.access().insert();
        if (added)
            *added = !exists && result.ok();
    }
    row.access().close();
    return result;
}

} // namespace common::lactation
