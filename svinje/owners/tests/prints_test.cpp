// The owner prints and the export on every engine, each compared whole with
// its checked-in rendering: the three lists (a query, an owner without a
// place or a JMBG, a long name, an inactive owner), the data sheet, the two
// forms with their values at their places, and the export byte for byte.

#include <algorithm>

#include "codelistfixture.h"

#include "svinje_dict/tables/METODE.h"
#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/Sluzbe.h"
#include "svinje_dict/tables/Ugovori.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "svinje/owners/ownerprints.h"
#include "svinje/owners/ownerprocedures.h"
#include "common/frame/workingyear.h"

#include "platform/core/daynumber.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "reportgolden.h"

#include <QtCore/QFile>

using namespace Qt::StringLiterals;
using namespace svinje_codelists_test;
using ui::RequestCode;

namespace {

using namespace svinje;

class SvinjeOwnerPrints : public CodeListFixture
{
protected:
    void registerProcedures(ui::ProcedureRegistry &r) override { registerOwnersProcedures(r); }

    void SetUp() override
    {
        CodeListFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        data::Session &s = *session;
        ASSERT_TRUE(datatest::insertRow<Sluzbe>(s, [](Sluzbe &r) {
            r.SH_SLUZBE = 4;
            r.NAZIV1 = u"PSS Požarevac"_s;
        }));
        for (auto [code, name, municipality] : {std::tuple{"12", "Kostolac", "Požarevac"}, std::tuple{"20", "Žabari", "Žabari"}})
            ASSERT_TRUE(datatest::insertRow<MESTA>(s, [&](MESTA &r) {
                r.SH_MESTA = QString::fromLatin1(code);
                r.NAZIV = QString::fromUtf8(name);
                r.OPSTINA = QString::fromUtf8(municipality);
                r.SH_SLUZBE = 4;
            }));
        ASSERT_TRUE(datatest::insertRow<Ugovori>(s, [](Ugovori &u) {
            u.SH_UGOVORA = u"U1"_s;
            u.NAZIVUGOVORA = u"Ugovor o kontroli"_s;
        }));
        ASSERT_TRUE(datatest::insertRow<METODE>(s, [](METODE &m) {
            m.SHMETODE = 2;
            m.OPISMETODE = u"Čista rasa"_s;
        }));
        struct Owner
        {
            const char *code, *name, *place, *jmbg, *bpg;
            int inactive;
            qint32 contractDay;
        };
        for (const Owner &o : {Owner{"0001", "Ilić Jovan", "12", "101990710011", "123456789012", 0, core::dayNumber(2025, 3, 5)},
                               Owner{"0002", "Babić Marko", "20", "", "45", 1, 0},
                               Owner{"0003", "Poljoprivredno gazdinstvo Đorđević", "", "0", "", 0, 0},
                               Owner{"0004", "Čolić Vera", "12", "2202985755028", "987", 0, core::dayNumber(2024, 12, 31)}})
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(s, [&](VLASNICI &r) {
                r.SH_VLASNIKA = QString::fromLatin1(o.code);
                r.IME = QString::fromUtf8(o.name);
                r.SH_MESTA = QString::fromLatin1(o.place);
                r.JMBG = QString::fromLatin1(o.jmbg);
                r.BPG = QString::fromLatin1(o.bpg);
                r.NEAKTIVAN = quint8(o.inactive);
                r.DATUMUGOVORA = o.contractDay;
                r.ADRESA = u"Šumska %1"_s.arg(QString::fromLatin1(o.code).toInt());
                r.HID = u"RS%1"_s.arg(QString::fromLatin1(o.code));
                r.TELEFON1 = u"012/55%1"_s.arg(QString::fromLatin1(o.code));
            }));
        exec(u"UPDATE {VLASNICI} SET IMEOCA = 'Petar', LK = '0098765', SUP = 'PU Požarevac', PIB = '100200300', "
             u"BANKA = 'Banka Intesa', RACUN = '160-1-11', TELEFON2 = '064/111222', BROJUGOVORA = '12/25', "
             u"SH_UGOVORA = 'U1', SH_METODE = 2, MATBROJ = '08765432', HID2 = 'RS0001B', HID3 = 'RS0001C' "
             u"WHERE SH_VLASNIKA = '0001'"_s);
        state->setSetting(u"NAZIVFIRME"_s, u"OOO Stig Požarevac  "_s);
        state->setSetting(u"ADRESA"_s, u"Trg 1"_s);
        state->setSetting(u"MESTO"_s, u"Požarevac"_s);
        state->setSetting(u"GODINA"_s, u"2026"_s);
    }

