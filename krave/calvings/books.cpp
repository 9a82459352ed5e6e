// The register books: the shared list and form over Krave's book table, and
// the list as the windows that open a book's register or review show it.

#include "books.h"

#include "common/calvings/registerbooks.h"
#include "families/cattle/calvings/calvingfills.h"
#include "krave_dict/tables/Knjige.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

namespace krave {

namespace {

using cattle::registerBookColumns;

} // namespace

ui::ListDeclaration bookChoiceList(const QString &title, const ui::ListAction &action,
                                   const common::RegisterBooksLayout &layout)
{
    ui::ListDeclaration d = common::registerBooksList(Knjige::def(), registerBookColumns(), layout);
    d.title = title;
    d.form.clear();
    // A picker keeps its two tabs' orders: a heading does not sort it.
    d.headerSorting = false;
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    // The date of closing and the last year stand centred under their headings
    // (the columns: code, name, closing date, year, last number).
    Q_ASSERT(d.columns.size() == 5);
    d.columns[2].alignment = Qt::AlignCenter;
    d.columns[3].alignment = Qt::AlignCenter;
    d.actions = {action};
    return d;
}

void registerBooks(ui::ProcedureRegistry &r)
{
    r.add(QStringLiteral("BrowseKnjige"), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
          [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, common::registerBooksList(Knjige::def(), registerBookColumns())); });
    r.add(common::registerBookForm(Knjige::def(), registerBookColumns()));
}

} // namespace krave
