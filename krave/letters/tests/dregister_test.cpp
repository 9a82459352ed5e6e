// The D-register import: country prefixes tried in order, numbers already held
// kept, bad lines skipped and counted with their reasons, a missing file
// refused, and a second run writing nothing.

#include "letterstest.h"

#include "krave/letters/dregister.h"
#include "krave_dict/tables/GRLA.h"
#include "platform/core/codepage.h"
#include "platform/data/error.h"
#include "platform/data/statement.h"

#include <QtCore/QFile>

using namespace Qt::StringLiterals;

namespace {

class DRegisterTest : public letterstest::LettersTest
{
protected:
    void SetUp() override
    {
        LettersTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        herd.owner(u"0001"_s, u"Vlasnik"_s, {});
        for (const char *id : {"CS1234567890", "RS1234567890", "NL0000000001", "DE0000000002", "AT0000000003",
                               "RS0000000009", "HU9999999999X"})
            herd.animal(QString::fromLatin1(id), u"0001"_s);
        herd.animal(u"RS0000000008"_s, u"0001"_s, [](krave::GRLA &g) { g.REGISTAR2 = u"STARI"_s; });
        path = folder.filePath(u"DREG.TXT"_s);
    }

    void writeFile(const QString &text) { writeBytes(core::encodeText(text, core::CodePage::Cp1250)); }
    void writeBytes(const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    krave::DRegisterImport::Outcome run(data::Result *result = nullptr)
    {
        krave::DRegisterImport::Outcome out;
        const data::Result r = krave::DRegisterImport::run(*session, path, &out);
        if (result)
            *result = r;
        else
            EXPECT_TRUE(r) << r.text().toStdString();
        return out;
    }

    QString numberOf(const QString &id)
    {
        const QStringList r = rows(u"SELECT REGISTAR2 FROM {GRLA} WHERE IDG = :id"_s, {{u"id"_s, id}});
        return r.isEmpty() ? u"(no animal)"_s : r.first();
    }

    QString path;
};

TEST_P(DRegisterTest, PrefixesInOrderNumbersKeptBadLinesCountedSecondRunWritesNothing)
{
    writeFile(u"BROJ;ID;NAPOMENA\r\n"
              "D-1;1234567890;x\r\n"            // RS before CS
              "D-2;0000000001;\r\n"             // only NL exists
              "D-3;0000000002;\r\n"             // DE
              "D-4;0000000003;\r\n"             // AT
              "D-5;0000000008;\r\n"             // RS found, already numbered: kept, CS not tried
              "D-6;rs0000000009;\r\n"           // twelve characters looked up as they are, any case
              "D-7,1;hu9999999999xyz;\r\n"      // an identifier over twelve: a bad line
              "12345678901234567;7777777777;\r\n"   // no such animal
              "bez separatora\r\n"
              "D-9;samo jedan\r\n"
              "\r\n"_s);
    krave::DRegisterImport::Outcome out = run();
    EXPECT_EQ(out.written, 5);
    EXPECT_EQ(out.badLines, 4);
    QStringList reasons;
    for (const auto &bad : out.bad)
        reasons << u"%1: %2"_s.arg(bad.line).arg(bad.reason);
    EXPECT_EQ(reasons, (QStringList{u"8: oznaka „hu9999999999xyz“ je duža od 12 znakova"_s,
                                    u"9: broj „12345678901234567“ je duži od 14 znakova"_s,
                                    u"10: nema dva znaka „;“"_s, u"11: nema dva znaka „;“"_s}));
    EXPECT_EQ(numberOf(u"RS1234567890"_s), u"D-1"_s);
    EXPECT_EQ(numberOf(u"CS1234567890"_s), QString());
    EXPECT_EQ(numberOf(u"NL0000000001"_s), u"D-2"_s);
    EXPECT_EQ(numberOf(u"DE0000000002"_s), u"D-3"_s);
    EXPECT_EQ(numberOf(u"AT0000000003"_s), u"D-4"_s);
    EXPECT_EQ(numberOf(u"RS0000000008"_s), u"STARI"_s);
    EXPECT_EQ(numberOf(u"RS0000000009"_s), u"D-6"_s);
    EXPECT_EQ(numberOf(u"HU9999999999X"_s), QString());

    out = run();
    EXPECT_EQ(out.written, 0);
    EXPECT_EQ(numberOf(u"RS1234567890"_s), u"D-1"_s);
}

// A line that names no animal for sure writes nothing and counts as a bad
// line: an identifier longer than twelve characters (cut, it would name
// another animal), an empty number, text that is not the code page's (a NUL
// byte, UTF-16). Lines ended by CR alone are lines.
TEST_P(DRegisterTest, LinesThatNameNoAnimalForSureWriteNothing)
{
    herd.animal(u"HU9999999999"_s, u"0001"_s);
    static const char16_t text[] = u"BROJ;ID\r\nD-1;RS1234567890;\r\n";
    const QByteArray utf16 = QByteArray("\xff\xfe", 2) + QByteArray(reinterpret_cast<const char *>(text), sizeof text - 2);
    struct Case { const char *what; QByteArray bytes; int written; int badLines; const char *animal; const char *number; };
    const QList<Case> cases = {
        {"identifier of thirteen", "H\r\nD-1;HU9999999999X;\r\n", 0, 1, "HU9999999999", ""},
        {"thirteen, its owner untouched", "H\r\nD-1;HU9999999999X;\r\n", 0, 1, "HU9999999999X", ""},
        {"twelve and trailing blanks", "H\r\nD-1;HU9999999999   ;\r\n", 1, 0, "HU9999999999", "D-1"},
        {"empty number", "H\r\n;RS1234567890;\r\n", 0, 1, "RS1234567890", ""},
        {"number of blanks", "H\r\n   ;RS1234567890;\r\n", 0, 1, "RS1234567890", ""},
        {"NUL byte", QByteArray("H\r\nD-1;RS1234567890;\0\r\n", 23), 0, 1, "RS1234567890", ""},
        {"UTF-16", utf16, 0, 4, "RS1234567890", ""},   // its line ends leave NUL bytes as lines too
        {"CR alone", "H\rD-1;RS1234567890;\rD-2;0000000001;\r", 2, 0, "NL0000000001", "D-2"},
        {"a line too long to read", "H\r\nD-1;RS1234567890;" + QByteArray(1 << 20, 'x') + "\r\nD-2;0000000001;\r\n", 1, 1,
         "RS1234567890", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        exec(u"UPDATE {GRLA} SET REGISTAR2 = '' WHERE IDG <> 'RS0000000008'"_s);
        writeBytes(c.bytes);
        const krave::DRegisterImport::Outcome out = run();
        EXPECT_EQ(out.written, c.written);
        EXPECT_EQ(out.badLines, c.badLines);
        EXPECT_EQ(numberOf(QString::fromLatin1(c.animal)), QString::fromLatin1(c.number));
        EXPECT_EQ(rows(u"SELECT IDG FROM {GRLA} WHERE REGISTAR2 <> ''"_s).size(), c.written + 1);
        if (QByteArray(c.what).contains("too long")) {
            ASSERT_EQ(out.bad.size(), 1u);
            EXPECT_EQ(out.bad[0].line, 2);
            EXPECT_EQ(out.bad[0].reason, u"red je predugačak (više od 1048576 znakova) i nije pročitan"_s);
        }
    }
}

// A number longer than the field is a bad line, never cut to another
// number; an identifier of no animal is one too; fourteen characters fit.
TEST_P(DRegisterTest, NumbersTooLongAndUnknownAnimalsAreBadLinesAndTheHeaderAloneWritesNothing)
{
    writeFile(u"H\r\n12345678901234567890;RS1234567890;\r\n1234567890123;RS7777777777;\r\n"
              "12345678901234;NL0000000001;\r\n"_s);
    krave::DRegisterImport::Outcome out = run();
    EXPECT_EQ(out.written, 1);
    EXPECT_EQ(out.badLines, 2);
    ASSERT_EQ(out.bad.size(), 2u);
    EXPECT_EQ(out.bad[0].line, 2);
    EXPECT_EQ(out.bad[0].reason, u"broj „12345678901234567890“ je duži od 14 znakova"_s);
    EXPECT_EQ(out.bad[1].line, 3);
    EXPECT_EQ(out.bad[1].reason, u"nema grla sa oznakom „RS7777777777“"_s);
    EXPECT_EQ(numberOf(u"RS1234567890"_s), QString());
    EXPECT_EQ(numberOf(u"NL0000000001"_s), u"12345678901234"_s);
    writeFile(u"BROJ;ID;\r\n"_s);
    out = run();
    EXPECT_EQ(out.written, 0);
    EXPECT_EQ(out.badLines, 0);
}

TEST_P(DRegisterTest, MissingFileIsAnErrorAndNoFileIsCreated)
{
    data::Result r;
    const krave::DRegisterImport::Outcome out = run(&r);
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.text().contains(u"DREG.TXT"_s)) << r.text().toStdString();
    EXPECT_EQ(out.written, 0);
    EXPECT_FALSE(QFile::exists(path));
}

// A file whose reading fails (here a file of the system that answers every
// read with an I/O error) is no empty file: the import says so and writes nothing.
TEST_P(DRegisterTest, FileThatFailsToReadIsAnErrorNotAnEmptyFile)
{
    path = u"/proc/self/mem"_s;
    data::Result r;
    const krave::DRegisterImport::Outcome out = run(&r);
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.text().startsWith(u"Datoteka /proc/self/mem ne može da se pročita do kraja, pa ništa nije preuzeto. "
                                    "Proverite disk ili medij"_s))
        << r.text().toStdString();
    EXPECT_TRUE(r.text().contains(u"The file could not be read past line 0: "_s)) << r.text().toStdString();
    EXPECT_EQ(out.written, 0);
    EXPECT_EQ(out.badLines, 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, DRegisterTest, LETTERS_ENGINES);

} // namespace
