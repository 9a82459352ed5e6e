// Goveda's code lists driven as a user drives them: insert, change, delete
// and pick; names that differ only in letter case refused; reason 0 never
// listed; organisations grey until linked; the places list's breed choice,
// buttons and picker; assistants' login fields kept; contract texts of any
// length, one per form.

#include "codelistsfixture.h"

#include "goveda_dict/tables/Asist.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/RIZL.h"
#include "goveda_dict/tables/Rase.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/Ugovori.h"

#include "common/codelists/contractform.h"

#include "platform/data/tableaccess.h"
#include "platform/data/tests/support/enginetest.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/richtext/richtextcontrol.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTextEdit>

using namespace Qt::StringLiterals;
using namespace goveda_codelists_test;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

class GovedaCodeLists : public CodeListFixture
{
protected:
    // Presses a list's button that opens the form `form`, acting on it.
    void withForm(ui::ListWindow &list, const QString &button, const QString &form,
                  const std::function<void(ui::FormWindow &)> &act)
    {
        actOn(form, [&](ui::WindowController &c) { act(asForm(c)); },
              [&] {
                  click(list, button);
                  return ResponseCode::None;
              });
    }
    // Opens the central list from the form's link button and acts on it.
    void withPicker(ui::FormWindow &form, const QString &button, const QString &picker,
                    const std::function<void(ui::ListWindow &)> &act)
    {
        actOn(picker, [&](ui::WindowController &c) { act(asList(c)); },
              [&] {
                  form.widget()->window()->findChild<QPushButton *>(button)->click();
                  return ResponseCode::None;
              });
    }
    template<class Row> qint64 rows()
    {
        qint64 n = -1;
        data::TableAccess &access = session->access<Row>();
        if (!access.open())
            return -1;
        EXPECT_TRUE(access.count({}, {}, &n));
        return n;
    }
    template<class Row> bool read(int key, const std::function<void(Row &)> &keyFill)
    {
        data::TableAccess &access = session->access<Row>();
        if (!access.open())
            return false;
        access.clearBuffer();
        keyFill(session->record<Row>());
        return bool(access.fetch(key));
    }
};

// A breed's name is its key, whatever the letter case, also of č ć ž š đ; a
// new one is added, changed and deleted through the form, whose Ctrl+H
// repeats the name saved last.
TEST_F(GovedaCodeLists, BreedsRefuseANameInAnotherCaseAndKeepInsertChangeDelete)
{
    using goveda::Rase;
    callWindow(u"BrowseRase"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &list = asList(c);
        EXPECT_EQ(column(list, 1), (QStringList{u"ANGUS"_s, u"ŠAROLE"_s}));
        const struct { const char *typed; bool added; } cases[] = {{"Angus", false}, {"šarole", false}, {"HEREFORD", true}};
        for (const auto &tc : cases) {
            withForm(list, u"insert"_s, u"UpdateRase"_s, [&](ui::FormWindow &form) {
                enter(form, Rase::Field::RASA, QString::fromUtf8(tc.typed));
                EXPECT_EQ(form.pressOk(), tc.added) << tc.typed;
            });
        }
        EXPECT_EQ(rows<Rase>(), 3);
        // Ctrl+H brings back the name last saved through the form.
        withForm(list, u"insert"_s, u"UpdateRase"_s, [&](ui::FormWindow &form) {
            form.restoreHistory(form.field(Rase::Field::RASA));
            form.takeScreen();
            EXPECT_EQ(form.record<Rase>().RASA, u"HEREFORD"_s);
        });
        ASSERT_TRUE(moveTo(list, u"HEREFORD"_s, 1));
        withForm(list, u"change"_s, u"UpdateRase"_s, [&](ui::FormWindow &form) {
            enter(form, Rase::Field::RASA, u"HEREFORD POLL"_s);
            EXPECT_TRUE(form.pressOk());
        });
        ASSERT_TRUE(moveTo(list, u"HEREFORD POLL"_s, 1));
        click(list, u"delete"_s);
    });
    EXPECT_EQ(rows<Rase>(), 2);
}

