#pragma once
// The heifer work sheet "RADNI LIST br.": one line per heifer in the herd
// with her last insemination and bull (a failed pregnancy check does not
// count), boxes for what the technician writes in, and the remark typed
// before printing; of one owner in a chosen order, or of every active owner
// of a place, each owner's sheet on pages of its own, numbered through.

#include <QtCore/QStringList>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }

namespace krave {

struct HeiferSheetRequest
{
    QString firm = QString();
    QString owner = QString();       // one owner's sheet ...
    QString place = QString();       // ... or a place's (when not empty)
    QString order = QString();       // one of heiferSheetOrders() (one owner only)
    QString remark = QString();
};

// "PO ID4", "PO ID", "PO DATUMU RODJENJA", "PO TETOVIRU".
const QStringList &heiferSheetOrders();
std::unique_ptr<report::ViewReport> heiferSheets(data::Session &session, const HeiferSheetRequest &request);

} // namespace krave
