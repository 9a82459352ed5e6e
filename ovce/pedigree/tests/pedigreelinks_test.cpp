// The pedigree linking of the sheep register on every engine, over 40 sheep
// of three generations with their lambing rows: each mode's run compared
// field by field with the register before it (what should change and what
// should not), the parents' identifiers by tattoo, the identifiers' run over
// the lambing register's dams, and the procedures as the menu starts them.

#include "ovce/pedigree/pedigreelinks.h"
#include "ovce/pedigree/pedigreeprocedures.h"

#include "common/registry/pedigreelink.h"
#include "ovce/dictionary/tests/ovceenginetest.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"

#include "platform/data/fieldvalue.h"
#include "platform/data/tests/support/enginetest.h"
#include "platform/ui/tests/support/procedurewindows.h"

#include <QtCore/QMap>

using namespace Qt::StringLiterals;

namespace linkstest {
namespace {

using Fields = QMap<QString, QVariant>;
using Changes = QMap<QString, QMap<QString, QString>>;

// The sheep, each by its identifier; columns not named stay NULL.
struct Sheep
{
    QString acs;
    Fields fields;
};

// A family of owner A001: grandsire GS and granddam GD, their son S and the
// ewe D, the lamb L. X is a ram of owner B002 whose parents are known by
// identifier; T2 is a tattoo two rams of B002 share; E0 a ewe without a tattoo.
QList<Sheep> fixture()
{
    QList<Sheep> out = {
        {"F-GS", {{"TETOVIR", "GS"}, {"SH_VLASNIKA", "A001"}, {"TETOVIR_O", "GGS"}, {"TETOVIR_M", "GGD"},
                  {"O_ID", "F-GGS"}, {"HB", "HB-GS"}, {"DATUM", 70000}, {"BROJPEDIGREA", "P-GS"}, {"KLASA", "E"},
                  {"MASA", 95}, {"PLODN", 1.1}, {"VUNA", 5}}},
        {"F-GD", {{"TETOVIR", "GD"}, {"SH_VLASNIKA", "A001"}, {"HB", "HB-GD"}, {"DATUM", 70100}, {"KLASA", "I"},
                  {"MASA", 60}, {"PLODN", 1.8}, {"VUNA", 3.5}, {"MLECNOST", 120}, {"PROTEINI", 5.1}, {"MMAST", 6.2}}},
        {"F-S", {{"TETOVIR", "S"}, {"SH_VLASNIKA", "A001"}, {"TETOVIR_O", "GS"}, {"TETOVIR_M", "GD"}, {"HB", "HB-S"},
                 {"DATUM", 72000}, {"KLASA", "E"}, {"MASA", 100}, {"PLODN", 1.2}, {"VUNA", 6}}},
        {"F-D", {{"TETOVIR", "D"}, {"SH_VLASNIKA", "A001"}, {"TETOVIR_O", ""}, {"TETOVIR_M", ""}, {"HB", "HB-D"},
                 {"DATUM", 72100}, {"KLASA", "II"}, {"MASA", 62}, {"PLODN", 1.6}, {"VUNA", 3.8},
                 {"MLECNOST", 140}, {"PROTEINI", 5.3}, {"MMAST", 6.5}}},
        {"F-L", {{"TETOVIR", "L"}, {"SH_VLASNIKA", "A001"}, {"TETOVIR_O", "S"}, {"TETOVIR_M", "D"}}},
        // The register names X as the sire, the tattoo S; the dam's ID typed by hand.
        {"F-L2", {{"TETOVIR", "L2"}, {"SH_VLASNIKA", "A001"}, {"TETOVIR_O", "S"}, {"TETOVIR_M", "D"},
                  {"M_ID", "OLDM"}}},
        // The sire X is another owner's: found by the register's ID only.
        {"F-L3", {{"TETOVIR", "L3"}, {"SH_VLASNIKA", "A001"}, {"TETOVIR_O", "X"}}},
        // One grandparent of each side's pair already filled.
        {"F-L4", {{"TETOVIR", "L4"}, {"SH_VLASNIKA", "A001"}, {"TETOVIR_O", "S"}, {"OO", "KEEP"},
                  {"OO_ID", "KEEPID"}}},
        // No parents' tattoos: E0's empty tattoo is no match.
        {"F-L5", {{"TETOVIR", "L5"}, {"SH_VLASNIKA", "A001"}, {"TETOVIR_O", ""}, {"TETOVIR_M", ""}}},
        {"F-E0", {{"TETOVIR", ""}, {"SH_VLASNIKA", "A001"}, {"HB", "HB-E0"}, {"DATUM", 69000}}},
        {"F-X", {{"TETOVIR", "X"}, {"SH_VLASNIKA", "B002"}, {"TETOVIR_O", ""}, {"O_ID", "F-XO"}, {"M_ID", "F-XM"},
                 {"O_HB", "HB-XO"}}},
        {"F-T2A", {{"TETOVIR", "T2"}, {"SH_VLASNIKA", "B002"}, {"TETOVIR_O", ""}, {"HB", "HB-A"}, {"DATUM", 71000}}},
        {"F-T2B", {{"TETOVIR", "T2"}, {"SH_VLASNIKA", "B002"}, {"TETOVIR_O", ""}, {"HB", "HB-B"}, {"DATUM", 71000}}},
        {"F-L6", {{"TETOVIR", "L6"}, {"SH_VLASNIKA", "B002"}, {"TETOVIR_O", "T2"}}},
        // A sire's ID typed by hand; the register knows no sire.
        {"F-L7", {{"TETOVIR", "L7"}, {"SH_VLASNIKA", "A001"}, {"TETOVIR_O", "NOPE"}, {"O_ID", "OLD"}}},
    };
    // Five more families of their own owners: grandsire G, granddam H,
    // their son S, the ewe D and the lamb L with its lambing row.
    for (int k = 1; k <= 5; ++k) {
        const QString n = QString::number(k), owner = u"C00"_s + n;
        out << Sheep{u"C-G"_s + n, {{"TETOVIR", u"G"_s + n}, {"SH_VLASNIKA", owner}, {"HB", u"HBG"_s + n}}}
            << Sheep{u"C-H"_s + n, {{"TETOVIR", u"H"_s + n}, {"SH_VLASNIKA", owner}, {"HB", u"HBH"_s + n}}}
            << Sheep{u"C-S"_s + n,
                     {{"TETOVIR", u"S"_s + n}, {"SH_VLASNIKA", owner}, {"TETOVIR_O", u"G"_s + n},
                      {"TETOVIR_M", u"H"_s + n}, {"HB", u"HBS"_s + n}}}
            << Sheep{u"C-D"_s + n, {{"TETOVIR", u"D"_s + n}, {"SH_VLASNIKA", owner}, {"HB", u"HBD"_s + n}}}
            << Sheep{u"C-L"_s + n,
                     {{"TETOVIR", u"L"_s + n}, {"SH_VLASNIKA", owner}, {"TETOVIR_O", u"S"_s + n},
                      {"TETOVIR_M", u"D"_s + n}}};
    }
    return out;
}

// Lambing rows: the lamb, its sire and dam by ID.
struct Lambing
{
    const char *recno, *lamb, *sire, *dam;
};
const Lambing kLambings[] = {
    {"1", "F-L", "F-S", "F-D"}, {"2", "F-L2", "F-X", ""}, {"3", "F-L3", "F-X", ""}, {"4", "F-L7", "", ""},
    {"5", "C-L1", "C-S1", "C-D1"}, {"6", "C-L2", "C-S2", "C-D2"}, {"7", "C-L3", "C-S3", "C-D3"},
    {"8", "C-L4", "C-S4", "C-D4"}, {"9", "C-L5", "C-S5", "C-D5"},
};

class OvcePedigreeLinks : public ovcetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(session->access<ovce::Ovce>().open());
        ASSERT_TRUE(session->access<ovce::PJAG>().open());
    }

