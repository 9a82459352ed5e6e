/*
 * Checks formatValue against a table of pictures, values and expected texts, one test per row.
 * Results are compared as UTF-8 bytes, padding blanks included.
 */
#include "platform/report/valueformat.h"

#include "platform/core/daynumber.h"

#include <gtest/gtest.h>

namespace {

struct PictureCase
{
    const char *picture;
    QVariant value;
    const char *expected;
};

class ValueFormatTest : public ::testing::TestWithParam<PictureCase>
{
};

TEST_P(ValueFormatTest, FormatsByPicture)
{
    const PictureCase &c = GetParam();
    // Dates are given as QDate (day numbers cannot be computed during static set-up).
    const QVariant value = c.value.typeId() == QMetaType::QDate ? QVariant(core::dayNumber(c.value.toDate())) : c.value;
    EXPECT_EQ(report::formatValue(value, QString::fromUtf8(c.picture)).toStdString(), c.expected)
        << "picture " << c.picture;
}

// The day is above 12, so a swap of day and month would show in the expected texts.
const QDate kDay(2025, 10, 15);

// The expected texts pin the edge cases: 12345 does not fit "@n3" and gives "###", -5 under "@n7"
// loses its sign because that picture has no minus, and "@q5" is no picture, so the plain text
// comes out. For "@t5", 5581201 is hundredths of a second counted from one: 55812 whole seconds
// are 15:30:12.
INSTANTIATE_TEST_SUITE_P(
    Pictures, ValueFormatTest,
    ::testing::Values(PictureCase{"@n_5", 42, "   42"}, PictureCase{"@n04", 7, "0007"},
                      PictureCase{"@n04B", 0, "    "}, PictureCase{"@n-14", -1234567, "    -1,234,567"},
                      PictureCase{"@n10.2", 1234.5, "  1,234.50"}, PictureCase{"@n-12.2b", 0, "            "},
                      PictureCase{"@n10`2", 1234.5, "  1.234,50"}, PictureCase{"@n_6.2", 3.456, "  3.46"},
                      PictureCase{"@n3", 12345, "###"}, PictureCase{"@n7", -5, "      5"},
                      PictureCase{"@n6.2", 2.675, "  2.68"}, PictureCase{"@n02b", 3, "03"},
                      PictureCase{"@d6.", kDay, "15.10.2025"}, PictureCase{"@d10-", kDay, "2025-10-15"},
                      PictureCase{"@d5", kDay, "15/10/25"}, PictureCase{"@d5b", 0, "        "},
                      PictureCase{"@t5", 5581201, "153012"}, PictureCase{"@s4", QStringLiteral("Šabac"), "Šaba"},
                      PictureCase{"@s6", QStringLiteral("Ћирић"), "Ћирић "},
                      PictureCase{"@pStrana <<#p", 7, "Strana   7"}, PictureCase{"", 2.5, "2.5"},
                      PictureCase{"@q5", 2.5, "2.5"}, PictureCase{"@t1", 0, "     "}),
    [](const ::testing::TestParamInfo<PictureCase> &info) {
        // Test names may not hold signs such as "@", so the index is used; a case inserted in the
        // middle renames those after it.
        return "case" + std::to_string(info.index);
    });

} // namespace
