#include "culledlist.h"

#include "countwindowsupport.h"
#include "culledprint.h"
#include "printsupport.h"

#include "common/ereports/centralsend.h"
#include "common/frame/copiesdialog.h"
#include "common/frame/perioddialogs.h"
#include "common/roles/rolemap.h"
#include "families/cattle/ereports/herdreports.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/statement.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace cattle::herdcounts {
using namespace ::common;

namespace ce = common::ereports;

QString culledMark(qint32 today, qint32 clock)
{
    return core::Picture::cached(QStringLiteral("@d10-")).format(QVariant(today)) + QLatin1Char('-')
           + core::Picture::cached(QStringLiteral("@t5")).format(QVariant(clock));
}

CulledSendOutcome sendCulledList(data::Session &session, const cattle::ereports::HerdReportProfile &tables, const data::TableDef &central,
                                 const ce::Organisation &organisation, const ce::Period &period, const QString &mark)
{
    ce::CentralReport report = cattle::ereports::culledReport(central, tables);
    report.columns.append({QStringLiteral("KOD_OZNAKA"), ce::CentralColumn::Code, QString()});
    const ce::SendTexts texts;
    CulledSendOutcome result;
    for (int n = 1; n <= 99; ++n) {
        const QString candidate = n == 1 ? mark : QStringLiteral("%1-%2").arg(mark).arg(n);
        const ce::SendOutcome out = ce::sendMarked(session, report, organisation, period, candidate, {}, {}, texts);
        if (!out.sent && out.failedStep == 0 && out.message == texts.codeTaken.arg(candidate))
            continue;   // sent under this mark before: the next one
        result.sent = out.sent;
        result.rows = out.rows;
        result.mark = out.sent ? candidate : QString();
        result.message = out.message;
        return result;
    }
    result.message = texts.codeTaken.arg(mark);
    return result;
}

QString culledOfficeUnread(const data::Result &failed)
{
    return QStringLiteral("Spisak izlučenih nije ni poslat ni odštampan: podaci regionalne odgajivačke organizacije "
                          "nisu pročitani. Pokušajte ponovo; ako se greška ponovi, javite je podršci.\n")
           + failed.error().engineWords();
}

QString culledPeriodUnread(const data::Result &failed)
{
    return QStringLiteral("Spisak izlučenih nije poslat u GOO: period za e-izveštaj nije pročitan. Spisak se štampa "
                          "sa oznakom \".\"; proverite vezu sa serverom GOO i pošaljite ga ponovo.\n")
           + failed.error().engineWords();
}

QString missingCulledListRole(const CulledListProfile &p, const data::Dictionary &dictionary)
{
    const cattle::ereports::HerdReportProfile &t = p.selection.tables;
    RoleCheck check;
    check.need({HERDBOOK_ROLE(p, title), HERDBOOK_ROLE(p, yearSetting), HERDBOOK_ROLE(p, organisationIdSetting),
                HERDBOOK_ROLE(p, staffSetting), HERDBOOK_ROLE(p, central), HERDBOOK_ROLE(p, officeName),
                HERDBOOK_ROLE(p, queryFamily), HERDBOOK_ROLE(t, culledWork), HERDBOOK_ROLE(t, offices),
                HERDBOOK_ROLE(t, officeCode)});
    if (!check.missing.isEmpty())
        return check.missing.join(u", ");
    if (!p.columns)
        return QStringLiteral("columns");
    for (const QString *label : {&t.culledWork, &p.central, &t.offices})
        if (!dictionary.table(label->toLatin1().constData()))
            return *label;
    return missingCulledPrintRole(p.print, dictionary);
}