    // Through the table manager, so that every other field is blank.
    void addSheep(const QList<Sheep> &sheep)
    {
        for (const Sheep &s : sheep)
            ASSERT_TRUE(datatest::insertRow<ovce::Ovce>(*session, [&](ovce::Ovce &o) {
                o.ACS = s.acs;
                for (auto it = s.fields.cbegin(); it != s.fields.cend(); ++it)
                    ASSERT_TRUE(data::setFieldValue(ovce::Ovce::def(), &o,
                                                    ovce::Ovce::def().fieldIndex(it.key().toLatin1().constData()),
                                                    it.value()));
            }));
    }

    void addLambings()
    {
        for (const Lambing &l : kLambings)
            exec(u"INSERT INTO {PJAG} (RECNO, ACS, IDO, IDM) VALUES (:r, :a, :o, :m)"_s,
                 {{u"r"_s, QString::fromLatin1(l.recno)}, {u"a"_s, QString::fromLatin1(l.lamb)},
                  {u"o"_s, QString::fromLatin1(l.sire)}, {u"m"_s, QString::fromLatin1(l.dam)}});
    }

    // Every column a statement of the linking writes, by sheep.
    QMap<QString, QMap<QString, QString>> snapshot()
    {
        static const QStringList columns = [] {
            QStringList out;
            for (const common::LinkStatement &s :
                 common::pedigreeLinkStatements(ovce::sheepPedigreeLinks(), common::LinkMode::Overwrite))
                for (const auto &copy : s.copies)
                    if (!out.contains(copy.first))
                        out << copy.first;
            return out;
        }();
        QMap<QString, QMap<QString, QString>> out;
        for (const QString &row : rows(u"SELECT ACS, %1 FROM {Ovce}"_s.arg(columns.join(u", "_s)))) {
            const QStringList values = row.split(u'|');
            for (int i = 0; i < columns.size(); ++i)
                out[values.at(0)][columns.at(i)] = values.at(i + 1);
        }
        return out;
    }

