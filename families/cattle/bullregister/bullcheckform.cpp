/*
 * Builds the picker's icon button without a parent or a click handler, so the caller must place
 * and connect it.
 */
#include "families/cattle/bullregister/bullcheckform.h"

#include <QtWidgets/QStyle>

using namespace Qt::StringLiterals;

namespace cattle {

QPushButton *centralBullPickButton()
{
    auto *button = new QPushButton;
    button->setObjectName(u"pick"_s);
    button->setIcon(button->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    button->setToolTip(u"BIKOVI GOO"_s);
    return button;
}

} // namespace cattle
