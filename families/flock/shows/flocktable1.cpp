/*
 * Builds an owner's TABELA 1: reads the animals and, if asked, the young from the birth register,
 * then optionally stores the lines in the central table and prints them. runFlockTable1 leads the
 * whole path: it asks the questions, has readFlockTable1 fill a Table1 through a Table1Builder,
 * sends, orders, and runs the report from flockTable1Definition. The profile supplies the tables,
 * field numbers, category texts and columns, so the code names few columns itself. The reading
 * yields two lists of the same lines: the table's, which is reordered for the print, and the one
 * in reading order, which is sent.
 */
#include "flocktable1.h"

#include "common/roles/rolemap.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/data/view.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/row.h"
#include "platform/report/valuescope.h"
#include "platform/report/viewrowsource.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedure.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtCore/QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace flock::shows {
using namespace ::common;
using namespace ::common::shows;

namespace {

using report::Band;
using report::Item;

QString t1Column(const data::TableDef *table, int field) { return common::fieldColumn(*table, field); }
// The name under which a view's row holds a field, prefix and field name joined by a colon;
// t1Column serves the SQL texts instead.
QString rowName(const data::TableDef *table, int field)
{
    return QString::fromLatin1(table->prefix) + u':' + QString::fromLatin1(table->fields[field].name);
}
// Identifiers and tattoos are compared in this form, so that blanks at the ends and letter case
// make no difference.
QString t1Key(const QString &id) { return id.trimmed().toUpper(); }

// The days the categories are told by: the young of the birth register against
// 30 September of the current year.
qint32 referenceDay(qint32 today) { return core::dayNumber(core::yearOf(today), 9, 30); }

// The functions stored here keep a reference to `p`, so the result must not outlive the profile it
// was made from.
Table1Profile classification(const FlockTable1Profile &p)
{
    Table1Profile t;
    t.categories = p.totals;
    t.animalCategory = [&p](const Table1Animal &a, const Table1Options &o) {
        QString category = p.female;
        if (a.heifer) {
            const qint32 age = o.today - a.born;
            // Counted from today, not from 30 September: up to 182 days is newborn, 183 to 365
            // yearling, 366 and more older.
            category = age > 365 ? p.older : age < 183 ? p.newborn : p.yearling;
        }
        // The sex matters where the category is still the grown female's; a young male keeps the
        // category of his age.
        if (a.sex.trimmed() == u"M"_s && category == p.female)
            category = p.male;
        return category;
    };
    t.calfCategory = [&p](const Table1Calf &c, const Table1Options &o) {
        // The young already in the register of animals get no category here; they are told by
        // animalCategory when their own row is read.
        if (c.calfInRegister)
            return QString();
        // Against 30 September, one born on 1 April is 182 days old and newborn, one born on 31
        // March is 183 and yearling. A birth after 30 September gives a negative difference and is
        // newborn too.
        return referenceDay(o.today) - c.calved < 183 ? p.newborn : p.yearling;
    };
    t.herdBookText = [](const Table1Animal &a) { return a.herdBook.trimmed(); };
    t.registerText = [](const Table1Animal &) { return QString(); };
    t.calfRegisterText = [](const Table1Calf &) { return QString(); };
    return t;
}

struct Titled
{
    FlockTable1Column column;
    double width;
    const char16_t *title;
    QString field, picture;
};

const QList<Titled> &columnLayout()
{
    // The widths add up to 194, which is kWidth. The field names must match those t1Rows writes,
    // except "RB", which t1Rows does not set.
    static const QList<Titled> layout{
        {FlockTable1Column::Line, 13, u"Ред.бр.", u"RB"_s, u"@n5"_s},
        {FlockTable1Column::Id, 34, u"ИД број грла", u"ID"_s, u"@s19"_s},
        {FlockTable1Column::Tattoo, 22, u"Тетовир", u"TETOVIR"_s, u"@s10"_s},
        {FlockTable1Column::HerdBook, 36, u"Број у ГМЕ", u"HB"_s, u"@s20"_s},
        {FlockTable1Column::Category, 42, u"Категорија стоке", u"KATEGORIJA"_s, u"@s29"_s},
        {FlockTable1Column::Show, 47, u"Ред.бр. са селекцијске смотре", u"SMOTRA"_s, u"@n7b"_s}};
    return layout;
}

QList<Titled> columnsOf(const FlockTable1Profile &p)
{
    QList<Titled> out;
    // The profile's order decides the order on paper, and a column it names twice comes out twice.
    for (FlockTable1Column c : p.columns)
        for (const Titled &t : columnLayout())
            if (t.column == c)
                out.append(t);
    return out;
}

// The title box and the detail's closing lines are drawn to this width whatever columns the
// profile chooses, so the chosen widths should add up to it.
constexpr double kWidth = 194;

// The boxed column titles at `y`; the first page's copy writes "Ред.бр" without its point.
void addT1Titles(Band &band, const QList<Titled> &columns, double y, bool first)
{
    band.add(Item::box(0, y, kWidth, 7));
    double x = 0;
    for (const Titled &c : columns) {
        if (x > 0)
            band.add(Item::line(x, y, x, y + 7));
        QString title = QString::fromUtf16(c.title);
        if (first && c.column == FlockTable1Column::Line)
            title.chop(1);
        band.add(Item::text(x + 1, y + 1.5, title).points(7));
        x += c.width;
    }
}

report::MemoryRowSource t1Rows(const QList<Table1Line> &lines)
{
    // The values stand under the plain names the layout's fields ask for, not under the view's
    // prefixed names.
    report::MemoryRowSource rows;
    for (const Table1Line &l : lines)
        rows.append(report::Row{{u"ID"_s, l.id},
                                {u"TETOVIR"_s, l.tattoo},
                                {u"KATEGORIJA"_s, l.category},
                                {u"HB"_s, l.herdBook},
                                {u"SMOTRA"_s, l.showNumber}});
    return rows;
}

QString t1Setting(const QString &name) { return ui::AppState::instance().setting(name).trimmed(); }

} // namespace

