/*
 * Answers whether the installation is registered, and shapes the frame's title and menus
 * accordingly. Everything is read from the application state, so readRegistration() must have
 * filled it before.
 */
#include "registration.h"

#include "platform/ui/frame.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtGui/QAction>

namespace flock {

QString unreadRegistrationText(const QString &file, const data::Result &failure)
{
    // The file name is filled in before the engine's words are added, so a "%1" within those words
    // stays as it is.
    return QStringLiteral("Datoteka registracije u GOO \"%1\" ne može da se pročita, pa program radi kao da "
                          "organizacija nije registrovana: meni \"Matični podaci (GOO)\" nije dostupan. "
                          "Ako je datoteku zauzeo drugi program, zatvorite ga i pokrenite ovaj program ponovo; ako je "
                          "oštećena, vratite njenu poslednju kopiju, a ako kopije nema, javite se onome ko održava "
                          "program.\n")
               .arg(QDir::toNativeSeparators(file))
           + failure.error().engineWords();
}

bool isRegistered(const ui::AppState &state)
{
    // A setting that is absent or no number converts to 0 and so counts as not registered.
    return state.setting(QString::fromLatin1(registration::kNumber)).toInt() != 0;
}

QString registeredTitle(const ui::AppState &state, const QString &word, const QString &viewAllowedSetting)
{
    QString title = word + u' ' + state.version().trimmed() + QStringLiteral(" - ")
                    + state.setting(QString::fromLatin1(registration::kName)).trimmed();
    if (state.setting(viewAllowedSetting) == u"1")
        title += QStringLiteral(" ***");
    return title;
}

void greyWhileUnregistered(ui::Frame &frame, const QString &menu)
{
    if (isRegistered(ui::AppState::instance()))
        return;
    frame.setItemEnabled(menu, false);
    const QString unread = ui::AppState::instance().setting(QString::fromLatin1(registration::kUnread));
    // A zero timer waits until the event loop runs, so the message does not hold up the building
    // of the frame. With the frame as context, the call is dropped if the frame goes first.
    QTimer::singleShot(0, &frame, [unread] {
        if (unread.isEmpty())
            ui::MessageBox::show(QString::fromUtf8(kRegisterMessage));
        else
            ui::MessageBox::show(unread, QString(), ui::MessageIcon::Exclamation);
    });
}

void hideAgainOnceStarted(ui::Frame &frame, const QStringList &procedures)
{
    for (const QString &procedure : procedures) {
        // Procedures without an item in this frame are passed over.
        if (QAction *item = frame.action(procedure))
            QObject::connect(item, &QAction::triggered, &frame, [item] { item->setVisible(false); });
    }
}

} // namespace flock
