// The main organisation's registry of pigs on every engine: the ear-tag tab
// keeps the pigs whose tag holds the typed text anywhere, a pick leaves the
// chosen pig in the buffer, the form writes where the registry lets it and
// tells a refused write, staying open.

#include "svinje/registration/tests/registrationfixture.h"

#include "svinje/registration/registrationprocedures.h"

#include "svinje_dict/tables/SVINJEGOO.h"

#include "platform/data/tableaccess.h"
#include "platform/ui/form/formwindow.h"

#include "windowdriver.h"

#include <QtTest/QTest>

#include <QtWidgets/QTabBar>
#include <QtWidgets/QTableView>

using namespace Qt::StringLiterals;
using namespace svinje_codelists_test;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace svinje;
using GF = SVINJEGOO::Field;

class SvinjeCentralPigs : public svinje_registration_test::RegistrationFixture
{
protected:
    void fill() override
    {
        for (auto [key, tag, number] : {std::tuple{10, "RS-4711-22", "0001-22-10"}, std::tuple{11, "RS-3300-11", "0002-21-11"},
                                        std::tuple{12, "HU-0471-05", "0001-23-12"}})
            ASSERT_TRUE(datatest::insertRow<SVINJEGOO>(*session, [&](SVINJEGOO &g) {
                g.GRLO = key;
                g.USNAMARKICA = QString::fromLatin1(tag);
                g.MATICNI_BROJ = QString::fromLatin1(number);
            }));
    }
};

TEST_P(SvinjeCentralPigs, EarTagIsLocatedAnywhereAndThePickStaysInTheBuffer)
{
    EXPECT_EQ(callWindow(u"GrlaGOO"_s, RequestCode::Select, [&](ui::WindowController &c) {
                  ui::ListWindow &w = asList(c);
                  EXPECT_EQ(w.tabs()->count(), 3);
                  EXPECT_EQ(w.list()->table()->toolTip(), u"Browsing the SVINJEGOO file"_s);
                  EXPECT_FALSE(w.button(u"insert"_s)->isVisibleTo(w.widget()));
                  QStringList columns, tabs, query;
                  for (const ui::ListColumn &col : w.declaration().columns)
                      columns << col.header + u'|' + col.picture;
                  for (int i = 0; i < w.tabs()->count(); ++i)
                      tabs << w.tabs()->tabText(i);
                  for (const ui::QueryField &f : w.declaration().queryFields)
                      query << f.title + u'|' + f.field + u'|' + f.picture;
                  EXPECT_EQ(columns, (QStringList{u"GRLO|@n-14"_s, u"UŠNA MARKICA|@s38"_s, u"MATIČNI BROJ|@s30"_s,
                                                  u"DATUM R.|@d6"_s, u"POL|@n3"_s, u"RASA|@s255"_s,
                                                  u"REGISTAR OOO|@s255"_s}));
                  EXPECT_EQ(tabs, (QStringList{u"&1) GRLO"_s, u"&2) MARKICA"_s, u"&3) MAT. BR."_s}));
                  // The keys of the parents are numbers, compared as numbers.
                  EXPECT_EQ(query, (QStringList{u"RASA|UPPER(SG:RASANAZIV)|@s255"_s, u"OTAC|SG:OTAC|@n-14"_s,
                                                u"MAJKA|SG:MAJKA|@n-14"_s, u"NAZIV OOO|UPPER(SG:REGISTAROOO)|@s255"_s}));
                  for (const ui::QueryField &f : w.declaration().queryFields)
                      EXPECT_TRUE(w.setQuery(f.field + (f.picture.startsWith(u"@n"_s) ? u" <> 0"_s : u" <> '#'"_s)))
                          << f.field.toStdString();
                  EXPECT_TRUE(w.setQuery(u"SG:OTAC = 0"_s));
                  QApplication::processEvents();
                  EXPECT_EQ(column(w, 0).size(), 3);
                  EXPECT_TRUE(w.setQuery(QString()));
                  w.tabs()->setCurrentIndex(1);
                  QApplication::processEvents();
                  ASSERT_TRUE(w.list()->locate(u"471"_s));
                  QApplication::processEvents();
                  EXPECT_EQ(column(w, 0), (QStringList{u"12"_s, u"10"_s}));
                  w.selectCurrent();
              }),
              ResponseCode::Completed);
    EXPECT_EQ(windows->record<SVINJEGOO>().GRLO, 12);
}

// The key's tab moves to the first pig whose key is at or after the number
// typed, as numbers compare; the herd-book number's tab keeps those whose
// number holds the typed text anywhere.
TEST_P(SvinjeCentralPigs, TheKeyIsLocatedAsANumberAndTheHerdBookNumberAnywhere)
{
    callWindow(u"GrlaGOO"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = asList(c);
        for (auto [typed, found] : {std::pair{"9", "10"}, std::pair{"11", "11"}, std::pair{"12", "12"}}) {
            ASSERT_TRUE(w.list()->locate(QString::fromLatin1(typed))) << typed;
            QApplication::processEvents();
            ASSERT_NE(w.list()->current(), nullptr) << typed;
            EXPECT_EQ(w.list()->current()->texts.value(0).trimmed(), QString::fromLatin1(found)) << typed;
        }
        EXPECT_EQ(column(w, 0).size(), 3);
        w.tabs()->setCurrentIndex(2);
        QApplication::processEvents();
        ASSERT_TRUE(w.list()->locate(u"-23-"_s));
        QApplication::processEvents();
        EXPECT_EQ(column(w, 0), QStringList{u"12"_s});
    });
}