namespace {

QString culledSetting(const QString &name)
{
    return ui::AppState::instance().setting(name).trimmed();
}

QString culledDay(qint32 day)
{
    return core::Picture::cached(QStringLiteral("@d6.")).format(QVariant(day));
}

// Presets the period to the control year of the working year in `yearSetting`
// (1 October of the year before to 30 September), for the period dialog to
// offer: a row left empty is this year's, one that holds no year ("25",
// "2O25") is told over `parent` with the row to mend and is this year's too.
void presetProductionYear(const QString &yearSetting, QWidget *parent)
{
    ui::AppState &state = ui::AppState::instance();
    const ControlYear year = Internal::countYear(yearSetting, parent);
    ui::Period p = state.period();
    p.from = year.from;
    p.to = year.to;
    state.setPeriod(p);
}

class CulledListWindow : public ui::ListWindow
{
public:
    CulledListWindow(const ui::ProcedureCall &call, CulledListProfile profile) : ListWindow(call), m_profile(std::move(profile))
    {
    }

protected:
    void declare(ui::ListDeclaration &d) override
    {
        if (!missingCulledListRole(m_profile, session()->dictionary()).isEmpty())
            return;   // refused in startup()
        const data::TableDef &work = Internal::tableOf(session()->dictionary(), m_profile.selection.tables.culledWork);
        d.primary = &work;
        d.title = m_profile.title;
        d.headerSorting = true;
        d.countRows = true;
        m_profile.columns(d, work, m_profile.queryFamily);
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"),
                  .run = [this](ui::ListWindow &, const data::FilterExpression &query) { print(query); }});
    }

    int startup() override
    {
        // A profile is filled in code over a dictionary built in: one that
        // names no role is the program's fault, which its tests catch.
        if (const QString missing = missingCulledListRole(m_profile, session()->dictionary()); !missing.isEmpty()) {
            qWarning("The culled list's profile names no %s.", qPrintable(missing));
            return 1;
        }
        presetProductionYear(m_profile.yearSetting, call().caller);
        if (callProcedure(QStringLiteral("UnosPeriodaIns")) != ui::ResponseCode::Completed)
            return 1;
        const ui::Period p = ui::AppState::instance().period();
        m_period = {0, p.from, p.to};
        m_breed = p.breed.trimmed();
        m_office = p.regionalOffice.trimmed().toInt();
        cattle::ereports::CulledSelection selection = m_profile.selection;
        selection.breed = m_breed;
        selection.office = m_office;
        selection.lactations = false;
        data::Result filled;
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ProcessingRecords, call().caller);
        progress.setProcedureName(procedureName());
        progress.setWindowTitle(QStringLiteral("Obrada u toku..."));
        progress.setCancellable(false);
        progress.run([&](ui::ProcessWindow &) {
            filled = cattle::ereports::fillCulledWorkTable(*session(), selection, m_period);
            return false;
        });
        if (!filled)
            ui::MessageBox::show(QString::number(filled.code()) + QStringLiteral("#A ") + filled.text());
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        auto *top = new QLabel(QStringLiteral("ZA PERIOD OD %1 DO %2     RASE %3")
                                   .arg(culledDay(m_period.from), culledDay(m_period.to), m_breed));
        top->setObjectName(QStringLiteral("period"));
        topArea()->addWidget(top);
        m_count = new QLabel;
        m_count->setObjectName(QStringLiteral("count"));
        bottomArea()->addWidget(m_count);
        connect(list(), &ui::RecordListView::rowsReloaded, this, [this] { showCount(); });
        showCount();
        return 0;
    }

    void shutdown() override
    {
        ListWindow::shutdown();
        if (session())
            (void)session()->access(Internal::tableOf(session()->dictionary(), m_profile.selection.tables.culledWork)).drop();
    }

