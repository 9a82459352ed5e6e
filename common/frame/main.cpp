#include "main.h"

#include "connectionwindow.h"
#include "databaseopening.h"
#include "framerights.h"
#include "shellprocedures.h"
#include "profile.h"
#include "services.h"
#include "login.h"
#include "organisationsettings.h"
#include "splashwindow.h"
#include "versionstore.h"
#include "versioncheck.h"

#include "platform/core/dataroot.h"
#include "platform/core/installationsettings.h"
#include "platform/data/filechecks.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/form/formaccess.h"
#include "platform/ui/frame.h"
#include "platform/ui/menudeclaration.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>
#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>


namespace common {

namespace {

// The check at start, once a day, on the version database `installation`
// names; what it answered ends the program as the profile says (by default
// only when the updater started).
VersionCheck::Result checkVersion(const core::InstallationSettings &installation)
{
    const Services &s = services();
    if (!s.versionDatabase || !s.versionCheckFile)
        return VersionCheck::Result::Skipped;
    std::unique_ptr<VersionCheckFile> file = s.versionCheckFile();
    std::unique_ptr<VersionDatabase> database = s.versionDatabase(installation);
    if (!file || !database)
        return VersionCheck::Result::Skipped;
    VersionCheck check(*database, profile().programCode, profile().version);
    check.setUpdater(s.startUpdater);
    check.setBlockList(profile().blockList);
    return check.atStart(*file);
}

// Whether the data folder holds no organisation's database but organisation
// 1's: a lost number file is then written for organisation 1 again; another
// organisation's database is never taken for it (the start says the number
// is missing).
bool onlyFirstOrganisationHere(const QString &folder)
{
    const QString prefix = profile().databasePrefix;
    const QStringList databases = QDir(folder).entryList({prefix + QStringLiteral("???.db")}, QDir::Files);
    for (const QString &name : databases) {
        const QString number = name.mid(prefix.size(), 3);
        bool numeric = false;
        const int organisation = number.toInt(&numeric);
        // The central database (000) and the made-up XXX are no organisation's.
        if (numeric && organisation != 0 && organisation != 1)
            return false;
    }
    return true;
}

// A first start: the installation's settings are written with the embedded
// default, and on the embedded default the data folder gets the number file
// of organisation 1 (or what the profile's first start makes; a later start
// runs the profile's own step for every start).
void prepareInstallation(core::InstallationSettings &installation, const QString &folder)
{
    const bool firstStart = !QFileInfo::exists(installation.path());
    if (firstStart) {
        installation.setDefaultServer(QStringLiteral("local"));
        // The program starts on the embedded default all the same.
        if (QString why; !installation.save(&why))
            ui::MessageBox::show(why, QStringLiteral("Podešavanja instalacije"), ui::MessageIcon::Exclamation);
    }
    const QString defaultServer = installation.defaultServer().trimmed();
    const bool embedded = defaultServer.isEmpty()
                          || defaultServer.compare(QLatin1String("local"), Qt::CaseInsensitive) == 0;
    if (profile().firstStart) {
        if (embedded && firstStart)
            profile().firstStart(folder, installation);
        else if (embedded && profile().eachStart)
            profile().eachStart(folder);
    } else if (embedded && !QFileInfo::exists(folder + QStringLiteral("/REGOOO.tbl"))
               && onlyFirstOrganisationHere(folder)) {
        writeOrganisationNumber(folder, 1);
    }
    // An embedded version database made now lists this version as the current
    // one (a program whose version or code is not set lists nothing).
    const core::DatabaseAddress versions =
        installation.database(core::InstallationSettings::Database::Version);
    const QString versionFile =
        folder + u'/' + (versions.database.isEmpty() ? QStringLiteral("VERZIJE") : versions.database)
        + QStringLiteral(".db");
    if (profile().programCode.trimmed().isEmpty() || profile().version.trimmed().isEmpty())
        return;
    if (versions.isLocal() && !QFileInfo::exists(versionFile))
        registerCurrentVersion(installation, folder);
}

// An unlock key's combination from the installation settings (section
// "UnlockKeys"), its default when they name none.
QKeySequence unlockKeySequence(const core::InstallationSettings &installation, const UnlockKey &unlock)
{
    const QString typed = installation.value(QStringLiteral("UnlockKeys"), unlock.setting).trimmed();
    return QKeySequence(typed.isEmpty() ? unlock.defaultKeys : typed, QKeySequence::PortableText);
}

// The data root's working folders the program writes into, made when missing
// (a folder that cannot be made is not reported: what needs it says so).
void createWorkingFolders(const Profile &p)
{
    const QStringList species = !p.mlistFoldersOnlyWithNewMlist || !QDir(core::DataRoot::mlist()).exists()
                                    ? p.mlistFolders
                                    : QStringList();
    if (!p.ownMlistFolder.isEmpty())
        core::DataRoot::makeFolder(core::DataRoot::mlistFolder(p.ownMlistFolder));
    if (p.xmlFolder) {
        core::DataRoot::createFolders(species);
        return;
    }
    using F = core::DataRoot::Folder;
    QStringList wanted{core::DataRoot::root()};
    for (F folder : {F::Temp, F::Kvirn, F::KvirnArchive, F::MList})
        wanted << core::DataRoot::folder(folder);
    for (const QString &name : species)
        wanted << core::DataRoot::mlistFolder(name);
    for (const QString &path : wanted)
        core::DataRoot::makeFolder(path);
}

// A damage the check of a large database file found after the start: told
// on the screen at once (its writes are refused from then on), in the words
// every failure of a damaged file is told in.
void tellDamage(QObject *context, const data::Error &damage)
{
    const data::PlatformMessage said = damage.message();
    QMetaObject::invokeMethod(context, [said] {
        ui::MessageBox::show(said.text, said.title, ui::MessageIcon::Error, QStringLiteral("&OK"), 1, true);
    }, Qt::QueuedConnection);
}

// A run of many rows that waits for the check of its database files: on the
// screen a small window once the wait is noticeable, elsewhere (a worker)
// only the wait.
void showFileCheckWait(const std::function<bool(int)> &waitSome)
{
    constexpr int unnoticedMs = 300;
    if (waitSome(unnoticedMs) || !qApp || QThread::currentThread() != qApp->thread())
        return;
    ui::ProcessWindow window(ui::ProcessWindow::Look::ExecutingQuery, QApplication::activeWindow());
    window.setObjectName(QStringLiteral("FileCheckWaitWindow"));
    window.setWindowTitle(QStringLiteral("Provera baze podataka"));
    window.setText(QStringLiteral("Proverava se datoteka baze podataka pre upisa. Sačekajte..."));
    window.setCancellable(false);
    window.setCountsAsRunningReport(false);
    (void)window.run([&waitSome](ui::ProcessWindow &) { return !waitSome(50); });
}

} // namespace

struct Main::Private
{
    Profile profile;
    ui::ProcedureRegistry *registry = nullptr;
    std::unique_ptr<ui::Frame> frame;
    std::shared_ptr<data::Session> session;
    bool showSplash = true;
    SchemaUpgradeHook upgrade;
    QIcon programIcon; // drawn once a start, for the start's windows and the frame
};

Main::Main(const Profile &profile, ui::ProcedureRegistry &registry, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->profile = profile;
    d->showSplash = profile.splash;
    d->upgrade = profile.schemaUpgrade;
    d->registry = &registry;
    setProfile(profile);
}

Main::~Main()
{
    data::FileChecks::instance().deferChecks(false);
    data::FileChecks::instance().setDamageListener({});
    data::FileChecks::instance().setWaiter({});
    d->frame.reset();
    d->session.reset();
    d->registry->setSessionFactory({});
    ui::setFormAccessCheck({});
    ui::ErrorManager::instance().removeProcedureName(QStringLiteral("Main"));
}

void Main::setShowSplash(bool show)
{
    d->showSplash = show;
}

void Main::setSchemaUpgrade(std::function<data::SchemaUpgrade::Outcome(data::Session &)> upgrade)
{
    d->upgrade = std::move(upgrade);
}

ui::Frame *Main::frame() const
{
    return d->frame.get();
}

QString Main::frameTitle(int organisation, const QString &version, const QString &name,
                         bool viewAllowed)
{
    QString title = profile().titlePattern.arg(organisation, 3, 10, QLatin1Char('0'))
                        .arg(version.trimmed(), name.trimmed());
    if (viewAllowed)
        title += profile().viewAllowedMark;
    return title;
}

Main::Outcome Main::start()
{
    ui::ErrorManager::instance().setProcedureName(QStringLiteral("Main"));
    ui::AppState &state = ui::AppState::instance();
    setProfile(d->profile);
    // The files are checked as this start opens them, whatever an earlier
    // start in the same process (a test's) found of them.
    data::FileChecks::instance().restart();
    data::FileChecks::instance().setDamageListener([this](const data::Error &damage) { tellDamage(this, damage); });
    data::FileChecks::instance().setWaiter(&showFileCheckWait);
    // A large file's check begins when the program first waits for the
    // user: it reads on a thread of its own at the idle priority, yet the
    // pages it reads and the processor it takes whenever the start waits
    // (for a paint) would slow the start.
    // (The start's own windows wait too: the first wait that counts is the
    // one after the start.)
    data::FileChecks::instance().deferChecks(true);
    const std::unique_ptr<Main, void (*)(Main *)> checkOnceIdle(this, [](Main *main) {
        if (QAbstractEventDispatcher *loop = QAbstractEventDispatcher::instance())
            connect(loop, &QAbstractEventDispatcher::aboutToBlock, main,
                    [] { data::FileChecks::instance().deferChecks(false); }, Qt::SingleShotConnection);
        else
            data::FileChecks::instance().deferChecks(false);
    });
    const Profile &p = d->profile;
    // The program's icon is every window's, the start's own before the frame's.
    if (p.programIcon) {
        d->programIcon = p.programIcon();
        QApplication::setWindowIcon(d->programIcon);
    }
    // The opening picture is drawn here, beside the program's icon and with
    // the same painter code, and shown only once the databases are open:
    // drawn between their statements, it would push the engine's code out of
    // the processor's caches.
    const QPixmap openingPicture = services().useDatabase && p.openingImage ? p.openingImage() : QPixmap();
    state.setProgramName(p.programName);
    state.setVersion(p.version);
    state.resetPeriod();
    reportui::setProcedureDocuments(p.reportDocumentsCreator);
    createWorkingFolders(p);

    const QString folder = dataFolder();
    core::InstallationSettings installation;
    // Unread, the installation would start on its defaults: the embedded
    // databases, made empty in the data folder, in place of the servers the
    // file names.
    if (QString why; !installation.load(&why)) {
        ui::MessageBox::beep();
        ui::MessageBox::show(QStringLiteral("Podešavanja instalacije nisu pročitana, pa program ne zna na kom serveru "
                                            "su baze podataka. Program se zatvara; uklonite uzrok (ili vratite "
                                            "rezervnu kopiju te datoteke, ili je upišite pri instalaciji programa), "
                                            "pa pokrenite program ponovo.\n\n")
                                 + why,
                             QStringLiteral("Podešavanja instalacije"), ui::MessageIcon::Error, QStringLiteral("&OK"), 1,
                             false);
        return Outcome::Halted;
    }
    if (services().useDatabase)
        prepareInstallation(installation, folder);

    // Under a remote display the version is not checked at start.
    // At start a profile may end the program after any accepted update.
    const AfterUpdate atStart = p.acceptedUpdateEndsStart ? AfterUpdate::EndAlways : p.afterUpdate;
    if (!services().remoteDisplay && updateEndsProgram(checkVersion(installation), atStart))
        return Outcome::Halted;

    FrameRights rights{.loggedIn = true, .administrator = true};
    if (services().useDatabase) {
        DatabaseOpening opening(installation, folder);
        opening.setSchemaUpgrade(d->upgrade);
        switch (opening.run()) {
        case DatabaseOpening::Outcome::Cancelled:
            return Outcome::Cancelled;
        case DatabaseOpening::Outcome::Failed:
            return Outcome::Halted;
        case DatabaseOpening::Outcome::Connected:
            break;
        }
        d->session = opening.session();
        // Every procedure the frame starts works in a session of its own.
        const data::ConnectionSettings settings = opening.settings();
        const data::Dictionary *dictionary = p.tables.dictionary;
        d->registry->setSessionFactory([settings, dictionary](const QString &) {
            return std::make_shared<data::Session>(*dictionary, settings);
        });
        std::unique_ptr<QLabel> image;
        if (!openingPicture.isNull()) {
            image = std::make_unique<QLabel>(nullptr, Qt::SplashScreen);
            image->setObjectName(QStringLiteral("OpeningImage"));
            image->setPixmap(openingPicture);
            image->show();
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        if (p.organisationSettings) {
            QString failure = loadSettings(*d->session, state);
            if (failure.isEmpty())
                failure = loadLockDates(*d->session, state);
            if (!failure.isEmpty()) {
                image.reset();
                d->session.reset();
                ui::MessageBox::beep();
                ui::MessageBox::show(failure, QString(), ui::MessageIcon::Error, QStringLiteral("&OK"), 1, false);
                return Outcome::Halted;
            }
        } else {
            state.setOrganisationName(p.organisationName ? p.organisationName() : QString());
        }
        if (!p.viewAllowedSetting.isEmpty()) {
            const bool allowed = p.viewAllowed && p.viewAllowed(*d->session, state.setting(p.registrationSetting));
            state.setSetting(p.viewAllowedSetting, allowed ? QStringLiteral("1") : QStringLiteral("0"));
        }
        if (p.afterSettings)
            p.afterSettings(*d->session, state);
        image.reset();
        // Nobody is logged in until the login has run.
        state.setLogin(ui::Login{});
        rights = FrameRights{.loggedIn = false, .administrator = false};
    } else {
        ui::Login login;
        login.user = QStringLiteral("99");
        login.administrator = true;
        login.confirmed = true;
        state.setLogin(login);
    }

    // Forms ask the login what the user may do with them.
    ui::setFormAccessCheck(&formAccess);
    openFrame(rights, installation);
    if (d->session)
        applyFrameRights(*d->frame, logIn(*d->session, state, d->frame.get()));
    return Outcome::Opened;
}

void Main::openFrame(const FrameRights &rights, const core::InstallationSettings &installation)
{
    ui::AppState &state = ui::AppState::instance();
    const Profile &p = d->profile;
    d->frame = std::make_unique<ui::Frame>(p.frame(), *d->registry);
    ui::Frame &frame = *d->frame;
    if (p.programIcon)
        frame.setWindowIcon(d->programIcon.isNull() ? p.programIcon() : d->programIcon);
    if (p.toolbarIcon) {
        for (const QString &procedure : p.iconButtons) {
            if (QAction *button = frame.action(QStringLiteral("toolbar:") + procedure))
                button->setIcon(p.toolbarIcon(procedure));
        }
    }
    if (services().remoteDisplay) {
        for (const QString &item : p.hiddenUnderRemoteDisplay)
            frame.setItemVisible(item, false);
    }
    if (!p.hiddenWhenNamed.isEmpty() && !state.organisationName().trimmed().isEmpty())
        frame.setItemVisible(p.hiddenWhenNamed, false);
    frame.setWindowTitle(p.title ? p.title(state)
                                 : frameTitle(state.organisationNumber(), state.version(), state.organisationName(),
                                              !p.viewAllowedSetting.isEmpty()
                                                  && state.setting(p.viewAllowedSetting) == u"1"));
    applyFrameRights(frame, rights);
    if (p.frameReady)
        p.frameReady(frame);

    if (p.hiddenUnlockKey) {
        auto *hiddenKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), &frame);
        hiddenKey->setContext(Qt::WindowShortcut);
        connect(hiddenKey, &QShortcut::activated, &frame, [&frame] { unlockHiddenItems(frame); });
    }

    // The keys come from the installation settings the start has loaded.
    for (const UnlockKey &unlock : p.unlockKeys) {
        const QKeySequence keys = unlockKeySequence(installation, unlock);
        if (keys.isEmpty())
            continue;
        auto *shortcut = new QShortcut(keys, &frame);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, &frame, [&frame, unlock] {
            for (const QString &item : unlock.enabled)
                frame.setItemEnabled(item, true);
            for (const QString &item : unlock.shown)
                frame.setItemVisible(item, true);
        });
    }

    frame.open();
    if (d->showSplash && !services().remoteDisplay) {
        auto *splash = new SplashWindow(p.splashTitle, state.organisationName(), &frame);
        splash->show();
    }
}

} // namespace common
