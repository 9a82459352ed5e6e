#pragma once
// Where the frame's start-up and procedures reach what lies outside the
// program: the version database and the local check file, the updater, and
// the end of the program. The program's start installs the real ones; tests
// install their own.

#include <functional>
#include <memory>

namespace krave {

class VersionDatabase;
class VersionCheckFile;

struct Services
{
    // The version database; null (or none) when it cannot be reached.
    std::function<std::unique_ptr<VersionDatabase>()> versionDatabase;
    // The local file that keeps the day the update was last offered.
    std::function<std::unique_ptr<VersionCheckFile>()> versionCheckFile;
    // Starts the updater; true when it runs. By default the command of the
    // installation's settings.
    std::function<bool()> startUpdater;
    // Ends the running program (after the updater started from the menu).
    std::function<void()> halt;
};

// The services in use; defaults for what nobody installed.
Services &services();
// Back to the defaults.
void resetServices();

} // namespace krave
