// The Cyrillic lists of closed lactations and their central copy on each
// engine: the office list's numbers, names, dam data and HF/RHF join; the
// send under a code that is new for the organisation, the failed send that
// sends nothing; the per-owner lists and their summaries; the institute's
// review with its class counts; each print also against its checked-in
// rendering.

#include "lactationstestsupport.h"

#include "common/frame/perioddialogs.h"
#include "krave/lactations/closedprints.h"
#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/EIPERIODI.h"
#include "krave_dict/tables/EIZL_KOD.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/Trezor.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/report/textrenderer.h"
#include "checkedpages.h"
#include "platform/report/pagecheck.h"
#include "reportgolden.h"
#include "platform/report/viewreport.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QDialog>

using namespace Qt::StringLiterals;

namespace {

using namespace krave;
using lactationstest::LactationsTest;

const qint32 kPrintFrom = core::dayNumber(2024, 1, 1);
const qint32 kPrintTo = core::dayNumber(2024, 12, 31);

class ClosedPrintsTest : public LactationsTest
{
protected:
    void SetUp() override
    {
        LactationsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The prints' date of today stays the same from run to run.
        clockGuard = std::make_unique<core::ClockOverride>(clock);
        herd.office(1, u"Služba Jug"_s, [](Sluzbe &s) { s.MATBROJ = u"0777"_s; });
        herd.place(u"00002"_s, u"Niš"_s, [](MESTA &m) { m.SH_SLUZBE = 1; });
        herd.owner(u"0002"_s, u"Bora Borić"_s, u"00002"_s, [](VLASNICI &v) { v.BPG = u"BPG2"_s; });
        herd.owner(u"0003"_s, u"Ceca Cecić"_s, u"00002"_s);
        ui::Period p;
        p.from = kPrintFrom;
        p.to = kPrintTo;
        p.breed = u"HF"_s;
        p.regionalOffice = u"1"_s;
        p.reportDate = kPrintTo;
        state->setPeriod(p);
        state->setSetting(u"SpojHFiRHF"_s, u"DA"_s);
        state->setSetting(u"NAZIVFIRME"_s, u"Odgajivačka organizacija"_s);
        state->setSetting(u"MaticniBrojOOO"_s, u"123"_s);
        state->setSetting(u"Kadar2"_s, u"Petar Perić"_s);
        common::setLastSerialNumber(120);
        // A cow whose dam is in the register, one whose dam is kept on its own row (RHF), an SIM cow.
        herd.animal(u"M1"_s, u"0002"_s, [](GRLA &g) {
            g.TETOVIR_GR = u"TM1"_s;
            g.HB = u"HBM1"_s;
        });
        herd.animal(u"K1"_s, u"0002"_s, [](GRLA &g) {
            g.RASA = u"HF"_s;
            g.IME_GRLA = u"Dugačko Ime Krave Jedan"_s;
            g.TETOVIR_GR = u"T12345"_s;
            g.IDM = u"M1"_s;
        });
        herd.animal(u"K2"_s, u"0003"_s, [](GRLA &g) {
            g.RASA = u"RHF"_s;
            g.IME_GRLA = u"Mila"_s;
            g.TETOVIR_GR = u"T2"_s;
            g.IDM2 = u"DAM2"_s;
            g.TM = u"TD2"_s;
            g.HBMAJKE = u"HBD2"_s;
        });
        herd.animal(u"K3"_s, u"0003"_s, [](GRLA &g) { g.RASA = u"SIM"_s; });
        lactation(u"K1"_s, 1, kPrintFrom + 10, 8000, u"0002"_s);
        lactation(u"K1"_s, 2, kPrintTo, 9000, u"0002"_s);
        lactation(u"K2"_s, 1, kPrintFrom + 20, 10000, u"0003"_s);
        lactation(u"K3"_s, 1, kPrintFrom + 20, 10000, u"0003"_s);
    }

