// Svinje's owners register driven as a user drives it, on every engine: the
// "Aktivni" switch and the grey rows, the three tabs with their locators and
// the place chosen with "IZABERI MESTO", a query that reaches the print, every
// owner-level button reaching its procedure with the owner's context, the two
// pickers, and the form's look-ups and refusals.

#include "codelistfixture.h"

#include "svinje_dict/tables/Asist.h"
#include "svinje_dict/tables/Knjige.h"
#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/ODGAJIVAC.h"
#include "svinje_dict/tables/Sluzbe.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "svinje/owners/ownerprocedures.h"

#include "common/owners/ownerregisterwindow.h"
#include "platform/ui/appstate.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTabBar>

using namespace Qt::StringLiterals;
using namespace svinje_codelists_test;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace svinje;
using V = VLASNICI::Field;

// What a later window found when the register started it.
struct Reached
{
    QString owner, place, book, query;
    int office = -1, assistant = -1;
};

class SvinjeOwners : public CodeListFixture
{
protected:
    void registerProcedures(ui::ProcedureRegistry &r) override
    {
        registerOwnersProcedures(r);
        for (const char *name : kLater) {
            r.remove(QString::fromLatin1(name));
            r.add(QString::fromLatin1(name), ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                  [this, name](const ui::ProcedureCall &call) {
                      data::Session &s = *call.session;
                      reached[QString::fromLatin1(name)] = {s.record<VLASNICI>().SH_VLASNIKA, s.record<MESTA>().SH_MESTA,
                                                           s.record<Knjige>().KNJIGA, call.handed.query,
                                                           s.record<Sluzbe>().SH_SLUZBE, s.record<Asist>().SHASIST};
                      return ResponseCode::Completed;
                  });
        }
    }

    void SetUp() override
    {
        CodeListFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        data::Session &s = *session;
        ASSERT_TRUE(datatest::insertRow<Sluzbe>(s, [](Sluzbe &r) {
            r.SH_SLUZBE = 4;
            r.NAZIV1 = u"PSS Požarevac"_s;
        }));
        for (auto [code, name] : {std::pair{"12", "Požarevac"}, std::pair{"20", "Kostolac"}, std::pair{"30", "Žabari"}})
            ASSERT_TRUE(datatest::insertRow<MESTA>(s, [&](MESTA &r) {
                r.SH_MESTA = QString::fromLatin1(code);
                r.NAZIV = QString::fromUtf8(name);
                r.SH_SLUZBE = 4;
            }));
        ASSERT_TRUE(datatest::insertRow<Asist>(s, [](Asist &r) {
            r.SHASIST = 7;
            r.NAZIV = u"Anić Ana"_s;
        }));
        struct Owner { const char *code, *name, *place; int inactive, ownRegister; };
        for (const Owner &o : {Owner{"0001", "Ilić Jovan", "12", 0, 1}, Owner{"0002", "Babić Marko", "20", 0, 0},
                               Owner{"0003", "Čolić Vera", "12", 1, 1}, Owner{"0004", "Đorđević Ana", "20", 0, 0}})
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(s, [&](VLASNICI &r) {
                r.SH_VLASNIKA = QString::fromLatin1(o.code);
                r.IME = QString::fromUtf8(o.name);
                r.SH_MESTA = QString::fromLatin1(o.place);
                r.NEAKTIVAN = quint8(o.inactive);
                r.POSEBANREG = quint8(o.ownRegister);
                r.SHASIST = 7;
            }));
        ASSERT_TRUE(datatest::insertRow<Knjige>(s, [](Knjige &k) {
            k.KNJIGA = u"0001"_s;
            k.NAZIV = u"Ilić Jovan"_s;
        }));
    }

    // Opens the register and acts on it.
    void onRegister(const std::function<void(common::OwnerRegisterWindow &)> &act, RequestCode request = RequestCode::None)
    {
        bool opened = false;
        callWindow(u"BrowseVlasnici"_s, request, [&](ui::WindowController &w) {
            opened = true;
            act(*qobject_cast<common::OwnerRegisterWindow *>(&w));
        });
        EXPECT_TRUE(opened);
    }

    static constexpr const char *kLater[] = {
        "IspisPodsticaj", "BrowsePrijava", "SvinjeVlasnika", "SpisakSaliranje", "ExportVlasnici", "RezultatiTestaV",
        "IspisRadnogLista", "IspisVlasnikaIme", "IspisVlasnikaSifra", "IspisVlasnikaMesto", "IspisZahtevaZem",
        "RegistarPripusta", "RegistarPrasVla", "IspisUgovora", "IspisKoordinacija", "IspisPodatakaV",
        "BrowseUgovori"};
    QMap<QString, Reached> reached;
};

