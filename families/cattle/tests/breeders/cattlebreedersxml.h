#pragma once
// The breeders' XML file of both cattle programs as their tests expect it:
// an element as the file writes it, the names of a breeder's identity
// elements, the classes of animals counted for each breed and the ways of
// keeping them; a breeder's record and the file around the records; and the
// written file read back as well-formed XML.

#include "platform/core/daynumber.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QProcess>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <functional>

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

// Breeder `ordinal`'s record: its identity texts in kBreederIdentity's order,
// for each breed prefix of `breeds` the counts of its classes (`count(breed,
// class)`, from 0 in the orders of `breeds` and kStockClasses), the values of
// the ways of keeping in kHousing's order and the total.
inline QString xmlBreeder(int ordinal, const QStringList &identity, const QStringList &breeds,
                          const std::function<int(int, int)> &count, const QList<int> &housing, int total)
{
    const auto number = [](int n) { return QString::number(n).rightJustified(7); };
    QString out = QStringLiteral(" <odgajivac redni_broj=\"%1\">\r\n").arg(ordinal, 4);
    for (int i = 0; i < 14; ++i)
        out += xmlElement(QString::fromLatin1(kBreederIdentity[i]), identity[i]);
    for (int b = 0; b < breeds.size(); ++b)
        for (int k = 0; k < 10; ++k)
            out += xmlElement(breeds[b] + QLatin1Char('_') + QString::fromLatin1(kStockClasses[k]), number(count(b, k)));
    for (int i = 0; i < 7; ++i)
        out += xmlElement(QString::fromLatin1(kHousing[i]), number(housing[i]));
    out += xmlElement(QStringLiteral("ukupno_goveda"), number(total));
    return out + QStringLiteral(" </odgajivac>\r\n");
}

// The whole file of the period from `first` to `last` around the records `breeders`.
inline QString xmlBreedersFile(qint32 first, qint32 last, const QString &breeders)
{
    const auto day = [](qint32 d) { return core::dateOf(d).toString(QStringLiteral("dd-MM-yyyy")); };
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\" ?>\r\n<odgajivaci>\r\n<!-- %1_%2 -->\r\n")
               .arg(day(first), day(last))
           + breeders + QStringLiteral("</odgajivaci>\r\n");
}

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
