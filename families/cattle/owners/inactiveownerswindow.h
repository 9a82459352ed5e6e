#pragma once
// The inactive owners of a period both cattle programs list alike: a list
// window with the count of its rows under it, in "@n-14", told again each
// time the rows are read. The program declares the list (the owners whose
// contract ended in the period asked first) and how its count stands.

#include "platform/ui/list/listwindow.h"

#include <QtCore/QString>
// windowcontroller.h's inline accessors need QWidget complete.
#include <QtWidgets/QWidget>

class QLabel;

namespace cattle {

// How a program shows the count under its list of inactive owners.
struct InactiveCountLook
{
    enum class Text { Padded, Trimmed };
    QString objectName;          // the count's name, empty for none
    Text text = Text::Padded;    // the picture's blanks kept or cut
};

class InactiveOwnersWindow : public ui::ListWindow
{
public:
    InactiveOwnersWindow(const ui::ProcedureCall &call, InactiveCountLook look);
    QLabel *countLabel() const { return m_count; }

protected:
    int startup() override;

private:
    InactiveCountLook m_look;
    QLabel *m_count = nullptr;
};

} // namespace cattle