constexpr int kName = 2;   // the column of the owner's name

// "Aktivni" is ticked at opening: the inactive owner shows only without it, grey.
TEST_P(SvinjeOwners, TheActiveSwitchHidesTheInactiveOwnersWhoAreGrey)
{
    // The copies chosen for an earlier print go back to one when the list opens.
    ui::AppState::instance().setNumberOfCopies(5);
    onRegister([&](common::OwnerRegisterWindow &w) {
        EXPECT_EQ(ui::AppState::instance().numberOfCopies(), 1);
        ASSERT_TRUE(w.activeBox());
        EXPECT_EQ(w.activeBox()->text(), u"Aktivni"_s);
        EXPECT_TRUE(w.activeBox()->isChecked());
        EXPECT_EQ(column(w, kName), (QStringList{u"Babić Marko"_s, u"Đorđević Ana"_s, u"Ilić Jovan"_s}));
        w.activeBox()->setChecked(false);
        EXPECT_EQ(column(w, kName),
                  (QStringList{u"Babić Marko"_s, u"Čolić Vera"_s, u"Đorđević Ana"_s, u"Ilić Jovan"_s}));
        ASSERT_TRUE(moveTo(w, u"Čolić Vera"_s, kName));
        EXPECT_EQ(w.list()->current()->colours.text, QColor(192, 192, 192));
        ASSERT_TRUE(moveTo(w, u"Ilić Jovan"_s, kName));
        EXPECT_FALSE(w.list()->current()->colours.text.isValid());
        // Grey is the one colour: an active owner without an ID in the
        // registry (Babić Marko) keeps the default colours too.
        for (int i = 0; i < w.list()->rowCount(); ++i)
            if (w.list()->row(i)->texts.value(kName) != u"Čolić Vera"_s)
                EXPECT_FALSE(w.list()->row(i)->colours.text.isValid()) << i;
        EXPECT_EQ(w.list()->row(0)->texts.mid(0, 4),
                  (QStringList{u"0002"_s, QString(), u"Babić Marko"_s, u"Kostolac"_s}));
    });
}

// The tabs order by name, code and place, each with its locator; the place
// tab lists the place of the owner the list stood on until "IZABERI MESTO"
// chooses another, and a place without owners leaves every owner button off.
TEST_P(SvinjeOwners, TheTabsOrderAndThePlaceTabListsOnePlace)
{
    onRegister([&](common::OwnerRegisterWindow &w) {
        QTabBar &tabs = *w.tabs();
        ASSERT_EQ(tabs.count(), 3);
        EXPECT_EQ(tabs.tabText(0), u"&1) Ime"_s);
        w.locator()->setFocus();
        QTest::keyClicks(w.locator(), u"Il"_s);
        EXPECT_EQ(w.list()->current()->texts.value(kName), u"Ilić Jovan"_s);
        tabs.setCurrentIndex(1);
        EXPECT_EQ(column(w, 0), (QStringList{u"0001"_s, u"0002"_s, u"0004"_s}));
        w.locator()->setFocus();
        QTest::keyClicks(w.locator(), u"0004"_s);
        EXPECT_EQ(w.list()->current()->texts.value(0), u"0004"_s);
        EXPECT_FALSE(w.button(u"place"_s)->isVisible());

        tabs.setCurrentIndex(2);
        EXPECT_EQ(w.place(), u"20"_s);
        EXPECT_EQ(column(w, kName), (QStringList{u"Babić Marko"_s, u"Đorđević Ana"_s}));
        EXPECT_TRUE(w.button(u"place"_s)->isVisible());
        actOn(u"BrowseMesta"_s, [&](ui::WindowController &picker) {
            ASSERT_TRUE(moveTo(asList(picker), u"Požarevac"_s, 1));
            click(asList(picker), u"select"_s);
        }, [&] { click(w, u"place"_s); });
        EXPECT_EQ(column(w, kName), QStringList{u"Ilić Jovan"_s});
        actOn(u"BrowseMesta"_s, [&](ui::WindowController &picker) {
            ASSERT_TRUE(moveTo(asList(picker), u"Žabari"_s, 1));
            click(asList(picker), u"select"_s);
        }, [&] { click(w, u"place"_s); });
        EXPECT_TRUE(w.list()->isEmpty());
        for (const char *off : {"print3", "pigs", "farrowings", "contract", "farmFile", "export"})
            EXPECT_FALSE(w.button(QString::fromLatin1(off))->isEnabled()) << off;
    });
}

