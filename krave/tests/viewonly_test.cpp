// A user marked "Samo pregled" only looks: every registered procedure, started
// by him and driven as far as its windows' OK buttons and a "yes" to every
// question take it, leaves every table of the organisation and the central
// databases as it was. A procedure that changes them is refused before it
// asks or shows anything. The procedures are read from the registry, so one
// added later is walked here without a new test.

#include "kravewindows.h"
#include "windowsweep.h"

#include "common/frame/framerights.h"
#include "krave_dict/dictionary.h"
#include "platform/data/connection.h"
#include "platform/data/tabledef.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formaccess.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/tests/support/windowdriver.h"

#include <QtCore/QCryptographicHash>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtCore/QSet>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QPushButton>

namespace {

using namespace Qt::StringLiterals;
using uitest::RegisteredWindow;

class ViewOnlyUser : public kravetest::KraveWindows
{
protected:
    void SetUp() override
    {
        KraveWindows::SetUp();
        if (HasFatalFailure())
            return;
        ui::setFormAccessCheck(&common::formAccess);
        // The rows the program keeps whatever its users do (the locked
        // periods' list, an administrator's, makes its rows when missing), as a
        // running program has them.
        logIn(false, true);
        callAndPressOk(QStringLiteral("BrowseZPER"), ui::RequestCode::Select);
        logIn(true);
        // Every question answered with its first button ("Da", "DA", "&Yes", "&OK").
        messages->setAnswer(1);
    }

    void TearDown() override
    {
        ui::setFormAccessCheck({});
        KraveWindows::TearDown();
    }

    void logIn(bool readOnly, bool administrator = false)
    {
        ui::Login login;
        login.user = QStringLiteral("1");
        login.confirmed = true;
        login.administrator = administrator;
        login.readOnly = readOnly;
        state->setLogin(login);
    }

    // Every stored table of the organisation's and the central databases
    // that holds rows (work tables aside), each as its row count and a digest
    // of its rows, one a line.
    std::string tables()
    {
        QStringList out;
        data::Connection &c = session->connection();
        const data::Dictionary &dictionary = krave::dictionary();
        for (int i = 0; i < dictionary.tableCount; ++i) {
            const data::TableDef &t = *dictionary.tables[i];
            if (t.kind != data::TableKind::Sql || t.workTable || !t.sqlName || t.aliasOf >= 0)
                continue;
            const QString connection = QString::fromLatin1(t.connection);
            const QString name = QString::fromLatin1(t.sqlName);
            // The tables whose rows only serve the reports' statements (the
            // calendar of days among them) are work, not data.
            if (QStringList{u"AAA"_s, u"DANI"_s, u"PSPLOD"_s}.contains(name, Qt::CaseInsensitive))
                continue;
            if (!c.tableExists(connection, name))
                continue;
            QSqlQuery q = c.query();
            if (!q.exec(QStringLiteral("SELECT * FROM %1").arg(c.tableName(connection, name)))) {
                out << name + QStringLiteral(": unreadable");
                continue;
            }
            QStringList rows;
            // The columns counted once: a record of the row's fields is made
            // anew at every call.
            const int columns = q.record().count();
            while (q.next()) {
                QStringList values;
                for (int f = 0; f < columns; ++f)
                    values << q.value(f).toString();
                rows << values.join(u'|');
            }
            if (rows.isEmpty())
                continue;   // a table made by its first opening holds nothing yet
            rows.sort();
            out << QStringLiteral("%1: %2 rows %3")
                       .arg(name)
                       .arg(rows.size())
                       .arg(QString::fromLatin1(
                           QCryptographicHash::hash(rows.join(u'\n').toUtf8(), QCryptographicHash::Sha1).toHex()));
        }
        return out.join(u'\n').toStdString();
    }

    // The OK of a window, when it shows an enabled one.
    static QPushButton *okButton(QWidget *window)
    {
        for (QPushButton *b : window->findChildren<QPushButton *>()) {
            QString text = b->text();
            text.remove(u'&');
            if (b->isVisible() && b->isEnabled() && text.trimmed().compare(QLatin1String("OK"), Qt::CaseInsensitive) == 0)
                return b;
        }
        return nullptr;
    }

