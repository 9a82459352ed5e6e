/*
 * Builds the declarations of three owner summaries from a program's tables and registers the
 * report procedures that run them. A procedure asks the function it was registered with for its
 * declaration only when it is called, so the summaries need not be built at registration. The
 * reference that function returns has to stay valid while the report runs.
 */
#include "flocksummaries.h"

#include "families/flock/ereports/sentprocedures.h"
#include "platform/data/tabledef.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace flock::ereports {
using namespace ::common;
using namespace ::common::ereports;

namespace {

OwnerSummary productivitySummary(const data::TableDef &central, const data::TableDef &work, bool detailed, const QString &yield)
{
    // The plain and the detailed summary share the tables, the work name and the headings given
    // here; only the flag tells them apart.
    return {.central = &central, .work = &work, .sqlName = u"#zzz_kpspec"_s, .detailed = detailed,
            .title = u"SPECIFIKACIJA KONTROLA PRODUKTIVNOSTI"_s, .countHeading = u"UKUPNO GRLA"_s, .yieldHeading = yield};
}

} // namespace

FlockOwnerSummaries::FlockOwnerSummaries(const data::TableDef &productivity, const data::TableDef &culled,
                                         const data::TableDef &work, const QString &yieldHeading,
                                         const QString &detailedDays, bool culledAsksOutput)
    : m_productivity(productivitySummary(productivity, work, false, yieldHeading)),
      m_detailed(productivitySummary(productivity, work, true, yieldHeading)),
      m_culled{.central = &culled, .work = &work, .sqlName = u"#zzz_izlspec"_s, .officeNumber = u"ID_ROO"_s,
               .title = u"SPECIFIKACIJA IZLUČENIH GRLA"_s, .countHeading = u"UKUPNO IZLUČENO"_s}
{
    // Set after the shared helper has run, since the plain productivity summary does not get this
    // picture.
    m_detailed.detailedDays = detailedDays;
    m_culled.asksOutput = culledAsksOutput;
}

const OwnerSummary &FlockOwnerSummaries::of(FlockOwnerSummaryKind kind) const
{
    switch (kind) {
    case FlockOwnerSummaryKind::Productivity: return m_productivity;
    case FlockOwnerSummaryKind::ProductivityDetailed: return m_detailed;
    // Leaves the switch for the return below it, which also gives a value outside the enumeration
    // a valid reference.
    case FlockOwnerSummaryKind::Culled: break;
    }
    return m_culled;
}

void registerFlockOwnerSummaries(ui::ProcedureRegistry &registry, const OwnerSummary &(*summary)(FlockOwnerSummaryKind))
{
    struct Owner { const char *name; FlockOwnerSummaryKind kind; };
    for (const Owner o : {Owner{"Ispis_EI_KP_Spec", FlockOwnerSummaryKind::Productivity},
                          Owner{"Ispis_EI_KP_SpecDetaljan", FlockOwnerSummaryKind::ProductivityDetailed},
                          Owner{"IspisEI_Izlucen_Spec", FlockOwnerSummaryKind::Culled}}) {
        // A copy for the lambda, which outlives the loop's list.
        const FlockOwnerSummaryKind kind = o.kind;
        registry.add(QString::fromLatin1(o.name), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                     [kind, summary](const ui::ProcedureCall &call) { return runOwnerSummary(call, summary(kind)); });
    }
}

} // namespace flock::ereports
