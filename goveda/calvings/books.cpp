// The register books: the shared list and form over Goveda's book table (its
// closing date and year blank when 0), the picker, and the chooser of a
// book's register with its own title and button, no form and its tab kept.

#include "calvingprocedures.h"

#include "goveda_dict/tables/Knjige.h"

#include "common/calvings/registerbooks.h"
#include "families/cattle/calvings/calvingfills.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

namespace goveda {

namespace {

using cattle::registerBookColumns;

ui::ListDeclaration govedaBooksList(bool chooser = false)
{
    ui::ListDeclaration d = common::registerBooksList(Knjige::def(), registerBookColumns(), {.closedPicture = QStringLiteral("@d5b"),
                                                                     .yearPicture = QStringLiteral("@n04b")});
    if (chooser) {
        d.title = QStringLiteral("IZABERI KNJIGU REGISTRA TELJENJA");
        d.form.clear();
        d.actions.front().text = QStringLiteral("VIDI KNJIGU REGISTRA TELJENJA");
        // The chooser opens on the tab it was left on.
        d.storeSortOrder = true;
    }
    return d;
}

} // namespace

void registerBookProcedures(ui::ProcedureRegistry &r)
{
    r.add(QStringLiteral("BrowseKnjige"), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
          [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, govedaBooksList()); });
    r.add(common::registerBookForm(Knjige::def(), registerBookColumns()));
    ui::registerPicker(Knjige::def(), QStringLiteral("BrowseKnjige"));
    r.add(QStringLiteral("IzaberiKnjigu"), ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
          [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, govedaBooksList(true)); });
}

} // namespace goveda
