/*
 * Ties the shared show windows to this program's records: it builds the key of an order, hands the
 * order print on, and numbers the commission lines of a show. Numbering first settles the start
 * numbers, asking the user only for a supplement, and then runs the engine inside one stepped
 * query. The show comes from the session's SMOTRAO record, so that row must be current before
 * numbering starts.
 */
#include "kraveshowwindows.h"

#include "batchwindows.h"
#include "commissionprints.h"

#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/SMOTRAN.h"
#include "krave_dict/tables/SMOTRAO.h"
#include "krave_dict/tables/SMOTRAS.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"

#include "common/shows/showyear.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

namespace krave {

common::shows::OrderKey orderKey(const SMOTRAN &order)
{
    // The owner's key is trimmed, so blanks around the stored value do not become part of the
    // order key.
    return {order.GODINA, order.OZNAKA, order.SH_VLASNIKA.trimmed()};
}

void KraveShows::printOrders(data::Session &session, QWidget *caller)
{
    (void)printShowOrders(session, caller);
}

void KraveShows::number(ui::ListWindow &orders, int office)
{
    data::Session &s = *orders.session();
    // This is a reference to the session's record, the same one from which OdrediPrviRB takes the
    // year for its proposals.
    const SMOTRAO &show = s.record<SMOTRAO>();
    QMap<QString, int> starts;   // a main show numbers from 1
    if (show.OZNAKA > 0) {
        const ui::ProcedureResult confirmed = orders.callForAnswer(QStringLiteral("OdrediPrviRB"));
        // Giving up the start numbers also finishes the order window as cancelled, before the
        // engine has been opened.
        if (!confirmed.completed()) {
            orders.finish(ui::ResponseCode::Cancelled);
            return;
        }
        if (const auto *numbers = confirmed.valueAs<QMap<QString, int>>())
            starts = *numbers;
    }
    // The bar of "OBRADA U TOKU" moves on after the holding fill and after each line's number and write-back.
    const common::shows::StepResult r = runSteppedQuery(
        QStringLiteral("KreirajRedneBrojeve"), QStringLiteral("OBRADA U TOKU"),
        [&](const std::function<void(int, int)> &advance) {
            common::shows::ShowEngine engine(s, showProfile());
            common::shows::StepResult out;
            out.result = engine.open();
            // A failed open skips the numbering. Its message is made here, while number() brings
            // its own.
            if (out.ok())
                out = engine.number({show.GODINA, show.OZNAKA}, office, starts, advance);
            else
                out.message = common::shows::windowparts::failureText(out.result);
            return out;
        },
        orders.window());
    if (!r.ok())
        common::shows::windowparts::showFailure(r.message, orders.window());
}

} // namespace krave
