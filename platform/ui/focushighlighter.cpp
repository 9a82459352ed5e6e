#include "focushighlighter.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QStyleOptionFocusRect>
#include <QtWidgets/QStylePainter>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <atomic>

namespace ui {

namespace Internal {

// Draws the style's focus frame inside a push button that has the focus. A
// button is never highlighted like a field, and the style draws a window's
// default button (OK) the same with the focus and without it: the frame
// shows that Enter now presses this button.
class ButtonFocusFrame : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *button = qobject_cast<QPushButton *>(watched);
        if (!button || event->type() != QEvent::Paint || !button->hasFocus())
            return false;
        // The button paints itself first, then the frame goes over it.
        static_cast<QObject *>(button)->event(event);
        QStyleOptionButton look;
        look.initFrom(button);
        look.features = button->isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
        QStyleOptionFocusRect frame;
        frame.initFrom(button);
        frame.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
        frame.backgroundColor = button->palette().color(QPalette::Button);
        frame.rect = button->style()->subElementRect(QStyle::SE_PushButtonFocusRect, &look, button);
        QStylePainter painter(button);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
        return true;
    }
};

// Paints the frame under the highlighted control and the marker left of it.
class FocusMarks : public QWidget
{
public:
    explicit FocusMarks(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("herdbookFocusMarks"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

    QRect box;          // the frame, in this widget's coordinates (empty: none)
    QColor fill, border;
    QString marker;
    QPoint markerAt;    // baseline start of the marker
    QColor markerColor;
    QFont markerFont;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        if (!box.isEmpty()) {
            painter.fillRect(box, fill);
            painter.setPen(border);
            painter.drawRect(box.adjusted(0, 0, -1, -1));
        }
        if (!marker.isEmpty()) {
            painter.setFont(markerFont);
            painter.setPen(markerColor);
            painter.drawText(markerAt, marker);
        }
    }
};

} // namespace Internal

namespace {

// Whether windows opened from now on may open the on-screen keyboard.
std::atomic<bool> g_oskDefault{false};

// The kinds a window never highlights: prompts, groups, menus and buttons.
QSet<ControlKind> defaultExcludedKinds()
{
    return {ControlKind::Prompt, ControlKind::Group, ControlKind::Menu, ControlKind::Button, ControlKind::Other};
}

// Dialog units as the window's font measures them.
int horizontalUnits(const QWidget *w, int units)
{
    return (units * w->fontMetrics().averageCharWidth() + 2) / 4;
}

// Sets every role explicitly, so a parent's palette or font no longer reaches
// the widget (a combo box's drop-down list keeps its own look).
void pinLook(QWidget *w)
{
    QPalette palette = w->palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::NoRole)
                continue;
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            palette.setBrush(g, r, palette.brush(g, r));
        }
    }
    w->setPalette(palette);
    QFont font = w->font();
    font.setWeight(font.weight());
    w->setFont(font);
}

} // namespace

FocusHighlighter::FocusHighlighter(QWidget *window)
    : QObject(window)
    , m_window(window)
    , m_enableOSK(g_oskDefault.load())
{
}

FocusHighlighter::~FocusHighlighter()
{
    restore();
    delete m_marks;
}

void FocusHighlighter::setup(const FocusHighlightOptions &options)
{
    m_options = options;
    m_options.marker = options.marker.trimmed().left(2);
    m_excludedKinds = defaultExcludedKinds();
    if (!m_setUp) {
        connect(qApp, &QApplication::focusChanged, this, &FocusHighlighter::onFocusChanged);
        m_setUp = true;
    }
    if (m_window && m_window->isAncestorOf(QApplication::focusWidget()))
        highlight(QApplication::focusWidget());
}

void FocusHighlighter::excludeControlType(ControlKind kind)
{
    m_excludedKinds.insert(kind);
}

