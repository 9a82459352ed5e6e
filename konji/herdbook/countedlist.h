#pragma once
// A list that counts what it keeps over every row of its range, whatever the
// user typed into it, shows the counts in a label, and writes them into the
// row above it each time it closes: the lines into their owner row or their
// request, the owner rows into their request. A failed read keeps the counts
// shown; a failed write is told.

#include "platform/ui/list/listwindow.h"

#include <QtCore/QVariantMap>

class QLabel;
class QToolButton;

namespace rudiv {

class CountedList : public ui::ListWindow
{
    Q_OBJECT
public:
    using ListWindow::ListWindow;

protected:
    struct Counting
    {
        QString read;         // one row of counts, in order
        QString write;        // the counts bound as :n0, :n1 ..., beside `values`
        QVariantMap values;   // the range
        QString text;         // the label, the counts as %1, %2 ...
        bool blankZero = false;
        bool above = false;   // the label stands above the list
    };
    virtual Counting counting() const = 0;
    // The counts were written: the record buffer of the row above follows.
    virtual void written(const QList<qint64> &counts) { Q_UNUSED(counts); }

    int startup() override;
    void shutdown() override;

private:
    void recount();
    QLabel *m_label = nullptr;
    QList<qint64> m_counts;
};

// A small button of a form that opens a picker or copies values ("...").
QToolButton *formButton(const QString &name, const QString &text);

} // namespace rudiv
