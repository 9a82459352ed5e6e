// Koze's identifier change against the raw engine on the same SQLite file of
// 300,000 goats (each with its parents' and grandparents' IDs) and 1,500,000
// references of other tables (1,000,000 kidding rows naming the kid, its dam
// and its sire, 300,000 test days, 200,000 lactations):
// - BM_IdChange: MenjajID's change of one goat there and back, the catalogue
//   of goatIdProfile() (27 statements in their numbers, the re-tag row the
//   window writes) in one transaction;
// - BM_RawIdChange: the same statements prepared once, bound and run in one
//   transaction, with the insert of the re-tag row (bench/support/rawrename.h).
// Target: within 1.5 times the raw change. The file is built once in the
// build folder (bench-data-koze-retag/).

#include "koze/registry/retagging.h"

#include "common/registry/animalidchange.h"
#include "common/registry/animalprofile.h"
#include "koze_dict/dictionary.h"
#include "koze_dict/tables/KMLEKO.h"
#include "koze_dict/tables/KPROIZ.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PJAG.h"
#include "koze_dict/tables/REMARK.h"

#include "bench/support/keptdata.h"
#include "bench/support/rawrename.h"

#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"

#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace Qt::StringLiterals;

constexpr int kGoats = 300000;
constexpr int kKiddings = 1000000;
constexpr int kTestDays = 300000;
constexpr int kLactations = 200000;

std::unique_ptr<data::Session> session;

data::Session &bigSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(koze::dictionary(), u"bench-data-koze-retag"_s, &fresh);
    for (const auto &c : koze::goatIdProfile().renamedColumns)
        if (!session->access(*c.table).open())
            qFatal("cannot open %s", c.table->label);
    benchsupport::openTables(*session, {&koze::REMARK::def()});
    if (fresh) {
        using benchsupport::numbers;
        using benchsupport::run;
        data::Transaction fill(*session);
        // Built by concatenation: the printf patterns would read as place markers.
        const auto id = [](const char *of) { return u"printf('RS%010d', "_s + QLatin1String(of) + u')'; };
        run(*session, numbers(kGoats) + u"INSERT INTO {Ovce} (ACS, TETOVIR, SH_VLASNIKA, POL, O_ID, M_ID, OO_ID, OM_ID, "
                                        "MO_ID, MM_ID) SELECT "_s + id("i") + u", 'T' || i, printf('%04d', i % 3000), "
                                        "CASE WHEN i % 2 = 0 THEN 'M' ELSE 'Ž' END, "_s + id("(i * 7) % 300000") +
                          u", "_s + id("(i * 11) % 300000") + u", "_s + id("(i * 13) % 300000") + u", "_s +
                          id("(i * 17) % 300000") + u", "_s + id("(i * 19) % 300000") + u", "_s +
                          id("(i * 23) % 300000") + u" FROM n"_s);
        run(*session, numbers(kKiddings) + u"INSERT INTO {PJAG} (RECNO, ACS, IDM, IDO, SH_VLASNIKA, BROJ_REGISTRA) "
                                           "SELECT printf('%09d', i), "_s + id("i % 300000") + u", "_s +
                          id("(i * 3) % 300000") + u", "_s + id("(i * 5) % 300000") +
                          u", printf('%04d', i % 3000), CASE WHEN i % 2 = 0 THEN 0 ELSE i END FROM n"_s);
        run(*session, numbers(kTestDays) + u"INSERT INTO {KMLEKO} (ID, BCODE, DATUM) SELECT "_s +
                          id("(i * 29) % 300000") + u", printf('B%09d', i), 70000 + i % 900 FROM n"_s);
        run(*session, numbers(kLactations) + u"INSERT INTO {KPROIZ} (ID, SH_VLASNIKA, TETOVIR, RBLAKT) SELECT "_s +
                          id("(i * 31) % 300000") + u", printf('%04d', i % 3000), 'T' || i, 1 + i % 5 FROM n"_s);
        benchsupport::commitFill(fill);
        run(*session, u"ANALYZE"_s);
    }
    return *session;
}

// The goat changed there and back, and MenjajID's log.
const benchsupport::RenamedAnimal &goat()
{
    static const benchsupport::RenamedAnimal a{&koze::Ovce::def(), "ACS", &koze::REMARK::def(), "STARI_ID", "NOVI_ID",
                                               u"RS0000004321"_s, u"RS9000004321"_s};
    return a;
}

void BM_IdChange(benchmark::State &state)
{
    data::Session &s = bigSession();
    QString id = goat().reset(s);
    int time = 0;
    for (auto _ : state) {
        ++time;
        const QString from = id, to = goat().other(id);
        const auto r = common::AnimalIdChange::rename(s, koze::goatIdProfile(), from, to, 90000, [&]() -> data::Result {
            using RF = koze::REMARK::Field;
            data::TableAccess &log = s.access(koze::REMARK::def());
            log.clearBuffer();
            for (const auto &[field, value] :
                 {std::pair<int, QVariant>{RF::STARI_ID, from}, {RF::NOVI_ID, to}, {RF::DATUM, 90000},
                  {RF::VREME, time}, {RF::KORISNIK, u"bench"_s}, {RF::IME_RACUNARA, u"BENCH"_s},
                  {RF::SH_VLASNIKA, u"0001"_s}})
                if (data::Result w = log.setSqlValue(field, value); !w)
                    return w;
            return log.insert();
        });
        if (r.outcome != common::AnimalIdChange::Outcome::Renamed)
            state.SkipWithError(qPrintable(u"change failed: "_s + r.message + u' ' + r.errorText));
        id = to;
    }
}

// The same statements prepared once, bound and run in one transaction
// (bench/support/rawrename.h).
void BM_RawIdChange(benchmark::State &state)
{
    benchsupport::rawRenames(state, bigSession(), koze::goatIdProfile(), goat());
}

BENCHMARK(BM_IdChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawIdChange)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::AppState state;
    return benchsupport::runBenchmarks(argc, argv, session);
}
