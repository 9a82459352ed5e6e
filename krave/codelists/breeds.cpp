// Breeds (Rase), linked to the central cattle-breed list, and culling reasons (RIZL).

#include "codelistprocedures.h"

#include "common/codelists/codelistprofile.h"

#include "krave_dict/tables/RASE_GOVEDA.h"
#include "krave_dict/tables/RIZL.h"
#include "krave_dict/tables/Rase.h"

using namespace Qt::StringLiterals;

namespace krave::Internal {

void registerBreeds(ui::ProcedureRegistry &registry)
{
    // The list shows the central identifier before the name; the form the name first.
    common::CodeListProfile<Rase> breeds;
    breeds.listName = u"BrowseRase"_s;
    breeds.title = u"RASE GRLA"_s;
    breeds.formName = u"UpdateRase"_s;
    breeds.orders = {{u"&1) Rasa"_s, Rase::Key::Po_Rasi, ui::LocatorKind::Step}};
    ui::CodeList<Rase> rase = common::codeList(breeds);
    rase.listFields({Rase::F::IDRASE});
    rase.field(Rase::F::RASA);
    common::CentralLink<Rase, RASE_GOVEDA> link{u"chooseBreed"_s, u"BrowseRaseGOO"_s,
                                                [](Rase &row, const RASE_GOVEDA &chosen) {
                                                    if (chosen.IDRASE != 0)
                                                        row.IDRASE = chosen.IDRASE;
                                                }};
    common::linkToCentral(rase.field(Rase::F::IDRASE).formOnly().picture(u"@n4"_s), link);
    rase.add(registry);

    common::CentralListProfile<RASE_GOVEDA> central;
    central.listName = u"BrowseRaseGOO"_s;
    central.title = u"RASE GOVEDA"_s;
    central.order = {u"&1) ID RASE"_s, RASE_GOVEDA::Key::PK__Rase__AFFF60330A2F773A, ui::LocatorKind::Step};
    central.columns = {RASE_GOVEDA::F::IDRASE, RASE_GOVEDA::F::NAZIV};
    common::centralList(central).add(registry);

    common::CodeListProfile<RIZL> reasons;
    reasons.listName = u"BrowseRIZL"_s;
    reasons.title = u"RAZLOZI IZLUČENJA"_s;
    reasons.formName = u"UpdateRIZL"_s;
    reasons.orders = {{u"&1) ŠIFRA"_s, RIZL::Key::PO_SIFRI, ui::LocatorKind::Step}};
    reasons.code = RIZL::F::SIFRA;
    reasons.names = {RIZL::F::RAZLOG};
    ui::CodeList<RIZL> rizl = common::codeList(reasons);
    rizl.list.filter = u"(RIZ:SIFRA<>0)"_s;   // code 0 stands for "no reason" and is never listed
    rizl.add(registry);
}

} // namespace krave::Internal
