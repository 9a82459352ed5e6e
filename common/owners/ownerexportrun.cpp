#include "ownerexportrun.h"


#include "platform/core/dataroot.h"
#include "platform/data/session.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QDir>

using namespace Qt::StringLiterals;

namespace common {

ui::ResponseCode runOwnerExport(const ui::ProcedureCall &call, const QString &name, const QString &title,
                                const OwnerExporting &exporting)
{
    const QString path = QDir(core::DataRoot::root()).filePath(name);
    const QString query = call.handed.query;
    const ui::ProcessDeclaration declaration{.procedure = u"ExportVlasnici"_s,
                                             .title = title,
                                             .doneText = u"Kreirana je datoteka "_s + name,
                                             .cancelledText = u"Datoteka %1 nije kreirana: izvoz je prekinut."_s.arg(name),
                                             .failedText = u"Datoteka %1 nije kreirana:"_s.arg(name),
                                             .failedIcon = ui::MessageIcon::Exclamation};
    return ui::runProcess(declaration, [&](ui::ProcessRun &run) {
        run.setRange(100);
        bool cancelled = false;
        const data::Result r = exporting(path, query, [&](int percent) {
            run.setProgress(percent);
            return run.keepGoing();
        }, &cancelled);
        return r && cancelled ? run.stopped() : r;
    }, call.caller);
}

} // namespace common
