#pragma once
// The Svinje frame as data: the menu bar from &File to &Help with every item
// and submenu in the order the users know, the thirteen navigation buttons and
// the two large buttons of the toolbar (the pigs and the owners). Each item
// names the procedure it starts; a procedure that has not been built yet
// answers with the "procedure not defined" message, so the whole menu exists
// from the start.

#include <QtCore/QStringList>

namespace ui {
class Frame;
struct FrameDeclaration;
} // namespace ui

namespace svinje {

// The File item hidden when the frame opens and shown by its key: the take-over
// from the previous program generation.
inline constexpr char kOldProgramItem[] = "PreuzmiStariProgram";

// The two large buttons of the toolbar.
inline constexpr char kPigsButton[] = "BrowseSvinje";
inline constexpr char kOwnersButton[] = "BrowseVlasnici";

// The frame's window title until the start-up names the organisation.
inline constexpr char kFrameTitle[] = "SVINJE";

ui::FrameDeclaration frameDeclaration();

// The items only an administrator may start (common/frame/framerights.h):
// the settings, the schema conversion and the migration.
const QStringList &administratorItems();

// Once the frame is made: "&Print Setup ..." opens the page set-up of the
// printer every print uses.
void prepareFrame(ui::Frame &frame);

} // namespace svinje
