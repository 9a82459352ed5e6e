/*
 * Reads one row of the period table, decides whether its report may go out, and hands the report
 * to replacePeriod with a stamp that updates that same row. The read and the stamp share periodRow
 * and bindRow, so a change to the key has to be made in both helpers together. The caller runs
 * requestRefusal first: sendRequestPeriod tests the mark and the days itself, but not the lock,
 * the confirmation or the owners.
 */
#include "requestperiods.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <algorithm>

namespace flock::ereports {
using namespace ::common;
using namespace ::common::ereports;

namespace {

const char kPeriods[] = "EIZAHTEVOOO";

data::Result openPeriods(data::Session &session)
{
    const data::TableDef *table = session.dictionary().table(kPeriods);
    // A program whose dictionary lacks the table gets BadDeclaration with the table's label,
    // before any statement is built.
    if (!table)
        return data::Error(data::BadDeclaration, QString::fromLatin1(kPeriods));
    return session.access(*table).open();
}

// The period row's condition: the organisation, the species, the kind and the mark.
QString periodRow(const data::Dialect &d)
{
    // Both sides of each text comparison go through the dialect's fold, so the stored and the
    // bound value meet in the same form. The organisation is compared as it is stored.
    return QStringLiteral("IDOOO = :org AND %1 = %2 AND %3 = %4 AND %5 = %6")
        .arg(d.fold(QStringLiteral("GRLA")), d.fold(QStringLiteral(":species")), d.fold(QStringLiteral("VRSTA")),
             d.fold(QStringLiteral(":kind")), d.fold(QStringLiteral("OZNAKAPERIODA")), d.fold(QStringLiteral(":mark")));
}

void bindRow(data::Statement &s, const RequestProfile &profile, const QString &organisationId, const QString &kind,
             const QString &mark)
{
    // An organisation whose number is not set yet has its periods under an
    // empty number: bound as an empty text, never NULL, which matches no row.
    const QString org = organisationId.trimmed();
    s.bind(QStringLiteral("org"), org.isNull() ? QStringLiteral("") : org);
    s.bind(QStringLiteral("species"), profile.species);
    s.bind(QStringLiteral("kind"), kind);
    s.bind(QStringLiteral("mark"), mark);
}

} // namespace

const RequestKind *RequestProfile::kind(const QString &code) const
{
    // Only the code asked for is trimmed, so declared codes must carry no outer spaces. The first
    // match wins, and the pointer leads into `kinds`: it holds only while that list is unchanged.
    for (const RequestKind &k : kinds)
        if (k.code.compare(code.trimmed(), kindsCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0)
            return &k;
    return nullptr;
}

void markParts(const QString &mark, int *year, int *quarter)
{
    QString digits;
    // Non-digits among the first four characters are skipped, not refused: "2024/3" gives 2024,
    // but "24/3" gives 243. Without a digit the year is 0. markFits is the test that the four are
    // all digits.
    for (QChar c : mark.left(4))
        if (c.isDigit())
            digits += c;
    if (year)
        *year = digits.toInt();
    // "2024/3" has its quarter at index 5. A shorter mark, or another character there, gives 0.
    if (quarter)
        *quarter = mark.size() > 5 && mark.at(5).isDigit() ? mark.at(5).digitValue() : 0;
}

bool markFits(MarkUse use, const QString &mark)
{
    if (use == MarkUse::Any)
        return true;
    // The length is tested first because begin() + 4 would run past the end of a shorter mark.
    if (mark.size() < 4 || !std::all_of(mark.begin(), mark.begin() + 4, [](QChar c) { return c.isDigit(); }))
        return false;
    if (use == MarkUse::Year)
        return true;
    // The separator at index 4 is not looked at: "2024/3" and "2024-3" both fit, "2024/5" and
    // "2024" do not.
    return mark.size() > 5 && mark.at(5) >= QLatin1Char('1') && mark.at(5) <= QLatin1Char('4');
}

QString periodDaysRefusal(const Period &period)
{
    // A day number of 0 or less counts as not entered. Equal days pass, so a period of one day is
    // allowed.
    if (period.from > 0 && period.to > 0 && period.from <= period.to)
        return QString();
    auto day = [](qint32 n) {
        return n > 0 ? core::dateOf(n).toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral("(nije upisan)");
    };
    return QStringLiteral("Period e-izveštaja u GOO nije ispravno zadat: od %1 do %2. Prvi i poslednji dan moraju biti "
                          "upisani i prvi ne sme biti posle poslednjeg. Izveštaj nije poslat, a podaci u GOO su ostali "
                          "kakvi su bili. Javite GOO da ispravi period, pa pošaljite ponovo.")
        .arg(day(period.from), day(period.to));
}

data::Result readRequestPeriod(data::Session &session, const RequestProfile &profile, const QString &organisationId,
                               const QString &kind, const QString &mark, RequestPeriod *period)
{
    if (data::Result r = openPeriods(session); !r)
        return r;
    data::Statement s(session, QStringLiteral("SELECT ODDATUMA, DODATUMA, ZAKLJUCAN, POSLANO, VREME, VRSTA, OZNAKAPERIODA"
                                              " FROM {EIZAHTEVOOO} WHERE ")
                                   + periodRow(session.dialect()));
    bindRow(s, profile, organisationId, kind, mark);
    data::Result r = s.exec();
    // A failed statement keeps its own error in `r`; RecordNotFound is given only when the query
    // ran and found no row.
    if (r && !s.next())
        return data::Error(data::RecordNotFound, kind + QLatin1Char(' ') + mark);
    // With a null `period` the call only tells whether the row exists.
    if (r && period) {
        period->period.from = s.value(0).toInt();
        period->period.to = s.value(1).toInt();
        period->locked = s.value(2).toInt() != 0;
        period->confirmed = s.value(3).toInt() != 0;
        period->sentTime = s.value(4).toInt();
        period->organisationId = organisationId.trimmed();
        // The kind and the mark are taken from the row, not from the arguments, because the folded
        // comparison can match another spelling than the one stored.
        period->kind = s.value(5).toString().trimmed();
        period->period.mark = s.value(6).toString().trimmed();
        markParts(period->period.mark, &period->period.year, &period->period.quarter);
    }
    return r;
}

QString requestRefusal(data::Session &session, const RequestProfile &profile, const RequestPeriod &period,
                       const RequestTexts &texts, QString *checkFailure)
{
    // With `checkFailure` given, the empty return looks the same as an allowed send, so the caller
    // has to look at `checkFailure` too.
    auto failedCheck = [checkFailure](const QString &message) {
        if (!checkFailure)
            return message;
        *checkFailure = message;
        return QString();
    };
    // Both flags come from the period as it was passed in, so it should be read just before this
    // call.
    if (period.locked)
        return texts.locked;
    if (period.confirmed)
        return texts.confirmed;
    const data::TableDef *owners = session.dictionary().table(profile.owners.toLatin1().constData());
    if (!owners)
        return failedCheck(QString::number(int(data::BadDeclaration)) + QStringLiteral("#R ") + profile.owners);
    data::Result r = session.access(*owners).open();
    QString first;
    if (r) {
        // A missing inactive flag counts as active and a missing holding number as blank. MIN
        // gives one row even when no owner matches; its NULL then reads as an empty text, which
        // means no refusal. The profile's names become part of the statement, so they must be real
        // field names.
        data::Statement s(session, QStringLiteral("SELECT MIN(%1) FROM {%2} WHERE COALESCE(%3, 0) = 0 AND TRIM(COALESCE(%4, '')) = ''")
                                       .arg(profile.ownerCode, profile.owners, profile.ownerInactive, profile.ownerHolding));
        r = s.exec();
        if (r && s.next())
            first = s.value(0).toString();
    }
    if (!r)
        return failedCheck(QString::number(r.code()) + QStringLiteral("#R ") + r.error().engineWords());
    // Only trailing spaces go; leading ones stay part of the owner's code.
    while (!first.isEmpty() && first.back().isSpace())
        first.chop(1);
    return first.isEmpty() ? QString() : texts.unregistered + first;
}

SendOutcome sendRequestPeriod(data::Session &session, const RequestProfile &profile, const Organisation &organisation,
                              const RequestPeriod &period, const StepHook &hook, const SendTexts &given)
{
    SendTexts texts = given;
    // A limit of 0 leaves the one the caller gave, and in the same way an errorLead of Code below
    // leaves the caller's lead.
    if (profile.errorLimit > 0)
        texts.errorLimit = profile.errorLimit;
    const RequestKind *kind = profile.kind(period.kind);
    if (!kind || !kind->report)
        return {};
    if (kind->errorLead != SendTexts::ErrorLead::Code)
        texts.errorLead = kind->errorLead;
    // The mark and the days are judged before the report is built and before the kind's `before`
    // runs, so a refusal here has nothing to undo.
    if (!markFits(kind->mark, period.period.mark)) {
        SendOutcome out;
        out.message = (kind->mark == MarkUse::Year ? texts.markWithoutYear : texts.markWithoutQuarter).arg(period.period.mark);
        return out;
    }
    if (kind->readsDays) {
        if (QString refusal = periodDaysRefusal(period.period); !refusal.isEmpty()) {
            SendOutcome out;
            out.message = refusal;
            return out;
        }
    }
    CentralReport report = kind->report();
    report.byPeriodMark = true;
    const bool clearsItems = kind->clearsItemCount;
    // The stamp holds references to this call's arguments, so the report must not be kept beyond
    // the call. It finds the row by organisation.id, not by period.organisationId: both have to
    // name the same organisation.
    report.stamp = [&profile, &organisation, &period, clearsItems](data::Session &s, const Period &) {
        if (data::Result r = openPeriods(s); !r)
            return r;
        const core::Clock &clock = core::Clock::current();
        data::Statement u(s, QStringLiteral("UPDATE {EIZAHTEVOOO} SET DATUMSLANJA = :sent, VREME = :time%1 WHERE ")
                                     .arg(clearsItems ? QStringLiteral(", UKUPNOSTAVKI = 0") : QString())
                                 + periodRow(s.dialect()));
        u.bind(QStringLiteral("sent"), clock.now().date());
        u.bind(QStringLiteral("time"), clock.clockNow());
        bindRow(u, profile, organisation.id, period.kind, period.period.mark);
        return u.exec();
    };
    if (kind->before) {
        // A failing `before` returns here and `after` is not called, so `before` must itself clear
        // away what it had begun.
        if (data::Result r = kind->before(session); !r) {
            SendOutcome out;
            out.failedStep = 4;
            out.message = transactionErrorText(texts, r, QStringLiteral("00")) + QStringLiteral("\n\n") + texts.nothingSent;
            return out;
        }
    }
    SendOutcome out = replacePeriod(session, report, organisation, period.period, {}, hook, texts);
    // Runs whether the report was sent or not, and cannot change the outcome.
    if (kind->after)
        kind->after(session);
    return out;
}

} // namespace flock::ereports
