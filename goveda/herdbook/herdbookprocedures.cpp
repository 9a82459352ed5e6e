#include "herdbookprocedures.h"

#include "govedafirstcalvers.h"
#include "govedanumberrequests.h"

#include "families/cattle/requests/firstcalvers.h"

#include "platform/data/session.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

// The first-calvers' rows are corrected in place (a double click, or the
// frame's change button), never added or removed: the window has no change
// button of its own, and the frame's insert and delete buttons do nothing
// while the list is active.
// The herd-book number request stands out in bold blue.
class GovedaFirstCalverList : public cattle::FirstCalverListWindow
{
public:
    explicit GovedaFirstCalverList(const ui::ProcedureCall &call)
        : FirstCalverListWindow(call, &declareGovedaFirstCalverList, u"@d5"_s)
    {
    }

protected:
    int startup() override
    {
        if (const int level = FirstCalverListWindow::startup(); level != 0)
            return level;
        if (QPushButton *change = button(u"change"_s))
            change->hide();
        if (QPushButton *request = button(u"request"_s)) {
            QFont bold = request->font();
            bold.setBold(true);
            request->setFont(bold);
            QPalette blue = request->palette();
            // Blue while it can be pressed; greyed as any other while the list is empty.
            for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
                blue.setColor(g, QPalette::ButtonText, QColor(0, 0, 255));
            request->setPalette(blue);
        }
        return 0;
    }
};

} // namespace

void registerHerdBookProcedures(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    r.add(u"SpisakPrvotelki"_s, K::ListWindow, S::OwnSession, [](const ui::ProcedureCall &call) {
        return (new GovedaFirstCalverList(call))->execute();
    });
    registerNumberRequests(r);
    for (const bool extract : {false, true}) {
        // Started alone: the prints' own filter.
        r.add(extract ? u"IspisPrvotelki"_s : u"IspisSpiskaPrvotel"_s, K::Report, S::CallersSession,
              [extract](const ui::ProcedureCall &call) {
                  printGovedaFirstCalvers(*call.session, extract, QString(), call.caller);
                  return ui::ResponseCode::Completed;
              });
    }
}

} // namespace goveda
