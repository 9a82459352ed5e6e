#pragma once
// Krave's side of the finance window tests it shares with the other cattle
// program (families/cattle/tests/finance/cattlefinancecases.h): its engine
// test, finance procedures, record types, invoice and line forms and
// balances list.

#include "kravetestsupport.h"

#include "krave/finance/balances.h"
#include "krave/finance/kraveinvoicewindows.h"
#include "krave/finance/kravefinanceprocedures.h"
#include "krave_dict/tables/FPromene.h"
#include "krave_dict/tables/Fakture.h"
#include "krave_dict/tables/StavkeF.h"
#include "krave_dict/tables/VLASNICI.h"

#include "families/cattle/tests/finance/cattlefinancecases.h"

#include <QtCore/QString>

namespace kravetest {

struct FinanceTraits
{
    using Engine = EngineTest;
    using Fakture = krave::Fakture;
    using StavkeF = krave::StavkeF;
    using FPromene = krave::FPromene;
    using VLASNICI = krave::VLASNICI;
    using InvoiceForm = krave::UpdateFakture;
    using LineForm = krave::UpdateStavkeF;
    using BalancesList = krave::BalancesList;

    static inline const QString name = QStringLiteral("Krave");
    static void registerFinance(ui::ProcedureRegistry &registry) { krave::registerFinanceProcedures(registry); }
};

} // namespace kravetest
