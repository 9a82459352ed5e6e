// Goveda's extract 300: of 302 candidates the 300 youngest in the first part
// (a bull with his last mating; a cow whose last calf is male, one that never
// calved, culled, heifers, left off or without a number never), the second
// part from 301 (the last calving that counts: a dead calf and the marks
// "U"/"I" passed over; male, in the period, bounds included), each animal
// once; the printed lines and their values; the print sent under the mark in
// its footers as 200-dpi page images, nothing sent on a cancel; the subsidy list;
// a list that cannot be built or read told in Serbian, nothing printed.

#include "goveda/dictionary/tests/govedaenginetest.h"
#include "windowdriver.h"

#include "goveda/extracts/govedaextract300.h"
#include "goveda/extracts/govedaextractprofile.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/OOOSIFRE.h"
#include "goveda_dict/tables/PRIPUST.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "families/cattle/extracts/extract300.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/data/tests/support/tableaway.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportservices.h"
#include "platform/report/rowsource.h"
#include "platform/report/textrenderer.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QPushButton>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

using namespace goveda;
namespace gx = goveda::extracts;
namespace cx = common::extracts;

const qint32 kPeriodTo = core::dayNumber(2025, 6, 30);
const qint32 kPeriodFrom = core::dayNumber(2024, 7, 1);
const qint32 kBorn = core::dayNumber(2022, 1, 1);

struct Calving
{
    qint32 day;
    QString sex;
    int parity = 1;
    QString status = {}, mark = {}, calf = {};
};

class FixedOutput : public report::OutputChooser
{
public:
    explicit FixedOutput(std::optional<report::OutputChoice> choice) : m_choice(std::move(choice)) {}
    std::optional<report::OutputChoice> chooseOutput(const QString &) override { return m_choice; }

private:
    std::optional<report::OutputChoice> m_choice;
};

