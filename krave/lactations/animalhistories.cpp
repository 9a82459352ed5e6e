/*
 * Reads the test days, calvings and register facts of many animals into flat vectors, then hands
 * them out one animal at a time. makeKey turns an identifier into the key in m_key, and lookUp
 * finds or adds that key's animal through a hash table of indexes into m_animals. readHistories
 * appends the event rows under their animal's index, orders them so that an animal's rows lie
 * together, and notes where each slice starts. readFacts adds birth date and breed under the same
 * keys. After reading, find gives the index that fill and breed take.
 */
#include "animalhistories.h"

#include "common/lactation/lactationstore.h"
#include "common/roles/rolemap.h"
#include "platform/data/statement.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QStringList>

#include <algorithm>
#include <span>

namespace krave::Internal {

namespace {

namespace lac = common::lactation;

// The bytes are ORed together, so one byte with its high bit set is enough to bring the sum to
// 0x80 or more. An empty view leaves 0 and counts as ASCII.
bool isAscii(QByteArrayView bytes)
{
    unsigned char any = 0;
    for (const char c : bytes)
        any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

// The white space QString::trimmed() takes off, among ASCII's characters.
bool isAsciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The result is a view into the same bytes, so it lives no longer than they do. Text of blanks
// alone ends with begin equal to end and gives an empty view.
QByteArrayView trimmedAscii(QByteArrayView bytes)
{
    qsizetype begin = 0, end = bytes.size();
    while (begin < end && isAsciiSpace(bytes[begin]))
        ++begin;
    while (end > begin && isAsciiSpace(bytes[end - 1]))
        --end;
    return bytes.sliced(begin, end - begin);
}

} // namespace

void assignTrimmed(QString *out, QByteArrayView utf8)
{
    // Only text with something left after trimming takes the short way. NULL, empty and blank
    // input goes through QString below, so that it alone decides whether the result is null or
    // empty.
    if (!utf8.isNull() && isAscii(utf8)) {
        const QByteArrayView text = trimmedAscii(utf8);
        if (!text.isEmpty()) {
            // In ASCII one byte is one QChar, so the byte count is also the length of the text.
            out->resize(text.size());
            QChar *to = out->data();
            for (const char c : text)
                *to++ = QLatin1Char(c);
            return;
        }
    }
    *out = QString::fromUtf8(utf8).trimmed();
}

// The place is kept as an offset, since the buffer may move when it grows. For the same reason
// `bytes` must not point into m_bytes itself.
KeptTexts::Text KeptTexts::keep(QByteArrayView bytes)
{
    Text t;
    t.at = std::int64_t(m_bytes.size());
    t.size = std::int32_t(bytes.size());
    t.null = bytes.isNull();
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return t;
}

QByteArrayView KeptTexts::bytes(const Text &text) const
{
    if (text.null)
        return {};
    // An empty text needs a pointer that is not null: while the buffer has no storage,
    // m_bytes.data() may be null and the view would read as NULL.
    if (text.size == 0)
        return QByteArrayView("", 0);
    return QByteArrayView(m_bytes.data() + text.at, text.size);
}

// An identifier's key, as LactationStore::historyKey makes it, as UTF-8:
// plain ASCII trimmed and its small letters made capitals byte by byte, any
// other text through QString's own trimming and capitals.
void AnimalHistories::makeKey(QByteArrayView identifier)
{
    if (!isAscii(identifier)) {
        m_key = lac::LactationStore::historyKey(QString::fromUtf8(identifier)).toUtf8();
        return;
    }
    // For example " rs12a " becomes "RS12A". NULL and blank identifiers both end as the empty key
    // and so share one animal.
    const QByteArrayView text = trimmedAscii(identifier);
    m_key.resize(text.size());
    char *to = m_key.data();
    for (const char c : text)
        *to++ = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

void AnimalHistories::grow()
{
    // The size starts at 1024 and doubles, so it stays a power of two and `& mask` can stand for
    // the remainder. The old slots are dropped and every animal is placed again from its kept key,
    // with the same seed 0 that lookUp uses.
    m_slots.assign(std::max<size_t>(1024, m_slots.size() * 2), -1);
    const size_t mask = m_slots.size() - 1;
    for (size_t i = 0; i < m_animals.size(); ++i) {
        size_t slot = qHash(m_texts.bytes(m_animals[i].key), 0) & mask;
        while (m_slots[slot] >= 0)
            slot = (slot + 1) & mask;
        m_slots[slot] = std::int32_t(i);
    }
}

int AnimalHistories::lookUp(bool add)
{
    if (m_slots.empty())
        grow();
    const QByteArrayView key(m_key.constData(), m_key.size());
    const size_t hash = qHash(key, 0);
    size_t mask = m_slots.size() - 1;
    size_t slot = hash & mask;
    // A free slot ends the search, which is why the table must never fill up. Nothing is ever
    // removed, so no gap can hide a later key.
    for (; m_slots[slot] >= 0; slot = (slot + 1) & mask) {
        if (lac::sameBytes(m_texts.bytes(m_animals[size_t(m_slots[slot])].key), key))
            return m_slots[slot];
    }
    if (!add)
        return -1;
    // With 1024 slots the 513th animal makes the table grow. The mask changes then, and the slot
    // found above no longer holds, so the probe is repeated before the new animal is entered.
    if ((m_animals.size() + 1) * 2 > m_slots.size()) {   // at most half full
        grow();
        mask = m_slots.size() - 1;
        for (slot = hash & mask; m_slots[slot] >= 0; slot = (slot + 1) & mask) {
        }
    }
    Animal &a = m_animals.emplace_back();
    a.key = m_texts.keep(key);
    m_slots[slot] = std::int32_t(m_animals.size() - 1);
    return m_slots[slot];
}

int AnimalHistories::find(QByteArrayView identifier)
{
    makeKey(identifier);
    return lookUp(false);
}

// A status's spelling, each made once (a status column holds a few): 0 is NULL.
std::int32_t AnimalHistories::statusOf(QByteArrayView bytes)
{
    // Entry 0 is set aside before the first spelling comes in, so the search below starts at 1 and
    // an empty status stays apart from NULL.
    if (m_statuses.empty())
        m_statuses.emplace_back(QByteArray(), QString());
    if (bytes.isNull())
        return 0;
    for (size_t i = 1; i < m_statuses.size(); ++i)
        if (lac::sameBytes(m_statuses[i].first, bytes))
            return std::int32_t(i);
    m_statuses.emplace_back(bytes.toByteArray(), QString::fromUtf8(bytes).trimmed());
    return std::int32_t(m_statuses.size() - 1);
}

data::Result AnimalHistories::readHistories(data::Session &session, const lac::EventColumns &e,
                                            const QString &condition, const QVariantMap &values)
{
    // The order of this list fixes the column numbers used in the read loop: 0 is the identifier,
    // 1 the control date, 9 the status, 10 the calving date and 13 the service sire.
    QStringList columns;
    for (const QByteArray *c : {&e.identifier, &e.controlDate, &e.number, &e.morning, &e.noon, &e.evening, &e.fat,
                                &e.fatCorrected, &e.protein, &e.status, &e.calvingDate, &e.parity, &e.serviceDate,
                                &e.serviceSire})
        columns << common::columnOrNull(*c);
    // The condition stands in brackets so that an OR inside it cannot get round the date test. All
    // seven places are filled by one arg() call, so a percent sign in the condition is not taken
    // for a place.
    data::Statement st(session, QStringLiteral("SELECT %3 FROM {%1} WHERE (%4 > 0 OR %5 > 0) AND (%2) ORDER BY %6, %4, %7")
                                    .arg(QString::fromLatin1(e.table), condition, columns.join(QStringLiteral(", ")),
                                         common::columnOrNull(e.controlDate), common::columnOrNull(e.calvingDate),
                                         common::columnOrNull(e.identifier), common::columnOrNull(e.rowId)));
    st.bind(values);
    if (data::Result r = st.exec(); !r)
        return r;
    // An animal's rows follow one another; its key is made only where the
    // identifier's bytes change. Rows of one key that others separate (two
    // spellings of an identifier the order puts apart) are brought together
    // after the pass, in the order they came.
    QByteArray lastId;
    int current = -1;
    bool scattered = false;
    while (st.next()) {
        const QByteArrayView id = st.utf8(0);
        // The first row must make a key even if its identifier is empty, as lastId is empty then
        // too; current < 0 sees to that.
        if (current < 0 || !lac::sameBytes(id, lastId)) {
            lastId.resize(id.size());
            std::copy(id.begin(), id.end(), lastId.begin());
            makeKey(id);
            const size_t before = m_animals.size();
            const int animal = lookUp(true);
            // A new animal gets the index `before`; a lower one was known already. With keys AB1,
            // AC1, AB1 the third row finds animal 0 while current is 1, so the rows are scattered.
            // A second spelling directly after the first finds current again and needs no sort.
            scattered = scattered || (size_t(animal) < before && animal != current);
            current = animal;
        }
        // One row can hold both a test day and a calving, so the two dates are tested
        // independently.
        if (const qint32 date = qint32(st.integer(1)); date > 0) {
            m_days.push_back({current, date, int(qint32(st.integer(2))), statusOf(st.utf8(9)), st.real(3), st.real(4),
                              st.real(5), st.real(6), st.real(7), st.real(8)});
        }
        if (const qint32 calved = qint32(st.integer(10)); calved > 0)
            m_births.push_back({current, calved, int(qint32(st.integer(11))), qint32(st.integer(12)), m_texts.keep(st.utf8(13))});
    }
    if (data::Result r = st.readResult(); !r)
        return r;
    // fill takes an animal's days as one slice, so they must lie side by side. The sort is stable
    // and compares the animal alone, which keeps the control-date order of the query.
    if (scattered)
        std::stable_sort(m_days.begin(), m_days.end(), [](const Day &a, const Day &b) { return a.animal < b.animal; });
    // Calvings in calving-date order; rows of one date keep their order.
    std::stable_sort(m_births.begin(), m_births.end(), [](const Birth &a, const Birth &b) {
        return a.animal < b.animal || (a.animal == b.animal && a.date < b.date);
    });
    for (size_t i = 0; i < m_days.size(); ++i) {
        Animal &a = m_animals[size_t(m_days[i].animal)];
        if (a.days++ == 0)
            a.firstDay = std::int32_t(i);
    }
    for (size_t i = 0; i < m_births.size(); ++i) {
        Animal &a = m_animals[size_t(m_births[i].animal)];
        if (a.calvings++ == 0)
            a.firstCalving = std::int32_t(i);
    }
    return {};
}

data::Result AnimalHistories::readFacts(data::Session &session, const QString &sql, const QVariantMap &values)
{
    data::Statement st(session, sql);
    st.bind(values);
    if (data::Result r = st.exec(); !r)
        return r;
    while (st.next()) {
        makeKey(st.utf8(0));
        // An animal without events is added here as well, with no days or calvings. The reference
        // stays good through keep(), which grows m_texts and not m_animals.
        Animal &a = m_animals[size_t(lookUp(true))];
        a.facts = true;
        a.birth = qint32(st.integer(1));
        a.breed = m_texts.keep(st.utf8(2));
    }
    return st.readResult();
}

void AnimalHistories::breed(int animal, QString *out) const
{
    // `animal` must be an index that find returned for a known animal; -1 is not accepted here as
    // it is in fill.
    assignTrimmed(out, m_texts.bytes(m_animals[size_t(animal)].breed));
}

void AnimalHistories::fill(int animal, lac::LactationInput *input)
{
    input->testDays.clear();
    input->calvings.clear();
    // The lists are cleared before this return, so an unknown animal does not inherit the rows of
    // the one before.
    if (animal < 0)
        return;
    const Animal &a = m_animals[size_t(animal)];
    input->testDays.reserve(a.days);
    // An animal without test days has start 0 and count 0, which gives an empty slice even when
    // m_days is empty.
    for (const Day &d : std::span(m_days).subspan(size_t(a.firstDay), size_t(a.days))) {
        lac::TestDay &t = input->testDays.emplace_back();
        t.date = d.date;
        t.number = d.number;
        t.morning = d.morning;
        t.noon = d.noon;
        t.evening = d.evening;
        t.fat = d.fat;
        t.fatCorrected = d.fatCorrected;
        t.protein = d.protein;
        t.status = m_statuses[size_t(d.status)].second;
    }
    for (const Birth &b : std::span(m_births).subspan(size_t(a.firstCalving), size_t(a.calvings)))
        input->calvings.append({b.date, b.parity, b.inseminationDate, m_bulls.of(m_texts.bytes(b.bull))});
}

} // namespace krave::Internal
