/*
 * Gives the request windows a button that empties a request, kept hidden until Ctrl+D reveals it,
 * and a recount for when a window closes. action and arm must be called on the same ClearAll,
 * which has to outlive the list, since both callbacks work through its m_shown.
 */
#include "requestsides.h"

#include "common/requests/requestwindowcommon.h"

#include "platform/ui/messagebox.h"

#include <QtGui/QKeySequence>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

using namespace Qt::StringLiterals;
using common::requests::windowparts::reportFailure;

namespace svinje::requestsides {

ui::ListAction ClearAll::action(Clear clear)
{
    return {.name = u"clearAll"_s, .text = u"OBRIŠI SVE"_s,
            .run = [this, clear = std::move(clear)](ui::ListWindow &w, const data::FilterExpression &) {
                // Reset before the question, so that either answer hides the button again and the
                // key is needed for another go.
                m_shown = false;
                if (ui::MessageBox::ask(u"Brisanje svih stavki zahteva?"_s, u"BRISANJE STAVKI"_s, u"DA|NE"_s, 2, w.window()))
                    reportFailure(clear(*w.session()),
                                  u"Stavke zahteva nisu obrisane, zahtev je ostao kakav je bio. Proverite vezu sa "
                                  "bazom i pokušajte ponovo."_s,
                                  w.window());
            },
            .needsRows = false, .inMenu = false, .visible = [this] { return m_shown; }};
}

void ClearAll::arm(ui::ListWindow &list, std::function<bool()> requestOpen)
{
    common::requests::windowparts::hiddenToolKey(
        list.window(), &list, QKeySequence(Qt::CTRL | Qt::Key_D), u"clearKey"_s,
        [this, &list, requestOpen = std::move(requestOpen)] {
            // Asked at each key press, not when the key is armed, so it follows the request's
            // present state.
            if (!requestOpen())
                return;
            m_shown = true;
            if (QPushButton *button = list.button(u"clearAll"_s))
                button->setVisible(true);
        });
}

// A failure is only reported and nothing is returned, so the caller cannot hold the window open on
// it.
void recountOnClose(data::Session &session, RequestSex sex, qint32 number, const QString &owner, QWidget *window,
                    const QString &headMark)
{
    reportFailure(recount(session, sex, number, owner, headMark),
                  u"Ukupni brojevi vlasnika i grla na zahtevu nisu prebrojani. Proverite vezu sa bazom, pa otvorite "
                  "i zatvorite prozor ponovo: brojevi se prebrojavaju pri zatvaranju."_s,
                  window);
}

} // namespace svinje::requestsides
