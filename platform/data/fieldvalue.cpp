/*
 * Checks and converts single field values between a record buffer, the values callers give, and
 * the parameters and columns of a query. A buffer member is reached through an untyped address,
 * and FieldDef::type alone decides which C++ type lies there. toSql() and bindField() carry a
 * member to a statement, fromSql() and readColumn() bring a column back, and the set functions
 * store a caller's value. Plain pairings of value and field are handled directly; the rest falls
 * back to checkValue(), setValue() or fromSql(), so a refusal is worded the same whichever way the
 * value came. toSql() and bindField() refuse nothing: the checks are separate calls.
 */
#include "fieldvalue.h"

#include "sqlquery.h"
#include "tabledef.h"
#include "wholerange.h"

#include "platform/core/daynumber.h"
#include "platform/core/decimal.h"
#include "platform/core/serbiantext.h"

#include <QtCore/QDate>
#include <QtCore/QStringView>
#include <QtCore/QTime>
#include <QtCore/QVarLengthArray>

#include <cmath>
#include <limits>
#include <vector>

namespace data::Internal {

namespace {

// The cast is unchecked, so T has to be the type that belongs to the field's type: quint8 for
// Byte, qint32 for Long, Date and Time, QString for the four text types.
template<class T>
T &as(void *a) { return *static_cast<T *>(a); }
template<class T>
const T &as(const void *a) { return *static_cast<const T *>(a); }

bool isTextType(FieldType t)
{
    return t == FieldType::String || t == FieldType::CString || t == FieldType::PString || t == FieldType::Memo;
}

// The upper end for dates and day numbers, used both by the checks and by the range text the user
// is shown.
constexpr int kLastYear = 9999;

QString fieldLabel(const FieldDef &f)
{
    // A missing or empty prompt gives way to the field's name, so the message still says which
    // field is meant.
    return QString::fromUtf8(f.prompt && *f.prompt ? f.prompt : f.name);
}

// The error's own text names the field as declared, while the message for the user carries its
// label.
Result outOfRange(const FieldDef &f, const QString &range)
{
    Error e(ValueOutOfRange, QStringLiteral("The value of %1 is out of range (%2).").arg(QString::fromUtf8(f.name), range));
    e.setMessage(messages::valueOutOfRange(fieldLabel(f), range));
    return e;
}

// False, with both outputs untouched, for a type that has no whole-number range. isIntegerType()
// uses just this answer to tell integer fields from the others.
bool integerRange(FieldType t, qint64 *low, qint64 *high)
{
    const std::optional<WholeRange> range = wholeRangeOf(t);
    if (!range)
        return false;
    *low = range->lowest;
    *high = range->highest;
    return true;
}

// The value as a decimal number; invalid when it is not one.
core::Decimal decimalOf(const QVariant &v)
{
    if (v.metaType() == QMetaType::fromType<core::Decimal>())
        return v.value<core::Decimal>();
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::SChar:
    case QMetaType::Long: return core::Decimal(v.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::ULong: {
        const qulonglong u = v.toULongLong();
        // A number above the signed maximum goes through its digits, since the cast would make it
        // negative: 9223372036854775808 is already one too many for qint64.
        return u > qulonglong(std::numeric_limits<qint64>::max()) ? core::Decimal::fromString(QString::number(u))
                                                                : core::Decimal(qint64(u));
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        if (!std::isfinite(d))
            return core::Decimal::invalid();
        // Fixed notation gives no exponent, and six decimals are kept: 2.5 becomes 2.500000. A
        // finer fraction is lost here, so wholeNumberOf() has to test doubles itself before it
        // falls back to this function.
        return core::Decimal::fromString(QString::number(d, 'f', 6));
    }
    case QMetaType::Bool: return core::Decimal(v.toBool() ? 1 : 0);
    default: break;
    }
    const QString text = v.toString().trimmed();
    // A blank text counts as zero and not as an invalid number.
    return text.isEmpty() ? core::Decimal(0) : core::Decimal::fromString(text);
}

// Digits before the decimal point of |d|.
int integerDigits(const core::Decimal &d)
{
    QString text = d.toString();
    if (text.startsWith(QLatin1Char('-')))
        text.remove(0, 1);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point >= 0)
        text.truncate(point);
    // A lone zero before the point counts as no digit, so 0.75 fits a field whose precision equals
    // its scale, while 123.45 counts as 3.
    return text == QLatin1String("0") ? 0 : int(text.size());
}

QString dateRange() { return QStringLiteral("datume od 1.1.0001 do 31.12.%1").arg(kLastYear); }

Result checkDecimal(const FieldDef &f, const core::Decimal &d)
{
    const int digits = int(f.precision) - int(f.scale);
    const QString range = QStringLiteral("najviše %1 cifara pre decimalnog zareza").arg(digits);
    if (!d.isValid())
        return outOfRange(f, range);
    // Rounding comes first because it can add a digit. With precision 7 and scale 2 five digits
    // are allowed: 99999.99 passes, but 99999.996 rounds to 100000.00 and is refused.
    if (integerDigits(d.rounded(f.scale)) > digits)
        return outOfRange(f, range);
    return {};
}

// There is no lower limit: a day of 0 or less stands for no date, and toSql() writes it as NULL
// for a Date field.
Result checkDay(const FieldDef &f, qint64 day)
{
    static const qint32 lastDay = core::dayNumber(kLastYear, 12, 31);
    if (day > lastDay)
        return outOfRange(f, dateRange());
    return {};
}

bool isIntegerType(FieldType t)
{
    qint64 low = 0, high = 0;
    return integerRange(t, &low, &high);
}

// The whole number `v` holds; false when it is none (a fraction, a text that
// is no number, a number past 64 bits): nothing is wrapped, rounded or read
// as 0 on the way into a field.
bool wholeNumberOf(const QVariant &v, qint64 *out)
{
    // The common kinds read from the variant's own storage (its toLongLong()
    // and toDouble() convert through Qt's registry for any type not its own).
    switch (v.typeId()) {
    case QMetaType::Int: *out = *static_cast<const int *>(v.constData()); return true;
    case QMetaType::LongLong: *out = *static_cast<const qlonglong *>(v.constData()); return true;
    case QMetaType::Short: *out = *static_cast<const short *>(v.constData()); return true;   // what the engines give for integer columns
    case QMetaType::Double:
    case QMetaType::Float: {
        // Exactly: a fraction however small is one.
        const double d = v.typeId() == QMetaType::Double ? *static_cast<const double *>(v.constData()) : v.toDouble();
        // The limit lies a little under 2^63 (about 9.22e18), past which the cast to qint64 would
        // be undefined. 12.0 passes as 12, 12.5 does not.
        if (!std::isfinite(d) || std::trunc(d) != d || std::fabs(d) >= 9.2e18)
            return false;
        *out = qint64(d);
        return true;
    }
    default: {
        const core::Decimal d = decimalOf(v);
        // Any number of 18 digits fits 64 bits, but not any of 19, so the longer ones are refused
        // before toInteger() is called. A fraction shows as a difference from the truncated
        // number: 12.5 against 12.
        if (!d.isValid() || integerDigits(d) > 18 || d != d.truncated(0))
            return false;
        *out = d.toInteger();
        return true;
    }
    }
}

// The whole number `v` holds for an integer field, refused naming the field
// when it is none or lies past the type's range.
Result wholeNumber(const FieldDef &f, const QVariant &v, qint64 *out)
{
    qint64 low = 0, high = 0;
    // The answer is not looked at, so the field must be of an integer type, as both callers make
    // sure. For another type the range would stay 0 to 0 and refuse everything but 0.
    integerRange(f.type, &low, &high);
    // *out is compared only once wholeNumberOf() has set it. On a refusal it becomes 0, and that
    // is what fromSql() then stores in the buffer.
    if (!wholeNumberOf(v, out) || *out < low || *out > high) {
        *out = 0;
        return outOfRange(f, QStringLiteral("cele brojeve od %1 do %2").arg(low).arg(high));
    }
    return {};
}

// A text that holds NUL before its end (trailing NULs are padding, cut off
// as trailing blanks are).
bool holdsNul(QStringView text)
{
    // One pass: a NUL counts only when something other than blanks and NULs
    // follows it (trailing ones are cut off when the text is written).
    const char16_t *u = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && u[i] != 0)
        ++i;
    // Goes on after the first NUL; with none found, i is already at n and the loop does not run.
    // "AB", NUL, blank gives false; "AB", NUL, "C" gives true.
    for (++i; i < n; ++i)
        if (u[i] != 0 && u[i] != u' ')
            return true;
    return false;
}

