// The foaling register's book assignment, closing and deletion over Rudiv's
// tables, on every engine: books of service and breed ("05-12"), a breed
// number 0 or above 99, a second run; the livestock year of a closing; the
// numbers by year, day, dam and foal's name with excluded rows left out and
// deleted numbers not given again; two closings of one book on two
// connections; a failed closing changing nothing.

#include "registersfixture.h"

#include "konji/registers/closing.h"
#include "konji/registers/rudivregisterprints.h"
#include "konji/shows/tests/linesclearoftexts.h"

#include "rudiv_dict/tables/Knjige.h"
#include "rudiv_dict/tables/MESTA.h"

#include "common/birthregister/birthregister.h"
#include "common/frame/copiesdialog.h"
#include "common/frame/dateentry.h"

#include "platform/core/daynumber.h"
#include "platform/ui/appstate.h"
#include "platform/ui/calendardialog.h"
#include "platform/ui/windowcontroller.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/report/tests/support/checkedpages.h"
#include "reportgolden.h"

#include "common/birthregister/tests/atonce.h"

#include <QtCore/QSet>
#include <QtCore/QTimer>
#include <QtCore/QUuid>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;
using namespace rudivhorsetest;
using namespace rudivregisterstest;

namespace rudiv_register_test {
namespace {

using namespace rudiv;
namespace br = common::birthregister;
using core::dayNumber;

class RudivRegister : public RegistersFixture
{
protected:
    void SetUp() override
    {
        RegistersFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (auto [code, service] : {std::pair{"11", 5}, std::pair{"12", 7}, std::pair{"13", 100}})
            ASSERT_TRUE(datatest::insertRow<MESTA>(*session, [&](MESTA &m) {
                m.SH_MESTA = QString::fromLatin1(code);
                m.NAZIV = u"Mesto %1"_s.arg(QString::fromLatin1(code));
                m.SH_SLUZBE = qint16(service);
            }));
        exec(u"UPDATE {VLASNICI} SET SH_MESTA = '11' WHERE SH_VLASNIKA = '0001'"_s);
        exec(u"UPDATE {VLASNICI} SET SH_MESTA = '12' WHERE SH_VLASNIKA = '0002'"_s);
        exec(u"UPDATE {VLASNICI} SET SH_MESTA = '13' WHERE SH_VLASNIKA = '0003'"_s);
        exec(u"UPDATE {RASE} SET IDRASE = 12 WHERE RASA = 'LIPICANER'"_s);
        exec(u"UPDATE {RASE} SET IDRASE = 0 WHERE RASA = 'NONIUS'"_s);
        exec(u"UPDATE {RASE} SET IDRASE = 3 WHERE RASA = 'BALKANSKI MAGARAC'"_s);
        exec(u"DELETE FROM {ZDREBLJ}"_s);
    }

