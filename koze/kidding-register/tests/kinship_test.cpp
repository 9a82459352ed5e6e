// The kinship warnings a kidding shows: all 17 comparisons of the form and
// the 15 of the run over a period, each with its text kept exactly, in their
// order; tattoos compared with their case and without trailing blanks; an
// empty buck's side compared with nothing.

#include "families/flock/calvings/flockbirthform.h"
#include "families/flock/calvings/kinship.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using flock::KinshipForm;
using flock::KinshipPedigree;

KinshipPedigree all(const QString &t)
{
    return {t, t, t, t, t, t, t, t, t, t, t, t, t, t};
}

QStringList texts(KinshipForm form, const QString &sire, const KinshipPedigree &buck, const KinshipPedigree &doe)
{
    QStringList out;
    for (const flock::KinshipMatch &m : flock::kinshipMatches(form, sire, buck, doe))
        out << m.text + m.tattoo;
    return out;
}

TEST(KozeKinship, EveryComparisonWithItsExactText)
{
    const QStringList warnings{
        u"O O - Srodstvo? T"_s,    u"O MO - Srodstvo ?T"_s,  u"O OO - Srodstvo ?T"_s,  u"O OOO - Srodstvo ?T"_s,
        u"O OMO - Srodstvo ?T"_s,  u"O MOO - Srodstvo? T"_s, u"O MMO - Srodstvo? T"_s, u"OO O - Srodstvo? T"_s,
        u"OO MO - Srodstvo? T"_s,  u"OO OO - Srodstvo? T"_s, u"OM M - Srodstvo? T"_s,  u"OM MM - Srodstvo? T"_s,
        u"OM OM - Srodstvo? T"_s,  u"OOO OO - Srodstvo? T"_s, u"OMO OO - Srodstvo? T"_s, u"OMM MM - Srodstvo ?T"_s,
        u"OOM MM - Srodstvo ?T"_s};
    EXPECT_EQ(texts(KinshipForm::Warning, u"T"_s, all(u"T"_s), all(u"T"_s)), warnings);
    const QStringList asked{
        u" O O - Srodstvo? T"_s,   u" O MO - Srodstvo ?T"_s,  u" O OO - Srodstvo ?T"_s,  u" O OOO - Srodstvo ?T"_s,
        u" O OMO - Srodstvo ?T"_s, u" O MOO - Srodstvo? T"_s, u" O MMO - Srodstvo? T"_s, u" OO O - Srodstvo? T"_s,
        u" OO MO - Srodstvo? T"_s, u" OO OO - Srodstvo? T"_s, u" OM M - Srodstvo? T"_s,  u" OM MM - Srodstvo? T"_s,
        u" OM OM - Srodstvo? T"_s, u" OOO O - Srodstvo? T"_s, u" OOM M - Srodstvo ?T"_s};
    EXPECT_EQ(texts(KinshipForm::Ask, u"T"_s, all(u"T"_s), all(u"T"_s)), asked);
}

TEST(KozeKinship, CaseCountsTrailingBlanksDoNotAndAnEmptySideIsNoMatch)
{
    KinshipPedigree doe;
    doe.o = u"S1"_s;
    KinshipPedigree buck;
    EXPECT_EQ(texts(KinshipForm::Warning, u"S1  "_s, buck, doe), QStringList{u"O O - Srodstvo? S1"_s});
    EXPECT_TRUE(texts(KinshipForm::Warning, u"s1"_s, buck, doe).isEmpty());
    // An empty sire skips the sire's rows; the buck's ancestors still compare.
    buck.o = u"S1"_s;
    EXPECT_EQ(texts(KinshipForm::Warning, QString(), buck, doe), QStringList{u"OO O - Srodstvo? S1"_s});
    doe.o.clear();
    EXPECT_TRUE(texts(KinshipForm::Warning, QString(), buck, doe).isEmpty());
}

} // namespace
