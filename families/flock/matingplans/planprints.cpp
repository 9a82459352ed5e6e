/*
 * Builds the printed lists of planned and unplanned females as view reports, which are returned
 * ready for the caller to run. The prints of a period, of one owner's year and of all owners' year
 * share one builder for heading, columns, joins and per-record values; their own functions then
 * add order and filter. The female's print and the unplanned print lay themselves out. Values that
 * are in no table, such as the row number and the latest birth, are set for each record under the
 * name their column reads. Those callbacks keep pointers to the session and profile, so both must
 * outlive the report.
 */
#include "planprints.h"

#include "matingplanprofile.h"
#include "planfill.h"
#include "printsupport.h"

#include "families/flock/registry/flockprofile.h"

#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/statement.h"
#include "platform/data/tabledef.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"

namespace flock::matingplans {
using namespace ::common;

namespace {

using report::Item;
using J = data::View::Join;
using Op = data::Condition::Op;
using namespace Internal;

// The views' tables: the planned females first, then the female, the male,
// the period and the row's owner.
struct Joined
{
    // Positions of the joined tables in the view, used when ordering by or joining from them. 0 is
    // the planned table itself, so these mean nothing until joinPlan() has filled them.
    int female = 0, male = 0, period = 0, owner = 0;
};

// Each join is left outer, so a planned row is still printed when its female, male, period or
// owner has no record. Female and male go through two table definitions because one row needs both
// animals at once. The period is matched on all four parts of its key; fewer could repeat a row
// for several periods of the male.
Joined joinPlan(data::View &view, const MatingPlanProfile &p)
{
    const flock::FlockProfile &f = *p.flock;
    Joined j;
    j.female = view.join(*f.animalsAgain, J::LeftOuter, {{p.plan.female, f.identifier}});
    j.male = view.join(*f.animals, J::LeftOuter, {{p.plan.male, f.identifier}});
    j.period = view.join(*p.periods, J::LeftOuter,
                         {{p.plan.male, p.period.male}, {p.plan.year, p.period.year},
                          {p.plan.quarter, p.period.quarter}, {p.plan.from, p.period.from}});
    j.owner = view.join(*f.breeders, J::LeftOuter, {{p.plan.owner, f.related.ownerCode}});
    return j;
}

// Only yearPrint() applies this; the prints of one period and of one female keep quarter 5. With
// the setting on, asking yearPrint() for quarter 5 gives no rows, as both conditions must hold.
data::Condition notQuarterFive(const MatingPlanProfile &p, data::Condition c)
{
    if (p.leaveOutQuarterFive)
        c = c && data::Condition::compare(0, p.plan.quarter, Op::NotEqual, 5);
    return c;
}

// The female's latest birth under the row's owner and tattoo on or before `until` (0: any day).
qint32 lastBirthUntil(data::Session &s, const MatingPlanProfile &p, const QString &owner, const QString &tattoo,
                      qint32 until)
{
    // With births on days 79000 and 80200, `until` 80000 gives 79000 and `until` 0 gives 80200.
    const flock::FlockProfile &f = *p.flock;
    const data::TableDef &b = *f.births;
    QString sql = QStringLiteral("SELECT MAX(%1) FROM {%2} WHERE %3 = :o AND %4 = :t")
                      .arg(QString::fromLatin1(b.fields[f.birthFields.birth].column), QString::fromLatin1(b.label),
                           QString::fromLatin1(b.fields[f.birthFields.owner].column),
                           QString::fromLatin1(b.fields[f.birthFields.damTattoo].column));
    if (until > 0)
        sql += QStringLiteral(" AND %1 <= :until").arg(QString::fromLatin1(b.fields[f.birthFields.birth].column));
    data::Statement st(s, sql);
    st.bind(QStringLiteral("o"), owner.trimmed());
    st.bind(QStringLiteral("t"), tattoo.trimmed());
    // The same test as for the statement's text, so `until` is bound only when the statement names
    // it.
    if (until > 0)
        st.bind(QStringLiteral("until"), until);
    // MAX over no rows still returns one row, holding null, which reads as 0. A failed read gives
    // 0 too, so the caller cannot tell the two apart.
    return st.exec() && st.next() ? st.value(0).toInt() : 0;
}

} // namespace

// periodPrint() compares the chosen order with these same words, so a text changed here must be
// changed there as well.
QStringList periodPrintOrders(const MatingPlanProfile &p)
{
    if (!p.periodPrintOrderChoice)
        return {QStringLiteral("PO ID")};
    return {QStringLiteral("PO TETOVIRU"), QStringLiteral("PO ID"), QStringLiteral("PO DATUMU RODJENJA")};
}

namespace {

// Period numbers its rows straight through and shows the period's days. Owner and All are grouped
// by male and owner, and show the latest birth instead.
enum class Family { Period, Owner, All };

// The three prints of periods share their heading, columns and groups; the
// caller orders and narrows the view.
std::unique_ptr<report::ViewReport> pairingsPrint(data::Session &s, const MatingPlanProfile &p, Family family,
                                                  int year, int quarter, const PrintOwner &owner, Joined *joined)
{
    // Year and quarter are used for the title only; the rows are not narrowed here, so a caller
    // that sets no filter prints every planned female. `joined` must not be null: it receives the
    // table positions the caller needs for ordering.
    const flock::FlockProfile &f = *p.flock;
    const data::TableDef &sp = *p.planned;
    const data::TableDef &n = *p.periods;
    const data::TableDef &a = *f.animals;
    const data::TableDef &e = *f.animalsAgain;
    const data::TableDef &v = *f.breeders;
    const core::Picture &n1 = core::Picture::cached(QStringLiteral("@n1"));
    const core::Picture &n04 = core::Picture::cached(QStringLiteral("@n04"));
    QList<Item> header{
        report::titleText(40, 0, QStringLiteral("SPISAK SPARENIH GRLA ZA %1 KVARTAL %2 GODINE").arg(n1.format(quarter), n04.format(year))),
        Item::text(0, 7, QStringLiteral("OOO:")),
        Item::text(22, 7, setting(QStringLiteral("NAZIVFIRME"))),
        Item::text(0, 12, QStringLiteral("ODGAJIVAČ:")),
        Item::text(80, 12, QStringLiteral("MESTO:")),
        Item::text(0, 17, p.words.printMaleTattoo),
        Item::field(28, 17, named(a, f.fields.tattoo), QStringLiteral("@s12")),
        Item::text(55, 17, QStringLiteral("HB BROJ:")),
        Item::field(70, 17, named(a, f.fields.herdbook), QStringLiteral("@s20")),
        Item::text(105, 17, QStringLiteral("RASA:")),
        Item::field(116, 17, named(a, f.fields.breed), QStringLiteral("@s25")),
        Item::text(0, 22, QStringLiteral("PERIOD U KOME JE GRLO KORIŠTENO:")),
        Item::text(62, 22, QStringLiteral("OD:")),
        Item::field(70, 22, named(n, p.period.from), QStringLiteral("@d5")),
        Item::text(90, 22, QStringLiteral("DO:")),
        Item::field(98, 22, named(n, p.period.to), QStringLiteral("@d5")),
        // The licence at its whole length has no room after a breed at its
        // whole length: it stands on the period's line.
        Item::text(130, 22, QStringLiteral("BROJ DOZVOLE:")),
        Item::field(155, 22, named(a, f.fields.licenceNumber), QStringLiteral("@s20")),
    };
    // With all owners the name and place change from group to group, so they are fields read from
    // the record, and need the two extra joins made below. Otherwise they are fixed text from
    // `owner`, which is not read at all for Family::All.
    if (family == Family::All)
        header << Item::field(22, 12, named(*f.owners, f.related.ownerName), QStringLiteral("@s25"))
               << Item::field(95, 12, named(*f.places, p.placeName), QStringLiteral("@s25"));
    else
        header << Item::text(22, 12, owner.name.trimmed()) << Item::text(95, 12, owner.place.trimmed());
    if (family == Family::Owner)
        header << Item::text(0, 27, QStringLiteral("KOD VLASNIKA:"))
               << Item::field(28, 27, named(v, f.related.ownerName), QStringLiteral("@s25"));
    if (family == Family::Period)
        header << Item::text(0, 27, p.words.printMaleId) << Item::field(20, 27, plain(sp, p.plan.male), QStringLiteral("@s20"))
               << Item::text(80, 27, QStringLiteral("KOD ODGAJIVAČA:"))
               << Item::field(110, 27, named(v, f.related.ownerName), QStringLiteral("@s25"));
    // RB is no table field: the record callback below sets it under this name.
    QList<report::Column> columns{
        {QStringLiteral("Red.br."), QStringLiteral("RB"), QStringLiteral("@N3"), 0, 10},
        {QStringLiteral("ID GRLA"), plain(sp, p.plan.female), QStringLiteral("@s20"), 13},
        {QStringLiteral("TETOVIR"), plain(sp, p.plan.tattoo), QStringLiteral("@s12"), 50},
        {QStringLiteral("RASA"), named(e, f.fields.breed), QStringLiteral("@s25"), 75},
        {QStringLiteral("DATUM RODJENJA"), named(e, f.birth), QStringLiteral("@d5"), 122},
    };
    // The period's two days share one heading, so the second column has none. POSLJAG, in the
    // other prints, is again a value set by the callback.
    if (family == Family::Period)
        columns << report::Column{QStringLiteral("OD - DO"), named(n, p.period.from), QStringLiteral("@d5"), 152}
                << report::Column{QString(), named(n, p.period.to), QStringLiteral("@d5"), 170};
    else
        columns << report::Column{p.words.lastBirthPrintColumn, QStringLiteral("POSLJAG"), QStringLiteral("@d5b"), 152};
    const QString name = family == Family::Period ? p.names.periodPrint
                         : family == Family::Owner ? p.names.ownerPrint : p.names.allPrint;
    report::ColumnReport layout{.name = name, .title = QStringLiteral("SPARS Report"), .headerHeight = 40,
                                .header = header, .titleY = 34, .columns = columns,
                                .footer = printedAt(p.words.printPage)};
    report::ReportDefinition def = layout.definition();
    const QString male = plain(sp, p.plan.male), rowOwner = plain(sp, p.plan.owner);
    // The group is the male together with the row's owner, so one male used on the females of two
    // owners gets a section for each.
    if (family != Family::Period) {
        def.addGroup({QStringLiteral("maleOwner"), {male, rowOwner}, true, p.sectionPagesFromOne});
        def.addBand(report::Band::groupFooter(QStringLiteral("maleOwner"), 1));
    }
    auto print = std::make_unique<report::ViewReport>(s, sp, def);
    *joined = joinPlan(print->view(), p);
    if (family == Family::All) {
        // Joined from the male's record, not from the planned row: the name and place in the
        // heading are those of the male's owner. The place is found through that owner, so this
        // join has to come first.
        const int owners = print->view().join(*f.owners, J::LeftOuter, {{f.owner, f.related.ownerCode}}, joined->male);
        print->view().join(*f.places, J::LeftOuter, {{f.related.ownerPlace, f.related.placeCode}}, owners);
    }
    // The row number restarts with each male and owner; the latest birth is
    // the female's on or before the period's first day.
    auto group = std::make_shared<QString>();
    // The callback is copied into the report and runs after this function has returned, so its
    // state is held through shared pointers. Session and profile are captured as pointers because
    // capturing the references by value would copy the objects.
    auto number = std::make_shared<int>(0);
    const bool restarts = family != Family::Period;
    const QString tattoo = plain(sp, p.plan.tattoo), from = named(n, p.period.from);
    const MatingPlanProfile *profile = &p;
    data::Session *session = &s;
    print->onRecord([=](report::ReportEngine &engine, const report::Row &row) {
        // The separator keeps different pairs apart: male "AB" with owner "C" and male "A" with
        // owner "BC" would otherwise make the same key. Only the record just before is compared,
        // so the numbering relies on the view bringing the rows of a pair together.
        const QString key = row.value(male).toString() + QLatin1Char('\x1f') + row.value(rowOwner).toString();
        if (restarts && key != *group)
            *number = 0;
        *group = key;
        // Raised before use, so the first row is 1. Rows of the pairs X, X, Y are numbered 1, 2, 1
        // in the grouped prints and 1, 2, 3 in the print of one period.
        engine.setValue(QStringLiteral("RB"), ++*number);
        // A line whose plan is missing has no first day: no kidding is on or before it.
        if (restarts) {
            // A zero must not reach lastBirthUntil(), which takes it as "any day" and would return
            // a birth after the period began. The lookup is a query of its own for each printed
            // line.
            const qint32 firstDay = row.value(from).toInt();
            engine.setValue(QStringLiteral("POSLJAG"),
                            firstDay > 0 ? lastBirthUntil(*session, *profile, row.value(rowOwner).toString(),
                                                          row.value(tattoo).toString(), firstDay)
                                         : 0);
        }
    });
    return print;
}

} // namespace

std::unique_ptr<report::ViewReport> periodPrint(data::Session &s, const MatingPlanProfile &p, const Period &period,
                                                const QString &order, const PrintOwner &owner)
{
    Joined j;
    auto print = pairingsPrint(s, p, Family::Period, period.year, period.quarter, owner, &j);
    const QStringList orders{QStringLiteral("PO TETOVIRU"), QStringLiteral("PO ID"), QStringLiteral("PO DATUMU RODJENJA")};
    // The position in `orders` is also the position in `by`, so the two lists must keep the same
    // sequence. " po id " is trimmed and raised to "PO ID" and gives 1. An unknown text gives -1,
    // lifted to 0, the order by tattoo. Without the choice it is 1, by the female's ID.
    const int chosen = p.periodPrintOrderChoice ? std::max(0, int(orders.indexOf(order.trimmed().toUpper()))) : 1;
    const int by[] = {p.plan.tattoo, p.plan.female, p.flock->birth};
    // The birth day belongs to the joined female record, while tattoo and ID are in the planned
    // row, table 0. The ID as second key settles the order of females with the same tattoo or
    // birth day.
    print->view().orderBy({{chosen == 2 ? j.female : 0, by[chosen], false}, {0, p.plan.female, false}});
    // Male, year, quarter and from-day together leave the rows of this one period.
    print->setBaseFilter(data::Condition::compare(0, p.plan.male, Op::Equal, period.male.trimmed())
                         && data::Condition::compare(0, p.plan.year, Op::Equal, period.year)
                         && data::Condition::compare(0, p.plan.quarter, Op::Equal, period.quarter)
                         && data::Condition::compare(0, p.plan.from, Op::Equal, period.from));
    return print;
}

std::unique_ptr<report::ViewReport> yearPrint(data::Session &s, const MatingPlanProfile &p, int year, int quarter,
                                              const PrintOwner &owner, bool allOwners)
{
    // Quarter 0 stands for the whole year and adds no condition. With `allOwners` the owner's code
    // is not compared either, so year 2020 with quarter 0 takes all the planned rows of that year,
    // less quarter 5 where the profile leaves it out.
    Joined j;
    auto print = pairingsPrint(s, p, allOwners ? Family::All : Family::Owner, year, quarter, owner, &j);
    print->view().orderByKey(p.plan.byQuarter);
    data::Condition c = data::Condition::compare(0, p.plan.year, Op::Equal, year);
    if (quarter != 0)
        c = c && data::Condition::compare(0, p.plan.quarter, Op::Equal, quarter);
    if (!allOwners)
        c = c && data::Condition::compare(0, p.plan.owner, Op::Equal, owner.code.trimmed());
    print->setBaseFilter(notQuarterFive(p, c));
    return print;
}

std::unique_ptr<report::ViewReport> femalePrint(data::Session &s, const MatingPlanProfile &p, const QString &female,
                                                const QString &owner, const QString &tattoo, const QString &ownerName,
                                                const QString &query)
{
    // All rows belong to one female, so her ID, owner and tattoo are printed in the heading from
    // the arguments; nothing here checks them against her record.
    const flock::FlockProfile &f = *p.flock;
    const data::TableDef &sp = *p.planned;
    const data::TableDef &n = *p.periods;
    QList<Item> header{
        report::titleText(70, 0, p.words.femalePrintTitle),
        Item::text(0, 6, setting(QStringLiteral("NAZIVFIRME"))),
        Item::text(0, 11, setting(QStringLiteral("ADRESA"))),
        Item::text(0, 16, setting(QStringLiteral("MESTO"))),
        Item::text(0, 21, ownerName.trimmed()),
        Item::text(0, 27, p.words.femalePrintId),
        Item::text(20, 27, core::Picture::cached(QStringLiteral("@s20")).format(female.trimmed())),
        Item::text(70, 27, QStringLiteral("VLASNIK :")),
        Item::text(88, 27, owner.trimmed()),
        Item::text(110, 27, QStringLiteral("TETOVIR :")),
        Item::text(128, 27, tattoo.trimmed()),
    };
    // The male and the last day come from the period's record, the year, quarter and first day
    // from the planned row. A row whose period is missing therefore still prints, with those two
    // columns empty.
    report::ColumnReport layout{
        .name = p.names.femalePrint,
        .title = QStringLiteral("SPARS Report"),
        .headerHeight = 40,
        .header = header,
        .titleY = 34,
        .columns = {{QStringLiteral("GODINA"), plain(sp, p.plan.year), QStringLiteral("@n04"), 0, 12},
                    {p.words.femalePrintMale, named(n, p.period.male), QStringLiteral("@s20"), 18},
                    {QStringLiteral("KVARTAL"), plain(sp, p.plan.quarter), QStringLiteral("@n1"), 60, 14},
                    {QStringLiteral("OD DANA"), plain(sp, p.plan.from), QStringLiteral("@d5"), 80},
                    {QStringLiteral("DO DANA"), named(n, p.period.to), QStringLiteral("@d5"), 100}},
        .footer = printedAt(p.words.printPage)};
    auto print = std::make_unique<report::ViewReport>(s, sp, layout.definition());
    print->view().join(n, J::LeftOuter,
                       {{p.plan.male, p.period.male}, {p.plan.year, p.period.year},
                        {p.plan.quarter, p.period.quarter}, {p.plan.from, p.period.from}});
    print->view().join(*f.animalsAgain, J::LeftOuter, {{p.plan.female, f.identifier}});
    print->view().join(*f.owners, J::LeftOuter, {{p.plan.owner, f.related.ownerCode}});
    print->view().orderByKey(p.plan.byQuarter);
    // A query handed over narrows the female's rows; it never replaces them.
    print->setBaseFilter(data::Condition::compare(0, p.plan.female, Op::Equal, female.trimmed()));
    print->request().pendingFilter = query;
    return print;
}

// Prints the work table as it stands: nothing here fills it or narrows it to an owner, so the
// caller must have filled it for the right owner beforehand. `owner` only supplies the name and
// place in the heading.
std::unique_ptr<report::ViewReport> unplannedPrint(data::Session &s, const MatingPlanProfile &p, const PrintOwner &owner)
{
    const flock::FlockProfile &f = *p.flock;
    const data::TableDef &w = *p.work;
    const data::TableDef &e = *f.animalsAgain;
    report::ColumnReport layout{
        .name = p.names.unplannedPrint,
        .headerHeight = 30,
        .header = {report::titleText(80, 0, QStringLiteral("NESPARENA GRLA")),
                   Item::text(0, 7, setting(QStringLiteral("NAZIVFIRME"))),
                   Item::text(0, 12, owner.name.trimmed()),
                   Item::text(80, 12, owner.place.trimmed())},
        .titleY = 24,
        .columns = {{QStringLiteral("ID"), plain(w, p.workFields.id), QStringLiteral("@s20"), 0},
                    {QStringLiteral("TETOVIR"), plain(w, p.workFields.tattoo), QStringLiteral("@s12"), 45},
                    {QStringLiteral("DATUM RODJENJA"), plain(w, p.workFields.day), QStringLiteral("@d5b"), 75},
                    {p.words.lastBirthPrintColumn, QStringLiteral("POSLEDNJID"), QStringLiteral("@d5b"), 110}},
        .countText = QStringLiteral("UKUPNO:"),
        .countX = 20,
        .countPicture = QStringLiteral("@n6"),
        .footer = printedAt(p.words.printPage)};
    auto print = std::make_unique<report::ViewReport>(s, w, layout.definition());
    // The work row gives the ID, but the birth lookup goes by owner code and tattoo, and both are
    // taken from the animal record joined here.
    print->view().join(e, J::LeftOuter, {{p.workFields.id, f.identifier}});
    print->view().orderByKey(p.workFields.key);
    const QString ownerName = named(e, f.owner), tattoo = named(e, f.fields.tattoo);
    const MatingPlanProfile *profile = &p;
    data::Session *session = &s;
    print->onRecord([=](report::ReportEngine &engine, const report::Row &row) {
        // The 0 asks for the latest birth on any day, as an unplanned female has no period to
        // count back from. The value reaches its column by the name POSLEDNJID, which must be the
        // same in both places.
        engine.setValue(QStringLiteral("POSLEDNJID"),
                        lastBirthUntil(*session, *profile, row.value(ownerName).toString(), row.value(tattoo).toString(), 0));
    });
    return print;
}

} // namespace flock::matingplans
