// The small ruminants' register over two profiles on every engine: one on
// the table STADO (prefix STA), one on KRDO (prefix KRD, a column of its own
// before the register's blocks, so every field stands at another number),
// each with its own procedures' names and words. The rows' colours, the
// counters against the database's count under a "contains" locator and a
// query, the query naming the profile's fields; the form's register year, a
// young animal taken over from the birth register, the ancestors derived
// from the parents, and an owner change that moves the births and the
// production rows with the animal, or nothing when the animal is refused.

#include "families/flock/registry/flockform.h"
#include "families/flock/registry/flocklayout.h"
#include "families/flock/registry/flockprofile.h"
#include "families/flock/registry/flockregister.h"
#include "families/flock/registry/flockrows.h"
#include "common/roles/rolemap.h"

#include "flocktest_dict/dictionary.h"
#include "flocktest_dict/tables/AKrdo.h"
#include "flocktest_dict/tables/AStado.h"
#include "flocktest_dict/tables/AVLASNICI.h"
#include "flocktest_dict/tables/Krdo.h"
#include "flocktest_dict/tables/MESTA.h"
#include "flocktest_dict/tables/OPROIZ.h"
#include "flocktest_dict/tables/OVCEGOO.h"
#include "flocktest_dict/tables/PIZVEST.h"
#include "flocktest_dict/tables/PJAG.h"
#include "flocktest_dict/tables/Rase.h"
#include "flocktest_dict/tables/Sluzbe.h"
#include "flocktest_dict/tables/Stado.h"
#include "flocktest_dict/tables/VLASNICI.h"

#include "platform/core/daynumber.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tests/support/dictionarytest.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/list/totalsbar.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "windowdriver.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace flock;
namespace ft = flocktest;

// A profile over `Animals` (and its second buffer), the rest shared; its
// procedures and words carry `name`.
template<class Animals, class Again>
FlockProfile makeProfile(const QString &name)
{
    // `name` goes into the titles, the question texts and the procedure names, so two profiles can
    // share one registry and a test can tell from a text whose window it has.
    FlockProfile p;
    p.dictionary = &ft::dictionary();
    p.animals = &Animals::def();
    p.animalsAgain = &Again::def();
    p.owners = &ft::VLASNICI::def();
    p.breeders = &ft::AVLASNICI::def();
    p.places = &ft::MESTA::def();
    p.offices = &ft::Sluzbe::def();
    p.breeds = &ft::Rase::def();
    p.births = &ft::PJAG::def();
    p.productionRecords = &ft::OPROIZ::def();
    p.registry = &ft::OVCEGOO::def();
    p.reportTexts = &ft::PIZVEST::def();
    // The positions of the owner, the identifier and the other fields are not written out here;
    // they come from this call, made once the tables are set.
    takeLayoutFields(p);
    p.male = u"M"_s;
    p.female = u"Z"_s;
    p.newMarks = name;
    p.milkBreed = 3;
    p.litterTypes = {u"1"_s, u"2"_s, u"3"_s, u"4"_s};
    p.words.listTitle = name;
    p.words.formTitle = u"Form "_s + name;
    // The order is all, young, female, male; the counting query in the list test returns its
    // columns in the same order.
    p.words.counters = {u"Sva"_s, u"Mlada"_s, u"Zenska"_s, u"Muska"_s};
    p.words.ownerChangeQuestion = u"Prenos rodjenih "_s + name + u"?"_s;
    p.words.missingParents = u"Bez roditelja "_s + name;
    p.registerList = u"Browse"_s + name;
    p.registerForm = u"Update"_s + name;
    p.flockForm = u"Flock"_s + name;
    p.registryList = u"Registry"_s + name;
    p.queryFamily = p.registerList;
    p.registerButtons = {{u"MUSKO"_s, u"Male"_s + name, FlockButton::For::Males},
                         {u"ZENSKO"_s, u"Female"_s + name, FlockButton::For::Females}};
    // Captures nothing and asks the form for its profile: `p` is a local that is gone by the time
    // a form is opened.
    p.declareForm = [](FlockForm &form) {
        const FlockProfile &q = form.profile();
        form.addTab(u"Opste"_s);
        form.tattooField(u"TETOVIR"_s, u"@s12"_s);
        form.sexField(u"POL"_s);
        form.identifierField(u"ID"_s, u"@s20"_s);
        form.ownerField(u"VLASNIK"_s, u"@s4"_s);
        form.birthField(u"DATUM"_s, u"@d5"_s);
        form.entry(u"RASA"_s, q.fields.breed, u"@s25"_s);
        form.entry(u"LEGLO"_s, q.fields.litter, u"@n1b"_s);
        form.pedigreeTab(u"Poreklo"_s);
    };
    return p;
}

