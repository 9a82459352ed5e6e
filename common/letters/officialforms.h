#pragma once
// The official forms the organisations print for an owner, drawn as vectors
// (texts, boxes and lines in millimetres on the content area of a portrait A4
// page, 180 x 267) with the owner's values overlaid at the places the same
// declaration names: the request for a confirmation of the qualifying animals
// ("zahtevzem"), the note on the check of the cattle on a holding
// ("koogoveda"), the subsidy request for quality breeding animals
// ("Podsticaj2023") and the one for suckler cows ("podsticaj2015d"), each
// with or without its calculation row; and the dialog "PODSTICAJ" that primes
// that row.

#include "platform/core/decimal.h"
#include "platform/report/reportdefinition.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace report { class ReportEngine; class Row; }

namespace common {

enum class OfficialForm { LandRequest, Coordination, Subsidy, SubsidyCalculated, SucklerSubsidy, SucklerSubsidyCalculated };

// What a program prints differently on the forms.
struct OfficialFormOptions
{
    QString animalKind;   // the calculation row's kind of animals
    QString species;      // the land request's kind of animals; empty: none printed
    bool cyrillic = false;   // the subsidy request's own texts in Serbian Cyrillic, as the program's form has them
};

// A form's text in Serbian Cyrillic: letter by letter, "lj", "nj" and "dž"
// as one letter each; "E-mail" is written as the forms write it.
QString cyrillicText(const QString &latin);

// The form's drawing and its values' items on `page`. The values: FIRMA,
// GODINA, the owner's VLA: and MES: fields, MESTO_TEKST, OPSTINA_MESTO,
// ADRESA, HID1 to HID3, BROJ_GRLA, IZNOS_PO_GRLU, UKUPNO.
void addOfficialForm(report::Band &page, OfficialForm form, const OfficialFormOptions &options);

// The owner row's values of the form: the municipality with the place (and,
// on the suckler request without figures, the street after them) and the
// first three of `holdings`.
void setOfficialFormValues(report::ReportEngine &engine, const report::Row &row, OfficialForm form,
                           const QStringList &holdings);

// The words of a flock's check note: its name, the line under the title and
// the categories' rows (the last one the total).
struct FlockCheckWords
{
    QString name;
    QString subject;
    QStringList rows;
    bool secondPhone = true;   // the owner's second telephone beside the first
    bool cyrillic = false;     // the note's texts in Serbian Cyrillic, as the program's form has them
};
// The sheep's: "koo_ovce", "... brojnog stanja ovaca ...", "Ovce", "Ovnovi", ...
FlockCheckWords sheepCheckWords();

// The note on the check of the animals on a holding (the sheep's by
// default), with the breeder's name, address, municipality with place
// (MESTO_TEKST, as the coordination note's) and telephones; the counts stay
// for the hand.
void addFlockCheckForm(report::Band &page);
void addFlockCheckForm(report::Band &page, const FlockCheckWords &words);

bool isSubsidy(OfficialForm form);
bool isCalculated(OfficialForm form);

// The calculation row of a subsidy request.
struct SubsidyCalculation
{
    int animals = 0;
    core::Decimal amount = core::Decimal::fromUnits(2500000, 2);   // per animal
    int copies = 1;
};

} // namespace common
