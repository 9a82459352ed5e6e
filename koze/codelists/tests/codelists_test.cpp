// Koze's owner code lists on each engine: each list's insert, its code's
// change carried into the rows that use it (or refused), the refused deletion
// of a used code, the pick and the cancelled pick; the places' and the assistants' prints; the
// contract text stored whole.

#include "tools/testmain/qstringprinter.h"
#include "koze/dictionary/tests/kozeenginetest.h"
#include "windowdriver.h"

#include "families/flock/tests/codelists/flockcodelistrows.h"
#include "families/flock/tests/codelists/flockcodelistsfixture.h"

#include "koze/codelists/codelistprocedures.h"
#include "koze/dictionary/kozetables.h"

#include "common/codelists/assistantsprint.h"
#include "common/codelists/placesprint.h"

#include "platform/core/daynumber.h"
#include "platform/exchange/rtfreader.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/richtext/richtextcontrol.h"
#include "reportgolden.h"

#include <QtGui/QTextDocument>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFontComboBox>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;


namespace {

using namespace koze;
using ui::RequestCode;
using ui::ResponseCode;

using flockcodeliststest::asForm;
using flockcodeliststest::asList;

// Koze's side of the code lists' fixture (families/flock/tests/codelists/flockcodelistsfixture.h):
// two offices (the first linked to ROO 11), two districts, places 12 and 20,
// three owners of place 12 with assistant 1, contract type A and method 1.
struct CodeListsTraits : kozetest::ProgramTraits
{
    static inline const QString organisation = u"OOO Pirot"_s;
    static constexpr int frameWidth = 1366;
    static constexpr int frameHeight = 768;
    static void registerProcedures(ui::ProcedureRegistry &registry) { registerCodeListProcedures(registry); }
    static void fill(data::Session &s)
    {
        flockcodeliststest::fillCodeLists<CodeListsTraits>(
            s, {.offices = {{.code = 1, .name = "PSS Pirot", .central = 11}, {.code = 2, .name = "PSS Niš", .central = 0}},
                .districts = {{.code = 1, .name = "Pirotski"}, {.code = 2, .name = "Nišavski"}},
                .places = {{.code = "12", .name = "Pirot", .office = 1}, {.code = "20", .name = "Niš", .office = 2}},
                .postCode = u"18300"_s,
                .regional = {{.code = 11, .name = "ROO Pirot"}, {.code = 12, .name = "ROO Niš"}}});
        if (::testing::Test::HasFatalFailure())
            return;
        for (const char *code : {"0001", "0002", "0003"})
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(s, [&](VLASNICI &r) {
                r.SH_VLASNIKA = QString::fromLatin1(code);
                r.IME = u"Vlasnik "_s + QString::fromLatin1(code);
                r.SH_MESTA = u"12"_s;
                r.SHASIST = 1;
                r.SH_UGOVORA = u"A"_s;
                r.SHMETODE = 1;
                r.OVCEKOZE = 1;
            }));
    }
};

class KozeCodeLists : public flockcodeliststest::CodeListsFixture<CodeListsTraits>
{
};

// What a list's code is to the rows that use it.
enum class Use { Cascades, Refused, Free };

struct ListCase
{
    const char *list;
    const char *form;
    const char *table;
    int codeField;
    int nameField;
    int nameColumn;          // the list's column of the name
    const char *newCode, *newName;
    const char *usedName;    // the row the owners or places use
    const char *changedCode; // its code changed to
    const char *users;       // SQL: the using rows' codes
    Use use;
    const char *usedAfter;   // what `users` reads after the change
    QList<std::pair<int, QString>> more{};   // the new row's other entries
};