Result nulRefused(const FieldDef &f)
{
    Error e(ValueOutOfRange, QStringLiteral("The value of %1 holds the character NUL.").arg(QString::fromUtf8(f.name)));
    e.setMessage(messages::textWithNul(fieldLabel(f)));
    return e;
}

} // namespace

// Decides whether a caller's value may go into the field, changing nothing. Null passes for every
// type, as fromSql() turns it into the field's empty value.
Result checkValue(const FieldDef &f, const QVariant &v)
{
    if (v.isNull())
        return {};
    if (isTextType(f.type) && v.typeId() == QMetaType::QString && holdsNul(*static_cast<const QString *>(v.constData())))
        return nulRefused(f);
    qint64 n = 0;
    if (isIntegerType(f.type)) {
        if (Result r = wholeNumber(f, v, &n); !r)
            return r;
        // A day number is kept in an integer field, so it has to pass two limits: the range of the
        // type and then the last day of the calendar.
        return f.meaning == FieldMeaning::DayNumber ? checkDay(f, n) : Result();
    }
    switch (f.type) {
    case FieldType::Real: {
        if (v.typeId() == QMetaType::Double && !std::isfinite(*static_cast<const double *>(v.constData())))
            return outOfRange(f, QStringLiteral("konačne brojeve"));
        return {};
    }
    case FieldType::Decimal: return checkDecimal(f, decimalOf(v));
    case FieldType::Date: {
        if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime) {
            const QDate d = v.toDate();
            // QDate accepts years before 1 and after 9999 as valid, so the year needs a test of
            // its own.
            if (!d.isValid() || d.year() < 1 || d.year() > kLastYear)
                return outOfRange(f, dateRange());
            return {};
        }
        // Anything but a calendar value is taken as a day number here, which must be whole and fit
        // the 32 bits of the buffer. A date written as text is no number and is refused, so
        // setValue() does not send such texts through this check.
        if (!wholeNumberOf(v, &n) || n < std::numeric_limits<qint32>::min())
            return outOfRange(f, dateRange());
        return checkDay(f, n);
    }
    default: return {};
    }
}

