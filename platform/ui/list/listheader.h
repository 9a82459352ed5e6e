#pragma once

#include <QtWidgets/QHeaderView>

namespace ui::Internal {

// The column header (clickable, horizontal) that grouped titles are drawn on.
// Its size hint, which lays out every title's text, is worked out once and kept
// until the titles, the sort indicator, the columns, the font or the style
// change, also across the model's resets (a list read anew over a different
// number of rows resets its model).
class ListHeader : public QHeaderView
{
public:
    explicit ListHeader(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    void setModel(QAbstractItemModel *model) override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void forgetHint() { m_hint = QSize(); }

    mutable QSize m_hint;
    QMetaObject::Connection m_titles;
};

} // namespace ui::Internal
