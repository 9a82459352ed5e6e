#pragma once
// The culled animals' list of a period, breed and regional office
// (`SpisakIzlucenih`): selected when the window opens into the e-report
// profile's work table under the selection's name, listed in the program's
// columns, "Ukupno grla:"; its "&ISPIS" (`IspisIzlucenih`) asks for the
// copies, offers to send every listed row but those of "BG" offices to the
// program's central table under a mark unique for the organisation, then
// prints the rows the list's query lets through, numbered on from the period
// dialog's last serial number, with the mark.

#include "culledprint.h"

#include "families/cattle/ereports/herdreports.h"
#include "platform/ui/procedure.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

namespace data {
struct Dictionary;
class Session;
struct TableDef;
}
namespace ui {
class ListDeclaration;
class ListWindow;
class ProcedureRegistry;
}

namespace cattle::herdcounts {

// What the user chose in the period dialog the list opens with.
struct CulledChoice
{
    common::ereports::Period period;   // the culling days (both included); no year
    QString breed;
    int office = 0;                    // the regional office of the owner's place
};

// A button the program adds after "&ISPIS" (also in the pop-up menu,
// disabled while the list is empty): `run` gets the list and the choice.
struct CulledAction
{
    QString name;
    QString text;
    std::function<void(ui::ListWindow &, const CulledChoice &)> run;
};

// What the list shows under its rows: "Ukupno grla:" in the `count` picture
// (empty: the plain number) and, with an `averageDays` picture, "Prosek
// dana:" the rows' average age at culling.
struct CulledTotalsLook
{
    QString count = QString();
    QString averageDays = QString();
};

// What a program's culled list reads, shows and sends. Nothing is filled by
// default: the window refuses to open a profile that leaves one empty, and
// logs the role (a program's fault: its tests check its profile).
struct CulledListProfile
{
    cattle::ereports::CulledSelection selection;   // the work table and the program's calving rows
    QString title;                    // the window's title
    QString yearSetting;              // the working year's setting
    QString organisationIdSetting;    // the organisation's number for the send
    QString staffSetting;             // printed under the signature line
    QString central;                  // the central table the send fills (label)
    QString officeName;               // the office's name the print heads with
    QString officeManager = QString();   // and its manager (empty: none printed)
    QString queryFamily;              // where the list's saved queries live
    // The list's key orders, columns and saved queries (under `queryFamily`) over the work table.
    std::function<void(ui::ListDeclaration &, const data::TableDef &work, const QString &queryFamily)> columns;
    CulledPrintLayout print;
    // Fills the work table for the choice; empty: the selection's fill
    // (without the closed lactations).
    std::function<data::Result(data::Session &, const CulledChoice &)> fill = {};
    CulledTotalsLook totals = {};
    QList<CulledAction> actions = {};
};

// "Ukupno grla:" and "Prosek dana:": the number of rows and their average age
// at culling in days, truncated toward zero; 0 for an empty list.
struct CulledTotals
{
    int animals = 0;
    int averageDays = 0;
};
CulledTotals culledTotals(const QList<qint32> &agesInDays);

// What a failed fill tells: the list opens on what the work table holds, so
// what to do about it, then the step's mark "#A " and the engine's words.
QString culledListUnfilled(const data::Result &failed);

// The roles `profile` leaves empty (joined by commas), or the first table
// the dictionary lacks; empty when the list can open.
QString missingCulledListRole(const CulledListProfile &profile, const data::Dictionary &dictionary);

// What the print tells when the chosen office's name does not read (nothing
// is then sent or printed), and when the central period does not read (the
// list is printed with the mark "."): in Serbian, then the engine's words.
QString culledOfficeUnread(const data::Result &failed);
QString culledPeriodUnread(const data::Result &failed);

// The send's mark: today as yyyy-mm-dd, "-", the time as hhmmss.
QString culledMark(qint32 today, qint32 clock);

struct CulledSendOutcome
{
    bool sent = false;
    int rows = 0;
    int leftOut = 0;     // listed rows whose animal, owner, place or office was not found
    QString mark;        // the mark the rows went under (`mark`, or with "-2" ... when that one was taken)
    QString message;     // why nothing was sent
    // The engine's words when the rows were sent but those left out could not
    // be counted (then `leftOut` is 0 and says nothing).
    QString leftOutUncounted;
};

// Sends every work-table row (its office not "BG") under `mark` in one
// transaction; a mark the organisation already used gets "-2", "-3" ...
// appended, so two sends within one second keep two marks.
CulledSendOutcome sendCulledList(data::Session &session, const cattle::ereports::HerdReportProfile &tables,
                                 const data::TableDef &central,
                                 const common::ereports::Organisation &organisation,
                                 const common::ereports::Period &period, const QString &mark,
                                 const common::ereports::StepHook &hook = {});

// The send "Da" runs from the print: the same into the profile's central
// table for the organisation of the settings "NAZIVFIRME" and the profile's
// `organisationIdSetting`, `period` being the central period's year and the
// list's days.
CulledSendOutcome sendCulledList(data::Session &session, const CulledListProfile &profile,
                                 const common::ereports::Period &period, const QString &mark,
                                 const common::ereports::StepHook &hook = {});

// What the print tells after a send whose left-out rows could not be counted:
// the mark the list went under and is printed with, that it is not known
// whether the whole list went, what to do, then the engine's words.
QString culledLeftOutUncounted(const QString &mark, const QString &engineWords);

// Tests only: told after each step of the send the print runs (a failure
// stops it there), to break the send at a chosen step; empty: none.
void setCulledSendStepHookForTests(common::ereports::StepHook hook);

// The central e-report period the send takes its year from (EIPERIODI's
// "Izlucena" row); RecordNotFound when the main organisation defined none.
data::Result culledCentralPeriod(data::Session &session, common::ereports::Period *period);

// Opens the list over `profile` for `call` (what the registered procedure runs).
ui::ResponseCode openCulledList(const ui::ProcedureCall &call, const CulledListProfile &profile);

void registerCulledList(ui::ProcedureRegistry &registry, const CulledListProfile &profile);

} // namespace cattle::herdcounts
