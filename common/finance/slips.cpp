#include "slips.h"

#include "financeengine.h"

#include "platform/core/daynumber.h"
#include "platform/core/numerals.h"
#include "platform/core/serbiantext.h"
#include "platform/data/connection.h"
#include "platform/data/dialect.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tabledef.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <QtCore/QUuid>

using namespace Qt::StringLiterals;

namespace common {

namespace {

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

bool payableAccount(const QString &account)
{
    const QString kept = accountCharacters(account.trimmed());
    if (kept.size() > 18)
        return false;   // the 18-digit form would drop digits: another account
    const QString formatted = formatRacuna(kept);
    if (formatted.size() != 18)
        return false;
    int rest = 0;
    for (const QChar c : formatted) {
        if (c < u'0' || c > u'9')
            return false;
        rest = (rest * 10 + (c.unicode() - u'0')) % 97;
    }
    return rest == 1;
}

namespace {

// The banks' special characters beside letters, digits and the blank.
bool paymentCharacter(QChar c)
{
    static const QString specials = u"!()/@}:[~#*;]$+<^%,=_\"&->`.?{'"_s;
    if (c == u' ' || (c >= u'0' && c <= u'9') || specials.contains(c))
        return true;
    if (!c.isLetter())
        return false;
    const QChar::Script script = c.script();
    return script == QChar::Script_Latin || script == QChar::Script_Cyrillic;
}

// The first character of `value` a bank would not take, or a null character.
QChar foreignCharacter(const QString &value)
{
    for (const QChar c : value)
        if (!paymentCharacter(c))
            return c;
    return {};
}

QString shownCharacter(QChar c)
{
    return c.isPrint() ? QString(c) : u"U+%1"_s.arg(c.unicode(), 4, 16, QChar(u'0')).toUpper();
}

constexpr char kNotPrinted[] = " Uplatnica sa QR kodom se ne štampa; ispravite podešavanje i pokušajte ponovo.";

} // namespace

PaymentCode paymentCode(const QString &account, const QString &name, const QString &place, const QString &purpose,
                        const PaymentCodeSettings &settings, const QString &paymentCodeNumber, const core::Decimal &amount)
{
    const QString tail = QString::fromUtf8(kNotPrinted);
    const auto refused = [&tail](const QString &why) { return PaymentCode{QString(), why + tail}; };
    if (!payableAccount(account))
        return refused(u"Podešavanje \"%1\" nije ispravan broj računa (18 cifara sa kontrolnim brojem)."_s.arg(settings.account));
    // A "|" would end the field: it stands as a blank; trailing blanks go.
    const auto value = [](QString setting) { return core::rightTrimmed(setting.replace(u'|', u' ')).trimmed(); };
    const QString payee = value(name);
    const QString town = value(place);
    if (payee.isEmpty())
        return refused(u"Podešavanje \"%1\" je prazno: QR kod mora da nosi naziv primaoca."_s.arg(settings.name));
    for (const auto &[text, setting] : {std::pair{payee, settings.name}, {town, settings.place}})
        if (const QChar c = foreignCharacter(text); !c.isNull())
            return refused(u"Podešavanje \"%1\" sadrži znak \"%2\" koji banke ne primaju u QR kodu."_s.arg(setting, shownCharacter(c)));
    if (payee.size() > kPaymentNameLength)
        return refused(u"Podešavanje \"%1\" ima %2 %3, a QR kod prima najviše %4."_s.arg(settings.name).arg(payee.size()).arg(core::charactersNoun(payee.size())).arg(kPaymentNameLength));
    // The place goes on its own line after the name; where both do not fit
    // in the field, the name is cut for the code alone (the setting serves
    // every print whole): the place stays, so the payer sees whose account it is.
    QString payeeLines = payee;
    if (!town.isEmpty()) {
        const qsizetype room = kPaymentNameLength - 2 - town.size();
        if (room < 1)
            return refused(u"Podešavanje \"%1\" ima %2 %3, a uz naziv QR kod prima najviše %4."_s.arg(settings.place).arg(town.size()).arg(core::charactersNoun(town.size())).arg(kPaymentNameLength - 3));
        payeeLines = core::rightTrimmed(payee.left(room)) + u"\r\n"_s + town;
    }
    const QString amountText = u"RSD"_s + amount.rounded(2).toString(2, u',');
    static const QRegularExpression amountForm(u"^RSD[0-9]{1,15},[0-9]{0,2}$"_s);
    if (amount < core::Decimal(0) || amountText.size() > kPaymentAmountLength || !amountForm.match(amountText).hasMatch())
        return refused(u"Iznos %1 se ne može upisati u QR kod."_s.arg(amountText));
    static const QRegularExpression codeForm(u"^[12][0-9]{2}$"_s);
    if (!codeForm.match(paymentCodeNumber).hasMatch())
        return refused(u"Šifra plaćanja \"%1\" nije trocifrena šifra koja počinje sa 1 ili 2."_s.arg(paymentCodeNumber));
    const QString why = value(purpose);
    if (why.size() > kPaymentPurposeLength || !foreignCharacter(why).isNull())
        return refused(u"Svrha uplate \"%1\" ne može u QR kod (najviše %2 dozvoljenih znakova)."_s.arg(why).arg(kPaymentPurposeLength));
    // A slip without a reference number carries no reference tag, nor an
    // empty purpose a purpose tag: the payers' banks refuse a tag without a value.
    QString text = u"K:PR|V:01|C:1|R:"_s + formatRacuna(account) + u"|N:"_s + payeeLines + u"|I:"_s + amountText + u"|SF:"_s
                   + paymentCodeNumber;
    if (!why.isEmpty())
        text += u"|S:"_s + why;
    return {text, QString()};
}

QString paymentQrText(const QString &account, const QString &name, const QString &place, const QString &purpose,
                      const QString &paymentCodeNumber)
{
    return paymentCode(account, name, place, purpose, {}, paymentCodeNumber).text;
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

// The slips of an order are one statement: the heads of every owner grouped
// once (culled animals never, young ones only when charged; a young flag other
// than 0 and 1 counts as young all the same), joined with the active owners
// who keep the species, priced in whole ten-thousandths so that the amount is
// the decimal product rounded half away from zero to hundredths, as a line
// would be, and numbered from 1 in owner-code order. The owners' codes match
// the animals' with letter case and trailing blanks aside.
data::Result SlipEngine::createSlips(const SlipOrder &order, const SlipRecipient &recipient, int *slips) const
{
    int added = 0;
    const data::Result r = data::Transaction::run(m_session, [&]() -> data::Result {
        data::Result done = deleteSlips(order.number);
        if (!done)
            return done;
        const FinanceProfile::Animals &a = m_profile.animals;
        const bool byDay = !m_profile.culledDay.isEmpty();
        if (a.table.isEmpty() || a.owner.isEmpty() || (a.young.isEmpty() && !m_profile.noYoungAnimals)
            || (!byDay && (a.status.isEmpty() || m_profile.culledStatus.isEmpty()))
            || (m_profile.ownerKeepsAnimals.isEmpty() && !m_profile.everyActiveOwnerCharged))
            return data::Error(data::BackEndError, u"The finance profile names no animals to count for the slips."_s);
        const data::Dialect &d = m_session.dialect();
        // A program without young animals counts every animal as grown and
        // leaves the order's young flag unread.
        // An animal written without a status or a young flag (a NULL, from a
        // statement rather than a form) is a grown one that counts; an owner
        // written without the inactive flag is an active one.
        const QString young = a.young.isEmpty() ? u"0"_s : u"COALESCE(%1, 0)"_s.arg(a.young);
        const bool chargeYoung = order.chargeYoung && !m_profile.noYoungAnimals;
        QString heads = u"SELECT %1 AS OWNER, SUM(CASE WHEN %2 <> 0 THEN 0 ELSE 1 END) AS ADULTS,"
                        u" SUM(CASE WHEN %2 <> 0 THEN 1 ELSE 0 END) AS YOUNG FROM "_s.arg(d.fold(a.owner), young)
                        + table(a.table)
                        + (byDay ? u" WHERE COALESCE(%1, 0) = 0"_s.arg(m_profile.culledDay) : u" WHERE COALESCE(%1, '') <> :culled"_s.arg(a.status));
        if (!chargeYoung)
            heads += u" AND %1 <> 1"_s.arg(young);
        heads += u" GROUP BY "_s + d.fold(a.owner);
        // Typed, so that PostgreSQL knows the bound texts of the select list.
        const auto text = [&d](const QString &name) { return d.cast(u':' + name, u"VARCHAR(255)"_s); };
        const auto trimmed = [](const QString &e) { return u"LTRIM(RTRIM(%1))"_s.arg(e); };
        const auto right4 = [&d](const QString &count) {
            return d.concat({u"CASE WHEN %1 < 10 THEN '   ' WHEN %1 < 100 THEN '  ' WHEN %1 < 1000 THEN ' ' ELSE '' END"_s.arg(count),
                             d.cast(count, u"VARCHAR(12)"_s)});
        };
        const QString adultWord = m_profile.purposeAdultWord.isEmpty() ? m_profile.adultWord : m_profile.purposeAdultWord;
        const QString youngWord = m_profile.purposeYoungWord.isEmpty() ? m_profile.youngWord : m_profile.purposeYoungWord;
        // Stored as the table managers store texts, without trailing blanks.
        const QString purpose2 = core::rightTrimmed(order.purpose2.trimmed());
        const QString contractPurpose =
            d.rightTrim(d.concat({u"'po ugovoru br. '"_s, u"COALESCE(%1, '')"_s.arg(trimmed(u"v.BROJUGOVORA"_s))}));
        QString headsPurpose = d.concat({text(u"adultword"_s), u"':'"_s, right4(u"h.ADULTS"_s)});
        if (chargeYoung)
            headsPurpose = d.concat({headsPurpose, u"' '"_s, text(u"youngword"_s), u"':'"_s, right4(u"h.YOUNG"_s)});
        // Each computed text cut to the width of the slips' column it goes to: a
        // long name or place would else refuse the whole charge on a server that
        // holds a column to its width.
        const data::TableDef *slipTable = m_session.dictionary().table(m_profile.slips.toLatin1().constData());
        const auto cut = [&d, slipTable](const QString &e, const char *column) {
            const int at = slipTable ? slipTable->fieldIndex(column) : -1;
            const int width = at >= 0 ? slipTable->fields[at].maxChars : 0;
            return width > 0 ? d.substring(e, u"1"_s, QString::number(width)) : e;
        };
        // The texts bound from the order and the payee likewise: the payee's lines
        // come from settings rows that hold twice a slip line's width.
        const auto fit = [slipTable](const QString &value, const char *column) {
            const int at = slipTable ? slipTable->fieldIndex(column) : -1;
            const int width = at >= 0 ? slipTable->fields[at].maxChars : 0;
            return width > 0 ? core::rightTrimmed(value.left(width)) : value;
        };
        const QString cents = u"(CASE WHEN (h.ADULTS + h.YOUNG) * CAST(:units AS BIGINT) >= 0"
                              u" THEN ((h.ADULTS + h.YOUNG) * CAST(:units AS BIGINT) + 50) / 100"
                              u" ELSE -((50 - (h.ADULTS + h.YOUNG) * CAST(:units AS BIGINT)) / 100) END)"_s;
        const QString sql =
            u"INSERT INTO "_s + table(m_profile.slips)
            + u" (BROJ, UPL1, UPL2, UPL3, SVRH1, SVRH2, SVRH3, PRIM1, PRIM2, PRIM3, SH, VAL, IZNOS,"
              u" RACUN, MODEL, POZIV, VLASNIK, SH_VLASNIKA, SH_MESTA, MESTO, BRGRLA, BRJUNICA, CENA, RBR)"
              u" SELECT CAST(:broj AS INTEGER), "_s
            + cut(u"COALESCE(v.IME, '')"_s, "UPL1") + u", "_s + cut(u"COALESCE(v.ADRESA, '')"_s, "UPL2") + u", "_s
            + cut(trimmed(d.concat({u"COALESCE(%1, '')"_s.arg(trimmed(u"m.PTT"_s)), u"' '"_s, u"COALESCE(m.NAZIV, '')"_s})),
                  "UPL3")
            + u", "_s + text(u"svrh1"_s) + u", "_s + (purpose2.isEmpty() ? cut(contractPurpose, "SVRH2") : text(u"svrh2"_s))
            + u", "_s + (order.purpose3.trimmed().isEmpty() ? cut(headsPurpose, "SVRH3") : text(u"svrh3"_s)) + u", "_s
            + text(u"prim1"_s)
            + u", "_s + text(u"prim2"_s) + u", "_s + text(u"prim3"_s) + u", "_s + text(u"sh"_s) + u", "_s
            + text(u"val"_s) + u", CAST("_s + cents + u" AS DOUBLE PRECISION) / 100, "_s + text(u"racun"_s) + u", "_s
            + text(u"model"_s) + u", "_s + d.concat({text(u"poziv"_s), u"'/'"_s, trimmed(u"v.SH_VLASNIKA"_s)})
            + u", "_s + cut(u"COALESCE(v.IME, '')"_s, "VLASNIK") + u", "_s + trimmed(u"v.SH_VLASNIKA"_s)
            + u", COALESCE(v.SH_MESTA, ''), "_s + cut(u"COALESCE(m.NAZIV, '')"_s, "MESTO")
            + u", h.ADULTS, h.YOUNG, CAST(:cena AS DOUBLE PRECISION),"
              u" ROW_NUMBER() OVER (ORDER BY v.SH_VLASNIKA) FROM "_s
            + table(m_profile.owners) + u" v LEFT OUTER JOIN "_s + table(m_profile.places)
            + u" m ON m.SH_MESTA = v.SH_MESTA JOIN ("_s + heads + u") h ON h.OWNER = "_s + d.fold(u"v.SH_VLASNIKA"_s)
            + u" WHERE COALESCE(v.NEAKTIVAN, 0) = 0"_s
            + (m_profile.everyActiveOwnerCharged ? QString() : u" AND v."_s + m_profile.ownerKeepsAnimals + u" <> 0"_s)
            + u" AND "_s + cents + u" <> 0"_s;
        data::Statement insert(m_session, sql);
        const QVariantMap values{{u"broj"_s, order.number}, {u"svrh1"_s, fit(order.purpose1, "SVRH1")},
                                 {u"svrh2"_s, fit(purpose2, "SVRH2")}, {u"svrh3"_s, fit(order.purpose3.trimmed(), "SVRH3")},
                                 {u"adultword"_s, adultWord}, {u"youngword"_s, youngWord},
                                 {u"prim1"_s, fit(recipient.name, "PRIM1")}, {u"prim2"_s, fit(recipient.address, "PRIM2")},
                                 {u"prim3"_s, fit(recipient.place, "PRIM3")}, {u"sh"_s, fit(order.code, "SH")},
                                 {u"val"_s, fit(order.currency, "VAL")}, {u"racun"_s, fit(order.account, "RACUN")},
                                 {u"model"_s, fit(order.model, "MODEL")}, {u"poziv"_s, QString::number(order.number).rightJustified(5, u'0')},
                                 {u"units"_s, (order.price.rounded(4) * core::Decimal(10000)).toInteger()},
                                 {u"cena"_s, order.price.rounded(4).toDouble()}, {u"culled"_s, m_profile.culledStatus}};
        for (auto it = values.begin(); it != values.end(); ++it)
            if (sql.contains(u':' + it.key()))
                insert.bind(it.key(), it.value());
        if (done = insert.exec(); !done)
            return done;
        added = insert.rowsAffected();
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
        // Step 3: the order row, when missing; its failure undoes the posting too.
        step = 3;
        data::Result found;
        const QVariant rows = data::scalar(m_session, u"SELECT COUNT(*) FROM "_s + table(m_profile.orders) + u" WHERE NALOG = :nalog"_s,
                                           {{u"nalog"_s, posting}}, &found);
        if (!found)
            return found;
        if (rows.toInt() == 0) {
            done = data::exec(m_session, u"INSERT INTO "_s + table(m_profile.orders)
                                             + u" (NALOG, DATUM, OPIS, ODBROJA, DOBROJA, PROKNJIZENO)"
                                               u" VALUES (:nalog, :datum, :opis, 0, 0, 0)"_s,
                              {{u"nalog"_s, posting}, {u"datum"_s, orderDay}, {u"opis"_s, period}});
            if (!done)
                return done;
        }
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
    return QString::fromUtf8(kChargesNotPosted) + u"\nTransaction Error - "_s + r.error().message().text + u" #"_s + QString::number(step).rightJustified(2, u'0') + u'-'
           + QString::number(r.code()) + u' ' + r.text();
}

} // namespace common
