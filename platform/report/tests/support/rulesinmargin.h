#pragma once
// The rules of a report's plain-text rendering (its lines and boxes) that end
// past the sheet's right margin: a printer cuts them off there. A print's test
// expects none:
//
//     EXPECT_EQ(report::testing::rulesPastRightMargin(text, 10), QStringList());

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

#include <algorithm>

namespace report::testing {

// Each rule as it is rendered ("[line 10.0,21.5-295.0,21.5]"), with its page's
// sheet width taken from the rendering's "sheet W x H mm".
inline QStringList rulesPastRightMargin(const QString &rendering, double rightMarginMm)
{
    static const QRegularExpression sheet(QStringLiteral(R"(sheet ([0-9.]+) x [0-9.]+ mm)"));
    static const QRegularExpression rule(
        QStringLiteral(R"(\[line ([0-9.]+),[0-9.]+-([0-9.]+),[0-9.]+\]|\[box ([0-9.]+),[0-9.]+ ([0-9.]+)x[0-9.]+\])"));
    const QRegularExpressionMatch size = sheet.match(rendering);
    if (!size.hasMatch())
        return {QStringLiteral("no sheet size in the rendering")};
    // A tenth of a millimetre is the rendering's rounding.
    const double right = size.captured(1).toDouble() - rightMarginMm + 0.05;
    QStringList past;
    for (auto it = rule.globalMatch(rendering); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const double end = m.capturedLength(1) > 0 ? std::max(m.captured(1).toDouble(), m.captured(2).toDouble())
                                                  : m.captured(3).toDouble() + m.captured(4).toDouble();
        if (end > right)
            past << m.captured(0);
    }
    return past;
}

} // namespace report::testing
