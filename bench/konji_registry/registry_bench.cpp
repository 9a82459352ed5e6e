// Rudiv's horse register against the raw engine on the same SQLite file:
// - BM_ListContains / BM_RawContains: BrowseKonji's own declaration (the
//   horses joined to their owner and breed) over 300,000 horses, its chip tab's
//   locator keeping the horses with four typed digits anywhere in the chip
//   (Serbian letters folded), the first page; the raw side reads the same page
//   with the same joins, columns, order and test straight on the connection.
//   Target: within 1.5 times the raw page.
// - BM_ChipChange / BM_RawChipChange: the microchip change of one horse (the
//   catalogue of horseChipProfile(): 27 updates, among them the foalings'
//   three chip columns over 1,000,000 foalings, and the log row, in one
//   transaction), there and back; the raw side prepares the same 27 updates
//   and the insert and runs them in one transaction (bench/support/rawrename.h).
//   Target: within 2 times.
// The file is built once in the build folder (bench-data-konji-registry/).

#include "konji/registry/chipchange.h"
#include "konji/registry/horselist.h"

#include "rudiv_dict/dictionary.h"
#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/RASE.h"
#include "rudiv_dict/tables/REMARK.h"
#include "rudiv_dict/tables/VLASNICI.h"
#include "rudiv_dict/tables/ZDREBLJ.h"

#include "bench/support/keptdata.h"
#include "bench/support/rawrename.h"
#include "bench/support/listpairs.h"
#include "bench/support/rawrows.h"

#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedure.h"

#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

#include <set>

namespace {

using namespace Qt::StringLiterals;

constexpr int kHorses = 300000;
constexpr int kFoalings = 1000000;
constexpr int kPage = 100;

std::unique_ptr<data::Session> session;

const data::TableDef *const kViewTables[] = {&rudiv::KONJI::def(), &rudiv::VLASNICI::def(), &rudiv::RASE::def()};

data::Session &bigSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(rudiv::dictionary(), u"bench-data-konji-registry"_s, &fresh);
    benchsupport::openTables(*session, {&rudiv::KONJI::def(), &rudiv::VLASNICI::def(), &rudiv::RASE::def(),
                                        &rudiv::ZDREBLJ::def(), &rudiv::REMARK::def()});
    for (const auto &c : rudiv::horseChipProfile().renamedColumns)
        if (!session->access(*c.table).open())
            qFatal("cannot open %s", c.table->label);
    if (fresh) {
        using benchsupport::numbers;
        using benchsupport::run;
        data::Transaction fill(*session);
        run(*session, u"INSERT INTO {RASE} (RASA, IZBORSMOTRE) VALUES ('LIPICANER', 'LIP'), ('NONIUS', ''), "
                      "('BALKANSKI MAGARAC', 'BM')"_s);
        run(*session, numbers(3000) + u"INSERT INTO {VLASNICI} (SH_VLASNIKA, IME) SELECT printf('%04d', i), 'Vlasnik ' || i FROM n"_s);
        // Every tenth horse culled, every third a stallion; chips of fifteen digits.
        run(*session, numbers(kHorses) + u"INSERT INTO {KONJI} (MIKROCIP, IME_GRLA, SH_VLASNIKA, POL, STATUS_GRLA, RASA, "
                                         "DATUM, MAJKA_CIP, OTAC_CIP) "
                                         "SELECT printf('688%012d', (i * 7) % 300000), 'Konj ' || i, printf('%04d', i % 3000), "
                                         "CASE WHEN i % 3 = 0 THEN 'M' ELSE 'Ž' END, CASE WHEN i % 10 = 0 THEN 'I' ELSE 'Ž' END, "
                                         "CASE i % 3 WHEN 0 THEN 'LIPICANER' WHEN 1 THEN 'NONIUS' ELSE 'BALKANSKI MAGARAC' END, "
                                         "70000 + i % 9000, printf('688%012d', (i * 11) % 300000), "
                                         "printf('688%012d', (i * 13) % 300000) FROM n"_s);
        run(*session, numbers(kFoalings) + u"INSERT INTO {ZDREBLJ} (MAJKA_CIP, OTAC_CIP, ZDREBE_CIP, DATUM_R, RECNO, ZDREBE_IME) "
                                           "SELECT printf('688%012d', i % 300000), printf('688%012d', (i * 3) % 300000), "
                                           "printf('941%012d', i), 60000 + i % 20000, i, 'Ždrebe ' || i FROM n"_s);
        benchsupport::commitFill(fill);
        run(*session, u"ANALYZE"_s);
    }
    return *session;
}

