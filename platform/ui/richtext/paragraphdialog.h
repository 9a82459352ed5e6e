#pragma once
// The paragraph dialogs of the rich-text editor: the indents (left, right,
// first line) and the tab stops of the current paragraphs, in centimetres.

#include <QtGui/QTextOption>
#include <QtWidgets/QDialog>

class QDoubleSpinBox;
class QListWidget;

namespace ui::Internal {

class IndentsDialog : public QDialog
{
    Q_OBJECT

public:
    // Values in points, as the document keeps them.
    IndentsDialog(qreal left, qreal right, qreal firstLine, QWidget *parent);
    qreal left() const;
    qreal right() const;
    qreal firstLine() const;

private:
    QDoubleSpinBox *m_left;
    QDoubleSpinBox *m_right;
    QDoubleSpinBox *m_first;
};

class TabStopsDialog : public QDialog
{
    Q_OBJECT

public:
    TabStopsDialog(const QList<QTextOption::Tab> &tabs, QWidget *parent);
    QList<QTextOption::Tab> tabs() const;

private:
    void refresh();

    QList<QTextOption::Tab> m_tabs;
    QDoubleSpinBox *m_position;
    QListWidget *m_list;
};

} // namespace ui::Internal
