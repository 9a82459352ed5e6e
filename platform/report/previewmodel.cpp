#include "platform/report/previewmodel.h"

#include "platform/core/inifile.h"
#include "platform/report/painterrenderer.h"

namespace report {

PreviewPlacement loadPreviewPlacement(const core::IniFile &ini, const QString &procedure)
{
    PreviewPlacement p;
    if (ini.contains(procedure, QStringLiteral("PreviewWidth"))) {
        p.geometry = QRect(ini.intValue(procedure, QStringLiteral("PreviewX")),
                           ini.intValue(procedure, QStringLiteral("PreviewY")),
                           ini.intValue(procedure, QStringLiteral("PreviewWidth")),
                           ini.intValue(procedure, QStringLiteral("PreviewHeight")));
    }
    p.maximized = ini.intValue(procedure, QStringLiteral("PreviewMaximized"), 1) != 0;
    p.zoomPercent = ini.intValue(procedure, QStringLiteral("PreviewZoom"), 100);
    return p;
}

void storePreviewPlacement(core::IniFile &ini, const QString &procedure, const PreviewPlacement &p)
{
    if (p.geometry.isValid()) {
        ini.setValue(procedure, QStringLiteral("PreviewX"), p.geometry.x());
        ini.setValue(procedure, QStringLiteral("PreviewY"), p.geometry.y());
        ini.setValue(procedure, QStringLiteral("PreviewWidth"), p.geometry.width());
        ini.setValue(procedure, QStringLiteral("PreviewHeight"), p.geometry.height());
    }
    ini.setValue(procedure, QStringLiteral("PreviewMaximized"), p.maximized ? 1 : 0);
    ini.setValue(procedure, QStringLiteral("PreviewZoom"), p.zoomPercent);
}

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
    return page ? pageImage(*page, screenDpi * m_zoom / 100.0) : QImage();
}

} // namespace report
