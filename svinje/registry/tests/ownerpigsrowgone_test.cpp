// The owner's pigs' prints with the list's query on a highlighted pig that
// cannot be read again, on every engine: another workstation deleted it
// after the list read it, or the pigs' table is out of reach. Each tells it
// as Change does and starts nothing on the pig read before; read again, each
// starts on the highlighted pig.

#include "pigfixture.h"
#include "svinje/registry/piglists.h"

#include "platform/data/tests/support/tableaway.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/tests/support/rownotread.h"

using namespace Qt::StringLiterals;
using namespace svinje_registry_test;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace svinje;

const QString kPigGone = uitest::kRowNotReadCaption + uitest::kRowGone;
const QString kPigUnread = uitest::kRowNotReadCaption + uitest::kRowUnreadHead;
const QStringList kPigPrints{u"IspisSvinje"_s, u"KomisijskiKrmace1"_s};

class SvinjeOwnerPigsRowGone : public PigFixture
{
protected:
    void SetUp() override
    {
        PigFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const QString &n : kPigPrints) {
            registry.remove(n);
            registry.add(n, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, [this, n](const ui::ProcedureCall &call) {
                started << n + u':' + call.session->record<SVINJE>().ID.trimmed();
                return ResponseCode::Completed;
            });
        }
    }

    // Owner 0001's pigs, `button` pressed on the second after `meanwhile`.
    void press(const QString &button, const std::function<void()> &meanwhile)
    {
        windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
        windows->record<VLASNICI>().IME = u"Petrović Marko"_s;
        callWindow(u"SvinjeVlasnika"_s, RequestCode::None, [&](ui::WindowController &c) {
            ui::ListWindow &w = asList(c);
            w.list()->setCurrentIndex(1);
            const ui::ListRow *row = w.list()->current();
            ASSERT_TRUE(row);
            highlighted = w.list()->view().value(row->values(), 0, SVINJE::Field::ID).toString().trimmed();
            before = w.list()->rowCount();
            if (meanwhile)
                meanwhile();
            w.runAction(button);
            listed = w.list()->rowCount();
        });
    }

    QStringList started;
    QString highlighted;
    int before = -1;
    int listed = -1;
};

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeOwnerPigsRowGone, HB_ENGINES);

TEST_P(SvinjeOwnerPigsRowGone, ThePrintsTellAPigTheyCannotReadAgainAndStartNothing)
{
    for (const QString &button : kPigPrints) {
        SCOPED_TRACE(button.toStdString());
        answerMessages(1);
        started.clear();
        QString gone;
        press(button, [&] {
            gone = highlighted;
            exec(u"DELETE FROM {SVINJE} WHERE ID = :id"_s, {{u"id"_s, gone}});
        });
        EXPECT_EQ(started, QStringList());
        EXPECT_EQ(shown(), QStringList{kPigGone});
        EXPECT_EQ(listed, before - 1);

        answerMessages(1);
        std::unique_ptr<datatest::TableAway> away;
        press(button, [&] { away = std::make_unique<datatest::TableAway>(*windows, SVINJE::def()); });
        away.reset();
        EXPECT_EQ(started, QStringList());
        const QStringList told = shown();
        ASSERT_FALSE(told.isEmpty());
        EXPECT_TRUE(told.first().startsWith(kPigUnread)) << told.first().toStdString();
        EXPECT_FALSE(told.first().mid(kPigUnread.size()).trimmed().isEmpty());

        press(button, {});
        EXPECT_EQ(started, QStringList{button + u':' + highlighted});
    }
}

} // namespace
