// The blank forms the record sheets are printed over, as drawn: no caption
// runs into another one, none crosses a ruled line of its box, and all stay
// on the page; a caption stands in the box of the values it names.

#include "goveda/breeding/bullsheet.h"
#include "goveda/certificates/femalesheet.h"

#include "families/cattle/tests/certificates/sheetartcheck.h"

#include <gtest/gtest.h>

namespace {

TEST(RecordSheetArt, EachSheetsCaptionsStandApartInsideTheirBoxes)
{
    const struct { const char *what; common::CertificateForm form; } sheets[] = {
        {"female", goveda::femaleSheetForm()},
        {"bull", goveda::bullSheetForm()},
    };
    for (const auto &[what, form] : sheets) {
        SCOPED_TRACE(what);
        cattletest::expectFormCaptionsApart(form);
    }
}

// "Одгајивач" and "Власник" head the names and places printed under their
// "Место" (at 74 and 79 mm): the four captions stand in one box with them,
// not the first two in the birth and culling dates' box above a rule.
TEST(RecordSheetArt, TheBreederAndOwnerCaptionsShareTheBoxOfTheirNames)
{
    const common::CertificateForm form = goveda::femaleSheetForm();
    const QRectF area(0, 0, 194, form.frontHeight);
    const cattletest::Drawn drawn = cattletest::draw(form.frontArt, area);
    const auto boxOf = [&](const QPointF &at) {
        QRectF smallest;
        for (const QRectF &box : drawn.boxes)
            if (box.height() > 0 && box.contains(at)
                && (smallest.isNull() || box.width() * box.height() < smallest.width() * smallest.height()))
                smallest = box;
        return smallest;
    };
    const QRectF names = boxOf(QPointF(9, 75));   // where the breeder's name prints
    ASSERT_FALSE(names.isNull());
    int seen = 0;
    for (const auto &[text, ink] : drawn.texts) {
        if (text != u"Одгајивач" && text != u"Власник" && text != u"Место")
            continue;
        ++seen;
        EXPECT_TRUE(names.contains(ink)) << text.toStdString() << " at " << ink.top() << " mm, its names' box "
                                         << names.top() << " to " << names.bottom() << " mm";
    }
    EXPECT_GE(seen, 4);
    for (const auto &[text, ink] : drawn.texts)
        if (text == u"Датум рођења")
            EXPECT_FALSE(names.intersects(ink)) << "the dates' caption in the names' box";
}

} // namespace
