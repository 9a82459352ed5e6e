/*
 * Copies central show rows into a flock's register through SQL assembled from the profile's table
 * and column names, fills two summary tables, and invents wool for rows without any. A take reads
 * its whole selection first, then handles it row by row: the animal is looked up by identifier and
 * then perhaps by tattoo, its slots are changed in memory as a `ShowHistory`, and one update
 * writes them back. `shiftMeasurements` has to run before `enterShow`, which needs the slot it
 * frees. The select lists and the code reading them by position form pairs that must change
 * together. The session, profile and clock are the state the methods share.
 */
#include "registryshows.h"

#include "flockslots_p.h"
#include "ownershowremoval.h"
#include "common/shows/showsteps_p.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/dialect.h"
#include "platform/data/repeatedstatement.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <cmath>
#include <optional>

namespace flock::shows {
using namespace ::common;
using namespace ::common::shows;

namespace {

using steps::run;
using steps::Values;

using steps::t;

// A measure as the register keeps it: cut to a whole number toward zero.
int whole(double value) { return int(std::trunc(value)); }

// A running number as the register's 16-bit column holds it.
int low16(qint64 value) { return int(quint16(value & 0xFFFF)); }

// One central show row, as the take reads it.
struct ShowRow
{
    QString identifier, tattoo, ownerHolding, klass;
    // Days are plain day numbers, so two of them can be compared or subtracted directly; 0 stands
    // for no day.
    qint32 key = 0, day = 0;
    // Kept wider than the register's 16 bits so that the take can still see a number above 65535
    // and refuse it before anything is cut.
    qint64 number = 0;
    double weight = 0, wool = 0, typeScore = 0, formScore = 0;
    int horns = 0;
    QList<double> measures;
};

// One animal of the register, as the take reads and writes it.
struct Animal
{
    QString identifier, tattoo, owner;
    qint32 showDay = 0;
    ShowHistory history;
};

// Reads the selection's rows into `rows`, in the register's order; the result is
// the read's own.
data::Result readShowRows(data::Session &session, const RegistryShowProfile &p, const RegistrySelection &selection,
                          QList<ShowRow> &rows)
{
    const RegistryRowColumns &r = p.rows;
    const data::Dialect &dialect = session.dialect();
    // `take` works out the same condition for its write. The two must agree, or the update would
    // store a form score that was never read.
    const bool withFormScore = !r.formScore.isEmpty() && !p.animals.formScore.isEmpty();
    const bool withHorns = !r.horns.isEmpty();
    // The order here is the order of the `st.value` indexes below: ten fixed columns, 0 to 9, then
    // the measures, then the form score and the horns if they are in use. A column put in between
    // moves every index after it.
    QStringList columns{r.identifier, r.tattoo, r.ownerHolding, r.klass, r.key, dialect.dateToDay(r.showDay),
                        r.number, r.weight, r.wool, r.typeScore};
    columns += r.measures;
    if (withFormScore)
        columns << r.formScore;
    if (withHorns)
        columns << r.horns;
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :org AND %4 = :office AND %5 = :year")
                      .arg(columns.join(QStringLiteral(", ")), t(r.table), r.organisation, r.office, r.year);
    if (!selection.ownerHolding.isEmpty())
        sql += QStringLiteral(" AND %1 = :holding").arg(r.ownerHolding);
    sql += QStringLiteral(" ORDER BY %1, %2, %3, %4, %5").arg(r.organisation, r.office, r.year, r.ownerHolding, r.identifier);
    data::Statement st(session, sql);
    st.bind(QStringLiteral("org"), selection.organisation.trimmed());
    st.bind(QStringLiteral("office"), selection.office.trimmed());
    // A text year is bound with leading zeros to four digits, so 2024 becomes "2024" and 987
    // becomes "0987"; a numeric column gets the number itself.
    if (r.yearAsText)
        st.bind(QStringLiteral("year"), QStringLiteral("%1").arg(selection.year, 4, 10, QLatin1Char('0')));
    else
        st.bind(QStringLiteral("year"), selection.year);
    if (!selection.ownerHolding.isEmpty())
        st.bind(QStringLiteral("holding"), selection.ownerHolding.trimmed());
    const data::Result executed = st.exec();
    if (!executed)
        return executed;
    while (st.next()) {
        ShowRow row;
        row.identifier = st.value(0).toString().trimmed();
        row.tattoo = st.value(1).toString().trimmed();
        row.ownerHolding = st.value(2).toString().trimmed();
        row.klass = st.value(3).toString().trimmed();
        row.key = st.value(4).toInt();
        row.day = st.value(5).toInt();
        row.number = st.value(6).toLongLong();
        row.weight = st.value(7).toDouble();
        row.wool = st.value(8).toDouble();
        row.typeScore = st.value(9).toDouble();
        // From here the positions depend on the profile. With five measures they take 10 to 14,
        // the form score is 15 and the horns 16, or the horns are 15 when no form score is read.
        int c = 10;
        for (int i = 0; i < r.measures.size(); ++i)
            row.measures << st.value(c++).toDouble();
        if (withFormScore)
            row.formScore = st.value(c++).toDouble();
        if (withHorns)
            row.horns = st.value(c++).toInt();
        rows << row;
    }
    // `next()` ending the loop does not tell the end of the rows from a broken read, so the read's
    // own result is returned; `rows` may be partly filled when it is a failure.
    return st.readResult();
}

// The statements the take reads an animal with and writes its row, its slots and
// its production row with.
struct TakeTexts
{
    QString byIdentifier, byTattoo, writeSlots, writeShow, findWool, dateWool, insertWool;
};

// Builds every text once per take. The numbered markers are filled in order across chained `arg`
// calls, the second call going on with the lowest marker left, so adding a marker means checking
// which call supplies it.
TakeTexts takeTexts(const RegistryShowProfile &p, const flockslots::SlotColumns &slotColumns, bool withFormScore)
{
    const FlockShowColumns &a = p.animals;
    const ProductionColumns &w = p.production;
    TakeTexts texts;
    // `readAnimalRow` relies on this order: identifier, tattoo, owner and show day at 0 to 3, the
    // slot columns from 4 on. Both lookups share the list, so one reader serves both.
    QStringList read{QStringLiteral("G.") + a.identifier, QStringLiteral("G.") + a.tattoo, QStringLiteral("G.") + a.owner,
                     QStringLiteral("G.") + a.showDay};
    read += slotColumns.select(QStringLiteral("G."));
    const QString readList = read.join(QStringLiteral(", "));
    texts.byIdentifier =
        QStringLiteral("SELECT %1 FROM %2 G WHERE G.%3 = :id").arg(readList, t(a.table), a.identifier);
    // The holding number is a column of the owners' table, hence the join through the owner's
    // code. COALESCE lets an animal without a central key match a row whose key is 0. Ordering by
    // identifier fixes which of several matching animals is tried first.
    texts.byTattoo = QStringLiteral("SELECT %1 FROM %2 G JOIN %3 V ON V.%4 = G.%5 "
                                    "WHERE G.%6 = :tattoo AND COALESCE(G.%7, 0) = :key AND V.%8 = :holding "
                                    "ORDER BY G.%6, G.%9")
                         .arg(readList, t(a.table), t(p.owners.table), p.owners.code, a.owner, a.tattoo, a.key,
                              p.owners.holdingNumber, a.identifier);
    const QString slotSet = slotColumns.set();
    texts.writeSlots = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :id").arg(t(a.table), slotSet, a.identifier);
    // The CASE keeps the stored wool unless `hasWool` is 1. The slot assignments are part of the
    // same statement, so the latest show and the slots cannot be written one without the other.
    texts.writeShow = QStringLiteral("UPDATE %1 SET %2 = :number, %3 = :day, %4 = :score, %5 = :weight, "
                                     "%6 = CASE WHEN :hasWool = 1 THEN :wool ELSE %6 END, %7 = :klass, %8 = :key, %9%10 "
                                     "WHERE %11 = :id")
                          .arg(t(a.table), a.showNumber, a.showDay, a.typeScore, a.weight, a.wool, a.klass, a.key,
                               slotSet)
                          .arg(withFormScore ? QStringLiteral(", %1 = :formScore").arg(a.formScore) : QString(),
                               a.identifier);
    // Looks by owner, tattoo and year, not by identifier, so the row found may carry an identifier
    // other than the animal's. With several rows, one whose day is 0 sorts ahead of the dated
    // ones.
    texts.findWool = QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = :owner AND %5 = :tattoo AND %6 = :year "
                                    "ORDER BY %2")
                         .arg(w.identifier, w.day, t(w.table), w.owner, w.tattoo, w.year);
    // Sets the day alone, leaving the amount as it is. The last condition keeps a dated row from
    // being changed even when its other columns match.
    texts.dateWool = QStringLiteral("UPDATE %1 SET %2 = :day WHERE %3 = :owner AND %4 = :tattoo AND %5 = :year "
                                    "AND %6 = :acs AND COALESCE(%2, 0) = 0")
                         .arg(t(w.table), w.day, w.owner, w.tattoo, w.year, w.identifier);
    texts.insertWool = insertProduction(w, t(w.table), QStringLiteral("acs"));
    return texts;
}

// An animal from a statement that selected the take's read list.
template<class Statement>
Animal readAnimalRow(const Statement &st, const flockslots::SlotColumns &slotColumns)
{
    Animal animal;
    animal.identifier = st.value(0).toString().trimmed();
    animal.tattoo = st.value(1).toString().trimmed();
    animal.owner = st.value(2).toString().trimmed();
    animal.showDay = st.value(3).toInt();
    animal.history = slotColumns.read(st, 4);
    return animal;
}

// The production row of the animal's show year, the first by day when there are more.
struct WoolRow
{
    bool found = false;
    QString identifier;
    qint32 day = 0;
};

// `wool` is filled only when a row turns up, so the caller passes a fresh one and tells "no row"
// by `found`, not by the result.
data::Result findWoolRow(data::Session &session, const QString &sql, const Animal &animal, int showYear, WoolRow &wool)
{
    data::Statement st(session, sql);
    st.bind(QStringLiteral("owner"), animal.owner);
    st.bind(QStringLiteral("tattoo"), animal.tattoo);
    st.bind(QStringLiteral("year"), showYear);
    const data::Result executed = st.exec();
    if (!executed)
        return executed;
    if (st.next()) {
        wool.found = true;
        wool.identifier = st.value(0).toString().trimmed();
        wool.day = st.value(1).toInt();
    }
    return executed;
}

} // namespace

