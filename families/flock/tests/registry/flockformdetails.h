#pragma once
// What the register's and the flock's animal forms show on their pedigree
// details tab, checked on a form opened over an animal with both parents'
// identifiers.

#include "families/flock/registry/flockform.h"

#include "platform/ui/form/formfield.h"

#include <QtCore/QString>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabWidget>

#include <gtest/gtest.h>

namespace flockregistrytest {

// The details' rows of the sire and the dam show their identifiers, and an
// identifier typed on the pedigree tab (fields `sireIdField`, `damIdField`)
// shows in its row at once.
inline void expectParentsIdentifiersInDetails(flock::FlockForm &form, const QString &sireId, const QString &damId,
                                              int sireIdField, int damIdField)
{
    QTabWidget *tabs = form.tabs();
    ASSERT_TRUE(tabs);
    ASSERT_GT(tabs->count(), 3);
    auto shown = [&](const char *position) {
        ui::FormField *f = form.fieldByPrompt(QString::fromLatin1(position) + QStringLiteral(" ID"));
        EXPECT_TRUE(f) << position;
        if (!f)
            return QStringLiteral("?");
        EXPECT_TRUE(tabs->widget(3)->isAncestorOf(f->widget())) << position;
        const auto *label = qobject_cast<const QLabel *>(f->widget());
        return label ? label->text().trimmed() : QStringLiteral("?");
    };
    EXPECT_EQ(shown("O"), sireId);
    EXPECT_EQ(shown("M"), damId);
    for (auto [field, text] : {std::pair{sireIdField, "TYPED-O"}, std::pair{damIdField, "TYPED-M"}}) {
        ui::FormField *typed = form.field(field);
        ASSERT_TRUE(typed) << field;
        typed->typeText(QString::fromLatin1(text));
        EXPECT_TRUE(typed->accept()) << field;
    }
    EXPECT_EQ(shown("O"), QStringLiteral("TYPED-O"));
    EXPECT_EQ(shown("M"), QStringLiteral("TYPED-M"));
}

} // namespace flockregistrytest
