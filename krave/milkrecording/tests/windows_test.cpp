// The milk-recording windows driven as a user drives them, on each engine:
// the owner's animals of the pairing form with its colours and counters and
// the query it hands to its prints, each of its buttons and pop-up entries
// opening its procedure with the highlighted animal, the
// control plan of a regional organisation, and the placeholder of its print;
// the cows of a pairing's owner and day still without a sample, the charge
// dialog's refusal of an amount that does not read, and a failed fill told.

#include "milkrecordingfixture.h"
#include "windowdriver.h"

#include "krave/laboratory/laboratory_p.h"
#include "krave/milkrecording/owneranimals.h"

#include "krave_dict/dictionary.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/UPARENO.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QMap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace krave;

namespace {

TEST(PairingAnimalColours, ByStateOfTheAnimal)
{
    const struct { const char *status; bool heifer; int lactation, closed; std::optional<QColor> colour; } cases[] = {
        {"I", true, 0, 0, QColor(0xC0, 0xC0, 0xC0)},    // a culled heifer is silver
        {"I", false, 2, 2, QColor(0xC0, 0xC0, 0xC0)},
        {"Ž", true, 0, 0, QColor(0, 0, 0xFF)},
        {"Ž", false, 2, 2, QColor(0, 0x80, 0)},
        {"Ž", false, 2, 1, std::nullopt},
    };
    // The status is read as UTF-8 because Ž takes two bytes there; read as Latin-1 it would become
    // two characters and not match.
    for (const auto &c : cases)
        EXPECT_EQ(pairingAnimalColour(QString::fromUtf8(c.status), c.heifer, c.lactation, c.closed), c.colour) << c.status;
    // The first argument wins when it is there, even with the second given. Without it the second
    // is used, and with neither the bare "RB:" remains.
    EXPECT_EQ(damMark(u"HB12"_s, u"RB1"_s), u"HB:HB12"_s);
    EXPECT_EQ(damMark(QString(), u"R77"_s), u"RB:R77"_s);
    EXPECT_EQ(damMark(QString(), QString()), u"RB:"_s);
}

// The windows on a session of their own, called as a list calls them.
class MilkRecordingWindowsTest : public milkrecordingtest::Fixture {};

TEST_P(MilkRecordingWindowsTest, OwnersAnimalsCountCowsAndHeifers)
{
    herd.place(u"00001"_s, u"Čačak"_s).owner(u"0001"_s, u"Ana"_s, u"00001"_s).owner(u"0002"_s, u"Bora"_s, u"00001"_s);
    // Here `more` is called without a test for an empty one, so a caller has to pass something. It
    // runs after the status is set and can replace it.
    const auto animal = [&](const char *id, const char *owner, const kravetest::Herd::More<GRLA> &more) {
        herd.animal(QString::fromLatin1(id), QString::fromLatin1(owner), [&](GRLA &g) {
            g.CS4 = QString::fromLatin1(id).right(4);
            g.STATUS = u"Ž"_s;
            more(g);
        });
    };
    animal("RS0000000001", "0001", [](GRLA &g) { g.RBR = 1; });
    animal("RS0000000002", "0001", [](GRLA &g) { g.JUNICA = 1; });
    // Both a heifer and culled: she must count in UKUPNO and IZLUCENIH but not in UKJUNICA.
    animal("RS0000000003", "0001", [](GRLA &g) {
        g.JUNICA = 1;
        g.STATUS = u"I"_s;
    });
    // Another owner's cow, which would raise the totals if the list did not keep to the owner in
    // the record.
    animal("RS0000000004", "0002", [](GRLA &g) { g.RBR = 1; });
    // The list takes its owner from the VLASNICI record of the windows' session, so this comes
    // before it is opened.
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    run<ui::ListWindow>(u"GrlaPoVlasnikuUpar"_s, ui::RequestCode::Select, [](ui::ListWindow &w) {
        ui::RecordListView *list = w.list();
        // Three animals split into 2 active and 1 culled, and the active ones into 1 cow and 1
        // heifer; cows and heifers add up to the active animals, not to all.
        EXPECT_EQ(list->total(u"UKUPNO"_s).toInt(), 3);
        EXPECT_EQ(list->total(u"AKTIVNIH"_s).toInt(), 2);
        EXPECT_EQ(list->total(u"IZLUCENIH"_s).toInt(), 1);
        EXPECT_EQ(list->total(u"UKKRAVA"_s).toInt(), 1);
        EXPECT_EQ(list->total(u"UKJUNICA"_s).toInt(), 1);
        // Only the animals in the herd.
        w.window()->findChild<QCheckBox *>(u"AKTIVNA"_s)->setChecked(true);
        // Lets the window deal with the tick before the totals are read again; they must follow
        // the rows shown, so UKUPNO falls from 3 to 2.
        uitest::settle();
        EXPECT_EQ(list->total(u"UKUPNO"_s).toInt(), 2);
        EXPECT_EQ(list->total(u"IZLUCENIH"_s).toInt(), 0);
        EXPECT_EQ(list->rowCount(), 2);
        w.finish(ui::ResponseCode::Cancelled);
    });
}

// A click on a heading sorts the owner's animals by that column, but for the
// name's: the list keeps its order there. The name stays a query item.
TEST_P(MilkRecordingWindowsTest, OwnersAnimalsSortByEveryHeadingButTheName)
{
    herd.place(u"00001"_s, u"Čačak"_s).owner(u"0001"_s, u"Ana"_s, u"00001"_s);
    // Three orders that all differ: by short number Ana, Cica, Bela; by identity number Cica,
    // Bela, Ana; by name Ana, Bela, Cica. The names read from the list therefore tell which column
    // it is sorted by.
    const struct { const char *id, *cs4, *name; } animals[] = {
        {"RS0000000003", "0001", "Ana"}, {"RS0000000001", "0002", "Cica"}, {"RS0000000002", "0003", "Bela"}};
    for (const auto &a : animals)
        herd.animal(QString::fromLatin1(a.id), u"0001"_s, [&](GRLA &g) {
            g.CS4 = QString::fromLatin1(a.cs4);
            g.IME_GRLA = QString::fromLatin1(a.name);
            g.STATUS = u"Ž"_s;
        });
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    run<ui::ListWindow>(u"GrlaPoVlasnikuUpar"_s, ui::RequestCode::Select, [](ui::ListWindow &w) {
        ui::RecordListView *list = w.list();
        const QList<ui::ListColumn> &columns = list->declaration().columns;
        // Finds a column by its heading among those outside a group and gives -1 when there is
        // none. The position in the declaration is used below both as the model's column and as
        // the header's section.
        const auto at = [&](const QString &header) {
            for (int i = 0; i < columns.size(); ++i)
                if (columns[i].header == header && columns[i].group.isEmpty())
                    return i;
            return -1;
        };
        const int name = at(u"IME GRLA"_s), id = at(u"ID"_s);
        // A missing heading would give -1, which must not be used as a column or a section.
        ASSERT_GE(name, 0);
        ASSERT_GE(id, 0);
        // Reads the names row by row from the model, so the result is the order the list shows at
        // that moment.
        const auto names = [&] {
            QStringList out;
            for (int r = 0; r < list->rowCount(); ++r)
                out << list->model()->index(r, name).data().toString().trimmed();
            return out;
        };
        QHeaderView *header = list->table()->horizontalHeader();
        const QStringList byShortNumber{u"Ana"_s, u"Cica"_s, u"Bela"_s};
        EXPECT_EQ(names(), byShortNumber);
        // Sends the header's own signal for a click, so no mouse position or column width matters.
        emit header->sectionClicked(name);
        uitest::settle();
        // Both are checked: no sort column was taken on, and the rows have not moved.
        EXPECT_TRUE(list->headerOrder().isEmpty());
        EXPECT_EQ(names(), byShortNumber);
        emit header->sectionClicked(id);
        uitest::settle();
        // The order holds the column's index, and it holds only this one: the earlier click on the
        // name left nothing behind.
        EXPECT_EQ(list->headerOrder(), QList<int>{id});
        EXPECT_EQ(names(), (QStringList{u"Cica"_s, u"Bela"_s, u"Ana"_s}));
        // The fields offered to a query are listed apart from the columns, so the name can refuse
        // sorting and still be asked for.
        QStringList query;
        for (const ui::QueryField &f : list->declaration().queryFields)
            query << f.field;
        EXPECT_TRUE(query.contains(u"GRL:IME_GRLA"_s)) << query.join(u' ').toStdString();
        w.finish(ui::ResponseCode::Cancelled);
    });
}

// "ISPIS" prints the animals the list's query leaves; "TABELA 1" prints the
// owner's whole holding and is handed no query.
TEST_P(MilkRecordingWindowsTest, OwnersAnimalsHandTheQueryToThePrintOnly)
{
    herd.place(u"00001"_s, u"Čačak"_s).owner(u"0001"_s, u"Ana"_s, u"00001"_s);
    herd.animal(u"RS0000000001"_s, u"0001"_s, [](GRLA &g) {
        g.CS4 = u"0001"_s;
        g.STATUS = u"Ž"_s;
    });
    // The queries received, by procedure name, with one entry for each call; this gives both how
    // often a print was called and what it was handed.
    QMap<QString, QStringList> handed;
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    const QStringList called = {u"IspisGrla_Vlasnik"_s, u"IspisTabele1"_s};
    for (const QString &name : called) {
        // The name is freed first, so that the stub takes the place of a procedure registered
        // under it.
        registry.remove(name);
        // The stub holds `name` by value, since the loop variable ends with its turn, and `handed`
        // by reference, since the results are read at the end of the test.
        registry.add(name, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                     [&handed, name](const ui::ProcedureCall &call) {
                         handed[name] << call.handed.query;
                         return ui::ResponseCode::Completed;
                     });
    }
    // Takes the stubs out of the registry however the test ends, a failed assertion included.
    // `unregister` is declared after `handed` and so is destroyed before it; no stub is left that
    // refers to a map already gone.
    struct Unregister
    {
        QStringList names;
        ~Unregister()
        {
            for (const QString &n : names)
                ui::ProcedureRegistry::program().remove(n);
        }
    } unregister{called};
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    run<ui::ListWindow>(u"GrlaPoVlasnikuUpar"_s, ui::RequestCode::Select, [](ui::ListWindow &w) {
        // The query must be in force before the buttons are pressed, or the print would have none
        // to be handed.
        ASSERT_TRUE(w.setQuery(u"GRL:STATUS <> 'I'"_s));
        uitest::settle();
        for (const char *button : {"print", "table1"}) {
            ASSERT_TRUE(w.button(QString::fromLatin1(button))) << button;
            w.button(QString::fromLatin1(button))->click();
            uitest::settle();
        }
        w.finish(ui::ResponseCode::Cancelled);
    });
    // value() gives an empty list for a procedure that was not called, so the size is asserted
    // before first() is used.
    ASSERT_EQ(handed.value(u"IspisGrla_Vlasnik"_s).size(), 1);
    EXPECT_TRUE(handed.value(u"IspisGrla_Vlasnik"_s).first().contains(u"STATUS"_s))
        << handed.value(u"IspisGrla_Vlasnik"_s).first().toStdString();
    // Expects a list of one entry and not an empty list: "TABELA 1" has to be called, once.
    EXPECT_EQ(handed.value(u"IspisTabele1"_s), QStringList{QString()});
}

// Each button of the owner's animals opens its procedure with the highlighted
// animal in the record, and so does each entry of the pop-up menu, which has
// them all but "ISPIS".
TEST_P(MilkRecordingWindowsTest, OwnersAnimalsOpenEachButtonsProcedureWithTheAnimal)
{
    herd.place(u"00001"_s, u"Čačak"_s).owner(u"0001"_s, u"Ana"_s, u"00001"_s);
    for (const char *id : {"RS0000000001", "RS0000000002"})
        herd.animal(QString::fromLatin1(id), u"0001"_s, [&](GRLA &g) {
            g.CS4 = QString::fromLatin1(id).right(4);
            g.STATUS = u"Ž"_s;
        });
    // The text must equal the declared text of the action, with its "&". The order of the rows
    // matters too: the buttons are pressed in this order, and the expected menu is built from it,
    // so the menu's entries must stand in the same order.
    const struct { const char *text, *procedure; bool inMenu; } buttons[] = {
        {"PROIZVODNJA MLEKA (Majke)", "LaktacijeMajke", true}, {"PROIZVODNJA &MLEKA", "Laktacija", true},
        {"PROIZVODNJA &TELADI", "Telenja", true},              {"&OSEMENJEVANJE", "BrowseOsemen", true},
        {"MATIČNI LIST", "MListPoRasi", true},                 {"ISPIS", "IspisGrla_Vlasnik", false},
        {"TABELA 1", "IspisTabele1", true},                    {"LINEARNE OCENE", "LOPoRasi", true},
        {"ZAKLJUČENE LAKTACIJE", "BrowseZakLakG", true},       {"PODMLADAK", "BrowsePodmladG", true},
        {"BLANKO KARTON (O)", "BlankoKartonO", true},          {"&LEČENJE", "BrowseLecenje", true},
    };
    QStringList called;
    struct Unregister
    {
        QStringList names;
        ~Unregister()
        {
            for (const QString &n : names)
                ui::ProcedureRegistry::program().remove(n);
        }
    } unregister;
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    for (const auto &b : buttons) {
        const QString name = QString::fromLatin1(b.procedure);
        registry.remove(name);
        registry.add(name, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                     [&called, name](const ui::ProcedureCall &call) {
                         // Writes down the procedure with the animal found in the caller's record,
                         // for instance "Telenja RS0000000002". The number is trimmed so that
                         // padding does not enter the comparison.
                         called << name + u' ' + call.session->record<GRLA>().IDG.trimmed();
                         return ui::ResponseCode::Completed;
                     });
        // Noted as each stub is added, so the destructor removes the ones in place even if the
        // test stops early.
        unregister.names << name;
    }
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    QStringList expected, menuExpected, menu;
    run<ui::ListWindow>(u"GrlaPoVlasnikuUpar"_s, ui::RequestCode::Select, [&](ui::ListWindow &w) {
        ASSERT_EQ(w.list()->rowCount(), 2);
        // The second row and not the first, so a record that was still on the list's first animal
        // would show as RS0000000001.
        w.list()->table()->selectRow(1);
        uitest::settle();
        const QString current = u"RS0000000002"_s;
        const ui::ListDeclaration &d = w.declaration();
        for (const auto &b : buttons) {
            const QString text = QString::fromUtf8(b.text);
            // The button is looked up by its text to get the action's name, which w.button()
            // needs; -1 means that no action has this text.
            int index = -1;
            for (int i = 0; i < d.actions.size(); ++i)
                if (d.actions[i].text == text)
                    index = i;
            ASSERT_GE(index, 0) << b.text;
            QPushButton *button = w.button(d.actions[index].name);
            ASSERT_TRUE(button) << b.text;
            // isVisibleTo() asks whether the button is shown within the list's widget, which does
            // not depend on the state of the window around it.
            EXPECT_TRUE(button->isVisibleTo(w.widget()) && button->isEnabled()) << b.text;
            button->click();
            uitest::settle();
            expected << QString::fromLatin1(b.procedure) + u' ' + current;
            if (b.inMenu)
                menuExpected << text;
        }
        // Entries that name no procedure are left out here, as the table above lists only those
        // that open one.
        for (const int i : w.menuActions())
            if (!d.actions[i].procedure.isEmpty())
                menu << d.actions[i].text;
        // Marks where the calls from the buttons end in `called`. What follows comes from the menu
        // and must be 11 calls, one for each of the twelve rows but "ISPIS".
        const qsizetype pressed = called.size();
        for (const int i : w.menuActions())
            w.runAction(i);
        uitest::settle();
        EXPECT_EQ(called.mid(pressed).size(), menuExpected.size());
        w.finish(ui::ResponseCode::Cancelled);
    });
    // Only the part from the buttons is compared, in order, with the animal in each entry; the
    // calls from the menu stand behind it in the same list.
    EXPECT_EQ(called.mid(0, expected.size()), expected);
    EXPECT_EQ(menu, menuExpected);
}

TEST_P(MilkRecordingWindowsTest, ControlPlanListsTheOfficesOwners)
{
    // The office is a field of the place and not of the owner, so the plan reaches owner 0001
    // through place 00001.
    herd.place(u"00001"_s, u"Čačak"_s, [](MESTA &m) {
        m.SH_SLUZBE = 3;
        m.DANKONTROLE = 12;
    });
    herd.owner(u"0001"_s, u"Ana"_s, u"00001"_s, [](VLASNICI &v) { v.GOVEDA = 1; });
    herd.animal(u"RS0000000001"_s, u"0001"_s, [](GRLA &g) { g.STATUS = u"Ž"_s; });
    // The office whose plan is shown is taken from this record. 3 is the office of the place
    // entered above; 4, further down, has no place and gives the empty plan.
    windows->record<Sluzbe>().SH_SLUZBE = 3;
    run<ui::ListWindow>(u"PlanKontrole"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
        EXPECT_EQ(w.list()->rowCount(), 1);
        ASSERT_TRUE(w.button(u"export"_s));
        EXPECT_TRUE(w.button(u"export"_s)->isEnabled());
        // Its print is not made: the program says so.
        w.button(u"print"_s)->click();
        uitest::settle();
        w.finish(ui::ResponseCode::Cancelled);
    });
    // last() needs a message to return, so the list of messages must not be empty.
    ASSERT_FALSE(messages->messages().isEmpty());
    EXPECT_EQ(messages->messages().last().text, u"The Procedure IspisPlanaKontrole has not been defined."_s);
    // Another office: an empty plan, both buttons disabled.
    windows->record<Sluzbe>().SH_SLUZBE = 4;
    run<ui::ListWindow>(u"PlanKontrole"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
        EXPECT_EQ(w.list()->rowCount(), 0);
        EXPECT_FALSE(w.button(u"export"_s)->isEnabled());
        EXPECT_FALSE(w.button(u"print"_s)->isEnabled());
        w.finish(ui::ResponseCode::Cancelled);
    });
}