class GovedaExtract300Test : public govedatest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        state->setSetting(u"MATICNIBROJ"_s, u"0812"_s);
        state->setSetting(u"NAZIVFIRME"_s, u"PSS Mačva"_s);
        state->setSetting(u"GODINA"_s, u"2025"_s);
        state->setSetting(u"MestoGOO"_s, u"Beograd"_s);
        state->setSetting(u"NazivGOO"_s, u"Poljoprivredni fakultet"_s);
        core::Clock::setCurrent(&clock);
        session = newSession();
        ASSERT_TRUE(session->connect());
        datatest::insertRow<Sluzbe>(*session, [](Sluzbe &s) { s.SH_SLUZBE = 2; s.MATBROJ = u"ROO2"_s; });
        datatest::insertRow<MESTA>(*session, [](MESTA &m) { m.SH_MESTA = u"P1"_s; m.NAZIV = u"Bogatić"_s; m.SH_SLUZBE = 2; });
        datatest::insertRow<VLASNICI>(*session, [](VLASNICI &v) {
            v.SH_VLASNIKA = u"0001"_s;
            v.IME = u"Petrović Marko"_s;
            v.SH_MESTA = u"P1"_s;
            v.BPG = u"BPG1"_s;
        });
        datatest::insertRow<BIKOVI>(*session, [](BIKOVI &b) { b.HB = u"B-1"_s; b.IME_BIKA = u"Jupiter"_s; b.ID = u"RS100"_s; });
        data::Transaction tx(*session);
        // C001 youngest ... C300 oldest of the cows whose last calf is female.
        for (int i = 1; i <= 300; ++i)
            animal(u"C%1"_s.arg(i, 3, 10, QChar(u'0')), i, {{kPeriodTo - 100, u"Z"_s}});
        animal(u"BULL"_s, 0, {}, [](GRLA &g) { g.POL = u"M"_s; });   // youngest of all
        animal(u"OLD"_s, 400, {{kPeriodTo - 50, u"Z"_s, 2}});               // the 302nd candidate
        // C001 would qualify for both parts: a male in the period, then a female marked "U".
        calvings(u"C001"_s, {{kPeriodFrom + 10, u"M"_s, 1, {}, {}, u"T-C001"_s}, {kPeriodTo - 5, u"Z"_s, 2, {}, u"U"_s}});
        // Young, never in the first part: last calf male; parity 0; culled, heifer, left off, no number.
        animal(u"MALE"_s, 100, {{kPeriodFrom, u"M"_s, 1, {}, {}, u"T-MALE"_s}});
        animal(u"PAR0"_s, 101, {{kPeriodTo - 10, u"Z"_s, 0}});
        animal(u"CULLED"_s, 102, {{kPeriodTo - 10, u"M"_s}}, [](GRLA &g) { g.STATUS = u"I"_s; });
        animal(u"HEIFER"_s, 103, {{kPeriodTo - 10, u"M"_s}}, [](GRLA &g) { g.JUNICA = 1; });
        animal(u"FLAG2"_s, 104, {{kPeriodTo - 10, u"M"_s}}, [](GRLA &g) { g.FLAG2 = 1; });
        animal(u"NOHB"_s, 105, {{kPeriodTo - 10, u"M"_s}}, [](GRLA &g) { g.HB = QString(); g.RB = u"R5"_s; });
        animal(u"NEVER"_s, 106, {});
        // Old: a male whose later dead calf (status "M") or calf marked "i" is passed over in the
        // second part; a male at the period's end; a male before the period.
        animal(u"DEAD"_s, 500, {{kPeriodFrom + 20, u"M"_s, 1, {}, {}, u"T-DEAD"_s}, {kPeriodTo - 1, u"Z"_s, 2, u"M"_s}});
        animal(u"MARKI"_s, 501, {{kPeriodFrom + 30, u"M"_s}, {kPeriodTo - 2, u"M"_s, 2, {}, u"i"_s}});
        animal(u"ATEND"_s, 502, {{kPeriodTo, u"M"_s, 3, {}, {}, u"T-END"_s}});
        animal(u"BEFORE"_s, 503, {{kPeriodFrom - 1, u"M"_s}});
        for (qint32 day : {kPeriodTo - 40, kPeriodTo - 20})
            datatest::insertRow<PRIPUST>(*session, [&](PRIPUST &p) { p.IDG = u"BULL"_s; p.ID_KRAVE = u"C002"_s; p.DATUM = day; });
        ASSERT_TRUE(tx.commit());
    }
    void TearDown() override
    {
        core::Clock::setCurrent(nullptr);
        session.reset();
        state.reset();
        errors.reset();
        EngineTest::TearDown();
    }

    void animal(const QString &id, int olderBy, const QList<Calving> &calved, const std::function<void(GRLA &)> &more = {})
    {
        datatest::insertRow<GRLA>(*session, [&](GRLA &g) {
            g.IDG = id;
            g.IME_GRLA = u"Ime "_s + id;
            g.TETOVIR_GR = u"T"_s + id;
            g.SH_VLASNIKA = u"0001"_s;
            g.HB = id.startsWith(u'C') ? QString::number(id.mid(1).toInt()) : u"X"_s + id;
            g.DEOGME = u"A"_s;
            g.DATUM = kBorn - olderBy;
            g.POL = u"Z"_s;
            g.OTAC = u"B-1"_s;
            g.KNJIGA = u"K1"_s;
            g.GODREG = 2021;
            g.REGBR = 12;
            g.RASA = u"Šarole"_s;
            if (more)
                more(g);
        });
        calvings(id, calved);
    }
    void calvings(const QString &id, const QList<Calving> &calved)
    {
        for (const Calving &c : calved)
            datatest::insertRow<Promene>(*session, [&](Promene &p) {
                p.RECID = u"%1-%2"_s.arg(id).arg(c.day);
                p.IDG = id;
                p.DATUM_T = c.day;
                p.POL = c.sex;
                p.PARITET = qint16(c.parity);
                p.STATUS_T = c.status;
                p.OZNAKA = c.mark;
                p.ID_TELETA = c.calf;
            });
    }
    QStringList rows(const QString &where)
    {
        data::Statement s(*session, u"SELECT RB, IDG, HB, HBMAJKE, MDEOGME, DATUMT, ID_TELETA, REGISTAR, IME_BIKA, VLASNIK, "
                                    "MESTO, POL FROM {ZZIZVOD} WHERE "_s
                                        + where + u" ORDER BY RB"_s);
        QStringList out;
        for (bool ok = bool(s.exec()); ok && s.next();) {
            QStringList row;
            for (int i = 0; i < 12; ++i)
                row << s.value(i).toString().trimmed();
            out << row.join(u'|');
        }
        return out;
    }
    QStringList sent()
    {
        data::Statement s(*session, u"SELECT OZNAKA, REDBR, ID, HB, DOPUNA, IDROO, IDVLASNIKA FROM {EIIZVODKRAVE} ORDER BY REDBR"_s);
        QStringList out;
        for (bool ok = bool(s.exec()); ok && s.next();)
            out << QStringList{s.value(0).toString().trimmed(), s.value(1).toString(), s.value(2).toString().trimmed(),
                               s.value(3).toString().trimmed(), s.value(4).toString(), s.value(5).toString().trimmed(),
                               s.value(6).toString().trimmed()}
                       .join(u'|');
        return out;
    }
    bool fill(int *count = nullptr)
    {
        const data::Result r = gx::fillExtract300(*session, kPeriodFrom, kPeriodTo, count);
        EXPECT_TRUE(r) << r.text().toStdString();
        return bool(r);
    }
    void allowSending()
    {
        datatest::insertRow<OOOSIFRE>(*session, [](OOOSIFRE &o) { o.IDOOO = u"0812"_s; o.TOV_IZVOD = 1; });
    }

    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<data::Session> session;
    core::FixedClock clock{QDateTime(QDate(2025, 9, 1), QTime(9, 30, 15))};
};

