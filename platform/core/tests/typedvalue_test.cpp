#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/typedvalue.h"
#include "qtprint.h"

#include <gtest/gtest.h>

using namespace core;

namespace {

// One typed text through one field: what it reads as, or the whole refusal.
struct TypedCase
{
    const char *field;
    const char *picture;
    const char *typed;
    const char *value;     // what it reads as (a date as yyyy-mm-dd), or "" when refused
    const char *refusal;   // the message, or "" when read
};

class ReadTyped : public ::testing::TestWithParam<TypedCase>
{
protected:
    FixedClock clock{QDateTime(QDate(2025, 10, 15), QTime(9, 0))};
    ClockOverride guard{clock};
};

QString shown(const Picture &picture, const TypedValue &read)
{
    if (!read)
        return QString();
    switch (picture.kind()) {
    case Picture::Kind::Date:
        return read.day() == 0 ? QStringLiteral("0") : dateOf(read.day()).toString(Qt::ISODate);
    case Picture::Kind::Time:
        return read.clock() == 0 ? QStringLiteral("0") : timeOf(read.clock()).toString(Qt::ISODate);
    case Picture::Kind::Number:
        return read.number().toString();
    default:
        return read.value.toString();
    }
}

} // namespace

TEST_P(ReadTyped, ReadsOrRefusesNamingTheField)
{
    const TypedCase c = GetParam();
    const Picture picture = Picture::parse(QString::fromUtf8(c.picture));
    const TypedValue read = readTyped(QString::fromUtf8(c.field), QString::fromUtf8(c.typed), picture);
    EXPECT_EQ(shown(picture, read), QString::fromUtf8(c.value)) << c.picture << " '" << c.typed << "'";
    EXPECT_EQ(read.refusal, QString::fromUtf8(c.refusal)) << c.picture << " '" << c.typed << "'";
    if (!read) {
        EXPECT_TRUE(read.value.isNull());
        EXPECT_EQ(read.day(), 0);
        EXPECT_FALSE(read.number().isValid());
    }
}

INSTANTIATE_TEST_SUITE_P(Dates, ReadTyped, ::testing::Values(
    TypedCase{"Od datuma:", "@d6.", "15.10.2025", "2025-10-15", ""},
    TypedCase{"&Od datuma:", "@d6.", "  ", "0", ""},
    TypedCase{"Od datuma", "@d6.", "31.02.2025", "",
              "Od datuma: „31.02.2025“ nije ispravan datum. Upišite datum kao 15.10.2025."},
    TypedCase{"Datum", "@d6.", "15.13.2025", "", "Datum: „15.13.2025“ nije ispravan datum. Upišite datum kao 15.10.2025."},
    TypedCase{"Datum", "@d5", " x ", "", "Datum: „x“ nije ispravan datum. Upišite datum kao 15/10/25."},
    TypedCase{"Vreme", "@t1", "25:00", "", "Vreme: „25:00“ nije ispravno vreme. Upišite vreme kao 15:30."},
    TypedCase{"Vreme", "@t1", "930", "09:30:00", ""}));

INSTANTIATE_TEST_SUITE_P(Numbers, ReadTyped, ::testing::Values(
    TypedCase{"Broj grla", "@n5", "1.000", "1000", ""},
    TypedCase{"Broj grla", "@n5", "2 5", "",
              "Broj grla: „2 5“ nije ispravan broj: unutar broja ne sme da stoji razmak."},
    TypedCase{"Broj grla", "@n5", "2,5", "", "Broj grla: „2,5“ nije ceo broj: polje prima samo cele brojeve."},
    TypedCase{"Broj grla", "@n5", "1.000,5", "", "Broj grla: „1.000,5“ nije ceo broj: polje prima samo cele brojeve."},
    TypedCase{"Broj grla", "@n5", "12a", "", "Broj grla: „12a“ nije ispravan broj."},
    TypedCase{"Broj grla", "@n3", "1.000", "", "Broj grla: „1.000“ ne staje u polje (najviše 3 znaka, 0 decimala; najveći broj koji polje prima je 999)."},
    TypedCase{"Težina", "@n5.1", "1.234,5", "", "Težina: „1.234,5“ ne staje u polje (najviše 5 znakova, 1 decimala; najveći broj koji polje prima je 999.9)."},
    // Three digits in a field four wide: the decimals the field shows take the place.
    TypedCase{"IZDASNOST", "@n4.1", "100", "", "IZDASNOST: „100“ ne staje u polje (najviše 4 znaka, 1 decimala; najveći broj koji polje prima je 99.9)."},
    // The largest as typed: without thousands marks, with the field's comma for decimals.
    TypedCase{"Cena", "@n9`2", "1.234.567", "", "Cena: „1.234.567“ ne staje u polje (najviše 9 znakova, 2 decimale; najveći broj koji polje prima je 99999,99)."},
    TypedCase{"Iznos:", "@n-12.2", "1.000,5", "1000.50", ""},
    TypedCase{"Iznos:", "@n-14.2", "-1.234.567,891", "",
              "Iznos: „-1.234.567,891“ ima više decimala nego što polje čuva (najviše 2 decimale)."},
    TypedCase{"Iznos:", "@n-12.2", "12.34.5", "",
              "Iznos: „12.34.5“ nije ispravan broj: hiljade se odvajaju po tri cifre (1.000.000), a decimale "
              "jednim zarezom (1.000,5)."},
    TypedCase{"Iznos:", "@n-12.2", "", "0.00", ""}));

