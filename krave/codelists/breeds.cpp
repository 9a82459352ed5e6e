// Breeds (Rase), linked to the central cattle-breed list, and culling reasons (RIZL).

#include "codelistprocedures.h"
#include "listsupport.h"

#include "krave_dict/tables/RASE_GOVEDA.h"
#include "krave_dict/tables/RIZL.h"
#include "krave_dict/tables/Rase.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/form/codelist.h"

using namespace Qt::StringLiterals;

namespace krave::Internal {

void registerBreeds(ui::ProcedureRegistry &registry)
{
    ui::CodeList<Rase> rase(u"BrowseRase"_s, u"RASE GRLA"_s, u"UpdateRase"_s);
    rase.order(u"&1) Rasa"_s, Rase::Key::Po_Rasi, ui::LocatorKind::Step);
    rase.listFields({Rase::F::IDRASE});
    rase.field(Rase::F::RASA);
    // The breed is linked to one of the central list by the button beside its identifier.
    rase.field(Rase::F::IDRASE).formOnly().picture(u"@n4"_s).followedBy([](ui::FormWindow &form) {
        addCentralLink(form, u"chooseBreed"_s, u"BrowseRaseGOO"_s, [&form] {
            if (form.record<RASE_GOVEDA>().IDRASE != 0)
                form.record<Rase>().IDRASE = form.record<RASE_GOVEDA>().IDRASE;
        });
    });
    rase.add(registry);

    // The central list of cattle breeds: chosen from, never changed.
    ui::CodeList<RASE_GOVEDA> central(u"BrowseRaseGOO"_s, u"RASE GOVEDA"_s);
    central.listSession = ui::SessionUse::CallersSession;
    central.order(u"&1) ID RASE"_s, RASE_GOVEDA::Key::PK__Rase__AFFF60330A2F773A, ui::LocatorKind::Step);
    central.fields({RASE_GOVEDA::F::IDRASE, RASE_GOVEDA::F::NAZIV});
    central.prepare = [](data::Session &session) { session.access<RASE_GOVEDA>().clearBuffer(); };
    central.add(registry);

    ui::CodeList<RIZL> reasons(u"BrowseRIZL"_s, u"RAZLOZI IZLUČENJA"_s, u"UpdateRIZL"_s);
    reasons.list.filter = u"(RIZ:SIFRA<>0)"_s;   // code 0 stands for "no reason" and is never listed
    reasons.order(u"&1) ŠIFRA"_s, RIZL::Key::PO_SIFRI, ui::LocatorKind::Step);
    reasons.fields({RIZL::F::SIFRA, RIZL::F::RAZLOG});
    reasons.add(registry);
}

} // namespace krave::Internal
