// The e-report windows in a frame: no window without the period row or while it
// cannot be read, the count
// and "POSLATO:" of the organisation's rows, the send on "Da", and the culled
// cows' window naming the cows an unlisted culling reason left out, and
// refusing to send after its work table could not be filled.

#include "kravetestsupport.h"

#include "families/cattle/tests/extracts/cattleframefixture.h"
#include "families/cattle/tests/reviews/ereportcentralrows.h"
#include "families/cattle/tests/reviews/ereportwindowcases.h"

#include "krave/ereports/ereports.h"
#include "krave/ereports/ereportprocedures.h"
#include "krave_dict/tables/EIPERIODI.h"
#include "krave_dict/tables/RIZL.h"
#include "krave_dict/tables/EIIZLUCEN.h"
#include "krave_dict/tables/EIKZKRAVE.h"
#include "krave_dict/tables/EIRKRAVE.h"
#include "krave_dict/tables/EIZL.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZLaktac.h"

#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace {

class EReportWindowTest : public cattletest::FrameFixture<kravetest::EngineTest>
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        openFrame(QStringLiteral("Krave"),
                  {{QStringLiteral("NAZIVFIRME"), QStringLiteral("PSS Mačva")},
                   {QStringLiteral("MaticniBrojOOO"), QStringLiteral("0812345")}},
                  std::nullopt, &krave::registerEReportProcedures);
        if (HasFatalFailure())
            return;
        kravetest::Herd(*session)
            .office(1, QStringLiteral("ROO"), [](krave::Sluzbe &s) { s.MATBROJ = QStringLiteral("M1"); })
            .place(QStringLiteral("P1"), QStringLiteral("Bogatić"), [](krave::MESTA &m) { m.SH_SLUZBE = 1; })
            .owner(QStringLiteral("0001"), QStringLiteral("Petrović Marko"), QStringLiteral("P1"))
            .animal(QStringLiteral("RS1"), QStringLiteral("0001"))
            .lactation(QStringLiteral("RS1"), 1, [this](krave::ZLaktac &z) { z.DATUM = from + 3; })
            .lactation(QStringLiteral("RS1"), 2, [this](krave::ZLaktac &z) { z.DATUM = from + 300; });
    }
    void definePeriod(const QString &kind)
    {
        cattletest::insertEReportPeriod<krave::EIPERIODI>(*session, kind, from, to);
    }

    static QString status(ui::ListWindow *w)
    {
        return w->widget()->window()->findChild<QLabel *>(QStringLiteral("status"))->text();
    }

    const qint32 from = core::dayNumber(2024, 10, 1);
    const qint32 to = core::dayNumber(2025, 9, 30);
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, EReportWindowTest, KRAVE_ENGINES);

TEST_P(EReportWindowTest, NoWindowWithoutThePeriodRow)
{
    cattletest::expectNoEReportWindowWithoutItsPeriod([this](const QString &name) { return start(name); },
                                                      {"EIIzlucena", "EIKomisijski", "EIRegistri", "EILaktacije"});
}

// The period's read fails (the central server went): each window, its period
// read failing so, opens none and says what happened and what to do.
TEST_P(EReportWindowTest, NoWindowWhileThePeriodCannotBeRead)
{
    using common::ereports::ReportWindowDeclaration;
    const std::pair<const char *, ReportWindowDeclaration> windows[] = {
        {"EIIzlucena", krave::ereports::culledWindow()},
        {"EIKomisijski", krave::ereports::commissionWindow()},
        {"EIRegistri", krave::ereports::registerWindow()},
        {"EILaktacije", krave::ereports::lactationWindow()},
    };
    for (const auto &[name, window] : windows) {
        ReportWindowDeclaration unread = window;
        unread.period = [](data::Session &, common::ereports::Period *) {
            return data::Result(data::Error(data::ConnectionLost, QStringLiteral("server closed the connection")));
        };
        registry.remove(QString::fromLatin1(name));
        registry.add(QString::fromLatin1(name), ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                     [unread](const ui::ProcedureCall &call) { return common::ereports::runReportWindow(call, unread); });
    }
    cattletest::expectNoEReportWindowWhileThePeriodCannotBeRead([this](const QString &name) { return start(name); },
                                                                {"EIIzlucena", "EIKomisijski", "EIRegistri", "EILaktacije"});
}