    void lactation(const QString &id, int number, qint32 closing, int milk, const QString &owner)
    {
        herd.lactation(id, number, [&](ZLaktac &z) {
            z.DATUM = closing;
            z.DATUM_T = closing - 300;
            z.BRDANA = 300;
            z.LIT = quint16(milk);
            z.LIT_S = quint16(milk - 100);
            z.SH_VLASNIKA = owner;
            z.RASA = u"HF"_s;
        });
    }

    void TearDown() override
    {
        clockGuard.reset();
        LactationsTest::TearDown();
    }

    core::FixedClock clock{QDateTime(QDate(2025, 2, 3), QTime(9, 0))};
    std::unique_ptr<core::ClockOverride> clockGuard;

    QString render(cattle::lactation::ClosedLactationPrint &print)
    {
        report::TextRenderer text(report::TextRenderer::Options{.graphics = false});
        EXPECT_EQ(print.runTo(text), report::ReportOutcome::Completed);
        return text.text();
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, ClosedPrintsTest, KRAVE_ENGINES);

TEST_P(ClosedPrintsTest, OfficeListNumbersOnAndTakesTheDamFromWhereItIsKept)
{
    auto print = officeLactationList(*forms, false);
    const QString text = render(*print);
    // By closing date: K1/1, K2/1 (RHF joined), K1/2; the SIM cow is left out.
    // The name (kept to 20 characters) and the tattoo cut to 25 together.
    EXPECT_TRUE(text.contains(u"59.0 | Dugačko Ime Krave Je,T123 | TM1 | 1 |"_s)) << qPrintable(text);
    EXPECT_TRUE(text.contains(u"| 121 | HBM1 |"_s)) << qPrintable(text);
    EXPECT_TRUE(text.contains(u"| Mila,T2 | TD2 | 1 |"_s)) << qPrintable(text);
    EXPECT_TRUE(text.contains(u"| 122 | HBD2 |"_s)) << qPrintable(text);
    EXPECT_TRUE(text.contains(u"| 123 | HBM1 |"_s)) << qPrintable(text);
    EXPECT_FALSE(text.contains(u"K3"_s));
    EXPECT_TRUE(text.contains(u"TM1"_s) && text.contains(u"HBM1"_s));
    EXPECT_TRUE(text.contains(u"TD2"_s) && text.contains(u"DAM2"_s) && text.contains(u"HBD2"_s));
    EXPECT_TRUE(text.contains(u"закључено је укупно | 3 | лактација крава | HF"_s)) << qPrintable(text);
    EXPECT_TRUE(text.contains(u"Petar Perić"_s));
    report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/officelactations.txt"));
}

TEST_P(ClosedPrintsTest, CentralCopyGoesUnderANewCodeOrNotAtAll)
{
    const QDateTime now(QDate(2025, 3, 15), QTime(14, 30, 5));
    auto sent = [&](const common::ereports::StepHook &hook = {}) {
        auto print = officeLactationList(*forms, true);
        print->setSendHook([&](const QList<report::Row> &rows) {
            return sendLactationCopy(*forms, rows, kPrintFrom, kPrintTo, now, hook);
        });
        const QString text = render(*print);
        return std::make_pair(print->code(), text);
    };
    // "Ne": no send hook, no code at the foot, nothing sent.
    auto unsent = officeLactationList(*forms, true);
    EXPECT_FALSE(render(*unsent).contains(u"2025-"_s));
    EXPECT_TRUE(unsent->code().isEmpty());
    ASSERT_TRUE(session->access<EIZL_KOD>().open());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM {EIZL_KOD}"_s), 0);
    const auto first = sent();
    EXPECT_EQ(first.first, u"2025-03-15-143005"_s);
    EXPECT_TRUE(first.second.contains(u"2025-03-15-143005"_s));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM {EIZL_KOD} WHERE KOD_OZNAKA = '2025-03-15-143005'"_s), 3);
    EXPECT_EQ(rows(u"SELECT IDM FROM {EIZL_KOD} WHERE IDG = 'K2'"_s).value(0).trimmed(), u"DAM2"_s);
    EXPECT_EQ(rows(u"SELECT IDM FROM {EIZL_KOD} WHERE IDG = 'K1' AND RBR = 1"_s).value(0).trimmed(), u"M1"_s);
    // The same second again: the next one.
    EXPECT_EQ(sent().first, u"2025-03-15-143006"_s);
    // A failed insert sends nothing and prints ".".
    const auto failed = sent([](common::ereports::SendStep step) -> data::Result {
        if (step == common::ereports::SendStep::Inserted)
            return data::Error(data::BackEndError, u"injected"_s);
        return {};
    });
    EXPECT_EQ(failed.first, u"."_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM {EIZL_KOD}"_s), 6);
}

// The list sent to the main organisation as the user sees it: the logo's
// letterhead with the office's responsible person, every column of a row with
// the cow's herd-book number and part, its birth, its sire from the bulls'
// register, protein left blank where it is 0, and the code at the foot.
TEST_P(ClosedPrintsTest, SentOfficeListPrintsEveryColumnAndItsCode)
{
    state->setSetting(u"Adresa"_s, u"Glavna 1"_s);
    state->setSetting(u"Mesto"_s, u"Novi Sad"_s);
    ASSERT_TRUE(data::Statement(*session, u"UPDATE {Sluzbe} SET OLICE = 'Jovan Jović' WHERE SH_SLUZBE = 1"_s).exec());
    ASSERT_TRUE(session->access(*session->dictionary().table("BIKOVI")).open());
    ASSERT_TRUE(data::Statement(*session, u"INSERT INTO {BIKOVI} (HB, ID, IME_BIKA) VALUES ('HB-B1', 'BID1', 'Bikan')"_s)
                    .exec());
    data::Statement cow(*session, u"UPDATE {GRLA} SET HB = 'HBK1', DEOGME = 'A', DATUM = :born, OTAC = 'HB-B1' "
                                  "WHERE IDG = 'K1'"_s);
    cow.bind(u"born"_s, core::dayNumber(2020, 5, 6));
    ASSERT_TRUE(cow.exec());
    ASSERT_TRUE(data::Statement(*session, u"UPDATE {ZLaktac} SET KGMM = 320, MM = 4.0, KGPRO = 272, PRO_PROC = 3.4, "
                                          "KGMM_S = 316, MM_S = 4.0, KGPRO_S = 269, PRO_PROC_S = 3.4 "
                                          "WHERE IDG = 'K1' AND RBR = 1"_s)
                    .exec());
    const QDateTime now(QDate(2025, 3, 15), QTime(14, 30, 5));
    auto print = officeLactationList(*forms, true);
    print->setSendHook([&](const QList<report::Row> &rows) { return sendLactationCopy(*forms, rows, kPrintFrom, kPrintTo, now); });
    const QString text = render(*print);
    EXPECT_EQ(print->code(), u"2025-03-15-143005"_s);
    report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/officelactations_sent.txt"));
}

// The period list hands its query over, which may name any table of its own
// query: the owner's assistant and the place's district too.
TEST_P(ClosedPrintsTest, OfficeListTakesTheListsQueryOverTheAssistantAndTheDistrict)
{
    datatest::insertRow<Asist>(*session, [](Asist &a) { a.SHASIST = 8; a.NAZIV = u"Asistent"_s; });
    datatest::insertRow<Trezor>(*session, [](Trezor &t) { t.SHTREZORA = 3; t.NAZIV = u"Trezor"_s; });
    ASSERT_TRUE(data::Statement(*session, u"UPDATE {VLASNICI} SET SHASIST = 8 WHERE SH_VLASNIKA = '0002'"_s).exec());
    ASSERT_TRUE(data::Statement(*session, u"UPDATE {MESTA} SET SHTREZORA = 3 WHERE SH_MESTA = '00002'"_s).exec());
    // Bora's K1 has two lactations; Ceca's K2 one; both owners live in Niš.
    const struct { const char *query; int bora, ceca; } cases[] = {
        {"UPPER(ASI:NAZIV) = 'ASISTENT'", 2, 0}, {"UPPER(ASI:ShAsist) = 8", 2, 0},
        {"UPPER(TRE:NAZIV) = 'TREZOR'", 2, 1},   {"UPPER(TRE:ShTrezora) = 4", 0, 0}};
    for (const auto &c : cases) {
        auto print = officeLactationList(*forms, false);
        print->request().pendingFilter = QString::fromLatin1(c.query);
        report::TextRenderer text(report::TextRenderer::Options{.graphics = false});
        EXPECT_EQ(print->runTo(text), report::ReportOutcome::Completed) << c.query;
        EXPECT_EQ(text.text().count(u"| Bora Borić"_s), c.bora) << c.query;
        EXPECT_EQ(text.text().count(u"| Ceca Cecić"_s), c.ceca) << c.query;
    }
}

TEST_P(ClosedPrintsTest, CancelledOutputSendsNothing)
{
    ASSERT_TRUE(session->access<EIZL_KOD>().open());
    ui::ProcedureRegistry::program().add(u"IzborBrojaKopija"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                                         [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
    const ui::ResponseCode r = lactationstest::callOpen(u"IspisZavrsenihL1"_s, ui::RequestCode::None, forms,
                                                        [](QWidget *top) {
                                                            auto *dialog = qobject_cast<QDialog *>(top);
                                                            if (!dialog)
                                                                return false;
                                                            dialog->reject();
                                                            return true;
                                                        });
    ui::ProcedureRegistry::program().remove(u"IzborBrojaKopija"_s);
    EXPECT_EQ(r, ui::ResponseCode::Cancelled);
    EXPECT_EQ(texts().value(0), u"Konacna vrezija spiska laktacija, zelite li je automatski poslati i u GOO?"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM {EIZL_KOD}"_s), 0);
}

// "Da" with no report period of the main organisation prints without sending
// and says why; a period that cannot be read at all is told as such, with the
// engine's words, not as one that is not defined.
TEST_P(ClosedPrintsTest, SendWithoutItsPeriodTellsWhetherItIsMissingOrUnread)
{
    ASSERT_TRUE(session->access<EIZL_KOD>().open());
    ASSERT_TRUE(session->access<EIPERIODI>().open());
    ui::ProcedureRegistry::program().add(u"IzborBrojaKopija"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                                         [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
    auto said = [&] {
        const qsizetype before = texts().size();
        lactationstest::callOpen(u"IspisZavrsenihL1"_s, ui::RequestCode::None, forms, [](QWidget *top) {
            auto *dialog = qobject_cast<QDialog *>(top);
            if (dialog)
                dialog->reject();
            return dialog != nullptr;
        });
        return texts().mid(before);
    };
    const QString missing = u"U GOO nije definisan period za e-izvestaj!"_s;
    EXPECT_TRUE(said().contains(missing));
    session->access<EIPERIODI>().close();
    ASSERT_TRUE(data::Statement(*session, u"DROP TABLE {EIPERIODI}"_s).exec());
    const QStringList unread = said();
    ui::ProcedureRegistry::program().remove(u"IzborBrojaKopija"_s);
    EXPECT_FALSE(unread.contains(missing)) << qPrintable(unread.join(u" / "_s));
    EXPECT_FALSE(unread.filter(u"ne može pročitati, pa se spisak štampa bez slanja"_s).isEmpty()) << qPrintable(unread.join(u" / "_s));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM {EIZL_KOD}"_s), 0);
}

TEST_P(ClosedPrintsTest, OwnerListsSumUpPerOwnerAndOrderByMilk)
{
    // K4 came from owner 0003: its lactation recorded for him is not among the holdings' rows.
    herd.animal(u"K4"_s, u"0002"_s, [](GRLA &g) { g.RASA = u"HF"_s; g.IME_GRLA = u"Zora"_s; });
    lactation(u"K4"_s, 1, kPrintFrom + 30, 7000, u"0002"_s);
    lactation(u"K4"_s, 2, kPrintFrom + 40, 7000, u"0003"_s);
    herd.animal(u"K5"_s, u"0003"_s, [](GRLA &g) { g.RASA = u"HF"_s; g.IME_GRLA = u"Vesna"_s; });
    lactation(u"K5"_s, 1, kPrintFrom + 50, 5000, u"0003"_s);
    auto holdings = ownerLactationList(*forms, QString(), u"PO KG mleka"_s);
    const QString all = render(*holdings);
    // Bora's three by standard milk (8,900, 7,900, 6,900), his summary, then Ceca's one.
    const qsizetype k1 = all.indexOf(u"| 9.000 |"_s), k1first = all.indexOf(u"| 8.000 |"_s),
                    k4 = all.indexOf(u"| Zora |"_s), bora = all.indexOf(u"ПРИМИО | Bora Borić"_s),
                    k5 = all.indexOf(u"| Vesna |"_s), ceca = all.indexOf(u"ПРИМИО | Ceca Cecić"_s);
    EXPECT_TRUE(k1 > 0 && k1 < k1first && k1first < k4 && k4 < bora && bora < k5 && k5 < ceca) << qPrintable(all);
    EXPECT_FALSE(all.contains(u"Zora,"_s) || all.contains(u"Vesna,"_s)) << qPrintable(all);   // no tattoo, no comma
    EXPECT_EQ(all.count(u"| 7.000 |"_s), 1) << qPrintable(all);
    EXPECT_TRUE(all.contains(u"закључено је укупно | 3 | лактација крава"_s)) << qPrintable(all);
    EXPECT_TRUE(all.contains(u"закључено је укупно | 1 | лактација крава"_s)) << qPrintable(all);
    EXPECT_FALSE(all.contains(u"Mila"_s));   // RHF: the owner lists take the breed itself

    auto one = ownerLactationList(*forms, u"0002"_s, u"PO DATUMU"_s);
    const QString mine = render(*one);
    EXPECT_TRUE(mine.contains(u"закључено је укупно | 3 | лактација крава"_s)) << qPrintable(mine);
    // The averages of 8,000, 9,000 and 7,000 kg and of their 305-day 7,900, 8,900 and 6,900 kg.
    EXPECT_TRUE(mine.contains(u"8.000"_s) && mine.contains(u"7.900"_s)) << qPrintable(mine);
    report::testing::expectMatchesGolden(all, QStringLiteral(HERDBOOK_TEST_DATA "/ownerlactations.txt"));
    report::testing::expectMatchesGolden(mine, QStringLiteral(HERDBOOK_TEST_DATA "/ownerlactations_one.txt"));
}

// The closing band's line reads word by word: each text stands a space
// apart from the next, the breed too, on the office and the owners' lists
// and with the widest breed a lactation keeps (three letters).
TEST_P(ClosedPrintsTest, ClosingLineTextsStandApart)
{
    struct Pages : report::testing::CheckedPages
    {
        bool addPage(const report::Page &page) override
        {
            pages << page;
            return CheckedPages::addPage(page);
        }
        QList<report::Page> pages;
    };
    const auto check = [](const QList<report::Page> &pages, const char *what) {
        int lines = 0;
        for (const report::Page &page : pages) {
            const auto at = std::find_if(page.items.begin(), page.items.end(),
                                         [](const report::PlacedItem &i) { return i.text == u"лактација крава"_s; });
            if (at == page.items.end())
                continue;
            ++lines;
            QList<QRectF> inks;
            for (const report::PlacedItem &item : page.items)
                if (item.kind == report::PlacedItem::Kind::Text && qAbs(item.rect.y() - at->rect.y()) < 0.5
                    && !report::inkOf(item).isEmpty())
                    inks << report::inkOf(item);
            std::sort(inks.begin(), inks.end(), [](const QRectF &a, const QRectF &b) { return a.x() < b.x(); });
            ASSERT_EQ(inks.size(), 8) << what;
            for (qsizetype i = 1; i < inks.size(); ++i)
                EXPECT_GE(inks[i].left() - inks[i - 1].right(), 1.0) << what << ": text " << i << " of the line";
        }
        EXPECT_GT(lines, 0) << what;
    };
    for (const QString &breed : {u"HF"_s, u"MMM"_s}) {
        ui::Period p = state->period();
        p.breed = breed;
        state->setPeriod(p);
        SCOPED_TRACE(breed.toStdString());
        for (const char *table : {"GRLA", "ZLaktac"}) {
            data::Statement rename(*session, u"UPDATE {%1} SET RASA = :breed WHERE RASA <> 'SIM'"_s.arg(QString::fromLatin1(table)));
            rename.bind(u"breed"_s, breed);
            const data::Result renamed = rename.exec();
            ASSERT_TRUE(renamed) << table << ": " << renamed.error().engineWords().toStdString();
        }
        Pages office, owners;
        ASSERT_EQ(officeLactationList(*forms, false)->runTo(office), report::ReportOutcome::Completed);
        ASSERT_EQ(ownerLactationList(*forms, QString(), u"PO KG mleka"_s)->runTo(owners),
                  report::ReportOutcome::Completed);
        EXPECT_TRUE(office.text().contains(u"лактација крава | "_s + breed + u" расе"_s)) << qPrintable(office.text());
        EXPECT_TRUE(office.faults.isEmpty() && owners.faults.isEmpty())
            << (office.faults + owners.faults).join(u'\n').toStdString();
        check(office.pages, "office list");
        check(owners.pages, "owners' list");
    }
}

TEST_P(ClosedPrintsTest, InstituteReviewCountsTheClasses)
{
    // Two lactations of each cow; the row of the class table: super elite, elite, I, II, III, none, all.
    const struct { const char *id, *klasa, *row; } cows[] = {
        {"I1", "IA", "| 0 | 0 | 2 | 0 | 0 | 0 | 2"}, {"I2", "VK", "| 0 | 0 | 0 | 0 | 0 | 2 | 2"},
        {"I3", "", "| 0 | 0 | 0 | 0 | 0 | 2 | 2"},   {"I4", "E", "| 0 | 2 | 0 | 0 | 0 | 0 | 2"},
        {"I5", "II", "| 0 | 0 | 0 | 2 | 0 | 0 | 2"}};
    for (const auto &c : cows) {
        const QString id = QString::fromLatin1(c.id);
        herd.animal(id, u"0002"_s, [&](GRLA &g) { g.KLASA = QString::fromLatin1(c.klasa); });
        lactation(id, 1, kPrintFrom, 5000, u"0002"_s);
        lactation(id, 2, kPrintTo, 6000, u"0002"_s);
        auto print = instituteLactationReview(*forms, id, {u"Institut"_s});
        report::testing::CheckedPages text;
        ASSERT_EQ(print->runTo(text), report::ReportOutcome::Completed);
        EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
        EXPECT_TRUE(text.text().contains(QString::fromLatin1(c.row))) << c.klasa << qPrintable(text.text());
        EXPECT_TRUE(text.text().contains(u"ukupno | 11.000 |"_s));
        EXPECT_TRUE(text.text().contains(u"prosečno | 300 | 5.500 |"_s));
        if (id == u"I1"_s)
            report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/institutereview.txt"));
    }
}

} // namespace