// Gives the same verdict as checkValue(), but answers the matching pairings from the bound value
// itself, without making a QVariant.
Result checkBound(const FieldDef &f, const BoundValue &v)
{
    switch (v.kind()) {
    case BoundValue::Variant: return checkValue(f, v.variant());
    case BoundValue::Text:
        if (isTextType(f.type) && !v.text().isNull())
            return holdsNul(v.text()) ? nulRefused(f) : Result();
        break;
    case BoundValue::Whole: {
        qint64 low = 0, high = 0;
        // Only a number within the range is settled here. One outside it leaves the switch, and
        // checkValue() below words the refusal.
        if (integerRange(f.type, &low, &high) && v.whole() >= low && v.whole() <= high)
            return f.meaning == FieldMeaning::DayNumber ? checkDay(f, v.whole()) : Result();
        // A 64-bit whole number is finite as a double too, so a Real field has nothing to refuse.
        if (f.type == FieldType::Real)
            return {};
        break;
    }
    case BoundValue::Real:
        if (f.type == FieldType::Real && std::isfinite(v.real()))
            return {};
        break;
    }
    // Any other pairing (and any refusal) as checkValue() answers it.
    return checkValue(f, v.toVariant());
}

qint32 lastDayNumber()
{
    static const qint32 lastDay = core::dayNumber(kLastYear, 12, 31);
    return lastDay;
}

