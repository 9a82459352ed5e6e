// Lookups of code fields (found, picked, cancelled, the button, blank codes,
// names read again) and the rights hook.

#include "formtestsupport.h"

#include "formtest_dict/tables/GRLA.h"
#include "formtest_dict/tables/TREZOR.h"
#include "formtest_dict/tables/VLASNICI.h"

#include "platform/data/connection.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/form/formaccess.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>


using namespace Qt::StringLiterals;
using formtest::GRLA;
using formtest::MESTA;
using formtest::TREZOR;
using formtest::VLASNICI;
using ui::FormWindow;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

class FormLookupTest : public formtest_support::FormFixture
{
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        addTrezor(7, u"Južnobački"_s);
        addTrezor(8, u"Sremski"_s);
    }

    // The districts' table replaced by a view the engine refuses every read of
    // with no message of the platform's own.
    void putAViewInTheDistrictsPlace()
    {
        auto &t = session->access<TREZOR>();
        ASSERT_TRUE(t.open());
        const QString table = t.sqlName();
        t.close();
        ASSERT_TRUE(session->connection().exec(QStringLiteral("DROP TABLE %1").arg(table)));
        ASSERT_TRUE(session->connection().exec(QStringLiteral("CREATE VIEW %1 AS SELECT 1 AS A").arg(table)));
    }
    static ui::FormField &okrug(FormWindow &form) { return *form.fieldByPrompt(u"Okrug"_s); }
    static QString shownName(FormWindow &form) { return okrug(form).shownBeside().value(0)->text(); }
    // District 8 typed and the field left while its code list cannot be read:
    // refused with one message and no picker; the message's text.
    QString unreadDistrictRefusal(FormWindow &form)
    {
        okrug(form).setFocus();
        okrug(form).typeText(u"8"_s);
        const qsizetype before = messages->messages().size();
        EXPECT_FALSE(okrug(form).accept());
        EXPECT_EQ(trezorPicks, 0);
        EXPECT_EQ(messages->messages().size(), before + 1);
        EXPECT_EQ(okrug(form).displayText(), u"8"_s);
        return messages->messages().isEmpty() ? QString() : messages->messages().last().text;
    }
};

} // namespace

TEST_F(FormLookupTest, CodeFoundOpensNoPicker)
{
    runForm(u"UpdateMesta"_s, RequestCode::Insert, [&](FormWindow &form) {
        okrug(form).typeText(u"8"_s);
        EXPECT_TRUE(okrug(form).accept());
        EXPECT_EQ(shownName(form), u"Sremski"_s);
    });
    EXPECT_EQ(trezorPicks, 0);
}

