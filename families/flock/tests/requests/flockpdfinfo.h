#pragma once
// A flock request print written as a PDF file and its document information
// read back, as both flock programs' request tests check it: expectPdfInfo
// writes `print` to `path` through a writer that `configure` names (false: the
// program names none, a failure) and expects pdfinfo's text to hold every one
// of `lines` (regular expressions). The caller skips the test where pdfinfo
// is not installed.

#include "platform/report/pdfreportwriter.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/viewreport.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace flockrequesttest {

inline void expectPdfInfo(report::ViewReport &print, const std::function<bool(report::PdfReportWriter &)> &configure,
                          const QString &path, const QStringList &lines)
{
    report::PdfReportWriter writer;
    ASSERT_TRUE(configure(writer));
    writer.setFileName(path);
    ASSERT_EQ(print.runTo(writer), report::ReportOutcome::Completed) << writer.errorString().toStdString();
    const QString info = report::testing::runTool(QStringLiteral("pdfinfo"), {path});
    for (const QString &line : lines)
        EXPECT_TRUE(info.contains(QRegularExpression(line))) << line.toStdString() << "\n" << info.toStdString();
}

} // namespace flockrequesttest
