#pragma once
// Koze's side of the finance tests it shares with the other small-ruminant
// program (families/flock/tests/finance/flockfinancecases.h): its fixture, finance and
// record types, its services' table, its organisation's name and the letter
// its balances merge (markers taken in their own letter case).

#include "financefixture.h"

#include "koze/finance/kozefinance.h"

#include "koze_dict/tables/FAKTURE.h"
#include "koze_dict/tables/FNALOG.h"
#include "koze_dict/tables/FPROMENE.h"
#include "koze_dict/tables/FSTANJA.h"
#include "koze_dict/tables/NUPLAT.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/STAVKEF.h"
#include "koze_dict/tables/STUPLAT.h"
#include "koze_dict/tables/VLASNICI.h"

#include "families/flock/tests/finance/flockfinancecases.h"

#include <QtCore/QString>

namespace kozetest {

struct FinanceCasesTraits
{
    using Fixture = FinanceTest;
    using Finance = koze::KozeFinance;
    using FAKTURE = koze::FAKTURE;
    using FNALOG = koze::FNALOG;
    using FPROMENE = koze::FPROMENE;
    using FSTANJA = koze::FSTANJA;
    using NUPLAT = koze::NUPLAT;
    using STAVKEF = koze::STAVKEF;
    using STUPLAT = koze::STUPLAT;
    using VLASNICI = koze::VLASNICI;
    using Animal = koze::Ovce;

    static inline const QString services = QStringLiteral("Usluge");
    static inline const QString firm = QStringLiteral("Savez odgajivača koza");
    static inline const QString letterTemplate = QStringLiteral(
        "{\\rtf1\\ansi Postovani P:IME, dugujete P:Saldo din. (P:Duguje/P:Potrazuje). p:ime P:SALDO P:IMEX P:MESTO, P:DATUM.}");
    static inline const QString mergedLetter =
        QStringLiteral("Postovani Petrović Petar, dugujete       150.00 din. (      200.00/       50.00). p:ime P:SALDO Petrović PetarX "
                       "Novi Sad, 01/06/24.");
};

} // namespace kozetest
