/*
 * Deletes an owner, sets up the change of owner, words the failures of such changes and edits the
 * work-sheet remark. The deletion and the change window both work over ownerProfile(), so a change
 * to that profile affects both. A failed deletion comes back from the engine as a result, which
 * ownerChangeFailed turns into the user's message. The remark lives in the program's kept inputs,
 * and the dialog reads and writes it through workSheetRemark().
 */
#include "ownerwindows.h"

#include "kraveowners.h"

#include "common/owners/ownerengine.h"
#include "krave_dict/tables/AVlasnici.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/form/formaccess.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace krave {

namespace {

void ownerMessage(const QString &text, QWidget *parent, const QString &caption = QString())
{
    ui::MessageBox::show(text, caption, ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true, parent);
}

} // namespace

// The new owner is looked up through AVlasnici, a table definition apart from VLASNICI, whose key
// by owner code is given beside it.
ChangeOfOwnerWindow::ChangeOfOwnerWindow(const ui::ProcedureCall &call)
    : common::OwnerChangeWindow(call, ownerProfile(),
                                {.newOwners = &AVlasnici::def(), .ownersKey = VLASNICI::Key::Po_ShVlasnika})
{
}

// InvalidFieldValue is the mark of a refusal: "Vlasnik nije obrisan" with the text "X" becomes
// "Vlasnik nije obrisan: X". Every other code gets the general advice with the engine's words on a
// line of their own. That advice says nothing was changed, so it suits only work done in one
// transaction.
QString ownerChangeFailed(const QString &what, const data::Result &failed)
{
    // The owners' own refusals (no owner, unknown, his finances) are worded for the user already.
    if (failed.code() == data::InvalidFieldValue)
        return what + QStringLiteral(": ") + failed.text();
    return what + QStringLiteral(": čitanje ili upis u bazu podataka nije uspeo, pa ništa nije promenjeno. Proverite vezu "
                                 "sa bazom i pokušajte ponovo; ako se greška ponovi, javite je podršci.\n")
           + failed.error().engineWords().trimmed();
}

ui::ResponseCode deleteOwner(const ui::ProcedureCall &call)
{
    QWidget *parent = call.caller;
    data::Session &s = *call.session;
    // A trimmed copy, so a code of blanks alone counts as no owner and the call ends before the
    // process starts.
    const QString owner = s.record<VLASNICI>().SH_VLASNIKA.trimmed();
    if (owner.isEmpty()) {
        ownerMessage(QStringLiteral("Nije izabran vlasnik!"), parent);
        return ui::ResponseCode::Cancelled;
    }
    // The process cannot be cancelled, which is why the answer of keepGoing() is dropped below.
    const ui::ProcessDeclaration process{.procedure = QStringLiteral("BrisanjeVlasnika"),
                                         .title = QStringLiteral("BRISANJE VLASNIKA..."),
                                         .cancellable = false,
                                         .caption = QStringLiteral("BRISANJE VLASNIKA"),
                                         .doneText = QString(),
                                         .failedMessage = [](const data::Result &failed) {
                                             return ownerChangeFailed(QStringLiteral("Vlasnik nije obrisan"), failed);
                                         }};
    return ui::runProcess(process, [&](ui::ProcessRun &run) {
        // The bar steps an animal at a time, full from the hundredth on.
        run.setRange(100);
        run.setProgress(0);
        // The engine refuses an owner whose invoices or postings remain.
        return common::OwnerEngine(s, ownerProfile()).deleteOwner(owner, nullptr, [&run](int animals) {
            // An owner with 40 animals leaves the bar at 40; with 250, the steps from 101 on hold
            // it at 100 instead of passing the range.
            run.setProgress(std::min(animals, 100));
            (void)run.keepGoing();
        });
    }, parent);
}

// Returns a reference to the kept value itself, so assigning to it is what stores the remark.
QString &workSheetRemark()
{
    return ui::AppState::instance().keptInput<QString>(QStringLiteral("krave.owners.workSheetRemark"));
}

RemarkDialog::RemarkDialog(const ui::ProcedureCall &call) : ui::WindowController(call, ui::ProcedureKind::PlainWindow) {}

// Builds the fields; until it has run, remark() returns null.
int RemarkDialog::startup()
{
    setWindowTitle(QStringLiteral("UNOS NAPOMENE"));
    auto *w = new QWidget;
    m_remark = new QLineEdit(workSheetRemark(), w);
    m_remark->setObjectName(QStringLiteral("remark"));
    m_remark->setMaxLength(120);
    // Room for about 80 average characters; a longer remark, up to the 120 allowed, scrolls within
    // the field.
    m_remark->setMinimumWidth(m_remark->fontMetrics().averageCharWidth() * 80);
    auto *ok = ui::acceptButton(QStringLiteral("&OK"), QStringLiteral("ok"), w);
    auto *cancel = ui::namedButton(QStringLiteral("&Cancel"), QStringLiteral("cancel"), w);
    cancel->setToolTip(QStringLiteral("Cancel Operation"));
    auto *layout = new QVBoxLayout(w);
    layout->addWidget(m_remark);
    layout->addLayout(ui::buttonRow({ok, cancel}));
    setWidget(w);
    // Both buttons keep what was typed; the work sheet decides what a cancel means.
    connect(ok, &QPushButton::clicked, this, [this] {
        // Stored before finish(), while the window and its field are still in use.
        workSheetRemark() = m_remark->text();
        finish(ui::ResponseCode::Completed);
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        workSheetRemark() = m_remark->text();
        finish(ui::ResponseCode::Cancelled);
    });
    return 0;
}

} // namespace krave
