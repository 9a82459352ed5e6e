/*
 * Builds the landscape show forms of the animals, filled in for one owner or blank for all owners,
 * and fills a work table with the owner's animals that were not shown. Both prints share the same
 * header, column and closing helpers, and the same joins from animal to owner, place and office;
 * they differ in their filter and in what is set for each record. The supplement print takes its
 * animals from the work table but does not fill it, so fillNotShown has to run before it with
 * Matching::Supplement. The owner's print also expects the owner's record to be in the session's
 * buffer already.
 */
#include "ownershowlists.h"

#include "common/roles/rolemap.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace common::shows {

namespace {

using C = data::Condition;
using report::Band;
using report::Item;

// The column's name for SQL text. name() below gives the field's own name instead, which is what
// report items and rows are addressed by.
QString col(const data::TableDef *table, int field) { return common::fieldColumn(*table, field); }
QString name(const data::TableDef *table, int field) { return QString::fromLatin1(table->fields[field].name); }
QString setting(const char *key) { return ui::AppState::instance().setting(QString::fromLatin1(key)).trimmed(); }

// The view of the lists: the animals with their owner, place and office.
void joinOwners(data::View &v, const OwnerShowListProfile &p)
{
    // The last argument is the parent's position in the view: the animals are 0, the owners 1, the
    // places 2. These joins therefore have to be the first ones made on a view; a table joined
    // earlier would shift the positions.
    v.join(*p.owners, data::View::Join::LeftOuter, {{p.animal.owner, p.ownerCode}});
    v.join(*p.places, data::View::Join::LeftOuter, {{p.ownerPlace, p.placeCode}}, 1);
    v.join(*p.offices, data::View::Join::LeftOuter, {{p.placeOffice, p.officeCode}}, 2);
}

// An animal passes when it is neither excluded nor culled. COALESCE makes an empty column count as
// 0, so a missing mark or day does not drop the animal.
C standardFilter(const OwnerShowListProfile &p)
{
    return C::sql(QStringLiteral("COALESCE(%1, 0) = 0 AND COALESCE(%2, 0) = 0")
                      .arg(col(p.animals, p.animal.excluded), col(p.animals, p.animal.culledDay)));
}

// The headings, their numbers and the detail line of a form's columns.
void addColumns(Band &top, Band &line, double y, const ShowListForm &form)
{
    // The heading box is 16 high and starts at y. Both prints pass y = 35, so it ends at 51, just
    // inside their page header of 52.
    top.add(Item::box(0, y, form.right, 16));
    for (const ShowListGroup &g : form.groups)
        top.add(Item::text(g.x + 0.5, y + 1, g.title).points(6)).add(Item::line(g.x, y + 4, g.right, y + 4, 0.1));
    for (const ShowListColumn &c : form.columns) {
        const QStringList title = c.title.split(QLatin1Char('\n'));
        // A column belongs to the group whose span holds its left edge. The right edge is
        // exclusive, so a column starting where a group ends falls outside it.
        const auto group = std::find_if(form.groups.begin(), form.groups.end(),
                                        [&c](const ShowListGroup &g) { return c.x >= g.x && c.x < g.right; });
        const bool grouped = group != form.groups.end();
        // A rule inside a group starts under its heading.
        const double ruleTop = grouped && c.x > group->x ? y + 4 : y;
        // Under a group the title lines move down by one step of 3.2 to leave room for the group's
        // heading. With y = 35 the first line stands at 39.2, just below the group's rule at 39;
        // without a group it stands at 36.
        for (int l = 0; l < title.size(); ++l)
            top.add(Item::text(c.x + 0.5, y + 1 + 3.2 * (grouped ? l + 1 : l), title[l]).points(6));
        top.add(Item::text(c.x + 0.5, y + 12.5, c.number).points(6));
        top.add(Item::line(c.x, ruleTop, c.x, y + 16, 0.1));
        // A column without a field gets its heading, number and rule, but nothing is printed under
        // it in the detail line.
        if (!c.field.isEmpty())
            line.add(Item::field(c.x + 0.5, 0.5, c.field, c.picture).points(7));
    }
    if (!form.upright.isEmpty())
        top.add(Item::text(form.uprightX, y + 14, form.upright).points(6).rotated(90));
    line.add(Item::line(0, 4.5, form.right, 4.5, 0.1));
}

// The header's right block: the organisation and the owner.
void addParties(Band &top, const OwnerShowListProfile &p, int phones)
{
    // The texts from the settings are fixed when the form is built, while the field items take the
    // owner and place from the joined tables. Those are named by table prefix and field, so
    // joinOwners has to have run on the print's view.
    const double x = 215;
    const QString owner = QString::fromLatin1(p.owners->prefix);
    top.add(Item::text(x, 0, QStringLiteral("Selekcijska organizacija:")).points(7))
        .add(Item::text(x, 3.5, setting("NAZIVFIRME")).points(7))
        .add(Item::text(x, 7, setting("ADRESA")).points(7))
        .add(Item::text(x, 10.5, setting("MESTO")).points(7))
        .add(Item::text(x, 15, QStringLiteral("Vlasnik:")).points(7))
        .add(Item::field(x, 18.5, owner + QStringLiteral(":IME"), QStringLiteral("@s40")).points(7))
        .add(Item::field(x, 22, owner + QStringLiteral(":ADRESA"), QStringLiteral("@s40")).points(7))
        .add(Item::field(x, 25.5, QString::fromLatin1(p.places->prefix) + QStringLiteral(":NAZIV"), QStringLiteral("@s30")).points(7));
    // The count works as a level: 0 prints no telephone, 1 the caption and the first number, 2
    // both numbers.
    if (phones > 0)
        top.add(Item::text(x, 29, QStringLiteral("Telefon:")).points(7))
            .add(Item::field(x + 12, 29, owner + QStringLiteral(":TELEFON1"), QStringLiteral("@s15")).points(7));
    if (phones > 1)
        top.add(Item::field(x + 36, 29, owner + QStringLiteral(":TELEFON2"), QStringLiteral("@s15")).points(7));
}

// The commission's three lines after each owner, and the page footer.
void addClosing(report::ReportDefinition &def, const OwnerShowListProfile &p, const ShowListForm &form,
                const QString &group)
{
    // The group's name has to match the one the print passes to addGroup. The first two lines come
    // from the form, the third is the profile's closing text shared by both forms.
    Band &end = def.addBand(Band::groupFooter(group, 20));
    end.add(Item::text(0, 3, form.commission[0]).points(8))
        .add(Item::text(0, 8, form.commission[1]).points(8))
        .add(Item::text(0, 13, p.closing).points(8).width(280));
    Band &foot = def.addBand(Band::pageFooter(8));
    foot.add(Item::text(245, 2, QStringLiteral("Strana"))).add(Item::pageNumber(257, 2, QStringLiteral("@n<<#")));
}

report::ReportDefinition formDefinition(const QString &reportName)
{
    report::ReportDefinition def(reportName);
    def.page.orientation = QPageLayout::Landscape;
    def.page.margins = QMarginsF(6, 6, 6, 6);
    return def;
}

// Despite its name this is the report day: a date chosen in the period comes before the clock's.
QString today() { return core::Picture::cached(QStringLiteral("@d5")).format(reportDay()); }

// The header's left block (the letterhead, the office under `office`, the
// stamp) and the form's title, its second line and the day of the record.
void addTitles(Band &top, const OwnerShowListProfile &p, const ShowListForm &form)
{
    // value() gives an empty text when the letterhead has fewer than two lines, where indexing
    // would go out of range.
    top.add(Item::text(0, 0, p.letterhead.value(0)).points(7).bold())
        .add(Item::text(0, 3.5, p.letterhead.value(1)).points(7))
        .add(Item::text(0, 9, form.office).points(7).bold())
        .add(Item::field(0, 12.5, QString::fromLatin1(p.offices->prefix) + QStringLiteral(":NAZIV1"), QStringLiteral("@s30")).points(7))
        .add(Item::text(20, 20, QStringLiteral("M.P.")).points(7))
        .add(Item::text(form.titleX, 0, form.title).points(11).bold())
        .add(Item::text(82, 6, p.inspected).points(8))
        .add(Item::text(92, 11, QStringLiteral("sačinjen dana: %1 godine.").arg(today())).points(8));
    if (form.breed)
        top.add(Item::field(100, 16, name(p.animals, p.animal.breed), QStringLiteral("@s25")).points(8));
    addParties(top, p, form.phones);
}

} // namespace

