/*
 * Shows a list's totals beside a checkbox or in a strip aligned with the grid's columns. A
 * constructor collects the declared totals or takes a compute function, build makes the widgets,
 * and then the signals are connected. From there a list signal or the box leads to refresh, which
 * fetches the values, formats them and writes them into labels, while header, scroll and grid
 * changes only lead to placeUnderColumns. Names, pictures, columns and value labels are matched by
 * position, so they must be filled in step.
 */
#include "totalsbar.h"

#include "recordlistview.h"

#include "platform/core/decimal.h"
#include "platform/core/picture.h"

#include <QtCore/QEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableView>

namespace ui {

TotalsBar::TotalsBar(RecordListView &list, const ListTotalsBar &settings, QObject *parent)
    : QObject(parent), m_list(list), m_settings(settings)
{
    QStringList captions;
    const QList<ListColumn> &columns = list.declaration().columns;
    for (const ListTotal &t : list.declaration().totals) {
        // The first column whose header equals underColumn is taken; without a match this stays -1
        // and the total goes into the bar.
        int column = -1;
        if (!t.underColumn.isEmpty())
            for (int c = 0; c < columns.size() && column < 0; ++c)
                if (columns[c].header == t.underColumn)
                    column = c;
        // Skipping before the appends below keeps the parallel lists the same length. A total with
        // neither caption nor the bare flag is still shown if its column was found.
        if (t.caption.isEmpty() && !t.bare && column < 0)
            continue;
        captions << (column < 0 ? t.caption : QString());
        m_names << t.name;
        m_pictures << t.picture;
        m_columns << column;
    }
    // build reads m_columns and creates m_box, so it runs after the loop and before the connects;
    // the box's initial setChecked therefore triggers no refresh.
    build(captions);
    if (m_settings.onDemand)
        m_list.setTotalsEnabled(false);
    connect(&m_list, &RecordListView::totalsChanged, this, &TotalsBar::refresh);
    connect(m_box, &QCheckBox::toggled, this, [this](bool on) {
        if (m_settings.onDemand)
            m_list.setTotalsEnabled(on);
        refresh();
    });
}

// m_columns and m_pictures stay empty here, so the values all go into the bar and use the
// settings' picture. compute is first called on a reload or a toggle, not during construction.
TotalsBar::TotalsBar(RecordListView &list, const QStringList &captions, std::function<QVariantList()> compute,
                     const ListTotalsBar &settings, QObject *parent)
    : QObject(parent), m_list(list), m_settings(settings), m_compute(std::move(compute))
{
    build(captions);
    connect(&m_list, &RecordListView::rowsReloaded, this, &TotalsBar::refresh);
    connect(m_box, &QCheckBox::toggled, this, &TotalsBar::refresh);
}

void TotalsBar::build(const QStringList &captions)
{
    m_box = new QCheckBox(QStringLiteral("TOTAL"));
    m_box->setObjectName(QStringLiteral("total"));
    m_box->setToolTip(m_settings.tooltip);
    m_box->setChecked(!m_settings.onDemand);
    m_values = new QHBoxLayout;
    for (int i = 0; i < captions.size(); ++i) {
        const int column = m_columns.value(i, -1);
        if (column >= 0) {
            // Under its column: in a strip of its own below the grid, placed as the header's section.
            if (!m_underColumns) {
                // Created at the first total that needs it, so the event filters and header
                // connections are set up once however many totals follow.
                m_underColumns = new QWidget;
                m_underColumns->setObjectName(QStringLiteral("totalsUnderColumns"));
                m_underColumns->installEventFilter(this);
                QTableView *grid = m_list.table();
                grid->installEventFilter(this);
                QHeaderView *header = grid->horizontalHeader();
                connect(header, &QHeaderView::sectionResized, this, &TotalsBar::placeUnderColumns);
                connect(header, &QHeaderView::sectionMoved, this, &TotalsBar::placeUnderColumns);
                connect(header, &QHeaderView::geometriesChanged, this, &TotalsBar::placeUnderColumns);
                connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TotalsBar::placeUnderColumns);
            }
            auto *value = new QLabel(m_underColumns);
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            value->setContentsMargins(0, 0, 4, 0);
            value->setVisible(m_box->isChecked());
            m_labels << value;
            m_valueLabels << value;
            continue;
        }
        if (const QString &text = captions[i]; !text.isEmpty()) {
            auto *caption = new QLabel(text);
            caption->setVisible(m_box->isChecked());
            m_values->addWidget(caption);
            m_labels << caption;
        }
        auto *value = new QLabel;
        value->setVisible(m_box->isChecked());
        m_values->addWidget(value);
        m_labels << value;
        // Exactly one value label is added per caption, in either branch, so index i means the
        // same total here and in m_columns; m_labels also holds captions and serves only for
        // visibility.
        m_valueLabels << value;
    }
    // The strip has no layout to give it a height, as its labels are positioned by hand: a font
    // height of 16 gives 22.
    if (m_underColumns)
        m_underColumns->setFixedHeight(m_underColumns->fontMetrics().height() + 6);
}

