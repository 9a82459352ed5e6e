#include "books.h"

#include <QtWidgets/QLabel>

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {

using K = Knjige::Field;

} // namespace

ui::ListDeclaration bookListDeclaration(BookList use)
{
    ui::ListDeclaration d;
    d.title = u"KNJIGE (REGISTRI ŽDREBLJENJA)"_s;
    d.table<Knjige>();
    d.headerSorting = true;
    d.filter = u"KNJ:KNJIGA <> ''"_s;
    d.column(u"Knjiga"_s, K::KNJIGA, u"@s5"_s);
    d.column(u"Naziv knjige"_s, K::NAZIV, u"@s30"_s);
    d.column(u"Datum zaključenja"_s, K::DATUM, u"@d5b"_s);
    d.column(u"GODINA"_s, K::GODREG, u"@n04b"_s).group = u"POSLEDNJI"_s;
    d.column(u"REG.BR."_s, K::REGBR, u"@n5b"_s).group = u"POSLEDNJI"_s;
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.order(u"&1) Knjiga"_s, Knjige::Key::PO_KNJIZI);
    d.order(u"&2) Naziv"_s, Knjige::Key::PO_NAZIVU);
    if (use == BookList::Books) {
        d.form = u"UpdateKnjige"_s;
    } else {
        ui::ListAction a;
        a.name = u"book"_s;
        a.text = u"VIDI KNJIGU"_s;
        a.procedure = u"VidiKnjigu"_s;
        a.withCurrentRow = true;
        d.action(a);
    }
    return d;
}

void UpdateKnjige::declare()
{
    setTable(u"Form Knjige"_s);
    addTab(u"&1) General"_s);
    entry(u"Knjiga"_s, F::KNJIGA, u"@s5"_s);
    entry(u"Naziv"_s, F::NAZIV, u"@s30"_s);
    date(u"Datum"_s, F::DATUM, u"@d5"_s);
    addControl(new QLabel(u"(poslednji datum zaključenja)"_s));
    entry(u"Godina"_s, F::GODREG, u"@n04b"_s);
    entry(u"Reg. br."_s, F::REGBR, u"@n5b"_s);
    addControl(new QLabel(u"(poslednji evidentirani broj registra)"_s));
}

} // namespace rudiv
