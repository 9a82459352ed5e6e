#pragma once
// Ovce's side of the finance tests it shares with the other small-ruminant
// program (families/flock/tests/finance/flockfinancecases.h over
// flockfinancefixture.h): the finance procedures registered over Ovce's
// registry, its finance and record types, its services' table, its
// organisation's name and the letter its balances merge (markers taken as
// whole words in any letter case).

#include "ovce/dictionary/tests/ovceenginetest.h"
#include "ovce/finance/ovcefinance.h"
#include "ovce/finance/ovcefinanceprocedures.h"

#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PISMA.h"

#include "families/flock/tests/finance/flockfinancecases.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace ovcetest {

struct FinanceCasesTraits
{
    using Engine = EngineTest;
    using Finance = ovce::OvceFinance;
    using Animal = ovce::Ovce;
    using Letters = ovce::PISMA;

    static inline const QString name = QStringLiteral("Ovce");
    static inline const QString services = QStringLiteral("USLUGE");
    static inline const QString firm = QStringLiteral("Savez odgajivača ovaca");
    // The invoices' list's buttons after the form's: the lines first, the posting last.
    static inline const QStringList invoiceButtons{QStringLiteral("&STAVKE FAKTURE"), QStringLiteral("&FAKTURA"),
                                                   QStringLiteral("FAKTURA I &UPLATNICA"), QStringLiteral("&ISPIS FAKTURA"),
                                                   QStringLiteral("&SPISAK FAKTURA"), QStringLiteral("KNJIŽENJE")};
    static inline const QString letterTemplate =
        QStringLiteral("{\\rtf1\\ansi Postovani p:ime, dugujete P:SALDO din. (P:DUGUJE/P:Potrazuje). P:IMEX P:MESTO, p:datum.}");
    static inline const QString mergedLetter =
        QStringLiteral("Postovani Petrović Petar, dugujete       150.00 din. (      200.00/       50.00). P:IMEX Novi Sad, 01/06/24.");

    static void registerFinance(ui::ProcedureRegistry &registry) { ovce::registerFinanceProcedures(registry); }
};

} // namespace ovcetest
