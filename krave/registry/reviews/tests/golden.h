#pragma once
// Compares a rendering with its expected text in tests/data; with
// HERDBOOK_UPDATE_GOLDEN=1 in the environment the expected text is rewritten.

#include <QtCore/QFile>
#include <QtCore/QString>

#include <gtest/gtest.h>

namespace reviewstest {

inline void expectGolden(const QString &actual, const QString &name)
{
    const QString path = QStringLiteral(HERDBOOK_TEST_DATA "/") + name;
    if (qEnvironmentVariableIntValue("HERDBOOK_UPDATE_GOLDEN")) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(actual.toUtf8());
        return;
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << "missing " << path.toStdString()
        << "; regenerate with HERDBOOK_UPDATE_GOLDEN=1 ctest -R Culled";
    EXPECT_EQ(QString::fromUtf8(in.readAll()).toStdString(), actual.toStdString());
}

} // namespace reviewstest
