#include "table1.h"

#include <QtCore/QSet>

#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <numeric>
#include <vector>

namespace common::shows {

namespace {

const QString kCow = QStringLiteral(" krava");
const QString kHeifer = QStringLiteral("junica");
const QString kPregnant = QStringLiteral("steona junica");
const QString kHeifer24 = QStringLiteral("junica 12-24 meseci");
const QString kHeifer12 = QStringLiteral("junica 6-12 meseci");
const QString kCalf = QStringLiteral("tele (žensko)");
const QString kBull = QStringLiteral("priplodni bik");
const QString kMaleCalf = QStringLiteral("tele (muško)");
const QString kOwnerChangeCow = QStringLiteral("krava");

// A register or herd-book text of at most `cap` characters, made in place
// and taken as one string (one allocation for each of a million lines).
class ShortText
{
public:
    explicit ShortText(qsizetype cap) : m_cap(std::min<qsizetype>(cap, kRoom)) {}
    void append(QStringView text)
    {
        const qsizetype n = std::min(text.size(), m_cap - m_size);
        std::copy_n(text.utf16(), n, m_text + m_size);
        m_size += n;
    }
    void append(char16_t c, qsizetype times = 1)
    {
        for (; times > 0 && m_size < m_cap; --times)
            m_text[m_size++] = c;
    }
    // `value` zero-padded to `width` (never cut), or `width` blanks when zero.
    void appendPaddedOrBlank(qint64 value, int width)
    {
        if (!value) {
            append(u' ', width);
            return;
        }
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        append(u'0', width - int(end - digits));
        for (const char *d = digits; d != end; ++d)
            append(char16_t(*d));
    }
    QString text() const { return QString(reinterpret_cast<const QChar *>(m_text), m_size); }

private:
    static constexpr qsizetype kRoom = 32;
    char16_t m_text[kRoom];
    qsizetype m_cap;
    qsizetype m_size = 0;
};

// `prefix` and `text`, within 20 characters.
QString prefixed(QStringView prefix, QStringView text)
{
    ShortText out(20);
    out.append(prefix);
    out.append(text);
    return out.text();
}

// The book, the year and the serial, as the register prints them, within `width`.
QString bookYearSerial(const QString &book, int year, qint64 serial, int serialWidth, int width)
{
    ShortText out(width);
    out.append(QStringView(book).trimmed());
    out.append(u' ');
    out.appendPaddedOrBlank(year, 4);
    out.append(u' ');
    out.appendPaddedOrBlank(serial, serialWidth);
    return out.text();
}

// The identifier's key: upper-cased, the string itself when it has nothing to
// change (identifiers are mostly capitals and digits already).
QString upperKey(const QString &id)
{
    for (const QChar c : id)
        if (c.unicode() >= 0x80 || (c.unicode() >= u'a' && c.unicode() <= u'z'))
            return id.toUpper();
    return id;
}

// An insemination that makes a heifer pregnant: not a negative finding; when
// the checks are entered, one without a check day counts only with a positive finding.
bool pregnant(const Table1Animal &a, const Table1Options &o)
{
    for (const auto &[rawFinding, checked] : a.inseminations) {
        const QString finding = rawFinding.trimmed().toUpper();
        if (finding == QStringLiteral("-") || finding.startsWith(u'N'))
            continue;
        if (o.checksEntered && checked == 0
            && !(finding == QStringLiteral("+") || finding.startsWith(u'P') || finding.startsWith(u'S')))
            continue;
        return true;
    }
    return false;
}

// The cattle category of an animal: the heifer's steps by findings and age;
// with `byName`, a name beginning with "_" makes a breeding bull.
QString cattleCategory(const Table1Animal &a, const Table1Options &o, bool byName)
{
    QString category = a.heifer ? kHeifer : kCow;
    if (a.heifer && pregnant(a, o))
        category = kPregnant;
    const qint32 age = o.today - a.born;
    if (category != kPregnant && a.heifer) {
        if (age >= 183 && age <= 366)
            category = kHeifer12;
        else if (age >= 367)
            category = kHeifer24;
    }
    if (category == kHeifer && age < 183)
        category = kCalf;
    if (byName && a.name.startsWith(u'_'))
        category = kBull;
    return category;
}

} // namespace

Table1Profile cattleTable1()
{
    Table1Profile p;
    p.categories = {{kCow, QStringLiteral("Краве")},
                    {kHeifer, QStringLiteral("Јунице")},
                    {kPregnant, QStringLiteral("Стеоне јунице")},
                    {kHeifer24, QStringLiteral("Јунице 12-24 месеци")},
                    {kHeifer12, QStringLiteral("Јунице 6-12 месеци")},
                    {kCalf, QStringLiteral("Телад (женска)")},
                    {kBull, QStringLiteral("Приплодни бикови")}};
    p.animalCategory = [](const Table1Animal &a, const Table1Options &o) { return cattleCategory(a, o, true); };
    p.calfCategory = [](const Table1Calf &c, const Table1Options &o) {
        const QString mark = c.mark.trimmed().toUpper();
        if (c.id.trimmed().isEmpty() || c.sex.trimmed() == QStringLiteral("M") || c.birthStatus.trimmed() == QStringLiteral("M")
            || mark == QStringLiteral("U") || mark == QStringLiteral("I") || mark == QStringLiteral("P") || !c.motherInRegister
            || c.calfInRegister)
            return QString();
        const qint32 age = o.today - c.calved;
        return age >= 183 && age <= 366 ? kHeifer12 : age < 183 ? kCalf : QString();
    };
    p.herdBookText = [](const Table1Animal &a) {
        const QStringView hb = QStringView(a.herdBook).trimmed();
        if (!hb.isEmpty()) {
            if (hb.startsWith(u"RB", Qt::CaseInsensitive))
                return hb.left(20).toString();
            return prefixed(u"HB:", hb);
        }
        const QStringView rb = QStringView(a.registerNumber).trimmed();
        return rb.isEmpty() ? QString() : prefixed(u"RB:", rb);
    };
    p.registerText = [](const Table1Animal &a) {
        const QStringView register2 = QStringView(a.register2).trimmed();
        if (!register2.isEmpty())
            return register2.left(25).toString();
        return bookYearSerial(a.book, a.registerYear, a.registerSerial, 5, 25);
    };
    p.calfRegisterText = [](const Table1Calf &c) { return bookYearSerial(c.book, c.registerYear, c.registerSerial, 6, 20); };
    return p;
}

Table1Profile cattleLandTable1()
{
    Table1Profile p = cattleTable1();
    p.categories.append({kMaleCalf, QStringLiteral("Телад (мушка)")});
    p.animalCategory = [](const Table1Animal &a, const Table1Options &o) {
        // The heifer's steps as for the female categories, then the sex.
        const QString category = cattleCategory(a, o, false);
        if (a.sex.trimmed().toUpper() != QStringLiteral("M"))
            return category;
        return category == kCalf ? kMaleCalf : kBull;
    };
    p.calfCategory = [](const Table1Calf &c, const Table1Options &o) {
        const QString mark = c.mark.trimmed().toUpper();
        if (c.id.trimmed().isEmpty() || c.birthStatus.trimmed() == QStringLiteral("M") || mark == QStringLiteral("U")
            || mark == QStringLiteral("I") || mark == QStringLiteral("P") || !c.motherInRegister || c.calfInRegister)
            return QString();
        const qint32 age = o.today - c.calved;
        const QString category = age >= 183 && age <= 366 ? kHeifer12 : age < 183 ? kCalf : QString();
        if (category.isEmpty() || c.sex.trimmed() != QStringLiteral("M"))
            return category;
        return category == kCalf ? kMaleCalf : kBull;
    };
    return p;
}

namespace {

// The lines of one category appended to `out` by identifier (`keys`, one to a
// line), equal identifiers in the order given. Lines read in their key's order
// (as a table read by its key gives them) are mostly in order already: those
// in order with their neighbours are taken as they stand, only the others are
// sorted, then both merged, an equal identifier's lines in their order given.
void appendById(QList<Table1Line> &out, QList<Table1Line> &lines, const std::vector<QString> &keys)
{
    const size_t n = size_t(lines.size());
    std::vector<size_t> inOrder, rest;
    inOrder.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        if ((inOrder.empty() || !(keys[i] < keys[inOrder.back()])) && (i + 1 == n || !(keys[i + 1] < keys[i])))
            inOrder.push_back(i);
        else
            rest.push_back(i);
    }
    if (rest.empty()) {
        for (Table1Line &l : lines)
            out.append(std::move(l));
        return;
    }
    std::stable_sort(rest.begin(), rest.end(), [&keys](size_t a, size_t b) { return keys[a] < keys[b]; });
    auto before = [&keys](size_t a, size_t b) { return keys[a] < keys[b] || (!(keys[b] < keys[a]) && a < b); };
    size_t i = 0, j = 0;
    while (i < inOrder.size() || j < rest.size()) {
        if (j == rest.size() || (i < inOrder.size() && before(inOrder[i], rest[j])))
            out.append(std::move(lines[qsizetype(inOrder[i++])]));
        else
            out.append(std::move(lines[qsizetype(rest[j++])]));
    }
}

} // namespace

