#include "bulllists.h"

#include "families/cattle/bullregister/bullrowcolours.h"
#include "krave_dict/tables/ABIKOVI.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GBIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"

#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace krave {

ui::ListDeclaration bullListDeclaration(const data::TableDef &table)
{
    using F = BIKOVI::F;
    using K = BIKOVI::Key;
    const bool picker = &table == &ABIKOVI::def();
    ui::ListDeclaration d;
    d.primary = &table;
    d.title = picker ? u"IZABERI BIKA"_s : u"EVIDENCIJA BIKOVA"_s;
    d.order(u"&1) HB interni"_s, K::PO_HB);
    d.order(u"&2) IME"_s, K::PO_IME);
    d.order(u"&3) ID"_s, K::PO_ID);
    d.column(u"HB interni"_s, F::HB, u"@s15"_s);
    d.column(u"HB GOO"_s, F::HB_GOO, u"@s15"_s);
    d.column(u"DEO"_s, F::DEO, u"@s1"_s);
    d.column(u"IME BIKA"_s, F::IME_BIKA, u"@s25"_s);
    d.column(u"ID"_s, F::ID, u"@s20"_s);
    d.column(u"TETOVIR"_s, F::TETOVIR, u"@s13"_s);
    d.column(u"RASA"_s, F::RASA, u"@s25"_s);
    if (picker)
        d.column(u"% GENA"_s, F::PROC_GEN, u"@n6.2"_s);
    else
        d.column(u"% GENA"_s, F::G1PR, u"@n6.2B"_s);
    d.column(u"DATUM"_s, F::DATUM, u"@d6b"_s);
    d.column(u"KLJUC"_s, F::KLJUC, u"@n-14B"_s);
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.queryFromColumns(picker ? u"BrowseABIKOVI"_s : u"BrowseBikovi"_s);
    d.viewRow = picker;   // the picker has no form: "&View" shows the highlighted bull
    if (picker)
        return d;

    // A bull without a central key is grey.
    d.rowColours = &cattle::unlinkedBullGrey<BIKOVI>;
    d.form = u"UpdateBIKOVI"_s;
    // The print of bulls is not defined: its name answers so.
    d.action({.name = u"print"_s, .text = u"&ISPIS"_s, .procedure = u"IspisBikova"_s});
    d.action({.name = u"check"_s, .text = u"PROVERA BIKOVA"_s, .procedure = u"ProveraBikova"_s, .inMenu = false});
    d.action({.name = u"pair"_s, .text = u"UPARI BIKOVE"_s, .procedure = u"UparivanjeBikova"_s, .needsRows = false,
              .inMenu = false});
    d.action({.name = u"calvings"_s, .text = u"TELENJA"_s, .procedure = u"Vidi_Bik_Telenja"_s, .inMenu = false,
              .withCurrentRow = true, .rereadAfter = false});
    d.action({.name = u"inseminations"_s, .text = u"OSEMENJAVANJA"_s, .procedure = u"Vidi_Bik_Osemen"_s,
              .inMenu = false, .withCurrentRow = true, .rereadAfter = false});
    d.action({.name = u"sire"_s, .text = u"OTAC"_s, .procedure = u"Vidi_Bik_Grla"_s, .inMenu = false,
              .withCurrentRow = true, .rereadAfter = false});
    d.action({.name = u"kinship"_s, .text = u"PROVERA SRODSTVA"_s, .procedure = u"ProveraSrodstvaGOO"_s,
              .withCurrentRow = true});
    return d;
}

ui::ListDeclaration bullUseDeclaration(BullUse use)
{
    ui::ListDeclaration d;
    switch (use) {
    case BullUse::Inseminations: {
        using F = Osemen::F;
        d.title = u"PREGLED OSEMENJAVANJA"_s;
        d.table<Osemen>();
        d.order(u"&1) IDG"_s, Osemen::Key::Po_IDG);
        d.column(u"IDG"_s, F::IDG, u"@s12"_s);
        d.column(u"DATUM VO"_s, F::DATUM_O, u"@D5b"_s);
        d.column(u"BIK"_s, F::BIK_OS, u"@s20"_s);
        d.filter = u"OSE:BIK_OS = BIKHB"_s;
        break;
    }
    case BullUse::Calvings: {
        using F = Promene::F;
        d.title = u"BIK KAO OTAC TELADI"_s;
        d.table<Promene>();
        d.order(u"&1) ID"_s, Promene::Key::Po_IDG_T);
        d.column(u"ID BROJ"_s, F::IDG, u"@s13"_s);
        d.column(u"DATUM"_s, F::DATUM_T, u"@d5"_s);
        d.column(u"TBRT"_s, F::TBRT, u"@s5"_s);
        d.column(u"ID Teleta"_s, F::ID_TELETA, u"@s13"_s);
        d.column(u"OTAC"_s, F::BIK_OS, u"@s10"_s);
        d.filter = u"PRO:BIK_OS = BIKHB"_s;
        break;
    }
    case BullUse::Animals: {
        using F = GRLA::F;
        d.title = u"BIK KAO OTAC U EVIDENCIJI GRLA"_s;
        d.table<GRLA>();
        d.order(u"&1) ID"_s, GRLA::Key::Po_IDG);
        d.column(u"ID"_s, F::IDG, u"@s13"_s);
        d.column(u"TETOVIR GRLA"_s, F::TETOVIR_GR, u"@s13"_s);
        d.column(u"HB"_s, F::HB, u"@s10"_s);
        d.column(u"DATUM"_s, F::DATUM, u"@D5"_s);
        d.column(u"RASA"_s, F::RASA, u"@s25"_s);
        d.column(u"S"_s, F::STATUS, u"@s1"_s);
        d.column(u"OTAC"_s, F::OTAC, u"@s15"_s);
        d.filter = u"GRL:OTAC = BIKHB"_s;
        // Culled animals are grey.
        d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
            return cattle::greyRow(list.view().value(row, 0, F::STATUS).toString().trimmed().toUpper() == u"I"_s);
        };
        break;
    }
    }
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.countRows = true;
    return d;
}

ui::ListDeclaration centralBullDeclaration()
{
    return cattle::centralBullList<GBIKOVI>(
        {.namePicture = u"@s30"_s, .keyPicture = u"@n-14"_s, .noViewWhileViewing = true});
}

CountedList::CountedList(const ui::ProcedureCall &call, ui::ListDeclaration declaration)
    : ui::ListWindow(call, std::move(declaration))
{
}

QString CountedList::countText() const { return m_count ? m_count->text() : QString(); }

int CountedList::startup()
{
    if (const int level = ListWindow::startup(); level != 0)
        return level;
    m_count = new QLabel;
    m_count->setObjectName(u"count"_s);
    bottomArea()->addWidget(m_count);
    auto show = [this] {
        m_count->setText(core::Picture::cached(u"@n-14"_s).format(qMax<qint64>(0, list()->totalRows())));
    };
    connect(list(), &ui::RecordListView::rowsReloaded, m_count, show);
    show();
    return 0;
}

} // namespace krave
