/*
 * Describes this herd's calving register to the shared register engine and enters the register's
 * windows and correction batches in the procedure registry. calvingRegisterProfile holds the books
 * and tattoo rules, and heiferRules says what a new heifer takes from the birth and the dam. The
 * shared windows get both through one RegisterWindows description, while the corrections call the
 * profile afresh at each run. All three corrections go through runCorrection, which asks, shows
 * progress and runs the work on the call's session.
 */
#include "registerprofile.h"

#include "goveda/registry/govedaanimalprofile.h"

#include "families/cattle/calvingregister/corrections.h"
#include "families/cattle/calvingregister/registerfills.h"
#include "common/birthregister/tattoos.h"
#include "common/calvingregister/registerwindows.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"

namespace goveda {

namespace br = common::birthregister;

namespace {

constexpr auto kBatch = ui::ProcedureKind::Process;
constexpr auto kOwnSession = ui::SessionUse::OwnSession;

// A correction batch: the question (none when empty), then the run in a
// progress window of `steps` steps, advanced before each statement; a
// failure is told with its step's mark.
ui::ResponseCode runCorrection(const ui::ProcedureCall &call, const QString &procedure, const QString &title,
                               const QString &question, const QString &caption, int steps,
                               const std::function<data::Result(const std::function<void(int, int)> &)> &work)
{
    // The work passed in dereferences call.session, so a call without one has to end here.
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    // Only answer 1, the first button "Da", goes on; any other result cancels before anything is
    // written.
    if (!question.isEmpty()
        && ui::MessageBox::show(question, caption, ui::MessageIcon::Exclamation, QStringLiteral("Da|Ne"), 2) != 1)
        return ui::ResponseCode::Cancelled;
    const ui::ProcessDeclaration process{.procedure = procedure, .title = title, .cancellable = false,
                                         .doneText = QString(), .failedMessage = &common::registerFailureText};
    return ui::runProcess(process, [&](ui::ProcessRun &run) {
        run.setRange(steps);
        run.setProgress(0);
        // The work reports how many statements are done before it starts the next, and the bar
        // shows the one under way: with 7 steps, done 0 to 6 shows as 1 to 7. The second argument
        // is ignored, as the range is already set from `steps`; a batch that gains a statement
        // needs its count raised too.
        return work([&](int done, int) { run.setProgress(done + 1); });
    }, call.caller);
}

void registerCorrections(ui::ProcedureRegistry &r)
{
    r.add(QStringLiteral("KorekcijaMesta"), kBatch, kOwnSession, [](const ui::ProcedureCall &call) {
        // The empty question makes this batch start at once, unlike the other two.
        return runCorrection(call, QStringLiteral("KorekcijaMesta"), QStringLiteral("KOREKCIJA MESTA..."), QString(),
                             QString(), 5, [&](const auto &step) {
                                 return cattle::birthregister::correctPlaces(*call.session, calvingRegisterProfile(), step);
                             });
    });
    r.add(QStringLiteral("UpisIDMajki"), kBatch, kOwnSession, [](const ui::ProcedureCall &call) {
        return runCorrection(call, QStringLiteral("UpisIDMajki"), QStringLiteral("UPIS IDa MAJKI"),
                             QStringLiteral("Upis IDa majke kod grla za grla čije su majke u bazi?"),
                             QStringLiteral("UPIS IDa MAJKE"), 2, [&](const auto &step) {
                                 // settleDamIdentifiers takes no step callback, so the progress is
                                 // moved by hand, to 1 of 2, before it starts.
                                 step(0, 1);
                                 return br::settleDamIdentifiers(*call.session, calvingRegisterProfile());
                             });
    });
    r.add(QStringLiteral("UpisPoslednjih"), kBatch, kOwnSession, [](const ui::ProcedureCall &call) {
        return runCorrection(
            call, QStringLiteral("UpisPoslednjih"), QStringLiteral("UPIS TELENJA, OSEMENJAVANJA, LAKTACIJA..."),
            QStringLiteral("Upis poslednjih podataka telenja,osemenjavanja i laktacija u maticnu evidenciju?"),
            QStringLiteral("UPIS PODATAKA"), 7,
            [&](const auto &step) { return cattle::birthregister::writeLastEvents(*call.session, calvingRegisterProfile(), step); });
    });
}

} // namespace

br::RegisterProfile calvingRegisterProfile()
{
    br::RegisterProfile p;
    // The cattle tables are the base; what follows sets this herd's own books and tattoo rules.
    // The profile is returned by value, so a caller may alter its copy without touching another's.
    p.tables = cattle::birthRegisterTables();
    p.books = {{QStringLiteral("A"), QStringLiteral("ANGUS - ")},
               {QStringLiteral("U"), QStringLiteral("BUŠA - ")},
               {QStringLiteral("B"), QStringLiteral("BEL. PLAVO - ")},
               {QStringLiteral("Š"), QStringLiteral("ŠAROLE - ")},
               {QStringLiteral("R"), QStringLiteral("SALERS - ")},
               {QStringLiteral("H"), QStringLiteral("HEREFORD - ")},
               {QStringLiteral("L"), QStringLiteral("LIMUZIN - ")},
               {QStringLiteral("P"), QStringLiteral("PODOLAC - ")},
               {QStringLiteral("M"), QStringLiteral("MELEZ - ")},
               {QStringLiteral("T"), QStringLiteral("TOVNI SIM - ")},
               {QStringLiteral("D"), QStringLiteral("D. BIVO - ")}};
    p.bookNameWidth = 31;
    // A clearing of tattoos takes the books of these nine letters only.
    p.tattooLetters = {QStringLiteral("Š"), QStringLiteral("H"), QStringLiteral("B"), QStringLiteral("M"),
                       QStringLiteral("A"), QStringLiteral("L"), QStringLiteral("U"), QStringLiteral("P"),
                       QStringLiteral("T")};
    // Compared as text, "10" would come before "9"; as numbers 9 comes first, so a range of
    // tattoos takes what its limits say.
    p.tattoosAsNumbers = true;
    return p;
}

br::HeiferRules heiferRules()
{
    // The shared cattle rules come first and the columns below are appended, so those the cattle
    // rules already list stay. `birth` names the source column on the calving and `dam` the one on
    // the mother. The sire's ID is the calving's ID_BIKA, which takeBullsId fills from the
    // herd-book number when the form left it empty. A dam of kind "Dojilje" gives a heifer of kind
    // "Tovne".
    br::HeiferRules rules = cattle::heiferRules();
    rules.numberAfterHighest = true;
    // The beef herd's heifer also takes its sex, its sire's ID, its birth
    // weight and its dam's herd kind.
    rules.columns << br::HeiferColumn{.column = QStringLiteral("POL"), .birth = QStringLiteral("POL")}
                  << br::HeiferColumn{.column = QStringLiteral("IDOTAC"), .birth = QStringLiteral("ID_BIKA")}
                  << br::HeiferColumn{.column = QStringLiteral("MASARODJENJE"), .birth = QStringLiteral("TTT")}
                  << br::HeiferColumn{.column = QStringLiteral("VRSTA"), .dam = QStringLiteral("VRSTA"),
                                      .renames = {{QStringLiteral("Dojilje"), QStringLiteral("Tovne")}}};
    return rules;
}

void registerRegisterWindows(ui::ProcedureRegistry &registry)
{
    // The profile is passed as a function, to be called when it is needed, whereas the books and
    // the heifer rules are worked out once, here at registration.
    const common::RegisterWindows windows{.profile = &calvingRegisterProfile,
                                          .books = common::registerBooks(calvingRegisterProfile().tables.books),
                                          .tattoosAllOrNothing = true,
                                          .animals = &animalProfile,
                                          .heifers = heiferRules(),
                                          .closingTitle = cattle::registerClosingTitle(),
                                          .tattooPicture = QStringLiteral("@n05"),
                                          .bookYearPicture = QStringLiteral("@n04")};
    // Both sets of windows get the same description, so closing the register, clearing tattoos and
    // making heifers agree on books and profile.
    common::registerClosingWindows(registry, windows);
    common::registerHeiferWindows(registry, windows);
    registerCorrections(registry);
}

} // namespace goveda
