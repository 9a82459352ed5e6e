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

qint32 ReviewsTest::R = core::dayNumber(2025, 9, 30);

ReviewsTest::ReviewsTest() : DatabaseTest(krave::dictionary()) {}

void ReviewsTest::SetUp()
{
    DatabaseTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    openTables(*session);
}

void HerdTest::SetUp()
{
    ReviewsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    addHerd();
}

std::unique_ptr<data::Session> ReviewsTest::newSession(int number)
{
    auto out = std::make_unique<data::Session>(krave::dictionary(), databases.settings(number));
    EXPECT_TRUE(out->connect());
    return out;
}

void ReviewsTest::openTables(data::Session &s)
{
    const data::TableDef *tables[] = {
        &krave::GRLA::def(), &krave::VLASNICI::def(), &krave::MESTA::def(), &krave::Sluzbe::def(),
        &krave::RIZL::def(), &krave::Promene::def(), &krave::Osemen::def(), &krave::ZLaktac::def(),
        &krave::DANI::def(), &krave::EIPERIODI::def(), &krave::EIIZLUCEN_KOD::def(), &krave::LECENJE::def(),
        &krave::HIDOVI::def(), &krave::YYGRLA::def(), &krave::YYPROMENE::def(), &krave::YYOSEM::def(),
        &krave::YYZL::def()};
    for (const data::TableDef *t : tables) {
        const data::Result r = s.access(*t).open();
        ASSERT_TRUE(r) << t->label << ": " << r.text().toStdString();
    }
}

void ReviewsTest::addOffice(int office, const QString &name, const QString &nsbg)
{
    auto &b = session->record<krave::Sluzbe>();
    b = krave::Sluzbe();
    b.SH_SLUZBE = qint16(office);
    b.NAZIV1 = name;
    b.OLICE = QStringLiteral("др Милан Ћирић");
    b.MATBROJ = QStringLiteral("ROO%1").arg(office);
    b.NS_BG = nsbg;
    ASSERT_TRUE(session->access<krave::Sluzbe>().insert());
}

void ReviewsTest::addPlace(const QString &code, int office, const QString &name)
{
    auto &b = session->record<krave::MESTA>();
    b = krave::MESTA();
    b.SH_MESTA = code;
    b.SH_SLUZBE = qint16(office);
    b.NAZIV = name;
    ASSERT_TRUE(session->access<krave::MESTA>().insert());
}

void ReviewsTest::addOwner(const QString &code, const QString &place, const QString &name, bool inactive)
{
    auto &b = session->record<krave::VLASNICI>();
    b = krave::VLASNICI();
    b.SH_VLASNIKA = code;
    b.SH_MESTA = place;
    b.IME = name;
    b.BPG = QStringLiteral("BPG") + code;
    b.HID = QStringLiteral("HID") + code;
    b.NEAKTIVAN = inactive ? 1 : 0;
    ASSERT_TRUE(session->access<krave::VLASNICI>().insert());
}

void ReviewsTest::addAnimal(const QString &id, const QString &owner, const QString &breed, qint32 born, bool heifer,
                            qint32 culled, const QString &sire, const QString &dam)
{
    auto &b = session->record<krave::GRLA>();
    b = krave::GRLA();
    b.IDG = id;
    b.CS4 = id.right(4);
    b.SH_VLASNIKA = owner;
    b.RASA = breed;
    b.DATUM = born;
    b.JUNICA = heifer ? 1 : 0;
    b.STATUS = culled > 0 ? QStringLiteral("I") : QStringLiteral("Ž");
    b.DATIM_IZLUCENJA = culled;
    b.NACINIZLUCENJA = culled > 0 ? QStringLiteral("Klanje") : QString();
    b.OTAC = sire;
    b.IDM = dam;
    b.HB = QStringLiteral("H") + id.right(3);
    b.DEOGME = QStringLiteral("A");
    const data::Result r = session->access<krave::GRLA>().insert();
    ASSERT_TRUE(r) << r.text().toStdString();
}

void ReviewsTest::addCalving(const QString &id, qint32 day, int parity, const QString &sex, const QString &status,
                             const QString &course, const QString &mark, const QString &bull)
{
    auto &b = session->record<krave::Promene>();
    b = krave::Promene();
    b.IDG = id;
    b.DATUM_T = day;
    b.PARITET = qint16(parity);
    b.POL = sex;
    b.STATUS_T = status;
    b.TOK = course;
    b.OZNAKA = mark;
    b.BIK_OS = bull;
    b.RECID = QStringLiteral("R%1").arg(++m_recid, 6, 10, QLatin1Char('0'));
    const data::Result r = session->access<krave::Promene>().insert();
    ASSERT_TRUE(r) << r.text().toStdString();
}

void ReviewsTest::addInsemination(const QString &id, qint32 day, const QString &finding)
{
    auto &b = session->record<krave::Osemen>();
    b = krave::Osemen();
    b.IDG = id;
    b.DATUM_O = day;
    b.NALAZ = finding;
    ASSERT_TRUE(session->access<krave::Osemen>().insert());
}

void ReviewsTest::addLactation(const QString &id, int number, int milk, int fatKg, int proteinKg)
{
    auto &b = session->record<krave::ZLaktac>();
    b = krave::ZLaktac();
    b.IDG = id;
    b.RBR = qint16(number);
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
    ASSERT_TRUE(session->access<krave::ZLaktac>().insert());
}

