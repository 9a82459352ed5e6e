#include "buttonrow.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace ui {

ButtonFlowLayout::ButtonFlowLayout(Qt::Alignment rows, QWidget *parent)
    : QLayout(parent)
    , m_rows(rows)
{
    setContentsMargins(0, 0, 0, 0);
}

ButtonFlowLayout::~ButtonFlowLayout()
{
    qDeleteAll(m_items);
}

void ButtonFlowLayout::addItem(QLayoutItem *item)
{
    m_items << item;
}

void ButtonFlowLayout::addGap()
{
    m_gapBefore = int(m_items.size());
}

int ButtonFlowLayout::count() const
{
    return int(m_items.size());
}

QLayoutItem *ButtonFlowLayout::itemAt(int index) const
{
    return m_items.value(index);
}

QLayoutItem *ButtonFlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    if (m_gapBefore > index)
        --m_gapBefore;
    return m_items.takeAt(index);
}

Qt::Orientations ButtonFlowLayout::expandingDirections() const
{
    return {};
}

bool ButtonFlowLayout::hasHeightForWidth() const
{
    return true;
}

int ButtonFlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize ButtonFlowLayout::minimumSize() const
{
    // The widest button: every other one can go to a row of its own.
    QSize size;
    for (const QLayoutItem *item : m_items) {
        if (!item->isEmpty())
            size = size.expandedTo(item->sizeHint());
    }
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize ButtonFlowLayout::sizeHint() const
{
    // Every button in one row.
    int width = 0;
    int height = 0;
    int shown = 0;
    for (const QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        width += item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
        ++shown;
    }
    const int gap = spacing() >= 0 ? spacing() : 6;
    if (shown > 1)
        width += gap * (shown - 1);
    if (m_gapBefore > 0 && m_gapBefore < m_items.size())
        width += gap * 4;
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

void ButtonFlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

// Places the items row by row inside `rect` (when `apply`) and answers the
// height the rows take.
int ButtonFlowLayout::arrange(const QRect &rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int gap = spacing() >= 0 ? spacing() : 6;
    struct Row {
        QList<QLayoutItem *> items;
        int width = 0;
        int height = 0;
        int gapAt = -1;   // index within the row where the right-hand part starts
    };
    QList<Row> rows(1);
    for (int i = 0; i < m_items.size(); ++i) {
        QLayoutItem *item = m_items[i];
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        Row *row = &rows.last();
        const int needed = row->items.isEmpty() ? hint.width() : row->width + gap + hint.width();
        if (!row->items.isEmpty() && needed > area.width()) {
            rows.append(Row());
            row = &rows.last();
        }
        if (i >= m_gapBefore && m_gapBefore >= 0 && row->gapAt < 0)
            row->gapAt = int(row->items.size());
        row->width = row->items.isEmpty() ? hint.width() : row->width + gap + hint.width();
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
                if (i == row.gapAt && i > 0 && !(m_rows & Qt::AlignRight))
                    x += spare;
                QLayoutItem *item = row.items[i];
                const QSize hint = item->sizeHint();
                item->setGeometry(QRect(QPoint(x, y + (row.height - hint.height()) / 2), hint));
                x += hint.width() + gap;
            }
        }
        y += row.height + gap;
    }
    const QMargins m = contentsMargins();
    return std::max(0, y - gap - area.top()) + m.top() + m.bottom();
}

QPushButton *namedButton(const QString &text, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

QLayout *buttonRow(std::initializer_list<QAbstractButton *> buttons)
{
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

} // namespace

void makeAcceleratorsUnique(QWidget *window)
{
    if (!window)
        return;
    // The buttons in sight keep their letters first; hidden ones (shown only
    // in some requests) give way.
    QList<QAbstractButton *> buttons;
    QList<QAbstractButton *> hidden;
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        if (b->text().isEmpty())
            continue;
        (b->isVisibleTo(window) ? buttons : hidden) << b;
    }
    buttons += hidden;
    QSet<QChar> taken;
    QList<QAbstractButton *> clashing;
    for (QAbstractButton *b : buttons) {
        const QChar key = acceleratorOf(b->text());
        if (key.isNull())
            continue;
        if (taken.contains(key))
            clashing << b;
        else
            taken.insert(key);
    }
    for (QAbstractButton *b : clashing) {
        const QString text = remarked(b->text(), taken);
        const QChar key = acceleratorOf(text);
        if (!key.isNull())
            taken.insert(key);
        b->setText(text);
    }
}

} // namespace ui
