#pragma once
// The owners' small windows and services: the change of owner "PROMENA
// VLASNIKA", the deletion of an owner with his animals, the work-sheet remark
// "UNOS NAPOMENE".

#include "common/registry/ownerchangewindow.h"
#include "platform/data/error.h"
#include "platform/ui/windowcontroller.h"

// windowcontroller.h's inline accessors need QWidget complete.
#include <QtWidgets/QWidget>

class QLabel;
class QLineEdit;

namespace krave {

// "PROMENA VLASNIKA": every live animal of the current owner to the new one
// (the window of common/registry over Krave's owner profile).
class ChangeOfOwnerWindow : public common::OwnerChangeWindow
{
    Q_OBJECT
public:
    explicit ChangeOfOwnerWindow(const ui::ProcedureCall &call);
};

// BrisanjeVlasnika: the owner in the session's VLASNICI buffer with all his
// animals and their rows, in one transaction; refused to a user who may only
// look, and without an owner.
ui::ResponseCode deleteOwner(const ui::ProcedureCall &call);

// What a change of the owners that runs in one transaction tells when it
// fails: `what` was not done ("Vlasnik nije obrisan"), then a refusal the
// change worded itself; or, when the engine failed, that nothing was changed
// and what to do, then the engine's words.
QString ownerChangeFailed(const QString &what, const data::Result &failed);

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

} // namespace krave
