// The summaries of the rows sent, per owner: the productivity control counted
// or with its sums and averages, and the culled goats counted.

#include "procedures.h"

#include "common/ereports/sentprocedures.h"
#include "common/ereports/sentsummaries.h"
#include "koze_dict/tables/EIIZLUCEN_O.h"
#include "koze_dict/tables/EIOKP.h"
#include "koze_dict/tables/EISPEC.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace koze::ereports {

namespace {

using common::ereports::OwnerSummary;

// Both productivity summaries share the source table, the work table and its SQL name; they differ
// in the flag alone. The office number's column stays at its default here, whereas the culled
// goats' summary names ID_ROO.
OwnerSummary productivitySummary(bool detailed)
{
    return {.central = &EIOKP::def(), .work = &EISPEC::def(), .sqlName = u"#zzz_kpspec"_s, .detailed = detailed,
            .title = u"SPECIFIKACIJA KONTROLA PRODUKTIVNOSTI"_s, .countHeading = u"UKUPNO GRLA"_s,
            .yieldHeading = u"MLEKO"_s};
}

} // namespace

// The three summaries are built once, on the first call, and live until the program ends, so the
// reference returned stays valid for callers that keep it.
const OwnerSummary &ownerSummary(OwnerSummaryKind kind)
{
    static const OwnerSummary productivity = productivitySummary(false);
    static const OwnerSummary detailed = productivitySummary(true);
    static const OwnerSummary culled = {.central = &EIIZLUCEN_O::def(), .work = &EISPEC::def(), .sqlName = u"#zzz_izlspec"_s,
                                        .officeNumber = u"ID_ROO"_s, .title = u"SPECIFIKACIJA IZLUČENIH GRLA"_s,
                                        .countHeading = u"UKUPNO IZLUČENO"_s};
    switch (kind) {
    case OwnerSummaryKind::Productivity: return productivity;
    case OwnerSummaryKind::ProductivityDetailed: return detailed;
    // Leaves the switch for the return below it, which gives the function a result on every path.
    case OwnerSummaryKind::Culled: break;
    }
    return culled;
}

void registerSummaries(ui::ProcedureRegistry &registry)
{
    struct Owner { const char *name; OwnerSummaryKind kind; };
    for (const Owner o : {Owner{"Ispis_EI_KP_Spec", OwnerSummaryKind::Productivity},
                          Owner{"Ispis_EI_KP_SpecDetaljan", OwnerSummaryKind::ProductivityDetailed},
                          Owner{"IspisEI_Izlucen_Spec", OwnerSummaryKind::Culled}}) {
        // The lambda captures this copy by value because it runs long after the loop and its
        // variables are gone; the summary itself is looked up at each run.
        const OwnerSummaryKind kind = o.kind;
        registry.add(QString::fromLatin1(o.name), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                     [kind](const ui::ProcedureCall &call) { return common::ereports::runOwnerSummary(call, ownerSummary(kind)); });
    }
}

} // namespace koze::ereports
