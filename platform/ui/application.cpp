/*
 * Brings up and takes down what a program shares across its whole run. The constructor only
 * settles names and paths; start() then makes the data folder and builds the error manager, the
 * INI manager and the state in that order, since later ones may report through earlier ones.
 * shutdown() runs the registered release steps first, while those objects still exist, and then
 * drops the objects in reverse. Before start() and after shutdown() the accessors fall back to
 * each class's own instance().
 */
#include "application.h"

#include "appstate.h"
#include "desktop.h"
#include "dialogtexts.h"
#include "errormanager.h"
#include "inimanager.h"
#include "procedureregistry.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtGui/QIcon>
#include <QtWidgets/QApplication>

#include <vector>

namespace ui {

namespace {
Application *g_current = nullptr;
}

struct Application::Private
{
    ProgramInfo program;
    QString base;
    QString dataFolder;
    std::unique_ptr<ErrorManager> errors;
    std::unique_ptr<IniManager> ini;
    std::unique_ptr<AppState> state;
    std::vector<std::function<void()>> releases; // run newest first
    bool shutDown = false;
};

Application::Application(const ProgramInfo &program, const QString &baseFolder)
    : d(std::make_unique<Private>())
{
    d->program = program;
    if (d->program.iniFileName.isEmpty())
        d->program.iniFileName = program.name + QStringLiteral(".INI");
    // The call is qualified because the parameter baseFolder hides the static function of the same
    // name.
    d->base = baseFolder.isEmpty() ? Application::baseFolder(program.base) : baseFolder;
    // An empty subfolder leaves a trailing slash that cleanPath removes: "C:/Data" and "" give
    // "C:/Data", while "C:/Data" and "A/B" give "C:/Data/A/B".
    d->dataFolder = QDir::cleanPath(d->base + QLatin1Char('/') + program.subfolder);
    // The first application alive keeps the slot; one made while it exists never becomes
    // instance().
    if (!g_current)
        g_current = this;
}

Application::~Application()
{
    shutdown();
    if (g_current == this)
        g_current = nullptr;
}

Application *Application::instance()
{
    return g_current;
}

QString Application::baseFolder(DataFolderBase base)
{
    switch (base) {
    case DataFolderBase::RoamingAppData: {
        const QString roaming = qEnvironmentVariable("APPDATA");
        if (!roaming.isEmpty())
            return QDir::fromNativeSeparators(roaming);
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    }
    case DataFolderBase::Documents:
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    case DataFolderBase::ProgramFolder:
        return QCoreApplication::applicationDirPath();
    }
    // Reached only for a value outside the enumerators, as each case returns.
    return QDir::homePath();
}

bool Application::start()
{
    // The error manager first: everything after it may report.
    d->errors = std::make_unique<ErrorManager>();

    const bool folderReady = QDir().mkpath(d->dataFolder);
    if (!folderReady)
        qWarning("Application: cannot create the data folder %s", qPrintable(d->dataFolder));
    // Without a folder the manager gets an empty path, so start() can still go on to the state.
    d->ini = std::make_unique<IniManager>(folderReady ? iniPath() : QString());
    if (folderReady && !QFileInfo::exists(iniPath()))
        d->ini->update(QStringLiteral("Main"), QStringLiteral("Program"), d->program.name);

    d->state = std::make_unique<AppState>();
    d->state->setProgramName(d->program.name);
    d->state->setVersion(d->program.version);
    d->state->setUserName(desktopUserName());
    d->state->setWorkstationName(workstationName());
    d->state->resetPeriod();

    // Names, dialog texts and icon need the Qt application object, so it must exist before start()
    // for them to take effect.
    if (qApp) {
        QCoreApplication::setApplicationName(d->program.name);
        QCoreApplication::setApplicationVersion(d->program.version);
        installDialogTexts();
        if (!d->program.iconPath.isEmpty())
            QApplication::setWindowIcon(QIcon(d->program.iconPath));
    }
    return folderReady;
}

const ProgramInfo &Application::program() const
{
    return d->program;
}

QString Application::dataFolder() const
{
    return d->dataFolder;
}

QString Application::iniPath() const
{
    return d->dataFolder + QLatin1Char('/') + d->program.iniFileName;
}

ErrorManager &Application::errors()
{
    return d->errors ? *d->errors : ErrorManager::instance();
}

IniManager &Application::ini()
{
    return d->ini ? *d->ini : IniManager::instance();
}

AppState &Application::state()
{
    return d->state ? *d->state : AppState::instance();
}

ProcedureRegistry &Application::procedures()
{
    return ProcedureRegistry::program();
}

void Application::atShutdown(std::function<void()> release)
{
    // An empty function is dropped here, because calling it in shutdown() would throw.
    if (release)
        d->releases.push_back(std::move(release));
}

void Application::shutdown()
{
    if (d->shutDown)
        return;
    // Set before the steps run, so that a step calling shutdown() returns at once instead of
    // re-entering the loop.
    d->shutDown = true;
    while (!d->releases.empty()) {
        // Taken off the list before it runs: a step may register another, which then runs next.
        auto release = std::move(d->releases.back());
        d->releases.pop_back();
        release();
    }
    // Reverse order of start(): state, INI manager, error manager.
    d->state.reset();
    d->ini.reset();
    d->errors.reset();
}

} // namespace ui
