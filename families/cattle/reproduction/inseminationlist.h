#pragma once
// BrowseOsemen of the cattle programs: "OSEMENJAVANJE", the inseminations of
// the animal in the session's GRLA buffer with the bull's name beside his
// number, the locator on the insemination date, the form UpdateOsemen and the
// buttons of the print and the two insemination cards. A new row belongs to
// that animal. `InseminationListWindow<Osemen, BIKOVI, GRLA>` is the window
// itself; the program adds over the bull's table what it shows besides.
// `registerInseminatorList<OSEMIZV>()`: the inseminators' code list.

#include "common/codelists/codelistprofile.h"
#include "platform/core/clippedtext.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

#include <utility>

namespace cattle {

// What a program's list shows of the bull and of the prints: the farm
// program's shows the bull by his number alone and has no prints.
struct InseminationListLook
{
    bool bullName = true;   // "IME BIKA" beside his number
    bool prints = true;     // the print's and the two cards' buttons
};

// Declares the list into `d` over the program's records; returns the bull's
// table of the view, for what the program adds over it.
template<class Osemen, class BIKOVI, class GRLA>
auto declareInseminationList(ui::ListOf<Osemen> &d, data::Session *s, const InseminationListLook &look = {})
{
    using J = data::View::Join;
    using O = typename Osemen::F;
    d.title = QStringLiteral("OSEMENJAVANJE");
    d.form = QStringLiteral("UpdateOsemen");
    const auto bull = d.template join<BIKOVI>(J::LeftOuter, {{O::BIK_OS, BIKOVI::F::HB}});
    d.column(QStringLiteral("BIK OSEMENITELJ"), O::BIK_OS, QStringLiteral("@s20"));
    if (look.bullName)
        d.column(bull, QStringLiteral("IME BIKA"), BIKOVI::F::IME_BIKA, QStringLiteral("@s30"));
    d.column(QStringLiteral("DATUM OSEMENJAVANJA"), O::DATUM_O, QStringLiteral("@D5"));
    d.column(QStringLiteral("DATUM KONTROLE"), O::DATUM_K, QStringLiteral("@d5b"));
    d.column(QStringLiteral("NALAZ"), O::NALAZ, QStringLiteral("@s20"));
    d.column(QStringLiteral("POTVRDA"), O::BRPOTVRDE, QStringLiteral("@s10"));
    d.column(QStringLiteral("IME LICA"), O::IMELICA, QStringLiteral("@s30"));
    // One animal's rows: the locator works on the insemination date.
    d.order(QStringLiteral("&1) ID"), Osemen::Key::Po_IDG).locatorField = O::DATUM_O;
    // The animal in the caller's GRLA buffer: its inseminations only.
    d.value(QStringLiteral("GRLO"), [s] { return core::clipped(s->template record<GRLA>().IDG); });
    d.filter = QStringLiteral("OSE:IDG = GRLO");
    if (!look.prints)
        return bull;
    d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"),
              .procedure = QStringLiteral("IspisOsemenjavanja")});
    d.action({.name = QStringLiteral("card"), .text = QStringLiteral("&KARTON OSEMENJAVANJA (O)"),
              .procedure = QStringLiteral("KartonOsemen")});
    d.action({.name = QStringLiteral("calvingCard"), .text = QStringLiteral("KARTON OSEMENJAVANJA (&T)"),
              .procedure = QStringLiteral("KartonOsemenT")});
    return bull;
}

template<class Osemen, class GRLA>
void primeInsemination(data::Session &s)
{
    s.template record<Osemen>().IDG = core::clipped(s.template record<GRLA>().IDG);
}

template<class Osemen, class BIKOVI, class GRLA>
class InseminationListWindow : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    // What the program shows over the bull's table `bull` besides.
    virtual void addOverBull(ui::ListOf<Osemen> &, ui::ViewTable<BIKOVI> /*bull*/) {}

    void declare(ui::ListDeclaration &declaration) override
    {
        ui::ListOf<Osemen> d;
        const ui::ViewTable<BIKOVI> bull = declareInseminationList<Osemen, BIKOVI, GRLA>(d, session());
        addOverBull(d, bull);
        declaration = std::move(d);
    }

    void primeRecord() override { primeInsemination<Osemen, GRLA>(*session()); }
};

// "IZABERI OSEMENITELJA" (BrowseOSEMIZV with its form UpdateOSEMIZV): the
// inseminators by name with the person's name on the form, the sort order kept.
// `locator`: how typing moves in the names (Krave's moves to the name typed,
// Goveda's keeps the names that hold the text anywhere).
template<class OSEMIZV>
void registerInseminatorList(ui::ProcedureRegistry &registry,
                             ui::LocatorKind locator = ui::LocatorKind::Incremental)
{
    common::CodeListProfile<OSEMIZV> inseminators;
    inseminators.listName = QStringLiteral("BrowseOSEMIZV");
    inseminators.title = QStringLiteral("IZABERI OSEMENITELJA");
    inseminators.formName = QStringLiteral("UpdateOSEMIZV");
    inseminators.orders = {{QStringLiteral("&1) OSEMENITELJ"), OSEMIZV::Key::PO_OSEMENITELJ, locator}};
    ui::CodeList<OSEMIZV> list = common::codeList(inseminators);
    list.field(OSEMIZV::F::OSEMENITELJ).titled(QStringLiteral("OSEMENITELJ")).prompted(QStringLiteral("OSEMENITELJ:"))
        .picture(QStringLiteral("@s30"));
    list.field(OSEMIZV::F::IMELICA).formOnly().prompted(QStringLiteral("IME LICA:")).picture(QStringLiteral("@s30"));
    list.list.storeSortOrder = true;
    list.add(registry);
}

} // namespace cattle
