#pragma once
// Sessions over the Krave dictionary on each engine, every table whose name is
// set at run time named for the test; and the herd builder of Krave's tests.

#include "dictionarytest.h"
#include "krave_dict/dictionary.h"
#include "krave_dict/fwd.h"

#include <QtCore/QString>

#include <functional>
#include <utility>

namespace kravetest {

class EngineTest : public datatest::DictionaryTest
{
protected:
    // A local file of the data folder takes "kt_" before its label, any other
    // table "zzz_kt_": a plain table of the organisation's database.
    static constexpr datatest::TestNames tableNames{"kt_", "zzz_kt_"};

    EngineTest() : DictionaryTest(krave::dictionary(), tableNames) {}

    // The name a test gives a table whose name is set at run time.
    static QString testName(const data::TableDef &table) { return tableNames.of(table); }
    // Stores testName(table) in the table's name variable (shared variables follow).
    static void nameTable(data::Session &session, const data::TableDef &table) { tableNames.set(session, table); }
};

// A herd for a test, a row a line, written through the session's table
// managers (each table opened on first use): offices, places, owners,
// animals, calvings, test days, inseminations and closed lactations. A call
// sets the fields it names; `more` sets any other before the row is written,
// after the fixture's defaults for that kind of row. A refused row fails the
// test.
//
//     herd.place(u"21000"_s, u"Novi Sad"_s)
//         .owner(u"0001"_s, u"Petrović Petar"_s, u"21000"_s)
//         .animal(u"RS01"_s, u"0001"_s, [](krave::GRLA &g) { g.RASA = u"HF"_s; })
//         .calving(u"RS01"_s, day, 1)
//         .testDay(u"RS01"_s, day + 40, 31.5);
class Herd
{
public:
    template<class Record> using More = std::function<void(Record &)>;

    Herd() = default;
    explicit Herd(data::Session &session) : m_session([&session]() -> data::Session & { return session; }) {}
    // On whichever session `session` answers at each row (a fixture that changes its session).
    explicit Herd(std::function<data::Session &()> session) : m_session(std::move(session)) {}

    // A regional organisation (Sluzbe).
    Herd &office(int code, const QString &name, const More<krave::Sluzbe> &more = {});
    Herd &place(const QString &code, const QString &name, const More<krave::MESTA> &more = {});
    Herd &owner(const QString &code, const QString &name, const QString &place, const More<krave::VLASNICI> &more = {});
    Herd &animal(const QString &id, const QString &owner, const More<krave::GRLA> &more = {});
    // A culled animal: status "I", its culling day and culling-reason code.
    Herd &culled(const QString &id, const QString &owner, qint32 day, int reason, const More<krave::GRLA> &more = {});
    // A culling reason (RIZL).
    Herd &cullingReason(int code, const QString &reason);
    // An event row of the animal, and a calving (an event with its day and
    // parity); the record id is numbered when `more` leaves it blank.
    Herd &event(const QString &id, const More<krave::Promene> &more = {});
    Herd &calving(const QString &id, qint32 day, int parity, const More<krave::Promene> &more = {});
    // A test day's milk sample; its bar code is numbered when `more` leaves it blank.
    Herd &testDay(const QString &id, qint32 day, double milk, const More<krave::UPARENO> &more = {});
    Herd &insemination(const QString &id, qint32 day, const More<krave::Osemen> &more = {});
    Herd &lactation(const QString &id, int number, const More<krave::ZLaktac> &more = {});

    // What every row of a kind gets first (a fixture's usual values).
    More<krave::VLASNICI> ownerDefaults;
    More<krave::GRLA> animalDefaults;
    More<krave::Promene> calvingDefaults;

private:
    std::function<data::Session &()> m_session;
    int m_events = 0;
    int m_samples = 0;
};

} // namespace kravetest

#define KRAVE_ENGINES HB_ENGINES
