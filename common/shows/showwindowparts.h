#pragma once
// The show windows' plain parts (showwindowparts.cpp): the messages and
// checks their forms and lists share, compiled once.

#include "showengine.h"

#include "platform/ui/messagebox.h"
#include "platform/ui/procedure.h"

#include <QtGui/QColor>
#include <QtGui/QKeySequence>

class QShortcut;
class QWidget;

namespace common::shows::windowparts {

QColor grey();
// A failure in a box with one OK button and no caption.
void showFailure(const QString &message, QWidget *parent);
// "<code># <text>" of a result.
QString failureText(const data::Result &result, const QString &mark = QString());
// The holding fill of a show's lines, told as the show and order lists do.
void runHoldingFill(data::Session &session, const ShowProfile &profile, const HoldingScope &scope, HoldingLines lines,
                    QWidget *parent);
// Ctrl+H of a window, running `shown` when pressed.
QShortcut *alertKey(QWidget *window, const QKeySequence &key, const QString &name);
// The question before a numbering, with the organisation in the caption ("ROO:03-Name").
bool askNumbering(int office, const QString &officeName, ui::MessageIcon icon, QWidget *parent);
// "Datum smotre nije u postavljenoj radnoj godini!" unless the day lies in the show's working year.
bool dayInShowYear(qint32 day, int year, QWidget *parent);
// "Vlasnik nije iz selektovane ROO!" unless the owner's organisation is the chosen one.
bool ownerInOffice(int ownersOffice, int chosenOffice, QWidget *parent);
// showOpen(), and a new order refused while no organisation (`office` 0) is chosen: it would be listed nowhere.
bool orderMayOpen(bool locked, int office, const ui::ProcedureCall &call);
// "Smotra je zakljucena!" for a locked show; true when the form may open.
bool showOpen(bool locked, QWidget *parent);
// "Smotra je zakljucana, zabranjena je izmena podataka!" for the lines of a
// locked show or a finished order; true when the line form may open.
bool linesOpen(bool closed, QWidget *parent);

// The order windows' choices a program's traits may make (none made: false):
// the take-over's check box of the order form before "GOTOV" rather than last,
// and Ctrl+H of the order list offering the holdings for a finished order too.
template<class T>
constexpr bool takeOverBeforeFinished()
{
    if constexpr (requires { T::takeOverBeforeFinished; })
        return T::takeOverBeforeFinished;
    return false;
}
template<class T>
constexpr bool holdingsOfFinishedOrders()
{
    if constexpr (requires { T::holdingsOfFinishedOrders; })
        return T::holdingsOfFinishedOrders;
    return false;
}

} // namespace common::shows::windowparts
