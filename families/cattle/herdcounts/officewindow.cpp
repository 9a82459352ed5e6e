/*
 * Counts the cattle per breed and regional office, lets the user correct the counts in the list,
 * and opens from there the daily turnover of one office and breed or the print. fill() runs the
 * count for the control year and keeps that year for the print's heading. Each reload of the rows
 * then goes through keepTotals(), which brings UKUPNO back in line with the counts after an edit.
 * The turnover window only reads: it is given the current row's office and breed and filters the
 * turnover table by them.
 */
#include "officewindow.h"

#include "countwindowsupport.h"
#include "herdcountprint.h"
#include "printsupport.h"

#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tabledef.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace cattle::herdcounts {

namespace {

// VidiObrtStadaGO: the turnover of one office and breed, day by day.
class OfficeTurnoverWindow : public ui::ListWindow
{
public:
    OfficeTurnoverWindow(const ui::ProcedureCall &call, const QString &turnover, const QString &dayPicture, int office,
                         const QString &breed)
        : ListWindow(call), m_turnover(turnover), m_dayPicture(dayPicture), m_office(office), m_breed(breed)
    {
    }

protected:
    void declare(ui::ListDeclaration &d) override
    {
        const data::TableDef &t = Internal::tableOf(session()->dictionary(), m_turnover);
        const QString prefix = Internal::rowName(t, QString());
        d.primary = &t;
        d.title = QStringLiteral("OBRT STADA");
        // In the order of office, breed and day, the locator on the day (the
        // office and breed are the list's own).
        d.order(QStringLiteral("&1) DAN"), t.keyIndex("po_sluzbi")).locatorField = t.fieldIndex("DAN");
        d.column(QStringLiteral("DAN"), t.fieldIndex("DAN"), m_dayPicture).editable = false;
        d.column(QStringLiteral("BROJ KRAVA"), t.fieldIndex("STANJE"), QStringLiteral("@n-14")).editable = false;
        // The filter below refers to these two values by name, so the names must match its text.
        // Passing them as values also means the breed needs no quoting there.
        d.value(QStringLiteral("SLUZBA"), [this] { return QVariant(m_office); });
        d.value(QStringLiteral("RASAGO"), [this] { return QVariant(m_breed); });
        d.filter = QStringLiteral("%1SH_SLUZBE = SLUZBA AND %1RASA = RASAGO").arg(prefix);
        // Adds up the cows over the days listed: three days with 10, 10 and 12 cows give 32.
        // startup() fetches the total again by this same name.
        d.total(QStringLiteral("UKUPNO"), ui::ListTotal::Sum, prefix + QStringLiteral("STANJE"));
    }
    int startup() override
    {
        // The base class goes first, since the areas and the list used below belong to the window
        // it sets up; its refusal is passed on unchanged.
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        // The office is padded to two digits, so office 7 shows as "07", as the "@n02" column of
        // the calling list does. The breed is filled in last, so a percent sign in it cannot be
        // taken for a place marker.
        topArea()->addWidget(
            new QLabel(QStringLiteral("Služba: %1   Rasa: %2").arg(m_office, 2, 10, QLatin1Char('0')).arg(m_breed)));
        auto *total = new QLabel;
        total->setObjectName(QStringLiteral("UKUPNO"));
        bottomArea()->addWidget(total);
        auto show = [this, total] {
            total->setText(QStringLiteral("Ukupno: %1").arg(list()->total(QStringLiteral("UKUPNO")).toLongLong()));
        };
        connect(list(), &ui::RecordListView::totalsChanged, this, show);
        // Called once by hand, because the total may have been worked out before the signal was
        // connected; the label would otherwise stay empty until the next change.
        show();
        return 0;
    }

private:
    QString m_turnover;
    QString m_dayPicture;
    int m_office;
    QString m_breed;
};

// The nine counts that make up UKUPNO, the same nine the print sets before its total; the feeding
// days are not among them. A count added to the row has to be added here too, or keepTotals()
// would reset the total without it.
const char *const kTotal = "BIKOVA + KRAVAPOSLE + JUNICES + JUNICEO + JUNADM + JUNADZ + TELADM + TELADZ + TOV";

class OfficeCountWindow : public ui::ListWindow
{
public:
    OfficeCountWindow(const ui::ProcedureCall &call, OfficeCountOptions options)
        : ListWindow(call), m_options(std::move(options))
    {
    }

protected:
    void declare(ui::ListDeclaration &d) override
    {
        if (!missingOfficeCountName(m_options, session()->dictionary()).isEmpty())
            return;   // refused in startup()
        const data::TableDef &work = Internal::tableOf(session()->dictionary(), m_options.profile.officeCount);
        const auto f = [&work](const char *name) { return work.fieldIndex(name); };
        d.primary = &work;
        d.title = QStringLiteral("BROJNO STANJE GOVEDA");
        d.editInPlace = true;
        d.storeSortOrder = true;
        d.order(QStringLiteral("&1) Rasa"), work.keyIndex("po_rasi"));
        d.order(QStringLiteral("&2) Služba"), work.keyIndex("po_sluzbi"));
        // Breed and office say which row this is, so they are locked although the list is edited
        // in place; the feeding days stay open to correction.
        d.column(QStringLiteral("RASA"), f("RASA"), m_options.look.breed).editable = false;
        d.column(QStringLiteral("Sluzba"), f("SH_SLUZBE"), QStringLiteral("@n02")).editable = false;
        Internal::countColumns(d, work, true);
        d.column(QStringLiteral("hr. dana"), f("HRDANI"), m_options.look.feedingDays);
        // The captured reference binds to the dictionary's table and not to a local of declare(),
        // so it still holds when the action runs later.
        d.action({.name = QStringLiteral("turnover"), .text = QStringLiteral("&OBRT STADA"), .run = [this, &work](auto &, auto &) {
            const data::TableDef &t = work;
            // Office and breed are read before the other window opens and handed over as plain
            // values, so that window does not depend on this list's current row.
            const QVariant office = currentValue(t, "SH_SLUZBE");
            const QVariant breed = currentValue(t, "RASA");
            // A copy of this window's call with its own name, a cleared request and this window as
            // caller, so the turnover opens as a procedure of its own.
            ui::ProcedureCall c = call();
            c.name = QStringLiteral("VidiObrtStadaGO");
            c.request = ui::RequestCode::None;
            c.caller = widget();
            (new OfficeTurnoverWindow(c, m_options.profile.turnover, m_options.look.turnoverDay, office.toInt(),
                                      breed.toString()))
                ->execute();
            list()->refresh();
        }, .withCurrentRow = true});
        d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"), .run = [this](auto &, auto &) {
            const CountNames &n = m_options.names;
            // No query is set, so the whole count is printed. Year and day both come from m_year
            // as fill() left it, and match the rows counted.
            HerdCountPrint print(*session(), m_options.profile, n,
                                 {Internal::setting(n.nameSetting), Internal::setting(n.addressSetting),
                                  Internal::setting(n.placeSetting), m_year.year, m_year.to},
                                 false);
            report::ReportRequest request;
            reportui::runReport(print.controller(), request, widget());
        }, .needsRows = false, .inMenu = false});   // the pop-up menu offers the turnover alone
        // The turnover table is listed with the work table, as "&OBRT STADA" shows its rows.
        d.prepare(QString(), [this] { return fill(); },
                  {&work, &Internal::tableOf(session()->dictionary(), m_options.profile.turnover)});
    }
    int startup() override
    {
        // The options are filled in code over a dictionary built in: one that
        // names no role is the program's fault, which its tests catch.
        if (const QString missing = missingOfficeCountName(m_options, session()->dictionary()); !missing.isEmpty()) {
            qWarning("The office count's window names no %s.", qPrintable(missing));
            return 1;
        }
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        // An edited count changes the row's total at once.
        connect(list(), &ui::RecordListView::rowsReloaded, this, [this] { keepTotals(); });
        return 0;
    }

