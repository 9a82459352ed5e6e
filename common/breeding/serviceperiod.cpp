/*
 * Builds, without running it, the single INSERT ... SELECT that fills the work table with each
 * animal's days from calving to its last insemination or to the period's end. The query's `which`
 * picks the variant, and the condition and the end day must change together. The result is a
 * LabelledStatement, so runLabelledStatements() can bind its values and report a failure under its
 * mark.
 */
#include "serviceperiod.h"

#include "platform/data/dialect.h"

namespace common::breeding {

// Two common table expressions: per animal the period's latest calving and
// highest parity (IZL), then per such animal the latest insemination after
// that calving up to the period's end and their number (OS). The final joins
// are inner: an animal whose owner's place is missing drops out there.
LabelledStatement servicePeriodStatement(const data::Dialect &dialect, const ServicePeriodQuery &q,
                                         const ServicePeriodTables &t)
{
    const bool pregnant = q.which == Pregnancy::Pregnant;
    const QString finding = QStringLiteral("COALESCE(o.NALAZ, '')");
    const QString firstLetter = dialect.substring(finding, QStringLiteral("1"), QStringLiteral("1"));
    // Open means a finding that is exactly "-" or begins with "N"; whatever else is recorded
    // counts as pregnant. COALESCE matters because a null finding would make the test unknown, and
    // NOT unknown is still unknown: the row would drop out of both variants.
    const QString open = QStringLiteral("(%1 = '-' OR %2 = 'N')").arg(finding, firstLetter);
    // The guard limits the same span that DANASP stores. For a calving on day 1000, an
    // insemination on day 1085 and a period ending on day 1150, the span is 85 when pregnant and
    // 150 when open; a guard of 120 keeps the first and drops the second.
    const QString where = pregnant
        ? QStringLiteral("NOT %1 AND s.DATUMO - s.DATUMT <= :guard").arg(open)
        : QStringLiteral("%1 AND CAST(:to AS INTEGER) - s.DATUMT <= :guard").arg(open);
    const QString ends = pregnant ? QStringLiteral("s.DATUMO") : QStringLiteral("CAST(:to AS INTEGER)");
    const QString bull = dialect.substring(QStringLiteral("COALESCE(o.BIK_OS, '')"), QStringLiteral("1"),
                                           QString::number(q.bullWidth));
    // Columns and selected expressions are paired by position alone, so one added or moved in
    // either list must be matched in the other. The multi-argument arg() fills the places in one
    // pass, and a repeated number such as %6 gets the same text each time.
    const QString sql = QStringLiteral(
        "INSERT INTO {%1} (IDG, IDM, DATUM, HBOTAC, DATUMT, TEL, DATUMO, OSEM, DATUMSP, DANASP, HBOSEM,"
        " SH_VLASNIKA, VLASNIK, SH_MESTA, MESTO, RASA, ID4, SH_SLUZBE, HB, DATUMI, NACINIZLUCENJA, SIFRA_RIZL,"
        " RAZLOG_IZL, PARITET, UBZL, UKML, UKMM, UKPROT, UKTEL, UKZIV, UKMRT)"
        " WITH IZL AS (SELECT g.IDG AS IDG, MAX(p.DATUM_T) AS DATUMT, MAX(p.PARITET) AS TEL"
        " FROM {%2} g JOIN {%3} v ON v.SH_VLASNIKA = g.SH_VLASNIKA"
        " JOIN {%4} p ON p.IDG = g.IDG AND p.DATUM_T > 0 AND p.DATUM_T >= :from AND p.DATUM_T <= :to"
        " WHERE COALESCE(g.STATUS, '') <> 'I' AND COALESCE(v.NEAKTIVAN, 0) = 0 GROUP BY g.IDG),"
        " OS AS (SELECT i.IDG AS IDG, i.DATUMT AS DATUMT, i.TEL AS TEL, MAX(o.DATUM_O) AS DATUMO, COUNT(*) AS UKO"
        " FROM IZL i JOIN {%5} o ON o.IDG = i.IDG AND o.DATUM_O > i.DATUMT AND o.DATUM_O <= :to"
        " GROUP BY i.IDG, i.DATUMT, i.TEL)"
        " SELECT g.IDG, g.IDM, g.DATUM, g.OTAC, s.DATUMT, s.TEL, s.DATUMO, s.UKO, %6, %6 - s.DATUMT, %7,"
        " g.SH_VLASNIKA, v.IME, v.SH_MESTA, m.NAZIV, g.RASA, g.CS4, m.SH_SLUZBE, g.HB, 0, '', 0, '', 0,"
        " 0, 0, 0, 0, 0, 0, 0"
        " FROM OS s JOIN {%2} g ON g.IDG = s.IDG JOIN {%3} v ON v.SH_VLASNIKA = g.SH_VLASNIKA"
        " JOIN {%8} m ON m.SH_MESTA = v.SH_MESTA JOIN {%5} o ON o.IDG = s.IDG AND o.DATUM_O = s.DATUMO"
        " WHERE %9")
                            .arg(t.work, t.animals, t.owners, t.calvings, t.inseminations, ends, bull, t.places, where);
    // Each name is listed once although :from, :to and :guard may stand in several places of the
    // text; the names must match those placeholders.
    return {QStringLiteral("A"), sql,
            {{QStringLiteral("from"), q.from}, {QStringLiteral("to"), q.to}, {QStringLiteral("guard"), q.guardDays}}};
}

} // namespace common::breeding
