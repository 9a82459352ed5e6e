#pragma once
// What the extract tests of both cattle programs read off their windows and
// runs: a check box of a form by its text, and the identifiers of extract
// lines in their order; and the certification of an order through its form.

#include "common/extracts/extractrows.h"
#include "platform/data/session.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/tests/support/windowdriver.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtWidgets/QCheckBox>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace cattletest {

// The check box of `form` that reads `text`, or null.
inline QCheckBox *checkBoxOf(ui::FormWindow &form, const QString &text)
{
    for (QCheckBox *b : form.window()->findChildren<QCheckBox *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// The animals' identifiers of `lines`, in their order.
inline QStringList lineIds(const QList<common::extracts::ExtractLine> &lines)
{
    QStringList out;
    for (const common::extracts::ExtractLine &l : lines)
        out << l.id;
    return out;
}

// The order in the IZVNAL buffer of `shared` changed through its form
// (UpdateIZVNAL of `registry`): "OVEREN" typed as `ticked`, the day of
// certification typed as `day`, and OK accepted; `check` sees the form first.
inline void certifyOrder(ui::ProcedureRegistry &registry, const std::shared_ptr<data::Session> &shared,
                         const QString &ticked, const QString &day,
                         const std::function<void(ui::FormWindow &)> &check = {})
{
    uitest::callAndAct<ui::FormWindow>(
        QStringLiteral("UpdateIZVNAL"),
        [&](ui::FormWindow &form) {
            if (check)
                check(form);
            form.fieldByPrompt(QStringLiteral("OVEREN (preuzmi kopiju iz GOO)"))->typeText(ticked);
            form.fieldByPrompt(QStringLiteral("DATUM OVERE:"))->typeText(day);
            EXPECT_TRUE(form.pressOk());
        },
        [&] {
            ui::ProcedureCall caller;
            caller.session = shared;
            return registry.call(QStringLiteral("UpdateIZVNAL"), ui::RequestCode::Change, caller, nullptr);
        });
}

} // namespace cattletest
