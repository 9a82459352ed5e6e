// A sheep's ancestors from the main organisation's registry on every engine,
// over a registry of three generations with gaps: the key of each of the 15
// paths and of unknown ones, and the two fills of the sheep in the caller's
// buffer (by its key, by its parents' ear tags), each compared field for
// field with the sheep before it, so that a field changed that should not
// be shows as well as one left that should change.

#include "ovce/pedigree/pedigreeprocedures.h"
#include "ovce/pedigree/pedigreelinks.h"

#include "common/registry/registrywalk.h"
#include "families/flock/registry/registrywalkwindow.h"
#include "ovce/dictionary/tests/ovceenginetest.h"
#include "ovce/dictionary/ovcetables.h"
#include "ovce_dict/tables/PRIPLOD.h"

#include "platform/data/exec.h"
#include "platform/data/fieldvalue.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QMap>
#include <QtWidgets/QApplication>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using namespace ovce;

// A registry row: key, dam, sire, tattoo, ear tag, herd-book number, its
// older text, register number, birth day.
struct RegistryRow
{
    qint32 key, dam, sire;
    const char *tattoo, *earTag;
    qint32 herdBook;
    const char *oldHerdBook;
    qint32 registerNumber, birth;
};

// The sheep 100; its dam 200 (her dam 210, sire 220) and sire 300 (his dam
// 310, his sire 999 not in the registry). 220 names no dam and a sire 222
// without a row of its own; 301 and 302 carry the sire's ear tag too (302 in
// small letters); 0 and 400 are rows an empty key or ear tag must not reach.
const RegistryRow kRegistry[] = {
    {100, 200, 300, "S-100", "RS100", 0, "", 0, 0},
    {200, 210, 220, "D-200-TATTOO-LONG-XYZ", "RS200", 1234, "", 0, 80000},
    {300, 310, 999, "", "RS300", 0, "HB-STARI-ABCDEFGHIJK", 0, 81000},
    {301, 310, 0, "T301", "RS300", 0, "", 9, 0},
    {302, 0, 0, "T302", "rs300", 5, "", 0, 0},
    {210, 211, 212, "T210", "RS210", 0, "", 56, 0},
    {220, 0, 222, "T220", "", 77, "", 0, 0},
    {310, 311, 312, "T310", "RS310", 0, "", 0, 0},
    {211, 0, 0, "T211", "RS211-ABCDEFGHIJKLMNOPQ", 0, "", 0, 0},
    {212, 0, 0, "T212", "RS212", 0, "", 0, 0},
    {311, 0, 0, "T311", "RS311", 0, "", 0, 0},
    {312, 0, 0, "T312", "RS312", 0, "", 0, 0},
    {0, 7, 8, "NULA", "", 0, "", 0, 0},
    {400, 0, 0, "PRAZNA", "", 0, "", 0, 0},
};