    struct Foal
    {
        const char *key;
        qint32 born;
        const char *dam;
        const char *name;
        const char *book = "05-12";
        int year = 0;
        int number = 0;
        int excluded = 0;
        const char *owner = "0001";
        const char *breed = "LIPICANER";
    };
    void add(const Foal &f)
    {
        ASSERT_TRUE(datatest::insertRow<ZDREBLJ>(*session, [&](ZDREBLJ &z) {
            z.RECNO = QString::fromLatin1(f.key);
            z.DATUM_R = f.born;
            z.MAJKA_CIP = QString::fromLatin1(f.dam);
            z.ZDREBE_IME = QString::fromLatin1(f.name);
            z.KNJIGA = QString::fromLatin1(f.book);
            z.GODINA = qint16(f.year);
            z.REGBR = f.number;
            z.IZBACI = quint8(f.excluded);
            z.REGVLASNIK = QString::fromLatin1(f.owner);
            z.RASA = QString::fromUtf8(f.breed);
        }));
    }
    void book(const QString &code)
    {
        ASSERT_TRUE(datatest::insertRow<Knjige>(*session, [&](Knjige &k) {
            k.KNJIGA = code;
            k.NAZIV = u"05 LIPICANER"_s;
        }));
    }
    QStringList numbers()
    {
        return rows(u"SELECT RECNO, GODINA, REGBR FROM {ZDREBLJ} ORDER BY RECNO"_s);
    }
    QStringList bookRow(const QString &code = u"05-12"_s)
    {
        return rows(u"SELECT GODREG, REGBR, DATUM FROM {Knjige} WHERE KNJIGA = :k"_s, {{u"k"_s, code}});
    }
    br::ClosingOutcome close(qint32 from, qint32 to, data::Session *on = nullptr)
    {
        return closeFlaggedRegister(on ? *on : *session, foalingRegisterProfile(), foalingRegisterRules(),
                                        {.book = u"05-12"_s, .year = 0, .lastNumber = 0, .from = from, .to = to});
    }
};

// Service 5 and breed 12 give "05-12" and the book "05 LIPICANER", to a
// breed typed in any case too; breed number 0 gives no code; numbered and excluded rows keep theirs; a second
// run adds no book. A service above 99 refuses the whole run.
TEST_P(RudivRegister, BooksAreNamedByServiceAndBreedNumber)
{
    add({.key = "a", .born = dayNumber(2024, 3, 1), .dam = "M1", .name = "A", .book = ""});
    add({.key = "b", .born = dayNumber(2024, 3, 1), .dam = "M2", .name = "B", .book = "", .owner = "0002",
         .breed = "BALKANSKI MAGARAC"});
    add({.key = "c", .born = dayNumber(2024, 3, 1), .dam = "M3", .name = "C", .book = "", .breed = "NONIUS"});
    add({.key = "d", .born = dayNumber(2024, 3, 1), .dam = "M4", .name = "D", .book = "99-99", .year = 2024,
         .number = 4});
    add({.key = "e", .born = dayNumber(2024, 3, 1), .dam = "M5", .name = "E", .book = "", .excluded = 1});
    // The form takes a breed as typed once the breeds' key (which ignores case) finds it.
    add({.key = "g", .born = dayNumber(2024, 3, 1), .dam = "M7", .name = "G", .book = "", .breed = "Lipicaner"});
    br::AssignmentOutcome out = assignNumberedBooks(*session, foalingRegisterProfile(), foalingRegisterRules());
    EXPECT_TRUE(out.failures.isEmpty()) << out.failures.join(u'\n').toStdString();
    EXPECT_EQ(out.booksAdded, 2);
    EXPECT_EQ(rows(u"SELECT RECNO, KNJIGA FROM {ZDREBLJ} ORDER BY RECNO"_s),
              (QStringList{u"a|05-12"_s, u"b|07-03"_s, u"c|"_s, u"d|99-99"_s, u"e|"_s, u"g|05-12"_s}));
    EXPECT_EQ(rows(u"SELECT KNJIGA, NAZIV, GODREG, REGBR, DATUM FROM {Knjige} ORDER BY KNJIGA"_s),
              (QStringList{u"05-12|05 LIPICANER|0|0|0"_s, u"07-03|07 BALKANSKI MAGARAC|0|0|0"_s}));
    out = assignNumberedBooks(*session, foalingRegisterProfile(), foalingRegisterRules());
    EXPECT_TRUE(out.failures.isEmpty());
    EXPECT_EQ(out.booksAdded, 0);

    add({.key = "f", .born = dayNumber(2024, 3, 1), .dam = "M6", .name = "F", .book = "", .owner = "0003"});
    exec(u"UPDATE {ZDREBLJ} SET KNJIGA = '' WHERE RECNO = 'a'"_s);
    out = assignNumberedBooks(*session, foalingRegisterProfile(), foalingRegisterRules());
    EXPECT_EQ(out.failures, QStringList{kCodeNumberTooHigh});
    EXPECT_EQ(rows(u"SELECT KNJIGA FROM {ZDREBLJ} WHERE RECNO IN ('a', 'f') ORDER BY RECNO"_s),
              (QStringList{QString(), QString()}));
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {Knjige}"_s), QStringList{u"2"_s});
}

// One livestock year (1 October to 30 September) is closed; a period across
// two is refused with the book as it was.
TEST_P(RudivRegister, AClosingKeepsToOneLivestockYear)
{
    book(u"05-12"_s);
    add({.key = "a", .born = dayNumber(2024, 9, 20), .dam = "M1", .name = "A"});
    EXPECT_EQ(close(dayNumber(2024, 9, 15), dayNumber(2024, 10, 15)).refusal, br::ClosingRefusal::YearsDiffer);
    EXPECT_EQ(bookRow(), QStringList{u"0|0|0"_s});
    EXPECT_EQ(numbers(), QStringList{u"a|0|0"_s});
    const br::ClosingOutcome out = close(dayNumber(2023, 10, 1), dayNumber(2024, 9, 30));
    EXPECT_TRUE(out.ok());
    EXPECT_EQ(numbers(), QStringList{u"a|2024|1"_s});
    EXPECT_EQ(bookRow(), QStringList{u"2024|1|%1"_s.arg(dayNumber(2024, 9, 30))});
    EXPECT_EQ(close(dayNumber(2024, 1, 1), dayNumber(2024, 1, 2)).refusal, br::ClosingRefusal::None);
    EXPECT_EQ(closeFlaggedRegister(*session, foalingRegisterProfile(), foalingRegisterRules(),
                                       {.book = u"01-01"_s, .from = dayNumber(2024, 1, 1), .to = dayNumber(2024, 1, 2)})
                  .refusal,
              br::ClosingRefusal::NoBook);
}

// A deletion needs the book's row, which it holds against a closing at the
// same time: for a code the books' table does not hold it deletes nothing.
TEST_P(RudivRegister, ADeletionWithoutTheBooksRowDeletesNothing)
{
    add({.key = "a", .born = dayNumber(2024, 3, 1), .dam = "M1", .name = "A", .year = 2024, .number = 7});
    const br::DeletionOutcome out = clearFlaggedNumbers(
        *session, foalingRegisterProfile(), foalingRegisterRules(),
        {.book = u"05-12"_s, .from = dayNumber(2024, 1, 1), .to = dayNumber(2024, 9, 30)});
    EXPECT_FALSE(out.bookFound);
    EXPECT_EQ(numbers(), QStringList{u"a|2024|7"_s});
}

// After 2023/118 a 2024 period is numbered from 1 (by day, dam, then the
// twins by name; excluded rows neither numbered nor counted), a later one
// continues; deleted middle numbers are not given again, their year kept.
TEST_P(RudivRegister, NumbersRunByYearDayDamAndNameAndAreNotGivenTwice)
{
    book(u"05-12"_s);
    add({.key = "a0", .born = dayNumber(2023, 5, 1), .dam = "M9", .name = "Stari", .year = 2023, .number = 118});
    add({.key = "a1", .born = dayNumber(2023, 6, 1), .dam = "M9", .name = "Izbacen", .year = 2024, .number = 900,
         .excluded = 1});
    add({.key = "b1", .born = dayNumber(2023, 11, 2), .dam = "M2", .name = "Zora"});
    add({.key = "b2", .born = dayNumber(2023, 11, 2), .dam = "M1", .name = "Vila"});
    add({.key = "b3", .born = dayNumber(2023, 11, 2), .dam = "M1", .name = "Ruža"});
    add({.key = "b4", .born = dayNumber(2023, 11, 1), .dam = "M5", .name = "Prvi"});
    add({.key = "b5", .born = dayNumber(2023, 11, 3), .dam = "M5", .name = "Van", .excluded = 1});
    br::ClosingOutcome out = close(dayNumber(2023, 11, 1), dayNumber(2023, 11, 30));
    ASSERT_TRUE(out.ok()) << out.result.text().toStdString();
    EXPECT_EQ(out.year, 2024);
    EXPECT_EQ(out.numbered, 4);
    EXPECT_EQ(numbers(), (QStringList{u"a0|2023|118"_s, u"a1|2024|900"_s, u"b1|2024|4"_s, u"b2|2024|3"_s,
                                      u"b3|2024|2"_s, u"b4|2024|1"_s, u"b5|0|0"_s}));
    EXPECT_EQ(bookRow(), QStringList{u"2024|4|%1"_s.arg(dayNumber(2023, 11, 30))});

    add({.key = "c1", .born = dayNumber(2023, 12, 5), .dam = "M7", .name = "C"});
    add({.key = "c2", .born = dayNumber(2023, 12, 6), .dam = "M7", .name = "D"});
    ASSERT_TRUE(close(dayNumber(2023, 12, 1), dayNumber(2023, 12, 31)).ok());
    EXPECT_EQ(rows(u"SELECT REGBR FROM {ZDREBLJ} WHERE RECNO IN ('c1', 'c2') ORDER BY RECNO"_s),
              (QStringList{u"5"_s, u"6"_s}));

    const br::DeletionOutcome cleared = clearFlaggedNumbers(
        *session, foalingRegisterProfile(), foalingRegisterRules(),
        {.book = u"05-12"_s, .from = dayNumber(2023, 11, 2), .to = dayNumber(2023, 11, 3)});
    ASSERT_TRUE(cleared.ok());
    EXPECT_EQ(rows(u"SELECT RECNO, GODINA, REGBR FROM {ZDREBLJ} WHERE RECNO LIKE 'b%' ORDER BY RECNO"_s),
              (QStringList{u"b1|2024|0"_s, u"b2|2024|0"_s, u"b3|2024|0"_s, u"b4|2024|1"_s, u"b5|0|0"_s}));
    EXPECT_EQ(bookRow(), QStringList{u"2024|6|%1"_s.arg(dayNumber(2023, 12, 31))});
    ASSERT_TRUE(close(dayNumber(2023, 11, 1), dayNumber(2023, 11, 30)).ok());
    EXPECT_EQ(rows(u"SELECT RECNO, REGBR FROM {ZDREBLJ} WHERE RECNO IN ('b1', 'b2', 'b3') ORDER BY RECNO"_s),
              (QStringList{u"b1|9"_s, u"b2|8"_s, u"b3|7"_s}));
}

// The foaling register keeps holding: two workstations closing overlapping
// periods of the book at once, then October closed before September, give
// no number twice in a year.
TEST_P(RudivRegister, ClosingsAtOnceAndAcrossOctoberGiveNoNumberTwice)
{
    book(u"05-12"_s);
    static const QStringList keys = [] {
        QStringList out;
        for (int i = 0; i < 60; ++i)
            out << u"f%1"_s.arg(i, 2, 10, QLatin1Char('0'));
        return out;
    }();
    for (int i = 0; i < keys.size(); ++i) {
        const QByteArray key = keys.at(i).toLatin1();
        add({.key = key.constData(), .born = dayNumber(2024, 3, 1) + 4 * i, .dam = "M", .name = "x"});
    }
    const auto workstation = [&](qint32 from, qint32 to) {
        return [&, from, to](data::Session &own) -> data::Result {
            const br::ClosingOutcome out = close(from, to, &own);
            return out.ok() ? data::Result() : data::Error(-1, u"refused "_s + out.result.text());
        };
    };
    EXPECT_EQ(atonce::runAtOnce([this] { return newSession(); },
                                {workstation(dayNumber(2024, 3, 1), dayNumber(2024, 6, 30)),
                                 workstation(dayNumber(2024, 5, 1), dayNumber(2024, 8, 31))}),
              QStringList());
    ASSERT_TRUE(close(dayNumber(2024, 10, 1), dayNumber(2024, 12, 31)).ok());
    ASSERT_TRUE(close(dayNumber(2024, 9, 1), dayNumber(2024, 9, 30)).ok());
    const QStringList given = rows(u"SELECT GODINA, REGBR FROM {ZDREBLJ} WHERE REGBR <> 0"_s);
    EXPECT_EQ(given.size(), keys.size() - int(rows(u"SELECT RECNO FROM {ZDREBLJ} WHERE DATUM_R > :d"_s,
                                                   {{u"d"_s, dayNumber(2024, 12, 31)}})
                                              .size()));
    EXPECT_EQ(QSet<QString>(given.cbegin(), given.cend()).size(), given.size()) << given.join(u',').toStdString();
}

// Two connections closing one book in turn give every row its own number,
// without gaps; a closing that fails leaves numbers and book as they were.
TEST_P(RudivRegister, ClosingsOnTwoConnectionsAndAFailedOne)
{
    book(u"05-12"_s);
    for (int i = 1; i <= 6; ++i)
        add({.key = i <= 3 ? "p" : "q", .born = dayNumber(2024, 1, i), .dam = "M", .name = "x"});
    exec(u"UPDATE {ZDREBLJ} SET RECNO = RECNO || CAST(DATUM_R AS VARCHAR(10))"_s);
    std::shared_ptr<data::Session> other = newSession();
    ASSERT_TRUE(other->connect());
    ASSERT_TRUE(close(dayNumber(2024, 1, 1), dayNumber(2024, 1, 3), other.get()).ok());
    ASSERT_TRUE(close(dayNumber(2024, 1, 1), dayNumber(2024, 1, 6)).ok());
    EXPECT_EQ(rows(u"SELECT REGBR FROM {ZDREBLJ} ORDER BY DATUM_R"_s),
              (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s}));

