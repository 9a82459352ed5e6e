#pragma once
// The foaling registers' books (Knjige): the list "KNJIGE (REGISTRI
// ŽDREBLJENJA)" with its form (BrowseKnjige, UpdateKnjige; also the book
// picker of the closing and the deletion), and the choice of a book whose
// register of the period is shown (IzborKnjigeRegistra, "VIDI KNJIGU").
// A book with a blank code is never listed.

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listdeclaration.h"

#include "rudiv_dict/tables/Knjige.h"

namespace rudiv {

enum class BookList { Books, RegisterChoice };

ui::ListDeclaration bookListDeclaration(BookList use);

class UpdateKnjige : public ui::FormOf<Knjige>
{
    Q_OBJECT
public:
    using FormOf::FormOf;

protected:
    void declare() override;
};

} // namespace rudiv