// The breeds' list shows a name as long as the table holds whole.
TEST_F(GovedaCodeLists, BreedNamesAreShownWhole)
{
    using goveda::Rase;
    ASSERT_TRUE(datatest::insertRow<Rase>(*session, [](Rase &r) { r.RASA = u"LIMUZIN CRVENI SARO"_s; }));
    callWindow(u"BrowseRase"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &list = asList(c);
        ASSERT_TRUE(moveTo(list, u"LIMUZIN CRVENI SARO"_s, 1)) << column(list, 1).join(u'|').toStdString();
        QTableView *grid = list.list()->table();
        ASSERT_TRUE(grid);
        const QModelIndex cell = grid->currentIndex().siblingAtColumn(1);
        ASSERT_EQ(cell.data().toString().trimmed(), u"LIMUZIN CRVENI SARO"_s);
        EXPECT_GE(grid->columnWidth(1), grid->fontMetrics().horizontalAdvance(u"LIMUZIN CRVENI SARO"_s))
            << grid->columnWidth(1);
    });
}

// The link button picks the central breed: a choice sets IDRASE, closing
// the picker keeps the one the breed had; viewed, the button is off.
TEST_F(GovedaCodeLists, BreedLinkTakesAPickedCentralBreedAndKeepsItsOwnOnClose)
{
    using goveda::Rase;
    callWindow(u"BrowseRase"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &list = asList(c);
        ASSERT_TRUE(moveTo(list, u"ANGUS"_s, 1));
        withForm(list, u"change"_s, u"UpdateRase"_s, [&](ui::FormWindow &form) {
            withPicker(form, u"chooseBreed"_s, u"BrowseRaseGOO"_s, [&](ui::ListWindow &picker) {
                EXPECT_FALSE(picker.button(u"insert"_s) && picker.button(u"insert"_s)->isVisible());
                click(picker, u"close"_s);
            });
            EXPECT_EQ(form.record<Rase>().IDRASE, 1);
            withPicker(form, u"chooseBreed"_s, u"BrowseRaseGOO"_s, [&](ui::ListWindow &picker) {
                ASSERT_TRUE(moveTo(picker, u"7"_s));
                click(picker, u"select"_s);
            });
            EXPECT_EQ(form.record<Rase>().IDRASE, 7);
            EXPECT_TRUE(form.pressOk());
        });
        ASSERT_TRUE(moveTo(list, u"ANGUS"_s, 1));
        withForm(list, u"view"_s, u"UpdateRase"_s, [&](ui::FormWindow &form) {
            EXPECT_EQ(form.field(Rase::Field::RASA)->prompt(), u"RASA:"_s);
            EXPECT_EQ(form.field(Rase::Field::IDRASE)->prompt(), u"ID RASE:"_s);
            EXPECT_TRUE(form.field(Rase::Field::RASA)->isReadOnly());
            EXPECT_FALSE(form.widget()->window()->findChild<QPushButton *>(u"chooseBreed"_s)->isEnabled());
        });
    });
    ASSERT_TRUE(read<Rase>(Rase::Key::Po_Rasi, [](Rase &r) { r.RASA = u"ANGUS"_s; }));
    EXPECT_EQ(session->record<Rase>().IDRASE, 7);
}

// Reason 0 stands for none: never listed, so never picked; a picked reason
// is left in the caller's buffer, a closed picker answers cancelled.
TEST_F(GovedaCodeLists, ReasonZeroIsNeverListedAndAPickReturnsTheRow)
{
    using goveda::RIZL;
    EXPECT_EQ(callWindow(u"BrowseRIZL"_s, RequestCode::Select, [&](ui::WindowController &c) {
                  ui::ListWindow &list = asList(c);
                  EXPECT_EQ(column(list, 0), (QStringList{u"01"_s, u"03"_s}));
                  ASSERT_TRUE(moveTo(list, u"03"_s));
                  click(list, u"select"_s);
              }),
              ResponseCode::Completed);
    EXPECT_EQ(session->record<RIZL>().SIFRA, 3);
    session->record<RIZL>().SIFRA = 1;
    EXPECT_EQ(callWindow(u"BrowseRIZL"_s, RequestCode::Select,
                         [&](ui::WindowController &c) { click(asList(c), u"close"_s); }),
              ResponseCode::Cancelled);
}

