#pragma once
// Ovce's milk recording on each engine: two owners (the first with its
// laboratory number and a 14-hour interval, the second with neither), three
// ewes with their lambings, the factor bands from 10 and 12 hours, and
// helpers for pairings, test days and lactations.

#include "ovce/dictionary/tests/ovceenginetest.h"

#include "ovce_dict/tables/FMAST.h"
#include "ovce_dict/tables/FMLEKO.h"
#include "ovce_dict/tables/KMLEKO.h"
#include "ovce_dict/tables/KPROIZ.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/UPARENO.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"

#include <QtCore/QFile>

namespace ovce_milk_test {

inline qint32 day(int y, int m, int d)
{
    return core::dayNumber(y, m, d);
}

class MilkTest : public ovcetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        data::Session &s = *session;
        ASSERT_TRUE(datatest::insertRow<ovce::VLASNICI>(s, [](ovce::VLASNICI &v) {
            v.SH_VLASNIKA = QStringLiteral("0001");
            v.IME = QStringLiteral("Petrović Petar");
            v.SHKVIRN = 123;
            v.INTERVAL = 14;
        }));
        ASSERT_TRUE(datatest::insertRow<ovce::VLASNICI>(s, [](ovce::VLASNICI &v) {
            v.SH_VLASNIKA = QStringLiteral("0002");
            v.IME = QStringLiteral("Jovanović Jovan");
        }));
        ewe("RS0000000001", "E1", "0001", day(2024, 1, 20));
        ewe("RS0000000002", "E2", "0001", day(2024, 2, 1));
        ewe("RS0000000003", "E3", "0002", 0);
        for (double lower : {10.0, 12.0}) {
            ASSERT_TRUE(datatest::insertRow<ovce::FMLEKO>(s, [&](ovce::FMLEKO &f) {
                f.DINTERVAL = lower;
                f.GINTERVAL = lower + 1.99;
                f.JF = 2.0;
                f.JK = -0.01;
                f.VF = 3.0;
                f.VK = -0.02;
            }));
            ASSERT_TRUE(datatest::insertRow<ovce::FMAST>(s, [&](ovce::FMAST &f) {
                f.DINTERVAL = lower;
                f.GINTERVAL = lower + 1.99;
                f.F_ = 1.1;
            }));
        }
    }

    void ewe(const char *acs, const char *tattoo, const char *owner, qint32 lambing)
    {
        ASSERT_TRUE(datatest::insertRow<ovce::Ovce>(*session, [&](ovce::Ovce &o) {
            o.ACS = QString::fromLatin1(acs);
            o.TETOVIR = QString::fromLatin1(tattoo);
            o.SH_VLASNIKA = QString::fromLatin1(owner);
            o.POL = QString::fromUtf8("Ž");
        }));
        if (lambing)
            lambingOf(acs, lambing);
    }

    void lambingOf(const char *acs, qint32 on)
    {
        static int recno = 0;
        ASSERT_TRUE(datatest::insertRow<ovce::PJAG>(*session, [&](ovce::PJAG &p) {
            p.RECNO = QStringLiteral("R%1").arg(++recno);
            p.IDM = QString::fromLatin1(acs);
            p.DATUM = on;
        }));
    }

    void pairing(const char *barcode, const char *acs, const char *tattoo, const char *owner, qint32 on, double milk,
                 int rb)
    {
        ASSERT_TRUE(datatest::insertRow<ovce::UPARENO>(*session, [&](ovce::UPARENO &u) {
            u.BCODE = QString::fromLatin1(barcode);
            u.IDG = QString::fromLatin1(acs);
            u.TETOVIR = QString::fromLatin1(tattoo);
            u.SH_VLASNIKA = QString::fromLatin1(owner);
            u.DATUM = on;
            u.MLEKO = milk;
            u.RB = qint16(rb);
            u.STATUS_L = QStringLiteral("A");
        }));
    }

    void lactation(const char *acs, int year, int number, const char *status, const QString &remark = {})
    {
        ASSERT_TRUE(datatest::insertRow<ovce::KPROIZ>(*session, [&](ovce::KPROIZ &k) {
            k.ID = QString::fromLatin1(acs);
            k.SH_VLASNIKA = QStringLiteral("0001");
            k.GODINA = qint16(year);
            k.RBLAKT = qint16(number);
            k.STATUSL = QString::fromLatin1(status);
            k.PRIMEDBA = remark;
        }));
    }

    void testDay(const char *barcode, const char *acs, qint32 on, double milk, const char *milking = "Jutro")
    {
        ASSERT_TRUE(datatest::insertRow<ovce::KMLEKO>(*session, [&](ovce::KMLEKO &k) {
            k.BCODE = QString::fromLatin1(barcode);
            k.ID = QString::fromLatin1(acs);
            k.GODINA = qint16(QDate(core::dateOf(on)).year());
            k.DATUM = on;
            k.SVEGA = milk;
            k.MM_PROC = 6.0;
            k.PROT_PROC = 5.0;
            k.JV = QString::fromUtf8(milking);
        }));
    }

    QStringList column(const QString &sql)
    {
        QStringList out;
        data::Statement st(*session, sql);
        EXPECT_TRUE(st.exec()) << sql.toStdString();
        while (st.next()) {
            QStringList row;
            for (int i = 0; i < st.columnCount(); ++i)
                row << st.value(i).toString().trimmed();
            out << row.join(QLatin1Char('|'));
        }
        return out;
    }

    QString writeFile(const QString &name, const QStringList &lines)
    {
        const QString path = folder.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QString &l : lines)
            f.write(l.toLatin1() + "\r\n");
        return path;
    }
};

} // namespace ovce_milk_test
