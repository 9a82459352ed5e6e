#pragma once
// One thing a band prints: a fixed text, a field with its picture, a computed
// value, a total, the page number, a line, a box, an image, a vector drawing
// (official blank forms are drawn, never scanned), a Code 39 bar code, a QR
// code or a block of rich text. Positions and sizes are millimetres from the
// top-left corner of the band; a size of 0 means the natural size of the text.
//
//     Item::field(13, 1, "IDG", "@s13").points(8).bold()
//     Item::text(4, 40, "Ред. бр").rotated(90)
//     Item::total(60, 2, TotalKind::Count, "IDG", "@n6").over(TotalScope::Group, "owner")

#include <QtCore/QLineF>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <functional>
#include <optional>
#include <memory>

class QPainter;
class QTextDocument;

namespace report {

class ValueScope;

enum class ItemKind { Text, Field, Computed, Total, PageNumber, Line, Box, Image, Drawing, Code39, QrCode, RichText, CheckBox };
enum class Align { Left, Center, Right };
enum class TotalKind { Sum, Count, Average };
// Where a total starts again from zero: after its group's footer, after each
// page, or never.
enum class TotalScope { Group, Page, Report };

struct FontSpec
{
    QString family = QStringLiteral("Arial");
    double points = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color = Qt::black;
};

using ValueFunction = std::function<QVariant(const ValueScope &)>;
// Draws in millimetres: the painter's unit is one millimetre and its origin the
// top-left corner of `area` is at area.topLeft().
using DrawFunction = std::function<void(QPainter &, const QRectF &area)>;
using DocumentFunction = std::function<std::shared_ptr<QTextDocument>(const ValueScope &)>;

struct Item
{
    static Item text(double x, double y, const QString &text);
    static Item field(double x, double y, const QString &name, const QString &picture = QString());
    static Item computed(double x, double y, ValueFunction value, const QString &picture = QString());
    static Item total(double x, double y, TotalKind kind, const QString &field,
                      const QString &picture = QString());
    static Item pageNumber(double x, double y, const QString &picture = QStringLiteral("@n3"));
    static Item line(double x1, double y1, double x2, double y2, double penMm = 0.2);
    static Item box(double x, double y, double w, double h, double penMm = 0.2);
    static Item image(double x, double y, double w, double h, const QImage &image);
    static Item drawing(double x, double y, double w, double h, DrawFunction draw,
                        const QString &description);
    // A Code 39 symbol of the field's text (or of `value` when given), as bars.
    static Item code39(double x, double y, double w, double h, const QString &field);
    static Item qrCode(double x, double y, double size, const QString &field);
    // A square box, ticked when the field's value is true (non-zero).
    static Item checkBox(double x, double y, double size, const QString &field);
    // Rich text from a document the function builds; see also richTextField.
    static Item richText(double x, double y, double w, double h, DocumentFunction document);
    // Rich text from a field holding HTML or plain text.
    static Item richTextField(double x, double y, double w, double h, const QString &field);

    Item &size(double w, double h);
    Item &width(double w);
    Item &font(const FontSpec &f);
    Item &family(const QString &name);
    Item &points(double pt);
    Item &bold(bool on = true);
    Item &italic(bool on = true);
    Item &underline(bool on = true);
    Item &color(const QColor &c);
    Item &align(Align a);
    Item &rotated(int degrees);
    Item &filled(const QColor &c);
    Item &named(const QString &n);
    Item &over(TotalScope scope, const QString &group = QString());
    // A total counts the rows of this detail band (default: the first detail band).
    Item &tallying(const QString &detailBand);
    Item &valueFrom(ValueFunction value);

    ItemKind kind = ItemKind::Text;
    QString name;     // optional; a named item's value is a report value of that name
    QRectF rect;      // x, y, width, height in mm within the band
    QLineF line_;     // for lines
    QString textOrField;
    QString picture;
    ValueFunction value;
    FontSpec font_;
    Align align_ = Align::Left;
    int rotation = 0; // degrees counter-clockwise: 90 reads from bottom to top
    double penMm = 0.2;
    QColor fill;      // boxes: fill colour (invalid = none)
    QImage image_;
    DrawFunction draw;
    DocumentFunction document;
    TotalKind totalKind = TotalKind::Sum;
    // Unset: the group of a group header or footer, the page in a page header or
    // footer, else the whole report.
    std::optional<TotalScope> totalScope;
    QString totalGroup;
    QString tallyBand;
};

} // namespace report