// An organisation is grey until it is linked to the central list; a new one
// is primed "NS"; closing the central list keeps the link it had.
TEST_F(GovedaCodeLists, OrganisationsGreyUntilLinkedAndTheCentralListClosedKeepsTheLink)
{
    using goveda::Sluzbe;
    callWindow(u"BrowseSluzbe"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &list = asList(c);
        fitsTheScreen(c, u"goveda-organisations"_s);
        ASSERT_EQ(list.list()->rowCount(), 2);
        EXPECT_FALSE(list.list()->row(0)->colours.text.isValid());
        EXPECT_EQ(list.list()->row(1)->colours.text, QColor(0x80, 0x80, 0x80));
        withForm(list, u"insert"_s, u"UpdateSluzbe"_s, [&](ui::FormWindow &form) {
            EXPECT_EQ(form.record<Sluzbe>().NS_BG, u"NS"_s);
            enter(form, Sluzbe::Field::SH_SLUZBE, u"3"_s);
            enter(form, Sluzbe::Field::NAZIV1, u"PSS Kikinda"_s);
            EXPECT_TRUE(form.pressOk());
        });
        ASSERT_TRUE(moveTo(list, u"PSS Sombor"_s, 1));
        withForm(list, u"change"_s, u"UpdateSluzbe"_s, [&](ui::FormWindow &form) {
            withPicker(form, u"chooseRoo"_s, u"BrowseROO"_s, [&](ui::ListWindow &picker) {
                ASSERT_TRUE(moveTo(picker, u"12"_s));
                click(picker, u"select"_s);
            });
            EXPECT_TRUE(form.pressOk());
        });
        ASSERT_TRUE(moveTo(list, u"PSS Sombor"_s, 1));
        EXPECT_FALSE(list.list()->current()->colours.text.isValid());
        ASSERT_TRUE(moveTo(list, u"PSS Novi Sad"_s, 1));
        withForm(list, u"change"_s, u"UpdateSluzbe"_s, [&](ui::FormWindow &form) {
            withPicker(form, u"chooseRoo"_s, u"BrowseROO"_s, [&](ui::ListWindow &picker) { click(picker, u"close"_s); });
            EXPECT_EQ(form.record<Sluzbe>().IDROO_G, 11);
        });
        click(list, u"hbRequest"_s);
    });
    EXPECT_EQ(called.size(), 1);
    EXPECT_EQ(called.value(0), u"BrowseHBizGrla"_s);
}

// Choosing a breed asks first: "Ne" changes no animal, "Da" runs the
// correction of the places. An empty list disables the prints; a picker
// hides the owners' button.
TEST_F(GovedaCodeLists, PlacesAskBeforeTheCorrectionAndFollowTheirRows)
{
    const auto chooseBreed = [](ui::ListWindow &list, const QString &breed) {
        auto *box = list.widget()->findChild<QComboBox *>(u"rasa"_s);
        const int index = box->findText(breed);
        ASSERT_GE(index, 0);
        box->setCurrentIndex(index);
        emit box->activated(index);
        QApplication::processEvents();
    };
    callWindow(u"BrowseMesta"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &list = asList(c);
        EXPECT_TRUE(list.button(u"owners"_s)->isVisible());
        fitsTheScreen(c, u"goveda-places"_s);
        messages->setAnswer(2);
        chooseBreed(list, u"ANGUS"_s);
        EXPECT_TRUE(called.isEmpty());
        messages->setAnswer(1);
        chooseBreed(list, u"ŠAROLE"_s);
        EXPECT_EQ(state->period().breed, u"ŠAROLE"_s);
    });
    EXPECT_EQ(called, QStringList{u"KorekcijaMesta"_s});
    ASSERT_EQ(messages->messages().size(), 2);
    EXPECT_EQ(messages->messages().value(0).caption, u"KOREKCIJA MESTA..."_s);

    ASSERT_TRUE(session->access<goveda::MESTA>().open());
    data::TableAccess &places = session->access<goveda::MESTA>();
    for (data::Result r = places.first(goveda::MESTA::Key::PO_SIFRI); r; r = places.first(goveda::MESTA::Key::PO_SIFRI))
        ASSERT_TRUE(places.remove());
    EXPECT_EQ(callWindow(u"BrowseMesta"_s, RequestCode::Select, [&](ui::WindowController &c) {
                  ui::ListWindow &list = asList(c);
                  EXPECT_FALSE(list.button(u"owners"_s)->isVisible());
                  for (const char *print : {"exportFarm", "print", "blankRecord", "sampling", "samplesHanded",
                                            "heiferSheets", "blankCows", "blankHeifers"})
                      EXPECT_FALSE(list.button(QString::fromLatin1(print))->isEnabled()) << print;
                  EXPECT_TRUE(list.button(u"workSheets"_s)->isEnabled());
              }),
              ResponseCode::Cancelled);
}

