// The registry's tables are shared: two programs on one database, one with a
// table prefix and one without, read and change the same holdings,
// organisations and breeds under the registry's own names.

#include "alpha_dict/alpharegistry.h"
#include "alpha_dict/dictionary.h"
#include "beta_dict/betaregistry.h"
#include "beta_dict/dictionary.h"
#include "enginetest.h"

#include "platform/data/tableaccess.h"

namespace {

class RegistryTables : public datatest::DatabaseTest
{
protected:
    RegistryTables() : DatabaseTest(alpha::dictionary()) {}
};

TEST_P(RegistryTables, AreOneTableForBothPrograms)
{
    EXPECT_STREQ(alpha::pkpo::def().sqlName, "pkpo");
    EXPECT_STREQ(beta::pkpo::def().sqlName, "pkpo");
    EXPECT_STREQ(alpha::RaseGOO::def().sqlName, "Rase");
    data::Session other(beta::dictionary(), settings);
    const data::Result connected = other.connect();
    ASSERT_TRUE(connected) << connected.text().toStdString();

    // A holding the prefixed program registers is the other's to change.
    ASSERT_TRUE(datatest::insertRow<alpha::pkpo>(*session, [](alpha::pkpo &p) {
        p.IDPKPO = 41;
        p.IME = QStringLiteral("Gazdinstvo Petrović");
        p.IDOOO = 3;
    }));
    data::TableAccess &holdings = other.access<beta::pkpo>();
    ASSERT_TRUE(holdings.open());
    other.record<beta::pkpo>().IDPKPO = 41;
    ASSERT_TRUE(holdings.fetch(beta::pkpo::Key::PK_pkpo3));
    EXPECT_EQ(other.record<beta::pkpo>().IME, QStringLiteral("Gazdinstvo Petrović"));
    other.record<beta::pkpo>().AKTIVAN = 1;
    ASSERT_TRUE(holdings.update());
    session->record<alpha::pkpo>().IDPKPO = 41;
    ASSERT_TRUE(session->access<alpha::pkpo>().fetch(alpha::pkpo::Key::PK_pkpo3));
    EXPECT_EQ(session->record<alpha::pkpo>().AKTIVAN, 1);

    // The organisation and the breed the other program enters are read back here.
    ASSERT_TRUE(datatest::insertRow<beta::OOO>(other, [](beta::OOO &o) {
        o.IDOOO = 3;
        o.NAZIV = QStringLiteral("Zadruga");
    }));
    ASSERT_TRUE(datatest::insertRow<beta::RaseGOO>(other, [](beta::RaseGOO &r) {
        r.IDRASE = 12;
        r.NAZIV = QStringLiteral("Pramenka");
    }));
    ASSERT_TRUE(session->access<alpha::OOO>().open());
    session->record<alpha::OOO>().IDOOO = 3;
    ASSERT_TRUE(session->access<alpha::OOO>().fetch(alpha::OOO::Key::PK__OOO__A6C04E3692C052DA));
    EXPECT_EQ(session->record<alpha::OOO>().NAZIV, QStringLiteral("Zadruga"));
    ASSERT_TRUE(session->access<alpha::RaseGOO>().open());
    session->record<alpha::RaseGOO>().IDRASE = 12;
    ASSERT_TRUE(session->access<alpha::RaseGOO>().fetch(alpha::RaseGOO::Key::PK__Rase__AFFF60330A2F773A));
    EXPECT_EQ(session->record<alpha::RaseGOO>().NAZIV, QStringLiteral("Pramenka"));
}

INSTANTIATE_TEST_SUITE_P(Engines, RegistryTables, HB_ENGINES);

} // namespace
