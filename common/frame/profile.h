#pragma once
// What makes one herd-book program of the shell: its names and version, where
// its files live, what its connection window, frame and splash show, its
// settings rows and locked periods, which of the start's steps apply, the
// tables the start reads and writes (ShellTables, made for the program's own
// record types by shellTables<Records>() of shelltables.h) and its hooks. A program is its profile, its dictionary and
// its procedures; main() hands the profile to common::Main. Its schema steps
// and old-file layouts are the administration's (common/admin) to run.

#include "shelloperations.h"

#include "common/schema/oldfilemigration.h"
#include "common/schema/schemasteps.h"

#include "platform/core/dataroot.h"
#include "platform/data/schemaupgrade.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>

#include <functional>

namespace core { class InstallationSettings; }
namespace data { class Session; }
namespace ui {
class AppState;
class Frame;
struct FrameDeclaration;
} // namespace ui

namespace common {

// A settings row the program knows (rows of the settings table: number,
// caption, value).
struct SettingRow
{
    int number;
    const char *caption;     // written when the row is created
    const char *name;        // the application state's name of its value; null: none
    int width;               // the value is cut to this many characters
    bool upperCase;          // the value is read in capitals
};

// A locked period: its row in the locked-periods table and the application
// state's lock date it sets.
struct LockRow
{
    int number;
    const char *lockDate;
    const char *caption;     // written when the locked-periods list seeds the row
};

// Which menus the login opens and closes (keys of ui::Frame: a submenu's
// text without the accelerator, a procedure's name, "toolbar:" and a
// procedure for a large button).
struct FrameRightsKeys
{
    // Disabled until somebody logged in.
    QStringList closedUntilLogin;
    // Hidden for anybody but an administrator.
    QStringList hiddenForOthers;
    // Disabled for anybody but an administrator; the hidden key opens them again.
    QStringList lockedForOthers;
    // The administrator's procedures: disabled for the others, and refusing to open.
    QStringList administratorProcedures;
    // Shown by the hidden key (Ctrl+O) for an administrator.
    QStringList shownByHiddenKey;
};

// A key combination the frame listens for: an installation setting (section
// "UnlockKeys", key `setting`; `defaultKeys` when the installation names none)
// that enables and shows items of the frame until the program ends.
struct UnlockKey
{
    QString setting;
    QString defaultKeys;     // QKeySequence's portable text: "Ctrl+Alt+O"
    QStringList enabled;     // items (or menus) it enables
    QStringList shown;       // items it shows
};

// What the program does once the updater started.
enum class AfterUpdate {
    EndProgram,
    GoOn,
    // An accepted update ends the program whatever followed: also for a
    // blocked computer and after an updater that did not start (told). On
    // demand the open windows close first; one kept open cancels the update.
    EndAlways
};

struct Profile
{
    // --- names ---
    QString programName;             // "Krave": the INI file's name, the application state's program
    QString version;                 // "3.1.29"
    QString programCode;             // "krave": the program in the version database and the start log
    // The program in the start log when it differs from its code in the
    // version database (empty: programCode).
    QString startLogCode;
    QString iniFileName;             // "Krave.INI"

    // --- files ---
    core::DataRoot::UserBase folderBase = core::DataRoot::UserBase::AppData;
    QString folder;                  // under the base: "Tolvenk/Dravena"
    QStringList mlistFolders;        // the shared data root's MLIST folders it writes into: "KRAVE"
    // The MLIST folders are made only together with a new MLIST (an MLIST that
    // exists is left as it is).
    bool mlistFoldersOnlyWithNewMlist = false;
    // The program's own MLIST folder, made at every start when missing, also
    // in an MLIST that exists (empty: none beyond mlistFolders).
    QString ownMlistFolder;
    bool xmlFolder = true;           // the data root's XML folder is made at start
    QString loginIniFile = QStringLiteral("LOGIN_DRVK.INI");   // server, login name and port of this computer

