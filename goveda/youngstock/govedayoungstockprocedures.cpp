#include "govedayoungstockprocedures.h"

#include "govedabreedingreviews.h"
#include "tattoolist.h"

#include "goveda_dict/tables/Knjige.h"

#include "families/cattle/youngstock/youngstockfills.h"
#include "families/cattle/youngstock/youngstockprocedures.h"
#include "platform/ui/list/listdeclaration.h"

namespace goveda {

namespace {

// "IZABERI KNJIGU REGISTRA TELJENJA": the register books with a code.
ui::ListDeclaration youngStockBooks(const ui::ListAction &review)
{
    using K = Knjige::F;
    ui::ListOf<Knjige> d;
    d.title = QStringLiteral("IZABERI KNJIGU REGISTRA TELJENJA");
    d.headerSorting = true;
    d.filter = QStringLiteral("KNJ:KNJIGA <> ''");
    d.column(QStringLiteral("Knjiga"), K::KNJIGA, QStringLiteral("@s3"));
    d.column(QStringLiteral("Naziv knjige"), K::NAZIV1, QStringLiteral("@s30"));
    d.column(QStringLiteral("Datum zaključenja"), K::DATUM, QStringLiteral("@d5"));
    const QString last = QStringLiteral("POSLEDNJI");
    d.column(QStringLiteral("GODINA"), K::GODREG, QStringLiteral("@n04")).group = last;
    d.column(QStringLiteral("REG.BR."), K::REGBR, QStringLiteral("@n_5b")).group = last;
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.order(QStringLiteral("&1) Knjiga"), Knjige::Key::Po_Knjizi, ui::LocatorKind::Incremental);
    d.order(QStringLiteral("&2) Naziv"), Knjige::Key::Po_Nazivu, ui::LocatorKind::Incremental);
    d.action(review);
    ui::ListDeclaration out = std::move(d);
    return out;
}

} // namespace

cattle::YoungStockProcedures youngStockProgram()
{
    cattle::YoungStockProcedures p = cattle::youngStockProcedures();
    common::AnimalFromBirthRules rules;
    rules.status = QStringLiteral("Ž");
    rules.culledStatus = QStringLiteral("I");
    rules.markTransferred = true;
    rules.sireWidth = 15;
    p.ownerTransfer = rules;
    p.damTransfer = rules;
    p.bookPicker = &youngStockBooks;
    // The calf review's form keeps no last row for Ctrl+H.
    p.bookForm.restoresLastRow = false;
    // The institute's review prints the calf's identifier whole, in its 14 characters.
    p.youngStockTables.instituteIdentifierPicture = QStringLiteral("@s14");
    // "T e l e t a:" over the calf's four columns, "Br. spiska" under "R.br.".
    p.youngStockTables.instituteCalfOverFourColumns = true;
    // The dam's list shows the place of the calf's owner.
    p.youngStockTables.damListPlaceOfOwner = true;
    // A bull is refused as a calf's dam (the dams' second buffer holds the sex).
    p.youngStockTables.animalSex = QStringLiteral("POL");
    p.youngStockTables.maleSex = QStringLiteral("M");
    return p;
}

void registerYoungStockProcedures(ui::ProcedureRegistry &registry)
{
    cattle::registerYoungStockProcedures(registry, youngStockProgram());
    registerTattooList(registry);
    registerBreedingReviews(registry);
}

} // namespace goveda
