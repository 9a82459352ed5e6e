#pragma once
// The Ovce frame as data: the menu bar from &File to &Help with every item and
// submenu in the order the users know, the thirteen navigation buttons and the
// owners' button of the toolbar. Each item names the procedure it starts; a
// procedure that has not been built yet answers with the "procedure not
// defined" message, so the whole menu exists from the start.

#include <QtCore/QString>

namespace ui { struct FrameDeclaration; }
namespace ui { class Frame; }

namespace ovce {

// The keys by which the start-up finds the menus it enables, disables and
// shows (a submenu's key is its text without the accelerator).
namespace menus {
inline constexpr char kGoo[] = "Matični podaci (GOO)";
inline constexpr char kHelp[] = "Help";
// The Help submenu shown by its key.
inline constexpr char kHelpOvce[] = "Ovce";
} // namespace menus

// The Ostalo item shown by its key and hidden again once started.
inline constexpr char kLinkWithCorrectionItem[] = "PoveziPorekloKorekcija";

// The frame's window title until the start-up names the organisation.
inline constexpr char kFrameTitle[] = "MATIČNA EVIDENCIJA OVACA";

ui::FrameDeclaration frameDeclaration();

// Once the frame is made: "&Print Setup ..." opens the page set-up of the
// printer every print uses, and the item shown by its key hides again once it
// has started its procedure.
void prepareFrame(ui::Frame &frame);

} // namespace ovce
