/*
 * Runs one query for a sire's young and folds its rows into per-year tallies held in a map. A
 * second pass over the map derives the figures that need a year's full totals, litters and average
 * weight, and appends the years to the result. The result stays empty until that pass, so each
 * early return hands back no years.
 */
#include "offspringyears.h"

#include "families/flock/certificates/tablecolumns.h"

#include "platform/core/clippedtext.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tabledef.h"

#include <map>

using namespace Qt::StringLiterals;

namespace flock {

namespace {

// common/certificates' columns, labels and text fields of the dictionary.
namespace tc = ::flock::tablecolumns;

// A year being tallied; the weights are summed here because OffspringYear holds only their
// average.
struct Gathered
{
    OffspringYear year;
    double weights = 0;
};

} // namespace

QList<OffspringYear> offspringYears(data::Session &session, const OffspringProfile &p, const QString &sireId,
                                    data::Result *failed)
{
    QList<OffspringYear> out;
    // Returns without touching `failed`, so an empty list here is not reported as a failure.
    if (!p.litters || sireId.trimmed().isEmpty())
        return out;
    const data::TableDef &t = *p.litters;
    // The order of the selected columns fixes the indexes 0 to 5 read in the loop.
    data::Statement statement(session, u"SELECT %1, %2, %3, %4, %5, %6 FROM {%7} WHERE %8 = :id"_s.arg(
                                           tc::columnOf(t, p.year), tc::columnOf(t, p.klass), tc::columnOf(t, p.sex),
                                           tc::columnOf(t, p.type), tc::columnOf(t, p.use), tc::columnOf(t, p.weight),
                                           QString::fromLatin1(t.label), tc::columnOf(t, p.sireId)));
    statement.bind(u"id"_s, core::clipped(sireId));
    if (const data::Result r = statement.exec(); !r) {
        if (failed)
            *failed = r;
        return out;
    }
    std::map<int, Gathered> years;
    while (statement.next()) {
        const int year = statement.value(0).toInt();
        Gathered &g = years[year];
        OffspringYear &y = g.year;
        y.year = year;
        const QString klass = core::clipped(statement.value(1).toString());
        const bool male = core::clipped(statement.value(2).toString()) == p.male;
        const QString type = core::clipped(statement.value(3).toString());
        const QString use = core::clipped(statement.value(4).toString());
        int counted = int(p.classes.indexOf(klass));
        // A young that stays at -1 here is missing from the class columns but still counts in
        // `young`, so male and female together can be less than `young`.
        if (counted < 0 && (use.isEmpty() || p.firstClassUses.contains(use)))
            counted = 0;
        if (counted >= 0 && counted < 3)
            ++(male ? y.male : y.female)[counted];
        ++y.young;
        ++y.byType[type == p.single ? 0 : type == p.twins ? 1 : type == p.triplets ? 2 : 3];
        g.weights += statement.value(5).toDouble();
        const QString letter = use.left(1).toUpper();
        const int side = male ? 0 : 1;
        // The empty check keeps a young without a use in breeding even if the profile leaves a
        // letter unset.
        if (!letter.isEmpty() && letter == p.slaughtered)
            ++y.slaughtered[side];
        else if (!letter.isEmpty() && letter == p.died)
            ++y.died[side];
        else
            ++y.breeding[side];
    }
    // The loop also ends when a read fails, so the tallies count only after this check.
    if (const data::Result r = statement.readResult(); !r) {
        if (failed)
            *failed = r;
        return out;
    }
    // The map iterates by ascending key, which gives the year order.
    for (auto &[year, g] : years) {
        // In sixths, so that the halves and thirds are exact.
        const qint64 sixths = 6 * qint64(g.year.young) - 3 * qint64(g.year.byType[1]) - 2 * qint64(g.year.byType[2]);
        // Adding 3 before the division rounds halves up: three twins give 18 - 9 = 9 sixths, and
        // 12 / 6 = 2 litters.
        g.year.litters = int((sixths + 3) / 6);
        g.year.averageWeight = g.year.young ? g.weights / g.year.young : 0;
        out.append(g.year);
    }
    return out;
}

} // namespace flock
