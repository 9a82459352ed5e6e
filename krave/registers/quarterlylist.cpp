// The quarterly list of inseminations: the quarter dialog, the list built in
// the session's work table when the window opens, its Cyrillic print with
// the send to the central database, and the reprint of a sent list by its
// code.

#include "procedures.h"
#include "reviewprints.h"

#include "calvingregisterprofile.h"
#include "registerdialog.h"

#include "krave_dict/tables/EIOSEMEN.h"
#include "krave_dict/tables/EIOSEMEN_L.h"

#include "common/frame/copiesdialog.h"
#include "common/reproductionreviews/reviewstatements.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace krave {

namespace {

namespace rv = common::reviews;
using report::Item;
using K = ui::ProcedureKind;
using S = ui::SessionUse;

// The year and quarter of the last list, for the program's run.
struct ListQuarter
{
    int year = 0;
    int quarter = 0;
    QString code = QString();     // the code of the last list built
};

ListQuarter &listQuarter()
{
    static ListQuarter quarter;
    return quarter;
}

QString listSetting(const char *name)
{
    return ui::AppState::instance().setting(QString::fromLatin1(name));
}

QString listText(const QString &picture, const QVariant &value)
{
    return core::Picture::cached(picture).format(value);
}

const QString kQuarterRange = QStringLiteral("Kvartal mora biti u intervalu od 0-4");

class OdrediKvartalOsemen : public registers::RegisterDialog
{
public:
    explicit OdrediKvartalOsemen(const ui::ProcedureCall &call) : RegisterDialog(call, QStringLiteral("ODREDI KVARTAL")) {}

protected:
    int startup() override
    {
        ListQuarter &q = listQuarter();
        q.year = listSetting("Godina").trimmed().toInt();
        m_year = numberEntry("year", q.year, 4);
        addRow(QStringLiteral("GODINA"), {m_year});
        m_quarter = numberEntry("quarter", q.quarter, 1);
        m_quarter->setText(QString::number(q.quarter));
        addRow(QStringLiteral("KVARTAL"), {m_quarter});
        addButtons([this] { accept(); });
        finishLayout();
        connect(m_quarter, &QLineEdit::editingFinished, this, [this] { (void)checkQuarter(); });
        return 0;
    }

private:
    bool checkQuarter()
    {
        if (m_quarter->text().trimmed().toInt() <= 4)
            return true;
        ui::MessageBox::show(kQuarterRange, QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true);
        m_quarter->setFocus(Qt::OtherFocusReason);
        return false;
    }

    // A quarter above 4 is refused here too: the list is never built for a
    // period the quarter does not name.
    void accept()
    {
        if (!checkQuarter())
            return;
        ListQuarter &q = listQuarter();
        q.year = m_year->text().trimmed().toInt();
        q.quarter = m_quarter->text().trimmed().toInt();
        ui::AppState &state = ui::AppState::instance();
        ui::Period p = state.period();
        if (rv::quarterPeriod(q.year, q.quarter, &p.from, &p.to))
            state.setPeriod(p);
        finish(ui::ResponseCode::Completed);
    }

    QLineEdit *m_year = nullptr;
    QLineEdit *m_quarter = nullptr;
};

// ---- the print ----

} // namespace

