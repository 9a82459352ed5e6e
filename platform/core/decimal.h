#pragma once
// A fixed-point decimal number: money, weights, yields, percentages. Sums and
// products are exact; rounding is always half away from zero, to a number of
// places the caller names. Convert to and from double only at the edges (a
// chart, a statistics routine), never to compute an amount.
//
// A Decimal is a whole number (up to 38 digits) and a scale, the number of
// digits after the point (0..30): 12.50 is 1250 with scale 2. Values compare
// by value (12.5 == 12.50); the scale matters only for text, where it is the
// number of decimals shown. A failed parse, a division by zero or a result too
// large to hold gives an invalid Decimal, which stays invalid through
// arithmetic, compares equal only to another invalid one, and shows as "".

#include <QtCore/QMetaType>
#include <QtCore/QString>

#include <compare>

namespace core {

class Decimal
{
public:
    static constexpr int kMaxScale = 30;

    constexpr Decimal() = default;
    constexpr Decimal(int value) : m_units(value) {}                // NOLINT: implicit on purpose
    constexpr Decimal(qint64 value) : m_units(value) {}             // NOLINT
    Decimal(double) = delete;   // a float carries no exact amount: use fromDouble()

    // `units` counted in 10^-scale: fromUnits(1250, 2) is 12.50.
    static Decimal fromUnits(qint64 units, int scale);
    // Reads "-1234.5", "1.234,50", "+7", " 3,5 ", "1e3": blanks around,
    // an optional sign, digits with one decimal mark, '.' or ','. When both
    // marks occur the last one is the decimal mark and the other groups
    // digits; one mark that occurs more than once groups digits too. An
    // exponent is accepted. Invalid for anything else (also for "").
    static Decimal fromString(QStringView text);
    // `value` rounded half away from zero to `places`, read from its shortest
    // decimal form (so 2.675 is 2.68, as a person expects).
    static Decimal fromDouble(double value, int places);
    static Decimal invalid();

    bool isValid() const { return m_valid; }
    bool isZero() const { return m_valid && m_units == 0; }
    bool isNegative() const { return m_valid && m_units < 0; }
    int scale() const { return m_scale; }
    int sign() const { return m_units < 0 ? -1 : (m_units > 0 ? 1 : 0); }

    double toDouble() const;
    // The whole part, truncated toward zero; 0 when invalid or beyond 64 bits.
    qint64 toInteger() const;
    // With the decimals of its own scale, '.' as decimal mark: "-1234.50".
    QString toString() const;
    // Rounded to `places` and shown with exactly that many decimals.
    QString toString(int places, QChar decimalMark = u'.') const;

    // The value rounded half away from zero to `places`; its scale becomes
    // `places` (a value with fewer decimals gains zeros).
    Decimal rounded(int places) const;
    // The value cut toward zero to `places`.
    Decimal truncated(int places) const;
    // The smallest scale that shows the value exactly (12.500 -> 12.5).
    Decimal normalized() const;
    // This divided by `divisor`, rounded half away from zero to `places`.
    Decimal divided(const Decimal &divisor, int places) const;
    Decimal abs() const;

    Decimal operator-() const;
    Decimal &operator+=(const Decimal &other);
    Decimal &operator-=(const Decimal &other);
    Decimal &operator*=(const Decimal &other);
    friend Decimal operator+(Decimal a, const Decimal &b) { return a += b; }
    friend Decimal operator-(Decimal a, const Decimal &b) { return a -= b; }
    friend Decimal operator*(Decimal a, const Decimal &b) { return a *= b; }

    friend bool operator==(const Decimal &a, const Decimal &b) { return compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal &a, const Decimal &b)
    {
        return compare(a, b) <=> 0;
    }

    // The digits of |units| and the scale, for the picture formatter.
    __extension__ typedef __int128 Units;
    Units units() const { return m_units; }
    static Decimal fromUnits128(Units units, int scale);

private:
    // -1, 0 or 1; an invalid value sorts before every valid one.
    static int compare(const Decimal &a, const Decimal &b);

    Units m_units = 0;
    qint8 m_scale = 0;
    bool m_valid = true;
};

size_t qHash(const Decimal &value, size_t seed = 0);

} // namespace core

Q_DECLARE_METATYPE(core::Decimal)
