#include "platform/core/picture.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/fixedtext.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QLocale>
#include <QtCore/QTime>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace core {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Reads the whole number at `*pos`, moving past it; -1 when no digit stands there.
int readNumber(QStringView s, qsizetype *pos)
{
    if (*pos >= s.size() || !isDigit(s[*pos]))
        return -1;
    int n = 0;
    while (*pos < s.size() && isDigit(s[*pos]) && n < 100000)
        n = n * 10 + (s[(*pos)++].unicode() - u'0');
    return n;
}

QString twoDigits(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

const char *const kMonthAbbreviations[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                             "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
const char *const kMonthNames[12] = {"January", "February", "March", "April", "May", "June",
                                     "July", "August", "September", "October", "November", "December"};
// What a person may type for a month besides the names above: the Serbian
// abbreviations that differ from the English ones.
const char *const kSerbianMonths[12] = {"JAN", "FEB", "MAR", "APR", "MAJ", "JUN",
                                        "JUL", "AVG", "SEP", "OKT", "NOV", "DEC"};

// The month that a name starts with (three letters at least), 0 for none.
int monthFromName(QStringView name)
{
    if (name.size() < 3)
        return 0;
    const QString upper = name.toString().toUpper();
    const QLocale locale;
    for (int m = 1; m <= 12; ++m) {
        const QString english = QString::fromLatin1(kMonthNames[m - 1]).toUpper();
        if (english.startsWith(upper) || upper.startsWith(QLatin1String(kMonthAbbreviations[m - 1]))
            || upper.startsWith(QLatin1String(kSerbianMonths[m - 1]))
            || locale.monthName(m, QLocale::LongFormat).toUpper().startsWith(upper)
            || locale.monthName(m, QLocale::ShortFormat).toUpper() == upper)
            return m;
    }
    return 0;
}

// The order of day, month and year in date layout `layout` ('d', 'm', 'y'),
// and whether its year has two digits.
QString dateOrder(int layout, bool *twoDigitYear)
{
    *twoDigitYear = false;
    switch (layout) {
    case 1: case 3: case 4: *twoDigitYear = layout == 1; return QStringLiteral("mdy");
    case 2: return QStringLiteral("mdy");
    case 5: case 7: *twoDigitYear = true; return QStringLiteral("dmy");
    case 6: case 8: return QStringLiteral("dmy");
    case 9: case 11: *twoDigitYear = true; return QStringLiteral("ymd");
    case 10: case 12: return QStringLiteral("ymd");
    case 13: *twoDigitYear = true; return QStringLiteral("my");
    case 14: return QStringLiteral("my");
    case 15: *twoDigitYear = true; return QStringLiteral("ym");
    case 16: return QStringLiteral("ym");
    default: break;
    }
    // The desktop's formats: the order in which their fields stand (a run
    // of three or more d's is the weekday, not the day).
    const QString format = QLocale().dateFormat(layout == 17 ? QLocale::ShortFormat : QLocale::LongFormat);
    QString order;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        i += run;
        if (c == u'\'') {   // quoted literal text
            while (i < format.size() && format[i] != u'\'')
                ++i;
            ++i;
            continue;
        }
        const QChar key = c == u'M' ? QChar(u'm') : c;
        if ((key == u'm' || key == u'y' || (key == u'd' && run <= 2)) && !order.contains(key))
            order.append(key);
    }
    if (order.size() != 3)
        order = QStringLiteral("dmy");
    *twoDigitYear = !format.contains(QLatin1String("yyyy"));
    return order;
}

// True when `word` names a day of the week (in English or the desktop's language).
bool isWeekdayName(const QString &word)
{
    static const char *const english[7] = {"MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY",
                                           "FRIDAY", "SATURDAY", "SUNDAY"};
    const QString upper = word.toUpper();
    const QLocale locale;
    for (int d = 1; d <= 7; ++d) {
        if (upper.size() >= 3 && QLatin1String(english[d - 1]).startsWith(upper))
            return true;
        if (upper == locale.dayName(d, QLocale::LongFormat).toUpper()
            || upper == locale.dayName(d, QLocale::ShortFormat).toUpper())
            return true;
    }
    return false;
}

struct Token
{
    QString text;
    bool digits;
};

// Splits typed text into runs of digits and runs of letters; everything
// else separates them.
std::vector<Token> tokens(QStringView text)
{
    std::vector<Token> out;
    QString current;
    int currentKind = 0;   // 0 none, 1 digits, 2 letters
    auto flush = [&] {
        if (currentKind)
            out.push_back({current, currentKind == 1});
        current.clear();
        currentKind = 0;
    };
    for (const QChar c : text) {
        const int kind = isDigit(c) ? 1 : (c.isLetter() ? 2 : 0);
        if (kind != currentKind)
            flush();
        if (kind) {
            current.append(c);
            currentKind = kind;
        }
    }
    flush();
    return out;
}

} // namespace

