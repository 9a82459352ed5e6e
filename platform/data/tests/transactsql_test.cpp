// Every text the SQL Server dialect writes, read by a Transact-SQL parser: each
// function as part of a whole statement, the DDL of every column type, the
// transaction statements. No SQL Server runs here; what the parser cannot
// read though the server takes it is listed with the reason. An SQL Server
// entry of the connection window goes to Debian's FreeTDS ODBC driver.

#include "transactsql.h"

#include "platform/data/connection.h"
#include "platform/data/connectionsettings.h"
#include "platform/data/dialect.h"
#include "platform/data/tabledef.h"
#include "testdict_dict/tables/ANIMALS.h"
#include "testdict_dict/tables/CENTRAL.h"
#include "testdict_dict/tables/OWNERS.h"
#include "testdict_dict/tables/PLACES.h"

#include <gtest/gtest.h>

using data::Dialect;
using data::Engine;

namespace {

// The label is more than a name for failure messages: unreadableReason() looks it up by exact
// text, so renaming one here means renaming it in kUnreadable as well.
struct Rendering
{
    QString what;
    QString sql;
};

// The texts of the dialect, named by what they render.
QList<Rendering> renderings()
{
    // The dialect is made from the engine alone, with no connection, which is why these texts can
    // be built where no server runs.
    const auto d = Dialect::create(Engine::SqlServer);
    const QString animals = d->tableName(QStringLiteral("DRVC_001"), QStringLiteral("ANIMALS"), true);
    const QString central = d->tableName(QStringLiteral("DRVC_000"), QStringLiteral("CENTRALTAB"), false);
    // The parser reads whole statements, so a bare expression is wrapped in a SELECT, and a
    // condition in a SELECT COUNT(*) by the next helper. The two-argument arg() fills both places
    // at once, so a percent sign and digit inside the expression would not be taken for a place to
    // fill.
    const auto select = [&](const QString &e) { return QStringLiteral("SELECT %1 FROM %2").arg(e, animals); };
    const auto where = [&](const QString &c) { return QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(animals, c); };
    // Parameters stand here as @name variables, the form the parser reads. The upsert comes from
    // the dialect with :name parameters, so each colon in its text is turned into @, and :IDG
    // becomes @IDG. Columns and variables need not exist anywhere, since the texts are parsed and
    // not run.
    QList<Rendering> out{
        {QStringLiteral("quote"), select(d->quote(QStringLiteral("Ovl.lice")))},
        {QStringLiteral("quote (a bracket in the name)"), select(d->quote(QStringLiteral("a]b")))},
        {QStringLiteral("tableName (organisation)"), QStringLiteral("SELECT * FROM ") + animals},
        {QStringLiteral("tableName (another database)"), QStringLiteral("SELECT * FROM ") + central},
        {QStringLiteral("tableName (temporary)"),
         QStringLiteral("SELECT * FROM ") + d->tableName(QStringLiteral("DRVC_001"), QStringLiteral("#tmp_x"), true)},
        {QStringLiteral("dayToDate"), select(d->dayToDate(QStringLiteral("DATUM")))},
        {QStringLiteral("dateToDay"), select(d->dateToDay(QStringLiteral("ROD")))},
        {QStringLiteral("today"), QStringLiteral("SELECT ") + d->today()},
        {QStringLiteral("now"), QStringLiteral("SELECT ") + d->now()},
        {QStringLiteral("selectLimited"), d->selectLimited(QStringLiteral("IDG FROM %1 ORDER BY IDG").arg(animals), 50)},
        {QStringLiteral("selectLimited (a parameter)"),
         d->selectLimited(QStringLiteral("IDG FROM %1 ORDER BY IDG").arg(animals), QStringLiteral("@limit"))},
        {QStringLiteral("selectLimited (a subquery)"),
         QStringLiteral("UPDATE %1 SET IME = (%2)").arg(animals, d->selectLimited(QStringLiteral("o.IME FROM OWNERS o ORDER BY o.SIFRA"), 1))},
        {QStringLiteral("upper"), select(d->upper(QStringLiteral("IME")))},
        {QStringLiteral("fold, like"),
         where(QStringLiteral("%1 %2 %3").arg(d->fold(QStringLiteral("IME")), d->like(), d->fold(QStringLiteral("@p"))))},
        {QStringLiteral("notLike"), where(QStringLiteral("IME %1 'A%'").arg(d->notLike()))},
        {QStringLiteral("substring"), select(d->substring(QStringLiteral("IME"), QStringLiteral("2"), QStringLiteral("3")))},
        {QStringLiteral("rightTrim"), select(d->rightTrim(QStringLiteral("IME")))},
        {QStringLiteral("length"), select(d->length(QStringLiteral("IME")))},
        {QStringLiteral("position"), select(d->position(QStringLiteral("'-'"), QStringLiteral("IME")))},
        {QStringLiteral("concat"), select(d->concat({QStringLiteral("'HB-'"), QStringLiteral("IME"), QStringLiteral("IDG")}))},
        {QStringLiteral("cast"), select(d->cast(QStringLiteral("@p"), QStringLiteral("VARCHAR(20)")))},
        {QStringLiteral("digitsOnly"), where(d->digitsOnly(QStringLiteral("IDG")))},
        {QStringLiteral("update"),
         d->update(animals, QStringLiteral("a"), QStringLiteral("IME = o.IME"), QStringLiteral("o.SIFRA = a.VLASNIK"),
                   d->tableName(QStringLiteral("DRVC_001"), QStringLiteral("OWNERS"), true) + QStringLiteral(" o"))},
        {QStringLiteral("update (no other table)"),
         d->update(animals, QStringLiteral("a"), QStringLiteral("KAT = 1"), QStringLiteral("a.IDG = @idg"))},
        {QStringLiteral("keyNotBlank"), where(d->keyNotBlank(testdict::ANIMALS::def(), testdict::ANIMALS::def().keys[1]))},
        {QStringLiteral("upsert"),
         d->upsert(animals, {QStringLiteral("IDG"), QStringLiteral("Ovl.lice")}, {QStringLiteral("IDG")}).replace(QLatin1Char(':'), QLatin1Char('@'))},
        {QStringLiteral("lockTableForWrite"), d->lockTableForWrite(animals)},
        {QStringLiteral("savepoint"), d->savepoint(QStringLiteral("hb_sp1"))},
        {QStringLiteral("rollbackToSavepoint"), d->rollbackToSavepoint(QStringLiteral("hb_sp1"))},
    };
    const Dialect::PasswordStatement password =
        d->passwordChange(QStringLiteral("pera"), QStringLiteral("novo"), QStringLiteral("staro"));
    QString sql = password.sql;
    // Numbers the positional marks from left to right, so "? ... ?" becomes "@p1 ... @p2". Each
    // pass replaces the first mark left and puts in a text without a question mark, so the loop
    // ends; a text with no mark passes unchanged.
    for (int i = 1; sql.contains(QLatin1Char('?')); ++i)
        sql.replace(sql.indexOf(QLatin1Char('?')), 1, QStringLiteral("@p%1").arg(i));
    out << Rendering{QStringLiteral("passwordChange"), sql};
    // The DDL of every column type, the collation, keys, optional keys and temporary tables.
    for (const data::TableDef *t : {&testdict::ANIMALS::def(), &testdict::OWNERS::def(), &testdict::PLACES::def()})
        for (const QString &name : {QString::fromUtf8(t->sqlName), QStringLiteral("#tmp_") + QString::fromUtf8(t->sqlName)})
            for (const QString &s : d->createTable(*t, name, QStringLiteral("DRVC_001"), true))
                out << Rendering{QStringLiteral("createTable ") + name, s};
    // The central table is created with the same last argument, false, as its tableName() call
    // above, while the organisation's tables pass true in both places.
    for (const QString &s : d->createTable(testdict::CENTRAL::def(), QStringLiteral("CENTRALTAB"), QStringLiteral("DRVC_000"), false))
        out << Rendering{QStringLiteral("createTable CENTRALTAB"), s};
    const data::TableDef &a = testdict::ANIMALS::def();
    // Goes through the fields by index because isNoCaseColumn() takes the table and the field's
    // position, not the field itself.
    for (int i = 0; i < a.fieldCount; ++i)
        out << Rendering{QStringLiteral("addColumn ") + QString::fromUtf8(a.fields[i].column),
                         d->addColumn(animals, a.fields[i], Dialect::isNoCaseColumn(a, i))};
    // Empty where the engine needs no statement.
    for (const QString &s : {d->releaseSavepoint(QStringLiteral("hb_sp1")), d->transactionLockWait(100)})
        EXPECT_TRUE(s.isEmpty()) << s.toStdString();
    // The check above is an EXPECT because a fatal ASSERT returns without a value and would not
    // compile in a function that returns a list.
    return out;
}

// What the parser cannot read though SQL Server takes it, with the reason.
struct Unreadable
{
    // Must equal the label of a Rendering to the letter; a shared beginning is not enough, so
    // "quote" is not covered by "quote (a bracket in the name)".
    const char *what;
    const char *reason;
};
// The list is held to the truth from both sides by the test of the renderings: an entry whose text
// starts to parse fails, and so does an entry that no rendering carries. Add a line here together
// with its rendering, and remove both or neither.
const Unreadable kUnreadable[] = {
    {"quote (a bracket in the name)", "the parser does not read a doubled ] inside a bracketed name"},
    {"upsert", "the parser has no MERGE statement"},
    {"lockTableForWrite", "the parser knows no table hint but NOLOCK (TABLOCKX, HOLDLOCK)"},
    {"savepoint", "the parser has no SAVE TRANSACTION"},
    {"rollbackToSavepoint", "the parser takes ROLLBACK TRANSACTION without a savepoint's name only"},
};

// Gives the reason for a listed label and null for one that is expected to parse, so the result
// serves as the condition and as the text of the message.
const char *unreadableReason(const QString &what)
{
    for (const Unreadable &u : kUnreadable)
        if (what == QLatin1String(u.what))
            return u.reason;
    return nullptr;
}

} // namespace

