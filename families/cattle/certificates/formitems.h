#pragma once
// The items of a certificate form's page, added one by one at their
// millimetres: the cattle programs' record sheets and certificates are
// declared this way (each form holds only its own positions).

#include "common/certificates/certificateform.h"

#include <QtCore/QList>

namespace cattle {

struct FormItems
{
    QList<report::Item> items;

    // A field of the row ("GRL:HB") or a value of the form's own ("MBR");
    // `width` 0 keeps the text's natural width.
    void add(const char *name, double x, double y, const char *picture = nullptr,
             common::FormFont font = common::FormFont::Normal, double width = 0);
    // A fixed text.
    void text(const char *text, double x, double y, common::FormFont font = common::FormFont::Normal);
    // A family of numbered fields ("MAT:DG%1") for n = 1..ys.size(), each on its row of `ys`.
    void rows(const char *pattern, double x, const QList<double> &ys, const char *picture = nullptr,
              common::FormFont font = common::FormFont::Normal, double width = 0);
    // The value added last at its column, or just past the text added before
    // it where the type face prints that text wider than the column leaves
    // room for.
    void pastLabel();
    // A check box of a flag field.
    void check(const char *field, double x, double y);
    // `fields` one under another from `y`, `step` millimetres apart.
    void column(const QList<const char *> &fields, double x, double y, double step, const char *picture,
                common::FormFont font = common::FormFont::Normal);
};

// `ys` each moved down by `by` millimetres.
QList<double> shifted(const QList<double> &ys, double by);

} // namespace cattle