TEST_P(EReportWindowTest, SendReplacesTheListedRowsAndCountsThem)
{
    definePeriod(QStringLiteral("ZL"));
    ui::MessageRecorder messages(2);   // "Ne" first: nothing is sent
    ui::ListWindow *w = start(QStringLiteral("EILaktacije"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->list()->totalRows(), 0);
    EXPECT_TRUE(status(w).contains(u"POSLATO: ")) << status(w).toStdString();
    QPushButton *send = w->button(QStringLiteral("send"));
    ASSERT_TRUE(send);
    EXPECT_EQ(send->text(), QStringLiteral("POŠALJI"));
    send->click();
    QApplication::processEvents();
    EXPECT_EQ(w->list()->totalRows(), 0);
    messages.setAnswer(1);
    send->click();
    QApplication::processEvents();
    ASSERT_FALSE(messages.messages().isEmpty());
    EXPECT_EQ(w->list()->totalRows(), 2) << messages.messages().last().text.toStdString();
    EXPECT_TRUE(status(w).contains(u" 2 ")) << status(w).toStdString();
    EXPECT_FALSE(status(w).endsWith(u"POSLATO: ")) << status(w).toStdString();
    ASSERT_GE(messages.messages().size(), 2);
    EXPECT_EQ(messages.messages().at(0).text, QStringLiteral("Slanje svih laktacija u GOO?"));
    EXPECT_EQ(messages.messages().at(0).defaultButton, 2);
    // The shares show a decimal comma.
    const QAbstractItemModel *model = w->list()->table()->model();
    int shares = 0;
    for (int c = 0; c < model->columnCount(); ++c) {
        const QString header = model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        if (header != QStringLiteral("mm %") && header != QStringLiteral("pro %"))
            continue;
        ++shares;
        const QString cell = model->index(0, c).data().toString().trimmed();
        EXPECT_TRUE(cell.contains(u',') && !cell.contains(u'.')) << header.toStdString() << ": " << cell.toStdString();
    }
    EXPECT_EQ(shares, 4);
    send->click();
    QApplication::processEvents();
    EXPECT_EQ(w->list()->totalRows(), 2);
}

// A work table that cannot be filled leaves the window open and empty, and a
// send would replace the period's rows with nothing: it is refused with the
// fill's message.
TEST_P(EReportWindowTest, CulledSendIsRefusedAfterAFailedFill)
{
    definePeriod(QStringLiteral("Izlucena"));
    ASSERT_TRUE(session->access<krave::EIIZLUCEN>().open());
    cattletest::expectCulledSendRefusedAfterAFailedFill(
        [this](const QString &name) { return start(name); }, [this](const QString &sql) { exec(sql); },
        [this] { return rows(QStringLiteral("SELECT ID FROM {EIIZLUCEN} ORDER BY ID")); });
}

// A culled cow whose culling-reason code has no row in RIZL gets no row of the
// report; the window says, when it opens, how many and which were left out.
TEST_P(EReportWindowTest, CulledWindowNamesTheCowsAnUnlistedReasonLeftOut)
{
    definePeriod(QStringLiteral("Izlucena"));
    kravetest::Herd(*session)
        .cullingReason(3, QStringLiteral("Sterilitet"))
        .culled(QStringLiteral("RS2"), QStringLiteral("0001"), from, 3)       // listed: reported
        .culled(QStringLiteral("RS3"), QStringLiteral("0001"), to, 9)         // not listed
        .culled(QStringLiteral("RS4"), QStringLiteral("0001"), from + 5, 0)   // no reason given
        .culled(QStringLiteral("RS5"), QStringLiteral("0001"), to + 1, 9);    // after the period
    ui::MessageRecorder messages(1);
    ui::ListWindow *w = start(QStringLiteral("EIIzlucena"));
    ASSERT_TRUE(w);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().text,
              QStringLiteral("Izlučena grla čiji razlog izlučenja nije u šifarniku razloga ne ulaze u izveštaj: 2\n\n"
                             "RS3 (šifra 9), RS4 (šifra 0)"));
    EXPECT_EQ(messages.messages().first().caption, QStringLiteral("e-izvestaji (Izlucena grla)"));
    // The cow with a listed reason is the one sent.
    w->button(QStringLiteral("send"))->click();
    QApplication::processEvents();
    EXPECT_EQ(w->list()->totalRows(), 1) << messages.messages().last().text.toStdString();
}

