/*
 * Turns a form held as data into a report definition and prints it for one row. The item helpers
 * build the values and texts of both sides, with their type faces from formFont;
 * certificateDefinition sets them into three bands, and printCertificate sends those bands through
 * the engine in order, leaving out the back when printsBack says so. dispatchKeys and
 * certificatePath work apart from this, on breed codes and file names. Nothing is kept between
 * calls.
 */
#include "certificateform.h"

#include "platform/report/page.h"
#include "platform/report/reportengine.h"
#include "platform/report/safefilename.h"

#include <QtCore/QDir>
#include <QtGui/QPainter>

namespace common {

report::FontSpec formFont(FormFont font)
{
    // Arial 7 is the starting point and each case changes only what differs, so Normal changes
    // nothing and ReportFont alone replaces the family.
    report::FontSpec f;
    f.family = QStringLiteral("Arial");
    f.points = 7;
    switch (font) {
    case FormFont::Normal: break;
    case FormFont::Bold: f.bold = true; break;
    case FormFont::Arial8: f.points = 8; break;
    case FormFont::Arial8Bold: f.points = 8; f.bold = true; break;
    case FormFont::Arial9Bold: f.points = 9; f.bold = true; break;
    case FormFont::Arial10: f.points = 10; break;
    case FormFont::Arial10Bold: f.points = 10; f.bold = true; break;
    case FormFont::Arial12Bold: f.points = 12; f.bold = true; break;
    case FormFont::ReportFont: f.family = QStringLiteral("MS Sans Serif"); f.points = 8; break;
    }
    return f;
}

report::Item formItem(const FormField &field)
{
    const QString name = QString::fromUtf8(field.name);
    // A null picture becomes an empty string, which stands for plain text. Names are read as
    // UTF-8, pictures as Latin-1.
    report::Item item = field.text ? report::Item::text(field.x, field.y, name)
                                   : report::Item::field(field.x, field.y, name,
                                                         field.picture ? QString::fromLatin1(field.picture) : QString());
    item.font(formFont(field.font));
    if (field.width > 0)
        item.width(field.width);
    return item;
}

report::Item formCheckBox(const char *field, double x, double y, double size)
{
    return report::Item::checkBox(x, y, size, QString::fromLatin1(field));
}

report::DrawFunction ruledFormArt(QList<QRectF> boxes, QList<FormCaption> captions)
{
    // The lists move into the returned function, which may therefore run after the caller's copies
    // are gone. The captions' `text` pointers are not copied as strings, so what they point to
    // must live as long as the function.
    return [boxes = std::move(boxes), captions = std::move(captions)](QPainter &p, const QRectF &area) {
        p.save();
        QPen pen(Qt::black);
        pen.setWidthF(0.25);
        p.setPen(pen);
        // Half of the 0.25 pen falls outside the rectangle, so the 0.3 inset keeps the whole frame
        // line within the area.
        p.drawRect(area.adjusted(0.3, 0.3, -0.3, -0.3));
        for (const QRectF &box : boxes)
            p.drawRect(box.translated(area.topLeft()));
        drawFormCaptions(p, area, captions);
        p.restore();
    };
}

void drawFormCaptions(QPainter &p, const QRectF &area, const QList<FormCaption> &captions)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(10);   // scaled to each caption's height
    for (const FormCaption &c : captions) {
        font.setBold(c.bold);
        p.save();
        // drawText sets its point on the baseline, so the caption's size is added to y to make y
        // the top. At size 2.4 the scale is 0.24, which brings the 10-pixel font to 2.4 mm. The
        // save and restore around each caption keep these transforms from adding up.
        p.translate(area.left() + c.x, area.top() + c.y + c.size);
        p.scale(c.size / 10.0, c.size / 10.0);
        p.setFont(font);
        p.drawText(QPointF(0, 0), QString::fromUtf8(c.text));
        p.restore();
    }
}

