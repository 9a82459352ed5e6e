#pragma once
// A review's work built by a few statements run in order into a session
// table, each with its mark: the first failure stops the run and is told as
// the error code, "#<mark> " and the driver's text run together ("1#A no such
// column"), as the reviews that fill their work tables this way report it.
// A step hook sees each statement before it runs (progress; tests).
//
//   const StatementsOutcome out = runLabelledStatements(session, {servicePeriodStatement(...)},
//                                                       [&](int, int) { progress.step(); });
//   if (!out.ok()) ui::MessageBox::show(out.message);

#include "platform/data/error.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <functional>

namespace data { class Session; }

namespace common::breeding {

struct LabelledStatement
{
    QString mark;                               // "A"
    QString sql;                                // tables by their labels ({GRLA})
    QList<QPair<QString, QVariant>> values = {};  // bound by name
    // Further statements of the same step (the same values bound), run with it
    // in one transaction: the step writes all of them or none.
    QStringList together = {};
    // The failure's message where a batch tells it its own way: %1 the error
    // code, %2 the driver's text ("%2 #A %1"); empty: failureMessage's.
    QString failure = {};
};

struct StatementsOutcome
{
    data::Result result;
    QString mark;        // the failed statement's
    QString message;     // code, "#<mark> ", driver text; empty when all ran
    int rows = 0;        // rows the statements wrote, summed
    bool ok() const { return result.ok(); }
};

// Runs the statements in order on the session's connection (no transaction of
// its own: the targets are the session's work tables). `step(done, total)` is
// called before each statement.
StatementsOutcome runLabelledStatements(data::Session &session, const QList<LabelledStatement> &statements,
                                        const std::function<void(int done, int total)> &step = {});

// "<code>#<mark> <text>"
QString failureMessage(const data::Result &result, const QString &mark);
// The statement's own message when it has one, failureMessage's otherwise.
QString failureMessage(const data::Result &result, const LabelledStatement &statement);

} // namespace common::breeding
