/*
 * Writes the farm list to a file and registers the procedure that starts it. The procedure needs a
 * session and a chosen file name, then runs exportFarmList under a progress window. exportFarmList
 * hands farmListLine to the shared cattle writer as its line formatter, lets it fill a ".part"
 * file and moves that file over the target once it is whole. A failure or a cancel removes the
 * ".part" file and leaves the target as it was.
 */
#include "govedafarmlist.h"
#include "govedamilkrecordingprofile.h"

#include "common/calvingregister/filenamedialog.h"
#include "common/calvingregister/registerexport.h"
#include "families/cattle/milkrecording/farmlistfile.h"
#include "families/cattle/milkrecording/farmlist.h"
#include "goveda_dict/tables/Knjige.h"
#include "platform/core/atomicfile.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

using namespace Qt::StringLiterals;

namespace goveda {

QString farmListLine(const QVariantList &values)
{
    QVariantList safe;
    safe.reserve(values.size());
    for (const QVariant &v : values) {
        // Values of other types go on unchanged with their type, so the shared line format still
        // sees a number or a date as such.
        if (v.typeId() != QMetaType::QString) {
            safe << v;
            continue;
        }
        QString t = v.toString();
        // One character is replaced by one blank: "A;B" becomes "A B", and a "\r\n" pair becomes
        // two blanks, so the length of the text stays the same.
        for (QChar &c : t)
            if (c == u';' || c == u'\r' || c == u'\n')
                c = u' ';
        safe << t;
    }
    return cattle::FarmListExport::line(safe);
}

data::Result exportFarmList(data::Session &session, const QString &path,
                            const std::function<bool(qint64, qint64)> &progress, bool *cancelled)
{
    cattle::AnimalFile file = cattle::FarmListExport::file(milkRecordingProfile());
    file.line = &farmListLine;
    // The partial file lies in the target's own folder, so putting it in place is a rename within
    // one folder.
    const QString partial = path + u".part"_s;
    const data::Result r = cattle::writeAnimalFile(session, partial, file, milkRecordingProfile(), progress, cancelled);
    // The result returned after a cancel is whatever the writer gave, which may be success, so a
    // caller has to look at `cancelled` as well. The pointer may be null.
    if (!r || (cancelled && *cancelled)) {
        QFile::remove(partial);
        return r;
    }
    // Put in place in one step: a file that cannot go there leaves the older one.
    if (QString message; !core::replaceWithFile(partial, path, &message))
        return data::Error(data::FileCreationError, message);
    return {};
}

namespace Internal {

void registerFarmList(ui::ProcedureRegistry &registry)
{
    registry.add(u"ExportFarmLista"_s, ui::ProcedureKind::Process, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     if (!call.session)
                         return ui::ResponseCode::Cancelled;
                     const QString firm = ui::AppState::instance().setting(u"NAZIVFIRME"_s).trimmed();
                     const QString book = call.session->record<Knjige>().NAZIV1.trimmed();
                     const std::optional<QString> name =
                         common::chooseExportFile(common::RegisterExport::proposedName(firm, book), call.caller);
                     if (!name || name->trimmed().isEmpty())
                         return ui::ResponseCode::Cancelled;
                     const QString path = common::RegisterExport::resolvedPath(*name);
                     return cattle::runFarmFileWrite(
                         u"ExportFarmLista"_s, call.caller,
                         [&](const cattle::FarmFileProgress &progress, bool *cancelled) {
                             // The lambda holds `call` and `path` by reference, so it must run
                             // before this handler returns.
                             return exportFarmList(*call.session, path, progress, cancelled);
                         },
                         u"Process Promene"_s);
                 });
}

} // namespace Internal

} // namespace goveda
