#pragma once
// The register's prints and export on each engine over a small flock of
// three owners, the fixture written once for the two small-ruminant programs
// over the program's traits P: its engine test (Engine), its tables (Animal,
// Birth, Sluzbe, MESTA, VLASNICI), its name, its organisation's settings
// (organisation), its place (place), its owners (owners, their addresses
// `addressPrefix` and the code), its flock (animals, with what the program
// adds to each row in animalRow), its birth register (births, their tattoos
// numbered on after `birthPrefix`) and its default breed. The clock, the
// locale, the settings and the report date are fixed; messages are answered
// and recorded. With it, the helpers the prints' tests share: a print's pages
// as text, checked, and the answers to a print's dialogs.

#include "windowdriver.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tests/support/dictionarytest.h"
#include "platform/report/previewmodel.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/tests/support/checkedpages.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/reportui/outputtargetdialog.h"
#include "platform/ui/reportui/printpreviewdialog.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtPrintSupport/QPrintDialog>
#include <QtWidgets/QSpinBox>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace flockregistrytest {

inline QString golden(const char *file)
{
    return QStringLiteral(HERDBOOK_TEST_DATA "/") + QString::fromLatin1(file);
}

// A print's pages as text, checked for overlapping or cut texts.
template<class Print>
QString rendered(Print &print, bool *printedNothing = nullptr)
{
    report::testing::CheckedPages pages;
    print.controller().setFixedOutput(&pages);
    print.controller().setCountsAsRunning(false);
    EXPECT_EQ(print.controller().run(print.request()), report::ReportOutcome::Completed)
        << print.controller().errorString().toStdString();
    EXPECT_TRUE(pages.faults.isEmpty()) << pages.faults.join(u'\n').toStdString();
    if (printedNothing)
        *printedNothing = print.controller().printedNothing();
    return pages.text();
}

// Answers the dialogs of a print started by name once: the output dialog
// (accepted for the printer, or cancelled) and the printer's; a preview's
// pages are added to `printed` and the preview closed unprinted.
inline void answerPrintDialogs(bool cancel, QString *printed)
{
    for (QWidget *top : uitest::visibleTopLevels()) {
        if (auto *preview = dynamic_cast<reportui::PrintPreviewDialog *>(top)) {
            for (int i = 1; i <= preview->model().pageCount(); ++i) {
                preview->pageBox()->setValue(i);
                *printed += report::TextRenderer::renderPage(*preview->model().currentPage(), {.graphics = false});
            }
            preview->reject();
        } else if (auto *output = dynamic_cast<reportui::OutputTargetDialog *>(top)) {
            if (cancel)
                output->reject();
            else
                output->accept();   // the printer: the preview comes first, nothing is printed
        } else if (auto *printer = dynamic_cast<QPrintDialog *>(top)) {
            printer->accept();
        }
    }
}

// An animal of the prints' flock.
struct HerdAnimal
{
    const char *tattoo;
    const char *acs;
    const char *owner;
    const char *sex;
    int born;            // days after 1 January 2020; 0: no date
    const char *hb = "";
    const char *sire = "";
    const char *sireId = "";
    const char *sireHb = "";
    const char *dam = "";
    const char *damId = "";
    const char *damHb = "";
    int culled = 0;
    int yearling = 0;
    const char *breed = nullptr;   // the program's default breed
};

// A row of the birth register: dam, sire, owner, birth day, service day.
struct HerdBirth
{
    const char *dam, *sire, *owner;
    qint32 day, service;
};

template<class P>
class PrintsFixture : public P::Engine
{
protected:
    using Animal = typename P::Animal;
    using Birth = typename P::Birth;
    using VLASNICI = typename P::VLASNICI;

