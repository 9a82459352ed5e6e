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
    // `value` right-aligned in `width` over `pad` (never cut), or `width`
    // blanks when zero.
    void appendPaddedOrBlank(qint64 value, int width, char16_t pad)
    {
        if (!value) {
            append(u' ', width);
            return;
        }
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        append(pad, width - int(end - digits));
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

// The book, the year (four digits, leading zeros) and the serial (right-aligned
// in `serialWidth`), each blank when zero, as the register prints them, within `width`.
QString bookYearSerial(const QString &book, int year, qint64 serial, int serialWidth, int width)
{
    ShortText out(width);
    out.append(QStringView(book).trimmed());
    out.append(u' ');
    out.appendPaddedOrBlank(year, 4, u'0');
    out.append(u' ');
    out.appendPaddedOrBlank(serial, serialWidth, u' ');
    return out.text();
}

// A text the table keeps: a string over somebody else's characters is copied.
QString owned(QString text)
{
    if (!text.data_ptr().isMutable())
        return QString(text.constData(), text.size());
    return text;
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

void Table1Builder::Category::add(Table1Line &&line, QString key)
{
    lines.append(std::move(line));
    // The key is the identifier itself, or an upper-cased copy kept beside it.
    if (key.constData() != lines.constLast().id.constData()) {
        ownKeys.push_back(std::move(key));
        keys.emplace_back(ownKeys.back());
    } else {
        keys.emplace_back(lines.constLast().id);
    }
    // Whether the line before is in order with its neighbours is known now,
    // while both keys are at hand.
    if (keys.size() > 1)
        settle(keys.size() - 2);
}

void Table1Builder::Category::settle(size_t i)
{
    const bool afterLast = lastInOrder < 0 || !(keys[i] < keys[size_t(lastInOrder)]);
    const bool beforeNext = i + 1 == keys.size() || !(keys[i + 1] < keys[i]);
    if (afterLast && beforeNext)
        lastInOrder = qsizetype(i);
    else
        outOfOrder.push_back(i);
}

namespace {

// The lines of one category appended to `out` by identifier, equal
// identifiers in the order given. Lines read in their key's order (as a table
// read by its key gives them) are mostly in order already: those in order with
// their neighbours are taken as they stand, only the others are sorted, then
// both merged, an equal identifier's lines in their order given. Every line's
// order is settled already.
void appendById(QList<Table1Line> &out, Table1Builder::Category &c)
{
    QList<Table1Line> &lines = c.lines;
    std::vector<size_t> &rest = c.outOfOrder;
    if (rest.empty()) {
        for (Table1Line &l : lines)
            out.append(std::move(l));
        return;
    }
    const std::vector<QStringView> &keys = c.keys;
    std::vector<size_t> inOrder;
    inOrder.reserve(keys.size() - rest.size());
    for (size_t i = 0, r = 0; i < keys.size(); ++i) {
        if (r < rest.size() && rest[r] == i)
            ++r;
        else
            inOrder.push_back(i);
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
    for (size_t c : order) {
        Category &category = categories[c];
        if (!category.keys.empty())
            category.settle(category.keys.size() - 1);
        // The first category's lines in order already (the cows, mostly the
        // most of them) are taken whole as the start of the list.
        if (out.isEmpty() && category.outOfOrder.empty())
            out = std::move(category.lines);
        out.reserve(total);
        appendById(out, category);
        category = Category(std::move(category.text));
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
            at = categories.insert(at, Table1Builder::Category(l.category));
        QString key = upperKey(l.id);
        at->add(std::move(l), std::move(key));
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
        if ((c.text.constData() == text.constData() && c.text.size() == text.size()) || c.text == text)
            return c;
    m_categories.emplace_back(owned(text));
    return m_categories.back();
}

void Table1Builder::addAnimal(const Table1Animal &a)
{
    const QString text = m_profile.animalCategory(a, m_options);
    if (text.isEmpty())
        return;
    Category &c = category(text);
    ++c.count;
    const QString id = owned(a.id.trimmed());
    QString key = upperKey(id);
    if (m_listed.contains(key))
        return;
    c.add({id, owned(a.tattoo.trimmed()), c.text, owned(m_profile.herdBookText(a)),
           owned(m_profile.registerText(a).left(20)), a.showNumber},
          std::move(key));
    m_listed.insert(c.keys.back());
}

void Table1Builder::addCalf(const Table1Calf &calf)
{
    if (!m_options.youngStock)
        return;
    const QString text = m_profile.calfCategory(calf, m_options);
    if (text.isEmpty())
        return;
    const QString id = owned(calf.id.trimmed());
    QString key = upperKey(id);
    if (m_listed.contains(key))
        return;
    Category &c = category(text);
    ++c.count;
    c.add({id, owned(calf.tattoo.trimmed()), c.text, QString(), owned(m_profile.calfRegisterText(calf)), 0},
          std::move(key));
    m_listed.insert(c.keys.back());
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

// The texts of a batch of rows one after another in one buffer: the reader
// copies a row's texts in and lets the row go at once; the worker sees them
// as strings over the buffer, which the builder copies where it keeps them.
class PackedTexts
{
public:
    struct Span
    {
        quint32 at = 0, size = 0;
        bool null = true;
    };
    Span put(const QString &text)
    {
        const Span span{quint32(m_chars.size()), quint32(text.size()), text.isNull()};
        m_chars.insert(m_chars.end(), text.utf16(), text.utf16() + text.size());
        return span;
    }
    // Valid while the buffer is neither changed nor cleared.
    QString get(Span span) const
    {
        if (span.null)
            return QString();
        return QString::fromRawData(reinterpret_cast<const QChar *>(m_chars.data() + span.at), span.size);
    }
    void clear() { m_chars.clear(); }

private:
    std::vector<char16_t> m_chars;
};

using Span = PackedTexts::Span;

} // namespace

struct Table1BackgroundBuilder::Worker
{
    struct Insemination
    {
        Span animal, finding;
        qint32 checked;
    };
    struct Animal
    {
        Span id, tattoo, name, herdBook, registerNumber, register2, book, sex;
        int registerYear;
        qint64 registerSerial;
        bool heifer;
        qint32 born;
        int showNumber;
        qsizetype ownInseminations;   // into Batch::inseminationLists, or -1
    };
    struct Calf
    {
        Span id, tattoo, sex, birthStatus, mark, book;
        int registerYear;
        qint64 registerSerial;
        qint32 calved;
        bool motherInRegister, calfInRegister;
    };
    // Rows of one kind: the inseminations all come before the animals, the
    // animals before the calves.
    struct Batch
    {
        PackedTexts texts;
        std::vector<Insemination> inseminations;
        std::vector<Animal> animals;
        std::vector<Calf> calves;
        // The inseminations an animal came with, as given (seldom any).
        std::vector<QList<std::pair<QString, qint32>>> inseminationLists;
        bool empty() const { return inseminations.empty() && animals.empty() && calves.empty(); }
        void clear()
        {
            texts.clear();
            inseminations.clear();
            animals.clear();
            calves.clear();
            inseminationLists.clear();
        }
    };
    static constexpr size_t kBatch = 512;
    // Batches waiting at most (about 100 kB each): the reader waits beyond. The
    // worker may fall behind for a while (its first run grows its memory) and
    // catches up while the calvings are read.
    static constexpr size_t kQueued = 1024;

    Worker(const Table1Profile &profile, const Table1Options &options) : builder(profile, options)
    {
        thread = std::thread([this] { run(); });
    }
    ~Worker() { stop(); }

    void classify(const Batch &batch)
    {
        const PackedTexts &t = batch.texts;
        for (const Insemination &i : batch.inseminations)
            inseminations[owned(t.get(i.animal))].append({owned(t.get(i.finding)), i.checked});
        for (const Animal &p : batch.animals) {
            Table1Animal a;
            a.id = t.get(p.id);
            a.tattoo = t.get(p.tattoo);
            a.name = t.get(p.name);
            a.herdBook = t.get(p.herdBook);
            a.registerNumber = t.get(p.registerNumber);
            a.register2 = t.get(p.register2);
            a.book = t.get(p.book);
            a.sex = t.get(p.sex);
            a.registerYear = p.registerYear;
            a.registerSerial = p.registerSerial;
            a.heifer = p.heifer;
            a.born = p.born;
            a.showNumber = p.showNumber;
            if (p.ownInseminations >= 0)
                a.inseminations = batch.inseminationLists[size_t(p.ownInseminations)];
            else if (a.heifer)
                a.inseminations = inseminations.value(a.id.trimmed());
            builder.addAnimal(a);
        }
        for (const Calf &p : batch.calves)
            builder.addCalf({t.get(p.id), t.get(p.tattoo), t.get(p.sex), t.get(p.birthStatus), t.get(p.mark),
                             t.get(p.book), p.registerYear, p.registerSerial, p.calved, p.motherInRegister,
                             p.calfInRegister});
    }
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
            classify(batch);
            batch.clear();
            std::lock_guard lock(mutex);
            spare.push_back(std::move(batch));
        }
    }
    void send()
    {
        if (pending.empty())
            return;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [this] { return queue.size() < kQueued; });
            queue.push_back(std::move(pending));
            pending = {};
            // A batch classified already takes the next rows: its buffers are grown to size.
            if (!spare.empty()) {
                pending = std::move(spare.back());
                spare.pop_back();
            }
        }
        changed.notify_all();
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
    std::deque<Batch> spare;   // classified and cleared, for the reader to fill again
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
    PackedTexts &t = d->pending.texts;
    d->pending.inseminations.push_back({t.put(animal.trimmed()), t.put(finding), checked});
    if (d->pending.inseminations.size() >= Worker::kBatch)
        d->send();
}

void Table1BackgroundBuilder::addAnimal(const Table1Animal &a)
{
    if (!d->pending.inseminations.empty())
        d->send();
    Worker::Batch &b = d->pending;
    PackedTexts &t = b.texts;
    qsizetype own = -1;
    if (!a.inseminations.isEmpty()) {
        own = qsizetype(b.inseminationLists.size());
        // Copies made here: the reader's strings stay the reader's.
        QList<std::pair<QString, qint32>> copies;
        for (const auto &[finding, checked] : a.inseminations)
            copies.append({QString(finding.constData(), finding.size()), checked});
        b.inseminationLists.push_back(std::move(copies));
    }
    b.animals.push_back({t.put(a.id), t.put(a.tattoo), t.put(a.name), t.put(a.herdBook), t.put(a.registerNumber),
                         t.put(a.register2), t.put(a.book), t.put(a.sex), a.registerYear, a.registerSerial, a.heifer,
                         a.born, a.showNumber, own});
    if (b.animals.size() >= Worker::kBatch)
        d->send();
}

void Table1BackgroundBuilder::addCalf(const Table1Calf &c)
{
    if (!d->pending.inseminations.empty() || !d->pending.animals.empty())
        d->send();
    Worker::Batch &b = d->pending;
    PackedTexts &t = b.texts;
    b.calves.push_back({t.put(c.id), t.put(c.tattoo), t.put(c.sex), t.put(c.birthStatus), t.put(c.mark), t.put(c.book),
                        c.registerYear, c.registerSerial, c.calved, c.motherInRegister, c.calfInRegister});
    if (b.calves.size() >= Worker::kBatch)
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