// Built on the first call and kept until the program ends, so its address stays the same; the
// tests tell the profiles apart by comparing pointers.
const FlockProfile &stado()
{
    static const FlockProfile p = makeProfile<ft::Stado, ft::AStado>(u"STADO"_s);
    return p;
}

const FlockProfile &krdo()
{
    // The lambda runs at once, so the extra setting is in place before the profile becomes const.
    static const FlockProfile p = [] {
        FlockProfile k = makeProfile<ft::Krdo, ft::AKrdo>(u"KRDO"_s);
        k.flockOwnerTakesBreed = true;   // the second's flock form takes the breed by the owner code too
        return k;
    }();
    return p;
}

// Runs each test on a database engine with both profiles registered. Test code writes and checks
// rows through the inherited `session`, while the windows work through `windows`, so what a window
// shows or saves is compared with what another connection finds.
class FlockEngine : public datatest::DictionaryTest
{
protected:
    FlockEngine() : DictionaryTest(ft::dictionary(), {"ft_", "zzz_ft_"}) {}

    void SetUp() override
    {
        DictionaryTest::SetUp();
        // A skip or a fatal failure in the base's SetUp returns from that function alone, so it
        // has to be asked for here before its session is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        windows = newSession();
        ASSERT_TRUE(windows->connect());
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        ini = std::make_unique<ui::IniManager>(folder.filePath(u"Flock.INI"_s));
        messages = std::make_unique<ui::MessageRecorder>(1);
        for (const FlockProfile *p : {&stado(), &krdo()}) {
            FlockRegister::registerList(registry, *p);
            FlockForm::registerForms(registry, *p);
        }
        // The requested name is ignored: whichever window the registry opens gets the same
        // `windows` session.
        registry.setSessionFactory([this](const QString &) { return windows; });
        frame = std::make_unique<ui::Frame>(ui::FrameDeclaration{}, registry);
        frame->resize(1366, 768);
        data::Session &s = *session;
        // The rows are entered from the referred to the referring: office 4, place 11 in that
        // office, then the two owners in that place.
        ASSERT_TRUE(datatest::insertRow<ft::Sluzbe>(s, [](ft::Sluzbe &r) { r.SH_SLUZBE = 4; }));
        ASSERT_TRUE(datatest::insertRow<ft::MESTA>(s, [](ft::MESTA &r) {
            r.SH_MESTA = u"11"_s;
            r.SH_SLUZBE = 4;
        }));
        for (const char *code : {"0001", "0002"})
            ASSERT_TRUE(datatest::insertRow<ft::VLASNICI>(s, [&](ft::VLASNICI &r) {
                r.SH_VLASNIKA = QString::fromLatin1(code);
                r.SH_MESTA = u"11"_s;
            }));
        for (auto [breed, id] : {std::pair{"A", 3}, std::pair{"B", 5}})
            ASSERT_TRUE(datatest::insertRow<ft::Rase>(s, [&](ft::Rase &r) {
                r.RASA = QString::fromLatin1(breed);
                r.IDRASE = id;
            }));
    }

    // Takes things down in the reverse order of SetUp: the frame goes while the session, the state
    // and the error manager it works with still exist, and `windows` is let go before the base
    // clears up.
    void TearDown() override
    {
        uitest::settle();
        frame.reset();
        uitest::settle();
        messages.reset();
        ini.reset();
        state.reset();
        errors.reset();
        windows.reset();
        DictionaryTest::TearDown();
    }

    // A row of the profile's animals with the named fields.
    void animal(const FlockProfile &p, const QVariantMap &values)
    {
        // The table's buffer is shared between calls, so it is cleared first; otherwise a field
        // not named in `values` would keep the previous animal's value. A failed ASSERT ends this
        // helper, not the test that called it.
        data::TableAccess &a = session->access(*p.animals);
        ASSERT_TRUE(a.open());
        a.clearBuffer();
        for (auto it = values.begin(); it != values.end(); ++it)
            ASSERT_TRUE(a.setSqlValue(p.animals->fieldIndex(it.key().toLatin1().constData()), it.value()))
                << it.key().toStdString();
        const data::Result r = a.insert();
        ASSERT_TRUE(r) << r.text().toStdString();
    }

