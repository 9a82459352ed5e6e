/*
 * Checks where the focus lands after Enter, the arrows and Tab, in two settings. The first fixture
 * opens the demo form through its registered procedure, so the controller sets up the navigator,
 * and a table of keys and expected targets runs against it. The second shows a bare window and
 * lets each test create its own navigator, so that pairs and exclusions can be given before
 * setup(). In both, the window has to be active and the starting control focused before the key is
 * sent, because the results are read from QApplication::focusWidget().
 */
#include "shellfixture.h"

#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QToolButton>

namespace {

// A key pressed on a control of the demo form, and where the focus must be after it.
struct KeyCase
{
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char *name;
    // An object name from the demo header, as is the target below; the two are equal where the
    // focus must stay put.
    const char *from;
    Qt::Key key;
    const char *to;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KeyCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const KeyCase &c, std::ostream *os)
{
    *os << c.name;
}

// WithParamInterface adds the parameter to the shell fixture, so one class serves both TEST_P and
// TEST_F. GetParam() is valid only in the TEST_P tests.
class EnterKeyNavigatorTest : public ShellFixture, public ::testing::WithParamInterface<KeyCase>
{
protected:
    // The demo form, open in the frame, with its navigator set up by the controller.
    QWidget *openForm()
    {
        ui::Frame &f = openFrame();
        f.startProcedure(QStringLiteral("UpdateDemo"));
        QMdiSubWindow *child = f.mdiArea()->activeSubWindow();
        // ASSERT_TRUE would not compile in a function that returns a value, so a missing child is
        // recorded here and null is returned; the tests then stop on their own ASSERT_TRUE(form).
        EXPECT_TRUE(child);
        return child ? child->widget() : nullptr;
    }

    // Searches the whole tree below the form, not just its direct children. An unknown name is
    // recorded as a failure and gives null.
    static QWidget *control(QWidget *form, const char *name)
    {
        auto *w = form->findChild<QWidget *>(QString::fromLatin1(name));
        EXPECT_TRUE(w) << name;
        return w;
    }

    static void press(QWidget *form, const char *name, Qt::Key key,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *w = control(form, name);
        w->setFocus();
        // Confirms the starting point, since a key sent from elsewhere would prove nothing. A
        // failure here leaves only press(), and the calling test goes on to its own checks.
        ASSERT_EQ(QApplication::focusWidget(), w) << name;
        QTest::keyClick(w, key, modifiers);
    }

    // The fallback text matches no control's name, so a lost focus shows up plainly in a failed
    // comparison.
    static QString focusName()
    {
        QWidget *focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("<none>");
    }
};

TEST_P(EnterKeyNavigatorTest, MovesFocusByKindOfControl)
{
    const KeyCase &c = GetParam();
    QWidget *form = openForm();
    ASSERT_TRUE(form);
    press(form, c.from, c.key);
    EXPECT_EQ(focusName(), QString::fromLatin1(c.to));
}

// One row for each pairing of control kind and key. Enter moves on from entries, date, combo box,
// check box and list, but stays in the multi-line text. Up and Down move between entries, yet
// remain with a control that uses them itself, such as Up on the date or Down on the list. Left
// and Right leave the list, as they mean nothing to it. Cancel is the last stop, so Down there
// wraps to the code field.
const KeyCase kKeyCases[] = {
    {"EnterOnEntry", demo::kCode, Qt::Key_Return, demo::kName},
    {"KeypadEnterOnEntry", demo::kCode, Qt::Key_Enter, demo::kName},
    {"DownOnEntry", demo::kCode, Qt::Key_Down, demo::kName},
    {"UpOnEntry", demo::kName, Qt::Key_Up, demo::kCode},
    {"EnterOnSpinBox", demo::kDate, Qt::Key_Return, demo::kKind},
    {"UpOnSpinBoxStepsTheValue", demo::kDate, Qt::Key_Up, demo::kDate},
    {"EnterOnComboBox", demo::kKind, Qt::Key_Return, demo::kActive},
    {"DownOnComboBoxChangesTheChoice", demo::kKind, Qt::Key_Down, demo::kKind},
    {"EnterOnCheckBox", demo::kActive, Qt::Key_Return, demo::kNote},
    {"LeftOnCheckBox", demo::kActive, Qt::Key_Left, demo::kKind},
    {"EnterInTextStartsANewLine", demo::kNote, Qt::Key_Return, demo::kNote},
    {"EnterOnList", demo::kList, Qt::Key_Return, demo::kOk},
    {"RightOnList", demo::kList, Qt::Key_Right, demo::kOk},
    {"LeftOnList", demo::kList, Qt::Key_Left, demo::kNote},
    {"DownOnList", demo::kList, Qt::Key_Down, demo::kList},
    {"RightOnButton", demo::kOk, Qt::Key_Right, demo::kCancel},
    {"UpOnButton", demo::kOk, Qt::Key_Up, demo::kList},
    {"DownFromLastWrapsToFirst", demo::kCancel, Qt::Key_Down, demo::kCode},
};

INSTANTIATE_TEST_SUITE_P(Keys, EnterKeyNavigatorTest, ::testing::ValuesIn(kKeyCases),
                         [](const ::testing::TestParamInfo<KeyCase> &info) {
                             // Without this the cases would be numbered; with it the first one is
                             // called
                             // Keys/EnterKeyNavigatorTest.MovesFocusByKindOfControl/EnterOnEntry.
                             return std::string(info.param.name);
                         });

TEST_F(EnterKeyNavigatorTest, EnterWalksTheFieldsAndPressesTheExcludedOkButton)
{
    QWidget *form = openForm();
    ASSERT_TRUE(form);
    ui::WindowController *controller = ui::WindowController::of(form);
    ASSERT_TRUE(controller && controller->navigator());
    // Excluded means that the navigator leaves keys such as Enter to the button, which is what
    // lets the last step of this test press OK.
    EXPECT_TRUE(controller->navigator()->isExcluded(control(form, demo::kOk)));
    EXPECT_TRUE(controller->navigator()->isExcluded(control(form, demo::kCancel)));

    control(form, demo::kCode)->setFocus();
    QStringList walked{focusName()};
    // Five presses take the focus from code through name, date, kind and active to note, giving
    // six names with the start. The walk has to end there, because Enter in the note starts a new
    // line. Each key goes to whichever control holds the focus at that moment.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        walked << focusName();
    }
    EXPECT_EQ(walked, (QStringList{demo::kCode, demo::kName, demo::kDate, demo::kKind,
                                   demo::kActive, demo::kNote}));

