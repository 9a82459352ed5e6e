#include "platform/report/valueformat.h"

#include "platform/core/daynumber.h"
#include "platform/core/decimal.h"

#include <QtCore/QDate>
#include <QtCore/QLocale>

#include <cmath>

namespace report {
namespace {

// Numbers: @N [currency] [sign] [fill] size [grouping] [places] [sign] [currency] [B]
QString formatNumber(const QVariant &value, const QString &spec)
{
    qsizetype i = 0;
    auto peek = [&](qsizetype k = 0) { return i + k < spec.size() ? spec.at(i + k) : QChar(); };
    QString currencyBefore, currencyAfter;
    auto readCurrency = [&](QString &into) {
        if (peek() == QLatin1Char('$')) {
            into = QStringLiteral("$");
            ++i;
        } else if (peek() == QLatin1Char('~')) {
            const qsizetype end = spec.indexOf(QLatin1Char('~'), i + 1);
            if (end > i) {
                into = spec.mid(i + 1, end - i - 1);
                i = end + 1;
            }
        }
    };
    readCurrency(currencyBefore);
    bool leadingMinus = false, parens = false, trailingMinus = false;
    if (peek() == QLatin1Char('-')) {
        leadingMinus = true;
        ++i;
    } else if (peek() == QLatin1Char('(')) {
        parens = true;
        ++i;
    }
    QChar fill = QLatin1Char(' ');
    bool explicitFill = false;
    if (peek() == QLatin1Char('0') || peek() == QLatin1Char('_') || peek() == QLatin1Char('*')) {
        fill = peek() == QLatin1Char('_') ? QLatin1Char(' ') : peek();
        explicitFill = true;
        ++i;
    }
    int size = 0;
    while (peek().isDigit())
        size = size * 10 + spec.at(i++).digitValue();
    QChar grouping = QLatin1Char(',');
    bool explicitGrouping = false;
    QChar decimalMark = QLatin1Char('.');
    int places = 0;
    auto isGroupChar = [](QChar c) {
        return c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('_');
    };
    if (isGroupChar(peek()) && !(peek() == QLatin1Char('.') && peek(1).isDigit())
        && !(peek() == QLatin1Char('-') && !peek(1).isDigit() && peek(1) != QLatin1Char('.')
             && peek(1) != QLatin1Char('`'))) {
        grouping = peek() == QLatin1Char('_') ? QLatin1Char(' ') : peek();
        explicitGrouping = true;
        ++i;
    }
    if ((peek() == QLatin1Char('.') || peek() == QLatin1Char('`')) && peek(1).isDigit()) {
        if (peek() == QLatin1Char('`')) {
            decimalMark = QLatin1Char(',');
            if (!explicitGrouping)
                grouping = QLatin1Char('.');
        }
        ++i;
        while (peek().isDigit())
            places = places * 10 + spec.at(i++).digitValue();
    }
    if (peek() == QLatin1Char('-')) {
        trailingMinus = true;
        ++i;
    } else if (peek() == QLatin1Char(')')) {
        ++i;
    }
    readCurrency(currencyAfter);
    const bool blankWhenZero = peek().toUpper() == QLatin1Char('B');
    const bool group = explicitGrouping || !explicitFill;

    // Money and other exact amounts round as decimals; everything else as a double.
    QString digits;
    bool negative = false;
    if (value.typeId() == qMetaTypeId<core::Decimal>()) {
        const core::Decimal amount = value.value<core::Decimal>().rounded(places);
        if (amount.isZero() || !amount.isValid()) {
            if (blankWhenZero)
                return QString(size, QLatin1Char(' '));
        }
        negative = amount.isNegative();
        digits = amount.abs().toString(places);
    } else {
        bool ok = false;
        double number = value.toDouble(&ok);
        if (!ok)
            number = 0;
        const double scale = std::pow(10.0, places);
        const double rounded = std::round(std::fabs(number) * scale + 1e-9) / scale;
        if (rounded == 0 && blankWhenZero)
            return QString(size, QLatin1Char(' '));
        negative = number < 0 && rounded != 0;
        digits = QString::number(rounded, 'f', places);
    }
    QString whole = digits.section(QLatin1Char('.'), 0, 0);
    const QString fraction = places > 0 ? digits.section(QLatin1Char('.'), 1, 1) : QString();
    if (group) {
        for (qsizetype pos = whole.size() - 3; pos > 0; pos -= 3)
            whole.insert(pos, grouping);
    }
    QString body = whole + (places > 0 ? decimalMark + fraction : QString());
    QString prefix = currencyBefore, suffix = currencyAfter;
    if (negative && leadingMinus)
        prefix += QLatin1Char('-');
    if (negative && parens) {
        prefix += QLatin1Char('(');
        suffix.prepend(QLatin1Char(')'));
    }
    if (negative && trailingMinus)
        suffix.prepend(QLatin1Char('-'));
    if (parens && !negative)
        suffix.prepend(QLatin1Char(' '));
    if (trailingMinus && !negative)
        suffix.prepend(QLatin1Char(' '));
    qsizetype room = size - prefix.size() - suffix.size() - body.size();
    if (room < 0)
        return QString(size, QLatin1Char('#'));
    if (fill == QLatin1Char(' '))
        return QString(room, fill) + prefix + body + suffix;
    return prefix + QString(room, fill) + body + suffix;
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Dates: @D n [separator] [B]
QString formatDate(const QVariant &value, const QString &spec)
{
    qsizetype i = 0;
    int layout = 0;
    while (i < spec.size() && spec.at(i).isDigit())
        layout = layout * 10 + spec.at(i++).digitValue();
    QChar sep = QLatin1Char('/');
    if (i < spec.size()) {
        const QChar c = spec.at(i);
        if (c == QLatin1Char('.') || c == QLatin1Char('-'))
            sep = c, ++i;
        else if (c == QLatin1Char('_'))
            sep = QLatin1Char(' '), ++i;
        else if (c == QLatin1Char('`'))
            sep = QLatin1Char(','), ++i;
    }
    const bool blank = i < spec.size() && spec.at(i).toUpper() == QLatin1Char('B');
    const qint32 day = value.toInt();
    const QDate date = core::dateOf(day);
    static const char *const shortMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    static const char *const longMonths[] = {"January", "February", "March",     "April",
                                             "May",     "June",     "July",      "August",
                                             "September", "October", "November", "December"};
    QString text;
    if (day > 0 && date.isValid()) {
        const QString dd = twoDigits(date.day()), mm = twoDigits(date.month());
        const QString yy = twoDigits(date.year() % 100), yyyy = QString::number(date.year());
        const QString s = sep;
        switch (layout) {
        case 1: text = mm + s + dd + s + yy; break;
        case 2: text = mm + s + dd + s + yyyy; break;
        case 3: text = QString::fromLatin1(shortMonths[date.month() - 1]) + QLatin1Char(' ') + dd + QStringLiteral(", ") + yyyy; break;
        case 4: text = QString::fromLatin1(longMonths[date.month() - 1]) + QLatin1Char(' ') + dd + QStringLiteral(", ") + yyyy; break;
        case 5: text = dd + s + mm + s + yy; break;
        case 6: text = dd + s + mm + s + yyyy; break;
        case 7: text = dd + QLatin1Char(' ') + QString::fromLatin1(shortMonths[date.month() - 1]) + QLatin1Char(' ') + yy; break;
        case 8: text = dd + QLatin1Char(' ') + QString::fromLatin1(shortMonths[date.month() - 1]) + QLatin1Char(' ') + yyyy; break;
        case 9: text = yy + s + mm + s + dd; break;
        case 10: text = yyyy + s + mm + s + dd; break;
        case 11: text = yy + mm + dd; break;
        case 12: text = yyyy + mm + dd; break;
        case 13: text = mm + s + yy; break;
        case 14: text = mm + s + yyyy; break;
        case 15: text = yy + s + mm; break;
        case 16: text = yyyy + s + mm; break;
        case 17: text = QLocale().toString(date, QLocale::ShortFormat); break;
        default: text = QLocale().toString(date, QLocale::LongFormat); break;
        }
    }
    static const int widths[] = {0, 8, 10, 12, 18, 8, 10, 9, 11, 8, 10, 6, 8, 5, 7, 5, 7};
    const int width = layout >= 1 && layout <= 16 ? widths[layout] : int(text.size());
    if (text.isEmpty() || (blank && day == 0))
        return QString(width, QLatin1Char(' '));
    return text.leftJustified(width);
}

// Times: @T n [separator] [B]
QString formatTime(const QVariant &value, const QString &spec)
{
    qsizetype i = 0;
    int layout = 0;
    while (i < spec.size() && spec.at(i).isDigit())
        layout = layout * 10 + spec.at(i++).digitValue();
    QChar sep = QLatin1Char(':');
    if (i < spec.size()) {
        const QChar c = spec.at(i);
        if (c == QLatin1Char('.') || c == QLatin1Char('-'))
            sep = c, ++i;
        else if (c == QLatin1Char('_'))
            sep = QLatin1Char(' '), ++i;
        else if (c == QLatin1Char('`'))
            sep = QLatin1Char(','), ++i;
    }
    const qint32 clock = value.toInt();
    if (clock <= 0)
        return QString();
    const int h = core::hoursOf(clock), m = core::minutesOf(clock), sec = core::secondsOf(clock);
    const QString hh = twoDigits(h), mi = twoDigits(m), ss = twoDigits(sec);
    const QString h12 = twoDigits(h % 12 == 0 ? 12 : h % 12);
    const QString xm = h < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
    switch (layout) {
    case 2: return hh + mi;
    case 3: return h12 + sep + mi + xm;
    case 4: return hh + sep + mi + sep + ss;
    case 5: return hh + mi + ss;
    case 6: return h12 + sep + mi + sep + ss + xm;
    case 7: return QLocale().toString(core::timeOf(clock), QLocale::ShortFormat);
    case 8: return QLocale().toString(core::timeOf(clock), QLocale::LongFormat);
    default: return hh + sep + mi;
    }
}

// Patterns: '#' a digit, '<' a digit or a blank while only zeros stand before it.
QString formatPattern(const QVariant &value, const QString &pattern)
{
    const qsizetype slotCount = pattern.count(QLatin1Char('#')) + pattern.count(QLatin1Char('<'));
    QString digits = QString::number(qAbs(value.toLongLong()));
    if (digits.size() > slotCount)
        return QString(pattern.size(), QLatin1Char('#'));
    digits = digits.rightJustified(slotCount, QLatin1Char('0'));
    QString out;
    qsizetype d = 0;
    bool leading = true;
    for (const QChar c : pattern) {
        if (c != QLatin1Char('#') && c != QLatin1Char('<')) {
            out += c;
            continue;
        }
        const QChar digit = digits.at(d++);
        if (c == QLatin1Char('<') && leading && digit == QLatin1Char('0')) {
            out += QLatin1Char(' ');
            continue;
        }
        leading = false;
        out += digit;
    }
    return out;
}

QString plainText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', 15);
    default:
        return value.toString();
    }
}

} // namespace

QString formatValue(const QVariant &value, const QString &picture)
{
    QString p = picture.trimmed();
    if (p.startsWith(QLatin1Char('@')))
        p.remove(0, 1);
    if (p.isEmpty())
        return plainText(value);
    const QChar kind = p.at(0).toUpper();
    const QString spec = p.mid(1);
    switch (kind.unicode()) {
    case 'N':
    case 'E':
        return formatNumber(value, spec);
    case 'D':
        return formatDate(value, spec);
    case 'T':
        return formatTime(value, spec);
    case 'S': {
        const int width = spec.toInt();
        return value.toString().left(width).leftJustified(width);
    }
    case 'P':
    case 'K': {
        QString pattern = spec;
        if (pattern.endsWith(kind, Qt::CaseInsensitive))
            pattern.chop(1);
        return formatPattern(value, pattern);
    }
    default:
        return plainText(value);
    }
}

} // namespace report
