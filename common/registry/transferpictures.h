#pragma once
// The pictures of the owner transfer's progress window "PRENOS U TOKU ...":
// a notebook and cattle grazing, drawn rather than shipped as files.

class QPixmap;

namespace ui { class ProcessWindow; }

namespace common {

QPixmap notebookPicture();
QPixmap cattleGrazingPicture();

// Puts both pictures side by side above the window's lines ("notebookPicture"
// and "cattleGrazingPicture"), and lets the window show them at once.
void addTransferPictures(ui::ProcessWindow &window);

} // namespace common
