#include "probaprofile.h"

#include "proba_dict/dictionary.h"
#include "proba_dict/proba.h"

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

// Version 1.0.2 brought the mark: the rows before it are marked as old.
data::SchemaUpgrade::Outcome upgrade(data::Session &session)
{
    data::SchemaUpgrade steps;
    steps.addStep({1, QStringLiteral("1.0.2 OZNAKA"), [](data::UpgradeContext &c) -> data::Result {
                       const data::TableDef &table = PROBNA::def();
                       if (!c.lacksColumns(table, {QStringLiteral("OZNAKA")}))
                           return data::Result();
                       if (data::Result added = c.addMissingColumns(table, {QStringLiteral("OZNAKA")}); !added)
                           return added;
                       data::Result filled = c.exec(QStringLiteral("UPDATE {PROBNA} SET OZNAKA = :mark"),
                                                    {{QStringLiteral("mark"), QString::fromLatin1(kOldRowMark)}});
                       if (filled)
                           c.report(QStringLiteral("PROBNA# Konverzija uspešno izvršena"));
                       return filled;
                   }});
    return steps.run(session);
}

} // namespace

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
    if (steps)
        p.schemaUpgrade = &upgrade;
    return p;
}

} // namespace proba
