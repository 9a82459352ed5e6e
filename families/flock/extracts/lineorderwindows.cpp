/*
 * Gives the colour of certified lines and decides whether a line may be prepared: certification
 * refuses, an existing code asks the user, and a line with neither passes without a question.
 */
#include "lineorderwindows.h"

using namespace Qt::StringLiterals;

namespace flock::extracts::lineparts {

QColor grey()
{
    return QColor(128, 128, 128);
}

bool mayPrepare(bool certified, bool coded, QWidget *parent)
{
    if (certified) {
        orderparts::inform(u"Izvod je overen, sklonite oznaku da je overen da bi mogli kreirati novi kod."_s, parent,
                           ui::MessageIcon::Exclamation);
        return false;
    }
    if (!coded)
        return true;
    // Only the first button, "Da", lets the preparation go on.
    return ui::MessageBox::show(u"Ovaj izvod ima kod, nova priprema sa opciom slanja?"_s, u"PRIPREMA IZVODA"_s,
                                ui::MessageIcon::Question, u"Da|Ne"_s, 2, false, parent)
           == 1;
}

} // namespace flock::extracts::lineparts
