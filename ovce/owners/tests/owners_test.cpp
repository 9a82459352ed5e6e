// Ovce's owners driven as a user drives them, on every engine: the register's
// filter, colours with the central registry reachable and not, its count of
// the linked active owners and its place tab; the three pickers; the owner
// form's culling of the sheep still in the flock (told when it fails, the
// owner saved all the same) and the refusals the postings impose.

#include "ovce/dictionary/tests/ovceenginetest.h"
#include "windowdriver.h"

#include "common/owners/centralholdings.h"
#include "common/owners/farmhandoff.h"
#include "common/owners/registrylink.h"
#include "common/owners/holdinglistwindow.h"
#include "common/owners/inactivebreeders.h"
#include "ovce/codelists/procedures.h"
#include "ovce/owners/ownerexport.h"
#include "ovce/owners/ownerlists.h"
#include "ovce/owners/procedures.h"
#include "ovce_dict/tables/AVLASNICI.h"
#include "ovce_dict/tables/FPROMENE.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/pkpo.h"
#include "ovce_dict/tables/pkpoIN.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/dataroot.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "reportgolden.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QFile>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using namespace ovce;
using ui::RequestCode;
using ui::ResponseCode;
using V = VLASNICI::Field;

ui::ListWindow &asList(ui::WindowController &c) { return *qobject_cast<ui::ListWindow *>(&c); }
ui::FormWindow &asForm(ui::WindowController &c) { return *qobject_cast<ui::FormWindow *>(&c); }

const QColor grey = QColor::fromRgb(0xC0C0C0);
const QColor red = QColor::fromRgb(0xFF0000);

// Owner i of 1..40: no sheep every tenth, inactive every fourth, without a
// holding in the central registry every fifth; places 12, 20 and 30 in turn
// (20 and 30 under the second office).
struct FixtureOwner
{
    int i;
    QString code() const { return u"%1"_s.arg(i, 4, 10, QLatin1Char('0')); }
    bool sheep() const { return i % 10 != 0; }
    bool inactive() const { return i % 4 == 0; }
    qint32 centralId() const { return i % 5 == 0 ? 0 : 1000 + i; }
    QString place() const { return QStringList{u"12"_s, u"20"_s, u"30"_s}.at(i % 3); }
};