class OvceRegistryAncestors : public ovcetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const RegistryRow &r : kRegistry)
            ASSERT_TRUE(datatest::insertRow<OVCEGOO>(*session, [&](OVCEGOO &o) {
                o.GRLO = r.key;
                o.MAJKA = r.dam;
                o.OTAC = r.sire;
                o.TETOVIR = QString::fromLatin1(r.tattoo);
                o.USNAMARKICA = QString::fromLatin1(r.earTag);
                o.GME_HB = r.herdBook;
                o.GME_HB_STARI = QString::fromLatin1(r.oldHerdBook);
                o.GME_RB = r.registerNumber;
                o.DATUMRODJENJA = r.birth;
            }));
        // The ancestors the organisation keeps itself. The sheep without an
        // identifier must never stand for an ancestor without an ear tag.
        auto local = [&](const QString &acs, const std::function<void(Ovce &)> &fill) {
            return datatest::insertRow<Ovce>(*session, [&](Ovce &o) {
                o.ACS = acs;
                fill(o);
            });
        };
        ASSERT_TRUE(local(u"RS200"_s, [](Ovce &o) {
            o.KLASA = u"E"_s; o.MASA = 65.5; o.BROJPEDIGREA = u"P-200"_s; o.PLODN = 1.5; o.VUNA = 4.2;
            o.MLECNOST = 150; o.MMAST = 6.1;
        }));
        ASSERT_TRUE(local(u"RS300"_s, [](Ovce &o) { o.VUNA = 5.5; o.MLECNOST = 99; o.MMAST = 3; }));
        ASSERT_TRUE(local(u"RS310"_s, [](Ovce &o) { o.KLASA = u"II"_s; o.MLECNOST = 200; o.MMAST = 2; }));
        ASSERT_TRUE(local(u"RS211-ABCDEFGHIJKLMN"_s, [](Ovce &o) { o.MLECNOST = 120; }));
        ASSERT_TRUE(local(QString(), [](Ovce &o) { o.KLASA = u"ZZ"_s; o.MASA = 1; }));

        windows = newSession();
        ASSERT_TRUE(windows->connect());
        registerPedigreeProcedures(registry);
    }

    void TearDown() override
    {
        windows.reset();
        EngineTest::TearDown();
    }

    // The sheep in the windows' buffer, with what an earlier hand or fill left in it.
    Ovce &sheep()
    {
        Ovce &o = windows->record<Ovce>();
        o = Ovce();
        o.ACS = u"RS-JAGNJE"_s;
        o.O = u"STARI-O"_s;
        o.TETOVIR_O = u"STARI-O"_s;
        o.O_MASA = 80;
        o.O_KLASA = u"I"_s;
        o.MM_HB = u"STARO"_s;
        o.MM_KLASA = u"X"_s;
        o.MMO_DATUM = 5000;
        o.MOO = u"MOO-OLD"_s;
        o.OO = u"OO-OLD"_s;
        o.MO_ID = u"MO-OLD"_s;
        return o;
    }

    static QVariantList values(const Ovce &o)
    {
        QVariantList out;
        for (int i = 0; i < Ovce::def().fieldCount; ++i)
            out << data::fieldValue(Ovce::def(), &o, i);
        return out;
    }

    // The fields a call of `procedure` changed in the sheep, with their new values.
    QMap<QString, QString> changedBy(const QString &procedure)
    {
        const QVariantList before = values(windows->record<Ovce>());
        ui::ProcedureCall caller;
        caller.name = u"UpdateOvce"_s;
        caller.session = windows;
        shownWindows.clear();
        WindowWatch watch(shownWindows);
        qApp->installEventFilter(&watch);
        EXPECT_EQ(registry.call(procedure, ui::RequestCode::None, caller, nullptr), ui::ResponseCode::Completed);
        qApp->removeEventFilter(&watch);
        return changes(before);
    }

    QMap<QString, QString> changes(const QVariantList &before)
    {
        QMap<QString, QString> out;
        const QVariantList after = values(windows->record<Ovce>());
        for (int i = 0; i < after.size(); ++i)
            if (after[i] != before[i])
                out.insert(QString::fromLatin1(Ovce::def().fields[i].name), after[i].toString());
        return out;
    }

    // Notes each registry fill window shown, with its caption, and whether it is still visible after the call.
    struct WindowWatch : QObject
    {
        explicit WindowWatch(QStringList &shown) : shown(shown) {}
        bool eventFilter(QObject *object, QEvent *event) override
        {
            if (event->type() == QEvent::Show)
                if (auto *w = qobject_cast<QDialog *>(object); w && dynamic_cast<flock::RegistryWalkWindow *>(w))
                    shown << w->windowTitle();
            return false;
        }
        QStringList &shown;
    };

    static bool fillWindowVisible()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (dynamic_cast<flock::RegistryWalkWindow *>(w) && w->isVisible())
                return true;
        return false;
    }

    std::shared_ptr<data::Session> windows;
    ui::ProcedureRegistry registry;
    QStringList shownWindows;
};

// The dam's side as both fills take it from the dam 200 (only the dam's
// dam's herd-book number differs: a register number by key only).
const QMap<QString, QString> kDamSide = {
    {u"M"_s, u"D-200-TATTOO-LO"_s}, {u"TETOVIR_M"_s, u"D-200-TATTOO-LO"_s}, {u"M_ID"_s, u"RS200"_s},
    {u"M_HB"_s, u"1234"_s}, {u"M_DATUM"_s, u"80000"_s}, {u"M_KLASA"_s, u"E"_s}, {u"M_MASA"_s, u"65.5"_s},
    {u"M_PEDBR"_s, u"P-200"_s}, {u"M_PLODNOST"_s, u"1.5"_s}, {u"M_VUNA"_s, u"4.2"_s},
    {u"M_MLECNOST"_s, u"150"_s}, {u"M_MMAST"_s, u"6.1"_s},
    {u"MM"_s, u"T210"_s}, {u"MM_ID"_s, u"RS210"_s},
    {u"MO"_s, u"T220"_s}, {u"MO_HB"_s, u"77"_s},
    {u"MMM"_s, u"T211"_s}, {u"MMM_ID"_s, u"RS211-ABCDEFGHIJKLMN"_s}, {u"MMM_MLECNOST"_s, u"120"_s},
    {u"MMO"_s, u"T212"_s}, {u"MMO_ID"_s, u"RS212"_s},
};