    void SetUp() override
    {
        P::Engine::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        // The register's footer dates its print in the locale's own form.
        locale = QLocale();
        QLocale::setDefault(QLocale::c());
        clock = std::make_unique<core::FixedClock>(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
        clockGuard = std::make_unique<core::ClockOverride>(*clock);
        state = std::make_unique<ui::AppState>();
        state->setProgramName(P::name);
        for (const auto &[key, value] : P::organisation())
            state->setSetting(key, value);
        ui::Period period = state->period();
        period.reportDate = core::dayNumber(2024, 3, 1);
        state->setPeriod(period);
        messages = std::make_unique<ui::MessageRecorder>(1);
        windows = this->newSession();
        ASSERT_TRUE(windows->connect());
        herd();
    }

    void TearDown() override
    {
        uitest::settle();
        windows.reset();
        messages.reset();
        state.reset();
        clockGuard.reset();
        clock.reset();
        QLocale::setDefault(locale);
        P::Engine::TearDown();
    }

    void herd()
    {
        using Sluzbe = typename P::Sluzbe;
        using MESTA = typename P::MESTA;
        data::Session &s = *this->session;
        ASSERT_TRUE(datatest::insertRow<Sluzbe>(s, [](Sluzbe &r) { r.SH_SLUZBE = 1; }));
        const auto [placeCode, placeName] = P::place();
        ASSERT_TRUE(datatest::insertRow<MESTA>(s, [&](MESTA &r) {
            r.SH_MESTA = placeCode;
            r.NAZIV = placeName;
            r.SH_SLUZBE = 1;
        }));
        for (const auto &[code, name] : P::owners())
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(s, [&](VLASNICI &r) {
                r.SH_VLASNIKA = code;
                r.IME = name;
                r.ADRESA = P::addressPrefix + code;
                r.SH_MESTA = placeCode;
            }));
        const qint32 base = core::dayNumber(2020, 1, 1);
        for (const HerdAnimal &o : P::animals())
            ASSERT_TRUE(datatest::insertRow<Animal>(s, [&](Animal &r) {
                r.TETOVIR = QString::fromLatin1(o.tattoo);
                r.ACS = QString::fromLatin1(o.acs);
                r.SH_VLASNIKA = QString::fromLatin1(o.owner);
                r.POL = QString::fromUtf8(o.sex);
                r.DATUM = o.born ? base + o.born : 0;
                r.HB = QString::fromLatin1(o.hb);
                r.TETOVIR_O = QString::fromLatin1(o.sire);
                r.O_ID = QString::fromLatin1(o.sireId);
                r.HBOCA = QString::fromLatin1(o.sireHb);
                r.TETOVIR_M = QString::fromLatin1(o.dam);
                r.M_ID = QString::fromLatin1(o.damId);
                r.HBMAJKE = QString::fromLatin1(o.damHb);
                r.DATUMIZL = o.culled;
                r.SILJEZE = quint8(o.yearling);
                r.RASA = o.breed ? QString::fromLatin1(o.breed) : P::breed;
                P::animalRow(r, o);
            }));
        int row = 0;
        for (const HerdBirth &b : P::births())
            ASSERT_TRUE(datatest::insertRow<Birth>(s, [&](Birth &r) {
                r.TETOVIR_M = QString::fromLatin1(b.dam);
                r.TETOVIR_O = QString::fromLatin1(b.sire);
                r.SH_VLASNIKA = QString::fromLatin1(b.owner);
                r.TETOVIR = P::birthPrefix + QString::number(++row);
                r.DATUM = b.day;
                r.DATUM_O = b.service;
                r.RECNO = QStringLiteral("%1").arg(row, 3, 10, QLatin1Char('0'));
            }));
    }

    // Owner `code` in the owners' buffer, as the owner's flock leaves him.
    void pickOwner(data::Session &on, const char *code)
    {
        data::TableAccess &owners = on.access<VLASNICI>();
        ASSERT_TRUE(owners.open());
        on.record<VLASNICI>().SH_VLASNIKA = QString::fromLatin1(code);
        ASSERT_TRUE(owners.fetch(VLASNICI::Key::PO_SHVLASNIKA));
    }

    // The texts of the messages shown so far.
    QStringList shown() const
    {
        return uitest::messageTexts(*messages);
    }

    QLocale locale;
    std::unique_ptr<core::FixedClock> clock;
    std::unique_ptr<core::ClockOverride> clockGuard;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::MessageRecorder> messages;
    std::shared_ptr<data::Session> windows;
};

} // namespace flockregistrytest
