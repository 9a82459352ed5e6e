#include "table1.h"

#include <QtCore/QSet>

#include <algorithm>
#include <charconv>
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

// `value` zero-padded to `width` (never cut), or `width` blanks when zero;
// appended in place, as the register texts are made for every line.
void appendPaddedOrBlank(QString &out, qint64 value, int width)
{
    if (!value) {
        out.append(QString(width, u' '));
        return;
    }
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    for (int pad = width - int(end - digits); pad > 0; --pad)
        out.append(u'0');
    out.append(QLatin1StringView(digits, end - digits));
}

// `prefix` and `text`, within 20 characters.
QString prefixed(QStringView prefix, QStringView text)
{
    QString out;
    out.reserve(20);
    out.append(prefix);
    out.append(text.left(20 - prefix.size()));
    return out;
}

// The book, the year and the serial, as the register prints them.
QString bookYearSerial(const QString &book, int year, qint64 serial, int serialWidth, int width)
{
    QString out;
    out.reserve(book.size() + serialWidth + 6);
    out.append(QStringView(book).trimmed());
    out.append(u' ');
    appendPaddedOrBlank(out, year, 4);
    out.append(u' ');
    appendPaddedOrBlank(out, serial, serialWidth);
    out.truncate(width);
    return out;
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

void sortTable1Lines(QList<Table1Line> &lines)
{
    // The lines by category first (a handful of them), then each category by
    // identifier, its keys made once, not in every comparison.
    QList<QString> categories;
    std::vector<int> rank(size_t(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        qsizetype at = categories.indexOf(lines[i].category);
        if (at < 0) {
            at = categories.size();
            categories.append(lines[i].category);
        }
        rank[size_t(i)] = int(at);
    }
    std::vector<int> order(size_t(categories.size()));
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&categories](int a, int b) { return categories[a] < categories[b]; });
    std::vector<std::vector<qsizetype>> byCategory(size_t(categories.size()));
    for (qsizetype i = 0; i < lines.size(); ++i)
        byCategory[size_t(rank[size_t(i)])].push_back(i);

    struct Keyed
    {
        QString id;
        qsizetype index;
    };
    QList<Table1Line> sorted;
    sorted.reserve(lines.size());
    std::vector<Keyed> keyed;
    for (int c : order) {
        keyed.clear();
        keyed.reserve(byCategory[size_t(c)].size());
        for (qsizetype i : byCategory[size_t(c)])
            keyed.push_back({lines[i].id.toUpper(), i});
        std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) { return a.id < b.id; });
        for (const Keyed &k : keyed)
            sorted.append(std::move(lines[k.index]));
    }
    lines = std::move(sorted);
}

Table1Builder::Table1Builder(const Table1Profile &profile, const Table1Options &options)
    : m_profile(profile), m_options(options)
{
}

void Table1Builder::addAnimal(const Table1Animal &a)
{
    const QString category = m_profile.animalCategory(a, m_options);
    if (category.isEmpty())
        return;
    ++m_table.counts[category];
    const QString id = a.id.trimmed();
    const QString key = id.toUpper();
    if (m_listed.contains(key))
        return;
    m_listed.insert(key);
    m_table.lines.append({id, a.tattoo.trimmed(), category, m_profile.herdBookText(a), m_profile.registerText(a).left(20),
                          a.showNumber});
}

void Table1Builder::addCalf(const Table1Calf &c)
{
    if (!m_options.youngStock)
        return;
    const QString category = m_profile.calfCategory(c, m_options);
    if (category.isEmpty())
        return;
    const QString id = c.id.trimmed();
    const QString key = id.toUpper();
    if (m_listed.contains(key))
        return;
    m_listed.insert(key);
    ++m_table.counts[category];
    m_table.lines.append({id, c.tattoo.trimmed(), category, QString(), m_profile.calfRegisterText(c), 0});
}

Table1 Table1Builder::finish()
{
    m_listed.clear();
    sortTable1Lines(m_table.lines);
    return std::move(m_table);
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
