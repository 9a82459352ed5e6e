// Ovce's lambing-register and culled-sheep e-reports of a year sent to the
// central database over 2,000,000 lambings of 400,000 ewes (100,000 rams,
// 5,000 owners), against the raw engine on the same SQLite file: the send of
// the request period (its tables opened, its transaction, the culled sheep's
// work table and its lettered statements, the organisation's rows of the
// period deleted, one INSERT ... SELECT, the period's stamp, the count of the
// rows the joins left out) against the same statements run as plain prepared
// queries in one transaction. Target: within 1.5 times the raw run. The file
// is built once in the build folder (bench-data-ovce-ereports/).

#include "bench/support/keptdata.h"
#include "bench/support/flockereports.h"
#include "common/ereports/requestperiods.h"
#include "ovce/ereports/builders.h"
#include "ovce_dict/dictionary.h"
#include "ovce_dict/tables/EIIZLUCEN_O.h"
#include "ovce_dict/tables/EIREGO.h"
#include "ovce_dict/tables/EIZAHTEVOOO.h"
#include "ovce_dict/tables/IZLUCENO.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PEDO.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/Rase.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"

#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

namespace er = common::ereports;
using benchsupport::numbers;

constexpr int kEwes = 400000;
constexpr int kRams = 100000;
constexpr int kLambings = 2000000;
const qint32 kFrom = core::dayNumber(2024, 1, 1);
const qint32 kTo = core::dayNumber(2024, 12, 31);
const er::Organisation kOrganisation{QStringLiteral("OOO Ovčar Kulpin"), QStringLiteral("M12")};

std::unique_ptr<data::Session> session;

data::Session &bigSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(ovce::dictionary(), QStringLiteral("bench-data-ovce-ereports"), &fresh);
    using namespace ovce;
    benchsupport::openTables(*session, {&PJAG::def(), &Ovce::def(), &VLASNICI::def(), &MESTA::def(), &Sluzbe::def(),
                                        &Rase::def(), &PEDO::def(), &EIZAHTEVOOO::def(), &EIREGO::def(),
                                        &EIIZLUCEN_O::def()});
    if (!fresh)
        return *session;
    data::Session &s = *session;
    const auto run = [&s](const QString &sql) { benchsupport::run(s, sql); };
    data::Transaction fill(s);
    run(numbers(20) + QStringLiteral("INSERT INTO {Sluzbe} (SH_SLUZBE, NAZIV1, MATBROJ) SELECT i, 'Služba ' || i, 'R' || i FROM n"));
    run(numbers(300) + QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE) "
                                      "SELECT printf('%05d', i), 'Mesto ' || i, i % 20 FROM n"));
    run(numbers(5000) + QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA, BPG, IDPO_O, NEAKTIVAN) "
                                       "SELECT printf('%05d', i), 'Vlasnik ' || i, printf('%05d', i % 300), "
                                       "printf('B%07d', i), 700 + i, 0 FROM n"));
    run(numbers(5) + QStringLiteral("INSERT INTO {Rase} (RASA, IDRASE) SELECT 'Rasa ' || i, 20 + i FROM n"));
    // The ewes and the rams; every twentieth sheep culled in the period.
    const QString ewes = QString::number(kEwes), rams = QString::number(kRams);
    run(numbers(kEwes + kRams) + QStringLiteral(
            "INSERT INTO {Ovce} (ACS, TETOVIR, HB, SH_VLASNIKA, POL, RASA, DATUM, DEO, KLJUC, DATUMIZL, UZROK) "
            "SELECT printf('RS%010d', i), 'T' || i, 'HB' || i, printf('%05d', i % 5000), "
            "CASE WHEN i < EWES THEN 'Ž' ELSE 'M' END, 'Rasa ' || (i % 5), BORN + i % 2000, 'A', i, "
            "CASE WHEN i % 20 = 0 THEN FIRST + i % 360 ELSE 0 END, 'starost' FROM n")
            .replace(QStringLiteral("EWES"), ewes)
            .replace(QStringLiteral("BORN"), QString::number(kFrom - 3000))
            .replace(QStringLiteral("FIRST"), QString::number(kFrom)));
    // Ten years of lambings, a tenth of them in the period, numbered in the register.
    run(numbers(kLambings) + QStringLiteral(
            "INSERT INTO {PJAG} (ACS, RECNO, IDM, IDO, TIP, DATUM, SH_VLASNIKA, REGVLASNIK, RASA, POL, TETOVIR, "
            "TETOVIR_O, TETOVIR_M, BROJ_REGISTRA, GODREG, TEZINA, UPOTREBA, MANA) "
            "SELECT printf('RJ%010d', i), 'R' || i, printf('RS%010d', i % EWES), printf('RS%010d', EWES + i % RAMS), "
            "CASE WHEN i % 3 = 0 THEN 'B' ELSE 'J' END, FIRST + i % 3650, printf('%05d', (i % EWES) % 5000), "
            "printf('%05d', (i % EWES) % 5000), 'Rasa ' || (i % 5), CASE WHEN i % 2 = 0 THEN 'M' ELSE 'Ž' END, "
            "'J' || i, 'T' || (EWES + i % RAMS), 'T' || (i % EWES), 1 + i, 2015 + (i % 3650) / 365, 4.2, "
            "CASE WHEN i % 50 = 0 THEN 'U' ELSE '' END, '' FROM n")
            .replace(QStringLiteral("EWES"), ewes)
            .replace(QStringLiteral("RAMS"), rams)
            .replace(QStringLiteral("FIRST"), QString::number(kTo - 3649)));
    run(numbers(1000) + QStringLiteral("INSERT INTO {PEDO} (BROJ, RB, ID, DATUM_PROD) "
                                       "SELECT 1 + i / 100, i % 100, printf('RS%010d', i * 20), FIRST + i % 300 FROM n")
                            .replace(QStringLiteral("FIRST"), QString::number(kFrom)));
    benchsupport::commitFill(fill);
    for (const char *kind : {"2", "I"}) {
        EIZAHTEVOOO &p = s.record<EIZAHTEVOOO>();
        p = EIZAHTEVOOO();
        p.IDOOO = kOrganisation.id;
        p.GRLA = QStringLiteral("Ovce");
        p.VRSTA = QString::fromLatin1(kind);
        p.OZNAKAPERIODA = QStringLiteral("2024");
        p.ODDATUMA = kFrom;
        p.DODATUMA = kTo;
        p.AKTUELAN = 1;
        if (!s.access<EIZAHTEVOOO>().insert())
            qFatal("cannot insert the request periods");
    }
    return s;
}

void send(benchmark::State &state, const char *kind)
{
    benchsupport::ereports::send(state, bigSession(), ovce::ereports::requestProfile(), kOrganisation, kind);
}

void rawSend(benchmark::State &state, const char *kind)
{
    benchsupport::ereports::rawSend(state, bigSession(), ovce::ereports::requestProfile(), kOrganisation, kind);
}

void BM_RegisterSend(benchmark::State &state) { send(state, "2"); }
void BM_RawRegisterSend(benchmark::State &state) { rawSend(state, "2"); }
void BM_CulledSend(benchmark::State &state) { send(state, "I"); }
void BM_RawCulledSend(benchmark::State &state) { rawSend(state, "I"); }

BENCHMARK(BM_RegisterSend)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawRegisterSend)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CulledSend)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawCulledSend)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::ereports::runBenchmarks(argc, argv, session);
}