class OvceOwners : public ovcetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        windows = newSession();
        ASSERT_TRUE(windows->connect());
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        state->setProgramName(u"Ovce"_s);
        ini = std::make_unique<ui::IniManager>(folder.filePath(u"Ovce.INI"_s));
        messages = std::make_unique<ui::MessageRecorder>(1);
        ovce::registerCodeListProcedures(registry);
        ovce::registerOwnerProcedures(registry);
        registry.setSessionFactory([this](const QString &) { return windows; });
        frame = std::make_unique<ui::Frame>(ui::FrameDeclaration{}, registry);
        frame->resize(1366, 768);
        common::setRegistryLink({.organisation = 5, .reachable = true});

        data::Session &s = *session;
        for (auto [code, name] : {std::pair{1, "PSS Sjenica"}, std::pair{2, "PSS Pirot"}})
            ASSERT_TRUE(datatest::insertRow<Sluzbe>(s, [&](Sluzbe &r) {
                r.SH_SLUZBE = qint16(code);
                r.NAZIV1 = QString::fromUtf8(name);
            }));
        for (auto [code, name, office] : {std::tuple{"12", "Sjenica", 1}, std::tuple{"20", "Babušnica", 2},
                                          std::tuple{"30", "Pirot", 2}})
            ASSERT_TRUE(datatest::insertRow<MESTA>(s, [&](MESTA &r) {
                r.SH_MESTA = QString::fromLatin1(code);
                r.NAZIV = QString::fromUtf8(name);
                r.SH_SLUZBE = qint16(office);
            }));
        for (int i = 1; i <= 40; ++i) {
            const FixtureOwner o{i};
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(s, [&](VLASNICI &r) {
                r.SH_VLASNIKA = o.code();
                r.IME = u"Vlasnik %1"_s.arg(o.code());
                r.SH_MESTA = o.place();
                r.OVCEKOZE = o.sheep() ? 1 : 0;
                r.NEAKTIVAN = o.inactive() ? 1 : 0;
                r.IDPO_O = o.centralId();
            }));
        }
    }

    void TearDown() override
    {
        uitest::settle();
        frame.reset();
        uitest::settle();
        common::setRegistryLink({});
        messages.reset();
        ini.reset();
        state.reset();
        errors.reset();
        windows.reset();
        EngineTest::TearDown();
    }

    ResponseCode callWindow(const QString &name, RequestCode request, const std::function<void(ui::WindowController &)> &act)
    {
        ui::ProcedureCall caller;
        caller.name = u"BrowseTest"_s;
        caller.session = windows;
        caller.frame = frame.get();
        return uitest::callAndAct<ui::WindowController>(
            name, act, [&] { return registry.call(name, request, caller, frame.get()); });
    }

    // Acts on the form `name` that a click on the list's button opens.
    static void withForm(ui::ListWindow &list, const QString &button, const std::function<void(ui::FormWindow &)> &act)
    {
        uitest::callAndAct<ui::WindowController>(u"UpdateVLASNICI"_s, [&](ui::WindowController &c) { act(asForm(c)); }, [&] {
            list.button(button)->click();
            return ResponseCode::None;
        });
    }

    static QStringList column(const ui::ListWindow &list, int column)
    {
        QStringList out;
        for (int i = 0; i < list.list()->rowCount(); ++i)
            out << list.list()->row(i)->texts.value(column).trimmed();
        return out;
    }

    static bool moveTo(ui::ListWindow &list, const QString &code)
    {
        for (int i = 0; i < list.list()->rowCount(); ++i)
            if (list.list()->row(i)->texts.value(0).trimmed() == code) {
                list.list()->setCurrentIndex(i);
                return true;
            }
        return false;
    }

    // The codes of the fixture's owners that `keep` takes.
    static QStringList owners(const std::function<bool(const FixtureOwner &)> &keep)
    {
        QStringList out;
        for (int i = 1; i <= 40; ++i)
            if (keep(FixtureOwner{i}))
                out << FixtureOwner{i}.code();
        return out;
    }

    // Sheep of owner 0001: two in the flock, one culled before.
    void sheepOfTheFirstOwner()
    {
        for (auto [id, culled] : {std::pair{"RS01", 0}, std::pair{"RS02", 0}, std::pair{"RS03", 70000}})
            ASSERT_TRUE(datatest::insertRow<Ovce>(*session, [&](Ovce &o) {
                o.ACS = QString::fromLatin1(id);
                o.SH_VLASNIKA = u"0001"_s;
                o.DATUMIZL = culled;
                if (culled)
                    o.UZROK = u"Prodaja"_s;
            }));
    }

    QStringList sheep()
    {
        return rows(u"SELECT ACS, DATUMIZL, UZROK FROM {Ovce} ORDER BY ACS"_s);
    }

    // Makes the database refuse updates of the table `label`.
    void refuseUpdates(const QString &label)
    {
        const QString table = data::Statement(*session, u"SELECT 1 FROM {%1}"_s.arg(label)).sql().section(u" FROM "_s, 1).trimmed();
        const bool inSchema = table.contains(u'.');
        const QString schema = inSchema ? table.section(u'.', 0, 0) + u'.' : QString();
        if (isPostgres()) {
            exec(u"CREATE OR REPLACE FUNCTION %1refuse_write() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; "
                 u"END $$ LANGUAGE plpgsql"_s.arg(schema));
            exec(u"CREATE TRIGGER refuse_write BEFORE UPDATE ON %1 FOR EACH ROW EXECUTE FUNCTION %2refuse_write()"_s.arg(
                table, schema));
        } else {
            exec(u"CREATE TRIGGER %1refuse_write BEFORE UPDATE ON %2 BEGIN SELECT RAISE(ABORT, 'refused'); END"_s.arg(
                schema, inSchema ? table.section(u'.', 1) : table));
        }
    }

    QStringList shown() const
    {
        QStringList out;
        for (const ui::MessageRequest &m : messages->messages())
            out << m.caption + u": "_s + m.text;
        return out;
    }

    std::shared_ptr<data::Session> windows;
    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    std::unique_ptr<ui::MessageRecorder> messages;
    ui::ProcedureRegistry registry;
    std::unique_ptr<ui::Frame> frame;
};

