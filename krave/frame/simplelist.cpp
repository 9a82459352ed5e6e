#include "simplelist.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

namespace krave::Internal {

SimpleList::SimpleList(const QString &tab, const QList<Column> &columns, QWidget *parent)
    : QWidget(parent)
    , m_table(new QTableWidget(0, int(columns.size())))
    , m_buttons(new QWidget(this))
    , m_layout(new QVBoxLayout(this))
{
    m_table->setObjectName(QStringLiteral("list"));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    QStringList titles;
    for (const Column &column : columns)
        titles << column.title;
    m_table->setHorizontalHeaderLabels(titles);
    for (int c = 0; c < columns.size(); ++c)
        m_table->horizontalHeaderItem(c)->setTextAlignment(columns.at(c).alignment | Qt::AlignVCenter);
    m_table->setProperty("alignments", QVariant::fromValue([&columns] {
        QList<int> list;
        for (const Column &column : columns)
            list << int(column.alignment);
        return list;
    }()));
    m_table->installEventFilter(this);
    connect(m_table, &QTableWidget::cellDoubleClicked, this, [this] { emit activated(); });

    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_tabs->addTab(tab);
    connect(m_tabs, &QTabBar::currentChanged, this, &SimpleList::tabChanged);
    new QHBoxLayout(m_buttons);
    m_buttons->layout()->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_tabs);
    m_layout->addWidget(m_table, 1);
    m_layout->addWidget(m_buttons);
    resize(560, 380);
}

void SimpleList::setRows(const QList<Row> &rows, const QVariant &keep)
{
    const QList<int> alignments = m_table->property("alignments").value<QList<int>>();
    m_table->setRowCount(int(rows.size()));
    m_keys.clear();
    int chosen = rows.isEmpty() ? -1 : 0;
    for (int r = 0; r < rows.size(); ++r) {
        m_keys << rows.at(r).key;
        if (keep.isValid() && rows.at(r).key == keep)
            chosen = r;
        for (int c = 0; c < m_table->columnCount(); ++c) {
            auto *item = new QTableWidgetItem(rows.at(r).cells.value(c));
            item->setTextAlignment(Qt::Alignment(alignments.value(c, int(Qt::AlignLeft))) | Qt::AlignVCenter);
            m_table->setItem(r, c, item);
        }
    }
    if (chosen >= 0)
        m_table->selectRow(chosen);
}

QVariant SimpleList::currentKey() const
{
    const int row = m_table->currentRow();
    return row >= 0 && row < m_keys.size() ? m_keys.at(row) : QVariant();
}

int SimpleList::rowCount() const
{
    return m_table->rowCount();
}

void SimpleList::addTab(const QString &tab)
{
    m_tabs->addTab(tab);
}

int SimpleList::currentTab() const
{
    return m_tabs->currentIndex();
}

QPushButton *SimpleList::addButton(const QString &text, const QString &objectName)
{
    auto *button = new QPushButton(text, m_buttons);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    m_buttons->layout()->addWidget(button);
    return button;
}

void SimpleList::addNotice(const QString &text)
{
    auto *notice = new QLabel(text, this);
    notice->setObjectName(QStringLiteral("notice"));
    notice->setWordWrap(true);
    QFont bold = notice->font();
    bold.setBold(true);
    notice->setFont(bold);
    m_layout->addWidget(notice);
}

bool SimpleList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit activated();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace krave::Internal
