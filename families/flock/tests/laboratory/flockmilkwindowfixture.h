#pragma once
// A flock program's milk recording windows on each engine: a frame of
// 1366x768 over the registered procedures, a session of the windows' own,
// recorded messages. `Base` is the program's milk fixture; W names the
// program (program()), registers its procedures (registerProcedures) and
// gives its windows' shared state (windowState()), set to owner 0001 and the
// control day of 20 March 2024.

#include "families/flock/laboratory/seasonwindows.h"
#include "families/flock/tests/laboratory/flockmilkfixture.h"

#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "checkedpages.h"
#include "framewindowstest.h"
#include "windowdriver.h"

#include "platform/core/dataroot.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

namespace flockmilktest {

template<class Base, class W>
class MilkWindowTest : public uitest::FrameWindowsTest<Base>
{
protected:
    using Windows = uitest::FrameWindowsTest<Base>;
    using Windows::frame;
    using Windows::messages;
    using Windows::registry;
    using Windows::windows;

    void SetUp() override
    {
        Base::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        this->openManagers(W::program());
        if (this->HasFatalFailure())
            return;
        W::registerProcedures(registry);
        this->openFrame(1366, 768);
        flock::laboratory::SeasonWindowState &m = W::windowState();
        m.owner = QStringLiteral("0001");
        m.controlDate = day(2024, 3, 20);
    }

    void TearDown() override
    {
        this->closeWindows();
        Base::TearDown();
    }

    template<class Window>
    ui::ResponseCode callWindow(const QString &name, ui::RequestCode request, const std::function<void(Window &)> &act)
    {
        ui::ProcedureCall c;
        c.name = QStringLiteral("Frame");
        c.session = windows;
        c.frame = frame.get();
        c.caller = frame.get();
        return uitest::callAndAct<Window>(name, act, [&] { return registry.call(name, request, c, frame.get()); });
    }

    static void type(ui::FormWindow &form, int field, const QString &text)
    {
        ui::FormField *f = form.field(field);
        ASSERT_TRUE(f) << field;
        f->typeText(text);
        (void)f->accept();
    }

    // A report's whole rendering as text, checked for overlapping items.
    template<class Print>
    QString rendered(Print &print)
    {
        report::testing::CheckedPages pages;
        EXPECT_EQ(print.runTo(pages), report::ReportOutcome::Completed);
        EXPECT_TRUE(pages.faults.isEmpty()) << pages.faults.join(u'\n').toStdString();
        return pages.text();
    }

    // The trimmed texts of the list's `columns`, a row's joined by '|'.
    static QStringList cells(ui::ListWindow &list, QList<int> columns)
    {
        QStringList out;
        ui::RecordListView &view = *list.list();
        for (int i = 0; i < view.rowCount(); ++i) {
            QStringList row;
            for (const int c : columns)
                row << view.table()->model()->index(i, c).data().toString().trimmed();
            out << row.join(u'|');
        }
        return out;
    }

    // Puts the table of `def` out of the windows' reach, so that every read of
    // it fails as a lost or damaged table's does, or (away false) back.
    void tableAway(const data::TableDef &def, bool away)
    {
        ASSERT_TRUE(windows->access(def).open());
        const QString table = windows->access(def).sqlName();
        const QString schema = table.contains(u'.') ? table.section(u'.', 0, 0) + u'.' : QString();
        const QString aside = QStringLiteral("HB_AWAY_") + QString::fromLatin1(def.label);
        data::Statement st(*this->session, QStringLiteral("ALTER TABLE %1 RENAME TO %2")
                                               .arg(away ? table : schema + aside, away ? aside : table.section(u'.', -1)));
        const data::Result r = st.exec();
        ASSERT_TRUE(r) << r.text().toStdString();
    }

