// The extracts sent under a code read back: the organisation's rows of the
// code in the order of owner, short number and identifier, one owner's rows,
// the certified copy; the text file of the printed identifiers and its failure;
// the printed extracts of a code, page by page.

#include "kravetestsupport.h"
#include "krave/herdbook/kraveextractprofile.h"
#include "platform/core/tests/qtprint.h"

#include "families/cattle/tests/extracts/printedtext.h"
#include "reportgolden.h"

#include "common/extracts/orders.h"
#include "krave/extracts/bycode.h"
#include "krave/extracts/kraveorderwindows.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

using namespace Qt::StringLiterals;
namespace ex = common::extracts;

namespace {

class ByCodeTest : public kravetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        kravetest::Herd herd(*session);
        herd.office(1, u"ROO"_s)
            .place(u"P1"_s, u"Bogatić"_s, [](krave::MESTA &m) { m.SH_SLUZBE = 1; })
            .owner(u"0001"_s, u"Petrović Marko"_s, u"P1"_s, [](krave::VLASNICI &v) { v.BPG = u"BPG1"_s; })
            .owner(u"0002"_s, u"Antić Ana"_s, u"P1"_s, [](krave::VLASNICI &v) { v.BPG = u"BPG2"_s; })
            .animal(u"S1"_s, u"0001"_s, [](krave::GRLA &g) {
                g.HB = u"11"_s;
                g.CS4 = u"0011"_s;
                g.DATUM = core::dayNumber(2020, 3, 1);
            })
            .animal(u"S2"_s, u"0002"_s, [](krave::GRLA &g) { g.HB = u"12"_s; })
            .animal(u"S3"_s, u"0001"_s, [](krave::GRLA &g) { g.HB = u"13"_s; });
        data::Result r;
        lines = ex::readExtractLines(*session, krave::herdbook::extractProfile(), u"g.HB <> ''"_s, {}, 0, &r);
        ASSERT_TRUE(r);
        sent = ex::sendExtract(*session, krave::herdbook::extractProfile(), lines, {u"1234"_s, u"PSS"_s, 2025}, core::dayNumber(2025, 8, 1),
                               QDateTime(QDate(2025, 8, 1), QTime(9, 0)));
        ASSERT_TRUE(sent.sent) << sent.error.toStdString();
    }

    static QStringList ids(const QList<ex::ExtractLine> &lines)
    {
        QStringList out;
        for (const ex::ExtractLine &l : lines)
            out << l.ownerCode + u":"_s + l.id;
        return out;
    }

    QList<ex::ExtractLine> lines;
    ex::ExtractSendOutcome sent;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, ByCodeTest, KRAVE_ENGINES);

TEST_P(ByCodeTest, TheRowsOfACodeComeBackByOwnerAndIdentifier)
{
    data::Result r;
    const QList<ex::ExtractLine> back = cattle::extracts::sentLines(*session, {u"EIIZVODKRAVE"_s, u"1234"_s, sent.mark}, &r);
    ASSERT_TRUE(r) << r.text().toStdString();
    // By the owner's name: Antić before Petrović.
    EXPECT_EQ(ids(back), (QStringList{u"BPG2:S2"_s, u"BPG1:S1"_s, u"BPG1:S3"_s}));
    EXPECT_EQ(back[1].born, core::dayNumber(2020, 3, 1));
    EXPECT_EQ(back[1].number, u"HB-11"_s);
    EXPECT_EQ(ids(cattle::extracts::sentLines(*session, {u"EIIZVODKRAVE"_s, u"1234"_s, sent.mark, u"BPG1"_s})),
              (QStringList{u"BPG1:S1"_s, u"BPG1:S3"_s}));
    EXPECT_TRUE(cattle::extracts::sentLines(*session, {u"EIIZVODKRAVE"_s, u"1234"_s, u"other"_s}).isEmpty());
    EXPECT_TRUE(cattle::extracts::sentLines(*session, {u"EIIZVODKRAVE"_s, u"9999"_s, sent.mark}).isEmpty());

    // The certified copy reads alike.
    ex::copyCertified(*session, krave::herdbook::extractProfile(), sent.mark, u"1234"_s, &r);
    ASSERT_TRUE(r);
    EXPECT_EQ(ids(cattle::extracts::sentLines(*session, {u"IZVODI_OVERENI"_s, u"1234"_s, sent.mark})), ids(back));
}

