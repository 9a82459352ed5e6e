// The runs that write many record sheets: which animals each takes (ID4
// ranges as numbers or as text, reversed ranges, "Sa RB brojem", the start
// identifier, an item whose animal the register lacks), the list's query
// parsed first and a broken one refused, the stop question of every run
// answered both ways (a sheet cancelled on its progress window neither
// written nor counted), the dispatch by sex, and an animal, owner, place or
// sheet that cannot be read named and not made.

#include "sheetfixture.h"

#include "families/cattle/owners/owneroptions.h"
#include "goveda/breeding/breedingprocedures.h"
#include "goveda/breeding/bullsheet.h"
#include "goveda/certificates/certificateprocedures.h"
#include "goveda/certificates/sheetruns.h"
#include "platform/ui/procedureregistry.h"
#include "goveda_dict/tables/PEDN.h"
#include "goveda_dict/tables/PEDS.h"
#include "goveda_dict/tables/ZAHB.h"
#include "goveda_dict/tables/ZAHTEVHB.h"
#include "goveda_dict/tables/ZAHTEVHBS.h"
#include "platform/data/tests/support/tableaway.h"
#include "platform/ui/reportui/reportprogresswindow.h"
#include "platform/ui/tests/support/progresswindows.h"
#include "programprocedures.h"

#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace {

using namespace goveda;

class SheetRunsTest : public govedatest::SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ui::Period p = state->period();
        p.from = day(2024, 1, 1);
        p.to = day(2024, 12, 31);
        state->setPeriod(p);
        owner(u"999"_s, u"Isključeni"_s);
    }

    // Runs `kind` and answers the IDs whose sheets were begun; the sheet of
    // `stopAt` is cancelled on its progress window, as a user would: not
    // written, and the run's stop request raised.
    QStringList run(SheetRun kind, const QString &query = QString(), const QString &from = QString(),
                    const QString &to = QString(), const QString &stopAt = QString())
    {
        common::PdfRunWindow window(sheetRunMember(kind));
        QStringList ids;
        window.setWork(sheetRunWork(kind, window, *session, query, [&](common::StopRequest &stop, QString *path, QString *) {
            const QString id = session->record<GRLA>().IDG;
            ids << id;
            *path = id;
            if (id != stopAt)
                return true;
            stop.raise();
            return false;
        }));
        if (!from.isEmpty())
            window.fromField()->setText(from);
        if (!to.isEmpty())
            window.toField()->setText(to);
        refused = !window.start();
        counters = window.countersLabel() ? window.countersLabel()->text() : QString();
        okHidden = window.okButton()->isHidden();
        summary = window.run().summaryText();
        return ids;
    }
    static QStringList list(std::initializer_list<const char *> ids)
    {
        QStringList out;
        for (const char *id : ids)
            out << QString::fromLatin1(id);
        return out;
    }
    bool asked() const
    {
        const QList<ui::MessageRequest> all = messages->messages();
        return std::any_of(all.begin(), all.end(), [](const ui::MessageRequest &m) {
            return m.text == u"Zaustavi kreiranje PDFa?"_s && m.caption == u"PREKINI ISPIS"_s;
        });
    }

    bool refused = false;
    bool okHidden = false;
    QString counters;
    QString summary;
};