private:
    void showCount()
    {
        // The rows the list shows (its query applies).
        m_count->setText(QStringLiteral("Ukupno grla: %1").arg(std::max<qint64>(0, list()->totalRows())));
    }

    // IspisIzlucenih.
    void print(const data::FilterExpression &query)
    {
        const std::optional<int> asked = common::askCopies(*this);
        if (!asked)
            return;
        const int copies = std::max(1, *asked);
        // The office heads the print: read before anything is sent, so that a
        // list that cannot be printed whole is not sent either.
        QString officeName, officeManager;
        if (const data::Result read = readOffice(&officeName, &officeManager); !read) {
            ui::MessageBox::show(culledOfficeUnread(read), QStringLiteral("eIzlucena"), ui::MessageIcon::Error,
                                 QStringLiteral("&OK"), 1, true, widget());
            return;
        }
        QString mark;
        if (ui::MessageBox::show(QStringLiteral("Konacna vrezija spiska izlucenih, zelite li je automatski poslati i u GOO?"),
                                 QStringLiteral("eIzlucena"), ui::MessageIcon::Exclamation, QStringLiteral("Da|Ne"), 2,
                                 false, widget()) == 1)
            mark = send();
        CulledPrintValues values;
        values.organisationName = culledSetting(QStringLiteral("NAZIVFIRME"));
        values.organisationPlace = culledSetting(QStringLiteral("MESTO"));
        values.breed = m_breed;
        values.from = m_period.from;
        values.to = m_period.to;
        values.staff = culledSetting(m_profile.staffSetting);
        values.sendCode = mark;
        values.lastNumber = common::lastSerialNumber();
        values.officeName = officeName;
        values.officeManager = officeManager;
        CulledPrint culledPrint(*session(), m_profile.print, values);
        culledPrint.setQuery(query.condition(session()->dialect()));
        report::ReportRequest request{QString(), copies};
        if (report::PageSink *output = culledPrintOutput())
            culledPrint.runTo(*output, request);
        else
            reportui::runReport(culledPrint.controller(), request, widget());
        ui::AppState::instance().printer().setCopyCount(1);
        list()->refresh();
    }

    // The name (and manager) of the chosen office; an office not in the list
    // leaves them empty, a read that fails is answered.
    data::Result readOffice(QString *name, QString *manager)
    {
        const cattle::ereports::HerdReportProfile &t = m_profile.selection.tables;
        const QString managerColumn = m_profile.officeManager.isEmpty() ? QStringLiteral("''") : m_profile.officeManager;
        data::Statement office(*session(), QStringLiteral("SELECT %1, %2 FROM {%3} WHERE %4 = :s")
                                               .arg(m_profile.officeName, managerColumn, t.offices, t.officeCode));
        office.bind(QStringLiteral("s"), m_office);
        data::Result read = office.exec();
        if (read && office.next()) {
            *name = office.value(0).toString().trimmed();
            *manager = office.value(1).toString().trimmed();
        }
        if (read)
            read = office.readResult();
        return read;
    }

    // The send of every row of the list: its mark, "." when it failed (the
    // period not read among the failures), empty when the central database
    // names no period for it.
    QString send()
    {
        ce::Period central;
        if (const data::Result read = cattle::ereports::periodFromEiperiodi(*session(), QStringLiteral("Izlucena"), &central);
            !read) {
            if (read.code() == data::RecordNotFound) {
                ui::MessageBox::show(QStringLiteral("U GOO nije definisan period za e-izvestaj!"));
                return QString();
            }
            ui::MessageBox::show(culledPeriodUnread(read), QStringLiteral("eIzlucena"), ui::MessageIcon::Error,
                                 QStringLiteral("&OK"), 1, true, widget());
            return QStringLiteral(".");
        }
        const core::Clock &clock = core::Clock::current();
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ProcessingRecords, widget());
        progress.setProcedureName(QStringLiteral("IspisIzlucenih"));
        progress.setCancellable(false);
        progress.setRange(1);
        CulledSendOutcome out;
        progress.run([&](ui::ProcessWindow &w) {
            w.setProgress(1);
            out = sendCulledList(*session(), m_profile.selection.tables, Internal::tableOf(session()->dictionary(), m_profile.central),
                                 ce::organisationFromSettings(m_profile.organisationIdSetting),
                                 {central.year, m_period.from, m_period.to}, culledMark(clock.today(), clock.clockNow()));
            return false;
        });
        if (out.sent)
            return out.mark;
        ui::MessageBox::show(out.message, QStringLiteral("eIzlucena"), ui::MessageIcon::Error);
        return QStringLiteral(".");
    }

    CulledListProfile m_profile;
    ce::Period m_period;
    QString m_breed;
    int m_office = 0;
    QLabel *m_count = nullptr;
};

} // namespace

void registerCulledList(ui::ProcedureRegistry &registry, const CulledListProfile &profile)
{
    registry.add(QStringLiteral("SpisakIzlucenih"), ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [profile](const ui::ProcedureCall &call) { return (new CulledListWindow(call, profile))->execute(); });
}

} // namespace cattle::herdcounts
