/*
 * Turns bull-number corrections into SQL over whichever tables a BullTables names. Columns that
 * hold a number are changed or gathered by set statements, while single bull, central and log rows
 * go through the session's record buffers. Gathering fills the check table, and marking, reporting
 * and the removal of keyless bulls all read that table, so it must be filled first. The two
 * replacements share one path: renumber the columns, read the central record into its buffer, then
 * write the bull row from that buffer. Fields are looked up by name at run time, so a table that
 * lacks one is skipped rather than refused.
 */
#include "bullservice.h"

#include "platform/data/dialect.h"
#include "platform/data/exec.h"
#include "platform/data/fieldvalue.h"
#include "platform/data/lockwait.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/data/tablerelations.h"

#include <QtCore/QStringList>

namespace cattle {

namespace {

// A table of the dictionary by its label; a table a program declares outside
// it (a session's temporary table) by its SQL name (the table is open).
QString tableRef(data::Session &session, const data::TableDef &table)
{
    // The address is compared, not just the label: a definition made by sessionTable keeps the
    // label of the table it was copied from, so a lookup by label alone would send the statement
    // to the permanent table.
    if (session.dictionary().table(table.label) == &table)
        return QLatin1Char('{') + QString::fromLatin1(table.label) + QLatin1Char('}');
    return session.access(table).sqlName();
}

int fieldOf(const data::TableDef &table, const char *name) { return table.fieldIndex(name); }

QVariant valueOf(const data::TableDef &table, const void *record, const char *name)
{
    // A missing field gives an invalid QVariant, which reads as an empty string through
    // toString().
    const int f = fieldOf(table, name);
    return f < 0 ? QVariant() : data::fieldValue(table, record, f);
}

// A table without the field takes nothing; a value the field cannot hold is refused.
data::Result setValue(const data::TableDef &table, void *record, const char *name, const QVariant &value)
{
    // A missing field counts as success, so callers can offer a value to tables of differing
    // layouts; only a field that exists can refuse.
    if (const int f = fieldOf(table, name); f >= 0)
        return data::setFieldValue(table, record, f, value);
    return {};
}

// The first refusal of several settings.
data::Result firstRefusal(std::initializer_list<data::Result> results)
{
    // The braced list is evaluated in full before the call, so every setting has been tried by
    // now, in the order written; only the report stops at the first refusal.
    for (const data::Result &r : results)
        if (!r)
            return r;
    return {};
}

// The number a column holds as the bull check reads it: a wide column's first
// 15 characters, right-trimmed; no number is an empty one.
QString gatheredValue(data::Session &session, const BullColumn &column)
{
    // NULL must not reach the comparison in gatherStatement: in SQL a NULL equals nothing, so NOT
    // EXISTS would hold again for each source and add another row for the same missing number.
    const data::Dialect &d = session.dialect();
    QString e = column.column;
    if (column.wide)
        e = d.rightTrim(d.substring(e, QStringLiteral("1"), QStringLiteral("15")));
    return QStringLiteral("COALESCE(%1, '')").arg(e);
}

data::Result tagged(const data::Result &r, const QString &tag)
{
    // The code and SQL state survive the tagging, so a caller can still test the kind of failure;
    // only the text gains the prefix.
    if (r)
        return r;
    data::Error e(r.code(), tag + r.text(), r.error().sqlState());
    return e;
}

// Opens (and so creates when missing) each table, then closes it again.
data::Result openTables(data::Session &session, const QList<const data::TableDef *> &tables)
{
    // Null entries are passed over, so a program may leave a table of BullTables unset where the
    // operation does not otherwise use it. The first failure ends the loop and the tables after it
    // stay unopened.
    for (const data::TableDef *t : tables) {
        if (!t)
            continue;
        data::TableAccess &access = session.access(*t);
        if (data::Result r = access.open(); !r)
            return r;
        access.close();
    }
    return {};
}

// Each source adds the numbers not gathered yet, counted in that source.
QString gatherStatement(data::Session &session, const BullTables &tables, const BullColumn &column, CheckScope scope)
{
    QString where;
    // The condition applies only in the Live scope; with All it is ignored even when the column
    // has one.
    if (scope == CheckScope::Live && !column.live.isEmpty())
        where = QStringLiteral(" WHERE ") + column.live;
    const QString check = tableRef(session, *tables.check);
    // GROUP BY gives one row for each number within a source, and NOT EXISTS leaves out those an
    // earlier source added. With A three times in the first source, and A five times and B twice
    // in the second, the table ends with A counted 3 and B counted 2. The order of the sources
    // therefore decides the counts. The four texts go into one arg() call, so a percent sign
    // inside a condition is not taken for a placeholder.
    return QStringLiteral("INSERT INTO %1 (UNETO, TREBA, BROJ_PONAVLJANJA, KLJUC) "
                          "SELECT s.v, '', COUNT(*), 0 FROM (SELECT %2 AS v FROM %3%4) s "
                          "WHERE NOT EXISTS (SELECT 1 FROM %1 x WHERE x.UNETO = s.v) GROUP BY s.v")
        .arg(check, gatheredValue(session, column), tableRef(session, *column.table), where);
}

QString deleteAll(data::Session &session, const data::TableDef &table) { return QStringLiteral("DELETE FROM ") + tableRef(session, table); }

QString step(int n) { return QStringLiteral("#%1 ").arg(n); }

QStringList centralColumns(const data::TableDef &central)
{
    // The names are spelled out so that INSERT and SELECT can share one list, which makes the copy
    // independent of the physical column order of the two tables.
    QStringList out;
    for (int i = 0; i < central.fieldCount; ++i)
        out << QString::fromLatin1(central.fields[i].column);
    return out;
}

// Reads the central row with `key` into `table`'s buffer; RecordNotFound when there is none.
data::Result readCentral(data::Session &session, const data::TableDef &table, qint32 key)
{
    // The access is left open and the record stays in its buffer, where writeBull and the callers
    // pick it up through session.buffer().
    data::TableAccess &access = session.access(table);
    if (data::Result r = access.open(); !r)
        return r;
    access.clearBuffer();
    if (data::Result r = setValue(table, access.buffer(), "KLJUC", key); !r)
        return r;
    return access.fetch(table.keyIndex("PO_KLJUC"));
}

// Writes the bull `herdBook` (changed when it exists, added when not) from the
// central record in `central`'s buffer, through the second bull buffer.
data::Result writeBull(data::Session &session, const BullTables &tables, const data::TableDef &central,
                       const QString &herdBook, GenePair genes)
{
    // Without a second buffer the bull buffer itself is used, and its contents are overwritten.
    const data::TableDef &bulls = tables.bullsAgain ? *tables.bullsAgain : *tables.bulls;
    data::TableAccess &access = session.access(bulls);
    if (data::Result r = access.open(); !r)
        return r;
    access.clearBuffer();
    if (data::Result r = setValue(bulls, access.buffer(), "HB", herdBook); !r)
        return r;
    // Only RecordNotFound means that the bull is to be added; any other failure must not lead to
    // an insert.
    data::Result found = access.fetch(bulls.primaryKey());
    if (!found && found.code() != data::RecordNotFound)
        return found;
    if (!found) {
        // The row to be added starts from an empty buffer, and HB has to be back in place before
        // the take-over, because takeOverCentral derives HB_GOO from it.
        access.clearBuffer();
        (void)setValue(bulls, access.buffer(), "HB", herdBook);   // taken above
    }
    // The central buffer must still hold the record that readCentral fetched for this same table.
    void *central0 = session.buffer(central);
    // A program's own takeOver returns nothing and is not given `genes`, so on that path no
    // refusal is reported and the gene choice has no effect.
    if (tables.takeOver)
        tables.takeOver(central, central0, bulls, access.buffer());
    else if (data::Result r = takeOverCentral(central, central0, bulls, access.buffer(), genes); !r)
        return r;
    return found ? access.update() : access.insert();
}

} // namespace

data::TableDef sessionTable(const data::TableDef &of, const char *sqlName)
{
    // The label and field layout carry over, while links to the dictionary, relations and lookups
    // are cut. The result is a value and BullTables holds only pointers, so the caller must keep
    // it alive as long as those pointers are used.
    data::TableDef t = of;
    t.sqlName = sqlName;
    t.nameVariable = -1;
    t.workTable = true;
    t.index = -1;
    t.aliasOf = -1;
    t.relations = nullptr;
    t.relationCount = 0;
    t.lookups = nullptr;
    t.lookupCount = 0;
    return t;
}

QString printedHerdBook(const QString &herdBook, const QString &centralHerdBook)
{
    // The position comes from the central number but the cut is made in the other one: with
    // "123456" and "1234_9" the position is 4 and the result "1234". A position beyond the end of
    // `herdBook` returns it whole.
    const qsizetype cut = centralHerdBook.indexOf(QLatin1Char('_'));
    return cut < 0 ? herdBook : herdBook.left(cut);
}

QString storedBreed(const QString &breed)
{
    // The test is case-sensitive: "SIMX" becomes "SIM", while "sim" stays as it is.
    return breed.startsWith(QLatin1String("SIM")) ? QStringLiteral("SIM") : breed;
}

data::Result takeOverCentral(const data::TableDef &central, const void *centralRecord, const data::TableDef &bulls,
                             void *bullRecord, GenePair genes)
{
    // Starts as a success and takes the first refusal only; later fields are still copied, so one
    // bad value does not leave the rest of the record stale.
    data::Result refused;
    const auto set = [&](const char *name, const QVariant &value) {
        if (data::Result r = setValue(bulls, bullRecord, name, value); !r && refused)
            refused = r;
    };
    for (int i = 0; i < central.fieldCount; ++i) {
        const QByteArray name(central.fields[i].name);
        if (name == "HB" || name == "DATUM")
            continue;
        set(name.constData(), data::fieldValue(central, centralRecord, i));
    }
    // Builds the target names, ID going to ID_GOO for example; a bull table without such a field
    // skips it.
    for (const char *name : {"ID", "TETOVIR", "IME_BIKA", "RASA"})
        set((QByteArray(name) + "_GOO").constData(), valueOf(central, centralRecord, name));
    // The bull record must already carry its HB, since the printed number is cut from it.
    const QString centralHb = valueOf(central, centralRecord, "HB").toString();
    set("HB_GOO", printedHerdBook(valueOf(bulls, bullRecord, "HB").toString(), centralHb));
    if (genes == GenePair::FromCentral) {
        set("GR1", valueOf(central, centralRecord, "RASA"));
        set("G1PR", valueOf(central, centralRecord, "PROC_GEN"));
    }
    return refused;
}

data::Result replaceBullNumber(data::Session &session, const BullTables &tables, const QString &from,
                               const QString &to, NumberMatch match)
{
    // A bull without a number is not named by the records whose bull is
    // empty: they keep their empty bull.
    if (data::isBlankKey({from}))
        return {};
    const data::Dialect &d = session.dialect();
    const QVariantMap values{{QStringLiteral("to"), to.trimmed()}, {QStringLiteral("from"), from.trimmed()}};
    for (const BullColumn &c : tables.renumbered) {
        // A table nobody has written yet is created (empty) rather than failing the replacement.
        if (data::Result r = openTables(session, {c.table}); !r)
            return r;
        // The column is compared as a whole unless it is wide and First15 is asked for. A wide
        // column holding "123456789012345XY" then matches the number "123456789012345", just as
        // gatheredValue listed it.
        QString compared = c.column;
        if (match == NumberMatch::First15 && c.wide)
            compared = d.rightTrim(d.substring(c.column, QStringLiteral("1"), QStringLiteral("15")));
        // The whole column is set to the new number, so whatever stood after the first 15
        // characters of a wide one goes too.
        const QString sql = QStringLiteral("UPDATE %1 SET %2 = :to WHERE %3 = :from").arg(tableRef(session, *c.table), c.column, compared);
        if (data::Result r = data::exec(session, sql, values); !r)
            return tagged(r, QString::fromLatin1(c.table->label) + QLatin1Char('.') + c.column + QStringLiteral(": "));
    }
    return {};
}

void buildBullCheck(data::Session &session, const BullTables &tables, CheckScope scope, qint32 today,
                    const StepFailure &failed, const std::function<void()> &before)
{
    // A failed statement is reported and the run continues. `stepped` set to false keeps a
    // statement from counting as a progress step of its own.
    auto run = [&](const QString &tag, const QString &sql, const QVariantMap &values = {}, bool stepped = true) {
        if (stepped && before)
            before();
        if (data::Result r = data::exec(session, sql, values); !r && failed)
            failed(tag, r);
    };
    QList<const data::TableDef *> opened{tables.check, tables.centralCopy, tables.central, tables.bulls};
    for (const BullColumn &c : tables.gathered)
        opened << c.table;
    // An opening failure is reported with an empty tag and ends the build before any progress step
    // or change to the check's rows.
    if (data::Result r = openTables(session, opened); !r) {
        if (failed)
            failed(QString(), r);
        return;
    }
    run(QStringLiteral("#D "), deleteAll(session, *tables.check));
    const QVariantMap since{{QStringLiteral("since"), today - 730}};
    int n = 0;
    for (const BullColumn &c : tables.gathered) {
        const QString sql = gatherStatement(session, tables, c, scope);
        // The date is bound only when the statement names it: in the All scope, or for a source
        // whose condition has no date, the placeholder is absent.
        run(step(++n), sql, sql.contains(QLatin1String(":since")) ? since : QVariantMap());
    }
    // A fresh copy of the central list, then the numbers that are central HB numbers.
    const QString columns = centralColumns(*tables.central).join(QStringLiteral(", "));
    // The copy has to be refilled before the marking below, which looks the numbers up in it.
    run(QString(), deleteAll(session, *tables.centralCopy));
    run(QString(), QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3").arg(tableRef(session, *tables.centralCopy), columns,
                                                                                  tableRef(session, *tables.central)),
        {}, !tables.copyRefreshOneStep);
    const QString copy = tableRef(session, *tables.centralCopy);
    // MIN keeps the subquery to one value should several central rows share an HB. The EXISTS
    // condition leaves TREBA of the other numbers as gathered instead of setting it to NULL.
    run(tables.markTag.isEmpty() ? step(++n) : tables.markTag, QStringLiteral("UPDATE %1 SET TREBA = (SELECT MIN(c.HB) FROM %2 c WHERE UNETO = c.HB) "
                                  "WHERE EXISTS (SELECT 1 FROM %2 c WHERE UNETO = c.HB)")
                       .arg(tableRef(session, *tables.check), copy));
}

