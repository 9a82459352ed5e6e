#pragma once
// "Form Promene" (UpdateLaktacija): one test day of a cow. From the single-
// milking cut-off on it proposes the sampled milking, takes the correction
// factors for the milking interval and estimates the day's milk from the one
// milking sampled; saving it writes the row, closes (or reopens) the
// lactation and brings the cow's and the owner's last control up to date,
// all in one transaction that stands or falls with the row's save.

#include "krave_dict/tables/Promene.h"
#include "platform/ui/form/formwindow.h"

class QLabel;

namespace krave {

class UpdateLaktacija : public ui::FormOf<Promene>
{
    Q_OBJECT
public:
    using FormOf::FormOf;

    // The milking interval of the sampled milking, hours.
    double interval() const { return m_interval; }

protected:
    void declare() override;
    int startup() override;
    void primeRecord() override;
    void onRefresh() override;
    void okPressed() override;
    bool validate() override;
    void beforeSave() override;
    bool save() override;

private:
    bool readCowAndOwner();
    bool dateAccepted();
    bool milkingAccepted();
    bool milkAccepted();
    bool fatAccepted();
    bool proteinAccepted();
    void computeInterval();
    // False when the factor tables could not be read (the user was told).
    bool takeFactors();
    void daysInMilk(bool tell);
    void estimate();
    bool lacksMilkFactor() const;
    void guessMilking();
    void showByMilking();
    void reloadComputed();
    bool deleteWithClosing();
    bool isOnOrAfterCutOff() const;

    QLabel *m_stop = nullptr;     // shown when the lactation is the cow's last closed one
    double m_interval = 0;
    bool m_finalCheck = false;
    bool m_toldNoCalving = false;   // the missing calving is said once
};

} // namespace krave