    add({.key = "r", .born = dayNumber(2024, 2, 1), .dam = "M", .name = "y"});
    const QStringList before = bookRow();
    FlaggedRules broken = foalingRegisterRules();
    broken.order = {u"NO_SUCH_COLUMN"_s};
    const br::ClosingOutcome failed = closeFlaggedRegister(
        *session, foalingRegisterProfile(), broken,
        {.book = u"05-12"_s, .from = dayNumber(2024, 2, 1), .to = dayNumber(2024, 2, 28)});
    EXPECT_EQ(failed.refusal, br::ClosingRefusal::Failed);
    EXPECT_TRUE(failed.result.text().startsWith(u"#Z "_s)) << failed.result.text().toStdString();
    EXPECT_EQ(rows(u"SELECT REGBR FROM {ZDREBLJ} WHERE RECNO = 'r'"_s), QStringList{u"0"_s});
    EXPECT_EQ(bookRow(), before);
}

// The prints' renderings: a book's register (the she-donkeys' and the
// general one) with its unnumbered rows first and each dam's own year; a
// mare's extract with her year on every line and the period's ends in; a
// mare without foalings in the period.
TEST_P(RudivRegister, TheRegisterPrintsMatchTheirRenderings)
{
    const Horse mare = horse(1);
    const Horse other = horse(2);
    exec(u"UPDATE {KONJI} SET DATUM = :d WHERE MIKROCIP = :c"_s, {{u"d"_s, dayNumber(2012, 4, 1)}, {u"c"_s, mare.chip}});
    exec(u"UPDATE {KONJI} SET DATUM = :d WHERE MIKROCIP = :c"_s, {{u"d"_s, dayNumber(2015, 5, 1)}, {u"c"_s, other.chip}});
    exec(u"UPDATE {VLASNICI} SET ADRESA = 'Selo 7' WHERE SH_VLASNIKA = '0001'"_s);
    const QByteArray m = mare.chip.toLatin1();
    const QByteArray o = other.chip.toLatin1();
    add({.key = "a", .born = dayNumber(2024, 3, 1), .dam = m.constData(), .name = "Prva", .year = 2024, .number = 2});
    add({.key = "b", .born = dayNumber(2024, 3, 31), .dam = o.constData(), .name = "Druga"});
    add({.key = "c", .born = dayNumber(2024, 3, 10), .dam = m.constData(), .name = "Treca", .year = 2024, .number = 1});
    add({.key = "d", .born = dayNumber(2024, 4, 1), .dam = m.constData(), .name = "Van"});
    exec(u"UPDATE {ZDREBLJ} SET SH_VLASNIKA = '0001', POL = 'Ž', OTAC_IME = 'Pastuv Sava', OTAC_GODINA = 2010, "
         u"ZIG_L = 'L1', ZIG_D = 'D1', BOJE_OZNAKE = 'Siva', MAJKA_IME = 'Majka'"_s);
    const qint32 from = dayNumber(2024, 3, 1);
    const qint32 to = dayNumber(2024, 3, 31);
    const auto render = [](report::ViewReport &print) {
        // Every page as a reader finds it: no text off the sheet or over another.
        report::testing::CheckedPages text;
        EXPECT_EQ(print.runTo(text), report::ReportOutcome::Completed);
        EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
        return text.text();
    };
    auto book = registerPrint(*windows, RegisterPrint::DonkeyRegister, u"05-12"_s, u"05 BALKANSKI MAGARAC"_s, from, to);
    report::testing::expectMatchesGolden(render(*book), QStringLiteral(HERDBOOK_TEST_DATA "/register_donkeys.txt"));
    horseInBuffer(mare.chip);
    auto extract = registerPrint(*windows, RegisterPrint::MareExtract, mare.chip, QString(), from, to);
    report::testing::expectMatchesGolden(render(*extract), QStringLiteral(HERDBOOK_TEST_DATA "/extract_mare.txt"));
    auto none = registerPrint(*windows, RegisterPrint::DonkeyExtract, mare.chip, QString(), dayNumber(2025, 1, 1),
                              dayNumber(2025, 2, 1));
    const QString empty = render(*none);
    EXPECT_TRUE(empty.contains(u"IZVOD IZ REGISTRA PULJENJA"_s));
    EXPECT_TRUE(empty.contains(u"REGIONALNA ODGAJIVAČKA ORGANIZACIJA"_s));
    EXPECT_FALSE(empty.contains(u"Prva"_s));
    // The general register names each line's owner, not its registering owner.
    exec(u"UPDATE {ZDREBLJ} SET REGVLASNIK = '0002' WHERE RECNO = 'a'"_s);
    auto horses = registerPrint(*windows, RegisterPrint::Register, u"05-12"_s, u"05 LIPICANER"_s, from, to);
    EXPECT_EQ(horses->controller().progressTitle(), u"Report ZDREB"_s);
    report::testing::expectMatchesGolden(render(*horses), QStringLiteral(HERDBOOK_TEST_DATA "/register_book.txt"));
}

// The thin line between the values stacked in a column runs under them, not
// through them: the registering owner's address reads whole above the part
// left for notes by hand, in every print of the register.
TEST_P(RudivRegister, TheOwnersAddressStandsClearOfTheLineUnderIt)
{
    const Horse mare = horse(1);
    const QByteArray m = mare.chip.toLatin1();
    add({.key = "a", .born = dayNumber(2024, 3, 1), .dam = m.constData(), .name = "Prva", .year = 2024, .number = 7});
    exec(u"UPDATE {VLASNICI} SET ADRESA = 'Glavna 3'"_s);
    exec(u"UPDATE {ZDREBLJ} SET SH_VLASNIKA = '0001', REGVLASNIK = '0001', OTAC_IME = 'Pastuv Sava', "
         u"MAJKA_IME = 'Majka'"_s);
    horseInBuffer(mare.chip);
    for (const RegisterPrint kind : {RegisterPrint::MareExtract, RegisterPrint::DonkeyRegister, RegisterPrint::Register}) {
        SCOPED_TRACE(int(kind));
        const bool book = kind != RegisterPrint::MareExtract;
        auto print = registerPrint(*windows, kind, book ? u"05-12"_s : mare.chip, u"05 LIPICANER"_s,
                                   dayNumber(2024, 3, 1), dayNumber(2024, 3, 31));
        rudivprinttest::LinesClearOfTexts pages;
        EXPECT_EQ(print->runTo(pages), report::ReportOutcome::Completed);
        EXPECT_TRUE(pages.text().contains(u"Glavna 3"_s));
        EXPECT_TRUE(pages.faults.isEmpty()) << pages.faults.join(u'\n').toStdString();
    }
}

// The register number stands centred in its narrow column of 6 mm, in every
// print of the register, whatever its number of digits.
TEST_P(RudivRegister, TheRegisterNumberIsCentredInItsColumn)
{
    const Horse mare = horse(1);
    const QByteArray m = mare.chip.toLatin1();
    add({.key = "a", .born = dayNumber(2024, 3, 1), .dam = m.constData(), .name = "Prva", .year = 2024, .number = 7});
    add({.key = "b", .born = dayNumber(2024, 3, 2), .dam = m.constData(), .name = "Druga", .year = 2024, .number = 12345});
    horseInBuffer(mare.chip);
    struct Placed : report::testing::CheckedPages
    {
        QList<report::PlacedItem> numbers;
        bool addPage(const report::Page &page) override
        {
            for (const report::PlacedItem &i : page.items)
                if (i.kind == report::PlacedItem::Kind::Text && (i.text.trimmed() == u"7"_s || i.text.trimmed() == u"12345"_s))
                    numbers << i;
            return CheckedPages::addPage(page);
        }
    };
    for (const RegisterPrint kind : {RegisterPrint::MareExtract, RegisterPrint::DonkeyRegister, RegisterPrint::Register}) {
        SCOPED_TRACE(int(kind));
        const bool book = kind != RegisterPrint::MareExtract;
        auto print = registerPrint(*windows, kind, book ? u"05-12"_s : mare.chip, u"05 LIPICANER"_s,
                                   dayNumber(2024, 3, 1), dayNumber(2024, 3, 31));
        Placed pages;
        EXPECT_EQ(print->runTo(pages), report::ReportOutcome::Completed);
        EXPECT_TRUE(pages.faults.isEmpty()) << pages.faults.join(u'\n').toStdString();
        ASSERT_EQ(pages.numbers.size(), 2);
        for (const report::PlacedItem &n : pages.numbers) {
            SCOPED_TRACE(n.text.toStdString());
            EXPECT_EQ(n.align, report::Align::Center);
            // The column runs from the page's left margin (10 mm) for 6 mm.
            EXPECT_NEAR(n.rect.left(), 10.0, 0.01);
            EXPECT_NEAR(n.rect.width(), 6.0, 0.01);
        }
    }
}

// The she-donkeys' register in the three copies asked, the next print in
// one; a cancelled copies dialog prints nothing.
TEST_P(RudivRegister, ARegistersCopiesServeThatPrintOnly)
{
    int asked = 3;
    stub = [&](const QString &name, const ui::ProcedureCall &) {
        if (name == "IzborBrojaKopija"_L1 && asked > 0) {
            ui::AppState::instance().setNumberOfCopies(asked);
            return ui::ResponseCode::Completed;
        }
        return name == "OdDoDatuma"_L1 ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
    };
    stubOut(u"IzborBrojaKopija"_s);
    stubOut(u"OdDoDatuma"_s);
    ui::ProcedureCall call;
    call.session = windows;
    call.frame = frame.get();
    windows->record<Knjige>().KNJIGA = u"05-12"_s;
    const auto donkeys = preparedRegisterPrint(call, RegisterPrint::DonkeyRegister);
    ASSERT_TRUE(donkeys);
    EXPECT_EQ(donkeys->request().copies, 3);
    const auto next = preparedRegisterPrint(call, RegisterPrint::MareExtract);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->request().copies, 1);
    asked = 0;
    EXPECT_FALSE(preparedRegisterPrint(call, RegisterPrint::Register));
}