// Must stay in step with the calls in buildBullCheck: with four sources it is 1 + 4 + 2 + 1 = 8,
// or 7 when the copy's refresh is one step.
int bullCheckSteps(const BullTables &tables)
{
    // The delete, a statement for each source, the copy's refresh, the marking.
    return 1 + int(tables.gathered.size()) + (tables.copyRefreshOneStep ? 1 : 2) + 1;
}

data::Result replaceCheckedNumber(data::Session &session, const BullTables &tables, const QString &from,
                                  const QString &to, qint32 centralKey)
{
    // An empty entered number stands for the records without a bull: giving
    // them all one bull is never a correction.
    if (from.trimmed().isEmpty() || to.trimmed().isEmpty())
        return data::Error(data::BackEndError, QStringLiteral("No number to replace."));
    if (data::Result r = openTables(session, {tables.check, tables.centralCopy}); !r)
        return r;
    // The columns receive `to`, whereas the bull row is written under the HB of the central
    // record, so the caller has to pass that same HB as `to`. A key missing from the copy is found
    // only after the columns were changed, which is why all of this has to be one unit of work.
    auto work = [&]() -> data::Result {
        if (data::Result r = replaceBullNumber(session, tables, from, to, NumberMatch::First15); !r)
            return r;
        if (data::Result r = readCentral(session, *tables.centralCopy, centralKey); !r)
            return r;
        const QString herdBook = valueOf(*tables.centralCopy, session.buffer(*tables.centralCopy), "HB").toString();
        if (data::Result r = writeBull(session, tables, *tables.centralCopy, herdBook, GenePair::Keep); !r)
            return r;
        return data::exec(session, QStringLiteral("DELETE FROM %1 WHERE UNETO = :from").arg(tableRef(session, *tables.check)),
                          {{QStringLiteral("from"), from.trimmed()}});
    };
    if (tables.replaceLockWaitMs > 0)
        return data::runWithLockWait(session, tables.replaceLockWaitMs, work);
    return data::Transaction::run(session, work);
}

