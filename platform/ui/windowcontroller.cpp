#include "windowcontroller.h"

#include "appstate.h"
#include "buttonrow.h"
#include "desktop.h"
#include "dialogfocus.h"
#include "enterkeynavigator.h"
#include "errormanager.h"
#include "fitscrollarea.h"
#include "focushighlighter.h"
#include "frame.h"
#include "inimanager.h"
#include "messagebox.h"
#include "procedureregistry.h"
#include "toolbardispatcher.h"

#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QShortcut>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace ui {

namespace Internal {

// The window of a called procedure: modal to its caller; Esc closes it like
// its close button, and both go through the controller's close handling.
class ProcedureDialog : public QDialog
{
public:
    explicit ProcedureDialog(QWidget *parent)
        : QDialog(parent)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        setSizeGripEnabled(true);
    }

    void reject() override { close(); }

protected:
    void closeEvent(QCloseEvent *event) override { event->accept(); }
};

// The content as it goes into its window: itself, or inside a scroll area
// when even its smallest layout is larger than the area the window may take,
// so that every field stays reachable and the window stays on the screen.
QWidget *scrolledWhenTooLarge(QWidget *content, const QSize &area)
{
    // Room for the window's own frame and title.
    const QSize room = area - QSize(16, 48);
    const QSize needed = content->minimumSizeHint();
    if (!area.isValid() || (needed.width() <= room.width() && needed.height() <= room.height()))
        return content;
    auto *scroll = new FitScrollArea(content);
    scroll->setObjectName(content->objectName() + QStringLiteral("Scroll"));
    scroll->setWindowTitle(content->windowTitle());
    return scroll;
}

// Whether any control of `content` takes more height when the window grows (a
// list, a multi-line text, a preview): only then is a window's height beyond
// what its content asks for of use. A field's row hidden by the window is left
// out; a page of tabs is not, since the user may turn to it.
bool growsWithWindow(const QWidget *content)
{
    const auto hiddenByWindow = [content](const QWidget *w) {
        for (const QWidget *a = w; a && a != content; a = a->parentWidget()) {
            if (a->testAttribute(Qt::WA_WState_ExplicitShowHide) && a->testAttribute(Qt::WA_WState_Hidden)
                && !qobject_cast<const QStackedWidget *>(a->parentWidget()))
                return true;
        }
        return false;
    };
    // A part of a control (the viewport or scroll bar of a list, a combo box's
    // pop-up) grows or not with the control that holds it.
    const auto partOfControl = [content](const QWidget *w) {
        for (const QWidget *a = w->parentWidget(); a && a != content; a = a->parentWidget()) {
            if (a->isWindow()
                || (qobject_cast<const QAbstractScrollArea *>(a) && !qobject_cast<const FitScrollArea *>(a)))
                return true;
        }
        return false;
    };
    for (const QWidget *w : content->findChildren<QWidget *>()) {
        if (!(w->sizePolicy().verticalPolicy() & QSizePolicy::ExpandFlag) || w->layout() || w->isWindow()
            || qobject_cast<const QTabWidget *>(w) || qobject_cast<const QStackedWidget *>(w)
            || qobject_cast<const FitScrollArea *>(w) || qobject_cast<const QScrollBar *>(w))
            continue;
        if (!partOfControl(w) && !hiddenByWindow(w))
            return true;
    }
    return false;
}

} // namespace Internal

int captionWidth(const QString &title, const QWidget *window)
{
    const bool child = qobject_cast<const QMdiSubWindow *>(window) != nullptr;
    QFont font = child ? QApplication::font("QMdiSubWindowTitleBar") : window ? window->font() : QApplication::font();
    // A window manager draws a window's title bold.
    if (!child)
        font.setBold(true);
    const QStyle *style = window ? window->style() : QApplication::style();
    const int bar = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return QFontMetrics(font).horizontalAdvance(title) + 4 * std::max(bar, 18) + 24;
}

void keepCaptionWhole(QWidget *widget, const QString &title)
{
    const int wide = captionWidth(title.isEmpty() ? widget->windowTitle() : title, widget);
    widget->setMinimumWidth(std::max(widget->minimumWidth(), wide));
}

WindowController::WindowController(const ProcedureCall &call, ProcedureKind kind)
    : m_call(call)
    , m_kind(kind)
    , m_toolbar(new ToolbarDispatcher(this))
{
    setObjectName(call.name);
}

WindowController::~WindowController()
{
    // A window destroyed without closing (the program ending) still gives back
    // what it took.
    if (m_counted)
        AppState::instance().reportEnded();
    if (m_named)
        ErrorManager::instance().removeProcedureName(m_call.name);
}

