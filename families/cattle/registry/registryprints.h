#pragma once
// The animal register's prints both cattle programs keep alike, over the
// program's record types.

#include "platform/core/clock.h"
#include "platform/report/columnreport.h"
#include "platform/report/item.h"
#include "platform/ui/appstate.h"

#include <QtCore/QString>

namespace cattle {

// "ISPIS BOKSOVA", IspisBoksova: the pens (the program's BOKSOVI) by their
// code and name, under the organisation's name (the setting NAZIVFIRME), with
// the day and time of printing.
template<class BOKSOVI>
report::ColumnReport penListPrint()
{
    ui::AppState &state = ui::AppState::instance();
    return {.name = QStringLiteral("IspisBoksova"),
            .header = {report::Item::text(0, 0, state.setting(QStringLiteral("NAZIVFIRME"))),
                       report::titleText(80, 10, QStringLiteral("ISPIS BOKSOVA"))},
            .columns = {{QStringLiteral("ŠIFRA BOKSA"), QStringLiteral("SIFRABOKSA"), QStringLiteral("@s5"), 0},
                        {QStringLiteral("NAZIV BOKSA"), QStringLiteral("NAZIV"), QStringLiteral("@s30"), 30}},
            .footer = report::dateTimeFooter(state.today(), state.clock().now().time()),
            .orders = {{.key = BOKSOVI::Key::PO_SIFRI}}};
}

} // namespace cattle
