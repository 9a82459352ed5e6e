// Register serial numbers of new animals: the first is 1, numbers above 999999
// do not move the numbering, and two workstations adding animals at the same
// moment never get one number.

#include "registrytestsupport.h"

#include "krave/registry/kraveregisternumber.h"
#include "krave_dict/tables/GRLA.h"
#include "platform/data/error.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QThread>

#include <set>

namespace {

using registrytest::EngineTest;
using krave::RegisterNumber;

class RegisterNumberTest : public EngineTest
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
class Workstation : public QThread
{
public:
    Workstation(const data::ConnectionSettings &settings, QString prefix, int count)
        : m_settings(settings), m_prefix(std::move(prefix)), m_count(count) {}
    QStringList errors;

protected:
    void run() override
    {
        data::Session s(krave::dictionary(), m_settings);
        for (int i = 0; i < m_count; ++i) {
            krave::GRLA &g = s.record<krave::GRLA>();
            g = krave::GRLA();
            g.IDG = m_prefix + QString::number(i);
            if (data::Result r = RegisterNumber::insertAnimal(s); !r)
                errors << r.text();
        }
    }

private:
    data::ConnectionSettings m_settings;
    QString m_prefix;
    int m_count;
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
