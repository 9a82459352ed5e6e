#pragma once
// The pig form "Form SVINJE" in four tabs (general, pedigree, test, shows),
// in two variants: UpdateSVINJE for the register, whose owner change of a
// sow moves her litters and matings (on "Da") in the transaction that writes
// her, and UpdateSVINJEV for one owner's pigs, which makes a new pig from a
// young animal selected into the performance test, shows the licence fields
// of a boar only and the class of every show. In both a boar's new breeder
// or tattoo goes into the litters and matings he sired, in the same
// transaction.

#include "platform/ui/form/formwindow.h"

#include <QtCore/QString>

namespace data { class Session; }
namespace ui { class ProcedureRegistry; }

namespace svinje {

class PigForm : public ui::FormWindow
{
    Q_OBJECT
public:
    enum class Variant { Register, OwnersList };
    PigForm(const ui::ProcedureCall &call, Variant variant);

    enum Tab { General = 0, Pedigree, Test, Shows };

    // The registry pick beside "KLJUČ:", as its button does it.
    void pickRegistryKey();
    // "&PREUZMI POREKLO".
    void takeOrigin();

protected:
    void declare() override;
    int startup() override;
    void primeRecord() override;
    void onRefresh() override;
    bool save() override;

private:
    bool ownerAccepted();
    bool offerSelectedAnimal(bool byIdentifier);
    void showByStatus();

    Variant m_variant;
    QString m_primedOwner;   // the owner a new pig's caller gave it (one owner's pigs)
    QString m_oldOwner;
    QString m_oldTattoo;
    QString m_oldBreeder;
    QList<ui::FormField *> m_culling;
    QList<ui::FormField *> m_licence;
    QList<std::pair<ui::FormField *, ui::FormField *>> m_ancestors;   // breeder, tattoo
    QList<ui::FormField *> m_headings;   // "odgajivač" and "tetovir" over the ancestors' columns
};

// What a pig made from a young animal selected into the performance test
// lacks ("Nema podataka o presenju!" for a missing litter; an empty text
// when the test result is missing, as the form then stops quietly).
struct SelectedAnimalOutcome
{
    bool filled = false;
    QString message;
};

// What differs between the forms that make a pig from a selected young
// animal: the litter's column that gives the register number, where the end
// mass comes from, and whether an age before the birth is kept.
struct SelectedAnimalRules
{
    QString registerNumber = QStringLiteral("REDBR");   // SPRAS's column
    bool endMassFromResult = false;                       // REZ:KRAJNJA_MASA, not ODA:MASAK
    bool agesNotBelowZero = false;
    // Without its litter the pig is still made, without book and register number.
    bool litterRequired = true;
    // Not 0: the result of this test day (by its tattoo), not the one of its birth date.
    qint32 testDay = 0;
    bool fatsFromResult = false;                          // REZ:LEDJNA and REZ:BOCNA, not ODA:BOC_SLANINA
};

// Fills the pig in the session's SVINJE buffer from the selected young
// animal in the ODABRANO buffer: its tattoo and identifier, its litter's
// register data, its test result (whatever the test's day), its parents and,
// from their own rows, its grandparents and great-grandparents, and its test
// values. Nothing is written.
SelectedAnimalOutcome pigFromSelectedAnimal(data::Session &session, const SelectedAnimalRules &rules = {});

// A pig's ancestor in its row, by its position from the pig (O the sire, "OM"
// the sire's dam: common/registry's positions): its tattoo's field is named
// by the position (OTAC and MAJKA for the parents, ancestorTattooName), its
// breeder's by "ODG_" and that name.
QString ancestorTattooName(const QString &position);
int ancestorTattooField(const QString &position);
int ancestorBreederField(const QString &position);

void registerPigForms(ui::ProcedureRegistry &registry);

} // namespace svinje
