#pragma once
// A failed piece of work as every window of the program tells it: first what
// did not happen and what it left as it was, then what the user can do (the
// data held by another user's work comes first among the causes), and after
// that the database's own words.

#include <QString>

class QWidget;
namespace data { class Result; }

namespace rudiv {

// `what` (a sentence or two in Serbian), then what to do and the database's
// words: the platform's own message of `result` where it has one (a file
// locked, full or damaged, the server away), which says what to do itself,
// else the advice and `engineWords` (the failed statement's code, mark and
// text as the window reports them; empty: the code and text of `result`).
QString failureMessage(const QString &what, const data::Result &result, const QString &engineWords);

// The message of failureMessage in a box with one OK button over `parent`.
void tellFailure(const QString &what, const data::Result &result, const QString &engineWords, QWidget *parent);

} // namespace rudiv
