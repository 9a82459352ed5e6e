/*
 * Builds the origin list from three pieces that meet through cell names: originRow() puts an
 * animal's values into a row, originListDefinition() places fields of the same names on the page,
 * and OriginHeadingController fills the heading's fields as the report starts. OriginListPrint
 * ties them together over rows held in memory. The animal's own seven cells are named by the
 * caller's OriginCells, so the rows and the layout must be given the same names; a name left out
 * stops render() before the report runs.
 */
#include "families/cattle/owners/originlist.h"

#include "common/roles/rolemap.h"

#include "platform/report/recordprocessor.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportengine.h"
#include "platform/report/rowsource.h"

using namespace Qt::StringLiterals;

namespace cattle {
using namespace ::common;

OriginHeadingController::OriginHeadingController(const report::ReportDefinition &def, report::RecordProcessor &processor,
                                                 const OriginHeading &heading)
    : ReportController(def, processor), m_heading(heading)
{
}

bool OriginHeadingController::startReport(report::ReportEngine &engine)
{
    // The page header's fields in originListDefinition() carry these same names, so a name changed
    // here must change there too.
    const std::pair<const char *, QString> values[] = {
        {"NAZIVFIRME", m_heading.organisation}, {"ADRESA", m_heading.address},   {"MESTO", m_heading.place},
        {"VLA:IME", m_heading.owner},           {"VLA:ADRESA", m_heading.ownerAddress}, {"MES:NAZIV", m_heading.ownerPlace}};
    for (const auto &[name, value] : values)
        engine.setValue(QString::fromLatin1(name), value.trimmed());
    return true;
}

QString shownDam(const QString &dam, const QString &secondDam)
{
    // A dam of blanks only counts as empty: "  " with "123" gives "123", and two blank texts give
    // an empty one.
    return dam.trimmed().isEmpty() ? secondDam.trimmed() : dam.trimmed();
}

QString missingOriginCell(const OriginCells &c)
{
    // A cell added to OriginCells needs its entry in this check too, or its missing name goes
    // unnoticed.
    RoleCheck check;
    check.need({HERDBOOK_ROLE(c, id), HERDBOOK_ROLE(c, tattoo), HERDBOOK_ROLE(c, born), HERDBOOK_ROLE(c, breed),
                HERDBOOK_ROLE(c, grade), HERDBOOK_ROLE(c, status), HERDBOOK_ROLE(c, sire)});
    return check.missing.join(u", ");
}

report::Row originRow(const OriginAnimal &a, const OriginCells &cells)
{
    report::Row row;
    row.set(cells.id, a.id.trimmed());
    row.set(cells.tattoo, a.tattoo.trimmed());
    row.set(cells.born, a.born);
    row.set(cells.breed, a.breed.trimmed());
    row.set(cells.grade, a.grade.trimmed());
    row.set(cells.status, a.status.trimmed());
    row.set(cells.sire, a.sire.trimmed());
    // Trimmed first and cut after, so leading blanks take none of the 14 characters.
    row.set(u"IDM"_s, shownDam(a.dam, a.secondDam).left(14));
    row.set(u"NISTA"_s, a.heifer ? u"*"_s : QString());
    row.set(u"IMEBIKA"_s, a.sireName.trimmed().left(30));
    row.set(u"MOTAC1"_s, a.damFound ? a.damSire.trimmed().left(15) : QString());
    row.set(u"MOTAC2"_s, a.damFound ? a.damSireName.trimmed().left(25) : QString());
    row.set(u"IDMM"_s, a.damFound ? shownDam(a.damDam, a.damSecondDam).left(14) : QString());
    // The milk values do not depend on damFound, so a dam not found must come with damMilk and
    // damDamMilk at 0, their default, to print nothing.
    row.set(u"MLEKAGRLA"_s, a.milk);
    row.set(u"MMLEKA"_s, a.damMilk);
    row.set(u"MMMLEKA"_s, a.damDamMilk);
    return row;
}

report::ReportDefinition originListDefinition(const QString &name, const OriginListLayout &layout)
{
    using report::Item;
    report::ReportDefinition def(name);
    def.page.orientation = QPageLayout::Portrait;
    def.page.margins = QMarginsF(6, 6, 5, 8);
    report::Band &header = def.addBand(report::Band::pageHeader(36));
    const char *left[] = {"NAZIVFIRME", "ADRESA", "MESTO"};
    const char *right[] = {"VLA:IME", "VLA:ADRESA", "MES:NAZIV"};
    for (int i = 0; i < 3; ++i) {
        header.add(Item::field(0, 2 + 5 * i, QString::fromLatin1(left[i]), u"@s25"_s).points(9).bold());
        header.add(Item::field(145, 2 + 5 * i, QString::fromLatin1(right[i]), u"@s25"_s).points(9).bold());
    }
    header.add(Item::text(75, 4, u"EVIDENCIJA GRLA"_s).points(12).bold()).add(Item::text(88, 10, u"(poreklo)"_s).points(10).bold());
    // The columns join edge to edge, each `to` being the next `from`. The cells further down
    // repeat these positions in their x (from + 0.5, the last one from + 1), so moving a column
    // means moving its cells as well.
    const struct { double from, to; const char *title; } columns[] = {
        {0, 18, "ID"}, {18, 38, "TETOVIR"}, {38, 51, "DATUM"}, {51, 64, "RASA"}, {64, 71, "KL."}, {71, 76, "S"},
        {76, 86, "Mleko\nkg"}, {86, 112, "OTAC"}, {112, 131, "MAJKA"}, {131, 142, "Mleko\nkg"},
        {142, 168, "MAJČIN OTAC"}, {168, 186, "MAJČINA\nMAJKA"}, {186, 195, "Mleko\nkg"}, {195, 199, "J"}};
    for (const auto &c : columns) {
        header.add(Item::box(c.from, 26, c.to - c.from, 10));
        // A title of two lines, such as "Mleko" over "kg", gets its texts at 27 and 31, inside the
        // box that runs from 26 to 36.
        const QStringList lines = QString::fromUtf8(c.title).split(u'\n');
        for (int i = 0; i < lines.size(); ++i)
            header.add(Item::text(c.from + 0.5, 27 + 4 * i, lines[i]).points(6));
    }
    report::Band &detail = def.addBand(report::Band::detail(6));
    for (const auto &c : columns)
        detail.add(Item::box(c.from, 0, c.to - c.from, 6));
    // The sire's and the dam's sire's cells carry the number above the name.
    // A cell marked `free` prints with no picture in the free layout.
    const QString id = u"@s%1"_s.arg(layout.idWidth);
    const OriginCells &own = layout.cells;
    const struct { QString field; double x, y; QString picture; bool free; } cells[] = {
        {own.id, 0.5, 1, id, false},        {own.tattoo, 18.5, 1, u"@s13"_s, false}, {own.born, 38.5, 1, u"@d5"_s, false},
        {own.breed, 51.5, 1, u"@s12"_s, true}, {own.grade, 64.5, 1, u"@s3"_s, false}, {own.status, 71.5, 1, u"@s1"_s, false},
        {u"MLEKAGRLA"_s, 76.5, 1, u"@n6b"_s, false}, {own.sire, 86.5, 0, u"@s15"_s, true}, {u"IMEBIKA"_s, 86.5, 3, u"@s25"_s, false},
        {u"IDM"_s, 112.5, 1, id, false},    {u"MMLEKA"_s, 131.5, 1, u"@n6b"_s, false}, {u"MOTAC1"_s, 142.5, 0, u"@s15"_s, true},
        {u"MOTAC2"_s, 142.5, 3, u"@s25"_s, false}, {u"IDMM"_s, 168.5, 1, id, false}, {u"MMMLEKA"_s, 186.5, 1, u"@n6b"_s, false},
        {u"NISTA"_s, 196, 1, u"@s1"_s, false}};
    for (const auto &c : cells) {
        const bool free = layout.freePictures && c.free;
        Item item = Item::field(c.x, c.y, c.field, free ? QString() : c.picture);
        // Cells alone in their column stand at y 1 and print in 7 points; the stacked pairs at 0
        // and 3 take 6.
        item.points(c.y == 1 ? 7 : 6);
        // With its picture gone the breed gets a set width: 51.5 + 12 ends at 63.5, short of the
        // column's edge at 64.
        if (free && c.field == own.breed)
            item.width(12);
        detail.add(item);
    }
    def.addBand(report::Band::reportFooter(8))
        .add(Item::text(0, 2, u"Ukupno grla:"_s).points(8))
        .add(Item::total(22, 2, report::TotalKind::Count, own.id, u"@n4"_s).points(8));
    def.addBand(report::Band::pageFooter(8))
        .add(Item::text(0, 1, u"Mleko (kg) - mleka u poslednjoj laktaciji"_s).points(7))
        .add(Item::text(0, 4, u"* - junica"_s).points(7))
        .add(Item::text(175, 2, u"Page"_s).points(7))
        .add(Item::pageNumber(183, 2, u"@n3"_s).points(7));
    return def;
}

struct OriginListPrint::Private
{
    Private(const QString &name, const QList<report::Row> &lines, const OriginHeading &heading,
            const OriginListLayout &layout)
        : missing(missingOriginCell(layout.cells)), definition(originListDefinition(name, layout)), rows(lines),
          processor(rows), controller(definition, processor, heading)
    {
    }
    // Members are built in this order: the processor takes rows, and the controller takes
    // definition and processor, so each must stay below what it is built from.
    QString missing;
    report::ReportDefinition definition;
    report::MemoryRowSource rows;
    report::RecordProcessor processor;
    OriginHeadingController controller;
    report::ReportRequest request;
};

OriginListPrint::OriginListPrint(const QString &name, const QList<report::Row> &rows, const OriginHeading &heading,
                                 const OriginListLayout &layout)
    : d(std::make_unique<Private>(name, rows, heading, layout))
{
    d->controller.setProgressTitle(u"Report GRLA"_s);
}

// Defined here, where Private is complete, as the unique_ptr needs to delete it.
OriginListPrint::~OriginListPrint() = default;

// A run started through this controller does not pass the check in render(), so a caller asks
// error() first.
report::ReportController &OriginListPrint::controller() { return d->controller; }

report::ReportRequest &OriginListPrint::request() { return d->request; }

QString OriginListPrint::error() const
{
    return d->missing.isEmpty() ? QString() : u"The origin list names no %1 cell."_s.arg(d->missing);
}

// False comes back for an unnamed cell and also for a run that ends otherwise than Completed;
// error() has a text only for the first.
bool OriginListPrint::render(report::PageSink &sink)
{
    if (!d->missing.isEmpty())
        return false;
    d->controller.setFixedOutput(&sink);
    d->controller.setCountsAsRunning(false);
    return d->controller.run(d->request) == report::ReportOutcome::Completed;
}

} // namespace cattle
