#include "databaseopening.h"

#include "profile.h"

#include "common/schema/schemasteps.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/installationsettings.h"
#include "platform/data/connection.h"
#include "platform/data/connectionsettings.h"
#include "platform/data/error.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace common {

namespace {

// "Initializing Database", shown while the connection opens.
class InitializingWindow : public QDialog
{
public:
    InitializingWindow(const QString &where, QWidget *parent)
        : QDialog(parent)
    {
        setObjectName(QStringLiteral("OtvaranjeBaze"));
        setWindowTitle(QStringLiteral("Initializing Database"));
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("This process could take several seconds."), this));
        layout->addWidget(
            new QLabel(QStringLiteral("Please wait while the program connects to the database."), this));
        auto *shown = new QLabel(where, this);
        shown->setObjectName(QStringLiteral("PRIKAZI"));
        layout->addWidget(shown);
        show();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
};

} // namespace

QString connectionFailureText(int code, const QString &text, const QString &driverCode,
                              const data::ConnectionSettings *settings)
{
    if (code != 90)
        return QStringLiteral("Error:") + QString::number(code) + QStringLiteral(" # ") + data::driverWords(text);
    const QString driver
        = data::driverWords(text) + QStringLiteral(" # ") + (driverCode.isEmpty() ? QString::number(code) : driverCode);
    if (!settings || settings->engine == data::Engine::Sqlite)
        return driver;
    // Which database the server was asked for: on PostgreSQL the one database
    // of every schema (the address's, "herdbook" when it names none), on SQL
    // Server the organisation's.
    const QString database = settings->engine == data::Engine::Postgres ? settings->serverDatabase.trimmed()
                                                                        : settings->organisationDatabase();
    const QString server = settings->port > 0 ? QStringLiteral("%1:%2").arg(settings->host).arg(settings->port)
                                              : settings->host;
    const QString said
        = QStringLiteral("Veza sa bazom podataka \"%1\" na serveru %2 nije uspostavljena.").arg(database, server);
    // What the user can look into before the next start: the server itself,
    // the network, and what was typed in the connection window.
    const QString todo = QString::fromUtf8("Proverite da li server radi i da li je mreža u redu, i da li su server, "
                                           "port, korisničko ime i lozinka tačno upisani, pa pokrenite program "
                                           "ponovo.");
    return said + u'\n' + todo + u'\n' + driver;
}

namespace {

// The server refused a statement for want of rights (PostgreSQL's
// insufficient_privilege: ALTER TABLE by a login that does not own the
// table, CREATE TABLE without the right to create in the schema).
bool refusedForRights(const data::Result &r)
{
    return r.error().sqlState() == QLatin1String("42501");
}

// The embedded files of the session that cannot be written, named as the
// user knows them: the file itself, or its folder, in which the engine makes
// the journal of every write. The engine opens such a file for reading
// without a word (and says so when asked); every save would then be refused.
QStringList readOnlyFiles(data::Session &session)
{
    QStringList files;
    // The attached files mostly share one folder: each folder is asked once.
    QHash<QString, bool> folderWritable;
    for (const data::Connection::OpenFile &open : session.connection().openFiles()) {
        const QString folder = QFileInfo(open.file).absolutePath();
        auto known = folderWritable.constFind(folder);
        if (known == folderWritable.cend())
            known = folderWritable.insert(folder, QFileInfo(folder).isWritable());
        if (open.readOnly || !*known)
            files << QDir::toNativeSeparators(open.file);
    }
    return files;
}

// What the start says of files it can only read; the program goes on, for
// reading.
QString readOnlyFilesText(const QStringList &files)
{
    if (files.size() == 1)
        return QStringLiteral("U bazu podataka \"%1\" ne može da se upisuje: datoteka ili njen folder su samo za "
                              "čitanje. Program se otvara samo za pregled podataka: ništa od onoga što se unese neće "
                              "biti upisano. Da biste upisivali, zatvorite program, proverite prava pristupa datoteci "
                              "i njenom folderu, pa pokrenite program ponovo.")
            .arg(files.first());
    return QStringLiteral("U baze podataka \"%1\" ne može da se upisuje: datoteke ili njihovi folderi su samo za "
                          "čitanje. Program se otvara samo za pregled podataka: ništa od onoga što se unese neće "
                          "biti upisano. Da biste upisivali, zatvorite program, proverite prava pristupa tim "
                          "datotekama i njihovim folderima, pa pokrenite program ponovo.")
        .arg(files.join(QStringLiteral("\", \"")));
}

} // namespace

