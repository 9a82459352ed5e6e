#pragma once
// What the flock request's windows and letters share: a text under a list
// that follows its totals each time the rows are read again; the letters'
// ruled columns, the headings in the page header over the detail's values.

#include "platform/report/pagecheck.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportdefinition.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QString>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <functional>
#include <span>

namespace flock::requests {


// The PDF's document information, where the program's traits T name it:
// `name` as its title and subject (Koze, whose traits say how its owner's
// request is written, ownerLetterScanCopy); or the program's author
// (letterPdfAuthor) with `name` as the subject and the keywords, the title the
// report's (Ovce). False: the report's default.
template<class T>
bool nameFlockDocument(report::PdfReportWriter &writer, const QString &name)
{
    report::PdfDocumentInfo info;
    if constexpr (requires { T::ownerLetterScanCopy; }) {
        info.title = info.subject = name;
    } else if constexpr (requires { T::letterPdfAuthor; }) {
        info.author = T::letterPdfAuthor;
        info.subject = info.keywords = name;
    } else {
        (void)writer;
        (void)name;
        return false;
    }
    writer.setDocumentInfo(info);
    return true;
}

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
// header's bottom `ruleBottom`, and the detail's values ruled alike. A heading
// stands at its column, or just past the heading before it on its line where
// the type face prints that one so wide that it runs into this one.
inline void addLetterColumns(report::Band &header, report::Band &detail, std::span<const LetterColumn> columns,
                             double title1Y, double title2Y, double ruleTop, double ruleBottom)
{
    using report::Item;
    // A measured width holds the last letter's side room: a heading reaching
    // less than this into the next one only touches it.
    constexpr double kTouching = 0.8;
    double end1 = 0;   // where the last heading of each line ends
    double end2 = 0;
    const auto heading = [&header](const char *title, double x, double y, double &end) {
        Item item = Item::text(x, y, QString::fromUtf8(title));
        if (end - item.rect.x() > kTouching)
            item.rect.moveLeft(end + 1);
        end = item.rect.x() + report::textWidthMm(item.textOrField, item.font_);
        header.add(item);
    };
    for (const LetterColumn &c : columns) {
        if (c.title1)
            heading(c.title1, c.from + 1, title1Y, end1);
        if (c.title2)
            heading(c.title2, c.from + 1, title2Y, end2);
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
