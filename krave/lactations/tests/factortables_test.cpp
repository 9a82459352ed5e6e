// The milk-factor form on each engine: the bounds one under the other, the
// morning and evening factors and covariances in a grid under "FAKTOR" and
// "KOVARIJANSA", Tab going along its rows, each value stored in its own column
// (the table keeps the evening covariance before the evening factor), and a
// stored row shown read-only, signed with five decimals.

#include "lactationstestsupport.h"

#include "krave_dict/tables/FMLEKO.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/form/formwindow.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace {

using namespace krave;
using lactationstest::LactationsTest;
using M = FMLEKO::F;

class FactorTablesTest : public LactationsTest
{
protected:
    // The grid as the user reads it: the captions, and each entry by its field's name.
    static QList<QStringList> gridOf(ui::FormWindow &w)
    {
        QList<QStringList> out;
        auto *grid = w.widget()->findChild<QWidget *>(u"factorGrid"_s);
        if (!grid || !grid->layout())
            return out;
        auto *layout = static_cast<QGridLayout *>(grid->layout());
        for (int r = 0; r < layout->rowCount(); ++r) {
            QStringList line;
            for (int c = 0; c < 3; ++c) {
                QLayoutItem *item = layout->itemAtPosition(r, c);
                QWidget *cell = item ? item->widget() : nullptr;
                QString text;
                if (auto *label = qobject_cast<QLabel *>(cell))
                    text = label->text();
                for (ui::FormField *f : w.fields())
                    if (cell && f->row() == cell)
                        text = QString::fromLatin1(FMLEKO::def().fields[f->fieldIndex()].name);
                line << text;
            }
            out << line;
        }
        return out;
    }

    // The entries in the order Tab takes them, from the first one on.
    static QStringList tabOrderOf(ui::FormWindow &w)
    {
        QStringList out;
        QWidget *start = w.field(M::DINTERVAL)->widget();
        QWidget *at = start;
        do {
            for (ui::FormField *f : w.fields())
                if (f->widget() == at)
                    out << QString::fromLatin1(FMLEKO::def().fields[f->fieldIndex()].name);
            if (at == w.okButton())
                out << u"OK"_s;
            at = at->nextInFocusChain();
        } while (at && at != start && !out.endsWith(u"OK"_s));
        return out;
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, FactorTablesTest, KRAVE_ENGINES);

TEST_P(FactorTablesTest, MilkFormTakesTheFourValuesInAGridAndStoresEachInItsColumn)
{
    QList<QStringList> grid;
    QStringList order, prompts;
    const ui::ResponseCode r = run<ui::FormWindow>(u"UpdateFMLEKO"_s, ui::RequestCode::Insert, [&](ui::FormWindow &w) {
        grid = gridOf(w);
        order = tabOrderOf(w);
        for (QLabel *l : w.widget()->findChildren<QLabel *>())
            if (l->isVisibleTo(w.widget()))
                prompts << l->text();
        EXPECT_LE(w.window()->frameGeometry().width(), 1366);
        EXPECT_LE(w.window()->frameGeometry().height(), 768);
        const std::pair<int, const char *> typed[] = {{M::DINTERVAL, "9.5"}, {M::GINTERVAL, "10.75"},
                                                      {M::JF, "1.25"},       {M::JK, "-0.5"},
                                                      {M::VF, "0.875"},      {M::VK, "-0.125"}};
        for (const auto &[field, text] : typed)
            w.field(field)->typeText(QString::fromLatin1(text));
        EXPECT_TRUE(w.pressOk());
    });
    EXPECT_EQ(r, ui::ResponseCode::Completed);
    EXPECT_EQ(grid, (QList<QStringList>{{u""_s, u"FAKTOR"_s, u"KOVARIJANSA"_s},
                                        {u"JUTARNJA MUŽA"_s, u"JF"_s, u"JK"_s},
                                        {u"VEČERNJA MUŽA"_s, u"VF"_s, u"VK"_s}}));
    EXPECT_EQ(order, (QStringList{u"DINTERVAL"_s, u"GINTERVAL"_s, u"JF"_s, u"JK"_s, u"VF"_s, u"VK"_s, u"OK"_s}));
    // The captions stand in place of the four entries' own prompts.
    for (const QString &p : std::as_const(prompts))
        EXPECT_FALSE(p.contains(u" - "_s)) << p.toStdString();
    EXPECT_EQ(rows(u"SELECT DINTERVAL, GINTERVAL, JF, JK, VF, VK FROM {FMLEKO}"_s),
              QStringList{u"9.5|10.75|1.25|-0.5|0.875|-0.125"_s});
}

TEST_P(FactorTablesTest, AStoredRowIsShownReadOnlyWithItsSignAndFiveDecimals)
{
    FMLEKO &row = forms->record<FMLEKO>();
    row = FMLEKO();
    row.DINTERVAL = 11;
    row.GINTERVAL = 12;
    row.JF = 1.5;
    row.JK = -0.25;
    row.VF = 2;
    row.VK = -1;
    ASSERT_TRUE(forms->access<FMLEKO>().open());
    ASSERT_TRUE(forms->access<FMLEKO>().insert());
    QStringList shown;
    bool allReadOnly = true;
    run<ui::FormWindow>(u"UpdateFMLEKO"_s, ui::RequestCode::View, [&](ui::FormWindow &w) {
        EXPECT_EQ(w.window()->windowTitle(), u"View Record"_s);
        for (int f : {int(M::DINTERVAL), int(M::JF), int(M::JK), int(M::VF), int(M::VK)}) {
            shown << w.field(f)->displayText().trimmed();
            allReadOnly = allReadOnly && w.field(f)->isReadOnly();
        }
    });
    EXPECT_EQ(shown, (QStringList{u"11.00"_s, u"1.50000"_s, u"-0.25000"_s, u"2.00000"_s, u"-1.00000"_s}));
    EXPECT_TRUE(allReadOnly);
}

} // namespace