// Creates the work table anew and fills it with one INSERT ... SELECT over the owner's animals.
// Returns an empty text on success, otherwise the engine's code, a mark and the engine's words.
// The callback may be empty; if set, it is called once the table is open and again just before the
// insert runs.
QString fillNotShown(data::Session &session, const OwnerShowListProfile &p, const QString &owner, int workingYear,
                     NotShown rule, Matching matching, const std::function<void()> &opened)
{
    const bool supplement = matching == Matching::Supplement;
    data::TableAccess &work = session.access(*p.work);
    // The supplement and the ordinary list use different table names. The name is set first so
    // that the drop and the open apply to the chosen table. The drop's result is ignored, and only
    // a failed open stops the work.
    session.setName(data::NameVar{p.work->nameVariable}, supplement ? p.supplementTable : p.notShownTable);
    work.close();
    (void)work.drop();
    // The mark "#B" is left for one case: the rule by show day outside the supplement. All other
    // combinations report "#A".
    const QString mark = rule == NotShown::WithoutItem || supplement ? QStringLiteral(" #A ") : QStringLiteral(" #B ");
    // The engine's code and the rule's mark, then its words.
    const auto failed = [&mark](const data::Result &r) { return QString::number(r.code()) + mark + r.error().engineWords(); };
    if (data::Result r = work.open(); !r)
        return failed(r);
    if (opened)
        opened();
    const auto &a = p.animal;
    // Aliases in the statement: O is the animal, V its owner, K the item of the year.
    const QString A = QStringLiteral("O."), W = QStringLiteral("{") + common::label(*p.work) + QStringLiteral("}");
    QStringList workColumns;
    // The order of workFields has to match the ten values selected below. The second one is the
    // animal's identifier, and ownerShowList relies on that place when it joins the table.
    for (int f : p.workFields)
        workColumns << col(p.work, f);
    const QString herdBook = rule == NotShown::WithoutItem ? QStringLiteral("COALESCE(K.%1, '')").arg(col(p.items, p.itemId))
                             : supplement                  ? A + col(p.animals, a.herdBook)
                                                           : QStringLiteral("''");
    QString sql = QStringLiteral("INSERT INTO %1 (%2) SELECT %3, O.%4, O.%5, '.', %6, '', 0, '', O.%7, 0 FROM {%8} O"
                                 " JOIN {%9} V ON V.%10 = O.%11")
                      .arg(W, workColumns.join(QStringLiteral(", ")), supplement ? QStringLiteral("1") : QStringLiteral("0"),
                           col(p.animals, a.id), col(p.animals, a.tattoo), herdBook, col(p.animals, a.birthDay),
                           common::label(*p.animals), common::label(*p.owners), col(p.owners, p.ownerCode),
                           col(p.animals, a.owner));
    const QString inactive = col(p.owners, p.ownerInactive);
    // Culled animals and inactive owners are left out. The exclusion mark is not tested here; the
    // supplement print applies it through standardFilter.
    QString where = QStringLiteral(" WHERE COALESCE(O.%1, 0) = 0 AND COALESCE(V.%2, 0) = 0 AND V.%3 = :owner")
                        .arg(col(p.animals, a.culledDay), inactive, col(p.owners, p.ownerCode));
    QVariantMap values{{QStringLiteral("owner"), owner.trimmed()}};
    if (rule == NotShown::WithoutItem) {
        // The supplement finds an animal's item by identifier, the ordinary list by owner and
        // tattoo together.
        const QString on = supplement ? QStringLiteral("K.%1 = O.%2").arg(col(p.items, p.itemId), col(p.animals, a.id))
                                      : QStringLiteral("K.%1 = O.%2 AND K.%3 = O.%4")
                                            .arg(col(p.items, p.itemOwner), col(p.animals, a.owner),
                                                 col(p.items, p.itemTattoo), col(p.animals, a.tattoo));
        // The year is part of the join condition, not of WHERE, so an animal without an item that
        // year keeps its row with K empty. The IS NULL test then picks exactly those animals. With
        // the year in WHERE such rows would be lost.
        sql += QStringLiteral(" LEFT JOIN {%1} K ON %2 AND K.%3 = :year")
                   .arg(common::label(*p.items), on, col(p.items, p.itemYear));
        where += QStringLiteral(" AND K.%1 IS NULL").arg(col(p.items, p.itemYear));
        values.insert(QStringLiteral("year"), workingYear);
    } else {
        where += QStringLiteral(" AND (O.%1 < :from").arg(col(p.animals, a.showDay));
        where += supplement ? QStringLiteral(" OR O.%1 > :to)").arg(col(p.animals, a.showDay)) : QStringLiteral(")");
        // The period runs from 1 October of the year before to 30 September of the working year:
        // for 2024, from 1 October 2023 to 30 September 2024. A show day of 0 lies before it, so
        // the animal counts as not shown. Only the supplement also takes days after the end, and
        // :to is bound only when the statement contains it.
        values.insert(QStringLiteral("from"), core::dayNumber(QDate(workingYear - 1, 10, 1)));
        if (supplement)
            values.insert(QStringLiteral("to"), core::dayNumber(QDate(workingYear, 9, 30)));
    }
    data::Statement st(session, sql + where);
    st.bind(values);
    if (opened)
        opened();
    if (data::Result r = st.exec(); !r)
        return failed(r);
    return {};
}

