#pragma once
// What the closed-lactation lists, forms and prints of Krave share.

#include "platform/data/error.h"

#include <QtCore/QString>

#include <functional>

namespace data { class Session; }
namespace ui { class ListDeclaration; }

namespace krave {

// The second breed the period lists and prints take: "RHF" when the breed is
// "HF" and the organisation joins HF and RHF (setting "Spoj HF i RHF" "DA"),
// else the breed itself.
QString joinedBreed(const QString &breed);

// The refusal of a change dated on or before the lactations' lock date: an
// error whose message is "Spisak laktacija je zaključan do ..."; ok when open.
data::Result closedLockRefusal(qint32 closingDay);

// The duration kept with a closed lactation: its days, at most 305.
int closedDuration(int days);

namespace Internal {
// The declaration of the period list (BrowseZavrseneL) without its window:
// its member of the closed-lactation family, its values and writes; `tab`
// answers the tab shown (the first one's filter joins HF and RHF).
void declarePeriodLactations(ui::ListDeclaration &d, data::Session &session, const std::function<int()> &tab);
} // namespace Internal

} // namespace krave
