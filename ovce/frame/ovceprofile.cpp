#include "ovceprofile.h"

#include "ovcemenu.h"
#include "schemasteps.h"
#include "shellrecords.h"

#include "ovce_dict/dictionary.h"
#include "ovce_dict/tables/GOOLOG.h"
#include "ovce_dict/tables/OOOSIFRE.h"

#include "common/frame/drawnicons.h"
#include "common/frame/services.h"

#include "platform/core/inifile.h"
#include "platform/core/installationsettings.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"
#include "platform/ui/menudeclaration.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QRandomGenerator>
#include <QtCore/QTimer>
#include <QtGui/QIcon>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyle>
#include <QtWidgets/QSystemTrayIcon>

namespace ovce {

namespace {

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

RandomSource &randomSource()
{
    static RandomSource source;
    return source;
}

int drawDayShift()
{
    constexpr int lowest = 4;
    constexpr int highest = 6;
    const int drawn = randomSource() ? randomSource()(lowest, highest)
                                     : int(QRandomGenerator::global()->bounded(lowest, highest + 1));
    return qBound(lowest, drawn, highest);
}

// Whether the organisation lets the regional and main organisation look into
// its sheep's record sheets, by its row in the central list of organisations.
bool sheepViewAllowed(data::Session &session, const QString &registrationNumber)
{
    if (registrationNumber.trimmed().isEmpty())
        return false;
    data::TableAccess &table = session.access<OOOSIFRE>();
    if (!table.open())
        return false;
    OOOSIFRE &row = session.record<OOOSIFRE>();
    row.IDOOO = registrationNumber.trimmed();
    const bool allowed = table.fetch(OOOSIFRE::Key::PO_ID) && row.DOZVOLI_O != 0;
    table.close();
    return allowed;
}

// The registration with the main organisation, from row 2 of the local
// registration file; a missing row or a number outside 1-9998 is none.
void readRegistration(data::Session &session, ui::AppState &state)
{
    int number = 0;
    QString name;
    data::TableAccess &file = session.access<GOOLOG>();
    if (file.open()) {
        GOOLOG &row = session.record<GOOLOG>();
        row.RB = 2;
        if (file.fetch(GOOLOG::Key::PO_RB) && row.IDOOO >= 1 && row.IDOOO <= kHighestRegisteredNumber) {
            number = int(row.IDOOO);
            name = row.NAZIVOOO.trimmed();
        }
        file.close();
    }
    state.setSetting(QString::fromLatin1(settings::kRegisteredNumber), QString::number(number));
    state.setSetting(QString::fromLatin1(settings::kRegisteredName), name);
}

void afterSettings(data::Session &session, ui::AppState &state)
{
    readRegistration(session, state);
    state.setSetting(QString::fromLatin1(settings::kDayShift), QString::number(drawDayShift()));
}

// The icon in the notification area: "Preuzmi" starts the updater, "Close"
// takes the icon away.
void addTrayIcon(ui::Frame &frame)
{
    auto *tray = new QSystemTrayIcon(QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation), &frame);
    tray->setObjectName(QStringLiteral("trayIcon"));
    tray->setToolTip(QString::fromLatin1(kTrayTip));
    auto *menu = new QMenu(&frame);
    QObject::connect(menu->addAction(QStringLiteral("Preuzmi")), &QAction::triggered, &frame, [] {
        const std::function<bool()> &updater = common::services().startUpdater;
        if (!updater || !updater())
            ui::MessageBox::show(utf8("Program za ažuriranje nije mogao da se pokrene. Program nastavlja rad."),
                                 QString(), ui::MessageIcon::Exclamation);
    });
    QObject::connect(menu->addAction(QStringLiteral("Close")), &QAction::triggered, tray, &QSystemTrayIcon::hide);
    tray->setContextMenu(menu);
    if (QSystemTrayIcon::isSystemTrayAvailable())
        tray->show();
}

void frameReady(ui::Frame &frame)
{
    prepareFrame(frame);
    const ui::AppState &state = ui::AppState::instance();
    if (state.setting(QString::fromLatin1(settings::kRegisteredNumber)).toInt() == 0) {
        frame.setItemEnabled(utf8(menus::kGoo), false);
        // Told once the frame is on the screen.
        QTimer::singleShot(0, &frame, [] { ui::MessageBox::show(utf8(kRegisterMessage)); });
    }
    addTrayIcon(frame);
}

QIcon toolbarIcon(const QString &procedure)
{
    if (procedure == u"BrowseVLASNICI")
        return common::icons::member();
    if (procedure == u"BrowseOvce")
        return common::icons::recordCard();
    return QIcon();
}

// The installation's version settings; a row outside 1-255 is none.
struct VersionSettings
{
    QString version;
    QString programCode;
    int checkRow = 0;
};

VersionSettings readVersionSettings()
{
    core::InstallationSettings installationFile;
    core::IniFile ini(installationFile.path(), core::CodePage::Utf8);
    ini.load();
    const QString section = QString::fromLatin1(installation::kSection);
    VersionSettings v;
    v.version = ini.value(section, QString::fromLatin1(installation::kVersion)).trimmed();
    v.programCode = ini.value(section, QString::fromLatin1(installation::kProgramCode)).trimmed();
    bool number = false;
    const int row = ini.value(section, QString::fromLatin1(installation::kCheckRow)).trimmed().toInt(&number);
    v.checkRow = number && row >= 1 && row <= 255 ? row : 0;
    return v;
}

} // namespace

