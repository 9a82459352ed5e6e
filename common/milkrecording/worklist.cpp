/*
 * Turns a herd's recorded events into one work-list sheet per cow and one per owner. A load first
 * checks the profile's roles, then reads the selected cows and gathers their test days, calvings
 * and inseminations in one CowFacts each, which cowSheet() reduces to the stored sheet that cow()
 * hands out. cowSheet() reads no database and relies on row order: the last matching test day or
 * insemination wins, so the statements sort by date. Owner sheets are read apart from this, on the
 * first request for each code, and kept.
 */
#include "worklist.h"

#include "platform/core/clippedtext.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <cmath>

namespace common {

namespace {

// Only a negative width means no limit; a width of 0 gives an empty text.
QString clipped(const QVariant &v, int width = -1)
{
    const QString t = core::clipped(v);
    return width >= 0 ? t.left(width) : t;
}

// Upper and lower case count the same. An empty or unknown milking is not a morning one, so
// callers treat it as the evening's.
bool isMorning(const QString &milking)
{
    return clipped(milking).compare(QStringLiteral("Jutro"), Qt::CaseInsensitive) == 0;
}

// Runs a statement of the selection (its value bound as :v) and hands each
// row to `take` with the facts of the row's cow (the first column).
data::Result eachCowRow(data::Session &session, const QString &sql, const QString &value, QHash<QString, CowFacts> &facts,
                        int &statements, const std::function<void(CowFacts &, const data::Statement &)> &take)
{
    data::Statement s(session, sql);
    // Only the value is bound. Table and column names come from the profile and are already part
    // of the text.
    s.bind(QStringLiteral("v"), value);
    // Counted before the run, so a statement that fails is in the count too.
    ++statements;
    if (data::Result r = s.exec(); !r)
        return r;
    while (s.next()) {
        // Finds the cow by the clipped identifier, the form in which load() stored it. A row whose
        // cow the first statement did not return is passed over, and no facts are made for it.
        auto it = facts.find(clipped(s.value(0)));
        if (it != facts.end())
            take(*it, s);
    }
    // The loop ends at the last row and also when reading breaks off; this tells the two apart, so
    // a half-read list is not taken for a whole one.
    if (data::Result r = s.readResult(); !r)
        return r;
    return {};
}

} // namespace

// The sample alternates between the two milkings: after a morning sample comes the evening, and
// after anything else, a first sample included, the morning.
Milking milkingToSample(const QString &lastSampled)
{
    if (isMorning(lastSampled))
        return {QStringLiteral("Veče"), QStringLiteral("Este")};
    return {QStringLiteral("Jutro"), QStringLiteral("Reggel")};
}

QString cowBarcodeText(const QString &id)
{
    const QString t = clipped(id);
    // The first two characters are skipped and at most ten are kept. "RS123456789" has eleven
    // characters and gives "123456789"; "RS12345678901" has thirteen and gives "1234567890",
    // without its last digit.
    const int length = t.size() == 10 ? 8 : t.size() == 11 ? 9 : 10;
    return t.mid(2, length);
}

QString ownerBarcodeText(qint64 ownerNumber)
{
    // Pads with zeros to six digits, so 42 becomes 000042. A longer number is not cut: 1234567
    // keeps its seven digits.
    return QStringLiteral("%1").arg(ownerNumber, 6, 10, QLatin1Char('0'));
}

QString framedBarcode(const QString &text)
{
    return QLatin1Char('!') + text + QLatin1Char('!');
}

// The rules in the order the sheet is worked out; see the header.
CowSheet cowSheet(const CowFacts &cow, const WorkListRules &rules, qint32 day)
{
    CowSheet s;
    // A cow with no lactation has 0 in both fields; the second test keeps her from counting as
    // closed.
    s.closed = cow.lastClosed == cow.lactation && cow.lactation != 0;
    s.parity = s.closed && !rules.parityWhenClosed ? 0 : cow.lactation;
    // With parityWhenClosed the date stays 0 here and is taken further down from the calving row
    // of this lactation, so without such a row it stays 0 even for an open lactation.
    s.calvingDate = s.closed || rules.parityWhenClosed ? 0 : cow.lastCalving;
    // Stored in 16 bits, as the sheet always kept it. A cow that never
    // calved is in no lactation: counting from day 0 would print a day in
    // the tens of thousands.
    s.dayOfLactation = cow.lastCalving > 0 ? qint16(day - cow.lastCalving) : 0;

    // Each match overwrites the one before, so the rows must come oldest first. A cow with no test
    // day has testDayNumber 1, the number of the coming one; two test days in this lactation make
    // it 3.
    for (const ControlRow &c : cow.controls) {
        if (c.date < 1)
            continue;
        if (c.lactation == cow.lactation) {
            ++s.testDayNumber;
            // The sheet shows the milk of the milking that was sampled: with 13 in the morning and
            // 12.5 in the evening, a "Veče" sample gives 12.5.
            s.lastSampledMilk = isMorning(c.milking) ? c.morning : c.evening;
        }
        // Stands outside the lactation test on purpose of the result: the last dry-off usually
        // closed the lactation before this one.
        if (clipped(c.status) == QLatin1String("Z"))
            s.lastDryOff = c.date;
    }

    for (const InseminationRow &i : cow.inseminations) {
        // An insemination on or before the last calving belongs to an earlier pregnancy. For a cow
        // that never calved the limit is 0, so every dated one passes.
        if (i.date <= cow.lastCalving)
            continue;
        // This variant takes the date from the latest insemination even when its finding is "-",
        // and leaves the bull, certificate and insemination date blank. With inseminations on days
        // 80070 and 80095, the second marked "-", it gives 80305, where the usual rule gives
        // 80280.
        if (rules.dryOffWhateverFinding) {
            s.expectedDryOff = i.date + 210;
            continue;
        }
        if (clipped(i.finding) == QLatin1String("-"))
            continue;
        s.expectedDryOff = i.date + 210;
        s.lastInsemination = i.date;
        s.inseminationBull = clipped(i.bull, rules.bullWidth);
        s.certificate = clipped(i.certificate, 10);
        // A bull not found among the sires still shows his number, but breed and name stay blank.
        s.bullBreed = i.bullKnown ? clipped(rules.bullBreedFromFirstBreed ? i.bullFirstBreed : i.bullBreed, 10) : QString();
        s.bullName = i.bullKnown ? clipped(i.bullName, 25) : QString();
    }

    s.cowBarcode = cowBarcodeText(cow.id);

    // A closed lactation shows no calf and no calving details, even where its calving row exists.
    if (!s.closed) {
        for (const CalvingRow &c : cow.calvings) {
            if (c.parity != cow.lactation)
                continue;
            s.calfSex = clipped(c.calfSex, 1);
            // The variant that ignores findings prints only the calf's sex out of the calving row.
            if (!rules.dryOffWhateverFinding) {
                s.calfTattoo = clipped(c.calfTattoo, 6);
                s.calfId = clipped(c.calfId, rules.calfIdWidth);
                s.calvingInsemination = c.inseminationDate;
                s.calvingBull = clipped(c.bull, 10);
                s.calvingBullName = clipped(c.bullName, 20);
                s.course = clipped(c.course, 1);
                s.calvingStatus = clipped(c.status, 1);
                s.mark = clipped(c.mark, 1);
                s.remark = clipped(c.remark, 20);
            }
            if (rules.parityWhenClosed)
                s.calvingDate = c.date;
            // The first row of the lactation is used. In the order load() reads them, that is the
            // earliest one if two rows carry the same parity.
            break;
        }
    }
    return s;
}

// Applies the same two tests as the usual path of cowSheet(), for callers that need only the
// insemination. Rows on days 100 and 130, the second marked "-", give day 100 when lastCalving is
// 0, and nothing when lastCalving is 100.
std::optional<InseminationRow> lastGoodInsemination(const QList<InseminationRow> &inseminations, qint32 lastCalving,
                                                    int bullWidth)
{
    std::optional<InseminationRow> found;
    for (const InseminationRow &i : inseminations) {
        if (i.date <= lastCalving || clipped(i.finding) == QLatin1String("-"))
            continue;
        // Copied before the bull's number is cut, so the caller's list keeps the full text.
        found = i;
        found->bull = clipped(i.bull, bullWidth);
    }
    return found;
}

// The profile is not checked here; an unfilled role shows up as an error from the first load.
WorkListData::WorkListData(data::Session &session, MilkRecordingProfile profile)
    : m_session(session), m_tables(std::move(profile))
{
}

data::Result WorkListData::loadOwner(const QString &owner, const WorkListRules &rules, qint32 day)
{
    return load(false, owner, rules, day);
}

data::Result WorkListData::loadPlace(const QString &place, const WorkListRules &rules, qint32 day)
{
    return load(true, place, rules, day);
}

namespace {

// The cows of one owner, or of one place, as a condition over g with the value as :v.
QString workListSelection(const MilkRecordingProfile &p, bool perPlace)
{
    // Both forms bind the same single :v, so load() can put either into all its statements. For a
    // table without a place the second reads, for instance, g.SH_VLASNIKA IN (SELECT w.SH_VLASNIKA
    // FROM {VLASNICI} w WHERE w.SH_MESTA = :v).
    if (!perPlace || !p.animals.place.isEmpty())
        return QStringLiteral("g.%1 = :v").arg(QString::fromLatin1(perPlace ? p.animals.place : p.animals.owner));
    // The place of an animal table that keeps none: its owner's.
    return QStringLiteral("g.%1 IN (SELECT w.%2 FROM {%3} w WHERE w.%4 = :v)")
        .arg(QString::fromLatin1(p.animals.owner), QString::fromLatin1(p.owners.code), QString::fromLatin1(p.owners.table),
             QString::fromLatin1(p.owners.place));
}

// Runs before any table is opened or any SQL is built. The roles listed go into the statements by
// name, and an empty one would leave a hole in the text.
data::Result checkWorkList(const MilkRecordingProfile &p, bool perPlace)
{
    const MilkRecordingProfile::Events &e = p.events;
    const MilkRecordingProfile::Services &o = p.services;
    if (data::Result r = milkrecording::needed(
            {{&p.animals.table, "animal table"}, {&p.animals.identifier, "animal identifier"},
             {&p.animals.owner, "animal's owner"}, {&p.state.number, "lactation number"},
             {&p.state.lastCalving, "last calving"}, {&e.table, "events table"}, {&e.identifier, "events' animal"},
             {&e.rowId, "events' row identifier"}, {&e.controlDate, "control date"}, {&e.number, "test day's lactation"},
             {&e.calvingDate, "calving date"}, {&e.parity, "parity"}, {&o.table, "service table"},
             {&o.identifier, "service's animal"}, {&o.date, "service date"}});
        !r)
        return r;
    // A profile may do without a state table, but one that names it must also say which column
    // holds the animal.
    if (!p.state.table.isEmpty() && p.state.identifier.isEmpty())
        return milkrecording::unfilled("recording state's identifier");
    // A place's cows through their owners where the animal table keeps no place.
    if (perPlace && p.animals.place.isEmpty())
        return milkrecording::needed({{&p.owners.table, "owner table"}, {&p.owners.code, "owner code"},
                                      {&p.owners.place, "owner's place"}});
    return {};
}

} // namespace

// Four statements for the whole selection: the cows, then their test days,
// calvings (with the bull's name) and inseminations (with the bull), each in
// the order of the cow and the date, gathered per cow.
data::Result WorkListData::load(bool perPlace, const QString &value, const WorkListRules &rules, qint32 day)
{
    using milkrecording::column;
    const MilkRecordingProfile &p = m_tables;
    if (data::Result r = checkWorkList(p, perPlace); !r)
        return r;
    const QString selection = workListSelection(p, perPlace);
    const auto name = [](const QByteArray &n) { return QString::fromLatin1(n); };
    const QString id = QStringLiteral("g.") + name(p.animals.identifier);
    // Joins a table of events, as x, to the selected animals. The text ends inside the WHERE
    // clause, so each statement can add its own AND conditions and its order.
    const QString from = QStringLiteral(" JOIN {%1} g ON %2 = x.%3 WHERE %4");
    if (data::Result r = milkrecording::openTables(m_session, {p.animals.table, p.state.table, p.events.table,
                                                               p.services.table, p.sires.table, p.owners.table});
        !r)
        return r;
    // The sires joined as b where the profile names them.
    const bool sires = !p.sires.table.isEmpty() && !p.sires.herdBook.isEmpty();
    // Gives no join when the profile names no sires or the event keeps no bull; alias b then does
    // not exist and nothing may be selected from it. The left join keeps events whose bull is
    // missing from the sire table.
    const auto sireJoin = [&](const QByteArray &sire) {
        return sires && !sire.isEmpty() ? QStringLiteral(" LEFT JOIN {%1} b ON b.%2 = x.%3").arg(name(p.sires.table),
                                                                                            name(p.sires.herdBook), name(sire))
                                        : QString();
    };
    // Selects NULL in place of a sire's column where there is no b, so the column positions read
    // below stay the same for every profile.
    const auto sire = [&](const QByteArray &role) { return sires ? column("b", role) : QStringLiteral("NULL"); };
    QHash<QString, CowFacts> facts;
    QStringList order;
    {
        // As the state table is optional, the lactation columns are read through the alias
        // returned here and not through a fixed one.
        const milkrecording::StateJoin state = milkrecording::stateJoin(p);
        data::Statement s(m_session, QStringLiteral("SELECT %1, %2, %3, %4 FROM {%5} g%6 WHERE %7")
                                         .arg(id, column(state.alias, p.state.number), column(state.alias, p.state.lastCalving),
                                              column(state.alias, p.state.lastClosed), name(p.animals.table), state.join,
                                              selection));
        s.bind(QStringLiteral("v"), value);
        ++m_statements;
        if (data::Result r = s.exec(); !r)
            return r;
        while (s.next()) {
            CowFacts f;
            f.id = clipped(s.value(0));
            // A NULL reads as 0 in these three numbers, which cowSheet() takes as no lactation, no
            // calving and nothing closed.
            f.lactation = s.value(1).toInt();
            f.lastCalving = s.value(2).toInt();
            f.lastClosed = s.value(3).toInt();
            order.append(f.id);
            facts.insert(f.id, std::move(f));
        }
        if (data::Result r = s.readResult(); !r)
            return r;
    }
    const MilkRecordingProfile::Events &e = p.events;
    // Test days and calvings lie in the same table and share this part; the date each statement
    // then asks for tells them apart.
    const QString eventsFrom = from.arg(name(p.animals.table), id, name(e.identifier), selection);
    // The row identifier comes last in the order to settle two test days of one date, so that the
    // same one is always the last sampled.
    const QString controls = QStringLiteral("SELECT %1, x.%2, x.%3, %4, %5, %6, %7 FROM {%8} x")
                                 .arg(id, name(e.controlDate), name(e.number), column("x", e.milking), column("x", e.morning),
                                      column("x", e.evening), column("x", e.status), name(e.table))
                             + eventsFrom
                             + QStringLiteral(" AND x.%1 >= 1 ORDER BY %2, x.%1, x.%3").arg(name(e.controlDate), id, name(e.rowId));
    if (data::Result r = eachCowRow(m_session, controls, value, facts, m_statements, [](CowFacts &f, const data::Statement &s) {
            f.controls.append({s.value(1).toInt(), s.value(2).toInt(), clipped(s.value(3)), s.value(4).toDouble(),
                               s.value(5).toDouble(), clipped(s.value(6))});
        });
        !r)
        return r;
    const QString calvings =
        QStringLiteral("SELECT %1, x.%2, x.%3, %4, %5, %6, %7, %8, ")
            .arg(id, name(e.calvingDate), name(e.parity), column("x", e.calfSex), column("x", e.calfTattoo),
                 column("x", e.calfIdentifier), column("x", e.serviceDate), column("x", e.serviceSire))
        + QStringLiteral("%1, %2, %3, %4, %5 FROM {%6} x")
              .arg(column("x", e.course), column("x", e.calvingStatus), column("x", e.mark), column("x", e.remark),
                   e.serviceSire.isEmpty() ? QStringLiteral("NULL") : sire(p.sires.name), name(e.table))
        + sireJoin(e.serviceSire) + eventsFrom
        + QStringLiteral(" AND x.%1 > 0 ORDER BY %2, x.%1, x.%3").arg(name(e.calvingDate), id, name(e.rowId));
    if (data::Result r = eachCowRow(m_session, calvings, value, facts, m_statements, [](CowFacts &f, const data::Statement &s) {
            // The values follow the fields of CalvingRow, not the SELECT: the bull's name is
            // selected last, as column 12, but stands right after his number in the row.
            f.calvings.append({s.value(1).toInt(), s.value(2).toInt(), clipped(s.value(3)), clipped(s.value(4)),
                               clipped(s.value(5)), s.value(6).toInt(), clipped(s.value(7)), clipped(s.value(12)),
                               clipped(s.value(8)), clipped(s.value(9)), clipped(s.value(10)), clipped(s.value(11))});
        });
        !r)
        return r;
    const MilkRecordingProfile::Services &o = p.services;
    // Both are needed before b may be read: a sire table in the profile and a bull's column in the
    // service table.
    const bool known = sires && !o.sire.isEmpty();
    const QString inseminations =
        QStringLiteral("SELECT %1, x.%2, %3, %4, %5, ")
            .arg(id, name(o.date), column("x", o.sire), column("x", o.finding), column("x", o.certificate))
        + QStringLiteral("%1, %2, %3, %4 FROM {%5} x")
              .arg(known ? sire(p.sires.herdBook) : QStringLiteral("NULL"), known ? sire(p.sires.name) : QStringLiteral("NULL"),
                   known ? sire(p.sires.breed) : QStringLiteral("NULL"), known ? sire(p.sires.firstBreed) : QStringLiteral("NULL"),
                   name(o.table))
        + sireJoin(o.sire) + from.arg(name(p.animals.table), id, name(o.identifier), selection)
        + QStringLiteral(" ORDER BY %1, x.%2").arg(id, name(o.date));
    if (data::Result r = eachCowRow(m_session, inseminations, value, facts, m_statements, [](CowFacts &f, const data::Statement &s) {
            // Column 5 is the bull's number from the sire table, not from the insemination. It is
            // NULL when the join found nobody, and that alone decides bullKnown.
            f.inseminations.append({s.value(1).toInt(), clipped(s.value(2)), clipped(s.value(3)), clipped(s.value(4)),
                                    !s.value(5).isNull(), clipped(s.value(6)), clipped(s.value(7)), clipped(s.value(8))});
        });
        !r)
        return r;
    // Reached only when all four statements succeeded, so a failed load leaves the earlier sheets
    // as they were. Loads add up: a second owner's cows join the first's, and a cow loaded again
    // gets a new sheet.
    m_cows.reserve(m_cows.size() + order.size());
    for (const QString &cowId : std::as_const(order))
        m_cows.insert(cowId, cowSheet(*facts.constFind(cowId), rules, day));
    return {};
}

// Returns null for a cow that no load has brought in. The pointer leads into the stored sheets, so
// look it up again after another load.
const CowSheet *WorkListData::cow(const QString &id) const
{
    const auto it = m_cows.constFind(clipped(id));
    return it == m_cows.constEnd() ? nullptr : &*it;
}

const OwnerSheet &WorkListData::owner(const QString &code, bool withBalance, qint32 financeDate)
{
    using milkrecording::column;
    const QString key = clipped(code);
    // The cache goes by the code alone. The first call for an owner therefore settles the balance
    // and its starting date, and later calls get that sheet whatever they pass.
    if (auto it = m_owners.constFind(key); it != m_owners.constEnd())
        return *it;
    const auto name = [](const QByteArray &n) { return QString::fromLatin1(n); };
    const MilkRecordingProfile::Owners &w = m_tables.owners;
    const MilkRecordingProfile::Journal &j = m_tables.journal;
    const MilkRecordingProfile::OwnerNotes &n = m_tables.ownerNotes;
    // Each of the three parts is read only if the profile fills all the roles it needs; otherwise
    // its fields keep their starting values.
    const bool owners = !w.table.isEmpty() && !w.code.isEmpty();
    const bool journal = withBalance && !j.table.isEmpty() && !j.owner.isEmpty() && !j.date.isEmpty() && !j.debit.isEmpty()
                         && !j.credit.isEmpty();
    const bool notes = !n.table.isEmpty() && !n.owner.isEmpty() && !n.date.isEmpty() && !n.note.isEmpty();
    OwnerSheet o;
    (void)milkrecording::openTables(m_session, {owners ? w.table : QByteArray(), journal ? j.table : QByteArray(),
                                                notes ? n.table : QByteArray()});
    // These also stand when the owner is not found or the statement fails, since no error is
    // returned from here: the sheet then asks for the morning milking and has no bar code.
    QString last;
    qint64 number = 0;
    if (owners) {
        data::Statement s(m_session, QStringLiteral("SELECT %1, %2 FROM {%3} v WHERE v.%4 = :o")
                                         .arg(column("v", w.lastMilking), column("v", w.barcodeNumber), name(w.table),
                                              name(w.code)));
        s.bind(QStringLiteral("o"), key);
        ++m_statements;
        if (s.exec() && s.next()) {
            last = clipped(s.value(0));
            number = s.value(1).toLongLong();
        }
    }
    o.milking = milkingToSample(last);
    // An owner without a laboratory number gets no pooled-sample code: a
    // label reading 000000 would send the sample to nobody.
    o.barcode = number > 0 ? ownerBarcodeText(number) : QString();
    if (journal) {
        data::Statement s(m_session, QStringLiteral("SELECT %1, %2 FROM {%3} WHERE %4 = :o AND %5 >= :d")
                                         .arg(name(j.debit), name(j.credit), name(j.table), name(j.owner), name(j.date)));
        s.bind(QStringLiteral("o"), key);
        s.bind(QStringLiteral("d"), financeDate);
        ++m_statements;
        double sum = 0;
        if (s.exec())
            while (s.next())
                sum += s.value(0).toDouble() - s.value(1).toDouble();
        // Debits less credits from financeDate on, that day included. Rounding to two decimals
        // removes the remainders of binary sums: 100.10 + 50.25 - 30.05 gives 120.30.
        o.balance = std::round(sum * 100) / 100;
    }
    if (notes) {
        // The note before (owner, day 99999) in the note key: the latest one.
        data::Statement s(m_session, QStringLiteral("SELECT %1 FROM {%2} WHERE %3 = :o AND %4 < 99999 ORDER BY %4 DESC")
                                         .arg(name(n.note), name(n.table), name(n.owner), name(n.date)));
        s.bind(QStringLiteral("o"), key);
        ++m_statements;
        // Only the first row is read, which the descending order makes the newest: of notes on
        // days 80000 and 80100, the second.
        if (s.exec() && s.next())
            o.note = clipped(s.value(0));
    }
    // Stored even when nothing was found, so an unknown code is not queried again.
    return *m_owners.insert(key, o);
}

} // namespace common
