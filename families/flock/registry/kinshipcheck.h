#pragma once
// The kinship check of a chosen male: the animals of the register in whose
// three recorded generations he or one of his six nearest ancestors stands
// at a position of the same sex, judged by identifiers or by tattoos. An
// input window asks the owner and the male and reads his pedigree; the list
// compares the seven values (its own copy: two open checks never share
// them), marks the matching ancestor cells in red, counts its rows and leads
// to the print of what it compared, the pedigree sheet, the births and the
// animal's form. The comparisons come from the ancestor positions; the
// program declares its tables, fields, names and texts (KinshipCheckDeclaration).

#include "platform/data/view.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/procedure.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>
#include <functional>
#include <memory>

namespace report {
class ViewReport;
}
namespace ui {
class ProcedureRegistry;
}

namespace flock {

enum class KinshipBy { Id, Tattoo };

// The male and his sire, dam, sire's sire, sire's dam, dam's sire, dam's dam.
struct KinshipValues
{
    std::array<QString, 7> values;
    const QString &ram() const { return values[0]; }
};

// The positions each value is compared with: the male, his sire and the
// sires' sires with the male positions, the dams with the female ones.
struct KinshipValueRole
{
    QString position;   // the male's own ("") or his ancestor's ("O", "MM")
    bool female;
};
const std::array<KinshipValueRole, 7> &kinshipValueRoles();

struct KinshipCheckDeclaration
{
    const data::TableDef *animals = nullptr;   // the list's table
    const data::TableDef *rams = nullptr;      // a second buffer on it, for the male
    int listById = -1;                         // the lists' orders: by identifier, by owner and tattoo
    int listByTattoo = -1;
    int printKey = -1;                         // the print's (owner and tattoo)
    int ramsByOwnerId = -1;
    int ramsByOwnerTattoo = -1;
    QString id, tattoo, owner, birth, sex, yearling, sireTattoo, damTattoo, idSuffix;
    QString male;                              // the sex code of a male
    const data::TableDef *owners = nullptr;
    int ownersByCode = -1;
    QString ownerCode, ownerName;

    // The names the filter reaches the seven values by, in the order of kinshipValueRoles().
    std::array<QString, 7> valueNames;
    QString placeholder;                       // an unknown ancestor of the male
    // Told when the input window's OK finds no male typed (empty: OK takes an empty one).
    QString missingRam = {};
    QString ownerValueName;                    // the picker's owner, as its filter names it

    // Windows and texts.
    QString listTitle, inputTitle, pickerTitle;
    QString ownerPrompt, ramPromptById, ramPromptByTattoo, sirePrompt, damPrompt;
    QString ownerPicker, ramPicker, form;
    QString inputById, inputByTattoo, checkById, checkByTattoo, print;
    // The list's buttons: print, pedigree sheet, births (each by name).
    QString printButton, sheetButton, sheet, birthsButton, births;
    QString countPicture;
    // The list's order tab and its locator field, each way.
    QString tabById, tabByTattoo;
    // Further joins of the list (for its query's fields), given the owners' join.
    std::function<void(ui::ListDeclaration &, int ownersJoin)> moreJoins;
    QString queryFamily;
    QList<ui::QueryField> queryFields;

    // The print: its name, the organisation's name and its title.
    QString printTitle;
    // The ancestors' columns of a print from the check by identifier: their
    // identifiers, or (true) their tattoos as the check by tattoo prints them.
    bool printsTattoosOfIdCheck = false;
    // The list's pop-up menu offers the births first (else after the print
    // and the certificate, as the buttons stand).
    bool birthsFirstInMenu = false;
    // How typing in the male's picker finds him: it moves to the first tattoo
    // at or after the text, or narrows the list to the tattoos that hold it.
    ui::LocatorKind pickerLocator = ui::LocatorKind::Incremental;
    // false: the list shows its own actions and its query alone (View,
    // Insert, Change, Delete and Close reached by the list's keys and pop-up
    // actions), and the male's picker shows no button: a male is chosen on
    // the list itself by Enter or a double click, Esc leaves.
    bool ownButtonsShown = true;
    std::function<QString()> organisation;
};

// The field compared at a position: its identifier field, or its tattoo
// field (the parents' as entered for "O" and "M").
QString kinshipField(const KinshipCheckDeclaration &d, KinshipBy by, const QString &position);
// The list's filter in the filter language: the 49 comparisons and the male
// himself left out, over the declaration's value names.
QString kinshipFilter(const KinshipCheckDeclaration &d, KinshipBy by);

// The seven values read from the male's record in the `rams` buffer, the
// placeholder for an unknown ancestor.
KinshipValues kinshipValuesOf(data::Session &session, const KinshipCheckDeclaration &d, KinshipBy by);

// The print of a check's values and its list's query, what it compared
// (identifier or tattoo columns), in the order of owner and tattoo.
std::unique_ptr<report::ViewReport> kinshipPrint(data::Session &session, const KinshipCheckDeclaration &d, KinshipBy by,
                                                 const KinshipValues &values, const QString &query);

// The two checks (input window and list each way), the male's picker and the print, by their names.
void registerKinshipChecks(ui::ProcedureRegistry &registry, const KinshipCheckDeclaration &d);

} // namespace flock