QStringList flockTable1Orders()
{
    // orderFlockTable1 finds the chosen order by its place in this list, so a new order or a moved
    // one must be changed there as well. The first has no branch of its own and falls to
    // sortTable1Lines.
    return {u"PO KATEKORIJI"_s, u"PO RED. BR. NA SMOTRI"_s, u"PO ID BROJU"_s, u"PO TETOVIRU BROJU"_s};
}

// Reads the animals first, then the births, and lets the builder make one table of both. A failure
// at any step returns an empty table with the text in `error` and leaves `sent` untouched, so the
// caller must look at `error` before using either.
Table1 readFlockTable1(data::Session &session, const FlockTable1Profile &p, const FlockTable1Owner &owner,
                       const FlockTable1Run &run, QList<Table1Line> *sent, QString *error,
                       const Table1Progress &progress)
{
    using C = data::Condition;
    const Table1Profile profile = classification(p);
    Table1Options options;
    options.today = run.today;
    options.youngStock = run.youngStock;
    Table1Builder builder(profile, options);
    Table1ReadCount counted(progress);
    QStringList readOrder;
    auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return Table1();
    };
    {
        // The owner's animals through the register's view, so that a list's query reads as it does there.
        data::View view(session, *p.animals);
        view.orderByKey(p.ownerTattooOrder);
        report::ViewRowSource rows(view);
        const auto &a = p.animal;
        // Takes the owner's animals that are not culled, have an identifier and are not left out.
        // COALESCE lets a column without a value count as 0 or as empty text, where a bare
        // comparison would drop the row.
        rows.setBaseFilter(C::sql(u"{t0}.%1 = :owner AND COALESCE({t0}.%2, 0) = 0 AND COALESCE({t0}.%3, '') <> '' "
                                  "AND COALESCE({t0}.%4, 0) = 0"_s
                                      .arg(t1Column(p.animals, a.owner), t1Column(p.animals, a.culled), t1Column(p.animals, a.id),
                                           t1Column(p.animals, a.excluded)),
                                  {{u"owner"_s, owner.code.trimmed()}}));
        QString failed;
        // The list's query narrows the base filter further; a blank query is not applied at all.
        if (!rows.open(&failed) || (!run.query.trimmed().isEmpty() && !rows.applyFilter(run.query, &failed)))
            return fail(failed);
        const QString id = rowName(p.animals, a.id), tattoo = rowName(p.animals, a.tattoo),
                      sex = rowName(p.animals, a.sex), born = rowName(p.animals, a.born),
                      young = rowName(p.animals, a.young), herdBook = rowName(p.animals, a.herdBook),
                      show = rowName(p.animals, a.show);
        report::Row row;
        while (rows.next(row)) {
            counted.animal();
            Table1Animal animal;
            animal.id = row.value(id).toString();
            animal.tattoo = row.value(tattoo).toString();
            animal.sex = row.value(sex).toString();
            animal.born = row.value(born).toInt();
            animal.heifer = row.value(young).toInt() != 0;
            animal.herdBook = row.value(herdBook).toString();
            animal.showNumber = row.value(show).toInt();
            builder.addAnimal(animal);
            // The order of reading is kept apart by key, because the sent list needs it and the
            // finished table need not follow it.
            readOrder.append(t1Key(animal.id));
        }
        rows.close();
        // Asked after the loop, so that a read broken off halfway is reported and not taken for a
        // complete flock.
        if (!rows.readError().isEmpty())
            return fail(rows.readError());
    }
    if (run.youngStock) {
        const auto &b = p.birth;
        const data::TableDef *t = p.births;
        QStringList uses;
        // One named parameter for each use that means the animal is gone; the same names are bound
        // below. With no such uses the condition is left out, since an empty IN list is not valid
        // SQL.
        for (int i = 0; i < p.goneUses.size(); ++i)
            uses << u":use%1"_s.arg(i);
        // The fifth column tells whether the identifier stands in the register of animals. That
        // search has no condition on the owner, so an animal registered under another owner is
        // found too.
        QString sql = u"SELECT y.%1, y.%2, y.%3, y.%4, CASE WHEN EXISTS (SELECT 1 FROM {%5} a WHERE a.%6 = y.%1) "
                      "THEN 1 ELSE 0 END FROM {%7} y WHERE y.%8 = :owner AND COALESCE(y.%1, '') <> '' "
                      "AND COALESCE(y.%9, '') <> :defect AND y.%3 >= :from"_s
                          .arg(t1Column(t, b.id), t1Column(t, b.tattoo), t1Column(t, b.day), t1Column(t, b.defect),
                               QString::fromLatin1(p.animals->label), t1Column(p.animals, p.animal.id),
                               QString::fromLatin1(t->label), t1Column(t, b.owner), t1Column(t, b.description));
        if (!uses.isEmpty())
            sql += u" AND COALESCE(y.%1, '') NOT IN (%2)"_s.arg(t1Column(t, b.use), uses.join(u", "));
        data::Statement st(session, sql + u" ORDER BY y.%1, y.%2"_s.arg(t1Column(t, b.day), t1Column(t, b.tattoo)));
        st.bind(u"owner"_s, owner.code.trimmed());
        st.bind(u"defect"_s, p.defectDescription);
        // For a run in 2025 the births count from 30 September 2024 on. Later births are not cut
        // off, as there is no upper limit.
        st.bind(u"from"_s, referenceDay(run.today) - 365);
        for (int i = 0; i < p.goneUses.size(); ++i)
            st.bind(u"use%1"_s.arg(i), p.goneUses[i]);
        data::Result r = session.access(*t).open();
        if (r)
            r = st.exec();
        if (!r)
            return fail(r.text());
        while (st.next()) {
            counted.calving();
            // The test for an empty mark is needed because every text starts with the empty text,
            // and without it each birth would be skipped. The births skipped here have already
            // been counted for the progress.
            if (!p.foreignMark.isEmpty() && st.value(3).toString().startsWith(p.foreignMark))
                continue;
            Table1Calf young;
            young.id = st.value(0).toString();
            young.tattoo = st.value(1).toString();
            young.calved = st.value(2).toInt();
            young.calfInRegister = st.value(4).toInt() != 0;
            builder.addCalf(young);
            // One that is in the register gets its place in the order from its own animal row, if
            // that was read above.
            if (!young.calfInRegister)
                readOrder.append(t1Key(young.id));
        }
        if (r = st.readResult(); !r)
            return fail(r.text());
    }
    Table1 table = builder.finish();
    // The totals count the lines listed: an animal whose identifier is listed already counts no more.
    table.counts.clear();
    // Counted anew from the lines, so the printed totals agree with the list.
    for (const Table1Line &l : std::as_const(table.lines))
        ++table.counts[l.category];
    if (sent) {
        // The lines in the order read, each identifier once (as listed).
        QHash<QString, qsizetype> at;
        for (qsizetype i = 0; i < table.lines.size(); ++i)
            at.insert(t1Key(table.lines[i].id), i);
        sent->clear();
        // Each key is taken out of the hash once its line is sent: keys read as A, B, A give the
        // lines A, B. A key without a line in the table is passed over.
        for (const QString &k : std::as_const(readOrder)) {
            const auto it = at.find(k);
            if (it == at.end())
                continue;
            sent->append(table.lines[*it]);
            at.erase(it);
        }
    }
    return table;
}

