// Places and districts: the places list with its field prints and breed
// choice, the place form's lookups, the places report and the districts list.
#include "codelistsfixture.h"

#include "krave/codelists/placesreport.h"

#include "platform/report/textrenderer.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

namespace {

using codelisttest::CodeListsTest;
using codelisttest::whenOpen;

class PlacesTest : public CodeListsTest
{
protected:
    void addPlace(const char *code, const QString &name, int office, const char *postcode = "")
    {
        exec(QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE, PTT) VALUES (:s, :n, :o, :p)"),
             {{"s", code}, {"n", name}, {"o", office}, {"p", postcode}});
    }
    void addOffice(int code, const QString &name)
    {
        exec(QStringLiteral("INSERT INTO {Sluzbe} (SH_SLUZBE, NAZIV1, NAZIV2) VALUES (:s, :n, :m)"),
             {{"s", code}, {"n", name}, {"m", QStringLiteral("druga linija")}});
    }
    // Buttons of the field prints that need rows, and those that follow the breed.
    static bool enabled(ui::ListWindow *list, int action) { return list->button(QStringLiteral("action%1").arg(action))->isEnabled(); }
    static bool shown(ui::ListWindow *list, int action)
    {
        return list->button(QStringLiteral("action%1").arg(action))->isVisibleTo(list->widget());
    }
};

TEST_F(PlacesTest, FieldPrintsFollowTheRowsAndTheBreedWhichRunsTheCorrectionOnlyWhenConfirmed)
{
    open(krave::MESTA::def());
    open(krave::Rase::def());
    exec(QStringLiteral("INSERT INTO {Rase} (RASA, IDRASE) VALUES (:r, 1)"), {{"r", "SIM"}});
    int corrections = 0;
    registry.add(QStringLiteral("KorekcijaMesta"), ui::ProcedureKind::Process, ui::SessionUse::CallersSession,
                 [&corrections](const ui::ProcedureCall &) {
                     ++corrections;
                     return ui::ResponseCode::Completed;
                 });
    ui::ListWindow *list = start(QStringLiteral("BrowseMesta"));
    ASSERT_TRUE(list);
    // An empty list: the prints that need a place are disabled; owners and work lists stay.
    for (int i : {0, 2, 4, 5, 6, 7, 8, 9, 10})
        EXPECT_FALSE(enabled(list, i)) << i;
    EXPECT_TRUE(enabled(list, 1));
    EXPECT_TRUE(enabled(list, 3));
    // No breed chosen: the breed's prints and the scores box are hidden.
    for (int i : {2, 5, 6, 7})
        EXPECT_FALSE(shown(list, i)) << i;
    auto *scores = list->widget()->findChild<QCheckBox *>(QStringLiteral("IDUOCENE"));
    ASSERT_TRUE(scores);
    EXPECT_FALSE(scores->isVisibleTo(list->widget()));

    whenOpen(QStringLiteral("UpdateMesta"), [&](ui::WindowController &w) {
        auto &form = static_cast<ui::FormWindow &>(w);
        EXPECT_TRUE(enter(form, QStringLiteral("Šifra"), QStringLiteral("21000")));
        EXPECT_TRUE(enter(form, QStringLiteral("Naziv mesta"), QStringLiteral("Novi Sad")));
        EXPECT_TRUE(form.pressOk());
    });
    list->button(QStringLiteral("insert"))->click();
    ASSERT_EQ(list->list()->rowCount(), 1);
    EXPECT_TRUE(enabled(list, 0));
    EXPECT_TRUE(enabled(list, 9));

    // A breed chosen, the correction declined: it does not run; the breed's controls show.
    auto *breeds = list->widget()->findChild<QComboBox *>(QStringLiteral("RASA"));
    ASSERT_TRUE(breeds);
    ASSERT_EQ(breeds->count(), 2);
    messages.setAnswer(2);
    breeds->setCurrentIndex(1);
    emit breeds->activated(1);
    EXPECT_EQ(corrections, 0);
    EXPECT_EQ(messages.messages().last().buttons, (QStringList{QStringLiteral("Da"), QStringLiteral("Ne")}));
    EXPECT_EQ(messages.messages().last().defaultButton, 2);
    EXPECT_EQ(state->period().breed, QStringLiteral("SIM"));
    for (int i : {2, 5, 6, 7})
        EXPECT_TRUE(shown(list, i)) << i;
    EXPECT_TRUE(scores->isVisibleTo(list->widget()));
    // Confirmed: the correction runs.
    messages.setAnswer(1);
    emit breeds->activated(1);
    EXPECT_EQ(corrections, 1);
}

