#pragma once
// The foaling registers' books (Knjige): the list "KNJIGE (REGISTRI
// ŽDREBLJENJA)" with its form (BrowseKnjige, UpdateKnjige; also the book
// picker of the closing and the deletion), and the choice of a book whose
// register of the period is shown (IzborKnjigeRegistra, "VIDI KNJIGU").
// Both are the calving registers' shared book list and form over Rudiv's
// table, with its five-character codes; a book with a blank code is never
// listed.

#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/procedure.h"

namespace rudiv {

enum class BookList { Books, RegisterChoice };

ui::ListDeclaration bookListDeclaration(BookList use);

// UpdateKnjige: the book's code (required), name, closing date, year and last number.
ui::ProcedureInfo bookForm();

} // namespace rudiv