// The sire's dam 310 and her parents, on both fills.
const QMap<QString, QString> kSiresDamSide = {
    {u"OM"_s, u"T310"_s}, {u"OM_ID"_s, u"RS310"_s}, {u"OM_KLASA"_s, u"II"_s}, {u"OM_MLECNOST"_s, u"200"_s},
    {u"OMM"_s, u"T311"_s}, {u"OMM_ID"_s, u"RS311"_s}, {u"OMO"_s, u"T312"_s}, {u"OMO_ID"_s, u"RS312"_s},
};

// The fields one per line, "M_ID=RS200", as a failure shows them.
std::string listing(const QMap<QString, QString> &fields)
{
    std::string out;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        out += (it.key() + u'=' + it.value() + u'\n').toStdString();
    return out;
}

QMap<QString, QString> joined(std::initializer_list<QMap<QString, QString>> parts)
{
    QMap<QString, QString> out;
    for (const auto &part : parts)
        out.insert(part);
    return out;
}

TEST_P(OvceRegistryAncestors, AncestorKeyAlongEachPath)
{
    const struct { qint32 key; const char *path; qint32 expected; const char *why; } cases[] = {
        {100, ".", 100, "the sheep itself"},
        {555, ".", 0, "a key the registry does not hold"},
        {100, "m", 200, "the dam"},
        {100, "o", 300, "the sire"},
        {100, "mm", 210, "the dam's dam"},
        {100, "mo", 220, "the dam's sire"},
        {100, "om", 310, "the sire's dam"},
        {100, "oo", 999, "the sire's sire as stored, without a row of his own"},
        {100, "mmm", 211, "a great-grandparent"},
        {100, "mmo", 212, "a great-grandparent"},
        {100, "mom", 0, "the dam's sire names no dam"},
        {100, "moo", 222, "a great-grandsire as stored, without a row of his own"},
        {100, "omm", 311, "a great-grandparent"},
        {100, "omo", 312, "a great-grandparent"},
        {100, "oom", 0, "the row of the sire's sire is missing"},
        {100, "ooo", 0, "the row of the sire's sire is missing"},
        {100, "m  ", 200, "trailing blanks"},
        {100, "M", 0, "capitals are no path"},
        {100, "", 0, "an empty path"},
        {100, "mx", 0, "another letter"},
        {100, "mmmm", 0, "four letters"},
        {0, "m", 0, "the key 0 is never looked up, though a row has it"},
        {220, "mo", 0, "a link of 0 leads nowhere, though a row has the key 0"},
    };
    const auto ancestorKey = [&](qint32 key, const char *path) {
        return common::RegistryWalk(*windows, sheepRegistryAncestry()).ancestorKey(key, QString::fromLatin1(path));
    };
    for (const auto &c : cases)
        EXPECT_EQ(ancestorKey(c.key, c.path), c.expected)
            << c.key << " \"" << c.path << "\": " << c.why;
    EXPECT_EQ(windows->record<OVCEGOO>().GRLO, 220) << "the last row read stays in the buffer; the row of key 0 was never read";
    EXPECT_EQ(windows->access<OVCEGOO>().openCount(), 0);
}

TEST_P(OvceRegistryAncestors, ByTheSheepsKey)
{
    sheep().KLJUC = 100;
    const QMap<QString, QString> expected = joined({kDamSide, kSiresDamSide,
        {{u"MM_HB"_s, u"RB56"_s}, {u"O_ID"_s, u"RS300"_s}, {u"O_HB"_s, u"HB-STARI-ABCD"_s}, {u"O_DATUM"_s, u"81000"_s},
         {u"O_VUNA"_s, u"5.5"_s}}});
    EXPECT_EQ(listing(changedBy(u"PreuzmiPorekloIzGOO"_s)), listing(expected));
    EXPECT_EQ(shownWindows, QStringList{u"POVEZIVANJE POREKLA..."_s});
    EXPECT_FALSE(fillWindowVisible());

    sheep().KLJUC = 555;
    EXPECT_EQ(listing(changedBy(u"PreuzmiPorekloIzGOO"_s)), listing({})) << "a key the registry does not hold";
    EXPECT_EQ(shownWindows.size(), 1);
    EXPECT_FALSE(fillWindowVisible());
}

