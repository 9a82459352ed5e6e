/*
 * Stacks three panels in a small frameless window that ends itself. Timer, mouse, lost focus and
 * lost activation all go through close(), so closeEvent is the one place that stores the window's
 * position, which showEvent fetches at the next start. Closing also deletes the object, so it has
 * to be created with new.
 */
#include "splashwindow.h"

#include "profile.h"

#include "platform/ui/inimanager.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QFont>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace common {

namespace {

// Also the key that pairs fetchWindow with updateWindow: change it and a place already kept is no
// longer found.
const QString kSection = QStringLiteral("SplashProc");

QFrame *panel(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

} // namespace

SplashWindow::SplashWindow(const QString &programTitle, const QString &organisationName, QWidget *frame)
    : QFrame(frame, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(kSection);
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::Box);
    setLineWidth(2);

    // Three panels: the program's title, the organisation, and a band beneath.
    auto *layout = new QVBoxLayout(this);
    auto *top = panel(this);
    auto *title = new QLabel(programTitle, top);
    title->setObjectName(QStringLiteral("title"));
    QFont big = title->font();
    big.setPointSize(big.pointSize() + 8);
    big.setBold(true);
    if (!profile().splashTitleFont.isEmpty())
        big.setFamily(profile().splashTitleFont);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(top))->addWidget(title);

    auto *middle = panel(this);
    // Zero or less shows the whole name. The cut comes before the trimming: with 6, "Farma Mlečni
    // put" becomes "Farma " and then "Farma".
    const int shown = profile().splashNameLength;
    auto *name = new QLabel((shown > 0 ? organisationName.left(shown) : organisationName).trimmed(), middle);
    name->setObjectName(QStringLiteral("organisation"));
    QFont medium = name->font();
    medium.setPointSize(medium.pointSize() + 3);
    name->setFont(medium);
    name->setAlignment(Qt::AlignCenter);
    name->setWordWrap(true);
    (new QVBoxLayout(middle))->addWidget(name);

    auto *bottom = panel(this);
    bottom->setMinimumHeight(12);

    layout->addWidget(top);
    layout->addWidget(middle, 1);
    layout->addWidget(bottom);
    resize(460, 220);

    // Counted from construction, not from showing. With this as context the timer is dropped if
    // the window is deleted earlier.
    QTimer::singleShot(kShowMilliseconds, this, &QWidget::close);
}

SplashWindow::~SplashWindow() = default;

void SplashWindow::closeEvent(QCloseEvent *event)
{
    // A close() can also reach a window already hidden; only a visible one stores its place.
    if (isVisible())
        ui::IniManager::instance().updateWindow(kSection, this);
    QFrame::closeEvent(event);
}

void SplashWindow::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    // The first start centres it on the frame's screen: the frame may not
    // have its final size yet (a window manager maximises it later), and the
    // place kept from here is where every later start shows it.
    if (!ui::IniManager::instance().fetchWindow(kSection, this)) {
        // On an available area of 1920x1040 at 0,0 the centres are (959,519) and (229,109), so a
        // 460x220 window moves to (730,410).
        if (const QScreen *screen = parentWidget() ? parentWidget()->screen() : this->screen())
            move(screen->availableGeometry().center() - rect().center());
    }
    // Without taking the focus here, no focusOutEvent would follow to close the window.
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void SplashWindow::mousePressEvent(QMouseEvent *)
{
    close();
}

void SplashWindow::mouseDoubleClickEvent(QMouseEvent *)
{
    close();
}

void SplashWindow::focusOutEvent(QFocusEvent *event)
{
    QFrame::focusOutEvent(event);
    close();
}

void SplashWindow::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    // The event comes on gaining activation too, hence the isActiveWindow() test. The zero timer
    // lets the change finish before closing.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
        QTimer::singleShot(0, this, &QWidget::close);
}

} // namespace common
