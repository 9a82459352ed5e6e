// The matings on every engine: each of the kinship lines between boar and
// sow, the gilt's age limits of the two sides, a gilt too old and a sow not
// weaned; the two lists' columns and their print waiting for a mating; the
// sow's list with its counts of checks, her form taking a boar
// with the warnings, the sow's print of a period compared whole, and the
// prints not started when the owner who heads them cannot be read.

#include "litterfixture.h"

#include "svinje/reproduction/matinglists.h"
#include "svinje/reproduction/matingrules.h"

#include "platform/core/clock.h"
#include "reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/list/totalsbar.h"
#include "platform/ui/reportui/outputtargetdialog.h"

#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabWidget>

using namespace Qt::StringLiterals;
using namespace svinje_reproduction_test;
using ui::RequestCode;

namespace {

using namespace svinje;

const qint32 kMating = core::dayNumber(2024, 6, 1);

class SvinjeMatings : public LitterFixture
{
protected:
    void registerProcedures(ui::ProcedureRegistry &r) override
    {
        LitterFixture::registerProcedures(r);
        r.add(u"OdrediPeriod"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
              [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
    }

    // Sow 201 of owner 0001 and boar 202 of breeder 0003, every ancestor of
    // each a pig of its own; `sow` and `boar` set positions to one ancestor.
    void pedigreePigs(const QString &sowSide, const QString &boarSide)
    {
        exec(u"DELETE FROM {SVINJE} WHERE TETOVIR IN ('201', '202')"_s);
        auto column = [](const QString &p) { return p == "O"_L1 ? u"OTAC"_s : p == "M"_L1 ? u"MAJKA"_s : p; };
        const QStringList positions{u"O"_s, u"M"_s, u"OO"_s, u"OM"_s, u"MO"_s, u"MM"_s, u"OOO"_s, u"OMO"_s, u"MOO"_s, u"MMO"_s};
        for (const bool isSow : {true, false}) {
            QStringList names{u"SH_VLASNIKA"_s, u"SH_ODG"_s, u"TETOVIR"_s, u"POL"_s, u"ID"_s};
            QVariantMap values{{u"v0"_s, isSow ? u"0001"_s : u"0003"_s}, {u"v1"_s, isSow ? u"0001"_s : u"0003"_s},
                               {u"v2"_s, isSow ? u"201"_s : u"202"_s}, {u"v3"_s, isSow ? u"Ž"_s : u"M"_s},
                               {u"v4"_s, isSow ? u"RS201"_s : u"RS202"_s}};
            for (int i = 0; i < positions.size(); ++i) {
                const QString &p = positions[i];
                const bool shared = isSow ? p == sowSide : p == boarSide;
                const QString tattoo = shared ? u"777"_s : u"%1%2"_s.arg(isSow ? 5 : 6).arg(i, 2, 10, QLatin1Char('0'));
                const QString breeder = shared ? u"0009"_s : u"0001"_s;
                values.insert(u"v%1"_s.arg(names.size()), tattoo);
                names << column(p);
                values.insert(u"v%1"_s.arg(names.size()), breeder);
                names << u"ODG_"_s + column(p);
            }
            QStringList params;
            for (int i = 0; i < names.size(); ++i)
                params << u":v%1"_s.arg(i);
            exec(u"INSERT INTO {SVINJE} (%1) VALUES (%2)"_s.arg(names.join(u", "_s), params.join(u", "_s)), values);
        }
    }
};

TEST_P(SvinjeMatings, EachKinshipLineHoldsAlone)
{
    data::Session &s = *session;
    for (const KinshipLine &line : kinshipLines()) {
        const QString boarSide = QString::fromLatin1(line.boarSide);
        const QString sowSide = QString::fromLatin1(line.sowSide);
        pedigreePigs(sowSide, boarSide);
        MatingPigs pigs{u"0001"_s, u"201"_s, u"0003"_s, u"202"_s};
        if (boarSide.isEmpty())   // the boar himself: he is tattooed 777 under breeder 0009
            pigs = {u"0001"_s, u"201"_s, u"0009"_s, u"777"_s};
        EXPECT_EQ(kinshipMessages(s, pigs), QStringList{QString::fromLatin1(line.text) + u"777"_s}) << line.text;
        // The same tattoo under another breeder is no kin.
        exec(u"UPDATE {SVINJE} SET ODG_%1 = '0008' WHERE TETOVIR = '201'"_s.arg(
            sowSide == "O"_L1 ? u"OTAC"_s : sowSide == "M"_L1 ? u"MAJKA"_s : sowSide));
        EXPECT_TRUE(kinshipMessages(s, pigs).isEmpty()) << line.text;
    }
    EXPECT_EQ(kinshipLines().size(), 17);
}

TEST_P(SvinjeMatings, AgesAndWeaningAreWarned)
{
    data::Session &s = *session;
    const MatingPigs pigs{u"0001"_s, u"101"_s, u"0001"_s, u"103"_s};
    auto bornBefore = [&](int days) {
        exec(u"UPDATE {SVINJE} SET DATUM = :d WHERE TETOVIR = '101'"_s, {{u"d"_s, kMating - days}});
    };
    const struct { int age, limit; bool insert; QStringList expected; } gilts[] = {
        {179, 180, true, {u"Nazimica je mladja od 180 dana!"_s}},
        {180, 180, true, {}},
        {209, 210, false, {u"Nazimica je mladja od 210 dana!"_s}},
        {210, 210, true, {}},
        {300, 180, true, {}},
        {301, 180, true, {u"Nazimica je starija od 300 dana!"_s}},
        {301, 180, false, {}},   // a change is not asked about age at first mating
    };
    for (const auto &g : gilts) {
        bornBefore(g.age);
        EXPECT_EQ(ageAndWeaningWarnings(s, pigs, kMating, g.limit, g.insert), g.expected) << g.age;
    }
    bornBefore(400);
    // An older litter weaned, the latest not: not weaned.
    litter(kMating - 300, u"1"_s);
    exec(u"UPDATE {SPRAS} SET DATUMZ = :d"_s, {{u"d"_s, kMating - 270}});
    litter(kMating - 30, u"2"_s);
    EXPECT_EQ(ageAndWeaningWarnings(s, pigs, kMating, 180, true), QStringList{u"Krmača nije zalučena!"_s});
    EXPECT_TRUE(ageAndWeaningWarnings(s, pigs, kMating, 180, false).isEmpty());
    exec(u"UPDATE {SPRAS} SET DATUMZ = :d WHERE RECNO = '2'"_s, {{u"d"_s, kMating + 1}});
    EXPECT_EQ(ageAndWeaningWarnings(s, pigs, kMating, 180, true), QStringList{u"Krmača nije zalučena!"_s});
    exec(u"UPDATE {SPRAS} SET DATUMZ = :d WHERE RECNO = '2'"_s, {{u"d"_s, kMating}});   // weaned that day
    EXPECT_TRUE(ageAndWeaningWarnings(s, pigs, kMating, 180, true).isEmpty());

    // A sow the boar's form names without a pig record (her tattoo left
    // blank or unknown) has no age, and a gilt without a birth date none
    // either: neither is told she is older than 300 days.
    const MatingPigs unknown{u"0001"_s, u"999"_s, u"0001"_s, u"103"_s};
    EXPECT_TRUE(ageAndWeaningWarnings(s, unknown, kMating, 210, true).isEmpty());
    EXPECT_TRUE(ageAndWeaningWarnings(s, {u"0001"_s, QString(), u"0001"_s, u"103"_s}, kMating, 210, true).isEmpty());
    exec(u"DELETE FROM {SPRAS}"_s);
    bornBefore(kMating);   // birth date 0
    EXPECT_TRUE(ageAndWeaningWarnings(s, pigs, kMating, 210, true).isEmpty());
    litter(kMating - 30, u"3"_s);   // her litter not weaned is told still
    EXPECT_EQ(ageAndWeaningWarnings(s, pigs, kMating, 210, true), QStringList{u"Krmača nije zalučena!"_s});
}

TEST_P(SvinjeMatings, TheSowsListCountsChecksAndItsFormTakesABoar)
{
    for (auto [days, check] : {std::pair{30, ""}, std::pair{20, "N"}, std::pair{10, "-"}}) {
        mating(kMating, days);
        exec(u"UPDATE {PRIPUST} SET KONTROLA = :k WHERE DATUM = :d"_s,
             {{u"k"_s, QString::fromLatin1(check)}, {u"d"_s, kMating - days}});
    }
    exec(u"UPDATE {SVINJE} SET DATUM = :d WHERE TETOVIR = '101'"_s, {{u"d"_s, kMating - 179}});
    currentSow();
    callWindow(u"BrowsePripustK"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = asList(c);
        EXPECT_EQ(w.totalsBar()->shown(), (QVariantList{qint64(3), qint64(1), qint64(2)}));
        EXPECT_TRUE(w.totalsBar()->box()->isHidden());   // the counts are always shown
        withForm(w, u"insert"_s, u"UpdatePripustK"_s, [&](ui::FormWindow &form) {
            EXPECT_TRUE(enter(form, PRIPUST::Field::DATUM, u"01.06.2024"_s));
            EXPECT_TRUE(enter(form, PRIPUST::Field::SH_O, u"0001"_s));
            EXPECT_TRUE(enter(form, PRIPUST::Field::TETOVIR_O, u"103"_s));
            EXPECT_TRUE(form.pressOk());
        });
        EXPECT_EQ(w.totalsBar()->shown(), (QVariantList{qint64(4), qint64(2), qint64(2)}));
    });
    // On the date and again in the completing pass.
    EXPECT_EQ(shown(), (QStringList{u": Nazimica je mladja od 180 dana!"_s, u": Nazimica je mladja od 180 dana!"_s}));
    EXPECT_EQ(rows(u"SELECT SH_V, TETOVIR_K, SH_O, TETOVIR_O FROM {PRIPUST} WHERE DATUM = :d"_s, {{u"d"_s, kMating}}),
              QStringList{u"0001|101|0001|103"_s});
}

// Each list names its pig above the rows; the boar's holds the matings
// recorded under his breeder's code, not another breeder's of his tattoo.
TEST_P(SvinjeMatings, EachListNamesItsPigAndTheBoarsHoldsHisBreedersMatings)
{
    mating(kMating, 30);
    mating(kMating, 20);
    exec(u"UPDATE {PRIPUST} SET SH_O = '0002' WHERE DATUM = :d"_s, {{u"d"_s, kMating - 20}});
    const struct { const char *list; QString owner, breeder, tattoo, heading; QStringList dates; } lists[] = {
        {"BrowsePripustK", u"0001"_s, u"0001"_s, u"101"_s, u"KRMAČA:  0001  101"_s, {u"02/05/24"_s, u"12/05/24"_s}},
        {"BrowsePripustN", u"0003"_s, u"0001"_s, u"103"_s, u"NERAST:  0003  103"_s, {u"02/05/24"_s}},
    };
    for (const auto &l : lists) {
        SCOPED_TRACE(l.list);
        SVINJE &pig = windows->record<SVINJE>();
        pig = SVINJE();
        pig.SH_VLASNIKA = l.owner;
        pig.SH_ODG = l.breeder;
        pig.TETOVIR = l.tattoo;
        callWindow(QString::fromLatin1(l.list), RequestCode::None, [&](ui::WindowController &c) {
            ui::ListWindow &w = asList(c);
            auto *heading = w.widget()->window()->findChild<QLabel *>(u"pig"_s);
            ASSERT_TRUE(heading);
            EXPECT_EQ(heading->text(), l.heading);
            EXPECT_EQ(column(w, 0), l.dates);
        });
    }
}

// The two lists' captions, tabs and columns (the boar's with his sows after
// his own group); "&ISPIS" waits for a mating of the pig.
TEST_P(SvinjeMatings, EachListShowsItsColumnsAndPrintsOnlyWithAMating)
{
    const QStringList common{u"DATUM|@D5"_s, u"BROJ REGISTRA KNJIGA|@s5"_s, u"BROJ REGISTRA GODINA|@n04b"_s,
                             u"BROJ REGISTRA REGBR|@n6b"_s, u"NERAST ODG|@s4"_s, u"NERAST TETOVIR|@s9"_s};
    const QStringList tail{u"KONTROLA|@s1"_s, u"PRIMEDBA|@s19"_s, u"VOPP|@s2"_s, u"BROJ|@s9"_s};
    const struct { const char *list, *print, *tab; QStringList columns; } lists[] = {
        {"BrowsePripustK", "IspisPripustaK", "&1) KRMAČA", common + tail},
        {"BrowsePripustN", "IspisPripustaN", "&1) NERAST",
         common + QStringList{u"KRMAČA VLAS|@s4"_s, u"KRMAČA TETOVIR|@s9"_s} + tail},
    };
    for (const bool withMating : {false, true}) {
        if (withMating)
            mating(kMating, 10);
        for (const auto &l : lists) {
            SCOPED_TRACE(std::string(l.list) + (withMating ? " with a mating" : " empty"));
            SVINJE &pig = windows->record<SVINJE>();
            pig = SVINJE();
            pig.SH_VLASNIKA = pig.SH_ODG = u"0001"_s;
            pig.TETOVIR = QString::fromLatin1(l.list) == "BrowsePripustK"_L1 ? u"101"_s : u"103"_s;
            callWindow(QString::fromLatin1(l.list), RequestCode::None, [&](ui::WindowController &c) {
                ui::ListWindow &w = asList(c);
                EXPECT_EQ(w.widget()->window()->windowTitle(), u"PRIPUST"_s);
                ASSERT_EQ(w.declaration().orders.size(), 1);
                EXPECT_EQ(w.declaration().orders[0].tab, QString::fromUtf8(l.tab));
                QStringList columns;
                for (const ui::ListColumn &col : w.declaration().columns)
                    columns << (col.group.isEmpty() ? QString() : col.group + u' ') + col.header + u'|' + col.picture;
                EXPECT_EQ(columns, l.columns);
                QAbstractButton *print = w.button(QString::fromLatin1(l.print));
                ASSERT_TRUE(print);
                // Its Alt letter gives way to "&Insert"'s (the platform's unique letters).
                EXPECT_EQ(print->text(), u"IS&PIS"_s);
                EXPECT_EQ(print->isEnabled(), withMating);
            });
        }
    }
}

// A sow is mated once a day: a second mating of hers on that day is refused
// by the table's key in the platform's words, and the form stays open.
TEST_P(SvinjeMatings, ASecondMatingOfASowOnOneDayIsRefused)
{
    mating(kMating, 0);
    currentSow();
    callWindow(u"BrowsePripustK"_s, RequestCode::None, [&](ui::WindowController &c) {
        withForm(asList(c), u"insert"_s, u"UpdatePripustK"_s, [&](ui::FormWindow &form) {
            EXPECT_TRUE(enter(form, PRIPUST::Field::DATUM, u"01.06.2024"_s));
            EXPECT_TRUE(enter(form, PRIPUST::Field::SH_O, u"0001"_s));
            EXPECT_TRUE(enter(form, PRIPUST::Field::TETOVIR_O, u"103"_s));
            EXPECT_FALSE(form.pressOk());
            ASSERT_FALSE(shown().isEmpty());
            EXPECT_TRUE(shown().last().startsWith(u"Duplicate Key Error: "_s)) << shown().last().toStdString();
            form.pressCancel();
        });
    });
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {PRIPUST}"_s), QStringList{u"1"_s});
}

// Neither a mating nor a litter is stored without its day: OK is refused
// naming the date, and nothing is written.
TEST_P(SvinjeMatings, AMatingOrALitterWithoutItsDayIsRefused)
{
    const struct { const char *list, *button, *form; int dateField, otherField; const char *other; } forms[] = {
        {"BrowsePripustK", "insert", "UpdatePripustK", PRIPUST::Field::DATUM, PRIPUST::Field::PRIMEDBA, "bez datuma"},
        {"BrowsePrasenja", "insert", "UpdateSPRAS", SPRAS::Field::DATUM, SPRAS::Field::PRIMEDBA, "bez datuma"},
    };
    for (const auto &f : forms) {
        SCOPED_TRACE(f.form);
        currentSow();
        callWindow(QString::fromLatin1(f.list), RequestCode::None, [&](ui::WindowController &c) {
            withForm(asList(c), QString::fromLatin1(f.button), QString::fromLatin1(f.form), [&](ui::FormWindow &form) {
                EXPECT_TRUE(enter(form, f.otherField, QString::fromLatin1(f.other)));
                const qsizetype before = shown().size();
                EXPECT_FALSE(form.pressOk());
                ASSERT_GT(shown().size(), before);
                EXPECT_TRUE(shown().at(before).startsWith(u"Obavezno polje: "_s)) << shown().at(before).toStdString();
                EXPECT_EQ(form.widget()->window()->focusWidget(), form.field(f.dateField)->widget());
                form.pressCancel();
            });
        });
    }
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {PRIPUST}"_s), QStringList{u"0"_s});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SPRAS}"_s), QStringList{u"0"_s});
}