TEST_P(ByCodeTest, TheTextFileHoldsTheOwnerAndTheIdentifiersOrTellsItsFailure)
{
    const QString path = folder.filePath(u"ids.txt"_s);
    const QList<ex::ExtractLine> back = cattle::extracts::sentLines(*session, {u"EIIZVODKRAVE"_s, u"1234"_s, sent.mark, u"BPG1"_s});
    ASSERT_TRUE(krave::extracts::writeCodeFile(path, u"Petrović Marko "_s, sent.mark, back));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Petrovi\xe6 Marko-") + sent.mark.toLatin1() + "\r\nS1\r\nS3\r\n");
    const QString nowhere = folder.filePath(u"no/such/folder/x.txt"_s);
    const data::Result failed = krave::extracts::writeCodeFile(nowhere, u"A"_s, u"B"_s, back);
    ASSERT_FALSE(failed);
    EXPECT_EQ(krave::extracts::codeFileNotWritten(nowhere, failed),
              u"Datoteka %1 sa ID brojevima grla nije kreirana; ranija datoteka tog imena, ako postoji, ostala je "
              u"nepromenjena. Proverite da li folder postoji i da li je u njega dozvoljeno pisanje, pa odštampajte "
              u"izvod ponovo.\n"_s.arg(QDir::toNativeSeparators(nowhere))
                  + failed.error().engineWords());
    EXPECT_TRUE(krave::extracts::codeFilePath(u"A/B"_s, u"K:1"_s).endsWith(u"_IZVOD_KRAVE.txt"_s));
    EXPECT_FALSE(krave::extracts::codeFilePath(u"A/B"_s, u"K:1"_s).contains(u"A/B"_s));
}

// The extracts of a code as printed: every owner's (one extract each, the
// certificate number in the first column, the code in the footer), one owner's,
// and the certified copy, which prints as the rows it took.
TEST_P(ByCodeTest, TheExtractsOfACodePrintPerOwnerUnderTheCode)
{
    // The central rows print in their own widths: a name and a register number longer than an
    // order's extract prints them stand whole.
    exec(u"UPDATE {EIIZVODKRAVE} SET VLASNIK = 'Antić-Stojanović Ana Marija iz Sela', "
         "BROJ_REG = 'SIM 2019 12345-ABCD' WHERE ID = 'S2'"_s);
    data::Result r;
    ex::copyCertified(*session, krave::herdbook::extractProfile(), sent.mark, u"1234"_s, &r);
    ASSERT_TRUE(r) << r.text().toStdString();
    // Narrowed by the list's query to S1: Petrović's extract still says 2 animals.
    const struct { const char *name, *table, *owner, *only, *file; } cases[] = {
        {"IspisIzvodaPoKodu", "EIIZVODKRAVE", nullptr, nullptr, "code_extract.txt"},
        {"IspisIzvodaPoKodu", "EIIZVODKRAVE", nullptr, "S1", "code_extract_narrowed.txt"},
        {"IspisIzvodaPoKodu1", "EIIZVODKRAVE", "BPG1", nullptr, "code_extract_owner.txt"},
        {"IzvodPoKoduKopija", "IZVODI_OVERENI", nullptr, nullptr, "code_extract_copy.txt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        krave::extracts::CodePrint p;
        p.name = QString::fromLatin1(c.name);
        p.selection = {QString::fromLatin1(c.table), u"1234"_s, sent.mark};
        if (c.owner)
            p.selection.owner = QString::fromLatin1(c.owner);
        if (c.only)
            p.only = QSet<QString>{QString::fromLatin1(c.only)};
        p.orderDay = core::dayNumber(2025, 8, 1);
        QList<ex::ExtractLine> printed;
        const std::unique_ptr<krave::extracts::OrderPrint> print = krave::extracts::codeExtract(*session, p, &printed, &r);
        ASSERT_TRUE(print) << r.text().toStdString();
        const QString text = cattletest::printedText(*print->controller);
        report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/") + QString::fromLatin1(c.file));
    }
}

// Rows of the code that cannot be read print nothing, write no file, and say so with what
// to do and the engine's words.
TEST_P(ByCodeTest, RowsOfACodeThatCannotBeReadPrintNothingAndAreTold)
{
    exec(u"ALTER TABLE {EIIZVODKRAVE} RENAME COLUMN VLASNIK TO VLASNIK_GONE"_s);
    krave::extracts::CodePrint p;
    p.name = u"IspisIzvodaPoKodu1"_s;
    p.selection = {u"EIIZVODKRAVE"_s, u"1234"_s, sent.mark, u"BPG1"_s};
    p.ownerName = u"Petrović Marko"_s;
    const QString file = krave::extracts::codeFilePath(p.ownerName, sent.mark);
    QFile::remove(file);
    ui::MessageRecorder messages(1);
    krave::extracts::printByCode(*session, p, 1, nullptr);
    ASSERT_EQ(messages.messages().size(), 1);
    const QString told = u"Izvod nije ni odštampan ni poslat u GOO: podaci grla nisu pročitani. Pokušajte ponovo; ako "
                         u"se greška ponovi, javite je podršci.\n"_s;
    EXPECT_TRUE(messages.messages().first().text.startsWith(told)) << messages.messages().first().text.toStdString();
    EXPECT_GT(messages.messages().first().text.size(), told.size());
    EXPECT_FALSE(QFile::exists(file));
}
