/*
 * Rewrites columns of the animals and births tables from related rows, using correlated UPDATE
 * statements. Both public functions go the same way: they check that the profile names the tables
 * and columns needed, open the tables, build the SQL from those names and hand a list of marked
 * statements to runMarked(). That helper runs the list in order inside one transaction and puts
 * the mark of the failing statement on the error. Errors met before the transaction carry the mark
 * of the first statement.
 */
#include "families/cattle/calvingregister/corrections.h"

#include "common/birthregister/registersql.h"

#include "platform/data/dialect.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"

namespace cattle::birthregister {
using namespace ::common;
using namespace ::common::birthregister;

namespace {

using internal::failed;
using internal::openTables;
using internal::requireRoles;

// The statements in order, in one transaction; the first failure rolls all back.
data::Result runMarked(data::Session &session, const QList<QPair<QString, QString>> &statements,
                       const std::function<void(int, int)> &step, const QVariantMap &values = {})
{
    return data::Transaction::run(session, [&]() -> data::Result {
        for (int i = 0; i < statements.size(); ++i) {
            // Called before statement i runs, so the first number is how many are finished. For
            // two statements the calls are (0, 2) and (1, 2); the end is told by the return value.
            if (step)
                step(i, int(statements.size()));
            // The same map goes to each statement of the run, including values that a particular
            // statement does not name.
            if (data::Result r = data::exec(session, statements.at(i).second, values); !r)
                return failed(r, statements.at(i).first);
        }
        return {};
    });
}

} // namespace

data::Result correctPlaces(data::Session &session, const RegisterProfile &profile,
                           const std::function<void(int, int)> &step)
{
    const RegisterTables &t = profile.tables;
    const BirthRoles &b = t.births;
    const AnimalRoles &a = t.animals;
    const OwnerRoles &o = t.owners;
    // These names are pasted into the SQL as identifiers, so an empty one has to be stopped before
    // the text is built.
    data::Result ready = requireRoles({{"animals.table", a.table}, {"animals.identifier", a.identifier},
                                       {"animals.owner", a.owner}, {"animals.place", a.place},
                                       {"animals.tattoo", a.tattoo}, {"owners.table", o.table},
                                       {"owners.code", o.code}, {"owners.place", o.place},
                                       {"births.table", b.table}, {"births.owner", b.owner},
                                       {"births.place", b.place}, {"births.dam", b.dam},
                                       {"births.damTattoo", b.damTattoo}});
    if (ready)
        ready = openTables(session, {a.table, o.table, t.places.table, b.table});
    if (!ready)
        return failed(ready, QStringLiteral("#A "));
    // Gives the tail "FROM owners v WHERE v.code = row's owner", tied to the row being updated. It
    // is used twice per statement, once to fetch the value and once to test that the owner exists.
    const auto ownerOf = [&](const QString &table, const QString &owner) {
        return QStringLiteral("FROM {%1} v WHERE v.%3 = {%2}.%4").arg(o.table, table, o.code, owner);
    };
    // Without WHERE EXISTS the subselect would give NULL for a row with no owner and wipe the
    // place it has. "#B " demands both the owner and the dam, so a birth that lacks one of them
    // keeps both its place and its tattoo.
    return runMarked(
        session,
        {{QStringLiteral("#A "),
          QStringLiteral("UPDATE {%1} SET %3 = (SELECT v.%4 %2) WHERE EXISTS (SELECT 1 %2)")
              .arg(a.table, ownerOf(a.table, a.owner), a.place, o.place)},
         {QStringLiteral("#B "),
          QStringLiteral("UPDATE {%1} SET %4 = (SELECT v.%5 %2),"
                         " %6 = (SELECT g.%7 FROM {%3} g WHERE g.%8 = {%1}.%9)"
                         " WHERE EXISTS (SELECT 1 %2) AND EXISTS (SELECT 1 FROM {%3} g WHERE g.%8 = {%1}.%9)")
              .arg(b.table, ownerOf(b.table, b.owner), a.table, b.place, o.place, b.damTattoo, a.tattoo,
                   a.identifier, b.dam)}},
        step);
}

// Runs four updates over the animals that are not culled. "#TO " and "#O " write the same last
// service column, so their order matters: the later one decides the value that stays.
data::Result writeLastEvents(data::Session &session, const RegisterProfile &profile,
                             const std::function<void(int, int)> &step)
{
    const RegisterTables &t = profile.tables;
    const BirthRoles &b = t.births;
    const AnimalRoles &a = t.animals;
    const MatingRoles &m = t.matings;
    data::Result ready = requireRoles({{"animals.table", a.table}, {"animals.identifier", a.identifier},
                                       {"animals.status", a.status}, {"animals.culledStatus", a.culledStatus},
                                       {"animals.lastBirth", a.lastBirth}, {"animals.lastService", a.lastService},
                                       {"animals.parity", a.parity}, {"births.table", b.table},
                                       {"births.dam", b.dam}, {"births.birthDay", b.birthDay},
                                       {"births.serviceDay", b.serviceDay}, {"births.parity", b.parity},
                                       {"matings.table", m.table}, {"matings.animal", m.animal},
                                       {"matings.day", m.day}, {"matings.finding", m.finding}});
    if (ready)
        ready = openTables(session, {a.table, b.table, m.table});
    if (!ready)
        return failed(ready, QStringLiteral("#T "));
    QVariantMap values{{QStringLiteral("culled"), a.culledStatus}};
    // COALESCE keeps animals with a null status in the run, since NULL <> :culled is not true in
    // SQL and would leave them out.
    const QString notCulled = QStringLiteral(" WHERE COALESCE(%1, '') <> :culled").arg(a.status);
    // Builds an update that takes the largest value among the dam's births, or 0 when there is
    // none. For births with parity 1, 2 and 3 it writes 3. The maximum is of that column itself,
    // not the value standing in the latest birth row.
    const auto fromBirths = [&](const QString &column, const QString &value, const QString &condition) {
        return QStringLiteral("UPDATE {%1} SET %2 = COALESCE((SELECT MAX(p.%3) FROM {%4} p WHERE p.%6 = {%1}.%7%5), 0)")
                   .arg(a.table, column, value, b.table, condition, b.dam, a.identifier)
            + notCulled;
    };
    // Limits the service day and parity to births with a day. "#T " does without it, because MAX
    // skips nulls and a 0 gives the same result as no birth.
    const QString calved = QStringLiteral(" AND p.%1 <> 0 AND p.%1 IS NOT NULL").arg(b.birthDay);
    // A service counts unless its finding begins with one of the failed findings.
    const data::Dialect &d = session.dialect();
    QString succeeded;
    for (int i = 0; i < m.failedFindings.size(); ++i) {
        const QString &failedFinding = m.failedFindings.at(i);
        // Compares as many leading characters as the failed finding has: a first entry of three
        // letters tests the first three against :failed0. The row's side is put in upper case, so
        // the entries must be in upper case already. A null finding becomes an empty text and
        // counts as a success, and an empty list adds no condition.
        succeeded += QStringLiteral(" AND UPPER(%1) <> :failed%2")
                         .arg(d.substring(QStringLiteral("COALESCE(o.%1, '')").arg(m.finding), QStringLiteral("1"),
                                          QString::number(failedFinding.size())))
                         .arg(i);
        values.insert(QStringLiteral("failed%1").arg(i), failedFinding);
    }
    return runMarked(
        session,
        {{QStringLiteral("#T "), fromBirths(a.lastBirth, b.birthDay, QString())},
         {QStringLiteral("#TO "), fromBirths(a.lastService, b.serviceDay, calved)},
         {QStringLiteral("#P "), fromBirths(a.parity, b.parity, calved)},
         {QStringLiteral("#O "),
          QStringLiteral("UPDATE {%1} SET %3 = COALESCE((SELECT MAX(o.%4) FROM {%2} o WHERE o.%5 = {%1}.%6%7), 0)")
                  .arg(a.table, m.table, a.lastService, m.day, m.animal, a.identifier, succeeded)
              + notCulled}},
        step, values);
}

} // namespace cattle::birthregister
