#pragma once
// A small-ruminant program's extract prints on each engine: the program's
// state with the organisation's settings in Cyrillic (Sombor), the clock fixed
// where the program's tests want it, helpers that add animals of owner 0001
// and their births, and the extract of the order line in the buffers printed
// as text after an answer (or its output cancelled). T names the program's
// engine test (Engine), its name, its record types (Animal, PJAG), the breed
// its animals take unless told (breed), the clock's time (clockTime), the
// extract's print over the session's buffers (extractPrint) and the owner's
// working extract (internalPrint).

#include "families/flock/extracts/flockextractprint.h"
#include "platform/core/clock.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tests/support/dictionarytest.h"
#include "platform/report/reportservices.h"
#include "platform/report/tests/support/checkedpages.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/tests/support/windowdriver.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace flockextracttest {

// The output chooser's answer when the output is given up.
class NoOutput : public report::OutputChooser
{
public:
    std::optional<report::OutputChoice> chooseOutput(const QString &) override { return std::nullopt; }
};

template<class T>
class ExtractPrintFixture : public T::Engine
{
protected:
    using Engine = typename T::Engine;
    using Animal = typename T::Animal;
    using PJAG = typename T::PJAG;

    ExtractPrintFixture() : clock(T::clockTime()) {}

    void SetUp() override
    {
        using namespace Qt::StringLiterals;
        Engine::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        state = std::make_unique<ui::AppState>();
        state->setProgramName(T::name);
        for (const auto &[name, value] : {std::pair{u"MATICNIBROJ"_s, u"08123456"_s}, {u"NAZIVFIRME"_s, u"ООО Сомбор"_s},
                                          {u"ADRESA"_s, u"Венац 5"_s}, {u"MESTO"_s, u"Сомбор"_s},
                                          {u"TELEFONI"_s, u"025/111-222"_s}, {u"GODINA"_s, u"2025"_s}})
            state->setSetting(name, value);
        addRows(*this->session);
    }
    // The program's offices, owners, animals and orders, added after the settings.
    virtual void addRows(data::Session &s) = 0;
    void TearDown() override
    {
        ui::MessageBox::setResponder({});
        state.reset();
        Engine::TearDown();
    }

    // An animal of owner 0001 and of the program's breed, its tattoo the number's last three.
    void animal(const QString &id, const QString &sex, const QString &part, const QString &herdBook, qint32 born,
                const std::function<void(Animal &)> &more = {})
    {
        ASSERT_TRUE(datatest::insertRow<Animal>(*this->session, [&](Animal &o) {
            o.ACS = id;
            o.TETOVIR = id.right(3);
            o.SH_VLASNIKA = QStringLiteral("0001");
            o.POL = sex;
            o.DEO = part;
            o.HB = herdBook;
            o.DATUM = born;
            o.RASA = T::breed;
            if (more)
                more(o);
        }));
    }
    // A birth of owner 0001 and its service.
    void birth(const QString &recno, const QString &dam, const QString &sire, qint32 on, qint32 served)
    {
        ASSERT_TRUE(datatest::insertRow<PJAG>(*this->session, [&](PJAG &p) {
            p.RECNO = recno;
            p.IDM = dam;
            p.IDO = sire;
            p.DATUM = on;
            p.DATUM_O = served;
            p.SH_VLASNIKA = QStringLiteral("0001");
        }));
    }

    struct Run
    {
        report::ReportOutcome outcome;
        QString text;
        QString code;
    };
    // The extract (or the supplement) printed with every question answered `answer`.
    Run print(int answer, bool supplement = false, bool cancelTarget = false)
    {
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(answer);
        const std::unique_ptr<flock::extracts::FlockExtractPrint> p = T::extractPrint(*this->session, supplement);
        // Each page looked at as a reader of the paper would: no text runs
        // into another one or off the sheet.
        report::testing::CheckedPages text;
        NoOutput none;
        if (cancelTarget)
            p->setOutputChooser(&none);
        else
            p->setFixedOutput(&text);
        report::ReportRequest request;
        const report::ReportOutcome outcome = p->run(request);
        EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(QLatin1Char('\n')).toStdString();
        return {outcome, text.text(), p->code()};
    }
    // Every order line as sent before: its code "STARI", nine animals, four and five of each kind.
    void linesSentBefore()
    {
        ASSERT_TRUE(data::exec(*this->session,
                               QStringLiteral("UPDATE {IZVSTAV} SET KOD = 'STARI', BROJ_GRLA = 9, UKUPNO_B = 4, UKUPNO_C = 5")));
    }