TEST_P(SheetRunsTest, FirstCalversOfThePeriodByNumberRange)
{
    const auto cow = [this](const char *id, const char *number, const char *owner = "0001", int flag2 = 0) {
        animal(QString::fromLatin1(id), [=](GRLA &g) {
            g.CS4 = QString::fromLatin1(number);
            g.SH_VLASNIKA = QString::fromLatin1(owner);
            g.FLAG2 = quint8(flag2);
        });
    };
    cow("F1", "0012");
    cow("F2", "0120");
    cow("F3", "0500", "999");
    cow("F4", "0600", "0001", 1);
    cow("F5", "0700");
    const auto first = [](const char *sire) {
        return [=](Promene &p) { p.PARITET = 1; p.BIK_OS = QString::fromLatin1(sire); p.SH_VLASNIKA = u"0001"_s; };
    };
    calving(u"F1"_s, day(2024, 2, 1), first("B"));
    calving(u"F2"_s, day(2024, 3, 1), first("B"));
    calving(u"F2"_s, day(2024, 4, 1), first("B"));   // twice the first: twice the sheet
    calving(u"F3"_s, day(2024, 3, 1), first("B"));
    calving(u"F4"_s, day(2024, 3, 1), first("B"));
    calving(u"F5"_s, day(2024, 3, 1), first("V-1"));
    calving(u"F5"_s, day(2023, 3, 1), first("B"));   // before the period
    calving(u"MISSING"_s, day(2024, 5, 1), first("B"));
    EXPECT_EQ(run(SheetRun::FirstCalvers), list({"F1", "F2", "F2"}));
    // The range is of numbers: 12 to 100 takes "0012" alone.
    EXPECT_EQ(run(SheetRun::FirstCalvers, QString(), u"0012"_s, u"0100"_s), list({"F1"}));
    EXPECT_TRUE(run(SheetRun::FirstCalvers, QString(), u"9999"_s, u"0000"_s).isEmpty());
    // The list's query on the animal.
    EXPECT_EQ(run(SheetRun::FirstCalvers, u"GRL:CS4 = '0120'"_s), list({"F2", "F2"}));
}

TEST_P(SheetRunsTest, OwnersAnimalsInATextRangeAndTheQueryOnlyZeroSkips)
{
    const auto cow = [this](const char *id, const char *number, const char *status = "") {
        animal(QString::fromLatin1(id), [=](GRLA &g) {
            g.CS4 = QString::fromLatin1(number);
            g.STATUS = QString::fromLatin1(status);
        });
    };
    cow("D1", "0120");
    cow("D2", "1500");
    cow("D3", "1600", "I");
    cow("D4", "1700");
    animal(u"OTHER"_s, [](GRLA &g) { g.SH_VLASNIKA = u"999"_s; g.CS4 = u"1000"_s; });
    session->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    EXPECT_EQ(run(SheetRun::Owner), list({"D1", "D2", "D4"}));
    EXPECT_EQ(run(SheetRun::Owner, QString(), u"1000"_s, u"1650"_s), list({"D2"}));
    EXPECT_TRUE(run(SheetRun::Owner, QString(), u"9999"_s, u"0000"_s).isEmpty());
    // Only "0" leaves an animal out here.
    EXPECT_EQ(run(SheetRun::Owner, u"GRL:CS4 = '0120'"_s), list({"D1"}));
    // The window names the folder the sheets go to.
    EXPECT_TRUE(sheetRunMember(SheetRun::Owner).title.contains(QDir::toNativeSeparators(bullSheetFolder())));
}

TEST_P(SheetRunsTest, OrganisationsHerdBookAnimalsAndWithRegisterNumbers)
{
    const auto cow = [this](const char *id, const char *number, const char *hb, std::function<void(GRLA &)> more = {}) {
        animal(QString::fromLatin1(id), [=](GRLA &g) {
            g.CS4 = QString::fromLatin1(number);
            g.HB = QString::fromLatin1(hb);
            if (more)
                more(g);
        });
    };
    cow("G1", "0100", "1");
    cow("G2", "0200", "", [](GRLA &g) { g.RB = u"5"_s; });
    cow("G3", "0300", "3", [](GRLA &g) { g.STATUS = u"I"_s; });
    cow("G4", "0400", "4", [](GRLA &g) { g.JUNICA = 1; });
    cow("G5", "0500", "5", [](GRLA &g) { g.SH_VLASNIKA = u"999"_s; });
    cow("G6", "0600", "6", [](GRLA &g) { g.FLAG2 = 1; });
    cattle::OwnerOptions options = cattle::ownerOptions();
    options.withNumber = false;
    cattle::setOwnerOptions(options);
    EXPECT_EQ(run(SheetRun::Organisation), list({"G1"}));
    options.withNumber = true;
    cattle::setOwnerOptions(options);
    EXPECT_EQ(run(SheetRun::Organisation), list({"G1", "G2"}));
    EXPECT_EQ(run(SheetRun::Organisation, QString(), u"0150"_s, u"9999"_s), list({"G2"}));
    options.withNumber = false;
    cattle::setOwnerOptions(options);
}

