#pragma once
// Forward declarations of the shell's public classes, for headers that only
// pass them along.

namespace data { class Session; }

namespace ui {
class AppState;
class Application;
class CalendarDialog;
class EnterKeyNavigator;
class ErrorManager;
class FocusHighlighter;
class Frame;
class IniManager;
class MessageBox;
class ProcedureRegistry;
class ProcessWindow;
class ToolbarDispatcher;
class WindowController;
struct FrameDeclaration;
struct MenuEntry;
struct ProcedureCall;
struct ProcedureInfo;
enum class RequestCode : int;
enum class ResponseCode : int;
} // namespace ui