    static Changes changes(const QMap<QString, QMap<QString, QString>> &before,
                           const QMap<QString, QMap<QString, QString>> &after)
    {
        Changes out;
        for (auto sheep = after.cbegin(); sheep != after.cend(); ++sheep)
            for (auto f = sheep->cbegin(); f != sheep->cend(); ++f)
                if (before.value(sheep.key()).value(f.key()) != f.value())
                    out[sheep.key()][f.key()] = f.value();
        return out;
    }

    common::LinkOutcome run(const QList<common::LinkStatement> &statements)
    {
        return common::runLinkStatements(*session, statements, {},
                                         [](const common::LinkStatement &s, const data::Result &r) {
                                             ADD_FAILURE() << s.mark.toStdString() << r.text().toStdString();
                                         });
    }

    Changes linked(common::LinkMode mode, qint64 *ambiguous)
    {
        addSheep(fixture());
        addLambings();
        const auto before = snapshot();
        *ambiguous = run(common::pedigreeLinkStatements(ovce::sheepPedigreeLinks(), mode)).ambiguous;
        return changes(before, snapshot());
    }
};

std::string listing(const Changes &changes)
{
    std::string out;
    for (auto s = changes.cbegin(); s != changes.cend(); ++s) {
        out += s.key().toStdString() + ':';
        for (auto f = s->cbegin(); f != s->cend(); ++f)
            out += ' ' + (f.key() + u'=' + f.value()).toStdString();
        out += '\n';
    }
    return out;
}

using F = QMap<QString, QString>;

// The sire's data as its tattoo finds it, and the grandparents' through it.
const F kSireS = {{u"O_HB"_s, u"HB-S"_s}, {u"O_DATUM"_s, u"72000"_s}, {u"O_KLASA"_s, u"E"_s},
                  {u"O_MASA"_s, u"100"_s}, {u"O_PLODNOST"_s, u"1.2"_s}, {u"O_VUNA"_s, u"6"_s}};
const F kDamD = {{u"M_HB"_s, u"HB-D"_s}, {u"M_DATUM"_s, u"72100"_s}, {u"M_KLASA"_s, u"II"_s},
                 {u"M_MASA"_s, u"62"_s}, {u"M_PLODNOST"_s, u"1.6"_s}, {u"M_VUNA"_s, u"3.8"_s},
                 {u"M_MLECNOST"_s, u"140"_s}, {u"M_PROTEINI"_s, u"5.3"_s}, {u"M_MMAST"_s, u"6.5"_s}};