// The first tab of both mating forms, prompt by prompt: the other animal's
// rows under its group, "NERAST" on the sow's side and "KRMAČA" on the boar's.
TEST_P(SvinjeMatings, TheMatingFormsShowTheirFirstTabsPrompts)
{
    const QStringList sowSide{u"DATUM:"_s, u"KNJIGA:"_s, u"Reg.br."_s, u"NERAST"_s, u"ODGAJIVAČ"_s, u"TETOVIR:"_s,
                              u"KONTROLA:"_s, u"Broj pripusnice"_s, u"Naplaćeno dinara"_s, u"PRIMEDBA:"_s, u"VO/PP"_s};
    const QStringList boarSide{u"DATUM:"_s, u"KNJIGA:"_s, u"GODINA:"_s, u"REGBR:"_s, u"KRMAČA"_s, u"VLASNIK"_s,
                               u"TETOVIR:"_s, u"KONTROLA:"_s, u"Broj pripusnice"_s, u"Naplaćeno dinara"_s,
                               u"PRIMEDBA:"_s, u"VO/PP"_s};
    currentSow();
    for (const auto &[list, expected] : {std::pair{u"BrowsePripustK"_s, sowSide}, std::pair{u"BrowsePripustN"_s, boarSide}}) {
        SCOPED_TRACE(list.toStdString());
        callWindow(list, RequestCode::None, [&](ui::WindowController &c) {
            withForm(asList(c), u"insert"_s, QString(list).replace(u"Browse"_s, u"Update"_s), [&](ui::FormWindow &form) {
                QWidget *page = form.widget()->window()->findChild<QTabWidget *>()->widget(0);
                QStringList texts;
                for (const QLabel *label : page->findChildren<QLabel *>())
                    if (!label->text().trimmed().isEmpty() && label->objectName() != "ODG:IME"_L1
                        && label->objectName() != "VLA:IME"_L1)
                        texts << label->text();
                for (const QGroupBox *group : page->findChildren<QGroupBox *>())
                    texts << group->title();
                EXPECT_EQ(texts, expected);
                form.pressCancel();
            });
        });
    }
}