void WindowController::setWidget(QWidget *content)
{
    if (m_content == content)
        return;
    m_content = content;
    if (!content)
        return;
    if (content->objectName().isEmpty())
        content->setObjectName(m_call.name);
    if (content->windowTitle().isEmpty() && !m_title.isEmpty())
        content->setWindowTitle(m_title);
    // A list window keeps Enter and the arrows for its list; every window gets the highlight.
    if (m_kind != ProcedureKind::ListWindow)
        m_navigator = new EnterKeyNavigator(content);
    m_highlighter = new FocusHighlighter(content);
}

void WindowController::setWindowTitle(const QString &title)
{
    m_title = title;
    if (m_content)
        m_content->setWindowTitle(title);
    if (m_window)
        m_window->setWindowTitle(title);
}

void WindowController::finish(ResponseCode response)
{
    m_response = response;
    if (m_window)
        m_window->close();
}

void WindowController::finishOn(QAbstractButton *button, ResponseCode response)
{
    if (!button)
        return;
    connect(button, &QAbstractButton::clicked, this, [this, response] {
        if (response != ResponseCode::Cancelled || mayCancel())
            finish(response);
    });
    if (response == ResponseCode::Cancelled)
        m_cancel = button;
    if (m_navigator)
        m_navigator->excludeControl(button);
}

ResponseCode WindowController::callProcedure(const QString &name, RequestCode request, ProcedureHandover handed)
{
    return ProcedureRegistry::forCall(m_call).call(name, request, m_call, m_window ? m_window.data() : m_content.data(), std::move(handed));
}

ProcedureResult WindowController::callForAnswer(const QString &name, RequestCode request, ProcedureHandover handed)
{
    auto answer = std::make_shared<std::any>();
    handed.answer = answer;
    ProcedureResult result;
    result.response = callProcedure(name, request, std::move(handed));
    result.value = std::move(*answer);
    return result;
}

int WindowController::startup()
{
    return 0;
}

void WindowController::afterOpen()
{
}

bool WindowController::canClose()
{
    return true;
}

void WindowController::shutdown()
{
}

QSize WindowController::preferredSize() const
{
    return QSize();
}

WindowController *WindowController::of(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *controller =
                w->findChild<WindowController *>(QString(), Qt::FindDirectChildrenOnly))
            return controller;
    }
    return nullptr;
}

ResponseCode WindowController::execute()
{
    if (m_oneAtATime && m_call.startedFromFrame() && m_call.frame->mdiArea()) {
        const QString name = m_call.name + QStringLiteral("Window");
        for (QMdiSubWindow *open : m_call.frame->mdiArea()->subWindowList()) {
            if (open->objectName() == name && !open->isHidden()) {
                m_call.frame->mdiArea()->setActiveSubWindow(open);
                delete this;
                return ResponseCode::Cancelled;
            }
        }
    }
    ErrorManager::instance().setProcedureName(m_call.name);
    m_named = true;
    const int level = startup();
    if (level != 0 || !m_content) {
        if (level == 0)
            qWarning("WindowController: %s built no window", qPrintable(m_call.name));
        ErrorManager::instance().removeProcedureName(m_call.name);
        m_named = false;
        const ResponseCode response =
            m_response == ResponseCode::None ? ResponseCode::Cancelled : m_response;
        delete m_content.data();
        delete this;
        return response;
    }
    const bool modal = !(m_call.startedFromFrame() && m_call.frame->mdiArea());
    ResponseCode result = ResponseCode::None;
    QEventLoop loop;
    if (modal) {
        m_result = &result;
        m_loop = &loop;
    }
    openWindow();
    if (!modal)
        return ResponseCode::None;
    // The controller belongs to its window from here on and may be gone once
    // the loop ends; only the local answer is read.
    if (result == ResponseCode::None)
        loop.exec();
    return result;
}

