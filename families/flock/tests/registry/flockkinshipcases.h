#pragma once
// The kinship checks of a male that the two small-ruminant programs share,
// driven through their windows as the menu starts them (the input window,
// then the list), written once over a program's traits P: its engine test
// (Engine), its register and owners (Animal, Owner), its INI file, its
// kinship procedures and declaration, the female of the fixture's flock and
// the animals it adds to it, what its lists show and the words it refuses an
// empty male with. The animals are listed by ID and by tattoo, the male and
// his tattoo's namesakes left out, an unknown ancestor matching nothing, a
// value only at positions of its own sex, all 20 characters of an ID
// compared, the count and the red cells; the print is compared as text with
// the program's checked-in rendering (HERDBOOK_TEST_DATA).
//
// A program's test file declares its traits and states
// FLOCK_KINSHIP_TESTS(Suite, Traits): the tests then run in its own
// executable over its own tables, on every engine.

#include "families/flock/registry/kinshipcheck.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/fieldvalue.h"
#include "platform/data/tests/support/dictionarytest.h"
#include "families/flock/tests/linedpages.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/appstate.h"
#include "platform/report/viewreport.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/tests/support/procedurewindows.h"

#include <QtCore/QScopeGuard>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTableView>

#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>

namespace flockregistrytest {

using KinshipFields = QList<std::pair<const char *, QVariant>>;

// The male's ID is 20 characters; its first 15 with another end are another animal's.
inline const QString kinshipMale = QStringLiteral("RS1234567890123456AB");
inline const QString kinshipMaleLookalike = QStringLiteral("RS1234567890123XXXXX");

// An input window and the check it starts.
struct KinshipInput
{
    const char *input, *check;
};

template<class P>
class KinshipCases : public P::Engine
{
protected:
    using Animal = typename P::Animal;
    using Owner = typename P::Owner;

    void SetUp() override
    {
        using namespace Qt::StringLiterals;
        P::Engine::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        for (const auto &[code, name] : {std::pair{"A001", "Petrović Petar"}, std::pair{"B002", "Jovanović Jovan"}})
            ASSERT_TRUE(datatest::insertRow<Owner>(*this->session, [&](Owner &v) {
                v.SH_VLASNIKA = QString::fromLatin1(code);
                v.IME = QString::fromUtf8(name);
            }));
        // The male: sire S, dam D, sire's sire GS, no sire's dam, dam's parents DS and DD.
        add(kinshipMale, {{"TETOVIR", "R1"}, {"SH_VLASNIKA", "A001"}, {"POL", "M"}, {"O_ID", "S"}, {"M_ID", "D"},
                          {"OO_ID", "GS"}, {"MO_ID", "DS"}, {"MM_ID", "DD"}, {"TETOVIR_O", "TS"}, {"TETOVIR_M", "TD"},
                          {"OO", "TGS"}, {"MO", "TDS"}, {"MM", "TDD"}});
        add(u"SON"_s, {{"TETOVIR", "L1"}, {"SH_VLASNIKA", "A001"}, {"O_ID", kinshipMale}, {"TETOVIR_O", "R1"}});
        add(u"HALF"_s, {{"TETOVIR", "L2"}, {"SH_VLASNIKA", "B002"}, {"O_ID", "S"}, {"TETOVIR_O", "TS"}});
        add(u"GRANDSON"_s, {{"TETOVIR", "L3"}, {"SH_VLASNIKA", "A001"}, {"OO_ID", kinshipMale}, {"OO", "R1"}});
        add(u"GRANDDAUGHTER"_s, {{"TETOVIR", "L4"}, {"SH_VLASNIKA", "A001"}, {"MO_ID", kinshipMale}, {"MO", "R1"}});
        // The sire's dam unknown: no empty OM matches on that account.
        add(u"UNKNOWN"_s, {{"TETOVIR", "L5"}, {"SH_VLASNIKA", "A001"}});
        // The male's sire at a dam's position only.
        add(u"FEMALE"_s, {{"TETOVIR", "L6"}, {"SH_VLASNIKA", "A001"}, {"OM_ID", "S"}, {"M_ID", "X"}, {"OM", "TS"}});
        add(u"LOOKALIKE"_s, {{"TETOVIR", "L7"}, {"SH_VLASNIKA", "A001"}, {"O_ID", kinshipMaleLookalike}});
        // Another owner's animal with the male's tattoo, itself the male's grandson by ID.
        add(u"NAMESAKE"_s, {{"TETOVIR", "R1"}, {"SH_VLASNIKA", "B002"}, {"OO_ID", kinshipMale}, {"TETOVIR_O", "TS"}});
        add(P::female, {{"TETOVIR", "E1"}, {"SH_VLASNIKA", "A001"}, {"POL", "Ž"}, {"MM_ID", "DD"}, {"MM", "TDD"}});
        for (const auto &[acs, fields] : P::moreAnimals())
            add(acs, fields);
    }

