/*
 * Sets up the goats' milk windows by giving shared templates Koze's tables, texts and callbacks.
 * registerMilkProcedures() is the entry: it registers the factor tables, then the lactation
 * windows, then the laboratory's season windows. Each step fills a settings object and hands it to
 * a template with the same registry. The windows reach Koze's own runs through what is set here:
 * two callbacks for the lactations, and profiles, rules and a state object for the laboratory.
 */
#include "procedures.h"

#include "milk_p.h"
#include "milkruns.h"

#include "common/laboratory/seasonwindows.h"
#include "common/laboratory/smallruminantprofile.h"
#include "common/lactationlists/factortables.h"
#include "common/lactationlists/seasonwindows.h"
#include "koze_dict/tables/FMAST.h"
#include "koze_dict/tables/FMLEKO.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace koze {

namespace {

void registerFactorTables(ui::ProcedureRegistry &registry)
{
    common::lactation::FactorTableTexts t;
    t.milkList = u"BrowseFMleko"_s;
    t.milkTitle = u"FAKTORI I KOVARIJANSE ZA PRINOS MLEKA"_s;
    t.milkForm = u"UpdateFMLEKO"_s;
    t.fatList = u"BrowseFMasti"_s;
    t.fatTitle = u"FAKTORI ZA PROCENAT MLEČNE MASTI"_s;
    t.fatForm = u"UpdateFMAST"_s;
    t.order = u"&1) Interval"_s;
    t.formTab = u"&1) General"_s;
    t.hoursPicture = u"@n5.2"_s;
    t.factorPicture = u"@n-9.5"_s;
    t.fatPicture = u"@n5.3"_s;
    t.fromPrompt = u"Od"_s;
    t.toPrompt = u"Do"_s;
    t.morningFactorPrompt = u"JUTARNJA MUŽA - FAKTOR"_s;
    t.morningCovariancePrompt = u"JUTARNJA MUŽA - KOVARIJANSA"_s;
    t.eveningFactorPrompt = u"VEČERNJA MUŽA - FAKTOR"_s;
    t.eveningCovariancePrompt = u"VEČERNJA MUŽA - KOVARIJANSA"_s;
    t.fatPrompt = u"FAKTOR:"_s;
    t.milkHoursGroup = u"DUZINA INTERVALA"_s;
    t.fatHoursGroup = u"DUŽINA INTERVALA"_s;
    t.headerSorting = false;
    t.boundsWidth = 9;
    // The table types are fixed here at compile time, milk factors first and fat factors second;
    // the texts above follow the same split.
    common::lactation::registerFactorTables<FMLEKO, FMAST>(registry, t);
}

void registerLactationWindows(ui::ProcedureRegistry &registry)
{
    common::lactation::SeasonLactationWindows w;
    w.texts.species = u"KOZE"_s;
    w.texts.pdfApplication = u"Koze"_s;
    w.texts.lactationsSubject = u"IspisMlekaKoze"_s;
    w.testDaysTitle = u"KONTROLE MLEKA (KOZE)"_s;
    w.lactationsTitle = u"PROIZVODNJA MLEKA (KOZE)"_s;
    // The year is asked for whenever the callback runs, not stored at registration, so a year
    // changed while the program runs is followed.
    w.workingYear = [] { return workingYear(); };
    // Adapts computeLactation() to the callback's shape: the fifth argument is always null here,
    // the others are forwarded unchanged, and its result goes back to the window.
    w.compute = [](data::Session &s, const QString &id, int year, int number, const common::lactation::SeasonTell &tell) {
        return computeLactation(s, id, year, number, nullptr, tell);
    };
    common::lactation::registerSeasonLactationWindows<Internal::LactationTables>(registry, w);
}

} // namespace

void registerMilkProcedures(ui::ProcedureRegistry &registry)
{
    registerFactorTables(registry);
    registerLactationWindows(registry);
    common::laboratory::SeasonWindows w;
    // Unlike the working year, the profiles, rules and failure table name are fetched now, during
    // registration.
    w.profile = milkProfile();
    w.sendProfile = sendFileProfile();
    w.sendRules = sendFileRules();
    w.layout = common::laboratory::smallRuminantResultLayout();
    w.failureTable = failureTableName();
    w.animalPrompt = u"KOZA"_s;
    w.animalPicker = u"IzaberiOvcuVID"_s;
    w.periodDialog = u"OdDoDatuma"_s;
    // Passed by address, so the windows work on that one state object and it has to outlive them.
    w.state = &milkWindowState();
    common::laboratory::registerSeasonWindows<Internal::MilkTables>(registry, w);
}

} // namespace koze
