/*
 * Builds an owner's balance letter by reading his row of the balances work table, turning it into
 * named markers and merging them into a stored RTF template. mergeOwnerBalanceLetter() drives the
 * path: row, template text, markers, then the queue, which is touched only once everything before
 * it has succeeded. The marker list has a single source, from which the spellings are taken as
 * well.
 */
#include "balanceletter.h"

#include "financeengine.h"

#include "common/letters/letterqueue.h"
#include "common/letters/templatemerge.h"
#include "platform/core/clippedtext.h"
#include "platform/core/picture.h"
#include "platform/core/serbiantext.h"
#include "platform/data/dialect.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"

using namespace Qt::StringLiterals;

namespace common {

QStringList balanceMarkerSpellings()
{
    QStringList names;
    // Built from empty values, since only the names are wanted; this keeps the spellings in step
    // with the real markers. The additional capitals are left out.
    for (const exchange::TemplateMarker &m : ownerBalanceMarkers(OwnerBalanceValues(), 0))
        names << m.marker;
    return names;
}

QList<exchange::TemplateMarker> ownerBalanceMarkers(const OwnerBalanceValues &values, qint32 documentDate,
                                                    BalanceCapitals capitals)
{
    const core::Picture &amount = core::Picture::cached(u"@n-12.2"_s);
    QList<exchange::TemplateMarker> markers{
        {u"P:IME"_s, core::clipped(values.name)},
        {u"P:Duguje"_s, amount.format(values.debit)},
        {u"P:Potrazuje"_s, amount.format(values.credit)},
        {u"P:Saldo"_s, amount.format(values.balance)},
        {u"P:Adresa"_s, core::clipped(values.address)},
        {u"P:MESTO"_s, core::clipped(values.place)},
        {u"P:JMBG"_s, core::clipped(values.personalNumber)},
        {u"P:BPG"_s, core::clipped(values.holding)},
        {u"P:PIB"_s, core::clipped(values.taxNumber)},
        {u"P:DATUM"_s, core::clipped(core::Picture::cached(u"@d5"_s).format(documentDate))},
    };
    // Four values already in the list, under a second spelling. The remaining markers are in
    // capitals above and need no twin. Appended last, so the order of the first ten stays as it
    // is.
    if (capitals == BalanceCapitals::Also)
        markers += {{u"P:DUGUJE"_s, amount.format(values.debit)},
                    {u"P:POTRAZUJE"_s, amount.format(values.credit)},
                    {u"P:SALDO"_s, amount.format(values.balance)},
                    {u"P:ADRESA"_s, core::clipped(values.address)}};
    return markers;
}

bool mergeOwnerBalanceLetter(data::Session &session, const FinanceProfile &profile, const TemplateMerge &merge,
                             LetterQueue &queue, const QString &owner, const QString &templateName, qint32 documentDate,
                             BalanceCapitals capitals)
{
    OwnerBalanceValues values;
    {
        // Released before the next statement runs on the connection.
        data::Statement row(session, u"SELECT f.IME, f.DUGUJE, f.POTRAZUJE, f.SALDO, v.ADRESA, m.NAZIV, v.JMBG, v.BPG, v.PIB FROM {%1} f"
                                     u" LEFT OUTER JOIN {%2} v ON v.SH_VLASNIKA = f.SH_VLASNIKA"
                                     u" LEFT OUTER JOIN {%3} m ON m.SH_MESTA = v.SH_MESTA WHERE f.SH_VLASNIKA = :v"_s
                                         .arg(profile.balances, profile.owners, profile.places));
        row.bind(u"v"_s, owner);
        if (!row.exec() || !row.next())
            return false;
        // Filled by position: the SELECT's columns must follow the order of the fields in
        // OwnerBalanceValues. Two swapped texts would still compile and put, say, the place where
        // the address belongs.
        values = {row.value(0).toString(), money(row.value(1).toDouble()), money(row.value(2).toDouble()),
                  money(row.value(3).toDouble()), row.value(4).toString(), row.value(5).toString(),
                  row.value(6).toString(), row.value(7).toString(), row.value(8).toString()};
    }
    // No template of that name: no letter (an empty one would count as made
    // and mark the row, so the real letter would then be refused).
    const QByteArray text = letterTemplateText(session, templateName);
    if (text.trimmed().isEmpty())
        return false;
    queue.add(merge.mergeRtf(text, ownerBalanceMarkers(values, documentDate, capitals)));
    return true;
}

QByteArray letterTemplateText(data::Session &session, const QString &templateName)
{
    const data::Dialect &d = session.dialect();
    data::Result read;
    // Both the column and the typed name go through the dialect's fold, so the comparison ignores
    // case on either side.
    const QVariant text = data::scalar(session, u"SELECT TEKST FROM {PISMA} WHERE %1 = %2"_s.arg(d.fold(u"NAZIVPISMA"_s), d.fold(u":n"_s)),
                                       {{u"n"_s, templateName}}, &read);
    // A failed read and an unknown name give the same empty answer, which the merge takes as no
    // letter.
    if (!read || text.isNull())
        return QByteArray();
    return text.toString().toLatin1();
}

} // namespace common
