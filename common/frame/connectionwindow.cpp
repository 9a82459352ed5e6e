#include "connectionwindow.h"

#include "numberentry.h"
#include "profile.h"

#include "platform/core/dataroot.h"
#include "platform/core/inifile.h"
#include "platform/core/installationsettings.h"
#include "platform/data/connectionsettings.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedure.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QDir>
#include <QtCore/QEvent>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QFont>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

namespace common {

namespace {

const QString kServer = QStringLiteral("Server");
const QString kName = QStringLiteral("Name");
const QString kServerPort = QStringLiteral("ServerPort");

// A session on the local files of the data folder only.
data::ConnectionSettings localFiles(const QString &dataFolder)
{
    data::ConnectionSettings settings;
    settings.dataFolder = dataFolder;
    return settings;
}

// The connection window has nothing that a larger size would show more of: it
// keeps the size it opens at (its contents' and its caption's), so the window
// manager draws no resize handle below its buttons. The size is fixed when
// the window is shown, before the window system maps it: a window manager
// decorates a window by the hints it finds then.
class KeepsOpeningSize : public QObject
{
public:
    explicit KeepsOpeningSize(QWidget *content) : QObject(content) { content->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *content = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show && content->window() != content) {
            QWidget *window = content->window();
            window->setFixedSize(window->size().expandedTo(window->sizeHint()));
            content->removeEventFilter(this);
        }
        return false;
    }
};

class LoginSQL : public ui::WindowController
{
public:
    LoginSQL(const ui::ProcedureCall &call, const ConnectionEntry &initial)
        : WindowController(call, ui::ProcedureKind::PlainWindow)
        , m_entry(initial)
    {
    }

    std::optional<ConnectionEntry> *result = nullptr;

protected:
    int startup() override;
    void afterOpen() override;
    void shutdown() override;

private:
    void connectPressed();