TEST_P(GovedaExtract300Test, TheYoungest300ThenTheMaleCalvesOfThePeriodFrom301)
{
    int count = 0;
    ASSERT_TRUE(fill(&count));
    const QString reg = u"K1 2021    12"_s;
    const QStringList first = rows(u"RB <= 300"_s);
    ASSERT_EQ(first.size(), 300);
    // The bull first (youngest) with his last mating; the cows by age, C299 the last.
    EXPECT_EQ(first[0], u"1|BULL|HB-XBULL|||%1||%2|Jupiter|Petrović Marko|Bogatić|M"_s.arg(kPeriodTo - 20).arg(reg));
    EXPECT_EQ(first[1], u"2|C001|HB-1|||%1||%2|Jupiter|Petrović Marko|Bogatić|Z"_s.arg(kPeriodTo - 5).arg(reg));
    EXPECT_EQ(first[299].section(u'|', 0, 1), u"300|C299"_s);
    // The second part: the last counted calving male and in the period, youngest first;
    // C001 (in the first part) is not listed again.
    QStringList second;
    for (const QString &r : rows(u"RB > 300"_s))
        second << r.section(u'|', 0, 2) + u"|"_s + r.section(u'|', 5, 6);
    EXPECT_EQ(second, (QStringList{u"301|MALE|HB:XMALE|%1|T-MALE"_s.arg(kPeriodFrom), u"302|DEAD|HB:XDEAD|%1|T-DEAD"_s.arg(kPeriodFrom + 20),
                                   u"303|MARKI|HB:XMARKI|%1|"_s.arg(kPeriodFrom + 30), u"304|ATEND|HB:XATEND|%1|T-END"_s.arg(kPeriodTo)}));
    EXPECT_EQ(count, 304);

    // Fewer candidates than 300: the second part still starts at 301; a second build starts afresh.
    // DEAD's last calving of all gave a female (its calf dead): now in the first part.
    ASSERT_TRUE(data::Statement(*session, u"UPDATE {GRLA} SET FLAG2 = 1 WHERE IDG LIKE 'C%' AND IDG <> 'C001'"_s).exec());
    ASSERT_TRUE(fill(&count));
    QStringList numbers;
    for (const QString &r : rows(u"1 = 1"_s))
        numbers << r.section(u'|', 0, 1);
    EXPECT_EQ(numbers, (QStringList{u"1|BULL"_s, u"2|C001"_s, u"3|OLD"_s, u"4|DEAD"_s, u"301|MALE"_s, u"302|MARKI"_s,
                                    u"303|ATEND"_s}));
}

