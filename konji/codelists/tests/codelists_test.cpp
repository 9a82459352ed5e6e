// Rudiv's code lists driven as a user drives them, on every engine: each list
// opens with its rows, adds, changes and deletes through its form, refuses a
// code it has, and picks (a choice answers completed with the row, Close
// cancelled); a breed's central link and the central list's filter; an
// organisation grey until linked, its new code carried to its places and its
// delete refused while places use it; a place's organisation code 0 opening
// the picker; a method in use deleted; the prints as text.

#include "codelistsfixture.h"

#include "rudiv_dict/tables/Asist.h"
#include "rudiv_dict/tables/METODE.h"
#include "rudiv_dict/tables/MESTA.h"
#include "rudiv_dict/tables/RASE.h"
#include "rudiv_dict/tables/RIZL.h"
#include "rudiv_dict/tables/ROO.h"
#include "rudiv_dict/tables/RaseGOO.h"
#include "rudiv_dict/tables/Sluzbe.h"
#include "rudiv_dict/tables/Trezor.h"
#include "rudiv_dict/tables/Ugovori.h"

#include "common/codelists/assistantsprint.h"
#include "common/codelists/placesprint.h"

#include "konji/codelists/codelistprocedures.h"

#include "common/codelists/tests/codelistformrounds.h"

#include "platform/core/clock.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/report/tests/support/checkedpages.h"
#include "reportgolden.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTableView>

using namespace Qt::StringLiterals;
using namespace rudiv_codelists_test;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace rudiv;

class RudivCodeLists : public CodeListFixture
{
protected:
    int count(const char *label)
    {
        return rows(u"SELECT COUNT(*) FROM {%1}"_s.arg(QLatin1String(label))).value(0).toInt();
    }
};

// Each code list adds a row through its form, refuses the same code again
// (in other letters too), changes the row and deletes it.
TEST_P(RudivCodeLists, FormsAddChangeAndDeleteAndRefuseACodeTheListHas)
{
    const codelisttest::FormRound cases[] = {
        {"BrowseAsist", "UpdateAsist", "Asist", {{Asist::F::SHASIST, u"3"_s}, {Asist::F::NAZIV, u"Jović Jana"_s}},
         1, u"Jović Jana"_s, Asist::F::NAZIV, u"Jović Jelena"_s},
        {"BrowseMesta", "UpdateMesta", "MESTA",
         {{MESTA::F::SH_MESTA, u"13"_s}, {MESTA::F::NAZIV, u"Kostolac"_s}, {MESTA::F::SH_SLUZBE, u"1"_s},
          {MESTA::F::SHTREZORA, u"1"_s}},
         1, u"Kostolac"_s, MESTA::F::NAZIV, u"Stari Kostolac"_s},
        {"BrowseTrezor", "UpdateTrezor", "Trezor", {{Trezor::F::SHTREZORA, u"3"_s}, {Trezor::F::NAZIV, u"Raški"_s}},
         1, u"Raški"_s, Trezor::F::NAZIV, u"Raški okrug"_s},
        {"BrowseSluzbe", "UpdateSluzbe", "Sluzbe", {{Sluzbe::F::SH_SLUZBE, u"3"_s}, {Sluzbe::F::NAZIV1, u"RO Zrenjanin"_s}},
         1, u"RO Zrenjanin"_s, Sluzbe::F::NAZIV1, u"RO Kikinda"_s},
        {"BrowseRase", "UpdateRase", "RASE", {{RASE::F::RASA, u"arapski"_s}}, 1, u"arapski"_s, RASE::F::RASA, u"HAFLINGER"_s},
        {"BrowseRIZL", "UpdateRIZL", "RIZL", {{RIZL::F::SH_RAZLOGA, u"c3"_s}, {RIZL::F::RAZLOG, u"Prodaja"_s}},
         1, u"Prodaja"_s, RIZL::F::RAZLOG, u"Prodaja u inostranstvo"_s},
        {"BrowseUgovori", "UpdateUgovori", "Ugovori",
         {{Ugovori::F::SH_UGOVORA, u"B"_s}, {Ugovori::F::NAZIVUGOVORA, u"Dopunski"_s}}, 1, u"Dopunski"_s,
         Ugovori::F::NAZIVUGOVORA, u"Dopunski ugovor"_s},
        {"BrowseMetode", "UpdateMETODE", "METODE",
         {{METODE::F::SHMETODE, u"2"_s}, {METODE::F::OPISMETODE, u"Ukrštanje"_s}}, 1, u"Ukrštanje"_s,
         METODE::F::OPISMETODE, u"Oplemenjivanje"_s},
    };
    codelisttest::runFormRounds(
        cases, {.count = [this](const char *table) { return count(table); },
                .open = [this](const QString &name, const auto &act) { callWindow(name, RequestCode::None, act); },
                .shown = [this] { return shown(); },
                .forget = [this] { answerMessages(1); },
                // A form opened to view leaves its fields alone.
                .beforeChange = [](ui::ListWindow &list, const codelisttest::FormRound &c) {
                    withForm(list, u"view"_s, QString::fromLatin1(c.form), [&](ui::FormWindow &form) {
                        EXPECT_TRUE(form.field(c.renamed)->isReadOnly());
                    });
                }});
}