    void add(const QString &acs, const KinshipFields &fields)
    {
        ASSERT_TRUE(datatest::insertRow<Animal>(*this->session, [&](Animal &o) {
            o.ACS = acs;
            o.DATUM = core::dayNumber(2020, 3, 1);
            for (const auto &[name, value] : fields)
                ASSERT_TRUE(data::setFieldValue(Animal::def(), &o, Animal::def().fieldIndex(name), value));
        }));
    }

    struct Seen
    {
        QStringList rows;           // the first column of each row
        QString count;
        QStringList red;            // "row:column header" of the cells drawn red
        QStringList panel;
        QStringList menu;           // the entries of the list's pop-up menu, in their order
        QStringList buttons;        // the buttons in sight, as they read
    };

    // The texts of the buttons `window` shows, in their order.
    static QStringList buttonsInSight(QWidget *window)
    {
        QStringList out;
        for (auto *b : window->findChildren<QPushButton *>())
            if (b->isVisibleTo(window) && !b->text().isEmpty())
                out << b->text();
        return out;
    }

    // The check `name` started from the menu, its input window given the
    // owner and the male: what its list shows.
    Seen check(const QString &name, const QString &input, const QString &male)
    {
        using namespace Qt::StringLiterals;
        std::shared_ptr<data::Session> shared = this->newSession();
        EXPECT_TRUE(shared->connect());
        uitest::ProcedureWindows windows(this->folder.filePath(P::ini), &P::registerProcedures);
        Seen seen;
        const auto fillInput = [&](ui::WindowController &w) {
            auto *owner = w.window()->findChild<QLineEdit *>(u"owner"_s);
            owner->setText(u"A001"_s);
            emit owner->editingFinished();
            auto *entry = w.window()->findChild<QLineEdit *>(u"ram"_s);
            entry->setText(male);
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
            for (int a : l.menuActions())
                seen.menu << l.declaration().actions.at(a).text;
            for (int v = 1; v <= 6; ++v)
                seen.panel << l.window()->findChild<QLabel *>(u"value%1"_s.arg(v))->text();
            seen.buttons = buttonsInSight(l.window());
        };
        uitest::callAndAct<ui::WindowController>(input, fillInput, [&] {
            (void)windows.call<ui::ListWindow>(name, ui::RequestCode::None, shared, readList);
            return ui::ResponseCode::Completed;
        });
        return seen;
    }

public:
    // By ID, in the order of the ID; the male, the unknown, the female
    // position and the lookalike left out.
    void byIdListsTheMalesKinAtPositionsOfTheirSex()
    {
        using namespace Qt::StringLiterals;
        const Seen seen = check(u"SrodstvoOvceID"_s, u"TetovirSrodstvoID"_s, kinshipMale);
        EXPECT_EQ(seen.rows, P::byIdRows());
        EXPECT_EQ(seen.count, QString::number(P::byIdRows().size()));
        EXPECT_EQ(seen.menu, P::menu());
        EXPECT_EQ(seen.panel, (QStringList{u"S"_s, u"D"_s, u"GS"_s, u"xxxxx"_s, u"DS"_s, u"DD"_s}));
        EXPECT_EQ(seen.buttons, P::listButtons());
        EXPECT_EQ(seen.red, (QStringList{P::female + u":MM ID"_s, u"GRANDDAUGHTER:MO ID"_s, u"GRANDSON:OO ID"_s,
                                         u"HALF:O ID"_s, u"NAMESAKE:OO ID"_s, u"SON:O ID"_s}));
    }