// A report date of 0 in the period means that none was chosen, and the clock's day is used.
qint32 reportDay()
{
    const qint32 chosen = ui::AppState::instance().period().reportDate;
    return chosen != 0 ? chosen : core::Clock::current().today();
}

report::PdfDocumentInfo flockRecordDocument()
{
    report::PdfDocumentInfo info;
    info.title = info.subject = QStringLiteral("Zapisnik");
    info.author = QStringLiteral("Ovce");
    return info;
}

// The owner is read from the session's buffer once, while the report is being built; moving to
// another owner later does not change the print. The returned report keeps a reference to the
// profile in its record handler, so the profile has to outlive it.
std::unique_ptr<report::ViewReport> ownerShowList(data::Session &session, const OwnerShowListProfile &p,
                                                  const QString &reportName, bool supplement)
{
    const auto &a = p.animal;
    const QString owner = data::fieldValue(*p.owners, session.buffer(*p.owners), p.ownerCode).toString().trimmed();
    report::ReportDefinition def = formDefinition(reportName);
    Band &top = def.addBand(Band::pageHeader(52));
    addTitles(top, p, p.listForm);
    Band &line = def.addBand(Band::detail(5));
    addColumns(top, line, 35, p.listForm);
    def.addGroup({.name = QStringLiteral("owner"), .fields = {name(p.animals, a.owner)}});
    addClosing(def, p, p.listForm, QStringLiteral("owner"));

    auto print = std::make_unique<report::ViewReport>(session, *p.animals, def);
    data::View &v = print->view();
    joinOwners(v, p);
    // The inner join narrows the print to the animals in the work table. It comes after
    // joinOwners, whose parent positions count from the start of the view.
    if (supplement)
        v.join(*p.work, data::View::Join::Inner, {{a.id, p.workFields[1]}});
    v.orderByKey(p.animalsOrder);
    // The 0 is the animals' position in the view. The owner's condition is added to the standard
    // one, so excluded and culled animals stay out of the supplement too.
    print->setBaseFilter(C::compare(0, a.owner, C::Op::Equal, owner) && standardFilter(p));
    print->controller().setDocumentInfo(flockRecordDocument());
    // These names run parallel to the first index of the profile's measures, so a change of order
    // here has to be made there as well.
    const QStringList measures = {QStringLiteral("VG"), QStringLiteral("DT"), QStringLiteral("SG"), QStringLiteral("DG"),
                                  QStringLiteral("OG"), QStringLiteral("OPC"), QStringLiteral("OT"), QStringLiteral("SK")};
    print->setStartValues({{QStringLiteral("RB"), 0}});
    // Numbers the animals and picks one of three measuring sets for each. With days in the first
    // and third sets, the third is used; with no day at all, every measure and the weight are set
    // to 0, so nothing is carried over from the previous animal.
    print->onRecord([&p, measures](report::ReportEngine &e, const report::Row &row) {
        const auto &a = p.animal;
        e.setValue(QStringLiteral("RB"), e.value(QStringLiteral("RB")).toInt() + 1);
        int chosen = -1;
        for (int set = 0; set < 3; ++set)
            if (row.value(name(p.animals, a.measureDays[set])).toInt() != 0)
                chosen = set;   // the last set with a date wins
        for (int m = 0; m < 8; ++m)
            e.setValue(measures[m], chosen < 0 ? 0 : row.value(name(p.animals, a.measures[m][chosen])).toInt());
        // The weight is cut to whole units, not rounded: 62.9 prints as 62.
        e.setValue(QStringLiteral("TEZ"),
                   chosen < 0 ? 0 : int(std::trunc(row.value(name(p.animals, a.weights[chosen])).toDouble())));
    });
    return print;
}

