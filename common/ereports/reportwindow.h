#pragma once
// The e-report window: the organisation's rows of the central table for the
// window's own period, their count and "POSLATO:" (the sending date of the
// selected row), "UPIT" and "POŠALJI", which replaces those rows by the
// organisation's current data in one transaction. A program declares each
// report's differences in a ReportWindowDeclaration.

#include "centralsend.h"

#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <functional>

namespace common::ereports {

struct ReportWindowDeclaration
{
    QString title;             // the window's title
    QString caption;           // the send question's caption
    QString question;          // the send question
    ui::MessageIcon questionIcon = ui::MessageIcon::Question;   // the send question's icon
    CentralReport report;
    // The period the window works in (RecordNotFound: none is set; none given: the same).
    std::function<data::Result(data::Session &, Period *)> period;
    // The list's columns, orders and query fields (the range and the send are the window's).
    std::function<void(ui::ListDeclaration &)> list;
    // The list's condition on the period over eOD, eDO and EGOD, "%1" standing
    // for the table's prefix ("%1DATUM_I >= eOD AND %1DATUM_I <= eDO"); empty:
    // the rows of the period a send replaces.
    QString listPeriod = QString();
    // The period as the window shows it ("ZA PERIOD OD ... DO ...").
    std::function<QString(const Period &)> periodCaption;
    QString countCaption = QStringLiteral("Ukupno:");
    // How "POSLATO:" writes the selected row's sending date.
    QString sentDateFormat = QStringLiteral("dd.MM.yyyy");
    // Work done when the window opens (a work table filled); its failure is shown
    // and refuses every send of the window with the same message.
    std::function<data::Result(data::Session &, const Period &)> prepare;
    // Told when the window opens, after the preparation succeeded: what it left
    // out (empty: nothing to tell).
    std::function<QString(data::Session &, const Period &)> notice;
    // Undone when the window closes.
    std::function<void(data::Session &)> cleanup;
    // Further guards of the send (the period locked, ...).
    QList<std::function<QString(data::Session &, const Period &)>> guards;
    SendTexts texts;
    // The setting that holds the organisation's number.
    QString organisationIdSetting = QStringLiteral("MaticniBrojOOO");
};

// The organisation from the settings "NAZIVFIRME" and `idSetting`.
Organisation organisationFromSettings(const QString &idSetting = QStringLiteral("MaticniBrojOOO"));

// The marks and the engine's words of a failed preparation or period read, told
// after what happened and what to do: the error code, "#A " and the engine's words.
QString preparationMessage(const data::Result &failure);

// Runs the window of `declaration` for the call.
ui::ResponseCode runReportWindow(const ui::ProcedureCall &call, const ReportWindowDeclaration &declaration);

// Tests: a hook told after each step of the sends of the windows opened afterwards.
void setStepHookForTests(StepHook hook);

} // namespace common::ereports
