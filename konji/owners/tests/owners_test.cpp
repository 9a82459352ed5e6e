// Rudiv's owner register driven as a user drives it, on every engine: its
// filters, colours with and without the central registry, its count, tabs and
// place choice, the owner picker, the form, a refused delete, "ePRIJAVA" and
// the farm file.

#include "ownersfixture.h"

#include "common/owners/farmhandoff.h"
#include "konji/owners/ownerlist.h"
#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/Sluzbe.h"
#include "rudiv_dict/tables/VLASNICI.h"
#include "platform/core/dataroot.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace rudiv_owners_test {

namespace {

using rudiv::BrowseVlasnici;
using rudiv::VLASNICI;
using ui::RequestCode;
using ui::ResponseCode;
using V = VLASNICI::Field;

const QColor grey = QColor::fromRgb(0xC0C0C0);
const QColor red = QColor::fromRgb(0xFF0000);

class RudivOwners : public OwnersFixture
{
protected:
    void withRegister(const std::function<void(BrowseVlasnici &)> &act, RequestCode request = RequestCode::None)
    {
        callWindow(u"BrowseVlasnici"_s, request, [&](ui::WindowController &c) { act(static_cast<BrowseVlasnici &>(asList(c))); });
    }

    static void typeName(BrowseVlasnici &w, const QString &text)
    {
        w.locator()->setText(text);
        emit w.locator()->textEdited(text);
    }
};

// The program's owners, only the active ones while "Samo aktivni" is ticked;
// an inactive owner grey, an active one without an ID red only while the
// registry answered at start; the count is of the active owners with an ID,
// under the list's filter and its name filter too.
TEST_P(RudivOwners, RegisterFiltersColoursAndCountsItsOwners)
{
    // Red marks an owner still to be registered: only with the organisation's
    // number while the registry answered at start (a start without a number
    // reaches no registry).
    const int organisation = state->organisationNumber();
    const struct { int organisation; bool reached, red; } links[] = {
        {5, true, true}, {5, false, false}, {0, true, false}, {0, false, false}};
    for (const auto &link : links) {
        state->setOrganisationNumber(link.organisation);
        state->setSetting(u"CENTRALNA"_s, link.reached ? u"1"_s : u"0"_s);
        withRegister([&](BrowseVlasnici &w) {
            w.list()->setOrder(1);
            const QStringList active = owners([](const FixtureOwner &o) { return o.own() && !o.inactive(); });
            const QString linked = QString::number(
                owners([](const FixtureOwner &o) { return o.own() && !o.inactive() && o.centralId() != 0; }).size());
            EXPECT_EQ(column(w, 0), QStringList(active) << u"999"_s);
            EXPECT_EQ(w.linkedCount()->text(), linked);
            w.activeBox()->setChecked(false);
            EXPECT_EQ(column(w, 0), QStringList(owners([](const FixtureOwner &o) { return o.own(); })) << u"999"_s);
            EXPECT_EQ(w.linkedCount()->text(), linked) << "the count stays of the active owners";
            for (int i = 0; i < w.list()->rowCount(); ++i) {
                if (w.list()->row(i)->texts.value(0).trimmed() == u"999"_s)
                    continue;
                const FixtureOwner o{w.list()->row(i)->texts.value(0).toInt()};
                const QColor expected = o.inactive() ? grey : link.red && o.centralId() == 0 ? red : QColor();
                EXPECT_EQ(w.list()->row(i)->colours.text, expected)
                    << o.code().toStdString() << " " << link.organisation << " " << link.reached;
            }
            EXPECT_EQ(column(w, 1).value(0), u"00001001"_s);
            EXPECT_EQ(column(w, 1).value(4), QString()) << "no ID: blank";
        });
    }
    state->setOrganisationNumber(organisation);
    state->setSetting(u"CENTRALNA"_s, u"1"_s);
}

// Ticking or clearing "Samo aktivni" gives the list the focus back.
TEST_P(RudivOwners, TheActiveSwitchGivesTheFocusBackToTheList)
{
    withRegister([&](BrowseVlasnici &w) {
        w.window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.window()));
        for (const bool on : {false, true}) {
            w.activeBox()->setFocus();
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == w.activeBox(); }, 120000));
            w.activeBox()->setChecked(on);
            EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == w.list()->table(); }, 120000)) << on;
        }
    });
}