    // By owner and tattoo; NAMESAKE carries the male's tattoo.
    void byTattooLeavesOutEveryAnimalWithTheMalesTattoo()
    {
        using namespace Qt::StringLiterals;
        const Seen seen = check(u"SrodstvoOvce"_s, u"TetovirSrodstvo"_s, u"R1"_s);
        EXPECT_EQ(seen.rows, P::byTattooRows());
        EXPECT_EQ(seen.count, QString::number(P::byTattooRows().size()));
        EXPECT_EQ(seen.menu, P::menu());
        EXPECT_EQ(seen.panel, (QStringList{u"TS"_s, u"TD"_s, u"TGS"_s, u"xxxxx"_s, u"TDS"_s, u"TDD"_s}));
        EXPECT_EQ(seen.buttons, P::listButtons());
    }

    void anUnknownMaleOpensThePickerOfTheOwnersMales()
    {
        using namespace Qt::StringLiterals;
        std::shared_ptr<data::Session> shared = this->newSession();
        ASSERT_TRUE(shared->connect());
        uitest::ProcedureWindows windows(this->folder.filePath(P::ini), &P::registerProcedures);
        QStringList offered;
        QStringList pickerButtons;
        int offeredForX = -1;
        bool asked = false;
        uitest::callAndAct<ui::ListWindow>(
            u"IzaberiOvcuSrodstvo"_s,
            [&](ui::ListWindow &picker) {
                asked = true;
                pickerButtons = buttonsInSight(picker.window());
                for (int r = 0; r < picker.list()->rowCount(); ++r)
                    offered << picker.list()->row(r)->texts.at(0).trimmed();
                // A text no male's tattoo holds: the rows the picker shows then.
                (void)picker.list()->locate(u"X"_s);
                QApplication::processEvents();
                offeredForX = picker.list()->rowCount();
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
        // The owner's males only; typing narrows them, or moves among them.
        EXPECT_EQ(offered, QStringList{u"R1"_s});
        EXPECT_EQ(pickerButtons, P::pickerButtons());
        EXPECT_EQ(offeredForX, P::pickerNarrows ? 0 : 1);
    }

    void aCancelledInputOpensNoListAndTheNextStartsWithTheOwner()
    {
        using namespace Qt::StringLiterals;
        std::shared_ptr<data::Session> shared = this->newSession();
        ASSERT_TRUE(shared->connect());
        uitest::ProcedureWindows windows(this->folder.filePath(P::ini), &P::registerProcedures);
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

    // An owner whose name is empty is known by its code: no picker opens, and
    // the male typed is sought among its animals.
    void anOwnerWithoutANameIsTakenAsTyped()
    {
        using namespace Qt::StringLiterals;
        ASSERT_TRUE(datatest::insertRow<Owner>(*this->session, [](Owner &v) { v.SH_VLASNIKA = u"C003"_s; }));
        add(u"NAMELESS"_s, {{"TETOVIR", "R9"}, {"SH_VLASNIKA", "C003"}, {"POL", "M"}, {"O_ID", "NS"}});
        std::shared_ptr<data::Session> shared = this->newSession();
        ASSERT_TRUE(shared->connect());
        uitest::ProcedureWindows windows(this->folder.filePath(P::ini), &P::registerProcedures);
        QString sire;
        uitest::callAndAct<ui::WindowController>(
            u"TetovirSrodstvoID"_s,
            [&](ui::WindowController &w) {
                auto *owner = w.window()->findChild<QLineEdit *>(u"owner"_s);
                owner->setText(u"C003"_s);
                emit owner->editingFinished();
                auto *entry = w.window()->findChild<QLineEdit *>(u"ram"_s);
                entry->setText(u"NAMELESS"_s);
                emit entry->editingFinished();
                sire = w.window()->findChild<QLabel *>(u"tree1"_s)->text();
                w.window()->findChild<QPushButton *>(u"cancel"_s)->click();
            },
            [&] {
                (void)windows.call<ui::ListWindow>(u"SrodstvoOvceID"_s, ui::RequestCode::None, shared, {});
                return ui::ResponseCode::Completed;
            });
        EXPECT_EQ(windows.texts(), QStringList{});
        EXPECT_EQ(sire, u"NS"_s);
    }

    // OK with no male in each of the program's inputs: refused, no list, the window stays.
    void anEmptyMaleIsRefusedAndTheWindowStays()
    {
        using namespace Qt::StringLiterals;
        std::shared_ptr<data::Session> shared = this->newSession();
        ASSERT_TRUE(shared->connect());
        uitest::ProcedureWindows windows(this->folder.filePath(P::ini), &P::registerProcedures);
        for (const auto &[input, list] : P::emptyMaleInputs) {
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
                    (void)windows.call<ui::ListWindow>(QString::fromLatin1(list), ui::RequestCode::None, shared,
                                                       [&](ui::ListWindow &) { listed = true; });
                    return ui::ResponseCode::Completed;
                });
            EXPECT_TRUE(stayed);
            EXPECT_FALSE(listed);
            EXPECT_EQ(shown, QStringList{P::missingMale});
        }
    }

    void thePrintListsWhatTheCheckCompared()
    {
        using namespace Qt::StringLiterals;
        core::FixedClock clock(QDateTime(QDate(2024, 3, 5), QTime(10, 15)));
        core::ClockOverride fixed(clock);
        const flock::KinshipCheckDeclaration &d = P::checks();
        for (const auto &[by, file] : {std::pair{flock::KinshipBy::Tattoo, "kinship_tattoo.txt"},
                                       std::pair{flock::KinshipBy::Id, "kinship_id.txt"}}) {
            flock::KinshipValues values;
            values.values = by == flock::KinshipBy::Id
                                ? std::array<QString, 7>{kinshipMale, u"S"_s, u"D"_s, u"GS"_s, u"xxxxx"_s, u"DS"_s, u"DD"_s}
                                : std::array<QString, 7>{u"R1"_s, u"TS"_s, u"TD"_s, u"TGS"_s, u"xxxxx"_s, u"TDS"_s, u"TDD"_s};
            const auto print = flock::kinshipPrint(*this->session, d, by, values, u"UPPER(OVC:Sh_Vlasnika) = 'A001'"_s);
            flocktest::LinedPages text;
            ASSERT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Completed)
                << print->controller().errorString().toStdString();
            EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
            report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/") + QString::fromLatin1(file));
        }
    }

