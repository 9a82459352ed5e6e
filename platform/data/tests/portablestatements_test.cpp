// The statement texts written straight into the code of the shared engines
// (common/) and of the programs: a construct that one of the engines (SQLite,
// PostgreSQL, SQL Server) rejects or reads otherwise is written through the
// dialect instead. The check reads every string literal of those folders (the
// adjacent ones joined as the compiler joins them), tests left out.

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

#include <gtest/gtest.h>

namespace {

// One rule of the check: a literal that the pattern matches anywhere breaks it, whatever else the
// literal holds. The rules are tried independently, so one statement can break several.
struct Construct
{
    // Stands first in a failure line and is what the tests below compare, so renaming an entry
    // means changing the expected lists with it.
    const char *name;
    // A regular expression that minds capitals unless it begins with (?i). The capitals and the \b
    // ends keep messages to the user out: neither "limit 5" nor "LIMITA" matches \bLIMIT\b.
    const char *pattern;
    // Advice for the failure message; nothing is matched against it.
    const char *instead;
};

// Keywords as the code writes them, in capitals; functions in any case.
const Construct kConstructs[] = {
    {"LIMIT", R"(\bLIMIT\b)", "Dialect::selectLimited"},
    {"OFFSET", R"(\bOFFSET\s+(\d|:))", "keyset conditions"},
    {"TOP", R"(\bSELECT\s+(DISTINCT\s+)?TOP\b)", "Dialect::selectLimited"},
    {"SUBSTR", R"((?i)\bSUBSTR(ING)?\s*\()", "Dialect::substring"},
    {"LENGTH", R"((?i)\b(LENGTH|LEN|CHAR_LENGTH)\s*\()", "Dialect::length"},
    {"||", R"(\|\|)", "Dialect::concat"},
    {"TRIM", R"((?i)\bTRIM\s*\()", "LTRIM(RTRIM(x))"},
    {"LTRIM/RTRIM with characters", R"((?i)\b[LR]TRIM\s*\((?:[^(),]|\([^()]*\))*,)", "Dialect::digitsOnly"},
    {"UPDATE with an alias", R"(\bUPDATE\s+(\{[^}]*\}|%\d+|[\w.\[\]"]+)\s+(AS\s+)?(?!SET\b)\w+\s+SET\b)", "Dialect::update"},
    {"DELETE with an alias", R"(\bDELETE\s+FROM\s+(\{[^}]*\}|%\d+|[\w.\[\]"]+)\s+(AS\s+)?(?!WHERE\b)\w+\s+WHERE\b)",
     "a subquery over the table"},
    {"upsert", R"(\bON\s+CONFLICT\b|\bINSERT\s+OR\s+(REPLACE|IGNORE)\b|\bREPLACE\s+INTO\b|\bMERGE\s+INTO\b)", "Dialect::upsert"},
    {"INSTR", R"((?i)\b(INSTR|STRPOS|CHARINDEX)\s*\()", "Dialect::position"},
    {"IFNULL", R"((?i)\b(IFNULL|ISNULL|NVL)\s*\()", "COALESCE"},
    {"x::type", R"(\w\s*::\s*(int|integer|text|date|varchar|numeric|bigint)\b)", "Dialect::cast"},
    {"ILIKE", R"(\bILIKE\b)", "LIKE (Statement makes it the engine's)"},
    {"date functions", R"((?i)\b(julianday|strftime|date|datetime|getdate|dateadd|datediff)\s*\(|\bCURRENT_(DATE|TIME|TIMESTAMP)\b|\bLOCALTIMESTAMP\b|\bDATE\s+'\d)",
     "Dialect::dayToDate, dateToDay, today, now"},
    {"text aggregates", R"((?i)\b(GROUP_CONCAT|STRING_AGG)\s*\()", "reading the rows"},
    {"TRUE/FALSE", R"(\b(TRUE|FALSE)\b)", "1 and 0"},
    {"NULLS FIRST/LAST", R"(\bNULLS\s+(FIRST|LAST)\b)", "COALESCE in the order"},
    {"AS TEXT", R"(\bAS\s+TEXT\b)", "VARCHAR(n)"},
    {"GREATEST/LEAST", R"(\b(GREATEST|LEAST)\s*\()", "CASE"},
    {"RETURNING", R"(\bRETURNING\b)", "a read after the write"},
    {"IF NOT EXISTS", R"(\bIF\s+NOT\s+EXISTS\b)", "the table manager's creation"},
    {"temporary tables", R"(\bCREATE\s+TEMP(ORARY)?\b)", "a # work table"},
    {"GROUP BY a position", R"(\bGROUP\s+BY\s+\d)", "the expression"},
    {"WITH RECURSIVE", R"(\bWITH\s+RECURSIVE\b)", "a loop in code"},
    {"row values", R"((^|[\s(,=])\((\s*[\w.]+\s*,)+\s*[\w.]+\s*\)\s*(IN\b|<|>|=))", "the expanded comparison"},
};

