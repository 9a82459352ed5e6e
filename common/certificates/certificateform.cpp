#include "certificateform.h"

#include "platform/report/page.h"
#include "platform/report/reportengine.h"
#include "platform/report/safefilename.h"

#include <QtCore/QDir>

namespace common {

report::FontSpec formFont(FormFont font)
{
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

report::ReportDefinition certificateDefinition(const CertificateForm &form)
{
    report::ReportDefinition def(form.name);
    def.page.orientation = QPageLayout::Landscape;
    def.page.margins = QMarginsF(6, 3, 6, 3);
    report::Band &front = def.addBand(report::Band::detail(form.frontTop + form.frontHeight, QStringLiteral("HEADER1")));
    if (form.frontArt)
        front.add(report::Item::drawing(0, form.frontTop, 275, form.frontHeight, form.frontArt, form.frontArtName));
    for (report::Item item : form.front) {
        item.rect.translate(0, form.frontTop);
        item.line_.translate(0, form.frontTop);
        front.add(std::move(item));
    }
    def.addBand(report::Band::detail(5, QStringLiteral("DETAIL1")));
    report::Band &back = def.addBand(report::Band::detail(form.backHeight, QStringLiteral("DETAIL2")));
    back.pageBreakBefore = true;
    if (form.backArt)
        back.add(report::Item::drawing(6, 3, 270, 190, form.backArt, form.backArtName));
    for (const report::Item &item : form.back)
        back.add(item);
    return def;
}

bool printCertificate(const CertificateForm &form, const report::Row &row, report::PageSink &sink, QString *error)
{
    const report::ReportDefinition def = certificateDefinition(form);
    report::ReportEngine engine(def, sink);
    bool ok = engine.begin() && engine.setRecord(row) && engine.printBand(QStringLiteral("HEADER1"))
              && engine.printBand(QStringLiteral("DETAIL1")) && engine.printBand(QStringLiteral("DETAIL2"));
    ok = engine.finish() && ok;
    if (!ok && error)
        *error = engine.errorString().isEmpty() ? sink.errorString() : engine.errorString();
    return ok;
}

QStringList dispatchKeys(const QString &breed, const QStringList &markers, const QString &fallback)
{
    const QString upper = breed.toUpper();
    QStringList keys;
    for (const QString &marker : markers)
        if (upper.contains(marker))
            keys.append(marker);
    if (keys.isEmpty())
        keys.append(fallback);
    return keys;
}

QString certificatePath(const QString &folder, const QStringList &parts, const FileNaming &naming)
{
    QStringList trimmed;
    for (const QString &part : parts) {
        QString p = part;
        while (!p.isEmpty() && p.back().isSpace())
            p.chop(1);
        for (const auto &[letter, replacement] : naming.letters)
            p.replace(letter, replacement);
        trimmed.append(p);
    }
    return report::safeFilePath(folder, trimmed.join(u'_') + naming.extension, naming.maxPath);
}

} // namespace common