const F kGrandparentsData = {{u"OO_HB"_s, u"HB-GS"_s}, {u"OM_HB"_s, u"HB-GD"_s}, {u"OO_DATUM"_s, u"70000"_s},
                             {u"OM_DATUM"_s, u"70100"_s}, {u"OO_PEDBR"_s, u"P-GS"_s}, {u"OO_KLASA"_s, u"E"_s},
                             {u"OM_KLASA"_s, u"I"_s}, {u"OO_MASA"_s, u"95"_s}, {u"OM_MASA"_s, u"60"_s},
                             {u"OO_PLODNOST"_s, u"1.1"_s}, {u"OM_PLODNOST"_s, u"1.8"_s}};
const F kGrandparents = {{u"OO"_s, u"GS"_s}, {u"OM"_s, u"GD"_s}, {u"OO_ID"_s, u"F-GS"_s}, {u"OM_ID"_s, u"F-GD"_s}};

F joined(std::initializer_list<F> parts)
{
    F out;
    for (const F &p : parts)
        out.insert(p);
    return out;
}

// What both modes give the sire S and the five families.
Changes common_()
{
    Changes c;
    c[u"F-S"_s] = {{u"O_ID"_s, u"F-GS"_s}, {u"O_HB"_s, u"HB-GS"_s}, {u"O_DATUM"_s, u"70000"_s},
                   {u"O_PEDBR"_s, u"P-GS"_s}, {u"O_KLASA"_s, u"E"_s}, {u"O_MASA"_s, u"95"_s},
                   {u"O_PLODNOST"_s, u"1.1"_s}, {u"O_VUNA"_s, u"5"_s}, {u"M_ID"_s, u"F-GD"_s},
                   {u"M_HB"_s, u"HB-GD"_s}, {u"M_DATUM"_s, u"70100"_s}, {u"M_KLASA"_s, u"I"_s},
                   {u"M_MASA"_s, u"60"_s}, {u"M_PLODNOST"_s, u"1.8"_s}, {u"M_VUNA"_s, u"3.5"_s},
                   {u"M_MLECNOST"_s, u"120"_s}, {u"M_PROTEINI"_s, u"5.1"_s}, {u"M_MMAST"_s, u"6.2"_s},
                   {u"OO"_s, u"GGS"_s}, {u"OM"_s, u"GGD"_s}, {u"OO_ID"_s, u"F-GGS"_s}};
    c[u"F-L"_s] = joined({{{u"O_ID"_s, u"F-S"_s}, {u"M_ID"_s, u"F-D"_s}}, kSireS, kDamD, kGrandparents,
                          kGrandparentsData});
    c[u"F-L3"_s] = {{u"O_ID"_s, u"F-X"_s}, {u"OO_ID"_s, u"F-XO"_s}, {u"OM_ID"_s, u"F-XM"_s},
                    {u"OO_HB"_s, u"HB-XO"_s}};
    // Two rams T2: only the birth day both have is taken.
    c[u"F-L6"_s] = {{u"O_DATUM"_s, u"71000"_s}};
    for (int k = 1; k <= 5; ++k) {
        const QString n = QString::number(k);
        c[u"C-S"_s + n] = {{u"O_ID"_s, u"C-G"_s + n}, {u"O_HB"_s, u"HBG"_s + n}, {u"M_ID"_s, u"C-H"_s + n},
                           {u"M_HB"_s, u"HBH"_s + n}};
        c[u"C-L"_s + n] = {{u"O_ID"_s, u"C-S"_s + n}, {u"M_ID"_s, u"C-D"_s + n}, {u"O_HB"_s, u"HBS"_s + n},
                           {u"M_HB"_s, u"HBD"_s + n}, {u"OO"_s, u"G"_s + n}, {u"OM"_s, u"H"_s + n},
                           {u"OO_ID"_s, u"C-G"_s + n}, {u"OM_ID"_s, u"C-H"_s + n}, {u"OO_HB"_s, u"HBG"_s + n},
                           {u"OM_HB"_s, u"HBH"_s + n}};
    }
    return c;
}

