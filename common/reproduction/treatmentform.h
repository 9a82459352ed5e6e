#pragma once
// The treatment form of the cattle programs: a numbered treatment of one
// animal whose finding and treatment are chosen from, or added to, two code
// lists through editable combos. A text the list does not hold is offered for
// adding when its combo is left and again at OK; what differs between the
// programs is a profile (the tables, the question, and whether a declined
// text is cleared or the stored one comes back).

#include "platform/ui/form/formwindow.h"

class QComboBox;

namespace common {

struct TreatmentFormProfile
{
    // The treatments: the animal, the serial number, the date, the finding and the treatment given.
    const data::TableDef *treatments = nullptr;
    int animal = -1, number = -1, date = -1, finding = -1, treatment = -1;
    // The code lists of findings and of treatments: the text and its unique key.
    const data::TableDef *findings = nullptr;
    int findingText = -1, findingKey = -1;
    const data::TableDef *cures = nullptr;
    int cureText = -1, cureKey = -1;
    // The animal the calling list holds: a new treatment is its.
    const data::TableDef *animals = nullptr;
    int animalId = -1;
    QString numberPicture = QStringLiteral("@n5");
    QString question = QStringLiteral("Do you want to add this record to the file?\n%1");   // %1: the text
    QString caption = QStringLiteral("Add New Record");
    bool declineClears = false;   // declined: the typed text is cleared (else the stored text comes back)
};

// The profile over tables of the shared layouts: the treatments (IDG, RB,
// DATUM, NALAZ, LECENJE), the findings (NALAZ), the treatments given
// (TERAPIJA) and the animals (IDG).
template<class Treatments, class Findings, class Cures, class Animals>
TreatmentFormProfile treatmentFormProfile()
{
    TreatmentFormProfile p;
    p.treatments = &Treatments::def();
    p.animal = Treatments::F::IDG;
    p.number = Treatments::F::RB;
    p.date = Treatments::F::DATUM;
    p.finding = Treatments::F::NALAZ;
    p.treatment = Treatments::F::LECENJE;
    p.findings = &Findings::def();
    p.findingText = Findings::F::NALAZ;
    p.findingKey = Findings::Key::PO_NALAZ;
    p.cures = &Cures::def();
    p.cureText = Cures::F::TERAPIJA;
    p.cureKey = Cures::Key::PO_TERAPIJI;
    p.animals = &Animals::def();
    p.animalId = Animals::F::IDG;
    return p;
}

class TreatmentForm : public ui::FormWindow
{
    Q_OBJECT
public:
    TreatmentForm(const ui::ProcedureCall &call, const TreatmentFormProfile &profile);
    QComboBox *findingBox() const { return m_finding; }
    QComboBox *treatmentBox() const { return m_treatment; }

protected:
    void declare() override;
    int startup() override;
    void primeRecord() override;
    void onRefresh() override;
    bool validate() override;

private:
    struct Combo
    {
        const data::TableDef *table;
        int text;
        int key;
        int target;
    };
    Combo comboOf(QComboBox *box) const;
    QString fieldText(int field) const;
    void setFieldText(int field, const QString &text);
    // The typed text of a combo into the treatment, added to its code list
    // after the question when the list does not hold it; false: withdrawn.
    bool takeCombo(QComboBox *box);
    void fillCombo(QComboBox *box);

    TreatmentFormProfile m_profile;
    QComboBox *m_finding = nullptr;
    QComboBox *m_treatment = nullptr;
};

} // namespace common
