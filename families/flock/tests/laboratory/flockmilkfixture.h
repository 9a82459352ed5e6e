#pragma once
// A flock program's milk recording on each engine, for a program P that names
// its engine test, its tables (VLASNICI, Ovce, PJAG, UPARENO, KPROIZ, KMLEKO,
// FMLEKO, FMAST) and the fat and protein percentages its rows carry: helpers
// for owners, females with their births, factor bands, pairings, test days,
// open and closed lactations, a statement's rows and a laboratory file. The
// program's fixture lays out its own owners, animals and bands in SetUp.

#include "families/flock/tests/flockday.h"
#include "platform/core/daynumber.h"
#include "platform/data/tests/support/enginetest.h"
#include "platform/data/statement.h"

#include <QtCore/QDate>
#include <QtCore/QFile>

namespace flockmilktest {

using flocktest::day;

template<class P>
class MilkTest : public P::EngineTest
{
protected:
    void owner(const char *code, const char *name, int laboratory, double interval)
    {
        ASSERT_TRUE(datatest::insertRow<typename P::VLASNICI>(*this->session, [&](typename P::VLASNICI &v) {
            v.SH_VLASNIKA = QString::fromLatin1(code);
            v.IME = QString::fromUtf8(name);
            v.SHKVIRN = laboratory;
            v.INTERVAL = interval;
        }));
    }

    // A female of the register, with her birth of `gave` when it is not 0.
    void female(const char *acs, const char *tattoo, const char *owner, qint32 gave)
    {
        ASSERT_TRUE(datatest::insertRow<typename P::Ovce>(*this->session, [&](typename P::Ovce &o) {
            o.ACS = QString::fromLatin1(acs);
            o.TETOVIR = QString::fromLatin1(tattoo);
            o.SH_VLASNIKA = QString::fromLatin1(owner);
            o.POL = QString::fromUtf8("Ž");
        }));
        if (gave)
            birthOf(acs, gave);
    }

    void birthOf(const char *acs, qint32 on)
    {
        static int recno = 0;
        ASSERT_TRUE(datatest::insertRow<typename P::PJAG>(*this->session, [&](typename P::PJAG &p) {
            p.RECNO = QStringLiteral("R%1").arg(++recno);
            p.IDM = QString::fromLatin1(acs);
            p.DATUM = on;
        }));
    }

    // The factor band from `lower` hours (up to 1.99 hours more): its JF, JK,
    // VF and VK, and the fat factor 1.1.
    void band(double lower, double jf, double jk, double vf, double vk)
    {
        ASSERT_TRUE(datatest::insertRow<typename P::FMLEKO>(*this->session, [&](typename P::FMLEKO &f) {
            f.DINTERVAL = lower;
            f.GINTERVAL = lower + 1.99;
            f.JF = jf;
            f.JK = jk;
            f.VF = vf;
            f.VK = vk;
        }));
        ASSERT_TRUE(datatest::insertRow<typename P::FMAST>(*this->session, [&](typename P::FMAST &f) {
            f.DINTERVAL = lower;
            f.GINTERVAL = lower + 1.99;
            f.F_ = 1.1;
        }));
    }

    void pairing(const char *barcode, const char *acs, const char *tattoo, const char *owner, qint32 on, double milk,
                 int rb)
    {
        ASSERT_TRUE(datatest::insertRow<typename P::UPARENO>(*this->session, [&](typename P::UPARENO &u) {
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
        ASSERT_TRUE(datatest::insertRow<typename P::KPROIZ>(*this->session, [&](typename P::KPROIZ &k) {
            k.ID = QString::fromLatin1(acs);
            k.SH_VLASNIKA = QStringLiteral("0001");
            k.GODINA = qint16(year);
            k.RBLAKT = qint16(number);
            k.STATUSL = QString::fromLatin1(status);
            k.PRIMEDBA = remark;
        }));
    }

    // A lactation of `days` days ended on `closedOn` (status "Z" closed), its
    // fat and protein in the program's percentages of `milk`.
    void closed(const char *acs, const char *owner, int year, int number, const char *status, qint32 closedOn,
                int days, double milk)
    {
        ASSERT_TRUE(datatest::insertRow<typename P::KPROIZ>(*this->session, [&](typename P::KPROIZ &k) {
            k.ID = QString::fromLatin1(acs);
            k.SH_VLASNIKA = QString::fromLatin1(owner);
            k.TETOVIR =
                column(QStringLiteral("SELECT TETOVIR FROM {Ovce} WHERE ACS = '%1'").arg(QString::fromLatin1(acs))).value(0);
            k.GODINA = qint16(year);
            k.RBLAKT = qint16(number);
            k.STATUSL = QString::fromLatin1(status);
            k.DATUM = closedOn - days;
            k.DATUMZ = closedOn;
            k.DUZINA_LAK = qint16(days);
            k.MLEKA_KG = milk;
            k.MMKG = milk * (P::fat / 100);
            k.MM_PROC = P::fat;
            k.PROTKG = milk * (P::protein / 100);
            k.PROT_PROC = P::protein;
        }));
    }

    // A test day of `year` (0: the year of `on`), its fat and protein the program's.
    void testDay(const char *barcode, const char *acs, qint32 on, double milk, int year = 0,
                 const char *milking = "Jutro")
    {
        ASSERT_TRUE(datatest::insertRow<typename P::KMLEKO>(*this->session, [&](typename P::KMLEKO &k) {
            k.BCODE = QString::fromLatin1(barcode);
            k.ID = QString::fromLatin1(acs);
            k.GODINA = qint16(year ? year : QDate(core::dateOf(on)).year());
            k.DATUM = on;
            k.SVEGA = milk;
            k.MM_PROC = P::fat;
            k.PROT_PROC = P::protein;
            k.JV = QString::fromUtf8(milking);
        }));
    }

    void run(const QString &sql)
    {
        data::Statement st(*this->session, sql);
        ASSERT_TRUE(st.exec()) << sql.toStdString();
    }

    // Each row of `sql`, its values trimmed and joined by '|'.
    QStringList column(const QString &sql)
    {
        QStringList out;
        data::Statement st(*this->session, sql);
        EXPECT_TRUE(st.exec()) << sql.toStdString();
        while (st.next()) {
            QStringList row;
            for (int i = 0; i < st.columnCount(); ++i)
                row << st.value(i).toString().trimmed();
            out << row.join(QLatin1Char('|'));
        }
        return out;
    }

    // A file of the test's folder, each line in Latin-1 ended by CR LF.
    QString writeFile(const QString &name, const QStringList &lines)
    {
        const QString path = this->folder.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QString &l : lines)
            f.write(l.toLatin1() + "\r\n");
        return path;
    }
};

} // namespace flockmilktest
