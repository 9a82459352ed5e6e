#pragma once
// The register's prints and export on each engine over a small flock of two
// owners: owner 0001 with ewes, a ram, a yearling and a culled ewe, each
// picked for one rule of the prints (herd-book texts, parents found by tattoo
// or by identifier or not at all, last lambing and service days, a blank
// birth date, a breed with "&"), owner 0002 with the parents, and owner 0003
// with only a culled sheep. The clock, the organisation's settings and the
// report date are fixed; messages are answered and recorded.

#include "ovce/registry/prints.h"

#include "ovce/dictionary/tests/ovceenginetest.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QLocale>

#include <memory>

namespace ovce_prints_test {

using namespace ovce;

class PrintsTest : public ovcetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The register's footer dates its print in the locale's own form.
        locale = QLocale();
        QLocale::setDefault(QLocale::c());
        clock = std::make_unique<core::FixedClock>(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
        clockGuard = std::make_unique<core::ClockOverride>(*clock);
        state = std::make_unique<ui::AppState>();
        state->setProgramName(QStringLiteral("Ovce"));
        state->setSetting(QStringLiteral("NAZIVFIRME"), QStringLiteral("OOO Pešter"));
        state->setSetting(QStringLiteral("ADRESA"), QStringLiteral("Trg 1"));
        state->setSetting(QStringLiteral("MESTO"), QStringLiteral("Sjenica"));
        state->setSetting(QStringLiteral("TELEFONI"), QStringLiteral("020 111 222"));
        ui::Period period = state->period();
        period.reportDate = core::dayNumber(2024, 3, 1);
        state->setPeriod(period);
        messages = std::make_unique<ui::MessageRecorder>(1);
        windows = newSession();
        ASSERT_TRUE(windows->connect());
        flock();
    }

    void TearDown() override
    {
        windows.reset();
        messages.reset();
        state.reset();
        clockGuard.reset();
        clock.reset();
        QLocale::setDefault(locale);
        EngineTest::TearDown();
    }

    struct Sheep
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
        const char *breed = "PRAMENKA";
    };

    void flock()
    {
        data::Session &s = *session;
        ASSERT_TRUE(datatest::insertRow<ovce::Sluzbe>(s, [](ovce::Sluzbe &r) { r.SH_SLUZBE = 1; }));
        ASSERT_TRUE(datatest::insertRow<ovce::MESTA>(s, [](ovce::MESTA &r) {
            r.SH_MESTA = QStringLiteral("12");
            r.NAZIV = QStringLiteral("Sjenica");
            r.SH_SLUZBE = 1;
        }));
        for (auto [code, name] : {std::pair{"0001", "Ilić Jovan"}, std::pair{"0002", "Rakić Ana"},
                                  std::pair{"0003", "Babić Boris"}})
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(s, [&](VLASNICI &r) {
                r.SH_VLASNIKA = QString::fromLatin1(code);
                r.IME = QString::fromUtf8(name);
                r.ADRESA = QStringLiteral("Ulica ") + QString::fromLatin1(code);
                r.SH_MESTA = QStringLiteral("12");
            }));
        const qint32 base = core::dayNumber(2020, 1, 1);
        const Sheep sheep[] = {
            // Owner 0001. E01: the sire found by tattoo (of another owner), the dam's number as entered.
            {"E01", "RS0101", "0001", "Ž", 30, "123", "R01", "", "", "E90", "", "HM1"},
            // E02: no birth date and no number; the sire found by identifier, the dam by neither.
            {"E02", "RS0102", "0001", "Ž", 0, "", "", "RS0201", "", "NEMA", "", "", 0, 0, "A&B"},
            // E03: a register number in capitals, two lambings of her own owner and one of another.
            {"E03", "RS0103", "0001", "Ž", 10, "RB12", "R01", "", "H-OCA", "", "RS0202"},
            // R10: a ram; his latest lambing is not his latest service.
            {"R10", "RS0110", "0001", "M", 5, "rb5"},
            {"Y01", "RS0111", "0001", "Ž", 400, "7", "", "", "", "", "", "", 0, 1},
            {"C01", "RS0105", "0001", "Ž", 20, "C1", "", "", "", "", "", "", core::dayNumber(2023, 5, 1)},
            // Owner 0002: the parents.
            {"R01", "RS0201", "0002", "M", 1, "rb77"},
            {"E90", "RS0202", "0002", "Ž", 2, "HB-E90"},
            {"C03", "RS0301", "0003", "M", 3, "", "", "", "", "", "", "", core::dayNumber(2022, 1, 1)},
        };
        for (const Sheep &o : sheep)
            ASSERT_TRUE(datatest::insertRow<Ovce>(s, [&](Ovce &r) {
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
                r.RASA = QString::fromLatin1(o.breed);
                r.RBNASMOTRI = o.tattoo[0] == 'E' ? 7 : 0;
            }));
        // The lambing register: dam, sire, owner, lambing day, service day.
        const struct { const char *dam, *sire, *owner; qint32 day, service; } lambs[] = {
            {"E03", "R10", "0001", core::dayNumber(2023, 2, 1), core::dayNumber(2022, 9, 1)},
            {"E03", "R10", "0001", core::dayNumber(2022, 2, 1), core::dayNumber(2022, 10, 1)},
            {"E03", "R01", "0002", core::dayNumber(2023, 12, 1), core::dayNumber(2023, 7, 1)},
        };
        int row = 0;
        for (const auto &l : lambs)
            ASSERT_TRUE(datatest::insertRow<PJAG>(s, [&](PJAG &r) {
                r.TETOVIR_M = QString::fromLatin1(l.dam);
                r.TETOVIR_O = QString::fromLatin1(l.sire);
                r.SH_VLASNIKA = QString::fromLatin1(l.owner);
                r.TETOVIR = QStringLiteral("L%1").arg(++row);
                r.DATUM = l.day;
                r.DATUM_O = l.service;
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

    QStringList shown() const
    {
        QStringList out;
        for (const ui::MessageRequest &m : messages->messages())
            out << m.text;
        return out;
    }

    QLocale locale;
    std::unique_ptr<core::FixedClock> clock;
    std::unique_ptr<core::ClockOverride> clockGuard;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::MessageRecorder> messages;
    std::shared_ptr<data::Session> windows;
};

} // namespace ovce_prints_test
