#pragma once
// The question every run of PDF files asks when a file's own Cancel was
// pressed: "Zaustavi kreiranje PDFa?" under "PREKINI ISPIS", buttons "Da|Ne".
// True when the run is to stop.
//
//     batch.setStopQuestion([parent] { return reportui::askStopPdfRun(parent); });

class QWidget;

namespace reportui {

bool askStopPdfRun(QWidget *parent = nullptr);

} // namespace reportui