// ---------------------------------------------------------------------------
// Parsing

namespace {

// The width of a date picture's layout (1-18) and of a time picture's (1-8);
// the last two of each are the locale's short and long formats.
int dateWidth(int layout)
{
    static const int widths[17] = {0, 8, 10, 12, 18, 8, 10, 9, 11, 8, 10, 6, 8, 5, 7, 5, 7};
    return layout <= 16 ? widths[layout]
                        : int(QLocale().toString(QDate(2000, 12, 31), layout == 17 ? QLocale::ShortFormat
                                                                                   : QLocale::LongFormat).size());
}

int timeWidth(int layout)
{
    static const int widths[7] = {0, 5, 4, 7, 8, 6, 10};
    return layout <= 6 ? widths[layout]
                       : int(QLocale().toString(QTime(23, 59, 59), layout == 7 ? QLocale::ShortFormat
                                                                             : QLocale::LongFormat).size());
}

} // namespace

Picture Picture::parse(QStringView text)
{
    Picture p;
    QStringView s = text.trimmed();
    if (s.startsWith(u'@'))
        s = s.mid(1);
    const qsizetype second = s.indexOf(u'@');
    if (second >= 0)
        s = s.left(second);
    if (s.isEmpty())
        return p;
    const QChar letter = s[0].toUpper();
    qsizetype pos = 1;
    const qsizetype n = s.size();
    auto at = [&](qsizetype i) { return i < n ? s[i] : QChar(); };
    auto atUpper = [&](qsizetype i) { return i < n ? s[i].toUpper() : QChar(); };
    p.m_text = text.trimmed().toString();

    // "$" or "~text~" at `pos`: the currency text, moving past it.
    auto readCurrency = [&](QString *out) {
        if (at(pos) == u'$') {
            *out = QStringLiteral("$");
            ++pos;
            return true;
        }
        if (at(pos) == u'~') {
            const qsizetype close = s.indexOf(u'~', pos + 1);
            if (close < 0)
                return false;
            *out = s.mid(pos + 1, close - pos - 1).toString();
            pos = close + 1;
        }
        return true;
    };

    switch (letter.unicode()) {
    case u'N':
    case u'E': {
        if (!readCurrency(&p.m_leadCurrency))
            return Picture();
        if (at(pos) == u'-') {
            p.m_sign = Sign::LeadingMinus;
            ++pos;
        } else if (at(pos) == u'(') {
            p.m_sign = Sign::Parentheses;
            ++pos;
        }
        if (at(pos) == u'0' || at(pos) == u'_' || at(pos) == u'*') {
            p.m_fill = at(pos) == u'_' ? QChar(u' ') : at(pos);
            ++pos;
        }
        const int size = readNumber(s, &pos);
        if (size <= 0 || size > 255)
            return Picture();
        p.m_width = size;
        // A grouping mark: '_' always; '-' and '.' unless they begin the
        // decimals (".2") or the '-' is the trailing sign (nothing after it
        // but currency or B).
        const QChar g = at(pos);
        if (g == u'_') {
            p.m_grouping = u' ';
            ++pos;
        } else if (g == u'.' && !isDigit(at(pos + 1))) {
            p.m_grouping = u'.';
            ++pos;
        } else if (g == u'-' && (at(pos + 1) == u'`' || (at(pos + 1) == u'.' && isDigit(at(pos + 2))))) {
            p.m_grouping = u'-';
            ++pos;
        }
        if ((at(pos) == u'.' || at(pos) == u'`') && isDigit(at(pos + 1))) {
            p.m_decimalMark = at(pos) == u'`' ? QChar(u',') : QChar(u'.');
            ++pos;
            p.m_places = readNumber(s, &pos);
            if (p.m_places > Decimal::kMaxScale)
                return Picture();
        }
        if (p.m_grouping.isNull() && p.m_fill.isNull())
            p.m_grouping = p.m_decimalMark == u',' ? QChar(u'.') : QChar(u',');
        if (at(pos) == u'-' && p.m_sign == Sign::None) {
            p.m_sign = Sign::TrailingMinus;
            ++pos;
        } else if (at(pos) == u')' && p.m_sign == Sign::Parentheses) {
            ++pos;
        } else if (p.m_sign == Sign::Parentheses) {
            return Picture();   // "(" without ")"
        }
        if (!readCurrency(&p.m_trailCurrency))
            return Picture();
        if (atUpper(pos) == u'B') {
            p.m_blankZero = true;
            ++pos;
        }
        if (pos != n)
            return Picture();
        p.m_kind = Kind::Number;
        return p;
    }
    case u'D':
    case u'T': {
        const bool date = letter == u'D';
        p.m_layout = readNumber(s, &pos);
        if (p.m_layout < 1 || p.m_layout > (date ? 18 : 8))
            return Picture();
        switch (at(pos).unicode()) {
        case u'/': p.m_separator = date ? u'/' : u':'; ++pos; break;   // "/" is the default mark
        case u'.': p.m_separator = u'.'; ++pos; break;
        case u'-': p.m_separator = u'-'; ++pos; break;
        case u'_': p.m_separator = u' '; ++pos; break;
        case u'`': p.m_separator = u','; ++pos; break;
        case u':': if (!date) { p.m_separator = u':'; ++pos; } break;
        default: break;
        }
        if (atUpper(pos) == u'B') {
            p.m_blankZero = true;
            ++pos;
        }
        if (pos != n)
            return Picture();
        p.m_kind = date ? Kind::Date : Kind::Time;
        p.m_width = date ? dateWidth(p.m_layout) : timeWidth(p.m_layout);
        return p;
    }
    case u'S': {
        const int size = readNumber(s, &pos);
        if (size < 0 || pos != n)
            return Picture();
        p.m_width = size;
        p.m_kind = Kind::Text;
        return p;
    }
    case u'P':
    case u'K': {
        // The pattern runs to the closing letter, the last character.
        if (n < 2 || s[n - 1].toUpper() != letter)
            return Picture();
        p.m_pattern = s.mid(1, n - 2).toString();
        p.m_width = int(p.m_pattern.size());
        p.m_kind = Kind::Pattern;
        return p;
    }
    default:
        return Picture();
    }
}