// The boar's picker is the mouse's way to his tattoo: it stands in the
// tattoo's row, and a mating only viewed offers no pick.
TEST_P(SvinjeMatings, TheBoarsPickerStandsBesideHisTattooAndRestsInView)
{
    mating(kMating, 30);
    currentSow();
    callWindow(u"BrowsePripustK"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = asList(c);
        for (const auto &[button, usable] : {std::pair{u"insert"_s, true}, std::pair{u"view"_s, false}}) {
            SCOPED_TRACE(button.toStdString());
            withForm(w, button, u"UpdatePripustK"_s, [&](ui::FormWindow &form) {
                auto *pick = form.widget()->window()->findChild<QAbstractButton *>(u"pickBoar"_s);
                ASSERT_TRUE(pick);
                EXPECT_TRUE(form.field(PRIPUST::Field::TETOVIR_O)->besideButtons().contains(pick));
                EXPECT_EQ(pick->isEnabled(), usable);
                form.pressCancel();
            });
        }
    });
}

TEST_P(SvinjeMatings, TheSowsPrintHoldsHerMatingsOfThePeriod)
{
    core::FixedClock clock(QDateTime(QDate(2024, 7, 1), QTime(9, 30)));
    core::Clock::setCurrent(&clock);
    for (int days : {200, 40, 20, 10})
        mating(kMating, days);
    exec(u"UPDATE {PRIPUST} SET KONTROLA = 'N', BROJ_PRIP = '12/24', PRIMEDBA = 'ponovljen' WHERE DATUM = :d"_s,
         {{u"d"_s, kMating - 20}});
    currentSow();
    const auto print = matingPrint(*windows, MatingSide::Sow, kMating - 40, kMating - 10, QString());
    report::TextRenderer text;
    print->runTo(text, print->request());
    core::Clock::setCurrent(nullptr);
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/spisak_pripusta_k.txt"));
}

