// The milk recording's windows on each engine: the pairing form finding the
// ewe by her tattoo (or "! ID" when the owner has none or two), numbering the
// owner's samples of the day and staying open for the next one; the import
// window's hidden retroactive mode and its date.

#include "milkwindowfixture.h"

#include "common/laboratory/seasonwindows.h"
#include "ovce/milk-recording/milkruns.h"
#include "ovce/milk-recording/procedures.h"

#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "windowdriver.h"

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace ovce_milk_test;
using U = ovce::UPARENO::F;

class OvceMilkWindows : public MilkWindowTest
{
protected:
    static QString idOf(ui::FormWindow &form) { return form.field(U::IDG)->editValue().toString().trimmed(); }
};

TEST_P(OvceMilkWindows, ThePairingFormFindsTheEweByHerTattooAndNumbersTheOwnersSamples)
{
    const ResponseCode r = callWindow<ui::FormWindow>(u"UpdateUPARENO"_s, RequestCode::Insert, [&](ui::FormWindow &form) {
        type(form, U::TETOVIR, u"E1"_s);
        type(form, U::BCODE, u"B100"_s);
        type(form, U::MLEKO, u"0.85"_s);
        EXPECT_FALSE(form.pressOk());   // saved, and the form stays open for the next sample
        EXPECT_TRUE(form.isOpen());
        type(form, U::TETOVIR, u"E2"_s);
        type(form, U::BCODE, u"B101"_s);
        form.pressOk();
    });
    EXPECT_EQ(r, ResponseCode::Cancelled);
    EXPECT_EQ(column(u"SELECT BCODE, IDG, TETOVIR, SH_VLASNIKA, DATUM, RB, STATUS_L, MLEKO FROM {UPARENO} ORDER BY RB"_s),
              (QStringList{u"B100|RS0000000001|E1|0001|%1|1|A|0.85"_s.arg(day(2024, 3, 20)),
                           u"B101|RS0000000002|E2|0001|%1|2|A|0"_s.arg(day(2024, 3, 20))}));
}

TEST_P(OvceMilkWindows, ABarcodePairedBeforeIsRefusedAndTheSampleKeepsItsNumber)
{
    pairing("B100", "RS0000000003", "E3", "0002", day(2024, 3, 20), 1, 1);
    callWindow<ui::FormWindow>(u"UpdateUPARENO"_s, RequestCode::Insert, [&](ui::FormWindow &form) {
        type(form, U::TETOVIR, u"E1"_s);
        type(form, U::BCODE, u"B100"_s);
        EXPECT_FALSE(form.pressOk());
        EXPECT_EQ(form.field(U::RB)->editValue().toInt(), 1);
        type(form, U::BCODE, u"B200"_s);
        form.pressOk();
    });
    EXPECT_FALSE(shownMessages().isEmpty());
    EXPECT_EQ(column(u"SELECT BCODE, RB FROM {UPARENO} WHERE SH_VLASNIKA = '0001'"_s), QStringList{u"B200|1"_s});
}

TEST_P(OvceMilkWindows, ATattooThatNamesNoEweOrTwoGivesTheMark)
{
    ewe("RS0000000004", "E1", "0001", 0);   // a second E1 of the owner
    callWindow<ui::FormWindow>(u"UpdateUPARENO"_s, RequestCode::Insert, [&](ui::FormWindow &form) {
        type(form, U::TETOVIR, u"E1"_s);
        EXPECT_EQ(idOf(form), u"! ID"_s);
        type(form, U::TETOVIR, u"E3"_s);   // the other owner's ewe
        EXPECT_EQ(idOf(form), u"! ID"_s);
        type(form, U::TETOVIR, u"E2"_s);
        EXPECT_EQ(idOf(form), u"RS0000000002"_s);
    });
}

TEST_P(OvceMilkWindows, TheImportWindowsRetroactiveModeShowsOnCtrlLAndNeedsItsDate)
{
    ovce::milkWindowState().controlDate = day(2024, 3, 20);
    callWindow<ui::WindowController>(u"PreuzmiIzKvirna"_s, RequestCode::None, [&](ui::WindowController &w) {
        // Opening empties the date and the options.
        EXPECT_EQ(ovce::milkWindowState().controlDate, 0);
        auto *retro = w.window()->findChild<QCheckBox *>(u"retroactive"_s);
        auto *date = w.window()->findChild<QLineEdit *>(u"controlDate"_s);
        ASSERT_TRUE(retro && date);
        EXPECT_FALSE(retro->isVisibleTo(w.window()));
        // A window's shortcut needs its window active.
        w.window()->window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.window()->window(), 120000));
        QTest::keyClick(w.window()->findChild<QLineEdit *>(u"file"_s), Qt::Key_L, Qt::ControlModifier);
        EXPECT_TRUE(retro->isVisibleTo(w.window()));
        EXPECT_FALSE(date->isVisibleTo(w.window()));
        retro->setChecked(true);
        EXPECT_TRUE(date->isVisibleTo(w.window()));
        w.window()->findChild<QLineEdit *>(u"file"_s)->setText(folder.filePath(u"none.txt"_s));
        w.window()->findChild<QPushButton *>(u"ok"_s)->click();
        EXPECT_TRUE(w.isOpen());
    });
    EXPECT_EQ(shownMessages(), QStringList{u"Unesite datum kontrole!"_s});
}

TEST_P(OvceMilkWindows, TheRefusedLinesAreListedInLineOrderClassOneRedAndTwoGrey)
{
    namespace lab = common::laboratory;
    QList<lab::Failure> rows;
    for (const auto &[line, kind] : {std::pair{100, 9}, std::pair{2, 1}, std::pair{10, 2}})
        rows.append({lab::failureLineNumber(line), u"B%1"_s.arg(line), u"E1"_s, u"razlog"_s, kind, QString()});
    ASSERT_TRUE(ovce::fillFailureTable(*windows, rows));
    QStringList order, colours;
    QString count;
    callWindow<ui::ListWindow>(u"vidi_nk"_s, RequestCode::None, [&](ui::ListWindow &list) {
        ui::RecordListView &view = *list.list();
        count = list.widget()->findChild<QLabel *>(u"count"_s)->text();
        for (int i = 0; i < view.rowCount(); ++i) {
            const QModelIndex cell = view.table()->model()->index(i, 1);
            order << cell.data().toString().trimmed();
            colours << cell.data(Qt::ForegroundRole).value<QColor>().name();
        }
    });
    EXPECT_EQ(order, (QStringList{u"B2"_s, u"B10"_s, u"B100"_s}));
    EXPECT_EQ(colours, (QStringList{u"#ff0000"_s, u"#808080"_s, u"#000000"_s}));
    EXPECT_EQ(count, u"Ukupno uzoraka: 3"_s);
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceMilkWindows, HB_ENGINES);

} // namespace
