#include "totalsbar.h"

#include "animallistquery.h"

#include "platform/core/picture.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace krave {

TotalsBar::TotalsBar(ui::ListWindow *list, const QList<const char *> &captions, Pick pick, const QString &picture)
    : QObject(list)
    , m_list(list)
    , m_pick(std::move(pick))
    , m_picture(picture)
    , m_box(new QCheckBox(QStringLiteral("TOTAL")))
    , m_values(new QHBoxLayout)
{
    m_box->setToolTip(QStringLiteral("Obeleži ako želiš da vidiš TOTAL"));
    for (const char *text : captions) {
        auto *caption = new QLabel(QString::fromUtf8(text));
        auto *value = new QLabel;
        caption->setVisible(false);
        value->setVisible(false);
        m_values->addWidget(caption);
        m_values->addWidget(value);
        m_labels << caption << value;
    }
    connect(m_box, &QCheckBox::toggled, this, [this](bool on) {
        for (QLabel *l : std::as_const(m_labels))
            l->setVisible(on);
        refresh();
    });
    if (list->list())
        connect(list->list(), &ui::RecordListView::rowsReloaded, this, &TotalsBar::refresh);
}

void TotalsBar::refresh()
{
    m_totals.clear();
    if (!m_box->isChecked() || !m_list->list())
        return;
    AnimalTotals t;
    animalTotals(m_list->list()->view(), &t);
    m_totals = m_pick(t);
    for (int i = 0; i < m_totals.size() && 2 * i + 1 < m_labels.size(); ++i)
        m_labels[2 * i + 1]->setText(m_picture.isEmpty() ? QString::number(m_totals[i])
                                                         : core::Picture::cached(m_picture).format(m_totals[i]));
}

} // namespace krave