// A check of the checker: a parser that reported no error for whatever it was given would let the
// test of the renderings pass without proving anything.
TEST(TransactSql, TheParserRunsAndRefusesABrokenStatement)
{
    HB_NEEDS_TRANSACTSQL_PARSER();
    const datatest::TransactSqlParse parsed = datatest::parseTransactSql(
        {QStringLiteral("SELECT TOP (1) [IDG] FROM [dbo].[ANIMALS] WHERE IDG = @idg ORDER BY IDG"),
         QStringLiteral("SELECT (IDG FROM [dbo].[ANIMALS]"), QStringLiteral("SELECT IDG FROM [dbo].[ANIMALS] WHERE")});
    // A problem concerns the run as a whole, while errors holds one text for each statement. Both
    // this and the size are asserted, since the indexes below would be out of range after a failed
    // run.
    ASSERT_TRUE(parsed.problem.isEmpty()) << parsed.problem.toStdString();
    ASSERT_EQ(parsed.errors.size(), 3);
    // The first statement is whole and must give an empty error. The second leaves a parenthesis
    // open and the third ends at WHERE, so each must give a text.
    EXPECT_TRUE(parsed.errors[0].isEmpty()) << parsed.errors[0].toStdString();
    EXPECT_FALSE(parsed.errors[1].isEmpty());
    EXPECT_FALSE(parsed.errors[2].isEmpty());
}

