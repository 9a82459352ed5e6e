#pragma once
// A small-ruminant program's pedigree orders on each engine: its tables, the
// process-wide managers, the orders' procedures on the windows' own session, a
// frame they are called through, and every message answered and recorded. T
// names the program's engine test (Engine), its name (the INI file's), the
// name its state carries (programName, empty for none), its orders'
// procedures (registerOrders), its orders' record (PEDO_N) and the orders'
// list's title (ordersTitle).
//
// FLOCK_ORDER_HOLDING_CASE(Suite, P) declares a new order of seller 0001 that
// takes the living animals of the seller's holding on "Da" (after the two
// questions), each as the program's query (takenQuery) reads it (takenRows);
// FLOCK_ORDER_ITEM_TEXTS_CASE(Suite) the items' register number and show year.

#include "platform/ui/tests/support/codelistdriver.h"
#include "platform/ui/tests/support/windowdriver.h"

#include "platform/data/session.h"
#include "platform/data/tests/support/dictionarytest.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"

#include "families/flock/extracts/flockpedigree.h"
#include "platform/core/daynumber.h"

#include <QtCore/QDate>

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <string>

namespace flockpedigreeordertest {

// A list as a failure message shows it: a line each.
inline std::string lines(const QStringList &list)
{
    return list.join(u'\n').toStdString();
}

// An animal of an order's flock: its identifier, tattoo, owner and sex,
// whether a yearling, and the day it was culled (0 for none).
struct OrderAnimal
{
    const char *acs, *tattoo, *owner, *sex;
    int yearling, culled;
};

template<class T>
class OrdersFixture : public T::Engine
{
protected:
    using Engine = typename T::Engine;
    using PEDO_N = typename T::PEDO_N;

    void SetUp() override
    {
        Engine::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        windows = this->newSession();
        ASSERT_TRUE(windows->connect());
        state = std::make_unique<ui::AppState>();
        if (!T::programName.isEmpty())
            state->setProgramName(T::programName);
        state->setSetting(QStringLiteral("MATICNIBROJ"), QStringLiteral("M12"));
        ini = std::make_unique<ui::IniManager>(this->folder.filePath(T::name + QStringLiteral(".INI")));
        messages = std::make_unique<ui::MessageRecorder>(1);
        T::registerOrders(registry);
        registry.setSessionFactory([this](const QString &) { return windows; });
        frame = std::make_unique<ui::Frame>(ui::FrameDeclaration{}, registry);
        frame->resize(1366, 768);
    }

    void TearDown() override
    {
        uitest::settle();
        frame.reset();
        uitest::settle();
        messages.reset();
        ini.reset();
        state.reset();
        windows.reset();
        Engine::TearDown();
    }

    // The organisation `firm` of Ulica 1 in `place` with its tax number, its
    // office 3 `office` (of the layout `layout`) and place 11 of that name, and
    // the seller 0001 "Prodavac" of Put 3 there.
    void addOrganisation(const QString &firm, const QString &place, const QString &office, const QString &layout)
    {
        using Offices = typename T::Sluzbe;
        using Places = typename T::MESTA;
        using Owners = typename T::VLASNICI;
        state->setSetting(QStringLiteral("NAZIVFIRME"), firm);
        state->setSetting(QStringLiteral("ADRESA"), QStringLiteral("Ulica 1"));
        state->setSetting(QStringLiteral("MESTO"), place);
        state->setSetting(QStringLiteral("PIB"), QStringLiteral("123456789"));
        data::Session &s = *this->session;
        ASSERT_TRUE(datatest::insertRow<Offices>(s, [&](Offices &r) {
            r.SH_SLUZBE = 3;
            r.NAZIV1 = office;
            r.NS_BG = layout;
        }));
        ASSERT_TRUE(datatest::insertRow<Places>(s, [&](Places &m) {
            m.SH_MESTA = QStringLiteral("11");
            m.NAZIV = place;
            m.SH_SLUZBE = 3;
        }));
        ASSERT_TRUE(datatest::insertRow<Owners>(s, [](Owners &v) {
            v.SH_VLASNIKA = QStringLiteral("0001");
            v.IME = QStringLiteral("Prodavac");
            v.ADRESA = QStringLiteral("Put 3");
            v.SH_MESTA = QStringLiteral("11");
        }));
    }

    // The animals `animals` in the register, `more` writing the rest of each row.
    template<class Animal>
    void addAnimals(std::span<const OrderAnimal> animals, const std::function<void(Animal &)> &more)
    {
        for (const OrderAnimal &a : animals)
            ASSERT_TRUE(datatest::insertRow<Animal>(*this->session, [&](Animal &r) {
                r.ACS = QString::fromLatin1(a.acs);
                r.TETOVIR = QString::fromLatin1(a.tattoo);
                r.SH_VLASNIKA = QString::fromLatin1(a.owner);
                r.POL = QString::fromUtf8(a.sex);
                r.SILJEZE = quint8(a.yearling);
                r.DATUMIZL = a.culled;
                more(r);
            }));
    }