// The register lists the sheep owners, only the active ones while "Samo
// aktivni" is ticked; an inactive owner is grey, an active one without a
// holding red only while the registry was reachable; the count is of the
// active linked owners under the list's filter.
TEST_P(OvceOwners, RegisterFiltersColoursAndCountsItsOwners)
{
    for (const bool reachable : {true, false}) {
        common::setRegistryLink({.organisation = 5, .reachable = reachable});
        callWindow(u"BrowseVLASNICI"_s, RequestCode::None, [&](ui::WindowController &c) {
            auto &w = static_cast<BrowseVLASNICI &>(asList(c));
            w.list()->setOrder(1);
            const QStringList active = owners([](const FixtureOwner &o) { return o.sheep() && !o.inactive(); });
            const QString linked = QString::number(
                owners([](const FixtureOwner &o) { return o.sheep() && !o.inactive() && o.centralId() != 0; }).size());
            EXPECT_EQ(column(w, 0), active);
            EXPECT_EQ(w.linkedCount()->text(), linked);
            w.activeBox()->setChecked(false);
            EXPECT_EQ(column(w, 0), owners([](const FixtureOwner &o) { return o.sheep(); }));
            EXPECT_EQ(w.linkedCount()->text(), linked) << "the count stays of the active owners";
            for (int i = 0; i < w.list()->rowCount(); ++i) {
                const FixtureOwner o{w.list()->row(i)->texts.value(0).toInt()};
                const QColor expected = o.inactive()                          ? grey
                                        : reachable && o.centralId() == 0 ? red
                                                                          : QColor();
                EXPECT_EQ(w.list()->row(i)->colours.text, expected) << o.code().toStdString() << " " << reachable;
            }
            // The ID is shown with its zeros, blank when there is none.
            EXPECT_EQ(column(w, 1).value(0), u"00001001"_s);
            EXPECT_EQ(column(w, 1).value(4), QString());
        });
    }
}

// The third tab lists the place of the owner the list stood on in another
// tab, then the place chosen with "IZABERI MESTO".
TEST_P(OvceOwners, PlaceTabListsTheOwnersPlaceThenTheChosenOne)
{
    callWindow(u"BrowseVLASNICI"_s, RequestCode::None, [&](ui::WindowController &c) {
        auto &w = static_cast<BrowseVLASNICI &>(asList(c));
        w.list()->setOrder(1);
        ASSERT_TRUE(moveTo(w, u"0001"_s));   // place 20
        w.list()->setOrder(2);
        EXPECT_EQ(w.place(), u"20"_s);
        QStringList inPlace = owners([](const FixtureOwner &o) { return o.sheep() && !o.inactive() && o.place() == u"20"_s; });
        EXPECT_EQ(column(w, 0).size(), inPlace.size());
        for (const QString &place : column(w, 3))
            EXPECT_EQ(place, u"Babušnica"_s);
        uitest::callAndAct<ui::WindowController>(u"BrowseMesta"_s, [&](ui::WindowController &p) {
            auto &places = asList(p);
            for (int i = 0; i < places.list()->rowCount(); ++i)
                if (places.list()->row(i)->texts.contains(u"Pirot"_s))
                    places.list()->setCurrentIndex(i);
            places.selectCurrent();
        }, [&] {
            w.button(u"place"_s)->click();
            return ResponseCode::None;
        });
        w.list()->refresh();
        EXPECT_EQ(w.place(), u"30"_s);
        EXPECT_FALSE(column(w, 3).isEmpty());
        for (const QString &place : column(w, 3))
            EXPECT_EQ(place, u"Pirot"_s);
    });
}

// The pickers: the active sheep owners in VLASNICI; every owner in AVLASNICI,
// the breeders' grey when inactive; a choice in AVLASNICI leaves the owner
// held in VLASNICI; Close cancels.
TEST_P(OvceOwners, PickersShowTheirOwnersAndAnswerWithTheirBuffer)
{
    windows->record<VLASNICI>().SH_VLASNIKA = u"0007"_s;
    const auto pick = [&](const char *picker, const QString &code, const QStringList &expected) {
        return callWindow(QString::fromLatin1(picker), RequestCode::Select, [&](ui::WindowController &c) {
            auto &w = asList(c);
            w.list()->setOrder(1);
            EXPECT_EQ(column(w, 0), expected) << picker;
            if (code.isEmpty())
                return;
            ASSERT_TRUE(moveTo(w, code)) << picker;
            w.selectCurrent();
        });
    };
    const QStringList all = owners([](const FixtureOwner &) { return true; });
    EXPECT_EQ(pick("IzborVlasnika1", u"0003"_s, owners([](const FixtureOwner &o) { return o.sheep() && !o.inactive(); })),
              ResponseCode::Completed);
    EXPECT_EQ(windows->record<VLASNICI>().SH_VLASNIKA, u"0003"_s);
    EXPECT_EQ(pick("IzborVlasnika2", u"0010"_s, all), ResponseCode::Completed);
    EXPECT_EQ(windows->record<AVLASNICI>().SH_VLASNIKA, u"0010"_s);
    EXPECT_EQ(pick("SelectOdgajivac", u"0004"_s, all), ResponseCode::Completed);
    EXPECT_EQ(windows->record<AVLASNICI>().SH_VLASNIKA, u"0004"_s);
    EXPECT_EQ(windows->record<VLASNICI>().SH_VLASNIKA, u"0003"_s);
    EXPECT_EQ(pick("IzborVlasnika2", QString(), all), ResponseCode::Cancelled);

    callWindow(u"SelectOdgajivac"_s, RequestCode::Select, [&](ui::WindowController &c) {
        auto &w = asList(c);
        w.list()->setOrder(1);
        for (int i = 0; i < w.list()->rowCount(); ++i)
            EXPECT_EQ(w.list()->row(i)->colours.text, FixtureOwner{i + 1}.inactive() ? grey : QColor()) << i;
        EXPECT_EQ(column(w, 2).value(0), u"Babušnica"_s);
    });
}

