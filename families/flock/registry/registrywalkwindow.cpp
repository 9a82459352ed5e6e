/*
 * Keeps a small modal window on screen while ancestors are fetched from the registry. Between
 * begin() and finish() the window is named to the error manager, and its place is fetched from the
 * INI manager at one end and stored at the other. The fill does not return to an event loop, so
 * begin() lets pending events through once and showPosition() paints directly. runRegistryFill()
 * joins the window to the walk and tells a failure after the window has gone.
 */
#include "registrywalkwindow.h"

#include "platform/ui/errormanager.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace flock {

struct RegistryWalkWindow::Private
{
    QString procedure;
    QLabel *position = nullptr;
    // True between begin() and finish(), so that a repeated call of either does nothing.
    bool open = false;
};

RegistryWalkWindow::RegistryWalkWindow(const QString &procedure, const QString &title, QWidget *parent)
    : QDialog(parent), d(std::make_unique<Private>())
{
    d->procedure = procedure;
    setObjectName(procedure);
    setWindowTitle(title);
    setModal(true);
    // No close button: the window ends with its work.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    d->position = new QLabel(this);
    d->position->setObjectName(QStringLiteral("position"));
    d->position->setAlignment(Qt::AlignCenter);
    // Room for the three letters of a great-grandparent.
    d->position->setMinimumWidth(d->position->fontMetrics().horizontalAdvance(QStringLiteral("MMMM")));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(d->position);
    ui::keepCaptionWhole(this);
}

RegistryWalkWindow::~RegistryWalkWindow()
{
    // Covers a window destroyed while still open; after an earlier finish() this does nothing. `d`
    // is still valid here, as members are destroyed after this body.
    finish();
}

void RegistryWalkWindow::begin()
{
    if (d->open)
        return;
    d->open = true;
    ui::ErrorManager::instance().setProcedureName(d->procedure);
    // Fetched before show(), so the window does not appear in one place and then jump to another.
    ui::IniManager::instance().fetchWindow(d->procedure, this);
    show();
    // Lets the window be drawn before the work begins, while clicks and keys are held back.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void RegistryWalkWindow::showPosition(const QString &position)
{
    d->position->setText(position);
    // repaint() draws at once; update() would wait for an event loop that is not running during
    // the fill.
    if (isVisible())
        repaint();
}

QString RegistryWalkWindow::position() const
{
    return d->position->text();
}

void RegistryWalkWindow::finish()
{
    if (!d->open)
        return;
    d->open = false;
    // The place is stored while the window is still shown, before hide().
    ui::IniManager::instance().updateWindow(d->procedure, this);
    ui::ErrorManager::instance().removeProcedureName(d->procedure);
    hide();
}

namespace {

const QString kNothingTaken = QStringLiteral("Poreklo nije preuzeto: podaci grla ostali su kakvi su bili. Otklonite "
                                             "uzrok naveden ispod i pokušajte ponovo.");
const QString kWithoutOwnRecords = QStringLiteral(
    "Preci su preuzeti iz GOO, ali bez podataka iz vaše matične evidencije (klasa, masa, broj pedigrea, plodnost, vuna, "
    "mlečnost), jer se ona ne može otvoriti. Sačuvajte grlo, pa ponovite preuzimanje kada otklonite uzrok naveden ispod.");

} // namespace

void runRegistryFill(data::Session &session, const common::RegistryAncestry &ancestry, common::RegistryStart start,
                     const QString &procedure, const QString &title, QWidget *parent)
{
    RegistryWalkWindow window(procedure, title, parent);
    window.begin();
    common::RegistryWalk walk(session, ancestry);
    // A position is taken up only once the registry is open and the start found.
    bool walked = false;
    const data::Result filled = walk.fill(start, [&](const QString &position) {
        walked = true;
        window.showPosition(position);
    });
    // Closed before the message box opens, so the two do not stand on screen together.
    window.finish();
    // `walked` chooses the text: a failure before the first position means nothing was taken, a
    // later one that the ancestors came in without the program's own records. The engine's words
    // follow on a new line.
    if (!filled)
        ui::MessageBox::show((walked ? kWithoutOwnRecords : kNothingTaken) + QLatin1Char('\n')
                                 + filled.error().engineWords().trimmed(),
                             QString(), ui::MessageIcon::Error, QStringLiteral("&OK"), 1, false, parent);
}

} // namespace flock
