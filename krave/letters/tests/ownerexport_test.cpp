// The owners export byte for byte: the header, tabs, pictures of the date and
// the laboratory code, a line with a comma or a quote enclosed in quotes, code
// page 1250 and CR LF; inactive and non-cattle owners left out; the list's
// query narrowing it.

#include "letterstest.h"

#include "krave/letters/kraveownerexport.h"
#include "platform/core/codepage.h"
#include "platform/core/daynumber.h"
#include "platform/data/error.h"

#include <QtCore/QFile>

using namespace Qt::StringLiterals;

namespace {

// Seeds one place and four owners on each engine, runs the export and compares the bytes of the
// file with text encoded the same way. Two of the owners are there to be left out, and the other
// two carry different SHASIST values so that a query can pick one. Each test writes to the path
// that SetUp made from the organisation's name.
class OwnerExportTest : public letterstest::LettersTest
{
protected:
    void SetUp() override
    {
        LettersTest::SetUp();
        // A skip or failure in the base SetUp only leaves that method, so it is asked for here
        // before the herd is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        herd.place(u"25000"_s, u"Čonoplja"_s);
        // Stored before owner 0001, so the order in the file cannot come from the order of
        // insertion.
        herd.owner(u"0002"_s, u"Žarić Šćepan"_s, u"25000"_s, [](krave::VLASNICI &v) {
            v.ADRESA = u"Đure Đakovića 3"_s;
            v.JMBG = u"0101970800001"_s;
            v.BPG = u"700000000001"_s;
            v.PIB = u"101"_s;
            v.HID = u"RS123"_s;
            v.BANKA = u"Banka"_s;
            v.RACUN = u"160-1"_s;
            v.BROJUGOVORA = u"5/24"_s;
            v.DATUMUGOVORA = core::dayNumber(2024, 2, 1);
            v.TELEFON1 = u"025111"_s;
            v.TELEFON2 = u"064222"_s;
            v.SHKVIRN = 4711;
            v.SHASIST = 2;
        });
        herd.owner(u"0001"_s, u"Anić, \"Ana\""_s, u"25000"_s, [](krave::VLASNICI &v) { v.SHASIST = 1; });
        herd.owner(u"0003"_s, u"Bivši"_s, u"25000"_s, [](krave::VLASNICI &v) { v.NEAKTIVAN = 1; });
        herd.owner(u"0004"_s, u"Ovčar"_s, u"25000"_s, [](krave::VLASNICI &v) { v.GOVEDA = 0; v.OVCEKOZE = 1; });
        path = folder.filePath(krave::OwnerExport::fileName(u"PS Sombor   "_s));
    }

    // A file that cannot be opened reads as empty, which fails the comparisons because even an
    // export without owners has a header.
    QByteArray written() const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString path;
};

TEST_P(OwnerExportTest, ActiveCattleOwnersByNameByteForByte)
{
    EXPECT_TRUE(path.endsWith(u"/Grla_Vlasnici_PS Sombor.txt"_s));
    EXPECT_EQ(krave::OwnerExport::fileName(u"PS | Sombor"_s), u"Grla_Vlasnici_PS _ Sombor.txt"_s);
    const data::Result r = krave::OwnerExport::write(*session, path, QString());
    ASSERT_TRUE(r) << r.text().toStdString();
    // The comma and quotes in Anić's name put the whole line in quotes, not the one field, and
    // double the inner quotes. Her missing date is ten blanks, and the code is padded to six
    // places, so 4711 gets two blanks in front and 0 gets five.
    const QByteArray want = core::encodeText(
        u"IME\tMESTO\tADRESA\tJMBG\tBPG\tPIB\tHID\tBANKA\tRACUN\tBR. UGOVORA\tDATUM UGOVORA\tTELEFON\tTELEFON\tID_KVIRN\r\n"
        "\"Anić, \"\"Ana\"\"\tČonoplja\t\t\t\t\t\t\t\t\t          \t\t\t     0\"\r\n"
        "Žarić Šćepan\tČonoplja\tĐure Đakovića 3\t0101970800001\t700000000001\t101\tRS123\tBanka\t160-1\t5/24\t"
        "01.02.2024\t025111\t064222\t  4711\r\n"_s,
        core::CodePage::Cp1250);
    const QByteArray got = written();
    EXPECT_EQ(got, want) << "got:\n" << got.toStdString();
}

TEST_P(OwnerExportTest, TheListQueryNarrowsItAndNoOwnerLeavesTheHeader)
{
    // Only owner 0002 has SHASIST 2. Splitting at the line feeds gives three pieces: the header,
    // that owner and the empty rest after the last line end.
    ASSERT_TRUE(krave::OwnerExport::write(*session, path, u"VLA:SHASIST = 2"_s));
    QList<QByteArray> lines = written().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].startsWith(core::encodeText(u"Žarić"_s, core::CodePage::Cp1250)));
    ASSERT_TRUE(krave::OwnerExport::write(*session, path, u"VLA:SHASIST = 9"_s));
    EXPECT_EQ(written(), core::encodeText(krave::OwnerExport::headerLine() + u"\r\n"_s, core::CodePage::Cp1250));
}

INSTANTIATE_TEST_SUITE_P(Engines, OwnerExportTest, LETTERS_ENGINES);

} // namespace
