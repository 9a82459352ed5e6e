#pragma once
// Serbian letters in comparisons: upper and lower case of č ć ž š đ (and of
// Cyrillic), the folding that case-insensitive keys use, and an ordering that
// puts č and ć after c, đ after d, š after s and ž after z.

#include <QtCore/QString>

namespace core {

QString serbianUpper(const QString &text);
QString serbianLower(const QString &text);

// The form in which case-insensitive keys are compared: upper case with the
// trailing blanks removed.
QString serbianFold(const QString &text);

// Compares two texts in Serbian alphabetical order, ignoring trailing blanks;
// with `caseInsensitive` the texts are folded first. Returns <0, 0 or >0.
int serbianCompare(const QString &a, const QString &b, bool caseInsensitive = true);

// The text without its trailing blanks (the way texts are stored and compared).
QString rightTrimmed(const QString &text);

// Compares ignoring trailing blanks, case-sensitively.
bool equalIgnoringTrailingBlanks(const QString &a, const QString &b);

} // namespace core
