#pragma once
// The lambing forms: UpdateJagnjenja, one row of the lambing register with
// its dam, sire and owner looked up and picked, and UpdatePJAG, the same form
// for one dam (the current sheep), which enters a litter lamb after lamb.
// Both check an OK through the birth-row rules of common/calvings and save
// through its FlockBirthSave.

#include "ovce_dict/tables/PJAG.h"

#include "platform/ui/form/formwindow.h"

class QCheckBox;
class QLabel;

namespace ovce {

class LambingForm : public ui::FormOf<PJAG>
{
    Q_OBJECT
public:
    enum class Mode { Register, Dam };
    LambingForm(const ui::ProcedureCall &call, Mode mode);

    QCheckBox *yearlingBox() const { return m_yearling; }
    bool yearlingShown() const { return m_yearlingShown; }
    // The ordinal of the lamb being entered while a litter is entered, else 0.
    int lambOfLitter() const { return m_litterPending ? m_count + 1 : 0; }

protected:
    void declare() override;
    void primeRecord() override;
    void onRefresh() override;
    void afterOpen() override;
    void onLookupCancelled(ui::FormField &field) override;
    void okPressed() override;
    bool validate() override;
    bool save() override;

private:
    bool damMode() const { return m_mode == Mode::Dam; }
    bool ownerAccepted(ui::FormField &field);
    bool birthDayAccepted(ui::FormField &field);
    bool sireTattooAccepted(ui::FormField &field);
    bool youngAccepted(ui::FormField &field);
    void pickSireByTattoo();
    void pickSireById();
    void pickDam();
    void yearlingRule();
    void checkKinship();
    bool readSireById();
    bool readSireByTattoo(const QString &owner);
    void primeFromDam();

    Mode m_mode;
    QCheckBox *m_yearling = nullptr;
    ui::FormField *m_yearlingField = nullptr;
    QLabel *m_litterLabel = nullptr;
    ui::FormField *m_litterField = nullptr;
    int m_count = 0;
    bool m_litterPending = false;
    bool m_yearlingShown = false;
    PJAG m_previousLamb;
};

} // namespace ovce
