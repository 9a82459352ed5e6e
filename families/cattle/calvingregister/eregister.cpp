/*
 * Sends a birth register into a central table under a time-based code and words the result for the
 * user. sendERegister() settles the code column, builds one insert for the book or several for
 * slices of listed calvings, finds a free code and runs the inserts in one transaction. After the
 * commit it counts the candidates to learn how many calvings were left out. Errors travel in
 * ERegisterOutcome, which eRegisterFailure() turns into text, while the closing functions work
 * from the code and the left-out figures. A mutex guards the one piece of shared state, a hook
 * with which tests can make the count fail.
 */
#include "families/cattle/calvingregister/eregister.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QVariantMap>

#include <algorithm>
#include <mutex>
#include <utility>

namespace cattle {
using namespace ::common;

QString eRegisterCode(const QDateTime &now)
{
    // For 5 March 2024 at 14:07:09 this gives 2024-03-05-140709. freeCode() parses the same
    // layout, so the two formats must change together.
    return now.date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('-') + now.time().toString(QStringLiteral("HHmmss"));
}

// Answers true just when the organisation's row has 1 in the flag column. An unknown table, a
// failed open or query, and a missing row all give false. The table and flag become part of the
// SQL text, so they must be names chosen by the program.
bool eRegisterAllowed(data::Session &session, const QString &organisationId, const QString &table, const QString &flag)
{
    const data::TableDef *def = session.dictionary().table(table.toLatin1().constData());
    if (!def || !session.access(*def).open())
        return false;
    data::Statement s(session, QStringLiteral("SELECT %1 FROM {%2} WHERE IDOOO = :id").arg(flag, table));
    s.bind(QStringLiteral("id"), organisationId.trimmed());
    const bool allowed = s.exec() && s.next() && s.value(0).toInt() == 1;
    // Reached whether or not the query worked, so a successful open above is matched by a close.
    session.access(*def).close();
    return allowed;
}

namespace {

std::mutex g_countHookMutex;
std::function<data::Result()> g_countHook;

std::function<data::Result()> countHookForTests()
{
    std::lock_guard<std::mutex> lock(g_countHookMutex);
    // Returns a copy, so the caller runs the hook after the lock is released and a hook may set
    // another one without a deadlock.
    return g_countHook;
}

// The calvings one statement names at most (a dialect's limit of bound values stays far off).
constexpr qsizetype kListedPerStatement = 400;

void bindUsed(data::Statement &s, const QString &sql, const QVariantMap &values)
{
    // Binds just the values whose placeholder occurs in the text, so one map can serve statements
    // with different placeholders. The word boundary keeps :e_row1 from matching inside :e_row10.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (QRegularExpression(QLatin1Char(':') + it.key() + QStringLiteral("\\b")).match(sql).hasMatch())
            s.bind(it.key(), it.value());
}

// `code`, or the first second after it that no earlier send of the organisation holds.
data::Result freeCode(data::Session &session, const ereports::CentralReport &row, const QVariantMap &values, QString *code)
{
    static const QString format = QStringLiteral("yyyy-MM-dd-HHmmss");
    QDateTime at = QDateTime::fromString(*code, format);
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM {%1} WHERE IDOOO = :org_id AND %2 = :e_code")
                            .arg(QString::fromLatin1(row.table->label), row.codeColumn);
    // A try moves the code by one second, so the search spans an hour.
    for (int tries = 0; tries < 3600; ++tries) {
        data::Statement s(session, sql);
        QVariantMap asked = values;
        asked.insert(QStringLiteral("e_code"), *code);
        bindUsed(s, sql, asked);
        if (data::Result r = s.exec(); !r)
            return r;
        // A code that does not parse as a time cannot be moved on, so it is kept as given after
        // one query.
        if (!s.next() || s.value(0).toInt() == 0 || !at.isValid())
            return {};
        // Going through QDateTime carries over midnight: 2024-03-05-235959 becomes
        // 2024-03-06-000000.
        at = at.addSecs(1);
        *code = at.toString(format);
    }
    return {};
}

// The column a row without its codeColumn takes the code in: the one it gives
// the code, else its one blank column ("" when it has none, or more than one).
QString codeColumnOf(const ereports::CentralReport &row)
{
    using C = ereports::CentralColumn;
    if (const QString given = ereports::columnOfKind(row, C::Code); !given.isEmpty())
        return given;
    QString blank;
    for (const C &c : row.columns) {
        if (c.kind != C::Blank)
            continue;
        // With two blank columns there is no telling which one is meant, so none is chosen and the
        // send is refused.
        if (!blank.isEmpty())
            return QString();
        blank = c.column;
    }
    return blank;
}

} // namespace

// An empty function takes the hook away again, since the count tests it before calling.
void setERegisterCountHookForTests(std::function<data::Result()> hook)
{
    std::lock_guard<std::mutex> lock(g_countHookMutex);
    g_countHook = std::move(hook);
}

// Works in stages: code column, SQL texts, opening the tables, free code, transaction, count. An
// error up to the commit returns with `sent` not set here; an error in the count leaves `sent`
// true. The row is taken by value, so the changes made to it do not reach the caller.
ERegisterOutcome sendERegister(data::Session &session, ereports::CentralReport row, const QString &bookColumn,
                               const ereports::Organisation &organisation, const ereports::Period &period,
                               const QString &code, const QString &book, const std::optional<QStringList> &listed,
                               const QString &rowIdColumn, const std::function<void()> &advance)
{
    const auto advanced = [&advance] {
        if (advance)
            advance();
    };
    ERegisterOutcome out;
    out.code = code;
    if (row.codeColumn.isEmpty())
        row.codeColumn = codeColumnOf(row);
    // Refused before a table is opened, because both the insert and the search for a free code
    // need this column.
    if (row.codeColumn.isEmpty()) {
        out.error = QString::fromLatin1(row.table->label) + QStringLiteral(": ?");
        return out;
    }
    // A blank column chosen above is turned into a code column here, so the insert statement is
    // built from the new kind.
    for (ereports::CentralColumn &c : row.columns)
        if (c.column == row.codeColumn)
            c.kind = ereports::CentralColumn::Code;
    // The brackets protect an OR in the existing condition: "a OR b AND book" would be read as "a
    // OR (b AND book)" and take rows of other books.
    row.where = (row.where.isEmpty() ? QString() : QLatin1Char('(') + row.where + QStringLiteral(") AND "))
                + bookColumn + QStringLiteral(" = :e_book");
    QVariantMap values{
        {QStringLiteral("org_name"), ereports::centralName(*row.table, organisation.name)},
        {QStringLiteral("org_id"), organisation.id.trimmed()},
        {QStringLiteral("e_god"), period.year},
        {QStringLiteral("e_od"), period.from},
        {QStringLiteral("e_do"), period.to},
        {QStringLiteral("e_book"), book.trimmed()},
    };
    // The statements: one over the book, or one for each slice of the listed
    // calvings; beside each the count of its candidates (none without them).
    QList<std::pair<QString, QVariantMap>> statements;
    QStringList candidates;
    // The text is continued with AND, so row.candidates must already contain a WHERE condition.
    const QString bookCandidates =
        row.candidates.isEmpty() ? QString()
                                 : QStringLiteral("SELECT COUNT(*) FROM ") + row.candidates + QStringLiteral(" AND ")
                                       + bookColumn + QStringLiteral(" = :e_book");
    // No list means the whole book. An empty list is a different case: it makes no statements, so
    // nothing is inserted.
    if (!listed) {
        statements.append({ereports::insertStatement(session, row), {}});
        candidates << bookCandidates;
    } else {
        // 950 listed calvings make slices of 400, 400 and 150, as mid() stops at the end of the
        // list.
        for (qsizetype first = 0; first < listed->size(); first += kListedPerStatement) {
            const QStringList slice = listed->mid(first, kListedPerStatement);
            ereports::CentralReport part = row;
            QStringList names;
            QVariantMap ids;
            // Placeholder numbers start again from 0 in each slice, so the ids are kept beside
            // their own statement and not in the shared values.
            for (qsizetype i = 0; i < slice.size(); ++i) {
                names << QStringLiteral(":e_row%1").arg(i);
                ids.insert(QStringLiteral("e_row%1").arg(i), slice[i]);
            }
            const QString among = QStringLiteral(" AND %1 IN (%2)").arg(rowIdColumn, names.join(QStringLiteral(", ")));
            part.where += among;
            statements.append({ereports::insertStatement(session, part), ids});
            // Added even when blank, so that candidates[i] and statements[i] belong to the same
            // slice.
            candidates << (bookCandidates.isEmpty() ? QString() : bookCandidates + among);
        }
    }
    data::Result r = session.access(*row.table).open();
    for (const QString &label : row.sourceTables) {
        if (!r)
            break;
        const data::TableDef *t = session.dictionary().table(label.toLatin1().constData());
        // A label the dictionary does not know becomes an error carrying that label, and the loop
        // stops at the first failure.
        r = t ? session.access(*t).open() : data::Result(data::Error(data::BackEndError, label + QLatin1Char('?')));
    }
    if (r)
        r = freeCode(session, row, values, &out.code);
    // Inserted after freeCode(), which may have moved the code on; the rows must carry the code
    // that is reported back.
    values.insert(QStringLiteral("e_code"), out.code);
    bool inserted = false;   // every statement ran: a failure after it is the commit's
    if (r) {
        advanced();
        // One transaction covers the slices, so a failure in the third takes back the rows of the
        // first two.
        r = data::Transaction::run(session, [&]() -> data::Result {
            advanced();
            for (const auto &[sql, ids] : std::as_const(statements)) {
                data::Statement s(session, sql);
                bindUsed(s, sql, values);
                bindUsed(s, sql, ids);
                if (data::Result done = s.exec(); !done)
                    return done;
                out.rows += s.rowsAffected();
            }
            advanced();
            inserted = true;
            return {};
        });
    }
    if (!r) {
        // Rows may have been added up before the failure, and the rollback has undone them.
        out.rows = 0;
        out.error = r.error().engineWords();
        // A connection lost after the last insert leaves it unknown whether the commit arrived.
        // Lost earlier, the transaction cannot have been committed.
        out.commitLost = inserted && r.code() == data::ConnectionLost;
        return out;
    }
    out.sent = true;
    // Counted after the commit: a failed count leaves the send as it is, and
    // is told apart, never taken for none left out. A row without candidates
    // counts nothing.
    int candidateCount = 0;
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        // The entries are all blank or all filled, since they come from the same bookCandidates,
        // so the first blank one ends the count.
        if (candidates[i].isEmpty())
            return out;
        data::Statement s(session, candidates[i]);
        bindUsed(s, candidates[i], values);
        bindUsed(s, candidates[i], statements[i].second);
        const std::function<data::Result()> hook = countHookForTests();
        // A failure from the hook takes the place of the query, which is then not run.
        data::Result counted = hook ? hook() : data::Result();
        if (counted)
            counted = s.exec();
        if (counted && s.next()) {
            candidateCount += s.value(0).toInt();
            continue;
        }
        // No row came back: either reading failed and readResult() has the error, or it reports
        // none and a fixed text is used, so that leftOutUncounted is filled.
        if (counted)
            counted = s.readResult();
        out.leftOutUncounted = counted ? data::Error(data::BackEndError, QStringLiteral("COUNT(*) ?")).engineWords()
                                       : counted.error().engineWords();
        return out;
    }
    // With 120 candidates and 117 rows sent, 3 were left out. The floor of 0 covers an insert that
    // made more rows than the count found.
    out.leftOut = std::max(0, candidateCount - out.rows);
    return out;
}

