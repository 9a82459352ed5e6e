// The animal list's own buttons on a highlighted animal that cannot be read
// again, on every engine: another workstation deleted it after the list read
// it, or the animals' table is out of reach. The card, the dam's production
// and the photo tell it as Change does and start nothing on the animal read
// before; read again, each starts on the highlighted one.

#include "krave/registry/browsegrla.h"
#include "krave/registry/registryprocedures.h"
#include "krave/frame/tests/kravewindowtest.h"
#include "registrytestsupport.h"

#include "krave_dict/tables/BOKSOVI.h"
#include "krave_dict/tables/GRLA.h"

#include "platform/data/tableaccess.h"
#include "platform/data/tests/support/tableaway.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/tests/support/rownotread.h"

#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace {

using namespace krave;
using ui::RequestCode;
using ui::ResponseCode;

// The text for a deleted animal is compared whole. The one for an unreadable table is just the
// beginning of the message, because the cause follows it.
const QString kAnimalGone = uitest::kRowGone;
const QString kAnimalUnread = uitest::kRowUnreadHead;
const QStringList kAnimalStarted{u"KartonOsemen"_s, u"LaktacijeMajke"_s, u"VidiSliku"_s};

// Opens the real list window on three animals but puts recording stubs in place of the procedures
// its buttons start. A test highlights a row, presses a button, then compares the messages told
// and the entries in started.
class BrowseGrlaRowGone : public kravetest::WindowTestOn<registrytest::RegistryEngineTest>
{
protected:
    void prepare() override
    {
        own(&registerRegistryProcedures, kAnimalStarted);
        for (const QString &n : kAnimalStarted) {
            // The registered procedure is taken out first so that the stub answers to its name.
            // The window under test still makes its normal call.
            ui::ProcedureRegistry::program().remove(n);
            ui::ProcedureRegistry::program().add(n, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                                                 [this, n](const ui::ProcedureCall &call) {
                                                     // The stub runs on the caller's session, so the
                                                     // identifier it notes is the animal in the window's
                                                     // own record buffer at the moment of the start. A
                                                     // start on a stale record would show here as a wrong
                                                     // identifier.
                                                     started << n + u':' + call.session->record<GRLA>().IDG.trimmed();
                                                     return ResponseCode::Completed;
                                                 });
        }
        data::TableAccess &pens = session->access<BOKSOVI>();
        ASSERT_TRUE(pens.open());
        // The buffer is emptied before it is filled, so no value from an earlier record goes into
        // the inserted pen.
        session->record<BOKSOVI>() = BOKSOVI();
        session->record<BOKSOVI>().SIFRABOKSA = u"."_s;
        ASSERT_TRUE(pens.insert());
        herd.place(u"00001"_s, u"Čačak"_s);
        herd.owner(u"0001"_s, u"Ana"_s, u"00001"_s);
        // With three animals the highlighted one is in the middle, so a slip to the row before or
        // after it would show.
        for (const char *id : {"A1", "A2", "A3"})
            cow(QString::fromLatin1(id));
    }

    // Also called from the test itself, to put A2 back after a round has deleted it.
    void cow(const QString &id)
    {
        herd.animal(id, u"0001"_s, [&](GRLA &g) {
            g.TETOVIR_GR = u"T"_s + id;
            g.RASA = u"HF"_s;
            g.SIFRABOKSA = u"."_s;
            g.PICTUREFILE = folder.filePath(id + u".png"_s);
        });
    }

    // The photo button is reached through its accessor, the others by the exact text on them. A
    // text that matches no button is reported as a failure, so a renamed button cannot pass for
    // one that rightly started nothing.
    static void press(BrowseGrla &w, const QString &button)
    {
        if (button == u"photo"_s) {
            w.photoButton()->click();
            return;
        }
        for (QPushButton *b : w.widget()->findChildren<QPushButton *>())
            if (b->text() == button) {
                b->click();
                return;
            }
        ADD_FAILURE() << "no button " << button.toStdString();
    }

