/*
 * Opens, totals, prints and sends the list of animals culled in a period. Startup checks the
 * profile, asks for the period, fills the work table and then builds the list over it. Totals and
 * print read that table again, joined to the animals and narrowed by the list's query, while the
 * send is not given the query. Printing reads the office first, then sends if the user agrees, and
 * puts the mark the send answered on the print. Shutdown drops the work table.
 */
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

#include "platform/data/view.h"

#include <QtGui/QGuiApplication>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <mutex>

namespace cattle::herdcounts {
using namespace ::common;

namespace ce = common::ereports;

// The mark is only as fine as a second: a send at 14:07:09 ends in "-140709", and so does another
// within that second. sendCulledList tells the two apart with a suffix.
QString culledMark(qint32 today, qint32 clock)
{
    return core::Picture::cached(QStringLiteral("@d10-")).format(QVariant(today)) + QLatin1Char('-')
           + core::Picture::cached(QStringLiteral("@t5")).format(QVariant(clock));
}

namespace {
// Guards g_sendHook, which is set and read through the two functions below and nowhere else.
std::mutex g_sendHookMutex;
ce::StepHook g_sendHook;

// Answers a copy made under the lock, so the send runs its hook without holding the mutex, and
// setting another hook does not change a send already under way.
ce::StepHook sendHookForTests()
{
    std::lock_guard<std::mutex> lock(g_sendHookMutex);
    return g_sendHook;
}
} // namespace

void setCulledSendStepHookForTests(ce::StepHook hook)
{
    std::lock_guard<std::mutex> lock(g_sendHookMutex);
    g_sendHook = std::move(hook);
}

// Tries `mark`, then `mark`-2 up to `mark`-99, and stops at the first outcome that is not "mark
// taken". Any other failure is answered at once, since another mark would not cure it.
CulledSendOutcome sendCulledList(data::Session &session, const cattle::ereports::HerdReportProfile &tables, const data::TableDef &central,
                                 const ce::Organisation &organisation, const ce::Period &period, const QString &mark,
                                 const ce::StepHook &hook)
{
    ce::CentralReport report = cattle::ereports::culledReport(central, tables);
    // The e-report's own columns are extended with the one that carries the mark, so the rows of
    // one send can be told from those of another.
    report.columns.append({QStringLiteral("KOD_OZNAKA"), ce::CentralColumn::Code, QString()});
    // The same texts go into sendMarked and into the comparison below. With two different sets a
    // taken mark would not be recognised and the search would end at the first candidate.
    const ce::SendTexts texts;
    CulledSendOutcome result;
    for (int n = 1; n <= 99; ++n) {
        const QString candidate = n == 1 ? mark : QStringLiteral("%1-%2").arg(mark).arg(n);
        const ce::SendOutcome out = ce::sendMarked(session, report, organisation, period, candidate, {}, hook, texts);
        // A taken mark has no code of its own: it is known by nothing sent, no failed step and
        // exactly this message for this candidate. All three must hold before the next mark is
        // tried.
        if (!out.sent && out.failedStep == 0 && out.message == texts.codeTaken.arg(candidate))
            continue;   // sent under this mark before: the next one
        result.sent = out.sent;
        result.rows = out.rows;
        // The left-out figures and the mark are passed on only for rows that went. After a failure
        // they stay 0 and empty, and `message` carries the reason.
        result.leftOut = out.sent ? out.leftOut : 0;
        result.leftOutUncounted = out.sent ? out.leftOutUncounted : QString();
        result.mark = out.sent ? candidate : QString();
        result.message = out.message;
        return result;
    }
    // Reached when all 99 candidates were taken: `sent` stays false, and the message names the
    // mark without a suffix.
    result.message = texts.codeTaken.arg(mark);
    return result;
}

// Finds the central table by the profile's label in the session's dictionary.
// missingCulledListRole has checked that label before the window opens; another caller must do the
// same.
CulledSendOutcome sendCulledList(data::Session &session, const CulledListProfile &profile, const ce::Period &period,
                                 const QString &mark, const ce::StepHook &hook)
{
    return sendCulledList(session, profile.selection.tables, Internal::tableOf(session.dictionary(), profile.central),
                          ce::organisationFromSettings(profile.organisationIdSetting), period, mark, hook);
}

data::Result culledCentralPeriod(data::Session &session, ce::Period *period)
{
    return cattle::ereports::periodFromEiperiodi(session, QStringLiteral("Izlucena"), period);
}

CulledTotals culledTotals(const QList<qint32> &agesInDays)
{
    CulledTotals t;
    t.animals = int(agesInDays.size());
    // Summed in 64 bits, as the ages of a long list could pass the range of qint32.
    qint64 sum = 0;
    for (qint32 days : agesInDays)
        sum += days;
    // Ages 1000 and 1001 give 2001 / 2 = 1000. The test for no animals keeps an empty list from
    // dividing by zero.
    t.averageDays = t.animals ? int(sum / t.animals) : 0;   // integer division truncates toward zero
    return t;
}

// Like the two texts after it, this takes a result that failed, because it ends with the words of
// that result's error.
QString culledListUnfilled(const data::Result &failed)
{
    return QStringLiteral("Izlučena grla perioda nisu pročitana, pa je spisak prazan ili nepotpun i ne treba ga ni "
                          "štampati ni slati. Zatvorite spisak i otvorite ga ponovo; ako se greška ponovi, javite je "
                          "podršci.\n#A ")
           + failed.error().engineWords();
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

QString culledLeftOutUncounted(const QString &mark, const QString &engineWords)
{
    // The mark is put in before the engine's words are appended, so a "%1" inside those words is
    // left as it is.
    return QStringLiteral("Spisak izlučenih je poslat u GOO pod oznakom %1, ali nije prebrojano koliko grla spiska nije "
                          "poslato (grla bez vlasnika, mesta ili službe u evidenciji), pa se ne zna "
                          "da li je poslat ceo spisak. Spisak se štampa sa tom oznakom. Zatvorite spisak, otvorite ga ponovo i "
                          "pošaljite ga još jednom (novo slanje dobija svoju oznaku); ako se greška ponovi, javite je "
                          "podršci.\n")
               .arg(mark)
           + engineWords;
}

// Checks from the cheapest to the most dependent: empty roles, the column function, the tables,
// then the print layout. The empty roles are answered together, the later checks one at a time.
// The office manager is not asked for, as readOffice copes without it.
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
    // The labels are known to be filled by now, so a failed lookup means that the dictionary lacks
    // the table, and its label is the answer.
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
    // Works on the whole period and replaces only its two days, so the breed, the office and
    // whatever else the period holds are still there for the dialog to offer.
    ui::Period p = state.period();
    p.from = year.from;
    p.to = year.to;
    state.setPeriod(p);
}

// The choice is taken once in startup(), and the fill, the heading, the print, the send and the
// program's actions all read that copy. A later change of the application's period therefore does
// not move an open list away from the rows it was filled with.
class CulledListWindow : public ui::ListWindow
{
public:
    CulledListWindow(const ui::ProcedureCall &call, CulledListProfile profile) : ListWindow(call), m_profile(std::move(profile))
    {
    }

protected:
    void declare(ui::ListDeclaration &d) override
    {
        // An incomplete profile must not get further: its labels may name no table, and calling an
        // unset `columns` throws.
        if (!missingCulledListRole(m_profile, session()->dictionary()).isEmpty())
            return;   // refused in startup()
        const data::TableDef &work = Internal::tableOf(session()->dictionary(), m_profile.selection.tables.culledWork);
        // Only the address is kept, so `work` has to be the dictionary's own definition and not a
        // local copy.
        d.primary = &work;
        d.title = m_profile.title;
        d.headerSorting = true;
        // The rows' animals, as the print joins them (the query may ask of them).
        joinAnimals(d, work);
        m_profile.columns(d, work, m_profile.queryFamily);
        // Runs after the program's column function, so a column it declared editable is read-only
        // here all the same.
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"),
                  .run = [this](ui::ListWindow &, const data::FilterExpression &query) { print(query); }});
        // `a` ends with the loop, so its function is copied into the closure. The choice is read
        // through `this` at the click, so it need not be known when the action is declared.
        for (const CulledAction &a : m_profile.actions)
            d.action({.name = a.name, .text = a.text, .run = [this, run = a.run](ui::ListWindow &list, const data::FilterExpression &) {
                run(list, m_choice);
                list.list()->refresh();
            }});
    }

    // A result other than 0 means the window does not open. The steps depend on their order: the
    // preset must precede the dialog that offers it, and the choice must be read back before the
    // fill uses it.
    int startup() override
    {
        // A profile is filled in code over a dictionary built in: one that
        // names no role is the program's fault, which its tests catch.
        if (const QString missing = missingCulledListRole(m_profile, session()->dictionary()); !missing.isEmpty()) {
            qWarning("The culled list's profile names no %s.", qPrintable(missing));
            return 1;
        }
        presetProductionYear(m_profile.yearSetting, call().caller);
        // An answer other than Completed leaves before the work table is touched.
        if (callProcedure(QStringLiteral("UnosPeriodaIns")) != ui::ResponseCode::Completed)
            return 1;
        const ui::Period p = ui::AppState::instance().period();
        // The year is left at 0 because send() takes it from the central period. The office is
        // kept as text in the period: " 12 " becomes 12, and a blank or non-numeric one becomes 0.
        m_choice = {{0, p.from, p.to}, p.breed.trimmed(), p.regionalOffice.trimmed().toInt()};
        data::Result filled;
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, call().caller);
        progress.setProcedureName(procedureName());
        progress.setCancellable(false);
        // One step before the fill and one after it, so the bar stands halfway while the fill
        // runs.
        progress.setRange(2);
        progress.setText(QStringLiteral("Obrada u toku..."));
        progress.run([&](ui::ProcessWindow &w) {
            w.step();
            filled = fill();
            w.step();
            return false;
        });
        // A failed fill is told but does not stop the opening, so the list may be empty or hold
        // part of the rows.
        if (!filled)
            ui::MessageBox::show(culledListUnfilled(filled), m_profile.title, ui::MessageIcon::Error, QStringLiteral("&OK"), 1,
                                 true, call().caller);
        // Comes after the fill, so that the list is built over rows already in place. The areas
        // and the list below are used only once this has succeeded.
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        auto *top = new QLabel(QStringLiteral("ZA PERIOD OD %1 DO %2     RASE %3")
                                   .arg(culledDay(m_choice.period.from), culledDay(m_choice.period.to), m_choice.breed));
        top->setObjectName(QStringLiteral("period"));
        topArea()->addWidget(top);
        m_count = new QLabel;
        m_count->setObjectName(QStringLiteral("count"));
        bottomArea()->addWidget(m_count);
        // The label must exist before this connection, since showTotals() writes to it. A reload
        // during the base startup came too early to be heard, hence the direct call that follows.
        connect(list(), &ui::RecordListView::rowsReloaded, this, [this] { showTotals(); });
        showTotals();
        return 0;
    }

    // The base window shuts down first, so the table is dropped only after the list over it has
    // ended. The result of the drop is ignored, as the window is closing anyway.
    void shutdown() override
    {
        ListWindow::shutdown();
        if (session())
            (void)session()->access(Internal::tableOf(session()->dictionary(), m_profile.selection.tables.culledWork)).drop();
    }