// Each list adds a row, changes the code of the row in use (carried into its
// users in the same save, or refused with nothing changed) and refuses to
// delete a code in use.
TEST_P(KozeCodeLists, EachListInsertsChangesAndKeepsItsUsedCodes)
{
    // The places case runs first: its new place 13 is of office 1 and district 1 too.
    const ListCase cases[] = {
        {"BrowseMesta", "UpdateMesta", "MESTA", MESTA::F::SH_MESTA, MESTA::F::NAZIV, 1, "13", "Bela Palanka", "Pirot",
         "14", "SELECT SH_MESTA FROM {VLASNICI} ORDER BY SH_VLASNIKA", Use::Cascades, "14|14|14",
         {{MESTA::F::SH_SLUZBE, u"1"_s}, {MESTA::F::SHTREZORA, u"1"_s}}},
        {"BrowseSluzbe", "UpdateSluzbe", "Sluzbe", Sluzbe::F::SH_SLUZBE, Sluzbe::F::NAZIV1, 2, "3", "PSS Leskovac",
         "PSS Pirot", "4", "SELECT SH_SLUZBE FROM {MESTA} ORDER BY SH_MESTA", Use::Cascades, "4|4|2"},
        {"BrowseTrezor", "UpdateTrezor", "Trezor", Trezor::F::SHTREZORA, Trezor::F::NAZIV, 1, "3", "Jablanički",
         "Pirotski", "4", "SELECT SHTREZORA FROM {MESTA} ORDER BY SH_MESTA", Use::Cascades, "4|4|2"},
        {"BrowseAsist", "UpdateAsist", "Asist", Asist::F::SHASIST, Asist::F::NAZIV, 1, "3", "Jović Jana",
         "Petrović Petar", "4", "SELECT SHASIST FROM {VLASNICI} ORDER BY SH_VLASNIKA", Use::Cascades, "4|4|4"},
        {"BrowseUgovori", "UpdateUgovori", "Ugovori", Ugovori::F::SH_UGOVORA, Ugovori::F::NAZIVUGOVORA, 1, "B",
         "Dopunski", "Osnovni", "C", "SELECT SH_UGOVORA FROM {VLASNICI} ORDER BY SH_VLASNIKA", Use::Refused, "A|A|A"},
        {"BrowseMetode", "UpdateMETODE", "METODE", METODE::F::SHMETODE, METODE::F::OPISMETODE, 1, "2", "Ukrštanje",
         "Čista rasa", "3", "SELECT SHMETODE FROM {VLASNICI} ORDER BY SH_VLASNIKA", Use::Free, "1|1|1"},
    };
    for (const ListCase &c : cases) {
        SCOPED_TRACE(c.list);
        const QString table = QString::fromLatin1(c.table);
        const auto count = [&] { return rows(u"SELECT COUNT(*) FROM {%1}"_s.arg(table)).value(0).toInt(); };
        const int before = count();
        const qsizetype toldBefore = shown().size();
        callWindow(QString::fromLatin1(c.list), RequestCode::None, [&](ui::WindowController &w) {
            ui::ListWindow &list = asList(w);
            withForm(list, u"insert"_s, QString::fromLatin1(c.form), [&](ui::FormWindow &form) {
                enter(form, c.codeField, QString::fromLatin1(c.newCode));
                enter(form, c.nameField, QString::fromUtf8(c.newName));
                for (const auto &[field, text] : c.more)
                    enter(form, field, text);
                EXPECT_TRUE(form.pressOk());
            });
            EXPECT_EQ(count(), before + 1);
            ASSERT_TRUE(moveTo(list, QString::fromUtf8(c.usedName), c.nameColumn));
            withForm(list, u"change"_s, QString::fromLatin1(c.form), [&](ui::FormWindow &form) {
                enter(form, c.codeField, QString::fromLatin1(c.changedCode));
                const bool saved = form.pressOk();
                EXPECT_EQ(saved, c.use != Use::Refused);
                if (!saved)
                    form.pressCancel();
            });
            EXPECT_EQ(rows(QString::fromLatin1(c.users)).join(u'|'), QString::fromLatin1(c.usedAfter));
            if (c.use == Use::Free)
                return;
            ASSERT_TRUE(moveTo(list, QString::fromUtf8(c.usedName), c.nameColumn));
            click(list, u"delete"_s);
        });
        EXPECT_EQ(count(), before + 1);
        if (c.use != Use::Free) {
            EXPECT_GT(shown().size(), toldBefore) << "the refusal is told";
        }
    }
}

