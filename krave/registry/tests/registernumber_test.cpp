// Register serial numbers of new animals: the first is 1, numbers above 999999
// do not move the numbering, and two workstations adding animals at the same
// moment never get one number.

#include "registrytestsupport.h"

#include "families/cattle/tests/registry/numberingworkstation.h"

#include "krave/registry/kraveregisternumber.h"
#include "krave_dict/tables/GRLA.h"
#include "platform/data/error.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QThread>

#include <set>

namespace {

using registrytest::RegistryEngineTest;
using krave::RegisterNumber;

class RegisterNumberTest : public RegistryEngineTest
{
};

TEST_P(RegisterNumberTest, FirstIsOneAndNumbersAboveTheRangeAreIgnored)
{
    krave::GRLA &g = session->record<krave::GRLA>();
    g = krave::GRLA();
    g.IDG = QStringLiteral("A1");
    ASSERT_TRUE(RegisterNumber::insertAnimal(*session));
    EXPECT_EQ(g.MATBR, 1);
    herd.animal(QStringLiteral("BIG"), {}, [](krave::GRLA &a) { a.MATBR = 1000005; });
    herd.animal(QStringLiteral("TOP"), {}, [](krave::GRLA &a) { a.MATBR = 999999 - 1; });
    g = krave::GRLA();
    g.IDG = QStringLiteral("A2");
    ASSERT_TRUE(RegisterNumber::insertAnimal(*session));
    EXPECT_EQ(g.MATBR, 999999);
    EXPECT_EQ(animalValue(QStringLiteral("A2"), QStringLiteral("MATBR")).toInt(), 999999);

    // A refused insert (duplicate identifier) keeps the number it had.
    g = krave::GRLA();
    g.IDG = QStringLiteral("A2");
    g.MATBR = 7;
    const data::Result r = RegisterNumber::insertAnimal(*session);
    EXPECT_EQ(r.code(), data::DuplicateKey);
    EXPECT_EQ(g.MATBR, 7);
}

// Each thread is one workstation with its own session and connection.
struct Workstation : cattletest::NumberingWorkstation
{
    Workstation(const data::ConnectionSettings &settings, const QString &prefix, int count)
        : NumberingWorkstation(krave::dictionary(), settings, prefix, count, [](data::Session &s, const QString &id) {
              krave::GRLA &g = s.record<krave::GRLA>();
              g = krave::GRLA();
              g.IDG = id;
              return RegisterNumber::insertAnimal(s);
          })
    {
    }
};

TEST_P(RegisterNumberTest, TwoWorkstationsNeverTakeOneNumber)
{
    ASSERT_TRUE(session->access<krave::GRLA>().open());   // the table exists before the race
    const int each = 40;
    Workstation a(settings, QStringLiteral("A"), each);
    Workstation b(settings, QStringLiteral("B"), each);
    a.start();
    b.start();
    ASSERT_TRUE(a.wait(120000));
    ASSERT_TRUE(b.wait(120000));
    EXPECT_TRUE(a.errors.isEmpty()) << a.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(b.errors.isEmpty()) << b.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(countRows(QStringLiteral("GRLA")), 2 * each);
    EXPECT_EQ(countRows(QStringLiteral("GRLA"), QStringLiteral("MATBR BETWEEN 1 AND :n"), {{QStringLiteral("n"), 2 * each}}),
              2 * each);
    data::Statement st(*session, QStringLiteral("SELECT COUNT(DISTINCT MATBR) FROM {GRLA}"));
    ASSERT_TRUE(st.exec());
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st.value(0).toInt(), 2 * each);
}

INSTANTIATE_TEST_SUITE_P(Engines, RegisterNumberTest, REGISTRY_ENGINES);

} // namespace
