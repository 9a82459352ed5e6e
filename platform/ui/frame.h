#pragma once
// The program's frame: a main window with an MDI area, the menu bar and the
// toolbar of the program declared as data (menudeclaration.h). Each menu item
// starts its procedure by name; the navigation buttons act on the active
// window; the frame keeps its place in the INI file under "Main" and refuses
// to close the program while report or process windows run.

#include "menudeclaration.h"
#include "procedure.h"

#include <QtWidgets/QMainWindow>

#include <memory>

class QMdiArea;
class QMenu;
class QAction;
class QStyle;
class QToolBar;

namespace ui {

class ProcedureRegistry;
class WindowController;

// The style's icon a navigation button shows when it names no file of its own.
QIcon navigationIcon(ToolbarAction action, const QStyle *style);

class Frame : public QMainWindow
{
    Q_OBJECT
public:
    explicit Frame(const FrameDeclaration &declaration, ProcedureRegistry &registry,
                   QWidget *parent = nullptr);
    explicit Frame(const FrameDeclaration &declaration);
    ~Frame() override;

    // The program's frame while one exists.
    static Frame *current();

    QMdiArea *mdiArea() const;
    QToolBar *toolBar() const;
    ProcedureRegistry &procedures() const;

    // Restores the placement stored under "Main", shows the frame and keeps it
    // on the visible desktop.
    void open();

    // Starts a procedure as its menu item does; an unknown name shows message 30.
    ResponseCode startProcedure(const QString &name);
    void runStandardAction(StandardAction action);

    // A menu item, submenu or toolbar button by its id, procedure or text
    // (compared without '&' and without regard to case).
    QAction *action(const QString &key) const;
    QMenu *menu(const QString &key) const;
    void setItemVisible(const QString &key, bool visible);
    void setItemEnabled(const QString &key, bool enabled);

    // The controller of the active MDI window, if any.
    WindowController *activeController() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace ui