TEST_P(SheetRunsTest, FromAnIdentifierOnLivingHerdBookAnimals)
{
    animal(u"A1"_s, [](GRLA &g) { g.HB = u"1"_s; });
    animal(u"A2"_s, [](GRLA &g) { g.HB = u"2"_s; g.STATUS = u"I"_s; });
    animal(u"A3"_s);
    animal(u"A4"_s, [](GRLA &g) { g.HB = u"4"_s; });
    EXPECT_EQ(run(SheetRun::FromAnimal), list({"A1", "A4"}));
    EXPECT_TRUE(okHidden);
    EXPECT_EQ(counters, u"2 od 2"_s);
    EXPECT_EQ(run(SheetRun::FromAnimal, QString(), u"A2"_s), list({"A4"}));
    EXPECT_EQ(run(SheetRun::FromAnimal, u"GRL:HB = '1'"_s), list({"A1"}));
}

TEST_P(SheetRunsTest, WorkTableOrderAndRequestItemsWithAnAnimalTheRegisterLacks)
{
    animal(u"H1"_s);
    animal(u"H2"_s);
    datatest::insertRow<ZAHB>(*session, [](ZAHB &z) { z.RASA = u"B"_s; z.ID4 = u"1"_s; z.ID = u"H1"_s; });
    datatest::insertRow<ZAHB>(*session, [](ZAHB &z) { z.RASA = u"A"_s; z.ID4 = u"2"_s; z.ID = u"H2"_s; });
    datatest::insertRow<ZAHB>(*session, [](ZAHB &z) { z.RASA = u"A"_s; z.ID4 = u"3"_s; z.ID = u"GONE"_s; });
    EXPECT_EQ(run(SheetRun::HerdBookNumbers), list({"H2", "H1"}));
    EXPECT_EQ(counters, u"2 od 2"_s);
    // The request list's query is on the work table's rows.
    EXPECT_EQ(run(SheetRun::HerdBookNumbers, u"UPPER(ZHB:RASA) = 'B'"_s), list({"H1"}));

    for (const char *id : {"H2", "GONE", "H1"})
        datatest::insertRow<ZAHTEVHBS>(*session, [&](ZAHTEVHBS &s) {
            s.BROJ = 7;
            s.IDG = QString::fromLatin1(id);
            s.ID4 = QString::fromLatin1(id);
        });
    datatest::insertRow<ZAHTEVHBS>(*session, [](ZAHTEVHBS &s) { s.BROJ = 8; s.IDG = u"H2"_s; });
    session->record<ZAHTEVHB>().BROJ = 7;
    EXPECT_EQ(run(SheetRun::Request), list({"H1", "H2"}));
    session->record<ZAHTEVHB>().BROJ = 9;
    EXPECT_TRUE(run(SheetRun::Request).isEmpty());
    EXPECT_EQ(counters, u"0 od 0"_s);

    datatest::insertRow<PEDS>(*session, [](PEDS &p) { p.BROJ = 3; p.RB = 2; p.ID = u"H1"_s; });
    datatest::insertRow<PEDS>(*session, [](PEDS &p) { p.BROJ = 3; p.RB = 1; p.ID = u"H2"_s; });
    session->record<PEDN>().BROJ = 3;
    EXPECT_EQ(run(SheetRun::PedigreeOrder), list({"H2", "H1"}));
}

TEST_P(SheetRunsTest, ABrokenQueryIsRefusedBeforeAnythingIsRead)
{
    animal(u"A1"_s, [](GRLA &g) { g.HB = u"1"_s; });
    EXPECT_TRUE(run(SheetRun::FromAnimal, u"GRL:NOSUCHFIELD = (("_s).isEmpty());
    EXPECT_TRUE(refused);
}

