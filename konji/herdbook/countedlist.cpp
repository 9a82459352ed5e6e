/*
 * Runs the count query a subclass supplies at opening, at each change of the list's totals and
 * once more on closing, when the counts last read go to the subclass's write statement.
 */
#include "countedlist.h"

#include "requestparts.h"

#include "platform/data/statement.h"
#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace rudiv {

int CountedList::startup()
{
    if (const int level = ListWindow::startup(); level != 0)
        return level;
    m_label = new QLabel;
    m_label->setObjectName(u"count"_s);
    if (counting().above)
        topArea()->addWidget(m_label);
    else
        bottomArea()->addWidget(m_label);
    connect(list(), &ui::RecordListView::totalsChanged, this, [this] { recount(); });
    recount();
    return 0;
}

void CountedList::recount()
{
    const Counting c = counting();
    data::Statement s(*session(), c.read);
    s.bind(c.values);
    // Returning here leaves both the label and m_counts as the last good read set them.
    if (!s.exec() || !s.next())
        return;
    QList<qint64> counts;
    QString text = c.text;
    // The label's markers decide how many columns are read: "UKUPNO GRLA: %1" takes column 0, then
    // finds no %2 and stops.
    for (int i = 0; text.contains(u"%%1"_s.arg(i + 1)); ++i) {
        counts << s.value(i).toLongLong();
        text = text.arg(c.blankZero && counts.last() == 0 ? QString() : QString::number(counts.last()));
    }
    m_counts = counts;
    m_label->setText(text);
}

void CountedList::shutdown()
{
    recount();
    // Empty means no read has succeeded, so the stored totals are left alone.
    if (!m_counts.isEmpty()) {
        const Counting c = counting();
        QVariantMap values = c.values;
        for (int i = 0; i < m_counts.size(); ++i)
            values.insert(u"n%1"_s.arg(i), m_counts.at(i));
        if (writeCount(*session(), c.write, values, window()))
            written(m_counts);
    }
    ListWindow::shutdown();
}

QToolButton *formButton(const QString &name, const QString &text)
{
    auto *button = new QToolButton;
    button->setObjectName(name);
    button->setText(text);
    // A click leaves the keyboard focus in the field being edited.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace rudiv
