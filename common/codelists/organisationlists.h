#pragma once
// The regional breeding organisations of a program (its `Sluzbe` table): the
// list BrowseSluzbe, grey while an organisation is not linked to the central
// list, with the program's work buttons; its form UpdateSluzbe with the link
// button beside `IDROO_G` and a new organisation primed "NS"; and the central
// list BrowseROO it links from, only picked from. A program declares them by
// its tables and buttons:
//
//   common::OrganisationLists lists;
//   lists.buttons = {{u"hbRequest"_s, u"ZAHTEV ZA H&B iz matične evidencije"_s, u"BrowseHBizGrla"_s, {...}}};
//   common::registerOrganisationLists<Sluzbe, ROO>(registry, lists);
//
// Every time the list opens, the show date of the code-list values becomes
// today and the flags the started procedures read are reset.

#include "codelistbuttons.h"
#include "codelistprofile.h"
#include "codelistvalues.h"

#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"

#include <QtGui/QColor>

namespace common {

struct OrganisationLists
{
    QList<CodeListButton> buttons;
    // How typing finds a row, in both orders and in the central list: each
    // character on its own (Step), or the typed text as a whole (Incremental).
    ui::LocatorKind locator = ui::LocatorKind::Step;
    // The organisations' code and the central list's id stand centred in their columns.
    bool codesCentred = false;
    // A click on a column header of the list or of the central list sorts by that column.
    bool headerSorting = false;
    // Run on the session before the list or the form opens (names of work tables).
    std::function<void(data::Session &session)> prepare;
};

namespace detail {

template<class Sluzbe>
class OrganisationList : public ui::ListWindow
{
public:
    OrganisationList(const ui::ProcedureCall &call, ui::ListDeclaration d, QList<CodeListButton> buttons)
        : ListWindow(call, std::move(d)), m_buttons(std::move(buttons))
    {
    }

protected:
    void declare(ui::ListDeclaration &d) override
    {
        // What the procedures started from the buttons read; reset at every opening.
        CodeListValues &v = codeListValues();
        v.showDate = ui::AppState::instance().today();
        v.firstSerialHF = 0;
        v.firstSerialSIM = 0;
        v.allRegisterBooks = false;

        // Organisations not yet linked to the central list are grey.
        d.rowColours = greyWhileUnlinked(Sluzbe::F::IDROO_G);
        addCodeListButtons(d, m_buttons, request() == ui::RequestCode::Select);
    }

private:
    QList<CodeListButton> m_buttons;
};

} // namespace detail

// BrowseROO, the central regional organisations, only picked from.
template<class ROO>
void registerCentralOrganisations(ui::ProcedureRegistry &registry, ui::LocatorKind locator = ui::LocatorKind::Step,
                                  bool idCentred = false, bool headerSorting = false)
{
    using namespace Qt::StringLiterals;
    CentralListProfile<ROO> central;
    central.listName = u"BrowseROO"_s;
    central.title = u"Šifarnik ROO"_s;
    central.order = {u"&1) ID ROO"_s, ROO::Key::PK_ROO, locator};
    central.columns = {ROO::F::IDROO, ROO::F::NAZIV, ROO::F::ADRESA, ROO::F::MESTO, ROO::F::ZIP, ROO::F::DIREKTOR};
    ui::CodeList<ROO> list = centralList(central);
    if (idCentred)
        list.items[0].aligned(Qt::AlignHCenter);
    list.list.headerSorting = headerSorting;
    list.add(registry);
}

template<class Sluzbe, class ROO>
void registerOrganisationLists(ui::ProcedureRegistry &registry, const OrganisationLists &lists)
{
    using namespace Qt::StringLiterals;
    using F = typename Sluzbe::F;
    CodeListProfile<Sluzbe> organisations;
    organisations.listName = u"BrowseSluzbe"_s;
    organisations.title = u"REGIONALNE ODGAJIVAČKE ORGANIZACIJE"_s;
    organisations.formName = u"UpdateSluzbe"_s;
    organisations.orders = {{u"&1) Šifra"_s, Sluzbe::Key::Po_ShSluzbe, lists.locator},
                            {u"&2) Naziv"_s, Sluzbe::Key::PO_Nazivu, lists.locator}};
    ui::CodeList<Sluzbe> c = codeList(organisations);
    c.prepare = lists.prepare;
    c.list.headerSorting = lists.headerSorting;
    c.runList = [buttons = lists.buttons](const ui::ProcedureCall &call, ui::ListDeclaration d) {
        return (new detail::OrganisationList<Sluzbe>(call, std::move(d), buttons))->execute();
    };
    c.field(F::SH_SLUZBE).aligned(lists.codesCentred ? Qt::Alignment(Qt::AlignHCenter) : Qt::Alignment());
    CentralLink<Sluzbe, ROO> link{u"chooseRoo"_s, u"BrowseROO"_s, [](Sluzbe &row, const ROO &chosen) {
                                      if (chosen.IDROO != 0)
                                          row.IDROO_G = chosen.IDROO;
                                  }};
    linkToCentral(c.field(F::IDROO_G).formOnly(), link);
    c.field(F::NS_BG).formOnly().as(ui::FieldKind::OptionGroup).defaults(u"NS"_s);
    c.field(F::NAZIV1);
    c.formFields({F::NAZIV2});
    c.fields({F::ADRESA, F::MESTO, F::OLICE});
    c.formFields({F::EMAIL, F::TELEFON, F::MATBROJ, F::GODINA});
    c.field(F::GOTOVO).formOnly().as(ui::FieldKind::CheckBox);
    c.add(registry);

    registerCentralOrganisations<ROO>(registry, lists.locator, lists.codesCentred, lists.headerSorting);
}

} // namespace common