// The districts' print has no layout: the not-defined message, nothing else.
TEST_F(GovedaCodeLists, DistrictPrintIsNotDefined)
{
    callWindow(u"BrowseTrezor"_s, RequestCode::None, [&](ui::WindowController &c) { click(asList(c), u"print"_s); });
    ASSERT_EQ(messages->messages().size(), 1);
    EXPECT_TRUE(messages->messages().value(0).text.contains(u"IspisTrezor"_s));
}

// The assistants' form keeps code and name only: the login fields stay; the
// list's print stands after its View.
TEST_F(GovedaCodeLists, AssistantsChangeKeepsTheLoginFields)
{
    using goveda::Asist;
    ASSERT_TRUE(datatest::insertRow<Asist>(*session, [](Asist &a) {
        a.SHASIST = 7;
        a.NAZIV = u"Jović Jovan"_s;
        a.ADMIN = 1;
        a.LOZINKA = u"hash"_s;
        a.READONLY = 1;
    }));
    callWindow(u"BrowseAsist"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &list = asList(c);
        ASSERT_TRUE(moveTo(list, u"007"_s));
        withForm(list, u"change"_s, u"UpdateAsist"_s, [&](ui::FormWindow &form) {
            EXPECT_FALSE(form.field(Asist::Field::LOZINKA));
            enter(form, u"Prezime i ime"_s, u"Jović Janko"_s);
            EXPECT_TRUE(form.pressOk());
        });
        // "&ISPIS" stands after "&View", before "&Insert", where Tab reaches it too.
        const QStringList order{u"view"_s, u"print"_s, u"insert"_s, u"change"_s, u"delete"_s, u"close"_s, u"help"_s};
        EXPECT_EQ(uitest::buttonsAsTheyStand(c.window()), order);
        EXPECT_EQ(uitest::buttonsInTabOrder(c.window()), order);
        click(list, u"print"_s);
    });
    ASSERT_TRUE(read<Asist>(Asist::Key::Po_ShAsist, [](Asist &a) { a.SHASIST = 7; }));
    const Asist &a = session->record<Asist>();
    EXPECT_EQ(a.NAZIV, u"Jović Janko"_s);
    EXPECT_EQ(a.LOZINKA, u"hash"_s);
    EXPECT_EQ(a.ADMIN, 1);
    EXPECT_EQ(a.READONLY, 1);
    EXPECT_EQ(called, QStringList{u"IspisAsist"_s});
}

// A contract text is stored whole at any length and belongs to its form.
TEST_F(GovedaCodeLists, ContractTextsOfAnyLengthBelongToTheirForm)
{
    using goveda::Ugovori;
    const QString longText = QString(150000, u'x');
    const auto editorOf = [](ui::FormWindow &form) {
        return form.widget()->window()->findChild<ui::RichTextControl *>(u"tekstUgovora"_s);
    };
    callWindow(u"BrowseUgovori"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &list = asList(c);
        withForm(list, u"insert"_s, u"UpdateUgovori"_s, [&](ui::FormWindow &form) {
            enter(form, Ugovori::Field::SH_UGOVORA, u"A1"_s);
            editorOf(form)->textEdit()->setPlainText(longText);
            // A second form opened meanwhile has a text of its own.
            ui::ProcedureCall other;
            other.session = session;
            other.frame = frame.get();
            actOnNew(u"UpdateUgovori"_s, [&](ui::WindowController &second) {
                      EXPECT_TRUE(editorOf(asForm(second))->textEdit()->toPlainText().isEmpty());
                      editorOf(asForm(second))->textEdit()->setPlainText(u"drugi"_s);
                  },
                  [&] { return registry.call(u"UpdateUgovori"_s, RequestCode::View, other, form.widget()); });
            EXPECT_EQ(editorOf(form)->textEdit()->toPlainText(), longText);
            fitsTheScreen(form, u"goveda-contract"_s);
            EXPECT_TRUE(form.pressOk());
        });
        ASSERT_TRUE(moveTo(list, u"A1"_s));
        withForm(list, u"change"_s, u"UpdateUgovori"_s, [&](ui::FormWindow &form) {
            EXPECT_EQ(editorOf(form)->textEdit()->toPlainText(), longText);
        });
    });
    EXPECT_TRUE(shown().join(u"\n"_s).contains(u"Tekst je predugacak"_s));
}