// Making an owner inactive asks to cull his sheep: "Da" culls those still in
// the flock with today's date and "Prekid kontrole", "Ne" none; an owner
// inactive already, or a new one, is not asked.
TEST_P(OvceOwners, DeactivatingAnOwnerCullsTheSheepStillInTheFlock)
{
    sheepOfTheFirstOwner();
    const qint32 today = state->today();
    const auto deactivate = [&](const QString &code, int answer) {
        messages->setAnswer(answer);
        callWindow(u"BrowseVLASNICI"_s, RequestCode::None, [&](ui::WindowController &c) {
            auto &w = asList(c);
            w.list()->setOrder(1);
            static_cast<BrowseVLASNICI &>(w).activeBox()->setChecked(false);
            ASSERT_TRUE(moveTo(w, code));
            withForm(w, u"change"_s, [&](ui::FormWindow &f) {
                f.field(V::NEAKTIVAN)->setEditValue(1);
                f.field(V::NEAKTIVAN)->commit();
                EXPECT_TRUE(f.pressOk());
            });
        });
    };
    const QStringList before = sheep();
    deactivate(u"0001"_s, 2);
    EXPECT_EQ(shown(), QStringList{u"IZLUČENJE GRLA: Izluči sva grla sa gazdinstva?"_s});
    EXPECT_EQ(sheep(), before);
    exec(u"UPDATE {VLASNICI} SET NEAKTIVAN = 0 WHERE SH_VLASNIKA = '0001'"_s);

    deactivate(u"0001"_s, 1);
    EXPECT_EQ(sheep(), (QStringList{u"RS01|%1|Prekid kontrole"_s.arg(today), u"RS02|%1|Prekid kontrole"_s.arg(today),
                                    u"RS03|70000|Prodaja"_s}));
    EXPECT_EQ(rows(u"SELECT NEAKTIVAN FROM {VLASNICI} WHERE SH_VLASNIKA = '0001'"_s), QStringList{u"1"_s});

    const qsizetype asked = messages->messages().size();
    deactivate(u"0004"_s, 1);   // inactive already
    EXPECT_EQ(messages->messages().size(), asked);
}

// A culling the database refuses is told; the owner stays saved and inactive, no sheep culled.
TEST_P(OvceOwners, RefusedCullingIsToldAndTheOwnerStaysSaved)
{
    sheepOfTheFirstOwner();
    const QStringList before = sheep();
    refuseUpdates(u"Ovce"_s);
    callWindow(u"BrowseVLASNICI"_s, RequestCode::None, [&](ui::WindowController &c) {
        auto &w = asList(c);
        w.list()->setOrder(1);
        ASSERT_TRUE(moveTo(w, u"0001"_s));
        withForm(w, u"change"_s, [&](ui::FormWindow &f) {
            f.field(V::NEAKTIVAN)->setEditValue(1);
            f.field(V::NEAKTIVAN)->commit();
            EXPECT_TRUE(f.pressOk());
        });
    });
    ASSERT_EQ(shown().size(), 2) << shown().join(u'\n').toStdString();
    EXPECT_TRUE(shown().at(1).startsWith(u"IZLUČENJE GRLA: "_s)) << shown().at(1).toStdString();
    EXPECT_TRUE(shown().at(1).contains(u" #A "_s)) << shown().at(1).toStdString();
    EXPECT_EQ(rows(u"SELECT NEAKTIVAN FROM {VLASNICI} WHERE SH_VLASNIKA = '0001'"_s), QStringList{u"1"_s});
    EXPECT_EQ(sheep(), before);
}

