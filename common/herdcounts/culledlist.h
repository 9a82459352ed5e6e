#pragma once
// The culled animals' list of a period, breed and regional office
// (`SpisakIzlucenih`): selected when the window opens into the work table
// SPERIOD under the selection's name, listed with the age at culling, the
// last calving and the calving sums, "Ukupno grla:"; its "&ISPIS"
// (`IspisIzlucenih`) asks for the copies, offers to send every listed row
// but those of "BG" offices to the central EIIZLUCEN_KOD under a mark unique
// for the organisation, then prints the rows the list's query lets through,
// numbered on from the period dialog's last serial number, with the mark.

#include "common/ereports/herdreports.h"

#include <QtCore/QString>

namespace data {
class Session;
struct TableDef;
}
namespace ui { class ProcedureRegistry; }

namespace common::herdcounts {

struct CulledListProfile
{
    common::ereports::CulledSelection selection;   // the work table and the program's calving rows
    QString yearSetting = QStringLiteral("GODINA");
    QString organisationIdSetting = QStringLiteral("MATICNIBROJ");
    QString staffSetting = QStringLiteral("KADAR2");   // printed under the signature line
    QString queryFamily = QStringLiteral("BrowseGrla");
};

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
CulledSendOutcome sendCulledList(data::Session &session, const common::ereports::HerdReportProfile &tables,
                                 const data::TableDef &central,
                                 const common::ereports::Organisation &organisation,
                                 const common::ereports::Period &period, const QString &mark);

void registerCulledList(ui::ProcedureRegistry &registry, const CulledListProfile &profile);

} // namespace common::herdcounts
