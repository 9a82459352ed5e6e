#include "chipchange.h"

#include "rudiv_dict/dictionary.h"
#include "rudiv_dict/tables/FOTO.h"
#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/KONJIAlias.h"
#include "rudiv_dict/tables/MERE.h"
#include "rudiv_dict/tables/OCENE.h"
#include "rudiv_dict/tables/PEDS.h"
#include "rudiv_dict/tables/POREKLO.h"
#include "rudiv_dict/tables/PRIPUST.h"
#include "rudiv_dict/tables/REMARK.h"
#include "rudiv_dict/tables/SMOTRAS.h"
#include "rudiv_dict/tables/VLAPROM.h"
#include "rudiv_dict/tables/ZAHTEVHBS.h"
#include "rudiv_dict/tables/ZDREB.h"
#include "rudiv_dict/tables/ZDREBLJ.h"

#include "common/owners/queryaction.h"
#include "common/registry/ancestorpositions.h"

#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/report/columnreport.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/frame.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/typedentry.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace rudiv {

const common::AnimalProfile &horseChipProfile()
{
    static const common::AnimalProfile kind = [] {
        common::AnimalProfile k;
        k.dictionary = &dictionary();
        k.animals = &KONJI::def();
        k.animalsAgain = &KONJIAlias::def();
        k.identifierKey = KONJI::Key::PK_MIKROCIP;
        k.identifier = KONJI::Field::MIKROCIP;
        k.owner = KONJI::Field::SH_VLASNIKA;
        k.retags = &REMARK::def();
        k.retagOld = REMARK::Field::STARI_CIP;
        k.retagNew = REMARK::Field::NOVI_CIP;
        k.retagDate = REMARK::Field::DATUM;
        k.catalogueHoldsIdentifier = true;
        // The horse itself, as sire and dam of horses, in the foalings, the
        // origin records (the animal and its parents), matings, show lists
        // and photos; then the horse's own grades, measures, owner history,
        // register rows, pedigree orders and herd-book requests; last the
        // origin records' grandparents and older ancestors, so that no
        // pedigree shows a chip the horse no longer carries.
        k.renamedColumns = {
            {&KONJI::def(), KONJI::Field::MIKROCIP},        {&KONJI::def(), KONJI::Field::OTAC_CIP},
            {&KONJI::def(), KONJI::Field::MAJKA_CIP},       {&ZDREBLJ::def(), ZDREBLJ::Field::OTAC_CIP},
            {&ZDREBLJ::def(), ZDREBLJ::Field::MAJKA_CIP},   {&ZDREBLJ::def(), ZDREBLJ::Field::ZDREBE_CIP},
            {&POREKLO::def(), POREKLO::Field::MIKROCIP},    {&POREKLO::def(), POREKLO::Field::O_CIP},
            {&POREKLO::def(), POREKLO::Field::M_CIP},       {&PRIPUST::def(), PRIPUST::Field::MIKROCIP},
            {&PRIPUST::def(), PRIPUST::Field::CIP_KOBILA},  {&PRIPUST::def(), PRIPUST::Field::CIP_KOBILA1},
            {&PRIPUST::def(), PRIPUST::Field::CIP_POD},     {&SMOTRAS::def(), SMOTRAS::Field::MAJKA_CIP},
            {&SMOTRAS::def(), SMOTRAS::Field::OTAC_CIP},    {&SMOTRAS::def(), SMOTRAS::Field::MIKROCIP},
            {&FOTO::def(), FOTO::Field::MIKROCIP},          {&OCENE::def(), OCENE::Field::MIKROCIP},
            {&MERE::def(), MERE::Field::MIKROCIP},          {&VLAPROM::def(), VLAPROM::Field::MIKROCIP},
            {&ZDREB::def(), ZDREB::Field::MAJKA_CIP},       {&ZDREB::def(), ZDREB::Field::OTAC_CIP},
            {&ZDREB::def(), ZDREB::Field::MIKROCIP},        {&PEDS::def(), PEDS::Field::MIKROCIP},
            {&ZAHTEVHBS::def(), ZAHTEVHBS::Field::MIKROCIP}, {&ZAHTEVHBS::def(), ZAHTEVHBS::Field::O_CIP},
            {&ZAHTEVHBS::def(), ZAHTEVHBS::Field::M_CIP},
        };
        for (const QString &position : common::ancestry::positions(2, 4))
            k.renamedColumns.push_back(
                {&POREKLO::def(), common::ancestry::fieldOf(POREKLO::def(), position, u"_CIP"_s)});
        // The log row is the step after the catalogue's last.
        k.retagStep = int(k.renamedColumns.size()) + 1;
        return k;
    }();
    return kind;
}

