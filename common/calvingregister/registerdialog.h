#pragma once
// The small windows of a birth register: a grid of prompts and entries with
// OK and Cancel, and the book entry they share (a code, its lookup button and
// the book's name; an unknown code or the button opens the book list to
// choose from). The program reads its own book table through `RegisterBooks`
// (`registerBooks(profile.tables.books)` over the book roles of its birth
// register).

#include "common/birthregister/birthregister.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QWidget>

#include <functional>

namespace common { class DateEntry; }

#include <optional>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace common {

// The program's book table: reads the book `code` into the session's book
// buffer (its name into `name`; false when there is none), puts `code` into
// the buffer before the book list opens, and answers the code the list left.
struct RegisterBooks
{
    std::function<bool(data::Session &, const QString &code, QString *name)> fetch;
    std::function<void(data::Session &, const QString &code)> position;
    std::function<QString(data::Session &)> chosen;
    // The list the code is chosen from and the code's width.
    QString picker = QStringLiteral("BrowseKnjige");
    int codeWidth = 3;
    bool upperCase = true;        // the code as typed in capitals
};

// The book table of the birth register's roles: its key on the code, the
// code and the name.
RegisterBooks registerBooks(const birthregister::BookRoles &books);

class RegisterDialog : public ui::WindowController
{
public:
    RegisterDialog(const ui::ProcedureCall &call, const QString &title, RegisterBooks books);

protected:
    // Adds a row: the prompt, then the widgets left to right, each in a
    // column of the grid (a column as wide as its widest field).
    void addRow(const QString &prompt, const QList<QWidget *> &widgets);
    // Adds a row whose widgets stay side by side at their own widths, left of
    // what the window has more: an entry with its button and what is shown
    // beside it, which the other rows' columns neither widen nor part.
    void addCompactRow(const QString &prompt, const QList<QWidget *> &widgets);
    void addLine(QWidget *widget);
    // A whole number's entry as its field's picture shows it, as wide as the
    // picture: "@n05" fills with leading zeros (1 is "00001", 0 "00000"),
    // "@n_5b" and "@n04b" leave 0 blank. A number typed into it is shown
    // through the picture again when the entry is left; typedNumber() reads
    // it back as the number, zeros or not.
    QLineEdit *numberEntry(const char *name, qint64 value, const QString &picture);
    // `digits` digits without leading zeros, blank when 0.
    QLineEdit *numberEntry(const char *name, qint64 value, int digits);
    // Puts `value` into a number entry, through its picture when it has one.
    static void setNumber(QLineEdit *entry, qint64 value);
    DateEntry *dateEntry(const char *name, qint32 day);
    // The book entry's row; `chosen` runs when a book was accepted or came back from the list.
    void addBookRow(const QString &prompt, const QString &book, const std::function<void()> &chosen = {});
    // OK and Cancel; OK runs `accept`.
    void addButtons(const std::function<void()> &accept);
    // Sets up the window (call once every row is in).
    void finishLayout();

    // What was typed into a date or number entry (blank: 0), or nothing when
    // it does not read: then the refusal naming `prompt` is shown and the
    // entry takes the focus, so that nothing is run on a mistyped value.
    std::optional<qint32> typedDay(DateEntry *entry, const QString &prompt);
    std::optional<qint64> typedNumber(QLineEdit *entry, const QString &prompt);

    QString book() const;
    void setBook(const QString &code);
    // Reads the book of the entry into the books' buffer and shows its name;
    // false when there is none.
    bool readBook();
    // The book list to choose from; false when cancelled.
    bool pickBook();

    QWidget *page() const { return m_page; }
    QList<QWidget *> bookRow() const { return m_bookRow; }
    QPushButton *okButton() const { return m_ok; }

private:
    void bookAccepted();
    // A new row: the prompt's label (when there is one), then the widgets in
    // one cell from the first column on, the rest of the row left empty.
    void placeCompact(QLabel *prompt, const QList<QWidget *> &widgets);

    RegisterBooks m_books;
    QWidget *m_page = nullptr;
    QGridLayout *m_grid = nullptr;
    QLineEdit *m_book = nullptr;
    QLabel *m_bookName = nullptr;
    QList<QWidget *> m_bookRow;
    QPushButton *m_ok = nullptr;
    std::function<void()> m_chosen;
    bool m_picking = false;
};

} // namespace common
