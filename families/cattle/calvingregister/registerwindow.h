#pragma once
// The window of a book's register (KnjigaRegistra): the program's list with,
// above it, the book's name, the period ("PERIOD: " from " - " to) and the
// count UKGRLA, brought up to date whenever the list refills.

#include "platform/ui/list/listwindow.h"

// The window controller's inline accessors need QWidget complete.
#include <QtWidgets/QWidget>

class QLabel;

namespace cattle {

class RegisterWindow : public ui::ListWindow
{
public:
    // `bookName` reads the name of the book the register is of from the session.
    RegisterWindow(const ui::ProcedureCall &call, std::function<QString(data::Session &)> bookName);

protected:
    int startup() override;

private:
    void showCount();
    std::function<QString(data::Session &)> m_bookName;
    QLabel *m_count = nullptr;
};

} // namespace cattle
