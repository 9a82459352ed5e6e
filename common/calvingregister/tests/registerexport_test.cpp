// The register's export written out: the export's title, its values and the
// folder a bare file name goes to.

#include "common/calvingregister/registerexport.h"
#include "platform/core/daynumber.h"
#include "tools/testmain/dataroothere.h"
#include "tools/testmain/workingfolderhere.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using common::RegisterExport;

TEST(RegisterExportTexts, TitleAndValues)
{
    common::RegisterExportRequest r{QStringLiteral("PSS Čačak  "), QStringLiteral("Knjiga 1 "), core::dayNumber(2024, 10, 1),
                                    core::dayNumber(2025, 9, 30), QString()};
    EXPECT_EQ(RegisterExport::title(r), QStringLiteral("PSS Čačak\tKnjiga 1\t01.10.2024-30.09.2025"));
    r.bookName.clear();   // started where no book was read
    EXPECT_EQ(RegisterExport::title(r), QStringLiteral("PSS Čačak\t\t01.10.2024-30.09.2025"));
    EXPECT_EQ(RegisterExport::proposedName(QStringLiteral("PSS Čačak "), QString()), QStringLiteral("PSS Čačak_Reg_.txt"));
    EXPECT_EQ(RegisterExport::proposedName(QStringLiteral("PSS"), QStringLiteral("H05 ")), QStringLiteral("PSS_Reg_H05.txt"));
    EXPECT_EQ(RegisterExport::proposedName(QStringLiteral("PSS | Čačak"), QStringLiteral("H/05")), QStringLiteral("PSS _ Čačak_Reg_H_05.txt"));
    // A value never moves its line's columns nor breaks the line.
    EXPECT_EQ(RegisterExport::value(QStringLiteral("a\tb\r\nc  ")), QStringLiteral("a b  c"));
    EXPECT_EQ(RegisterExport::value(QStringLiteral("\"x, y\"")), QStringLiteral("\"x, y\""));
}

TEST(RegisterExportTexts, ANameWithoutAFolderIsAFileOfTheWorkingFolder)
{
    QTemporaryDir root;
    const herdbooktest::DataRootHere data(root.path());
    const herdbooktest::WorkingFolderHere working;
    ASSERT_TRUE(working.entered());
    const QString bare = RegisterExport::resolvedPath(QStringLiteral(" PSS_Reg_H05.txt "));
    EXPECT_EQ(QFileInfo(bare).absoluteFilePath(), QFileInfo(working.filePath(QStringLiteral("PSS_Reg_H05.txt"))).absoluteFilePath());
    EXPECT_FALSE(QDir(root.path() + QStringLiteral("/EXPORT")).exists());
    // A name with a folder is the file it names.
    EXPECT_EQ(RegisterExport::resolvedPath(QStringLiteral("/tmp/x.txt")), QStringLiteral("/tmp/x.txt"));
    EXPECT_EQ(RegisterExport::resolvedPath(QStringLiteral("sub/x.txt")), QStringLiteral("sub/x.txt"));
}

} // namespace
