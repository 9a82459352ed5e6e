#include "calvingregister.h"

#include "krave/ereports/ereports.h"
#include "krave/frame/kraveprofile.h"
#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/EIRKRAVE_KOD.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Knjige.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"

#include "common/calvingregister/filenamedialog.h"
#include "common/calvingregister/registerexport.h"
#include "common/calvings/calvingrules.h"
#include "common/calvings/calvingsave.h"
#include "krave/calvings/calvings.h"
#include "common/frame/copiesdialog.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace krave {

namespace {

using P = Promene::F;

QString registerSetting(const char *name)
{
    return ui::AppState::instance().setting(QString::fromLatin1(name));
}

QString bookText(const QString &value)
{
    return common::registerText(value);
}

} // namespace

// ---- KnjigaRegistra ----

KnjigaRegistra::KnjigaRegistra(const ui::ProcedureCall &call) : ui::ListWindow(call) {}

void KnjigaRegistra::declare(ui::ListDeclaration &declaration)
{
    declaration = registerListDeclaration(session());
}

data::Result writeRegisterRow(data::Session &s, ui::RowWrite write, qint32 storedDay, int ownerAssistant)
{
    Promene &p = s.record<Promene>();
    common::CalvingSave service(s);
    if (write == ui::RowWrite::Insert) {
        // A row added here belongs to the register's book.
        p.KNJIGA = s.record<Knjige>().KNJIGA;
        p.RECID = service.newRowId(ui::AppState::instance().today());
    }
    common::CalvingWrite w;
    w.kind = write == ui::RowWrite::Insert   ? common::CalvingWriteKind::Insert
             : write == ui::RowWrite::Change ? common::CalvingWriteKind::Change
                                             : common::CalvingWriteKind::Delete;
    w.storedDay = storedDay;
    w.day = write == ui::RowWrite::Delete ? storedDay : p.DATUM_T;
    w.ownerAssistant = ownerAssistant;
    w.followUps = false;   // the calving row as typed, as the table manager writes it
    data::TableRelations &relations = s.relations(Promene::def());
    w.writeRow = [&relations, write] {
        return write == ui::RowWrite::Insert   ? relations.insert()
               : write == ui::RowWrite::Change ? relations.update()
                                               : relations.remove();
    };
    const common::CalvingSaveResult r = service.save(w, registerLockDay(), calvingUser());
    if (r.saved())
        return {};
    data::Error refused(r.result ? data::BackEndError : r.result.error().code(), r.message);
    refused.setMessage({QString(), r.message});
    return refused;
}