// An owner with ledger postings can be neither deleted nor given another code.
TEST_P(OvceOwners, PostingsKeepTheOwnerAndHisCode)
{
    ASSERT_TRUE(datatest::insertRow<FPROMENE>(*session, [](FPROMENE &p) { p.SH_VLASNIKA = u"0001"_s; }));
    callWindow(u"BrowseVLASNICI"_s, RequestCode::None, [&](ui::WindowController &c) {
        auto &w = asList(c);
        w.list()->setOrder(1);
        ASSERT_TRUE(moveTo(w, u"0001"_s));
        withForm(w, u"change"_s, [&](ui::FormWindow &f) {
            f.field(V::SH_VLASNIKA)->setEditValue(u"0099"_s);
            f.field(V::SH_VLASNIKA)->commit();
            EXPECT_FALSE(f.pressOk());
            f.pressCancel();
        });
        ASSERT_TRUE(moveTo(w, u"0001"_s));
        withForm(w, u"delete"_s, [&](ui::FormWindow &f) {
            EXPECT_FALSE(f.pressOk());
            f.pressCancel();
        });
    });
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA FROM {VLASNICI} WHERE SH_VLASNIKA IN ('0001', '0099')"_s), QStringList{u"0001"_s});
    EXPECT_GE(shown().size(), 2);
}

// The holdings of the organisation: three of its own (one not active, grey),
// one of another organisation; the owner 0001 with his identifiers at place 20,
// whose office is 11 in the registry.
class OvceHoldings : public OvceOwners
{
protected:
    void SetUp() override
    {
        OvceOwners::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        exec(u"UPDATE {Sluzbe} SET IDROO_O = 11 WHERE SH_SLUZBE = 2"_s);
        exec(u"UPDATE {VLASNICI} SET JMBG = '0101990710011', BPG = '123456789012', HID = 'RS0001' WHERE SH_VLASNIKA IN ('0001', '0004')"_s);
        for (auto [id, organisation, active, jmbg] : {std::tuple{7, 5, 1, ""}, std::tuple{8, 5, 1, "2202980715005"},
                                                      std::tuple{9, 5, 0, ""}, std::tuple{10, 6, 1, ""}})
            ASSERT_TRUE(datatest::insertRow<pkpo>(*session, [&](pkpo &p) {
                p.IDPKPO = id;
                p.IDOOO = qint16(organisation);
                p.AKTIVAN = quint8(active);
                p.JMBG = QString::fromLatin1(jmbg);
                p.IME = u"Gazdinstvo %1"_s.arg(id);
            }));
    }

    // Opens owner `code`'s form, picks holding `id` (0: closes the picker) and saves the form.
    void pickHolding(const QString &code, qint32 id)
    {
        callWindow(u"BrowseVLASNICI"_s, RequestCode::None, [&](ui::WindowController &c) {
            auto &w = static_cast<BrowseVLASNICI &>(asList(c));
            w.list()->setOrder(1);
            w.activeBox()->setChecked(false);
            ASSERT_TRUE(moveTo(w, code));
            withForm(w, u"change"_s, [&](ui::FormWindow &f) {
                uitest::callAndAct<ui::WindowController>(u"BrowsePKPOup"_s, [&](ui::WindowController &p) {
                    auto &holdings = static_cast<common::HoldingListWindow &>(asList(p));
                    EXPECT_EQ(column(holdings, 0), (QStringList{u"00000007"_s, u"00000008"_s, u"00000009"_s}));
                    EXPECT_EQ(holdings.activeCount()->text(), u"2"_s);
                    EXPECT_EQ(holdings.list()->row(2)->colours.text, QColor::fromRgb(0x808080));
                    if (id == 0) {
                        holdings.button(u"close"_s)->click();
                        return;
                    }
                    ASSERT_TRUE(moveTo(holdings, u"%1"_s.arg(id, 8, 10, QLatin1Char('0'))));
                    holdings.selectCurrent();
                }, [&] {
                    f.widget()->window()->findChild<QPushButton *>(u"pickHolding"_s)->click();
                    return ResponseCode::None;
                });
                EXPECT_TRUE(f.pressOk());
            });
        });
    }

    QStringList holding(qint32 id)
    {
        return rows(u"SELECT IDROO, BPG, HID, JMBG, AKTIVAN FROM {pkpo} WHERE IDPKPO = :id"_s, {{u"id"_s, id}});
    }
    QStringList centralId(const QString &code)
    {
        return rows(u"SELECT IDPO_O FROM {VLASNICI} WHERE SH_VLASNIKA = :code"_s, {{u"code"_s, code}});
    }
};

