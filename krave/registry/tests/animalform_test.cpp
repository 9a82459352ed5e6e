// The animal form on each engine: the lifetime totals of a culled cow, the
// linear scores entered on every breed tab, and the form as a new database
// meets it (no lists of owners, bulls or dams in the program yet).

#include "windowdriver.h"
#include "registrytestsupport.h"

#include "krave/codelists/codelistregistration.h"
#include "krave/registry/browsegrla.h"
#include "krave/frame/tests/kravewindowtest.h"
#include "krave/registry/registryprocedures.h"
#include "krave/registry/updategrla.h"
#include "families/cattle/dictionary/linearscores.h"
#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/BOKSOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/HIDOVI.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/Rase.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/fieldvalue.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabWidget>

namespace {

using namespace krave;
using F = GRLA::Field;
using ui::RequestCode;
using ui::ResponseCode;

class AnimalFormTest : public kravetest::WindowTestOn<registrytest::RegistryEngineTest>
{
protected:
    using WindowFixture::run;

    void prepare() override
    {
        // Only the registry's own procedures: the owners', bulls' and dams'
        // lists are not in the program yet.
        own(&registerRegistryProcedures);
        for (const char *n : {"BrowseVLASNICI", "BrowseBikovi", "VidiMajke", "BrowseRase", "BrowseKnjige",
                              "IzaberiABIKOVI", "BrowseRIZL"})
            ui::ProcedureRegistry::program().remove(QString::fromLatin1(n));

        // The pen "." of animals kept in no pen, as every start of the program makes it.
        {
            data::TableAccess &pens = session->access<BOKSOVI>();
            ASSERT_TRUE(pens.open());
            session->record<BOKSOVI>() = BOKSOVI();
            session->record<BOKSOVI>().SIFRABOKSA = QStringLiteral(".");
            ASSERT_TRUE(pens.insert());
        }
        if (!seeded())
            return;
        herd.place(QStringLiteral("00001"), QStringLiteral("Čačak"));
        herd.owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("00001"));
        for (const char *breed : {"HF", "SIM", "BS"}) {
            data::TableAccess &a = session->access<Rase>();
            ASSERT_TRUE(a.open());
            session->record<Rase>() = Rase();
            session->record<Rase>().RASA = QString::fromLatin1(breed);
            ASSERT_TRUE(a.insert());
        }
    }

    // The place, owner and breeds most cases need.
    virtual bool seeded() const { return true; }

    // Calls the animal form as a list does and acts on its open window.
    ResponseCode run(RequestCode request, const std::function<void(UpdateGRLA &)> &act)
    {
        return run<UpdateGRLA>(QStringLiteral("UpdateGRLA"), request, act);
    }

    void position(const QString &id)
    {
        windows->record<GRLA>().IDG = id;
        ASSERT_TRUE(windows->access<GRLA>().open());
        ASSERT_TRUE(windows->access<GRLA>().fetch(GRLA::Key::Po_IDG));
    }

    void addEvent(const QString &recid, const QString &id, qint32 calving, int parity, qint32 insemination = 0,
                  qint32 check = 0)
    {
        data::TableAccess &a = session->access<Promene>();
        ASSERT_TRUE(a.open());
        Promene &p = session->record<Promene>();
        p = Promene();
        p.RECID = recid;
        p.IDG = id;
        p.DATUM_T = calving;
        p.PARITET = qint16(parity);
        p.DATUM_O = insemination;
        p.DATUM_K = check;
        ASSERT_TRUE(a.insert());
    }