    QString table(const FlockProfile &p) const { return u"{"_s + QString::fromLatin1(p.animals->label) + u"}"_s; }

    // Calls a registered procedure as the frame would and runs `act` on its window of class `W`
    // while the call is still open. The return value is the window's response, so it is known only
    // after `act` has closed or finished with the window.
    template<class W>
    ui::ResponseCode callWindow(const QString &name, RequestCode request, const std::function<void(W &)> &act)
    {
        ui::ProcedureCall caller;
        caller.name = u"Frame"_s;
        caller.session = windows;
        caller.frame = frame.get();
        return uitest::callAndAct<W>(name, act, [&] { return registry.call(name, request, caller, frame.get()); });
    }

    std::shared_ptr<data::Session> windows;
    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    std::unique_ptr<ui::MessageRecorder> messages;
    // Declared before `frame`, which is built on it: members are destroyed in reverse order, so
    // the registry outlives the frame even if TearDown is not reached.
    ui::ProcedureRegistry registry;
    std::unique_ptr<ui::Frame> frame;
};

TEST(FlockRowColour, FirstRuleThatHoldsWins)
{
    const QColor grey(128, 128, 128), green(0, 128, 0), maroon(128, 0, 0), blue(0, 0, 255);
    // An invalid QColor() stands for a row without a colour of its own. The last two rows show the
    // order further down: out of the show and out of the extracts together give maroon, out of the
    // extracts alone gives grey.
    const struct { int culled, yearling, outOfShow, outOfExtracts; QColor inRegister, inFlock; } cases[] = {
        {0, 0, 0, 0, QColor(), QColor()},
        {81000, 1, 1, 1, grey, blue},   // a culled yearling: culled wins
        {0, 1, 0, 1, green, green},     // a living yearling out of the extracts
        {0, 2, 0, 0, green, green},     // any yearling mark other than 0
        {0, 0, 1, 1, maroon, maroon},
        {0, 0, 0, 1, grey, grey},
    };
    for (const auto &c : cases) {
        // The rule is chosen once and turned into a colour for each hub afterwards. Culled and out
        // of extracts are both grey in the register but blue and grey in the flock, so `rowColour`
        // has to keep them apart.
        const RowColour colour = rowColour(c.culled, c.yearling, c.outOfShow, c.outOfExtracts);
        EXPECT_EQ(rowRgb(colour, Hub::Register), c.inRegister) << c.culled << " " << c.yearling;
        EXPECT_EQ(rowRgb(colour, Hub::Flock), c.inFlock) << c.culled << " " << c.yearling;
    }
}

// Pins both edges: 30 September 2023 is still 2023, 1 October is already 2024, and 1 January does
// not move the year again.
TEST(FlockRegisterYear, OctoberBelongsToTheNextYear)
{
    EXPECT_EQ(FlockForm::registerYear(core::dayNumber(2023, 9, 30)), 2023);
    EXPECT_EQ(FlockForm::registerYear(core::dayNumber(2023, 10, 1)), 2024);
    EXPECT_EQ(FlockForm::registerYear(core::dayNumber(2023, 12, 31)), 2024);
    EXPECT_EQ(FlockForm::registerYear(core::dayNumber(2024, 1, 1)), 2024);
}

TEST(FlockProfileFields, TheSecondRegistersFieldsAreItsOwn)
{
    // The query names each profile's table, each field compared in capitals;
    // the second table's fields stand elsewhere.
    const QList<ui::QueryField> first = flockQueryFields(stado(), Hub::Register);
    const QList<ui::QueryField> second = flockQueryFields(krdo(), Hub::Register);
    ASSERT_EQ(first.size(), 25);
    ASSERT_EQ(flockQueryFields(stado(), Hub::Flock).size(), 30);
    EXPECT_EQ(first[0].field, u"UPPER(STA:SH_VLASNIKA)"_s);
    EXPECT_EQ(second[0].field, u"UPPER(KRD:SH_VLASNIKA)"_s);
    // The office belongs to a table both profiles share, so its prefix is SLU and not the
    // profile's own.
    EXPECT_EQ(second[6].field, u"UPPER(SLU:SH_SLUZBE)"_s);
    // The key stands at different positions in the two tables, so code that held on to one
    // profile's position would read a wrong column in the other.
    EXPECT_NE(stado().fields.key, krdo().fields.key);
    EXPECT_EQ(krdo().fields.key, ft::Krdo::Field::KLJUC);
    EXPECT_EQ(stado().fields.key, ft::Stado::Field::KLJUC);
}

