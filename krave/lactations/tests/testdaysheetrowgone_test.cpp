// The production sheet of a cow's test-day list on a highlighted test day
// that cannot be read again, on every engine: another workstation deleted it
// after the list read it, or the events' table is out of reach. The print
// tells it as Change does and starts no sheet, which would be of the
// lactation read before; read again, it is of the highlighted day's.

#include "lactationstestsupport.h"

#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/ZLaktac.h"

#include "platform/core/daynumber.h"
#include "platform/data/tests/support/tableaway.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/tests/support/rownotread.h"

#include <QtWidgets/QCheckBox>

using namespace Qt::StringLiterals;

namespace {

using namespace krave;
using lactationstest::LactationsTest;

const qint32 kGoneDayCalving = core::dayNumber(2016, 2, 1);
const QString kDayGone = uitest::kRowGone;
const QString kDayUnread = uitest::kRowUnreadHead;

class TestDaySheetRowGone : public LactationsTest
{
protected:
    void SetUp() override
    {
        LactationsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
        program.remove(u"ProizvodniList"_s);
        program.add(u"ProizvodniList"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                    [this](const ui::ProcedureCall &call) {
                        const ZLaktac &l = call.session->record<ZLaktac>();
                        printed << l.IDG.trimmed() + u':' + QString::number(l.RBR);
                        return ui::ResponseCode::Completed;
                    });
        cow(u"K3"_s, kGoneDayCalving - 2000, 3);
        first = testDay(u"K3"_s, kGoneDayCalving - 500, 2, 10, 10);
        testDay(u"K3"_s, kGoneDayCalving + 30, 3, 10, 12);
    }

    // The cow's test days of every lactation, the print pressed on the
    // second after `meanwhile`; the days listed then.
    void print(const std::function<void(ui::ListWindow &)> &meanwhile)
    {
        position(first);
        forms->record<ZLaktac>() = ZLaktac();
        run<ui::ListWindow>(u"Laktacija"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
            w.window()->findChild<QCheckBox *>(u"onlyCurrent"_s)->setChecked(false);
            ASSERT_EQ(w.list()->rowCount(), 2);
            w.list()->setCurrentIndex(1);
            const ui::ListRow *row = w.list()->current();
            ASSERT_TRUE(row);
            highlighted = w.list()->view().value(row->values(), 0, Promene::Field::RECID).toString().trimmed();
            number = w.list()->view().value(row->values(), 0, Promene::Field::RBR).toInt();
            meanwhile(w);
            listed = w.list()->rowCount();
        });
    }

    QString first;
    QString highlighted;   // the record id of the second row, and its lactation
    int number = 0;
    QStringList printed;
    int listed = -1;
};

INSTANTIATE_TEST_SUITE_P(Engines, TestDaySheetRowGone, KRAVE_ENGINES);

TEST_P(TestDaySheetRowGone, TheSheetOfATestDayThatCannotBeReadAgainIsToldAndNotPrinted)
{
    qsizetype told = messages->messages().size();
    print([&](ui::ListWindow &w) {
        exec(u"DELETE FROM {Promene} WHERE RECID = :r"_s, {{u"r"_s, highlighted}});
        w.runAction(u"print"_s);
    });
    EXPECT_EQ(printed, QStringList());
    ASSERT_EQ(messages->messages().size(), told + 1);
    EXPECT_EQ(messages->messages().at(told).caption, u"Zapis nije pročitan"_s);
    EXPECT_EQ(messages->messages().at(told).text, kDayGone);
    EXPECT_EQ(listed, 1);
    const QString again = testDay(u"K3"_s, number == 3 ? kGoneDayCalving + 30 : kGoneDayCalving - 500, number, 10, 10);
    if (highlighted == first)
        first = again;

    told = messages->messages().size();
    print([&](ui::ListWindow &w) {
        datatest::TableAway away(*forms, Promene::def());
        w.runAction(u"print"_s);
    });
    EXPECT_EQ(printed, QStringList());
    ASSERT_GT(messages->messages().size(), told);
    const QString text = messages->messages().at(told).text;
    EXPECT_TRUE(text.startsWith(kDayUnread)) << text.toStdString();
    EXPECT_FALSE(text.mid(kDayUnread.size()).trimmed().isEmpty());

    print([](ui::ListWindow &w) { w.runAction(u"print"_s); });
    EXPECT_EQ(printed, QStringList{u"K3:%1"_s.arg(number)});
}

} // namespace
