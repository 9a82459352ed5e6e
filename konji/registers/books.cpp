#include "books.h"

#include "common/calvings/registerbooks.h"

#include "rudiv_dict/tables/Knjige.h"

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {

common::RegisterBookColumns bookColumns()
{
    return {.code = u"KNJIGA"_s, .name = u"NAZIV"_s, .closed = u"DATUM"_s, .year = u"GODREG"_s,
            .lastNumber = u"REGBR"_s, .byCode = u"PO_KNJIZI"_s, .byName = u"PO_NAZIVU"_s};
}

// Codes of five characters ("05-12"), the closing date and the year blank when 0.
common::RegisterBooksLayout bookLayout()
{
    return {.closedPicture = u"@d5b"_s, .yearPicture = u"@n04b"_s, .codePicture = u"@s5"_s};
}

} // namespace

ui::ListDeclaration bookListDeclaration(BookList use)
{
    ui::ListDeclaration d = common::registerBooksList(Knjige::def(), bookColumns(), bookLayout());
    d.title = u"KNJIGE (REGISTRI ŽDREBLJENJA)"_s;
    // A book's register is seen through the choice of a book, not from the books.
    d.actions.clear();
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    if (use == BookList::RegisterChoice) {
        d.form.clear();
        ui::ListAction a;
        a.name = u"book"_s;
        a.text = u"VIDI KNJIGU"_s;
        a.procedure = u"VidiKnjigu"_s;
        a.withCurrentRow = true;
        d.action(a);
    }
    return d;
}

ui::ProcedureInfo bookForm()
{
    return common::registerBookForm(Knjige::def(), bookColumns(), bookLayout());
}

} // namespace rudiv