    // Enter on OK is not turned into Tab: it presses the button, which ends the form.
    ui::ResponseCode answer = ui::ResponseCode::None;
    // Connected before the key is pressed, as the form ends during the press. The answer starts as
    // None, so a form that did not finish fails the comparison.
    QObject::connect(controller, &ui::WindowController::finished,
                     [&answer](ui::ResponseCode r) { answer = r; });
    press(form, demo::kOk, Qt::Key_Return);
    EXPECT_EQ(answer, ui::ResponseCode::Completed);
}

// A window of its own, with the navigator driven directly.
class NavigatorWindowTest : public ::testing::Test
{
protected:
    // Creation order sets the tab order the tests rely on: e0, e1, e2, e3, list, last. There is no
    // layout, which does no harm because the tests send keys and never click at a position.
    void SetUp() override
    {
        window.resize(300, 300);
        // The loop variable is a reference to the array slot, so its address minus the array's
        // start is the index: the third slot gives 2 and the name e2. A copy of the pointer would
        // break both the name and the assignment.
        for (QLineEdit *&entry : entries) {
            entry = new QLineEdit(&window);
            entry->setObjectName(QStringLiteral("e%1").arg(&entry - entries));
        }
        list = new QListWidget(&window);
        list->setObjectName(QStringLiteral("list"));
        list->addItems({QStringLiteral("a"), QStringLiteral("b")});
        last = new QLineEdit(&window);
        last->setObjectName(QStringLiteral("last"));
        window.show();
        // A shown window need not be active yet, and focusWidget() reports a control only in the
        // active window.
        ShellFixture::activate(&window);
    }

    // Owns the controls below as their parent. A navigator local to a test is destroyed before
    // this member, so the window outlives it.
    QWidget window;
    QLineEdit *entries[4] = {};
    QListWidget *list = nullptr;
    QLineEdit *last = nullptr;
};

// Constructing the navigator is not enough: until setup() is called, Enter leaves the focus on the
// entry.
TEST_F(NavigatorWindowTest, HandlesNothingBeforeSetup)
{
    ui::EnterKeyNavigator navigator(&window);
    entries[0]->setFocus();
    QTest::keyClick(entries[0], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), entries[0]);
}

// Enter on a focused lookup button (a tool button beside its entry, where a
// click on it leaves the focus) opens its list: the key does not fall through
// to the window's default OK, which would save a half-typed form.
TEST_F(NavigatorWindowTest, EnterPressesTheFocusedLookupButton)
{
    auto *lookup = new QToolButton(&window);
    lookup->setObjectName(QStringLiteral("lookup"));
    lookup->setText(QStringLiteral("..."));
    // A tool button accepts focus only by Tab unless told otherwise; StrongFocus adds the click.
    lookup->setFocusPolicy(Qt::StrongFocus);
    // The window is already on screen, and a child added afterwards stays hidden, and so can't
    // take the focus, until it is shown.
    lookup->show();
    int clicks = 0;
    QObject::connect(lookup, &QToolButton::clicked, [&clicks] { ++clicks; });
    ui::EnterKeyNavigator navigator(&window);
    navigator.setup();
    lookup->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), lookup);
    // The event is built by hand so that its accepted flag can be read afterwards; an ignored key
    // would travel on to the parent. No release is sent, so the one click has to come from the
    // press alone.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(lookup, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(clicks, 1);
}

