#include "totalsbar.h"

#include "recordlistview.h"

#include "platform/core/decimal.h"
#include "platform/core/picture.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace ui {

TotalsBar::TotalsBar(RecordListView &list, const ListTotalsBar &settings, QObject *parent)
    : QObject(parent), m_list(list), m_settings(settings)
{
    QStringList captions;
    for (const ListTotal &t : list.declaration().totals) {
        if (t.caption.isEmpty() && !t.bare)
            continue;
        captions << t.caption;
        m_names << t.name;
        m_pictures << t.picture;
    }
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
    for (const QString &text : captions) {
        if (!text.isEmpty()) {
            auto *caption = new QLabel(text);
            caption->setVisible(m_box->isChecked());
            m_values->addWidget(caption);
            m_labels << caption;
        }
        auto *value = new QLabel;
        value->setVisible(m_box->isChecked());
        m_values->addWidget(value);
        m_labels << value;
        m_valueLabels << value;
    }
}

void TotalsBar::refresh()
{
    m_shown.clear();
    const bool on = m_box->isChecked();
    for (QLabel *l : std::as_const(m_labels))
        l->setVisible(on);
    if (!on)
        return;
    if (m_compute) {
        m_shown = m_compute();
    } else {
        for (const QString &name : std::as_const(m_names))
            m_shown << m_list.total(name);
    }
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
