#include "balanceswindows.h"

#include "platform/core/picture.h"
#include "platform/ui/appstate.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/focushighlighter.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace common {

std::optional<qint32> askOpeningDate(QWidget *parent)
{
    const QString title = QString::fromLatin1(kOpeningBalanceTitle);
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setObjectName(QStringLiteral("SetKreirajPS"));
    const core::Picture &picture = core::Picture::cached(QStringLiteral("@d5"));
    auto *day = new QLineEdit(picture.format(ui::AppState::instance().period().from), &dialog);
    day->setObjectName(QStringLiteral("day"));
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QString::fromUtf8("Unesi datum početnog stanja:")));
    row->addWidget(day);
    auto *ok = ui::acceptButton(QStringLiteral("&OK"), QStringLiteral("ok"), &dialog);
    auto *cancel = ui::namedButton(QStringLiteral("&Cancel"), QStringLiteral("cancel"), &dialog);
    qint32 opening = 0;
    // A date that does not read is refused with its field named; the dialog stays for another try.
    QObject::connect(ok, &QPushButton::clicked, &dialog, [&] {
        bool read = false;
        opening = picture.deformatDate(day->text(), &read);
        if (read && opening > 0) {
            dialog.accept();
            return;
        }
        ui::MessageBox::show(QString::fromUtf8(kOpeningDateNotRead).arg(day->text().trimmed(), picture.format(ui::AppState::instance().today())),
                             title, ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true, &dialog);
        day->setFocus();
        day->selectAll();
    });
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addLayout(row);
    layout->addLayout(ui::buttonRow({ok, cancel}));
    // Wide enough for its caption in the title bar.
    ui::keepCaptionWhole(&dialog);
    // Enter moves on from the date as in every window; OK and Cancel keep their keys.
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    // The entry with the cursor is highlighted as in every window, its marker
    // clear of the prompt.
    ui::FocusHighlighter::keepMarkerRoom(&dialog);
    ui::FocusHighlighter highlighter(&dialog);
    highlighter.setup();
    ui::EnterKeyNavigator navigator(&dialog);
    navigator.excludeControl(ok);
    navigator.excludeControl(cancel);
    navigator.setup();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return opening;
}

} // namespace common
