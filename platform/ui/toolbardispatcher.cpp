/*
 * Keeps one handler slot and one on/off flag for each toolbar action, both indexed by the enum's
 * numeric value. A button is answered only while its flag is on and its slot holds a function, and
 * dispatch() applies that same test before it runs anything. Both setters emit changed(), so a
 * listener can ask handles() again.
 */
#include "toolbardispatcher.h"

namespace ui {

QString toolbarTip(ToolbarAction action)
{
    switch (action) {
    case ToolbarAction::First: return QStringLiteral("Go to the First Page");
    case ToolbarAction::PriorPage: return QStringLiteral("Go to the Prior Page");
    case ToolbarAction::PriorRecord: return QStringLiteral("Go to the Prior Record");
    case ToolbarAction::Locate: return QStringLiteral("Locate record");
    case ToolbarAction::NextRecord: return QStringLiteral("Go to the Next Record");
    case ToolbarAction::NextPage: return QStringLiteral("Go to the Next Page");
    case ToolbarAction::LastPage: return QStringLiteral("Go to the Last Page");
    case ToolbarAction::Select: return QStringLiteral("Select This Record");
    case ToolbarAction::Insert: return QStringLiteral("Insert a New Record");
    case ToolbarAction::Change: return QStringLiteral("Edit This Record");
    case ToolbarAction::Delete: return QStringLiteral("Delete This Record");
    case ToolbarAction::History: return QStringLiteral("Previous value");
    case ToolbarAction::Help: return QStringLiteral("Get Help");
    }
    return QString();
}

ToolbarDispatcher::ToolbarDispatcher(QObject *parent)
    : QObject(parent)
{
    // The header's initializer leaves every flag false; without this fill, a window would have to
    // enable each button besides giving it a handler.
    m_enabled.fill(true);
}

void ToolbarDispatcher::setHandler(ToolbarAction action, std::function<void()> handler)
{
    m_handlers[size_t(action)] = std::move(handler);
    // Emitted even when one handler replaces another, since std::function objects cannot be
    // compared with each other.
    emit changed();
}

void ToolbarDispatcher::setEnabled(ToolbarAction action, bool enabled)
{
    if (m_enabled[size_t(action)] == enabled)
        return;
    m_enabled[size_t(action)] = enabled;
    emit changed();
}

bool ToolbarDispatcher::handles(ToolbarAction action) const
{
    return m_enabled[size_t(action)] && bool(m_handlers[size_t(action)]);
}

bool ToolbarDispatcher::dispatch(ToolbarAction action)
{
    if (!handles(action))
        return false;
    // A copy: the handler may replace itself.
    const auto handler = m_handlers[size_t(action)];
    handler();
    return true;
}

} // namespace ui
