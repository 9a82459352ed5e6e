/*
 * Builds a main window from declared data: the constructor walks the menu and toolbar entries
 * once, makes an action for each item and files it under a folded key, so that later calls find it
 * by text or id. A triggered action ends in startProcedure(), which hands the name to the
 * registry, or in runStandardAction(), which the frame carries out itself. Navigation buttons
 * instead reach the controller of the active MDI window, and their enabled state is worked out
 * again at each activation and each change its dispatcher signals. open() reads the placement that
 * closeEvent() writes, both under the same section name.
 */
#include "frame.h"

#include "appstate.h"
#include "desktop.h"
#include "inimanager.h"
#include "procedureregistry.h"
#include "toolbardispatcher.h"
#include "windowcontroller.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtGui/QCloseEvent>
#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPixmap>
#include <QtPrintSupport/QPrintDialog>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolBar>

#include <utility>

namespace ui {

namespace {

// Set by the first frame made and kept until that frame is destroyed; a frame made meanwhile does
// not take its place.
Frame *g_currentFrame = nullptr;

const QString kMainSection = QStringLiteral("Main");

// Gives the form in which the key tables are filled and searched; both sides must use it or a
// lookup misses. "E&xit " becomes "exit": the '&' goes, the letters are lowered, the outer blanks
// are trimmed.
QString normalisedKey(const QString &key)
{
    // Plain ASCII, nearly every key, is folded in one pass: its '&' left
    // out, its letters in lower case. Any other goes through the case tables.
    QString folded(key.size(), Qt::Uninitialized);
    // The buffer has the key's full length and characters are only left out, never added, so this
    // pointer cannot pass its end.
    QChar *to = folded.data();
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        if (u >= 0x80) {
            // Starts again from the whole key, so what was folded so far is dropped.
            QString other = key;
            other.remove(QLatin1Char('&'));
            return std::move(other).trimmed().toCaseFolded();
        }
        if (u == '&')
            continue;
        *to++ = QChar(char16_t(u >= 'A' && u <= 'Z' ? u + ('a' - 'A') : u));
    }
    // Cuts off the tail that was never written, one place for each '&' skipped; it must come
    // before trimming, which would read it.
    folded.truncate(to - folded.constData());
    return std::move(folded).trimmed();
}


// The Insert button's sign: a sheet with its corner turned and a green plus,
// drawn in dark lines, so that the button looks as usable as its neighbours
// (the style's plain file sign is drawn so pale that it looks switched off).
QIcon newRecordIcon()
{
    QIcon icon;
    // Each size is drawn on its own rather than scaled from one picture, so the lines stay sharp.
    for (const int side : {16, 22, 24, 32, 48}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // All coordinates below are on a grid of 24 units; at side 48 each unit covers two pixels,
        // at 16 two thirds of one.
        p.scale(side / 24.0, side / 24.0);
        QPainterPath sheet;
        sheet.moveTo(4.5, 2.5);
        sheet.lineTo(14.5, 2.5);
        sheet.lineTo(19.5, 7.5);
        sheet.lineTo(19.5, 21.5);
        sheet.lineTo(4.5, 21.5);
        sheet.closeSubpath();
        p.setPen(QPen(QColor(60, 60, 60), 1.2));
        p.setBrush(Qt::white);
        p.drawPath(sheet);
        // The fold of the turned corner, drawn over the outline's slanted edge.
        p.drawPolyline(QPolygonF({QPointF(14.5, 2.5), QPointF(14.5, 7.5), QPointF(19.5, 7.5)}));
        // Flat caps end the strokes exactly at their points, so both arms of the plus are 9 units
        // long and cross at their middles, (12, 14.5).
        p.setPen(QPen(QColor(20, 120, 40), 3.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(12, 10), QPointF(12, 19));
        p.drawLine(QPointF(7.5, 14.5), QPointF(16.5, 14.5));
        // The painter must let go of the pixmap before the icon takes it.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

QIcon navigationIcon(ToolbarAction action, const QStyle *style)
{
    switch (action) {
    case ToolbarAction::First: return style->standardIcon(QStyle::SP_MediaSkipBackward);
    case ToolbarAction::PriorPage: return style->standardIcon(QStyle::SP_MediaSeekBackward);
    case ToolbarAction::PriorRecord: return style->standardIcon(QStyle::SP_ArrowUp);
    case ToolbarAction::Locate: return style->standardIcon(QStyle::SP_FileDialogContentsView);
    case ToolbarAction::NextRecord: return style->standardIcon(QStyle::SP_ArrowDown);
    case ToolbarAction::NextPage: return style->standardIcon(QStyle::SP_MediaSeekForward);
    case ToolbarAction::LastPage: return style->standardIcon(QStyle::SP_MediaSkipForward);
    case ToolbarAction::Select: return style->standardIcon(QStyle::SP_DialogApplyButton);
    case ToolbarAction::Insert: return newRecordIcon();
    case ToolbarAction::Change: return style->standardIcon(QStyle::SP_FileDialogDetailedView);
    case ToolbarAction::Delete: return style->standardIcon(QStyle::SP_TrashIcon);
    case ToolbarAction::History: return style->standardIcon(QStyle::SP_BrowserReload);
    case ToolbarAction::Help: return style->standardIcon(QStyle::SP_DialogHelpButton);
    }
    // Reached only by a value outside the cases above; the caller gets a null icon.
    return QIcon();
}

// The widgets and actions pointed to here belong to Qt's parent tree under the frame, and the
// registry to someone else, who must keep it alive as long as the frame.
struct Frame::Private
{
    ProcedureRegistry *registry = nullptr;
    QMdiArea *mdi = nullptr;
    QToolBar *toolBar = nullptr;
    // Keys are normalised. Menu items and submenus stand under their plain key, toolbar buttons
    // that start a procedure under "toolbar:" and their key.
    QHash<QString, QAction *> actions;
    QHash<QString, QMenu *> menus;
    QHash<int, QAction *> navigation;     // ToolbarAction -> button
    // Becomes null by itself when the dispatcher is destroyed, so a window that goes away leaves
    // no dangling pointer.
    QPointer<ToolbarDispatcher> dispatcher; // of the active window
    QMetaObject::Connection dispatcherConnection;
};

Frame::Frame(const FrameDeclaration &declaration)
    : Frame(declaration, ProcedureRegistry::program())
{
}

Frame::Frame(const FrameDeclaration &declaration, ProcedureRegistry &registry, QWidget *parent)
    : QMainWindow(parent)
    , d(std::make_unique<Private>())
{
    d->registry = &registry;
    if (!g_currentFrame)
        g_currentFrame = this;
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(declaration.title);
    if (!declaration.iconPath.isEmpty())
        setWindowIcon(QIcon(declaration.iconPath));

    d->mdi = new QMdiArea(this);
    d->mdi->setObjectName(QStringLiteral("mdiArea"));
    d->mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    d->mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(d->mdi);

    // The menu bar, built from its declaration; its keys' table made once to its size.
    std::function<qsizetype(const QList<MenuEntry> &)> entries = [&entries](const QList<MenuEntry> &list) {
        // Counts a list with everything nested in it: two submenus of three and four items give 2
        // + 3 + 4 = 9. Separators count too though they get no key, so the sum is an upper bound.
        qsizetype n = list.size();
        for (const MenuEntry &entry : list)
            n += entries(entry.children);
        return n;
    };
    d->actions.reserve(entries(declaration.menu) + declaration.toolbar.size());
    std::function<void(const MenuEntry &, QWidget *)> addEntry =
        [this, &addEntry](const MenuEntry &entry, QWidget *into) {
            // The parent is either the menu bar or a menu; the casts tell which, and one function
            // serves every depth.
            auto *intoMenu = qobject_cast<QMenu *>(into);
            auto *intoBar = qobject_cast<QMenuBar *>(into);
            switch (entry.kind) {
            case MenuEntry::Kind::Separator:
                if (intoMenu)
                    intoMenu->addSeparator();
                else if (intoBar)
                    intoBar->addSeparator();
                return;
            case MenuEntry::Kind::Submenu: {
                QMenu *sub = intoMenu ? intoMenu->addMenu(entry.text) : intoBar->addMenu(entry.text);
                // A QMenu does not show its items' tooltips unless told to.
                sub->setToolTipsVisible(true);
                QAction *subAction = sub->menuAction();
                subAction->setStatusTip(entry.tip);
                subAction->setVisible(!entry.isHidden);
                subAction->setEnabled(!entry.isDisabled);
                // The submenu is filed in both tables, so menu() finds it and setItemVisible() or
                // setItemEnabled() can act on it through its action. An entry with an equal key
                // added later replaces this one.
                const QString key = normalisedKey(entry.key());
                d->menus.insert(key, sub);
                d->actions.insert(key, subAction);
                for (const MenuEntry &child : entry.children)
                    addEntry(child, sub);
                return;
            }
            case MenuEntry::Kind::Item:
                break;
            }
            auto *action = new QAction(entry.text, this);
            action->setToolTip(entry.tip.isEmpty() ? QString(entry.text).remove(QLatin1Char('&'))
                                                   : entry.tip);
            action->setStatusTip(entry.tip);
            action->setVisible(!entry.isHidden);
            action->setEnabled(!entry.isDisabled);
            const QString key = entry.key();
            action->setObjectName(key);
            // A standard action takes precedence: the entry's procedure is then not used.
            if (entry.standard != StandardAction::None) {
                const StandardAction standard = entry.standard;
                connect(action, &QAction::triggered, this,
                        [this, standard] { runStandardAction(standard); });
            } else {
                // Copied into the lambda, because the declaration may be gone by the time the item
                // is chosen.
                const QString procedure = entry.procedure;
                connect(action, &QAction::triggered, this,
                        [this, procedure] { startProcedure(procedure); });
            }
            if (intoMenu)
                intoMenu->addAction(action);
            else if (intoBar)
                intoBar->addAction(action);
            d->actions.insert(normalisedKey(key), action);
        };
    for (const MenuEntry &entry : declaration.menu)
        addEntry(entry, menuBar());

    // The toolbar.
    d->toolBar = addToolBar(QStringLiteral("Toolbar"));
    d->toolBar->setObjectName(QStringLiteral("toolBar"));
    d->toolBar->setMovable(false);
    for (const ToolbarEntry &entry : declaration.toolbar) {
        if (entry.kind == ToolbarEntry::Kind::Separator) {
            d->toolBar->addSeparator();
            continue;
        }
        QIcon icon = entry.iconPath.isEmpty() ? QIcon() : QIcon(entry.iconPath);
        if (icon.isNull() && entry.kind == ToolbarEntry::Kind::Navigation)
            icon = navigationIcon(entry.navigation, style());
        // A button with neither text nor icon would be blank, so it takes the first 12 characters
        // of its tip: "Print the list" shows as "Print the li".
        QAction *action = d->toolBar->addAction(icon, entry.text.isEmpty() && icon.isNull()
                                                          ? entry.tip.left(12)
                                                          : entry.text);
        action->setToolTip(entry.tip);
        action->setStatusTip(entry.tip);
        action->setObjectName(entry.key());
        if (entry.kind == ToolbarEntry::Kind::Navigation) {
            const ToolbarAction navigation = entry.navigation;
            // Disabled until an activated window's dispatcher says that it handles the action.
            action->setEnabled(false);
            connect(action, &QAction::triggered, this, [this, navigation] {
                // The controller is looked up at the click, so the button acts on the window
                // active then; without one the click does nothing.
                if (WindowController *controller = activeController())
                    controller->toolbar().dispatch(navigation);
            });
            d->navigation.insert(int(navigation), action);
        } else {
            const QString procedure = entry.procedure;
            connect(action, &QAction::triggered, this,
                    [this, procedure] { startProcedure(procedure); });
            // The prefix keeps a button from replacing the menu item that has the same key.
            d->actions.insert(normalisedKey(QStringLiteral("toolbar:") + entry.key()), action);
        }
    }

    // The navigation buttons follow the active window.
    auto updateNavigation = [this] {
        // Without a dispatcher every navigation button is disabled.
        ToolbarDispatcher *dispatcher = d->dispatcher;
        for (auto it = d->navigation.cbegin(); it != d->navigation.cend(); ++it)
            it.value()->setEnabled(dispatcher && dispatcher->handles(ToolbarAction(it.key())));
    };
    connect(d->mdi, &QMdiArea::subWindowActivated, this, [this, updateNavigation] {
        // Drops the link to the window active before. Otherwise connections would pile up with
        // each return to a window, and one change would refresh the buttons several times.
        QObject::disconnect(d->dispatcherConnection);
        WindowController *controller = activeController();
        // Set before updateNavigation() runs, since that reads the dispatcher from here; the
        // signal also comes when no window is left active, and then this is null.
        d->dispatcher = controller ? &controller->toolbar() : nullptr;
        if (d->dispatcher)
            d->dispatcherConnection =
                connect(d->dispatcher, &ToolbarDispatcher::changed, this, updateNavigation);
        updateNavigation();
    });
}

Frame::~Frame()
{
    // The MDI area outlives this object's members while the base class
    // destroys the children; it must no longer reach them.
    QObject::disconnect(d->dispatcherConnection);
    QObject::disconnect(d->mdi, nullptr, this, nullptr);
    if (g_currentFrame == this)
        g_currentFrame = nullptr;
}

Frame *Frame::current()
{
    return g_currentFrame;
}

QMdiArea *Frame::mdiArea() const
{
    return d->mdi;
}

QToolBar *Frame::toolBar() const
{
    return d->toolBar;
}

ProcedureRegistry &Frame::procedures() const
{
    return *d->registry;
}

void Frame::open()
{
    // Qt sets this attribute once a size has been given explicitly, so a size the caller chose is
    // kept. The default is cut to the space available: on an area 1000 by 650 the frame gets 1000
    // by 650.
    if (!testAttribute(Qt::WA_Resized))
        resize(QSize(1024, 700).boundedTo(availableArea(this).size()));
    // The first start opens maximised, so that every menu shows; later ones
    // where the user left the frame.
    if (!IniManager::instance().fetchWindow(kMainSection, this))
        setWindowState(windowState() | Qt::WindowMaximized);
    else
        fitToDesktop(this, size());
    show();
    moveInsideDesktop(this);
}

ResponseCode Frame::startProcedure(const QString &name)
{
    return d->registry->start(name, this);
}

void Frame::runStandardAction(StandardAction action)
{
    switch (action) {
    case StandardAction::None:
        return;
    case StandardAction::PrintSetup: {
        // The dialog works on the program's shared printer directly, so what the user accepts
        // holds for later printing and the result of exec() is not needed.
        QPrintDialog dialog(&AppState::instance().printer(), this);
        dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
        dialog.exec();
        return;
    }
    case StandardAction::Cut:
    case StandardAction::Copy:
    case StandardAction::Paste: {
        QWidget *focus = QApplication::focusWidget();
        const char *method = action == StandardAction::Cut    ? "cut"
                           : action == StandardAction::Copy   ? "copy"
                                                              : "paste";
        // Entries and texts answer these slots; combo and spin boxes through their entry.
        auto answers = [method](const QWidget *w) {
            // Asks the widget's meta-object for a slot without arguments, such as "copy()", so no
            // widget class has to be named here.
            return w && w->metaObject()->indexOfMethod(QByteArray(method) + "()") >= 0;
        };
        QWidget *target = focus;
        if (focus && !answers(focus))
            target = focus->findChild<QLineEdit *>();
        // Asked again because the target may be null, with no focus or no entry inside, or an
        // entry found just now; when nothing answers, the command does nothing.
        if (answers(target))
            QMetaObject::invokeMethod(target, method);
        return;
    }
    case StandardAction::Tile:
        d->mdi->tileSubWindows();
        return;
    case StandardAction::Cascade:
        d->mdi->cascadeSubWindows();
        return;
    case StandardAction::ArrangeIcons: {
        // Minimised windows in a row along the bottom of the MDI area.
        int x = 0;
        const int bottom = d->mdi->viewport()->height();
        for (QMdiSubWindow *child : d->mdi->subWindowList()) {
            if (!child->isMinimized())
                continue;
            const QSize size = child->size();
            // Lines up the lower edges: in a viewport 600 high a window 30 high goes to y = 570.
            // Three windows 160 wide stand at x = 0, 160 and 320.
            child->move(x, bottom - size.height());
            x += size.width();
        }
        return;
    }
    case StandardAction::Exit:
        // Goes through closeEvent(), so Exit can be refused just as the window's close button can.
        close();
        return;
    }
}

QAction *Frame::action(const QString &key) const
{
    // The plain key is tried first, so a menu item wins over a toolbar button of the same key; the
    // button is found only when no menu entry has it. Null when neither exists.
    const QString normal = normalisedKey(key);
    if (QAction *found = d->actions.value(normal))
        return found;
    return d->actions.value(normalisedKey(QStringLiteral("toolbar:") + key));
}

QMenu *Frame::menu(const QString &key) const
{
    return d->menus.value(normalisedKey(key));
}

void Frame::setItemVisible(const QString &key, bool visible)
{
    // An unknown key is passed over silently.
    if (QAction *found = action(key))
        found->setVisible(visible);
}

void Frame::setItemEnabled(const QString &key, bool enabled)
{
    if (QAction *found = action(key))
        found->setEnabled(enabled);
}

WindowController *Frame::activeController() const
{
    QMdiSubWindow *child = d->mdi->activeSubWindow();
    return child ? WindowController::of(child->widget()) : nullptr;
}

void Frame::closeEvent(QCloseEvent *event)
{
    AppState &state = AppState::instance();
    // Checked before any window is closed, so a refusal here leaves all of them open; the request
    // is recorded in the program's state.
    if (state.runningReports() != 0) {
        // Reports and processes run: the program stays; the user closes them first.
        state.setCloseRequested(true);
        event->ignore();
        return;
    }
    d->mdi->closeAllSubWindows();
    for (QMdiSubWindow *child : d->mdi->subWindowList()) {
        // A window that refused to close is still visible, and its refusal keeps the frame open
        // too. Visibility is tested because a closed window may stay in the list until it is
        // deleted. Windows that did close stay closed.
        if (child->isVisible()) {
            event->ignore();
            return;
        }
    }
    // Stored only once nothing can refuse any more, while the frame still has its final place and
    // size.
    IniManager::instance().updateWindow(kMainSection, this);
    event->accept();
}

} // namespace ui
