#pragma once
// Carries the frame's list-navigation toolbar to the active window: each
// window says which of the buttons it answers and what they do; the frame
// enables the buttons the active window answers and hands a press to it.

#include <QtCore/QObject>
#include <QtCore/QString>

#include <array>
#include <functional>

namespace ui {

enum class ToolbarAction {
    First,        // "Go to the First Page"
    PriorPage,    // "Go to the Prior Page"
    PriorRecord,  // "Go to the Prior Record"
    Locate,       // "Locate record"
    NextRecord,   // "Go to the Next Record"
    NextPage,     // "Go to the Next Page"
    LastPage,     // "Go to the Last Page"
    Select,       // "Select This Record"
    Insert,       // "Insert a New Record"
    Change,       // "Edit This Record"
    Delete,       // "Delete This Record"
    History,      // "Previous value"
    Help,         // "Get Help"
};
constexpr int kToolbarActionCount = int(ToolbarAction::Help) + 1;

// The tip of a navigation button.
QString toolbarTip(ToolbarAction action);

class ToolbarDispatcher : public QObject
{
    Q_OBJECT
public:
    explicit ToolbarDispatcher(QObject *parent = nullptr);

    // What the window does for a button; an empty function takes it away.
    void setHandler(ToolbarAction action, std::function<void()> handler);
    // A window may switch a button off for a while (an empty list: no Change).
    void setEnabled(ToolbarAction action, bool enabled);
    bool handles(ToolbarAction action) const;

    // Runs the window's handler; false when the window does not answer the button.
    bool dispatch(ToolbarAction action);

signals:
    // The set of buttons the window answers changed.
    void changed();

private:
    std::array<std::function<void()>, kToolbarActionCount> m_handlers;
    std::array<bool, kToolbarActionCount> m_enabled{};
};

} // namespace ui