void orderFlockTable1(QList<Table1Line> &lines, const QString &order)
{
    // Equal show numbers or tattoos are ordered by identifier, so the print does not depend on the
    // order read. Tattoos are compared as text. A text that matches none of the orders sorts like
    // the first one.
    const QStringList orders = flockTable1Orders();
    auto byId = [](const Table1Line &a, const Table1Line &b) { return t1Key(a.id) < t1Key(b.id); };
    if (order == orders[1])
        std::stable_sort(lines.begin(), lines.end(), [&](const Table1Line &a, const Table1Line &b) {
            return a.showNumber != b.showNumber ? a.showNumber < b.showNumber : byId(a, b);
        });
    else if (order == orders[2])
        std::stable_sort(lines.begin(), lines.end(), byId);
    else if (order == orders[3])
        std::stable_sort(lines.begin(), lines.end(), [&](const Table1Line &a, const Table1Line &b) {
            const QString x = t1Key(a.tattoo), y = t1Key(b.tattoo);
            return x != y ? x < y : byId(a, b);
        });
    else
        sortTable1Lines(lines);
}

QString flockTable1Mark(int organisation, const QDateTime &at)
{
    // Organisation 7 on 3 May 2024 at 14:15:00 gives "007-2024-05-03-141500". Outside 0 to 999 the
    // mark is empty, which runFlockTable1 takes as a reason not to send.
    if (organisation < 0 || organisation > 999)
        return QString();
    return u"%1-%2"_s.arg(organisation, 3, 10, QLatin1Char('0')).arg(at.toString(u"yyyy-MM-dd-HHmmss"_s));
}