    // A line sent before, as `line` reads it: "Da" with no output chosen, then
    // a print answered "Ne", send nothing and leave it as sent, each telling
    // the code the line keeps; the "Ne" print carries that code (its text is
    // returned).
    QString expectACancelAndNeKeepTheLineAsSent(const std::function<QString()> &line)
    {
        const QString sent = QStringLiteral("STARI|9|4|5");
        const QString notSent = QStringLiteral("Ovaj izvod nije ponovo poslat u GOO, zadržava oznaku pod kojom je ranije "
                                               "poslat:STARI Ukupno grla:9");
        Run run = print(1, false, true);
        EXPECT_EQ(run.outcome, report::ReportOutcome::Cancelled);
        EXPECT_EQ(this->rows(QStringLiteral("SELECT COUNT(*) FROM {EIZVODO}")), QStringList{QStringLiteral("0")});
        EXPECT_EQ(line(), sent);
        EXPECT_EQ(messageTexts().last(), notSent);
        run = print(2);
        EXPECT_EQ(run.outcome, report::ReportOutcome::Completed);
        EXPECT_EQ(this->rows(QStringLiteral("SELECT COUNT(*) FROM {EIZVODO}")), QStringList{QStringLiteral("0")});
        EXPECT_EQ(line(), sent);
        EXPECT_EQ(messageTexts().last(), notSent);
        EXPECT_EQ(run.code, QStringLiteral("STARI"));
        EXPECT_TRUE(run.text.contains(QStringLiteral("STARI"))) << run.text.toStdString();
        return run.text;
    }

    // Owner 0001's working extract and its supplement, each rendered whole
    // against the program's file of its name (HERDBOOK_TEST_DATA); neither
    // sends a row.
    void workingExtractAndSupplementOfOwner0001()
    {
        using namespace Qt::StringLiterals;
        this->session->template record<typename T::VLASNICI>().SH_VLASNIKA = u"0001"_s;
        for (const auto &[supplement, name] : {std::pair{false, "IzvodOvce.txt"}, {true, "DopunaIzvodaO.txt"}}) {
            SCOPED_TRACE(name);
            const std::unique_ptr<flock::extracts::FlockInternalExtractPrint> p =
                T::internalPrint(*this->session, supplement);
            report::testing::CheckedPages text;
            p->setFixedOutput(&text);
            report::ReportRequest request;
            EXPECT_EQ(p->run(request), report::ReportOutcome::Completed);
            EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
            report::testing::expectMatchesGolden(text.text(),
                                                 QStringLiteral(HERDBOOK_TEST_DATA "/") + QLatin1String(name));
            // Both name their PDF after the extract's print, whichever runs them.
            const std::optional<report::PdfDocumentInfo> document = p->documentInfo();
            ASSERT_TRUE(document.has_value());
            EXPECT_EQ(document->subject, u"Ispis1Izvoda2"_s);
            EXPECT_EQ(document->keywords, u"Ispis1Izvoda2"_s);
        }
        EXPECT_EQ(this->rows(u"SELECT COUNT(*) FROM {EIZVODO}"_s), QStringList{u"0"_s});
    }

    QStringList messageTexts() const
    {
        return uitest::messageTexts(*messages);
    }

    core::FixedClock clock;
    core::ClockOverride clockGuard{clock};
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::MessageRecorder> messages;
};

} // namespace flockextracttest