// The menu's windows: OK without a book only beeps; with one, "Da" to the
// question closes and numbers it, and the deletion tells its success; the
// assignment asks first and tells when it ran.
TEST_P(RudivRegister, TheClosingAndDeletionWindowsAskThenRun)
{
    book(u"05-12"_s);
    add({.key = "a", .born = dayNumber(2024, 3, 1), .dam = "M1", .name = "A"});
    ui::Period p = state->period();
    p.from = dayNumber(2024, 3, 1);
    p.to = dayNumber(2024, 3, 31);
    state->setPeriod(p);
    auto fill = [](ui::WindowController &c, const QString &code) {
        auto *entry = c.window()->findChild<QLineEdit *>(u"book"_s);
        ASSERT_TRUE(entry);
        entry->setText(code);
        c.window()->findChild<QPushButton *>(u"ok"_s)->click();
    };
    // The window's period: the entries' days, from and to.
    auto period = [](ui::WindowController &c) {
        auto *from = c.window()->findChild<common::DateEntry *>(u"from"_s);
        auto *to = c.window()->findChild<common::DateEntry *>(u"to"_s);
        return (from && to) ? std::pair{from->day(), to->day()} : std::pair{0, 0};
    };
    // The closing opens on the livestock year that holds today (3 June 2024),
    // whatever the working dates, so its OK is not refused for two years.
    callWindow(u"ZakljuciRegistar"_s, ui::RequestCode::None, [&](ui::WindowController &c) {
        EXPECT_EQ(period(c), (std::pair{dayNumber(2023, 10, 1), dayNumber(2024, 6, 3)}));
        fill(c, QString());
        EXPECT_TRUE(c.window()->isVisible());
        fill(c, u"05-12"_s);
    });
    EXPECT_TRUE(shown().join(u'\n').contains(u"Zaključi registar? 05-12 od 01/10/23 do 03/06/24"_s))
        << shown().join(u'\n').toStdString();
    EXPECT_FALSE(shown().join(u'\n').contains(br::kYearsDiffer)) << shown().join(u'\n').toStdString();
    EXPECT_EQ(numbers(), QStringList{u"a|2024|1"_s});
    EXPECT_TRUE(shown().join(u'\n').contains(u"Registar je zaključen: numerisano je 1 grlo, brojem 1."_s));
    // Every closing says what it numbered, also when it found nothing to number.
    callWindow(u"ZakljuciRegistar"_s, ui::RequestCode::None, [&](ui::WindowController &c) { fill(c, u"05-12"_s); });
    EXPECT_TRUE(shown().last().contains(u"ništa nije numerisano"_s)) << shown().last().toStdString();
    EXPECT_EQ(numbers(), QStringList{u"a|2024|1"_s});
    answerMessages(1);
    state->setPeriod(p);
    // The deletion opens on the working dates.
    callWindow(u"BrisanjeRegistra"_s, ui::RequestCode::None, [&](ui::WindowController &c) {
        EXPECT_EQ(period(c), (std::pair{dayNumber(2024, 3, 1), dayNumber(2024, 3, 31)}));
        fill(c, u"05-12"_s);
    });
    EXPECT_EQ(numbers(), QStringList{u"a|2024|0"_s});
    EXPECT_TRUE(shown().join(u'\n').contains(u"Uspesno su obrisani brojevi registara."_s));
    answerMessages(2);
    callWindow(u"OdrediKnjigeRegistra"_s, ui::RequestCode::None);
    EXPECT_EQ(shown().size(), 1);
    answerMessages(1);
    callWindow(u"OdrediKnjigeRegistra"_s, ui::RequestCode::None);
    EXPECT_TRUE(shown().join(u'\n').contains(u"Odredjene su knjige registara."_s));
}

