// The register books: the shared list and form over Goveda's book table (its
// closing date and year blank when 0), the picker, and the chooser of a
// book's register with its own title and button and no form.

#include "calvingprocedures.h"

#include "goveda_dict/tables/Knjige.h"

#include "common/calvings/registerbooks.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

namespace goveda {

namespace {

// Knjige's columns as the register books' list and form name them.
common::RegisterBookColumns bookColumns()
{
    using namespace Qt::StringLiterals;
    return {.code = u"KNJIGA"_s, .name = u"NAZIV1"_s, .closed = u"DATUM"_s, .year = u"GODREG"_s,
            .lastNumber = u"REGBR"_s, .byCode = u"Po_Knjizi"_s, .byName = u"Po_Nazivu"_s};
}

ui::ListDeclaration govedaBooksList(bool chooser = false)
{
    ui::ListDeclaration d = common::registerBooksList(Knjige::def(), bookColumns(), {.closedPicture = QStringLiteral("@d5b"),
                                                                     .yearPicture = QStringLiteral("@n04b")});
    if (chooser) {
        d.title = QStringLiteral("IZABERI KNJIGU REGISTRA TELJENJA");
        d.form.clear();
        d.actions.front().text = QStringLiteral("VIDI KNJIGU REGISTRA TELJENJA");
    }
    return d;
}

} // namespace

void registerBookProcedures(ui::ProcedureRegistry &r)
{
    r.add(QStringLiteral("BrowseKnjige"), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
          [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, govedaBooksList()); });
    r.add(common::registerBookForm(Knjige::def(), bookColumns()));
    ui::registerPicker(Knjige::def(), QStringLiteral("BrowseKnjige"));
    r.add(QStringLiteral("IzaberiKnjigu"), ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
          [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, govedaBooksList(true)); });
}

} // namespace goveda
