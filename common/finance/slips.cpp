#include "slips.h"

#include "financeengine.h"

#include "platform/core/daynumber.h"
#include "platform/core/serbiantext.h"
#include "platform/data/connection.h"
#include "platform/data/dialect.h"
#include "platform/data/exec.h"
#include "platform/data/repeatedstatement.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"

#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <QtCore/QUuid>

#include <vector>

using namespace Qt::StringLiterals;

namespace common {

namespace {

struct HeadCount
{
    int adults = 0;
    int young = 0;
};

QString accountCharacters(const QString &account)
{
    QString kept;
    for (const QChar c : account)
        if (c != u' ' && c != u'-')
            kept.append(c);
    return kept;
}

} // namespace

QString slipPostingOrder(qint32 orderNumber, qint32 orderDay)
{
    const int year = core::yearOf(orderDay) - 2000;
    return u"Z"_s + QString::number(year).rightJustified(2, u'0') + QString::number(core::monthOf(orderDay)).rightJustified(2, u'0')
           + u'_' + QString::number(orderNumber).rightJustified(4, u'0');
}

QString formatRacuna(const QString &account)
{
    const QString kept = accountCharacters(account);
    const QString bank = kept.left(3);
    const QString rest = kept.size() > 3 ? kept.mid(3).right(15) : QString();
    return bank + rest.rightJustified(15, u'0');
}

QString paymentQrText(const QString &account, const QString &name, const QString &place, const QString &purpose,
                      const QString &paymentCode)
{
    const QString kept = accountCharacters(account.trimmed());
    if (kept.isEmpty())
        return {};
    for (const QChar c : kept)
        if (!c.isDigit())
            return {};
    // A "|" in a setting's value would end its field, so it stands as a
    // blank; the value goes without trailing blanks.
    const auto value = [](QString setting) { return core::rightTrimmed(setting.replace(u'|', u' ')); };
    return u"K:PR|V:01|C:1|R:"_s + formatRacuna(account).trimmed() + u"|N:"_s + value(name) + u"\r,\r"_s + value(place)
           + u"|I:RSD0,00|SF:"_s + paymentCode + u"|S:"_s + purpose + u"|RO:00"_s;
}

SlipInvoiceAmounts slipInvoiceAmounts(const core::Decimal &amount, const core::Decimal &price, bool inVatSystem)
{
    if (!inVatSystem)
        return {amount.rounded(2), core::Decimal(), price.rounded(2)};
    const core::Decimal factor = core::Decimal::fromString(u"1.2");
    SlipInvoiceAmounts a;
    a.net = amount.divided(factor, 2);
    a.vat = amount.rounded(2) - a.net;
    a.netPrice = price.divided(factor, 2);
    return a;
}

data::Result SlipEngine::createSlips(const SlipOrder &order, const SlipRecipient &recipient, int *slips) const
{
    int added = 0;
    const data::Result r = data::Transaction::run(m_session, [&]() -> data::Result {
        data::Result done = deleteSlips(order.number);
        if (!done)
            return done;
        // The heads of every owner at once: culled animals never count, young ones
        // only when charged (a flag other than 0 and 1 counts as young all the same).
        const FinanceProfile::Animals &a = m_profile.animals;
        const bool byDay = !m_profile.culledDay.isEmpty();
        if (a.table.isEmpty() || a.owner.isEmpty() || (a.young.isEmpty() && !m_profile.noYoungAnimals)
            || (!byDay && (a.status.isEmpty() || m_profile.culledStatus.isEmpty()))
            || (m_profile.ownerKeepsAnimals.isEmpty() && !m_profile.everyActiveOwnerCharged))
            return data::Error(data::BackEndError, u"The finance profile names no animals to count for the slips."_s);
        // A program without young animals counts every animal as grown and
        // leaves the order's young flag unread.
        const QString young = a.young.isEmpty() ? u"0"_s : a.young;
        const bool chargeYoung = order.chargeYoung && !m_profile.noYoungAnimals;
        QString counting = u"SELECT %1, SUM(CASE WHEN %2 <> 0 THEN 0 ELSE 1 END), SUM(CASE WHEN %2 <> 0 THEN 1 ELSE 0 END) FROM "_s
                               .arg(a.owner, young)
                           + table(a.table)
                           + (byDay ? u" WHERE COALESCE(%1, 0) = 0"_s.arg(m_profile.culledDay) : u" WHERE %1 <> :culled"_s.arg(a.status));
        if (!chargeYoung)
            counting += u" AND %1 <> 1"_s.arg(young);
        counting += u" GROUP BY "_s + a.owner;
        data::Statement heads(m_session, counting);
        if (!byDay)
            heads.bind(u"culled"_s, m_profile.culledStatus);
        if (done = heads.exec(); !done)
            return done;
        QHash<QString, HeadCount> counts;
        while (heads.next())
            counts.insert(heads.value(0).toString().trimmed().toUpper(), {heads.value(1).toInt(), heads.value(2).toInt()});

        data::Statement owners(m_session, u"SELECT v.SH_VLASNIKA, v.IME, v.ADRESA, v.SH_MESTA, v.BROJUGOVORA, m.PTT, m.NAZIV FROM "_s
                                              + table(m_profile.owners) + u" v LEFT OUTER JOIN "_s + table(m_profile.places)
                                              + u" m ON m.SH_MESTA = v.SH_MESTA"
                                                u" WHERE v.NEAKTIVAN = 0"_s
                                              + (m_profile.everyActiveOwnerCharged ? QString()
                                                                                   : u" AND v."_s + m_profile.ownerKeepsAnimals + u" <> 0"_s)
                                              + u" ORDER BY v.SH_VLASNIKA"_s);
        if (done = owners.exec(); !done)
            return done;
        // Read to the end before anything is written on the connection.
        struct Payer
        {
            QString code, name, address, place, contract, postcode, placeName;
        };
        std::vector<Payer> payers;
        while (owners.next())
            payers.push_back({owners.value(0).toString().trimmed(), owners.value(1).toString(), owners.value(2).toString(),
                              owners.value(3).toString(), owners.value(4).toString().trimmed(), owners.value(5).toString().trimmed(),
                              owners.value(6).toString()});
        // One insert prepared once for all the rows.
        data::RepeatedStatement insert(
            m_session, u"INSERT INTO "_s + table(m_profile.slips)
                           + u" (BROJ, UPL1, UPL2, UPL3, SVRH1, SVRH2, SVRH3, PRIM1, PRIM2, PRIM3, SH, VAL, IZNOS,"
                             u" RACUN, MODEL, POZIV, VLASNIK, SH_VLASNIKA, SH_MESTA, MESTO, BRGRLA, BRJUNICA, CENA,"
                             u" RBR) VALUES (:broj, :upl1, :upl2, :upl3, :svrh1, :svrh2, :svrh3, :prim1, :prim2, :prim3,"
                             u" :sh, :val, :iznos, :racun, :model, :poziv, :vlasnik, :shvlasnika, :shmesta, :mesto,"
                             u" :brgrla, :brjunica, :cena, :rbr)"_s);
        const QString orderText = QString::number(order.number).rightJustified(5, u'0');
        const QString adultWord = m_profile.purposeAdultWord.isEmpty() ? m_profile.adultWord : m_profile.purposeAdultWord;
        const QString youngWord = m_profile.purposeYoungWord.isEmpty() ? m_profile.youngWord : m_profile.purposeYoungWord;
        for (const Payer &p : payers) {
            const QString &owner = p.code;
            const HeadCount count = counts.value(owner.toUpper());
            if (count.adults == 0 && count.young == 0)
                continue;
            const core::Decimal amount = (order.price * core::Decimal(count.adults + count.young)).rounded(2);
            if (amount.isZero())
                continue;
            QString purpose2 = order.purpose2.trimmed();
            if (purpose2.isEmpty())
                purpose2 = u"po ugovoru br. "_s + p.contract;
            // Stored as the table managers store texts, without trailing blanks.
            while (purpose2.endsWith(u' '))
                purpose2.chop(1);
            QString purpose3 = order.purpose3.trimmed();
            if (purpose3.isEmpty()) {
                purpose3 = adultWord + u':' + QString::number(count.adults).rightJustified(4, u' ');
                if (chargeYoung)
                    purpose3 += u' ' + youngWord + u':' + QString::number(count.young).rightJustified(4, u' ');
            }
            ++added;
            const QVariantMap values{{u"broj"_s, order.number}, {u"upl1"_s, p.name}, {u"upl2"_s, p.address},
                                     {u"upl3"_s, (p.postcode + u' ' + p.placeName).trimmed()},
                                     {u"svrh1"_s, order.purpose1}, {u"svrh2"_s, purpose2}, {u"svrh3"_s, purpose3},
                                     {u"prim1"_s, recipient.name}, {u"prim2"_s, recipient.address},
                                     {u"prim3"_s, recipient.place}, {u"sh"_s, order.code}, {u"val"_s, order.currency},
                                     {u"iznos"_s, amount.toDouble()}, {u"racun"_s, order.account},
                                     {u"model"_s, order.model}, {u"poziv"_s, orderText + u'/' + owner},
                                     {u"vlasnik"_s, p.name}, {u"shvlasnika"_s, owner}, {u"shmesta"_s, p.place},
                                     {u"mesto"_s, p.placeName}, {u"brgrla"_s, count.adults}, {u"brjunica"_s, count.young},
                                     {u"cena"_s, order.price.rounded(4).toDouble()}, {u"rbr"_s, added}};
            if (data::Result written = insert.exec(values); !written)
                return written;
        }
        return {};
    });
    if (slips)
        *slips = r ? added : 0;
    return r;
}

data::Result SlipEngine::deleteSlips(qint32 orderNumber) const
{
    return data::exec(m_session, u"DELETE FROM "_s + table(m_profile.slips) + u" WHERE BROJ = :broj"_s,
                      {{u"broj"_s, orderNumber}});
}

data::Result SlipEngine::postCharges(qint32 orderNumber, qint32 orderDay, const QString &period, int *failedStep) const
{
    // The posting's number keeps four digits of the order's: a larger order
    // would post under another order's number and replace its debits.
    if (orderNumber > kLargestPostedSlipOrder || orderNumber < 0) {
        if (failedStep)
            *failedStep = 0;
        return data::Error(data::BackEndError, QString::fromUtf8(kSlipOrderTooLarge).arg(orderNumber));
    }
    const QString posting = slipPostingOrder(orderNumber, orderDay);
    int step = 0;
    const data::Result r = data::Transaction::run(m_session, [&]() -> data::Result {
        step = 1;
        data::Result done = data::exec(m_session, u"DELETE FROM "_s + table(m_profile.postings)
                                                      + u" WHERE NALOG = :nalog AND COMP = 1 AND POTRAZUJE = 0"_s,
                                       {{u"nalog"_s, posting}});
        if (!done)
            return done;
        // One statement over the slips; a row's identity is this run's and its owner's.
        step = 2;
        const QString run = QUuid::createUuid().toString(QUuid::Id128) + u'-';
        done = data::exec(m_session,
                          u"INSERT INTO "_s + table(m_profile.postings)
                              + u" (NALOG, DATUM, OPIS, SH_VLASNIKA, DUGUJE, POTRAZUJE, COMP, RECNO)"
                                u" SELECT CAST(:nalog AS VARCHAR(11)), CAST(:datum AS INTEGER), CAST(:opis AS VARCHAR(31)),"
                                u" SH_VLASNIKA, IZNOS, 0, 1, "_s
                              + m_session.dialect().concat({u"CAST(:run AS VARCHAR(40))"_s, u"SH_VLASNIKA"_s}) + u" FROM "_s
                              + table(m_profile.slips) + u" WHERE BROJ = :broj"_s,
                          {{u"nalog"_s, posting}, {u"datum"_s, orderDay}, {u"opis"_s, period},
                           {u"run"_s, run}, {u"broj"_s, orderNumber}});
        if (!done)
            return done;
        step = 0;
        // The order row, when missing; its failure does not undo the posting.
        data::Result found;
        const QVariant rows = data::scalar(m_session, u"SELECT COUNT(*) FROM "_s + table(m_profile.orders) + u" WHERE NALOG = :nalog"_s,
                                           {{u"nalog"_s, posting}}, &found);
        if (found && rows.toInt() == 0)
            (void)data::Transaction::run(m_session, [&] {
                return data::exec(m_session, u"INSERT INTO "_s + table(m_profile.orders)
                                                 + u" (NALOG, DATUM, OPIS, ODBROJA, DOBROJA, PROKNJIZENO)"
                                                   u" VALUES (:nalog, :datum, :opis, 0, 0, 0)"_s,
                                  {{u"nalog"_s, posting}, {u"datum"_s, orderDay}, {u"opis"_s, period}});
            });
        return {};
    });
    if (failedStep)
        *failedStep = r ? 0 : step;
    return r;
}

QString postSlipCharges(data::Session &session, const FinanceProfile &profile, qint32 order, qint32 day, const QString &period)
{
    if (order > kLargestPostedSlipOrder || order < 0)
        return QString::fromUtf8(kSlipOrderTooLarge).arg(order);
    int step = 0;
    const data::Result r = SlipEngine(session, profile).postCharges(order, day, period, &step);
    if (r)
        return QString();
    return u"Transaction Error - "_s + r.error().message().text + u" #"_s + QString::number(step).rightJustified(2, u'0') + u'-'
           + QString::number(r.code()) + u' ' + r.text();
}

} // namespace common