    static QStringList ids(const ui::RecordListView &list)
    {
        QStringList out;
        // Reads the first column of the rows the list holds now, without asking it to read again,
        // so the result shows whether the window refreshed itself.
        for (int i = 0; i < list.rowCount(); ++i)
            out << list.row(i)->texts.value(0).trimmed();
        return out;
    }

    QStringList started;
};

INSTANTIATE_TEST_SUITE_P(Engines, BrowseGrlaRowGone, KRAVE_ENGINES);

TEST_P(BrowseGrlaRowGone, TheButtonsTellAnAnimalTheyCannotReadAgainAndStartNothing)
{
    for (const QString &button : {u"KARTON (O)"_s, u"MAJKA (proizvodnja mleka)"_s, u"photo"_s}) {
        // Three buttons and two ways of losing the animal make six rounds, each with a newly
        // opened window.
        for (const bool deletedElsewhere : {true, false}) {
            SCOPED_TRACE(button.toStdString() + (deletedElsewhere ? ", deleted by another station" : ", table out of reach"));
            started.clear();
            // The message log grows over the rounds, so its length before the press is the index
            // of the first message this round adds.
            const qsizetype told = messages->messages().size();
            QStringList listed;
            open<BrowseGrla>(u"BrowseGrla"_s, [&](BrowseGrla &w) {
                ASSERT_EQ(ids(*w.list()), (QStringList{u"A1"_s, u"A2"_s, u"A3"_s}));
                w.list()->setCurrentIndex(1);
                if (deletedElsewhere) {
                    // The row goes by direct SQL after the list has read and highlighted it, so
                    // the window still shows A2 when the button is pressed.
                    exec(u"DELETE FROM {GRLA} WHERE IDG = 'A2'"_s);
                    press(w, button);
                    listed = ids(*w.list());
                } else {
                    // The table is out of reach just while this object lives, which covers the
                    // press. The next round has to read the list again.
                    datatest::TableAway away(*windows, GRLA::def());
                    press(w, button);
                }
            });
            EXPECT_EQ(started, QStringList());
            // Has to be fatal, because the next line takes the message at that index.
            ASSERT_GT(messages->messages().size(), told);
            const ui::MessageRequest &m = messages->messages().at(told);
            EXPECT_EQ(m.caption, u"Zapis nije pročitan"_s);
            if (deletedElsewhere) {
                EXPECT_EQ(messages->messages().size(), told + 1);
                EXPECT_EQ(m.text, kAnimalGone);
                // After telling that the animal is gone the list has dropped its row, while the
                // neighbours stay.
                EXPECT_EQ(listed, (QStringList{u"A1"_s, u"A3"_s}));
                // A2 is put back, since the next round again expects three animals and highlights
                // the second.
                cow(u"A2"_s);
            } else {
                ASSERT_TRUE(m.text.startsWith(kAnimalUnread)) << m.text.toStdString();
                // Something must follow the fixed beginning, so that the user also learns why the
                // read failed.
                EXPECT_FALSE(m.text.mid(kAnimalUnread.size()).trimmed().isEmpty()) << m.text.toStdString();
            }
        }
    }
    // Read again, each button starts on the highlighted animal.
    open<BrowseGrla>(u"BrowseGrla"_s, [&](BrowseGrla &w) {
        for (const QString &button : {u"KARTON (O)"_s, u"MAJKA (proizvodnja mleka)"_s, u"photo"_s}) {
            // The highlight is set again before each press, so the outcome does not depend on
            // where the previous button left it.
            w.list()->setCurrentIndex(1);
            press(w, button);
        }
    });
    EXPECT_EQ(started, (QStringList{u"KartonOsemen:A2"_s, u"LaktacijeMajke:A2"_s, u"VidiSliku:A2"_s}));
}

} // namespace