const Picture &Picture::cached(const QString &text)
{
    // The pictures stay where they were made while the cache grows, so a
    // reference handed out earlier stays good (a QHash moves its entries).
    thread_local std::unordered_map<QString, Picture> cache;
    auto it = cache.find(text);
    if (it == cache.end())
        it = cache.emplace(text, parse(text)).first;
    return it->second;
}

// ---------------------------------------------------------------------------
// Formatting

QString Picture::format(const QVariant &value) const
{
    const int type = value.metaType().id();
    const bool isDecimal = value.metaType() == QMetaType::fromType<Decimal>();
    switch (m_kind) {
    case Kind::Invalid:
        return QString();
    case Kind::Number:
        if (!value.isValid() || value.isNull())
            return formatNumber(Decimal(0));
        if (isDecimal)
            return formatNumber(value.value<Decimal>());
        if (type == QMetaType::Double || type == QMetaType::Float)
            return format(value.toDouble());
        if (type == QMetaType::QString || type == QMetaType::QByteArray)
            return format(value.toString());
        return format(value.toLongLong());
    case Kind::Date:
        if (type == QMetaType::QDate)
            return formatDate(dayNumber(value.toDate()));
        if (type == QMetaType::QDateTime)
            return formatDate(dayNumber(value.toDateTime().date()));
        return formatDate(qint32(value.toLongLong()));
    case Kind::Time:
        if (type == QMetaType::QTime)
            return formatTime(value.toTime().isValid() ? clockValue(value.toTime()) : 0);
        if (type == QMetaType::QDateTime)
            return formatTime(clockValue(value.toDateTime().time()));
        return formatTime(qint32(value.toLongLong()));
    case Kind::Text:
        return padded(isDecimal ? value.value<Decimal>().toString() : value.toString(), m_width);
    case Kind::Pattern:
        if (isDecimal)
            return format(value.value<Decimal>().toInteger());
        if (type == QMetaType::QString)
            return format(value.toString());
        return format(value.toLongLong());
    }
    return QString();
}

