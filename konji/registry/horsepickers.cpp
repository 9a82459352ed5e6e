/*
 * Turns a picker's enum value into a complete list declaration that the caller can open. useOf()
 * gives the parts that differ, namely table, title, filter and whether the list is held to one
 * owner; horsePickerDeclaration() adds the columns, orders and colours. The owner's pickers depend
 * on the VLASNICI buffer being filled beforehand.
 */
#include "horsepickers.h"

#include "rudiv_dict/tables/AVLASNICI.h"
#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/KONJIAlias.h"
#include "rudiv_dict/tables/VLASNICI.h"

#include "platform/data/session.h"
#include "platform/ui/list/recordlistview.h"

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {

using F = KONJI::Field;

// One picker's settings. The prefix in filter must belong to table: KON1 for KONJIAlias, KON for
// KONJI.
struct PickerUse
{
    const data::TableDef *table;
    const char *title;
    const char *filter;
    bool ofOwner;   // ranged on the owner in the VLASNICI buffer
};

PickerUse useOf(HorsePicker picker)
{
    switch (picker) {
    // "Not 'M'" also lets in a horse whose sex is empty, matching the mare rule of the horse
    // lists.
    case HorsePicker::Mare: return {&KONJIAlias::def(), "IZABERI KOBILU", "KON1:POL <> 'M'", false};
    case HorsePicker::Stallion: return {&KONJIAlias::def(), "IZABERI PASTUVA", "KON1:POL = 'M'", false};
    case HorsePicker::HerdBookRequest: return {&KONJI::def(), "KONJI", "KON:BROJ_GME = ''", true};
    case HorsePicker::DnaRequest: return {&KONJI::def(), "KONJI", "KON:STATUS_GRLA <> 'I'", true};
    }
    // Reached only by a value outside the enum; the table and texts are then null.
    return {};
}

} // namespace

ui::ListDeclaration horsePickerDeclaration(HorsePicker picker, data::Session &session)
{
    const PickerUse use = useOf(picker);
    ui::ListDeclaration d;
    d.title = QString::fromLatin1(use.title);
    d.primary = use.table;
    d.headerSorting = true;
    d.filter = QString::fromLatin1(use.filter);
    // F comes from KONJI even when the primary table is KONJIAlias, so the two tables must keep
    // the same field numbers.
    d.column(u"MIKROCIP"_s, F::MIKROCIP, u"@s20"_s);
    d.column(u"IME GRLA"_s, F::IME_GRLA, u"@s100"_s).width = 30;
    if (use.ofOwner) {
        // The owner code is copied when the list is declared; a later change of the buffer does
        // not reach this list.
        d.value(u"VLASNIK"_s, [owner = session.record<VLASNICI>().SH_VLASNIKA] { return owner; });
        // Puts the owner in front of the picker's own condition, for example "KON:SH_VLASNIKA =
        // VLASNIK AND KON:BROJ_GME = ''". A condition containing OR would need brackets of its
        // own.
        d.filter = u"KON:SH_VLASNIKA = VLASNIK AND "_s + d.filter;
        d.column(u"DATUM"_s, F::DATUM, u"@d6"_s);
        d.column(u"POL"_s, F::POL, u"@s1"_s);
        d.column(u"MAJKA CIP"_s, F::MAJKA_CIP, u"@s20"_s);
        d.column(u"OTAC CIP"_s, F::OTAC_CIP, u"@s20"_s);
        d.column(u"RASA"_s, F::RASA, u"@s30"_s).width = 16;
        d.order(u"&1) IME"_s, KONJI::Key::PO_VLASNIK_IME, ui::LocatorKind::Contains).locatorField = F::IME_GRLA;
        d.order(u"&2) MIKROČIP"_s, KONJI::Key::PO_VLASNIKU, ui::LocatorKind::Contains).locatorField = F::MIKROCIP;
    } else {
        // The join's returned number tells the NAZIV column which table to read; the left outer
        // join keeps horses without a matching owner.
        const int owner = d.join(AVLASNICI::def(), data::View::Join::LeftOuter,
                                 {{F::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
        d.column(u"SIFRA"_s, F::SH_VLASNIKA, u"@s5"_s).group = u"V L A S N I K"_s;
        d.column(u"NAZIV"_s, VLASNICI::Field::IME, u"@s49"_s, owner).group = u"V L A S N I K"_s;
        d.columns.last().width = 25;
        d.column(u"DATUM"_s, F::DATUM, u"@d6"_s);
        d.column(u"POL"_s, F::POL, u"@s1"_s);
        d.column(u"KNJIGA"_s, F::KNJIGA, u"@s5"_s);
        d.column(u"BROJ REGISTRA"_s, F::BROJ_REGISTRA, u"@s50"_s).width = 14;
        d.column(u"BROJ GME"_s, F::BROJ_GME, u"@s20"_s);
        d.column(u"RASA"_s, F::RASA, u"@s30"_s).width = 16;
        d.order(u"&1) MIKROCIP"_s, KONJI::Key::PK_MIKROCIP, ui::LocatorKind::Contains);
        d.order(u"&2) IME"_s, KONJI::Key::PO_IMENU, ui::LocatorKind::Contains);
    }
    // Runs after both branches so that it covers the columns of either.
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    // No form: "&View" shows the highlighted horse; the pick itself stays "&Select".
    d.viewRow = true;
    // Table 0 is the primary table in either case, so one rule serves both horse buffers.
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours colours;
        if (list.view().value(row, 0, F::STATUS_GRLA).toString().trimmed() == "I"_L1)
            colours.text = colours.selectedBackground = QColor::fromRgb(128, 128, 128);
        return colours;
    };
    return d;
}

} // namespace rudiv
