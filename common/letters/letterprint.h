#pragma once
// The print of merged letters and contracts: every document of a queue in
// number order, each starting on a new page and printed whole over as many
// pages as it needs (a long contract is laid out and split between lines, never
// cut at the foot of its first page). No header or footer.
//
//     common::LetterPrint print(u"IspisUgovora"_s, queue.documents());
//     reportui::runReport(print.controller(), print.request(), parent);

#include "platform/report/reportcontroller.h"

#include <QtCore/QList>
#include <QtCore/QMarginsF>
#include <QtCore/QSizeF>

#include <memory>

class QTextDocument;

namespace common {

struct LetterDocument;

// Splits a document into pieces that each fit a page area of `areaMm`, breaking
// between lines; the pieces together hold the whole text with its formats.
QList<std::shared_ptr<QTextDocument>> splitIntoPages(const QTextDocument &document, const QSizeF &areaMm);

class LetterPrint
{
public:
    // `name` names the report (and its PDF); the progress window is "Report Let_tmp".
    // The letters fill the sheet inside `marginsMm` (left, top, right, bottom).
    LetterPrint(const QString &name, const QList<LetterDocument> &documents,
                const QMarginsF &marginsMm = QMarginsF(15, 15, 15, 15));
    ~LetterPrint();
    LetterPrint(const LetterPrint &) = delete;
    LetterPrint &operator=(const LetterPrint &) = delete;

    report::ReportController &controller();
    report::ReportRequest &request();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace common