ui::ListDeclaration registerListDeclaration(data::Session *s)
{
    using J = data::View::Join;
    ui::ListOf<Promene> d;
    d.title = QStringLiteral("REGISTAR TELENJA");
    d.headerSorting = true;
    d.prepare(QStringLiteral("UnosPerioda"), {});
    const auto dam = d.join<GRLA>(J::LeftOuter, {{P::IDG, GRLA::F::IDG}});
    const auto owner = d.join<VLASNICI>(J::LeftOuter, {{P::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
    const auto assistant = d.join<Asist>(owner, J::LeftOuter, {{VLASNICI::F::SHASIST, Asist::F::SHASIST}});
    const auto place = d.join<MESTA>(owner, J::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}});
    d.join<Sluzbe>(place, J::LeftOuter, {{MESTA::F::SH_SLUZBE, Sluzbe::F::SH_SLUZBE}});

    const QString damGroup = QStringLiteral("PODACI O MAJCI");
    {
        ui::ListColumn &cow = d.column(QStringLiteral("ID BROJ"), P::IDG, QStringLiteral("@s13"));
        cow.group = damGroup;
        cow.editable = false;   // the calf's data are edited here, not whose calving it is
    }
    d.column(dam, QStringLiteral("HB BROJ"), GRLA::F::HB, QStringLiteral("@s10")).group = damGroup;
    d.column(dam, QStringLiteral("DATUM"), GRLA::F::DATUM, QStringLiteral("@D5")).group = damGroup;
    d.column(dam, QStringLiteral("OTAC"), GRLA::F::OTAC, QStringLiteral("@s15")).group = damGroup;
    d.column(dam, QStringLiteral("ID MAJKE"), GRLA::F::IDM, QStringLiteral("@s13")).group = damGroup;
    const QString calf = QStringLiteral("PODACI O TELETU");
    d.column(QStringLiteral("DATUM"), P::DATUM_T, QStringLiteral("@d5")).group = calf;
    d.column(QStringLiteral("OTAC"), P::BIK_OS, QStringLiteral("@s10")).group = calf;
    {
        ui::ListColumn &designation = d.computed(QStringLiteral("Registar"), QString(), QStringLiteral("@s14"));
        designation.group = calf;
        designation.value = [](const ui::RecordListView &list, const data::ViewRow &row) -> QVariant {
            const data::View &v = list.view();
            return common::registerDesignation(v.value(row, 0, P::REGISTAR2).toString(), v.value(row, 0, P::KNJIGA).toString(),
                                               v.value(row, 0, P::GODREG).toInt(), v.value(row, 0, P::REGBR).toInt());
        };
    }
    d.column(QStringLiteral("TBRT"), P::TBRT, QStringLiteral("@s5")).group = calf;
    d.column(QStringLiteral("ID Teleta"), P::ID_TELETA, QStringLiteral("@s13")).group = calf;
    d.column(QStringLiteral("P"), P::POL, QStringLiteral("@s1")).group = calf;
    d.column(QStringLiteral("TTT"), P::TTT, QStringLiteral("@n2")).group = calf;
    d.column(QStringLiteral("OT"), P::OT, QStringLiteral("@n1B")).group = calf;
    d.column(QStringLiteral("OTT"), P::OTT, QStringLiteral("@n1B")).group = calf;
    d.column(QStringLiteral("TOK"), P::TOK, QStringLiteral("@s1")).group = calf;
    d.column(owner, QStringLiteral("VLASNIK"), VLASNICI::F::IME, QStringLiteral("@s25")).group = calf;
    d.column(place, QStringLiteral("MESTO"), MESTA::F::NAZIV, QStringLiteral("@s25")).group = calf;
    d.column(dam, QStringLiteral("RASA"), GRLA::F::RASA, QStringLiteral("@s25")).group = calf;

    d.order(QStringLiteral("&1) ID"), Promene::Key::Po_Registru, ui::LocatorKind::Incremental).locatorField =
        P::GODREG.index;
    d.value(QStringLiteral("KNJIGA_REG"), [s] { return bookText(s->record<Knjige>().KNJIGA); });
    d.value(QStringLiteral("ODDATUMA"), [] { return ui::AppState::instance().period().from; });
    d.value(QStringLiteral("DODATUMA"), [] { return ui::AppState::instance().period().to; });
    d.filter = QStringLiteral("PRO:KNJIGA = KNJIGA_REG AND PRO:DATUM_T >= ODDATUMA AND PRO:DATUM_T <= DODATUMA");
    d.total(QStringLiteral("UKGRLA"), ui::ListTotal::Count);
    // Rows are edited in the grid; every write goes through the calving-save
    // service, which refuses a locked date and another assistant's cow.
    d.editInPlace = true;
    d.writeRow = [s, assistant](ui::RecordListView &list, ui::RowWrite write, const data::ViewRow *stored) {
        return writeRegisterRow(*s, write, stored ? list.view().value(*stored, 0, P::DATUM_T).toInt() : 0,
                                stored ? list.view().value(*stored, assistant.index, Asist::F::SHASIST).toInt() : 0);
    };
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        if (bookText(list.view().value(row, 0, P::STATUS_T).toString()) == QStringLiteral("M")) {
            c.text = QColor(128, 0, 0);
            c.selectedBackground = QColor(128, 0, 0);
        }
        return c;
    };
    d.action({.name = QStringLiteral("register"), .text = QStringLiteral("REGISTAR PRIPLOĐAVANJA I OCENE TELADI"),
              .run = [](ui::ListWindow &list, const data::FilterExpression &query) {
                  printRegister(*list.session(), query.text(), list.window());
              }});
    d.action({.name = QStringLiteral("byDate"), .text = QStringLiteral("ISPIS (po datumu)"),
              .run = [](ui::ListWindow &list, const data::FilterExpression &query) {
                  printRegisterByDate(*list.session(), query.text(), list.window());
              }});
    d.action({.name = QStringLiteral("export"), .text = QStringLiteral("Izvoz za Excel"),
              .run = [](ui::ListWindow &list, const data::FilterExpression &query) {
                  exportRegister(*list.session(), query.text(), list.window());
              }});
    const QString field = QStringLiteral("@s25");
    d.query(QStringLiteral("KnjigaRegistra"),
            {{QStringLiteral("VLASNIK"), QStringLiteral("UPPER(VLA:Ime)"), field},
             {QStringLiteral("MESTO"), QStringLiteral("UPPER(MES:NAZIV)"), field},
             {QStringLiteral("ŠIFRA SLUŽBE"), QStringLiteral("UPPER(SLU:Sh_Sluzbe)"), QStringLiteral("@n02")},
             {QStringLiteral("RASA"), QStringLiteral("UPPER(GRL:RASA)"), field},
             {QStringLiteral("SIFRA KNJIGE"), QStringLiteral("UPPER(PRO:Knjiga)"), QStringLiteral("@s3")},
             {QStringLiteral("Sifra asistenta"), QStringLiteral("UPPER(ASI:ShAsist)"), QStringLiteral("@n03")},
             {QStringLiteral("Ime asistenta"), QStringLiteral("UPPER(ASI:NAZIV)"), QStringLiteral("@s30")},
             {QStringLiteral("Knjiga"), QStringLiteral("UPPER(PRO:Knjiga)"), QStringLiteral("@s3")},
             {QStringLiteral("GODINA"), QStringLiteral("UPPER(PRO:GODREG)"), QStringLiteral("@n04")},
             {QStringLiteral("BROJ REGISTRA"), QStringLiteral("UPPER(PRO:REGBR)"), QStringLiteral("@n_5b")}});
    ui::ListDeclaration out = std::move(d);
    return out;
}

