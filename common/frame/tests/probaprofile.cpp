/*
 * Describes a small program to the shell: its menu, names, settings rows and the two schema
 * upgrades of its PROBNA table. profile() gathers it all in one value and stores the address of
 * frame(), so no menu is built there. With steps on, it also takes schemaSteps(), which in turn
 * points to steps(), and both upgrade steps do their work through addColumn().
 */
#include "probaprofile.h"

#include "proba_dict/dictionary.h"
#include "proba_dict/proba.h"

#include "common/frame/shelltables.h"
#include "common/schema/schemasteps.h"

#include "platform/data/schemaupgrade.h"
#include "platform/ui/menudeclaration.h"

namespace proba {

namespace {

ui::FrameDeclaration frame()
{
    ui::FrameDeclaration f;
    f.title = QStringLiteral("PROBA");
    f.menu = {ui::submenu(QStringLiteral("&File"),
                          {ui::menuItem(QStringLiteral("&Ažuriranje programa"), QStringLiteral("ProveraVerzije")),
                           ui::separator(), ui::standardItem(ui::StandardAction::Exit, QStringLiteral("E&xit"))}),
              ui::submenu(QStringLiteral("&Ostalo"), {ui::menuItem(QStringLiteral("&Probna"), QStringLiteral("BrowseProbna"))})};
    return f;
}

// Adds a column PROBNA lacks and fills it in the rows already there.
data::Result addColumn(data::UpgradeContext &c, const QString &column, const QString &fill, const QVariant &value)
{
    const data::TableDef &table = PROBNA::def();
    // A column already there ends the step as a success before the UPDATE, so values already in it
    // are not overwritten.
    if (!c.lacksColumns(table, {column}))
        return data::Result();
    if (data::Result added = c.addMissingColumns(table, {column}); !added)
        return added;
    // A column name cannot be a bound parameter, so it goes in as text while the value is bound.
    // Step 2 runs UPDATE {PROBNA} SET BROJ = :value with 1; having no WHERE, it reaches each row.
    data::Result filled = c.exec(QStringLiteral("UPDATE {PROBNA} SET %1 = :value").arg(fill),
                                 {{QStringLiteral("value"), value}});
    if (filled)
        c.report(common::conversionMessage(QStringLiteral("PROBNA"), 1, 1));
    return filled;
}

data::SchemaUpgrade steps()
{
    data::SchemaUpgrade upgrade;
    upgrade.addStep({1, QStringLiteral("1.0.2 OZNAKA"), [](data::UpgradeContext &c) {
                         return addColumn(c, QStringLiteral("OZNAKA"), QStringLiteral("OZNAKA"),
                                          QString::fromLatin1(kOldRowMark));
                     }});
    upgrade.addStep({2, QStringLiteral("1.0.3 BROJ"), [](data::UpgradeContext &c) {
                         return addColumn(c, QStringLiteral("BROJ"), QStringLiteral("BROJ"), 1);
                     }});
    return upgrade;
}

} // namespace

common::SchemaSteps schemaSteps()
{
    common::SchemaSteps s;
    s.steps = &steps;
    // The numbers in braces are those given to addStep in steps(): 1.0.3 leads to step 2, which
    // adds BROJ. Renumbering a step means changing both places.
    s.byVersion = {{QStringLiteral("1.0.2"), {1}}, {QStringLiteral("1.0.3"), {2}}};
    s.hints = {QStringLiteral("1.0.3 BROJ")};
    return s;
}

// Inside this function `steps` is the flag and hides the function of that name, whose address is
// therefore taken in schemaSteps().
common::Profile profile(bool steps)
{
    common::Profile p;
    p.programName = QStringLiteral("Proba");
    p.version = QStringLiteral("1.0.3");
    p.programCode = QStringLiteral("proba");
    p.iniFileName = QStringLiteral("Proba.INI");
    p.folderBase = core::DataRoot::UserBase::Documents;
    p.folder = QStringLiteral("Tolvenk/Proba");
    p.titlePattern = QStringLiteral("PROBA-%1 %2 - %3");
    p.connectionLabel = QStringLiteral("PROBA");
    p.databasePrefix = QStringLiteral("PRB_");
    p.splashTitle = QStringLiteral("PROBNA EVIDENCIJA");
    p.frame = &frame;
    // The title of the frame's second submenu, without its ampersand.
    p.rights.closedUntilLogin = {QStringLiteral("Ostalo")};
    p.settingRows = {
        {1, "Maticni broj", "ProbaMaticni", 10, false},
        {2, "Naziv firme", "ProbaNaziv", 40, false},
        {3, "Izvestaj (DA-NE)", "ProbaIzvestaj", 2, true},
    };
    p.lockRows = {{2, kRegisterLockedTo, "REGISTAR"}};
    p.userLogin = false;
    p.splash = false;
    p.hiddenUnlockKey = false;
    p.tables = common::shellTables<ShellRecords>(dictionary());
    if (steps) {
        p.schemaSteps = schemaSteps();
        // Built from p.schemaSteps, so that member has to be filled first.
        p.schemaUpgrade = common::upgradeAtOpening(p.schemaSteps);
    }
    return p;
}

} // namespace proba
