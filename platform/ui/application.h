#pragma once
// What every program does at its start and end: finds or creates its per-user
// data folder and its INI file there, creates the process-wide error manager,
// INI manager and application state (with the user and workstation names),
// and at the end releases everything in the reverse order of its creation.
//
//   int main(int argc, char **argv)
//   {
//       QApplication qt(argc, argv);
//       ui::Application program({.name = "Krave", .version = "3.1.29",
//                                .subfolder = "Tolvenk/Dravena", .iconPath = ":/krave.ico"});
//       program.start();
//       return runMain(program);   // the program's Main: frame, connection, event loop
//   }

#include <QtCore/QString>

#include <functional>
#include <memory>

namespace ui {

class AppState;
class ErrorManager;
class IniManager;
class ProcedureRegistry;

// Where a program keeps its per-user data folder.
enum class DataFolderBase {
    RoamingAppData, // the user's (roaming) application-data folder
    Documents,      // the user's documents folder
    ProgramFolder   // the folder of the program itself
};

struct ProgramInfo
{
    QString name;                 // "Krave"
    QString version;              // "3.1.29"
    DataFolderBase base = DataFolderBase::RoamingAppData;
    QString subfolder;            // inside the base: "Tolvenk/Dravena"
    QString iniFileName;          // "Krave.INI"; the name followed by ".INI" when empty
    QString iconPath;             // the program's icon
};

class Application
{
public:
    // `baseFolder` replaces the base folder (tests, portable installs).
    explicit Application(const ProgramInfo &program, const QString &baseFolder = QString());
    // Releases what start() and atShutdown() set up, newest first.
    ~Application();
    Application(const Application &) = delete;
    Application &operator=(const Application &) = delete;

    // The program's application while one exists.
    static Application *instance();

    // Creates the data folder and the INI file when missing, then the error
    // manager, the INI manager and the application state. False when the data
    // folder could not be created (the program goes on, keeping its INI values
    // in memory).
    bool start();

    const ProgramInfo &program() const;
    QString dataFolder() const;
    QString iniPath() const;

    ErrorManager &errors();
    IniManager &ini();
    AppState &state();
    ProcedureRegistry &procedures();

    // Registers a release step; the steps run at the end, the latest first,
    // before the objects start() created.
    void atShutdown(std::function<void()> release);
    // Runs the release steps now (the destructor does it otherwise).
    void shutdown();

    // The base folder of a kind on this system.
    static QString baseFolder(DataFolderBase base);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace ui