// Each owner-level button starts its procedure for the highlighted owner,
// with his place, its organisation and his assistant in the buffers; the
// farrowings find his own book when he has one.
TEST_P(SvinjeOwners, EveryOwnerButtonReachesItsProcedureWithTheOwnersContext)
{
    const QList<QPair<const char *, const char *>> buttons = {
        {"subsidy", "IspisPodsticaj"},        {"application", "BrowsePrijava"},   {"pigs", "SvinjeVlasnika"},
        {"measuring", "SpisakSaliranje"},     {"export", "ExportVlasnici"},       {"results", "RezultatiTestaV"},
        {"workSheet", "IspisRadnogLista"},    {"print1", "IspisVlasnikaIme"},     {"landRequest", "IspisZahtevaZem"},
        {"matings", "RegistarPripusta"},      {"farrowings", "RegistarPrasVla"},  {"contract", "IspisUgovora"},
        {"coordination", "IspisKoordinacija"}, {"ownerData", "IspisPodatakaV"}};
    onRegister([&](common::OwnerRegisterWindow &w) {
        ASSERT_TRUE(moveTo(w, u"Ilić Jovan"_s, kName));
        for (const auto &[button, procedure] : buttons) {
            click(w, QString::fromLatin1(button));
            const Reached r = reached.value(QString::fromLatin1(procedure));
            EXPECT_EQ(r.owner, u"0001"_s) << procedure;
            EXPECT_EQ(r.place, u"12"_s) << procedure;
            EXPECT_EQ(r.office, 4) << procedure;
            EXPECT_EQ(r.assistant, 7) << procedure;
        }
        EXPECT_EQ(reached.value(u"RegistarPrasVla"_s).book, u"0001"_s);
        // An owner without a book of his own keeps the book the buffer held.
        ASSERT_TRUE(moveTo(w, u"Babić Marko"_s, kName));
        click(w, u"farrowings"_s);
        EXPECT_EQ(reached.value(u"RegistarPrasVla"_s).owner, u"0002"_s);
        EXPECT_EQ(reached.value(u"RegistarPrasVla"_s).book, u"0001"_s);
        w.tabs()->setCurrentIndex(1);
        click(w, u"print2"_s);
        EXPECT_EQ(reached.value(u"IspisVlasnikaSifra"_s).owner, u"0002"_s);
        w.tabs()->setCurrentIndex(2);
        click(w, u"print3"_s);
        EXPECT_EQ(reached.value(u"IspisVlasnikaMesto"_s).place, u"20"_s);
        EXPECT_FALSE(w.button(u"farmFile"_s)->icon().isNull());
        EXPECT_EQ(w.button(u"farmFile"_s)->toolTip(), u"KREIRAJ REGISTRACIONI FAJL ZA FARMU"_s);
    });
    EXPECT_EQ(reached.size(), buttons.size() + 2);
}

// The pop-up menu names the first tab's print "&Print" and the other tabs'
// prints by their buttons, ahead of the owner's actions.
TEST_P(SvinjeOwners, ThePopUpMenuNamesEachTabsPrint)
{
    onRegister([&](common::OwnerRegisterWindow &w) {
        const auto entries = [&] {
            QStringList texts;
            QTimer::singleShot(0, [&texts] {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                for (const QAction *a : menu->actions())
                    if (!a->isSeparator())
                        texts << a->text();
                menu->close();
            });
            emit w.list()->table()->customContextMenuRequested(QPoint(1, 1));
            return texts;
        };
        const struct
        {
            int tab;
            const char *print;
        } cases[] = {{0, "&Print"}, {1, "ISPIS"}, {2, "&ISPIS"}};
        for (const auto &c : cases) {
            w.tabs()->setCurrentIndex(c.tab);
            const QStringList texts = entries();
            ASSERT_FALSE(texts.isEmpty()) << "tab " << c.tab;
            EXPECT_EQ(texts.first(), QString::fromLatin1(c.print)) << "tab " << c.tab;
            EXPECT_EQ(texts.count(u"ISPIS"_s) + texts.count(u"&ISPIS"_s), c.tab == 0 ? 0 : 1) << "tab " << c.tab;
            EXPECT_TRUE(texts.contains(u"VIDI &SVINJE"_s)) << "tab " << c.tab;
        }
    });
}

