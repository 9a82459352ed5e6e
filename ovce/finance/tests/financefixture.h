/*
 * Instantiates the shared finance fixture template as FinanceTest with a traits struct, which
 * hands it the engine type, the MESTA record, two names, a registration function and the table
 * definitions at compile time. The struct keeps no per-test state: it holds only type aliases,
 * constant strings and static functions.
 */
#pragma once
// Ovce's finance on each engine (families/flock/tests/finance/flockfinancefixture.h):
// the finance procedures registered over Ovce's registry with the stand-ins,
// the small organisation over Ovce's tables and the windows' own session.

#include "ovce/dictionary/tests/ovceenginetest.h"
#include "ovce/finance/procedures.h"

#include "ovce_dict/tables/FAKTURE.h"
#include "ovce_dict/tables/FNALOG.h"
#include "ovce_dict/tables/FPROMENE.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/NUPLAT.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PISMA.h"
#include "ovce_dict/tables/STAVKEF.h"
#include "ovce_dict/tables/STUPLAT.h"
#include "ovce_dict/tables/USLUGE.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "families/flock/tests/finance/flockfinancefixture.h"

#include "platform/data/tabledef.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace ovcetest {

struct FinanceFixtureTraits
{
    using Engine = EngineTest;
    using MESTA = ovce::MESTA;

    // Inline, so several test sources can include this header without defining the strings twice.
    static inline const QString name = QStringLiteral("Ovce");
    static inline const QString services = QStringLiteral("USLUGE");

    static void registerFinance(ui::ProcedureRegistry &registry) { ovce::registerFinanceProcedures(registry); }

    // The list holds addresses of the definitions each def() returns by reference and owns none of
    // them, so they must outlive it. A table added here also needs its header included above.
    static QList<const data::TableDef *> tables()
    {
        return {&ovce::FAKTURE::def(), &ovce::STAVKEF::def(), &ovce::FPROMENE::def(), &ovce::FNALOG::def(),
                &ovce::USLUGE::def(), &ovce::VLASNICI::def(), &ovce::MESTA::def(), &ovce::PISMA::def(),
                &ovce::NUPLAT::def(), &ovce::STUPLAT::def(), &ovce::Ovce::def()};
    }
};

using FinanceTest = flockfinancetest::FinanceFixture<FinanceFixtureTraits>;

} // namespace ovcetest
