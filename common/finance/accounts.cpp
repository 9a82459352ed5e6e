/*
 * Keeps the owners' accounts by running SQL over the posting lines. Each engine method hands one
 * lambda to data::Transaction::run and leaves it at the first failed step, so a run is written
 * whole or not at all. Lines written here carry COMP = 1; the two posting runs first delete their
 * own earlier lines by that mark, which makes them repeatable. Rows are read into memory before
 * the inserts that depend on them. The balances fill and the opening balance also record the
 * failed step's tag, which the failure texts show to the user.
 */
#include "accounts.h"

#include "financeengine.h"

#include "platform/core/daynumber.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <QtCore/QUuid>

#include <vector>

using namespace Qt::StringLiterals;

namespace common {

namespace {

// One owner code's sums, kept from step #B so that the opening lines and the transfer lines are
// made from the same figures.
struct CarriedBalance
{
    QString owner;
    core::Decimal debit;
    core::Decimal credit;
};

// A random identity for RECNO, new at every call, so opening-balance lines of repeated runs do not
// share one.
QString newIdentity()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

AccountsFailure failedAt(const char *tag, const data::Result &r)
{
    return {QString::fromLatin1(tag), r};
}

// The money expression `e` rounded to the para on the server, back as a REAL.
// Sums of binary amounts drift by a fraction of a para (0.1 + 0.2 - 0.3 is not
// 0), and a balance so left would owe to the query and the letters what the
// list shows as 0.00. The decimal step has a precision of its own, as the
// servers that read NUMERIC alone as whole numbers require.
QString toThePara(const QString &e)
{
    // The expression is pasted into the SQL as it stands, so `e` must be SQL text such as a column
    // or a SUM, not a value. 12.345678 comes back as 12.35.
    return u"CAST(ROUND(CAST("_s + e + u" AS NUMERIC(24, 6)), 2) AS DOUBLE PRECISION)"_s;
}

} // namespace

QString openingBalanceOrder(int year)
{
    // Years are padded with zeros to four digits, 987 giving "Q0987", so that
    // isOpeningBalanceOrder() recognises the result.
    return u"Q"_s + QString::number(year).rightJustified(4, u'0');
}

bool isOpeningBalanceOrder(const QString &order)
{
    // Compiled once for all calls. Trimming lets a padded value pass: "q2025 " matches, while
    // "Q2025A" and "Q25" do not.
    static const QRegularExpression family(u"^[Qq][0-9]{4}$"_s);
    return family.match(order.trimmed()).hasMatch();
}

data::Result AccountsEngine::postInvoicePayments(const QString &order, qint32 from, qint32 to, int *lines,
                                                 const std::function<void(qint64)> &advanced) const
{
    // Counted outside the lambda because the caller's `lines` is set only after the transaction
    // has ended.
    int written = 0;
    const data::Result r = data::Transaction::run(m_session, [&]() -> data::Result {
        // The credits of earlier runs of this order go; typed lines and debits stay.
        data::Result done = data::exec(m_session, u"DELETE FROM "_s + table(m_profile.postings)
                                                      + u" WHERE NALOG = :nalog AND COMP = 1 AND DUGUJE = 0"_s,
                                       {{u"nalog"_s, order}});
        if (!done)
            return done;
        // Both ends belong to the range. When `from` is above `to`, or no invoice falls between
        // them, the earlier credits are still gone and the run succeeds with 0 lines.
        data::Statement invoices(m_session, u"SELECT BROJ, DATUM, SH_VLASNIKA, IZNOS FROM "_s + table(m_profile.invoices)
                                                + u" WHERE BROJ >= :od AND BROJ <= :do ORDER BY BROJ"_s);
        invoices.bind(u"od"_s, from);
        invoices.bind(u"do"_s, to);
        if (done = invoices.exec(); !done)
            return done;
        struct Paid
        {
            qint32 number;
            qint32 day;
            QString owner;
            double amount;
        };
        std::vector<Paid> paid;
        // All invoices are read before the first insert, so reading and writing do not alternate.
        while (invoices.next())
            paid.push_back({invoices.value(0).toInt(), invoices.value(1).toInt(), invoices.value(2).toString(),
                            money(invoices.value(3).toDouble()).toDouble()});
        // next() also ends the loop when a read breaks off; without this check a partial list
        // would be posted as if it were complete.
        if (done = invoices.readResult(); !done)
            return done;
        const QString insert = u"INSERT INTO "_s + table(m_profile.postings)
                               + u" (NALOG, DATUM, OPIS, SH_VLASNIKA, DUGUJE, POTRAZUJE, COMP, RECNO)"
                                 u" VALUES (:nalog, :datum, :opis, :vlasnik, 0, :potrazuje, 1, :recno)"_s;
        for (const Paid &p : paid) {
            // Raised before the insert, so the identities start at 00001. For order "N12", invoice
            // 45 as the third one gets the text "Uplata 0000045" and the identity
            // "faktureN1200003". A repeated run builds the same identities again, which is why the
            // delete comes first.
            ++written;
            done = data::exec(m_session, insert,
                              {{u"nalog"_s, order},
                               {u"datum"_s, p.day},
                               {u"opis"_s, u"Uplata "_s + QString::number(p.number).rightJustified(7, u'0')},
                               {u"vlasnik"_s, p.owner},
                               {u"potrazuje"_s, p.amount},
                               {u"recno"_s, u"fakture"_s + order.trimmed() + QString::number(written).rightJustified(5, u'0')}});
            if (!done)
                return done;
            // Widened before the subtraction, so that it cannot overflow 32 bits. With `from` 100,
            // invoice 103 reports 3; gaps in the numbering make the value jump.
            if (advanced)
                advanced(qint64(p.number) - from);
        }
        return {};
    });
    // A failed run, a failed commit included, took its inserts back, so the count is then 0.
    if (lines)
        *lines = r ? written : 0;
    return r;
}

AccountsFailure AccountsEngine::fillBalances(qint32 from, qint32 to, const std::function<void()> &beforeStep) const
{
    // Calling an empty std::function throws, hence the test.
    const auto starting = [&beforeStep] {
        if (beforeStep)
            beforeStep();
    };
    const QString work = table(m_profile.balances);
    // The transaction hands back only a data::Result; the tag of the failed step leaves the lambda
    // through this variable.
    AccountsFailure failure;
    // One transaction: a failed step leaves no row of sums without their balance.
    const data::Result r = data::Transaction::run(m_session, [&]() -> data::Result {
        starting();
        // The left join keeps codes without an owner row, and COALESCE turns their missing name
        // into an empty one. The statement only adds rows, so one row per code holds when the
        // table comes in empty. SALDO and PROCENAT start at 0 for the next two steps.
        data::Result done = data::exec(m_session,
                                       u"INSERT INTO "_s + work
                                           + u" (SH_VLASNIKA, IME, DUGUJE, POTRAZUJE, SALDO, LET_FLAG, PROCENAT)"
                                             u" SELECT p.SH_VLASNIKA, COALESCE(v.IME, ''), "_s
                                           + toThePara(u"SUM(p.DUGUJE)"_s) + u", "_s + toThePara(u"SUM(p.POTRAZUJE)"_s)
                                           + u", 0, 0, 0 FROM "_s + table(m_profile.postings) + u" p LEFT JOIN "_s + table(m_profile.owners)
                                           + u" v ON v.SH_VLASNIKA = p.SH_VLASNIKA"
                                             u" WHERE p.DATUM >= :od AND p.DATUM <= :do GROUP BY p.SH_VLASNIKA, v.IME"_s,
                                       {{u"od"_s, from}, {u"do"_s, to}});
        if (!done) {
            failure = failedAt(" #A ", done);
            return done;
        }
        starting();
        // Works on the sums stored by step #A. Rounded again because subtracting two rounded
        // amounts can drift in binary: 0.3 - 0.1 is not exactly 0.2.
        done = data::exec(m_session, u"UPDATE "_s + work + u" SET SALDO = "_s + toThePara(u"DUGUJE - POTRAZUJE"_s));
        if (!done) {
            failure = failedAt(" #B ", done);
            return done;
        }
        starting();
        // The share is a fraction, not a percentage: 150 paid of 200 owed gives 0.75. A row
        // without debit keeps the 0 it was inserted with, and the condition avoids a division by
        // zero.
        done = data::exec(m_session, u"UPDATE "_s + work + u" SET PROCENAT = POTRAZUJE / DUGUJE WHERE DUGUJE <> 0"_s);
        if (!done) {
            failure = failedAt(" #C ", done);
            return done;
        }
        return {};
    });
    // An untouched `failure` holds a successful result, so a failed run with no failed step is
    // reported under the last step's tag.
    if (!r && failure.result)
        failure = failedAt(" #C ", r);   // the commit itself failed
    return r ? AccountsFailure{} : failure;
}

namespace {

// What happened and what to do, then the code, the step's tag and the engine's text.
QString runFailureText(const QString &what, const AccountsFailure &failure)
{
    // The tag brings its own spaces: code 5 at step #A reads "5 #A " and then the engine's text.
    return what + u'\n' + QString::number(failure.result.code()) + failure.tag + failure.result.text();
}

} // namespace

QString balancesFailureText(const AccountsFailure &failure)
{
    return runFailureText(u"Stanja kartica nisu izračunata, spisak je prazan.\n"
                          "Proverite vezu sa bazom i otvorite stanja ponovo."_s,
                          failure);
}

QString openingBalanceFailureText(const AccountsFailure &failure)
{
    return runFailureText(u"Početno stanje nije formirano, kartice su ostale kakve su bile.\n"
                          "Proverite vezu sa bazom i pokrenite formiranje početnog stanja ponovo."_s,
                          failure);
}

// Worked example: an owner with debit 500 and credit 300 before the day gets -500 and -300 on the
// day before, and a debit of 200 on the day. The old period then sums to 0 and the new one opens
// with 200. The removal must precede the sums, or an earlier run's transfer lines would already
// cancel the old period and the new opening would come out as 0.
AccountsFailure AccountsEngine::openingBalance(qint32 day, int *owners, const std::function<void(int step)> &step) const
{
    AccountsFailure failure;
    const auto stepTo = [&step](int at) {
        if (step)
            step(at);
    };
    std::vector<CarriedBalance> carried;
    const data::Result r = data::Transaction::run(m_session, [&]() -> data::Result {
        // #A: the opening and transfer lines of earlier runs dated up to the day,
        // of any year; a user's order that only begins with "Q" keeps its lines.
        stepTo(0);
        // The database narrows by mark and date; the exact "Q" and four digits test is made here
        // on each distinct order.
        data::Statement families(m_session, u"SELECT DISTINCT NALOG FROM "_s + table(m_profile.postings)
                                                + u" WHERE COMP = 1 AND DATUM <= :d"_s);
        families.bind(u"d"_s, day);
        data::Result done = families.exec();
        QStringList orders;
        while (done && families.next())
            if (const QString order = families.value(0).toString(); isOpeningBalanceOrder(order))
                orders.append(order);
        if (done)
            done = families.readResult();
        for (const QString &order : std::as_const(orders)) {
            if (!done)
                break;
            // Mark and date are repeated because the order alone is too wide: typed lines under
            // such an order and openings dated after the day must stay.
            done = data::exec(m_session, u"DELETE FROM "_s + table(m_profile.postings)
                                             + u" WHERE NALOG = :nalog AND COMP = 1 AND DATUM <= :d"_s,
                              {{u"nalog"_s, order}, {u"d"_s, day}});
        }
        if (!done) {
            failure = failedAt(" #A ", done);
            return done;
        }
        // #B: each owner code's sums of the lines dated before the day, also
        // of a code whose owner row is gone. The day's own lines stay in the
        // new period only, so they count once.
        stepTo(1);
        data::Statement sums(m_session, u"SELECT SH_VLASNIKA, SUM(DUGUJE), SUM(POTRAZUJE) FROM "_s + table(m_profile.postings)
                                            + u" WHERE DATUM < :d GROUP BY SH_VLASNIKA ORDER BY SH_VLASNIKA"_s);
        sums.bind(u"d"_s, day);
        if (done = sums.exec(); !done) {
            failure = failedAt(" #B ", done);
            return done;
        }
        while (sums.next())
            carried.push_back({sums.value(0).toString(), money(sums.value(1).toDouble()), money(sums.value(2).toDouble())});
        if (done = sums.readResult(); !done) {
            failure = failedAt(" #B ", done);
            return done;
        }
        // #C and #D: the opening lines on the day, then the transfer lines the day before.
        const QString order = openingBalanceOrder(core::yearOf(day));
        const QString insert = u"INSERT INTO "_s + table(m_profile.postings)
                               + u" (NALOG, DATUM, OPIS, SH_VLASNIKA, DUGUJE, POTRAZUJE, COMP, RECNO)"
                                 u" VALUES (:nalog, :datum, :opis, :vlasnik, :duguje, :potrazuje, 1, :recno)"_s;
        const core::Decimal zero;
        stepTo(2);
        for (const CarriedBalance &b : carried) {
            // Only the net goes on one side: debit 300 and credit 500 give a credit of 200. Equal
            // sums still get a line, with 0 on both sides.
            const bool owes = b.debit > b.credit;
            done = data::exec(m_session, insert,
                              {{u"nalog"_s, order},
                               {u"datum"_s, day},
                               {u"opis"_s, u"Pocetno stanje"_s},
                               {u"vlasnik"_s, b.owner},
                               {u"duguje"_s, (owes ? b.debit - b.credit : zero).toDouble()},
                               {u"potrazuje"_s, (owes ? zero : b.credit - b.debit).toDouble()},
                               {u"recno"_s, newIdentity()}});
            if (!done) {
                failure = failedAt(" #C ", done);
                return done;
            }
        }
        stepTo(3);
        for (const CarriedBalance &b : carried) {
            // Negated on their own sides instead of swapped, so that the debit and credit totals
            // of the old period each return to 0, not just their difference.
            done = data::exec(m_session, insert,
                              {{u"nalog"_s, order},
                               {u"datum"_s, day - 1},
                               {u"opis"_s, u"Prenos u novu godinu"_s},
                               {u"vlasnik"_s, b.owner},
                               {u"duguje"_s, (-b.debit).toDouble()},
                               {u"potrazuje"_s, (-b.credit).toDouble()},
                               {u"recno"_s, newIdentity()}});
            if (!done) {
                failure = failedAt(" #D ", done);
                return done;
            }
        }
        stepTo(4);
        return {};
    });
    if (!r && failure.result)
        failure = failedAt(" #D ", r);   // the commit itself failed
    // The list may be filled although a later step failed, so its size counts only after a
    // successful run.
    if (owners)
        *owners = r ? int(carried.size()) : 0;
    return r ? AccountsFailure{} : failure;
}

} // namespace common
