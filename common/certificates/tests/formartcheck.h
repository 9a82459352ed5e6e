#pragma once
// The blank forms the certificates and record sheets are printed over, as
// drawn: each text's ink and each ruled box recorded in millimetres of the
// form's area, and the check that no caption runs into another one, none
// crosses a ruled line of its box, and all stay on the page.

#include "common/certificates/certificateform.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPaintDevice>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <climits>

namespace certtest {

// What the art drew, in millimetres of its area: the ink of each text and each ruled box.
struct Drawn
{
    QList<std::pair<QString, QRectF>> texts;
    QList<QRectF> boxes;
};

class RecordingEngine : public QPaintEngine
{
public:
    explicit RecordingEngine(Drawn &drawn) : QPaintEngine(QPaintEngine::AllFeatures), m_drawn(drawn) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & QPaintEngine::DirtyTransform)
            m_transform = state.transform();
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawRects(const QRectF *rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            m_drawn.boxes.append(m_transform.mapRect(rects[i]));
    }
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        const QRectF ink = QFontMetricsF(item.font()).tightBoundingRect(item.text()).translated(p);
        m_drawn.texts.append({item.text(), m_transform.mapRect(ink)});
    }
    Type type() const override { return QPaintEngine::User; }

private:
    Drawn &m_drawn;
    QTransform m_transform;
};

class RecordingDevice : public QPaintDevice
{
public:
    explicit RecordingDevice(Drawn &drawn) : m_engine(drawn) {}
    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: case PdmHeight: return 1000;
        case PdmWidthMM: case PdmHeightMM: return 1000;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 72;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    mutable RecordingEngine m_engine;
};

inline Drawn draw(const report::DrawFunction &art, const QRectF &area)
{
    Drawn drawn;
    RecordingDevice device(drawn);
    QPainter p(&device);
    art(p, area);
    p.end();
    return drawn;
}

// A tenth of a millimetre either way is taken as touching, not as running into.
inline bool overlaps(const QRectF &a, const QRectF &b)
{
    const QRectF common = a.intersected(b);
    return common.width() > 0.1 && common.height() > 0.1;
}

inline void expectCaptionsApart(const Drawn &drawn, const QRectF &area)
{
    ASSERT_FALSE(drawn.texts.isEmpty());
    for (qsizetype i = 0; i < drawn.texts.size(); ++i) {
        const auto &[text, ink] = drawn.texts.at(i);
        EXPECT_TRUE(area.contains(ink)) << text.toStdString() << " leaves the page";
        for (qsizetype j = i + 1; j < drawn.texts.size(); ++j)
            EXPECT_FALSE(overlaps(ink, drawn.texts.at(j).second))
                << "\"" << text.toStdString() << "\" runs into \"" << drawn.texts.at(j).first.toStdString() << "\"";
        for (const QRectF &box : drawn.boxes) {
            if (box.height() < 0.5)
                continue;   // a row's rule: the fertility rows' captions stand above them
            // Inside a box, a caption keeps clear of its rules (drawn 0.25 mm wide).
            EXPECT_TRUE(box.adjusted(0.3, 0.3, -0.3, -0.3).contains(ink) || !overlaps(box, ink))
                << "\"" << text.toStdString() << "\" crosses the box at " << box.x() << "/" << box.y();
        }
    }
}

// Each side of a certificate form: the front, and the back where it has one,
// over the A4 sheet within its margins of 6 mm, upright or across.
inline void expectFormCaptionsApart(const common::CertificateForm &form)
{
    const double width = form.portrait ? 194 : 275;
    {
        SCOPED_TRACE("front");
        const QRectF area(0, 0, width, form.frontHeight);
        expectCaptionsApart(draw(form.frontArt, area), area);
    }
    if (form.backArt) {
        SCOPED_TRACE("back");
        const QRectF area(0, 0, width, form.backHeight);
        expectCaptionsApart(draw(form.backArt, area), area);
    }
}

} // namespace certtest
