// Contract types with their contract text (RTF, one per form), housing
// methods and breeding-programme methods: insert, change, delete and pick.

#include "codelistsfixture.h"

#include "krave_dict/tables/METODE.h"
#include "krave_dict/tables/NACINDRZ.h"
#include "krave_dict/tables/Ugovori.h"
#include "krave_dict/tables/VLASNICI.h"

#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/richtext/richtextcontrol.h"

#include <QtGui/QAction>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFontComboBox>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>

using namespace Qt::StringLiterals;
using namespace codelists_test;

namespace {

// Works the contract, housing-method and programme-method lists from the user's side: insert,
// change, view, delete and pick, with the database read back after each step that matters.
// Contract A is inserted in SetUp without a text and serves the change, refusal and pick tests. A
// handler registered with whenOpen waits for the next form of that name, so it has to be in place
// before the button that opens the form is clicked. Picked rows come back through the session's
// record buffer, which the tests read once callWindow has returned.
class OwnerCodeListsTest : public CodeListFixture
{
protected:
    void SetUp() override
    {
        // Creates the session that the rest of this method uses, so it must run first.
        CodeListFixture::SetUp();
        data::TableAccess &contracts = session->access<krave::Ugovori>();
        ASSERT_TRUE(contracts.open());
        contracts.clearBuffer();
        // Refers to the buffer that insert() writes. It is filled after clearBuffer, which would
        // otherwise wipe the values.
        krave::Ugovori &u = session->record<krave::Ugovori>();
        u.SH_UGOVORA = u"A"_s;
        u.NAZIVUGOVORA = u"Osnovni ugovor"_s;
        u.CENA = 250;
        u.OBELEZAVANJE = 80.5;
        ASSERT_TRUE(contracts.insert());
    }
    // Being static, it can be called from handlers that capture nothing. It gives null if the form
    // has no control of that object name.
    static ui::RichTextControl *editor(ui::FormWindow &form)
    {
        return form.widget()->findChild<ui::RichTextControl *>(u"tekstUgovora"_s);
    }
    QByteArray storedText(const QString &code)
    {
        return scalar(u"SELECT TEKSTUGOVORA FROM {Ugovori} WHERE SH_UGOVORA = :k"_s, {{u"k"_s, code}}).toByteArray();
    }
    // Sets the text of the form's editor so that its RTF has exactly `bytes` bytes.
    static void fillTo(ui::RichTextControl &e, int bytes)
    {
        // A trial text of 100 letters measures what the RTF adds around them. If the trimmed
        // result were 350 bytes, the overhead would be 250, and a target of 63998 would take 63748
        // letters.
        e.textEdit()->setPlainText(QString(100, QLatin1Char('a')));
        const int overhead = int(e.rtf().trimmed().size()) - 100;
        // Holds as long as each letter a costs one byte and the overhead does not grow with the
        // text. The target must be larger than the overhead. Callers check the size reached before
        // relying on it.
        e.textEdit()->setPlainText(QString(bytes - overhead, QLatin1Char('a')));
    }
};

TEST_F(OwnerCodeListsTest, ContractTextIsStoredAsRtfAndShownOnlyWhenChanging)
{
    ui::ListWindow *list = startList(u"BrowseUgovori"_s);
    ASSERT_TRUE(list);
    // The numbers pass through the column pictures: 250 becomes 250.00 and 80.5 becomes 80.50.
    EXPECT_EQ(list->list()->row(0)->texts, (QStringList{u"A"_s, u"Osnovni ugovor"_s, u"250.00"_s, u"80.50"_s}));

    whenOpen(u"UpdateUgovori"_s, [](ui::WindowController &c) {
        auto &form = static_cast<ui::FormWindow &>(c);
        ui::RichTextControl *e = editor(form);
        ASSERT_TRUE(e);
        EXPECT_TRUE(e->document()->isEmpty());
        EXPECT_EQ(e->textEdit()->contextMenuPolicy(), Qt::NoContextMenu);
        EXPECT_TRUE(enter(form, u"Ugovor"_s, u"B"_s));
        EXPECT_TRUE(enter(form, u"Naziv ugovora"_s, u"Ugovor sa markiranjem"_s));
        EXPECT_TRUE(enter(form, u"Cena po grlu:"_s, u"1234.5"_s));
        EXPECT_TRUE(enter(form, u"Obeležavanje:"_s, u"99"_s));
        e->textEdit()->setPlainText(u"Ugovor o kontroli mlečnosti zaključen između odgajivača i službe."_s);
        // Bold applies to the selection, so the text has to be set and selected before the action
        // is triggered.
        e->textEdit()->selectAll();
        e->action(ui::RichTextControl::Tool::Bold)->trigger();
        EXPECT_TRUE(form.pressOk());
    });
    click(list, u"insert"_s);
    const QByteArray stored = storedText(u"B"_s);
    EXPECT_TRUE(stored.startsWith("{\\rtf1"));
    // Only a first sign of bold, since other RTF control words begin with the same letters. The
    // font weight read back on the next change settles it.
    EXPECT_TRUE(stored.contains("\\b"));
    EXPECT_DOUBLE_EQ(scalar(u"SELECT CENA FROM {Ugovori} WHERE SH_UGOVORA = 'B'"_s).toDouble(), 1234.5);
    // The table keeps the plain number 1234.5, while the list's picture adds the thousands
    // separator and the second decimal.
    EXPECT_EQ(list->list()->current()->texts.value(2), u"1,234.50"_s);

    // Changing shows the stored text; the form's own text is stored again.
    whenOpen(u"UpdateUgovori"_s, [](ui::WindowController &c) {
        auto &form = static_cast<ui::FormWindow &>(c);
        ui::RichTextControl *e = editor(form);
        EXPECT_EQ(e->document()->toPlainText(), u"Ugovor o kontroli mlečnosti zaključen između odgajivača i službe."_s);
        // The whole text was made bold, so the first fragment of the first paragraph is enough to
        // show that the weight survived storing and loading.
        EXPECT_TRUE(e->document()->begin().begin().fragment().charFormat().fontWeight() >= QFont::Bold);
        // append adds a new paragraph after the stored text, so the saved document must end with
        // it.
        e->textEdit()->append(u"Član 2."_s);
        EXPECT_TRUE(form.pressOk());
    });
    click(list, u"change"_s);
    {
        // A separate control reads the stored RTF back, so the check does not depend on the form.
        // Plain text is compared because RTF may write letters such as Č as escapes.
        ui::RichTextControl check;
        check.setRtf(storedText(u"B"_s));
        EXPECT_TRUE(check.document()->toPlainText().endsWith(u"Član 2."_s));
    }

    // Viewed, the editor starts empty with its alignment and emphasis only.
    whenOpen(u"UpdateUgovori"_s, [](ui::WindowController &c) {
        auto &form = static_cast<ui::FormWindow &>(c);
        ui::RichTextControl *e = editor(form);
        EXPECT_TRUE(e->document()->isEmpty());
        // View mode is not the same as disabled: the control stays enabled and Bold can be used,
        // while New and the font box cannot.
        EXPECT_TRUE(e->isEnabled());
        EXPECT_TRUE(e->isViewMode());
        EXPECT_TRUE(e->action(ui::RichTextControl::Tool::Bold)->isEnabled());
        EXPECT_FALSE(e->action(ui::RichTextControl::Tool::New)->isEnabled());
        EXPECT_FALSE(e->fontNameBox()->isEnabled());
        EXPECT_TRUE(form.fieldByPrompt(u"Ugovor"_s)->isReadOnly());
    });
    click(list, u"view"_s);

    // Inserting after a change starts empty again: each form has its own text.
    whenOpen(u"UpdateUgovori"_s, [](ui::WindowController &c) {
        auto &form = static_cast<ui::FormWindow &>(c);
        EXPECT_TRUE(editor(form)->document()->isEmpty());
        EXPECT_TRUE(enter(form, u"Ugovor"_s, u"C"_s));
        EXPECT_TRUE(form.pressOk());
    });
    click(list, u"insert"_s);
    // An untouched editor stores nothing at all, not an RTF shell around an empty text. The next
    // line shows that B's text was not disturbed by the insert.
    EXPECT_TRUE(storedText(u"C"_s).isEmpty());
    EXPECT_FALSE(storedText(u"B"_s).isEmpty());
    // Covers the whole test: none of these short texts may raise the length warning or any other
    // message.
    EXPECT_TRUE(messages->messages().isEmpty());
}

TEST_F(OwnerCodeListsTest, AContractTextOfSixtyFourThousandIsStoredAfterAWarning)
{
    ui::ListWindow *list = startList(u"BrowseUgovori"_s);
    // The two sizes lie on either side of the point where the warning begins: 63998 bytes pass
    // silently and 63999 raise one message.
    for (int bytes : {63998, 63999}) {
        whenOpen(u"UpdateUgovori"_s, [bytes](ui::WindowController &c) {
            auto &form = static_cast<ui::FormWindow &>(c);
            ui::RichTextControl *e = editor(form);
            fillTo(*e, bytes);
            // Without the exact size the boundary check would prove nothing, so the handler stops
            // here before OK.
            ASSERT_EQ(e->rtf().trimmed().size(), bytes);
            EXPECT_TRUE(form.pressOk());
        });
        click(list, u"change"_s);
        // Equal sizes show that nothing was cut, with the warning or without it. The second round
        // replaces the text stored by the first.
        EXPECT_EQ(storedText(u"A"_s).size(), bytes);
        // Messages add up over the rounds: none after 63998, one after 63999. The stop also
        // protects the call to last() below.
        ASSERT_EQ(messages->messages().size(), bytes == 63998 ? 0 : 1) << bytes;
    }
    EXPECT_EQ(messages->messages().last().text, u"Tekst je predugacak ima vise od 64000 karaktera!"_s);
}

TEST_F(OwnerCodeListsTest, AContractTypeOwnersUseKeepsItsCodeAndIsNotDeleted)
{
    // Gives contract A an owner that uses it, which both the delete and the change of code must
    // then respect.
    herd.owner(u"0001"_s, u"Petrović Petar"_s, u"21000"_s, [](krave::VLASNICI &v) { v.SH_UGOVORA = u"A"_s; });
    ui::ListWindow *list = startList(u"BrowseUgovori"_s);
    click(list, u"delete"_s);
    EXPECT_EQ(messages->messages().last().caption, u"Referential Integrity Delete Error"_s);
    EXPECT_EQ(count(krave::Ugovori::def()), 1);
    // Set only inside the handler, so it stays false and fails the check if the form never opens.
    bool stayed = false;
    whenOpen(u"UpdateUgovori"_s, [&](ui::WindowController &c) {
        auto &form = static_cast<ui::FormWindow &>(c);
        EXPECT_TRUE(enter(form, u"Ugovor"_s, u"Z"_s));
        // Changing the code from A to Z would leave the owner pointing at a code that no longer
        // exists. OK is refused and the form stays open.
        EXPECT_FALSE(form.pressOk());
        stayed = form.isOpen();
    });
    click(list, u"change"_s);
    EXPECT_TRUE(stayed);
    // The new code must not have reached the table either, so A is still there once.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM {Ugovori} WHERE SH_UGOVORA = 'A'"_s).toInt(), 1);

    // Picked by the owners' form.
    EXPECT_EQ(callWindow(u"BrowseUgovori"_s, ui::RequestCode::Select,
                         [](ui::WindowController &c) { static_cast<ui::ListWindow &>(c).button(u"select"_s)->click(); }),
              ui::ResponseCode::Completed);
    // The picker returns only a response code; the chosen contract itself is found in the record
    // buffer.
    EXPECT_EQ(session->record<krave::Ugovori>().SH_UGOVORA, u"A"_s);
}

TEST_F(OwnerCodeListsTest, HousingMethodsAreKeptThroughTheirOneFieldForm)
{
    // The whole sequence runs inside one picker call, because the list exists only while the
    // handler runs. It has to end with a select for the call to return Completed.
    EXPECT_EQ(callWindow(u"BrowseNaciniDrzanja"_s, ui::RequestCode::Select,
                         [this](ui::WindowController &c) {
                             auto &l = static_cast<ui::ListWindow &>(c);
                             EXPECT_EQ(l.window()->windowTitle(), u"NAČINI DRŽANJA"_s);
                             whenOpen(u"UpdateNACINDRZ"_s, [](ui::WindowController &f) {
                                 auto &form = static_cast<ui::FormWindow &>(f);
                                 EXPECT_EQ(form.fields().size(), 1);
                                 EXPECT_TRUE(enter(form, u"NAČIN DRŽANJA:"_s, u"Vezani sistem"_s));
                                 EXPECT_TRUE(form.pressOk());
                             });
                             l.button(u"insert"_s)->click();
                             whenOpen(u"UpdateNACINDRZ"_s, [](ui::WindowController &f) {
                                 auto &form = static_cast<ui::FormWindow &>(f);
                                 EXPECT_TRUE(enter(form, u"NAČIN DRŽANJA:"_s, u"Slobodni sistem"_s));
                                 EXPECT_TRUE(form.pressOk());
                             });
                             l.button(u"insert"_s)->click();
                             // Slobodni sistem was entered second but stands first, so the list is
                             // ordered by text and not by entry.
                             EXPECT_EQ(column(*l.list(), 0), (QStringList{u"Slobodni sistem"_s, u"Vezani sistem"_s}));
                             whenOpen(u"UpdateNACINDRZ"_s, [](ui::WindowController &f) {
                                 auto &form = static_cast<ui::FormWindow &>(f);
                                 EXPECT_TRUE(enter(form, u"NAČIN DRŽANJA:"_s, u"Vezani sistem sa ispustom"_s));
                                 EXPECT_TRUE(form.pressOk());
                             });
                             // The handler registered above waits until the change button opens
                             // the form, so the highlight can still be moved. The ASSERT keeps
                             // change and delete from acting on the wrong row.
                             ASSERT_TRUE(moveTo(&l, u"Vezani sistem"_s));
                             l.button(u"change"_s)->click();
                             ASSERT_TRUE(moveTo(&l, u"Slobodni sistem"_s));
                             l.button(u"delete"_s)->click();
                             EXPECT_EQ(column(*l.list(), 0), (QStringList{u"Vezani sistem sa ispustom"_s}));
                             // After the delete one row is left and highlighted, so select picks
                             // the renamed method.
                             l.button(u"select"_s)->click();
                         }),
              ui::ResponseCode::Completed);
    EXPECT_EQ(session->record<krave::NACINDRZ>().NACINDRZANJA, u"Vezani sistem sa ispustom"_s);
    // Two inserts less one delete leave one row; the change must not have added another.
    EXPECT_EQ(count(krave::NACINDRZ::def()), 1);
}

TEST_F(OwnerCodeListsTest, MethodsKeepADescriptionPerBreedAndAViewSavesNothing)
{
    ui::ListWindow *list = startList(u"BrowseMetode"_s);
    ASSERT_TRUE(list);
    whenOpen(u"UpdateMETODE"_s, [](ui::WindowController &c) {
        auto &form = static_cast<ui::FormWindow &>(c);
        EXPECT_EQ(form.tabs()->count(), 4);
        // Each breed's tab asks "Opis"; a refusal still names the breed's description.
        const std::pair<int, const char *> descriptions[] = {{krave::METODE::Field::OPISHF, "Opis HF"},
                                                             {krave::METODE::Field::OPISSIM, "Opis SIM"},
                                                             {krave::METODE::Field::OPISW, "Opis BS"}};
        for (const auto &[f, named] : descriptions) {
            EXPECT_EQ(form.field(f)->prompt(), u"Opis"_s);
            EXPECT_EQ(form.field(f)->name(), QString::fromUtf8(named));
        }
        EXPECT_TRUE(enter(form, u"Šifra"_s, u"3"_s));
        EXPECT_TRUE(enter(form, u"Naziv (opis)"_s, u"Progeni test"_s));
        // These fields are reached by number because their shared prompt would not single one out.
        // The SIM description is left empty on purpose for the view check below.
        form.field(krave::METODE::Field::OPISHF)->typeText(u"Testiranje bikova HF po potomstvu."_s);
        form.field(krave::METODE::Field::OPISW)->typeText(u"Smeđa rasa."_s);
        EXPECT_TRUE(form.pressOk());
    });
    click(list, u"insert"_s);
    // Code 3 is shown as 03 by the column's picture.
    EXPECT_EQ(list->list()->current()->texts, (QStringList{u"03"_s, u"Progeni test"_s}));
    EXPECT_EQ(scalar(u"SELECT OPISHF FROM {METODE} WHERE SHMETODE = 3"_s).toString(), u"Testiranje bikova HF po potomstvu."_s);
    EXPECT_EQ(scalar(u"SELECT OPISW FROM {METODE} WHERE SHMETODE = 3"_s).toString(), u"Smeđa rasa."_s);

    whenOpen(u"UpdateMETODE"_s, [](ui::WindowController &c) {
        auto &form = static_cast<ui::FormWindow &>(c);
        EXPECT_TRUE(form.fieldByPrompt(u"Šifra"_s)->isReadOnly());
        EXPECT_TRUE(form.fieldByPrompt(u"Naziv (opis)"_s)->isReadOnly());
        ui::FormField *sim = form.field(krave::METODE::Field::OPISSIM);
        // In a view the code and the name are locked but the breed descriptions accept typing.
        // That OK saves nothing must therefore be proved from the table.
        EXPECT_FALSE(sim->isReadOnly());
        sim->typeText(u"Simentalska."_s);
        EXPECT_TRUE(form.pressOk());
    });
    click(list, u"view"_s);
    // SIM was never filled when the row was inserted, so any text here could only have come from
    // the view.
    EXPECT_TRUE(scalar(u"SELECT OPISSIM FROM {METODE} WHERE SHMETODE = 3"_s).toString().isEmpty());

    click(list, u"delete"_s);
    EXPECT_EQ(count(krave::METODE::def()), 0);
}

} // namespace