    ConnectionEntry m_entry;
    QLineEdit *m_server = nullptr;
    QLineEdit *m_port = nullptr;
    QLineEdit *m_database = nullptr;
    QLineEdit *m_login = nullptr;
    QLineEdit *m_password = nullptr;
    bool m_connected = false;
};

int LoginSQL::startup()
{
    auto *page = new QWidget;
    page->setWindowTitle(QStringLiteral("SQL Server connection"));

    auto *sheet = new QTabWidget(page);
    auto *picture = new QLabel(QStringLiteral("Tolvenk"), sheet);
    picture->setAlignment(Qt::AlignCenter);
    picture->setMinimumHeight(60);
    QFont big = picture->font();
    big.setPointSize(big.pointSize() + 10);
    big.setBold(true);
    picture->setFont(big);
    sheet->addTab(picture, QStringLiteral("Tolvenk"));

    m_server = new QLineEdit(m_entry.server, page);
    m_server->setObjectName(QStringLiteral("GLO_SERVER"));
    m_server->setMaxLength(70);
    m_server->setMinimumWidth(m_server->fontMetrics().averageCharWidth() * 40);
    m_port = new QLineEdit(m_entry.port > 0 ? QString::number(m_entry.port) : QString(), page);
    m_port->setObjectName(QStringLiteral("SERVERPORT"));
    m_port->setMaxLength(5);
    m_port->setMaximumWidth(m_port->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    m_port->setToolTip(QString::fromUtf8(
        "Ako se koristi nestandardni port za server unesite ga, u protivnom ostavite prazno."));
    m_database = new QLineEdit(m_entry.database, page);
    m_database->setObjectName(QStringLiteral("MSBASE"));
    m_database->setReadOnly(true);
    m_login = new QLineEdit(m_entry.login, page);
    m_login->setObjectName(QStringLiteral("GLO_NAME"));
    m_login->setMaxLength(35);
    m_password = new QLineEdit(page);
    m_password->setObjectName(QStringLiteral("GLO_PASSWORD"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setMaxLength(35);

    auto *serverRow = new QHBoxLayout;
    serverRow->addWidget(m_server, 1);
    serverRow->addWidget(m_port);
    auto *form = new QFormLayout;
    // The farm program names the farm it connects for.
    if (profile().organisationName) {
        auto *farm = new QLabel(profile().organisationName(), page);
        farm->setObjectName(QStringLiteral("NAZIV_FARME"));
        form->addRow(farm);
    }
    form->addRow(QStringLiteral("SERVER"), serverRow);
    form->addRow(QStringLiteral("DATABASE"), m_database);
    form->addRow(QStringLiteral("Username"), m_login);
    form->addRow(QStringLiteral("Password"), m_password);

    auto *program = new QLabel(profile().connectionLabel, page);
    QFont bold = program->font();
    bold.setBold(true);
    program->setFont(bold);
    auto *connect = ui::acceptButton(QStringLiteral("&Connect"), QStringLiteral("connect"), page);
    connect->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), page);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setToolTip(QStringLiteral("Cancel Operation"));
    cancel->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(program);
    buttons->addStretch(1);
    buttons->addWidget(connect);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(sheet);
    layout->addLayout(form);
    layout->addLayout(buttons);
    setWidget(page);
    new KeepsOpeningSize(page);

    QObject::connect(connect, &QPushButton::clicked, this, [this] { connectPressed(); });
    finishOn(cancel, ui::ResponseCode::Cancelled);
    if (navigator())
        navigator()->excludeControl(connect);
    // The password is what the user types first when the rest is known.
    if (!m_entry.server.isEmpty() && (!m_entry.login.isEmpty() || m_entry.isLocal()))
        m_password->setFocus(Qt::OtherFocusReason);
    return 0;
}

// Connect needs a server, and a login name unless the database is the embedded one.
// A port that does not read ("1x", a sign, past 65535) is refused naming the
// entry, never connected to as another port nor as the standard one; blank is
// the standard port.
void LoginSQL::connectPressed()
{
    const core::TypedValue port =
        readNumberEntry(m_port, u"Port servera", core::Picture::cached(QStringLiteral("@n5")), core::NumberRange{0, 65535});
    if (!port)
        return;
    ConnectionEntry typed = m_entry;
    typed.server = m_server->text().trimmed();
    typed.port = int(port.number().toInteger());
    typed.login = m_login->text().trimmed();
    typed.password = m_password->text();
    // Credentials written into a server address go to their own fields, so
    // that the address stored for the next start holds none, whether or not
    // the rest of it is a valid address.
    QString urlUser, urlPassword;
    const QString bare = data::ConnectionSettings::withoutCredentials(typed.server, &urlUser, &urlPassword);
    if (bare != typed.server) {
        if (typed.login.isEmpty())
            typed.login = urlUser;
        if (typed.password.isEmpty())
            typed.password = urlPassword;
        typed.server = bare.trimmed();
        m_server->setText(typed.server);
        m_login->setText(typed.login);
    }
    if (typed.server.isEmpty()) {
        ui::MessageBox::beep();
        m_server->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (typed.login.isEmpty() && !typed.isLocal()) {
        ui::MessageBox::beep();
        m_login->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_entry = typed;
    m_connected = true;
    // What is typed is offered again at the next start only once it is
    // written; the connection does not depend on it.
    if (QString why; !storeConnectionEntry(m_entry, &why))
        ui::MessageBox::show(QStringLiteral("Server, korisničko ime i port nisu sačuvani za sledeće pokretanje; "
                                            "veza sa bazom se ipak uspostavlja.\n")
                                 + why,
                             QStringLiteral("Veza sa bazom podataka"), ui::MessageIcon::Exclamation,
                             QStringLiteral("&OK"), 1, false, window());
    finish(ui::ResponseCode::Completed);
}

// A window of a fixed size needs no size grip, which would lie over the
// buttons (it goes once the window is shown: the grip is among the children
// being shown then).
void LoginSQL::afterOpen()
{
    if (auto *dialog = qobject_cast<QDialog *>(window()))
        dialog->setSizeGripEnabled(false);
}

void LoginSQL::shutdown()
{
    if (result)
        *result = m_connected ? std::optional<ConnectionEntry>(m_entry) : std::nullopt;
    // The typed password leaves the widget with the window.
    m_password->clear();
}

} // namespace

bool ConnectionEntry::isLocal() const
{
    const QString s = server.trimmed();
    return s.isEmpty() || s.compare(QLatin1String("local"), Qt::CaseInsensitive) == 0;
}

QString organisationDatabase(int organisation)
{
    const QString prefix = profile().databasePrefix;
    return organisation > 0 ? prefix + QStringLiteral("%1").arg(organisation, 3, 10, QLatin1Char('0'))
                            : prefix + QStringLiteral("XXX");
}

QString numberFilePath(const QString &dataFolder)
{
    const ShellTables &tables = profile().tables;
    return data::Session(*tables.dictionary, localFiles(dataFolder)).localFilePath(tables.numberFileName);
}

int readOrganisationNumber(const QString &dataFolder, QString *failure)
{
    const ShellTables &tables = profile().tables;
    data::Session session(*tables.dictionary, localFiles(dataFolder));
    const QString path = session.localFilePath(tables.numberFileName);
    if (!QFileInfo::exists(path))
        return 0;
    int number = 0;
    if (const data::Result read = tables.readOrganisationNumber(session, number); !read && failure)
        *failure = QStringLiteral("Broj organizacije nije pročitan iz datoteke \"%1\", pa program ne zna bazu koje "
                                  "organizacije da otvori.\n")
                       .arg(QDir::toNativeSeparators(path))
                   + read.error().engineWords();
    return number;
}

bool writeOrganisationNumber(const QString &dataFolder, int organisation)
{
    const ShellTables &tables = profile().tables;
    data::Session session(*tables.dictionary, localFiles(dataFolder));
    return tables.writeOrganisationNumber(session, organisation);
}

ConnectionEntry initialConnectionEntry(const core::InstallationSettings &installation,
                                       const QString &dataFolder)
{
    ConnectionEntry entry;
    core::IniFile ini(core::DataRoot::loginIniPath(profile().loginIniFile));
    ini.load();
    entry.server = ini.value(kServer, kServer).trimmed();
    if (entry.server.isEmpty())
        entry.server = installation.defaultServer();
    entry.login = ini.value(kName, kName).trimmed();
    entry.port = ini.intValue(kServerPort, kServerPort, 0);
    entry.organisation = profile().organisationNumber ? profile().organisationNumber(dataFolder)
                                                      : readOrganisationNumber(dataFolder, &entry.numberFileFailure);
    entry.database = organisationDatabase(entry.organisation);
    return entry;
}

bool storeConnectionEntry(const ConnectionEntry &entry, QString *message)
{
    const QString path = core::DataRoot::loginIniPath(profile().loginIniFile);
    // The file names the server and the login: readable by its owner alone,
    // also when an older one was left readable by others (the new file takes
    // the permissions of the one it replaces).
    core::IniFile::restrictToOwner(path);
    core::IniFile ini(path);
    // A file that cannot be read is not replaced: written anew with these
    // three values alone, it would lose everything else it holds.
    if (!ini.load(message))
        return false;
    ini.setValue(kServer, kServer, data::ConnectionSettings::withoutCredentials(entry.server));
    ini.setValue(kName, kName, entry.login);
    ini.setValue(kServerPort, kServerPort, entry.port);
    // A file that holds these values already is left as it is.
    if (ini.holdsWhatWasLoaded())
        return true;
    if (!ini.save(message)) {
        if (message && message->isEmpty())
            *message = QStringLiteral("Datoteka %1 nije upisana.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

data::ConnectionSettings connectionSettings(const ConnectionEntry &entry,
                                            const core::InstallationSettings &installation,
                                            const QString &dataFolder)
{
    data::ConnectionSettings settings = data::ConnectionSettings::fromServerEntry(entry.server);
    if (entry.port > 0)
        settings.port = entry.port;
    if (!entry.login.isEmpty() || !entry.isLocal())
        settings.user = entry.login;
    if (!entry.password.isEmpty() || !entry.isLocal())
        settings.password = entry.password;
    settings.dataFolder = dataFolder;
    settings.setOrganisation(entry.organisation);
    // The organisation's database under the program's own prefix.
    settings.databases.insert(QStringLiteral("VezaSQL"), organisationDatabase(entry.organisation));
    settings.applyInstallation(installation);
    // The embedded organisation database another program keeps in its folder.
    if (entry.isLocal() && profile().embeddedDatabaseFolder)
        settings.mainFile = profile().embeddedDatabaseFolder() + u'/' + organisationDatabase(entry.organisation)
                            + QStringLiteral(".db");
    return settings;
}

std::optional<ConnectionEntry> runConnectionWindow(const ConnectionEntry &initial, QWidget *parent)
{
    ui::ProcedureCall call;
    call.name = QStringLiteral("LoginSQL");
    call.caller = parent;
    std::optional<ConnectionEntry> result;
    auto *window = new LoginSQL(call, initial);
    window->result = &result;
    window->execute();
    return result;
}

} // namespace common
