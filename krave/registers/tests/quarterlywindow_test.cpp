// The quarterly insemination list as the menu opens it: the quarter asked
// first, then the list of that quarter's inseminations.

#include "kravetestsupport.h"

#include "families/cattle/tests/extracts/cattleframefixture.h"
#include "krave_dict/tables/EIOSEMEN.h"
#include "krave_dict/tables/EIOSEMEN_L.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "windowdriver.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

namespace krave::registers {
void registerQuarterlyListProcedures(ui::ProcedureRegistry &registry);
}

namespace {

class QuarterlyWindowTest : public cattletest::FrameFixture<kravetest::EngineTest>
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        openFrame(QStringLiteral("Krave"), {{QStringLiteral("MaticniBrojOOO"), QStringLiteral("0812345")}}, std::nullopt,
                  &krave::registers::registerQuarterlyListProcedures);
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, QuarterlyWindowTest, KRAVE_ENGINES);

TEST_P(QuarterlyWindowTest, InseminationListNamesItsFileInTheGridsTip)
{
    ui::MessageRecorder messages;
    ui::ListWindow *opened = nullptr;
    uitest::callAndAct<ui::WindowController>(
        QStringLiteral("OdrediKvartalOsemen"),
        [&](ui::WindowController &dialog) {
            dialog.widget()->findChild<QLineEdit *>(QStringLiteral("quarter"))->setText(QStringLiteral("4"));
            dialog.widget()->findChild<QPushButton *>(QStringLiteral("ok"))->click();
            QApplication::processEvents();
        },
        [&] {
            opened = start(QStringLiteral("SpisakOsemenjenih"));
            return ui::ResponseCode::Completed;
        });
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->widget()->findChild<QTableView *>()->toolTip(), QStringLiteral("Browsing the EIOSEMEN_L file"));
}

} // namespace