// The name tab keeps the names that contain the typed part, "č" in either
// case; the count follows the narrowed rows.
TEST_P(RudivOwners, NameTabNarrowsToTheTypedPartInAnyCase)
{
    withRegister([&](BrowseVlasnici &w) {
        w.list()->setOrder(0);
        EXPECT_EQ(w.tabs()->tabText(0), u"&1) Ime"_s);
        for (const auto &[typed, found] : {std::pair{u"ČI"_s, u"Ačić Ana"_s}, std::pair{u"či"_s, u"Ačić Ana"_s},
                                           std::pair{u"čO"_s, u"Čolić Milan"_s}, std::pair{u"ČO"_s, u"Čolić Milan"_s}}) {
            typeName(w, typed);
            EXPECT_EQ(column(w, 2), QStringList{found}) << typed.toStdString();
            EXPECT_EQ(w.linkedCount()->text(), u"1"_s);
        }
        typeName(w, u"vić"_s);
        EXPECT_EQ(column(w, 2), (QStringList{u"Petrović Marko Jovan"_s, u"Stojanović"_s}));
    });
}

// The code tab orders by code; the place tab lists the place of the owner
// the list stood on, then the place chosen with "IZABERI MESTO"; its button
// shows only there.
TEST_P(RudivOwners, TabsOrderByCodeAndListTheChosenPlace)
{
    withRegister([&](BrowseVlasnici &w) {
        w.list()->setOrder(1);
        EXPECT_EQ(column(w, 0).first(), u"0001"_s);
        EXPECT_FALSE(w.button(u"place"_s)->isVisible());
        ASSERT_TRUE(moveTo(w, u"0001"_s));   // place 20
        w.list()->setOrder(2);
        EXPECT_TRUE(w.button(u"place"_s)->isVisible());
        EXPECT_EQ(w.place(), u"20"_s);
        for (const QString &place : column(w, 3))
            EXPECT_EQ(place, u"Kostolac"_s);
        uitest::callAndAct<ui::WindowController>(u"BrowseMesta"_s, [&](ui::WindowController &p) {
            auto &places = asList(p);
            for (int i = 0; i < places.list()->rowCount(); ++i)
                if (places.list()->row(i)->texts.contains(u"Sombor"_s))
                    places.list()->setCurrentIndex(i);
            places.selectCurrent();
        }, [&] {
            w.button(u"place"_s)->click();
            return ResponseCode::None;
        });
        w.list()->refresh();
        EXPECT_EQ(w.place(), u"30"_s);
        QStringList listed = column(w, 0);
        listed.sort();
        EXPECT_EQ(listed, owners([](const FixtureOwner &o) { return o.own() && !o.inactive() && o.place() == u"30"_s; }));
    });
}

// The picker answers with the chosen owner in the buffer; a closed one cancels.
TEST_P(RudivOwners, PickerLeavesTheChosenOwner)
{
    const auto pick = [&](const QString &code) {
        ResponseCode r = ResponseCode::None;
        withRegister([&](BrowseVlasnici &w) {
            EXPECT_TRUE(w.button(u"select"_s)->isVisible());
            w.list()->setOrder(1);
            EXPECT_FALSE(moveTo(w, u"0010"_s)) << "not one of the program's owners";
            if (code.isEmpty())
                return;
            ASSERT_TRUE(moveTo(w, code));
            w.selectCurrent();
        }, RequestCode::Select);
        return r;
    };
    pick(u"0003"_s);
    EXPECT_EQ(windows->record<VLASNICI>().SH_VLASNIKA, u"0003"_s);
    EXPECT_EQ(callWindow(u"BrowseVlasnici"_s, RequestCode::Select), ResponseCode::Cancelled);
}

