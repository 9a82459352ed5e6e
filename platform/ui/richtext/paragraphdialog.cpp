/*
 * Shows paragraph indents and tab stops in centimetres while taking and returning them in points.
 * Both dialogs build their number boxes with the same helper and convert back with the same factor
 * when read. The tab dialog edits its own copy of the list, so a caller that ignores tabs() after
 * Cancel has changed nothing.
 */
#include "paragraphdialog.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace ui::Internal {

namespace {

// 72 points and 2.54 cm make an inch, so one centimetre is about 28.35 points and 2 cm about
// 56.69.
constexpr qreal pointsPerCentimetre = 72.0 / 2.54;

// The range and the decimals are set before the value, because the box clamps and rounds what it
// is given. Rounding to 0.01 cm means that a value may come back slightly changed: 10 points show
// as 0.35 cm and are read as about 9.92.
QDoubleSpinBox *centimetreBox(qreal points, qreal minimum, QWidget *parent)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setRange(minimum, 50);
    box->setDecimals(2);
    box->setSingleStep(0.25);
    box->setSuffix(QStringLiteral(" cm"));
    box->setValue(points / pointsPerCentimetre);
    return box;
}

QDialogButtonBox *okCancel(QDialog *dialog)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

} // namespace

// The first line may go down to -50 cm, which gives a hanging indent; the left and right indents
// start at 0.
IndentsDialog::IndentsDialog(qreal left, qreal right, qreal firstLine, QWidget *parent)
    : QDialog(parent)
    , m_left(centimetreBox(left, 0, this))
    , m_right(centimetreBox(right, 0, this))
    , m_first(centimetreBox(firstLine, -50, this))
{
    setWindowTitle(QStringLiteral("Uvlačenje pasusa"));
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Levo:"), m_left);
    form->addRow(QStringLiteral("&Desno:"), m_right);
    form->addRow(QStringLiteral("&Prvi red:"), m_first);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(okCancel(this));
}

qreal IndentsDialog::left() const
{
    return m_left->value() * pointsPerCentimetre;
}

qreal IndentsDialog::right() const
{
    return m_right->value() * pointsPerCentimetre;
}

qreal IndentsDialog::firstLine() const
{
    return m_first->value() * pointsPerCentimetre;
}

TabStopsDialog::TabStopsDialog(const QList<QTextOption::Tab> &tabs, QWidget *parent)
    : QDialog(parent)
    , m_tabs(tabs)
    , m_position(centimetreBox(0, 0, this))
    , m_list(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Tabulatori"));
    auto *set = new QPushButton(QStringLiteral("&Postavi"), this);
    auto *clear = new QPushButton(QStringLiteral("&Ukloni"), this);
    auto *clearAll = new QPushButton(QStringLiteral("Ukloni &sve"), this);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(set);
    buttons->addWidget(clear);
    buttons->addWidget(clearAll);
    buttons->addStretch();
    auto *left = new QVBoxLayout;
    left->addWidget(m_position);
    left->addWidget(m_list);
    auto *row = new QHBoxLayout;
    row->addLayout(left);
    row->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(okCancel(this));

    connect(set, &QPushButton::clicked, this, [this] {
        const qreal points = m_position->value() * pointsPerCentimetre;
        for (const QTextOption::Tab &tab : std::as_const(m_tabs)) {
            // Stops closer than half a point count as the same one, so a duplicate is not added.
            // One step of 0.01 cm is about 0.28 points and is refused; 0.02 cm, about 0.57, makes
            // a new stop.
            if (qAbs(tab.position - points) < 0.5)
                return;
        }
        m_tabs.append(QTextOption::Tab(points, QTextOption::LeftTab));
        refresh();
    });
    connect(clear, &QPushButton::clicked, this, [this] {
        const int row = m_list->currentRow();
        // The row is -1 when nothing is chosen. Otherwise it is also the index in m_tabs, since
        // refresh() lists the stops in their stored order.
        if (row >= 0 && row < m_tabs.size()) {
            m_tabs.removeAt(row);
            refresh();
        }
    });
    connect(clearAll, &QPushButton::clicked, this, [this] {
        m_tabs.clear();
        refresh();
    });
    refresh();
}

QList<QTextOption::Tab> TabStopsDialog::tabs() const
{
    return m_tabs;
}

void TabStopsDialog::refresh()
{
    // Sorts the stored list itself, not just its display: the Remove button depends on rows and
    // indexes agreeing.
    std::sort(m_tabs.begin(), m_tabs.end(),
              [](const QTextOption::Tab &a, const QTextOption::Tab &b) { return a.position < b.position; });
    m_list->clear();
    for (const QTextOption::Tab &tab : std::as_const(m_tabs))
        m_list->addItem(QStringLiteral("%1 cm").arg(tab.position / pointsPerCentimetre, 0, 'f', 2));
}

} // namespace ui::Internal
