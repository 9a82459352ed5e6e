/*
 * Tests how the control holding the keyboard focus is marked: coloured background, bold font,
 * frame and a grey marker on its left. FocusHighlighterTest places controls by hand, moves the
 * focus between them and reads the result from palettes, fonts and the pixels of the grabbed
 * window. FocusMarkerRoom instead opens a LaidOutWindow through the procedure registry, so that
 * real layouts decide how much room each marker gets. That window builds its content, hands it to
 * a check once open and then closes itself.
 */
#include "shellfixture.h"

#include "platform/ui/controlkind.h"
#include "platform/ui/focushighlighter.h"
#include "platform/ui/tests/support/focusmarkcheck.h"
#include "platform/ui/windowcontroller.h"

#include <QtGui/QImage>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <functional>

namespace {

const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);

// The controls start at x = 120, which leaves free the strip to their left that greyMarkerLeftOf
// searches.
class FocusHighlighterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(400, 260);
        code = new QLineEdit(QStringLiteral("00042"), &window);
        code->setGeometry(120, 20, 200, 24);
        ui::setRequiredControl(code);
        name = new QLineEdit(QStringLiteral("Petrović"), &window);
        name->setGeometry(120, 70, 200, 24);
        kind = new QComboBox(&window);
        kind->addItems({QStringLiteral("Odgajivač"), QStringLiteral("Kooperant")});
        kind->setGeometry(120, 120, 200, 24);
        active = new QCheckBox(QStringLiteral("Aktivan"), &window);
        active->setGeometry(120, 170, 200, 24);
        ok = new QPushButton(QStringLiteral("&OK"), &window);
        ok->setGeometry(120, 215, 80, 28);
        window.show();
        // Qt gives a control the focus only in an active window, so without this the setFocus
        // calls in the tests would highlight nothing.
        ShellFixture::activate(&window);
        highlighter = new ui::FocusHighlighter(&window);
        highlighter->setup();
    }

    // The colour on screen at a point of the window.
    QColor pixel(QPoint at)
    {
        // The grab paints the window and its children afresh, so the colour is current without an
        // event loop run. Window points match image pixels at a device pixel ratio of 1.
        return window.grab().toImage().pixelColor(at);
    }

    // Searches columns left - 30 to left - 3 over the control's height: 90 to 117 for a control at
    // x = 120. The last two columns before the control belong to the frame. The control must be a
    // direct child of the window, as geometry() is relative to the parent, and stand at least 30
    // pixels from the left edge.
    bool greyMarkerLeftOf(const QWidget *control)
    {
        const QImage image = window.grab().toImage();
        const QRect rect = control->geometry();
        for (int x = rect.left() - 30; x < rect.left() - 2; ++x) {
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                const QColor c = image.pixelColor(x, y);
                // Grey means three equal channels between 89 and 167. Yellow and red fail on
                // equality, black is 128 away, and a light background such as 240,240,240 is 112
                // away.
                if (qAbs(c.red() - 128) < 40 && c.red() == c.green() && c.green() == c.blue())
                    return true;
            }
        }
        return false;
    }

    // Parent of the controls below and so their owner; the pointers only refer to them.
    QWidget window;
    QLineEdit *code = nullptr;
    QLineEdit *name = nullptr;
    QComboBox *kind = nullptr;
    QCheckBox *active = nullptr;
    QPushButton *ok = nullptr;
    ui::FocusHighlighter *highlighter = nullptr;
};

