#include "laboratory.h"

#include "platform/core/clippedtext.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"

#include <cmath>

#include <QtCore/QDate>
#include <QtCore/QVarLengthArray>


namespace common::laboratory {

namespace {

namespace lac = common::lactation;

const QString &morningText()
{
    static const QString t = QStringLiteral("Jutro");
    return t;
}

const QString &eveningText()
{
    static const QString t = QString::fromUtf8("Veče");
    return t;
}

bool isEvening(const QString &milking)
{
    return milking.trimmed().compare(eveningText(), Qt::CaseInsensitive) == 0;
}

// Column `k` (1-based) of a line: the text between the (k-1)th and the kth
// separator; empty when the line ends before it. `present` tells whether the
// kth separator stands in the line.
// A line's separators, held in place for the usual line of a few dozen columns.
using Separators = QVarLengthArray<qsizetype, 64>;

QStringView labColumn(const Separators &separators, const QString &line, int k, bool *present = nullptr)
{
    if (present)
        *present = separators.size() >= k;
    if (separators.size() < k)
        return QStringView();
    const qsizetype from = k == 1 ? 0 : separators[k - 2] + 1;
    return QStringView(line).mid(from, separators[k - 1] - from);
}

// A number column reads whole or not at all: blanks around it, a sign, digits
// and one point ("6.2", "-0.5", " 4 "); an empty column (blanks only) reads
// 0. Anything else refuses it (false): a comma, a column with no digit ("N/A",
// "nan"), and one that holds a number with more ("6 2", "1e3", "0x10",
// "6.2abc"), which would book another value than the laboratory measured.
// The plain form of a number ("-12.345", at most 15 digits) read at once: its
// digits as a whole number divided by a power of ten, both exact in a double,
// give the nearest double to the text as toDouble() does. False for any other
// form, which toDouble() reads.
bool plainDecimal(QStringView text, double *value)
{
    static constexpr double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8,
                                        1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == u'-';
    if (negative)
        ++i;
    const qsizetype start = i;
    quint64 whole = 0;
    int digits = 0;
    int decimals = -1;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            whole = whole * 10 + quint64(c - u'0');
            if (++digits > 15)
                return false;
            if (decimals >= 0)
                ++decimals;
        } else if (c == u'.' && decimals < 0 && i > start) {
            decimals = 0;
        } else {
            return false;
        }
    }
    if (digits == 0 || decimals == 0)
        return false;
    double v = double(whole);
    if (decimals > 0)
        v /= powers[decimals];
    *value = negative ? -v : v;
    return true;
}

bool labNumber(QStringView text, double *value)
{
    *value = 0;
    const QStringView t = text.trimmed();
    if (t.isEmpty())
        return true;
    const QStringView body = t.front() == u'+' ? t.mid(1) : t;
    if (body.size() < t.size() && body.startsWith(u'-'))
        return false;   // one sign
    int digits = 0;
    bool point = false;
    for (qsizetype i = body.startsWith(u'-') ? 1 : 0; i < body.size(); ++i) {
        const QChar c = body[i];
        if (c >= u'0' && c <= u'9')
            ++digits;
        else if (c == u'.' && !point)
            point = true;
        else
            return false;
    }
    if (digits == 0)
        return false;
    if (plainDecimal(body, value))
        return true;
    bool ok = false;
    *value = body.toString().toDouble(&ok);
    return ok && std::isfinite(*value);
}

bool isPercent(double value)
{
    return value >= 0 && value <= 100;
}

} // namespace

// ---- the result file ------------------------------------------------------

ResultLine parseResultLine(const QString &line, const ResultLayout &layout, int animalLength)
{
    ResultLine r;
    Separators separators;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line.at(i) == QLatin1Char(';'))
            separators.append(i);
    }
    r.barcode = core::clipped(labColumn(separators, line, layout.barcode).left(layout.barcodeLength).toString());
    r.animal = core::clipped(labColumn(separators, line, layout.animal).left(animalLength).toString());
    r.remark = labColumn(separators, line, layout.remark).trimmed().left(30).toString();
    if (layout.minColumns > 0 && separators.size() < layout.minColumns) {
        r.refusal = QStringLiteral("Red ima manje od %1 polja !").arg(layout.minColumns);
        return r;
    }
    bool fatPresent = false;
    const QStringView fat = labColumn(separators, line, layout.fat, &fatPresent);
    if (!fatPresent) {
        r.refusal = QStringLiteral("Red bez kolone masti !");
        return r;
    }
    if (!labNumber(labColumn(separators, line, layout.protein), &r.protein) || !labNumber(fat, &r.fat)
        || (layout.dayMilk > 0 && !labNumber(labColumn(separators, line, layout.dayMilk), &r.dayMilk)))
        r.refusal = QStringLiteral("Neispravan broj u redu !");
    else if (!isPercent(r.protein) || !isPercent(r.fat))
        r.refusal = QStringLiteral("Procenat van opsega 0-100 !");
    return r;
}

