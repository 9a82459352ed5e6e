// The form window driven as a list drives it: insert, change, delete and view
// through the forms, with the rows checked in the database.

#include "formtestsupport.h"

#include "formtest_dict/tables/TREZOR.h"
#include "formtest_dict/tables/ZPER.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/form/formaccess.h"
#include "platform/ui/tests/support/focusmarkcheck.h"
#include "platform/ui/toolbardispatcher.h"

#include <QtGui/QFocusEvent>
#include <QtTest/QTest>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

using namespace Qt::StringLiterals;
using formtest::MESTA;
using formtest::TREZOR;
using formtest::ZPER;
using ui::FormWindow;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

class FormWindowTest : public formtest_support::FormFixture
{
};

ui::FormField &fieldOf(FormWindow &form, const QString &prompt)
{
    ui::FormField *f = form.fieldByPrompt(prompt);
    EXPECT_NE(f, nullptr) << prompt.toStdString();
    return *f;
}

// Types `text` into the field and leaves it, as the user does.
bool enter(FormWindow &form, const QString &prompt, const QString &text)
{
    ui::FormField &f = fieldOf(form, prompt);
    f.typeText(text);
    return f.accept();
}

} // namespace

TEST_F(FormWindowTest, InsertSavesEveryKindOfFieldWithDefaults)
{
    addTrezor(7, u"Južnobački"_s);
    QString caption;
    const ResponseCode response = runForm(u"UpdateMesta"_s, RequestCode::Insert, [&](FormWindow &form) {
        caption = form.window()->windowTitle();
        // Defaults: the field's (Tip 2) and the form's own (Broj 5).
        EXPECT_EQ(fieldOf(form, u"Tip"_s).displayText(), u"Drugi"_s);
        EXPECT_EQ(fieldOf(form, u"Broj"_s).displayText(), u"5"_s);
        EXPECT_TRUE(enter(form, u"Šifra"_s, u"21000"_s));
        EXPECT_TRUE(enter(form, u"Naziv mesta"_s, u"Novi Sad"_s));
        EXPECT_TRUE(enter(form, u"Okrug"_s, u"7"_s));
        EXPECT_EQ(fieldOf(form, u"Okrug"_s).displayText(), u"007"_s);
        EXPECT_EQ(fieldOf(form, u"Okrug"_s).shownBeside().value(0)->text(), u"Južnobački"_s);
        EXPECT_TRUE(enter(form, u"Smotra"_s, u"15.03.2024"_s));
        EXPECT_TRUE(enter(form, u"Aktivno"_s, u"1"_s));
        EXPECT_TRUE(enter(form, u"Način"_s, u"Prodaja za priplod"_s));
        EXPECT_TRUE(enter(form, u"Kategorija"_s, u"Grad"_s));
        EXPECT_TRUE(enter(form, u"Cena"_s, u"12.5"_s));
        fieldOf(form, u"Napomena"_s).typeText(u"čćžšđ"_s);
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(caption, u"Record Will Be Added"_s);
    EXPECT_EQ(response, ResponseCode::Completed);
    MESTA row;
    ASSERT_TRUE(readMesto(u"21000"_s, &row));
    EXPECT_EQ(row.NAZIV, u"Novi Sad"_s);
    EXPECT_EQ(row.SHTREZORA, 7);
    EXPECT_EQ(row.DATUMSMOTRE, core::dayNumber(2024, 3, 15));
    EXPECT_EQ(row.AKTIVNO, 1);
    // An option's text longer than the field is stored cut to it.
    EXPECT_EQ(row.NACIN, u"Prodaja za prip"_s);
    EXPECT_EQ(row.TIP, 2);
    EXPECT_EQ(row.KATEGORIJA, u"Grad"_s);
    EXPECT_EQ(row.BROJ, 5);
    EXPECT_EQ(row.CENA.toString(), u"12.50"_s);
    EXPECT_EQ(row.NAPOMENA, u"čćžšđ"_s);
}

// An entry that opens showing a value (a code's "000") is taken whole as the
// form opens and as Enter moves to it: what is typed replaces it rather than
// following the zeros.
TEST_F(FormWindowTest, TypingIntoAnEntryThatOpensShowingZerosReplacesThem)
{
    addTrezor(7, u"Južnobački"_s);
    const ResponseCode response = runForm(u"UpdateTrezor"_s, RequestCode::Insert, [&](FormWindow &form) {
        auto *code = qobject_cast<QLineEdit *>(form.fieldByPrompt(u"Šifra"_s)->widget());
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(code->text(), u"000"_s);
        QTest::keyClicks(code, u"23"_s);
        EXPECT_EQ(code->text(), u"23"_s);
        form.fieldByPrompt(u"Naziv"_s)->typeText(u"Novi okrug"_s);
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(response, ResponseCode::Completed);
    EXPECT_TRUE(trezorExists(23));
    runForm(u"UpdateMesta"_s, RequestCode::Insert, [&](FormWindow &form) {
        auto *district = qobject_cast<QLineEdit *>(fieldOf(form, u"Okrug"_s).widget());
        ASSERT_NE(district, nullptr);
        EXPECT_EQ(district->text(), u"000"_s);
        district->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(district, u"7"_s);
        EXPECT_EQ(district->text(), u"7"_s);
    });
}

// A name looked up beside a field (a district, a bull) takes the row's free
// room: the form keeps its width when the name comes.
TEST_F(FormWindowTest, AValueShownBesideAFieldKeepsTheFormsWidth)
{
    const QString longName = u"Južnobački upravni okrug Šumadija"_s.left(30);
    addTrezor(7, longName);
    runForm(u"UpdateMesta"_s, RequestCode::Insert, [&](FormWindow &form) {
        QApplication::processEvents();
        const int before = form.window()->width();
        EXPECT_TRUE(enter(form, u"Okrug"_s, u"7"_s));
        QApplication::processEvents();
        QLabel *shown = fieldOf(form, u"Okrug"_s).shownBeside().value(0);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->text(), longName);
        EXPECT_EQ(form.window()->width(), before);
        form.pressCancel();
    });
}

// A button of the form's own beside a field stands right after the field's
// entry and lookup button, before the name shown beside it, however the
// window is sized, and fills the field when pressed.
TEST_F(FormWindowTest, AButtonBesideAFieldStandsByItsEntryHoweverWideTheWindow)
{
    addTrezor(7, u"Južnobački"_s);
    runForm(u"UpdateMesta"_s, RequestCode::Insert, [&](FormWindow &form) {
        ui::FormField &district = fieldOf(form, u"Okrug"_s);
        auto *home = form.widget()->findChild<QAbstractButton *>(u"homeDistrict"_s);
        ASSERT_TRUE(home);
        EXPECT_EQ(district.besideButtons(), QList<QAbstractButton *>{home});
        EXPECT_EQ(home->parentWidget(), district.row());
        EXPECT_EQ(home->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(home->text(), u"..."_s);
        EXPECT_EQ(home->toolTip(), u"Matični okrug"_s);
        ASSERT_TRUE(home->isEnabled());
        home->click();
        EXPECT_EQ(district.displayText(), u"007"_s);
        QLabel *shown = district.shownBeside().value(0);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->text(), u"Južnobački"_s);

        // A push button with the sign is as narrow as a tool button with it,
        // and out of the Tab and Enter walk as it is: Enter on the field before
        // goes on to the next field and never presses it.
        ui::FormField &show = fieldOf(form, u"Smotra"_s);
        auto *lastShow = form.widget()->findChild<QPushButton *>(u"lastShow"_s);
        ASSERT_TRUE(lastShow);
        EXPECT_EQ(lastShow->parentWidget(), show.row());
        EXPECT_EQ(lastShow->focusPolicy(), Qt::NoFocus);
        show.widget()->setFocus();
        QTest::keyClick(show.widget(), Qt::Key_Return);
        EXPECT_NE(form.window()->focusWidget(), lastShow);
        EXPECT_NE(form.window()->focusWidget(), show.widget());

        QWidget *window = form.window();
        const QWidget *lookup = district.lookupButton();
        const QWidget *calendar = show.calendarButton();
        // Right after the lookup button, and the shown name after the button;
        // the push button right after the calendar's.
        const auto standsBeside = [&] {
            const int gap = home->geometry().left() - lookup->geometry().right();
            const int calendarGap = lastShow->geometry().left() - calendar->geometry().right();
            return gap > 0 && gap < 20 && shown->geometry().left() > home->geometry().right()
                   && qAbs(home->geometry().center().y() - district.widget()->geometry().center().y()) <= 2
                   && calendarGap > 0 && calendarGap < 20 && lastShow->width() <= 2 * calendar->width();
        };
        for (const int width : {window->minimumSizeHint().width(), 900, 1366}) {
            SCOPED_TRACE(width);
            window->resize(width, window->height());
            EXPECT_TRUE(QTest::qWaitFor(standsBeside, 120000))
                << "entry " << district.widget()->geometry().right() << ", lookup " << lookup->geometry().right()
                << ", button " << home->geometry().left() << "-" << home->geometry().right() << ", shown "
                << shown->geometry().left();
        }
        form.pressCancel();
    });
}

TEST_F(FormWindowTest, ChangeShowsTheRowAndWritesItBack)
{
    addTrezor(7, u"Južnobački"_s);
    addMesto(u"21000"_s, u"Novi Sad"_s, 7);
    {
        auto &a = session->access<MESTA>();
        ASSERT_TRUE(a.open());
        session->record<MESTA>().SH_MESTA = u"21000"_s;
        ASSERT_TRUE(a.fetch(MESTA::Key::PO_SIFRI));
        session->record<MESTA>().NACIN = u"Prodaja za prip"_s;
        ASSERT_TRUE(a.update());
        a.close();
    }
    positionMesto(u"21000"_s);
    QString caption;
    const ResponseCode response = runForm(u"UpdateMesta"_s, RequestCode::Change, [&](FormWindow &form) {
        caption = form.window()->windowTitle();
        EXPECT_EQ(fieldOf(form, u"Naziv mesta"_s).displayText(), u"Novi Sad"_s);
        // The stored, cut text still chooses its option; the district's name is read by its code.
        EXPECT_EQ(fieldOf(form, u"Način"_s).displayText(), u"Prodaja za priplod"_s);
        EXPECT_EQ(fieldOf(form, u"Okrug"_s).shownBeside().value(0)->text(), u"Južnobački"_s);
        EXPECT_FALSE(fieldOf(form, u"Naziv mesta"_s).isChanged());
        fieldOf(form, u"Naziv mesta"_s).typeText(u"Petrovaradin"_s);
        fieldOf(form, u"Naziv mesta"_s).accept();
        EXPECT_TRUE(fieldOf(form, u"Naziv mesta"_s).isChanged());
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(caption, u"Record Will Be Changed"_s);
    EXPECT_EQ(response, ResponseCode::Completed);
    MESTA row;
    ASSERT_TRUE(readMesto(u"21000"_s, &row));
    EXPECT_EQ(row.NAZIV, u"Petrovaradin"_s);
}

TEST_F(FormWindowTest, CancelSavesNothingAndPutsTheBufferBack)
{
    addMesto(u"21000"_s, u"Novi Sad"_s, 0);
    positionMesto(u"21000"_s);
    const ResponseCode response = runForm(u"UpdateMesta"_s, RequestCode::Change, [&](FormWindow &form) {
        EXPECT_TRUE(enter(form, u"Naziv mesta"_s, u"Drugo"_s));
        EXPECT_EQ(session->record<MESTA>().NAZIV, u"Drugo"_s);
        form.widget()->findChild<QPushButton *>(u"IZBRIŠI NAZIV"_s)->click();
        EXPECT_EQ(fieldOf(form, u"Naziv mesta"_s).displayText(), QString());
        EXPECT_TRUE(fieldOf(form, u"Naziv mesta"_s).isChanged());
        form.cancelButton()->click();
    });
    EXPECT_EQ(response, ResponseCode::Cancelled);
    EXPECT_EQ(session->record<MESTA>().NAZIV, u"Novi Sad"_s);
    MESTA row;
    ASSERT_TRUE(readMesto(u"21000"_s, &row));
    EXPECT_EQ(row.NAZIV, u"Novi Sad"_s);
}

TEST_F(FormWindowTest, DuplicateKeyIsRefusedAndTheFormStaysOpen)
{
    addTrezor(7, u"Južnobački"_s);
    bool stillOpen = false;
    const ResponseCode response = runForm(u"UpdateTrezor"_s, RequestCode::Insert, [&](FormWindow &form) {
        EXPECT_TRUE(enter(form, u"Šifra"_s, u"7"_s));
        EXPECT_TRUE(enter(form, u"Naziv"_s, u"Drugi"_s));
        EXPECT_FALSE(form.pressOk());
        stillOpen = form.isOpen();
        // The user corrects the code and saves.
        EXPECT_TRUE(enter(form, u"Šifra"_s, u"8"_s));
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(response, ResponseCode::Completed);
    ASSERT_FALSE(shown().isEmpty());
    EXPECT_TRUE(shown().first().startsWith(u"Duplicate Key Error: "_s)) << shown().first().toStdString();
    EXPECT_TRUE(trezorExists(8));
}

// A write or a delete the engine refuses with no message of the platform's
// own is told in Serbian (what was not done, what to do), then the engine's
// words; the form stays open with what was typed.
TEST_F(FormWindowTest, AWriteTheEngineRefusesIsToldInSerbianWithTheEnginesWords)
{
    addTrezor(7, u"Južnobački"_s);
    auto &t = session->access<TREZOR>();
    ASSERT_TRUE(t.open());
    const QString table = t.sqlName();
    for (const char *when : {"INSERT", "DELETE"})
        ASSERT_TRUE(session->connection().exec(
            QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'refused by the engine'); END")
                .arg(QString::fromLatin1(when), table)));
    const auto told = [this] { return messages->messages().isEmpty() ? QString() : messages->messages().last().text; };
    bool stillOpen = false;
    QString typed;
    runForm(u"UpdateTrezor"_s, RequestCode::Insert, [&](FormWindow &form) {
        EXPECT_TRUE(enter(form, u"Šifra"_s, u"8"_s));
        EXPECT_TRUE(enter(form, u"Naziv"_s, u"Sremski"_s));
        EXPECT_FALSE(form.pressOk());
        stillOpen = form.isOpen();
        typed = session->record<TREZOR>().NAZIV;
        form.pressCancel();
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(typed, u"Sremski"_s);
    EXPECT_TRUE(told().startsWith(u"Podaci nisu upisani: baza podataka nije prihvatila upis. Ono što ste uneli "
                                          u"ostalo je u formi. Proverite vezu sa bazom i pokušajte ponovo.\n"_s))
        << told().toStdString();
    EXPECT_TRUE(told().contains(u"refused by the engine"_s)) << told().toStdString();
    EXPECT_FALSE(trezorExists(8));

    session->record<TREZOR>().SHTREZORA = 7;
    ASSERT_TRUE(t.fetch(TREZOR::Key::Po_ShTrezora));
    EXPECT_EQ(runForm(u"UpdateTrezor"_s, RequestCode::Delete), ResponseCode::Cancelled);
    EXPECT_TRUE(trezorExists(7));
    EXPECT_TRUE(told().startsWith(u"Zapis nije obrisan: baza podataka nije prihvatila brisanje. Proverite vezu "
                                          u"sa bazom i pokušajte ponovo.\n"_s))
        << told().toStdString();
    EXPECT_TRUE(told().contains(u"refused by the engine"_s)) << told().toStdString();
}

TEST_F(FormWindowTest, RowChangedByAnotherWorkstationIsRefused)
{
    addMesto(u"21000"_s, u"Novi Sad"_s, 0);
    positionMesto(u"21000"_s);
    bool stillOpen = false;
    const ResponseCode response = runForm(u"UpdateMesta"_s, RequestCode::Change, [&](FormWindow &form) {
        // Another workstation changes the row while the form is open.
        auto other = newSession();
        auto &a = other->access<MESTA>();
        ASSERT_TRUE(a.open());
        other->record<MESTA>().SH_MESTA = u"21000"_s;
        ASSERT_TRUE(a.fetch(MESTA::Key::PO_SIFRI));
        other->record<MESTA>().NAZIV = u"Tuđa izmena"_s;
        ASSERT_TRUE(a.update());
        a.close();
        EXPECT_TRUE(enter(form, u"Naziv mesta"_s, u"Moja izmena"_s));
        EXPECT_FALSE(form.pressOk());
        stillOpen = form.isOpen();
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(response, ResponseCode::Cancelled);
    ASSERT_FALSE(shown().isEmpty());
    EXPECT_TRUE(shown().last().startsWith(u"Record Changed: "_s)) << shown().last().toStdString();
    MESTA row;
    ASSERT_TRUE(readMesto(u"21000"_s, &row));
    EXPECT_EQ(row.NAZIV, u"Tuđa izmena"_s);
}

TEST_F(FormWindowTest, DeleteAsksAndDeletesThroughTheRelations)
{
    addTrezor(7, u"Južnobački"_s);
    addTrezor(8, u"Sremski"_s);
    addMesto(u"21000"_s, u"Novi Sad"_s, 7);
    auto position = [&](int code) {
        auto &a = session->access<TREZOR>();
        ASSERT_TRUE(a.open());
        session->record<TREZOR>().SHTREZORA = qint16(code);
        ASSERT_TRUE(a.fetch(TREZOR::Key::Po_ShTrezora));
        a.close();
    };

    // Answered "No": nothing happens and no window opened.
    position(8);
    messages->setAnswer(2);
    EXPECT_EQ(runForm(u"UpdateTrezor"_s, RequestCode::Delete), ResponseCode::Cancelled);
    EXPECT_TRUE(trezorExists(8));
    ASSERT_EQ(messages->messages().size(), 1);
    EXPECT_EQ(messages->messages().first().caption, u"Confirm Delete"_s);
    EXPECT_EQ(messages->messages().first().text, u"Are you sure you want to delete the highlighted record?"_s);

    messages->setAnswer(1);
    EXPECT_EQ(runForm(u"UpdateTrezor"_s, RequestCode::Delete), ResponseCode::Completed);
    EXPECT_FALSE(trezorExists(8));

    // A district that places use is refused by its restrict relation.
    position(7);
    EXPECT_EQ(runForm(u"UpdateTrezor"_s, RequestCode::Delete), ResponseCode::Cancelled);
    EXPECT_TRUE(trezorExists(7));
    EXPECT_TRUE(shown().last().startsWith(u"Referential Integrity Delete Error: "_s)) << shown().last().toStdString();
}

TEST_F(FormWindowTest, DeleteShowingTheRowDeletesOnOk)
{
    addTrezor(8, u"Sremski"_s);
    auto &a = session->access<TREZOR>();
    ASSERT_TRUE(a.open());
    session->record<TREZOR>().SHTREZORA = 8;
    ASSERT_TRUE(a.fetch(TREZOR::Key::Po_ShTrezora));
    a.close();
    QString caption;
    bool readOnly = false;
    const ResponseCode response = runForm(u"UpdateTrezorShown"_s, RequestCode::Delete, [&](FormWindow &form) {
        caption = form.window()->windowTitle();
        readOnly = static_cast<QLineEdit *>(fieldOf(form, u"Naziv"_s).widget())->isReadOnly();
        EXPECT_EQ(fieldOf(form, u"Naziv"_s).displayText(), u"Sremski"_s);
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(caption, u"Record Will Be Deleted"_s);
    EXPECT_TRUE(readOnly);
    EXPECT_EQ(response, ResponseCode::Completed);
    EXPECT_FALSE(trezorExists(8));
}

TEST_F(FormWindowTest, ViewModeIsReadOnlyAndOkOnlyCloses)
{
    addTrezor(7, u"Južnobački"_s);
    addMesto(u"21000"_s, u"Novi Sad"_s, 7);
    positionMesto(u"21000"_s);
    QString caption;
    const ResponseCode response = runForm(u"UpdateMesta"_s, RequestCode::View, [&](FormWindow &form) {
        caption = form.window()->windowTitle();
        for (ui::FormField *f : form.fields()) {
            if (auto *edit = qobject_cast<QLineEdit *>(f->widget())) {
                EXPECT_TRUE(edit->isReadOnly()) << f->prompt().toStdString();
            }
            EXPECT_TRUE(f->isReadOnly()) << f->prompt().toStdString();
        }
        EXPECT_FALSE(fieldOf(form, u"Okrug"_s).lookupButton()->isEnabled());
        EXPECT_FALSE(fieldOf(form, u"Smotra"_s).calendarButton()->isEnabled());
        EXPECT_FALSE(fieldOf(form, u"Aktivno"_s).widget()->isEnabled());
        EXPECT_FALSE(form.widget()->findChild<QPushButton *>(u"IZBRIŠI NAZIV"_s)->isEnabled());
        EXPECT_FALSE(form.widget()->findChild<QAbstractButton *>(u"homeDistrict"_s)->isEnabled());
        fieldOf(form, u"Naziv mesta"_s).typeText(u"Promenjeno"_s);
        fieldOf(form, u"Okrug"_s).lookupButton()->click();
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(caption, u"View Record"_s);
    EXPECT_EQ(response, ResponseCode::Completed);
    EXPECT_EQ(trezorPicks, 0);
    MESTA row;
    ASSERT_TRUE(readMesto(u"21000"_s, &row));
    EXPECT_EQ(row.NAZIV, u"Novi Sad"_s);
}

TEST_F(FormWindowTest, CtrlHPutsBackTheLastSavedRowsValue)
{
    ASSERT_EQ(runForm(u"UpdateMesta"_s, RequestCode::Insert,
                      [&](FormWindow &form) {
                          EXPECT_TRUE(enter(form, u"Šifra"_s, u"21000"_s));
                          EXPECT_TRUE(enter(form, u"Naziv mesta"_s, u"Novi Sad"_s));
                          EXPECT_TRUE(enter(form, u"Smotra"_s, u"01.02.2024"_s));
                          EXPECT_TRUE(form.pressOk());
                      }),
              ResponseCode::Completed);
    QString name, day, code;
    ASSERT_EQ(runForm(u"UpdateMesta"_s, RequestCode::Insert,
                      [&](FormWindow &form) {
                          QWidget *nameEdit = fieldOf(form, u"Naziv mesta"_s).widget();
                          nameEdit->setFocus();
                          QTest::keyClick(nameEdit, Qt::Key_H, Qt::ControlModifier);
                          name = fieldOf(form, u"Naziv mesta"_s).displayText();
                          // The toolbar's "Previous value" acts on the focused field.
                          QWidget *dateEdit = fieldOf(form, u"Smotra"_s).widget();
                          dateEdit->setFocus();
                          form.toolbar().dispatch(ui::ToolbarAction::History);
                          day = fieldOf(form, u"Smotra"_s).displayText();
                          code = fieldOf(form, u"Šifra"_s).displayText();
                          EXPECT_TRUE(enter(form, u"Šifra"_s, u"24000"_s));
                          EXPECT_TRUE(form.pressOk());
                      }),
              ResponseCode::Completed);
    EXPECT_EQ(name, u"Novi Sad"_s);
    EXPECT_EQ(day, u"01/02/2024"_s);
    EXPECT_EQ(code, QString());   // only the fields asked for are put back
    MESTA row;
    ASSERT_TRUE(readMesto(u"24000"_s, &row));
    EXPECT_EQ(row.NAZIV, u"Novi Sad"_s);
}

// The saved values live in the program's state: the next start (here a new
// state, as each test makes) puts nothing back, though the session and the
// procedure are the same.
TEST_F(FormWindowTest, CtrlHPutsBackNothingSavedUnderAnEarlierState)
{
    ASSERT_EQ(runForm(u"UpdateMesta"_s, RequestCode::Insert,
                      [&](FormWindow &form) {
                          EXPECT_TRUE(enter(form, u"Šifra"_s, u"21000"_s));
                          EXPECT_TRUE(enter(form, u"Naziv mesta"_s, u"Novi Sad"_s));
                          EXPECT_TRUE(form.pressOk());
                      }),
              ResponseCode::Completed);
    state.reset();
    state = std::make_unique<ui::AppState>();
    QString name = u"?"_s;
    runForm(u"UpdateMesta"_s, RequestCode::Insert, [&](FormWindow &form) {
        QWidget *nameEdit = fieldOf(form, u"Naziv mesta"_s).widget();
        nameEdit->setFocus();
        QTest::keyClick(nameEdit, Qt::Key_H, Qt::ControlModifier);
        name = fieldOf(form, u"Naziv mesta"_s).displayText();
    });
    EXPECT_EQ(name, QString());
}

TEST_F(FormWindowTest, RefusesRequestsItDoesNotServe)
{
    struct Case
    {
        RequestCode request;
        QString text;
    };
    const Case cases[] = {{RequestCode::Insert, u"This form cannot be used to insert a record"_s},
                          {RequestCode::Delete, u"This form cannot be used to delete a record"_s}};
    for (const Case &c : cases) {
        const int before = int(messages->messages().size());
        bool opened = false;
        EXPECT_EQ(runForm(u"UpdateZPER"_s, c.request, [&](FormWindow &) { opened = true; }), ResponseCode::Cancelled);
        EXPECT_FALSE(opened);
        ASSERT_EQ(messages->messages().size(), before + 1);
        EXPECT_EQ(messages->messages().last().caption, u"Invalid Request"_s);
        EXPECT_EQ(messages->messages().last().text, c.text);
    }
}

TEST_F(FormWindowTest, ValuesTheFormWritesIntoTheRecordAreShown)
{
    runForm(u"UpdateMesta"_s, RequestCode::Insert, [&](FormWindow &form) {
        EXPECT_TRUE(enter(form, u"Šifra"_s, u"11000"_s));
        EXPECT_EQ(fieldOf(form, u"Naziv mesta"_s).displayText(), u"Beograd"_s);
        // A text typed into the memo is in the record once the memo is left.
        ui::FormField &memo = fieldOf(form, u"Napomena"_s);
        form.tabs()->setCurrentIndex(1);
        memo.widget()->setFocus();
        memo.typeText(u"napomena"_s);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(memo.widget(), &out);
        EXPECT_EQ(form.record<MESTA>().NAPOMENA, u"napomena"_s);
    });
}

// A note longer than its column, left by a click: on Cancel the form closes
// and says nothing, nothing stored; on OK the refusal is told once, the form
// stays with the note as typed.
TEST_F(FormWindowTest, ALongNoteIsToldOnceOnOkAndNotAtAllOnCancel)
{
    const QString note(201, u'n');
    const struct { const char *button; ResponseCode response; int told; } cases[] = {
        {"Cancel", ResponseCode::Cancelled, 0},
        {"OK", ResponseCode::Cancelled, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        const qsizetype before = messages->messages().size();
        QString kept;
        const ResponseCode response = runForm(u"UpdateMesta"_s, RequestCode::Insert, [&](FormWindow &form) {
            QApplication::setActiveWindow(form.window());
            EXPECT_TRUE(enter(form, u"Šifra"_s, u"11000"_s));
            ui::FormField &memo = fieldOf(form, u"Napomena"_s);
            form.tabs()->setCurrentIndex(1);
            memo.widget()->setFocus(Qt::MouseFocusReason);
            memo.typeText(note);
            const bool ok = QLatin1String(c.button) == QLatin1String("OK");
            QTest::mouseClick(ok ? form.okButton() : form.cancelButton(), Qt::LeftButton);
            if (ok) {
                kept = static_cast<QPlainTextEdit *>(memo.widget())->toPlainText();
                form.pressCancel();
            }
        });
        EXPECT_EQ(response, c.response);
        EXPECT_EQ(messages->messages().size() - before, c.told) << shown().join(u'\n').toStdString();
        if (c.told > 0)
            EXPECT_EQ(kept, note);
        MESTA row;
        EXPECT_FALSE(readMesto(u"11000"_s, &row));
    }
}

// OK's pass over every field runs each field's accepted step: what one step
// writes into another field of the record is shown there and saved, not read
// back over by that field's screen.
TEST_F(FormWindowTest, OkSavesWhatAFieldsStepWritesIntoAnotherField)
{
    runForm(u"UpdateMesta"_s, RequestCode::Insert, [&](FormWindow &form) {
        fieldOf(form, u"Šifra"_s).setEditValue(u"11000"_s); // typed, the field never left
        EXPECT_TRUE(form.pressOk());
    });
    MESTA row;
    ASSERT_TRUE(readMesto(u"11000"_s, &row));
    EXPECT_EQ(row.NAZIV, u"Beograd"_s);
}

// Leaving a field shows the others again only with what changed in the
// record: a value put into another field and not yet accepted stays and is
// saved, unless the accepted field's handler wrote that field of the record.
TEST_F(FormWindowTest, LeavingAFieldKeepsValuesPutIntoOthers)
{
    addTrezor(7, u"Južnobački"_s);
    const struct
    {
        QString code;
        QString name; // shown, and saved
    } cases[] = {{u"21000"_s, u"Novi Sad"_s}, {u"11000"_s, u"Beograd"_s}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        runForm(u"UpdateMesta"_s, RequestCode::Insert, [&](FormWindow &form) {
            fieldOf(form, u"Naziv mesta"_s).setEditValue(u"Novi Sad"_s);
            fieldOf(form, u"Cena"_s).setEditValue(12.5);
            EXPECT_TRUE(enter(form, u"Šifra"_s, c.code));
            // A lookup reads its table again; the pending price stays through it too.
            EXPECT_TRUE(enter(form, u"Okrug"_s, u"7"_s));
            EXPECT_EQ(fieldOf(form, u"Okrug"_s).shownBeside().value(0)->text(), u"Južnobački"_s);
            EXPECT_EQ(fieldOf(form, u"Naziv mesta"_s).displayText(), c.name);
            EXPECT_EQ(fieldOf(form, u"Naziv mesta"_s).editValue().toString(), c.name);
            EXPECT_EQ(fieldOf(form, u"Cena"_s).displayText(), u"12.50"_s);
            EXPECT_TRUE(form.pressOk());
        });
        MESTA row;
        ASSERT_TRUE(readMesto(c.code, &row));
        EXPECT_EQ(row.NAZIV, c.name);
        EXPECT_EQ(row.SHTREZORA, 7);
        EXPECT_EQ(row.CENA.toString(), u"12.50"_s);
    }
}

TEST_F(FormWindowTest, TabsFollowTheData)
{
    addMesto(u"21000"_s, u"Novi Sad"_s, 0);
    positionMesto(u"21000"_s);
    runForm(u"UpdateMesta"_s, RequestCode::Change, [&](FormWindow &form) {
        EXPECT_EQ(form.tabs()->count(), 2);
        EXPECT_FALSE(form.isTabVisible(1));
        EXPECT_TRUE(enter(form, u"Aktivno"_s, u"1"_s));
        EXPECT_TRUE(form.isTabVisible(1));
        EXPECT_TRUE(enter(form, u"Aktivno"_s, u"0"_s));
        EXPECT_FALSE(form.isTabVisible(1));
    });
}

// A field that OK refuses on a tab not in front is brought forward with its
// tab, the cursor in it, whichever tab the user pressed OK from.
TEST_F(FormWindowTest, OkRefusingAFieldOfAnotherTabShowsThatTab)
{
    bool stayedOpen = false;
    int tabInFront = -1;
    bool cursorInName = false;
    runForm(u"UpdateTrezorTabs"_s, RequestCode::Insert, [&](FormWindow &form) {
        EXPECT_TRUE(enter(form, u"Šifra"_s, u"5"_s));
        ASSERT_EQ(form.tabs()->currentIndex(), 0);
        EXPECT_FALSE(form.pressOk());
        stayedOpen = form.isOpen();
        tabInFront = form.tabs()->currentIndex();
        cursorInName = fieldOf(form, u"Naziv"_s).widget()->hasFocus();
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(tabInFront, 1);
    EXPECT_TRUE(cursorInName);
    EXPECT_FALSE(shown().isEmpty());
}

// A date refused as typed stays in its field to be mended, and the date typed
// over it is what OK saves, however the field is left: the click on OK that
// refused it saves nothing.
TEST_F(FormWindowTest, DateRetypedAfterItsRefusalIsSaved)
{
    // How the wrong date is left (0: by clicking OK), and how the right one.
    enum class Leave { ClickOk, EnterThenOk, TabThenOk };
    const struct { const char *name; int refusedBy; Leave leave; } cases[] = {
        {"refused on Enter, OK clicked", Qt::Key_Return, Leave::ClickOk},
        {"refused on Enter, Enter and OK", Qt::Key_Return, Leave::EnterThenOk},
        {"refused on Tab, Tab and OK", Qt::Key_Tab, Leave::TabThenOk},
        {"refused on OK, OK clicked", 0, Leave::ClickOk},
        {"refused on OK, Enter and OK", 0, Leave::EnterThenOk},
    };
    int code = 21000;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString key = QString::number(code++);
        QStringList refusals;
        const ResponseCode response = runForm(u"UpdateMesta"_s, RequestCode::Insert, [&](FormWindow &form) {
            EXPECT_TRUE(enter(form, u"Šifra"_s, key));
            auto *edit = static_cast<QLineEdit *>(fieldOf(form, u"Smotra"_s).widget());
            edit->setFocus();
            QTest::keyClicks(edit, u"32.13.2024"_s);
            if (c.refusedBy)
                QTest::keyClick(edit, Qt::Key(c.refusedBy));
            else
                QTest::mouseClick(form.okButton(), Qt::LeftButton);
            refusals = shown();
            EXPECT_EQ(QApplication::focusWidget(), edit);
            EXPECT_EQ(edit->text(), u"32.13.2024"_s);
            edit->selectAll();
            QTest::keyClicks(edit, u"15.03.2024"_s);
            switch (c.leave) {
            case Leave::ClickOk: break;
            case Leave::EnterThenOk: QTest::keyClick(edit, Qt::Key_Return); break;
            case Leave::TabThenOk: QTest::keyClick(edit, Qt::Key_Tab); break;
            }
            QTest::mouseClick(form.okButton(), Qt::LeftButton);
        });
        EXPECT_EQ(response, ResponseCode::Completed) << shown().join(u'\n').toStdString();
        ASSERT_EQ(refusals.size(), 1) << refusals.join(u'\n').toStdString();
        EXPECT_TRUE(refusals.first().contains(u"nije ispravan datum"_s)) << refusals.first().toStdString();
        MESTA row;
        ASSERT_TRUE(readMesto(key, &row));
        EXPECT_EQ(row.DATUMSMOTRE, core::dayNumber(2024, 3, 15));
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(1);
    }
}

// A refresh (the form's own, as OK's steps or a pick make one) keeps a text
// the field does not take where it was typed, left or not: OK then refuses it
// again and stores nothing, instead of saving the value the record held.
TEST_F(FormWindowTest, ARefreshKeepsATextTheFieldDoesNotTakeToBeMended)
{
    addTrezor(7, u"Južnobački"_s);
    const struct { const char *name, *prompt, *typed; bool left; } cases[] = {
        {"a date that is no day, left", "Smotra", "32.13.2024", true},
        {"a date that is no day", "Smotra", "32.13.2024", false},
        {"a number past its column's range, left", "Okrug", "40000", true},
        {"a number past its column's range", "Okrug", "40000", false},
        {"a number wider than its column holds", "Cena", "99999999", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        bool saved = true;
        runForm(u"UpdateMesta"_s, RequestCode::Insert, [&](FormWindow &form) {
            EXPECT_TRUE(enter(form, u"Šifra"_s, u"21000"_s));
            ui::FormField &typed = fieldOf(form, QString::fromUtf8(c.prompt));
            typed.typeText(QString::fromUtf8(c.typed));
            if (c.left)
                EXPECT_FALSE(typed.accept());
            form.refresh();
            EXPECT_EQ(static_cast<QLineEdit *>(typed.widget())->text(), QString::fromUtf8(c.typed));
            saved = form.pressOk();
        });
        EXPECT_FALSE(saved);
        MESTA row;
        EXPECT_FALSE(readMesto(u"21000"_s, &row));
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(1);
    }
}

// A date on a two-digit year picture keeps its century unless the user types
// over it: a day outside the year window, shown "13/03/24", saved on OK as it
// was (or as set by the program), never moved a hundred years; a date typed
// on two digits reads in the window.
TEST_F(FormWindowTest, ADateLeftAsShownKeepsItsCentury)
{
    const qint32 old = core::dayNumber(1924, 3, 13);
    const struct { const char *name; qint32 stored; QString typed; qint32 set; qint32 saved; } cases[] = {
        {"outside the window, left as shown", old, {}, 0, old},
        {"inside the window, left as shown", core::dayNumber(2024, 3, 13), {}, 0, core::dayNumber(2024, 3, 13)},
        {"outside the window, set by the program", 0, {}, old, old},
        {"outside the window, retyped as shown", old, u"13/03/24"_s, 0, core::dayNumber(2024, 3, 13)},
        {"outside the window, typed anew", old, u"01/02/25"_s, 0, core::dayNumber(2025, 2, 1)},
    };
    quint8 rb = 1;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        data::TableAccess &a = session->access<ZPER>();
        ASSERT_TRUE(a.open());
        a.clearBuffer();
        session->record<ZPER>().RB = rb;
        session->record<ZPER>().OPIS = u"staro"_s;
        session->record<ZPER>().DATUM = c.stored;
        ASSERT_TRUE(a.insert());
        ASSERT_TRUE(a.fetch(ZPER::Key::PO_RB));
        a.close();
        QString shownText;
        const ResponseCode response = runForm(u"UpdateZPER"_s, RequestCode::Change, [&](FormWindow &form) {
            EXPECT_TRUE(enter(form, u"OPIS:"_s, u"novo"_s));
            ui::FormField &date = fieldOf(form, u"DATUM:"_s);
            if (c.set)
                date.setEditValue(c.set);
            if (!c.typed.isEmpty())
                date.typeText(c.typed);
            shownText = static_cast<QLineEdit *>(date.widget())->text();
            EXPECT_TRUE(form.pressOk()) << shown().join(u'\n').toStdString();
        });
        EXPECT_EQ(response, ResponseCode::Completed);
        EXPECT_EQ(shownText, c.typed.isEmpty() ? u"13/03/24"_s : c.typed);
        auto reader = newSession();
        data::TableAccess &r = reader->access<ZPER>();
        ASSERT_TRUE(r.open());
        reader->record<ZPER>().RB = rb;
        ASSERT_TRUE(r.fetch(ZPER::Key::PO_RB));
        EXPECT_EQ(reader->record<ZPER>().OPIS, u"novo"_s);
        EXPECT_EQ(reader->record<ZPER>().DATUM, c.saved);
        ++rb;
    }
}

// A dd/mm/yy field shows a sale of 1925 as "14/03/25". Changing the row
// elsewhere, or passing through the date without editing it, stores 1925
// again; a year the user types goes by the two-digit year's century rule
// (in 2026 "25" is 2025), the text shown before included.
TEST_F(FormWindowTest, ADateNotEditedKeepsTheCenturyItWasLoadedWith)
{
    core::FixedClock clock{QDateTime(QDate(2026, 12, 29), QTime(9, 0))};
    core::ClockOverride guard{clock};
    const qint32 sold = core::dayNumber(1925, 3, 14);
    {
        data::TableAccess &a = session->access<ZPER>();
        ASSERT_TRUE(a.open());
        auto &r = session->record<ZPER>();
        r.RB = 1;
        r.OPIS = u"Prodaja"_s;
        r.DATUM = sold;
        ASSERT_TRUE(a.insert());
        a.close();
    }
    const struct { const char *name; QString typed; qint32 stored; } cases[] = {
        {"passed through", QString(), sold},
        {"a new date typed", u"01/01/25"_s, core::dayNumber(2025, 1, 1)},
        {"the shown text typed again", u"14/03/25"_s, core::dayNumber(2025, 3, 14)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The row as it was loaded, made the session's current row as a list does.
            data::TableAccess &a = session->access<ZPER>();
            ASSERT_TRUE(a.open());
            session->record<ZPER>().RB = 1;
            ASSERT_TRUE(a.fetch(ZPER::Key::PO_RB));
            session->record<ZPER>().DATUM = sold;
            ASSERT_TRUE(a.update());
            a.close();
        }
        const ResponseCode response = runForm(u"UpdateZPER"_s, RequestCode::Change, [&](FormWindow &form) {
            QApplication::setActiveWindow(form.window());
            auto *date = static_cast<QLineEdit *>(fieldOf(form, u"DATUM:"_s).widget());
            EXPECT_EQ(date->text(), u"14/03/25"_s);
            date->setFocus();
            if (!c.typed.isEmpty()) {
                date->selectAll();
                QTest::keyClicks(date, c.typed);
            }
            QTest::keyClick(date, Qt::Key_Tab);
            EXPECT_TRUE(enter(form, u"OPIS:"_s, u"Prodaja za priplod"_s));
            QTest::mouseClick(form.okButton(), Qt::LeftButton);
        });
        EXPECT_EQ(response, ResponseCode::Completed) << shown().join(u'\n').toStdString();
        auto reader = newSession();
        data::TableAccess &a = reader->access<ZPER>();
        ASSERT_TRUE(a.open());
        reader->record<ZPER>().RB = 1;
        ASSERT_TRUE(a.fetch(ZPER::Key::PO_RB));
        EXPECT_EQ(reader->record<ZPER>().OPIS, u"Prodaja za priplod"_s);
        EXPECT_EQ(reader->record<ZPER>().DATUM, c.stored);
    }
}

// A refusal opens as the user types on: the keys typed after it (its
// button's letter, Space, Enter at once, the next field's value) do not
// close it; Enter pressed a moment later closes it, the cursor is back in the
// refused field, its text kept, and what was typed for the field after it
// stands there (a check box takes no typed text: it stays as it was).
TEST_F(FormWindowTest, KeysTypedOnAsARefusalOpensAreNotTaken)
{
    qint64 now = 1000;
    ui::MessageBox::setKeyClock([&now] { return now; });
    const struct
    {
        const char *name;
        const char *field;
        const char *typed;
        const char *next;       // the field after it
        const char *typedOn;    // typed while the refusal is up
        const char *nextAfter;  // what the field after it holds then ("" for as it was)
    } cases[] = {
        {"a date that does not exist", "Smotra", "31.02.2024", "Aktivno", "o 12", ""},
        {"a name longer than its field", "Naziv mesta", "Poljoprivredno dobro Kovin doo", "Okrug", "o 12", "o 12"},
    };
    int code = 22000;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QString refusal;
        bool openAfterTypedOn = false;
        bool closedByEnter = false;
        const QPointer<QTimer> poll = new QTimer;
        poll->setInterval(1);
        QObject::connect(poll, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            poll->stop();
            poll->deleteLater();
            const QPointer<QMessageBox> alive(box);
            refusal = box->text();
            // The keys go where the user's keys go: to the box, the window in front.
            const auto typedAt = [box] { return box->focusWidget() ? box->focusWidget() : box; };
            QTest::keyClicks(typedAt(), QString::fromUtf8(c.typedOn).left(1));
            QTest::keyClick(typedAt(), Qt::Key_Return);
            now += ui::MessageBox::keyPauseMs;
            QTest::keyClicks(typedAt(), QString::fromUtf8(c.typedOn).mid(1));
            QCoreApplication::processEvents();
            openAfterTypedOn = alive && box->isVisible();
            if (!alive)
                return;
            now += ui::MessageBox::keyPauseMs;
            QTest::keyClick(typedAt(), Qt::Key_Return);
            closedByEnter = QTest::qWaitFor([&] { return !alive || !box->isVisible(); }, 60000);
            if (alive && box->isVisible())
                box->buttons().first()->click();   // never left hanging
        });
        poll->start();
        const QString key = QString::number(code++);
        runForm(u"UpdateMesta"_s, RequestCode::Insert, [&](FormWindow &form) {
            QApplication::setActiveWindow(form.window());
            EXPECT_TRUE(enter(form, u"Šifra"_s, key));
            messages.reset();   // the refusal's own box, not a recorder
            auto *edit = static_cast<QLineEdit *>(fieldOf(form, QString::fromUtf8(c.field)).widget());
            QWidget *next = fieldOf(form, QString::fromUtf8(c.next)).widget();
            const auto nextValue = [next] {
                if (auto *box = qobject_cast<QCheckBox *>(next))
                    return QString::number(box->checkState());
                return static_cast<QLineEdit *>(next)->text();
            };
            const QString nextBefore = nextValue();
            edit->setFocus();
            QTest::keyClicks(edit, QString::fromUtf8(c.typed));
            QTest::keyClick(edit, Qt::Key_Tab);
            EXPECT_TRUE(openAfterTypedOn);
            EXPECT_TRUE(closedByEnter);
            EXPECT_TRUE(refusal.startsWith(QString::fromUtf8(c.field))) << refusal.toStdString();
            const QString nextAfter = *c.nextAfter ? QString::fromUtf8(c.nextAfter) : nextBefore;
            EXPECT_TRUE(QTest::qWaitFor([&] { return nextValue() == nextAfter; }, 60000));
            QCoreApplication::processEvents();
            EXPECT_EQ(nextValue(), nextAfter);
            EXPECT_EQ(form.window()->focusWidget(), edit);
            EXPECT_EQ(edit->text(), QString::fromUtf8(c.typed));
            // The form is cancelled under a recorder again.
            messages = std::make_unique<ui::MessageRecorder>(1);
        });
        delete poll.data();   // a box that never opened leaves no poll behind
        MESTA row;
        EXPECT_FALSE(readMesto(key, &row)) << "nothing stored";
    }
    ui::MessageBox::setKeyClock({});
}

// A text longer than its field is refused however often Tab leaves it, not
// only the first time after typing: the second Tab does not pass what OK
// would refuse. A text that fits leaves with Tab at once.
TEST_F(FormWindowTest, TooLongTextIsRefusedOnEveryTab)
{
    QStringList refusals;
    QWidget *after = nullptr;
    const ResponseCode response = runForm(u"UpdateMesta"_s, RequestCode::Insert, [&](FormWindow &form) {
        EXPECT_TRUE(enter(form, u"Šifra"_s, u"21000"_s));
        auto *edit = static_cast<QLineEdit *>(fieldOf(form, u"Naziv mesta"_s).widget());
        edit->setFocus();
        QTest::keyClicks(edit, QString(30, u'x'));
        for (int tab = 0; tab < 2; ++tab) {
            QTest::keyClick(edit, Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), edit) << "Tab " << tab + 1 << " text " << edit->text().toStdString();
        }
        refusals = shown();
        edit->selectAll();
        QTest::keyClicks(edit, u"Novi Sad"_s);
        QTest::keyClick(edit, Qt::Key_Tab);
        after = QApplication::focusWidget();
        EXPECT_NE(after, edit);
        QTest::mouseClick(form.okButton(), Qt::LeftButton);
    });
    EXPECT_EQ(response, ResponseCode::Completed) << shown().join(u'\n').toStdString();
    ASSERT_EQ(refusals.size(), 2) << refusals.join(u'\n').toStdString();
    for (const QString &r : refusals)
        EXPECT_TRUE(r.contains(u"je duže nego što polje prima"_s)) << r.toStdString();
}

// Enter over a text longer than its field says so in one box, each time it is
// pressed: also when the text was refused before and left as it was, the box
// the field's leaving opens is not followed by a second one once it closes.
TEST_F(FormWindowTest, EnterOverATooLongTextSaysSoOnce)
{
    int boxes = 0;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("counted").toBool())
            return;
        box->setProperty("counted", true);
        ++boxes;
        box->buttons().first()->click();
    });
    runForm(u"UpdateMesta"_s, RequestCode::Insert, [&](FormWindow &form) {
        QApplication::setActiveWindow(form.window());
        EXPECT_TRUE(enter(form, u"Šifra"_s, u"21000"_s));
        messages.reset();   // the refusal's own box, not a recorder
        auto *edit = static_cast<QLineEdit *>(fieldOf(form, u"Naziv mesta"_s).widget());
        edit->setFocus();
        QTest::keyClicks(edit, QString(30, u'x'));
        poll.start();
        for (int press = 1; press <= 3; ++press) {
            boxes = 0;
            QApplication::setActiveWindow(form.window());
            QTest::keyClick(edit, Qt::Key_Return);
            EXPECT_TRUE(QTest::qWaitFor([&] { return boxes > 0; }, 60000)) << "Enter " << press;
            // Whatever the closed box left queued runs before the count.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            EXPECT_EQ(boxes, 1) << "Enter " << press;
            EXPECT_EQ(form.window()->focusWidget(), edit) << "Enter " << press;
        }
        poll.stop();
        EXPECT_EQ(edit->text(), QString(30, u'x'));
        messages = std::make_unique<ui::MessageRecorder>(1);
    });
}

// The row under the fields: each button with its text and tip; Help stays
// off, since no help file comes with the programs.
TEST_F(FormWindowTest, TheButtonsCarryTheirTipsAndHelpStaysOff)
{
    struct Button
    {
        const char16_t *name, *text, *tip;
        bool enabled;
    };
    const Button buttons[] = {{u"ok", u"&OK", u"Accept data and close the window", true},
                              {u"cancel", u"&Cancel", u"Cancel operation", true},
                              {u"help", u"&Help", u"See Help Window", false}};
    const ResponseCode response = runForm(u"UpdateMestaPlain"_s, RequestCode::Insert, [&](FormWindow &form) {
        for (const Button &b : buttons) {
            const auto *button = form.widget()->findChild<QPushButton *>(QString::fromUtf16(b.name));
            ASSERT_NE(button, nullptr) << QString::fromUtf16(b.name).toStdString();
            EXPECT_EQ(button->text(), QString::fromUtf16(b.text));
            EXPECT_EQ(button->toolTip(), QString::fromUtf16(b.tip));
            EXPECT_EQ(button->isEnabled(), b.enabled) << QString::fromUtf16(b.name).toStdString();
        }
        form.pressCancel();
    });
    EXPECT_EQ(response, ResponseCode::Cancelled);
}

// Enter goes from field to field and, from the last, to OK, which the next
// Enter presses: the lookup's button beside a field is for the mouse and never
// takes the focus (Enter there would open the list again).
TEST_F(FormWindowTest, EnterFromTheLastFieldReachesOk)
{
    addTrezor(7, u"Južnobački"_s);
    // The controls the focus reached, by name (the form is gone when they are compared).
    QStringList path;
    const auto focused = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
    const ResponseCode response = runForm(u"UpdateMestaPlain"_s, RequestCode::Insert, [&](FormWindow &form) {
        ASSERT_NE(fieldOf(form, u"Okrug"_s).lookupButton(), nullptr);
        QWidget *code = fieldOf(form, u"Šifra"_s).widget();
        code->setFocus();
        QTest::keyClicks(code, u"21000"_s);
        QTest::keyClick(code, Qt::Key_Return);
        path << focused();
        QTest::keyClicks(QApplication::focusWidget(), u"7"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        path << focused();
        if (QApplication::focusWidget() == form.okButton())
            QTest::keyClick(form.okButton(), Qt::Key_Return);
    });
    EXPECT_EQ(path, (QStringList{u"SHTREZORA"_s, u"ok"_s}));
    EXPECT_EQ(response, ResponseCode::Completed);
    EXPECT_EQ(trezorPicks, 0);
    MESTA row;
    ASSERT_TRUE(readMesto(u"21000"_s, &row));
    EXPECT_EQ(row.SHTREZORA, 7);
}

// The focus marker of every field of a form stands in the room left of its
// entry, inside the field's row: on no prompt's text, on no other control, and
// not cut off by the row.
TEST_F(FormWindowTest, TheFocusMarkerOfEachFieldCoversNothing)
{
    runForm(u"UpdateMesta"_s, RequestCode::Insert, [&](FormWindow &form) {
        QApplication::processEvents();
        ASSERT_NE(form.highlighter(), nullptr);
        const QStringList clashes = windowcheck::focusMarkClashes(form.widget(), *form.highlighter());
        EXPECT_TRUE(clashes.isEmpty()) << clashes.join(u'\n').toStdString();
        form.pressCancel();
    });
}

namespace {

// Where the focus frame of a field of an open form is cut off: each field that
// takes the highlight, on every tab, is highlighted in turn, and what the
// highlighter paints (the frame round the field and the marker) must lie
// inside the widget it is painted in, or part of it is not seen.
QStringList cutFocusFrames(FormWindow &form)
{
    QStringList found;
    ui::FocusHighlighter &highlighter = *form.highlighter();
    const int tabs = form.tabs()->count();
    for (int t = 0; t < tabs; ++t) {
        form.tabs()->setCurrentIndex(t);
        QApplication::processEvents();
        for (QWidget *w : form.widget()->findChildren<QWidget *>()) {
            if (!w->isVisibleTo(form.widget()) || w->focusPolicy() == Qt::NoFocus || !highlighter.isEligible(w))
                continue;
            if (qobject_cast<QComboBox *>(w->parentWidget()) || qobject_cast<QAbstractSpinBox *>(w->parentWidget()))
                continue;
            highlighter.restore();
            highlighter.highlight(w);
            const QWidget *marks = highlighter.marksWidget();
            const QString name = QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
            if (!marks || !marks->isVisible()) {
                found << name + u": no frame"_s;
                continue;
            }
            // The frame stands round the field, wider than it on every side.
            if (!marks->geometry().adjusted(1, 1, -1, -1).contains(w->geometry()))
                found << name + u": no frame round it"_s;
            const QRect shown = marks->parentWidget()->rect();
            const QRect painted = marks->geometry();
            if (!shown.contains(painted))
                found << name + u": frame cut off by its "_s + QString::fromLatin1(marks->parentWidget()->metaObject()->className())
                             + u" (painted %1,%2 %3x%4 in %5x%6)"_s.arg(painted.x()).arg(painted.y()).arg(painted.width())
                                   .arg(painted.height()).arg(shown.width()).arg(shown.height());
        }
    }
    highlighter.restore();
    return found;
}

} // namespace

// The yellow frame of the focused field shows whole, its top and bottom too,
// on every kind of field and on every tab.
TEST_F(FormWindowTest, TheFocusFrameOfEachFieldShowsWhole)
{
    for (const QString &name : {u"UpdateMesta"_s, u"UpdateTrezorHeaded"_s}) {
        SCOPED_TRACE(name.toStdString());
        runForm(name, RequestCode::Insert, [&](FormWindow &form) {
            QApplication::processEvents();
            ASSERT_NE(form.highlighter(), nullptr);
            const QStringList cut = cutFocusFrames(form);
            EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
            form.pressCancel();
        });
    }
}

// A field declared before the form's first tab stands above the tabs, as the
// form's heading: the tabs are only those declared, and the field is read and
// saved like any other.
TEST_F(FormWindowTest, AFieldDeclaredBeforeTheFirstTabStandsAboveTheTabs)
{
    auto check = [](FormWindow &form) {
        ASSERT_EQ(form.tabs()->count(), 1);
        EXPECT_EQ(form.tabs()->tabText(0), u"&1) Naziv"_s);
        QWidget *code = fieldOf(form, u"Šifra"_s).widget();
        QWidget *name = fieldOf(form, u"Naziv"_s).widget();
        EXPECT_FALSE(form.tabs()->isAncestorOf(code));
        EXPECT_TRUE(form.tabs()->isAncestorOf(name));
        EXPECT_TRUE(code->isVisible());
        const int codeBottom = code->mapTo(form.widget(), QPoint(0, code->height())).y();
        EXPECT_LE(codeBottom, form.tabs()->mapTo(form.widget(), QPoint(0, 0)).y());
    };
    const ResponseCode added = runForm(u"UpdateTrezorHeaded"_s, RequestCode::Insert, [&](FormWindow &form) {
        check(form);
        EXPECT_TRUE(enter(form, u"Šifra"_s, u"12"_s));
        EXPECT_TRUE(enter(form, u"Naziv"_s, u"Sremski"_s));
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(added, ResponseCode::Completed);
    ASSERT_TRUE(trezorExists(12));

    // Changed: the heading shows the row's code, and a new code is saved.
    {
        auto &a = session->access<TREZOR>();
        ASSERT_TRUE(a.open());
        session->record<TREZOR>().SHTREZORA = 12;
        ASSERT_TRUE(a.fetch(TREZOR::Key::Po_ShTrezora));
        a.close();
    }
    const ResponseCode changed = runForm(u"UpdateTrezorHeaded"_s, RequestCode::Change, [&](FormWindow &form) {
        check(form);
        EXPECT_EQ(fieldOf(form, u"Šifra"_s).displayText(), u"012"_s);
        EXPECT_EQ(fieldOf(form, u"Naziv"_s).displayText(), u"Sremski"_s);
        EXPECT_TRUE(enter(form, u"Šifra"_s, u"13"_s));
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(changed, ResponseCode::Completed);
    EXPECT_FALSE(trezorExists(12));
    EXPECT_TRUE(trezorExists(13));
}