// The cows an unlisted reason leaves out cannot be read when the window opens
// (the reasons' table gone after the work table was filled): the window says
// in Serbian that they are not counted, that the report may still be sent and
// what to do, then the engine's words, never the engine's code alone.
TEST_P(EReportWindowTest, CulledWindowSaysWhenTheCowsLeftOutCannotBeCounted)
{
    const common::ereports::ReportWindowDeclaration window = krave::ereports::culledWindow();
    ASSERT_TRUE(window.notice);
    common::ereports::Period period;
    period.from = from;
    period.to = to;
    period.year = 2025;
    ASSERT_TRUE(session->access<krave::RIZL>().open());
    exec(QStringLiteral("DROP TABLE {RIZL}"));
    const QStringList told = window.notice(*session, period).split(u'\n');
    session->access<krave::RIZL>().close();
    ASSERT_GE(told.size(), 2) << told.join(u'|').toStdString();   // a server's words may have lines of their own
    EXPECT_EQ(told.at(0), QStringLiteral("Izlučena grla čiji razlog izlučenja nije u šifarniku razloga nisu prebrojana, "
                                         "pa se ne zna da li izveštaj obuhvata sva grla izlučena u periodu. Podaci "
                                         "izveštaja su pripremljeni i mogu se poslati. Zatvorite prozor i otvorite ga "
                                         "ponovo da biste videli koja grla ne ulaze u izveštaj; ako se greška ponovi, "
                                         "javite je podršci."));
    EXPECT_TRUE(told.last().contains(u" # "_s)) << told.last().toStdString();
}

namespace {

// Three central rows of the organisation, the n-th filled by `fill`.
template<class Row>
void seedThree(data::Session &session, const std::function<void(Row &, int)> &fill)
{
    for (int n = 1; n <= 3; ++n)
        datatest::insertRow<Row>(session, [&](Row &r) {
            r.NAZIVOOO = u"PSS Mačva"_s;
            r.IDOOO = u"0812345"_s;
            fill(r, n);
        });
}

} // namespace

