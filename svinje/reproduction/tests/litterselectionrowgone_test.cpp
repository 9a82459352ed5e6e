// The litter form's selection tab on a highlighted animal that cannot be
// read again, on every engine: another workstation deleted it after the tab
// listed it, or the selection's table is out of reach. Change and Delete
// tell it as the lists do, list the litter's animals again and open no form
// on the animal read before; read again, each opens on the highlighted one.

#include "litterfixture.h"

#include "svinje_dict/tables/ODABRANO.h"

#include "platform/data/tests/support/tableaway.h"
#include "platform/ui/tests/support/rownotread.h"

#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

using namespace Qt::StringLiterals;
using namespace svinje_reproduction_test;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace svinje;

const qint32 kChosenLitterDay = core::dayNumber(2024, 6, 1);
const QString kChosenGone = uitest::kRowNotReadCaption + uitest::kRowGone;
const QString kChosenUnread = uitest::kRowNotReadCaption + uitest::kRowUnreadHead;

class SvinjeLitterSelectionRowGone : public LitterFixture
{
protected:
    void SetUp() override
    {
        LitterFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        registry.remove(u"UpdateOdabrano"_s);
        registry.add(u"UpdateOdabrano"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                     [this](const ui::ProcedureCall &call) {
                         opened << u"%1:%2"_s.arg(int(call.request)).arg(call.session->record<ODABRANO>().TETOVIR);
                         return ResponseCode::Cancelled;
                     });
        litter(kChosenLitterDay, u"1"_s);
        for (int t : {3, 5})
            chosen(t);
    }

    void chosen(int tattoo)
    {
        exec(u"INSERT INTO {ODABRANO} (SH_VLAM, TETOVIRM, DATUM, TETOVIR, POL) VALUES ('0001', '101', :d, :t, 'M')"_s,
             {{u"d"_s, kChosenLitterDay}, {u"t"_s, tattoo}});
    }

    // The litter form over the only litter, its selection tab's `act` done.
    void onSelection(const std::function<void(ui::FormWindow &, QTableView &)> &act)
    {
        currentSow();
        windows->record<SPRAS>() = SPRAS();
        data::Statement st(*windows, u"SELECT * FROM {SPRAS}"_s);
        ASSERT_TRUE(st.exec() && st.next());
        ASSERT_TRUE(st.readInto(windows->record<SPRAS>()));
        callWindow(u"UpdateSPRAS"_s, RequestCode::Change, [&](ui::WindowController &c) {
            ui::FormWindow &form = asForm(c);
            auto *table = form.widget()->window()->findChild<QTableView *>(u"selection"_s);
            ASSERT_TRUE(table);
            act(form, *table);
            form.pressCancel();
        });
    }

    static QStringList tattoos(const QTableView &table)
    {
        QStringList out;
        for (int r = 0; r < table.model()->rowCount(); ++r)
            out << table.model()->index(r, 0).data().toString().trimmed();
        return out;
    }

    static void press(ui::FormWindow &form, const char *button)
    {
        form.widget()->window()->findChild<QPushButton *>(QString::fromLatin1(button))->click();
    }

    QStringList opened;
};

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeLitterSelectionRowGone, HB_ENGINES);

TEST_P(SvinjeLitterSelectionRowGone, ChangeAndDeleteTellAnAnimalTheyCannotReadAgainAndOpenNothing)
{
    for (const char *button : {"changeSelected", "deleteSelected"}) {
        for (const bool deletedElsewhere : {true, false}) {
            SCOPED_TRACE(std::string(button) + (deletedElsewhere ? ", deleted by another station" : ", table out of reach"));
            answerMessages(1);
            opened.clear();
            QStringList listed;
            onSelection([&](ui::FormWindow &form, QTableView &table) {
                ASSERT_EQ(tattoos(table), (QStringList{u"3"_s, u"5"_s}));
                table.setCurrentIndex(table.model()->index(1, 0));
                if (deletedElsewhere) {
                    // On the form's own connection: the form holds the
                    // litter open for change, which a station's SQLite
                    // file would not let another write past.
                    data::Statement gone(*windows, u"DELETE FROM {ODABRANO} WHERE TETOVIR = 5"_s);
                    ASSERT_TRUE(gone.exec());
                    press(form, button);
                    listed = tattoos(table);
                } else {
                    datatest::TableAway away(*windows, ODABRANO::def());
                    press(form, button);
                }
            });
            EXPECT_EQ(opened, QStringList());
            const QStringList told = shownWithCaptions();
            ASSERT_FALSE(told.isEmpty());
            if (deletedElsewhere) {
                EXPECT_EQ(told, QStringList{kChosenGone});
                EXPECT_EQ(listed, QStringList{u"3"_s});
                chosen(5);
            } else {
                ASSERT_TRUE(told.first().startsWith(kChosenUnread)) << told.first().toStdString();
                EXPECT_FALSE(told.first().mid(kChosenUnread.size()).trimmed().isEmpty());
            }
        }
    }
    onSelection([&](ui::FormWindow &form, QTableView &table) {
        for (const char *button : {"changeSelected", "deleteSelected"}) {
            table.setCurrentIndex(table.model()->index(1, 0));
            press(form, button);
        }
    });
    EXPECT_EQ(opened, (QStringList{u"%1:5"_s.arg(int(RequestCode::Change)), u"%1:5"_s.arg(int(RequestCode::Delete))}));
}

} // namespace