    // Calls `name` as another window would and goes on as a user would: each
    // window that opens gets its OK pressed once (a window that OK leaves
    // open, and one without an OK, is closed as Esc would). Answers the
    // captions of the windows that opened.
    QStringList callAndPressOk(const QString &name, ui::RequestCode request)
    {
        QSet<QWidget *> before;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible())
                before.insert(w);
        }
        QStringList opened;
        QSet<QWidget *> pressed;
        QSet<QWidget *> running;   // windows whose OK has not returned yet: left alone
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget *top = QApplication::activeModalWidget();
            if (!top || before.contains(top) || running.contains(top)) {
                top = nullptr;
                for (QWidget *w : QApplication::topLevelWidgets()) {
                    if (w->isVisible() && !before.contains(w) && !running.contains(w))
                        top = w;
                }
            }
            if (!top)
                return;
            if (!pressed.contains(top)) {
                pressed.insert(top);
                opened << top->windowTitle();
                // A window that opens another at each OK is pressed a few times only.
                QPushButton *ok = opened.size() <= 20 ? okButton(top) : nullptr;
                // Pressed from the event loop, so that what OK opens is driven by this poll too.
                if (ok) {
                    QTimer::singleShot(0, ok, [&running, top, ok] {
                        running.insert(top);
                        ok->click();
                        running.remove(top);
                    });
                    return;
                }
            }
            if (auto *dialog = qobject_cast<QDialog *>(top))
                dialog->reject();
            else
                top->close();
        });
        poll.start();
        ui::ProcedureCall caller;
        caller.name = QStringLiteral("Test");
        caller.session = session;
        ui::ProcedureRegistry::program().call(name, request, caller, nullptr);
        poll.stop();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return opened;
    }

    QStringList shownTexts() const
    {
        return uitest::messageTexts(*messages);
    }
};

class EveryProcedure : public ViewOnlyUser, public ::testing::WithParamInterface<RegisteredWindow>
{
};

TEST_P(EveryProcedure, WritesNothingForAViewOnlyUser)
{
    const RegisteredWindow &w = GetParam();
    const std::string before = tables();
    ASSERT_FALSE(before.empty());
    const qsizetype shown = messages->messages().size();
    const QStringList opened = callAndPressOk(w.name, uitest::firstRequest(w.kind));
    EXPECT_EQ(tables(), before) << "shown: " << shownTexts().join(u'|').toStdString();

    // One that writes is refused before it asks or shows anything.
    const ui::ProcedureInfo *info = ui::ProcedureRegistry::program().find(w.name);
    ASSERT_TRUE(info);
    if (info->data == ui::DataUse::Writes) {
        EXPECT_EQ(shownTexts().mid(shown), QStringList{ui::formAccessRefusedText()});
        EXPECT_TRUE(opened.isEmpty()) << opened.join(u'|').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Krave, EveryProcedure,
                         ::testing::ValuesIn(uitest::registeredWindows(&kravetest::registerEverything)),
                         uitest::windowTestName);

// The windows that change data without a form: refused to a user who only
// looks, before any window or question; an ordinary user still reaches them.
TEST_F(ViewOnlyUser, ChangesWithoutAFormAreRefusedBeforeTheyAskAnything)
{
    const char *const procedures[] = {"PromenaCS", "VratiIzlucenaGrla", "SpajanjeHFiRHF", "UpisHIDova",
                                      "UpisHIDBrojeva", "KorekcijaMesta", "UpisIDMajki"};
    for (const char *name : procedures) {
        SCOPED_TRACE(name);
        for (const bool readOnly : {true, false}) {
            logIn(readOnly);
            const qsizetype shown = messages->messages().size();
            messages->setAnswer(2);   // the ordinary user says no to the questions
            bool opened = false;
            callAndVisit(QString::fromLatin1(name), ui::RequestCode::None, [&](QWidget *) { opened = true; });
            const QStringList texts = shownTexts().mid(shown);
            if (readOnly) {
                EXPECT_EQ(texts, QStringList{ui::formAccessRefusedText()});
                EXPECT_FALSE(opened);
            } else {
                EXPECT_FALSE(texts.contains(ui::formAccessRefusedText()));
                EXPECT_TRUE(opened || !texts.isEmpty()) << "the procedure neither opened nor asked";
            }
        }
    }
}

// A list edited in place has no form to refuse a change: it stays read-only
// for a user who only looks, and offers no Insert or Delete.
TEST_F(ViewOnlyUser, ListEditedInPlaceStaysReadOnly)
{
    for (const bool readOnly : {true, false}) {
        SCOPED_TRACE(readOnly ? "view-only" : "ordinary user");
        logIn(readOnly);
        bool looked = false;
        callAndVisit(QStringLiteral("BrowseRemark"), ui::RequestCode::None, [&](QWidget *window) {
            auto *insert = window->findChild<QPushButton *>(QStringLiteral("insert"));
            auto *remove = window->findChild<QPushButton *>(QStringLiteral("delete"));
            if (!insert || !remove)
                return;
            looked = true;
            EXPECT_EQ(insert->isEnabled(), !readOnly);
            insert->click();
        });
        EXPECT_TRUE(looked);
    }
}

} // namespace
