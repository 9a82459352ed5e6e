// The origin's link on every engine: a sire with only a register number gives
// "RB:123", the grandparents come from the parents' rows only where the pig
// has none, a sire without a breeder is looked for among the pig's owner's,
// a second run completes nothing; the menu's question and its counts.

#include "pigfixture.h"

#include "svinje/registry/originlink.h"

#include "platform/ui/processwindow.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QProgressBar>

using namespace Qt::StringLiterals;
using namespace svinje_registry_test;

namespace {

using namespace svinje;

class SvinjeOriginLink : public PigFixture
{
protected:
    void SetUp() override
    {
        PigFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Pig 110 (owner 0001): sire 103 of breeder 0003 with only a register number, dam 101 of 0001.
        exec(u"UPDATE {SVINJE} SET RB = '123   ', OTAC = '50', ODG_OTAC = '0009', MAJKA = '51', ODG_MAJKA = '0008', "
             "OO = '60', ODG_OO = '0007' WHERE TETOVIR = '103'"_s);
        exec(u"UPDATE {SVINJE} SET HB = 'HB-101', OTAC = '52', MAJKA = '53', MM = '54' WHERE TETOVIR = '101'"_s);
        exec(u"UPDATE {SVINJE} SET ODG_OTAC = '0003', OTAC = '103', ODG_MAJKA = '0001', MAJKA = '101' "
             "WHERE TETOVIR = '110'"_s);
        // Pig 113 (owner 0001): its sire 101's tattoo without a breeder, so the owner's; its OO already set.
        exec(u"UPDATE {SVINJE} SET OTAC = '101', OO = 'KEEP' WHERE TETOVIR = '113'"_s);
    }
};

TEST_P(SvinjeOriginLink, FillsTheEmptyAndKeepsTheFilled)
{
    const OriginLinks first = linkOrigins(*session);
    EXPECT_EQ(first.sires, 1);
    EXPECT_EQ(first.dams, 1);
    EXPECT_EQ(first.failed, 0);
    const QStringList pig110 = rows(u"SELECT HBOCA, HBMAJKE, ODG_OO, OO, ODG_OM, OM, OOO, ODG_OOO, MO, MM, MMM "
                                    "FROM {SVINJE} WHERE TETOVIR = '110'"_s)
                                   .value(0)
                                   .split(u'|');
    EXPECT_EQ(pig110, (QStringList{u"RB:123"_s, u"HB-101"_s, u"0009"_s, u"50"_s, u"0008"_s, u"51"_s, u"60"_s,
                                   u"0007"_s, u"52"_s, u"53"_s, u"54"_s}));
    // The owner's sire: its herd-book text, the filled grandsire kept.
    EXPECT_EQ(pigValue(u"113"_s, u"HBOCA"_s), u"HB-101"_s);
    EXPECT_EQ(pigValue(u"113"_s, u"OO"_s), u"KEEP"_s);
    EXPECT_EQ(pigValue(u"113"_s, u"OM"_s), QString());

    const OriginLinks second = linkOrigins(*session);
    EXPECT_EQ(second.sires + second.dams + second.failed, 0);
}

// The register's key on breeder and tattoo ignores letter case: a dam's tattoo
// typed in small letters on her offspring still finds her.
TEST_P(SvinjeOriginLink, AParentsTattooInAnotherCaseIsFound)
{
    exec(u"UPDATE {SVINJE} SET TETOVIR = 'K101' WHERE TETOVIR = '101'"_s);
    exec(u"UPDATE {SVINJE} SET MAJKA = 'k101' WHERE TETOVIR = '110'"_s);
    const OriginLinks links = linkOrigins(*session);
    EXPECT_EQ(links.dams, 1);
    EXPECT_EQ(pigValue(u"110"_s, u"HBMAJKE"_s), u"HB-101"_s);
    EXPECT_EQ(pigValue(u"110"_s, u"MM"_s), u"53"_s);
}

TEST_P(SvinjeOriginLink, TheMenuAsksAndTellsTheCounts)
{
    answerMessages(2);
    EXPECT_EQ(callWindow(u"PoveziPoreklo"_s, ui::RequestCode::None), ui::ResponseCode::Cancelled);
    EXPECT_EQ(pigValue(u"110"_s, u"HBOCA"_s), QString());
    // The progress window while it runs: its title and a bar that reaches the register's pig count.
    QString title;
    int range = -1;
    qint64 reached = -1;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *p = qobject_cast<ui::ProcessWindow *>(w); p && p->isVisible()) {
                title = p->windowTitle();
                if (auto *bar = p->findChild<QProgressBar *>(); bar && bar->isVisible())
                    range = bar->maximum();
                reached = std::max(reached, p->progress());
            }
    });
    watch.start(0);
    answerMessages(1);
    callWindow(u"PoveziPoreklo"_s, ui::RequestCode::None);
    watch.stop();
    EXPECT_EQ(shown().value(1), u": Povezano : 1 - 1"_s) << shown().join(u'\n').toStdString();
    const int pigs = rows(u"SELECT COUNT(*) FROM {SVINJE}"_s).value(0).toInt();
    EXPECT_EQ(title, u"Povezivanje u toku..."_s);
    EXPECT_GT(range, 0);   // the bar is shown
    EXPECT_EQ(reached, pigs);
}

// A pig the database refuses to write is left as it was and the run goes on;
// the end says how many stayed unlinked, what to do, and the engine's words.
TEST_P(SvinjeOriginLink, PigsThatCouldNotBeWrittenAreCountedAndTold)
{
    refuseStatements(u"SVINJE"_s, u"UPDATE"_s, u"OLD.TETOVIR = '110'"_s);
    answerMessages(1);
    callWindow(u"PoveziPoreklo"_s, ui::RequestCode::None);
    const QString told = shown().value(1);
    EXPECT_TRUE(told.startsWith(u": Povezano : 0 - 0\nGrla koja nisu upisana: 1; ostala su kakva su bila. Proverite "
                                u"vezu sa bazom i pokrenite povezivanje ponovo.\n"_s))
        << told.toStdString();
    EXPECT_EQ(pigValue(u"110"_s, u"HBOCA"_s), QString());
    EXPECT_EQ(pigValue(u"113"_s, u"HBOCA"_s), u"HB-101"_s);   // the run went on
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeOriginLink, HB_ENGINES);

} // namespace