// A register book that cannot be read (its table a view without its columns,
// which no opening can mend) opens no farrowing register, which would list
// the book of the owner before: the user is told why in Serbian, before the
// engine's words.
TEST_P(SvinjeOwners, AnUnreadableBookOpensNoFarrowingRegister)
{
    for (const QString &sql : {u"DROP TABLE {Knjige}"_s, u"CREATE VIEW {Knjige} AS SELECT 1 AS X"_s})
        exec(sql);
    onRegister([&](common::OwnerRegisterWindow &w) {
        ASSERT_TRUE(moveTo(w, u"Ilić Jovan"_s, kName));
        click(w, u"farrowings"_s);
    });
    EXPECT_FALSE(reached.contains(u"RegistarPrasVla"_s));
    const QStringList said = shown();
    ASSERT_EQ(said.size(), 1) << said.join(u'\n').toStdString();
    EXPECT_TRUE(said.first().startsWith(u"PRAŠENJA: Knjiga prašenja vlasnika nije pročitana, registar prašenja se ne "
                                        u"otvara. Proverite vezu sa bazom i pokušajte ponovo.\n"_s))
        << said.first().toStdString();
    EXPECT_GT(said.first().section(u'\n', 1).trimmed().size(), 0);
}

// A query's filter reaches the print and the export, and only the query: the
// "Aktivni" switch is the window's own.
TEST_P(SvinjeOwners, AQueryReachesThePrintWithoutTheSwitch)
{
    onRegister([&](common::OwnerRegisterWindow &w) {
        const QString query = u"UPPER(MES:NAZIV) = 'KOSTOLAC'"_s;
        ASSERT_TRUE(w.setQuery(query));
        EXPECT_EQ(column(w, kName), (QStringList{u"Babić Marko"_s, u"Đorđević Ana"_s}));
        click(w, u"print1"_s);
        click(w, u"export"_s);
        click(w, u"pigs"_s);
        EXPECT_EQ(reached.value(u"IspisVlasnikaIme"_s).query, query);
        EXPECT_EQ(reached.value(u"ExportVlasnici"_s).query, query);
        EXPECT_TRUE(reached.value(u"SvinjeVlasnika"_s).query.isEmpty());
        EXPECT_TRUE(uitest::handedToNextCall(windows).query.isEmpty());
    });
}

// Picked from: the register hands back the chosen owner (the switch holds
// there too); the breeders' picker lists every owner; the own-register
// picker only those with registers of their own, with nothing to change.
TEST_P(SvinjeOwners, ThePickersHandBackTheirOwner)
{
    EXPECT_EQ(callWindow(u"BrowseVlasnici"_s, RequestCode::Select, [&](ui::WindowController &w) {
                  EXPECT_EQ(column(asList(w), kName).size(), 3);
                  ASSERT_TRUE(moveTo(asList(w), u"Đorđević Ana"_s, kName));
                  click(asList(w), u"select"_s);
              }),
              ResponseCode::Completed);
    EXPECT_EQ(windows->record<VLASNICI>().SH_VLASNIKA, u"0004"_s);

    EXPECT_EQ(callWindow(u"SelectODGAJIVAC"_s, RequestCode::Select, [&](ui::WindowController &w) {
                  ui::ListWindow &list = asList(w);
                  EXPECT_EQ(list.window()->windowTitle(), u"ODGAJIVAČI"_s);
                  EXPECT_EQ(column(list, 1),
                            (QStringList{u"Babić Marko"_s, u"Čolić Vera"_s, u"Đorđević Ana"_s, u"Ilić Jovan"_s}));
                  ASSERT_TRUE(moveTo(list, u"Čolić Vera"_s, 1));
                  click(list, u"select"_s);
              }),
              ResponseCode::Completed);
    EXPECT_EQ(windows->record<ODGAJIVAC>().SH_VLASNIKA, u"0003"_s);

    EXPECT_EQ(callWindow(u"BrowseVlaPosebni"_s, RequestCode::Select, [&](ui::WindowController &w) {
                  auto &list = *qobject_cast<common::OwnerRegisterWindow *>(&w);
                  EXPECT_FALSE(list.activeBox());
                  EXPECT_EQ(column(list, kName), (QStringList{u"Čolić Vera"_s, u"Ilić Jovan"_s}));
                  for (const char *b : {"insert", "change", "delete", "pigs"})
                      EXPECT_TRUE(!list.button(QString::fromLatin1(b)) || !list.button(QString::fromLatin1(b))->isVisible())
                          << b;
                  EXPECT_TRUE(list.button(u"view"_s)->isVisible());
                  list.tabs()->setCurrentIndex(2);
                  EXPECT_TRUE(list.button(u"place"_s)->isVisible());
                  list.tabs()->setCurrentIndex(0);
                  ASSERT_TRUE(moveTo(list, u"Ilić Jovan"_s, kName));
                  click(list, u"select"_s);
              }),
              ResponseCode::Completed);
    EXPECT_EQ(windows->record<VLASNICI>().SH_VLASNIKA, u"0001"_s);
    EXPECT_EQ(callWindow(u"SelectODGAJIVAC"_s, RequestCode::Select,
                         [&](ui::WindowController &w) { click(asList(w), u"close"_s); }),
              ResponseCode::Cancelled);
}

