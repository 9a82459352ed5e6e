/*
 * Moves requests between an organisation's own tables and the central ones, with the table names
 * and parts of the SQL taken from a RequestProfile. sendRequest() and sendByNumber() copy a
 * request's lines to the central table in one transaction, sharing the Send helper for steps,
 * bound values and outcome; the first marks each send with a code, the second replaces what the
 * same number sent before. Both stop when the central status row says the request is processed.
 * Afterwards checkStatus() brings that flag back to the request's head, and takeOverNumbers()
 * writes the central answers into the animals. linesLeftOut() names the lines that sendByNumber()
 * would not carry over.
 */
#include "centralexchange.h"

#include "platform/data/dialect.h"
#include "platform/data/lockwait.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tabledef.h"

#include <QtCore/QVariantMap>

namespace common::requests {

namespace {

using Internal::tableRef;

// Pads with leading zeros but never cuts: 42 at width 5 gives 00042, while 123456 stays six digits
// long.
QString digits(qint64 value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// The state of one send, living on the stack of the sending function. It holds references to the
// session, profile and context, so it must not outlive that call. values is bound to each step's
// statement and out is what the caller gets back.
struct Send
{
    data::Session &session;
    const RequestProfile &p;
    const SendContext &context;
    QVariantMap values;
    SendOutcome out;

    // Runs one step's statement; false (the outcome's message set) when the hook or the statement fails.
    bool step(SendStep which, const QString &sql, int *rows = nullptr)
    {
        // The hook runs before the SQL and can refuse the step, in which case the statement is not
        // executed. Without a hook the default Result counts as success. An empty sql makes a step
        // of the hook alone, as Commit does: the real commit is the caller's next call.
        data::Result r = context.hook ? context.hook(which) : data::Result();
        if (r && !sql.isEmpty()) {
            data::Statement s(session, sql);
            // The whole map is bound each time, even where a statement names only :broj.
            s.bind(values);
            r = s.exec();
            if (r && rows)
                *rows = s.rowsAffected();
        }
        // A hook that fails at Commit is reported as a failure while committing, so a
        // ConnectionLost from it gets the text for an uncertain arrival.
        if (!r)
            fail(r, which == SendStep::Commit);
        return bool(r);
    }
    // In Serbian what became of the request and what to do, then on a line of
    // its own "Transaction Error - ", the code, " # " and the driver's text: a
    // commit whose connection went may have reached the server; every other
    // failure rolled the send back.
    void fail(const data::Result &r, bool committing = false)
    {
        // Only the message tells the uncertain case apart; the status is Failed in both.
        // ConnectionLost in an earlier step is not uncertain, because no commit had been asked
        // for.
        const bool unknown = committing && r.code() == data::ConnectionLost;
        out.status = SendOutcome::Failed;
        out.message = (unknown ? sendMayHaveArrivedText() : sendFailedText()) + QStringLiteral("\nTransaction Error - ")
                      + QString::number(r.code()) + QStringLiteral(" # ") + r.text();
    }
};

// The central line's columns, in the central table's order, that the lines have too.
QStringList centralColumns(const data::Session &session, const RequestProfile &p)
{
    // The Latin-1 temporaries live until the end of each lookup, which is as long as the pointer
    // is needed. If either table is not in the dictionary, the list comes back empty.
    const data::TableDef *central = session.dictionary().table(p.centralLines.toLatin1().constData());
    const data::TableDef *lines = session.dictionary().table(p.lines.toLatin1().constData());
    QStringList columns;
    if (!central || !lines)
        return columns;
    // Fields are matched by name and written out as the central table's column. With A, B, C in
    // the central table and C, A in the lines the result is A, C. A central column left out this
    // way is not named in the INSERT and takes its database default.
    for (int i = 0; i < central->fieldCount; ++i) {
        if (lines->fieldIndex(central->fields[i].name) >= 0)
            columns << QString::fromLatin1(central->fields[i].column);
    }
    return columns;
}

} // namespace

// Its promise that nothing was written holds because a send's writes share one transaction, so
// this text belongs to failures that end in a rollback.
QString sendFailedText()
{
    return QStringLiteral("Zahtev nije poslat u GOO: ništa od zahteva nije upisano ni u GOO ni u zahtev, sve je ostalo "
                          "kao pre slanja. Proverite vezu sa serverom GOO i pošaljite zahtev ponovo.");
}

QString sendMayHaveArrivedText()
{
    return QStringLiteral("Veza sa serverom GOO je prekinuta dok je slanje zahteva završavano, pa se ne zna da li je "
                          "zahtev stigao u GOO. Kada se veza uspostavi, pogledajte poslato i po potrebi pošaljite "
                          "zahtev ponovo.");
}

// Only trailing spaces of the id are dropped. "AB12 " with number 42, day 45000 and clock 1234567
// gives AB12-00042-45000-1234567. The part after the id takes 20 characters when no number exceeds
// its width, so an id of up to 10 characters fits whole in the limit of 30; beyond that the cut
// falls on the last digits of the clock.
QString requestCode(const QString &organisationId, qint32 number, qint32 day, qint32 clock)
{
    QString id = organisationId;
    while (!id.isEmpty() && id.back().isSpace())
        id.chop(1);
    return (id + QLatin1Char('-') + digits(number, 5) + QLatin1Char('-') + digits(day, 5) + QLatin1Char('-')
            + digits(clock, 7))
        .left(30);
}

// The rows of earlier sends stay in the central table under their own codes, and this send adds a
// new set under a new code. The outcome is Sent, Processed when the centre has already dealt with
// the request, or Failed with a message.
SendOutcome sendRequest(data::Session &session, const RequestProfile &profile, qint32 number,
                        const SendContext &context)
{
    Send send{session, profile, context, {}, {}};
    const QString org = context.organisationId.trimmed();
    const QString code = requestCode(context.organisationId, number, context.day, context.clock);
    send.out.code = code;
    send.values = {{QStringLiteral("broj"), number}, {QStringLiteral("org_id"), org},
                   {QStringLiteral("kod"), code}, {QStringLiteral("danas"), context.day}};
    // Roles and tables are checked before the transaction starts, so a failure here leaves no part
    // of the send to undo.
    data::Result opened = Internal::requireRoles({{"head", profile.head},
                                                  {"owners", profile.owners},
                                                  {"lines", profile.lines},
                                                  {"centralLines", profile.centralLines},
                                                  {"centralStatus", profile.centralStatus}});
    if (opened)
        opened = Internal::openTables(session, {profile.head, profile.owners, profile.lines, profile.centralLines,
                                                profile.centralStatus});
    if (data::Result r = opened; !r) {
        send.fail(r);
        return send.out;
    }
    const data::Dialect &dialect = session.dialect();
    const QString head = tableRef(profile.head), lines = tableRef(profile.lines), owners = tableRef(profile.owners);
    const QString central = tableRef(profile.centralLines), status = tableRef(profile.centralStatus);
    // A bare parameter in a select list gives an engine no type to go by, hence the cast. The
    // status row's DATUM takes this date expression, while the head's DATUMS takes the day number
    // itself.
    const QString today = dialect.dayToDate(dialect.cast(QStringLiteral(":danas"), QStringLiteral("INTEGER")));
    // Central rows belong to an organisation and a number together, since two organisations can
    // use the same number. The request's own tables are filtered by BROJ alone.
    const QString mine = QStringLiteral("IDOOO = :org_id AND BROJ = :broj");

    // The send gives up when another workstation keeps the tables it writes
    // longer than the profile's wait, however long the connection waits.
    data::LockWait wait(session, profile.sendLockWaitMs);
    // Declared after wait, so it is destroyed first: on an early return the transaction ends
    // before the lock wait object goes.
    data::Transaction tx(session);
    if (!tx.started()) {
        send.fail(tx.started());
        return send.out;
    }
    // Applied once the transaction is running and before its first write, so that the status row
    // insert already falls under the shorter wait.
    if (data::Result r = wait.apply(); !r) {
        send.fail(r);
        return send.out;
    }
    // The status row of a first send; a repeated send keeps the row it finds.
    if (!send.step(SendStep::StatusRow,
                   QStringLiteral("INSERT INTO %1 (IDOOO, BROJ, DATUM, OBRADJEN, KOD) SELECT %2, %3, %4, 0, '' "
                                  "WHERE NOT EXISTS (SELECT 1 FROM %1 WHERE %5)")
                       .arg(status, dialect.cast(QStringLiteral(":org_id"), QStringLiteral("VARCHAR(20)")),
                            dialect.cast(QStringLiteral(":broj"), QStringLiteral("INTEGER")), today, mine)))
        return send.out;
    {
        // Read after the insert above, so a first send finds its own new row with 0 and goes on.
        // The inner block ends this statement before the writes that follow.
        data::Statement s(session, QStringLiteral("SELECT OBRADJEN FROM %1 WHERE %2").arg(status, mine));
        s.bind(QStringLiteral("org_id"), org);
        s.bind(QStringLiteral("broj"), number);
        data::Result r = s.exec();
        if (!r) {
            send.fail(r);
            return send.out;
        }
        // OBRADJEN 1 means the centre has processed the request. The rollback undoes what this
        // call did, and the caller gets Processed instead of an error.
        if (!s.next() || s.value(0).toInt() == 1) {
            (void)tx.rollback();
            send.out.status = SendOutcome::Processed;
            return send.out;
        }
    }
    // The same list serves the INSERT and its SELECT, so values cannot land in a neighbouring
    // column.
    const QString columns = centralColumns(session, profile).join(QStringLiteral(", "));
    // The chain stops at the first failing step, and the order matters. Clearing KOD in the lines
    // makes the copies arrive with an empty code, and CentralCodes then marks just those. After a
    // resend of three lines the centre holds three rows with the old code and three with the new
    // one. HeadTotals counts lines by :kod, so it has to follow LineCodes. Commit comes last and
    // only gives the hook its turn.
    const bool ok =
        send.step(SendStep::ClearCodes, QStringLiteral("UPDATE %1 SET KOD = '' WHERE BROJ = :broj").arg(lines))
        && send.step(SendStep::CentralLines,
                     QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 WHERE BROJ = :broj").arg(central, columns, lines),
                     &send.out.lines)
        && send.step(SendStep::CentralCodes,
                     QStringLiteral("UPDATE %1 SET KOD = :kod WHERE %2 AND KOD = ''").arg(central, mine))
        && send.step(SendStep::LineCodes, QStringLiteral("UPDATE %1 SET KOD = :kod WHERE BROJ = :broj").arg(lines))
        && send.step(SendStep::HeadTotals,
                     QStringLiteral("UPDATE %1 SET UKGRLA = (SELECT COUNT(*) FROM %2 l WHERE l.BROJ = :broj AND "
                                    "l.KOD = :kod), UKVLASNIKA = (SELECT COUNT(*) FROM %3 v WHERE v.BROJ = :broj) "
                                    "WHERE BROJ = :broj")
                         .arg(head, lines, owners))
        && send.step(SendStep::StatusDate, QStringLiteral("UPDATE %1 SET DATUM = %2 WHERE %3").arg(status, today, mine))
        && send.step(SendStep::Head,
                     QStringLiteral("UPDATE %1 SET PREUZET = 0, DATUMS = :danas, KOD = :kod WHERE BROJ = :broj").arg(head))
        && send.step(SendStep::Commit, QString());
    if (!ok)
        return send.out;   // the transaction rolls back when it goes
    // Only here is the outcome open when the connection goes, which is why fail() is told that
    // this was the commit.
    if (data::Result r = tx.commit(); !r) {
        send.fail(r, true);
        return send.out;
    }
    // Set only after the commit succeeded. The code and the line count are filled in earlier, so
    // they can be present in a Failed outcome as well and prove nothing without this status.
    send.out.status = SendOutcome::Sent;
    return send.out;
}

namespace {

// Shared by sendByNumber() and linesLeftOut(), so the list of left out lines is refused for the
// same missing roles as the send itself.
data::Result sendRoles(const RequestProfile &p)
{
    return Internal::requireRoles({{"head", p.head},
                                   {"lines", p.lines},
                                   {"lineAnimal", p.lineAnimal},
                                   {"centralLines", p.centralLines},
                                   {"centralStatus", p.centralStatus},
                                   {"sendSource", p.sendSource}});
}

} // namespace

// Works without a code: a request is known at the centre by organisation and number, and sending
// it again replaces its lines. Columns and values come from the profile's sendColumns and the rows
// from its sendSource, which must give the request's lines the alias l because the filter is on
// l.BROJ.
SendOutcome sendByNumber(data::Session &session, const RequestProfile &profile, qint32 number,
                         const SendContext &context)
{
    Send send{session, profile, context, {}, {}};
    const QString org = context.organisationId.trimmed();
    send.values = {{QStringLiteral("broj"), number}, {QStringLiteral("org_id"), org},
                   {QStringLiteral("danas"), context.day}};
    data::Result opened = sendRoles(profile);
    // An empty list would build an INSERT without columns. An error already found by the role
    // check is kept.
    if (opened && profile.sendColumns.isEmpty())
        opened = data::Error(data::BadDeclaration, QStringLiteral("The request profile names no sendColumns."));
    QStringList tables{profile.head, profile.lines, profile.centralLines, profile.centralStatus};
    // sendSource can read further tables, and those are opened along with the ones written to.
    tables += profile.sourceTables;
    if (opened)
        opened = Internal::openTables(session, tables);
    if (!opened) {
        send.fail(opened);
        return send.out;
    }
    const data::Dialect &dialect = session.dialect();
    const QString head = tableRef(profile.head);
    const QString central = tableRef(profile.centralLines), status = tableRef(profile.centralStatus);
    const QString today = dialect.dayToDate(dialect.cast(QStringLiteral(":danas"), QStringLiteral("INTEGER")));
    const QString broj = dialect.cast(QStringLiteral(":broj"), QStringLiteral("INTEGER"));
    const QString orgId = dialect.cast(QStringLiteral(":org_id"), QStringLiteral("VARCHAR(20)"));
    const QString mine = QStringLiteral("IDOOO = :org_id AND BROJ = :broj");
    QStringList columns, values;
    // columns and values grow together, so position n of one belongs to position n of the other.
    // Inside the expressions :broj and :org_id are replaced by their casts, as they may stand
    // alone in the select list. The replacement is plain text and would also hit a longer
    // parameter name that begins the same way. Besides these two only :danas is bound.
    for (const LineColumn &c : profile.sendColumns) {
        columns << c.column;
        QString e = c.expression;
        e.replace(QStringLiteral(":broj"), broj);
        e.replace(QStringLiteral(":org_id"), orgId);
        values << e;
    }

    data::LockWait wait(session, profile.sendLockWaitMs);
    data::Transaction tx(session);
    if (!tx.started()) {
        send.fail(tx.started());
        return send.out;
    }
    if (data::Result r = wait.apply(); !r) {
        send.fail(r);
        return send.out;
    }
    // Adds a row at most once: the first send inserts it with OBRADJEN 0, while a later one finds
    // it, inserts nothing and still counts as a successful step.
    if (!send.step(SendStep::StatusRow,
                   QStringLiteral("INSERT INTO %1 (IDOOO, BROJ, DATUM, OBRADJEN) SELECT %2, %3, %4, 0 "
                                  "WHERE NOT EXISTS (SELECT 1 FROM %1 WHERE %5)")
                       .arg(status, orgId, broj, today, mine)))
        return send.out;
    {
        data::Statement s(session, QStringLiteral("SELECT OBRADJEN FROM %1 WHERE %2").arg(status, mine));
        s.bind(send.values);
        data::Result r = s.exec();
        if (!r) {
            send.fail(r);
            return send.out;
        }
        // Checked before the delete below, so the lines of a request the centre has processed are
        // not replaced.
        if (!s.next() || s.value(0).toInt() == 1) {
            (void)tx.rollback();
            send.out.status = SendOutcome::Processed;
            return send.out;
        }
    }
    // The old central lines go before the new ones come; the other way round the delete would take
    // the fresh copies too. If five lines were sent and one was since removed, a resend leaves
    // four, not nine. Should the insert fail, the rollback brings the deleted lines back.
    const bool ok =
        send.step(SendStep::ClearCentral, QStringLiteral("DELETE FROM %1 WHERE %2").arg(central, mine))
        && send.step(SendStep::CentralLines,
                     QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 WHERE l.BROJ = :broj")
                         .arg(central, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")),
                              profile.sendSource),
                     &send.out.lines)
        && send.step(SendStep::StatusDate, QStringLiteral("UPDATE %1 SET DATUM = %2 WHERE %3").arg(status, today, mine))
        && send.step(SendStep::Head,
                     QStringLiteral("UPDATE %1 SET PREUZET = 0, DATUMS = :danas WHERE BROJ = :broj").arg(head))
        && send.step(SendStep::Commit, QString());
    if (!ok)
        return send.out;
    if (data::Result r = tx.commit(); !r) {
        send.fail(r, true);
        return send.out;
    }
    send.out.status = SendOutcome::Sent;
    return send.out;
}

// Uses the same sendSource and number as sendByNumber(), so it shows what that send would miss. If
// the lines hold A, B and C and the source yields only A and C, the result is B. An empty list can
// also mean failure, so a caller has to look at error to tell the two apart.
QStringList linesLeftOut(data::Session &session, const RequestProfile &profile, qint32 number, data::Result *error)
{
    QStringList animals;
    data::Result r = sendRoles(profile);
    QStringList tables{profile.lines};
    tables += profile.sourceTables;
    if (r)
        r = Internal::openTables(session, tables);
    if (r) {
        const QString lines = tableRef(profile.lines);
        // The outer table is x because l is taken by the lines inside sendSource.
        data::Statement s(session, QStringLiteral("SELECT x.%1 FROM %2 x WHERE x.BROJ = :broj AND NOT EXISTS "
                                                  "(SELECT 1 FROM %3 WHERE l.BROJ = x.BROJ AND l.%1 = x.%1) "
                                                  "ORDER BY x.%1")
                                       .arg(profile.lineAnimal, lines, profile.sendSource));
        s.bind(QStringLiteral("broj"), number);
        r = s.exec();
        while (r && s.next())
            animals << s.value(0).toString();
        // The loop also ends when reading breaks off, so the read result is asked for afterwards
        // and a partial list is dropped.
        if (r && !(r = s.readResult()))
            animals.clear();
    }
    if (error)
        *error = r;
    return animals;
}

// Reads the flag from the centre and writes it to the request's head. A request without a central
// row is no error: the result is good, found stays false and the head is left as it was.
data::Result checkStatus(data::Session &session, const RequestProfile &profile, const QString &organisationId,
                         qint32 number, bool *found)
{
    if (found)
        *found = false;
    if (data::Result r = Internal::requireRoles({{"head", profile.head}, {"centralStatus", profile.centralStatus}}); !r)
        return r;
    if (data::Result r = Internal::openTables(session, {profile.head, profile.centralStatus}); !r)
        return r;
    data::Statement s(session, QStringLiteral("SELECT OBRADJEN FROM %1 WHERE IDOOO = :org_id AND BROJ = :broj")
                                   .arg(tableRef(profile.centralStatus)));
    s.bind(QStringLiteral("org_id"), organisationId.trimmed());
    s.bind(QStringLiteral("broj"), number);
    data::Result r = s.exec();
    if (!r || !s.next())
        return r;
    const int processed = s.value(0).toInt();
    // Set before the head is updated, so found can be true together with a failed result.
    if (found)
        *found = true;
    data::Statement u(session, QStringLiteral("UPDATE %1 SET OBRADJEN = :o WHERE BROJ = :broj").arg(tableRef(profile.head)));
    u.bind(QStringLiteral("o"), processed);
    u.bind(QStringLiteral("broj"), number);
    return u.exec();
}

// Fills the animals from the central answers to one request and code, in a single UPDATE. rows is
// the number of animals changed and is set only on success.
StepResult takeOverNumbers(data::Session &session, const RequestProfile &profile, const QString &organisationId,
                           qint32 number, const QString &code, bool markSupplement)
{
    StepResult out;
    out.tag = markSupplement ? QStringLiteral(" #ax ") : QStringLiteral(" #a ");
    // A profile can keep the answers in a table of their own; otherwise they are read from the
    // table the lines were sent to.
    const QString &answers = profile.takeOverLines.isEmpty() ? profile.centralLines : profile.takeOverLines;
    out.result = Internal::requireRoles({{"animals", profile.animals},
                                         {"centralLines", answers},
                                         {"lineAnimal", profile.lineAnimal},
                                         {"animalIdentifier", profile.animalIdentifier},
                                         {"takeOverCentral", profile.takeOverCentral},
                                         {"takeOverAnimal", profile.takeOverAnimal}});
    if (out.result)
        out.result = Internal::openTables(session, {profile.animals, answers});
    if (!out.result)
        return out;
    // The central line of the animal under this request and code that carries a number to take.
    const QString organisation = profile.takeOverOrganisation.isEmpty()
                                     ? QString()
                                     : QStringLiteral("c.%1 = :org_id AND ").arg(profile.takeOverOrganisation);
    // This tail is used in each value's subquery and again in the EXISTS, so both look at the same
    // lines; a is the animal being updated. The test for a non-empty KOD keeps an empty code
    // argument from matching lines that were never given one.
    const QString line = QStringLiteral("FROM %1 c WHERE %2c.BROJ = :broj AND c.KOD = :kod "
                                        "AND c.KOD <> '' AND c.%3 = a.%4 AND (%5)")
                             .arg(tableRef(answers), organisation, profile.lineAnimal, profile.animalIdentifier,
                                  profile.takeOverCentral);
    // Every column from one and the same central line (the one of the highest
    // values, in the order of the columns): a number and its part from two
    // different lines of the animal would make a number nobody gave.
    QStringList order;
    // With lines (7, 1) and (5, 9) for two columns, sorting by both descending puts (7, 1) first,
    // so the animal gets 7 and 1 and never 7 and 9. The subqueries must share this full order for
    // that to hold.
    for (const auto &entry : profile.takeOverSet)
        order << entry.second + QStringLiteral(" DESC");
    QStringList set;
    for (const auto &[column, value] : profile.takeOverSet)
        set << QStringLiteral("%1 = (%2)").arg(
            column, session.dialect().selectLimited(value + u' ' + line + QStringLiteral(" ORDER BY ") + order.join(u", "), 1));
    if (markSupplement && !profile.supplementMark.isEmpty())
        set << profile.supplementMark + QStringLiteral(" = 1");
    // Without the EXISTS, an animal that has no matching line would get NULL from the subqueries
    // and lose the values it had.
    data::Statement s(session, session.dialect().update(tableRef(profile.animals), QStringLiteral("a"),
                                                        set.join(QStringLiteral(", ")),
                                                        QStringLiteral("(%1) AND EXISTS (SELECT 1 %2)")
                                                            .arg(profile.takeOverAnimal, line)));
    // The parameter is in the SQL only when the profile names an organisation column, so it is
    // bound under the same condition.
    if (!organisation.isEmpty())
        s.bind(QStringLiteral("org_id"), organisationId.trimmed());
    s.bind(QStringLiteral("broj"), number);
    s.bind(QStringLiteral("kod"), code);
    out.result = s.execInTransaction();
    if (out.result)
        out.rows = s.rowsAffected();
    return out;
}

} // namespace common::requests
