// The raw side of the windows a program shows before its frame: the
// connection window (its tab with the publisher's name, the server, port,
// database, login and password fields, the program's label and the two
// buttons, laid out as the program's window lays them out), answered by the
// same Connect press the program's side gets, and the "Initializing
// Database" notice painted while the databases open, and the opening picture
// shown once they are open. Plain Qt widgets: none
// of the project's window framework, settings or checks. The start
// benchmarks put these on the screen on both sides, so that both sides show
// the user the same windows.
#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtGui/QPixmap>
#include <QtGui/QIntValidator>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace benchsupport {

// Presses a connection window's Connect button on the first turn of the
// event loop after the window was shown (its paint queued before), as a
// user's click is taken: no polling. Installed on the application while a
// start runs; `windowName` is the connection window's object name.
class ConfirmOnShow : public QObject
{
public:
    explicit ConfirmOnShow(QString windowName)
        : m_windowName(std::move(windowName))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~ConfirmOnShow() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && watched->objectName() == m_windowName) {
            auto *button = static_cast<QWidget *>(watched)->findChild<QPushButton *>(QStringLiteral("connect"));
            if (!button)
                qFatal("the connection window has no connect button");
            QTimer::singleShot(0, button, &QPushButton::click);
        }
        return false;
    }

private:
    QString m_windowName;
};

inline constexpr char kRawConnectionWindow[] = "RawConnectionWindow";

// The connection window shown modally until Connect is pressed; true when it was.
inline bool runRawConnectionWindow(const QString &server, const QString &database, const QString &login,
                                   const QString &programLabel)
{
    QDialog window;
    window.setObjectName(QLatin1String(kRawConnectionWindow));
    window.setWindowTitle(QStringLiteral("SQL Server connection"));
    auto *sheet = new QTabWidget(&window);
    auto *picture = new QLabel(QStringLiteral("Tolvenk"), sheet);
    picture->setAlignment(Qt::AlignCenter);
    picture->setMinimumHeight(60);
    QFont big = picture->font();
    big.setPointSize(big.pointSize() + 10);
    big.setBold(true);
    picture->setFont(big);
    sheet->addTab(picture, QStringLiteral("Tolvenk"));
    auto *serverEdit = new QLineEdit(server, &window);
    serverEdit->setMaxLength(70);
    serverEdit->setMinimumWidth(serverEdit->fontMetrics().averageCharWidth() * 40);
    auto *port = new QLineEdit(&window);
    port->setValidator(new QIntValidator(0, 65535, port));
    port->setMaxLength(5);
    port->setMaximumWidth(port->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    port->setToolTip(QStringLiteral("port"));
    auto *databaseEdit = new QLineEdit(database, &window);
    databaseEdit->setReadOnly(true);
    auto *loginEdit = new QLineEdit(login, &window);
    loginEdit->setMaxLength(35);
    auto *password = new QLineEdit(&window);
    password->setEchoMode(QLineEdit::Password);
    password->setMaxLength(35);
    auto *serverRow = new QHBoxLayout;
    serverRow->addWidget(serverEdit, 1);
    serverRow->addWidget(port);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("SERVER"), serverRow);
    form->addRow(QStringLiteral("DATABASE"), databaseEdit);
    form->addRow(QStringLiteral("Username"), loginEdit);
    form->addRow(QStringLiteral("Password"), password);
    auto *program = new QLabel(programLabel, &window);
    QFont bold = program->font();
    bold.setBold(true);
    program->setFont(bold);
    auto *connect = new QPushButton(QStringLiteral("&Connect"), &window);
    connect->setObjectName(QStringLiteral("connect"));
    connect->setToolTip(QStringLiteral("Accept operation"));
    connect->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), &window);
    cancel->setToolTip(QStringLiteral("Cancel Operation"));
    cancel->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(program);
    buttons->addStretch(1);
    buttons->addWidget(connect);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(sheet);
    layout->addLayout(form);
    layout->addLayout(buttons);
    QObject::connect(connect, &QPushButton::clicked, &window, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &window, &QDialog::reject);
    password->setFocus(Qt::OtherFocusReason);
    return window.exec() == QDialog::Accepted;
}

// The "Initializing Database" notice, shown and painted; the caller lets it
// go once the databases are open.
inline std::unique_ptr<QDialog> showRawWaitWindow(const QString &where)
{
    auto window = std::make_unique<QDialog>();
    window->setWindowTitle(QStringLiteral("Initializing Database"));
    auto *layout = new QVBoxLayout(window.get());
    layout->addWidget(new QLabel(QStringLiteral("This process could take several seconds."), window.get()));
    layout->addWidget(new QLabel(QStringLiteral("Please wait while the program connects to the database."), window.get()));
    layout->addWidget(new QLabel(where, window.get()));
    window->show();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return window;
}

// The opening picture a program shows once its databases are open, drawn by
// the program's own function before (as the frame's icons are), shown and
// painted; the caller lets it go. Nothing for a program without one.
inline std::unique_ptr<QLabel> showRawOpeningPicture(const QPixmap &picture)
{
    if (picture.isNull())
        return nullptr;
    auto image = std::make_unique<QLabel>(nullptr, Qt::SplashScreen);
    image->setPixmap(picture);
    image->show();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return image;
}

} // namespace benchsupport