StartUpgrade upgradeAtStart(data::Session &session, const SchemaUpgradeHook &upgrade, QWidget *parent)
{
    if (!upgrade)
        return StartUpgrade::Done;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const data::SchemaUpgrade::Outcome out = upgrade(session);
    QApplication::restoreOverrideCursor();
    if (out.result) {
        // What the run tells though it went well (a key whose index could not
        // be made): the tables serve as they are.
        if (!out.notices.isEmpty())
            ui::MessageBox::show(out.notices.join(QStringLiteral("\n\n")), QStringLiteral("ERRORCODE 47"),
                                 ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false, parent);
        return StartUpgrade::Done;
    }
    if (refusedForRights(out.result)) {
        // Nothing was changed (the step was rolled back); the tables serve as
        // they are until an administrator who owns them applies the step.
        ui::MessageBox::show(QStringLiteral("Izmena šeme baze (korak %1) nije primenjena: prijava \"%2\" nema pravo "
                                            "izmene tabela. Program nastavlja rad; korak primenjuje vlasnik tabela "
                                            "iz menija \"Errorcode 47\".")
                                 .arg(out.failedStep)
                                 .arg(session.settings().user),
                             QStringLiteral("ERRORCODE 47"), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1,
                             false, parent);
        return StartUpgrade::Deferred;
    }
    // The failed step was rolled back: what it reported, then why it failed.
    ui::MessageBox::beep();
    ui::MessageBox::show(upgradeFailureText(out), QStringLiteral("ERRORCODE 47"), ui::MessageIcon::Error, QStringLiteral("&OK"),
                         1, false, parent);
    return StartUpgrade::Failed;
}

DatabaseOpening::DatabaseOpening(const core::InstallationSettings &installation, const QString &dataFolder)
    : m_installation(installation)
    , m_dataFolder(dataFolder)
{
}

DatabaseOpening::~DatabaseOpening() = default;