    // Calls the list `name` as `callerName` does and acts once on it.
    ui::ResponseCode callList(const QString &name, ui::RequestCode request, const std::function<void(ui::ListWindow &)> &act,
                              const QString &callerName = QStringLiteral("Frame"))
    {
        ui::ProcedureCall caller;
        caller.name = callerName;
        caller.session = windows;
        caller.frame = frame.get();
        return uitest::callAndAct<ui::WindowController>(
            name, [&](ui::WindowController &c) { act(*qobject_cast<ui::ListWindow *>(&c)); },
            [&] { return registry.call(name, request, caller, frame.get()); });
    }

    // A procedure called as `callerName` does, on the windows' session.
    ui::ResponseCode callProcedure(const QString &name, const QString &callerName, ui::RequestCode request = ui::RequestCode::None)
    {
        ui::ProcedureCall caller;
        caller.name = callerName;
        caller.session = windows;
        caller.frame = frame.get();
        return registry.call(name, request, caller, frame.get());
    }

    // A new order through the orders' list's "Insert": `number` and the seller typed, OK.
    void newOrder(const QString &number, const QString &owner, const std::function<void(ui::FormWindow &)> &more = {})
    {
        using namespace Qt::StringLiterals;
        callList(u"PedigreNaloziO"_s, ui::RequestCode::None, [&](ui::ListWindow &list) {
            EXPECT_EQ(list.window()->windowTitle(), T::ordersTitle);
            uitest::withForm(list, u"insert"_s, u"UpdatePEDO_N"_s, [&](ui::FormWindow &form) {
                uitest::enter(form, PEDO_N::Field::BROJ, number);
                auto *ownerEdit = form.window()->findChild<QLineEdit *>(u"owner"_s);
                ownerEdit->setText(owner);
                emit ownerEdit->editingFinished();
                if (more)
                    more(form);
                form.pressOk();
            });
        });
    }

    // A new order numbered `number` refused: its form stays open after OK, with the message.
    void expectTakenNumberRefused(const QString &number)
    {
        bool stayed = false;
        newOrder(number, QString(), [&](ui::FormWindow &form) {
            form.pressOk();
            stayed = form.isOpen();
        });
        EXPECT_TRUE(stayed);
        EXPECT_TRUE(shownMessages().contains(QStringLiteral("Pedigre sa tim rednim brojem već postoji!")));
    }

    // A new order's delivery and invoice address: the organisation's address
    // and place, a missing one left out with its comma.
    void expectAddressWithoutALoneComma()
    {
        const struct
        {
            const char *address, *place, *shown;
        } cases[] = {
            {"Ulica 1", "", "Ulica 1"},
            {"", "Sjenica", "Sjenica"},
            {"", "", ""},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.shown);
            state->setSetting(QStringLiteral("ADRESA"), QString::fromUtf8(c.address));
            state->setSetting(QStringLiteral("MESTO"), QString::fromUtf8(c.place));
            QString shown;
            newOrder(QStringLiteral("0"), QString(), [&](ui::FormWindow &form) {
                shown = form.field(PEDO_N::Field::ADRESA_PED)->displayText().trimmed();
            });
            EXPECT_EQ(shown, QString::fromUtf8(c.shown));
            const QString stored = QString::fromUtf8(c.shown) + QLatin1Char('|') + QString::fromUtf8(c.shown);
            EXPECT_EQ(this->rows(QStringLiteral("SELECT ADRESA_PED, ADRESA_FAK FROM {PEDO_N}"
                                                " WHERE BROJ = (SELECT MAX(BROJ) FROM {PEDO_N})")),
                      QStringList{stored});
        }
    }

    // The items' picker the order form's "choose" opens, acted on once.
    static void chooseItems(ui::FormWindow &form, const std::function<void(ui::ListWindow &)> &act)
    {
        using namespace Qt::StringLiterals;
        auto *button = form.window()->findChild<QPushButton *>(u"choose"_s);
        ASSERT_TRUE(button && button->isVisibleTo(form.window()));
        uitest::callAndAct<ui::WindowController>(
            u"IzaberiStavkePedigrea"_s, [&](ui::WindowController &c) { act(*qobject_cast<ui::ListWindow *>(&c)); },
            [&] {
                button->click();
                return ui::ResponseCode::Completed;
            });
    }
    // The picker's rows as "<first column>|<fifth column>".
    static QStringList itemsShown(ui::ListWindow &list)
    {
        QStringList out;
        for (int i = 0; i < list.list()->rowCount(); ++i)
            out << list.list()->row(i)->texts.value(0).trimmed() + u'|' + list.list()->row(i)->texts.value(4).trimmed();
        return out;
    }

