// Koze's breeds, pens and holdings on every engine: a breed's central pick
// fills only its number; pens are found by a "contains" locator and their
// print is not defined; a holding differing only in letter case is refused,
// a changed one goes into all the owner's goats, culled ones too; the fill of
// missing identifiers run twice changes nothing the second time; the list of
// every holding is narrowed by its owner codes and its query, its entry
// shows the highlighted holding, and
// "SPISAK HID BROJEVA" prints the query's rows, printed whole, the owner's
// code at the left of the owner's heading.

#include "koze/registry/holdings.h"

#include "registerfixture.h"
#include "koze/dictionary/kozetables.h"

#include "platform/core/clock.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "reportgolden.h"

#include <QtCore/QMap>
#include <QtWidgets/QApplication>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace koze;

class KozeRegistryCodeLists : public koze_registry_test::RegisterTest
{
protected:
    void SetUp() override
    {
        RegisterFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        data::Session &s = *session;
        ASSERT_TRUE(datatest::insertRow<MESTA>(s, [](MESTA &m) { m.SH_MESTA = u"12"_s; m.NAZIV = u"Sjenica"_s; }));
        const struct { const char *code, *name, *hid1; } owners[] = {
            {"0001", "Ilić Jovan", "RS100"}, {"0002", "Rakić Ana", ""}, {"0003", "Babić Boris", "RS200"}};
        for (const auto &o : owners)
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(s, [&](VLASNICI &r) {
                r.SH_VLASNIKA = QString::fromLatin1(o.code);
                r.IME = QString::fromUtf8(o.name);
                r.SH_MESTA = u"12"_s;
                r.BPG = u"BPG"_s + QString::fromLatin1(o.code);
                r.ADRESA = u"Ulica "_s + QString::fromLatin1(o.code);
                r.HID1 = QString::fromLatin1(o.hid1);
                r.ADRESA_HID1 = u"Salaš "_s + QString::fromLatin1(o.code);
            }));
        // Owner 0001 keeps RS100 and RS101; owner 0003's RS200 is held by 0002 already.
        const struct { const char *owner, *hid, *place; } holdings[] = {
            {"0001", "RS100", "Sjenica"}, {"0001", "RS101", "Duga Poljana"}, {"0002", "RS200", "Tutin"}};
        for (const auto &h : holdings)
            ASSERT_TRUE(datatest::insertRow<HIDOVI>(s, [&](HIDOVI &r) {
                r.SH_VLASNIKA = QString::fromLatin1(h.owner);
                r.HID = QString::fromLatin1(h.hid);
                r.HIDADRESA = u"Put "_s + QString::fromLatin1(h.hid);
                r.HIDMESTO = QString::fromUtf8(h.place);
            }));
        const struct { const char *acs, *owner, *hid; int culled; } goats[] = {
            {"RK1", "0001", "", 0},      {"RK2", "0001", "RS101", 0}, {"RK3", "0001", "", 81000},
            {"RK4", "0002", "", 0},      {"RK5", "0003", "", 0},      {"RK6", "0003", "RS300", 0}};
        for (const auto &g : goats)
            ASSERT_TRUE(datatest::insertRow<Ovce>(s, [&](Ovce &o) {
                o.ACS = QString::fromLatin1(g.acs);
                o.TETOVIR = QString::fromLatin1(g.acs);
                o.SH_VLASNIKA = QString::fromLatin1(g.owner);
                o.HID = QString::fromLatin1(g.hid);
                o.DATUMIZL = g.culled;
            }));
    }

    template<class W>
    static void actOn(const QString &name, const std::function<void(W &)> &act, const std::function<void()> &call)
    {
        uitest::callAndAct<W>(name, act, [&] {
            call();
            return ResponseCode::None;
        });
    }

    static bool moveTo(ui::ListWindow &list, const QString &text, int column)
    {
        ui::RecordListView &l = *list.list();
        l.first();
        for (int guard = 0; guard < 50; ++guard) {
            if (l.current() && l.current()->texts.value(column).trimmed() == text)
                return true;
            const ui::ListRow *before = l.current();
            l.nextRecord();
            QApplication::processEvents();
            if (l.current() == before)
                break;
        }
        return false;
    }

    static QStringList column(const ui::ListWindow &list, int column)
    {
        QStringList out;
        for (int i = 0; i < list.list()->rowCount(); ++i)
            out << list.list()->row(i)->texts.value(column).trimmed();
        return out;
    }

    static void enter(ui::FormWindow &form, int field, const QString &text)
    {
        ui::FormField *f = form.field(field);
        ASSERT_TRUE(f) << field;
        f->typeText(text);
        f->accept();
    }

    QStringList holdingsOfGoats() { return rows(u"SELECT ACS, HID FROM {Ovce} ORDER BY ACS"_s); }
};