data::Result sendUnlinkedBulls(data::Session &session, const BullTables &tables, const QString &organisation,
                               int *rows)
{
    // Set at once, so that a failure at any later point leaves 0 there.
    if (rows)
        *rows = 0;
    if (data::Result r = openTables(session, {tables.check, tables.bulls, tables.unlinked}); !r)
        return r;
    const data::Dialect &d = session.dialect();
    const QVariantMap org{{QStringLiteral("org"), organisation.trimmed()}};
    int sent = 0;
    data::Result r = data::Transaction::run(session, [&]() -> data::Result {
        if (data::Result r = data::exec(session, QStringLiteral("DELETE FROM %1 WHERE IDOOO = :org").arg(tableRef(session, *tables.unlinked)), org);
            !r)
            return tagged(r, QStringLiteral("#A "));
        // The outer join keeps numbers without a bull, whose ID, name and breed are then sent
        // empty. A number whose bull has KLJUC 0 or NULL is sent with that bull's data, and one
        // whose bull has KLJUC 57 is left out. ID and RASA are cut to 19 characters.
        const QString sql =
            QStringLiteral("INSERT INTO %1 (IDOOO, UNETO, ID, IME, RASA, TREBA, BROJ_PONAVLJANJA) "
                           "SELECT :org, x.UNETO, COALESCE(%4, ''), COALESCE(b.IME_BIKA, ''), COALESCE(%5, ''), '', "
                           "x.BROJ_PONAVLJANJA FROM %2 x LEFT JOIN %3 b ON b.HB = x.UNETO "
                           "WHERE b.HB IS NULL OR COALESCE(b.KLJUC, 0) = 0")
                .arg(tableRef(session, *tables.unlinked), tableRef(session, *tables.check), tableRef(session, *tables.bulls),
                     d.substring(QStringLiteral("b.ID"), QStringLiteral("1"), QStringLiteral("19")),
                     d.substring(QStringLiteral("b.RASA"), QStringLiteral("1"), QStringLiteral("19")));
        return tagged(data::exec(session, sql, org, &sent), QStringLiteral("#B "));
    });
    // The insert's count is handed over only once the transaction as a whole has succeeded.
    if (r && rows)
        *rows = sent;
    return r;
}

