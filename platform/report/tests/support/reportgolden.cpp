/*
 * Gives report tests a text comparison against a stored reference, a way to run outside programs
 * to their end, and page images on disk. A mismatch is added as a non-fatal failure, so the
 * calling test carries on after it.
 */
#include "reportgolden.h"

#include "platform/report/page.h"
#include "platform/report/painterrenderer.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace report::testing {

void expectMatchesGolden(const QString &actual, const QString &path)
{
    // Only the value 1 rewrites the reference. The call then returns before any comparison, so an
    // updating run does not tell whether the text had changed.
    if (qEnvironmentVariableIntValue("HERDBOOK_UPDATE_GOLDEN") == 1) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        out.write(actual.toUtf8());
        return;
    }
    QFile in(path);
    // A reference that cannot be opened counts as empty, so a new test that prints something fails
    // until its reference is written.
    const QString expected = in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.readAll()) : QString();
    if (expected == actual)
        return;
    QTemporaryDir dir;
    QFile a(dir.filePath(QStringLiteral("actual.txt")));
    if (a.open(QIODevice::WriteOnly))
        a.write(actual.toUtf8());
    // Closed before diff starts: text still in QFile's buffer would be missing from the file that
    // diff reads.
    a.close();
    QProcess diff;
    diff.start(QStringLiteral("diff"), {QStringLiteral("-u"), path, a.fileName()});
    diff.waitForFinished();
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    ADD_FAILURE() << "The rendering differs from " << path.toStdString() << ":\n"
                  << diff.readAllStandardOutput().toStdString()
                  << "\nIf the change is intended, regenerate the reference with:\n"
                  << "  HERDBOOK_UPDATE_GOLDEN=1 ctest --test-dir build/debug -R '" << test->test_suite_name() << "."
                  << test->name() << "'\n";
}

bool toolAvailable(const QString &program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

QString runTool(const QString &program, const QStringList &arguments, int *exitCode)
{
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(-1);   // a loaded machine may take long: what it prints is what the test checks
    // A program that crashed has no exit code of its own to give, so the caller gets -1.
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool savePageForScanning(const Page &page, double dpi, const QString &file)
{
    return pageImage(page, dpi, QImage::Format_Grayscale8).save(file, "PNG", 100);
}

} // namespace report::testing
