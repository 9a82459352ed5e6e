// Ovce's request form driven as the request list drives it, on every engine:
// a new request numbered after the highest, a number in use refused, and a
// new request of the whole organisation filled after its period and the
// question about the sheep on other requests; a cancelled period fills nothing;
// the sent rows of a request with their counts; the owners on a request under
// it, queried by the owner's code, place and office; a line added by its tattoo and
// filled from the sheep register; the special-request marks cleared; the
// owner's lines' hidden clear-all, the sheep picker and the sheets' runs.

#include "families/flock/requests/flockperiod.h"
#include "ovce/frame/ovceprofile.h"
#include "ovce/herdbook/herdbookprocedures.h"
#include "ovce/herdbook/requesttraits.h"
#include "ovce/herdbook/sheetruns.h"

#include "ovce_dict/tables/HBBROJ.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "ovce_dict/tables/ZAHTEVHB.h"
#include "ovce_dict/tables/ZAHTEVHBS.h"
#include "ovce_dict/tables/ZAHTEVHBV.h"

#include "ovce/dictionary/tests/ovceenginetest.h"
#include "families/flock/tests/requests/flockrequestwindows.h"
#include "families/flock/tests/requests/flockownerscases.h"
#include "families/flock/tests/requests/flocksentrowscases.h"
#include "procedurewindows.h"
#include "progresswindows.h"

#include "platform/core/daynumber.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace ovce;

namespace {

struct SheepRequests
{
    static inline const QString program = u"Ovce"_s;
    static common::Profile profile() { return ovce::profile(); }
    static void registerProcedures(ui::ProcedureRegistry &registry) { registerHerdBookProcedures(registry); }
    using Requests = ZAHTEVHB;
};

class HerdBookWindows : public flockrequesttest::RequestWindowsFixture<ovcetest::EngineTest, SheepRequests>
{
protected:
    void SetUp() override
    {
        RequestWindowsFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        data::Session &s = *session;
        datatest::insertRow<Sluzbe>(s, [](Sluzbe &r) { r.SH_SLUZBE = 1; });
        datatest::insertRow<MESTA>(s, [](MESTA &r) { r.SH_MESTA = u"12"_s; r.SH_SLUZBE = 1; });
        datatest::insertRow<VLASNICI>(s, [](VLASNICI &r) { r.SH_VLASNIKA = u"0001"_s; r.SH_MESTA = u"12"_s; });
        for (const char *acs : {"A1", "A2"})
            datatest::insertRow<Ovce>(s, [&](Ovce &r) {
                r.ACS = QString::fromLatin1(acs);
                r.SH_VLASNIKA = u"0001"_s;
                r.POL = u"Ž"_s;
            });
        datatest::insertRow<ZAHTEVHB>(s, [](ZAHTEVHB &r) { r.BROJ = 4; r.VRSTA = u"Redovan"_s; });
    }

