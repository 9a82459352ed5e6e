// Foalings and their books driven as a user drives them, on every engine:
// the mating look-up's window of 350 to 310 days, a new foaling primed from
// its dam and taking at OK the mating found over what was typed, an unknown
// sire refused, the lists of the period (both ends in) and of a book
// (unnumbered first, the she-donkeys' print by the book's name), and the
// books without a blank code, deleted when only foalings name them.

#include "registersfixture.h"

#include "konji/registers/foalings.h"

#include "rudiv_dict/tables/KONJIAlias.h"
#include "rudiv_dict/tables/Knjige.h"
#include "rudiv_dict/tables/PRIPUST.h"
#include "rudiv_dict/tables/RASE.h"
#include "rudiv_dict/tables/ZDREB.h"

#include "platform/core/daynumber.h"
#include "platform/data/exec.h"
#include "platform/ui/form/formfield.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;
using namespace rudivhorsetest;
using namespace rudivregisterstest;
using ui::RequestCode;
using ui::ResponseCode;

namespace rudiv_foalings_test {
namespace {

using namespace rudiv;
using Z = ZDREBLJ::Field;

class RudivFoalings : public RegistersFixture
{
protected:
    void SetUp() override
    {
        RegistersFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        exec(u"UPDATE {KONJI} SET DATUM = :born WHERE MIKROCIP IN (:a, :b)"_s,
             {{u"born"_s, core::dayNumber(2014, 4, 2)}, {u"a"_s, horse(1).chip}, {u"b"_s, horse(3).chip}});
    }
    void mating(const QString &dam, qint32 day, const QString &stallion)
    {
        ASSERT_TRUE(datatest::insertRow<PRIPUST>(*session, [&](PRIPUST &p) {
            p.REC_NO = u"%1-%2"_s.arg(dam).arg(day);
            p.MIKROCIP = stallion;
            p.CIP_KOBILA = dam;
            p.DATUM_P = day;
        }));
    }
    void foaling(const QString &key, qint32 born, const QString &book, int year, int number)
    {
        ASSERT_TRUE(datatest::insertRow<ZDREBLJ>(*session, [&](ZDREBLJ &z) {
            z.RECNO = key;
            z.MAJKA_CIP = u"M-"_s + key;
            z.MAJKA_IME = u"Majka "_s + key;
            z.DATUM_R = born;
            z.KNJIGA = book;
            z.GODINA = qint16(year);
            z.REGBR = number;
        }));
    }
    // The period dialog answered as completed with `from` to `to`.
    void periodIs(qint32 from, qint32 to)
    {
        stub = [this, from, to](const QString &name, const ui::ProcedureCall &) {
            if (name != "OdDoDatuma"_L1)
                return ResponseCode::Cancelled;
            ui::Period p = state->period();
            p.from = from;
            p.to = to;
            state->setPeriod(p);
            return ResponseCode::Completed;
        };
        stubOut(u"OdDoDatuma"_s);
    }
};

// The earliest mating from 350 to 310 days before the foaling, both ends in.
TEST_P(RudivFoalings, TheMatingLookUpTakesTheEarliestMatingOf350To310DaysBefore)
{
    const qint32 d = core::dayNumber(2024, 5, 1);
    const struct
    {
        const char *dam;
        QList<int> before;   // the matings, in days before the foaling
        int found;           // the one taken, 0: none
    } cases[] = {{"A", {350}, 350}, {"B", {351}, 0},      {"C", {310}, 310},
                 {"D", {309}, 0},   {"E", {320, 345}, 345}, {"F", {300, 400}, 0}};
    for (const auto &c : cases)
        for (int days : c.before)
            mating(QString::fromLatin1(c.dam), d - days, horse(3).chip);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dam);
        const std::optional<Mating> m = matingOfFoaling(*session, QString::fromLatin1(c.dam), d);
        if (c.found == 0) {
            EXPECT_FALSE(m.has_value());
            continue;
        }
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(m->day, d - c.found);
        EXPECT_EQ(m->stallion, horse(3).chip);
    }
}

