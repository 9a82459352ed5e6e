// Table 1's lines in order and the table made on a thread of its own, over
// many animals (the fixtures of owneranimals_test.cpp hold a handful).

#include "common/shows/table1.h"

#include <QtCore/QHash>
#include <QtCore/QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using common::shows::Table1;
using common::shows::Table1Animal;
using common::shows::Table1Calf;
using common::shows::Table1Line;

constexpr qint32 kOrderToday = 80000;

QString lineText(const Table1Line &l)
{
    return QStringList{l.id, l.tattoo, l.category, l.herdBook, l.registerNumber, QString::number(l.showNumber)}.join(u'|');
}

QStringList linesOf(const QList<Table1Line> &lines)
{
    QStringList out;
    for (const Table1Line &l : lines)
        out << lineText(l);
    return out;
}

// The order the table promises, by a plain stable sort.
QList<Table1Line> orderedPlainly(QList<Table1Line> lines)
{
    std::stable_sort(lines.begin(), lines.end(), [](const Table1Line &a, const Table1Line &b) {
        if (a.category != b.category)
            return a.category < b.category;
        return a.id.toUpper() < b.id.toUpper();
    });
    return lines;
}

TEST(Table1Order, LinesGoByCategoryThenIdentifierWhateverOrderTheyComeIn)
{
    // Mostly in identifier order, as a table read by its key gives them, with
    // lines out of place high and low, lower-case and accented identifiers,
    // and equal identifiers that must keep the order they came in.
    QList<Table1Line> lines;
    for (int i = 0; i < 3000; ++i)
        lines.append(Table1Line{u"RS%1"_s.arg(i, 6, 10, QLatin1Char('0')), u"T%1"_s.arg(i), i % 3 ? u" krava"_s : u"junica"_s, QString(),
                      QString(), i});
    lines.insert(100, Table1Line{u"ZZ9"_s, u"high"_s, u" krava"_s, {}, {}, 0});
    lines.insert(2000, Table1Line{u"AA1"_s, u"low"_s, u" krava"_s, {}, {}, 0});
    lines.insert(2500, Table1Line{u"rs000010"_s, u"lower"_s, u" krava"_s, {}, {}, 0});
    lines.insert(2600, Table1Line{u"Šd1"_s, u"accented"_s, u"junica"_s, {}, {}, 0});
    lines.append(Table1Line{u"RS000010"_s, u"after"_s, u" krava"_s, {}, {}, 0});
    lines.append(Table1Line{u"CA1"_s, u"calf"_s, u"tele (žensko)"_s, {}, {}, 0});
    // A category read wholly out of order.
    QRandomGenerator random(7);
    for (int i = 0; i < 500; ++i)
        lines.append(Table1Line{u"BK%1"_s.arg(random.bounded(300)), u"B%1"_s.arg(i), u"priplodni bik"_s, {}, {}, i});

    const QList<Table1Line> expected = orderedPlainly(lines);
    common::shows::sortTable1Lines(lines);
    EXPECT_EQ(linesOf(lines), linesOf(expected));
    EXPECT_EQ(lines.first().category, u" krava"_s);
    EXPECT_EQ(lines.first().id, u"AA1"_s);
    // "RS000010" three times, each in the order given.
    const QStringList all = linesOf(lines);
    const auto at = [&all](const char *tattoo) {
        return std::find_if(all.begin(), all.end(), [&](const QString &l) { return l.contains(u'|' + QString::fromLatin1(tattoo) + u'|'); })
               - all.begin();
    };
    EXPECT_LT(at("T10"), at("lower"));
    EXPECT_LT(at("lower"), at("after"));
}

// Animals and calves of every kind the categories tell apart, shuffled.
struct MixedHerd
{
    QList<Table1Animal> animals;
    QList<Table1Calf> calves;
};

