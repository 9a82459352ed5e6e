#pragma once
// A pig's show grades (OCENES): their list, form and print, the transfer of
// the pigs' show slots into grades rows and the class of the latest show.

#include "platform/data/error.h"

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; class ProcessRun; }

namespace svinje {

struct GradeCount
{
    data::Result result;
    int rows = 0;   // rows added, or pigs given their latest class
};

// A grades row for every filled slot of every pig that has none for the
// slot's year (a lower slot first); one transaction.
GradeCount transferGrades(data::Session &session, ui::ProcessRun *progress = nullptr);
// Each living pig with a show takes the class and exterior score of its
// highest filled slot, an empty class too; one transaction. `progress`, when
// given, takes a step before each of the six slots.
GradeCount classesFromLastShow(data::Session &session, ui::ProcessRun *progress = nullptr);
// The grades of the pig `id`, under a list's query.
std::unique_ptr<report::ViewReport> gradesPrint(data::Session &session, const QString &id, const QString &query);

void registerGrades(ui::ProcedureRegistry &registry);

} // namespace svinje
