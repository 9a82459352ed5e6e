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

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

namespace krave::registers {
// Declared by hand here, so the signature must keep matching the definition; openFrame receives
// its address in SetUp.
void registerQuarterlyListProcedures(ui::ProcedureRegistry &registry);
}

namespace {

class QuarterlyWindowTest : public cattletest::FrameFixture<kravetest::EngineTest>
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it is
        // checked again here before the frame is opened.
        if (IsSkipped() || HasFatalFailure())
            return;
        openFrame(QStringLiteral("Krave"), {{QStringLiteral("MaticniBrojOOO"), QStringLiteral("0812345")}}, std::nullopt,
                  &krave::registers::registerQuarterlyListProcedures);
    }
};

// Every TEST_P of this suite runs once for each value in KRAVE_ENGINES.
INSTANTIATE_TEST_SUITE_P(Engines, QuarterlyWindowTest, KRAVE_ENGINES);

TEST_P(QuarterlyWindowTest, InseminationListNamesItsFileInTheGridsTip)
{
    ui::MessageRecorder messages;
    ui::ListWindow *opened = nullptr;
    // The last lambda starts the list, which first asks for the quarter; the lambda before it
    // answers that dialog with 4 and OK. The start returns only after the answer, so opened is set
    // by the time callAndAct is done.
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
    // Stops the test when no list came back, before the pointer is used.
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->widget()->findChild<QTableView *>()->toolTip(), QStringLiteral("Browsing the EIOSEMEN_L file"));
}

// The list is narrowed by "&UPIT", a button and an entry of its pop-up menu,
// over the list's own columns.
TEST_P(QuarterlyWindowTest, InseminationListIsNarrowedByItsQuery)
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
    QPushButton *query = opened->button(QStringLiteral("query"));
    ASSERT_TRUE(query);
    EXPECT_EQ(query->text(), QStringLiteral("&UPIT"));
    // isVisibleTo asks whether the button would show if the list's widget were shown, so the check
    // does not depend on the window being on screen.
    EXPECT_TRUE(query->isVisibleTo(opened->widget()));
    QStringList items;
    // Title, field and picture are joined into one string, as in "IDG|EIOSL:ID|@s13", so a single
    // comparison covers the contents and the order of the query fields.
    for (const ui::QueryField &f : opened->declaration().queryFields)
        items << f.title + QLatin1Char('|') + f.field + QLatin1Char('|') + f.picture;
    EXPECT_EQ(items, (QStringList{"IDG|EIOSL:ID|@s13", "DEO|EIOSL:DEOGME|@s1", "HB|EIOSL:GMEBROJ|@s10",
                                  "RASA|EIOSL:RASA|@s3", "DATUM T|EIOSL:DATUMPTELENJAVN|@d5b",
                                  "DATUM O|EIOSL:DATUMVOVN|@d5", "VO broj|EIOSL:VOBROJ|@n3", "BIK HB|EIOSL:BIKHB|@s15",
                                  "IME BIKA|EIOSL:BIKIME|@s30", "DATUM K|EIOSL:DATUMKONTROLEVN|@d5b",
                                  "+/-|EIOSL:REZULTAT|@s1", "VLASNIK|EIOSL:VALSNIKIME|@s50"}));
    QStringList entries;
    // Queued before the menu is requested, because a pop-up menu run modally holds up the emit
    // below until it closes. The timer fires inside the menu's own event loop, copies the entry
    // texts and closes it, which lets the test go on.
    QTimer::singleShot(0, [&entries] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            for (QAction *a : popup->actions())
                entries << a->text();
            popup->close();
        }
    });
    QTableView *table = opened->widget()->findChild<QTableView *>();
    emit table->customContextMenuRequested(QPoint(5, 5));
    // Without a pop-up the list of entries stays empty, so this fails then too.
    EXPECT_TRUE(entries.contains(QStringLiteral("&UPIT"))) << entries.join(u'|').toStdString();
}

} // namespace
