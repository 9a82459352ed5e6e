// The register's values written out: the dam's and the sire's lines and the
// remark of the printed register, the e-register's code and closing message.

#include "families/cattle/calvingregister/eregister.h"
#include "families/cattle/calvingregister/registerprints.h"

#include <gtest/gtest.h>

namespace {

using cattle::RegisterPrint;
using Kind = cattle::RegisterPrint::Kind;

struct DamCase
{
    Kind kind;
    const char *hb;
    const char *rb;
    const char *expected;
};

class DamTextTest : public ::testing::TestWithParam<DamCase>
{
};

TEST_P(DamTextTest, HerdBookThenRegisterNumberThenDashes)
{
    const DamCase c = GetParam();
    EXPECT_EQ(RegisterPrint::damText(c.kind, QStringLiteral("Cvetka "), QStringLiteral("T12 "), QString::fromUtf8(c.hb),
                                     QString::fromUtf8(c.rb)),
              QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Members, DamTextTest,
                         ::testing::Values(DamCase{Kind::Breeding, "HB7", "RB1", "Cvetka, T12, HB7"},
                                           DamCase{Kind::Breeding, "", "RB1", "Cvetka, T12, RB:RB1"},
                                           DamCase{Kind::Breeding, "", "", "Cvetka, T12, -----"},
                                           DamCase{Kind::Book, " ", "", "Cvetka, T12, -----"},
                                           DamCase{Kind::ByDate, "HB7", "RB1", "Cvetka, T12, HB7"},
                                           DamCase{Kind::ByDate, "", "RB1", "Cvetka, T12"}));

TEST(RegisterPrintTexts, SireAndRemark)
{
    EXPECT_EQ(RegisterPrint::sireText(QStringLiteral("Zvezdan "), QStringLiteral("HB1 ")), QStringLiteral("Zvezdan,HB1"));
    EXPECT_EQ(RegisterPrint::sireText(QString(), QStringLiteral("HB9")), QStringLiteral("HB9"));   // not among the bulls

    struct { const char *stored, *sex, *status, *calf, *expected; } cases[] = {
        {"Prodato", "Ž", "Ž", "RS1", "Prodato"},   // a stored remark whatever the calf
        {"Prodato", "M", "Ž", "", "Prodato"},
        {"", "M", "Ž", "", "TOV"},                 // a live male calf without ID
        {"", "M", "M", "", ""},                    // dead
        {"", "M", "Ž", "RS2", ""},                 // with ID
        {"", "Ž", "Ž", "", ""},                    // female
    };
    for (const auto &c : cases)
        EXPECT_EQ(RegisterPrint::remark(QString::fromUtf8(c.stored), QString::fromUtf8(c.sex), QString::fromUtf8(c.status),
                                        QString::fromUtf8(c.calf), QStringLiteral("M"), QStringLiteral("M")),
                  QString::fromUtf8(c.expected))
            << c.stored << "/" << c.sex << "/" << c.status << "/" << c.calf;
    // A program that declares no male sex or dead status gets no such remark.
    EXPECT_EQ(RegisterPrint::remark(QString(), QStringLiteral("M"), QStringLiteral("Ž"), QString(), QString(),
                                    QStringLiteral("M")),
              QString());
}

TEST(ERegisterTexts, CodeAndClosingMessage)
{
    const QString code = cattle::eRegisterCode(QDateTime(QDate(2025, 3, 10), QTime(9, 5, 7)));
    EXPECT_EQ(code, QStringLiteral("2025-03-10-090507"));
    EXPECT_EQ(code.size(), 17);
    EXPECT_EQ(cattle::eRegisterClosingMessage(QStringLiteral("."), true), QStringLiteral("Došlo je do greške prilikom slanja eRegistra"));
    EXPECT_EQ(cattle::eRegisterClosingMessage(code, true),
              QStringLiteral("Uspešno je poslan i eRegistar pod oznakom: 2025-03-10-090507"));
    EXPECT_EQ(cattle::eRegisterClosingMessage(QString(), false),
              QStringLiteral("Ovaj registar nije poslat u GOO nema kod i ne moze se overiti!"));
    // Sent, but the calvings left out could not be counted: what to do, then the engine's words.
    EXPECT_EQ(cattle::eRegisterClosingMessage(code + QStringLiteral("  "), true, 0, QStringLiteral("disk I/O error # 10")),
              QStringLiteral("eRegistar je poslat u GOO pod oznakom: 2025-03-10-090507, ali nije prebrojano koliko telenja "
                             "nije poslato (bez majke, vlasnika u registru, mesta ili službe u evidenciji), pa se ne zna da "
                             "li je poslat ceo registar. Registar je odštampan sa tom oznakom. Odštampajte registar ponovo "
                             "i pošaljite ga još jednom (novo slanje dobija svoju oznaku); ako se greška ponovi, javite je "
                             "podršci.\ndisk I/O error # 10"));
    // The warning icon for calvings left out or uncounted; a failed send or none is told plainly.
    const struct { QString code; bool sendOn; int leftOut; QString uncounted; bool warns; } cases[] = {
        {code, true, 0, QString(), false},
        {code, true, 2, QString(), true},
        {code, true, 0, QStringLiteral("x # 1"), true},
        {QStringLiteral("."), true, 0, QStringLiteral("x # 1"), false},
        {QString(), false, 0, QString(), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cattle::eRegisterClosingWarns(c.code, c.sendOn, c.leftOut, c.uncounted), c.warns)
            << c.code.toStdString() << ' ' << c.leftOut << ' ' << c.uncounted.toStdString();
}

} // namespace
