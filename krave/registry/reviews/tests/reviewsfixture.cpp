/*
 * Fills the test database with owners, places, cows, heifers, calvings and lactations, dated as
 * offsets from one reference day. ReviewsTest::SetUp first lets the base class make the session,
 * then opens the tables, then builds the herd builder and gives it its defaults; HerdTest::SetUp
 * adds the standard herd on top. The small static helpers write nothing themselves: they return
 * callbacks that the builder applies to a row, after the defaults, so a helper's value wins over a
 * default. Builder and helpers work on whatever `session` points to at the time of the call.
 */
#include "reviewsfixture.h"

#include "krave_dict/dictionary.h"
#include "krave_dict/tables/DANI.h"
#include "krave_dict/tables/EIIZLUCEN_KOD.h"
#include "krave_dict/tables/EIPERIODI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/HIDOVI.h"
#include "krave_dict/tables/LECENJE.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/RIZL.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/YYGRLA.h"
#include "krave_dict/tables/YYOSEM.h"
#include "krave_dict/tables/YYPROMENE.h"
#include "krave_dict/tables/YYZL.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/core/daynumber.h"
#include "platform/data/connection.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QCoreApplication>

namespace reviewstest {

// Dates are plain day counts, so offsets are ordinary subtraction: R - 183 is 31 March 2025 and R
// - 364 is 1 October 2024. The value is set by a call during static initialisation, so a static
// initialiser in another source file must not read it, as the order between files is not fixed.
qint32 ReviewsTest::R = core::dayNumber(2025, 9, 30);

ReviewsTest::ReviewsTest() : DatabaseTest(krave::dictionary()) {}

void ReviewsTest::SetUp()
{
    DatabaseTest::SetUp();
    // A skip or a fatal assertion in the base SetUp only leaves that function, so it has to be
    // asked for here; otherwise the lines below would go on without a usable session.
    if (IsSkipped() || HasFatalFailure())
        return;
    openTables(*session);
    // The builder gets a function that looks up `session` on each call, not a reference to today's
    // session. A test may therefore put another organisation's session into `session` and keep
    // using the same builder; between moving one out and putting the next in, the builder must not
    // be used.
    herd = kravetest::Herd([this]() -> data::Session & { return *session; });
    // Both values are derived from the owner code, so they differ between owners: O1 gets BPGO1
    // and HIDO1.
    herd.ownerDefaults = [](krave::VLASNICI &b) {
        b.BPG = QStringLiteral("BPG") + b.SH_VLASNIKA;
        b.HID = QStringLiteral("HID") + b.SH_VLASNIKA;
    };
    // Derived from the identifier: RS0000000501 gets CS4 0501 and HB H501. Tests compare against
    // these values, so changing the pattern changes their expected results.
    herd.animalDefaults = [](krave::GRLA &b) {
        b.CS4 = b.IDG.right(4);
        b.HB = QStringLiteral("H") + b.IDG.right(3);
        b.DEOGME = QStringLiteral("A");
        b.STATUS = QStringLiteral("Ž");
    };
    // Applies to calvings added without a calf() callback; calf() always writes the sex itself,
    // even a blank one.
    herd.calvingDefaults = [](krave::Promene &b) { b.POL = QStringLiteral("Ž"); };
}

void HerdTest::SetUp()
{
    ReviewsTest::SetUp();
    // The early return in ReviewsTest::SetUp ends only that function, so the same question is
    // asked again before rows are written.
    if (IsSkipped() || HasFatalFailure())
        return;
    addHerd();
}

// Connects but opens no tables; a caller working on a new organisation's database calls
// openTables() next. The check is an EXPECT because an ASSERT cannot be used in a function that
// returns a value, so a failed connection marks the test as failed and still hands the session
// back.
std::unique_ptr<data::Session> ReviewsTest::newSession(int number)
{
    auto out = std::make_unique<data::Session>(krave::dictionary(), databases.settings(number));
    EXPECT_TRUE(out->connect());
    return out;
}

void ReviewsTest::openTables(data::Session &s)
{
    // A table that a review starts to use has to be added to this list as well as to the includes.
    // The four YY tables at the end are the ones that handed-over rows are copied into.
    const data::TableDef *tables[] = {
        &krave::GRLA::def(), &krave::VLASNICI::def(), &krave::MESTA::def(), &krave::Sluzbe::def(),
        &krave::RIZL::def(), &krave::Promene::def(), &krave::Osemen::def(), &krave::ZLaktac::def(),
        &krave::DANI::def(), &krave::EIPERIODI::def(), &krave::EIIZLUCEN_KOD::def(), &krave::LECENJE::def(),
        &krave::HIDOVI::def(), &krave::YYGRLA::def(), &krave::YYPROMENE::def(), &krave::YYOSEM::def(),
        &krave::YYZL::def()};
    for (const data::TableDef *t : tables) {
        const data::Result r = s.access(*t).open();
        // Stops at the first table that does not open and names it; the tables after it stay
        // unopened.
        ASSERT_TRUE(r) << t->label << ": " << r.text().toStdString();
    }
}

void ReviewsTest::addOffice(int office, const QString &name, const QString &nsbg)
{
    herd.office(office, name, [&](krave::Sluzbe &b) {
        b.OLICE = QStringLiteral("др Милан Ћирић");
        b.MATBROJ = QStringLiteral("ROO%1").arg(office);
        b.NS_BG = nsbg;
    });
}

// The returned callback runs after this function has ended, so it keeps its own copy of the text;
// capturing the parameter by reference would leave it dangling. The other helpers that return
// callbacks copy for the same reason.
kravetest::Herd::More<krave::Osemen> ReviewsTest::finding(const QString &finding)
{
    return [finding](krave::Osemen &o) { o.NALAZ = finding; };
}

kravetest::Herd::More<krave::MESTA> ReviewsTest::inOffice(int office)
{
    return [office](krave::MESTA &m) { m.SH_SLUZBE = qint16(office); };
}

// With `culled` at 0 the default living status stays. A positive day sets status, date and manner
// together, and it is not compared with R: a cow culled on R + 1 already carries status I. Sire
// and dam are written in either case, blank when not given.
ReviewsTest::Cow ReviewsTest::cow(const QString &breed, qint32 born, qint32 culled, const QString &sire,
                                  const QString &dam)
{
    return [=](krave::GRLA &b) {
        b.RASA = breed;
        b.DATUM = born;
        if (culled > 0) {
            b.STATUS = QStringLiteral("I");
            b.DATIM_IZLUCENJA = culled;
            b.NACINIZLUCENJA = QStringLiteral("Klanje");
        }
        b.OTAC = sire;
        b.IDM = dam;
    };
}

// Runs the cow callback first and then sets the heifer flag, so breed, birth and culling follow
// the same rules as for a cow. Sire and dam stay blank.
ReviewsTest::Cow ReviewsTest::heifer(const QString &breed, qint32 born, qint32 culled)
{
    const Cow base = cow(breed, born, culled);
    return [base](krave::GRLA &b) {
        base(b);
        b.JUNICA = 1;
    };
}

// Writes all five fields each time, so an argument left out blanks its field. The texts are told
// apart only by position: calf("M", "M") is a male calf with status M, and a mark alone needs two
// blank strings before it.
ReviewsTest::Calf ReviewsTest::calf(const QString &sex, const QString &status, const QString &course,
                                    const QString &mark, const QString &bull)
{
    return [=](krave::Promene &b) {
        b.POL = sex;
        b.STATUS_T = status;
        b.TOK = course;
        b.OZNAKA = mark;
        b.BIK_OS = bull;
    };
}

// The _S fields are the arguments less a fixed amount: 6000, 240 and 200 give 5900, 236 and 197.
// Milk must be at least 100, fat 4 and protein 3, or the unsigned 16-bit values wrap round. The
// percentages are constants and do not follow the arguments.
void ReviewsTest::addLactation(const QString &id, int number, int milk, int fatKg, int proteinKg)
{
    herd.lactation(id, number, [&](krave::ZLaktac &b) {
        b.BRDANA = 305;
        b.LIT = quint16(milk);
        b.KGMM = quint16(fatKg);
        b.MM = 4.0;
        b.KGPRO = quint16(proteinKg);
        b.PRO_PROC = 3.35;
        b.LIT_S = quint16(milk - 100);
        b.KGMM_S = quint16(fatKg - 4);
        b.MM_S = 3.96;
        b.KGPRO_S = quint16(proteinKg - 3);
        b.PRO_PROC_S = 3.3;
    });
}

// The code is stored in one unsigned byte, so it must lie between 0 and 255.
void ReviewsTest::addReason(int code, const QString &text)
{
    datatest::insertRow<krave::RIZL>(*session, [&](krave::RIZL &b) {
        b.SIFRA = quint8(code);
        b.RAZLOG = text;
    });
}

// The herd (R = 30.9.2025; owners O1 and O3 in place P1 of office 1, O3
// inactive; O2 in place P2 of office 2):
//   C1 O1 HF cow, calvings R-700 (F), R-183 (M), R-50 (F, mark "9")
//   C2 O1 HF cow culled on R, calving R-400, one lactation
//   C3 O1 HF cow culled R+1, calving R-184 (F)
//   C4 O1 SIM cow, calvings R-364 (M), R (F)
//   C5 O2 HF cow, calvings R-30 (F, mark "P"), R-20 (dead), R-10 (no sex)
//   C6 O3 HF cow (inactive owner), calving R-1000
//   C7 O1 HF cow culled R-300, calving R-500 (dead calf)
//   C8 O1 HF cow without calvings
//   C9 O1 RHF cow culled R-10
//   C10 O2 HF cow culled R-5; C11 HF cow of an unknown owner culled R-5
//   H1..H5 O1 HF heifers: H1 400 days old pregnant, H2 400 days not
//   inseminated, H3 400 days inseminated without "+", H4 300 days, H5 culled.
void ReviewsTest::addHerd()
{
    addOffice(1, QStringLiteral("ПСС Шабац"));
    addOffice(2, QStringLiteral("ПСС Ваљево"));
    herd.place(QStringLiteral("P1"), QStringLiteral("Богатић"), inOffice(1));
    herd.place(QStringLiteral("P2"), QStringLiteral("Ваљево"), inOffice(2));
    herd.owner(QStringLiteral("O1"), QStringLiteral("Петровић Марко"), QStringLiteral("P1"));
    herd.owner(QStringLiteral("O2"), QStringLiteral("Јовановић Ана"), QStringLiteral("P2"));
    herd.owner(QStringLiteral("O3"), QStringLiteral("Đorđević Žarko"), QStringLiteral("P1"), [](krave::VLASNICI &b) { b.NEAKTIVAN = 1; });
    addReason(3, QStringLiteral("Стерилитет"));

    herd.animal(QStringLiteral("RS0000000001"), QStringLiteral("O1"), cow(QStringLiteral("HF"), R - 2500));
    herd.calving(QStringLiteral("RS0000000001"), R - 700, 1);
    herd.calving(QStringLiteral("RS0000000001"), R - 183, 2, calf(QStringLiteral("M")));
    herd.calving(QStringLiteral("RS0000000001"), R - 50, 3, calf(QStringLiteral("Ž"), QString(), QString(), QStringLiteral("9")));
    // C2 is culled exactly on R and the next cow, C3, one day later, which puts one cow on each
    // side of a limit at the reference day. The calvings at R - 183 (C1) and R - 184 (C3) form a
    // similar pair.
    herd.animal(QStringLiteral("RS0000000002"), QStringLiteral("O1"), cow(QStringLiteral("HF"), R - 2000, R));
    herd.calving(QStringLiteral("RS0000000002"), R - 400, 1);
    addLactation(QStringLiteral("RS0000000002"), 1, 6000, 240, 200);
    herd.animal(QStringLiteral("RS0000000003"), QStringLiteral("O1"), cow(QStringLiteral("HF"), R - 1500, R + 1));
    herd.calving(QStringLiteral("RS0000000003"), R - 184, 1);
    herd.animal(QStringLiteral("RS0000000004"), QStringLiteral("O1"), cow(QStringLiteral("SIM"), R - 1400));
    herd.calving(QStringLiteral("RS0000000004"), R - 364, 1, calf(QStringLiteral("M")));
    herd.calving(QStringLiteral("RS0000000004"), R, 2);
    herd.animal(QStringLiteral("RS0000000005"), QStringLiteral("O2"), cow(QStringLiteral("HF"), R - 1300));
    herd.calving(QStringLiteral("RS0000000005"), R - 30, 1, calf(QStringLiteral("Ž"), QString(), QString(), QStringLiteral("P")));
    herd.calving(QStringLiteral("RS0000000005"), R - 20, 2, calf(QStringLiteral("M"), QStringLiteral("M")));
    herd.calving(QStringLiteral("RS0000000005"), R - 10, 3);
    herd.animal(QStringLiteral("RS0000000006"), QStringLiteral("O3"), cow(QStringLiteral("HF"), R - 3000));
    herd.calving(QStringLiteral("RS0000000006"), R - 1000, 1);
    herd.animal(QStringLiteral("RS0000000007"), QStringLiteral("O1"), cow(QStringLiteral("HF"), R - 1501, R - 300));
    herd.calving(QStringLiteral("RS0000000007"), R - 500, 1, calf(QStringLiteral("M"), QStringLiteral("M")));
    herd.animal(QStringLiteral("RS0000000008"), QStringLiteral("O1"), cow(QStringLiteral("HF"), R - 1200));
    herd.animal(QStringLiteral("RS0000000009"), QStringLiteral("O1"), cow(QStringLiteral("RHF"), R - 1010, R - 10));
    herd.animal(QStringLiteral("RS0000000010"), QStringLiteral("O2"), cow(QStringLiteral("HF"), R - 1000, R - 5));
    // No owner row has the code XX, which makes this the cow of an unknown owner.
    herd.animal(QStringLiteral("RS0000000011"), QStringLiteral("XX"), cow(QStringLiteral("HF"), R - 1000, R - 5));
    // The session has one record buffer per table. The fetch by identifier loads C2's whole row
    // into it, so the update changes the reason and writes the other fields back as they were.
    auto &grla = session->record<krave::GRLA>();
    grla.IDG = QStringLiteral("RS0000000002");
    ASSERT_TRUE(session->access<krave::GRLA>().fetch(krave::GRLA::Key::Po_IDG));
    // The reason code added by addReason() above.
    grla.SIFRA_RIZL = 3;
    ASSERT_TRUE(session->access<krave::GRLA>().update());

    // The heifers differ in one respect at a time: age (400 or 300 days), insemination, its
    // finding, and culling. H5 matches H1 except for its culling on R + 10.
    herd.animal(QStringLiteral("RS0000000101"), QStringLiteral("O1"), heifer(QStringLiteral("HF"), R - 400));
    herd.insemination(QStringLiteral("RS0000000101"), R - 100, finding(QStringLiteral("+")));
    herd.animal(QStringLiteral("RS0000000102"), QStringLiteral("O1"), heifer(QStringLiteral("HF"), R - 400));
    herd.animal(QStringLiteral("RS0000000103"), QStringLiteral("O1"), heifer(QStringLiteral("HF"), R - 400));
    herd.insemination(QStringLiteral("RS0000000103"), R - 90, finding(QStringLiteral("-")));
    herd.animal(QStringLiteral("RS0000000104"), QStringLiteral("O1"), heifer(QStringLiteral("HF"), R - 300));
    herd.animal(QStringLiteral("RS0000000105"), QStringLiteral("O1"), heifer(QStringLiteral("HF"), R - 400, R + 10));
    herd.insemination(QStringLiteral("RS0000000105"), R - 100, finding(QStringLiteral("+")));
}

} // namespace reviewstest
