/*
 * Shows the stored switch as a check box, writes it back on OK and tells the user how that went.
 * The registered procedure opens a window that reads through the ViewSwitch at startup and writes
 * through storeViewPermission(), which works without a window. The startup question,
 * viewAllowedBy(), uses the same read function, and both treat an unreadable switch as not
 * allowed.
 */
#include "viewpermission.h"

#include "platform/ui/appstate.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace common {

namespace {

QString viewText(const char *text)
{
    return QString::fromUtf8(text);
}

// The failed write as the user is told it: that nothing was recorded, then
// why and what to do.
QString notWrittenText(const QString &number, const data::Result &failure)
{
    QString text = viewText("Došlo je do greške promena nije evidentirana") + u'\n';
    // The blank number is tested first because viewSwitch()'s write answers RecordNotFound for it
    // too; the other way round the user would be told that an organisation with an empty number is
    // not in the central list.
    if (number.trimmed().isEmpty())
        return text + viewText("U postavkama programa nije upisan matični broj organizacije. Upišite ga "
                               "(File / \"Postavke programa\"), pokrenite program ponovo i ponovite izmenu.");
    if (failure.code() == data::RecordNotFound)
        return text + viewText("Organizacija sa matičnim brojem %1 nije upisana u centralni spisak organizacija. "
                               "Proverite matični broj u postavkama programa (File / \"Postavke programa\"); "
                               "ako je tačan, javite se glavnoj odgajivačkoj organizaciji.")
                          .arg(number.trimmed());
    return text + viewText("Centralna baza nije dostupna ili nije prihvatila izmenu. Proverite internet konekciju "
                           "i pokušajte ponovo.\n")
           + failure.error().engineWords();
}

// "UVID U MATIČNE LISTOVE": the switch as stored (cleared when it cannot be
// read); OK writes the box and tells it, Cancel writes nothing.
class ViewPermissionWindow : public ui::WindowController
{
public:
    // The registration number is taken from the settings once, here, so the read at startup and
    // the write on OK concern the same organisation.
    ViewPermissionWindow(const ui::ProcedureCall &call, const ViewSwitch &viewSwitch, const QString &registrationSetting,
                         const QString &boxName)
        : ui::WindowController(call, ui::ProcedureKind::PlainWindow), m_switch(viewSwitch),
          m_number(ui::AppState::instance().setting(registrationSetting)), m_boxName(boxName)
    {
    }

protected:
    int startup() override
    {
        setWindowTitle(viewText("UVID U MATIČNE LISTOVE"));
        auto *w = new QWidget;
        m_box = new QCheckBox(viewText("DOZVOLI ZA ROO I GOO UVID U MATIČNE LISTOVE"), w);
        m_box->setObjectName(m_boxName);
        // A missing row or an unreachable database leaves the box cleared without a message; the
        // user hears of the trouble only when OK tries to write.
        m_box->setChecked(m_switch.read(*session(), m_number).value_or(false));
        auto *ok = ui::namedButton(viewText("&OK"), QStringLiteral("OK"), w);
        auto *cancel = ui::namedButton(viewText("&Cancel"), QStringLiteral("Cancel"), w);
        auto *layout = new QVBoxLayout(w);
        layout->addWidget(m_box);
        layout->addLayout(ui::buttonRow({ok, cancel}));
        setWidget(w);
        if (ui::EnterKeyNavigator *n = navigator()) {
            n->excludeControl(ok);
            n->excludeControl(cancel);
        }
        // OK is not tied to a fixed response as Cancel is: store() picks the response after the
        // write has succeeded or failed.
        connect(ok, &QPushButton::clicked, this, [this] { store(); });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    void store()
    {
        bool stored = false;
        const QString told = storeViewPermission(*session(), m_switch, m_number, m_box->isChecked(), &stored);
        ui::MessageBox::show(told, QString(), stored ? ui::MessageIcon::Information : ui::MessageIcon::Exclamation,
                             viewText("&OK"), 1, false, window());
        // A failed write finishes the window as well, but as Cancelled, so the caller gets
        // Completed only when the switch was really stored.
        finish(stored ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled);
    }

    ViewSwitch m_switch;
    QString m_number;
    QString m_boxName;
    QCheckBox *m_box = nullptr;
};

} // namespace

QString storeViewPermission(data::Session &session, const ViewSwitch &viewSwitch, const QString &registrationNumber,
                            bool allowed, bool *stored)
{
    const data::Result written = viewSwitch.write(session, registrationNumber, allowed);
    // The caller may pass null when the text alone is enough. The flag is set on both outcomes, so
    // its earlier value does not matter.
    if (stored)
        *stored = bool(written);
    if (!written)
        return notWrittenText(registrationNumber, written);
    return allowed ? viewText("Dozvoljen je uvid ROO i GOO u matične listove!")
                   : viewText("Nije dozvoljen uvid ROO i GOO u matične listove!");
}

std::function<bool(data::Session &, const QString &)> viewAllowedBy(ViewSwitch viewSwitch)
{
    // Only the read function is moved into the result, which therefore owns what it needs and
    // cannot write. It has to be set, as calling an empty std::function throws.
    return [read = std::move(viewSwitch.read)](data::Session &session, const QString &number) {
        return read(session, number).value_or(false);
    };
}

void registerViewPermission(ui::ProcedureRegistry &registry, ViewSwitch viewSwitch,
                            const QString &registrationSetting, const QString &boxName)
{
    registry.add(
        QStringLiteral("DozvoliUvid"), ui::ProcedureKind::PlainWindow, ui::SessionUse::OwnSession,
        [viewSwitch = std::move(viewSwitch), registrationSetting, boxName](const ui::ProcedureCall &call) {
            // The window dereferences its session in startup() and store(), so a call without one
            // ends here.
            if (!call.session)
                return ui::ResponseCode::Cancelled;
            return (new ViewPermissionWindow(call, viewSwitch, registrationSetting, boxName))->execute();
        },
        ui::DataUse::Writes);
}

} // namespace common
