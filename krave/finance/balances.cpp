/*
 * Ties the shared balance routines in common to this program's finance profile, letter markers and
 * record types. Each function passes its arguments on and keeps no state of its own; the work
 * table is reached through a name set on the session.
 */
#include "balances.h"

#include "kravefinance.h"

#include "common/finance/balanceletter.h"
#include "common/finance/balancesprint.h"
#include "krave/letters/contracts.h"

#include "krave_dict/dictionary.h"

#include "platform/data/condition.h"
#include "platform/data/view.h"

using namespace Qt::StringLiterals;

namespace krave {

void KraveBalances::nameWorkTable(data::Session &session)
{
    // The table's actual name is bound to a session name here, so this must run before anything
    // looks the table up through FstanjaName.
    session.setName(names::FstanjaName, QString::fromLatin1(common::kBalancesTable));
}

bool KraveBalances::mergeLetter(data::Session &s, common::LetterQueue &queue, const QString &owner,
                                const QString &templateName, qint32 documentDate)
{
    return common::mergeOwnerBalanceLetter(s, financeProfile(), krave::letterMerge(), queue, owner, templateName, documentDate);
}

QString fillBalanceTable(data::Session &session, qint32 from, qint32 to)
{
    return common::fillBalanceTable<KraveBalances>(session, from, to);
}

bool printBalances(data::Session &session, qint32 from, qint32 to, const QString &query, report::PageSink &output)
{
    common::BalancesPrint balances(session, financeProfile(), financeOrganisation().name, from, to);
    report::ReportRequest request{.pendingFilter = query};
    // True only for a run that completed; any other outcome gives false, without saying which one
    // it was.
    return balances.print().runTo(output, request) == report::ReportOutcome::Completed;
}

} // namespace krave
