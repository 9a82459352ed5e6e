#pragma once
// A typed date, time or number read from a window's entry, refused in the
// platform's words: the message names the field, the cursor goes back into the
// entry and the text stays as typed, to be mended. A window reads all its
// entries before it stores anything, and stores nothing when one is refused:
//
//   const core::TypedValue from = ui::readEntry(m_from, u"Od datuma", core::Picture::cached(u"@d6."_s));
//   if (!from)
//       return;                    // refused and told
//   period.from = from.day();      // 0 when the entry is blank
//
// The reading itself (no window) is core::readTyped.

#include "platform/core/typedvalue.h"

class QLineEdit;

namespace data {
struct FieldDef;
}

namespace ui {

core::TypedValue readEntry(QLineEdit *entry, QStringView field, const core::Picture &picture);
// The same for a year (core::readTypedYear): a year typed in two digits is
// written back whole into the entry ("25" becomes "2025").
core::TypedValue readYearEntry(QLineEdit *entry, QStringView field, const core::Picture &picture);

// Why `typed`, which a reader of `picture` refused, is no value of `field`:
// core::readTyped's refusal, naming the field and what it takes, or, where
// that reads it, "<field>: „<typed>“ nije ispravna vrednost.".
QString typedRefusal(QStringView field, QStringView typed, const core::Picture &picture,
                     std::optional<core::NumberRange> range = std::nullopt);

// The whole numbers a column of `field` holds, where it holds plain whole
// numbers (not days or clock values, which their pictures read): a number
// past them is told by them, not by the picture's width.
std::optional<core::NumberRange> wholeNumbersOf(const data::FieldDef &field);

// A refusal of what `entry` holds, as every window tells it: in a box over
// `entry`'s window ("Neispravna vrednost" unless the window names its own
// caption), then the cursor back into `entry`, its text kept to be mended.
void showRefusal(QLineEdit *entry, const QString &refusal,
                 const QString &caption = QStringLiteral("Neispravna vrednost"));

} // namespace ui
