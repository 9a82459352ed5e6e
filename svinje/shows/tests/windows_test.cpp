// The show windows on every engine: a new order's form takes the owner's
// pigs in after its question, and a refused intake or closing is told in
// Serbian; the orders' list opens on the working year, its total and the
// commission record's button for finished orders only; the show
// list of an order counts its lines, deletes them all after Ctrl+D and its
// question, and stores the order's number of lines when it closes, whatever
// query it shows. Each category's list has its own columns.

#include "showfixture.h"

#include "svinje_dict/tables/KZSTA_K.h"
#include "svinje_dict/tables/Rase.h"

#include "platform/ui/form/formfield.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/tests/support/progresswindows.h"

#include <QtGui/QShortcut>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableView>

namespace svinje_shows_test {
namespace {

using ui::RequestCode;

class ShowWindows : public ShowFixture
{
protected:
    void SetUp() override
    {
        ShowFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(datatest::insertRow<svinje::Rase>(*session, [](svinje::Rase &b) { b.RASA = u"LANDRAS"_s; }));
        for (const char *tattoo : {"20", "10", "30"}) {
            pig(u"0001"_s, QString::fromLatin1(tattoo));
            litter(u"0001"_s, QString::fromLatin1(tattoo), core::dayNumber(2023, 12, 1));
        }
    }

