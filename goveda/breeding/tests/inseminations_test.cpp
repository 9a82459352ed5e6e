// Goveda's inseminations and natural matings on each engine: the three
// kinship warnings (letter case counts), the bull and the inseminator that
// must be found or picked, one insemination a day; the matings' list by sex,
// a new mating's service number and date, one period of a pair a day.

#include "windowdriver.h"

#include "goveda/breeding/inseminations.h"
#include "goveda/breeding/breedingprocedures.h"
#include "goveda/breeding/treatments.h"
#include "goveda/frame/tests/govedawindowtest.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/LECENJE.h"
#include "goveda_dict/tables/LECNAL.h"
#include "goveda_dict/tables/Majke.h"
#include "goveda_dict/tables/OSEMIZV.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/PRIPUST.h"

#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/core/clock.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include "platform/ui/list/recordlistview.h"

using namespace Qt::StringLiterals;

namespace {

using namespace goveda;
using ui::RequestCode;
using ui::ResponseCode;
using O = Osemen::F;

const qint32 kInseminationsDay = core::dayNumber(2024, 3, 1);

class GovedaInseminationsTest : public govedatest::WindowTest
{
protected:
    void prepare() override
    {
        own(&registerBreedingProcedures, {u"VidiMajke"_s});
        ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
        // The pickers hand back what the test chose, or nothing.
        program.remove(u"BrowseBikovi"_s);
        program.add(u"BrowseBikovi"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                    [this](const ui::ProcedureCall &call) {
                        ++bullPicks;
                        return pick<BIKOVI>(call, pickedBull, [](BIKOVI &b, const QString &v) { b.HB = v; },
                                            BIKOVI::Key::PO_HB);
                    });
        program.remove(u"BrowseOSEMIZV"_s);
        program.add(u"BrowseOSEMIZV"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                    [this](const ui::ProcedureCall &call) {
                        ++inseminatorPicks;
                        return pick<OSEMIZV>(call, pickedInseminator,
                                             [](OSEMIZV &o, const QString &v) { o.OSEMENITELJ = v; },
                                             OSEMIZV::Key::PO_OSEMENITELJ);
                    });
        program.add(u"VidiMajke"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                    [](const ui::ProcedureCall &) { return ResponseCode::Cancelled; });
        for (const char *hb : {"SIRE", "DAMSIRE", "OTHER", "HF"})
            bull(QString::fromLatin1(hb));
        datatest::insertRow<OSEMIZV>(*session, [](OSEMIZV &o) {
            o.OSEMENITELJ = u"Centar"_s;
            o.IMELICA = u"Petar Petrović"_s;
        });
        animal(u"DAM"_s, [](GRLA &g) { g.OTAC = u"DAMSIRE"_s; });
    }
    void finish() override
    {
        ui::ProcedureRegistry::program().remove(u"BrowseBikovi"_s);
        ui::ProcedureRegistry::program().remove(u"BrowseOSEMIZV"_s);
    }

    template<class R>
    static ResponseCode pick(const ui::ProcedureCall &call, const QString &chosen,
                             void (*set)(R &, const QString &), int key)
    {
        if (chosen.isEmpty())
            return ResponseCode::Cancelled;
        R &r = call.session->record<R>();
        r = R();
        set(r, chosen);
        return call.session->access<R>().open() && call.session->access<R>().fetch(key) ? ResponseCode::Completed
                                                                                        : ResponseCode::Cancelled;
    }

    void bull(const QString &hb)
    {
        datatest::insertRow<BIKOVI>(*session, [&](BIKOVI &b) {
            b.HB = hb;
            b.IME_BIKA = u"Bik "_s + hb;
        });
    }
    void animal(const QString &id, const std::function<void(GRLA &)> &more = {})
    {
        datatest::insertRow<GRLA>(*session, [&](GRLA &g) {
            g.IDG = id;
            if (more)
                more(g);
        });
    }
    // Loads the animal into the form session's buffer, as the animal list does.
    void current(const QString &id)
    {
        windows->access<GRLA>().clearBuffer();
        windows->record<GRLA>().IDG = id;
        ASSERT_TRUE(windows->access<GRLA>().open());
        ASSERT_TRUE(windows->access<GRLA>().fetch(GRLA::Key::Po_IDG));
    }
    // An animal of sire SIRE and dam DAM, made current.
    void cow(const QString &id, const std::function<void(GRLA &)> &more = {})
    {
        animal(id, [&](GRLA &g) {
            g.OTAC = u"SIRE"_s;
            g.IDM = u"DAM"_s;
            if (more)
                more(g);
        });
        current(id);
    }

