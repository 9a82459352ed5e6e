// The summary form of an owner's flock after a show, drawn with its values
// (flocksheetprint.h).

#include "flocksheetprint.h"

#include "platform/report/valuescope.h"

using namespace Qt::StringLiterals;

namespace flock::shows {
using namespace ::common;
using namespace ::common::shows;

namespace {

using report::Band;
using report::Item;
using Summary = FlockSummary;

// A value of the summary, read when the closing band prints.
Item value(double x, double y, const std::shared_ptr<Summary> &summary, std::function<double(const Summary &)> read,
           const QString &picture)
{
    // The lambda keeps its own shared pointer, so the totals outlive the function that laid out
    // the form. Calling read here instead would print the figures of an empty summary, because
    // flockSheetPrint draws the form before it counts the lambs or adds a record.
    return Item::computed(x, y, [summary, read](const report::ValueScope &) { return QVariant(read(*summary)); }, picture)
        .points(8);
}

} // namespace

// The summary form, drawn: its boxes, lines and texts, and the values in their blanks.
void drawFlockSummary(report::Band &band, const std::shared_ptr<FlockSummary> &s, const QString &average)
{
    const QString count = u"@n6B"_s, share = u"@n10.2B"_s;
    // The frame is as wide as the heading box of the sheet, 285, and leaves 4 of the 122 that the
    // caller gives the footer band. A row placed below 118 would fall outside the frame.
    band.add(Item::box(0, 0, 285, 118));
    band.add(Item::text(4, 3, u"Prosek zapata:"_s).bold()).add(Item::box(40, 2, 60, 10));
    band.add(Item::text(42, 3, u"Kg vune"_s).points(8)).add(value(70, 3, s, [](const Summary &v) { return v.adultWool(); }, share));
    band.add(Item::text(42, 7.5, u"Masa grla (kg)"_s).points(8))
        .add(value(70, 7.5, s, [](const Summary &v) { return v.adultWeight(); }, share));
    band.add(Item::text(4, 15, u"Prosečna masa jagnjadi na jagnjenju"_s).points(8))
        .add(value(66, 15, s, [](const Summary &v) { return v.lambWeight(); }, average))
        .add(Item::text(88, 15, u"kg"_s).points(8))
        .add(Item::text(104, 15, u"Plodnost po ojagnjenoj ovci"_s).points(8))
        .add(value(150, 15, s, [](const Summary &v) { return v.lambsPerLambed(); }, average))
        .add(Item::text(172, 15, u"%"_s).points(8));
    // The readers cast to double because value() takes one type of reader for counts and averages
    // alike.
    band.add(Item::text(4, 21, u"Ukupno pregledano :"_s).points(8))
        .add(value(40, 21, s, [](const Summary &v) { return double(v.animals()); }, count))
        .add(Item::text(56, 21, u"grla,  od toga :"_s).points(8))
        .add(value(86, 21, s, [](const Summary &v) { return double(v.males().count); }, count))
        .add(Item::text(102, 21, u"ovnova ;"_s).points(8))
        .add(value(120, 21, s, [](const Summary &v) { return double(v.females().count); }, count))
        .add(Item::text(136, 21, u"ovaca ;"_s).points(8))
        .add(value(152, 21, s, [](const Summary &v) { return double(v.young().count); }, count))
        .add(Item::text(168, 21, u"šilježica"_s).points(8));
    // The classes: rams, ewes, yearlings, each in pieces and per cent.
    band.add(Item::text(4, 27, u"Odabrano i klasiorano grla:"_s).points(8).bold()).add(Item::box(4, 31, 150, 48));
    // The member pointers let one loop body serve all three groups. Their order sets the columns
    // of the class table and the rows of the wool table, so `kinds` below has to list its names in
    // the same order.
    const std::pair<const char *, const Summary::Group &(Summary::*)() const> groups[] = {
        {"Ovnova", &Summary::males}, {"Ovaca", &Summary::females}, {"Šilježica", &Summary::young}};
    for (int g = 0; g < 3; ++g) {
        // Each group takes 40: the columns start at 34, 74 and 114, with their dividing lines at
        // 32, 72 and 112, inside a box that ends at 154.
        const double x = 34 + 40 * g;
        band.add(Item::text(x, 32, QString::fromUtf8(groups[g].first)).points(8))
            .add(Item::text(x, 36, u"Kom."_s).points(7))
            .add(Item::text(x + 16, 36, u"%"_s).points(7))
            .add(Item::line(x - 2, 31, x - 2, 79));
    }
    // The first five names stand in the order of the class list that flockSheetPrint hands to
    // FlockSummary (E, IA, I, II, III), since the row number serves as the class index. Reordering
    // one list alone would print counts beside the wrong class.
    const char *const rows[] = {"Elita", "I A", "I", "II", "III", "Ukupno", "Izlučeno", "Ostalo u zapatu"};
    for (int r = 0; r < 8; ++r) {
        const double y = 41 + 4.5 * r;
        band.add(Item::text(6, y, QString::fromUtf8(rows[r])).points(8)).add(Item::line(4, y - 0.5, 154, y - 0.5, 0.1));
        // The limit r < 6 leaves the last two rows with a label and a line but no values.
        for (int g = 0; g < 3 && r < 6; ++g) {
            const double x = 34 + 40 * g;
            // Copied out of the local array because the lambdas run when the band prints, long
            // after `groups` is gone.
            const auto group = groups[g].second;
            if (r < 5) {
                // For r = 1 and g = 2, class "I A" of the young, the count stands at x 110 and the
                // percentage at 122, both at y 45.5.
                band.add(value(x - 4, y, s, [group, r](const Summary &v) { return double((v.*group)().classes.value(r)); }, count))
                    .add(value(x + 8, y, s, [group, r](const Summary &v) { return Summary::percent((v.*group)(), r); }, share));
            } else {
                band.add(value(x - 4, y, s, [group](const Summary &v) { return double((v.*group)().count); }, count))
                    .add(value(x + 8, y, s, [group](const Summary &v) { return Summary::totalPercent((v.*group)()); }, share));
            }
        }
    }
    // The groups with their average wool; staple length and fineness left empty.
    band.add(Item::box(160, 31, 120, 30));
    const char *const headings[] = {"Kategorija", "Ukupno grla", "Količina vune kg", "Dužina pramena", "Finoća u mikronima"};
    for (int h = 0; h < 5; ++h)
        band.add(Item::text(162 + 24 * h, 32, QString::fromUtf8(headings[h])).points(6));
    // Stands above the box at the x of the third heading, 162 + 24 * 2 = 210, and so reads as the
    // first word of that heading.
    band.add(Item::text(210, 28, u"PROSEČNA"_s).points(7).bold());
    const char *const kinds[] = {"Ovnovi", "Ovce", "Šilježice"};
    for (int g = 0; g < 3; ++g) {
        const double y = 41 + 6 * g;
        const auto group = groups[g].second;
        band.add(Item::text(162, y, QString::fromUtf8(kinds[g])).points(8))
            .add(value(182, y, s, [group](const Summary &v) { return double((v.*group)().count); }, count))
            .add(value(204, y, s, [group](const Summary &v) { return Summary::averageWool((v.*group)()); }, share))
            .add(Item::line(160, y - 1, 280, y - 1, 0.1));
    }
    band.add(Item::text(4, 84, u"Članovi komisije:"_s).points(8).bold());
    // The fifth line runs from 233 to 278, still inside the frame, so a sixth member would not fit
    // in this row.
    for (int m = 1; m <= 5; ++m)
        band.add(Item::text(4 + 56 * (m - 1), 92, u"%1."_s.arg(m)).points(8))
            .add(Item::line(9 + 56 * (m - 1), 96, 54 + 56 * (m - 1), 96));
    band.add(Item::text(130, 100, u"(M.P.)"_s).points(8));
    band.add(Item::text(4, 106, u"Uz ovaj zapisnik prilaže se verbalni zapisnik o nalazu i preporukama komisije. "
                                u"Zapisnik je sačinjen u četiri primerka: za odgajivača, osnovnu, regionalnu i glavnu "
                                u"odgajivačku organizaciju."_s)
                 .points(7)
                 .width(275));
}

} // namespace flock::shows