// The places keep their control day and week and show date ("SMOTRA" in the
// list), the offices their second name, e-mail, telephone, show year and
// finished record: each form offers them in its order and stores what is typed.
TEST_P(KozeCodeLists, ThePlacesAndOfficesKeepTheGoatsOwnFields)
{
    const auto prompts = [](ui::FormWindow &form) {
        QStringList out;
        for (ui::FormField *f : form.fields())
            out << f->prompt();
        return out;
    };
    callWindow(u"BrowseMesta"_s, RequestCode::None, [&](ui::WindowController &w) {
        ui::ListWindow &list = asList(w);
        QStringList columns;
        for (const ui::ListColumn &c : list.declaration().columns)
            columns << c.header + u'|' + c.picture;
        EXPECT_EQ(columns.mid(4), (QStringList{u"STRUČNA SLUŽBA|@s30"_s, u"TREZOR|@s30"_s, u"SMOTRA|@d5b"_s}));
        withForm(list, u"insert"_s, u"UpdateMesta"_s, [&](ui::FormWindow &form) {
            EXPECT_EQ(prompts(form), (QStringList{u"Šifra"_s, u"Naziv mesta"_s, u"PTT"_s, u"Opština"_s, u"R.O.O."_s,
                                                  QString(), QString(), u"Okrug"_s, u"Smotra"_s}));
            enter(form, MESTA::F::SH_MESTA, u"13"_s);
            enter(form, MESTA::F::NAZIV, u"Dimitrovgrad"_s);
            enter(form, MESTA::F::SH_SLUZBE, u"1"_s);
            enter(form, MESTA::F::DANKONTROLE, u"3"_s);
            enter(form, MESTA::F::NEDELJAKONTROLE, u"2"_s);
            enter(form, MESTA::F::SHTREZORA, u"1"_s);
            enter(form, MESTA::F::DATUMSMOTRE, u"10/05/24"_s);
            EXPECT_TRUE(form.pressOk());
        });
    });
    EXPECT_EQ(rows(u"SELECT DANKONTROLE, NEDELJAKONTROLE, DATUMSMOTRE FROM {MESTA} WHERE SH_MESTA = '13'"_s),
              QStringList{u"3|2|%1"_s.arg(core::dayNumber(2024, 5, 10))});
    callWindow(u"BrowseSluzbe"_s, RequestCode::None, [&](ui::WindowController &w) {
        withForm(asList(w), u"insert"_s, u"UpdateSluzbe"_s, [&](ui::FormWindow &form) {
            EXPECT_EQ(prompts(form), (QStringList{u"Šifra"_s, u"ID ROO:"_s, u"G.O.O."_s, u"Naziv"_s, u"Naziv"_s,
                                                  u"Adresa"_s, u"Mesto"_s, u"Direktor"_s, u"e-Mail"_s, u"Telefon:"_s,
                                                  u"Matični broj:"_s, u"Godina (smotra)"_s, u"GOTOV ZAPISNIK"_s}));
            enter(form, Sluzbe::F::SH_SLUZBE, u"3"_s);
            enter(form, Sluzbe::F::NAZIV1, u"PSS Leskovac"_s);
            enter(form, Sluzbe::F::NAZIV2, u"Jablanički okrug"_s);
            enter(form, Sluzbe::F::EMAIL, u"pss@primer.rs"_s);
            enter(form, Sluzbe::F::TELEFON, u"016 123"_s);
            enter(form, Sluzbe::F::GODINA, u"2024"_s);
            EXPECT_TRUE(form.pressOk());
        });
    });
    EXPECT_EQ(rows(u"SELECT NAZIV2, EMAIL, TELEFON, GODINA FROM {Sluzbe} WHERE SH_SLUZBE = 3"_s),
              QStringList{u"Jablanički okrug|pss@primer.rs|016 123|2024"_s});
}

