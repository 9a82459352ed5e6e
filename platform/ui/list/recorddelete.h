#pragma once
// The platform's delete protocol: the user confirms, then the row in the
// table's record buffer is deleted through its relation manager, whose rules
// (restrict, cascade, clear) decide; a refusal (message 36 where a restricting
// relation has dependent rows) or any other failure shows the platform's
// message. Lists without a form use it, and so may forms asked to delete.

#include "platform/data/error.h"

#include <functional>

class QWidget;

namespace data { class TableRelations; }

namespace ui {

enum class DeleteOutcome { Deleted, NotConfirmed, Refused };

// Asks "Are you sure you want to delete the highlighted record?" and deletes
// the current row of `relations` when the user agrees.
DeleteOutcome deleteRecord(data::TableRelations &relations, QWidget *parent = nullptr);
// The same, the row deleted by `remove` (a service that deletes it under its own rules).
DeleteOutcome deleteRecord(const std::function<data::Result()> &remove, QWidget *parent = nullptr);

} // namespace ui
