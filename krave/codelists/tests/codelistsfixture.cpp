/*
 * Builds the world a code-list test runs in and drives windows that block their caller. SetUp
 * opens the session, registers the procedures, opens the frame and writes the rows; TearDown ends
 * with the session. Lists started from the menu sit in the frame's MDI area and are returned
 * directly. Modal windows are reached through whenOpen, whose timer runs the test's action while
 * the window is open, so it must be armed before the click or call that opens the window. The
 * other helpers write rows or read lists and tables back as plain values.
 */
#include "codelistsfixture.h"

#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/Rase.h"
#include "krave_dict/tables/RASE_GOVEDA.h"
#include "krave_dict/tables/RIZL.h"
#include "krave_dict/tables/ROO.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/Trezor.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZLaktac.h"

#include "krave/codelists/codelistregistration.h"

#include "codelistdriver.h"
#include "platform/data/connectionsettings.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/form/formfield.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

namespace codelists_test {

namespace {

// Procedures of other parts that the code lists start.
const char *const kForeign[] = {
    "BrowseHBizGrla", "IspisLO_HF", "IspisLO_SIM", "IspisLO_BS", "PlanKontrole", "SetUpisBrojevaLO",
    "EILinearneOcene", "ExportFarmLista", "BrowseVLASNICIByVLA:Po_ShMesta", "BlankoLO_MPoRasi",
    "RListMPoJeziku", "IspisSpiskaUzorkovanja", "BlankoPoRasi", "BlankoPoRasi_K", "BlankoPoRasi_J",
    "EvPredatihUz", "RadniListVlasnikM"};

// An open window of procedure `name` that is a window of its own (modal), or
// with `mdi`, one in the frame's MDI area.
ui::WindowController *openWindow(const QString &name, bool mdi)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        // Controllers are searched for below each visible top-level widget, so one search finds
        // both a modal window and a list nested in the frame.
        for (ui::WindowController *c : top->findChildren<ui::WindowController *>()) {
            if (c->procedureName() != name || !c->isOpen() || !c->window())
                continue;
            // For a modal window the controller's window is the top-level widget itself. For a
            // list in the MDI area the top-level widget is the frame, so the two differ. The test
            // keeps a menu list and a picker of the same name apart.
            if (mdi != (c->window() != top))
                continue;
            return c;
        }
    }
    return nullptr;
}

void closeIfOpen(QPointer<ui::WindowController> c)
{
    if (!c || !c->isOpen())
        return;
    // A form is cancelled, so closing it here saves nothing. A list goes through its own Close
    // button, and any other window is finished as cancelled.
    if (auto *form = qobject_cast<ui::FormWindow *>(c.data()))
        form->pressCancel();
    else if (auto *list = qobject_cast<ui::ListWindow *>(c.data()))
        list->button(QStringLiteral("close"))->click();
    else
        c->finish(ui::ResponseCode::Cancelled);
}

} // namespace

