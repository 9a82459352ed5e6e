/*
 * Counts planned pairings into a summary table, reads back the summary row in the buffer, and
 * writes the filter that lists the pairings behind a row. fillSummary reopens the kind's table and
 * fills it with one INSERT from a grouped SELECT, whose own names are replaced here and the rest
 * by planExec. Year and quarter are shared with the other lists and prints through the
 * process-wide choice, while office and owner are kept beside it. For the summary by office,
 * itemFilter needs the choice the table was filled with.
 */
#include "summaries.h"

#include "matingplanprofile.h"
#include "planyear.h"
#include "plansql.h"

#include "families/flock/registry/flockprofile.h"
#include "common/roles/rolemap.h"

#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"

#include <QtCore/QStringList>

namespace flock::matingplans {
using namespace ::common;

using namespace Internal;

const SummaryTable &summaryTable(const MatingPlanProfile &p, SummaryKind kind)
{
    // ByQuarter leaves the switch for the return below, which also gives a value outside the
    // enumeration a result.
    switch (kind) {
    case SummaryKind::ByOffice: return p.byOffice;
    case SummaryKind::ByMale: return p.byMale;
    case SummaryKind::ByFemale: return p.byFemale;
    case SummaryKind::ByQuarter: break;
    }
    return p.byQuarter;
}

namespace {
SummaryChoice &officeAndOwner()
{
    return ui::AppState::instance().keptInput<SummaryChoice>(QStringLiteral("matingplans.summaryChoice"));
}
} // namespace

// The kept record has a year and quarter of its own, but they are overwritten here. After
// setChosenSummary with 2024 and quarter 2, a dialog that picks quarter 3 makes this return
// quarter 3 with the same office and owner.
SummaryChoice chosenSummary()
{
    SummaryChoice c = officeAndOwner();
    const YearQuarter yq = chosenYearQuarter();
    c.year = yq.year;
    c.quarter = yq.quarter;
    return c;
}

void setChosenSummary(const SummaryChoice &choice)
{
    setChosenYearQuarter({choice.year, choice.quarter});
    officeAndOwner() = choice;
}

namespace {

// The summary table's columns under names the statements use ("$tOffice").
QHash<QString, QString> tableNames(const SummaryTable &t)
{
    QHash<QString, QString> names{{QStringLiteral("summary"), label(*t.table)}};
    const struct { const char *name; int field; } fields[] = {
        {"tOffice", t.office}, {"tMale", t.male},       {"tFemale", t.female},   {"tOwner", t.owner},
        {"tTattoo", t.tattoo}, {"tYear", t.year},       {"tQuarter", t.quarter}, {"tFrom", t.from},
        {"tCount", t.count}};
    // A negative index marks a column this summary lacks. Its name is left out and would stay
    // unreplaced, so a kind's statement may name only columns its table has.
    for (const auto &f : fields)
        if (f.field >= 0)
            names.insert(QString::fromLatin1(f.name), fieldColumn(*t.table, f.field));
    return names;
}

// The grouped statement of a kind: the columns it fills, what it selects
// and the conditions after WHERE (the choice's ones in `choice`).
QString fillStatement(const MatingPlanProfile &p, SummaryKind kind, const SummaryChoice &choice)
{
    // Year, quarter, office and owner narrow the summary by office alone; the other kinds count
    // over all years.
    QStringList where;
    auto quarter = [&] {
        if (choice.quarter != 0)
            where << QStringLiteral("S.$sQuarter = :quarter");
    };
    QString sql;
    switch (kind) {
    case SummaryKind::ByOffice:
        where << QStringLiteral("S.$sYear = :year");
        quarter();
        // An office takes precedence over an owner: office 3 with an owner code goes to the branch
        // below, where the owner is ignored. With neither, that branch counts all offices.
        if (choice.office == 0 && !choice.owner.trimmed().isEmpty()) {
            // The males registered to the owner; no office.
            where << QStringLiteral("O.$aOwner = :owner");
            sql = QStringLiteral("INSERT INTO {$summary} ($tOffice, $tMale, $tCount, $tOwner)"
                                 " SELECT 0, S.$sMale, COUNT(*), S.$sOwner FROM {$planned} S"
                                 " JOIN {$animals} O ON O.$aId = S.$sMale WHERE %1 GROUP BY S.$sMale, S.$sOwner");
        } else {
            // The registered females, the office of their owner's place.
            if (choice.office != 0)
                where << QStringLiteral("M.$plOffice = :office");
            // The inner joins drop a pairing whose female, owner or place has no row. A place with
            // a null office is written as office 0.
            sql = QStringLiteral("INSERT INTO {$summary} ($tOffice, $tMale, $tCount, $tOwner)"
                                 " SELECT COALESCE(M.$plOffice, 0), S.$sMale, COUNT(*), S.$sOwner FROM {$planned} S"
                                 " JOIN {$animals} O ON O.$aId = S.$sFemale JOIN {$owners} V ON V.$oCode = S.$sOwner"
                                 " JOIN {$places} M ON M.$plCode = V.$oPlace WHERE %1"
                                 " GROUP BY M.$plOffice, S.$sMale, S.$sOwner");
        }
        break;
    case SummaryKind::ByMale:
        sql = QStringLiteral("INSERT INTO {$summary} ($tMale, $tCount, $tOwner) SELECT S.$sMale, COUNT(*), S.$sOwner"
                             " FROM {$planned} S WHERE %1 GROUP BY S.$sMale, S.$sOwner");
        break;
    case SummaryKind::ByFemale:
        where << QStringLiteral("S.$sFemale <> ''") << QStringLiteral("S.$sTattoo <> ''")
              << QStringLiteral("S.$sOwner <> ''");
        // The tattoo is part of the grouping, so a female planned under two tattoos gets two rows.
        sql = QStringLiteral("INSERT INTO {$summary} ($tFemale, $tOwner, $tTattoo, $tCount)"
                             " SELECT S.$sFemale, S.$sOwner, S.$sTattoo, COUNT(*) FROM {$planned} S WHERE %1"
                             " GROUP BY S.$sFemale, S.$sOwner, S.$sTattoo");
        break;
    case SummaryKind::ByQuarter:
        sql = QStringLiteral("INSERT INTO {$summary} ($tYear, $tQuarter, $tFrom, $tCount)"
                             " SELECT S.$sYear, S.$sQuarter, S.$sFrom, COUNT(*) FROM {$planned} S WHERE %1"
                             " GROUP BY S.$sYear, S.$sQuarter, S.$sFrom");
        break;
    }
    if (p.leaveOutQuarterFive)
        where << QStringLiteral("S.$sQuarter <> 5");
    // The summaries by male and by quarter can arrive here without a condition, and WHERE needs
    // one to be valid SQL.
    if (where.isEmpty())
        where << QStringLiteral("1 = 1");
    return sql.arg(where.join(QLatin1String(" AND ")));
}

// A missing column gives a null QVariant, which bufferedSummaryRow turns into 0 or an empty
// string.
QVariant bufferValue(data::Session &s, const data::TableDef *t, int field)
{
    return field < 0 ? QVariant() : data::fieldValue(*t, s.buffer(*t), field);
}

} // namespace

data::Result fillSummary(data::Session &s, const MatingPlanProfile &p, SummaryKind kind, const SummaryChoice &choice)
{
    const SummaryTable &t = summaryTable(p, kind);
    data::TableAccess &table = s.access(*t.table);
    s.setName(data::NameVar{t.table->nameVariable}, t.sqlName);
    // A failed drop does not end the call; a failed open does, before any row is inserted.
    table.close();
    (void)table.drop();
    if (data::Result r = table.open(); !r)
        return r;
    QString sql = fillStatement(p, kind, choice);
    // Names such as $sMale stay in the text for planExec, so the two dictionaries may not share a
    // name. This is plain replacement in hash order, so no summary name may begin another: $tFrom
    // would cut into a $tFromDay.
    for (auto [name, column] : tableNames(t).asKeyValueRange())
        sql.replace(QLatin1Char('$') + name, column);
    return planExec(s, p, sql,
                    {{QStringLiteral("year"), choice.year}, {QStringLiteral("quarter"), choice.quarter},
                     {QStringLiteral("office"), choice.office}, {QStringLiteral("owner"), choice.owner.trimmed()}});
}

SummaryRow bufferedSummaryRow(data::Session &s, const MatingPlanProfile &p, SummaryKind kind)
{
    const SummaryTable &t = summaryTable(p, kind);
    const data::TableDef *d = t.table;
    auto text = [&](int field) { return bufferValue(s, d, field).toString().trimmed(); };
    return {bufferValue(s, d, t.office).toInt(), text(t.male),           text(t.female),          text(t.owner),
            text(t.tattoo),              bufferValue(s, d, t.year).toInt(), bufferValue(s, d, t.quarter).toInt(), bufferValue(s, d, t.from).toInt()};
}

// Words such as MALE and CHOSENYEAR stay in the text as names; no value is written into the
// filter, so whoever applies it has to supply them.
QString itemFilter(const MatingPlanProfile &p, ItemList list, const SummaryChoice &choice)
{
    const data::TableDef &sp = *p.planned;
    const PlannedFields &f = p.plan;
    auto field = [&](int index) { return filterName(sp, index); };
    QStringList terms;
    // The list of one female keeps the pairings of quarter 5 even when the profile leaves them out
    // of the others.
    const bool quarterFive = p.leaveOutQuarterFive && list != ItemList::Female;
    switch (list) {
    case ItemList::Office:
        terms << field(f.male) + QStringLiteral(" = MALE") << field(f.year) + QStringLiteral(" = CHOSENYEAR");
        if (choice.quarter != 0)
            terms << field(f.quarter) + QStringLiteral(" = CHOSENQUARTER");
        // The summary row's office, through the place of the pairing's owner;
        // a row of the owner's males (office 0) stands for that owner's pairings.
        if (choice.office == 0 && !choice.owner.trimmed().isEmpty())
            terms << field(f.owner) + QStringLiteral(" = OWNER");
        else
            terms << filterName(*p.flock->places, p.flock->related.placeOffice) + QStringLiteral(" = OFFICE");
        break;
    case ItemList::Male:
        terms << field(f.male) + QStringLiteral(" = MALE") << field(f.owner) + QStringLiteral(" = OWNER");
        break;
    case ItemList::Female:
        terms << field(f.female) + QStringLiteral(" = FEMALE");
        break;
    case ItemList::Quarter:
        terms << field(f.year) + QStringLiteral(" = YEAR") << field(f.quarter) + QStringLiteral(" = QUARTER")
              << field(f.from) + QStringLiteral(" = FROM");
        if (!p.itemsLeftOutOwner.isEmpty())
            terms << field(f.owner) + QStringLiteral(" <> LEFTOUT");
        break;
    case ItemList::All: break;
    }
    if (quarterFive)
        terms << field(f.quarter) + QStringLiteral(" <> 5");
    // ItemList::All without the quarter 5 condition has no terms and gives an empty string.
    return terms.join(QLatin1String(" AND "));
}

} // namespace flock::matingplans
