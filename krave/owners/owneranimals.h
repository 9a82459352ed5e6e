#pragma once
// The animals of one owner: the working list "EVIDENCIJA GRLA PO VLASNICIMA"
// (BrowseGRLAByGRL:Po_Vlasniku), which first brings the animals' last calving
// and insemination dates up to date, colours the rows by rule, shows the
// service-period days and counts the animals; and the plain view of the
// owner's living animals (VidiGrlaVlasnika).

#include "common/owners/owneranimalswindow.h"
#include "families/cattle/owners/headedlistwindow.h"
#include "platform/data/error.h"

// windowcontroller.h's inline accessors need QWidget complete.
#include <QtWidgets/QWidget>

class QCheckBox;
class QLabel;

namespace data { class Session; }

namespace krave {

// Days of the service period: 0 without a calving; to the insemination when
// there is one since the calving; otherwise to `today`.
qint16 servicePeriodDays(qint32 today, qint32 lastCalving, qint32 lastInsemination);

// The owner's animals' last calving (greatest calving date) and last
// insemination (greatest insemination date, 0 when older than the calving),
// as the list shows them. The first statement's failure is returned; the
// second runs only after it and its failure is ignored.
data::Result refreshBreedingDates(data::Session &session, const QString &owner);

// counters(): "Ukupno grla:", "Ukupno akt.", "Izl.", "Krava:", "Junica:" as counted now.
class OwnerAnimals : public common::OwnerAnimalsWindow
{
    Q_OBJECT
public:
    explicit OwnerAnimals(const ui::ProcedureCall &call);

protected:
    void declare(ui::ListDeclaration &declaration) override;
    int startup() override;

private:
    void updateBelow();

    qint32 m_today = 0;
    QString m_owner;
    QLabel *m_below = nullptr;
};

ui::ListDeclaration ownerLivingAnimalsDeclaration(const QString &owner);

// VidiGrlaVlasnika: the living animals of the caller's owner (VLASNICI
// buffer), his name and his place (MESTA buffer) above them.
class OwnerLivingAnimals : public cattle::HeadedListWindow
{
    Q_OBJECT
public:
    explicit OwnerLivingAnimals(const ui::ProcedureCall &call);
};

} // namespace krave
