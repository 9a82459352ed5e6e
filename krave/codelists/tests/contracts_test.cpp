// Contract types with their rich text, housing methods and breeding-programme methods.
#include "codelistsfixture.h"

#include "platform/ui/richtext/richtextcontrol.h"

#include <QtWidgets/QTextEdit>

namespace {

using codelisttest::CodeListsTest;
using codelisttest::whenOpen;

// Drives the browse lists and their update forms through real windows, then checks both what the
// lists show and what the database holds. Each test opens its tables, starts a list, registers a
// handler for the update form with whenOpen and only then clicks a list button. The handler fills
// in the form and presses OK during that click, so the lines after the click can read the results.
// Handlers hand values back through captured locals. The two helpers reach what the form's prompts
// do not cover: the rich text editor by object name, and the stored text by SQL.
class ContractsTest : public CodeListsTest
{
protected:
    // Finds the editor by its Qt object name. findChild gives null when no child has that name,
    // which the first test asserts against before it uses the editor.
    static ui::RichTextControl *editorOf(ui::WindowController &w)
    {
        return w.widget()->findChild<ui::RichTextControl *>(QStringLiteral("TEKSTUGOVORA"));
    }
    QByteArray storedText(const char *code)
    {
        data::Statement s(*session, QStringLiteral("SELECT TEKSTUGOVORA FROM {Ugovori} WHERE SH_UGOVORA = :s"));
        s.bind(QStringLiteral("s"), QString::fromLatin1(code));
        // A gtest ASSERT returns without a value, so a helper that returns a QByteArray can only
        // use EXPECT here.
        EXPECT_TRUE(s.exec());
        QByteArray out;
        // A contract that does not exist and one with an empty text both give an empty array.
        // Callers that need to tell them apart must check the row itself.
        if (s.next())
            out = s.value(0).toByteArray();
        // Reads to the end of the result before the statement goes out of scope; only the first
        // row counts.
        while (s.next()) {
        }
        return out;
    }
};

TEST_F(ContractsTest, ContractTextIsStoredAsRichTextAndShownAgain)
{
    open(krave::Ugovori::def());
    ui::ListWindow *list = start(QStringLiteral("BrowseUgovori"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->window()->windowTitle(), QStringLiteral("VRSTE UGOVORA"));

    whenOpen(QStringLiteral("UpdateUgovori"), [&](ui::WindowController &w) {
        auto &form = static_cast<ui::FormWindow &>(w);
        ui::RichTextControl *editor = editorOf(w);
        // Inside a handler this ASSERT leaves only the handler, and the test itself goes on after
        // the click.
        ASSERT_TRUE(editor);
        EXPECT_TRUE(editor->document()->isEmpty());
        EXPECT_TRUE(enter(form, QStringLiteral("Ugovor"), QStringLiteral("U1")));
        EXPECT_TRUE(enter(form, QStringLiteral("Naziv ugovora"), QStringLiteral("Osnovni")));
        EXPECT_TRUE(enter(form, QStringLiteral("Cena po grlu:"), QStringLiteral("125.5")));
        editor->textEdit()->setPlainText(QStringLiteral("Ugovor o saradnji sa odgajivacem"));
        EXPECT_TRUE(form.pressOk());
    });
    list->button(QStringLiteral("insert"))->click();
    const QByteArray stored = storedText("U1");
    // The literal's two backslashes stand for one, so the stored bytes must begin with {\rtf.
    EXPECT_TRUE(stored.startsWith("{\\rtf"));
    EXPECT_TRUE(stored.contains("Ugovor o saradnji sa odgajivacem"));
    // The column's picture adds the second decimal: 125.5 was typed and 125.50 is shown. Padding
    // is trimmed before comparing.
    EXPECT_EQ(list->list()->row(0)->texts.value(2).trimmed(), QStringLiteral("125.50"));

    // Changing shows the stored text; the change is stored.
    QString shown;
    whenOpen(QStringLiteral("UpdateUgovori"), [&](ui::WindowController &w) {
        // The old text must be read before the next line replaces it.
        shown = editorOf(w)->document()->toPlainText();
        editorOf(w)->textEdit()->setPlainText(QStringLiteral("Novi tekst"));
        EXPECT_TRUE(static_cast<ui::FormWindow &>(w).pressOk());
    });
    list->button(QStringLiteral("change"))->click();
    EXPECT_EQ(shown, QStringLiteral("Ugovor o saradnji sa odgajivacem"));
    EXPECT_TRUE(storedText("U1").contains("Novi tekst"));

    // Viewing shows it too, without letting it change.
    bool readOnly = false;
    whenOpen(QStringLiteral("UpdateUgovori"), [&](ui::WindowController &w) {
        shown = editorOf(w)->document()->toPlainText();
        readOnly = editorOf(w)->textEdit()->isReadOnly();
        static_cast<ui::FormWindow &>(w).pressOk();
    });
    list->button(QStringLiteral("view"))->click();
    EXPECT_EQ(shown, QStringLiteral("Novi tekst"));
    EXPECT_TRUE(readOnly);
}

TEST_F(ContractsTest, LongTextIsStoredWholeAfterAWarningAndUsedContractIsNotDeleted)
{
    open(krave::Ugovori::def());
    // The owners' table is needed because an owner row that uses the contract is inserted further
    // down.
    open(krave::VLASNICI::def());
    ui::ListWindow *list = start(QStringLiteral("BrowseUgovori"));
    ASSERT_TRUE(list);
    whenOpen(QStringLiteral("UpdateUgovori"), [&](ui::WindowController &w) {
        auto &form = static_cast<ui::FormWindow &>(w);
        EXPECT_TRUE(enter(form, QStringLiteral("Ugovor"), QStringLiteral("U2")));
        // 70000 letters lie beyond the 64000 that the warning names. The check on the stored text
        // looks for the whole unbroken run, so a text cut at 64000 would fail it.
        editorOf(w)->textEdit()->setPlainText(QString(70000, QLatin1Char('a')));
        EXPECT_TRUE(form.pressOk());
    });
    list->button(QStringLiteral("insert"))->click();
    // Must stop the test when no message came, as last() may not be called on an empty list.
    ASSERT_FALSE(messages.messages().isEmpty());
    EXPECT_EQ(messages.messages().last().text, QStringLiteral("Tekst je predugacak ima vise od 64000 karaktera!"));
    EXPECT_TRUE(storedText("U2").contains(QByteArray(70000, 'a')));

    exec(QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_UGOVORA) VALUES (:v, :i, :u)"),
         {{"v", "0001"}, {"i", "Vlasnik"}, {"u", "U2"}});
    // Earlier messages, such as the length warning, stay in the list, so the delete is judged by
    // how many are added. With 1 before, at least 3 are needed after.
    const qsizetype before = messages.messages().size();
    list->button(QStringLiteral("delete"))->click();
    // Runs the events still queued, so that messages raised from them are counted too.
    QApplication::processEvents();
    EXPECT_GT(messages.messages().size(), before + 1);   // the question, then the refusal
    // No name was entered for U2, so nothing follows the separator. The one-row list also shows
    // that the refused delete left the contract in place.
    EXPECT_EQ(rows(QStringLiteral("SELECT SH_UGOVORA, NAZIVUGOVORA FROM {Ugovori}")), QStringList{QStringLiteral("U2|")});
}

TEST_F(ContractsTest, MethodsKeepADescriptionPerBreedAndHousingMethodsOneField)
{
    open(krave::METODE::def());
    ui::ListWindow *list = start(QStringLiteral("BrowseMetode"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->window()->windowTitle(), QStringLiteral("METODE ODGAJIVAČKOG PROGRAMA"));
    whenOpen(QStringLiteral("UpdateMETODE"), [&](ui::WindowController &w) {
        auto &form = static_cast<ui::FormWindow &>(w);
        EXPECT_EQ(form.tabs()->count(), 4);
        EXPECT_TRUE(enter(form, QStringLiteral("Šifra"), QStringLiteral("3")));
        EXPECT_TRUE(enter(form, QStringLiteral("Naziv (opis)"), QStringLiteral("Selekcija")));
        form.fieldByPrompt(QStringLiteral("Opis SIM"))->typeText(QStringLiteral("Opis za simentalsku rasu"));
        form.fieldByPrompt(QStringLiteral("Opis SIM"))->accept();
        EXPECT_TRUE(form.pressOk());
    });
    list->button(QStringLiteral("insert"))->click();
    EXPECT_EQ(rows(QStringLiteral("SELECT SHMETODE, OPISSIM FROM {METODE}")),
              QStringList{QStringLiteral("3|Opis za simentalsku rasu")});
    // The same code is 3 in the table and 03 in the list, where the picture adds the leading zero.
    EXPECT_EQ(list->list()->row(0)->texts.value(0), QStringLiteral("03"));

    open(krave::NACINDRZ::def());
    ui::ListWindow *housing = start(QStringLiteral("BrowseNaciniDrzanja"));
    ASSERT_TRUE(housing);
    // Starts at 0 so that the check for 1 fails if the form never opens.
    int fields = 0;
    whenOpen(QStringLiteral("UpdateNACINDRZ"), [&](ui::WindowController &w) {
        auto &form = static_cast<ui::FormWindow &>(w);
        fields = int(form.fields().size());
        EXPECT_TRUE(enter(form, QStringLiteral("NAČIN DRŽANJA:"), QStringLiteral("Slobodno")));
        EXPECT_TRUE(form.pressOk());
    });
    housing->button(QStringLiteral("insert"))->click();
    EXPECT_EQ(fields, 1);
    EXPECT_EQ(housing->list()->row(0)->texts.value(0), QStringLiteral("Slobodno"));
}

} // namespace