namespace registers {

// The printed list of the work table (or of the central rows of `code`),
// one office after another, each numbered from page 1.
std::unique_ptr<report::ViewReport> inseminationListPrint(data::Session &s, bool central, const QString &printedCode)
{
    const ListQuarter &q = listQuarter();
    const QList<report::Column> cols = {
        {QStringLiteral("ред.\nбр."), QStringLiteral("REDNI"), QStringLiteral("@n-7"), 0},
        {QStringLiteral("ИД број грла\nБрој и део ГМЕ"), QStringLiteral("ID"), QStringLiteral("@s13"), 14},
        {QStringLiteral("РАСА"), QStringLiteral("RASA"), QStringLiteral("@s3"), 40},
        {QStringLiteral("Датум\nпоследњег Т."), QStringLiteral("DATUMPTELENJAVN"), QStringLiteral("@d5b"), 50},
        {QStringLiteral("ред.бр.\nтељења"), QStringLiteral("RBTELENJA"), QStringLiteral("@n3b"), 68},
        {QStringLiteral("Датум\nВО"), QStringLiteral("DATUMVOVN"), QStringLiteral("@d5"), 80},
        {QStringLiteral("ВО\nброј"), QStringLiteral("VOBROJ"), QStringLiteral("@n3b"), 96},
        {QStringLiteral("ХБ број и име бика"), QStringLiteral("BIKHB"), QStringLiteral("@s15"), 106},
        {QStringLiteral("Датум\nпретх. ВО"), QStringLiteral("DATUMPREVOVN"), QStringLiteral("@d5b"), 150},
        {QStringLiteral("Датум\nпрегл.\nстеоности"), QStringLiteral("DATUMKONTROLEVN"), QStringLiteral("@d5b"), 166},
        {QStringLiteral("Рез.\n(+/-)"), QStringLiteral("REZULTAT"), QStringLiteral("@s1"), 182},
        {QStringLiteral("Датум\nочекив.\nтелења"), QStringLiteral("DATUMOTVN"), QStringLiteral("@d5"), 192},
        {QStringLiteral("Број ВО потврде\nОсеменитељ"), QStringLiteral("BROJPOTVRDE"), QStringLiteral("@s10"), 208},
        {QStringLiteral("Власник\nМесто"), QStringLiteral("VALSNIKIME"), QStringLiteral("@s50"), 240}};
    report::ColumnReport columns{
        .name = central ? QStringLiteral("IspisSpiskaOsemenjenihKOD") : QStringLiteral("IspisSpiskaOsemenjenih"),
        .orientation = QPageLayout::Landscape,
        .headerHeight = 40,
        .header = {Item::text(0, 0, listText(QStringLiteral("@s50"), listSetting("NAZIVFIRME"))),
                   Item::text(0, 5, listText(QStringLiteral("@s50"), listSetting("ADRESA"))),
                   Item::text(0, 10, listText(QStringLiteral("@s50"), listSetting("MESTO"))),
                   Item::field(200, 0, QStringLiteral("NAZIVROO"), QStringLiteral("@s30")),
                   // The year and quarter are the list's own, in every row.
                   report::titleText(60, 16, QStringLiteral("СПИСАК ОСЕМЕЊЕНИХ ГРЛА ЗА")),
                   Item::field(132, 16, QStringLiteral("KVARTAL"), QStringLiteral("@n1")).bold(),
                   Item::text(137, 16, QStringLiteral("КВАРТАЛ")).bold(),
                   Item::field(160, 16, QStringLiteral("GODINA"), QStringLiteral("@n04")).bold(),
                   Item::text(172, 16, QStringLiteral("ГОДИНЕ")).bold()},
        .titleY = 24,
        .columns = cols,
        .detailHeight = 9,
        .footer = {Item::text(0, 2, QStringLiteral("Date: %1   Time: %2")
                                        .arg(QLocale().toString(core::Clock::current().now().date(), QLocale::ShortFormat),
                                             QLocale().toString(core::Clock::current().now().time(), QLocale::ShortFormat))),
                   Item::text(120, 2, QStringLiteral("Strana")), Item::pageNumber(134, 2),
                   Item::text(180, 2, listText(QStringLiteral("@s40"), printedCode))}};
    report::ReportDefinition def = columns.definition();
    for (report::Band &band : def.bands) {
        if (band.kind != report::BandKind::Detail)
            continue;
        band.add(Item::field(14, 4, QStringLiteral("GMEBROJ"), QStringLiteral("@s10")));
        band.add(Item::field(34, 4, QStringLiteral("DEOGME"), QStringLiteral("@s1")));
        band.add(Item::field(106, 4, QStringLiteral("BIKIME"), QStringLiteral("@s30")));
        band.add(Item::field(208, 4, QStringLiteral("OSEMENITELJ"), QStringLiteral("@s30")));
        band.add(Item::field(240, 4, QStringLiteral("VLASNIKMESTO"), QStringLiteral("@s50")));
    }
    def.addGroup({.name = QStringLiteral("sluzba"), .fields = {QStringLiteral("SH_SLUZBE")}, .pageBreakAfter = true,
                  .restartPageNumbers = true});
    report::Band &end = def.addBand(report::Band::groupFooter(QStringLiteral("sluzba"), 14));
    end.add(Item::line(0, 8, 90, 8));
    end.add(Item::text(0, 9, listText(QStringLiteral("@s50"), listSetting("NAZIVFIRME"))));
    end.add(Item::line(180, 8, 270, 8));
    end.add(Item::field(180, 9, QStringLiteral("NAZIVROO"), QStringLiteral("@s30")));
    std::unique_ptr<report::ViewReport> print;
    if (central) {
        print = std::make_unique<report::ViewReport>(s, EIOSEMEN::def(), def);
        print->view().setFilter(data::Condition::compare(0, EIOSEMEN::F::KOD, data::Condition::Op::Equal, printedCode)
                                && data::Condition::compare(0, EIOSEMEN::F::GODINA, data::Condition::Op::Equal, q.year)
                                && data::Condition::compare(0, EIOSEMEN::F::KVARTAL, data::Condition::Op::Equal, q.quarter));
        print->view().orderByKey(EIOSEMEN::Key::PO_KODU);
    } else {
        print = std::make_unique<report::ViewReport>(s, EIOSEMEN_L::def(), def);
        print->view().orderByKey(EIOSEMEN_L::Key::PO_KODU);
    }
    // The rows are numbered from 1 in each office.
    auto office = std::make_shared<QVariant>();
    print->onRecord([office](report::ReportEngine &e, const report::Row &row) {
        const QVariant current = row.value(QStringLiteral("SH_SLUZBE"));
        const int number = current == *office ? e.value(QStringLiteral("REDNI")).toInt() + 1 : 1;
        *office = current;
        e.setValue(QStringLiteral("REDNI"), number);
    });
    return print;
}

} // namespace registers

