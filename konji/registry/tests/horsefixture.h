#pragma once
// A horse register's world on each engine: forty horses (stallions, mares and
// horses of no sex, some culled; breeds shown in the "LIP" and "BM" forms, a
// plain one and one without its row; owners with and without their row;
// parents with and without their origin records), a few foalings and origin
// records, the process-wide managers, a frame the windows call through, and
// every message answered and recorded. Procedures the windows start by name
// and no part here provides are recorded stubs (`started`).

#include "konji/frame/tests/rudivwindowstest.h"

#include "codelistdriver.h"

#include "rudiv_dict/tables/HIDOVI.h"
#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/POREKLO.h"
#include "rudiv_dict/tables/RASE.h"
#include "rudiv_dict/tables/RIZL.h"
#include "rudiv_dict/tables/VLASNICI.h"
#include "rudiv_dict/tables/ZDREBLJ.h"

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "tools/testmain/qstringprinter.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>

#include <functional>

namespace rudivhorsetest {

using namespace Qt::StringLiterals;

// One horse of the fixture.
struct Horse
{
    QString chip, name, sex, status, breed, owner, dam, damChip, sire;
};

// The forty horses: the chip, a name, the sex (every third a stallion, every
// fifth of the others blank), every tenth culled, four breeds in turn, the
// first twenty of owner 0001, then 0002, the last five of 0009 (no row).
inline QList<Horse> fortyHorses()
{
    static const char *const breeds[] = {"LIPICANER", "BALKANSKI MAGARAC", "NONIUS", "ARAPSKI"};
    static const char *const names[] = {"Favory", "Maestoso", "Conversano", "Neapolitano", "Pluto", "Siglavy",
                                        "Tulipan", "Incitato"};
    QList<Horse> out;
    for (int i = 1; i <= 40; ++i) {
        Horse h;
        h.chip = u"6880%1"_s.arg(qint64(i) * 4111, 11, 10, QLatin1Char('0'));
        h.name = u"%1 %2"_s.arg(QString::fromLatin1(names[i % 8])).arg(i);
        h.sex = i % 3 == 0 ? u"M"_s : (i % 5 == 0 ? QString() : u"Ž"_s);
        h.status = i % 10 == 0 ? u"I"_s : u"Ž"_s;
        h.breed = QString::fromLatin1(breeds[i % 4]);
        h.owner = i <= 20 ? u"0001"_s : (i <= 35 ? u"0002"_s : u"0009"_s);
        h.dam = i % 2 == 0 ? u"Kobila Mara"_s : u"Nepoznata"_s;
        h.damChip = i % 2 == 0 ? u"688000000000777"_s : QString();
        h.sire = i % 2 == 0 ? u"Pastuv Sava"_s : QString();
        out << h;
    }
    return out;
}

class HorseFixture : public rudivtest::WindowsTest
{
protected:
    // The procedures of the parts under test.
    virtual void registerParts(ui::ProcedureRegistry &registry) = 0;

    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        openManagers();
        if (HasFatalFailure())
            return;
        registerParts(registry);
        // What the windows start by name and no part here provides.
        for (const char *name : {"BrowseMere", "BrowseOcene", "IspisMLista", "BrowseZdrebljenja", "BrowsePripusti",
                                 "IspisRegistraKobila", "IspisRegistraMagarica", "IspisOcenjivackogLista",
                                 "IzvestajSaOdabira", "IspisRadneSmotre", "IspisTabela1K", "IspisTabela1M",
                                 "BrowseKonjiGOO", "BrowseVlasnici", "BrowseHIDovi", "BrowseRase", "BrowseRIZL",
                                 "BrowsePorekloM", "BrowsePorekloO"}) {
            const QString n = QString::fromLatin1(name);
            if (!registry.contains(n))
                stubOut(n);
        }
        openFrame(1366, 768);
        addRows(*session);
    }

    // The procedure `name` replaced by a recorded stub.
    void stubOut(const QString &name)
    {
        registry.remove(name);
        registry.add(name, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                     [this, name](const ui::ProcedureCall &call) {
                         started << name;
                         return stub ? stub(name, call) : ui::ResponseCode::Cancelled;
                     });
    }