// A new owner is one of the program's; an owner with horses cannot be deleted.
TEST_P(RudivOwners, NewOwnersAreTheProgramsAndOwnersWithHorsesStay)
{
    ASSERT_TRUE(datatest::insertRow<rudiv::KONJI>(*session, [](rudiv::KONJI &k) {
        k.MIKROCIP = u"941000000000001"_s;
        k.SH_VLASNIKA = u"0001"_s;
    }));
    withRegister([&](BrowseVlasnici &w) {
        w.list()->setOrder(1);
        uitest::callAndAct<ui::WindowController>(u"UpdateVLASNICI"_s, [&](ui::WindowController &c) {
            ui::FormWindow &f = asForm(c);
            f.field(V::SH_VLASNIKA)->setEditValue(u"0050"_s);
            f.field(V::SH_VLASNIKA)->commit();
            f.field(V::IME)->setEditValue(u"Novi Vlasnik"_s);
            f.field(V::IME)->commit();
            EXPECT_TRUE(f.pressOk());
        }, [&] {
            w.button(u"insert"_s)->click();
            return ResponseCode::None;
        });
        ASSERT_TRUE(moveTo(w, u"0001"_s));
        answerMessages(1);
        w.deleteCurrent();
        uitest::settle();
    });
    EXPECT_EQ(rows(u"SELECT OVCEKOZE FROM {VLASNICI} WHERE SH_VLASNIKA = '0050'"_s), QStringList{u"1"_s});
    EXPECT_EQ(rows(u"SELECT IME FROM {VLASNICI} WHERE SH_VLASNIKA = '0001'"_s), QStringList{u"Vlasnik 0001"_s});
    EXPECT_FALSE(shown().isEmpty());
}

// An owner's JMBG is digits: one with letters is refused when the field is
// left and by OK, naming the field, and nothing is stored; digits are kept.
TEST_P(RudivOwners, AJmbgWithLettersIsRefusedNamingTheField)
{
    const auto type = [](ui::FormWindow &f, int field, const QString &text) {
        ui::FormField *entry = f.field(field);
        entry->typeText(text);
        return entry->accept();
    };
    for (const char *jmbg : {"0101980ab0001", "0101980710001"}) {
        SCOPED_TRACE(jmbg);
        answerMessages();
        const bool digits = QString::fromLatin1(jmbg).front().isDigit() && !QString::fromLatin1(jmbg).contains(u'a');
        callWindow(u"UpdateVLASNICI"_s, RequestCode::Insert, [&](ui::WindowController &c) {
            ui::FormWindow &f = asForm(c);
            type(f, V::SH_VLASNIKA, u"0051"_s);
            type(f, V::IME, u"Novi Vlasnik"_s);
            EXPECT_EQ(type(f, V::JMBG, QString::fromLatin1(jmbg)), digits);
            EXPECT_EQ(f.pressOk(), digits);
        });
        if (!digits) {
            EXPECT_TRUE(shownMessages().contains(u"JMBG: „0101980ab0001“ sme da sadrži samo cifre."_s))
                << shownMessages().join(u'|').toStdString();
        }
        EXPECT_EQ(rows(u"SELECT JMBG FROM {VLASNICI} WHERE SH_VLASNIKA = '0051'"_s),
                  digits ? QStringList{u"0101980710001"_s} : QStringList());
    }
}

