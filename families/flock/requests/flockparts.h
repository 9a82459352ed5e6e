#pragma once
// What the flock request's windows and letters share: a text under a list
// that follows its totals each time the rows are read again; the letters'
// ruled columns, the headings in the page header over the detail's values.

#include "platform/report/reportdefinition.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QString>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <functional>
#include <span>

namespace flock::requests {


inline QLabel *totalsText(QVBoxLayout *area, ui::RecordListView *list, std::function<QString()> text,
                          Qt::Alignment alignment = Qt::AlignLeft)
{
    auto *label = new QLabel;
    label->setAlignment(alignment);
    area->addWidget(label);
    const auto show = [label, text = std::move(text)] { label->setText(text()); };
    QObject::connect(list, &ui::RecordListView::totalsChanged, label, show);
    show();
    return label;
}



struct LetterColumn
{
    const char *title1;    // the heading's first line (nullptr: none)
    const char *title2;    // its second line
    const char *field;     // the value (nullptr: the column stays empty)
    const char *picture;
    double from;           // the left edge
};

// The headings at `title1Y` and `title2Y` with the rules from `ruleTop` to the
// header's bottom `ruleBottom`, and the detail's values ruled alike.
inline void addLetterColumns(report::Band &header, report::Band &detail, std::span<const LetterColumn> columns,
                             double title1Y, double title2Y, double ruleTop, double ruleBottom)
{
    using report::Item;
    for (const LetterColumn &c : columns) {
        if (c.title1)
            header.add(Item::text(c.from + 1, title1Y, QString::fromUtf8(c.title1)));
        if (c.title2)
            header.add(Item::text(c.from + 1, title2Y, QString::fromUtf8(c.title2)));
        if (c.from > 0) {
            header.add(Item::line(c.from, ruleTop, c.from, ruleBottom));
            detail.add(Item::line(c.from, 0, c.from, 6));
        }
        if (c.field)
            detail.add(Item::field(c.from + 1, 1, QString::fromLatin1(c.field), QString::fromLatin1(c.picture)));
    }
    detail.add(Item::line(275, 0, 275, 6)).add(Item::line(0, 6, 275, 6));
}

} // namespace flock::requests
