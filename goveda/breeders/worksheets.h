#pragma once
// Goveda's papers for a controller's visit, over common/milkrecording's work
// sheet: RadniListVlasnik (the owners' list's "RADNI LIST": every animal of
// the owner not culled, by short number), RadniListVlasnikM (the places
// list's "RADNI LISTOVI (junice)": the heifers of the place's active owners,
// each owner's sheet on pages of its own) and IspisFarmListaM (the owners'
// list's "FARM LIST": the owner's living animals by tattoo, the dam's second
// identifier where the first is empty, the sire's name); and the places
// list's IspisMesta (common/codelists/placesprint.h) in the order picked.

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace goveda {

struct WorkSheetRequest
{
    QString firm = QString();
    QString owner = QString();       // the owner's sheet ...
    QString place = QString();       // ... or the place's heifers (when not empty)
    QString remark = QString();
};

std::unique_ptr<report::ViewReport> workSheets(data::Session &session, const WorkSheetRequest &request);
std::unique_ptr<report::ViewReport> farmListPrint(data::Session &session, const QString &owner);

namespace Internal {
void registerWorkSheets(ui::ProcedureRegistry &registry);
}

} // namespace goveda