// "ePRIJAVA": offered only with an organisation number while the registry
// answered; nothing for an owner with an ID; refused with a beep while his
// place's organisation has none; otherwise the reserved procedure's notice.
TEST_P(RudivOwners, ApplicationToTheRegistryIsCheckedFirst)
{
    state->setOrganisationNumber(5);
    const auto apply = [&](const QString &code) {
        answerMessages();
        withRegister([&](BrowseVlasnici &w) {
            w.list()->setOrder(1);
            w.activeBox()->setChecked(false);
            ASSERT_TRUE(moveTo(w, code));
            EXPECT_TRUE(w.button(u"application"_s)->isEnabled());
            w.runAction(u"application"_s);
        });
        return shown();
    };
    EXPECT_EQ(apply(u"0001"_s), QStringList());
    const int beeps = ui::MessageBox::beepCount();
    EXPECT_EQ(apply(u"0005"_s), QStringList{u": ROO nije registrovana u šifarniku!"_s});   // place 30
    EXPECT_EQ(ui::MessageBox::beepCount(), beeps + 1);
    EXPECT_EQ(apply(u"0025"_s),   // place 20
              QStringList{u"Procedure not defined: The Procedure ePrijavaPKPO has not been defined."_s});

    state->setSetting(u"CENTRALNA"_s, u"0"_s);
    withRegister([&](BrowseVlasnici &w) { EXPECT_FALSE(w.button(u"application"_s)->isEnabled()); });
    state->setSetting(u"CENTRALNA"_s, u"1"_s);
    state->setOrganisationNumber(0);
    withRegister([&](BrowseVlasnici &w) { EXPECT_FALSE(w.button(u"application"_s)->isEnabled()); });

    // The regional organisations cannot be read: told as a failed read with what to do and the
    // engine's words, not as an organisation without an ID, and nothing is sent.
    state->setOrganisationNumber(5);
    answerMessages();
    const int before = ui::MessageBox::beepCount();
    withRegister([&](BrowseVlasnici &w) {
        w.list()->setOrder(1);
        w.activeBox()->setChecked(false);
        ASSERT_TRUE(moveTo(w, u"0025"_s));
        ASSERT_TRUE(w.session()->access<Sluzbe>().open());
        exec(u"ALTER TABLE {Sluzbe} RENAME TO SLUZBE_PRIJE"_s);
        w.runAction(u"application"_s);
    });
    const QString said = u": Mesto vlasnika i njegova regionalna služba nisu pročitani, pa prijava nije poslata. Proverite "
                         "vezu sa bazom i pokušajte ponovo; ako se greška ponovi, javite je podršci.\n"_s;
    ASSERT_FALSE(shown().isEmpty());
    EXPECT_TRUE(shown().first().startsWith(said)) << shown().join(u'\n').toStdString();
    EXPECT_GT(shown().first().size(), said.size()) << "the engine's words follow";
    EXPECT_FALSE(shown().join(u'\n').contains(u"ePrijavaPKPO"_s));
    EXPECT_EQ(ui::MessageBox::beepCount(), before);
}

// The buttons for a highlighted owner are off while the list is empty; the
// horses and the name tab's print stay on. The reserved export says so.
TEST_P(RudivOwners, EmptyRegisterKeepsOnlyItsOwnButtons)
{
    withRegister([&](BrowseVlasnici &w) {
        w.list()->setOrder(0);
        typeName(w, u"nikoga nema"_s);
        ASSERT_EQ(w.list()->rowCount(), 0);
        for (const char *name : {"registration", "export", "ownerData", "subsidy", "landRequest", "holdings", "contract",
                                 "farmFile", "printCode", "printPlace"})
            EXPECT_FALSE(w.button(QString::fromLatin1(name))->isEnabled()) << name;
        EXPECT_TRUE(w.button(u"horses"_s)->isEnabled());
        EXPECT_TRUE(w.button(u"printName"_s)->isEnabled());
        typeName(w, QString());
        w.runAction(u"export"_s);
    });
    EXPECT_EQ(shown(), QStringList{u"Procedure not defined: The Procedure ExportVlasnici has not been defined."_s});
}

