/*
 * Registers three prints of the rows sent, each pairing a runner of the flock family with one
 * sheep table and the sheep's wording. The wording is made in two layers: sentPrintTexts fills in
 * the words of the species for a given organisation name, and texts() adds to it what comes from
 * the application's settings and the headings of births. The runners are given texts as a
 * function, so the settings are not read at registration.
 */
#include "ereportprocedures.h"

#include "families/flock/ereports/sentprints.h"
#include "families/flock/ereports/sentprocedures.h"
#include "ovce_dict/tables/EIIZLUCEN_O.h"
#include "ovce_dict/tables/EIOKP.h"
#include "ovce_dict/tables/EIREGO.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"

namespace ovce {

namespace {

// Nothing is kept between calls: the settings are looked up again on each one.
flock::ereports::SentPrintTexts texts()
{
    const ui::AppState &state = ui::AppState::instance();
    // This call returns a whole new set of texts, so it has to come before the single assignments
    // below.
    flock::ereports::SentPrintTexts t = sentPrintTexts(state.setting(QStringLiteral("NAZIVFIRME")).trimmed());
    t.address = state.setting(QStringLiteral("ADRESA")).trimmed();
    t.place = state.setting(QStringLiteral("MESTO")).trimmed();
    // These four headings, like the address and place, are added only here; a caller that uses
    // sentPrintTexts directly does not get them from it.
    t.birthsTitle = QStringLiteral("ЈАГЊЕЊА");
    t.young = QStringLiteral("Ј А Г Њ Е");
    t.birth = QStringLiteral("Јагњење");
    t.atBirth = QStringLiteral("јагњењу");
    return t;
}

} // namespace

flock::ereports::SentPrintTexts sentPrintTexts(const QString &organisation)
{
    // The first three texts are given by position and are all strings, so a changed member order
    // would still compile and put the words in the wrong places.
    flock::ereports::SentPrintTexts t{organisation, QStringLiteral("OVACA"), QStringLiteral("jagnjadi")};
    t.animal = QStringLiteral("O V C A");
    t.origin = QStringLiteral("POREKLO OVCE");
    t.lastBirth = QStringLiteral("jagnj.");
    t.births = QStringLiteral("jagnjenja");
    t.yield = QStringLiteral("vune");
    t.afterBirths = QStringLiteral("Јагњења");
    t.birthOrder = QStringLiteral("Јагњење по реду");
    return t;
}

void registerEReportPrints(ui::ProcedureRegistry &registry)
{
    using flock::ereports::runCulledPrint;
    using flock::ereports::runProductivityPrint;
    using flock::ereports::runRegisterPrint;
    registry.add(QStringLiteral("Ispis_EI_KP"), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return runProductivityPrint(call, EIOKP::def(), &texts); });
    registry.add(QStringLiteral("IspisEI_reg"), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return runRegisterPrint(call, EIREGO::def(), &texts); });
    registry.add(QStringLiteral("IspisEI_Izlucena"), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return runCulledPrint(call, EIIZLUCEN_O::def(), &texts); });
}

} // namespace ovce
