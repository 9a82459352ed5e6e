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

#include <QtCore/QString>

#include <functional>

namespace data {
struct Dictionary;
class Session;
struct TableDef;
}
namespace ui {
class ListDeclaration;
class ProcedureRegistry;
}

namespace cattle::herdcounts {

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
};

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
    QString mark;        // the mark the rows went under (`mark`, or with "-2" ... when that one was taken)
    QString message;     // why nothing was sent
};

// Sends every work-table row (its office not "BG") under `mark` in one
// transaction; a mark the organisation already used gets "-2", "-3" ...
// appended, so two sends within one second keep two marks.
CulledSendOutcome sendCulledList(data::Session &session, const cattle::ereports::HerdReportProfile &tables,
                                 const data::TableDef &central,
                                 const common::ereports::Organisation &organisation,
                                 const common::ereports::Period &period, const QString &mark);

void registerCulledList(ui::ProcedureRegistry &registry, const CulledListProfile &profile);

} // namespace cattle::herdcounts
