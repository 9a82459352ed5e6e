#pragma once
// What the cattle and the flock request windows do alike: the request list's
// colours, a read-only list, the number of a new request, the question before
// a fill, a failure told with its code, the hidden tools' keys and the form
// of a request's owner row.

#include "requestlines.h"

#include "platform/data/tabledef.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QString>
#include <QtGui/QKeySequence>

#include <functional>

namespace common::requests::windowparts {

class Row;

// The request list's rows: a request taken over grey, else a processed one
// green (text and selection alike); `taken` and `processed` are the head's fields.
decltype(ui::ListDeclaration::rowColours) takenOrProcessedColours(int taken, int processed);

// An owners' list's rows: a finished owner row (its `done` mark 1) grey, in
// the selection too where `selection` says so.
decltype(ui::ListDeclaration::rowColours) doneColours(int done, bool selection);

// Every column of the list read-only.
void readOnly(ui::ListDeclaration &d);

// The number of a new request's form: 0 takes the next number `next` gives
// (its failure stops the save), another must be free (requestNumberFree);
// `numbered` (if given) says whether the number was given. A form that does
// not insert passes as it is.
bool numberNewRequest(ui::FormWindow &form, const std::function<qint32(data::Result *)> &next,
                      bool *numbered = nullptr);

// Whether the animals that already stand on another request leave this one.
bool removeFromOthers(ui::MessageIcon icon, QWidget *parent);

// A failure in an error box with one OK button: `whatAndWhatToDo` (what
// became of the data and what the user does next), then the engine's words
// on a line of their own.
void reportFailureText(const QString &whatAndWhatToDo, const QString &engineWords, QWidget *parent);

// A failed step the same way, its engine's words the step's code, tag and
// driver's text (StepResult::message()); a step that succeeded says nothing.
void reportFailure(const StepResult &r, const QString &whatAndWhatToDo, QWidget *parent);

// A failed step the same way, its engine's words the driver's code,
// `separator` and text; a step that succeeded says nothing.
void reportCoded(const StepResult &r, const QString &separator, const QString &whatAndWhatToDo, QWidget *parent);

// The owner rows of the request numbered `number` (broj), counted, with the
// sum of their lines (ZBIRGRLA) that ownersTotals shows.
void ownerRowsOf(ui::ListDeclaration &d, const data::TableDef &rows, qint32 number);

// "VLASNIKA: n   GRLA: m" under a list of a request's owner rows.
QString ownersTotals(const ui::RecordListView &list);

// The lines of the owner row `owner` (its request as broj, its owner as
// vlasnik), the lines' owner held in `ownerField`.
void ownerLinesOf(ui::ListDeclaration &d, const data::TableDef &lines, const QString &ownerField, const Row &owner);

// The key that reveals a list's hidden tool: `activated` runs (in `receiver`'s
// life) whenever it is pressed in `window`.
void hiddenToolKey(QWidget *window, QObject *receiver, const QKeySequence &keys, const QString &name,
                   std::function<void()> activated);

// The form of a request's owner row: the owner by its code with its name
// beside it, the program's further controls, then the row's GOTOV mark; a new
// row belongs to the request in the head's buffer.
class OwnerRowForm : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    struct OwnerLookup
    {
        const data::TableDef *owners = nullptr;   // the owners' table
        int code = -1;                            // its owner code, its key and its name
        int key = -1;
        int name = -1;
        QString picker;                           // the owners' list the lookup opens
    };

    void declareOwnerRow(const data::TableDef &rows, const OwnerLookup &owner,
                         const std::function<void()> &further = {});
    void primeOwnerRow(const data::TableDef &rows, const data::TableDef &head);
};

} // namespace common::requests::windowparts
