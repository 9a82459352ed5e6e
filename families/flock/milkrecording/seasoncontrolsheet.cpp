/*
 * Gathers an owner's animals with their latest lactation, test day and birth, and lays them out as
 * a printed control sheet with barcodes. readSeasonControlAnimals builds the list with one query
 * and then completes it with three more, matched by animal id. The SeasonControlSheet constructor
 * turns that list into report rows, whose names must match the fields placed by sheetDefinition.
 * The caller then runs the report through controller() and request(), or sends it to a given
 * output with runTo. When reading fails, seasonControlSheetUnread words the message instead.
 */
#include "seasoncontrolsheet.h"

#include "common/milkrecording/worklist.h"

#include "platform/data/exec.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/rowsource.h"

#include <QtCore/QHash>

using namespace Qt::StringLiterals;

namespace flock {
using namespace ::common;

namespace {

// Reads the rows of `sql` for the owner, one call of `take` per row.
data::Result readRows(data::Session &s, const QString &sql, const QString &owner,
                      const std::function<void(const QVariantList &)> &take)
{
    // The rows that came back are handed to `take` before the result is returned, so the caller
    // must check the result before using what was collected.
    const data::AllRows read = data::allRows(s, sql, {{u"v"_s, owner.trimmed()}});
    for (const QVariantList &row : read.rows)
        take(row);
    return read.result;
}

} // namespace

// The order of the queries matters: the animals fix which ids count, and the lactations set the
// year by which the test days are judged. The first failure ends the reading and is returned,
// leaving in `out` what was gathered so far.
data::Result readSeasonControlAnimals(data::Session &s, const SeasonControlTables &t, const QString &owner,
                                      QList<SeasonControlAnimal> *out)
{
    out->clear();
    QHash<QString, qsizetype> at;
    // Joined to the other tables' queries to limit them to the owner's animals. It does not repeat
    // the filters of the animals' query, so rows of animals left off the sheet still arrive and
    // are dropped by the lookup below.
    const QString ofOwner = u" JOIN {%1} o ON o.ACS = %2 WHERE o.SH_VLASNIKA = :v"_s;
    const bool byBreed = !t.breeds.isEmpty();
    QVariantMap values{{u"v"_s, owner.trimmed()}};
    // Bound only when the breed condition is in the statement, so that values and markers agree.
    if (byBreed)
        values.insert(u"b"_s, t.breedNumber);
    // Missing flags and dates count as 0 and keep the animal. A missing POL needs its own test,
    // since in SQL NULL <> 'M' is not true and the row would be lost.
    const data::AllRows animals = data::allRows(
        s,
        u"SELECT o.ACS, o.TETOVIR FROM {%1} o%2"
        " WHERE o.SH_VLASNIKA = :v AND COALESCE(o.IZBACISASMOTRE, 0) = 0"
        " AND COALESCE(o.DATUMIZL, 0) = 0 AND (o.POL IS NULL OR o.POL <> 'M')"
        " AND COALESCE(o.SILJEZE, 0) = 0%3 ORDER BY o.ACS"_s
            .arg(t.animals, byBreed ? u" JOIN {%1} r ON r.RASA = o.RASA"_s.arg(t.breeds) : QString(),
                 byBreed ? u" AND r.IDRASE = :b"_s : QString()),
        values);
    if (!animals.result)
        return animals.result;
    for (const QVariantList &row : animals.rows) {
        SeasonControlAnimal a;
        // Trimmed because the id becomes the lookup key, and the other queries' ids are trimmed
        // the same way before the search.
        a.id = row.value(0).toString().trimmed();
        a.tattoo = row.value(1).toString().trimmed();
        // Taken before the append, the size is the new animal's index: 0 for the first. Indexes
        // are kept instead of pointers because a growing list may move its elements.
        at.insert(a.id, out->size());
        out->append(a);
    }
    // Gives null for an id not on the sheet, so each use must test it. The pointer stays valid
    // because the list no longer grows after the loop above.
    const auto animal = [&](const QVariantList &row) -> SeasonControlAnimal * {
        const auto it = at.constFind(row.value(0).toString().trimmed());
        return it == at.constEnd() ? nullptr : &(*out)[*it];
    };
    // The last lactation wins: by year, then number.
    if (data::Result r = readRows(s, u"SELECT k.ID, k.GODINA, k.RBLAKT, k.DATUM, k.STATUSL FROM {%1} k"_s.arg(t.lactations)
                                         + ofOwner.arg(t.animals, u"k.ID"_s) + u" ORDER BY k.ID, k.GODINA, k.RBLAKT"_s,
                                  owner, [&](const QVariantList &row) {
                                      // Each row overwrites the one before, so the sort order
                                      // decides: of 2023/1, 2024/1 and 2024/2 the animal keeps
                                      // 2024/2.
                                      if (SeasonControlAnimal *a = animal(row)) {
                                          a->year = row.value(1).toInt();
                                          a->lactation = row.value(2).toInt();
                                          a->start = row.value(3).toInt();
                                          a->closed = row.value(4).toString().trimmed() == u"Z"_s;
                                      }
                                  });
        !r)
        return r;
    // The latest test day from the last lactation's year on wins.
    if (data::Result r = readRows(s, u"SELECT m.ID, m.GODINA, m.DATUM, m.JV, m.JUTRO, m.VECE FROM {%1} m"_s.arg(t.testDays)
                                         + ofOwner.arg(t.animals, u"m.ID"_s) + u" ORDER BY m.ID, m.GODINA, m.DATUM, m.BCODE"_s,
                                  owner, [&](const QVariantList &row) {
                                      SeasonControlAnimal *a = animal(row);
                                      // With a last lactation of 2024, a test day of 2023 is
                                      // skipped, while those of 2024 and 2025 are taken in turn
                                      // and the latest date stays.
                                      if (!a || row.value(1).toInt() < a->year)
                                          return;
                                      // Tells an evening test day from none at all, since
                                      // `morning` is false in both cases.
                                      a->tested = true;
                                      a->lastControl = row.value(2).toInt();
                                      a->morning = row.value(3).toString().trimmed() == u"Jutro"_s;
                                      // Only "Jutro" selects the morning milk; with any other text
                                      // in JV the evening column is read.
                                      a->lastMilk = (a->morning ? row.value(4) : row.value(5)).toDouble();
                                  });
        !r)
        return r;
    // Grouping leaves one row per mother with her latest birth, whatever year her lactation is.
    // This last result is also the function's own.
    return readRows(s, u"SELECT p.IDM, MAX(p.DATUM) FROM {%1} p"_s.arg(t.births) + ofOwner.arg(t.animals, u"p.IDM"_s)
                           + u" GROUP BY p.IDM"_s,
                    owner, [&](const QVariantList &row) {
                        if (SeasonControlAnimal *a = animal(row))
                            a->lastBirth = row.value(1).toInt();
                    });
}

// Call it only with a failed result, as it reads the error's words.
QString seasonControlSheetUnread(const data::Result &failed)
{
    return u"Kontrolni list nije odštampan: grla vlasnika, njihove laktacije, kontrole ili jarenja nisu pročitani. "
           "Pokušajte ponovo; ako se greška ponovi, javite je podršci.\n"_s
           + failed.error().engineWords();
}

struct SeasonControlSheet::Private
{
    Private(report::ReportDefinition definition, QList<report::Row> rows)
        : def(std::move(definition)), source(std::move(rows)), processor(source), controller(def, processor)
    {
    }
    // Members are constructed in the order declared here, and the processor is built on the
    // source, the controller on the definition and the processor. Moving one of them up would hand
    // over an object not yet constructed.
    report::ReportDefinition def;
    report::MemoryRowSource source;
    report::RecordProcessor processor;
    report::ReportController controller;
    report::ReportRequest request;
    report::PdfReportWriter pdf;
};

namespace {

using report::Band;
using report::Item;

Item small(Item i)
{
    return i.points(7);
}

// Positions are in millimetres within each band. The 194 mm form and its two 8 mm margins make 210
// mm, the width of an A4 sheet, so widening a column means narrowing another.
report::ReportDefinition sheetDefinition(const SeasonControlOwner &o, const SeasonControlTexts &texts)
{
    report::ReportDefinition def(texts.name);
    def.title = QStringLiteral("Ovce Report");
    // The ruled form is 194 mm wide: margins of 8 mm left and right hold it.
    def.page.margins = QMarginsF(8, 10, 8, 10);
    Band &h = def.addBand(Band::pageHeader(50));
    h.add(Item::text(0, 0, o.firm).points(9).bold());
    h.add(Item::text(0, 6, o.placeCode).points(8));
    h.add(Item::text(14, 6, o.name).points(9).bold());
    h.add(Item::text(14, 11, o.placeName).points(8));
    h.add(Item::text(14, 16, o.address).points(8));
    h.add(Item::text(70, 16, o.phone1).points(8));
    h.add(Item::text(95, 16, o.phone2).points(8));
    h.add(Item::text(130, 6, u"DATUM:"_s).points(8));
    h.add(Item::line(145, 10, 190, 10, 0.2));
    h.add(Item::text(60, 25, texts.title).points(11).bold());
    h.add(Item::box(0, 38, 194, 10, 0.2));
    const struct { double x; const char *title; } titles[] = {
        {2, "TETOVIR"}, {46, "ID BROJ"}, {80, "LAKTACIJA"}, {128, "NAMUŽENO MLEKO"}, {164, "BARKOD"}};
    for (const auto &t : titles)
        h.add(small(Item::text(t.x, 41, QString::fromUtf8(t.title))).bold());
    // The same four positions are ruled in the detail band below; change both together or the
    // heading's columns no longer meet the rows'.
    for (const double x : {44.0, 78.0, 126.0, 160.0})
        h.add(Item::line(x, 38, x, 48, 0.2));

    Band &d = def.addBand(Band::detail(24));
    // The box is as high as the band, so the boxes of successive rows touch and form one grid.
    d.add(Item::box(0, 0, 194, 24, 0.2));
    for (const double x : {44.0, 78.0, 126.0, 160.0})
        d.add(Item::line(x, 0, x, 24, 0.2));
    d.add(small(Item::field(1, 1, u"RBR"_s, u"@n5"_s)).width(9).align(report::Align::Right));
    d.add(small(Item::field(12, 1, u"TETOVIR"_s, u"@s12"_s)).bold());
    d.add(Item::code39(7, 7, 30, 14, u"BCODE"_s).valueFrom([](const report::ValueScope &s) {
        const QString framed = s.value(u"BCODE"_s).toString();
        // Drops one character at each end: a framed text of 6 characters yields the 4 in the
        // middle.
        return QVariant(framed.mid(1, framed.size() - 2));   // between the start and stop marks
    }));
    d.add(small(Item::field(46, 1, u"ID"_s, u"@s14"_s)));
    d.add(small(Item::field(80, 1, u"RBLAK"_s, u"@n2"_s)));
    d.add(small(Item::field(86, 1, u"STATUSLAKT"_s, u"@s1"_s)).bold());
    d.add(small(Item::text(92, 1, u"POCETAK:"_s)));
    d.add(small(Item::field(106, 1, u"DATUMPOC"_s, u"@d5b"_s)));
    d.add(small(Item::text(80, 6, u"DANA:"_s)));
    d.add(small(Item::field(92, 6, u"BROJDANA"_s, u"@n3"_s)));
    d.add(small(Item::text(80, 11, texts.birthLabel)));
    d.add(small(Item::field(96, 11, u"POSJARENJE"_s, u"@d5b"_s)));
    // The last test day stands either in the milk column (x from 128, first line) or in the
    // lactation column (x from 80, fourth line, under the birth date). The three fields move
    // together.
    const bool underMilk = texts.lastControlUnderMilk;
    const double lastY = underMilk ? 1 : 16;
    d.add(small(Item::field(underMilk ? 128 : 80, lastY, u"POSDATUM"_s, u"@d5b"_s)));
    d.add(small(Item::field(underMilk ? 142 : 96, lastY, u"JV"_s, u"@s1"_s)).bold());
    d.add(small(Item::field(underMilk ? 146 : 102, lastY, u"POSLITARA"_s, u"@n6.2b"_s)));

    Band &c = def.addBand(Band::reportFooter(44));
    c.add(small(Item::text(0, 3, u"Ukupno"_s)).bold());
    c.add(Item::total(12, 3, report::TotalKind::Count, u"ID"_s, u"@n4"_s).over(report::TotalScope::Report).points(7).bold());
    c.add(small(Item::text(0, 12, u"KONTROLU IZVRŠIO"_s)));
    c.add(Item::line(0, 22, 50, 22, 0.2));
    c.add(small(Item::text(70, 12, u"M.P."_s)));
    c.add(small(Item::text(100, 12, u"PROIZVOĐAČ"_s)));
    c.add(Item::line(100, 22, 150, 22, 0.2));
    c.add(small(Item::text(0, 27, u"ZBIRNI UZORAK"_s)).bold());
    // Padded on the left to six places, so 123 prints as three spaces and 123. The barcode beside
    // it takes the number without padding.
    c.add(small(Item::text(24, 27, QStringLiteral("%1").arg(o.laboratory, 6))));
    const QString pooled = QString::number(o.laboratory);
    // The text is captured by value because this function's arguments may be gone by the time the
    // report runs. The value comes from the capture, as the rows hold no BCKVIRN.
    c.add(Item::code39(40, 26, 48, 14, u"BCKVIRN"_s).valueFrom([pooled](const report::ValueScope &) { return QVariant(pooled); }));
    Band &f = def.addBand(Band::pageFooter(8));
    f.add(small(Item::text(0, 2, u"Strana"_s)));
    f.add(small(Item::pageNumber(12, 2)));
    return def;
}

} // namespace

// Everything the print needs is copied into rows and definition here, so the owner and the animals
// need not outlive the constructor.
SeasonControlSheet::SeasonControlSheet(const SeasonControlOwner &owner, const QList<SeasonControlAnimal> &animals,
                                       qint32 today, const SeasonControlTexts &texts)
{
    QList<report::Row> rows;
    int number = 0;
    for (const SeasonControlAnimal &a : animals) {
        // Numbering starts at 1 and follows the list's order. The id is cut to the 14 characters
        // its field shows. A start of 0 means no date and gives 0 days, not the whole of `today`;
        // with a start 100 days before today the sheet shows 100. JV stays empty for an animal
        // without a test day, otherwise J or V.
        rows.append({{u"RBR"_s, ++number},
                     {u"TETOVIR"_s, a.tattoo},
                     {u"BCODE"_s, framedBarcode(a.tattoo)},
                     {u"ID"_s, a.id.left(14)},
                     {u"RBLAK"_s, a.lactation},
                     {u"STATUSLAKT"_s, a.closed ? u"Z"_s : QString()},
                     {u"DATUMPOC"_s, a.start},
                     {u"BROJDANA"_s, a.start ? today - a.start : 0},
                     {u"POSJARENJE"_s, a.lastBirth},
                     {u"POSDATUM"_s, a.lastControl},
                     {u"JV"_s, !a.tested ? QString() : a.morning ? u"J"_s : u"V"_s},
                     {u"POSLITARA"_s, a.lastMilk}});
    }
    d = std::make_unique<Private>(sheetDefinition(owner, texts), std::move(rows));
    d->controller.setProgressTitle(u"Report "_s + texts.pdfApplication);
    report::PdfDocumentInfo info;
    info.title = texts.pdfSubject;
    info.subject = texts.pdfSubject;
    info.creator = texts.pdfApplication;
    info.producer = texts.pdfSubject;   // the program name
    d->controller.setDocumentInfo(info);
    // The writer lives in the same Private as the controller, so the pointer holds as long as the
    // sheet does.
    d->controller.setPdfWriter(&d->pdf);
}

// Defined where Private is complete, which deleting it through the unique_ptr requires.
SeasonControlSheet::~SeasonControlSheet() = default;

report::ReportController &SeasonControlSheet::controller() { return d->controller; }
report::ReportRequest &SeasonControlSheet::request() { return d->request; }

// Uses the same request that request() exposes, so settings made there apply here too. The output
// must live until the run returns; nothing here resets the fixed output afterwards.
report::ReportOutcome SeasonControlSheet::runTo(report::PageSink &output)
{
    d->controller.setFixedOutput(&output);
    d->controller.setCountsAsRunning(false);
    return d->controller.run(d->request);
}

} // namespace flock
