// The closing of a book's register and the deletion of its numbers when the
// database refuses a step: both run in one transaction, so the register and
// the book stay as they were, and the user is told so in Serbian, what to do,
// then the engine's words with the step's mark.

#include "krave/frame/tests/kravewindowtest.h"
#include "windowdriver.h"

#include "common/calvingregister/registerwindows.h"
#include "krave/registers/registerprocedures.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Knjige.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/Sluzbe.h"
#include "platform/core/daynumber.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTabBar>

#include <QtWidgets/QLineEdit>

using namespace Qt::StringLiterals;

namespace {

using namespace krave;

class RegisterClosingTest : public kravetest::WindowTest
{
protected:
    void prepare() override
    {
        kravetest::Herd herd(*session);
        herd.office(3, u"RC Čačak"_s, [](Sluzbe &s) { s.MESTO = u"Čačak"_s; })
            .place(u"32000"_s, u"Čačak"_s, [](MESTA &m) { m.SH_SLUZBE = 3; })
            .owner(u"0001"_s, u"Ana"_s, u"32000"_s)
            .animal(u"RS01"_s, u"0001"_s, [](GRLA &g) { g.RASA = u"HF"_s; })
            .animal(u"RS02"_s, u"0001"_s, [](GRLA &g) { g.IDM2 = u"RS01"_s; })   // her dam now in the register
            .animal(u"RS11"_s, u"0001"_s);                                      // the first calf, recorded
        ASSERT_TRUE(datatest::insertRow<Knjige>(*session, [](Knjige &k) {
            k.KNJIGA = u"H03"_s;
            k.NAZIV1 = u"HF - Čačak"_s;
            k.GODREG = 2024;
            k.REGBR = 2;
            k.DATUM = core::dayNumber(2024, 4, 30);
        }));
        // Two calvings numbered in April, two of May assigned to the book.
        const struct
        {
            int day;
            int number;
        } calvings[] = {{core::dayNumber(2024, 4, 2), 1}, {core::dayNumber(2024, 4, 9), 2},
                        {core::dayNumber(2024, 5, 3), 0}, {core::dayNumber(2024, 5, 7), 0}};
        int row = 0;
        for (const auto &c : calvings)
            herd.calving(u"RS01"_s, c.day, 1, [&](Promene &p) {
                p.RECID = u"E%1"_s.arg(++row);
                p.SH_VLASNIKA = u"0001"_s;
                p.SH_MESTA = u"32000"_s;
                p.RASA = u"HF"_s;
                p.PREKNJIGA = u"H03"_s;
                p.ID_TELETA = u"RS1%1"_s.arg(row);
                p.POL = u"Ž"_s;
                p.TBRT = u"0000%1"_s.arg(row);
                if (c.number != 0) {
                    p.KNJIGA = u"H03"_s;
                    p.GODREG = 2024;
                    p.REGBR = c.number;
                }
            });
        own(&registerRegisterProcedures);
    }

    ui::ResponseCode callByName(const QString &name, qint32 from, qint32 to, const common::RegisterWindowValues &v)
    {
        ui::Period period = state->period();
        period.from = from;
        period.to = to;
        state->setPeriod(period);
        ui::ProcedureCall caller;
        caller.name = u"Test"_s;
        caller.session = windows;
        return ui::ProcedureRegistry::program().call(name, ui::RequestCode::None, caller, nullptr, {.value = v});
    }

    QStringList calvings()
    {
        return rows(u"SELECT RECID, PREKNJIGA, KNJIGA, GODREG, REGBR FROM {Promene} ORDER BY RECID"_s);
    }
    QStringList animals() { return rows(u"SELECT IDG, IDM, IDM2, KNJIGA, REGBR, TETOVIR_GR FROM {GRLA} ORDER BY IDG"_s); }
    QStringList book() { return rows(u"SELECT KNJIGA, GODREG, REGBR, DATUM FROM {Knjige}"_s); }

