#include "transactsql.h"

#include "platform/data/connectionsettings.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"

#include <QtCore/QDir>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>

namespace datatest {

namespace {

// Reads a JSON array of texts from the standard input and writes a JSON array
// with, for each, an empty text or the parser's message.
const char *const kParserScript = R"(
const { Parser } = require('node-sql-parser/build/transactsql');
const parser = new Parser();
let input = '';
process.stdin.setEncoding('utf8');
process.stdin.on('data', (chunk) => { input += chunk; });
process.stdin.on('end', () => {
    const out = JSON.parse(input).map((sql) => {
        try {
            parser.astify(sql, { database: 'transactsql' });
            return '';
        } catch (e) {
            return String(e.message || e);
        }
    });
    process.stdout.write(JSON.stringify(out));
});
)";

// Where scripts/setup.sh installs the parser: $HERDBOOK_NODE_DIR, by default
// herdbook/node in the user's cache folder.
QString nodeModules()
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QString dir = env.value(QStringLiteral("HERDBOOK_NODE_DIR"));
    if (dir.isEmpty()) {
        QString cache = env.value(QStringLiteral("XDG_CACHE_HOME"));
        if (cache.isEmpty())
            cache = QDir::homePath() + QStringLiteral("/.cache");
        dir = cache + QStringLiteral("/herdbook/node");
    }
    return dir + QStringLiteral("/node_modules");
}

QString nodeProgram()
{
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    return node.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("nodejs")) : node;
}

} // namespace

QString transactSqlParserMissing()
{
    if (nodeProgram().isEmpty())
        return QStringLiteral("The Transact-SQL parser cannot run: Node is not installed (scripts/setup.sh installs it).");
    const QString modules = nodeModules();
    if (!QFileInfo::exists(modules + QStringLiteral("/node-sql-parser/package.json")))
        return QStringLiteral("The Transact-SQL parser node-sql-parser is not in %1 (scripts/setup.sh installs it).").arg(modules);
    return QString();
}

bool transactSqlParserRequired()
{
    return qEnvironmentVariable("HERDBOOK_SQL_PARSER_REQUIRED") == QLatin1String("1");
}

TransactSqlParse parseTransactSql(const QStringList &texts)
{
    TransactSqlParse out;
    out.problem = transactSqlParserMissing();
    if (!out.problem.isEmpty())
        return out;
    const QString node = nodeProgram();
    const QString modules = nodeModules();
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("NODE_PATH"), modules);
    process.setProcessEnvironment(env);
    process.start(node, {QStringLiteral("-e"), QString::fromUtf8(kParserScript)});
    if (!process.waitForStarted(30000)) {
        out.problem = QStringLiteral("Node did not start: %1").arg(process.errorString());
        return out;
    }
    process.write(QJsonDocument(QJsonArray::fromStringList(texts)).toJson(QJsonDocument::Compact));
    process.closeWriteChannel();
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        out.problem = QStringLiteral("The parser failed: %1").arg(QString::fromUtf8(process.readAllStandardError()));
        return out;
    }
    const QJsonArray answers = QJsonDocument::fromJson(process.readAllStandardOutput()).array();
    if (answers.size() != texts.size()) {
        out.problem = QStringLiteral("The parser answered %1 times for %2 texts.").arg(answers.size()).arg(texts.size());
        return out;
    }
    for (const auto &a : answers)
        out.errors << a.toString();
    return out;
}

QString withServerVariables(const QString &sql)
{
    QString out;
    out.reserve(sql.size());
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        const QChar close = c == QLatin1Char('\'') ? QLatin1Char('\'')
                            : c == QLatin1Char('"') ? QLatin1Char('"')
                            : c == QLatin1Char('[') ? QLatin1Char(']')
                                                    : QChar();
        if (!close.isNull()) {
            const qsizetype end = sql.indexOf(close, i + 1);
            const qsizetype stop = end < 0 ? sql.size() : end + 1;
            out += sql.mid(i, stop - i);
            i = stop - 1;
            continue;
        }
        const bool named = c == QLatin1Char(':') && i + 1 < sql.size()
                           && (sql.at(i + 1).isLetter() || sql.at(i + 1) == QLatin1Char('_'))
                           && (i == 0 || sql.at(i - 1) != QLatin1Char(':'));
        out += named ? QLatin1Char('@') : c;
    }
    return out;
}

std::unique_ptr<data::Session> sqlServerSession(const data::Dictionary &dictionary)
{
    data::ConnectionSettings settings = data::ConnectionSettings::fromServerEntry(QStringLiteral("sqlhost"));
    settings.setOrganisation(1);
    return std::make_unique<data::Session>(dictionary, settings);
}

namespace {

// What the parser cannot read though SQL Server takes it, and the same
// written so that it can.
struct ParserGap
{
    const char *reason;
    const char *pattern;
    const char *replacement;
};
const ParserGap kParserGaps[] = {
    {"TOP with a variable before a window function (TOP (@limit) ROW_NUMBER() OVER ...)", R"(\bTOP \(@\w+\))", "TOP (1)"},
};

} // namespace

QString transactSqlFailures(data::Session &session, const QStringList &statements, QStringList *unreadable)
{
    QStringList texts;
    for (const QString &s : statements)
        texts << withServerVariables(data::Statement(session, s).sql());
    const TransactSqlParse parsed = parseTransactSql(texts);
    if (!parsed.problem.isEmpty())
        return parsed.problem;
    QString failures;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (parsed.errors.at(i).isEmpty())
            continue;
        bool read = false;
        for (const ParserGap &gap : kParserGaps) {
            QString rewritten = texts.at(i);
            rewritten.replace(QRegularExpression(QString::fromUtf8(gap.pattern)), QString::fromUtf8(gap.replacement));
            if (rewritten == texts.at(i))
                continue;
            const TransactSqlParse again = parseTransactSql({rewritten});
            if (again.problem.isEmpty() && again.errors.value(0).isEmpty()) {
                read = true;
                if (unreadable && !unreadable->contains(QString::fromUtf8(gap.reason)))
                    *unreadable << QString::fromUtf8(gap.reason);
                break;
            }
        }
        if (!read)
            failures += texts.at(i) + QStringLiteral("\n  -> ") + parsed.errors.at(i) + QLatin1Char('\n');
    }
    return failures;
}

} // namespace datatest
