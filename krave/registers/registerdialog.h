#pragma once
// The small windows of the register: a grid of prompts and entries with OK
// and Cancel, and the book entry they share (a code, its lookup button and
// the book's name; an unknown code or the button opens the book list to
// choose from).

#include "platform/ui/windowcontroller.h"

#include <functional>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace common { class DateEntry; }

namespace krave::registers {

class RegisterDialog : public ui::WindowController
{
public:
    RegisterDialog(const ui::ProcedureCall &call, const QString &title);

protected:
    // Adds a row: the prompt, then the widgets left to right.
    void addRow(const QString &prompt, const QList<QWidget *> &widgets);
    void addLine(QWidget *widget);
    QLineEdit *numberEntry(const char *name, qint64 value, int digits);
    common::DateEntry *dateEntry(const char *name, qint32 day);
    // The book entry's row; `chosen` runs when a book was accepted or came back from the list.
    void addBookRow(const QString &prompt, const QString &book, const std::function<void()> &chosen = {});
    // OK and Cancel; OK runs `accept`.
    void addButtons(const std::function<void()> &accept);
    // Sets up the window (call once every row is in).
    void finishLayout();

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

    QWidget *m_page = nullptr;
    QGridLayout *m_grid = nullptr;
    QLineEdit *m_book = nullptr;
    QLabel *m_bookName = nullptr;
    QList<QWidget *> m_bookRow;
    QPushButton *m_ok = nullptr;
    std::function<void()> m_chosen;
    bool m_picking = false;
};

} // namespace krave::registers