QString Picture::format(const Decimal &value) const
{
    switch (m_kind) {
    case Kind::Number: return formatNumber(value);
    case Kind::Text: return padded(value.toString(), m_width);
    default: return format(value.toInteger());
    }
}

QString Picture::format(qint64 value) const
{
    switch (m_kind) {
    case Kind::Invalid: return QString();
    case Kind::Number: return formatNumber(Decimal(value));
    case Kind::Date: return formatDate(qint32(value));
    case Kind::Time: return formatTime(qint32(value));
    case Kind::Text: return padded(QString::number(value), m_width);
    case Kind::Pattern: return formatPattern(QString::number(value < 0 ? -value : value));
    }
    return QString();
}

QString Picture::format(double value) const
{
    if (m_kind == Kind::Number)
        return formatNumber(Decimal::fromDouble(value, m_places));
    if (m_kind == Kind::Text)
        return padded(QString::number(value), m_width);
    return format(qint64(value));
}

QString Picture::format(const QString &value) const
{
    switch (m_kind) {
    case Kind::Invalid: return QString();
    case Kind::Number: {
        const Decimal d = value.trimmed().isEmpty() ? Decimal(0) : Decimal::fromString(value);
        return d.isValid() ? formatNumber(d) : blanks();
    }
    case Kind::Date:
    case Kind::Time: return format(value.trimmed().toLongLong());
    case Kind::Text: return padded(value, m_width);
    case Kind::Pattern: {
        QString digits;
        for (const QChar c : value) {
            if (isDigit(c))
                digits.append(c);
        }
        return formatPattern(digits);
    }
    }
    return QString();
}

// Builds [currency][sign][fill][digits with grouping][decimals][sign][currency]
// and right-aligns it in the width; with a blank fill the currency and the
// sign stand right before the first digit.
QString Picture::formatNumber(const Decimal &value) const
{
    if (!value.isValid())
        return blanks();
    const Decimal r = value.rounded(m_places);
    if (!r.isValid())
        return QString(m_width, u'#');
    if (m_blankZero && r.isZero())
        return blanks();
    const bool negative = r.isNegative();

    QString digits = r.abs().toString();   // "1234.50"
    QString whole = m_places > 0 ? digits.left(digits.size() - m_places - 1) : digits;
    if (!m_grouping.isNull() && whole.size() > 3) {
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, m_grouping);
    }
    QString body = whole;
    if (m_places > 0) {
        body += m_decimalMark;
        body += QStringView(digits).right(m_places);
    }

    QString lead = m_leadCurrency;
    QString trail;
    switch (m_sign) {
    case Sign::None: break;
    case Sign::LeadingMinus: if (negative) lead += u'-'; break;
    case Sign::TrailingMinus: trail += negative ? u'-' : u' '; break;
    case Sign::Parentheses:
        lead += negative ? u'(' : u' ';
        trail += negative ? u')' : u' ';
        break;
    }
    trail += m_trailCurrency;

    const qsizetype used = lead.size() + body.size() + trail.size();
    if (used > m_width)
        return QString(m_width, u'#');
    const QString pad(m_width - used, m_fill == u'0' || m_fill == u'*' ? m_fill : QChar(u' '));
    if (m_fill == u'0' || m_fill == u'*')
        return lead + pad + body + trail;
    return pad + lead + body + trail;
}