    // Book H03 and the period typed into the window `procedure`, OK pressed:
    // whether the window stayed open and what its start then showed.
    struct Typed
    {
        bool stayedOpen = false;
        QString fromShown;
    };
    Typed typeBookPeriod(const QString &procedure, const QString &fromText, const QString &toText)
    {
        Typed typed;
        open<ui::WindowController>(procedure, [&](ui::WindowController &w) {
            auto *code = w.widget()->findChild<QLineEdit *>(u"book"_s);
            auto *from = w.widget()->findChild<QLineEdit *>(u"from"_s);
            auto *to = w.widget()->findChild<QLineEdit *>(u"to"_s);
            auto *ok = w.widget()->findChild<QPushButton *>(u"ok"_s);
            ASSERT_TRUE(code && from && to && ok);
            code->setText(u"H03"_s);
            from->setText(fromText);
            to->setText(toText);
            ok->click();
            typed.stayedOpen = w.isOpen();
            typed.fromShown = from->text();
            w.finish(ui::ResponseCode::Cancelled);
        });
        return typed;
    }
};

// Each run refused at one of its steps (by the database, or by a disk with no
// room left on the embedded engine): the calvings and the book are as
// before, and the one message says what was not done and what to do first,
// then the step's mark and the engine's text.
TEST_P(RegisterClosingTest, ARefusedClosingOrDeletionChangesNothingAndIsToldInSerbian)
{
    const struct
    {
        const char *procedure;
        const char *refusedTable;
        const char *told;
        const char *mark;
        bool full = false;   // the disk full, not the database refusing
    } cases[] = {
        {"ZakljucivanjeRegistra", "Promene",
         "Registar nije zaključen: nijedno grlo nije numerisano, a knjiga je ostala kakva je bila. "
         "Proverite vezu sa bazom podataka i ponovo zaključite registar.\n",
         "#Z "},
        {"ZakljucivanjeRegistra", "Knjige",
         "Registar nije zaključen: nijedno grlo nije numerisano, a knjiga je ostala kakva je bila. "
         "Proverite vezu sa bazom podataka i ponovo zaključite registar.\n",
         "#K "},
        {"ObrisiBrojeveRegistra", "Promene",
         "Brojevi registra nisu obrisani: brojevi i knjiga ostali su kakvi su bili. "
         "Proverite vezu sa bazom podataka i ponovo pokrenite brisanje.\n",
         "#B "},
        {"ZakljucivanjeRegistra", "Knjige",
         "Registar nije zaključen: disk je pun. Nijedno grlo nije numerisano, a knjiga je ostala kakva je bila. "
         "Oslobodite prostor na disku i ponovo zaključite registar.\n",
         "#K ", true},
    };
    const QStringList calvingsBefore = calvings();
    const QStringList bookBefore = book();
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.procedure) + (c.full ? " full on " : " refused on ") + c.refusedTable);
        if (c.full && isPostgres())
            continue;   // a file's room is the embedded engine's
        const QString table = QString::fromLatin1(c.refusedTable);
        if (c.full)
            fillFileAt(table, u"UPDATE"_s, QString(), windows.get());
        else
            refuseStatements(table, u"UPDATE"_s, QString(), u"refused by the engine"_s);
        const qsizetype shownBefore = messageTexts().size();
        common::RegisterWindowValues v;
        v.book = u"H03"_s;
        v.year = 2024;
        v.lastNumber = 2;
        (void)callByName(QString::fromLatin1(c.procedure), core::dayNumber(2024, 4, 1), core::dayNumber(2024, 5, 31), v);
        allowStatements(table);
        EXPECT_EQ(calvings(), calvingsBefore);
        EXPECT_EQ(book(), bookBefore);
        const QStringList shown = messageTexts().mid(shownBefore);
        ASSERT_EQ(shown.size(), 1) << shown.join(u" | "_s).toStdString();
        EXPECT_TRUE(shown.first().startsWith(QString::fromUtf8(c.told))) << shown.first().toStdString();
        const QString words = shown.first().section(u'\n', 1);
        // (The disk's failure is worded by the data layer, without the step's mark.)
        if (!c.full)
            EXPECT_TRUE(words.startsWith(QString::fromLatin1(c.mark))) << words.toStdString();
        EXPECT_TRUE(words.contains(c.full ? u"disk je pun"_s : u"refused by the engine"_s)) << words.toStdString();
    }

    // Allowed again, the closing numbers May's calvings on from 2.
    common::RegisterWindowValues v;
    v.book = u"H03"_s;
    v.year = 2024;
    v.lastNumber = 2;
    EXPECT_EQ(callByName(u"ZakljucivanjeRegistra"_s, core::dayNumber(2024, 5, 1), core::dayNumber(2024, 5, 31), v),
              ui::ResponseCode::Completed);
    EXPECT_EQ(calvings(), (QStringList{"E1|H03|H03|2024|1", "E2|H03|H03|2024|2", "E3|H03|H03|2024|3",
                                       "E4|H03|H03|2024|4"}));
}

