/*
 * Builds and runs the printed list of closed lactations. ClosedPrintNames::of turns the profile's
 * columns into report field names, definition() lays out the bands with them, and the constructor
 * joins the tables that supply those fields. In a run, startReport puts the heading values into
 * the engine and, when a send hook is set, reads the rows into BufferedRows and hands them over.
 * Processor then numbers each row and works out its dam cells. The filter and the hook have to be
 * in place before the run starts.
 */
#include "families/cattle/lactationlists/closedlactationprint.h"

#include "families/cattle/reproduction/cardforms.h"

#include "platform/core/clippedtext.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/data/view.h"
#include "platform/report/item.h"
#include "platform/report/pagecheck.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportengine.h"
#include "platform/report/valuescope.h"
#include "platform/report/viewrowsource.h"

using namespace Qt::StringLiterals;

namespace cattle::lactation {
using namespace ::common;
using namespace ::common::lactation;

using namespace report;

namespace {

// The column titles: a box with up to three lines of text.
void titleBox(Band &band, double x, double w, const QStringList &lines, double y = 30, double h = 22)
{
    // With the default y of 30 the lines start at 31, 35 and 39 and the last ends at 43, inside
    // the box that ends at 52. An empty list draws the box alone.
    band.add(Item::box(x, y, w, h, 0.1));
    for (int i = 0; i < lines.size(); ++i)
        band.add(Item::text(x + 0.5, y + 1 + 4 * i, lines[i]).size(w - 1, 4).points(6.5).align(Align::Center));
}

// The width belongs to the cell, so figures of one column share a right edge. A caller can still
// override the alignment, as the row number does.
Item number(double x, double y, const QString &field, const QString &picture, double w)
{
    return Item::field(x, y, field, picture).width(w).align(Align::Right);
}

// The summary of the period and breed: the rows counted over `scope`.
void addSummary(Band &band, const ClosedPrintOptions &o, const ClosedPrintNames &n, TotalScope scope,
                const QString &group)
{
    // With the group scope, the group name must be the one whose footer this band is, or the
    // totals would not belong to the owner just printed.
    band.add(Item::text(0, 2, u"У периоду од"_s));
    band.add(Item::field(22, 2, u"ODDATUMA"_s, u"@d5"_s));
    band.add(Item::text(38, 2, u"до"_s));
    band.add(Item::field(44, 2, u"DODATUMA"_s, u"@d5"_s));
    band.add(Item::text(60, 2, u"закључено је укупно"_s));
    // Counts rows, not animals: a cow with two closed lactations in the list counts twice.
    band.add(Item::total(92, 2, TotalKind::Count, QString(), u"@n6"_s).width(12).align(Align::Right).over(scope, group));
    // The breed follows the words before it a space apart, "расе" a space after
    // it, however long the breed's name.
    const QString cows = u"лактација крава"_s;
    band.add(Item::text(106, 2, cows));
    // The width is measured in a default FontSpec, so giving the words before it another font
    // means measuring with that font here too.
    band.add(Item::computed(106 + report::textWidthMm(cows, FontSpec()) + 1.5, 2, [](const ValueScope &v) {
        return QVariant(v.value(u"IZABRANARASA"_s).toString().trimmed().left(10) + u" расе"_s);
    }));
    // The received form shows two average milk yields, the whole lactation above the standard one.
    // They take the left edge and width of the milk title box, 141 and 14, so they stand under
    // that column.
    if (o.summary == PrintSummary::Received) {
        band.add(Item::total(141, 7, TotalKind::Average, n.yields[0][0], u"@n7."_s).width(14).align(Align::Right)
                     .over(scope, group));
        band.add(Item::total(141, 11, TotalKind::Average, n.yields[1][0], u"@n7."_s).width(14).align(Align::Right)
                     .over(scope, group));
        band.add(Item::text(210, 9, u"ПРИМИО"_s));
        band.add(Item::field(226, 9, n.ownerName, u"@s35"_s));
    } else {
        band.add(Item::field(200, 9, u"KADAR2"_s, u"@s30"_s));
        band.add(Item::line(200, 13, 270, 13, 0.1));
        band.add(Item::text(200, 14, u"(основна одгајивачка организација)"_s));
    }
}

// Strips blanks at the end only; leading ones stay and count towards the widths cut later. A text
// of nothing but blanks becomes empty.
QString trimmedText(const QVariant &v)
{
    QString s = v.toString();
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

// Every row of the run read first when a send is waiting for them; then
// served from memory, so what is laid out is what was sent.
class BufferedRows : public RowSource
{
public:
    explicit BufferedRows(RowSource &inner) : m_inner(inner) {}
    // Drops whatever an earlier run buffered and goes back to reading straight through. For that
    // reason readAll() must come after open(): opening afterwards would throw its rows away.
    bool open(QString *error) override
    {
        m_buffered = false;
        m_rows.clear();
        m_at = 0;
        return m_inner.open(error);
    }
    bool applyFilter(const QString &filter, QString *error) override { return m_inner.applyFilter(filter, error); }
    // Once buffered, the count is that of the rows held, so it agrees with what next() will serve.
    std::optional<qint64> count() override { return m_buffered ? qint64(m_rows.size()) : m_inner.count(); }
    bool next(Row &row) override
    {
        if (!m_buffered)
            return m_inner.next(row);
        if (m_at >= m_rows.size())
            return false;
        row = m_rows[m_at++];
        return true;
    }
    QString readError() const override { return m_inner.readError(); }
    bool failureWorded() const override { return m_inner.failureWorded(); }
    void close() override { m_inner.close(); }

    // Drains the inner source, then switches next() over to memory. It must run before the first
    // next(), since a row already taken would be missing from the list. After a read failure the
    // rows read so far are kept, and readError() still gives the inner source's reason.
    const QList<Row> &readAll()
    {
        Row row;
        while (m_inner.next(row))
            m_rows.append(row);
        m_buffered = true;
        return m_rows;
    }

private:
    RowSource &m_inner;
    QList<Row> m_rows;
    qsizetype m_at = 0;
    bool m_buffered = false;
};

// Fills the cells that are no plain column: the running number, the name with tattoo, and the
// dam's data. It keeps a reference to the names, so their owner must outlive it.
class Processor : public RecordProcessor
{
public:
    Processor(RowSource &rows, const ClosedPrintNames &names)
        : RecordProcessor(rows), m_names(names)
    {
    }
    Action onRecord(ReportEngine *engine, const Row &row) override
    {
        // The values are set before the base class handles the record, so that they already belong
        // to this row by then. Without an engine there is nowhere to put them and only the base
        // class acts.
        if (engine) {
            // Counts on from the start value given to the print: with a last number of 40 the
            // first row is 41, with 0 it is 1. The number is never reset here, so it runs on
            // across owners.
            engine->setValue(u"JEDINICA"_s, engine->value(u"JEDINICA"_s).toInt() + 1);
            engine->setValue(u"IMETET"_s, nameAndTattoo(row.value(m_names.name).toString(),
                                                         row.value(m_names.tattoo).toString()));
            const DamData dam = damData(row, m_names);
            engine->setValue(u"TMAJKE"_s, dam.tattoo);
            engine->setValue(u"IDMAJKE"_s, dam.id);
            engine->setValue(u"HBMAJKE"_s, dam.herdBook);
            engine->setValue(u"DEOMAJKE"_s, dam.part);
        }
        return RecordProcessor::onRecord(engine, row);
    }

private:
    const ClosedPrintNames &m_names;
};

} // namespace

// The cut applies to the joined text, so a long name costs the tattoo its end: a name of 20
// characters and the comma leave room for 4 characters of the tattoo.
QString nameAndTattoo(const QString &name, const QString &tattoo)
{
    return core::joinedPresent({trimmedText(name), trimmedText(tattoo)}, {QStringLiteral(",")}).left(25);
}

// Takes the dam's data from her own joined record when the animal names a dam, and otherwise from
// the copies kept on the animal. The choice is made once for all four values, so the two sources
// are never mixed. It rests on the animal's dam field, not on whether the join found a record.
DamData damData(const Row &row, const ClosedPrintNames &n)
{
    const bool own = !row.value(n.dam).toString().trimmed().isEmpty();
    auto take = [&](const QString &dam, const QString &kept, int width) {
        return trimmedText(row.value(own ? dam : kept)).left(width);
    };
    // The order must follow the fields of DamData. The widths 13, 13, 10 and 1 repeat those in the
    // pictures of the matching detail cells, so change both together.
    return {take(n.damTattoo, n.keptDamTattoo, 13), take(n.damIdentifier, n.keptDamIdentifier, 13),
            take(n.damHerdBook, n.keptDamHerdBook, 10), take(n.damPart, n.keptDamPart, 1)};
}

// Gives each column the name under which the report looks it up: the table's prefix, a colon and
// the field. Layout, summary and row processing share these names, so a column renamed in the
// profile needs no change elsewhere here.
ClosedPrintNames ClosedPrintNames::of(const data::Dictionary &dictionary, const ClosedListProfile &p)
{
    // Returns a maker of names for one table. A prefix of AB and a field X give AB:X. An empty or
    // unknown label leaves the prefix empty, so names are still built for an optional table that
    // is absent.
    auto in = [&](const QByteArray &table) {
        const data::TableDef *t = table.isEmpty() ? nullptr : dictionary.table(table.constData());
        const QString prefix = t ? QString::fromLatin1(t->prefix) : QString();
        return [prefix](const QByteArray &field) { return prefix + u':' + QString::fromLatin1(field); };
    };
    const auto closed = in(p.closed.table), animal = in(p.animals.table), dam = in(p.animals.dams),
               sire = in(p.sires.table), owner = in(p.owners.table), place = in(p.places.table),
               office = in(p.offices.table);
    const ClosedColumns &c = p.closed;
    const ClosedListProfile::Animals &a = p.animals;
    ClosedPrintNames n;
    n.identifier = closed(c.identifier);
    n.number = closed(c.number);
    n.length = closed(c.length);
    n.calvingDate = closed(c.calvingDate);
    n.closingDate = closed(c.closingDate);
    // The layout relies on this order: first index 0 for the whole lactation and 1 for the
    // standard one, second index milk, fat kg, fat percent, protein kg, protein percent. So
    // yields[1][2] is the standard fat percentage.
    const QByteArray *yields[2][5] = {{&c.milk, &c.fatKg, &c.fatPercent, &c.proteinKg, &c.proteinPercent},
                                      {&c.milkStd, &c.fatKgStd, &c.fatPercentStd, &c.proteinKgStd, &c.proteinPercentStd}};
    for (int standard = 0; standard < 2; ++standard)
        for (int i = 0; i < 5; ++i)
            n.yields[standard][i] = closed(*yields[standard][i]);
    n.name = animal(a.name);
    n.tattoo = animal(a.tattoo);
    n.herdBook = animal(a.herdBook);
    n.herdBookPart = animal(a.herdBookPart);
    n.birth = animal(a.birth);
    n.sire = animal(a.sire);
    n.dam = animal(a.dam);
    // The dam is an animal too: the same columns as above, under the prefix of the dams' table.
    // The kept copies further down are columns of the animal itself.
    n.damTattoo = dam(a.tattoo);
    n.damIdentifier = dam(a.identifier);
    n.damHerdBook = dam(a.herdBook);
    n.damPart = dam(a.herdBookPart);
    n.keptDamTattoo = animal(a.keptDamTattoo);
    n.keptDamIdentifier = animal(a.keptDamIdentifier);
    n.keptDamHerdBook = animal(a.keptDamHerdBook);
    n.keptDamPart = animal(a.keptDamPart);
    n.sireName = sire(p.sires.name);
    n.sireIdentifier = sire(p.sires.identifier);
    n.ownerName = owner(p.owners.name);
    n.placeName = place(p.places.name);
    n.officeName = office(p.offices.name);
    n.officeManager = office(p.offices.manager);
    return n;
}

// Describes the layout only and touches no session or rows, so it can be built from options and
// names alone.
ReportDefinition ClosedLactationPrint::definition(const ClosedPrintOptions &o, const ClosedPrintNames &n)
{
    ReportDefinition r(o.name);
    r.title = o.title;
    r.page.orientation = QPageLayout::Landscape;
    r.page.margins = QMarginsF(6, 6, 6, 6);
    // The name given here must be the one used for the group footer and its totals below. The
    // group is keyed on the owner's name as printed.
    if (o.perOwner)
        r.addGroup({.name = u"owner"_s, .fields = {n.ownerName}});

    Band &header = r.addBand(Band::pageHeader(53));
    header.add(Item::field(0, 0, u"NAZIVFIRME"_s, u"@s60"_s).bold());
    header.add(Item::field(0, 5, u"ADRESA"_s, u"@s60"_s));
    header.add(Item::field(0, 10, u"MESTO"_s, u"@s60"_s));
    if (o.logo)
        header.add(cattle::cards::logo(245, 0).size(32, 24));
    header.add(Item::text(90, 1, u"СПИСАК ЗАКЉУЧЕНИХ ЛАКТАЦИЈА"_s).points(12).bold());
    if (o.officeHeading) {
        header.add(Item::field(90, 8, n.officeName, u"@s30"_s));
        header.add(Item::field(150, 8, n.officeManager, u"@s30"_s));
        header.add(Item::text(90, 12, u"(регионална одгајивачка организација)"_s).points(6.5));
    }
    header.add(Item::text(90, 17, u"У периоду од"_s));
    header.add(Item::field(112, 17, u"ODDATUMA"_s, u"@d5"_s));
    header.add(Item::text(128, 17, u"до"_s));
    header.add(Item::field(134, 17, u"DODATUMA"_s, u"@d5"_s));
    header.add(Item::field(152, 17, u"IZABRANARASA"_s, u"@s10"_s).bold());
    // The title boxes abut: each x is the previous x plus its width, from 0 through 10, 50, 64,
    // 98, 126, 132, 193 and 209 to 285, where the line under each row also ends. Widening one
    // means moving all that follow, and the detail cells with them.
    titleBox(header, 0, 10, {u"Редни"_s, u"број"_s});
    titleBox(header, 10, 40,
             {u"Име и тетовир бр."_s, o.herdBookParts ? u"Број ГМЕ / део"_s : u"Број из ГМЕ"_s, u"ИД број"_s});
    titleBox(header, 50, 14, {o.herdBookParts ? u"Датум рођ."_s : u"Датум рођења"_s});
    titleBox(header, 64, 34, {u"Име оца"_s, u"ХБ оца"_s, u"ИД оца"_s});
    titleBox(header, 98, 28, {u"Тетовир мајке"_s, o.herdBookParts ? u"ГМЕ мајке"_s : u"ХБ мајке"_s, u"ИД мајке"_s});
    titleBox(header, 126, 6, {});
    // This title takes only the upper 10 of the 22 height; the four boxes below it start at 40 and
    // fill the other 12. Their widths 9, 14, 19 and 19 add up to its 61.
    titleBox(header, 132, 61, {u"Производња млека и млечне масти и"_s, u"протеина за целу и стандардну лактацију"_s},
             30, 10);
    titleBox(header, 132, 9, {u"дана"_s}, 40, 12);
    titleBox(header, 141, 14, {u"млека"_s, u"кг"_s}, 40, 12);
    titleBox(header, 155, 19, {u"м.м."_s, u"кг    %"_s}, 40, 12);
    titleBox(header, 174, 19, {u"м.п."_s, u"кг    %"_s}, 40, 12);
    titleBox(header, 193, 16, {u"Датум"_s, u"Телења"_s, u"Засушења"_s});
    titleBox(header, 209, 76, {u"Одгајивач-Власник"_s, u"Име и презиме"_s, u"Место"_s});

    // A row has up to three lines, at 0, 4 and 8, in the same order as the lines of the titles
    // above. The cells start about 1 inside their title boxes.
    Band &detail = r.addBand(Band::detail(13));
    detail.add(number(0, 4, u"JEDINICA"_s, u"@n7"_s, 9).align(Align::Center));
    detail.add(Item::field(11, 0, u"IMETET"_s, u"@s25"_s));
    detail.add(Item::field(11, 4, n.herdBook, u"@s10"_s));
    if (o.herdBookParts)
        detail.add(Item::field(35, 4, n.herdBookPart, u"@s1"_s));
    detail.add(Item::field(11, 8, n.identifier, u"@s14"_s));
    detail.add(Item::field(51, 0, n.birth, u"@d5b"_s));
    detail.add(Item::field(65, 0, n.sireName, u"@s20"_s));
    detail.add(Item::field(65, 4, n.sire, u"@s16"_s));
    detail.add(Item::field(65, 8, n.sireIdentifier, u"@s14"_s));
    detail.add(Item::field(99, 0, u"TMAJKE"_s, u"@s13"_s));
    detail.add(Item::field(99, 4, u"HBMAJKE"_s, u"@s10"_s));
    if (o.herdBookParts)
        detail.add(Item::field(121, 4, u"DEOMAJKE"_s, u"@s1"_s));
    detail.add(Item::field(99, 8, u"IDMAJKE"_s, u"@s13"_s));
    detail.add(number(126, 0, n.number, u"@n2"_s, 5));
    detail.add(number(132, 0, n.length, u"@n4"_s, 8));
    // Labels the second line of yields, the standard lactation; the actual length in days stands
    // above it on the first line.
    detail.add(Item::text(133, 4, u"305"_s));
    for (int line = 0; line < 2; ++line) {
        const QString *y = n.yields[line];
        const double top = 4 * line;
        detail.add(number(141, top, y[0], u"@n7."_s, 13));
        detail.add(number(155, top, y[1], u"@n5."_s, 10));
        detail.add(number(165, top, y[2], u"@n5`2"_s, 8));
        detail.add(number(174, top, y[3], u"@n5.b"_s, 10));
        detail.add(number(184, top, y[4], u"@n5`2b"_s, 8));
    }
    detail.add(Item::field(194, 0, n.calvingDate, u"@d5b"_s));
    detail.add(Item::field(194, 4, n.closingDate, u"@d5b"_s));
    detail.add(Item::field(210, 0, n.ownerName, u"@s40"_s));
    detail.add(Item::field(210, 4, n.placeName, u"@s30"_s));
    detail.add(Item::line(0, 12.5, 285, 12.5, 0.1));

    // The summary appears once per owner or once at the end of the report, never both; the footer
    // and the scope of its totals have to be chosen together.
    if (o.perOwner)
        addSummary(r.addBand(Band::groupFooter(u"owner"_s, 18)), o, n, TotalScope::Group, u"owner"_s);
    else
        addSummary(r.addBand(Band::reportFooter(18)), o, n, TotalScope::Report, QString());

    Band &footer = r.addBand(Band::pageFooter(8));
    footer.add(Item::text(0, 2, u"Датум:"_s));
    footer.add(Item::field(12, 2, u"DANAS"_s, u"@d5"_s));
    footer.add(Item::text(130, 2, u"Strana"_s));
    footer.add(Item::pageNumber(142, 2));
    // Only the printing of the code depends on this option. Whether rows are sent depends on the
    // hook alone.
    if (o.sendCode)
        footer.add(Item::field(240, 2, u"KOD"_s, u"@s19"_s));
    return r;
}

// Puts the send between the opening of the report and its layout. The rows it buffers must be the
// same object the processor reads from, or the print would not show what was sent.
class SendingController : public ReportController
{
public:
    SendingController(const ReportDefinition &definition, RecordProcessor &processor, BufferedRows &rows)
        : ReportController(definition, processor), m_rows(rows)
    {
    }
    bool startReport(ReportEngine &engine) override
    {
        // These come first, so the running number already has its start value when the first
        // record arrives.
        for (const auto &[name, value] : values)
            engine.setValue(name, value);
        // A code from an earlier run must not survive into a run that sends nothing.
        code.clear();
        // Rows that could not all be read are never sent: the report then
        // fails with the reason when it reaches their end.
        if (send) {
            const QList<Row> &rows = m_rows.readAll();
            // An empty list is no failure: the hook is then called with no rows, and has to cope
            // with that.
            if (m_rows.readError().isEmpty())
                code = send(rows);
        }
        // Set only now because the code is the hook's answer. It stays empty without a hook or
        // after a failed read.
        engine.setValue(u"KOD"_s, code);
        return true;
    }