    // Every query the list offers narrows its print as well: the print's view
    // joins what the list's does, the owner's place and office among them.
    void thePrintTakesEveryQueryItsListOffers()
    {
        using namespace Qt::StringLiterals;
        const flock::KinshipCheckDeclaration &d = P::checks();
        ASSERT_FALSE(d.queryFields.isEmpty());
        flock::KinshipValues values;
        values.values = {u"R1"_s, u"TS"_s, u"TD"_s, u"TGS"_s, u"xxxxx"_s, u"TDS"_s, u"TDD"_s};
        for (const ui::QueryField &f : d.queryFields) {
            const QString query = f.field + (f.picture.startsWith(u"@s"_s) ? u" = 'X'"_s : u" = 0"_s);
            const auto print = flock::kinshipPrint(*this->session, d, flock::KinshipBy::Tattoo, values, query);
            flocktest::LinedPages text;
            EXPECT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Completed)
                << f.title.toStdString() << ": " << print->controller().errorString().toStdString();
        }
    }

    // Both prints with the male's values, the firm and a relative of a third
    // owner at their full lengths: every text whole in its place, none over
    // another or under the rules between the columns.
    void thePrintKeepsValuesAtTheirFullWidthsApart()
    {
        using namespace Qt::StringLiterals;
        core::FixedClock clock(QDateTime(QDate(2024, 3, 5), QTime(10, 15)));
        core::ClockOverride fixed(clock);
        // The firm's name is the process's setting here: it goes again when the
        // test ends, so that no later test of the program prints it.
        ui::AppState &settings = ui::AppState::instance();
        const QString firm = settings.setting(u"NAZIVFIRME"_s);
        settings.setSetting(u"NAZIVFIRME"_s, u"Poljoprivredna stručna služba Šumadija doo Kragujevac-Centar 123"_s);
        const auto restore = qScopeGuard([&] { settings.setSetting(u"NAZIVFIRME"_s, firm); });
        ASSERT_TRUE(datatest::insertRow<Owner>(*this->session, [&](Owner &v) {
            v.SH_VLASNIKA = u"C003"_s;
            v.IME = u"Stojanović-Đorđević Mila."_s;
        }));
        const char *ids[] = {"RS111111111111111101", "RS222222222222222202", "RS333333333333333303",
                             "RS444444444444444404", "RS555555555555555505", "RS666666666666666606"};
        const char *tattoos[] = {"TT1234567890101", "TM1234567890102", "TO1234567890103",
                                 "TN1234567890104", "TP1234567890105", "TR1234567890106"};
        const char *idFields[] = {"O_ID", "M_ID", "OO_ID", "OM_ID", "MO_ID", "MM_ID"};
        const char *tattooFields[] = {"TETOVIR_O", "TETOVIR_M", "OO", "OM", "MO", "MM"};
        KinshipFields wide{{"TETOVIR", "MK2024123456"}, {"SH_VLASNIKA", "C003"}};
        for (int i = 0; i < 6; ++i)
            wide << std::pair{idFields[i], QVariant(QString::fromLatin1(ids[i]))}
                 << std::pair{tattooFields[i], QVariant(QString::fromLatin1(tattoos[i]))};
        add(u"RS998877665544332211"_s, wide);
        const flock::KinshipCheckDeclaration &d = P::checks();
        for (const flock::KinshipBy by : {flock::KinshipBy::Tattoo, flock::KinshipBy::Id}) {
            const char *const *v = by == flock::KinshipBy::Id ? ids : tattoos;
            flock::KinshipValues values;
            // The male, then the sire, dam, sire's sire, sire's dam, dam's sire and dam's dam.
            values.values = {by == flock::KinshipBy::Id ? kinshipMale : u"MK2024000001"_s, QString::fromLatin1(v[0]),
                             QString::fromLatin1(v[1]), QString::fromLatin1(v[2]), QString::fromLatin1(v[3]),
                             QString::fromLatin1(v[4]), QString::fromLatin1(v[5])};
            const auto print = flock::kinshipPrint(*this->session, d, by, values, QString());
            flocktest::LinedPages text;
            ASSERT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Completed);
            EXPECT_TRUE(text.text().contains(u"RS998877665544332211"_s)) << text.text().toStdString();
            EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
        }
    }
};

} // namespace flockregistrytest

