#pragma once
// The register books (BrowseKnjige, the program's book picker, and UpdateKnjige).

#include "common/calvings/registerbooks.h"
#include "platform/ui/list/listdeclaration.h"

namespace ui { class ProcedureRegistry; }

namespace krave {

void registerBooks(ui::ProcedureRegistry &registry);

// The books with a code, shown only (no form), as the windows that open a
// book's register or review list them: `action` takes the highlighted book; `layout` gives the
// pictures of the closing date and the last year.
ui::ListDeclaration bookChoiceList(const QString &title, const ui::ListAction &action,
                                   const common::RegisterBooksLayout &layout = {});

} // namespace krave
