/*
 * Calculates exactly with decimal numbers held as whole units and a scale: 125 units at scale 2
 * are 1.25. scaleUp() brings operands to a common scale and detects overflow; divideRounded()
 * takes surplus decimals away again. Bad text, overflow and division by zero give an invalid
 * Decimal rather than an error, and further arithmetic passes it on, so a longer calculation can
 * be checked once with isValid() at its end.
 */
#include "platform/core/decimal.h"

#include <QtCore/QHashFunctions>

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace core {

namespace {

using Units = Decimal::Units;

// 10^0 .. 10^38, the powers that fit in 128 bits.
constexpr int kMaxPower = 38;

// `n` must lie between 0 and kMaxPower; the index is not checked, so callers keep to that range.
Units powerOfTen(int n)
{
    static const auto table = [] {
        std::array<Units, kMaxPower + 1> t{};
        t[0] = 1;
        for (int i = 1; i <= kMaxPower; ++i)
            t[i] = t[i - 1] * 10;
        return t;
    }();
    return table[n];
}

// `units` * 10^n; false on overflow.
bool scaleUp(Units units, int n, Units *out)
{
    // Zero stays zero at any power, even one beyond the table. After a false return `out` must not
    // be used.
    if (n > kMaxPower)
        return units == 0 ? (*out = 0, true) : false;
    return !__builtin_mul_overflow(units, powerOfTen(n), out);
}

// num / den rounded half away from zero (den != 0).
Units divideRounded(Units num, Units den)
{
    // Integer division cuts toward zero and the remainder takes the sign of `num`. For -25 / 10, q
    // is -2 and r becomes 5; 5 >= 10 - 5, so q moves away from zero to -3.
    Units q = num / den;
    Units r = num % den;
    if (r < 0)
        r = -r;
    const Units d = den < 0 ? -den : den;
    if (r >= d - r)   // 2r >= d without overflow
        q += ((num < 0) != (den < 0)) ? -1 : 1;
    return q;
}

QString digitsOf(Units units)
{
    // |units| as decimal digits; the most negative value cannot occur
    // (arithmetic checks overflow), so negation is safe.
    Units v = units < 0 ? -units : units;
    // Filled from the end, as the lowest digit comes first; 128 bits need at most 39 digits. The
    // loop runs at least once, so zero gives "0".
    char buf[48];
    int i = sizeof buf;
    do {
        buf[--i] = char('0' + int(v % 10));
        v /= 10;
    } while (v != 0);
    return QString::fromLatin1(buf + i, int(sizeof buf) - i);
}

// Lets a Decimal in a QVariant answer toString(), toDouble() and
// toLongLong(), and numeric text convert to a Decimal.
[[maybe_unused]] const bool g_convertersRegistered = [] {
    // Registered during static initialisation. An invalid Decimal converts to an empty text or to
    // 0, and the integer conversions drop the decimals.
    QMetaType::registerConverter<Decimal, QString>([](const Decimal &d) { return d.toString(); });
    QMetaType::registerConverter<Decimal, double>([](const Decimal &d) { return d.toDouble(); });
    QMetaType::registerConverter<Decimal, qlonglong>([](const Decimal &d) { return qlonglong(d.toInteger()); });
    QMetaType::registerConverter<Decimal, int>([](const Decimal &d) { return int(d.toInteger()); });
    QMetaType::registerConverter<QString, Decimal>([](const QString &s) { return Decimal::fromString(s); });
    return true;
}();

} // namespace

Decimal Decimal::invalid()
{
    Decimal d;
    d.m_valid = false;
    return d;
}

Decimal Decimal::fromUnits(qint64 units, int scale)
{
    return fromUnits128(units, scale);
}

Decimal Decimal::fromUnits128(Units units, int scale)
{
    // Keeps every scale within 0..kMaxScale, which the other methods rely on when they index the
    // powers of ten.
    if (scale < 0 || scale > kMaxScale)
        return invalid();
    Decimal d;
    d.m_units = units;
    d.m_scale = qint8(scale);
    return d;
}

// Reads the number in three steps: sign, digits with their marks, exponent. In "1.234,56" the
// later mark is the decimal one, giving 123456 units at scale 2; a single mark, as in "12,5", is
// decimal too; in "1.234.567" the repeated dot only groups, giving 1234567.
Decimal Decimal::fromString(QStringView text)
{
    const QStringView t = text.trimmed();
    qsizetype i = 0;
    const qsizetype n = t.size();
    bool negative = false;
    if (i < n && (t[i] == u'-' || t[i] == u'+'))
        negative = t[i++] == u'-';
    while (i < n && t[i] == u' ')
        ++i;

    // Which mark is the decimal one: see the header.
    qsizetype end = n;
    for (qsizetype j = i; j < n; ++j) {
        if (t[j] == u'e' || t[j] == u'E') {
            end = j;
            break;
        }
    }
    const QStringView body = t.mid(i, end - i);
    const qsizetype lastDot = body.lastIndexOf(u'.');
    const qsizetype lastComma = body.lastIndexOf(u',');
    QChar decimalMark;
    if (lastDot >= 0 && lastComma >= 0) {
        decimalMark = lastDot > lastComma ? u'.' : u',';
        // The mark that comes last cannot be decimal if it also occurs earlier, as in "1,234.5.6".
        if (body.count(decimalMark) > 1)
            return invalid();
    }
    else if (lastDot >= 0 && body.count(u'.') == 1)
        decimalMark = u'.';
    else if (lastComma >= 0 && body.count(u',') == 1)
        decimalMark = u',';

    Units units = 0;
    int scale = 0;
    int digits = 0;
    bool afterMark = false;
    for (const QChar c : body) {
        if (c >= u'0' && c <= u'9') {
            if (afterMark && scale == kMaxScale)
                continue;   // decimals beyond what a Decimal holds are dropped
            // Digits are gathered without the sign, which is applied at the very end.
            if (__builtin_mul_overflow(units, Units(10), &units)
                || __builtin_add_overflow(units, Units(c.unicode() - u'0'), &units))
                return invalid();
            ++digits;
            if (afterMark)
                ++scale;
        } else if (c == decimalMark && !afterMark) {
            afterMark = true;
        } else if (c == u'.' || c == u',') {
            // a grouping mark
        } else {
            return invalid();
        }
    }
    // Catches empty text and text of only a sign or marks.
    if (digits == 0)
        return invalid();

    if (end < n) {
        bool ok = false;
        const int exponent = t.mid(end + 1).toInt(&ok);
        if (!ok || exponent > kMaxPower || exponent < -kMaxPower)
            return invalid();
        // The exponent shifts the scale: "1.5e3" is 15 units at scale 1 - 3 = -2, which becomes
        // 1500 units at scale 0.
        scale -= exponent;
        if (scale < 0) {
            if (!scaleUp(units, -scale, &units))
                return invalid();
            scale = 0;
        }
        if (scale > kMaxScale) {
            // The exponent limit keeps this power within the table. Unlike surplus typed decimals,
            // these are rounded.
            units = divideRounded(units, powerOfTen(scale - kMaxScale));
            scale = kMaxScale;
        }
    }
    return fromUnits128(negative ? -units : units, scale);
}

// The double 0.15 lies slightly below that value, but its 15-digit text is "0.15", so one place
// gives 0.2 and not 0.1.
Decimal Decimal::fromDouble(double value, int places)
{
    if (!std::isfinite(value))
        return invalid();
    // 15 significant digits is what a double holds reliably: the text a
    // person would have typed, which is then rounded the decimal way.
    const Decimal exact = fromString(QString::number(value, 'g', 15));
    return exact.rounded(places);
}

double Decimal::toDouble() const
{
    if (!m_valid)
        return 0.0;
    return std::strtod(toString().toLatin1().constData(), nullptr);
}

qint64 Decimal::toInteger() const
{
    if (!m_valid)
        return 0;
    // Cuts toward zero: -2.9 gives -2. A whole part outside 64 bits gives 0, the same as an
    // invalid value.
    const Units whole = m_units / powerOfTen(m_scale);
    if (whole > std::numeric_limits<qint64>::max() || whole < std::numeric_limits<qint64>::min())
        return 0;
    return qint64(whole);
}

QString Decimal::toString() const
{
    if (!m_valid)
        return QString();
    QString digits = digitsOf(m_units);
    if (m_scale > 0) {
        // Pads so that a digit stands before the point: 5 units at scale 3 become "0005", then
        // "0.005".
        if (digits.size() <= m_scale)
            digits.prepend(QString(m_scale - digits.size() + 1, u'0'));
        digits.insert(digits.size() - m_scale, u'.');
    }
    // The sign goes on last, so that the padding and the point count digits only.
    if (m_units < 0)
        digits.prepend(u'-');
    return digits;
}

QString Decimal::toString(int places, QChar decimalMark) const
{
    QString s = rounded(places).toString();
    if (decimalMark != u'.' && places > 0)
        s[s.size() - places - 1] = decimalMark;
    return s;
}

Decimal Decimal::rounded(int places) const
{
    if (!m_valid || places < 0 || places > kMaxScale)
        return invalid();
    // More places only append zeros, but the larger units may overflow.
    if (places >= m_scale) {
        Units u;
        if (!scaleUp(m_units, places - m_scale, &u))
            return invalid();
        return fromUnits128(u, places);
    }
    // 1.25 to one place is 125 / 10, rounded to 13 units: 1.3.
    return fromUnits128(divideRounded(m_units, powerOfTen(m_scale - places)), places);
}

Decimal Decimal::truncated(int places) const
{
    if (!m_valid || places < 0 || places > kMaxScale)
        return invalid();
    if (places >= m_scale)
        return rounded(places);
    // Plain integer division cuts toward zero: -1.29 to one place is -1.2.
    return fromUnits128(m_units / powerOfTen(m_scale - places), places);
}

Decimal Decimal::normalized() const
{
    if (!m_valid)
        return *this;
    Decimal d = *this;
    // 1.500 becomes 15 units at scale 1. Zero loses all its decimals, and the scale test then ends
    // the loop.
    while (d.m_scale > 0 && d.m_units % 10 == 0) {
        d.m_units /= 10;
        --d.m_scale;
    }
    return d;
}

Decimal Decimal::divided(const Decimal &divisor, int places) const
{
    if (!m_valid || !divisor.m_valid || divisor.m_units == 0 || places < 0 || places > kMaxScale)
        return invalid();
    // this / divisor * 10^places = units * 10^(places - scale + divisor.scale) / divisor.units
    const int e = places - m_scale + divisor.m_scale;
    // The power goes to whichever side keeps it whole, so that only one rounding takes place. 1 /
    // 3 to two places is 100 / 3 = 33 units, 0.33; 1.2345 / 2 to one place has e = -3 and is 12345
    // / 2000 = 6 units, 0.6.
    Units num = m_units;
    Units den = divisor.m_units;
    if (e >= 0) {
        if (!scaleUp(num, e, &num))
            return invalid();
    } else if (!scaleUp(den, -e, &den)) {
        return fromUnits128(0, places);   // the divisor dwarfs this value
    }
    return fromUnits128(divideRounded(num, den), places);
}

Decimal Decimal::abs() const
{
    return m_units < 0 ? -*this : *this;
}

Decimal Decimal::operator-() const
{
    Decimal d = *this;
    d.m_units = -d.m_units;
    return d;
}

Decimal &Decimal::operator+=(const Decimal &other)
{
    if (!m_valid || !other.m_valid)
        return *this = invalid();
    // The larger scale is kept: 1.5 + 0.25 adds 150 and 25 units to 175 at scale 2. This value is
    // changed only after all overflow checks have passed.
    const int scale = qMax(m_scale, other.m_scale);
    Units a, b;
    if (!scaleUp(m_units, scale - m_scale, &a) || !scaleUp(other.m_units, scale - other.m_scale, &b)
        || __builtin_add_overflow(a, b, &a))
        return *this = invalid();
    m_units = a;
    m_scale = qint8(scale);
    return *this;
}

Decimal &Decimal::operator-=(const Decimal &other)
{
    return *this += -other;
}

Decimal &Decimal::operator*=(const Decimal &other)
{
    if (!m_valid || !other.m_valid)
        return *this = invalid();
    Units product;
    // Checked on the full product, so a product too large for 128 bits is invalid even if rounding
    // would have made it fit.
    if (__builtin_mul_overflow(m_units, other.m_units, &product))
        return *this = invalid();
    // Scales add up: 1.5 * 0.25 is 15 * 25 = 375 units at scale 3, 0.375. Only decimals beyond
    // kMaxScale are rounded off.
    int scale = m_scale + other.m_scale;
    if (scale > kMaxScale) {
        product = divideRounded(product, powerOfTen(scale - kMaxScale));
        scale = kMaxScale;
    }
    m_units = product;
    m_scale = qint8(scale);
    return *this;
}

int Decimal::compare(const Decimal &a, const Decimal &b)
{
    // An invalid value sorts before every valid one, and two invalid values are equal, which keeps
    // the order usable for sorting.
    if (!a.m_valid || !b.m_valid)
        return int(a.m_valid) - int(b.m_valid);
    // From here on both have the same sign, which the overflow case below depends on.
    if (a.sign() != b.sign())
        return a.sign() < b.sign() ? -1 : 1;
    const int scale = qMax(a.m_scale, b.m_scale);
    Units x, y;
    const bool fitsA = scaleUp(a.m_units, scale - a.m_scale, &x);
    const bool fitsB = scaleUp(b.m_units, scale - b.m_scale, &y);
    // Only the side with the smaller scale is multiplied, so at most one overflows. With a =
    // -10^38 and b = -0.01 it is a: larger in magnitude, but negative, so the result is -1.
    if (!fitsA || !fitsB) {
        // Only the value that overflowed can be the larger in magnitude.
        const int larger = fitsA ? -1 : 1;
        return a.sign() < 0 ? -larger : larger;
    }
    return x < y ? -1 : (x > y ? 1 : 0);
}

size_t qHash(const Decimal &value, size_t seed)
{
    if (!value.isValid())
        return ::qHash(-1, seed);
    // 1.5 and 1.50 compare equal and so must hash alike; normalizing gives both 15 units at scale
    // 1.
    const Decimal n = value.normalized();
    const Decimal::Units u = n.units();
    // The 128-bit units go in as two 64-bit halves, so that the high bits count as well.
    return qHashMulti(seed, quint64(u), quint64(u >> 64), n.scale());
}

} // namespace core
