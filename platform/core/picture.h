#pragma once
// Display pictures: how a value is shown in a list, a form or a report, and
// how what a person types is read back. Parse a picture once and keep it
// (Picture::parse, or Picture::cached for a picture named in a table of
// columns); formatting is then a few string operations per value.
//
//   @N  numbers     @n-14  @n_5b  @n04B  @n10.2  @n10`2  @n$-12.2  @n12.2~din~
//   @D  dates       @d5 (dd/mm/yy)  @d6. (dd.mm.yyyy)  @d10- (yyyy-mm-dd)  @D17
//   @T  times       @t1 (hh:mm)  @t4 (hh:mm:ss)  @t5 (hhmmss)  @T7
//   @S  texts       @s25
//   @P  patterns    @pStrana <<#p   (@K key-in patterns are read the same way)
//   @E  scientific  read as @N
//
// The leading '@' is optional and letters may be of either case. Text after a
// second '@' is ignored (list formats write a column's geometry there).
// Formatting returns exactly the picture's width, except for the desktop's
// date and time formats (@D17, @D18, @T7, @T8), whose width is the locale's.
// Dates are day numbers and times clock values (see daynumber.h); 0 is "no
// date" and "no time" and shows as blanks.

#include "platform/core/decimal.h"

#include <QtCore/QString>
#include <QtCore/QVariant>

namespace core {

class Picture
{
public:
    enum class Kind { Invalid, Number, Date, Time, Text, Pattern };
    enum class Sign : quint8 { None, LeadingMinus, TrailingMinus, Parentheses };
    // Why typed text is not a number of the picture.
    enum class NumberFault : quint8 {
        None,
        Unreadable,     // a letter or a sign where none may stand, or no digit
        BlanksInside,   // "2 5": a blank between digits of a picture that does not group with blanks
        BadGrouping,    // grouping marks not in threes, or two decimal marks ("1.2.3,4,5")
        NotWhole,       // a fraction in a picture without places ("2,5" in @n3)
        TooManyDecimals,  // more decimals than the picture keeps ("0,001" in @n10.2)
        TwoWays,        // a thousands group or decimals, by which mark means what ("1.000" in @n10.2)
    };

    Picture() = default;
    // An invalid Picture (kind() == Invalid) when `text` is not a picture.
    static Picture parse(QStringView text);
    // The parsed form of `text` from a per-thread cache.
    static const Picture &cached(const QString &text);

    bool isValid() const { return m_kind != Kind::Invalid; }
    Kind kind() const { return m_kind; }
    QString text() const { return m_text; }
    // The number of characters format() returns.
    int width() const { return m_width; }
    // Decimals of a number picture.
    int places() const { return m_places; }
    // True when the picture leaves zero (no date, no time) blank.
    bool blankWhenZero() const { return m_blankZero; }

    // The value shown through the picture. A number picture takes any
    // number, a Decimal or numeric text; a date picture a day number, a
    // QDate or a QDateTime; a time picture a clock value, a QTime or a
    // QDateTime; a text picture anything with a text form; a pattern
    // picture a number or text whose digits it places. A null variant is
    // zero (empty text).
    QString format(const QVariant &value) const;
    QString format(const Decimal &value) const;
    QString format(qint64 value) const;
    QString format(int value) const { return format(qint64(value)); }
    QString format(double value) const;
    QString format(const QString &value) const;

    // Reads back what format() produced or what a person typed. Returns a
    // null QVariant when the text cannot be read; blank text is zero (an
    // empty text for @S). Numbers come back as Decimal rounded to the
    // picture's places, dates as day numbers and times as clock values
    // (int), patterns as the number their digits make (qlonglong), texts
    // as typed, cut to the picture's size.
    QVariant deformat(const QString &text) const;
    // Typed forms; `ok` (optional) says whether the text could be read.
    // An invalid Decimal on failure, and `fault` (optional) says why.
    Decimal deformatNumber(QStringView text, NumberFault *fault = nullptr) const;
    qint32 deformatDate(QStringView text, bool *ok = nullptr) const;
    qint32 deformatTime(QStringView text, bool *ok = nullptr) const;

private:
    QString formatNumber(const Decimal &value) const;
    QString formatDate(qint32 day) const;
    QString formatTime(qint32 clock) const;
    QString formatPattern(const QString &digits) const;
    QString blanks() const { return QString(m_width, u' '); }

    Kind m_kind = Kind::Invalid;
    QString m_text;
    int m_width = 0;
    bool m_blankZero = false;

    // Numbers.
    int m_places = 0;
    Sign m_sign = Sign::None;
    QChar m_fill;            // '0', '*', ' ' or none
    QChar m_grouping;        // ',', '.', '-', ' ' or none
    QChar m_decimalMark = u'.';
    QString m_leadCurrency;
    QString m_trailCurrency;

    // Dates and times: the layout number and the separator.
    int m_layout = 0;
    QChar m_separator;

    // Patterns: the characters between the letters.
    QString m_pattern;
};

// The year a two-digit year stands for, as a date reads it: the hundred
// years that end twenty years after today (in 2025, 45 is 2045, 46 is 1946).
int fullYear(int twoDigitYear);

} // namespace core
