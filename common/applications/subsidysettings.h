#pragma once
// "PODSTICAJ" (PostavkePodsticaj): the figures of a priced subsidy request
// before it is printed, in a window of the calling procedure's thread that
// keeps its place in the program's INI file and moves on with Enter.
//
//   common::SubsidySettingsAsk ask{.amount = core::Decimal::fromUnits(700000, 2), .copiesInSpinBox = true};
//   if (common::subsidySettings(call, calculation, item.BROJ_GRLA, ask) != ui::ResponseCode::Completed)
//       return ui::ResponseCode::Cancelled;

#include "common/letters/officialforms.h"

#include "platform/core/decimal.h"
#include "platform/ui/procedure.h"

#include <QtCore/QStringList>

#include <functional>

class QWidget;

namespace common {

// How a program's "PODSTICAJ" asks.
struct SubsidySettingsAsk
{
    // The amount per animal offered each time the window opens.
    core::Decimal amount = core::Decimal::fromUnits(2500000, 2);
    // The options of "Tip obrasca", the first one chosen; none: no option.
    QStringList kinds = {};
    // "BROJ KOPIJA:" as a spin box (1 to 999) rather than an entry.
    bool copiesInSpinBox = false;
    // Runs on OK, before the window closes, with the kind chosen and the
    // window (the print the figures are for, over it); the window then
    // completes whatever the print answers.
    std::function<void(const QString &kind, QWidget *window)> accepted = {};
};

// Opens "PODSTICAJ" for `call` (named PostavkePodsticaj by its registration):
// "BROJ GRLA:" primed with `animals`, "IZNOS PO GRLU:" with `ask.amount`,
// "BROJ KOPIJA:" with the program's number of copies (ui::AppState's, the
// one its copies dialog offers too; 1 when none). OK refuses a figure that
// does not read, naming it, and keeps the window open; read, the figures go
// into `values`, the copies also back to the program, and the window
// completes. Cancel leaves one copy.
ui::ResponseCode subsidySettings(const ui::ProcedureCall &call, SubsidyCalculation &values, int animals,
                                 const SubsidySettingsAsk &ask = {});

} // namespace common
