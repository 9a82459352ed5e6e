#pragma once
// The number a new record of an order form takes on save: 0 takes the next
// free one, a number that is taken stops the save with a beep, the message and
// the focus on Cancel.

#include "platform/data/error.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/messagebox.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <functional>

namespace krave::extracts {

template<class Number>
bool numberOnSave(ui::FormWindow &form, Number &number, const std::function<Number(data::Result *error)> &next,
                  const std::function<bool(Number)> &taken, const QString &takenText)
{
    if (form.formRequest() != ui::RequestCode::Insert)
        return true;
    if (number == 0) {
        data::Result error;
        number = next(&error);
        form.refresh();
        if (!error)
            ui::MessageBox::show(error.text(), QString(), ui::MessageIcon::Error, QStringLiteral("&OK"), 1, false,
                                 form.window());
        return error.ok();
    }
    if (taken(number)) {
        QApplication::beep();
        ui::MessageBox::show(takenText, QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false,
                             form.window());
        form.cancelButton()->setFocus();
        return false;
    }
    return true;
}

} // namespace krave::extracts