TEST_P(SheetRunsTest, EveryRunAsksOnASheetsCancelNeGoesOnDaStops)
{
    for (const char *id : {"S1", "S2", "S3"})
        animal(QString::fromLatin1(id), [](GRLA &g) { g.HB = u"1"_s; g.CS4 = u"0001"_s; });
    for (const char *id : {"S1", "S2", "S3"})
        datatest::insertRow<ZAHB>(*session, [&](ZAHB &z) { z.ID = QString::fromLatin1(id); z.ID4 = z.ID; });
    session->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    for (const SheetRun kind : {SheetRun::FromAnimal, SheetRun::HerdBookNumbers, SheetRun::Owner, SheetRun::Organisation}) {
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(2);   // "Ne": the rest is written
        EXPECT_EQ(run(kind, QString(), QString(), QString(), u"S1"_s).size(), 3) << int(kind);
        EXPECT_TRUE(asked()) << int(kind);
        // The sheet cancelled is neither made nor failed.
        EXPECT_TRUE(summary.startsWith(u"Kreirano PDF datoteka: 2, neuspelo: 0"_s)) << summary.toStdString();
        messages->setAnswer(1);   // "Da": the sheets written stay, the run ends
        EXPECT_EQ(run(kind, QString(), QString(), QString(), u"S1"_s), list({"S1"})) << int(kind);
        EXPECT_TRUE(summary.startsWith(u"Kreirano PDF datoteka: 0, neuspelo: 0"_s)) << summary.toStdString();
    }
}

// A cow's or a bull's sheet cancelled on its own progress window is not
// written and the run's closing count says so: answered "Ne", the run writes
// the next animal's sheet and counts only that one. Called by name, the
// sheet answers Cancelled and tells nothing, nor answers a sheet not written.
TEST_P(SheetRunsTest, ASheetCancelledOnItsProgressWindowIsNeitherWrittenNorCounted)
{
    ASSERT_TRUE(QDir().mkpath(bullSheetFolder()));
    struct Case { const char *sex; const char *first; const char *second; };
    for (const Case &c : {Case{"Ž", "C1", "C2"}, Case{"M", "D1", "D2"}}) {
        SCOPED_TRACE(c.sex);
        const QString first = QString::fromLatin1(c.first), second = QString::fromLatin1(c.second);
        const GRLA cancelled = animal(first, [&](GRLA &g) { g.HB = u"1"_s; g.POL = QString::fromUtf8(c.sex); });
        animal(second, [&](GRLA &g) { g.HB = u"1"_s; g.POL = QString::fromUtf8(c.sex); });
        // The first sheet's progress window is cancelled as a user would.
        const uitest::FirstProgressCancel cancel;
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(2);   // "Ne": the rest is written
        common::PdfRunWindow window(sheetRunMember(SheetRun::FromAnimal));
        window.setWork(sheetRunWork(SheetRun::FromAnimal, window, *session, QString()));
        window.fromField()->setText(first);   // the sheets of this case alone
        ASSERT_TRUE(window.start());
        ASSERT_TRUE(cancel.pressed());
        EXPECT_TRUE(asked());
        const QString place = u"Čonoplja"_s, owner = u"Petrović Ana"_s;
        EXPECT_FALSE(QFileInfo::exists(bullSheetFile(place, owner, first)));
        EXPECT_TRUE(QFileInfo::exists(bullSheetFile(place, owner, second)));
        const QString closing = window.run().summaryText();
        EXPECT_TRUE(closing.startsWith(u"Kreirano PDF datoteka: 1, neuspelo: 0"_s)) << closing.toStdString();

        // By name, as the runs by code call it.
        const uitest::ProgramProcedures procedures([](ui::ProcedureRegistry &r) {
            registerCertificateProcedures(r);
            registerBreedingProcedures(r);   // the bull's sheet
        });
        session->record<GRLA>() = cancelled;
        session->record<MESTA>().NAZIV = place;
        session->record<VLASNICI>().IME = owner;
        ui::ProcedureCall caller;
        caller.name = u"Test"_s;
        caller.session = std::shared_ptr<data::Session>(session.get(), [](data::Session *) {});
        QWidget parent;
        uitest::CancelledProgress seen;
        uitest::cancelProgressSoon(&seen);
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(1);
        ui::ProcedureHandover handed;
        handed.answer = std::make_shared<std::any>();
        EXPECT_EQ(ui::ProcedureRegistry::program().call(u"MlistPoPolu2pdf"_s, ui::RequestCode::None, caller, &parent,
                                                        handed),
                  ui::ResponseCode::Cancelled);
        EXPECT_EQ(seen.button, u"PREKINI KREIRANJE PDFa"_s);
        EXPECT_FALSE(handed.answer->has_value());
        EXPECT_TRUE(messages->messages().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(bullSheetFile(place, owner, first)));
    }
}

