#include "registerbooks.h"

#include "platform/data/tabledef.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"

#include <QtWidgets/QLabel>

namespace common {

namespace {

class RegisterBookForm : public ui::FormWindow
{
public:
    RegisterBookForm(const ui::ProcedureCall &call, const data::TableDef &books) : FormWindow(call), m_books(books) {}

protected:
    void declare() override
    {
        const auto f = [this](const char *name) { return m_books.fieldIndex(name); };
        setTable(m_books, QStringLiteral("Form Knjige"));
        addTab(QStringLiteral("&1) General"));
        entry(QStringLiteral("Knjiga"), f("KNJIGA"), QStringLiteral("@s3")).required();
        entry(QStringLiteral("Naziv"), f("NAZIV1"), QStringLiteral("@s30"));
        date(QStringLiteral("Datum"), f("DATUM"), QStringLiteral("@d5"));
        addControl(new QLabel(QStringLiteral("(poslednji datum zaključenja)")));
        entry(QStringLiteral("Godina"), f("GODREG"), QStringLiteral("@n04b"));
        entry(QStringLiteral("Reg. br."), f("REGBR"), QStringLiteral("@n_5b"));
        addControl(new QLabel(QStringLiteral("(poslednji evidentirani broj registra)")));
    }

private:
    const data::TableDef &m_books;
};

} // namespace

ui::ListDeclaration registerBooksList(const data::TableDef &books, const RegisterBooksLayout &layout)
{
    const auto f = [&books](const char *name) { return books.fieldIndex(name); };
    ui::ListDeclaration d;
    d.primary = &books;
    d.title = QStringLiteral("KNJIGE (REGISTRI TELJENJA)");
    d.form = QStringLiteral("UpdateKnjige");
    d.headerSorting = true;
    // A book without a code is never shown.
    d.filter = QStringLiteral("KNJ:KNJIGA <> ''");
    d.column(QStringLiteral("Knjiga"), f("KNJIGA"), QStringLiteral("@s3"));
    d.column(QStringLiteral("Naziv knjige"), f("NAZIV1"), QStringLiteral("@s30"));
    d.column(QStringLiteral("Datum zaključenja"), f("DATUM"), layout.closedPicture);
    const QString last = QStringLiteral("POSLEDNJI");
    d.column(QStringLiteral("GODINA"), f("GODREG"), layout.yearPicture).group = last;
    d.column(QStringLiteral("REG.BR."), f("REGBR"), QStringLiteral("@n_5b")).group = last;
    d.order(QStringLiteral("&1) Knjiga"), books.keyIndex("Po_Knjizi"), ui::LocatorKind::Incremental);
    d.order(QStringLiteral("&2) Naziv"), books.keyIndex("Po_Nazivu"), ui::LocatorKind::Incremental);
    d.action({.name = QStringLiteral("register"), .text = QStringLiteral("&VIDI KNJIGU"),
              .procedure = QStringLiteral("KnjigaRegistra"), .withCurrentRow = true});
    return d;
}

ui::ProcedureInfo registerBookForm(const data::TableDef &books)
{
    return {QStringLiteral("UpdateKnjige"), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
            [&books](const ui::ProcedureCall &call) { return (new RegisterBookForm(call, books))->execute(); }};
}

} // namespace common
