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
// the type face prints that one so wide that it runs into this one; a heading
// between the rules that would still reach the next column's rule prints
// smaller, to stay clear of it.
inline void addLetterColumns(report::Band &header, report::Band &detail, std::span<const LetterColumn> columns,
                             double title1Y, double title2Y, double ruleTop, double ruleBottom)
{
    using report::Item;
    // A measured width holds the last letter's side room: a heading reaching
    // less than this into the next one only touches it.
    constexpr double kTouching = 0.8;
    constexpr double kWidth = 275;
    double end1 = 0;   // where the last heading of each line ends
    double end2 = 0;
    const auto heading = [&header, ruleTop](const char *title, double x, double y, double rule, double &end) {
        Item item = Item::text(x, y, QString::fromUtf8(title));
        if (end - item.rect.x() > kTouching)
            item.rect.moveLeft(end + 1);
        double width = report::textWidthMm(item.textOrField, item.font_);
        const double room = rule - item.rect.x() - 0.5;
        // Only a line of headings the rules run through: one above them may span columns.
        if (y >= ruleTop && width > room && room > 0) {
            // Half points down until it fits, never below six.
            double points = item.font_.points;
            while (width > room && points > 6) {
                points -= 0.5;
                item.points(points);
                width = report::textWidthMm(item.textOrField, item.font_);
            }
        }
        end = item.rect.x() + width;
        header.add(item);
    };
    for (size_t i = 0; i < columns.size(); ++i) {
        const LetterColumn &c = columns[i];
        const double rule = i + 1 < columns.size() ? columns[i + 1].from : kWidth;
        if (c.title1)
            heading(c.title1, c.from + 1, title1Y, rule, end1);
        if (c.title2)
            heading(c.title2, c.from + 1, title2Y, rule, end2);
        if (c.from > 0) {
            header.add(Item::line(c.from, ruleTop, c.from, ruleBottom));
            detail.add(Item::line(c.from, 0, c.from, 6));
        }
        if (c.field)
            detail.add(Item::field(c.from + 1, 1, QString::fromLatin1(c.field), QString::fromLatin1(c.picture)));
    }
    detail.add(Item::line(kWidth, 0, kWidth, 6)).add(Item::line(0, 6, kWidth, 6));
}

} // namespace flock::requests
