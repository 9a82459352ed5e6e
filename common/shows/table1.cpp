#include "table1.h"

#include <QtCore/QSet>

#include <algorithm>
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

QString paddedOrBlank(qint64 value, int width)
{
    return value ? QString::number(value).rightJustified(width, u'0') : QString(width, u' ');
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
    p.animalCategory = [](const Table1Animal &a, const Table1Options &o) {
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
        if (a.name.startsWith(u'_'))
            category = kBull;
        return category;
    };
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
        const QString hb = a.herdBook.trimmed();
        if (!hb.isEmpty())
            return (hb.left(2).toUpper() == QStringLiteral("RB") ? hb : QStringLiteral("HB:") + hb).left(20);
        const QString rb = a.registerNumber.trimmed();
        return rb.isEmpty() ? QString() : (QStringLiteral("RB:") + rb).left(20);
    };
    p.registerText = [](const Table1Animal &a) {
        if (!a.register2.trimmed().isEmpty())
            return a.register2.trimmed().left(25);
        return (a.book.trimmed() + u' ' + paddedOrBlank(a.registerYear, 4) + u' ' + paddedOrBlank(a.registerSerial, 5)).left(25);
    };
    p.calfRegisterText = [](const Table1Calf &c) {
        return (c.book.trimmed() + u' ' + paddedOrBlank(c.registerYear, 4) + u' ' + paddedOrBlank(c.registerSerial, 6)).left(20);
    };
    return p;
}

Table1Profile cattleLandTable1()
{
    Table1Profile p = cattleTable1();
    p.categories.append({kMaleCalf, QStringLiteral("Телад (мушка)")});
    const auto female = p.animalCategory;
    p.animalCategory = [female](const Table1Animal &a, const Table1Options &o) {
        // The heifer's steps as for the female categories, then the sex.
        Table1Animal unnamed = a;
        unnamed.name.clear();
        const QString category = female(unnamed, o);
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
    // The keys made once, not in every comparison.
    struct Keyed
    {
        QString id;
        qsizetype index;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i)
        keyed.push_back({lines[i].id.toUpper(), i});
    std::stable_sort(keyed.begin(), keyed.end(), [&lines](const Keyed &a, const Keyed &b) {
        const QString &x = lines[a.index].category;
        const QString &y = lines[b.index].category;
        return x != y ? x < y : a.id < b.id;
    });
    QList<Table1Line> sorted;
    sorted.reserve(lines.size());
    for (const Keyed &k : keyed)
        sorted.append(std::move(lines[k.index]));
    lines = std::move(sorted);
}

Table1 buildTable1(const Table1Profile &profile, const QList<Table1Animal> &animals, const QList<Table1Calf> &calves,
                   const Table1Options &options)
{
    Table1 out;
    QSet<QString> listed;
    for (const Table1Animal &a : animals) {
        const QString category = profile.animalCategory(a, options);
        if (category.isEmpty())
            continue;
        ++out.counts[category];
        const QString key = a.id.trimmed().toUpper();
        if (listed.contains(key))
            continue;
        listed.insert(key);
        out.lines.append({a.id.trimmed(), a.tattoo.trimmed(), category, profile.herdBookText(a),
                          profile.registerText(a).left(20), a.showNumber});
    }
    if (options.youngStock)
        for (const Table1Calf &c : calves) {
            const QString category = profile.calfCategory(c, options);
            const QString key = c.id.trimmed().toUpper();
            if (category.isEmpty() || listed.contains(key))
                continue;
            listed.insert(key);
            ++out.counts[category];
            out.lines.append({c.id.trimmed(), c.tattoo.trimmed(), category, QString(), profile.calfRegisterText(c), 0});
        }
    sortTable1Lines(out.lines);
    return out;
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
