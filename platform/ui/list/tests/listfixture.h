#pragma once
// A shell and a database of its own for each list test: the process-wide
// managers on a scratch INI file, a session on SQLite in a scratch folder with
// districts, places and notes, a frame whose MDI area holds the lists, a stub
// form "UpdateMesta" that writes through the relation manager, and every
// message box answered and recorded.

#include "listtest_dict/dictionary.h"
#include "listtest_dict/tables/BELESKE.h"
#include "listtest_dict/tables/MESTA.h"
#include "listtest_dict/tables/OKRUZI.h"

#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recorddelete.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

#include <gtest/gtest.h>

#include <memory>

// Readable failures.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

namespace listtest_support {

using namespace listtest;

inline const char *const kPlaceNames[] = {
    "Mesto 01", "Mesto 02", "Čačak", "Šabac", "Žabalj", "Đala", "Zrenjanin", "Cerovac", "Ćuprija", "Mesto 10",
    "Mesto 11", "Mesto 12", "Mesto 13", "Mesto 14", "Mesto 15", "Mesto 16", "Mesto 17", "Mesto 18", "Mesto 19",
    "Mesto 20", "Mesto 21", "Mesto 22", "Mesto 23", "Mesto 24", "Mesto 25", "Mesto 26", "Mesto 27", "Mesto 28",
    "Mesto 29", "Mesto 30"};

class ListFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.isValid());
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        state->setProgramName(QStringLiteral("Krave"));
        state->setUserName(QStringLiteral("tester"));
        ini = std::make_unique<ui::IniManager>(scratch.filePath(QStringLiteral("Krave.INI")));
        settings = databaseSettings();
        settings.dataFolder = scratch.path();
        session = std::make_shared<data::Session>(listtest::dictionary(), settings);
        ASSERT_TRUE(session->connect());
        fill();
        registerStubForm();
        frame = std::make_unique<ui::Frame>(ui::FrameDeclaration{}, registry);
        frame->resize(900, 700);
        frame->open();
    }

    // The database the test works on: a fresh SQLite one in `scratch`.
    virtual data::ConnectionSettings databaseSettings() const
    {
        data::ConnectionSettings s = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
        s.setOrganisation(1);
        return s;
    }

    void TearDown() override
    {
        frame.reset();
        QApplication::processEvents();
        session.reset();
        ini.reset();
        state.reset();
        errors.reset();
    }

    void fill()
    {
        auto &okr = session->access<OKRUZI>();
        ASSERT_TRUE(okr.open());
        for (int i = 1; i <= 3; ++i) {
            okr.clearBuffer();
            session->record<OKRUZI>().SIFRA = qint16(i);
            session->record<OKRUZI>().NAZIV = QStringLiteral("Okrug %1").arg(i);
            ASSERT_TRUE(okr.insert());
        }
        auto &mes = session->access<MESTA>();
        ASSERT_TRUE(mes.open());
        ASSERT_TRUE(session->begin());
        for (int i = 1; i <= 30; ++i) {
            mes.clearBuffer();
            MESTA &m = session->record<MESTA>();
            m.SIFRA = QStringLiteral("M%1").arg(i, 2, 10, QLatin1Char('0'));
            m.NAZIV = QString::fromUtf8(kPlaceNames[i - 1]);
            m.OKRUG = qint16(i == 30 ? 9 : i % 3 + 1);
            m.SMOTRA = core::dayNumber(2024, 1, i);
            m.BROJ = i;
            ASSERT_TRUE(mes.insert());
        }
        auto &bel = session->access<BELESKE>();
        ASSERT_TRUE(bel.open());
        for (int i = 0; i < 3; ++i) {
            bel.clearBuffer();
            session->record<BELESKE>().MESTO = QStringLiteral("M01");
            session->record<BELESKE>().TEKST = QStringLiteral("beleška %1").arg(i);
            ASSERT_TRUE(bel.insert());
        }
        ASSERT_TRUE(session->commit());
    }

    // "UpdateMesta": insert and change apply `edit` to the record buffer and
    // write through the relation manager; delete runs the delete protocol.
    void registerStubForm()
    {
        registry.add(QStringLiteral("UpdateMesta"), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                     [this](const ui::ProcedureCall &call) {
                         ++formCalls;
                         lastRequest = call.request;
                         data::Session &s = *call.session;
                         data::TableRelations &rel = s.relations<MESTA>();
                         seenSifra = s.record<MESTA>().SIFRA;
                         switch (call.request) {
                         case ui::RequestCode::Insert:
                         case ui::RequestCode::Change: {
                             if (edit)
                                 edit(s.record<MESTA>());
                             const data::Result r = call.request == ui::RequestCode::Insert ? rel.insert() : rel.update();
                             return r ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
                         }
                         case ui::RequestCode::Delete:
                             return ui::deleteRecord(rel) == ui::DeleteOutcome::Deleted ? ui::ResponseCode::Completed
                                                                                        : ui::ResponseCode::Cancelled;
                         default:
                             return ui::ResponseCode::Completed;
                         }
                     });
    }

    ui::ProcedureCall call(const QString &name, ui::RequestCode request = ui::RequestCode::None)
    {
        ui::ProcedureCall c;
        c.name = name;
        c.request = request;
        c.session = session;
        c.frame = frame.get();
        if (request != ui::RequestCode::None)
            c.caller = frame.get();   // called: modal to its caller
        return c;
    }

    // Opens a list in the frame's MDI area (it stays open; the frame closes it).
    ui::ListWindow *open(ui::ListWindow *window)
    {
        window->execute();
        QApplication::processEvents();
        return window;
    }

    static QStringList column(const ui::RecordListView &list, int column)
    {
        QStringList out;
        for (int i = 0; i < list.rowCount(); ++i)
            out << list.row(i)->texts.value(column);
        return out;
    }
    static QString currentText(const ui::RecordListView &list, int column = 0)
    {
        return list.current() ? list.current()->texts.value(column) : QString();
    }
    // Types text into a widget, Serbian letters too (one key press per character).
    static void type(QWidget *widget, const QString &text)
    {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, int(c.toUpper().unicode()), Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
            QKeyEvent release(QEvent::KeyRelease, int(c.toUpper().unicode()), Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &release);
        }
    }
    static void click(ui::ListWindow *w, const char *button)
    {
        QPushButton *b = w->button(QString::fromLatin1(button));
        ASSERT_TRUE(b) << button;
        ASSERT_TRUE(b->isEnabled()) << button;
        b->click();
    }
    qint64 count(const data::TableDef &table)
    {
        qint64 n = 0;
        EXPECT_TRUE(session->access(table).count({}, {}, &n));
        return n;
    }

    QTemporaryDir scratch;
    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    data::ConnectionSettings settings;
    std::shared_ptr<data::Session> session;
    ui::ProcedureRegistry registry;
    ui::MessageRecorder messages;
    std::unique_ptr<ui::Frame> frame;

    int formCalls = 0;
    ui::RequestCode lastRequest = ui::RequestCode::None;
    QString seenSifra;
    std::function<void(MESTA &)> edit;
};

} // namespace listtest_support
