#pragma once
// Where the focus marker "»" of each field of an open window falls: every
// control that takes the highlight is highlighted in turn, and each time the
// marker's glyph is checked against the text of every prompt and the
// rectangle of every other control of the window, and against the edges of
// the widget it is painted in (a marker cut off there is not seen). Each
// finding is one line naming the field and what its marker meets; header-only,
// so the platform's own tests use it as the programs' tests do.

#include "platform/ui/focushighlighter.h"

#include <QtCore/QStringList>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>

namespace windowcheck {

namespace Internal {

inline QString describe(const QWidget *w)
{
    QString text = w->objectName();
    if (auto *label = qobject_cast<const QLabel *>(w))
        text = label->text();
    else if (auto *button = qobject_cast<const QAbstractButton *>(w))
        text = button->text();
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), text);
}

// The rectangle a label's text takes inside the label, in `window`'s coordinates.
inline QRect textRect(const QLabel *label, const QWidget *window)
{
    const QRect inside = label->style()->itemTextRect(label->fontMetrics(), label->contentsRect(),
                                                      int(label->alignment()), label->isEnabled(), label->text());
    return QRect(label->mapTo(window, inside.topLeft()), inside.size());
}

inline QRect rectIn(const QWidget *w, const QWidget *window)
{
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

} // namespace Internal

inline QStringList focusMarkClashes(QWidget *window, ui::FocusHighlighter &highlighter)
{
    using Internal::describe;
    QStringList found;
    QList<QWidget *> fields;
    QList<QWidget *> others;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || w->objectName() == QLatin1String("herdbookFocusMarks"))
            continue;
        // The parts of a combo box or spin box are the box's own.
        if (qobject_cast<QComboBox *>(w->parentWidget()) || qobject_cast<QAbstractSpinBox *>(w->parentWidget()))
            continue;
        if (highlighter.isEligible(w) && w->focusPolicy() != Qt::NoFocus)
            fields << w;
        if (qobject_cast<QLabel *>(w) || ui::controlKindOf(w) != ui::ControlKind::Other)
            others << w;
    }
    for (QWidget *field : fields) {
        highlighter.restore();
        highlighter.highlight(field);
        const QWidget *marks = highlighter.marksWidget();
        if (!marks || !marks->isVisible()) {
            found << describe(field) + QStringLiteral(": no marker");
            continue;
        }
        QFont markerFont = field->font();
        markerFont.setWeight(QFont::Normal);
        // The glyph starts at the left of what the highlighter paints.
        const QRect inParent(marks->x(), field->mapTo(marks->parentWidget(), QPoint(0, 0)).y(),
                             QFontMetrics(markerFont).horizontalAdvance(highlighter.options().marker), field->height());
        if (!marks->parentWidget()->rect().contains(inParent))
            found << describe(field) + QStringLiteral(": marker cut off by ") + describe(marks->parentWidget());
        const QRect mark(marks->parentWidget()->mapTo(window, inParent.topLeft()), inParent.size());
        for (const QWidget *other : others) {
            if (other == field || other->isAncestorOf(field) || field->isAncestorOf(other))
                continue;
            const auto *label = qobject_cast<const QLabel *>(other);
            const QRect taken = label ? Internal::textRect(label, window) : Internal::rectIn(other, window);
            if (mark.intersects(taken))
                found << describe(field) + QStringLiteral(": marker over ") + describe(other);
        }
    }
    highlighter.restore();
    return found;
}

} // namespace windowcheck
