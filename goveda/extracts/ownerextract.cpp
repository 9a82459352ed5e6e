/*
 * Prints the herd-book extract or supplement of one owner, with a table of kinds deciding the
 * animals, the titles and the look. Two choice procedures ask for the herd kind and call the
 * matching print procedure through the registry. From there a plain kind is read first and handed
 * to the report runner, while a numbered kind asks for its output first and goes through a writer
 * that makes page images. Both ways share the same reading and report building, and both take the
 * owner from the session's VLASNICI record, which must hold the wanted owner beforehand.
 */
#include "ownerextract.h"
#include "failuretexts.h"
#include "govedaextractprofile.h"

#include "families/cattle/extracts/extractoutput.h"
#include "families/cattle/owners/joinedparts.h"
#include "families/cattle/owners/owneroptions.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/core/clippedtext.h"
#include "platform/data/session.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/outputtargetdialog.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace goveda::extracts {

namespace {

namespace ex = common::extracts;

// The two closing flags are supplement and numbered. IspisDOJIzvoda has false, true: a full
// extract with running numbers; IzvodDopuna has a single true: a supplement without them. The
// table must outlive the program's calls, because extractKind hands out pointers into it and the
// registered procedures keep references to its entries.
const ExtractKind kKinds[] = {
    {u"Ispis1Izvoda2"_s, u"Tovne"_s, u"ИЗВОД ИЗ ГЛАВНЕ МАТИЧНЕ ЕВИДЕНЦИЈЕ"_s, u"ГРЛА ТОВНИХ РАСА ГОВЕДА"_s, false},
    {u"IspisAUTIzvoda"_s, u"Autohtone"_s, u"ИЗВОД ИЗ МАТИЧНЕ ЕВИДЕНЦИЈЕ АУТОХТОНИХ РАСА"_s, u"ГРЛА ГОВЕДА"_s, false},
    {u"IspisDOJIzvoda"_s, u"Dojilje"_s, u"ИЗВОД ИЗ МАТИЧНЕ ЕВИДЕНЦИЈЕ"_s, u"ГРЛА КРАВА ДОЈИЉА"_s, false, true},
    {u"IzvodDopuna"_s, u"Tovne"_s, u"ИЗВОД ИЗ ГЛАВНЕ МАТИЧНЕ ЕВИДЕНЦИЈЕ"_s, u"ГРЛА ТОВНИХ РАСА ГОВЕДА"_s, true},
    {u"IzvodDopunaAUT"_s, u"Autohtone"_s, u"ИЗВОД ИЗ МАТИЧНЕ ЕВИДЕНЦИЈЕ АУТОХТОНИХ РАСА"_s, u"ГРЛА ГОВЕДА"_s, true, true},
    {u"IzvodDopunaDOJ"_s, u"Dojilje"_s, u"ИЗВОД ИЗ ГЛАВНЕ МАТИЧНЕ ЕВИДЕНЦИЈЕ"_s, u"ГРЛА КРАВА ДОЈИЉА"_s, true, true},
};

ui::ResponseCode printExtract(const ui::ProcedureCall &call, const ExtractKind &kind)
{
    data::Session &s = *call.session;
    ui::AppState &state = ui::AppState::instance();
    const cattle::OwnerOptions options = cattle::ownerOptions();
    // The suckler cows' extract and the numbered supplements go to PDF as scanned pages.
    if (kind.numbered) {
        reportui::OutputTargetDialog target(&state.printer(), call.caller);
        // False covers a cancelled choice, a failed read and a print that did not complete, so all
        // three reach the caller as Cancelled.
        return printOwnerExtract(s, kind, target, options.withDate ? state.period().reportDate : 0, call.caller)
                   ? ui::ResponseCode::Completed
                   : ui::ResponseCode::Cancelled;
    }
    const QString owner = s.record<VLASNICI>().SH_VLASNIKA.trimmed();
    data::Result error;
    const QList<ex::ExtractLine> lines = ownerExtractLines(s, owner, kind, options.withNumber, &error);
    // A Result is true on success, so despite the variable's name this branch is the failure.
    if (!error) {
        ui::MessageBox::show(extractUnread(u"Izvod"_s, error), kind.procedure, ui::MessageIcon::Error, u"&OK"_s, 1, false, call.caller);
        return ui::ResponseCode::Cancelled;
    }
    // The controller and the request come from this object, so it has to live until runReport
    // returns.
    auto print = ownerExtractReport(lines, kind, options.withDate ? state.period().reportDate : 0);
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

// The herd kind asked, then the extract of that kind by name; closing the box runs nothing.
ui::ResponseCode chooseByKind(const ui::ProcedureCall &call, const QString &text, const QString &caption, ui::MessageIcon icon,
                              const QStringList &procedures)
{
    // Buttons count from 1 in the order of the captions, so each caller must list its procedures
    // in the order Tovne, Autohtone, Dojilje. Button 2 takes procedures.at(1), which is
    // IspisAUTIzvoda or IzvodDopunaAUT.
    const int button = ui::MessageBox::show(text, caption, icon, u"Tovne|Autohtone|Dojilje"_s, 1, false, call.caller);
    // A number outside the list means no kind was picked; the check also keeps at() within its
    // bounds.
    if (button < 1 || button > procedures.size())
        return ui::ResponseCode::Cancelled;
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::forCall(call);
    return registry.call(procedures.at(button - 1), ui::RequestCode::None, call, call.caller, call.handed);
}

ui::ResponseCode chooseExtract(const ui::ProcedureCall &call)
{
    return chooseByKind(call, u"IZABERI VRSTU IZVODA"_s, u"IZBOR IZVODA"_s, ui::MessageIcon::Question,
                        {u"Ispis1Izvoda2"_s, u"IspisAUTIzvoda"_s, u"IspisDOJIzvoda"_s});
}

ui::ResponseCode chooseSupplement(const ui::ProcedureCall &call)
{
    return chooseByKind(call, u"IZABERI VRSTU DOPUNE IZVODA"_s, u"IZBOR DOPUNE IZVODA"_s, ui::MessageIcon::Exclamation,
                        {u"IzvodDopuna"_s, u"IzvodDopunaAUT"_s, u"IzvodDopunaDOJ"_s});
}

} // namespace

// The pointer leads into the static table, so the caller does not own it. Names are compared
// exactly, letter case included.
const ExtractKind *extractKind(const QString &procedure)
{
    for (const ExtractKind &k : kKinds)
        if (k.procedure == procedure)
            return &k;
    return nullptr;
}

QList<ex::ExtractLine> ownerExtractLines(data::Session &session, const QString &owner, const ExtractKind &kind, bool byNumber,
                                         data::Result *error)
{
    // The number option is switched off here for supplements, so callers may pass it unchanged:
    // with IzvodDopuna a true `byNumber` becomes false.
    return ex::extractLines(session, extractProfile(),
                            {.owner = owner, .supplement = kind.supplement, .byNumber = byNumber && !kind.supplement,
                             .herdKind = kind.herdKind, .bullMatings = true},
                            error);
}

QString registerText(const ex::ExtractLine &line)
{
    // Longer text is cut without a mark: of 16 characters the last two are lost.
    return line.calfRegister.left(14);
}

QString sireText(const ex::ExtractLine &line)
{
    // Without an identifier the whole part stays empty, so a bare "ID:" is not printed.
    const QString id = line.sireId.isEmpty() ? QString() : u"ID:"_s + line.sireId;
    // The identifier stands last and is the first to suffer from the cut. With 40 characters of
    // code and name, the comma and "ID:" bring the text to 44, leaving six characters of the
    // identifier.
    return core::joinedPresent({cattle::sireAndName(line.sireCode, line.sireName), id}, {u","_s}).left(50);
}

std::unique_ptr<ExtractPrint> ownerExtractReport(const QList<ex::ExtractLine> &lines, const ExtractKind &kind,
                                                 qint32 signatureDay)
{
    ExtractPrintLayout layout;
    layout.name = kind.procedure;
    layout.title = kind.title;
    layout.animals = kind.animals;
    layout.signatureDay = signatureDay;
    // One flag drives three things in the layout: the running number, the comma after the place
    // and the boxed form.
    layout.runningNumber = kind.numbered;
    if (kind.numbered)
        layout.placeSeparator = u", "_s;
    layout.boxed = kind.numbered;
    // The sire's text is overwritten for print, so it is done on a copy and the caller's lines
    // keep what was read.
    QList<ex::ExtractLine> printed = lines;
    for (ex::ExtractLine &l : printed)
        l.sire = sireText(l);
    return std::make_unique<ExtractPrint>(printed, QString(), layout);
}

bool printOwnerExtract(data::Session &s, const ExtractKind &kind, report::OutputChooser &chooser, qint32 signatureDay,
                       QWidget *parent)
{
    // The output is asked before the animals are read, so a cancel costs no query and shows no
    // read error.
    const std::optional<report::OutputChoice> choice = chooser.chooseOutput(kind.procedure);
    if (!choice)
        return false;
    data::Result error;
    // The number option is read afresh from the owner options, unlike the signature day, which the
    // caller passes in.
    const QList<ex::ExtractLine> lines =
        ownerExtractLines(s, s.record<VLASNICI>().SH_VLASNIKA.trimmed(), kind, cattle::ownerOptions().withNumber, &error);
    if (!error) {
        ui::MessageBox::show(extractUnread(u"Izvod"_s, error), kind.procedure, ui::MessageIcon::Error, u"&OK"_s, 1, false,
                             parent);
        return false;
    }
    auto print = ownerExtractReport(lines, kind, signatureDay);
    report::PdfReportWriter writer;
    // Has to be set before printing starts, since the writer is handed over in the next call.
    writer.setScanCopy(true, 200);
    return cattle::printOnChosenOutput(print->controller(), print->request(), *choice, kind.procedure, 1, parent, &writer)
           == report::ReportOutcome::Completed;
}

void registerOwnerExtracts(ui::ProcedureRegistry &registry)
{
    registry.add(u"IzborVrsteIzvoda"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, &chooseExtract);
    registry.add(u"IzborVrsteDopune"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, &chooseSupplement);
    // These are the names the choice procedures call. The lambda keeps a reference to the entry,
    // which holds because kKinds is static; a local list would leave it dangling.
    for (const ExtractKind &k : kKinds)
        registry.add(k.procedure, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                     [&k](const ui::ProcedureCall &call) { return printExtract(call, k); });
}

} // namespace goveda::extracts
