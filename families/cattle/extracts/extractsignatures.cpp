/*
 * Draws up to three signature blocks side by side on one band, the basic one always and the other
 * two by their flags, each with a heading at height 4 and a line at `lineY`.
 */
#include "families/cattle/extracts/extractsignatures.h"

#include "platform/core/picture.h"
#include "platform/report/reportdefinition.h"

using namespace Qt::StringLiterals;

namespace cattle::extracts {

void addExtractSignatures(report::Band &band, const ExtractSignatures &at, const QString &organisation, bool regional,
                          bool main, const QString &mainName, const QString &mainPlace, qint32 signatureDay)
{
    using report::Item;
    band.add(Item::text(10, 4, u"Основна одгајивачка организација"_s));
    band.add(Item::line(10, at.lineY, 10 + at.lineLength, at.lineY));
    band.add(Item::text(10, at.nameY, organisation));
    if (regional) {
        band.add(Item::text(100, 4, u"Регионална одгајивачка организација"_s));
        band.add(Item::line(100, at.lineY, at.regionalLineEnd, at.lineY));
    }
    if (main) {
        band.add(Item::text(at.mainX, 4, u"Главна одгајивачка организација"_s));
        // With the default -1 and `mainX` 190, the line runs from 190 to 270.
        const double lineX = at.mainLineX < 0 ? at.mainX : at.mainLineX;
        band.add(Item::line(lineX, at.lineY, lineX + at.lineLength, at.lineY));
        band.add(Item::text(at.mainX, at.mainNameY, mainName));
        // With day 0 the text still ends in the separator, so the place reads "X, ".
        band.add(Item::text(at.mainX, at.placeY,
                            mainPlace + at.placeSeparator
                                + (signatureDay ? core::Picture::cached(u"@d6."_s).format(signatureDay) : QString())));
        // By default this draws from 240 to 260 at height 25.
        if (at.dayLine)
            band.add(Item::line(at.mainX + 50, at.placeY + 4, at.mainX + 70, at.placeY + 4));
    }
}

} // namespace cattle::extracts
