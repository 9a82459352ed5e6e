// The kinship checks of a ram on every engine, written once with the other
// small-ruminant program's (families/flock/tests/registry/flockkinshipcases.h):
// Ovce's flock has an ewe, both inputs refuse an empty ram, and its prints
// are compared with its own renderings.

#include "ovce/pedigree/pedigreelinks.h"
#include "ovce/pedigree/pedigreeprocedures.h"

#include "ovce/dictionary/tests/ovceenginetest.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "families/flock/tests/registry/flockkinshipcases.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtTest/QTest>

namespace {

using namespace Qt::StringLiterals;

struct OvceKinshipTraits : ovcetest::ProgramTraits
{

    static inline const QString ini = u"Ovce.INI"_s;
    static inline const QString female = u"EWE"_s;
    static inline const QString missingMale = u"Ovan nije unet!"_s;
    static constexpr flockregistrytest::KinshipInput emptyMaleInputs[] = {{"TetovirSrodstvoID", "SrodstvoOvceID"},
                                                                          {"TetovirSrodstvo", "SrodstvoOvce"}};

    static void registerProcedures(ui::ProcedureRegistry &registry) { ovce::registerPedigreeProcedures(registry); }
    static const flock::KinshipCheckDeclaration &checks() { return ovce::sheepKinshipChecks(); }
    static QList<std::pair<QString, flockregistrytest::KinshipFields>> moreAnimals() { return {}; }
    static QStringList byIdRows()
    {
        return {u"EWE"_s, u"GRANDDAUGHTER"_s, u"GRANDSON"_s, u"HALF"_s, u"NAMESAKE"_s, u"SON"_s};
    }
    // A typed text moves the ram picker to the first tattoo at or after it.
    static constexpr bool pickerNarrows = false;
    // The list's pop-up menu, in its order.
    static QStringList menu() { return {u"&ISPIS"_s, u"&MATIČNI LIST"_s, u"&JAGNJENJA"_s}; }
    // The buttons in sight: the list's, then the male picker's.
    static QStringList listButtons() { return {u"&ISPIS"_s, u"&MATIČNI LIST"_s, u"&JAGNJENJA"_s, u"&UPIT"_s}; }
    static QStringList pickerButtons() { return {}; }
    static QStringList byTattooRows() { return {u"E1"_s, u"L1"_s, u"L3"_s, u"L4"_s, u"L2"_s}; }
};

FLOCK_KINSHIP_TESTS(OvceKinship, OvceKinshipTraits);

// The ram picker shows no "&Select" or "&Close": it picks the highlighted
// ram by Enter, which the input then holds, and Esc leaves it with the typed
// tattoo kept.
TEST_P(OvceKinship, ThePickerPicksByEnterAndLeavesByEsc)
{
    std::shared_ptr<data::Session> shared = newSession();
    ASSERT_TRUE(shared->connect());
    uitest::ProcedureWindows windows(folder.filePath(OvceKinshipTraits::ini), &OvceKinshipTraits::registerProcedures);
    const struct
    {
        Qt::Key key;
        QString held;   // the ram's ID once picked
    } cases[] = {{Qt::Key_Return, flockregistrytest::kinshipMale}, {Qt::Key_Escape, u"HALF"_s}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.held.toStdString());
        QString held;
        bool asked = false;
        uitest::callAndAct<ui::ListWindow>(
            u"IzaberiOvcuSrodstvo"_s,
            [&](ui::ListWindow &picker) {
                asked = true;
                for (const char *name : {"select", "close"})
                    EXPECT_FALSE(picker.button(QString::fromLatin1(name))->isVisibleTo(picker.widget())) << name;
                ASSERT_GT(picker.list()->rowCount(), 0);
                picker.list()->setCurrentIndex(0);
                QTest::keyClick(picker.list()->table(), c.key);
            },
            [&] {
                return uitest::callAndAct<ui::WindowController>(
                    u"TetovirSrodstvoID"_s,
                    [&](ui::WindowController &w) {
                        auto *owner = w.window()->findChild<QLineEdit *>(u"owner"_s);
                        owner->setText(u"A001"_s);
                        emit owner->editingFinished();
                        auto *entry = w.window()->findChild<QLineEdit *>(u"ram"_s);
                        entry->setText(u"HALF"_s);   // another owner's: the picker opens
                        emit entry->editingFinished();
                        held = entry->text().trimmed();
                    },
                    [&] {
                        (void)windows.call<ui::ListWindow>(u"SrodstvoOvceID"_s, ui::RequestCode::None, shared, {});
                        return ui::ResponseCode::Completed;
                    });
            });
        EXPECT_TRUE(asked);
        EXPECT_EQ(held, c.held);
    }
}

} // namespace
