#pragma once
// The bull check (ProveraBikova) of the cattle programs: the bull numbers in
// use, gathered into the session's own work table (XXB's layout) each time
// the list opens, each beside the bull it names in BIKOVI and the central
// number it should be (red where they differ). "PROMENI" replaces a wrong
// number everywhere, "POŠALJI" sends the unlinked ones to the central
// database; below the list stand the number of rows and "SVI BIKOVI". A
// program's window declares which rows it lists (and what else it offers)
// and how it keeps "SVI BIKOVI".

#include "families/cattle/bulls/bullservice.h"
#include "platform/ui/list/listwindow.h"

#include <QtCore/QString>

#include <optional>

class QCheckBox;
class QLabel;

namespace cattle {

// Where the programs' checks differ besides their rows.
struct BullCheckProfile
{
    const cattle::BullTables &(*tables)() = nullptr;
    ui::LocatorKind locator = ui::LocatorKind::Incremental;   // on "&1) UNETO"
    // On "&2) TREBA"; none given: the same as on the first tab.
    std::optional<ui::LocatorKind> correctLocator;
    QString organisationSetting;   // the setting whose organisation number the send names
    int sendDefault = 1;           // the button "Slanje unetih bikova u GOO?" stands on (1 "Da")
    // Whether the rows are read again when "ZAMENI BIKA" is answered "Ne" or the replacement fails.
    bool refreshWhenNotReplaced = false;
};

// One row of the check as the record buffer holds it.
struct CheckedNumber
{
    QString entered;   // UNETO
    QString correct;   // TREBA
    qint32 key = 0;    // KLJUC
};

// Rebuilds the session's check of `tables` under a progress window of its
// steps; each failed statement is told afterwards (code, step mark, text)
// and the rebuild goes on.
void buildSessionBullCheck(data::Session &session, const cattle::BullTables &tables, cattle::CheckScope scope,
                           QWidget *parent);

class BullCheckWindow : public ui::ListWindow
{
public:
    BullCheckWindow(const ui::ProcedureCall &call, const BullCheckProfile &profile);

    // Shows all the rows or only those the window lets through without "SVI BIKOVI".
    void setAllBulls(bool all);
    QCheckBox *allBulls() const { return m_all; }
    QString totalText() const;

    void send();
    // "PROMENI": the row's number replaced everywhere, after the question; a
    // row that cannot be replaced is refused before it, a failure is told.
    void replace();

protected:
    // The title, the two tabs, the columns, the row colours, "POŠALJI" and
    // "PROMENI", and `build` run before the rows are read.
    void declareCheck(ui::ListDeclaration &d, const std::function<void(data::Session &, QWidget *)> &build);
    int startup() override;

    // The row the buffer holds (the current one, for "PROMENI").
    virtual CheckedNumber checkedRow() const = 0;
    // Remembers the choice of "SVI BIKOVI" before the rows are read again.
    virtual void keepAllBulls(bool all) = 0;

private:
    BullCheckProfile m_profile;
    QCheckBox *m_all = nullptr;
    QLabel *m_total = nullptr;
};

} // namespace cattle