PairingOutcome pairBull(data::Session &session, const BullTables &tables, const QString &from, qint32 centralKey)
{
    // Every return before commit() abandons the work, so no branch below needs to undo anything
    // itself.
    data::Transaction tx(session);
    if (!tx.started())
        return PairingOutcome::Failed;
    // Reads the central list itself, not the session's copy, so no bull check has to be built
    // beforehand.
    data::Result central = readCentral(session, *tables.central, centralKey);
    if (!central)
        return central.code() == data::RecordNotFound ? PairingOutcome::MissingCentral : PairingOutcome::Failed;
    const QString herdBook = valueOf(*tables.central, session.buffer(*tables.central), "HB").toString();
    // A blank `from` counts as success here, so the bull row is still refreshed and the outcome is
    // Replaced.
    if (!replaceBullNumber(session, tables, from, herdBook, NumberMatch::Whole))
        return PairingOutcome::Failed;
    if (!writeBull(session, tables, *tables.central, herdBook, GenePair::FromCentral))
        return PairingOutcome::Failed;
    return tx.commit() ? PairingOutcome::Replaced : PairingOutcome::Failed;
}

QList<PairingRow> pairingRows(data::Session &session, const BullTables &tables, const QString &organisation,
                              data::Result *result)
{
    QList<PairingRow> out;
    // An empty list can mean no rows or a failure; only `result` tells the two apart.
    data::Result r = openTables(session, {tables.pairing});
    if (r) {
        // RECNO settles the order among rows with the same central key.
        data::Statement st(session, QStringLiteral("SELECT HB, KLJUC FROM %1 WHERE IDOOO = :org ORDER BY KLJUC, RECNO")
                                        .arg(tableRef(session, *tables.pairing)));
        st.bind(QStringLiteral("org"), organisation.trimmed());
        r = st.exec();
        while (r && st.next())
            out.append({st.value(0).toString().trimmed(), qint32(st.value(1).toLongLong())});
        // next() also ends the loop when reading breaks off, so the read is checked afterwards and
        // a partial list is dropped.
        if (r && !(r = st.readResult()))
            out.clear();
    }
    if (result)
        *result = r;
    return out;
}