TEST_F(FocusHighlighterTest, FocusedEntryIsYellowBoldFramedAndMarked)
{
    name->setFocus();
    ASSERT_EQ(highlighter->highlightedControl(), name);
    EXPECT_EQ(name->palette().color(QPalette::Base), kYellow);
    EXPECT_TRUE(name->font().bold());
    QWidget *marks = highlighter->marksWidget();
    ASSERT_TRUE(marks);
    EXPECT_TRUE(marks->isVisible());
    EXPECT_TRUE(marks->geometry().contains(name->geometry().adjusted(-1, -1, 1, 1)));

    // The frame around the field is yellow with a black outline; the marker is grey.
    const QRect r = name->geometry();
    EXPECT_EQ(pixel(QPoint(r.center().x(), r.top() - 2)), kYellow);
    // topRight() is the last pixel inside the rectangle, so this reads the outermost corner of the
    // marks.
    EXPECT_EQ(pixel(marks->geometry().topRight() + QPoint(0, 0)), QColor(Qt::black));
    EXPECT_TRUE(greyMarkerLeftOf(name));
    EXPECT_EQ(pixel(QPoint(r.center().x(), r.center().y() + 8)), kYellow); // the field itself
}

TEST_F(FocusHighlighterTest, RequiredFieldHasRedFrame)
{
    code->setFocus();
    ASSERT_EQ(highlighter->highlightedControl(), code);
    EXPECT_EQ(code->palette().color(QPalette::Base), kYellow);
    const QRect r = code->geometry();
    EXPECT_EQ(pixel(QPoint(r.center().x(), r.top() - 2)), kRed);
    // right() is left + width - 1, here 319, so the point at x = 321 lies two pixels outside the
    // field, within the frame.
    EXPECT_EQ(pixel(QPoint(r.right() + 2, r.center().y())), kRed);
}

TEST_F(FocusHighlighterTest, MovingOnRestoresThePreviousControl)
{
    // Taken before the first focus, since afterwards the palette holds the highlight colour.
    const QColor plainBase = name->palette().color(QPalette::Base);
    name->setFocus();
    code->setFocus();
    EXPECT_EQ(highlighter->highlightedControl(), code);
    EXPECT_EQ(name->palette().color(QPalette::Base), plainBase);
    EXPECT_FALSE(name->font().bold());
    const QRect r = name->geometry();
    EXPECT_NE(pixel(QPoint(r.center().x(), r.top() - 2)), kYellow);
    EXPECT_FALSE(greyMarkerLeftOf(name));
}

TEST_F(FocusHighlighterTest, ButtonsAreNotHighlighted)
{
    name->setFocus();
    ok->setFocus();
    EXPECT_EQ(highlighter->highlightedControl(), nullptr);
    EXPECT_FALSE(highlighter->marksWidget()->isVisible());
    EXPECT_FALSE(name->font().bold());
    EXPECT_FALSE(ok->font().bold());
}

TEST_F(FocusHighlighterTest, CheckBoxAndComboBoxGetTheBackground)
{
    active->setFocus();
    EXPECT_EQ(highlighter->highlightedControl(), active);
    EXPECT_EQ(active->palette().color(QPalette::Window), kYellow);
    EXPECT_TRUE(active->autoFillBackground());

    // Read before the combo box gets the focus, so that a highlight spilling over to its list
    // would show as a difference.
    const QColor listBase = kind->view()->palette().color(QPalette::Base);
    kind->setFocus();
    EXPECT_EQ(kind->palette().color(QPalette::Button), kYellow);
    EXPECT_TRUE(kind->font().bold());
    // The drop-down list keeps its own colour and weight.
    EXPECT_EQ(kind->view()->palette().color(QPalette::Base), listBase);
    EXPECT_FALSE(kind->view()->font().bold());
    EXPECT_FALSE(active->autoFillBackground());
}

TEST_F(FocusHighlighterTest, ListGetsFrameAndMarkerButKeepsItsColours)
{
    auto *list = new QListWidget(&window);
    list->addItems({QStringLiteral("Holštajn-frizijska"), QStringLiteral("Simentalska")});
    list->setGeometry(120, 20, 200, 60);
    // A child added to a window already on screen stays hidden until shown, and a hidden list
    // could not take the focus. It is also created after setup(), so the highlighter has to handle
    // controls it did not find then.
    list->show();
    const QColor base = list->palette().color(QPalette::Base);
    list->setFocus();
    EXPECT_EQ(highlighter->highlightedControl(), list);
    EXPECT_EQ(list->palette().color(QPalette::Base), base);
    EXPECT_FALSE(list->font().bold());
    EXPECT_TRUE(highlighter->marksWidget()->isVisible());
    EXPECT_TRUE(greyMarkerLeftOf(list));
}

