#pragma once
// Krave's balances over the finance engine's balances windows
// (common/finance/balanceswindows.h): its record types and its balance
// letters (krave/letters' markers).

// QWidget whole before the list window: its moc output is compiled alone.
#include <QtWidgets/QWidget>

#include "kravefinance.h"

#include "common/finance/balanceswindows.h"

#include "krave_dict/tables/FStanja.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"

namespace report {
class PageSink;
}

namespace krave {

struct KraveBalances : KraveFinance
{
    using FStanja = krave::FStanja;
    using MESTA = krave::MESTA;
    using Sluzbe = krave::Sluzbe;
    static void nameWorkTable(data::Session &session);
    static bool mergeLetter(data::Session &session, common::LetterQueue &queue, const QString &owner,
                            const QString &templateName, qint32 documentDate);
};

// Names the balances work table, creates it and fills it for the period; the
// failed step's message when a step failed (empty when all went well).
QString fillBalanceTable(data::Session &session, qint32 from, qint32 to);

// `BrowseFStanja`.
class BalancesList : public common::BalancesList<KraveBalances>
{
    Q_OBJECT
public:
    using common::BalancesList<KraveBalances>::BalancesList;
};

bool printBalances(data::Session &session, qint32 from, qint32 to, const QString &query, report::PageSink &output);

} // namespace krave