// The yes-or-no twin of checkBuffer(), which builds the error for the same conditions. The two
// have to agree: a rule changed in one must change in the other, or a buffer would pass here and
// be refused there.
bool bufferFits(const FieldDef &f, const void *a)
{
    static const qint32 lastDay = lastDayNumber();
    if (isTextType(f.type))
        return !holdsNul(as<QString>(a));
    switch (f.type) {
    case FieldType::Decimal: {
        const core::Decimal &d = as<core::Decimal>(a);
        // An invalid decimal fits, because toSql() writes it as 0.
        return !d.isValid() || integerDigits(d.rounded(f.scale)) <= int(f.precision) - int(f.scale);
    }
    case FieldType::Date: return as<qint32>(a) <= lastDay;
    case FieldType::Long: return f.meaning != FieldMeaning::DayNumber || as<qint32>(a) <= lastDay;
    case FieldType::Real: return std::isfinite(as<double>(a));
    default: return true;
    }
}

// Both addresses must hold live objects of the field's type. Texts, decimals and blobs are
// assigned as objects; a copy of their bytes would upset the shared storage of QString and
// QByteArray.
void copyField(const FieldDef &f, void *to, const void *from)
{
    switch (f.type) {
    case FieldType::Byte: as<quint8>(to) = as<quint8>(from); return;
    case FieldType::Short: as<qint16>(to) = as<qint16>(from); return;
    case FieldType::UShort: as<quint16>(to) = as<quint16>(from); return;
    case FieldType::Long:
    case FieldType::Date:
    case FieldType::Time: as<qint32>(to) = as<qint32>(from); return;
    case FieldType::ULong: as<quint32>(to) = as<quint32>(from); return;
    case FieldType::Real: as<double>(to) = as<double>(from); return;
    case FieldType::Decimal: as<core::Decimal>(to) = as<core::Decimal>(from); return;
    case FieldType::String:
    case FieldType::CString:
    case FieldType::PString:
    case FieldType::Memo: as<QString>(to) = as<QString>(from); return;
    case FieldType::Blob: as<QByteArray>(to) = as<QByteArray>(from); return;
    }
}

Result checkBuffer(const FieldDef &f, const void *a)
{
    if (isTextType(f.type) && holdsNul(as<QString>(a)))
        return nulRefused(f);
    switch (f.type) {
    case FieldType::Decimal: {
        const core::Decimal &d = as<core::Decimal>(a);
        return d.isValid() ? checkDecimal(f, d) : Result();
    }
    case FieldType::Date: return checkDay(f, as<qint32>(a));
    case FieldType::Long: return f.meaning == FieldMeaning::DayNumber ? checkDay(f, as<qint32>(a)) : Result();
    case FieldType::Real:
        return std::isfinite(as<double>(a)) ? Result() : outOfRange(f, QStringLiteral("konačne brojeve"));
    // The remaining integers are bounded by the width of their own buffer member, so there is
    // nothing to test. Times and blobs pass unchecked.
    default: return {};
    }
}