TEST_F(FocusHighlighterTest, FrameFollowsTheControlWhenTheWindowIsLaidOutAgain)
{
    name->setFocus();
    name->setGeometry(140, 90, 160, 30);
    QWidget *marks = highlighter->marksWidget();
    // No event loop runs between the move and this check, so the marks must follow at once. They
    // have to cover 139,89 with a size of 162x32, one pixel more than the field on each side.
    EXPECT_TRUE(marks->geometry().contains(name->geometry().adjusted(-1, -1, 1, 1)));
    EXPECT_EQ(pixel(QPoint(name->geometry().center().x(), name->geometry().top() - 2)), kYellow);
}

TEST_F(FocusHighlighterTest, TakesHighlightOffADisabledControlAndAtTheEnd)
{
    name->setFocus();
    name->setEnabled(false);
    // Disabling the focused control makes Qt pass the focus on, so another control may be
    // highlighted by now; only name is ruled out.
    EXPECT_NE(highlighter->highlightedControl(), name);
    EXPECT_FALSE(name->font().bold());

    code->setFocus();
    // Destroying the highlighter must restore the control it still marks. The member dangles from
    // here on, so nothing later in the test may use it.
    delete highlighter;
    EXPECT_FALSE(code->font().bold());
    EXPECT_NE(code->palette().color(QPalette::Base), kYellow);
}

// The switch is shared: later starts with the true that first set, and after starts with the false
// that later set.
TEST(FocusHighlighterKeyboard, EveryWindowSwitchesTheOnScreenKeyboardOff)
{
    QWidget window;
    ui::FocusHighlighter first(&window);
    first.setEnableOSK(true, false);
    EXPECT_TRUE(first.enableOSK());
    ui::FocusHighlighter later(&window);
    EXPECT_TRUE(later.enableOSK()); // the default reaches windows opened later
    later.setEnableOSK(false, false);
    ui::FocusHighlighter after(&window);
    EXPECT_FALSE(after.enableOSK());
    EXPECT_FALSE(later.enableOSK());
}

// A plain window whose content `build` lays out; `look` runs once it is open
// and highlighted as every window is.
class LaidOutWindow : public ui::WindowController
{
public:
    LaidOutWindow(const ui::ProcedureCall &call, std::function<void(QWidget *)> build,
                  std::function<void(ui::WindowController &, QWidget *)> look)
        : ui::WindowController(call, ui::ProcedureKind::PlainWindow), m_build(std::move(build)), m_look(std::move(look))
    {
    }

protected:
    int startup() override
    {
        auto *content = new QWidget;
        content->setWindowTitle(QStringLiteral("PROMENA VLASNIKA"));
        m_build(content);
        setWidget(content);
        return 0;
    }
    void afterOpen() override
    {
        m_look(*this, widget());
        // Ends the procedure without a user, so execute() returns to clashesIn. It comes after the
        // look, which needs the content still open.
        finish(ui::ResponseCode::Cancelled);
    }

private:
    std::function<void(QWidget *)> m_build;
    std::function<void(ui::WindowController &, QWidget *)> m_look;
};

QLineEdit *entryIn(QWidget *parent, int chars)
{
    auto *entry = new QLineEdit(parent);
    // A minimum rather than a fixed width: a layout may widen the entry but not squeeze it below
    // the text width, for chars = 4 that of "0000".
    entry->setMinimumWidth(entry->fontMetrics().horizontalAdvance(QString(chars, u'0')));
    return entry;
}

