// The litters on every engine: the rules of a farrowing (the mating it
// follows, the two warnings, the tattoo ranges, the days to weaning, the
// book and the register years), the litter form opened from a sow's
// litters, a sow typed as the boar, and the twin form over all litters.

#include "litterfixture.h"

#include "svinje/reproduction/litterrules.h"
#include "svinje/testing/testingprocedures.h"

#include "svinje_dict/tables/ODABRANO.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/ui/appstate.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtTest/QTest>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTabWidget>

using namespace Qt::StringLiterals;
using namespace svinje_reproduction_test;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace svinje;
using SF = SPRAS::Field;

const qint32 kFarrowing = core::dayNumber(2024, 6, 1);

TEST(LitterRules, WarningsRangesWeaningAndYears)
{
    const struct { int days; bool warned; } gestations[] = {{114, false}, {110, false}, {120, false},
                                                             {105, true},  {109, true},  {122, true}};
    for (const auto &g : gestations)
        EXPECT_EQ(gestationWarned(g.days), g.warned) << g.days;
    EXPECT_TRUE(intervalWarned(kFarrowing, kFarrowing - 139));
    EXPECT_FALSE(intervalWarned(kFarrowing, kFarrowing - 140));
    EXPECT_FALSE(intervalWarned(kFarrowing, 0));   // no litter before

    const TattooRanges r = tattooRanges(101, 3, 4);
    EXPECT_EQ(std::tuple(r.maleFrom, r.maleTo, r.femaleFrom, r.femaleTo), std::tuple(101, 103, 104, 107));
    const TattooRanges noFemales = tattooRanges(101, 3, 0);
    EXPECT_EQ(noFemales.femaleTo, noFemales.femaleFrom - 1);

    EXPECT_EQ(daysToWeaning(0, kFarrowing, kFarrowing + 28), 28);
    EXPECT_EQ(daysToWeaning(30, kFarrowing, kFarrowing + 28), 30);
    EXPECT_EQ(daysToWeaning(0, kFarrowing, 0), 0);
    EXPECT_EQ(daysToWeaning(0, kFarrowing, kFarrowing - 3), 0);   // a weaning typed before the farrowing
    EXPECT_EQ(weaningRefusal(kFarrowing, kFarrowing - 1).isEmpty(), false);
    EXPECT_EQ(weaningRefusal(kFarrowing, kFarrowing), QString());
    EXPECT_EQ(weaningRefusal(kFarrowing, 0), QString());
    EXPECT_EQ(matingRefusal(kFarrowing, kFarrowing - 1, false), QString());
    EXPECT_EQ(matingRefusal(kFarrowing, 0, true), QString());
    EXPECT_EQ(matingRefusal(kFarrowing, kFarrowing, false).isEmpty(), false);
    EXPECT_EQ(matingRefusal(kFarrowing, kFarrowing + 1, true).isEmpty(), false);

    EXPECT_EQ(litterYear(core::dayNumber(2024, 9, 30)), 2024);
    EXPECT_EQ(litterYear(core::dayNumber(2024, 10, 1)), 2025);
}

class SvinjeLitters : public LitterFixture
{
protected:
    // The sow's litters, then the form the button opens.
    void withLitterForm(const QString &button, const std::function<void(ui::FormWindow &)> &act)
    {
        currentSow();
        callWindow(u"BrowsePrasenja"_s, RequestCode::None, [&](ui::WindowController &c) {
            withForm(asList(c), button, u"UpdateSPRAS"_s, act);
        });
    }

    // The only stored litter in the windows' litter buffer, as a list leaves it.
    void currentLitter()
    {
        windows->record<SPRAS>() = SPRAS();
        data::Statement st(*windows, u"SELECT * FROM {SPRAS}"_s);
        ASSERT_TRUE(st.exec() && st.next());
        ASSERT_TRUE(st.readInto(windows->record<SPRAS>()));
    }
};

