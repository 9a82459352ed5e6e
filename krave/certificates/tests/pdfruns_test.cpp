// The PDF certificate runs: which animals each takes (both passes alike), the
// list's filter and its two pass rules, a filter refused before anything is
// read, the stop question answered both ways, and the closing counts.

#include "certificatestest.h"

#include "families/cattle/owners/owneroptions.h"
#include "krave/certificates/pdfruns.h"
#include "krave_dict/tables/EIIZVODKRAVE.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/ZAHB.h"
#include "krave_dict/tables/ZAHTEVHB.h"
#include "krave/herdbook/kravefirstcalvers.h"
#include "krave_dict/tables/ZAHTEVHBS.h"
#include "platform/data/tests/support/tableaway.h"
#include "platform/ui/tests/support/progresswindows.h"
#include "platform/ui/reportui/reportprogresswindow.h"
#include "krave/certificates/certificates.h"

#include "common/certificates/runrows.h"
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

namespace {

using namespace krave;
using RunKind = CertificatePdfRunWindow::Kind;

class PdfRunsTest : public certificatestest::CertificatesTest
{
protected:
    void SetUp() override
    {
        CertificatesTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ui::Period p = state->period();
        p.from = day(2024, 1, 1);
        p.to = day(2024, 12, 31);
        state->setPeriod(p);
        herd.owner(QStringLiteral("999"), QStringLiteral("Isključeni"), QStringLiteral("00001"));
    }

    // Runs `kind` and returns the IDs whose certificates were written.
    QStringList run(RunKind kind, const QString &query = QString(), const QString &from = QString(),
                    const QString &to = QString(), std::function<void(common::StopRequest &, const QString &)> also = {})
    {
        CertificatePdfRunWindow window(kind, *session, query);
        window.setCode(code);
        if (!from.isEmpty())
            window.fromField()->setText(from);
        if (!to.isEmpty())
            window.toField()->setText(to);
        QStringList ids;
        window.setWriter([&](common::StopRequest &stop, QString *path, QString *) {
            const QString id = session->record<GRLA>().IDG;
            ids << id;
            *path = id;
            if (also)
                also(stop, id);
            return true;
        });
        refused = !window.start();
        summary = window.run().summaryText();
        barFull = window.progressBar()->value() == window.progressBar()->maximum();
        return ids;
    }

    void firstCalver(const char *id, const char *number, qint32 calved, const GRLA::Field * = nullptr,
                     std::function<void(GRLA &)> more = {})
    {
        herd.animal(QString::fromLatin1(id), QStringLiteral("0001"), [&](GRLA &g) {
            g.CS4 = QString::fromLatin1(number);
            g.DATUMLO = day(2024, 6, 1);
            g.JUNICA = 0;
            if (more)
                more(g);
        });
        herd.calving(QString::fromLatin1(id), calved, 1, [&](Promene &p) { p.SH_VLASNIKA = QStringLiteral("0001"); });
    }

