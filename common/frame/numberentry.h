#pragma once
// A whole number typed into a dialog's plain entry, read at OK as every form
// field reads it: a letter, a sign the picture does not show or a number past
// the field's range is refused naming the field ("ROO: „1x“ nije ispravan
// broj: znak „x“ polje ne prima."), never dropped as it is typed nor read as
// another number. The text stays as typed, to be mended.
//
//   const core::TypedValue office = common::readNumberEntry(m_office, u"ROO", picture, {{0, 99}});
//   if (!office)
//       return;                    // refused and told, the cursor back in the entry
//   use(office.number().toInteger());

#include "platform/core/typedvalue.h"

#include <optional>

class QLineEdit;

namespace common {

// Why `typed` is no number of `field`; empty when it reads.
QString numberEntryRefusal(QStringView field, QStringView typed, const core::Picture &picture,
                           std::optional<core::NumberRange> range = std::nullopt);

// Reads `entry`, telling a refusal over its window (ui::showRefusal).
core::TypedValue readNumberEntry(QLineEdit *entry, QStringView field, const core::Picture &picture,
                                 std::optional<core::NumberRange> range = std::nullopt);

} // namespace common