// The list shows "&VIDI GRLO" and "&UPIT" of its own: insert, change and
// delete (and the view, which "&VIDI GRLO" is) have no buttons there, the
// keys and the toolbar drive them.
TEST_P(SvinjeCentralPigs, TheKeysInsertAndChangeWhereTheListShowsNoButtons)
{
    callWindow(u"GrlaGOO"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = asList(c);
        for (const char *name : {"view", "insert", "change", "delete"})
            EXPECT_FALSE(w.button(QString::fromLatin1(name))->isVisibleTo(w.widget())) << name;
        EXPECT_TRUE(w.button(u"view-animal"_s)->isVisibleTo(w.widget()));
        const struct
        {
            Qt::Key key;
            QString caption;
        } keys[] = {{Qt::Key_Insert, u"Record Will Be Added"_s}, {Qt::Key_Return, u"Record Will Be Changed"_s}};
        for (const auto &k : keys) {
            QString caption;
            uitest::callAndAct<ui::FormWindow>(
                u"VidiGrlo"_s, [&](ui::FormWindow &form) { caption = form.window()->windowTitle(); },
                [&] {
                    QTest::keyClick(w.list()->table(), k.key);
                    return ResponseCode::Cancelled;
                });
            EXPECT_EQ(caption, k.caption);
        }
    });
}

// Nor does it show "&Select", "&Close" or "&Help", as a picker or browsed
// from the menu: as a picker Enter picks the highlighted pig (it opens no
// form to change it) and Esc leaves without a pick; browsed, Esc closes it.
TEST_P(SvinjeCentralPigs, EnterPicksAndEscLeavesWhereTheListShowsNoSuchButtons)
{
    const struct
    {
        const char *what;
        RequestCode request;
        Qt::Key key;
        ResponseCode answered;
        int picked;   // the pig in the buffer afterwards; 0: none
    } cases[] = {
        {"picker, Enter", RequestCode::Select, Qt::Key_Return, ResponseCode::Completed, 10},
        {"picker, Esc", RequestCode::Select, Qt::Key_Escape, ResponseCode::Cancelled, 0},
        {"browsed, Esc", RequestCode::None, Qt::Key_Escape, ResponseCode::Completed, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        windows->record<SVINJEGOO>() = SVINJEGOO();
        bool formOpened = false;
        EXPECT_EQ(callWindow(u"GrlaGOO"_s, c.request, [&](ui::WindowController &wc) {
                      ui::ListWindow &w = asList(wc);
                      for (const char *name : {"select", "close", "help"})
                          EXPECT_FALSE(w.button(QString::fromLatin1(name))->isVisibleTo(w.widget())) << name;
                      uitest::callAndAct<ui::FormWindow>(
                          u"VidiGrlo"_s, [&](ui::FormWindow &) { formOpened = true; },
                          [&] {
                              QTest::keyClick(w.list()->table(), c.key);
                              return ResponseCode::None;
                          });
                  }),
                  c.answered);
        EXPECT_FALSE(formOpened);
        EXPECT_EQ(windows->record<SVINJEGOO>().GRLO, c.picked);
    }
}

TEST_P(SvinjeCentralPigs, FormWritesWhereTheRegistryLetsItAndTellsARefusal)
{
    windows->record<SVINJEGOO>() = SVINJEGOO();
    EXPECT_EQ(callWindow(u"VidiGrlo"_s, RequestCode::Insert, [&](ui::WindowController &c) {
                  ui::FormWindow &form = asForm(c);
                  EXPECT_EQ(form.cancelButton()->text(), u"&IZLAZ"_s);
                  EXPECT_TRUE(enter(form, GF::GRLO, u"13"_s));
                  EXPECT_TRUE(enter(form, GF::USNAMARKICA, u"RS-0013-24"_s));
                  EXPECT_TRUE(form.pressOk());
              }),
              ResponseCode::Completed);
    EXPECT_EQ(rows(u"SELECT USNAMARKICA FROM {SVINJEGOO} WHERE GRLO = 13"_s), QStringList{u"RS-0013-24"_s});

    // The registry refuses the login's write (here: its pig was changed there first).
    windows->record<SVINJEGOO>().GRLO = 10;
    ASSERT_TRUE(windows->access<SVINJEGOO>().open());
    ASSERT_TRUE(windows->access<SVINJEGOO>().fetch(SVINJEGOO::Key::PO_GRLU));
    callWindow(u"VidiGrlo"_s, RequestCode::Change, [&](ui::WindowController &c) {
        ui::FormWindow &form = asForm(c);
        EXPECT_TRUE(enter(form, GF::ODBIJENO_OPIS, u"nepotpuno poreklo"_s));
        exec(u"UPDATE {SVINJEGOO} SET GME_DEO = 'A' WHERE GRLO = 10"_s);
        EXPECT_FALSE(form.pressOk());
        form.pressCancel();
    });
    EXPECT_EQ(shown().size(), 1);
    EXPECT_EQ(rows(u"SELECT COALESCE(ODBIJENO_OPIS, '') FROM {SVINJEGOO} WHERE GRLO = 10"_s), QStringList{QString()});
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeCentralPigs, HB_ENGINES);

} // namespace
