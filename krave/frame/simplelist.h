#pragma once
// The small lists of the administration (settings, locked periods, users'
// rights): a tab with a table of rows, the buttons under it, and the row the
// user chose. The program's generic list window replaces this once it exists.

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtWidgets/QWidget>

class QPushButton;
class QTabBar;
class QTableWidget;
class QVBoxLayout;

namespace krave::Internal {

class SimpleList : public QWidget
{
    Q_OBJECT
public:
    struct Column
    {
        QString title;
        Qt::Alignment alignment = Qt::AlignLeft;
    };
    struct Row
    {
        QVariant key;
        QStringList cells;
    };

    SimpleList(const QString &tab, const QList<Column> &columns, QWidget *parent = nullptr);

    QTableWidget *table() const { return m_table; }
    // Fills the table; the row with `keep` as key stays chosen (else the first).
    void setRows(const QList<Row> &rows, const QVariant &keep = QVariant());
    QVariant currentKey() const;
    int rowCount() const;

    // A further tab: the rows in another key order.
    void addTab(const QString &tab);
    int currentTab() const;

    QPushButton *addButton(const QString &text, const QString &objectName);
    // A line under the buttons.
    void addNotice(const QString &text);

signals:
    // A double click or Enter on a row.
    void activated();
    // The user chose another tab.
    void tabChanged(int tab);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTableWidget *m_table;
    QTabBar *m_tabs;
    QList<QVariant> m_keys;
    QWidget *m_buttons;
    QVBoxLayout *m_layout;
};

} // namespace krave::Internal
