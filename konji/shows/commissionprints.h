#pragma once
// The commission records of a show by the breed's form code, in two kinds:
// organisation-wide (a show, a regional organisation and a breed, by show
// number) and per holding (the year and breed of a head's owner, every mark,
// by the owner's number, rows left out of the holding's record missing).
// One report with a layout per form code and kind: the Ispis_KZ_* members
// and the head-count list of Ispis_KZ_BRSTA and Ispis_KZ_BRSTA_V.

#include "rudivshowprofile.h"

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui {
class ProcedureRegistry;
struct ProcedureCall;
enum class ResponseCode;
} // namespace ui

namespace rudiv {

enum class RecordScope { Organisation, Holding };

// The rows a commission record prints.
struct RecordSelection
{
    int year = 0;
    int mark = 0;      // organisation-wide only
    int office = 0;    // organisation-wide only
    QString breed;
    QString owner;     // per holding only
};

// The print of `form` in `scope` over the selection; the organisation's
// name, address and place from the settings.
std::unique_ptr<report::ViewReport> commissionRecordPrint(data::Session &session, ShowForm form, RecordScope scope,
                                                          const RecordSelection &selection);

// The category abbreviation of a row and the counter it adds to (empty: none).
struct CategoryCount
{
    QString text;
    QString counter;
};
CategoryCount categoryCount(ShowForm form, RecordScope scope, const QString &category, const QString &sex);

// The copies, then the print to the output chosen.
ui::ResponseCode runCommissionRecord(const ui::ProcedureCall &call, ShowForm form, RecordScope scope,
                                     const RecordSelection &selection);

void registerCommissionPrints(ui::ProcedureRegistry &registry);

} // namespace rudiv
