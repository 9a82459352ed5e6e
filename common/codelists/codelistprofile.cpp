#include "codelistprofile.h"

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

namespace common {

void addCentralLink(ui::FormWindow &form, const QString &objectName, const QString &picker,
                    const std::function<void()> &take)
{
    auto *link = new QPushButton;
    link->setObjectName(objectName);
    // The lookup buttons' sign, with the list it opens told on hover.
    link->setText(QStringLiteral("..."));
    link->setToolTip(QStringLiteral("Izbor iz centralne liste"));
    // The mouse's way to the central list: Tab and Enter go from field to field.
    link->setFocusPolicy(Qt::NoFocus);
    QObject::connect(link, &QPushButton::clicked, &form, [&form, picker, take] {
        form.takeScreen();
        if (form.callProcedure(picker, ui::RequestCode::Select) == ui::ResponseCode::Completed)
            take();
        form.refresh();
    });
    // The field declared last is the one the button follows; a form without
    // one has the button in a row of its own.
    if (form.fields().isEmpty())
        form.addControl(link);
    else
        form.fields().last()->beside(link);
}

void callOnCurrent(ui::ListWindow &list, const QString &procedure, bool rereadsList)
{
    // A row gone or unread is told (and the rows listed again); the procedure
    // never works on the row read before. Over an empty list it still runs.
    if (list.readCurrent() != ui::CurrentRead::Told) {
        list.callProcedure(procedure);
        if (rereadsList)
            list.list()->refresh();
    }
    list.list()->table()->setFocus();
}

} // namespace common
