#pragma once
// The SQL Server texts of the dialect, read by a Transact-SQL parser: the npm
// package node-sql-parser (database 'transactsql') run by Node, both installed
// by scripts/setup.sh. No SQL Server runs here, so what the server would be
// sent is checked by parsing it.
//
//     const datatest::TransactSqlParse parsed = datatest::parseTransactSql(texts);
//     ASSERT_TRUE(parsed.problem.isEmpty()) << parsed.problem.toStdString();
//     // parsed.errors[i]: empty when texts[i] parses, else the parser's message

#include <QtCore/QStringList>

#include <memory>

namespace data {
struct Dictionary;
class Session;
}

namespace datatest {

struct TransactSqlParse
{
    QString problem;      // why nothing was parsed (no Node, no parser); empty when it ran
    QStringList errors;   // one per text, in order
};

// Why the parser cannot run here (no Node, the package not installed);
// empty when it can.
QString transactSqlParserMissing();

// Whether a missing parser fails a test rather than skipping it: where
// HERDBOOK_SQL_PARSER_REQUIRED is set to 1 (CI, which installs the parser).
bool transactSqlParserRequired();

// Parses each text (one or more statements) as Transact-SQL.
TransactSqlParse parseTransactSql(const QStringList &texts);

// A text as the server reads it: the named parameters (:name) as variables
// (@name), quoted texts and names left alone.
QString withServerVariables(const QString &sql);

// A session whose dialect is SQL Server's, never connected: statements built
// through it, and their table names resolved by data::Statement::sql(), are
// the texts the server would get. The organisation's database is DRVC_001.
std::unique_ptr<data::Session> sqlServerSession(const data::Dictionary &dictionary);

// The statement texts as the server gets them (labels resolved, variables
// for parameters), each followed by the parser's message where it failed;
// empty when every text parses. A text that parses once a construct the
// parser cannot read (though the server takes it) is written otherwise is
// no failure: `unreadable` gets the reasons of those constructs.
QString transactSqlFailures(data::Session &session, const QStringList &statements, QStringList *unreadable = nullptr);

} // namespace datatest

// The first line of a test that reads statements with the parser: where the
// parser is not installed the test is skipped and says why, unless it is
// required (then the test fails, saying the same).
#define HB_NEEDS_TRANSACTSQL_PARSER()                                                                      \
    do {                                                                                                   \
        if (const QString why_ = datatest::transactSqlParserMissing(); !why_.isEmpty()) {                   \
            if (datatest::transactSqlParserRequired())                                                     \
                FAIL() << why_.toStdString() << " (HERDBOOK_SQL_PARSER_REQUIRED is set)";                   \
            GTEST_SKIP() << why_.toStdString();                                                            \
        }                                                                                                  \
    } while (false)
