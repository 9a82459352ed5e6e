// Culling reasons: BrowseRIZL ("RAZLOZI IZLUČENJA"), which leaves out the
// row with code 0, and its form UpdateRIZL.
#include "codelistentries.h"

#include "krave_dict/owners.h"

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

namespace krave::Internal {

namespace {

// Lists the culling reasons by code and opens UpdateRIZL, the name under which
// registerCullingReasons adds the form.
ui::ResponseCode browseRizl(const ui::ProcedureCall &call)
{
    ui::ListDeclaration d;
    d.title = QStringLiteral("RAZLOZI IZLUČENJA");
    d.table<RIZL>();
    d.form = QStringLiteral("UpdateRIZL");
    // The filter belongs to the list alone: a row with code 5 is shown and one with code 0 is not,
    // while the form below sets no such condition on the code.
    d.filter = QStringLiteral("(RIZ:SIFRA<>0)");
    d.order(QStringLiteral("&1) ŠIFRA"), RIZL::Key::PO_SIFRI, ui::LocatorKind::Step);
    d.column(QStringLiteral("SIFRA"), RIZL::Field::SIFRA, QStringLiteral("@n02"));
    d.column(QStringLiteral("RAZLOG"), RIZL::Field::RAZLOG, QStringLiteral("@s60"));
    return ui::ListWindow::run(call, d);
}

class UpdateRizl : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        setTable<RIZL>(QStringLiteral("Form RIZL"));
        entry(QStringLiteral("SIFRA:"), RIZL::Field::SIFRA, QStringLiteral("@n02"));
        entry(QStringLiteral("RAZLOG:"), RIZL::Field::RAZLOG, QStringLiteral("@s60"));
    }
};

} // namespace

// The string given to the form must stay equal to d.form in browseRizl, since the class name
// UpdateRizl is spelled differently and plays no part in the lookup.
void registerCullingReasons(ui::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("BrowseRIZL"), ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession, &browseRizl);
    registry.add(ui::FormWindow::procedure<UpdateRizl>(QStringLiteral("UpdateRIZL")));
}

} // namespace krave::Internal