class FocusMarkerRoom : public ShellFixture
{
protected:
    // Opens the window as a called procedure and lists where a field's marker
    // meets a prompt's text or another control.
    QStringList clashesIn(std::function<void(QWidget *)> build)
    {
        QStringList clashes;
        int fields = 0;
        // The registered function holds references to build and to the locals above, so it may run
        // only until clashesIn returns.
        registry.add(QStringLiteral("Raspored"), ui::ProcedureKind::PlainWindow, ui::SessionUse::OwnSession,
                     [&](const ui::ProcedureCall &call) {
                         return (new LaidOutWindow(call, build, [&](ui::WindowController &w, QWidget *content) {
                                    fields = int(content->findChildren<QLineEdit *>().size());
                                    clashes = windowcheck::focusMarkClashes(content, *w.highlighter());
                                }))->execute();
                     });
        ui::ProcedureCall caller;
        caller.name = QStringLiteral("BrowseDemo");
        registry.call(QStringLiteral("Raspored"), ui::RequestCode::None, caller, nullptr);
        // An empty clash list would also come from a window that never opened; fields would then
        // still be 0 and fail here.
        EXPECT_GE(fields, 2);
        return clashes;
    }
};

// Prompts as wide as their text with their fields right after them, as a form
// layout puts them: the marker of each field stands in the gap, clear of the
// colon, also for an entry that shares its row with a lookup button, and for
// a check box at the window's left edge.
TEST_F(FocusMarkerRoom, AFormLayoutLeavesTheMarkerRoomAfterEachPrompt)
{
    const QStringList clashes = clashesIn([](QWidget *content) {
        auto *layout = new QVBoxLayout(content);
        layout->addWidget(new QLabel(QStringLiteral("PROMENA VLASNIKA ZA SVA  GRLA")));
        auto *form = new QFormLayout;
        auto *owner = new QHBoxLayout;
        owner->addWidget(entryIn(content, 10));
        owner->addWidget(new QPushButton(QStringLiteral("...")));
        form->addRow(QStringLiteral("Šifra vlasnika:"), owner);
        form->addRow(QStringLiteral("Stari tetovir:"), entryIn(content, 8));
        auto *kind = new QComboBox;
        kind->addItems({QStringLiteral("Odgajivač"), QStringLiteral("Kooperant")});
        form->addRow(QStringLiteral("Vrsta:"), kind);
        // A row of one widget spans both columns, so the box starts at the form's left edge with
        // no prompt beside it.
        form->addRow(new QCheckBox(QStringLiteral("Aktivan")));
        layout->addLayout(form);
        layout->addWidget(new QPushButton(QStringLiteral("&OK")));
    });
    EXPECT_TRUE(clashes.isEmpty()) << clashes.join(u'\n').toStdString();
}

// A plain dialog of prompts and entries in a grid, two pairs on one row and a
// row's entries in a widget of their own without margins: no marker covers a
// prompt's text or the entry left of it, nor is it cut off by its widget.
TEST_F(FocusMarkerRoom, AGridAndAWidgetWithoutMarginsLeaveTheMarkerRoom)
{
    const QStringList clashes = clashesIn([](QWidget *content) {
        auto *grid = new QGridLayout(content);
        // With 2 pixels between columns the grid itself leaves hardly any gap between a prompt and
        // its entry.
        grid->setHorizontalSpacing(2);
        grid->addWidget(new QLabel(QStringLiteral("OD DATUMA")), 0, 0);
        grid->addWidget(entryIn(content, 10), 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("DO DATUMA")), 0, 2);
        grid->addWidget(entryIn(content, 10), 0, 3);
        grid->addWidget(new QLabel(QStringLiteral("GODINA:")), 1, 0);
        auto *row = new QWidget;
        auto *inRow = new QHBoxLayout(row);
        // Without margins or spacing the first entry touches the edge of row, where a marker could
        // be cut off, and the second touches the first, which a marker could cover.
        inRow->setContentsMargins(0, 0, 0, 0);
        inRow->setSpacing(0);
        inRow->addWidget(entryIn(row, 4));
        inRow->addWidget(entryIn(row, 4));
        grid->addWidget(row, 1, 1, 1, 3);
        grid->addWidget(entryIn(content, 6), 2, 0);
    });
    EXPECT_TRUE(clashes.isEmpty()) << clashes.join(u'\n').toStdString();
}

} // namespace
