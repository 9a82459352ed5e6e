/*
 * Reads test days, calvings and correction factors from the database as the plain values the
 * lactation engine takes, and looks up, removes and writes the closed lactations it gives back.
 * The column roles are checked once at construction, and a method whose group was refused returns
 * that refusal before touching a table. One animal at a time is read through statements prepared
 * on first use and kept, many animals through one pass that groups rows into histories. Closed
 * rows go either through the table's record buffer, opened and closed within each call, or, for
 * refreshing stored rows, through a kept UPDATE. Failures come back as a result, and the output
 * arguments count only when it is good.
 */
#include "lactationstore.h"
#include "trimmedtexts.h"

#include "common/roles/rolemap.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/repeatedstatement.h"
#include "platform/data/sqlquery.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <QtCore/QStringList>

#include <algorithm>
#include <iterator>
#include <cmath>
#include <utility>
#include <vector>

namespace common::lactation {

namespace {

// A kilogram or day figure for a whole-number column: the fraction dropped,
// held within 0..65,535 (the columns are unsigned 16-bit).
int wholeColumn(double value)
{
    // Truncates, never rounds: 26.9 is stored as 26, a negative length as 0 and 70,000.5 as
    // 65,535. The clamp comes before the cast, so the conversion to int cannot overflow for a
    // large finite value.
    return int(std::clamp(std::trunc(value), 0.0, 65535.0));
}

// Holds a signed 16-bit column within its range, so a larger number ends at the limit instead of
// wrapping to a negative one: 40,000 becomes 32,767. The ages in years and months pass through it.
int shortColumn(int value)
{
    return std::clamp(value, -32768, 32767);
}

// A test day's number and figures, read typed from the row's columns from
// `first` on (the number, then morning, noon, evening, fat, corrected fat, protein).
template<class Row>
void readFigures(const Row &row, int first, TestDay *t)
{
    // The seven columns are taken by position, so every SELECT that feeds this must list them in
    // exactly this order without a gap. The single animal's read starts at 1, after the date; the
    // read of histories starts at 2, after identifier and date.
    t->number = int(qint32(row.integer(first)));
    t->morning = row.real(first + 1);
    t->noon = row.real(first + 2);
    t->evening = row.real(first + 3);
    t->fat = row.real(first + 4);
    t->fatCorrected = row.real(first + 5);
    t->protein = row.real(first + 6);
}

// A closed lactation's row in the session's record buffer, addressed by the profile's column
// names. Check isValid() first: without the table there is no access object, and the other members
// would dereference null. Opening and closing the access stays with the caller.
class ClosedBuffer
{
public:
    // `table` the closed-lactations table of `columns`, found once by the store.
    ClosedBuffer(data::Session &session, const ClosedColumns &columns, const data::TableDef *table)
        : m_columns(columns), m_table(table), m_access(m_table ? &session.access(*m_table) : nullptr)
    {
    }
    bool isValid() const { return m_access; }
    data::TableAccess &access() const { return *m_access; }
    void set(const QByteArray &field, const QVariant &value) const
    {
        // A column the profile names but the table does not have is passed over, and the result of
        // setting a value is dropped, so a caller learns nothing from here about a field that was
        // not set.
        const int index = m_table->fieldIndex(field.constData());
        if (index >= 0)
            (void)m_access->setSqlValue(index, value);
    }
    data::Result fetchKey(const QString &animal, int number) const
    {
        // The clearing must come first: otherwise values of the row handled before would stay in
        // the buffer beside the new key.
        m_access->clearBuffer();
        set(m_columns.identifier, animal);
        set(m_columns.number, number);
        // When a row is found its values are in the buffer afterwards, so an update needs to set
        // only the fields that change.
        return m_access->fetch(m_table->primaryKey());
    }

private:
    // Held by reference: the columns must outlive this object, as the store's own profile does.
    const ClosedColumns &m_columns;
    // Must stay declared before m_access, whose initializer reads it; members are initialized in
    // the order of their declaration.
    const data::TableDef *m_table;
    data::TableAccess *m_access;
};

data::Result missingTable(const QByteArray &label)
{
    // The label is the table's name from the profile, the name the dictionary was asked for.
    return data::Error(data::TableMissing, QStringLiteral("no table %1").arg(QString::fromLatin1(label)));
}

// A role the statement needs and the profile left empty: the program's
// declaration is wrong, and nothing is read or written.
data::Result unfilled(const char *role)
{
    // The role is read as Latin-1 and copied into the message, so a caller may pass a buffer that
    // lives only for the call.
    return data::Error(data::BadDeclaration, QStringLiteral("the lactation profile names no %1").arg(QLatin1String(role)));
}

// The select list for the given roles, with one entry for each name passed. The reads fetch their
// values by position, so adding, dropping or moving a name here shifts every later index in the
// matching loop.
QString columns(std::initializer_list<const QByteArray *> names)
{
    QStringList out;
    for (const QByteArray *n : names)
        out << columnOrNull(*n);
    return out.join(QStringLiteral(", "));
}

// The refusal of the events' roles the reads need, naming each one left empty.
data::Result checkEvents(const EventColumns &e)
{
    // Only the roles used to filter, sort and identify rows are demanded. Others the SELECTs list,
    // such as the milk figures, the parity or the sire, may stay empty without a refusal.
    RoleCheck check;
    check.need({{"events table", &e.table}, {"events' identifier", &e.identifier}, {"events' row identifier", &e.rowId},
                {"control date", &e.controlDate}, {"lactation number", &e.number}, {"calving date", &e.calvingDate}});
    // The temporary text behind qPrintable lives until the end of the full expression, and by then
    // unfilled() has copied it.
    return check.missing.isEmpty() ? data::Result() : unfilled(qPrintable(check.missing.join(u", ")));
}

// Every column of a closed row is demanded, since a write sets them all. The refusal is one
// general text and does not say which role was empty.
data::Result checkClosed(const ClosedColumns &c)
{
    RoleCheck check;
    check.need({{"table", &c.table}, {"identifier", &c.identifier}, {"number", &c.number}, {"owner", &c.owner},
                {"place", &c.place}, {"tattoo", &c.tattoo}, {"breed", &c.breed}, {"sire", &c.sire},
                {"serviceDate", &c.serviceDate}, {"serviceYears", &c.serviceYears}, {"serviceMonths", &c.serviceMonths},
                {"calvingDate", &c.calvingDate}, {"calvingYears", &c.calvingYears}, {"calvingMonths", &c.calvingMonths},
                {"start", &c.start}, {"length", &c.length}, {"milk", &c.milk}, {"fatPercent", &c.fatPercent},
                {"fatKg", &c.fatKg}, {"proteinPercent", &c.proteinPercent}, {"proteinKg", &c.proteinKg},
                {"closingDate", &c.closingDate}, {"duration", &c.duration}, {"milkStd", &c.milkStd},
                {"fatPercentStd", &c.fatPercentStd}, {"fatKgStd", &c.fatKgStd},
                {"proteinPercentStd", &c.proteinPercentStd}, {"proteinKgStd", &c.proteinKgStd}});
    return check.missing.isEmpty() ? data::Result() : unfilled("closed-lactation column");
}

// The bounds are needed for both tables; `milk` chooses between the four milk columns and the
// single fat factor, and the refusal names the group that was asked for.
data::Result checkFactors(const FactorColumns &f, bool milk)
{
    RoleCheck check;
    check.need({{"table", &f.table}, {"lower", &f.lower}, {"upper", &f.upper}});
    if (milk)
        check.need({{"morningFactor", &f.morningFactor}, {"morningCovariance", &f.morningCovariance},
                    {"eveningFactor", &f.eveningFactor}, {"eveningCovariance", &f.eveningCovariance}});
    else
        check.need({{"fatFactor", &f.fatFactor}});
    return check.missing.isEmpty() ? data::Result() : unfilled(milk ? "milk factor column" : "fat factor column");
}

} // namespace

// The texts of an animal's test days and calvings, each spelling made once.
struct LactationStore::AnimalTexts
{
    // One cache for each column, kept for the life of the store and shared by its const reads
    // through the pointer, so a spelling met for one animal serves the next one too.
    TrimmedTexts status, milking, owner, place, tattoo, sire;
};

// The roles are checked once, here: the reads and writes (the laboratory
// import's, once per sample) only return the refusal of their group.
LactationStore::LactationStore(data::Session &session, LactationProfile profile)
    : m_session(session), m_tables(std::move(profile)), m_eventsRefused(checkEvents(m_tables.events)),
      m_closedRefused(checkClosed(m_tables.closed)), m_milkFactorsRefused(checkFactors(m_tables.milkFactors, true)),
      m_fatFactorsRefused(checkFactors(m_tables.fatFactors, false)), m_texts(std::make_shared<AnimalTexts>())
{
}

LactationStore::~LactationStore() = default;

// The closed-lactations table, found in the dictionary once (a store of the
// laboratory import asks at every sample); null when there is none.
const data::TableDef *LactationStore::closedTable() const
{
    // The flag is separate from the pointer so that a missing table is remembered as well; testing
    // the pointer alone would search the dictionary again at every call.
    if (!m_closedTableFound) {
        m_closedTable = m_session.dictionary().table(m_tables.closed.table.constData());
        m_closedTableFound = true;
        if (m_closedTable) {
            // These positions are filled only here, so closedTable() must have run before anything
            // uses them. A column that was not found leaves a negative position, which
            // closedExists() tests for.
            m_closedIdentifier = m_closedTable->fieldIndex(m_tables.closed.identifier.constData());
            m_closedNumber = m_closedTable->fieldIndex(m_tables.closed.number.constData());
            // The fields closedExists() asks for: the identifier alone, because only the row's
            // presence matters.
            m_closedLookup = {m_closedIdentifier};
        }
    }
    return m_closedTable;
}

// The reads of one animal, prepared once for the store (the laboratory
// import reads an animal's test days at every closing of a run): `sql` made
// and prepared at the first.
data::Result LactationStore::animalRead(std::shared_ptr<data::RepeatedStatement> &read,
                                        const std::function<QString()> &sql) const
{
    // The text is built only once, so nothing that varies from call to call may go into `sql`; the
    // animal is given at opening instead.
    if (read)
        return {};
    // A failed connection leaves `read` null, so the next call tries again from the start.
    if (data::Result r = m_session.connect(); !r)
        return r;
    read = std::make_shared<data::RepeatedStatement>(m_session, sql());
    return {};
}

data::Result LactationStore::testDays(const QString &animal, QList<TestDay> *out) const
{
    out->clear();
    const EventColumns &e = m_tables.events;
    if (!m_eventsRefused)
        return m_eventsRefused;
    // The lambda captures by reference, which holds because animalRead() runs it, if at all,
    // before returning. Rows without a control date are left out, and test days of one date follow
    // their row identifier, so the order is the same at every read.
    if (data::Result r = animalRead(m_testDaysRead, [&] {
            return QStringLiteral("SELECT %2 FROM {%1} WHERE %3 = :idg AND %4 > 0 ORDER BY %4, %5")
                .arg(QString::fromLatin1(e.table),
                     columns({&e.controlDate, &e.number, &e.morning, &e.noon, &e.evening, &e.fat, &e.fatCorrected,
                              &e.protein, &e.status, &e.milking, &e.owner, &e.place, &e.tattoo}),
                     columnOrNull(e.identifier), columnOrNull(e.controlDate), columnOrNull(e.rowId));
        });
        !r)
        return r;
    data::RepeatedStatement &st = *m_testDaysRead;
    if (data::Result r = st.openWith({animal}); !r)
        return r;
    // Typed reads, no QVariant a value; the texts (a few spellings over an
    // animal's rows) made once for each spelling.
    AnimalTexts &texts = *m_texts;
    while (st.next()) {
        TestDay &t = out->emplace_back();
        // From here the indices follow the select list: 0 the date, 1 to 7 the number and figures,
        // 8 to 12 the texts.
        t.date = qint32(st.integer(0));
        readFigures(st, 1, &t);
        t.status = texts.status.of(st.utf8(8));
        t.milking = texts.milking.of(st.utf8(9));
        t.owner = texts.owner.of(st.utf8(10));
        t.place = texts.place.of(st.utf8(11));
        t.tattoo = texts.tattoo.of(st.utf8(12));
    }
    // The loop ends alike at the last row and at a failure; only this result tells them apart. It
    // is taken before the close and returned after it. After a failure the list holds the rows
    // read so far.
    const data::Result read = st.readResult();
    st.close();
    return read;
}

data::Result LactationStore::calvings(const QString &animal, QList<Calving> *out) const
{
    out->clear();
    const EventColumns &e = m_tables.events;
    if (!m_eventsRefused)
        return m_eventsRefused;
    // The same events table read from its calving side: a row counts when it has a calving date.
    // The order by that date is the one LactationInput expects, with the row identifier deciding
    // between equal dates.
    if (data::Result r = animalRead(m_calvingsRead, [&] {
            return QStringLiteral("SELECT %2 FROM {%1} WHERE %3 = :idg AND %4 > 0 ORDER BY %4, %5")
                .arg(QString::fromLatin1(e.table), columns({&e.calvingDate, &e.parity, &e.serviceDate, &e.serviceSire}),
                     columnOrNull(e.identifier), columnOrNull(e.calvingDate), columnOrNull(e.rowId));
        });
        !r)
        return r;
    data::RepeatedStatement &st = *m_calvingsRead;
    if (data::Result r = st.openWith({animal}); !r)
        return r;
    while (st.next())
        out->append({qint32(st.integer(0)), int(qint32(st.integer(1))), qint32(st.integer(2)),
                     m_texts->sire.of(st.utf8(3))});
    const data::Result read = st.readResult();
    st.close();
    return read;
}

QString LactationStore::historyKey(const QString &animal)
{
    // Identifiers that differ only in outer spaces or letter case share one history: " ab12 " and
    // "AB12" both give "AB12". Look up the result of histories() with this key, not with the raw
    // identifier.
    return animal.trimmed().toUpper();
}

// `animalCondition` becomes part of the statement's text, and its placeholders take their values
// from `values` by name. These test days carry no sampled milking, owner, place or tattoo; a
// caller that needs those reads the animal through testDays().
data::Result LactationStore::histories(const QString &animalCondition, const QVariantMap &values,
                                       QHash<QString, AnimalHistory> *out) const
{
    if (!out->isEmpty())   // room the caller made stays
        out->clear();
    const EventColumns &e = m_tables.events;
    if (!m_eventsRefused)
        return m_eventsRefused;
    // The condition stands in parentheses, so an OR inside it cannot bypass the test for dates.
    // Sorting by identifier first brings an animal's rows together, which the grouping below
    // relies on.
    data::Statement st(m_session, QStringLiteral(
        "SELECT %3 FROM {%1} WHERE (%4 > 0 OR %5 > 0) AND (%2) "
        "ORDER BY %6, %4, %7")
                                     .arg(QString::fromLatin1(e.table), animalCondition,
                                          columns({&e.identifier, &e.controlDate, &e.number, &e.morning, &e.noon,
                                                   &e.evening, &e.fat, &e.fatCorrected, &e.protein, &e.status,
                                                   &e.calvingDate, &e.parity, &e.serviceDate, &e.serviceSire}),
                                          columnOrNull(e.controlDate), columnOrNull(e.calvingDate), columnOrNull(e.identifier),
                                          columnOrNull(e.rowId)));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        st.bind(it.key(), it.value());
    if (data::Result r = st.exec(); !r)
        return r;
    // Read as the engine gives them: numbers without a QVariant, the animal
    // compared by its bytes (its key made only where the animal changes), a
    // status text made once for each spelling, an animal's test days
    // gathered in one list kept for the whole pass and moved into its history
    // at once.
    QByteArray lastId;
    // Points into the caller's hash, where inserting another animal may move the entries. It is
    // therefore used only until the next lookup by key and then set anew.
    AnimalHistory *h = nullptr;
    TrimmedTexts statuses;
    std::vector<TestDay> days;
    // Moves the gathered test days to the current animal. They are appended, not assigned, because
    // two spellings of an identifier can lead to the same history. Clearing the vector keeps its
    // capacity for the next animal.
    const auto keepDays = [&] {
        if (!h || days.empty())
            return;
        h->testDays.reserve(h->testDays.size() + qsizetype(days.size()));
        for (TestDay &t : days)
            h->testDays.append(std::move(t));
        days.clear();
    };
    while (st.next()) {
        const QByteArrayView id = st.utf8(0);
        // The test of `h` covers the first row: an empty identifier there would equal the still
        // empty lastId, and no history would be chosen.
        if (!h || !sameBytes(id, lastId)) {
            // Must run before the lookup below: it still needs the previous animal's pointer,
            // which the insertion may invalidate.
            keepDays();
            lastId.resize(id.size());
            std::copy(id.begin(), id.end(), lastId.begin());
            h = &(*out)[historyKey(QString::fromUtf8(id))];
        }
        // One row can carry a control date, a calving date or both, so the two are tested
        // independently and a single row can add a test day and a calving.
        if (const qint32 date = qint32(st.integer(1)); date > 0) {
            TestDay &t = days.emplace_back();
            t.date = date;
            readFigures(st, 2, &t);
            t.status = statuses.of(st.utf8(9));
        }
        if (const qint32 calved = qint32(st.integer(10)); calved > 0)
            h->calvings.append({calved, int(qint32(st.integer(11))), qint32(st.integer(12)),
                                QString::fromUtf8(st.utf8(13)).trimmed()});
    }
    // A failed read returns before the last animal's days are handed over and before the calvings
    // are sorted, so what `out` then holds is incomplete.
    if (data::Result r = st.readResult(); !r)
        return r;
    // The last animal has no following row to trigger the hand-over. Without this call its test
    // days would be lost.
    keepDays();
    // Calvings in calving-date order; rows of one date keep their order.
    for (AnimalHistory &a : *out)
        std::stable_sort(a.calvings.begin(), a.calvings.end(),
                         [](const Calving &x, const Calving &y) { return x.date < y.date; });
    return {};
}

data::Result LactationStore::milkFactors(QList<FactorRow> *out) const
{
    out->clear();
    const FactorColumns &m = m_tables.milkFactors;
    if (!m_milkFactorsRefused)
        return m_milkFactorsRefused;
    // Sorted by lower bound, the order in which lookupFactor()'s rule reads naturally: with lower
    // bounds 10, 11 and 12, an interval of 11.5 hours belongs to the row of 11.
    data::Statement st(m_session, QStringLiteral("SELECT %2 FROM {%1} ORDER BY %3")
                                      .arg(QString::fromLatin1(m.table),
                                           columns({&m.lower, &m.upper, &m.morningFactor, &m.morningCovariance,
                                                    &m.eveningFactor, &m.eveningCovariance}),
                                           columnOrNull(m.lower)));
    if (data::Result r = st.exec(); !r)
        return r;
    while (st.next()) {
        // The fat factor stays 0 in these rows, as the milk factors do in those of fatFactors();
        // the two lists cannot stand in for each other.
        FactorRow f;
        f.lower = st.value(0).toDouble();
        f.upper = st.value(1).toDouble();
        f.morningFactor = st.value(2).toDouble();
        f.morningCovariance = st.value(3).toDouble();
        f.eveningFactor = st.value(4).toDouble();
        f.eveningCovariance = st.value(5).toDouble();
        out->append(f);
    }
    // Separates the end of the rows from a read that broke off; in the second case the list may be
    // short.
    return st.readResult();
}

data::Result LactationStore::fatFactors(QList<FactorRow> *out) const
{
    out->clear();
    const FactorColumns &f = m_tables.fatFactors;
    if (!m_fatFactorsRefused)
        return m_fatFactorsRefused;
    data::Statement st(m_session, QStringLiteral("SELECT %2 FROM {%1} ORDER BY %3")
                                      .arg(QString::fromLatin1(f.table), columns({&f.lower, &f.upper, &f.fatFactor}),
                                           columnOrNull(f.lower)));
    if (data::Result r = st.exec(); !r)
        return r;
    while (st.next()) {
        FactorRow f;
        f.lower = st.value(0).toDouble();
        f.upper = st.value(1).toDouble();
        f.fatFactor = st.value(2).toDouble();
        out->append(f);
    }
    return st.readResult();
}

data::Result LactationStore::closedExists(const QString &animal, int number, bool *exists) const
{
    *exists = false;
    if (!m_closedRefused)
        return m_closedRefused;
    // Asked at every sample of an import: the key's fields found once, the
    // row's presence read by its key with no more than its animal.
    const data::TableDef *table = closedTable();
    if (!table)
        return missingTable(m_tables.closed.table);
    data::TableAccess &access = m_session.access(*table);
    if (data::Result r = access.open(); !r)
        return r;
    // The access belongs to the session and may still hold another row's values, so the key is set
    // in a cleared buffer.
    access.clearBuffer();
    if (m_closedIdentifier >= 0)
        (void)access.setSqlValue(m_closedIdentifier, animal);
    if (m_closedNumber >= 0)
        (void)access.setSqlValue(m_closedNumber, number);
    const data::Result found = access.lookup(table->primaryKey(), m_closedLookup);
    access.close();
    // No such row is an ordinary answer: success, with `exists` still false. Any other failure is
    // returned, also with `exists` false, so check the result before trusting the flag.
    if (found.code() == data::RecordNotFound)
        return {};
    *exists = found.ok();
    return found;
}

data::Result LactationStore::removeClosed(const QString &animal, int number, bool *removed) const
{
    // `removed` may be null, unlike the flag of closedExists(), which is written without a test.
    if (removed)
        *removed = false;
    if (!m_closedRefused)
        return m_closedRefused;
    const ClosedBuffer row(m_session, m_tables.closed, closedTable());
    if (!row.isValid())
        return missingTable(m_tables.closed.table);
    if (data::Result r = row.access().open(); !r)
        return r;
    // The fetch puts the row to be deleted into the buffer; remove() then acts on that row.
    data::Result result = row.fetchKey(animal, number);
    if (result.ok()) {
        result = row.access().remove();
        if (removed)
            *removed = result.ok();
    } else if (result.code() == data::RecordNotFound) {
        // Nothing to delete counts as success, so a removal can be repeated; `removed` tells
        // whether a row really went.
        result = {};
    }
    row.access().close();
    return result;
}

// Three behaviours by mode: RefreshExisting rewrites a stored row only, AddMissing inserts only
// where no row has the key, and any other mode does whichever is needed. `added` may be null and
// becomes true only after a successful insert.
data::Result LactationStore::writeClosed(const ClosedRow &closed, Write mode, bool *added) const
{
    if (added)
        *added = false;
    const ClosedLactation &f = closed.figures;
    if (mode == Write::RefreshExisting) {
        // A stored row rewritten by one statement prepared once on the
        // connection (the recomputation of a period rewrites many), its values
        // bound by position in the order of its columns; its owner, place,
        // tattoo, calf and register fields stay.
        if (data::Result r = m_session.connect(); !r)
            return r;
        const ClosedColumns &c = m_tables.closed;
        // The columns written, in the statement's order (the closing date 15th).
        const QByteArray *const written[] = {
            &c.breed,      &c.sire,    &c.serviceDate, &c.serviceYears, &c.serviceMonths, &c.calvingDate,
            &c.calvingYears, &c.calvingMonths, &c.start, &c.length,   &c.milk,          &c.fatPercent,
            &c.fatKg,      &c.proteinPercent, &c.proteinKg, &c.closingDate, &c.duration, &c.milkStd,
            &c.fatPercentStd, &c.fatKgStd, &c.proteinPercentStd, &c.proteinKgStd};
        // Counted from 0 in both `written` and `values`. The two loops skip this same position
        // when the date is kept, so it must follow if the columns are reordered.
        constexpr int closingDateAt = 15;
        // Keeping the closing date changes the SET list, hence two cached statements. The
        // reference is to the member itself, so a statement prepared below remains for the next
        // call.
        std::shared_ptr<data::SqlQuery> &refresh = closed.closingDateKept ? m_refreshKeepingDate : m_refresh;
        if (!refresh) {
            // Tested only before preparing: a cached statement exists only if the roles passed.
            if (!m_closedRefused)
                return m_closedRefused;
            const data::TableDef *table = m_session.dictionary().table(c.table.constData());
            if (!table)
                return missingTable(c.table);
            QStringList sets;
            for (int i = 0; i < int(std::size(written)); ++i)
                if (!closed.closingDateKept || i != closingDateAt)
                    sets << QString::fromLatin1(*written[i]) + QStringLiteral(" = ?");
            refresh = m_session.connection().newQuery();
            if (data::Result r = refresh->prepare(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ? AND %4 = ?")
                                                      .arg(m_session.access(*table).sqlName(),
                                                           sets.join(QStringLiteral(", ")),
                                                           QString::fromLatin1(c.identifier), QString::fromLatin1(c.number)));
                !r) {
                // Otherwise the next call would find a non-null query that was never prepared and
                // go on to bind values to it.
                refresh.reset();
                return r;
            }
        }
        // Bound as the values themselves, as a QVariant of each would bind: a
        // null text as NULL, numbers as they are.
        struct Bound
        {
            enum Kind { Text, Whole, Real } kind;
            // Points to a text owned by `closed`, so no temporary may be passed to the `text`
            // helper below: it would be gone by the time the values are bound.
            const QString *text = nullptr;
            qint64 whole = 0;
            double real = 0;
        };
        const auto text = [](const QString &t) { return Bound{.kind = Bound::Text, .text = &t}; };
        const auto whole = [](qint64 v) { return Bound{.kind = Bound::Whole, .whole = v}; };
        const auto real = [](double v) { return Bound{.kind = Bound::Real, .real = v}; };
        // Kilograms and day counts lose their fraction and are held to 16 bits, while percentages
        // stay real: 310.8 kg of fat is stored as 310, 4.15 per cent as 4.15. The last two entries
        // are the key of the WHERE clause.
        const Bound values[] = {text(closed.breed),
                                text(f.bull),
                                whole(f.inseminationDate),
                                whole(shortColumn(f.ageAtInsemination.years)),
                                whole(shortColumn(f.ageAtInsemination.months)),
                                whole(f.calvingDate),
                                whole(shortColumn(f.ageAtCalving.years)),
                                whole(shortColumn(f.ageAtCalving.months)),
                                whole(f.start),
                                whole(wholeColumn(f.length)),
                                whole(wholeColumn(f.milk)),
                                real(f.fatPercent),
                                whole(wholeColumn(f.fatKg)),
                                real(f.proteinPercent),
                                whole(wholeColumn(f.proteinKg)),
                                whole(f.closingDate),
                                whole(wholeColumn(f.duration)),
                                whole(wholeColumn(f.milkStd)),
                                real(f.fatPercentStd),
                                whole(wholeColumn(f.fatKgStd)),
                                real(f.proteinPercentStd),
                                whole(wholeColumn(f.proteinKgStd)),
                                text(closed.animal),
                                whole(f.number)};
        // The two extra values are the animal and the number. The assertion catches a column added
        // to one list only, but not two entries swapped, which would put figures into the wrong
        // columns.
        static_assert(std::size(values) == std::size(written) + 2);
        // Runs separately from `i`, because a skipped closing date leaves no gap among the
        // placeholders: 24 values are bound normally, 23 when the date is kept, and the duration
        // then takes position 15.
        int at = 0;
        for (int i = 0; i < int(std::size(values)); ++i) {
            if (closed.closingDateKept && i == closingDateAt)
                continue;
            const Bound &v = values[i];
            if (v.kind == Bound::Whole)
                refresh->bindInteger(at++, v.whole);
            else if (v.kind == Bound::Real)
                refresh->bindReal(at++, v.real);
            else if (v.text->isNull())
                refresh->bindNull(at++);
            else
                refresh->bindText(at++, *v.text);
        }
        // An UPDATE that matches no row is no error in SQL, so success here does not prove that a
        // row was there to refresh.
        const data::Result result = refresh->exec();
        // Prepared still, but holding nothing open between the runs.
        refresh->finish();
        return result;
    }
    if (!m_closedRefused)
        return m_closedRefused;
    const ClosedBuffer row(m_session, m_tables.closed, closedTable());
    if (!row.isValid())
        return missingTable(m_tables.closed.table);
    if (data::Result r = row.access().open(); !r)
        return r;
    // Tells whether the row exists and, if so, loads it, so that fields not set below keep their
    // stored values in the update.
    const data::Result found = row.fetchKey(closed.animal, f.number);
    const bool exists = found.ok();
    data::Result result;
    // Only a definite "not found" may lead to an insert; any other failure is passed on without
    // writing.
    if (!exists && found.code() != data::RecordNotFound) {
        result = found;
    } else if ((exists && mode == Write::AddMissing) || (!exists && mode == Write::RefreshExisting)) {
        result = {};
    } else {
        const ClosedColumns &c = m_tables.closed;
        // Owner, place and tattoo are recorded once, when the row is first made. A later rewrite
        // leaves them as they were stored, even if `closed` brings different ones.
        if (!exists) {
            row.fetchKey(closed.animal, f.number).code();   // a clean buffer with the key
            row.set(c.owner, closed.owner);
            row.set(c.place, closed.place);
            row.set(c.tattoo, closed.tattoo);
        }
        // These fields are set for new and stored rows alike, with the same truncation and limits
        // as the bound values of the UPDATE above. A change to one path belongs in the other as
        // well.
        row.set(c.breed, closed.breed);
        row.set(c.sire, f.bull);
        row.set(c.serviceDate, f.inseminationDate);
        row.set(c.serviceYears, shortColumn(f.ageAtInsemination.years));
        row.set(c.serviceMonths, shortColumn(f.ageAtInsemination.months));
        row.set(c.calvingDate, f.calvingDate);
        row.set(c.calvingYears, shortColumn(f.ageAtCalving.years));
        row.set(c.calvingMonths, shortColumn(f.ageAtCalving.months));
        row.set(c.start, f.start);
        row.set(c.length, wholeColumn(f.length));
        row.set(c.milk, wholeColumn(f.milk));
        row.set(c.fatPercent, f.fatPercent);
        row.set(c.fatKg, wholeColumn(f.fatKg));
        row.set(c.proteinPercent, f.proteinPercent);
        row.set(c.proteinKg, wholeColumn(f.proteinKg));
        row.set(c.closingDate, f.closingDate);
        row.set(c.duration, wholeColumn(f.duration));
        row.set(c.milkStd, wholeColumn(f.milkStd));
        row.set(c.fatPercentStd, f.fatPercentStd);
        row.set(c.fatKgStd, wholeColumn(f.fatKgStd));
        row.set(c.proteinPercentStd, f.proteinPercentStd);
        row.set(c.proteinKgStd, wholeColumn(f.proteinKgStd));
        result = exists ? row.access().update() : row.access().insert();
        if (added)
            *added = !exists && result.ok();
    }
    // Reached by every branch after the opening, failures included, so the access is not left
    // open; `result` was settled before.
    row.access().close();
    return result;
}

} // namespace common::lactation