    static QString dayText(qint32 d) { return core::Picture::cached(u"@D5"_s).format(d); }

    // A new insemination of the current animal; true when stored.
    bool insert(const QString &bullHb, qint32 day, const QString &inseminator = {})
    {
        bool saved = false;
        windows->record<Osemen>() = Osemen();
        run<UpdateOsemen>(u"UpdateOsemen"_s, RequestCode::Insert, [&](UpdateOsemen &form) {
            enter(form, O::BIK_OS, bullHb);
            enter(form, O::DATUM_O, dayText(day));
            if (!inseminator.isEmpty())
                enter(form, O::NAZIVIZVODJACA, inseminator);
            saved = form.pressOk();
        });
        return saved;
    }

    QStringList kinship() const
    {
        QStringList out;
        for (const ui::MessageRequest &m : messages->messages())
            if (m.text.startsWith(u"Bik je isti"_s))
                out << m.text;
        out.removeDuplicates();   // OK tells them again
        return out;
    }

    QString pickedBull;
    QString pickedInseminator;
    int bullPicks = 0;
    int inseminatorPicks = 0;
};

INSTANTIATE_TEST_SUITE_P(Engines, GovedaInseminationsTest, HB_ENGINES);

// The animal's sire, the dam's sire from the dam's row, the dam's sire kept
// on the animal, alone and together; letter case counts.
TEST_P(GovedaInseminationsTest, KinshipWarningsInOrderWithLetterCase)
{
    const struct Case {
        const char *id, *bull, *moHb, *sire;
        QStringList expected;
    } cases[] = {
        {"K1", "SIRE", "", "SIRE", {u"Bik je isti kao kod majke !"_s}},
        {"K2", "DAMSIRE", "DAMSIRE", "SIRE",
         {u"Bik je isti kao kod babe !"_s, u"Bik je isti kao kod babe ! (MO_HB)"_s}},
        {"K3", "DAMSIRE", "", "SIRE", {u"Bik je isti kao kod babe !"_s}},
        {"K4", "OTHER", "OTHER", "SIRE", {u"Bik je isti kao kod babe ! (MO_HB)"_s}},
        {"K5", "DAMSIRE", "DAMSIRE", "DAMSIRE",
         {u"Bik je isti kao kod majke !"_s, u"Bik je isti kao kod babe !"_s,
          u"Bik je isti kao kod babe ! (MO_HB)"_s}},
        {"K6", "OTHER", "", "SIRE", {}},
        {"K7", "HF", "", "hf", {}},
    };
    int n = 0;
    for (const Case &c : cases) {
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(1);
        cow(QString::fromLatin1(c.id), [&](GRLA &g) {
            g.MO_HB = QString::fromLatin1(c.moHb);
            g.OTAC = QString::fromLatin1(c.sire);
        });
        EXPECT_TRUE(insert(QString::fromLatin1(c.bull), kInseminationsDay + n++)) << c.id;
        EXPECT_EQ(kinship(), c.expected) << c.id;
        for (const ui::MessageRequest &m : messages->messages())
            if (m.text.startsWith(u"Bik je isti"_s)) {
                EXPECT_TRUE(m.beep) << c.id;
            }
    }
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {Osemen}"_s), QStringList{u"7"_s});
}

// A blank or unknown bull opens the picker: a cancelled pick refuses the
// row (and a blank bull warns of nothing); a pick is stored. The inseminator
// alike, found in any letter case, never filling the person.
TEST_P(GovedaInseminationsTest, BullAndInseminatorMustBeFoundOrPicked)
{
    cow(u"P1"_s, [](GRLA &g) { g.MO_HB = u""_s; });
    EXPECT_FALSE(insert(QString(), kInseminationsDay));
    EXPECT_GE(bullPicks, 1);
    EXPECT_TRUE(kinship().isEmpty());
    EXPECT_FALSE(insert(u"NOBULL"_s, kInseminationsDay));
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {Osemen}"_s), QStringList{u"0"_s});
    pickedBull = u"OTHER"_s;
    EXPECT_TRUE(insert(u"NOBULL"_s, kInseminationsDay));

    EXPECT_FALSE(insert(u"OTHER"_s, kInseminationsDay + 1, u"Nepoznat"_s));
    EXPECT_GE(inseminatorPicks, 1);
    const int picks = inseminatorPicks;
    EXPECT_TRUE(insert(u"OTHER"_s, kInseminationsDay + 1, u"centar"_s));
    EXPECT_EQ(inseminatorPicks, picks);
    pickedInseminator = u"Centar"_s;
    EXPECT_TRUE(insert(u"OTHER"_s, kInseminationsDay + 2, u"Nepoznat"_s));
    EXPECT_EQ(rows(u"SELECT DATUM_O - :d, BIK_OS, NAZIVIZVODJACA, IMELICA FROM {Osemen} ORDER BY DATUM_O"_s,
                   {{u"d"_s, kInseminationsDay}}),
              (QStringList{u"0|OTHER||"_s, u"1|OTHER|Centar|"_s, u"2|OTHER|Centar|"_s}));
}

TEST_P(GovedaInseminationsTest, OneInseminationADay)
{
    cow(u"D1"_s);
    EXPECT_TRUE(insert(u"OTHER"_s, kInseminationsDay));
    EXPECT_FALSE(insert(u"SIRE"_s, kInseminationsDay));
    EXPECT_TRUE(insert(u"SIRE"_s, kInseminationsDay + 1));
    EXPECT_EQ(rows(u"SELECT IDG, BIK_OS FROM {Osemen} ORDER BY DATUM_O"_s),
              (QStringList{u"D1|OTHER"_s, u"D1|SIRE"_s}));
}

// An insemination is not saved without its date: OK names the field.
TEST_P(GovedaInseminationsTest, AnInseminationNeedsItsDate)
{
    cow(u"D1"_s);
    bool saved = true;
    windows->record<Osemen>() = Osemen();
    run<UpdateOsemen>(u"UpdateOsemen"_s, RequestCode::Insert, [&](UpdateOsemen &form) {
        enter(form, O::BIK_OS, u"OTHER"_s);
        saved = form.pressOk();
    });
    EXPECT_FALSE(saved);
    EXPECT_TRUE(messageTexts().contains(u"Polje DATUM O mora da se popuni."_s)) << messageTexts().join(u'|').toStdString();
    EXPECT_EQ(rows(u"SELECT IDG FROM {Osemen}"_s), QStringList());
}

// The list names its animal, its identifier whole in 14 characters, and
// holds only that animal's inseminations.
TEST_P(GovedaInseminationsTest, TheListShowsItsAnimal)
{
    cow(u"D2"_s);
    EXPECT_TRUE(insert(u"OTHER"_s, kInseminationsDay));
    cow(u"RS123456789014"_s);
    EXPECT_TRUE(insert(u"SIRE"_s, kInseminationsDay));
    EXPECT_TRUE(insert(u"SIRE"_s, kInseminationsDay + 1));
    run<ui::ListWindow>(u"BrowseOsemen"_s, RequestCode::None, [&](ui::ListWindow &list) {
        const QLabel *animal = list.widget()->findChild<QLabel *>(u"animal"_s);
        ASSERT_TRUE(animal);
        EXPECT_EQ(animal->text().trimmed(), u"RS123456789014"_s);
        EXPECT_EQ(list.list()->rowCount(), 2);
    });
}

// The inseminators' picker keeps the names that hold the typed text
// anywhere, in any letter case; an empty text shows them all again.
TEST_P(GovedaInseminationsTest, InseminatorsFilteredByTheTextTyped)
{
    for (const char *name : {"Petrović", "OVCAR", "Novak", "Marko"})
        datatest::insertRow<OSEMIZV>(*session, [&](OSEMIZV &o) { o.OSEMENITELJ = QString::fromUtf8(name); });
    ui::ProcedureRegistry mine;
    registerBreedingProcedures(mine);
    ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
    program.remove(u"BrowseOSEMIZV"_s);
    program.add(*mine.find(u"BrowseOSEMIZV"_s));
    run<ui::ListWindow>(u"BrowseOSEMIZV"_s, RequestCode::Select, [](ui::ListWindow &list) {
        EXPECT_EQ(list.list()->rowCount(), 5);
        list.locator()->setText(u"ov"_s);
        emit list.locator()->textEdited(u"ov"_s);
        EXPECT_EQ(list.list()->rowCount(), 3);
        list.locator()->setText(QString());
        emit list.locator()->textEdited(QString());
        EXPECT_EQ(list.list()->rowCount(), 5);
    });
}

// "M" opens the bull's matings, any other sex the female's.
TEST_P(GovedaInseminationsTest, MatingsListBySex)
{
    const struct Case {
        const char *id, *sex, *title;
    } cases[] = {{"M1", "M", "BIK: PRIPUSTI"}, {"F1", "Z", "KRAVA/JUNICA: PRIPUSTI"}, {"F2", "", "KRAVA/JUNICA: PRIPUSTI"}};
    for (const Case &c : cases) {
        animal(QString::fromLatin1(c.id), [&](GRLA &g) { g.POL = QString::fromLatin1(c.sex); });
        current(QString::fromLatin1(c.id));
        QString title;
        QString shown;
        run<ui::ListWindow>(u"PripustPoPolu"_s, RequestCode::None, [&](ui::ListWindow &list) {
            title = list.window()->windowTitle();
            if (const QLabel *animal = list.widget()->findChild<QLabel *>(u"animal"_s))
                shown = animal->text().trimmed();
        });
        EXPECT_EQ(title, QString::fromUtf8(c.title)) << c.id;
        EXPECT_EQ(shown, QString::fromLatin1(c.id));   // the animal the list belongs to
    }
}

// A new mating is the bull's, service 1, dated on its period's first day;
// a second period of the pair starting that day is refused.
TEST_P(GovedaInseminationsTest, NewMatingTakesThePeriodsFirstDay)
{
    animal(u"BULL"_s, [](GRLA &g) { g.POL = u"M"_s; });
    animal(u"COW"_s);
    current(u"BULL"_s);
    auto mating = [&](qint32 from, qint32 to, const QString &female = u"COW"_s) {
        bool saved = false;
        windows->record<PRIPUST>() = PRIPUST();
        run<UpdatePRIPUST>(u"UpdatePRIPUST"_s, RequestCode::Insert, [&](UpdatePRIPUST &form) {
            enter(form, PRIPUST::F::ID_KRAVE, female);
            enter(form, PRIPUST::F::DATUM, dayText(kInseminationsDay + 100));
            enter(form, PRIPUST::F::ODDANA, dayText(from));
            enter(form, PRIPUST::F::DODANA, dayText(to));
            saved = form.pressOk();
        });
        return saved;
    };
    EXPECT_TRUE(mating(kInseminationsDay, kInseminationsDay + 20));
    EXPECT_FALSE(mating(kInseminationsDay, kInseminationsDay + 40));
    EXPECT_TRUE(mating(kInseminationsDay + 30, kInseminationsDay + 10));   // stored as typed
    // A female not in the register and not picked (the picker cancelled) is not stored.
    EXPECT_FALSE(mating(kInseminationsDay + 60, kInseminationsDay + 70, u"NOCOW"_s));
    EXPECT_EQ(rows(u"SELECT IDG, ID_KRAVE, REDBR, DATUM - :d, ODDANA - :d, DODANA - :d FROM {PRIPUST} ORDER BY DATUM"_s,
                   {{u"d"_s, kInseminationsDay}}),
              (QStringList{u"BULL|COW|1|0|0|20"_s, u"BULL|COW|1|30|30|10"_s}));
}

// The serial number is unique within the animal; a new finding is added to
// its list on yes, a declined one is cleared and the row is not stored.
TEST_P(GovedaInseminationsTest, TreatmentsNumberedWithinTheAnimalAndGrowTheirLists)
{
    animal(u"T2"_s);
    cow(u"T1"_s);
    auto treatment = [&](int rb, const QString &finding, int answer) {
        bool saved = false;
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(answer);
        windows->record<LECENJE>() = LECENJE();
        run<UpdateLECENJE>(u"UpdateLECENJE"_s, RequestCode::Insert, [&](UpdateLECENJE &form) {
            enter(form, LECENJE::F::RB, QString::number(rb));
            enter(form, LECENJE::F::DATUM, dayText(kInseminationsDay + rb));
            form.findingBox()->setEditText(finding);
            form.treatmentBox()->setEditText(u"Antibiotik"_s);
            saved = form.pressOk();
            if (answer != 1) {
                EXPECT_TRUE(form.findingBox()->currentText().isEmpty());
            }
        });
        return saved;
    };
    EXPECT_TRUE(treatment(1, u"Mastitis"_s, 1));
    ASSERT_FALSE(messages->messages().isEmpty());
    EXPECT_TRUE(messages->messages().first().text.startsWith(u"Record match not found, do you wish to add a new one?"_s));
    EXPECT_FALSE(treatment(1, u"mastitis"_s, 1));
    EXPECT_FALSE(treatment(2, u"Šepavost"_s, 2));
    EXPECT_TRUE(treatment(2, u"mastitis"_s, 1));
    current(u"T2"_s);
    EXPECT_TRUE(treatment(1, u"Mastitis"_s, 1));
    EXPECT_EQ(rows(u"SELECT IDG, RB, NALAZ, LECENJE FROM {LECENJE} ORDER BY IDG, RB"_s),
              (QStringList{u"T1|1|Mastitis|Antibiotik"_s, u"T1|2|Mastitis|Antibiotik"_s, u"T2|1|Mastitis|Antibiotik"_s}));
    EXPECT_EQ(rows(u"SELECT NALAZ FROM {LECNAL}"_s), QStringList{u"Mastitis"_s});
    EXPECT_EQ(rows(u"SELECT TERAPIJA FROM {LECTER}"_s), QStringList{u"Antibiotik"_s});
}

// A treatment of an animal with a whole 14-character identifier is stored
// under that identifier, which the form shows whole.
TEST_P(GovedaInseminationsTest, TreatmentKeepsTheWholeIdentifier)
{
    const QString id = u"RS123456789012"_s;
    cow(id);
    messages.reset();
    messages = std::make_unique<ui::MessageRecorder>(1);
    windows->record<LECENJE>() = LECENJE();
    bool saved = false;
    QString shown;
    run<UpdateLECENJE>(u"UpdateLECENJE"_s, RequestCode::Insert, [&](UpdateLECENJE &form) {
        shown = form.field(LECENJE::F::IDG)->displayText();
        enter(form, LECENJE::F::RB, u"1"_s);
        form.findingBox()->setEditText(u"Mastitis"_s);
        saved = form.pressOk();
    });
    EXPECT_TRUE(saved) << messageTexts().join(u'|').toStdString();
    EXPECT_EQ(shown.trimmed(), id);
    EXPECT_EQ(rows(u"SELECT IDG FROM {LECENJE}"_s), QStringList{id});
}

// A finding the database refuses to add is told in Serbian with the engine's
// words after; the typed text stays in its combo, the form stays open and
// neither the treatment nor the finding is stored.
TEST_P(GovedaInseminationsTest, RefusedNewFindingIsToldAndKeptInTheForm)
{
    cow(u"T1"_s);
    ASSERT_TRUE(session->access<LECNAL>().open());
    refuseStatements(u"LECNAL"_s, u"INSERT"_s);
    messages.reset();
    messages = std::make_unique<ui::MessageRecorder>(1);
    windows->record<LECENJE>() = LECENJE();
    bool saved = true;
    run<UpdateLECENJE>(u"UpdateLECENJE"_s, RequestCode::Insert, [&](UpdateLECENJE &form) {
        enter(form, LECENJE::F::RB, u"1"_s);
        form.findingBox()->setEditText(u"Mastitis"_s);
        saved = form.pressOk();
        EXPECT_EQ(form.findingBox()->currentText(), u"Mastitis"_s);
    });
    EXPECT_FALSE(saved);
    const QStringList told = messageTexts().filter(u"šifarnik"_s);
    ASSERT_FALSE(told.isEmpty()) << messageTexts().join(u'|').toStdString();
    const QStringList lines = told.first().split(u'\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], u"Tekst „Mastitis“ nije dodat u šifarnik polja NALAZ. Tekst je ostao u polju; proverite vezu "
                        "sa bazom i pokušajte ponovo."_s);
    EXPECT_TRUE(lines[1].contains(u"refused"_s)) << lines[1].toStdString();
    EXPECT_TRUE(rows(u"SELECT IDG FROM {LECENJE}"_s).isEmpty());
    EXPECT_TRUE(rows(u"SELECT NALAZ FROM {LECNAL}"_s).isEmpty());
}

// "LEČENJE": the animal's identifier above its treatments, by serial number,
// in the columns RB, DATUM, NALAZ, LECENJE, with "&ISPIS" on a button and in
// the pop-up menu, offered also for an animal without treatments.
TEST_P(GovedaInseminationsTest, TreatmentsListShowsTheAnimalAndItsTreatments)
{
    for (const char *id : {"T1", "T2"})
        for (int rb : {2, 1})
            datatest::insertRow<LECENJE>(*session, [&](LECENJE &l) {
                l.IDG = QString::fromLatin1(id);
                l.RB = quint16(rb);
                l.DATUM = kInseminationsDay + rb;
                l.NALAZ = u"Nalaz %1"_s.arg(rb);
            });
    cow(u"T1"_s);
    run<ui::ListWindow>(u"BrowseLecenje"_s, RequestCode::None, [&](ui::ListWindow &w) {
        const QLabel *id = w.widget()->findChild<QLabel *>(u"IDG"_s);
        ASSERT_TRUE(id);
        EXPECT_EQ(id->text().trimmed(), u"T1"_s);
        ui::RecordListView &grid = *w.list();
        ASSERT_EQ(grid.rowCount(), 2);
        QStringList headers;
        for (int i = 0; i < grid.model()->columnCount(); ++i)
            headers << grid.model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        EXPECT_EQ(headers, (QStringList{u"RB"_s, u"DATUM"_s, u"NALAZ"_s, u"LECENJE"_s}));
        EXPECT_EQ(grid.model()->index(0, 2).data().toString().trimmed(), u"Nalaz 1"_s);
        EXPECT_EQ(w.tabs()->tabText(0), u"&1) RB"_s);
        ASSERT_TRUE(w.button(u"print"_s));
        EXPECT_EQ(w.button(u"print"_s)->text().remove(u'&'), u"ISPIS"_s);   // its mnemonic moves off "&Insert"'s
        EXPECT_EQ(w.menuActions().size(), 1);
    });
    // An animal without treatments: an empty list whose sheet can still be printed.
    cow(u"T3"_s);
    run<ui::ListWindow>(u"BrowseLecenje"_s, RequestCode::None, [&](ui::ListWindow &w) {
        EXPECT_TRUE(w.list()->isEmpty());
        ASSERT_TRUE(w.button(u"print"_s));
        EXPECT_TRUE(w.button(u"print"_s)->isEnabled());
    });
}

// Every insemination of every animal, whether the animal is known or not.
TEST_P(GovedaInseminationsTest, AllInseminationsOfTheOrganisation)
{
    animal(u"RS100"_s, [](GRLA &g) { g.IME_GRLA = u"Mila"_s; });
    for (int i = 0; i < 3; ++i)
        datatest::insertRow<Osemen>(*session, [&](Osemen &o) {
            o.IDG = i == 2 ? u"RS200"_s : u"RS100"_s;
            o.DATUM_O = kInseminationsDay + i;
            o.BIK_OS = u"OTHER"_s;
        });
    int shown = -1;
    run<ui::ListWindow>(u"SvaOsemen"_s, RequestCode::None, [&](ui::ListWindow &list) { shown = list.list()->rowCount(); });
    EXPECT_EQ(shown, 3);
    // "&ISPIS" hands the list's query to the print for that run only.
    QStringList handed;
    ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
    program.remove(u"IspisSvihOsemen"_s);
    program.add(u"IspisSvihOsemen"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                [&](const ui::ProcedureCall &call) {
                    handed << call.handed.query;
                    return ResponseCode::Completed;
                });
    run<ui::ListWindow>(u"SvaOsemen"_s, RequestCode::None, [&](ui::ListWindow &list) {
        ASSERT_TRUE(list.setQuery(u"OSE:IDG = 'RS200'"_s));
        EXPECT_EQ(list.list()->rowCount(), 1);
        for (int i = 0; i < list.declaration().actions.size(); ++i)
            if (list.declaration().actions[i].text == "&ISPIS"_L1)
                list.runAction(i);
        EXPECT_EQ(uitest::handedToNextCall(list.call()).query, QString());
    });
    EXPECT_EQ(handed, QStringList{u"OSE:IDG = 'RS200'"_s});
}

// The bull's matings as text: each female with her herd-book data and her
// sire (blank name and breed when the sire is not in the register), all of
// them or those of the list's query.
TEST_P(GovedaInseminationsTest, MatingPrintWithAndWithoutQuery)
{
    core::FixedClock clock(QDateTime(QDate(2016, 3, 1), QTime(9, 30)));
    core::ClockOverride fixed(clock);
    animal(u"BULL"_s, [](GRLA &g) {
        g.POL = u"M"_s;
        g.IME_GRLA = u"Bruno"_s;
    });
    datatest::insertRow<BIKOVI>(*session, [](BIKOVI &b) {
        b.HB = u"SIREHB"_s;
        b.IME_BIKA = u"Vihor"_s;
        b.RASA = u"ANGUS"_s;
    });
    animal(u"COW1"_s, [](GRLA &g) {
        g.HB = u"HB111"_s;
        g.OTAC = u"SIREHB"_s;
        g.RASA = u"LIMUZIN"_s;
    });
    animal(u"COW2"_s, [](GRLA &g) { g.OTAC = u"UNKNOWN9"_s; });
    for (const auto &[cow, day] : {std::pair{u"COW1"_s, kInseminationsDay}, std::pair{u"COW2"_s, kInseminationsDay + 10}})
        datatest::insertRow<PRIPUST>(*session, [&](PRIPUST &p) {
            p.IDG = u"BULL"_s;
            p.ID_KRAVE = cow;
            p.DATUM = day;
            p.ODDANA = day;
            p.REDBR = 1;
        });
    current(u"BULL"_s);
    // The organisation's name, address and place head the page, each cut to 64 characters.
    state->setSetting(u"NAZIVFIRME"_s, u"PSS Šabac"_s);
    state->setSetting(u"ADRESA"_s, QString(70, u'A'));
    state->setSetting(u"MESTO"_s, u"Šabac"_s);
    auto print = [&](const QString &query) {
        MatingPrint p(*windows, query);
        EXPECT_EQ(p.controller().progressTitle(), u"Report PRIPUST"_s);
        report::TextRenderer text;
        p.controller().setFixedOutput(&text);
        EXPECT_EQ(p.controller().run(p.request()), report::ReportOutcome::Completed);
        return text.text();
    };
    const QString all = print(QString());
    EXPECT_TRUE(all.contains(u"EVIDENCIJA O PRIRODNOM PARENJU"_s));
    EXPECT_TRUE(all.contains(u"Bruno"_s));
    for (const char *text : {"COW1", "HB111", "LIMUZIN", "SIREHB", "Vihor", "ANGUS", "COW2", "UNKNOWN9"})
        EXPECT_TRUE(all.contains(QString::fromLatin1(text))) << text;
    EXPECT_LT(all.indexOf(u"COW1"_s), all.indexOf(u"COW2"_s));
    report::testing::expectMatchesGolden(all, QStringLiteral(HERDBOOK_TEST_DATA "/matingprint.txt"));
    const QString one = print(u"PRI:ID_KRAVE = 'COW2'"_s);
    EXPECT_TRUE(one.contains(u"COW2"_s));
    EXPECT_FALSE(one.contains(u"COW1"_s));
    EXPECT_FALSE(one.contains(u"Vihor"_s));
}

} // namespace