TEST_P(OvcePedigreeLinks, FillingTakesTheRegistersIdsFirstAndWritesOnlyEmptyTargets)
{
    qint64 ambiguous = -1;
    const Changes got = linked(common::LinkMode::Fill, &ambiguous);
    Changes expected = common_();
    // The register's X wins over the tattoo S; X's parents come by its ID.
    expected[u"F-L2"_s] = joined({{{u"O_ID"_s, u"F-X"_s}}, kSireS, kDamD,
                                  {{u"OO"_s, u"GS"_s}, {u"OM"_s, u"GD"_s}, {u"OO_ID"_s, u"F-XO"_s},
                                   {u"OM_ID"_s, u"F-XM"_s}, {u"OO_HB"_s, u"HB-XO"_s}}});
    // OO and OO_ID filled: neither side's block is copied; the data still are.
    expected[u"F-L4"_s] = joined({{{u"O_ID"_s, u"F-S"_s}}, kSireS, kGrandparentsData});
    EXPECT_EQ(listing(got), listing(expected));
    // F-L6's ID and herd-book number.
    EXPECT_EQ(ambiguous, 2);
}

TEST_P(OvcePedigreeLinks, OverwritingLetsTheTattooWinAndEmptySourcesClear)
{
    qint64 ambiguous = -1;
    const Changes got = linked(common::LinkMode::Overwrite, &ambiguous);
    Changes expected = common_();
    expected[u"F-L2"_s] = joined({{{u"O_ID"_s, u"F-S"_s}, {u"M_ID"_s, u"F-D"_s}}, kSireS, kDamD, kGrandparents,
                                  kGrandparentsData});
    expected[u"F-L4"_s] = joined({{{u"O_ID"_s, u"F-S"_s}}, kSireS, kGrandparents, kGrandparentsData});
    // The register's empty IDO clears the typed ID.
    expected[u"F-L7"_s] = {{u"O_ID"_s, u""_s}};
    EXPECT_EQ(listing(got), listing(expected));
    EXPECT_EQ(ambiguous, 2);
}

TEST_P(OvcePedigreeLinks, ParentsIdsByTattooOverwriteWithinTheOwner)
{
    addSheep(fixture());
    const auto before = snapshot();
    const common::LinkOutcome out = run(common::parentIdStatements(ovce::sheepPedigreeLinks()));
    Changes expected;
    expected[u"F-S"_s] = {{u"O_ID"_s, u"F-GS"_s}, {u"M_ID"_s, u"F-GD"_s}};
    expected[u"F-L"_s] = {{u"O_ID"_s, u"F-S"_s}, {u"M_ID"_s, u"F-D"_s}};
    expected[u"F-L2"_s] = {{u"O_ID"_s, u"F-S"_s}, {u"M_ID"_s, u"F-D"_s}};
    expected[u"F-L4"_s] = {{u"O_ID"_s, u"F-S"_s}};
    for (int k = 1; k <= 5; ++k) {
        const QString n = QString::number(k);
        expected[u"C-S"_s + n] = {{u"O_ID"_s, u"C-G"_s + n}, {u"M_ID"_s, u"C-H"_s + n}};
        expected[u"C-L"_s + n] = {{u"O_ID"_s, u"C-S"_s + n}, {u"M_ID"_s, u"C-D"_s + n}};
    }
    EXPECT_EQ(listing(changes(before, snapshot())), listing(expected));
    EXPECT_EQ(out.ambiguous, 1);
}