namespace {

const QString kNoCode = QStringLiteral("Ovaj spisak nema kod i ne moze se overiti!");
const QString kSendFailed = QStringLiteral("Greska prilikom slanja u GOO! Ponovite slanje.");

// Prints the list; the work table's print may first send it under its code.
ui::ResponseCode printList(data::Session &s, const QString &code, bool central, QWidget *parent)
{
    ui::ProcedureCall copiesCall;
    if (ui::ProcedureRegistry::program().call(QStringLiteral("IzborBrojaKopija"), ui::RequestCode::None, copiesCall, parent)
        != ui::ResponseCode::Completed)
        return ui::ResponseCode::Cancelled;
    QString printed = central ? code : QString();
    if (!central
        && ui::MessageBox::show(QStringLiteral("Konacna verzija, zelite li je automatski poslati i u GOO?"),
                                QStringLiteral("SLANJE U GOO"), ui::MessageIcon::Exclamation, QStringLiteral("Da|Ne"), 2)
               == 1) {
        const rv::SendOutcome sent = rv::sendList(s, QStringLiteral("EIOSEMEN_L"), QStringLiteral("EIOSEMEN"), code);
        if (sent.result) {
            printed = code;
            ui::MessageBox::show(QStringLiteral("Poslato u GOO pod kodom: ") + code.trimmed());
        } else {
            ui::MessageBox::show(QString::number(sent.result.code()) + QStringLiteral("# ") + sent.result.text());
            ui::MessageBox::show(kSendFailed, QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true);
        }
    }
    auto print = registers::inseminationListPrint(s, central, printed);
    print->request().copies = std::max(1, common::numberOfCopies());
    const ui::ResponseCode response = reportui::runReport(print->controller(), print->request(), parent);
    ui::AppState::instance().printer().setCopyCount(1);
    if (printed.trimmed().isEmpty())
        ui::MessageBox::show(kNoCode);
    return response;
}

// ---- the list ----

class SpisakOsemenjenih : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using F = EIOSEMEN_L::F;
        ui::ListOf<EIOSEMEN_L> l;
        l.title = QStringLiteral("SPISAK OSEMENJINIH GRLA");
        l.order(QStringLiteral("&1) DATUM O"), EIOSEMEN_L::Key::PO_KODU);
        l.column(QStringLiteral("IDG"), F::ID, QStringLiteral("@s13"));
        l.column(QStringLiteral("DEO"), F::DEOGME, QStringLiteral("@s1"));
        l.column(QStringLiteral("HB"), F::GMEBROJ, QStringLiteral("@s10"));
        l.column(QStringLiteral("RASA"), F::RASA, QStringLiteral("@s3"));
        l.column(QStringLiteral("DATUM T"), F::DATUMPTELENJAVN, QStringLiteral("@d5b"));
        l.column(QStringLiteral("DATUM O"), F::DATUMVOVN, QStringLiteral("@d5"));
        l.column(QStringLiteral("VO broj"), F::VOBROJ, QStringLiteral("@n3"));
        l.column(QStringLiteral("BIK HB"), F::BIKHB, QStringLiteral("@s15"));
        l.column(QStringLiteral("IME BIKA"), F::BIKIME, QStringLiteral("@s30"));
        l.column(QStringLiteral("DATUM K"), F::DATUMKONTROLEVN, QStringLiteral("@d5b"));
        l.column(QStringLiteral("+/-"), F::REZULTAT, QStringLiteral("@s1"));
        l.column(QStringLiteral("VLASNIK"), F::VALSNIKIME, QStringLiteral("@s50"));
        for (ui::ListColumn &c : l.columns)
            c.editable = false;
        l.prepare(QStringLiteral("OdrediKvartalOsemen"), [this] { return fill(); }, {&EIOSEMEN_L::def()});
        l.action({.name = QStringLiteral("print"), .text = QStringLiteral("&SPISAK OSEMENJENIH GRLA"),
                  .run = [this](ui::ListWindow &list, const data::FilterExpression &) {
                      const QString typed = m_typedCode ? m_typedCode->text().trimmed() : QString();
                      (void)printList(*list.session(), typed.isEmpty() ? m_code : typed, !typed.isEmpty(), list.widget());
                  }});
        d = std::move(l);
    }

    int startup() override
    {
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        auto *row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("KOD:")));
        m_typedCode = new QLineEdit;
        m_typedCode->setObjectName(QStringLiteral("code"));
        m_typedCode->setMaxLength(40);
        m_typedCode->setMinimumWidth(300);
        row->addWidget(m_typedCode);
        row->addWidget(new QLabel(QStringLiteral("AKO UNESETE KOD ISPIS IDE SA SERVERA GOO")));
        row->addStretch();
        bottomArea()->addLayout(row);
        return 0;
    }

