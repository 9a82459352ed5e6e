#include "printparts.h"

#include "platform/ui/appstate.h"

namespace goveda::printparts {

QString setting(const char *name)
{
    return ui::AppState::instance().setting(QString::fromLatin1(name)).trimmed();
}

QString trimmed(const QVariant &value)
{
    return value.toString().trimmed();
}

} // namespace goveda::printparts
