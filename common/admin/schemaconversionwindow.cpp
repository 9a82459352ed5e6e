// The schema conversion window (Krave starts it as ZZZErrorcode47): the
// program's schema upgrade steps (its profile's) of the organisation's database,
// each with the date it was applied or "čeka" (pending), and what each step
// reported. OK takes the version typed as the program's version for the rest
// of the run (the update check then compares it), runs that version's step
// again (the hint lines name the usual ones), or, for this program's version,
// applies the pending steps (the start does so itself when its login may alter
// the tables), and shows what they did, table by table, then runs the
// profile's refresh, and closes (or, where the profile says so, stays open
// with its steps shown anew). The hint lines are the profile's.
#include "adminprocedures.h"
#include "common/schema/schemasteps.h"

#include "common/frame/framerights.h"
#include "common/frame/profile.h"

#include "platform/data/schemaupgrade.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

namespace common {

namespace {

const QString kConversionTitle = QStringLiteral("ERRORCODE 47");

// A refresh that failed, as the user is told it: what happened and what to
// do, then the engine's words; a refresh that worded its failure itself is
// told in its own words.
QString refreshFailureText(const data::Error &e)
{
    if (e.hasMessage())
        return e.message().text;
    return QStringLiteral("Posle konverzije nisu osveženi podaci izvedeni iz drugih tabela; ostali su kakvi su bili. "
                          "Pokrenite \"Errorcode 47\" ponovo, a ako se poruka ponovi, javite se onome ko "
                          "održava bazu podataka.\n")
           + e.engineWords();
}

class SchemaConversionWindow : public ui::WindowController
{
public:
    using WindowController::WindowController;

protected:
    int startup() override
    {
        if (!session())
            return 1;
        auto *content = new QWidget;
        auto *layout = new QVBoxLayout(content);
        layout->addWidget(new QLabel(QStringLiteral("Koraci konverzije baze:")));
        m_steps = new QPlainTextEdit;
        m_steps->setObjectName(QStringLiteral("KORACI"));
        m_steps->setReadOnly(true);
        m_steps->setMinimumSize(460, 260);
        layout->addWidget(m_steps);
        // A named version runs its step again; this program's own version
        // (shown at first) applies what is pending.
        auto *versionRow = new QHBoxLayout;
        versionRow->addWidget(new QLabel(QStringLiteral("verzija")));
        m_version = new QLineEdit(ui::AppState::instance().version());
        m_version->setObjectName(QStringLiteral("VERZIJA"));
        m_version->setMaxLength(9);
        versionRow->addWidget(m_version);
        versionRow->addStretch();
        layout->addLayout(versionRow);
        for (const QString &hint : profile().schemaSteps.hints)
            layout->addWidget(new QLabel(hint));
        auto *ok = ui::namedButton(profile().schemaSteps.okIconOnly ? QString() : QStringLiteral("&OK"),
                                   QStringLiteral("OK"));
        if (profile().schemaSteps.okIconOnly)
            ok->setIcon(ok->style()->standardIcon(QStyle::SP_DialogOkButton));
        if (!profile().schemaSteps.okTip.isEmpty())
            ok->setToolTip(profile().schemaSteps.okTip);
        auto *cancel = ui::namedButton(QStringLiteral("&Cancel"), QStringLiteral("Cancel"));
        auto *buttons = ui::buttonRow({ok, cancel});
        layout->addLayout(buttons);
        setWidget(content);
        setWindowTitle(kConversionTitle);
        finishOn(cancel, ui::ResponseCode::Cancelled);
        connect(ok, &QPushButton::clicked, this, &SchemaConversionWindow::convert);
        showSteps();
        return 0;
    }

    // The cursor stands in "verzija", the window's one entry, not in the
    // steps shown above it (they are only read).
    void afterOpen() override { m_version->setFocus(Qt::OtherFocusReason); }

private:
    // One line per step: its name and when it was applied, then what it reported.
    void showSteps()
    {
        QList<data::AppliedStep> history;
        const SchemaSteps &steps = profile().schemaSteps;
        const data::SchemaUpgrade upgrade = steps.declared() ? steps.steps() : data::SchemaUpgrade();
        const data::Result r = upgrade.history(*session(), &history);
        QStringList lines;
        if (!r)
            lines << QStringLiteral("Nije pročitano koji su koraci već izvršeni, pa su svi prikazani kao da čekaju. "
                                    "Zatvorite prozor i otvorite ga ponovo, a ako se poruka ponovi, javite se onome ko "
                                    "održava bazu podataka.")
                  << r.error().engineWords();
        for (const data::UpgradeStep *step : upgrade.steps()) {
            const data::AppliedStep *applied = nullptr;
            for (const data::AppliedStep &a : std::as_const(history))
                if (a.number == step->number)
                    applied = &a;
            lines << QStringLiteral("%1  %2").arg(step->name, applied ? applied->appliedAt : QStringLiteral("čeka"));
            if (applied)
                for (const QString &l : applied->lines)
                    lines << QStringLiteral("      ") + l;
        }
        m_steps->setPlainText(lines.join(QLatin1Char('\n')));
    }

    void convert()
    {
        const SchemaSteps &steps = profile().schemaSteps;
        // The entry edits the program's version itself: what was typed stays
        // the program's version until it ends.
        ui::AppState::instance().setVersion(m_version->text());
        const QList<int> named = stepsOfVersion(steps, m_version->text());
        const data::SchemaUpgrade::Outcome out =
            named.isEmpty() ? upgradeSchema(steps, *session()) : runStepsAgain(steps, *session(), named);
        const QString caption = steps.plainMessages ? QString() : kConversionTitle;
        const ui::MessageIcon told = steps.plainMessages ? ui::MessageIcon::None : ui::MessageIcon::Information;
        QStringList shown;
        for (const data::AppliedStep &s : out.applied)
            shown += s.lines;
        for (const QString &line : std::as_const(shown))
            ui::MessageBox::show(line, caption, told, QStringLiteral("&OK"), 1, false, window());
        if (!out.result) {
            ui::MessageBox::show(upgradeFailureText(out), caption, ui::MessageIcon::Error, QStringLiteral("&OK"), 1, true,
                                 window());
        } else if (out.applied.isEmpty()) {
            ui::MessageBox::show(QStringLiteral("Proverite da li koristite poslednju verziju programa"), caption, told,
                                 QStringLiteral("&OK"), 1, false, window());
        }
        if (steps.refresh) {
            if (const data::Result r = data::Transaction::run(*session(), [&] { return steps.refresh(*session()); }); !r)
                ui::MessageBox::show(refreshFailureText(r.error()), caption, ui::MessageIcon::Error, QStringLiteral("&OK"), 1,
                                     true, window());
        }
        // Rudiv's window stays for another version, showing what was applied.
        if (steps.windowStaysOpen) {
            showSteps();
            m_version->setFocus();
            return;
        }
        finish(ui::ResponseCode::Completed);
    }

    QPlainTextEdit *m_steps = nullptr;
    QLineEdit *m_version = nullptr;
};

} // namespace

ui::ResponseCode schemaConversion(const ui::ProcedureCall &call)
{
    // The menu item is disabled for others; the procedure refuses them itself too.
    if (!administratorMayProceed())
        return ui::ResponseCode::Cancelled;
    return (new SchemaConversionWindow(call, ui::ProcedureKind::PlainWindow))->execute();
}

} // namespace common