    QList<std::pair<QString, QVariant>> values;
    ClosedLactationPrint::SendHook send;
    QString code;

private:
    BufferedRows &m_rows;
};

// The order of the members matters: they are built in the order declared, and later ones hold on
// to earlier ones. The definition needs the names, the row sources wrap the view and each other,
// and the controller takes the definition, processor and rows. Destruction runs backwards, so the
// controller goes before what it refers to.
struct ClosedLactationPrint::Private
{
    Private(data::Session &session, const ClosedPrintOptions &o, const data::TableDef &closed,
            const ClosedPrintNames &n)
        : options(o), names(n), def(ClosedLactationPrint::definition(o, names)), view(session, closed), inner(view),
          rows(inner), processor(rows, names), controller(def, processor, rows)
    {
        controller.setProgressTitle(u"Report %1"_s.arg(QString::fromLatin1(closed.label)));
    }
    ClosedPrintOptions options;
    ClosedPrintNames names;
    PdfReportWriter pdf;
    ReportDefinition def;
    data::View view;
    ViewRowSource inner;
    BufferedRows rows;
    Processor processor;
    SendingController controller;
    ReportRequest request;
    // Position of the owners' table in the view, known once the joins are made.
    int ownerTable = -1;
};

// The tables for closed lactations, animals, sires, owners, places and offices must be in the
// dictionary, since their definitions are used directly. Dams, assistants and districts are
// optional and are joined only when present.
ClosedLactationPrint::ClosedLactationPrint(data::Session &session, const ClosedPrintOptions &options,
                                           const ClosedPrintValues &v, const ClosedListProfile &tables)
{
    const data::Dictionary &dict = session.dictionary();
    const ClosedListProfile::Animals &a = tables.animals;
    const data::TableDef &closed = *dict.table(tables.closed.table.constData());
    d = std::make_unique<Private>(session, options, closed, ClosedPrintNames::of(dict, tables));
    const data::TableDef &animals = *dict.table(a.table.constData());
    const data::TableDef *dams = a.dams.isEmpty() ? nullptr : dict.table(a.dams.constData());
    const data::TableDef &bulls = *dict.table(tables.sires.table.constData());
    const data::TableDef &owners = *dict.table(tables.owners.table.constData());
    const data::TableDef &places = *dict.table(tables.places.table.constData());
    const data::TableDef &offices = *dict.table(tables.offices.table.constData());
    using J = data::View::Join;
    data::View &w = d->view;
    auto f = [](const data::TableDef &t, const QByteArray &name) { return t.fieldIndex(name.constData()); };
    const QByteArray &ownerCode = tables.owners.code;
    // Every join is left outer, so a lactation whose animal, sire or owner is not found still
    // prints, with those cells blank. The index returned names the table the next joins hang from;
    // without one, a join matches on the closed lactation itself.
    const int animal = w.join(animals, J::LeftOuter, {{f(closed, tables.closed.identifier), f(animals, a.identifier)}});
    // The sire is matched by herd-book number, unlike the dam, who is matched by identifier.
    w.join(bulls, J::LeftOuter, {{f(animals, a.sire), f(bulls, tables.sires.herdBook)}}, animal);
    if (dams)
        w.join(*dams, J::LeftOuter, {{f(animals, a.dam), f(*dams, a.identifier)}}, animal);
    // Present takes the owner the animal has now; otherwise it is the owner recorded on the closed
    // lactation. The two differ once an animal has changed hands. Place and office hang from this
    // join, so they follow the same choice.
    const int owner = options.owner == PrintOwner::Present
                          ? w.join(owners, J::LeftOuter, {{f(animals, a.owner), f(owners, ownerCode)}}, animal)
                          : w.join(owners, J::LeftOuter, {{f(closed, tables.closed.owner), f(owners, ownerCode)}});
    d->ownerTable = owner;
    const int place = w.join(places, J::LeftOuter, {{f(owners, tables.owners.place), f(places, tables.places.code)}},
                             owner);
    w.join(offices, J::LeftOuter, {{f(places, tables.places.office), f(offices, tables.offices.code)}}, place);
    // Nothing printed comes from them, but the list's query may name them:
    // the owner's assistant and the place's district.
    if (!tables.assistants.table.isEmpty() && !tables.owners.assistant.isEmpty())
        if (const data::TableDef *assistants = dict.table(tables.assistants.table.constData()))
            w.join(*assistants, J::LeftOuter,
                   {{f(owners, tables.owners.assistant), f(*assistants, tables.assistants.code)}}, owner);
    if (!tables.districts.table.isEmpty() && !tables.places.district.isEmpty())
        if (const data::TableDef *districts = dict.table(tables.districts.table.constData()))
            w.join(*districts, J::LeftOuter, {{f(places, tables.places.district), f(*districts, tables.districts.code)}},
                   place);
    // The names must match those used by the layout and the processor exactly; they are plain
    // strings, so the compiler does not catch a mismatch.
    d->controller.values = {{u"JEDINICA"_s, v.lastNumber}, {u"NAZIVFIRME"_s, v.firm}, {u"ADRESA"_s, v.address},
                            {u"MESTO"_s, v.place}, {u"ODDATUMA"_s, v.from}, {u"DODATUMA"_s, v.to},
                            {u"IZABRANARASA"_s, v.breed}, {u"DANAS"_s, v.reportDate}, {u"KADAR2"_s, v.staff},
                            {u"KOD"_s, v.code}};
    // Set under the office columns' own field names, which are the ones the heading prints. If
    // either is given, both are set, an empty one included.
    if (!v.officeName.isEmpty() || !v.officeManager.isEmpty()) {
        d->controller.values.append({d->names.officeName, v.officeName});
        d->controller.values.append({d->names.officeManager, v.officeManager});
    }
    d->pdf.setDocumentInfo({.title = options.name, .author = u"Grla"_s, .subject = options.pdfSubject,
                            .keywords = options.pdfSubject, .creator = QString(), .producer = QString()});
    // The controller gets only a pointer; the writer lives in Private beside it.
    d->controller.setPdfWriter(&d->pdf);
}

ClosedLactationPrint::~ClosedLactationPrint() = default;

data::View &ClosedLactationPrint::view() { return d->view; }

void ClosedLactationPrint::setBaseFilter(const data::Condition &filter) { d->inner.setBaseFilter(filter); }

// Parses a filter text against the joined tables and the named values. If the text does not parse,
// it logs the reason, returns false and leaves the row source's filter untouched, so the caller
// must check the result before running.
bool ClosedLactationPrint::setFilter(const QString &text, const QList<std::pair<QString, QVariant>> &values)
{
    data::FilterScope scope;
    // Each table is registered under its position in the view, because the condition refers to
    // tables by that index. This needs the joins done, as the constructor sees to.
    const QList<const data::TableDef *> tables = d->view.tables();
    for (int i = 0; i < tables.size(); ++i)
        scope.addTable(i, *tables[i]);
    // The lambda holds its own copy, so it does not depend on the caller's list.
    for (const auto &[name, value] : values)
        scope.addValue(name, [value] { return value; });
    const data::FilterExpression e = data::FilterExpression::parse(text, scope);
    if (!e.isValid()) {
        qWarning("closed-lactation print: filter \"%s\": %s", qPrintable(text), qPrintable(e.errorText()));
        return false;
    }
    d->inner.setBaseFilter(e.condition(d->view.session().dialect()));
    return true;
}

// Index of the owners' table in view(), for conditions or ordering on the owner whichever way it
// was joined.
int ClosedLactationPrint::ownerTable() const { return d->ownerTable; }

// Takes effect at the next start of the report; an empty hook turns sending off, and rows then
// stream unbuffered.
void ClosedLactationPrint::setSendHook(SendHook hook) { d->controller.send = std::move(hook); }

// Meaningful after a run has started; until then it is empty.
QString ClosedLactationPrint::code() const { return d->controller.code; }

ReportController &ClosedLactationPrint::controller() { return d->controller; }

ReportRequest &ClosedLactationPrint::request() { return d->request; }

// Runs with the current request and sends the pages to the given sink. The sink stays set on the
// controller afterwards, so it must remain alive for any further run.
ReportOutcome ClosedLactationPrint::runTo(PageSink &output)
{
    d->controller.setFixedOutput(&output);
    d->controller.setCountsAsRunning(false);
    return d->controller.run(d->request);
}

} // namespace cattle::lactation
