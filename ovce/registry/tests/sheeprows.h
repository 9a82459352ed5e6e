#pragma once
// The register's tests over rows of their own: sheep and lambing rows added
// as a test needs them, and the rows a statement reads back as text.

#include "registerfixture.h"

#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"

#include "platform/data/statement.h"

#include <functional>

namespace ovce_registry_test {

class SheepRowsTest : public RegisterTest
{
protected:
    void addSheep(const QString &acs, const QString &tattoo, const QString &owner, const QString &sex = QString(),
                  const std::function<void(ovce::Ovce &)> &more = {})
    {
        ASSERT_TRUE(datatest::insertRow<ovce::Ovce>(*session, [&](ovce::Ovce &o) {
            o.ACS = acs;
            o.TETOVIR = tattoo;
            o.SH_VLASNIKA = owner;
            o.POL = sex;
            if (more)
                more(o);
        }));
    }
    // A lambing row of owner "0001", numbered on from 1 (RECNO).
    void addLamb(const std::function<void(ovce::PJAG &)> &fill)
    {
        ASSERT_TRUE(datatest::insertRow<ovce::PJAG>(*session, [&](ovce::PJAG &p) {
            p.RECNO = QString::number(++m_lambs);
            p.SH_VLASNIKA = QStringLiteral("0001");
            fill(p);
        }));
    }
    // The rows of `sql`, each one's columns joined by "/" (NULL as empty).
    QStringList rows(const QString &sql)
    {
        data::Statement st(*session, sql);
        QStringList out;
        EXPECT_TRUE(st.exec()) << sql.toStdString();
        while (st.next()) {
            QStringList row;
            for (int c = 0; c < st.columnCount(); ++c)
                row << st.value(c).toString().trimmed();
            out << row.join(u'/');
        }
        return out;
    }

private:
    int m_lambs = 0;
};

} // namespace ovce_registry_test
