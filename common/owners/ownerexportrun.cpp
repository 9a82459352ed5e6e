#include "ownerexportrun.h"


#include "platform/core/dataroot.h"
#include "platform/data/session.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QDir>

using namespace Qt::StringLiterals;

namespace common {

ui::ResponseCode runOwnerExport(const ui::ProcedureCall &call, const OwnerExportDeclaration &declaration,
                                const OwnerExporting &exporting)
{
    const QString path = QDir(declaration.folder).filePath(declaration.name);
    const QString query = call.handed.query;
    const ui::ProcessDeclaration process{.procedure = u"ExportVlasnici"_s,
                                         .title = declaration.title,
                                         .doneText = u"Kreirana je datoteka "_s + declaration.name,
                                         .cancelledText = declaration.cancelledText,
                                         .failedText = u"Datoteka %1 nije kreirana:"_s.arg(declaration.name),
                                         .failedIcon = ui::MessageIcon::Exclamation};
    return ui::runProcess(process, [&](ui::ProcessRun &run) {
        run.setRange(100);
        bool cancelled = false;
        const data::Result r = exporting(path, query, [&](int percent) {
            run.setProgress(percent);
            return run.keepGoing();
        }, &cancelled);
        return r && cancelled ? run.stopped() : r;
    }, call.caller);
}

ui::ResponseCode runOwnerExport(const ui::ProcedureCall &call, const QString &name, const QString &title,
                                const OwnerExporting &exporting)
{
    return runOwnerExport(call,
                          {.name = name,
                           .folder = core::DataRoot::root(),
                           .title = title,
                           .cancelledText = u"Datoteka %1 nije kreirana: izvoz je prekinut."_s.arg(name)},
                          exporting);
}

} // namespace common
