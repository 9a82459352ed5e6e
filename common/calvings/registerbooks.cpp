/*
 * Builds the declarations of a list and a form over a book table whose column names the caller
 * supplies. Both resolve those names to field indexes through one helper, so the same code serves
 * tables with differing names. The list refers to the form only by its procedure name, and the
 * form's handler creates a window for each call, which declares its tab and fields from the same
 * columns. The table definition is passed on by pointer or reference, so it must outlive the list,
 * the handler and the windows.
 */
#include "registerbooks.h"

#include "platform/data/tabledef.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"

#include <QtWidgets/QLabel>

namespace common {

namespace {

// Here role holds a column's name, such as KNJIGA, not the name of the role. The assert reports
// that name when fieldIndex gives a negative index.
int bookField(const data::TableDef &books, const QString &role)
{
    const int i = books.fieldIndex(role.toLatin1().constData());
    Q_ASSERT_X(i >= 0, "registerbooks", qPrintable(role));
    return i;
}

class RegisterBookForm : public ui::FormWindow
{
public:
    RegisterBookForm(const ui::ProcedureCall &call, const data::TableDef &books, RegisterBookColumns columns,
                     QString codePicture)
        : FormWindow(call), m_books(books), m_columns(std::move(columns)), m_codePicture(std::move(codePicture))
    {
    }

protected:
    void declare() override
    {
        const auto f = [this](const QString &role) { return bookField(m_books, role); };
        setTable(m_books, QStringLiteral("Form Knjige"));
        addTab(QStringLiteral("&1) General"));
        // Required because registerBooksList filters on a non-empty code: a book saved without one
        // would not appear there.
        entry(QStringLiteral("Knjiga"), f(m_columns.code), m_codePicture).required();
        entry(QStringLiteral("Naziv"), f(m_columns.name), QStringLiteral("@s30"));
        date(QStringLiteral("Datum"), f(m_columns.closed), QStringLiteral("@d5"));
        addControl(new QLabel(QStringLiteral("(poslednji datum zaključenja)")));
        entry(QStringLiteral("Godina"), f(m_columns.year), QStringLiteral("@n04b"));
        entry(QStringLiteral("Reg. br."), f(m_columns.lastNumber), QStringLiteral("@n_5b"));
        addControl(new QLabel(QStringLiteral("(poslednji evidentirani broj registra)")));
    }

private:
    const data::TableDef &m_books;
    RegisterBookColumns m_columns;
    QString m_codePicture;
};

} // namespace

ui::ListDeclaration registerBooksList(const data::TableDef &books, const RegisterBookColumns &columns,
                                      const RegisterBooksLayout &layout)
{
    const auto f = [&books](const QString &role) { return bookField(books, role); };
    ui::ListDeclaration d;
    d.primary = &books;
    d.title = QStringLiteral("KNJIGE (REGISTRI TELJENJA)");
    // Must equal the procedure name that registerBookForm returns, as the list holds no other tie
    // to the form.
    d.form = QStringLiteral("UpdateKnjige");
    d.headerSorting = true;
    // A book without a code is never shown.
    d.filter = QStringLiteral("%1:%2 <> ''").arg(QString::fromLatin1(books.prefix), columns.code);
    d.column(QStringLiteral("Knjiga"), f(columns.code), layout.codePicture);
    d.column(QStringLiteral("Naziv knjige"), f(columns.name), QStringLiteral("@s30"));
    d.column(QStringLiteral("Datum zaključenja"), f(columns.closed), layout.closedPicture);
    // The year and the last number stand under one header.
    d.column(QStringLiteral("GODINA"), f(columns.year), layout.yearPicture).group = QStringLiteral("POSLEDNJI");
    d.column(QStringLiteral("REG.BR."), f(columns.lastNumber), QStringLiteral("@n_5b")).group = QStringLiteral("POSLEDNJI");
    // byCode and byName hold key names, so they go through keyIndex and not through f, which finds
    // columns.
    d.order(QStringLiteral("&1) Knjiga"), books.keyIndex(columns.byCode.toLatin1().constData()), ui::LocatorKind::Incremental);
    d.order(QStringLiteral("&2) Naziv"), books.keyIndex(columns.byName.toLatin1().constData()), ui::LocatorKind::Incremental);
    d.action({.name = QStringLiteral("register"), .text = QStringLiteral("&VIDI KNJIGU"),
              .procedure = QStringLiteral("KnjigaRegistra"), .withCurrentRow = true});
    return d;
}

ui::ProcedureInfo registerBookForm(const data::TableDef &books, const RegisterBookColumns &columns,
                                   const RegisterBooksLayout &layout)
{
    // The handler runs after this function has returned: columns and the code picture are copied
    // into it, while books stays a reference. The other two pictures of layout reach only the
    // list.
    return {QStringLiteral("UpdateKnjige"), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
            [&books, columns, picture = layout.codePicture](const ui::ProcedureCall &call) {
                return (new RegisterBookForm(call, books, columns, picture))->execute();
            }};
}

} // namespace common