MixedHerd mixedHerd()
{
    MixedHerd h;
    QRandomGenerator random(11);
    const QStringList findings{u"N"_s, u"+"_s, u"?"_s, u"P"_s, u" s "_s, u"-"_s};
    for (int i = 0; i < 9000; ++i) {
        Table1Animal a;
        a.id = i % 50 == 0 ? u" rs%1 "_s.arg(i) : u"RS%1"_s.arg(random.bounded(20000), 6, 10, QLatin1Char('0'));
        a.tattoo = u"%1"_s.arg(i);
        a.name = i % 97 == 0 ? u"_Bik"_s : u"Grlo"_s;
        a.herdBook = i % 2 ? u"HB%1"_s.arg(i) : i % 5 == 0 ? u"RB%1"_s.arg(i) : QString();
        a.registerNumber = u"%1"_s.arg(i);
        a.register2 = i % 7 == 0 ? u"R2-%1"_s.arg(i) : QString();
        a.book = u"K%1"_s.arg(i % 3);
        a.registerYear = i % 11 ? 2000 + i % 20 : 0;
        a.registerSerial = i % 13 ? i : 0;
        a.sex = i % 20 == 1 ? u"M"_s : u"Ž"_s;
        a.heifer = i % 3 == 0;
        a.born = kOrderToday - qint32(random.bounded(1200));
        a.showNumber = i % 300;
        if (a.heifer && i % 2 == 0)
            for (int k = 0; k <= i % 3; ++k)
                a.inseminations.append(std::pair<QString, qint32>{findings[random.bounded(findings.size())], random.bounded(2) ? 0 : kOrderToday - 10});
        h.animals.append(a);
    }
    for (int i = 0; i < 4000; ++i) {
        const QString id = i % 9 == 0 ? h.animals[i].id : u"CA%1"_s.arg(random.bounded(5000));
        h.calves.append(Table1Calf{id, u"T%1"_s.arg(i), i % 2 ? u"M"_s : u"Ž"_s, i % 50 ? QString() : u"M"_s,
                         i % 40 ? QString() : u"U"_s, u"K1"_s, 2024, i, kOrderToday - qint32(random.bounded(500)), i % 17 != 0,
                         false});
    }
    return h;
}

TEST(Table1Order, TheTableMadeOnAThreadOfItsOwnIsTheTableMadeInLine)
{
    const MixedHerd h = mixedHerd();
    // In line, as Krave's prints do: each heifer with every insemination of her identifier.
    QHash<QString, QList<std::pair<QString, qint32>>> byId;
    for (const Table1Animal &a : h.animals)
        byId[a.id.trimmed()].append(a.inseminations);
    QList<Table1Animal> withInseminations = h.animals;
    for (Table1Animal &a : withInseminations)
        a.inseminations = a.heifer ? byId.value(a.id.trimmed()) : QList<std::pair<QString, qint32>>();
    for (const bool land : {false, true}) {
        const common::shows::Table1Profile profile =
            land ? common::shows::cattleLandTable1() : common::shows::cattleTable1();
        const common::shows::Table1Options options{kOrderToday, true, true};
        const Table1 inLine = common::shows::buildTable1(profile, withInseminations, h.calves, options);

        // The inseminations given apart, by the animal's identifier, as a program reads them;
        // every fourth heifer comes with hers.
        Table1 made;
        {
            common::shows::Table1BackgroundBuilder background(profile, options);
            for (const Table1Animal &a : h.animals)
                for (const auto &[finding, checked] : a.inseminations)
                    background.addInsemination(a.id, finding, checked);
            for (qsizetype i = 0; i < h.animals.size(); ++i) {
                Table1Animal a = h.animals[i];
                a.inseminations = i % 4 == 0 ? withInseminations[i].inseminations : QList<std::pair<QString, qint32>>();
                background.addAnimal(a);
            }
            for (const Table1Calf &c : h.calves)
                background.addCalf(c);
            made = background.finish();
        }

        // The builder and its batches are gone: the table's texts are its own.
        for (const Table1Line &l : made.lines)
            for (const QString *text : {&l.id, &l.tattoo, &l.category, &l.herdBook, &l.registerNumber})
                ASSERT_TRUE(text->isEmpty() || text->data_ptr().isMutable()) << qPrintable(lineText(l));
        EXPECT_EQ(linesOf(made.lines), linesOf(inLine.lines)) << land;
        EXPECT_EQ(made.counts, inLine.counts) << land;
        EXPECT_EQ(linesOf(inLine.lines), linesOf(orderedPlainly(inLine.lines))) << land;
        EXPECT_GT(inLine.counts.value(u"steona junica"_s), 0);
        EXPECT_GT(inLine.counts.value(u"tele (žensko)"_s), 0);
    }
}

TEST(Table1Order, ABackgroundTableLeftUnfinishedStopsItsThread)
{
    const common::shows::Table1Profile profile = common::shows::cattleTable1();
    for (int i = 0; i < 3; ++i) {
        common::shows::Table1BackgroundBuilder background(profile, {kOrderToday, false, false});
        Table1Animal a;
        a.id = u"A1"_s;
        a.born = kOrderToday - 1000;
        background.addAnimal(a);
        // Left as a failed statement leaves it: its destructor waits for the thread.
    }
    common::shows::Table1BackgroundBuilder empty(profile, {kOrderToday, false, false});
    const Table1 none = empty.finish();
    EXPECT_TRUE(none.lines.isEmpty());
    EXPECT_TRUE(none.counts.isEmpty());
}

} // namespace