bool TotalsBar::eventFilter(QObject *watched, QEvent *event)
{
    // Watches both the strip and the grid, since a move or resize of either shifts one against the
    // other. The event is passed on, not consumed.
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move || event->type() == QEvent::Show
        || event->type() == QEvent::LayoutRequest)
        placeUnderColumns();
    return QObject::eventFilter(watched, event);
}

// Each value under its column: from the section's left edge in the grid's
// viewport to its right one, as the strip below the grid sees them; a hidden
// section's value is hidden with it.
void TotalsBar::placeUnderColumns()
{
    if (!m_underColumns)
        return;
    QTableView *grid = m_list.table();
    const QHeaderView *header = grid->horizontalHeader();
    const QWidget *viewport = grid->viewport();
    const int height = m_underColumns->height();
    for (int i = 0; i < m_valueLabels.size(); ++i) {
        const int column = m_columns.value(i, -1);
        if (column < 0)
            continue;
        QLabel *value = m_valueLabels[i];
        const int left = header->sectionViewportPosition(column);
        const int width = header->sectionSize(column);
        // A partly scrolled-out section still counts: left -30 and width 100 end at 70, so its
        // value shows; at left -100 the end is 0 and it is hidden.
        const bool placed = !header->isSectionHidden(column) && left + width > 0 && left < viewport->width();
        // Goes through window coordinates because the strip is not a child of the viewport; both
        // must be in the same window. With the viewport at x 40 and the strip at x 10, left 100
        // becomes 140, then 130.
        const QPoint at = viewport->mapTo(grid->window(), QPoint(left, 0));
        const QPoint inStrip = m_underColumns->mapFrom(grid->window(), at);
        value->setGeometry(inStrip.x(), 0, width, height);
        value->setVisible(placed && m_box->isChecked());
    }
}

void TotalsBar::refresh()
{
    // Cleared before the early return, so shown() is empty while the box is unchecked.
    m_shown.clear();
    const bool on = m_box->isChecked();
    for (QLabel *l : std::as_const(m_labels))
        l->setVisible(on);
    // Must follow the loop above, which shows the strip's labels regardless of their column; this
    // hides again those whose section is hidden or scrolled away.
    placeUnderColumns();
    if (!on)
        return;
    if (m_compute) {
        m_shown = m_compute();
    } else {
        for (const QString &name : std::as_const(m_names))
            m_shown << m_list.total(name);
    }
    // compute may return a different number of values than there are captions: extra ones stay in
    // m_shown without a label, and labels left over keep their earlier text.
    for (int i = 0; i < m_shown.size() && i < m_valueLabels.size(); ++i) {
        const QVariant &v = m_shown[i];
        const bool decimal = v.typeId() == qMetaTypeId<core::Decimal>();
        QString text;
        const QString picture = m_pictures.value(i).isEmpty() ? m_settings.picture : m_pictures.value(i);
        if (!picture.isEmpty()) {
            const core::Picture &p = core::Picture::cached(picture);
            text = decimal ? p.format(v.value<core::Decimal>()) : p.format(v);
        } else {
            text = decimal ? v.value<core::Decimal>().toString() : v.toString();
        }
        m_valueLabels[i]->setText(text);
    }
}

} // namespace ui
