#pragma once
// A frame, a registry with Krave's code lists and a scratch SQLite database
// for each test; every message box answered and recorded.
#include "krave/codelists/procedures.h"

#include "krave_dict/dictionary.h"
#include "krave_dict/owners.h"
#include "krave_dict/register.h"
#include "krave_dict/transfer.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

namespace codelisttest {


// The open window of a procedure, if any.
inline ui::WindowController *openWindow(const QString &name)
{
    for (QWidget *top : QApplication::topLevelWidgets())
        for (ui::WindowController *c : top->findChildren<ui::WindowController *>())
            if (c->procedureName() == name && c->isOpen())
                return c;
    return nullptr;
}

// Acts on the window of `name` as soon as it is open (it may be modal: the
// caller's click returns only when it has ended).
inline void whenOpen(const QString &name, std::function<void(ui::WindowController &)> act)
{
    auto *poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, name, act] {
        QPointer<ui::WindowController> w = openWindow(name);
        if (!w)
            return;
        poll->stop();
        poll->deleteLater();
        act(*w);
    });
    poll->start();
}

class CodeListsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.isValid());
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        ini = std::make_unique<ui::IniManager>(scratch.filePath(QStringLiteral("Krave.INI")));
        settings = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
        settings.setOrganisation(1);
        settings.dataFolder = scratch.path();
        session = std::make_shared<data::Session>(krave::dictionary(), settings);
        ASSERT_TRUE(session->connect());
        krave::registerCodeListProcedures(registry);
        registry.setSessionFactory([this](const QString &) { return session; });
        frame = std::make_unique<ui::Frame>(ui::FrameDeclaration{}, registry);
        frame->resize(900, 700);
        frame->open();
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

    ui::ListWindow *start(const QString &name)
    {
        frame->startProcedure(name);
        QApplication::processEvents();
        return qobject_cast<ui::ListWindow *>(frame->activeController());
    }

    void exec(const QString &sql, const QVariantMap &values = {})
    {
        data::Statement s(*session, sql);
        for (auto it = values.begin(); it != values.end(); ++it)
            s.bind(it.key(), it.value());
        const data::Result r = s.exec();
        ASSERT_TRUE(r) << sql.toStdString() << ": " << r.text().toStdString();
    }
    QStringList rows(const QString &sql)
    {
        data::Statement s(*session, sql);
        EXPECT_TRUE(s.exec());
        QStringList out;
        while (s.next())
            out << s.value(0).toString() + QLatin1Char('|') + s.value(1).toString();
        return out;
    }
    void open(const data::TableDef &t)
    {
        ASSERT_TRUE(session->access(t).open());
        session->access(t).close();
    }
    static bool enter(ui::FormWindow &form, const QString &prompt, const QString &text)
    {
        ui::FormField *f = form.fieldByPrompt(prompt);
        EXPECT_TRUE(f) << prompt.toStdString();
        if (!f)
            return false;
        f->typeText(text);
        return f->accept();
    }
    static QStringList column(const ui::RecordListView &list, int c)
    {
        QStringList out;
        for (int i = 0; i < list.rowCount(); ++i)
            out << list.row(i)->texts.value(c);
        return out;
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
};

} // namespace codelisttest