// A group's header fits over its columns: "ODABRANO" is not cut to its
// middle letters over the two narrow counts.
// The sow's litters: her code and tattoo above the list, the columns with
// their pictures, two litters of one day both listed; "&ISPIS" waits for a
// litter and only says that the print is not there, changing nothing.
TEST_P(SvinjeLitters, TheSowsLittersShowTheirColumnsAndTheirPrintIsNotThereYet)
{
    currentSow();
    callWindow(u"BrowsePrasenja"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = asList(c);
        EXPECT_EQ(w.widget()->window()->windowTitle(), u"PRAŠENJA"_s);
        EXPECT_EQ(w.widget()->window()->findChild<QLabel *>(u"sow"_s)->text(), u"KRMAČA:  0001  101"_s);
        QStringList columns;
        for (const ui::ListColumn &col : w.declaration().columns)
            columns << (col.group.isEmpty() ? QString() : col.group + u' ') + col.header + u'|' + col.picture;
        EXPECT_EQ(columns, (QStringList{u"LEG.|@n2"_s, u"DATUM|@D5"_s, u"PRIPUST|@D5B"_s, u" |@s4"_s, u"NERAST|@s9"_s,
                                       u"RASA|@s20"_s, u"ZIVO|@n2"_s, u"MRTVO|@n2"_s, u"DATUM Z.|@D5B"_s,
                                       u"TETOVIRI MUSKI OD|@n_6B"_s, u"TETOVIRI MUSKI DO|@n_6B"_s,
                                       u"TETOVIRI ZENSKI OD|@n_6B"_s, u"TETOVIRI ZENSKI DO|@n_6B"_s,
                                       u"ODABRANO M|@N2"_s, u"ODABRANO Z|@n2"_s, u"KNJIGA|@s5"_s, u"GOD.|@n04B"_s,
                                       u"RED.BR.|@n6B"_s, u"PRIMEDBA|@s10"_s}));
        EXPECT_FALSE(w.button(u"IspisPrasenja"_s)->isEnabled());
    });
    litter(kFarrowing, u"1"_s);
    litter(kFarrowing, u"2"_s);
    callWindow(u"BrowsePrasenja"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = asList(c);
        EXPECT_EQ(column(w, 1), (QStringList{u"01/06/24"_s, u"01/06/24"_s}));
        ASSERT_TRUE(w.button(u"IspisPrasenja"_s)->isEnabled());
        w.button(u"IspisPrasenja"_s)->click();
        QApplication::processEvents();
    });
    EXPECT_EQ(shown().size(), 1) << shown().join(u'\n').toStdString();
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SPRAS}"_s), QStringList{u"2"_s});
}

TEST_P(SvinjeLitters, TheChosenCountsHeaderFitsOverItsColumns)
{
    currentSow();
    callWindow(u"BrowsePrasenja"_s, RequestCode::None, [&](ui::WindowController &c) {
        QTableView *table = asList(c).list()->table();
        QHeaderView *header = table->horizontalHeader();
        const QAbstractItemModel *model = table->model();
        int span = 0;
        for (int i = 0; i < model->columnCount(); ++i) {
            const QString title = model->headerData(i, Qt::Horizontal).toString();
            if ((title == u"M"_s || title == u"Z"_s) && !header->isSectionHidden(i))
                span += header->sectionSize(i);
        }
        EXPECT_GE(span, header->fontMetrics().horizontalAdvance(u"ODABRANO"_s) + 8);
    });
}

TEST_P(SvinjeLitters, TheFirstMatingOfTheWindowIsTaken)
{
    data::Session &s = *session;
    // 124 and 112 days before: the earlier one, from the window's start.
    mating(kFarrowing, 124);
    mating(kFarrowing, 112, u"104"_s);
    LitterMating m = litterMating(s, u"0001"_s, u"101"_s, kFarrowing);
    EXPECT_TRUE(m.found);
    EXPECT_EQ(kFarrowing - m.day, 124);
    EXPECT_EQ(m.boar, u"103"_s);

    exec(u"DELETE FROM {PRIPUST}"_s);
    mating(kFarrowing, 126);
    mating(kFarrowing, 95);   // the first in the window lies too late: nothing
    EXPECT_FALSE(litterMating(s, u"0001"_s, u"101"_s, kFarrowing).found);

    exec(u"DELETE FROM {PRIPUST}"_s);
    mating(kFarrowing, 125);
    EXPECT_EQ(kFarrowing - litterMating(s, u"0001"_s, u"101"_s, kFarrowing).day, 125);

    EXPECT_EQ(lastLitterDay(s, u"0001"_s, u"101"_s), 0);
    litter(kFarrowing - 900, u"1"_s);
    litter(kFarrowing - 130, u"2"_s);
    EXPECT_EQ(lastLitterDay(s, u"0001"_s, u"101"_s), kFarrowing - 130);

    EXPECT_EQ(litterBook(s, u"0001"_s), u"RP05"_s);
    EXPECT_EQ(litterBook(s, u"0002"_s), u"0002"_s);   // keeps registers of his own
    EXPECT_EQ(litterBook(s, u"0009"_s), u"RP00"_s);   // not found
}

