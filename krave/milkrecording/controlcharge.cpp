/*
 * Keeps an owner's milk-control charge as a debit entry and lists the owner's cows that lack a
 * sample. Reading and writing a charge both derive the order number through controlOrderNumber and
 * select by that number and the date, so they meet on the same entries. Writing replaces the
 * date's entries inside one transaction. The cow list is built by subtraction in a work table: all
 * eligible cows go in, then those with a paired sample come out.
 */
#include "controlcharge.h"

#include "krave_dict/dictionary.h"
#include "krave_dict/tables/FNalog.h"
#include "krave_dict/tables/FPromene.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/UPARENO.h"
#include "krave_dict/tables/XBEZ.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

using namespace Qt::StringLiterals;

namespace krave {

QString controlOrderNumber(const QString &owner)
{
    // Trailing blanks are dropped so that a padded code such as "0123  " still gives "0123-K";
    // leading blanks stay. The empty check protects back() when the code is all blanks, which
    // gives "-K".
    QString code = owner;
    while (!code.isEmpty() && code.back().isSpace())
        code.chop(1);
    return code + u"-K"_s;
}

QString defaultChargeText(qint32 date)
{
    return u"Zaduženje %1/%2"_s.arg(core::monthOf(date)).arg(core::yearOf(date), 4, 10, QLatin1Char('0'));
}

data::Result storedCharge(data::Session &session, const QString &owner, qint32 date,
                          std::optional<std::pair<QString, double>> *charge)
{
    charge->reset();
    if (data::Result r = session.access<FPromene>().open(); !r)
        return r;
    // RECNO starts with zero-padded day and time, so sorting it as text puts later postings last.
    data::Statement s(session, u"SELECT OPIS, DUGUJE FROM {FPromene} WHERE NALOG = :n AND DATUM = :d ORDER BY SH_VLASNIKA, RECNO"_s);
    s.bind(u"n"_s, controlOrderNumber(owner));
    s.bind(u"d"_s, date);
    if (data::Result r = s.exec(); !r)
        return r;
    while (s.next())   // the last one read wins
        *charge = std::make_pair(s.value(0).toString(), s.value(1).toDouble());
    // Tells the end of the rows from a failed read; the charge counts only when this is a success.
    return s.readResult();
}

data::Result writeControlCharge(data::Session &session, const ControlCharge &charge)
{
    const QString order = controlOrderNumber(charge.owner);
    const core::Clock &clock = core::Clock::current();
    return data::Transaction::run(session, [&]() -> data::Result {
        data::TableAccess &orders = session.access<FNalog>();
        if (data::Result r = orders.open(); !r)
            return r;
        FNalog &o = session.record<FNalog>();
        o = FNalog();
        o.NALOG = order;
        // An order that is found stays untouched, so its name and date remain those of the first
        // charge. Otherwise the record is cleared again, to start the new order from defaults.
        if (!orders.fetch(FNalog::Key::Po_Nalogu)) {
            o = FNalog();
            o.NALOG = order;
            o.DATUM = core::dayNumber(core::yearOf(charge.date), 1, 1);
            o.OPIS = charge.ownerName;
            if (data::Result r = orders.insert(); !r)
                return r;
        }
        data::TableAccess &entries = session.access<FPromene>();
        if (data::Result r = entries.open(); !r)
            return r;
        if (data::Result r = data::exec(session, u"DELETE FROM {FPromene} WHERE NALOG = :n AND DATUM = :d"_s,
                                        {{u"n"_s, order}, {u"d"_s, charge.date}});
            !r)
            return r;
        // Returning success here commits the removal, and the order stays even without an entry.
        if (charge.amount == 0)
            return {};
        FPromene &e = session.record<FPromene>();
        e = FPromene();
        e.NALOG = order;
        e.DATUM = charge.date;
        e.OPIS = charge.description.left(30);
        e.SH_VLASNIKA = charge.owner;
        e.DUGUJE = charge.amount;
        // Day 81000, time 950000 and order "0123-K" give "8100009500000123-K".
        e.RECNO = u"%1%2%3"_s.arg(clock.today(), 5, 10, QLatin1Char('0'))
                      .arg(clock.clockNow(), 7, 10, QLatin1Char('0'))
                      .arg(order);
        return entries.insert();
    });
}

data::Result fillCowsWithoutSample(data::Session &session, const QString &owner, qint32 date, int *cows, int *left,
                                   const std::function<void(int cows, int left)> &shown)
{
    // All three opens run before the loop looks at the results; the first failure in list order is
    // returned.
    for (data::Result r : {session.access<XBEZ>().open(), session.access<GRLA>().open(), session.access<UPARENO>().open()})
        if (!r)
            return r;
    int added = 0;
    // Rows are added to what the work table already holds, so the counts presume it starts empty.
    if (data::Result r = data::exec(session,
                                    u"INSERT INTO {XBEZ} (IDG, IME_GRLA, CS4, DATUM, DATUM_T, RBR)"
                                    " SELECT IDG, IME_GRLA, CS4, DATUM, DATUM_T, RBR FROM {GRLA}"
                                    " WHERE SH_VLASNIKA = :o AND STATUS <> 'I' AND JUNICA = 0"_s,
                                    {{u"o"_s, owner}}, &added);
        !r)
        return r;
    if (cows)
        *cows = added;
    if (shown)
        shown(added, added);
    int sampled = 0;
    // A cow with several samples that day is still one deleted row. With 40 cows in and 33
    // deleted, `left` is 7 and `shown` hears (40, 40), then (40, 7). If this fails, `cows` is
    // already set but `left` is not.
    const data::Result r = data::exec(
        session, u"DELETE FROM {XBEZ} WHERE IDG IN (SELECT IDG FROM {UPARENO} WHERE SH_VLASNIKA = :o AND DATUM = :d)"_s,
        {{u"o"_s, owner}, {u"d"_s, date}}, &sampled);
    if (!r)
        return r;
    if (left)
        *left = added - sampled;
    if (shown)
        shown(added, added - sampled);
    return r;
}

} // namespace krave
