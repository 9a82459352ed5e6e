#pragma once
// Ovce's side of the finance tests it shares with the other small-ruminant
// program (families/flock/tests/finance/flockfinancecases.h): its fixture, finance and
// record types, its services' table, its organisation's name and the letter
// its balances merge (markers taken as whole words in any letter case).

#include "financefixture.h"

#include "ovce/finance/ovcefinance.h"

#include "ovce_dict/tables/FAKTURE.h"
#include "ovce_dict/tables/FNALOG.h"
#include "ovce_dict/tables/FPROMENE.h"
#include "ovce_dict/tables/FSTANJA.h"
#include "ovce_dict/tables/NUPLAT.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/STAVKEF.h"
#include "ovce_dict/tables/STUPLAT.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "families/flock/tests/finance/flockfinancecases.h"

#include <QtCore/QString>

namespace ovcetest {

struct FinanceCasesTraits
{
    using Fixture = FinanceTest;
    using Finance = ovce::OvceFinance;
    using FAKTURE = ovce::FAKTURE;
    using FNALOG = ovce::FNALOG;
    using FPROMENE = ovce::FPROMENE;
    using FSTANJA = ovce::FSTANJA;
    using NUPLAT = ovce::NUPLAT;
    using STAVKEF = ovce::STAVKEF;
    using STUPLAT = ovce::STUPLAT;
    using VLASNICI = ovce::VLASNICI;
    using Animal = ovce::Ovce;

    static inline const QString services = QStringLiteral("USLUGE");
    static inline const QString firm = QStringLiteral("Savez odgajivača ovaca");
    static inline const QString letterTemplate =
        QStringLiteral("{\\rtf1\\ansi Postovani p:ime, dugujete P:SALDO din. (P:DUGUJE/P:Potrazuje). P:IMEX P:MESTO, p:datum.}");
    static inline const QString mergedLetter =
        QStringLiteral("Postovani Petrović Petar, dugujete       150.00 din. (      200.00/       50.00). P:IMEX Novi Sad, 01/06/24.");
};

} // namespace ovcetest
