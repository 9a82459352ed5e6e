/*
 * Checks how a print preview pages through and scales a finished report, and how its window
 * placement is kept in an INI file. The pages come from a real engine run collected in memory, so
 * that run has to finish before the model is built. The placement test needs no pages and works on
 * an INI object alone.
 */
#include "platform/report/previewmodel.h"

#include "platform/core/inifile.h"
#include "platform/report/reportengine.h"
#include "reporttestsupport.h"

#include <gtest/gtest.h>

using namespace report;

namespace {

TEST(PreviewModel, NavigatesPagesAndZooms)
{
    PageCollector pages;
    const ReportDefinition def = report::testing::placesList();
    ReportEngine engine(def, pages);
    for (const Row &row : report::testing::placesRows())
        engine.addRecord(row);
    ASSERT_TRUE(engine.finish());
    PreviewModel model(pages.pages);
    ASSERT_EQ(model.pageCount(), 2);
    EXPECT_EQ(model.currentIndex(), 0);
    EXPECT_FALSE(model.previous());
    EXPECT_TRUE(model.next());
    EXPECT_FALSE(model.next());
    EXPECT_TRUE(model.first());
    EXPECT_TRUE(model.last());
    EXPECT_EQ(model.currentPage()->number, 2);

    const QImage normal = model.render(96);
    // 148 mm at 96 dots per inch is 148 / 25.4 * 96, about 559 pixels; two zoom steps later, at
    // 150 %, it is about 839.
    EXPECT_NEAR(normal.width(), 148 / 25.4 * 96, 1); // A5 at 100 %
    model.zoomIn();
    model.zoomIn();
    EXPECT_EQ(model.zoom(), 150);
    EXPECT_NEAR(model.render(96).width(), normal.width() * 1.5, 1);
    for (int i = 0; i < 20; ++i)
        model.zoomOut();
    EXPECT_EQ(model.zoom(), 25);
    EXPECT_EQ(PreviewModel().currentPage(), nullptr);
}

TEST(PreviewModel, PlacementIsKeptUnderTheProcedureName)
{
    core::IniFile ini;
    EXPECT_TRUE(loadPreviewPlacement(ini, QStringLiteral("IspisIzlucenih")).maximized);
    storePreviewPlacement(ini, QStringLiteral("IspisIzlucenih"), {QRect(10, 20, 800, 600), false, 150});
    // The lower-case spelling must find the same entry: procedure names are matched without regard
    // to case.
    const PreviewPlacement p = loadPreviewPlacement(ini, QStringLiteral("ispisizlucenih"));
    EXPECT_EQ(p.geometry, QRect(10, 20, 800, 600));
    EXPECT_FALSE(p.maximized);
    EXPECT_EQ(p.zoomPercent, 150);
    EXPECT_TRUE(ini.toBytes().contains("PreviewZoom=150"));
}

} // namespace