// Turns a buffer member into the value a statement is given. It does not test ranges, so a value
// that does not fit has to be caught by checkBuffer() or bufferFits() beforehand.
QVariant toSql(const FieldDef &f, const void *a)
{
    switch (f.type) {
    case FieldType::Byte: return int(as<quint8>(a));
    case FieldType::Short: return int(as<qint16>(a));
    case FieldType::UShort: return int(as<quint16>(a));
    case FieldType::Long: return as<qint32>(a);
    // Widened to 64 bits, because a value such as 4000000000 does not fit an int.
    case FieldType::ULong: return qlonglong(as<quint32>(a));
    case FieldType::Real: return as<double>(a);
    case FieldType::Decimal: {
        // Bound as text so that no digit is lost on the way.
        const core::Decimal &v = as<core::Decimal>(a);
        return v.isValid() ? v.rounded(f.scale).toString(f.scale) : QString(QLatin1String("0"));
    }
    case FieldType::Date: {
        const qint32 day = as<qint32>(a);
        // No date goes out as NULL. The variant is null but still typed as a date.
        if (day <= 0)
            return QVariant(QMetaType(QMetaType::QDate));
        return core::dateOf(day);
    }
    case FieldType::Time: {
        const qint32 clock = as<qint32>(a);
        // The same rule for times: 0, which fromSql() stores for NULL, goes back out as NULL.
        if (clock <= 0)
            return QVariant(QMetaType(QMetaType::QTime));
        return core::timeOf(clock);
    }
    case FieldType::String:
    case FieldType::CString:
    case FieldType::PString:
    case FieldType::Memo: return textOf(f, a);
    case FieldType::Blob: {
        const QByteArray &b = as<QByteArray>(a);
        // An unset blob is given as an empty one, not as NULL.
        return b.isNull() ? QByteArray("") : b;
    }
    }
    return QVariant();
}

QString textOf(const FieldDef &f, const void *a)
{
    const QString &s = as<QString>(a);
    // The cut comes before the trimming, since it can leave blanks at the new end: with maxChars
    // 5, "AB   CD" becomes "AB   " and then "AB". A maxChars of 0 means no limit.
    QString v = f.maxChars > 0 && s.size() > f.maxChars ? s.left(f.maxChars) : s;
    v = core::rightTrimmed(v);
    // A null QString becomes an empty one, so an unset text is not taken for NULL.
    if (v.isNull())
        v = QLatin1String("");
    return v;
}

bool isTextField(const FieldDef &f) { return isTextType(f.type); }

// Members the query can bind as they are skip the QVariant. Decimal, Date and Time leave the
// switch, as they need the conversions of toSql(): decimal text, calendar date or clock time, and
// NULL for an empty date or time.
void bindField(SqlQuery &q, int index, const FieldDef &f, const void *a)
{
    switch (f.type) {
    case FieldType::Byte: q.bindInteger(index, as<quint8>(a)); return;
    case FieldType::Short: q.bindInteger(index, as<qint16>(a)); return;
    case FieldType::UShort: q.bindInteger(index, as<quint16>(a)); return;
    case FieldType::Long: q.bindInteger(index, as<qint32>(a)); return;
    case FieldType::ULong: q.bindInteger(index, as<quint32>(a)); return;
    case FieldType::Real: q.bindReal(index, as<double>(a)); return;
    case FieldType::String:
    case FieldType::CString:
    case FieldType::PString:
    case FieldType::Memo: q.bindText(index, textToBind(f, a)); return;
    case FieldType::Blob: q.bindBlob(index, as<QByteArray>(a)); return;
    case FieldType::Decimal:
    case FieldType::Date:
    case FieldType::Time: break;
    }
    q.bindValue(index, toSql(f, a));
}

