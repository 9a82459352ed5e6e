#pragma once
// The window procedures of the reviews (each defined in its own .cpp); the
// registry function and the tests reach them here.

#include "platform/ui/procedure.h"

#include <QtCore/QString>

#include <functional>

class QWidget;
namespace data {
class Result;
class Session;
}
namespace ui {
class ProcessWindow;
}

namespace krave::reviews {

ui::ResponseCode herdCountByOffice(const ui::ProcedureCall &call);      // PregledBrojnoStanje
ui::ResponseCode herdCountByHolding(const ui::ProcedureCall &call);     // PregledBrojnoStanjeGaz
ui::ResponseCode culledList(const ui::ProcedureCall &call);             // SpisakIzlucenih
ui::ResponseCode healthReview(const ui::ProcedureCall &call);           // PregledZdrStanja
ui::ResponseCode allEvents(const ui::ProcedureCall &call);              // SvePromene
ui::ResponseCode placeCorrection(const ui::ProcedureCall &call);        // KorekcijaMesta
ui::ResponseCode kinshipCheck(const ui::ProcedureCall &call);           // ProveraIncesta
ui::ResponseCode takeOverWindow(const ui::ProcedureCall &call);         // UvozGrlaizOOO

namespace Internal {
// The organisation's regional organisation chosen in the period dialog, as a number.
int chosenOffice();
// A setting of the organisation, trimmed.
QString setting(const char *name);

// A regional organisation's name (SLU:NAZIV1) and responsible person
// (SLU:OLICE); blank when there is no such organisation. A read that fails
// is answered (the names blank): a print headed by no office would pass for
// the office's own.
struct OfficeNames
{
    QString name;
    QString manager;
};
data::Result officeNames(data::Session &session, int office, OfficeNames *names);

// Runs `work` once in the "Executing query..." window of procedure `name`:
// not cancellable, "Obrada u toku...", `steps` steps of progress.
void runQuery(QWidget *caller, const QString &name, int steps, const std::function<void(ui::ProcessWindow &)> &work);
} // namespace Internal

} // namespace krave::reviews
