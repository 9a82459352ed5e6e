#include "viewpermission.h"

#include "platform/ui/appstate.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace common {

namespace {

QString viewText(const char *text)
{
    return QString::fromUtf8(text);
}

// The failed write as the user is told it: that nothing was recorded, then
// why and what to do.
QString notWrittenText(const QString &number, const data::Result &failure)
{
    QString text = viewText("Došlo je do greške promena nije evidentirana") + u'\n';
    if (number.trimmed().isEmpty())
        return text + viewText("U postavkama programa nije upisan matični broj organizacije. Upišite ga "
                               "(File / \"Postavke programa\"), pokrenite program ponovo i ponovite izmenu.");
    if (failure.code() == data::RecordNotFound)
        return text + viewText("Organizacija sa matičnim brojem %1 nije upisana u centralni spisak organizacija. "
                               "Proverite matični broj u postavkama programa (File / \"Postavke programa\"); "
                               "ako je tačan, javite se glavnoj odgajivačkoj organizaciji.")
                          .arg(number.trimmed());
    return text + viewText("Centralna baza nije dostupna ili nije prihvatila izmenu. Proverite internet konekciju "
                           "i pokušajte ponovo.\n")
           + failure.error().engineWords();
}

ui::ResponseCode dozvoliUvid(const ui::ProcedureCall &call, const ViewSwitch &viewSwitch,
                             const QString &registrationSetting, const QString &boxName)
{
    const QString number = ui::AppState::instance().setting(registrationSetting);
    QDialog dialog(call.caller);
    dialog.setObjectName(QStringLiteral("DozvoliUvidWindow"));
    dialog.setWindowTitle(viewText("UVID U MATIČNE LISTOVE"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *box = new QCheckBox(viewText("DOZVOLI ZA ROO I GOO UVID U MATIČNE LISTOVE"), &dialog);
    box->setObjectName(boxName);
    box->setChecked(call.session && viewSwitch.read(*call.session, number).value_or(false));
    layout->addWidget(box);
    auto *buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(viewText("&OK"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("OK"));
    buttons->addButton(viewText("&Cancel"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("Cancel"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // The window keeps its place in the INI file under the procedure's name.
    ui::IniManager::instance().fetchWindow(call.name, &dialog);
    const int answer = dialog.exec();
    ui::IniManager::instance().updateWindow(call.name, &dialog);
    if (answer != QDialog::Accepted)
        return ui::ResponseCode::Cancelled;
    const bool allowed = box->isChecked();
    const data::Result written = call.session
                                     ? viewSwitch.write(*call.session, number, allowed)
                                     : data::Result(data::Error(data::TableNotOpen, QStringLiteral("no session")));
    if (!written) {
        ui::MessageBox::show(notWrittenText(number, written), QString(), ui::MessageIcon::Exclamation);
        return ui::ResponseCode::Cancelled;
    }
    ui::MessageBox::show(allowed ? viewText("Dozvoljen je uvid ROO i GOO u matične listove!")
                                 : viewText("Nije dozvoljen uvid ROO i GOO u matične listove!"));
    return ui::ResponseCode::Completed;
}

} // namespace

std::function<bool(data::Session &, const QString &)> viewAllowedBy(ViewSwitch viewSwitch)
{
    return [read = std::move(viewSwitch.read)](data::Session &session, const QString &number) {
        return read(session, number).value_or(false);
    };
}

void registerViewPermission(ui::ProcedureRegistry &registry, ViewSwitch viewSwitch,
                            const QString &registrationSetting, const QString &boxName)
{
    registry.add(QStringLiteral("DozvoliUvid"), ui::ProcedureKind::PlainWindow, ui::SessionUse::OwnSession,
                 [viewSwitch = std::move(viewSwitch), registrationSetting, boxName](const ui::ProcedureCall &call) {
                     return dozvoliUvid(call, viewSwitch, registrationSetting, boxName);
                 });
}

} // namespace common
