// The selection list's print on a highlighted animal that cannot be read
// again, on every engine: another workstation deleted it after the list read
// it, or the selection's table is out of reach. The print tells it as Change
// does and starts on nothing.

#include "musfixture.h"

#include "svinje_dict/tables/ODABRANO.h"

#include "platform/data/tests/support/tableaway.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/tests/support/rownotread.h"

#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;
using namespace svinje_testing_test;
using ui::RequestCode;

namespace {

using namespace svinje;

// Compared whole, caption and message run together with nothing between them; the unread text
// below is only a head, since more must follow it.
const QString kSelectionGone = uitest::kRowNotReadCaption + uitest::kRowGone;
const QString kSelectionUnread = uitest::kRowNotReadCaption + uitest::kRowUnreadHead;

class SvinjeSelectionRowGone : public MusFixture
{
protected:
    void SetUp() override
    {
        MusFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that call, so it is checked
        // again before anything is stored.
        if (IsSkipped() || HasFatalFailure())
            return;
        registry.add(u"OdrediPeriod"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                     [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
        // The registry refuses a second procedure under a name, so the existing report goes first
        // and the counting one takes its place.
        registry.remove(u"IspisOdabira"_s);
        registry.add(u"IspisOdabira"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                     [this](const ui::ProcedureCall &) {
                         ++printed;
                         return ui::ResponseCode::Completed;
                     });
        state->setPeriod({kFrom, kTo, kFrom, kFrom, QString(), QString()});
        pig(u"0001"_s, u"101"_s, u"LANDRAS"_s);
        for (int tattoo : {3, 7})
            animal(tattoo);
    }

    void animal(int tattoo)
    {
        ASSERT_TRUE(datatest::insertRow<ODABRANO>(*session, [&](ODABRANO &a) {
            a.SH_VLAM = u"0001"_s;
            a.TETOVIRM = u"101"_s;
            a.DATUM = kFrom + 10;
            a.TETOVIR = tattoo;
            // Tattoo 7 gives RS00017, the ID the test deletes by.
            a.ID = u"RS0001%1"_s.arg(tattoo);
            a.POL = u"M"_s;
            a.ORASA = u"LANDRAS"_s;
            a.MRASA = u"LANDRAS"_s;
        }));
    }

    // `before` runs on the open list ahead of the click, and `rows` is read after it, so it holds
    // what the list shows once the print has answered.
    void print(const std::function<void(ui::ListWindow &)> &before)
    {
        callWindow(u"BrowseOdabir"_s, RequestCode::None, [&](ui::WindowController &c) {
            ui::ListWindow &w = uitest::asList(c);
            before(w);
            w.button(u"IspisOdabira"_s)->click();
            rows = uitest::column(w, 2);
        });
    }

    int printed = 0;
    QStringList rows;
};

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeSelectionRowGone, HB_ENGINES);

TEST_P(SvinjeSelectionRowGone, ThePrintTellsAnAnimalItCannotReadAgainAndStartsNothing)
{
    for (const bool deletedElsewhere : {true, false}) {
        SCOPED_TRACE(deletedElsewhere ? "deleted by another station" : "table out of reach");
        answerMessages(1);
        printed = 0;
        // Declared outside the callback because print() clicks only after the callback returns; a
        // local one would be gone by then.
        std::unique_ptr<datatest::TableAway> away;
        print([&](ui::ListWindow &w) {
            // Rows count from 0, so this highlights tattoo 7, while it can still be read.
            w.list()->setCurrentIndex(1);
            if (deletedElsewhere)
                exec(u"DELETE FROM {ODABRANO} WHERE ID = 'RS00017'"_s);
            else
                away = std::make_unique<datatest::TableAway>(*windows, ODABRANO::def());
        });
        // Does nothing in the first pass, where the pointer is null.
        away.reset();
        EXPECT_EQ(printed, 0);
        const QStringList told = shownWithCaptions();
        ASSERT_FALSE(told.isEmpty());
        if (deletedElsewhere) {
            EXPECT_EQ(told.size(), 1) << told.join(u" | "_s).toStdString();
            EXPECT_EQ(told.first(), kSelectionGone);
            // The deleted animal has also left the list, leaving tattoo 3.
            EXPECT_EQ(rows, QStringList{u"3"_s});
            // Puts the animal back, as the second pass highlights row 1 again and would otherwise
            // find one row.
            animal(7);
        } else {
            ASSERT_TRUE(told.first().startsWith(kSelectionUnread)) << told.first().toStdString();
            // Some reason, not just blanks, has to follow the head.
            EXPECT_FALSE(told.first().mid(kSelectionUnread.size()).trimmed().isEmpty());
        }
    }
}

} // namespace
