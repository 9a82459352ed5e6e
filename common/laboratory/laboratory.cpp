#include "laboratory.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"

#include <QtCore/QDate>

#include <cmath>
#include <cstdlib>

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
QString labColumn(const QList<qsizetype> &separators, const QString &line, int k, bool *present = nullptr)
{
    if (present)
        *present = separators.size() >= k;
    if (separators.size() < k)
        return QString();
    const qsizetype from = k == 1 ? 0 : separators[k - 2] + 1;
    return line.mid(from, separators[k - 1] - from);
}

// A number column: digits, sign and point kept, everything else dropped; an
// empty column (blanks only) reads 0. A comma refuses it (false), and so does
// a column that holds no digit ("N/A", "nan") or what is left when it is no
// number.
bool labNumber(const QString &text, double *value)
{
    *value = 0;
    if (text.trimmed().isEmpty())
        return true;
    if (text.contains(QLatin1Char(',')))
        return false;
    QString kept;
    bool digit = false;
    for (const QChar c : text) {
        if (c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('+') || c == QLatin1Char('.'))
            kept.append(c);
        digit = digit || c.isDigit();
    }
    if (!digit)
        return false;
    bool ok = false;
    *value = kept.toDouble(&ok);
    return ok;
}

bool isPercent(double value)
{
    return value >= 0 && value <= 100;
}

QString rightTrimmed(QString s)
{
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

// Drops the fraction of a value meant to be whole; test-day yields are binary
// fractions, so a product whole on paper may land a hair below it.
double wholePart(double value)
{
    return std::trunc(value + (value >= 0 ? 1e-7 : -1e-7));
}

double perCent(double part, double whole)
{
    return whole != 0 ? part / whole * 100.0 : 0.0;
}

} // namespace

// ---- the result file ------------------------------------------------------

