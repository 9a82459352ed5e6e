#pragma once
// The window "BROJNO STANJE GOVEDA" (`PregledBrojnoStanje`): the counts per
// breed and office on the working year's 30 September with the cows' turnover
// behind the feeding days, filled in the "Executing query..." window when it
// opens; every count is corrected in place (the total follows), "&OBRT STADA"
// shows the turnover of the current row day by day (`VidiObrtStadaGO`),
// "&ISPIS" prints the rows as they stand (IspisBrojnogStanja).

#include "herdcount.h"

namespace ui { class ProcedureRegistry; }

namespace common::herdcounts {

struct OfficeCountOptions
{
    HerdCountProfile profile;
    QString yearSetting = QStringLiteral("GODINA");     // the working year; empty: the clock's
};

void registerOfficeCount(ui::ProcedureRegistry &registry, const OfficeCountOptions &options);

} // namespace common::herdcounts