// An option group with a choice is entered on its chosen button, from either
// side and by Enter, Tab or Shift+Tab; moving on from it leaves the group
// whole, and the choice stays as it was.
TEST_F(NavigatorWindowTest, AnOptionGroupIsEnteredOnItsChosenButton)
{
    // The group sits between the second and third entries in the tab order.
    auto *box = new QWidget(&window);
    // Radio buttons with the same parent exclude one another, so this box is what makes the three
    // a group.
    auto *layout = new QVBoxLayout(box);
    QRadioButton *options[3] = {};
    for (int i = 0; i < 3; ++i) {
        options[i] = new QRadioButton(QStringLiteral("option %1").arg(i), box);
        layout->addWidget(options[i]);
    }
    // The options were created last and would come after every other control. Each call places its
    // second widget right after its first, so the calls run in sequence to give e0, e1, option 0,
    // 1, 2, e2 and so on.
    QWidget::setTabOrder(entries[1], options[0]);
    QWidget::setTabOrder(options[0], options[1]);
    QWidget::setTabOrder(options[1], options[2]);
    QWidget::setTabOrder(options[2], entries[2]);
    box->show();
    // The middle option is chosen on purpose: plain tab order would reach option 0 from the front
    // and option 2 from behind, so landing on option 1 from both sides shows that the choice
    // decides.
    options[1]->setChecked(true);
    ui::EnterKeyNavigator navigator(&window);
    navigator.setup();

    const struct
    {
        const char *name;
        QWidget *from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QWidget *to;
    } cases[] = {
        {"Enter into the group", entries[1], Qt::Key_Return, Qt::NoModifier, options[1]},
        {"Tab into the group", entries[1], Qt::Key_Tab, Qt::NoModifier, options[1]},
        {"Shift+Tab back into the group", entries[2], Qt::Key_Backtab, Qt::ShiftModifier, options[1]},
        {"Enter out of the group", options[1], Qt::Key_Return, Qt::NoModifier, entries[2]},
        {"Tab out of the group", options[1], Qt::Key_Tab, Qt::NoModifier, entries[2]},
        {"Shift+Tab out of the group", options[1], Qt::Key_Backtab, Qt::ShiftModifier, entries[1]},
    };
    // Every case sets its own starting focus and so doesn't depend on the one before. The check on
    // the choice catches a move that selects another option on its way.
    for (const auto &c : cases) {
        c.from->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), c.from) << c.name;
        QTest::keyClick(c.from, c.key, c.modifiers);
        EXPECT_EQ(QApplication::focusWidget(), c.to) << c.name;
        EXPECT_TRUE(options[1]->isChecked()) << c.name;
    }
}

// A pair works both ways: Enter on e0 jumps to e3, and Shift+Tab on e3 returns to e0, where the
// tab order would give e2.
TEST_F(NavigatorWindowTest, ExplicitSuccessorsOverrideTheTabOrder)
{
    ui::EnterKeyNavigator navigator(&window);
    navigator.setNextTabStop(entries[0], entries[3]);
    navigator.setup();
    entries[0]->setFocus();
    QTest::keyClick(entries[0], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), entries[3]);
    QTest::keyClick(entries[3], Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), entries[0]);
    // Controls without a pair follow the tab order.
    entries[1]->setFocus();
    QTest::keyClick(entries[1], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), entries[2]);
}

TEST_F(NavigatorWindowTest, ExcludedControlsAndKeptListArrowsStay)
{
    ui::EnterKeyNavigator navigator(&window);
    // Exclusion concerns keys pressed on the control, not its place in the walk: Enter stays on
    // e1, yet further down the focus still arrives at e1 from e0 and Tab still leaves it.
    navigator.excludeControl(entries[1]);
    navigator.setup(/*keepListArrows=*/true);
    entries[1]->setFocus();
    QTest::keyClick(entries[1], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), entries[1]);

    // With the list's arrows kept, Right stays in the list, while without that option it moves on,
    // as the RightOnList case shows. Enter leaves the list either way.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), list);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), last);

    // Disabled and hidden controls are passed over.
    entries[3]->setEnabled(false);
    // With e2 hidden and e3 disabled, the stops that remain after e0 are e1, list and last, so Tab
    // from e1 goes straight to the list.
    entries[2]->hide();
    entries[0]->setFocus();
    QTest::keyClick(entries[0], Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), entries[1]);
    QTest::keyClick(entries[1], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), list);
}

} // namespace