// The identifiers' run over the lambing register's dams: ewe E5 of A001 born
// on day 80000, two ewes E6 of A001, a lamb Q-L whose tattoo block names them.
TEST_P(OvcePedigreeLinks, IdsRunFindsTheRegistersDamsByOwnerBreedAndAge)
{
    addSheep({{"Q-E5", {{"TETOVIR", "E5"}, {"SH_VLASNIKA", "A001"}, {"RASA", "R1"}, {"DATUM", 80000}}},
              {"Q-E6A", {{"TETOVIR", "E6"}, {"SH_VLASNIKA", "A001"}, {"RASA", "R1"}, {"DATUM", 80000}}},
              {"Q-E6B", {{"TETOVIR", "E6"}, {"SH_VLASNIKA", "A001"}, {"RASA", "R1"}, {"DATUM", 80100}}},
              {"Q-L", {{"TETOVIR", "QL"}, {"SH_VLASNIKA", "A001"}, {"OO", "E5"}, {"OM", "E6"}, {"MO", "NONE"}}},
              {"Q-B", {{"TETOVIR", "QB"}, {"SH_VLASNIKA", "B002"}, {"OO", "E5"}}}});
    const struct
    {
        const char *recno, *owner, *registerOwner, *breed;
        int day;
        const char *note, *dam, *expected, *why;
    } lambings[] = {
        {"r1", "A001", "", "R1", 80441, "", "OTHER", "Q-E5", "441 days, the owner's: overwritten"},
        {"r2", "A001", "", "R1", 80440, "", "", "", "440 days are not enough"},
        {"r3", "A001", "A001", "R2", 81000, "", "", "", "another breed"},
        {"r4", "Z999", "A001", "R1", 81000, "", "", "Q-E5", "the register's owner"},
        {"r5", "Z999", "Z999", "R1", 81000, "X-uvoz", "", "", "another owner's, marked X"},
        {"r6", "Z999", "Z999", "R1", 81000, "", "", "Q-E5", "another owner's"},
        {"r7", "A001", "", "R1", 81000, "X-uvoz", "", "Q-E5", "marked X, but the owner's"},
        {"r8", "A001", "", "R1", 90000, "", "KEEP", "KEEP", "two candidate dams"},
    };
    for (const auto &r : lambings)
        exec(u"INSERT INTO {PJAG} (RECNO, TETOVIR_M, SH_VLASNIKA, REGVLASNIK, RASA, DATUM, MANA, IDM, ACS) "
             "VALUES (:r, :t, :o, :ro, :b, :d, :n, :m, :a)"_s,
             {{u"r"_s, QString::fromLatin1(r.recno)}, {u"t"_s, QString::fromLatin1(r.recno[1] == '8' ? "E6" : "E5")},
              {u"o"_s, QString::fromLatin1(r.owner)}, {u"ro"_s, QString::fromLatin1(r.registerOwner)},
              {u"b"_s, QString::fromLatin1(r.breed)}, {u"d"_s, r.day}, {u"n"_s, QString::fromLatin1(r.note)},
              {u"m"_s, QString::fromLatin1(r.dam)}, {u"a"_s, u"LAMB-"_s + QString::fromLatin1(r.recno)}});
    const auto before = snapshot();
    const common::LinkOutcome out = run(common::idStatements(ovce::sheepPedigreeLinks()));
    for (const auto &r : lambings)
        EXPECT_EQ(rows(u"SELECT IDM FROM {PJAG} WHERE RECNO = :r"_s, {{u"r"_s, QString::fromLatin1(r.recno)}}),
                  QStringList{QString::fromLatin1(r.expected)})
            << r.recno << ": " << r.why;
    Changes expected;
    // E6 stands for two ewes; B002's lamb finds no A001 ewe.
    expected[u"Q-L"_s] = {{u"OO_ID"_s, u"Q-E5"_s}};
    EXPECT_EQ(listing(changes(before, snapshot())), listing(expected));
    // r8's dam and Q-L's OM.
    EXPECT_EQ(out.ambiguous, 2);
}

TEST_P(OvcePedigreeLinks, AFailedStatementIsToldAndTheRunGoesOn)
{
    addSheep(fixture());
    QList<common::LinkStatement> statements = common::parentIdStatements(ovce::sheepPedigreeLinks());
    statements.first().copies = {{u"NO_SUCH_COLUMN"_s, u"ACS"_s}};
    QStringList told;
    (void)common::runLinkStatements(*session, statements, {},
                                    [&](const common::LinkStatement &s, const data::Result &r) {
                                        told << QString::number(r.code()) + s.mark;
                                    });
    EXPECT_EQ(told, QStringList{u"90# O "_s});
    EXPECT_EQ(rows(u"SELECT M_ID FROM {Ovce} WHERE ACS = 'F-L'"_s), QStringList{u"F-D"_s});
}