ResultLine parseResultLine(const QString &line, const ResultLayout &layout, int animalLength)
{
    ResultLine r;
    QList<qsizetype> separators;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line.at(i) == QLatin1Char(';'))
            separators.append(i);
    }
    r.barcode = rightTrimmed(labColumn(separators, line, layout.barcode).left(layout.barcodeLength));
    r.animal = rightTrimmed(labColumn(separators, line, layout.animal).left(animalLength));
    r.remark = labColumn(separators, line, layout.remark).trimmed().left(30);
    bool fatPresent = false;
    const QString fat = labColumn(separators, line, layout.fat, &fatPresent);
    if (!fatPresent) {
        r.refusal = QStringLiteral("Red bez kolone masti !");
        return r;
    }
    if (!labNumber(labColumn(separators, line, layout.protein), &r.protein) || !labNumber(fat, &r.fat))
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
    return prefix + QStringLiteral("%1%2%3")
                        .arg(clock.today(), 5, 10, QLatin1Char('0'))
                        .arg(clock.clockNow(), 7, 10, QLatin1Char('0'))
                        .arg(clock.random(1, top - 1), digits, 10, QLatin1Char('0'));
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
    } else if (in.number == in.currentNumber && in.date < in.lastCalving) {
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
    constexpr int standard = 305;
    lac::Outcome o;
    const std::optional<lac::Calving> calving = lac::calvingOf(in.calvings, in.number);
    if (!calving) {
        o.refusal = lac::Refusal::NoCalving;
        return o;
    }
    lac::ClosedLactation &l = o.lactation;
    l.number = in.number;
    l.bull = calving->bull;
    l.inseminationDate = calving->inseminationDate;
    l.ageAtInsemination = lac::ageAt(in.birthDate, calving->inseminationDate);
    l.calvingDate = calving->date;
    l.ageAtCalving = lac::ageAt(in.birthDate, calving->date);
    l.start = calving->date + 1;
    l.closingDate = in.closingDate;
    l.length = in.closingDate - l.start;
    l.duration = l.length < standard ? l.length : standard;

    qint32 previous = l.start;
    double previousMilk = 0, previousFat = 0, previousProtein = 0;
    double milk = 0, fat = 0, protein = 0;                  // whole kilograms
    double runningMilk = 0, runningFat = 0, runningProtein = 0;
    int cumulative = 0;
    int best = 10000;
    for (const lac::TestDay &t : in.testDays) {
        if (t.number != in.number || t.date == 0)
            continue;
        lac::Interval row;
        row.date = t.date;
        row.days = t.date - previous;
        cumulative += row.days;
        row.cumulativeDays = cumulative;
        if (std::abs(standard - cumulative) < std::abs(best))
            best = standard - cumulative;
        row.dayMilk = t.morning + t.evening;
        row.fatCorrected = t.fatCorrected;
        row.protein = t.protein;
        row.number = t.number;
        row.milking = t.milking;
        if (previousMilk == 0)
            previousMilk = row.dayMilk;
        row.meanMilk = (previousMilk + row.dayMilk) / 2.0;
        const double fatGrams = row.dayMilk * t.fatCorrected * 10.0;
        if (previousFat == 0)
            previousFat = fatGrams;
        row.meanFat = (fatGrams + previousFat) / 2.0;
        const double proteinGrams = row.dayMilk * t.protein * 10.0;
        if (previousProtein == 0)
            previousProtein = proteinGrams;
        row.meanProtein = (proteinGrams + previousProtein) / 2.0;
        row.milk = std::round(row.meanMilk * row.days);
        row.fatKg = row.meanFat * row.days / 1000.0;
        row.proteinKg = row.meanProtein * row.days / 1000.0;
        runningMilk += row.milk;
        runningFat += row.fatKg;
        runningProtein += row.proteinKg;
        row.cumulativeMilk = runningMilk;
        row.cumulativeFat = runningFat;
        row.cumulativeProtein = runningProtein;
        milk += row.milk;
        fat += wholePart(row.fatKg);
        protein += wholePart(row.proteinKg);
        if (cumulative == standard) {
            l.milkStd = milk;
            l.fatKgStd = fat;
            l.proteinKgStd = protein;
            l.fatPercentStd = perCent(fat, milk);
            l.proteinPercentStd = perCent(protein, milk);
        }
        l.intervals.append(row);
        previous = t.date;
        previousMilk = row.dayMilk;
        previousFat = fatGrams;
        previousProtein = proteinGrams;
    }
    l.milk = milk;
    l.fatKg = fat;
    l.proteinKg = protein;
    l.fatPercent = perCent(fat, milk);
    l.proteinPercent = perCent(protein, milk);

    const lac::Interval *from = nullptr;
    int days = 0;
    if (l.length < standard) {
        for (const lac::Interval &row : std::as_const(l.intervals)) {
            if (row.cumulativeDays >= l.length - 5) {
                from = &row;
                break;
            }
        }
        days = standard - l.length;
    } else if (best != 0) {
        for (const lac::Interval &row : std::as_const(l.intervals)) {
            if (row.cumulativeDays == standard - best) {
                from = &row;
                break;
            }
        }
        days = best;
    }
    if (from) {
        l.milkStd = std::round(from->dayMilk * days) + from->cumulativeMilk;
        l.fatKgStd = from->cumulativeFat + from->dayMilk * from->fatCorrected * 10.0 * days / 1000.0;
        l.proteinKgStd = from->cumulativeProtein + from->dayMilk * from->protein * 10.0 * days / 1000.0;
        l.fatPercentStd = perCent(l.fatKgStd, l.milkStd);
        l.proteinPercentStd = perCent(l.proteinKgStd, l.milkStd);
    }
    return o;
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

QString sendHeader()
{
    return QStringLiteral("BARCODE;IDG;MLEKO;KVIRN;DAN;");
}

QString sendLine(const QString &barcode, const QString &animal, double milk, qint64 ownerNumber, int days)
{
    const QChar sep = QLatin1Char(';');
    return rightTrimmed(barcode) + sep + rightTrimmed(animal) + sep
           + core::Picture::cached(QStringLiteral("@n6.2")).format(milk) + sep
           + core::Picture::cached(QStringLiteral("@n_6")).format(ownerNumber) + sep
           + core::Picture::cached(QStringLiteral("@n_4")).format(qint64(days)) + sep;
}

} // namespace common::laboratory
