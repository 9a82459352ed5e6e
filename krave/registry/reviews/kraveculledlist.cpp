/*
 * Selects the culled cows into the work table SPERIOD with a single INSERT ... SELECT and later
 * works out totals from that table. The fill has to come before the totals, on the same session,
 * since culledTotals reads whatever SPERIOD holds. Both pass database errors back as a
 * data::Result.
 */
#include "kraveculledlist.h"

#include "sqlhelpers.h"

#include "krave/frame/calvingrow.h"

#include "families/cattle/herdcounts/culledlist.h"
#include "krave_dict/tables/SPERIOD.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"

namespace krave::reviews {

using Internal::run;

// The merge goes one way: with "da" set, " hf " gives "RHF", while "RHF" gives only itself.
QString secondBreed(const QString &breed, const QString &mergeSetting)
{
    const QString b = breed.trimmed();
    if (mergeSetting.trimmed().compare(QStringLiteral("DA"), Qt::CaseInsensitive) == 0
        && b.compare(QStringLiteral("HF"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("RHF");
    return b;
}

// One statement: per culled cow of the period, breed(s) and organisation, her
// last calving date and highest parity over the calving rows with a date, the
// number and sums of her closed lactations, her calvings and the calves born
// alive and dead. A cow without such rows gets 0 there.
data::Result fillCulledList(data::Session &session, const CulledQuery &query, int *rows)
{
    // Cleared first, so that a return before the insert leaves 0 and not the caller's old number.
    if (rows)
        *rows = 0;
    if (data::Result r = Internal::openWorkTable(session, SPERIOD::def(), QString::fromLatin1(kCulledTable)); !r)
        return r;
    // The alias p is fixed here and used by the subqueries below; g is the cow of the outer
    // SELECT.
    const QString calvings =
        QStringLiteral("FROM {Promene} p WHERE p.IDG = g.IDG AND %1").arg(calvingRowCondition(QStringLiteral("p")));
    const QString lactations = QStringLiteral("FROM {ZLaktac} z WHERE z.IDG = g.IDG");
    // Columns and expressions pair by position, so a change to one list needs the same change in
    // the other. A null STATUS_T is turned into '' and counts as alive; without that it would fall
    // in neither count, and UKZIV and UKMRT would no longer add up to UKTEL.
    const QString sql = QStringLiteral(
        "INSERT INTO {SPERIOD} (IDG, IDM, DATUM, HBOTAC, DATUMT, TEL, DATUMO, OSEM, DATUMSP, DANASP, HBOSEM,"
        " SH_VLASNIKA, VLASNIK, SH_MESTA, MESTO, RASA, ID4, SH_SLUZBE, HB, DATUMI, NACINIZLUCENJA, SIFRA_RIZL,"
        " RAZLOG_IZL, PARITET, UBZL, UKML, UKMM, UKPROT, UKTEL, UKZIV, UKMRT)"
        " SELECT g.IDG, g.IDM, g.DATUM, g.OTAC,"
        " COALESCE((SELECT MAX(p.DATUM_T) %1), 0), COALESCE((SELECT MAX(p.PARITET) %1), 0),"
        " 0, 0, 0, 0, '', v.SH_VLASNIKA, v.IME, v.SH_MESTA, m.NAZIV, g.RASA, g.CS4, m.SH_SLUZBE, g.HB,"
        " g.DATIM_IZLUCENJA, g.NACINIZLUCENJA, g.SIFRA_RIZL, COALESCE(r.RAZLOG, ''), 0,"
        " (SELECT COUNT(*) %2), COALESCE((SELECT SUM(z.LIT) %2), 0), COALESCE((SELECT SUM(z.KGMM) %2), 0),"
        " COALESCE((SELECT SUM(z.KGPRO) %2), 0), (SELECT COUNT(*) %1),"
        " (SELECT COUNT(*) %1 AND COALESCE(p.STATUS_T, '') <> 'M'),"
        " (SELECT COUNT(*) %1 AND p.STATUS_T = 'M')"
        " FROM {GRLA} g JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA"
        " JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA"
        " LEFT JOIN {RIZL} r ON r.SIFRA = g.SIFRA_RIZL"
        " WHERE g.STATUS = 'I' AND (g.RASA = :breed OR g.RASA = :second) AND m.SH_SLUZBE = :office"
        " AND g.DATIM_IZLUCENJA >= :from AND g.DATIM_IZLUCENJA <= :to").arg(calvings, lactations);
    const QString breed = query.breed.trimmed();
    // Without a merge both breed parameters are equal, and the OR still lists each cow once.
    return run(session, sql,
               {{QStringLiteral("breed"), breed},
                {QStringLiteral("second"), secondBreed(breed, query.mergeSetting)},
                {QStringLiteral("office"), query.office},
                {QStringLiteral("from"), query.from},
                {QStringLiteral("to"), query.to}},
               rows);
}

// The age of a cow is the difference of two day numbers: culled on 80000 and born on 78000 gives
// 2000 days.
CulledTotals culledTotals(data::Session &session, data::Result *result)
{
    QList<qint32> ages;
    data::Statement s(session, QStringLiteral("SELECT DATUMI - DATUM FROM {SPERIOD}"));
    data::Result r = s.exec();
    while (r && s.next())
        ages << s.value(0).toInt();
    // The loop ends the same way at the last row and at a failed read, so the read result is
    // checked afterwards. Ages read before a failure are dropped, since totals over part of the
    // list would look complete.
    if (r && !(r = s.readResult()))
        ages.clear();
    if (result)
        *result = r;
    return culledTotals(ages);
}

} // namespace krave::reviews