TEST_P(SheetRunsTest, TheSexChoosesTheSheet)
{
    struct Case { const char *sex; bool bulls; };
    for (const Case &c : {Case{"M", true}, Case{"M  ", true}, Case{"m", false}, Case{"", false}, Case{"Ž", false}}) {
        GRLA g;
        g.POL = QString::fromUtf8(c.sex);
        EXPECT_EQ(sheetIsBulls(g), c.bulls) << c.sex;
    }
    // Both write their file into the same folder.
    ASSERT_TRUE(QDir().mkpath(bullSheetFolder()));
    for (const char *sex : {"M", "Ž"}) {
        const GRLA g = animal(QString::fromUtf8(sex) + u"-1"_s, [&](GRLA &r) { r.POL = QString::fromUtf8(sex); });
        session->record<GRLA>() = g;
        session->record<MESTA>().NAZIV = u"Čonoplja"_s;
        session->record<VLASNICI>().IME = u"Petrović Ana"_s;
        QString path, error;
        ASSERT_TRUE(writeSheetBySex(*session, nullptr, nullptr, &path, &error)) << error.toStdString();
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    }
}

TEST_P(SheetRunsTest, TheDispatchersCallByNameAndThePlaceholdersAnswerCancelled)
{
    const uitest::ProgramProcedures procedures(&registerCertificateProcedures);
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    QStringList called;
    for (const char *name : {"MlistBik2pdf", "MlistKrava2pdf", "MlistBik", "MlistKrava", "TelenjaBik", "Telenja"}) {
        registry.remove(QString::fromLatin1(name));
        registry.add(QString::fromLatin1(name), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                     [&called](const ui::ProcedureCall &call) {
                         called << call.name;
                         return ui::ResponseCode::Completed;
                     });
    }
    ui::ProcedureCall caller;
    caller.name = u"Test"_s;
    caller.session = std::shared_ptr<data::Session>(session.get(), [](data::Session *) {});
    struct Case { const char *sex; const char *expected; };
    for (const Case &c : {Case{"M", "MlistBik2pdf"}, Case{"m", "MlistKrava2pdf"}, Case{"", "MlistKrava2pdf"}}) {
        session->record<GRLA>().POL = QString::fromUtf8(c.sex);
        called.clear();
        EXPECT_EQ(registry.call(u"MlistPoPolu2pdf"_s, ui::RequestCode::None, caller, nullptr), ui::ResponseCode::Completed);
        EXPECT_EQ(called, QStringList{QString::fromLatin1(c.expected)}) << c.sex;
    }
    session->record<GRLA>().POL = u"M"_s;
    called.clear();
    (void)registry.call(u"MlistPoPolu"_s, ui::RequestCode::None, caller, nullptr);
    (void)registry.call(u"TelenjaPoPolu"_s, ui::RequestCode::None, caller, nullptr);
    EXPECT_EQ(called, (QStringList{u"MlistBik"_s, u"TelenjaBik"_s}));

    messages.reset();
    messages = std::make_unique<ui::MessageRecorder>(1);
    EXPECT_EQ(registry.call(u"IspisUsluga"_s, ui::RequestCode::None, caller, nullptr), ui::ResponseCode::Cancelled);
    ASSERT_EQ(messages->messages().size(), 1);
    EXPECT_TRUE(messages->messages().front().text.contains(u"IspisUsluga"_s));
    for (const char *name : {"MlistBik2pdf", "MlistKrava2pdf", "MlistBik", "MlistKrava", "TelenjaBik", "Telenja"})
        registry.remove(QString::fromLatin1(name));
}