// One rule for every number field, the one the refusals teach: a dot between
// thousands, a comma before the decimals. What the field shows reads back;
// a number the field's display would read otherwise, or with decimals the
// field does not keep, is refused naming the field.
INSTANTIATE_TEST_SUITE_P(OneRule, ReadTyped, ::testing::Values(
    TypedCase{"Cena", "@n10.2", "1.000,5", "1000.50", ""},
    TypedCase{"Cena", "@n12.2", "1.234.567,89", "1234567.89", ""},
    TypedCase{"Cena", "@n10.2", "  1,000.50", "1000.50", ""},
    TypedCase{"Cena", "@n10.2", "3,5", "3.50", ""},
    TypedCase{"Cena", "@n10.2", "3.5", "3.50", ""},
    TypedCase{"Cena", "@n10.2", "0,500", "0.50", ""},
    TypedCase{"Cena", "@n10.2", "12,30", "12.30", ""},
    TypedCase{"Cena", "@n10.2", "1.000", "",
              "Cena: „1.000“ može da se pročita na dva načina. Hiljade se odvajaju tačkom (1.000), a decimale "
              "zarezom (1.000,5)."},
    TypedCase{"Cena", "@n10.2", "12,345", "",
              "Cena: „12,345“ može da se pročita na dva načina. Hiljade se odvajaju tačkom (1.000), a decimale "
              "zarezom (1.000,5)."},
    TypedCase{"Cena", "@n10.2", "2.345", "",
              "Cena: „2.345“ može da se pročita na dva načina. Hiljade se odvajaju tačkom (1.000), a decimale "
              "zarezom (1.000,5)."},
    TypedCase{"Cena", "@n10.2", "0,001", "", "Cena: „0,001“ ima više decimala nego što polje čuva (najviše 2 decimale)."},
    TypedCase{"Cena", "@n10.2", "1.000,555", "",
              "Cena: „1.000,555“ ima više decimala nego što polje čuva (najviše 2 decimale)."},
    TypedCase{"Cena", "@n10`2", "1.000", "1000.00", ""},
    TypedCase{"Cena", "@n10`2", "12,345", "",
              "Cena: „12,345“ ima više decimala nego što polje čuva (najviše 2 decimale)."},
    TypedCase{"Broj grla", "@n7", "12.345", "12345", ""},
    TypedCase{"Broj grla", "@n7", "2,0", "2", ""},
    TypedCase{"Broj grla", "@n7", "12,345", "12345", ""},          // as the field shows 12345
    TypedCase{"Broj grla", "@n7", "1,2345", "", "Broj grla: „1,2345“ nije ceo broj: polje prima samo cele brojeve."},
    TypedCase{"Broj grla", "@n7", "-12,345", "",
              "Broj grla: „-12,345“ može da se pročita na dva načina. Hiljade se odvajaju tačkom (1.000), a decimale "
              "zarezom (1.000,5)."},
    TypedCase{"Broj grla", "@n_7", "12,345", "", "Broj grla: „12,345“ nije ceo broj: polje prima samo cele brojeve."},
    TypedCase{"Broj grla", "@n_7", "12.345", "12345", ""}));