data::Result recordTask(data::Session &session, const BullTables &tables, const QString &organisation, int task,
                        qint32 today, qint32 clock, const QString &user, const QString &workstation)
{
    const data::TableDef &t = *tables.taskLog;
    data::TableAccess &access = session.access(t);
    if (data::Result r = access.open(); !r)
        return r;
    void *row = access.buffer();
    // Runs once for the lookup and again before an insert, so that the new row starts from a
    // cleared buffer holding just its three key values.
    auto key = [&] {
        access.clearBuffer();
        return firstRefusal({setValue(t, row, "IDOOO", organisation.trimmed()),
                             setValue(t, row, "APLIKACIJA", tables.application), setValue(t, row, "SIFRAPOSLA", task)});
    };
    if (data::Result r = key(); !r)
        return r;
    data::Result found = access.fetch(t.primaryKey());
    if (!found && found.code() != data::RecordNotFound)
        return found;
    if (!found) {
        (void)key();   // taken above
        // A new row is first added with its key alone; from there both cases meet in the update at
        // the end, which stores the date, clock, user and workstation.
        if (data::Result r = access.insert(); !r)
            return r;
    }
    if (data::Result r = firstRefusal({setValue(t, row, "DATUM", today), setValue(t, row, "VREME", clock),
                                       // texts are cut to the field's width when stored
                                       setValue(t, row, "KORISNIK", user), setValue(t, row, "RACUNAR", workstation)});
        !r)
        return r;
    return access.update();
}

