#include "windowcheck.h"

#include "platform/ui/focushighlighter.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QAction>
#include <QtGui/QScreen>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolBar>

namespace windowcheck {

namespace {

QString nameOf(const QWidget *w)
{
    QString text;
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        text = b->text();
    else if (auto *l = qobject_cast<const QLabel *>(w))
        text = l->text();
    return QStringLiteral("%1 '%2' \"%3\"")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), text.left(40));
}

// Controls made of other widgets: their parts are theirs, not the window's.
bool isComposite(const QWidget *w)
{
    return qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QComboBox *>(w)
           || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QTabBar *>(w)
           || qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w)
           || qobject_cast<const QScrollBar *>(w) || qobject_cast<const QLineEdit *>(w);
}

bool isControl(const QWidget *w)
{
    if (auto *l = qobject_cast<const QLabel *>(w))
        return !l->text().isEmpty() || !l->pixmap().isNull();
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w) || isComposite(w)
           || qobject_cast<const QProgressBar *>(w);
}

// The part of `w` that can be seen: its rectangle cut by every parent's, in
// the window's coordinates.
QRect seenRect(const QWidget *w, const QWidget *window)
{
    QRect rect(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        rect &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return rect & window->rect();
}

bool isClosingButton(const QAbstractButton *b)
{
    QString text = b->text();
    text.remove(u'&');
    text = text.trimmed();
    return text.compare(QLatin1String("OK"), Qt::CaseInsensitive) == 0
           || text.compare(QLatin1String("Cancel"), Qt::CaseInsensitive) == 0
           || text.compare(QLatin1String("Close"), Qt::CaseInsensitive) == 0;
}

// A text narrower than it needs is cut (a label) or runs over its frame (a button).
bool isCut(const QWidget *w)
{
    if (auto *l = qobject_cast<const QLabel *>(w)) {
        if (l->text().isEmpty())
            return false;
        if (l->wordWrap())
            return l->height() < l->heightForWidth(l->width());
        return l->width() < l->minimumSizeHint().width();
    }
    if (auto *b = qobject_cast<const QPushButton *>(w)) {
        if (b->text().isEmpty())
            return false;
        // The label and the style's margin (a button narrower than its hint, such
        // as a "..." beside a field, is fine while its label fits).
        const int margin = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
        const int label = b->fontMetrics().horizontalAdvance(QString(b->text()).remove(u'&'));
        return b->width() < qMin(b->sizeHint().width(), label + margin);
    }
    if (auto *b = qobject_cast<const QAbstractButton *>(w)) {
        // A check box or radio button: its mark, the gap and the label; in a
        // window that marks the focused control, the label in bold too, as it
        // shows once the box has the focus (a window manager does not widen
        // the window then).
        if (b->text().isEmpty())
            return false;
        int needed = b->sizeHint().width();
        const bool marked = qobject_cast<const QCheckBox *>(b) || qobject_cast<const QRadioButton *>(b);
        if (marked && b->focusPolicy() != Qt::NoFocus && !b->font().bold() && b->window()->findChild<ui::FocusHighlighter *>()) {
            QFont bold = b->font();
            bold.setBold(true);
            const QString text = QString(b->text()).remove(u'&');
            needed += QFontMetrics(bold).horizontalAdvance(text) - b->fontMetrics().horizontalAdvance(text);
        }
        return b->width() < needed;
    }
    return false;
}

} // namespace

