#pragma once
// The transfer code under which one organisation hands animals to another:
// nine digits, the issuing organisation's number (three) and the pedigree
// order's number (six). The user is shown an eleven-character code that holds
// the nine at fixed positions and two check digits; the code is not a secret
// (anyone holding it may take the animals over), the arrangement only guards
// against typing errors.

#include <QtCore/QString>

namespace common {

// The eleven characters shown to the user for a nine-character transfer code.
QString issuedCode(const QString &transferCode);
// The nine characters of the transfer code in a typed code (blanks around it
// ignored); empty when it is too short.
QString transferCodeOf(const QString &typedCode);
// Whether the check digits of a typed code agree with its transfer code.
bool issuedCodeChecks(const QString &typedCode);
// The issuing organisation's number (the first three digits), or -1.
int issuingOrganisation(const QString &transferCode);
// The three digits at `position` of a code read as a number; -1 when the code
// is shorter or they are not all digits.
int organisationDigitsAt(const QString &code, int position);

} // namespace common