// Stores a column's value in the buffer; NULL becomes the type's empty value. Only integer fields
// can refuse. A decimal, date or time that cannot be read is stored as empty and reported as
// success.
Result fromSql(const FieldDef &f, void *a, const QVariant &v)
{
    const bool null = v.isNull();
    qint64 n = 0;
    // Worked out ahead of the switch: n stays 0 for NULL and after a refusal, so the integer cases
    // below store 0 then and hand on the error.
    const Result whole = null || !isIntegerType(f.type) ? Result() : wholeNumber(f, v, &n);
    switch (f.type) {
    case FieldType::Byte: as<quint8>(a) = quint8(n); return whole;
    case FieldType::Short: as<qint16>(a) = qint16(n); return whole;
    case FieldType::UShort: as<quint16>(a) = quint16(n); return whole;
    case FieldType::Long: as<qint32>(a) = qint32(n); return whole;
    case FieldType::ULong: as<quint32>(a) = quint32(n); return whole;
    case FieldType::Real: as<double>(a) = null ? 0.0 : v.toDouble(); return {};
    case FieldType::Decimal: {
        core::Decimal d = null ? core::Decimal() : core::Decimal::fromString(v.toString());
        as<core::Decimal>(a) = d.isValid() ? d.rounded(f.scale) : core::Decimal();
        return {};
    }
    case FieldType::Date: {
        if (null) {
            as<qint32>(a) = 0;
            return {};
        }
        // A value that is not a QDate is read from the first ten characters of its text, which
        // drops a time behind it: "2024-05-31 12:30:00" gives "2024-05-31".
        QDate d = v.typeId() == QMetaType::QDate ? v.toDate() : QDate::fromString(v.toString().left(10), Qt::ISODate);
        if (!d.isValid() && v.typeId() == QMetaType::QDateTime)
            d = v.toDateTime().date();
        as<qint32>(a) = d.isValid() ? core::dayNumber(d) : 0;
        return {};
    }
    case FieldType::Time: {
        if (null) {
            as<qint32>(a) = 0;
            return {};
        }
        // The form with milliseconds is tried first, then the plain one.
        QTime t = v.typeId() == QMetaType::QTime ? v.toTime() : QTime::fromString(v.toString(), Qt::ISODateWithMs);
        if (!t.isValid())
            t = QTime::fromString(v.toString(), Qt::ISODate);
        as<qint32>(a) = t.isValid() ? core::clockValue(t) : 0;
        return {};
    }
    case FieldType::String:
    case FieldType::CString:
    case FieldType::PString:
    case FieldType::Memo:
        as<QString>(a) = null ? QString() : core::rightTrimmed(v.toString());
        return {};
    case FieldType::Blob:
        as<QByteArray>(a) = null ? QByteArray() : v.toByteArray();
        return {};
    }
    return {};
}

// A text for a text field goes in without a QVariant. One holding a NUL, or meant for another
// type, takes the way through setValue(), which refuses or converts it. The length is not cut
// here; textOf() does that on the way out.
Result setText(const FieldDef &f, void *a, const QString &text)
{
    if (!isTextType(f.type) || holdsNul(text))
        return setValue(f, a, QVariant(text));
    as<QString>(a) = core::rightTrimmed(text);
    return {};
}

Result setReal(const FieldDef &f, void *a, double value)
{
    // An infinity or NaN also goes to setValue(), whose check refuses it with the message for the
    // user.
    if (f.type != FieldType::Real || !std::isfinite(value))
        return setValue(f, a, QVariant(value));
    as<double>(a) = value;
    return {};
}

Result setWhole(const FieldDef &f, void *a, qint64 value)
{
    static const qint32 lastDay = core::dayNumber(kLastYear, 12, 31);
    qint64 low = 0, high = 0;
    // Another type, a number past the range or a day past the last one is left to setValue(),
    // which converts or refuses it. After this test the narrowing casts below lose nothing.
    if (!integerRange(f.type, &low, &high) || value < low || value > high
        || (f.meaning == FieldMeaning::DayNumber && value > lastDay))
        return setValue(f, a, QVariant(qlonglong(value)));
    switch (f.type) {
    case FieldType::Byte: as<quint8>(a) = quint8(value); break;
    case FieldType::Short: as<qint16>(a) = qint16(value); break;
    case FieldType::UShort: as<quint16>(a) = quint16(value); break;
    case FieldType::Long: as<qint32>(a) = qint32(value); break;
    // Stands for ULong. Another integer type given a range would land here as 32 unsigned bits and
    // needs a case of its own, here and in readColumn().
    default: as<quint32>(a) = quint32(value); break;
    }
    return {};
}

