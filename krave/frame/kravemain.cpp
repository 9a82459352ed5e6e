#include "kravemain.h"

#include "framerights.h"
#include "kraveicons.h"
#include "kravemenu.h"
#include "kraveprogram.h"
#include "kraveservices.h"
#include "splashwindow.h"
#include "versioncheck.h"

#include "platform/core/dataroot.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/frame.h"
#include "platform/ui/menudeclaration.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>

namespace krave {

namespace {

// The check at start, once a day; it ends the program only when the updater
// started.
VersionCheck::Result checkVersion()
{
    const Services &s = services();
    if (!s.versionDatabase || !s.versionCheckFile)
        return VersionCheck::Result::Skipped;
    std::unique_ptr<VersionCheckFile> file = s.versionCheckFile();
    std::unique_ptr<VersionDatabase> database = s.versionDatabase();
    if (!file || !database)
        return VersionCheck::Result::Skipped;
    VersionCheck check(*database, QString::fromLatin1(kProgramCode), QString::fromLatin1(kVersion));
    check.setUpdater(s.startUpdater);
    return check.atStart(*file);
}

} // namespace

struct Main::Private
{
    ui::ProcedureRegistry *registry = nullptr;
    std::unique_ptr<ui::Frame> frame;
    bool showSplash = true;
};

Main::Main(ui::ProcedureRegistry &registry, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->registry = &registry;
}

Main::~Main()
{
    if (d->frame)
        ui::ErrorManager::instance().removeProcedureName(QStringLiteral("Main"));
}

void Main::setShowSplash(bool show)
{
    d->showSplash = show;
}

ui::Frame *Main::frame() const
{
    return d->frame.get();
}

QString Main::frameTitle(int organisation, const QString &version, const QString &name,
                         bool viewAllowed)
{
    QString title = QStringLiteral("KRAVE-%1 %2 - %3")
                        .arg(organisation, 3, 10, QLatin1Char('0'))
                        .arg(version.trimmed(), name.trimmed());
    if (viewAllowed)
        title += QStringLiteral(" ***");
    return title;
}

Main::Outcome Main::start()
{
    ui::ErrorManager::instance().setProcedureName(QStringLiteral("Main"));
    ui::AppState &state = ui::AppState::instance();
    state.setProgramName(QString::fromLatin1(kProgramName));
    state.setVersion(QString::fromLatin1(kVersion));
    state.resetPeriod();
    core::DataRoot::createFolders();
    if (checkVersion() == VersionCheck::Result::UpdaterStarted)
        return Outcome::Halted;

    // Without a login step every user works as the administrator.
    ui::Login login;
    login.user = QStringLiteral("99");
    login.administrator = true;
    login.confirmed = true;
    state.setLogin(login);

    openFrame();
    return Outcome::Opened;
}


void Main::openFrame()
{
    ui::AppState &state = ui::AppState::instance();
    d->frame = std::make_unique<ui::Frame>(frameDeclaration(), *d->registry);
    ui::Frame &frame = *d->frame;
    frame.setWindowIcon(programIcon());
    for (const char *procedure : {"BrowseGrla", "BrowseVLASNICI", "BrowseUpareno", "IzborBoksova"}) {
        if (QAction *button = frame.action(QStringLiteral("toolbar:") + QLatin1String(procedure)))
            button->setIcon(toolbarIcon(QLatin1String(procedure)));
    }
    if (!state.organisationName().trimmed().isEmpty())
        frame.setItemVisible(QString::fromLatin1(kOldVersionItem), false);
    frame.setWindowTitle(frameTitle(state.organisationNumber(), state.version(),
                                    state.organisationName(),
                                    state.setting(QStringLiteral("DozvoljenUvid")) == u"1"));
    const ui::Login login = state.login();
    applyFrameRights(frame, {login.confirmed, login.administrator});

    auto *hiddenKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), &frame);
    hiddenKey->setContext(Qt::WindowShortcut);
    connect(hiddenKey, &QShortcut::activated, &frame, [&frame] { unlockHiddenItems(frame); });

    frame.open();
    if (d->showSplash) {
        auto *splash = new SplashWindow(state.organisationName(), &frame);
        splash->show();
    }
}

} // namespace krave
