#pragma once
// The two lists of an owner's goats that the breeding service takes to the
// holding, for the owner and place the owners' list leaves in the buffers:
// IspisRLKoze, the milking-control sheet "KONTROLA MUŽE KOZA" (the control
// sheet of the season recording over Koze's tables), and IspisRLKoze2, the
// work sheet "RADNI LIST - KOZE" (the owner's does with their sire and empty
// columns for the matings and kiddings written by hand). A query the list
// handed over narrows either sheet once.
//
//     registerOwnerSheets(registry);

#include "platform/report/rowsource.h"

#include <QtCore/QList>

#include <memory>

namespace data {
class Result;
class Session;
}

namespace report {
class PageSink;
class ReportController;
class ReportDefinition;
}

namespace ui {
class ProcedureRegistry;
}

namespace flock {
struct SeasonControlAnimal;
class SeasonControlSheet;
}

namespace koze {

// The milking-control sheet's does: the owner's in milk (season control
// animals) narrowed by the handed query; false with the reason when the
// query cannot be read, or with the control sheet's message when the goats,
// their lactations, test days or kiddings cannot.
bool controlSheetAnimals(data::Session &session, const QString &query, QList<flock::SeasonControlAnimal> *animals,
                         QString *error = nullptr);
// The sheet of those does for the owner and place in the session's buffers,
// its days in milk counted to the program's today.
std::unique_ptr<flock::SeasonControlSheet> controlSheet(data::Session &session,
                                                        const QList<flock::SeasonControlAnimal> &animals);

// The work sheet's lines: the owner's does not left out of the shows and not
// culled, yearlings included, by tattoo; false with the reason when the
// query cannot be read, or with workSheetUnread() when the goats cannot.
QString workSheetUnread(const data::Result &failed);
bool workSheetRows(data::Session &session, const QString &query, QList<report::Row> *rows, QString *error = nullptr);
report::ReportDefinition workSheetDefinition(data::Session &session);
// The work sheet's progress window shows the tattoo of the goat it is at.
void showWorkSheetSteps(report::ReportController &controller);

void registerOwnerSheets(ui::ProcedureRegistry &registry);

} // namespace koze
