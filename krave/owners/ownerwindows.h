#pragma once
// The owners' small windows and services: the change of owner "PROMENA
// VLASNIKA", the deletion of an owner with his animals, the work-sheet remark
// "UNOS NAPOMENE" and the lookup of an animal by its name.

#include "platform/ui/windowcontroller.h"

// windowcontroller.h's inline accessors need QWidget complete.
#include <QtWidgets/QWidget>

class QLabel;
class QLineEdit;

namespace data { class Session; }

namespace krave {

// "PROMENA VLASNIKA": every live animal of the current owner to the new one.
class ChangeOfOwnerWindow : public ui::WindowController
{
    Q_OBJECT
public:
    explicit ChangeOfOwnerWindow(const ui::ProcedureCall &call);

    QLineEdit *currentOwner() const { return m_first; }
    QLineEdit *newOwner() const { return m_second; }
    QLabel *currentName() const { return m_firstName; }
    QLabel *newName() const { return m_secondName; }
    // OK as the button does it; true when the animals were moved.
    bool transfer();
    int moved() const { return m_moved; }

protected:
    int startup() override;

private:
    bool accept(bool first);
    bool pick(bool first);

    QLineEdit *m_first = nullptr;
    QLineEdit *m_second = nullptr;
    QLabel *m_firstName = nullptr;
    QLabel *m_secondName = nullptr;
    int m_moved = 0;
};

// BrisanjeVlasnika: the owner in the session's VLASNICI buffer with all his
// animals and their rows, in one transaction; refused to a user who may only
// look, and without an owner.
ui::ResponseCode deleteOwner(const ui::ProcedureCall &call);

// "UNOS NAPOMENE": the remark the work sheets print, kept for the program's run.
class RemarkDialog : public ui::WindowController
{
    Q_OBJECT
public:
    explicit RemarkDialog(const ui::ProcedureCall &call);
    QLineEdit *remark() const { return m_remark; }

protected:
    int startup() override;

private:
    QLineEdit *m_remark = nullptr;
};
// The remark last typed in "UNOS NAPOMENE" (empty at the program's start).
QString &workSheetRemark();

// IDGPoImenuGrla: characters 3 to 13 of the identifier of an animal named
// `name` (trailing blanks removed); blank when no animal has that name.
QString animalIdByName(data::Session &session, const QString &name);

} // namespace krave