TEST_F(PlacesTest, PlaceFormLooksUpTheRegionalOrganisation)
{
    open(krave::MESTA::def());
    open(krave::Sluzbe::def());
    addOffice(3, QStringLiteral("PSS Sombor"));
    ui::ListWindow *list = start(QStringLiteral("BrowseMesta"));
    ASSERT_TRUE(list);
    QString beside;
    whenOpen(QStringLiteral("UpdateMesta"), [&](ui::WindowController &w) {
        auto &form = static_cast<ui::FormWindow &>(w);
        EXPECT_EQ(form.window()->windowTitle(), QStringLiteral("Record Will Be Added"));
        EXPECT_TRUE(enter(form, QStringLiteral("Šifra"), QStringLiteral("25000")));
        // A code that does not exist opens the organisations to choose from.
        whenOpen(QStringLiteral("BrowseSluzbe"), [](ui::WindowController &s) { static_cast<ui::ListWindow &>(s).selectCurrent(); });
        EXPECT_TRUE(enter(form, QStringLiteral("R.O.O."), QStringLiteral("9")));
        beside = form.fieldByPrompt(QStringLiteral("R.O.O."))->shownBeside().value(0)->text();
        EXPECT_TRUE(form.pressOk());
    });
    list->button(QStringLiteral("insert"))->click();
    EXPECT_EQ(beside, QStringLiteral("PSS Sombor"));
    EXPECT_EQ(rows(QStringLiteral("SELECT SH_MESTA, SH_SLUZBE FROM {MESTA}")), QStringList{QStringLiteral("25000|3")});
    EXPECT_EQ(list->list()->row(0)->texts.value(4), QStringLiteral("PSS Sombor"));
}

TEST_F(PlacesTest, ReportListsPlacesInTheChosenOrder)
{
    open(krave::MESTA::def());
    open(krave::Sluzbe::def());
    addOffice(1, QStringLiteral("PSS Novi Sad"));
    addOffice(2, QStringLiteral("PSS Čačak"));
    addPlace("00300", QStringLiteral("Ada"), 2, "24430");
    addPlace("00100", QStringLiteral("Žabalj"), 1, "21230");
    addPlace("00200", QStringLiteral("Čurug"), 2);
    EXPECT_EQ(krave::placesOrderNames(),
              (QStringList{QStringLiteral("PO_SIFRI"), QStringLiteral("PO_NAZIVU"), QStringLiteral("Po_Sluzbi")}));
    report::TextRenderer text(report::TextRenderer::Options{.graphics = false});
    ASSERT_EQ(krave::printPlaces(*session, krave::PlacesOrder::ByRegionalOrganisation, QStringLiteral("Savez"), &text),
              ui::ResponseCode::Completed);
    const QStringList lines = text.text().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 9);
    EXPECT_EQ(lines[0], QStringLiteral("report IspisMesta, sheet 210.0 x 297.0 mm"));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("| Savez")));
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral("| SPISAK MESTA")));
    EXPECT_TRUE(lines[4].endsWith(QStringLiteral("| ŠIFRA | NAZIV | PTT | STRUČNA SLUŽBA")));
    EXPECT_TRUE(lines[5].endsWith(QStringLiteral("| 00100 | Žabalj | 21230 | PSS Novi Sad")));
    EXPECT_TRUE(lines[6].endsWith(QStringLiteral("| 00200 | Čurug | PSS Čačak")));
    EXPECT_TRUE(lines[7].endsWith(QStringLiteral("| 00300 | Ada | 24430 | PSS Čačak")));
    EXPECT_TRUE(text.text().contains(QStringLiteral("Strana | 1")));

    report::TextRenderer byName(report::TextRenderer::Options{.graphics = false});
    krave::printPlaces(*session, krave::PlacesOrder::ByName, QString(), &byName);
    const QString t = byName.text();
    EXPECT_LT(t.indexOf(QStringLiteral("Ada")), t.indexOf(QStringLiteral("Čurug")));
    EXPECT_LT(t.indexOf(QStringLiteral("Čurug")), t.indexOf(QStringLiteral("Žabalj")));
}

TEST_F(PlacesTest, DistrictsListPrintIsNotDefined)
{
    open(krave::Trezor::def());
    exec(QStringLiteral("INSERT INTO {Trezor} (SHTREZORA, NAZIV, MESTO) VALUES (7, :n, :m)"),
         {{"n", QStringLiteral("Južnobački")}, {"m", QStringLiteral("Novi Sad")}});
    ui::ListWindow *list = start(QStringLiteral("BrowseTrezor"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->window()->windowTitle(), QStringLiteral("OKRUZI"));
    EXPECT_EQ(list->list()->row(0)->texts, (QStringList{QStringLiteral("007"), QStringLiteral("Južnobački"),
                                                        QStringLiteral("Novi Sad")}));
    list->button(QStringLiteral("action0"))->click();
    ASSERT_FALSE(messages.messages().isEmpty());
    EXPECT_TRUE(messages.messages().last().text.contains(QStringLiteral("IspisTrezor")));
}

} // namespace
