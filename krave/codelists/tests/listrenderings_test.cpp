// Every code list as it shows its rows (title, column headers, the texts of
// each row through the columns' pictures, row colours), against an expected
// rendering under tests/data/lists.

#include "codelistsfixture.h"

#include "krave_dict/tables/METODE.h"
#include "krave_dict/tables/NACINDRZ.h"
#include "krave_dict/tables/Ugovori.h"

#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "reportgolden.h"

using namespace Qt::StringLiterals;
using namespace codelists_test;

namespace {

// Renders one list per test parameter over the same known rows and compares the text with a stored
// file. SetUp runs anew for each parameter and adds contracts, housing methods and programme
// methods to the base fixture's rows. Each row goes through the session's record buffer: clear it,
// fill it, then insert. The test body opens the list, or calls it as a picker, and hands its grid
// text to the comparison. Changing a row here can therefore change several expected files.
class ListRenderingTest : public CodeListFixture, public ::testing::WithParamInterface<const char *>
{
protected:
    void SetUp() override
    {
        // Has to come first, since everything below uses the session.
        CodeListFixture::SetUp();
        addOrganisation(3, u"PSS Kikinda"_s, 0);
        addPlace(u"23300"_s, u"Kikinda"_s, 3, 0);   // no district: still listed
        data::Statement show(*session, u"UPDATE {MESTA} SET DATUMSMOTRE = :d WHERE SH_MESTA = '21000'"_s);
        show.bind(u"d"_s, core::dayNumber(2025, 6, 7));
        // An UPDATE that matches no row also succeeds. A missing place 21000 would show only in
        // the comparison of the places list.
        ASSERT_TRUE(show.exec());
        data::TableAccess &contracts = session->access<krave::Ugovori>();
        ASSERT_TRUE(contracts.open());
        for (auto [code, name, price] : {std::tuple{"A", "Osnovni", 250.0}, std::tuple{"M", "Sa markiranjem", 1480.4}}) {
            // Empties the buffer so that no value of the row before is carried into this one.
            contracts.clearBuffer();
            session->record<krave::Ugovori>().SH_UGOVORA = QString::fromLatin1(code);
            session->record<krave::Ugovori>().NAZIVUGOVORA = QString::fromUtf8(name);
            session->record<krave::Ugovori>().CENA = price;
            session->record<krave::Ugovori>().OBELEZAVANJE = 75;
            ASSERT_TRUE(contracts.insert());
        }
        data::TableAccess &housing = session->access<krave::NACINDRZ>();
        ASSERT_TRUE(housing.open());
        for (const char *text : {"Vezani sistem", "Slobodni sistem", "Pašnjački"}) {
            housing.clearBuffer();
            // The names hold letters such as š and č that Latin-1 lacks, so they are read as
            // UTF-8; the plain codes above can use Latin-1.
            session->record<krave::NACINDRZ>().NACINDRZANJA = QString::fromUtf8(text);
            ASSERT_TRUE(housing.insert());
        }
        data::TableAccess &methods = session->access<krave::METODE>();
        ASSERT_TRUE(methods.open());
        for (auto [code, name] : {std::pair{1, "Kontrola produktivnosti"}, std::pair{2, "Progeni test"}}) {
            methods.clearBuffer();
            session->record<krave::METODE>().SHMETODE = qint16(code);
            session->record<krave::METODE>().OPISMETODE = QString::fromUtf8(name);
            ASSERT_TRUE(methods.insert());
        }
    }
};

TEST_P(ListRenderingTest, ShowsItsRowsAsExpected)
{
    const QString name = QString::fromLatin1(GetParam());
    QString text;
    if (name == u"BrowseROO"_s || name == u"BrowseRaseGOO"_s) {
        // Central lists only ever open to choose from.
        callWindow(name, ui::RequestCode::Select, [&](ui::WindowController &c) { text = grid(static_cast<ui::ListWindow &>(c)); });
    } else {
        ui::ListWindow *list = startList(name);
        ASSERT_TRUE(list) << shown().join(u'\n').toStdString();
        // The rendering is a copy, so it can be compared whatever happens to the window
        // afterwards.
        text = grid(*list);
    }
    // The parameter is also the file name: BrowseMesta is compared with lists/BrowseMesta.txt. A
    // list added to the values below needs such a file.
    report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/lists/%1.txt").arg(name));
}

// Names each test after its list, so a failure tells which one differs. Such names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(CodeLists, ListRenderingTest,
                         ::testing::Values("BrowseSluzbe", "BrowseROO", "BrowseRase", "BrowseRaseGOO", "BrowseRIZL",
                                           "BrowseMesta", "BrowseTrezor", "BrowseUgovori", "BrowseNaciniDrzanja",
                                           "BrowseMetode"),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

} // namespace
