/*
 * Places fixed text, lines and the page number on report bands at offsets given in code or by the
 * caller. The footer turns the clock's day and time into text through printedAs while the report
 * is being defined, so every page carries that moment.
 */
#include "printbands.h"

#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/report/reportdefinition.h"

using namespace Qt::StringLiterals;

namespace flock::ereports {

QString printedAs(const char16_t *picture, const QVariant &value)
{
    return core::Picture::cached(QString::fromUtf16(picture)).format(value);
}

void addDatedPageFooter(report::ReportDefinition &def, double pageNumberX)
{
    using report::Item;
    const core::Clock &clock = core::Clock::current();
    report::Band &foot = def.addBand(report::Band::pageFooter(6));
    foot.add(Item::text(0, 1, u"Date:"_s).points(7));
    foot.add(Item::text(12, 1, printedAs(u"@D17", clock.today())).points(7));
    foot.add(Item::text(50, 1, u"Time:"_s).points(7));
    foot.add(Item::text(62, 1, printedAs(u"@T7", clock.clockNow())).points(7));
    foot.add(Item::pageNumber(pageNumberX, 1, u"@pPage <<#p"_s).points(7));
}

void addSignatureBlocks(report::Band &band, double y, double spacing, double points)
{
    using report::Item;
    const char16_t *blocks[] = {u"OSNOVNA ODGAJIVAČKA ORGANIZACIJA", u"REGIONALNA ODGAJIVAČKA ORGANIZACIJA",
                                u"GLAVNA ODGAJIVAČKA ORGANIZACIJA"};
    for (int i = 0; i < 3; ++i) {
        // With the default spacing of 90 the blocks start at 0, 90 and 180. Each line is 84 long,
        // which leaves 6 free before the next block, and "M.P." starts at 39, 129 and 219.
        const double x = i * spacing;
        band.add(Item::text(x, y, QString::fromUtf16(blocks[i])).points(points));
        band.add(Item::line(x, y + 14, x + spacing - 6, y + 14));
        band.add(Item::text(x + spacing / 2 - 6, y + 16, u"M.P."_s).points(points));
    }
}

} // namespace flock::ereports