TEST_P(MilkRecordingWindowsTest, CowsWithoutASampleOfThePairingsOwnerAndDay)
{
    herd.place(u"00001"_s, u"Čačak"_s).owner(u"0001"_s, u"Ana"_s, u"00001"_s);
    for (const char *id : {"RS0000000001", "RS0000000002", "RS0000000003"})
        herd.animal(QString::fromLatin1(id), u"0001"_s, [&](GRLA &g) {
            g.CS4 = QString::fromLatin1(id).right(4);
            g.STATUS = u"Ž"_s;
        });
    const qint32 day = core::dayNumber(2024, 5, 10);
    // Only the second of the three animals has a sample on 10 May, which leaves two for the list.
    herd.testDay(u"RS0000000002"_s, day, 10, [](UPARENO &u) {
        u.SH_VLASNIKA = u"0001"_s;
        u.RB = 1;
    });
    krave::Internal::LaboratoryState &lab = krave::Internal::LaboratoryState::instance();
    // The laboratory state is one instance shared by the program, so a copy is kept and put back
    // after the list closes; the owner and day set here would otherwise stay for the tests that
    // follow.
    const krave::Internal::LaboratoryState kept = lab;
    lab.owner = u"0001"_s;
    lab.pairingDate = day;
    open<ui::ListWindow>(u"BezKontrol"_s, [](ui::ListWindow &w) {
        EXPECT_EQ(w.window()->windowTitle(), u"GRLA ZA KOJA NIJE UNETA KONTROLA"_s);
        EXPECT_EQ(w.list()->rowCount(), 2);
        EXPECT_EQ(w.list()->total(u"UKUPNO"_s).toInt(), 2);
        w.finish(ui::ResponseCode::Cancelled);
    });
    lab = kept;
    // A fill that failed would have told a message, so none may have come.
    EXPECT_TRUE(messages->messages().isEmpty());
}