// A new foaling of mare 1: her name, "M" and her breed; the sire and date
// typed give way at OK to the mating 320 days before, whose sire's name and
// year follow; the owners typed give way to hers; the key is today and the clock.
TEST_P(RudivFoalings, ANewFoalingIsPrimedFromItsDamAndTakesItsMatingAtOk)
{
    const qint32 d = core::dayNumber(2024, 5, 1);
    mating(horse(1).chip, d - 320, horse(3).chip);
    horseInBuffer(horse(1).chip);
    EXPECT_EQ(callWindow(u"UpdateZDREBLJ"_s, RequestCode::Insert, [&](ui::WindowController &c) {
                  ui::FormWindow &f = uitest::asForm(c);
                  auto &z = dynamic_cast<UpdateZDREBLJ &>(c).record();
                  EXPECT_EQ(z.MAJKA_CIP, horse(1).chip);
                  EXPECT_EQ(z.MAJKA_IME, horse(1).name);
                  EXPECT_EQ(z.POL, u"M"_s);
                  EXPECT_EQ(z.RASA, horse(1).breed);
                  EXPECT_TRUE(uitest::enter(f, Z::DATUM_R, u"01/05/2024"_s));
                  EXPECT_EQ(z.DATUM_O, d - 320);
                  EXPECT_EQ(z.OTAC_CIP, horse(3).chip);
                  EXPECT_TRUE(uitest::enter(f, Z::OTAC_CIP, horse(6).chip));
                  EXPECT_EQ(z.OTAC_IME, horse(6).name);
                  EXPECT_TRUE(uitest::enter(f, Z::DATUM_O, u"01/07/2023"_s));
                  EXPECT_TRUE(uitest::enter(f, Z::SH_VLASNIKA, u"0003"_s));
                  EXPECT_TRUE(uitest::enter(f, Z::REGVLASNIK, u"0003"_s));
                  EXPECT_TRUE(f.pressOk());
              }),
              ResponseCode::Completed);
    EXPECT_EQ(rows(u"SELECT DATUM_O, OTAC_CIP, OTAC_IME, OTAC_GODINA, SH_VLASNIKA, REGVLASNIK, MAJKA_GODINA, RECNO, "
                   u"REG_OOO, REGBR FROM {ZDREBLJ} WHERE MAJKA_CIP = :dam"_s,
                   {{u"dam"_s, horse(1).chip}}),
              QStringList{u"%1|%2|%3|2014|0001|0001|2014|%4%5|OOO Ljubičevo|0"_s.arg(d - 320)
                              .arg(horse(3).chip, horse(3).name)
                              .arg(clock->today(), 5, 10, QLatin1Char('0'))
                              .arg(clock->clockNow(), 7, 10, QLatin1Char('0'))});
}

