// The pigs of the order's owner a show line may take: females or males by
// the order's type, of its breed, not culled.

#include "windows.h"

#include "pigshows.h"

#include "svinje/frame/listparts.h"
#include "svinje/registry/piglists.h"

#include "svinje_dict/tables/KZNAL.h"
#include "svinje_dict/tables/SVINJE.h"

#include "platform/data/session.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

// The declaration is built afresh from the session's current order, whose type decides the filter.
// The conditions use names bound below, so owner and breed reach the filter as values and not as
// text pasted into it.
void showPigPicker(ui::ListWindow &w, ui::ListDeclaration &declaration)
{
    using F = SVINJE::F;
    // A copy, because the two value functions below capture it: owner and breed stay those of the
    // order as it stood when the picker was declared.
    const KZNAL order = w.session()->record<KZNAL>();
    ui::ListOf<SVINJE> d;
    d.title = u"SVINJE"_s;
    d.tip = u"Browsing the SVINJE file"_s;
    d.selectTip = u"Select the Record"_s;
    d.order(u"&1) TETOVIR"_s, SVINJE::Key::PO_V_TET).locatorField = F::TETOVIR.index;
    d.order(u"&2) ID"_s, SVINJE::Key::PO_V_ID).locatorField = F::ID.index;
    d.column(u"ID"_s, F::ID, u"@s12"_s);
    d.column(u"TETOVIR"_s, F::TETOVIR, u"@s9"_s);
    d.column(u"ODG"_s, F::SH_ODG, u"@s4"_s);
    d.column(u"HB"_s, F::HB, u"@s10"_s);
    d.column(u"RB"_s, F::RB, u"@s10"_s);
    d.column(u"KNJ."_s, F::KNJIGA, u"@s5"_s).group = u"R E G I S T A R"_s;
    d.column(u"GOD."_s, F::GODREG, u"@n04B"_s).group = u"R E G I S T A R"_s;
    d.column(u"BROJ"_s, F::REGBR, u"@n_6B"_s).group = u"R E G I S T A R"_s;
    d.column(u"DATUM"_s, F::DATUM, u"@D5"_s);
    d.column(u"POL"_s, F::POL, u"@s1"_s);
    d.column(u"RASA"_s, F::RASA, u"@s20"_s);
    d.column(u"KLASA"_s, F::KLASA, u"@s3"_s);
    d.column(u"SI"_s, F::SI, u"@n3"_s);
    notEditedInPlace(d);
    d.value(u"vlasnik"_s, [order] { return order.SH_VLASNIKA; });
    d.value(u"rasa"_s, [order] { return order.RASA; });
    d.filter = u"SVI:SH_VLASNIKA = vlasnik"_s;
    // A type that showCategory does not know adds no condition, so the list then holds the owner's
    // pigs of either sex and of any breed, culled ones included. Sows, first-farrowing sows and
    // gilts share the default branch; litters are not looked at here.
    switch (showCategory(order.TIP)) {
    case ShowCategory::Boars:
        d.filter += u" AND (SVI:POL = 'M' AND SVI:RASA = rasa AND SVI:STATUS <> 'I')"_s;
        break;
    case ShowCategory::None:
        break;
    default:
        d.filter += u" AND (SVI:POL <> 'M' AND SVI:RASA = rasa AND SVI:STATUS <> 'I')"_s;
    }
    // The register's colours of a culled pig and a boar, the selection bar too.
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        // Reads a field of the row being painted by its index in the table, so the colour follows
        // the cull date and the sex even though the cull date has no column in the list.
        const auto v = [&](int field) { return list.view().value(row, 0, field); };
        const QColor colour = pigRowRgb(pigRowColour(v(F::DATUM_I.index).toInt(), 0, v(F::POL.index).toString()));
        return ui::RowColours{.text = colour, .selectedBackground = colour};
    };
    // "&View" shows the highlighted pig in the pig form, read-only; the
    // picker itself adds, changes and deletes no pig.
    d.action({.name = u"viewPig"_s,
              .text = u"&View"_s,
              .run = [](ui::ListWindow &list, const data::FilterExpression &) {
                  (void)list.callProcedure(u"UpdateSVINJE"_s, ui::RequestCode::View);
              },
              .inMenu = false,
              .withCurrentRow = true,
              .besideView = true});
    declaration = std::move(d);
}

} // namespace

void registerPigPicker(ui::ProcedureRegistry &registry)
{
    // The caller's session is needed: the order is taken from that session's KZNAL record, and the
    // filter is built from it.
    registry.add(u"IzborSvinje_Smotra"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 declaredList(&showPigPicker));
}

} // namespace svinje
