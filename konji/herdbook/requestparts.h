#pragma once
// What the request windows share: a new header's number (the greatest plus
// one, or the typed one refused by the key when taken), a count over a
// request's rows whatever the list shows, and a count written back when a
// list closes, each failure told.

#include "platform/data/error.h"

#include <QtCore/QString>
#include <QtCore/QVariantMap>

#include <optional>

class QWidget;

namespace data { class Session; }
namespace ui { class FormWindow; class WindowController; }

namespace rudiv {

// What a typed number another header has does after it was told.
enum class TakenNumber {
    RefusedByKey,   // the save goes on to the key's refusal
    StopsTheSave,   // nothing is tried
};

// For a new header (insert): a number of 0 becomes the greatest number of the
// table `label` plus one (1 for an empty table), a failed read told and the
// save stopped; a typed number another header has is told ("Zahtev sa tim
// rednim brojem već postoji!") and the focus goes to Cancel. False stops the save.
bool numberNewHeader(ui::FormWindow &form, const QString &label, qint32 &number,
                     TakenNumber taken = TakenNumber::RefusedByKey);

// The first column of the first row of `sql` with `values` as a whole
// number; -1 and `error` when it cannot be read.
qint64 countOf(data::Session &session, const QString &sql, const QVariantMap &values, data::Result *error = nullptr);

// Runs a statement that writes a count; a failure is told in a message box
// (what was not written, what to do, the database's words).
bool writeCount(data::Session &session, const QString &sql, const QVariantMap &values, QWidget *parent);

// The owner `code` in the session's VLASNICI buffer (only the code when he
// has no row), unless it holds him already: the horse pickers range on it.
void ownerInBuffer(data::Session &session, const QString &code);

// The horse of a typed name: the one in the KONJI buffer when the key `key`
// of KONJI finds it with the name (the horse last read), else the one the
// list `picker` picks; false when the picker was cancelled. With `owner`
// the key is read with that owner's code: the horse last read stands only
// when it is his.
bool identifyHorse(ui::WindowController &form, const QString &name, int key, const QString &picker,
                   const std::optional<QString> &owner = std::nullopt);

// The chip of a DNA line's horse: the owner's first horse of that name by
// chip, as the picker offers them, so that a name the owner gave two horses
// still stands for one line; empty for none. A failed read in `error`.
QString chipOfOwnersHorse(data::Session &session, const QString &owner, const QString &name,
                          data::Result *error = nullptr);

// A failure in a box with one OK button: `what` did not happen and what the
// user can do, then the database's words.
void tellFailure(const QString &what, const data::Result &result, QWidget *parent);

} // namespace rudiv
