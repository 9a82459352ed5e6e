/*
 * Builds and runs the SQL that fills, refreshes, counts and clears the lines of a request and
 * keeps its owner rows in step with them. Tables, columns and conditions come from the profile as
 * text, so a role check catches empty names before a chain of steps starts. The step functions
 * report through StepResult, and the request-level functions chain them in one transaction that
 * stops at the first failure. The order in a chain matters: lines first, then what is derived from
 * them, then owner rows, and head totals last.
 */
#include "requestlines.h"

#include "common/roles/rolemap.h"
#include "platform/core/picture.h"
#include "platform/data/dialect.h"
#include "platform/data/opentables.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <QtCore/QVariantMap>

namespace common::requests {

namespace Internal {

// Puts a label into the braces by which the SQL here names its tables, so that 'x' becomes '{x}'.
// The profile's source text is spliced in without this and must bring its own notation.
QString tableRef(const QString &label)
{
    return QLatin1Char('{') + label + QLatin1Char('}');
}

// The callback makes the error for a label: its text is the label with a question mark, so the
// message shows which table is meant.
data::Result openTables(data::Session &session, const QStringList &labels)
{
    return data::checkTableList(session, labels,
                             [](const QString &label) { return data::Error(data::BackEndError, label + QLatin1Char('?')); });
}

// Keeps the tag on success as well as on failure, so that a message can name the step. rows is
// written only after success. No transaction is started here; a caller whose steps must stand or
// fall together opens one around them.
StepResult runStep(data::Session &session, const QString &tag, const QString &sql, const QVariantMap &values)
{
    StepResult out;
    out.tag = tag;
    data::Statement s(session, sql);
    s.bind(values);
    out.result = s.exec();
    if (out.result)
        out.rows = s.rowsAffected();
    return out;
}

// Collects every missing role before answering, so one error can list several, as in "The request
// profile names no head, owners." The check receives pointers into the argument list, which stays
// alive for the whole call.
data::Result requireRoles(std::initializer_list<Role> roles)
{
    RoleCheck check;
    for (const Role &role : roles)
        check.need({{role.name, &role.value}});
    if (check.missing.isEmpty())
        return {};
    return data::Error(data::BadDeclaration,
                       QStringLiteral("The request profile names no %1.").arg(check.missing.join(u", ")));
}

} // namespace Internal

namespace {

using Internal::tableRef;

StepResult run(data::Session &session, const QString &tag, const QString &sql, const QVariantMap &values)
{
    return Internal::runStep(session, tag, sql, values);
}

// No table names are read out of the profile's source text, so whatever it selects from has to be
// listed in sourceTables to be opened here.
QStringList profileTables(const RequestProfile &p)
{
    QStringList labels{p.head, p.owners, p.lines, p.events};
    labels += p.sourceTables;
    return labels;
}

// The tables of the line operations opened, once the roles they name are filled.
StepResult opened(data::Session &session, const RequestProfile &p)
{
    // lineBirthDay and lineBirthDate are not demanded here. setLastCalving asks for them itself,
    // so operations that leave calvings alone work without them.
    StepResult out;
    out.result = Internal::requireRoles({{"head", p.head},
                                         {"owners", p.owners},
                                         {"lines", p.lines},
                                         {"events", p.events},
                                         {"lineAnimal", p.lineAnimal},
                                         {"lineOwner", p.lineOwner},
                                         {"animalIdentifier", p.animalIdentifier},
                                         {"animalAlias", p.animalAlias},
                                         {"eventAnimal", p.eventAnimal},
                                         {"eventDate", p.eventDate},
                                         {"source", p.source}});
    if (out.result)
        out.result = Internal::openTables(session, profileTables(p));
    return out;
}

// "INSERT INTO lines (columns) SELECT values FROM source WHERE condition".
QString insertLines(data::Session &session, const RequestProfile &p, const QString &condition)
{
    // SQL pairs the two lists by position, so a column without an expression has to be left out of
    // both.
    QStringList columns, values;
    const data::Dialect &dialect = session.dialect();
    for (const LineColumn &c : p.lineColumns) {
        if (c.expression.isEmpty())
            continue;
        columns << c.column;
        QString e = c.expression;
        // A bare parameter in a SELECT list has no column beside it to take a type from, hence the
        // casts. The replacement is purely textual: an expression must not use another parameter
        // whose name merely begins with :broj or :org_id.
        e.replace(QStringLiteral(":broj"), dialect.cast(QStringLiteral(":broj"), QStringLiteral("INTEGER")));
        e.replace(QStringLiteral(":org_id"), dialect.cast(QStringLiteral(":org_id"), QStringLiteral("VARCHAR(20)")));
        values << e;
    }
    // One arg call fills all five places, so a percent sign inside an expression or condition is
    // not mistaken for a placeholder.
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 WHERE %5")
        .arg(tableRef(p.lines), columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")), p.source,
             condition);
}

// These are the parameters a line expression can rely on. fillAnimal and animalLineValues add only
// :idg, so an expression that used a selection value such as :rasa would find it bound in
// fillLines alone.
QVariantMap lineValues(const QString &organisationId, qint32 number)
{
    return {{QStringLiteral("broj"), number}, {QStringLiteral("org_id"), organisationId.trimmed()}};
}

// Runs `work` in one transaction; the first failed step is the answer and undoes everything.
template<class Work>
StepResult inTransaction(data::Session &session, const RequestProfile &p, Work &&work)
{
    // Roles and tables are checked before the transaction starts, so a failure at this point has
    // nothing to undo.
    if (StepResult r = opened(session, p); !r.ok())
        return r;
    // Holds the result of the work on success too, which is how its tag and row count reach the
    // caller.
    StepResult failed;
    const data::Result r = data::Transaction::run(session, [&]() -> data::Result {
        failed = work();
        return failed.result;
    });
    // A failed step is returned in preference to the transaction's result because it carries the
    // tag of the statement that failed.
    if (!failed.ok())
        return failed;
    failed.result = r;   // a commit that failed
    return failed;
}

} // namespace

// Tag and text are joined without a separator, so a tag brings its own blank: code 5, tag "#F "
// and text "x" give "5 #F x".
QString StepResult::message() const
{
    return QString::number(result.code()) + QLatin1Char(' ') + tag + result.text();
}

// Gives the highest BROJ plus one, so 41 leads to 42. On an empty table MAX still returns one row,
// holding NULL, which toInt reads as 0, and numbering starts at 1. A result of 0 means failure;
// error, which may be null, then says why.
qint32 nextRequestNumber(data::Session &session, const RequestProfile &profile, data::Result *error)
{
    data::Result r = Internal::requireRoles({{"head", profile.head}});
    if (r)
        r = Internal::openTables(session, {profile.head});
    qint32 next = 0;
    if (r) {
        data::Statement s(session, QStringLiteral("SELECT MAX(BROJ) FROM %1").arg(tableRef(profile.head)));
        r = s.exec();
        if (r)
            next = (s.next() ? s.value(0).toInt() : 0) + 1;
    }
    if (error)
        *error = r;
    return r ? next : 0;
}

// The digit does not mean the same in both pairs: #A1 is the fill without the first-calver limit,
// while #B1 is the one with it.
QString fillTag(const Selection &selection)
{
    if (selection.withoutLinear)
        return selection.firstCalversOnly ? QStringLiteral("#A ") : QStringLiteral("#A1 ");
    return selection.firstCalversOnly ? QStringLiteral("#B1 ") : QStringLiteral("#B ");
}

// Each condition is bracketed so that an OR inside a profile text cannot escape the joining AND:
// the result reads (a) AND (b) AND (c). A limit the selection asks for is left out when the
// profile has no text for it, since empty brackets would not be valid SQL. The eligibility text is
// added unconditionally and so must not be empty.
QString fillStatement(data::Session &session, const RequestProfile &profile, const Selection &selection)
{
    QStringList conditions{QLatin1Char('(') + profile.eligibility + QLatin1Char(')')};
    if (!selection.withoutLinear && !profile.linearEvaluated.isEmpty())
        conditions << QLatin1Char('(') + profile.linearEvaluated + QLatin1Char(')');
    if (selection.firstCalversOnly && !profile.firstCalver.isEmpty())
        conditions << QLatin1Char('(') + profile.firstCalver + QLatin1Char(')');
    return insertLines(session, profile, conditions.join(QStringLiteral(" AND ")));
}

// Returns the number of lines inserted, before any removal by a later step. The tables are checked
// here again although inTransaction has done so, because the function can also be called on its
// own.
StepResult fillLines(data::Session &session, const RequestProfile &profile, const QString &organisationId,
                     qint32 number, const Selection &selection)
{
    if (StepResult r = opened(session, profile); !r.ok())
        return r;
    QVariantMap values = lineValues(organisationId, number);
    // All selection values are bound whether or not the limits they belong to were added to the
    // statement.
    values.insert({{QStringLiteral("sluzba"), selection.service},
                   {QStringLiteral("rasa"), selection.breed},
                   {QStringLiteral("od"), selection.from},
                   {QStringLiteral("do"), selection.to},
                   {QStringLiteral("vlasnik"), selection.owner}});
    return run(session, fillTag(selection), fillStatement(session, profile, selection), values);
}

// Neither the eligibility text nor a selection is applied: the identifier alone decides, so an
// animal can be put on a request that the general fill would pass over. An animal the source does
// not hold gives success with 0 rows.
StepResult fillAnimal(data::Session &session, const RequestProfile &profile, const QString &organisationId,
                      qint32 number, const QString &animal)
{
    if (StepResult r = opened(session, profile); !r.ok())
        return r;
    QVariantMap values = lineValues(organisationId, number);
    values.insert(QStringLiteral("idg"), animal);
    const QString condition = QStringLiteral("%1.%2 = :idg").arg(profile.animalAlias, profile.animalIdentifier);
    return run(session, QString(), insertLines(session, profile, condition), values);
}

// Computes what fillAnimal would insert, but only reads it. An empty map comes back both for a
// failure and for an animal that is not in the source; error tells the two apart.
QVariantMap animalLineValues(data::Session &session, const RequestProfile &profile, const QString &organisationId,
                             qint32 number, const QString &animal, data::Result *error)
{
    QVariantMap line;
    StepResult r = opened(session, profile);
    if (r.ok()) {
        const data::Dialect &d = session.dialect();
        QStringList columns, values;
        for (const LineColumn &c : profile.lineColumns) {
            if (c.expression.isEmpty())
                continue;
            columns << c.column;
            QString e = c.expression;
            e.replace(QStringLiteral(":broj"), d.cast(QStringLiteral(":broj"), QStringLiteral("INTEGER")));
            e.replace(QStringLiteral(":org_id"), d.cast(QStringLiteral(":org_id"), QStringLiteral("VARCHAR(20)")));
            values << e;
        }
        data::Statement s(session, QStringLiteral("SELECT %1 FROM %2 WHERE %3.%4 = :idg")
                                       .arg(values.join(QStringLiteral(", ")), profile.source, profile.animalAlias,
                                            profile.animalIdentifier));
        QVariantMap bound = lineValues(organisationId, number);
        bound.insert(QStringLiteral("idg"), animal);
        s.bind(bound);
        r.result = s.exec();
        // Only the first row is used. columns was filled in step with the select list, so position
        // i names the same column in both.
        if (r.result && s.next())
            for (int i = 0; i < columns.size(); ++i)
                line.insert(columns.at(i), s.value(i));
    }
    if (error)
        *error = r.result;
    return line;
}

// Takes lines off this request, not off the others. If request 7 holds animals A and B and request
// 5 already holds A, the call for 7 leaves it with B, and request 5 is unchanged.
StepResult removeLinesOnOtherRequests(data::Session &session, const RequestProfile &profile, qint32 number)
{
    const QString lines = tableRef(profile.lines);
    return run(session, profile.removalTag,
               QStringLiteral("DELETE FROM %1 WHERE BROJ = :broj AND %2 IN (SELECT o.%2 FROM %1 o WHERE o.BROJ <> :broj)")
                   .arg(lines, profile.lineAnimal),
               {{QStringLiteral("broj"), number}});
}

// Takes the latest calving up to the request date: from event dates 0, 100, 250 and 400 and a
// request date of 300 it stores 250. An animal without such an event gets NULL, and its date
// column follows. An empty animal means all lines of the request.
StepResult setLastCalving(data::Session &session, const RequestProfile &profile, qint32 number, qint32 requestDate,
                          const QString &animal)
{
    StepResult r;
    r.tag = QStringLiteral("#F ");
    r.result = Internal::requireRoles({{"lineBirthDay", profile.lineBirthDay}, {"lineBirthDate", profile.lineBirthDate}});
    if (!r.ok())
        return r;
    // The restriction is shared by both updates, so the date is recomputed for exactly the lines
    // whose day was set.
    const QString one = animal.isEmpty() ? QString() : QStringLiteral(" AND l.%1 = :idg").arg(profile.lineAnimal);
    const QVariantMap values{{QStringLiteral("broj"), number}, {QStringLiteral("datum"), requestDate},
                             {QStringLiteral("idg"), animal}};
    const data::Dialect &d = session.dialect();
    r = run(session, QStringLiteral("#F "),
            d.update(tableRef(profile.lines), QStringLiteral("l"),
                     // A row whose calving date is 0 (a test day) is no calving.
                     QStringLiteral("%5 = (SELECT MAX(p.%2) FROM %1 p WHERE p.%3 = l.%4 AND p.%2 <> 0 AND p.%2 <= :datum)")
                         .arg(tableRef(profile.events), profile.eventDate, profile.eventAnimal, profile.lineAnimal,
                              profile.lineBirthDay),
                     QStringLiteral("l.BROJ = :broj") + one),
            values);
    if (!r.ok())
        return r;
    // Has to come second, as it converts the day that #F has just stored. The CASE passes NULL
    // through without handing it to the conversion.
    const QString day = QStringLiteral("l.") + profile.lineBirthDay;
    return run(session, QStringLiteral("#F1 "),
               d.update(tableRef(profile.lines), QStringLiteral("l"),
                        QStringLiteral("%1 = CASE WHEN %2 IS NULL THEN NULL ELSE %3 END")
                            .arg(profile.lineBirthDate, day, d.dayToDate(day)),
                        QStringLiteral("l.BROJ = :broj") + one),
               values);
}

// The rebuild in three statements, so that an owner whose count stays can keep its mark:
// the rows of owners without lines go, the others take their new count, the new owners come.
StepResult rebuildOwners(data::Session &session, const RequestProfile &profile, qint32 number, DoneMarks marks)
{
    const QString owners = tableRef(profile.owners), lines = tableRef(profile.lines);
    const QString &o = profile.lineOwner;
    const QVariantMap values{{QStringLiteral("broj"), number}};
    // Removing stale owners first leaves only rows that still have lines, so the update that
    // follows never writes a count of 0.
    StepResult r = run(session, QStringLiteral("#F2 "),
                       QStringLiteral("DELETE FROM %1 WHERE BROJ = :broj AND %3 NOT IN "
                                      "(SELECT l.%3 FROM %2 l WHERE l.BROJ = :broj)")
                           .arg(owners, lines, o),
                       values);
    if (!r.ok())
        return r;
    const QString count = QStringLiteral("(SELECT COUNT(*) FROM %1 l WHERE l.BROJ = v.BROJ AND l.%2 = v.%2)").arg(lines, o);
    // In the CASE, v.UKGRLA is still the old count, because an UPDATE evaluates its right-hand
    // sides on the row as it was. With 4 lines before and after, GOTOV stays; with 5 now, it drops
    // to 0. Only the count is compared, not which animals make it up.
    const QString done = marks == DoneMarks::KeptWhenUnchanged
                             ? QStringLiteral("CASE WHEN v.UKGRLA = %1 THEN v.GOTOV ELSE 0 END").arg(count)
                             : QStringLiteral("0");
    r = run(session, QStringLiteral("#F2 "),
            session.dialect().update(owners, QStringLiteral("v"), QStringLiteral("GOTOV = %1, UKGRLA = %2").arg(done, count),
                                     QStringLiteral("v.BROJ = :broj")),
            values);
    if (!r.ok())
        return r;
    // The insert groups by request and owner alone, so any further owner column needs an
    // aggregate. MIN picks one value where the lines of an owner differ, and there is still a
    // single row per owner.
    QString columns, taken;
    for (const QString &c : profile.ownerColumns) {
        columns += QStringLiteral(", ") + c;
        taken += QStringLiteral(", MIN(l.%1)").arg(c);
    }
    // NOT IN skips the owners already updated above, who would otherwise get a second row. The
    // result's rows count only the owners added here, so callers that want to report lines have to
    // put their own number back.
    return run(session, QStringLiteral("#F3 "),
               QStringLiteral("INSERT INTO %1 (BROJ, %3%4, UKGRLA, GOTOV) SELECT l.BROJ, l.%3%5, COUNT(*), 0 FROM %2 l "
                              "WHERE l.BROJ = :broj AND l.%3 NOT IN (SELECT v.%3 FROM %1 v WHERE v.BROJ = :broj) "
                              "GROUP BY l.BROJ, l.%3")
                   .arg(owners, lines, o, columns, taken),
               values);
}

// Leaves lines whose animal has gone from the source as they are, and adds or removes none. Only
// :broj is bound, so a refreshed column's expression may use no other parameter, and the profile
// has to mark at least one column with an expression as refreshed, or the SET list would be empty.
StepResult refreshLines(data::Session &session, const RequestProfile &profile, qint32 number)
{
    if (StepResult r = opened(session, profile); !r.ok())
        return r;
    QStringList set;
    for (const LineColumn &c : profile.lineColumns) {
        if (c.refreshed && !c.expression.isEmpty())
            set << c.column + QStringLiteral(" = ") + c.expression;
    }
    // One UPDATE ... FROM over the fill's source: the line of every animal that is still
    // in the register takes the register's values.
    const QString sql = session.dialect().update(
        tableRef(profile.lines), QStringLiteral("l"), set.join(QStringLiteral(", ")),
        QStringLiteral("%1.%2 = l.%3 AND l.BROJ = :broj").arg(profile.animalAlias, profile.animalIdentifier, profile.lineAnimal),
        profile.source);
    return run(session, QStringLiteral("#"), sql, {{QStringLiteral("broj"), number}});
}

// Returns -1 on failure, so that 0 can be trusted to mean a request without lines. Roles and
// tables are not checked here.
int requestLineCount(data::Session &session, const RequestProfile &profile, qint32 number, data::Result *error)
{
    data::Statement s(session, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE BROJ = :broj").arg(tableRef(profile.lines)));
    s.bind(QStringLiteral("broj"), number);
    data::Result r = s.exec();
    const int count = r && s.next() ? s.value(0).toInt() : -1;
    if (error)
        *error = r;
    return count;
}

// Explains to the user why a request ended up without lines. filled is the number inserted before
// the removal, as fillRequest and fillRequestLines report it: above 0 means every animal was taken
// off again because of other requests, 0 means that none met the conditions.
QString emptyFillText(const Selection &selection, int filled)
{
    if (filled > 0)
        return QStringLiteral("Na zahtev nije upisano nijedno grlo: sva izabrana grla (%1) već su na drugim zahtevima, "
                              "pa su uklonjena sa ovog.")
            .arg(filled);
    // These conditions are fixed wording and are not read from the profile. A change to the
    // eligibility text there has to be repeated here, or the message will explain the wrong rules.
    QStringList rules{QStringLiteral("vlasnik aktivan i iz službe %1").arg(selection.service),
                      QStringLiteral("rasa %1").arg(selection.breed.trimmed()),
                      QStringLiteral("bez HB i RB broja"), QStringLiteral("nije izlučeno ni junica")};
    if (!selection.withoutLinear)
        rules << QStringLiteral("linearno ocenjeno");
    if (selection.firstCalversOnly) {
        const auto date = [](qint32 day) { return core::Picture::cached(QStringLiteral("@d6.")).format(QVariant(day)).trimmed(); };
        rules << QStringLiteral("prvi put se telilo od %1 do %2").arg(date(selection.from), date(selection.to));
    }
    QString text = QStringLiteral("Na zahtev nije upisano nijedno grlo: u registru nema grla koje ispunjava uslove "
                                  "zahteva (%1).")
                       .arg(rules.join(QStringLiteral(", ")));
    // The hint is given only when the linear condition was in force; otherwise the option is
    // already chosen and would not help.
    if (!selection.withoutLinear)
        text += QStringLiteral("\nDa bi se uzela i grla bez linearne ocene, označite \"BEZ LINEARNE OCENE\" na novom zahtevu.");
    text += QStringLiteral("\nGrla se mogu dodati na zahtev i pojedinačno.");
    return text;
}

// Calving days and owner rows come after the removal, so they are worked out for the lines that
// remain. DoneMarks::Cleared sets GOTOV to 0 for all owners of the request.
StepResult fillRequest(data::Session &session, const RequestProfile &profile, const QString &organisationId,
                       qint32 number, qint32 requestDate, const Selection &selection, bool removeFromOthers)
{
    return inTransaction(session, profile, [&]() {
        StepResult r = fillLines(session, profile, organisationId, number, selection);
        // Saved because each later step replaces r. With 12 lines inserted and all 12 removed
        // again, the caller still receives 12, which emptyFillText needs to choose its
        // explanation.
        const int filled = r.rows;
        if (r.ok() && removeFromOthers)
            r = removeLinesOnOtherRequests(session, profile, number);
        if (r.ok())
            r = setLastCalving(session, profile, number, requestDate);
        if (r.ok())
            r = rebuildOwners(session, profile, number, DoneMarks::Cleared);
        if (r.ok())
            r.rows = filled;
        return r;
    });
}

// Sums the counts stored in the owner rows instead of counting lines, so the owner rows must be up
// to date first. Without owner rows UKVLASNIKA becomes 0, but UKGRLA becomes NULL, as SUM over no
// rows does.
StepResult setHeadTotals(data::Session &session, const RequestProfile &profile, qint32 number)
{
    const QString owners = tableRef(profile.owners);
    return run(session, QStringLiteral("# "),
               QStringLiteral("UPDATE %1 SET UKVLASNIKA = (SELECT COUNT(*) FROM %2 v WHERE v.BROJ = :broj), "
                              "UKGRLA = (SELECT SUM(v.UKGRLA) FROM %2 v WHERE v.BROJ = :broj) WHERE BROJ = :broj")
                   .arg(tableRef(profile.head), owners),
               {{QStringLiteral("broj"), number}});
}

// Differs from fillRequest in that it can work for one owner, writes the head totals and leaves
// the calving columns alone. With selection.owner set, the rows of the request's other owners keep
// their counts and marks.
StepResult fillRequestLines(data::Session &session, const RequestProfile &profile, const QString &organisationId,
                            qint32 number, const Selection &selection, bool removeFromOthers)
{
    return inTransaction(session, profile, [&]() {
        StepResult r = fillLines(session, profile, organisationId, number, selection);
        const int filled = r.rows;
        const QVariantMap values{{QStringLiteral("broj"), number}, {QStringLiteral("vlasnik"), selection.owner}};
        const QString lines = tableRef(profile.lines), owners = tableRef(profile.owners);
        const QString &o = profile.lineOwner;
        if (r.ok() && removeFromOthers) {
            // For a single owner the removal is limited to that owner's lines, so lines of other
            // owners stay even if their animals are on other requests.
            if (selection.owner.isEmpty())
                r = removeLinesOnOtherRequests(session, profile, number);
            else
                r = run(session, profile.removalTag,
                        QStringLiteral("DELETE FROM %1 WHERE BROJ = :broj AND %2 = :vlasnik AND %3 IN "
                                       "(SELECT o.%3 FROM %1 o WHERE o.BROJ <> :broj)")
                            .arg(lines, o, profile.lineAnimal),
                        values);
        }
        if (r.ok()) {
            // For a single owner the existing row only takes a new count: its GOTOV is not
            // changed, and no row is created if the owner has none yet.
            if (selection.owner.isEmpty())
                r = rebuildOwners(session, profile, number, DoneMarks::Cleared);
            else
                r = run(session, QStringLiteral("#F2 "),
                        QStringLiteral("UPDATE %1 SET UKGRLA = (SELECT COUNT(*) FROM %2 l WHERE l.BROJ = :broj "
                                       "AND l.%3 = :vlasnik) WHERE BROJ = :broj AND %3 = :vlasnik")
                            .arg(owners, lines, o),
                        values);
        }
        if (r.ok())
            r = setHeadTotals(session, profile, number);
        if (r.ok())
            r.rows = filled;
        return r;
    });
}

// Deletes the line and fills it afresh from the source, so an animal no longer found there simply
// loses its line. The owner rows are rebuilt in either case, which clears GOTOV for the whole
// request. The returned row count is that of the last rebuild step, not of lines.
StepResult replaceAnimalLine(data::Session &session, const RequestProfile &profile, const QString &organisationId,
                             qint32 number, qint32 requestDate, const QString &animal)
{
    return inTransaction(session, profile, [&]() {
        StepResult r = run(session, QStringLiteral("#"),
                           QStringLiteral("DELETE FROM %1 WHERE BROJ = :broj AND %2 = :idg")
                               .arg(tableRef(profile.lines), profile.lineAnimal),
                           {{QStringLiteral("broj"), number}, {QStringLiteral("idg"), animal}});
        // A line without an identifier is only taken away: an empty value
        // would take an animal stored without one.
        const bool named = !animal.trimmed().isEmpty();
        if (r.ok() && named)
            r = fillAnimal(session, profile, organisationId, number, animal);
        // Passing the animal keeps the calving update to the new line. Calling setLastCalving with
        // an empty one would recompute every line of the request, which the named test also
        // prevents.
        if (r.ok() && named)
            r = setLastCalving(session, profile, number, requestDate, animal);
        if (r.ok())
            r = rebuildOwners(session, profile, number, DoneMarks::Cleared);
        return r;
    });
}

StepResult rebuildOwnerRows(data::Session &session, const RequestProfile &profile, qint32 number)
{
    return inTransaction(session, profile, [&]() { return rebuildOwners(session, profile, number, DoneMarks::Cleared); });
}

// The owners follow the lines because a refresh may change a line's owner as well as its other
// values. Owners whose count comes out the same keep their mark, so a refresh does not undo
// finished work.
StepResult refreshRequest(data::Session &session, const RequestProfile &profile, qint32 number)
{
    return inTransaction(session, profile, [&]() {
        StepResult r = refreshLines(session, profile, number);
        if (r.ok())
            r = rebuildOwners(session, profile, number, DoneMarks::KeptWhenUnchanged);
        return r;
    });
}

// Owner rows and lines go together or not at all, and the head row stays. The returned count is
// the number of lines deleted.
StepResult clearRequest(data::Session &session, const RequestProfile &profile, qint32 number)
{
    return inTransaction(session, profile, [&]() {
        const QVariantMap values{{QStringLiteral("broj"), number}};
        StepResult r = run(session, QStringLiteral("#A "),
                           QStringLiteral("DELETE FROM %1 WHERE BROJ = :broj").arg(tableRef(profile.owners)), values);
        if (r.ok())
            r = run(session, QStringLiteral("#B "),
                    QStringLiteral("DELETE FROM %1 WHERE BROJ = :broj").arg(tableRef(profile.lines)), values);
        return r;
    });
}

// A single statement, so no transaction is opened around it. The owner's row stays with its old
// count, and so do the head totals; a following fillRequestLines for that owner needs the row to
// be there, because it only updates it.
StepResult clearOwnerLines(data::Session &session, const RequestProfile &profile, qint32 number,
                           const QString &owner)
{
    if (StepResult r = opened(session, profile); !r.ok())
        return r;
    return run(session, QStringLiteral("#B "),
               QStringLiteral("DELETE FROM %1 WHERE BROJ = :broj AND %2 = :owner")
                   .arg(tableRef(profile.lines), profile.lineOwner),
               {{QStringLiteral("broj"), number}, {QStringLiteral("owner"), owner}});
}

} // namespace common::requests