// A chosen holding of an active owner takes his office and identifiers and
// is marked active; the owner takes its ID.
TEST_P(OvceHoldings, PickedHoldingIsLinkedToTheActiveOwner)
{
    pickHolding(u"0001"_s, 9);
    EXPECT_EQ(holding(9), QStringList{u"11|123456789012|RS0001|0101990710011|1"_s});
    EXPECT_EQ(centralId(u"0001"_s), QStringList{u"9"_s});
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'\n').toStdString();
}

// What keeps the owner's ID: a cancelled picker, an inactive owner (nothing
// written), a "Ne" to a holding of another person, and a write the registry
// refuses (told).
TEST_P(OvceHoldings, OwnerKeepsHisIdWhenNothingIsLinked)
{
    const QStringList before = holding(8);
    const QStringList seven = holding(7);
    pickHolding(u"0001"_s, 0);
    EXPECT_EQ(centralId(u"0001"_s), QStringList{u"1001"_s});

    pickHolding(u"0004"_s, 7);   // inactive
    EXPECT_EQ(centralId(u"0004"_s), QStringList{u"1004"_s});
    EXPECT_EQ(holding(7), seven);

    messages->setAnswer(2);
    pickHolding(u"0001"_s, 8);
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().at(0).contains(u"2202980715005"_s) && shown().at(0).contains(u"0101990710011"_s))
        << shown().at(0).toStdString();
    EXPECT_EQ(holding(8), before);
    EXPECT_EQ(centralId(u"0001"_s), QStringList{u"1001"_s});

    messages->setAnswer(1);
    refuseUpdates(u"pkpo"_s);
    pickHolding(u"0001"_s, 7);
    EXPECT_TRUE(shown().last().endsWith(common::holdingNotLinkedText())) << shown().last().toStdString();
    EXPECT_EQ(centralId(u"0001"_s), QStringList{u"1001"_s});
}

// "ePRIJAVA": the highlighted owner's row in registration, with his office's
// ID in the registry; refused while the office has none; nothing for an owner
// linked already; the button off while the registry could not be reached.
TEST_P(OvceHoldings, ApplicationSendsTheOwnersRowInRegistration)
{
    exec(u"UPDATE {VLASNICI} SET IDPO_O = 0, TELEFON1 = '020111', RASA1 = 'Pramenka' WHERE SH_VLASNIKA IN ('0005', '0007')"_s);
    exec(u"UPDATE {MESTA} SET PTT = '36310' WHERE SH_MESTA = '20'"_s);
    const auto apply = [&](const QString &code, bool reachable = true) {
        common::setRegistryLink({.organisation = 5, .reachable = reachable});
        callWindow(u"BrowseVLASNICI"_s, RequestCode::None, [&](ui::WindowController &c) {
            auto &w = static_cast<BrowseVLASNICI &>(asList(c));
            w.list()->setOrder(1);
            w.activeBox()->setChecked(false);
            ASSERT_TRUE(moveTo(w, code));
            EXPECT_EQ(w.button(u"application"_s)->isEnabled(), reachable);
            if (reachable)
                w.runAction(u"application"_s);
        });
    };
    const QString sql = u"SELECT SH_VLASNIKA, IME, BPG, JMBG, HID, RASA1, TELEFON1, MESTO, ZIP, IDOOO, IDROO, IDPKPO, DATUMPRIJAVE "
                        u"FROM {pkpoIN} ORDER BY SH_VLASNIKA"_s;
    apply(u"0001"_s);   // linked already (ID 1001)
    EXPECT_TRUE(rows(sql).isEmpty());
    EXPECT_TRUE(shown().isEmpty());

    exec(u"UPDATE {VLASNICI} SET JMBG = '0101990710011', BPG = '123456789012', HID = 'RS0007' WHERE SH_VLASNIKA = '0007'"_s);
    apply(u"0007"_s);   // place 20, office 2: 11 in the registry
    EXPECT_EQ(rows(sql), QStringList{u"0007|Vlasnik 0007|123456789012|0101990710011|RS0007|Pramenka|020111|Babušnica|36310|5|11|0|%1"_s.arg(
                             core::dateOf(state->today()).toString(Qt::ISODate))});
    EXPECT_EQ(shown(), QStringList{u": Prijava je registrovana."_s});

    apply(u"0005"_s);   // place 30, office 2 as well; then with an office unknown to the registry
    exec(u"UPDATE {Sluzbe} SET IDROO_O = 0 WHERE SH_SLUZBE = 2"_s);
    apply(u"0007"_s);
    EXPECT_EQ(shown().last(), u": "_s + common::unregisteredOfficeText());
    EXPECT_EQ(rows(sql).size(), 2);

    apply(u"0007"_s, false);
}