QString Picture::formatDate(qint32 day) const
{
    if (day <= 0)
        return blanks();   // no date
    const QDate date = dateOf(day);
    if (!date.isValid())
        return blanks();
    if (m_layout >= 17)
        return QLocale().toString(date, m_layout == 17 ? QLocale::ShortFormat : QLocale::LongFormat);

    const QChar sep = m_separator.isNull() ? QChar(u'/') : m_separator;
    const QString dd = twoDigits(date.day());
    const QString mm = twoDigits(date.month());
    const QString yy = twoDigits(date.year() % 100);
    const QString yyyy = QString::number(date.year()).rightJustified(4, u'0');
    const QString mon = QLatin1String(kMonthAbbreviations[date.month() - 1]);
    // In the layouts with a month name the separator, when given, takes the
    // place of the blanks.
    const QChar gap = m_separator.isNull() ? QChar(u' ') : m_separator;
    switch (m_layout) {
    case 1: return mm + sep + dd + sep + yy;
    case 2: return mm + sep + dd + sep + yyyy;
    case 3: return mon + gap + dd + u',' + u' ' + yyyy;
    case 4: return padded(QLatin1String(kMonthNames[date.month() - 1]) + gap + dd + u',' + u' ' + yyyy, m_width);
    case 5: return dd + sep + mm + sep + yy;
    case 6: return dd + sep + mm + sep + yyyy;
    case 7: return dd + gap + mon + gap + yy;
    case 8: return dd + gap + mon + gap + yyyy;
    case 9: return yy + sep + mm + sep + dd;
    case 10: return yyyy + sep + mm + sep + dd;
    case 11: return yy + mm + dd;
    case 12: return yyyy + mm + dd;
    case 13: return mm + sep + yy;
    case 14: return mm + sep + yyyy;
    case 15: return yy + sep + mm;
    case 16: return yyyy + sep + mm;
    default: break;
    }
    return blanks();
}

QString Picture::formatTime(qint32 clock) const
{
    if (clock <= 0)
        return blanks();   // no time
    if (m_layout >= 7) {
        const QTime time = timeOf(clock);
        return QLocale().toString(time, m_layout == 7 ? QLocale::ShortFormat : QLocale::LongFormat);
    }
    const qint32 hundredths = clock - 1;
    const int h = hundredths / 360000;   // more than 23 for a duration
    const int m = hundredths / 6000 % 60;
    const int s = hundredths / 100 % 60;
    const QChar sep = m_separator.isNull() ? QChar(u':') : m_separator;
    const QString h12 = twoDigits(h % 12 == 0 ? 12 : h % 12);
    const QLatin1String xm(h % 24 < 12 ? "AM" : "PM");
    switch (m_layout) {
    case 1: return twoDigits(h) + sep + twoDigits(m);
    case 2: return twoDigits(h) + twoDigits(m);
    case 3: return h12 + sep + twoDigits(m) + xm;
    case 4: return twoDigits(h) + sep + twoDigits(m) + sep + twoDigits(s);
    case 5: return twoDigits(h) + twoDigits(m) + twoDigits(s);
    case 6: return h12 + sep + twoDigits(m) + sep + twoDigits(s) + xm;
    default: break;
    }
    return blanks();
}

// '#' takes a digit; '<' a digit, or a blank while only zeros stand before
// it; anything else stands as written. The digits fill the places from the
// right; more digits than places do not fit.
QString Picture::formatPattern(const QString &digits) const
{
    qsizetype places = 0;
    for (const QChar c : m_pattern) {
        if (c == u'#' || c == u'<')
            ++places;
    }
    QString d = digits;
    while (d.size() > places && d.startsWith(u'0'))
        d.remove(0, 1);
    if (d.size() > places)
        return QString(m_width, u'#');
    d = d.rightJustified(places, u'0');
    QString out = m_pattern;
    qsizetype next = 0;
    bool onlyZeros = true;
    for (QChar &c : out) {
        if (c != u'#' && c != u'<')
            continue;
        const QChar digit = d[next++];
        if (c == u'<' && onlyZeros && digit == u'0') {
            c = u' ';
            continue;
        }
        onlyZeros = onlyZeros && digit == u'0';
        c = digit;
    }
    return out;
}

// ---------------------------------------------------------------------------
// Reading back

QVariant Picture::deformat(const QString &text) const
{
    switch (m_kind) {
    case Kind::Invalid:
        return QVariant();
    case Kind::Number: {
        const Decimal d = deformatNumber(text);
        return d.isValid() ? QVariant::fromValue(d) : QVariant();
    }
    case Kind::Date: {
        bool ok = false;
        const qint32 day = deformatDate(text, &ok);
        return ok ? QVariant(day) : QVariant();
    }
    case Kind::Time: {
        bool ok = false;
        const qint32 clock = deformatTime(text, &ok);
        return ok ? QVariant(clock) : QVariant();
    }
    case Kind::Text:
        return truncated(text, m_width);
    case Kind::Pattern: {
        // The digits at the pattern's places when the text has its shape,
        // else every digit typed.
        QString digits;
        const bool shaped = text.size() == m_pattern.size();
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            const bool place = !shaped || m_pattern[i] == u'#' || m_pattern[i] == u'<';
            if (!place)
                continue;
            if (isDigit(c))
                digits.append(c);
            else if (shaped && c != u' ')
                return QVariant();
        }
        if (digits.size() > 18)
            return QVariant();
        return QVariant(digits.isEmpty() ? qlonglong(0) : digits.toLongLong());
    }
    }
    return QVariant();
}