// The categories' lines into one list: by category text, then identifier.
QList<Table1Line> Table1Builder::joinByCategory(std::vector<Category> &categories)
{
    std::vector<size_t> order(categories.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&categories](size_t a, size_t b) { return categories[a].text < categories[b].text; });
    qsizetype total = 0;
    for (const Category &c : categories)
        total += c.lines.size();
    QList<Table1Line> out;
    out.reserve(total);
    for (size_t c : order) {
        appendById(out, categories[c].lines, categories[c].keys);
        categories[c].lines = {};
        categories[c].keys = {};
    }
    return out;
}

void sortTable1Lines(QList<Table1Line> &lines)
{
    std::vector<Table1Builder::Category> categories;
    for (Table1Line &l : lines) {
        auto at = std::find_if(categories.begin(), categories.end(),
                               [&l](const Table1Builder::Category &c) { return c.text == l.category; });
        if (at == categories.end())
            at = categories.insert(at, {l.category, 0, {}, {}});
        at->keys.push_back(upperKey(l.id));
        at->lines.append(std::move(l));
    }
    lines = Table1Builder::joinByCategory(categories);
}

Table1Builder::Table1Builder(const Table1Profile &profile, const Table1Options &options)
    : m_profile(profile), m_options(options)
{
}

Table1Builder::Category &Table1Builder::category(const QString &text)
{
    // A handful of categories, most often the profile's own texts themselves.
    for (Category &c : m_categories)
        if (c.text.constData() == text.constData() || c.text == text)
            return c;
    m_categories.push_back({text, 0, {}, {}});
    return m_categories.back();
}

