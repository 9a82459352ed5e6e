// Every insemination of the organisation (SvaOsemen): no range, the animal's
// identifier filtered by what is typed, the query handed to the print, and
// the calvings of the highlighted row's animal (VidiTelenja).

#include "inseminations.h"

#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "common/owners/queryaction.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace goveda {

// Declares the list with Osemen as its base table. The joined tables supply the names shown and
// the fields the query can filter by.
ui::ListDeclaration allInseminationsDeclaration()
{
    using J = data::View::Join;
    using O = Osemen::F;
    ui::ListOf<Osemen> l;
    l.title = u"OSEMENJAVANJA"_s;
    // Outer joins keep an insemination in the list when its bull or cow is not in the register;
    // those columns are then blank.
    l.join<BIKOVI>(J::LeftOuter, {{O::BIK_OS, BIKOVI::F::HB}});
    // The handle returned by a join is the starting point of the next: cow to owner, owner to
    // place, place to organisation. Without a handle a join starts from Osemen, as this one does.
    const auto cow = l.join<GRLA>(J::LeftOuter, {{O::IDG, GRLA::F::IDG}});
    const auto owner = l.join<VLASNICI>(cow, J::LeftOuter, {{GRLA::F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
    const auto place = l.join<MESTA>(owner, J::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}});
    l.join<Sluzbe>(place, J::LeftOuter, {{MESTA::F::SH_SLUZBE, Sluzbe::F::SH_SLUZBE}});
    l.headerSorting = true;
    l.countRows = true;
    l.column(u"IDG"_s, O::IDG, u"@s14"_s);
    l.column(cow, u"IME GRLA"_s, GRLA::F::IME_GRLA, u"@s20"_s);
    l.column(u"BIK"_s, O::BIK_OS, u"@s20"_s);
    l.column(u"DATUM O"_s, O::DATUM_O, u"@D5"_s);
    l.column(u"DATUM K"_s, O::DATUM_K, u"@d5"_s);
    l.column(u"Nalaz"_s, O::NALAZ, u"@s20"_s);
    l.column(owner, u"VLASNIK"_s, VLASNICI::F::IME, u"@s25"_s);
    // This must follow the last column, because it changes just the columns already added.
    for (ui::ListColumn &c : l.columns)
        c.editable = false;
    // Contains finds the typed text anywhere in the identifier, so 77 would match RS7701.
    l.order(u"&1) ID"_s, Osemen::Key::Po_IDG, ui::LocatorKind::Contains).locatorField = O::IDG;
    l.order(u"&2) Datum"_s, Osemen::Key::Po_DATUMU).locatorField = O::DATUM_O;
    const auto q = [](const char *title, const char *field, const char *picture) {
        return ui::QueryField{QString::fromUtf8(title), QString::fromUtf8(field), QString::fromUtf8(picture)};
    };
    // The prefixes name the joined tables, so a filter on BIK, GRL, VLA or MES depends on the
    // joins above. Removing a join whose columns are not shown, such as MESTA, would break its
    // filters.
    l.query(u"SvaOsemen"_s,
            {q("IDG", "UPPER(OSE:IDG)", "@s12"), q("BIK HB", "UPPER(OSE:BIK_OS)", "@s20"),
             q("BIK IME", "UPPER(BIK:IME_BIKA)", "@s25"), q("BIK ID", "UPPER(BIK:ID)", "@s20"),
             q("SIFRA VLASNIKA", "UPPER(GRL:Sh_Vlasnika)", "@s4"), q("IME VLASNIKA", "UPPER(VLA:Ime)", "@s25"),
             q("SIFRA MESTA", "UPPER(VLA:Sh_Mesta)", "@s5"), q("SIFRA SLUZBE", "UPPER(MES:Sh_Sluzbe)", "@n02"),
             q("NALAZ", "UPPER(OSE:Nalaz)", "@s20"), q("DATUM OSEM.", "UPPER(OSE:DATUM_O)", "@D5"),
             q("DATUM KONTR.", "UPPER(OSE:DATUM_K)", "@d5")});
    // The print takes the list's query, handed over for that run.
    ui::ListAction print = common::startWithListQuery(u"&ISPIS"_s, u"IspisSvihOsemen"_s);
    print.name = u"print"_s;
    l.action(std::move(print));
    l.action({.name = u"calvings"_s, .text = u"VIDI TELENJA"_s, .procedure = u"VidiTelenja"_s,
              .withCurrentRow = true});
    return l;
}

} // namespace goveda
