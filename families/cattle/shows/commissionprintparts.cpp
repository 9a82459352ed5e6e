/*
 * Appends items at fixed millimetre positions to the band the caller passes and keeps no state of
 * its own. The frame and the heading lines are tied together only by the `top` given to both.
 */
#include "families/cattle/shows/commissionprintparts.h"

#include "platform/report/item.h"

using namespace Qt::StringLiterals;

namespace cattle {

using report::Item;

void addCommissionHeadingFrame(report::Band &band, const QList<double> &x, double top)
{
    band.add(Item::box(0, top, 275, 18));
    // The first and last edges are skipped because the box already draws the sides: x = {0, 10,
    // 40, 275} gives lines at 10 and 40. Fewer than three edges give none.
    for (int i = 1; i < x.size() - 1; ++i)
        band.add(Item::line(x[i], top, x[i], top + 18));
}

void addCommissionHeading(report::Band &band, double at, double top, const QStringList &lines, double step)
{
    // With a step of 4 the lines start 1, 5, 9 and 13 mm below `top`; a fifth would start at 17,
    // just above the frame's bottom at 18.
    for (int i = 0; i < lines.size(); ++i)
        band.add(Item::text(at + 1, top + 1 + step * i, lines[i]).points(7));
}

void addCommissionSignatures(report::Band &band, const QString &office, const QString &organisationPicture)
{
    // `office` goes where the other fields pass NAZIVFIRME, so it is the name of a value, not the
    // text to print.
    band.add(Item::text(0, 4, u"Укупно грла:"_s))
        .add(Item::total(25, 4, report::TotalKind::Count, QString(), u"@n6"_s))
        .add(Item::text(190, 4, u"КОМИСИЈА У САСТАВУ:"_s))
        .add(Item::text(190, 14, u"1.)"_s))
        .add(Item::line(198, 18, 270, 18))
        .add(Item::field(198, 19, office, u"@s30"_s))
        .add(Item::text(190, 28, u"2.)"_s))
        .add(Item::line(198, 32, 270, 32))
        .add(Item::field(198, 33, u"NAZIVFIRME"_s, organisationPicture))
        .add(Item::text(190, 42, u"3.)"_s))
        .add(Item::line(198, 46, 270, 46))
        .add(Item::text(20, 24, u"М.П."_s))
        .add(Item::line(0, 36, 60, 36))
        .add(Item::field(0, 37, u"NAZIVFIRME"_s, organisationPicture))
        .add(Item::text(100, 24, u"М.П."_s))
        .add(Item::line(80, 36, 140, 36))
        .add(Item::field(80, 37, office, u"@s30"_s));
}

} // namespace cattle