// The places', offices' and districts' forms ask before Cancel throws away
// what was typed: No keeps the form open with the text as typed, Yes closes it
// with nothing stored. A form left as it opened (or viewed) closes unasked.
TEST_P(KozeCodeLists, CancelAsksBeforeWhatWasTypedIsLost)
{
    const QString question = u"Confirm Cancel: Changes will be lost! Are you sure you want to cancel?"_s;
    const struct
    {
        const char *list, *form, *table;
        int nameField;
        const char *typed;
    } cases[] = {
        {"BrowseMesta", "UpdateMesta", "MESTA", MESTA::F::NAZIV, "Dimitrovgrad"},
        {"BrowseMesta", "UpdateMesta", "MESTA", MESTA::F::SH_SLUZBE, "x"},   // what does not read is typed too
        {"BrowseSluzbe", "UpdateSluzbe", "Sluzbe", Sluzbe::F::NAZIV1, "PSS Leskovac"},
        {"BrowseTrezor", "UpdateTrezor", "Trezor", Trezor::F::NAZIV, "Jablanički"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.typed);
        const QString table = QString::fromLatin1(c.table);
        const QStringList before = rows(u"SELECT * FROM {%1}"_s.arg(table));
        callWindow(QString::fromLatin1(c.list), RequestCode::None, [&](ui::WindowController &w) {
            ui::ListWindow &list = asList(w);
            answerMessages(1);
            for (const char *button : {"insert", "view"})
                withForm(list, QString::fromLatin1(button), QString::fromLatin1(c.form), [&](ui::FormWindow &form) {
                    form.cancelButton()->click();
                    EXPECT_FALSE(form.isOpen()) << button;
                });
            EXPECT_TRUE(shown().isEmpty());
            withForm(list, u"insert"_s, QString::fromLatin1(c.form), [&](ui::FormWindow &form) {
                auto *entry = qobject_cast<QLineEdit *>(form.field(c.nameField)->widget());
                ASSERT_TRUE(entry);
                entry->setText(QString::fromUtf8(c.typed));   // typed, the field not yet left
                answerMessages(2);
                form.cancelButton()->click();
                ASSERT_TRUE(form.isOpen());
                EXPECT_EQ(shown(), QStringList{question});
                EXPECT_EQ(entry->text(), QString::fromUtf8(c.typed));
                answerMessages(1);
                form.cancelButton()->click();
                EXPECT_FALSE(form.isOpen());
                EXPECT_EQ(shown(), QStringList{question});
            });
        });
        EXPECT_EQ(rows(u"SELECT * FROM {%1}"_s.arg(table)), before);
    }
}

// Opened to pick, each list answers completed with the chosen row in its
// table's buffer; Close answers cancelled and leaves the buffer.
TEST_P(KozeCodeLists, PickersHandTheChosenRowBackAndCloseCancels)
{
    data::Session &s = *windows;
    // The central list starts with nothing chosen.
    expectPickersHandBack({
        {"BrowseMesta", 1, "Niš", [&] { return s.record<MESTA>().SH_MESTA; }, "20"},
        {"BrowseTrezor", 1, "Nišavski", [&] { return QString::number(s.record<Trezor>().SHTREZORA); }, "2"},
        {"BrowseSluzbe", 2, "PSS Niš", [&] { return QString::number(s.record<Sluzbe>().SH_SLUZBE); }, "2"},
        {"BrowseROO", 1, "ROO Niš", [&] { return QString::number(s.record<ROO>().IDROO); }, "12", "0"},
        {"BrowseAsist", 1, "Anić Ana", [&] { return QString::number(s.record<Asist>().SHASIST); }, "2"},
        {"BrowseUgovori", 1, "Osnovni", [&] { return s.record<Ugovori>().SH_UGOVORA; }, "A"},
        {"BrowseMetode", 1, "Čista rasa", [&] { return QString::number(s.record<METODE>().SHMETODE); }, "1"},
    });
}

// "SPISAK MESTA" by code, compared whole.
TEST_P(KozeCodeLists, ThePlacesPrint)
{
    common::PlacesPrint<MESTA, Sluzbe> print(*windows, u"PO_SIFRI"_s);
    report::TextRenderer text;
    ASSERT_EQ(print.print.runTo(text, print.print.request()), report::ReportOutcome::Completed)
        << print.print.controller().errorString().toStdString();
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/places_po_sifri.txt"));
}

// "Asistenti" in code order, compared whole.
TEST_P(KozeCodeLists, TheAssistantsPrint)
{
    const std::unique_ptr<report::ViewReport> print = common::assistantsPrint<Asist>(*windows);
    report::TextRenderer text;
    ASSERT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Completed)
        << print->controller().errorString().toStdString();
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/assistants.txt"));
}

// "&ISPIS" of the assistants prints from the list, after "&View"; the list
// opened to view only runs no print.
TEST_P(KozeCodeLists, TheAssistantsListPrintsUnlessOpenedToView)
{
    int printed = 0;
    registry.remove(u"IspisAsist"_s);
    registry.add(u"IspisAsist"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, [&](const ui::ProcedureCall &) {
        ++printed;
        return ui::ResponseCode::Cancelled;
    });
    callWindow(u"BrowseAsist"_s, ui::RequestCode::None, [&](ui::WindowController &w) {
        EXPECT_EQ(uitest::buttonsAsTheyStand(asList(w).window()).mid(0, 3), (QStringList{u"view"_s, u"print"_s, u"insert"_s}));
        click(asList(w), u"print"_s);
    });
    EXPECT_EQ(printed, 1);
    callWindow(u"BrowseAsist"_s, ui::RequestCode::View, [&](ui::WindowController &w) {
        click(asList(w), u"print"_s);
        EXPECT_TRUE(asList(w).window()->isVisible());
    });
    EXPECT_EQ(printed, 1);
}

