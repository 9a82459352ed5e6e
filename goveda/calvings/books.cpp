// The register books: the list that is also the program's book picker, and
// the book form. The year, the last number and the date are the register
// closing's; the form lets them be corrected by hand.

#include "procedures.h"

#include "goveda_dict/tables/Knjige.h"

#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QLabel>

namespace goveda {

namespace {

using K = Knjige::F;

// The books' list; the chooser of a book's register has no form and its own
// title and button.
ui::ListDeclaration govedaBooksList(bool chooser = false)
{
    ui::ListOf<Knjige> d;
    d.title = chooser ? QStringLiteral("IZABERI KNJIGU REGISTRA TELJENJA") : QStringLiteral("KNJIGE (REGISTRI TELJENJA)");
    if (!chooser)
        d.form = QStringLiteral("UpdateKnjige");
    d.headerSorting = true;
    // A book without a code is never shown.
    d.filter = QStringLiteral("KNJ:KNJIGA <> ''");
    d.column(QStringLiteral("Knjiga"), K::KNJIGA, QStringLiteral("@s3"));
    d.column(QStringLiteral("Naziv knjige"), K::NAZIV1, QStringLiteral("@s30"));
    d.column(QStringLiteral("Datum zaključenja"), K::DATUM, QStringLiteral("@d5b"));
    const QString last = QStringLiteral("POSLEDNJI");
    d.column(QStringLiteral("GODINA"), K::GODREG, QStringLiteral("@n04b")).group = last;
    d.column(QStringLiteral("REG.BR."), K::REGBR, QStringLiteral("@n_5b")).group = last;
    d.order(QStringLiteral("&1) Knjiga"), Knjige::Key::Po_Knjizi, ui::LocatorKind::Incremental);
    d.order(QStringLiteral("&2) Naziv"), Knjige::Key::Po_Nazivu, ui::LocatorKind::Incremental);
    d.action({.name = QStringLiteral("register"),
              .text = chooser ? QStringLiteral("VIDI KNJIGU REGISTRA TELJENJA") : QStringLiteral("&VIDI KNJIGU"),
              .procedure = QStringLiteral("KnjigaRegistra"), .withCurrentRow = true});
    ui::ListDeclaration out = std::move(d);
    return out;
}

class UpdateKnjigeGoveda : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        setTable<Knjige>(QStringLiteral("Form Knjige"));
        addTab(QStringLiteral("&1) General"));
        entry(QStringLiteral("Knjiga"), K::KNJIGA, QStringLiteral("@s3")).required();
        entry(QStringLiteral("Naziv"), K::NAZIV1, QStringLiteral("@s30"));
        date(QStringLiteral("Datum"), K::DATUM, QStringLiteral("@d5"));
        addControl(new QLabel(QStringLiteral("(poslednji datum zaključenja)")));
        entry(QStringLiteral("Godina"), K::GODREG, QStringLiteral("@n04b"));
        entry(QStringLiteral("Reg. br."), K::REGBR, QStringLiteral("@n_5b"));
        addControl(new QLabel(QStringLiteral("(poslednji evidentirani broj registra)")));
    }
};

} // namespace

void registerBookProcedures(ui::ProcedureRegistry &r)
{
    r.add(QStringLiteral("BrowseKnjige"), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
          [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, govedaBooksList()); });
    r.add(ui::FormWindow::procedure<UpdateKnjigeGoveda>(QStringLiteral("UpdateKnjige")));
    ui::registerPicker(Knjige::def(), QStringLiteral("BrowseKnjige"));
    r.add(QStringLiteral("IzaberiKnjigu"), ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
          [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, govedaBooksList(true)); });
}

} // namespace goveda