TEST_P(GovedaExtract300Test, NumbersOfTheAnimalAndItsDamInEachPart)
{
    data::Transaction tx(*session);
    animal(u"DAM1"_s, 900, {}, [](GRLA &g) { g.HB = u"hb-5"_s; g.DEOGME = u"B"_s; g.FLAG2 = 1; });
    animal(u"DAM2"_s, 901, {}, [](GRLA &g) { g.HB = QString(); g.RB = u"7"_s; g.FLAG2 = 1; });
    animal(u"DAM3"_s, 902, {}, [](GRLA &g) { g.HB = QString(); g.RB = u"-"_s; g.FLAG2 = 1; });
    const struct { const char16_t *id, *hb, *dam, *damNumber, *first, *firstDam, *second, *secondDam; } cases[] = {
        {u"N1", u".", u"DAM1", u"", u"HB-.", u"hb-5|B", u"HB:.", u"hb-5|B"},
        {u"N2", u"RB:3", u"DAM2", u"", u"RB:3", u"RB-7|", u"RB:3", u"|A"},
        {u"N3", u"hb9", u"DAM3", u"", u"hb9", u"|", u"HB:hb9", u"|A"},
        {u"N4", u"12", u"NEMA", u"", u"HB-12", u"|", u"HB:12", u"|"},
        {u"N5", u"13", u"DAM1", u"M-77", u"HB-13", u"M-77|C", u"HB:13", u"M-77|C"},
    };
    int older = 0;
    for (const auto &c : cases)
        animal(QString::fromUtf16(c.id), -10 - ++older, {{kPeriodFrom + 1, u"Z"_s}}, [&](GRLA &g) {
            g.HB = QString::fromUtf16(c.hb);
            g.IDM = QString::fromUtf16(c.dam);
            g.HBMAJKE = QString::fromUtf16(c.damNumber);
            g.MDEOGME = u"C"_s;
        });
    ASSERT_TRUE(tx.commit());
    // The first part takes them (younger than every other animal).
    ASSERT_TRUE(fill());
    for (const auto &c : cases) {
        const QStringList r = rows(u"IDG = '%1'"_s.arg(QString::fromUtf16(c.id)));
        ASSERT_EQ(r.size(), 1);
        EXPECT_EQ(r[0].section(u'|', 2, 4), QString::fromUtf16(c.first) + u"|"_s + QString::fromUtf16(c.firstDam)) << r[0].toStdString();
    }
    // Made the second part's: their last calf male.
    ASSERT_TRUE(data::Statement(*session, u"UPDATE {Promene} SET POL = 'M' WHERE IDG LIKE 'N%'"_s).exec());
    ASSERT_TRUE(fill());
    for (const auto &c : cases) {
        const QStringList r = rows(u"IDG = '%1'"_s.arg(QString::fromUtf16(c.id)));
        ASSERT_EQ(r.size(), 1);
        EXPECT_GT(r[0].section(u'|', 0, 0).toInt(), 300);
        EXPECT_EQ(r[0].section(u'|', 2, 4), QString::fromUtf16(c.second) + u"|"_s + QString::fromUtf16(c.secondDam)) << r[0].toStdString();
    }
}

