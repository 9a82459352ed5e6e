#pragma once
// A new animal the database refuses with words the data layer has none of its own for (here a
// rule of the database, a trigger another program of the organisation could have added; a server
// that does not answer again is refused alike): the animal form of Ovce and Koze says in Serbian
// that the animal was not saved and what to do, the engine's words after, keeps what was typed
// and stores nothing. Each program's badvalues_test.cpp runs it with the program started as its
// main starts it.

#include "badvalues.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QString>

#include <utility>

#include <gtest/gtest.h>

namespace flocktest {

inline void expectRefusedSaveToldInSerbian(const uitest::WindowCall &call, const ui::MessageRecorder &messages)
{
    bool reached = false;
    call(QStringLiteral("UpdateOvce"), [&](ui::WindowController &w) {
        reached = true;
        auto *form = qobject_cast<ui::FormWindow *>(&w);
        ASSERT_NE(form, nullptr);
        data::Session &session = *form->session();
        // The trigger lives in the animals' own database file (an attached
        // one's name comes before the trigger's, never before the table's).
        const QString table = form->access().sqlName();
        const QString schema = table.contains(u'.') ? table.section(u'.', 0, 0) + u'.' : QString();
        data::Statement rule(session, QStringLiteral("CREATE TRIGGER %1hb_refuses BEFORE INSERT ON %2 BEGIN "
                                                     "SELECT RAISE(ABORT, 'novi red odbijen pravilom baze'); END")
                                          .arg(schema, table.section(u'.', -1)));
        const data::Result made = rule.exec();
        ASSERT_TRUE(made) << made.text().toStdString();
        const auto rows = [&] {
            data::View view(session, form->access().def());
            qint64 n = -1;
            EXPECT_TRUE(view.count(&n));
            return n;
        };
        const qint64 before = rows();
        for (const auto &[prompt, typed] : {std::pair{"TETOVIR", "T900"}, std::pair{"ACS", "RS900900"}}) {
            ui::FormField *field = form->fieldByPrompt(QString::fromUtf8(prompt));
            ASSERT_NE(field, nullptr) << prompt;
            field->typeText(QString::fromUtf8(typed));
            ASSERT_TRUE(field->accept()) << prompt;
        }
        const qsizetype said = messages.messages().size();
        EXPECT_FALSE(form->pressOk());
        ASSERT_GT(messages.messages().size(), said) << "the refusal was not told";
        // The parents' identifiers' reminder comes first; the refusal last.
        const QString told = messages.messages().last().text;
        EXPECT_TRUE(told.startsWith(QStringLiteral("Grlo nije snimljeno: baza podataka nije prihvatila upis ili nije "
                                                   "dostupna. Uneti podaci su ostali u prozoru")))
            << told.toStdString();
        EXPECT_TRUE(told.section(u'\n', 1).contains(QStringLiteral("novi red odbijen pravilom baze")))
            << "the engine's words after: " << told.toStdString();
        EXPECT_TRUE(form->isOpen());
        EXPECT_EQ(form->fieldByPrompt(QStringLiteral("ACS"))->editValue().toString().trimmed(), QStringLiteral("RS900900"));
        EXPECT_EQ(rows(), before) << "a row was stored";
        data::Statement drop(session, QStringLiteral("DROP TRIGGER %1hb_refuses").arg(schema));
        EXPECT_TRUE(drop.exec());
    });
    EXPECT_TRUE(reached) << "the animal form did not open";
}

} // namespace flocktest