// The boar's print of a period: his matings under his breeder's code, the sow
// of each beside it, compared whole; the list's query handed to one print
// narrows that print alone.
TEST_P(SvinjeMatings, TheBoarsPrintHoldsHisMatingsOfThePeriodAndTheQueryHandedToIt)
{
    core::FixedClock clock(QDateTime(QDate(2024, 7, 1), QTime(9, 30)));
    core::Clock::setCurrent(&clock);
    for (int days : {200, 40, 30, 25, 10})
        mating(kMating, days);
    exec(u"UPDATE {PRIPUST} SET TETOVIR_K = '104', KONTROLA = '-' WHERE DATUM = :d"_s, {{u"d"_s, kMating - 30}});
    exec(u"UPDATE {PRIPUST} SET SH_O = '0002' WHERE DATUM = :d"_s, {{u"d"_s, kMating - 25}});
    svinje::SVINJE &boar = windows->record<svinje::SVINJE>();
    boar = svinje::SVINJE();
    boar.SH_VLASNIKA = u"0001"_s;
    boar.SH_ODG = u"0001"_s;
    boar.TETOVIR = u"103"_s;
    const auto render = [&](const QString &query) {
        const auto print = matingPrint(*windows, MatingSide::Boar, kMating - 40, kMating - 10, query);
        report::TextRenderer text;
        print->runTo(text, print->request());
        return text.text();
    };
    const QString all = render(QString());
    const QString narrowed = render(u"PRI:TETOVIR_K = '104'"_s);
    const QString again = render(QString());
    core::Clock::setCurrent(nullptr);
    report::testing::expectMatchesGolden(all, QStringLiteral(HERDBOOK_TEST_DATA "/spisak_pripusta_n.txt"));
    EXPECT_TRUE(narrowed.contains(u"| 0001 | 104 | -"_s)) << narrowed.toStdString();
    EXPECT_FALSE(narrowed.contains(u"| 0001 | 101"_s)) << narrowed.toStdString();
    EXPECT_TRUE(narrowed.contains(u"Ukupno pripusta: | 1\n"_s)) << narrowed.toStdString();
    EXPECT_EQ(again, all);
}

