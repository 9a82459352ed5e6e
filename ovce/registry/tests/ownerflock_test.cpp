// An owner's flock on every engine: the last lambing refreshed before the
// rows show (the later of two, none without a lambing), the counters, "Samo aktivna"
// leaving the culled sheep out and, cleared, showing them blue, the buttons
// of a ram and of a ewe, an owner without sheep, the show list's supplement
// question; the flock form taking a lamb's breed over only by its tattoo,
// writing the sheep's identifier only into the empty lambing row of its
// owner, tattoo and birth day, moving nothing with a changed owner, and
// writing nothing when the sheep is refused.

#include "families/flock/registry/flockform.h"
#include "families/flock/registry/ownerflock.h"
#include "ovce/registry/sheepprofile.h"

#include "registerfixture.h"

#include "families/flock/tests/registry/flockregisterwindow.h"
#include "ovce/dictionary/ovcetables.h"

#include "platform/core/daynumber.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/list/totalsbar.h"

#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

using namespace Qt::StringLiterals;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace ovce;
using flock::FlockForm;
using flock::OwnerFlock;
using SF = Ovce::Field;

struct OwnerFlockTraits : ovce_registry_test::RegistryTraits
{
    // The owners' list leaves the owner's name in the buffer too, as the owners are written.
    static void flockOwner(ovce::VLASNICI &v) { v.IME = QStringLiteral("Vlasnik ") + v.SH_VLASNIKA; }
};

class OvceOwnerFlock : public flockregistrytest::OwnerFlockWindowFixture<OwnerFlockTraits>
{
protected:
    void SetUp() override
    {
        OwnerFlockWindowFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        data::Session &s = *session;
        for (auto [breed, id] : {std::pair{"PRAMENKA", 7}, std::pair{"AVASI", 3}})
            ASSERT_TRUE(datatest::insertRow<Rase>(s, [&](Rase &r) {
                r.RASA = QString::fromLatin1(breed);
                r.IDRASE = id;
            }));
        // RS1 lambed twice; RS2 never (RS6 of another owner has lambs by RS2's tattoo: not hers).
        addFlock({{.acs = "RS1", .tattoo = "E1", .sex = "Ž", .breed = "AVASI"},
                  {.acs = "RS2", .tattoo = "E2", .sex = "Ž", .breed = "PRAMENKA"},
                  {.acs = "RS3", .tattoo = "R1", .sex = "M", .breed = "AVASI"},
                  {.acs = "RS4", .tattoo = "C1", .sex = "Ž", .yearling = 1, .culled = 81000, .breed = "PRAMENKA"},
                  {.acs = "RS5", .tattoo = "Y1", .sex = "M", .yearling = 1, .breed = "PRAMENKA"},
                  {.acs = "RS6", .tattoo = "O1", .owner = "0002", .sex = "Ž", .breed = "PRAMENKA"}},
                 u"L"_s, {{"RS1", 80100}, {"RS1", 80500}, {"RS6", 80300}});
    }

    static void type(FlockForm &form, int field, const QString &text)
    {
        ui::FormField *f = form.field(field);
        ASSERT_TRUE(f) << field;
        f->typeText(text);
        EXPECT_TRUE(f->accept()) << field;
    }
};

TEST_P(OvceOwnerFlock, HeadersTellTheirTipsAndTheWoolShowsWithItsDecimals)
{
    exec(u"UPDATE {Ovce} SET VUNA = 3.75 WHERE ACS = 'RS1'"_s);
    withFlock(u"0001"_s, [&](OwnerFlock &w) {
        EXPECT_EQ(headerTips(w), (QMap<QString, QString>{{u"POSL. JAG."_s, u"DATUM POSLEDNJEG JAGNJENJA"_s},
                                                         {u"L"_s, u"LICENCA OVAN"_s},
                                                         {u"Smotra"_s, u"IZBACI SA SMOTRE"_s}}));
        EXPECT_EQ(shownIn(w, u"E1"_s, u"VUNA"_s).trimmed(), u"3.75"_s);
    });
}

// The three legend texts of the row colours stand at the top right, above the list.
TEST_P(OvceOwnerFlock, TheColoursLegendStandsAtTheTopRight)
{
    withFlock(u"0001"_s, [&](OwnerFlock &w) {
        QWidget *window = w.window();
        window->resize(1366, 700);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QPoint list = w.list()->table()->mapTo(window, QPoint());
        for (const QString &text : {u"šilježe"_s, u"izlučeno"_s, u"izbaci sa izvoda"_s}) {
            SCOPED_TRACE(text.toStdString());
            QLabel *legend = nullptr;
            for (QLabel *label : window->findChildren<QLabel *>())
                if (label->text() == text)
                    legend = label;
            ASSERT_TRUE(legend);
            const QPoint at = legend->mapTo(window, QPoint());
            EXPECT_LT(at.y(), list.y());
            EXPECT_GT(at.x(), window->width() / 2);
        }
    });
}

