#pragma once
// What the two count windows share (not part of the module's API): the count
// columns, the count run in the "Executing query..." window with each failed
// statement told afterwards, and a setting of the program and the working year read from one.

#include "herdcount.h"

#include <functional>
#include <initializer_list>
#include <utility>

class QWidget;
namespace data { struct TableDef; }
namespace ui { class ListDeclaration; }

namespace cattle::herdcounts::Internal {

// "Bikova" to "Ukupno" (the young stock under their groups), read-only unless `editable`.
void countColumns(ui::ListDeclaration &d, const data::TableDef &work, bool editable);
// Runs `count` over a counter of `profile` in the progress window of `procedure`.
void runCount(data::Session &session, const HerdCountProfile &profile, QWidget *parent, const QString &procedure,
              const std::function<void(HerdCount &)> &count);
QString setting(const QString &name);
// The control year of the working year in `yearSetting`: a setting left empty
// is this year's, one that holds no year ("25", "2O25") is told over `parent`
// and counts this year too.
ControlYear countYear(const QString &yearSetting, QWidget *parent);
// The first role of `roles` (its name, its value) left empty; empty when all are filled.
QString firstEmpty(std::initializer_list<std::pair<const char *, const QString *>> roles);

} // namespace cattle::herdcounts::Internal
