#pragma once
// The plain-text rendering of a report: for each page, its items in reading
// order (top to bottom, then left to right) with their formatted texts, one line
// per distance from the top of the sheet. Tests compare it with expected texts.
//
//     === page 2, number 1 ===
//       54.0 | 1 | HR1234567890 | Petrović Marko
//       72.0 | [box 6.0,72.0 275.0x18.0] | ↺90 Ред. бр

#include "platform/report/page.h"

namespace report {

class TextRenderer : public PageSink
{
public:
    struct Options
    {
        bool graphics = true; // list lines, boxes, images, drawings and codes too
    };

    TextRenderer();
    explicit TextRenderer(Options options);

    bool begin(const QString &reportName, const QSizeF &sheetMm) override;
    bool addPage(const Page &page) override;
    bool end() override { return true; }

    QString text() const { return m_text; }
    int pageCount() const { return m_pages; }

    // The rendering of one page, without its heading line.
    static QString renderPage(const Page &page, const Options &options);

private:
    Options m_options;
    QString m_text;
    int m_pages = 0;
};

} // namespace report