    QString code;
    bool refused = false;
    bool barFull = false;
    QString summary;
};

TEST_P(PdfRunsTest, FirstCalversOfThePeriodWithALinearEvaluation)
{
    firstCalver("A1", "0120", day(2024, 3, 1));
    firstCalver("A2", "0300", day(2024, 3, 2));                                               // out of range
    firstCalver("A3", "0150", day(2023, 3, 1));                                               // before the period
    firstCalver("A4", "0160", day(2024, 4, 1), nullptr, [](GRLA &g) { g.DATUMLO = 0; });     // not evaluated
    firstCalver("A5", "0170", day(2024, 4, 2), nullptr, [](GRLA &g) { g.FLAG2 = 1; });
    firstCalver("A6", "0180", day(2024, 4, 3), nullptr, [](GRLA &g) { g.SH_VLASNIKA = QStringLiteral("999"); });
    herd.animal(QStringLiteral("A7"), QStringLiteral("0001"), [](GRLA &g) { g.CS4 = QStringLiteral("0190"); g.DATUMLO = day(2024, 6, 1); })
        .calving(QStringLiteral("A7"), day(2024, 5, 1), 2);                                   // second calving
    // The range typed without leading zeros compares as numbers.
    EXPECT_EQ(run(RunKind::FirstCalvers, QString(), QStringLiteral("100"), QStringLiteral("200")), QStringList{QStringLiteral("A1")});
    EXPECT_TRUE(barFull);
    EXPECT_TRUE(summary.startsWith(QStringLiteral("Kreirano PDF datoteka: 1, neuspelo: 0, preskočeno: 0")));
}

// The first-calvers' range is compared as numbers: a number typed wrong is
// refused, told and left in its field, and no certificate is written.
TEST_P(PdfRunsTest, FirstCalversRangeTypedWrongIsRefused)
{
    firstCalver("A1", "0120", day(2024, 3, 1));
    const struct { const char *from, *to; } cases[] = {{"12O", "200"}, {"100", "2OO"}, {" ", "200"},
                                                        {"-5", "200"}, {"100", "12345"}, {"1.5", "200"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.from) + " / " + c.to);
        CertificatePdfRunWindow window(RunKind::FirstCalvers, *session, QString());
        window.fromField()->setMaxLength(10);
        window.toField()->setMaxLength(10);
        window.fromField()->setText(QString::fromLatin1(c.from));
        window.toField()->setText(QString::fromLatin1(c.to));
        QStringList ids;
        window.setWriter([&](common::StopRequest &, QString *, QString *) {
            ids << session->record<GRLA>().IDG;
            return true;
        });
        const qsizetype before = messages->messages().size();
        EXPECT_FALSE(window.start());
        EXPECT_TRUE(ids.isEmpty());
        ASSERT_EQ(messages->messages().size(), before + 1);
        EXPECT_TRUE(messages->messages().last().text.startsWith(QStringLiteral("Redni broj mora biti broj od 0 do 9999")))
            << messages->messages().last().text.toStdString();
        EXPECT_TRUE(window.okButton()->isEnabled());
    }
    // Typed right, with or without leading zeros, the run goes.
    EXPECT_EQ(run(RunKind::FirstCalvers, QString(), QStringLiteral("0"), QStringLiteral("0120")), QStringList{QStringLiteral("A1")});
    EXPECT_FALSE(refused);
}