TEST_F(FormLookupTest, MissingCodeOpensThePickerAndCopiesTheChoice)
{
    trezorPickAnswer = 7;
    const ResponseCode response = runForm(u"UpdateMesta"_s, RequestCode::Insert, [&](FormWindow &form) {
        form.fieldByPrompt(u"Šifra"_s)->typeText(u"21000"_s);
        form.fieldByPrompt(u"Šifra"_s)->accept();
        okrug(form).typeText(u"9"_s);
        EXPECT_TRUE(okrug(form).accept());
        EXPECT_EQ(okrug(form).displayText(), u"007"_s);
        EXPECT_EQ(shownName(form), u"Južnobački"_s);
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(response, ResponseCode::Completed);
    EXPECT_EQ(trezorPicks, 1);
    EXPECT_EQ(trezorPickRequest, RequestCode::Select);
    MESTA row;
    ASSERT_TRUE(readMesto(u"21000"_s, &row));
    EXPECT_EQ(row.SHTREZORA, 7);
}

TEST_F(FormLookupTest, CancelledPickerKeepsTheCursorInTheFieldAndStopsOk)
{
    trezorPickAnswer = 0;
    bool stayedOpen = false;
    const ResponseCode response = runForm(u"UpdateMesta"_s, RequestCode::Insert, [&](FormWindow &form) {
        form.fieldByPrompt(u"Šifra"_s)->typeText(u"21000"_s);
        form.fieldByPrompt(u"Šifra"_s)->accept();
        okrug(form).setFocus();
        okrug(form).typeText(u"9"_s);
        EXPECT_FALSE(okrug(form).accept());
        EXPECT_EQ(okrug(form).displayText(), u"9"_s);
        EXPECT_EQ(okrug(form).widget()->window()->focusWidget(), okrug(form).widget());
        // OK takes every field again: the picker opens once more and the save stops there.
        EXPECT_FALSE(form.pressOk());
        stayedOpen = form.isOpen();
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(response, ResponseCode::Cancelled);
    EXPECT_EQ(trezorPicks, 2);
    MESTA row;
    EXPECT_FALSE(readMesto(u"21000"_s, &row));
}

// A field that keeps the cursor on Tab says why, once, in the words OK uses,
// when the step that refused it said nothing itself: a code the cancelled
// list does not hold, or the form's own check.
TEST_F(FormLookupTest, AFieldThatKeepsTheCursorSaysWhy)
{
    trezorPickAnswer = 0;
    const struct { const char *prompt, *typed, *message; } cases[] = {
        {"Okrug", "9", "Okrug: „009“ ne postoji u šifarniku. Upišite postojeću šifru ili je izaberite sa liste."},
        {"Šifra", "00000", "Šifra: „00000“ nije prihvaćeno. Ispravite vrednost polja."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.prompt);
        runForm(u"UpdateMesta"_s, RequestCode::Insert, [&](FormWindow &form) {
            ui::FormField &field = *form.fieldByPrompt(QString::fromUtf8(c.prompt));
            auto *edit = static_cast<QLineEdit *>(field.widget());
            edit->setFocus();
            QTest::keyClicks(edit, QString::fromUtf8(c.typed));
            const qsizetype before = messages->messages().size();
            QTest::keyClick(edit, Qt::Key_Tab);
            ASSERT_EQ(messages->messages().size(), before + 1);
            EXPECT_EQ(messages->messages().last().text, QString::fromUtf8(c.message));
            EXPECT_EQ(messages->messages().last().caption, u"Neispravna vrednost"_s);
            EXPECT_EQ(QApplication::focusWidget(), edit);
            form.pressCancel();
        });
    }
}

// An unknown code typed, and the user goes to another window (the frame, a
// guide) before leaving the field: the field is not checked as its window
// loses the focus. Back in the form, Cancel closes it without a check; Tab
// checks the field as ever (its picker opens and the refusal says why).
TEST_F(FormLookupTest, LeavingTheWindowChecksNothingAndCancelLeavesUnchecked)
{
    trezorPickAnswer = 0;
    const struct
    {
        const char *name;
        bool byTab;
    } cases[] = {{"Cancel", false}, {"Tab", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        trezorPicks = 0;
        QWidget elsewhere;
        elsewhere.show();
        QStringList whileAway;
        int picksWhileAway = -1;
        QStringList onLeaving;
        bool closed = false;
        const auto textsSince = [this](qsizetype from) {
            QStringList texts;
            for (qsizetype i = from; i < messages->messages().size(); ++i)
                texts << messages->messages().at(i).text;
            return texts;
        };
        const ResponseCode response = runForm(u"UpdateMesta"_s, RequestCode::Insert, [&](FormWindow &form) {
            QApplication::setActiveWindow(form.window());
            auto *edit = static_cast<QLineEdit *>(okrug(form).widget());
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, u"9"_s);
            const qsizetype before = messages->messages().size();
            QApplication::setActiveWindow(&elsewhere);
            QApplication::setActiveWindow(form.window());
            picksWhileAway = trezorPicks;
            whileAway = textsSince(before);
            EXPECT_EQ(edit->text(), u"9"_s);
            const QPointer<QWidget> window = form.window();
            if (c.byTab) {
                edit->setFocus();
                QTest::keyClick(edit, Qt::Key_Tab);
                onLeaving = textsSince(before);
                form.pressCancel();
            } else {
                QTest::mouseClick(form.cancelButton(), Qt::LeftButton);
                onLeaving = textsSince(before);
            }
            closed = !window || !window->isVisible();
        });
        EXPECT_EQ(picksWhileAway, 0);
        EXPECT_EQ(whileAway, QStringList());
        EXPECT_TRUE(closed);
        EXPECT_EQ(response, ResponseCode::Cancelled);
        if (c.byTab) {
            EXPECT_EQ(trezorPicks, 1);
            EXPECT_EQ(onLeaving, QStringList{u"Okrug: „009“ ne postoji u šifarniku. Upišite postojeću šifru ili je "
                                             u"izaberite sa liste."_s});
        } else {
            EXPECT_EQ(trezorPicks, 0);
            EXPECT_EQ(onLeaving, QStringList());
        }
    }
}

// A code the list does not hold (77) opens the picker; its Insert starts with
// the code typed, not with an empty one, until a row is saved: the next
// Insert starts empty. A row of the list not inserted from a lookup starts
// empty too.
TEST_F(FormLookupTest, APickersInsertStartsWithTheCodeTyped)
{
    QStringList primed;
    trezorPickAnswer = 0;
    trezorPickAct = [&] {
        runForm(u"UpdateTrezor"_s, RequestCode::Insert, [&](FormWindow &f) {
            primed << f.fieldByPrompt(u"Šifra"_s)->displayText().trimmed();
            f.fieldByPrompt(u"Naziv"_s)->typeText(u"Novi okrug"_s);
            f.pressCancel();
        });
        runForm(u"UpdateTrezor"_s, RequestCode::Insert, [&](FormWindow &f) {
            primed << f.fieldByPrompt(u"Šifra"_s)->displayText().trimmed();
            f.fieldByPrompt(u"Naziv"_s)->typeText(u"Novi okrug"_s);
            EXPECT_TRUE(f.pressOk());
        });
        runForm(u"UpdateTrezor"_s, RequestCode::Insert, [&](FormWindow &f) {
            primed << f.fieldByPrompt(u"Šifra"_s)->displayText().trimmed();
        });
    };
    runForm(u"UpdateMesta"_s, RequestCode::Insert, [&](FormWindow &form) {
        okrug(form).setFocus();
        okrug(form).typeText(u"77"_s);
        EXPECT_FALSE(okrug(form).accept());
        form.pressCancel();
    });
    EXPECT_EQ(primed, (QStringList{u"077"_s, u"077"_s, u"000"_s}));
    trezorPickAct = {};
    EXPECT_EQ(runForm(u"UpdateTrezor"_s, RequestCode::Insert,
                      [&](FormWindow &f) { primed << f.fieldByPrompt(u"Šifra"_s)->displayText().trimmed(); }),
              ResponseCode::Cancelled);
    EXPECT_EQ(primed.last(), u"000"_s);
}

// A code list the engine refuses to read with no message of the platform's
// own (a table that is no longer one): the same, with what to do and the
// engine's words after.
TEST_F(FormLookupTest, ACodeListTheEngineRefusesIsToldWithWhatToDo)
{
    ASSERT_NO_FATAL_FAILURE(putAViewInTheDistrictsPlace());
    bool ran = false;
    runForm(u"UpdateMesta"_s, RequestCode::Insert, [&](FormWindow &form) {
        ran = true;
        const QString text = unreadDistrictRefusal(form);
        EXPECT_TRUE(text.startsWith(u"Okrug: šifra „008“ nije proverena u šifarniku.\nProverite vezu sa bazom i "
                                    u"pokušajte ponovo.\n"_s))
            << text.toStdString();
        EXPECT_FALSE(text.section(u'\n', 2).trimmed().isEmpty()) << text.toStdString();
        form.pressCancel();
    });
    EXPECT_TRUE(ran);
}

// The names beside the codes of a row opened for change, read from a code
// list the engine refuses: the names stay blank, the code stays, and the user
// is told once (what to do, the engine's words), not again on each refresh.
TEST_F(FormLookupTest, NamesBesideACodeListTheEngineRefusesAreToldOnce)
{
    addMesto(u"21000"_s, u"Novi Sad"_s, 8);
    positionMesto(u"21000"_s);
    ASSERT_NO_FATAL_FAILURE(putAViewInTheDistrictsPlace());
    const qsizetype before = messages->messages().size();
    bool ran = false;
    runForm(u"UpdateMesta"_s, RequestCode::Change, [&](FormWindow &form) {
        ran = true;
        ASSERT_EQ(messages->messages().size(), before + 1);
        const QString text = messages->messages().last().text;
        EXPECT_TRUE(text.startsWith(u"Okrug: naziv uz šifru „008“ nije pročitan iz šifarnika.\nŠifre u formi su "
                                    u"ostale kakve jesu. Proverite vezu sa bazom i otvorite formu ponovo.\n"_s))
            << text.toStdString();
        EXPECT_FALSE(text.section(u'\n', 2).trimmed().isEmpty()) << text.toStdString();
        EXPECT_EQ(okrug(form).displayText(), u"008"_s);
        EXPECT_EQ(shownName(form), QString());
        form.refresh();
        EXPECT_EQ(messages->messages().size(), before + 1);
        form.pressCancel();
    });
    EXPECT_TRUE(ran);
}

// A code list that cannot be read (another program holds the database) is not
// a code missing from it: no picker opens over the failure, the field keeps
// what was typed and the cursor, the user is told in Serbian with the
// engine's words after, and once the database is free the same code passes.
TEST_F(FormLookupTest, UnreadableCodeListOpensNoPickerAndSaysSo)
{
    // The organisation's database (organisation 1).
    const QString file = QDir(folder.path()).filePath(u"DRVC_001.db"_s);
    ASSERT_TRUE(QFileInfo::exists(file));
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"lookup-lock"_s);
        other.setDatabaseName(file);
        ASSERT_TRUE(other.open());
        QSqlQuery lock(other);
        bool ran = false;
        runForm(u"UpdateMesta"_s, RequestCode::Insert, [&](FormWindow &form) {
            ran = true;
            // Taken once the form is open, as another program would while the user types.
            ASSERT_TRUE(lock.exec(u"BEGIN EXCLUSIVE"_s)) << lock.lastError().text().toStdString();
            const QString text = unreadDistrictRefusal(form);
            EXPECT_TRUE(text.startsWith(u"Okrug: šifra „008“ nije proverena u šifarniku.\n"_s)) << text.toStdString();
            EXPECT_TRUE(text.contains(u"database is locked"_s)) << text.toStdString();
            EXPECT_EQ(okrug(form).widget()->window()->focusWidget(), okrug(form).widget());
            ASSERT_TRUE(lock.exec(u"ROLLBACK"_s));
            EXPECT_TRUE(okrug(form).accept());
            EXPECT_EQ(shownName(form), u"Sremski"_s);
            EXPECT_EQ(trezorPicks, 0);
        });
        EXPECT_TRUE(ran);
        lock.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase(u"lookup-lock"_s);
}

TEST_F(FormLookupTest, LookupButtonOpensThePicker)
{
    trezorPickAnswer = 8;
    runForm(u"UpdateMesta"_s, RequestCode::Insert, [&](FormWindow &form) {
        okrug(form).lookupButton()->click();
        EXPECT_EQ(okrug(form).displayText(), u"008"_s);
        EXPECT_EQ(shownName(form), u"Sremski"_s);
        EXPECT_EQ(form.record<MESTA>().SHTREZORA, 8);
    });
    EXPECT_EQ(trezorPicks, 1);
}

namespace {

// A district looked up as UpdateMesta looks it up, with the button's outcomes counted.
class UpdateMestaPicks : public FormWindow
{
public:
    using FormWindow::FormWindow;
    static inline int picked = 0;
    static inline int cancelled = 0;

protected:
    void declare() override
    {
        setTable<MESTA>(u"Form MESTA"_s);
        entry(u"Okrug"_s, MESTA::Field::SHTREZORA, u"@n03"_s)
            .lookup(ui::fieldOf<TREZOR>(TREZOR::Field::SHTREZORA), TREZOR::Key::Po_ShTrezora, u"BrowseTrezor"_s)
            .show(ui::fieldOf<TREZOR>(TREZOR::Field::NAZIV));
    }
    void onLookupPicked(ui::FormField &) override { ++picked; }
    void onLookupPickCancelled(ui::FormField &) override { ++cancelled; }
};

} // namespace

// The button's list closed with a choice tells the form it was picked, closed
// without one that it was cancelled, the code on the screen kept.
TEST_F(FormLookupTest, LookupButtonTellsThePickOrItsCancel)
{
    ui::ProcedureRegistry::program().add(FormWindow::procedure<UpdateMestaPicks>(u"UpdateMestaPicks"_s));
    struct Case { int answer; QString shown; int picked; int cancelled; };
    for (const Case &c : {Case{8, u"008"_s, 1, 0}, Case{0, u"007"_s, 0, 1}}) {
        UpdateMestaPicks::picked = UpdateMestaPicks::cancelled = 0;
        trezorPickAnswer = c.answer;
        runForm(u"UpdateMestaPicks"_s, RequestCode::Insert, [&](FormWindow &form) {
            okrug(form).typeText(u"7"_s);
            EXPECT_TRUE(okrug(form).accept());
            okrug(form).lookupButton()->click();
            EXPECT_EQ(okrug(form).displayText(), c.shown);
        });
        EXPECT_EQ(UpdateMestaPicks::picked, c.picked) << c.answer;
        EXPECT_EQ(UpdateMestaPicks::cancelled, c.cancelled) << c.answer;
    }
    ui::ProcedureRegistry::program().remove(u"UpdateMestaPicks"_s);
}

TEST_F(FormLookupTest, BlankCodePassesAndClearsTheName)
{
    runForm(u"UpdateMesta"_s, RequestCode::Insert, [&](FormWindow &form) {
        okrug(form).typeText(u"7"_s);
        EXPECT_TRUE(okrug(form).accept());
        EXPECT_EQ(shownName(form), u"Južnobački"_s);
        okrug(form).typeText(QString());
        EXPECT_TRUE(okrug(form).accept());
        EXPECT_EQ(shownName(form), QString());
    });
    EXPECT_EQ(trezorPicks, 0);
}

// A code its list does not hold, the list closed without a choice: the name
// beside it is no longer the one of the code typed before, and the next code
// found shows its own.
TEST_F(FormLookupTest, ACodeLeftUnknownShowsNoEarlierName)
{
    trezorPickAnswer = 0;
    runForm(u"UpdateMesta"_s, RequestCode::Insert, [&](FormWindow &form) {
        okrug(form).setFocus();
        okrug(form).typeText(u"7"_s);
        EXPECT_TRUE(okrug(form).accept());
        EXPECT_EQ(shownName(form), u"Južnobački"_s);
        okrug(form).typeText(u"9"_s);
        EXPECT_FALSE(okrug(form).accept());
        EXPECT_EQ(okrug(form).displayText(), u"9"_s);
        EXPECT_EQ(shownName(form), QString());
        okrug(form).typeText(u"8"_s);
        EXPECT_TRUE(okrug(form).accept());
        EXPECT_EQ(shownName(form), u"Sremski"_s);
    });
    EXPECT_EQ(trezorPicks, 1);
}

TEST_F(FormLookupTest, NamesAreReadAgainOnRefresh)
{
    addMesto(u"21000"_s, u"Novi Sad"_s, 7);
    positionMesto(u"21000"_s);
    runForm(u"UpdateMesta"_s, RequestCode::Change, [&](FormWindow &form) {
        EXPECT_EQ(shownName(form), u"Južnobački"_s);
        auto other = newSession();
        auto &a = other->access<TREZOR>();
        ASSERT_TRUE(a.open());
        other->record<TREZOR>().SHTREZORA = 7;
        ASSERT_TRUE(a.fetch(TREZOR::Key::Po_ShTrezora));
        other->record<TREZOR>().NAZIV = u"Južnobački okrug"_s;
        ASSERT_TRUE(a.update());
        a.close();
        form.refresh();
        EXPECT_EQ(shownName(form), u"Južnobački okrug"_s);
    });
}

TEST_F(FormLookupTest, DictionaryCheckRefusesAMissingCode)
{
    runForm(u"UpdateMestaPlain"_s, RequestCode::Insert, [&](FormWindow &form) {
        okrug(form).typeText(u"9"_s);
        EXPECT_FALSE(okrug(form).accept());
        okrug(form).typeText(u"8"_s);
        EXPECT_TRUE(okrug(form).accept());
    });
    ASSERT_EQ(messages->messages().size(), 1);
    EXPECT_EQ(messages->messages().first().caption, u"Field contents error"_s);
}

namespace {

class FormRightsTest : public formtest_support::FormFixture
{
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        addVlasnik(u"0001"_s, u"Petrović Marko"_s, u"A1"_s);
        addGrlo(u"RS1"_s, u"0001"_s);
        // The program's rule: a user who is no administrator opens only the
        // records of owners in his charge; the form has read the owner.
        ui::setFormAccessCheck([this](const ui::FormAccessQuery &q) {
            if (viewOnly)
                return ui::FormAccess::ViewOnly;
            const ui::Login login = ui::AppState::instance().login();
            if (!q.ownerBound || login.administrator || login.user.isEmpty())
                return ui::FormAccess::Full;
            return q.session->record<VLASNICI>().SHASIST == login.user ? ui::FormAccess::Full
                                                                       : ui::FormAccess::Refused;
        });
    }

    void positionGrlo()
    {
        auto &a = session->access<GRLA>();
        ASSERT_TRUE(a.open());
        session->record<GRLA>().IDG = u"RS1"_s;
        ASSERT_TRUE(a.fetch(GRLA::Key::Po_IDG));
        a.close();
    }

    void login(const QString &user, bool administrator)
    {
        ui::Login l;
        l.user = user;
        l.administrator = administrator;
        l.confirmed = true;
        state->setLogin(l);
    }

    bool viewOnly = false;
};

struct RightsCase
{
    const char *name;
    const char *user;
    bool administrator;
    RequestCode request;
    bool opens;
};

void PrintTo(const RightsCase &c, std::ostream *out)
{
    *out << c.name;
}

class FormRightsCases : public FormRightsTest, public ::testing::WithParamInterface<RightsCase>
{
};

} // namespace

TEST_P(FormRightsCases, OwnerBoundFormsAskTheProgram)
{
    const RightsCase &c = GetParam();
    login(QString::fromLatin1(c.user), c.administrator);
    positionGrlo();
    messages->setAnswer(2);   // a delete's question is answered "No"
    bool opened = false;
    runForm(u"UpdateGRLA"_s, c.request, [&](FormWindow &) { opened = true; });
    const bool refused = !messages->messages().isEmpty()
                         && messages->messages().first().text == u"Nemate pravo pristupa podacima!"_s;
    EXPECT_EQ(refused, !c.opens);
    if (c.request != RequestCode::Delete) {
        EXPECT_EQ(opened, c.opens);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rights, FormRightsCases,
    ::testing::Values(RightsCase{"OtherAssistantView", "A2", false, RequestCode::View, false},
                      RightsCase{"OtherAssistantChange", "A2", false, RequestCode::Change, false},
                      RightsCase{"OtherAssistantDelete", "A2", false, RequestCode::Delete, false},
                      RightsCase{"OwnAssistantChange", "A1", false, RequestCode::Change, true},
                      RightsCase{"AdministratorChange", "A2", true, RequestCode::Change, true},
                      RightsCase{"NoLoginView", "", false, RequestCode::View, true}),
    [](const ::testing::TestParamInfo<RightsCase> &info) { return std::string(info.param.name); });

TEST_F(FormRightsTest, ReadOnlyUserGetsViewMode)
{
    viewOnly = true;
    positionGrlo();
    QString caption;
    bool readOnly = false;
    EXPECT_EQ(runForm(u"UpdateGRLA"_s, RequestCode::Change,
                      [&](FormWindow &form) {
                          caption = form.window()->windowTitle();
                          readOnly = form.fieldByPrompt(u"IDG:"_s)->isReadOnly();
                          EXPECT_FALSE(form.fieldByPrompt(u"Šifra vlasnika"_s)->lookupButton()->isEnabled());
                      }),
              ResponseCode::Cancelled);
    EXPECT_EQ(caption, u"View Record"_s);
    EXPECT_TRUE(readOnly);
    // An insert is refused outright.
    bool opened = false;
    EXPECT_EQ(runForm(u"UpdateGRLA"_s, RequestCode::Insert, [&](FormWindow &) { opened = true; }),
              ResponseCode::Cancelled);
    EXPECT_FALSE(opened);
    EXPECT_EQ(messages->messages().last().text, u"Nemate pravo pristupa podacima!"_s);
}

// A code the list picks for the user, with Enter, sends the cursor on to the
// next field as Enter does: its text is taken whole, so what is typed there
// takes its place (a date typed over "15/03/24" is not added to it).
TEST_F(FormLookupTest, TheFieldAfterAPickIsEnteredWithItsTextTakenWhole)
{
    trezorPickAnswer = 7;
    // The list is a window of its own: it takes the focus while it is up.
    trezorPickAct = [] {
        QDialog list;
        list.setModal(true);
        list.show();
        QApplication::setActiveWindow(&list);
        QTimer::singleShot(0, &list, &QDialog::accept);
        list.exec();
    };
    runForm(u"UpdateMesta"_s, RequestCode::Insert, [&](FormWindow &form) {
        QApplication::setActiveWindow(form.window());
        auto *smotra = static_cast<QLineEdit *>(form.fieldByPrompt(u"Smotra"_s)->widget());
        smotra->setFocus();
        QTest::keyClicks(smotra, u"15/03/24"_s);
        auto *code = static_cast<QLineEdit *>(okrug(form).widget());
        code->setFocus();
        code->selectAll();
        QTest::keyClicks(code, u"9"_s);
        QTest::keyClick(code, Qt::Key_Return);
        ASSERT_EQ(trezorPicks, 1);
        QApplication::setActiveWindow(form.window());
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.window()->focusWidget() == smotra; }, 60000));
        QCoreApplication::processEvents();
        EXPECT_EQ(okrug(form).displayText(), u"007"_s);
        EXPECT_EQ(smotra->selectedText(), smotra->text());
    });
}