// The log row, the change's last step: refused, it undoes the change.
common::AnimalIdChange::Result changeChip(data::Session &session, const QString &oldChip, const QString &newChip,
                                          const RemarkStamp &stamp, const common::AnimalIdChange::StepDone &stepDone)
{
    const QString owner = session.record<KONJI>().SH_VLASNIKA.trimmed();
    auto writeLog = [&]() -> data::Result {
        data::TableAccess &log = session.access<REMARK>();
        if (data::Result r = log.open(); !r)
            return r;
        REMARK &row = session.record<REMARK>();
        row = REMARK();
        row.STARI_CIP = oldChip.trimmed();
        row.NOVI_CIP = newChip.trimmed();
        row.DATUM = stamp.day;
        row.VREME = stamp.time;
        row.KORISNIK = stamp.user.left(50);
        row.IME_RACUNARA = stamp.workstation.left(50);
        row.SH_VLASNIKA = owner.left(4);
        return log.insert();
    };
    return common::AnimalIdChange::rename(session, horseChipProfile(), oldChip, newChip, stamp.day, writeLog, nullptr,
                                          stepDone);
}

// What a change the database refused says: in Serbian that nothing changed
// and what to do (a chip another horse carries, refused at the horse's own
// row, and a log row the log holds already, are told as such), then the
// "Transaction Error - " line with the driver's text, the step and the code.
QString transactionError(const common::AnimalIdChange::Result &r, const QString &oldChip, const QString &newChip)
{
    QString told;
    if (r.errorCode == data::DuplicateKey && r.step == 1)
        told = u"Mikročip %1 već ima drugo grlo, pa mikročip nije promenjen: nijedan zapis nije izmenjen. Upišite "
               "drugi mikročip ili odustanite."_s.arg(newChip);
    else if (r.errorCode == data::DuplicateKey && r.step == horseChipProfile().retagStep)
        // The log keys a change by the old chip, its day and its time: one
        // away from this chip stands there for this very moment.
        told = u"Spisak remarkiranih grla već ima promenu mikročipa %1 u istom trenutku, pa mikročip nije "
               "promenjen: nijedan zapis nije izmenjen. Pokušajte ponovo za koji trenutak."_s.arg(oldChip);
    else
        told = u"Mikročip nije promenjen: nijedan zapis nije izmenjen. Pokušajte ponovo za koji trenutak; ako se "
               "greška ponovi, javite je administratoru baze."_s;
    return told
           + u"\nTransaction Error - %1 #%2-%3"_s.arg(r.errorText.trimmed())
                 .arg(r.step, 2, 10, QLatin1Char('0'))
                 .arg(r.errorCode);
}

// ---- RemarkiranjeIzbor ----

ui::ListDeclaration remarkingListDeclaration()
{
    using F = KONJI::Field;
    ui::ListDeclaration d;
    d.title = u"Remarkiranje Grla - Promena Mikročipa"_s;
    d.table<KONJI>();
    d.headerSorting = true;
    d.column(u"MIKROCIP"_s, F::MIKROCIP, u"@s20"_s);
    d.column(u"IME GRLA"_s, F::IME_GRLA, u"@s100"_s).width = 40;
    d.column(u"DATUM"_s, F::DATUM, u"@d6"_s);
    d.column(u"POL"_s, F::POL, u"@s1"_s);
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.order(u"&1) MIKROČIP"_s, KONJI::Key::PK_MIKROCIP, ui::LocatorKind::Contains);
    d.order(u"2) IME GRLA"_s, KONJI::Key::PO_IMENU, ui::LocatorKind::Contains);
    d.action({.name = u"change"_s, .text = u"PROMENI MIKROČIP"_s, .procedure = u"PromeniMikrocip"_s,
              .withCurrentRow = true});
    return d;
}

// ---- PromeniMikrocip ----

PromeniMikrocip::PromeniMikrocip(const ui::ProcedureCall &call) : ui::WindowController(call, ui::ProcedureKind::PlainWindow)
{
}

int PromeniMikrocip::startup()
{
    setWindowTitle(u"Promena Mikročipa"_s);
    const QString chip = session()->record<KONJI>().MIKROCIP.trimmed();
    auto *w = new QWidget;
    m_copy = new QLineEdit(chip, w);
    m_copy->setObjectName(u"copy"_s);
    m_copy->setReadOnly(true);
    m_old = new QLabel(chip, w);
    m_old->setObjectName(u"old"_s);
    m_new = new QLineEdit(w);
    m_new->setObjectName(u"new"_s);
    m_new->setMaxLength(20);
    auto *copyRow = new QHBoxLayout;
    copyRow->addWidget(m_copy);
    copyRow->addWidget(new QLabel(u"Ctrl+C"_s, w));
    auto *form = new QFormLayout;
    form->addRow(copyRow);
    form->addRow(u"Stari Mikročip:"_s, m_old);
    form->addRow(u"Novi Mikročip:"_s, m_new);
    auto *ok = ui::namedButton(u"&OK"_s, u"ok"_s, w);
    auto *cancel = ui::namedButton(u"&Cancel"_s, u"cancel"_s, w);
    auto *layout = new QVBoxLayout(w);
    layout->addLayout(form);
    layout->addLayout(ui::buttonRow({ok, cancel}));
    setWidget(w);
    connect(ok, &QPushButton::clicked, this, [this] { accept(); });
    finishOn(cancel, ui::ResponseCode::Cancelled);
    m_new->setFocus();
    return 0;
}

