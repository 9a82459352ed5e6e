/*
 * Completes the service records from the births: one statement inserts services that a birth
 * implies, another marks blank findings as positive. Both go through one runner, which checks the
 * profile's roles, opens the tables, and only then builds and executes the SQL. Table and column
 * names come from the profile, while the written marks are bound as parameters. The interactive
 * entry asks the user what to run, shows each failure itself and runs the insert before the
 * marking.
 */
#include "families/cattle/reproduction/inseminationchecks.h"

#include "platform/data/opentables.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tabledef.h"
#include "platform/ui/processwindow.h"

namespace cattle {

namespace {

using Internal::braced;
using Internal::column;

// The roles both checks read; the service's check day, certificate, service
// name and person are written only where the program keeps them.
data::Result checkRoles(const ReproductionProfile &p)
{
    // This has to pass before any SQL is built, because the builders dereference both table
    // pointers and use these roles as column numbers.
    const ReproductionServices &s = p.services;
    const ReproductionBirths &b = p.births;
    if (data::Result r = missingRole("services", s.table,
                                     {{"animal", s.animal}, {"bull", s.bull}, {"day", s.day}, {"finding", s.finding}});
        !r)
        return r;
    return missingRole("births", b.table,
                       {{"dam", b.dam}, {"bull", b.bull}, {"serviceDay", b.serviceDay}, {"day", b.day}});
}

// The tables are opened first so that missing ones are created.
data::Result openCheckTables(data::Session &session, const ReproductionProfile &p)
{
    return data::checkTableList(session, {p.services.table, p.births.table});
}

// The SQL comes as a function rather than a text so that it is built only after the role check has
// passed. The first failing step ends the run with its result, and the row count is filled in only
// when the statement succeeded.
InseminationCheckCount runCheck(data::Session &session, const ReproductionProfile &profile,
                                const std::function<QString()> &sql, const QVariantMap &params)
{
    InseminationCheckCount out;
    if (out.result = checkRoles(profile); !out.result)
        return out;
    if (out.result = openCheckTables(session, profile); !out.result)
        return out;
    data::Statement statement(session, sql());
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        statement.bind(it.key(), it.value());
    out.result = statement.exec();
    if (out.result)
        out.rows = statement.rowsAffected();
    return out;
}

// One row per distinct dam, bull and day (or per dam and day, of the lowest
// bull); a dam that already has a service on that day (whatever its bull)
// gets none.
QString addMissingSql(const ReproductionProfile &p)
{
    const ReproductionServices &s = p.services;
    const data::TableDef &st = *s.table;
    const data::TableDef &bt = *p.births.table;
    const QString dam = column(QStringLiteral("c"), bt, p.births.dam);
    const QString serviceDay = column(QStringLiteral("c"), bt, p.births.serviceDay);
    const QString bull = column(QStringLiteral("c"), bt, p.births.bull);
    QStringList columns{column(st, s.animal), column(st, s.bull), column(st, s.day), column(st, s.finding)};
    // If dam 7 has two calves by bull A and one by bull B, all from the service of day 100,
    // DISTINCT gives two rows, A and B; with one bull per day, MIN and the grouping below give one
    // row, with A.
    QStringList values{dam, p.oneBullPerDay ? QStringLiteral("MIN(%1)").arg(bull) : bull, serviceDay,
                       QStringLiteral(":positive")};
    // A negative field number means the program does not keep that column. Name and value are
    // appended together because the two lists are matched by position in the INSERT.
    const auto kept = [&](int field, const QString &value) {
        if (field >= 0) {
            columns << column(st, field);
            values << value;
        }
    };
    kept(s.checkDay, QStringLiteral("0"));
    kept(s.certificate, QStringLiteral(":empty"));
    kept(s.serviceName, QStringLiteral(":empty"));
    kept(s.person, QStringLiteral(":added"));
    // Births without a service day, or whose own day is not above 1, are passed over. The first
    // `arg` call fills places 1 to 9 at once; the second fills the lowest one left, `%10`, with
    // the service's day. NOT EXISTS also keeps a repeated run from adding a second service for the
    // same dam and day.
    QString sql = QStringLiteral("INSERT INTO %1 (%2) SELECT %3%4 FROM %5 c WHERE %6 <> 0 AND %7 > 1 AND NOT EXISTS"
                                 " (SELECT 1 FROM %1 o WHERE %8 = %9 AND %10 = %6)")
                      .arg(braced(st), columns.join(QStringLiteral(", ")), p.oneBullPerDay ? QString() : QStringLiteral("DISTINCT "),
                           values.join(QStringLiteral(", ")), braced(bt), serviceDay,
                           column(QStringLiteral("c"), bt, p.births.day), column(QStringLiteral("o"), st, s.animal), dam)
                      .arg(column(QStringLiteral("o"), st, s.day));
    if (p.oneBullPerDay)
        sql += QStringLiteral(" GROUP BY %1, %2").arg(dam, serviceDay);
    return sql;
}

// Only a NULL or empty finding is replaced, so a result already entered stays, whatever it says.
// The birth is matched by dam and service day, not by bull. The outer columns carry the table's
// name in the subquery to tie it to the row being updated.
QString markPositiveSql(const ReproductionProfile &p)
{
    const ReproductionServices &s = p.services;
    const data::TableDef &st = *s.table;
    const data::TableDef &bt = *p.births.table;
    const QString finding = column(st, s.finding);
    return QStringLiteral("UPDATE %1 SET %2 = :positive WHERE COALESCE(%2, '') = '' AND EXISTS"
                          " (SELECT 1 FROM %3 c WHERE %4 = %1.%5 AND %6 = %1.%7)")
        .arg(braced(st), finding, braced(bt), column(QStringLiteral("c"), bt, p.births.dam), column(st, s.animal),
             column(QStringLiteral("c"), bt, p.births.serviceDay), column(st, s.day));
}

} // namespace

// Inserted rows carry the finding `+` from the start, so a marking run afterwards leaves them
// alone. The `#` goes into the person column where the profile has one.
InseminationCheckCount addMissingInseminations(data::Session &session, const ReproductionProfile &profile)
{
    return runCheck(session, profile, [&profile] { return addMissingSql(profile); },
                    {{QStringLiteral("positive"), QStringLiteral("+")},
                     {QStringLiteral("empty"), QString(QLatin1String(""))},
                     {QStringLiteral("added"), QStringLiteral("#")}});
}

InseminationCheckCount markPositiveChecks(data::Session &session, const ReproductionProfile &profile)
{
    return runCheck(session, profile, [&profile] { return markPositiveSql(profile); },
                    {{QStringLiteral("positive"), QStringLiteral("+")}});
}

const char16_t kInseminationsNotAdded[] = u"Osemenjavanja koja nedostaju nisu dodata, a osemenjavanja su ostala kakva su "
                                          u"bila. Proverite vezu sa bazom i pokrenite upis ponovo.";
const char16_t kChecksNotMarked[] = u"Pozitivne kontrole osemenjavanja nisu upisane, a nalazi su ostali kakvi su bili. "
                                    u"Proverite vezu sa bazom i pokrenite upis ponovo.";

// Refusing the first question cancels everything before any data is touched; refusing the second
// only leaves out the insert, and the marking still runs.
ui::ResponseCode runInseminationChecks(const ui::ProcedureCall &call, const ReproductionProfile &profile,
                                       ui::MessageIcon questionIcon)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const auto yes = [&](const QString &question, const QString &caption) {
        // The answer is the button's number counted from 1, so 1 is `Da`; reordering the buttons
        // would turn the meaning round.
        return ui::MessageBox::show(question, caption, questionIcon, QStringLiteral("Da|Ne"), 2, false, call.caller) == 1;
    };
    if (!yes(QStringLiteral("Upis pozitivnih kontrola osemenjavanja na osnovu telenja?"), QStringLiteral("KONTROLA OSEMENJAVANJA")))
        return ui::ResponseCode::Cancelled;
    const bool addMissing =
        yes(QStringLiteral("Dodaj osemenjavanja ako nisu uneta, a postoji telenje?"), QStringLiteral("DODAJ OSEMENJAVANJA"));
    // The message is the explanation, then a line with the error code, the mark and the error's
    // text: code 5 on the insert reads `5#A ` and the text.
    const auto tell = [&](const data::Result &r, const char16_t *undone, const QString &mark) {
        ui::MessageBox::show(QString::fromUtf16(undone) + u'\n' + QString::number(r.code()) + mark + r.text(), QString(),
                             ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true, call.caller);
    };
    const ui::ProcessDeclaration process{.procedure = QStringLiteral("UpisKontrolaOsemenjavanja"),
                                         .look = ui::ProcessWindow::Look::ExecutingQuery,
                                         .cancellable = false,
                                         .doneText = QString()};
    data::Session &session = *call.session;
    return ui::runProcess(process, [&](ui::ProcessRun &run) -> data::Result {
        // The range must equal the number of `step` calls below: two with the insert, one without.
        run.setRange(addMissing ? 2 : 1);
        if (addMissing) {
            // A failed insert is shown but does not stop the run, since the marking does not
            // depend on the added rows.
            if (const InseminationCheckCount added = addMissingInseminations(session, profile); !added.result)
                tell(added.result, kInseminationsNotAdded, QStringLiteral("#A "));
            run.step();
        }
        // The mark tells which path failed: `#A1` when the insert was also asked for, `#B` when
        // the marking ran alone.
        if (const InseminationCheckCount marked = markPositiveChecks(session, profile); !marked.result)
            tell(marked.result, kChecksNotMarked, addMissing ? QStringLiteral("#A1 ") : QStringLiteral("#B "));
        run.step();
        // Failures were already shown above, so none is handed on to the process runner.
        return {};
    }, call.caller);
}

} // namespace cattle