// Matings that cannot be read (another user's work holds them locked) are
// not taken for none: the user is told that the date and sire typed stay;
// once the lock is gone, OK takes the mating found as ever.
TEST_P(RudivFoalings, MatingsHeldByAnotherUserAreToldAndKeepWhatWasTyped)
{
    const qint32 d = core::dayNumber(2024, 5, 1);
    mating(horse(1).chip, d - 320, horse(3).chip);
    const bool sqlite = std::string(GetParam()) == "sqlite";
    // The windows wait a moment for the lock, not the ten seconds of a user.
    ASSERT_TRUE(data::exec(*windows, sqlite ? u"PRAGMA busy_timeout = 200"_s : u"SET lock_timeout = 200"_s));
    horseInBuffer(horse(1).chip);
    answerMessages();
    EXPECT_EQ(callWindow(u"UpdateZDREBLJ"_s, RequestCode::Insert, [&](ui::WindowController &c) {
                  ui::FormWindow &f = uitest::asForm(c);
                  auto &z = dynamic_cast<UpdateZDREBLJ &>(c).record();
                  EXPECT_TRUE(uitest::enter(f, Z::OTAC_CIP, horse(6).chip));
                  EXPECT_TRUE(uitest::enter(f, Z::DATUM_O, u"01/07/2023"_s));
                  // The other user: a write held open on the matings.
                  ASSERT_TRUE(data::exec(*session, sqlite ? u"BEGIN EXCLUSIVE"_s : u"BEGIN"_s));
                  if (!sqlite) {
                      ASSERT_TRUE(data::exec(*session, u"LOCK TABLE {PRIPUST} IN ACCESS EXCLUSIVE MODE"_s));
                  }
                  EXPECT_TRUE(uitest::enter(f, Z::DATUM_R, u"01/05/2024"_s));
                  ASSERT_TRUE(data::exec(*session, u"ROLLBACK"_s));
                  EXPECT_EQ(z.DATUM_O, core::dayNumber(2023, 7, 1));
                  EXPECT_EQ(z.OTAC_CIP, horse(6).chip);
                  EXPECT_TRUE(f.pressOk());
              }),
              ResponseCode::Completed);
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().first().startsWith(u": Pripusti kobile nisu pročitani: datum pripusta i pastuv ostaju kako su uneti, "
                                           u"proverite ih.\n"_s))
        << shown().first().toStdString();
    EXPECT_EQ(rows(u"SELECT DATUM_O, OTAC_CIP FROM {ZDREBLJ} WHERE MAJKA_CIP = :dam"_s, {{u"dam"_s, horse(1).chip}}),
              QStringList{u"%1|%2"_s.arg(d - 320).arg(horse(3).chip)});
}

// An unknown sire opens the stallion picker again at OK; cancelled, nothing
// is saved. On a change the sire's name stays, and a new date finds no mating.
TEST_P(RudivFoalings, AnUnknownSireIsRefusedAndAChangeKeepsTheSiresName)
{
    stubOut(u"IzaberiPastuva"_s);
    horseInBuffer(horse(2).chip);
    EXPECT_EQ(callWindow(u"UpdateZDREBLJ"_s, RequestCode::Insert, [&](ui::WindowController &c) {
                  ui::FormWindow &f = uitest::asForm(c);
                  EXPECT_TRUE(uitest::enter(f, Z::DATUM_R, u"01/05/2024"_s));
                  EXPECT_FALSE(uitest::enter(f, Z::OTAC_CIP, u"999"_s));
                  started.clear();
                  EXPECT_FALSE(f.pressOk());
                  EXPECT_EQ(started, QStringList{u"IzaberiPastuva"_s});
              }),
              ResponseCode::Cancelled);
    EXPECT_TRUE(rows(u"SELECT RECNO FROM {ZDREBLJ} WHERE MAJKA_CIP = :dam"_s, {{u"dam"_s, horse(2).chip}}).isEmpty());

    mating(horse(2).chip, core::dayNumber(2023, 6, 1), horse(3).chip);
    ZDREBLJ &z = windows->record<ZDREBLJ>();
    z = ZDREBLJ();
    ASSERT_TRUE(datatest::insertRow<ZDREBLJ>(*session, [&](ZDREBLJ &r) {
        r.MAJKA_CIP = horse(2).chip;
        r.DATUM_R = core::dayNumber(2024, 1, 1);
        r.RECNO = u"k1"_s;
        r.OTAC_IME = u"Stari"_s;
    }));
    z.MAJKA_CIP = horse(2).chip;
    z.DATUM_R = core::dayNumber(2024, 1, 1);
    z.RECNO = u"k1"_s;
    ASSERT_TRUE(windows->access<ZDREBLJ>().open());
    ASSERT_TRUE(windows->access<ZDREBLJ>().fetch(ZDREBLJ::Key::PO_MAJCI));
    EXPECT_EQ(callWindow(u"UpdateZDREBLJ"_s, RequestCode::Change, [&](ui::WindowController &c) {
                  ui::FormWindow &f = uitest::asForm(c);
                  EXPECT_TRUE(uitest::enter(f, Z::DATUM_R, u"01/05/2024"_s));
                  EXPECT_TRUE(uitest::enter(f, Z::OTAC_CIP, horse(6).chip));
                  EXPECT_TRUE(f.pressOk());
              }),
              ResponseCode::Completed);
    EXPECT_EQ(rows(u"SELECT DATUM_O, OTAC_CIP, OTAC_IME FROM {ZDREBLJ} WHERE RECNO = 'k1'"_s),
              QStringList{u"0|%1|Stari"_s.arg(horse(6).chip)});
}

