/*
 * Checks that serbianCompare follows the order of the Serbian Cyrillic alphabet, by sorting a
 * reversed alphabet back into place and by comparing pairs of words.
 */
#include "platform/core/serbiantext.h"
#include "qtprint.h"

#include <QtCore/QStringList>

#include <algorithm>

#include <gtest/gtest.h>

using namespace core;

TEST(SerbianText, CyrillicSortsInAlphabetOrder)
{
    const QStringList alphabet = QString::fromUtf8("А Б В Г Д Ђ Е Ж З И Ј К Л Љ М Н Њ О П Р С Т Ћ У Ф Х Ц Ч Џ Ш")
                                     .split(u' ');
    QStringList shuffled = alphabet;
    std::reverse(shuffled.begin(), shuffled.end());
    std::sort(shuffled.begin(), shuffled.end(),
              [](const QString &a, const QString &b) { return serbianCompare(a, b) < 0; });
    EXPECT_EQ(shuffled, alphabet);

    EXPECT_LT(serbianCompare(QString::fromUtf8("Ђорђе"), QString::fromUtf8("Ема")), 0);
    EXPECT_LT(serbianCompare(QString::fromUtf8("Шабац"), QString::fromUtf8("Щ")), 0);   // other alphabets after
    EXPECT_EQ(serbianCompare(QString::fromUtf8("љиљана"), QString::fromUtf8("ЉИЉАНА  ")), 0);
    // With false as the third argument case counts and the capital comes first; without it, as
    // above, case and trailing blanks make no difference.
    EXPECT_LT(serbianCompare(QString::fromUtf8("Ш"), QString::fromUtf8("ш"), false), 0);
}
