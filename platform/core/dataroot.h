#pragma once
// Where the programs keep their files. The shared tree is the data root
// (C:\Tolvenk on Windows, ~/Tolvenk elsewhere) with TEMP, XML, KVIRN,
// KVIRN_ARH and MLIST (one sub-folder per species); beside it each program
// has a per-user folder for its INI file and local files, and the computer
// has one folder for LOGIN_DRVK.INI.
//
// The root moves with the installation setting for it (setConfiguredRoot at
// start-up), or, for tests, with the environment variable HERDBOOK_DATA_ROOT;
// the variable also moves the per-user folders, the folder of LOGIN_DRVK.INI
// and the installation settings under the root, so a test touches nothing
// outside it.

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace core {

class DataRoot
{
public:
    enum class Folder { Temp, Xml, Kvirn, KvirnArchive, MList };

    // The root folder, without a trailing separator.
    static QString root();
    // The root that the installation settings name; empty for the default.
    static void setConfiguredRoot(const QString &root);
    // True when HERDBOOK_DATA_ROOT moves everything (tests).
    static bool isIsolated();

    static QString folder(Folder folder);
    static QString temp() { return folder(Folder::Temp); }
    static QString xml() { return folder(Folder::Xml); }
    static QString kvirn() { return folder(Folder::Kvirn); }
    static QString kvirnArchive() { return folder(Folder::KvirnArchive); }
    static QString mlist() { return folder(Folder::MList); }
    // MLIST's sub-folder for `species` (the program's own: KRAVE, TOV, ...;
    // any case, always spelt in capitals).
    static QString mlistFolder(const QString &species);

    // Creates the root, its folders and MLIST's folders for `species` (those
    // the running program writes into) when missing. False, with the folder
    // that could not be made in `failedPath`, when one cannot be created.
    static bool createFolders(const QStringList &species = {}, QString *failedPath = nullptr);
    // Makes the folder `path` (and its parents) when it is missing; true when
    // it is there afterwards. A folder that is there already is only looked
    // at, not made again.
    static bool makeFolder(const QString &path);

    // The local path of a path written as on Windows: "C:\Tolvenk\XML\a.xml"
    // (any case, either slash) becomes <root>/XML/a.xml, the known folder
    // names (and MLIST's species folders) spelt as createFolders() makes them. Any other path is returned
    // as it was.
    static QString resolve(const QString &windowsPath);

    // Where a program's per-user folder lies.
    enum class UserBase {
        AppData,       // the user's (roaming) application-data folder
        Documents,     // the user's documents folder
        ProgramFolder  // the program's own folder on Windows (the application-data folder elsewhere)
    };
    // A program's per-user folder, where its INI file and local files live:
    // `relative` ("Tolvenk/Dravena") under `base`. Each program names its own
    // (several programs may share one).
    static QString userFolder(UserBase base, const QString &relative);
    // The folder of the computer's shared LOGIN_DRVK.INI and LOGIN_FARM.INI:
    // the Windows folder on Windows, the user's configuration folder
    // (~/.config/Tolvenk) elsewhere.
    static QString loginIniFolder();
    static QString loginIniPath(const QString &fileName = QStringLiteral("LOGIN_DRVK.INI"));
    // The file of the installation settings (see InstallationSettings).
    static QString installationSettingsPath();
};

} // namespace core
