#pragma once
// The version check on the program's data: the version database where the
// installation puts it (by default an embedded file of the data folder) and
// the local check file CHKVER of the data folder.

#include <QtCore/QString>

#include <memory>

namespace core { class InstallationSettings; }

namespace common {

class VersionDatabase;
class VersionCheckFile;

std::unique_ptr<VersionDatabase> openVersionDatabase(const core::InstallationSettings &installation,
                                                     const QString &dataFolder);
std::unique_ptr<VersionCheckFile> openVersionCheckFile(const QString &dataFolder);

// Lists this program's version in the version database (a new embedded one).
bool registerCurrentVersion(const core::InstallationSettings &installation, const QString &dataFolder);

} // namespace common