TEST_P(PdfRunsTest, FilterResultsAndPassRules)
{
    herd.animal(QStringLiteral("B1"), QStringLiteral("0001"), [](GRLA &g) { g.CS4 = QStringLiteral("0001"); g.JUNICA = 1; })
        .animal(QStringLiteral("B2"), QStringLiteral("0001"), [](GRLA &g) { g.CS4 = QStringLiteral("0002"); g.JUNICA = 0; })
        .animal(QStringLiteral("B3"), QStringLiteral("0001"), [](GRLA &g) { g.CS4 = QStringLiteral("0003"); g.JUNICA = 2; });
    makeCurrent(QStringLiteral("B1"));
    const struct { const char *query; QStringList owner; } cases[] = {
        {"", {"B1", "B2", "B3"}},
        {"GRL:JUNICA", {"B1", "B3"}},            // anything but 0 passes the owner's run
        {"'1'", {"B1", "B2", "B3"}},
        {"'0'", {}},
        {"''", {"B1", "B2", "B3"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(run(RunKind::Owner, QString::fromLatin1(c.query)), c.owner) << c.query;

    // The other runs take only an empty result or "1": a 2 is left out.
    firstCalver("E1", "0001", day(2024, 2, 1), nullptr, [](GRLA &g) { g.JUNICA = 1; });
    firstCalver("E2", "0002", day(2024, 2, 2), nullptr, [](GRLA &g) { g.JUNICA = 2; });
    EXPECT_EQ(run(RunKind::FirstCalvers, QStringLiteral("GRL:JUNICA")), QStringList{QStringLiteral("E1")});
    EXPECT_TRUE(summary.contains(QStringLiteral("preskočeno: 1"))) << summary.toStdString();
    EXPECT_TRUE(run(RunKind::FirstCalvers, QStringLiteral("'0'")).isEmpty());

    // The first-calvers list also joins the owner's assistant and the place's
    // district and office: its filter on them is evaluated too.
    ASSERT_TRUE(datatest::insertRow<krave::Sluzbe>(*session, [](krave::Sluzbe &s) {
        s.SH_SLUZBE = 3;
        s.NAZIV1 = QStringLiteral("ROO Sombor");
    }));
    ASSERT_TRUE(data::Statement(*session, QStringLiteral("UPDATE {MESTA} SET SH_SLUZBE = 3")).exec());
    EXPECT_EQ(run(RunKind::FirstCalvers, QStringLiteral("SLU:NAZIV1 = 'ROO Sombor'")),
              (QStringList{QStringLiteral("E1"), QStringLiteral("E2")}));
    EXPECT_TRUE(run(RunKind::FirstCalvers, QStringLiteral("SLU:SH_SLUZBE = 4 OR TRE:SHTREZORA = 9 OR ASI:SHASIST = 9")).isEmpty());
    EXPECT_FALSE(refused);
}

TEST_P(PdfRunsTest, BrokenFilterIsRefusedBeforeAnythingIsWritten)
{
    herd.animal(QStringLiteral("C1"), QStringLiteral("0001"), [](GRLA &g) { g.CS4 = QStringLiteral("0001"); });
    makeCurrent(QStringLiteral("C1"));
    EXPECT_TRUE(run(RunKind::Owner, QStringLiteral("GRL:NEMA_TOGA = 1")).isEmpty());
    EXPECT_TRUE(refused);
    ASSERT_FALSE(messages->messages().isEmpty());
    EXPECT_TRUE(messages->messages().last().text.startsWith(QStringLiteral("Upit se ne može primeniti")));
}

TEST_P(PdfRunsTest, OwnersRunRangeAsTextCulledLeftOutAndTheStopQuestion)
{
    herd.animal(QStringLiteral("D1"), QStringLiteral("0001"), [](GRLA &g) { g.CS4 = QStringLiteral("0120"); })
        .animal(QStringLiteral("D2"), QStringLiteral("0001"), [](GRLA &g) { g.CS4 = QStringLiteral("1500"); })
        .animal(QStringLiteral("D3"), QStringLiteral("0001"), [](GRLA &g) { g.CS4 = QStringLiteral("1600"); g.STATUS = QStringLiteral("I"); })
        .animal(QStringLiteral("D4"), QStringLiteral("0001"), [](GRLA &g) { g.CS4 = QStringLiteral("1700"); });
    makeCurrent(QStringLiteral("D1"));
    // "100" to "200" compared as text leaves 0120 out and takes 1500 and 1700.
    EXPECT_EQ(run(RunKind::Owner, QString(), QStringLiteral("100"), QStringLiteral("200")),
              (QStringList{QStringLiteral("D2"), QStringLiteral("D4")}));

    const auto cancelFirst = [](common::StopRequest &stop, const QString &id) {
        if (id == QLatin1String("D1"))
            stop.raise();
    };
    messages->setAnswer(2);   // "Ne": the rest is written
    EXPECT_EQ(run(RunKind::Owner, QString(), QString(), QString(), cancelFirst).size(), 3);
    EXPECT_TRUE(std::any_of(messages->messages().begin(), messages->messages().end(), [](const ui::MessageRequest &m) {
        return m.text == QLatin1String("Zaustavi kreiranje PDFa?") && m.caption == QLatin1String("PREKINI ISPIS");
    }));
    messages->setAnswer(1);   // "Da": the run ends
    EXPECT_EQ(run(RunKind::Owner, QString(), QString(), QString(), cancelFirst), QStringList{QStringLiteral("D1")});
}

// A certificate cancelled on its own progress window is not written, and the
// closing count says so: answered "Ne", the run writes the rest and counts
// only those.
TEST_P(PdfRunsTest, ACertificateCancelledOnItsProgressWindowIsNeitherWrittenNorCounted)
{
    herd.animal(QStringLiteral("D1"), QStringLiteral("0001"), [](GRLA &g) { g.CS4 = QStringLiteral("0120"); })
        .animal(QStringLiteral("D2"), QStringLiteral("0001"), [](GRLA &g) { g.CS4 = QStringLiteral("0130"); });
    makeCurrent(QStringLiteral("D1"));
    const QString first = certificateFile(QStringLiteral("Čonoplja"), QStringLiteral("Petrović Ana"), QStringLiteral("D1"));
    const QString second = certificateFile(QStringLiteral("Čonoplja"), QStringLiteral("Petrović Ana"), QStringLiteral("D2"));
    QFile::remove(first);
    QFile::remove(second);
    // The first certificate's progress window is cancelled as a user would.
    const uitest::FirstProgressCancel cancel;
    messages->setAnswer(2);   // "Ne": the rest is written
    CertificatePdfRunWindow window(RunKind::Owner, *session, QString());
    ASSERT_TRUE(window.start());
    ASSERT_TRUE(cancel.pressed());
    EXPECT_FALSE(QFile::exists(first));
    EXPECT_TRUE(QFile::exists(second));
    const QString summary = window.run().summaryText();
    EXPECT_TRUE(summary.startsWith(QStringLiteral("Kreirano PDF datoteka: 1, neuspelo: 0"))) << summary.toStdString();
    EXPECT_TRUE(std::any_of(messages->messages().begin(), messages->messages().end(), [](const ui::MessageRequest &m) {
        return m.text == QLatin1String("Zaustavi kreiranje PDFa?");
    }));
}

TEST_P(PdfRunsTest, TheRunsOfTheExtractsTakeTheirAnimalsByRangeCodeStartOrRequest)
{
    const auto cow = [](const char *number, const char *hb, std::function<void(GRLA &)> more = {}) {
        return [=](GRLA &g) {
            g.CS4 = QString::fromLatin1(number);
            g.HB = QString::fromLatin1(hb);
            g.JUNICA = 0;
            if (more)
                more(g);
        };
    };
    herd.animal(QStringLiteral("G1"), QStringLiteral("0001"), cow("0100", "1"))
        .animal(QStringLiteral("G2"), QStringLiteral("0001"), cow("0200", "", [](GRLA &g) { g.RB = QStringLiteral("5"); }))
        .animal(QStringLiteral("G3"), QStringLiteral("0001"), cow("0300", "3", [](GRLA &g) { g.STATUS = QStringLiteral("I"); }))
        .animal(QStringLiteral("G4"), QStringLiteral("0001"), cow("0400", "4", [](GRLA &g) { g.JUNICA = 1; }))
        .animal(QStringLiteral("G5"), QStringLiteral("999"), cow("0500", "5"));
    const auto ids = [](std::initializer_list<const char *> list) {
        QStringList out;
        for (const char *id : list)
            out << QString::fromLatin1(id);
        return out;
    };

    // The organisation's extract animals: herd-book cows of every owner but "999", or with a
    // register number when the owners' list says so.
    EXPECT_EQ(run(RunKind::Organisation, QString(), QStringLiteral("0100"), QStringLiteral("0300")), ids({"G1"}));
    // Its range entries hold four digits: a fifth one typed does not move the range.
    EXPECT_EQ(run(RunKind::Organisation, QString(), QStringLiteral("01009"), QStringLiteral("03009")), ids({"G1"}));
    cattle::setOwnerOptions({.withNumber = true});
    EXPECT_EQ(run(RunKind::Organisation), ids({"G1", "G2"}));
    cattle::setOwnerOptions({});

    // All animals of the range, culled too unless the list's filter leaves them out.
    EXPECT_EQ(run(RunKind::AllAnimals, QString(), QStringLiteral("0200"), QStringLiteral("0400")), ids({"G2", "G3", "G4"}));
    EXPECT_EQ(run(RunKind::AllAnimals, QStringLiteral("GRL:STATUS <> 'I'"), QStringLiteral("0200"), QStringLiteral("0400")),
              ids({"G2", "G4"}));
    EXPECT_TRUE(run(RunKind::AllAnimals, QString(), QStringLiteral("0400"), QStringLiteral("0200")).isEmpty());
    // A number typed shorter than four digits stands for its four digits with leading zeros.
    EXPECT_EQ(run(RunKind::AllAnimals, QString(), QStringLiteral("200"), QStringLiteral("400")), ids({"G2", "G3", "G4"}));
    EXPECT_EQ(run(RunKind::Organisation, QString(), QStringLiteral("1"), QStringLiteral("300")), ids({"G1"}));

    // The living herd-book animals from an identifier on.
    EXPECT_EQ(run(RunKind::FromAnimal), ids({"G1", "G4", "G5"}));
    EXPECT_EQ(run(RunKind::FromAnimal, QString(), QStringLiteral("G3")), ids({"G4", "G5"}));
    // A certificate cancelled on its own progress window is left out unasked: the run from an
    // animal on ends only by its window's Cancel, and its OK is hidden while it runs.
    messages->setAnswer(1);
    const qsizetype asked = messages->messages().size();
    EXPECT_EQ(run(RunKind::FromAnimal, QString(), QString(), QString(),
                  [](common::StopRequest &stop, const QString &id) {
                      if (id == QLatin1String("G1"))
                          stop.raise();
                  }),
              ids({"G1", "G4", "G5"}));
    for (qsizetype i = asked; i < messages->messages().size(); ++i)
        EXPECT_NE(messages->messages().at(i).text, QStringLiteral("Zaustavi kreiranje PDFa?"));
    {
        CertificatePdfRunWindow window(RunKind::FromAnimal, *session, QString());
        window.setWriter([](common::StopRequest &, QString *path, QString *) {
            *path = QStringLiteral("x");
            return true;
        });
        window.start();
        EXPECT_TRUE(window.findChild<QPushButton *>(QStringLiteral("ok"))->isHidden());
    }

    // The organisation's rows of a code whose animals the register holds, in the range.
    state->setSetting(QStringLiteral("MaticniBrojOOO"), QStringLiteral("1234"));
    const auto sent = [this](const char *org, const char *mark, const char *id) {
        datatest::insertRow<EIIZVODKRAVE>(*session, [=](EIIZVODKRAVE &k) {
            k.IDOOO = QString::fromLatin1(org);
            k.OZNAKA = QString::fromLatin1(mark);
            k.ID = QString::fromLatin1(id);
            k.IDVLASNIKA = QStringLiteral("B1");
        });
    };
    sent("1234", "2025-08-01-093015", "G4");
    sent("1234", "2025-08-01-093015", "G1");
    sent("1234", "2025-08-01-093015", "GX");   // no longer in the register
    sent("1234", "2025-07-01-080000", "G2");   // another code
    sent("9999", "2025-08-01-093015", "G3");   // another organisation
    code = QStringLiteral("2025-08-01-093015");
    EXPECT_EQ(run(RunKind::Code), ids({"G1", "G4"}));
    EXPECT_EQ(run(RunKind::Code, QString(), QStringLiteral("0000"), QStringLiteral("0399")), ids({"G1"}));
    // Both bounds hold four digits, and a shorter number is read with leading zeros.
    EXPECT_EQ(run(RunKind::Code, QString(), QStringLiteral("01009"), QStringLiteral("0399")), ids({"G1"}));
    EXPECT_EQ(run(RunKind::Code, QString(), QStringLiteral("0"), QStringLiteral("399")), ids({"G1"}));
    code = QStringLiteral("2025-01-01-000000");
    EXPECT_TRUE(run(RunKind::Code).isEmpty());

    // The items of the current herd-book request, by owner and ID4 number.
    const auto item = [this](qint32 request, const char *owner, const char *id4, const char *id) {
        datatest::insertRow<ZAHTEVHBS>(*session, [=](ZAHTEVHBS &z) {
            z.BROJ = request;
            z.SH_VLASNIKA = QString::fromLatin1(owner);
            z.ID4 = QString::fromLatin1(id4);
            z.IDG = QString::fromLatin1(id);
        });
    };
    item(7, "999", "0500", "G5");
    item(7, "0001", "0100", "G1");
    item(7, "0001", "0900", "GX");
    item(8, "0001", "0200", "G2");
    session->record<ZAHTEVHB>().BROJ = 7;
    EXPECT_EQ(run(RunKind::Request), ids({"G1", "G5"}));
    session->record<ZAHTEVHB>().BROJ = 9;
    EXPECT_TRUE(run(RunKind::Request).isEmpty());
}

// An owner or place that cannot be read is no owner missing: that animal's
// certificate is not made, and the summary names it with the engine's words.
TEST_P(PdfRunsTest, AnOwnerOrPlaceThatCannotBeReadMakesNoCertificate)
{
    herd.animal(QStringLiteral("U1"), QStringLiteral("0001"), [](GRLA &g) { g.CS4 = QStringLiteral("0001"); })
        .animal(QStringLiteral("U2"), QStringLiteral("0001"), [](GRLA &g) { g.CS4 = QStringLiteral("0002"); });
    for (const data::TableDef *table : {&VLASNICI::def(), &MESTA::def()}) {
        SCOPED_TRACE(table == &VLASNICI::def() ? "VLASNICI" : "MESTA");
        ASSERT_TRUE(session->access(*table).open());   // open, as the program holds it
        datatest::TableAway away(*session, *table);
        const QStringList written = run(RunKind::AllAnimals);
        EXPECT_TRUE(written.isEmpty()) << written.join(u' ').toStdString();
        EXPECT_TRUE(summary.startsWith(QStringLiteral("Kreirano PDF datoteka: 0, neuspelo: 2, preskočeno: 0")))
            << summary.toStdString();
        for (const char *id : {"U1", "U2"}) {
            const QString told = QStringLiteral("Matični list grla %1 nije napravljen: iz baze nisu pročitani podaci o "
                                                "vlasniku i mestu, pa ništa nije odštampano niti upisano u datoteku. "
                                                "Proverite vezu sa bazom, pa pokušajte ponovo.\n")
                                     .arg(QString::fromLatin1(id));
            const qsizetype at = summary.indexOf(told);
            ASSERT_GE(at, 0) << summary.toStdString();
            EXPECT_FALSE(summary.mid(at + told.size()).section(u'\n', 0, 0).trimmed().isEmpty()) << "the engine's words follow";
        }
    }
    // Back under their names, both are made whole.
    EXPECT_EQ(run(RunKind::AllAnimals), (QStringList{QStringLiteral("U1"), QStringLiteral("U2")}));
}

// The request's work-table animals, narrowed by the list's query over the
// work table's own fields (the owner code edited in place among them).
TEST_P(PdfRunsTest, HerdBookNumberRunTakesTheRequestListsQuery)
{
    herd.owner(QStringLiteral("0002"), QStringLiteral("Jovanović Ivan"), QStringLiteral("00001"))
        .animal(QStringLiteral("H1"), QStringLiteral("0001"))
        .animal(QStringLiteral("H2"), QStringLiteral("0002"))
        .animal(QStringLiteral("H3"), QStringLiteral("0002"));
    krave::herdbook::nameRequestTable(*session);
    ASSERT_TRUE(session->access(ZAHB::def()).open());
    const auto row = [this](const char *id, const char *id4, const char *owner) {
        datatest::insertRow<ZAHB>(*session, [=](ZAHB &z) {
            z.ID = QString::fromLatin1(id);
            z.ID4 = QString::fromLatin1(id4);
            z.RASA = QStringLiteral("HF");
            z.SH_VLASNIKA = QString::fromLatin1(owner);
        });
    };
    row("H1", "0001", "0001");
    row("H2", "0002", "0002");
    row("H3", "0003", "0001");   // its owner corrected on the list
    EXPECT_EQ(run(RunKind::HerdBookNumbers), (QStringList{QStringLiteral("H1"), QStringLiteral("H2"), QStringLiteral("H3")}));
    EXPECT_EQ(run(RunKind::HerdBookNumbers, QStringLiteral("ZHB:SH_VLASNIKA = '0001'")),
              (QStringList{QStringLiteral("H1"), QStringLiteral("H3")}));
    EXPECT_FALSE(refused);
    EXPECT_EQ(run(RunKind::HerdBookNumbers, QStringLiteral("UPPER(ZHB:ID4) = '0002'")), QStringList{QStringLiteral("H2")});
}

INSTANTIATE_TEST_SUITE_P(Engines, PdfRunsTest, CERTIFICATES_ENGINES);

} // namespace