// A period whose end stands before its start, typed into the closing or the
// deletion window or handed to its run by name: nothing is numbered or taken
// out, the book keeps its year, last number and closing date (the closing
// would set the date back to the typed end, the deletion to the day before
// the start), the window stays open with what was typed, and the refusal
// says what to put right.
TEST_P(RegisterClosingTest, APeriodEndingBeforeItStartsIsRefusedAndTheBookStays)
{
    common::RegisterWindowValues closing;
    closing.book = u"H03"_s;
    closing.year = 2024;
    closing.lastNumber = 2;
    common::RegisterWindowValues deletion;
    deletion.book = u"H03"_s;
    const struct
    {
        const char *window, *typedFrom, *typedTo, *run;
        qint32 from, to;
        const common::RegisterWindowValues &values;
        QString told;
    } cases[] = {
        {"ZakljuciRegistar", "31/05/24", "01/05/24", "ZakljucivanjeRegistra", core::dayNumber(2024, 5, 31),
         core::dayNumber(2024, 5, 1), closing,
         u"Registar nije zaključen: početak perioda (OD) je posle njegovog kraja (DO), pa nijedno grlo nije "
         u"numerisano, a knjiga je ostala kakva je bila. Ispravite period, pa ponovo zaključite registar."_s},
        {"SetBrisanjeRegistra", "09/04/24", "02/04/24", "ObrisiBrojeveRegistra", core::dayNumber(2024, 4, 9),
         core::dayNumber(2024, 4, 2), deletion,
         u"Brojevi registra nisu obrisani: početak perioda (OD DATUMA) je posle njegovog kraja (DO DATUMA), a "
         u"brojevi i knjiga ostali su kakvi su bili. Ispravite period, pa ponovo pokrenite brisanje."_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.window);
        const QStringList calvingsBefore = calvings();
        const QStringList bookBefore = book();

        // Typed into the window: it stays open with what was typed.
        qsizetype shownBefore = messageTexts().size();
        const Typed typed =
            typeBookPeriod(QString::fromLatin1(c.window), QString::fromLatin1(c.typedFrom), QString::fromLatin1(c.typedTo));
        EXPECT_TRUE(typed.stayedOpen);
        EXPECT_EQ(typed.fromShown, QString::fromLatin1(c.typedFrom));
        EXPECT_EQ(messageTexts().mid(shownBefore), QStringList{c.told});
        EXPECT_EQ(calvings(), calvingsBefore);
        EXPECT_EQ(book(), bookBefore);

        // Handed to the run by name.
        shownBefore = messageTexts().size();
        EXPECT_EQ(callByName(QString::fromLatin1(c.run), c.from, c.to, c.values), ui::ResponseCode::Cancelled);
        EXPECT_EQ(messageTexts().mid(shownBefore), QStringList{c.told});
        EXPECT_EQ(calvings(), calvingsBefore);
        EXPECT_EQ(book(), bookBefore);
    }
}

// The tattoos' clearing, the heifers and the copies into the animal records
// refused by the database: the calvings and animals as they were, each
// failure told in Serbian first, then the engine's text.
TEST_P(RegisterClosingTest, ARefusedTattooHeiferOrAnimalRecordRunIsToldInSerbian)
{
    const struct
    {
        const char *procedure;
        const char *refusedTable;
        const char *event;
        const char *told;
    } cases[] = {
        {"BrisanjeTetovira", "Promene", "UPDATE",
         "Tetovir brojevi nisu obrisani: svi su ostali kakvi su bili. Proverite vezu sa bazom podataka i ponovo "
         "pokrenite brisanje tetovir brojeva.\n"},
        {"KreiranjeJunica", "GRLA", "UPDATE",
         "Junice nisu kreirane: nijedna nije upisana u matičnu evidenciju. Proverite vezu sa bazom podataka i ponovo "
         "pokrenite kreiranje junica.\n"},
        {"UpisRegBrojevaITetovira", "GRLA", "UPDATE",
         "Upis iz registra u matičnu evidenciju nije potpun: jedan korak nije izvršen (brojevi registra ili "
         "tetoviri), a grla su tu zadržala podatke koje su imala. Proverite vezu sa bazom podataka i ponovo pokrenite "
         "upis.\n"},
        {"UpisIDaMajki", "GRLA", "UPDATE",
         "ID majki nije upisan: nijedno grlo nije promenjeno. Proverite vezu sa bazom podataka i ponovo pokrenite "
         "upis IDa majki.\n"},
    };
    const QStringList calvingsBefore = calvings();
    const QStringList animalsBefore = animals();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.procedure);
        const QString table = QString::fromLatin1(c.refusedTable);
        refuseStatements(table, QString::fromLatin1(c.event), QString(), u"refused by the engine"_s);
        const qsizetype shownBefore = messageTexts().size();
        common::RegisterWindowValues v;
        v.firstTattoo = 1;
        (void)callByName(QString::fromLatin1(c.procedure), core::dayNumber(2024, 4, 1), core::dayNumber(2025, 1, 31), v);
        allowStatements(table);
        EXPECT_EQ(calvings(), calvingsBefore);
        EXPECT_EQ(rows(u"SELECT RECID, TBRT FROM {Promene} ORDER BY RECID"_s),
                  (QStringList{"E1|00001", "E2|00002", "E3|00003", "E4|00004"}));
        EXPECT_EQ(animals(), animalsBefore);
        QStringList failures;
        for (const QString &shown : messageTexts().mid(shownBefore)) {
            if (shown.contains(u"refused by the engine"_s))
                failures << shown;
        }
        ASSERT_FALSE(failures.isEmpty());
        for (const QString &shown : failures)
            EXPECT_TRUE(shown.startsWith(QString::fromUtf8(c.told))) << shown.toStdString();
    }
}

