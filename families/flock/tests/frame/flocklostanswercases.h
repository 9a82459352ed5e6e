#pragma once
// A form's save whose answer the lost PostgreSQL connection took while the
// server stored it (the commit went through, the reply did not): found
// stored on the connection made again, it is told at once, in the form that
// saved it, and the row is stored once. The loss is made by a trigger on the
// form's table that has another connection store the row (through dblink)
// and then ends its own session, as a server restart between the commit and
// its answer would. Each program's lostanswer_test.cpp runs the forms of
// both programs over its own engine test (PostgreSQL only).
//
// LostAnswerFixture<Engine>: Engine is the program's engine test; the
// program's procedures are registered by `registerAll`, given to
// setUpWith(). Another fixture's form takes the trigger through
// storeThenCutOff() and allowAgain() and the notice through foundStored().

#include "platform/core/daynumber.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/data/tests/support/enginetest.h"
#include "platform/data/tests/support/lostanswer.h"
#include "platform/ui/tests/support/procedurewindows.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace flocktest {

// The lost answer made on the server and the notice of a save found stored.
using lostanswertest::allowAgain;
using lostanswertest::foundStored;
using lostanswertest::hasDblink;
using lostanswertest::raw;
using lostanswertest::storeThenCutOff;

// One form of the table: its procedure, the label of its table, what is
// typed into it before OK, and whether OK closes it (a form that goes on
// with the next row stays open).
struct LostAnswerForm
{
    const char *procedure;
    const char *table;
    std::function<void(ui::FormWindow &)> type;
    bool closes = true;
};

// Types `text` into the field shown as `prompt` and leaves it.
inline void typeInto(ui::FormWindow &form, const char *prompt, const QString &text)
{
    ui::FormField *field = form.fieldByPrompt(QString::fromUtf8(prompt));
    ASSERT_NE(field, nullptr) << prompt;
    field->typeText(text);
    ASSERT_TRUE(field->accept()) << prompt << ": " << text.toStdString();
}

// The forms of both programs whose own save writes the row: the animal, the
// herd-book request, the pedigree order, the birth (of the parents that
// addParents() stores) and the milk sample (`animalPrompt`: the program's
// word for the animal, its tattoo's prompt).
inline std::vector<LostAnswerForm> lostAnswerForms(const QString &animalPrompt)
{
    return {
        {"UpdateOvce", "Ovce",
         [](ui::FormWindow &form) {
             typeInto(form, "TETOVIR", QStringLiteral("T900"));
             typeInto(form, "ACS", QStringLiteral("RS900900"));
         }},
        {"UpdateZAHTEVHB", "ZAHTEVHB", [](ui::FormWindow &form) { typeInto(form, "Broj:", QStringLiteral("7")); }},
        {"UpdatePEDO_N", "PEDO_N", [](ui::FormWindow &) {}},
        {"UpdateJagnjenja", "PJAG",
         [](ui::FormWindow &form) {
             typeInto(form, "TETOVIR", QStringLiteral("J900"));
             typeInto(form, "ACS", QStringLiteral("RS800800"));
             typeInto(form, "DATUM", QStringLiteral("15/03/25"));
             typeInto(form, "ID MAJKE:", QStringLiteral("RSM1"));
             typeInto(form, "IDO:", QStringLiteral("RSO1"));
         }},
        // The sample goes on with the next one: the form stays open.
        {"UpdateUPARENO", "UPARENO",
         [animalPrompt](ui::FormWindow &form) { typeInto(form, animalPrompt.toUtf8().constData(), QStringLiteral("M1")); },
         false},
    };
}

template<class Engine>
class LostAnswerFixture : public Engine
{
protected:
    void setUpWith(const QString &program, const std::function<void(ui::ProcedureRegistry &)> &registerAll)
    {
        Engine::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        if (!this->isPostgres())
            GTEST_SKIP() << "a lost server connection is PostgreSQL's";
        // The other connection that stores the row is dblink's; the server's
        // contrib modules hold it.
        if (!hasDblink(*this->session))
            GTEST_SKIP() << "the server has no dblink: the lost answer's test skipped";
        windows = std::make_unique<uitest::ProcedureWindows>(this->folder.filePath(program + QStringLiteral(".INI")),
                                                             registerAll);
        shared = this->newSession();
        ASSERT_TRUE(shared->connect());
    }

    // The birth's dam RSM1 and sire RSO1 (tattoos M1 and O1), of the
    // program's animal record `Animal`.
    template<class Animal>
    void addParents()
    {
        for (const auto &[id, sex] : {std::pair{"RSM1", "Ž"}, std::pair{"RSO1", "M"}})
            datatest::insertRow<Animal>(*this->session, [&](Animal &r) {
                r.ACS = QString::fromUtf8(id);
                r.POL = QString::fromUtf8(sex);
                r.TETOVIR = QString::fromUtf8(id).right(2);
                r.DATUM = core::dayNumber(2020, 2, 1);
            });
    }

    void TearDown() override
    {
        shared.reset();
        windows.reset();
        Engine::TearDown();
    }

    qint64 count(const char *table)
    {
        const QStringList n = this->rows(QStringLiteral("SELECT COUNT(*) FROM {%1}").arg(QString::fromLatin1(table)));
        return n.isEmpty() ? -1 : n.first().toLongLong();
    }

    void storeThenCutOff(ui::FormWindow &form)
    {
        m_cutOff = form.access().sqlName();
        ASSERT_TRUE(flocktest::storeThenCutOff(*this->session, m_cutOff));
    }

    void allowAgain()
    {
        if (!m_cutOff.isEmpty()) {
            EXPECT_TRUE(flocktest::allowAgain(*this->session, m_cutOff));
        }
        m_cutOff.clear();
    }

    // Each form's save found stored is told once, before the form goes on,
    // and its row is stored once.
    void expectToldAtOnce(const std::vector<LostAnswerForm> &forms)
    {
        for (const LostAnswerForm &c : forms) {
            SCOPED_TRACE(c.procedure);
            const qint64 before = count(c.table);
            const QString told = foundStored(*shared);
            bool reached = false;
            EXPECT_TRUE(windows->call<ui::FormWindow>(
                QString::fromLatin1(c.procedure), ui::RequestCode::Insert, shared, [&](ui::FormWindow &form) {
                    reached = true;
                    c.type(form);
                    storeThenCutOff(form);
                    const qsizetype shown = windows->texts().size();
                    EXPECT_EQ(form.pressOk(), c.closes);
                    allowAgain();
                    const QStringList said = windows->texts().mid(shown);
                    EXPECT_EQ(said.count(told), 1) << "told once, at the save: " << said.join(QStringLiteral(" / ")).toStdString();
                    if (!c.closes)
                        form.pressCancel();
                }));
            EXPECT_TRUE(reached);
            EXPECT_EQ(count(c.table), before + 1) << "stored once";
            allowAgain();
        }
    }

    std::unique_ptr<uitest::ProcedureWindows> windows;
    std::shared_ptr<data::Session> shared;

private:
    QString m_cutOff;
};

} // namespace flocktest