TEST_P(KozeRegistryCodeLists, ABreedPickedCentrallyFillsOnlyItsNumber)
{
    ASSERT_TRUE(datatest::insertRow<Rase>(*session, [](Rase &r) { r.RASA = u"SANSKA"_s; }));
    ASSERT_TRUE(datatest::insertRow<RaseGOO>(*session, [](RaseGOO &r) {
        r.IDRASE = 9;
        r.NAZIV = u"Sanska koza"_s;
    }));
    callWindow<ui::ListWindow>(u"BrowseRase"_s, RequestCode::None, [&](ui::ListWindow &list) {
        EXPECT_EQ(list.widget()->window()->windowTitle(), u"RASE GRLA"_s);
        ASSERT_TRUE(moveTo(list, u"SANSKA"_s, 1));
        EXPECT_EQ(list.list()->current()->colours.text, QColor(128, 128, 128));   // not linked: grey
        actOn<ui::FormWindow>(u"UpdateRase"_s, [&](ui::FormWindow &form) {
            enter(form, Rase::F::RASA, u"SANSKA BELA"_s);
            auto *choose = form.widget()->window()->findChild<QPushButton *>(u"chooseBreed"_s);
            ASSERT_TRUE(choose);
            actOn<ui::ListWindow>(u"BrowseRaseGOO"_s, [](ui::ListWindow &picker) { picker.button(u"close"_s)->click(); },
                                  [&] { choose->click(); });
            EXPECT_EQ(form.record<Rase>().IDRASE, 0);   // closed: the number stays
            actOn<ui::ListWindow>(u"BrowseRaseGOO"_s, [](ui::ListWindow &picker) { picker.selectCurrent(); },
                                  [&] { choose->click(); });
            EXPECT_EQ(form.record<Rase>().IDRASE, 9);
            EXPECT_EQ(form.record<Rase>().RASA, u"SANSKA BELA"_s);
            EXPECT_TRUE(form.pressOk());
        }, [&] { list.button(u"change"_s)->click(); });
        ASSERT_TRUE(moveTo(list, u"SANSKA BELA"_s, 1));
        EXPECT_FALSE(list.list()->current()->colours.text.isValid());
    });
    EXPECT_EQ(rows(u"SELECT RASA, IDRASE FROM {Rase}"_s), QStringList{u"SANSKA BELA|9"_s});
}

TEST_P(KozeRegistryCodeLists, PensAreFoundByAnyPartOfTheCodeAndTheirPrintIsNotDefined)
{
    for (auto [code, name] : {std::pair{"A1", "Jug"}, std::pair{"B12", "Sever"}, std::pair{"C2", "Jug"}})
        ASSERT_TRUE(datatest::insertRow<BOKSOVI>(*session, [&](BOKSOVI &b) {
            b.OZNAKABOKSA = QString::fromLatin1(code);
            b.NAZIVBOKSA = QString::fromLatin1(name);
        }));
    callWindow<ui::ListWindow>(u"BrowseBoksovi"_s, RequestCode::None, [&](ui::ListWindow &list) {
        EXPECT_EQ(list.widget()->window()->windowTitle(), u"BOKSOVI"_s);
        ASSERT_TRUE(list.list()->locate(u"1"_s));
        QApplication::processEvents();
        EXPECT_EQ(column(list, 0), (QStringList{u"A1"_s, u"B12"_s}));
        list.button(u"print"_s)->click();
    });
    EXPECT_TRUE(shownMessages().contains(u"The Procedure IspisBoksova has not been defined."_s))
        << shownMessages().join(u'\n').toStdString();
}