// A closing of a book that holds none of the period's foalings says why
// nothing was numbered: the books that hold them (the foaling's own book
// re-determined by "1) Odredi knjige registra") and those without a book yet.
TEST_P(RudivRegister, AClosingThatNumbersNothingNamesTheBooksThatHoldThePeriod)
{
    book(u"LIP"_s);
    add({.key = "a", .born = dayNumber(2024, 3, 1), .dam = "M1", .name = "A", .book = "05-12"});
    add({.key = "b", .born = dayNumber(2024, 3, 2), .dam = "M2", .name = "B", .book = "05-12"});
    add({.key = "c", .born = dayNumber(2024, 3, 3), .dam = "M3", .name = "C", .book = ""});
    add({.key = "d", .born = dayNumber(2024, 3, 4), .dam = "M4", .name = "D", .book = "LIP", .year = 2024, .number = 1});
    answerMessages(1);
    callWindow(u"ZakljuciRegistar"_s, ui::RequestCode::None, [&](ui::WindowController &c) {
        c.window()->findChild<QLineEdit *>(u"book"_s)->setText(u"LIP"_s);
        c.window()->findChild<QPushButton *>(u"ok"_s)->click();
    });
    ASSERT_FALSE(shown().isEmpty());
    EXPECT_EQ(shown().last(),
              u": Ništa nije numerisano: u knjizi LIP od 01/10/2023 do 03/06/2024 nema grla bez broja registra. Grla "
              u"tog perioda bez broja registra su u knjigama: 05-12 (2). Zaključite registar te knjige (knjigu "
              u"svakog grla određuje „1) Odredi knjige registra“). Grla bez određene knjige registra: 1. Prvo "
              u"pokrenite „1) Odredi knjige registra“, pa zaključite registar njihove knjige."_s);
    EXPECT_EQ(numbers(), (QStringList{u"a|0|0"_s, u"b|0|0"_s, u"c|0|0"_s, u"d|2024|1"_s}));
}

