/*
 * Writes the sheep owners to a tab-separated text file, registered as the procedure
 * "ExportVlasnici". The procedure names the file after the organisation, takes the query of the
 * calling list and runs the export inside a progress window. exportOwners only describes the
 * layout; the shared export replaces the file and reports progress through keepGoing, whose answer
 * also decides whether the run goes on.
 */
#include "ownerexport.h"

#include "common/letters/ownerexport.h"
#include "common/owners/ownerquery.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "platform/core/dataroot.h"
#include "platform/report/safefilename.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QDir>

using namespace Qt::StringLiterals;

namespace ovce {

QString ownerExportHeader()
{
    // Thirteen headings, tab-separated. TELEFON stands twice because an owner has two telephone
    // fields.
    return u"IME\tMESTO\tADRESA\tJMBG\tBPG\tPIB\tHID\tBANKA\tRACUN\tBR. UGOVORA\tDATUM UGOVORA\tTELEFON\tTELEFON"_s;
}

QString ownerExportFileName(const QString &organisation)
{
    // The organisation is trimmed before the extension is joined on, so "OOO Sjenica " gives
    // "Vlasnici_OOO Sjenica.txt" with no blank before the dot. The whole name then passes through
    // safeFileName, because a setting may hold characters such as "/".
    return report::safeFileName(u"Vlasnici_"_s + organisation.trimmed() + u".txt"_s);
}

data::Result exportOwners(data::Session &session, const QString &path, const QString &query,
                          const std::function<bool(int percent)> &keepGoing, bool *cancelled)
{
    const common::OwnerExportLayout layout{.speciesFlag = VLASNICI::Field::OVCEKOZE,
                                           .orderKey = VLASNICI::Key::PO_SHVLASNIKA,
                                           .header = ownerExportHeader(),
                                           .labCode = false,
                                           .commaQuoting = false,
                                           .lineLimit = 1024,
                                           .emptyZeroDate = true};
    return common::replaceWithOwnerExport<VLASNICI, MESTA, Sluzbe>(session, path, query, layout, keepGoing, cancelled);
}

void registerOwnerExport(ui::ProcedureRegistry &registry)
{
    // CallersSession matters here: the query below is taken from the session of the list that
    // started the export.
    registry.add(u"ExportVlasnici"_s, ui::ProcedureKind::Process, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     const QString name = ownerExportFileName(ui::AppState::instance().setting(u"NAZIVFIRME"_s));
                     const QString path = QDir(core::DataRoot::root()).filePath(name);
                     const QString query = common::takeListQuery(*call.session);
                     const ui::ProcessDeclaration exporting{.procedure = u"ExportVlasnici"_s,
                                                            .title = u"Process VLASNICI"_s,
                                                            .doneText = u"Kreirana je datoteka "_s + name,
                                                            .cancelledText = u"Datoteka %1 nije kreirana: izvoz je prekinut."_s.arg(name),
                                                            .failedText = u"Datoteka %1 nije kreirana:"_s.arg(name),
                                                            .failedIcon = ui::MessageIcon::Exclamation};
                     return ui::runProcess(exporting, [&](ui::ProcessRun &run) {
                         run.setRange(100);
                         bool cancelled = false;
                         const data::Result r = exportOwners(*call.session, path, query, [&](int percent) {
                             run.setProgress(percent);
                             return run.keepGoing();
                         }, &cancelled);
                         // A cancelled export comes back as a success with the flag set, so only
                         // that pair counts as stopped. A failed result is returned as it is, with
                         // its error, even if the flag is set.
                         return r && cancelled ? run.stopped() : r;
                     }, call.caller);
                 });
}

} // namespace ovce