// `names` and `values` grow in step, one value for each column. The zeroed columns get a literal 0
// and need no binding, while `identifierName` has to be the key the caller binds the identifier
// under.
QString insertProduction(const ProductionColumns &columns, const QString &table, const QString &identifierName)
{
    QStringList names{columns.owner, columns.tattoo, columns.identifier, columns.year, columns.day, columns.amount};
    QStringList values{QStringLiteral(":owner"), QStringLiteral(":tattoo"), QLatin1Char(':') + identifierName,
                       QStringLiteral(":year"), QStringLiteral(":day"), QStringLiteral(":amount")};
    for (const QString &zeroed : columns.zeroed) {
        names << zeroed;
        values << QStringLiteral("0");
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, names.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
}

// With slots from 2021, 2022 and 2023, a show of 2024 gives 2022, 2023 and an empty slot. Nothing
// moves for a show of 2023, because the last slot already belongs to that year and `enterShow` can
// overwrite it. Only the last three slots take part; any before them stay.
bool shiftMeasurements(ShowHistory &history, int showYear)
{
    QList<Measurement> &m = history.measurements;
    if (m.size() < 3)
        return false;
    const qsizetype last = m.size() - 1;
    if (m[last].day == 0 || core::yearOf(m[last].day) >= showYear || m[last - 1].day == 0 || m[last - 2].day == 0)
        return false;
    // Holds as many zero measures as the last slot, so a cleared slot keeps the length of its
    // list.
    const Measurement cleared{0, 0, QList<int>(m[last].measures.size(), 0), 0};
    // Two slots with the same day would otherwise both be carried on. Slots of 2021, day D and day
    // D become D, empty, empty, and the new show then goes into the second slot.
    if (m[last - 1].day == m[last].day) {
        m[last - 2] = m[last];
        m[last - 1] = cleared;
    } else {
        m[last - 2] = m[last - 1];
        m[last - 1] = m[last];
    }
    m[last] = cleared;
    return true;
}

// Each loop stops at its first match, so a show fills at most one slot of each kind. With all
// slots taken by other years nothing is entered, which is why the measurements are shifted
// beforehand. Taking the same year again finds its slot and overwrites it.
void enterShow(ShowHistory &history, int showYear, const Measurement &measured, const YearClass &klass,
               const QList<int> &classWidths, bool withHorns)
{
    for (Measurement &slot : history.measurements) {
        // A slot with a weight but no day is not empty and is passed over; the test for day 0
        // keeps `yearOf` from being asked about a missing day.
        if (slot.empty() || (slot.day != 0 && core::yearOf(slot.day) == showYear)) {
            // The assignment replaces the whole slot, horns included, so the old value is saved
            // first and put back when the show brings none.
            const int horns = slot.horns;
            slot = measured;
            if (!withHorns)
                slot.horns = horns;
            break;
        }
    }
    for (qsizetype i = 0; i < history.classes.size(); ++i) {
        YearClass &slot = history.classes[i];
        if (slot.year == 0 || slot.year == showYear) {
            slot = klass;
            // The year passed separately wins over the one inside `klass`, so the slot can be
            // found again by the same test.
            slot.year = showYear;
            // A width of 0, or a slot beyond the list, leaves the class uncut; a width of 2 turns
            // "IIa" into "II".
            if (i < classWidths.size() && classWidths[i] > 0)
                slot.klass = slot.klass.left(classWidths[i]);
            break;
        }
    }
}

// The session and the clock are held by reference and must outlive this object; the profile is its
// own copy.
RegistryShows::RegistryShows(data::Session &session, RegistryShowProfile profile, core::Clock &clock)
    : m_session(session), m_profile(std::move(profile)), m_clock(clock)
{
}

// The list holds all seven tables of the profile; one added there has to be added here too, or it
// is not opened with the rest.
data::Result RegistryShows::open()
{
    const RegistryShowProfile &p = m_profile;
    return steps::openTables(m_session, {p.rows.table, p.animals.table, p.production.table, p.owners.table, p.offices.table,
                                         p.officeSummary.table, p.ownerSummary.table});
}

QList<StepResult> RegistryShows::summarise(const QString &organisation)
{
    const RegistryShowProfile &p = m_profile;
    const RegistryRowColumns &r = p.rows;
    const OfficeSummaryColumns &os = p.officeSummary;
    const OwnerSummaryColumns &ws = p.ownerSummary;
    const Values org{{QStringLiteral("org"), organisation.trimmed()}};
    // Both summaries store the year through this one cast, so step C can match the years of the
    // two tables as equal text.
    const QString yearText = QStringLiteral("CAST(R.%1 AS VARCHAR(8))").arg(r.year);
    QList<StepResult> failed;
    auto keep = [&](StepResult step) {
        if (!step.ok())
            failed << step;
    };
    // The owners are written as 0 for step C to fill. The left join keeps an office that the
    // offices' table does not know, with its code and name empty.
    keep(run(m_session, QStringLiteral("A"),
             QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6, %7, %8) "
                            "SELECT R.%9, R.%10, %11, 0, COUNT(*), S.%12, S.%13 FROM %14 R "
                            "LEFT JOIN %15 S ON S.%16 = R.%10 WHERE R.%9 = :org "
                            "GROUP BY R.%9, R.%10, R.%17, S.%12, S.%13")
                 .arg(t(os.table), os.organisation, os.office, os.year, os.owners, os.animals, os.code, os.name,
                      r.organisation)
                 .arg(r.office, yearText, p.offices.code, p.offices.name, t(r.table), t(p.offices.table),
                      p.offices.registration, r.year),
             org));
    // The plain join drops holdings without an owner in the register, and an empty inactive mark
    // counts as active. One row is written per owner, office and year, which is what step C
    // counts.
    keep(run(m_session, QStringLiteral("B"),
             QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6, %7, %8) "
                            "SELECT R.%9, R.%10, R.%11, %12, COUNT(*), V.%13, V.%14 FROM %15 R "
                            "JOIN %16 V ON V.%17 = R.%11 WHERE R.%9 = :org AND COALESCE(V.%18, 0) = 0 "
                            "GROUP BY R.%9, R.%10, R.%11, R.%19, V.%13, V.%14")
                 .arg(t(ws.table), ws.organisation, ws.office, ws.ownerHolding, ws.year, ws.animals, ws.owner, ws.name,
                      r.organisation)
                 .arg(r.office, r.ownerHolding, yearText, p.owners.code, p.owners.name, t(r.table), t(p.owners.table),
                      p.owners.holdingNumber, p.owners.inactive)
                 .arg(r.year),
             org));
    // Must follow A and B: it counts B's rows into those A wrote. An office with no active owner
    // keeps a count of 0.
    keep(run(m_session, QStringLiteral("C"),
             m_session.dialect().update(
                 t(os.table), QStringLiteral("O"),
                 QStringLiteral("%1 = (SELECT COUNT(*) FROM %2 W WHERE W.%3 = O.%4 AND W.%5 = O.%6 AND W.%7 = O.%8)")
                     .arg(os.owners, t(ws.table), ws.organisation, os.organisation, ws.office, os.office, ws.year,
                          os.year),
                 QString()),
             {}));
    return failed;
}

