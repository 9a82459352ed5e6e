#pragma once
// The bull check (ProveraBikova): the bull numbers used in the records, built
// into the session's own work table at each opening, with the correct central
// number beside each; a wrong number is replaced everywhere ("PROMENI"), the
// unlinked ones are sent to the central database ("POŠALJI"). Its print
// (IspisXXBik) lists the numbers whose entered and correct values differ.

#include "families/cattle/bullregister/bullcheckwindow.h"

namespace report { class ReportController; struct ReportRequest; }

namespace krave {

// The first tab lists the numbers without a linked bull, the second those
// that differ; "SVI BIKOVI" shows all the rows of the current tab.
class BullCheckWindow : public cattle::BullCheckWindow
{
public:
    explicit BullCheckWindow(const ui::ProcedureCall &call);

    // Which rows the current tab lets through.
    enum class Rows { Unlinked, Differing, All };
    Rows rowsShown() const;

protected:
    void declare(ui::ListDeclaration &d) override;
    int startup() override;
    cattle::CheckedNumber checkedRow() const override;
    void keepAllBulls(bool all) override;

private:
    Rows m_rows[2] = {Rows::Unlinked, Rows::Differing};
};

// Builds the session's bull check, asking its scope ("Da": the live records only).
void buildSessionBullCheck(data::Session &session, QWidget *parent);

// The print of the numbers whose entered and correct values differ.
ui::ResponseCode printBullCheck(data::Session &session, QWidget *parent);
// Its report, for tests that render it.
class BullCheckPrint
{
public:
    explicit BullCheckPrint(data::Session &session);
    ~BullCheckPrint();
    report::ReportController &controller();
    report::ReportRequest &request();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace krave
