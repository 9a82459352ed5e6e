// The reports on a ram of an owner's flock (the selection's and the
// licensing's, with the report text beside them) on a highlighted ram that
// cannot be read again, on every engine: another workstation deleted it after
// the flock was read, or the sheep's table is out of reach. Each tells it as
// Change does and starts nothing on the ram read before; read again, each
// starts on the highlighted ram.

#include "families/flock/registry/ownerflock.h"

#include "registerfixture.h"

#include "families/flock/tests/registry/flockregisterwindow.h"
#include "ovce/dictionary/ovcetables.h"

#include "platform/data/tests/support/tableaway.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/tests/support/rownotread.h"

#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace ovce;
using flock::OwnerFlock;

const QString kRamGone = uitest::kRowGone;
// Just the head of the message: the failure details that follow vary, so the test matches this
// prefix and then requires some text after it.
const QString kRamUnread = uitest::kRowUnreadHead;

struct RowGoneFlockTraits : ovce_registry_test::RegistryTraits
{
    // Derives the owner's name from the number, so owner 0001 becomes "Vlasnik 0001".
    static void flockOwner(ovce::VLASNICI &v) { v.IME = QStringLiteral("Vlasnik ") + v.SH_VLASNIKA; }
};

class OvceOwnerFlockRowGone : public flockregistrytest::OwnerFlockWindowFixture<RowGoneFlockTraits>
{
protected:
    void SetUp() override
    {
        OwnerFlockWindowFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be checked here before the registry and tables are used.
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const char *name : {"IzvestajOdabir", "IzvestajLicenc"}) {
            const QString n = QString::fromLatin1(name);
            registry.remove(n);
            registry.add(n, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                         [this, n](const ui::ProcedureCall &call) {
                             // Notes the procedure and the ram in the caller's session buffer at
                             // the moment of the call, as in "IzvestajOdabir:RS2"; a start on the
                             // wrong ram would show here.
                             started << n + u':' + call.session->record<Ovce>().ACS.trimmed();
                             return ResponseCode::Completed;
                         });
        }
        addFlock({{.acs = "RS1", .tattoo = "R1", .sex = "M", .breed = "AVASI"},
                  {.acs = "RS2", .tattoo = "R2", .sex = "M", .breed = "AVASI"}},
                 u"L"_s, {});
    }

    QStringList started;
};

INSTANTIATE_TEST_SUITE_P(Engines, OvceOwnerFlockRowGone, HB_ENGINES);

TEST_P(OvceOwnerFlockRowGone, TheReportsOnARamTellOneTheyCannotReadAgainAndStartNothing)
{
    for (const char *button : {"IzvestajOdabir", "IzvestajLicenc"}) {
        for (const bool deletedElsewhere : {true, false}) {
            SCOPED_TRACE(std::string(button) + (deletedElsewhere ? ", deleted by another station" : ", table out of reach"));
            started.clear();
            // The count before the click is also the index of the first message this pass adds.
            const qsizetype told = messages->messages().size();
            QStringList listed;
            withFlock(u"0001"_s, [&](OwnerFlock &w) {
                ASSERT_TRUE(moveTo(w, u"R2"_s));
                if (deletedElsewhere) {
                    // Deleted behind the open window, after R2 was highlighted, so the click meets
                    // a row the list still shows.
                    exec(u"DELETE FROM {Ovce} WHERE ACS = 'RS2'"_s);
                    w.button(QString::fromLatin1(button))->click();
                    // Taken while the window is open; R1 alone proves that the list dropped the
                    // deleted ram.
                    listed = tattoos(w);
                } else {
                    // Lives to the end of this block, so the click must stay inside it.
                    datatest::TableAway away(*windows, Ovce::def());
                    w.button(QString::fromLatin1(button))->click();
                }
            });
            EXPECT_EQ(started, QStringList());
            // Fatal, because at(told) below needs that message to exist.
            ASSERT_GT(messages->messages().size(), told);
            const ui::MessageRequest &m = messages->messages().at(told);
            EXPECT_EQ(m.caption, u"Zapis nije pročitan"_s);
            if (deletedElsewhere) {
                EXPECT_EQ(messages->messages().size(), told + 1);
                EXPECT_EQ(m.text, kRamGone);
                EXPECT_EQ(listed, QStringList{u"R1"_s});
                // Puts the ram back for the passes that follow, which all move to R2.
                addFlock({{.acs = "RS2", .tattoo = "R2", .sex = "M", .breed = "AVASI"}}, u"L"_s, {});
            } else {
                ASSERT_TRUE(m.text.startsWith(kRamUnread)) << m.text.toStdString();
                EXPECT_FALSE(m.text.mid(kRamUnread.size()).trimmed().isEmpty()) << m.text.toStdString();
            }
        }
    }
    withFlock(u"0001"_s, [&](OwnerFlock &w) {
        for (const char *button : {"IzvestajOdabir", "IzvestajLicenc"}) {
            ASSERT_TRUE(moveTo(w, u"R2"_s));
            w.button(QString::fromLatin1(button))->click();
        }
    });
    // The last pass left the list empty, so these two entries come from the clicks just above, in
    // button order.
    EXPECT_EQ(started, (QStringList{u"IzvestajOdabir:RS2"_s, u"IzvestajLicenc:RS2"_s}));
}

} // namespace
