/*
 * Builds the rules by which calvings are divided among the register's books, as data for the
 * shared birth-register engine. Each step pairs a book letter with an SQL condition on breed and
 * blood share, and the book list gives those letters their captions. One overload takes the
 * crossbreed choice directly, the other reads it from the application settings and calls the
 * first.
 */
#include "calvingregisterprofile.h"

#include "families/cattle/calvingregister/registerfills.h"
#include "platform/ui/appstate.h"

namespace krave {

namespace br = common::birthregister;

br::RegisterProfile calvingRegisterProfile(bool crossbreeds)
{
    br::RegisterProfile p;
    p.tables = cattle::birthRegisterTables();
    p.crossbreeds = crossbreeds;
    const QString holstein = QStringLiteral("COALESCE(RASA, '') IN ('HF', 'RHF')");
    // The conditions overlap: an HF row with GPR1 90.00 and GR2 SIM meets both HF and HFM, while
    // one with 92.50 meets HF alone, since the limit is strict. A null or zero GPR1 counts as
    // unknown share and never meets an M condition. COALESCE matters most in OM, where NOT IN on a
    // null RASA would give null and drop the row.
    p.steps = {
        {QStringLiteral("HF"), QStringLiteral("H"), holstein},
        {QStringLiteral("HFM"), QStringLiteral("M"),
         holstein + QStringLiteral(" AND COALESCE(GPR1, 0) <> 0 AND GPR1 < 92.50"
                                   " AND (COALESCE(GR2, '') = 'SIM' OR COALESCE(GR2, '') LIKE 'B%')"),
         true},
        {QStringLiteral("SIM"), QStringLiteral("S"), QStringLiteral("COALESCE(RASA, '') = 'SIM'")},
        {QStringLiteral("BS"), QStringLiteral("B"), QStringLiteral("COALESCE(RASA, '') LIKE 'B%'")},
        {QStringLiteral("OM"), QStringLiteral("M"),
         QStringLiteral("COALESCE(RASA, '') NOT IN ('HF', 'RHF') AND COALESCE(GPR1, 0) <> 0 AND GPR1 < 87.50"), true},
    };
    // The letters must match those used in the steps. M is listed here even when crossbreeds is
    // false.
    p.books = {{QStringLiteral("S"), QStringLiteral("SIM - ")},
               {QStringLiteral("H"), QStringLiteral("HF - ")},
               {QStringLiteral("B"), QStringLiteral("BS - ")},
               {QStringLiteral("M"), QStringLiteral("MELEZI - ")}};
    return p;
}

br::RegisterProfile calvingRegisterProfile()
{
    // Trimming and upper-casing make " da " count as DA; any other value, an empty one included,
    // turns crossbreeds off.
    const QString setting = ui::AppState::instance().setting(QStringLiteral("RegistarMeleza")).trimmed().toUpper();
    return calvingRegisterProfile(setting == QStringLiteral("DA"));
}

br::HeiferRules heiferRules()
{
    return cattle::heiferRules();
}

} // namespace krave