    // Inserts a request through its form: `number` typed, the whole organisation
    // checked or not, the period window answered with OK or left.
    void insert(const QString &number, bool whole, bool periodOk)
    {
        using flockrequesttest::PeriodAnswer;
        EXPECT_TRUE(insertRequest(number, [&](ui::FormWindow &form) {
            form.window()->findChild<QCheckBox *>(u"CELAOOO"_s)->setChecked(whole);
        }, periodOk ? PeriodAnswer::Ok : PeriodAnswer::Left));
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, HerdBookWindows, HB_ENGINES);

TEST_P(HerdBookWindows, TheFormNumbersARequestAndRefusesANumberInUse)
{
    insert(u"0"_s, false, true);
    insert(u"4"_s, false, true);
    EXPECT_EQ(rows(u"SELECT BROJ, VRSTA FROM {ZAHTEVHB} ORDER BY BROJ"_s), (QStringList{u"4|Redovan"_s, u"5|Redovan"_s}));
    EXPECT_TRUE(windows->texts().contains(u"Zahtev sa tim rednim brojem već postoji!"_s)) << windows->texts().join(u" / "_s).toStdString();
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {ZAHTEVHBS}"_s), QStringList{u"0"_s});
}

// A new request the database refuses with no words of the platform's own is
// told in Serbian, what to do and then the engine's words; nothing is stored.
TEST_P(HerdBookWindows, ARefusedRequestIsToldInSerbian)
{
    ASSERT_TRUE(session->access<ZAHTEVHB>().open());
    const QStringList before = rows(u"SELECT COUNT(*) FROM {ZAHTEVHB}"_s);
    refuseStatements(u"ZAHTEVHB"_s, u"INSERT"_s);
    insert(u"0"_s, false, true);
    allowStatements(u"ZAHTEVHB"_s);
    const QStringList told = windows->texts();
    ASSERT_FALSE(told.isEmpty());
    EXPECT_TRUE(told.last().startsWith(u"Zahtev nije upisan: baza podataka nije prihvatila upis. Ono što ste uneli ostalo "
                                       "je u formi. Proverite vezu sa bazom i pokušajte ponovo.\n"_s))
        << told.join(u" / "_s).toStdString();
    EXPECT_TRUE(told.last().contains(u"refused"_s)) << told.last().toStdString();
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {ZAHTEVHB}"_s), before);
}

TEST_P(HerdBookWindows, ANewRequestOfTheWholeOrganisationIsFilledAfterItsPeriod)
{
    insert(u"0"_s, true, false);   // the period cancelled: the request alone
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {ZAHTEVHBS}"_s), QStringList{u"0"_s});
    uitest::ProgressWindows shown;
    insert(u"0"_s, true, true);
    EXPECT_EQ(shown.shownTitles(), QStringList{u"Preuzimanje stavki zahteva..."_s});
    EXPECT_EQ(rows(u"SELECT BROJ, ID FROM {ZAHTEVHBS} ORDER BY ID"_s), (QStringList{u"6|A1"_s, u"6|A2"_s}));
    EXPECT_EQ(rows(u"SELECT UKVLASNIKA, UKGRLA FROM {ZAHTEVHB} WHERE BROJ = 6"_s), QStringList{u"1|2"_s});
    EXPECT_TRUE(windows->texts().contains(u"Ukloni sa spiska grla koja se već na nekom zahtevu?"_s));
}

struct SentRowsCase
{
    using Numbers = ovce::HBBROJ;
    using Head = ovce::ZAHTEVHB;
    static constexpr int number = 4;
    static std::span<const flockrequesttest::SentRow> rows()
    {
        static const flockrequesttest::SentRow r[] = {{"111", "A", "123", 0}, {"111", "B", "0", 0}, {"111", "C", "77", 1}, {"111", "D", "", 0}, {"222", "E", "5", 0}};
        return r;
    }
    static inline const QString counts = u"Ukupno: 4\nUpisanih: 1\nOdbijenih: 1"_s;
    static QStringList red() { return QStringList{u"B"_s}; }
};

FLOCK_SENT_ROWS_CASE(HerdBookWindows, SentRowsCase)

// The request list centres its number, the sent rows their date, sex,
// office and part; the other columns keep their own alignment.
TEST_P(HerdBookWindows, TheListsCentreTheNumberDatesAndCodes)
{
    shared->record<ZAHTEVHB>().BROJ = 4;
    const struct
    {
        const char *list;
        QStringList centred;
    } cases[] = {{"BrowseZahtevHB", {u"BROJ"_s}}, {"PoslatZahtevHB", {u"DATUM"_s, u"POL"_s, u"ROO"_s, u"DEO"_s}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        QStringList centred;
        EXPECT_TRUE(windows->call<ui::ListWindow>(QString::fromLatin1(c.list), ui::RequestCode::None, shared,
                                                  [&](ui::ListWindow &list) {
                                                      for (const ui::ListColumn &col : list.declaration().columns)
                                                          if (col.alignment == Qt::AlignHCenter)
                                                              centred << col.header;
                                                  }));
        EXPECT_EQ(centred, c.centred);
    }
}

// The owners on a request, queried by the owner's code, place and office.
struct OwnersCase
{
    using Records = ovce::herdbook::SheepRequests;
    static constexpr int number = 4;
    static std::span<const flockrequesttest::OwnerQuery> queryFields()
    {
        static const flockrequesttest::OwnerQuery q[] = {{"SIFRA VLASNIKA", "UPPER(ZHBV:Sh_Vlasnika)", "@s4", "'9002'"},
                                                         {"SIFRA MESTA", "UPPER(VLA:Sh_Mesta)", "@s5", "'P9B'"},
                                                         {"SIFRA ROO", "UPPER(MES:Sh_Sluzbe)", "@n02", "9"}};
        return q;
    }
};

FLOCK_OWNERS_LIST_CASE(HerdBookWindows, OwnersCase)

TEST_P(HerdBookWindows, ALineAddedByItsTattooIsFilledFromTheSheep)
{
    exec(u"UPDATE {Ovce} SET TETOVIR = 'T1', HBOCA = 'HB-O', ODEO = 'A', RASA = 'PRAMENKA' WHERE ACS = 'A1'"_s);
    shared->record<ZAHTEVHBV>().BROJ = 4;
    shared->record<ZAHTEVHBV>().SH_VLASNIKA = u"0001"_s;
    EXPECT_TRUE(windows->call<ui::FormWindow>(u"UpdateZAHTEVHBS"_s, ui::RequestCode::Insert, shared, [&](ui::FormWindow &form) {
        auto *tattoo = qobject_cast<QLineEdit *>(form.field(ZAHTEVHBS::F::TETOVIR.index)->widget());
        tattoo->setText(u"T1"_s);
        form.pressOk();
    }));
    EXPECT_EQ(rows(u"SELECT BROJ, SH_VLASNIKA, ID, TETOVIR, POL, RASA, O_HB, O_DEO, SH_SLUZBE FROM {ZAHTEVHBS}"_s),
              QStringList{u"4|0001|A1|T1|Ž|PRAMENKA|HB-O|A|1"_s});
}

// A second line of the same form's session finds its sheep by the tattoo
// typed, whatever sheep the first left in the buffer; the sheep of an owner
// whose place the code list lacks comes whole onto its line too.
TEST_P(HerdBookWindows, EveryLineTypedByItsTattooTakesItsSheepWhole)
{
    datatest::insertRow<VLASNICI>(*session, [](VLASNICI &r) { r.SH_VLASNIKA = u"0002"_s; r.SH_MESTA = u"99"_s; });
    datatest::insertRow<Ovce>(*session, [](Ovce &r) {
        r.ACS = u"B1"_s;
        r.TETOVIR = u"T2"_s;
        r.SH_VLASNIKA = u"0002"_s;
        r.POL = u"M"_s;
        r.RASA = u"PRAMENKA"_s;
    });
    // A tattoo that begins with blanks is found as it is typed, blanks and all.
    datatest::insertRow<Ovce>(*session, [](Ovce &r) {
        r.ACS = u"B2"_s;
        r.TETOVIR = u" T3"_s;
        r.SH_VLASNIKA = u"0002"_s;
        r.POL = u"M"_s;
        r.RASA = u"PRAMENKA"_s;
    });
    exec(u"UPDATE {Ovce} SET TETOVIR = 'T1', RASA = 'PRAMENKA' WHERE ACS = 'A1'"_s);
    for (auto [owner, typed] : {std::pair{"0001", "T1"}, std::pair{"0002", "T2"}, std::pair{"0002", " T3"}}) {
        shared->record<ZAHTEVHBV>().BROJ = 4;
        shared->record<ZAHTEVHBV>().SH_VLASNIKA = QString::fromLatin1(owner);
        EXPECT_TRUE(windows->call<ui::FormWindow>(u"UpdateZAHTEVHBS"_s, ui::RequestCode::Insert, shared,
                                                  [&](ui::FormWindow &form) {
                                                      form.field(ZAHTEVHBS::F::TETOVIR.index)->typeText(QString::fromLatin1(typed));
                                                      // A sheep found by its tattoo opens no picker (one that
                                                      // opens is closed, and the line fails).
                                                      bool picked = false;
                                                      uitest::callAndAct<ui::ListWindow>(
                                                          u"IzaberiOvcuVT"_s, [&](ui::ListWindow &) { picked = true; },
                                                          [&] {
                                                              EXPECT_TRUE(form.pressOk());
                                                              return ui::ResponseCode::Completed;
                                                          });
                                                      EXPECT_FALSE(picked) << "the sheep's picker opened";
                                                  }));
    }
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, ID, TETOVIR, POL, RASA, COALESCE(SH_SLUZBE, 0) FROM {ZAHTEVHBS} ORDER BY ID"_s),
              (QStringList{u"0001|A1|T1|Ž|PRAMENKA|1"_s, u"0002|B1|T2|M|PRAMENKA|0"_s, u"0002|B2| T3|M|PRAMENKA|0"_s}));
}

// A sheep whose owner's place names a regional office the code list lacks is
// still put on a line typed by hand, with the place's office code.
TEST_P(HerdBookWindows, ALineAddedByHandTakesASheepWhoseOfficeTheCodeListLacks)
{
    datatest::insertRow<MESTA>(*session, [](MESTA &r) { r.SH_MESTA = u"13"_s; r.SH_SLUZBE = 7; });
    datatest::insertRow<VLASNICI>(*session, [](VLASNICI &r) { r.SH_VLASNIKA = u"0002"_s; r.SH_MESTA = u"13"_s; r.IME = u"Perić Ana"_s; });
    datatest::insertRow<Ovce>(*session, [](Ovce &r) { r.ACS = u"B1"_s; r.TETOVIR = u"T9"_s; r.SH_VLASNIKA = u"0002"_s; r.POL = u"M"_s; });
    shared->record<ZAHTEVHBV>().BROJ = 4;
    shared->record<ZAHTEVHBV>().SH_VLASNIKA = u"0002"_s;
    EXPECT_TRUE(windows->call<ui::FormWindow>(u"UpdateZAHTEVHBS"_s, ui::RequestCode::Insert, shared, [&](ui::FormWindow &form) {
        qobject_cast<QLineEdit *>(form.field(ZAHTEVHBS::F::TETOVIR.index)->widget())->setText(u"T9"_s);
        form.pressOk();
    }));
    EXPECT_EQ(rows(u"SELECT BROJ, SH_VLASNIKA, VLASNIK, SH_SLUZBE, ID, TETOVIR, POL FROM {ZAHTEVHBS}"_s),
              QStringList{u"4|0002|Perić Ana|7|B1|T9|M"_s});
}

// Two of the owner's sheep with one tattoo: the one picked is the line's, also
// after OK has accepted the tattoo once more.
TEST_P(HerdBookWindows, ASheepPickedUnderATattooAnotherSharesStaysOnTheLine)
{
    exec(u"UPDATE {Ovce} SET TETOVIR = 'T1'"_s);
    shared->record<ZAHTEVHBV>().BROJ = 4;
    shared->record<ZAHTEVHBV>().SH_VLASNIKA = u"0001"_s;
    shared->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    EXPECT_TRUE(windows->call<ui::FormWindow>(u"UpdateZAHTEVHBS"_s, ui::RequestCode::Insert, shared, [&](ui::FormWindow &form) {
        uitest::callAndAct<ui::ListWindow>(
            u"IzaberiOvcuVT"_s,
            [](ui::ListWindow &picker) {
                for (int row = 0; row < picker.list()->rowCount(); ++row)
                    if (picker.list()->row(row)->texts.value(1).trimmed() == u"A2"_s)
                        picker.list()->setCurrentIndex(row);
                picker.button(u"select"_s)->click();
            },
            [&] {
                form.window()->findChild<QPushButton *>(u"TETOVIRLookup"_s)->click();
                return ui::ResponseCode::Completed;
            });
        form.pressOk();
    }));
    EXPECT_EQ(rows(u"SELECT ID, TETOVIR FROM {ZAHTEVHBS}"_s), QStringList{u"A2|T1"_s});
}

// "Ne" changes nothing and shows no window; "Da" clears every mark, the culled
// sheep's too, under the step's own window, and says so.
TEST_P(HerdBookWindows, TheSpecialMarksAreClearedOnlyOnDa)
{
    exec(u"UPDATE {Ovce} SET FLAG2 = 1"_s);
    exec(u"UPDATE {Ovce} SET DATUMIZL = 100 WHERE ACS = 'A1'"_s);
    for (const int answer : {2, 1}) {
        uitest::ProgressWindows shown;
        callAnswered(u"PonistiPosebanHBZahtev"_s, answer);
        EXPECT_EQ(rows(u"SELECT SUM(FLAG2) FROM {Ovce}"_s), QStringList{answer == 1 ? u"0"_s : u"2"_s});
        EXPECT_EQ(shown.shownTitles(), answer == 1 ? QStringList{u"PONISTI POSEBAN HB ZAHTEV"_s} : QStringList{});
        EXPECT_EQ(windows->texts().contains(u"Uklonjena je oznaka poseban zahtev za HB kod svih grla."_s), answer == 1);
    }
}

// A clearing the database refuses tells what became of the marks and what to
// do, then the driver's code, " # " and its text; every mark stays.
TEST_P(HerdBookWindows, ARefusedClearingOfTheSpecialMarksIsTold)
{
    exec(u"UPDATE {Ovce} SET FLAG2 = 1"_s);
    refuseStatements(u"Ovce"_s, u"UPDATE"_s, QString(), u"marks refused"_s);
    callAnswered(u"PonistiPosebanHBZahtev"_s, 1);
    allowStatements(u"Ovce"_s);
    EXPECT_EQ(rows(u"SELECT SUM(FLAG2) FROM {Ovce}"_s), QStringList{u"2"_s});
    const QString told = windows->texts().value(windows->texts().size() - 1);
    EXPECT_TRUE(told.startsWith(u"Oznaka poseban zahtev za HB nije uklonjena, grla su ostala kakva su bila. Proverite "
                                "vezu sa bazom i pokušajte ponovo.\n"_s))
        << told.toStdString();
    EXPECT_TRUE(told.contains(u" # "_s) && told.contains(u"marks refused"_s)) << told.toStdString();
}

} // namespace

// The owner's lines: Ctrl+D shows "OBRISI SVE" only while the request is not
// fetched, and it deletes that owner's lines alone, asking nothing; the
// owner's count follows the list when it closes.
TEST_P(HerdBookWindows, TheHiddenClearAllDeletesTheOwnersLinesOfAnUnfetchedRequest)
{
    for (const auto &[owner, id] : {std::pair{"0001", "A1"}, std::pair{"0001", "A2"}, std::pair{"0002", "B1"}})
        datatest::insertRow<ZAHTEVHBS>(*session, [&](ZAHTEVHBS &l) {
            l.BROJ = 4;
            l.SH_VLASNIKA = QString::fromLatin1(owner);
            l.ID = QString::fromLatin1(id);
        });
    datatest::insertRow<ZAHTEVHBV>(*session, [](ZAHTEVHBV &v) { v.BROJ = 4; v.SH_VLASNIKA = u"0001"_s; v.UKGRLA = 2; });
    const auto pressClear = [&](bool fetched) {
        shared->record<ZAHTEVHB>().BROJ = 4;
        shared->record<ZAHTEVHB>().PREUZET = fetched ? 1 : 0;
        shared->record<ZAHTEVHBV>().BROJ = 4;
        shared->record<ZAHTEVHBV>().SH_VLASNIKA = u"0001"_s;
        bool shown = false;
        EXPECT_TRUE(windows->call<ui::ListWindow>(u"BrowseHBS"_s, ui::RequestCode::None, shared, [&](ui::ListWindow &list) {
            QPushButton *clear = list.button(u"clearAll"_s);
            ASSERT_TRUE(clear);
            EXPECT_FALSE(clear->isVisible());
            for (QShortcut *key : list.window()->findChildren<QShortcut *>(u"clearKey"_s))
                emit key->activated();
            shown = clear->isVisible();
            if (shown)
                clear->click();
        }));
        return shown;
    };
    EXPECT_FALSE(pressClear(true));
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {ZAHTEVHBS}"_s), QStringList{u"3"_s});
    EXPECT_TRUE(pressClear(false));
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, ID FROM {ZAHTEVHBS}"_s), QStringList{u"0002|B1"_s});
    EXPECT_EQ(rows(u"SELECT UKGRLA FROM {ZAHTEVHBV} WHERE SH_VLASNIKA = '0001'"_s), QStringList{u"0"_s});
}

// The owner's count written on closing is of all his lines on the request,
// also when a query narrowed the list.
TEST_P(HerdBookWindows, AnOwnersCountIsOfAllHisLinesWhateverTheQueryShowed)
{
    for (const char *id : {"A1", "A2"})
        datatest::insertRow<ZAHTEVHBS>(*session, [&](ZAHTEVHBS &l) {
            l.BROJ = 4;
            l.SH_VLASNIKA = u"0001"_s;
            l.ID = QString::fromLatin1(id);
        });
    datatest::insertRow<ZAHTEVHBV>(*session, [](ZAHTEVHBV &v) { v.BROJ = 4; v.SH_VLASNIKA = u"0001"_s; });
    shared->record<ZAHTEVHB>().BROJ = 4;
    shared->record<ZAHTEVHBV>().BROJ = 4;
    shared->record<ZAHTEVHBV>().SH_VLASNIKA = u"0001"_s;
    EXPECT_TRUE(windows->call<ui::ListWindow>(u"BrowseHBS"_s, ui::RequestCode::None, shared, [](ui::ListWindow &list) {
        ASSERT_TRUE(list.setQuery(u"ZHBS:ID = 'A1'"_s));
        EXPECT_EQ(list.list()->rowCount(), 1);
    }));
    EXPECT_EQ(rows(u"SELECT UKGRLA FROM {ZAHTEVHBV}"_s), QStringList{u"2"_s});
}

// The owner row refusing its count when the owner's lines close: the driver's
// text is told, the window closes and the row keeps its count.
TEST_P(HerdBookWindows, AnOwnersCountThatCannotBeWrittenIsTold)
{
    datatest::insertRow<ZAHTEVHBS>(*session, [](ZAHTEVHBS &l) { l.BROJ = 4; l.SH_VLASNIKA = u"0001"_s; l.ID = u"A1"_s; });
    datatest::insertRow<ZAHTEVHBV>(*session, [](ZAHTEVHBV &v) { v.BROJ = 4; v.SH_VLASNIKA = u"0001"_s; v.UKGRLA = 7; });
    refuseStatements(u"ZAHTEVHBV"_s, u"UPDATE"_s, QString(), u"count refused"_s);
    shared->record<ZAHTEVHB>().BROJ = 4;
    shared->record<ZAHTEVHBV>().BROJ = 4;
    shared->record<ZAHTEVHBV>().SH_VLASNIKA = u"0001"_s;
    EXPECT_TRUE(windows->call<ui::ListWindow>(u"BrowseHBS"_s, ui::RequestCode::None, shared, [](ui::ListWindow &) {}));
    const QStringList told = windows->texts();
    EXPECT_TRUE(std::any_of(told.cbegin(), told.cend(), [](const QString &t) {
        return t.contains(u" # "_s) && t.contains(u"count refused"_s);
    })) << told.join(u'\n').toStdString();
    allowStatements(u"ZAHTEVHBV"_s);
    EXPECT_EQ(rows(u"SELECT UKGRLA FROM {ZAHTEVHBV}"_s), QStringList{u"7"_s});
}

// The owner's sheep to pick a line from: only that owner's, a yearling green
// and a culled sheep grey.
TEST_P(HerdBookWindows, TheSheepPickerListsTheOwnersSheepWithYearlingsAndCulledMarked)
{
    exec(u"UPDATE {Ovce} SET TETOVIR = ACS"_s);
    exec(u"UPDATE {Ovce} SET SILJEZE = 1 WHERE ACS = 'A1'"_s);
    exec(u"UPDATE {Ovce} SET DATUMIZL = 45000 WHERE ACS = 'A2'"_s);
    datatest::insertRow<Ovce>(*session, [](Ovce &r) { r.ACS = u"B1"_s; r.TETOVIR = u"B1"_s; r.SH_VLASNIKA = u"0002"_s; });
    datatest::insertRow<Ovce>(*session, [](Ovce &r) { r.ACS = u"A3"_s; r.TETOVIR = u"A3"_s; r.SH_VLASNIKA = u"0001"_s; });
    shared->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    const QStringList shown = pickerRows();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown, (QStringList{u"A1|#008000"_s, u"A2|#808080"_s, u"A3|"_s}));
}

