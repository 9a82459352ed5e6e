#pragma once
// Goveda's balance letters: a letter template merged with a row of the
// balances work table. The merge goes once over the template and replaces
// every occurrence of a marker, inside words too, with letter case
// distinguished; a value that holds a marker's text is left as it is. The
// markers are "P:IME", "P:Duguje", "P:Potrazuje", "P:Saldo", "P:Adresa",
// "P:MESTO", "P:JMBG", "P:BPG", "P:PIB" and "P:DATUM", and the capitals the
// letters' help names ("P:DUGUJE", "P:POTRAZUJE", "P:SALDO", "P:ADRESA").
// The merged letters are whole RTF documents in the window's letter queue,
// never cut to a column's size.

#include "govedafinance.h"

#include "goveda_dict/tables/FStanja.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "common/finance/balanceswindows.h"
#include "common/letters/letterqueue.h"
#include "common/letters/templatemerge.h"
#include "platform/core/decimal.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace data {
class FilterExpression;
class FilterScope;
class Session;
}

namespace goveda {

// Goveda's types and letters under the balances windows.
struct GovedaBalances
{
    using FStanja = goveda::FStanja;
    using VLASNICI = goveda::VLASNICI;
    using MESTA = goveda::MESTA;
    using Sluzbe = goveda::Sluzbe;
    static const common::FinanceProfile &profile() { return financeProfile(); }
    static common::FinanceOrganisation organisation() { return financeOrganisation(); }
    static void nameWorkTable(data::Session &session);
    // The owner's row merged with the template into the queue; false when the
    // row or its template could not be read.
    static bool mergeLetter(data::Session &session, common::LetterQueue &queue, const QString &owner,
                            const QString &templateName, qint32 documentDate);
};

// Names the balances work table on the session, creates it and fills it with
// the balances of the period; the failed step's message (error code, tag and
// text) when a step failed, empty when all went well.
QString fillBalanceTable(data::Session &session, qint32 from, qint32 to);

// What a balance letter says of an owner and his account.
struct BalanceLetterValues
{
    QString name;
    core::Decimal debit;
    core::Decimal credit;
    core::Decimal balance;
    QString address;
    QString place;
    QString personalNumber;   // JMBG
    QString holding;          // BPG
    QString taxNumber;        // PIB
};

// The markers in the order the merge tries them at one place.
QList<exchange::TemplateMarker> balanceLetterMarkers(const BalanceLetterValues &values, qint32 documentDate);

const common::TemplateMerge &letterMerge();

// The letters of one balances list: its session's filled work table, the
// letter templates of `PISMA`, and the list's queue.
class BalanceLetters
{
public:
    using Outcome = common::BalanceLetter;

    BalanceLetters(data::Session &session, common::LetterQueue &queue, qint32 documentDate)
        : m_session(session), m_queue(queue), m_day(documentDate) {}

    // The letter of `owner`'s row, unless the row has one already; the row is
    // marked once its letter is in the queue.
    Outcome mergeRow(const QString &owner, const QString &templateName) const;
    // One letter for every row, in owner order, that passes `query` (a filter
    // over the balances, the owner, his place and its office: `scope()`);
    // the rows' marks are neither read nor set. Returns the letters made.
    int mergeAll(const QString &templateName, const data::FilterExpression &query) const;

    // The tables a query over the balances names: FST, VLA, MES, SLU.
    static data::FilterScope scope();

private:
    data::Session &m_session;
    common::LetterQueue &m_queue;
    qint32 m_day;
};

} // namespace goveda