TEST_P(OvceOwnerFlock, ShowsTheOwnersActiveSheepWithTheirLastLambing)
{
    // The counters by the database over the living sheep: "Ukupno:", "Ovaca:",
    // "Ovnova:", "Šilježad:"; the bar shows nothing until they are asked for.
    showsTheOwnersLivingAnimalsWithTheirLastBirth(
        {.tattoos = {u"E1"_s, u"E2"_s, u"R1"_s, u"Y1"_s},
         .opened =
             [](OwnerFlock &w) {
                 EXPECT_EQ(w.activeBox()->text(), u"Samo aktivna"_s);
                 EXPECT_EQ(w.hub()->reportText()->value(), 1);
                 EXPECT_TRUE(w.totalsBar()->shown().isEmpty());
             },
         .counted =
             [](OwnerFlock &w) {
                 QList<qint64> shownCounters;
                 for (const QVariant &v : w.totalsBar()->shown())
                     shownCounters << v.toLongLong();
                 EXPECT_EQ(shownCounters, (QList<qint64>{4, 2, 1, 1}));
             },
         .lastBirths = {u"RS1|80500"_s, u"RS2|0"_s, u"RS3|0"_s, u"RS4|0"_s, u"RS5|0"_s},
         .otherOwnersAnimal = u"RS6"_s});
}

TEST_P(OvceOwnerFlock, ButtonsFollowTheSheepAndTheShowAsksForItsSupplement)
{
    QStringList started;
    for (const char *name : {"SmotraV", "SmotraVD", "SmotraVDroo"})
        registry.add(QString::fromLatin1(name), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                     [&, name](const ui::ProcedureCall &) {
                         started << QString::fromLatin1(name);
                         return ResponseCode::Completed;
                     });
    withFlock(u"0001"_s, [&](OwnerFlock &w) {
        ASSERT_TRUE(moveTo(w, u"E1"_s));   // a ewe of the milk breed
        EXPECT_TRUE(shown(w, u"BrowsePJAG"_s));
        EXPECT_TRUE(shown(w, u"BrowseKPROIZ"_s));
        for (const char *b : {"BrowsePripust", "KnjigaPripusta", "BioTest1", "IzvestajLicenc", "IzvestajOdabir",
                              "SparivanjeOvce"})
            EXPECT_FALSE(shown(w, QString::fromLatin1(b))) << b;
        ASSERT_TRUE(moveTo(w, u"R1"_s));   // a ram of that breed
        EXPECT_FALSE(shown(w, u"BrowsePJAG"_s));
        EXPECT_FALSE(shown(w, u"BrowseKPROIZ"_s));
        EXPECT_TRUE(shown(w, u"SparivanjeOvce"_s));
        EXPECT_TRUE(w.hub()->reportText()->isVisibleTo(w.widget()));

        w.button(u"SmotraV"_s)->click();
        w.supplementBox()->setChecked(true);
        messages->setAnswer(1);
        w.button(u"SmotraV"_s)->click();
        messages->setAnswer(2);
        w.button(u"SmotraV"_s)->click();
    });
    EXPECT_EQ(started, (QStringList{u"SmotraV"_s, u"SmotraVD"_s, u"SmotraVDroo"_s}));
    EXPECT_TRUE(shownMessages().contains(u"Dopuna za smotru preko OOO ili ROO?"_s));
}

