#include "registerprofile.h"

#include "goveda/registry/animalprofile.h"

#include "common/birthregister/corrections.h"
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
// progress window; a failure is told with its step's mark.
ui::ResponseCode runCorrection(const ui::ProcedureCall &call, const QString &procedure, const QString &title,
                               const QString &question, const QString &caption,
                               const std::function<data::Result(const std::function<void(int, int)> &)> &work)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    if (!question.isEmpty()
        && ui::MessageBox::show(question, caption, ui::MessageIcon::Exclamation, QStringLiteral("Da|Ne"), 2) != 1)
        return ui::ResponseCode::Cancelled;
    const ui::ProcessDeclaration process{.procedure = procedure, .title = title, .cancellable = false,
                                         .doneText = QString(), .failedMessage = &common::registerFailureText};
    return ui::runProcess(process, [&](ui::ProcessRun &run) {
        return work([&](int done, int total) {
            run.setRange(total);
            run.setProgress(done + 1);
        });
    }, call.caller);
}

void registerCorrections(ui::ProcedureRegistry &r)
{
    r.add(QStringLiteral("KorekcijaMesta"), kBatch, kOwnSession, [](const ui::ProcedureCall &call) {
        return runCorrection(call, QStringLiteral("KorekcijaMesta"), QStringLiteral("KOREKCIJA MESTA..."), QString(),
                             QString(), [&](const auto &step) {
                                 return br::correctPlaces(*call.session, calvingRegisterProfile(), step);
                             });
    });
    r.add(QStringLiteral("UpisIDaMajki"), kBatch, kOwnSession, [](const ui::ProcedureCall &call) {
        return runCorrection(call, QStringLiteral("UpisIDaMajki"), QStringLiteral("UPIS IDa MAJKI"),
                             QStringLiteral("Upis IDa majke kod grla za grla čije su majke u bazi?"),
                             QStringLiteral("UPIS IDa MAJKE"), [&](const auto &step) {
                                 step(0, 1);
                                 return br::settleDamIdentifiers(*call.session, calvingRegisterProfile());
                             });
    });
    r.add(QStringLiteral("UpisPoslednjihPodataka"), kBatch, kOwnSession, [](const ui::ProcedureCall &call) {
        return runCorrection(
            call, QStringLiteral("UpisPoslednjihPodataka"), QStringLiteral("UPIS TELENJA, OSEMENJAVANJA, LAKTACIJA..."),
            QStringLiteral("Upis poslednjih podataka telenja,osemenjavanja i laktacija u maticnu evidenciju?"),
            QStringLiteral("UPIS PODATAKA"),
            [&](const auto &step) { return br::writeLastEvents(*call.session, calvingRegisterProfile(), step); });
    });
}

// The calving register's tables: the calvings Promene (one row per calving,
// the dam IDG, the calf ID_TELETA), the animal register GRLA, the owners,
// places, regional services, the books Knjige and the inseminations Osemen.
br::RegisterTables birthRegisterTables()
{
    br::RegisterTables t;
    t.births = {.table = QStringLiteral("Promene"), .rowId = QStringLiteral("RECID"), .birthDay = QStringLiteral("DATUM_T"),
                .owner = QStringLiteral("SH_VLASNIKA"), .place = QStringLiteral("SH_MESTA"),
                .assignedBook = QStringLiteral("PREKNJIGA"), .book = QStringLiteral("KNJIGA"),
                .registerYear = QStringLiteral("GODREG"), .registerNumber = QStringLiteral("REGBR"),
                .typedDesignation = QStringLiteral("REGISTAR2"), .dam = QStringLiteral("IDG"),
                .damTattoo = QStringLiteral("TETOVIR_GR"), .newborn = QStringLiteral("ID_TELETA"),
                .tattoo = QStringLiteral("TBRT"), .newbornStatus = QStringLiteral("STATUS_T"),
                .deadNewborn = QStringLiteral("M"), .newbornSex = QStringLiteral("POL"), .mark = QStringLiteral("OZNAKA"),
                .serviceDay = QStringLiteral("DATUM_O"), .parity = QStringLiteral("PARITET")};
    t.animals = {.table = QStringLiteral("GRLA"), .identifier = QStringLiteral("IDG"), .owner = QStringLiteral("SH_VLASNIKA"),
                 .place = QStringLiteral("SH_MESTA"), .book = QStringLiteral("KNJIGA"), .registerYear = QStringLiteral("GODREG"),
                 .registerNumber = QStringLiteral("REGBR"), .typedDesignation = QStringLiteral("REGISTAR2"),
                 .tattoo = QStringLiteral("TETOVIR_GR"), .dam = QStringLiteral("IDM"), .formerDam = QStringLiteral("IDM2"),
                 .status = QStringLiteral("STATUS"), .culledStatus = QStringLiteral("I"),
                 .lastBirth = QStringLiteral("DATUM_T"), .lastService = QStringLiteral("DATUM_O"),
                 .parity = QStringLiteral("RBR")};
    t.owners = {.table = QStringLiteral("VLASNICI"), .code = QStringLiteral("SH_VLASNIKA"), .place = QStringLiteral("SH_MESTA")};
    t.places = {.table = QStringLiteral("MESTA"), .code = QStringLiteral("SH_MESTA"), .service = QStringLiteral("SH_SLUZBE")};
    t.services = {.table = QStringLiteral("Sluzbe"), .number = QStringLiteral("SH_SLUZBE"), .seat = QStringLiteral("MESTO")};
    t.books = {.table = QStringLiteral("Knjige"), .key = QStringLiteral("Po_Knjizi"), .code = QStringLiteral("KNJIGA"),
               .name = QStringLiteral("NAZIV1"), .year = QStringLiteral("GODREG"), .number = QStringLiteral("REGBR"),
               .closedOn = QStringLiteral("DATUM")};
    t.matings = {.table = QStringLiteral("Osemen"), .animal = QStringLiteral("IDG"), .day = QStringLiteral("DATUM_O"),
                 .finding = QStringLiteral("NALAZ"), .failedFindings = {QStringLiteral("NEG"), QStringLiteral("-")}};
    return t;
}

} // namespace

