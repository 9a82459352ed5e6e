#include "milkprocedures.h"

#include "milk_p.h"
#include "milkruns.h"

#include "common/laboratory/seasonwindows.h"
#include "families/flock/laboratory/smallruminantprofile.h"
#include "common/lactationlists/factortables.h"
#include "families/flock/lactationlists/smallruminantfactors.h"
#include "common/lactationlists/seasonclosedlist.h"
#include "common/lactationlists/seasonwindows.h"
#include "common/milkrecording/seasonsamples.h"
#include "common/reproductionreviews/showtakeover.h"
#include "koze_dict/tables/FMAST.h"
#include "koze_dict/tables/FMLEKO.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace koze {

namespace {

void registerLactationWindows(ui::ProcedureRegistry &registry)
{
    common::lactation::SeasonLactationWindows w;
    w.texts.species = u"KOZE"_s;
    w.texts.pdfApplication = u"Koze"_s;
    w.texts.lactationsSubject = u"IspisMlekaKoze"_s;
    w.testDaysTitle = u"KONTROLE MLEKA (KOZE)"_s;
    w.viewedTestDaysTitle = u"KONTROLE MLEKA (koze)"_s;   // the closed lactations' "&KONTROLE"
    w.lactationsTitle = u"PROIZVODNJA MLEKA (KOZE)"_s;
    w.workingYear = [] { return workingYear(); };
    w.compute = [](data::Session &s, const QString &id, int year, int number, const common::lactation::SeasonTell &tell) {
        return computeLactation(s, id, year, number, nullptr, tell);
    };
    common::lactation::registerSeasonLactationWindows<Internal::LactationTables>(registry, w);
    // A parent's herd-book number from the register by the ID the goat keeps;
    // a period ending before its start is refused with a word; the print
    // keeps to the period, office and breed whatever the list's query.
    common::lactation::SeasonClosedRules closed;
    closed.parentsById = true;
    closed.printsListQuery = false;
    closed.refusedPeriod = u"\"Do datuma\" je pre \"Od datuma\"!"_s;
    common::lactation::registerSeasonClosedLactations<Internal::LactationTables>(registry, closed);
}

// The milk the commissions recorded, into the goats' production rows of the
// year: matched by owner and tattoo, a new row with the goat's ID from the
// register, a goat with two items named and refused, an owner without a
// header leaving the date 0.
common::reviews::ShowYieldProgram milkFromShows()
{
    common::reviews::ShowYieldProgram p;
    p.procedure = u"UpisVuneIzKZ"_s;
    p.title = u"UPIS MLEKO"_s;
    p.note = u"Proizvodnja mleka će biti upisana sa komisijskih zapisnika za godinu koja je uneta  !"_s;
    p.question = u"Upis vune?"_s;
    p.questionCaption = u"UPIS VUNE"_s;
    p.tables = common::reviews::smallRuminantShowYieldTables();
    p.rules = {.byTattoo = true,
               .undatedDay = 0,
               .doubledText = u"Mleko nije upisano: grla sa više stavki komisijskih zapisnika u godini: %1"_s};
    return p;
}

} // namespace

void registerMilkProcedures(ui::ProcedureRegistry &registry)
{
    common::lactation::registerFactorTables<FMLEKO, FMAST>(registry, common::lactation::smallRuminantFactorTexts());
    registerLactationWindows(registry);
    common::reviews::registerShowYields(registry, milkFromShows());
    Internal::registerLactationEReportView(registry);
    common::laboratory::SeasonWindows w;
    w.profile = milkProfile();
    w.sendProfile = sendFileProfile();
    w.sendRules = sendFileRules();
    w.layout = common::laboratory::smallRuminantResultLayout();
    w.failureTable = failureTableName();
    w.animalPrompt = u"KOZA"_s;
    w.animalPicker = u"IzaberiOvcuVID"_s;
    w.periodDialog = u"OdDoDatuma"_s;
    w.state = &milkWindowState();
    common::laboratory::registerSeasonWindows<Internal::MilkTables>(registry, w);
    // An owner's samples print in the order chosen before; the owners' print
    // shows the running sum beneath each count.
    common::registerSeasonSamples<Internal::MilkTables>(
        registry, {.periodDialog = u"OdDoDatuma"_s, .workTable = u"#zzz_uzorakspis"_s, .chosenOrder = true, .runningSum = true});
}

} // namespace koze
