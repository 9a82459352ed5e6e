#include "kravemain.h"

#include "connectionwindow.h"
#include "databaseopening.h"
#include "framerights.h"
#include "kraveicons.h"
#include "kravemenu.h"
#include "kraveprogram.h"
#include "kraveservices.h"
#include "login.h"
#include "organisationsettings.h"
#include "splashwindow.h"
#include "versionstore.h"
#include "versioncheck.h"

#include "krave_dict/dictionary.h"
#include "krave_dict/register.h"
#include "krave_dict/transfer.h"

#include "platform/core/dataroot.h"
#include "platform/core/installationsettings.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/form/formaccess.h"
#include "platform/ui/frame.h"
#include "platform/ui/menudeclaration.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QFileInfo>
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

// A first start: the installation's settings are written with the embedded
// default, and on the embedded default the data folder gets the number file
// of organisation 1.
void prepareInstallation(core::InstallationSettings &installation, const QString &folder)
{
    if (!QFileInfo::exists(installation.path())) {
        installation.setDefaultServer(QStringLiteral("local"));
        installation.save();
    }
    const QString defaultServer = installation.defaultServer().trimmed();
    const bool embedded = defaultServer.isEmpty()
                          || defaultServer.compare(QLatin1String("local"), Qt::CaseInsensitive) == 0;
    if (embedded && !QFileInfo::exists(folder + QStringLiteral("/REGOOO.tbl")))
        writeOrganisationNumber(folder, 1);
    // An embedded version database made now lists this version as the current one.
    const core::DatabaseAddress versions =
        installation.database(core::InstallationSettings::Database::Version);
    const QString versionFile =
        folder + u'/' + (versions.database.isEmpty() ? QStringLiteral("VERZIJE") : versions.database)
        + QStringLiteral(".db");
    if (versions.isLocal() && !QFileInfo::exists(versionFile))
        registerCurrentVersion(installation, folder);
}

// Whether the organisation lets the regional and main organisation view its
// herd-book sheets, by its row in the central list of organisations.
bool viewAllowed(data::Session &session, const QString &registrationNumber)
{
    if (registrationNumber.trimmed().isEmpty())
        return false;
    data::TableAccess &table = session.access<OOOSIFRE>();
    if (!table.open())
        return false;
    OOOSIFRE &row = session.record<OOOSIFRE>();
    row.IDOOO = registrationNumber.trimmed();
    const bool allowed = table.fetch(OOOSIFRE::Key::PO_ID) && row.DOZVOLI_PREGLED != 0;
    table.close();
    return allowed;
}

// The pen "." stands for an animal kept in no pen.
void ensureNoPenRow(data::Session &session)
{
    data::TableAccess &table = session.access<BOKSOVI>();
    if (!table.open())
        return;
    BOKSOVI &row = session.record<BOKSOVI>();
    row.SIFRABOKSA = QStringLiteral(".");
    if (!table.fetch(BOKSOVI::Key::PO_SIFRI)) {
        table.clearBuffer();
        row.SIFRABOKSA = QStringLiteral(".");
        table.insert();
    }
    table.close();
}

} // namespace

struct Main::Private
{
    ui::ProcedureRegistry *registry = nullptr;
    std::unique_ptr<ui::Frame> frame;
    std::shared_ptr<data::Session> session;
    bool showSplash = true;
    SchemaUpgradeHook upgrade;
};

Main::Main(ui::ProcedureRegistry &registry, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->registry = &registry;
}

Main::~Main()
{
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

    const QString folder = dataFolder();
    core::InstallationSettings installation;
    installation.load();
    if (services().useDatabase)
        prepareInstallation(installation, folder);

    if (checkVersion() == VersionCheck::Result::UpdaterStarted)
        return Outcome::Halted;

    FrameRights rights{true, true};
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
        d->registry->setSessionFactory([settings](const QString &) {
            return std::make_shared<data::Session>(dictionary(), settings);
        });
        loadSettings(*d->session, state);
        loadLockDates(*d->session, state);
        state.setSetting(QString::fromLatin1(settings::kViewAllowed),
                         viewAllowed(*d->session,
                                     state.setting(QString::fromLatin1(settings::kRegistrationNumber)))
                             ? QStringLiteral("1")
                             : QStringLiteral("0"));
        ensureNoPenRow(*d->session);
        // Nobody is logged in until the login has run.
        state.setLogin(ui::Login{});
        rights = FrameRights{false, false};
    } else {
        ui::Login login;
        login.user = QStringLiteral("99");
        login.administrator = true;
        login.confirmed = true;
        state.setLogin(login);
    }

    // Forms ask the login what the user may do with them.
    ui::setFormAccessCheck(&formAccess);
    openFrame(rights);
    if (d->session)
        applyFrameRights(*d->frame, logIn(*d->session, state, d->frame.get()));
    return Outcome::Opened;
}

void Main::openFrame(const FrameRights &rights)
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
    frame.setWindowTitle(frameTitle(state.organisationNumber(), state.version(), state.organisationName(),
                                    state.setting(QString::fromLatin1(settings::kViewAllowed)) == u"1"));
    applyFrameRights(frame, rights);
    connectPrintSetup(frame);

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