QString frameTitle(const ui::AppState &state)
{
    QString title = QStringLiteral("OVCE ") + state.version().trimmed() + QStringLiteral(" - ")
                    + state.setting(QString::fromLatin1(settings::kRegisteredName)).trimmed();
    if (state.setting(QString::fromLatin1(settings::kViewAllowed)) == u"1")
        title += QStringLiteral(" ***");
    return title;
}

void setRandomSource(RandomSource source)
{
    randomSource() = std::move(source);
}

common::ShellTables shellTables(int checkRow)
{
    return common::shellTables<ShellRecords>(dictionary(), checkRow);
}

common::Profile profile()
{
    const VersionSettings versions = readVersionSettings();
    common::Profile p;
    p.programName = QString::fromLatin1(kProgramName);
    p.version = versions.version;
    // Without all three the version cannot be looked up: both checks say so.
    p.programCode = versions.checkRow > 0 && !versions.version.isEmpty() ? versions.programCode : QString();
    p.startLogCode = QString::fromLatin1(kStartLogCode);
    p.iniFileName = QStringLiteral("Ovce.INI");
    p.folderBase = core::DataRoot::UserBase::AppData;
    p.folder = QStringLiteral("Tolvenk/Ovce");
    p.mlistFolders = {QStringLiteral("OVCE")};

    p.title = &frameTitle;
    p.connectionLabel = QStringLiteral("OVCE");
    p.splashTitle = utf8(kFrameTitle);
    p.toolbarIcon = &toolbarIcon;
    p.iconButtons = {QStringLiteral("BrowseOvce"), QStringLiteral("BrowseVLASNICI")};
    p.frame = &frameDeclaration;
    p.frameReady = &frameReady;
    p.exactVersion = true;
    p.offerUpdateWhenCurrent = true;
    p.blockList = false;

    // Everybody works as the administrator: the program has no users' login.
    p.userLogin = false;
    p.hiddenUnlockKey = false;
    p.unlockKeys = {
        {QString::fromLatin1(settings::kHelpUnlockKey), QStringLiteral("Ctrl+O"), {}, {utf8(menus::kHelpOvce)}},
        {QString::fromLatin1(settings::kLinkUnlockKey), QStringLiteral("Ctrl+Alt+S"), {},
         {QString::fromLatin1(kLinkWithCorrectionItem)}},
    };

    p.settingRows = {
        {1, "MATICNI BROJ", settings::kRegistrationNumber, 10, false},
        {2, "Naziv firme", settings::kOrganisationName, 64, false},
        {3, "Adresa", "ADRESA", 64, false},
        {4, "Mesto", "MESTO", 64, false},
        {5, "Iz mesta", nullptr, 0, false},
        {6, "U mestu", nullptr, 0, false},
        {7, "Telefoni", "TELEFONI", 64, false},
        {8, "PIB", settings::kPib, 9, false},
        {9, "EPPDV", "EPPDV", 20, false},
        {10, "TEKUCI RACUN", "TEKUCIRACUN", 25, false},
        {11, "KADAR 1", "KADAR1", 30, false},
        {12, "KADAR 2", nullptr, 0, false},
        {13, "KADAR 3", nullptr, 0, false},
        {14, "KADAR 4", nullptr, 0, false},
        {15, "KADAR 5", nullptr, 0, false},
        {16, "OPREMA 1", nullptr, 0, false},
        {17, "OPREMA 2", nullptr, 0, false},
        {18, "OPREMA 3", nullptr, 0, false},
        {19, "OPREMA 4", nullptr, 0, false},
        {20, "METOD 1", nullptr, 0, false},
        {21, "METOD 2", nullptr, 0, false},
        {22, "METOD 3", nullptr, 0, false},
        {23, "FAX", nullptr, 0, false},
        {24, "EMAIL", nullptr, 0, false},
        {25, "Godina", "GODINA", 4, false},
        {26, "Ispis ocena (DA-NE)", nullptr, 0, false},
        {27, "Smotra br. ", nullptr, 0, false},
        {28, "Dvojezicno", nullptr, 0, false},
        {29, "Spoj HF i RHF", nullptr, 0, false},
    };
    p.organisationNameRow = 2;
    // The rows are shared with the other programs of the organisation: no
    // caption is written over.
    p.captionKeptRow = 0;
    p.viewAllowedSetting = QString::fromLatin1(settings::kViewAllowed);
    p.registrationSetting = QString::fromLatin1(settings::kRegistrationNumber);

    p.tables = shellTables(versions.checkRow > 0 ? versions.checkRow : 1);
    p.afterSettings = &afterSettings;
    p.viewAllowed = &sheepViewAllowed;
    p.schemaSteps = schemaSteps();
    p.schemaUpgrade = common::upgradeAtOpening(p.schemaSteps);
    return p;
}

} // namespace ovce
