/*
 * Builds the central reports for culled animals and for the calving register, and the window
 * through which the culled animals are prepared, listed and sent. The culled path has two stages:
 * one INSERT ... SELECT gathers the selection into the work table SPERIOD, then the report joins
 * that table to the live animal, owner, place and office tables. The filling must therefore come
 * before any send or count of the culled report. The calving register needs no such stage and
 * reads its source tables directly. The filling and the check for unlisted culling reasons share
 * one condition and one binding routine, so both see the same selection.
 */
#include "herdreports.h"

#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

namespace common::ereports {

namespace {

// Column value taken as it stands from an SQL expression over the source's aliases, with no cut to
// the central column's length. Name and expression are read as Latin-1, so literals passed here
// must stay within it.
CentralColumn herdSrc(const char *column, const char *expression)
{
    return {QString::fromLatin1(column), CentralColumn::Source, QString::fromLatin1(expression)};
}
// For expressions that hold a day number: the central column gets an SQL date, and a day of 0 or
// NULL arrives as NULL.
CentralColumn herdDate(const char *column, const char *expression)
{
    return {QString::fromLatin1(column), CentralColumn::DayAsDate, QString::fromLatin1(expression)};
}
// For values the send itself supplies (organisation, period, today, blank); the expression stays
// empty because nothing is read from the source.
CentralColumn herdOf(const char *column, CentralColumn::Kind kind)
{
    return {QString::fromLatin1(column), kind, QString()};
}

// The owner's place and its regional organisation; an organisation marked "BG" is left out.
const char kHerdServiceChain[] = " JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA JOIN {Sluzbe} l ON l.SH_SLUZBE = m.SH_SLUZBE";

// The animals of the culled selection (g), with their owner (v) and place (m).
QString culledCondition(const CulledSelection &selection)
{
    // Both ends of the period count: with e_od 100 and e_do 130, an animal culled on day 100 or on
    // day 130 is selected. An animal with a NULL culling date fails both comparisons and stays
    // out.
    QString where = QStringLiteral("g.STATUS = 'I' AND g.DATIM_IZLUCENJA >= :e_od AND g.DATIM_IZLUCENJA <= :e_do");
    // An empty breed means all breeds. The placeholder is written only when it is needed, and
    // bindCulled tests the same thing, so the two must change together.
    if (!selection.breed.isEmpty())
        where += QStringLiteral(" AND g.RASA = :e_rasa");
    // -1 means all offices; 0 is an ordinary value and does filter. The office is that of the
    // owner's place, so a statement using this condition must join MESTA as m.
    if (selection.office != -1)
        where += QStringLiteral(" AND m.SH_SLUZBE = :e_sluzba");
    return where;
}

// Binds exactly the placeholders culledCondition wrote for the same selection. A new optional
// condition there needs its twin here, under the same test.
void bindCulled(data::Statement &s, const CulledSelection &selection, const Period &period)
{
    s.bind(QStringLiteral("e_od"), period.from);
    s.bind(QStringLiteral("e_do"), period.to);
    if (!selection.breed.isEmpty())
        s.bind(QStringLiteral("e_rasa"), selection.breed);
    if (selection.office != -1)
        s.bind(QStringLiteral("e_sluzba"), selection.office);
}

// The tables the culled selection reads, created when missing.
data::Result openCulledSources(data::Session &session, const CulledSelection &selection)
{
    // Each table is opened and closed again at once, since the statements that follow need it only
    // to exist. The first failure ends the loop and is returned.
    for (const char *label : {"GRLA", "VLASNICI", "MESTA", "RIZL", "Promene", "ZLaktac"}) {
        // Without lactations the statement never names ZLaktac, so that table is neither opened
        // nor created.
        if (!selection.lactations && qstrcmp(label, "ZLaktac") == 0)
            continue;
        data::TableAccess &t = session.access(*session.dictionary().table(label));
        if (data::Result r = t.open(); !r)
            return r;
        t.close();
    }
    return {};
}

} // namespace

// The report keeps a pointer to `central`, so the table definition must outlive it. No period
// condition is set: every SPERIOD row that finds its joins is sent, and the period's limits were
// applied when SPERIOD was filled. A send for another period needs a new filling first.
CentralReport culledReport(const data::TableDef &central)
{
    CentralReport r;
    r.table = &central;
    // The figures of the animal come from SPERIOD as they were at filling, while ear-tag part,
    // owner, place and office are read live at the send. An animal whose owner, place or office is
    // not found drops out through the inner joins.
    r.source = QStringLiteral("{SPERIOD} s JOIN {GRLA} g ON g.IDG = s.IDG JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA")
               + QLatin1String(kHerdServiceChain);
    r.regionMark = QStringLiteral("l.NS_BG");
    // SPERIOD is not listed here because fillCulledWorkTable opens it itself, under a name set for
    // the session.
    r.sourceTables = {QStringLiteral("GRLA"), QStringLiteral("VLASNICI"), QStringLiteral("MESTA"), QStringLiteral("Sluzbe")};
    // Birth, culling and last calving go out twice: as the raw day number (DATUM_R) and as an SQL
    // date (DATUM_RX). PARITET takes s.TEL, where the filling puts the highest parity; SPERIOD's
    // own PARITET column is filled with 0. ODDATUMA and DODATUMA must stay, because byYear is
    // false and a period replace finds the rows by them.
    r.columns = {herdOf("NAZIVOOO", CentralColumn::OrganisationName), herdOf("IDOOO", CentralColumn::OrganisationId),
                 herdSrc("IDVLASNIKA", "v.BPG"), herdSrc("IDROO", "l.MATBROJ"), herdSrc("SH_SLUZBE", "l.SH_SLUZBE"),
                 herdOf("GODINA", CentralColumn::Year), herdOf("ODDO", CentralColumn::PeriodText), herdSrc("ID", "s.IDG"),
                 herdSrc("HB", "s.HB"), herdSrc("DEO", "g.DEOGME"), herdSrc("DATUM_R", "s.DATUM"),
                 herdDate("DATUM_RX", "s.DATUM"), herdSrc("DATUM_I", "s.DATUMI"), herdDate("DATUM_IX", "s.DATUMI"),
                 herdSrc("DATUM_T", "s.DATUMT"), herdDate("DATUM_TX", "s.DATUMT"), herdSrc("PARITET", "s.TEL"),
                 herdSrc("NACIN", "s.NACINIZLUCENJA"), herdSrc("RAZLOG", "s.RAZLOG_IZL"), herdSrc("UBZL", "s.UBZL"),
                 herdSrc("UZPM", "s.UKML"), herdSrc("MM", "s.UKMM"), herdSrc("MP", "s.UKPROT"), herdSrc("UZPT", "s.UKTEL"),
                 herdSrc("BZT", "s.UKZIV"), herdSrc("BMRT", "s.UKMRT"), herdSrc("RASA", "s.RASA"),
                 herdSrc("NAZIVVLASNIKA", "v.IME"), herdOf("DATUMSLANJA", CentralColumn::Today),
                 herdOf("ODDATUMA", CentralColumn::From), herdOf("DODATUMA", CentralColumn::To)};
    return r;
}

// `calvingCondition` is pasted into the WHERE clause after an AND, so it must be a non-empty SQL
// condition over the source's aliases, and a top-level OR in it needs its own parentheses or it
// would escape the period limits. The report keeps a pointer to `central`, which must outlive it.
CentralReport calvingRegisterReport(const data::TableDef &central, const QString &calvingCondition)
{
    CentralReport r;
    r.table = &central;
    // The owner is the one recorded with the calving, not the dam's present owner.
    r.source = QStringLiteral("{Promene} p JOIN {GRLA} g ON g.IDG = p.IDG JOIN {VLASNICI} v ON v.SH_VLASNIKA = p.SH_VLASNIKA")
               + QLatin1String(kHerdServiceChain)
               + QStringLiteral(" LEFT JOIN {BIKOVI} b ON b.HB = p.BIK_OS LEFT JOIN {Knjige} k ON k.KNJIGA = p.KNJIGA");
    // The calving date decides the period, both ends included. Calvings with register number 0 are
    // left out, and so are those with NULL, since NULL <> 0 is not true.
    r.where = QStringLiteral("p.DATUM_T >= :e_od AND p.DATUM_T <= :e_do AND p.REGBR <> 0 AND %1").arg(calvingCondition);
    r.regionMark = QStringLiteral("l.NS_BG");
    r.sourceTables = {QStringLiteral("Promene"), QStringLiteral("GRLA"), QStringLiteral("VLASNICI"), QStringLiteral("MESTA"),
                      QStringLiteral("Sluzbe"), QStringLiteral("BIKOVI"), QStringLiteral("Knjige")};
    // Sire and book come through left joins, so a calving whose bull or book is not found is still
    // sent: O_IME, O_ID and NAZIVKNJIGE are then NULL, while O_HB keeps the number recorded with
    // the calving. DATUM_VINTREL and DATUM_T carry the same day, first as a number and then as an
    // SQL date.
    r.columns = {herdOf("NAZIVOOO", CentralColumn::OrganisationName), herdSrc("IDROO", "l.MATBROJ"),
                 herdSrc("KNJIGA", "p.KNJIGA"), herdSrc("GODREG", "p.GODREG"), herdSrc("REGBR", "p.REGBR"),
                 herdSrc("REGISTAR2", "p.REGISTAR2"), herdSrc("TBRT", "p.TBRT"), herdSrc("ID_TELETA", "p.ID_TELETA"),
                 herdSrc("RASA", "p.RASA"), herdSrc("DATUM_VINTREL", "p.DATUM_T"), herdDate("DATUM_T", "p.DATUM_T"),
                 herdDate("DATUM_O", "p.DATUM_O"), herdSrc("M_IME", "g.IME_GRLA"), herdSrc("M_TET", "g.TETOVIR_GR"),
                 herdSrc("M_HB", "g.HB"), herdSrc("M_ID", "g.IDG"), herdSrc("PARITET", "p.PARITET"),
                 herdSrc("O_IME", "b.IME_BIKA"), herdSrc("O_HB", "p.BIK_OS"), herdSrc("O_ID", "b.ID"), herdSrc("POL", "p.POL"),
                 herdSrc("TM", "p.TTT"), herdSrc("STATUS_T", "p.STATUS_T"), herdSrc("OT", "p.OT"), herdSrc("OTT", "p.OTT"),
                 herdSrc("OZNAKA", "p.OZNAKA"), herdSrc("ODGAJIVAC", "v.IME"), herdSrc("MESTO", "m.NAZIV"),
                 herdSrc("BPG", "v.BPG"), herdSrc("NAPOMENA", "p.IME_GRLA"), herdSrc("NAZIVKNJIGE", "k.NAZIV1"),
                 herdOf("DATUMSLANJA", CentralColumn::Today), herdSrc("MDEOGME", "g.DEOGME"),
                 herdOf("IDOOO", CentralColumn::OrganisationId), herdOf("ODDATUMA", CentralColumn::From),
                 herdOf("DODATUMA", CentralColumn::To), herdOf("KOD_OZNAKA", CentralColumn::Blank)};
    return r;
}

// One statement: per culled animal, its calving rows and its closed lactations
// summed in derived tables joined to it (no row there: NULL, not 0).
data::Result fillCulledWorkTable(data::Session &session, const CulledSelection &selection, const Period &period,
                                 int *rows)
{
    // Zeroed before anything can fail, so a caller that passes a counter never reads an old value
    // after an error.
    if (rows)
        *rows = 0;
    const data::TableDef *workDef = session.dictionary().table("SPERIOD");
    if (!workDef)
        return data::Error(data::BackEndError, QStringLiteral("SPERIOD"));
    data::TableAccess &work = session.access(*workDef);
    // The name must be set before the drop and the open, as both work on the table it names. The
    // drop clears what an earlier filling left, so rows never add up over two runs; its result is
    // ignored because there may be no such table yet.
    session.setName(data::NameVar{workDef->nameVariable}, selection.workTableName);
    (void)work.drop();
    if (data::Result r = work.open(); !r)
        return r;
    // The inner join leaves out animals whose culling reason is not in RIZL, the ones
    // culledWithoutListedReason names. The left join keeps them with a NULL reason text.
    const QString reasonJoin = selection.reasonRequired ? QStringLiteral(" JOIN") : QStringLiteral(" LEFT JOIN");
    // These four values fill UBZL, UKML, UKMM and UKPROT in that order. Both variants must give
    // exactly four, or the values after them shift against the INSERT's column list.
    const QString lactationValues =
        selection.lactations ? QStringLiteral("z.N, z.LIT, z.KGMM, z.KGPRO") : QStringLiteral("0, 0, 0, 0");
    // Grouped by animal before joining, so that it adds at most one row for each. Joined row by
    // row, 3 calvings and 2 lactations would give 6 rows and triple every lactation sum.
    const QString lactationJoin = selection.lactations
                                      ? QStringLiteral(" LEFT JOIN (SELECT IDG, COUNT(*) AS N, SUM(LIT) AS LIT, SUM(KGMM) AS KGMM,"
                                                       " SUM(KGPRO) AS KGPRO FROM {ZLaktac} GROUP BY IDG) z ON z.IDG = g.IDG")
                                      : QString();
    // The INSERT list and the SELECT list match by position only, so a column added to one needs
    // its value at the same place in the other. A calving counts as dead only with STATUS_T 'M';
    // an empty or NULL status counts as live. Statuses 'M', '' and NULL give N 3, LIVE 2, DEAD 1.
    // The calvings are limited by calvingCondition alone, not by the period, so LASTT and TOPP can
    // come from calvings before it.
    const QString sql = QStringLiteral(
        "INSERT INTO {SPERIOD} (IDG, IDM, DATUM, HBOTAC, DATUMT, TEL, DATUMO, OSEM, DATUMSP, DANASP, HBOSEM,"
        " SH_VLASNIKA, VLASNIK, SH_MESTA, MESTO, RASA, ID4, SH_SLUZBE, HB, DATUMI, NACINIZLUCENJA, SIFRA_RIZL,"
        " RAZLOG_IZL, PARITET, UBZL, UKML, UKMM, UKPROT, UKTEL, UKZIV, UKMRT)"
        " SELECT g.IDG, g.IDM, g.DATUM, g.OTAC, c.LASTT, c.TOPP, 0, 0, 0, 0, '', v.SH_VLASNIKA, v.IME, v.SH_MESTA,"
        " m.NAZIV, g.RASA, g.CS4, m.SH_SLUZBE, g.HB, g.DATIM_IZLUCENJA, g.NACINIZLUCENJA, g.SIFRA_RIZL, r.RAZLOG, 0,"
        " %3, c.N, c.LIVE, c.DEAD"
        " FROM {GRLA} g JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA"
        "%2 {RIZL} r ON r.SIFRA = g.SIFRA_RIZL"
        " LEFT JOIN (SELECT p.IDG, MAX(p.DATUM_T) AS LASTT, MAX(p.PARITET) AS TOPP, COUNT(*) AS N,"
        " SUM(CASE WHEN COALESCE(p.STATUS_T, '') = 'M' THEN 0 ELSE 1 END) AS LIVE,"
        " SUM(CASE WHEN COALESCE(p.STATUS_T, '') = 'M' THEN 1 ELSE 0 END) AS DEAD"
        " FROM {Promene} p WHERE %1 GROUP BY p.IDG) c ON c.IDG = g.IDG%4"
        " WHERE %5")
                            .arg(selection.calvingCondition, reasonJoin, lactationValues, lactationJoin, culledCondition(selection));
    // Must precede the statement, which would fail on a source table that does not exist yet.
    if (data::Result r = openCulledSources(session, selection); !r)
        return r;
    data::Statement s(session, sql);
    bindCulled(s, selection, period);
    data::Result r = s.exec();
    if (r && rows)
        *rows = s.rowsAffected();
    return r;
}

// Lists the animals that the inner join on RIZL keeps out of the work table. It reads the live
// tables with the same owner and place joins and the same condition as the filling, so it does not
// depend on SPERIOD. `animals` must not be null; it is emptied first, also when the call then
// fails.
data::Result culledWithoutListedReason(data::Session &session, const CulledSelection &selection, const Period &period,
                                       QList<LeftOut> *animals)
{
    animals->clear();
    // When no listed reason is required the filling uses a left join and drops nobody for the
    // reason, so there is nothing to tell.
    if (!selection.reasonRequired)
        return {};
    if (data::Result r = openCulledSources(session, selection); !r)
        return r;
    // NOT EXISTS also catches an animal with a NULL reason code, since NULL equals no code in
    // RIZL.
    data::Statement s(session, QStringLiteral("SELECT g.IDG, g.SIFRA_RIZL FROM {GRLA} g"
                                              " JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA"
                                              " JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA"
                                              " WHERE %1 AND NOT EXISTS (SELECT 1 FROM {RIZL} r WHERE r.SIFRA = g.SIFRA_RIZL)"
                                              " ORDER BY g.IDG")
                                   .arg(culledCondition(selection)));
    bindCulled(s, selection, period);
    if (data::Result r = s.exec(); !r)
        return r;
    while (s.next())
        animals->append({s.value(0).toString().trimmed(), s.value(1).toInt()});
    return {};
}

// An empty list gives an empty text. Otherwise the count comes first, then the animals: A1 with
// reason 9 and A2 with reason 14 end in "2", a blank line and "A1 (šifra 9), A2 (šifra 14)".
QString leftOutText(const QList<LeftOut> &animals)
{
    if (animals.isEmpty())
        return {};
    QStringList named;
    for (const LeftOut &a : animals)
        named << QStringLiteral("%1 (šifra %2)").arg(a.id).arg(a.reason);
    return QStringLiteral("Izlučena grla čiji razlog izlučenja nije u šifarniku razloga ne ulaze u izveštaj: %1\n\n%2")
        .arg(animals.size())
        .arg(named.join(QStringLiteral(", ")));
}

// The callbacks run after this function has returned, so they hold their own copies of `selection`
// and `look`. `central` is held by reference, and by pointer in the report, so it must live as
// long as the declaration.
ReportWindowDeclaration culledWindow(const data::TableDef &central, const CulledSelection &selection,
                                     const CulledWindowLook &look)
{
    ReportWindowDeclaration w;
    w.kind = QStringLiteral("Izlucena");
    w.title = QStringLiteral("e-Izvestaji (Izlucena grla)");
    w.caption = QStringLiteral("e-izvestaji (Izlucena grla)");
    w.question = QStringLiteral("Slanje svih izlucenih grla u GOO?");
    w.report = culledReport(central);
    w.organisationIdSetting = look.organisationIdSetting;
    w.countCaption = QStringLiteral("Ukupno grla:");
    w.periodCaption = [](const Period &p) {
        const core::Picture &day = core::Picture::cached(QStringLiteral("@d6"));
        return QStringLiteral("ZA PERIOD OD %1 DO %2").arg(day.format(QVariant(p.from)), day.format(QVariant(p.to)));
    };
    // Fills SPERIOD for the period it is handed; w.report has rows to read only after this has
    // succeeded.
    w.prepare = [selection](data::Session &s, const Period &p) { return fillCulledWorkTable(s, selection, p); };
    // The notice is set only when unlisted reasons cost an animal its place in the report. If the
    // check itself fails, the failure's message is returned in place of the list.
    if (selection.reasonRequired) {
        w.notice = [selection](data::Session &s, const Period &p) {
            QList<LeftOut> animals;
            const data::Result r = culledWithoutListedReason(s, selection, p, &animals);
            return r ? leftOutText(animals) : preparationMessage(r);
        };
    }
    // Drops the work table under the name the filling set in the session; a failed drop is
    // ignored.
    w.cleanup = [](data::Session &s) {
        if (const data::TableDef *work = s.dictionary().table("SPERIOD"))
            (void)s.access(*work).drop();
    };
    w.list = [&central, look](ui::ListDeclaration &d) {
        auto f = [&central](const char *name) { return central.fieldIndex(name); };
        // With ownerLocator the list stays ordered by animal ID, but the locator searches for a
        // part of the owner's number instead of typing ahead through the IDs.
        ui::ListSortOrder &byId = d.order(QStringLiteral("&1) ID"), central.keyIndex("PO_ID"),
                                          look.ownerLocator ? ui::LocatorKind::Contains : ui::LocatorKind::Incremental);
        if (look.ownerLocator)
            byId.locatorField = f("IDVLASNIKA");
        // Age at culling in days. The subtraction needs the raw day-number columns, not their SQL
        // date twins: born on day 80000 and culled on day 82500 gives 2500.
        d.expression(QStringLiteral("ukdana"), QStringLiteral("EII:DATUM_I - EII:DATUM_R"));
        d.column(QStringLiteral("ID"), f("ID"), QStringLiteral("@s14"));
        d.column(QStringLiteral("DATUM R"), f("DATUM_R"), QStringLiteral("@d6.b"));
        d.column(QStringLiteral("DATUM I"), f("DATUM_I"), QStringLiteral("@d6.b"));
        d.computed(QStringLiteral("DANA"), QStringLiteral("ukdana"), look.days);
        const QString last = QStringLiteral("POSLEDNJE TELENJE");
        d.column(QStringLiteral("DATUM T"), f("DATUM_T"), QStringLiteral("@d6.b")).group = last;
        d.column(QStringLiteral("RBR"), f("PARITET"), QStringLiteral("@n2b")).group = last;
        // UBZL is a number of lactations and the other three are sums over them, hence the
        // separate display pictures.
        for (const char *h : {"UBZL", "UZPM", "MM", "MP"})
            d.column(QString::fromLatin1(h), f(h), qstrcmp(h, "UBZL") == 0 ? look.lactationCount : look.lactationSums).group =
                QStringLiteral("LAKTACIJE");
        for (const char *h : {"UZPT", "BZT", "BMRT"})
            d.column(QString::fromLatin1(h), f(h), look.calvings).group = QStringLiteral("TELENJA");
        d.column(QStringLiteral("VLASNIK"), f("NAZIVVLASNIKA"), look.owner);
        // Wraps text fields in UPPER so that the query compares them in capitals; the numeric
        // fields SH_SLUZBE and PARITET are passed without it.
        auto upper = [](const char *field) { return QStringLiteral("UPPER(EII:%1)").arg(QLatin1String(field)); };
        d.query(look.queryFamily,
                {{QStringLiteral("ID VLASNIKA"), upper("IDVLASNIKA"), QStringLiteral("@s19")},
                 {QStringLiteral("MAT.BR. ROO"), upper("IDROO"), QStringLiteral("@s19")},
                 {QStringLiteral("SIFRA ROO"), QStringLiteral("EII:SH_SLUZBE"), QStringLiteral("@n02")},
                 {QStringLiteral("NAZIV VLASNIKA"), upper("NAZIVVLASNIKA"), QStringLiteral("@s49")},
                 {QStringLiteral("RASA"), upper("RASA"), QStringLiteral("@s19")},
                 {QStringLiteral("NACIN"), upper("NACIN"), QStringLiteral("@s29")},
                 {QStringLiteral("RAZLOG"), upper("RAZLOG"), QStringLiteral("@s61")},
                 {QStringLiteral("PARITET"), QStringLiteral("EII:PARITET"), QStringLiteral("@n-7")}});
    };
    return w;
}

} // namespace common::ereports