void ReviewsTest::addReason(int code, const QString &text)
{
    auto &b = session->record<krave::RIZL>();
    b = krave::RIZL();
    b.SIFRA = quint8(code);
    b.RAZLOG = text;
    ASSERT_TRUE(session->access<krave::RIZL>().insert());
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
    addPlace(QStringLiteral("P1"), 1, QStringLiteral("Богатић"));
    addPlace(QStringLiteral("P2"), 2, QStringLiteral("Ваљево"));
    addOwner(QStringLiteral("O1"), QStringLiteral("P1"), QStringLiteral("Петровић Марко"));
    addOwner(QStringLiteral("O2"), QStringLiteral("P2"), QStringLiteral("Јовановић Ана"));
    addOwner(QStringLiteral("O3"), QStringLiteral("P1"), QStringLiteral("Đorđević Žarko"), true);
    addReason(3, QStringLiteral("Стерилитет"));

    addAnimal(QStringLiteral("RS0000000001"), QStringLiteral("O1"), QStringLiteral("HF"), R - 2500, false);
    addCalving(QStringLiteral("RS0000000001"), R - 700, 1);
    addCalving(QStringLiteral("RS0000000001"), R - 183, 2, QStringLiteral("M"));
    addCalving(QStringLiteral("RS0000000001"), R - 50, 3, QStringLiteral("Ž"), {}, {}, QStringLiteral("9"));
    addAnimal(QStringLiteral("RS0000000002"), QStringLiteral("O1"), QStringLiteral("HF"), R - 2000, false, R);
    addCalving(QStringLiteral("RS0000000002"), R - 400, 1);
    addLactation(QStringLiteral("RS0000000002"), 1, 6000, 240, 200);
    addAnimal(QStringLiteral("RS0000000003"), QStringLiteral("O1"), QStringLiteral("HF"), R - 1500, false, R + 1);
    addCalving(QStringLiteral("RS0000000003"), R - 184, 1);
    addAnimal(QStringLiteral("RS0000000004"), QStringLiteral("O1"), QStringLiteral("SIM"), R - 1400, false);
    addCalving(QStringLiteral("RS0000000004"), R - 364, 1, QStringLiteral("M"));
    addCalving(QStringLiteral("RS0000000004"), R, 2);
    addAnimal(QStringLiteral("RS0000000005"), QStringLiteral("O2"), QStringLiteral("HF"), R - 1300, false);
    addCalving(QStringLiteral("RS0000000005"), R - 30, 1, QStringLiteral("Ž"), {}, {}, QStringLiteral("P"));
    addCalving(QStringLiteral("RS0000000005"), R - 20, 2, QStringLiteral("M"), QStringLiteral("M"));
    addCalving(QStringLiteral("RS0000000005"), R - 10, 3, QString());
    addAnimal(QStringLiteral("RS0000000006"), QStringLiteral("O3"), QStringLiteral("HF"), R - 3000, false);
    addCalving(QStringLiteral("RS0000000006"), R - 1000, 1);
    addAnimal(QStringLiteral("RS0000000007"), QStringLiteral("O1"), QStringLiteral("HF"), R - 1501, false, R - 300);
    addCalving(QStringLiteral("RS0000000007"), R - 500, 1, QStringLiteral("M"), QStringLiteral("M"));
    addAnimal(QStringLiteral("RS0000000008"), QStringLiteral("O1"), QStringLiteral("HF"), R - 1200, false);
    addAnimal(QStringLiteral("RS0000000009"), QStringLiteral("O1"), QStringLiteral("RHF"), R - 1010, false, R - 10);
    addAnimal(QStringLiteral("RS0000000010"), QStringLiteral("O2"), QStringLiteral("HF"), R - 1000, false, R - 5);
    addAnimal(QStringLiteral("RS0000000011"), QStringLiteral("XX"), QStringLiteral("HF"), R - 1000, false, R - 5);
    auto &grla = session->record<krave::GRLA>();
    grla.IDG = QStringLiteral("RS0000000002");
    ASSERT_TRUE(session->access<krave::GRLA>().fetch(krave::GRLA::Key::Po_IDG));
    grla.SIFRA_RIZL = 3;
    ASSERT_TRUE(session->access<krave::GRLA>().update());

    addAnimal(QStringLiteral("RS0000000101"), QStringLiteral("O1"), QStringLiteral("HF"), R - 400, true);
    addInsemination(QStringLiteral("RS0000000101"), R - 100, QStringLiteral("+"));
    addAnimal(QStringLiteral("RS0000000102"), QStringLiteral("O1"), QStringLiteral("HF"), R - 400, true);
    addAnimal(QStringLiteral("RS0000000103"), QStringLiteral("O1"), QStringLiteral("HF"), R - 400, true);
    addInsemination(QStringLiteral("RS0000000103"), R - 90, QStringLiteral("-"));
    addAnimal(QStringLiteral("RS0000000104"), QStringLiteral("O1"), QStringLiteral("HF"), R - 300, true);
    addAnimal(QStringLiteral("RS0000000105"), QStringLiteral("O1"), QStringLiteral("HF"), R - 400, true, R + 10);
    addInsemination(QStringLiteral("RS0000000105"), R - 100, QStringLiteral("+"));
}

} // namespace reviewstest