bool isForeignFormat(const QString &secondLine)
{
    int seen = 0;
    for (qsizetype i = 0; i < secondLine.size(); ++i) {
        if (secondLine.at(i) == QLatin1Char(';') && ++seen == 4)
            return i + 1 > 250;
    }
    return false;
}

// ---- the test-day check -------------------------------------------------

CheckPolicy CheckPolicy::of(Caller caller)
{
    CheckPolicy p;
    switch (caller) {
    case Caller::Import:
        break;
    case Caller::Retroactive:
        p.missingFactorIsCalvingError = true;
        p.lastControls = false;
        p.recordPrefix.clear();
        break;
    case Caller::Reentry:
        p.messages = false;
        p.calvingCheckOnGiven = true;
        p.lastControls = false;
        p.recordPrefix = QStringLiteral("PU");
        p.randomDigits = 5;
        break;
    }
    return p;
}

QString recordId(const QString &prefix, int digits, core::Clock &clock)
{
    int top = 1;
    for (int i = 0; i < digits; ++i)
        top *= 10;
    // Each number with zeros before it up to its width (a sample is booked
    // with one such identifier: written in place, not through arg()).
    const qint64 parts[3] = {clock.today(), clock.clockNow(), clock.random(1, top - 1)};
    const int widths[3] = {5, 7, digits};
    QString id;
    id.reserve(prefix.size() + 32);
    id += prefix;
    for (int p = 0; p < 3; ++p) {
        if (parts[p] < 0) {
            id += QStringLiteral("%1").arg(parts[p], widths[p], 10, QLatin1Char('0'));
            continue;
        }
        char digitsOf[24];
        int at = int(sizeof digitsOf);
        quint64 n = quint64(parts[p]);
        do {
            digitsOf[--at] = char('0' + n % 10);
            n /= 10;
        } while (n);
        for (int pad = widths[p] - (int(sizeof digitsOf) - at); pad > 0; --pad)
            id += QLatin1Char('0');
        id += QLatin1String(digitsOf + at, qsizetype(sizeof digitsOf) - at);
    }
    return id;
}

