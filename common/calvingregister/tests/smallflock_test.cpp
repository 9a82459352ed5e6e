// The calving register's export over the small flock on each engine
// (smallflockregister.h), under the flock's own columns and layout, and the
// register's windows reading the flock's books.

#include "common/calvingregister/registerdialog.h"
#include "common/calvingregister/registerexport.h"
#include "common/calvingregister/tests/smallflockregister.h"
#include "platform/core/codepage.h"
#include "readcut.h"
#include "smallherd_dict/tables/REG_KNJIGE.h"

#include <QtCore/QFile>

namespace {

using namespace smallherd;
using calvingregistertest::SmallFlockCalvingRegisterTest;
using calvingregistertest::day;

// The fixture has five lambs, four of them born in March 2024. The first export takes the whole
// period and the second only book I03 in register order, so the same rows are checked under both
// ways of asking.
TEST_P(SmallFlockCalvingRegisterTest, ExportWritesTheFlocksLayoutByDateOrByBook)
{
    const QString path = folder.filePath(QStringLiteral("register.txt"));
    // Writes the file, reads it back and returns its text. The bytes are decoded from code page
    // 1250 first, so letters such as Đ and Č are compared as characters. Failures are EXPECTs
    // because a lambda that returns a value can't use ASSERT.
    const auto exported = [&](const common::RegisterExportRequest &request) {
        EXPECT_TRUE(common::RegisterExport::write(*session, calvingregistertest::flockTables(), path, request));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return core::decodeText(file.readAll(), core::CodePage::Cp1250);
    };
    common::RegisterExportRequest request{QStringLiteral("Stado"), QStringLiteral("IDF - Čačak"), day(2024, 3, 1),
                                          day(2024, 3, 31), QString()};
    const QString head = QStringLiteral("Stado\tIDF - Čačak\t01.03.2024-31.03.2024\r\n"
                                        "JAGNJE\tMAJKA\tDATUM\tKNJIGA\tBROJ\tVLASNIK\r\n");
    // Rows come by date, 5, 7, 8 and 10 March, not in the order the fixture inserts them. RS-L5 of
    // 1 February lies before the period and is absent. RS-L4 has no book but still gets a line,
    // with its number 0 right-aligned in five places.
    EXPECT_EQ(exported(request), head + QStringLiteral("RS-L2\tE1\t05.03.2024\tI03\t    1\tĐorđe Šćekić\r\n"
                                                       "RS-L3\tE1\t07.03.2024\tV03\t    1\tĐorđe Šćekić\r\n"
                                                       "RS-L4\tE1\t08.03.2024\t\t    0\tĐorđe Šćekić\r\n"
                                                       "RS-L1\tE1\t10.03.2024\tI03\t    2\tĐorđe Šćekić\r\n"));
    request.book = QStringLiteral("I03");
    request.registerOrder = true;
    EXPECT_EQ(exported(request), head + QStringLiteral("RS-L2\tE1\t05.03.2024\tI03\t    1\tĐorđe Šćekić\r\n"
                                                       "RS-L1\tE1\t10.03.2024\tI03\t    2\tĐorđe Šćekić\r\n"));
}

// The list's query narrows the flock's export: the flock keeps no assistants
// and no bulls, so only the tables whose roles it gives are joined, and a
// query may name any of them.
TEST_P(SmallFlockCalvingRegisterTest, AQueryNarrowsTheExportOverTheTablesTheFlockHas)
{
    const QString path = folder.filePath(QStringLiteral("register.txt"));
    const QString head = QStringLiteral("Stado\tIDF - Čačak\t01.03.2024-31.03.2024\r\n"
                                        "JAGNJE\tMAJKA\tDATUM\tKNJIGA\tBROJ\tVLASNIK\r\n");
    // All four lambs of the period belong to an owner in Čačak, so in the second case the place
    // lets every one through and the number 0 leaves RS-L4. In the third no row matches, and the
    // export must still succeed and write the two heading lines alone.
    const struct
    {
        const char *query;
        QString lines;
    } cases[] = {
        {"PJA:KNJIGA = 'I03'", QStringLiteral("RS-L2\tE1\t05.03.2024\tI03\t    1\tĐorđe Šćekić\r\n"
                                              "RS-L1\tE1\t10.03.2024\tI03\t    2\tĐorđe Šćekić\r\n")},
        {"MES:NAZIV = 'Čačak' AND PJA:BROJ_REGISTRA = 0",
         QStringLiteral("RS-L4\tE1\t08.03.2024\t\t    0\tĐorđe Šćekić\r\n")},
        {"MES:NAZIV = 'Kraljevo'", QString()},
    };
    // The cases share one path, so each export also has to replace the whole file of the case
    // before it.
    for (const auto &c : cases) {
        // The query is the request's last value here; register order is not asked for, so the I03
        // lines are expected by date.
        const common::RegisterExportRequest request{QStringLiteral("Stado"), QStringLiteral("IDF - Čačak"),
                                                    day(2024, 3, 1), day(2024, 3, 31), QString::fromUtf8(c.query)};
        const data::Result r = common::RegisterExport::write(*session, calvingregistertest::flockTables(), path, request);
        ASSERT_TRUE(r) << c.query << ": " << r.text().toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(core::decodeText(file.readAll(), core::CodePage::Cp1250).toStdString(), (head + c.lines).toStdString())
            << c.query;
    }
}

TEST_P(SmallFlockCalvingRegisterTest, TheWindowsReadTheBooksThroughTheBookRoles)
{
    // Only I03 is added to the books' table. The codes X99 and V03 used below have no row from
    // this test.
    ASSERT_TRUE(datatest::insertRow<REG_KNJIGE>(*session, [](REG_KNJIGE &k) {
        k.OZNAKA = QStringLiteral("I03");
        k.NAZIV = QStringLiteral("IDF - Čačak");
    }));
    const common::RegisterBooks books = common::registerBooks(
        {.table = QStringLiteral("REG_KNJIGE"), .key = QStringLiteral("PO_OZNACI"), .code = QStringLiteral("OZNAKA"),
         .name = QStringLiteral("NAZIV")});
    QString name;
    EXPECT_TRUE(books.fetch(*session, QStringLiteral("I03"), &name));
    EXPECT_EQ(name, QStringLiteral("IDF - Čačak"));
    // The chosen book is the one the fetch just before made current, so this must come before the
    // failed fetch of X99.
    EXPECT_EQ(books.chosen(*session), QStringLiteral("I03"));
    // The name still holds the I03 text at this point, so the check after it proves that a failed
    // fetch empties it.
    EXPECT_FALSE(books.fetch(*session, QStringLiteral("X99"), &name));
    EXPECT_TRUE(name.isEmpty());
    // Positioning on a code puts it into the session's record, though this test added no V03 book.
    books.position(*session, QStringLiteral("V03"));
    EXPECT_EQ(session->record<REG_KNJIGE>().OZNAKA, QStringLiteral("V03"));
}

// The calvings' read cut short after the second line: the export fails with
// the engine's words and the file written before stays as it was, not a
// shorter one in its place.
TEST_P(SmallFlockCalvingRegisterTest, AReadCutShortLeavesTheEarlierFileAsItWas)
{
    if (isPostgres())
        GTEST_SKIP() << "PostgreSQL takes a run's whole result at once";
    const QString path = folder.filePath(QStringLiteral("register.txt"));
    const common::RegisterExportRequest request{QStringLiteral("Stado"), QStringLiteral("IDF - Čačak"), day(2024, 3, 1),
                                                day(2024, 3, 31), QString()};
    // A complete export comes first and its bytes are kept, which gives the failed run something
    // to be measured against.
    ASSERT_TRUE(common::RegisterExport::write(*session, calvingregistertest::flockTables(), path, request));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray before = written.readAll();
    // The same QFile is opened again after the failed export, and an open one can't be opened
    // twice.
    written.close();
    // Set up after the good export, so that one is read in full. Two of the four lines of the
    // period get through before the break.
    datatest::ReadCut cut(*session, QStringLiteral("PJAG"), 2);
    const data::Result r = common::RegisterExport::write(*session, calvingregistertest::flockTables(), path, request);
    // Without this count the test could pass on an export that failed for another reason, before
    // the calvings were read.
    EXPECT_EQ(cut.cuts(), 1);
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.text().contains(QStringLiteral("interrupted"))) << r.text().toStdString();
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), before);
}

// The TEST_P bodies above run only through this line, once for each engine in HB_ENGINES.
INSTANTIATE_TEST_SUITE_P(Engines, SmallFlockCalvingRegisterTest, HB_ENGINES);

} // namespace
