#pragma once
// The code-list tests of both cattle programs type into a form's entry by
// the prompt the form shows beside it, as a user finds it.

#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"

#include <QtCore/QString>

#include <gtest/gtest.h>

namespace cattletest {

// Types `text` into the entry of `form` prompted `prompt` and leaves it;
// whether the entry took it (a missing entry fails the test).
inline bool enterByPrompt(ui::FormWindow &form, const QString &prompt, const QString &text)
{
    ui::FormField *f = form.fieldByPrompt(prompt);
    EXPECT_TRUE(f) << prompt.toStdString();
    if (!f)
        return false;
    f->typeText(text);
    return f->accept();
}

} // namespace cattletest