// Reads a column of the current row straight from the raw value where the query offers one,
// otherwise through fromSql(). A change to what fromSql() stores for integers, reals or texts has
// to be made here too, or the result would depend on the way taken.
Result readColumn(const SqlQuery &q, int column, const FieldDef &f, void *a)
{
    SqlQuery::RawValue raw;
    if (!q.rawValue(column, &raw))
        return fromSql(f, a, q.value(column));
    qint64 low = 0, high = 0;
    if (integerRange(f.type, &low, &high)) {
        // A number past the type's range goes the general way, which refuses it.
        const qint64 n = raw.kind == SqlQuery::RawValue::Null ? 0 : raw.integer;
        // A NULL passes as 0. A number the engine gives as text or as a real is left to fromSql(),
        // which accepts it if it is whole.
        if ((raw.kind != SqlQuery::RawValue::Integer && raw.kind != SqlQuery::RawValue::Null) || n < low || n > high)
            return fromSql(f, a, q.value(column));
        switch (f.type) {
        case FieldType::Byte: as<quint8>(a) = quint8(n); break;
        case FieldType::Short: as<qint16>(a) = qint16(n); break;
        case FieldType::UShort: as<quint16>(a) = quint16(n); break;
        case FieldType::Long: as<qint32>(a) = qint32(n); break;
        default: as<quint32>(a) = quint32(n); break;
        }
        return {};
    }
    if (f.type == FieldType::Real) {
        switch (raw.kind) {
        case SqlQuery::RawValue::Null: as<double>(a) = 0.0; return {};
        case SqlQuery::RawValue::Integer: as<double>(a) = double(raw.integer); return {};
        case SqlQuery::RawValue::Real: as<double>(a) = raw.real; return {};
        default: return fromSql(f, a, q.value(column));
        }
    }
    // Decimals, dates, times and blobs leave here for the general way, as do numbers and blobs
    // read into a text field. What remains is a text field with a NULL or with UTF-8 bytes.
    if (!isTextType(f.type) || raw.kind == SqlQuery::RawValue::Blob || raw.kind == SqlQuery::RawValue::Integer
        || raw.kind == SqlQuery::RawValue::Real)
        return fromSql(f, a, q.value(column));
    QString &text = as<QString>(a);
    if (raw.kind == SqlQuery::RawValue::Null) {
        text = QString();
        return {};
    }
    // Trailing blanks and NULs off (single bytes in UTF-8, never part of
    // another character), then the text; plain ASCII, by far the most
    // frequent, is written into the field's own storage.
    int n = raw.size;
    while (n > 0 && (raw.bytes[n - 1] == ' ' || raw.bytes[n - 1] == '\0'))
        --n;
    // A column of nothing but padding gives an empty text that is not null, while NULL above gives
    // a null one, so isNull() still tells them apart.
    if (n == 0) {
        text = QString(QLatin1String(""));
        return {};
    }
    int i = 0;
    while (i < n && static_cast<unsigned char>(raw.bytes[i]) < 0x80)
        ++i;
    // A byte of 0x80 or more belongs to a character of several bytes, such as "č" with two, so
    // bytes and characters no longer match one to one and the whole text is decoded.
    if (i < n) {
        text = QString::fromUtf8(raw.bytes, n);
        return {};
    }
    // The pointer is taken after resize(), which may move the storage. Both resize() and data()
    // detach a shared string, so a copy of the previous row's text held elsewhere is not
    // overwritten.
    text.resize(n);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (i = 0; i < n; ++i)
        out[i] = char16_t(static_cast<unsigned char>(raw.bytes[i]));
    return {};
}

// True for the values clear() leaves, and also for a text made of blanks alone.
bool isBlank(const FieldDef &f, const void *a)
{
    if (isTextType(f.type))
        return core::rightTrimmed(as<QString>(a)).isEmpty();
    switch (f.type) {
    case FieldType::Byte: return as<quint8>(a) == 0;
    case FieldType::Short: return as<qint16>(a) == 0;
    case FieldType::UShort: return as<quint16>(a) == 0;
    case FieldType::Long:
    case FieldType::Date:
    case FieldType::Time: return as<qint32>(a) == 0;
    case FieldType::ULong: return as<quint32>(a) == 0;
    case FieldType::Real: return as<double>(a) == 0.0;
    case FieldType::Decimal: return as<core::Decimal>(a).isZero();
    case FieldType::Blob: return as<QByteArray>(a).isEmpty();
    default: return false;
    }
}