CheckResult checkTestDay(const CheckInput &in, const CheckPolicy &policy, core::Clock &clock)
{
    CheckResult r;
    const bool retroactive = policy.missingFactorIsCalvingError;

    // The lactation: the animal's current one, the one the calving history
    // gives, or the one the caller found.
    int number = in.number;
    qint32 calving = in.lastCalving;
    if (retroactive) {
        int count = 0;
        number = 0;
        calving = 0;
        for (const lac::Calving &c : in.calvings) {
            if (c.date == 0 || c.date > in.date)
                continue;
            ++count;
            number = c.parity;
            calving = c.date;
        }
        if (number == 0 && calving != 0)
            number = count;
        if (number == 0 || calving == 0)
            r.status = 1;
    } else if (policy.calvingCheckOnGiven) {
        number = in.givenNumber;
        calving = in.givenCalving;
    }
    r.number = number;
    r.calving = calving;

    // The sampled milking: the pairing's, else the other one than the last
    // test day of this lactation up to the control date, else the owner's last.
    if (!in.milking.trimmed().isEmpty()) {
        r.milking = in.milking.trimmed();
    } else {
        const int lactationNumber = retroactive || policy.calvingCheckOnGiven ? number : in.currentNumber;
        QString previous;
        for (const lac::TestDay &t : in.testDays) {
            if (t.date > in.date)
                break;
            if (t.date != 0 && t.number == lactationNumber)
                previous = t.milking.trimmed();
        }
        if (!previous.isEmpty())
            r.milking = previous == morningText() ? eveningText() : morningText();
        else
            r.milking = in.ownerLastMilking.trimmed().isEmpty() ? morningText() : in.ownerLastMilking.trimmed();
    }
    const bool evening = isEvening(r.milking);

    // The interval before the sampled milking (an owner without one: 12 hours, stored).
    double interval = in.interval;
    if (interval == 0) {
        interval = 12;
        r.storeInterval = true;
    }
    r.interval = evening ? interval : 24 - interval;

    const auto missing = [&](const char *what, int status) {
        if (policy.messages) {
            r.messages << in.animal.trimmed() + QStringLiteral(": Nema podataka o faktoru za %1 za uneti interval!")
                                                      .arg(QLatin1String(what));
            r.beep = true;
        }
        r.status = policy.missingFactorIsCalvingError ? 1 : status;
    };
    const std::optional<lac::FactorRow> milkRow = lac::lookupFactor(in.milkFactors, r.interval);
    if (!milkRow) {
        missing("mleko", 2);
    } else if (evening) {
        r.factor = milkRow->eveningFactor;
        r.covariance = milkRow->eveningCovariance;
        r.evening = in.milk;
    } else {
        r.factor = milkRow->morningFactor;
        r.covariance = milkRow->morningCovariance;
        r.morning = in.milk;
    }
    const std::optional<lac::FactorRow> fatRow = lac::lookupFactor(in.fatFactors, r.interval);
    if (!fatRow)
        missing("mast", 3);
    else
        r.fatFactor = fatRow->fatFactor;
    r.factorsFound = milkRow && fatRow;

    // The calving date.
    if (retroactive) {
        r.daysInMilk = in.date - calving;
    } else if (policy.calvingCheckOnGiven) {
        r.daysInMilk = in.date - calving;
        if (in.date < calving && number == in.number)
            r.status = 1;
    } else if (in.lastCalving <= 0 || (in.number == in.currentNumber && in.date < in.lastCalving)) {
        // A cow that never calved is in no lactation: counted from day 0 its
        // days in milk would run to tens of thousands and its 24-hour yield
        // with them, so the sample is refused as a calving-date error.
        r.status = 1;
        r.beep = true;
    } else {
        r.daysInMilk = in.date - in.lastCalving;
    }
    if (policy.refuseDaysInMilk > 0 && r.status == 0 && (r.daysInMilk < 0 || r.daysInMilk >= policy.refuseDaysInMilk))
        r.status = 1;

    // The 24-hour yields, when the sampled milking was weighed and has its factor.
    if (r.morning + r.evening != 0) {
        const double sampled = evening ? r.evening : r.morning;
        r.fatCorrected = in.fat * r.fatFactor;
        r.milk24 = sampled * r.factor + r.covariance * (r.daysInMilk - 158);
        r.fat24 = r.milk24 * r.fatCorrected / 100.0;
        if (evening)
            r.morning = r.milk24 - sampled;
        else
            r.evening = r.milk24 - sampled;
    }

    if (policy.lastControls) {
        r.raiseAnimalControl = in.date != 0 && in.date > in.lastControl;
        r.raiseOwnerControl = in.date != 0 && in.date > in.ownerLastControl;
        r.raiseLastClosed = number > in.lastClosed && in.status.trimmed() == QLatin1String("Z");
    }
    r.recordId = recordId(policy.recordPrefix, policy.randomDigits, clock);
    return r;
}

// ---- the closing -------------------------------------------------------

lac::Outcome closeFromResults(const lac::LactationInput &in)
{
    lac::Parameters parameters;
    parameters.rounding = lac::KgRounding::EachInterval;
    parameters.creditBeforeStart = true;
    return lac::compute(lac::Rule::Closing, in, parameters);
}

// ---- the file of paired samples ----------------------------------------

QString sendFileDate(qint32 day)
{
    static const char *const months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    const QDate d = core::dateOf(day);
    if (!d.isValid())
        return QStringLiteral("00 000 00");
    return QStringLiteral("%1 %2 %3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(QLatin1String(months[d.month() - 1]))
        .arg(d.year() % 100, 2, 10, QLatin1Char('0'));
}

QString sendFileName(const QString &prefix, qint32 from, qint32 to)
{
    return prefix + sendFileDate(from) + QLatin1Char('_') + sendFileDate(to) + QStringLiteral(".txt");
}

int sendDaysInMilk(qint32 sampleDate, qint32 calving, int limit)
{
    if (calving > sampleDate)
        return 0;
    const int days = sampleDate - calving;
    return days > limit ? 0 : days;
}

QString sendLine(const QString &barcode, const QString &animal, double milk, qint64 ownerNumber, int days)
{
    const QChar sep = QLatin1Char(';');
    return core::clipped(barcode) + sep + core::clipped(animal) + sep
           + core::Picture::cached(QStringLiteral("@n6.2")).format(milk) + sep
           + core::Picture::cached(QStringLiteral("@n_6")).format(ownerNumber) + sep
           + core::Picture::cached(QStringLiteral("@n_4")).format(qint64(days)) + sep;
}

} // namespace common::laboratory