// The sheets of the request's sheep, or of the owner line's, in identifier
// order; the list's query lets through the sheep it holds true.
TEST_P(HerdBookWindows, TheSheetRunsTakeTheRequestsOrTheOwnersSheepThatTheQueryLetsThrough)
{
    datatest::insertRow<VLASNICI>(*session, [](VLASNICI &r) { r.SH_VLASNIKA = u"0002"_s; r.SH_MESTA = u"12"_s; });
    datatest::insertRow<Ovce>(*session, [](Ovce &r) { r.ACS = u"B1"_s; r.SH_VLASNIKA = u"0002"_s; r.POL = u"Ž"_s; });
    for (const auto &[owner, id] : {std::pair{"0001", "A2"}, std::pair{"0001", "A1"}, std::pair{"0002", "B1"}})
        datatest::insertRow<ZAHTEVHBS>(*session, [&](ZAHTEVHBS &l) {
            l.BROJ = 4;
            l.SH_VLASNIKA = QString::fromLatin1(owner);
            l.ID = QString::fromLatin1(id);
            l.TETOVIR = l.ID;
        });
    shared->record<ZAHTEVHB>().BROJ = 4;
    shared->record<ZAHTEVHBV>().SH_VLASNIKA = u"0001"_s;
    const auto sheets = [&](bool ownerLine, const QString &query) {
        common::PdfRunWindow window(herdbook::sheetRunMember(ownerLine));
        QStringList written;
        window.setWork(herdbook::sheetRunWork(*shared, window, ownerLine, query,
                                              [&](common::StopRequest &, QString *path, QString *) {
                                                  written << shared->record<Ovce>().ACS.trimmed() + u'/'
                                                                 + shared->record<VLASNICI>().SH_VLASNIKA.trimmed();
                                                  *path = written.last();
                                                  return true;
                                              }));
        EXPECT_TRUE(window.start());
        return written;
    };
    EXPECT_EQ(sheets(false, QString()), (QStringList{u"A1/0001"_s, u"A2/0001"_s, u"B1/0002"_s}));
    EXPECT_EQ(sheets(false, u"OVC:ACS <> 'A2'"_s), (QStringList{u"A1/0001"_s, u"B1/0002"_s}));
    EXPECT_EQ(sheets(true, u"OVC:ACS <> 'A2'"_s), QStringList{u"A1/0001"_s});
}

