#pragma once
// Where a form's controls stand once it is open: one after the other, left
// to right, in one row of the window, and in that order for Tab and Enter.

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <initializer_list>

namespace cattletest {

// A control's place in `window`'s coordinates.
inline QRect placeIn(const QWidget *window, const QWidget *control)
{
    return {control->mapTo(window, QPoint(0, 0)), control->size()};
}

// Each control to the right of the one before it, on the same line (their
// middles within a few pixels: a label is lower than an entry).
inline void expectInOneRow(const QWidget *window, std::initializer_list<const QWidget *> controls)
{
    const QWidget *previous = nullptr;
    for (const QWidget *c : controls) {
        ASSERT_TRUE(c);
        EXPECT_TRUE(c->isVisibleTo(window)) << c->objectName().toStdString();
        if (previous) {
            const QRect before = placeIn(window, previous);
            const QRect here = placeIn(window, c);
            EXPECT_NEAR(here.center().y(), before.center().y(), 4) << c->objectName().toStdString();
            EXPECT_GT(here.left(), before.right()) << c->objectName().toStdString() << " after "
                                                   << previous->objectName().toStdString();
        }
        previous = c;
    }
}

// The controls Tab (and Enter) reaches after `from`, the next `count` of them
// that take the focus.
inline QList<const QWidget *> tabbedAfter(const QWidget *window, const QWidget *from, int count)
{
    QList<const QWidget *> out;
    for (const QWidget *w = from->nextInFocusChain(); w && w != from && out.size() < count; w = w->nextInFocusChain()) {
        if (window->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window)
            && !w->focusProxy())
            out << w;
    }
    return out;
}

// The label of `window` that shows `text` (without its accelerator mark), or null.
inline const QLabel *labelShowing(const QWidget *window, const QString &text)
{
    for (const QLabel *l : window->findChildren<QLabel *>())
        if (l->isVisibleTo(window) && QString(l->text()).remove(QLatin1Char('&')).trimmed() == text)
            return l;
    return nullptr;
}

} // namespace cattletest
