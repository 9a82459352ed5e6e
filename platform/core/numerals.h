#pragma once
// The Serbian noun after a number: the form a count takes (1 znak, 2 znaka,
// 5 znakova, 21 znak, 12 znakova), for messages that put a number that varies
// before its noun.

#include <QtCore/QString>
#include <QtCore/QStringView>

namespace core {

// `one` after 1, 21, 31 ... (not 11); `few` after 2-4, 22-24 ... (not 12-14);
// `many` after 0, 5-20, 25-30 ... The number's sign does not count.
QString countNoun(qint64 number, QStringView one, QStringView few, QStringView many);

// The nouns the refusals of typed values use.
QString charactersNoun(qint64 number);   // znak, znaka, znakova
QString decimalsNoun(qint64 number);     // decimala, decimale, decimala

} // namespace core