TEST_P(KozeRegistryCodeLists, AHoldingIsRefusedTwiceAndAChangedOneGoesIntoEveryGoat)
{
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    messages->setAnswer(1);   // "Za sva grla"
    callWindow<ui::ListWindow>(u"BrowseHIDovi"_s, RequestCode::None, [&](ui::ListWindow &list) {
        EXPECT_EQ(column(list, 0), (QStringList{u"RS100"_s, u"RS101"_s}));
        actOn<ui::FormWindow>(u"UpdateHIDOVI"_s, [&](ui::FormWindow &form) {
            enter(form, HIDOVI::F::HID, u"rs100"_s);   // the owner's RS100 in other letters
            EXPECT_FALSE(form.pressOk());
            form.pressCancel();
        }, [&] { list.button(u"insert"_s)->click(); });
        ASSERT_TRUE(moveTo(list, u"RS101"_s, 0));
        actOn<ui::FormWindow>(u"UpdateHIDOVI"_s, [&](ui::FormWindow &form) {
            enter(form, HIDOVI::F::HID, u"RS102"_s);
            form.widget()->window()->findChild<QCheckBox *>(u"upisihid"_s)->setChecked(true);
            EXPECT_TRUE(form.pressOk());
        }, [&] { list.button(u"change"_s)->click(); });
    });
    EXPECT_EQ(rows(u"SELECT HID FROM {HIDOVI} WHERE SH_VLASNIKA = '0001' ORDER BY HID"_s),
              (QStringList{u"RS100"_s, u"RS102"_s}));
    // Every goat of the owner, the culled RK3 and RK2 of another holding too.
    EXPECT_EQ(holdingsOfGoats(), (QStringList{u"RK1|RS102"_s, u"RK2|RS102"_s, u"RK3|RS102"_s, u"RK4|"_s, u"RK5|"_s,
                                              u"RK6|RS300"_s}));
    EXPECT_TRUE(shownMessages().contains(u"Uspesno su upisani HID brojevi."_s));
    bool asked = false;
    for (const ui::MessageRequest &m : messages->messages())
        if (m.text == u"Upis HID brojeva?"_s) {
            asked = true;
            EXPECT_EQ(m.icon, ui::MessageIcon::Question);
            EXPECT_EQ(m.caption, u"UPIS HIDOVA"_s);
        }
    EXPECT_TRUE(asked);
}

// Typing in an owner's holdings narrows them to the identifiers holding the
// text; emptied, the owner's holdings are all there again.
TEST_P(KozeRegistryCodeLists, TypingInTheOwnersHoldingsNarrowsThem)
{
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    callWindow<ui::ListWindow>(u"BrowseHIDovi"_s, RequestCode::None, [&](ui::ListWindow &list) {
        ASSERT_TRUE(list.list()->locate(u"RS101"_s));
        EXPECT_EQ(column(list, 0), QStringList{u"RS101"_s});
        ASSERT_TRUE(list.list()->locate(QString()));
        EXPECT_EQ(column(list, 0), (QStringList{u"RS100"_s, u"RS101"_s}));
    });
}

TEST_P(KozeRegistryCodeLists, TheFillOfMissingHoldingsRunTwiceChangesNothingMore)
{
    const QString holdings = u"SELECT SH_VLASNIKA, HID, HIDADRESA FROM {HIDOVI} ORDER BY SH_VLASNIKA, HID"_s;
    messages->setAnswer(1);
    EXPECT_EQ(callWindow<ui::WindowController>(u"UpisHIDova"_s, RequestCode::None, [](ui::WindowController &) {}),
              ResponseCode::Completed);
    // Each goat without one takes its owner's first; 0002 has none, so RK4 stays
    // without; RS200 stands under 0002 already, so 0003 gets RS300 alone.
    const QStringList goats = holdingsOfGoats();
    EXPECT_EQ(goats, (QStringList{u"RK1|RS100"_s, u"RK2|RS101"_s, u"RK3|RS100"_s, u"RK4|"_s, u"RK5|RS200"_s,
                                  u"RK6|RS300"_s}));
    const QStringList rowsAfter = rows(holdings);
    EXPECT_EQ(rowsAfter, (QStringList{u"0001|RS100|Put RS100"_s, u"0001|RS101|Put RS101"_s, u"0002|RS200|Put RS200"_s,
                                      u"0003|RS300|Salaš 0003"_s}));
    EXPECT_TRUE(shownMessages().contains(u"Upisani su HID brojevi kod grla za koje nije unet HID."_s));
    callWindow<ui::WindowController>(u"UpisHIDova"_s, RequestCode::None, [](ui::WindowController &) {});
    EXPECT_EQ(holdingsOfGoats(), goats);
    EXPECT_EQ(rows(holdings), rowsAfter);
}

