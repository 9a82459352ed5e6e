#include "govedaownerexport.h"

#include "common/letters/ownerexport.h"
#include "families/cattle/ownerexportprocess.h"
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
                     const QString name = ownerExportFileName(ui::AppState::instance().setting(u"NAZIVFIRME"_s));
                     const QString path = QDir::current().filePath(name);
                     const QString query = call.handed.query;
                     return common::cattle::runOwnerExportProcess(
                         name, call.caller, [&](const auto &progress, bool *cancelled) {
                             return exportOwners(*call.session, path, query, progress, cancelled);
                         });
                 });
}

} // namespace Internal

} // namespace goveda
