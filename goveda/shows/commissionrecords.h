#pragma once
// Goveda's commission records of a year per herd kind: the dialogs and lists
// of families/cattle/shows/commissionlists.h (SetKomisijskiZapisnikROO,
// SetKomisijskiZapisnikVL, KomisijskiTov ... KomisijskiDoj_VL) and their one
// print in three layouts (IspisKomisijskiTov ... IspisKomisijskiDoj_VL) with
// the send of the printed rows to the central database under a code.

#include "families/cattle/shows/commissionlists.h"

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace goveda {

// The animal's age in months on the visit: whole years of 365 days and the
// rest in months of 31 days ("MES"; 200 days -> 6, 217 -> 7, 730 -> 24).
int monthsOld(qint32 birth, qint32 visit);

// The age categories of the autochthonous records.
enum class AgeCategory { Bull, Cow, Breeding, Calf };
AgeCategory ageCategory(int months, bool male);

QList<cattle::shows::CommissionVariant> commissionVariants();

// The pass of a commission record under `code`; the central row of each
// printed animal appended to `sent` when given (tests render it as text).
std::unique_ptr<report::ViewReport> commissionPass(data::Session &session, const cattle::shows::CommissionVariant &variant,
                                                   const cattle::shows::CommissionSelection &selection,
                                                   const QString &query, const QString &code, QList<QVariantMap> *sent);

ui::ResponseCode printCommissionRecord(data::Session &session, const cattle::shows::CommissionVariant &variant,
                                       const cattle::shows::CommissionSelection &selection, const QString &query,
                                       QWidget *parent);

void registerCommissionRecords(ui::ProcedureRegistry &registry);

} // namespace goveda