TEST(TransactSql, ParametersBecomeVariablesOutsideTextsAndNames)
{
    // Four cases in one text: :p changes, ':q' is inside a quoted text and [x:y] is a bracketed
    // name, so both stay, and :r_1 shows that an underscore and a digit belong to the parameter's
    // name. No parser is needed for this test.
    EXPECT_EQ(datatest::withServerVariables(QStringLiteral("SELECT a FROM t WHERE b = :p AND c = ':q' AND [x:y] = :r_1")),
              QStringLiteral("SELECT a FROM t WHERE b = @p AND c = ':q' AND [x:y] = @r_1"));
}

TEST(TransactSql, EveryRenderingOfTheSqlServerDialectParses)
{
    HB_NEEDS_TRANSACTSQL_PARSER();
    const QList<Rendering> all = renderings();
    // Filled in the order of the renderings, so the error at position i belongs to the rendering
    // at position i.
    QStringList texts;
    for (const Rendering &r : all)
        texts << r.sql;
    const datatest::TransactSqlParse parsed = datatest::parseTransactSql(texts);
    ASSERT_TRUE(parsed.problem.isEmpty()) << parsed.problem.toStdString();
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QString &error = parsed.errors.at(i);
        // A listed text is expected to fail, and the expectation is turned round: an empty error
        // means the entry is out of date, and the message says so with the reason it was listed
        // for.
        if (const char *reason = unreadableReason(all.at(i).what)) {
            // Listed as unreadable: the list goes when the parser learns it.
            EXPECT_FALSE(error.isEmpty()) << all.at(i).what.toStdString() << " parses now (" << reason << "): "
                                          << all.at(i).sql.toStdString();
            continue;
        }
        EXPECT_TRUE(error.isEmpty()) << all.at(i).what.toStdString() << ": " << all.at(i).sql.toStdString() << "\n  "
                                     << error.toStdString();
    }
    // Catches an entry whose rendering was renamed or removed, which the loop above would pass
    // over in silence.
    for (const Unreadable &u : kUnreadable)
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const Rendering &r) { return r.what == QLatin1String(u.what); }))
            << u.what;
}

TEST(SqlServerConnection, AnSqlServerEntryIsOpenedThroughTheFreeTdsDriver)
{
    // Port 1 of this machine, where nothing listens: the driver itself answers.
    data::ConnectionSettings settings = data::ConnectionSettings::fromServerEntry(QStringLiteral("127.0.0.1,1"));
    // The engine has to follow from the server entry alone, before a user or password is set; with
    // another engine the rest of the test would try the wrong driver.
    ASSERT_EQ(settings.engine, Engine::SqlServer);
    settings.user = QStringLiteral("hb");
    settings.password = QStringLiteral("lozinka");
    data::Connection connection(settings, QStringLiteral("hb_sqlserver_probe"));
    const data::Result r = connection.open();
    // The opening has to fail, since the checks below read the text of the error.
    ASSERT_FALSE(r);
    // The driver's own answer, not the driver manager's (a driver it could not load).
    EXPECT_TRUE(r.text().contains(QLatin1String("[FreeTDS]"))) << r.text().toStdString();
    EXPECT_FALSE(r.text().contains(QLatin1String("Driver Manager"))) << r.text().toStdString();
    // The password given above must not show up in the error text, which may reach a screen or a
    // log. That is why it is a word the driver would not use by itself.
    EXPECT_FALSE(r.text().contains(QLatin1String("lozinka"))) << r.text().toStdString();
}
