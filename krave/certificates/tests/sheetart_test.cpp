// The blank forms the certificates are printed over, as drawn: the front's
// title stays on the page and clear of the ruled boxes, for each breed's
// form (the back draws its boxes only).

#include "krave/certificates/certificateforms.h"

#include "families/cattle/tests/certificates/sheetartcheck.h"

#include "common/certificates/certificateform.h"
#include "platform/report/reportdefinition.h"

#include <gtest/gtest.h>

namespace {

TEST(CertificateArt, EachFormsTitleStandsClearOfItsBoxes)
{
    const struct { const char *what; common::CertificateForm form; } forms[] = {
        {"SIM", krave::simmentalForm()},
        {"HF", krave::holsteinForm()},
        {"OST", krave::otherBreedsForm()},
    };
    for (const auto &[what, form] : forms) {
        SCOPED_TRACE(what);
        const QRectF area(0, 0, 275, form.frontHeight);
        cattletest::expectCaptionsApart(cattletest::draw(form.frontArt, area), area);
    }
}

// Each side's ruled boxes, drawn in the room its band gives the form: every box
// inside the form's frame (the first rectangle drawn) and none over another.
TEST(CertificateArt, EachSidesBoxesStandInsideItsFrameAndApart)
{
    const struct { const char *what; common::CertificateForm form; } forms[] = {
        {"SIM", krave::simmentalForm()},
        {"HF", krave::holsteinForm()},
        {"OST", krave::otherBreedsForm()},
    };
    for (const auto &[what, form] : forms) {
        const report::ReportDefinition def = common::certificateDefinition(form);
        for (const char *side : {"HEADER1", "DETAIL2"}) {
            SCOPED_TRACE(std::string(what) + " " + side);
            const report::Band *band = def.findNamed(QString::fromLatin1(side));
            ASSERT_TRUE(band);
            const report::Item *art = nullptr;
            for (const report::Item &item : band->items)
                if (item.kind == report::ItemKind::Drawing)
                    art = &item;
            ASSERT_TRUE(art);
            const QRectF area(QPointF(0, 0), art->rect.size());
            const cattletest::Drawn drawn = cattletest::draw(art->draw, area);
            ASSERT_GE(drawn.boxes.size(), 2);
            const QRectF frame = drawn.boxes.first();
            for (qsizetype i = 1; i < drawn.boxes.size(); ++i) {
                const QRectF box = drawn.boxes.at(i);
                EXPECT_TRUE(frame.contains(box)) << "the box at " << box.x() << "/" << box.y() << " (" << box.width()
                                                 << " x " << box.height() << ") leaves the frame " << frame.width()
                                                 << " x " << frame.height();
                for (qsizetype j = i + 1; j < drawn.boxes.size(); ++j)
                    EXPECT_FALSE(cattletest::overlaps(box, drawn.boxes.at(j)))
                        << "the box at " << box.x() << "/" << box.y() << " runs over the box at "
                        << drawn.boxes.at(j).x() << "/" << drawn.boxes.at(j).y();
            }
        }
    }
}

} // namespace