// Opened to pick, a list answers completed with the chosen row in its
// table's buffer; Close answers cancelled.
TEST_P(RudivCodeLists, PickersHandTheChosenRowBackAndCloseCancels)
{
    data::Session &s = *windows;
    const struct { const char *list; int column; const char *row; std::function<QString()> chosen; const char *expected; } cases[] = {
        {"BrowseMesta", 1, "Bački Monoštor", [&] { return s.record<MESTA>().SH_MESTA; }, "20"},
        {"SelectMESTA", 1, "Bački Monoštor", [&] { return s.record<MESTA>().SH_MESTA; }, "20"},
        {"BrowseTrezor", 1, "Zapadnobački", [&] { return QString::number(s.record<Trezor>().SHTREZORA); }, "2"},
        {"BrowseSluzbe", 1, "RO Sombor", [&] { return QString::number(s.record<Sluzbe>().SH_SLUZBE); }, "2"},
        {"BrowseROO", 1, "ROO Sombor", [&] { return QString::number(s.record<ROO>().IDROO); }, "12"},
        {"BrowseRase", 1, "NONIUS", [&] { return s.record<RASE>().RASA; }, "NONIUS"},
        {"BrowseRaseGOO", 1, "Nonius", [&] { return QString::number(s.record<RaseGOO>().IDRASE); }, "2"},
        {"BrowseRIZL", 1, "Bolest", [&] { return s.record<RIZL>().SH_RAZLOGA; }, "B2"},
        {"BrowseAsist", 1, "Anić Ana", [&] { return QString::number(s.record<Asist>().SHASIST); }, "2"},
        {"BrowseUgovori", 1, "Osnovni", [&] { return s.record<Ugovori>().SH_UGOVORA; }, "A"},
        {"BrowseMetode", 1, "Čista rasa", [&] { return QString::number(s.record<METODE>().SHMETODE); }, "1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        const QString name = QString::fromLatin1(c.list);
        EXPECT_EQ(callWindow(name, RequestCode::Select, [&](ui::WindowController &w) {
                      ASSERT_TRUE(moveTo(asList(w), QString::fromUtf8(c.row), c.column))
                          << column(asList(w), c.column).join(u',').toStdString();
                      click(asList(w), u"select"_s);
                  }),
                  ResponseCode::Completed);
        EXPECT_EQ(c.chosen().trimmed(), QString::fromLatin1(c.expected));
        EXPECT_EQ(callWindow(name, RequestCode::Select, [&](ui::WindowController &w) { click(asList(w), u"close"_s); }),
                  ResponseCode::Cancelled);
    }
}

// A breed is linked through its central id: a closed pick or a central breed
// of id 0 keeps the link, a pick sets it and leaves the name; the list is
// grey until linked. Typing "1" in the central list keeps 1, 10 and 21.
TEST_P(RudivCodeLists, ABreedIsLinkedToTheCentralListByItsIdOnly)
{
    ASSERT_TRUE(datatest::insertRow<RaseGOO>(*session, [](RaseGOO &r) { r.NAZIV = u"Bez šifre"_s; }));
    const QColor grey(0x80, 0x80, 0x80);
    callWindow(u"BrowseRase"_s, RequestCode::None, [&](ui::WindowController &w) {
        ui::ListWindow &list = asList(w);
        EXPECT_EQ(column(list, 0), (QStringList{u"1"_s, QString()}));
        ASSERT_TRUE(moveTo(list, u"NONIUS"_s, 1));
        EXPECT_EQ(list.list()->current()->colours.text, grey);
        withForm(list, u"change"_s, u"UpdateRase"_s, [&](ui::FormWindow &form) {
            withPicker(form, u"chooseBreed"_s, u"BrowseRaseGOO"_s, [&](ui::ListWindow &picker) { click(picker, u"close"_s); });
            EXPECT_EQ(form.record<RASE>().IDRASE, 0);
            withPicker(form, u"chooseBreed"_s, u"BrowseRaseGOO"_s, [&](ui::ListWindow &picker) {
                QTest::keyClicks(picker.list()->table(), u"1"_s);
                EXPECT_EQ(column(picker, 0), (QStringList{u"01"_s, u"10"_s, u"21"_s}));
                ASSERT_TRUE(moveTo(picker, u"Haflinger"_s, 1));
                click(picker, u"select"_s);
            });
            EXPECT_EQ(form.record<RASE>().IDRASE, 21);
            withPicker(form, u"chooseBreed"_s, u"BrowseRaseGOO"_s, [&](ui::ListWindow &picker) {
                ASSERT_TRUE(moveTo(picker, u"Bez šifre"_s, 1));
                click(picker, u"select"_s);
            });
            EXPECT_EQ(form.record<RASE>().IDRASE, 21);
            EXPECT_EQ(form.record<RASE>().RASA, u"NONIUS"_s);
            EXPECT_TRUE(enter(form, RASE::F::IZBORSMOTRE, u"NON,DBK"_s));
            EXPECT_TRUE(form.pressOk());
        });
        ASSERT_TRUE(moveTo(list, u"NONIUS"_s, 1));
        EXPECT_FALSE(list.list()->current()->colours.text.isValid());
    });
    EXPECT_EQ(rows(u"SELECT RASA, IDRASE, IZBORSMOTRE FROM {RASE} ORDER BY RASA"_s),
              (QStringList{u"LIPICANER|1|"_s, u"NONIUS|21|NON,DBK"_s}));
}

// An organisation is grey until "ID ROO:" links it; a new one is "NS"; its
// delete is refused while places use it, and its new code goes to its places.
TEST_P(RudivCodeLists, AnOrganisationIsGreyUntilLinkedAndItsPlacesFollowIt)
{
    const QColor grey(0x80, 0x80, 0x80);
    callWindow(u"BrowseSluzbe"_s, RequestCode::None, [&](ui::WindowController &w) {
        ui::ListWindow &list = asList(w);
        EXPECT_FALSE(list.list()->row(0)->colours.text.isValid());
        EXPECT_EQ(list.list()->row(1)->colours.text, grey);
        // Highlighted, it stands on a grey bar.
        EXPECT_EQ(list.list()->row(1)->colours.selectedBackground, grey);
        EXPECT_FALSE(list.list()->row(0)->colours.selectedBackground.isValid());
        withForm(list, u"insert"_s, u"UpdateSluzbe"_s, [&](ui::FormWindow &form) {
            EXPECT_EQ(form.record<Sluzbe>().NS_BG, u"NS"_s);
        });
        ASSERT_TRUE(moveTo(list, u"RO Sombor"_s, 1));
        click(list, u"delete"_s);
        ASSERT_TRUE(moveTo(list, u"RO Sombor"_s, 1));
        withForm(list, u"change"_s, u"UpdateSluzbe"_s, [&](ui::FormWindow &form) {
            withPicker(form, u"chooseRoo"_s, u"BrowseROO"_s, [&](ui::ListWindow &picker) {
                ASSERT_TRUE(moveTo(picker, u"ROO Sombor"_s, 1));
                click(picker, u"select"_s);
            });
            enter(form, Sluzbe::F::SH_SLUZBE, u"7"_s);
            EXPECT_TRUE(form.pressOk());
        });
        ASSERT_TRUE(moveTo(list, u"RO Sombor"_s, 1));
        EXPECT_FALSE(list.list()->current()->colours.text.isValid());
    });
    EXPECT_TRUE(shown().join(u'\n').contains(u"cannot be deleted"_s)) << shown().join(u'\n').toStdString();
    EXPECT_EQ(rows(u"SELECT SH_SLUZBE, IDROO_G FROM {Sluzbe} ORDER BY SH_SLUZBE"_s), (QStringList{u"1|11"_s, u"7|12"_s}));
    EXPECT_EQ(rows(u"SELECT SH_MESTA, SH_SLUZBE FROM {MESTA} ORDER BY SH_MESTA"_s), (QStringList{u"12|1"_s, u"20|7"_s}));
}

// Typing in the organisations' and the assistants' lists positions them on
// what was typed as a whole: a code of two digits on the code tab, the start
// of a name (in any letters) on the name tab, the central id in the central list.
TEST_P(RudivCodeLists, TypingInTheListsFindsTheWholeTypedText)
{
    for (auto [code, name] : {std::pair{12, "Anđelić Ivan"}, std::pair{20, "Antić Nada"}})
        ASSERT_TRUE(datatest::insertRow<Asist>(*session, [&](Asist &r) {
            r.SHASIST = qint16(code);
            r.NAZIV = QString::fromUtf8(name);
        }));
    for (auto [code, name] : {std::pair{12, "RO Sremska Mitrovica"}, std::pair{20, "RO Subotica"}})
        ASSERT_TRUE(datatest::insertRow<Sluzbe>(*session, [&](Sluzbe &r) {
            r.SH_SLUZBE = qint16(code);
            r.NAZIV1 = QString::fromUtf8(name);
        }));
    ASSERT_TRUE(datatest::insertRow<ROO>(*session, [](ROO &r) {
        r.IDROO = 21;
        r.NAZIV = u"ROO Subotica"_s;
    }));
    const struct { const char *list; int tab; const char *typed; int column; const char *found; } cases[] = {
        {"BrowseSluzbe", 0, "12", 0, "12"},
        {"BrowseSluzbe", 1, "RO Su", 1, "RO Subotica"},
        {"BrowseSluzbe", 1, "ro sr", 1, "RO Sremska Mitrovica"},
        {"BrowseROO", 0, "12", 0, "12"},
        {"BrowseAsist", 0, "12", 0, "012"},
        {"BrowseAsist", 1, "ant", 1, "Antić Nada"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.list) + " " + c.typed);
        callWindow(QString::fromLatin1(c.list), RequestCode::None, [&](ui::WindowController &w) {
            ui::ListWindow &list = asList(w);
            if (list.tabs())
                list.tabs()->setCurrentIndex(c.tab);
            QTest::keyClicks(list.list()->table(), QString::fromLatin1(c.typed));
            ASSERT_TRUE(list.list()->current());
            const int row = list.list()->table()->currentIndex().row();
            EXPECT_EQ(column(list, c.column).value(row), QString::fromUtf8(c.found));
        });
    }
}

