#pragma once
// The litters of one sow (BrowsePrasenja, the sow in the session's SVINJE
// buffer), the way into the litter form, and the boars of one breeder
// (BrowseNerast), the picker of a litter's or a mating's boar; what the
// reproduction's lists share.

#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedure.h"

#include <functional>

namespace ui { class ProcedureRegistry; }

namespace svinje {

// A list of one pig's rows with a heading above it (named `name`): `declare`
// fills the declaration and returns the heading's text.
using DeclareHeaded = std::function<QString(ui::ListWindow &, ui::ListDeclaration &)>;
ui::ProcedureEntry headedList(const QString &name, DeclareHeaded declare);

// The list asks the program's period first ("OdrediPeriod") and holds the
// rows whose `dateField` lies in it (read at every reload), `more` too when
// given; its headers sort it.
void periodRange(ui::ListDeclaration &d, const QString &dateField, const QString &more = QString());

// The program's period above the list's rows ("od" and "do", read again at
// each reload), in a label named "period".
void periodHeading(ui::ListWindow &w);

// The litters of one sow or boar as their lists show them (not editable), by
// `key` with the farrowing date's locator: parity, dates of farrowing and
// mating, the other parent (`code` and `tattoo`, under their headers), the
// boar's breed, born alive and dead, weaning, the tattoo ranges, the selected
// males and females, the register and the remark.
struct OtherParent
{
    QString codeHeader;
    int code;
    QString tattooHeader;
    int tattoo;
};
void oneAnimalsLitters(ui::ListDeclaration &d, const OtherParent &other, int key);

// A picker over the pigs of `ASVINJE`: the males of a breeder or the females
// of an owner (`filter` over the value "KOD", in `key`'s order).
ui::ListDeclaration pigPicker(const QString &title, const QString &code, const QString &filter, int key);

// The first or last piglet tattoo of a litter row as a list column ("OD", "DO" under "TETOVIRI").
ui::ListColumn tattooSpanColumn(bool first);

void registerLitterLists(ui::ProcedureRegistry &registry);

} // namespace svinje