private:
    QVariant currentValue(const data::TableDef &t, const char *field)
    {
        // Reads the session's buffer for the table, so it gives the current row's value only while
        // that row is loaded there; the turnover action asks for a current row for this reason.
        return data::fieldValue(t, session()->buffer(t), t.fieldIndex(field));
    }

    bool fill()
    {
        // Has to be set before runCount(), whose lambda reads the member.
        m_year = Internal::countYear(m_options.yearSetting, window());
        Internal::runCount(*session(), m_options.profile, widget(), procedureName(),
                           [this](HerdCount &counter) { counter.countByOffice(m_year); });
        return true;
    }

    // Sets UKUPNO again where an edit made it stale, then shows the rows anew.
    // A total that cannot be set again is told (once, until one is set
    // again): the row would show and print a total that is not its sum.
    void keepTotals()
    {
        // Goes over the whole table and not just the edited row, but writes only where the total
        // differs: counts adding up to 48 beside a UKUPNO of 47 are set to 48, a row already at 48
        // is left alone. In SQL an empty (NULL) count makes the sum NULL, and the condition then
        // passes that row over.
        data::Statement s(*session(), QStringLiteral("UPDATE {%1} SET UKUPNO = %2 WHERE UKUPNO <> %2")
                                          .arg(m_options.profile.officeCount, QString::fromLatin1(kTotal)));
        const data::Result written = s.exec();
        if (!written) {
            // This runs on each reload, so without the flag a lasting failure would bring up the
            // same message every time.
            if (!m_totalsTold)
                ui::MessageBox::show(officeTotalsUnwritten(written), QString(), ui::MessageIcon::Error,
                                     QStringLiteral("&OK"), 1, true, widget());
            m_totalsTold = true;
            return;
        }
        m_totalsTold = false;
        // Refreshing only after a real change also ends the round: if the refresh reloads the rows
        // and comes back here, the second UPDATE finds nothing to set.
        if (s.rowsAffected() > 0)
            list()->refresh();
    }

    OfficeCountOptions m_options;
    ControlYear m_year;
    bool m_totalsTold = false;
};

} // namespace

