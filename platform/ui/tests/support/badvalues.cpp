/*
 * Opens each listed window by name, types a value that does not read, and checks that the window
 * stays open with the text as typed, says one message and stores nothing. The caller's WindowCall
 * opens the window and runs the checks while it stands open. These checks write their findings
 * into locals captured by reference, which are judged once the call has returned. Forms and
 * dialogs take different paths inside, since a form judges a field as it is left and a dialog as
 * OK is pressed.
 */
#include "badvalues.h"

#include "windowdriver.h"
#include "windowsweep.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/data/view.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QStringList>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace uitest {

namespace {

// The period every period window keeps, as a text to compare.
QString periodKept()
{
    const ui::Period p = ui::AppState::instance().period();
    // The last arg() fills %4 and %5 in one pass, so a percent sign in the office text is not
    // taken for the breed's place.
    return QStringLiteral("period %1-%2, report %3, office %4, breed %5")
        .arg(p.from)
        .arg(p.to)
        .arg(p.reportDate)
        .arg(p.regionalOffice, p.breed);
}

qint64 rowsOf(data::Session &session, const data::TableDef &table)
{
    data::View view(session, table);
    qint64 rows = -1;
    EXPECT_TRUE(view.count(&rows));
    return rows;
}

// The recorder keeps growing from case to case, so a start index marks off what is new; an index
// equal to the size gives an empty list.
QStringList textsSince(const ui::MessageRecorder &messages, qsizetype from)
{
    QStringList out;
    for (qsizetype i = from; i < messages.messages().size(); ++i)
        out << messages.messages().at(i).text;
    return out;
}

} // namespace

void expectBadValuesRefused(const WindowCall &call, const ui::MessageRecorder &messages,
                            const std::vector<BadValue> &cases, const std::function<QString()> &stored)
{
    for (const BadValue &c : cases) {
        SCOPED_TRACE(std::string(c.window) + ": " + c.entry + " = " + c.typed);
        const QString typed = QString::fromUtf8(c.typed);
        // Taken before the window opens, so that a change made by opening or closing it shows too.
        const QString before = stored() + u'|' + periodKept();
        // What the window says as it opens (a reminder) is not the refusal.
        qsizetype said = messages.messages().size();
        bool reached = false;
        bool kept = false;
        QStringList told;   // what leaving the field or pressing OK said
        // An ASSERT in here leaves only this lambda; `kept` then stays false, and the case still
        // fails below.
        call(QString::fromUtf8(c.window), [&](ui::WindowController &w) {
            reached = true;
            said = messages.messages().size();
            if (auto *form = qobject_cast<ui::FormWindow *>(&w)) {
                // Counted here because the caller's `stored` need not cover the form's own table.
                const qint64 rowsBefore = rowsOf(*form->session(), form->access().def());
                ui::FormField *field = form->fieldByPrompt(QString::fromUtf8(c.entry));
                ASSERT_NE(field, nullptr) << "no field " << c.entry;
                auto *edit = qobject_cast<QLineEdit *>(field->widget());
                ASSERT_NE(edit, nullptr) << c.entry << " is no entry";
                const QVariant held = field->editValue();
                field->typeText(typed);
                EXPECT_FALSE(field->accept());
                // Read before OK is pressed, so that what OK says is not counted with the field's
                // one message.
                told = textsSince(messages, said);
                // The entry shows the refused text while the field still holds its earlier value:
                // with "31.02.2023" typed, editValue() must equal `held`.
                kept = form->isOpen() && edit->text() == typed && field->editValue() == held;
                // OK saves nothing while the field is refused.
                EXPECT_FALSE(form->pressOk());
                EXPECT_EQ(rowsOf(*form->session(), form->access().def()), rowsBefore) << "a row was stored";
                return;
            }
            // Not a form: the entry and the OK button are found by object name, and the refusal
            // comes from OK.
            auto *edit = w.widget()->findChild<QLineEdit *>(QString::fromUtf8(c.entry));
            ASSERT_NE(edit, nullptr) << "no entry " << c.entry;
            auto *ok = w.widget()->findChild<QPushButton *>(QStringLiteral("ok"));
            ASSERT_NE(ok, nullptr) << "no OK";
            edit->setText(typed);
            ok->click();
            told = textsSince(messages, said);
            kept = w.isOpen() && edit->text() == typed;
        });
        // Comes first, since a window that never opened would also fail the checks below with
        // misleading words. It ends the whole function, so later cases are not tried.
        ASSERT_TRUE(reached) << "the window did not open";
        EXPECT_TRUE(kept) << "the window closed, or the text typed was changed or taken";
        EXPECT_EQ(told.size(), 1) << "one message, not " << told.size();
        // Joined, so that a failure prints every message that came, or an empty text for none.
        EXPECT_EQ(told.join(u'\n').toStdString(), std::string(c.refusal));
        EXPECT_EQ(stored() + u'|' + periodKept(), before) << "something was stored";
    }
}

WindowCall windowCallOn(const std::shared_ptr<data::Session> &session, QWidget *parent)
{
    // The returned function shares ownership of the session but holds `parent` as a bare pointer,
    // so `parent` must outlive it.
    return [session, parent](const QString &name, const std::function<void(ui::WindowController &)> &act) {
        return callAndAct<ui::WindowController>(name, act, [&] {
            ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
            const ui::ProcedureInfo *info = registry.find(name);
            // EXPECT, as this lambda returns a value and ASSERT needs a void one; the call then
            // goes on with RequestCode::None.
            EXPECT_NE(info, nullptr) << name.toStdString() << " is not registered";
            ui::ProcedureCall caller;
            caller.name = QStringLiteral("Main");
            caller.session = session;
            return registry.call(name, info ? firstRequest(info->kind) : ui::RequestCode::None, caller, parent);
        });
    };
}

QString rowsOfEveryTable(data::Session &session, const data::Dictionary &dictionary)
{
    QStringList counts;
    for (int i = 0; i < dictionary.tableCount; ++i) {
        data::View view(session, *dictionary.tables[i]);
        qint64 rows = 0;
        // A table that cannot be counted is left out and fails nothing; the others follow in
        // dictionary order, as in "A=3 B=0".
        if (view.count(&rows))
            counts << QStringLiteral("%1=%2").arg(QLatin1String(dictionary.tables[i]->label)).arg(rows);
    }
    return counts.join(u' ');
}

} // namespace uitest