// Each list shows its columns in their own pictures, the codes and the show
// date centred, and sorts by a clicked heading where the lists of its kind
// do; the forms write the breed's central identifier and a place's show date
// in their own pictures.
TEST_F(GovedaCodeLists, ListsAndFormsShowTheirOwnPicturesAlignmentsAndHeadingSorts)
{
    const struct { const char *list; int column; const char *header, *picture; bool centred, headingSorts; } columns[] = {
        {"BrowseRase", 0, "ID RASE", "@n_4b", false, false},
        {"BrowseRaseGOO", 0, "ID rase", "@n_5", true, false},
        {"BrowseSluzbe", 0, "Sifra", "@n02", true, true},
        {"BrowseROO", 0, "ID ROO", "@n02", true, true},
        {"BrowseMesta", 6, "SMOTRA", "@d5b", true, true},
        {"BrowseTrezor", 0, "Sifra", "@n03", true, true},
    };
    for (const auto &tc : columns) {
        SCOPED_TRACE(tc.list);
        callWindow(QString::fromLatin1(tc.list), RequestCode::None, [&](ui::WindowController &c) {
            ui::ListWindow &list = asList(c);
            const ui::ListDeclaration &d = list.declaration();
            ASSERT_GT(d.columns.size(), tc.column);
            const ui::ListColumn &column = d.columns.at(tc.column);
            EXPECT_EQ(column.header, QString::fromLatin1(tc.header));
            EXPECT_EQ(column.picture, QString::fromLatin1(tc.picture));
            EXPECT_EQ(bool(column.alignment & Qt::AlignHCenter), tc.centred);
            EXPECT_EQ(d.headerSorting, tc.headingSorts);
            QTableView *grid = list.list()->table();
            ASSERT_TRUE(grid && grid->model()->rowCount() > 0);
            const int shownAlignment = grid->model()->index(0, tc.column).data(Qt::TextAlignmentRole).toInt();
            EXPECT_EQ(bool(shownAlignment & Qt::AlignHCenter), tc.centred);
        });
    }
    // A breed not linked to the central list shows a blank identifier.
    callWindow(u"BrowseRase"_s, RequestCode::None, [&](ui::WindowController &c) {
        EXPECT_EQ(column(asList(c), 0), (QStringList{u"1"_s, QString()}));
    });

    const struct { const char *list, *form; int field; const char *picture; } fields[] = {
        {"BrowseRase", "UpdateRase", goveda::Rase::Field::IDRASE, "@n_4"},
        {"BrowseMesta", "UpdateMesta", goveda::MESTA::Field::DATUMSMOTRE, "@d5b"},
    };
    for (const auto &tc : fields) {
        SCOPED_TRACE(tc.form);
        callWindow(QString::fromLatin1(tc.list), RequestCode::None, [&](ui::WindowController &c) {
            withForm(asList(c), u"change"_s, QString::fromLatin1(tc.form), [&](ui::FormWindow &form) {
                ASSERT_TRUE(form.field(tc.field));
                EXPECT_EQ(form.field(tc.field)->picture().text(), QString::fromLatin1(tc.picture));
            });
        });
    }
}

// A place's control day and week stand together after the one label ">>>".
TEST_F(GovedaCodeLists, PlaceControlDayAndWeekShareTheirLabel)
{
    using goveda::MESTA;
    callWindow(u"BrowseMesta"_s, RequestCode::None, [&](ui::WindowController &c) {
        withForm(asList(c), u"change"_s, u"UpdateMesta"_s, [&](ui::FormWindow &form) {
            ASSERT_TRUE(form.field(MESTA::Field::DANKONTROLE) && form.field(MESTA::Field::NEDELJAKONTROLE));
            EXPECT_EQ(form.fieldByPrompt(u">>>"_s), form.field(MESTA::Field::DANKONTROLE));
            EXPECT_EQ(form.field(MESTA::Field::NEDELJAKONTROLE)->rowHost(), form.field(MESTA::Field::DANKONTROLE));
            for (const QLabel *label : form.widget()->findChildren<QLabel *>())
                if (label->isVisibleTo(form.window()))
                    EXPECT_NE(label->text(), u"Nedelja kontrole"_s);
        });
    });
}

// The places list offers the scores on blank records before any breed is chosen.
TEST_F(GovedaCodeLists, PlacesOfferTheScoresOnBlankRecordsWithoutABreed)
{
    callWindow(u"BrowseMesta"_s, RequestCode::None, [&](ui::WindowController &c) {
        auto *scores = asList(c).widget()->findChild<QCheckBox *>(u"ocene"_s);
        ASSERT_TRUE(scores);
        EXPECT_TRUE(scores->isVisible());
        EXPECT_EQ(scores->text(), u"OCENE NA BLANKO ZAPISNIKU"_s);
    });
}

} // namespace
