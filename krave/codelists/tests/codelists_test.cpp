// The code lists of breeds, culling reasons and regional organisations, driven
// through their windows in a frame of their own on a scratch database.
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

namespace {

// The open window of a procedure, if any.
ui::WindowController *openWindow(const QString &name)
{
    for (QWidget *top : QApplication::topLevelWidgets())
        for (ui::WindowController *c : top->findChildren<ui::WindowController *>())
            if (c->procedureName() == name && c->isOpen())
                return c;
    return nullptr;
}

// Acts on the window of `name` as soon as it is open (it may be modal: the
// caller's click returns only when it has ended).
void whenOpen(const QString &name, std::function<void(ui::WindowController &)> act)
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

TEST_F(CodeListsTest, BreedIsAddedWithTheCentralIdentifierAndDeletedWhileInUse)
{
    open(krave::RASE_GOVEDA::def());
    exec(QStringLiteral("INSERT INTO {RASE_GOVEDA} (IDRASE, NAZIV) VALUES (7, :n)"), {{"n", QStringLiteral("Holštajn")}});
    exec(QStringLiteral("INSERT INTO {RASE_GOVEDA} (IDRASE, NAZIV) VALUES (9, :n)"), {{"n", QStringLiteral("Simentalska")}});
    ui::ListWindow *list = start(QStringLiteral("BrowseRase"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->window()->windowTitle(), QStringLiteral("RASE GRLA"));
    EXPECT_EQ(list->list()->rowCount(), 0);

    QString picked;
    whenOpen(QStringLiteral("UpdateRase"), [&](ui::WindowController &w) {
        auto &form = static_cast<ui::FormWindow &>(w);
        EXPECT_TRUE(enter(form, QStringLiteral("RASA:"), QStringLiteral("HOLS")));
        whenOpen(QStringLiteral("BrowseRaseGOO"), [&](ui::WindowController &g) {
            auto &central = static_cast<ui::ListWindow &>(g);
            picked = central.window()->windowTitle();
            EXPECT_EQ(column(*central.list(), 1), (QStringList{QStringLiteral("Holštajn"), QStringLiteral("Simentalska")}));
            central.selectCurrent();
        });
        w.widget()->findChild<QPushButton *>(QStringLiteral("IzaberiRasuGOO"))->click();
        EXPECT_TRUE(form.pressOk());
    });
    list->button(QStringLiteral("insert"))->click();
    EXPECT_EQ(picked, QStringLiteral("RASE GOVEDA"));
    // Cut to the three characters a breed code holds; linked to the central breed 7.
    EXPECT_EQ(rows(QStringLiteral("SELECT RASA, IDRASE FROM {Rase}")), QStringList{QStringLiteral("HOL|7")});
    EXPECT_EQ(column(*list->list(), 0), QStringList{QStringLiteral("7")});

    // Animals keep a breed that is deleted: no rule ties them.
    open(krave::GRLA::def());
    exec(QStringLiteral("INSERT INTO {GRLA} (IDG, SH_VLASNIKA, RASA) VALUES (:i, :v, :r)"),
         {{"i", "A1"}, {"v", "0001"}, {"r", "HOL"}});
    list->button(QStringLiteral("delete"))->click();
    QApplication::processEvents();
    EXPECT_TRUE(rows(QStringLiteral("SELECT RASA, IDRASE FROM {Rase}")).isEmpty());
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, RASA FROM {GRLA}")), QStringList{QStringLiteral("A1|HOL")});
}

TEST_F(CodeListsTest, CullingReasonsListLeavesOutCodeZero)
{
    open(krave::RIZL::def());
    for (int code : {0, 1, 12})
        exec(QStringLiteral("INSERT INTO {RIZL} (SIFRA, RAZLOG) VALUES (:s, :r)"),
             {{"s", code}, {"r", QStringLiteral("razlog %1").arg(code)}});
    ui::ListWindow *list = start(QStringLiteral("BrowseRIZL"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->window()->windowTitle(), QStringLiteral("RAZLOZI IZLUČENJA"));
    EXPECT_EQ(column(*list->list(), 0), (QStringList{QStringLiteral("01"), QStringLiteral("12")}));

    // A duplicate code is refused and the form stays open.
    bool stayed = false;
    whenOpen(QStringLiteral("UpdateRIZL"), [&](ui::WindowController &w) {
        auto &form = static_cast<ui::FormWindow &>(w);
        enter(form, QStringLiteral("SIFRA:"), QStringLiteral("12"));
        enter(form, QStringLiteral("RAZLOG:"), QStringLiteral("dupli"));
        EXPECT_FALSE(form.pressOk());
        stayed = form.isOpen();
        form.pressCancel();
    });
    list->button(QStringLiteral("insert"))->click();
    EXPECT_TRUE(stayed);
    EXPECT_EQ(rows(QStringLiteral("SELECT SIFRA, RAZLOG FROM {RIZL} WHERE SIFRA = 12")),
              QStringList{QStringLiteral("12|razlog 12")});
}

TEST_F(CodeListsTest, RegionalOrganisationsGreyUntilLinkedAndNewOnesAreNs)
{
    open(krave::Sluzbe::def());
    ui::ListWindow *list = start(QStringLiteral("BrowseSluzbe"));
    ASSERT_TRUE(list);
    // No rows: the work buttons are disabled.
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(list->button(QStringLiteral("action%1").arg(i))->isEnabled()) << i;

    open(krave::ROO::def());
    exec(QStringLiteral("INSERT INTO {ROO} (IDROO, NAZIV) VALUES (3, :n)"), {{"n", QStringLiteral("ROO Sombor")}});
    QString option;
    whenOpen(QStringLiteral("UpdateSluzbe"), [&](ui::WindowController &w) {
        auto &form = static_cast<ui::FormWindow &>(w);
        option = form.record<krave::Sluzbe>().NS_BG;
        enter(form, QStringLiteral("Šifra"), QStringLiteral("4"));
        EXPECT_TRUE(form.pressOk());
    });
    list->button(QStringLiteral("insert"))->click();
    EXPECT_EQ(option, QStringLiteral("NS"));
    ASSERT_EQ(list->list()->rowCount(), 1);
    EXPECT_EQ(list->list()->row(0)->colours.text, QColor(0x80, 0x80, 0x80));
    EXPECT_TRUE(list->button(QStringLiteral("action0"))->isEnabled());

    // Linked to the central list: shown normally.
    whenOpen(QStringLiteral("UpdateSluzbe"), [&](ui::WindowController &w) {
        auto &form = static_cast<ui::FormWindow &>(w);
        whenOpen(QStringLiteral("BrowseROO"), [](ui::WindowController &r) { static_cast<ui::ListWindow &>(r).selectCurrent(); });
        w.widget()->findChild<QPushButton *>(QStringLiteral("IzaberiROO"))->click();
        EXPECT_TRUE(form.pressOk());
    });
    list->button(QStringLiteral("change"))->click();
    EXPECT_EQ(rows(QStringLiteral("SELECT SH_SLUZBE, IDROO_G FROM {Sluzbe}")), QStringList{QStringLiteral("4|3")});
    EXPECT_FALSE(list->list()->row(0)->colours.text.isValid());
}

} // namespace
