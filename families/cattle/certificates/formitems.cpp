/*
 * Collects the report items of a form page in a list, in the order of the calls. Fields, fixed
 * texts and check boxes are each appended at the end, while rows and column place whole series
 * through add. The order matters to pastLabel, which works on the last two items.
 */
#include "families/cattle/certificates/formitems.h"

#include "platform/report/pagecheck.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace cattle {
using namespace ::common;

void FormItems::add(const char *name, double x, double y, const char *picture, common::FormFont font, double width)
{
    items.append(common::formItem(common::FormField{name, x, y, picture, font, width, false}));
}

void FormItems::text(const char *text, double x, double y, common::FormFont font)
{
    items.append(common::formItem(common::FormField{text, x, y, nullptr, font, 0, true}));
}

void FormItems::pastLabel()
{
    if (items.size() < 2)
        return;
    // Call this right after the text and then its value were added. A label at 20 mm whose text is
    // 30 mm wide ends at 51 with the 1 mm gap: a value at 45 moves to 51, one at 60 stays.
    const report::Item &label = items[items.size() - 2];
    report::Item &value = items.last();
    const double end = label.rect.x() + report::textWidthMm(label.textOrField, label.font_) + 1;
    if (value.rect.x() < end)
        value.rect.moveLeft(end);
}

void FormItems::rows(const char *pattern, double x, const QList<double> &ys, const char *picture,
                     common::FormFont font, double width)
{
    for (int n = 1; n <= ys.size(); ++n) {
        // Field numbers start at 1 and positions at 0, so "MAT:DG%1" gives MAT:DG1 at ys[0].
        const QByteArray name = QString::fromLatin1(pattern).arg(n).toLatin1();
        add(name.constData(), x, ys[n - 1], picture, font, width);
    }
}

void FormItems::check(const char *field, double x, double y)
{
    items.append(common::formCheckBox(field, x, y));
}

void FormItems::column(const QList<const char *> &fields, double x, double y, double step, const char *picture,
                       common::FormFont font)
{
    for (const char *f : fields) {
        add(f, x, y, picture, font);
        y += step;
    }
}

QList<double> shifted(const QList<double> &ys, double by)
{
    QList<double> out;
    for (double y : ys)
        out.append(y + by);
    return out;
}

} // namespace cattle
