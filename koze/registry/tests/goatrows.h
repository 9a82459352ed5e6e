#pragma once
// The register's tests over rows of their own: goats and kidding rows added
// as a test needs them, and the rows a statement reads back as text.

#include "registerfixture.h"

#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PJAG.h"

#include "koze_dict/dictionary.h"

#include "platform/data/exec.h"
#include "platform/data/statement.h"
#include "platform/data/tabledef.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace koze_registry_test {

class GoatRowsTest : public RegisterTest
{
protected:
    void addGoat(const QString &acs, const QString &tattoo, const QString &owner, const QString &sex = QString(),
                  const std::function<void(koze::Ovce &)> &more = {})
    {
        ASSERT_TRUE(datatest::insertRow<koze::Ovce>(*session, [&](koze::Ovce &o) {
            o.ACS = acs;
            o.TETOVIR = tattoo;
            o.SH_VLASNIKA = owner;
            o.POL = sex;
            if (more)
                more(o);
        }));
    }
    // A kidding row of owner "0001", numbered on from 1 (RECNO).
    void addKid(const std::function<void(koze::PJAG &)> &fill)
    {
        ASSERT_TRUE(datatest::insertRow<koze::PJAG>(*session, [&](koze::PJAG &p) {
            p.RECNO = QString::number(++m_kids);
            p.SH_VLASNIKA = QStringLiteral("0001");
            fill(p);
        }));
    }
    void exec(const QString &sql)
    {
        const data::Result r = data::exec(*session, sql);
        ASSERT_TRUE(r) << sql.toStdString() << ": " << r.text().toStdString();
    }

    // Every statement of `event` on `table` fails from now on; with `when`
    // (a condition over NEW or OLD), only for the rows it holds for.
    void failOn(const QString &table, const QString &event, const QString &when = {})
    {
        const QString condition = when.isEmpty() ? QString() : u" WHEN ("_s + when + u')';
        const int n = ++m_triggers;
        if (isPostgres()) {
            exec(u"CREATE OR REPLACE FUNCTION pg_temp.ot_fail_now() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'forced'; "
                 "END $$ LANGUAGE plpgsql"_s);
            exec(u"CREATE TRIGGER ot_fail_%1 BEFORE %2 ON {%3} FOR EACH ROW%4 EXECUTE FUNCTION pg_temp.ot_fail_now()"_s
                     .arg(n)
                     .arg(event, table, condition));
        } else {
            const data::TableDef *t = koze::dictionary().table(table.toLatin1().constData());
            exec(u"CREATE TRIGGER ot_fail_%1 BEFORE %2 ON %3%4 BEGIN SELECT RAISE(ABORT, 'forced'); END"_s.arg(n).arg(
                event, QString::fromLatin1(t->sqlName), condition));
        }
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
    int m_kids = 0;
    int m_triggers = 0;   // the triggers failOn() made, each named by its number
};

} // namespace koze_registry_test
