/*
 * Describes the program's schema conversion in two parts: numbered steps that add columns, and an
 * SQL refresh of the commission lines' organisation. schemaUpgrade() ties each step number to its
 * function, while schemaSteps() assigns the same numbers to versions, so both lists have to change
 * together. The refresh hands back the engine's own failure, and a wrapper words it for the
 * conversion window.
 */
#include "svinjeschemasteps.h"

#include "failuretext.h"

#include "common/admin/columnadditions.h"

#include "svinje_dict/dictionary.h"

#include "platform/data/exec.h"
#include "platform/data/session.h"

namespace svinje {

namespace {

// The sows' commission lines gained the pedigree number in 2.1.24, the pigs'
// register the last show's date and line in 2.1.25; a database that has
// them is passed over without a word.
data::Result pedigreeNumber(data::UpgradeContext &c)
{
    return common::addColumns(c, dictionary(),
                              {{"KZSTA_K", {QStringLiteral("PEDIGRE")}, QStringLiteral("KZSTA_K"), {},
                                common::conversionMessage(QStringLiteral("KZSTA_K"), 1, 4)}});
}

data::Result lastShow(data::UpgradeContext &c)
{
    // Both columns travel in one addition, which, unlike the pedigree number's, carries no
    // conversion message.
    return common::addColumns(c, dictionary(),
                              {{"SVINJE", {QStringLiteral("DATUMSMOTRE"), QStringLiteral("SMOTRAREDBR")},
                                QStringLiteral("SVINJE"), {}, {}}});
}

// The refresh as the conversion window runs it, in one transaction: a
// failure leaves every line as it was and is told in these words.
data::Result refreshOrganisations(data::Session &session)
{
    const data::Result r = refreshCommissionOrganisations(session);
    if (r)
        return r;
    data::Error told = toldFailure(QStringLiteral("Komisijskim zapisnicima nisu upisane regionalne organizacije njihovih "
                                                  "vlasnika; zapisnici su ostali kakvi su bili. Pokrenite \"Errorcode 47\" "
                                                  "ponovo, a ako se poruka ponovi, javite se onome ko održava bazu podataka."),
                                   r);
    told.setMessage({QStringLiteral("ERRORCODE 47"), told.text()});
    return told;
}

} // namespace

data::Result refreshCommissionOrganisations(data::Session &session)
{
    // No transaction is opened here: if the third table fails, the first two are already updated,
    // and only a caller's transaction can take them back.
    for (const char *table : {"KZSTA_K", "KZSTA_N", "KZSTA_1", "KZSTA_NZ"}) {
        const QString owner = QStringLiteral("SELECT M.SH_SLUZBE FROM {VLASNICI} V JOIN {MESTA} M ON M.SH_MESTA = V.SH_MESTA "
                                             "WHERE V.SH_VLASNIKA = {%1}.SH_VLASNIKA")
                                  .arg(QLatin1String(table));
        // The same subquery gives the value and guards the row. Without EXISTS, a line whose owner
        // or place is missing would have its organisation overwritten with NULL. A place that
        // exists with an empty SH_SLUZBE still passes the guard, and its NULL is written.
        const QString sql = QStringLiteral("UPDATE {%1} SET SH_SLUZBE = (%2) WHERE EXISTS (%2)").arg(QLatin1String(table), owner);
        if (data::Result r = data::exec(session, sql); !r)
            return r;
    }
    return {};
}

common::SchemaSteps schemaSteps()
{
    common::SchemaSteps steps;
    steps.steps = &schemaUpgrade;
    // The braces hold step numbers from schemaUpgrade(): 2.1.24 brings step 1 (KZSTA_K), 2.1.25
    // brings step 2 (SVINJE).
    steps.byVersion = {{QStringLiteral("2.1.24"), {1}}, {QStringLiteral("2.1.25"), {2}}};
    steps.hints = {QStringLiteral("2.3.38"), QStringLiteral("2.2.12"), QStringLiteral("2.2.11"), QStringLiteral("2.1.31"),
                   QStringLiteral("2.1.28"), QStringLiteral("2.1.25"), QStringLiteral("2.4.21")};
    steps.okTip = QStringLiteral("Accept operation");
    steps.refresh = &refreshOrganisations;
    steps.plainMessages = true;
    return steps;
}

data::SchemaUpgrade schemaUpgrade()
{
    data::SchemaUpgrade upgrade;
    upgrade.addStep({1, QStringLiteral("KZSTA_K PEDIGRE"), &pedigreeNumber});
    upgrade.addStep({2, QStringLiteral("SVINJE DATUMSMOTRE, SMOTRAREDBR"), &lastShow});
    return upgrade;
}

} // namespace svinje
