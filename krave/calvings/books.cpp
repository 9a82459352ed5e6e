// The register books: the shared list and form over Krave's book table, and
// the list as the windows that open a book's register or review show it.

#include "books.h"

#include "common/calvings/registerbooks.h"
#include "krave_dict/tables/Knjige.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

namespace krave {

namespace {

// Knjige's columns as the register books' list and form name them.
common::RegisterBookColumns bookColumns()
{
    using namespace Qt::StringLiterals;
    return {.code = u"KNJIGA"_s, .name = u"NAZIV1"_s, .closed = u"DATUM"_s, .year = u"GODREG"_s,
            .lastNumber = u"REGBR"_s, .byCode = u"Po_Knjizi"_s, .byName = u"Po_Nazivu"_s};
}

} // namespace

ui::ListDeclaration bookChoiceList(const QString &title, const ui::ListAction &action)
{
    ui::ListDeclaration d = common::registerBooksList(Knjige::def(), bookColumns());
    d.title = title;
    d.form.clear();
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.actions = {action};
    return d;
}

void registerBooks(ui::ProcedureRegistry &r)
{
    r.add(QStringLiteral("BrowseKnjige"), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
          [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, common::registerBooksList(Knjige::def(), bookColumns())); });
    r.add(common::registerBookForm(Knjige::def(), bookColumns()));
}

} // namespace krave
