#pragma once
// The rights hook of the form window. Forms of records that belong to an
// owner ask the program whether the logged-in user may open them; the program
// installs the check once (it knows which owners are in a user's charge), and
// may also turn a user's forms into view mode (a read-only user).

#include <QtCore/QString>

#include <functional>

namespace data { class Session; struct TableDef; }

namespace ui {

class FormWindow;
enum class RequestCode : int;

// What the program allows a user to do with one form.
enum class FormAccess {
    Full,       // as requested
    ViewOnly,   // a change opens in view mode; an insert or delete is refused
    Refused,    // "Nemate pravo pristupa podacima!", the form does not open
};

// What a form asks: the form (its record buffer holds the row, the display
// values beside its fields have been read), its request and whether its
// records belong to an owner.
struct FormAccessQuery
{
    FormWindow *form = nullptr;
    QString procedure;
    RequestCode request;
    bool ownerBound = false;
    data::Session *session = nullptr;
    const data::TableDef *table = nullptr;
};

using FormAccessCheck = std::function<FormAccess(const FormAccessQuery &)>;

// Installs the program's check (an empty function removes it: every form opens).
void setFormAccessCheck(FormAccessCheck check);
const FormAccessCheck &formAccessCheck();

// The message of a refused form.
QString formAccessRefusedText();

} // namespace ui
