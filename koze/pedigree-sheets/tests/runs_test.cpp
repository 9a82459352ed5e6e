// Koze's six runs of many certificates over 40 goats of two owners (every
// fifth a buck, the second owner under a "BG" office) on each engine: the
// goats each run takes from its source, its own query ("1", "0", another
// result and a text that cannot be evaluated), the tattoo range, a goat or
// owner gone counted as not made, the stop question answered both ways, a
// run's stop that leaves another run going, and the certificates the
// dispatch writes.

#include "sheetfixture.h"

#include "koze/pedigree-sheets/pedigreesheetprocedures.h"
#include "koze/pedigree-sheets/sheetruns.h"

#include "koze_dict/tables/EIZVODO.h"

#include "families/flock/certificates/flocksheetruns.h"
#include "common/frame/ruminantsettings.h"

#include "platform/data/tests/support/tableaway.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace Qt::StringLiterals;

namespace {

using namespace koze;
using Line = flock::FlockLineRun;
using Sheet = flock::FlockSheetRun;

QString rs(int i) { return u"RS%1"_s.arg(i, 2, 10, QChar(u'0')); }

QStringList ids(int from, int to, int step = 1)
{
    QStringList out;
    for (int i = from; i <= to; i += step)
        out << rs(i);
    return out;
}

// What a run did: the goats whose certificate was asked for (identifier and
// the owner made current), and the run's counts.
struct Outcome
{
    QStringList made, owners;
    int written = 0, failed = 0, skipped = 0;
    bool started = false;
    QStringList failures;
};

class GoatRunsTest : public kozetest::CertificateTest
{
protected:
    void SetUp() override
    {
        CertificateTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        state->setSetting(QString::fromLatin1(common::ruminantSettings::kRegistrationNumber), u"08123456"_s);
        for (int i = 1; i <= 40; ++i)
            animal(qPrintable(rs(i)), qPrintable(u"K%1"_s.arg(i, 2, 10, QChar(u'0'))), [&](Ovce &o) {
                o.SH_VLASNIKA = i <= 25 ? u"0001"_s : u"0002"_s;
                o.POL = i % 5 == 0 ? u"M"_s : u"Ž"_s;
                o.HB = u"HB%1"_s.arg(i);
            });
        // A goat whose owner is no longer there; RS99 is in no register.
        animal("RS41", "K41", [](Ovce &o) { o.SH_VLASNIKA = u"0009"_s; });

        // The extract: RS01..RS10 and RS99 sent under code A7; another code's
        // row and another organisation's are not the line's.
        const auto sent = [&](const QString &id, const char *code, const char *organisation, int row) {
            ASSERT_TRUE(datatest::insertRow<EIZVODO>(*session, [&](EIZVODO &e) {
                e.IDOOO = QString::fromLatin1(organisation);
                e.IDPKPO = 1;
                e.REDBR = row;
                e.ID = id;
                e.OZNAKA = QString::fromLatin1(code);
                e.SH_VLASNIKA = u"0001"_s;
            }));
        };
        for (int i = 1; i <= 10; ++i)
            sent(rs(i), "A7", "08123456", i);
        sent(u"RS99"_s, "A7", "08123456", 11);
        sent(rs(11), "B1", "08123456", 12);
        sent(rs(12), "A7", "08999999", 13);

        // Request 4: a line per goat and RS99 (second owner), RS41 with its
        // gone owner; request 5 is another's.
        const auto line = [&](qint32 number, const QString &id, const QString &owner, const QString &tattoo) {
            ASSERT_TRUE(datatest::insertRow<ZAHTEVHBS>(*session, [&](ZAHTEVHBS &l) {
                l.BROJ = number;
                l.ID = id;
                l.SH_VLASNIKA = owner;
                l.TETOVIR = tattoo;
            }));
        };
        for (int i = 1; i <= 40; ++i)
            line(4, rs(i), i <= 25 ? u"0001"_s : u"0002"_s, u"K%1"_s.arg(i, 2, 10, QChar(u'0')));
        line(4, u"RS99"_s, u"0002"_s, u"K99"_s);
        line(4, u"RS41"_s, u"0009"_s, u"K41"_s);
        line(5, rs(1), u"0001"_s, u"K01"_s);

        // Order 5: items in their numbers' order, RS99 among them; order 6 is another's.
        const auto item = [&](quint32 order, qint16 number, const QString &id, const QString &owner) {
            ASSERT_TRUE(datatest::insertRow<PEDO>(*session, [&](PEDO &p) {
                p.BROJ = order;
                p.RB = number;
                p.ID = id;
                p.SH_VLA = owner;
            }));
        };
        item(5, 3, rs(30), u"0002"_s);
        item(5, 1, rs(2), u"0001"_s);
        item(5, 2, u"RS99"_s, u"0001"_s);
        item(5, 4, rs(5), u"0001"_s);
        item(6, 1, rs(7), u"0001"_s);

        session->record<IZVSTAV>().KOD = u"A7"_s;
        session->record<IZVSTAV>().SH_VLASNIKA = u"0001"_s;
        session->record<ZAHTEVHB>().BROJ = 4;
        session->record<ZAHTEVHBV>().BROJ = 4;
        session->record<ZAHTEVHBV>().SH_VLASNIKA = u"0002"_s;
        session->record<PEDO_N>().BROJ = 5;
        current("RS01");
    }

