#pragma once
// The work and print buttons of a code list: each runs a procedure of another
// part, by name, on the highlighted row (loaded into the record buffer first),
// and gives the focus back to the list. They are declared as data:
//
//   {u"print"_s, u"&ISPIS"_s, u"IspisMesta"_s, {.needsRows = true, .rereadsList = true, .menu = 2}}

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

namespace ui { class ListDeclaration; }

namespace common {

struct CodeListButtonUse
{
    enum Shown { Always, WhileBreedChosen, NotPicking };
    bool needsRows = false;      // disabled while the list is empty
    bool rereadsList = false;    // the list reads its rows again afterwards
    int menu = 0;                // its place in the pop-up menu; 0: not there, -1: in declaration order
    Shown shown = Always;        // while a breed is chosen; not in a picker
    QString tooltip{};
};

struct CodeListButton
{
    QString name;                // the button's object name
    QString text;
    QString procedure;
    CodeListButtonUse use;
};

// Adds the buttons to the list's declaration. `picking`: the list was opened
// to pick a row; `breedChosen` answers for the buttons shown while a breed is
// chosen (none when not given).
void addCodeListButtons(ui::ListDeclaration &d, const QList<CodeListButton> &buttons, bool picking,
                        const std::function<bool()> &breedChosen = {});

} // namespace common
