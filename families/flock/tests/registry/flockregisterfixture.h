#pragma once
// The register's windows on each engine for a small-ruminant program's
// tests, written once over the program's traits P (RegistryTraitsOf): its
// engine test (Engine), its name (name, which also names its INI file), its
// register's procedures (registerProcedures), its dictionary (dictionary()) and its register and
// births tables (Animal, Birth). RegisterFixture holds the windows' world of
// the family (families/flock/tests/frame/flockwindowsfixture.h) with the
// register's procedures, called as the frame calls them;
// RowsFixture adds the animals and birth rows a test needs, reads the rows of
// a statement back as text and makes statements fail on purpose.

#include "families/flock/tests/frame/flockwindowsfixture.h"

#include "platform/data/exec.h"
#include "platform/data/statement.h"
#include "platform/data/tabledef.h"
#include "platform/data/tests/support/dictionarytest.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QMap>

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace flockregistrytest {

// A program's traits for the register's tests: what every test takes from the
// program (Program: its ProgramTraits) with its register's procedures.
template<class Program, void (*registerRegistry)(ui::ProcedureRegistry &)>
struct RegistryTraitsOf : Program
{
    static void registerProcedures(ui::ProcedureRegistry &registry) { registerRegistry(registry); }
};

template<class P>
class RegisterFixture : public flockframetest::WindowsFixture<P>
{
protected:
    void SetUp() override
    {
        P::Engine::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        this->openWindows(&P::registerProcedures, 1366, 768);
    }

    void TearDown() override
    {
        this->closeWindows();
        P::Engine::TearDown();
    }

    // Calls the procedure `name` as the register's caller does and acts once on its window W.
    template<class W>
    ui::ResponseCode callWindow(const QString &name, ui::RequestCode request, const std::function<void(W &)> &act)
    {
        return this->template callAs<W>(QStringLiteral("Frame"), name, request, act);
    }
};

template<class P>
class RowsFixture : public RegisterFixture<P>
{
protected:
    using Animal = typename P::Animal;
    using Birth = typename P::Birth;

    void addAnimal(const QString &acs, const QString &tattoo, const QString &owner, const QString &sex = QString(),
                   const std::function<void(Animal &)> &more = {})
    {
        ASSERT_TRUE(datatest::insertRow<Animal>(*this->session, [&](Animal &o) {
            o.ACS = acs;
            o.TETOVIR = tattoo;
            o.SH_VLASNIKA = owner;
            o.POL = sex;
            if (more)
                more(o);
        }));
    }

    // A birth row of owner "0001", numbered on from 1 (RECNO).
    void addBirth(const std::function<void(Birth &)> &fill)
    {
        ASSERT_TRUE(datatest::insertRow<Birth>(*this->session, [&](Birth &p) {
            p.RECNO = QString::number(++m_births);
            p.SH_VLASNIKA = QStringLiteral("0001");
            fill(p);
        }));
    }

    // The rows of `sql`, each one's columns joined by "/" (NULL as empty).
    QStringList rows(const QString &sql)
    {
        data::Statement st(*this->session, sql);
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

    void exec(const QString &sql)
    {
        const data::Result r = data::exec(*this->session, sql);
        ASSERT_TRUE(r) << sql.toStdString() << ": " << r.text().toStdString();
    }

    // The colours of each row of the list `name` (opened as the menu opens
    // it), by the row's first column.
    QMap<QString, ui::RowColours> rowColoursOf(const QString &name)
    {
        QMap<QString, ui::RowColours> out;
        this->template callWindow<ui::ListWindow>(name, ui::RequestCode::None, [&](ui::ListWindow &w) {
            for (int i = 0; i < w.list()->rowCount(); ++i)
                out.insert(w.list()->row(i)->texts.value(0).trimmed(), w.list()->row(i)->colours);
        });
        return out;
    }

    // Every statement of `event` on `table` fails from now on; with `when`
    // (a condition over NEW or OLD), only for the rows it holds for, until
    // allowStatements(table).
    void failOn(const QString &table, const QString &event, const QString &when = {})
    {
        this->refuseStatements(table, event, when, QStringLiteral("forced"));
    }

private:
    int m_births = 0;
};

} // namespace flockregistrytest
