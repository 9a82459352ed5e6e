#pragma once
// The form that shows a bull of the central list (GBIKOVI), read-only: the
// bull, its sire, its dam and the keys of its ancestors, over the cattle
// columns of the program's table. The programs word the ancestors' prompts
// and picture the dates each in its own way.

#include "platform/ui/form/formwindow.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace data { struct TableDef; }

namespace cattle {

struct CentralBullPrompts
{
    QString datePicture;   // every date of the form
    // The sire's tab, in the order DEO, HB, IME, DATUM, ID.
    QStringList sire;
    // The dam's tab, in the order ID, DEO, HB, TETOVIR, IME, DATUM, RASA, PROC_GEN.
    QStringList dam;
    // The keys after KLJUC, in the order OKLJUC, MKLJUC, MOKLJUC, MMKLJUC, OOKLJUC, OMKLJUC.
    QStringList keys;
};

// Declares the whole form over `bulls` (the program's GBIKOVI): its caption,
// no insert, change or delete, and its four tabs.
void declareCentralBullForm(ui::FormWindow &form, const data::TableDef &bulls, const CentralBullPrompts &prompts);

// UpdateGBIKOVI over the program's GBIKOVI (`Central`) with the prompts
// `prompts()` gives; the program names the instance as its form.
template<class Central, CentralBullPrompts (*prompts)()>
class CentralBullFormOf : public ui::FormOf<Central>
{
public:
    using ui::FormOf<Central>::FormOf;

protected:
    void declare() override { declareCentralBullForm(*this, Central::def(), prompts()); }
};

} // namespace cattle
