// Rudiv's official forms as text at their positions, on every engine: the
// four applications (a name of three words and of one, culled and blank-sex
// horses, the holding address and its fallback, the tax number), the subsidy
// request, the livestock-unit request (seven holdings, three printed; no
// personal number) and the stallion selection report printed for a mare.

#include "ownersfixture.h"

#include "common/frame/workingyear.h"
#include "konji/owners/rudivofficialforms.h"
#include "rudiv_dict/tables/HIDOVI.h"
#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/METODE.h"
#include "platform/core/daynumber.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/page.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "reportgolden.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace rudiv_owners_test {

namespace {

using namespace rudiv;

class RudivOfficialForms : public OwnersFixture
{
protected:
    void SetUp() override
    {
        OwnersFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        state->setSetting(u"NAZIVFIRME"_s, u"OOO Ljubičevo"_s);
        state->setSetting(u"GODINA"_s, u"2024"_s);
        exec(u"UPDATE {VLASNICI} SET ADRESA = 'Selo 7', JMBG = '0123456789012', BPG = '12345', TELEFON1 = '012111', "
             u"TELEFON2 = '064222', EMAIL = 'marko@example.rs', PIB = '100200300', HID = 'RS0001', HID2 = 'RS0002', "
             u"KKLUB = 'KK Ljubičevo', UDRUZENJE = 'Udruženje odgajivača', NOSILAC = 'Marko', NACINDRZANJA = 'Boksovi', "
             u"SISTEMMUZE = 'Sport', PRETHODNA_OOO = 'OOO Stara', DIREKTOR = 'Jovan Jović', MATBROJ = '07654321', "
             u"SHMETODE = 1, HIDADRESA = 'Pašnjak bb' WHERE SH_VLASNIKA IN ('0007', '0013')"_s);
        exec(u"UPDATE {VLASNICI} SET JMBG = '' WHERE SH_VLASNIKA = '0013'"_s);
        ASSERT_TRUE(datatest::insertRow<METODE>(*session, [](METODE &m) {
            m.SHMETODE = 1;
            m.OPISMETODE = u"Čista rasa"_s;
            m.OPISHF = u"Odgajivački cilj je plemenit konj za vožnju i jahanje, uz čistu odgajivačku metodu."_s;
        }));
        // Owner 0007: two holdings; 0013 seven, given out of order.
        const auto holding = [&](const QString &owner, const QString &hid) {
            ASSERT_TRUE(datatest::insertRow<HIDOVI>(*session, [&](HIDOVI &h) {
                h.SH_VLASNIKA = owner;
                h.HID = hid;
                h.HIDADRESA = u"Salaš "_s + hid.right(1);
                h.HIDMESTO = u"Kostolac"_s;
            }));
        };
        holding(u"0007"_s, u"RS0002"_s);
        holding(u"0007"_s, u"RS0001"_s);
        for (int i : {7, 3, 1, 6, 2, 5, 4})
            holding(u"0013"_s, u"RS10%1"_s.arg(i));
        exec(u"DELETE FROM {HIDOVI} WHERE SH_VLASNIKA = '0013' AND HID = 'RS101'"_s);
        holding(u"0013"_s, u"RS101"_s);
        // Horses of 0007: a stallion, a mare, one without a sex, a culled stallion; another owner's.
        const struct { const char *chip, *owner, *sex, *status; } horses[] = {
            {"941000000000001", "0007", "M", ""}, {"941000000000002", "0007", "Z", ""},
            {"941000000000003", "0007", "", ""},  {"941000000000004", "0007", "M", "I"},
            {"941000000000005", "0013", "M", ""}};
        for (const auto &h : horses)
            ASSERT_TRUE(datatest::insertRow<KONJI>(*session, [&](KONJI &k) {
                k.MIKROCIP = QString::fromLatin1(h.chip);
                k.SH_VLASNIKA = QString::fromLatin1(h.owner);
                k.POL = QString::fromLatin1(h.sex);
                k.STATUS_GRLA = QString::fromLatin1(h.status);
                k.IME_GRLA = u"Favory Alea"_s;
                k.RASA = u"LIPICANER"_s;
                k.DATUM = core::dayNumber(2018, 4, 2);
                k.BROJ_GME = u"GME-12"_s;
                k.BROJ_PEDIGREA = u"P-77"_s;
                k.RB_SMOTRA = 14;
            }));
    }
};

// The four applications of one owner, and a one-word name without holdings
// falling back to his own holding address.
TEST_P(RudivOfficialForms, ApplicationsAsRendered)
{
    const qint32 day = core::dayNumber(2024, 5, 6);
    const struct { ApplicationForm form; const char *owner, *golden; } cases[] = {
        {ApplicationForm::Natural, "0007", "application_f_0007.txt"},
        {ApplicationForm::Legal, "0007", "application_p_0007.txt"},
        {ApplicationForm::NaturalLipizzaner, "0013", "application_fl_0013.txt"},
        {ApplicationForm::LegalLipizzaner, "0007", "application_pl_0007.txt"}};
    for (const auto &c : cases)
        expectPrint(*applicationPrint(*windows, c.form, QString::fromLatin1(c.owner), u"NONIUS"_s, day),
                    QString::fromLatin1(c.golden));
    exec(u"DELETE FROM {HIDOVI} WHERE SH_VLASNIKA = '0013'"_s);
    const QString text = rendered(*applicationPrint(*windows, ApplicationForm::Natural, u"0013"_s, QString(), 0));
    EXPECT_TRUE(text.contains(u"Презиме: | Stojanović"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"| Pašnjak bb"_s)) << text.toStdString();
}

// The printed cells of a rendering, each trimmed (its position left out).
QStringList cellsOf(const QString &text)
{
    QStringList cells;
    for (const QString &line : text.split(u'\n')) {
        const QStringList parts = line.split(u" | "_s);
        for (qsizetype i = 1; i < parts.size(); ++i)
            cells << parts[i].trimmed();
    }
    return cells;
}

// An owner or holding with only one of address and place, a place without a
// municipality, or nothing at all prints the parts it has without the comma
// or slash between them: no lone ", Kostolac", "Selo 7," or "/Sombor".
TEST_P(RudivOfficialForms, AMissingAddressOrPlacePrintsNoLoneSeparator)
{
    const struct
    {
        const char *name, *address, *place, *holdingAddress, *holdingPlace;
        QList<const char *> application, subsidy, land;   // cells each print holds
    } cases[] = {
        {"no address", "", "20", "", "Kostolac", {"Kostolac"}, {"Požarevac, Kostolac"}, {"Požarevac/Kostolac"}},
        {"no place", "Selo 7", "", "Salaš 1", "", {"Selo 7", "Salaš 1"}, {"Selo 7"}, {}},
        {"a place without a municipality", "Selo 7", "30", "Salaš 1", "Sombor", {"Selo 7, Sombor", "Salaš 1, Sombor"},
         {"Sombor"}, {"Sombor"}},
        {"nothing", "", "", "", "", {}, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        exec(u"UPDATE {VLASNICI} SET ADRESA = '%1', SH_MESTA = '%2' WHERE SH_VLASNIKA = '0013'"_s.arg(
            QString::fromUtf8(c.address), QString::fromUtf8(c.place)));
        exec(u"UPDATE {HIDOVI} SET HIDADRESA = '%1', HIDMESTO = '%2' WHERE SH_VLASNIKA = '0013'"_s.arg(
            QString::fromUtf8(c.holdingAddress), QString::fromUtf8(c.holdingPlace)));
        const struct { const char *form; QString text; QList<const char *> expected; } prints[] = {
            {"application", rendered(*applicationPrint(*windows, ApplicationForm::Natural, u"0013"_s, QString(), 0)),
             c.application},
            {"subsidy", rendered(*subsidyPrint(*windows, u"0013"_s)), c.subsidy},
            {"land request", rendered(*landRequestPrint(*windows, u"0013"_s, u"MAGARCI"_s)), c.land}};
        for (const auto &p : prints) {
            SCOPED_TRACE(p.form);
            const QStringList cells = cellsOf(p.text);
            for (const char *expected : p.expected)
                EXPECT_TRUE(cells.contains(QString::fromUtf8(expected))) << expected << "\n" << p.text.toStdString();
            for (const QString &cell : cells)
                EXPECT_FALSE(cell.startsWith(u',') || cell.startsWith(u'/') || cell.endsWith(u',') || cell.endsWith(u'/'))
                    << cell.toStdString() << "\n" << p.text.toStdString();
        }
    }
}

// The holding's rows, the counts and the date stand where the forms place
// them (the page's margin of 6 mm added), and the boxes of the owner's address,
// telephones and holding address are as wide as each form draws them: on the
// natural-person forms the rows under "БПГ:" 6 mm apart from it; on the legal
// Lipizzaner form its own places of the counts (the foals at 120 mm on every
// form, clear of their caption); the legal form's date 3 mm right of its column.
TEST_P(RudivOfficialForms, TheHoldingAndItsCountsStandInTheirPlaces)
{
    const qint32 day = core::dayNumber(2024, 5, 6);
    struct Place { const char *text; double x, y, width = 0; };   // width 0: not checked
    const struct { ApplicationForm form; const char *owner; QList<Place> places; } cases[] = {
        {ApplicationForm::Natural, "0007",
         {{"Selo 7, Kostolac", 31, 44, 67}, {"012111", 133, 44}, {"064222", 133, 49, 23},
          {"Selo 7, Kostolac", 31, 77}, {"RS0001", 27, 82}, {"RS0002", 50, 82}, {"Salaš 1, Kostolac", 30, 87, 68},
          {"Marko", 41, 92}, {"0", 136, 72}, {"0", 141, 82}, {"0", 120, 87}, {"3", 120, 92}, {"06/05/24", 75, 198, 17}}},
        {ApplicationForm::Legal, "0007",
         {{"Selo 7, Kostolac", 31, 40, 66}, {"012111", 133, 39, 31}, {"064222", 133, 44, 39},
          {"RS0001", 28, 77}, {"Salaš 1, Kostolac", 31, 82, 67}, {"Marko", 42, 87}, {"0", 135, 67}, {"0", 141, 77},
          {"0", 120, 82}, {"3", 120, 87}, {"06/05/24", 76, 193, 17}}},
        {ApplicationForm::NaturalLipizzaner, "0007",
         {{"Salaš 1, Kostolac", 30, 87, 67}, {"06/05/24", 76, 211, 17}}},
        {ApplicationForm::LegalLipizzaner, "0007",
         {{"Selo 7, Kostolac", 31, 49, 67}, {"012111", 133, 49, 31}, {"064222", 133, 54, 39},
          {"RS0001", 28, 87}, {"Marko", 42, 97}, {"0", 134, 77}, {"0", 142, 87}, {"0", 120, 92}, {"3", 120, 97},
          {"06/05/24", 75, 216, 17}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.form));
        const auto print = applicationPrint(*windows, c.form, QString::fromLatin1(c.owner), u"NONIUS"_s, day);
        report::PageCollector pages;
        report::ReportRequest request;
        ASSERT_EQ(print->runTo(pages, request), report::ReportOutcome::Completed);
        ASSERT_FALSE(pages.pages.isEmpty());
        for (const Place &p : c.places) {
            bool found = false;
            for (const report::PlacedItem &i : pages.pages.first().items)
                found = found
                        || (i.kind == report::PlacedItem::Kind::Text && i.text.trimmed() == QString::fromUtf8(p.text)
                            && qAbs(i.rect.top() - (p.y + 6)) < 0.01 && qAbs(i.rect.left() - (p.x + 6)) < 0.01
                            && (p.width == 0 || qAbs(i.rect.width() - p.width) < 0.01));
            EXPECT_TRUE(found) << p.text << " at " << p.x << ", " << p.y << " width " << p.width;
        }
    }
}

// Horses or holdings that cannot be read print no application with wrong
// figures (no horses, the owner's own holding address): the print fails,
// saying what was not read, what to do and the engine's words.
TEST_P(RudivOfficialForms, AnApplicationWhoseHorsesOrHoldingsCannotBeReadIsNotPrinted)
{
    ASSERT_TRUE(windows->access<KONJI>().open());
    ASSERT_TRUE(windows->access<HIDOVI>().open());
    const QString after = u" nisu pročitani, pa prijava nije odštampana. Proverite vezu sa bazom i pokušajte ponovo; "
                          "ako se greška ponovi, javite je podršci.\n"_s;
    const struct
    {
        const char *name;
        const char *rename;   // the table that cannot be read from now on
        QString told;
    } cases[] = {
        {"horses", "ALTER TABLE {KONJI} RENAME TO KONJI_PRIJE", u"Konji vlasnika"_s + after},
        {"holdings", "ALTER TABLE {HIDOVI} RENAME TO HIDOVI_PRIJE", u"Gazdinstva vlasnika"_s + after},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        exec(QString::fromLatin1(c.rename));
        for (ApplicationForm form : {ApplicationForm::Natural, ApplicationForm::Legal}) {
            const auto print = applicationPrint(*windows, form, u"0007"_s, u"NONIUS"_s, core::dayNumber(2024, 5, 6));
            report::TextRenderer text;
            print->controller().setFixedOutput(&text);
            EXPECT_EQ(print->controller().run(print->request()), report::ReportOutcome::Failed);
            const QString told = print->controller().errorString();
            EXPECT_TRUE(told.startsWith(c.told)) << told.toStdString();
            EXPECT_GT(told.size(), c.told.size()) << "the engine's words follow";
            EXPECT_EQ(text.pageCount(), 0);
        }
    }
}

TEST_P(RudivOfficialForms, SubsidyLandRequestAndSelectionAsRendered)
{
    expectPrint(*subsidyPrint(*windows, u"0007"_s), u"subsidy_0007.txt"_s);
    expectPrint(*landRequestPrint(*windows, u"0013"_s, u"MAGARCI"_s), u"land_request_0013.txt"_s);
    const QString horses = rendered(*landRequestPrint(*windows, u"0007"_s, u"KONJI"_s));
    EXPECT_TRUE(horses.contains(u"KONJI"_s));
    EXPECT_TRUE(horses.contains(u"0123456789012"_s));
    expectPrint(*stallionSelectionPrint(*windows, u"941000000000002"_s), u"selection_mare.txt"_s);
}

// The subsidy request is for the working year: in one that is no year it is
// told with where to set it, and not printed for the year 0000.
TEST_P(RudivOfficialForms, TheSubsidyRequestWantsAWorkingYear)
{
    for (const char *setting : {"", "2O25"}) {
        state->setSetting(u"GODINA"_s, QString::fromLatin1(setting));
        answerMessages();
        bool previewed = false;
        EXPECT_EQ(callWindow(u"IspisPodsticaj"_s, ui::RequestCode::None, [&](ui::WindowController &) { previewed = true; }),
                  ui::ResponseCode::Cancelled);
        EXPECT_FALSE(previewed) << setting;
        EXPECT_EQ(shown(), QStringList{u"RADNA GODINA: "_s + common::workingYearRefusal(QString::fromLatin1(setting))});
        // Printed all the same, the form leaves the year's gaps blank.
        const QString text = rendered(*subsidyPrint(*windows, u"0007"_s));
        EXPECT_FALSE(text.contains(u"| 0000 |"_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(u" | за | годину\n"_s)) << text.toStdString();
    }
}

// The livestock-unit request asks the kind first: the first button is horses, any other answer donkeys.
TEST_P(RudivOfficialForms, LandRequestAsksHorsesOrDonkeys)
{
    for (const auto &[answer, species] : {std::pair{1, u"KONJI"_s}, std::pair{2, u"MAGARCI"_s}}) {
        answerMessages(answer);
        EXPECT_EQ(askLandRequestSpecies(nullptr), species) << answer;
        EXPECT_EQ(shown(), QStringList{u"KONJI/MAGARCI: Izaberi vrsta zahteva?"_s});
    }
}

// The stallion's form, read from the horses, titles its progress window after
// the owners as the livestock-unit request does.
TEST_P(RudivOfficialForms, TheSelectionAndTheLandRequestTitleTheirProgressAfterTheOwners)
{
    EXPECT_EQ(stallionSelectionPrint(*windows, u"941000000000002"_s)->controller().progressTitle(), u"Report VLASNICI"_s);
    EXPECT_EQ(landRequestPrint(*windows, u"0013"_s, u"MAGARCI"_s)->controller().progressTitle(), u"Report VLASNICI"_s);
}

INSTANTIATE_TEST_SUITE_P(Engines, RudivOfficialForms, HB_ENGINES);

} // namespace

} // namespace rudiv_owners_test