// The kinship tests of the program whose traits are `Traits`, as the suite `Suite`, on every engine.
#define FLOCK_KINSHIP_TESTS(Suite, Traits)                                                                             \
    class Suite : public flockregistrytest::KinshipCases<Traits>                                                       \
    {                                                                                                                  \
    };                                                                                                                 \
    TEST_P(Suite, ByIdListsTheMalesKinAtPositionsOfTheirSex) { byIdListsTheMalesKinAtPositionsOfTheirSex(); }          \
    TEST_P(Suite, ByTattooLeavesOutEveryAnimalWithTheMalesTattoo) { byTattooLeavesOutEveryAnimalWithTheMalesTattoo(); } \
    TEST_P(Suite, AnUnknownMaleOpensThePickerOfTheOwnersMales) { anUnknownMaleOpensThePickerOfTheOwnersMales(); }      \
    TEST_P(Suite, ACancelledInputOpensNoListAndTheNextStartsWithTheOwner)                                              \
    {                                                                                                                  \
        aCancelledInputOpensNoListAndTheNextStartsWithTheOwner();                                                      \
    }                                                                                                                  \
    TEST_P(Suite, AnEmptyMaleIsRefusedAndTheWindowStays) { anEmptyMaleIsRefusedAndTheWindowStays(); }                  \
    TEST_P(Suite, AnOwnerWithoutANameIsTakenAsTyped) { anOwnerWithoutANameIsTakenAsTyped(); }                          \
    TEST_P(Suite, ThePrintListsWhatTheCheckCompared) { thePrintListsWhatTheCheckCompared(); }                          \
    TEST_P(Suite, ThePrintKeepsValuesAtTheirFullWidthsApart) { thePrintKeepsValuesAtTheirFullWidthsApart(); }          \
    TEST_P(Suite, ThePrintTakesEveryQueryItsListOffers) { thePrintTakesEveryQueryItsListOffers(); }                    \
    INSTANTIATE_TEST_SUITE_P(Engines, Suite, HB_ENGINES)
