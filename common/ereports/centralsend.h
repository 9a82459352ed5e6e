#pragma once
// Sends to the central database's e-report tables. A report is data: its
// central table, the source of its rows (FROM ... JOIN ... and the conditions),
// the value of every central column and the region mark whose "BG" rows stay
// home. Two sends share it:
//  - replacePeriod: the organisation's rows of the period (or year) are deleted
//    and the source's rows inserted by one INSERT ... SELECT, in one transaction;
//  - sendMarked: the source's rows are inserted under one code that no earlier
//    send of the organisation holds, in one transaction.
// The organisation's rows are found by its name cut to the central column
// together with its number, so that an organisation of the same name never
// touches another's rows. Rows of the period it sent under an earlier or an
// empty number (before its number was set or changed) are found by
// earlierNumbers() and, once the user says they are the organisation's,
// replaced with the rest (Organisation::earlierIds).

#include "platform/data/error.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>

#include <functional>

namespace data {
class Dialect;
class Session;
struct TableDef;
}

namespace common::ereports {

// The organisation the rows are sent for (its settings "Naziv firme" and
// "Maticni broj").
struct Organisation
{
    QString name;
    QString id;
    // The numbers (an empty one too) under which the organisation sent rows
    // of the period before: a period's replace deletes those rows with its own.
    QStringList earlierIds = {};
};

// The reporting period a window works in.
struct Period
{
    int year = 0;
    qint32 from = 0;   // day numbers
    qint32 to = 0;
    QString mark = QString();   // the period mark of a request period ("2024", "2024/3")
    int quarter = 0;            // the quarter a mark names (pairings)
};

// The value one central column receives.
struct CentralColumn
{
    enum Kind {
        Source,        // the SQL expression over the source's aliases
        SourceCut,     // the same, a text cut to the central column's length
        DayAsDate,     // a day-number expression as an SQL date (NULL for 0 or NULL)
        OrganisationName,
        OrganisationId,
        Year,          // the period's year
        From,          // the period's first day (day number)
        To,            // the period's last day
        PeriodText,    // "dd.mm.yyyy-dd.mm.yyyy"
        Today,         // the server's current date
        Code,          // the code of a marked send
        Blank,         // an empty text
        Null,          // no value
        PeriodMark,    // the period's mark
        DayAsDateOrZero,   // a day-number expression as an SQL date, 0 (or NULL) as day 0
        Dialectal,     // the expression `build` writes in the session's dialect, cut to the central column
    };
    QString column;
    Kind kind = Source;
    QString expression;
    std::function<QString(const data::Dialect &)> build = {};
};

// The columns a program declares: an expression over the source's aliases
// (`source`, `cut` to the central column's length, `dayAsDate`), or a value
// the send gives (`given`).
CentralColumn source(const char *column, const char *expression);
CentralColumn cut(const char *column, const char *expression);
CentralColumn dayAsDate(const char *column, const char *expression);
CentralColumn given(const char *column, CentralColumn::Kind kind);
CentralColumn dayOrZero(const char *column, const char *expression);
CentralColumn dialectal(const char *column, std::function<QString(const data::Dialect &)> build);

// A statement run on the organisation's connection inside the send's
// transaction, before the delete (a work table filled); its letter stands in
// the failure message.
struct PreparationStatement
{
    QString letter;
    QString sql;   // :e_od, :e_do, :e_god, :e_kv, :e_mark name the period
};

// One report's rows in the central database.
struct CentralReport
{
    const data::TableDef *table = nullptr;   // the central table
    QList<CentralColumn> columns;
    QString source;        // the tables by label and their joins: "{<births>} p JOIN {<animals>} g ON ..."
    QString where;         // conditions over the source; :e_od, :e_do, :e_god name the period
    QString regionMark;    // the service's region mark ("l.NS_BG"); rows marked "BG" are not sent
    bool byYear = false;   // the period replace finds the period's rows by GODINA, else by ODDATUMA/DODATUMA
    // The column a marked send finds its code in; empty: the column the report
    // gives the code (CentralColumn::Code).
    QString codeColumn = QString();
    QStringList sourceTables;   // labels of the tables the source reads (opened before a send)
    bool byNumberOnly = false;  // the table has no NAZIVOOO: the marked send knows the rows by IDOOO alone
    // The period replace finds the organisation's rows by IDOOO and the column
    // the report gives the period's mark (CentralColumn::PeriodMark: a request period).
    bool byPeriodMark = false;
    // The step numbers a failed delete, insert or stamp tells.
    int deleteStep = 1;
    int insertStep = 2;
    int stampStep = 3;
    // Run inside the transaction before the delete; a failure sends nothing.
    QList<PreparationStatement> preparation = {};
    // Run inside the transaction after the insert (the period's stamp); a failure sends nothing.
    std::function<data::Result(data::Session &, const Period &)> stamp = {};
    // The rows the source's joins choose from ("{PJAG} j WHERE ...", what follows
    // FROM): counted after the commit, their number less the rows sent is told as
    // left out (no owner, place, office, breed, sire or dam). Empty: not counted.
    QString candidates = QString();
    // Values the candidates' conditions name beyond the period's (a status, a breed).
    QVariantMap candidateValues = {};
};

// The texts the sends show.
struct SendTexts
{
    QString noPeriod = QStringLiteral("U GOO nije definisan period za e-izvestaj!");
    QString transactionError = QStringLiteral("Transaction Error - ");
    // Told after a failed send's error: what became of the central rows and what to do.
    QString nothingSent = QStringLiteral("Ništa nije poslato: podaci u GOO su ostali kao pre slanja. "
                                         "Proverite vezu sa serverom GOO i pošaljite ponovo.");
    QString commitUnknown = QStringLiteral("Veza sa serverom GOO je prekinuta dok je slanje završavano, pa se ne zna da li "
                                           "je GOO primio podatke. Kada se veza uspostavi, otvorite prozor ponovo, "
                                           "proverite poslate slogove i po potrebi pošaljite ponovo.");
    QString codeTaken = QStringLiteral("Slanje pod oznakom %1 je već poslato u GOO.");
    QString leftOut = QStringLiteral("Izostavljeno slogova: %1 (bez vlasnika, mesta, službe, rase, oca ili majke).");
    // Told after a send whose left-out rows could not be counted, before the engine's words.
    QString leftOutUncounted = QStringLiteral("Izveštaj je poslat u GOO, ali nije prebrojano koliko je slogova "
                                              "izostavljeno (bez vlasnika, mesta, službe, rase, oca ili majke), pa se ne "
                                              "zna da li izveštaj obuhvata sve. Proverite poslate slogove u listi i po "
                                              "potrebi pošaljite ponovo; ako se greška ponovi, javite je podršci.");
    QString markWithoutYear = QStringLiteral("Oznaka perioda \"%1\" ne počinje godinom od četiri cifre. Izveštaj nije poslat.");
    QString markWithoutQuarter = QStringLiteral("Oznaka perioda \"%1\" ne nosi godinu i kvartal (\"2024/3\"). Izveštaj nije poslat.");
    // The most characters of a failed step's error text (the code, " #", the
    // step, the driver's text) told after transactionError; 0: all of it. The
    // Serbian words on what became of the rows follow it whole.
    int errorLimit = 0;
    // How the error text of a failed step begins: the error code, or the
    // platform's own text of the error (its message, as the user is shown it).
    enum class ErrorLead { Code, PlatformText };
    ErrorLead errorLead = ErrorLead::Code;
};

// "Transaction Error - " and the error text of a failed step: the error code
// (or the platform's text of the error, texts.errorLead), " #", `tag` (the
// step), a blank and the driver's text, cut to texts.errorLimit.
QString transactionErrorText(const SendTexts &texts, const data::Result &failure, const QString &tag);

// The steps of a send, told in the order it takes them: the tables opened
// (Named), the transaction begun, before each preparation statement
// (Preparing), the delete done, the insert done, the period's stamp written
// (Stamped, a report with a stamp), before the commit (Committing). The
// progress window advances after each one.
enum class SendStep { Named = 0, Begun, Deleted, Inserted, Committing, Preparing, Stamped };

// What a send asks before it starts: a non-empty answer refuses the send and is shown.
using SendGuard = std::function<QString()>;
// Told after each step; a failure stops the send there as if that step had failed.
using StepHook = std::function<data::Result(SendStep)>;

struct SendOutcome
{
    bool sent = false;
    int rows = 0;          // rows inserted
    int failedStep = 0;    // 1 delete, 2 insert, 3 commit, 4 preparation, 5 stamp; 0 none or refused before the transaction
    QString message;       // what to show the user when not sent (a failure's error, then what became of the rows)
    int leftOut = 0;       // the candidates the joins left out (CentralReport::candidates)
    QString leftOutUncounted;   // the engine's words when a sent report's candidates could not be counted
};

// The organisation's name as the table's NAZIVOOO column holds it.
QString centralName(const data::TableDef &table, const QString &name);

// "dd.mm.yyyy-dd.mm.yyyy".
QString periodText(const Period &period);

// The numbers other than the organisation's (an empty one as "") under which
// rows of the period bear the organisation's name, in order; none for a table
// that knows its rows by the number alone or by the period's mark.
QStringList earlierNumbers(data::Session &session, const CentralReport &report, const Organisation &organisation,
                           const Period &period, data::Result *result = nullptr);

// Replaces the organisation's rows of the period by the source's rows.
SendOutcome replacePeriod(data::Session &session, const CentralReport &report, const Organisation &organisation,
                          const Period &period, const QList<SendGuard> &guards = {},
                          const StepHook &hook = {}, const SendTexts &texts = {});

// Inserts the source's rows under `code`; refused when the organisation already sent that code.
SendOutcome sendMarked(data::Session &session, const CentralReport &report, const Organisation &organisation,
                       const Period &period, const QString &code, const QList<SendGuard> &guards = {},
                       const StepHook &hook = {}, const SendTexts &texts = {});

// The name of the report's first column of `kind` ("" when none).
QString columnOfKind(const CentralReport &report, CentralColumn::Kind kind);

// The statements the sends run (for the benchmarks and the tests).
QString insertStatement(data::Session &session, const CentralReport &report);
// With `earlierIds`, the rows under that many earlier numbers (:org_was0 ...) go too.
QString deleteStatement(const CentralReport &report, int earlierIds = 0);

} // namespace common::ereports