bool Table1Builder::firstListing(const QString &key)
{
    const qsizetype before = m_listed.size();
    m_listed.insert(key);
    return m_listed.size() != before;
}

void Table1Builder::addAnimal(const Table1Animal &a)
{
    const QString text = m_profile.animalCategory(a, m_options);
    if (text.isEmpty())
        return;
    Category &c = category(text);
    ++c.count;
    const QString id = a.id.trimmed();
    QString key = upperKey(id);
    if (!firstListing(key))
        return;
    c.keys.push_back(std::move(key));
    c.lines.append(Table1Line{id, a.tattoo.trimmed(), c.text, m_profile.herdBookText(a), m_profile.registerText(a).left(20),
                              a.showNumber});
}

void Table1Builder::addCalf(const Table1Calf &calf)
{
    if (!m_options.youngStock)
        return;
    const QString text = m_profile.calfCategory(calf, m_options);
    if (text.isEmpty())
        return;
    const QString id = calf.id.trimmed();
    QString key = upperKey(id);
    if (!firstListing(key))
        return;
    Category &c = category(text);
    ++c.count;
    c.keys.push_back(std::move(key));
    c.lines.append(Table1Line{id, calf.tattoo.trimmed(), c.text, QString(), m_profile.calfRegisterText(calf), 0});
}

Table1 Table1Builder::finish()
{
    m_listed.clear();
    Table1 table;
    for (const Category &c : m_categories)
        table.counts.insert(c.text, c.count);
    table.lines = joinByCategory(m_categories);
    m_categories.clear();
    return table;
}

namespace {

// A copy of its own, made by the calling thread.
QString ownCopy(const QString &text)
{
    return text.isNull() ? QString() : QString(text.constData(), text.size());
}

} // namespace

struct Table1BackgroundBuilder::Worker
{
    struct Insemination
    {
        QString animal, finding;
        qint32 checked;
    };
    // Rows of one kind: the inseminations all come before the animals, the
    // animals before the calves.
    struct Batch
    {
        std::vector<Insemination> inseminations;
        std::vector<Table1Animal> animals;
        std::vector<Table1Calf> calves;
        bool empty() const { return inseminations.empty() && animals.empty() && calves.empty(); }
        void clear()
        {
            inseminations.clear();
            animals.clear();
            calves.clear();
        }
    };
    static constexpr size_t kBatch = 256;
    static constexpr size_t kQueued = 8;   // batches waiting at most: the reader waits beyond

    Worker(const Table1Profile &profile, const Table1Options &options) : builder(profile, options)
    {
        thread = std::thread([this] { run(); });
    }
    ~Worker() { stop(); }