TEST_P(OvcePedigreeLinks, TheMenusProceduresAskFirstAndCountWhatTheyLeft)
{
    addSheep(fixture());
    addLambings();
    std::shared_ptr<data::Session> shared = newSession();
    ASSERT_TRUE(shared->connect());
    uitest::ProcedureWindows windows(folder.filePath(u"Ovce.INI"_s), &ovce::registerPedigreeProcedures, 2);
    ui::ProcedureCall call;
    call.name = u"Test"_s;
    call.session = shared;
    EXPECT_EQ(ui::ProcedureRegistry::program().call(u"PoveziPoreklo"_s, ui::RequestCode::None, call, nullptr),
              ui::ResponseCode::Cancelled);
    EXPECT_EQ(rows(u"SELECT O_ID FROM {Ovce} WHERE ACS = 'F-L'"_s), QStringList{u""_s});

    windows.setAnswer(1);
    EXPECT_EQ(ui::ProcedureRegistry::program().call(u"PoveziPoreklo"_s, ui::RequestCode::None, call, nullptr),
              ui::ResponseCode::Completed);
    EXPECT_EQ(rows(u"SELECT O_ID FROM {Ovce} WHERE ACS = 'F-L'"_s), QStringList{u"F-S"_s});
    EXPECT_EQ(windows.texts(), (QStringList{u"Povezivanje podataka o poreklu?"_s, u"Povezivanje podataka o poreklu?"_s,
                                            u"Nije upisano vrednosti jer je nađeno više različitih: 2"_s}));
}

// The runs' statements in order: their number, marks and where the progress
// stands still, and which statements test two targets together.
TEST(OvcePedigreeLinkStatements, CountsMarksAndConditions)
{
    const common::PedigreeLinkDeclaration &d = ovce::sheepPedigreeLinks();
    const auto link = common::pedigreeLinkStatements(d, common::LinkMode::Fill);
    ASSERT_EQ(link.size(), 97);
    EXPECT_EQ(link.at(0).mark, u"# IDO "_s);
    EXPECT_FALSE(link.at(1).advances);
    EXPECT_EQ(link.at(18).copies, (QList<QPair<QString, QString>>{{u"M_MLECNOST"_s, u"MLECNOST"_s}}));
    EXPECT_EQ(link.at(18).mark, u"# E1 "_s);
    EXPECT_EQ(link.at(21).copies.size(), 14);
    EXPECT_EQ(link.at(21).copies.last(), qMakePair(u"OMMM"_s, u"MMM"_s));
    EXPECT_EQ(link.at(22).emptyTargets, (QStringList{u"MO"_s, u"MM"_s}));
    EXPECT_EQ(link.at(24).copies.last(), qMakePair(u"MMM_ID"_s, u"MM_ID"_s));
    EXPECT_EQ(link.at(25).mark, u"# E25 "_s);
    EXPECT_EQ(link.at(25).copies.first(), qMakePair(u"OO_HB"_s, u"O_HB"_s));
    // The dam's side M first: S32 is MM_HB from the dam's M_HB.
    EXPECT_EQ(link.at(31).copies.first(), qMakePair(u"MM_HB"_s, u"M_HB"_s));
    EXPECT_EQ(link.at(96).mark, u"# E96 "_s);
    EXPECT_EQ(link.at(96).copies.first(), qMakePair(u"MOO_PLODNOST"_s, u"OO_PLODNOST"_s));
    int advancing = 0;
    for (const auto &s : link)
        advancing += s.advances ? 1 : 0;
    EXPECT_EQ(advancing, 96);
    for (const auto &s : common::pedigreeLinkStatements(d, common::LinkMode::Overwrite))
        EXPECT_TRUE(s.emptyTargets.isEmpty()) << s.mark.toStdString();

    const auto ids = common::idStatements(d);
    ASSERT_EQ(ids.size(), 19);
    EXPECT_TRUE(ids.at(0).emptyTargets.isEmpty());
    EXPECT_FALSE(ids.at(4).advances);
    EXPECT_EQ(ids.at(7).mark, u"# OO "_s);
    EXPECT_EQ(ids.at(18).copies.first(), qMakePair(u"MMM_ID"_s, u"ACS"_s));
    EXPECT_EQ(common::parentIdStatements(d).at(1).mark, u"# M "_s);
}

INSTANTIATE_TEST_SUITE_P(Engines, OvcePedigreeLinks, HB_ENGINES);

} // namespace
} // namespace linkstest