// Accepts what formatNumber writes and what a person types: blanks, fill
// characters, signs and currency at the edges (a sign as '-' before or after
// or as parentheses), grouping or not. Blanks inside the number refuse it,
// unless the picture itself groups with blanks.
//
// One rule for every field: a dot between thousands, a comma before the
// decimals (1.000,5), a mark repeated groups (1.000.000). The field's own
// display writes it the other way round where its picture says so
// (1,000.50): where both marks stand, the last one (once) is the decimal mark
// and the other groups, so what the field shows reads back. A single mark
// before anything but three digits after a digit other than 0 begins the
// decimals (3,5, 3.5, 0,500). Before three digits it is the rule's, unless
// the field's display reads it the other way (1.000 and 12,345 in a field of
// two decimals shown after a dot): such a number reads two ways and is
// refused, but where it stands exactly as the field shows a number (12,345
// in a whole-number field that groups with commas). Decimals past the field's places are refused, never dropped (2,5
// in a whole-number field, 0,001 in two places). Grouped digits stand in
// threes after the first group.
Decimal Picture::deformatNumber(QStringView text, NumberFault *fault) const
{
    const auto refuse = [fault](NumberFault why) {
        if (fault)
            *fault = why;
        return Decimal::invalid();
    };
    if (fault)
        *fault = NumberFault::None;
    QString t = text.toString();
    for (const QString &currency : {m_leadCurrency, m_trailCurrency}) {
        if (!currency.isEmpty())
            t.remove(currency, Qt::CaseInsensitive);
    }
    const auto isBlank = [](QChar c) { return c == u' ' || c == QChar(0xA0) || c == QChar(0x202F) || c == u'\t'; };
    const auto isMark = [](QChar c) { return c == u'.' || c == u','; };

    // The body runs from the first digit or mark to the last; what stands
    // around it may only be blanks, fill asterisks and signs.
    qsizetype first = 0;
    while (first < t.size() && !isDigit(t[first]) && !isMark(t[first]))
        ++first;
    qsizetype last = t.size() - 1;
    while (last >= first && !isDigit(t[last]) && !isMark(t[last]))
        --last;
    bool negative = false;
    const auto edge = [&](QStringView part) {
        for (const QChar c : part) {
            if (c == u'-' || c == u'(')
                negative = true;
            else if (!(isBlank(c) || c == u'*' || c == u'+' || c == u')'))
                return false;
        }
        return true;
    };
    if (!edge(QStringView(t).left(first)) || !edge(QStringView(t).mid(last + 1)))
        return refuse(NumberFault::Unreadable);
    if (first > last) {
        if (t.trimmed().isEmpty() || t.trimmed() == u"*")
            return Decimal(0).rounded(m_places);
        return refuse(NumberFault::Unreadable);
    }

    // Inside the body: digits, '.' and ',', and the picture's own blank or
    // hyphen grouping between digits (kept as 'g').
    QString kept;
    for (qsizetype i = first; i <= last; ++i) {
        const QChar c = t[i];
        if (isDigit(c) || isMark(c)) {
            kept.append(c);
        } else if ((isBlank(c) && m_grouping == u' ') || (c == u'-' && m_grouping == u'-')) {
            if (!isDigit(t[i - 1]) || !isDigit(t[i + 1]))
                return refuse(isBlank(c) ? NumberFault::BlanksInside : NumberFault::Unreadable);
            kept.append(u'g');
        } else if (isBlank(c)) {
            return refuse(NumberFault::BlanksInside);
        } else {
            return refuse(NumberFault::Unreadable);
        }
    }

    // Which mark, if any, is the decimal one.
    const qsizetype dots = kept.count(u'.');
    const qsizetype commas = kept.count(u',');
    qsizetype decimalAt = -1;
    bool twoWays = false;
    if (dots > 0 && commas > 0) {
        const qsizetype lastDot = kept.lastIndexOf(u'.');
        const qsizetype lastComma = kept.lastIndexOf(u',');
        const QChar mark = lastDot > lastComma ? QChar(u'.') : QChar(u',');
        if (kept.count(mark) > 1)
            return refuse(NumberFault::BadGrouping);
        decimalAt = qMax(lastDot, lastComma);
    } else if (dots + commas == 1) {
        const qsizetype at = kept.indexOf(dots ? u'.' : u',');
        const QChar mark = kept[at];
        const bool threeFollow = kept.size() - at - 1 == 3
                                 && std::all_of(kept.begin() + at + 1, kept.end(), [](QChar c) { return isDigit(c); });
        // A thousand's group needs a digit other than 0 before it: 0,500 is a half.
        const bool canGroup = threeFollow
                              && std::any_of(kept.begin(), kept.begin() + at, [](QChar c) { return c != u'0' && c != u'g'; });
        // A whole number takes no decimals: .500 and 0.500 are refused as grouped.
        if (!canGroup && !(m_places == 0 && threeFollow)) {
            decimalAt = at;   // 3,5 and 3.5 alike
        } else if (mark == u'.') {
            // A dot groups, unless the field shows its decimals after a dot:
            // 1.000 is then a thousand or one (read as shown, for the check below).
            twoWays = m_places > 0 && m_decimalMark == u'.';
            if (twoWays)
                decimalAt = at;
        } else {
            // A comma begins the decimals, unless the field shows its
            // thousands after a comma: 12,345 is then twelve thousand or twelve.
            twoWays = m_grouping == u',';
            if (!twoWays)
                decimalAt = at;
        }
    }

    // The whole part: groups of three after the first, which may carry the
    // leading zeros of a zero fill.
    const QString whole = decimalAt >= 0 ? kept.left(decimalAt) : kept;
    const QString fraction = decimalAt >= 0 ? kept.mid(decimalAt + 1) : QString();
    for (const QChar c : fraction) {
        if (!isDigit(c))
            return refuse(NumberFault::BadGrouping);
    }
    QString digits;
    const QStringList groups = QString(whole).replace(u',', u'g').replace(u'.', u'g').split(u'g');
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const QString &group = groups[i];
        if (groups.size() > 1) {
            if (i == 0) {
                qsizetype significant = group.size();
                for (qsizetype j = 0; j < group.size() && group[j] == u'0' && significant > 1; ++j)
                    --significant;
                if (group.isEmpty() || significant > 3 || group.count(u'0') == group.size())
                    return refuse(NumberFault::BadGrouping);
            } else if (group.size() != 3) {
                return refuse(NumberFault::BadGrouping);
            }
        }
        digits += group;
    }
    if (digits.isEmpty() && fraction.isEmpty())
        return refuse(NumberFault::Unreadable);

    Decimal d = Decimal::fromString(fraction.isEmpty() ? digits : (digits.isEmpty() ? QStringLiteral("0") : digits) + u'.' + fraction);
    if (!d.isValid())
        return refuse(NumberFault::Unreadable);
    if (negative)
        d = -d;
    // A number that reads two ways is read only where it is written as the
    // field itself shows it (12,345 in a whole-number field grouped with
    // commas): a window that shows a number reads it back as it was.
    if (twoWays && format(d).trimmed() != text.trimmed())
        return refuse(NumberFault::TwoWays);
    // A whole-number picture takes whole numbers: 2,5 is refused, never made 3;
    // nor are decimals the field does not keep dropped (0,001 in two places).
    if (d.rounded(m_places) != d)
        return refuse(m_places == 0 ? NumberFault::NotWhole : NumberFault::TooManyDecimals);
    return d.rounded(m_places);
}

