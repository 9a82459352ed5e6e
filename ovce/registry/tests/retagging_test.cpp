// A sheep's tattoo and identifier changes on every engine, written with the
// other small-ruminant program's (families/flock/tests/registry/flockretaggingcases.h):
// the identifier moves in every reference of the catalogue and the log gets
// one row, an identifier one character short beeps and the window stays; a
// failure at any statement leaves every table as it was and names the
// statement; the repeat of a logged change keeps a numbered lamb's own
// identifier and changes nothing the second time; the tattoo follows a ewe
// into her owner's lambings and production, a ram's also into his owner's
// sheep's sire lines, its progress names the owner and counts the rows, and
// a failure undoes it.

#include "sheeprows.h"

#include "ovce/registry/registryprocedures.h"
#include "ovce/registry/sheepprofile.h"

#include "ovce/dictionary/ovcetables.h"

#include "families/flock/tests/registry/flockretaggingcases.h"

#include "platform/ui/messagebox.h"
#include "progresswindows.h"

using namespace Qt::StringLiterals;

namespace {

using flockregistrytest::kNew;
using flockregistrytest::kOld;

struct RetaggingTraits : ovce_registry_test::RegistryTraits
{
    static const common::AnimalProfile &idProfile() { return ovce::sheepIdProfile(); }
    static const flock::FlockProfile &profile() { return ovce::sheepProfile(); }
    // The catalogue's columns and the sheep's own row, which it renames apart.
    static QList<flockregistrytest::ReferenceColumn> referenceColumns()
    {
        return flockregistrytest::renamedColumns(ovce::sheepIdProfile()) << flockregistrytest::ReferenceColumn{&ovce::Ovce::def(), ovce::Ovce::Field::ACS};
    }
};

FLOCK_RETAGGING_SUITE(OvceRetagging, RetaggingTraits);

TEST_P(OvceRetagging, IdChangeMovesEveryReferenceAndLogsOneRow)
{
    addFamily();
    const QStringList before = references(kOld);
    ASSERT_EQ(total(before), 28);
    ui::AppState::instance().setLoginName(u"operater"_s);
    const int beeps = ui::MessageBox::beepCount();
    // Eleven characters are refused with a beep and the window stays; twelve are taken.
    EXPECT_TRUE(change(u"MenjajID"_s, kOld, {kNew.left(11), kNew}));
    EXPECT_GT(ui::MessageBox::beepCount(), beeps);
    EXPECT_EQ(shownMessages(), QStringList{u"Promeni ID broj "_s + kOld + u" u "_s + kNew});
    EXPECT_EQ(total(references(kOld)), 0);
    EXPECT_EQ(references(kNew), before);
    EXPECT_EQ(logRows(), 1);
    EXPECT_EQ(data::scalar(*session, u"SELECT NOVI_ID || '/' || KORISNIK || '/' || SH_VLASNIKA FROM {REMARK}"_s).toString(),
              kNew + u"/operater/0001"_s);
}

TEST_P(OvceRetagging, FailedStatementLeavesEveryTableAndNamesItsStep)
{
    addFamily();
    static constexpr flockregistrytest::FailingStep steps[] = {
        {"PJAG", "UPDATE", 1},      {"Ovce", "UPDATE", 3},      {"KZAPO_NS", "UPDATE", 20}, {"OPROIZ", "UPDATE", 25},
        {"UPARENO", "UPDATE", 28},  {"REMARK", "INSERT", 23},
    };
    failedStatementLeavesEveryTableAndNamesItsStep(steps);
}

TEST_P(OvceRetagging, LogListCentresTheDayAndTime)
{
    logListCentresTheDayAndTime();
}

TEST_P(OvceRetagging, RepeatKeepsANumberedLambsOwnIdAndRunsTwiceToNoEffect)
{
    repeatKeepsTheNumberedBirthsOwnIdAndRunsTwiceToNoEffect(1);
}

FLOCK_TATTOO_CHANGE_TESTS(OvceTattooChange, RetaggingTraits);

TEST_P(OvceTattooChange, EweAndRamFollowedUnderTheirOwnerOnly)
{
    // The ram's tattoo is followed into his owner's sheep's sire lines.
    femaleAndMaleFollowedUnderTheirOwnerOnly(
        [&] { EXPECT_EQ(pedigree(u"RS0000000301"_s), u"100/100/201/201/201/201/201"_s); });
}

// While the rows are rewritten, "PRENOS U TOKU ..." names the sheep's owner
// and counts the rows changed: none when it opens, then her lambing as dam
// and her production row.
TEST_P(OvceTattooChange, ProgressNamesTheOwnerAndCountsTheRowsChanged)
{
    uitest::ProgressWindows progress;
    EXPECT_TRUE(change(u"MenjajTetovir"_s, u"RS0000000100"_s, {u"101"_s}));
    EXPECT_EQ(uitest::ProgressWindows::lines(progress.shown), QStringList{u"PRENOS U TOKU ...|Vlasnik 0001 Broj: 0"_s});
    EXPECT_EQ(uitest::ProgressWindows::lines(progress.closed), QStringList{u"PRENOS U TOKU ...|Vlasnik 0001 Broj: 2"_s});
}

// The lists a sheep is chosen from for a change draw a yearling, whatever its
// mark's value, with green text; the selection bar keeps its own colour.
TEST_P(OvceTattooChange, ChoiceListsDrawYearlingsWithGreenText)
{
    addAnimal(u"RS01"_s, u"Y1"_s, u"0001"_s, u"Ž"_s, [](Ovce &o) { o.SILJEZE = 1; });
    addAnimal(u"RS02"_s, u"Y2"_s, u"0001"_s, u"Ž"_s, [](Ovce &o) { o.SILJEZE = 2; });
    addAnimal(u"RS03"_s, u"E1"_s, u"0001"_s, u"Ž"_s);
    for (const QString &list : {u"PromenaTetovira"_s, u"PromenaVlasnika1"_s}) {
        const QMap<QString, ui::RowColours> colours = rowColoursOf(list);
        for (const QString &yearling : {u"Y1"_s, u"Y2"_s}) {
            EXPECT_EQ(colours.value(yearling).text, QColor(0, 128, 0)) << list.toStdString() << yearling.toStdString();
            EXPECT_FALSE(colours.value(yearling).selectedBackground.isValid()) << list.toStdString();
        }
        EXPECT_FALSE(colours.value(u"E1"_s).text.isValid()) << list.toStdString();
    }
}

} // namespace