TEST_P(FlockEngine, EachProfilesListColoursAndCountsItsOwnRows)
{
    // Each table holds other animals: the lists count only their own.
    for (const FlockProfile *p : {&stado(), &krdo()}) {
        // Rows 0 to 2 are males, 4 and 5 yearlings, and 5 is culled as well. Nine rows give the
        // counters 9, 2, 4, 3 (all, young, female, male) and six rows give 6, 2, 1, 3, so a list
        // that counted the other table would show.
        const bool second = p == &krdo();
        for (int i = 0; i < (second ? 6 : 9); ++i)
            animal(*p, {{u"ACS"_s, u"%1%2"_s.arg(p->words.listTitle).arg(i)},
                        {u"TETOVIR"_s, u"T%1"_s.arg(i, 2, 10, QLatin1Char('0'))},
                        {u"SH_VLASNIKA"_s, i % 2 ? u"0002"_s : u"0001"_s},
                        {u"POL"_s, i < 3 ? u"M"_s : u"Z"_s},
                        {u"SILJEZE"_s, i == 4 || i == 5 ? 1 : 0},
                        {u"DATUMIZL"_s, i == 5 ? 81000 : 0},
                        {u"RASA"_s, u"A"_s}});
    }
    // A second loop, so that both tables are filled before the first list opens.
    for (const FlockProfile *p : {&stado(), &krdo()}) {
        // Counts straight from the database in the order of the counters. Females and males leave
        // out yearlings, so the last three numbers add up to the first.
        auto counted = [&](const QString &where) {
            const QString sql = u"SELECT COUNT(*), SUM(CASE WHEN SILJEZE = 1 THEN 1 ELSE 0 END), "
                                "SUM(CASE WHEN POL <> 'M' AND SILJEZE = 0 THEN 1 ELSE 0 END), "
                                "SUM(CASE WHEN POL = 'M' AND SILJEZE = 0 THEN 1 ELSE 0 END) FROM "_s
                                + table(*p) + u" WHERE "_s + where;
            QList<qint64> out;
            for (const QString &v : rows(sql).value(0).split(u'|'))
                out << v.toLongLong();
            return out;
        };
        // The checks sit inside the callback; if the window did not open they would be passed over
        // without a failure, and this flag catches that.
        bool opened = false;
        callWindow<FlockRegister>(p->registerList, RequestCode::None, [&](FlockRegister &w) {
            opened = true;
            EXPECT_EQ(w.declaration().title, p->words.listTitle);
            // The box is ticked and the waiting events are run before the counters are read.
            w.totalsBar()->box()->setChecked(true);
            QApplication::processEvents();
            EXPECT_EQ(w.shownCounters(), counted(u"1 = 1"_s)) << p->words.listTitle.toStdString();
            // The culled yearling is grey; a male shows his button, not the female's.
            ui::RecordListView &list = *w.list();
            list.first();
            // The guard ends the walk when no T05 is found; 20 steps are more than either list has
            // rows.
            for (int guard = 0; guard < 20 && list.current()->texts.value(0).trimmed() != u"T05"_s; ++guard)
                list.nextRecord();
            EXPECT_EQ(list.current()->colours.text, QColor(128, 128, 128));
            // Back to the top for the buttons: they follow the current row, and T00 to T02 are the
            // males.
            list.first();
            QApplication::processEvents();
            EXPECT_TRUE(w.button(u"Male"_s + p->words.listTitle)->isVisibleTo(w.widget()));
            EXPECT_FALSE(w.button(u"Female"_s + p->words.listTitle)->isVisibleTo(w.widget()));
            // A "contains" locator and a query of the profile's own fields narrow the counters.
            ASSERT_TRUE(list.locate(u"0"_s));
            // Owner 0002 has the odd rows: 1, 3, 5 and 7 give 4, 1, 2, 1 in the first table, and
            // 1, 3 and 5 give 3, 1, 1, 1 in the second.
            ASSERT_TRUE(w.setQuery(common::filterName(*p->animals, p->owner) + u" = '0002'"_s));
            QApplication::processEvents();
            EXPECT_EQ(w.shownCounters(), counted(u"TETOVIR LIKE '%0%' AND SH_VLASNIKA = '0002'"_s));
        });
        EXPECT_TRUE(opened);
    }
}

