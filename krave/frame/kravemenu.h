#pragma once
// The Krave frame as data: the menu bar from &File to &Help with every item,
// separator and submenu in the order the users know, the thirteen navigation
// buttons and the four large buttons of the toolbar. Each item names the
// procedure it starts; a procedure that has not been built yet answers with
// the "procedure not defined" message, so the whole menu exists from the start.

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace ui { struct FrameDeclaration; }

namespace ui { class Frame; }

namespace krave {

// The keys by which the start-up finds the menus it enables, disables and
// hides (a submenu's key is its text without the accelerator).
namespace menus {
inline constexpr char kFile[] = "File";
inline constexpr char kMaticniPodaci[] = "Matični podaci";
inline constexpr char kPregledi[] = "Pregledi";
inline constexpr char kFinansije[] = "Finansije";
inline constexpr char kOstalo[] = "Ostalo";
inline constexpr char kHelp[] = "Help";
} // namespace menus

// Items the start-up shows or hides by name.
inline constexpr char kOldVersionItem[] = "PreuzmiStariProgram";
inline constexpr char kHiddenHelpItem[] = "DopisiOsemen";
// The large toolbar buttons for animals and owners (keys of Frame::action()).
inline constexpr char kAnimalsButton[] = "toolbar:BrowseGrla";
inline constexpr char kOwnersButton[] = "toolbar:BrowseVLASNICI";

// The frame's window title until the start-up names the organisation.
inline constexpr char kFrameTitle[] = "EVIDENCIJA GRLA";

ui::FrameDeclaration frameDeclaration();

// The items only an administrator may start (common/frame/framerights.h):
// the settings, the locked periods, the users' rights, the schema conversion
// and the migration.
const QStringList &administratorProcedures();

} // namespace krave