void FocusHighlighter::onFocusChanged(QWidget *old, QWidget *now)
{
    // A push button of the window shows its focus with a frame of its own.
    for (QWidget *w : {old, now}) {
        auto *button = qobject_cast<QPushButton *>(w);
        if (!button || !m_window || !m_window->isAncestorOf(button))
            continue;
        if (!m_buttonFrame)
            m_buttonFrame = new Internal::ButtonFocusFrame(this);
        button->removeEventFilter(m_buttonFrame);
        if (w == now)
            button->installEventFilter(m_buttonFrame);
        button->update();
    }
    // Focus that leaves the window leaves its highlight where it was.
    if (!m_window || !now || !m_window->isAncestorOf(now) || now == m_control)
        return;
    restore();
    highlight(now);
}

bool FocusHighlighter::takeEvent(QObject *watched, QEvent *event)
{
    if (watched != m_control || !m_control)
        return false;
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::ParentChange:
        placeMarks();
        break;
    case QEvent::Hide:
    case QEvent::EnabledChange:
        if (!isEligible(m_control))
            restore();
        break;
    default:
        break;
    }
    return false;
}

bool FocusHighlighter::eventFilter(QObject *watched, QEvent *event)
{
    return takeEvent(watched, event);
}

bool FocusHighlighter::isEligible(const QWidget *control) const
{
    return control && m_window && m_window->isAncestorOf(control) && control->isEnabled()
        && control->isVisibleTo(m_window) && !m_excludedKinds.contains(controlKindOf(control));
}

bool FocusHighlighter::wantsKeyboard(const QWidget *control) const
{
    switch (controlKindOf(control)) {
    case ControlKind::Entry:
    case ControlKind::Text:
    case ControlKind::RichText:
    case ControlKind::SpinBox:
    case ControlKind::ComboBox:
        return true;
    default:
        return false;
    }
}

void FocusHighlighter::highlight(QWidget *control)
{
    if (!isEligible(control)) {
        m_control = nullptr;
        return;
    }
    m_control = control;
    control->installEventFilter(this);
    if (m_enableOSK && wantsKeyboard(control))
        openTouchKeyboard();
    setColors(true);
    drawMarks(true);
}

void FocusHighlighter::restore()
{
    if (!m_control)
        return;
    setColors(false);
    drawMarks(false);
    m_control->removeEventFilter(this);
    m_control = nullptr;
}