    // --- what the windows show ---
    // The frame's title with the organisation: %1 its number (three digits),
    // %2 the version, %3 its name.
    QString titlePattern;
    // Added to the title when the organisation lets the regional and main
    // organisation view its sheets (empty: nothing is added).
    QString viewAllowedMark;
    // The frame's title made by the program in place of titlePattern's (with
    // its mark), once the settings are read.
    std::function<QString(const ui::AppState &)> title;
    QString connectionLabel;         // the program's name in the connection window: "KRAVE"
    QString databasePrefix = QStringLiteral("DRVC_");   // the organisation's database: prefix and three digits
    QString splashTitle;             // the splash window's first line
    QString splashTitleFont;         // its font family (empty: the window's own)
    int splashNameLength = 0;        // the organisation's name cut to so many characters (0: whole)
    QString loginTitle;              // the login window's title
    std::function<QIcon()> programIcon;   // every window's, from the start's first window on
    // The large toolbar buttons' icons by procedure (null icon: the default).
    std::function<QIcon(const QString &procedure)> toolbarIcon;
    QStringList iconButtons;         // the procedures whose large buttons get toolbarIcon()

    // --- the frame ---
    std::function<ui::FrameDeclaration()> frame;
    FrameRightsKeys rights;
    // Hidden once the organisation has a name (the migration from the old program).
    QString hiddenWhenNamed;
    // Called once the frame is made, before it opens (the print set-up and the like).
    std::function<void(ui::Frame &)> frameReady;

    // --- settings and locked periods ---
    QList<SettingRow> settingRows;
    int organisationNameRow = 2;     // its value is the organisation's name
    int captionKeptRow = 1;          // its caption is written again when it differs
    int financeDateRow = 0;          // its date (dd/mm/yy) is the lock date below; 0: none
    QString financeLockDate;
    QString loginSetting;            // the setting that switches the login on with "DA"
    QString viewAllowedSetting;      // the setting that keeps "1"/"0" from viewAllowed
    QString registrationSetting;     // the setting with the organisation's registration number
    QList<LockRow> lockRows;
    // The settings' form: the row number's prompt and picture, and the
    // caption's prompt (empty: the caption is shown as text beside nothing).
    QString settingsNumberPrompt = QStringLiteral("RB:");
    QString settingsNumberPicture = QStringLiteral("@n-6");
    QString settingsCaptionPrompt = QStringLiteral("Opis:");
    // The caption may be typed over in the form (a row the user adds gets his
    // own); otherwise it is shown only, and the start writes the known ones.
    bool settingsCaptionTyped = false;
    // The settings list without its buttons but "&Close" (and its form
    // without "&Help"): viewing, adding, changing and deleting through the
    // toolbar, the keys and a double click.
    bool settingsButtonsHidden = false;
    // The settings list's locator on the row number: each typed digit moves
    // to the first row that begins with it (else typed digits accumulate).
    bool settingsStepLocator = false;

