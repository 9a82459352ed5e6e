#pragma once
// A register's file against its checked-in copy in tests/data, byte for
// byte (HERDBOOK_UPDATE_GOLDEN writes the copy anew); an XML file is also
// read by xmllint where it is installed.

#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QString>

namespace svinje_registers_test {

inline void expectRegisterFileIn(const char *folder, const QByteArray &bytes, const QString &name, bool xml = true)
{
    const QString reference = QString::fromUtf8(folder) + QLatin1Char('/') + name;
    if (qEnvironmentVariableIsSet("HERDBOOK_UPDATE_GOLDEN")) {
        QFile out(reference);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    QFile expected(reference);
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly)) << name.toStdString();
    EXPECT_EQ(bytes, expected.readAll()) << name.toStdString();
    if (!xml)
        return;
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), reference});
    if (lint.waitForStarted()) {
        lint.waitForFinished(-1);
        EXPECT_EQ(lint.exitCode(), 0) << name.toStdString() << lint.readAllStandardError().toStdString();
    }
}

} // namespace svinje_registers_test

// The file against the copy in the calling test's own data folder: a macro, so
// that the folder is the caller's where several folders' tests share a program.
#define EXPECT_REGISTER_FILE(...) ::svinje_registers_test::expectRegisterFileIn(HERDBOOK_TEST_DATA, __VA_ARGS__)
