// PromenaLozinke: the old password, the new one and the new one again; the
// server changes the password of the login the program is connected under.
// On the embedded database there is no such login and the procedure says so.
#include "passwordchange.h"
#include "adminprocedures.h"

#include "platform/core/serbiantext.h"
#include "platform/data/session.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/typedentry.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace common {

namespace {

const QString kTitle = QStringLiteral("PROMENA LOZINKE");

// startup() builds the form and ties OK to accept(); accept() compares the entries, closes the
// window and passes on copies; complete() then speaks to the server and reports the outcome. The
// password is therefore changed with the form already gone, and a wrong old password means
// starting the procedure again.
class PasswordChangeWindow : public ui::WindowController
{
public:
    PasswordChangeWindow(const ui::ProcedureCall &call, QString okText)
        : WindowController(call, ui::ProcedureKind::Form), m_okText(std::move(okText))
    {
    }

protected:
    // Returns 1 before any widget is made when there is no login to change, and 0 once the form
    // stands and its buttons are connected.
    int startup() override
    {
        // The session is tested first because its settings are read through it; with no session at
        // all the user gets the same message.
        if (!session() || !hasDatabaseLogin(session()->settings())) {
            ui::MessageBox::show(QStringLiteral("Program radi sa lokalnom bazom podataka, koja nema prijavu "
                                                "(login) na server: nema lozinke baze za promenu."),
                                 kTitle, ui::MessageIcon::Information);
            return 1;
        }
        auto *content = new QWidget;
        auto *form = new QFormLayout;
        // Makes one masked entry and its row. The layouts put under `content` give the entries
        // their parent, so nothing here deletes them.
        auto entry = [&](const char *name, const QString &prompt) {
            auto *e = new QLineEdit;
            e->setObjectName(QString::fromLatin1(name));
            e->setEchoMode(QLineEdit::Password);
            // The limit counts trailing blanks too, although accept() drops them before use.
            e->setMaxLength(20);
            form->addRow(prompt, e);
            return e;
        };
        m_old = entry("STARALOZINKA", QStringLiteral("Stara lozinka:"));
        m_new = entry("NOVALOZINKA", QStringLiteral("Nova lozinka:"));
        m_repeat = entry("POTVRDALOZINKE", QStringLiteral("Potvrdite lozinku:"));
        // OK is the program's caption, or the OK icon alone with its tip; Enter presses it.
        auto *ok = ui::acceptButton(m_okText, QStringLiteral("OK"));
        ok->setDefault(true);
        auto *cancel = ui::namedButton(QStringLiteral("&Cancel"), QStringLiteral("Cancel"));
        cancel->setToolTip(QStringLiteral("Cancel Operation"));
        auto *buttons = ui::buttonRow({ok, cancel});
        auto *layout = new QVBoxLayout(content);
        layout->addLayout(form);
        layout->addLayout(buttons);
        setWidget(content);
        setWindowTitle(kTitle);
        // There may be no navigator, so the buttons are excluded only when one exists.
        if (navigator()) {
            navigator()->excludeControl(ok);
            navigator()->excludeControl(cancel);
        }
        finishOn(cancel, ui::ResponseCode::Cancelled);
        connect(ok, &QPushButton::clicked, this, &PasswordChangeWindow::accept);
        return 0;
    }

private:
    void accept()
    {
        // Trailing blanks are cut from both entries, so "abc " and "abc" agree and "abc" is what
        // is sent. Two empty entries agree as well and are turned down later, in complete().
        const QString typed = core::rightTrimmed(m_new->text());
        if (typed != core::rightTrimmed(m_repeat->text())) {
            // The old password stays typed in and the window stays open; only the pair that
            // differed has to be entered again.
            m_new->clear();
            m_repeat->clear();
            ui::showRefusal(m_new, QStringLiteral("Niste uspešno potvrdili lozinku"), kTitle);
            return;
        }
        // The old password has to be read before the entries are cleared below.
        const QString old = core::rightTrimmed(m_old->text());
        m_old->clear();
        m_new->clear();
        m_repeat->clear();
        // The window (and this controller) ends first; what completion needs is copied.
        const data::ConnectionSettings settings = session()->settings();
        finish(ui::ResponseCode::Completed);
        complete(settings, old, typed);
    }

    // Static because it runs after finish(): it may use its arguments only, no member, session()
    // or window().
    static void complete(const data::ConnectionSettings &settings, const QString &old, const QString &typed)
    {
        // An entry of blanks alone arrives here empty, since accept() has trimmed it; the server
        // is not contacted.
        if (typed.isEmpty()) {
            ui::MessageBox::show(QStringLiteral("Lozinka nije promenjena, niste uneli novu lozinku!"), kTitle,
                                 ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true);
            return;
        }
        const data::Result r = common::changeLoginPassword(settings, passwordLoginName(settings.user), old, typed);
        if (r)
            ui::MessageBox::show(QStringLiteral("Lozinka je promenjena."), kTitle, ui::MessageIcon::Information,
                                 QStringLiteral("&OK"), 1, true);
        else
            ui::MessageBox::show(passwordErrorMessage(r.error()), kTitle, ui::MessageIcon::Error);
    }

    // The entries are null until startup() has made them; accept() can run only after that, as OK
    // is connected last.
    QLineEdit *m_old = nullptr;
    QLineEdit *m_new = nullptr;
    QLineEdit *m_repeat = nullptr;
    QString m_okText;
};

} // namespace

void registerAdminProcedures(ui::ProcedureRegistry &registry, const AdminWindows &windows)
{
    // The caption is captured by value, so `windows` need not outlive the registration.
    registry.add(QStringLiteral("PromenaLozinke"), ui::ProcedureKind::Form, ui::SessionUse::OwnSession,
                 [ok = windows.passwordOk](const ui::ProcedureCall &call) {
                     return (new PasswordChangeWindow(call, ok))->execute();
                 });
}

} // namespace common
