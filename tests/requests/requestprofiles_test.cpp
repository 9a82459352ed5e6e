// Krave's and Goveda's herd-book requests are one declaration on each
// program's tables: the tables, the source, the rules, the take-over and every
// line column the two lines share stay alike, so both programs fill and send
// requests alike.

#include "goveda/requests/govedarequestprofile.h"
#include "krave/herdbook/kraverequestprofile.h"
#include "platform/data/connectionsettings.h"
#include "platform/data/dialect.h"

#include <gtest/gtest.h>

#include <QtCore/QSet>

namespace {

// Flattens a profile to one text per property, so that two profiles can be compared as lists. Line
// columns outside `columns` are left out; the others keep their declared order, so a different
// order counts as a difference too.
QStringList described(const common::requests::RequestProfile &p, const QSet<QString> &columns)
{
    QStringList out{p.head, p.owners, p.lines, p.centralLines, p.centralStatus, p.animals, p.events,
                    p.lineAnimal, p.lineOwner, p.animalIdentifier, p.animalHolding, p.eventAnimal, p.eventDate,
                    p.holdingNumber, p.holdingAddress, p.holdingPlace, p.holdingOwner, p.animalAlias, p.source,
                    p.sourceTables.join(u','), p.eligibility, p.linearEvaluated, p.firstCalver, p.takeOverCentral,
                    p.takeOverAnimal, p.supplementMark};
    for (const common::requests::LineColumn &c : p.lineColumns) {
        // A refreshed column ends in " *", which makes a difference in that flag alone visible.
        if (columns.contains(c.column))
            out << c.column + u'=' + c.expression + (c.refreshed ? QStringLiteral(" *") : QString());
    }
    for (const auto &s : p.takeOverSet)
        out << s.first + QStringLiteral(":=") + s.second;
    return out;
}

QSet<QString> columnsOf(const common::requests::RequestProfile &p)
{
    QSet<QString> out;
    for (const common::requests::LineColumn &c : p.lineColumns)
        out << c.column;
    return out;
}

TEST(RequestProfiles, KraveAndGovedaDeclareOneRequest)
{
    // The profiles are built from a dialect, so they are compared once per engine.
    for (const data::Engine engine : {data::Engine::Sqlite, data::Engine::Postgres}) {
        const std::unique_ptr<data::Dialect> dialect = data::Dialect::create(engine);
        const common::requests::RequestProfile krave = krave::herdbook::requestProfile(*dialect);
        const common::requests::RequestProfile goveda = goveda::govedaRequestProfile(*dialect);
        const QSet<QString> shared = columnsOf(krave) & columnsOf(goveda);
        // Guards the comparison below: columns missing from either side drop out of `shared`, and
        // with few left the two texts would agree while saying little.
        EXPECT_GE(shared.size(), 35);
        // Joined by line breaks, so a failure shows the lines that differ.
        EXPECT_EQ(described(krave, shared).join(u'\n').toStdString(), described(goveda, shared).join(u'\n').toStdString());
    }
}

} // namespace
