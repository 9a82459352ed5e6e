/*
 * Builds the two herd e-reports, culled animals and the calving register, as SQL templates whose
 * $role names are filled from a HerdReportProfile. The culled report goes through a work table:
 * culledWindow declares the window, its prepare step has fillCulledWorkTable rebuild that table
 * for the period, culledReport joins it back to the animals and owners, and cleanup drops it. The
 * calving register reads the births directly and needs no such step. Conditions, joins and
 * candidate queries share the aliases g animal, v owner, m place, l office, p birth and r reason,
 * so a renamed alias has to change in all of them. Periods come from the EIPERIODI row of the
 * report's kind.
 */
#include "herdreports.h"

#include "common/roles/rolemap.h"
#include "common/roles/rolesql.h"

#include "platform/core/picture.h"
#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <initializer_list>

namespace cattle::ereports {
using namespace ::common;
using namespace ::common::ereports;

namespace {

// The roles the statements name as $role.
QHash<QString, QString> namesOf(const HerdReportProfile &t)
{
    // Keys are the words written after $ in the templates, values the program's own table labels
    // or columns. An empty value marks a role the program lacks: required() refuses it where it is
    // needed, and a [[with|without]] part falls back to its second half.
    return {
        {QStringLiteral("births"), t.births}, {QStringLiteral("animals"), t.animals}, {QStringLiteral("owners"), t.owners},
        {QStringLiteral("places"), t.places}, {QStringLiteral("offices"), t.offices}, {QStringLiteral("sires"), t.sires},
        {QStringLiteral("books"), t.books}, {QStringLiteral("reasons"), t.reasons},
        {QStringLiteral("lactations"), t.lactations}, {QStringLiteral("culledWork"), t.culledWork},
        {QStringLiteral("animalIdentifier"), t.animalIdentifier}, {QStringLiteral("animalOwner"), t.animalOwner},
        {QStringLiteral("animalStatus"), t.animalStatus}, {QStringLiteral("animalCulled"), t.animalCulled},
        {QStringLiteral("animalBreed"), t.animalBreed}, {QStringLiteral("animalReason"), t.animalReason},
        {QStringLiteral("ownerCode"), t.ownerCode}, {QStringLiteral("ownerPlace"), t.ownerPlace},
        {QStringLiteral("placeCode"), t.placeCode}, {QStringLiteral("placeOffice"), t.placeOffice},
        {QStringLiteral("officeCode"), t.officeCode}, {QStringLiteral("officeRegionMark"), t.officeRegionMark},
        {QStringLiteral("birthMother"), t.birthMother}, {QStringLiteral("birthOwner"), t.birthOwner},
        {QStringLiteral("birthDate"), t.birthDate}, {QStringLiteral("birthParity"), t.birthParity},
        // A state without the value of a dead birth tells nothing.
        {QStringLiteral("birthState"), t.deadBirth.isEmpty() ? QString() : t.birthState}, {QStringLiteral("birthRegisterNumber"), t.birthRegisterNumber},
        {QStringLiteral("birthSire"), t.birthSire}, {QStringLiteral("birthBook"), t.birthBook},
        {QStringLiteral("sireHerdBook"), t.sireHerdBook}, {QStringLiteral("bookCode"), t.bookCode},
        {QStringLiteral("reasonCode"), t.reasonCode}, {QStringLiteral("lactationAnimal"), t.lactationAnimal},
        {QStringLiteral("lactationMilk"), t.lactationMilk}, {QStringLiteral("lactationFat"), t.lactationFat},
        {QStringLiteral("lactationProtein"), t.lactationProtein}, {QStringLiteral("workAnimal"), t.workAnimal},
    };
}

// Only the roles are resolved here. The braces stay around a table's label for the statement to
// resolve, as with the literal {EIPERIODI} further down.
QString sql(const HerdReportProfile &t, const QString &text)
{
    return withRoles(text, namesOf(t));
}

// The refusal of `roles` the profile leaves empty, naming each.
data::Result required(const HerdReportProfile &t, std::initializer_list<const char *> roles)
{
    // A role missing from the map reads as an empty name, so a role misspelt in a caller's list is
    // refused like one the profile leaves out.
    const QHash<QString, QString> names = namesOf(t);
    RoleCheck check;
    for (const char *role : roles) {
        const QString name = names.value(QLatin1String(role));
        check.need({{role, &name}});
    }
    // The whole list is checked before answering, so one error names all the gaps of a profile at
    // once.
    if (check.missing.isEmpty())
        return {};
    return data::Error(data::BadDeclaration,
                       QStringLiteral("The e-report profile names no %1.").arg(check.missing.join(u", ")));
}

// The owner's place and its regional organisation; an organisation marked "BG" is left out.
const QString kServiceChain = QStringLiteral(" JOIN {$places} m ON m.$placeCode = v.$ownerPlace"
                                             " JOIN {$offices} l ON l.$officeCode = m.$placeOffice");

QString regionMarkOf(const HerdReportProfile &t)
{
    // The l is the alias kServiceChain gives the offices, so this expression fits only statements
    // that contain that chain. A profile without a region mark gives an empty string.
    return t.officeRegionMark.isEmpty() ? QString() : QStringLiteral("l.") + t.officeRegionMark;
}

// The animals of the culled selection (g), with their owner (v) and place (m).
QString culledCondition(const CulledSelection &selection)
{
    // Both ends of the period belong to it: an animal culled on the day of e_od or of e_do is
    // taken. The statement around it must supply the alias g, and m as well once an office is
    // chosen.
    QString where = QStringLiteral("g.$animalStatus = :culled AND g.$animalCulled >= :e_od AND g.$animalCulled <= :e_do");
    if (!selection.breed.isEmpty())
        where += QStringLiteral(" AND g.$animalBreed = :e_rasa");
    // An office of -1 stands for all offices and an empty breed for all breeds; the condition is
    // then left out rather than compared with that value.
    if (selection.office != -1)
        where += QStringLiteral(" AND m.$placeOffice = :e_sluzba");
    return sql(selection.tables, where);
}

// Binds the values the statement may name (the data layer uses only those it names).
void bindCulled(data::Statement &s, const CulledSelection &selection, const Period &period)
{
    const QVariantMap values{{QStringLiteral("e_od"), period.from}, {QStringLiteral("e_do"), period.to},
                             {QStringLiteral("e_rasa"), selection.breed}, {QStringLiteral("e_sluzba"), selection.office},
                             {QStringLiteral("culled"), selection.tables.culledStatus},
                             {QStringLiteral("dead"), selection.tables.deadBirth}};
    s.bind(values);
}

// The tables the culled selection reads, created when missing, once the roles it needs are filled.
data::Result openCulledSources(data::Session &session, const CulledSelection &selection)
{
    const HerdReportProfile &t = selection.tables;
    // Checked before a table is touched, so an incomplete profile fails with nothing created.
    // Parity, birth state and the dead value are not demanded, because the statement has a
    // fallback for them.
    if (data::Result r = required(t, {"animals", "owners", "places", "reasons", "births", "culledWork",
                                      "animalIdentifier", "animalOwner", "animalStatus", "animalCulled", "animalBreed",
                                      "animalReason", "ownerCode", "ownerPlace", "placeCode", "placeOffice",
                                      "birthMother", "birthDate", "reasonCode"});
        !r)
        return r;
    if (selection.lactations) {
        if (data::Result r = required(t, {"lactations", "lactationAnimal", "lactationMilk", "lactationFat",
                                          "lactationProtein"});
            !r)
            return r;
    }
    // This is a compared value and not a role, so required() cannot see it. Left empty, the
    // selection would look for animals whose status is an empty string.
    if (t.culledStatus.isEmpty())
        return data::Error(data::BadDeclaration, QStringLiteral("The e-report profile names no culledStatus."));
    for (const QString &label : {t.animals, t.owners, t.places, t.reasons, t.births, t.lactations}) {
        // A program without closed lactations may leave that label empty; skipping it here keeps
        // the empty label from being looked up and refused as a missing table.
        if (label == t.lactations && !selection.lactations)
            continue;
        const data::TableDef *table = session.dictionary().table(label.toLatin1().constData());
        if (!table)
            return data::Error(data::TableMissing, label + QLatin1Char('?'));
        // Opening is what creates a missing table. The statements that follow read through SQL and
        // not through this access, so it can be closed at once.
        data::TableAccess &access = session.access(*table);
        if (data::Result r = access.open(); !r)
            return r;
        access.close();
    }
    return {};
}

} // namespace

// The report keeps a pointer to central, which therefore has to outlive it.
CentralReport culledReport(const data::TableDef &central, const HerdReportProfile &t)
{
    CentralReport r;
    r.table = &central;
    // The work table holds the animal's identifier, so owner, place and office are joined again
    // from the live tables at the time of the send.
    r.source = sql(t, QStringLiteral("{$culledWork} s JOIN {$animals} g ON g.$animalIdentifier = s.$workAnimal"
                                     " JOIN {$owners} v ON v.$ownerCode = g.$animalOwner")
                          + kServiceChain);
    r.regionMark = regionMarkOf(t);
    r.sourceTables = {t.animals, t.owners, t.places, t.offices};
    r.columns = t.culledColumns;
    // Every row of the work table, found or not its owner, place and office:
    // those the joins leave out are told after the send. A region marked "BG"
    // stays home on purpose and does not count.
    r.candidates = sql(t, QStringLiteral("{$culledWork} s JOIN {$animals} g ON g.$animalIdentifier = s.$workAnimal"
                                         " LEFT JOIN {$owners} v ON v.$ownerCode = g.$animalOwner"
                                         " LEFT JOIN {$places} m ON m.$placeCode = v.$ownerPlace"
                                         " LEFT JOIN {$offices} l ON l.$officeCode = m.$placeOffice"));
    // An animal without an office has a NULL mark after the left joins, and NULL <> 'BG' is not
    // true in SQL, so the very rows to be told about would vanish. COALESCE turns the mark into ''
    // and keeps them.
    if (!t.officeRegionMark.isEmpty())
        r.candidates += sql(t, QStringLiteral(" WHERE COALESCE(l.$officeRegionMark, '') <> 'BG'"));
    return r;
}

// The condition is used in two statements, the source and the candidates, and the second does not
// join the mother, sire or book. It may therefore rely on the birth's alias p, but not on g, b or
// k.
CentralReport calvingRegisterReport(const data::TableDef &central, const QString &calvingCondition,
                                    const HerdReportProfile &t)
{
    CentralReport r;
    r.table = &central;
    // The owner is the one recorded with the birth, not the mother's present owner.
    r.source = sql(t, QStringLiteral("{$births} p JOIN {$animals} g ON g.$animalIdentifier = p.$birthMother"
                                     " JOIN {$owners} v ON v.$ownerCode = p.$birthOwner")
                          + kServiceChain
                          + QStringLiteral("[[ LEFT JOIN {$sires} b ON b.$sireHerdBook = p.$birthSire|]]"
                                           "[[ LEFT JOIN {$books} k ON k.$bookCode = p.$birthBook|]]"));
    // The roles are resolved before the condition is put in, so calvingCondition must arrive with
    // real column names. The test on the register number drops births numbered 0 and, since NULL
    // <> 0 is not true, those with no number.
    r.where = sql(t, QStringLiteral("p.$birthDate >= :e_od AND p.$birthDate <= :e_do AND p.$birthRegisterNumber <> 0 AND %1"))
                  .arg(calvingCondition);
    r.regionMark = regionMarkOf(t);
    // Every numbered birth of the period, found or not its mother, owner, place
    // and office: those the joins leave out are told after the send. A region
    // marked "BG" stays home on purpose and does not count.
    r.candidates = sql(t, QStringLiteral("{$births} p LEFT JOIN {$owners} v ON v.$ownerCode = p.$birthOwner"
                                         " LEFT JOIN {$places} m ON m.$placeCode = v.$ownerPlace"
                                         " LEFT JOIN {$offices} l ON l.$officeCode = m.$placeOffice WHERE "))
                   + r.where;
    if (!t.officeRegionMark.isEmpty())
        r.candidates += sql(t, QStringLiteral(" AND COALESCE(l.$officeRegionMark, '') <> 'BG'"));
    r.sourceTables = {t.births, t.animals, t.owners, t.places, t.offices};
    // Sires and books are optional: with an empty label the bracketed joins above disappear, and
    // the table must stay out of this list too.
    for (const QString &optional : {t.sires, t.books}) {
        if (!optional.isEmpty())
            r.sourceTables << optional;
    }
    r.columns = t.birthColumns;
    return r;
}

// One statement: per culled animal, its birth rows and its closed lactations
// summed in derived tables joined to it (no row there: NULL, not 0).
data::Result fillCulledWorkTable(data::Session &session, const CulledSelection &selection, const Period &period,
                                 int *rows)
{
    // Zeroed before anything can fail, so a refused or failed fill reports 0 rows. The count is
    // set only after a successful insert, and a caller not interested in it passes null, as the
    // window does.
    if (rows)
        *rows = 0;
    const HerdReportProfile &t = selection.tables;
    if (data::Result r = openCulledSources(session, selection); !r)
        return r;
    const data::TableDef *workDef = session.dictionary().table(t.culledWork.toLatin1().constData());
    if (!workDef)
        return data::Error(data::BackEndError, t.culledWork);
    data::TableAccess &work = session.access(*workDef);
    // The name has to be set before the drop and the open, since both act on the table the
    // variable currently names. Dropping first means each fill starts empty instead of adding to
    // the previous period's rows; its result is ignored because there may be no table yet.
    session.setName(data::NameVar{workDef->nameVariable}, selection.workTableName);
    (void)work.drop();
    if (data::Result r = work.open(); !r)
        return r;
    // A plain join drops the animals whose reason is not in the code table, and
    // culledWithoutListedReason lists those. The left join keeps them, with NULL in the reason's
    // columns.
    const QString reasonJoin = selection.reasonRequired ? QStringLiteral(" JOIN") : QStringLiteral(" LEFT JOIN");
    // The profile's culledWorkValues can name $lactationSums as one role. It always stands for
    // four values, so the SELECT keeps matching the column list when lactations are off and the
    // alias z does not exist.
    QHash<QString, QString> names = namesOf(t);
    names.insert(QStringLiteral("lactationSums"), selection.lactations ? QStringLiteral("z.N, z.MILK, z.FAT, z.PROTEIN")
                                                                        : QStringLiteral("0, 0, 0, 0"));
    // Grouping before the join keeps one row per animal. Joined directly, a cow with 3 births and
    // 2 lactations would give 6 rows, and both her birth counts and her milk sums would be
    // multiplied.
    const QString lactationJoin =
        selection.lactations
            ? QStringLiteral(" LEFT JOIN (SELECT $lactationAnimal AS ID, COUNT(*) AS N, SUM($lactationMilk) AS MILK,"
                             " SUM($lactationFat) AS FAT, SUM($lactationProtein) AS PROTEIN FROM {$lactations}"
                             " GROUP BY $lactationAnimal) z ON z.ID = g.$animalIdentifier")
            : QString();
    // The five parts go in first and the roles are resolved after, so the profile's columns and
    // values and the calvingCondition may use $role names themselves. Inside the derived table
    // that condition sees the births alone, as p. For three births of which one carries the dead
    // value, N is 3, LIVE 2 and DEAD 1; without a birth state the test becomes 1 = 0, so LIVE is 3
    // and DEAD 0.
    const QString text = withRoles(
        QStringLiteral(
            "INSERT INTO {$culledWork} (%1) SELECT %2"
            " FROM {$animals} g JOIN {$owners} v ON v.$ownerCode = g.$animalOwner"
            " JOIN {$places} m ON m.$placeCode = v.$ownerPlace"
            "%3 {$reasons} r ON r.$reasonCode = g.$animalReason"
            " LEFT JOIN (SELECT p.$birthMother AS ID, MAX(p.$birthDate) AS LASTT, [[MAX(p.$birthParity)|0]] AS TOPP, COUNT(*) AS N,"
            " SUM(CASE WHEN [[COALESCE(p.$birthState, '') = :dead|1 = 0]] THEN 0 ELSE 1 END) AS LIVE,"
            " SUM(CASE WHEN [[COALESCE(p.$birthState, '') = :dead|1 = 0]] THEN 1 ELSE 0 END) AS DEAD"
            " FROM {$births} p WHERE %4 GROUP BY p.$birthMother) c ON c.ID = g.$animalIdentifier%5")
            .arg(t.culledWorkColumns, t.culledWorkValues, reasonJoin, selection.calvingCondition, lactationJoin),
        names);
    data::Statement s(session, text + QStringLiteral(" WHERE ") + culledCondition(selection));
    bindCulled(s, selection, period);
    data::Result r = s.exec();
    if (r && rows)
        *rows = s.rowsAffected();
    return r;
}

// Finds the animals that fillCulledWorkTable's plain join on the reasons would drop, for the same
// selection and period. It reads only the source tables, so it does not depend on the work table
// being filled.
data::Result culledWithoutListedReason(data::Session &session, const CulledSelection &selection, const Period &period,
                                       QList<LeftOut> *animals)
{
    // Cleared before the early return, so the caller never sees an older list. Unlike rows in the
    // fill, this pointer must not be null.
    animals->clear();
    if (!selection.reasonRequired)
        return {};
    if (data::Result r = openCulledSources(session, selection); !r)
        return r;
    // Owner and place are joined as in the fill, so an animal listed here is missing from the
    // report because of its reason and not for want of an owner or place. A NULL reason matches no
    // code either; it is listed, and reads as 0.
    data::Statement s(session, sql(selection.tables,
                                   QStringLiteral("SELECT g.$animalIdentifier, g.$animalReason FROM {$animals} g"
                                                  " JOIN {$owners} v ON v.$ownerCode = g.$animalOwner"
                                                  " JOIN {$places} m ON m.$placeCode = v.$ownerPlace"
                                                  " WHERE %1 AND NOT EXISTS (SELECT 1 FROM {$reasons} r"
                                                  " WHERE r.$reasonCode = g.$animalReason)"
                                                  " ORDER BY g.$animalIdentifier"))
                                   .arg(culledCondition(selection)));
    bindCulled(s, selection, period);
    if (data::Result r = s.exec(); !r)
        return r;
    while (s.next())
        animals->append({s.value(0).toString().trimmed(), s.value(1).toInt()});
    // The end of the loop does not by itself mean every row was read. On an error the list may be
    // partial, and the window's notice then shows the uncounted text instead of it.
    return s.readResult();
}

// Returns an empty text when nothing was left out. Otherwise it gives the count and then each
// animal with its code, for example "A1 (šifra 9), B2 (šifra 0)".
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

// Told when the animals an unlisted reason leaves out cannot be read: the
// report is prepared and may be sent, but without knowing what it misses.
QString leftOutUncountedText(const data::Result &failure)
{
    return QStringLiteral("Izlučena grla čiji razlog izlučenja nije u šifarniku razloga nisu prebrojana, pa se ne zna "
                          "da li izveštaj obuhvata sva grla izlučena u periodu. Podaci izveštaja su pripremljeni i mogu "
                          "se poslati. Zatvorite prozor i otvorite ga ponovo da biste videli koja grla ne ulaze u "
                          "izveštaj; ako se greška ponovi, javite je podršci.\n")
           + failure.error().engineWords();
}

// The declaration's functions run after this call has returned, so they hold copies of the
// selection and the look. The central table is held by reference and has to live as long as the
// window.
ReportWindowDeclaration culledWindow(const data::TableDef &central, const CulledSelection &selection,
                                     const CulledWindowLook &look)
{
    ReportWindowDeclaration w;
    w.period = eiperiodiPeriod(QStringLiteral("Izlucena"));
    w.title = QStringLiteral("e-Izvestaji (Izlucena grla)");
    w.caption = QStringLiteral("e-izvestaji (Izlucena grla)");
    w.question = QStringLiteral("Slanje svih izlucenih grla u GOO?");
    w.report = culledReport(central, selection.tables);
    // Every animal the selection and the send could take, found or not its
    // owner, place and office: those the joins leave out are told after the
    // send. A region marked "BG" stays home on purpose, and an unlisted
    // reason is told when the window opens, so neither counts.
    const HerdReportProfile &t = selection.tables;
    QString candidates = sql(t, QStringLiteral("{$animals} g LEFT JOIN {$owners} v ON v.$ownerCode = g.$animalOwner"
                                               " LEFT JOIN {$places} m ON m.$placeCode = v.$ownerPlace"
                                               " LEFT JOIN {$offices} l ON l.$officeCode = m.$placeOffice WHERE "))
                         + culledCondition(selection);
    if (!t.officeRegionMark.isEmpty())
        candidates += sql(t, QStringLiteral(" AND COALESCE(l.$officeRegionMark, '') <> 'BG'"));
    if (selection.reasonRequired)
        candidates += sql(t, QStringLiteral(" AND EXISTS (SELECT 1 FROM {$reasons} r WHERE r.$reasonCode = g.$animalReason)"));
    // Replaces the candidates culledReport set, which start from the work table. The fill has
    // already dropped animals without an owner or place there, so only a query starting from the
    // animals can find them.
    w.report.candidates = candidates;
    // The condition also names e_od and e_do, but no period is known while the window is being
    // declared, so they are not among these values.
    w.report.candidateValues = {{QStringLiteral("e_rasa"), selection.breed}, {QStringLiteral("e_sluzba"), selection.office},
                                {QStringLiteral("culled"), t.culledStatus}};
    w.organisationIdSetting = look.organisationIdSetting;
    // The list shows the organisation's animals culled in the period, whichever
    // period they were sent with.
    w.listPeriod = QStringLiteral("%1DATUM_I >= eOD AND %1DATUM_I <= eDO");
    w.countCaption = QStringLiteral("Ukupno grla:");
    w.periodCaption = [picture = look.periodDay](const Period &p) {
        const core::Picture &day = core::Picture::cached(picture);
        return QStringLiteral("ZA PERIOD OD %1 DO %2").arg(day.format(QVariant(p.from)), day.format(QVariant(p.to)));
    };
    w.prepare = [selection](data::Session &s, const Period &p) { return fillCulledWorkTable(s, selection, p); };
    // Without this demand the left join keeps every animal whatever its reason, so there is
    // nothing to tell.
    if (selection.reasonRequired) {
        w.notice = [selection](data::Session &s, const Period &p) {
            QList<LeftOut> animals;
            const data::Result r = culledWithoutListedReason(s, selection, p, &animals);
            return r ? leftOutText(animals) : leftOutUncountedText(r);
        };
    }
    // The label is looked up again in the session given at cleanup. A failed drop is ignored, as
    // the next fill drops the table before creating it.
    w.cleanup = [work = selection.tables.culledWork](data::Session &s) {
        if (const data::TableDef *t = s.dictionary().table(work.toLatin1().constData()))
            (void)s.access(*t).drop();
    };
    w.list = [&central, look](ui::ListDeclaration &d) {
        auto f = [&central](const char *name) { return central.fieldIndex(name); };
        // The look decides how typed text is matched: anywhere in the owner's number, or
        // incrementally.
        ui::ListSortOrder &byId = d.order(QStringLiteral("&1) ID"), central.keyIndex("PO_ID"),
                                          look.ownerLocator ? ui::LocatorKind::Contains : ui::LocatorKind::Incremental);
        // The typed text finds the owner's holding number (the key's
        // organisation is the list's range).
        byId.locatorField = f("IDVLASNIKA");
        // The name given here is what the computed column below refers to, so the two must stay
        // the same. The value is a plain subtraction of the stored dates: 80000 and 79270 give
        // 730.
        d.expression(QStringLiteral("ukdana"), QStringLiteral("EII:DATUM_I - EII:DATUM_R"));
        d.column(QStringLiteral("ID"), f("ID"), QStringLiteral("@s14"));
        d.column(QStringLiteral("DATUM R"), f("DATUM_R"), QStringLiteral("@d6.b"));
        d.column(QStringLiteral("DATUM I"), f("DATUM_I"), QStringLiteral("@d6.b"));
        d.computed(QStringLiteral("DANA"), QStringLiteral("ukdana"), look.days);
        const QString last = QStringLiteral("POSLEDNJE TELENJE");
        d.column(QStringLiteral("DATUM T"), f("DATUM_T"), QStringLiteral("@d6.b")).group = last;
        d.column(QStringLiteral("RBR"), f("PARITET"), QStringLiteral("@n2b")).group = last;
        // UBZL is a count of lactations and the other three are sums, hence the separate picture
        // for it.
        for (const char *h : {"UBZL", "UZPM", "MM", "MP"})
            d.column(QString::fromLatin1(h), f(h), qstrcmp(h, "UBZL") == 0 ? look.lactationCount : look.lactationSums).group =
                QStringLiteral("LAKTACIJE");
        for (const char *h : {"UZPT", "BZT", "BMRT"})
            d.column(QString::fromLatin1(h), f(h), look.calvings).group = QStringLiteral("TELENJA");
        d.column(QStringLiteral("VLASNIK"), f("NAZIVVLASNIKA"), look.owner);
        auto upper = [](const char *field) { return QStringLiteral("UPPER(EII:%1)").arg(QLatin1String(field)); };
        d.query(look.queryFamily,
                {{QStringLiteral("ID VLASNIKA"), upper("IDVLASNIKA"), QStringLiteral("@s19")},
                 {QStringLiteral("MAT.BR. ROO"), upper("IDROO"), QStringLiteral("@s19")},
                 {QStringLiteral("SIFRA ROO"), QStringLiteral("UPPER(EII:SH_SLUZBE)"), QStringLiteral("@n02")},
                 {QStringLiteral("NAZIV VLASNIKA"), upper("NAZIVVLASNIKA"), QStringLiteral("@s49")},
                 {QStringLiteral("RASA"), upper("RASA"), QStringLiteral("@s19")},
                 {QStringLiteral("NACIN"), upper("NACIN"), QStringLiteral("@s29")},
                 {QStringLiteral("RAZLOG"), upper("RAZLOG"), QStringLiteral("@s61")},
                 {QStringLiteral("PARITET"), QStringLiteral("UPPER(EII:PARITET)"), QStringLiteral("@n-7")}});
    };
    return w;
}

// Period is written only on success, so a caller keeps its old values after an error. Passing null
// just checks that the kind has a row.
data::Result periodFromEiperiodi(data::Session &session, const QString &kind, Period *period)
{
    const data::TableDef *table = session.dictionary().table("EIPERIODI");
    if (!table)
        return data::Error(data::RecordNotFound, QStringLiteral("EIPERIODI"));
    data::TableAccess &access = session.access(*table);
    if (data::Result r = access.open(); !r)
        return r;
    const data::Dialect &dialect = session.dialect();
    // Column and bound value go through the same fold of the dialect; folding only one side would
    // make equal names differ. The rows have no order and only the first is read, so a kind should
    // have a single row.
    data::Statement s(session, QStringLiteral("SELECT GODINA, ODDATUMA, DODATUMA FROM {EIPERIODI} WHERE %1 = %2")
                                   .arg(dialect.fold(QStringLiteral("IZVESTAJ")), dialect.fold(QStringLiteral(":kind"))));
    s.bind(QStringLiteral("kind"), kind);
    data::Result r = s.exec();
    // A query that succeeds without a row becomes an error naming the kind, so a missing period is
    // not taken for one running from 0 to 0.
    if (r && !s.next())
        r = data::Error(data::RecordNotFound, kind);
    if (r && period) {
        period->year = s.value(0).toInt();
        period->from = s.value(1).toInt();
        period->to = s.value(2).toInt();
    }
    // Reached after a failed query or a missing row as well, because those are kept in r instead
    // of returning early.
    access.close();
    return r;
}

// Binds the kind by copy, so a window can keep the function and read the period afresh at each
// call.
std::function<data::Result(data::Session &, Period *)> eiperiodiPeriod(const QString &kind)
{
    return [kind](data::Session &session, Period *period) { return periodFromEiperiodi(session, kind, period); };
}

} // namespace cattle::ereports
