/*
 * Binds the shared balances engine in common to Goveda's tables, finance profile and letter
 * markers. The functions here mostly choose the types and options and leave the work to common
 * templates. fillBalanceTable has to run on a session first, because the letters are made from the
 * rows of that session's work table. After that a letter reaches the queue either through
 * mergeRow, for one owner, or through mergeAll, which calls GovedaBalances::mergeLetter for each
 * owner the query lets through.
 */
#include "balanceletters.h"

#include "govedafinance.h"

#include "goveda_dict/dictionary.h"
#include "goveda_dict/tables/FStanja.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/PISMA.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "common/finance/accounts.h"
#include "common/finance/balanceletter.h"
#include "common/finance/financeengine.h"
#include "platform/core/clippedtext.h"
#include "platform/core/picture.h"
#include "platform/data/dialect.h"
#include "platform/data/exec.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"

using namespace Qt::StringLiterals;

namespace goveda {

void GovedaBalances::nameWorkTable(data::Session &session)
{
    session.setName(names::FstanjaName, QString::fromLatin1(common::kBalancesTable));
}

QString fillBalanceTable(data::Session &session, qint32 from, qint32 to)
{
    return common::fillBalanceTable<GovedaBalances>(session, from, to);
}

QList<exchange::TemplateMarker> balanceLetterMarkers(const BalanceLetterValues &values, qint32 documentDate)
{
    // The values are matched by position. Debit, credit and balance share one type, so swapping
    // two of them would still compile and print wrong amounts.
    return common::ownerBalanceMarkers({values.name, values.debit, values.credit, values.balance, values.address, values.place,
                                        values.personalNumber, values.holding, values.taxNumber},
                                       documentDate, common::BalanceCapitals::Also);
}

const common::TemplateMerge &letterMerge()
{
    // Built on the first call and then shared by reference. With these options "xP:BPGx" becomes
    // "x123456x", "p:saldo" stays as typed, and a name that reads "P:Saldo Petar" is not expanded
    // again.
    static const common::TemplateMerge merge(
        common::MatchRule{.wholeWords = false, .caseSensitivity = Qt::CaseSensitive, .onePass = true});
    return merge;
}

data::FilterScope BalanceLetters::scope()
{
    return common::balancesScope<GovedaBalances>();
}

bool GovedaBalances::mergeLetter(data::Session &session, common::LetterQueue &queue, const QString &owner,
                                 const QString &templateName, qint32 documentDate)
{
    return common::mergeOwnerBalanceLetter(session, financeProfile(), letterMerge(), queue, owner, templateName, documentDate,
                                           common::BalanceCapitals::Also);
}

BalanceLetters::Outcome BalanceLetters::mergeRow(const QString &owner, const QString &templateName) const
{
    return common::mergeBalanceRow<GovedaBalances>(m_session, m_queue, owner, templateName, m_day);
}

int BalanceLetters::mergeAll(const QString &templateName, const data::FilterExpression &query) const
{
    int made = 0;
    // A letter that could not be made adds nothing to the count, and the loop goes on with the
    // next owner.
    for (const QString &owner : common::balanceOwners<GovedaBalances>(m_session, query))
        made += GovedaBalances::mergeLetter(m_session, m_queue, owner, templateName, m_day) ? 1 : 0;
    return made;
}

} // namespace goveda