// A contract template of 70,000 characters is stored whole, after the warning.
TEST_P(KozeCodeLists, ALongContractTemplateIsStoredWhole)
{
    const QString text = u"U.IME "_s + QString(70000, u'x');
    callWindow(u"BrowseUgovori"_s, RequestCode::None, [&](ui::WindowController &w) {
        ui::ListWindow &list = asList(w);
        ASSERT_TRUE(moveTo(list, u"Osnovni"_s, 1));
        withForm(list, u"change"_s, u"UpdateUgovori"_s, [&](ui::FormWindow &form) {
            auto *editor = form.widget()->window()->findChild<QTextEdit *>();
            ASSERT_TRUE(editor);
            editor->setPlainText(text);
            EXPECT_TRUE(form.pressOk());
        });
    });
    EXPECT_TRUE(shown().join(u'\n').contains(u"Tekst je predugacak ima vise od 64000 karaktera!"_s))
        << shown().join(u'\n').toStdString();
    const QByteArray stored = rows(u"SELECT TEKSTUGOVORA FROM {Ugovori} WHERE SH_UGOVORA = 'A'"_s).value(0).toUtf8();
    QTextDocument doc;
    exchange::RtfReader::read(stored, &doc);
    EXPECT_EQ(doc.toPlainText(), text);
}

// A contract type opened to view shows an empty text and the editor's whole
// toolbar disabled, its text read-only; opened to change, the toolbar is there.
TEST_P(KozeCodeLists, AContractTypeInViewHasItsEditorsToolbarDisabled)
{
    using Tool = ui::RichTextControl::Tool;
    const Tool tools[] = {Tool::New,        Tool::Open,        Tool::Save,       Tool::Print,        Tool::Find,
                          Tool::Replace,    Tool::Cut,         Tool::Copy,       Tool::Paste,        Tool::Undo,
                          Tool::Redo,       Tool::TabStops,    Tool::Indents,    Tool::AlignLeft,    Tool::AlignCenter,
                          Tool::AlignRight, Tool::AlignJustify, Tool::Bullets,   Tool::Bold,         Tool::Italic,
                          Tool::Underline};
    const auto usable = [&](const ui::RichTextControl &editor) {
        QStringList on;
        for (Tool t : tools)
            if (editor.action(t)->isEnabled())
                on << editor.action(t)->text();
        const QWidget *boxes[] = {editor.bulletStyleBox(), editor.fontNameBox(),     editor.fontSizeBox(),
                                  editor.charsetBox(),     editor.textColorButton(), editor.backgroundColorButton()};
        for (const QWidget *b : boxes)
            if (b->isEnabled())
                on << b->objectName();
        return on;
    };
    callWindow(u"BrowseUgovori"_s, RequestCode::None, [&](ui::WindowController &w) {
        ui::ListWindow &list = asList(w);
        ASSERT_TRUE(moveTo(list, u"Osnovni"_s, 1));
        withForm(list, u"view"_s, u"UpdateUgovori"_s, [&](ui::FormWindow &form) {
            auto *editor = form.widget()->window()->findChild<ui::RichTextControl *>();
            ASSERT_TRUE(editor);
            EXPECT_EQ(usable(*editor), QStringList()) << usable(*editor).join(u", ").toStdString();
            EXPECT_TRUE(editor->textEdit()->isReadOnly());
            EXPECT_TRUE(editor->textEdit()->toPlainText().isEmpty());
        });
        withForm(list, u"change"_s, u"UpdateUgovori"_s, [&](ui::FormWindow &form) {
            auto *editor = form.widget()->window()->findChild<ui::RichTextControl *>();
            ASSERT_TRUE(editor);
            EXPECT_TRUE(editor->action(Tool::Bold)->isEnabled());
            EXPECT_TRUE(editor->action(Tool::Paste)->isEnabled());
            EXPECT_FALSE(editor->textEdit()->isReadOnly());
        });
    });
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeCodeLists, HB_ENGINES);

} // namespace
