#include "govedaownerexport.h"

#include "common/letters/ownerexport.h"
#include "common/owners/ownerexportrun.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/report/safefilename.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

using namespace Qt::StringLiterals;

namespace goveda {

QString ownerExportFileName(const QString &organisation)
{
    return report::safeFileName(common::OwnerExportText::fileName(organisation));
}

data::Result exportOwners(data::Session &session, const QString &path, const QString &query,
                          const std::function<bool(int percent)> &keepGoing, bool *cancelled)
{
    const QString partial = path + u".part"_s;
    data::Result r =
        common::writeOwnerExport<VLASNICI, MESTA, Sluzbe>(session, partial, query, keepGoing, cancelled);
    if (!r || (cancelled && *cancelled)) {
        QFile::remove(partial);
        return r;
    }
    // The finished file takes the place of an older one.
    if (QFile::exists(path) && !QFile::remove(path)) {
        QFile::remove(partial);
        return data::Error(data::FileCreationError, u"%1 se ne može zameniti"_s.arg(QDir::toNativeSeparators(path)));
    }
    if (!QFile::rename(partial, path)) {
        QFile::remove(partial);
        return data::Error(data::FileCreationError, u"%1 se ne može upisati"_s.arg(QDir::toNativeSeparators(path)));
    }
    return {};
}

namespace Internal {

void registerOwnerExport(ui::ProcedureRegistry &registry)
{
    registry.add(u"ExportVlasnici"_s, ui::ProcedureKind::Process, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     return common::runOwnerExport(
                         call,
                         {.name = ownerExportFileName(ui::AppState::instance().setting(u"NAZIVFIRME"_s)),
                          .folder = QDir::currentPath(),
                          .title = u"Process Promene"_s,
                          .cancelledText = QString()},
                         [&call](const QString &path, const QString &query, const auto &keepGoing, bool *cancelled) {
                             return exportOwners(*call.session, path, query, keepGoing, cancelled);
                         });
                 });
}

} // namespace Internal

} // namespace goveda
