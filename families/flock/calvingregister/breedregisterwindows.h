#pragma once
// The windows of a register numbered by breed and period (no books), over
// families/flock/calvingregister/breedregister.h: the closing, the deletion, the copy of
// the numbers into the animal records, the tattoo assignment and clearing.
// The breed entry is a RegisterDialog's code row over the program's breeds;
// the breed and the period are the program's (ui::AppState), the other
// values one copy for the program's run (`breedRegisterValues()`).
//
//   flock::registerBreedRegisterWindows(registry, {.reg = &lambingRegister, .breeds = breedsEntry(),
//                                                   .texts = {...}});
//
// registers SetZakljuciRegistar, SetBrisanjeRegistra, SetUpisiRegBr,
// SetDodelaTetovira, SetBrisanjeTetovira and, with its message, SetUpisiTetovir.

#include "common/calvingregister/registerdialog.h"

#include "families/flock/calvingregister/breedregister.h"

namespace ui { class ProcedureRegistry; }

namespace flock {

struct BreedRegisterValues
{
    qint32 lastNumber = 0;        // the closing's typed start (the last number already used)
    bool alsoNumbered = false;    // the copy also corrects numbers the animals carry
    QString owner = QString();    // the tattoo windows' owner, emptied as they open
    quint32 firstTattoo = 1;
    QString digits = QString();   // "4" or "5"; blank: five
    bool noLeadingZeros = false;
    bool withYear = false;
    bool yearBefore = false;      // "Ispred"; set back to "Iza" as the window opens
    QString firstClearedTattoo = QString();
    QString lastClearedTattoo = QStringLiteral("999999999999");
};
BreedRegisterValues &breedRegisterValues();

// The program's words in the windows' titles and messages.
struct BreedRegisterTexts
{
    QString closingTitle = QString();     // Ovce's "ZAKLJUČIVANJE REGISTRA JAGNJENJA"
    QString deletionTitle = QString();    // "BRISANJE REGISTRA JAGNJENJA"
    QString copyText = QString();         // "Upis brojeva registra u matičnu evidenciju ovaca"
    QString copiedMessage = QString();    // "Upisani su brojevi registara u maticnu evidenciju iz registra jagnjenja."
    QString tattooTitle = QString();      // "DODELA TETOVIR BROJEVA (OVCE)"
    // The closing's "POSLEDNJI UPISANI BROJ:" as its picture shows it (Ovce's
    // "@n_5", 0 as "0"); empty: up to five digits, 0 blank.
    QString lastNumberPicture = QString();
    // SetUpisiTetovir's message after the tattoos of the register were copied
    // into the animals entered from their births; empty: no such window.
    QString tattoosCopiedMessage = QString();
    // The tattoo windows' line of what an owner code does as the owner
    // entry's tip (Koze), not as a text beside it (Ovce).
    bool ownerHelpAsTip = false;
};

struct BreedRegisterWindows
{
    std::function<flock::birthregister::BreedRegister()> reg;
    common::RegisterBooks breeds;
    BreedRegisterTexts texts;
};

void registerBreedRegisterWindows(ui::ProcedureRegistry &registry, const BreedRegisterWindows &windows);

// The register of the small ruminants' layout of births (RECNO, DATUM,
// SH_VLASNIKA, REGVLASNIK, GODREG, BROJ_REGISTRA, IDM, TETOVIR_M, ACS,
// TETOVIR, POL, DATUM_O, RASA, MANA) over the program's births and animals
// (dictionary labels): numbered by day, the owner at registration, the dam's
// tattoo and the row key; `excludedMarks` keep a row out, `tattooedMarks`
// still let it have its tattoo.
struct FlockLayoutRegister
{
    QString births = QString();
    QString animals = QString();
    QStringList excludedMarks = QStringList();
    QStringList tattooedMarks = QStringList();
    QString enteredFromBirth = QString();   // the animals' yearling mark (SILJEZE)
};
flock::birthregister::BreedRegister flockLayoutBreedRegister(const FlockLayoutRegister &layout);

// The breed entry of such a register's windows: the program's breeds (`table`,
// key PO_RASI on RASA), chosen in its picker.
common::RegisterBooks flockLayoutBreedEntry(const QString &table, const QString &picker);

} // namespace flock