// A closing the database refuses (here a number the register may hold only
// once) is told in Serbian first, with what it left as it was and what to
// do, and the database's words after; nothing is numbered.
TEST_P(RudivRegister, AClosingThatFailsIsToldWithWhatItLeft)
{
    book(u"05-12"_s);
    add({.key = "a", .born = dayNumber(2024, 3, 1), .dam = "M1", .name = "A"});
    add({.key = "b", .born = dayNumber(2024, 2, 1), .dam = "M2", .name = "B", .book = "05-13", .year = 2024, .number = 1});
    const QString index = u"ux_"_s + QUuid::createUuid().toString(QUuid::Id128).left(12);
    exec(u"CREATE UNIQUE INDEX %1 ON {ZDREBLJ} (REGBR) WHERE REGBR > 0"_s.arg(index));
    const QStringList before = bookRow();
    answerMessages(1);
    callWindow(u"ZakljuciRegistar"_s, ui::RequestCode::None, [&](ui::WindowController &c) {
        c.window()->findChild<QLineEdit *>(u"book"_s)->setText(u"05-12"_s);
        c.window()->findChild<QPushButton *>(u"ok"_s)->click();
    });
    ASSERT_FALSE(shown().isEmpty());
    const QString told = shown().last();
    EXPECT_TRUE(told.startsWith(u": Registar nije zaključen: nijedno ždrebljenje nije numerisano i knjiga je ostala kakva je bila.\n"_s))
        << told.toStdString();
    EXPECT_TRUE(told.contains(u"javite je administratoru."_s)) << told.toStdString();
    EXPECT_TRUE(told.contains(u"#Z "_s)) << told.toStdString();
    EXPECT_EQ(numbers(), (QStringList{u"a|0|0"_s, u"b|2024|1"_s}));
    EXPECT_EQ(bookRow(), before);
}

