#pragma once
// A program's breeds (its `Rase` table: the breed's name is its code, linked
// to the central breed list by `IDRASE`), the central breed list itself, only
// picked from, and the culling reasons (`RIZL`, code 0 "no reason" never
// listed): BrowseRase / UpdateRase, BrowseRaseGOO, BrowseRIZL / UpdateRIZL.
//
//   common::registerBreedLists<Rase, RASE_GOVEDA, RIZL>(registry, {.centralTitle = u"RASE GOVEDA"_s});

#include "codelistprofile.h"

#include "platform/ui/procedureregistry.h"

namespace common {

struct BreedLists
{
    QString centralTitle;                // the central breed list's title, the program's species
    bool reasonsHeaderSorting = false;   // the reasons list sorts by a clicked column header
};

template<class Rase, class RaseCentral, class RIZL>
void registerBreedLists(ui::ProcedureRegistry &registry, const BreedLists &options)
{
    using namespace Qt::StringLiterals;
    // The list shows the central identifier before the name; the form the name first.
    CodeListProfile<Rase> breeds;
    breeds.listName = u"BrowseRase"_s;
    breeds.title = u"RASE GRLA"_s;
    breeds.formName = u"UpdateRase"_s;
    breeds.orders = {{u"&1) Rasa"_s, Rase::Key::Po_Rasi, ui::LocatorKind::Step}};
    ui::CodeList<Rase> rase = codeList(breeds);
    rase.listFields({Rase::F::IDRASE});
    rase.field(Rase::F::RASA);
    CentralLink<Rase, RaseCentral> link{u"chooseBreed"_s, u"BrowseRaseGOO"_s,
                                        [](Rase &row, const RaseCentral &chosen) {
                                            if (chosen.IDRASE != 0)
                                                row.IDRASE = chosen.IDRASE;
                                        }};
    linkToCentral(rase.field(Rase::F::IDRASE).formOnly().picture(u"@n4"_s), link);
    rase.add(registry);

    CentralListProfile<RaseCentral> central;
    central.listName = u"BrowseRaseGOO"_s;
    central.title = options.centralTitle;
    central.order = {u"&1) ID RASE"_s, RaseCentral::Key::PK__Rase__AFFF60330A2F773A, ui::LocatorKind::Step};
    central.columns = {RaseCentral::F::IDRASE, RaseCentral::F::NAZIV};
    centralList(central).add(registry);

    CodeListProfile<RIZL> reasons;
    reasons.listName = u"BrowseRIZL"_s;
    reasons.title = u"RAZLOZI IZLUČENJA"_s;
    reasons.formName = u"UpdateRIZL"_s;
    reasons.orders = {{u"&1) ŠIFRA"_s, RIZL::Key::PO_SIFRI, ui::LocatorKind::Step}};
    reasons.code = RIZL::F::SIFRA;
    reasons.names = {RIZL::F::RAZLOG};
    ui::CodeList<RIZL> rizl = codeList(reasons);
    rizl.list.filter = u"(RIZ:SIFRA<>0)"_s;   // code 0 stands for "no reason" and is never listed
    rizl.list.headerSorting = options.reasonsHeaderSorting;
    rizl.add(registry);
}

} // namespace common