int KnjigaRegistra::startup()
{
    if (const int refused = ListWindow::startup())
        return refused;
    const ui::Period period = ui::AppState::instance().period();
    const core::Picture &d5 = core::Picture::cached(QStringLiteral("@d5"));
    auto *book = new QLabel(bookText(session()->record<Knjige>().NAZIV1));
    book->setObjectName(QStringLiteral("book"));
    auto *shown = new QLabel(QStringLiteral("PERIOD: ") + d5.format(period.from) + QStringLiteral(" - ") + d5.format(period.to));
    shown->setObjectName(QStringLiteral("period"));
    m_count = new QLabel;
    m_count->setObjectName(QStringLiteral("count"));
    auto *row = new QHBoxLayout;
    row->addWidget(book);
    row->addWidget(shown);
    row->addStretch();
    row->addWidget(m_count);
    topArea()->addLayout(row);
    connect(list(), &ui::RecordListView::totalsChanged, this, &KnjigaRegistra::showCount);
    showCount();
    return 0;
}

void KnjigaRegistra::showCount()
{
    if (m_count)
        m_count->setText(core::Picture::cached(QStringLiteral("@n-14")).format(list()->total(QStringLiteral("UKGRLA"))));
}

// ---- prints ----

common::RegisterPrintValues registerPrintValues(data::Session &session)
{
    const ui::AppState &state = ui::AppState::instance();
    const Knjige &book = session.record<Knjige>();
    common::RegisterPrintValues v;
    v.firm = registerSetting(settings::kOrganisationName);
    v.address = registerSetting("Adresa");
    v.place = registerSetting("Mesto");
    v.reportDay = state.period().reportDate ? state.period().reportDate : state.today();
    v.book = bookText(book.KNJIGA);
    v.bookName = bookText(book.NAZIV1);
    v.from = state.period().from;
    v.to = state.period().to;
    v.staffBasic = registerSetting("Kadar2");
    v.staffZootechnician = registerSetting("Kadar3");
    return v;
}

namespace {

bool askCopies(data::Session &session, QWidget *parent)
{
    ui::ProcedureCall call;
    Q_UNUSED(session);
    return ui::ProcedureRegistry::program().call(QStringLiteral("IzborBrojaKopija"), ui::RequestCode::None, call, parent)
           == ui::ResponseCode::Completed;
}

void copiesBackToOne()
{
    ui::AppState::instance().printer().setCopyCount(1);
}

} // namespace

ui::ResponseCode printRegisterByDate(data::Session &session, const QString &query, QWidget *parent)
{
    const std::optional<QString> order = reportui::chooseOrder({QStringLiteral("PO DATUMU")}, parent);
    if (!order)
        return ui::ResponseCode::Cancelled;
    common::RegisterPrint print(session, {}, common::RegisterPrint::Kind::ByDate, registerPrintValues(session), query);
    report::PdfReportWriter scanned;
    scanned.setScanCopy(true, 200);
    print.controller().setPdfWriter(&scanned);
    return reportui::runReport(print.controller(), print.request(), parent);
}