// Covers the animals of all owners, since only the standard filter applies, and sets no measures,
// only the running number.
std::unique_ptr<report::ViewReport> blankShowList(data::Session &session, const OwnerShowListProfile &p,
                                                  const QString &reportName)
{
    const auto &a = p.animal;
    report::ReportDefinition def = formDefinition(reportName);
    Band &top = def.addBand(Band::pageHeader(52));
    addTitles(top, p, p.blankForm);
    Band &line = def.addBand(Band::detail(5));
    addColumns(top, line, 35, p.blankForm);
    def.addGroup({.name = QStringLiteral("owner"), .fields = {name(p.animals, a.owner)}});
    addClosing(def, p, p.blankForm, QStringLiteral("owner"));
    auto print = std::make_unique<report::ViewReport>(session, *p.animals, def);
    joinOwners(print->view(), p);
    print->view().orderByKey(p.animalsOrder);
    print->setBaseFilter(standardFilter(p));
    print->controller().setDocumentInfo(flockRecordDocument());
    print->setStartValues({{QStringLiteral("RB"), 0}});
    // Each owner's animals numbered from 1.
    auto last = std::make_shared<QString>();
    const QString ownerField = name(p.animals, a.owner);
    // The number restarts whenever the owner differs from the record before: owners A, A, B give
    // 1, 2, 1. This needs an order that keeps an owner's animals together. The previous owner sits
    // behind a shared pointer because the handler's own captures are constant between calls.
    print->onRecord([last, ownerField](report::ReportEngine &e, const report::Row &row) {
        const QString owner = row.value(ownerField).toString();
        e.setValue(QStringLiteral("RB"), owner == *last ? e.value(QStringLiteral("RB")).toInt() + 1 : 1);
        *last = owner;
    });
    return print;
}

} // namespace common::shows
