// ExportOdgajivaciXML: the open breeders list written as XML, run on the
// list's session (its work table); the message says what really happened.

#include "breedersexport.h"
#include "procedures_p.h"

#include "platform/core/dataroot.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QDir>
#include <QtCore/QSaveFile>

using namespace Qt::StringLiterals;

namespace krave {

const common::breeders::BreedersXmlProfile &breedersXmlProfile()
{
    static const common::breeders::BreedersXmlProfile profile = [] {
        common::breeders::BreedersXmlProfile p;
        p.written = {{u"hf"_s, 151}, {u"sim"_s, 227}, {u"bs"_s, 145}};
        return p;
    }();
    return profile;
}

QString breedersXmlPath()
{
    return core::DataRoot::resolve(u"c:\\tolvenk\\xml\\spisak_odgajivaca.XML"_s);
}

namespace Internal {

namespace {

data::Result writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return data::Error(data::FileCreationError, file.errorString());
    return {};
}

ui::ResponseCode exportOdgajivaciXML(const ui::ProcedureCall &call)
{
    ui::AppState &state = ui::AppState::instance();
    const ui::Period period = state.period();
    const QString path = breedersXmlPath();
    const QString shown = QDir::toNativeSeparators(path);
    const ui::ProcessDeclaration run{.procedure = u"ExportOdgajivaciXML"_s, .title = u"IZVOZ u XML"_s,
                                     .look = ui::ProcessWindow::Look::ExecutingQuery, .cancellable = false,
                                     .doneText = u"Kreirana je datoteka %1"_s.arg(shown),
                                     .failedText = u"Datoteka %1 nije kreirana:"_s.arg(shown),
                                     .failedIcon = ui::MessageIcon::Exclamation};
    return ui::runProcess(run, [&](ui::ProcessRun &) -> data::Result {
        QByteArray bytes;
        const common::breeders::BreedersXmlRun what{state.setting(u"NAZIVFIRME"_s), period.from, period.to};
        if (data::Result r = common::breeders::breedersXml(*call.session, breedersXmlProfile(), what, bytes); !r)
            return r;
        return writeFile(path, bytes);
    }, call.caller);
}

} // namespace

void registerBreedersExport(ui::ProcedureRegistry &registry)
{
    registry.add({u"ExportOdgajivaciXML"_s, ui::ProcedureKind::Process, ui::SessionUse::CallersSession,
                  &exportOdgajivaciXML});
}

} // namespace Internal

} // namespace krave