    static QString rendered(report::ViewReport &print)
    {
        report::TextRenderer text;
        EXPECT_EQ(print.runTo(text, print.request()), report::ReportOutcome::Completed)
            << print.controller().errorString().toStdString();
        return text.text();
    }
};

// By name under a query, by code, and of one place with its name above:
// every owner the query lets through, inactive ones too; a missing place
// leaves the address alone (no lone comma), a JMBG of 0 or none a blank
// cell, a long name cut at 25.
TEST_P(SvinjeOwnerPrints, TheListsPrintInTheirOrdersUnderTheQuery)
{
    const struct
    {
        OwnerList kind;
        const char *place, *query, *file;
    } cases[] = {{OwnerList::ByName, "", "", "owners_by_name.txt"},
                 {OwnerList::ByName, "", "UPPER(MES:NAZIV) = 'KOSTOLAC' OR UPPER(VLA:Neaktivan) = 1", "owners_by_name_query.txt"},
                 {OwnerList::ByCode, "", "", "owners_by_code.txt"},
                 {OwnerList::OfPlace, "12", "", "owners_of_place.txt"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const auto print = ownerListReport(*windows, c.kind, QString::fromLatin1(c.place), QString::fromLatin1(c.query));
        report::testing::expectMatchesGolden(rendered(*print),
                                             QStringLiteral(HERDBOOK_TEST_DATA "/%1").arg(QString::fromLatin1(c.file)));
    }
}

// An owner with neither place nor address leaves that cell blank, not a
// lone separator.
TEST_P(SvinjeOwnerPrints, AnOwnerWithNeitherPlaceNorAddressPrintsNothingThere)
{
    exec(u"UPDATE {VLASNICI} SET ADRESA = '' WHERE SH_VLASNIKA = '0003'"_s);
    const auto print = ownerListReport(*windows, OwnerList::ByCode, QString(), QString());
    const QStringList lines = rendered(*print).split(u'\n');
    const auto row = std::find_if(lines.begin(), lines.end(), [](const QString &l) { return l.contains(u"| 0003 |"_s); });
    ASSERT_NE(row, lines.end());
    for (const QString &cell : row->split(u'|'))
        EXPECT_NE(cell.trimmed(), u","_s) << row->toStdString();
    EXPECT_EQ(*row, u"  44.0 | 0003 | Poljoprivredno gazdinstvo | RS0003 | 012/550003"_s);
}

// The data sheet and the three forms of owner 0001, each value at its place.
TEST_P(SvinjeOwnerPrints, TheDataSheetAndTheFormsHoldTheOwnersValues)
{
    const auto sheet = ownerDataSheet(*windows, u"0001"_s);
    report::testing::expectMatchesGolden(rendered(*sheet), QStringLiteral(HERDBOOK_TEST_DATA "/owner_data_sheet.txt"));
    const auto subsidy = ownerFormReport(*windows, OwnerForm::Subsidy, u"0001"_s);
    report::testing::expectMatchesGolden(rendered(*subsidy), QStringLiteral(HERDBOOK_TEST_DATA "/owner_subsidy.txt"));
    const auto land = ownerFormReport(*windows, OwnerForm::LandRequest, u"0001"_s);
    report::testing::expectMatchesGolden(rendered(*land), QStringLiteral(HERDBOOK_TEST_DATA "/owner_land_request.txt"));
    const auto note = ownerFormReport(*windows, OwnerForm::Coordination, u"0001"_s);
    report::testing::expectMatchesGolden(rendered(*note), QStringLiteral(HERDBOOK_TEST_DATA "/owner_coordination.txt"));
    // The land request's and the note's PDF: the program as author, the request's name, the page as an image.
    for (report::ViewReport *print : {land.get(), note.get()}) {
        const std::optional<report::PdfDocumentInfo> info = print->controller().documentInfo();
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->author, u"Svinje"_s);
        EXPECT_EQ(info->subject, u"IspisZahtevaZem"_s);
        EXPECT_EQ(info->keywords, u"IspisZahtevaZem"_s);
        EXPECT_EQ(info->title, u"Report"_s);
        EXPECT_EQ(print->controller().pdfScanCopy(), 200);
    }
    // An owner without a JMBG leaves its box empty on the land request.
    const auto empty = ownerFormReport(*windows, OwnerForm::LandRequest, u"0003"_s);
    const QString text = rendered(*empty);
    EXPECT_TRUE(text.contains(u"Poljoprivredno gazdinstvo Đorđević"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"0000000000000"_s)) << text.toStdString();
    // Without an address the note's line holds the place alone, no lone comma.
    exec(u"UPDATE {VLASNICI} SET ADRESA = '' WHERE SH_VLASNIKA = '0002'"_s);
    const auto bare = ownerFormReport(*windows, OwnerForm::Coordination, u"0002"_s);
    const QString noted = rendered(*bare);
    EXPECT_TRUE(noted.contains(u"Адреса: | Žabari\n"_s)) << noted.toStdString();
}