// Stores the lines under one mark, numbered in the order given. The organisation must be one
// flockTable1Mark accepts, because the search for a free mark counts on the mark changing with
// each second.
FlockTable1Sent sendFlockTable1(data::Session &session, const FlockTable1Profile &p, const FlockTable1Owner &owner,
                                const QList<Table1Line> &lines, int organisation, const QDateTime &at)
{
    FlockTable1Sent out;
    const QString table = u"{%1}"_s.arg(QString::fromLatin1(p.central->label));
    const QString registration = t1Setting(p.registrationNumberSetting);
    QString office;
    {
        data::Statement st(session, u"SELECT %1 FROM {%2} WHERE %3 = :office"_s.arg(
                                        t1Column(p.offices, p.officeNumber), QString::fromLatin1(p.offices->label),
                                        t1Column(p.offices, p.officeCode)));
        st.bind(u"office"_s, owner.office);
        // When the office is not found or cannot be read, its number stays empty and the sending
        // goes on.
        if (session.access(*p.offices).open() && st.exec() && st.next())
            office = st.value(0).toString().trimmed();
    }
    // The search for a free mark and all the inserts share one transaction, and the first failed
    // step ends it with its result.
    const data::Result result = data::Transaction::run(session, [&]() -> data::Result {
        if (data::Result opened = session.access(*p.central).open(); !opened)
            return opened;
        // A mark the organisation sent under already (two runs in one second) moves on a second.
        QDateTime t = at;
        for (;; t = t.addSecs(1)) {
            out.mark = flockTable1Mark(organisation, t);
            data::Statement used(session, u"SELECT COUNT(*) FROM %1 WHERE IDOOO = :org AND OZNAKA = :mark"_s.arg(table));
            // Marks are compared within the organisation's registration number, so another
            // organisation's equal mark does not matter. If the mark ending in 141500 is taken,
            // 141501 is tried next.
            used.bind(u"org"_s, registration);
            used.bind(u"mark"_s, out.mark);
            if (data::Result r = used.exec(); !r)
                return r;
            if (!used.next() || used.value(0).toInt() == 0)
                break;
        }
        data::Statement insert(session, u"INSERT INTO %1 (IDOOO, IDROO, IDPKPO, RB, ID, TETOVIR, KATEGORIJA, HB, REGBR, "
                                        "SMOTRA, OZNAKA, VREME) VALUES (:org, :office, :holding, :rb, :id, :tattoo, "
                                        ":category, :hb, '', :show, :mark, :time)"_s
                                            .arg(table));
        // Read once for all lines and straight from the clock, so it can differ from the time in
        // the mark, which was fixed earlier and may have moved on.
        const QString time = core::Clock::current().now().toString(u"yyyy-MM-dd HH:mm:ss"_s);
        int rb = 0;
        for (const Table1Line &l : lines) {
            // The statement is prepared once, and all its values are bound again for each line.
            insert.bind(u"org"_s, registration);
            insert.bind(u"office"_s, office);
            insert.bind(u"holding"_s, owner.holdingNumber.trimmed());
            insert.bind(u"rb"_s, ++rb);
            insert.bind(u"id"_s, l.id);
            insert.bind(u"tattoo"_s, l.tattoo);
            insert.bind(u"category"_s, l.category);
            insert.bind(u"hb"_s, l.herdBook);
            insert.bind(u"show"_s, l.showNumber);
            insert.bind(u"mark"_s, out.mark);
            insert.bind(u"time"_s, time);
            if (data::Result r = insert.exec(); !r)
                return r;
        }
        out.rows = rb;
        return {};
    });
    out.sent = bool(result);
    if (!out.sent) {
        // The mark was set while searching, before anything could be inserted; clearing it keeps a
        // failed sending's mark off the print.
        out.mark.clear();
        out.rows = 0;
        out.failure = result.text();
    }
    return out;
}