// The closing window proposes the register's last number of the book chosen;
// a register it cannot read (here the calvings' table stands behind a view
// whose every row fails) is told, in Serbian first, and nothing is proposed.
TEST_P(RegisterClosingTest, AnUnreadRegisterIsToldAndNoLastNumberProposed)
{
    const QString table = session->access<Promene>().sqlName();
    const qsizetype dot = table.lastIndexOf(u'.');
    const QString moved = table.left(dot + 1) + u"\"PROMENE_X\""_s;
    const QString failing = isPostgres() ? u"1 / (LENGTH(COALESCE(RECID, '')) * 0) > 0"_s
                                         : u"abs(-9223372036854775808 + 0 * LENGTH(RECID)) > 0"_s;
    exec(u"ALTER TABLE %1 RENAME TO \"PROMENE_X\""_s.arg(table));
    exec(u"CREATE VIEW %1 AS SELECT * FROM %2 WHERE %3"_s.arg(table, moved, failing));
    QString year = u"(not opened)"_s;
    QString number;
    open<ui::WindowController>(u"ZakljuciRegistar"_s, [&](ui::WindowController &w) {
        auto *book = w.widget()->findChild<QLineEdit *>(u"book"_s);
        ASSERT_NE(book, nullptr);
        book->setText(u"H03"_s);
        Q_EMIT book->editingFinished();
        year = w.widget()->findChild<QLineEdit *>(u"year"_s)->text();
        number = w.widget()->findChild<QLineEdit *>(u"number"_s)->text();
        w.finish(ui::ResponseCode::Cancelled);
    });
    exec(u"DROP VIEW %1"_s.arg(table));
    exec(u"ALTER TABLE %1 RENAME TO %2"_s.arg(moved, table.mid(dot + 1)));
    const QStringList shown = messageTexts();
    ASSERT_EQ(shown.size(), 1) << shown.join(u" | "_s).toStdString();
    EXPECT_TRUE(shown.first().startsWith(u"Poslednji zaključeni broj u registru nije pročitan, pa nije predložen. "
                                         u"Proverite vezu sa bazom podataka i ponovo izaberite knjigu.\n"_s))
        << shown.first().toStdString();
    EXPECT_EQ(year.trimmed(), QString());
    EXPECT_EQ(number.trimmed(), QString());
    EXPECT_EQ(calvings().size(), 4);
}

// The book assignment runs its statements one after the other: each refused
// one is told on its own, in Serbian first, then its mark and the engine's
// text, and the books of every service are still made.
TEST_P(RegisterClosingTest, ARefusedStepOfTheBookAssignmentIsToldAndTheOthersRun)
{
    const QStringList calvingsBefore = calvings();
    refuseStatements(u"Promene"_s, u"UPDATE"_s, QString(), u"refused by the engine"_s);
    ui::ProcedureCall caller;
    caller.name = u"Test"_s;
    caller.session = windows;
    (void)ui::ProcedureRegistry::program().call(u"OdrediKnjigeRegistra"_s, ui::RequestCode::None, caller, nullptr);
    allowStatements(u"Promene"_s);
    EXPECT_EQ(calvings(), calvingsBefore);
    QStringList marks;
    for (const QString &shown : messageTexts()) {
        EXPECT_TRUE(shown.startsWith(u"Određivanje knjiga registra nije potpuno: jedan korak nije izvršen (ostali "
                                     u"jesu), a ono što je trebalo da upiše ostalo je kakvo je bilo. Ponovo pokrenite "
                                     u"određivanje knjiga kada se greška otkloni.\n"_s))
            << shown.toStdString();
        EXPECT_TRUE(shown.contains(u"refused by the engine"_s)) << shown.toStdString();
        marks << shown.section(u'\n', 1).section(u'#', 1).section(u' ', 0, 0);
    }
    // The May calvings are Holsteins: the SIM and B steps have no row to refuse.
    EXPECT_EQ(marks, (QStringList{u"MES"_s, u"HF"_s}));
    EXPECT_EQ(rows(u"SELECT KNJIGA FROM {Knjige} ORDER BY KNJIGA"_s), (QStringList{"B03", "H03", "M03", "S03"}));
}

