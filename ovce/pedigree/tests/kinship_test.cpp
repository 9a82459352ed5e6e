// The kinship checks of a ram on every engine, driven through their windows
// as the menu starts them (the input window, then the list): the sheep
// listed by ID and by tattoo, the ram and his tattoo's namesakes left out,
// an unknown ancestor matching nothing, a value only at positions of its own
// sex, all 20 characters of an ID compared, the count, the red cells, an
// empty ram refused; and the print as text against its checked-in rendering.

#include "ovce/pedigree/pedigreelinks.h"
#include "ovce/pedigree/procedures.h"

#include "common/registry/kinshipcheck.h"
#include "ovce/dictionary/tests/ovceenginetest.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/fieldvalue.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/tests/support/procedurewindows.h"
#include "reportgolden.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTableView>

using namespace Qt::StringLiterals;

namespace kinshiptest {
namespace {

using Fields = QList<std::pair<const char *, QVariant>>;

// The ram's ID is 20 characters; its first 15 with another end are another sheep's.
const QString kRam = u"RS1234567890123456AB"_s;
const QString kRamLookalike = u"RS1234567890123XXXXX"_s;

class OvceKinship : public ovcetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const auto &[code, name] : {std::pair{"A001", "Petrović Petar"}, std::pair{"B002", "Jovanović Jovan"}})
            ASSERT_TRUE(datatest::insertRow<ovce::VLASNICI>(*session, [&](ovce::VLASNICI &v) {
                v.SH_VLASNIKA = QString::fromLatin1(code);
                v.IME = QString::fromUtf8(name);
            }));
        // The ram: sire S, dam D, sire's sire GS, no sire's dam, dam's parents DS and DD.
        add(kRam, {{"TETOVIR", "R1"}, {"SH_VLASNIKA", "A001"}, {"POL", "M"}, {"O_ID", "S"}, {"M_ID", "D"},
                   {"OO_ID", "GS"}, {"MO_ID", "DS"}, {"MM_ID", "DD"}, {"TETOVIR_O", "TS"}, {"TETOVIR_M", "TD"},
                   {"OO", "TGS"}, {"MO", "TDS"}, {"MM", "TDD"}});
        add(u"SON"_s, {{"TETOVIR", "L1"}, {"SH_VLASNIKA", "A001"}, {"O_ID", kRam}, {"TETOVIR_O", "R1"}});
        add(u"HALF"_s, {{"TETOVIR", "L2"}, {"SH_VLASNIKA", "B002"}, {"O_ID", "S"}, {"TETOVIR_O", "TS"}});
        add(u"GRANDSON"_s, {{"TETOVIR", "L3"}, {"SH_VLASNIKA", "A001"}, {"OO_ID", kRam}, {"OO", "R1"}});
        add(u"GRANDDAUGHTER"_s, {{"TETOVIR", "L4"}, {"SH_VLASNIKA", "A001"}, {"MO_ID", kRam}, {"MO", "R1"}});
        // The sire's dam unknown: no empty OM matches on that account.
        add(u"UNKNOWN"_s, {{"TETOVIR", "L5"}, {"SH_VLASNIKA", "A001"}});
        // The ram's sire at a dam's position only.
        add(u"FEMALE"_s, {{"TETOVIR", "L6"}, {"SH_VLASNIKA", "A001"}, {"OM_ID", "S"}, {"M_ID", "X"}, {"OM", "TS"}});
        add(u"LOOKALIKE"_s, {{"TETOVIR", "L7"}, {"SH_VLASNIKA", "A001"}, {"O_ID", kRamLookalike}});
        // Another owner's sheep with the ram's tattoo, itself the ram's grandson by ID.
        add(u"NAMESAKE"_s, {{"TETOVIR", "R1"}, {"SH_VLASNIKA", "B002"}, {"OO_ID", kRam}, {"TETOVIR_O", "TS"}});
        add(u"EWE"_s, {{"TETOVIR", "E1"}, {"SH_VLASNIKA", "A001"}, {"POL", "Ž"}, {"MM_ID", "DD"}, {"MM", "TDD"}});
    }

    void add(const QString &acs, const Fields &fields)
    {
        ASSERT_TRUE(datatest::insertRow<ovce::Ovce>(*session, [&](ovce::Ovce &o) {
            o.ACS = acs;
            o.DATUM = core::dayNumber(2020, 3, 1);
            for (const auto &[name, value] : fields)
                ASSERT_TRUE(data::setFieldValue(ovce::Ovce::def(), &o, ovce::Ovce::def().fieldIndex(name), value));
        }));
    }

    struct Seen
    {
        QStringList rows;           // the first column of each row
        QString count;
        QStringList red;            // "row:column header" of the cells drawn red
        QStringList panel;
    };

    // The check `name` started from the menu, its input window given the
    // owner and the ram: what its list shows.
    Seen check(const QString &name, const QString &input, const QString &ram)
    {
        std::shared_ptr<data::Session> shared = newSession();
        EXPECT_TRUE(shared->connect());
        uitest::ProcedureWindows windows(folder.filePath(u"Ovce.INI"_s), &ovce::registerPedigreeProcedures);
        Seen seen;
        const auto fillInput = [&](ui::WindowController &w) {
            auto *owner = w.window()->findChild<QLineEdit *>(u"owner"_s);
            owner->setText(u"A001"_s);
            emit owner->editingFinished();
            auto *entry = w.window()->findChild<QLineEdit *>(u"ram"_s);
            entry->setText(ram);
            emit entry->editingFinished();
            w.window()->findChild<QPushButton *>(u"ok"_s)->click();
        };
        const auto readList = [&](ui::ListWindow &l) {
            ui::RecordListView *list = l.list();
            QTableView *table = list->table();
            for (int r = 0; r < list->rowCount(); ++r) {
                seen.rows << list->row(r)->texts.at(0).trimmed();
                for (int c = 0; c < table->model()->columnCount(); ++c) {
                    QStyleOptionViewItem option;
                    option.initFrom(table);
                    const QModelIndex index = table->model()->index(r, c);
                    auto *delegate = qobject_cast<QStyledItemDelegate *>(table->itemDelegateForIndex(index));
                    struct Open : QStyledItemDelegate
                    {
                        using QStyledItemDelegate::initStyleOption;
                    };
                    static_cast<Open *>(delegate)->initStyleOption(&option, index);
                    if (option.palette.color(QPalette::Text) == QColor(Qt::red))
                        seen.red << seen.rows.last() + u':'
                                        + table->model()->headerData(c, Qt::Horizontal).toString();
                }
            }
            seen.count = l.window()->findChild<QLabel *>(u"count"_s)->text();
            for (int v = 1; v <= 6; ++v)
                seen.panel << l.window()->findChild<QLabel *>(u"value%1"_s.arg(v))->text();
        };
        uitest::callAndAct<ui::WindowController>(input, fillInput, [&] {
            (void)windows.call<ui::ListWindow>(name, ui::RequestCode::None, shared, readList);
            return ui::ResponseCode::Completed;
        });
        return seen;
    }
};

