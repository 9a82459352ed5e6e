#include "cowbulls.h"

#include "krave_dict/tables/ABIKOVI.h"
#include "krave_dict/tables/BIKOOO.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GBIKOVI.h"
#include "krave_dict/tables/GBIKOVI_Copy.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/OOOBIK.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/TASKOOO.h"
#include "krave_dict/tables/XXB.h"
#include "krave_dict/tables/ZLaktac.h"

#include "platform/data/session.h"

namespace krave {

const data::TableDef &bullCheckTable()
{
    static const data::TableDef table = cattle::sessionTable(XXB::def(), "#zzz_xxb");
    return table;
}

const data::TableDef &centralCopyTable()
{
    static const data::TableDef table = cattle::sessionTable(GBIKOVI_Copy::def(), "#zzz_bikovi_gooc");
    return table;
}

XXB &bullCheckRow(data::Session &session) { return *static_cast<XXB *>(session.buffer(bullCheckTable())); }

const cattle::BullTables &cowBulls()
{
    static const cattle::BullTables tables = [] {
        cattle::BullTables t = cattle::cattleBullTables<BIKOVI, ABIKOVI, GBIKOVI, OOOBIK>(
            centralCopyTable(), bullCheckTable(), QStringLiteral("krave"));
        t.pairing = &BIKOOO::def();
        t.taskLog = &TASKOOO::def();
        const cattle::BullColumn sire{&GRLA::def(), QStringLiteral("OTAC"), false,
                                      QStringLiteral("UPPER(COALESCE(STATUS, '')) <> 'I'")};
        const cattle::BullColumn insemination{&Osemen::def(), QStringLiteral("BIK_OS"), true,
                                              QStringLiteral("DATUM_O > :since")};
        const cattle::BullColumn calving{&Promene::def(), QStringLiteral("BIK_OS"), true,
                                         QStringLiteral("DATUM_T > :since")};
        const cattle::BullColumn lactation{&ZLaktac::def(), QStringLiteral("BIK_OS"), true, QString()};
        const cattle::BullColumn lactationSire{&ZLaktac::def(), QStringLiteral("OTAC"), false,
                                               QStringLiteral("DATUM > :since")};
        t.renumbered = {sire, insemination, calving, lactation, lactationSire};
        t.gathered = {sire, calving, insemination, lactation, lactationSire};
        return t;
    }();
    return tables;
}

} // namespace krave