// The mating found at OK gives its sire as one typed: a stallion no longer in
// the register opens the picker, and cancelled, nothing is saved; picked, the
// foaling takes the stallion picked with his name.
TEST_P(RudivFoalings, AMatingsSireNoLongerInTheRegisterIsAskedForAtOk)
{
    const qint32 d = core::dayNumber(2024, 5, 1);
    mating(horse(2).chip, d - 320, u"999000000000001"_s);
    horseInBuffer(horse(2).chip);
    bool pick = false;
    stub = [&](const QString &name, const ui::ProcedureCall &call) {
        if (name != "IzaberiPastuva"_L1 || !pick)
            return ResponseCode::Cancelled;
        call.session->record<KONJIAlias>().MIKROCIP = horse(6).chip;
        return ResponseCode::Completed;
    };
    stubOut(u"IzaberiPastuva"_s);
    for (const bool picked : {false, true}) {
        SCOPED_TRACE(picked ? "picked" : "cancelled");
        pick = picked;
        windows->record<ZDREBLJ>() = ZDREBLJ();
        const ResponseCode response = callWindow(u"UpdateZDREBLJ"_s, RequestCode::Insert, [&](ui::WindowController &c) {
            ui::FormWindow &f = uitest::asForm(c);
            EXPECT_TRUE(uitest::enter(f, Z::DATUM_R, u"01/05/2024"_s));
            started.clear();
            EXPECT_EQ(f.pressOk(), picked);
            EXPECT_EQ(started, QStringList{u"IzaberiPastuva"_s});
        });
        EXPECT_EQ(response, picked ? ResponseCode::Completed : ResponseCode::Cancelled);
    }
    EXPECT_EQ(rows(u"SELECT DATUM_O, OTAC_CIP, OTAC_IME FROM {ZDREBLJ} WHERE MAJKA_CIP = :dam"_s,
                   {{u"dam"_s, horse(2).chip}}),
              QStringList{u"%1|%2|%3"_s.arg(d - 320).arg(horse(6).chip, horse(6).name)});
}

// The look-up button beside the sire's chip: a stallion picked on a new
// foaling brings his name and year at once; on a saved one they stay.
TEST_P(RudivFoalings, ASirePickedByTheButtonBringsHisNameOnANewFoalingOnly)
{
    answerMessages();
    stub = [&](const QString &name, const ui::ProcedureCall &call) {
        if (name != "IzaberiPastuva"_L1)
            return ResponseCode::Cancelled;
        KONJIAlias &sire = call.session->record<KONJIAlias>();
        sire = KONJIAlias();
        sire.MIKROCIP = horse(3).chip;
        EXPECT_TRUE(call.session->access<KONJIAlias>().fetch(KONJIAlias::Key::PK_MIKROCIP));
        return ResponseCode::Completed;
    };
    stubOut(u"IzaberiPastuva"_s);
    horseInBuffer(horse(2).chip);
    for (const RequestCode request : {RequestCode::Insert, RequestCode::Change}) {
        const bool insert = request == RequestCode::Insert;
        SCOPED_TRACE(insert ? "insert" : "change");
        ZDREBLJ &z = windows->record<ZDREBLJ>();
        z = ZDREBLJ();
        if (!insert) {
            z.MAJKA_CIP = horse(2).chip;
            z.DATUM_R = core::dayNumber(2024, 1, 1);
            z.RECNO = u"k2"_s;
            z.OTAC_IME = u"Stari"_s;
        }
        callWindow(u"UpdateZDREBLJ"_s, request, [&](ui::WindowController &c) {
            ui::FormWindow &f = uitest::asForm(c);
            ui::FormField *chip = f.field(Z::OTAC_CIP);
            ASSERT_TRUE(chip && chip->lookupButton());
            chip->lookupButton()->click();
            EXPECT_EQ(z.OTAC_CIP.trimmed(), horse(3).chip);
            EXPECT_EQ(f.field(Z::OTAC_IME)->editValue().toString().trimmed(), insert ? horse(3).name : u"Stari"_s);
            EXPECT_EQ(z.OTAC_GODINA, insert ? 2014 : 0);
            f.pressCancel();
        });
    }
}

