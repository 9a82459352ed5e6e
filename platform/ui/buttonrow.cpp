/*
 * Wraps a window's buttons into rows and sorts out accelerator letters that clash. The layout's
 * height queries and setGeometry() both run through arrange(), the first to measure and the second
 * to place, so for one width the height asked for and the height used agree. No row data is kept
 * between calls; the items and the spacing are read afresh. The accelerator functions work apart
 * from the layout: keepAcceleratorWhenHidden() leaves a property on a button that
 * makeAcceleratorsUnique() reads, so the marking has to come first.
 */
#include "buttonrow.h"

#include <QtCore/QSet>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace ui {

ButtonFlowLayout::ButtonFlowLayout(Qt::Alignment rows, QWidget *parent)
    : QHBoxLayout(parent)
    , m_rows(rows)
{
    setContentsMargins(0, 0, 0, 0);
}

Qt::Orientations ButtonFlowLayout::expandingDirections() const
{
    return Qt::Horizontal;
}

bool ButtonFlowLayout::hasHeightForWidth() const
{
    return true;
}

int ButtonFlowLayout::heightForWidth(int width) const
{
    // A dry run: the zero height does no harm, as arrange() breaks rows by width alone, and
    // `false` leaves the items where they are.
    return arrange(QRect(0, 0, width, 0), false);
}

int ButtonFlowLayout::minimumHeightForWidth(int width) const
{
    return heightForWidth(width);
}

QSize ButtonFlowLayout::minimumSize() const
{
    // The widest button: every other one can go to a row of its own.
    QSize size;
    for (int i = 0; i < count(); ++i) {
        QLayoutItem *item = itemAt(i);
        if (!item->isEmpty() && !item->spacerItem())
            size = size.expandedTo(item->sizeHint());
    }
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize ButtonFlowLayout::sizeHint() const
{
    // Every button in one row.
    int width = 0;
    // The height is that of the tallest button, because this hint assumes no wrapping;
    // heightForWidth() answers for narrower windows.
    int height = 0;
    int shown = 0;
    bool gap = false;
    for (int i = 0; i < count(); ++i) {
        QLayoutItem *item = itemAt(i);
        if (item->spacerItem()) {
            gap = true;
            continue;
        }
        if (item->isEmpty())
            continue;
        width += item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
        ++shown;
    }
    // spacing() is negative when the style has no single value to give; 6 stands in for it.
    // arrange() must use the same fallback, or the hinted width would not hold the row.
    const int space = spacing() >= 0 ? spacing() : 6;
    if (shown > 1)
        width += space * (shown - 1);
    // A gap asks for four spacings, so the two parts look separate even at the hinted width. Three
    // buttons 80 wide with a gap and spacing 6 give 240 + 12 + 24 = 276. Several gaps count as
    // one.
    if (gap)
        width += space * 4;
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

void ButtonFlowLayout::setGeometry(const QRect &rect)
{
    // Calls QLayout's version, not QHBoxLayout's: that one would lay all items out in a single
    // row. This one only records the rectangle, and arrange() then does the placing.
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

// Places the items row by row inside `rect` (when `apply`) and answers the
// height the rows take.
int ButtonFlowLayout::arrange(const QRect &rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int space = spacing() >= 0 ? spacing() : 6;
    struct Row {
        QList<QLayoutItem *> items;
        int width = 0;
        int height = 0;
        // Stays -1 in a row that no gap affects.
        int gapAt = -1;   // index within the row where the right-hand part starts
    };
    // Starts with one empty row so that last() is valid from the first item on.
    QList<Row> rows(1);
    bool afterGap = false;
    for (int i = 0; i < count(); ++i) {
        QLayoutItem *item = itemAt(i);
        // Tested before isEmpty(), since a spacer item also reports itself as empty and the gap
        // would be lost.
        if (item->spacerItem()) {
            afterGap = true;
            continue;
        }
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        Row *row = &rows.last();
        // Only a row that already holds something can overflow, so a button wider than the area
        // still gets a row. With spacing 6 and an area of 200, buttons of 80 fill 80, then 166;
        // the third would need 252 and starts a new row.
        if (!row->items.isEmpty() && row->width + space + hint.width() > area.width()) {
            rows.append(Row());
            // Taken again because append() may move the rows in memory.
            row = &rows.last();
        }
        // afterGap is not reset, so a row begun after the gap gets gapAt 0, and only the first gap
        // in a row counts.
        if (afterGap && row->gapAt < 0)
            row->gapAt = int(row->items.size());
        row->width = row->items.isEmpty() ? hint.width() : row->width + space + hint.width();
        row->height = std::max(row->height, hint.height());
        row->items << item;
    }
    int y = area.top();
    for (const Row &row : rows) {
        if (row.items.isEmpty())
            continue;
        if (apply) {
            const int spare = std::max(0, area.width() - row.width);
            int x = area.left();
            if (m_rows & Qt::AlignRight)
                x += spare;
            for (int i = 0; i < row.items.size(); ++i) {
                // Right-aligned rows have used up the spare width already. A row that starts with
                // the right-hand part (gapAt 0) stays at the left.
                if (i == row.gapAt && i > 0 && !(m_rows & Qt::AlignRight))
                    x += spare;
                QLayoutItem *item = row.items[i];
                const QSize hint = item->sizeHint();
                item->setGeometry(QRect(QPoint(x, y + (row.height - hint.height()) / 2), hint));
                x += hint.width() + space;
            }
        }
        y += row.height + space;
    }
    const QMargins m = contentsMargins();
    // Takes off the spacing added after the last row: two rows of 24 with spacing 6 give 24 + 6 +
    // 24 = 54. With no button shown the difference is negative, and max() makes it 0.
    return std::max(0, y - space - area.top()) + m.top() + m.bottom();
}

QPushButton *namedButton(const QString &text, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    // The "..." beside an entry opens a list, a file or a calendar for the
    // mouse: Tab and Enter go on to the next entry, as past a lookup button.
    if (text == QStringLiteral("..."))
        button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QPushButton *acceptButton(const QString &text, const QString &name, QWidget *parent)
{
    QPushButton *button = namedButton(text, name, parent);
    if (text.isEmpty())
        button->setIcon(button->style()->standardIcon(QStyle::SP_DialogOkButton));
    button->setToolTip(QStringLiteral("Accept operation"));
    return button;
}

QLayout *buttonRow(std::initializer_list<QAbstractButton *> buttons)
{
    // The layout has no parent yet; the caller sets it on a widget or adds it to another layout,
    // which then owns it.
    auto *row = new ButtonFlowLayout(Qt::AlignRight);
    for (QAbstractButton *b : buttons)
        row->addWidget(b);
    return row;
}

QChar acceleratorOf(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        // "&&" shows a plain ampersand, so both characters are passed over: "Save && &Close" gives
        // 'C'. A lone ampersand at the end marks nothing.
        if (text.at(i + 1) == u'&') {
            ++i;
            continue;
        }
        return text.at(i + 1).toUpper();
    }
    return QChar();
}

namespace {

// The label with its mark moved to the first letter from `taken`'s complement.
QString remarked(const QString &text, const QSet<QChar> &taken)
{
    // First strips the old mark but keeps each "&&" pair, then puts a mark before the first free
    // letter or digit. With C taken, "&Close" becomes "Close" and then "C&lose".
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size() && text.at(i + 1) != u'&')
            continue;
        if (text.at(i) == u'&' && i + 1 < text.size()) {
            plain += QStringLiteral("&&");
            ++i;
            continue;
        }
        plain += text.at(i);
    }
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const QChar c = plain.at(i);
        if (c == u'&') {
            ++i;
            continue;
        }
        if (c.isLetterOrNumber() && !taken.contains(c.toUpper()))
            return plain.left(i) + u'&' + plain.mid(i);
    }
    return plain;   // no free letter: no accelerator rather than a shared one
}

// The property of a button keepAcceleratorWhenHidden() marks.
constexpr char kKeptWhenHidden[] = "herdbookAcceleratorKeptWhenHidden";

} // namespace

