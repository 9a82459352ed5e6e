// Krave's request profile is the cattle programs' standard profile on Krave's
// tables: the line, the fill rules and the take-over stay what Krave states.

#include "common/requests/standardprofile.h"
#include "krave/herdbook/requestprofile.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/ZAHTEVHBS.h"
#include "platform/data/connectionsettings.h"
#include "platform/data/dialect.h"

#include <gtest/gtest.h>

namespace {

// Flattens a request profile into a list of strings, so that Krave's profile and the standard one
// built on Krave's tables can be compared as text. The test does this once per engine, handing the
// same dialect to both builders.
QStringList described(const common::requests::RequestProfile &p)
{
    // A profile field takes part in the comparison only if it is listed here, so a new one has to
    // be added by hand.
    QStringList out{p.head, p.owners, p.lines, p.centralLines, p.centralStatus, p.animals, p.events, p.source,
                    p.sourceTables.join(u','), p.eligibility, p.linearEvaluated, p.firstCalver, p.takeOverCentral,
                    p.takeOverAnimal, p.supplementMark};
    for (const common::requests::LineColumn &c : p.lineColumns)
        out << c.column + u'=' + c.expression + (c.refreshed ? QStringLiteral(" *") : QString());
    // Order counts: the same assignments in another sequence compare as different.
    for (const auto &s : p.takeOverSet)
        out << s.first + QStringLiteral(":=") + s.second;
    return out;
}

TEST(StandardRequestProfile, IsKravesProfileOnKravesTables)
{
    for (const data::Engine engine : {data::Engine::Sqlite, data::Engine::Postgres}) {
        const std::unique_ptr<data::Dialect> dialect = data::Dialect::create(engine);
        const QStringList krave = described(krave::herdbook::requestProfile(*dialect));
        const QStringList standard = described(common::requests::standardRequestProfile(
            *dialect, krave::ZAHTEVHBS::def(), krave::GRLA::def()));
        // Joined by line breaks, a mismatch shows up as the differing line.
        EXPECT_EQ(krave.join(u'\n').toStdString(), standard.join(u'\n').toStdString());
    }
}

} // namespace