TEST_P(GovedaExtract300Test, ThePrintIsSentUnderTheMarkOfItsFooters)
{
    allowSending();
    ASSERT_TRUE(fill());
    data::Result r;
    const QList<cx::ExtractLine> lines = cattle::extracts::extract300Lines(*session, gx::extractProfile(), &r);
    ASSERT_TRUE(r) << r.text().toStdString();
    ASSERT_EQ(lines.size(), 300);
    // By birth date, the oldest first.
    EXPECT_EQ(lines.first().id, u"C299"_s);
    EXPECT_EQ(lines.last().id, u"BULL"_s);
    EXPECT_EQ(lines.last().sire, u"B-1,Jupiter,ID:RS100"_s);
    EXPECT_EQ(lines.last().office, u"ROO2"_s);

    QTemporaryDir dir;
    const QString file = dir.filePath(u"izvod300.pdf"_s);
    {
        FixedOutput pdf(report::OutputChoice{report::OutputChoice::Target::Pdf, file});
        ui::MessageRecorder yes(1);
        gx::printExtract300(*session, pdf, 1, nullptr);
        ASSERT_EQ(yes.messages().size(), 2);
        EXPECT_EQ(yes.messages()[1].text, u"Uspešno je poslan i eIzvod pod oznakom:2025-09-01-093015 Ukupno grla:300"_s);
    }
    const QStringList rows = sent();
    ASSERT_EQ(rows.size(), 300);
    EXPECT_EQ(rows.first(), u"2025-09-01-093015|1|C299|HB-299|0|ROO2|BPG1"_s);
    EXPECT_EQ(rows.last(), u"2025-09-01-093015|300|BULL|HB-XBULL|0|ROO2|BPG1"_s);
    // The PDF's pages are 200-dpi images, with no text.
    ASSERT_TRUE(QFile::exists(file));
    if (report::testing::toolAvailable(u"pdfimages"_s) && report::testing::toolAvailable(u"pdftotext"_s)) {
        EXPECT_TRUE(report::testing::runTool(u"pdftotext"_s, {file, u"-"_s}).simplified().isEmpty());
        const QStringList images = report::testing::runTool(u"pdfimages"_s, {u"-list"_s, file}).split(u'\n', Qt::SkipEmptyParts);
        ASSERT_GT(images.size(), 2);
        for (const QString &image : images.mid(2))
            EXPECT_EQ(image.simplified().split(u' ').value(12), u"200"_s) << image.toStdString();
    }

    // The same lines as text: the count, the mark in the footer, the signature line.
    gx::Extract300Print print(lines, u"2025-09-01-093015"_s, core::dayNumber(2025, 9, 1));
    report::TextRenderer text;
    print.controller->setFixedOutput(&text);
    report::ReportRequest request;
    ASSERT_EQ(print.controller->run(request), report::ReportOutcome::Completed);
    const QString t = text.text();
    for (const QString &shown : {u"ИЗВОД ИЗ ГЛАВНЕ МАТИЧНЕ ЕВИДЕНЦИЈЕ"_s, u"ЗА 300 ГРЛА ГОВЕДА"_s, u"2025-09-01-093015"_s,
                                 u"HB-XBULL"_s, u"B-1,Jupiter,ID:RS100"_s, u"Beograd 01.09.2025"_s,
                                 u"Главна одгајивачка организација"_s})
        EXPECT_TRUE(t.contains(shown)) << shown.toStdString();
    EXPECT_FALSE(t.contains(u"HB:"_s));
    report::testing::expectMatchesGolden(t, QStringLiteral(HERDBOOK_TEST_DATA "/extract300.txt"));
}

TEST_P(GovedaExtract300Test, NothingIsSentOnACancelOrWithoutThePermission)
{
    ASSERT_TRUE(fill());
    {
        // No permission: no question, the extract printed, not sent.
        QTemporaryDir dir;
        FixedOutput pdf(report::OutputChoice{report::OutputChoice::Target::Pdf, dir.filePath(u"a.pdf"_s)});
        ui::MessageRecorder messages(1);
        gx::printExtract300(*session, pdf, 1, nullptr);
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages()[0].text, u"Ovaj izvod nije poslat u GOO nema kod i ne moze se overiti!"_s);
        EXPECT_TRUE(QFile::exists(dir.filePath(u"a.pdf"_s)));
    }
    allowSending();
    {
        // "Da", then the output choice cancelled.
        FixedOutput none(std::nullopt);
        ui::MessageRecorder yes(1);
        gx::printExtract300(*session, none, 1, nullptr);
        ASSERT_EQ(yes.messages().size(), 2);
        EXPECT_EQ(yes.messages()[1].text, u"Ovaj izvod nije poslat u GOO nema kod i ne moze se overiti!"_s);
    }
    EXPECT_TRUE(sent().isEmpty());
}

