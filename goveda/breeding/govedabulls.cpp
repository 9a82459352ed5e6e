#include "govedabulls.h"

#include "goveda_dict/tables/ABIKOVI.h"
#include "goveda_dict/tables/GBIKOVI.h"
#include "goveda_dict/tables/GBIKOVI_Copy.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/OOOBIK.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/XXB.h"

#include "platform/data/session.h"

#include <cstring>

namespace goveda {

const data::TableDef &bullCheckTable()
{
    static const data::TableDef table = cattle::sessionTable(XXB::def(), "#tov_zzz_xxb");
    return table;
}

const data::TableDef &centralCopyTable()
{
    static const data::TableDef table = cattle::sessionTable(GBIKOVI_Copy::def(), "#tov_zzz_bikovi_gooc");
    return table;
}

XXB &bullCheckRow(data::Session &session) { return *static_cast<XXB *>(session.buffer(bullCheckTable())); }

const cattle::BullTables &govedaBulls()
{
    static const cattle::BullTables tables = [] {
        cattle::BullTables t = cattle::cattleBullTables<BIKOVI, ABIKOVI, GBIKOVI, OOOBIK>(
            centralCopyTable(), bullCheckTable(), QStringLiteral("goveda"));
        t.markTag = QStringLiteral("#6 ");
        // Six steps: the delete, the three sources, the copy's refresh, the marking.
        t.copyRefreshOneStep = true;
        // A correction that cannot have its records within a second fails.
        t.replaceLockWaitMs = 1000;
        // Every record counts: the check has no scope of live records.
        const cattle::BullColumn sire{&GRLA::def(), QStringLiteral("OTAC"), false, QString()};
        const cattle::BullColumn calving{&Promene::def(), QStringLiteral("BIK_OS"), true, QString()};
        const cattle::BullColumn insemination{&Osemen::def(), QStringLiteral("BIK_OS"), true, QString()};
        t.renumbered = {sire, insemination, calving};
        t.gathered = {sire, calving, insemination};
        // The register bull is written through ABIKOVI, whose record is a BIKOVI;
        // the central record is the list's or its copy's.
        t.takeOver = [](const data::TableDef &central, const void *from, const data::TableDef &, void *to) {
            BIKOVI &bull = *static_cast<BIKOVI *>(to);
            if (std::strcmp(central.label, GBIKOVI::def().label) == 0)
                takeOverCentralBull(*static_cast<const GBIKOVI *>(from), bull, TakeOver::Correction);
            else
                takeOverCentralBull(*static_cast<const GBIKOVI_Copy *>(from), bull, TakeOver::Correction);
        };
        return t;
    }();
    return tables;
}

} // namespace goveda
