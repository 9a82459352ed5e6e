/*
 * Holds the preview's current page and zoom, and renders that page at the zoomed resolution.
 * Window placement passes through reader and writer callbacks, which the ini functions bind to a
 * procedure's name.
 */
#include "platform/report/previewmodel.h"

#include "platform/core/inifile.h"
#include "platform/report/painterrenderer.h"

namespace report {

PreviewPlacement readPreviewPlacement(const PlacementReader &read)
{
    PreviewPlacement p;
    // The width tells whether a position was stored; without one the geometry stays a null
    // rectangle.
    const int width = read(QStringLiteral("PreviewWidth"), 0);
    if (width > 0)
        p.geometry = QRect(read(QStringLiteral("PreviewX"), 0), read(QStringLiteral("PreviewY"), 0), width,
                           read(QStringLiteral("PreviewHeight"), 0));
    p.maximized = read(QStringLiteral("PreviewMaximized"), 1) != 0;
    p.zoomPercent = read(QStringLiteral("PreviewZoom"), 100);
    return p;
}

void writePreviewPlacement(const PreviewPlacement &p, const PlacementWriter &write)
{
    // An empty rectangle is not written, so a position stored earlier survives.
    if (p.geometry.isValid()) {
        write(QStringLiteral("PreviewX"), p.geometry.x());
        write(QStringLiteral("PreviewY"), p.geometry.y());
        write(QStringLiteral("PreviewWidth"), p.geometry.width());
        write(QStringLiteral("PreviewHeight"), p.geometry.height());
    }
    write(QStringLiteral("PreviewMaximized"), p.maximized ? 1 : 0);
    write(QStringLiteral("PreviewZoom"), p.zoomPercent);
}

PreviewPlacement loadPreviewPlacement(const core::IniFile &ini, const QString &procedure)
{
    return readPreviewPlacement([&](const QString &key, int def) { return ini.intValue(procedure, key, def); });
}

void storePreviewPlacement(core::IniFile &ini, const QString &procedure, const PreviewPlacement &p)
{
    writePreviewPlacement(p, [&](const QString &key, int value) { ini.setValue(procedure, key, value); });
}

// -1 marks a model without pages, and currentPage() then returns null.
PreviewModel::PreviewModel(QList<Page> pages)
    : m_pages(std::move(pages)), m_current(m_pages.isEmpty() ? -1 : 0)
{
}

const Page *PreviewModel::currentPage() const
{
    return m_current >= 0 ? &m_pages.at(m_current) : nullptr;
}

bool PreviewModel::goTo(int index)
{
    // Staying on the same page also returns false, so true means the page changed.
    if (index < 0 || index >= pageCount() || index == m_current)
        return false;
    m_current = index;
    return true;
}

QList<int> PreviewModel::zoomSteps()
{
    return {25, 50, 75, 100, 125, 150, 200, 300, 400};
}

void PreviewModel::setZoom(int percent)
{
    m_zoom = qBound(25, percent, 400);
}

void PreviewModel::zoomIn()
{
    // The steps ascend, so the first larger one is the nearest: 110 goes to 125, and 400 stays.
    for (const int step : zoomSteps()) {
        if (step > m_zoom) {
            m_zoom = step;
            return;
        }
    }
}

void PreviewModel::zoomOut()
{
    const QList<int> steps = zoomSteps();
    // Walks down from the largest step: 110 goes to 100, and 25 stays.
    for (auto it = steps.crbegin(); it != steps.crend(); ++it) {
        if (*it < m_zoom) {
            m_zoom = *it;
            return;
        }
    }
}

QImage PreviewModel::render(double screenDpi) const
{
    const Page *page = currentPage();
    // Zoom scales the resolution, not a finished image: 96 dpi at 150 percent is drawn at 144 dpi.
    return page ? pageImage(*page, screenDpi * m_zoom / 100.0) : QImage();
}

} // namespace report
