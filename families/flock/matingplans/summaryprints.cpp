/*
 * Builds two kinds of report and hands them back unrun: the summary by office, over the session
 * table its list has filled, and the pairing lists, over the planned pairings themselves. Each
 * builder lays out heading, columns and groups first, makes a ViewReport from that definition,
 * joins the lookup tables to the report's view and then sets rows and order. The groups follow the
 * order of the rows, so grouping, sorting and the numbering of the lines have to be changed
 * together.
 */
#include "summaryprints.h"

#include "matingplanprofile.h"
#include "printsupport.h"

#include "families/flock/registry/flockprofile.h"

#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/valuescope.h"
#include "platform/report/viewreport.h"

namespace flock::matingplans {
using namespace ::common;

namespace {

using report::Item;
using J = data::View::Join;
using Op = data::Condition::Op;
using namespace Internal;

QString formatted(const char *pictureText, const QVariant &value)
{
    return core::Picture::cached(QString::fromLatin1(pictureText)).format(value);
}

} // namespace

// officeSummaryPrint compares the chosen text with the first entry and sorts by male for whatever
// else it gets, so the profile may word the second freely while the first must stay the same in
// both places.
QStringList officeSummaryOrders(const MatingPlanProfile &p)
{
    return {QStringLiteral("PO VLASNIKU"), p.summaryWords.byMaleOrder};
}

// No rows are restricted here: the session table already holds what fillSummary counted, so the
// session must be the one it was filled in. The choice serves only the two figures in the heading;
// changing it after the fill would change the heading but not the rows.
std::unique_ptr<report::ViewReport> officeSummaryPrint(data::Session &s, const MatingPlanProfile &p,
                                                       const SummaryChoice &choice, const QString &order,
                                                       const QString &query)
{
    const flock::FlockProfile &f = *p.flock;
    const SummaryTable &t = p.byOffice;
    const data::TableDef &sum = *t.table;
    const data::TableDef &a = *f.animals;
    const data::TableDef &o = *f.owners;
    const data::TableDef &pl = *f.places;
    const QList<Item> header{
        Item::text(0, 0, formatted("@s64", setting(QStringLiteral("NAZIVFIRME")))),
        Item::text(150, 0, formatted("@s10", setting(p.organisationIdSetting))),
        Item::field(0, 5, named(*f.offices, p.officeName), QStringLiteral("@s30")),
        report::titleText(40, 11, p.summaryWords.officeSummaryTitle),
        Item::text(40, 18, QStringLiteral("GODINA:")),
        Item::text(56, 18, formatted("@n04B", choice.year)),
        Item::text(80, 18, QStringLiteral("KVARTAL:")),
        Item::text(97, 18, formatted("@n3B", choice.quarter)),
    };
    // The count starts at 160 and is 30 wide, so it ends at 190, where the rule above the office's
    // total ends too.
    report::ColumnReport layout{
        .name = p.summaryNames.summary,
        .headerHeight = 32,
        .header = header,
        .titleY = 26,
        .columns = {{p.summaryWords.maleId, plain(sum, t.male), QStringLiteral("@s20"), 0},
                    {p.summaryWords.maleTattoo, named(a, f.fields.tattoo), QStringLiteral("@s12"), 40},
                    {QStringLiteral("NAZIV VLASNIKA"), named(o, f.related.ownerName), QStringLiteral("@s25"), 70},
                    {QStringLiteral("MESTO"), named(pl, p.placeName), QStringLiteral("@s25"), 115},
                    {QStringLiteral("SPARENO GRLA"), plain(sum, t.count), QStringLiteral("@n-14"), 160, 30}},
        .footer = printedAt(p.words.printPage)};
    report::ReportDefinition def = layout.definition();
    // Each office on pages of its own, its total and the signature blocks after its last line.
    const QString office = plain(sum, t.office);
    // The break works on rows that stand together, so the order must begin with the office. Both
    // orders below do; sorted by owner's name alone, an office would be split over several groups,
    // each with its own total and signatures.
    def.addGroup({.name = QStringLiteral("office"), .fields = {office}, .pageBreakAfter = true});
    report::Band &foot = def.addBand(report::Band::groupFooter(QStringLiteral("office"), 34));
    foot.add(Item::line(160, 1, 190, 1));
    foot.add(Item::total(160, 2, report::TotalKind::Sum, plain(sum, t.count), QStringLiteral("@n-14")));
    const char *blocks[] = {"OSNOVNA ODGAJIVAČKA ORGANIZACIJA", "REGIONALNA ODGAJIVAČKA ORGANIZACIJA",
                            "GLAVNA ODGAJIVAČKA ORGANIZACIJA"};
    // The blocks start at 0, 66 and 132; each rule is 55 long, which leaves 11 between neighbours
    // and ends the last at 187. The names are read as UTF-8 because they hold letters outside
    // Latin-1.
    for (int i = 0; i < 3; ++i) {
        const double x = i * 66;
        foot.add(Item::text(x, 12, QString::fromUtf8(blocks[i])));
        foot.add(Item::line(x, 26, x + 55, 26));
        foot.add(Item::text(x + 24, 28, QStringLiteral("M.P.")));
    }
    auto print = std::make_unique<report::ViewReport>(s, sum, def);
    data::View &v = print->view();
    // The tables hang in a chain: the summary row leads to its owner, the owner to his place, the
    // place to its office, and the last argument names the join the left-hand field is taken from.
    // Being outer joins, they keep a row whose male or owner is not registered, so the total still
    // covers it.
    const int male = v.join(a, J::LeftOuter, {{t.male, f.identifier}});
    const int owner = v.join(o, J::LeftOuter, {{t.owner, f.related.ownerCode}});
    const int place = v.join(pl, J::LeftOuter, {{f.related.ownerPlace, f.related.placeCode}}, owner);
    v.join(*f.offices, J::LeftOuter, {{f.related.placeOffice, f.related.officeCode}}, place);
    (void)male;
    if (order.trimmed().compare(QStringLiteral("PO VLASNIKU"), Qt::CaseInsensitive) == 0)
        v.orderBy({{0, t.office, false}, {owner, f.related.ownerName, false}, {0, t.male, false}});
    else
        v.orderBy({{0, t.office, false}, {0, t.male, false}});
    // The list's query narrows this print only.
    print->request().pendingFilter = query;
    return print;
}

QStringList pairingListOrders(PairingList member)
{
    if (member == PairingList::Office || member == PairingList::Quarter)
        return {QStringLiteral("PO ROO"), QStringLiteral("PO VLASNIKU")};
    return {};
}

std::unique_ptr<report::ViewReport> pairingListPrint(data::Session &s, const MatingPlanProfile &p, PairingList member,
                                                     const SummaryRow &row, const SummaryChoice &choice,
                                                     const QString &order, const QString &query)
{
    const flock::FlockProfile &f = *p.flock;
    const data::TableDef &sp = *p.planned;
    const data::TableDef &n = *p.periods;
    // Animals, owners and places are each joined twice under different definitions. The first set
    // (animals, owners, places) describes the male and his registered owner, the second
    // (animalsAgain, breeders, placesAgain) the female and the owner of the pairing. Mixing them
    // would print one animal's or owner's data under the other's label.
    const data::TableDef &a = *f.animals;
    const data::TableDef &e = *f.animalsAgain;
    const PlannedFields &pf = p.plan;
    // The heading's year and quarter: the group's own for one male's every
    // year, else those the list was started for.
    const int year = member == PairingList::Office ? choice.year : row.year;
    const int quarter = member == PairingList::Office ? choice.quarter : row.quarter;
    // The mating lists of a quarter (of one from-day or of all) may name the
    // male's tattoo in their own words.
    const bool quarterList = member == PairingList::Day || member == PairingList::Quarter;
    const QString maleTattoo = quarterList && !p.summaryWords.listMaleTattoo.isEmpty() ? p.summaryWords.listMaleTattoo
                                                                                       : p.words.printMaleTattoo;
    const QString maleId = quarterList && !p.summaryWords.listMaleId.isEmpty() ? p.summaryWords.listMaleId
                                                                               : p.words.printMaleId;
    QList<Item> header;
    // One male's heading takes each group's quarter and year, written into
    // the one line so that the words keep their spacing in any font.
    if (member == PairingList::Male)
        header << Item::computed(40, 0,
                                 [quarterField = plain(sp, pf.quarter), yearField = plain(sp, pf.year)](const report::ValueScope &v) {
                                     // Called while the report runs, after this builder has
                                     // returned, so the two column names are captured by value. A
                                     // male paired in quarter 2 of 2020 and quarter 1 of 2021 gets
                                     // a heading of its own for each.
                                     return QVariant(QStringLiteral("SPISAK SPARENIH GRLA ZA %1 KVARTAL %2 GODINE")
                                                         .arg(formatted("@n1", v.value(quarterField)),
                                                              formatted("@n04", v.value(yearField))));
                                 })
                      .points(12)
                      .bold();
    else
        header << report::titleText(40, 0, QStringLiteral("SPISAK SPARENIH GRLA ZA %1 KVARTAL %2 GODINE")
                                               .arg(formatted("@n1", quarter), formatted("@n04", year)));
    header << Item::text(0, 7, QStringLiteral("OOO:")) << Item::text(22, 7, setting(QStringLiteral("NAZIVFIRME")))
           << Item::text(0, 12, QStringLiteral("ODGAJIVAČ:"))
           << Item::field(22, 12, named(*f.owners, f.related.ownerName), QStringLiteral("@s25"))
           << Item::text(80, 12, QStringLiteral("MESTO:"))
           << Item::field(95, 12, named(*f.places, p.placeName), QStringLiteral("@s25"))
           << Item::text(0, 17, maleTattoo)
           << Item::field(28, 17, named(a, f.fields.tattoo), QStringLiteral("@s12"))
           << Item::text(55, 17, QStringLiteral("HB BROJ:"))
           << Item::field(70, 17, named(a, f.fields.herdbook), QStringLiteral("@s13"))
           << Item::text(100, 17, QStringLiteral("RASA:"))
           << Item::field(111, 17, named(a, f.fields.breed), QStringLiteral("@s25"))
           << Item::text(145, 17, QStringLiteral("BROJ DOZVOLE:"))
           << Item::field(170, 17, named(a, f.fields.licenceNumber), QStringLiteral("@s20"))
           << Item::text(0, 22, QStringLiteral("PERIOD U KOME JE GRLO KORIŠTENO:"))
           << Item::text(62, 22, QStringLiteral("OD:")) << Item::field(70, 22, named(n, p.period.from), QStringLiteral("@d5"))
           << Item::text(90, 22, QStringLiteral("DO:")) << Item::field(98, 22, named(n, p.period.to), QStringLiteral("@d5"));
    // A from-day's list may name the male first on the does' owner's line;
    // the others name him after the office.
    if (member == PairingList::Day && !p.summaryWords.dayListMaleId.isEmpty())
        header << Item::text(0, 27, p.summaryWords.dayListMaleId) << Item::field(17, 27, plain(sp, pf.male), QStringLiteral("@s20"))
               << Item::text(65, 27, QStringLiteral("KOD ODGAJIVAČA:"))
               << Item::field(95, 27, named(*f.breeders, f.related.ownerName), QStringLiteral("@s25"))
               << Item::text(150, 27, QStringLiteral("ROO:"))
               << Item::field(160, 27, named(*p.placesAgain, f.related.placeOffice), QStringLiteral("@n02"));
    else
        header << Item::text(0, 27, QStringLiteral("KOD ODGAJIVAČA:"))
               << Item::field(30, 27, named(*f.breeders, f.related.ownerName), QStringLiteral("@s25"))
               << Item::text(85, 27, QStringLiteral("ROO:"))
               << Item::field(95, 27, named(*p.placesAgain, f.related.placeOffice), QStringLiteral("@n02"))
               << Item::text(110, 27, maleId)
               << Item::field(128, 27, plain(sp, pf.male), QStringLiteral("@s20"));
    // RB is no field of the view but a value set for each record further down. The period takes
    // two columns under one title: the second has an empty title and continues the first.
    report::ColumnReport layout{
        .name = p.names.periodPrint,
        .headerHeight = 40,
        .header = header,
        .titleY = 34,
        .columns = {{QStringLiteral("Red.br."), QStringLiteral("RB"), QStringLiteral("@n3"), 0, 10},
                    {QStringLiteral("ID GRLA"), plain(sp, pf.female), QStringLiteral("@s20"), 13},
                    {QStringLiteral("TETOVIR"), plain(sp, pf.tattoo), QStringLiteral("@s12"), 50},
                    {QStringLiteral("RASA"), named(e, f.fields.breed), QStringLiteral("@s25"), 75},
                    {QStringLiteral("DATUM RODJENJA"), named(e, f.birth), QStringLiteral("@d5"), 122},
                    {QStringLiteral("OD     -     DO"), named(n, p.period.from), QStringLiteral("@d5"), 152},
                    {QString(), named(n, p.period.to), QStringLiteral("@d5"), 170}},
        .footer = printedAt(p.words.printPage)};
    report::ReportDefinition def = layout.definition();
    // A group per male, owner and from-day, numbered from page 1.
    const QString male = plain(sp, pf.male), owner = plain(sp, pf.owner), from = plain(sp, pf.from);
    def.addGroup({.name = QStringLiteral("pairing"), .fields = {male, owner, from}, .restartPageNumbers = true});
    auto print = std::make_unique<report::ViewReport>(s, sp, def);
    data::View &v = print->view();
    v.join(e, J::LeftOuter, {{pf.female, f.identifier}});
    const int ram = v.join(a, J::LeftOuter, {{pf.male, f.identifier}});
    // All four fields are needed to find the one period a pairing belongs to. Without the
    // from-day, a male with two periods in a quarter would match both, and each of his females
    // there would be printed twice.
    v.join(n, J::LeftOuter, {{pf.male, p.period.male}, {pf.year, p.period.year}, {pf.quarter, p.period.quarter},
                             {pf.from, p.period.from}});
    // From here the owners part: ramOwner comes from the male's registration, rowOwner from the
    // pairing. The condition on the office and the order PO ROO go by the place of the pairing's
    // owner.
    const int ramOwner = v.join(*f.owners, J::LeftOuter, {{f.owner, f.related.ownerCode}}, ram);
    v.join(*f.places, J::LeftOuter, {{f.related.ownerPlace, f.related.placeCode}}, ramOwner);
    const int rowOwner = v.join(*f.breeders, J::LeftOuter, {{pf.owner, f.related.ownerCode}});
    const int rowPlace = v.join(*p.placesAgain, J::LeftOuter, {{f.related.ownerPlace, f.related.placeCode}}, rowOwner);

    data::Condition c;
    switch (member) {
    case PairingList::Office:
        c = data::Condition::compare(0, pf.year, Op::Equal, choice.year);
        // Quarter 0 adds no condition: the choice 2021 and 0 takes the whole of 2021, 2021 and 2 a
        // single quarter. Office 0 works likewise. With an office chosen, a pairing whose owner
        // has no place falls out, since the joined office is then null and equals nothing.
        if (choice.quarter != 0)
            c = c && data::Condition::compare(0, pf.quarter, Op::Equal, choice.quarter);
        if (choice.office != 0)
            c = c && data::Condition::compare(rowPlace, f.related.placeOffice, Op::Equal, choice.office);
        break;
    case PairingList::Male:
        c = data::Condition::compare(0, pf.male, Op::Equal, row.male)
            && data::Condition::compare(0, pf.owner, Op::Equal, row.owner);
        break;
    case PairingList::Day:
    case PairingList::Quarter:
        c = data::Condition::compare(0, pf.year, Op::Equal, row.year)
            && data::Condition::compare(0, pf.quarter, Op::Equal, row.quarter);
        if (member == PairingList::Day)
            c = c && data::Condition::compare(0, pf.from, Op::Equal, row.from);
        break;
    }
    // Added after the switch so that it holds for each member, as the summaries leave the quarter
    // out of their counts too. A list started for quarter 5 itself then asks for equal to 5 and
    // not equal to 5, and comes out empty.
    if (p.leaveOutQuarterFive)
        c = c && data::Condition::compare(0, pf.quarter, Op::NotEqual, 5);
    print->setBaseFilter(c);

    if (member == PairingList::Office || member == PairingList::Quarter) {
        // By office: year, quarter, office of the pairing, then by owner's
        // name: the pairing's owner (Office), the male's owner (Quarter).
        const int byName = member == PairingList::Office ? rowOwner : ramOwner;
        QList<data::View::OrderColumn> columns;
        // compare gives 0 for equal texts, hence the negation. An empty order counts as PO ROO;
        // for PO VLASNIKU the three leading columns are dropped and the owner's name comes first.
        if (!order.trimmed().compare(QStringLiteral("PO ROO"), Qt::CaseInsensitive) || order.trimmed().isEmpty())
            columns << data::View::OrderColumn{0, pf.year, false} << data::View::OrderColumn{0, pf.quarter, false}
                    << data::View::OrderColumn{rowPlace, f.related.placeOffice, false};
        columns << data::View::OrderColumn{byName, f.related.ownerName, false} << data::View::OrderColumn{0, pf.male, false}
                << data::View::OrderColumn{0, pf.from, false} << data::View::OrderColumn{0, pf.female, false};
        v.orderBy(columns);
    } else {
        v.orderByKey(pf.byQuarter);
    }
    // The females are numbered from 1 in each group.
    auto group = std::make_shared<QString>();
    // The callback is copied into the report, so the last key and the counter live behind shared
    // pointers: they outlast this function and carry over from record to record. The empty start
    // key never equals a real one, which holds two separators, so the first record starts at 1.
    auto number = std::make_shared<int>(0);
    print->onRecord([=](report::ReportEngine &engine, const report::Row &r) {
        // The separator keeps neighbouring parts apart: without it male 1 with owner 23 and male
        // 12 with owner 3 would give the same key. The key takes the three fields of the group, so
        // the numbering restarts where the group does; three females in one group and two in the
        // next are numbered 1, 2, 3, 1, 2.
        const QString key = r.value(male).toString().trimmed() + QLatin1Char('\x1f') + r.value(owner).toString().trimmed()
                            + QLatin1Char('\x1f') + r.value(from).toString();
        if (key != *group)
            *number = 0;
        *group = key;
        engine.setValue(QStringLiteral("RB"), ++*number);
    });
    // A query handed over by the list narrows this print only.
    print->request().pendingFilter = query;
    return print;
}

} // namespace flock::matingplans