// Each list shows its period (or year) above it; it is ranged on the
// organisation and that period, so typing finds the next part of its key: the
// owner's holding, the record kind, the regional organisation, the cow.
// "POSLATO:" gives the selected row's sending day: between dashes in the
// commission records', the calving registers' and the lactations' windows,
// between points in the culled cows'.
TEST_P(EReportWindowTest, ListsShowTheirPeriodAndSendingDayAndLocateOnTheKeyPartAfterTheirRange)
{
    const qint32 sent = core::dayNumber(2025, 3, 7);
    seedThree<krave::EIIZLUCEN>(*session, [&](krave::EIIZLUCEN &r, int n) {
        r.ODDATUMA = from;
        r.DODATUMA = to;
        r.IDVLASNIKA = u"B%1"_s.arg(n);
        r.ID = u"RS%1"_s.arg(10 - n);
        r.DATUM_I = from + n;
        r.DATUMSLANJA = sent;
    });
    seedThree<krave::EIKZKRAVE>(*session, [&](krave::EIKZKRAVE &r, int n) {
        r.GODINA = 2025;
        r.OZNAKA = n;
        r.IDG = u"RS%1"_s.arg(10 - n);
        r.DATUMSLANJA = sent;
    });
    seedThree<krave::EIRKRAVE>(*session, [&](krave::EIRKRAVE &r, int n) {
        r.ODDATUMA = from;
        r.DODATUMA = to;
        r.IDROO = u"R%1"_s.arg(n);
        r.ID_TELETA = u"T%1"_s.arg(10 - n);
        r.DATUMSLANJA = sent;
    });
    seedThree<krave::EIZL>(*session, [&](krave::EIZL &r, int n) {
        r.ODDATUMA = from;
        r.DODATUMA = to;
        r.IDG = u"RS%1"_s.arg(n);
        r.RBR = 1;
        r.DATUMSLANJA = sent;
    });
    const struct
    {
        const char *procedure, *kind, *period;
        int field;
        QStringList typed;
        const char *sent;
    } cases[] = {
        {"EIIzlucena", "Izlucena", "ZA PERIOD OD 01.10.2024 DO 30.09.2025", krave::EIIZLUCEN::F::IDVLASNIKA.index,
         {u"B2"_s, u"B3"_s, u"B1"_s}, "POSLATO: 07.03.2025"},
        {"EIKomisijski", "KZ", "GODINA: 2025", krave::EIKZKRAVE::F::OZNAKA.index, {u"2"_s, u"3"_s, u"1"_s},
         "POSLATO: 07-03-2025"},
        {"EIRegistri", "REG", "01.10.2024 - 30.09.2025", krave::EIRKRAVE::F::IDROO.index, {u"R2"_s, u"R3"_s, u"R1"_s},
         "POSLATO: 07-03-2025"},
        {"EILaktacije", "ZL", "01.10.2024 - 30.09.2025", krave::EIZL::F::IDG.index, {u"RS2"_s, u"RS3"_s, u"RS1"_s},
         "POSLATO: 07-03-2025"},
    };
    ui::MessageRecorder messages(1);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.procedure);
        definePeriod(QString::fromLatin1(c.kind));
        ui::ListWindow *w = start(QString::fromLatin1(c.procedure));
        ASSERT_TRUE(w);
        ASSERT_EQ(w->list()->totalRows(), 3);
        QLabel *period = w->widget()->findChild<QLabel *>(u"period"_s);
        ASSERT_TRUE(period);
        EXPECT_EQ(period->text(), QString::fromLatin1(c.period));
        for (const QString &typed : c.typed) {
            ASSERT_TRUE(w->list()->locate(typed)) << typed.toStdString();
            ASSERT_TRUE(w->list()->current());
            EXPECT_EQ(w->list()->view().value(w->list()->current()->values(), 0, c.field).toString().trimmed(), typed);
        }
        QLabel *status = w->widget()->findChild<QLabel *>(u"status"_s);
        ASSERT_TRUE(status);
        EXPECT_TRUE(status->text().endsWith(QString::fromLatin1(c.sent))) << status->text().toStdString();
        w->finish(ui::ResponseCode::Cancelled);
        QApplication::processEvents();
    }
}

// The culled cows' list shows the organisation's cows culled in the period,
// the first and the last day included, whichever period they were sent with;
// a cow culled outside it, or another organisation's, is not listed.
TEST_P(EReportWindowTest, CulledListShowsTheCowsCulledInThePeriodWhateverPeriodTheyWentWith)
{
    definePeriod(QStringLiteral("Izlucena"));
    const struct
    {
        const char *id, *organisation;
        qint32 sentFrom, sentTo, culled;
        bool listed;
    } cases[] = {
        {"RS11", "0812345", from, to, from, true},                     // the period's first day
        {"RS12", "0812345", from, to, to, true},                       // its last day
        {"RS13", "0812345", from - 100, from + 100, from + 10, true},  // sent with an earlier, overlapping period
        {"RS14", "0812345", from - 100, from + 100, from - 1, false},  // culled the day before
        {"RS15", "0812345", from, to + 365, to + 1, false},            // culled the day after
        {"RS16", "0899999", from, to, from + 10, false},               // another organisation's
    };
    for (const auto &c : cases)
        ASSERT_TRUE(datatest::insertRow<krave::EIIZLUCEN>(*session, [&](krave::EIIZLUCEN &r) {
            r.NAZIVOOO = u"PSS Mačva"_s;
            r.IDOOO = QString::fromLatin1(c.organisation);
            r.ODDATUMA = c.sentFrom;
            r.DODATUMA = c.sentTo;
            r.ID = QString::fromLatin1(c.id);
            r.IDVLASNIKA = QString::fromLatin1(c.id);
            r.DATUM_I = c.culled;
        }));
    ui::MessageRecorder messages(1);
    ui::ListWindow *w = start(QStringLiteral("EIIzlucena"));
    ASSERT_TRUE(w);
    QStringList listed, expected;
    const int id = krave::EIIZLUCEN::F::ID.index;
    for (int i = 0; i < w->list()->rowCount(); ++i)
        listed << w->list()->view().value(w->list()->row(i)->values(), 0, id).toString().trimmed();
    for (const auto &c : cases)
        if (c.listed)
            expected << QString::fromLatin1(c.id);
    listed.sort();
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(w->list()->totalRows(), expected.size());
    EXPECT_TRUE(status(w).startsWith(u"Ukupno grla: 3 "_s)) << status(w).toStdString();
}

