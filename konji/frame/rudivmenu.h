#pragma once
// The Rudiv frame as data: the menu bar from &File to &Help with every item in
// the order the users know, the thirteen navigation buttons and the owners'
// button of the toolbar. Each item names the procedure it starts; a procedure
// that has not been built yet answers with the "procedure not defined"
// message, so the whole menu exists from the start.

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace ui {
class Frame;
struct FrameDeclaration;
} // namespace ui

namespace rudiv {

// The frame's window title until the start-up names the organisation.
inline constexpr char kFrameTitle[] = "Application";

// The two lists the frame keeps at one window: the horses' and the owners'
// (the menu's "Vlasnici" and the toolbar's owners' button share it).
inline constexpr char kHorseList[] = "BrowseKonji";
inline constexpr char kOwnerList[] = "BrowseVlasnici";

// The menu-bar entry that has no procedure behind it: shown disabled.
inline constexpr char kEReportsEntry[] = "eIzveštaji";

ui::FrameDeclaration frameDeclaration();

// The items only an administrator may start (common/frame/framerights.h):
// the settings and the schema conversion.
const QStringList &administratorItems();

// Once the frame is made: "&Print Setup ..." opens the page set-up of the
// printer every print uses, and a log-off closes the windows in order.
void prepareFrame(ui::Frame &frame);

} // namespace rudiv