// The owner's name heads both prints. When it cannot be read the print does
// not start (no output is asked for, nothing printed with the name blank), and
// the user is told which owner and what to do, the engine's words after.
TEST_P(SvinjeMatings, APrintWhoseOwnerCannotBeReadDoesNotStart)
{
    mating(kMating, 30);
    exec(u"DROP TABLE {VLASNICI}"_s);
    exec(u"CREATE VIEW {VLASNICI} AS SELECT '0001' AS SH_VLASNIKA, "_s
         + (isPostgres() ? u"CAST(1 / (length(current_user) - length(current_user)) AS text) AS IME"_s
                         : u"abs(-9223372036854775807 - 1) AS IME"_s));
    const struct { const char *print, *tattoo; } prints[] = {{"IspisPripustaK", "101"}, {"IspisPripustaN", "103"}};
    for (const auto &p : prints) {
        SCOPED_TRACE(p.print);
        svinje::SVINJE &pig = windows->record<svinje::SVINJE>();
        pig = svinje::SVINJE();
        pig.SH_VLASNIKA = u"0001"_s;
        pig.SH_ODG = u"0001"_s;
        pig.TETOVIR = QString::fromLatin1(p.tattoo);
        int asked = 0;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto *chooser = qobject_cast<reportui::OutputTargetDialog *>(QApplication::activeModalWidget())) {
                ++asked;
                chooser->reject();
            }
        });
        answer.start(20);
        const qsizetype before = shownMessages().size();
        EXPECT_EQ(callWindow(QString::fromLatin1(p.print), RequestCode::None), ui::ResponseCode::Cancelled);
        answer.stop();
        EXPECT_EQ(asked, 0);
        ASSERT_EQ(shownMessages().size(), before + 1);
        const QStringList told = shownMessages().last().split(u'\n');
        EXPECT_EQ(told.value(0), u"Vlasnik 0001 nije pročitan, pa izveštaj nije prikazan, odštampan ni upisan u "
                                 "datoteku. Proverite vezu sa bazom i pokušajte ponovo."_s);
        EXPECT_FALSE(told.value(1).trimmed().isEmpty());   // the engine's words
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeMatings, HB_ENGINES);

} // namespace
