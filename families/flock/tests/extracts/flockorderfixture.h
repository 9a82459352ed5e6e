#pragma once
// The fixture of the extract-order tests the two small-ruminant programs
// share, over a program's traits T (see flockordercases.h): the program's
// engine test with its state, managers and a frame the extract procedures are
// called through; two places of two offices and six owners (two active keeping
// animals, one inactive, one keeping none, one of another office, one of a
// place that is not there); helpers that start a list procedure, put an order
// with its lines in the table and the buffer, find a check box by its text and
// press Ctrl+D in a list. Also the rows a program declares: a numbering step
// and a mark it clears.

#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/data/tests/support/dictionarytest.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/tests/support/windowdriver.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>

#include <gtest/gtest.h>

#include <memory>

namespace flockextracttest {

// One new order typed in the orders' form: its number, the scopes ticked
// ("CELA ROO" with its office, "CELA OOO"), and whether it is saved.
struct OrderStep
{
    const char16_t *number;
    bool office, organisation;
    int officeCode;
    bool saved;
};

// A mark the program clears from every animal: its procedure, the column it
// clears, the question (text and caption) and the answer after "Da".
struct ClearedMark
{
    const char16_t *procedure, *column, *question, *caption, *done;
};

template<class T>
class OrderFixture : public T::Engine
{
protected:
    using Engine = typename T::Engine;
    using IZVNAL = typename T::IZVNAL;
    using IZVSTAV = typename T::IZVSTAV;
    using MESTA = typename T::MESTA;
    using VLASNICI = typename T::VLASNICI;
    using Animal = typename T::Animal;
    using Engine::exec;
    using Engine::rows;

    void SetUp() override
    {
        using namespace Qt::StringLiterals;
        Engine::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        state->setProgramName(T::name);
        ini = std::make_unique<ui::IniManager>(this->folder.filePath(T::name + u".INI"_s));
        shared = std::shared_ptr<data::Session>(this->newSession().release());
        ASSERT_TRUE(shared->connect());
        T::registerExtracts(registry);
        frame = std::make_unique<ui::Frame>(ui::FrameDeclaration{}, registry);
        frame->resize(1366, 768);
        frame->open();
        data::Session &s = *shared;
        exec(u"INSERT INTO {Sluzbe} (SH_SLUZBE, NAZIV1) VALUES (7, 'ROO Sombor')"_s);
        exec(u"INSERT INTO {Sluzbe} (SH_SLUZBE, NAZIV1) VALUES (3, 'ROO Kula')"_s);
        datatest::insertRow<MESTA>(s, [](MESTA &m) { m.SH_MESTA = u"P1"_s; m.NAZIV = u"Sombor"_s; m.SH_SLUZBE = 7; });
        datatest::insertRow<MESTA>(s, [](MESTA &m) { m.SH_MESTA = u"P2"_s; m.NAZIV = u"Kula"_s; m.SH_SLUZBE = 3; });
        const struct { const char16_t *code, *place; int keeps, inactive; } owners[] = {
            {u"0001", u"P1", 1, 0}, {u"0002", u"P1", 1, 0},
            {u"0003", u"P1", 1, 1},     // inactive
            {u"0004", u"P1", 0, 0},     // keeps none of the program's animals
            {u"0005", u"P2", 1, 0},     // another office
            {u"0006", u"P9", 1, 0},     // a place that is not there
        };
        for (const auto &o : owners)
            datatest::insertRow<VLASNICI>(s, [&](VLASNICI &v) {
                v.SH_VLASNIKA = QString::fromUtf16(o.code);
                v.IME = u"Vlasnik "_s + QString::fromUtf16(o.code);
                v.SH_MESTA = QString::fromUtf16(o.place);
                v.BPG = u"BPG"_s + QString::fromUtf16(o.code);
                v.OVCEKOZE = quint8(o.keeps);
                v.NEAKTIVAN = quint8(o.inactive);
            });
    }
    void TearDown() override
    {
        frame.reset();
        QApplication::processEvents();
        ui::MessageBox::setResponder({});
        shared.reset();
        ini.reset();
        state.reset();
        errors.reset();
        Engine::TearDown();
    }

    ui::ListWindow *start(const QString &name)
    {
        ui::ProcedureCall c;
        c.name = name;
        c.session = shared;
        c.frame = frame.get();
        registry.find(name)->entry(c);
        return uitest::lastListInFrame(*frame);
    }

    struct Line
    {
        QString owner;
        int animals = 0;
        QString code = {};
        int certified = 0;
        qint32 certifiedOn = 0;
    };
    // An order in the table and in the buffer, with its lines.
    void order(qint32 number, const QString &kind, const QList<Line> &lines)
    {
        datatest::insertRow<IZVNAL>(*shared, [&](IZVNAL &o) {
            o.BROJ = number;
            o.VRSTA = kind;
            o.DATUM = core::dayNumber(2025, 8, 20);
        });
        for (const Line &l : lines)
            datatest::insertRow<IZVSTAV>(*shared, [&](IZVSTAV &z) {
                z.BROJ = number;
                z.SH_VLASNIKA = l.owner;
                z.BROJ_GRLA = qint16(l.animals);
                z.KOD = l.code;
                z.OVEREN = quint8(l.certified);
                z.DATUM_OVERE = l.certifiedOn;
            });
        IZVNAL &o = shared->record<IZVNAL>();
        o.BROJ = number;
        ASSERT_TRUE(shared->access<IZVNAL>().open());
        ASSERT_TRUE(shared->access<IZVNAL>().fetch(IZVNAL::Key::PO_BROJU));
    }

    static QCheckBox *box(ui::FormWindow &form, const QString &text)
    {
        for (QCheckBox *b : form.window()->findChildren<QCheckBox *>())
            if (b->text() == text)
                return b;
        return nullptr;
    }

    static void pressCtrlD(ui::ListWindow &w)
    {
        using namespace Qt::StringLiterals;
        for (QShortcut *key : w.window()->findChildren<QShortcut *>())
            if (key->key() == QKeySequence(u"Ctrl+D"_s))
                emit key->activated();
    }

    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    std::shared_ptr<data::Session> shared;
    ui::ProcedureRegistry registry;
    std::unique_ptr<ui::Frame> frame;
};

} // namespace flockextracttest