// The flock shows its own buttons alone, in their order and with their
// accelerators whichever sheep it opens on: the form is reached by the keys,
// the double click, the pop-up menu and the toolbar; "&UPIT" follows the
// commission record's button and is no entry of the pop-up menu.
TEST_P(OvceOwnerFlock, ShowsItsOwnButtonsInTheirOrder)
{
    using flockregistrytest::popupEntries;
    using flockregistrytest::shownButtons;
    const QStringList head = {u"&ISPIS"_s, u"I&ZVOD *"_s, u"IZVOD IZ &REGISTRA"_s, u"&MATIČNI LIST"_s, u"&SMOTRA"_s,
                              u"DOPUNA IZVODA *"_s};
    const QStringList middle = {u"&PROIZVODNJA VUNE"_s, u"K&OMISIJSKI ZAPISNIK"_s, u"&UPIT"_s,
                                u"KONTROLA PRODUKTIVNOSTI"_s, u"SPISAK ZA GME *"_s, u"TABELA 1"_s};
    const QStringList tail = {u"SPISAK NESPARENIH GRLA"_s, u"ISPIS SPISKA SPARENIH"_s, u"XML"_s,
                              u"PROVERA (nije na smotri)"_s};
    // The calendar's button of the report date stands in the top area, last in the focus order.
    const QStringList closing = {u"&Close"_s, u"&Help (off)"_s, u"..."_s};
    const QStringList ewe = head + middle + QStringList{u"&JAGNJENJA"_s, u"MATIČNI LISTOVI"_s} + tail;
    const QStringList ram = head + QStringList{u"Izveštaj sa odabira"_s, u"&KNJIGA PRIPUSTA"_s, u"&BIOLOSKI TEST"_s}
                            + middle
                            + QStringList{u"UPO&TREBA U PRIPLODU"_s, u"Izveštaj sa licenciranja"_s, u"MATIČNI LISTOVI"_s,
                                          u"SPISAK SPARENIH"_s}
                            + tail;
    withFlock(u"0001"_s, [&](OwnerFlock &w) {
        ASSERT_TRUE(moveTo(w, u"E2"_s));
        EXPECT_EQ(shownButtons(w), ewe + closing);
        ASSERT_TRUE(moveTo(w, u"E1"_s));   // a ewe of the milk breed
        EXPECT_EQ(shownButtons(w), ewe + QStringList{u"PROIZVODNJA MLEKA"_s} + closing);
        ASSERT_TRUE(moveTo(w, u"R1"_s));
        EXPECT_EQ(shownButtons(w), ram + closing);
        const QStringList menu = popupEntries(w);
        EXPECT_TRUE(menu.contains(u"&KNJIGA PRIPUSTA"_s)) << menu.join(u", "_s).toStdString();
        EXPECT_FALSE(menu.contains(u"&UPIT"_s));
    });
    // A flock that opens on a ram gives its buttons the same letters.
    ASSERT_TRUE(datatest::insertRow<Ovce>(*session, [](Ovce &o) {
        o.ACS = u"RS9"_s;
        o.TETOVIR = u"R9"_s;
        o.SH_VLASNIKA = u"0003"_s;
        o.RASA = u"PRAMENKA"_s;
        o.POL = u"M"_s;
    }));
    withFlock(u"0003"_s, [&](OwnerFlock &w) {
        ASSERT_TRUE(w.list()->current());
        EXPECT_EQ(shownButtons(w), ram + closing);
    });
}

TEST_P(OvceOwnerFlock, EachQueryFieldNamesTheFlocksViewAndReachesThePrint)
{
    QStringList handed;
    registry.add(u"IspisOvceVlasnika"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &call) {
                     handed << call.handed.query;
                     return ResponseCode::Completed;
                 });
    const QList<ui::QueryField> fields = flock::flockQueryFields(sheepProfile(), flock::Hub::Flock);
    ASSERT_EQ(fields.size(), 30);
    withFlock(u"0001"_s, [&](OwnerFlock &w) {
        for (const ui::QueryField &f : fields) {
            const QString query = f.field + (f.picture.startsWith(u"@s"_s) ? u" <> 'NONE'"_s : u" >= 0"_s);
            EXPECT_TRUE(w.setQuery(query)) << query.toStdString();
        }
        ASSERT_TRUE(w.setQuery(u"OVC:POL = 'M'"_s));
        QApplication::processEvents();
        EXPECT_EQ(tattoos(w), (QStringList{u"R1"_s, u"Y1"_s}));
        w.button(u"IspisOvceVlasnika"_s)->click();
    });
    EXPECT_EQ(handed, QStringList{u"OVC:POL = 'M'"_s});
}

TEST_P(OvceOwnerFlock, AnOwnerWithoutSheepDisablesTheButtons)
{
    anOwnerWithoutAnimalsDisablesTheButtons({u"IspisOvceVlasnika"_s, u"IzvodOvce"_s, u"SmotraV"_s, u"ExportOvceXML"_s,
                                             u"Ovce2PDF"_s, u"NijeNaSmotri"_s});
}

