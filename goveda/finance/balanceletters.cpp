#include "balanceletters.h"

#include "govedafinance.h"

#include "goveda_dict/dictionary.h"
#include "goveda_dict/tables/FStanja.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/PISMA.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "common/finance/accounts.h"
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
    const core::Picture &amount = core::Picture::cached(u"@n-12.2"_s);
    const QString debit = amount.format(values.debit);
    const QString credit = amount.format(values.credit);
    const QString balance = amount.format(values.balance);
    const QString address = core::clipped(values.address);
    return {
        {u"P:IME"_s, core::clipped(values.name)},
        {u"P:Duguje"_s, debit},
        {u"P:Potrazuje"_s, credit},
        {u"P:Saldo"_s, balance},
        {u"P:Adresa"_s, address},
        {u"P:MESTO"_s, core::clipped(values.place)},
        {u"P:JMBG"_s, core::clipped(values.personalNumber)},
        {u"P:BPG"_s, core::clipped(values.holding)},
        {u"P:PIB"_s, core::clipped(values.taxNumber)},
        {u"P:DATUM"_s, core::clipped(core::Picture::cached(u"@d5"_s).format(documentDate))},
        // The capitals the letters' help names.
        {u"P:DUGUJE"_s, debit},
        {u"P:POTRAZUJE"_s, credit},
        {u"P:SALDO"_s, balance},
        {u"P:ADRESA"_s, address},
    };
}

const common::TemplateMerge &letterMerge()
{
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
    BalanceLetterValues values;
    {
        // Released before the next statement runs on the connection.
        data::Statement row(session, u"SELECT f.IME, f.DUGUJE, f.POTRAZUJE, f.SALDO, v.ADRESA, m.NAZIV, v.JMBG, v.BPG, v.PIB"
                                       u" FROM {FStanja} f LEFT OUTER JOIN {VLASNICI} v ON v.SH_VLASNIKA = f.SH_VLASNIKA"
                                       u" LEFT OUTER JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA WHERE f.SH_VLASNIKA = :v"_s);
        row.bind(u"v"_s, owner);
        if (!row.exec() || !row.next())
            return false;
        values = {row.value(0).toString(), common::money(row.value(1).toDouble()), common::money(row.value(2).toDouble()),
                  common::money(row.value(3).toDouble()), row.value(4).toString(), row.value(5).toString(),
                  row.value(6).toString(), row.value(7).toString(), row.value(8).toString()};
    }
    const data::Dialect &d = session.dialect();
    data::Result read;
    const QVariant text = data::scalar(session, u"SELECT TEKST FROM {PISMA} WHERE %1 = %2"_s.arg(d.fold(u"NAZIVPISMA"_s), d.fold(u":n"_s)),
                                       {{u"n"_s, templateName}}, &read);
    if (!read)
        return false;
    queue.add(letterMerge().mergeRtf(text.toString().toLatin1(), balanceLetterMarkers(values, documentDate)));
    return true;
}

BalanceLetters::Outcome BalanceLetters::mergeRow(const QString &owner, const QString &templateName) const
{
    return common::mergeBalanceRow<GovedaBalances>(m_session, m_queue, owner, templateName, m_day);
}

int BalanceLetters::mergeAll(const QString &templateName, const data::FilterExpression &query) const
{
    int made = 0;
    for (const QString &owner : common::balanceOwners<GovedaBalances>(m_session, query))
        made += GovedaBalances::mergeLetter(m_session, m_queue, owner, templateName, m_day) ? 1 : 0;
    return made;
}

} // namespace goveda