// "FINANSIJSKO ZADUŽENJE" stores an amount only as it reads: one that does
// not is refused over its field, the dialog stays open and nothing is written;
// the next OK with a number writes it.
TEST_P(MilkRecordingWindowsTest, ChargeDialogRefusesAnAmountThatDoesNotRead)
{
    herd.place(u"00001"_s, u"Čačak"_s).owner(u"0001"_s, u"Ana"_s, u"00001"_s);
    krave::Internal::LaboratoryState &lab = krave::Internal::LaboratoryState::instance();
    const krave::Internal::LaboratoryState kept = lab;
    lab.owner = u"0001"_s;
    lab.pairingDate = core::dayNumber(2024, 5, 10);
    // Reads the entries as text, the columns joined by "|", and is called twice: right after the
    // refusal and at the end.
    const auto entries = [&] { return rows(u"SELECT OPIS, DUGUJE FROM {FPromene}"_s); };
    // Both are noted inside the callback, while the dialog is still there after the first OK, and
    // checked once it has closed.
    bool openAfterRefusal = false;
    QStringList afterRefusal;
    open<ui::WindowController>(u"KontrolaZaduz"_s, [&](ui::WindowController &w) {
        auto *amount = w.window()->findChild<QLineEdit *>(u"IZNOS"_s);
        ASSERT_TRUE(amount);
        // Begins and ends with digits, so a reading that stopped at the first wrong character
        // would take it for 12.
        amount->setText(u"12x0"_s);
        w.window()->findChild<QPushButton *>(u"ok"_s)->click();
        openAfterRefusal = w.isOpen();
        afterRefusal = entries();
        amount->setText(u"1200"_s);
        // The second OK is what ends the dialog, so the callback does not call finish().
        w.window()->findChild<QPushButton *>(u"ok"_s)->click();
    });
    lab = kept;
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_TRUE(afterRefusal.isEmpty()) << afterRefusal.join(u"; "_s).toStdString();
    // One message in all: the refusal. The OK that writes the entry tells nothing.
    ASSERT_EQ(messages->messages().size(), 1);
    EXPECT_TRUE(messages->messages().first().text.startsWith(u"Iznos zaduženja"_s))
        << messages->messages().first().text.toStdString();
    // The month in the text is that of the pairing date, 10 May 2024, and not of the test's clock,
    // which stands in June. The amount is the corrected one, and there is one entry.
    EXPECT_EQ(entries(), QStringList{u"Zaduženje 5/2024|1200"_s});
}

