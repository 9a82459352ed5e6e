// What the cattle programs' lists and forms of an animal decide alike: an
// owner's animal's colour by the first rule that holds, the dam's herd-book
// mark, and the linear-score tabs a breed shows.

#include "families/cattle/farmviews/animalrows.h"
#include "families/cattle/farmviews/linearscoretabs.h"

#include <QtGui/QColor>

#include <gtest/gtest.h>

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

QColor colour(const QString &status, int heifer, qint32 born, qint32 today, qint32 linearDate, int parity,
              int lastClosed)
{
    const std::optional<quint32> rgb =
        cattle::ownerAnimalColour(today, {status, heifer != 0, born, linearDate, parity, lastClosed});
    return rgb ? QColor::fromRgb(*rgb) : QColor();
}

TEST(CowColours, FirstRuleThatHoldsWins)
{
    const qint32 today = 50000;
    const struct { const char *status; int heifer; qint32 born; qint32 linear; int parity, closed; QColor want; } cases[] = {
        {"I", 1, today - 900, 0, 1, 1, QColor(192, 192, 192)},   // culled heifer: silver
        {"Ž", 1, today - 731, 0, 0, 0, QColor(0, 128, 128)},     // heifer past 730 days: teal
        {"Ž", 1, today - 730, 0, 0, 0, QColor(0, 0, 255)},       // 730 days: still blue
        {"Ž", 0, today - 900, 0, 1, 0, QColor(255, 0, 0)},       // first-calver, no linear score
        {"Ž", 0, today - 900, 44000, 1, 0, QColor()},            // scored first-calver: default
        {"Ž", 0, today - 900, 44000, 3, 3, QColor(0, 128, 0)},   // dry: green
        {"Ž", 0, today - 900, 0, 1, 1, QColor(255, 0, 0)},       // red before green
    };
    for (const auto &c : cases)
        EXPECT_EQ(colour(u8(c.status), c.heifer, c.born, today, c.linear, c.parity, c.closed), c.want)
            << c.status << " heifer " << c.heifer << " days " << today - c.born << " parity " << c.parity;
}

TEST(DamMark, HerdBookElseRegisterNumber)
{
    EXPECT_EQ(cattle::damMark(QStringLiteral("HB123"), QStringLiteral("77")), QStringLiteral("HB:HB123"));
    EXPECT_EQ(cattle::damMark(QStringLiteral("  "), QStringLiteral("77")), QStringLiteral("RB:77"));
    EXPECT_EQ(cattle::damMark(QString(), QString()), QStringLiteral("RB:"));
    EXPECT_EQ(cattle::damMark(QStringLiteral("1234567890123"), QString()).size(), 13);
}

TEST(BreedTabs, ByFirstLetter)
{
    const struct { const char *breed; bool hf, sim, bs; } cases[] = {
        {"SIM", false, true, false}, {"sim", false, true, false}, {"BS", false, false, true},
        {"HF", true, false, false},  {"RHF", true, false, false}, {"X", true, true, true}, {"", true, true, true}};
    for (const auto &c : cases) {
        const cattle::LinearTabsShown t = cattle::linearTabsShown(QString::fromLatin1(c.breed));
        EXPECT_EQ(t.holstein, c.hf) << c.breed;
        EXPECT_EQ(t.simmental, c.sim) << c.breed;
        EXPECT_EQ(t.brownSwiss, c.bs) << c.breed;
    }
}

} // namespace