void FocusHighlighter::setColors(bool on)
{
    QWidget *control = m_control;
    if (!control || !m_options.changeColor)
        return;
    const ControlKind kind = controlKindOf(control);
    if (kind == ControlKind::List || kind == ControlKind::RichText)
        return;
    if (on == m_colorsOn)
        return;
    if (on) {
        if (auto *combo = qobject_cast<QComboBox *>(control))
            pinLook(combo->view());
        m_savedPalette = control->palette();
        m_savedFont = control->font();
        m_savedAutoFill = control->autoFillBackground();
        const QColor background =
            isRequiredControl(control) ? m_options.requiredBackground : m_options.background;
        QPalette palette = control->palette();
        for (auto role : {QPalette::Base, QPalette::Button, QPalette::Window})
            palette.setColor(role, background);
        for (auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
            palette.setColor(role, Qt::black);
        control->setPalette(palette);
        if (kind == ControlKind::CheckBox || kind == ControlKind::RadioButton)
            control->setAutoFillBackground(true);
        if (m_options.boldText) {
            QFont font = control->font();
            font.setWeight(QFont::Bold);
            control->setFont(font);
        }
    } else {
        control->setPalette(m_savedPalette);
        control->setAutoFillBackground(m_savedAutoFill);
        if (m_options.boldText)
            control->setFont(m_savedFont);
    }
    m_colorsOn = on;
}

void FocusHighlighter::drawMarks(bool on)
{
    if (!on) {
        if (m_marks)
            m_marks->hide();
        return;
    }
    if (!m_control || (!m_options.displayBox && !m_options.displayIndicator))
        return;
    placeMarks();
}

QWidget *FocusHighlighter::marksWidget() const
{
    return m_marks;
}

// As placeMarks() measures, in the font the highlighted control shows.
namespace {

// The font a highlighted control shows its text in.
QFont highlightedFont(const QFont &font, const FocusHighlightOptions &options)
{
    QFont shown = font;
    if (options.boldText)
        shown.setWeight(QFont::Bold);
    return shown;
}

} // namespace

int FocusHighlighter::frameRoom(const QFont &font, const FocusHighlightOptions &options)
{
    if (!options.displayBox)
        return 0;
    return qMax(1, (options.boxSize * QFontMetrics(highlightedFont(font, options)).averageCharWidth() + 2) / 4);
}

int FocusHighlighter::markerRoom(const QFont &font, const FocusHighlightOptions &options)
{
    const QFont shown = highlightedFont(font, options);
    const QFontMetrics metrics(shown);
    const auto units = [&metrics](int n) { return (n * metrics.averageCharWidth() + 2) / 4; };
    const int box = frameRoom(font, options);
    QFont markerFont = shown;
    markerFont.setWeight(QFont::Normal);
    return qMax(units(options.indicatorOffset),
                box + QFontMetrics(markerFont).horizontalAdvance(options.marker.trimmed().left(2)));
}

namespace Internal {

// Keeps the marker's room free left of every control of one widget's layout
// that can be highlighted. The marker is painted inside the control's parent
// widget, so the room has to be found there: in the gap to what stands left of
// the control in its row, or in the margins at the widget's left edge. Each
// kind of layout widens its own gap (the spacing between its columns); what
// stands at a layout's left edge is answered to the layout around it, and at
// the top to the widget's margin. A control in a widget of its own (a form's
// row of entry and button) finds its room inside that widget.
class MarkerRoom
{
public:
    explicit MarkerRoom(const FocusHighlightOptions &options)
        : m_options(options), m_excluded(defaultExcludedKinds())
    {
    }

    void keepIn(QWidget *widget)
    {
        QLayout *layout = widget->layout();
        // A tool bar places its tools itself, and its layout is no box: a
        // wider left margin moves the tools down too, past the bar's bottom
        // edge, where the widget below covers them. Its tools keep no room.
        if (!layout || qobject_cast<QToolBar *>(widget))
            return;
        const int missing = neededAtEdge(layout);
        if (missing <= 0)
            return;
        int left = 0, top = 0, right = 0, bottom = 0;
        layout->getContentsMargins(&left, &top, &right, &bottom);
        layout->setContentsMargins(left + missing, top, right, bottom);
    }

private:
    // The room a control shown in its highlighted font needs on its left; 0
    // for what is never highlighted (prompts, buttons, groups, what takes no focus).
    int neededBy(const QWidget *control) const
    {
        if (control->focusPolicy() == Qt::NoFocus || m_excluded.contains(controlKindOf(control)))
            return 0;
        // A window's controls mostly share one font: its room is measured once.
        const QFont &font = control->font();
        if (!m_measured || font != m_measuredFont) {
            m_measuredFont = font;
            m_measuredRoom = FocusHighlighter::markerRoom(font, m_options);
            m_measured = true;
        }
        return m_measuredRoom;
    }

    // How much free room the item needs left of its left edge.
    int neededBy(QLayoutItem *item)
    {
        if (QWidget *w = item->widget())
            return neededBy(w);
        if (QLayout *l = item->layout())
            return neededAtEdge(l);
        return 0;
    }

    static int leftMargin(const QLayout *layout)
    {
        int left = 0, top = 0, right = 0, bottom = 0;
        layout->getContentsMargins(&left, &top, &right, &bottom);
        return left;
    }

    static bool isSpacer(QLayoutItem *item) { return item->spacerItem() != nullptr; }

    // Widens the gaps inside `layout` where needed; answers the room the
    // controls at its left edge still miss beyond its own left margin.
    int neededAtEdge(QLayout *layout)
    {
        int edge = 0;
        if (auto *form = qobject_cast<QFormLayout *>(layout))
            edge = inForm(form);
        else if (auto *grid = qobject_cast<QGridLayout *>(layout))
            edge = inGrid(grid);
        else if (auto *box = qobject_cast<QBoxLayout *>(layout);
                 box && box->direction() == QBoxLayout::LeftToRight)
            edge = inRow(box);
        else {
            // A column, and any other layout: every item may stand at the edge.
            for (int i = 0; i < layout->count(); ++i)
                edge = std::max(edge, neededBy(layout->itemAt(i)));
        }
        return edge - leftMargin(layout);
    }

    int inForm(QFormLayout *form)
    {
        int edge = 0;
        int gap = 0;
        for (int row = 0; row < form->rowCount(); ++row) {
            QLayoutItem *label = form->itemAt(row, QFormLayout::LabelRole);
            QLayoutItem *field = form->itemAt(row, QFormLayout::FieldRole);
            if (QLayoutItem *spanning = form->itemAt(row, QFormLayout::SpanningRole))
                edge = std::max(edge, neededBy(spanning));
            if (label)
                edge = std::max(edge, neededBy(label));
            if (field) {
                const int needed = neededBy(field);
                gap = std::max(gap, needed);
                if (!label)
                    edge = std::max(edge, needed);
            }
        }
        if (gap > form->horizontalSpacing())
            form->setHorizontalSpacing(gap);
        return edge;
    }

    int inGrid(QGridLayout *grid)
    {
        struct Placed {
            QLayoutItem *item;
            int row, column, rows, columns;
        };
        QList<Placed> items;
        for (int i = 0; i < grid->count(); ++i) {
            Placed p{grid->itemAt(i), 0, 0, 0, 0};
            grid->getItemPosition(i, &p.row, &p.column, &p.rows, &p.columns);
            items << p;
        }
        // The width a column keeps whatever its rows hold, and whether a
        // control stands in it (an empty column adds no spacing).
        QList<int> columnWidth(grid->columnCount(), 0);
        QList<bool> columnHeld(grid->columnCount(), false);
        for (const Placed &p : items) {
            if (p.columns != 1 || p.column < 0 || p.column >= columnWidth.size())
                continue;
            const int width = isSpacer(p.item) ? p.item->sizeHint().width() : p.item->minimumSize().width();
            columnWidth[p.column] = std::max({columnWidth[p.column], width, grid->columnMinimumWidth(p.column)});
            columnHeld[p.column] = columnHeld[p.column] || !isSpacer(p.item);
        }
        int edge = 0;
        int spacing = grid->horizontalSpacing();
        for (const Placed &p : items) {
            const int needed = neededBy(p.item);
            if (needed <= 0)
                continue;
            // The nearest item left of this one on one of its rows.
            int leftEnd = -1;
            for (const Placed &q : items) {
                const bool sharesRow = q.row < p.row + p.rows && p.row < q.row + q.rows;
                const int end = q.column + q.columns - 1;
                if (&q != &p && sharesRow && !isSpacer(q.item) && end < p.column)
                    leftEnd = std::max(leftEnd, end);
            }
            if (leftEnd < 0) {
                int between = 0;
                for (int c = 0; c < p.column; ++c)
                    between += columnWidth[c];
                edge = std::max(edge, needed - between);
                continue;
            }
            int between = 0, gaps = 1;
            for (int c = leftEnd + 1; c < p.column; ++c) {
                between += columnWidth[c];
                gaps += columnHeld[c] ? 1 : 0;
            }
            if (gaps * spacing + between < needed)
                spacing = (needed - between + gaps - 1) / gaps;
        }
        if (spacing > grid->horizontalSpacing())
            grid->setHorizontalSpacing(spacing);
        return edge;
    }

    int inRow(QBoxLayout *row)
    {
        int edge = 0;
        int spacing = row->spacing();
        bool after = false;      // a control or a layout stands left of the item
        int spaced = 0;          // fixed spacing since that one
        for (int i = 0; i < row->count(); ++i) {
            QLayoutItem *item = row->itemAt(i);
            if (isSpacer(item)) {
                spaced += item->sizeHint().width();
                continue;
            }
            const int needed = neededBy(item);
            if (!after)
                edge = std::max(edge, needed - spaced);
            else if (spacing + spaced < needed)
                spacing = needed - spaced;
            after = true;
            spaced = 0;
        }
        if (spacing > row->spacing())
            row->setSpacing(spacing);
        return edge;
    }

    const FocusHighlightOptions &m_options;
    // The room of the font last measured.
    mutable QFont m_measuredFont;
    mutable int m_measuredRoom = 0;
    mutable bool m_measured = false;
    QSet<ControlKind> m_excluded;
};

} // namespace Internal

void FocusHighlighter::keepMarkerRoom(QWidget *window, const FocusHighlightOptions &options)
{
    if (!window)
        return;
    // A check box or radio button shows its text in bold once it has the
    // focus: it keeps the room for that text from the start, as a window
    // manager does not widen a window it shows already.
    if (options.changeColor && options.boldText) {
        for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
            if (!(qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b)) || b->focusPolicy() == Qt::NoFocus
                || b->text().isEmpty() || b->font().bold())
                continue;
            const QString text = QString(b->text()).remove(u'&');
            const int width = b->sizeHint().width() + QFontMetrics(highlightedFont(b->font(), options)).horizontalAdvance(text)
                            - b->fontMetrics().horizontalAdvance(text);
            b->setMinimumWidth(qMax(b->minimumWidth(), width));
        }
    }
    if (!options.displayIndicator || options.marker.trimmed().isEmpty())
        return;
    Internal::MarkerRoom room(options);
    room.keepIn(window);
    for (QWidget *w : window->findChildren<QWidget *>())
        room.keepIn(w);
}