// The subsidy request is for the working year: in one that is no year it is
// told, with the row to mend, and not printed; the other forms want none.
TEST_P(SvinjeOwnerPrints, TheSubsidyRequestWantsAWorkingYear)
{
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    ui::ProcedureCall caller;
    caller.name = u"BrowseVlasnici"_s;
    caller.session = windows;
    caller.frame = frame.get();
    for (const char *setting : {"", "2O25"}) {
        SCOPED_TRACE(setting);
        state->setSetting(u"GODINA"_s, QString::fromLatin1(setting));
        answerMessages();
        EXPECT_EQ(registry.call(u"IspisPodsticaj"_s, RequestCode::None, caller, nullptr), ui::ResponseCode::Cancelled);
        EXPECT_EQ(shown(), QStringList{u"RADNA GODINA: "_s + common::workingYearRefusal(QString::fromLatin1(setting))});
    }
}

// ExportVlasnici through the registry: "Vlasnici_Ovce_" and the
// organisation's name in the data root, every owner by code in code page
// 1250 under the 13 names, no trailing tab, an empty date between two tabs,
// the file named in the message; under a query only its owners.
TEST_P(SvinjeOwnerPrints, TheExportWritesEveryOwnerByteForByte)
{
    const QByteArray root = qgetenv("HERDBOOK_DATA_ROOT");
    qputenv("HERDBOOK_DATA_ROOT", folder.path().toUtf8());
    const QString name = ownerExportFileName(u"OOO Stig Požarevac  "_s);
    EXPECT_EQ(name, u"Vlasnici_Ovce_OOO Stig Požarevac"_s);
    EXPECT_EQ(ownerExportFileName(QString(70, u'A')).size(), 60);
    ui::ProcedureCall caller;
    caller.name = u"BrowseVlasnici"_s;
    caller.session = windows;
    caller.frame = frame.get();
    registry.call(u"ExportVlasnici"_s, RequestCode::None, caller, frame.get());
    ASSERT_FALSE(shown().isEmpty());
    EXPECT_TRUE(shown().last().endsWith(u"Kreirana je datoteka "_s + name)) << shown().last().toStdString();
    QFile written(folder.filePath(name));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    QFile expected(QStringLiteral(HERDBOOK_TEST_DATA "/owners_export.txt"));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_EQ(bytes, expected.readAll()) << bytes.toPercentEncoding(" \t").toStdString();
    written.close();

    ASSERT_TRUE(exportOwners(*windows, folder.filePath(u"upit.txt"_s), u"UPPER(MES:NAZIV) = 'ŽABARI'"_s));
    QFile queried(folder.filePath(u"upit.txt"_s));
    ASSERT_TRUE(queried.open(QIODevice::ReadOnly));
    EXPECT_EQ(queried.readAll().count('\n'), 2);
    qputenv("HERDBOOK_DATA_ROOT", root);
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeOwnerPrints, HB_ENGINES);

} // namespace