// The farm file holds the highlighted owner, as the farm program reads it back.
TEST_P(OvceHoldings, FarmFileHoldsTheHighlightedOwner)
{
    const QByteArray root = qgetenv("HERDBOOK_DATA_ROOT");
    qputenv("HERDBOOK_DATA_ROOT", folder.path().toUtf8());
    const QString copy = core::DataRoot::resolve(u"c:\\tolvenk\\regfarmo.tbl"_s);
    for (const QString &code : {u"0002"_s, u"0003"_s}) {
        callWindow(u"BrowseVLASNICI"_s, RequestCode::None, [&](ui::WindowController &c) {
            auto &w = static_cast<BrowseVLASNICI &>(asList(c));
            w.list()->setOrder(1);
            ASSERT_TRUE(moveTo(w, code));
            w.runAction(u"farmFile"_s);
        });
        const std::optional<common::FarmHandOff> read = common::readFarmHandOff(copy);
        ASSERT_TRUE(read.has_value()) << shown().join(u'|').toStdString();
        EXPECT_EQ(*read, (common::FarmHandOff{0, code, u"Vlasnik "_s + code, u"Ovce"_s}));
        EXPECT_TRUE(shown().last().contains(u"Kreiran je registracioni fajl."_s)) << shown().last().toStdString();
    }
    EXPECT_TRUE(shown().contains(u"REGISTRACIJA PROGRAMA ZA FARMU: Kreiraj registracioni fajl za farmu?"_s));
    qputenv("HERDBOOK_DATA_ROOT", root);
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceHoldings, HB_ENGINES);

// Contracts ended on the period's first and last day, before and after it,
// never; owner 0004 inactive with his contract ended after the period.
class OvceInactiveBreeders : public OvceOwners
{
protected:
    void SetUp() override
    {
        OvceOwners::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The period dialog is the frame's; here it confirms the period set.
        registry.add(u"OdDoDatuma"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                     [](const ui::ProcedureCall &) { return ResponseCode::Completed; });
        from = core::dayNumber(2023, 1, 1);
        to = core::dayNumber(2023, 6, 30);
        state->setPeriod(ui::Period{.from = from, .to = to, .reportDate = 0, .workingDate = core::dayNumber(2023, 7, 5), .breed = {}, .regionalOffice = {}});
        state->setSetting(u"NAZIVFIRME"_s, u"OOO Sjenica"_s);
        state->setSetting(u"ADRESA"_s, u"Trg 1"_s);
        state->setSetting(u"MESTO"_s, u"Sjenica"_s);
        const struct { const char *code; qint32 ended; const char *reason; } contracts[] = {
            {"0001", from, "Prodao stado"}, {"0002", to, "Preselio se"}, {"0003", from - 1, "Ranije"},
            {"0004", to + 1, "Kasnije"},     {"0005", 0, ""},           {"0006", from + 30, "Penzija"}};
        for (const auto &c : contracts)
            exec(u"UPDATE {VLASNICI} SET DATUMRASKIDA = :ended, RAZLOGRASKIDA = :reason, ADRESA = :address WHERE SH_VLASNIKA = :code"_s,
                 {{u"ended"_s, c.ended}, {u"reason"_s, QString::fromUtf8(c.reason)},
                  {u"address"_s, u"Ulica "_s + QString::fromLatin1(c.code)}, {u"code"_s, QString::fromLatin1(c.code)}});
    }

    qint32 from = 0;
    qint32 to = 0;
};

// The list holds the owners whose contract ended within the period, both ends
// in, whatever their inactive flag, with their count.
TEST_P(OvceInactiveBreeders, ListHoldsTheContractsEndedWithinThePeriod)
{
    callWindow(u"BrowseNeaktivnihO"_s, RequestCode::None, [&](ui::WindowController &c) {
        auto &w = static_cast<InactiveBreeders &>(asList(c));
        EXPECT_EQ(column(w, 0), (QStringList{u"Vlasnik 0001"_s, u"Vlasnik 0002"_s, u"Vlasnik 0006"_s}));
        EXPECT_EQ(w.count()->text(), u"3"_s);
    });
}

