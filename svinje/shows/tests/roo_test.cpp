// The choice of a regional organisation and show year on every engine: the
// export's dialog refuses OK without an organisation, starts its year from
// the working year and keeps its values for the next dialog; the lists of an
// organisation's lines follow the ROO of the owner's place, not the line's own.

#include "showfixture.h"

#include "svinje/shows/rooselection.h"

#include "common/shows/commissionprint.h"

#include "platform/report/page.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabBar>

namespace svinje_shows_test {
namespace {

using ui::RequestCode;

class RooChoice : public ShowFixture
{
protected:
    void TearDown() override
    {
        svinje::setRooChoice({});
        ShowFixture::TearDown();
    }
};

TEST_P(RooChoice, TheExportsDialogNeedsAnOrganisationAndKeepsTheChoice)
{
    svinje::setRooChoice({});
    const ui::ResponseCode refused = callWindow(u"OdrediGodSmotre"_s, RequestCode::None, [&](ui::WindowController &c) {
        QWidget *w = c.widget()->window();
        EXPECT_EQ(w->findChild<QSpinBox *>(u"year"_s)->value(), 2024);
        w->findChild<QPushButton *>(u"ok"_s)->click();
        EXPECT_TRUE(w->isVisible());
        w->findChild<QSpinBox *>(u"office"_s)->setValue(6);
        w->findChild<QCheckBox *>(u"supplement"_s)->setChecked(true);
        w->findChild<QPushButton *>(u"ok"_s)->click();
    });
    EXPECT_EQ(refused, ui::ResponseCode::Completed);
    EXPECT_EQ(svinje::rooChoice().office, 6);
    EXPECT_EQ(svinje::rooChoice().year, 2024);
    EXPECT_TRUE(svinje::rooChoice().supplementOnly);
}

// OK in the lists' dialog opens the list of the kind ticked, titled by it,
// and the dialog stays for another choice; the export's dialog then starts
// from the organisation and year chosen there, and its Cancel answers
// cancelled with the choice kept.
TEST_P(RooChoice, EachKindOpensItsTitledListAndTheExportsDialogStartsFromTheChoice)
{
    svinje::setRooChoice({});
    const QStringList lists{u"KZ_Krmace_ROO"_s, u"KZ_Nazimice_ROO"_s, u"KZ_Nerastovi_ROO"_s};
    QStringList titles;
    callWindow(u"KZ_Izbor_ROO"_s, RequestCode::None, [&](ui::WindowController &c) {
        QWidget *w = c.widget()->window();
        w->findChild<QSpinBox *>(u"office"_s)->setValue(5);
        w->findChild<QSpinBox *>(u"year"_s)->setValue(2023);
        for (int kind = 0; kind < 3; ++kind) {
            w->findChild<QRadioButton *>(u"kind%1"_s.arg(kind))->click();
            actOn(lists[kind], [&](ui::WindowController &l) { titles << l.widget()->window()->windowTitle(); },
                  [&] { w->findChild<QPushButton *>(u"ok"_s)->click(); });
            EXPECT_TRUE(w->isVisible()) << kind;
        }
        w->findChild<QPushButton *>(u"cancel"_s)->click();
    });
    EXPECT_EQ(titles, (QStringList{u"GRLA NA SMOTRI - KRMAČE"_s, u"GRLA NA SMOTRI - NAZIMICE"_s,
                                   u"GRLA NA SMOTRI - NERASTOVI"_s}));
    const ui::ResponseCode r = callWindow(u"OdrediGodSmotre"_s, RequestCode::None, [&](ui::WindowController &c) {
        QWidget *w = c.widget()->window();
        EXPECT_EQ(w->findChild<QSpinBox *>(u"office"_s)->value(), 5);
        EXPECT_EQ(w->findChild<QSpinBox *>(u"year"_s)->value(), 2023);
        w->findChild<QPushButton *>(u"cancel"_s)->click();
    });
    EXPECT_EQ(r, ui::ResponseCode::Cancelled);
    EXPECT_EQ(svinje::rooChoice().office, 5);
    EXPECT_EQ(svinje::rooChoice().year, 2023);
}

// With no working year in the settings (none, or one mistyped) both dialogs
// show a blank year, not 0, and list or export nothing until a year is typed:
// OK tells what to type where; the organisation's lookup button is no wider
// than the entry beside it.
TEST_P(RooChoice, WithoutAWorkingYearTheYearIsTypedBeforeAnythingIsListed)
{
    int listed = 0;
    registry.remove(u"KZ_Krmace_ROO"_s);
    registry.add(u"KZ_Krmace_ROO"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &) {
                     ++listed;
                     return ui::ResponseCode::Completed;
                 });
    for (const char *setting : {"", "2O24"}) {
        for (const char *dialog : {"KZ_Izbor_ROO", "OdrediGodSmotre"}) {
            const QString which = QString::fromLatin1(dialog) + u" / "_s + QString::fromLatin1(setting);
            svinje::setRooChoice({});
            state->setSetting(u"Godina"_s, QString::fromLatin1(setting));
            answerMessages();
            const ui::ResponseCode r = callWindow(QString::fromLatin1(dialog), RequestCode::None, [&](ui::WindowController &c) {
                QWidget *w = c.widget()->window();
                auto *year = w->findChild<QSpinBox *>(u"year"_s);
                auto *office = w->findChild<QSpinBox *>(u"office"_s);
                EXPECT_EQ(year->value(), 0) << qPrintable(which);
                EXPECT_EQ(year->text().trimmed(), QString()) << qPrintable(which);
                EXPECT_LE(w->findChild<QPushButton *>(u"officeLookup"_s)->width(), office->width()) << qPrintable(which);
                office->setValue(5);
                w->findChild<QPushButton *>(u"ok"_s)->click();
                EXPECT_TRUE(w->isVisible()) << qPrintable(which);
                ASSERT_EQ(shown().size(), 1) << qPrintable(which);
                EXPECT_TRUE(shown().first().startsWith(u": Godina smotre nije upisana. Upišite godinu sa četiri cifre u "
                                                       u"„Godina smotre“.\nRadna godina "_s))
                    << qPrintable(shown().first());
                EXPECT_EQ(svinje::rooChoice().year, 0) << qPrintable(which);
                year->setValue(2024);
                auto *cancel = w->findChild<QPushButton *>(u"cancel"_s);
                w->findChild<QPushButton *>(u"ok"_s)->click();   // the export's closes here
                if (QString::fromLatin1(dialog) == u"KZ_Izbor_ROO"_s)
                    cancel->click();
            });
            EXPECT_EQ(svinje::rooChoice().year, 2024) << qPrintable(which);
            EXPECT_EQ(r, QString::fromLatin1(dialog) == u"OdrediGodSmotre"_s ? ui::ResponseCode::Completed
                                                                             : ui::ResponseCode::Cancelled)
                << qPrintable(which);
        }
    }
    EXPECT_EQ(listed, 2);   // the lists' dialog, once a year was typed
}

// A typed organisation shows its name; one the table lacks opens the picker,
// whose choice replaces it; the button always opens it.
// Enter goes on from the organisation's code to the year: the "..." beside
// the code is the mouse's way to the organisations' list, never a stop.
TEST_P(RooChoice, EnterGoesFromTheOrganisationToTheYear)
{
    for (const QString &dialog : {u"KZ_Izbor_ROO"_s, u"OdrediGodSmotre"_s}) {
        SCOPED_TRACE(dialog.toStdString());
        QString reached;
        callWindow(dialog, RequestCode::None, [&](ui::WindowController &c) {
            QWidget *w = c.widget()->window();
            auto *office = w->findChild<QSpinBox *>(u"office"_s);
            ASSERT_TRUE(office);
            office->setValue(5);
            w->activateWindow();
            office->setFocus(Qt::OtherFocusReason);
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == office; }, 120000));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return QApplication::focusWidget() && !office->isAncestorOf(QApplication::focusWidget())
                             && QApplication::focusWidget() != office; }, 120000));
            reached = QApplication::focusWidget()->objectName();
            w->findChild<QPushButton *>(u"cancel"_s)->click();
        });
        EXPECT_NE(reached, u"officeLookup"_s);
    }
}

