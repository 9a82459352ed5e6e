// The milk recording's windows on each engine: the pairing form finding the
// ewe by her tattoo (or "! ID" when the owner has none or two), numbering the
// owner's samples of the day and staying open for the next one; the import
// window's hidden retroactive mode and its date.

#include "milkwindowfixture.h"

#include "families/flock/tests/milkrecording/flockmilkwindowscases.h"

#include "families/flock/laboratory/seasonwindows.h"
#include "ovce/milk-recording/milkruns.h"
#include "ovce/milk-recording/milkrecordingprocedures.h"

#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "windowdriver.h"

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace ovce_milk_test;
using U = ovce::UPARENO::F;

class OvceMilkWindows : public MilkWindowTest
{
protected:
    static QString idOf(ui::FormWindow &form) { return form.field(U::IDG)->editValue().toString().trimmed(); }
};

TEST_P(OvceMilkWindows, ABarcodePairedBeforeIsRefusedAndTheSampleKeepsItsNumber)
{
    pairing("B100", "RS0000000003", "E3", "0002", day(2024, 3, 20), 1, 1);
    callWindow<ui::FormWindow>(u"UpdateUPARENO"_s, RequestCode::Insert, [&](ui::FormWindow &form) {
        type(form, U::TETOVIR, u"E1"_s);
        type(form, U::BCODE, u"B100"_s);
        EXPECT_FALSE(form.pressOk());
        EXPECT_EQ(form.field(U::RB)->editValue().toInt(), 1);
        type(form, U::BCODE, u"B200"_s);
        form.pressOk();
    });
    EXPECT_FALSE(shownMessages().isEmpty());
    EXPECT_EQ(column(u"SELECT BCODE, RB FROM {UPARENO} WHERE SH_VLASNIKA = '0001'"_s), QStringList{u"B200|1"_s});
}

struct WindowsCases
{
    static flock::FlockMilkRuns &runs() { return ovce::milkRuns(); }
    static inline const QString tattoo = u"E1"_s;
    static constexpr int unbookedClass = 9;
    using Pairings = ovce::UPARENO;
    static constexpr char letter = 'E';
    // None before: the owner's samples numbered from 1.
    static std::span<const flockmilktest::PairedSample> pairedBefore() { return {}; }
    static inline const QString removedBefore;
    static inline const QStringList pairedRows = {u"B100|RS0000000001|E1|0001|%1|1|A|0.85"_s,
                                                  u"B101|RS0000000002|E2|0001|%1|2|A|0"_s};
};

FLOCK_MILK_WINDOWS_CASES(OvceMilkWindows, WindowsCases)

FLOCK_MILK_PAIRING_FORM_CASE(OvceMilkWindows, WindowsCases)

INSTANTIATE_TEST_SUITE_P(Engines, OvceMilkWindows, HB_ENGINES);

} // namespace
