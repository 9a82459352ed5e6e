/*
 * Exports the owners to a text file and registers the procedure for it. The shared run gets the
 * file name, the folder and the window's texts, and calls back into exportOwners with the path and
 * the register's query. exportOwners has the shared writer fill a ".part" file from the three
 * Goveda tables and then swaps it in for the target.
 */
#include "govedaownerexport.h"

#include "common/letters/ownerexport.h"
#include "common/owners/ownerexportrun.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/core/atomicfile.h"
#include "platform/report/safefilename.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

using namespace Qt::StringLiterals;

namespace goveda {

QString ownerExportFileName(const QString &organisation)
{
    // The organisation's name goes into the file name, so a character such as "/" in it must not
    // be read as part of a path.
    return report::safeFileName(common::OwnerExportText::fileName(organisation));
}

data::Result exportOwners(data::Session &session, const QString &path, const QString &query,
                          const std::function<bool(int percent)> &keepGoing, bool *cancelled)
{
    const QString partial = path + u".part"_s;
    data::Result r =
        common::writeOwnerExport<VLASNICI, MESTA, Sluzbe>(session, partial, query, keepGoing, cancelled);
    // Both ways out drop the unfinished file. After a cancel `r` may still be a success, so the
    // caller tells the two apart by `cancelled`.
    if (!r || (cancelled && *cancelled)) {
        QFile::remove(partial);
        return r;
    }
    // The finished file takes the place of an older one in one step: a file
    // that cannot be put there leaves the older one as it was.
    if (QString message; !core::replaceWithFile(partial, path, &message))
        return data::Error(data::FileCreationError, message);
    return {};
}

namespace Internal {

void registerOwnerExport(ui::ProcedureRegistry &registry)
{
    registry.add(u"ExportVlasnici"_s, ui::ProcedureKind::Process, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     // Name and folder are worked out anew at each call, so a changed setting or
                     // working folder counts from the next export on.
                     return common::runOwnerExport(
                         call,
                         {.name = ownerExportFileName(ui::AppState::instance().setting(u"NAZIVFIRME"_s)),
                          .folder = QDir::currentPath(),
                          .title = u"Process Promene"_s,
                          .cancelledText = QString(),
                          .cancelTip = u"Cancel Process"_s},
                         [&call](const QString &path, const QString &query, const auto &keepGoing, bool *cancelled) {
                             return exportOwners(*call.session, path, query, keepGoing, cancelled);
                         });
                 });
}

} // namespace Internal

} // namespace goveda