qint32 Picture::deformatDate(QStringView text, bool *ok) const
{
    auto fail = [&] {
        if (ok)
            *ok = false;
        return kNoDate;
    };
    if (ok)
        *ok = true;
    if (m_kind != Kind::Date)
        return fail();
    if (text.trimmed().isEmpty())
        return kNoDate;

    bool twoDigitYear = false;
    const QString order = dateOrder(m_layout, &twoDigitYear);
    std::vector<Token> parts = tokens(text);
    // A weekday, as the desktop's long format writes it, says nothing more.
    std::erase_if(parts, [](const Token &t) { return !t.digits && isWeekdayName(t.text); });

    // Digits typed without separators: split by the layout's widths
    // ("151025" in dd/mm/yy, "15102025", "1510" with the year left out).
    if (parts.size() == 1 && parts[0].digits && parts[0].text.size() > 2) {
        const QString all = parts[0].text;
        const int full = int(order.size()) * 2;   // two digits per part
        int yearWidth;
        if (all.size() == full)
            yearWidth = 2;
        else if (all.size() == full + 2)
            yearWidth = 4;
        else if (all.size() == full - 2 && order.endsWith(u'y'))
            yearWidth = 0;
        else
            return fail();
        parts.clear();
        qsizetype pos = 0;
        for (const QChar part : order) {
            const int w = part == u'y' ? yearWidth : 2;
            if (w == 0)
                continue;
            parts.push_back({all.mid(pos, w), true});
            pos += w;
        }
    }

    int day = 1, month = 0, year = -1;
    if (qsizetype(parts.size()) == order.size() - 1 && order.endsWith(u'y'))
        year = yearOf(Clock::current().today());   // year left out: this year
    else if (qsizetype(parts.size()) != order.size())
        return fail();
    for (size_t i = 0; i < parts.size(); ++i) {
        const Token &part = parts[i];
        const QChar what = order[qsizetype(i)];
        if (!part.digits) {
            if (what != u'm')
                return fail();
            month = monthFromName(part.text);
            continue;
        }
        if (part.text.size() > 4)
            return fail();
        const int value = part.text.toInt();
        if (what == u'd')
            day = value;
        else if (what == u'm')
            month = value;
        else
            year = part.text.size() <= 2 ? fullYear(value) : value;
    }
    if (month < 1 || month > 12 || year < 1801 || day < 1 || day > daysInMonth(year, month))
        return fail();
    return dayNumber(year, month, day);
}

