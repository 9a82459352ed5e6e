#pragma once
// The list of the organisation's current request periods of one species
// ("e-Izvestaji"): "POŠALJI" checks the period (locked, confirmed, active
// owners without a holding number), asks and sends the report of its kind;
// "VIDI STAVKE" opens the view of the rows sent. The form of a period
// confirms a send ("IZVEŠTAJ JE POSLAT"), refusing a period never sent.

#include "requestperiods.h"

#include "platform/ui/procedureregistry.h"

namespace flock::ereports {

struct RequestWindowDeclaration
{
    const data::TableDef *periods = nullptr;   // the program's EIZAHTEVOOO
    const RequestProfile *profile = nullptr;
    QString form;                              // the period's form procedure
    // The progress window's title of a kind's send (empty: "Executing query...").
    std::function<QString(const QString &kind)> progressTitle;
    QString organisationIdSetting = QStringLiteral("MaticniBrojOOO");
};

ui::ResponseCode runRequestWindow(const ui::ProcedureCall &call, const RequestWindowDeclaration &declaration);

// The list under `list` (a session of its own) and the period's form under declaration.form.
void registerRequestWindow(ui::ProcedureRegistry &registry, const QString &list, const RequestWindowDeclaration &declaration);

// The period's form: change only, the one check box.
ui::ResponseCode runRequestForm(const ui::ProcedureCall &call, const data::TableDef &periods,
                                const RequestTexts &texts = {});

// The request period a view was opened for (the list sets it before it calls the view).
RequestPeriod viewedPeriod();
void setViewedPeriod(const RequestPeriod &period);

// Told after the period list's send has shown each step, as the send is told it
// (a failure stops the send there); empty: none.
void setSendStepHookForTests(common::ereports::StepHook hook);

} // namespace flock::ereports
