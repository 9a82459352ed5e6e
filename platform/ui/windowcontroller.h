#pragma once
// The object every window procedure is built around. A procedure derives from
// it, builds its window in startup(), and overrides what differs; the
// controller does what every window shares: it names the procedure to the
// error manager, opens the window in the frame's MDI area (started from the
// menu) or modal to its caller (called with a request), restores and stores
// its position and size under the procedure's name, keeps it on the visible
// desktop, carries the Enter-key navigator and the focus highlighter, counts
// report and process windows as running, and leaves the response.
//
//   class BrowseMesta : public ui::WindowController {
//   public:
//       using WindowController::WindowController;
//   protected:
//       int startup() override { setWidget(buildList()); return 0; }
//   };
//   ui::ResponseCode browseMesta(const ui::ProcedureCall &call)
//   {
//       return (new BrowseMesta(call, ui::ProcedureKind::ListWindow))->execute();
//   }
//
// A controller is always created with new: it deletes itself when its window ends.

#include "procedure.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSize>
#include <QtWidgets/QWidget>

#include <utility>

class QAbstractButton;
class QEventLoop;
class QWidget;

namespace ui {

class EnterKeyNavigator;
class FocusHighlighter;
class ToolbarDispatcher;

class WindowController : public QObject
{
    Q_OBJECT
public:
    explicit WindowController(const ProcedureCall &call,
                              ProcedureKind kind = ProcedureKind::PlainWindow);
    ~WindowController() override;

    const ProcedureCall &call() const { return m_call; }
    QString procedureName() const { return m_call.name; }
    ProcedureKind kind() const { return m_kind; }
    RequestCode request() const { return m_call.request; }
    data::Session *session() const { return m_call.session.get(); }
    Frame *frame() const { return m_call.frame; }

    // The window's content; the controller takes it over. Set in startup().
    void setWidget(QWidget *content);
    QWidget *widget() const { return m_content; }
    // The window that holds the content (an MDI child or a dialog) once open.
    QWidget *window() const { return m_window; }
    void setWindowTitle(const QString &title);

    ToolbarDispatcher &toolbar() const { return *m_toolbar; }
    // Null for a list window, which keeps Enter and the arrows for its list.
    EnterKeyNavigator *navigator() const { return m_navigator; }
    FocusHighlighter *highlighter() const { return m_highlighter; }

    ResponseCode response() const { return m_response; }
    void setResponse(ResponseCode response) { m_response = response; }
    // Ends the window with `response`.
    void finish(ResponseCode response);
    // `button` ends the window with `response` (Close, Cancel) and keeps Enter.
    // The one that ends it cancelled is also what Esc presses (a window with
    // none closes on Esc as with its close box), in the frame as in a dialog.
    void finishOn(QAbstractButton *button, ResponseCode response);
    // Asked before the Cancel button of finishOn (and Esc, which presses it)
    // ends the window: false keeps it open. A form asks whether the changes
    // typed may be lost.
    virtual bool mayCancel() { return true; }

    // Calls another procedure on this window's session with a request code
    // (a list's Insert, Change, Delete, View; a lookup's Select) and what this
    // window hands it (a list's query, a typed value), and returns its
    // response; its window is modal to this one.
    ResponseCode callProcedure(const QString &name, RequestCode request = RequestCode::None,
                               ProcedureHandover handed = {});
    ResponseCode callProcedure(const QString &name, ProcedureHandover handed)
    {
        return callProcedure(name, RequestCode::None, std::move(handed));
    }
    // Calls another procedure as above and returns its response with the value
    // it answered (see answer()).
    ProcedureResult callForAnswer(const QString &name, RequestCode request = RequestCode::None,
                                  ProcedureHandover handed = {});
    // What this window answers its caller beside its response; the last value
    // given before the window ends counts. Nothing when the caller wants none.
    void answer(std::any value) { m_call.answer(std::move(value)); }

    // A report or process window counts among the running reports while open.
    void setCountsAsRunningReport(bool counts) { m_countsAsReport = counts; }
    // A window of which the frame's area holds one at a time (set before
    // execute()): started again from the menu while it is open, it is brought
    // to the front instead of opening a second time, and the start answers
    // cancelled.
    void setOneAtATime(bool one) { m_oneAtATime = one; }

    // Runs startup(); when it answers 0 the window opens. Started from the
    // frame, the window opens in the MDI area and execute() returns None at
    // once; called, it is modal to the caller and execute() returns the
    // response when it has ended. A window that ends without a response
    // answers cancelled.
    ResponseCode execute();
    bool isOpen() const { return m_open; }

    // The controller of the window that holds `widget`, if any.
    static WindowController *of(const QWidget *widget);

signals:
    void opened();
    void finished(ui::ResponseCode response);

protected:
    // Builds the content and opens what the window needs; a level other than
    // 0 ends the procedure (cancelled) without opening a window.
    virtual int startup();
    // Called once the window is open, at its place, with navigation and highlight set up.
    virtual void afterOpen();
    // A request to close the window; false keeps it open.
    virtual bool canClose();
    // Called after the window has closed, before the response goes back.
    virtual void shutdown();
    // The size the content would like to open at when its layout's hint is not
    // enough (a list asks for the width of its columns); invalid: the hint.
    virtual QSize preferredSize() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openWindow();
    void closed();
    void pressEscape();

    ProcedureCall m_call;
    ProcedureKind m_kind;
    QPointer<QWidget> m_content;
    QPointer<QWidget> m_window;
    QPointer<QAbstractButton> m_cancel;   // the button that ends the window cancelled, if any
    QString m_title;   // a title set before the window's content was
    ToolbarDispatcher *m_toolbar = nullptr;
    EnterKeyNavigator *m_navigator = nullptr;
    FocusHighlighter *m_highlighter = nullptr;
    ResponseCode m_response = ResponseCode::None;
    ResponseCode *m_result = nullptr;   // where a modal execute() waits for the answer
    QEventLoop *m_loop = nullptr;
    bool m_countsAsReport = false;
    bool m_oneAtATime = false;
    bool m_counted = false;
    bool m_open = false;
    bool m_named = false;
};

// The width a window needs to show `title` whole in its title bar, beside the
// bar's icon and buttons (an MDI child's bar is drawn with its own font, a
// window's in bold as window managers draw it).
// Without a window, as a dialog of the application's font and style.
int captionWidth(const QString &title, const QWidget *window = nullptr);
// Keeps `widget` at least as wide as the caption `title` of the window it is
// or is going to be: a plain dialog, or the content of a window procedure.
// Without a title, its own window title.
void keepCaptionWhole(QWidget *widget, const QString &title = QString());

} // namespace ui
