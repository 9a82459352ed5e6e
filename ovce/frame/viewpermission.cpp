/*
 * Shows one tick box for the organisation's central switch and writes it back when the dialog is
 * accepted. The registration number from the settings leads to the row, which is looked up once to
 * set the box and again to store the answer. The table is opened and closed around each lookup, so
 * it is not held open while the dialog waits for the user.
 */
#include "viewpermission.h"

#include "ovceprofile.h"

#include "ovce_dict/tables/OOOSIFRE.h"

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

#include <optional>

namespace ovce {

namespace {

// The texts hold letters such as Č that Latin-1 lacks, so they must be decoded as UTF-8.
QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// The organisation's central row is in the buffer after a true answer.
bool fetchRow(data::Session &session, const QString &registrationNumber)
{
    // A number that is empty or only blanks names no organisation, so it ends here without a
    // lookup.
    if (registrationNumber.trimmed().isEmpty())
        return false;
    // The fetch takes its key from the session's record, so the number has to be put there first.
    session.record<OOOSIFRE>().IDOOO = registrationNumber.trimmed();
    return bool(session.access<OOOSIFRE>().fetch(OOOSIFRE::Key::PO_ID));
}

// The switch as stored; nothing when the row or the central database cannot
// be reached.
std::optional<bool> readPermission(data::Session &session, const QString &registrationNumber)
{
    data::TableAccess &table = session.access<OOOSIFRE>();
    if (!table.open())
        return std::nullopt;
    std::optional<bool> allowed;
    // Any nonzero byte counts as allowed, so a stored 2 would show as ticked, though writing
    // stores only 1 or 0.
    if (fetchRow(session, registrationNumber))
        allowed = session.record<OOOSIFRE>().DOZVOLI_O != 0;
    table.close();
    return allowed;
}

// Fetches the row anew before changing the one field, so the update starts from the row as it
// stands now and not as it was when the dialog opened.
bool writePermission(data::Session &session, const QString &registrationNumber, bool allowed)
{
    data::TableAccess &table = session.access<OOOSIFRE>();
    if (!table.open())
        return false;
    bool written = false;
    if (fetchRow(session, registrationNumber)) {
        session.record<OOOSIFRE>().DOZVOLI_O = allowed ? 1 : 0;
        written = bool(table.update());
    }
    table.close();
    return written;
}

ui::ResponseCode dozvoliUvid(const ui::ProcedureCall &call)
{
    const QString number = ui::AppState::instance().setting(QString::fromLatin1(settings::kRegistrationNumber));
    QDialog dialog(call.caller);
    dialog.setObjectName(QStringLiteral("DozvoliUvidWindow"));
    dialog.setWindowTitle(u8("UVID U MATIČNE LISTOVE"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *box = new QCheckBox(u8("DOZVOLI ZA ROO I GOO UVID U MATIČNE LISTOVE"), &dialog);
    box->setObjectName(QStringLiteral("DOZVOLI_O"));
    // No session, no row and a stored 0 all show a clear box; the first two are told only after
    // OK, when the write fails.
    box->setChecked(call.session && readPermission(*call.session, number).value_or(false));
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
    // The session is tested first, as it is dereferenced in the second half. A failed write
    // answers Cancelled, like a dismissed dialog.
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

} // namespace ovce
