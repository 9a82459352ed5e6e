#pragma once
// Test support for reports of every layer: compare a report's plain-text
// rendering with an expected text checked in beside the test, and run the
// PDF tools (pdftotext, qpdf, pdfinfo, zbarimg) when they are installed.
//
//     report::TextRenderer text;
//     ... run the report with setFixedOutput(&text) ...
//     report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/spisak.txt"));
//
// Link with platform_report_testsupport (TEST_DEPENDS).

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace report {
struct Page;
}

namespace report::testing {

// Compares `actual` with the file at `path`. On a mismatch the test fails with a
// unified diff and the command that regenerates the reference; with
// HERDBOOK_UPDATE_GOLDEN=1 in the environment the reference is rewritten.
void expectMatchesGolden(const QString &actual, const QString &path);

// Whether a program is on the PATH (tests skip with a message when not).
bool toolAvailable(const QString &program);
// A program's standard output; its exit code in `exitCode`.
QString runTool(const QString &program, const QStringList &arguments, int *exitCode = nullptr);
// Saves `page` drawn at `dpi` as the PNG file `file` for zbarimg: in shades of
// grey (all a bar-code reader looks at) and uncompressed, so that a page at a
// printer's resolution costs its drawing and not a colour image's compression
// and decompression. False when the file cannot be written.
bool savePageForScanning(const Page &page, double dpi, const QString &file);

} // namespace report::testing
