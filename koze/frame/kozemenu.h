#pragma once
// The Koze frame as data: the menu bar from &File to &Help with every item and
// submenu in the order the users know, the thirteen navigation buttons and the
// owners' button of the toolbar. Each item names the procedure it starts; a
// procedure that has not been built yet answers with the "procedure not
// defined" message, so the whole menu exists from the start.

#include <QtCore/QString>

namespace ui { struct FrameDeclaration; }
namespace ui { class Frame; }

namespace koze {

// The keys by which the start-up finds the menus it greys and shows (a
// submenu's key is its text without the accelerator).
namespace menus {
inline constexpr char kGoo[] = "Matični podaci (GOO)";
// The Help submenu of the register's repairs, shown by its key.
inline constexpr char kHelpKoze[] = "Koze";
} // namespace menus

// The two items shown by their keys and hidden again once started.
inline constexpr char kOldProgramItem[] = "PreuzmiStariProgram";
inline constexpr char kLinkWithCorrectionItem[] = "PoveziPorekloKorekcija";

// The frame's window title until the start-up names the organisation.
inline constexpr char kFrameTitle[] = "KOZE";

ui::FrameDeclaration frameDeclaration();

// Once the frame is made: "&Print Setup ..." opens the page set-up of the
// printer every print uses, and the items shown by their keys hide again once
// they have started their procedure.
void prepareFrame(ui::Frame &frame);

} // namespace koze