    // The writer of a test: records the goat and its owner; at `stopAt` the
    // sheet is cancelled (not written, the run's stop request raised), and
    // `during` runs.
    flock::FlockLineRunWindow<KozeTables>::Writer recorder(Outcome &out, const QString &stopAt = QString(),
                                                               std::function<void()> during = {})
    {
        return [this, &out, stopAt, during](bool printer, common::StopRequest &stop, QString *path, QString *) {
            const QString id = session->record<Ovce>().ACS.trimmed();
            out.made << id + (printer ? u"/printer"_s : QString());
            out.owners << session->record<VLASNICI>().SH_VLASNIKA.trimmed();
            *path = id;
            if (id == stopAt) {
                stop.raise();   // cancelled on its progress window: not written
                if (during)
                    during();
            }
            return id != stopAt;
        };
    }

    void answer(int button)
    {
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(button);
    }

    static void finish(Outcome &out, common::PdfRunWindow &window, bool started)
    {
        out.started = started;
        out.written = window.run().written();
        out.skipped = window.run().skipped();
        out.failed = int(window.run().failures().size());
        for (const common::PdfRun::Failure &f : window.run().failures())
            out.failures << f.path + u": "_s + f.error;
    }

    Outcome line(Line run, const QString &query = QString(), const QString &stopAt = QString(),
                 std::function<void()> during = {}, std::function<void(common::PdfRunWindow &)> choose = {})
    {
        Outcome out;
        flock::FlockLineRunWindow<KozeTables> window(run, *session, query, {}, goatLineRunSetup(), nullptr,
                                                         recorder(out, stopAt, std::move(during)));
        EXPECT_FALSE(window.printerBox()->isChecked());
        if (choose)
            choose(window);
        finish(out, window, window.start());
        return out;
    }

