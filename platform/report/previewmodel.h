#pragma once
// The state of a print preview apart from its window: the pages, the page
// shown, the zoom, and the window placement the program's INI file keeps under
// the procedure's name (keys PreviewX, PreviewY, PreviewWidth, PreviewHeight,
// PreviewMaximized, PreviewZoom).

#include "platform/report/page.h"

#include <QtCore/QRect>

#include <functional>

namespace core {
class IniFile;
}

namespace report {

struct PreviewPlacement
{
    QRect geometry;        // invalid: let the window system place it
    bool maximized = true; // the preview opens maximised unless the user changed it
    int zoomPercent = 100;
};

// Reads and writes one whole-number key of the procedure's section.
using PlacementReader = std::function<int(const QString &key, int defaultValue)>;
using PlacementWriter = std::function<void(const QString &key, int value)>;
PreviewPlacement readPreviewPlacement(const PlacementReader &read);
void writePreviewPlacement(const PreviewPlacement &placement, const PlacementWriter &write);

PreviewPlacement loadPreviewPlacement(const core::IniFile &ini, const QString &procedure);
void storePreviewPlacement(core::IniFile &ini, const QString &procedure, const PreviewPlacement &placement);

class PreviewModel
{
public:
    explicit PreviewModel(QList<Page> pages = {});

    int pageCount() const { return int(m_pages.size()); }
    const QList<Page> &pages() const { return m_pages; }
    int currentIndex() const { return m_current; } // 0-based; -1 without pages
    const Page *currentPage() const;
    bool goTo(int index);
    bool first() { return goTo(0); }
    bool last() { return goTo(pageCount() - 1); }
    bool next() { return goTo(m_current + 1); }
    bool previous() { return goTo(m_current - 1); }

    // Zoom in percent; steps from 25 to 400.
    int zoom() const { return m_zoom; }
    void setZoom(int percent);
    void zoomIn();
    void zoomOut();
    static QList<int> zoomSteps();

    // The page shown at the current zoom on a screen of `screenDpi`.
    QImage render(double screenDpi = 96) const;

private:
    QList<Page> m_pages;
    int m_current = -1;
    int m_zoom = 100;
};

} // namespace report