// Expects a result that failed, since it reads its error. The database's own words go on a line of
// their own after the advice to correct the row again or reopen the list.
QString officeTotalsUnwritten(const data::Result &failed)
{
    return QStringLiteral("Ukupno goveda nije ponovo sabrano posle ispravke, pa red pokazuje ukupno koje nije zbir "
                          "njegovih brojeva. Ispravite red još jednom ili zatvorite pregled i otvorite ga ponovo.\n")
           + failed.error().engineWords();
}

// The turnover and the settings are tested here because the print's check does not cover them;
// that check, asked per office, adds the offices, and the count's own roles come last.
QString missingOfficeCountName(const OfficeCountOptions &options, const data::Dictionary &dictionary)
{
    const CountNames &n = options.names;
    if (const QString missing = Internal::firstEmpty({{"turnover", &options.profile.turnover},
                                                      {"nameSetting", &n.nameSetting},
                                                      {"addressSetting", &n.addressSetting},
                                                      {"placeSetting", &n.placeSetting}});
        !missing.isEmpty())
        return missing;
    if (const QString missing = missingPrintName(options.profile, n, dictionary, false); !missing.isEmpty())
        return missing;
    return missingHerdCountRole(options.profile, dictionary);
}

ui::ResponseCode openOfficeCount(const ui::ProcedureCall &call, const OfficeCountOptions &options)
{
    return (new OfficeCountWindow(call, options))->execute();
}

void registerOfficeCount(ui::ProcedureRegistry &registry, const OfficeCountOptions &options)
{
    // Captured by value, so each later call starts a new window from the options as they were when
    // registered.
    registry.add(QStringLiteral("PregledBrojnoStanje"), ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [options](const ui::ProcedureCall &call) { return openOfficeCount(call, options); });
}

} // namespace cattle::herdcounts
