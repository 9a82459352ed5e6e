#pragma once
// The first-calvers of a period (SpisakPrvotelki) over the first-calvers of
// common/requests: Goveda's pictures and query, the calf's data written
// through the calving-save service (a calving on or before the register's
// lock is refused), and the two prints: the plain list IspisSpiskaPrvotel
// and the extract from the calving register per owner IspisPrvotelki (rows
// numbered from 1 for each owner, a page and a certification block each).

#include "platform/data/error.h"

#include <memory>

class QString;
class QWidget;

namespace data {
class Session;
}
namespace report {
class ViewReport;
}
namespace ui {
class ListDeclaration;
}

namespace goveda {

void declareGovedaFirstCalverList(ui::ListDeclaration &declaration);

// Writes the list's edited row (the Promene buffer, stored with the calving
// date `storedDay`) through the calving-save service; a refusal is an error
// carrying the service's text.
data::Result writeFirstCalverRow(data::Session &session, qint32 storedDay);

// `extract` false: IspisSpiskaPrvotel, true: IspisPrvotelki.
std::unique_ptr<report::ViewReport> govedaFirstCalverPrint(data::Session &session, bool extract);

// Offers the output and prints over `filter` (the list's whole filter; empty:
// the prints' own).
void printGovedaFirstCalvers(data::Session &session, bool extract, const QString &filter, QWidget *parent);

} // namespace goveda
