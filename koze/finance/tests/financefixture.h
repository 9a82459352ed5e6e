/*
 * Binds the shared finance fixture to the goat program by handing it one traits type, which
 * supplies the engine base, the names, the registration and the tables. Tests use the resulting
 * alias as their fixture class.
 */
#pragma once
// Koze's finance on each engine (families/flock/tests/finance/flockfinancefixture.h):
// the finance procedures registered over Koze's registry with the stand-ins,
// the small organisation over Koze's tables and the windows' own session.

#include "koze/dictionary/tests/kozeenginetest.h"
#include "koze/finance/procedures.h"

#include "koze_dict/tables/FAKTURE.h"
#include "koze_dict/tables/FNALOG.h"
#include "koze_dict/tables/FPROMENE.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/NUPLAT.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PISMA.h"
#include "koze_dict/tables/STAVKEF.h"
#include "koze_dict/tables/STUPLAT.h"
#include "koze_dict/tables/Usluge.h"
#include "koze_dict/tables/VLASNICI.h"
#include "families/flock/tests/finance/flockfinancefixture.h"

#include "platform/data/tabledef.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace kozetest {

// Everything here is static or a type, since the fixture takes the traits as a template argument
// and needs no object of them.
struct FinanceFixtureTraits
{
    using Engine = EngineTest;
    using MESTA = koze::MESTA;

    static inline const QString name = QStringLiteral("Koze");
    static inline const QString services = QStringLiteral("Usluge");

    static void registerFinance(ui::ProcedureRegistry &registry) { koze::registerFinanceProcedures(registry); }

    // The list carries addresses, not copies, so each definition must outlive it. Animals and
    // letters are listed beside the finance tables.
    static QList<const data::TableDef *> tables()
    {
        return {&koze::FAKTURE::def(), &koze::STAVKEF::def(), &koze::FPROMENE::def(), &koze::FNALOG::def(),
                &koze::Usluge::def(), &koze::VLASNICI::def(), &koze::MESTA::def(), &koze::PISMA::def(),
                &koze::NUPLAT::def(), &koze::STUPLAT::def(), &koze::Ovce::def()};
    }
};

using FinanceTest = flockfinancetest::FinanceFixture<FinanceFixtureTraits>;

} // namespace kozetest