void CodeListFixture::SetUp()
{
    // A fatal assertion inside openWorld leaves only that function. This wrapper also ends SetUp,
    // which needs the session from here on.
    ASSERT_NO_FATAL_FAILURE(openWorld());
    herd = kravetest::Herd(*session);
    state->setOrganisationName(QStringLiteral("Poljoprivredna stručna služba Novi Sad"));

    krave::registerCodeListProcedures(registry);
    standInForeign<krave::MESTA>(kForeign, 1200, 800);
    frame->open();

    // The code lists with a few rows each.
    addOrganisation(1, QStringLiteral("PSS Novi Sad"), 11);
    // Identifier 0 matches neither of the central rows written below, 11 and 12, while the first
    // organisation points to 11.
    addOrganisation(2, QStringLiteral("PSS Sombor"), 0);
    data::TableAccess &districts = session->access<krave::Trezor>();
    ASSERT_TRUE(districts.open());
    for (auto [code, name] : {std::pair{1, "Južnobački"}, std::pair{2, "Zapadnobački"}, std::pair{3, "Sremski"}}) {
        // A table has one record buffer in the session, so it is cleared before each row to keep
        // the previous row's fields out of the next insert.
        districts.clearBuffer();
        session->record<krave::Trezor>().SHTREZORA = qint16(code);
        session->record<krave::Trezor>().NAZIV = QString::fromUtf8(name);
        session->record<krave::Trezor>().MESTO = QStringLiteral("Mesto %1").arg(code);
        ASSERT_TRUE(districts.insert());
    }
    // Places come after the organisations and districts whose codes they carry. Each of the three
    // districts and both organisations have at least one place.
    addPlace(QStringLiteral("21000"), QStringLiteral("Novi Sad"), 1, 1);
    addPlace(QStringLiteral("21400"), QStringLiteral("Bačka Palanka"), 1, 1);
    addPlace(QStringLiteral("25000"), QStringLiteral("Sombor"), 2, 2);
    addPlace(QStringLiteral("22000"), QStringLiteral("Čortanovci"), 2, 3);
    data::TableAccess &breeds = session->access<krave::Rase>();
    ASSERT_TRUE(breeds.open());
    // BS gets identifier 0 and so counts as not linked to the central list, which the tests of the
    // link button rely on.
    for (auto [code, id] : {std::pair{"HF", 1}, std::pair{"SIM", 2}, std::pair{"BS", 0}}) {
        breeds.clearBuffer();
        session->record<krave::Rase>().RASA = QString::fromLatin1(code);
        session->record<krave::Rase>().IDRASE = id;
        ASSERT_TRUE(breeds.insert());
    }
    data::TableAccess &reasons = session->access<krave::RIZL>();
    ASSERT_TRUE(reasons.open());
    // Code 0 is written on purpose: the list has to hide it, while the table must keep it.
    for (auto [code, text] : {std::pair{0, "Nije izlučeno"}, std::pair{1, "Sterilitet"}, std::pair{3, "Bolest vimena"}}) {
        reasons.clearBuffer();
        session->record<krave::RIZL>().SIFRA = quint8(code);
        session->record<krave::RIZL>().RAZLOG = QString::fromUtf8(text);
        ASSERT_TRUE(reasons.insert());
    }
    data::TableAccess &central = session->access<krave::RASE_GOVEDA>();
    ASSERT_TRUE(central.open());
    // Identifier 3 belongs to none of the breeds above, so a test can link one to it and see the
    // change.
    for (auto [id, name] : {std::pair{1, "Holštajn-frizijska"}, std::pair{2, "Simentalska"}, std::pair{3, "Smeđa"}}) {
        central.clearBuffer();
        session->record<krave::RASE_GOVEDA>().IDRASE = qint16(id);
        session->record<krave::RASE_GOVEDA>().NAZIV = QString::fromUtf8(name);
        ASSERT_TRUE(central.insert());
    }
    data::TableAccess &roo = session->access<krave::ROO>();
    ASSERT_TRUE(roo.open());
    for (auto [id, name] : {std::pair{11, "RC Novi Sad"}, std::pair{12, "RC Sombor"}}) {
        roo.clearBuffer();
        session->record<krave::ROO>().IDROO = qint16(id);
        session->record<krave::ROO>().NAZIV = QString::fromUtf8(name);
        session->record<krave::ROO>().MESTO = QStringLiteral("Vojvodina");
        ASSERT_TRUE(roo.insert());
    }
    // Messages of the tests only.
    forgetMessages();
}

void CodeListFixture::TearDown()
{
    // The frame goes first because its windows work with the session and the managers. Events
    // still queued are delivered while those exist, and the session is released last.
    frame.reset();
    QApplication::processEvents();
    messages.reset();
    ini.reset();
    state.reset();
    errors.reset();
    session.reset();
}

ui::ListWindow *CodeListFixture::startList(const QString &name)
{
    registry.start(name, frame.get());
    // Lets the new window be shown before it is searched for, because hidden windows are skipped.
    // The result is null when no such window is open or when it is not a list.
    QApplication::processEvents();
    return qobject_cast<ui::ListWindow *>(openWindow(name, true));
}

void CodeListFixture::whenOpen(const QString &name, std::function<void(ui::WindowController &)> act)
{
    // Lives on the heap because it must outlast this call: the window opens later, and its nested
    // event loop is what makes the timer fire. The name and the action are copied into the handler
    // for the same reason.
    auto *poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, name, act] {
        QPointer<ui::WindowController> c = openWindow(name, false);
        if (!c)
            return;
        // Stopped before the action runs. The action may open another modal window, whose event
        // loop would otherwise fire this timer again and run the action twice.
        poll->stop();
        // Deleted later and not at once, since this code is running inside the timer's own signal.
        poll->deleteLater();
        if (act)
            act(*c);
        // The action may already have closed the window or even destroyed it. The guarded pointer
        // is then null or the controller no longer open, and nothing is done.
        closeIfOpen(c);
    });
    poll->start();
}

ui::ResponseCode CodeListFixture::callWindow(const QString &name, ui::RequestCode request,
                                             const std::function<void(ui::WindowController &)> &act)
{
    // Armed first, because the registry call below returns only when the window has been closed.
    whenOpen(name, act);
    ui::ProcedureCall caller;
    caller.name = QStringLiteral("BrowseTest");
    caller.session = session;
    caller.frame = frame.get();
    const ui::ResponseCode response = registry.call(name, request, caller, frame.get());
    QApplication::processEvents();
    return response;
}

