#include "viewpermission.h"

#include "govedaprofile.h"

#include "goveda_dict/tables/OOOSIFRE.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace goveda {

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// Writes the switch into the organisation's central row; false when the row
// or the central database cannot be reached.
bool writePermission(data::Session &session, const QString &registrationNumber, bool allowed)
{
    data::TableAccess &table = session.access<OOOSIFRE>();
    if (!table.open())
        return false;
    OOOSIFRE &row = session.record<OOOSIFRE>();
    row.IDOOO = registrationNumber.trimmed();
    bool written = false;
    if (!registrationNumber.trimmed().isEmpty() && table.fetch(OOOSIFRE::Key::PO_ID)) {
        row.DOZVOLI_G = allowed ? 1 : 0;
        written = bool(table.update());
    }
    table.close();
    return written;
}

bool readPermission(data::Session &session, const QString &registrationNumber)
{
    data::TableAccess &table = session.access<OOOSIFRE>();
    if (!table.open())
        return false;
    OOOSIFRE &row = session.record<OOOSIFRE>();
    row.IDOOO = registrationNumber.trimmed();
    const bool allowed = !registrationNumber.trimmed().isEmpty() && table.fetch(OOOSIFRE::Key::PO_ID)
                         && row.DOZVOLI_G != 0;
    table.close();
    return allowed;
}

ui::ResponseCode dozvoliUvid(const ui::ProcedureCall &call)
{
    const QString number = ui::AppState::instance().setting(QString::fromLatin1(settings::kRegistrationNumber));
    QDialog dialog(call.caller);
    dialog.setObjectName(QStringLiteral("DozvoliUvidWindow"));
    dialog.setWindowTitle(u8("UVID U MATIČNE LISTOVE"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *box = new QCheckBox(u8("DOZVOLI ZA ROO I GOO UVID U MATIČNE LISTOVE"), &dialog);
    box->setObjectName(QStringLiteral("DOZVOLI_G"));
    box->setChecked(call.session && readPermission(*call.session, number));
    layout->addWidget(box);
    auto *buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(u8("&OK"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("OK"));
    buttons->addButton(u8("&Cancel"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("Cancel"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return ui::ResponseCode::Cancelled;
    const bool allowed = box->isChecked();
    if (!call.session || !writePermission(*call.session, number, allowed)) {
        ui::MessageBox::show(u8("Došlo je do greške promena nije evidentirana"), QString(), ui::MessageIcon::Exclamation);
        return ui::ResponseCode::Cancelled;
    }
    ui::MessageBox::show(allowed ? u8("Dozvoljen je uvid ROO i GOO u matične listove!")
                                 : u8("Nije dozvoljen uvid ROO i GOO u matične listove!"));
    return ui::ResponseCode::Completed;
}

} // namespace

void registerViewPermission(ui::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("DozvoliUvid"), ui::ProcedureKind::PlainWindow, ui::SessionUse::OwnSession,
                 &dozvoliUvid);
}

} // namespace goveda
