/*
 * Builds the printed lists of male animals by the state of their licences. licenceFilter() turns
 * the chosen list into a filter text, and licenceListPrint() lays out a landscape report, joins
 * the tables its columns and filter need, and hands over that filter joined with the caller's own
 * query. The WithoutOffspring list also reads a work table that countOffspring() fills through
 * SQL, so that call has to come before the print is run. Table layouts, field indexes, titles and
 * the code for male all come from the LicenceListProfile, and dates are handled as whole day
 * numbers.
 */
#include "licencelists.h"

#include "common/roles/rolemap.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"

namespace common::shows {

namespace {

// A field as the filter language and the prints name it ("OVC:TETOVIR").
QString named(const data::TableDef *table, int field)
{
    // The field is an index into this table's own field array, so an index taken from another
    // table's profile entries would name the wrong column.
    return QString::fromLatin1(table->prefix) + QLatin1Char(':') + QString::fromLatin1(table->fields[field].name);
}
// Column spelling for the SQL in countOffspring(); filters and print columns use named() instead,
// and the two forms are not interchangeable.
QString sqlColumn(const data::TableDef *table, int field) { return common::fieldColumn(*table, field); }
QString tableName(const data::TableDef *table) { return QLatin1Char('{') + common::label(*table) + QLatin1Char('}'); }

} // namespace

// Day fields are compared as numbers, with 0 standing for no date. The from and to texts are used
// by RequestsSent only and go into the filter as they are given.
QString licenceFilter(const LicenceListProfile &p, LicenceList which, qint32 today, const QString &from,
                      const QString &to)
{
    const auto &a = p.animal;
    const data::TableDef *o = p.animals;
    const QString male = QStringLiteral("%1 = '%2'").arg(named(o, a.sex), p.male);
    // A cull day of 0 means the animal is still in the flock. RequestsSent leaves this condition
    // out, so its list also holds animals culled since the request.
    const QString living = QStringLiteral(" AND %1 = 0").arg(named(o, a.culledDay));
    const QString t = QString::number(today);
    switch (which) {
    case LicenceList::Active:
        // Strictly later than today: with today 80000, a licence valid until 80000 is no longer
        // active, while 80001 is. The licence text must be filled in as well.
        return male + living + QStringLiteral(" AND %1 > %2 AND %3 <> ''").arg(named(o, a.validUntil), t, named(o, a.licence));
    case LicenceList::Expired:
        // The test against 0 keeps out animals that never had a licence, since 0 would otherwise
        // count as long expired.
        return male + living + QStringLiteral(" AND %1 <= %2 AND %1 <> 0").arg(named(o, a.validUntil), t);
    case LicenceList::Expiring:
        // Both ends are included: with today 80000, end days 80000 to 80060 match. A licence
        // ending today is therefore on this list and on the Expired one.
        return male + living
               + QStringLiteral(" AND %1 - %2 <= 60 AND %3 <> '' AND %1 >= %2").arg(named(o, a.validUntil), t, named(o, a.licence));
    case LicenceList::WithoutOffspring:
        // The count comes from the work table, so this filter works only in a view that joins it.
        // The age limit is 730 days: with today 80000, the birth day must be below 79270.
        return male + living
               + QStringLiteral(" AND %1 = 0 AND %2 < %3 - 730").arg(named(p.offspring, p.offspringCount), named(o, a.birthDay), t);
    case LicenceList::WithoutRequest:
        // At least 365 days old and with no licence valid today. An end day of 0 is also below
        // today, so animals without any licence are included, unlike in the Expired list.
        return male + living + QStringLiteral(" AND %1 - %2 >= 365 AND %3 < %1").arg(t, named(o, a.birthDay), named(o, a.validUntil));
    case LicenceList::RequestsSent:
        return male + QStringLiteral(" AND %1 >= %2 AND %1 <= %3").arg(named(o, a.requestDay), from, to);
    }
    return male;
}

// Rebuilds the work table with one row for each living male and its number of births as sire. An
// empty list means both steps succeeded; otherwise each entry holds the step's mark and the error
// text.
QStringList countOffspring(data::Session &session, const LicenceListProfile &p)
{
    QStringList failures;
    data::TableAccess &work = session.access(*p.offspring);
    // The name is set before the table is closed, dropped and opened, so that the rebuilding works
    // under that name.
    session.setName(data::NameVar{p.offspring->nameVariable}, p.offspringName);
    work.close();
    (void)work.drop();
    (void)work.open();   // a table that cannot be made is not told: the fill tells
    QStringList columns;
    for (int i = 0; i < p.offspring->fieldCount; ++i)
        columns << sqlColumn(p.offspring, i);
    // Values must follow the same field order as the columns above, because INSERT pairs them by
    // position. The animal's id is copied, text fields start empty and all others start at 0, so
    // no field is left null.
    QStringList values;
    for (int i = 0; i < p.offspring->fieldCount; ++i)
        values << (i == p.offspringAnimal ? sqlColumn(p.animals, p.animal.id)
                   : p.offspring->fields[i].type == data::FieldType::CString || p.offspring->fields[i].type == data::FieldType::String
                       ? QStringLiteral("''")
                       : QStringLiteral("0"));
    const QString fill = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 WHERE %5 = :male AND %6 = 0")
                             .arg(tableName(p.offspring), columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")),
                                  tableName(p.animals), sqlColumn(p.animals, p.animal.sex), sqlColumn(p.animals, p.animal.culledDay));
    // The subquery runs once per row of the work table, with B as the births being matched. COUNT
    // gives 0 when nothing matches, which is the value the WithoutOffspring filter looks for.
    const QString count = QStringLiteral("UPDATE %1 SET %2 = (SELECT COUNT(*) FROM %3 B WHERE B.%4 = %1.%5)")
                              .arg(tableName(p.offspring), sqlColumn(p.offspring, p.offspringCount), tableName(p.births),
                                   sqlColumn(p.births, p.birthSire), sqlColumn(p.offspring, p.offspringAnimal));
    // The order matters: the count updates only rows that the fill has inserted.
    const struct { const char *mark; QString sql; } steps[] = {{"#A ", fill}, {"#B ", count}};
    for (const auto &step : steps) {
        data::Statement st(session, step.sql);
        // Only the fill has this parameter, so the count is run without a binding.
        if (step.sql.contains(QLatin1String(":male")))
            st.bind(QStringLiteral("male"), p.male);
        if (data::Result r = st.exec(); !r) {
            failures << QString::fromLatin1(step.mark) + r.text();
            if (step.mark[1] == 'A')
                break;   // nothing to count
        }
    }
    return failures;
}

std::unique_ptr<report::ViewReport> licenceListPrint(data::Session &session, const LicenceListProfile &p,
                                                     LicenceList which, qint32 today, qint32 from, qint32 to,
                                                     const QString &query)
{
    using report::Item;
    const auto &a = p.animal;
    const data::TableDef *o = p.animals;
    // The enum value indexes both the print names and the titles, so the profile's arrays must
    // keep the order of LicenceList.
    const int member = int(which);
    const bool requests = which == LicenceList::RequestsSent;
    report::ColumnReport r;
    r.name = p.prints[member];
    r.title = QStringLiteral("Ovce Report");
    r.orientation = QPageLayout::Landscape;
    r.headerHeight = 27;
    const QString firm = ui::AppState::instance().setting(QStringLiteral("NAZIVFIRME")).trimmed();
    QString title = p.printTitles[member];
    if (requests) {
        const core::Picture &d5 = core::Picture::cached(QStringLiteral("@d5"));
        title += QStringLiteral(" %1 DO %2").arg(d5.format(from), d5.format(to));
    }
    r.header = {Item::text(0, 0, firm.left(64)), report::titleText(60, 5, title)};
    // Active is judged against today, so that print carries the day it was made for.
    if (which == LicenceList::Active)
        r.header << Item::text(245, 0, core::Picture::cached(QStringLiteral("@d6.")).format(today));
    r.titleY = 12;
    // Each column in its own cell of the framed heading row, ruled down through every line.
    r.columns = {{.title = QStringLiteral("TETOVIR"), .field = named(o, a.tattoo), .picture = QStringLiteral("@s12"), .x = 0, .width = 21},
                 {.title = QStringLiteral("ID"), .field = named(o, a.id), .picture = QStringLiteral("@s20"), .x = 21, .width = 36},
                 {.title = QStringLiteral("KLJUČ"), .field = named(o, a.key), .picture = QStringLiteral("@n-14"), .x = 56, .width = 15},
                 {.title = QStringLiteral("DEO"), .field = named(o, a.part), .picture = QStringLiteral("@s1"), .x = 71, .width = 10,
                  .align = report::Align::Center},
                 {.title = QStringLiteral("HB"), .field = named(o, a.herdBook), .picture = QStringLiteral("@s13"), .x = 80, .width = 24},
                 {.title = QStringLiteral("ŠIFRA"), .field = named(o, a.owner), .picture = QStringLiteral("@s4"), .x = 104, .width = 10},
                 {.title = QStringLiteral("VLASNIK"), .field = named(p.owners, p.ownerName), .picture = QStringLiteral("@s25"), .x = 113,
                  .width = 43},
                 {.title = QStringLiteral("DATUM"), .field = named(o, a.birthDay), .picture = QStringLiteral("@d5"), .x = 156, .width = 16,
                  .align = report::Align::Center},
                 {.title = QStringLiteral("RASA"), .field = named(o, a.breed), .picture = QStringLiteral("@s25"), .x = 171,
                  .width = requests ? 29.0 : 42.0}};
    // The extra column takes its room from the breed column: 171 + 29 ends at 200, just before
    // this one at 201, which ends at 214 where the licence begins. Without it the breed runs to
    // 213.
    if (requests)
        r.columns.append({.title = QStringLiteral("DATUM\nZAH.\nDOZ."), .field = named(o, a.requestDay),
                          .picture = QStringLiteral("@d5b"), .x = 201, .width = 13, .align = report::Align::Center});
    r.columns.append({.title = QStringLiteral("DOZVOLA"), .field = named(o, a.licence), .picture = QStringLiteral("@s20"), .x = 214,
                      .width = 35});
    r.columns.append({.title = QStringLiteral("VAŽI DO"), .field = named(o, a.validUntil), .picture = QStringLiteral("@d5b"), .x = 248,
                      .width = 21, .align = report::Align::Center});
    r.rules = {.width = 270, .headerLines = {11, 27}, .headerTop = 11, .headerBottom = 27, .rows = true, .first = true, .last = true};
    r.countText = QStringLiteral("UKUPNO:");
    r.countX = 253;
    r.countPicture = QStringLiteral("@n-14");
    const core::Clock &clock = core::Clock::current();
    r.footer = report::dateTimeFooter(clock.today(), clock.now().time(), 250);
    r.footer.prepend(Item::text(240, 2, QStringLiteral("Page")));

    // The definition is taken here, so columns, header, footer and rules must all be set before
    // this point.
    auto print = std::make_unique<report::ViewReport>(session, *o, r.definition());
    // The document of the flock programs' reports (the register's label names the progress window),
    // and the print it holds.
    report::PdfDocumentInfo info;
    info.title = QStringLiteral("Ovce Report");
    info.subject = r.name;
    print->controller().setDocumentInfo(info);
    data::View &v = print->view();
    // Owner, place and office form a chain, each matched through the one before, so their order
    // must stay. The outer joins keep an animal on the list even when its owner, place or office
    // is not found.
    v.join(*p.owners, data::View::Join::LeftOuter, {{a.owner, p.ownerCode}});
    v.join(*p.places, data::View::Join::LeftOuter, {{p.ownerPlace, p.placeCode}}, 1);
    v.join(*p.offices, data::View::Join::LeftOuter, {{p.placeOffice, p.officeCode}}, 2);
    // Joined for this list alone, as no other filter or column names the work table.
    if (which == LicenceList::WithoutOffspring)
        v.join(*p.offspring, data::View::Join::LeftOuter, {{a.id, p.offspringAnimal}});
    v.orderByKey(p.byTattoo);
    const QString filter = licenceFilter(p, which, today, QString::number(from), QString::number(to));
    // The brackets keep an OR inside the query from widening the list: without them, "filter AND x
    // OR y" would let in animals that match only y. A blank query leaves the list's filter alone.
    print->request().pendingFilter
        = query.trimmed().isEmpty() ? filter : QStringLiteral("(%1) AND (%2)").arg(filter, query);
    return print;
}

} // namespace common::shows
