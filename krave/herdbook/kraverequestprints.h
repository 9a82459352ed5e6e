#pragma once
// The request form for entry into the main herd-book (Cyrillic, one numbered
// list and closing block per breed) over a request's lines or the central
// copy of them, and the list of a request's owners.

#include "common/requests/requestwindows.h"

#include <QtCore/QStringList>

#include <memory>

class QWidget;

namespace data {
class FilterExpression;
class Session;
}
namespace report {
class ViewReport;
}

namespace krave::herdbook {

// The request windows' prints: Request IspisZahtevaHB (the lines of the
// request in the buffer, sire "HB name", the code in the footer), AllLines
// IspisZahtevaHBS (the lines of the request, sire "HB,name"), OneOwner
// IspisZahtevaHBV (the lines of the owner row in the buffer), Central
// IspisZahtevaHBGOO (the central rows of the request and its code), ByOwner
// IspisZahtevaHBVrek (the owners of the request with their counts).
using RequestPrint = common::requests::RequestPrint;

// The print over the session's buffers (the request head, the owner row, the
// regional organisation of the request), before the list's query is applied.
std::unique_ptr<report::ViewReport> requestReport(data::Session &session, RequestPrint kind);

// The request letter over the request work table (ZAHB) of the window that
// holds it: per breed, or per breed and owner; "PO_RB na smotri" or "PO ID4".
const QStringList &letterOrders();
std::unique_ptr<report::ViewReport> requestLetter(data::Session &session, bool byOwner, qint32 showDate,
                                                  const QString &order);
void printRequestLetter(data::Session &session, bool byOwner, qint32 showDate, const data::FilterExpression &query,
                        QWidget *parent);

// Runs it with the list's query through the output choice and the preview.
void printRequest(data::Session &session, RequestPrint kind, const data::FilterExpression &query, QWidget *parent);

} // namespace krave::herdbook
