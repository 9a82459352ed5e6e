#include "ownerexportrun.h"


#include "platform/core/dataroot.h"
#include "platform/data/session.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QDir>

using namespace Qt::StringLiterals;

namespace common {

QString ownerExportFailureText(const QString &name, const QString &folder, const data::Result &failure)
{
    QString text = u"Datoteka %1 nije kreirana; ranija datoteka tog imena, ako postoji, ostala je nepromenjena."_s.arg(name);
    const data::Error &e = failure.error();
    // Worded where it failed (a refused query, a locked or full file, a lost
    // server): what happened and what to do, then the engine's own words.
    if (e.hasMessage())
        return text + u'\n' + e.message().text.trimmed();
    if (e.code() == data::FileCreationError)
        text += u" Proverite da li je datoteka otvorena u drugom programu, da li se u folder %1 sme pisati i da li na "
                "disku ima mesta, pa pokrenite izvoz ponovo."_s.arg(QDir::toNativeSeparators(folder));
    else
        text += u" Vlasnici nisu pročitani iz baze. Proverite vezu sa bazom i pokrenite izvoz ponovo; ako se greška "
                "ponovi, javite je podršci."_s;
    return text + u'\n' + e.engineWords().trimmed();
}

ui::ResponseCode runOwnerExport(const ui::ProcedureCall &call, const OwnerExportDeclaration &declaration,
                                const OwnerExporting &exporting)
{
    const QString path = QDir(declaration.folder).filePath(declaration.name);
    const QString query = call.handed.query;
    const ui::ProcessDeclaration process{.procedure = u"ExportVlasnici"_s,
                                         .title = declaration.title,
                                         .doneText = u"Kreirana je datoteka "_s + declaration.name,
                                         .cancelledText = declaration.cancelledText,
                                         .failedMessage =
                                             [&](const data::Result &r) {
                                                 return ownerExportFailureText(declaration.name, declaration.folder, r);
                                             },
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
