#pragma once
// The numbered text blocks of a male's selection and licensing reports: their
// list and their form, over a program's record type with the fields RBI,
// TEKSTZDRAV, TEKSTOCENA, TEKSTPREPORUKA, TEKSTOBRAZLOZ and the key PO_RBI.

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listdeclaration.h"

namespace common::shows {

template<class Texts>
class TextBlockForm : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        setTable<Texts>(QStringLiteral("Form ") + QString::fromLatin1(Texts::def().label));
        entry(QStringLiteral("RB:"), Texts::Field::RBI, QStringLiteral("@n02"));
        memo(QStringLiteral("Zdravstveno"), Texts::Field::TEKSTZDRAV);
        memo(QStringLiteral("Ocena"), Texts::Field::TEKSTOCENA);
        memo(QStringLiteral("Preporuka"), Texts::Field::TEKSTPREPORUKA);
        memo(QStringLiteral("Obrazlozenje"), Texts::Field::TEKSTOBRAZLOZ);
    }
};

// The list of the blocks by number, read only, its rows changed in `form`.
template<class Texts>
ui::ListDeclaration textBlocksDeclaration(const QString &title, const QString &form)
{
    ui::ListDeclaration d;
    d.table<Texts>();
    d.title = title;
    d.form = form;
    d.column(QStringLiteral("RB"), Texts::Field::RBI, QStringLiteral("@n02"));
    d.column(QStringLiteral("Tekst ocena"), Texts::Field::TEKSTOCENA, QStringLiteral("@s255"));
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.order(QStringLiteral("&1) RB"), Texts::Key::PO_RBI);
    return d;
}

} // namespace common::shows