// A mare's foalings name her above the list (whose they are) and hold her
// rows only, by date.
TEST_P(RudivFoalings, AMaresFoalingsNameHerAndHoldHerRowsOnly)
{
    foaling(u"x"_s, core::dayNumber(2023, 4, 1), QString(), 0, 0);
    for (const auto &[key, day] : {std::pair{u"k2"_s, core::dayNumber(2024, 4, 9)}, std::pair{u"k1"_s, core::dayNumber(2022, 3, 2)}})
        ASSERT_TRUE(datatest::insertRow<ZDREBLJ>(*session, [&](ZDREBLJ &z) {
            z.RECNO = key;
            z.MAJKA_CIP = horse(1).chip;
            z.DATUM_R = day;
        }));
    horseInBuffer(horse(1).chip);
    callWindow(u"BrowseZdrebljenja"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = uitest::asList(c);
        const QLabel *chip = w.window()->findChild<QLabel *>(u"mareChip"_s);
        const QLabel *name = w.window()->findChild<QLabel *>(u"mareName"_s);
        ASSERT_TRUE(chip && name);
        EXPECT_EQ(chip->text(), horse(1).chip);
        EXPECT_EQ(name->text(), horse(1).name);
        EXPECT_EQ(uitest::column(w, 0), (QStringList{u"02/03/2022"_s, u"09/04/2024"_s}));
    });
}

// The foal's breed as the sire's chip: an unknown one opens the breeds'
// list, whose cancel keeps what was typed and stops OK, whose pick replaces
// it; a blank sire's chip on a new foaling takes the sire's name away.
TEST_P(RudivFoalings, AnUnknownBreedAsksTheBreedsListAndABlankSireClearsHisName)
{
    bool pick = false;
    stub = [&](const QString &name, const ui::ProcedureCall &call) {
        if (name != "BrowseRase"_L1 || !pick)
            return ResponseCode::Cancelled;
        call.session->record<RASE>().RASA = u"NONIUS"_s;
        return ResponseCode::Completed;
    };
    stubOut(u"BrowseRase"_s);
    horseInBuffer(horse(1).chip);
    EXPECT_EQ(callWindow(u"UpdateZDREBLJ"_s, RequestCode::Insert, [&](ui::WindowController &c) {
                  ui::FormWindow &f = uitest::asForm(c);
                  auto &z = dynamic_cast<UpdateZDREBLJ &>(c).record();
                  EXPECT_TRUE(uitest::enter(f, Z::DATUM_R, u"01/05/2024"_s));
                  EXPECT_TRUE(uitest::enter(f, Z::OTAC_CIP, horse(6).chip));
                  EXPECT_EQ(z.OTAC_IME, horse(6).name);
                  EXPECT_TRUE(uitest::enter(f, Z::OTAC_CIP, QString()));
                  EXPECT_EQ(z.OTAC_IME.trimmed(), QString());
                  EXPECT_EQ(z.OTAC_GODINA, 0);
                  started.clear();
                  EXPECT_FALSE(uitest::enter(f, Z::RASA, u"KASAČ"_s));
                  EXPECT_EQ(started, QStringList{u"BrowseRase"_s});
                  EXPECT_EQ(f.field(Z::RASA)->editValue().toString().trimmed(), u"KASAČ"_s);
                  EXPECT_FALSE(f.pressOk());
                  pick = true;
                  EXPECT_TRUE(uitest::enter(f, Z::RASA, u"KASAČ"_s));
                  EXPECT_EQ(z.RASA.trimmed(), u"NONIUS"_s);
                  EXPECT_TRUE(f.pressOk());
              }),
              ResponseCode::Completed);
    EXPECT_EQ(rows(u"SELECT RASA, OTAC_CIP, OTAC_IME FROM {ZDREBLJ} WHERE MAJKA_CIP = :dam"_s, {{u"dam"_s, horse(1).chip}}),
              QStringList{u"NONIUS||"_s});
}

