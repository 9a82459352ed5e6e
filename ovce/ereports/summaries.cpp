/*
 * Declares the sheep's owner and breed summaries and registers the reports that run them. Small
 * builders fill in the declarations, the two accessors keep one constant copy of each, and the
 * registered handlers fetch that copy when a report is called. A summary's table, title or heading
 * is therefore changed in its builder, without touching the registration.
 */
#include "procedures.h"

#include "common/ereports/sentprocedures.h"
#include "common/ereports/sentsummaries.h"
#include "ovce_dict/tables/EIIZLUCEN_O.h"
#include "ovce_dict/tables/EIOKP.h"
#include "ovce_dict/tables/EIREGO.h"
#include "ovce_dict/tables/EISPEC.h"
#include "ovce_dict/tables/T1.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

using common::ereports::BreedSummary;
using common::ereports::OwnerSummary;

// The plain and the detailed summary differ in this flag alone; they share the central table, the
// work table, sqlName and the headings.
OwnerSummary productivitySummary(bool detailed)
{
    return {.central = &EIOKP::def(), .work = &EISPEC::def(), .sqlName = u"#zzz_kpspec"_s, .detailed = detailed,
            .title = u"SPECIFIKACIJA KONTROLA PRODUKTIVNOSTI"_s, .countHeading = u"UKUPNO GRLA"_s,
            .yieldHeading = u"VUNA"_s};
}

// This is the one owner summary that names officeNumber. It sets neither detailed nor
// yieldHeading, which keep the defaults of their type. Designated initialisers must stay in the
// order in which the members are declared.
OwnerSummary culledSummary()
{
    return {.central = &EIIZLUCEN_O::def(), .work = &EISPEC::def(), .sqlName = u"#zzz_izlspec"_s,
            .officeNumber = u"ID_ROO"_s, .title = u"SPECIFIKACIJA IZLUČENIH GRLA"_s, .countHeading = u"UKUPNO IZLUČENO"_s};
}

BreedSummary registerSummary()
{
    return {.central = &EIREGO::def(), .work = &T1::def(), .sqlName = u"#zzz_regspec"_s, .breeds = u"Rase"_s,
            .offices = u"Sluzbe"_s, .title = u"SPECIFIKACIJA REGISTAR JAGNJENJA"_s};
}

} // namespace

// The first call builds all three declarations, whichever kind is asked for. They live until the
// program ends, so callers may keep the reference.
const common::ereports::OwnerSummary &ownerSummary(OwnerSummaryKind kind)
{
    static const OwnerSummary productivity = productivitySummary(false);
    static const OwnerSummary detailed = productivitySummary(true);
    static const OwnerSummary culled = culledSummary();
    switch (kind) {
    case OwnerSummaryKind::Productivity: return productivity;
    case OwnerSummaryKind::ProductivityDetailed: return detailed;
    // Culled leaves the switch and is returned below, which gives the function a return on each
    // path. With no default label, a compiler that checks enumerations can point out a kind added
    // later.
    case OwnerSummaryKind::Culled: break;
    }
    return culled;
}

const common::ereports::BreedSummary &lambingRegisterSummary()
{
    static const BreedSummary summary = registerSummary();
    return summary;
}

void registerEReportSummaries(ui::ProcedureRegistry &registry)
{
    // The names are plain Latin-1 literals and become QStrings only when registered.
    struct Owner { const char *name; OwnerSummaryKind kind; };
    for (const Owner o : {Owner{"Ispis_EI_KP_Spec", OwnerSummaryKind::Productivity},
                          Owner{"Ispis_EI_KP_SpecDetaljan", OwnerSummaryKind::ProductivityDetailed},
                          Owner{"IspisEI_Izlucen_Spec", OwnerSummaryKind::Culled}}) {
        // The handler runs after this loop has ended, so it captures its own copy of the kind and
        // no reference to the loop variable.
        const OwnerSummaryKind kind = o.kind;
        registry.add(QString::fromLatin1(o.name), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                     [kind](const ui::ProcedureCall &call) { return common::ereports::runOwnerSummary(call, ownerSummary(kind)); });
    }
    registry.add(u"IspisEI_reg_spec"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return common::ereports::runBreedSummary(call, lambingRegisterSummary()); });
}

} // namespace ovce