// What fromSql stores for NULL, without making a value to convert (a buffer
// of a wide table is cleared before every row a batch writes).
void clear(const FieldDef &f, void *a)
{
    switch (f.type) {
    case FieldType::Byte: as<quint8>(a) = 0; return;
    case FieldType::Short: as<qint16>(a) = 0; return;
    case FieldType::UShort: as<quint16>(a) = 0; return;
    case FieldType::Long:
    case FieldType::Date:
    case FieldType::Time: as<qint32>(a) = 0; return;
    case FieldType::ULong: as<quint32>(a) = 0; return;
    case FieldType::Real: as<double>(a) = 0.0; return;
    // Rounded to the field's scale, as fromSql() does with the decimals it stores.
    case FieldType::Decimal: as<core::Decimal>(a) = core::Decimal().rounded(f.scale); return;
    case FieldType::String:
    case FieldType::CString:
    case FieldType::PString:
    case FieldType::Memo: as<QString>(a) = QString(); return;
    case FieldType::Blob: as<QByteArray>(a) = QByteArray(); return;
    }
}

// Unlike toSql(), gives dates and times as their day and clock numbers, the form setValue() takes
// back unchanged. Texts come out cut and trimmed by textOf().
QVariant bufferValue(const FieldDef &f, const void *a)
{
    switch (f.type) {
    case FieldType::Date:
    case FieldType::Time: return as<qint32>(a);
    default: return toSql(f, a);
    }
}

} // namespace data::Internal

namespace data {

namespace {

void *fieldAddress(const TableDef &table, const void *buffer, int field)
{
    // bindBuffer() fills in the addresses of all fields at once, so the array needs fieldCount
    // places even for one field; up to 256 of them need no heap memory. `field` is not checked and
    // must lie between 0 and fieldCount - 1.
    QVarLengthArray<void *, 256> addresses(table.fieldCount);
    table.bindBuffer(const_cast<void *>(buffer), addresses.data());
    return addresses[field];
}

// The kinds setValue() takes as a day or clock number. A text of digits is not among them and is
// read as a written date or time.
bool isNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double: return true;
    default: return false;
    }
}

} // namespace

QVariant fieldValue(const TableDef &table, const void *buffer, int field)
{
    return Internal::bufferValue(table.fields[field], fieldAddress(table, buffer, field));
}

Result setFieldValue(const TableDef &table, void *buffer, int field, const QVariant &value)
{
    return Internal::setValue(table.fields[field], fieldAddress(table, buffer, field), value);
}

// Checks first and stores afterwards, so a refused value leaves the buffer as it was. This differs
// from fromSql() alone, which stores 0 in an integer field it refuses.
Result Internal::setValue(const FieldDef &f, void *a, const QVariant &value)
{
    // Day numbers and clock values go in as they are.
    if ((f.type == FieldType::Date || f.type == FieldType::Time) && isNumber(value)) {
        // Only dates have a last day; a clock value just has to be whole and fit 32 bits, which
        // the test below sees to.
        if (f.type == FieldType::Date)
            if (Result r = Internal::checkValue(f, value); !r)
                return r;
        // Within these limits a number of 0 or less is stored as 0, the empty date or time, so -5
        // and 0 end up the same.
        constexpr qint64 low = std::numeric_limits<qint32>::min(), high = std::numeric_limits<qint32>::max();
        qint64 n = 0;
        if (!Internal::wholeNumberOf(value, &n) || n < low || n > high)
            return Internal::outOfRange(f, QStringLiteral("cele brojeve od %1 do %2").arg(low).arg(high));
        *static_cast<qint32 *>(a) = n > 0 ? qint32(n) : 0;
        return {};
    }
    // Dates and times given as texts or calendar values are read by fromSql.
    if (f.type != FieldType::Date && f.type != FieldType::Time)
        if (Result r = Internal::checkValue(f, value); !r)
            return r;
    // Integers, decimals, reals and texts have passed checkValue() by now. A date or time text has
    // not, and one that cannot be read is stored as 0.
    return Internal::fromSql(f, a, value);
}

} // namespace data
