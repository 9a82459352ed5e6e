#pragma once
// The animal form "Form GRLA": one animal viewed, added, changed or deleted at
// a list's request, with its lookups (owner, book, breed, sire, sire's
// identifier, dam, dam's sire, pen, culling reason, holding), the rules of sex
// and status, the fill of a new calf from its calving, the warnings of OK and
// the register serial number of a new animal, taken in the transaction that
// adds it. UpdateGRLA_M is the same form for the owners' lists, whose owner
// is only checked against the owners' table.

#include "families/cattle/registry/registryform.h"

namespace goveda {

class UpdateGRLA : public cattle::AnimalRegisterForm
{
    Q_OBJECT
public:
    using AnimalRegisterForm::AnimalRegisterForm;

    // Tabs by index.
    enum Tab { General = 0, Scores, Culled, Other, Bull };

protected:
    // The owner has its picker (the owners' lists' form has none).
    virtual bool ownerPicker() const { return true; }

    void declare() override;
    void primeRecord() override;
    void onRefresh() override;
    void onLookupCancelled(ui::FormField &field) override;
    void onLookupPicked(ui::FormField &field) override;
    void okPressed() override;
    bool validate() override;
    void afterOpen() override;
    data::Result insertNewAnimal() override;

private:
    // The tabs of the form, each declared by itself.
    void declareGeneralTab();
    void declareScoresTab();
    void declareCulledTab();
    void declareOtherTab();
    void declareBullTab();
    bool idAccepted();
    bool sireAccepted();
    bool sexAccepted();
    bool statusAccepted();
    void applySexRule();
    data::Result recomputeLifetime();
    // A heading over the fields that follow it on its tab.
    void heading(const QString &text);

    QList<QWidget *> m_headings;

    QString m_filledFor;      // the identifier a calving last filled the form for
    bool m_sexChosen = false; // the sex was accepted on the form (the bull tab follows it)
    data::Result m_lifetimeRead; // the last OK's read of the calvings for the lifetime production
};

class UpdateGRLA_M : public UpdateGRLA
{
    Q_OBJECT
public:
    using UpdateGRLA::UpdateGRLA;

protected:
    bool ownerPicker() const override { return false; }
};

} // namespace goveda