// Both chips are needed; the question; the change in one transaction. The
// window closes "completed" whatever came of it but an empty chip.
void PromeniMikrocip::accept()
{
    const QString oldChip = session()->record<KONJI>().MIKROCIP.trimmed();
    const QString newChip = m_new->text().trimmed();
    if (oldChip.isEmpty() || newChip.isEmpty()) {
        ui::showRefusal(m_new, u"Mikročip mora da bude popunjen."_s, QString());
        return;
    }
    // The chip the horse carries typed again runs as any change: every
    // statement, and a log row with equal chips. The log keeps a row per
    // change (the old chip with the day and the time of the change), so a
    // chip the horse carried before never stands in the way of a later one.
    const int answer = ui::MessageBox::show(u"Promena mikročipa: %1 >>> %2?"_s.arg(oldChip, newChip),
                                            u"Promena mikročipa"_s, ui::MessageIcon::Exclamation, u"DA|NE"_s, 2, false,
                                            window());
    if (answer == 1) {
        // The bar goes from 0 to the number of columns changed, a step for
        // each column's statement.
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, window());
        progress.setWindowTitle(u"Obrada u toku..."_s);
        progress.setCancellable(false);
        progress.setRange(qint64(horseChipProfile().renamedColumns.size()));
        progress.setProgress(0);
        progress.show();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        ui::AppState &state = ui::AppState::instance();
        const RemarkStamp stamp{state.today(), state.clock().clockNow(), state.loginName(), state.workstationName()};
        const common::AnimalIdChange::Result r = changeChip(*session(), oldChip, newChip, stamp, [&progress](int) {
            progress.step();
            progress.refresh();
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        progress.close();
        // A chip refused before anything was written (a blank, a quote, too
        // long) is told as the empty one is; a refused change keeps the
        // window with the chip typed, to be mended or given up.
        if (r.outcome == common::AnimalIdChange::Outcome::Failed && r.step == 0
            && r.errorCode == data::ValueOutOfRange) {
            ui::showRefusal(m_new, r.message, QString());
            return;
        }
        if (r.outcome == common::AnimalIdChange::Outcome::Failed) {
            ui::MessageBox::beep();
            ui::MessageBox::show(transactionError(r, oldChip, newChip), QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1,
                                 false, window());
            m_new->setFocus();
            return;
        } else if (r.outcome == common::AnimalIdChange::Outcome::Renamed) {
            session()->record<KONJI>().MIKROCIP = newChip;
            session()->changed({&KONJI::def(), data::Change::Changed, {}});
        }
    }
    finish(ui::ResponseCode::Completed);
}

// ---- SpisakRemarkGrla, IspisRemarkiranihGrla ----

ui::ListDeclaration remarkedListDeclaration()
{
    using F = REMARK::Field;
    ui::ListDeclaration d;
    d.title = u"Spisak remarkiranih grla"_s;
    d.table<REMARK>();
    d.headerSorting = true;
    d.column(u"STARI ČIP"_s, F::STARI_CIP, u"@s20"_s);
    d.column(u"NOVI CIP"_s, F::NOVI_CIP, u"@s20"_s);
    d.column(u"DATUM"_s, F::DATUM, u"@d5"_s);
    d.column(u"VREME"_s, F::VREME, u"@t4"_s);
    d.column(u"KORISNIK"_s, F::KORISNIK, u"@s50"_s).width = 20;
    d.column(u"IME RACUNARA"_s, F::IME_RACUNARA, u"@s50"_s).width = 20;
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.order(u"&1) PO STAROM"_s, REMARK::Key::PO_STAROM, ui::LocatorKind::Contains);
    d.order(u"2) PO NOVOM"_s, REMARK::Key::PO_NOVOM, ui::LocatorKind::Contains);
    d.order(u"3) PO DATUMU"_s, REMARK::Key::PO_DATUMU, ui::LocatorKind::None);
    d.queryFromColumns(u"SpisakRemarkGrla"_s);
    // The print takes the list's query with it, for this one print.
    ui::ListAction &print = d.action(common::startWithListQuery(u"&ISPIS"_s, u"IspisRemarkiranihGrla"_s));
    print.name = u"print"_s;
    return d;
}

namespace {

report::ColumnReport remarkedColumns(qint32 from, qint32 to)
{
    using report::Item;
    using F = REMARK::Field;
    ui::AppState &state = ui::AppState::instance();
    const core::Picture day = core::Picture::cached(u"@d6."_s);
    return {.name = u"IspisRemarkiranihGrla"_s,
            .title = u"REMARK Report"_s,
            .header = {Item::text(0, 0, state.setting(u"NAZIVFIRME"_s)), Item::text(0, 4, state.setting(u"ADRESA"_s)),
                       Item::text(0, 8, state.setting(u"MESTO"_s)),
                       report::titleText(70, 10, u"ISPIS REMARKIRANIH GRLA"_s),
                       Item::text(70, 15, u"Period: %1 - %2"_s.arg(day.format(from), day.format(to)))},
            .columns = {{u"STARI ČIP"_s, u"STARI_CIP"_s, u"@s20"_s, 0},
                        {u"NOVI ČIP"_s, u"NOVI_CIP"_s, u"@s20"_s, 38},
                        {u"DATUM"_s, u"DATUM"_s, u"@d6."_s, 76},
                        {u"VREME"_s, u"VREME"_s, u"@t4"_s, 96},
                        {u"KORISNIK"_s, u"KORISNIK"_s, u"@s20"_s, 112},
                        {u"IME RAČUNARA"_s, u"IME_RACUNARA"_s, u"@s20"_s, 152}},
            .countText = u"UKUPNO:"_s,
            .countX = 20,
            // The desktop's short date and time, then "Page" and the page number.
            .footer = report::shortDateTimeFooter(state.today(), state.clock().now().time(), 180, u"@pPage <<#p"_s),
            .orders = {{.name = u"PO STAROM CIPU"_s, .columns = {{0, F::STARI_CIP}, {0, F::DATUM}}},
                       {.name = u"PO NOVOM CIPU"_s, .columns = {{0, F::NOVI_CIP}, {0, F::DATUM}}},
                       {.name = u"PO DATUMU"_s, .columns = {{0, F::DATUM}, {0, F::STARI_CIP}}}}};
}

} // namespace

struct RemarkedPrint::Private
{
    Private(data::Session &session, qint32 from, qint32 to)
        : columns(remarkedColumns(from, to)), print(session, REMARK::def(), columns.definition())
    {
    }
    report::ColumnReport columns;
    report::ViewReport print;
};

QStringList RemarkedPrint::orders()
{
    return remarkedColumns(0, 0).orderNames();
}

RemarkedPrint::RemarkedPrint(data::Session &session, const QString &order, qint32 from, qint32 to, const QString &query)
    : d(std::make_unique<Private>(session, from, to))
{
    data::View &view = d->print.view();
    d->columns.applyOrder(view, order);
    d->print.setBaseFilter(data::Condition::between(0, REMARK::Field::DATUM, from, to));
    d->print.request().pendingFilter = query;
    // A PDF of it names the print and the program.
    d->print.controller().setDocumentInfo({.title = QString(), .author = QString(), .subject = u"IspisRemarkiranihGrla"_s,
                                           .keywords = QString(), .creator = u"Rudiv"_s,
                                           .producer = u"IspisRemarkiranihGrla"_s});
}

RemarkedPrint::~RemarkedPrint() = default;

// The order, then the period (OdDoDatuma), then the output; the list's
// query is taken at once: it serves this print only, printed or not.
ui::ResponseCode runRemarkedPrint(const ui::ProcedureCall &call)
{
    data::Session &session = *call.session;
    const QString query = call.handed.query;
    const std::optional<QString> order = reportui::chooseOrder(RemarkedPrint::orders(), call.caller);
    if (!order)
        return ui::ResponseCode::Cancelled;
    ui::ProcedureRegistry &procedures = ui::ProcedureRegistry::forCall(call);
    if (procedures.call(u"OdDoDatuma"_s, ui::RequestCode::None, call, call.caller) != ui::ResponseCode::Completed)
        return ui::ResponseCode::Cancelled;
    const ui::Period period = ui::AppState::instance().period();
    RemarkedPrint print(session, *order, period.from, period.to, query);
    return reportui::runReport(print.controller(), print.request(), call.caller);
}

report::ReportController &RemarkedPrint::controller() { return d->print.controller(); }

report::ReportRequest &RemarkedPrint::request() { return d->print.request(); }

report::ReportOutcome RemarkedPrint::runTo(report::PageSink &output)
{
    return d->print.runTo(output, d->print.request());
}

} // namespace rudiv