// A stop raised while a sheet is written asks, with the exclamation icon and
// "Da" first, whether the run ends; "Da" ends it after that sheep, in both runs.
TEST_P(HerdBookWindows, AStopDuringTheSheetRunsIsAskedAndDaEndsTheRun)
{
    for (const char *id : {"A1", "A2"})
        datatest::insertRow<ZAHTEVHBS>(*session, [&](ZAHTEVHBS &l) {
            l.BROJ = 4;
            l.SH_VLASNIKA = u"0001"_s;
            l.ID = QString::fromLatin1(id);
        });
    shared->record<ZAHTEVHB>().BROJ = 4;
    shared->record<ZAHTEVHBV>().BROJ = 4;
    shared->record<ZAHTEVHBV>().SH_VLASNIKA = u"0001"_s;
    windows->setAnswer(1);
    for (const bool ownerLine : {false, true}) {
        SCOPED_TRACE(ownerLine);
        const qsizetype asked = windows->messages().size();
        common::PdfRunWindow window(herdbook::sheetRunMember(ownerLine));
        int written = 0;
        window.setWork(herdbook::sheetRunWork(*shared, window, ownerLine, QString(),
                                              [&](common::StopRequest &stop, QString *path, QString *) {
                                                  stop.raise();
                                                  *path = shared->record<Ovce>().ACS.trimmed();
                                                  ++written;
                                                  return true;
                                              }));
        window.start();
        EXPECT_EQ(written, 1);
        ASSERT_GT(windows->messages().size(), asked);
        const ui::MessageRequest &question = windows->messages()[asked];
        EXPECT_EQ(question.text, u"Zaustavi kreiranje maticnih listova?"_s);
        EXPECT_EQ(question.caption, u"KREIRAJ PDF"_s);
        EXPECT_EQ(question.icon, ui::MessageIcon::Exclamation);
        EXPECT_EQ(question.buttons, (QStringList{u"Da"_s, u"Ne"_s}));
        EXPECT_EQ(question.defaultButton, 1);
    }
}
