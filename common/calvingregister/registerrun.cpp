#include "registerrun.h"

#include "common/frame/copiesdialog.h"
#include "filenamedialog.h"

#include "platform/core/clock.h"
#include "platform/data/session.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtPrintSupport/QPrinter>

namespace common {

namespace {

QString runSetting(const QString &name)
{
    return ui::AppState::instance().setting(name);
}

bool askRegisterCopies(QWidget *parent)
{
    ui::ProcedureCall call;
    return ui::ProcedureRegistry::program().call(QStringLiteral("IzborBrojaKopija"), ui::RequestCode::None, call, parent)
           == ui::ResponseCode::Completed;
}

void registerCopiesBackToOne()
{
    ui::AppState::instance().printer().setCopyCount(1);
}

} // namespace

RegisterPrintValues registerPrintValues(const RegisterProgram &program, const RegisterBook &book)
{
    const ui::AppState &state = ui::AppState::instance();
    RegisterPrintValues v;
    v.firm = runSetting(program.organisationName);
    v.address = runSetting(program.address);
    v.place = runSetting(program.place);
    v.reportDay = state.period().reportDate ? state.period().reportDate : state.today();
    v.book = registerText(book.code);
    v.bookName = registerText(book.name);
    v.from = state.period().from;
    v.to = state.period().to;
    v.staffBasic = runSetting(program.staffBasic);
    v.staffZootechnician = runSetting(program.staffZootechnician);
    v.excludedOwner = program.excludedOwner;
    return v;
}

ui::ResponseCode printRegisterByDate(const RegisterProgram &program, data::Session &session, const RegisterBook &book,
                                     const QString &query, QWidget *parent)
{
    const std::optional<QString> order = reportui::chooseOrder({QStringLiteral("PO DATUMU")}, parent);
    if (!order)
        return ui::ResponseCode::Cancelled;
    RegisterPrint print(session, program.tables, RegisterPrint::Kind::ByDate, registerPrintValues(program, book), query);
    report::PdfReportWriter scanned;
    if (program.byDateScanCopy) {
        scanned.setScanCopy(true, 200);
        print.controller().setPdfWriter(&scanned);
    }
    return reportui::runReport(print.controller(), print.request(), parent);
}

ui::ResponseCode printRegisterBG(const RegisterProgram &program, data::Session &session, const RegisterBook &book,
                                 const QString &query, QWidget *parent)
{
    RegisterPrintValues values = registerPrintValues(program, book);
    if (program.bookAsksCopies) {
        if (!askRegisterCopies(parent))
            return ui::ResponseCode::Cancelled;
        values.copies = numberOfCopies();
    }
    RegisterPrint print(session, program.tables, RegisterPrint::Kind::Book, values, query);
    const ui::ResponseCode done = reportui::runReport(print.controller(), print.request(), parent);
    if (program.bookAsksCopies)
        registerCopiesBackToOne();
    return done;
}

ui::ResponseCode printRegisterOfMatings(const RegisterProgram &program, data::Session &session,
                                       const RegisterBook &book, const QString &query, QWidget *parent)
{
    if (!askRegisterCopies(parent))
        return ui::ResponseCode::Cancelled;
    RegisterPrintValues values = registerPrintValues(program, book);
    values.copies = numberOfCopies();
    // The e-register: offered when the organisation may send, sent before the output is asked for.
    bool sendOn = eRegisterAllowed(session, runSetting(program.registrationNumber), program.switchTable,
                                   program.switchFlag);
    QString code;
    if (sendOn) {
        code = eRegisterCode(core::Clock::current().now());
        if (ui::MessageBox::show(QStringLiteral("Konacna vrezija registra, zelite li je automatski poslati i u GOO?"),
                                 QStringLiteral("eRegistar"), ui::MessageIcon::Question, QStringLiteral("Da|Ne"), 1,
                                 false, parent)
            != 1) {
            sendOn = false;
            code.clear();
        }
    }
    if (sendOn)
        sendRegisterWithCode(program, session, book, &code, parent);
    values.code = code;
    ui::ResponseCode done;
    {
        RegisterPrint print(session, program.tables, RegisterPrint::Kind::Breeding, values, query);
        done = reportui::runReport(print.controller(), print.request(), parent);
    }
    registerCopiesBackToOne();
    ui::MessageBox::show(eRegisterClosingMessage(code, sendOn), QString(), ui::MessageIcon::Information,
                         QStringLiteral("&OK"), 1, false, parent);
    return done;
}

ui::ResponseCode printRegister(const RegisterProgram &program, data::Session &session, const RegisterBook &book,
                               const QString &query, QWidget *parent)
{
    return registerText(book.name).contains(QLatin1Char('_'))
               ? printRegisterBG(program, session, book, query, parent)
               : printRegisterOfMatings(program, session, book, query, parent);
}

void sendRegisterWithCode(const RegisterProgram &program, data::Session &session, const RegisterBook &book,
                          QString *code, QWidget *parent)
{
    const ui::AppState &state = ui::AppState::instance();
    const ereports::Organisation organisation{runSetting(program.organisationName),
                                              runSetting(program.registrationNumber)};
    const ereports::Period period{0, state.period().from, state.period().to};
    QString failure;
    const ui::ProcessDeclaration sending{.procedure = QStringLiteral("PosaljiERegistar"),
                                         .look = ui::ProcessWindow::Look::ExecutingQuery,
                                         .cancellable = false,
                                         .doneText = QString(),
                                         .cancelledText = QString(),
                                         .failedMessage = [](const data::Result &r) { return r.text(); },
                                         .failedIcon = ui::MessageIcon::Exclamation};
    (void)ui::runProcess(sending, [&](ui::ProcessRun &run) -> data::Result {
        run.setRange(1);
        const ERegisterOutcome out = sendERegister(session, program.eRegisterRow(), QStringLiteral("p.") + program.tables.book,
                                                   organisation, period, *code, book.code);
        run.setProgress(1);
        if (!out.sent) {
            failure = out.error.isEmpty() ? QStringLiteral(".") : out.error;
            return data::Error(data::BackEndError, failure);
        }
        return {};
    }, parent);
    if (!failure.isEmpty())
        *code = QStringLiteral(".");
}

ui::ResponseCode exportRegister(const RegisterProgram &program, data::Session &session, const RegisterBook &book,
                                const QString &query, QWidget *parent)
{
    const ui::AppState &state = ui::AppState::instance();
    RegisterExportRequest request{runSetting(program.organisationName), registerText(book.name), state.period().from,
                                  state.period().to, query};
    if (program.exportByBook)
        request.book = registerText(book.code);
    request.registerOrder = program.exportByBook;
    const std::optional<QString> name = chooseExportFile(RegisterExport::proposedName(request.firm, request.bookName),
                                                         parent);
    if (!name || name->trimmed().isEmpty())
        return ui::ResponseCode::Cancelled;
    const QString path = RegisterExport::resolvedPath(*name);
    const ui::ProcessDeclaration exporting{.procedure = QStringLiteral("ExportKnjigeRegistar"),
                                           .doneText = QString(),
                                           .cancelledText = QString(),
                                           .failedIcon = ui::MessageIcon::Exclamation};
    return ui::runProcess(exporting, [&](ui::ProcessRun &run) {
        run.setRange(100);
        bool cancelled = false;
        const data::Result r = RegisterExport::write(session, program.tables, path, request, [&](int percent) {
            run.setProgress(percent);
            return run.keepGoing();
        }, &cancelled);
        return r && cancelled ? run.stopped() : r;
    }, parent);
}

} // namespace common
