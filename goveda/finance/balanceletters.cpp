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

namespace {

QString withoutTrailingBlanks(const QString &text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1).isSpace())
        --n;
    return text.left(n);
}

// The view of the balances with the owner, his place and its office, as a
// query over the list names them.
void joinBalances(data::View &v)
{
    using J = data::View::Join;
    const int owner = v.join(VLASNICI::def(), J::LeftOuter, {{FStanja::Field::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
    const int place = v.join(MESTA::def(), J::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, owner);
    v.join(Sluzbe::def(), J::LeftOuter, {{MESTA::Field::SH_SLUZBE, Sluzbe::Field::SH_SLUZBE}}, place);
}

} // namespace

QString fillBalanceTable(data::Session &session, qint32 from, qint32 to)
{
    session.setName(names::FstanjaName, QString::fromLatin1(kBalancesTable));
    if (data::Result r = session.access<FStanja>().open(); !r)
        return r.text();
    const common::AccountsFailure failed = common::AccountsEngine(session, financeProfile()).fillBalances(from, to);
    if (failed.result)
        return QString();
    return QString::number(failed.result.code()) + failed.tag + failed.result.text();
}

QList<exchange::TemplateMarker> balanceLetterMarkers(const BalanceLetterValues &values, qint32 documentDate)
{
    const core::Picture &amount = core::Picture::cached(u"@n-12.2"_s);
    const QString debit = amount.format(values.debit);
    const QString credit = amount.format(values.credit);
    const QString balance = amount.format(values.balance);
    const QString address = withoutTrailingBlanks(values.address);
    return {
        {u"P:IME"_s, withoutTrailingBlanks(values.name)},
        {u"P:Duguje"_s, debit},
        {u"P:Potrazuje"_s, credit},
        {u"P:Saldo"_s, balance},
        {u"P:Adresa"_s, address},
        {u"P:MESTO"_s, withoutTrailingBlanks(values.place)},
        {u"P:JMBG"_s, withoutTrailingBlanks(values.personalNumber)},
        {u"P:BPG"_s, withoutTrailingBlanks(values.holding)},
        {u"P:PIB"_s, withoutTrailingBlanks(values.taxNumber)},
        {u"P:DATUM"_s, withoutTrailingBlanks(core::Picture::cached(u"@d5"_s).format(documentDate))},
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
    data::FilterScope s;
    s.addTable(0, FStanja::def());
    s.addTable(1, VLASNICI::def());
    s.addTable(2, MESTA::def());
    s.addTable(3, Sluzbe::def());
    return s;
}

// The row's letter added to the queue; false when the row or its template could not be read.
bool BalanceLetters::merge(const QString &owner, const QString &templateName) const
{
    BalanceLetterValues values;
    {
        // Released before the next statement runs on the connection.
        data::Statement row(m_session, u"SELECT f.IME, f.DUGUJE, f.POTRAZUJE, f.SALDO, v.ADRESA, m.NAZIV, v.JMBG, v.BPG, v.PIB"
                                       u" FROM {FStanja} f LEFT OUTER JOIN {VLASNICI} v ON v.SH_VLASNIKA = f.SH_VLASNIKA"
                                       u" LEFT OUTER JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA WHERE f.SH_VLASNIKA = :v"_s);
        row.bind(u"v"_s, owner);
        if (!row.exec() || !row.next())
            return false;
        values = {row.value(0).toString(), common::money(row.value(1).toDouble()), common::money(row.value(2).toDouble()),
                  common::money(row.value(3).toDouble()), row.value(4).toString(), row.value(5).toString(),
                  row.value(6).toString(), row.value(7).toString(), row.value(8).toString()};
    }
    const data::Dialect &d = m_session.dialect();
    data::Result read;
    const QVariant text = data::scalar(m_session, u"SELECT TEKST FROM {PISMA} WHERE %1 = %2"_s.arg(d.fold(u"NAZIVPISMA"_s), d.fold(u":n"_s)),
                                       {{u"n"_s, templateName}}, &read);
    if (!read)
        return false;
    m_queue.add(letterMerge().mergeRtf(text.toString().toLatin1(), balanceLetterMarkers(values, m_day)));
    return true;
}

BalanceLetters::Outcome BalanceLetters::mergeRow(const QString &owner, const QString &templateName) const
{
    data::Result read;
    const QVariant flag =
        data::scalar(m_session, u"SELECT LET_FLAG FROM {FStanja} WHERE SH_VLASNIKA = :v"_s, {{u"v"_s, owner}}, &read);
    if (!read)
        return Outcome::Failed;
    if (flag.toInt() != 0)
        return Outcome::AlreadyMade;
    if (!merge(owner, templateName))
        return Outcome::Failed;
    (void)data::exec(m_session, u"UPDATE {FStanja} SET LET_FLAG = 1 WHERE SH_VLASNIKA = :v"_s, {{u"v"_s, owner}});
    return Outcome::Made;
}

int BalanceLetters::mergeAll(const QString &templateName, const data::FilterExpression &query) const
{
    data::View v(m_session, FStanja::def());
    joinBalances(v);
    v.orderByKey(FStanja::Key::Po_Sifri);
    v.setFilter(query.condition(m_session.dialect()));
    if (!v.open())
        return 0;
    // Read to the end before anything is written.
    QStringList owners;
    for (data::Result r = v.first(200); r; r = v.next(200)) {
        for (const data::ViewRow &row : v.page())
            owners.append(v.value(row, 0, FStanja::Field::SH_VLASNIKA).toString());
        if (v.atEnd())
            break;
    }
    int made = 0;
    for (const QString &owner : std::as_const(owners))
        made += merge(owner, templateName) ? 1 : 0;
    return made;
}

} // namespace goveda