    // "PRIPREMI ZA SLANJE" over March 2024 from the list of its pairings, in a
    // data root of the test's own with its folders made: the file named `name` is made in the
    // laboratory's folder, byte for byte the program's sendfile.txt (the
    // pairings of the lactation tests: females `tattoo`1 and 2, a sample
    // without an ID, one of April left out), and told made.
    void theSendFileIsMadeUnderItsName(const QString &name, char tattoo)
    {
        const QByteArray t1 = QByteArray(1, tattoo) + '1', t2 = QByteArray(1, tattoo) + '2';
        this->pairing("B010", "RS0000000002", t2.constData(), "0001", day(2024, 3, 31), 123.45, 2);
        this->pairing("B001", "RS0000000001", t1.constData(), "0001", day(2024, 3, 1), 1.5, 1);
        this->pairing("B002", "", "", "0002", day(2024, 3, 15), 0, 1);
        this->pairing("B003", "RS0000000001", t1.constData(), "0001", day(2024, 4, 1), 1.0, 1);
        sendsMarch();
        const ScratchDataRoot root;
        ASSERT_TRUE(root.folder.isValid());
        ASSERT_TRUE(core::DataRoot::createFolders());   // as the program makes them at its start
        const QString path = QDir(core::DataRoot::kvirn()).filePath(name);
        bool clicked = false;
        callWindow<ui::ListWindow>(QStringLiteral("PosaljiUpareno"), ui::RequestCode::None, [&](ui::ListWindow &list) {
            ASSERT_TRUE(list.button(QStringLiteral("send")) && list.button(QStringLiteral("send"))->isEnabled());
            list.button(QStringLiteral("send"))->click();
            clicked = true;
        });
        ASSERT_TRUE(clicked);
        QFile written(path), expected(QStringLiteral(HERDBOOK_TEST_DATA "/sendfile.txt"));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly))
            << path.toStdString() << ": " << this->shownMessages().join(u'|').toStdString();
        ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), expected.readAll());
        const QStringList told = this->shownMessages();
        EXPECT_TRUE(told.contains(QStringLiteral("Kreirana je datoteka ") + path)) << told.join(u'|').toStdString();
    }

    // The send's period, March 2024, taken as chosen (its dialog answers at once).
    void sendsMarch()
    {
        ui::Period p = this->state->period();
        p.from = day(2024, 3, 1);
        p.to = day(2024, 3, 31);
        this->state->setPeriod(p);
        registry.remove(QStringLiteral("OdDoDatuma"));
        registry.add({QStringLiteral("OdDoDatuma"), ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                      [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; }});
    }

    // A data root of its own while it lives, the process's put back after.
    struct ScratchDataRoot
    {
        QTemporaryDir folder;
        QByteArray saved = qgetenv("HERDBOOK_DATA_ROOT");
        ScratchDataRoot() { qputenv("HERDBOOK_DATA_ROOT", folder.path().toUtf8()); }
        ~ScratchDataRoot()
        {
            if (saved.isEmpty())
                qunsetenv("HERDBOOK_DATA_ROOT");
            else
                qputenv("HERDBOOK_DATA_ROOT", saved);
        }
    };

    // A period whose only sample has no ID lists nothing, yet "PRIPREMI ZA
    // SLANJE" stays enabled and writes that sample under the header.
    void anUnlistedSampleIsSentFromAnEmptyList(const QString &name)
    {
        this->pairing("B002", "", "", "0002", day(2024, 3, 15), 0, 1);
        sendsMarch();
        const ScratchDataRoot root;
        ASSERT_TRUE(root.folder.isValid());
        ASSERT_TRUE(core::DataRoot::createFolders());
        const QString path = QDir(core::DataRoot::kvirn()).filePath(name);
        callWindow<ui::ListWindow>(QStringLiteral("PosaljiUpareno"), ui::RequestCode::None, [&](ui::ListWindow &list) {
            EXPECT_EQ(list.list()->rowCount(), 0);
            QPushButton *send = list.button(QStringLiteral("send"));
            ASSERT_TRUE(send);
            EXPECT_TRUE(send->isEnabled());
            send->click();
        });
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_EQ(written.readAll(), QByteArray("BARCODE;IDG;MLEKO;KVIRN;DAN;\r\nB002;;  0.00;     0;   0;\r\n"));
    }

    // The lactation lists open after their period window, here answered at once.
    void periodAnswered()
    {
        registry.remove(QStringLiteral("OdrediPeriodLakt"));
        registry.add({QStringLiteral("OdrediPeriodLakt"), ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                      [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; }});
    }

};

} // namespace flockmilktest
