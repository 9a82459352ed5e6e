/*
 * Declares three lists as data for the generic list window: the bulls' register, the ancestors
 * outside it and the central bull list. One function serves the register both as a maintained list
 * and as a picker, and the table passed in decides which. The central list is a shared cattle
 * declaration given Goveda's options.
 */
#include "bulllists.h"

#include "families/cattle/bullregister/bullrowcolours.h"
#include "goveda_dict/tables/ABIKOVI.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GBIKOVI.h"
#include "goveda_dict/tables/MAJPOR.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/ui/list/recordlistview.h"

using namespace Qt::StringLiterals;

namespace goveda {

ui::ListDeclaration bullListDeclaration(const data::TableDef &table)
{
    using F = BIKOVI::F;
    using K = BIKOVI::Key;
    using L = ui::LocatorKind;
    // The table is recognised by address, so the caller has to pass the object that ABIKOVI::def()
    // returns; an equal copy would give the maintained list. Fields and keys are named through
    // BIKOVI for both tables, which therefore have to keep the same layout.
    const bool picker = &table == &ABIKOVI::def();
    ui::ListDeclaration d;
    d.primary = &table;
    d.title = picker ? u"IZABERI BIKA"_s : u"EVIDENCIJA BIKOVA"_s;
    d.order(u"&1) HB"_s, K::PO_HB, L::Contains);
    d.order(u"&2) IME"_s, K::PO_IME, L::Contains);
    d.order(u"&3) ID"_s, K::PO_ID, L::Contains);
    d.column(u"HB"_s, F::HB, u"@s15"_s);
    d.column(u"IME BIKA"_s, F::IME_BIKA, u"@s25"_s);
    d.column(u"ID"_s, F::ID, u"@s20"_s);
    d.column(u"TETOVIR"_s, F::TETOVIR, u"@s13"_s);
    d.column(u"RASA"_s, F::RASA, u"@s25"_s);
    d.column(u"KLJUC"_s, F::KLJUC, u"@n-14b"_s).alignment = Qt::AlignRight;
    // Runs after the last column is added: a column declared below this loop would keep its
    // default editability.
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    // The query is built from the columns, so they must all be declared by now.
    d.queryFromColumns(picker ? u"IzaberiABIKOVI"_s : u"BrowseBikovi"_s);
    d.viewRow = picker;   // the picker has no form: "&View" shows the highlighted bull
    if (picker)
        return d;

    // A bull not linked to the central list is grey.
    d.rowColours = &cattle::unlinkedBullGrey<BIKOVI>;
    d.form = u"UpdateBIKOVI"_s;
    // The print of the register is not settled: its name answers so.
    d.action({.name = u"print"_s, .text = u"&ISPIS"_s, .procedure = u"IspisBikova"_s});
    d.action({.name = u"check"_s, .text = u"PROVERA BIKOVA"_s, .procedure = u"ProveraBikova"_s});
    // No pairing is attached: the list only reads its rows again.
    d.action({.name = u"pair"_s, .text = u"UPARI BIKOVE"_s, .run = [](ui::ListWindow &, const data::FilterExpression &) {},
              .inMenu = false});
    // Only the maintained list gets this far; the picker returned above without row colours, a
    // form or these buttons.
    return d;
}

ui::ListDeclaration ancestorsDeclaration()
{
    using F = MAJPOR::F;
    ui::ListDeclaration d;
    d.title = u"GRLA KOJA NISU U BAZI (podaci za poreklo)"_s;
    // The table type is fixed here, unlike in the bull list, where the caller chooses it.
    d.table<MAJPOR>();
    d.headerSorting = true;
    d.order(u"&1) IDG"_s, MAJPOR::Key::PO_IDG, ui::LocatorKind::Contains);
    d.column(u"IDG"_s, F::IDG, u"@s14"_s);
    d.column(u"HB"_s, F::HB, u"@s15"_s);
    d.column(u"IME"_s, F::IME, u"@s30"_s);
    d.column(u"RASA"_s, F::RASA, u"@s19"_s);
    d.column(u"DATUM R."_s, F::DATUMR, u"@d5b"_s);
    // Cells are locked in the list itself; a row is edited through UpdateMAJPOR.
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.form = u"UpdateMAJPOR"_s;
    return d;
}

ui::ListDeclaration centralBullDeclaration()
{
    return cattle::centralBullList<GBIKOVI>({.textLocator = ui::LocatorKind::Contains,
                                                     .namePicture = u"@s25"_s,
                                                     .keyPicture = u"@n_7"_s,
                                                     .enterOpensForm = true,
                                                     .editButtonsShown = false});
}

} // namespace goveda