TEST_P(OvceOwnerFlock, FlockFormTakesTheBreedByTheTattooAndWritesTheIdentifierBack)
{
    // Two lambs of owner 0001 with one tattoo and day: only the first in key order takes the identifier.
    const qint32 born = core::dayNumber(2024, 3, 2);
    for (auto [recno, acs] : {std::pair{"A1", ""}, std::pair{"A2", ""}, std::pair{"A3", "TAKEN"}})
        ASSERT_TRUE(datatest::insertRow<PJAG>(*session, [&](PJAG &p) {
            p.RECNO = QString::fromLatin1(recno);
            p.SH_VLASNIKA = u"0001"_s;
            p.TETOVIR = QByteArray(recno) == "A3" ? u"N3"_s : u"N1"_s;
            p.DATUM = born;
            p.RASA = u"AVASI"_s;
            p.POL = u"Ž"_s;
            p.ACS = QString::fromLatin1(acs);
        }));
    auto add = [&](const QString &tattoo, const QString &acs, bool byTattoo) {
        return callWindow<FlockForm>(u"UpdateOvceV"_s, RequestCode::Insert, [&](FlockForm &form) {
            if (byTattoo) {
                type(form, SF::SH_VLASNIKA, u"0001"_s);   // no tattoo yet: nothing taken over
                type(form, SF::TETOVIR, tattoo);
                EXPECT_EQ(form.record<Ovce>().RASA, u"AVASI"_s);
            } else {
                type(form, SF::TETOVIR, tattoo);
                form.record<Ovce>().SH_VLASNIKA = QString();
                type(form, SF::SH_VLASNIKA, u"0001"_s);
                EXPECT_TRUE(form.record<Ovce>().RASA.isEmpty());   // the owner code takes no breed
            }
            EXPECT_EQ(form.record<Ovce>().DATUM, born);
            EXPECT_EQ(form.record<Ovce>().ODGAJIVAC, u"0001"_s);
            type(form, SF::ACS, acs);
            EXPECT_TRUE(form.pressOk());
        });
    };
    EXPECT_EQ(add(u"N1"_s, u"RSN1"_s, true), ResponseCode::Completed);
    EXPECT_EQ(add(u"N3"_s, u"RSN3"_s, false), ResponseCode::Completed);
    EXPECT_EQ(rows(u"SELECT RECNO, ACS FROM {PJAG} WHERE RECNO LIKE 'A%' ORDER BY RECNO"_s),
              (QStringList{u"A1|RSN1"_s, u"A2|"_s, u"A3|TAKEN"_s}));
    EXPECT_FALSE(shownMessages().contains(u"ID brojevi roditelja nisu uneti!"_s));

    // A refused sheep leaves its lambing row without the identifier.
    ASSERT_TRUE(datatest::insertRow<Ovce>(*session, [](Ovce &o) { o.ACS = u"RSN4"_s; o.TETOVIR = u"DUP"_s; }));
    callWindow<FlockForm>(u"UpdateOvceV"_s, RequestCode::Insert, [&](FlockForm &form) {
        type(form, SF::TETOVIR, u"N1"_s);
        type(form, SF::SH_VLASNIKA, u"0001"_s);
        form.record<Ovce>().DATUM = born;
        type(form, SF::ACS, u"RSN4"_s);   // a duplicate identifier
        EXPECT_FALSE(form.pressOk());
        form.pressCancel();
    });
    EXPECT_EQ(rows(u"SELECT ACS FROM {PJAG} WHERE RECNO = 'A2'"_s), QStringList{QString()});
    // The refusal in Serbian, naming the field and the value.
    const QString refused = shownMessages().join(u'\n');
    EXPECT_TRUE(refused.contains(u"„RSN4“ već postoji. Upišite drugu vrednost."_s)) << refused.toStdString();
    EXPECT_FALSE(refused.contains(u"duplicate"_s)) << refused.toStdString();
}

// Two animals without an identifier: the identifier keys the animal, so
// neither is taken and the refusal names the field (never the English
// duplicate-key text for the second).
TEST_P(OvceOwnerFlock, AnimalsWithoutAnIdentifierAreRefusedNamingTheField)
{
    const QStringList before = rows(u"SELECT ACS FROM {Ovce} ORDER BY ACS"_s);
    for (const QString &tattoo : {u"W1"_s, u"W2"_s}) {
        callWindow<FlockForm>(u"UpdateOvceV"_s, RequestCode::Insert, [&](FlockForm &form) {
            type(form, SF::TETOVIR, tattoo);
            type(form, SF::SH_VLASNIKA, u"0001"_s);
            EXPECT_FALSE(form.pressOk());
            form.pressCancel();
        });
        const QString told = shownMessages().value(shownMessages().size() - 1);
        EXPECT_TRUE(told.startsWith(u"Polje "_s) && told.endsWith(u" nije popunjeno: upišite identifikacioni broj grla."_s))
            << told.toStdString();
    }
    EXPECT_EQ(rows(u"SELECT ACS FROM {Ovce} ORDER BY ACS"_s), before);
}

