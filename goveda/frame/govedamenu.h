#pragma once
// The Goveda frame as data: the menu bar from &File to &Help with every item and
// submenu in the order the users know, the thirteen navigation buttons and the
// three large buttons of the toolbar. Each item names the procedure it starts; a
// procedure that has not been built yet answers with the "procedure not defined"
// message, so the whole menu exists from the start.

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace ui { struct FrameDeclaration; }
namespace ui { class Frame; }

namespace goveda {

namespace menus {
inline constexpr char kOstalo[] = "Ostalo";
} // namespace menus

// Items hidden when the frame opens, shown by the unlock keys.
inline constexpr char kOldVersionItem[] = "PreuzmiStariProgram";
inline constexpr char kInseminationLettersItem[] = "DopisiOsemen";

// The frame's window title until the start-up names the organisation.
inline constexpr char kFrameTitle[] = "EVIDENCIJA TOVNIH GRLA";

ui::FrameDeclaration frameDeclaration();

// The items only an administrator may start (common/frame/framerights.h):
// the settings, the locked periods, the users' rights, the schema conversion
// and the migration.
const QStringList &administratorItems();

// Once the frame is made: "Ostalo" waits for the first unlock key, and
// "&Print Setup ..." opens the page set-up of the printer every print uses.
void prepareFrame(ui::Frame &frame);

} // namespace goveda