// An owner or place that cannot be read is no owner missing: that animal's
// sheet is not made, and the summary names it with the engine's words.
TEST_P(SheetRunsTest, AnOwnerOrPlaceThatCannotBeReadMakesNoSheet)
{
    animal(u"A1"_s, [](GRLA &g) { g.HB = u"1"_s; });
    animal(u"A2"_s, [](GRLA &g) { g.HB = u"2"_s; });
    for (const data::TableDef *table : {&VLASNICI::def(), &MESTA::def()}) {
        SCOPED_TRACE(table == &VLASNICI::def() ? "VLASNICI" : "MESTA");
        ASSERT_TRUE(session->access(*table).open());   // open, as the program holds it
        datatest::TableAway away(*session, *table);
        EXPECT_EQ(run(SheetRun::FromAnimal), QStringList());
        EXPECT_TRUE(summary.startsWith(u"Kreirano PDF datoteka: 0, neuspelo: 2, preskočeno: 0"_s)) << summary.toStdString();
        for (const QString &id : {u"A1"_s, u"A2"_s}) {
            const QString told = u"Matični list grla %1 nije napravljen: iz baze nisu pročitani podaci o vlasniku i "
                                 u"mestu, pa ništa nije odštampano niti upisano u datoteku. Proverite vezu sa bazom, "
                                 u"pa pokušajte ponovo.\n"_s.arg(id);
            const qsizetype at = summary.indexOf(told);
            ASSERT_GE(at, 0) << summary.toStdString();
            EXPECT_FALSE(summary.mid(at + told.size()).section(u'\n', 0, 0).trimmed().isEmpty())
                << "the engine's words follow";
        }
    }
    // Back under their names, both are made whole.
    EXPECT_EQ(run(SheetRun::FromAnimal), list({"A1", "A2"}));
}

// A run that walks other rows than the register's (a request's items, the
// herd-book number work table, a pedigree order) and cannot read an animal
// makes no sheet for it and names it; a female's sheet whose own rows cannot
// be read is named too, and the summary counts only the sheets made.
TEST_P(SheetRunsTest, AnAnimalOrHerSheetThatCannotBeReadIsNamedAndNotMade)
{
    animal(u"H1"_s, [](GRLA &g) { g.HB = u"1"_s; });
    animal(u"H2"_s, [](GRLA &g) { g.HB = u"2"_s; g.POL = u"M"_s; });
    for (const char *id : {"H1", "H2"}) {
        datatest::insertRow<ZAHTEVHBS>(*session, [&](ZAHTEVHBS &s) {
            s.BROJ = 7;
            s.IDG = QString::fromLatin1(id);
            s.ID4 = QString::fromLatin1(id);
        });
        datatest::insertRow<ZAHB>(*session, [&](ZAHB &z) { z.ID = QString::fromLatin1(id); z.ID4 = z.ID; });
        datatest::insertRow<PEDS>(*session, [&](PEDS &p) { p.BROJ = 3; p.RB = id[1] - '0'; p.ID = QString::fromLatin1(id); });
    }
    session->record<ZAHTEVHB>().BROJ = 7;
    session->record<PEDN>().BROJ = 3;
    const auto named = [this](const QString &id, const QString &what) {
        return summary.contains(u"Matični list grla %1 nije napravljen: iz baze nisu pročitani podaci %2"_s.arg(id, what));
    };
    {
        datatest::TableAway away(*session, GRLA::def());
        for (const SheetRun kind : {SheetRun::Request, SheetRun::HerdBookNumbers, SheetRun::PedigreeOrder}) {
            SCOPED_TRACE(int(kind));
            EXPECT_EQ(run(kind), QStringList());
            EXPECT_TRUE(summary.startsWith(u"Kreirano PDF datoteka: 0, neuspelo: 2"_s)) << summary.toStdString();
            EXPECT_TRUE(named(u"H1"_s, u"o grlu"_s) && named(u"H2"_s, u"o grlu"_s)) << summary.toStdString();
        }
    }
    // The sheets themselves, by sex: H2 is a bull, H1 a female whose
    // calvings cannot be read.
    ASSERT_TRUE(QDir().mkpath(bullSheetFolder()));
    common::PdfRunWindow window(sheetRunMember(SheetRun::Request));
    window.setWork(sheetRunWork(SheetRun::Request, window, *session, QString()));
    datatest::TableAway away(*session, Promene::def());
    ASSERT_TRUE(window.start());
    summary = window.run().summaryText();
    EXPECT_TRUE(summary.startsWith(u"Kreirano PDF datoteka: 0, neuspelo: 2"_s)) << summary.toStdString();
    EXPECT_TRUE(summary.contains(u"Matični list krave H1 nije napravljen"_s)) << summary.toStdString();
    EXPECT_TRUE(summary.contains(u"Matični list bika H2 nije napravljen"_s)) << summary.toStdString();
    EXPECT_TRUE(QDir(bullSheetFolder()).entryList(QDir::Files).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, SheetRunsTest, HB_ENGINES);

} // namespace