TEST_P(RooChoice, TheOrganisationIsLookedUpAndPickedWhenMissing)
{
    int picked = 0;
    bool completes = true;
    registry.add(u"BrowseSluzbe"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &call) {
                     ++picked;
                     if (!completes)
                         return ui::ResponseCode::Cancelled;
                     call.session->record<svinje::Sluzbe>().SH_SLUZBE = 6;
                     return ui::ResponseCode::Completed;
                 });
    callWindow(u"KZ_Izbor_ROO"_s, RequestCode::None, [&](ui::WindowController &c) {
        QWidget *w = c.widget()->window();
        auto *office = w->findChild<QSpinBox *>(u"office"_s);
        const auto type = [&](int value) {
            office->setValue(value);
            emit office->editingFinished();
            return w->findChild<QLabel *>(u"officeName"_s)->text();
        };
        EXPECT_EQ(type(5), u"ROO 5"_s);
        EXPECT_EQ(office->text(), u"05"_s);
        EXPECT_EQ(picked, 0);
        EXPECT_EQ(type(9), u"ROO 6"_s);
        EXPECT_EQ(office->value(), 6);
        completes = false;
        EXPECT_EQ(type(8), QString());
        EXPECT_EQ(office->value(), 8);
        w->findChild<QPushButton *>(u"officeLookup"_s)->click();
        EXPECT_EQ(picked, 3);
        w->findChild<QPushButton *>(u"cancel"_s)->click();
    });
}

