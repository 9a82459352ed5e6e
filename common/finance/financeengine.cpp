/*
 * Works out invoice amounts, builds the keys and texts of invoices and their postings, and reads
 * and writes both through a database session. Line amounts add up to invoice totals, the totals
 * are stored in the invoice head, and posting copies the stored total from the head into the
 * owner's account as a debit, which the balance query then sums. The engine's methods share
 * m_session and the table names in m_profile. Totals therefore have to be stored before an invoice
 * is posted; where the profile uses invoice postings, a posted invoice refuses new totals until it
 * is unposted. Methods report failure through data::Result and fill their output arguments only on
 * success.
 */
#include "financeengine.h"

#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"

using namespace Qt::StringLiterals;

namespace common {

namespace {

const core::Decimal kHundred = 100;

// A NULL column converts to 0.0, so a missing amount counts as zero in the sums.
core::Decimal decimalOf(const QVariant &value, int places)
{
    return money(value.toDouble(), places);
}

} // namespace

// Starts from the price with tax and takes the tax out. With price 10, rate 20 and quantity 1 the
// factor is 120: netPrice is 1000 / 120 = 8.3333, gross 10.00, net 8.33 and vat 1.67.
LineAmounts lineAmounts(const core::Decimal &grossPrice, const core::Decimal &rate, const core::Decimal &quantity)
{
    const core::Decimal factor = kHundred + rate;   // (1 + rate / 100) x 100
    LineAmounts a;
    // A rate of -100 or lower leaves nothing sensible to divide by, so all four amounts come back
    // invalid and the caller has to check for that.
    if (factor.isZero() || factor.isNegative())
        return {core::Decimal::invalid(), core::Decimal::invalid(), core::Decimal::invalid(), core::Decimal::invalid()};
    a.netPrice = (grossPrice * kHundred).divided(factor, 4);
    a.gross = (quantity * grossPrice).rounded(2);
    // Net is taken from the rounded gross, not from netPrice times quantity, so a large quantity
    // does not multiply the rounding of the unit price.
    a.net = (a.gross * kHundred).divided(factor, 2);
    // Taken as the difference, never rounded by itself, so net and vat add up to gross exactly.
    a.vat = a.gross - a.net;
    return a;
}

// Stored amounts are doubles; fixing them to a number of places before any arithmetic keeps binary
// fractions from building up in sums.
core::Decimal money(double stored, int places)
{
    return core::Decimal::fromDouble(stored, places);
}

// Joins day, time and a random number, zero-padded to 5, 7 and 3 digits, into 15 characters. The
// fixed widths keep the parts apart and make text order follow day, then time; the random part
// tells apart lines made within the same hundredth.
QString invoiceLineIdentity()
{
    core::Clock &clock = core::Clock::current();
    const qint32 day = clock.today();
    const qint32 time = clock.clockNow();   // hundredths since midnight, plus one
    const int random = clock.random(1, 999);
    return QString::number(day).rightJustified(5, u'0') + QString::number(time).rightJustified(7, u'0')
           + QString::number(random).rightJustified(3, u'0');
}

// Appends the charge to the order text: "Ulaz", 12 heads and 1500.00 give "Ulaz ( 12X1500.00)".
// With both numbers within their places the charge takes 14 characters, so an order text of up to
// 16 fits whole in the 30 kept.
QString headChargeText(const QString &orderText, int heads, double price)
{
    // Only the trailing blanks go: an indented order text keeps its indent.
    qsizetype end = orderText.size();
    while (end > 0 && orderText.at(end - 1).isSpace())
        --end;
    // The count in three places and the price in seven, right-aligned and
    // without a thousands mark (1500.00 fills the seven); a value longer than
    // its places is written whole, never as the picture's "###" of a value
    // that does not fit, which would store a text naming no price.
    const auto placed = [](const QString &picture, const QString &whole, const QVariant &value) {
        const QString fitted = core::Picture::cached(picture).format(value);
        return fitted.contains(u'#') ? core::Picture::cached(whole).format(value).trimmed() : fitted;
    };
    return (orderText.left(end) + u" ("_s + placed(u"@n_3"_s, u"@n_20"_s, heads) + u"X"_s
            + placed(u"@n_7.2"_s, u"@n_20.2"_s, price) + u")"_s)
        .left(30);
}

// Number 42 gives "FAK0000042". Posting and unposting both find the row by this text, so a changed
// format would no longer match rows already stored.
QString invoicePostingOrder(qint32 number)
{
    return u"FAK"_s + QString::number(number).rightJustified(7, u'0');
}

QString invoicePostingRecno(qint32 number)
{
    return u"FFF-"_s + invoicePostingOrder(number);
}

data::Result FinanceEngine::nextInvoiceNumber(qint32 *number) const
{
    data::Result result;
    // MAX over an empty table is NULL, not an error, which is why the first invoice gets number 1.
    const QVariant top = data::scalar(m_session, u"SELECT MAX(BROJ) FROM "_s + table(m_profile.invoices), {}, &result);
    if (!result)
        return result;
    *number = top.isNull() ? 1 : top.toInt() + 1;
    return {};
}

// Adds up the amounts as stored on the lines instead of recalculating them from the rate, so the
// totals agree with the lines to the last cent. The same amounts are also grouped by rate.
data::Result FinanceEngine::invoiceTotals(qint32 number, InvoiceTotals *totals) const
{
    data::Statement q(m_session, u"SELECT STOPA, IZNOS, IZNOSPDV, IZNOSSAPDV FROM "_s + table(m_profile.lines)
                                     + u" WHERE BROJ = :broj"_s);
    q.bind(u"broj"_s, number);
    data::Result r = q.exec();
    if (!r)
        return r;
    InvoiceTotals t;
    while (q.next()) {
        const core::Decimal rate = decimalOf(q.value(0), 2);
        const core::Decimal net = decimalOf(q.value(1), 2);
        const core::Decimal vat = decimalOf(q.value(2), 2);
        const core::Decimal gross = decimalOf(q.value(3), 2);
        t.net += net;
        t.vat += vat;
        t.gross += gross;
        // The rate is already fixed to two places, so equal rates meet under one key; a rate seen
        // for the first time starts a new share.
        VatShare &share = t.byRate[rate];
        share.net += net;
        share.vat += vat;
        share.gross += gross;
    }
    // The loop also ends when reading fails midway; without this check a partial sum would pass as
    // the total.
    if (r = q.readResult(); !r)
        return r;
    *totals = t;
    return {};
}

QString postedInvoiceText(qint32 number, bool deleting)
{
    if (deleting)
        return u"Faktura %1 je proknjižena i ne može se obrisati.\nPrvo poništite knjiženje (KNJIŽENJE), pa je obrišite."_s
            .arg(number, 7, 10, QChar(u'0'));
    return u"Faktura %1 je proknjižena i ne može se menjati.\nPrvo poništite knjiženje (KNJIŽENJE)."_s.arg(number, 7, 10, QChar(u'0'));
}

// An error that carries its own message, such as the refusals made in storeInvoiceTotals, is shown
// alone, because that text already says what happened and what to do. Otherwise `what` comes first
// and the engine's words follow on a new line.
QString financeFailureText(const QString &what, const data::Result &failure)
{
    if (failure.error().hasMessage())
        return failure.error().message().text;
    return what + u'\n' + failure.error().engineWords();
}

QString invoiceTotalsNotStoredText(qint32 number)
{
    return u"Iznos fakture %1 nije upisan: faktura je zadržala ranije iznose.\n"
           "Otvorite stavke fakture ponovo i zatvorite ih da se iznos upiše."_s.arg(number, 7, 10, QChar(u'0'));
}

QString invoiceGoneText(qint32 number)
{
    return u"Iznos fakture %1 nije upisan: faktura je u međuvremenu obrisana (sa drugog mesta).\n"
           "Osvežite spisak faktura i proverite da li fakturu treba upisati ponovo."_s.arg(number, 7, 10, QChar(u'0'));
}

// An invoice that does not exist, or whose flag is NULL, is reported as not posted, with a
// successful result.
data::Result FinanceEngine::isPosted(qint32 number, bool *posted) const
{
    data::Result result;
    const QVariant flag = data::scalar(m_session, u"SELECT PROKNJIZENO FROM "_s + table(m_profile.invoices)
                                                      + u" WHERE BROJ = :broj"_s, {{u"broj"_s, number}}, &result);
    if (result)
        *posted = flag.isValid() && !flag.isNull() && flag.toInt() != 0;
    return result;
}

data::Result FinanceEngine::storeInvoiceTotals(qint32 number) const
{
    bool posted = false;
    // Without invoice postings in the profile the flag is not queried and the invoice counts as
    // open.
    data::Result r = m_profile.invoicePostings ? isPosted(number, &posted) : data::Result();
    if (!r)
        return r;
    // The debit was copied from IZNOS at posting, so changing the total now would make the invoice
    // and the owner's account disagree.
    if (posted) {
        data::Error refused(data::RelationUpdateRefused, postedInvoiceText(number));
        refused.setMessage({u"FAKTURE"_s, refused.text()});
        return refused;
    }
    InvoiceTotals t;
    r = invoiceTotals(number, &t);
    if (!r)
        return r;
    int rows = 0;
    // IZNOS takes the total with tax. What goes into IZNOSPDV depends on the profile: the net sum
    // when vatFieldHoldsNet is set, otherwise the tax.
    r = data::exec(m_session,
                   u"UPDATE "_s + table(m_profile.invoices) + u" SET IZNOS = :iznos, IZNOSPDV = :pdv WHERE BROJ = :broj"_s,
                   {{u"iznos"_s, t.gross.toDouble()},
                    {u"pdv"_s, (m_profile.vatFieldHoldsNet ? t.net : t.vat).toDouble()},
                    {u"broj"_s, number}},
                   &rows);
    if (!r || rows != 0)
        return r;
    // No row changed: either the totals were already there (some engines
    // count only changed rows) or the invoice was deleted meanwhile from
    // another workplace, which took no totals and must not pass as written.
    const QVariant there = data::scalar(m_session, u"SELECT COUNT(*) FROM "_s + table(m_profile.invoices) + u" WHERE BROJ = :broj"_s,
                                        {{u"broj"_s, number}}, &r);
    if (r && there.toInt() == 0) {
        data::Error gone(data::RecordNotFound, invoiceGoneText(number));
        gone.setMessage({u"FAKTURE"_s, gone.text()});
        return gone;
    }
    // Here the row exists and already held these totals, or the count itself failed and `r`
    // carries that error.
    return r;
}

// The direction comes from the flag as read now, not from what the caller last displayed. `posted`
// may be null; otherwise it receives the new state.
data::Result FinanceEngine::togglePosting(qint32 number, bool *posted) const
{
    data::Result result;
    const QVariant flag = data::scalar(m_session, u"SELECT PROKNJIZENO FROM "_s + table(m_profile.invoices)
                                                      + u" WHERE BROJ = :broj"_s, {{u"broj"_s, number}}, &result);
    if (!result)
        return result;
    if (!flag.isValid() || flag.isNull())
        return data::Error(data::RecordNotFound, u"Faktura %1 ne postoji."_s.arg(number));
    const bool wasPosted = flag.toInt() != 0;
    result = wasPosted ? unpost(number) : post(number);
    if (result && posted)
        *posted = !wasPosted;
    return result;
}

// Replacing the posting row and setting the flag share one transaction, so that neither is kept
// without the other. Posting the same invoice again still leaves one row for it.
data::Result FinanceEngine::post(qint32 number) const
{
    return data::Transaction::run(m_session, [&]() -> data::Result {
        data::Statement q(m_session, u"SELECT SH_VLASNIKA, OPIS, DATUM, IZNOS FROM "_s + table(m_profile.invoices)
                                         + u" WHERE BROJ = :broj"_s);
        q.bind(u"broj"_s, number);
        data::Result r = q.exec();
        if (!r)
            return r;
        if (!q.next())
            return data::Error(data::RecordNotFound, u"Faktura %1 ne postoji."_s.arg(number));
        const QString order = invoicePostingOrder(number);
        // A row left by an earlier posting of this invoice is replaced, so the debit follows the total.
        r = data::exec(m_session, u"DELETE FROM "_s + table(m_profile.postings)
                                      + u" WHERE NALOG = :nalog AND RECNO = :recno AND COMP = 1"_s,
                       {{u"nalog"_s, order}, {u"recno"_s, invoicePostingRecno(number)}});
        if (!r)
            return r;
        r = data::exec(m_session,
                       u"INSERT INTO "_s + table(m_profile.postings)
                           + u" (NALOG, DATUM, OPIS, SH_VLASNIKA, DUGUJE, POTRAZUJE, COMP, RECNO)"
                             u" VALUES (:nalog, :datum, :opis, :vlasnik, :duguje, 0, 1, :recno)"_s,
                       {{u"nalog"_s, order},
                        {u"datum"_s, q.value(2).toInt()},
                        {u"opis"_s, q.value(1).toString()},
                        {u"vlasnik"_s, q.value(0).toString()},
                        {u"duguje"_s, decimalOf(q.value(3), 2).toDouble()},
                        {u"recno"_s, invoicePostingRecno(number)}});
        if (!r)
            return r;
        return data::exec(m_session, u"UPDATE "_s + table(m_profile.invoices) + u" SET PROKNJIZENO = 1 WHERE BROJ = :broj"_s,
                          {{u"broj"_s, number}});
    });
}

// Matches on the same NALOG, RECNO and COMP that post() writes; the three have to change together
// in both methods.
data::Result FinanceEngine::unpost(qint32 number) const
{
    return data::Transaction::run(m_session, [&]() -> data::Result {
        // Only the invoice's own row: rows typed under the same order stay.
        data::Result r = data::exec(m_session, u"DELETE FROM "_s + table(m_profile.postings)
                                                   + u" WHERE NALOG = :nalog AND RECNO = :recno AND COMP = 1"_s,
                                    {{u"nalog"_s, invoicePostingOrder(number)}, {u"recno"_s, invoicePostingRecno(number)}});
        if (!r)
            return r;
        return data::exec(m_session, u"UPDATE "_s + table(m_profile.invoices) + u" SET PROKNJIZENO = 0 WHERE BROJ = :broj"_s,
                          {{u"broj"_s, number}});
    });
}

// Debits minus credits, both days included: debits of 1500.00 and credits of 1000.00 give 500.00.
// An owner without rows in the period gets zero.
data::Result FinanceEngine::ownerBalance(const QString &owner, qint32 fromDay, qint32 toDay, core::Decimal *balance) const
{
    QString sql = u"SELECT DUGUJE, POTRAZUJE FROM "_s + table(m_profile.postings)
                  + u" WHERE SH_VLASNIKA = :vlasnik AND DATUM >= :od"_s;
    // A toDay of zero or less means no upper limit. The placeholder exists only when this clause
    // is added, so the bind below repeats the condition.
    if (toDay > 0)
        sql += u" AND DATUM <= :do"_s;
    data::Statement q(m_session, sql);
    q.bind(u"vlasnik"_s, owner);
    q.bind(u"od"_s, fromDay);
    if (toDay > 0)
        q.bind(u"do"_s, toDay);
    data::Result r = q.exec();
    if (!r)
        return r;
    core::Decimal sum;
    while (q.next())
        sum += decimalOf(q.value(0), 2) - decimalOf(q.value(1), 2);
    if (r = q.readResult(); !r)
        return r;
    *balance = sum;
    return {};
}

} // namespace common