    // The texts of the messages shown so far.
    QStringList shownMessages() const
    {
        return uitest::messageTexts(*messages);
    }

    // A failure told as the user reads it: `whatAndWhatToDo` on its first line, the
    // engine's words on the lines after.
    void expectTold(const QString &whatAndWhatToDo) const
    {
        const QStringList texts = shownMessages();
        const QString first = whatAndWhatToDo + QLatin1Char('\n');
        for (const QString &text : texts)
            if (text.startsWith(first)) {
                EXPECT_FALSE(text.mid(first.size()).trimmed().isEmpty()) << "the engine's words";
                return;
            }
        ADD_FAILURE() << "not told: " << whatAndWhatToDo.toStdString() << "\nshown: "
                      << texts.join(QLatin1String(" | ")).toStdString();
    }

    std::shared_ptr<data::Session> windows;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    std::unique_ptr<ui::MessageRecorder> messages;
    ui::ProcedureRegistry registry;
    std::unique_ptr<ui::Frame> frame;
};

} // namespace flockpedigreeordertest

#define FLOCK_ORDER_HOLDING_CASE(Suite, P)                                                                              \
    TEST_P(Suite, TakesTheLivingAnimalsOfTheSellersHoldingOnDa)                                                         \
    {                                                                                                                   \
        using flockpedigreeordertest::lines;                                                                            \
        newOrder(QStringLiteral("0"), QStringLiteral("0001"), [](ui::FormWindow &form) {                                \
            uitest::enter(form, PEDO_N::Field::NAZIV_V, QStringLiteral("Kupac"));                                       \
        });                                                                                                             \
        EXPECT_EQ(lines(shownMessages()),                                                                               \
                  lines({QStringLiteral("Sva grla sa gazdinstva: Prodavac staviti na zahtev za pedigre?"),              \
                         QStringLiteral("Upisi svi grlima bremenitost?")}));                                            \
        EXPECT_EQ(lines(rows(P::takenQuery)), lines(P::takenRows));                                                     \
        EXPECT_EQ(rows(QStringLiteral("SELECT SH_VLASNIKA FROM {PEDO_N}")), QStringList{QStringLiteral("0001")});       \
        /* the request printed at once counts the animals taken */                                                      \
        EXPECT_EQ(rows(QStringLiteral("SELECT BROJGRLA FROM {PEDO_N}")),                                                \
                  QStringList{QString::number(P::takenRows.size())});                                                   \
    }

#define FLOCK_ORDER_ITEM_TEXTS_CASE(Suite)                                                                              \
    TEST(Suite, RegisterNumberAndShowYear)                                                                              \
    {                                                                                                                   \
        namespace fp = flock::extracts::flockpedigree;                                                                 \
        const struct                                                                                                    \
        {                                                                                                               \
            qint32 number;                                                                                              \
            qint16 year;                                                                                                \
            const char16_t *text;                                                                                       \
        } registers[] = {                                                                                               \
            {.number = 123, .year = 2019, .text = u"123 2019"},                                                         \
            {.number = 7, .year = 0, .text = u"7"},                                                                     \
            {.number = 123456, .year = 987, .text = u"123456 0987"},                                                    \
            {.number = 1234567, .year = 2019, .text = u"1234567 201"},                                                  \
            {.number = 12, .year = 2024, .text = u"12 2024"},                                                           \
            {.number = 12, .year = 0, .text = u"12"}};                                                                  \
        for (const auto &r : registers)                                                                                 \
            EXPECT_EQ(fp::itemRegister(r.number, r.year), QString::fromUtf16(r.text)) << r.number;                      \
        /* A show from 1 October counts to the next year. */                                                            \
        const struct                                                                                                    \
        {                                                                                                               \
            QDate day;                                                                                                  \
            qint16 year;                                                                                                \
        } shows[] = {                                                                                                   \
            {.day = QDate(2023, 10, 15), .year = 2024},                                                                 \
            {.day = QDate(2023, 9, 30), .year = 2023},                                                                  \
            {.day = QDate(2023, 12, 31), .year = 2024},                                                                 \
            {.day = QDate(2024, 9, 30), .year = 2024},                                                                  \
            {.day = QDate(2024, 10, 1), .year = 2025}};                                                                 \
        for (const auto &s : shows)                                                                                     \
            EXPECT_EQ(fp::itemShowYear(core::dayNumber(s.day)), s.year) << s.day.toString().toStdString();              \
        EXPECT_EQ(fp::itemShowYear(0), 0);                                                                              \
    }