struct Literal
{
    // Counted from 1. For joined literals it is the line of the first piece.
    int line;
    // The characters between the quotes as the source has them: escapes are not decoded, so \"
    // stays two characters.
    QString text;
};

// The string literals of a C++ source (raw ones too), each with the line it
// begins on; literals that only blanks, comments and suffixes (_s) part are one.
QList<Literal> literals(const QString &src)
{
    QList<Literal> out;
    int line = 1;
    bool joinable = false;   // only blanks, comments or a suffix since the last literal
    const qsizetype n = src.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = src.at(i);
        // Must come before the blank test below, which would also take a newline and lose the
        // count. Leaves joinable as it is, so literals on successive lines still join.
        if (c == QLatin1Char('\n')) {
            ++line;
            ++i;
            continue;
        }
        if (c.isSpace()) {
            ++i;
            continue;
        }
        // Stops at the newline without taking it, so that the branch above counts the line.
        if (src.mid(i, 2) == QLatin1String("//")) {
            while (i < n && src.at(i) != QLatin1Char('\n'))
                ++i;
            continue;
        }
        if (src.mid(i, 2) == QLatin1String("/*")) {
            // Searched from i + 2, so the star of the opening cannot also serve as the closing
            // one. A comment left open runs to the end of the source.
            const qsizetype end = src.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            line += int(src.mid(i, stop - i).count(QLatin1Char('\n')));
            i = stop;
            continue;
        }
        // A literal, with its prefix (u8, u, U, L, R).
        qsizetype j = i;
        // Three characters are enough for the longest prefix, u8R. With no prefix j stays at i,
        // and the quote itself is looked at.
        while (j < n && j - i < 3 && (src.at(j) == QLatin1Char('u') || src.at(j) == QLatin1Char('U') || src.at(j) == QLatin1Char('L')
                                      || src.at(j) == QLatin1Char('8') || src.at(j) == QLatin1Char('R')))
            ++j;
        // Prefix letters count as such only where a word begins: the R ending an identifier such
        // as BAR is no raw prefix. The scan then moves on a character and meets the quote as that
        // of an ordinary literal.
        const bool prefixed = j == i || !(i > 0 && (src.at(i - 1).isLetterOrNumber() || src.at(i - 1) == QLatin1Char('_')));
        if (j < n && src.at(j) == QLatin1Char('"') && prefixed) {
            // The R stands last in a prefix, directly before the quote: R, uR and u8R are raw, u
            // and u8 are not.
            const bool raw = j > i && src.at(j - 1) == QLatin1Char('R');
            QString text;
            qsizetype end;
            if (raw) {
                // What stands between the quote and the parenthesis is the delimiter. For
                // R"sql(SELECT 1)sql" it is sql, so the literal ends at )sql" and a plain quote or
                // parenthesis inside does not end it.
                const qsizetype open = src.indexOf(QLatin1Char('('), j);
                const QString close = QLatin1Char(')') + src.mid(j + 1, open - j - 1) + QLatin1Char('"');
                end = src.indexOf(close, open);
                end = end < 0 ? n : end;
                text = src.mid(open + 1, end - open - 1);
                end += close.size();
            } else {
                end = j + 1;
                // A newline ends the literal too, so an unpaired quote spoils no more than its own
                // line.
                while (end < n && src.at(end) != QLatin1Char('"') && src.at(end) != QLatin1Char('\n')) {
                    // Steps over the backslash here and the escaped character below, so \" does
                    // not close the literal.
                    if (src.at(end) == QLatin1Char('\\') && end + 1 < n)
                        ++end;
                    ++end;
                }
                text = src.mid(j + 1, end - j - 1);
                ++end;
            }
            // Joined without a separator, as in the language: "ORDER BY a " and "LIMIT :n" become
            // one text, and a construct split between two pieces is still matched.
            if (joinable && !out.isEmpty())
                out.last().text += text;
            else
                out << Literal{line, text};
            line += int(src.mid(i, end - i).count(QLatin1Char('\n')));
            i = end;
            // A suffix (_s, _L1) keeps it joinable.
            while (i < n && (src.at(i).isLetterOrNumber() || src.at(i) == QLatin1Char('_')))
                ++i;
            joinable = true;
            continue;
        }
        // Without this branch the quote in '"' would open a string, and code and strings would
        // change places from there on. The digit before it tells the separator in 1'000 from an
        // opening quote.
        if (c == QLatin1Char('\'') && !(i > 0 && src.at(i - 1).isDigit())) {
            // A character literal ('"' among them); a digit separator (1'000) is passed over.
            qsizetype end = i + 1;
            while (end < n && src.at(end) != QLatin1Char('\'') && src.at(end) != QLatin1Char('\n')) {
                // Passes over the escaped character, so '\'' ends at its third quote.
                if (src.at(end) == QLatin1Char('\\'))
                    ++end;
                ++end;
            }
            i = end + 1;
            joinable = false;
            continue;
        }
        // Any other character of code, a comma or parenthesis for instance, parts the literals:
        // the two arguments of f("a", "b") stay two texts.
        joinable = false;
        ++i;
    }
    return out;
}

