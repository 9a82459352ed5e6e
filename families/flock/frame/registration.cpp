#include "registration.h"

#include "platform/ui/frame.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>

namespace flock {

bool isRegistered(const ui::AppState &state)
{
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
    QTimer::singleShot(0, &frame, [] { ui::MessageBox::show(QString::fromUtf8(kRegisterMessage)); });
}

void hideAgainOnceStarted(ui::Frame &frame, const QStringList &procedures)
{
    for (const QString &procedure : procedures) {
        if (QAction *item = frame.action(procedure))
            QObject::connect(item, &QAction::triggered, &frame, [item] { item->setVisible(false); });
    }
}

} // namespace flock