// The "..." beside each date of the closing and the deletion opens the
// calendar on the entry's day; a day picked is shown and becomes that end of
// the working period, a calendar cancelled changes neither.
TEST_P(RudivRegister, TheDatesOfTheClosingAndDeletionPickFromTheCalendar)
{
    ui::Period p = state->period();
    p.from = dayNumber(2024, 3, 1);
    p.to = dayNumber(2024, 3, 31);
    state->setPeriod(p);
    // Clicks the calendar button `button`: the calendar's day, then `pick` (or Cancel).
    auto calendar = [](ui::WindowController &c, const QString &button, std::optional<qint32> pick) {
        qint32 opened = -1;
        QString title;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<ui::CalendarDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            title = dialog->windowTitle();
            opened = dialog->selectedDay();
            if (pick) {
                dialog->setSelectedDay(*pick);
                dialog->accept();
            } else {
                dialog->reject();
            }
        });
        auto *b = c.window()->findChild<QAbstractButton *>(button);
        EXPECT_TRUE(b) << button.toStdString();
        if (b)
            b->click();
        EXPECT_EQ(title, u"Select a Date"_s);
        return opened;
    };
    auto day = [](ui::WindowController &c, const char *name) {
        auto *e = c.window()->findChild<common::DateEntry *>(QLatin1String(name));
        return e ? e->day() : -1;
    };
    for (const QString &procedure : {u"ZakljuciRegistar"_s, u"BrisanjeRegistra"_s}) {
        SCOPED_TRACE(procedure.toStdString());
        state->setPeriod(p);
        callWindow(procedure, ui::RequestCode::None, [&](ui::WindowController &c) {
            const qint32 from = day(c, "from");
            const qint32 to = day(c, "to");
            // Each "..." stands right after its date, however wide the window.
            for (const auto &[entryName, buttonName] : {std::pair{"from", "fromCalendar"}, std::pair{"to", "toCalendar"}}) {
                auto *entry = c.window()->findChild<common::DateEntry *>(QLatin1String(entryName));
                auto *button = c.window()->findChild<QAbstractButton *>(QLatin1String(buttonName));
                ASSERT_TRUE(entry && button);
                EXPECT_EQ(button->parentWidget(), entry->parentWidget());
                for (const int width : {c.window()->minimumSizeHint().width(), 1366}) {
                    c.window()->resize(width, 300);
                    // Laid out on the next turns of the event loop: a loaded machine only takes longer.
                    EXPECT_TRUE(QTest::qWaitFor(
                        [&] {
                            const int gap = button->geometry().left() - entry->geometry().right();
                            return gap > 0 && gap < 20;
                        },
                        120000))
                        << buttonName << " at " << button->geometry().left() << " after " << entry->geometry().right();
                }
            }
            // Cancelled: the entry and the period stay.
            EXPECT_EQ(calendar(c, u"fromCalendar"_s, std::nullopt), from);
            EXPECT_EQ(day(c, "from"), from);
            EXPECT_EQ(state->period().from, p.from);
            // Picked: the entry shows the day and the period's end takes it.
            EXPECT_EQ(calendar(c, u"toCalendar"_s, dayNumber(2024, 4, 15)), to);
            EXPECT_EQ(day(c, "to"), dayNumber(2024, 4, 15));
            EXPECT_EQ(state->period().to, dayNumber(2024, 4, 15));
            EXPECT_EQ(calendar(c, u"fromCalendar"_s, dayNumber(2024, 2, 1)), from);
            EXPECT_EQ(day(c, "from"), dayNumber(2024, 2, 1));
            EXPECT_EQ(state->period().from, dayNumber(2024, 2, 1));
            c.window()->findChild<QPushButton *>(u"cancel"_s)->click();
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, RudivRegister, HB_ENGINES);

} // namespace
} // namespace rudiv_register_test
