#pragma once
// The texts of the dialogs Qt builds itself (the buttons of a button box, the
// file and print dialogs) in Serbian, as every other window of the programs.

namespace ui {

// Installs the texts on the running application; a second call does nothing.
void installDialogTexts();

} // namespace ui