// The days from the mating to the farrowing show in their picture: blank
// when none, and without a sign.
TEST_P(SvinjeLitters, TheDaysOfGestationShowInTheirPicture)
{
    const struct { int days; const char16_t *shown; } cases[] = {{114, u"114"}, {0, u""}, {-3, u"3"}};
    for (const auto &c : cases) {
        exec(u"DELETE FROM {SPRAS}"_s);
        ASSERT_TRUE(datatest::insertRow<svinje::SPRAS>(*session, [&](svinje::SPRAS &l) {
            l.SH_VLAM = u"0001"_s;
            l.TETOVIRM = u"101"_s;
            l.DATUM = kFarrowing;
            l.DATUMP = kFarrowing - c.days;
            l.RECNO = u"1"_s;
        }));
        withLitterForm(u"change"_s, [&](ui::FormWindow &form) {
            EXPECT_EQ(form.widget()->window()->findChild<QLabel *>(u"BROJDANA"_s)->text(), QString::fromUtf16(c.shown))
                << c.days;
            form.pressCancel();
        });
    }
}

TEST_P(SvinjeLitters, ANewLitterIsFilledWarnedNumberedAndStamped)
{
    // The row's identifier takes the clock's value of the moment it is saved.
    core::FixedClock fixed(QDateTime(QDate(2024, 6, 3), QTime(10, 20, 30, 450)));
    core::ClockOverride clock(fixed);
    mating(kFarrowing, 105);
    litter(kFarrowing - 139, u"1"_s);
    withLitterForm(u"insert"_s, [&](ui::FormWindow &form) {
        EXPECT_TRUE(enter(form, SF::DATUM, u"01.06.2024"_s));
        EXPECT_EQ(form.record<SPRAS>().DATUMP, kFarrowing - 105);
        EXPECT_EQ(form.record<SPRAS>().TETOVIRO.trimmed(), u"103"_s);
        EXPECT_EQ(form.widget()->window()->findChild<QLabel *>(u"BROJDANA"_s)->text(), u"105"_s);
        EXPECT_TRUE(enter(form, SF::ZIVIH, u"8"_s));
        EXPECT_TRUE(enter(form, SF::UKM, u"3"_s));
        EXPECT_TRUE(enter(form, SF::UKZ, u"4"_s));
        EXPECT_TRUE(enter(form, SF::MTETOD, u"101"_s));
        EXPECT_TRUE(enter(form, SF::DATUMZ, u"29.06.2024"_s));
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(shown(), (QStringList{u": Nedozvoljen opseg izmedju prasenja i pripusta!"_s,
                                    u": Razmak izmedju prasenja je manji od 140 dana!"_s}));
    const QStringList row = rows(u"SELECT DATUMP, TETOVIRO, MTETOD, MTETDO, ZTETOD, ZTETDO, SADANA, KNJIGA, GODINA, "
                                 "GODINAZ, RECNO FROM {SPRAS} WHERE RECNO <> '1'"_s);
    ASSERT_EQ(row.size(), 1);
    const QStringList v = row.value(0).split(u'|');
    EXPECT_EQ(v.mid(0, 10), (QStringList{QString::number(kFarrowing - 105), u"103"_s, u"101"_s, u"103"_s, u"104"_s,
                                         u"107"_s, u"28"_s, u"RP05"_s, u"2024"_s, u"2024"_s}));
    EXPECT_EQ(v.value(10).size(), 15);
    EXPECT_EQ(v.value(10).mid(5, 7), QString::number(core::clockValue(QTime(10, 20, 30, 450))).rightJustified(7, u'0'))
        << "hundredths of a second since midnight, plus one";
}

// The litter keeps its boar's breed however the boar came into the form:
// from the sow's mating (the farrowing date), typed, or typed without his
// breeder (the sow's owner's boar).
TEST_P(SvinjeLitters, ALittersBoarBringsHisBreed)
{
    mating(kFarrowing, 114);
    const struct { const char *how, *breeder, *boar; } cases[] = {
        {"from the mating", "", ""}, {"typed", "0001", "103"}, {"without his breeder", "", "103"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        exec(u"DELETE FROM {SPRAS}"_s);
        withLitterForm(u"insert"_s, [&](ui::FormWindow &form) {
            EXPECT_TRUE(enter(form, SF::DATUM, u"01.06.2024"_s));
            if (*c.boar) {
                EXPECT_TRUE(enter(form, SF::SH_VLAO, QString::fromLatin1(c.breeder)));
                EXPECT_TRUE(enter(form, SF::TETOVIRO, QString::fromLatin1(c.boar)));
            }
            EXPECT_TRUE(form.pressOk());
        });
        EXPECT_EQ(rows(u"SELECT SH_VLAO, TETOVIRO, ORASA FROM {SPRAS}"_s), QStringList{u"0001|103|VELIKI JORKSIR"_s});
    }
}

// A new litter is refused without its boar, and a litter whose males and
// females outnumber the piglets born alive; the form stays open with the
// cursor on the fault and nothing is written. Every input has its prompt.
TEST_P(SvinjeLitters, ALitterWithoutItsBoarOrWithMorePigletsThanBornIsRefused)
{
    const QString countsRefused = u": Muških (6) i ženskih (5) je zajedno više od živorođenih (10). Ispravite broj "
                                  u"muških, ženskih ili živorođenih."_s;
    const struct
    {
        const char *breeder, *boar, *alive, *males, *females;
        bool saved;
        int focused;
        QString message;
    } cases[] = {
        {"", "", "10", "5", "5", false, SF::SH_VLAO, u": "_s + kNoBoarRefusal},
        {"0001", "", "10", "5", "5", false, SF::TETOVIRO, u": "_s + kNoBoarRefusal},
        {"0001", "103", "10", "6", "5", false, SF::UKM, countsRefused},
        {"0001", "103", "11", "6", "5", true, -1, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.breeder) + "/" + c.boar + " " + c.alive + " " + c.males + "+" + c.females);
        exec(u"DELETE FROM {SPRAS}"_s);
        const qsizetype before = shown().size();
        withLitterForm(u"insert"_s, [&](ui::FormWindow &form) {
            for (const ui::FormField *f : form.fields()) {
                if (f->kind() == ui::FieldKind::Entry || f->kind() == ui::FieldKind::Date) {
                    EXPECT_FALSE(f->prompt().isEmpty()) << f->fieldIndex();
                }
            }
            EXPECT_TRUE(enter(form, SF::DATUM, u"01.06.2024"_s));
            EXPECT_TRUE(enter(form, SF::SH_VLAO, QString::fromLatin1(c.breeder)));
            EXPECT_TRUE(enter(form, SF::TETOVIRO, QString::fromLatin1(c.boar)));
            EXPECT_TRUE(enter(form, SF::ZIVIH, QString::fromLatin1(c.alive)));
            EXPECT_TRUE(enter(form, SF::UKM, QString::fromLatin1(c.males)));
            EXPECT_TRUE(enter(form, SF::UKZ, QString::fromLatin1(c.females)));
            EXPECT_EQ(form.pressOk(), c.saved);
            if (!c.saved) {
                EXPECT_EQ(shown().mid(before), QStringList{c.message});
                ASSERT_TRUE(form.field(c.focused));
                EXPECT_EQ(form.widget()->window()->focusWidget(), form.field(c.focused)->widget());
                form.pressCancel();
            }
        });
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SPRAS}"_s), QStringList{c.saved ? u"1"_s : u"0"_s});
    }
}

// A litter the database refuses is told in Serbian, what happened and what
// to do, the engine's words after; the form stays open with what was typed,
// nothing is written, and OK saves it once the database takes it.
TEST_P(SvinjeLitters, ALitterTheDatabaseRefusesIsToldAndKeptInTheForm)
{
    ASSERT_TRUE(session->access<SPRAS>().open());
    refuseStatements(u"SPRAS"_s, u"INSERT"_s, QString(), u"forced"_s);
    withLitterForm(u"insert"_s, [&](ui::FormWindow &form) {
        EXPECT_TRUE(enter(form, SF::DATUM, u"01.06.2024"_s));
        EXPECT_TRUE(enter(form, SF::SH_VLAO, u"0001"_s));
        EXPECT_TRUE(enter(form, SF::TETOVIRO, u"103"_s));
        EXPECT_TRUE(enter(form, SF::ZIVIH, u"9"_s));
        EXPECT_FALSE(form.pressOk());
        ASSERT_EQ(shown().size(), 1);
        EXPECT_TRUE(shown().at(0).startsWith(u": Prašenje nije upisano: baza podataka nije prihvatila upis. Ono što ste "
                                             "uneli ostalo je u formi. Proverite vezu sa bazom i pokušajte ponovo.\n"_s))
            << shown().at(0).toStdString();
        EXPECT_TRUE(shown().at(0).contains(u"forced"_s)) << shown().at(0).toStdString();
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SPRAS}"_s), QStringList{u"0"_s});
        allowStatements(u"SPRAS"_s);
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(rows(u"SELECT TETOVIRO, ZIVIH FROM {SPRAS}"_s), QStringList{u"103|9"_s});
}

// A weaning dated before the farrowing is refused on either litter form,
// the cursor on the weaning date, and no days to weaning are made of it.
TEST_P(SvinjeLitters, AWeaningBeforeTheFarrowingIsRefused)
{
    const QString refused = u": Datum zalučenja (28.05.2024) je pre datuma prašenja (01.06.2024). Ispravite datum "
                            u"zalučenja ili prašenja."_s;
    litter(kFarrowing, u"1"_s);
    exec(u"UPDATE {SPRAS} SET SH_VLAO = '0001', TETOVIRO = '103'"_s);
    currentSow();
    currentLitter();
    for (const char *form : {"UpdateSPRAS", "UpdateSvaPrasenja"}) {
        SCOPED_TRACE(form);
        const qsizetype before = shown().size();
        callWindow(QString::fromLatin1(form), RequestCode::Change, [&](ui::WindowController &c) {
            ui::FormWindow &f = asForm(c);
            EXPECT_TRUE(enter(f, SF::DATUMZ, u"28.05.2024"_s));
            EXPECT_EQ(f.record<SPRAS>().SADANA, 0);
            EXPECT_FALSE(f.pressOk());
            EXPECT_EQ(shown().mid(before), QStringList{refused});
            EXPECT_EQ(f.widget()->window()->focusWidget(), f.field(SF::DATUMZ)->widget());
            f.pressCancel();
        });
        EXPECT_EQ(rows(u"SELECT DATUMZ, SADANA FROM {SPRAS}"_s), QStringList{u"0|0"_s});
    }
}

// A mating typed on or after the farrowing (the first or the second) is
// refused, the cursor on that date, what was typed kept and nothing stored;
// once it lies before the farrowing the litter is saved.
TEST_P(SvinjeLitters, AMatingOnOrAfterTheFarrowingIsRefused)
{
    const struct
    {
        int field;
        const char *typed;
        QString message;
    } cases[] = {
        {SF::DATUMP, "01.07.2024",
         u": Datum pripusta (01.07.2024) nije pre datuma prašenja (01.06.2024). Ispravite datum pripusta ili datum "
         u"prašenja."_s},
        {SF::DATUMP, "01.06.2024",
         u": Datum pripusta (01.06.2024) nije pre datuma prašenja (01.06.2024). Ispravite datum pripusta ili datum "
         u"prašenja."_s},
        {SF::PRIPUSTDAT, "02.06.2024",
         u": Drugi pripust (02.06.2024) nije pre datuma prašenja (01.06.2024). Ispravite drugi pripust ili datum "
         u"prašenja."_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        exec(u"DELETE FROM {SPRAS}"_s);
        const qsizetype before = shown().size();
        withLitterForm(u"insert"_s, [&](ui::FormWindow &form) {
            EXPECT_TRUE(enter(form, SF::DATUM, u"01.06.2024"_s));
            EXPECT_TRUE(enter(form, SF::SH_VLAO, u"0001"_s));
            EXPECT_TRUE(enter(form, SF::TETOVIRO, u"103"_s));
            EXPECT_TRUE(enter(form, c.field, QString::fromLatin1(c.typed)));
            EXPECT_FALSE(form.pressOk());
            EXPECT_EQ(shown().mid(before), QStringList{c.message});
            EXPECT_EQ(form.widget()->window()->focusWidget(), form.field(c.field)->widget());
            EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SPRAS}"_s), QStringList{u"0"_s});
            EXPECT_TRUE(enter(form, c.field, u"10.02.2024"_s));
            EXPECT_TRUE(form.pressOk());
        });
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SPRAS}"_s), QStringList{u"1"_s});
    }
}

TEST_P(SvinjeLitters, ASowTypedAsTheBoarOpensTheBreedersBoars)
{
    withLitterForm(u"insert"_s, [&](ui::FormWindow &form) {
        EXPECT_TRUE(enter(form, SF::SH_VLAO, u"0001"_s));
        QStringList offered;
        actOn(u"BrowseNerast"_s, [&](ui::WindowController &c) {
            offered = column(asList(c), 0);
            EXPECT_TRUE(moveTo(asList(c), u"103"_s, 0));
            click(asList(c), u"select"_s);
        }, [&] { EXPECT_TRUE(enter(form, SF::TETOVIRO, u"104"_s)); });
        EXPECT_EQ(offered, QStringList{u"103"_s});   // the breeder's males only
        EXPECT_EQ(form.record<SPRAS>().TETOVIRO.trimmed(), u"103"_s);
        EXPECT_EQ(form.record<SPRAS>().ORASA.trimmed(), u"VELIKI JORKSIR"_s);
        form.pressCancel();
    });
}

// A boar typed without his breeder is the sow's owner's male of that
// tattoo, with the breeder his own form names; one not found and not picked
// is refused saying where he was looked for and what to type.
TEST_P(SvinjeLitters, ABoarTypedWithoutHisBreederIsTheOwnersOrIsRefusedWithTheReason)
{
    ASSERT_TRUE(datatest::insertRow<svinje::SVINJE>(*session, [](svinje::SVINJE &p) {
        p.SH_VLASNIKA = u"0001"_s;
        p.SH_ODG = u"0002"_s;
        p.TETOVIR = u"2001"_s;
        p.ID = u"RS2001"_s;
        p.POL = u"M"_s;
        p.RASA = u"LANDRAS"_s;
    }));
    withLitterForm(u"insert"_s, [&](ui::FormWindow &form) {
        EXPECT_TRUE(enter(form, SF::TETOVIRO, u"2001"_s));
        EXPECT_EQ(form.record<SPRAS>().SH_VLAO.trimmed(), u"0002"_s);
        EXPECT_EQ(form.record<SPRAS>().ORASA.trimmed(), u"LANDRAS"_s);
        // A tattoo of no male of the owner: the picker offers the owner's
        // boars; closed without a choice, the refusal says why.
        EXPECT_TRUE(enter(form, SF::SH_VLAO, QString()));
        const qsizetype before = shown().size();
        QStringList offered;
        actOn(u"BrowseNerast"_s, [&](ui::WindowController &c) {
            offered = column(asList(c), 0);
            c.finish(ui::ResponseCode::Cancelled);
        }, [&] { EXPECT_FALSE(enter(form, SF::TETOVIRO, u"2999"_s)); });
        EXPECT_EQ(offered, QStringList{u"103"_s});
        EXPECT_EQ(shown().mid(before),
                  QStringList{u"Neispravna vrednost: TETOVIR: nerast „2999“ nije nađen među nerastima vlasnika krmače "
                              u"„0001“. Nerast se traži po odgajivaču i tetoviru: upišite u ODGAJIAVAČ šifru "
                              u"odgajivača nerasta, kako je upisana u formi svinje pod „Odgajivač“, ili ga izaberite "
                              u"dugmetom „...“ pored tetovira."_s});
        form.pressCancel();
    });
}

TEST_P(SvinjeLitters, TheTwinFormChangesWeaningOnlyAndKeepsANumberedWeaning)
{
    litter(kFarrowing, u"1"_s);
    exec(u"UPDATE {SPRAS} SET KNJIGA = 'RP03', REDBR = 17, REGZAL = 4"_s);
    currentLitter();
    EXPECT_EQ(callWindow(u"UpdateSvaPrasenja"_s, RequestCode::Insert), ResponseCode::Cancelled);
    callWindow(u"UpdateSvaPrasenja"_s, RequestCode::Change, [&](ui::WindowController &c) {
        ui::FormWindow &form = asForm(c);
        EXPECT_FALSE(form.field(SF::DATUMZ)->widget()->isEnabled());
        EXPECT_FALSE(form.field(SF::TETOVIRO));
        EXPECT_TRUE(enter(form, SF::PRIMEDBA, u"ok"_s));
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(rows(u"SELECT KNJIGA, REDBR, PRIMEDBA FROM {SPRAS}"_s), QStringList{u"RP03|17|ok"_s});
}

TEST_P(SvinjeLitters, TheSelectionTabKeepsTheLittersChosenAnimals)
{
    svinje::registerTestingProcedures(registry);
    litter(kFarrowing, u"1"_s);
    exec(u"UPDATE {SPRAS} SET SH_VLAO = '0001', TETOVIRO = '103', ORASA = 'LANDRAS'"_s);
    exec(u"UPDATE {SVINJE} SET KLASA = 'Ia', SI = 120 WHERE TETOVIR = '103'"_s);
    for (int t : {5, 3})
        exec(u"INSERT INTO {ODABRANO} (SH_VLAM, TETOVIRM, DATUM, TETOVIR, POL) VALUES ('0001', '101', :d, :t, 'M')"_s,
             {{u"d"_s, kFarrowing}, {u"t"_s, t}});
    exec(u"INSERT INTO {ODABRANO} (SH_VLAM, TETOVIRM, DATUM, TETOVIR, POL) VALUES ('0001', '101', :d, 4, 'M')"_s,
         {{u"d"_s, kFarrowing - 200}});
    currentSow();
    windows->record<SVINJE>().RASA = u"VELIKI JORKSIR"_s;
    currentLitter();
    callWindow(u"UpdateSPRAS"_s, RequestCode::Change, [&](ui::WindowController &c) {
        ui::FormWindow &form = asForm(c);
        auto *table = form.widget()->window()->findChild<QTableView *>(u"selection"_s);
        ASSERT_TRUE(table);
        const auto tattoos = [table] {
            QStringList out;
            for (int r = 0; r < table->model()->rowCount(); ++r)
                out << table->model()->index(r, 0).data().toString().trimmed();
            return out;
        };
        EXPECT_EQ(tattoos(), (QStringList{u"3"_s, u"5"_s}));   // another litter's animal is not listed
        actOn(u"UpdateOdabrano"_s, [&](ui::WindowController &o) {
            EXPECT_TRUE(enter(asForm(o), ODABRANO::Field::TETOVIR, u"9"_s));
            EXPECT_TRUE(asForm(o).pressOk());
        }, [&] { form.widget()->window()->findChild<QPushButton *>(u"insertSelected"_s)->click(); });
        EXPECT_EQ(tattoos(), (QStringList{u"3"_s, u"5"_s, u"9"_s}));
        EXPECT_EQ(table->currentIndex().row(), 2);   // on the animal added
        EXPECT_EQ(form.widget()->window()->findChild<QLabel *>(u"UKODABRANO"_s)->text(), u"3"_s);
        // The locator finds the tattoo typed, within the litter.
        auto *locator = form.widget()->window()->findChild<QLineEdit *>(u"selectionLocator"_s);
        ASSERT_TRUE(locator);
        QTest::keyClicks(locator, u"5"_s);
        EXPECT_EQ(table->currentIndex().row(), 1);
        // Changed through its form, the animal highlighted.
        actOn(u"UpdateOdabrano"_s, [&](ui::WindowController &o) {
            EXPECT_EQ(asForm(o).record<ODABRANO>().TETOVIR, 5);
            asForm(o).pressCancel();
        }, [&] { form.widget()->window()->findChild<QPushButton *>(u"changeSelected"_s)->click(); });
        // A column moved is kept for the next opening.
        table->horizontalHeader()->moveSection(table->horizontalHeader()->visualIndex(1), 0);
        form.pressCancel();
    });
    EXPECT_EQ(rows(u"SELECT POL, ORASA, MRASA, O_KLASA FROM {ODABRANO} WHERE TETOVIR = 9"_s),
              QStringList{u"Ž|LANDRAS|VELIKI JORKSIR|Ia"_s});
    callWindow(u"UpdateSPRAS"_s, RequestCode::View, [&](ui::WindowController &c) {
        auto *table = asForm(c).widget()->window()->findChild<QTableView *>(u"selection"_s);
        ASSERT_TRUE(table);
        EXPECT_EQ(table->horizontalHeader()->visualIndex(1), 0);   // "ID" first
        asForm(c).pressCancel();
    });
}

// A litter only viewed still lists its chosen animals to be read through
// (the list scrolls and its locator finds), but offers none of them to change.
TEST_P(SvinjeLitters, AViewedLittersChosenAnimalsAreReadButNotChanged)
{
    litter(kFarrowing, u"1"_s);
    for (int t = 1; t <= 30; ++t)
        exec(u"INSERT INTO {ODABRANO} (SH_VLAM, TETOVIRM, DATUM, TETOVIR, POL) VALUES ('0001', '101', :d, :t, 'M')"_s,
             {{u"d"_s, kFarrowing}, {u"t"_s, t}});
    currentSow();
    currentLitter();
    callWindow(u"UpdateSPRAS"_s, RequestCode::View, [&](ui::WindowController &c) {
        QWidget *window = asForm(c).widget()->window();
        auto *table = window->findChild<QTableView *>(u"selection"_s);
        ASSERT_TRUE(table);
        EXPECT_TRUE(table->isEnabled());
        EXPECT_TRUE(window->findChild<QLineEdit *>(u"selectionLocator"_s)->isEnabled());
        for (const char *name : {"insertSelected", "changeSelected", "deleteSelected"})
            EXPECT_FALSE(window->findChild<QPushButton *>(QLatin1String(name))->isEnabled()) << name;
        asForm(c).pressCancel();
    });
}

// A litter whose young animals are chosen for the test keeps its day: the
// change is refused in the platform's words and the form stays open.
TEST_P(SvinjeLitters, ALitterWithChosenAnimalsKeepsItsDay)
{
    litter(kFarrowing, u"1"_s);
    exec(u"UPDATE {SPRAS} SET SH_VLAO = '0001', TETOVIRO = '103'"_s);
    exec(u"INSERT INTO {ODABRANO} (SH_VLAM, TETOVIRM, DATUM, TETOVIR, POL) VALUES ('0001', '101', :d, 5, 'M')"_s,
         {{u"d"_s, kFarrowing}});
    currentSow();
    currentLitter();
    callWindow(u"UpdateSPRAS"_s, RequestCode::Change, [&](ui::WindowController &c) {
        ui::FormWindow &form = asForm(c);
        EXPECT_TRUE(enter(form, SF::DATUM, u"02.06.2024"_s));
        EXPECT_FALSE(form.pressOk());
        ASSERT_EQ(shown().size(), 1);
        EXPECT_TRUE(shown().at(0).contains(u"ODABRANO"_s)) << shown().at(0).toStdString();   // the relation's own words
        form.pressCancel();
    });
    EXPECT_EQ(rows(u"SELECT DATUM FROM {SPRAS}"_s), QStringList{QString::number(kFarrowing)});
}

// The boar's picker stands in his tattoo's row, and a litter only viewed
// offers no pick.
TEST_P(SvinjeLitters, TheBoarsPickerStandsBesideHisTattooAndRestsInView)
{
    litter(core::dayNumber(2024, 9, 1), u"L1"_s);
    for (const auto &[button, usable] : {std::pair{u"insert"_s, true}, std::pair{u"view"_s, false}}) {
        SCOPED_TRACE(button.toStdString());
        withLitterForm(button, [&](ui::FormWindow &form) {
            auto *pick = form.widget()->window()->findChild<QAbstractButton *>(u"pickBoar"_s);
            ASSERT_TRUE(pick);
            EXPECT_TRUE(form.field(SF::TETOVIRO)->besideButtons().contains(pick));
            EXPECT_EQ(pick->isEnabled(), usable);
            form.pressCancel();
        });
    }
}

// The prompts and group captions of a form's tab, in the order they stand
// (the values a form shows beside its fields, named, left out).
QStringList promptsOfTab(ui::FormWindow &form, int tab)
{
    QWidget *page = form.widget()->window()->findChild<QTabWidget *>()->widget(tab);
    QStringList texts;
    for (const QLabel *label : page->findChildren<QLabel *>())
        if (!label->text().trimmed().isEmpty() && (label->objectName().isEmpty() || label->objectName() == "group"_L1))
            texts << label->text();
    return texts;
}

// The first tab of both litter forms, prompt by prompt: the boar's rows under
// their group "NERAST", the second mating and the days of gestation in the
// mating's row with no prompt of their own.
TEST_P(SvinjeLitters, TheLitterFormsShowTheirFirstTabsPrompts)
{
    withLitterForm(u"insert"_s, [&](ui::FormWindow &form) {
        EXPECT_EQ(promptsOfTab(form, 0),
                  (QStringList{u"LEGLO PO REDU:"_s, u"RED.BR.:"_s, u"GODINA:"_s, u"KNJIGA:"_s, u"NERAST"_s,
                               u"ODGAJIAVAČ:"_s, u"TETOVIR:"_s, u"RASA:"_s, u"DATUM PRAŠENJA:"_s, u"DATUM PRIPUSTA:"_s,
                               u"KG:"_s, u"ZIVIH:"_s, u"MRTVIH:"_s, u"DODATO:"_s, u"ODUZETO:"_s, u"MUŠKIH:"_s,
                               u"ŽENSKIH:"_s, u"MUŠKI TETOVIRI OD"_s, u"DO"_s, u"ŽENSKI TETOVIRI OD"_s, u"DO"_s,
                               u"OD IDa"_s, u"DO IDa"_s, u"DATUM ZALUČENJA:"_s, u"SA DANA:"_s, u"KOMADA:"_s, u"KG:"_s,
                               u"PRIMEDBA:"_s}));
        QWidget *matingRow = form.field(SF::DATUMP)->row();
        EXPECT_TRUE(matingRow->isAncestorOf(form.field(SF::PRIPUSTDAT)->widget()));
        EXPECT_TRUE(matingRow->isAncestorOf(form.widget()->window()->findChild<QLabel *>(u"BROJDANA"_s)));
        form.pressCancel();
    });
    litter(kFarrowing, u"1"_s);
    currentLitter();
    callWindow(u"UpdateSvaPrasenja"_s, RequestCode::Change, [&](ui::WindowController &c) {
        EXPECT_EQ(promptsOfTab(asForm(c), 0),
                  (QStringList{u"RED.BR.:"_s, u"GODINA:"_s, u"KNJIGA:"_s, u"DATUM ZALUČENJA:"_s, u"SA DANA:"_s,
                               u"KOMADA:"_s, u"KG:"_s, u"PRIMEDBA:"_s}));
        asForm(c).pressCancel();
    });
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeLitters, HB_ENGINES);

} // namespace
