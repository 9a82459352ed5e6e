#pragma once
// What the drawn forms of a male's selection and licensing reports are
// made of: a captioned box across the form and a value placed in it.

#include "common/letters/drawnform.h"

namespace common::shows {

// A box across the form's 180 mm, its caption at its top left.
inline void captionedBox(common::DrawnForm &page, double y, double height, const QString &caption)
{
    page.boxes << QRectF(0, y, 180, height);
    page.texts << common::FormText{2, y + 1, caption};
}

inline common::FormValue formValue(double x, double y, const char *field, const char *picture, double width = 0,
                                   double height = 0)
{
    return common::FormValue{x, y, QString::fromLatin1(field), QString::fromLatin1(picture), width, height};
}

} // namespace common::shows