// A list opened for viewing offers no insert, change or delete, and its
// form, read-only with both look-up buttons off, saves nothing at OK.
TEST_P(RudivFoalings, AViewedListAndFormChangeNothing)
{
    ASSERT_TRUE(datatest::insertRow<ZDREBLJ>(*session, [&](ZDREBLJ &z) {
        z.RECNO = u"k1"_s;
        z.MAJKA_CIP = horse(1).chip;
        z.DATUM_R = core::dayNumber(2024, 4, 9);
        z.ZDREBE_IME = u"Mali"_s;
    }));
    horseInBuffer(horse(1).chip);
    callWindow(u"BrowseZdrebljenja"_s, RequestCode::View, [&](ui::WindowController &c) {
        ui::ListWindow &w = uitest::asList(c);
        for (const char *name : {"insert", "change", "delete"}) {
            const QPushButton *b = w.button(QString::fromLatin1(name));
            EXPECT_TRUE(!b || !b->isVisible() || !b->isEnabled()) << name;
        }
    });
    ZDREBLJ &z = windows->record<ZDREBLJ>();
    z = ZDREBLJ();
    z.MAJKA_CIP = horse(1).chip;
    z.DATUM_R = core::dayNumber(2024, 4, 9);
    z.RECNO = u"k1"_s;
    ASSERT_TRUE(windows->access<ZDREBLJ>().open());
    ASSERT_TRUE(windows->access<ZDREBLJ>().fetch(ZDREBLJ::Key::PO_MAJCI));
    callWindow(u"UpdateZDREBLJ"_s, RequestCode::View, [&](ui::WindowController &c) {
        ui::FormWindow &f = uitest::asForm(c);
        EXPECT_EQ(f.window()->windowTitle(), u"View Record"_s);
        for (ui::FormField *field : f.fields())
            EXPECT_TRUE(field->isReadOnly()) << field->fieldIndex();
        for (int looked : {Z::OTAC_CIP, Z::RASA}) {
            ASSERT_TRUE(f.field(looked) && f.field(looked)->lookupButton());
            EXPECT_FALSE(f.field(looked)->lookupButton()->isEnabled()) << looked;
        }
        f.field(Z::ZDREBE_IME)->setEditValue(u"Drugi"_s);
        f.pressOk();
    });
    EXPECT_EQ(rows(u"SELECT ZDREBE_IME FROM {ZDREBLJ} WHERE RECNO = 'k1'"_s), QStringList{u"Mali"_s});
}

// The period's first and last day in, the days around out; a book's
// register of the period with its unnumbered rows first.
TEST_P(RudivFoalings, TheListsOfThePeriodAndOfABookKeepThePeriodsEnds)
{
    const qint32 from = core::dayNumber(2024, 3, 1);
    const qint32 to = core::dayNumber(2024, 3, 31);
    foaling(u"a"_s, from - 1, u"05-12"_s, 2024, 1);
    foaling(u"b"_s, from, u"05-12"_s, 2024, 2);
    foaling(u"c"_s, to, u"05-12"_s, 0, 0);
    foaling(u"d"_s, to + 1, u"05-12"_s, 0, 0);
    foaling(u"e"_s, from + 3, u"07-01"_s, 2024, 4);
    periodIs(from, to);
    callWindow(u"ZdrebljenjaSva"_s, RequestCode::None, [&](ui::WindowController &c) {
        EXPECT_EQ(uitest::column(uitest::asList(c), 0), (QStringList{u"01/03/2024"_s, u"04/03/2024"_s, u"31/03/2024"_s}));
    });
    windows->record<Knjige>().KNJIGA = u"05-12"_s;
    callWindow(u"VidiKnjigu"_s, RequestCode::None, [&](ui::WindowController &c) {
        EXPECT_EQ(uitest::column(uitest::asList(c), 7), (QStringList{u"Majka c"_s, u"Majka b"_s}));
    });
    windows->record<Knjige>().KNJIGA = u"09-09"_s;
    callWindow(u"VidiKnjigu"_s, RequestCode::None, [&](ui::WindowController &c) {
        EXPECT_FALSE(uitest::asList(c).button(u"print"_s)->isEnabled());
    });
}

