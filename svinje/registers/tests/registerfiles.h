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

inline void expectRegisterFile(const QByteArray &bytes, const QString &name, bool xml = true)
{
    const QString reference = QStringLiteral(HERDBOOK_TEST_DATA "/") + name;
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
        lint.waitForFinished();
        EXPECT_EQ(lint.exitCode(), 0) << name.toStdString() << lint.readAllStandardError().toStdString();
    }
}

} // namespace svinje_registers_test