INSTANTIATE_TEST_SUITE_P(Engines, RegisterClosingTest, KRAVE_ENGINES);

} // namespace

// The picker of a book's register: the books with a code, the date of closing and the last year blank
// while the book has none; the register of the highlighted book from its one button.
TEST_P(RegisterClosingTest, ThePickerOfABooksRegisterShowsNoClosingDateOrYearBeforeTheBookHasOne)
{
    ASSERT_TRUE(datatest::insertRow<Knjige>(*session, [](Knjige &k) {
        k.KNJIGA = u"H04"_s;
        k.NAZIV1 = u"HF - Gornji Milanovac"_s;
    }));
    ui::ProcedureCall caller;
    caller.name = u"Test"_s;
    caller.session = windows;
    bool opened = false;
    uitest::callAndAct<ui::ListWindow>(
        u"IzaberiKnjigu"_s,
        [&](ui::ListWindow &list) {
            opened = true;
            EXPECT_EQ(list.window()->windowTitle(), u"IZABERI KNJIGU REGISTRA TELJENJA"_s);
            EXPECT_EQ(uitest::column(list, 0), (QStringList{u"H03"_s, u"H04"_s}));
            EXPECT_EQ(uitest::column(list, 2), (QStringList{u"30/04/24"_s, QString()}));
            EXPECT_EQ(uitest::column(list, 3), (QStringList{u"2024"_s, QString()}));
            EXPECT_EQ(list.button(u"register"_s)->text(), u"VIDI KNJIGU REGISTRA TELJENJA"_s);
            // The date of closing and the year stand centred, the last number
            // right; a heading does not sort the picker.
            const QAbstractItemModel *model = list.list()->table()->model();
            const auto aligned = [&](int column) {
                return model->index(0, column).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask;
            };
            EXPECT_EQ(aligned(2), Qt::AlignHCenter);
            EXPECT_EQ(aligned(3), Qt::AlignHCenter);
            EXPECT_EQ(aligned(4), Qt::AlignRight);
            EXPECT_FALSE(list.sortHeader());
            list.window()->close();
        },
        [&] { return ui::ProcedureRegistry::program().call(u"IzaberiKnjigu"_s, ui::RequestCode::None, caller, nullptr); });
    EXPECT_TRUE(opened);
}

// The books' picker of the registers opens on the tab last chosen in it.
TEST_P(RegisterClosingTest, ThePickerOfABooksRegisterKeepsTheLastChosenTab)
{
    ui::ProcedureCall caller;
    caller.name = u"Test"_s;
    caller.session = windows;
    const auto open = [&](const std::function<void(ui::ListWindow &)> &act) {
        bool opened = false;
        uitest::callAndAct<ui::ListWindow>(
            u"IzaberiKnjigu"_s,
            [&](ui::ListWindow &list) {
                opened = true;
                act(list);
                list.window()->close();
            },
            [&] { return ui::ProcedureRegistry::program().call(u"IzaberiKnjigu"_s, ui::RequestCode::None, caller, nullptr); });
        EXPECT_TRUE(opened);
    };
    open([](ui::ListWindow &list) {
        EXPECT_EQ(list.tabs()->currentIndex(), 0);
        list.tabs()->setCurrentIndex(1);   // "&2) Naziv"
    });
    open([](ui::ListWindow &list) {
        EXPECT_EQ(list.tabs()->currentIndex(), 1);
        EXPECT_EQ(list.list()->order(), 1);
        list.tabs()->setCurrentIndex(0);
    });
    open([](ui::ListWindow &list) { EXPECT_EQ(list.tabs()->currentIndex(), 0); });
}