// An owner's holding typed longer than a goat's HID holds is not written cut
// into his goats (PostgreSQL refused the whole fill, SQLite stored it whole
// into a shorter column): they stay without one, and the user is told.
TEST_P(KozeRegistryCodeLists, AnOwnersHoldingTooLongForAGoatIsNotWrittenAndIsTold)
{
    exec(u"UPDATE {VLASNICI} SET HID1 = 'RS200123456789' WHERE SH_VLASNIKA = '0002'"_s);
    messages->setAnswer(1);
    EXPECT_EQ(callWindow<ui::WindowController>(u"UpisHIDova"_s, RequestCode::None, [](ui::WindowController &) {}),
              ResponseCode::Completed);
    EXPECT_EQ(holdingsOfGoats(), (QStringList{u"RK1|RS100"_s, u"RK2|RS101"_s, u"RK3|RS100"_s, u"RK4|"_s, u"RK5|RS200"_s,
                                              u"RK6|RS300"_s}));
    ASSERT_FALSE(shownMessages().isEmpty());
    EXPECT_TRUE(shownMessages().last().contains(u"Bez HID broja ostalo je grla: 1. HID broj njihovog vlasnika duži je od 12 "
                                                "znakova"_s))
        << shownMessages().last().toStdString();
}

TEST_P(KozeRegistryCodeLists, EveryHoldingIsListedAndPrintedUnderTheListsQuery)
{
    callWindow<ui::ListWindow>(u"BrowseHIDBrojeva"_s, RequestCode::None, [&](ui::ListWindow &list) {
        EXPECT_EQ(list.widget()->window()->windowTitle(), u"Spisak HID brojeva"_s);
        EXPECT_EQ(column(list, 2), (QStringList{u"Ilić Jovan"_s, u"Ilić Jovan"_s, u"Rakić Ana"_s}));
        ASSERT_TRUE(list.list()->locate(u"02"_s));   // the owner codes holding "02"
        QApplication::processEvents();
        EXPECT_EQ(column(list, 5), QStringList{u"RS200"_s});
        // The entry under the list shows the highlighted row's holding; Enter
        // in it gives the list the focus back.
        auto *entry = list.widget()->window()->findChild<QLineEdit *>(u"HID"_s);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->maxLength(), 12);
        EXPECT_EQ(entry->text(), u"RS200"_s);
        entry->setFocus();
        QTest::keyClick(entry, Qt::Key_Return);
        EXPECT_EQ(list.widget()->window()->focusWidget(), list.list()->table());
        ASSERT_TRUE(list.list()->locate(QString()));
        QApplication::processEvents();
        ASSERT_TRUE(moveTo(list, u"RS101"_s, 5));
        EXPECT_EQ(entry->text(), u"RS101"_s);
        ASSERT_TRUE(list.setQuery(u"HID:SH_VLASNIKA = 'NONE'"_s));
        QApplication::processEvents();
        EXPECT_FALSE(list.button(u"print"_s)->isEnabled());
        ASSERT_TRUE(list.setQuery(u"HID:SH_VLASNIKA = '0001'"_s));
        QApplication::processEvents();
        EXPECT_TRUE(list.button(u"print"_s)->isEnabled());
    });

    // The print: the query's rows by place of the holding, then every row by holding.
    core::FixedClock fixed(QDateTime(QDate(2025, 10, 15), QTime(9, 30)));
    core::ClockOverride clock(fixed);
    for (auto [order, query, file] : {std::tuple{"PO MESTU HIDa", "HID:SH_VLASNIKA = '0001'", "holdings_by_place.txt"},
                                      std::tuple{"PO HIDu", "", "holdings_by_id.txt"}}) {
        ASSERT_TRUE(holdingsPrintOrders().contains(QString::fromLatin1(order)));
        const std::unique_ptr<report::ViewReport> print =
            holdingsPrint(*windows, QString::fromLatin1(order), QString::fromLatin1(query));
        report::TextRenderer text;
        ASSERT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Completed)
            << print->controller().errorString().toStdString();
        report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/") + QString::fromLatin1(file));
    }
    // The owner's heading spans the farm number to the place; the owner's code stands at its left.
    const std::unique_ptr<report::ViewReport> print = holdingsPrint(*windows, u"PO HIDu"_s, QString());
    const report::Band *header = print->definition().find(report::BandKind::PageHeader);
    ASSERT_TRUE(header);
    QMap<QString, QRectF> at;
    for (const report::Item &item : header->items)
        at.insert(item.textOrField, item.rect);
    EXPECT_EQ(at.value(u"PODACI O BPG"_s).left(), at.value(u"BPG"_s).left());
    EXPECT_EQ(at.value(u"PODACI O BPG"_s).right(), at.value(u"PODACI O HIDU"_s).left());
    EXPECT_LT(at.value(u"ŠIFRA"_s).left(), at.value(u"PODACI O BPG"_s).left());
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeRegistryCodeLists, HB_ENGINES);

} // namespace