TEST_P(OvceRegistryAncestors, ByTheParentsEarTags)
{
    // The sire is the highest of the rows that carry his ear tag letter for
    // letter (301, not 302), and no register number stands for a herd-book number.
    Ovce &o = sheep();
    o.M_ID = u"RS200"_s;
    o.O_ID = u"RS300"_s;
    QMap<QString, QString> damSide = kDamSide;
    damSide.remove(u"M_ID"_s);   // the dam's ID is the one she was found by
    const QMap<QString, QString> sireSide = joined({kSiresDamSide,
        {{u"O"_s, u"T301"_s}, {u"TETOVIR_O"_s, u"T301"_s}, {u"O_VUNA"_s, u"5.5"_s}}});
    EXPECT_EQ(listing(changedBy(u"PreuzmiPorekloIzGOOPoMarkici"_s)), listing(joined({damSide, sireSide})));
    EXPECT_FALSE(fillWindowVisible());

    sheep().M_ID = u"RS999"_s;
    windows->record<Ovce>().O_ID = u"RS300"_s;
    EXPECT_EQ(listing(changedBy(u"PreuzmiPorekloIzGOOPoMarkici"_s)), listing(sireSide)) << "a dam not found leaves her side";

    sheep().M_ID = u"RS200"_s;
    EXPECT_EQ(listing(changedBy(u"PreuzmiPorekloIzGOOPoMarkici"_s)), listing(damSide)) << "an empty sire's ID finds no sire";

    sheep();
    EXPECT_EQ(listing(changedBy(u"PreuzmiPorekloIzGOOPoMarkici"_s)), listing({}))
        << "empty IDs reach no row with an empty ear tag";
}

TEST_P(OvceRegistryAncestors, PositionsInOrderAndDetailsOnlyForTheirPositions)
{
    // The walk straight over a declaration whose details go where a milk
    // yield or a dam's milk fat must not: into a ram's or another ewe's field.
    common::RegistryAncestry a = sheepRegistryAncestry();
    a.details = {{u"_VUNA"_s, OvceAlias::Field::MLECNOST, common::AncestorDetailFor::FemalePositions},
                 {u"_MASA"_s, OvceAlias::Field::MMAST, common::AncestorDetailFor::DamOnly}};
    common::RegistryWalk walk(*windows, a);
    sheep().KLJUC = 100;
    const QVariantList before = values(windows->record<Ovce>());
    QStringList shown;
    ASSERT_TRUE(walk.fill(common::RegistryStart::OwnKey, [&](const QString &p) { shown << p; }));
    const QMap<QString, QString> changed = changes(before);
    EXPECT_EQ(shown, (QStringList{u"M"_s, u"O"_s, u"MM"_s, u"MO"_s, u"OM"_s, u"OO"_s, u"MMM"_s, u"MMO"_s, u"MOM"_s,
                                  u"MOO"_s, u"OMM"_s, u"OMO"_s, u"OOM"_s, u"OOO"_s}));
    EXPECT_EQ(changed.value(u"M_VUNA"_s), u"150"_s);
    EXPECT_EQ(changed.value(u"OM_VUNA"_s), u"200"_s);
    EXPECT_EQ(changed.value(u"MMM_VUNA"_s), u"120"_s);
    EXPECT_FALSE(changed.contains(u"O_VUNA"_s)) << "a ram's milk yield";
    EXPECT_EQ(changed.value(u"M_MASA"_s), u"6.1"_s);
    EXPECT_FALSE(changed.contains(u"OM_MASA"_s)) << "another ewe's milk fat";
    EXPECT_FALSE(changed.contains(u"O_MASA"_s));

    Ovce &o = sheep();
    o.M_ID = u"RS999"_s;
    o.O_ID = u"RS300"_s;
    shown.clear();
    ASSERT_TRUE(walk.fill(common::RegistryStart::ParentsEarTags, [&](const QString &p) { shown << p; }));
    EXPECT_EQ(shown, (QStringList{u"O"_s, u"OM"_s, u"OO"_s, u"OMM"_s, u"OMO"_s, u"OOM"_s, u"OOO"_s}))
        << "the side of a dam not found is not shown";
    EXPECT_EQ(walk.keyByEarTag(u"RS300  "_s), 301);
    EXPECT_EQ(walk.keyByEarTag(u"rs300"_s), 302);
    EXPECT_EQ(walk.keyByEarTag(QString()), 0);
    // The sire's own row is read again before each of his ancestors: gone in
    // the meantime, none of them is shown or filled.
    sheep().O_ID = u"RS300"_s;
    const QString sireDam = windows->record<Ovce>().OM;
    shown.clear();
    ASSERT_TRUE(walk.fill(common::RegistryStart::ParentsEarTags, [&](const QString &p) {
        shown << p;
        if (p == u"O"_s)
            ASSERT_TRUE(data::exec(*session, u"DELETE FROM {OVCEGOO} WHERE GRLO = 301"_s));
    }));
    EXPECT_EQ(shown, QStringList{u"O"_s});
    EXPECT_EQ(windows->record<Ovce>().OM, sireDam) << "the sire's dam is not filled";
}