// The work table that cannot be read prints and sends nothing, "Da" answered:
// the user is told what happened and what to do, then the engine's words.
TEST_P(GovedaExtract300Test, AWorkTableThatCannotBeReadPrintsAndSendsNothing)
{
    allowSending();
    ASSERT_TRUE(fill());
    ASSERT_TRUE(data::Statement(*session, u"ALTER TABLE {ZZIZVOD} RENAME COLUMN IDG TO IDG_GONE"_s).exec());
    data::Result failed;
    (void)cattle::extracts::extract300Lines(*session, gx::extractProfile(), &failed);
    ASSERT_FALSE(failed);
    QTemporaryDir dir;
    FixedOutput pdf(report::OutputChoice{report::OutputChoice::Target::Pdf, dir.filePath(u"a.pdf"_s)});
    ui::MessageRecorder yes(1);
    gx::printExtract300(*session, pdf, 1, nullptr);
    ASSERT_EQ(yes.messages().size(), 2);
    EXPECT_EQ(yes.messages()[1].text,
              u"Izvod 300 nije ni odštampan ni poslat u GOO: podaci grla nisu pročitani. Pokušajte ponovo; ako se "
              u"greška ponovi, javite je podršci.\n"_s + failed.error().engineWords());
    EXPECT_FALSE(QFile::exists(dir.filePath(u"a.pdf"_s)));
    EXPECT_TRUE(sent().isEmpty());
}

TEST_P(GovedaExtract300Test, TheSubsidyListTakesTheSecondPartsCowsWithACalf)
{
    ASSERT_TRUE(fill());
    report::MemoryRowSource source;
    ASSERT_TRUE(cattle::extracts::subsidyRows(*session, gx::extractProfile(), source));
    QString error;
    ASSERT_TRUE(source.open(&error));
    QStringList listed;
    for (report::Row row; source.next(row);)
        listed << row.value(u"RB"_s).toString() + u"|"_s + row.value(u"IDG"_s).toString().trimmed() + u"|"_s
                      + row.value(u"ID_TELETA"_s).toString().trimmed();
    // MARKI's calf has no identifier.
    EXPECT_EQ(listed, (QStringList{u"1|ATEND|T-END"_s, u"2|DEAD|T-DEAD"_s, u"3|MALE|T-MALE"_s}));
}

// The subsidy list over a work table that cannot be read: told in Serbian, with
// what to do, then the engine's words; no print is offered.
TEST_P(GovedaExtract300Test, ASubsidyListThatCannotBeReadIsToldAndNotPrinted)
{
    ASSERT_TRUE(fill());
    ASSERT_TRUE(data::Statement(*session, u"ALTER TABLE {ZZIZVOD} RENAME COLUMN IDG TO IDG_GONE"_s).exec());
    report::MemoryRowSource unread;
    const data::Result failed = cattle::extracts::subsidyRows(*session, gx::extractProfile(), unread);
    ASSERT_FALSE(failed);
    ui::ProcedureRegistry registry;
    gx::registerExtract300(registry);
    ui::ProcedureCall caller;
    caller.name = u"Izvod300"_s;
    caller.session = std::shared_ptr<data::Session>(session.get(), [](data::Session *) {});
    QStringList offered;
    uitest::WindowEvents dialogs([&] {
        for (QWidget *top : uitest::visibleTopLevels())
            if (auto *dialog = qobject_cast<QDialog *>(top)) {
                offered << dialog->windowTitle();
                dialog->reject();
            }
    });
    const ui::MessageRecorder told;
    EXPECT_EQ(registry.call(u"IzvodTov"_s, ui::RequestCode::None, caller, nullptr), ui::ResponseCode::Cancelled);
    dialogs.stop();
    uitest::settle();
    ASSERT_EQ(told.messages().size(), 1);
    EXPECT_EQ(told.messages()[0].caption, u"IzvodTov"_s);
    EXPECT_EQ(told.messages()[0].text,
              u"Spisak grla za podsticaj (tov) nije odštampan: grla izvoda 300 nisu pročitana. Zatvorite spisak "
              u"izvoda 300 i otvorite ga ponovo; ako se greška ponovi, javite je podršci.\n"_s
                  + failed.error().engineWords());
    EXPECT_TRUE(offered.isEmpty()) << offered.join(u", "_s).toStdString();
}

