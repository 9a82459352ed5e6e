#pragma once
// The requests for herd-book numbers in the work table ZAHB ("#tmp_hbroo"),
// filled by families/cattle/requests/numberrequests.h with Goveda's rule (no male):
// the dialog SetHBbroja ("SAMO PRVOTELKE" and the period), the request from
// the first-calvers of the period ZahtevZaHBizPrvo (each cow once; the switch
// only enables the dates), the request from the register of the current
// regional organisation BrowseHBizGrla (its owner code editable, rows
// deletable, the switch "A" for the autochthonous breeds' title), and their
// print IspisHBZahteva / IspisHBZahtevaVL: one report grouped by breed, or
// by breed and owner, each group on pages numbered from 1.

#include "common/requests/requestlines.h"

#include <QtCore/QStringList>

#include <memory>

class QWidget;

namespace data {
class Session;
}
namespace report {
class ViewReport;
}
namespace ui {
class ProcedureRegistry;
}

namespace goveda {

struct GovedaNumberRequest
{
    int organisation = 0;
    qint32 from = 0;
    qint32 to = 0;
    bool firstCalversOnly = false;   // the register request's switch
    int office = 0;                  // the register request's regional organisation
};

// The name under which the program keeps the dialog's switch "SAMO PRVOTELKE"
// as last left (ui::AppState::keptSwitch; the period is the program's too).
inline constexpr const char *kFirstCalversOnlySwitch = "SetHBbroja.AUTOM";

// Names the work table on the session and fills it ("#A " / "#A1 " on failure).
common::requests::StepResult fillGovedaFromFirstCalvers(data::Session &session, const GovedaNumberRequest &request);
common::requests::StepResult fillGovedaFromRegister(data::Session &session, const GovedaNumberRequest &request);

struct RequestLetterOptions
{
    bool byOwner = false;        // IspisHBZahtevaVL
    bool autochthonous = false;  // the title of the autochthonous breeds' register
    qint32 date = 0;             // under the place; 0: blank
    QString order = QString();   // "PO_RB na smotri" or "PO ID4" (any letter case)
};
const QStringList &requestLetterOrders();
std::unique_ptr<report::ViewReport> govedaRequestLetter(data::Session &session, const RequestLetterOptions &options);

void registerNumberRequests(ui::ProcedureRegistry &registry);

} // namespace goveda
