#include "login.h"

#include "framerights.h"
#include "organisationsettings.h"
#include "numberentry.h"
#include "passwordhash.h"

#include "profile.h"

#include "platform/data/error.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedure.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <optional>

namespace common {

namespace {

struct Credentials
{
    int assistant = 0;
    QString password;
};

// The assistant's code: three digits with leading zeros.
constexpr QStringView kCodeField = u"ŠIFRA ASISTENTA";
const core::Picture &codePicture()
{
    return core::Picture::cached(QStringLiteral("@n03"));
}

class Prijava : public ui::WindowController
{
public:
    using WindowController::WindowController;
    std::optional<Credentials> *result = nullptr;

protected:
    int startup() override
    {
        auto *page = new QWidget;
        page->setWindowTitle(profile().loginTitle);
        m_code = new QLineEdit(page);
        m_code->setObjectName(QStringLiteral("ASISTENT"));
        m_code->setMaxLength(3);
        // A typed code is shown as the code lists show it: three digits; one
        // that does not read stays as typed, for OK to refuse.
        QObject::connect(m_code, &QLineEdit::editingFinished, m_code, [code = m_code] {
            const QString typed = code->text().trimmed();
            if (!typed.isEmpty() && numberEntryRefusal(kCodeField, typed, codePicture()).isEmpty())
                code->setText(typed.rightJustified(3, u'0'));
        });
        m_password = new QLineEdit(page);
        m_password->setObjectName(QStringLiteral("LOZINKA"));
        m_password->setEchoMode(QLineEdit::Password);
        m_password->setMaxLength(20);
        auto *form = new QFormLayout;
        form->addRow(QString::fromUtf8("ŠIFRA ASISTENTA:"), m_code);
        form->addRow(QStringLiteral("LOZINKA:"), m_password);
        auto *ok = ui::acceptButton(QStringLiteral("&OK"), QStringLiteral("ok"), page);
        ok->setAutoDefault(false);
        auto *cancel = new QPushButton(QStringLiteral("&Cancel"), page);
        cancel->setObjectName(QStringLiteral("cancel"));
        cancel->setToolTip(QStringLiteral("Cancel Operation"));
        cancel->setAutoDefault(false);
        auto *buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto *layout = new QVBoxLayout(page);
        layout->addLayout(form);
        layout->addLayout(buttons);
        setWidget(page);
        QObject::connect(ok, &QPushButton::clicked, this, [this] {
            // "1x" is no assistant's code, nor the code 0: told, the window
            // kept open with the code as typed.
            if (!readNumberEntry(m_code, kCodeField, codePicture()))
                return;
            m_accepted = true;
            finish(ui::ResponseCode::Completed);
        });
        if (navigator())
            navigator()->excludeControl(ok);
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

    void shutdown() override
    {
        if (result && m_accepted)
            *result = Credentials{int(core::readTyped(kCodeField, m_code->text(), codePicture()).number().toInteger()),
                                  m_password->text()};
        m_password->clear();
    }

private:
    QLineEdit *m_code = nullptr;
    QLineEdit *m_password = nullptr;
    bool m_accepted = false;
};

std::optional<Credentials> askCredentials(QWidget *parent)
{
    ui::ProcedureCall call;
    call.name = QStringLiteral("Prijava");
    call.caller = parent;
    std::optional<Credentials> result;
    auto *window = new Prijava(call, ui::ProcedureKind::PlainWindow);
    window->result = &result;
    window->execute();
    return result;
}

} // namespace

FrameRights logIn(data::Session &session, ui::AppState &state, QWidget *parent)
{
    const Profile &p = profile();
    if (!p.userLogin || state.setting(p.loginSetting).trimmed() != u"DA") {
        ui::Login everybody;
        everybody.user = p.userWithoutLogin;
        everybody.administrator = true;
        everybody.confirmed = true;
        state.setLogin(everybody);
        return {.loggedIn = true, .administrator = true};
    }
    // Until a login succeeds nobody is logged in: no assistant's code and no rights.
    state.setLogin(ui::Login{});
    const std::optional<Credentials> typed = askCredentials(parent);
    if (!typed)
        return {.loggedIn = false, .administrator = false};

    std::optional<Assistant> assistant;
    if (const data::Result read = p.tables.findAssistant(session, typed->assistant, assistant); !read) {
        // Not a wrong password: the user is told why he works without a login.
        ui::MessageBox::show(QStringLiteral("Prijava nije proverena: podaci asistenata nisu pročitani. Program radi "
                                            "bez prijave, samo za pregled; zatvorite ga i pokrenite ponovo, a ako se "
                                            "poruka ponovi, javite se onome ko održava bazu podataka.\n")
                                 + read.error().engineWords(),
                             profile().loginTitle, ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false,
                             parent);
        return {.loggedIn = false, .administrator = false};
    }
    if (!assistant || !passwordMatches(assistant->password, typed->password)) {
        // Told, or the user would take the closed menus for a broken program;
        // not told which of the two was wrong.
        ui::MessageBox::show(QStringLiteral("Prijava nije uspela: nema asistenta sa upisanom šifrom ili lozinka nije "
                                            "tačna. Program radi bez prijave, samo za pregled; da biste se prijavili, "
                                            "zatvorite ga, pokrenite ponovo i upišite tačnu šifru asistenta i "
                                            "lozinku."),
                             profile().loginTitle, ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false,
                             parent);
        return {.loggedIn = false, .administrator = false};
    }
    // A password of older data kept in the clear is stored hashed from now on
    // (when that fails it is hashed at the next login).
    if (!assistant->password.isEmpty() && !isHashedPassword(assistant->password))
        p.tables.storePassword(session, assistant->code, hashPassword(typed->password));
    ui::Login login;
    login.user = QString::number(assistant->code);
    login.name = assistant->name;
    login.administrator = assistant->administrator;
    login.readOnly = assistant->readOnly;
    login.confirmed = true;
    state.setLogin(login);
    return {true, login.administrator};
}

} // namespace common
