/*
 * Keeps a single program-wide access check in a function-local static, empty until one is
 * installed and replaced by each later installation.
 */
#include "formaccess.h"

namespace ui {

namespace {
FormAccessCheck &installedCheck()
{
    static FormAccessCheck check;
    return check;
}
} // namespace

void setFormAccessCheck(FormAccessCheck check)
{
    installedCheck() = std::move(check);
}

const FormAccessCheck &formAccessCheck()
{
    return installedCheck();
}

QString formAccessRefusedText()
{
    return QStringLiteral("Nemate pravo pristupa podacima!");
}

} // namespace ui