TEST_P(RooChoice, TheListsFollowTheOwnersPlace)
{
    for (const char *owner : {"0001", "0003"}) {
        const svinje::KZNAL o = order(u"Krmače"_s, QString::fromLatin1(owner));
        exec(u"INSERT INTO {KZSTA_K} (GODINA, OZNAKA, TIP, RASA, SH_VLASNIKA, REDBR, TETOVIR, SH_SLUZBE) "
             "VALUES (2024, 0, 'Krmače', 'LANDRAS', :owner, 0, '7', 6)"_s,
             {{u"owner"_s, o.SH_VLASNIKA}});
    }
    svinje::setRooChoice({5, 2024, false});
    callWindow(u"KZ_Krmace_ROO"_s, RequestCode::None, [&](ui::WindowController &c) {
        EXPECT_EQ(column(asList(c), 1), QStringList{u"0001"_s});
        EXPECT_EQ(c.widget()->window()->findChild<QLabel *>(u"count"_s)->text(), u"UKUPNO: 1"_s);
    });
    svinje::setRooChoice({6, 2023, false});
    callWindow(u"KZ_Krmace_ROO"_s, RequestCode::None, [&](ui::WindowController &c) {
        EXPECT_EQ(asList(c).list()->rowCount(), 0);
        EXPECT_FALSE(asList(c).button(u"print"_s)->isEnabled());
    });
}

// The sows' list is asked by its columns; the gilts' and the boars' by their
// own items, each of which reads on its list, and a query narrows the list.
TEST_P(RooChoice, TheListsAskTheirOwnQueryItems)
{
    const svinje::KZNAL o = order(u"Nazimice"_s, u"0001"_s);
    for (const char *farm : {"001", "002"})
        exec(u"INSERT INTO {KZSTA_NZ} (GODINA, OZNAKA, TIP, RASA, SH_VLASNIKA, REDBR, TETOVIR, FARMA) "
             "VALUES (2024, 0, 'Nazimice', 'LANDRAS', :owner, 0, :farm, :farm)"_s,
             {{u"owner"_s, o.SH_VLASNIKA}, {u"farm"_s, QString::fromLatin1(farm)}});
    svinje::setRooChoice({5, 2024, false});
    const struct
    {
        const char *list;
        QStringList columns;
    } columns[] = {
        {"KZ_Krmace_ROO", {u"Red.br.|@n_5"_s, u"VLASNIK|@s4"_s, u"NAZIV VLASNIKA|@s50"_s, u"TETOVIR|@s9"_s,
                           u"HBRB|@s19"_s, u"ID|@s18"_s, u"RASA|@s20"_s, u"DATUM R|@d5"_s, u"DATUM PP|@d5"_s,
                           u"L|@n2"_s, u"OCENA|@n5.2b"_s, u"KLASA|@s3"_s}},
        {"KZ_Nazimice_ROO", {u"Red.br.|@n_5"_s, u"VLASNIK|@s4"_s, u"NAZIV VLASNIKA|@s50"_s, u"TETOVIR|@s9"_s,
                             u"ID|@s18"_s, u"DATUM R|@d5"_s, u"DATUM PP|@d5"_s, u"OCENA EXT|@n5.2b"_s,
                             u"PRIMEDBA|@s29"_s}},
        {"KZ_Nerastovi_ROO", {u"Red.br.|@n_5"_s, u"VLASNIK|@s4"_s, u"NAZIV VLASNIKA|@s50"_s, u"TETOVIR|@s9"_s,
                              u"HBRB|@s19"_s, u"ID|@s18"_s, u"DATUM R|@d5"_s, u"OSEMEN.|@n_5"_s, u"OPRAS.|@n_5"_s,
                              u"OCENA EXT|@n5.2b"_s}}};
    for (const auto &l : columns)
        callWindow(QString::fromLatin1(l.list), RequestCode::None, [&](ui::WindowController &c) {
            ui::ListWindow &list = asList(c);
            QStringList shown;
            for (const ui::ListColumn &col : list.declaration().columns)
                shown << col.header + u'|' + col.picture;
            EXPECT_EQ(shown, l.columns) << l.list;
            EXPECT_EQ(list.tabs()->count(), 1);
            EXPECT_EQ(list.tabs()->tabText(0), u"&1) TETOVIR"_s);
        });
    const struct
    {
        const char *list;
        QStringList titles;
    } lists[] = {
        {"KZ_Krmace_ROO", {u"Red.br."_s, u"VLASNIK"_s, u"NAZIV VLASNIKA"_s, u"TETOVIR"_s, u"HBRB"_s, u"ID"_s,
                           u"RASA"_s, u"DATUM R"_s, u"DATUM PP"_s, u"L"_s, u"OCENA"_s, u"KLASA"_s}},
        {"KZ_Nazimice_ROO", {u"RASA"_s, u"SH_VLASNIKA"_s, u"FARMA"_s, u"TIP"_s}},
        {"KZ_Nerastovi_ROO", {u"TIP"_s, u"RASA"_s, u"SH_VLASNIKA"_s, u"IME VLASNIKA"_s, u"KLASA"_s,
                              u"BROJ_DOZVOLE"_s}}};
    for (const auto &l : lists)
        callWindow(QString::fromLatin1(l.list), RequestCode::None, [&](ui::WindowController &c) {
            ui::ListWindow &list = asList(c);
            EXPECT_EQ(list.declaration().queryFamily, u"SmotraKrmace"_s) << l.list;
            QStringList titles;
            for (const ui::QueryField &f : list.declaration().queryFields) {
                titles << f.title;
                EXPECT_TRUE(list.setQuery(f.field + u" <> '#'"_s)) << l.list << ' ' << f.field.toStdString();
            }
            EXPECT_EQ(titles, l.titles) << l.list;
        });
    callWindow(u"KZ_Nazimice_ROO"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &list = asList(c);
        EXPECT_EQ(list.list()->rowCount(), 2);
        ASSERT_TRUE(list.setQuery(u"UPPER(KZSNZ:FARMA) = '002'"_s));
        EXPECT_EQ(column(list, 3), QStringList{u"002"_s});
        // The gilt's pig is read with the line, as its record reads it.
        EXPECT_TRUE(list.setQuery(u"SVI:SI >= 0 OR SVI:SI < 0 OR SVI:ID = ''"_s));
    });
}

