#pragma once
// The animal form: one row of GRLA viewed, added, changed or deleted at a
// list's request, with its lookups (owner, book, breed, sire, dam, dam's sire,
// culling reason, holding, pen), the checks and warnings of its OK button and the
// linear-score tabs of the breed. A new animal takes the next register serial
// number in the transaction that adds it.

#include "families/cattle/registry/registryform.h"
#include "platform/data/error.h"

class QPushButton;

namespace krave {

class UpdateGRLA : public cattle::AnimalRegisterForm
{
    Q_OBJECT
public:
    using AnimalRegisterForm::AnimalRegisterForm;

    // Tabs by index.
    enum Tab { General = 0, Scores, Culled, Other, LinearHolstein, LinearSimmental, LinearBrownSwiss, LinearSummary };

    QPushButton *requestButton() const { return m_request; }
    // "STAVI NA ZATEV LO" as the button does it.
    void requestLinearScoring();

protected:
    void declare() override;
    void primeRecord() override;
    void onRefresh() override;
    void okPressed() override;
    void onLookupCancelled(ui::FormField &field) override;
    bool validate() override;
    int startup() override;
    data::Result insertNewAnimal() override;

private:
    // The tabs of the form, each declared by itself.
    void declareGeneralTab();
    void declareScoresTab();
    void declareCulledTab();
    void declareOtherTab();
    void declareLinearTabs();
    void showOwnersPlace();
    bool idAccepted();
    bool sireAccepted();
    bool statusAccepted();
    void showBreedTabs(const QString &breed, bool typed);
    data::Result recomputeLifetime();
    bool twinAccepted(ui::FormField &accepted);
    bool m_breedChosen = false;
    QPushButton *m_request = nullptr;
    ui::FormField *m_place = nullptr;
    bool m_requested = false;
    // The lifetime totals' read at the last OK, when it failed.
    data::Result m_lifetimeUnread;
};

} // namespace krave
