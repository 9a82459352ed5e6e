// The repeat of a logged identifier change on a log row that cannot be read
// again, on every engine: another workstation deleted it after the log was
// listed, or the log's table is out of reach. The repeat tells it as Change
// does and neither asks nor repeats a change of blank identifiers.

#include "sheeprows.h"

#include "ovce/registry/registryprocedures.h"
#include "ovce/registry/sheepprofile.h"

#include "ovce/dictionary/ovcetables.h"

#include "families/flock/tests/registry/flockretaggingcases.h"

#include "platform/data/tests/support/tableaway.h"
#include "platform/ui/tests/support/rownotread.h"

#include <QtGui/QShortcut>

using namespace Qt::StringLiterals;

namespace {

using flockregistrytest::kNew;
using flockregistrytest::kOld;

const QString kLogGone = uitest::kRowNotReadCaption + uitest::kRowGone;
const QString kLogUnread = uitest::kRowNotReadCaption + uitest::kRowUnreadHead;

struct RetagLogTraits : ovce_registry_test::RegistryTraits
{
    static const common::AnimalProfile &idProfile() { return ovce::sheepIdProfile(); }
    static const flock::FlockProfile &profile() { return ovce::sheepProfile(); }
    static QList<flockregistrytest::ReferenceColumn> referenceColumns()
    {
        return flockregistrytest::renamedColumns(ovce::sheepIdProfile()) << flockregistrytest::ReferenceColumn{&ovce::Ovce::def(), ovce::Ovce::Field::ACS};
    }
};

FLOCK_RETAGGING_SUITE(OvceRetagLogRowGone, RetagLogTraits);

TEST_P(OvceRetagLogRowGone, TheRepeatTellsALogRowItCannotReadAgainAndRepeatsNothing)
{
    addFamily();
    ASSERT_EQ(common::AnimalIdChange::rename(*session, RetagLogTraits::idProfile(), kOld, kNew, 80000).outcome,
              common::AnimalIdChange::Outcome::Renamed);
    // The table out of reach first: the log row is still there for the station that deletes it.
    for (const bool deletedElsewhere : {false, true}) {
        SCOPED_TRACE(deletedElsewhere ? "deleted by another station" : "table out of reach");
        answerMessages(1);
        int listed = -1;
        callWindow<ui::ListWindow>(u"BrowseRemark"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
            ASSERT_EQ(w.list()->rowCount(), 1);
            auto *key = w.window()->findChild<QShortcut *>(u"repeatKey"_s);
            ASSERT_TRUE(key);
            emit key->activated();
            if (deletedElsewhere) {
                exec(u"DELETE FROM {REMARK}"_s);
                w.runAction(u"repeat"_s);
                listed = w.list()->rowCount();
            } else {
                datatest::TableAway away(*windows, ovce::REMARK::def());
                w.runAction(u"repeat"_s);
            }
        });
        // Neither the question of the repeat nor a change of the identifiers.
        const QStringList told = shownWithCaptions();
        ASSERT_FALSE(told.isEmpty());
        for (const QString &t : told)
            EXPECT_FALSE(t.contains(u"Ponovi promenu"_s)) << t.toStdString();
        if (deletedElsewhere) {
            EXPECT_EQ(told, QStringList{kLogGone});
            EXPECT_EQ(listed, 0);
        } else {
            ASSERT_TRUE(told.first().startsWith(kLogUnread)) << told.first().toStdString();
            EXPECT_FALSE(told.first().mid(kLogUnread.size()).trimmed().isEmpty());
        }
    }
}

} // namespace