void CodeListFixture::click(ui::ListWindow *list, const QString &button)
{
    // A failed assertion leaves only this helper; the test that called it goes on with its next
    // line.
    ASSERT_TRUE(list);
    uitest::click(*list, button);
}

bool CodeListFixture::moveTo(ui::ListWindow *list, const QString &text, int column)
{
    return uitest::moveTo(*list, text, column);
}

QStringList CodeListFixture::column(const ui::RecordListView &list, int column)
{
    QStringList out;
    // Rows are taken from top to bottom, so the result also shows the sorting. A row without that
    // column gives an empty string.
    for (int i = 0; i < list.rowCount(); ++i)
        out << list.row(i)->texts.value(column);
    return out;
}

QString CodeListFixture::grid(const ui::ListWindow &list)
{
    const ui::ListDeclaration &d = list.declaration();
    QStringList lines;
    lines << list.window()->windowTitle();
    QStringList headers;
    for (const ui::ListColumn &c : d.columns)
        headers << c.header;
    lines << headers.join(QStringLiteral(" | "));
    const ui::RecordListView &rows = *list.list();
    for (int i = 0; i < rows.rowCount(); ++i) {
        QString line = rows.row(i)->texts.join(QStringLiteral(" | "));
        // A row with a text colour of its own gets the colour at its end, for example [#808080]
        // for grey. Rows in the default colour get no mark.
        if (rows.row(i)->colours.text.isValid())
            line += QStringLiteral("   [") + rows.row(i)->colours.text.name() + QStringLiteral("]");
        lines << line;
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

qint64 CodeListFixture::count(const data::TableDef &table)
{
    // Starts at -1, which is also the answer when the table cannot be opened, so a failure is not
    // mistaken for an empty table.
    qint64 n = -1;
    data::TableAccess &access = session->access(table);
    if (!access.open())
        return -1;
    EXPECT_TRUE(access.count({}, {}, &n));
    access.close();
    return n;
}

QVariant CodeListFixture::scalar(const QString &sql, const QVariantMap &values)
{
    data::Statement s(*session, sql);
    for (auto it = values.begin(); it != values.end(); ++it)
        s.bind(it.key(), it.value());
    // A failed statement and a result without rows both give an invalid value. Its toInt() is 0
    // and its toString() is empty, so a test expecting those cannot tell a missing row from a
    // stored one.
    if (!s.exec() || !s.next())
        return {};
    return s.value(0);
}

void CodeListFixture::addOrganisation(int code, const QString &name, int centralId)
{
    herd.office(code, name, [&](krave::Sluzbe &r) {
        r.NAZIV2 = QStringLiteral("odeljenje %1").arg(code);
        r.ADRESA = QStringLiteral("Ulica %1").arg(code);
        // The town is what follows the first space: PSS Novi Sad gives Novi Sad.
        r.MESTO = name.section(QLatin1Char(' '), 1);
        r.OLICE = QStringLiteral("Direktor %1").arg(code);
        r.IDROO_G = centralId;
        r.NS_BG = QStringLiteral("NS");
    });
}

void CodeListFixture::addPlace(const QString &code, const QString &name, int organisation, int district)
{
    herd.place(code, name, [&](krave::MESTA &r) {
        // The code is used for PTT too and the name for OPSTINA, so a place needs only two texts:
        // 21000 and Novi Sad fill four fields.
        r.PTT = code;
        r.OPSTINA = name;
        r.SH_SLUZBE = qint16(organisation);
        r.SHTREZORA = qint16(district);
    });
    // The prints the lists call name the place in the buffer: none is current.
    session->access<krave::MESTA>().clearBuffer();
}

kravetest::Herd::More<krave::GRLA> CodeListFixture::at(const QString &place, const QString &breed, const QString &tattoo)
{
    // Captures by value, because the returned function runs after the arguments of this call may
    // be gone.
    return [=](krave::GRLA &r) {
        r.SH_MESTA = place;
        r.RASA = breed;
        r.TETOVIR_GR = tattoo;
    };
}

kravetest::Herd::More<krave::Promene> CodeListFixture::recordAt(const QString &recid, const QString &owner,
                                                                 const QString &place)
{
    return [=](krave::Promene &r) {
        r.RECID = recid;
        // Owner and place are filled by the same helper that serves other row types; only the
        // record's own identifier is set here.
        keptAt<krave::Promene>(owner, place)(r);
    };
}

} // namespace codelists_test
