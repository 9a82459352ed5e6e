// The factor tables as the sheep program's menu opens them: the milk bands
// under their groups, the evening factor before its covariance, signed with
// five decimals; the typed lower bound found; a lower bound given twice
// refused with the form kept open, whatever its upper bound; a band whose
// "Od" lies above its "Do" stored as typed.

#include "milkwindowfixture.h"

#include "platform/ui/list/columngroupheader.h"

#include <QtWidgets/QHeaderView>

using namespace Qt::StringLiterals;

namespace {

using namespace ovce_milk_test;

class OvceFactorTables : public MilkWindowTest
{
protected:
    // The tables hold only the bands a test gives.
    void SetUp() override
    {
        MilkWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const QString &table : {u"FMLEKO"_s, u"FMAST"_s}) {
            data::Statement clear(*session, u"DELETE FROM {%1}"_s.arg(table));
            ASSERT_TRUE(clear.exec());
        }
    }

    // The list's column captions, each under its group ("group/caption").
    static QStringList captions(ui::ListWindow &list)
    {
        QStringList out;
        QTableView *table = list.list()->table();
        auto *header = dynamic_cast<ui::Internal::ColumnGroupHeader *>(table->horizontalHeader());
        for (int c = 0; c < table->model()->columnCount(); ++c)
            out << (header ? header->groupOf(c) : QString()) + u'/'
                       + table->model()->headerData(c, Qt::Horizontal).toString();
        return out;
    }
};

TEST_P(OvceFactorTables, TheMilkBandsListUnderTheirGroupsAndTheTypedLowerBoundIsFound)
{
    band(12.0, 1.9, -0.004, 2.1, 0.0123);
    band(10.0, 1.8, -0.003, 2.0, 0.0111);
    band(14.0, 1.7, -0.002, 1.95, 0.01);
    callWindow<ui::ListWindow>(u"BrowseFMleko"_s, RequestCode::None, [&](ui::ListWindow &list) {
        EXPECT_EQ(list.widget()->window()->windowTitle(), u"FAKTORI I KOVARIJANSE ZA PRINOS MLEKA"_s);
        EXPECT_EQ(captions(list), (QStringList{u"DUZINA INTERVALA/od"_s, u"DUZINA INTERVALA/do"_s,
                                               u"JUTARNJA MUŽA/FAKTOR"_s, u"JUTARNJA MUŽA/KOVARIJANSA"_s,
                                               u"VEČERNJA MUŽA/FAKTOR"_s, u"VEČERNJA MUŽA/KOVARIJANSA"_s}));
        EXPECT_EQ(cells(list, {0, 1, 2, 3, 4, 5}),
                  (QStringList{u"10.00|11.99|1.80000|-0.00300|2.00000|0.01110"_s,
                               u"12.00|13.99|1.90000|-0.00400|2.10000|0.01230"_s,
                               u"14.00|15.99|1.70000|-0.00200|1.95000|0.01000"_s}));
        // The first band whose lower bound is not below the typed value.
        ASSERT_TRUE(list.list()->locate(u"11"_s));
        EXPECT_EQ(list.list()->currentIndex(), 1);
    });
    callWindow<ui::ListWindow>(u"BrowseFMasti"_s, RequestCode::None, [&](ui::ListWindow &list) {
        EXPECT_EQ(list.widget()->window()->windowTitle(), u"FAKTORI ZA PROCENAT MLEČNE MASTI"_s);
        EXPECT_EQ(captions(list),
                  (QStringList{u"DUŽINA INTERVALA/od"_s, u"DUŽINA INTERVALA/do"_s, u"/FAKTOR"_s}));
        EXPECT_EQ(cells(list, {2}), (QStringList{u"1.100"_s, u"1.100"_s, u"1.100"_s}));
    });
}

TEST_P(OvceFactorTables, ALowerBoundGivenTwiceIsRefusedAndABandUpsideDownIsStored)
{
    band(12.0, 1.9, -0.004, 2.1, 0.0123);
    using A = ovce::FMAST::F;
    callWindow<ui::FormWindow>(u"UpdateFMAST"_s, RequestCode::Insert, [&](ui::FormWindow &form) {
        type(form, A::DINTERVAL, u"12"_s);
        type(form, A::GINTERVAL, u"20"_s);
        type(form, A::F_, u"1.25"_s);
        EXPECT_FALSE(form.pressOk());   // refused by the key, the form kept as typed
        EXPECT_EQ(shownMessages().size(), 1) << shownMessages().join(u'|').toStdString();
        type(form, A::DINTERVAL, u"30"_s);
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(column(u"SELECT DINTERVAL, GINTERVAL, F FROM {FMAST} ORDER BY DINTERVAL"_s),
              (QStringList{u"12|13.99|1.1"_s, u"30|20|1.25"_s}));
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceFactorTables, HB_ENGINES);

} // namespace
