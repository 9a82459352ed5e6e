#include "listheader.h"

#include <QEvent>

namespace ui::Internal {

ListHeader::ListHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    connect(this, &QHeaderView::sortIndicatorChanged, this, [this] { forgetHint(); });
    connect(this, &QHeaderView::sectionCountChanged, this, [this] { forgetHint(); });
}

QSize ListHeader::sizeHint() const
{
    if (!m_hint.isValid())
        m_hint = QHeaderView::sizeHint();
    return m_hint;
}

// The hint is forgotten before the model is set, not after: setting it lays
// out the new model's titles (the grid asks for the hint when the sections
// are made), and that hint is the one to keep.
void ListHeader::setModel(QAbstractItemModel *model)
{
    disconnect(m_titles);
    forgetHint();
    QHeaderView::setModel(model);
    if (model)
        m_titles = connect(model, &QAbstractItemModel::headerDataChanged, this, [this] { forgetHint(); });
}

void ListHeader::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        forgetHint();
    QHeaderView::changeEvent(event);
}

} // namespace ui::Internal
