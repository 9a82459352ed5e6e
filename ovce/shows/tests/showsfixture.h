#pragma once
// The central registry's shows of organisation "M12" on each engine
// (families/flock/tests/shows/flockshowsfixture.h): two offices (R1 in the
// code list as office 3, R2 in none), owners V1 (holding B1), V2 (B2,
// inactive) and V3 (B3), and helpers that add show rows and sheep and read a
// sheep's wool rows.

#include "ovce/shows/registryprofile.h"

#include "ovce/dictionary/tests/ovceenginetest.h"
#include "ovce_dict/tables/HIDOVI.h"
#include "ovce_dict/tables/OPROIZ.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/SMOTRAGOO.h"
#include "ovce_dict/tables/SMOTRAROO.h"
#include "ovce_dict/tables/SMOTRAVLA.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "families/flock/tests/shows/flockshowsfixture.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"


namespace ovce_shows_test {

using namespace ovce;

using flockshowstest::LowDraws;

struct ShowsTraits : flockshowstest::ShowTables<ovcetest::EngineTest, Ovce, VLASNICI, Sluzbe, HIDOVI>
{
    static constexpr flockshowstest::ShowOffice offices[] = {{3, "ROO Novi Sad", "R1"}};

    static void nameShowSummaries(data::Session &session) { ovce::nameShowSummaries(session); }
    static flock::shows::RegistryShowProfile registryProfile() { return ovce::registryShowProfile(); }
};

class ShowsTest : public flockshowstest::ShowsFixture<ShowsTraits>
{
protected:
    // A central show row of organisation M12.
    void addRow(const QString &office, int year, const QString &holding, const QString &acs, const QString &tattoo,
                qint32 key, qint32 day, int number, const QString &klass = QStringLiteral("I"), double wool = 0,
                double weight = 60)
    {
        addCentralRow<SMOTRAGOO>(office, holding, acs, tattoo, key, day, [&](SMOTRAGOO &r) {
            r.OZNAKAPERIODA = year;
            r.RBSMOTRA = QString::number(number);
            r.RBSMOTRA_INT = number;
            r.IDRASE = 23;
            r.MASA = weight;
            r.VUNA = wool;
            r.KLASA = klass;
            r.VISINAGREBENA = 70.9;
            r.DUZINATRUPA = 80.2;
            r.OBIMPREDCEV = 9.5;
            r.OBIMTESTISA = 0;
        });
    }

    void addSheep(const QString &acs, const QString &tattoo, const QString &owner, qint32 key,
                  const std::function<void(Ovce &)> &more = {})
    {
        addFemale(acs, tattoo, owner, core::dayNumber(2018, 3, 1), [&](Ovce &o) {
            o.KLJUC = key;
            if (more)
                more(o);
        });
    }

    // The database refuses every change of the row of `acs` in the table of
    // `Record` (its identifier column ACS) with the words "red odbijen", as a
    // rule of the database could.
    template<class Record> void refuseChanges(const QString &acs)
    {
        const QString table = session->access<Record>().sqlName();
        // The trigger (and on the server its function, which every
        // connection of the test must see) lives in the table's own
        // database, named before the trigger.
        const QString schema = table.contains(QLatin1Char('.')) ? table.section(QLatin1Char('.'), 0, 0) + QLatin1Char('.')
                                                                : QString();
        const QString name = QStringLiteral("hb_refuse_") + QString::fromLatin1(Record::def().label).toLower();
        if (isPostgres()) {
            exec(QStringLiteral("CREATE OR REPLACE FUNCTION %1%2() RETURNS trigger AS $$ BEGIN "
                                "RAISE EXCEPTION 'red odbijen'; END $$ LANGUAGE plpgsql")
                     .arg(schema, name));
            exec(QStringLiteral("CREATE TRIGGER %1 BEFORE UPDATE ON %2 FOR EACH ROW WHEN (NEW.ACS = '%3') "
                                "EXECUTE FUNCTION %4%1()")
                     .arg(name, table, acs, schema));
        } else {
            exec(QStringLiteral("CREATE TRIGGER %1%2 BEFORE UPDATE ON %3 WHEN NEW.ACS = '%4' BEGIN "
                                "SELECT RAISE(ABORT, 'red odbijen'); END")
                     .arg(schema, name, table.section(QLatin1Char('.'), -1), acs));
        }
    }

    // The production rows of a sheep whose other amounts read as nothing rather than 0.
    int rowsWithEmptyAmounts(const QString &acs)
    {
        data::Statement st(*session, QStringLiteral("SELECT COUNT(*) FROM {OPROIZ} WHERE ACS = :acs AND (POSTRIGE IS NULL "
                                                    "OR RUNSKE IS NULL OR OPRANE IS NULL OR FINOCA IS NULL OR DUZINA IS NULL "
                                                    "OR DUZINA_LAK IS NULL OR MLEKA_KG IS NULL OR MM_PROC IS NULL "
                                                    "OR PROT_PROC IS NULL)"));
        st.bind(QStringLiteral("acs"), acs);
        return st.exec() && st.next() ? st.value(0).toInt() : -1;
    }

    // The production rows of a sheep: "year day wool" each.
    QStringList woolRows(const QString &acs)
    {
        data::Statement st(*session, QStringLiteral("SELECT GODINA, DATUM, SVEGA, TETOVIR FROM {OPROIZ} WHERE ACS = :acs "
                                                    "ORDER BY GODINA, DATUM"));
        st.bind(QStringLiteral("acs"), acs);
        QStringList out;
        if (st.exec())
            while (st.next())
                out << QStringLiteral("%1 %2 %3 %4")
                           .arg(st.value(0).toInt())
                           .arg(st.value(1).toInt())
                           .arg(st.value(2).toDouble())
                           .arg(st.value(3).toString().trimmed());
        return out;
    }
};

} // namespace ovce_shows_test
