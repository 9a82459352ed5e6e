#include "families/cattle/breeders/breedersxmlprocess.h"

#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QDir>

using namespace Qt::StringLiterals;

namespace cattle::breeders {

ui::ResponseCode runBreedersXmlExport(const ui::ProcedureCall &call, const BreedersXmlProfile &profile,
                                      const QString &path)
{
    ui::AppState &state = ui::AppState::instance();
    const ui::Period period = state.period();
    const QString shown = QDir::toNativeSeparators(path);
    const ui::ProcessDeclaration run{.procedure = u"ExportOdgajivaciXML"_s, .title = u"IZVOZ u XML"_s,
                                     .look = ui::ProcessWindow::Look::ExecutingQuery, .cancellable = false,
                                     .doneText = u"Kreirana je datoteka %1"_s.arg(shown),
                                     .failedText = u"Datoteka %1 nije kreirana:"_s.arg(shown),
                                     .failedIcon = ui::MessageIcon::Exclamation};
    return ui::runProcess(run, [&](ui::ProcessRun &) -> data::Result {
        const BreedersXmlRun what{state.setting(u"NAZIVFIRME"_s), period.from, period.to};
        return saveBreedersXml(*call.session, profile, what, path);
    }, call.caller);
}

} // namespace cattle::breeders
