#pragma once
// The breeders' XML file of both cattle programs as their tests expect it:
// an element as the file writes it, the names of a breeder's identity
// elements, the classes of animals counted for each breed and the ways of
// keeping them; and the written file read back as well-formed XML.

#include <QtCore/QProcess>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

namespace cattletest {

// An element indented by `level` spaces: <name/> when empty, else its text
// on a line of its own between the tags (CR LF line ends).
inline QString xmlElement(const QString &name, const QString &text, int level = 2)
{
    const QString indent(level, QLatin1Char(' '));
    if (text.isEmpty())
        return indent + QStringLiteral("<") + name + QStringLiteral("/>\r\n");
    return indent + QStringLiteral("<") + name + QStringLiteral(">\r\n") + text + QStringLiteral("\r\n") + indent
           + QStringLiteral("</") + name + QStringLiteral(">\r\n");
}

// A breeder's identity, in the file's order.
inline constexpr const char *kBreederIdentity[] = {"roo", "ooo", "bpg", "hid", "jmbg", "maticni_broj", "pib",
                                                   "naziv_odgajivaca", "adresa", "mesto", "opstina", "fiksni",
                                                   "mobilni", "e_mail"};
// The classes counted for each breed ("<breed>_<class>"), in the file's order.
inline constexpr const char *kStockClasses[] = {"krave", "bikovi", "steone_junice", "junice_24", "junice_12_24",
                                                "junice_6_12", "telad_z", "junad_m_12", "junad_m_6_12", "telad_m"};
// The ways of keeping, after the breeds; "ukupno_goveda" follows them.
inline constexpr const char *kHousing[] = {"slobodno_sa_ispustima", "slobodno_bez_ispusta", "slobodno_pasnjacki",
                                           "vezano_sa_ispustima", "vezano_bez_ispusta", "kombinovano", "ostalo"};

// The file at `path` is well-formed XML to xmllint; the test is skipped
// where xmllint is not installed.
inline void expectWellFormedXml(const QString &path)
{
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
    if (!lint.waitForStarted())
        GTEST_SKIP() << "xmllint is not installed";
    ASSERT_TRUE(lint.waitForFinished());
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().constData();
}

} // namespace cattletest
