// The lambing forms on each engine: a lamb entered in the register's form
// saved with its dam's last lambing, its register year, its record number and
// its service day; the yearling made from a changed row; the register's
// service proposal from a mating plan; the duplicate identifier refused; the
// form of one dam entering quadruplets lamb after lamb; the save of the birth
// rows in one transaction, a refused row leaving the dam and the yearling
// unwritten and a refused yearling leaving the lambing saved; a ram's service
// form giving the calendar year in December.

#include "lambingfixture.h"

#include "families/flock/calvings/flockbirthform.h"
#include "ovce/lambing-register/lambingprofile.h"

#include "ovce_dict/tables/OvceAlias.h"
#include "ovce_dict/tables/SPARN.h"
#include "ovce_dict/tables/SPARS.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/form/formfield.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>

using namespace Qt::StringLiterals;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using LambingForm = flock::FlockBirthForm<ovce::LambingRecords>;
using ovce::PJAG;
using P = PJAG::Field;
using ovce_lambing_test::day;

// Adds nothing to LambingTest; it gives the suite its own name, which TEST_P registers the cases
// under and which the instantiation at the end of the namespace must repeat.
class OvceLambingForms : public ovce_lambing_test::LambingTest
{
};

// The dam is typed as RS0000000001 and the ram as RS0000000010, both rows of the fixture's flock.
// What the test reads back afterwards is mostly what nobody typed: register year, service day,
// dam's tattoo and both keys.
TEST_P(OvceLambingForms, ALambSavedWithItsDamsLastLambingYearAndRecordNumber)
{
    const ResponseCode r = callWindow<LambingForm>(u"UpdateJagnjenja"_s, RequestCode::Insert, [&](LambingForm &form) {
        EXPECT_EQ(form.record().POL, u"Ž"_s);
        EXPECT_EQ(form.record().TIP, u"J"_s);
        type(form, P::SH_VLASNIKA, u"0001"_s);
        type(form, P::TETOVIR, u"L1"_s);
        type(form, P::ACS, u"RS0000000100"_s);
        type(form, P::IDM, u"RS0000000001"_s);
        type(form, P::DATUM, u"20.02.25"_s);
        type(form, P::IDO, u"RS0000000010"_s);
        type(form, P::TETOVIR_O, u"R1"_s);
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(r, ResponseCode::Completed);
    // The subtraction is done in the query, so the third column is already the number of days from
    // service to lambing. column() gives one string per row with the values joined by "|", hence
    // the split below.
    const QStringList rows = column(u"SELECT RECNO, GODREG, DATUM - DATUM_O, REGVLASNIK, TETOVIR_M, MKLJUC, OKLJUC FROM {PJAG}"_s);
    ASSERT_EQ(rows.size(), 1);
    const QStringList v = rows.first().split(u'|');
    EXPECT_EQ(v[0].size(), 15);
    // The first five of the fifteen digits are the clock's day number modulo 100000, padded with
    // zeros on the left. They follow 1 March 2025, where the clock stands, not the lambing day
    // that was typed.
    EXPECT_TRUE(v[0].startsWith(QString::number(day(2025, 3, 1) % 100000).rightJustified(5, u'0'))) << v[0].toStdString();
    EXPECT_EQ(v[1], u"2025"_s);
    // No service day was typed, so the form worked it out from the lambing day. For 20 February
    // 2025 the accepted range runs from 21 September 2024 (152 days before) to 25 September 2024
    // (148 days before).
    EXPECT_GE(v[2].toInt(), 148);
    EXPECT_LE(v[2].toInt(), 152);
    // The tattoo E1 and the keys 101 and 201 match the flock rows of the dam and the ram. Only
    // their identifiers and the ram's tattoo were typed, so the form has to look these values up.
    EXPECT_EQ(v.mid(3), (QStringList{u"0001"_s, u"E1"_s, u"101"_s, u"201"_s}));
    // Saving the lamb also writes the dam's row: she stops being a yearling (SILJEZE goes from 1
    // to 0) and JAG_DATUM takes the lambing day.
    EXPECT_EQ(column(u"SELECT SILJEZE, JAG_DATUM FROM {Ovce} WHERE ACS = 'RS0000000001'"_s),
              QStringList{u"0|%1"_s.arg(day(2025, 2, 20))});
    // The ram's sire is the ewe's: the kinship warning at the sire's tattoo,
    // at the checks and at the save.
    EXPECT_EQ(shownMessages().count(u"OO O - Srodstvo? S1"_s), 3) << shownMessages().join(u" / "_s).toStdString();
}

// The legends of the use and of the remark stand as labels of the form, not tips.
TEST_P(OvceLambingForms, TheUseAndTheRemarkShowTheirLegends)
{
    callWindow<LambingForm>(u"UpdateJagnjenja"_s, RequestCode::Insert, [&](LambingForm &form) {
        QStringList labels;
        // findChildren searches the whole widget tree, so a legend is found however deeply the
        // layout nests its label.
        for (const QLabel *label : form.widget()->findChildren<QLabel *>())
            labels << label->text();
        EXPECT_TRUE(labels.contains(u"P-PRIPLOD\nT-TOV\nZ-ZAKLANO\nU-UGINULO\nI-IZLUCENO"_s));
        EXPECT_TRUE(labels.contains(u"X - iz druge OOO, izbaci iz registra"_s));
        // The other half of the rule: the legend must not come back as a tip on the field. The
        // form is then cancelled, so the case saves nothing.
        EXPECT_TRUE(form.FormWindow::field(P::UPOTREBA)->widget()->toolTip().isEmpty());
        form.pressCancel();
    });
}

TEST_P(OvceLambingForms, TheOwnerIsPickedFromTheOwnersList)
{
    expectOwnerPickedFromTheOwnersList(P::SH_VLASNIKA);
}

TEST_P(OvceLambingForms, TheOwnersNameAndTheRegisterOwnerStandWhole)
{
    expectTheOwnersRowWhole();
}

// The three fields go to the shared check in the order owner, ram's tattoo, ram's identifier. A
// tattoo alone does not name one animal across owners, so the owner has to be given with it.
TEST_P(OvceLambingForms, TheRamIsFoundByHisTattooWhenTheFieldIsLeft)
{
    expectSireFoundByHisTattoo(P::SH_VLASNIKA, P::TETOVIR_O, P::IDO);
}

TEST_P(OvceLambingForms, ARefusalLeavesNothingWritten)
{
    // One refused entry for each row. The dates lean on the fixture: the second ewe was born on 1
    // June 2024, after the typed 20.02.24, and the clock stands at 1 March 2025, one day before
    // 02.03.25. In the first case only the sire is left empty.
    struct Case
    {
        // Shown through SCOPED_TRACE, so a failure inside the loop names its case.
        const char *name;
        const char *dam, *sire, *date;
        const char *message;
    } cases[] = {
        {"parents missing", "RS0000000001", "", "20.02.25", "Nisu uneti podaci o roditeljima!"},
        {"before the dam's birth", "RS0000000002", "RS0000000010", "20.02.24", "Datum jagnjenja stariji od majke!"},
        {"in the future", "RS0000000001", "RS0000000010", "02.03.25", "Datum jagnjenja je u budućnosti!"},
        {"a ram as the dam", "RS0000000010", "RS0000000012", "20.02.25",
         "Majka „RS0000000010“ je muško grlo. Upišite ID ženskog grla u polje ID majke ili ga izaberite dugmetom „...“."},
        {"a ewe as the sire", "RS0000000001", "RS0000000002", "20.02.25",
         "Otac „RS0000000002“ je žensko grlo. Upišite ID muškog grla u polje ID oca ili ga izaberite dugmetom „...“."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        callWindow<LambingForm>(u"UpdateJagnjenja"_s, RequestCode::Insert, [&](LambingForm &form) {
            type(form, P::SH_VLASNIKA, u"0001"_s);
            // The identifiers and dates are plain ASCII, so fromLatin1 is enough. The messages
            // hold Serbian letters and quotation marks and have to be read with fromUtf8.
            type(form, P::IDM, QString::fromLatin1(c.dam));
            type(form, P::DATUM, QString::fromLatin1(c.date));
            type(form, P::IDO, QString::fromLatin1(c.sire));
            // A refused OK returns false and leaves the form open, so the user can correct the
            // entry.
            EXPECT_FALSE(form.pressOk());
            EXPECT_TRUE(form.isOpen());
        });
        // Messages pile up over the whole test, so this finds the right one only because each case
        // expects a different text. Two cases sharing a message would need the list cut at the
        // start of each pass.
        EXPECT_TRUE(shownMessages().contains(QString::fromUtf8(c.message))) << shownMessages().join(u" / "_s).toStdString();
        EXPECT_TRUE(column(u"SELECT RECNO FROM {PJAG}"_s).isEmpty());
    }
}

// The identifier must be unique among the lambings. A row being changed must not be taken for its
// own duplicate.
TEST_P(OvceLambingForms, ALambIdentifierOfAnotherRowIsRefusedOnInsertAndChange)
{
    // Both rows are written directly, not through the form, so the identifiers are in place before
    // any check runs.
    ASSERT_TRUE(birth(u"1"_s, u"RS0000000001"_s, day(2024, 3, 1), u"J"_s, [](PJAG &p) { p.ACS = u"RS0000000100"_s; }));
    ASSERT_TRUE(birth(u"2"_s, u"RS0000000002"_s, day(2025, 2, 1), u"J"_s, [](PJAG &p) {
        p.ACS = u"RS0000000200"_s;
        p.IDO = u"RS0000000010"_s;
    }));
    callWindow<LambingForm>(u"UpdateJagnjenja"_s, RequestCode::Insert, [&](LambingForm &form) {
        type(form, P::SH_VLASNIKA, u"0001"_s);
        type(form, P::ACS, u"RS0000000100"_s);
        type(form, P::IDM, u"RS0000000001"_s);
        type(form, P::DATUM, u"20.02.25"_s);
        type(form, P::IDO, u"RS0000000010"_s);
        EXPECT_FALSE(form.pressOk());
    });
    EXPECT_TRUE(shownMessages().contains(u"Duplikat ID broj !"_s));
    // The second row changed to the first one's identifier is refused; kept as it was, it saves.
    for (auto [acs, saved] : {std::pair{"RS0000000100", false}, std::pair{"RS0000000200", true}}) {
        // Reads row 2 again on each pass, so the identifier refused in the first pass is not still
        // in the record when the second one opens the form.
        changing(u"2"_s);
        callWindow<LambingForm>(u"UpdateJagnjenja"_s, RequestCode::Change, [&](LambingForm &form) {
            type(form, P::ACS, QString::fromLatin1(acs));
            // RS0000000100 belongs to row 1 and is refused. RS0000000200 is the row's own
            // identifier, and typing it again has to save.
            EXPECT_EQ(form.pressOk(), saved) << acs;
        });
    }
    // Each row still holds its first identifier, so the refused change did not reach the table.
    EXPECT_EQ(column(u"SELECT ACS FROM {PJAG} ORDER BY RECNO"_s), (QStringList{u"RS0000000100"_s, u"RS0000000200"_s}));
}

TEST_P(OvceLambingForms, AChangedLambBecomesAYearlingOfTheRegister)
{
    // The row is complete on purpose: the yearling is built from it, and the query below compares
    // the tattoo, owner and parents with these values. It is made with "B", and the yearling is
    // expected with BROJJAGNJADI 2.
    ASSERT_TRUE(birth(u"1"_s, u"RS0000000001"_s, day(2025, 2, 10), u"B"_s, [](PJAG &p) {
        p.ACS = u"RS0000000300"_s;
        p.TETOVIR = u"L3"_s;
        p.IDO = u"RS0000000010"_s;
        p.TETOVIR_O = u"R1"_s;
        p.POL = u"M"_s;
        p.RASA = u"PRAMENKA"_s;
        p.DATUM_O = day(2024, 9, 13);
        p.MKLJUC = 101;
        p.OKLJUC = 201;
    }));
    changing(u"1"_s);
    callWindow<LambingForm>(u"UpdateJagnjenja"_s, RequestCode::Change, [&](LambingForm &form) {
        // The yearling box is offered while the lamb's identifier has no row in the register.
        // RS0000000300 is not in the flock, so it must be shown here.
        ASSERT_TRUE(form.yearlingShown());
        form.yearlingBox()->setChecked(true);
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_TRUE(shownMessages().contains(u"Kreirano je šilježe u matičnoj evidenciji!"_s));
    // Owner and breeder both come out as 0001, the dam's owner, and SILJEZE 1 marks the new animal
    // as a yearling.
    EXPECT_EQ(column(u"SELECT TETOVIR, SH_VLASNIKA, ODGAJIVAC, M_ID, O_ID, BROJJAGNJADI, SILJEZE FROM {Ovce} WHERE ACS = "
                     u"'RS0000000300'"_s),
              QStringList{u"L3|0001|0001|RS0000000001|RS0000000010|2|1"_s});
    // Now a sheep of the register, the lamb offers no yearling again.
    callWindow<LambingForm>(u"UpdateJagnjenja"_s, RequestCode::Change,
                            [&](LambingForm &form) { EXPECT_FALSE(form.yearlingShown()); });
}

// A yearling another workstation made while the form was open is refused by
// the register: the lambing is saved, and the refusal says what to do with the
// engine's words after.
TEST_P(OvceLambingForms, AYearlingTheRegisterRefusesIsToldWithTheEnginesWords)
{
    ASSERT_TRUE(birth(u"1"_s, u"RS0000000001"_s, day(2025, 2, 10), u"J"_s, [](PJAG &p) {
        p.ACS = u"RS0000000300"_s;
        p.TETOVIR = u"L3"_s;
        p.IDO = u"RS0000000010"_s;
        p.TETOVIR_O = u"R1"_s;
        p.MANA = u"slab"_s;
    }));
    changing(u"1"_s);
    callWindow<LambingForm>(u"UpdateJagnjenja"_s, RequestCode::Change, [&](LambingForm &form) {
        ASSERT_TRUE(form.yearlingShown());
        form.yearlingBox()->setChecked(true);
        // Inserted through the other session while the form is open, as a second workstation would
        // do it. The order matters: had the row been there before the form opened, the box would
        // not have been offered and nothing could be refused.
        ASSERT_TRUE(datatest::insertRow<ovce::Ovce>(*session, [](ovce::Ovce &o) {
            o.ACS = u"RS0000000300"_s;
            o.TETOVIR = u"L3"_s;
        }));
        // OK still closes the form, because a refused yearling does not undo the lambing.
        EXPECT_TRUE(form.pressOk());
    });
    // The text ends in a line break, and the helper requires the message to be longer than it, so
    // the engine's words must stand on the next line.
    const QString told = u"Greška prilikom kreiranja, grlo nije kreirano! Pokušajte ponovo.\n"_s;
    expectToldWithTheEnginesWords(told);
    EXPECT_EQ(column(u"SELECT MANA FROM {PJAG} WHERE RECNO = '1'"_s), QStringList{u"slab"_s});
}

TEST_P(OvceLambingForms, TheLambingDayProposesTheServiceFromTheMatingPlan)
{
    const qint32 lambed = day(2025, 2, 20);
    // The plan takes two rows: SPARN holds the ram and his period, SPARS the ewe assigned to him.
    // They agree in ram, year, quarter and first day.
    ASSERT_TRUE(datatest::insertRow<ovce::SPARN>(*session, [&](ovce::SPARN &n) {
        n.ID = u"RS0000000010"_s;
        n.GODINA = 2024;
        n.KVARTAL = 3;
        // With lambing on 20 February 2025 the period runs from 3 September (170 days before) to 3
        // October 2024 (140 days before).
        n.ODDANA = lambed - 170;
        n.DODANA = lambed - 140;
    }));
    ASSERT_TRUE(datatest::insertRow<ovce::SPARS>(*session, [&](ovce::SPARS &s) {
        s.ID = u"RS0000000010"_s;
        s.GODINA = 2024;
        s.KVARTAL = 3;
        s.ODDANA = lambed - 170;
        s.ID_OVCE = u"RS0000000001"_s;
    }));
    // Nothing is saved here; the proposal is read from the form's record as soon as the fields are
    // accepted.
    callWindow<LambingForm>(u"UpdateJagnjenja"_s, RequestCode::Insert, [&](LambingForm &form) {
        type(form, P::IDM, u"RS0000000001"_s);
        // type() alone does not set off the proposal in this case; accept() stands for leaving the
        // field. The dam goes first, since the lambing day can be matched to a plan only once the
        // ewe is known.
        ASSERT_TRUE(form.FormWindow::field(P::IDM)->accept());
        type(form, P::DATUM, u"20.02.25"_s);
        ASSERT_TRUE(form.FormWindow::field(P::DATUM)->accept());
        // 153 days back and 5 forward is 148 days before lambing, 25 September 2024, which lies
        // inside the plan's period.
        EXPECT_EQ(form.record().DATUM_O, lambed - 153 + 5);
        EXPECT_EQ(form.record().IDO.trimmed(), u"RS0000000010"_s);
        EXPECT_EQ(form.record().TETOVIR_O.trimmed(), u"R1"_s);
        EXPECT_EQ(form.record().OKLJUC, 201);
    });
    // The expected days go through a picture as well, so the text is built from the same day
    // numbers as the plan rows.
    const core::Picture &d5 = core::Picture::cached(u"@D5"_s);
    EXPECT_TRUE(shownMessages().contains(u"OVAN:RS0000000010 SPARENA:"_s + d5.format(lambed - 170) + u"-"_s
                                         + d5.format(lambed - 140)))
        << shownMessages().join(u" / "_s).toStdString();
}

TEST_P(OvceLambingForms, TheDamsFormEntersQuadrupletsLambAfterLamb)
{
    // The dam's form takes its ewe from the current animal, so this must be set before the window
    // is called; IDM is then filled without typing.
    currentAnimal(u"RS0000000001"_s);
    int lambsShown = 0;
    const ResponseCode r = callWindow<LambingForm>(u"UpdatePJAG"_s, RequestCode::Insert, [&](LambingForm &form) {
        EXPECT_EQ(form.record().IDM.trimmed(), u"RS0000000001"_s);
        EXPECT_EQ(form.record().UPOTREBA, u"P"_s);
        type(form, P::TETOVIR, u"Q1"_s);
        type(form, P::DATUM, u"20.02.25"_s);
        type(form, P::IDO, u"RS0000000010"_s);
        type(form, P::TIP, u"4"_s);
        // With TIP 4 an OK that returns false means "next lamb", not a refusal. Lambs 1 to 3 save
        // and keep the form open, and the fourth closes it.
        for (int lamb = 1; lamb <= 4; ++lamb) {
            if (lamb > 1) {
                EXPECT_EQ(form.lambOfLitter(), lamb);
                EXPECT_EQ(form.record().TIP, u"4"_s);
                EXPECT_EQ(form.record().DATUM, day(2025, 2, 20));
                ++lambsShown;
                // The type and the day carry over from lamb to lamb, but the tattoo belongs to one
                // animal and is typed anew.
                type(form, P::TETOVIR, u"Q%1"_s.arg(lamb));
            }
            const bool closed = form.pressOk();
            EXPECT_EQ(closed, lamb == 4) << lamb;
            if (closed)
                break;
        }
    });
    EXPECT_EQ(r, ResponseCode::Completed);
    // Lambs 2, 3 and 4 each passed through the checks above; without this count a form that closed
    // early could skip them.
    EXPECT_EQ(lambsShown, 3);
    EXPECT_EQ(column(u"SELECT TETOVIR, TIP FROM {PJAG} ORDER BY TETOVIR"_s),
              (QStringList{u"Q1|4"_s, u"Q2|4"_s, u"Q3|4"_s, u"Q4|4"_s}));
}

// Drives the save service without a form, so that each write can be made to fail on its own. The
// steps build on each other: the lambing saved in the second one is what makes the third a
// duplicate.
TEST_P(OvceLambingForms, TheSaveIsOneTransaction)
{
    const flock::FlockBirthProfile &p = ovce::lambingProfile();
    data::Session &s = *windows;
    // Builds the yearling's write for a given identifier. The identifier is captured by value
    // because the closure outlives the call; the session is captured by reference and must outlive
    // the write.
    auto yearling = [&s](const QString &acs) {
        return [&s, acs] {
            ovce::OvceAlias &y = s.record<ovce::OvceAlias>();
            // Clears the record first, so no value of an earlier attempt goes into the new row.
            // The alias has a record of its own, which leaves the one of Ovce untouched.
            y = ovce::OvceAlias();
            y.ACS = acs;
            y.SILJEZE = 1;
            data::TableAccess &t = s.access<ovce::OvceAlias>();
            if (data::Result r = t.open(); !r)
                return r;
            return t.insert();
        };
    };
    ASSERT_TRUE(s.access<PJAG>().open());
    flock::FlockBirthSave service(s, ovce::lambingTables(), p);
    // A refused row leaves the dam as she was and makes no yearling.
    flock::FlockBirthWrite w{.insert = true, .rowId = u"1"_s, .young = u"RS0000000400"_s, .dam = u"RS0000000001"_s,
                              .day = day(2025, 2, 20)};
    w.writeYearling = yearling(u"RS0000000400"_s);
    // Fails without touching the database, so whatever is found changed afterwards was written by
    // the save itself.
    w.writeRow = [] { return data::Result(data::Error(-1, u"refused"_s)); };
    EXPECT_FALSE(service.save(w).saved());
    // Still a yearling with no lambing day: 1 and 0 are her values from the fixture.
    EXPECT_EQ(column(u"SELECT SILJEZE, JAG_DATUM FROM {Ovce} WHERE ACS = 'RS0000000001'"_s), QStringList{u"1|0"_s});
    EXPECT_TRUE(column(u"SELECT ACS FROM {Ovce} WHERE ACS = 'RS0000000400'"_s).isEmpty());
    // A yearling that exists already is refused on its own: the lambing is saved.
    w.writeYearling = yearling(u"RS0000000002"_s);
    // Inserts through the session the service was given, so the row belongs to the same
    // transaction as the dam's update.
    w.writeRow = [&] {
        return datatest::insertRow<PJAG>(s, [](PJAG &r) {
                   r.RECNO = u"1"_s;
                   r.SH_VLASNIKA = u"0001"_s;
                   r.ACS = u"RS0000000400"_s;
                   r.IDM = u"RS0000000001"_s;
               })
                   ? data::Result()
                   : data::Result(data::Error(-1, u"row"_s));
    };
    const flock::FlockBirthResult saved = service.save(w);
    EXPECT_TRUE(saved.saved());
    // saved() stays true and the yearling's failure is reported apart, so a caller has to look at
    // both.
    EXPECT_TRUE(saved.yearlingFailed);
    EXPECT_EQ(column(u"SELECT SILJEZE, JAG_DATUM FROM {Ovce} WHERE ACS = 'RS0000000001'"_s),
              QStringList{u"0|%1"_s.arg(day(2025, 2, 20))});
    EXPECT_EQ(column(u"SELECT RECNO FROM {PJAG}"_s), QStringList{u"1"_s});
    // The identifier is checked again in the save: a second workstation's lamb is refused.
    flock::FlockBirthWrite again = w;
    // Only the row number changes; the young one is still RS0000000400, which the saved row
    // already holds. The refusal therefore comes from the identifier.
    again.rowId = u"2"_s;
    again.writeYearling = {};
    const flock::FlockBirthResult refused = service.save(again);
    EXPECT_TRUE(refused.duplicate);
    EXPECT_EQ(refused.message, u"Duplikat ID broj !"_s);
    // An identifier the save cannot check is not saved on trust.
    flock::FlockBirthTables unreadable = ovce::lambingTables();
    unreadable.births.table = u"KPROD"_s;   // a work table no run has made
    flock::FlockBirthSave blind(s, unreadable, p);
    flock::FlockBirthWrite third = again;
    third.rowId = u"3"_s;
    // An unused identifier, so this refusal cannot be mistaken for a duplicate.
    third.young = u"RS0000000500"_s;
    bool written = false;
    third.writeRow = [&written] {
        written = true;
        return data::Result();
    };
    EXPECT_FALSE(blind.save(third).saved());
    // The check runs before the row is written, so when it cannot be made, writeRow is not even
    // called.
    EXPECT_FALSE(written);
    EXPECT_FALSE(blind.readFailure());
    // The record number: 15 digits, drawn again while a row holds it.
    EXPECT_EQ(service.newRowId(*clock).size(), 15);
}

// A lambing the database refuses, in the register's form and in a dam's: told
// in Serbian (not saved, what was typed kept, what to do), then the engine's
// words; the form stays open and nothing is written.
TEST_P(OvceLambingForms, ARefusedSaveIsToldInSerbianThenTheEnginesWords)
{
    ASSERT_TRUE(windows->access<PJAG>().open());   // the table the rule is made on
    // From here on the engine itself turns down every insert into PJAG, so the entry passes the
    // form's checks and fails only at the write.
    refuseStatements(u"PJAG"_s, u"INSERT"_s, QString(), u"refused by the engine"_s);
    currentAnimal(u"RS0000000001"_s);
    const QString told = u"Podaci nisu upisani: baza podataka nije prihvatila upis. Ono što ste uneli ostalo je u "
                         u"formi. Proverite vezu sa bazom i pokušajte ponovo.\n"_s;
    for (const char *name : {"UpdateJagnjenja", "UpdatePJAG"}) {
        SCOPED_TRACE(name);
        // Messages of the first form remain in the list. Counting them beforehand lets the second
        // pass look only at its own.
        const qsizetype said = messages->messages().size();
        bool open = false;
        callWindow<LambingForm>(QString::fromLatin1(name), RequestCode::Insert, [&](LambingForm &form) {
            type(form, P::SH_VLASNIKA, u"0001"_s);
            type(form, P::TETOVIR, u"L1"_s);
            type(form, P::IDM, u"RS0000000001"_s);
            type(form, P::DATUM, u"20.02.25"_s);
            type(form, P::IDO, u"RS0000000010"_s);
            type(form, P::TETOVIR_O, u"R1"_s);
            EXPECT_FALSE(form.pressOk());
            // Noted before the cancel, since that closes the form and the state could no longer be
            // read afterwards.
            open = form.isOpen();
            form.pressCancel();
        });
        EXPECT_TRUE(open);
        const QStringList shown = shownMessages().mid(said);
        const auto it = std::find_if(shown.begin(), shown.end(), [&](const QString &m) { return m.startsWith(told); });
        ASSERT_NE(it, shown.end()) << shown.join(u" / "_s).toStdString();
        // told ends with its only line break, so everything after the first one is what the engine
        // said.
        EXPECT_TRUE(it->section(u'\n', 1).contains(u"refused by the engine"_s)) << it->toStdString();
    }
    EXPECT_TRUE(column(u"SELECT RECNO FROM {PJAG}"_s).isEmpty());
}

TEST_P(OvceLambingForms, TheServiceFormGivesTheCalendarYear)
{
    // The service form is driven through the plain FormWindow. It opens with the sex already set
    // to M, as the row is entered for a ram.
    callWindow<ui::FormWindow>(u"UpdatePripust"_s, RequestCode::Insert, [&](ui::FormWindow &form) {
        auto &r = form.record<PJAG>();
        EXPECT_EQ(r.POL, u"M"_s);
        form.field(P::DATUM)->typeText(u"15.12.24"_s);
        EXPECT_TRUE(form.field(P::DATUM)->accept());
        EXPECT_TRUE(form.pressOk());
    });
    // The year follows the typed 15.12.24 and not the clock, which stands in 2025. The record
    // number has the same 15 digits as a lambing's.
    EXPECT_EQ(column(u"SELECT GODREG, LENGTH(RECNO) FROM {PJAG}"_s), QStringList{u"2024|15"_s});
}

// An inactive owner is told of on a new lambing whether typed or picked with the button.
TEST_P(OvceLambingForms, AnInactiveOwnerPickedWithTheButtonIsToldOf)
{
    data::Statement inactive(*this->session, u"UPDATE {VLASNICI} SET NEAKTIVAN = 1 WHERE SH_VLASNIKA = '0002'"_s);
    ASSERT_TRUE(inactive.exec());
    // Replaces the owners' list with a procedure that picks 0002 at once. It runs on the caller's
    // session, so the owner it leaves in the record is the one the form reads.
    registry.add(u"BrowseVLASNICI"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &) {
                     windows->record<ovce::VLASNICI>().SH_VLASNIKA = u"0002"_s;
                     return ui::ResponseCode::Completed;
                 });
    callWindow<LambingForm>(u"UpdateJagnjenja"_s, RequestCode::Insert, [&](LambingForm &form) {
        form.FormWindow::field(P::SH_VLASNIKA)->lookupButton()->click();
        EXPECT_EQ(form.record().SH_VLASNIKA.trimmed(), u"0002"_s);
        form.pressCancel();
    });
    // Exactly once: the pick must give the warning, and must not give it a second time when the
    // value is put into the field.
    EXPECT_EQ(shownMessages().count(u"Vlasnik nije aktivan!"_s), 1) << shownMessages().join(u" / "_s).toStdString();
}

// Runs each case once per engine in HB_ENGINES. GoogleTest does not run TEST_P cases without an
// instantiation.
INSTANTIATE_TEST_SUITE_P(Engines, OvceLambingForms, HB_ENGINES);

} // namespace