QString eRegisterFailure(const ERegisterOutcome &outcome)
{
    const ereports::SendTexts texts;
    // The first line tells whether nothing was sent or the result of the commit is unknown; the
    // database's own words follow.
    return (outcome.commitLost ? texts.commitUnknown : texts.nothingSent) + QLatin1Char('\n') + outcome.error;
}

QString eRegisterClosingMessage(const QString &code, bool sendOn, int leftOut, const QString &leftOutUncounted)
{
    // The code "." stands for a failed send and is tested first, so it wins over the other
    // arguments.
    if (code == QLatin1String("."))
        return QStringLiteral("Došlo je do greške prilikom slanja eRegistra");
    // Tested before leftOut, because a count that failed says nothing about how many are missing.
    // The database's words are appended after arg() has run, so a percent sign in them is not
    // taken for a placeholder.
    if (sendOn && !leftOutUncounted.isEmpty())
        return QStringLiteral("eRegistar je poslat u GOO pod oznakom: %1, ali nije prebrojano koliko telenja nije poslato "
                              "(bez majke, vlasnika u registru, mesta ili službe u evidenciji), pa se ne zna da li je "
                              "poslat ceo registar. Registar je odštampan sa tom oznakom. Odštampajte registar ponovo i "
                              "pošaljite ga još jednom (novo slanje dobija svoju oznaku); ako se greška ponovi, javite je "
                              "podršci.\n")
                   .arg(code.trimmed())
               + leftOutUncounted;
    if (sendOn && leftOut > 0)
        return QStringLiteral("Uspešno je poslan i eRegistar pod oznakom: ") + code.trimmed()
               + QStringLiteral("\nNije poslato telenja: %1 (bez majke, vlasnika u registru, mesta ili službe u evidenciji).")
                     .arg(leftOut);
    if (sendOn)
        return QStringLiteral("Uspešno je poslan i eRegistar pod oznakom: ") + code.trimmed();
    return QStringLiteral("Ovaj registar nije poslat u GOO nema kod i ne moze se overiti!");
}

bool eRegisterClosingWarns(const QString &code, bool sendOn, int leftOut, const QString &leftOutUncounted)
{
    // True for the same two cases in which eRegisterClosingMessage() speaks of calvings left out
    // or not counted, so a change to its conditions has to be made here too.
    return sendOn && code != QLatin1String(".") && (leftOut > 0 || !leftOutUncounted.isEmpty());
}

} // namespace cattle