// The form adds an owner and clears the mating registers' flag on every
// save; an unknown place opens the places to pick from and a cancel keeps
// what was typed; a code the list has and a row another window changed
// first are refused.
TEST_P(SvinjeOwners, TheFormSavesLooksUpAndRefuses)
{
    exec(u"UPDATE {VLASNICI} SET POSEBANPRIP = 1"_s);
    onRegister([&](common::OwnerRegisterWindow &w) {
        withForm(w, u"insert"_s, u"UpdateVLASNICI"_s, [&](ui::FormWindow &form) {
            EXPECT_EQ(form.window()->windowTitle(), u"Record Will Be Added"_s);
            enter(form, V::SH_VLASNIKA, u"0009"_s);
            enter(form, V::IME, u"Jovanović Mira"_s);
            actOn(u"BrowseMesta"_s, [&](ui::WindowController &picker) { click(asList(picker), u"close"_s); },
                  [&] { enter(form, V::SH_MESTA, u"99"_s); });
            EXPECT_EQ(form.field(V::SH_MESTA)->editValue().toString().trimmed(), u"99"_s);
            actOn(u"BrowseMesta"_s, [&](ui::WindowController &picker) {
                ASSERT_TRUE(moveTo(asList(picker), u"Kostolac"_s, 1));
                click(asList(picker), u"select"_s);
            }, [&] { enter(form, V::SH_MESTA, u"98"_s); });
            EXPECT_EQ(form.field(V::SH_MESTA)->editValue().toString().trimmed(), u"20"_s);
            EXPECT_TRUE(form.pressOk());
        });
        EXPECT_EQ(rows(u"SELECT SH_MESTA, POSEBANPRIP FROM {VLASNICI} WHERE SH_VLASNIKA = '0009'"_s),
                  QStringList{u"20|0"_s});

        withForm(w, u"insert"_s, u"UpdateVLASNICI"_s, [&](ui::FormWindow &form) {
            enter(form, V::SH_VLASNIKA, u"0002"_s);
            enter(form, V::IME, u"Drugi Marko"_s);
            EXPECT_FALSE(form.pressOk());
        });
        EXPECT_EQ(count("VLASNICI"), 5);

        ASSERT_TRUE(moveTo(w, u"Ilić Jovan"_s, kName));
        withForm(w, u"change"_s, u"UpdateVLASNICI"_s, [&](ui::FormWindow &form) {
            enter(form, V::ADRESA, u"Nova 1"_s);
            EXPECT_TRUE(form.pressOk());
        });
        EXPECT_EQ(rows(u"SELECT ADRESA, POSEBANPRIP FROM {VLASNICI} WHERE SH_VLASNIKA = '0001'"_s),
                  QStringList{u"Nova 1|0"_s});

        withForm(w, u"change"_s, u"UpdateVLASNICI"_s, [&](ui::FormWindow &form) {
            exec(u"UPDATE {VLASNICI} SET ADRESA = 'Druga 2' WHERE SH_VLASNIKA = '0001'"_s);
            enter(form, V::ADRESA, u"Treća 3"_s);
            EXPECT_FALSE(form.pressOk());
        });
    });
    EXPECT_EQ(rows(u"SELECT ADRESA FROM {VLASNICI} WHERE SH_VLASNIKA = '0001'"_s), QStringList{u"Druga 2"_s});
    const QString said = shown().join(u'\n');
    EXPECT_TRUE(said.contains(u"duplicate entry"_s, Qt::CaseInsensitive)) << said.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeOwners, HB_ENGINES);

} // namespace