// Each window's columns as it declares them: header (under its group), picture
// and alignment ("C" centred, "" the numbers' right and the texts' left).
TEST_P(EReportWindowTest, EachWindowDeclaresItsColumnsWithTheirPicturesAndAlignments)
{
    const QString five = u"Litara @n6.|mm kg @n6.|mm % @n5`2|pro kg @n6.|pro % @n5`2"_s;
    auto grouped = [&](const QString &group) {
        QStringList out;
        for (const QString &c : five.split(u'|'))
            out << group + u"/"_s + c;
        return out.join(u'|');
    };
    const struct
    {
        const char *procedure, *kind;
        QString columns;
    } cases[] = {
        {"EIKomisijski", "KZ",
         u"Red.br. @n6|GODINA @n04 C|O @n1 C|ROO @n02 C|IDG @s13|ID 4 @s4 C|TETOVIR @s13|DATUM @d5 C|RASA @s3 C|"
         "KLASA @s3 C|O @n3.1B C|F @n3.1B C|M @n3.1B C|V @n3.1B C|VLASNIK @s49"_s},
        {"EIRegistri", "REG",
         u"IDROO @s10|KNJIGA @s3 C|GODINA @n04B C|REG. BR. @n_5b|DATUM @d6. C|DATUM O @d6.B C|M ID @s13 C|"
         "PARITET @n3 C|OTAC @s15|ID TELETA @s13|TBRT @s5|RASA @s19 C|POL @s1 C|ODGAJIVAC @s49"_s},
        {"EILaktacije", "ZL",
         u"IDG @s12|IDROO @s10 C|RASA @s25|BIK @s10|RB @n2|POČETAK @D5 C|KRAJ @d5 C|Dana @n4|"_s + grouped(u"LAKTACIJA"_s)
             + u"|"_s + grouped(u"STANDARDIZOVANA 305"_s) + u"|VLASNIK @s49"_s},
    };
    ui::MessageRecorder messages(1);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.procedure);
        definePeriod(QString::fromLatin1(c.kind));
        ui::ListWindow *w = start(QString::fromLatin1(c.procedure));
        ASSERT_TRUE(w);
        QStringList declared;
        for (const ui::ListColumn &col : w->declaration().columns) {
            QString text = (col.group.isEmpty() ? QString() : col.group + u"/"_s) + col.header + u" "_s + col.picture;
            if (col.alignment == Qt::AlignCenter)
                text += u" C"_s;
            else
                EXPECT_EQ(int(col.alignment), 0) << text.toStdString();
            declared << text;
        }
        EXPECT_EQ(declared.join(u'|'), c.columns);
        w->finish(ui::ResponseCode::Cancelled);
        QApplication::processEvents();
    }
}

// The three windows show their own buttons alone: no "&Select", "&Close" or
// "&Help" under the list, and Esc still closes the window.
TEST_P(EReportWindowTest, ListsShowOnlyTheirOwnButtonsAndCloseOnEsc)
{
    const struct
    {
        const char *procedure, *kind;
    } cases[] = {{"EIKomisijski", "KZ"}, {"EIRegistri", "REG"}, {"EILaktacije", "ZL"}};
    ui::MessageRecorder messages(1);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.procedure);
        definePeriod(QString::fromLatin1(c.kind));
        ui::ListWindow *w = start(QString::fromLatin1(c.procedure));
        ASSERT_TRUE(w);
        for (const char *name : {"select", "close", "help"})
            EXPECT_FALSE(w->button(QString::fromLatin1(name))->isVisibleTo(w->widget())) << name;
        EXPECT_TRUE(w->button(u"send"_s)->isVisibleTo(w->widget()));
        QTest::keyClick(w->list()->table(), Qt::Key_Escape);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        EXPECT_FALSE(uitest::lastListInFrame(*frame));
    }
}