void WindowController::openWindow()
{
    // A box opened as a field of this window is left tells the field being entered.
    MessageBox::followFocus();
    QWidget *content = m_content;
    const QString title = content->windowTitle();
    // The focus marker "»" gets its room left of each field before the window
    // takes its size, so that it never covers a prompt or another control.
    FocusHighlighter::keepMarkerRoom(content);
    if (m_call.startedFromFrame() && m_call.frame->mdiArea()) {
        auto *child = new QMdiSubWindow;
        child->setAttribute(Qt::WA_DeleteOnClose);
        m_call.frame->mdiArea()->addSubWindow(child);
        child->setWidget(Internal::scrolledWhenTooLarge(content, availableArea(child).size()));
        m_window = child;
    } else {
        // Without a caller or frame the active window owns the dialog, unless it
        // is one that has just closed: that one is deleted soon and would take
        // the new dialog with it.
        QWidget *active = QApplication::activeWindow();
        if (active && !active->isVisible())
            active = nullptr;
        QWidget *owner = m_call.caller ? m_call.caller->window()
                                       : (m_call.frame ? static_cast<QWidget *>(m_call.frame) : active);
        auto *dialog = new Internal::ProcedureDialog(owner);
        auto *layout = new QVBoxLayout(dialog);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(Internal::scrolledWhenTooLarge(content, availableArea(dialog).size()));
        dialog->setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
        keepFocusWhileModal(dialog);
        m_window = dialog;
    }
    QWidget *window = m_window;
    setParent(window);
    window->setObjectName(m_call.name + QStringLiteral("Window"));
    window->setWindowTitle(title);
    if (m_call.frame)
        window->setWindowIcon(m_call.frame->windowIcon());
    window->installEventFilter(this);
    // The window opens showing its content inside the visible area, also where
    // the user left it smaller or larger than that.
    QSize wanted = window->sizeHint();
    if (const QSize own = preferredSize(); own.isValid())
        wanted = wanted.expandedTo(own + (window->sizeHint() - content->sizeHint()).expandedTo(QSize(0, 0)));
    // A small window with a long caption is as wide as its caption (within the desktop).
    wanted.setWidth(std::max(wanted.width(), captionWidth(title, window)));
    fitToDesktop(window, wanted);
    if (IniManager::instance().fetchWindow(m_call.name, window)) {
        fitToDesktop(window, window->size());
        // Left taller than its content now asks (rows shown then are hidden
        // this time), a window whose controls do not grow with it opens at
        // the height it needs: the extra would stand as an empty band.
        if (!window->isMaximized() && window->height() > wanted.height() && !Internal::growsWithWindow(content))
            fitToDesktop(window, QSize(window->width(), wanted.height()));
    }
    window->show();
    moveInsideDesktop(window);
    // Once the window system has placed it, keep it inside the desktop.
    QTimer::singleShot(0, window, [window] { moveInsideDesktop(window); });

    // Esc is the window's Cancel, in the frame's area as in a dialog; a list
    // keeps it for its own (it clears the typed locator first).
    if (m_kind != ProcedureKind::ListWindow) {
        auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window, nullptr, nullptr,
                                     Qt::WidgetWithChildrenShortcut);
        connect(escape, &QShortcut::activated, this, &WindowController::pressEscape);
    }
    // Alt and a letter press one button only; Ctrl+F4 closes the window as its close box does.
    makeAcceleratorsUnique(content);
    // Ctrl+F4 is taken before any shortcut (an MDI child's own menu claims it too).
    qApp->installEventFilter(this);

    m_highlighter->setup();
    m_highlighter->setEnableOSK(false, false);
    if (m_navigator)
        m_navigator->setup(false);
    if (!content->isAncestorOf(QApplication::focusWidget())) {
        QWidget *first = content->focusWidget();
        for (QWidget *w = content->nextInFocusChain(); !first && w && w != content;
             w = w->nextInFocusChain()) {
            if (content->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
                && w->isVisibleTo(content) && !w->focusProxy())
                first = w;
        }
        if (first)
            first->setFocus(Qt::TabFocusReason);
    }
    if (m_countsAsReport) {
        AppState::instance().reportStarted();
        m_counted = true;
    }
    m_open = true;
    afterOpen();
    emit opened();
}

bool WindowController::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) && m_open && m_window) {
        const auto *key = static_cast<QKeyEvent *>(event);
        auto *target = qobject_cast<QWidget *>(watched);
        if (key->key() == Qt::Key_F4 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier && target
            && (target == m_window || m_window->isAncestorOf(target))) {
            event->accept();
            if (event->type() == QEvent::KeyPress)
                m_window->close();
            return true;
        }
        return false;
    }
    if (watched == m_window && event->type() == QEvent::Close && m_open) {
        if (!canClose()) {
            event->ignore();
            return true;
        }
        closed();
    }
    return QObject::eventFilter(watched, event);
}

// Esc: the window's Cancel where it has one and it can be pressed (a window
// that hides or disables it while it works keeps going), else the close box.
void WindowController::pressEscape()
{
    if (!m_open || !m_window)
        return;
    if (m_cancel) {
        if (m_cancel->isEnabled() && m_cancel->isVisibleTo(m_window))
            m_cancel->click();
        return;
    }
    m_window->close();
}

void WindowController::closed()
{
    if (!m_open)
        return;
    m_open = false;
    if (m_window)
        IniManager::instance().updateWindow(m_call.name, m_window);
    if (m_highlighter)
        m_highlighter->restore();
    shutdown();
    if (m_counted) {
        AppState::instance().reportEnded();
        m_counted = false;
    }
    if (m_named) {
        ErrorManager::instance().removeProcedureName(m_call.name);
        m_named = false;
    }
    if (m_response == ResponseCode::None)
        m_response = ResponseCode::Cancelled;
    emit finished(m_response);
    if (m_result)
        *m_result = m_response;
    if (m_loop)
        m_loop->quit();
    m_result = nullptr;
    m_loop = nullptr;
}

} // namespace ui