TakeResult RegistryShows::take(const RegistrySelection &selection,
                                const std::function<void(int done, int taken)> &progress)
{
    TakeResult out;
    const RegistryShowProfile &p = m_profile;
    const RegistryRowColumns &r = p.rows;
    const FlockShowColumns &a = p.animals;
    const ProductionColumns &w = p.production;
    const bool withFormScore = !r.formScore.isEmpty() && !a.formScore.isEmpty();
    const bool withHorns = !r.horns.isEmpty();
    const bool withProduction = !w.table.isEmpty();

    // The selection's rows, read whole before the first write.
    QList<ShowRow> rows;
    // Only a failure to read the selection ends up in `out.result`; whatever goes wrong with a
    // single row later goes into `out.failures` and the loop carries on.
    if (out.result = readShowRows(m_session, p, selection, rows); !out.result)
        return out;
    out.read = int(rows.size());

    // What is read of an animal, and how its slots are written.
    const flockslots::SlotColumns slotColumns(a);
    const TakeTexts texts = takeTexts(p, slotColumns, withFormScore);
    auto readAnimal = [&](const auto &st) { return readAnimalRow(st, slotColumns); };
    auto slotValues = [&](const ShowHistory &h, QVariantMap &values) { slotColumns.bind(h, values); };
    const QList<int> widths = slotColumns.classWidths();
    // The writes of every row, prepared once.
    data::RepeatedStatement slotWriter(m_session, texts.writeSlots), showWriter(m_session, texts.writeShow),
        woolDater(m_session, texts.dateWool), woolInserter(m_session, texts.insertWool), identified(m_session, texts.byIdentifier);

    enum class Outcome { Taken, Older, Failed };
    // One animal takes the row: its shift, its show and its production row in one transaction.
    auto update = [&](Animal &animal, const ShowRow &row, int showYear, QString *error) -> Outcome {
        // Comes before the days are compared, so the slots may have moved even when the row then
        // proves older than the animal's latest show.
        const bool shifted = shiftMeasurements(animal.history, showYear);
        // A row of the same day is not older and goes on, so a repeated take writes the same slots
        // again.
        if (p.laterShowKept && row.day < animal.showDay) {
            // An older show leaves the animal alone; the shift stays.
            if (shifted) {
                QVariantMap values{{QStringLiteral("id"), animal.identifier}};
                slotValues(animal.history, values);
                (void)slotWriter.exec(values);
            }
            return Outcome::Older;
        }
        Measurement measured;
        measured.day = row.day;
        measured.weight = row.weight;
        // Fractions are dropped, not rounded: 71.9 is kept as 71.
        for (double m : row.measures)
            measured.measures << whole(m);
        measured.horns = row.horns;
        // The number is cut to 16 bits for the slot as well as for the latest show, so 70000 is
        // stored as 4464 in both.
        enterShow(animal.history, showYear, measured, {showYear, row.klass, low16(row.number)}, widths, withHorns);
        // The goat's whole write: one statement by itself, or with its production row in a transaction.
        auto write = [&]() -> data::Result {
            QVariantMap values{{QStringLiteral("id"), animal.identifier},
                               {QStringLiteral("number"), low16(row.number)},
                               {QStringLiteral("day"), row.day},
                               {QStringLiteral("score"), row.typeScore},
                               {QStringLiteral("weight"), row.weight},
                               {QStringLiteral("hasWool"), row.wool != 0 || !p.zeroWoolKept ? 1 : 0},
                               {QStringLiteral("formScore"), row.formScore},
                               {QStringLiteral("wool"), row.wool},
                               {QStringLiteral("klass"), a.classWidth > 0 ? row.klass.left(a.classWidth) : row.klass},
                               {QStringLiteral("key"), row.key}};
            slotValues(animal.history, values);
            if (data::Result r = showWriter.exec(values); !r)
                return r;
            if (row.wool == 0 || !withProduction)
                return {};
            WoolRow existing;
            if (data::Result r = findWoolRow(m_session, texts.findWool, animal, showYear, existing); !r)
                return r;
            // A production row that already has a day is left as it is, so a repeated take does
            // not draw a new shearing day.
            if (existing.found && existing.day != 0)
                return {};
            // With limits of 30 and 60, a show on day 20000 and a draw of 40 give day 19960. The
            // row's year stays the show year even when that day falls in the year before.
            const qint32 shearing = row.day - m_clock.random(p.shearingLatest, p.shearingEarliest);
            const QVariantMap wool{{QStringLiteral("owner"), animal.owner},
                                   {QStringLiteral("tattoo"), animal.tattoo},
                                   {QStringLiteral("acs"), existing.found ? existing.identifier : animal.identifier},
                                   {QStringLiteral("year"), showYear},
                                   {QStringLiteral("day"), shearing},
                                   {QStringLiteral("amount"), row.wool}};
            return (existing.found ? woolDater : woolInserter).exec(wool);
        };
        // A failure on the production row also undoes the show update before it. Without a
        // production table there is a single statement and nothing to hold together.
        const data::Result written = withProduction ? data::Transaction::run(m_session, write) : write();
        if (!written) {
            if (error)
                *error = written.text();
            return Outcome::Failed;
        }
        return Outcome::Taken;
    };

    int done = 0;
    for (const ShowRow &row : std::as_const(rows)) {
        const int showYear = selection.year;
        QString error;
        bool taken = false;
        bool leftAlone = false;   // the animal's own show is later: no message
        bool settled = false;     // found by identifier: the row is done whatever came of it
        std::optional<Animal> found;
        // 65535 still passes and 65536 is refused. Leaving the loop early skips the progress call
        // at its end, so the call is made here as well.
        if (!p.longNumbersCut && row.number > 0xFFFF) {
            // Refused whole: the register's 16-bit number would not hold it.
            out.failures << TakeFailure{row.identifier, row.tattoo,
                                        QStringLiteral("Redni broj %1 je veći od 65535.").arg(row.number)};
            if (progress)
                progress(++done, out.taken);
            continue;
        }
        // The identifier is put in upper case and cut to 20 characters before the lookup; a longer
        // one is matched by its first 20.
        data::Result lookedUp = identified.open({{QStringLiteral("id"), row.identifier.toUpper().left(20)}});
        if (lookedUp && identified.next())
            found = readAnimal(identified);
        else if (lookedUp)
            lookedUp = identified.readResult();
        // Closed before any write, and so that the same prepared statement can be opened again for
        // the next row.
        identified.close();
        if (!lookedUp) {
            // Not known whether the identifier names a goat: the tattoo is not tried in its place.
            settled = true;
            error = lookedUp.error().engineWords();
        }
        if (found) {
            settled = true;
            const Outcome o = update(*found, row, showYear, &error);
            taken = o == Outcome::Taken;
            leftAlone = o == Outcome::Older;
        }
        // Reached only when the identifier lookup worked and found no animal.
        if (!settled) {
            // The animals are collected first and the statement goes out of scope with its block,
            // so none of the updates below runs while it is still being read.
            QList<Animal> candidates;
            {
                data::Statement st(m_session, texts.byTattoo);
                st.bind(QStringLiteral("tattoo"), row.tattoo);
                st.bind(QStringLiteral("key"), row.key);
                st.bind(QStringLiteral("holding"), row.ownerHolding);
                data::Result read = st.exec();
                if (read) {
                    while (st.next())
                        candidates << readAnimal(st);
                    read = st.readResult();
                }
                if (!read) {
                    // A tattoo path read short could pass over the goat of the row.
                    error = read.error().engineWords();
                    candidates.clear();
                }
            }
            // An animal that fails or has a later show passes the row on to the next one. If none
            // takes it the row is listed as a failure, with an empty error when no write failed,
            // because `leftAlone` is set only on the identifier path.
            for (Animal &animal : candidates) {
                if (update(animal, row, showYear, &error) == Outcome::Taken) {
                    taken = true;
                    break;
                }
            }
        }
        if (taken)
            ++out.taken;
        else if (!leftAlone)
            out.failures << TakeFailure{row.identifier, row.tattoo, error};
        if (progress)
            progress(++done, out.taken);
    }
    return out;
}

