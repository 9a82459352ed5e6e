#pragma once
// The treatment form of the cattle programs: a numbered treatment of one
// animal whose finding and treatment are chosen from, or added to, two code
// lists through editable combos. A text the list does not hold is offered for
// adding when its combo is left and again at OK; what differs between the
// programs is a profile (the tables and their fields, the question, and
// whether a declined text is cleared or the stored one comes back), which
// each program fills from its own dictionary.

#include "platform/ui/form/formwindow.h"

class QComboBox;
namespace data { class Result; }

namespace cattle {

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
    QString animalPicture = QStringLiteral("@s13");   // the animal's identifier, shown read-only
    QString numberPicture = QStringLiteral("@n5");
    QString question = QStringLiteral("Do you want to add this record to the file?\n%1");   // %1: the text
    QString caption = QStringLiteral("Add New Record");
    bool declineClears = false;   // declined: the typed text is cleared (else the stored text comes back)
};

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
    void tellUnread(QComboBox *box, const data::Result &failure, const QString &whatAndWhatToDo);

    TreatmentFormProfile m_profile;
    QComboBox *m_finding = nullptr;
    QComboBox *m_treatment = nullptr;
};

} // namespace cattle