// The window as BrowseIzvod opens it for the period asked; `away` takes a table
// from the window's session first (none: nothing away). What the list counted and
// whether its prints are offered, and the messages told.
struct Opened300
{
    qint64 counted = -1;
    bool printable = false;
    QStringList told;
    QStringList columns;   // "heading picture"
};

class GovedaExtract300Window : public GovedaExtract300Test
{
protected:
    Opened300 open(const data::TableDef *away)
    {
        QTemporaryDir folder;
        ui::IniManager ini(folder.filePath(u"Goveda.INI"_s));
        ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
        gx::registerExtract300(registry);
        registry.remove(u"OdrediPeriod"_s);
        registry.add(u"OdrediPeriod"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession, [](const ui::ProcedureCall &) {
            ui::Period p = ui::AppState::instance().period();
            p.from = kPeriodFrom;
            p.to = kPeriodTo;
            ui::AppState::instance().setPeriod(p);
            return ui::ResponseCode::Completed;
        });
        std::shared_ptr<data::Session> shared(newSession().release());
        EXPECT_TRUE(shared->connect());
        std::optional<datatest::TableAway> gone;
        if (away)
            gone.emplace(*shared, *away);
        ui::ProcedureCall caller;
        caller.name = u"BrowseIzvod"_s;
        caller.session = shared;
        Opened300 opened;
        const ui::MessageRecorder told;
        uitest::callAndAct<ui::ListWindow>(
            u"Izvod300"_s,
            [&](ui::ListWindow &list) {
                opened.counted = list.list()->total(u"UKGRLA"_s).toLongLong();
                opened.printable = list.button(u"extract"_s)->isEnabled() && list.button(u"subsidy"_s)->isEnabled();
                for (const ui::ListColumn &c : list.declaration().columns)
                    opened.columns << c.header + u' ' + c.picture;
            },
            [&] { return registry.call(u"Izvod300"_s, ui::RequestCode::None, caller, nullptr); });
        for (const char16_t *name : {u"OdrediPeriod", u"Izvod300", u"IspisIzvoda300", u"IzvodTov"})
            registry.remove(QString::fromUtf16(name));
        opened.told = uitest::messageTexts(told);
        return opened;
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, GovedaExtract300Window, HB_ENGINES);

TEST_P(GovedaExtract300Window, ListsTheRowsBuiltForThePeriodAsked)
{
    const Opened300 opened = open(nullptr);
    EXPECT_EQ(opened.counted, 304);
    EXPECT_TRUE(opened.printable);
    // The animal's and the dam's identifiers whole, in 14 characters.
    EXPECT_EQ(opened.columns, (QStringList{u"IDG @s14"_s, u"TETOVIR @s13"_s, u"HB @s20"_s, u"RASA @s25"_s, u"DATUM @D5"_s,
                                           u"BROJ REGISTAR @s20"_s, u"SMOTRA @n7B"_s, u"OTAC @s15"_s,
                                           u"ID MAJKE @s14"_s, u"VLASNIK @s30"_s}));
    EXPECT_TRUE(opened.told.isEmpty()) << opened.told.join(u", "_s).toStdString();
}

// The animals cannot be read: the user is told that the extract was not built for
// the period and what to do, then the engine's words; the list opens with nothing to print.
TEST_P(GovedaExtract300Window, AnExtractThatCannotBeBuiltIsToldBeforeTheListOpens)
{
    const Opened300 opened = open(&GRLA::def());
    EXPECT_EQ(opened.counted, 0);
    EXPECT_FALSE(opened.printable);
    ASSERT_EQ(opened.told.size(), 1);
    EXPECT_TRUE(opened.told[0].startsWith(u"Izvod 300 nije sastavljen za izabrani period, pa ga ne štampajte sa ovog "
                                          u"spiska. Zatvorite spisak i otvorite ga ponovo; ako se greška ponovi, "
                                          u"javite je podršci.\n"_s))
        << opened.told[0].toStdString();
    EXPECT_GT(opened.told[0].section(u'\n', 1).size(), 0) << "the engine's words follow";
}

INSTANTIATE_TEST_SUITE_P(Engines, GovedaExtract300Test, HB_ENGINES);

} // namespace
