#pragma once
// The invoice prints read "logo.jpg" of the working folder: runs `print` in a
// working folder of its own, once with a small logo there and once without,
// telling it which; the test's working folder is the current one again after.
//
//     financetest::withAndWithoutLogo([&](bool logo) { ... render, expect the image when logo ... });

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <functional>

namespace financetest {

inline void withAndWithoutLogo(const std::function<void(bool logo)> &print)
{
    const QString logoFile = QStringLiteral("logo.jpg");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Back home however the test ends: the other tests read their own folder.
    struct Home
    {
        QString path = QDir::currentPath();
        ~Home() { QDir::setCurrent(path); }
    } home;
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    for (const bool logo : {true, false}) {
        QFile::remove(logoFile);
        if (logo) {
            QImage image(40, 30, QImage::Format_RGB32);
            image.fill(Qt::darkRed);
            ASSERT_TRUE(image.save(logoFile));
        }
        print(logo);
    }
}

} // namespace financetest
