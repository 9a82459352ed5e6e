/*
 * Builds items in two steps: a static factory fills in the kind and the members that kind needs,
 * then setters adjust the result. The setters change the item in place and return a reference to
 * it, so calls chain and the last call on a member wins. None of them looks at the kind.
 */
#include "platform/report/item.h"

namespace report {

// Also the base of field(), computed() and pageNumber(), which change the kind afterwards and so
// start with a size of 0 too.
Item Item::text(double x, double y, const QString &text)
{
    Item i;
    i.kind = ItemKind::Text;
    i.rect = QRectF(x, y, 0, 0);
    i.textOrField = text;
    return i;
}

Item Item::field(double x, double y, const QString &name, const QString &picture)
{
    Item i = text(x, y, name);
    i.kind = ItemKind::Field;
    i.picture = picture;
    return i;
}

Item Item::computed(double x, double y, ValueFunction value, const QString &picture)
{
    Item i = text(x, y, QString());
    i.kind = ItemKind::Computed;
    i.value = std::move(value);
    i.picture = picture;
    return i;
}

Item Item::total(double x, double y, TotalKind kind, const QString &field, const QString &picture)
{
    // The qualified name is needed: the parameter `field` hides the function of that name here, as
    // it does in code39(), qrCode() and checkBox().
    Item i = Item::field(x, y, field, picture);
    i.kind = ItemKind::Total;
    i.totalKind = kind;
    return i;
}

Item Item::pageNumber(double x, double y, const QString &picture)
{
    Item i = text(x, y, QString());
    i.kind = ItemKind::PageNumber;
    i.picture = picture;
    return i;
}

Item Item::line(double x1, double y1, double x2, double y2, double penMm)
{
    Item i;
    i.kind = ItemKind::Line;
    i.line_ = QLineF(x1, y1, x2, y2);
    // line_ keeps the direction it was given, while rect is normalized: from (10, 5) to (2, 5) it
    // starts at x 2 with width 8 and height 0.
    i.rect = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    i.penMm = penMm;
    return i;
}

Item Item::box(double x, double y, double w, double h, double penMm)
{
    Item i;
    i.kind = ItemKind::Box;
    i.rect = QRectF(x, y, w, h);
    i.penMm = penMm;
    return i;
}

Item Item::image(double x, double y, double w, double h, const QImage &image)
{
    Item i;
    i.kind = ItemKind::Image;
    i.rect = QRectF(x, y, w, h);
    i.image_ = image;
    return i;
}

Item Item::drawing(double x, double y, double w, double h, DrawFunction draw,
                   const QString &description)
{
    Item i;
    i.kind = ItemKind::Drawing;
    i.rect = QRectF(x, y, w, h);
    i.draw = std::move(draw);
    i.textOrField = description;
    return i;
}

Item Item::code39(double x, double y, double w, double h, const QString &field)
{
    Item i = Item::field(x, y, field);
    i.kind = ItemKind::Code39;
    // field() leaves the size at 0; setSize() replaces it without moving the top-left corner.
    i.rect.setSize(QSizeF(w, h));
    return i;
}

Item Item::qrCode(double x, double y, double size, const QString &field)
{
    Item i = Item::field(x, y, field);
    i.kind = ItemKind::QrCode;
    i.rect.setSize(QSizeF(size, size));
    return i;
}

Item Item::checkBox(double x, double y, double size, const QString &field)
{
    Item i = Item::field(x, y, field);
    i.kind = ItemKind::CheckBox;
    i.rect.setSize(QSizeF(size, size));
    return i;
}

Item Item::richText(double x, double y, double w, double h, DocumentFunction document)
{
    Item i;
    i.kind = ItemKind::RichText;
    i.rect = QRectF(x, y, w, h);
    i.document = std::move(document);
    return i;
}

Item Item::richTextField(double x, double y, double w, double h, const QString &field)
{
    Item i;
    i.kind = ItemKind::RichText;
    i.rect = QRectF(x, y, w, h);
    // Same kind as richText(), but here `document` stays empty and the field's name is set
    // instead.
    i.textOrField = field;
    return i;
}

Item &Item::size(double w, double h)
{
    rect.setSize(QSizeF(w, h));
    return *this;
}

Item &Item::width(double w)
{
    // Moves the right edge only: x and the height stay, so a new text still has height 0.
    rect.setWidth(w);
    return *this;
}

Item &Item::font(const FontSpec &f)
{
    // Replaces the whole font, so it must come before points(), bold() and the like, or their
    // settings are lost; addColumns() calls it before bold() for this reason.
    font_ = f;
    return *this;
}

Item &Item::family(const QString &n)
{
    font_.family = n;
    return *this;
}

Item &Item::points(double pt)
{
    font_.points = pt;
    return *this;
}

Item &Item::bold(bool on)
{
    font_.bold = on;
    return *this;
}

Item &Item::italic(bool on)
{
    font_.italic = on;
    return *this;
}

Item &Item::underline(bool on)
{
    font_.underline = on;
    return *this;
}

Item &Item::color(const QColor &c)
{
    font_.color = c;
    return *this;
}

Item &Item::align(Align a)
{
    align_ = a;
    return *this;
}

Item &Item::rotated(int degrees)
{
    // Sets the angle rather than adding to it: rotated(90) twice is still 90.
    rotation = degrees;
    return *this;
}

Item &Item::filled(const QColor &c)
{
    fill = c;
    return *this;
}

Item &Item::named(const QString &n)
{
    name = n;
    return *this;
}

Item &Item::over(TotalScope scope, const QString &group)
{
    totalScope = scope;
    // The group is overwritten on every call, so over(TotalScope::Page) clears one named earlier.
    totalGroup = group;
    return *this;
}

Item &Item::tallying(const QString &detailBand)
{
    tallyBand = detailBand;
    return *this;
}

Item &Item::valueFrom(ValueFunction v)
{
    // Leaves the kind and the field's name as they were, so a bar code can take a computed value
    // and stay a bar code.
    value = std::move(v);
    return *this;
}

} // namespace report