void FocusHighlighter::placeMarks()
{
    QWidget *control = m_control;
    QWidget *parent = control ? control->parentWidget() : nullptr;
    if (!parent)
        return;
    if (!m_marks)
        m_marks = new Internal::FocusMarks(parent);
    else if (m_marks->parentWidget() != parent)
        m_marks->setParent(parent);
    auto *marks = static_cast<Internal::FocusMarks *>(m_marks.data());

    const bool required = isRequiredControl(control);
    const int box = m_options.displayBox ? qMax(1, horizontalUnits(control, m_options.boxSize)) : 0;
    const QRect controlRect = control->geometry();
    QRect area = controlRect.adjusted(-box, -box, box, box);

    marks->markerFont = control->font();
    marks->markerFont.setWeight(QFont::Normal);
    marks->marker.clear();
    int markerLeft = area.left();
    if (m_options.displayIndicator && !m_options.marker.isEmpty()) {
        const QFontMetrics metrics(marks->markerFont);
        markerLeft = controlRect.left() - horizontalUnits(control, m_options.indicatorOffset);
        markerLeft = qMax(0, qMin(markerLeft, area.left() - metrics.horizontalAdvance(m_options.marker)));
        marks->marker = m_options.marker;
        marks->markerColor = m_options.indicatorColor;
        area.setLeft(qMin(area.left(), markerLeft));
        const int baseline = controlRect.top()
                           + (controlRect.height() + metrics.ascent() - metrics.descent()) / 2;
        marks->markerAt = QPoint(markerLeft - area.left(), baseline - area.top());
    }
    marks->box = m_options.displayBox
                   ? controlRect.adjusted(-box, -box, box, box).translated(-area.topLeft())
                   : QRect();
    marks->fill = required ? m_options.requiredBoxFill : m_options.boxFill;
    marks->border = required ? m_options.requiredBoxBorder : m_options.boxBorder;
    marks->setProperty("required", required);
    marks->setGeometry(area);
    marks->stackUnder(control);
    marks->show();
    marks->update();
}

void FocusHighlighter::setEnableOSK(bool value, bool keepDefault)
{
    if (!keepDefault)
        g_oskDefault = value;
    m_enableOSK = g_oskDefault.load();
}

void FocusHighlighter::openTouchKeyboard()
{
    // The programs switch the on-screen keyboard off in every window; the
    // desktop opens its own keyboard where the session asks for one.
    if (!m_enableOSK)
        return;
    if (QWidget *control = m_control) {
        QEvent request(QEvent::RequestSoftwareInputPanel);
        QApplication::sendEvent(control, &request);
    }
}

} // namespace ui
