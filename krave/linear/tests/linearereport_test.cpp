// The e-report of linear evaluations: both breed groups of one office replaced, or neither.

#include "linearfixture.h"

#include "common/ereports/centralsend.h"
#include "krave/linear/linearereport.h"

#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA_LO.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/Sluzbe.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "progresswindows.h"

using namespace Qt::StringLiterals;
using krave::linear::LinearEReportOutcome;

namespace {

class LinearEReportTest : public lineartest::LinearFixture
{
protected:
    void SetUp() override
    {
        LinearFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        herd.office(2, u"ROO Valjevo"_s).place(u"P2"_s, u"Ub"_s, [](krave::MESTA &m) { m.SH_SLUZBE = 2; });
        herd.owner(u"0002"_s, u"Jović Ana"_s, u"P2"_s);
        const qint32 june = core::dayNumber(2024, 6, 3);
        // RS100 (HF): the owner's place is in office 1, the cow's own place in office 2: she goes by the owner.
        exec(u"UPDATE {GRLA} SET DATUMLO = :d, DATUM = :born, SH_MESTA = 'P2', DATUMUNOSA = 70001, VISINAKRSTA = 7, "
             "PASISES = 1 WHERE IDG = 'RS100'"_s,
             {{u"d"_s, june}, {u"born"_s, core::dayNumber(2021, 5, 4)}});
        herd.calving(u"RS100"_s, core::dayNumber(2024, 3, 1), 1).calving(u"RS100"_s, core::dayNumber(2024, 3, 9), 1);
        datatest::insertRow<krave::BIKOVI>(*session, [](krave::BIKOVI &b) {
            b.HB = u"HB77"_s;
            b.IME_BIKA = u"Sedmi sin slavnog oca"_s;
        });
        auto cow = [&](const char *id, const char *breed, const char *owner, int serial) {
            herd.animal(QLatin1String(id), QLatin1String(owner), [&](krave::GRLA &g) {
                g.RASA = QLatin1String(breed);
                g.DATUMLO = june;
                g.DATUMUNOSA = serial;
                g.OTAC = u"NEMA"_s;
                g.DATUM = 0;   // no birth date: day 0 goes as 28 December 1800
            });
        };
        cow("RS200", "RHF", "0001", 2);
        cow("RS300", "BS", "0001", 3);
        cow("RS400", "MIX", "0001", 4);    // a crossbred: never sent
        cow("RS500", "SIM", "0002", 5);    // another office's owner
        request = {u"OOO Šabac"_s, 1, 41, core::dayNumber(2024, 6, 1), core::dayNumber(2024, 6, 30)};
        // Rows already there: the organisation's old row of office 1, and another organisation's.
        ASSERT_TRUE(session->access<krave::GRLA_LO>().open());
        for (const auto &[org, id] : {std::pair{"OOO Šabac", "OLD1"}, {"OOO Drugi", "OTHER"}})
            exec(u"INSERT INTO {GRLA_LO} (NAZIVOOO, IDROO, SHROO, RASA, REDBR, ID) VALUES (:n, 41, 1, 'SIM', 9, :i)"_s,
                 {{u"n"_s, QString::fromUtf8(org)}, {u"i"_s, QLatin1String(id)}});
    }
    QStringList sent()
    {
        return rows(u"SELECT ID, RASA, REDBR, IME_BIKA, COALESCE(VISINAKRSTA, 0), COALESCE(PASISES, 0), NAZIVOOO "
                    "FROM {GRLA_LO} ORDER BY ID"_s);
    }