private:
    // The program's fill, or the selection's without the closed lactations.
    data::Result fill()
    {
        // A fill of the program's own must write to the selection's `culledWork` table, because
        // the list, the totals and the send all work from that one.
        if (m_profile.fill)
            return m_profile.fill(*session(), m_choice);
        // A copy, so the profile keeps the selection as the program gave it.
        cattle::ereports::CulledSelection selection = m_profile.selection;
        selection.breed = m_choice.breed;
        selection.office = m_choice.office;
        selection.lactations = false;
        return cattle::ereports::fillCulledWorkTable(*session(), selection, m_choice.period);
    }

    // A template because both the list's declaration and a plain view take the same join. Being an
    // inner join, it drops a row whose animal is not found, and sharing it keeps the list and its
    // totals on the same rows.
    template<class View>
    void joinAnimals(View &view, const data::TableDef &work)
    {
        const CulledPrintLayout &l = m_profile.print;
        const data::TableDef &animals = Internal::tableOf(session()->dictionary(), l.animals);
        view.join(animals, data::View::Join::Inner,
                  {{Internal::fieldOf(work, l.workAnimal), Internal::fieldOf(animals, l.animalIdentifier)}});
    }

    // "Ukupno grla:" (and "Prosek dana:") over every row the list's query
    // lets through; totals of a part of the rows would pass for the list's,
    // so a read that fails shows none and is told.
    void showTotals()
    {
        const data::TableDef &work = Internal::tableOf(session()->dictionary(), m_profile.selection.tables.culledWork);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        data::View view(*session(), work);
        joinAnimals(view, work);
        // The condition is taken from the list at each call, so the totals follow the query in
        // force when the rows were reloaded.
        view.setFilter(list()->query().condition(session()->dialect()));
        const int born = work.fieldIndex("DATUM");
        const int culled = work.fieldIndex("DATUMI");
        QList<qint32> ages;
        data::Result read = view.open();
        if (read) {
            // Reads in pages of 500, so 1200 rows take three: 500, 500 and 200. Both days are day
            // numbers, so their difference is the age in days: born on 80000 and culled on 82500
            // gives 2500.
            for (read = view.first(500); read; read = view.next(500)) {
                for (const data::ViewRow &row : view.page())
                    ages << view.value(row, 0, culled).toInt() - view.value(row, 0, born).toInt();
                if (view.atEnd())
                    break;
            }
            // Running out of rows is the normal end and not a failure. An empty list answered this
            // way gets totals of 0 instead of the error text.
            if (read.code() == data::RecordNotFound)
                read = {};   // past the last row
            view.close();
        }
        // Restored before either outcome is shown, so the message box below does not appear under
        // the wait cursor.
        QGuiApplication::restoreOverrideCursor();
        const CulledTotalsLook &look = m_profile.totals;
        // The average's picture also works as its switch: left empty, neither the totals line nor
        // the error text mentions the average.
        const bool average = !look.averageDays.isEmpty();
        if (!read) {
            m_count->setText(average ? QStringLiteral("Ukupno grla: -     Prosek dana: -") : QStringLiteral("Ukupno grla: -"));
            ui::MessageBox::show(QStringLiteral("Ukupan broj grla%1 nije izračunat: redovi spiska nisu pročitani. "
                                                "Osvežite spisak ili ga zatvorite i otvorite ponovo; ako se greška ponovi, "
                                                "javite je podršci.\n")
                                         .arg(average ? QStringLiteral(" i prosek dana") : QString())
                                     + read.error().engineWords(),
                                 m_profile.title, ui::MessageIcon::Error, QStringLiteral("&OK"), 1, true, widget());
            return;
        }
        const CulledTotals t = culledTotals(ages);
        // Without a picture the number is written as it is, with no width or padding.
        const QString count = look.count.isEmpty() ? QString::number(t.animals)
                                                   : core::Picture::cached(look.count).format(QVariant(t.animals));
        QString text = QStringLiteral("Ukupno grla: %1").arg(count);
        if (average)
            text += QStringLiteral("     Prosek dana: %1").arg(core::Picture::cached(look.averageDays).format(QVariant(t.averageDays)));
        m_count->setText(text);
    }

    // IspisIzlucenih.
    void print(const data::FilterExpression &query)
    {
        const std::optional<int> asked = common::askCopies(*this);
        if (!asked)
            return;
        // An answer of 0 or less still prints one copy; leaving the dialog without an answer has
        // already returned above.
        const int copies = std::max(1, *asked);
        // The office heads the print: read before anything is sent, so that a
        // list that cannot be printed whole is not sent either.
        QString officeName, officeManager;
        if (const data::Result read = readOffice(&officeName, &officeManager); !read) {
            ui::MessageBox::show(culledOfficeUnread(read), QStringLiteral("eIzlucena"), ui::MessageIcon::Error,
                                 QStringLiteral("&OK"), 1, true, widget());
            return;
        }
        // Stays empty when the user declines the send, so the print can carry a real mark, "." for
        // a failed send, or nothing.
        QString mark;
        // Only the first button, "Da", sends. Any other answer goes straight on to the print.
        if (ui::MessageBox::show(QStringLiteral("Konacna vrezija spiska izlucenih, zelite li je automatski poslati i u GOO?"),
                                 QStringLiteral("eIzlucena"), ui::MessageIcon::Exclamation, QStringLiteral("Da|Ne"), 2,
                                 false, widget()) == 1)
            mark = send();
        CulledPrintValues values;
        values.organisationName = culledSetting(QStringLiteral("NAZIVFIRME"));
        values.organisationPlace = culledSetting(QStringLiteral("MESTO"));
        values.breed = m_choice.breed;
        values.from = m_choice.period.from;
        values.to = m_choice.period.to;
        values.staff = culledSetting(m_profile.staffSetting);
        values.sendCode = mark;
        values.lastNumber = common::lastSerialNumber();
        values.officeName = officeName;
        values.officeManager = officeManager;
        CulledPrint culledPrint(*session(), m_profile.print, values);
        // The same condition the totals use, so the print is narrowed as the list on screen is.
        culledPrint.setQuery(query.condition(session()->dialect()));
        // A PDF of the list names the report.
        culledPrint.controller().setDocumentInfo({.title = QString(), .author = QString(), .subject = QStringLiteral("IspisIzlucenih"),
                                                  .keywords = QString(), .creator = QString(), .producer = QString()});
        report::ReportRequest request{QString(), copies};
        // When an output is set, the report is written straight to it and the user interface's
        // report runner is not used.
        if (report::PageSink *output = culledPrintOutput())
            culledPrint.runTo(*output, request);
        else
            reportui::runReport(culledPrint.controller(), request, widget());
        // The printer settings belong to the whole application, so they go back to one copy and
        // the number asked for here does not carry over to the next report.
        ui::AppState::instance().printer().setCopyCount(1);
        list()->refresh();
    }

    // The name (and manager) of the chosen office; an office not in the list
    // leaves them empty, a read that fails is answered.
    data::Result readOffice(QString *name, QString *manager)
    {
        const cattle::ereports::HerdReportProfile &t = m_profile.selection.tables;
        // An empty text constant stands in for a manager column the profile does not name, so the
        // statement has two columns either way and value(1) can be read.
        const QString managerColumn = m_profile.officeManager.isEmpty() ? QStringLiteral("''") : m_profile.officeManager;
        data::Statement office(*session(), QStringLiteral("SELECT %1, %2 FROM {%3} WHERE %4 = :s")
                                               .arg(m_profile.officeName, managerColumn, t.offices, t.officeCode));
        // Only the office number is a bound value. Table and column names cannot be bound, so they
        // are put into the text from the profile.
        office.bind(QStringLiteral("s"), m_choice.office);
        data::Result read = office.exec();
        if (read && office.next()) {
            *name = office.value(0).toString().trimmed();
            *manager = office.value(1).toString().trimmed();
        }
        // next() answers false at the end of the rows as well as on a failed read. Asking for the
        // read's result keeps a broken read from passing for an office that is not in the list.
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
        // The period is read before a mark is made, so neither early return has sent anything. The
        // print goes on in both cases.
        if (const data::Result read = culledCentralPeriod(*session(), &central); !read) {
            if (read.code() == data::RecordNotFound) {
                ui::MessageBox::show(QStringLiteral("U GOO nije definisan period za e-izvestaj!"));
                return QString();
            }
            ui::MessageBox::show(culledPeriodUnread(read), QStringLiteral("eIzlucena"), ui::MessageIcon::Error,
                                 QStringLiteral("&OK"), 1, true, widget());
            return QStringLiteral(".");
        }
        const core::Clock &clock = core::Clock::current();
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, widget());
        progress.setProcedureName(QStringLiteral("IspisIzlucenih"));
        progress.setCancellable(false);
        progress.setRange(1);
        CulledSendOutcome out;
        progress.run([&](ui::ProcessWindow &w) {
            w.setProgress(1);
            // The year is the central period's, the days are the list's own. The choice cannot
            // supply the year, as startup() left it at 0.
            out = sendCulledList(*session(), m_profile, {central.year, m_choice.period.from, m_choice.period.to},
                                 culledMark(clock.today(), clock.clockNow()), sendHookForTests());
            return false;
        });
        if (out.sent) {
            // The rows the send could not place are told: the central list is
            // short of them. A count that failed is told too, never taken for
            // none left out.
            if (!out.leftOutUncounted.isEmpty())
                ui::MessageBox::show(culledLeftOutUncounted(out.mark, out.leftOutUncounted), QStringLiteral("eIzlucena"),
                                     ui::MessageIcon::Exclamation);
            else if (out.leftOut > 0)
                ui::MessageBox::show(ce::SendTexts().leftOut.arg(out.leftOut), QStringLiteral("eIzlucena"),
                                     ui::MessageIcon::Exclamation);
            // The mark actually used, which may end in "-2" or higher, so the print and the
            // central rows carry the same one.
            return out.mark;
        }
        ui::MessageBox::show(out.message, QStringLiteral("eIzlucena"), ui::MessageIcon::Error);
        return QStringLiteral(".");
    }

    // The window's own copy, so it does not depend on how long the caller keeps its profile.
    CulledListProfile m_profile;
    CulledChoice m_choice;
    // Null until startup() has made the label, so showTotals() must not run earlier.
    QLabel *m_count = nullptr;
};

} // namespace

ui::ResponseCode openCulledList(const ui::ProcedureCall &call, const CulledListProfile &profile)
{
    return (new CulledListWindow(call, profile))->execute();
}

// The profile is captured by value, so the registered procedure works after the caller's profile
// is gone, and each call opens a new window with a copy of it.
void registerCulledList(ui::ProcedureRegistry &registry, const CulledListProfile &profile)
{
    registry.add(QStringLiteral("SpisakIzlucenih"), ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [profile](const ui::ProcedureCall &call) { return openCulledList(call, profile); });
}

} // namespace cattle::herdcounts