QStringList problems(const QWidget *window)
{
    QStringList found;
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    // A maximized window fills the screen wherever the window system put it
    // first (offscreen it may keep an earlier position).
    const bool filling = window->isMaximized() || window->isFullScreen();
    if (!filling && !area.contains(window->frameGeometry()))
        found << QStringLiteral("the window %1x%2 at %3,%4 reaches past the screen %5x%6")
                     .arg(window->frameGeometry().width())
                     .arg(window->frameGeometry().height())
                     .arg(window->frameGeometry().x())
                     .arg(window->frameGeometry().y())
                     .arg(area.width())
                     .arg(area.height());
    if (window->windowTitle().trimmed().isEmpty())
        found << QStringLiteral("the window has no title");
    if (window->height() < 40 || window->width() < 100)
        found << QStringLiteral("the window shows no content (%1x%2)").arg(window->width()).arg(window->height());

    QList<const QWidget *> controls;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || !isControl(w) || w->window() != window)
            continue;
        bool inside = false;
        for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
            inside = inside || isComposite(p);
        if (!inside)
            controls << w;
    }
    bool closing = false;
    bool buttons = false;
    for (const QWidget *w : std::as_const(controls)) {
        const QRect seen = seenRect(w, window);
        buttons = buttons || qobject_cast<const QPushButton *>(w);
        if (auto *b = qobject_cast<const QAbstractButton *>(w); b && isClosingButton(b)) {
            closing = true;
            if (seen.size() != b->size())
                found << QStringLiteral("%1 is not wholly in sight (%2x%3 at %4,%5 in a %6x%7 window)")
                             .arg(nameOf(w))
                             .arg(b->width())
                             .arg(b->height())
                             .arg(b->mapTo(window, QPoint(0, 0)).x())
                             .arg(b->mapTo(window, QPoint(0, 0)).y())
                             .arg(window->width())
                             .arg(window->height());
        }
        if (!seen.isEmpty() && isCut(w))
            found << QStringLiteral("%1 cuts its text (%2 px wide)").arg(nameOf(w)).arg(w->width());
    }
    // A tool bar shows each of its tools whole: none put away behind its
    // overflow button, none reaching past the bar's edges.
    for (const QToolBar *bar : window->findChildren<QToolBar *>()) {
        if (!bar->isVisibleTo(window) || bar->window() != window)
            continue;
        for (QAction *action : bar->actions()) {
            const QWidget *tool = bar->widgetForAction(action);
            if (!tool || action->isSeparator() || !action->isVisible())
                continue;
            const QString name = !action->text().isEmpty() ? action->text() : !tool->toolTip().isEmpty() ? tool->toolTip() : nameOf(tool);
            if (!tool->isVisibleTo(bar))
                found << QStringLiteral("tool bar '%1': \"%2\" is put away behind its overflow button")
                             .arg(bar->objectName(), name);
            else if (!bar->rect().contains(tool->geometry()))
                found << QStringLiteral("tool bar '%1': \"%2\" (%3x%4 at %5,%6) reaches past the bar (%7x%8)")
                             .arg(bar->objectName(), name)
                             .arg(tool->width())
                             .arg(tool->height())
                             .arg(tool->x())
                             .arg(tool->y())
                             .arg(bar->width())
                             .arg(bar->height());
        }
    }
    // A window of buttons ends with one of them; one without (a photo) closes
    // from its title bar, and so does a list whose declaration leaves its
    // "&Close" to Esc and the title bar (a button kept for the keys alone).
    if (buttons && !closing) {
        for (const QAbstractButton *b : window->findChildren<QAbstractButton *>())
            closing = closing || (b->property("keysOnly").toBool() && isClosingButton(b));
    }
    if (buttons && !closing)
        found << QStringLiteral("no OK, Cancel or Close button in sight");
    for (int i = 0; i < controls.size(); ++i) {
        const QRect a = seenRect(controls[i], window);
        for (int j = i + 1; j < controls.size(); ++j) {
            if (controls[i]->isAncestorOf(controls[j]) || controls[j]->isAncestorOf(controls[i]))
                continue;
            const QRect both = a & seenRect(controls[j], window);
            if (both.width() > 2 && both.height() > 2)
                found << QStringLiteral("%1 overlaps %2").arg(nameOf(controls[i]), nameOf(controls[j]));
        }
    }
    return found;
}

namespace {

// A tab shown as if clicked, but the field the focus leaves is not checked
// (a form would open a code's list over an empty one): only the look is looked at.
void showTab(QTabWidget *tabs, int index)
{
    QSignalBlocker quiet(QApplication::focusWidget());
    tabs->setCurrentIndex(index);
    QApplication::processEvents();
}

} // namespace

QStringList problemsOnEveryTab(QWidget *window)
{
    QStringList found = problems(window);
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
        if (!tabs->isVisibleTo(window))
            continue;
        const int shown = tabs->currentIndex();
        for (int t = 0; t < tabs->count(); ++t) {
            if (t == shown || !tabs->isTabVisible(t) || !tabs->isTabEnabled(t))
                continue;
            showTab(tabs, t);
            for (const QString &p : problems(window))
                found << QStringLiteral("%1: %2").arg(tabs->tabText(t), p);
        }
        showTab(tabs, shown);
    }
    found.removeDuplicates();
    return found;
}

} // namespace windowcheck