void keepAcceleratorWhenHidden(QAbstractButton *button)
{
    if (button)
        button->setProperty(kKeptWhenHidden, true);
}

void makeAcceleratorsUnique(QWidget *window)
{
    if (!window)
        return;
    // The buttons in sight keep their letters first; hidden ones (shown only
    // in some requests) give way.
    QList<QAbstractButton *> buttons;
    QList<QAbstractButton *> hidden;
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        // An icon-only button has no label to mark.
        if (b->text().isEmpty())
            continue;
        (b->isVisibleTo(window) || b->property(kKeptWhenHidden).toBool() ? buttons : hidden) << b;
    }
    buttons += hidden;
    QSet<QChar> taken;
    QList<QAbstractButton *> clashing;
    for (QAbstractButton *b : buttons) {
        const QChar key = acceleratorOf(b->text());
        if (key.isNull())
            continue;
        // Clashing buttons wait until all unclashed letters are in `taken`, so a moved mark can't
        // land on a letter a later button holds. "&Close", "&Copy", "&Open" take C and O first;
        // then Copy passes over both and becomes "Co&py".
        if (taken.contains(key))
            clashing << b;
        else
            taken.insert(key);
    }
    for (QAbstractButton *b : clashing) {
        const QString text = remarked(b->text(), taken);
        const QChar key = acceleratorOf(text);
        // The new letter is recorded at once, so the next clashing button avoids it too.
        if (!key.isNull())
            taken.insert(key);
        b->setText(text);
    }
}

} // namespace ui
