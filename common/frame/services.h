#pragma once
// Where the frame's start-up and procedures reach what lies outside the
// program: the version database and the local check file, the updater, and
// the end of the program. The program's start installs the real ones; tests
// install their own.

#include <QtCore/QString>

#include <functional>
#include <memory>

namespace core {
class InstallationSettings;
}

namespace common {

class VersionDatabase;
class VersionCheckFile;

struct Services
{
    // Whether the start connects to the organisation's database (the
    // connection window, settings, lock dates and login); without it the
    // frame opens for the administrator on no data (tests of the frame alone).
    bool useDatabase = true;
    // The version database the installation's settings name (as loaded by
    // the caller); null (or none) when it cannot be reached.
    std::function<std::unique_ptr<VersionDatabase>(const core::InstallationSettings &)> versionDatabase;
    // The local file that keeps the day the update was last offered.
    std::function<std::unique_ptr<VersionCheckFile>()> versionCheckFile;
    // Starts the updater; true when it runs. By default the command of the
    // installation's settings.
    std::function<bool()> startUpdater;
    // Ends the running program (after the updater started from the menu).
    std::function<void()> halt;
    // The program's windows are shown on a screen of another computer: no
    // version check at start, no splash window, and the profile's
    // hiddenUnderRemoteDisplay items hidden. A program's main that knows
    // such screens sets it before the start; it stays for the run.
    bool remoteDisplay = false;
    // Starts the remote-help tool without waiting; true when it runs. By
    // default the installation's command for "remotehelp".
    std::function<bool()> startRemoteHelp;
};

// The folder of the program's own files: its INI file, the local files and
// the embedded databases.
QString dataFolder();

// The services in use; defaults for what nobody installed.
Services &services();
// Back to the defaults.
void resetServices();

} // namespace common
