/*
 * Computes the lines of a lactation's test-day sheet, decides whether a recomputed lactation may
 * be written back, and lays out the two season prints. Days go through seasonSheet() to become
 * lines and totals, and seasonSheetReport() turns these into bands and rows;
 * seasonLactationsReport() does the same for finished lactation lines. Both reports hand their
 * definition and rows over to a MemoryReport, which owns what a run needs. Layout and rows meet
 * only through field names given as strings, so a name has to be changed in both places.
 */
#include "seasonsheets.h"

#include "common/lactation/lactation.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/rowsource.h"

using namespace Qt::StringLiterals;

namespace flock::lactation {
using namespace ::common;
using namespace ::common::lactation;

using report::Band;
using report::Item;
using report::TotalKind;
using report::TotalScope;

// Builds one line per counted test day, and the totals from the same days. The days must come in
// ascending date order, because the stop, the duplicate check and the control periods each rely on
// it.
SeasonSheet seasonSheet(qint32 start, const QList<SeasonSheetDay> &days)
{
    SeasonSheet out;
    QList<SeasonTestDay> credited;
    qint32 previous = start;
    for (const SeasonSheetDay &d : days) {
        // A stop and not a skip: with start 100 and days 90 and 130 the sheet has no lines at all,
        // though 130 is a valid date. A day on the start itself is kept, with zero days and zero
        // amounts.
        if (d.date < start)
            break;
        // Comparing with the last line alone is enough in date order. The skipped day is left out
        // of the credited days too, so lines and totals rest on the same days.
        if (!out.lines.isEmpty() && out.lines.constLast().day.date == d.date)
            continue;   // the first test day of a date is the one that counts
        SeasonSheetLine l;
        l.day = d;
        // The first line counts from the start, later ones from the line before. With start 100
        // and days 130 and 160 both periods are 30, while sinceStart is 30 and then 60.
        l.period = d.date - previous;
        l.sinceStart = d.date - start;
        // The day's milk is taken for the whole period that ends with it: 2.0 kg over 30 days
        // gives 60 kg, and at 4 per cent protein 2.4 kg.
        l.milk = d.total * l.period;
        l.proteinKg = l.milk * d.protein / 100.0;
        l.fatKg = l.milk * d.fat / 100.0;
        // Not a running sum of the periods: this day's milk is applied to all days since the
        // start. With 2.0 kg on day 130 and 1.5 kg on day 160, the second line shows 1.5 * 60 =
        // 90, whereas the two periods add up to 60 + 45 = 105.
        l.milkX = d.total * l.sinceStart;
        l.proteinKgX = l.milkX * d.protein / 100.0;
        l.fatKgX = l.milkX * d.fat / 100.0;
        out.lines.append(l);
        credited.append({d.date, d.total, d.protein, d.fat});
        previous = d.date;
    }
    // The totals follow the season rule in integrateSeason() and are not added up from the lines.
    out.totals = integrateSeason(start, credited);
    return out;
}

// Decides without touching a table: the caller puts the result into the record and updates the row
// only if write is set. The births must be in ascending order, since the last one is taken as the
// start.
SeasonRecomputation recomputeSeason(const QList<qint32> &births, const QList<SeasonTestDay> &days, int year,
                                    int workingYear, const QString &remark)
{
    SeasonRecomputation out;
    const qint32 start = births.isEmpty() ? 0 : births.constLast();
    // An empty list and a zero date both count as no birth. The result then stays at its defaults,
    // so noBirth has to be checked before the figures are used.
    if (start == 0) {
        out.noBirth = true;
        return out;
    }
    out.result = integrateSeason(start, days);
    // Only the first letter after leading blanks matters: " zaključena" freezes the lactation, and
    // so does any other remark that starts with z or Z.
    const bool frozen = remark.trimmed().startsWith(u'Z', Qt::CaseInsensitive);
    // The result is filled even when write is false, which lets the caller show figures it does
    // not store. Zero milk is not written, so a lactation without usable test days keeps its
    // stored figures.
    out.write = year == workingYear && !frozen && out.result.milk != 0;
    return out;
}

struct MemoryReport::Private
{
    // Members are constructed in the order they are declared below, whatever the order here. The
    // processor is built on source and the controller on def and processor, so those must stay
    // declared before them.
    Private(report::ReportDefinition definition, QList<report::Row> rows)
        : def(std::move(definition)), source(std::move(rows)), processor(source), controller(def, processor)
    {
    }
    report::ReportDefinition def;
    report::MemoryRowSource source;
    report::RecordProcessor processor;
    report::ReportController controller;
    report::ReportRequest request;
    report::PdfReportWriter pdf;
};

MemoryReport::MemoryReport(report::ReportDefinition definition, QList<report::Row> rows)
    : d(std::make_unique<Private>(std::move(definition), std::move(rows)))
{
}

// Defined here because the header only declares Private, and unique_ptr needs the complete type to
// delete it.
MemoryReport::~MemoryReport() = default;

report::ReportController &MemoryReport::controller() { return d->controller; }
report::ReportRequest &MemoryReport::request() { return d->request; }

// The subject serves as title and producer as well. The controller is given a pointer to the
// writer held in Private, so the writer lives as long as the report. Of the two prints below only
// the lactations print calls this.
void MemoryReport::setPdfInfo(const QString &application, const QString &subject)
{
    report::PdfDocumentInfo info;
    info.title = subject;
    info.subject = subject;
    info.creator = application;
    info.producer = subject;   // the program name
    d->controller.setDocumentInfo(info);
    d->controller.setPdfWriter(&d->pdf);
}

// The controller gets a pointer to the sink, so the sink must live at least until the run is over.
// Both settings have to be made before run().
report::ReportOutcome MemoryReport::runTo(report::PageSink &output)
{
    d->controller.setFixedOutput(&output);
    d->controller.setCountsAsRunning(false);
    return d->controller.run(d->request);
}

namespace {

Item small(Item item)
{
    return item.points(7);
}

// A number right-aligned in its column.
Item number(double x, double y, double w, const QString &field, const QString &picture)
{
    return Item::field(x, y, field, picture).width(w).align(report::Align::Right).points(7);
}

void pageFooter(report::ReportDefinition &def)
{
    Band &f = def.addBand(Band::pageFooter(8));
    f.add(small(Item::text(0, 2, u"Strana"_s)));
    f.add(small(Item::pageNumber(12, 2)));
}

} // namespace

std::unique_ptr<MemoryReport> seasonSheetReport(const SeasonSheet &sheet, const SeasonSheetHeader &header,
                                                const SeasonSheetTexts &texts)
{
    report::ReportDefinition def(u"IspisKontrolaK"_s);
    // Set before the content width is read: the width depends on the orientation, and the rules
    // and the box are drawn to it.
    def.page.orientation = QPageLayout::Landscape;
    const double width = def.page.contentMm().width();   // the rules end at the right margin
    Band &h = def.addBand(Band::pageHeader(52));
    h.add(Item::text(0, 0, header.firm).points(9).bold());
    h.add(Item::text(0, 6, u"Vlasnik:"_s).points(8));
    h.add(Item::text(16, 6, header.owner).points(8).bold());
    h.add(Item::text(0, 11, u"Mesto:"_s).points(8));
    h.add(Item::text(16, 11, header.place).points(8).bold());
    h.add(Item::line(0, 16, width, 16, 0.3));
    h.add(report::Item::text(70, 18, u"PODACI O KOLIČINI MLEKA, MLEČNE MASTI I PROTEINA"_s).points(11).bold());
    h.add(Item::text(130, 24, texts.species).points(10).bold());
    h.add(Item::text(0, 24, u"Tetovir:"_s).points(8));
    h.add(Item::text(16, 24, header.tattoo).points(8).bold());
    h.add(Item::text(40, 24, u"ID:"_s).points(8));
    h.add(Item::text(48, 24, header.id).points(8).bold());
    // The box runs from 30 to 52, which is the height of the header band; the column rules below
    // use the same two ends.
    h.add(Item::box(0, 30, width, 22, 0.2));
    // An entry with an empty bottom is a bold heading at height 32. Otherwise bottom goes to 44
    // and top, if there is one, to 38. Thus "kontrolni" stands above "period", both under "BROJ
    // DANA".
    const struct { double x; const char *top, *bottom; } titles[] = {
        {1, "DATUM", ""},  {17, "BROJ DANA", ""},       {17, "kontrolni", "period"}, {31, "od poč.", "laktacije"},
        {47, "KOLIČINA MLEKA (kg)", ""}, {47, "", "veče"}, {65, "", "jutro"}, {83, "", "svega"},
        {101, "proteini", " % "}, {114, "mm", " % "}, {127, "ZA KONTROLNI PERIOD (kg)", ""}, {127, "", "mleka"},
        {145, "", "proteina"}, {163, "", "mm"}, {181, "OD POČETKA LAKTACIJE (kg)", ""}, {181, "", "mleka"},
        {199, "", "proteina"}, {217, "", "mm"}, {236, "PRIMEDBA", ""}};
    for (auto t : titles) {
        // The range picks out the protein and fat columns at 101 and 114. Normally each has its
        // name at 38 and " % " at 44; here " % " is printed once at 32 and the names move down.
        if (texts.percentOverBoth && t.x >= 101 && t.x < 127) {
            // " % " heads both columns, their names under it.
            if (t.x == 101)
                h.add(small(Item::text(101, 32, u" % "_s)).bold());
            // The loop works on a copy of the entry, so it can be rewritten: "proteini" over " % "
            // becomes an empty top with "proteini" as bottom, which the code below then prints at
            // 44.
            t = {t.x, "", t.top};
        }
        const bool group = QByteArray(t.bottom).isEmpty();
        if (group)
            h.add(small(Item::text(t.x, 32, QString::fromUtf8(t.top))).bold());
        else {
            if (!QByteArray(t.top).isEmpty())
                h.add(small(Item::text(t.x, 38, QString::fromUtf8(t.top))));
            h.add(small(Item::text(t.x, 44, QString::fromUtf8(t.bottom))));
        }
    }
    // Each rule stands one unit left of the column that opens the next block: 16 before 17, 46
    // before 47, and so on up to 235 before 236.
    for (const double x : {16.0, 46.0, 100.0, 126.0, 180.0, 235.0})
        h.add(Item::line(x, 30, x, 52, 0.2));

    // The field names here must match the keys of the rows appended at the end of this function;
    // the compiler does not check them.
    Band &d = def.addBand(Band::detail(5));
    d.add(small(Item::field(1, 0, u"DATUM"_s, u"@d5"_s)));
    d.add(number(17, 0, 10, u"KPERIOD"_s, u"@n3"_s));
    d.add(number(31, 0, 10, u"KPERIODX"_s, u"@n3"_s));
    const struct { double x; const char *field, *picture; } amounts[] = {
        {47, "VECE", "@n10.2"},       {65, "JUTRO", "@n10.2"},    {83, "SVEGA", "@n10.2"},
        {101, "PROT_PROC", "@n6.2"},  {114, "MM_PROC", "@n6.2"},  {127, "MLEKA_KG", "@n10.2"},
        {145, "PROTKG", "@n10.2"},    {163, "MMKG", "@n10.2"},    {181, "MLEKA_KGX", "@n10.2"},
        {199, "PROTKGX", "@n10.2"},   {217, "MMKGX", "@n10.2"}};
    for (const auto &a : amounts)
        d.add(number(a.x, 0, 16, QString::fromLatin1(a.field), QString::fromLatin1(a.picture)));

    Band &c = def.addBand(Band::reportFooter(10));
    c.add(Item::line(0, 1, width, 1, 0.2));
    // Totals taken by the report from its printed rows, for the two percentages and the
    // control-period amounts. An average gets the narrower width and picture of a percentage.
    const auto total = [](double x, TotalKind kind, const char *field) {
        return Item::total(x, 3, kind, QString::fromLatin1(field), kind == TotalKind::Average ? u"@n6.2"_s : u"@n10.2"_s)
            .over(TotalScope::Report)
            .width(kind == TotalKind::Average ? 11 : 16)
            .align(report::Align::Right)
            .points(7)
            .bold();
    };
    c.add(total(101, TotalKind::Average, "PROT_PROC"));
    c.add(total(114, TotalKind::Average, "MM_PROC"));
    c.add(total(127, TotalKind::Sum, "MLEKA_KG"));
    c.add(total(145, TotalKind::Sum, "PROTKG"));
    c.add(total(163, TotalKind::Sum, "MMKG"));
    const SeasonLactation &t = sheet.totals;
    // The since-start columns cannot be summed, as their lines cover the same days again: 60 and
    // 90 would give 150. The lactation's own totals are printed instead. The value is copied into
    // the lambda, because the item is evaluated when the report runs and the sheet may be gone by
    // then.
    const auto fixed = [](double x, double value) {
        return Item::computed(x, 3, [value](const report::ValueScope &) { return QVariant(value); }, u"@n10.2"_s)
            .width(16)
            .align(report::Align::Right)
            .points(7)
            .bold();
    };
    c.add(fixed(181, t.milk));
    c.add(fixed(199, t.proteinKg));
    c.add(fixed(217, t.fatKg));
    pageFooter(def);

    QList<report::Row> rows;
    for (const SeasonSheetLine &l : sheet.lines)
        rows.append({{u"DATUM"_s, l.day.date},        {u"KPERIOD"_s, l.period},      {u"KPERIODX"_s, l.sinceStart},
                     {u"VECE"_s, l.day.evening},      {u"JUTRO"_s, l.day.morning},   {u"SVEGA"_s, l.day.total},
                     {u"PROT_PROC"_s, l.day.protein}, {u"MM_PROC"_s, l.day.fat},     {u"MLEKA_KG"_s, l.milk},
                     {u"PROTKG"_s, l.proteinKg},      {u"MMKG"_s, l.fatKg},          {u"MLEKA_KGX"_s, l.milkX},
                     {u"PROTKGX"_s, l.proteinKgX},    {u"MMKGX"_s, l.fatKgX}});
    auto out = std::make_unique<MemoryReport>(std::move(def), std::move(rows));
    out->controller().setProgressTitle(u"Report KTMP"_s);
    return out;
}

// The lines should arrive ordered by tattoo, since the footer closes a group when the tattoo
// changes; the query in seasonLactationsPrintOver orders them so. The group name "tattoo" ties
// together the group, its footer band and the totals.
std::unique_ptr<MemoryReport> seasonLactationsReport(const QList<SeasonLactationLine> &lines, const QString &firm,
                                                     const QString &owner, const SeasonSheetTexts &texts)
{
    report::ReportDefinition def(u"IspisMlekaKoze"_s);
    def.title = u"KPROIZ Report"_s;
    const double width = def.page.contentMm().width();   // the rules end at the right margin
    def.addGroup({.name = u"tattoo"_s, .fields = {u"TETOVIR"_s}});
    Band &h = def.addBand(Band::pageHeader(44));
    h.add(Item::text(0, 0, firm).points(9).bold());
    h.add(Item::text(150, 0, texts.species).points(10).bold());
    h.add(Item::text(0, 7, u"Vlasnik:"_s).points(8));
    h.add(Item::text(16, 7, owner).points(8).bold());
    h.add(Item::text(60, 14, u"ZAKLJUČENE LAKTACIJE"_s).points(11).bold());
    h.add(Item::text(0, 22, u"Tetovir:"_s).points(8));
    h.add(Item::field(16, 22, u"TETOVIR"_s, u"@s12"_s).points(8).bold());
    h.add(Item::box(0, 30, width, 12, 0.2));
    const struct { double x; const char *title; } titles[] = {
        {1, "Red. br."}, {14, "GODINA"}, {28, "Br. dana"}, {42, "Mleka (kg)"}, {62, "Proteini (kg)"},
        {82, "mm (kg)"}, {102, "Proteini %"}, {122, "mm %"}, {142, "Primedba"}};
    for (const auto &t : titles)
        h.add(small(Item::text(t.x, 34, QString::fromUtf8(t.title))).bold());

    Band &d = def.addBand(Band::detail(5));
    d.add(number(1, 0, 8, u"RBLAKT"_s, u"@n2"_s));
    d.add(small(Item::field(14, 0, u"GODINA"_s, u"@n04"_s)));
    d.add(number(28, 0, 10, u"DUZINA_LAK"_s, u"@n3"_s));
    // Used twice, for the detail fields and for the footer, so a column added here gets its totals
    // as well. Its name decides which ones.
    const struct { double x; const char *field; } amounts[] = {
        {42, "MLEKA_KG"}, {62, "PROTKG"}, {82, "MMKG"}, {102, "PROT_PROC"}, {122, "MM_PROC"}};
    for (const auto &a : amounts)
        d.add(number(a.x, 0, 16, QString::fromLatin1(a.field), u"@n10.2"_s));
    d.add(small(Item::field(142, 0, u"PRIMEDBA"_s, u"@s20"_s)));

    Band &g = def.addBand(Band::groupFooter(u"tattoo"_s, 14));
    g.add(Item::line(0, 1, width, 1, 0.2));
    const auto total = [](double x, double y, TotalKind kind, const char *field, const QString &picture, double w) {
        return Item::total(x, y, kind, QString::fromLatin1(field), picture)
            .over(TotalScope::Group, u"tattoo"_s)
            .width(w)
            .align(report::Align::Right)
            .points(7)
            .bold();
    };
    g.add(small(Item::text(1, 3, u"UKUPNO:"_s)).bold());
    // Starts further left than the detail field but ends at the same place: 24 + 14 and 28 + 10
    // are both 38. The extra width leaves room for the sum: lengths 200 and 300 print 500 here and
    // 250 as the average below.
    g.add(total(24, 3, TotalKind::Sum, "DUZINA_LAK", u"@n-7"_s, 14));
    g.add(small(Item::text(1, 8, u"PROSEK:"_s)).bold());
    g.add(total(24, 8, TotalKind::Average, "DUZINA_LAK", u"@n-7"_s, 14));
    for (const auto &a : amounts) {
        const QString field = QString::fromLatin1(a.field);
        // Fields ending in "PROC" are percentages, for which a sum means nothing: they get the
        // average at height 8 only. The kilogram fields get the sum at 3 and the average at 8.
        const bool percent = field.endsWith(u"PROC"_s);
        if (!percent)
            g.add(total(a.x, 3, TotalKind::Sum, a.field, u"@n10.2"_s, 16));
        g.add(total(a.x, 8, TotalKind::Average, a.field, u"@n10.2"_s, 16));
    }
    pageFooter(def);

    QList<report::Row> rows;
    for (const SeasonLactationLine &l : lines)
        rows.append({{u"TETOVIR"_s, l.tattoo},        {u"RBLAKT"_s, l.number},     {u"GODINA"_s, l.year},
                     {u"DUZINA_LAK"_s, l.length},     {u"MLEKA_KG"_s, l.milk},     {u"PROTKG"_s, l.proteinKg},
                     {u"MMKG"_s, l.fatKg},            {u"PROT_PROC"_s, l.proteinPercent},
                     {u"MM_PROC"_s, l.fatPercent},    {u"PRIMEDBA"_s, l.remark}});
    auto out = std::make_unique<MemoryReport>(std::move(def), std::move(rows));
    out->controller().setProgressTitle(u"Report KPROIZ"_s);
    // Title, subject and producer of the PDF all come from lactationsSubject.
    out->setPdfInfo(texts.pdfApplication, texts.lactationsSubject);
    return out;
}

} // namespace flock::lactation