// Year 0 is refused and the transaction is run by `removeOwnersShowYear`; here its outcome is only
// turned into a `StepResult`, with a message when it failed.
StepResult RegistryShows::removeShowYear(const QString &owner, int year)
{
    // The sheep register finds the owner's animals by the code as typed.
    const ShowYearRemoval removal = removeOwnersShowYear(m_session, m_profile.animals, owner, year, OwnerMatch::AsTyped);
    StepResult out;
    out.result = removal.result;
    if (!out.result)
        out.message = out.result.text();
    out.rows = removal.changed;
    return out;
}

StepResult RegistryShows::fillWool(const QString &organisation, const QString &office)
{
    const RegistryShowProfile &p = m_profile;
    const RegistryRowColumns &r = p.rows;
    const FlockShowColumns &a = p.animals;
    const WoolFill &fill = p.wool;
    const data::Dialect &dialect = m_session.dialect();
    struct Row
    {
        QString identifier, holding;
        int year = 0;
        // Days from the animal's birth to the show, worked out by the query.
        qint32 age = 0;
        bool male = false;
    };
    StepResult out;
    QList<Row> rows;
    {
        // The plain join leaves out rows whose animal is not in the register, as there would be no
        // birth day or sex to go by. COALESCE treats missing wool like 0.
        data::Statement st(m_session,
                           QStringLiteral("SELECT R.%1, R.%2, R.%3, %4 - G.%5, G.%6 FROM %7 R JOIN %8 G ON G.%9 = R.%1 "
                                          "WHERE R.%10 = :org AND R.%11 = :office AND COALESCE(R.%12, 0) = 0 "
                                          "ORDER BY R.%3, R.%2, R.%1")
                               .arg(r.identifier, r.ownerHolding, r.year, dialect.dateToDay(QStringLiteral("R.") + r.showDay),
                                    a.birthDay, a.sex, t(r.table), t(a.table), a.identifier)
                               .arg(r.organisation, r.office, r.wool));
        st.bind(QStringLiteral("org"), organisation.trimmed());
        st.bind(QStringLiteral("office"), office.trimmed());
        out.result = st.exec();
        if (out.result) {
            while (st.next())
                rows << Row{st.value(0).toString().trimmed(), st.value(1).toString().trimmed(), st.value(2).toInt(),
                            st.value(3).toInt(),
                            st.value(4).toString().trimmed().compare(fill.maleSex, Qt::CaseInsensitive) == 0};
            out.result = st.readResult();
        }
        if (!out.result) {
            out.message = out.result.text();
            return out;
        }
    }
    // Every row's wool or none: a fill cut short would leave the office's
    // rows half filled, with nothing to tell which.
    int written = 0;
    data::RepeatedStatement writer(m_session, QStringLiteral("UPDATE %1 SET %2 = :wool WHERE %3 = :org AND %4 = :office "
                                                             "AND %5 = :year AND %6 = :holding AND %7 = :id")
                                                  .arg(t(r.table), r.wool, r.organisation, r.office, r.year,
                                                       r.ownerHolding, r.identifier));
    out.result = data::Transaction::run(m_session, [&]() -> data::Result {
        for (const Row &row : std::as_const(rows)) {
            // With a minimum of 180 and a young limit of 540, age 179 gets no wool, 180 to 540 use
            // the young bands and 541 the old ones.
            if (row.age < fill.minimumAge)
                continue;
            const bool young = row.age <= fill.youngAge;
            const WoolBand &band =
                row.male ? (young ? fill.youngMale : fill.oldMale) : (young ? fill.youngOther : fill.oldOther);
            const QVariantMap values{{QStringLiteral("wool"), double(m_clock.random(band.low, band.high))},
                                     {QStringLiteral("org"), organisation.trimmed()},
                                     {QStringLiteral("office"), office.trimmed()},
                                     {QStringLiteral("year"), row.year},
                                     {QStringLiteral("holding"), row.holding},
                                     {QStringLiteral("id"), row.identifier}};
            if (data::Result w = writer.exec(values); !w)
                return w;
            // A driver that cannot tell the count may report a negative one, which must not lower
            // the total.
            written += std::max(0, writer.rowsAffected());
        }
        return {};
    });
    // The count is handed out only after the transaction succeeded; after a failure the updates
    // counted so far have been undone.
    if (out.result)
        out.rows = written;
    else
        out.message = out.result.text();
    return out;
}

} // namespace flock::shows