namespace {

// A number the field's column cannot hold is told with the column's range,
// also where it would fit the picture or, past it, where the picture alone
// would have named its width; within the range the picture's width still rules.
TEST(ReadTypedInRange, TheFieldsRangeIsToldWhenItRefusesTheValue)
{
    const NumberRange shortField{-32768, 32767};
    const struct
    {
        const char *picture;
        const char *typed;
        std::optional<NumberRange> range;
        const char *value;
        const char *refusal;
    } cases[] = {
        {"@n5", "99999", shortField, "",
         "Broj grla: „99999“ je van opsega polja: polje prima brojeve od -32768 do 32767."},
        {"@n-7", "-40.000", shortField, "",
         "Broj grla: „-40.000“ je van opsega polja: polje prima brojeve od -32768 do 32767."},
        {"@n6", "32.767", shortField, "32767", ""},
        {"@n-7", "-32768", shortField, "-32768", ""},
        {"@n3", "256", NumberRange{0, 255}, "", "Broj grla: „256“ je van opsega polja: polje prima brojeve od 0 do 255."},
        {"@n3", "1.000", shortField, "", "Broj grla: „1.000“ ne staje u polje (najviše 3 znaka, 0 decimala; najveći broj koji polje prima je 999)."},
        {"@n5", "2,5", shortField, "", "Broj grla: „2,5“ nije ceo broj: polje prima samo cele brojeve."},
        {"@n5", "", shortField, "0", ""},
        {"@n5", "99999", std::nullopt, "", "Broj grla: „99999“ ne staje u polje (najviše 5 znakova, 0 decimala; najveći broj koji polje prima je 9999)."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.picture) + " '" + c.typed + "'");
        const Picture picture = Picture::parse(QString::fromUtf8(c.picture));
        const TypedValue read = readTyped(QStringLiteral("Broj grla:"), QString::fromUtf8(c.typed), picture, c.range);
        EXPECT_EQ(read.ok() ? read.number().toString() : QString(), QString::fromUtf8(c.value));
        EXPECT_EQ(read.refusal, QString::fromUtf8(c.refusal));
    }
}

} // namespace

// A year field's text: one or two digits are the year a date's two digits
// are (the test's clock stands in 2025: 45 is 2045, 46 is 1946), four digits
// the year typed, three digits no year, refused naming the field.
TEST(ReadTypedYear, TwoDigitsAreTheYearADateReadsThreeAreRefused)
{
    FixedClock clock{QDateTime(QDate(2025, 10, 15), QTime(9, 0))};
    ClockOverride guard{clock};
    const Picture &year = Picture::cached(QStringLiteral("@n04b"));
    const struct
    {
        const char *typed;
        const char *read;   // the year, or "" when refused
    } cases[] = {{"25", "2025"}, {"5", "2005"}, {"45", "2045"}, {"46", "1946"}, {"00", "0"}, {"", "0"},
                 {"2019", "2019"}, {" 24 ", "2024"}, {"202", ""}, {"2a", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const TypedValue read = readTypedYear(u"GODINA:", QString::fromLatin1(c.typed), year);
        EXPECT_EQ(read ? read.number().toString() : QString(), QString::fromLatin1(c.read));
    }
    EXPECT_EQ(readTypedYear(u"GODINA:", u"202", year).refusal,
              QStringLiteral("GODINA: „202“ nije ispravna godina. Upišite godinu sa četiri cifre (2025) ili sa poslednje "
                             "dve (25)."));
}

// What an entry refuses before reading a text: its length for a text (the
// picture's width and the field's, trailing blanks aside), its characters
// for a number, a pattern or a date.
TEST(TypedTextRefusal, RefusesTheLengthOrACharacterTheEntryDoesNotTake)
{
    const struct
    {
        const char *picture;
        int longest;
        const char *typed;
        const char *refusal;
    } cases[] = {
        {"@s1", 0, "abc", "TIP: „abc“ je duže nego što polje prima (najviše 1)."},
        {"@s1", 0, "a  ", ""},
        {"@s10", 4, "abcde", "TIP: „abcde“ je duže nego što polje prima (najviše 4)."},
        {"", 4, "abcde", "TIP: „abcde“ je duže nego što polje prima (najviše 4)."},
        {"", 0, "abcdefghijklmnopqrstuvwxyz", ""},
        {"@n5.2", 0, "12,5", ""},
        {"@n5.2", 0, "12x", "TIP: „12x“ nije ispravan broj: znak „x“ polje ne prima."},
        {"@n5.2", 0, "-5", "TIP: „-5“ nije ispravan broj: znak „-“ polje ne prima."},
        {"@n-6", 0, "-5", ""},
        {"@d6.", 0, "1a.10.2025", "TIP: „1a.10.2025“ nije ispravan datum. Upišite datum kao 15.10.2025."},
        {"@d6.", 0, "15.10.2025", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.picture) + " '" + c.typed + "'");
        const Picture picture = Picture::parse(QString::fromUtf8(c.picture));
        EXPECT_EQ(typedTextRefusal(u"&TIP:", QString::fromUtf8(c.typed), picture, c.longest),
                  QString::fromUtf8(c.refusal));
    }
}