TEST_P(OvceRegistryAncestors, OwnRecordsThatDoNotOpenLeaveTheRegistrysValues)
{
    // Own records on a work table whose name was never set: its opening is
    // refused, and what the registry gives is still taken.
    common::RegistryAncestry a = sheepRegistryAncestry();
    a.ownRecords = &PRIPLOD::def();
    windows->setName(names::PriplodName, QString());
    sheep().KLJUC = 100;
    const QVariantList before = values(windows->record<Ovce>());
    const data::Result filled = common::RegistryWalk(*windows, a).fill(common::RegistryStart::OwnKey);
    EXPECT_FALSE(filled);
    const QMap<QString, QString> changed = changes(before);
    EXPECT_EQ(changed.value(u"M_ID"_s), u"RS200"_s);
    EXPECT_EQ(changed.value(u"OMM"_s), u"T311"_s);
    EXPECT_FALSE(changed.contains(u"M_KLASA"_s));
    EXPECT_EQ(windows->access<OVCEGOO>().openCount(), 0);
}

// A table that does not open is told in Serbian with what became of the
// fill, then the engine's words: without the own records the registry's
// values are in the form; without the registry nothing changed.
TEST_P(OvceRegistryAncestors, ATableThatDoesNotOpenIsToldWithWhatBecameOfTheFill)
{
    windows->setName(names::PriplodName, QString());
    const struct { const char *table; bool ownRecords; const char *said; bool changed; } cases[] = {
        {"own records", true, "Preci su preuzeti iz GOO, ali bez podataka iz vaše matične evidencije (klasa, masa, broj "
                              "pedigrea, plodnost, vuna, mlečnost), jer se ona ne može otvoriti. Sačuvajte grlo, pa "
                              "ponovite preuzimanje kada otklonite uzrok naveden ispod.\n", true},
        {"registry", false, "Poreklo nije preuzeto: podaci grla ostali su kakvi su bili. Otklonite uzrok naveden ispod i "
                            "pokušajte ponovo.\n", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.table);
        common::RegistryAncestry a = sheepRegistryAncestry();
        (c.ownRecords ? a.ownRecords : a.registry) = &PRIPLOD::def();
        sheep().KLJUC = 100;
        const QVariantList before = values(windows->record<Ovce>());
        ui::MessageRecorder recorder;
        flock::runRegistryFill(*windows, a, common::RegistryStart::OwnKey, u"PreuzmiPorekloIzGOO"_s,
                               u"POVEZIVANJE POREKLA..."_s);
        ASSERT_EQ(recorder.messages().size(), 1);
        const QString told = recorder.messages().first().text;
        EXPECT_TRUE(told.startsWith(QString::fromUtf8(c.said))) << told.toStdString();
        EXPECT_GT(told.size(), QString::fromUtf8(c.said).size()) << "the engine's words follow";
        EXPECT_EQ(changes(before).value(u"M_ID"_s), c.changed ? u"RS200"_s : QString());
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceRegistryAncestors, HB_ENGINES);

} // namespace
