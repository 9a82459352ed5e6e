/*
 * Answers what a birth form asks before it saves, then writes the birth in one transaction. Each
 * table is opened through its dictionary label, and a read that fails puts its error in
 * m_readFailure and returns an empty answer, so the caller has to look at readFailure() as well as
 * the answer. save() repeats the identifier check, then changes the dam, the yearling and the
 * birth row in that order. The last two go through the caller's functions, and writeYearling() is
 * meant to be called from one of them.
 */
#include "flockbirthsave.h"

#include "common/calvings/calvingsave.h"

#include "platform/core/clippedtext.h"
#include "platform/core/clock.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

using namespace Qt::StringLiterals;

namespace flock {
using namespace ::common;

FlockBirthSave::FlockBirthSave(data::Session &session, FlockBirthTables tables, const FlockBirthProfile &profile)
    : m_session(session), m_tables(std::move(tables)), m_profile(profile)
{
}

// A label the dictionary lacks becomes an error that names it. Every query here opens its tables
// this way before its statement runs.
data::Result FlockBirthSave::open(const QString &label)
{
    const data::TableDef *table = m_session.dictionary().table(label.toLatin1().constData());
    if (!table)
        return data::Error(-1, u"%1 ?"_s.arg(label));
    return m_session.access(*table).open();
}

// The first failure stays and later ones are dropped, so the caller sees where the trouble began.
// Only save() resets it.
void FlockBirthSave::failedRead(const data::Result &r)
{
    if (!r && m_readFailure)
        m_readFailure = r;
}

// The scan counts back from the birth and includes both ends. With scanFrom 160 and scanTo 140, a
// birth on day 1000 takes plans that began on days 840 to 860. A scanFrom smaller than scanTo
// finds nothing.
QList<MatingPeriod> FlockBirthSave::matingPeriods(const QString &dam, qint32 birthDay, const ProposalRule &rule)
{
    const FlockBirthTables::Plans &p = m_tables.plans;
    QList<MatingPeriod> out;
    if (p.ewes.isEmpty() || p.rams.isEmpty())
        return out;
    for (const QString &table : {p.ewes, p.rams})
        if (data::Result r = open(table); !r) {
            failedRead(r);
            return out;
        }
    // The LEFT JOIN keeps a plan of the dam even when no ram's row agrees on ram, year, quarter
    // and first day. The first arg() call fills the nine lowest markers and the second takes %10
    // to %12, so the order of the names must follow the numbering.
    data::Statement s(m_session,
                      u"SELECT e.%1, r.%2, r.%3, r.%4 FROM {%5} e LEFT JOIN {%6} r ON r.%4 = e.%1 AND r.%7 = e.%8 "
                      u"AND r.%9 = e.%10 AND r.%2 = e.%11 WHERE e.%12 = :dam AND e.%11 >= :first AND e.%11 <= :last "
                      u"ORDER BY e.%11"_s
                          .arg(p.ewesRam, p.ramsFrom, p.ramsTo, p.ram, p.ewes, p.rams, p.ramsYear, p.ewesYear,
                               p.ramsQuarter)
                          .arg(p.ewesQuarter, p.ewesFrom, p.ewe));
    s.bind(u"dam"_s, core::clipped(dam));
    s.bind(u"first"_s, birthDay - rule.scanFrom);
    s.bind(u"last"_s, birthDay - rule.scanTo);
    if (data::Result r = s.exec(); !r) {
        failedRead(r);
        return out;
    }
    while (s.next()) {
        MatingPeriod m;
        m.ram = core::clipped(s.value(0).toString());
        // Column 0 comes from the dam's row and is there in any case. Column 3 is the ram's side
        // of the join, and null there means that no ram's row matched.
        m.found = !s.value(3).isNull();
        m.fromDay = s.value(1).toInt();
        m.toDay = s.value(2).toInt();
        out.append(m);
    }
    // next() also ends the loop when a read breaks off. The rows read until then are still
    // returned, and only this result tells a short list from a whole one.
    failedRead(s.readResult());
    return out;
}

// The search starts beyond every real birth and reads the dam's rows
// backwards, so the previous birth may lie after the day being entered.
qint32 FlockBirthSave::previousBirth(const QString &dam, qint32 day)
{
    // A failure below returns 0, which is no proof that the dam has no earlier birth;
    // readFailure() tells the two apart.
    const FlockBirthTables::Births &b = m_tables.births;
    if (data::Result r = open(b.table); !r) {
        failedRead(r);
        return 0;
    }
    // Young of one litter share a day, so the row identifier settles their order.
    data::Statement s(m_session, u"SELECT %1, %2 FROM {%3} WHERE %4 = :dam ORDER BY %1 DESC, %5 DESC"_s
                                     .arg(b.day, b.type, b.table, b.dam, b.rowId));
    s.bind(u"dam"_s, core::clipped(dam));
    QList<DamBirth> rows;
    if (data::Result r = s.exec(); !r) {
        failedRead(r);
        return 0;
    }
    while (s.next())
        rows.append({s.value(0).toInt(), s.value(1).toString()});
    failedRead(s.readResult());
    return previousBirthDay(m_profile, rows, day);
}

// False also comes back when the read failed, so it means "no duplicate" only while readFailure()
// is ok. A blank identifier is no duplicate, and many rows may go without one.
bool FlockBirthSave::duplicateYoung(const QString &young, const QString &rowId)
{
    const FlockBirthTables::Births &b = m_tables.births;
    const QString id = core::clipped(young);
    if (id.isEmpty())
        return false;
    if (data::Result r = open(b.table); !r) {
        failedRead(r);
        return false;
    }
    data::Statement s(m_session, u"SELECT %1 FROM {%2} WHERE %3 = :young"_s.arg(b.rowId, b.table, b.young));
    s.bind(u"young"_s, id);
    if (data::Result r = s.exec(); !r) {
        failedRead(r);
        return false;
    }
    // The row being edited must not count against itself. With own "A1", a lone row "A1" gives
    // false, while "A1" and "B2" give true. With own empty the first row found decides.
    const QString own = core::clipped(rowId);
    while (s.next())
        if (own.isEmpty() || core::clipped(s.value(0).toString()) != own)
            return true;
    failedRead(s.readResult());
    return false;
}

// Borrows the calving service's draw and gives it just the two names set here. The lambdas hold
// the clock by reference, which is enough because `ids` ends with this call.
QString FlockBirthSave::newRowId(core::Clock &clock)
{
    CalvingTables t;
    t.births.table = m_tables.births.table;
    t.births.rowId = m_tables.births.rowId;
    CalvingSave ids(m_session, t);
    ids.setRowIdSource({[&clock] { return clock.clockNow(); }, [&clock] { return clock.random(1, 999); }});
    return ids.newRowId(clock.today());
}

// Takes its values from the session's buffers and reads neither the birth nor the dam from the
// database. save() runs the yearling before the birth row, so the births buffer must be filled
// before save() is called.
data::Result FlockBirthSave::writeYearling()
{
    const FlockBirthTables::Yearling &y = m_tables.yearling;
    const data::Dictionary &dictionary = m_session.dictionary();
    const data::TableDef *yearlings = dictionary.table(y.table.toLatin1().constData());
    const data::TableDef *births = dictionary.table(m_tables.births.table.toLatin1().constData());
    const data::TableDef *dams = dictionary.table(m_tables.animals.table.toLatin1().constData());
    if (!yearlings || !births || !dams)
        return data::Error(-1, u"FlockBirthTables.yearling ?"_s);
    data::TableAccess &out = m_session.access(*yearlings);
    const data::TableAccess &birth = m_session.access(*births);
    const data::TableAccess &dam = m_session.access(*dams);
    if (data::Result r = out.open(); !r)
        return r;
    // Values left from an earlier record would otherwise go into the new one. The yearling needs a
    // label with a buffer apart from the dam's, or her values would be wiped here before they are
    // copied.
    out.clearBuffer();
    auto copy = [&out, yearlings](const QList<QPair<QString, QString>> &columns, const data::TableAccess &from,
                                  const data::TableDef &fromDef) -> data::Result {
        for (const auto &[to, field] : columns)
            if (data::Result r = out.setSqlValue(yearlings->fieldIndex(to.toLatin1().constData()),
                                                 from.sqlValue(fromDef.fieldIndex(field.toLatin1().constData())));
                !r)
                return r;
        return {};
    };
    // Later steps overwrite earlier ones: a column named in both lists ends with the dam's value,
    // and the litter size and the mark come last. The first refused column returns before
    // insert(), so no part of a yearling is written.
    if (data::Result r = copy(y.fromBirth, birth, *births); !r)
        return r;
    if (data::Result r = copy(y.fromDam, dam, *dams); !r)
        return r;
    if (!y.litterSize.isEmpty()) {
        const QString type = birth.sqlValue(births->fieldIndex(m_tables.births.type.toLatin1().constData())).toString();
        if (data::Result r = out.setSqlValue(yearlings->fieldIndex(y.litterSize.toLatin1().constData()),
                                             litterSize(m_profile, type));
            !r)
            return r;
    }
    if (!y.mark.isEmpty())
        if (data::Result r = out.setSqlValue(yearlings->fieldIndex(y.mark.toLatin1().constData()), 1); !r)
            return r;
    return out.insert();
}

// Any error returned inside the outer transaction undoes the steps before it. The flags in `out`
// are plain memory that no rollback touches, so they are put right afterwards.
FlockBirthResult FlockBirthSave::save(const FlockBirthWrite &w)
{
    FlockBirthResult out;
    const FlockBirthTables::Animals &a = m_tables.animals;
    out.result = data::Transaction::run(m_session, [&]() -> data::Result {
        // A failure left by the form's earlier reads would otherwise refuse this save.
        m_readFailure = {};
        // A new row's identifier is already drawn but not yet stored, so an insert passes none and
        // any row with the young's identifier counts.
        if (duplicateYoung(w.young, w.insert ? QString() : w.rowId)) {
            out.duplicate = true;
            return data::Error(-1, m_profile.checks.duplicate);
        }
        // An identifier that could not be checked is not saved on trust.
        if (data::Result r = m_readFailure; !r)
            return r;
        if (w.updateDam && w.day != 0 && !a.table.isEmpty() && !a.yearlingMark.isEmpty() && !a.lastBirth.isEmpty()) {
            if (data::Result r = open(a.table); !r)
                return r;
            // A birth entered late does not move the last birth back: with day 500 stored and the
            // mark 0, day 480 changes nothing and day 520 is written. A dam still marked as a
            // yearling takes the day whatever is stored.
            data::Statement dam(m_session, u"UPDATE {%1} SET %2 = 0, %3 = :day WHERE %4 = :dam AND (%2 = 1 OR %3 < :day)"_s
                                               .arg(a.table, a.yearlingMark, a.lastBirth, a.identifier));
            dam.bind(u"day"_s, w.day);
            dam.bind(u"dam"_s, core::clipped(w.dam));
            if (data::Result r = dam.exec(); !r)
                return r;
        }
        if (w.writeYearling) {
            // A savepoint of its own: a refused yearling leaves the birth to be saved.
            const data::Result y = data::Transaction::run(m_session, [&] { return w.writeYearling(); });
            out.yearlingMade = bool(y);
            out.yearlingFailed = !y;
            out.yearling = y;
        }
        // Without a writeRow the work counts as done, and the dam and the yearling are stored
        // alone.
        return w.writeRow ? w.writeRow() : data::Result{};
    });
    // The transaction was stored whole or not at all: the row tells which.
    if (!out.result && w.settleRow)
        out.result = w.settleRow(out.result);
    // Still failed after settleRow, so a yearling made inside was rolled back with the rest and
    // must not be reported. When settleRow finds the row stored, the yearling's outcome stands.
    if (!out.result) {
        out.yearlingMade = out.yearlingFailed = false;
        out.yearling = {};
        const data::Error &e = out.result.error();
        if (out.duplicate) {
            out.message = m_profile.checks.duplicate;
        } else if (e.hasMessage()) {
            out.caption = e.message().title;
            out.message = e.message().text;
        } else {
            out.message = u"Podaci nisu upisani: baza podataka nije prihvatila upis. "_s + w.kept
                          + u" Proverite vezu sa bazom i pokušajte ponovo.\n"_s + e.engineWords();
        }
    }
    return out;
}

} // namespace flock