br::RegisterProfile calvingRegisterProfile()
{
    br::RegisterProfile p;
    p.tables = birthRegisterTables();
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
    p.tattoosAsNumbers = true;
    return p;
}

br::HeiferRules heiferRules()
{
    br::HeiferRules rules;
    rules.windowDays = 548;
    rules.stepDays = 183;
    rules.maleSex = QStringLiteral("M");
    rules.excludedMarks = {QStringLiteral("U"), QStringLiteral("I"), QStringLiteral("P")};
    rules.numberAfterHighest = true;
    rules.columns = {{.column = QStringLiteral("SH_VLASNIKA"), .birth = QStringLiteral("SH_VLASNIKA")},
                     {.column = QStringLiteral("SH_MESTA"), .birth = QStringLiteral("SH_MESTA")},
                     {.column = QStringLiteral("SH_SLUZBE"), .dam = QStringLiteral("SH_SLUZBE")},
                     {.column = QStringLiteral("CS4"), .shortIdentifier = true},
                     {.column = QStringLiteral("TETOVIR_GR"), .birth = QStringLiteral("TBRT"), .shortIdentifier = true},
                     {.column = QStringLiteral("DATUM"), .birth = QStringLiteral("DATUM_T")},
                     {.column = QStringLiteral("RASA"), .birth = QStringLiteral("RASA"), .dam = QStringLiteral("RASA")},
                     {.column = QStringLiteral("IME_GRLA"), .birth = QStringLiteral("IME_GRLA")},
                     {.column = QStringLiteral("STATUS"), .value = QStringLiteral("Ž")},
                     {.column = QStringLiteral("OTAC"), .birth = QStringLiteral("BIK_OS"), .width = 15},
                     {.column = QStringLiteral("TM"), .dam = QStringLiteral("TETOVIR_GR")},
                     {.column = QStringLiteral("IDM"), .dam = QStringLiteral("IDG")},
                     {.column = QStringLiteral("JUNICA"), .value = 1},
                     // The beef herd's heifer also takes its sex, its sire's ID,
                     // its birth weight and its dam's herd kind.
                     {.column = QStringLiteral("POL"), .birth = QStringLiteral("POL")},
                     {.column = QStringLiteral("IDOTAC"), .birth = QStringLiteral("ID_BIKA")},
                     {.column = QStringLiteral("MASARODJENJE"), .birth = QStringLiteral("TTT")},
                     {.column = QStringLiteral("VRSTA"), .dam = QStringLiteral("VRSTA"),
                      .renames = {{QStringLiteral("Dojilje"), QStringLiteral("Tovne")}}}};
    return rules;
}

void registerRegisterWindows(ui::ProcedureRegistry &registry)
{
    const common::RegisterWindows windows{.profile = &calvingRegisterProfile,
                                          .books = common::registerBooks(calvingRegisterProfile().tables.books),
                                          .tattoosAllOrNothing = true,
                                          .animals = &animalProfile,
                                          .heifers = heiferRules()};
    common::registerClosingWindows(registry, windows);
    common::registerHeiferWindows(registry, windows);
    registerCorrections(registry);
}

} // namespace goveda