QString rawFrom()
{
    static QString from;
    if (from.isEmpty())
        from = u" FROM %1 t0 LEFT JOIN %2 t1 ON t1.SH_VLASNIKA = t0.SH_VLASNIKA LEFT JOIN %3 t2 ON t2.RASA = t0.RASA "_s
                   .arg(bigSession().access(rudiv::KONJI::def()).sqlName(), bigSession().access(rudiv::VLASNICI::def()).sqlName(),
                        bigSession().access(rudiv::RASE::def()).sqlName());
    return from;
}

QString rawSql(const QString &where)
{
    return benchsupport::lists::viewColumns(kViewTables) + rawFrom() + where + u" ORDER BY t0.MIKROCIP COLLATE HB_SR LIMIT %1"_s.arg(kPage);
}

int rawQuery(benchmark::State &state, const QString &sql, const QVariantList &values = {})
{
    const std::vector<QVariantList> page = benchsupport::rawRows(state, bigSession().connection().query(), sql, values);
    benchmark::DoNotOptimize(page.size());
    return int(page.size());
}

// BrowseKonji's own declaration, without opening a window.
using DeclaredList = benchsupport::lists::DeclaredList<rudiv::HorseList>;

std::unique_ptr<DeclaredList> window;

using benchsupport::lists::containsText;   // four digits somewhere in the chip

std::unique_ptr<ui::RecordListView> newList()
{
    if (!window)
        window = std::make_unique<DeclaredList>(ui::ProcedureCall{}, rudiv::HorseList::Kind::Register);
    static const ui::ListDeclaration declaration = window->declaration();
    return std::make_unique<ui::RecordListView>(bigSession(), declaration);
}

void BM_ListContains(benchmark::State &state)
{
    benchsupport::lists::locate(state, newList, containsText, "contains found nothing");
}

void BM_RawContains(benchmark::State &state)
{
    benchsupport::lists::rawFind(state, rawQuery, rawSql(u"WHERE instr(hb_fold(t0.MIKROCIP), hb_fold(?)) > 0"_s), containsText,
                                 "contains found nothing");
}

// The horse changed there and back, and its log.
const benchsupport::RenamedAnimal &horse()
{
    static const benchsupport::RenamedAnimal a{&rudiv::KONJI::def(), "MIKROCIP", &rudiv::REMARK::def(), "STARI_CIP",
                                               "NOVI_CIP", u"688000000000007"_s, u"688999999999999"_s};
    return a;
}

void BM_ChipChange(benchmark::State &state)
{
    data::Session &s = bigSession();
    QString chip = horse().reset(s);
    int time = 0;
    for (auto _ : state) {
        s.record<rudiv::KONJI>().SH_VLASNIKA = u"0001"_s;
        const auto r = rudiv::changeChip(s, chip, horse().other(chip), {90000, ++time, u"bench"_s, u"BENCH"_s});
        if (r.outcome != common::AnimalIdChange::Outcome::Renamed)
            state.SkipWithError(qPrintable(u"change failed: "_s + rudiv::transactionError(r)));
        chip = horse().other(chip);
    }
}

// The same statements prepared once, bound and run in one transaction
// (bench/support/rawrename.h).
void BM_RawChipChange(benchmark::State &state)
{
    benchsupport::rawRenames(state, bigSession(), rudiv::horseChipProfile(), horse());
}

BENCHMARK(BM_ListContains)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawContains)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChipChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawChipChange)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::AppState state;
    return benchsupport::runBenchmarks(argc, argv, window, session);
}