struct Finding
{
    // Where the literal begins, which in a long statement can be some lines above the construct.
    int line;
    int construct;   // in kConstructs
    QString text;
};

// Each construct of each literal.
QList<Finding> findings(const QString &source)
{
    // Compiled once, at the first call, and kept in the order of kConstructs, so that an index
    // here is also an index there.
    static const QList<QRegularExpression> patterns = [] {
        QList<QRegularExpression> out;
        for (const Construct &c : kConstructs)
            out << QRegularExpression(QString::fromUtf8(c.pattern));
        return out;
    }();
    QList<Finding> out;
    // Findings come by literal, then in the order of kConstructs, not by place in the text. A
    // construct is reported once per literal: SUBSTR written twice in one statement gives one
    // finding.
    for (const Literal &l : literals(source))
        for (qsizetype k = 0; k < patterns.size(); ++k)
            if (patterns.at(k).match(l.text).hasMatch())
                out << Finding{l.line, int(k), l.text};
    return out;
}

// Keeps order and repeats, so the tests compare exactly what was found and how many times.
QStringList constructNames(const QList<Finding> &found)
{
    QStringList out;
    for (const Finding &f : found)
        out << QString::fromUtf8(kConstructs[f.construct].name);
    return out;
}

QString sourceRoot()
{
    // The macro is a string literal that the compiler joins to the path after it; the root lies
    // four folders above the test data.
    return QDir::cleanPath(QStringLiteral(HERDBOOK_TEST_DATA "/../../../.."));
}

} // namespace

