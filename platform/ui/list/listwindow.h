#pragma once
// The list window: the procedure kind that shows a table's rows. It builds
// from a ListDeclaration the tabs of the sort orders, the locator, the grid
// (a RecordListView), the buttons "&Select", "&View", "&Insert", "&Change",
// "&Delete", the list's own actions, the query button, "&Close" and "&Help",
// the pop-up menu with the list formats, header sorting and the toolbar's
// navigation; a procedure states what is special about it:
//
//   class BrowseTrezor : public ui::ListWindow {
//   public:
//       using ListWindow::ListWindow;
//   protected:
//       void declare(ui::ListDeclaration &d) override { ... columns, orders, form ... }
//   };
//   static const ui::ProcedureRegistration registration{{"BrowseTrezor", ui::ProcedureKind::ListWindow,
//       ui::SessionUse::OwnSession, &ui::ListWindow::run<BrowseTrezor>}};
//
// Requests: called with Select, "&Select" (or a double click) ends the list
// completed with the chosen row in the record buffers, "&Close" cancelled;
// called with View, nothing is changed and no form runs. Otherwise Insert,
// Change, View and Delete call the form by name with that request; after it
// returns the list reads its rows again and stays on the row just saved. A
// list without a form that edits in place inserts and changes in the grid;
// its Delete is confirmed and done through the relation manager.

#include "listdeclaration.h"

#include "platform/data/filterexpression.h"
#include "platform/ui/windowcontroller.h"

#include <memory>

class QKeyEvent;
class QLineEdit;
class QPushButton;
class QTabBar;
class QVBoxLayout;

namespace ui {

class ListFormatManager;
class ListSortHeader;
class QueryByExample;
class RecordListView;
class TotalsBar;

// What became of reading a list's highlighted row again (ListWindow::readCurrent).
enum class CurrentRead {
    Read,    // it is in the record buffers, every field as stored
    NoRow,   // the list shows no row (or only a new one being typed): nothing was told
    Told,    // gone meanwhile or not read: the user was told, the rows are listed again
};

// Reads a list's highlighted row again, as ListWindow::readCurrent does, for a
// list that is not a list window's own (a grid inside a form): a row gone
// meanwhile or not read is told over parent and the rows are listed again.
CurrentRead readHighlightedRow(RecordListView &list, QWidget *parent);

class ListWindow : public WindowController
{
    Q_OBJECT
public:
    explicit ListWindow(const ProcedureCall &call, ListDeclaration declaration = {});
    ~ListWindow() override;

    // Runs a list that is all declaration.
    static ResponseCode run(const ProcedureCall &call, ListDeclaration declaration);
    // The entry operation of a list procedure class, for its registration:
    //   {"BrowseTrezor", ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession, &ui::ListWindow::run<BrowseTrezor>}
    template<class Window>
    static ResponseCode run(const ProcedureCall &call)
    {
        return (new Window(call))->execute();
    }

    const ListDeclaration &declaration() const;
    // Null until startup() built them.
    RecordListView *list() const;
    ListSortHeader *sortHeader() const;
    ListFormatManager *formats() const;
    QueryByExample *queryByExample() const;
    QTabBar *tabs() const;
    QLineEdit *locator() const;
    // Areas above the tabs and below the grid for a procedure's own controls.
    QVBoxLayout *topArea() const;
    QVBoxLayout *bottomArea() const;
    // The TOTAL bar (ListDeclaration::showTotals); null without one.
    TotalsBar *totalsBar() const;
    // A button by its object name ("select", "view", "insert", "change",
    // "delete", "close", "help", "query", or an action's name; an action
    // without a name is "action<n>").
    QPushButton *button(const QString &name) const;

    // What the buttons do.
    ResponseCode callUpdate(RequestCode request);
    void selectCurrent();
    void deleteCurrent();
    void runQuery();
    // Applies a filter text as the list's query; false (and a message) when it cannot be read.
    bool setQuery(const QString &text);
    data::FilterExpression currentQuery() const;
    void runAction(int index);
    void runAction(const QString &name);
    // The pop-up menu's entries of the actions, in their order (indices into declaration().actions).
    QList<int> menuActions() const;

    // Reads the highlighted row again by its key into the record buffers, for
    // a button or a caller about to act on it. A row another station deleted
    // since the list read it, or one whose read failed, is told as Change
    // tells it (the failure in Serbian with what to do, then the engine's
    // words) and the rows are listed again: the caller then acts on nothing,
    // as the buffers may hold the row read before. A caller that runs over an
    // empty list too (a print of the whole list) goes on after NoRow.
    CurrentRead readCurrent();

    // List formats: stores the current layout under a name of the user's; applies one.
    int saveFormat(const QString &name);
    bool applyFormat(int id);

protected:
    // States what is special about the list (called once, before the window is built).
    virtual void declare(ListDeclaration &declaration);
    // The list object; a procedure returns its own RecordListView to override its operations.
    virtual RecordListView *createList(data::Session &session, const ListDeclaration &declaration);
    // The keys of the window (Ctrl+Home, Ctrl+End and the locator's keys are the list's own).
    virtual void registerKeys();
    // Primes the record buffer for an insert (after it was cleared).
    virtual void primeRecord();

    int startup() override;
    // A row edited in place is written first; a refused row keeps the window
    // open, its cell to be mended (Esc drops the edit).
    bool canClose() override;
    void shutdown() override;
    QSize preferredSize() const override;

    // Brings the buttons up to date: enabled with rows, shown while an action's
    // `visible` holds. For a window whose actions depend on its own controls.
    void updateButtons();

private:
    void build();
    // readCurrent() for the form, the caller or a button that needs the row.
    bool loadForForm();
    // "&View" of a list with no form: the highlighted row's columns, read only.
    void showCurrentRow();
    bool userMayOnlyLook() const;
    void orderSwitched(int index);
    void showMenu(const QPoint &at);
    bool pressButton(const QString &name);
    bool takeLocatorKey(QKeyEvent *event);
    bool takeKey(QKeyEvent *event);
    void storeLayout();

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace ui