// "VIDI KONJE" stays on over an empty list, yet opens the horses of the
// highlighted owner read afresh: over an empty list (the buffer still holding
// the owner highlighted before) or for an owner another workstation deleted
// meanwhile it says so and opens nothing.
TEST_P(RudivOwners, HorsesAreTheHighlightedOwnersOrNone)
{
    QStringList opened;   // the owner in the buffer at each opening
    registry.add(u"KonjiVlasnika"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [&opened](const ui::ProcedureCall &c) {
                     opened << c.session->record<VLASNICI>().SH_VLASNIKA.trimmed();
                     return ResponseCode::Completed;
                 });
    withRegister([&](BrowseVlasnici &w) {
        w.list()->setOrder(1);
        ASSERT_TRUE(moveTo(w, u"0002"_s));
        w.runAction(u"horses"_s);
        EXPECT_EQ(opened, QStringList{u"0002"_s});

        w.list()->setOrder(0);
        typeName(w, u"nikoga nema"_s);
        ASSERT_EQ(w.list()->rowCount(), 0);
        ASSERT_TRUE(w.button(u"horses"_s)->isEnabled());
        w.runAction(u"horses"_s);

        typeName(w, QString());
        w.list()->setOrder(1);
        ASSERT_TRUE(moveTo(w, u"0003"_s));
        exec(u"DELETE FROM {VLASNICI} WHERE SH_VLASNIKA = '0003'"_s);
        w.runAction(u"horses"_s);
    });
    EXPECT_EQ(opened, QStringList{u"0002"_s});
    EXPECT_EQ(shown(), (QStringList{u"VIDI KONJE: Nije izabran vlasnik: spisak je prazan, pa konji nisu prikazani. "
                                    "Izaberite vlasnika u spisku, pa pritisnite \"VIDI KONJE\" ponovo."_s,
                                    u"VIDI KONJE: Izabrani vlasnik više ne postoji (u međuvremenu ga je obrisao drugi "
                                    "korisnik), pa konji nisu prikazani. Izaberite vlasnika u osveženom spisku."_s}));
}

// The farm file holds the owner of the last press, marked as the horses'
// program's (the farm program serves only the cows' program's files), with
// the organisation 0 when there is none; a failed copy is told.
TEST_P(RudivOwners, FarmFileHoldsTheLastOwnerAndAFailedCopyIsTold)
{
    const QByteArray root = qgetenv("HERDBOOK_DATA_ROOT");
    qputenv("HERDBOOK_DATA_ROOT", folder.path().toUtf8());
    const QString copy = core::DataRoot::resolve(u"c:\\tolvenk\\regfarmh.tbl"_s);
    const auto press = [&](const QString &code) {
        withRegister([&](BrowseVlasnici &w) {
            w.list()->setOrder(1);
            ASSERT_TRUE(moveTo(w, code));
            w.runAction(u"farmFile"_s);
        });
    };
    press(u"0002"_s);
    press(u"0003"_s);
    const QString written = windows->localFilePath(u"regfarmH"_s);
    for (const QString &path : {written, copy}) {
        const std::optional<common::FarmHandOff> read = common::readFarmHandOff(path);
        ASSERT_TRUE(read.has_value()) << shown().join(u'|').toStdString();
        EXPECT_EQ(*read, (common::FarmHandOff{0, u"0003"_s, u"Čolić Milan"_s, u"Rudiv"_s}));
    }
    EXPECT_TRUE(shown().last().contains(u"Kreiran je registracioni fajl."_s)) << shown().last().toStdString();
    EXPECT_TRUE(shown().contains(u"REGISTRACIJA PROGRAMA ZA FARMU: Kreiraj registracioni fajl za farmu?"_s));

    // The copy's place taken by a folder: the write is told as failed.
    ASSERT_TRUE(QFile::remove(copy));
    ASSERT_TRUE(QDir().mkpath(copy));
    answerMessages();
    press(u"0001"_s);
    ASSERT_FALSE(shown().isEmpty());
    EXPECT_TRUE(shown().last().startsWith(u": Greska prilikom kreiranja registracionog fajla!"_s)) << shown().last().toStdString();
    qputenv("HERDBOOK_DATA_ROOT", root);
}

INSTANTIATE_TEST_SUITE_P(Engines, RudivOwners, HB_ENGINES);

} // namespace

} // namespace rudiv_owners_test
