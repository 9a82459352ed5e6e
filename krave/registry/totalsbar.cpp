/*
 * Gives the platform's totals bar a function that counts the animals in the list's view, and reads
 * the box, layout and shown values back from that bar.
 */
#include "totalsbar.h"

#include "animallistquery.h"

#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/list/totalsbar.h"

#include <QtWidgets/QWidget>

namespace krave {

TotalsBar::TotalsBar(ui::ListWindow *list, const QList<const char *> &captions, Pick pick, const QString &picture)
    : QObject(list)
{
    QStringList texts;
    for (const char *text : captions)
        texts << QString::fromUtf8(text);
    ui::RecordListView *rows = list->list();
    // Holds pick by move and rows as a plain pointer, so nothing refers to the constructor's
    // locals after it returns; the view is asked for anew at each count.
    auto compute = [rows, pick = std::move(pick)] {
        AnimalTotals t;
        animalTotals(rows->view(), &t);
        QVariantList values;
        for (qint64 v : pick(t))
            values << QVariant::fromValue(v);
        return values;
    };
    m_bar = new ui::TotalsBar(*rows, texts, compute,
                              {true, true, picture, QStringLiteral("Obeleži ako želiš da vidiš TOTAL")}, this);
}

QCheckBox *TotalsBar::box() const { return m_bar->box(); }
QHBoxLayout *TotalsBar::values() const { return m_bar->values(); }
void TotalsBar::refresh() { m_bar->refresh(); }

QList<qint64> TotalsBar::shown() const
{
    QList<qint64> out;
    // A value that is not a number becomes 0 instead of being dropped, so positions still match
    // the bar's.
    for (const QVariant &v : m_bar->shown())
        out << v.toLongLong();
    return out;
}

} // namespace krave