QStringList flockTable1Holdings(data::Session &session, const FlockTable1Profile &p, const QString &owner)
{
    QStringList out;
    data::Statement st(session, u"SELECT %1 FROM {%2} WHERE %3 = :owner ORDER BY %1"_s.arg(
                                    t1Column(p.holdings, p.holdingId), QString::fromLatin1(p.holdings->label),
                                    t1Column(p.holdings, p.holdingOwner)));
    st.bind(u"owner"_s, owner.trimmed());
    // Three at most, as many as the heading's block has lines for. A failed read gives an empty
    // list, and the heading then shows no holding.
    if (session.access(*p.holdings).open() && st.exec())
        while (out.size() < 3 && st.next())
            out.append(st.value(0).toString().trimmed());
    return out;
}

Table1Heading flockTable1Heading(const FlockTable1Profile &p, const FlockTable1Owner &owner, const QStringList &holdings)
{
    // Place, joining text and address are cut together to 40 characters, so a long place name
    // shortens the address.
    return {owner.name.trimmed(), (owner.placeName.trimmed() + p.addressJoin + owner.address.trimmed()).left(40),
            holdings, QString()};
}

report::ReportDefinition flockTable1Definition(const FlockTable1Profile &p, const Table1 &table,
                                               const Table1Heading &heading, const QString &mark)
{
    report::ReportDefinition def(p.name);
    def.page.orientation = QPageLayout::Portrait;
    def.page.margins = QMarginsF(6, 6, 10, 6);
    const QList<Titled> columns = columnsOf(p);
    Band &header = def.addBand(Band::pageHeader(10));
    addT1Titles(header, columns, 2, false);
    // The first page carries its column titles inside the holding's block, so the page header
    // starts on the second.
    header.visibleWhen = [](const report::ValueScope &scope) { return scope.pageNumber() > 1; };
    auto bold = [](Item item) { return item.points(10).bold(); };
    // The holding's block and the totals stand only around list lines.
    if (!table.lines.isEmpty()) {
        // The height given here is provisional; it is set again below, once the number of summary
        // rows is known.
        Band &block = def.addBand(Band::reportHeader(118));
        block.add(bold(Item::text(50, 1, p.title)))
            .add(bold(Item::text(1, 9, u"Произвођач:"_s)))
            .add(bold(Item::text(31, 9, heading.owner.left(25))))
            .add(bold(Item::text(1, 14, u"Адреса:"_s)))
            .add(bold(Item::text(23, 14, heading.address.left(40))))
            .add(bold(Item::text(1, 19, u"ИД број:"_s)));
        // The lines stand at 19, 24 and 29, above the summary's title at 37, so a fourth would not
        // fit this spacing.
        for (int i = 0; i < 3 && i < heading.holdings.size(); ++i)
            block.add(bold(Item::text(23, 19 + 5 * i, heading.holdings[i].left(12))));
        block.add(bold(Item::text(4, 37, u"1. Укупан број грла у систему уматичења на газдинству (по категоријама)"_s)));
        const double top = 44, row = 7;
        // One row more than the summary has, for its heading. With five summary rows the box ends
        // at 44 + 7 * 6 = 86, the column titles start at 96 and the block is 103 high.
        const double bottom = top + row * double(p.summaryRows.size() + 1);
        block.add(Item::box(0, top, 136, bottom - top))
            .add(Item::line(100, top, 100, bottom))
            .add(bold(Item::text(3, top + 1.5, u"Категорија стоке"_s)))
            .add(bold(Item::text(104, top + 1.5, u"Број грла"_s)));
        for (int i = 0; i < p.summaryRows.size(); ++i) {
            const double y = top + row * (i + 1);
            block.add(Item::line(0, y, 136, y)).add(Item::text(3, y + 1.5, p.summaryRows[i]).points(9));
        }
        block.add(bold(Item::text(3, bottom + 3, u"2. Списак грла у систему уматичења"_s)));
        addT1Titles(block, columns, bottom + 10, true);
        block.height = bottom + 17;
        const core::Picture &count = core::Picture::cached(u"@n-14"_s);
        Band &totals = def.addBand(Band::reportFooter(4 + 5 * double(p.totals.size())));
        for (int i = 0; i < p.totals.size(); ++i)
            totals.add(Item::text(3, 2 + i * 5, p.totals[i].printed))
                .add(Item::text(30, 2 + i * 5, count.format(QVariant(table.counts.value(p.totals[i].text)))));
    }
    Band &detail = def.addBand(Band::detail(6));
    double x = 0;
    for (const Titled &c : columns) {
        // Each cell draws its left edge, and the lines after the loop close the row at the right
        // and below. The top edge comes from the titles' box or the row before.
        detail.add(Item::line(x, 0, x, 6)).add(Item::field(x + 1, 1, c.field, c.picture));
        x += c.width;
    }
    detail.add(Item::line(kWidth, 0, kWidth, 6)).add(Item::line(0, 6, kWidth, 6));
    def.addBand(Band::pageFooter(6))
        .add(Item::text(0, 0, mark))
        .add(Item::text(174, 0, u"Strana"_s))
        .add(Item::pageNumber(184, 0));
    return def;
}

