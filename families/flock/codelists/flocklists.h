#pragma once
// The code lists the small ruminants' programs keep alike, over the
// program's record types (their tables share one layout):
//
//   flock::registerFlockBreeds<Rase, RaseGOO>(registry);   // BrowseRase / UpdateRase, BrowseRaseGOO
//   flock::registerFlockPens<BOKSOVI>(registry);            // BrowseBoksovi / UpdateBOKSOVI, IspisBoksova
//
// The breeds by name, grey until linked to a central breed, whose pick fills
// only the number; the central breeds, only picked from. The pens by code and
// by name with "contains" locators and a query; their print is not defined.

#include "common/codelists/codelistprofile.h"

#include "platform/ui/form/codelist.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

namespace flock {

template<class Rase, class RaseGOO>
void registerFlockBreeds(ui::ProcedureRegistry &registry)
{
    using namespace Qt::StringLiterals;
    using F = typename Rase::F;
    common::CodeListProfile<Rase> breeds;
    breeds.listName = u"BrowseRase"_s;
    breeds.title = u"RASE GRLA"_s;
    breeds.formName = u"UpdateRase"_s;
    breeds.orders = {{u"&1) Rasa"_s, Rase::Key::PO_RASI}};
    ui::CodeList<Rase> c = codeList(breeds);
    c.list.headerSorting = true;
    c.list.rowColours = common::greyWhileUnlinked(F::IDRASE);
    c.field(F::IDRASE).listOnly().titled(u"ID"_s).picture(u"@n02b"_s);
    c.field(F::RASA).titled(u"RASA"_s).prompted(u"RASA:"_s).picture(u"@s25"_s);
    common::CentralLink<Rase, RaseGOO> link{u"chooseBreed"_s, u"BrowseRaseGOO"_s, [](Rase &row, const RaseGOO &chosen) {
                                        if (chosen.IDRASE != 0)
                                            row.IDRASE = chosen.IDRASE;
                                    }};
    linkToCentral(c.field(F::IDRASE).formOnly().prompted(u"ID RASE:"_s).picture(u"@n02"_s), link);
    c.add(registry);

    common::CentralListProfile<RaseGOO> central;
    central.listName = u"BrowseRaseGOO"_s;
    central.title = u"Šifarnik rasa"_s;
    central.order = {u"&1) ID RASE"_s, RaseGOO::Key::PK__Rase__AFFF60330A2F773A, ui::LocatorKind::Step};
    central.columns = {RaseGOO::F::IDRASE, RaseGOO::F::NAZIV};
    ui::CodeList<RaseGOO> list = centralList(central);
    list.items[0].titled(u"ID rase"_s).picture(u"@n02"_s);
    list.items[1].titled(u"Naziv rase"_s).picture(u"@s50"_s);
    list.add(registry);
}

template<class BOKSOVI>
void registerFlockPens(ui::ProcedureRegistry &registry)
{
    using namespace Qt::StringLiterals;
    using F = typename BOKSOVI::F;
    common::CodeListProfile<BOKSOVI> pens;
    pens.listName = u"BrowseBoksovi"_s;
    pens.title = u"BOKSOVI"_s;
    pens.formName = u"UpdateBOKSOVI"_s;
    pens.orders = {{u"&1) OZNAKA"_s, BOKSOVI::Key::PO_OZNACI, ui::LocatorKind::Contains},
                   {u"&2) NAZIV"_s, BOKSOVI::Key::PO_NAZIVU, ui::LocatorKind::Contains}};
    ui::CodeList<BOKSOVI> c = codeList(pens);
    c.field(F::OZNAKABOKSA).titled(u"OZNAKA"_s).prompted(u"OZNAKA BOKSA:"_s).picture(u"@s9"_s);
    c.field(F::NAZIVBOKSA).titled(u"NAZIV BOKSA"_s).prompted(u"NAZIV BOKSA:"_s).picture(u"@s30"_s);
    c.list.queryFields = {{u"OZNAKA"_s, u"BOK:OZNAKABOKSA"_s, u"@s9"_s}, {u"NAZIV BOKSA"_s, u"BOK:NAZIVBOKSA"_s, u"@s30"_s}};
    ui::ListAction &print = c.action(u"&ISPIS"_s, [](ui::ListWindow &list, const data::FilterExpression &) {
        common::callOnCurrent(list, u"IspisBoksova"_s, false);
    });
    print.name = u"print"_s;
    print.needsRows = true;
    c.add(registry);
    registry.add(u"IspisBoksova"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ProcedureRegistry::notDefined(u"IspisBoksova"_s); });
}

} // namespace flock
