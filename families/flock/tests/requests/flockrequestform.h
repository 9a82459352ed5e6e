#pragma once
// A herd-book request inserted through its form as the request list's insert
// opens it, in both small-ruminant programs' window tests: the number typed,
// the program's choice of whom to fill made on the form, OK pressed and the
// fill period's window the form opens answered.

#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/tests/support/procedurewindows.h"
#include "platform/ui/tests/support/windowdriver.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QString>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <functional>
#include <memory>

namespace flockrequesttest {

// How the fill period's window is answered: OK, Cancel, or left as it opened.
enum class PeriodAnswer { Ok, Cancel, Left };

// Inserts a request of the program's request table Requests through the form
// UpdateZAHTEVHB on `shared`: `number` typed, `choose` sets the form's choice
// of whom to fill, the period answered with `answer`; false when no form opened.
template<class Requests>
bool insertRequest(uitest::ProcedureWindows &windows, const std::shared_ptr<data::Session> &shared,
                   const QString &number, const std::function<void(ui::FormWindow &)> &choose, PeriodAnswer answer)
{
    return windows.call<ui::FormWindow>(QStringLiteral("UpdateZAHTEVHB"), ui::RequestCode::Insert, shared,
                                        [&](ui::FormWindow &form) {
        qobject_cast<QLineEdit *>(form.field(Requests::F::BROJ.index)->widget())->setText(number);
        choose(form);
        uitest::callAndAct<ui::WindowController>(
            QStringLiteral("PeriodZaHB"),
            [&](ui::WindowController &period) {
                if (answer == PeriodAnswer::Ok)
                    period.window()->findChild<QPushButton *>(QStringLiteral("ok"))->click();
                else if (answer == PeriodAnswer::Cancel)
                    period.window()->findChild<QPushButton *>(QStringLiteral("cancel"))->click();
            },
            [&] {
                form.pressOk();
                return ui::ResponseCode::Completed;
            });
    });
}

} // namespace flockrequesttest