ui::ResponseCode printRegisterBG(data::Session &session, const QString &query, QWidget *parent)
{
    if (!askCopies(session, parent))
        return ui::ResponseCode::Cancelled;
    common::RegisterPrintValues values = registerPrintValues(session);
    values.copies = common::numberOfCopies();
    common::RegisterPrint print(session, {}, common::RegisterPrint::Kind::Book, values, query);
    const ui::ResponseCode done = reportui::runReport(print.controller(), print.request(), parent);
    copiesBackToOne();
    return done;
}

ui::ResponseCode printRegisterOfMatings(data::Session &session, const QString &query, QWidget *parent)
{
    if (!askCopies(session, parent))
        return ui::ResponseCode::Cancelled;
    common::RegisterPrintValues values = registerPrintValues(session);
    values.copies = common::numberOfCopies();
    // The e-register: offered when the organisation may send, sent before the output is asked for.
    bool sendOn = common::eRegisterAllowed(session, registerSetting(settings::kRegistrationNumber));
    QString code;
    if (sendOn) {
        code = common::eRegisterCode(core::Clock::current().now());
        if (ui::MessageBox::show(QStringLiteral("Konacna vrezija registra, zelite li je automatski poslati i u GOO?"),
                                 QStringLiteral("eRegistar"), ui::MessageIcon::Question, QStringLiteral("Da|Ne"), 1,
                                 false, parent)
            != 1) {
            sendOn = false;
            code.clear();
        }
    }
    if (sendOn)
        posaljiERegistar(session, &code, parent);
    values.code = code;
    ui::ResponseCode done;
    {
        common::RegisterPrint print(session, {}, common::RegisterPrint::Kind::Breeding, values, query);
        done = reportui::runReport(print.controller(), print.request(), parent);
    }
    copiesBackToOne();
    ui::MessageBox::show(common::eRegisterClosingMessage(code, sendOn), QString(), ui::MessageIcon::Information,
                         QStringLiteral("&OK"), 1, false, parent);
    return done;
}

ui::ResponseCode printRegister(data::Session &session, const QString &query, QWidget *parent)
{
    if (session.access<Knjige>().open())
        session.access<Knjige>().close();
    return bookText(session.record<Knjige>().NAZIV1).contains(QLatin1Char('_'))
               ? printRegisterBG(session, query, parent)
               : printRegisterOfMatings(session, query, parent);
}

common::ereports::CentralReport eRegisterRow()
{
    common::ereports::CentralReport row = ereports::registerReport();
    row.table = &EIRKRAVE_KOD::def();
    return row;
}

void posaljiERegistar(data::Session &session, QString *code, QWidget *parent)
{
    const ui::AppState &state = ui::AppState::instance();
    const common::ereports::Organisation organisation{registerSetting(settings::kOrganisationName),
                                                      registerSetting(settings::kRegistrationNumber)};
    const common::ereports::Period period{0, state.period().from, state.period().to};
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
        const common::ERegisterOutcome out = common::sendERegister(session, eRegisterRow(), QStringLiteral("p.KNJIGA"),
                                                                   organisation, period, *code,
                                                                   session.record<Knjige>().KNJIGA);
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

// ---- export ----

ui::ResponseCode exportRegister(data::Session &session, const QString &query, QWidget *parent)
{
    const ui::AppState &state = ui::AppState::instance();
    common::RegisterExportRequest request{registerSetting(settings::kOrganisationName),
                                          bookText(session.record<Knjige>().NAZIV1), state.period().from,
                                          state.period().to, query};
    const std::optional<QString> name =
        common::chooseExportFile(common::RegisterExport::proposedName(request.firm, request.bookName), parent);
    if (!name || name->trimmed().isEmpty())
        return ui::ResponseCode::Cancelled;
    const QString path = common::RegisterExport::resolvedPath(*name);
    const ui::ProcessDeclaration exporting{.procedure = QStringLiteral("ExportKnjigeRegistar"),
                                           .doneText = QString(),
                                           .cancelledText = QString(),
                                           .failedIcon = ui::MessageIcon::Exclamation};
    return ui::runProcess(exporting, [&](ui::ProcessRun &run) {
        run.setRange(100);
        bool cancelled = false;
        const data::Result r = common::RegisterExport::write(session, {}, path, request, [&](int percent) {
            run.setProgress(percent);
            return run.keepGoing();
        }, &cancelled);
        return r && cancelled ? run.stopped() : r;
    }, parent);
}

} // namespace krave
