/*
 * Books the laboratory's result lines as test days of a season and keeps the animals' lactations
 * in step. A run loads the factors and opens its tables once, then takes each line through lookup,
 * estimate and writing; a refused line goes into the list of failures, while a database error ends
 * the run. The estimate works on plain values without touching the database. The lactation is
 * computed by the same code for a booked line and for a separate call. The last part draws sample
 * numbers for pairings and draws again when another workstation was faster.
 */
#include "seasonimport.h"
#include "common/laboratory/labrow_p.h"

#include "common/lactation/lactationstore.h"
#include "common/lactation/trimmedtexts.h"
#include "platform/core/clippedtext.h"
#include "platform/core/daynumber.h"
#include "platform/data/exec.h"
#include "platform/data/dialect.h"
#include "platform/data/error.h"
#include "platform/data/repeatedstatement.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"

#include <QtCore/QDate>

namespace flock::laboratory {

namespace {

namespace lac = common::lactation;
using common::laboratory::Internal::LabRow;
using common::laboratory::Internal::labNotFound;

// This word and the evening's are both stored with the test day and compared with stored texts, so
// changing the spelling would break the alternation with the rows already written.
const QString &seasonMorning()
{
    static const QString t = QStringLiteral("Jutro");
    return t;
}

const QString &seasonEvening()
{
    static const QString t = QString::fromUtf8("Veče");
    return t;
}

// Turns a profile's table or column name into statement text. Names cannot be bound as parameters,
// so they are put in as they stand; the values of these statements are bound.
QString sql(const QByteArray &name)
{
    return QString::fromLatin1(name);
}

int yearOf(qint32 day)
{
    const QDate d = core::dateOf(day);
    // A day number that gives no valid date yields year 0 instead of an error.
    return d.isValid() ? d.year() : 0;
}

// The figures of a year's lactation row that decide a line: found, its number and status.
struct FoundLactation
{
    bool found = false;
    int number = 0;
    QString status;
    QString tattoo;
    // Blanks around the status are ignored, but the letter must be a capital Z.
    bool closed() const { return status.trimmed() == QLatin1String("Z"); }
};

// The statements a booked line runs, prepared once for a run (or for one
// computation) over the profile's tables.
struct SeasonQueries
{
    // The names are numbered anew in each statement, so %2 is the lactation's number in one and
    // the birth's date in the next. Readers fetch columns by position, so a changed SELECT list
    // needs its reader changed with it. The ORDER BY parts matter too: the readers rely on the
    // first or the last row being the one wanted.
    SeasonQueries(data::Session &s, const SeasonProfile &p)
        : lactationOf(s, QStringLiteral("SELECT %2, %3, %4 FROM {%1} WHERE %5 = :i AND %6 = :y ORDER BY %2")
                             .arg(sql(p.lactations.table), sql(p.lactations.number), sql(p.lactations.status),
                                  sql(p.lactations.tattoo), sql(p.lactations.identifier), sql(p.lactations.year))),
          births(s, QStringLiteral("SELECT %2 FROM {%1} WHERE %3 = :i ORDER BY %2")
                        .arg(sql(p.births.table), sql(p.births.date), sql(p.births.mother))),
          previous(s, QStringLiteral("SELECT %2 FROM {%1} WHERE %3 = :i AND %4 = :y AND %5 <= :d AND %6 <> :b "
                                     "ORDER BY %5, %6")
                          .arg(sql(p.testDays.table), sql(p.testDays.milking), sql(p.testDays.identifier),
                               sql(p.testDays.year), sql(p.testDays.date), sql(p.testDays.barcode))),
          remark(s, QStringLiteral("SELECT %2 FROM {%1} WHERE %3 = :i AND %4 = :y AND %5 = :n")
                        .arg(sql(p.lactations.table), sql(p.lactations.remark), sql(p.lactations.identifier),
                             sql(p.lactations.year), sql(p.lactations.number))),
          testDays(s, QStringLiteral("SELECT %2, %3, %4, %5 FROM {%1} WHERE %6 = :i AND %7 = :y ORDER BY %2, %8")
                          .arg(sql(p.testDays.table), sql(p.testDays.date), sql(p.testDays.total),
                               sql(p.testDays.protein), sql(p.testDays.fat), sql(p.testDays.identifier),
                               sql(p.testDays.year), sql(p.testDays.barcode))),
          numbers(s, QStringLiteral("SELECT %2, %3 FROM {%1} WHERE %4 = :i ORDER BY %2, %3")
                         .arg(sql(p.lactations.table), sql(p.lactations.year), sql(p.lactations.number),
                              sql(p.lactations.identifier)))
    {
    }
    // Each run's values go in the order their names first appear (:i the
    // identifier, :y the year, :n the number, :d the date, :b the bar code),
    // its rows read without a QVariant a value.
    data::RepeatedStatement lactationOf, births, previous, remark, testDays, numbers;
    // The earlier test days' milkings, each spelling made once.
    common::lactation::TrimmedTexts milkings;
    // The test days a computation credits, kept from one line to the next
    // (emptied, its room kept).
    QList<flock::lactation::SeasonTestDay> days;
};

// The first lactation of (identifier, year) in number order.
data::Result findLactation(SeasonQueries &q, const QString &id, int year, FoundLactation *out)
{
    *out = {};
    if (data::Result r = q.lactationOf.openWith({id, year}); !r)
        return r;
    // Only the first row is taken: with lactations 2 and 3 in the same year, number 2 decides.
    if (q.lactationOf.next()) {
        out->found = true;
        out->number = int(q.lactationOf.integer(0));
        out->status = QString::fromUtf8(q.lactationOf.utf8(1));
        out->tattoo = QString::fromUtf8(q.lactationOf.utf8(2));
    }
    q.lactationOf.close();
    return {};
}

// The number a new lactation of (identifier, year) takes after the animal's others.
data::Result nextNumber(SeasonQueries &q, const QString &id, int year, int *number)
{
    if (data::Result r = q.numbers.openWith({id}); !r)
        return r;
    QList<flock::lactation::YearNumber> rows;
    // All the animal's lactations are gathered, not just the year's, because the new number
    // depends on those of the other years as well.
    while (q.numbers.next())
        rows.append({int(q.numbers.integer(0)), int(q.numbers.integer(1))});
    const data::Result read = q.numbers.readResult();
    q.numbers.close();
    if (!read)
        return read;
    *number = flock::lactation::nextSeasonNumber(rows, year);
    return {};
}

data::Result readBirths(SeasonQueries &q, const QString &id, QList<qint32> *out)
{
    out->clear();
    if (data::Result r = q.births.openWith({id}); !r)
        return r;
    // Empty dates (0) are left out. The rest stay in ascending order, which checkSeasonTestDay()
    // needs to find the latest birth.
    while (q.births.next())
        if (const qint32 d = qint32(q.births.integer(0)); d != 0)
            out->append(d);
    const data::Result read = q.births.readResult();
    q.births.close();
    return read;
}

// The milking of the year's last test day on or before `date`, the one the
// line replaces left out.
data::Result previousMilking(SeasonQueries &q, const QString &id, int year, qint32 date, const QString &barcode,
                             QString *out)
{
    out->clear();
    if (data::Result r = q.previous.openWith({id, year, date, barcode}); !r)
        return r;
    bool any = false;
    // Each row overwrites the one before. As the rows come by date and then bar code, the last one
    // read is the latest test day.
    while (q.previous.next()) {
        *out = q.milkings.of(q.previous.utf8(0));
        any = true;
    }
    const data::Result read = q.previous.readResult();
    q.previous.close();
    if (!read)
        return read;
    if (any && out->isEmpty())
        *out = QStringLiteral(" ");   // an earlier test day without its milking: the morning follows it
    return {};
}

// The change of a lactation's figures, by its identifier, year and number.
LabRow::Changing lactationFigures(const LabRow &row, const SeasonLactationColumns &l)
{
    // The order of the figures here must match the values computeWith() passes to change(), and
    // the three keys likewise; they are paired by position.
    return row.changing({l.identifier, l.year, l.number},
                        {l.start, l.lastDate, l.length, l.milk, l.fatKg, l.proteinKg, l.fatPercent, l.proteinPercent});
}

// computeSeasonLactation over prepared statements and the lactations' row.
data::Result computeWith(SeasonQueries &q, LabRow &row, const LabRow::Changing &figures, const SeasonProfile &p,
                         const QString &id, int year, int number, flock::lactation::SeasonLactation *out,
                         const std::function<void(const QString &, bool)> &tell, const QList<qint32> *givenBirths);

} // namespace

// ---- the estimate ---------------------------------------------------------

SeasonCheckResult checkSeasonTestDay(const SeasonCheckInput &in)
{
    // Nothing returns early below: a refused line still runs through to the end, so the user gets
    // every message about it at once. The caller must look at `refused` before using the figures.
    SeasonCheckResult r;
    // The birth: the latest on or before the test day.
    bool later = false;
    // Needs the births in ascending order, since each one that fits replaces the one before. With
    // births on days 100 and 450 and a test on day 300, the birth is 100 and `later` is set.
    for (const qint32 b : in.births) {
        if (b <= in.date)
            r.birth = b;
        else
            later = true;
    }
    // Birth 0 means that none came on or before the test. It beeps only if the animal has a later
    // birth, not if it has none at all.
    if (r.birth == 0) {
        r.refused = true;
        r.beep = later;
    } else {
        // The day of birth itself counts as 0. A value equal to the limit still passes; only one
        // above it is refused.
        r.daysInMilk = in.date - r.birth;
        if (r.daysInMilk > in.dayLimit)
            r.refused = true;
    }

    // The sampled milking.
    if (!in.previousMilking.isEmpty())
        r.milking = in.previousMilking.trimmed() == seasonMorning() ? seasonEvening() : seasonMorning();
    else
        r.milking = in.ownerLastMilking.trimmed().isEmpty() ? seasonMorning() : in.ownerLastMilking.trimmed();
    // Compared with the exact words, so the owner's last milking has to be spelt like them to
    // count as either.
    const bool evening = r.milking == seasonEvening();
    const bool morning = r.milking == seasonMorning();

    // The owner's interval is the one before the evening milking, and the morning gets the rest of
    // the day. With 10 hours an evening sample takes 10 and a morning sample 14; an interval of 0
    // stands for 12 and 12.
    const double t = in.interval == 0 ? 12.0 : in.interval;
    r.interval = evening ? t : 24.0 - t;

    // Refuses the line but lets the estimate go on. Milk and fat are looked up separately, so one
    // line can bring two messages.
    const auto missing = [&](const char *what) {
        r.messages << core::clipped(in.tattoo)
                          + QStringLiteral(": Nema podataka o faktoru za %1 za uneti interval!").arg(QLatin1String(what));
        r.beep = true;
        r.refused = true;
    };
    if (const std::optional<lac::FactorRow> m = lac::lookupFactor(in.milkFactors, r.interval); !m) {
        missing("mleko");
    } else if (morning) {
        // The sampled milk goes into its own half of the day only; the other half stays 0 until
        // the day's milk is estimated below.
        r.factor = m->morningFactor;
        r.covariance = m->morningCovariance;
        r.morning = in.milk;
    } else if (evening) {
        r.factor = m->eveningFactor;
        r.covariance = m->eveningCovariance;
        r.evening = in.milk;
    }
    if (const std::optional<lac::FactorRow> f = lac::lookupFactor(in.fatFactors, r.interval); !f)
        missing("mast");
    else
        r.fatFactor = f->fatFactor;

    // Skipped when no milk was put into either half, as with a sample of 0 or a missing milk
    // factor; `computed` then stays false and the total is 0.
    if (r.morning + r.evening != 0) {
        const double x = in.milk;
        r.computed = true;
        r.fatCorrected = in.fat * r.fatFactor;
        // The covariance term vanishes at 158 days and changes sign there. For a morning sample of
        // 1.0 with factor 2.0, covariance 0.001 and 58 days, milk24 is 2.0 - 0.1 = 1.9, so the
        // evening gets 0.9. Fat of 6.0 with factor 1.1 becomes 6.6, and fat24 is 1.9 * 6.6 / 100 =
        // 0.1254.
        r.milk24 = x * r.factor + r.covariance * (r.daysInMilk - 158);
        r.fat24 = r.milk24 * r.fatCorrected / 100.0;
        if (morning)
            r.evening = r.milk24 - x;
        else
            r.morning = r.milk24 - x;
    }
    // Once the other half is estimated, this equals milk24.
    r.total = r.morning + r.evening;
    return r;
}

// ---- the lactation --------------------------------------------------------

data::Result computeSeasonLactation(data::Session &s, const SeasonProfile &p, const QString &id, int year, int number,
                                    flock::lactation::SeasonLactation *out, const std::function<void(const QString &, bool)> &tell,
                                    const QList<qint32> *givenBirths)
{
    // A single computation prepares its own statements and row; an import run calls computeWith()
    // with those it keeps, to spare that work on each line.
    SeasonQueries q(s, p);
    LabRow row(s, p.lactations.table);
    // The lactations' table is opened for the call (counted: a caller's open
    // stays), so that a caller that holds it closed is written for too.
    if (data::Result r = row.access.open(); !r)
        return r;
    // The result is held back until the table is closed, so that the open above is matched on
    // success and on failure alike.
    const data::Result r = computeWith(q, row, lactationFigures(row, p.lactations), p, id, year, number, out, tell,
                                       givenBirths);
    row.access.close();
    return r;
}

namespace {

// Reads the lactation's remark, the births and the year's test days, integrates them and writes
// the figures back. Success does not mean that something was written: a lactation that does not
// exist, has no birth, is frozen or has no milk also returns success. `out` is filled in each of
// these cases but the first, where it is left as it was.
data::Result computeWith(SeasonQueries &q, LabRow &row, const LabRow::Changing &figures, const SeasonProfile &p,
                         const QString &id, int year, int number, flock::lactation::SeasonLactation *out,
                         const std::function<void(const QString &, bool)> &tell, const QList<qint32> *givenBirths)
{
    // An empty text in the profile switches its message off.
    const auto say = [&](const QString &text) {
        if (tell && !text.isEmpty())
            tell(text, true);
    };
    flock::lactation::SeasonLactation result;
    QString remark;
    {
        // This read answers two questions: whether the lactation exists at all, and whether its
        // remark freezes it.
        if (data::Result r = q.remark.openWith({id, year, number}); !r)
            return r;
        const bool found = q.remark.next();
        if (found)
            remark = QString::fromUtf8(q.remark.utf8(0));
        q.remark.close();
        if (!found)
            return {};   // no such lactation: nothing to compute
    }
    QList<qint32> births;
    // The import hands over the births it has already read for the line, which saves a second
    // query.
    if (givenBirths)
        births = *givenBirths;
    else if (data::Result r = readBirths(q, id, &births); !r)
        return r;
    // The season's start is derived from the births and the year; 0 says that there is none to
    // count from.
    result.start = flock::lactation::seasonStart(births, year);
    if (result.start == 0) {
        say(p.texts.noBirth);
        if (out)
            *out = result;
        return {};
    }
    QList<flock::lactation::SeasonTestDay> &days = q.days;
    // The list is shared by all computations over these statements, so the last animal's days must
    // be removed first.
    days.clear();
    {
        if (data::Result r = q.testDays.openWith({id, year}); !r)
            return r;
        // The fields come in the order of the SELECT: date, total milk, protein, fat. Protein
        // stands before fat.
        while (q.testDays.next())
            days.append({qint32(q.testDays.integer(0)), q.testDays.real(1), q.testDays.real(2), q.testDays.real(3)});
        const data::Result read = q.testDays.readResult();
        q.testDays.close();
        if (!read)
            return read;
    }
    result = flock::lactation::integrateSeason(result.start, days);
    if (result.dateBeforeStart)
        say(p.texts.dateBeforeStart);
    if (out)
        *out = result;
    // A remark that begins with Z or z, after any blanks, freezes the stored figures. The computed
    // ones still reach `out`, so a caller can show them without their being written.
    const bool frozen = remark.trimmed().startsWith(QLatin1Char('Z'), Qt::CaseInsensitive);
    if (frozen || result.milk == 0)
        return {};
    const data::Result w = row.change(figures, {id, year, number},
                                      {result.start, result.last, result.length, result.milk, result.fatKg,
                                       result.proteinKg, result.fatPercent, result.proteinPercent});
    // A failed write is told without the beep and also returned, so the caller can still undo its
    // transaction.
    if (!w && tell)
        tell(p.texts.notWritten + QString::number(w.code()) + QLatin1Char('\n') + w.error().engineWords(), false);
    return w;
}

} // namespace

// ---- the import -------------------------------------------------------------

// The tables a run books into, with the fields, reads and changes of every
// line found once by the profile's names before the first line.
struct SeasonImportRun::Rows
{
    // Finds each table's fields once, by the profile's names, so that a line only uses the
    // positions found. All of it belongs to one session and one profile, which is why run() builds
    // it anew.
    Rows(data::Session &s, const SeasonProfile &p)
        : upa(s, p.pairings.table), grl(s, p.animals.table), vla(s, p.owners.table), kml(s, p.testDays.table),
          kpr(s, p.lactations.table), queries(s, p)
    {
        const common::laboratory::PairingColumns &up = p.pairings;
        const common::laboratory::RecordedAnimalColumns &ga = p.animals;
        const common::laboratory::RecordingOwnerColumns &vo = p.owners;
        const SeasonTestDayColumns &tc = p.testDays;
        const SeasonLactationColumns &lc = p.lactations;
        pairing = upa.reading(up.barcodeKey, {up.animal, up.barcode, up.date, up.milk, up.owner, p.pairingTattoo});
        pairingBarcode = upa.at(up.barcode);
        pairingAnimal = upa.at(up.animal);
        pairingOwner = upa.at(up.owner);
        pairingTattoo = upa.at(p.pairingTattoo);
        pairingDate = upa.at(up.date);
        pairingMilk = upa.at(up.milk);
        // The same order as the values in writeLine(): protein, fat, taken, booked.
        pairingResult = upa.changing({up.barcode}, {up.protein, up.fat, up.taken, up.booked});
        animal = grl.reading(ga.identifierKey, {ga.identifier, ga.owner, ga.tattoo});
        animalIdentifier = grl.at(ga.identifier);
        animalOwner = grl.at(ga.owner);
        animalTattoo = grl.at(ga.tattoo);
        owner = vla.reading(vo.codeKey, {vo.code, vo.interval, vo.lastMilking});
        ownerCode = vla.at(vo.code);
        ownerInterval = vla.at(vo.interval);
        ownerLastMilking = vla.at(vo.lastMilking);
        storedDay = kml.reading(tc.barcodeKey, {tc.barcode});
        // Filled by position into Rows::Day, whose members all have one type. A field added or
        // moved in only one of the two places would still compile and put values into the wrong
        // columns.
        day = {kml.at(tc.owner), kml.at(tc.tattoo), kml.at(tc.identifier), kml.at(tc.year), kml.at(tc.date),
               kml.at(tc.barcode), kml.at(tc.fat), kml.at(tc.protein), kml.at(tc.daysInMilk), kml.at(tc.milking),
               kml.at(tc.factor), kml.at(tc.covariance), kml.at(tc.fatFactor), kml.at(tc.morning), kml.at(tc.evening),
               kml.at(tc.total), kml.at(tc.fatCorrected), kml.at(tc.milk24), kml.at(tc.fat24), kml.at(tc.interval)};
        // The order is that of Rows::Lactation, under the same rule as for the day.
        lactation = {kpr.at(lc.owner), kpr.at(lc.tattoo), kpr.at(lc.identifier), kpr.at(lc.year), kpr.at(lc.number),
                     kpr.at(lc.status)};
        figures = lactationFigures(kpr, lc);
    }
    LabRow upa, grl, vla, kml, kpr;
    SeasonQueries queries;
    LabRow::Reading pairing, animal, owner, storedDay;
    LabRow::At pairingBarcode, pairingAnimal, pairingOwner, pairingTattoo, pairingDate, pairingMilk;
    LabRow::At animalIdentifier, animalOwner, animalTattoo, ownerCode, ownerInterval, ownerLastMilking;
    LabRow::Changing pairingResult, figures;
    // The test day's fields the import sets, and a new lactation's.
    struct Day
    {
        LabRow::At owner, tattoo, identifier, year, date, barcode, fat, protein, daysInMilk, milking, factor,
            covariance, fatFactor, morning, evening, total, fatCorrected, milk24, fat24, interval;
    } day;
    struct Lactation
    {
        LabRow::At owner, tattoo, identifier, year, number, status;
    } lactation;
};

// What a line books once it has passed its checks.
struct SeasonImportRun::Line
{
    int number = 0;
    QString barcode;
    QString owner;
    QString tattoo;
    QString animal;
    qint32 date = 0;
    int year = 0;
    common::laboratory::ResultLine result;
    SeasonCheckResult check;
    // The bar code already has a test day, whose row is deleted and written again.
    bool replace = false;
    // As found before the writing; when not found, the line opens a lactation under newNumber.
    FoundLactation lactation;
    int newNumber = 0;          // the number of a lactation opened by the line (0: found)
};

SeasonImportRun::SeasonImportRun(data::Session &session, SeasonProfile profile)
    : m_session(session), m_profile(std::move(profile))
{
    // The step after each booked line computes its lactation again. It reaches m_rows and
    // m_lineBirths only when called, so it can be set here although run() and bookLine() fill them
    // later; it must not be called before them.
    m_after = [this](const QString &id, int year, int number) {
        return computeWith(m_rows->queries, m_rows->kpr, m_rows->figures, m_profile, id, year, number, nullptr,
                           [this](const QString &text, bool beep) { tell(text, beep); }, &m_lineBirths);
    };
}

// Defined here, where Rows is a complete type, because destroying the pointer to it needs that.
SeasonImportRun::~SeasonImportRun() = default;

void SeasonImportRun::tell(const QString &text, bool beep)
{
    if (m_tell)
        m_tell(text, beep);
}

void SeasonImportRun::fail(int lineNumber, int kind, const QString &barcode, const QString &tattoo,
                           const QString &reason)
{
    // The reason is cut to 30 characters, so the part that tells the user most has to come first.
    m_failures.append({common::laboratory::failureLineNumber(lineNumber), barcode, tattoo, reason.left(30), kind, QString()});
}

data::Result SeasonImportRun::run(const QStringList &lines, const SeasonImportOptions &options)
{
    return run(common::laboratory::linesOf(lines), options);
}

data::Result SeasonImportRun::run(const common::laboratory::LineSource &next, const SeasonImportOptions &options)
{
    // Everything a former run counted or listed is cleared, so one object can serve several runs.
    m_failures.clear();
    m_booked = m_dataLines = 0;
    m_formatRefused = false;
    m_completed = false;
    // Retroactive lines take their date from the options, so a missing one is turned down before
    // any table is opened.
    if (options.retroactive && options.controlDate == 0)
        return data::Error(data::BadDeclaration, QStringLiteral("the retroactive import needs its control date"));
    m_rows = std::make_unique<Rows>(m_session, m_profile);
    lac::LactationProfile factors;
    factors.milkFactors = m_profile.milkFactors;
    factors.fatFactors = m_profile.fatFactors;
    // Needed just to load the two factor lists, which then serve every line of the run.
    const lac::LactationStore store(m_session, factors);
    if (data::Result r = store.milkFactors(&m_milkFactors); !r)
        return r;
    if (data::Result r = store.fatFactors(&m_fatFactors); !r)
        return r;
    for (LabRow *t : {&m_rows->upa, &m_rows->grl, &m_rows->vla, &m_rows->kml, &m_rows->kpr})
        if (data::Result r = t->access.open(); !r)
            return r;
    common::laboratory::LineWalk walk;
    qint64 stored = 0;
    // Remembers how many lines were booked at the last commit. If 480 were booked by then and 37
    // more before an error, the run reports 480, not 517.
    walk.committed = [this, &stored] { stored = m_booked; };
    const data::Result r = walkResultLines(
        m_session, next, 500,
        [this](const common::laboratory::FileLine &line) { fail(line.number, common::laboratory::Failure::CheckFailed, QString(), QString(), line.refusal); },
        [this, &options](const common::laboratory::FileLine &line) { return bookLine(line.number, line.text, options); }, m_progress,
        [this](const QString &text, bool beep) { tell(text, beep); }, &walk);
    m_formatRefused = walk.formatRefused;
    m_dataLines = walk.dataLines;
    // A run that was stopped can return success, so the result alone does not tell whether all
    // lines were gone through.
    m_completed = r && !walk.stopped;
    if (!r)
        m_booked = stored;   // the batch that failed was rolled back
    return r;
}

// Takes one line through its lookups, checks and writes. An error returned from here ends the
// whole run. Success only means that the line is dealt with: booked, passed over, or entered as a
// failure, and the run goes on with the next.
data::Result SeasonImportRun::bookLine(int lineNumber, const QString &text, const SeasonImportOptions &options)
{
    const SeasonProfile &p = m_profile;
    const Rows &f = *m_rows;
    LabRow &upa = m_rows->upa;
    LabRow &grl = m_rows->grl;
    LabRow &vla = m_rows->vla;
    LabRow &kml = m_rows->kml;

    Line l;
    l.number = lineNumber;
    // A line the parser refuses is not turned away yet. Its pairing and an already stored result
    // are looked at first, so that the failure can name the animal and a stored line stays quiet.
    l.result = parseResultLine(text, options.layout, 13);
    const common::laboratory::ResultLine &r = l.result;
    double sampled = 0;
    if (!options.retroactive) {
        upa.access.clearBuffer();
        upa.set(f.pairingBarcode, r.barcode);
        if (const data::Result read = upa.lookup(f.pairing); !read) {
            // No row means an unpaired sample, a matter for this line alone; any other error is
            // the database's and ends the run.
            if (!labNotFound(read))
                return read;
            fail(lineNumber, common::laboratory::Failure::Unpaired, r.barcode, QString(), p.texts.unpaired);
            return {};
        }
        // From here on the pairing row says whose sample it is and when it was taken, not the line
        // from the laboratory.
        l.barcode = upa.text(f.pairingBarcode);
        l.animal = upa.text(f.pairingAnimal);
        l.owner = upa.text(f.pairingOwner);
        l.tattoo = upa.text(f.pairingTattoo);
        l.date = upa.number(f.pairingDate);
        sampled = upa.real(f.pairingMilk);
    } else {
        l.barcode = r.barcode;
        l.animal = r.animal;
        l.date = options.controlDate;
        // The line gives the whole day's milk, while the estimate expects that of one milking; 3.0
        // is taken as 1.5.
        sampled = r.dayMilk / 2.0;
    }
    l.year = yearOf(l.date);

    // Only the named fields are read and used: the animal's wide record is not cleared first.
    grl.set(f.animalIdentifier, l.animal);
    if (const data::Result read = grl.lookup(f.animal); !read) {
        if (!labNotFound(read))
            return read;
        fail(lineNumber, common::laboratory::Failure::Unpaired, l.barcode, l.tattoo, options.retroactive ? p.texts.unpaired : p.texts.noAnimal);
        return {};
    }
    if (options.retroactive) {
        // There is no pairing row in this case, so owner and tattoo come from the animal's record.
        l.animal = grl.text(f.animalIdentifier);
        l.owner = grl.text(f.animalOwner);
        l.tattoo = grl.text(f.animalTattoo);
    }
    // The interval and last milking are those of the animal's present owner. The test day itself
    // is written with l.owner, which comes from the pairing when there is one.
    vla.set(f.ownerCode, grl.text(f.animalOwner));
    if (const data::Result read = vla.lookup(f.owner); !read) {
        if (!labNotFound(read))
            return read;
        fail(lineNumber, common::laboratory::Failure::Unpaired, l.barcode, l.tattoo, p.texts.noAnimal);
        return {};
    }

    // A result already stored: passed over, or replaced when asked and its lactation is open.
    kml.access.clearBuffer();
    kml.set(f.day.barcode, l.barcode);
    bool stored = false;
    if (const data::Result read = kml.lookupIfAny(f.storedDay, &stored); !read)
        return read;
    if (stored) {
        // Passed over without a failure, so the same file can be read twice and only its new lines
        // are booked.
        if (!options.again)
            return {};
        FoundLactation found;
        if (data::Result read = findLactation(m_rows->queries, l.animal, l.year, &found); !read)
            return read;
        // A stored result in a closed lactation is also left in silence; only a new sample for a
        // closed lactation is listed as a failure further down.
        if (found.found && found.closed())
            return {};
        l.replace = true;
    }

    // The laboratory's remark comes before the parser's refusal, so a line with both is listed
    // under the remark.
    if (!r.remark.isEmpty()) {
        fail(lineNumber, common::laboratory::Failure::Remark, l.barcode, l.tattoo, r.remark);
        return {};
    }
    if (!r.ok()) {
        fail(lineNumber, common::laboratory::Failure::CheckFailed, l.barcode, l.tattoo, r.refusal);
        return {};
    }

    SeasonCheckInput in;
    in.tattoo = l.tattoo;
    in.date = l.date;
    in.fat = r.fat;
    in.milk = sampled;
    in.interval = vla.real(f.ownerInterval);
    in.ownerLastMilking = vla.text(f.ownerLastMilking);
    in.milkFactors = m_milkFactors;
    in.fatFactors = m_fatFactors;
    in.dayLimit = p.dayLimit;
    if (data::Result read = readBirths(m_rows->queries, l.animal, &in.births); !read)
        return read;
    // The line's own bar code is excluded, so that a replaced result does not count as its own
    // predecessor and turn the milking round.
    if (data::Result read = previousMilking(m_rows->queries, l.animal, l.year, l.date, l.barcode, &in.previousMilking);
        !read)
        return read;
    // Must be set before writeLine(), as the lactation's computation takes its births from here.
    m_lineBirths = in.births;
    l.check = checkSeasonTestDay(in);
    for (const QString &m : std::as_const(l.check.messages))
        tell(m, true);
    if (l.check.refused) {
        fail(lineNumber, common::laboratory::Failure::CheckFailed, l.barcode, l.tattoo, p.texts.notComputed);
        return {};
    }

    if (data::Result read = findLactation(m_rows->queries, l.animal, l.year, &l.lactation); !read)
        return read;
    if (l.lactation.found && l.lactation.closed()) {
        // The lactation's own tattoo is preferred, and the line's is used if that is blank. The
        // number is padded to two places, so 3 appears as " 3".
        fail(lineNumber, common::laboratory::Failure::Closed, l.barcode, l.lactation.tattoo.trimmed().isEmpty() ? l.tattoo : l.lactation.tattoo,
             p.texts.closed.arg(l.lactation.number, 2, 10, QLatin1Char(' ')));
        return {};
    }
    // Drawn before anything is written; a failed read ends the run with nothing of this line to
    // undo.
    if (!l.lactation.found)
        if (data::Result read = nextNumber(m_rows->queries, l.animal, l.year, &l.newNumber); !read)
            return read;

    // A line's rows stand or fall together. Where a refused statement leaves
    // the transaction as it was (SQLite), a new line whose first write (its
    // test day, the one its own values can have refused: a figure its field
    // cannot hold is found before it) fails has left nothing and needs no
    // savepoint; a later write that fails (the database itself failing) cannot
    // be undone alone and ends the run, its batch rolled back. A line that
    // replaces a stored result, a step after it other than the lactation's
    // computation, and the engines where a failed statement ends the
    // transaction (PostgreSQL) run the line under a savepoint.
    const bool ownSavepoint = l.replace || !m_lactationAfter || m_session.dialect().failedStatementEndsTransaction();
    // Tells a line whose first write was refused from one that had already changed something.
    // Without a savepoint the latter cannot be taken back alone.
    bool wrote = false;
    const data::Result written = ownSavepoint
                                     ? data::Transaction::run(m_session, [&] { return writeLine(l, options, &wrote); })
                                     : writeLine(l, options, &wrote);
    // The database itself failing (a full disk, a locked or damaged file, the
    // server gone) is no refusal of the line: the run ends with it, its batch
    // rolled back, and the user is told why.
    if (!written && ((wrote && !ownSavepoint) || written.error().isDatabaseFailure()))
        return written;
    // What remains is a refusal of this line alone, with nothing of it left in the tables. A value
    // that does not fit its field is explained in its own words, anything else by the general
    // text.
    if (!written) {
        fail(lineNumber, common::laboratory::Failure::CheckFailed, l.barcode, l.tattoo,
             written.code() == data::ValueOutOfRange ? written.error().message().text
                                                     : QStringLiteral("Uzorak nije upisan !"));
        return {};
    }
    // Counted only once all the line's rows are written. The count is provisional until the batch
    // is committed.
    ++m_booked;
    return {};
}

// Fills both rows in memory, then writes in a fixed order: the old test day out, the new one in,
// the lactation, the pairing, and the step after them. `wrote` turns true with the first change
// that succeeds, and bookLine() judges a failure by it.
data::Result SeasonImportRun::writeLine(const Line &l, const SeasonImportOptions &options, bool *wrote)
{
    const SeasonProfile &p = m_profile;
    const SeasonTestDayColumns &tc = p.testDays;
    const Rows::Day &d = m_rows->day;
    const Rows::Lactation &n = m_rows->lactation;
    LabRow &kml = m_rows->kml;
    LabRow &kpr = m_rows->kpr;
    const int number = l.lactation.found ? l.lactation.number : l.newNumber;
    // The rows' values first, each refused figure before anything is written.
    if (!l.lactation.found) {
        kpr.access.clearBuffer();
        // Cleared before the fields are set and tested after them, so one test covers all the
        // values.
        kpr.refusal = {};
        // The lactation's owner code may be shorter than the test day's, so it is cut here while
        // the test day gets it whole.
        kpr.set(n.owner, l.owner.left(p.ownerCodeLength));
        kpr.set(n.tattoo, l.tattoo);
        kpr.set(n.identifier, l.animal);
        kpr.set(n.year, l.year);
        kpr.set(n.number, number);
        kpr.set(n.status, QStringLiteral("A"));
        if (!kpr.refusal)
            return kpr.refusal;
    }
    // The row replaced keeps what the import does not set.
    kml.access.clearBuffer();
    if (l.replace) {
        kml.set(d.barcode, l.barcode);
        QList<int> all;
        // Every field is asked for, because the old row is deleted and inserted again: a field not
        // read here would be lost. This must happen before the DELETE.
        for (int i = 0; i < kml.def.fieldCount; ++i)
            all << i;
        if (data::Result f = kml.access.lookup(m_rows->storedDay.key, all); !f)
            return f;
    }
    const SeasonCheckResult &c = l.check;
    kml.refusal = {};
    kml.set(d.owner, l.owner);
    kml.set(d.tattoo, l.tattoo);
    kml.set(d.identifier, l.animal);
    kml.set(d.year, l.year);
    kml.set(d.date, l.date);
    kml.set(d.barcode, l.barcode);
    kml.set(d.fat, l.result.fat);
    kml.set(d.protein, l.result.protein);
    kml.set(d.daysInMilk, c.daysInMilk);
    kml.set(d.milking, c.milking);
    kml.set(d.factor, c.factor);
    kml.set(d.covariance, c.covariance);
    kml.set(d.fatFactor, c.fatFactor);
    kml.set(d.morning, c.morning);
    kml.set(d.evening, c.evening);
    kml.set(d.total, c.total);
    if (c.computed) {
        kml.set(d.fatCorrected, c.fatCorrected);
        kml.set(d.milk24, c.milk24);
        kml.set(d.fat24, c.fat24);
    }
    kml.set(d.interval, c.interval);
    if (!kml.refusal)
        return kml.refusal;
    // Then the test day, the lactation it opens, the pairing and the step after them.
    if (l.replace) {
        // The old row goes first, as the new one carries the same bar code.
        data::Statement del(m_session, QStringLiteral("DELETE FROM {%1} WHERE %2 = :b").arg(sql(tc.table), sql(tc.barcode)));
        del.bind(QStringLiteral("b"), l.barcode);
        if (data::Result w = del.exec(); !w)
            return w;
        *wrote = true;
    }
    if (data::Result w = kml.access.insert(); !w)
        return w;
    *wrote = true;
    // The row filled above is still in the buffer. It has to be stored before the step at the end,
    // since computeWith() looks the lactation up by its number and quietly does nothing if it is
    // missing.
    if (!l.lactation.found)
        if (data::Result w = kpr.access.insert(); !w)
            return w;
    // A retroactive line was booked without a pairing, so there is none to mark.
    if (!options.retroactive)
        if (data::Result w = m_rows->upa.change(m_rows->pairingResult, {l.barcode}, {l.result.protein, l.result.fat, 1, 1});
            !w)
            return w;
    // Comes last so that the computation counts the test day just inserted. Its error is the
    // line's error.
    return m_after ? m_after(l.animal, l.year, number) : data::Result();
}

// ---- the pairing -------------------------------------------------------------

int nextSeasonSample(data::Session &session, const common::laboratory::PairingColumns &u, const QString &owner, qint32 date)
{
    // Numbers run separately for each owner and date. MAX over no rows is null, which gives 1;
    // after 1, 2 and 5 the next is 6, so gaps are not filled.
    const QVariant top = data::scalar(session,
                                      QStringLiteral("SELECT MAX(%2) FROM {%1} WHERE %3 = :d AND %4 = :o")
                                          .arg(sql(u.table), sql(u.sequence), sql(u.date), sql(u.owner)),
                                      {{QStringLiteral("d"), date}, {QStringLiteral("o"), owner}});
    return top.isNull() ? 1 : top.toInt() + 1;
}

// Draws a number and inserts the sample in one transaction, so a failed attempt leaves nothing
// behind. If two workstations both draw 4, the slower one gets a duplicate key, finds 4 taken and
// goes on with 5. `insert` may be called up to 20 times and must be fit for repeating with another
// number.
data::Result insertSeasonSample(data::Session &session, const common::laboratory::PairingColumns &u, const QString &owner, qint32 date,
                                const std::function<data::Result(int number)> &insert, int *number)
{
    for (int attempt = 1;; ++attempt) {
        int drawn = 0;
        const data::Result r = data::Transaction::run(session, [&]() -> data::Result {
            drawn = nextSeasonSample(session, u, owner, date);
            return insert(drawn);
        });
        // Set on failure too, so it holds the last number tried; only the result tells whether it
        // was used.
        if (number)
            *number = drawn;
        if (r || r.code() != data::DuplicateKey || attempt >= 20)
            return r;
        // Only a number another workstation took is drawn again; a duplicate of
        // anything else (the bar code) is the answer.
        data::Result read;
        const QVariant taken = data::scalar(session,
                                            QStringLiteral("SELECT COUNT(*) FROM {%1} WHERE %2 = :d AND %3 = :o AND %4 = :n")
                                                .arg(sql(u.table), sql(u.date), sql(u.owner), sql(u.sequence)),
                                            {{QStringLiteral("d"), date}, {QStringLiteral("o"), owner},
                                             {QStringLiteral("n"), drawn}},
                                            &read);
        // If the check itself fails, the duplicate is still what the caller gets, not the error of
        // this read.
        if (!read || taken.toInt() == 0)
            return r;
    }
}

} // namespace flock::laboratory