TEST_P(OvceOwnerFlock, FlockFormsBreederPickTakesTheLambOverKeepingTheBreeder)
{
    ASSERT_TRUE(datatest::insertRow<PJAG>(*session, [](PJAG &p) {
        p.RECNO = u"B1"_s; p.SH_VLASNIKA = u"0001"_s; p.TETOVIR = u"N7"_s; p.DATUM = 80777;
        p.RASA = u"AVASI"_s; p.POL = u"M"_s; p.ACS = u"RSN7"_s;
    }));
    ui::registerPicker(AVLASNICI::def(), u"SelectOdgajivac"_s);
    registry.add(u"SelectOdgajivac"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &call) {
                     call.session->record<AVLASNICI>().SH_VLASNIKA = u"0002"_s;
                     return ResponseCode::Completed;
                 });
    callWindow<FlockForm>(u"UpdateOvceV"_s, RequestCode::Insert, [&](FlockForm &form) {
        form.record<Ovce>().TETOVIR = u"N7"_s;
        form.record<Ovce>().SH_VLASNIKA = u"0001"_s;
        form.refresh();
        ui::FormField *breeder = form.field(SF::ODGAJIVAC);
        ASSERT_TRUE(breeder && breeder->lookupButton());
        breeder->lookupButton()->click();
        const Ovce &o = form.record<Ovce>();
        EXPECT_EQ(o.ACS, u"RSN7"_s);
        EXPECT_EQ(o.DATUM, 80777);
        EXPECT_TRUE(o.RASA.isEmpty());
        EXPECT_EQ(o.ODGAJIVAC, u"0002"_s);
        form.pressCancel();
    });
}

TEST_P(OvceOwnerFlock, FlockFormsOwnerChangeMovesNothing)
{
    ASSERT_TRUE(datatest::insertRow<OPROIZ>(*session, [](OPROIZ &p) {
        p.ACS = u"RS1"_s; p.SH_VLASNIKA = u"0001"_s; p.GODINA = 2023;
    }));
    windows->record<Ovce>() = Ovce();
    windows->record<Ovce>().ACS = u"RS1"_s;
    EXPECT_EQ(callWindow<FlockForm>(u"UpdateOvceV"_s, RequestCode::Change, [&](FlockForm &form) {
                  type(form, SF::SH_VLASNIKA, u"0002"_s);
                  EXPECT_TRUE(form.pressOk());
              }),
              ResponseCode::Completed);
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA FROM {Ovce} WHERE ACS = 'RS1'"_s), QStringList{u"0002"_s});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {PJAG} WHERE SH_VLASNIKA = '0002'"_s), QStringList{u"0"_s});
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA FROM {OPROIZ}"_s), QStringList{u"0001"_s});
    EXPECT_FALSE(shownMessages().contains(u"Prenos jagnjadi iz registra jagnjadi kod novog vlasnika?"_s));
}

TEST_P(OvceOwnerFlock, FlockFormShowsTheSheepsPhotograph)
{
    // SLIKE_O/<identifier>.JPG relative to the working folder; none for a sheep without a file,
    // nor one whose identifier names a file outside the folder.
    ASSERT_TRUE(QDir(folder.path()).mkpath(u"SLIKE_O"_s));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(folder.filePath(u"SLIKE_O/RS1.JPG"_s), "JPG"));
    ASSERT_TRUE(picture.save(folder.filePath(u"OUT.JPG"_s), "JPG"));
    for (auto [acs, tattoo] : {std::pair{"../OUT", "P1"}, std::pair{"..\\OUT", "P2"}})
        ASSERT_TRUE(datatest::insertRow<Ovce>(*session, [&](Ovce &o) {
            o.ACS = QString::fromLatin1(acs);
            o.TETOVIR = QString::fromLatin1(tattoo);
            o.SH_VLASNIKA = u"0001"_s;
        }));
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder.path());
    for (auto [acs, shown] : {std::pair{"RS1", true}, std::pair{"RS2", false}, std::pair{"../OUT", false},
                              std::pair{"..\\OUT", false}}) {
        SCOPED_TRACE(acs);
        windows->record<Ovce>() = Ovce();
        windows->record<Ovce>().ACS = QString::fromLatin1(acs);
        callWindow<FlockForm>(u"UpdateOvceV"_s, RequestCode::View, [&, shown](FlockForm &form) {
            ASSERT_TRUE(form.photoLabel());
            EXPECT_EQ(!form.photoLabel()->pixmap().isNull(), shown);
            form.pressCancel();
        });
    }
    QDir::setCurrent(before);
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceOwnerFlock, HB_ENGINES);

} // namespace