qint32 Picture::deformatTime(QStringView text, bool *ok) const
{
    auto fail = [&] {
        if (ok)
            *ok = false;
        return kNoTime;
    };
    if (ok)
        *ok = true;
    if (m_kind != Kind::Time)
        return fail();
    if (text.trimmed().isEmpty())
        return kNoTime;

    std::vector<Token> parts = tokens(text);
    int meridiem = 0;   // 1 AM, 2 PM
    if (m_layout >= 7) {
        // The desktop's formats may add a time zone: only AM/PM counts.
        const QLocale locale;
        std::erase_if(parts, [&](const Token &t) {
            const QString x = t.text.toUpper();
            return !t.digits && x != u"AM" && x != u"PM" && x != locale.amText().toUpper()
                && x != locale.pmText().toUpper();
        });
    }
    if (!parts.empty() && !parts.back().digits) {
        const QString x = parts.back().text.toUpper();
        const QLocale locale;
        if (x == u"AM" || x == u"A" || x == locale.amText().toUpper())
            meridiem = 1;
        else if (x == u"PM" || x == u"P" || x == locale.pmText().toUpper())
            meridiem = 2;
        else
            return fail();
        parts.pop_back();
    }
    // Digits typed without separators: "930", "1530", "153012".
    if (parts.size() == 1 && parts[0].text.size() > 2) {
        const QString all = parts[0].text;
        if (all.size() > 6)
            return fail();
        const qsizetype hourWidth = all.size() % 2 ? 1 : 2;
        parts = {{all.left(hourWidth), true}};
        for (qsizetype pos = hourWidth; pos < all.size(); pos += 2)
            parts.push_back({all.mid(pos, 2), true});
    }
    if (parts.empty() || parts.size() > 4)
        return fail();
    int values[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < parts.size(); ++i) {
        if (!parts[i].digits || parts[i].text.size() > 2)
            return fail();
        values[i] = parts[i].text.toInt();
    }
    int h = values[0];
    if (meridiem) {
        if (h < 1 || h > 12)
            return fail();
        h = h % 12 + (meridiem == 2 ? 12 : 0);
    }
    if (h > 23 || values[1] > 59 || values[2] > 59)
        return fail();
    return clockValue(h, values[1], values[2], values[3]);
}

// Two-digit years belong to the hundred years that end twenty years after
// today: in 2025, 45 is 2045 and 46 is 1946.
int fullYear(int twoDigitYear)
{
    const int last = yearOf(Clock::current().today()) + 20;
    return last - ((last - twoDigitYear) % 100 + 100) % 100;
}

} // namespace core