// A place's organisation code 0 or unknown opens the organisations to pick
// from; a cancel keeps the focus there and stops the save, a pick sets it.
TEST_P(RudivCodeLists, APlacesUnknownOrganisationOpensThePicker)
{
    callWindow(u"UpdateMesta"_s, RequestCode::Insert, [&](ui::WindowController &w) {
        ui::FormWindow &form = asForm(w);
        enter(form, MESTA::F::SH_MESTA, u"14"_s);
        enter(form, MESTA::F::NAZIV, u"Sombor"_s);
        enter(form, MESTA::F::SHTREZORA, u"2"_s);
        for (const QString &code : {u"0"_s, u"9"_s}) {
            bool opened = false, accepted = true;
            actOn(u"BrowseSluzbe"_s, [&](ui::WindowController &picker) {
                opened = true;
                click(asList(picker), u"close"_s);
            }, [&] { accepted = enter(form, MESTA::F::SH_SLUZBE, code); });
            EXPECT_TRUE(opened) << code.toStdString();
            EXPECT_FALSE(accepted) << code.toStdString();
        }
        bool opened = false, saved = true;
        actOn(u"BrowseSluzbe"_s, [&](ui::WindowController &picker) {
            opened = true;
            click(asList(picker), u"close"_s);
        }, [&] { saved = form.pressOk(); });
        EXPECT_TRUE(opened);
        EXPECT_FALSE(saved);
        actOn(u"BrowseSluzbe"_s, [&](ui::WindowController &picker) {
            ASSERT_TRUE(moveTo(asList(picker), u"RO Sombor"_s, 1));
            click(asList(picker), u"select"_s);
        }, [&] { EXPECT_TRUE(enter(form, MESTA::F::SH_SLUZBE, u"0"_s)); });
        EXPECT_EQ(form.record<MESTA>().SH_SLUZBE, 2);
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(rows(u"SELECT SH_SLUZBE, SHTREZORA FROM {MESTA} WHERE SH_MESTA = '14'"_s), QStringList{u"2|2"_s});
}

// The place form shows no entry without its prompt: the control day and
// week, which nothing of the horses' program reads, stay out of it, and a
// change of the place keeps what they hold.
TEST_P(RudivCodeLists, ThePlaceFormShowsEachEntryWithItsPromptAndKeepsTheControlDays)
{
    exec(u"UPDATE {MESTA} SET DANKONTROLE = 3, NEDELJAKONTROLE = 2 WHERE SH_MESTA = '12'"_s);
    callWindow(u"BrowseMesta"_s, RequestCode::None, [&](ui::WindowController &w) {
        ui::ListWindow &list = asList(w);
        ASSERT_TRUE(moveTo(list, u"Požarevac"_s, MESTA::F::NAZIV));
        withForm(list, u"change"_s, u"UpdateMesta"_s, [&](ui::FormWindow &form) {
            for (const ui::FormField *f : form.fields())
                if (f->isVisible())
                    EXPECT_FALSE(f->prompt().trimmed().isEmpty()) << f->name().toStdString();
            enter(form, MESTA::F::NAZIV, u"Požarevac grad"_s);
            EXPECT_TRUE(form.pressOk());
        });
    });
    EXPECT_EQ(rows(u"SELECT NAZIV, DANKONTROLE, NEDELJAKONTROLE FROM {MESTA} WHERE SH_MESTA = '12'"_s),
              QStringList{u"Požarevac grad|3|2"_s});
}

// A method in use is deleted without a rule: its owners keep its code.
TEST_P(RudivCodeLists, AMethodInUseIsDeletedAndItsOwnersKeepTheCode)
{
    callWindow(u"BrowseMetode"_s, RequestCode::None, [&](ui::WindowController &w) {
        ASSERT_TRUE(moveTo(asList(w), u"Čista rasa"_s, 1));
        click(asList(w), u"delete"_s);
    });
    EXPECT_EQ(count("METODE"), 0);
    EXPECT_EQ(rows(u"SELECT SHMETODE FROM {VLASNICI} WHERE SH_VLASNIKA = '0001'"_s), QStringList{u"1"_s});
}

// A method's description of 1,023 characters is stored whole; a longer one is
// refused with its length and the column's, and the form keeps it to be cut.
TEST_P(RudivCodeLists, AMethodsDescriptionIsStoredWholeOrRefusedWithItsLength)
{
    const struct { int code; int length; bool saved; } cases[] = {{5, 1023, true}, {6, 1100, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.length);
        const QString description(c.length, u'a');
        bool saved = !c.saved;
        callWindow(u"UpdateMETODE"_s, RequestCode::Insert, [&](ui::WindowController &w) {
            ui::FormWindow &form = asForm(w);
            enter(form, METODE::F::SHMETODE, QString::number(c.code));
            enter(form, METODE::F::OPISMETODE, u"Opis"_s);
            auto *memo = qobject_cast<QPlainTextEdit *>(form.field(METODE::F::OPISHF)->widget());
            ASSERT_TRUE(memo);
            memo->setPlainText(description);
            saved = form.pressOk();
            if (!saved) {
                EXPECT_EQ(memo->toPlainText(), description);
                form.pressCancel();
            }
        });
        EXPECT_EQ(saved, c.saved);
        EXPECT_EQ(rows(u"SELECT OPISHF FROM {METODE} WHERE SHMETODE = %1"_s.arg(c.code)),
                  c.saved ? QStringList{description} : QStringList());
    }
    EXPECT_TRUE(shown().contains(u"Neispravna vrednost: Opis: tekst ima 1100 znakova, a polje prima najviše 1023. "
                                 u"Skratite tekst, pa ga sačuvajte."_s))
        << shown().join(u'\n').toStdString();
}

// The districts' print is not defined: the platform's message and nothing else.
TEST_P(RudivCodeLists, TheDistrictsPrintIsNotDefined)
{
    callWindow(u"BrowseTrezor"_s, RequestCode::None, [&](ui::WindowController &w) { click(asList(w), u"print"_s); });
    EXPECT_EQ(shown(), QStringList{u"Procedure not defined: The Procedure IspisTrezor has not been defined."_s});
}

// The districts' and the assistants' "&ISPIS" stands after "&View", before
// "&Insert"; opened with the view request, the lists run no print, as they run
// no form.
TEST_P(RudivCodeLists, ThePrintStandsAfterViewAndAViewingListRunsNone)
{
    const struct { const char *list; const char *print; } cases[] = {
        {"BrowseTrezor", "IspisTrezor"},
        {"BrowseAsist", "IspisAsist"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        const QString print = QString::fromLatin1(c.print);
        int printed = 0;
        registry.remove(print);
        registry.add(print, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, [&](const ui::ProcedureCall &) {
            ++printed;
            return ResponseCode::Cancelled;
        });
        callWindow(QString::fromLatin1(c.list), RequestCode::None, [&](ui::WindowController &w) {
            // The buttons in the order they stand, row by row.
            QList<QPushButton *> buttons = asList(w).window()->findChildren<QPushButton *>();
            buttons.removeIf([&](QPushButton *b) { return !b->isVisibleTo(asList(w).window()) || b->objectName().isEmpty(); });
            std::sort(buttons.begin(), buttons.end(), [](QPushButton *a, QPushButton *b) {
                const QPoint p = a->mapToGlobal(QPoint()), q = b->mapToGlobal(QPoint());
                return p.y() != q.y() ? p.y() < q.y() : p.x() < q.x();
            });
            QStringList names;
            for (QPushButton *b : std::as_const(buttons))
                names << b->objectName();
            EXPECT_EQ(names, (QStringList{u"view"_s, u"print"_s, u"insert"_s, u"change"_s, u"delete"_s, u"close"_s,
                                          u"help"_s}));
            click(asList(w), u"print"_s);
        });
        EXPECT_EQ(printed, 1);
        callWindow(QString::fromLatin1(c.list), RequestCode::View, [&](ui::WindowController &w) {
            click(asList(w), u"print"_s);
            EXPECT_TRUE(asList(w).window()->isVisible());
        });
        EXPECT_EQ(printed, 1);
    }
    EXPECT_EQ(shown(), QStringList());
}

// The page check's faults and, on a ruled print, every text that stands
// against a column's line, as the text rendering adds each page.
struct CodeListRuledPages : report::testing::CheckedPages
{
    bool addPage(const report::Page &page) override
    {
        faults << report::testing::textsAgainstUprightRules(page);
        return CheckedPages::addPage(page);
    }
};

void expectPrint(report::ViewReport &print, const QString &golden)
{
    CodeListRuledPages text;
    ASSERT_EQ(print.runTo(text, print.request()), report::ReportOutcome::Completed)
        << print.controller().errorString().toStdString();
    EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/") + golden);
}

// "SPISAK MESTA" by code, by name and by organisation then code, a place
// without an organisation too, no text against the lines of its columns; the
// assistants by code; the culling reasons by code under the organisation's
// name, with the day, the time and "Page 1".
TEST_P(RudivCodeLists, ThePlacesAssistantsAndReasonsPrints)
{
    core::FixedClock clock(QDateTime(QDate(2025, 3, 7), QTime(14, 5)));
    core::ClockOverride fixed(clock);
    ASSERT_TRUE(datatest::insertRow<MESTA>(*session, [](MESTA &m) {
        m.SH_MESTA = u"05"_s;
        m.NAZIV = u"Aleksinac"_s;
        m.PTT = u"18220"_s;
    }));
    for (const char *order : {"PO_SIFRI", "PO_NAZIVU", "Po_Sluzbi"}) {
        common::PlacesPrint<MESTA, Sluzbe, MESTA::Key::PO_SLUZBI, true> print(*windows, QString::fromLatin1(order));
        expectPrint(print.print, u"places_%1.txt"_s.arg(QString::fromLatin1(order).toLower()));
    }
    const std::unique_ptr<report::ViewReport> assistants = common::assistantsPrint<Asist>(*windows);
    expectPrint(*assistants, u"assistants.txt"_s);
    const std::unique_ptr<report::ViewReport> reasons = reasonsPrint(*windows);
    expectPrint(*reasons, u"reasons.txt"_s);
}

// The codes stand centred where their lists show them so: the organisations',
// the central organisations' and breeds', the districts' and the reasons'
// codes, and the places' show day; the other columns as their kind gives.
TEST_P(RudivCodeLists, CodesStandCentredWhereTheirListsShowThem)
{
    const struct { const char *list; const char *header; bool centred; } cases[] = {
        {"BrowseSluzbe", "Sifra", true},   {"BrowseSluzbe", "Naziv", false},  {"BrowseROO", "ID ROO", true},
        {"BrowseROO", "Naziv ROO", false}, {"BrowseRaseGOO", "ID rase", true}, {"BrowseTrezor", "Sifra", true},
        {"BrowseTrezor", "Mesto", false},  {"BrowseRIZL", "ŠIFRA", true},      {"BrowseRIZL", "RAZLOG", false},
        {"BrowseMesta", "SMOTRA", true},   {"BrowseMesta", "Sifra", false},    {"BrowseAsist", "Šifra", true},
        {"BrowseRase", "ID RASE", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.list) + " " + c.header);
        bool found = false;
        callWindow(QString::fromLatin1(c.list), RequestCode::None, [&](ui::WindowController &w) {
            for (const ui::ListColumn &column : asList(w).declaration().columns)
                if (column.header == QString::fromUtf8(c.header)) {
                    found = true;
                    EXPECT_EQ(column.alignment == Qt::AlignHCenter, c.centred);
                }
        });
        EXPECT_TRUE(found);
    }
}

// The central list's "..." beside the organisation's and the breed's
// identifier is the mouse's way, as every lookup button: Enter goes from the
// identifier to the next field and opens no list.
TEST_P(RudivCodeLists, EnterPassesTheCentralListsButtonBy)
{
    const struct { const char *form, *button; } cases[] = {{"UpdateSluzbe", "chooseRoo"}, {"UpdateRase", "chooseBreed"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form);
        callWindow(QString::fromLatin1(c.form), RequestCode::Insert, [&](ui::WindowController &w) {
            ui::FormWindow &form = asForm(w);
            auto *link = w.widget()->findChild<QPushButton *>(QString::fromLatin1(c.button));
            ASSERT_TRUE(link);
            const ui::FormField *id = nullptr;
            for (const ui::FormField *f : form.fields())
                if (f->row() == link->parentWidget())
                    id = f;
            ASSERT_TRUE(id && id->widget());
            QApplication::setActiveWindow(form.window());
            id->widget()->setFocus();
            QTest::keyClick(id->widget(), Qt::Key_Return);
            QWidget *now = form.window()->focusWidget();
            EXPECT_NE(now, static_cast<QWidget *>(link));
            EXPECT_NE(now, id->widget());
            EXPECT_EQ(link->focusPolicy() & Qt::TabFocus, 0);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, RudivCodeLists, HB_ENGINES);

} // namespace