    static QString label(ui::WindowController &c, const QString &name)
    {
        const auto *l = c.widget()->window()->findChild<QLabel *>(name);
        return l ? l->text() : QString();
    }
};

TEST_P(ShowWindows, ANewOrderTakesTheOwnersPigsAfterItsQuestion)
{
    windows->record<svinje::KZNAL>() = svinje::KZNAL();
    windows->record<svinje::KZNAL>().GODINA = 2024;
    auto progress = std::make_unique<uitest::ProgressWindows>();
    callWindow(u"UpdateKZNAL"_s, RequestCode::Insert, [&](ui::WindowController &c) {
        ui::FormWindow &form = asForm(c);
        EXPECT_EQ(form.record<svinje::KZNAL>().TIP, u"Krmače"_s);
        EXPECT_TRUE(enter(form, svinje::KZNAL::Field::RASA, u"LANDRAS"_s));
        EXPECT_TRUE(enter(form, svinje::KZNAL::Field::SH_VLASNIKA, u"0001"_s));
        EXPECT_TRUE(enter(form, svinje::KZNAL::Field::DATUM, u"15.03.2024"_s));
        auto *take = form.widget()->window()->findChild<QCheckBox *>(u"PREUZMIGRLA"_s);
        ASSERT_TRUE(take);
        EXPECT_FALSE(form.widget()->window()->findChild<QCheckBox *>(u"KREIRAJRB"_s)->isVisible());
        take->setChecked(true);
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(shown(), QStringList{u"PREUZIMANJE GRLA: Želite li preuzeti na zapisnik sva aktivna grla izabrane "
                                   "kategorije i rase?"_s});
    EXPECT_EQ(values(u"SELECT GODINA, TIP, UKUPNO FROM {KZNAL}"_s), QStringList{u"2024|Krmače|0"_s});
    EXPECT_EQ(count("KZSTA_K"), 3);
    // The intake counts the lines taken in its progress window.
    EXPECT_EQ(uitest::ProgressWindows::lines(progress->closed),
              QStringList{u"PREUZIMANJE U TOKU...|PREUZETO: 00003"_s});
    progress = std::make_unique<uitest::ProgressWindows>();

    // Closing it from the form numbers the lines and finishes it.
    answerMessages();
    callWindow(u"UpdateKZNAL"_s, RequestCode::Change, [&](ui::WindowController &c) {
        ui::FormWindow &form = asForm(c);
        auto *close = form.widget()->window()->findChild<QCheckBox *>(u"KREIRAJRB"_s);
        ASSERT_TRUE(close);
        EXPECT_TRUE(close->isVisible());
        close->setChecked(true);
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(values(u"SELECT TETOVIR, REDBR FROM {KZSTA_K} ORDER BY REDBR"_s),
              (QStringList{u"10|1"_s, u"20|2"_s, u"30|3"_s}));
    EXPECT_EQ(values(u"SELECT GOTOV FROM {KZNAL}"_s), QStringList{u"1"_s});
    EXPECT_EQ(uitest::ProgressWindows::lines(progress->closed),
              QStringList{u"PREUZIMANJE U TOKU...|PREUZETO: 00003"_s});
}

// An intake or a closing the database refuses says in Serbian what stayed
// and what to do, before the engine's words; the order keeps its head and
// stays open, its lines as they were.
TEST_P(ShowWindows, ARefusedIntakeIsToldInSerbianAndKeepsTheOrder)
{
    // Litters the intake cannot read.
    exec(u"ALTER TABLE {SPRAS} DROP COLUMN KOMZ"_s);
    windows->record<svinje::KZNAL>() = svinje::KZNAL();
    windows->record<svinje::KZNAL>().GODINA = 2024;
    auto progress = std::make_unique<uitest::ProgressWindows>();
    callWindow(u"UpdateKZNAL"_s, RequestCode::Insert, [&](ui::WindowController &c) {
        ui::FormWindow &form = asForm(c);
        EXPECT_TRUE(enter(form, svinje::KZNAL::Field::RASA, u"LANDRAS"_s));
        EXPECT_TRUE(enter(form, svinje::KZNAL::Field::SH_VLASNIKA, u"0001"_s));
        EXPECT_TRUE(enter(form, svinje::KZNAL::Field::DATUM, u"15.03.2024"_s));
        form.widget()->window()->findChild<QCheckBox *>(u"PREUZMIGRLA"_s)->setChecked(true);
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_TRUE(toldWithEngineWords(shown().join(u'\n'), u"PREUZIMANJE GRLA: Grla nisu preuzeta na zapisnik: nalog "
                                                         "je upisan bez stavki. Grla unesite na listi naloga "
                                                         "(STAVKE SMOTRE)."_s))
        << shown().join(u'\n').toStdString();
    EXPECT_EQ(values(u"SELECT GODINA, TIP, GOTOV FROM {KZNAL}"_s), QStringList{u"2024|Krmače|0"_s});
}

TEST_P(ShowWindows, ARefusedClosingIsToldInSerbianAndLeavesTheOrderOpen)
{
    const svinje::KZNAL o = order(u"Krmače"_s);
    ASSERT_TRUE(svinje::PigShows(*session).takeIn(o).ok());
    // Grades that take no row of the closing.
    exec(u"CREATE TABLE {OCENES} (ID VARCHAR(19))"_s);
    windows->record<svinje::KZNAL>() = o;
    answerMessages();
    callWindow(u"UpdateKZNAL"_s, RequestCode::Change, [&](ui::WindowController &c) {
        ui::FormWindow &form = asForm(c);
        form.widget()->window()->findChild<QCheckBox *>(u"KREIRAJRB"_s)->setChecked(true);
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_TRUE(toldWithEngineWords(shown().join(u'\n'), u"KREIRAJ REDNE BROJEVE: Zapisnik nije zaključen: redni "
                                                         "brojevi i ocene nisu upisani. Pokušajte ponovo sa KREIRAJ "
                                                         "REDNI BROJ."_s))
        << shown().join(u'\n').toStdString();
    EXPECT_EQ(values(u"SELECT GOTOV FROM {KZNAL}"_s), QStringList{u"0"_s});
    EXPECT_EQ(values(u"SELECT DISTINCT REDBR FROM {KZSTA_K}"_s), QStringList{u"0"_s});
}

// A finished order whose "GOTOV" is taken off offers its closing again, and
// closing it then numbers its lines anew and finishes it.
TEST_P(ShowWindows, AnOrderTakenOffItsFinishCanBeClosedAgainAtOnce)
{
    svinje::KZNAL o = order(u"Krmače"_s);
    ASSERT_TRUE(svinje::PigShows(*session).takeIn(o).ok());
    exec(u"UPDATE {KZNAL} SET GOTOV = 1"_s);
    o.GOTOV = 1;
    windows->record<svinje::KZNAL>() = o;
    answerMessages();
    callWindow(u"UpdateKZNAL"_s, RequestCode::Change, [&](ui::WindowController &c) {
        ui::FormWindow &form = asForm(c);
        auto *close = form.widget()->window()->findChild<QCheckBox *>(u"KREIRAJRB"_s);
        EXPECT_FALSE(close->isVisible());
        auto *finished = qobject_cast<QCheckBox *>(form.field(svinje::KZNAL::Field::GOTOV)->widget());
        ASSERT_TRUE(finished);
        finished->setChecked(false);
        EXPECT_TRUE(close->isVisible());
        close->setChecked(true);
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(values(u"SELECT GOTOV FROM {KZNAL}"_s), QStringList{u"1"_s});
    EXPECT_EQ(values(u"SELECT TETOVIR, REDBR FROM {KZSTA_K} ORDER BY REDBR"_s),
              (QStringList{u"10|1"_s, u"20|2"_s, u"30|3"_s}));
}

// The four show lists ask by their columns and share their saved queries.
TEST_P(ShowWindows, TheShowListsShareTheirSavedQueries)
{
    for (const char *list : {"SmotraKrmace", "Smotra1Pras", "SmotraNazimice", "SmotraNerastovi"})
        callWindow(QString::fromLatin1(list), RequestCode::None, [&](ui::WindowController &c) {
            const ui::ListDeclaration &d = asList(c).declaration();
            EXPECT_EQ(d.queryFamily, u"SmotraKrmace"_s) << list;
            ASSERT_FALSE(d.queryFields.isEmpty()) << list;
            EXPECT_EQ(d.queryFields.first().title, u"Red.br."_s) << list;
        });
}

// "STAVKE SMOTRE" and "KOMISIJSKI ZAPISNIK" open the list and the record of
// the order's category (trailing blanks aside); another category opens
// nothing.
TEST_P(ShowWindows, AnOrdersListAndRecordAreThoseOfItsCategory)
{
    QStringList called;
    for (const char *name : {"SmotraKrmace", "Smotra1Pras", "SmotraNazimice", "SmotraNerastovi", "IspisKZ_Krmace",
                             "IspisKZ_Nazimice", "IspisKZ_Nerast"}) {
        const QString procedure = QString::fromLatin1(name);
        registry.remove(procedure);
        registry.add(procedure, ui::ProcedureKind::Process, ui::SessionUse::CallersSession,
                     [&called, procedure](const ui::ProcedureCall &) {
                         called << procedure;
                         return ui::ResponseCode::Completed;
                     });
    }
    ui::ProcedureCall caller;
    caller.name = u"BrowseSmotreNalozi"_s;
    caller.session = windows;
    caller.frame = frame.get();
    const struct
    {
        const char *type, *list, *record;
    } cases[] = {{"Krmače", "SmotraKrmace", "IspisKZ_Krmace"},
                 {"Prvopraskinje", "Smotra1Pras", "IspisKZ_Krmace"},
                 {"Nazimice  ", "SmotraNazimice", "IspisKZ_Nazimice"},
                 {"Nerastovi", "SmotraNerastovi", "IspisKZ_Nerast"},
                 {"Ostalo", nullptr, nullptr}};
    for (const auto &c : cases) {
        windows->record<svinje::KZNAL>().TIP = QString::fromUtf8(c.type);
        called.clear();
        EXPECT_EQ(registry.call(u"StavkeSmotre"_s, RequestCode::None, caller, frame.get()),
                  ui::ResponseCode::Completed);
        EXPECT_EQ(registry.call(u"IspisKomisijskogZapisnika"_s, RequestCode::None, caller, frame.get()),
                  ui::ResponseCode::Completed);
        const QStringList expected = c.list ? QStringList{QString::fromLatin1(c.list), QString::fromLatin1(c.record)}
                                            : QStringList();
        EXPECT_EQ(called, expected) << c.type;
    }
}

TEST_P(ShowWindows, TheShowListCountsDeletesAllAndStoresTheOrdersLines)
{
    const svinje::KZNAL o = order(u"Krmače"_s);
    const svinje::KZNAL other = order(u"Krmače"_s, u"0001"_s, 1);
    svinje::PigShows shows(*session);
    ASSERT_TRUE(shows.takeIn(o).ok());
    ASSERT_TRUE(shows.takeIn(other).ok());
    windows->record<svinje::KZNAL>() = o;
    ui::ProcedureCall caller;
    caller.name = u"BrowseSmotreNalozi"_s;
    caller.session = windows;
    caller.frame = frame.get();
    actOn(u"SmotraKrmace"_s, [&](ui::WindowController &c) {
        ui::ListWindow &list = asList(c);
        EXPECT_EQ(c.widget()->window()->windowTitle(), u"GRLA NA SMOTRI - KRMAČE"_s);
        EXPECT_EQ(column(list, 1), (QStringList{u"10"_s, u"20"_s, u"30"_s}));
        EXPECT_EQ(label(c, u"count"_s), u"UKUPNO: 3"_s);
        EXPECT_EQ(label(c, u"order"_s), u"Krmače   LANDRAS   Vlasnik 0001"_s);
        ASSERT_TRUE(list.setQuery(u"KZSK:TETOVIR = '20'"_s));
        EXPECT_EQ(label(c, u"count"_s), u"UKUPNO: 1"_s);
    }, [&] { registry.call(u"StavkeSmotre"_s, RequestCode::None, caller, frame.get()); });
    EXPECT_EQ(values(u"SELECT OZNAKA, UKUPNO FROM {KZNAL} ORDER BY OZNAKA"_s), (QStringList{u"0|3"_s, u"1|0"_s}));

    answerMessages(2);
    callWindow(u"SmotraKrmace"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &list = asList(c);
        EXPECT_FALSE(list.button(u"deleteAll"_s)->isVisible());
        c.widget()->window()->findChild<QShortcut *>(u"deleteAllKey"_s)->activated();
        ASSERT_TRUE(list.button(u"deleteAll"_s)->isVisible());
        click(list, u"deleteAll"_s);   // "Ne"
        EXPECT_FALSE(list.button(u"deleteAll"_s)->isVisible());
        EXPECT_EQ(list.list()->rowCount(), 3);
        answerMessages(1);
        c.widget()->window()->findChild<QShortcut *>(u"deleteAllKey"_s)->activated();
        click(list, u"deleteAll"_s);
        EXPECT_EQ(list.list()->rowCount(), 0);
        EXPECT_EQ(label(c, u"count"_s), u"UKUPNO: 0"_s);
        // An empty list offers neither the print nor the delete of every line.
        EXPECT_FALSE(list.button(u"print"_s)->isEnabled());
        c.widget()->window()->findChild<QShortcut *>(u"deleteAllKey"_s)->activated();
        ASSERT_TRUE(list.button(u"deleteAll"_s)->isVisible());
        EXPECT_FALSE(list.button(u"deleteAll"_s)->isEnabled());
    });
    EXPECT_EQ(shown(), QStringList{u"BRISANJE: Brisanje svih stavki zapisnika?"_s});
    EXPECT_EQ(values(u"SELECT OZNAKA, UKUPNO FROM {KZNAL} ORDER BY OZNAKA"_s), (QStringList{u"0|0"_s, u"1|0"_s}));
    EXPECT_EQ(shows.lineCount(other), 3);

    // A finished order offers no delete of every line.
    exec(u"UPDATE {KZNAL} SET GOTOV = 1"_s);
    callWindow(u"SmotraKrmace"_s, RequestCode::None, [&](ui::WindowController &c) {
        c.widget()->window()->findChild<QShortcut *>(u"deleteAllKey"_s)->activated();
        EXPECT_FALSE(asList(c).button(u"deleteAll"_s)->isVisible());
    });
}

// An order finished on its form straight after the intake gets its number of
// lines when its list closes, as an open one does.
TEST_P(ShowWindows, AFinishedOrdersListStoresItsNumberOfLines)
{
    const svinje::KZNAL o = order(u"Krmače"_s);
    ASSERT_TRUE(svinje::PigShows(*session).takeIn(o).ok());
    exec(u"UPDATE {KZNAL} SET GOTOV = 1"_s);
    windows->record<svinje::KZNAL>() = o;
    callWindow(u"SmotraKrmace"_s, RequestCode::None, [&](ui::WindowController &c) {
        EXPECT_EQ(label(c, u"count"_s), u"UKUPNO: 3"_s);
    });
    EXPECT_EQ(values(u"SELECT UKUPNO FROM {KZNAL}"_s), QStringList{u"3"_s});
    EXPECT_EQ(windows->record<svinje::KZNAL>().UKUPNO, 3);
}

// A number of lines the order cannot take is told when the lines close,
// and the order keeps the number it had.
TEST_P(ShowWindows, ALineCountThatCannotBeStoredIsTold)
{
    const svinje::KZNAL o = order(u"Krmače"_s);
    ASSERT_TRUE(svinje::PigShows(*session).takeIn(o).ok());
    windows->record<svinje::KZNAL>() = o;
    refuseStatements(u"KZNAL"_s, u"UPDATE"_s);
    answerMessages(1);
    callWindow(u"SmotraKrmace"_s, RequestCode::None, [&](ui::WindowController &c) {
        EXPECT_EQ(label(c, u"count"_s), u"UKUPNO: 3"_s);
    });
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().first().contains(u"Broj stavki nije upisan u nalog smotre. Otvorite stavke naloga ponovo"_s))
        << shown().first().toStdString();
    EXPECT_TRUE(shown().first().section(u'\n', 1).contains(u"# "_s)) << shown().first().toStdString();
    EXPECT_EQ(values(u"SELECT UKUPNO FROM {KZNAL}"_s), QStringList{u"0"_s});
}

// A delete of every line the database refuses keeps the lines and says so,
// then the engine's code and words.
TEST_P(ShowWindows, ADeleteOfEveryLineThatFailsIsTold)
{
    const svinje::KZNAL o = order(u"Krmače"_s);
    ASSERT_TRUE(svinje::PigShows(*session).takeIn(o).ok());
    windows->record<svinje::KZNAL>() = o;
    refuseStatements(u"KZSTA_K"_s, u"DELETE"_s);
    answerMessages(1);
    callWindow(u"SmotraKrmace"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &list = asList(c);
        c.widget()->window()->findChild<QShortcut *>(u"deleteAllKey"_s)->activated();
        click(list, u"deleteAll"_s);
        EXPECT_EQ(list.list()->rowCount(), 3);
    });
    ASSERT_GE(shown().size(), 2);
    EXPECT_TRUE(shown()[1].startsWith(u"BRISANJE: Stavke zapisnika nisu obrisane. Pokušajte ponovo.\n"_s))
        << shown()[1].toStdString();
    EXPECT_TRUE(shown()[1].section(u'\n', 1).contains(u"# "_s)) << shown()[1].toStdString();
    EXPECT_EQ(svinje::PigShows(*session).lineCount(o), 3);
}

// Lines that cannot be counted when the list closes store no number: the
// order keeps the one it had, and the user is told.
TEST_P(ShowWindows, LinesThatCannotBeCountedKeepTheOrdersNumber)
{
    const svinje::KZNAL o = order(u"Krmače"_s);
    ASSERT_TRUE(svinje::PigShows(*session).takeIn(o).ok());
    exec(u"UPDATE {KZNAL} SET UKUPNO = 3"_s);
    windows->record<svinje::KZNAL>() = o;
    windows->record<svinje::KZNAL>().UKUPNO = 3;
    answerMessages(1);
    callWindow(u"SmotraKrmace"_s, RequestCode::None, [&](ui::WindowController &c) {
        EXPECT_EQ(label(c, u"count"_s), u"UKUPNO: 3"_s);
        exec(u"DROP TABLE {KZSTA_K}"_s);
    });
    ASSERT_EQ(shown().size(), 1) << shown().join(u'\n').toStdString();
    EXPECT_TRUE(shown().first().contains(u"Broj stavki nije upisan u nalog smotre."_s)) << shown().first().toStdString();
    EXPECT_EQ(values(u"SELECT UKUPNO FROM {KZNAL}"_s), QStringList{u"3"_s});
    EXPECT_EQ(windows->record<svinje::KZNAL>().UKUPNO, 3);
}

// Each category's show list has its own columns, in their order.
TEST_P(ShowWindows, EachShowListHasItsCategorysColumns)
{
    const QStringList leading{u"Red.br."_s, u"TETOVIR"_s, u"HBRB"_s, u"ID"_s, u"DATUM R"_s};
    const struct
    {
        const char *type, *list;
        QStringList columns;
    } cases[] = {
        {"Krmače", "SmotraKrmace",
         {u"DATUM PP"_s, u"LEGALA"_s, u"OCENA EXT"_s, u"OTAC"_s, u"MAJKA"_s, u"PRIMEDBA"_s, u"KLASA"_s}},
        {"Nazimice", "SmotraNazimice",
         {u"DATUM PP"_s, u"NERAST"_s, u"OCENA EXT"_s, u"OTAC"_s, u"MAJKA"_s, u"PRIMEDBA"_s}},
        {"Nerastovi", "SmotraNerastovi",
         {u"BROJ DOZVOLE"_s, u"OSEMEN."_s, u"OPRAS."_s, u"OCENA EXT"_s, u"POREKLO"_s, u"PLODN."_s}},
    };
    for (const auto &c : cases) {
        windows->record<svinje::KZNAL>() = order(QString::fromUtf8(c.type));
        bool opened = false;
        callWindow(QString::fromLatin1(c.list), RequestCode::None, [&](ui::WindowController &w) {
            opened = true;
            const QAbstractItemModel *model = asList(w).list()->table()->model();
            QStringList heads;
            for (int i = 0; i < model->columnCount(); ++i)
                heads << model->headerData(i, Qt::Horizontal).toString();
            EXPECT_EQ(heads, leading + c.columns) << c.list;
        });
        EXPECT_TRUE(opened) << c.list;
    }
}

TEST_P(ShowWindows, TheOrdersListShowsItsYearAndTheRecordOfFinishedOrders)
{
    order(u"Krmače"_s);
    order(u"Nerastovi"_s, u"0002"_s);
    exec(u"UPDATE {KZNAL} SET UKUPNO = 4 WHERE SH_VLASNIKA = '0001'"_s);
    exec(u"UPDATE {KZNAL} SET UKUPNO = 3, GOTOV = 1 WHERE SH_VLASNIKA = '0002'"_s);
    exec(u"INSERT INTO {KZNAL} (GODINA, OZNAKA, TIP, RASA, SH_VLASNIKA, UKUPNO, GOTOV) "
         "VALUES (2023, 0, 'Krmače', 'LANDRAS', '0001', 9, 0)"_s);
    int opened = 0;
    registry.remove(u"SmotraNerastovi"_s);
    registry.add(u"SmotraNerastovi"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &call) {
                     ++opened;
                     EXPECT_EQ(call.session->record<svinje::KZNAL>().TIP, u"Nerastovi"_s);
                     return ui::ResponseCode::Completed;
                 });
    int printed = 0;
    registry.remove(u"IspisKomisijskogZapisnika"_s);
    registry.add(u"IspisKomisijskogZapisnika"_s, ui::ProcedureKind::Process, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &) {
                     ++printed;
                     return ui::ResponseCode::Completed;
                 });
    callWindow(u"BrowseSmotreNalozi"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &list = asList(c);
        const auto inMenu = [&list] {
            for (int i : list.menuActions())
                if (list.declaration().actions[i].name == u"record"_s)
                    return true;
            return false;
        };
        EXPECT_EQ(column(list, 0), (QStringList{u"0001"_s, u"0002"_s}));
        EXPECT_EQ(label(c, u"total"_s), u"UKUPNO GRLA: 7"_s);
        ASSERT_TRUE(moveTo(list, u"0001"_s, 0));
        EXPECT_FALSE(list.button(u"record"_s)->isVisible());
        // The pop-up menu keeps the record's command: an open order is told.
        EXPECT_TRUE(inMenu());
        answerMessages();
        list.runAction(u"record"_s);
        EXPECT_EQ(shown(), QStringList{u": Komisijski zapisnik nije gotov!"_s});
        EXPECT_EQ(printed, 0);
        ASSERT_TRUE(moveTo(list, u"0002"_s, 0));
        EXPECT_TRUE(list.button(u"record"_s)->isVisible());
        EXPECT_TRUE(inMenu());
        list.runAction(u"record"_s);
        EXPECT_EQ(printed, 1);
        click(list, u"lines"_s);
        EXPECT_EQ(opened, 1);
        ASSERT_TRUE(list.setQuery(u"UPPER(KZN:TIP) = 'NERASTOVI'"_s));
        EXPECT_EQ(label(c, u"total"_s), u"UKUPNO GRLA: 3"_s);
        ASSERT_TRUE(list.setQuery(QString()));
        // Another year lists its own orders, for this window only.
        c.widget()->window()->findChild<QSpinBox *>(u"year"_s)->setValue(2023);
        EXPECT_EQ(label(c, u"total"_s), u"UKUPNO GRLA: 9"_s);
    });
    // The next opening starts from the working year again.
    callWindow(u"BrowseSmotreNalozi"_s, RequestCode::None, [&](ui::WindowController &c) {
        EXPECT_EQ(c.widget()->window()->findChild<QSpinBox *>(u"year"_s)->value(), 2024);
        EXPECT_EQ(column(asList(c), 0), (QStringList{u"0001"_s, u"0002"_s}));
    });
}

// With no working year in the settings the orders' list opens on a blank
// year, and a new order is stored only under a year typed: the form tells
// what to type where, and nothing is stored under the year 0.
TEST_P(ShowWindows, WithoutAWorkingYearAnOrderIsStoredOnlyUnderAYearTyped)
{
    state->setSetting(u"Godina"_s, QString());
    callWindow(u"BrowseSmotreNalozi"_s, RequestCode::None, [&](ui::WindowController &c) {
        auto *year = c.widget()->window()->findChild<QSpinBox *>(u"year"_s);
        EXPECT_EQ(year->value(), 0);
        EXPECT_EQ(year->text().trimmed(), QString());
    });
    windows->record<svinje::KZNAL>() = svinje::KZNAL();
    answerMessages();
    callWindow(u"UpdateKZNAL"_s, RequestCode::Insert, [&](ui::WindowController &c) {
        ui::FormWindow &form = asForm(c);
        EXPECT_EQ(form.record<svinje::KZNAL>().GODINA, 0);
        EXPECT_TRUE(enter(form, svinje::KZNAL::Field::RASA, u"LANDRAS"_s));
        EXPECT_TRUE(enter(form, svinje::KZNAL::Field::SH_VLASNIKA, u"0001"_s));
        EXPECT_TRUE(enter(form, svinje::KZNAL::Field::DATUM, u"15.03.2024"_s));
        EXPECT_FALSE(form.pressOk());
        ASSERT_EQ(shown().size(), 1);
        EXPECT_TRUE(shown().first().startsWith(u": Godina smotre nije upisana. Upišite godinu sa četiri cifre u "
                                               u"„GODINA:“.\nRadna godina nije upisana."_s))
            << qPrintable(shown().first());
        EXPECT_TRUE(enter(form, svinje::KZNAL::Field::GODINA, u"2024"_s));
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(values(u"SELECT GODINA, SH_VLASNIKA FROM {KZNAL}"_s), QStringList{u"2024|0001"_s});
}

// The orders' list follows a year once it is entered, not each digit typed.
TEST_P(ShowWindows, TheOrdersListFollowsAYearOnceItIsEntered)
{
    order(u"Krmače"_s);
    exec(u"INSERT INTO {KZNAL} (GODINA, OZNAKA, TIP, RASA, SH_VLASNIKA, UKUPNO, GOTOV) "
         "VALUES (2023, 0, 'Krmače', 'LANDRAS', '0001', 9, 0)"_s);
    callWindow(u"BrowseSmotreNalozi"_s, RequestCode::None, [&](ui::WindowController &c) {
        auto *year = c.widget()->window()->findChild<QSpinBox *>(u"year"_s);
        EXPECT_EQ(label(c, u"total"_s), u"UKUPNO GRLA: 0"_s);
        year->setFocus();
        year->selectAll();
        QTest::keyClicks(year, u"2023"_s);
        EXPECT_EQ(label(c, u"total"_s), u"UKUPNO GRLA: 0"_s);   // still 2024's
        QTest::keyClick(year, Qt::Key_Return);
        EXPECT_EQ(label(c, u"total"_s), u"UKUPNO GRLA: 9"_s);
    });
}

// The order's form holds the prompts of its head and no other: the mark
// stands beside the year under "GODINA:", the owner's name beside the code.
TEST_P(ShowWindows, TheOrdersFormPromptsItsHeadWithTheMarkBesideTheYear)
{
    windows->record<svinje::KZNAL>() = order(u"Krmače"_s);
    callWindow(u"UpdateKZNAL"_s, RequestCode::Change, [&](ui::WindowController &c) {
        ui::FormWindow &form = asForm(c);
        QStringList prompts;
        for (const ui::FormField *f : form.fields())
            if (!f->rowHost() && !f->prompt().isEmpty())
                prompts << f->prompt();
        EXPECT_EQ(prompts, (QStringList{u"GODINA:"_s, u"TIP:"_s, u"RASA:"_s, u"VLASNIK:"_s, u"DATUM:"_s, u"CLAN 1:"_s,
                                        u"CLAN 2:"_s, u"CLAN 3:"_s, u"GOTOV"_s}));
        const ui::FormField *mark = form.field(svinje::KZNAL::Field::OZNAKA);
        ASSERT_TRUE(mark);
        ASSERT_TRUE(mark->rowHost());
        EXPECT_EQ(mark->rowHost(), form.field(svinje::KZNAL::Field::GODINA));
        for (const ui::FormField *f : form.fields())
            if (f->kind() == ui::FieldKind::Display)
                EXPECT_EQ(f->rowHost(), form.field(svinje::KZNAL::Field::SH_VLASNIKA));
    });
}

INSTANTIATE_TEST_SUITE_P(Engines, ShowWindows, HB_ENGINES);

} // namespace
} // namespace svinje_shows_test