// Gives Cancelled without a session, without a chosen order, with an unusable organisation number
// or after a failed read. A failed sending only shows a message, and the table is printed all the
// same, without a mark.
ui::ResponseCode runFlockTable1(const ui::ProcedureCall &call, const FlockTable1Profile &p,
                                const FlockTable1Owner &owner, const QString &query, report::PageSink *sink)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    data::Session &session = *call.session;
    QWidget *parent = call.caller;
    const std::optional<QString> order = reportui::chooseOrder(flockTable1Orders(), parent);
    if (!order)
        return ui::ResponseCode::Cancelled;
    // The buttons are numbered from 1, so 1 is "Da"; the young stock's question below reads its
    // answer the same way.
    const bool send = ui::MessageBox::show(u"Konacna vrezija TABELE 1, zelite li je automatski poslati i u GOO?"_s,
                                           u"eTABELA1"_s, ui::MessageIcon::Question, u"Da|Ne"_s, 2, false, parent)
                      == 1;
    const QDateTime at = core::Clock::current().now();
    const QString organisationText = t1Setting(p.organisationIdSetting);
    const int organisation = organisationText.toInt();
    // Checked before the reading, so that the user does not wait for a table that cannot be sent.
    if (send && flockTable1Mark(organisation, at).isEmpty()) {
        ui::MessageBox::show(u"ID organizacije u GOO (%1) ima više od tri cifre: TABELA 1 se ne može poslati."_s
                                 .arg(organisationText),
                             u"eTABELA1"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, parent);
        return ui::ResponseCode::Cancelled;
    }
    FlockTable1Run run;
    run.today = ui::AppState::instance().today();
    run.query = query;
    run.youngStock = ui::MessageBox::show(u"Preuzmi i grla iz registra jagnjenja?"_s, u"TABELA 1"_s,
                                          ui::MessageIcon::Question, u"Da|Ne"_s, 2, false, parent)
                     == 1;
    QList<Table1Line> sent;
    QString error;
    // The reading fills `sent` and `error` through the references captured here, beside the table
    // it returns.
    Table1 table = readTable1InWindow(
        session, *p.animals, *p.births,
        [&](const Table1Progress &progress) { return readFlockTable1(session, p, owner, run, &sent, &error, progress); },
        parent);
    if (!error.isEmpty()) {
        ui::MessageBox::show(u"# "_s + error, QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, parent);
        return ui::ResponseCode::Cancelled;
    }
    QString mark;
    if (send) {
        // Sends the lines in the order read; the order chosen for the print is applied to the
        // table's own lines afterwards and does not reach the central rows.
        const FlockTable1Sent out = sendFlockTable1(session, p, owner, sent, organisation, at);
        mark = out.mark;
        if (!out.sent)
            ui::MessageBox::show(u"Greska prilikom slanja u GOO. Pokusajte ponovo."_s, QString(), ui::MessageIcon::None,
                                 u"&OK"_s, 1, false, parent);
    }
    orderFlockTable1(table.lines, *order);
    const Table1Heading heading = flockTable1Heading(p, owner, flockTable1Holdings(session, p, owner.code));
    const report::ReportDefinition definition = flockTable1Definition(p, table, heading, mark);
    report::MemoryRowSource rows = t1Rows(table.lines);
    Table1Lines processor(rows);
    report::ReportController controller(definition, processor);
    report::ReportRequest request;
    // With a sink the report goes straight to it and runReport is passed by, but the questions
    // above are asked all the same.
    if (sink) {
        controller.setFixedOutput(sink);
        controller.setCountsAsRunning(false);
        return controller.run(request) == report::ReportOutcome::Completed ? ui::ResponseCode::Completed
                                                                            : ui::ResponseCode::Cancelled;
    }
    controller.setProgressTitle(u"Report T1"_s);
    return reportui::runReport(controller, request, parent);
}

} // namespace flock::shows
