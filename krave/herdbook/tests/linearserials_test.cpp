// The show numbering: per breed group from its first number, in the order of
// place, owner and identifier, by the cow's own place and the period's bounds.

#include "kravetestsupport.h"

#include "krave/herdbook/linearserials.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "platform/core/daynumber.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QEvent>
#include <QtWidgets/QApplication>

using namespace Qt::StringLiterals;

namespace {

class LinearSerialsTest : public kravetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        kravetest::Herd herd(*session);
        herd.place(u"00010"_s, u"Prvo"_s, [](krave::MESTA &m) { m.SH_SLUZBE = 4; })
            .place(u"00020"_s, u"Drugo"_s, [](krave::MESTA &m) { m.SH_SLUZBE = 4; })
            .place(u"00030"_s, u"Tuđe"_s, [](krave::MESTA &m) { m.SH_SLUZBE = 5; });
        const struct { const char *id, *breed, *place, *owner; qint32 evaluated; } cows[] = {
            {"C3", "HF", "00020", "0001", from},
            {"C2", "HF", "00010", "0007", to},
            {"C1", "HF", "00010", "0005", from + 3},
            {"C4", "HF", "00030", "0005", from + 3},    // kept in another organisation's place
            {"C5", "HF", "00010", "0005", to + 1},      // evaluated a day late
            {"C6", "RHF", "00010", "0005", from + 3},   // no group
            {"C7", "SIM", "00010", "0005", from + 3},
            {"C8", "BS", "00020", "0005", from + 3},
        };
        for (const auto &c : cows)
            herd.animal(QString::fromLatin1(c.id), QString::fromLatin1(c.owner), [&](krave::GRLA &g) {
                g.RASA = QString::fromLatin1(c.breed);
                g.SH_MESTA = QString::fromLatin1(c.place);
                g.DATUMLO = c.evaluated;
                g.DATUMUNOSA = 9;
            });
    }
    const qint32 from = core::dayNumber(2025, 5, 1);
    const qint32 to = core::dayNumber(2025, 5, 31);
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, LinearSerialsTest, KRAVE_ENGINES);

TEST_P(LinearSerialsTest, GroupsAreNumberedFromTheirFirstNumbers)
{
    const krave::herdbook::ShowNumbering numbering{4, from, to, 1, 101, 1};
    for (int run = 0; run < 2; ++run) {   // a second run gives the same numbers
        EXPECT_TRUE(krave::herdbook::numberShow(*session, numbering).isEmpty());
        EXPECT_EQ(rows(u"SELECT IDG, DATUMUNOSA FROM {GRLA} ORDER BY IDG"_s),
                  (QStringList{u"C1|101"_s, u"C2|102"_s, u"C3|103"_s, u"C4|9"_s, u"C5|9"_s, u"C6|9"_s, u"C7|1"_s,
                               u"C8|1"_s}));
    }
}

// The run as the dialog starts it: under its own progress window, numbering every group.
TEST_P(LinearSerialsTest, TheRunNumbersUnderItsProgressWindow)
{
    struct Shown : QObject
    {
        QStringList titles;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Show)
                if (auto *w = dynamic_cast<ui::ProcessWindow *>(o))
                    titles << w->windowTitle();
            return false;
        }
    } shown;
    qApp->installEventFilter(&shown);
    krave::herdbook::numberShowShowingProgress(*session, {4, from, to, 1, 101, 1}, nullptr);
    qApp->removeEventFilter(&shown);
    EXPECT_EQ(shown.titles, QStringList{u"UPIS REDNIH BROJEVA SA POSLEDNJE LINEARNE SMOTRE..."_s});
    EXPECT_EQ(rows(u"SELECT IDG, DATUMUNOSA FROM {GRLA} WHERE DATUMUNOSA <> 9 ORDER BY IDG"_s),
              (QStringList{u"C1|101"_s, u"C2|102"_s, u"C3|103"_s, u"C7|1"_s, u"C8|1"_s}));
}
