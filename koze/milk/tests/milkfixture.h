#pragma once
// Koze's milk recording on each engine: three owners (the first with its
// laboratory number and a 10-hour interval, the second with neither, the
// third milking 16 hours apart), goats with their kiddings, the factor bands
// from 9 and 11 hours, and helpers for pairings, test days and lactations.

#include "koze/dictionary/tests/kozeenginetest.h"

#include "koze_dict/tables/FMAST.h"
#include "koze_dict/tables/FMLEKO.h"
#include "koze_dict/tables/KMLEKO.h"
#include "koze_dict/tables/KPROIZ.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PJAG.h"
#include "koze_dict/tables/UPARENO.h"
#include "koze_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"

#include <QtCore/QDate>
#include <QtCore/QFile>

namespace koze_milk_test {

inline qint32 day(int y, int m, int d)
{
    return core::dayNumber(y, m, d);
}

class MilkTest : public kozetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        owner("0001", "Petrović Petar", 123, 10);
        owner("0002", "Jovanović Jovan", 0, 0);
        owner("0003", "Marković Marko", 0, 16);
        goat("RS0000000001", "K1", "0001", day(2024, 1, 20));
        goat("RS0000000002", "K2", "0001", day(2024, 2, 1));
        goat("RS0000000003", "K3", "0002", 0);
        // The morning's figures differ by band, so the band a test day used shows.
        for (double lower : {9.0, 11.0}) {
            ASSERT_TRUE(datatest::insertRow<koze::FMLEKO>(*session, [&](koze::FMLEKO &f) {
                f.DINTERVAL = lower;
                f.GINTERVAL = lower + 1.99;
                f.JF = 1.9;
                f.JK = -0.004;
                f.VF = lower == 9.0 ? 2.5 : 2.7;
                f.VK = -0.01;
            }));
            ASSERT_TRUE(datatest::insertRow<koze::FMAST>(*session, [&](koze::FMAST &f) {
                f.DINTERVAL = lower;
                f.GINTERVAL = lower + 1.99;
                f.F_ = 1.1;
            }));
        }
    }

    void owner(const char *code, const char *name, int laboratory, double interval)
    {
        ASSERT_TRUE(datatest::insertRow<koze::VLASNICI>(*session, [&](koze::VLASNICI &v) {
            v.SH_VLASNIKA = QString::fromLatin1(code);
            v.IME = QString::fromUtf8(name);
            v.SHKVIRN = laboratory;
            v.INTERVAL = interval;
        }));
    }

    void goat(const char *acs, const char *tattoo, const char *owner, qint32 kidding)
    {
        ASSERT_TRUE(datatest::insertRow<koze::Ovce>(*session, [&](koze::Ovce &o) {
            o.ACS = QString::fromLatin1(acs);
            o.TETOVIR = QString::fromLatin1(tattoo);
            o.SH_VLASNIKA = QString::fromLatin1(owner);
            o.POL = QString::fromUtf8("Ž");
        }));
        if (kidding)
            kiddingOf(acs, kidding);
    }

    void kiddingOf(const char *acs, qint32 on)
    {
        static int recno = 0;
        ASSERT_TRUE(datatest::insertRow<koze::PJAG>(*session, [&](koze::PJAG &p) {
            p.RECNO = QStringLiteral("R%1").arg(++recno);
            p.IDM = QString::fromLatin1(acs);
            p.DATUM = on;
        }));
    }

    void pairing(const char *barcode, const char *acs, const char *tattoo, const char *owner, qint32 on, double milk,
                 int rb)
    {
        ASSERT_TRUE(datatest::insertRow<koze::UPARENO>(*session, [&](koze::UPARENO &u) {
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
        ASSERT_TRUE(datatest::insertRow<koze::KPROIZ>(*session, [&](koze::KPROIZ &k) {
            k.ID = QString::fromLatin1(acs);
            k.SH_VLASNIKA = QStringLiteral("0001");
            k.GODINA = qint16(year);
            k.RBLAKT = qint16(number);
            k.STATUSL = QString::fromLatin1(status);
            k.PRIMEDBA = remark;
        }));
    }

    void testDay(const char *barcode, const char *acs, qint32 on, double milk, int year = 0,
                 const char *milking = "Jutro")
    {
        ASSERT_TRUE(datatest::insertRow<koze::KMLEKO>(*session, [&](koze::KMLEKO &k) {
            k.BCODE = QString::fromLatin1(barcode);
            k.ID = QString::fromLatin1(acs);
            k.GODINA = qint16(year ? year : QDate(core::dateOf(on)).year());
            k.DATUM = on;
            k.SVEGA = milk;
            k.MM_PROC = 4.0;
            k.PROT_PROC = 3.0;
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

} // namespace koze_milk_test