    void addRows(data::Session &s)
    {
        using namespace rudiv;
        for (auto [code, name, holding] : {std::tuple{"0001", "Ilić Jovan", "RS0001"}, std::tuple{"0002", "Rakić Ana", "RS0002"},
                                           std::tuple{"0003", "Babić Boris", ""}})
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(s, [&](VLASNICI &r) {
                r.SH_VLASNIKA = QString::fromLatin1(code);
                r.IME = QString::fromUtf8(name);
                r.HID = QString::fromLatin1(holding);
            }));
        for (auto [owner, holding] : {std::pair{"0001", "RS0001"}, std::pair{"0002", "RS0002"}, std::pair{"0002", "RS0022"}})
            ASSERT_TRUE(datatest::insertRow<HIDOVI>(s, [&](HIDOVI &r) {
                r.SH_VLASNIKA = QString::fromLatin1(owner);
                r.HID = QString::fromLatin1(holding);
            }));
        for (auto [breed, form] : {std::pair{"LIPICANER", "LIP"}, std::pair{"BALKANSKI MAGARAC", "BM"}, std::pair{"NONIUS", ""}})
            ASSERT_TRUE(datatest::insertRow<RASE>(s, [&](RASE &r) {
                r.RASA = QString::fromUtf8(breed);
                r.IZBORSMOTRE = QString::fromLatin1(form);
            }));
        ASSERT_TRUE(datatest::insertRow<RIZL>(s, [](RIZL &r) {
            r.SH_RAZLOGA = u"A1"_s;
            r.RAZLOG = u"Starost"_s;
        }));
        for (auto [name, chip, sex] : {std::tuple{"Kobila Mara", "688000000000777", "Ž"}, std::tuple{"Pastuv Sava", "688000000000888", "M"},
                                       std::tuple{"Rada", "", "Ž"}, std::tuple{"Brana", "", ""}, std::tuple{"Ras", "", "M"}})
            ASSERT_TRUE(datatest::insertRow<POREKLO>(s, [&](POREKLO &r) {
                r.IME_GRLA = QString::fromUtf8(name);
                r.MIKROCIP = QString::fromLatin1(chip);
                r.POL = QString::fromUtf8(sex);
            }));
        for (const Horse &h : fortyHorses())
            ASSERT_TRUE(datatest::insertRow<KONJI>(s, [&](KONJI &r) {
                r.MIKROCIP = h.chip;
                r.IME_GRLA = h.name;
                r.POL = h.sex;
                r.STATUS_GRLA = h.status;
                r.RASA = h.breed;
                r.SH_VLASNIKA = h.owner;
                r.MAJKA_IME = h.dam;
                r.MAJKA_CIP = h.damChip;
                r.OTAC_IME = h.sire;
            }));
        // Two foalings of one foal, by two dams: the second in the register's order wins.
        for (auto [dam, name, left, right] : {std::tuple{"688000000000111", "Prvo", "x", ""},
                                              std::tuple{"688000000000222", "Drugo", "x", "y"}})
            ASSERT_TRUE(datatest::insertRow<ZDREBLJ>(s, [&](ZDREBLJ &z) {
                z.MAJKA_CIP = QString::fromLatin1(dam);
                z.MAJKA_IME = u"Kobila Mara"_s;
                z.ZDREBE_CIP = u"941000000000500"_s;
                z.ZDREBE_IME = QString::fromLatin1(name);
                z.POL = u"Ž"_s;
                z.DATUM_R = 80000;
                z.KNJIGA = u"K1"_s;
                z.REGBR = 57;
                z.RASA = u"LIPICANER"_s;
                z.OTAC_IME = u"Pastuv Sava"_s;
                z.OTAC_CIP = u"688000000000888"_s;
                z.SH_VLASNIKA = u"0002"_s;
                z.NAPOMENA = u"Napomena"_s;
                z.BOJE_OZNAKE = u"Siva"_s;
                z.ZIG_L = QString::fromLatin1(left);
                z.ZIG_D = QString::fromLatin1(right);
            }));
    }

    QStringList started;
    // What a stub answers (and does: a picker fills its buffer); null: cancelled.
    std::function<ui::ResponseCode(const QString &name, const ui::ProcedureCall &call)> stub;
};

// A button without text stands right after its entry on the entry's row, not
// at the row's far end, where nothing ties it to the field it acts on. The
// form is laid out on the laptop's width first.
inline void expectBesideEntry(ui::FormWindow &form, int field, QWidget *button)
{
    ASSERT_TRUE(button);
    form.window()->resize(1366, 700);
    QCoreApplication::processEvents();
    QWidget *entry = form.field(field)->widget();
    ASSERT_EQ(button->parentWidget(), entry->parentWidget());
    const int gap = button->geometry().left() - entry->geometry().right();
    EXPECT_GT(gap, 0) << button->objectName().toStdString();
    EXPECT_LT(gap, 20) << button->objectName().toStdString();
}

} // namespace rudivhorsetest
