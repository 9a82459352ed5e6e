#pragma once
// The calvings engine's map over the cattle layout Krave and Goveda share:
// the animals GRLA keyed on IDG, the calvings Promene by RECID, the young
// stock Podmlad by its tattoo, the inseminations Osemen; the cattle's service
// window (315 to 225 days before the calving, read from 330) and the breeds'
// thresholds of a calf offered as a crossbreed "MEL"; and the fields of the
// form of a calving chosen from a calf's own form; the register books'
// columns of the book table Knjige.

#include "common/calvings/calvingform.h"
#include "common/calvings/calvingtables.h"
#include "common/calvings/registerbooks.h"

#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace data {
class Session;
struct TableDef;
} // namespace data
namespace ui { class FormWindow; }
class QWidget;

namespace common::cattle {

const CalvingTables &calvingTables();

// Knjige's columns as the register books' list and form name them.
RegisterBookColumns registerBookColumns();

// The fields of the form that edits a calving chosen from a calf's own form
// (IzborTelenja): parity, dates, bull, course, calf status and sex, the calf's
// IDs and its register year and number, over the program's calvings table.
void declareChosenCalvingFields(ui::FormWindow &form, const data::TableDef &calvings);

// The calf's four breeds and shares, the largest first (common::calfGeneShares),
// from the bull of herd-book number `sire` in BIKOVI and the animal `dam` in
// GRLA, read apart from the record buffers. All blank when either is missing;
// a dam without any breed code gives `damBreed` (none: her own stored breed) at 100.
QList<BreedShare> calfGeneShares(data::Session &session, const QString &sire, const QString &dam,
                                 const std::optional<QString> &damBreed = std::nullopt);

// Whether a calving other than the row `rowId` (empty: a new one, every row is
// another) already carries the calf identifier `calf`.
bool calfIdentifierTaken(data::Session &session, const QString &calf, const QString &rowId);

// A calving window's warning: an exclamation with OK over `parent` that
// keeps the window's keys, after `beeps` - 1 beeps of its own.
void calvingWarning(const QString &text, int beeps, QWidget *parent);

// A calving on `day` (0: none yet) in the register locked up to `lockDay`:
// told with the calving window's warning over `parent`; true when refused.
bool calvingDayLocked(qint32 day, qint32 lockDay, QWidget *parent);

// The calf's four breeds and shares (calfGeneShares, the largest first) into
// the calving's GR1 to GR4 and GPR1 to GPR4: blank past the last share.
template<class Calving>
void putCalfGenes(Calving &calving, const QList<BreedShare> &genes)
{
    calving.GR1 = genes.value(0).breed;
    calving.GPR1 = genes.value(0).share;
    calving.GR2 = genes.value(1).breed;
    calving.GPR2 = genes.value(1).share;
    calving.GR3 = genes.value(2).breed;
    calving.GPR3 = genes.value(2).share;
    calving.GR4 = genes.value(3).breed;
    calving.GPR4 = genes.value(3).share;
}

// A calving form leaving its breed empty: the calving takes the cow's breed.
// True when it did (the form shows it again).
template<class Calving, class Animal>
bool takeCowsBreed(Calving &calving, const Animal &cow)
{
    if (!calvingFormText(calving.RASA).isEmpty())
        return false;
    calving.RASA = cow.RASA;
    return true;
}

// "BIK_OS:" of a calving form over `field`: the bull's herd-book number in
// "@s20", picked from "BrowseBikovi" (the bulls by PO_HB), the bull's name
// beside it; the form adds what else it shows and checks.
template<class BIKOVI>
ui::FormField &calvingBullEntry(ui::FormWindow &form, int field)
{
    ui::FieldLookup bull{ui::fieldOf<BIKOVI>(BIKOVI::F::HB), BIKOVI::Key::PO_HB, QStringLiteral("BrowseBikovi"), {}, false};
    return form.entry(QStringLiteral("BIK_OS:"), field, QStringLiteral("@s20"))
        .lookup(bull)
        .show(ui::fieldOf<BIKOVI>(BIKOVI::F::IME_BIKA), QStringLiteral("@s30"));
}

} // namespace common::cattle