    void run()
    {
        for (;;) {
            Batch batch;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [this] { return !queue.empty() || closed; });
                if (queue.empty())
                    return;
                batch = std::move(queue.front());
                queue.pop_front();
            }
            changed.notify_all();
            // What the table keeps of a row is copied here: the rows' own
            // texts all go back to the reader, as they would row by row.
            for (const Insemination &i : batch.inseminations)
                inseminations[ownCopy(i.animal)].append({ownCopy(i.finding), i.checked});
            for (Table1Animal &a : batch.animals) {
                if (a.heifer && a.inseminations.isEmpty())
                    a.inseminations = inseminations.value(a.id.trimmed());
                a.id = ownCopy(a.id);
                a.tattoo = ownCopy(a.tattoo);
                builder.addAnimal(a);
            }
            for (Table1Calf &c : batch.calves) {
                c.id = ownCopy(c.id);
                c.tattoo = ownCopy(c.tattoo);
                builder.addCalf(c);
            }
            std::lock_guard lock(mutex);
            done.push_back(std::move(batch));
        }
    }
    void send()
    {
        if (pending.empty())
            return;
        std::deque<Batch> used;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [this] { return queue.size() < kQueued; });
            queue.push_back(std::move(pending));
            used.swap(done);
        }
        changed.notify_all();
        // The rows read are let go by the reader, which made them: its
        // allocator takes their memory back for the next rows.
        pending = {};
        if (!used.empty()) {
            pending = std::move(used.back());
            pending.clear();
        }
    }
    void stop()
    {
        if (!thread.joinable())
            return;
        send();
        {
            std::lock_guard lock(mutex);
            closed = true;
        }
        changed.notify_all();
        thread.join();
    }

    Table1Builder builder;   // the worker's alone until it is joined
    QHash<QString, QList<std::pair<QString, qint32>>> inseminations;   // the worker's, by animal
    Batch pending;           // the reader's
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Batch> queue;
    std::deque<Batch> done;   // classified, for the reader to let go
    bool closed = false;
    std::thread thread;
};

Table1BackgroundBuilder::Table1BackgroundBuilder(const Table1Profile &profile, const Table1Options &options)
    : d(std::make_unique<Worker>(profile, options))
{
}

Table1BackgroundBuilder::~Table1BackgroundBuilder() = default;

void Table1BackgroundBuilder::addInsemination(const QString &animal, const QString &finding, qint32 checked)
{
    d->pending.inseminations.push_back({animal.trimmed(), finding, checked});
    if (d->pending.inseminations.size() >= Worker::kBatch)
        d->send();
}

void Table1BackgroundBuilder::addAnimal(Table1Animal &&animal)
{
    if (!d->pending.inseminations.empty())
        d->send();
    d->pending.animals.push_back(std::move(animal));
    if (d->pending.animals.size() >= Worker::kBatch)
        d->send();
}

void Table1BackgroundBuilder::addCalf(Table1Calf &&calf)
{
    if (!d->pending.inseminations.empty() || !d->pending.animals.empty())
        d->send();
    d->pending.calves.push_back(std::move(calf));
    if (d->pending.calves.size() >= Worker::kBatch)
        d->send();
}

Table1 Table1BackgroundBuilder::finish()
{
    d->stop();
    return d->builder.finish();
}

Table1 buildTable1(const Table1Profile &profile, const QList<Table1Animal> &animals, const QList<Table1Calf> &calves,
                   const Table1Options &options)
{
    Table1Builder builder(profile, options);
    for (const Table1Animal &a : animals)
        builder.addAnimal(a);
    for (const Table1Calf &c : calves)
        builder.addCalf(c);
    return builder.finish();
}

QList<Table1Category> changeOfOwnerCategories()
{
    return {{kOwnerChangeCow, QStringLiteral("Краве")},
            {kPregnant, QStringLiteral("Стеоне јунице")},
            {kHeifer24, QStringLiteral("Јунице 12-24 месеци")},
            {kHeifer12, QStringLiteral("Јунице 6-12 месеци")},
            {kCalf, QStringLiteral("Телад (женска)")},
            {kBull, QStringLiteral("Приплодни бикови")}};
}

Table1 changeOfOwnerTable1(const Table1 &land, const QHash<QString, ChangeOfOwnerAnimal> &animals, qint32 today,
                           ChangeOfOwnerOrder order)
{
    Table1 out;
    for (Table1Line line : land.lines) {
        const ChangeOfOwnerAnimal a = animals.value(line.id.trimmed().toUpper());
        if (a.leftOut)
            continue;
        // Above 182 days both rule sets agree; below it every animal but a bull is a calf.
        if (line.category != kBull && today - a.born < 183)
            line.category = kCalf;
        else if (line.category == kCow)
            line.category = kOwnerChangeCow;
        ++out.counts[line.category];
        out.lines.append(line);
    }
    std::stable_sort(out.lines.begin(), out.lines.end(), [&](const Table1Line &x, const Table1Line &y) {
        const ChangeOfOwnerAnimal a = animals.value(x.id.trimmed().toUpper());
        const ChangeOfOwnerAnimal b = animals.value(y.id.trimmed().toUpper());
        if (order == ChangeOfOwnerOrder::ShowNumber && a.showNumber != b.showNumber)
            return a.showNumber < b.showNumber;
        if (order == ChangeOfOwnerOrder::Cs4 && a.cs4 != b.cs4)
            return a.cs4 < b.cs4;
        return x.id.toUpper() < y.id.toUpper();
    });
    return out;
}

} // namespace common::shows