TEST_P(OvceKinship, ByIdListsTheRamsKinAtPositionsOfTheirSex)
{
    const Seen seen = check(u"SrodstvoOvceID"_s, u"TetovirSrodstvoID"_s, kRam);
    // In the order of the ID; the ram, the unknown, the female position and the lookalike left out.
    EXPECT_EQ(seen.rows, (QStringList{u"EWE"_s, u"GRANDDAUGHTER"_s, u"GRANDSON"_s, u"HALF"_s, u"NAMESAKE"_s, u"SON"_s}));
    EXPECT_EQ(seen.count, u"6"_s);
    EXPECT_EQ(seen.panel, (QStringList{u"S"_s, u"D"_s, u"GS"_s, u"xxxxx"_s, u"DS"_s, u"DD"_s}));
    EXPECT_EQ(seen.red, (QStringList{u"EWE:MM ID"_s, u"GRANDDAUGHTER:MO ID"_s, u"GRANDSON:OO ID"_s, u"HALF:O ID"_s,
                                     u"NAMESAKE:OO ID"_s, u"SON:O ID"_s}));
}

TEST_P(OvceKinship, ByTattooLeavesOutEverySheepWithTheRamsTattoo)
{
    const Seen seen = check(u"SrodstvoOvce"_s, u"TetovirSrodstvo"_s, u"R1"_s);
    // By owner and tattoo; NAMESAKE carries the ram's tattoo.
    EXPECT_EQ(seen.rows, (QStringList{u"E1"_s, u"L1"_s, u"L3"_s, u"L4"_s, u"L2"_s}));
    EXPECT_EQ(seen.count, u"5"_s);
    EXPECT_EQ(seen.panel, (QStringList{u"TS"_s, u"TD"_s, u"TGS"_s, u"xxxxx"_s, u"TDS"_s, u"TDD"_s}));
}

TEST_P(OvceKinship, AnUnknownRamOpensThePickerOfTheOwnersRams)
{
    std::shared_ptr<data::Session> shared = newSession();
    ASSERT_TRUE(shared->connect());
    uitest::ProcedureWindows windows(folder.filePath(u"Ovce.INI"_s), &ovce::registerPedigreeProcedures);
    QStringList offered;
    bool asked = false;
    uitest::callAndAct<ui::ListWindow>(
        u"IzaberiOvcuSrodstvo"_s,
        [&](ui::ListWindow &picker) {
            asked = true;
            for (int r = 0; r < picker.list()->rowCount(); ++r)
                offered << picker.list()->row(r)->texts.at(0).trimmed();
        },
        [&] {
            return uitest::callAndAct<ui::WindowController>(
                u"TetovirSrodstvoID"_s,
                [&](ui::WindowController &w) {
                    auto *owner = w.window()->findChild<QLineEdit *>(u"owner"_s);
                    owner->setText(u"A001"_s);
                    emit owner->editingFinished();
                    auto *entry = w.window()->findChild<QLineEdit *>(u"ram"_s);
                    entry->setText(u"HALF"_s);   // another owner's
                    emit entry->editingFinished();
                },
                [&] {
                    (void)windows.call<ui::ListWindow>(u"SrodstvoOvceID"_s, ui::RequestCode::None, shared, {});
                    return ui::ResponseCode::Completed;
                });
        });
    EXPECT_TRUE(asked);
    // The owner's rams only.
    EXPECT_EQ(offered, QStringList{u"R1"_s});
}

