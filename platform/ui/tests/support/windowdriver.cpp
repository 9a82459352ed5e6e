/*
 * Gives tests their hold on running windows: small readers that turn lists, message records and
 * frames into plain values, and an event filter that calls back when windows change. The filter
 * sits on the application, marks windows as drawn when a paint arrives, and turns bursts of events
 * into one queued callback. That callback runs from the event loop, not inside the event that
 * caused it, so it may open or close windows. A few flags keep callbacks from nesting and silence
 * them once stopped.
 */
#include "windowdriver.h"

#include "platform/ui/frame.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/querybyexample.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QEvent>
#include <QtCore/QMetaObject>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QWidget>

#include <utility>

namespace uitest {

ui::ProcedureHandover handedToNextCall(const ui::ProcedureCall &caller)
{
    // A registry of its own holds just this recording procedure, so the program's registry stays
    // untouched.
    ui::ProcedureRegistry registry;
    ui::ProcedureHandover handed;
    registry.add(QStringLiteral("SledeciPoziv"), ui::ProcedureKind::Process, ui::SessionUse::CallersSession,
                 [&handed](const ui::ProcedureCall &call) {
                     handed = call.handed;
                     return ui::ResponseCode::Completed;
                 });
    (void)registry.call(QStringLiteral("SledeciPoziv"), ui::RequestCode::None, caller, nullptr);
    return handed;
}

ui::ProcedureHandover handedToNextCall(const std::shared_ptr<data::Session> &session)
{
    ui::ProcedureCall caller;
    caller.name = QStringLiteral("Test");
    caller.session = session;
    return handedToNextCall(caller);
}

ui::ProcedureHandover handedToNextCall(data::Session &session)
{
    // The empty deleter leaves ownership with the caller: the shared pointer only borrows the
    // session, which must outlive the call.
    return handedToNextCall(std::shared_ptr<data::Session>(&session, [](data::Session *) {}));
}

QList<QWidget *> visibleTopLevels()
{
    QList<QWidget *> out;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible())
            out << top;
    }
    return out;
}

void settle()
{
    QApplication::processEvents();
}

QStringList messageTexts(const ui::MessageRecorder &recorder)
{
    QStringList out;
    for (const ui::MessageRequest &m : recorder.messages())
        out << m.text;
    return out;
}

QString queryText(const ui::ListWindow &list, const QString &title, const QString &value, QString *refusal)
{
    const ui::QueryByExample query(list.declaration().queryFamily, list.declaration(), list.list()->scope());
    // The first field with this title wins, and its position is the index the query takes.
    for (int i = 0; i < query.fields().size(); ++i)
        if (query.fields()[i].title == title)
            return query.textOf({{.field = i, .value = value}}, refusal);
    *refusal = QStringLiteral("no query field titled ") + title;
    return QString();
}

QStringList listHeadings(const ui::ListWindow &list)
{
    QStringList out;
    const QAbstractItemModel &model = *list.list()->model();
    for (int c = 0; c < model.columnCount(); ++c)
        out << model.headerData(c, Qt::Horizontal).toString();
    return out;
}

ui::ListWindow *lastListInFrame(const ui::Frame &frame)
{
    QApplication::processEvents();
    const QList<QMdiSubWindow *> subs = frame.mdiArea()->subWindowList();
    // Sub-windows come in creation order by default, so the last is the newest, not necessarily
    // the active one.
    return subs.isEmpty() ? nullptr : dynamic_cast<ui::ListWindow *>(ui::WindowController::of(subs.last()->widget()));
}

WindowEvents::WindowEvents(std::function<void()> look) : m_look(std::move(look))
{
    qApp->installEventFilter(this);
    lookSoon();
}

WindowEvents::~WindowEvents()
{
    m_stopped = true;
    qApp->removeEventFilter(this);
}

bool WindowEvents::eventFilter(QObject *watched, QEvent *event)
{
    if (m_stopped || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::Paint: {
        // Drawn once its layout has placed what it shows: a paint comes after it.
        QWidget *window = widget->window();
        // The mark goes when the window is destroyed, since a later widget could be given the same
        // address and pass for drawn.
        if (!m_drawn.contains(window)) {
            m_drawn.insert(window);
            connect(window, &QObject::destroyed, this, [this, window] { m_drawn.remove(window); });
        }
        lookSoon();
        break;
    }
    case QEvent::Hide:
        // Only a top-level window's hiding clears its mark; a child hidden inside it leaves the
        // window drawn.
        if (widget->isWindow())
            m_drawn.remove(widget);
        lookSoon();
        break;
    case QEvent::Show:
    case QEvent::Close:
    case QEvent::WindowActivate:
    case QEvent::FocusIn:
        lookSoon();
        break;
    default:
        break;
    }
    // False lets the event travel on to its widget, so watching changes nothing.
    return false;
}

void WindowEvents::lookSoon()
{
    // One look waits at a time: a show, a focus and three paints before the loop turns give one
    // call.
    if (m_due || m_stopped)
        return;
    m_due = true;
    QMetaObject::invokeMethod(this, [this] { lookNow(); }, Qt::QueuedConnection);
}

void WindowEvents::lookNow()
{
    // Cleared before the look, so that events during it can queue another; if a nested loop runs
    // that one, it only sets m_again, and one further look follows.
    m_due = false;
    if (m_stopped)
        return;
    if (m_looking) {
        // A window the look opened runs its own loop: look again once it is done.
        m_again = true;
        return;
    }
    m_looking = true;
    m_look();
    m_looking = false;
    if (m_again) {
        m_again = false;
        lookSoon();
    }
}

} // namespace uitest
