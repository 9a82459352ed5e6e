#pragma once
// The small record forms of the administration: the window's title by the
// request ("View Record", "Record Will Be Added", "Record Will Be Changed",
// "Record Will Be Deleted"), a tab "&1) General" with the fields, and OK,
// Cancel and Help. In view mode the fields are read-only and OK only closes;
// otherwise OK calls save() and ends the form when it succeeds. A view-only
// user's change opens in view mode, his insert or delete is refused. The
// program's generic form window replaces this once it exists.

#include "platform/ui/windowcontroller.h"

class QFormLayout;
class QWidget;

namespace data { class Result; }

namespace krave::Internal {

class RecordForm : public ui::WindowController
{
public:
    explicit RecordForm(const ui::ProcedureCall &call);

protected:
    // Builds the window; buildFields() adds the fields to `form`.
    int startup() override;
    virtual bool buildFields(QWidget *page, QFormLayout *form) = 0;
    // Writes the record; false keeps the form open.
    virtual bool save() = 0;

    // The request the form works in: its call's, or view for a view-only user.
    ui::RequestCode formRequest() const { return m_request; }
    bool isView() const { return m_request == ui::RequestCode::View; }
    bool isDelete() const { return m_request == ui::RequestCode::Delete; }
    // Fields can be changed (not view, not delete).
    bool isEditable() const { return !isView() && !isDelete(); }
    // Shows a refused write's message; false.
    static bool refused(const data::Result &result);

private:
    ui::RequestCode m_request;
};

} // namespace krave::Internal
