/*
 * Gives the herd count windows their common steps: settings yield the control year, a role check
 * names what is left empty, and a counter run behind a progress window fills the work table that
 * the count columns show. The counter lives for one run, and its errors are shown after the
 * progress window's run has returned.
 */
#include "countwindowsupport.h"

#include "common/frame/workingyear.h"

#include "platform/data/tabledef.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"

namespace cattle::herdcounts::Internal {

void countColumns(ui::ListDeclaration &d, const data::TableDef &work, bool editable)
{
    // The titles "M" and "Z" occur twice, so only the group tells those columns apart. Fields are
    // found by name, so the order here is purely the order on screen.
    const struct { const char *title, *group, *field; } counts[] = {
        {"Bikova", "", "BIKOVA"}, {"Krava", "", "KRAVAPOSLE"}, {"Pred vo", "Junica", "JUNICEO"},
        {"Steonih", "Junica", "JUNICES"}, {"M", "Junad 6-12", "JUNADM"}, {"Z", "Junad 6-12", "JUNADZ"},
        {"M", "Telad do 6", "TELADM"}, {"Z", "Telad do 6", "TELADZ"}, {"Tov", "", "TOV"}, {"Ukupno", "", "UKUPNO"}};
    for (const auto &c : counts) {
        ui::ListColumn &column = d.column(QString::fromUtf8(c.title), work.fieldIndex(c.field), QStringLiteral("@n7"));
        column.group = QString::fromUtf8(c.group);
        column.editable = editable;
    }
}

void runCount(data::Session &session, const HerdCountProfile &profile, QWidget *parent, const QString &procedure,
              const std::function<void(HerdCount &)> &count)
{
    HerdCount counter(session, profile);
    ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, parent);
    progress.setProcedureName(procedure);
    progress.setCancellable(false);
    progress.setRange(8);
    progress.setText(QStringLiteral("Open Files..."));
    progress.run([&](ui::ProcessWindow &w) {
        counter.setProgress([&w](int done, const QString &text) {
            if (!text.isEmpty())
                w.setText(text);
            w.setProgress(done);
        });
        count(counter);
        // The callback refers to `w`, and the counter outlives this body, so it is taken off
        // before the body ends.
        counter.setProgress({});
        w.setProgress(8);
        return false;
    });
    // Each failed statement is told; the list shows what the work table holds.
    for (const QString &error : counter.errors())
        ui::MessageBox::show(error);
}

QString setting(const QString &name)
{
    return ui::AppState::instance().setting(name).trimmed();
}

ControlYear countYear(const QString &yearSetting, QWidget *parent)
{
    const QString held = yearSetting.isEmpty() ? QString() : setting(yearSetting);
    // The message stops nothing: the count goes on with the year controlYear gives for today.
    if (!held.isEmpty() && !common::yearOf(held))
        ui::MessageBox::show(common::workingYearRefusal(held), QStringLiteral("RADNA GODINA"), ui::MessageIcon::Exclamation,
                             QStringLiteral("&OK"), 1, false, parent);
    return controlYear(held, ui::AppState::instance().today());
}

QString firstEmpty(std::initializer_list<std::pair<const char *, const QString *>> roles)
{
    // The order of `roles` decides which name is answered, and a value of blanks counts as empty.
    for (const auto &[role, value] : roles)
        if (value->trimmed().isEmpty())
            return QString::fromLatin1(role);
    return QString();
}

} // namespace cattle::herdcounts::Internal
