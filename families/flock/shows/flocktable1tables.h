#pragma once
// The tables of Table 1 in the flock programs' register layout: the register
// (`ACS`, `TETOVIR`, `SH_VLASNIKA`, `POL`, `DATUM`, `SILJEZE`, `HB`,
// `DATUMIZL`, `IZBACISASMOTRE`, `RBNASMOTRI`, its key `PO_VL_TET`), the birth
// register (`ACS`, `TETOVIR`, `SH_VLASNIKA`, `DATUM`, `OPIS1`, `UPOTREBA`,
// `MANA` and their codes), the holdings (`SH_VLASNIKA`, `HID`), the offices
// (`SH_SLUZBE`, `MATBROJ`) and the central table, over a program's record types.

#include "flocktable1.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/procedureregistry.h"

#include <functional>

namespace flock::shows {

template<class Animal, class Birth, class Holding, class Office, class Central>
void setFlockTable1Tables(FlockTable1Profile &p)
{
    using A = typename Animal::F;
    p.animals = &Animal::def();
    p.ownerTattooOrder = Animal::Key::PO_VL_TET;
    p.animal = {A::ACS.index,  A::TETOVIR.index,  A::SH_VLASNIKA.index,    A::POL.index,        A::DATUM.index,
                A::SILJEZE.index, A::HB.index, A::DATUMIZL.index, A::IZBACISASMOTRE.index, A::RBNASMOTRI.index};
    using B = typename Birth::F;
    p.births = &Birth::def();
    p.birth = {B::ACS.index,   B::TETOVIR.index,  B::SH_VLASNIKA.index, B::DATUM.index,
               B::OPIS1.index, B::UPOTREBA.index, B::MANA.index};
    p.defectDescription = QStringLiteral("sa manom");
    p.goneUses = {QStringLiteral("I"), QStringLiteral("U")};
    p.foreignMark = QStringLiteral("X");
    p.holdings = &Holding::def();
    p.holdingOwner = Holding::F::SH_VLASNIKA.index;
    p.holdingId = Holding::F::HID.index;
    p.offices = &Office::def();
    p.officeCode = Office::F::SH_SLUZBE.index;
    p.officeNumber = Office::F::MATBROJ.index;
    p.central = &Central::def();
    p.organisationIdSetting = QStringLiteral("IDOOO");
    p.registrationNumberSetting = QStringLiteral("MATICNIBROJ");
}

// The owner in the owners' buffer and his place in the places' buffer.
template<class Owner, class Place>
FlockTable1Owner flockTable1Owner(const Owner &owner, const Place &place)
{
    return {owner.SH_VLASNIKA, owner.IME, owner.ADRESA, place.NAZIV, int(place.SH_SLUZBE), owner.BPG};
}

// The same, the owner's place read when the places' buffer holds another.
template<class Owner, class Place>
FlockTable1Owner flockTable1Owner(data::Session &s)
{
    const Owner &owner = s.template record<Owner>();
    FlockTable1Owner o = flockTable1Owner(owner, s.template record<Place>());
    if (s.template record<Place>().SH_MESTA.trimmed() == owner.SH_MESTA.trimmed())
        return o;
    o.placeName.clear();
    o.office = 0;
    data::Statement st(s, QStringLiteral("SELECT NAZIV, SH_SLUZBE FROM {%1} WHERE SH_MESTA = :place")
                              .arg(QString::fromLatin1(Place::def().label)));
    st.bind(QStringLiteral("place"), owner.SH_MESTA.trimmed());
    if (s.access(Place::def()).open() && st.exec() && st.next()) {
        o.placeName = st.value(0).toString();
        o.office = st.value(1).toInt();
    }
    return o;
}

// Registers `name` (the owner's flock window's "TABELA 1") over the owner and
// place in the caller's buffers; with `takesQuery` the list's query handed
// over with the call narrows the animals listed.
template<class Owner, class Place>
void registerFlockTable1(ui::ProcedureRegistry &registry, const QString &name, const FlockTable1Profile &(*profile)(),
                         bool takesQuery = false)
{
    registry.add(name, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [profile, takesQuery](const ui::ProcedureCall &call) {
                     if (!call.session)
                         return ui::ResponseCode::Cancelled;
                     data::Session &s = *call.session;
                     return runFlockTable1(call, profile(), flockTable1Owner<Owner, Place>(s),
                                           takesQuery ? call.handed.query : QString());
                 });
}

} // namespace flock::shows