TEST_P(FlockEngine, FormTakesOverDerivesAndMovesOnTheSecondTable)
{
    const FlockProfile &p = krdo();
    // The parents, and a young one in the birth register of owner 0001.
    animal(p, {{u"ACS"_s, u"SIRE"_s}, {u"TETOVIR"_s, u"TS"_s}, {u"SH_VLASNIKA"_s, u"0001"_s}, {u"POL"_s, u"M"_s},
               {u"KLJUC"_s, 71}, {u"TETOVIR_O"_s, u"TSO"_s}, {u"O_ID"_s, u"SIREO"_s}, {u"HB"_s, u"HB-S"_s}});
    animal(p, {{u"ACS"_s, u"DAM"_s}, {u"TETOVIR"_s, u"TD"_s}, {u"SH_VLASNIKA"_s, u"0001"_s}, {u"POL"_s, u"Z"_s},
               {u"KLJUC"_s, 72}, {u"TETOVIR_M"_s, u"TDM"_s}, {u"M_ID"_s, u"DAMM"_s}, {u"MLECNOST"_s, 300}});
    // The birth is dated 1 October 2023 and carries the register year 2024. The parents are named
    // both by identifier and by tattoo, matching the two animals above.
    ASSERT_TRUE(datatest::insertRow<ft::PJAG>(*session, [](ft::PJAG &b) {
        b.RECNO = u"1"_s;
        b.SH_VLASNIKA = u"0001"_s;
        b.TETOVIR = u"Y1"_s;
        b.ACS = u"YOUNG"_s;
        b.TIP = u"3"_s;
        b.POL = u"Z"_s;
        b.RASA = u"B"_s;
        b.DATUM = core::dayNumber(2023, 10, 1);
        b.GODREG = 2024;
        b.IDM = u"DAM"_s;
        b.IDO = u"SIRE"_s;
        b.TETOVIR_M = u"TD"_s;
        b.TETOVIR_O = u"TS"_s;
    }));
    // Accepting the field after typing is what sets off the work that hangs on it, such as the
    // take-over by tattoo and owner.
    auto type = [](FlockForm &form, int field, const QString &text) {
        ui::FormField *f = form.field(field);
        ASSERT_TRUE(f) << field;
        f->typeText(text);
        EXPECT_TRUE(f->accept()) << field;
    };
    // Reads the saved row from the table, not the form's buffer; an animal that is not there gives
    // an empty text.
    auto value = [&](const QString &acs, const QString &column) {
        return rows(u"SELECT "_s + column + u" FROM "_s + table(p) + u" WHERE ACS = :a"_s, {{u"a"_s, acs}}).value(0);
    };
    EXPECT_EQ(callWindow<FlockForm>(p.registerForm, RequestCode::Insert, [&](FlockForm &form) {
                  EXPECT_EQ(form.access().sqlValue(p.fields.marks).toString(), u"KRDO"_s);
                  // The owner comes last because the birth is looked up by tattoo and owner
                  // together. The litter is typed as 1 beforehand to show that the birth's type 3
                  // replaces it.
                  type(form, p.fields.tattoo, u"Y1"_s);
                  type(form, p.fields.litter, u"1"_s);
                  type(form, p.owner, u"0001"_s);
                  EXPECT_EQ(form.access().sqlValue(p.identifier).toString(), u"YOUNG"_s);
                  EXPECT_EQ(form.access().sqlValue(p.fields.breed).toString(), u"B"_s);
                  EXPECT_EQ(form.access().sqlValue(p.fields.litter).toInt(), 3);
                  // The birth row holds no keys; 72 and 71 are the KLJUC values of the animals DAM
                  // and SIRE, found through the parents' identifiers.
                  EXPECT_EQ(form.access().sqlValue(p.fields.damKey).toInt(), 72);
                  EXPECT_EQ(form.access().sqlValue(p.fields.sireKey).toInt(), 71);
                  EXPECT_EQ(form.access().sqlValue(p.fields.breeder).toString(), u"0001"_s);
                  EXPECT_TRUE(form.pressOk());
              }),
              ResponseCode::Completed);
    // Nothing here was typed. The year is the birth's, and the grandparents are the parents' own
    // parents: OO is the sire's TETOVIR_O (TSO), MM the dam's TETOVIR_M (TDM), with SIREO and DAMM
    // as their identifiers.
    EXPECT_EQ(value(u"YOUNG"_s, u"GODREG || '/' || SILJEZE || '/' || OO || '/' || MM || '/' || OO_ID || '/' || MM_ID"_s),
              u"2024/1/TSO/TDM/SIREO/DAMM"_s);
    EXPECT_EQ(value(u"YOUNG"_s, u"O_HB"_s), u"HB-S"_s);
    // Compared as a number, so 300 and 300.00 are the same whichever way an engine writes it.
    EXPECT_EQ(value(u"YOUNG"_s, u"M_MLECNOST"_s).toDouble(), 300);

    // The dam moves to owner 0002 with her births ("Da") and her production rows.
    ASSERT_TRUE(datatest::insertRow<ft::OPROIZ>(*session, [](ft::OPROIZ &r) {
        r.ACS = u"DAM"_s;
        r.SH_VLASNIKA = u"0001"_s;
        r.GODINA = 2023;
    }));
    // Puts the owner of the birth and the owner of the production row side by side in one row, so
    // a move that reached just one of them would read as "0002|0001".
    const QString moved = u"SELECT (SELECT SH_VLASNIKA FROM {PJAG} WHERE TETOVIR = 'Y1'), "
                          "(SELECT SH_VLASNIKA FROM {OPROIZ} WHERE ACS = 'DAM')"_s;
    // One owner change, refused or carried out. The identifier left in the windows' buffer names
    // the animal the form opens, and the answer is set beforehand because the question comes up
    // while the form is being saved.
    auto change = [&](bool refused) {
        windows->access(*p.animals).clearBuffer();
        (void)windows->access(*p.animals).setSqlValue(p.identifier, u"DAM"_s);
        messages->setAnswer(1);
        callWindow<FlockForm>(p.registerForm, RequestCode::Change, [&](FlockForm &form) {
            type(form, p.owner, u"0002"_s);
            // The row is changed after the form has read it and before it is saved, so the save
            // finds a row other than the one it started from.
            if (refused)   // another workstation changed the dam first
                exec(u"UPDATE "_s + table(p) + u" SET KLASA = 'X' WHERE ACS = 'DAM'"_s);
            EXPECT_EQ(form.pressOk(), !refused);
            // A refused save leaves the form open, so it has to be cancelled for the call to
            // return.
            if (refused)
                form.pressCancel();
        });
    };
    // The refusal goes first, while the dam and her rows are still with owner 0001; after a
    // completed move there would be no old owner left to compare with.
    change(true);
    EXPECT_EQ(rows(moved), QStringList{u"0001|0001"_s});
    EXPECT_EQ(value(u"DAM"_s, u"SH_VLASNIKA"_s), u"0001"_s);
    change(false);
    EXPECT_EQ(rows(moved), QStringList{u"0002|0002"_s});
    EXPECT_EQ(value(u"DAM"_s, u"SH_VLASNIKA"_s), u"0002"_s);
    EXPECT_TRUE(messages->messages().size() > 0);
}

