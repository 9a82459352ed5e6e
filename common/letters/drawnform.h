#pragma once
// A one-page official form redrawn as vectors from its declaration: the
// form's own texts, boxes and lines, and the values written into its boxes,
// all in millimetres from the top-left corner of the form (A4 portrait; by
// default the form 194 x 275 at 6 mm from the left and top edges). The values are fields
// of the report's row or values the report sets; so the text rendering holds
// each value beside its caption. Optionally a white box without border over
// the form and a footer with "Strana" and the page number at 280 mm.
//
//     common::DrawnForm form{.name = "IspisPrijaveF"};
//     form.texts << common::FormText{15, 39, "Име:"};
//     form.values << common::FormValue{26, 39, "IME", "@s25", 56};
//     report::ViewReport print(session, VLASNICI::def(), common::drawnFormDefinition(form));

#include "platform/report/reportdefinition.h"

#include <QtCore/QLineF>
#include <QtCore/QMarginsF>
#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QString>

namespace common {

struct FormText
{
    double x = 0;
    double y = 0;
    QString text;
    double points = 8;
    bool bold = false;
    double width = 0;    // > 0: wrapped within this width
    double height = 0;
};

struct FormValue
{
    double x = 0;
    double y = 0;
    QString field;       // a field of the row ("VLA:IME") or a value the report sets ("IME")
    QString picture;     // "@s25"; empty: the value as it is
    double width = 0;    // 0: the width of its text
    double height = 0;   // > 0: several lines within width x height
    double points = 8;
    QString family = QStringLiteral("Arial");
    bool grey = false;
};

struct DrawnForm
{
    QString name;                 // the procedure's; the PDF's too
    QString title;                // the print job's and the preview's (empty: the name)
    QMarginsF margins = QMarginsF(6, 6, 10, 5);   // of the page, in mm
    double height = 275;          // of the form
    QList<FormText> texts;
    QList<QRectF> boxes;
    QList<QLineF> lines;
    QList<FormValue> values;
    QRectF cover;                 // a white box printed over the form; empty: none
    bool pageNumber = false;      // "Strana" and the page number at 280 mm
};

report::ReportDefinition drawnFormDefinition(const DrawnForm &form);

} // namespace common