    // --- switches ---
    bool userLogin = true;           // the settings can ask for the assistants' login
    QString userWithoutLogin = QStringLiteral("99");   // the assistant's code when nobody logs in
    bool splash = true;              // the splash window over the opened frame
    // The creator of a report's PDF file whose procedure names no document
    // information of its own; such a file then names the procedure as its
    // producer and subject (empty: it carries none).
    QString reportDocumentsCreator;
    // A small window with this picture while the start reads its settings
    // after the login (a null picture: none).
    std::function<QPixmap()> openingImage;
    bool blockList = true;           // a blocked computer does not start the updater
    bool blockListOnDemand = true;   // File / Update consults it too (false: only the start does)
    bool hiddenUnlockKey = true;     // Ctrl+O opens the locked menus for an administrator
    QList<UnlockKey> unlockKeys;     // further keys of the installation (none: none)
    // The version table's key orders versions without regard to letter case:
    // 3.1.29b comes before 3.1.29C, and a listed "3.1.29A" is the version
    // offered to 3.1.29a (false: upper case sorts first). Only the exact text
    // makes a version current either way.
    bool versionKeyIgnoresCase = false;
    // The notes window follows the version table's key read: with no later
    // version of this program listed, an empty notes window still opens
    // unless a row of a program after this one in the key's order follows.
    bool notesWhenNothingFollows = false;
    // On demand, a current version is still offered the updater after its
    // notes and the "up to date" message (no request is recorded).
    bool offerUpdateWhenCurrent = false;
    // How File / Update asks where a program words it otherwise: the caption
    // and buttons of the offer made without the version server, the buttons
    // of the offers after the comparison and their default for a version
    // behind (1: the first), and, for a current version, the "up to date"
    // message before its notes (false: the notes first).
    QString offlineUpdateCaption = QString::fromUtf8("AŽURIRANJE PROGRAMA");
    QString offlineUpdateButtons = QStringLiteral("&Yes|&No");
    QString updateButtons = QStringLiteral("Da|Ne");
    int outdatedUpdateDefault = 1;
    bool upToDateBeforeNotes = false;
    // On demand, a current version whose notes are empty still opens the
    // notes window (false: the window opens only for notes to show).
    bool emptyNotesOfCurrent = false;
    // On demand too, notesWhenNothingFollows opens the empty notes window
    // (false: only at start).
    bool emptyNotesOnDemand = true;
    // A line under the version in File / Update's waiting window (empty: none).
    QString updateWaitLabel;
    // At start the update is asked with the exclamation icon (false: the
    // question icon).
    bool startUpdateExclamation = false;
    // At start an accepted update ends the program whatever follows it: a
    // blocked computer, and an updater that did not start (told first), end
    // it too. afterUpdate then says only what the menu's check does.
    bool acceptedUpdateEndsStart = false;
    // The procedure name of the version check on demand (File / Update).
    QString versionCheckProcedure = QStringLiteral("ProveraVerzije");
    // A cancelled connection window still logs the start when the organisation's
    // number is known (the program then ends as after any cancel).
    bool startLogWhenCancelled = false;
    // The application state's setting that keeps "1" when the central start
    // log answered at this start, else "0" (empty: none is kept).
    QString centralReachedSetting;
    // A start log that cannot be reached is told as the central code lists
    // being out of reach (false: the program keeps no central code lists and
    // goes on without a word).
    bool tellStartLogUnreachable = true;
    AfterUpdate afterUpdate = AfterUpdate::EndProgram;

    // --- the tables of the start ---
    ShellTables tables;

    // --- hooks ---
    // After the settings and lock dates are read, before the login.
    std::function<void(data::Session &, ui::AppState &)> afterSettings;
    // Whether the organisation lets the regional and main organisation view
    // its sheets (by its registration number); none: never.
    std::function<bool(data::Session &, const QString &registrationNumber)> viewAllowed;
    // Brings an older organisation database up to the program's schema; run
    // right after the database answered, before any other table opens. The
    // trigger of the schema steps below: common::upgradeAtOpening(schemaSteps).
    std::function<data::SchemaUpgrade::Outcome(data::Session &)> schemaUpgrade;

    // --- a program that only reads its organisation's database ---
    // (the farm program: the organisation from a file of its own, nothing
    // created or altered in the organisation's database, no settings rows)
    // The organisation's number from elsewhere than the number file; none:
    // the number file of the data folder.
    std::function<int(const QString &dataFolder)> organisationNumber;
    // A first start on the embedded default, in place of the number file of
    // organisation 1.
    std::function<void(const QString &dataFolder, const core::InstallationSettings &)> firstStart;
    // Every later start on the embedded default (the installation may have
    // been set up by another program before this one first ran).
    std::function<void(const QString &dataFolder)> eachStart;
    // Where the embedded organisation database lies when not in the program's
    // own folder (another program's folder); none: the program's folder.
    std::function<QString()> embeddedDatabaseFolder;
    // Checks the organisation's database in place of opening the one-byte
    // table (made when missing) and the schema upgrade: the text of why it
    // will not serve, empty when it does. It creates and alters nothing.
    std::function<QString(data::Session &)> checkDatabase;
    // Whether the start reads the settings rows and lock dates.
    bool organisationSettings = true;
    // The organisation's name in the title, the splash and the start log when
    // the settings rows are not read (the connection window shows it too).
    std::function<QString()> organisationName;
    // Menu items hidden while the program runs under a remote display.
    QStringList hiddenUnderRemoteDisplay;

    // --- administration ---
    // The schema upgrade steps, the versions that brought them and the
    // conversion window's hint lines (none: the program has no steps).
    SchemaSteps schemaSteps;
    // The previous program generation's files: their layouts, the dictionary
    // of their tables and the rules of single files (none: nothing to take over).
    OldFileMigration oldFiles;
};

// The profile of the running program (set by common::Main, and by tests).
const Profile &profile();
void setProfile(const Profile &profile);

} // namespace common