// The organisation's boars' record printed from its list starts its
// farrowing period from the order of the highlighted line, as the list hands
// it over; the period ends on the day of the order of the page's first line.
TEST_P(RooChoice, TheBoarsRecordFromItsListStartsFromTheHighlightedLinesOrder)
{
    for (const char *owner : {"0001", "0002"}) {
        const svinje::KZNAL o = order(u"Nerastovi"_s, QString::fromLatin1(owner));
        exec(u"INSERT INTO {KZSTA_N} (GODINA, OZNAKA, TIP, RASA, SH_VLASNIKA, REDBR, TETOVIR, IDBROJ) "
             "VALUES (2024, 0, 'Nerastovi', 'LANDRAS', :owner, 1, '300', :id)"_s,
             {{u"owner"_s, o.SH_VLASNIKA}, {u"id"_s, u"RS"_s + o.SH_VLASNIKA}});
    }
    exec(u"UPDATE {KZNAL} SET DATUM = :day WHERE SH_VLASNIKA = '0002'"_s, {{u"day"_s, day(2023, 6, 1)}});
    QString printed;
    common::shows::CommissionPrintIo io;
    io.askCopies = [] { return true; };
    io.chooseOutput = [] { return std::optional<report::OutputChoice>(report::OutputChoice{}); };
    io.runPass = [](report::ReportController &controller, report::ReportRequest &request) {
        return controller.run(request);
    };
    io.deliver = [&printed](const report::PageCollector &pages, const report::OutputChoice &) {
        for (const report::Page &page : pages.pages)
            for (const report::PlacedItem &item : page.items)
                printed += item.text + u'\n';
        return true;
    };
    common::shows::setCommissionPrintIo(&io);
    svinje::setRooChoice({5, 2024, false});
    callWindow(u"KZ_Nerastovi_ROO"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &list = asList(c);
        ASSERT_TRUE(moveTo(list, u"0002"_s, 1));
        click(list, u"print"_s);
    });
    common::shows::setCommissionPrintIo(nullptr);
    EXPECT_TRUE(printed.contains(u"за период прашења од 01.10.2022 до 15.03.2024 године."_s)) << printed.toStdString();
    EXPECT_EQ(ui::AppState::instance().period().from, day(2022, 10, 1));
}

INSTANTIATE_TEST_SUITE_P(Engines, RooChoice, HB_ENGINES);

} // namespace
} // namespace svinje_shows_test
