/*
 * Binds procedure names to the horse lists and horse forms, two variants of each. A call by name
 * makes a new window from that call, runs it and returns its response code.
 */
#include "procedures.h"

#include "horseform.h"
#include "horselist.h"

#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {

// The kind is a template argument because a registered function receives nothing but the call.
template<HorseList::Kind kind>
ui::ResponseCode runHorseList(const ui::ProcedureCall &call)
{
    return (new HorseList(call, kind))->execute();
}

template<UpdateKONJI::Variant variant>
ui::ResponseCode runHorseForm(const ui::ProcedureCall &call)
{
    return (new UpdateKONJI(call, variant))->execute();
}

} // namespace

void registerRegistryProcedures(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    registry.add(u"BrowseKonji"_s, K::ListWindow, S::OwnSession, &runHorseList<HorseList::Kind::Register>);
    // On the caller's session: the owner is the one in its VLASNICI buffer.
    registry.add(u"KonjiVlasnika"_s, K::ListWindow, S::CallersSession, &runHorseList<HorseList::Kind::Owner>);
    // Both form names run one class; the variant alone tells them apart.
    registry.add(u"UpdateKONJI"_s, K::Form, S::CallersSession, &runHorseForm<UpdateKONJI::Variant::Register>);
    registry.add(u"UpdateKONJIv"_s, K::Form, S::CallersSession, &runHorseForm<UpdateKONJI::Variant::Owner>);
}

} // namespace rudiv
