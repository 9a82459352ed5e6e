#pragma once
// File > "&Print Setup ...": the page set-up (paper, orientation, margins) of
// the printer every print uses, in place of the frame's own print dialog.

namespace ui { class Frame; }

namespace common {

void connectPrintSetup(ui::Frame &frame);

} // namespace common