DatabaseOpening::Outcome DatabaseOpening::run(QWidget *parent)
{
    if (!profile().centralReachedSetting.isEmpty())
        ui::AppState::instance().setSetting(profile().centralReachedSetting, QStringLiteral("0"));
    const ConnectionEntry initial = initialConnectionEntry(m_installation, m_dataFolder);
    // A number file that cannot be read leaves the organisation unknown:
    // nothing is offered for it.
    if (!initial.numberFileFailure.isEmpty()) {
        ui::MessageBox::beep();
        ui::MessageBox::show(initial.numberFileFailure, QString(), ui::MessageIcon::Error, QStringLiteral("&OK"), 1,
                             false, parent);
        return Outcome::Failed;
    }
    const std::optional<ConnectionEntry> chosen = runConnectionWindow(initial, parent);
    if (!chosen) {
        if (profile().startLogWhenCancelled && initial.organisation != 0) {
            m_entry = initial;
            m_settings = connectionSettings(m_entry, m_installation, m_dataFolder);
            m_session = std::make_shared<data::Session>(*profile().tables.dictionary, m_settings);
            // Without the connection window's password (never stored) a server
            // may refuse; the user, who cancelled, is not told of it.
            writeStartLog(false);
            m_session.reset();
        }
        return Outcome::Cancelled;
    }
    m_entry = *chosen;
    // Without an organisation's number there is no organisation's database:
    // opening "<prefix>XXX" would make an empty one (a file, or a schema on
    // the server) and show the user none of his data.
    if (m_entry.organisation == 0 && !profile().checkDatabase) {
        ui::MessageBox::beep();
        ui::MessageBox::show(
            QStringLiteral("Broj organizacije nije upisan (datoteka \"%1\"), pa program ne zna bazu koje organizacije "
                           "da otvori. Program se zatvara; neka se broj organizacije upiše pri instalaciji programa "
                           "(ili vratite poslednju rezervnu kopiju te datoteke), pa pokrenite program ponovo.")
                .arg(QDir::toNativeSeparators(numberFilePath(m_dataFolder))),
            QString(), ui::MessageIcon::Error, QStringLiteral("&OK"), 1, false, parent);
        return Outcome::Failed;
    }
    m_settings = connectionSettings(m_entry, m_installation, m_dataFolder);

    ui::AppState &state = ui::AppState::instance();
    state.setServer(m_entry.server);
    state.setLoginName(m_entry.login);
    state.setServerPort(m_entry.port);
    state.setDatabaseName(m_entry.database);
    state.setOrganisationNumber(m_entry.organisation);

    data::Result opened;
    StartUpgrade upgraded = StartUpgrade::Done;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        InitializingWindow window(m_entry.server.trimmed() + u',' + m_entry.database.trimmed(), parent);
        m_session = std::make_shared<data::Session>(*profile().tables.dictionary, m_settings);
        if (profile().checkDatabase) {
            // A database only read: checked as it is, nothing made or upgraded.
            const QString refusal = profile().checkDatabase(*m_session);
            QApplication::restoreOverrideCursor();
            if (!refusal.isEmpty()) {
                m_session.reset();
                ui::MessageBox::beep();
                ui::MessageBox::show(refusal, QString(), ui::MessageIcon::Error, QStringLiteral("&OK"), 1, false,
                                     parent);
                return Outcome::Failed;
            }
            if (m_entry.organisation != 0)
                writeStartLog();
            return Outcome::Connected;
        }
        // The one-byte table of the organisation's database, created when missing.
        opened = profile().tables.openProbe(*m_session);
        // The upgrade goes first: opening a table adds its missing columns,
        // which would leave an upgrade step nothing to fill.
        QApplication::restoreOverrideCursor();
        if (opened && m_upgrade)
            upgraded = upgradeAtStart(*m_session, m_upgrade, parent);
    }
    if (upgraded == StartUpgrade::Failed) {
        m_session.reset();
        return Outcome::Failed;
    }
    if (!opened) {
        m_session.reset();
        ui::MessageBox::beep();
        ui::MessageBox::beep();
        // A failure of the embedded file (damaged, locked, read-only) is
        // said in the user's words, naming the file; a server's as before.
        const bool fileSaid = m_settings.engine == data::Engine::Sqlite && opened.error().hasMessage();
        ui::MessageBox::show(fileSaid ? opened.error().message().text
                                      : connectionFailureText(opened.code(), opened.text(), opened.error().sqlState(),
                                                              &m_settings),
                             fileSaid ? opened.error().message().title : QString(), ui::MessageIcon::Error,
                             QStringLiteral("&OK"), 1, false, parent);
        return Outcome::Failed;
    }
    if (const QStringList readOnly = readOnlyFiles(*m_session); !readOnly.isEmpty()) {
        ui::MessageBox::beep();
        ui::MessageBox::show(readOnlyFilesText(readOnly), QString(), ui::MessageIcon::Exclamation,
                             QStringLiteral("&OK"), 1, false, parent);
    }
    if (m_entry.organisation != 0)
        writeStartLog();
    return Outcome::Connected;
}

// One row per start in the central start log; a second start in the same
// second adds nothing, and the user is told only when the log cannot be reached.
void DatabaseOpening::writeStartLog(bool tellUnreachable)
{
    const Profile &p = profile();
    ui::AppState &state = ui::AppState::instance();
    StartLogEntry entry;
    entry.organisation = m_entry.organisation;
    entry.organisationName = p.organisationSettings
                                 ? p.tables.settingValue(*m_session, p.organisationNameRow).trimmed()
                                 : (p.organisationName ? p.organisationName().trimmed() : QString());
    entry.time = state.clock().now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    entry.server = m_entry.server;
    entry.login = m_entry.login;
    entry.computerUser = state.userName();
    entry.computer = state.workstationName();
    entry.program = p.startLogCode.isEmpty() ? p.programCode : p.startLogCode;
    entry.version = p.version;
    // A refused row (a second start in the same second) is not reported.
    const StartLogWrite written = p.tables.writeStartLog(*m_session, entry);
    if (!p.centralReachedSetting.isEmpty())
        state.setSetting(p.centralReachedSetting,
                         written == StartLogWrite::Unreachable ? QStringLiteral("0") : QStringLiteral("1"));
    if (written == StartLogWrite::Unreachable && tellUnreachable && p.tellStartLogUnreachable)
        ui::MessageBox::show(
            QString::fromUtf8("Proverite internet konekciju! Trenutno su šifarnici GOO nedostupni."));
}

} // namespace common
