/*
 * Builds a bold label and adds it to the form.
 */
#include "animalformparts.h"

#include <QtWidgets/QLabel>

namespace cattle {

QLabel *addFormHeading(ui::FormWindow &form, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(text);
    // font() returns a copy, so setFont must hand it back.
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    form.addControl(label);
    return label;
}

} // namespace cattle
