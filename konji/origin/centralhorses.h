#pragma once
// The main organisation's registry of horses, read only: the list "GRLA - GOO"
// (BrowseKonjiGOO) in three orders, the view of one horse (UpdateKONJIGOO,
// which refuses every other request), and what the horse and origin forms
// take from it: a picked horse's keys, its herd-book text and the pedigree
// walk over four generations of sires and dams.

#include "platform/data/error.h"
#include "platform/ui/procedure.h"

#include <QtCore/QString>

#include <optional>

class QWidget;

namespace data {
class Session;
struct TableDef;
} // namespace data

namespace ui {
class FormField;
class FormWindow;
class ProcedureRegistry;
class WindowController;
} // namespace ui

namespace rudiv {

struct KONJIGOO;
struct POREKLO;

void registerCentralHorseProcedures(ui::ProcedureRegistry &registry);

// The keys of the horse picked in the registry's list and of its parents
// (0 where the registry names none).
struct CentralPick
{
    qint32 horse = 0;
    qint32 sire = 0;
    qint32 dam = 0;
};

// Calls the registry's list as a picker on `caller`'s session; the chosen
// horse stays in the session's registry buffer. No value when nothing was
// chosen (the list closed, or a horse with key 0).
std::optional<CentralPick> pickCentralHorse(ui::WindowController &caller);

// Reads the registry's horse `key` into the session's buffer (cleared first):
// ok when it was found; RecordNotFound for key 0 (never read) and a key the
// registry does not hold; any other error when the registry could not be
// opened or read (the buffer is then cleared too).
data::Result readCentralHorse(data::Session &session, qint32 key);
// A read of readCentralHorse that failed, not one that found no horse.
bool centralReadFailed(const data::Result &read);

// The herd-book number as the register writes it: the herd-book number's
// digits, else "RB:" and the register number's, else no value (the target
// keeps its own).
std::optional<QString> herdBookText(const KONJIGOO &horse);
// "M" for the registry's sex 1, "Ž" for any other.
QString sexOf(const KONJIGOO &horse);

// Fills the ancestors of the origin record `record` from the registry,
// starting at the sire's and dam's keys: the keys of four generations found
// first (14 reads), then each of the 30 positions read by its key and, when
// found, given the registry's name (also an empty one), its chip cut to 20
// characters where there is one and its year where it is not 0; the sire's
// and dam's keys are set from their rows. A position not found keeps its
// values, the place is never written. With `pickedHorse` the keys are a
// horse just picked in the registry for a record that named another horse of
// the registry before, whose pedigree the record takes whole:
// a position the horse's pedigree does not know is emptied (name, chip,
// year, place; a parent's key kept only where the registry names one), so
// that no ancestor of the record's earlier horse stays beside the picked
// one's. The window "PREUZIMANJE POREKLA..." shows the progress. A read that
// fails (the registry unreachable) stops the walk: the record is left as it
// was and the failure answered, for the caller to tell.
data::Result walkPedigree(data::Session &session, POREKLO &record, qint32 sire, qint32 dam, QWidget *parent,
                          bool pickedHorse = false);

// A new origin record of the registry's horse `key`, with its identity, keys
// and walked ancestors, inserted under its name; the insert's result (a key
// not found: RecordNotFound; a failed read of the registry: its failure;
// nothing written either way).
data::Result insertOriginFromRegistry(data::Session &session, qint32 key, QWidget *parent);

// The horse form's button beside "KLJUC:": the horse picked in the registry
// gives the horse its keys (a parent's key of 0 leaves the one it had); a new
// horse with a chip, on "DA", takes the registry's identity and herd-book
// data when the registry's chip, cut to 20 characters, is the form's, and
// its parents' names and chips; a parent without an origin record gets one
// from the registry at once, written whatever the form ends with (a failed
// insert is told). A registry that cannot be read is told: what was not
// taken over stays as the form had it. The form is not saved; `ownersForm`
// takes the owner the form looked up.
void takeOverCentralHorse(ui::FormWindow &form, bool ownersForm);

} // namespace rudiv
