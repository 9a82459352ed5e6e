/*
 * Builds the tables' rows one at a time through datatest::insertRow, linking them by the codes
 * they carry rather than by objects. The seeded place 00001 is what owner() writes into its rows,
 * and the seeded owner 0001 is what animal() starts from. Helpers that take a fill run it last, so
 * a test states only the fields it checks and can replace the defaults.
 */
#pragma once
// A Goveda database on each engine with a place, an owner, the program's state, messages answered and helpers that
// add animals, bulls, calvings and inseminations for the record sheets' tests;
// the data root is the test's folder, so the sheets' files stay in it.

#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "families/cattle/tests/support/dataroottest.h"

namespace govedatest {

class SheetTest : public cattletest::DataRootTest<EngineTest>
{
protected:
    void seed() override
    {
        datatest::insertRow<goveda::MESTA>(*session, [](goveda::MESTA &m) {
            m.SH_MESTA = QStringLiteral("00001");
            m.NAZIV = QStringLiteral("Čonoplja");
        });
        owner(QStringLiteral("0001"), QStringLiteral("Petrović Ana"));
    }

    void owner(const QString &code, const QString &name)
    {
        datatest::insertRow<goveda::VLASNICI>(*session, [&](goveda::VLASNICI &v) {
            v.SH_VLASNIKA = code;
            v.IME = name;
            v.SH_MESTA = QStringLiteral("00001");
        });
    }
    // A fill that sets SH_VLASNIKA to "999" replaces the "0001" set before it.
    template<class Fill>
    goveda::GRLA animal(const QString &id, Fill &&fill)
    {
        goveda::GRLA g;
        datatest::insertRow<goveda::GRLA>(*session, [&](goveda::GRLA &r) {
            r.IDG = id;
            r.SH_VLASNIKA = QStringLiteral("0001");
            r.MATBR = ++matbr;
            fill(r);
            // Copied after the fill, so the caller gets its values too, but not what insertRow may
            // do to the row afterwards.
            g = r;
        });
        return g;
    }
    goveda::GRLA animal(const QString &id) { return animal(id, [](goveda::GRLA &) {}); }
    template<class Fill>
    void bull(const QString &hb, Fill &&fill)
    {
        datatest::insertRow<goveda::BIKOVI>(*session, [&](goveda::BIKOVI &b) {
            b.HB = hb;
            fill(b);
        });
    }
    template<class Fill>
    void calving(const QString &cow, qint32 date, Fill &&fill)
    {
        datatest::insertRow<goveda::Promene>(*session, [&](goveda::Promene &p) {
            // Two calvings of one cow on one date still get different identifiers, "1" and then
            // "2".
            p.RECID = QString::number(++recid);
            p.IDG = cow;
            p.DATUM_T = date;
            fill(p);
        });
    }
    void calving(const QString &cow, qint32 date) { calving(cow, date, [](goveda::Promene &) {}); }
    // The bull's number is stored as given, with no BIKOVI row made for it.
    void insemination(const QString &cow, qint32 date, const QString &finding, const QString &bullNumber)
    {
        datatest::insertRow<goveda::Osemen>(*session, [&](goveda::Osemen &o) {
            o.IDG = cow;
            o.DATUM_O = date;
            o.NALAZ = finding;
            o.BIK_OS = bullNumber;
        });
    }

    // GoogleTest builds a new fixture object for each test, so both counters start over and the
    // first row gets 1.
    qint32 matbr = 0;
    int recid = 0;
};

} // namespace govedatest
