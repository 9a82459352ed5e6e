#pragma once
// The commission records of a breed group for a regional organisation or a
// holding: the selection dialogs "IZABERI SMOTRU" (SetKomisijskiZapisnikROO,
// SetKomisijskiZapisnikVL) and the eight read-only lists they open
// (KomisijskiSIM ... KomisijskiMEL_V), one class over a declaration of its variant.

#include "platform/ui/list/listwindow.h"

namespace ui { class ProcedureRegistry; }

namespace krave {

enum class CommissionScope { Regional, Holding };

// What the dialogs choose, kept for the program so that the next dialog opens
// with the last choice; a list takes its own copy when it opens.
struct CommissionSelection
{
    int year = 0;        // GODSMOTRE
    QString breed;       // RASA as typed ("BROWN")
    int office = 0;      // SH_SLUZBE (regional)
    QString owner;       // SH_VLASNIKA (per holding)
    qint32 reportDay = 0;   // DATUMSMOTRE (regional prints)
};
CommissionSelection commissionSelection();
void setCommissionSelection(const CommissionSelection &selection);

// The group of a chosen breed: "HF", "SIM", "BS", "MEL", or empty for a breed
// the commission records are not kept for.
QString commissionGroup(const QString &breed);
// The breed the rows are stored under: the code cut to the width of the
// line's breed ("BROWN" -> "BRO", "MELEZ" -> "MEL").
QString storedBreed(const QString &breed);

// The list and print of one group in one scope.
struct CommissionVariant
{
    CommissionScope scope = CommissionScope::Regional;
    QString group;       // "HF"
    QString list;        // "KomisijskiHF"
    QString title;       // "KOMISIJSKI ZAPISNIK HF"
    QString print;       // "IspisKomisijskiHF"
    QString pdf;         // "SmotraML2PDF"
    bool twoScores() const { return group == QStringLiteral("HF"); }
};
QList<CommissionVariant> commissionVariants();
const CommissionVariant *commissionVariant(CommissionScope scope, const QString &group);

class CommissionList : public ui::ListWindow
{
    Q_OBJECT
public:
    CommissionList(const ui::ProcedureCall &call, CommissionVariant variant);

protected:
    void declare(ui::ListDeclaration &d) override;
    int startup() override;

private:
    CommissionVariant m_variant;
    CommissionSelection m_selection;
};

void registerCommissionLists(ui::ProcedureRegistry &registry);

} // namespace krave
