#pragma once
// "IZBOR PRIJAVE" (IzborPrijave) of the cattle programs, for the owner of the
// owners' list: the date of filling in (which becomes the report date), the
// kind of person, and the breed, either as options or typed with a lookup in
// the breeds' list and a check for autochthonous breeds. "&OK" keeps the date
// (and a typed breed) in the period and runs the application the choice
// names; "&Cancel" runs nothing (a program may have the opening itself make
// today the report date). A program declares only what its dialog
// offers and which application each choice prints.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

namespace data { class Session; }
namespace ui { class ProcedureRegistry; }

namespace cattle {

// What the user chose.
struct ApplicationChoice
{
    int breedOption = 0;       // the option of `breedOptions`
    QString breed;             // the typed breed
    bool legalEntity = false;  // "PRAVNO LICE"
    bool autochthonous = false;
};

// The breed typed under "RASA:" and sought in a breeds' list.
struct TypedBreed
{
    QString list;                                                  // the list opened to select a breed
    std::function<bool(data::Session &, const QString &)> known;   // the breed is in the list's table
    std::function<void(data::Session &, const QString &)> start;   // the list starts at this breed
    std::function<QString(data::Session &)> chosen;                // the breed the list selected
};

struct ApplicationChoiceValues
{
    // The options under "IZABERI RASU" (the first checked); none: not offered.
    QStringList breedOptions;
    // The breed typed under "RASA:" with the check "Autohtona rasa"; no list: not offered.
    TypedBreed typedBreed;
    // The owner's name shown in the dialog.
    std::function<QString(data::Session &)> ownerName;
    // The application's procedure for the choice.
    std::function<QString(const ApplicationChoice &)> application;
    // Opening the dialog makes today the report date of the list that opens
    // it, whether or not an application is printed.
    bool reportDateTodayOnOpen = false;
};

void registerApplicationChoice(ui::ProcedureRegistry &registry, ApplicationChoiceValues values);

} // namespace cattle
