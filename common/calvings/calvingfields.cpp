/*
 * Declares the entries, dates and option groups of one form over whichever calving table the
 * caller passes. Each control is bound by a field index looked up by name in that table, so the
 * table must use these field names, while the order of its fields doesn't matter.
 */
#include "calvingfields.h"

#include "platform/data/tabledef.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"

namespace common {

void declareChosenCalvingFields(ui::FormWindow &form, const data::TableDef &calvings)
{
    const auto f = [&calvings](const char *name) { return calvings.fieldIndex(name); };
    form.entry(QStringLiteral("PARITET:"), f("PARITET"), QStringLiteral("@n2"));
    form.date(QStringLiteral("DATUM:"), f("DATUM_T"), QStringLiteral("@d5"));
    form.date(QStringLiteral("DAT_OS:"), f("DAT_OS"), QStringLiteral("@d5"));
    form.entry(QStringLiteral("BIK_OS:"), f("BIK_OS"), QStringLiteral("@s10"));
    // Status and sex take the same two letters, so one list serves both groups: "Ž" is alive in
    // the first and female in the second.
    const auto zm = QList<ui::FieldOption>{{QStringLiteral("Ž"), {}}, {QStringLiteral("M"), {}}};
    form.optionGroup(QStringLiteral("TOK"), f("TOK"),
                     {{QStringLiteral("N"), {}}, {QStringLiteral("P"), {}}, {QStringLiteral("I"), {}}});
    form.optionGroup(QStringLiteral("STATUS"), f("STATUS_T"), zm);
    form.optionGroup(QStringLiteral("POL"), f("POL"), zm);
    form.entry(QStringLiteral("TTT:"), f("TTT"), QStringLiteral("@n2"));
    form.entry(QStringLiteral("ID Teleta"), f("ID_TELETA"), QStringLiteral("@s13"));
    form.entry(QStringLiteral("TBRT:"), f("TBRT"), QStringLiteral("@s5"));
    form.entry(QStringLiteral("GODREG:"), f("GODREG"), QStringLiteral("@n04"));
    form.entry(QStringLiteral("REGBR:"), f("REGBR"), QStringLiteral("@n_5b"));
}

} // namespace common
