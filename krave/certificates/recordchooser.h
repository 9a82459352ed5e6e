#pragma once
// RadnaSmotraV ("Odredi vrstu zapisnika"): the working commission record of the
// owner in the VLASNICI buffer, chosen by kind (cows, heifers, all animals) and by
// breed (the breed list keeps its choice as the breed the other dialogs offer);
// "Ocene na zapisniku" is handed to the form that OK prints.

#include "blankrecords.h"

#include "platform/ui/windowcontroller.h"

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;

namespace krave {

class ShowRecordChooser : public ui::WindowController
{
public:
    // Prints one form of the owner with the chooser's values.
    using Print = std::function<void(const BlankRecordKind &kind, bool scores)>;
    ShowRecordChooser(const ui::ProcedureCall &call, Print print);

    QButtonGroup *kinds() const { return m_kinds; }
    QComboBox *breeds() const { return m_breeds; }
    QCheckBox *scores() const { return m_scores; }
    // OK: prints the forms the kind and breed choose, then closes as completed.
    void accept();

protected:
    int startup() override;

private:
    Print m_print;
    QButtonGroup *m_kinds = nullptr;
    QComboBox *m_breeds = nullptr;
    QCheckBox *m_scores = nullptr;
};

} // namespace krave
