#pragma once
// Koze's side of the finance tests it shares with the other small-ruminant
// program (families/flock/tests/finance/flockfinancecases.h over
// flockfinancefixture.h): the finance procedures registered over Koze's
// registry, its finance and record types, its services' table, its
// organisation's name and the letter its balances merge (markers taken in
// their own letter case).

#include "koze/dictionary/tests/kozeenginetest.h"
#include "koze/finance/kozefinance.h"
#include "koze/finance/kozefinanceprocedures.h"

#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PISMA.h"

#include "families/flock/tests/finance/flockfinancecases.h"

#include <QtCore/QString>

namespace kozetest {

struct FinanceCasesTraits
{
    using Engine = EngineTest;
    using Finance = koze::KozeFinance;
    using Animal = koze::Ovce;
    using Letters = koze::PISMA;

    static inline const QString name = QStringLiteral("Koze");
    static inline const QString services = QStringLiteral("Usluge");
    static inline const QString firm = QStringLiteral("Savez odgajivača koza");
    static inline const QString letterTemplate = QStringLiteral(
        "{\\rtf1\\ansi Postovani P:IME, dugujete P:Saldo din. (P:Duguje/P:Potrazuje). p:ime P:SALDO P:IMEX P:MESTO, P:DATUM.}");
    static inline const QString mergedLetter =
        QStringLiteral("Postovani Petrović Petar, dugujete       150.00 din. (      200.00/       50.00). p:ime P:SALDO Petrović PetarX "
                       "Novi Sad, 01/06/24.");

    static void registerFinance(ui::ProcedureRegistry &registry) { koze::registerFinanceProcedures(registry); }
};

} // namespace kozetest
