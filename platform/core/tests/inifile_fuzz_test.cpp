// INI files mutated at random: whatever the bytes, reading never fails, what
// is read is written back so that it reads the same, and a hostile value set
// into such a file comes back exactly without disturbing any other entry.
#include "platform/core/inifile.h"
#include "fuzzing.h"
#include "qtprint.h"

#include <QtCore/QMap>

#include <gtest/gtest.h>

using namespace core;

namespace {

using Model = QMap<QString, QMap<QString, QString>>;

// Every section, key and value as a program sees them (sections and keys in
// upper case, since they are compared without regard to case).
Model modelOf(const IniFile &ini)
{
    Model model;
    for (const QString &section : ini.sections()) {
        QMap<QString, QString> &keys = model[section.toCaseFolded()];
        for (const QString &key : ini.keys(section))
            keys.insert(key.toCaseFolded(), ini.value(section, key));
    }
    return model;
}

QString hostileText(fuzzing::Mutator &random)
{
    static const QStringList pieces = {
        QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r"), QStringLiteral(" "),
        QStringLiteral("\""), QStringLiteral("'"), QStringLiteral("\\"), QStringLiteral("\\\""),
        QStringLiteral("\\u00"), QStringLiteral("["), QStringLiteral("]"), QStringLiteral("="),
        QStringLiteral(";"), QStringLiteral("\t"), QString(QChar(0)), QString(QChar(0x1b)),
        QString(QChar(0x85)), QString(QChar(0xD800)), QString(QChar(0xDC00)), QString::fromUtf8("🐄"),
        QString::fromUtf8("Ђурђ"), QString::fromUtf8("Šđčćž"), QStringLiteral("GODINA = 2024"),
        QStringLiteral("[Upiti]\r\nQuery1=x"), QStringLiteral("C:\\Tolvenk\\"),
    };
    QString text;
    const int count = random.below(6);
    for (int i = 0; i < count; ++i)
        text += pieces[random.below(int(pieces.size()))];
    return text;
}

} // namespace

TEST(IniFileFuzz, MutatedFilesReadAndWriteBackAndKeepTheirEntries)
{
    const QList<QByteArray> seeds = {
        "; window positions\r\n\r\n[BrowseGrla]\r\nX=12\r\n Y = 40 px \r\nNaziv=\"Krave i junice\"\r\n"
        "stray text\r\nx=99\r\n\r\n[Server]\r\nName=local\r\n",
        "[Upiti]\r\nCount=2\r\nName1=\\\"Krave\\r\\nmuzne\"\r\nQuery1=GODINA = 2024\r\n"
        "\\\"A=B\"=v\r\n[\\\"Up]iti\"]\r\nName2=\\\"\\u0416\\\\\"\r\n",
        "[Vlasnik]\r\nIme=\x8A" "api\xE6 \xC8" "e\xF0" "a\r\n",
        "\xEF\xBB\xBF[S]\r\nK=\xC4\x8D\r\n",
        QByteArray("\xFF\xFE[\0S\0]\0\r\0\n\0K\0=\0\x16\x04\r\0\n\0", 24),
        "[A]\nk=1\rm=2\r\nlast=3",
    };
    fuzzing::Mutator random(20261217);
    fuzzing::Watchdog watchdog(std::chrono::seconds(5));
    for (int i = 0; i < 3000; ++i) {
        const QByteArray bytes = random.mutate(seeds[random.below(int(seeds.size()))], seeds);
        watchdog.arm("INI input " + std::to_string(i) + ": " + bytes.toPercentEncoding().toStdString());
        IniFile ini;
        ini.fromBytes(bytes);
        const Model model = modelOf(ini);

        IniFile again;
        again.fromBytes(ini.toBytes());
        ASSERT_EQ(modelOf(again), model) << "input " << i;

        // A hostile value under an existing or a new key of an existing or a
        // new section.
        QString section = random.chance(70) && !model.isEmpty()
                              ? ini.sections().value(random.below(int(ini.sections().size())))
                              : hostileText(random).trimmed();
        const QStringList keys = ini.keys(section);
        const QString key = random.chance(50) && !keys.isEmpty() ? keys.value(random.below(int(keys.size())))
                                                                 : hostileText(random).trimmed();
        const QString value = hostileText(random);
        ini.setValue(section, key, value);
        Model expected = model;
        expected[section.trimmed().toCaseFolded()][key.trimmed().toCaseFolded()] = value;

        IniFile third;
        third.fromBytes(ini.toBytes());
        watchdog.disarm();
        ASSERT_EQ(third.value(section, key), value) << "input " << i;
        // Sections and keys compared without regard to case may meet one that
        // is spelled otherwise: only what a program reads is compared.
        ASSERT_EQ(modelOf(third).value(section.trimmed().toCaseFolded()).value(key.trimmed().toCaseFolded()), value);
        Model after = modelOf(third);
        after[section.trimmed().toCaseFolded()][key.trimmed().toCaseFolded()] = value;
        ASSERT_EQ(after, expected) << "input " << i << ": " << bytes.toPercentEncoding().toStdString()
                                   << "\nwritten: " << ini.toBytes().toPercentEncoding().toStdString();
    }
}