    Outcome flock(Sheet run, const QString &query = QString(), std::function<void(common::PdfRunWindow &)> choose = {},
                  const QString &stopAt = QString())
    {
        Outcome out;
        flock::FlockSheetRunWindow<KozeTables> window(run, *session, query, {}, nullptr, recorder(out, stopAt),
                                                      goatSheetRunWords());
        if (choose)
            choose(window);
        finish(out, window, window.start());
        return out;
    }
};

TEST_P(GoatRunsTest, EachRunTakesTheGoatsOfItsSource)
{
    const QString gone = u"RS99: grlo nije u registru"_s;
    // The extract line's code, of its organisation, with the line's owner.
    Outcome extract = line(Line::ExtractCode);
    EXPECT_EQ(extract.made, ids(1, 10));
    EXPECT_EQ(extract.owners, QStringList(10, u"0001"_s));
    EXPECT_EQ(extract.failures, QStringList{gone});
    // The request's lines by identifier, each with the line's owner; the
    // goat whose owner is gone is not made either.
    Outcome request = line(Line::Request);
    EXPECT_EQ(request.made, ids(1, 40));
    EXPECT_EQ(request.owners.count(u"0002"_s), 15);
    EXPECT_EQ(request.failures, (QStringList{u"RS41: vlasnik nije u registru"_s, gone}));
    EXPECT_EQ(line(Line::RequestOwner).made, ids(26, 40));
    // The order's items by their numbers, each with its goat's owner.
    Outcome order = line(Line::Order);
    EXPECT_EQ(order.made, (QStringList{rs(2), rs(30), rs(5)}));
    EXPECT_EQ(order.owners, (QStringList{u"0001"_s, u"0002"_s, u"0001"_s}));
    EXPECT_EQ(order.failures, QStringList{gone});
    EXPECT_EQ(order.written, 3);
    // The owner's flock and the whole register.
    EXPECT_EQ(flock(Sheet::Owner).made, ids(1, 25));
    Outcome all = flock(Sheet::Register);
    EXPECT_EQ(all.made, ids(1, 41));
    EXPECT_EQ(all.owners.mid(25, 15), QStringList(15, u"0002"_s));
}

TEST_P(GoatRunsTest, TheRangeAndThePrinterBox)
{
    const auto range = [](const char *from, const char *to) {
        return [from, to](common::PdfRunWindow &w) {
            w.fromField()->setText(QString::fromLatin1(from));
            w.toField()->setText(QString::fromLatin1(to));
        };
    };
    EXPECT_EQ(line(Line::Request, {}, {}, {}, range("K05", "K07")).made, ids(5, 7));
    EXPECT_EQ(line(Line::RequestOwner, {}, {}, {}, range("K30", "K32")).made, ids(30, 32));
    current("RS01");   // the owners list's owner again
    EXPECT_EQ(flock(Sheet::Owner, {}, range("K24", "K30")).made, ids(24, 25));
    const Outcome printed = line(Line::Order, {}, {}, {}, [](common::PdfRunWindow &w) {
        w.findChild<QCheckBox *>(u"STAMPAC"_s)->setChecked(true);
    });
    EXPECT_EQ(printed.made, (QStringList{rs(2) + u"/printer"_s, rs(30) + u"/printer"_s, rs(5) + u"/printer"_s}));
}

TEST_P(GoatRunsTest, EachRunsOwnQuery)
{
    const struct
    {
        const char *query;
        QStringList made;
        int skipped;
        bool started;
    } cases[] = {{"1", ids(26, 40), 0, true},   // RS99 passes and is not made
                 {"0", {}, 16, true},
                 {"'X'", {}, 16, true},
                 {"OVC:POL = 'M'", ids(30, 40, 5), 13, true},
                 {"OVC:POL = ", {}, 0, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        const QString query = QString::fromUtf8(c.query);
        answer(1);
        const Outcome owner = line(Line::RequestOwner, query);
        EXPECT_EQ(owner.started, c.started);
        EXPECT_EQ(owner.made, c.made);
        EXPECT_EQ(owner.skipped, c.skipped);
        if (!c.started) {
            ASSERT_EQ(messages->messages().size(), 1);
            EXPECT_TRUE(messages->messages()[0].text.startsWith(u"Upit se ne može primeniti"_s));
        }
        // The register's run evaluates the same query over the whole register.
        EXPECT_EQ(flock(Sheet::Register, query).started, c.started);
    }
    // The request's, the order's and the extract's runs evaluate none.
    EXPECT_EQ(line(Line::Request, u"0"_s).made.size(), 40);
    EXPECT_EQ(line(Line::Order, u"OVC:POL = "_s).made.size(), 3);
    EXPECT_EQ(line(Line::ExtractCode, u"0"_s).made.size(), 10);
}

TEST_P(GoatRunsTest, AStopIsAskedAndAnsweredItsOwnRunOnly)
{
    const QString question = u"Zaustavi kreiranje maticnih listova?"_s;
    // "Ne" goes on, "Da" ends the run after the goat.
    answer(2);
    EXPECT_EQ(line(Line::Request, {}, rs(3)).made.size(), 40);
    ASSERT_FALSE(messages->messages().isEmpty());
    EXPECT_EQ(messages->messages()[0].text, question);
    EXPECT_EQ(messages->messages()[0].caption, u"KREIRAJ PDF"_s);
    EXPECT_EQ(messages->messages()[0].icon, ui::MessageIcon::Exclamation);
    messages->setAnswer(1);
    EXPECT_EQ(line(Line::Request, {}, rs(3)).made, ids(1, 3));
    // The owner's run asks the same, with the same warning icon.
    const qsizetype before = messages->messages().size();
    EXPECT_EQ(flock(Sheet::Owner, {}, {}, rs(3)).made, ids(1, 3));
    ASSERT_GT(messages->messages().size(), before);
    EXPECT_EQ(messages->messages()[before].text, question);
    EXPECT_EQ(messages->messages()[before].icon, ui::MessageIcon::Exclamation);

    // The order's run, started while the request's stop is raised, runs
    // whole without a question; the request's run then stops.
    Outcome order;
    const Outcome request = line(Line::Request, {}, rs(2), [&] {
        const qsizetype asked = messages->messages().size();
        order = line(Line::Order);
        EXPECT_EQ(messages->messages().size() - asked, 1);   // the order's summary alone
    });
    EXPECT_EQ(order.made.size(), 3);
    EXPECT_EQ(request.made, ids(1, 2));
}

// The dispatch behind the runs: the first owner's does and bucks are written,
// the "BG" office's goats get no certificate and are counted as not made.
TEST_P(GoatRunsTest, TheDispatchedCertificates)
{
    const QDir folder(core::DataRoot::mlistFolder(u"KOZE"_s));
    {
        flock::FlockLineRunWindow<KozeTables> window(Line::ExtractCode, *session, {}, &writeDispatchedSheet,
                                                         goatLineRunSetup());
        EXPECT_EQ(window.findChild<QLabel *>(u"KOD"_s)->text(), u"A7"_s);
        ASSERT_TRUE(window.start());
        EXPECT_EQ(window.run().written(), 10);
        ASSERT_EQ(window.run().failures().size(), 1);
        EXPECT_EQ(folder.entryList(QDir::Files).size(), 10);
        EXPECT_TRUE(folder.exists(u"Cacak_Farma Sljivik  d.o.o._K05.PDF"_s));   // a buck by his tattoo
        EXPECT_TRUE(folder.exists(u"Cacak_Farma Sljivik  d.o.o._RS04.PDF"_s));  // a doe by her identifier
    }
    flock::FlockLineRunWindow<KozeTables> window(Line::RequestOwner, *session, {}, &writeDispatchedSheet,
                                                     goatLineRunSetup(), nullptr, {});
    window.fromField()->setText(u"K34"_s);
    window.toField()->setText(u"K35"_s);
    ASSERT_TRUE(window.start());
    EXPECT_EQ(window.run().written(), 0);
    ASSERT_EQ(window.run().failures().size(), 2);
    EXPECT_EQ(window.run().failures()[0].error, u"The Procedure MListKozaBGPDF has not been defined."_s);
    EXPECT_EQ(window.run().failures()[1].error, u"The Procedure MListJaracBGPDF has not been defined."_s);
    EXPECT_EQ(folder.entryList(QDir::Files).size(), 10);
}

// Owners that cannot be read make no certificate in any run: each goat is
// counted as not made with what was not read, never written with a blank
// owner or place (a goat not in the register keeps that reason).
TEST_P(GoatRunsTest, OwnersThatCannotBeReadMakeNoCertificate)
{
    const auto unread = [](const QString &id) {
        return u"%1: Matični list grla %1 nije napravljen: iz baze nisu pročitani podaci o vlasniku, pa ništa nije "
               u"odštampano niti upisano u datoteku."_s.arg(id);
    };
    datatest::TableAway away(*session, VLASNICI::def());
    const Outcome all = flock(Sheet::Register);
    EXPECT_TRUE(all.made.isEmpty());
    ASSERT_EQ(all.failures.size(), 41);
    EXPECT_TRUE(all.failures.first().startsWith(unread(rs(1)))) << all.failures.first().toStdString();
    const Outcome order = line(Line::Order);
    EXPECT_TRUE(order.made.isEmpty());
    ASSERT_EQ(order.failures.size(), 4);
    EXPECT_TRUE(order.failures[0].startsWith(unread(rs(2)))) << order.failures[0].toStdString();
    EXPECT_EQ(order.failures[1], u"RS99: grlo nije u registru"_s);
    EXPECT_TRUE(order.failures[3].startsWith(unread(rs(5)))) << order.failures[3].toStdString();
}

// Every run is registered under its name; the owner line's run takes the
// list's query handed to it, the order's leaves a stored one alone.
TEST_P(GoatRunsTest, TheRunsAreRegistered)
{
    ui::ProcedureRegistry registry;
    registerPedigreeSheetProcedures(registry);
    for (const char *name : {"Ovce2PDF", "OvceSve2PDF", "Izbor2PDF_Izvod", "IzborOvce4HB", "IzborOvce4HB_V", "IzborOvce2PDF"})
        EXPECT_TRUE(registry.contains(QString::fromLatin1(name))) << name;
    for (const Line run : {Line::ExtractCode, Line::Request, Line::RequestOwner, Line::Order}) {
        const common::PdfRunMember m = flock::flockLineRunMember(run, goatLineRunSetup().folderText);
        EXPECT_EQ(m.title, u"Ispis matičnih listova u PDF formatu"_s);
        EXPECT_EQ(m.folderText, u"U folderu C:/TOLVENK/MLIST bice kreirani maticni listovi u PDF formatu."_s);
        EXPECT_EQ(m.fields == common::PdfRunMember::Fields::Id4Range, run == Line::Request || run == Line::RequestOwner);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, GoatRunsTest, HB_ENGINES);

} // namespace