    krave::linear::LinearEReportRequest request;
};

TEST_P(LinearEReportTest, BothGroupsOfTheOfficeAreReplacedWithEveryTrait)
{
    const LinearEReportOutcome out = krave::linear::sendLinearEReport(*session, request);
    ASSERT_TRUE(out.sent) << qPrintable(krave::linear::linearEReportFailure(out));
    EXPECT_EQ(sent(), (QStringList{u"OTHER|SIM|9||0|0|OOO Drugi"_s, u"RS100|HF|0|Sedmi sin slavnog o|7|1|OOO Šabac"_s,
                                   u"RS200|RHF|2||0|0|OOO Šabac"_s, u"RS300|BS|3||0|0|OOO Šabac"_s}));
    // Birth, the later of two first calvings and the evaluation, as dates; a cow without a first
    // calving has none.
    QStringList dates;
    for (const QString &row : rows(u"SELECT ID, DATUMR, DATUMT, DATUMO FROM {GRLA_LO} WHERE ID IN ('RS100', 'RS200') "
                                   "ORDER BY ID"_s)) {
        QStringList cells = row.split(u'|');
        for (QString &cell : cells)
            cell = cell.left(10);
        dates << cells.join(u'|');
    }
    EXPECT_EQ(dates, (QStringList{u"RS100|2021-05-04|2024-03-09|2024-06-03"_s, u"RS200|1800-12-28||2024-06-03"_s}));
}

TEST_P(LinearEReportTest, AFailureLeavesBothGroupsAsTheyWereAndSaysWhatToDo)
{
    const common::ereports::SendTexts texts;
    // The step that fails (an empty label: the commit), its error, and what the user is told.
    const struct
    {
        const char *label;
        data::ErrorCode code;
        QString told;
    } cases[] = {
        {"A", data::BackEndError, u"90#A odbijeno\n\n"_s + texts.nothingSent},
        {"SB", data::BackEndError, u"90#SB odbijeno\n\n"_s + texts.nothingSent},
        {"", data::BackEndError, u"90# odbijeno\n\n"_s + texts.nothingSent},
        // The connection went while the send committed: the rows may or may not have arrived.
        {"", data::ConnectionLost, u"92# odbijeno\n\n"_s + texts.commitUnknown},
    };
    const QStringList before = sent();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const LinearEReportOutcome out = krave::linear::sendLinearEReport(*session, request, [&](const QString &label) {
            return label == QLatin1String(c.label) ? data::Result(data::Error(c.code, u"odbijeno"_s)) : data::Result();
        });
        EXPECT_FALSE(out.sent);
        EXPECT_EQ(krave::linear::linearEReportFailure(out), c.told);
        EXPECT_EQ(sent(), before);
    }
}

// As the regional organisations' list starts it: the period first (a cancel
// sends and tells nothing), then the send of the highlighted organisation
// under its progress window, each statement a step, and the word that all
// was sent.
TEST_P(LinearEReportTest, TheProcedureAsksThePeriodFirstAndTellsTheSend)
{
    ui::AppState state;
    state.setSetting(u"NAZIVFIRME"_s, u"OOO Šabac"_s);
    ui::ProcedureRegistry registry;
    krave::linear::registerLinearEReport(registry);
    ui::ResponseCode periodAnswer = ui::ResponseCode::Cancelled;
    ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
    program.add(u"OdrediPeriod"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                [&](const ui::ProcedureCall &) {
                    ui::Period p = state.period();
                    p.from = request.from;
                    p.to = request.to;
                    state.setPeriod(p);
                    return periodAnswer;
                });
    krave::Sluzbe &office = session->record<krave::Sluzbe>();
    office.SH_SLUZBE = 1;
    office.IDROO_O = 41;
    ui::ProcedureCall caller;
    caller.name = u"BrowseSluzbe"_s;
    caller.session = std::shared_ptr<data::Session>(session.get(), [](data::Session *) {});
    const QStringList before = sent();

    uitest::ProgressWindows windows;
    EXPECT_EQ(registry.call(u"EILinearneOcene"_s, ui::RequestCode::None, caller, nullptr), ui::ResponseCode::Cancelled);
    EXPECT_EQ(sent(), before);
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    EXPECT_TRUE(windows.shown.isEmpty());

    periodAnswer = ui::ResponseCode::Completed;
    registry.call(u"EILinearneOcene"_s, ui::RequestCode::None, caller, nullptr);
    EXPECT_EQ(sent(), (QStringList{u"OTHER|SIM|9||0|0|OOO Drugi"_s, u"RS100|HF|0|Sedmi sin slavnog o|7|1|OOO Šabac"_s,
                                   u"RS200|RHF|2||0|0|OOO Šabac"_s, u"RS300|BS|3||0|0|OOO Šabac"_s}));
    EXPECT_EQ(texts(), QStringList{u"Uspesno su poslate linearne ocene."_s});
    ASSERT_EQ(windows.closed.size(), 1);
    EXPECT_EQ(windows.closed.first().title, u"e-Izvestaj (linearne ocene)"_s);
    EXPECT_EQ(windows.closed.first().progress, 8);

    // A period without evaluated cows empties both groups of the office and says all was sent.
    restartMessages();
    request.from = request.to = core::dayNumber(2023, 1, 1);
    registry.call(u"EILinearneOcene"_s, ui::RequestCode::None, caller, nullptr);
    program.remove(u"OdrediPeriod"_s);
    EXPECT_EQ(sent(), QStringList{u"OTHER|SIM|9||0|0|OOO Drugi"_s});
    EXPECT_EQ(texts(), QStringList{u"Uspesno su poslate linearne ocene."_s});
}

INSTANTIATE_TEST_SUITE_P(Engines, LinearEReportTest, KRAVE_ENGINES);

} // namespace
