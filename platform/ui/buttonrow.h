#pragma once
// The buttons at the foot of a window or dialog, in a row that wraps: when the
// window is too narrow for every label, the rest go to a second row in the
// same order, so no label is ever cut.

#include <QtCore/QString>
#include <QtWidgets/QBoxLayout>

#include <initializer_list>

class QAbstractButton;
class QPushButton;
class QWidget;

namespace ui {

// A row of buttons that places them left to right at their size hints and
// starts a new row where the next one would not fit. Rows are aligned to the
// right (a dialog's OK / Cancel) or to the left (a list's many buttons); a
// stretch (addGap(), or addStretch()) pushes what follows to the right end of
// its row when there is room (a list's Close and Help). It is a box layout,
// so a window can still insert, remove and find its buttons by index.
class ButtonFlowLayout : public QHBoxLayout
{
public:
    explicit ButtonFlowLayout(Qt::Alignment rows = Qt::AlignRight, QWidget *parent = nullptr);

    void addGap() { addStretch(1); }
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    int minimumHeightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    int arrange(const QRect &rect, bool apply) const;

    Qt::Alignment m_rows;
};

// A push button with its object name (what tests and key handling find it by);
// one with only the "..." sign is out of the Tab and Enter walk.
QPushButton *namedButton(const QString &text, const QString &name, QWidget *parent = nullptr);
// A window's OK that tells "Accept operation" when pointed at, with its label
// and object name; without a label it shows the style's OK icon alone.
QPushButton *acceptButton(const QString &text = QStringLiteral("&OK"), const QString &name = QStringLiteral("ok"),
                          QWidget *parent = nullptr);
// The buttons right-aligned in a row that wraps, in this order.
QLayout *buttonRow(std::initializer_list<QAbstractButton *> buttons);

// Gives every button of `window` an accelerator no other button of it has:
// the first button (in focus order) keeps its letter, a later one with the
// same letter moves its mark to the next letter of its label that is still
// free. The label's text stays as written.
void makeAcceleratorsUnique(QWidget *window);
// Marks a button its window shows and hides as the work goes (by the row a
// list stands on): makeAcceleratorsUnique() counts it in sight even while it
// is hidden, so its letter and its neighbours' do not hang on what the window
// showed when it opened.
void keepAcceleratorWhenHidden(QAbstractButton *button);
// The accelerator letter of a button text ("&Close" -> 'C'), upper case; null when none.
QChar acceleratorOf(const QString &text);

} // namespace ui