// "MAGAR" anywhere in the book's name, in any case, prints the she-donkeys' register.
TEST_P(RudivFoalings, TheBooksRegisterPrintFollowsTheBooksName)
{
    foaling(u"a"_s, core::dayNumber(2024, 3, 5), u"05-12"_s, 2024, 1);
    periodIs(core::dayNumber(2024, 1, 1), core::dayNumber(2024, 12, 31));
    stubOut(u"IspisRegistra"_s);
    stubOut(u"IspisRegistraM"_s);
    for (const char *name : {"05 Balkanski magarac", "05 MaGaRci", "05 Lipicaner"}) {
        Knjige &k = windows->record<Knjige>();
        k.KNJIGA = u"05-12"_s;
        k.NAZIV = QString::fromLatin1(name);
        started.clear();
        callWindow(u"VidiKnjigu"_s, RequestCode::None, [&](ui::WindowController &c) {
            uitest::asList(c).runAction(u"print"_s);
        });
        EXPECT_EQ(started.value(1), QString::fromLatin1(name).contains(u"agar"_s, Qt::CaseInsensitive)
                                        ? u"IspisRegistraM"_s : u"IspisRegistra"_s) << name;
    }
}

// A blank code is never listed; a book only foalings name is deleted with
// their codes kept; one the register rows name is refused.
TEST_P(RudivFoalings, BooksWithoutACodeAreHiddenAndOnlyRegisterRowsKeepABook)
{
    for (const char *code : {"", "05-12", "07-01"})
        ASSERT_TRUE(datatest::insertRow<Knjige>(*session, [&](Knjige &k) {
            k.KNJIGA = QString::fromLatin1(code);
            k.NAZIV = u"Knjiga %1"_s.arg(QString::fromLatin1(code));
        }));
    foaling(u"a"_s, core::dayNumber(2024, 3, 5), u"05-12"_s, 2024, 1);
    ASSERT_TRUE(datatest::insertRow<ZDREB>(*session, [](ZDREB &z) {
        z.REC_NO = u"z1"_s;
        z.MAJKA_CIP = u"M"_s;
        z.KNJIGA = u"07-01"_s;
    }));
    callWindow(u"BrowseKnjige"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &list = uitest::asList(c);
        EXPECT_EQ(uitest::column(list, 0), (QStringList{u"05-12"_s, u"07-01"_s}));
        for (const char *code : {"05-12", "07-01"}) {
            ASSERT_TRUE(uitest::moveTo(list, QString::fromLatin1(code), 0));
            uitest::click(list, u"delete"_s);
        }
        EXPECT_EQ(uitest::column(list, 0), QStringList{u"07-01"_s});
    });
    EXPECT_EQ(rows(u"SELECT KNJIGA FROM {ZDREBLJ} WHERE RECNO = 'a'"_s), QStringList{u"05-12"_s});
    EXPECT_TRUE(shown().join(u'\n').contains(u"Referential Integrity"_s)) << shown().join(u'\n').toStdString();
}

