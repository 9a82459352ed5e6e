#pragma once
// The request for entry into the main herd-book as a Cyrillic form, one
// numbered list per breed closed by the request sentence, its count and the
// two signature blocks, each breed on pages numbered from 1; its title by the
// row's breed (the autochthonous breeds' register for breed ids 241 and 7447,
// else the beef breeds'); over the request's lines, one owner's lines or the
// central rows of its code; and the list of the request's owners.

#include "common/requests/requestwindows.h"

#include <memory>

class QWidget;

namespace data {
class FilterExpression;
class Session;
} // namespace data
namespace report {
class ViewReport;
}

namespace goveda {

// The title of a row of the breed with the central id `breedId`.
QString requestFormTitle(int breedId);

// The print over the session's buffers (the request head, the owner row).
std::unique_ptr<report::ViewReport> govedaRequestReport(data::Session &session, common::requests::RequestPrint kind);

// Runs it with the list's query through the output choice and the preview.
void printGovedaRequest(data::Session &session, common::requests::RequestPrint kind,
                        const data::FilterExpression &query, QWidget *parent);

} // namespace goveda
