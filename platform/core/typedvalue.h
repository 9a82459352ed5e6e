#pragma once
// Reading what a person typed into a date, time or number field, with the
// message that refuses it. Every window that reads a typed value calls this,
// so that a mistyped value is refused in the same words everywhere and never
// becomes "no date" or another number:
//
//   const core::TypedValue from = core::readTyped(u"Od datuma", edit->text(), core::Picture::cached(u"@d6."_s));
//   if (!from) { show(from.refusal); return; }   // "Od datuma: „31.02.2025“ nije ispravan datum. ..."
//   period.from = from.day();
//
// Blank text reads as zero (no date, no time, 0); a window that requires a
// value checks for that itself.

#include "platform/core/decimal.h"
#include "platform/core/picture.h"

#include <QtCore/QString>
#include <QtCore/QVariant>

#include <optional>

namespace core {

struct TypedValue
{
    // What the picture reads (a Decimal, a day number, a clock value, the
    // digits of a pattern, a text); null when refused.
    QVariant value;
    // "<field>: ..." in Serbian, naming the field and the text typed; empty when read.
    QString refusal;

    bool ok() const { return refusal.isEmpty(); }
    explicit operator bool() const { return ok(); }
    qint32 day() const { return ok() ? value.toInt() : 0; }
    qint32 clock() const { return ok() ? value.toInt() : 0; }
    Decimal number() const { return ok() ? value.value<Decimal>() : Decimal::invalid(); }
};

// The smallest and largest whole number a field's column holds (a 16-bit
// field: -32768 and 32767).
struct NumberRange
{
    qint64 lowest;
    qint64 highest;
};

// Reads `typed` through `picture` for the field `field` (a prompt: an
// accelerator mark and a trailing colon are left out of the message). A number
// must also lie in `range`, when given, and fit the picture's width; a number
// outside the range is told with the range, as that is the field's real limit.
TypedValue readTyped(QStringView field, QStringView typed, const Picture &picture,
                     std::optional<NumberRange> range = std::nullopt);

// What an entry of `picture` refuses in `typed` before reading it, naming
// `field`: a text longer than the picture's width or than `longest`
// characters (trailing blanks aside) where the picture is a text's or none;
// a character a number, pattern, date or time picture does not take (a
// letter in a number, a minus where it shows no sign), for a date or time
// told as its reading tells it. Empty when nothing is refused: the text is
// then read through the picture (readTyped), which may still refuse it.
QString typedTextRefusal(QStringView field, QStringView typed, const Picture &picture, int longest = 0);

// The characters a person may type into an entry of `picture`: digits and
// what the picture itself shows (separators, signs, a currency text); empty:
// any, also for a text and for a date shown with month names.
QString typedCharacters(const Picture &picture);

// A year field's typed text: one or two digits are the year a date's two
// digits are (25 is 2025, as `fullYear` reads it), three digits no year.
// readTypedYear reads as readTyped does, then so; yearRefusal is the refusal
// of three digits ("GODINA: „202“ nije ispravna godina. ..."), empty for any
// other text, and typedYear the year `read` (what the picture read) stands for.
TypedValue readTypedYear(QStringView field, QStringView typed, const Picture &picture);
QString yearRefusal(QStringView field, QStringView typed);
qint64 typedYear(QStringView typed, qint64 read);

// The field's name as a message names it: "&Od datuma:" -> "Od datuma".
QString fieldNameOf(QStringView prompt);

} // namespace core