TEST_P(FlockEngine, FlockFormTakesTheBreedByTheOwnerWhereTheProfileSaysSo)
{
    ASSERT_TRUE(datatest::insertRow<ft::PJAG>(*session, [](ft::PJAG &b) {
        b.RECNO = u"1"_s;
        b.SH_VLASNIKA = u"0001"_s;
        b.TETOVIR = u"Y1"_s;
        b.ACS = u"YOUNG"_s;
        b.RASA = u"B"_s;
    }));
    // Both profiles meet the same birth row, and each form is cancelled at the end, so the first
    // pass leaves no animal behind for the second.
    for (const FlockProfile *p : {&stado(), &krdo()}) {
        callWindow<FlockForm>(p->flockForm, RequestCode::Insert, [&](FlockForm &form) {
            (void)form.access().setSqlValue(p->fields.tattoo, u"Y1"_s);
            // The tattoo is put straight into the buffer and shown by the refresh, so accepting
            // the owner is the one entry that can bring the birth's data in.
            form.refresh();
            ui::FormField *owner = form.field(p->owner);
            ASSERT_TRUE(owner);
            owner->typeText(u"0001"_s);
            EXPECT_TRUE(owner->accept());
            EXPECT_EQ(form.access().sqlValue(p->identifier).toString(), u"YOUNG"_s);
            // Both forms take the identifier over, but the breed B arrives just where
            // `flockOwnerTakesBreed` is set; in the first profile the field stays empty.
            EXPECT_EQ(form.access().sqlValue(p->fields.breed).toString(), p == &krdo() ? u"B"_s : QString())
                << p->words.listTitle.toStdString();
            form.pressCancel();
        });
    }
}

// The TEST_P cases run once for each engine listed here; the plain TEST cases above need no
// database and run once.
INSTANTIATE_TEST_SUITE_P(Engines, FlockEngine, HB_ENGINES);

} // namespace