TEST_P(OvceKinship, ACancelledInputOpensNoListAndTheNextStartsWithTheOwner)
{
    std::shared_ptr<data::Session> shared = newSession();
    ASSERT_TRUE(shared->connect());
    uitest::ProcedureWindows windows(folder.filePath(u"Ovce.INI"_s), &ovce::registerPedigreeProcedures);
    bool listed = false;
    QString owner;
    for (int run = 0; run < 2; ++run)
        uitest::callAndAct<ui::WindowController>(
            u"TetovirSrodstvo"_s,
            [&](ui::WindowController &w) {
                auto *entry = w.window()->findChild<QLineEdit *>(u"owner"_s);
                owner = entry->text();
                entry->setText(u"B002"_s);
                emit entry->editingFinished();
                w.window()->findChild<QPushButton *>(u"cancel"_s)->click();
            },
            [&] {
                (void)windows.call<ui::ListWindow>(u"SrodstvoOvce"_s, ui::RequestCode::None, shared,
                                                   [&](ui::ListWindow &) { listed = true; });
                return ui::ResponseCode::Completed;
            });
    EXPECT_FALSE(listed);
    EXPECT_EQ(owner, u"B002"_s);
}

// OK with no ram, by ID and by tattoo: refused, no list, the window stays.
TEST_P(OvceKinship, AnEmptyRamIsRefusedAndTheWindowStays)
{
    std::shared_ptr<data::Session> shared = newSession();
    ASSERT_TRUE(shared->connect());
    uitest::ProcedureWindows windows(folder.filePath(u"Ovce.INI"_s), &ovce::registerPedigreeProcedures);
    for (const auto &[input, check] : {std::pair{"TetovirSrodstvoID", "SrodstvoOvceID"},
                                       std::pair{"TetovirSrodstvo", "SrodstvoOvce"}}) {
        SCOPED_TRACE(input);
        bool listed = false;
        bool stayed = false;
        QStringList shown;
        uitest::callAndAct<ui::WindowController>(
            QString::fromLatin1(input),
            [&](ui::WindowController &w) {
                auto *owner = w.window()->findChild<QLineEdit *>(u"owner"_s);
                owner->setText(u"A001"_s);
                emit owner->editingFinished();
                {
                    ui::MessageRecorder recorder;
                    w.window()->findChild<QPushButton *>(u"ok"_s)->click();
                    for (const ui::MessageRequest &m : recorder.messages())
                        shown << m.text;
                }
                stayed = w.isOpen();
                w.window()->findChild<QPushButton *>(u"cancel"_s)->click();
            },
            [&] {
                (void)windows.call<ui::ListWindow>(QString::fromLatin1(check), ui::RequestCode::None, shared,
                                                   [&](ui::ListWindow &) { listed = true; });
                return ui::ResponseCode::Completed;
            });
        EXPECT_TRUE(stayed);
        EXPECT_FALSE(listed);
        EXPECT_EQ(shown, QStringList{u"Ovan nije unet!"_s});
    }
}

TEST_P(OvceKinship, ThePrintListsWhatTheCheckCompared)
{
    core::FixedClock clock(QDateTime(QDate(2024, 3, 5), QTime(10, 15)));
    core::ClockOverride fixed(clock);
    const common::KinshipCheckDeclaration &d = ovce::sheepKinshipChecks();
    for (const auto &[by, file] : {std::pair{common::KinshipBy::Tattoo, "kinship_tattoo.txt"},
                                   std::pair{common::KinshipBy::Id, "kinship_id.txt"}}) {
        common::KinshipValues values;
        values.values = by == common::KinshipBy::Id
                            ? std::array<QString, 7>{kRam, u"S"_s, u"D"_s, u"GS"_s, u"xxxxx"_s, u"DS"_s, u"DD"_s}
                            : std::array<QString, 7>{u"R1"_s, u"TS"_s, u"TD"_s, u"TGS"_s, u"xxxxx"_s, u"TDS"_s, u"TDD"_s};
        const auto print = common::kinshipPrint(*session, d, by, values, u"UPPER(OVC:Sh_Vlasnika) = 'A001'"_s);
        report::TextRenderer text;
        ASSERT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Completed)
            << print->controller().errorString().toStdString();
        report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/") + QString::fromLatin1(file));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceKinship, HB_ENGINES);

} // namespace
} // namespace kinshiptest
