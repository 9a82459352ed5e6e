// The blank forms the certificates are printed over, as drawn: the front's
// title stays on the page and clear of the ruled boxes, for each breed's
// form; the Holstein back names its traits, defects and calving columns
// beside the values they head, and its rules run through none of its values.

#include "krave/certificates/certificateforms.h"

#include "families/cattle/tests/certificates/sheetartcheck.h"

#include "common/certificates/certificateform.h"
#include "platform/report/reportdefinition.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Every value of `items` (its first 2 mm) stands inside a ruled box, clear of
// its rules, or outside every box: no rule runs through a number.
void expectRulesRunThroughNoValue(const cattletest::Drawn &drawn, const QRectF &area, const QList<report::Item> &items)
{
    for (const report::Item &item : items) {
        if (item.kind != report::ItemKind::Field && item.kind != report::ItemKind::Computed
            && item.kind != report::ItemKind::CheckBox)
            continue;
        const QRectF start(item.rect.x(), item.rect.y() + 0.5, 2, 2);
        for (const QRectF &box : drawn.boxes) {
            if (box.contains(area.adjusted(1, 1, -1, -1)))
                continue;   // the sheet's frame
            EXPECT_TRUE(box.adjusted(0.3, 0.3, -0.3, -0.3).contains(start) || !cattletest::overlaps(box, start))
                << "a rule of the box at " << box.x() << "/" << box.y() << " " << box.width() << "x" << box.height()
                << " runs through the value at " << item.rect.x() << "/" << item.rect.y();
        }
    }
}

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

// The Holstein back's names stand on their values' lines, each before its
// value: a trait's name left of its score at 60, a defect's left of its check
// box (224 in the left column, 266 in the right, 3 mm wide), a column head
// above the first calving row (40). Drawn where the band puts the art.
TEST(CertificateArt, HolsteinBackNamesEachTraitAndDefectBeforeItsValue)
{
    const common::CertificateForm form = krave::holsteinForm();
    const QRectF area(6, 3, 270, 190);
    const cattletest::Drawn drawn = cattletest::draw(form.backArt, area);
    cattletest::expectCaptionsApart(drawn, area);
    EXPECT_EQ(drawn.texts.size(), 18 + 32 + 15);
    const struct { const char *name; double y, from, before; } cases[] = {
        {"Висина крста", 35, 9, 60},
        {"Положај задњих ногу-са стране", 76, 9, 60},
        {"Положај задњих сиса", 117, 9, 60},
        {"Дужина задњих сиса", 122, 9, 60},
        {"Искривљено лице", 25, 198, 224},
        {"Дефектна доња вилица", 30, 198, 224},
        {"Размак.став пред. пап.", 25, 227, 266},
        {"Нефункционална четврт", 91, 227, 266},
        {"Меке кичице", 101, 198, 224},
        {"Пасисе", 101, 227, 266},
        {"Бр.рег.телади", 30, 155, 180},
        {"Тетовир/ИД", 34, 155, 180},
    };
    for (const auto &c : cases) {
        const QString name = QString::fromUtf8(c.name);
        SCOPED_TRACE(c.name);
        const auto found = std::find_if(drawn.texts.cbegin(), drawn.texts.cend(),
                                        [&](const auto &t) { return t.first == name; });
        ASSERT_NE(found, drawn.texts.cend());
        const QRectF ink = found->second;
        EXPECT_GE(ink.left(), c.from);
        EXPECT_LE(ink.right(), c.before);
        // On the value's line: within the 3 mm below its top.
        EXPECT_GE(ink.top(), c.y - 0.5);
        EXPECT_LE(ink.bottom(), c.y + 3);
    }
}

// The Holstein form's ruled boxes meet its values, on the front and on the
// back.
TEST(CertificateArt, HolsteinRulesRunThroughNoValue)
{
    const common::CertificateForm form = krave::holsteinForm();
    // The back's art at 6/3 of its band; the front's at the band's corner, as its values.
    expectRulesRunThroughNoValue(cattletest::draw(form.backArt, QRectF(6, 3, 270, 190)), QRectF(6, 3, 270, 190), form.back);
    expectRulesRunThroughNoValue(cattletest::draw(form.frontArt, QRectF(0, 0, 275, 190)), QRectF(0, 0, 275, 190),
                                 form.front);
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