data::Result removeUnusedBulls(data::Session &session, const BullTables &tables, const StepFailure &failed,
                               const std::function<void()> &before, int *removed)
{
    if (removed)
        *removed = 0;
    QList<const data::TableDef *> opened{tables.check, tables.bulls};
    for (const BullColumn &c : tables.gathered)
        opened << c.table;
    // Creating missing tables comes before the transaction. A failure here is only returned;
    // `failed` is not called.
    if (data::Result r = openTables(session, opened); !r)
        return r;
    int deleted = 0;
    data::Result r = data::Transaction::run(session, [&]() -> data::Result {
        // Unlike the run in buildBullCheck, this one hands the error back to stop the work: with a
        // source missing from the check, bulls in use would look unused and be deleted.
        auto run = [&](const QString &tag, const QString &sql) -> data::Result {
            if (before)
                before();
            data::Result r = data::exec(session, sql);
            if (!r && failed)
                failed(tag, r);
            return r;
        };
        if (data::Result r = run(QStringLiteral("#D "), deleteAll(session, *tables.check)); !r)
            return r;
        int n = 0;
        // All scope, because an old record that names a bull must keep it as much as a recent one
        // does.
        for (const BullColumn &c : tables.gathered)
            if (data::Result r = run(step(++n), gatherStatement(session, tables, c, CheckScope::All)); !r)
                return r;
        // Runs outside the helper, so neither `before` nor `failed` is called for it: with four
        // sources `before` is called five times. A bull that has a central key stays even when no
        // record names it.
        return data::exec(session,
                          QStringLiteral("DELETE FROM %1 WHERE COALESCE(KLJUC, 0) = 0 "
                                         "AND NOT EXISTS (SELECT 1 FROM %2 x WHERE x.UNETO = HB)")
                              .arg(tableRef(session, *tables.bulls), tableRef(session, *tables.check)),
                          {}, &deleted);
    });
    if (r && removed)
        *removed = deleted;
    return r;
}

} // namespace cattle