// A list filled by one statement into its work table tells a statement that
// failed in Serbian, with what to do, before the database's code and words;
// the list opens all the same.
TEST_P(MilkRecordingWindowsTest, AFillThatFailsIsToldWithWhatToDo)
{
    if (isPostgres())
        GTEST_SKIP() << "the work table is refused through a trigger of the session's own on SQLite";
    herd.place(u"00001"_s, u"Čačak"_s, [](MESTA &m) { m.SH_SLUZBE = 3; });
    herd.owner(u"0001"_s, u"Ana"_s, u"00001"_s, [](VLASNICI &v) { v.GOVEDA = 1; });
    herd.animal(u"RS0000000001"_s, u"0001"_s, [](GRLA &g) { g.STATUS = u"Ž"_s; });
    krave::Internal::LaboratoryState &lab = krave::Internal::LaboratoryState::instance();
    const krave::Internal::LaboratoryState kept = lab;
    lab.owner = u"0001"_s;
    lab.pairingDate = core::dayNumber(2024, 5, 10);
    // One case for each list: the procedure, the label of its work table in the dictionary, the
    // table's name on the session, the beginning of the message expected and the variable that
    // holds the name.
    const struct
    {
        const char *procedure, *label, *table, *told;
        data::NameVar name;
    } cases[] = {
        {"PlanKontrole", "QSpisak", "#tmp_qspisak", "Plan kontrole nije napravljen:", names::QspisakName},
        {"BezKontrol", "XBEZ", "#zzz_bez_k", "Provera nije završena,", names::XbezName},
    };
    // The lists run on the caller's session: the test's own, whose work table
    // refuses its rows.
    const std::shared_ptr<data::Session> own(session.get(), [](data::Session *) {});
    // Set on the test's own session this time, as the lists run there; the record of the windows'
    // session would not be seen.
    session->record<Sluzbe>().SH_SLUZBE = 3;
    for (const auto &c : cases) {
        // Names the procedure in a failure, since both cases run through the same checks.
        SCOPED_TRACE(c.procedure);
        session->setName(c.name, QString::fromLatin1(c.table));
        // The order counts: the name is set, then the table is opened under it, and only then are
        // its inserts refused, since a trigger needs a table to stand on.
        ASSERT_TRUE(session->access(*dictionary().table(c.label)).open());
        refuseStatements(QString::fromLatin1(c.label), u"INSERT"_s);
        // The messages of the first case are still in the list during the second, so only the
        // growth is compared.
        const qsizetype before = messages->messages().size();
        bool opened = false;
        ui::ProcedureCall caller;
        caller.name = u"Test"_s;
        // `own` points to the fixture's session with a deleter that does nothing, so the session
        // is not destroyed when the last copy of the pointer goes.
        caller.session = own;
        // The callback only notes that a list window came up, which is how the test knows that the
        // failed fill did not keep the list from opening.
        uitest::callAndAct<ui::ListWindow>(QString::fromLatin1(c.procedure), [&](ui::ListWindow &) { opened = true; }, [&] {
            return ui::ProcedureRegistry::program().call(QString::fromLatin1(c.procedure), ui::RequestCode::None, caller,
                                                         nullptr);
        });
        // The list dropped its work table as it closed, and the refusal with it.
        EXPECT_TRUE(opened);
        ASSERT_EQ(messages->messages().size(), before + 1);
        const QString told = messages->messages().last().text;
        // The text meant for the user must come first; the database's words may only follow it.
        EXPECT_TRUE(told.startsWith(QString::fromUtf8(c.told))) << told.toStdString();
        EXPECT_TRUE(told.contains(u"refused"_s)) << told.toStdString();   // the database's words after
    }
    lab = kept;
}

INSTANTIATE_TEST_SUITE_P(Engines, MilkRecordingWindowsTest, KRAVE_ENGINES);

} // namespace