report::ReportDefinition certificateDefinition(const CertificateForm &form)
{
    report::ReportDefinition def(form.name);
    def.title = form.title;
    def.page.orientation = form.portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
    def.page.margins = form.portrait ? QMarginsF(6, 6, 6, 6) : QMarginsF(6, 3, 6, 3);
    // 194 is the 210 mm portrait sheet less its two 6 mm margins.
    const double width = form.portrait ? 194 : 275;
    // The band includes the offset above the front, by default 3 + 190 = 193 mm, because art and
    // items are moved down by frontTop inside it.
    report::Band &front = def.addBand(report::Band::detail(form.frontTop + form.frontHeight, QStringLiteral("HEADER1")));
    if (form.frontArt)
        front.add(report::Item::drawing(0, form.frontTop, width, form.frontHeight, form.frontArt, form.frontArtName));
    // Copies each item, so the form itself stays unmoved and can be used again. Both the rectangle
    // and the line are shifted, as an item may be placed by either.
    for (report::Item item : form.front) {
        item.rect.translate(0, form.frontTop);
        item.line_.translate(0, form.frontTop);
        front.add(std::move(item));
    }
    def.addBand(report::Band::detail(form.portrait ? 4 : 5, QStringLiteral("DETAIL1")));
    report::Band &back = def.addBand(report::Band::detail(form.backHeight, QStringLiteral("DETAIL2")));
    back.pageBreakBefore = true;
    if (form.backArt && form.portrait)
        back.add(report::Item::drawing(0, 0, width, form.backHeight, form.backArt, form.backArtName));
    else if (form.backArt)
        back.add(report::Item::drawing(6, 3, 270, 190, form.backArt, form.backArtName));
    for (const report::Item &item : form.back)
        back.add(item);
    return def;
}

bool printsBack(const CertificateForm &form, const report::Row &row)
{
    if (form.backWhen.isEmpty())
        return true;
    const QVariant value = row.value(form.backWhen);
    // A text counts as set when it is not blank, so the string "0" still prints the back, while a
    // number 0 or a missing field does not.
    if (value.typeId() == QMetaType::QString)
        return !value.toString().trimmed().isEmpty();
    return value.isValid() && value.toDouble() != 0;
}

bool printCertificate(const CertificateForm &form, const report::Row &row, report::PageSink &sink, QString *error)
{
    const report::ReportDefinition def = certificateDefinition(form);
    report::ReportEngine engine(def, sink);
    // The && chain stops at the first failure, so no later band is printed after a refused one.
    bool ok = engine.begin() && engine.setRecord(row) && engine.printBand(QStringLiteral("HEADER1"))
              && engine.printBand(QStringLiteral("DETAIL1"))
              && (!printsBack(form, row) || engine.printBand(QStringLiteral("DETAIL2")));
    // finish() stands on the left so that it runs even after a failure; with `ok` first it would
    // be skipped.
    ok = engine.finish() && ok;
    if (!ok && error)
        *error = engine.errorString().isEmpty() ? sink.errorString() : engine.errorString();
    return ok;
}

QStringList dispatchKeys(const QString &breed, const QStringList &markers, const QString &fallback)
{
    const QString upper = breed.toUpper();
    QStringList keys;
    // Only the breed is upper-cased and the search minds case, so markers must be given in upper
    // case. Breed "simhf" with markers SIM and HF yields both.
    for (const QString &marker : markers)
        if (upper.contains(marker))
            keys.append(marker);
    if (keys.isEmpty())
        keys.append(fallback);
    return keys;
}

report::Item formText(double x, double y, const QString &text, FormFont font)
{
    return report::Item::text(x, y, text).font(formFont(font));
}

report::Item formValue(double x, double y, const QString &field, const QString &picture, double width, FormFont font)
{
    report::Item item = report::Item::field(x, y, field, picture);
    item.font(formFont(font));
    if (width > 0)
        item.width(width);
    return item;
}

QString certificatePath(const QString &folder, const QStringList &parts, const FileNaming &naming)
{
    QStringList trimmed;
    for (const QString &part : parts) {
        QString p = part;
        // Only trailing blanks go; leading ones stay.
        while (!p.isEmpty() && p.back().isSpace())
            p.chop(1);
        // Replacements run in list order, each on the result of the one before.
        for (const auto &[letter, replacement] : naming.letters)
            p.replace(letter, replacement);
        // An empty part is kept, so A, blank and B join as A__B.
        trimmed.append(p);
    }
    return report::safeFilePath(folder, trimmed.join(u'_') + naming.extension, naming.maxPath);
}

} // namespace common