TEST(PortableStatements, EachConstructOneEngineRejectsIsFound)
{
    struct Case
    {
        const char *source;
        // In the order findings() gives: TRIM before LTRIM/RTRIM inside one literal, as in the
        // table, but upsert before TOP where the first literal has the upsert.
        QStringList constructs;
    };
    const Case cases[] = {
        {R"(data::Statement st(s, u"SELECT OTAC FROM {ZLaktac} WHERE IDG = :i ORDER BY RBR LIMIT 1"_s);)", {"LIMIT"}},
        {R"(exec(session, QStringLiteral("UPDATE {Promene} SET K = SUBSTR(K, 2, 2) WHERE substr(K, 1, 1) = :c"));)", {"SUBSTR"}},
        {R"(QString e = u"CASE WHEN LENGTH(%1) > 2 THEN '0' || %1 END"_s;)", {"LENGTH", "||"}},
        {R"(sql = QStringLiteral("(CASE WHEN LTRIM(TBRT, '0123456789') = '' THEN 1 END) = 1 AND TRIM(X) <> ''");)",
         {"TRIM", "LTRIM/RTRIM with characters"}},
        {R"(q("UPDATE {SMOTRAS} AS S SET ID_BIKA = 1"); q("UPDATE %1 l SET HID = 2"); q("DELETE FROM {X} x WHERE x.A = 1");)",
         {"UPDATE with an alias", "UPDATE with an alias", "DELETE with an alias"}},
        {R"(q("INSERT INTO t (a) VALUES (:a) ON CONFLICT (a) DO NOTHING"); q("SELECT TOP 5 a FROM t");)", {"upsert", "TOP"}},
        {R"(q("SELECT IFNULL(a, 0), INSTR(a, 'x'), a::text FROM t WHERE a ILIKE 'x' AND b = TRUE");)",
         {"INSTR", "IFNULL", "x::type", "ILIKE", "TRUE/FALSE"}},
        {R"(q("SELECT date('now'), CURRENT_DATE, CAST(a AS TEXT) FROM t WHERE (a, b) > (:a, :b) GROUP BY 1");)",
         {"date functions", "AS TEXT", "GROUP BY a position", "row values"}},
        // Split over lines, with a suffix and a comment between: one literal, as the compiler sees it.
        {"q(u\"SELECT a FROM t ORDER BY a \"  // the first\n  \"LIMIT :n\"_s);", {"LIMIT"}},
        {"q(R\"sql(SELECT a FROM t\nLIMIT 3)sql\");", {"LIMIT"}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(constructNames(findings(QString::fromUtf8(c.source))), c.constructs) << c.source;
    }
}

TEST(PortableStatements, WhatAllEnginesTakeAndTextsOutsideLiteralsPass)
{
    // Near misses. In the fourth, were '"' not read as a character, the quote after LIMITA would
    // open a string reaching over the comment, and its SUBSTR( would be reported.
    const char *const sources[] = {
        R"(q(u"SELECT COALESCE(a, 0), RTRIM(b), LTRIM(RTRIM(c)), UPPER(d) FROM {GRLA} g WHERE g.x = :x"_s);)",
        R"(q(u"UPDATE {GRLA} SET X = (SELECT MAX(p.D) FROM {Promene} p WHERE p.IDG = {GRLA}.IDG) WHERE COALESCE(Y, 0) = 0"_s);)",
        R"(q(u"UPDATE {%1} SET N = r.N FROM (SELECT ID AS RID, ROW_NUMBER() OVER (ORDER BY ID) AS N FROM {%1}) r WHERE r.RID = {%1}.ID"_s);)",
        R"(// LIMIT 1 in a comment, a || b in code: if (a || b) return;
           if (a || b) { char c = '"'; q("Nema LIMITA"); } /* SUBSTR(x, 1, 2) */)",
        R"src(q("Ograničenje: limit 5, substr i length su reči poruke"); int n = 1'000; q(u8"IN ('A', 'B')");)src",
    };
    for (const char *s : sources)
        EXPECT_EQ(constructNames(findings(QString::fromUtf8(s))), QStringList()) << s;
}

TEST(PortableStatements, TheSharedEnginesAndTheProgramsWriteNoConstructOfOneEngine)
{
    const QDir root(sourceRoot());
    // Folders that are absent are passed over below, so a wrong root has to be caught here.
    ASSERT_TRUE(root.exists(QStringLiteral("common"))) << root.path().toStdString();
    QStringList failures;
    int files = 0;
    for (const char *folder : {"common", "krave", "goveda", "ovce", "koze", "svinje", "konji", "torvik"}) {
        const QString path = root.filePath(QString::fromLatin1(folder));
        if (!QFileInfo(path).isDir())
            continue;
        QDirIterator it(path, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            // Taken relative to the root, so a folder named tests above the root excludes nothing.
            // Whole path parts are compared: krave/tests/a.cpp is left out, krave/mytests/a.cpp is
            // read.
            const QString relative = root.relativeFilePath(file);
            if (relative.split(QLatin1Char('/')).contains(QStringLiteral("tests")))
                continue;
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
            ++files;
            // Failures are gathered over all files and shown together at the end, so one run lists
            // every place to change.
            for (const Finding &found : findings(QString::fromUtf8(f.readAll()))) {
                const Construct &c = kConstructs[found.construct];
                // The last three values go in by one arg() call: a %1 inside the statement's text
                // is left as it is and not taken for a marker.
                failures << QStringLiteral("%1:%2: %3 (through %4): %5")
                                .arg(relative)
                                .arg(found.line)
                                .arg(QString::fromUtf8(c.name), QString::fromUtf8(c.instead), found.text.left(200));
            }
        }
    }
    // A scan that reached few or no files would have no failures either; this keeps it from
    // passing.
    EXPECT_GT(files, 100);
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}