    // The control of `field` on tab `tab` of the form.
    static ui::FormField *onTab(UpdateGRLA &form, int tab, int field)
    {
        QWidget *page = form.tabs()->widget(tab);
        for (ui::FormField *f : form.fields()) {
            if (f->fieldIndex() == field && f->ref().table == &GRLA::def() && f->widget() &&
                page->isAncestorOf(f->widget()))
                return f;
        }
        return nullptr;
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, AnimalFormTest, REGISTRY_ENGINES);

// A row of the events is a calving only when its calving date is set: an
// insemination or a pregnancy check (date 0) neither counts as a calf nor
// gives its parity.
TEST_P(AnimalFormTest, LifetimeTotalsOfACulledCowCountOnlyCalvings)
{
    const qint32 d = core::dayNumber(2022, 1, 1);
    const struct Case {
        const char *id;
        std::function<void()> events;
        int calves, parity;
    } cases[] = {
        {"ONE", [&] { addEvent(QStringLiteral("1"), QStringLiteral("ONE"), d, 1); }, 1, 1},
        {"INSEM", [&] { addEvent(QStringLiteral("2"), QStringLiteral("INSEM"), 0, 3, d); }, 0, 0},
        {"CHECK", [&] { addEvent(QStringLiteral("3"), QStringLiteral("CHECK"), 0, 2, 0, d); }, 0, 0},
        {"NONE", [] {}, 0, 0},
        {"TWO",
         [&] {
             addEvent(QStringLiteral("4"), QStringLiteral("TWO"), d, 1);
             addEvent(QStringLiteral("5"), QStringLiteral("TWO"), d + 400, 2);
             addEvent(QStringLiteral("6"), QStringLiteral("TWO"), 0, 7, d + 500);   // inseminated after
         },
         2, 2},
    };
    for (const Case &c : cases) {
        const QString id = QString::fromLatin1(c.id);
        herd.animal(id, {}, [&](GRLA &g) {
            g.STATUS = QStringLiteral("I");
            g.DATIM_IZLUCENJA = d + 900;
            g.SH_VLASNIKA = QStringLiteral("0001");
            g.UKTELADI = 9;
            g.UKTELENJA = 9;
        });
        c.events();
        position(id);
        EXPECT_EQ(run(RequestCode::Change, [](UpdateGRLA &form) { EXPECT_TRUE(form.pressOk()); }), ResponseCode::Completed)
            << c.id;
        EXPECT_EQ(animalValue(id, QStringLiteral("UKTELADI")).toInt(), c.calves) << c.id;
        EXPECT_EQ(animalValue(id, QStringLiteral("UKTELENJA")).toInt(), c.parity) << c.id;
    }
}

// A culled cow whose lactations cannot be read is not saved with totals that
// were never counted: OK is refused with what happened and the engine's
// words, the typed values stay in the form, and the stored totals are kept.
TEST_P(AnimalFormTest, CulledCowWhoseLactationsCannotBeReadIsNotSaved)
{
    const qint32 d = core::dayNumber(2022, 1, 1);
    herd.animal(QStringLiteral("GONE"), {}, [&](GRLA &g) {
        g.STATUS = QStringLiteral("I");
        g.DATIM_IZLUCENJA = d;
        g.SH_VLASNIKA = QStringLiteral("0001");
        g.UKLAKT = 4;
        g.UKTELADI = 5;
        g.UKMLEKA = 30000;
    });
    addEvent(QStringLiteral("1"), QStringLiteral("GONE"), d - 400, 1);
    // Opened first on the form's session, so that the open does not add the column back.
    ASSERT_TRUE(windows->access<ZLaktac>().open());
    exec(QStringLiteral("ALTER TABLE {ZLaktac} RENAME COLUMN LIT TO NEDOSTUPNA"));
    position(QStringLiteral("GONE"));
    const ResponseCode r = run(RequestCode::Change, [&](UpdateGRLA &form) {
        type(form.field(F::NAPOMENA), QStringLiteral("prodata"));
        EXPECT_FALSE(form.pressOk());
        EXPECT_EQ(form.record<GRLA>().UKLAKT, 4);
        EXPECT_EQ(form.record<GRLA>().UKTELADI, 5);
        EXPECT_EQ(form.record<GRLA>().NAPOMENA.trimmed(), QStringLiteral("prodata"));
        form.pressCancel();
    });
    exec(QStringLiteral("ALTER TABLE {ZLaktac} RENAME COLUMN NEDOSTUPNA TO LIT"));
    EXPECT_EQ(r, ResponseCode::Cancelled);
    const QStringList told = messageTexts().filter(QStringLiteral("Grlo nije upisano: laktacije i telenja"));
    ASSERT_EQ(told.size(), 1) << messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(told.first().contains(QStringLiteral("NEDOSTUPNA")) || told.first().contains(QStringLiteral("LIT")))
        << told.first().toStdString();
    EXPECT_EQ(animalValue(QStringLiteral("GONE"), QStringLiteral("UKLAKT")).toInt(), 4);
    EXPECT_EQ(animalValue(QStringLiteral("GONE"), QStringLiteral("UKMLEKA")).toInt(), 30000);
    EXPECT_TRUE(animalValue(QStringLiteral("GONE"), QStringLiteral("NAPOMENA")).toString().trimmed().isEmpty());

    // Readable again, the same OK counts and saves.
    EXPECT_EQ(run(RequestCode::Change, [](UpdateGRLA &form) { EXPECT_TRUE(form.pressOk()); }), ResponseCode::Completed);
    EXPECT_EQ(animalValue(QStringLiteral("GONE"), QStringLiteral("UKLAKT")).toInt(), 0);
    EXPECT_EQ(animalValue(QStringLiteral("GONE"), QStringLiteral("UKTELADI")).toInt(), 1);
}

// A new animal's calving that cannot be read is told, fills nothing, and the
// animal typed by hand is saved all the same.
TEST_P(AnimalFormTest, CalvingOfANewAnimalThatCannotBeReadIsToldAndFillsNothing)
{
    addEvent(QStringLiteral("1"), QStringLiteral("DAM1"), core::dayNumber(2024, 5, 6), 1);
    exec(QStringLiteral("UPDATE {Promene} SET ID_TELETA = 'CALF77', TBRT = 'TT77' WHERE RECID = '1'"));
    ASSERT_TRUE(windows->access<Promene>().open());
    exec(QStringLiteral("ALTER TABLE {Promene} RENAME COLUMN TBRT TO NEDOSTUPNA"));
    const ResponseCode r = run(RequestCode::Insert, [&](UpdateGRLA &form) {
        type(form.field(F::IDG), QStringLiteral("CALF77"));
        EXPECT_TRUE(form.record<GRLA>().TETOVIR_GR.isEmpty());
        EXPECT_TRUE(form.record<GRLA>().IDM.isEmpty());
        type(form.field(F::SH_VLASNIKA), QStringLiteral("0001"));
        type(form.field(F::RASA), QStringLiteral("HF"));
        EXPECT_TRUE(form.pressOk());
    });
    exec(QStringLiteral("ALTER TABLE {Promene} RENAME COLUMN NEDOSTUPNA TO TBRT"));
    EXPECT_EQ(r, ResponseCode::Completed);
    const QStringList told = messageTexts().filter(QStringLiteral("Telenje u kome je ovo grlo rođeno nije pročitano"));
    ASSERT_EQ(told.size(), 1) << messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(told.first().contains(QStringLiteral("TBRT"), Qt::CaseInsensitive)) << told.first().toStdString();
    EXPECT_EQ(animalValue(QStringLiteral("CALF77"), QStringLiteral("RASA")).toString().trimmed(), QStringLiteral("HF"));
}

// A new animal filled from its calving keeps what the user typed over the
// filled values: OK does not fill it again, nor tell "Muško grlo!" again.
TEST_P(AnimalFormTest, NewAnimalFilledFromItsCalvingKeepsWhatIsTypedAfterwards)
{
    addEvent(QStringLiteral("1"), QStringLiteral("DAM1"), core::dayNumber(2024, 5, 6), 1);
    exec(QStringLiteral("UPDATE {Promene} SET ID_TELETA = 'CALF77', TBRT = 'TT77', IME_GRLA = 'Tele', POL = 'M',"
                        " RASA = 'HF' WHERE RECID = '1'"));
    const ResponseCode r = run(RequestCode::Insert, [&](UpdateGRLA &form) {
        type(form.field(F::IDG), QStringLiteral("CALF77"));
        EXPECT_EQ(form.record<GRLA>().TETOVIR_GR.trimmed(), QStringLiteral("TT77"));
        type(form.field(F::TETOVIR_GR), QStringLiteral("TT78"));
        type(form.field(F::IME_GRLA), QStringLiteral("Milka"));
        type(form.field(F::DATUM), QStringLiteral("07.05.24"));
        type(form.field(F::SH_VLASNIKA), QStringLiteral("0001"));
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(r, ResponseCode::Completed) << messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(animalValue(QStringLiteral("CALF77"), QStringLiteral("TETOVIR_GR")).toString().trimmed(), QStringLiteral("TT78"));
    EXPECT_EQ(animalValue(QStringLiteral("CALF77"), QStringLiteral("IME_GRLA")).toString().trimmed(), QStringLiteral("Milka"));
    EXPECT_EQ(animalValue(QStringLiteral("CALF77"), QStringLiteral("DATUM")).toInt(), core::dayNumber(2024, 5, 7));
    EXPECT_EQ(animalValue(QStringLiteral("CALF77"), QStringLiteral("IDM")).toString().trimmed(), QStringLiteral("DAM1"));
    EXPECT_EQ(messageTexts().filter(QStringLiteral("Muško grlo!")).size(), 1);
}

// A user who is not an administrator opens an animal only once its owner's
// assistant is read: a read that fails is told as such, not as a refusal of
// rights, and the form does not open.
TEST_P(AnimalFormTest, OwnersAssistantThatCannotBeReadIsToldNotRefused)
{
    herd.animal(QStringLiteral("MINE"), {}, [](GRLA &g) { g.SH_VLASNIKA = QStringLiteral("0001"); });
    ASSERT_TRUE(windows->access<Asist>().open());
    windows->access<Asist>().close();
    exec(QStringLiteral("ALTER TABLE {Asist} RENAME COLUMN NAZIV TO NEDOSTUPNA"));
    state->setLogin({QStringLiteral("1"), QStringLiteral("Prvi"), false, true});
    position(QStringLiteral("MINE"));
    bool opened = false;
    const ResponseCode r = run(RequestCode::Change, [&](UpdateGRLA &) { opened = true; });
    exec(QStringLiteral("ALTER TABLE {Asist} RENAME COLUMN NEDOSTUPNA TO NAZIV"));
    EXPECT_EQ(r, ResponseCode::Cancelled);
    EXPECT_FALSE(opened);
    const QStringList told = messageTexts();
    ASSERT_EQ(told.size(), 1) << told.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(told.first().startsWith(QStringLiteral("Grlo nije otvoreno: vlasnik grla i njegov asistent nisu pročitani")))
        << told.first().toStdString();
    EXPECT_TRUE(told.first().contains(QStringLiteral("NAZIV"), Qt::CaseInsensitive)) << told.first().toStdString();
}

// The scores, the culled animal's totals, the linear traits and the defects
// stand in their groups: each heading on its tab, followed by its group's first field.
TEST_P(AnimalFormTest, GroupsOfTheScoreCulledAndLinearTabsHaveTheirHeadings)
{
    herd.animal(QStringLiteral("GRP"), {}, [](GRLA &g) {
        g.RASA = QStringLiteral("HF");
        g.SH_VLASNIKA = QStringLiteral("0001");
        g.STATUS = QStringLiteral("I");
    });
    position(QStringLiteral("GRP"));
    const struct {
        UpdateGRLA::Tab tab;
        const char *heading;
        int first;
    } cases[] = {
        {UpdateGRLA::Scores, "Ocene", F::DATUMOCENE},
        {UpdateGRLA::Scores, "Telesne mere", F::DATUM1},
        {UpdateGRLA::Scores, "Muznost", F::DATUMM1},
        {UpdateGRLA::Culled, "Životna proizvodnja", F::UKLAKT},
        {UpdateGRLA::Culled, "Plodnost", F::UKTELENJA},
        {UpdateGRLA::LinearHolstein, "OKVIR", F::VISINAKRSTA},
        {UpdateGRLA::LinearHolstein, "VIME", F::VEZAPVIMENA},
        {UpdateGRLA::LinearSimmental, "OKVIR", F::VISINAKRSTAS},
        {UpdateGRLA::LinearSimmental, "NOGE", F::POLOZAJNOGU},
        {UpdateGRLA::LinearSimmental, "VIME", F::DUZINAPVIMENA},
        {UpdateGRLA::LinearHolstein, "EKSTERIJERNE GREŠKE (defekti)", linearDefects(LinearFamily::Holstein).first().field},
        {UpdateGRLA::LinearSimmental, "EKSTERIJERNE GREŠKE (defekti)", linearDefects(LinearFamily::Simmental).first().field},
        {UpdateGRLA::LinearBrownSwiss, "EKSTERIJERNE GREŠKE (defekti)", linearDefects(LinearFamily::BrownSwiss).first().field},
    };
    run(RequestCode::View, [&](UpdateGRLA &form) {
        for (const auto &c : cases) {
            const QString heading = QString::fromUtf8(c.heading);
            QWidget *page = form.tabs()->widget(c.tab);
            int following = -1;
            bool found = false;
            for (ui::FormField *f : form.fields()) {
                if (!page->isAncestorOf(f->widget()))
                    continue;
                if (found && f->kind() != ui::FieldKind::Control) {
                    following = f->fieldIndex();
                    break;
                }
                const auto *label = qobject_cast<const QLabel *>(f->widget());
                found = found || (label && label->text() == heading);
            }
            EXPECT_TRUE(found) << c.heading << " on tab " << c.tab;
            EXPECT_EQ(following, c.first) << c.heading << " on tab " << c.tab;
        }
        // The two sets of a group are told apart by their number.
        EXPECT_EQ(onTab(form, UpdateGRLA::Scores, F::TMIN2)->prompt(), QStringLiteral("Trajanje 2, min"));
        EXPECT_EQ(onTab(form, UpdateGRLA::Scores, F::PRVIH1)->prompt(), QStringLiteral("Prvih 3 min % 1"));
    });
}

// "Lin. UO" holds three rows of the same seven prompts, the animal's own and
// those headed "M" and "MM", each row's fields side by side; the request for
// linear scoring and its number stand outside the tabs.
TEST_P(AnimalFormTest, SummaryScoresStandInThreeRowsAndTheRequestOutsideTheTabs)
{
    herd.animal(QStringLiteral("UO"), {}, [](GRLA &g) {
        g.RASA = QStringLiteral("HF");
        g.SH_VLASNIKA = QStringLiteral("0001");
        g.DATUM_T = core::dayNumber(2024, 3, 1);
        g.RBR = 1;
        g.IDAUTOLO = 7;
    });
    position(QStringLiteral("UO"));
    const int rows[3][7] = {
        {F::UOO, F::UOMK, F::UOM, F::UON, F::UOV, F::OCENA, F::LINKLASA},
        {F::UOO_M, F::UOMK_M, F::UOM_M, F::UON_M, F::UOV_M, F::OCENA_M, F::LINKLASA_M},
        {F::UOO_MM, F::UOMK_MM, F::UOM_MM, F::UON_MM, F::UOV_MM, F::OCENA_MM, F::LINKLASA_MM},
    };
    const QStringList prompts{QStringLiteral("UOO:"), QStringLiteral("UOMK:"), QStringLiteral("UOM:"), QStringLiteral("UON:"),
                              QStringLiteral("UOV:"), QStringLiteral("OCENA:"), QStringLiteral("KLASA:")};
    run(RequestCode::Change, [&](UpdateGRLA &form) {
        QWidget *page = form.tabs()->widget(UpdateGRLA::LinearSummary);
        QStringList headings;
        for (QLabel *l : page->findChildren<QLabel *>())
            if (l->text() == QStringLiteral("M") || l->text() == QStringLiteral("MM"))
                headings << l->text();
        EXPECT_EQ(headings, (QStringList{QStringLiteral("M"), QStringLiteral("MM")}));
        for (int r = 0; r < 3; ++r) {
            ui::FormField *host = onTab(form, UpdateGRLA::LinearSummary, rows[r][0]);
            ASSERT_TRUE(host) << r;
            for (int c = 0; c < 7; ++c) {
                ui::FormField *f = onTab(form, UpdateGRLA::LinearSummary, rows[r][c]);
                ASSERT_TRUE(f) << r << " " << c;
                EXPECT_EQ(f->prompt(), prompts[c]) << r << " " << c;
                EXPECT_TRUE(c == 0 ? !f->rowHost() : f->rowHost() == host) << r << " " << c;
            }
        }
        EXPECT_FALSE(form.tabs()->isAncestorOf(form.requestButton()));
        EXPECT_TRUE(form.requestButton()->isVisibleTo(form.window()));
        ui::FormField *number = form.field(F::IDAUTOLO);
        EXPECT_FALSE(form.tabs()->isAncestorOf(number->widget()));
        EXPECT_TRUE(number->isVisible());
        EXPECT_EQ(number->displayText().trimmed(), QStringLiteral("7"));
        form.pressCancel();
    });
}

// Each breed's tab takes the scoring date, OTK, the scorer and every trait,
// and the summary tab its scores: all stored at OK, and the record is
// complete (no warning).
TEST_P(AnimalFormTest, LinearScoresAreEnteredAndStoredOnEveryBreedTab)
{
    const struct {
        const char *breed;
        UpdateGRLA::Tab tab;
        LinearFamily family;
    } cases[] = {{"HF", UpdateGRLA::LinearHolstein, LinearFamily::Holstein},
                 {"SIM", UpdateGRLA::LinearSimmental, LinearFamily::Simmental},
                 {"BS", UpdateGRLA::LinearBrownSwiss, LinearFamily::BrownSwiss}};
    const qint32 scored = core::dayNumber(2024, 6, 3);
    for (const auto &c : cases) {
        const QString id = QStringLiteral("LIN") + QString::fromLatin1(c.breed);
        herd.animal(id, {}, [&](GRLA &g) {
            g.RASA = QString::fromLatin1(c.breed);
            g.SH_VLASNIKA = QStringLiteral("0001");
        });
        position(id);
        const int before = int(messages->messages().size());
        const ResponseCode r = run(RequestCode::Change, [&](UpdateGRLA &form) {
            EXPECT_TRUE(form.isTabVisible(c.tab)) << c.breed;
            type(onTab(form, c.tab, F::DATUMLO), QStringLiteral("03.06.24"));
            type(onTab(form, c.tab, F::OTK), QStringLiteral("2"));
            type(onTab(form, c.tab, F::IMEOCENJIVACA), QStringLiteral("Petar"));
            int score = 1;
            for (const LinearItem &item : linearTraits(c.family)) {
                ui::FormField *f = onTab(form, c.tab, item.field);
                ASSERT_TRUE(f) << c.breed << " " << item.label;
                EXPECT_FALSE(f->isReadOnly()) << c.breed << " " << item.label;
                type(f, QString::number(score));
                score = score % 9 + 1;
            }
            const LinearItem defect = linearDefects(c.family).last();
            ui::FormField *box = onTab(form, c.tab, defect.field);
            ASSERT_TRUE(box) << c.breed;
            box->setEditValue(1);
            box->accept();
            type(onTab(form, UpdateGRLA::LinearSummary, F::UOO), QStringLiteral("85"));
            EXPECT_TRUE(form.pressOk());
        });
        ASSERT_EQ(r, ResponseCode::Completed) << c.breed;
        EXPECT_EQ(animalValue(id, QStringLiteral("DATUMLO")).toInt(), scored) << c.breed;
        EXPECT_EQ(animalValue(id, QStringLiteral("OTK")).toInt(), 2) << c.breed;
        EXPECT_EQ(animalValue(id, QStringLiteral("IMEOCENJIVACA")).toString().trimmed(), QStringLiteral("Petar")) << c.breed;
        EXPECT_EQ(animalValue(id, QStringLiteral("UOO")).toInt(), 85) << c.breed;
        int score = 1;
        for (const LinearItem &item : linearTraits(c.family)) {
            const QString column = QString::fromLatin1(GRLA::def().fields[item.field].column);
            EXPECT_EQ(animalValue(id, column).toString().trimmed(), QString::number(score)) << c.breed << " " << item.label;
            score = score % 9 + 1;
        }
        const QString defectColumn = QString::fromLatin1(GRLA::def().fields[linearDefects(c.family).last().field].column);
        EXPECT_EQ(animalValue(id, defectColumn).toInt(), 1) << c.breed;
        for (qsizetype i = before; i < messages->messages().size(); ++i)
            EXPECT_NE(messages->messages()[i].text, QStringLiteral("Podaci za linearne ocene nisu kompletni !")) << c.breed;
    }
}

// The completeness check at OK: a scored cow of a scheme whose scorer or any
// trait is missing is told (after a beep) and saved all the same; an unscored
// cow and a code in lower case (no scheme: compared exactly) are never told.
TEST_P(AnimalFormTest, IncompleteLinearScoresAreToldAtOkAndTheAnimalIsSavedAllTheSame)
{
    const QString incomplete = QStringLiteral("Podaci za linearne ocene nisu kompletni !");
    const struct {
        const char *id;
        const char *breed;
        bool scored;
        bool scorer;
        int missingTrait;   // index into the scheme's traits left at 0, or -1
        bool told;
    } cases[] = {
        {"INC1", "SIM", true, true, 18, true},     // the last SIM trait at 0
        {"INC2", "SIM", true, true, 0, true},
        {"INC3", "HF", true, false, -1, true},     // no scorer's name
        {"INC4", "BS", true, true, 1, true},       // "Linija ledja" (POLIMASTIJA) at 0
        {"INC5", "SIM", false, false, 3, false},   // not scored: never told
        {"INC6", "sim", true, true, 2, false},     // lower case: no scheme checked
        {"INC8", "HF", true, true, -1, false},     // complete
    };
    for (const auto &c : cases) {
        const QString id = QString::fromLatin1(c.id);
        const LinearFamily family = linearFamily(QString::fromLatin1(c.breed).toUpper());
        herd.animal(id, {}, [&](GRLA &g) {
            g.RASA = QString::fromLatin1(c.breed);
            g.SH_VLASNIKA = QStringLiteral("0001");
            g.DATUMLO = c.scored ? core::dayNumber(2024, 6, 3) : 0;
            g.IMEOCENJIVACA = c.scorer ? QStringLiteral("Petar") : QString();
            const QList<LinearItem> &traits = linearTraits(family);
            for (qsizetype i = 0; i < traits.size(); ++i)
                (void)data::setFieldValue(GRLA::def(), &g, traits[i].field, i == c.missingTrait ? 0 : 5);
        });
        position(id);
        const qsizetype before = messages->messages().size();
        const int beeps = ui::MessageBox::beepCount();
        const ResponseCode r = run(RequestCode::Change, [&](UpdateGRLA &form) {
            type(form.field(F::NAPOMENA), QStringLiteral("sačuvano"));
            EXPECT_TRUE(form.pressOk()) << c.id;
        });
        ASSERT_EQ(r, ResponseCode::Completed) << c.id;
        EXPECT_EQ(animalValue(id, QStringLiteral("NAPOMENA")).toString().trimmed(), QStringLiteral("sačuvano")) << c.id;
        bool told = false;
        for (qsizetype i = before; i < messages->messages().size(); ++i)
            told = told || messages->messages()[i].text == incomplete;
        EXPECT_EQ(told, c.told) << c.id;
        if (c.told) {
            EXPECT_GT(ui::MessageBox::beepCount(), beeps) << c.id;
        }
    }
}

// The dam's identifiers are as long as the animal's own (13 characters): the
// form keeps those it opens with and those typed whole.
TEST_P(AnimalFormTest, ThirteenCharacterDamIsKeptWhole)
{
    const QString dam = QStringLiteral("RS12345678901");
    const QString second = QStringLiteral("RS98765432109");
    for (const QString &id : {dam, second})
        herd.animal(id, {}, [](GRLA &g) { g.SH_VLASNIKA = QStringLiteral("0001"); });
    const struct
    {
        const char *id;
        bool typed;
    } cases[] = {{"OPENED", false}, {"TYPED", true}};
    for (const auto &c : cases) {
        const QString id = QString::fromLatin1(c.id);
        herd.animal(id, {}, [&](GRLA &g) {
            g.SH_VLASNIKA = QStringLiteral("0001");
            if (!c.typed) {
                g.IDM = dam;
                g.IDM2 = second;
            }
        });
        position(id);
        const ResponseCode r = run(RequestCode::Change, [&](UpdateGRLA &form) {
            if (c.typed) {
                type(form.field(F::IDM), dam);
                type(form.field(F::IDM2), second);
            }
            EXPECT_TRUE(form.pressOk()) << c.id;
        });
        EXPECT_EQ(r, ResponseCode::Completed) << c.id << " " << messageTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(animalValue(id, QStringLiteral("IDM")).toString().trimmed(), dam) << c.id;
        EXPECT_EQ(animalValue(id, QStringLiteral("IDM2")).toString().trimmed(), second) << c.id;
    }
}

// The register year "GODINA" typed in two digits is the year a date's two
// digits are; one of three digits is refused naming the field, the form open.
TEST_P(AnimalFormTest, ARegisterYearTypedInTwoDigitsIsTheYearADateReads)
{
    herd.animal(QStringLiteral("RS100"), {}, [](GRLA &g) { g.SH_VLASNIKA = QStringLiteral("0001"); });
    const struct
    {
        const char *typed;
        int stored;   // 0: refused
    } cases[] = {{"25", 2025}, {"2019", 2019}, {"202", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        position(QStringLiteral("RS100"));
        const qsizetype before = messageTexts().size();
        const ResponseCode r = run(RequestCode::Change, [&](UpdateGRLA &form) {
            type(form.field(F::GODREG), QString::fromLatin1(c.typed));
            EXPECT_EQ(form.pressOk(), c.stored != 0);
            if (c.stored == 0) {
                EXPECT_EQ(messageTexts().mid(before).value(0), (QStringLiteral("GODINA: „202“ nije ispravna godina. Upišite godinu "
                                                                  "sa četiri cifre (2025) ili sa poslednje dve (25).")));
                form.pressCancel();
            }
        });
        EXPECT_EQ(r, c.stored ? ResponseCode::Completed : ResponseCode::Cancelled);
        if (c.stored)
            EXPECT_EQ(animalValue(QStringLiteral("RS100"), QStringLiteral("GODREG")).toInt(), c.stored);
    }
    EXPECT_EQ(animalValue(QStringLiteral("RS100"), QStringLiteral("GODREG")).toInt(), 2019);
}

// The sire field and OK tell about a sire that the central organisation does
// not know: a blank one, one not among the bulls and one without a central
// key alike; the field puts the cursor back on the sire, OK's own warning is
// not repeated by OK's pass over the fields, and the animal is saved anyway.
// A bull with a key is told about by neither.
TEST_P(AnimalFormTest, SireNotKnownCentrallyIsToldByItsFieldAndByOkAndSaved)
{
    for (const auto &[hb, key] : {std::pair{"B7", 5}, std::pair{"B8", 0}}) {
        data::TableAccess &bulls = session->access<BIKOVI>();
        ASSERT_TRUE(bulls.open());
        session->record<BIKOVI>() = BIKOVI();
        session->record<BIKOVI>().HB = QString::fromLatin1(hb);
        session->record<BIKOVI>().KLJUC = key;
        ASSERT_TRUE(bulls.insert());
    }
    const QString fieldText = QStringLiteral("Bik nije povezan sa GOO, nije mu dodeljen kljuc!");
    const QString okText = QStringLiteral("Biku nije unet kljuc. Povezite bika sa kljucem u GOO!");
    const struct {
        const char *id, *sire;
        bool told;
    } cases[] = {{"RSS1", "", true}, {"RSS2", "NN1", true}, {"RSS3", "B8", true}, {"RSS4", "B7", false}};
    for (const auto &c : cases) {
        QStringList atField, atOk;
        const ResponseCode r = run(RequestCode::Insert, [&](UpdateGRLA &form) {
            type(form.field(F::IDG), QString::fromLatin1(c.id));
            type(form.field(F::SH_VLASNIKA), QStringLiteral("0001"));
            type(form.field(F::RASA), QStringLiteral("HF"));
            ui::FormField *sire = form.field(F::OTAC);
            type(sire, QStringLiteral("X1"));   // typed, then corrected to the case's sire
            const qsizetype typed = messages->messages().size();
            type(sire, QString::fromLatin1(c.sire));
            for (qsizetype i = typed; i < messages->messages().size(); ++i)
                atField << messages->messages()[i].text;
            if (c.told)
                EXPECT_EQ(sire->widget()->window()->focusWidget(), sire->widget()) << c.id;
            const qsizetype accepted = messages->messages().size();
            EXPECT_TRUE(form.pressOk()) << c.id;
            for (qsizetype i = accepted; i < messages->messages().size(); ++i)
                atOk << messages->messages()[i].text;
        });
        EXPECT_EQ(r, ResponseCode::Completed) << c.id;
        EXPECT_EQ(atField, c.told ? QStringList{fieldText} : QStringList{}) << c.id;
        EXPECT_EQ(atOk, c.told ? QStringList{okText} : QStringList{}) << c.id;
        EXPECT_EQ(animalValue(QString::fromLatin1(c.id), QStringLiteral("OTAC")).toString().trimmed(),
                  QString::fromLatin1(c.sire)) << c.id;
    }
}

// A breed typed on the form shows its family's linear tab, as a stored breed
// does on opening: the Brown Swiss scores go to the fields the breed is
// checked and printed by. A breed of no family shows the Holstein tab.
TEST_P(AnimalFormTest, TypedBreedShowsItsFamilysLinearTab)
{
    for (const char *breed : {"RHF", "XY"}) {
        data::TableAccess &a = session->access<Rase>();
        ASSERT_TRUE(a.open());
        session->record<Rase>() = Rase();
        session->record<Rase>().RASA = QString::fromLatin1(breed);
        ASSERT_TRUE(a.insert());
    }
    herd.animal(QStringLiteral("RSB1"), {}, [&](GRLA &g) {
        g.RASA = QStringLiteral("BS");
        g.SH_VLASNIKA = QStringLiteral("0001");
    });
    const struct {
        RequestCode request;
        const char *breed;
        bool hf, sim, bs;
    } cases[] = {{RequestCode::Insert, "HF", true, false, false},  {RequestCode::Insert, "RHF", true, false, false},
                 {RequestCode::Insert, "sim", false, true, false}, {RequestCode::Insert, "BS", false, false, true},
                 {RequestCode::Insert, "XY", true, false, false},  {RequestCode::Change, "HF", true, false, false},
                 {RequestCode::Change, "SIM", false, true, false}, {RequestCode::Change, "BS", false, false, true}};
    for (const auto &c : cases) {
        position(QStringLiteral("RSB1"));
        run(c.request, [&](UpdateGRLA &form) {
            type(form.field(F::RASA), QString::fromLatin1(c.breed));
            // Another field accepted refreshes the form: the tabs stay.
            type(form.field(F::NAPOMENA), QStringLiteral("x"));
            EXPECT_EQ(form.isTabVisible(UpdateGRLA::LinearHolstein), c.hf) << c.breed;
            EXPECT_EQ(form.isTabVisible(UpdateGRLA::LinearSimmental), c.sim) << c.breed;
            EXPECT_EQ(form.isTabVisible(UpdateGRLA::LinearBrownSwiss), c.bs) << c.breed;
            form.pressCancel();
        });
    }
}

// The owner's place heads the form: the place of the owner typed, whichever
// place the calling list last read, and a blank once no owner is known.
TEST_P(AnimalFormTest, ThePlaceAboveTheTabsIsThePlaceOfTheOwnerTyped)
{
    herd.place(QStringLiteral("00002"), QStringLiteral("Subotica"));
    herd.owner(QStringLiteral("0002"), QStringLiteral("Marko"), QStringLiteral("00002"));
    herd.animal(QStringLiteral("RSP1"), {}, [&](GRLA &g) { g.SH_VLASNIKA = QStringLiteral("0001"); });
    const auto placeShown = [](UpdateGRLA &form) {
        for (ui::FormField *f : form.fields())
            if (f->ref().table == &MESTA::def())
                return f->displayText().trimmed();
        return QStringLiteral("(none)");
    };
    for (const RequestCode request : {RequestCode::Insert, RequestCode::Change}) {
        position(QStringLiteral("RSP1"));
        run(request, [&](UpdateGRLA &form) {
            if (request == RequestCode::Change)
                EXPECT_EQ(placeShown(form), QStringLiteral("Čačak"));
            type(form.field(F::SH_VLASNIKA), QStringLiteral("0002"));
            EXPECT_EQ(placeShown(form), QStringLiteral("Subotica")) << int(request);
            type(form.field(F::SH_VLASNIKA), QStringLiteral("0001"));
            EXPECT_EQ(placeShown(form), QStringLiteral("Čačak")) << int(request);
            type(form.field(F::SH_VLASNIKA), QString());
            EXPECT_EQ(placeShown(form), QString()) << int(request);
            form.pressCancel();
        });
    }
}

// On a new database the owners', bulls' and dams' lists are not there: the
// form checks a code against its table and opens no list. An unknown owner is
// refused by the dictionary's check (the form stays open), a known one is
// taken; a sire left blank is told once, by its field; a birth date
// after today is asked about before saving.
TEST_P(AnimalFormTest, NewDatabaseFormChecksCodesWithoutListsAndAsksAboutAFutureBirthDate)
{
    core::FixedClock clock(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
    core::Clock::setCurrent(&clock);
    const ResponseCode r = run(RequestCode::Insert, [&](UpdateGRLA &form) {
        ui::FormField *owner = form.field(F::SH_VLASNIKA);
        ASSERT_TRUE(owner && owner->lookupButton());
        EXPECT_TRUE(owner->lookupButton()->isHidden());
        type(form.field(F::IDG), QStringLiteral("RS1234"));
        type(owner, QStringLiteral("0009"));
        EXPECT_EQ(form.record<GRLA>().SH_VLASNIKA, QStringLiteral("0009"));
        EXPECT_FALSE(form.pressOk());   // the dictionary refuses an unknown owner
        type(owner, QStringLiteral("0001"));
        type(form.field(F::RASA), QStringLiteral("HF"));
        type(form.field(F::OTAC), QString());
        type(form.field(F::IDM), QStringLiteral("UNKNOWN"));   // no dam list: the code stays as typed
        type(form.field(F::DATUM), QStringLiteral("01.01.30"));
        messages->setAnswer(2);   // "Ne": the form stays open on the date
        EXPECT_FALSE(form.pressOk());
        messages->setAnswer(1);
        EXPECT_TRUE(form.pressOk());
    });
    core::Clock::setCurrent(nullptr);
    EXPECT_EQ(r, ResponseCode::Completed) << messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(animalValue(QStringLiteral("RS1234"), QStringLiteral("SH_VLASNIKA")).toString().trimmed(),
              QStringLiteral("0001"));
    EXPECT_EQ(animalValue(QStringLiteral("RS1234"), QStringLiteral("IDM")).toString().trimmed(), QStringLiteral("UNKNOWN"));
    EXPECT_EQ(animalValue(QStringLiteral("RS1234"), QStringLiteral("DATUM")).toInt(), core::dayNumber(2030, 1, 1));
    const QStringList shown = messageTexts();
    EXPECT_EQ(shown.count(QStringLiteral("Bik nije povezan sa GOO, nije mu dodeljen kljuc!")), 1);
    EXPECT_EQ(shown.filter(QStringLiteral("Datum rođenja je posle današnjeg datuma")).size(), 2);
    for (const QString &t : shown)
        EXPECT_FALSE(t.contains(QStringLiteral("VidiMajke")) || t.contains(QStringLiteral("BrowseVLASNICI"))) << t.toStdString();
}

// A new user on a new database: a breed put in through the code list's form,
// an owner row through its table, then an animal registered, changed and
// found in the animal list, all through the windows.
class NewDatabaseTest : public AnimalFormTest
{
protected:
    bool seeded() const override { return false; }
};

INSTANTIATE_TEST_SUITE_P(Engines, NewDatabaseTest, REGISTRY_ENGINES);

TEST_P(NewDatabaseTest, CodeListOwnerAndAnAnimalRegisteredChangedAndListed)
{
    ui::ProcedureRegistry codes;
    krave::registerCodeListProcedures(codes);
    for (const QString &n : codes.names()) {
        if (!names.contains(n)) {
            ui::ProcedureRegistry::program().remove(n);
            names << n;
        }
    }
    krave::registerCodeListProcedures(ui::ProcedureRegistry::program());

    EXPECT_EQ(run<ui::FormWindow>(QStringLiteral("UpdateRase"), RequestCode::Insert,
                                  [](ui::FormWindow &form) {
                                      type(form.field(Rase::Field::RASA), QStringLiteral("HF"));
                                      type(form.field(Rase::Field::IDRASE), QStringLiteral("1"));
                                      EXPECT_TRUE(form.pressOk());
                                  }),
              ResponseCode::Completed);

    herd.place(QStringLiteral("00007"), QStringLiteral("Kraljevo"));
    herd.owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("00007"));

    EXPECT_EQ(run(RequestCode::Insert,
                  [](UpdateGRLA &form) {
                      type(form.field(F::IDG), QStringLiteral("RS100"));
                      type(form.field(F::SH_VLASNIKA), QStringLiteral("0001"));
                      type(form.field(F::RASA), QStringLiteral("HF"));
                      type(form.field(F::DATUM), QStringLiteral("05.03.24"));
                      EXPECT_TRUE(form.pressOk());
                  }),
              ResponseCode::Completed)
        << messageTexts().join(QLatin1Char('|')).toStdString();
    position(QStringLiteral("RS100"));
    EXPECT_EQ(run(RequestCode::Change,
                  [](UpdateGRLA &form) {
                      type(form.field(F::IME_GRLA), QStringLiteral("Žuća"));
                      EXPECT_TRUE(form.pressOk());
                  }),
              ResponseCode::Completed);
    EXPECT_EQ(animalValue(QStringLiteral("RS100"), QStringLiteral("IME_GRLA")).toString().trimmed(), QStringLiteral("Žuća"));
    EXPECT_EQ(animalValue(QStringLiteral("RS100"), QStringLiteral("SH_MESTA")).toString().trimmed(), QStringLiteral("00007"));
    EXPECT_EQ(animalValue(QStringLiteral("RS100"), QStringLiteral("MATBR")).toInt(), 1);

    QStringList listed;
    run<BrowseGrla>(QStringLiteral("BrowseGrla"), RequestCode::None, [&](BrowseGrla &w) {
        ui::RecordListView &list = *w.list();
        for (int i = 0; i < list.rowCount(); ++i)
            listed << list.row(i)->texts.value(0).trimmed();
    });
    EXPECT_EQ(listed, QStringList{QStringLiteral("RS100")});
}

} // namespace

// "HID:" has its button beside it: it opens the owner's holdings with what
// the entry holds, and the holding chosen brings its owner along and is
// saved; an identifier typed that the owner has no holding under opens the
// same list; a view offers no choice.
TEST_P(AnimalFormTest, TheHoldingButtonPicksAHoldingOfTheOwner)
{
    herd.owner(QStringLiteral("0002"), QStringLiteral("Bora"), QStringLiteral("00001"));
    herd.animal(QStringLiteral("B3"), {}, [](GRLA &g) { g.SH_VLASNIKA = QStringLiteral("0002"); });
    QStringList offered;
    ui::ProcedureRegistry::program().remove(QStringLiteral("BrowseHIDovi"));
    ui::ProcedureRegistry::program().add(QStringLiteral("BrowseHIDovi"), ui::ProcedureKind::ListWindow,
                                         ui::SessionUse::CallersSession, [&](const ui::ProcedureCall &call) {
                                             data::Session &s = *call.session;
                                             offered << s.record<VLASNICI>().SH_VLASNIKA + QLatin1Char('|')
                                                            + s.record<HIDOVI>().SH_VLASNIKA + QLatin1Char('|')
                                                            + s.record<HIDOVI>().HID.trimmed();
                                             s.record<HIDOVI>().SH_VLASNIKA = QStringLiteral("0001");
                                             s.record<HIDOVI>().HID = QStringLiteral("H77");
                                             return ResponseCode::Completed;
                                         });
    position(QStringLiteral("B3"));
    ResponseCode r = run(RequestCode::Change, [&](UpdateGRLA &form) {
        ui::FormField *holding = form.field(F::HID);
        ASSERT_EQ(holding->besideButtons().size(), 1);
        holding->typeText(QStringLiteral("H1"));
        holding->besideButtons().first()->click();
        EXPECT_EQ(offered, (QStringList{QStringLiteral("0002|0002|H1")}));
        EXPECT_EQ(holding->displayText().trimmed(), QStringLiteral("H77"));
        EXPECT_EQ(form.field(F::SH_VLASNIKA)->displayText().trimmed(), QStringLiteral("0001"));
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(r, ResponseCode::Completed) << messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(animalValue(QStringLiteral("B3"), QStringLiteral("HID")).toString().trimmed(), QStringLiteral("H77"));
    EXPECT_EQ(animalValue(QStringLiteral("B3"), QStringLiteral("SH_VLASNIKA")).toString().trimmed(), QStringLiteral("0001"));

    offered.clear();
    position(QStringLiteral("B3"));
    run(RequestCode::Change, [&](UpdateGRLA &form) {
        type(form.field(F::HID), QStringLiteral("NEMA"));
        EXPECT_EQ(offered, (QStringList{QStringLiteral("0001|0001|NEMA")}));
        form.pressCancel();
    });
    position(QStringLiteral("B3"));
    run(RequestCode::View, [&](UpdateGRLA &form) {
        ASSERT_EQ(form.field(F::HID)->besideButtons().size(), 1);
        EXPECT_FALSE(form.field(F::HID)->besideButtons().first()->isEnabled());
        form.pressCancel();
    });
    ui::ProcedureRegistry::program().remove(QStringLiteral("BrowseHIDovi"));
}