// The print numbers the owners and closes with the signature; a query on the
// regional office narrows it.
TEST_P(OvceInactiveBreeders, PrintListsThemAndTakesTheListsQuery)
{
    core::FixedClock clock(QDateTime(QDate(2023, 7, 5), QTime(9, 30)));
    core::ClockOverride fixed(clock);
    for (const auto &[query, file] : {std::pair{QString(), "inactive_breeders.txt"},
                                      std::pair{u"UPPER(MES:Sh_Sluzbe) = 2"_s, "inactive_breeders_office2.txt"}}) {
        const auto print = common::inactiveBreedersPrint<VLASNICI, MESTA>(*windows, VLASNICI::Key::PO_IMENU, u"OVCE"_s, query);
        report::TextRenderer text;
        ASSERT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Completed)
            << print->controller().errorString().toStdString();
        report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/") + QString::fromLatin1(file));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceInactiveBreeders, HB_ENGINES);

// The export holds the active sheep owners by code, each field as stored, the
// contract date as dd.mm.yyyy (empty for 0), in code page 1250 with CR LF;
// the list's query narrows it.
TEST_P(OvceOwners, ExportWritesTheActiveSheepOwnersByteForByte)
{
    exec(u"UPDATE {VLASNICI} SET SH_MESTA = '' WHERE SH_VLASNIKA = '0005'"_s);
    exec(u"UPDATE {VLASNICI} SET ADRESA = 'Šumska 3', JMBG = '0101990710011', BPG = '123456789012', PIB = '100200300', "
         u"HID = 'RS0001', BANKA = 'Banka', RACUN = '160-1-11', BROJUGOVORA = '12/23', DATUMUGOVORA = :day, "
         u"TELEFON1 = '020111', TELEFON2 = '064222' WHERE SH_VLASNIKA = '0001'"_s,
         {{u"day"_s, core::dayNumber(2023, 3, 5)}});
    const QString path = folder.filePath(u"export.txt"_s);
    ASSERT_TRUE(exportOwners(*windows, path, u"UPPER(MES:NAZIV) = 'BABUŠNICA' OR VLA:SH_MESTA = ''"_s));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Place 20 is Babušnica: of its owners 4, 10, 16, 28 and 40 are inactive or keep no sheep; 0005 has no place.
    QByteArray expected = "IME\tMESTO\tADRESA\tJMBG\tBPG\tPIB\tHID\tBANKA\tRACUN\tBR. UGOVORA\tDATUM UGOVORA\tTELEFON\tTELEFON\r\n"
                          "Vlasnik 0001\tBabu\x9anica\t\x8aumska 3\t0101990710011\t123456789012\t100200300\tRS0001\tBanka\t"
                          "160-1-11\t12/23\t05.03.2023\t020111\t064222\r\n"
                          "Vlasnik 0005\t\t\t\t\t\t\t\t\t\t\t\t\r\n";
    for (const char *code : {"0007", "0013", "0019", "0022", "0025", "0031", "0034", "0037"})
        expected += "Vlasnik " + QByteArray(code) + "\tBabu\x9anica\t\t\t\t\t\t\t\t\t\t\t\r\n";
    const QByteArray written = file.readAll();
    EXPECT_EQ(written, expected) << written.toPercentEncoding(" \t").toStdString();
}

// The export by name: its file in the data root under a safe name, the
// message naming it; a file that cannot be written is told.
TEST_P(OvceOwners, ExportProcedureNamesItsFileAndTellsAFailure)
{
    core::DataRoot::setConfiguredRoot(folder.path());
    state->setSetting(u"NAZIVFIRME"_s, u"OOO Sjenica/Pešter "_s);
    const QString name = ownerExportFileName(u"OOO Sjenica/Pešter "_s);
    EXPECT_FALSE(name.contains(u'/')) << name.toStdString();
    EXPECT_TRUE(name.startsWith(u"Vlasnici_OOO Sjenica"_s) && name.endsWith(u".txt"_s)) << name.toStdString();
    const auto run = [&] {
        ui::ProcedureCall caller;
        caller.name = u"BrowseVLASNICI"_s;
        caller.session = windows;
        caller.frame = frame.get();
        return registry.call(u"ExportVlasnici"_s, RequestCode::None, caller, frame.get());
    };
    run();
    EXPECT_TRUE(QFile::exists(folder.filePath(name)));
    ASSERT_FALSE(shown().isEmpty());
    EXPECT_TRUE(shown().last().endsWith(u"Kreirana je datoteka "_s + name)) << shown().last().toStdString();

    // A folder in the file's place: nothing can be written there.
    QFile::remove(folder.filePath(name));
    ASSERT_TRUE(QDir(folder.path()).mkdir(name));
    run();
    EXPECT_TRUE(shown().last().contains(u"nije kreirana"_s)) << shown().last().toStdString();
    core::DataRoot::setConfiguredRoot(QString());
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceOwners, HB_ENGINES);

} // namespace