private:
    bool fill()
    {
        data::Session &s = *session();
        s.setName(data::NameVar{EIOSEMEN_L::def().nameVariable}, QStringLiteral("#zzz_spisosem"));
        ListQuarter &q = listQuarter();
        const ui::Period p = ui::AppState::instance().period();
        const core::Clock &clock = core::Clock::current();
        m_code = rv::listCode(listSetting("MaticniBrojOOO"), q.year, q.quarter, clock.today(), clock.clockNow());
        q.code = m_code;
        const QList<rv::LabelledStatement> statements =
            rv::inseminationList(s.dialect(), QStringLiteral("EIOSEMEN_L"), {q.year, q.quarter, p.from, p.to}, m_code,
                                 listSetting("MaticniBrojOOO"));
        ui::ProcessWindow progress;
        progress.setProcedureName(procedureName());
        progress.setWindowTitle(QStringLiteral("OBRADA U TOKU..."));
        progress.setCancellable(false);
        progress.setRange(statements.size());
        QStringList failures;
        progress.run([&](ui::ProcessWindow &w) {
            if (data::Result r = s.access<EIOSEMEN_L>().open(); !r) {
                failures << QString::number(r.code()) + r.text();
                return false;
            }
            failures << rv::runEach(s, statements, [&](int done, int) { w.setProgress(done + 1); });
            return false;
        });
        for (const QString &f : failures)
            ui::MessageBox::show(f);
        return true;
    }

    QString m_code;
    QLineEdit *m_typedCode = nullptr;
};

} // namespace

namespace registers {

void registerQuarterlyListProcedures(ui::ProcedureRegistry &r)
{
    r.add(QStringLiteral("OdrediKvartalOsemen"), K::Form, S::CallersSession,
          [](const ui::ProcedureCall &call) { return (new OdrediKvartalOsemen(call))->execute(); });
    r.add(QStringLiteral("SpisakOsemenjenih"), K::ListWindow, S::OwnSession,
          [](const ui::ProcedureCall &call) { return (new SpisakOsemenjenih(call))->execute(); });
    // By name they print the last list built (its work table on the caller's session).
    r.add(QStringLiteral("IspisSpiskaOsemenjenih"), K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        return call.session ? printList(*call.session, listQuarter().code, false, call.caller) : ui::ResponseCode::Cancelled;
    });
    r.add(QStringLiteral("IspisSpiskaOsemenjenihKOD"), K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        return call.session ? printList(*call.session, listQuarter().code, true, call.caller) : ui::ResponseCode::Cancelled;
    });
}

} // namespace registers

} // namespace krave