// The books' list and form under Rudiv's texts: codes of five characters
// kept whole, a blank code refused; the list of the books opens no book's
// register, the choice of a book does and edits no book.
TEST_P(RudivFoalings, BooksKeepFiveCharacterCodesAndOnlyTheChoiceShowsARegister)
{
    using B = Knjige::Field;
    for (const char *code : {"05-12", ""}) {
        callWindow(u"UpdateKnjige"_s, RequestCode::Insert, [&](ui::WindowController &c) {
            ui::FormWindow &f = uitest::asForm(c);
            for (const char *prompt : {"Knjiga", "Naziv", "Datum", "Godina", "Reg. br."})
                EXPECT_NE(f.fieldByPrompt(QString::fromLatin1(prompt)), nullptr) << prompt;
            uitest::enter(f, B::KNJIGA, QString::fromLatin1(code));
            uitest::enter(f, B::NAZIV, u"05 Lipicaner"_s);
            EXPECT_EQ(f.pressOk(), *code != 0) << code;
            if (*code == 0)
                c.finish(ResponseCode::Cancelled);
        });
    }
    EXPECT_EQ(rows(u"SELECT KNJIGA, NAZIV FROM {Knjige}"_s), QStringList{u"05-12|05 Lipicaner"_s});
    const QStringList headers{u"Knjiga"_s, u"Naziv knjige"_s, u"Datum zaključenja"_s, u"GODINA"_s, u"REG.BR."_s};
    for (const char *name : {"BrowseKnjige", "IzborKnjigeRegistra"}) {
        const bool choice = QLatin1StringView(name) == "IzborKnjigeRegistra"_L1;
        callWindow(QString::fromLatin1(name), RequestCode::None, [&](ui::WindowController &c) {
            ui::ListWindow &list = uitest::asList(c);
            EXPECT_EQ(list.declaration().title, u"KNJIGE (REGISTRI ŽDREBLJENJA)"_s) << name;
            QStringList shown;
            for (const ui::ListColumn &column : list.declaration().columns)
                shown << column.header;
            EXPECT_EQ(shown, headers) << name;
            EXPECT_EQ(uitest::column(list, 0), QStringList{u"05-12"_s}) << name;
            EXPECT_EQ(list.declaration().form.isEmpty(), choice) << name;
            QStringList actions;
            for (const ui::ListAction &a : list.declaration().actions)
                actions << a.text + u" > "_s + a.procedure;
            EXPECT_EQ(actions, choice ? QStringList{u"VIDI KNJIGU > VidiKnjigu"_s} : QStringList()) << name;
        });
    }
}

// A book's year "Godina" typed in two digits is the year a date's two digits
// are; one of three digits is refused naming the field.
TEST_P(RudivFoalings, ABooksYearTypedInTwoDigitsIsTheYearADateReads)
{
    using B = Knjige::Field;
    const struct
    {
        const char *code;
        const char *typed;
        bool saved;
    } cases[] = {{"05-12", "24", true}, {"07-01", "202", false}};
    for (const auto &c : cases) {
        const qsizetype before = shown().size();
        callWindow(u"UpdateKnjige"_s, RequestCode::Insert, [&](ui::WindowController &w) {
            ui::FormWindow &f = uitest::asForm(w);
            uitest::enter(f, B::KNJIGA, QString::fromLatin1(c.code));
            uitest::enter(f, B::NAZIV, u"Lipicaner"_s);
            uitest::enter(f, B::GODREG, QString::fromLatin1(c.typed));
            EXPECT_EQ(f.pressOk(), c.saved) << c.typed;
            if (!c.saved) {
                EXPECT_EQ(shown().mid(before).value(0), u"Neispravna vrednost: Godina: „202“ nije ispravna godina. Upišite godinu sa četiri "
                                                         u"cifre (2025) ili sa poslednje dve (25)."_s);
                w.finish(ResponseCode::Cancelled);
            }
        });
    }
    EXPECT_EQ(rows(u"SELECT KNJIGA, GODREG FROM {Knjige}"_s), QStringList{u"05-12|2024"_s});
}

INSTANTIATE_TEST_SUITE_P(Engines, RudivFoalings, HB_ENGINES);

} // namespace
} // namespace rudiv_foalings_test
