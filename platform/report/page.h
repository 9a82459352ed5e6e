#pragma once
// A laid-out page: what every renderer draws. Items carry absolute sheet
// positions in millimetres and their final texts.

#include "platform/report/item.h"

#include <QtCore/QList>
#include <QtCore/QMarginsF>
#include <QtCore/QRectF>
#include <QtCore/QSizeF>

#include <vector>

namespace report {

// A square matrix of QR modules, row by row; true is dark.
struct BitMatrix
{
    int size = 0;
    std::vector<bool> modules;
    bool at(int row, int column) const { return modules[size_t(row) * size_t(size) + size_t(column)]; }
};

struct PlacedItem
{
    enum class Kind { Text, Line, Box, Image, Drawing, Code39, QrCode, RichText, CheckBox };
    Kind kind = Kind::Text;
    QRectF rect;          // sheet mm; width or height 0 = natural size of the text
    QLineF line;          // lines
    QString text;         // texts; the encoded value of bar codes; drawings' description
    FontSpec font;
    Align align = Align::Left;
    int rotation = 0;
    double penMm = 0.2;
    QColor fill;
    bool checked = false; // check boxes
    QImage image;
    DrawFunction draw;
    QString modules;      // Code 39: '1' bar module, '0' space module
    BitMatrix matrix;     // QR
    std::shared_ptr<const QTextDocument> document;
};

struct Page
{
    int index = 0;       // 1-based position in the document
    int number = 0;      // printed page number (restarts per group where asked)
    QSizeF sheetMm;
    QMarginsF marginsMm;  // the print's margins (left, top, right, bottom); none: the whole sheet
    QList<PlacedItem> items;

    // Where the print may draw: the sheet less its margins, in sheet mm.
    QRectF printableMm() const { return QRectF(QPointF(0, 0), sheetMm).marginsRemoved(marginsMm); }
};

// Receives the pages of a report as they are completed.
class PageSink
{
public:
    virtual ~PageSink() = default;
    virtual bool begin(const QString &reportName, const QSizeF &sheetMm) = 0;
    virtual bool addPage(const Page &page) = 0;
    virtual bool end() = 0;
    virtual QString errorString() const { return QString(); }
    // Whether errorString() is worded for the user already (what happened
    // and what to do), or a short cause the one who shows it words.
    virtual bool errorWorded() const { return false; }
};

// Keeps every page (the preview, tests).
class PageCollector : public PageSink
{
public:
    bool begin(const QString &reportName, const QSizeF &sheetMm) override
    {
        name = reportName;
        sheet = sheetMm;
        pages.clear();
        return true;
    }
    bool addPage(const Page &page) override
    {
        pages.append(page);
        return true;
    }
    bool end() override { return true; }

    QString name;
    QSizeF sheet;
    QList<Page> pages;
};

} // namespace report
