#pragma once
// The two lists of pigs: the register "SVINJE" (every pig of the
// organisation, four tabs) and one owner's pigs (SvinjeVlasnika), with the
// row colours and the legend they share, and PripustiGrla, the matings of the
// pig in the record buffer by its sex.

#include "common/owners/owneranimalswindow.h"

#include "platform/ui/list/listwindow.h"

#include <QtWidgets/QWidget>

class QCheckBox;

namespace data { class Session; }
namespace ui { class ProcedureRegistry; }

namespace svinje {

// The tables of a pig list's view by their index in it.
namespace PigView {
enum Table : int { Pig = 0, Owner = 1, Breeder = 2 };
}

// How a pig's row is drawn: the first rule that holds wins.
enum class PigRowColour { Default, Culled, Excluded, Boar };
PigRowColour pigRowColour(qint32 cullingDay, int excludedFromExtract, const QString &sex);
// The text colour of a rule (invalid: the list's own).
QColor pigRowRgb(PigRowColour colour);

// The fields of the register's query-by-example ("&UPIT").
QList<ui::QueryField> pigQueryFields();

// The switches of one owner's list that the commission records read:
// "Sve rase" and "Ispis ocena", as they stood when the list started the
// procedure (handed over in the call).
struct CommissionSwitches
{
    bool allBreeds = false;
    bool writeGrades = false;
};

class SvinjeVlasnika : public common::OwnerAnimalsWindow
{
    Q_OBJECT
public:
    explicit SvinjeVlasnika(const ui::ProcedureCall &call);

    // The sows, gilts and boars as counted now (culled pigs never count).
    QList<qint64> totals() const { return counters(); }
    QCheckBox *allBreeds() const { return m_allBreeds; }
    QCheckBox *writeGrades() const { return m_writeGrades; }
    // Ctrl+P: the hidden "PRENOS" shows.
    void showTransfer();

protected:
    void declare(ui::ListDeclaration &declaration) override;
    int startup() override;
    void primeRecord() override;

private:
    CommissionSwitches switches() const;

    QCheckBox *m_allBreeds = nullptr;
    QCheckBox *m_writeGrades = nullptr;
};

// Recomputes the litter count and the last farrowing of every pig of `owner`
// from the litters it bore, in one statement.
data::Result recountLitters(data::Session &session, const QString &owner);

// The register "SVINJE" (BrowseSvinje): its columns, tabs, colours, query and buttons.
void declarePigRegister(ui::ListWindow &window, ui::ListDeclaration &declaration);

void registerPigLists(ui::ProcedureRegistry &registry);

} // namespace svinje
