#include "registryancestors.h"

#include "common/registry/registrywalk.h"
#include "ovce_dict/tables/OVCEGOO.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/OvceAlias.h"

using namespace Qt::StringLiterals;

namespace ovce {

const common::RegistryAncestry &sheepRegistryAncestry()
{
    static const common::RegistryAncestry ancestry = [] {
        using GF = OVCEGOO::Field;
        using SF = Ovce::Field;
        using AF = OvceAlias::Field;
        using common::AncestorDetailFor;
        common::RegistryAncestry a;
        a.registry = &OVCEGOO::def();
        a.registryKey = OVCEGOO::Key::PO_GRLO;
        a.animal = GF::GRLO;
        a.dam = GF::MAJKA;
        a.sire = GF::OTAC;
        a.tattoo = GF::TETOVIR;
        a.earTag = GF::USNAMARKICA;
        a.herdBook = GF::GME_HB;
        a.oldHerdBook = GF::GME_HB_STARI;
        a.registerNumber = GF::GME_RB;
        a.birth = GF::DATUMRODJENJA;
        a.animals = &Ovce::def();
        a.ownKey = SF::KLJUC;
        a.damId = SF::M_ID;
        a.sireId = SF::O_ID;
        a.damTattoo = SF::TETOVIR_M;
        a.sireTattoo = SF::TETOVIR_O;
        a.idSuffix = u"_ID"_s;
        a.herdBookSuffix = u"_HB"_s;
        a.birthSuffix = u"_DATUM"_s;
        a.tattooWidth = 15;
        a.idWidth = 20;
        a.oldHerdBookWidth = 13;
        a.ownRecords = &OvceAlias::def();
        a.ownRecordKey = OvceAlias::Key::PO_ACS;
        a.ownRecordId = AF::ACS;
        a.details = {{u"_KLASA"_s, AF::KLASA},
                     {u"_MASA"_s, AF::MASA},
                     {u"_PEDBR"_s, AF::BROJPEDIGREA},
                     {u"_PLODNOST"_s, AF::PLODN},
                     {u"_VUNA"_s, AF::VUNA},
                     {u"_MLECNOST"_s, AF::MLECNOST, AncestorDetailFor::FemalePositions},
                     {u"_MMAST"_s, AF::MMAST, AncestorDetailFor::DamOnly}};
        a.generations = 3;
        return a;
    }();
    return ancestry;
}

qint32 ancestorKey(data::Session &session, qint32 key, const QString &path)
{
    return common::RegistryWalk(session, sheepRegistryAncestry()).ancestorKey(key, path);
}

} // namespace ovce
