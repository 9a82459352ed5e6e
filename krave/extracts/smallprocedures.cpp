// PomocNaDaljinu: the shell's remote help (common/frame/remotehelp.h).
// DozvoliUvid: whether the regional and the main organisation may look into
// the organisation's registration certificates (its row of the central list
// of organisations); UkloniOznakuDopune: the supplement mark cleared from
// every animal that is not culled.

#include "smallprocedures.h"
#include "krave/herdbook/kraveextractprofile.h"

#include "common/extracts/markbatch.h"
#include "common/frame/remotehelp.h"
#include "krave_dict/tables/OOOSIFRE.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace krave::extracts {

std::optional<bool> certificateAccess(data::Session &s)
{
    OOOSIFRE &o = s.record<OOOSIFRE>();
    o.IDOOO = ui::AppState::instance().setting(u"MaticniBrojOOO"_s).trimmed();
    if (!s.access<OOOSIFRE>().open() || !s.access<OOOSIFRE>().fetch(OOOSIFRE::Key::PO_ID))
        return std::nullopt;
    return o.DOZVOLI_PREGLED != 0;
}

QString setCertificateAccess(data::Session &s, bool allowed)
{
    if (!certificateAccess(s))
        return u"Došlo je do greške promena nije evidentirana"_s;
    // Allowed access is stored as 1: whatever is not 0 reads as allowed.
    s.record<OOOSIFRE>().DOZVOLI_PREGLED = allowed ? 1 : 0;
    if (!s.access<OOOSIFRE>().update())
        return u"Došlo je do greške promena nije evidentirana"_s;
    return allowed ? u"Dozvoljen je uvid ROO i GOO u matične listove!"_s : u"Nije dozvoljen uvid ROO i GOO u matične listove!"_s;
}

data::Result clearSupplementMarks(data::Session &s)
{
    return common::extracts::clearExtractMarks(s, herdbook::extractProfile(), common::extracts::ExtractMark::Supplement);
}

namespace {

ui::ResponseCode allowAccess(const ui::ProcedureCall &call)
{
    data::Session &s = *call.session;
    QDialog dialog(call.caller);
    dialog.setWindowTitle(u"UVID U MATIČNE LISTOVE"_s);
    auto *layout = new QVBoxLayout(&dialog);
    auto *box = new QCheckBox(u"DOZVOLI ZA ROO I GOO UVID U MATIČNE LISTOVE"_s);
    box->setChecked(certificateAccess(s).value_or(false));
    layout->addWidget(box);
    auto *buttons = new QDialogButtonBox;
    buttons->addButton(u"&OK"_s, QDialogButtonBox::AcceptRole);
    buttons->addButton(u"&Cancel"_s, QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return ui::ResponseCode::Cancelled;
    ui::MessageBox::show(setCertificateAccess(s, box->isChecked()), QString(), ui::MessageIcon::Information, u"&OK"_s, 1,
                         false, call.caller);
    return ui::ResponseCode::Completed;
}

ui::ResponseCode clearSupplementMarksProcedure(const ui::ProcedureCall &call)
{
    const QString caption = u"DOPUNA IZVODA"_s;
    if (ui::MessageBox::show(u"Ukloni oznaku dopuna izvoda za sva grla?"_s, caption, ui::MessageIcon::Question, u"Da|Ne"_s,
                             2, false, call.caller)
            != 1
        || !call.session)
        return ui::ResponseCode::Cancelled;
    const ui::ProcessDeclaration clearing{
        .procedure = call.name, .look = ui::ProcessWindow::Look::ExecutingQuery, .cancellable = false,
        .caption = caption, .doneText = QString(),
        .failedMessage = [](const data::Result &r) { return QString::number(r.code()) + u"#A "_s + r.text(); },
        .failedIcon = ui::MessageIcon::Exclamation};
    return ui::runProcess(clearing, [&](ui::ProcessRun &) { return clearSupplementMarks(*call.session); }, call.caller);
}

} // namespace

void registerSmallProcedures(ui::ProcedureRegistry &registry)
{
    registry.add(u"DozvoliUvid"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::OwnSession, &allowAccess, ui::DataUse::Writes);
    common::registerRemoteHelp(registry);
    registry.add(u"UkloniOznakuDopune"_s, ui::ProcedureKind::Process, ui::SessionUse::OwnSession,
                 &clearSupplementMarksProcedure, ui::DataUse::Writes);
}

} // namespace krave::extracts
