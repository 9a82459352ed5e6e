// Form MUS 2's "NERASTOVI" on a highlighted breed that cannot be read again,
// on every engine: its row deleted after the list read it, or the form's
// table out of reach. The button tells it as Change does and opens no list
// of boars, which would be of the breed read before.

#include "musfixture.h"

#include "svinje_dict/tables/MUS2.h"

#include "platform/data/tests/support/tableaway.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/tests/support/rownotread.h"

using namespace Qt::StringLiterals;
using namespace svinje_testing_test;
using ui::RequestCode;

namespace {

using namespace svinje;

// The first text is complete and compared whole. The second is only a head, since further words
// follow it, so it is matched as a prefix.
const QString kBreedGone = uitest::kRowNotReadCaption + uitest::kRowGone;
const QString kBreedUnread = uitest::kRowNotReadCaption + uitest::kRowUnreadHead;

class SvinjeMus2BoarsRowGone : public MusFixture
{
protected:
    void SetUp() override
    {
        MusFixture::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so without
        // this check the inserts below would still run.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The list of boars is replaced by a procedure that just counts its calls, so a test can
        // tell whether the button got as far as opening it.
        registry.remove(u"VidiMUS2Nerastove"_s);
        registry.add(u"VidiMUS2Nerastove"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                     [this](const ui::ProcedureCall &) {
                         ++opened;
                         return ui::ResponseCode::Cancelled;
                     });
        int n = 0;
        // One boar and one mating per breed: LANDRAS gets boar 1 mated with k1, PIETREN boar 2
        // with k2.
        for (const char *breed : {"LANDRAS", "PIETREN"}) {
            const QString tattoo = QString::number(++n);
            pig(u"0001"_s, tattoo, QString::fromLatin1(breed), u"M"_s, [&](SVINJE &p) {
                p.BROJDOZVOLE = u"D-"_s + tattoo;
                p.HB = u"HB12345678901"_s;
            });
            ASSERT_TRUE(datatest::insertRow<PRIPUST>(*session, [&](PRIPUST &m) {
                m.SH_V = u"0001"_s;
                m.TETOVIR_K = u"k"_s + tattoo;
                m.SH_O = u"0001"_s;
                m.TETOVIR_O = tattoo;
                m.DATUM = kFrom - 100;
            }));
        }
        state->setSetting(u"Godina"_s, u"2024"_s);
    }

    int opened = 0;
};

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeMus2BoarsRowGone, HB_ENGINES);

TEST_P(SvinjeMus2BoarsRowGone, TheBoarsOfABreedThatCannotBeReadAgainAreToldAndNotListed)
{
    // The second round expects both breeds again although the first deleted PIETREN's row, so the
    // form has to be computed anew each time the window is called.
    for (const bool deleted : {true, false}) {
        SCOPED_TRACE(deleted ? "row deleted" : "table out of reach");
        answerMessages(1);
        opened = 0;
        callWindow(u"OOO_MUS2"_s, RequestCode::None, [&](ui::WindowController &c) {
            ui::ListWindow &w = asList(c);
            ASSERT_EQ(column(w, 0), (QStringList{u"LANDRAS"_s, u"PIETREN"_s}));
            // PIETREN is highlighted while its row can still be read; only then is the row or
            // table taken away.
            ASSERT_TRUE(moveTo(w, u"PIETREN"_s, 0));
            if (deleted) {
                data::Statement gone(*windows, u"DELETE FROM {MUS2} WHERE RASA = 'PIETREN'"_s);
                ASSERT_TRUE(gone.exec());
                click(w, u"VidiMUS2Nerastove"_s);
                // The click also refreshes the list: the deleted breed is gone from it.
                EXPECT_EQ(column(w, 0), QStringList{u"LANDRAS"_s});
            } else {
                // Lives to the end of this block, so the click has to stay inside it.
                datatest::TableAway away(*windows, MUS2::def());
                click(w, u"VidiMUS2Nerastove"_s);
            }
        });
        EXPECT_EQ(opened, 0);
        const QStringList told = shownWithCaptions();
        // Stops here when nothing was told, as first() below needs an element.
        ASSERT_FALSE(told.isEmpty());
        if (deleted) {
            EXPECT_EQ(told, QStringList{kBreedGone});
        } else {
            EXPECT_TRUE(told.first().startsWith(kBreedUnread)) << told.first().toStdString();
            EXPECT_FALSE(told.first().mid(kBreedUnread.size()).trimmed().isEmpty());
        }
    }
}

} // namespace
