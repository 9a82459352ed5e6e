#pragma once
// Draws a laid-out page with a QPainter: the one drawing routine behind the
// printer, the PDF files, the scan copies and the preview.

#include "platform/report/page.h"

class QPainter;

namespace report {

// Paints `page` on `painter`, whose device has `dotsPerMm` device pixels per
// millimetre and whose origin is the sheet's top-left corner. The painter's
// transform must be the identity (text is drawn in device space so that point
// sizes follow the device's resolution).
void paintPage(QPainter &painter, const Page &page, double dotsPerMm);

// A page as an image at `dpi` (white background), for scan copies and previews.
QImage pageImage(const Page &page, double dpi, QImage::Format format = QImage::Format_RGB32);

} // namespace report
