// The contracts on every engine: the contract types' form keeping its
// template whole, "U&GOVOR" filling the 17 markers of the owner's template
// by the program's rule and printing it whole, two registers merging at once,
// and the farm hand-off file read back as the farm program reads it.

#include "codelistfixture.h"

#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/Sluzbe.h"
#include "svinje_dict/tables/Ugovori.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "svinje/owners/contracts.h"
#include "svinje/owners/ownerprocedures.h"

#include "common/codelists/contractform.h"
#include "common/letters/letterprint.h"
#include "common/letters/letterqueue.h"
#include "common/owners/farmhandoff.h"
#include "common/owners/ownerregisterwindow.h"

#include "platform/core/dataroot.h"
#include "platform/core/daynumber.h"
#include "platform/exchange/rtfreader.h"
#include "platform/exchange/rtfwriter.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTextEdit>

using namespace Qt::StringLiterals;
using namespace svinje_codelists_test;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace svinje;

QByteArray rtfOf(const QString &text)
{
    QTextDocument doc;
    doc.setPlainText(text);
    return exchange::RtfWriter::write(&doc);
}

QString plainOf(const QByteArray &rtf)
{
    QTextDocument doc;
    exchange::RtfReader::read(rtf, &doc);
    return doc.toPlainText();
}

class SvinjeContracts : public CodeListFixture
{
protected:
    // IspisUgovora prints the queue as the program does, into a text rendering.
    void registerProcedures(ui::ProcedureRegistry &r) override
    {
        registerOwnersProcedures(r);
        r.remove(u"IspisUgovora"_s);
        r.add(u"IspisUgovora"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
              [this](const ui::ProcedureCall &call) {
                  const common::LetterQueue &queue = call.session->attachment<common::LetterQueue>();
                  for (const common::LetterDocument &d : queue.documents())
                      merged << plainOf(d.rtf);
                  common::LetterPrint print(call.name, queue.documents());
                  report::TextRenderer text;
                  print.controller().setFixedOutput(&text);
                  EXPECT_EQ(print.controller().run(print.request()), report::ReportOutcome::Completed);
                  printed << text.text();
                  return ResponseCode::Completed;
              });
    }

    void SetUp() override
    {
        CodeListFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        data::Session &s = *session;
        ASSERT_TRUE(datatest::insertRow<Sluzbe>(s, [](Sluzbe &r) {
            r.SH_SLUZBE = 4;
            r.NAZIV1 = u"PSS Požarevac"_s;
            r.ADRESA = u"Nemanjina 1"_s;
            r.OLICE = u"Marko Marković"_s;
            r.MESTO = u"Požarevac"_s;
        }));
        ASSERT_TRUE(datatest::insertRow<MESTA>(s, [](MESTA &r) {
            r.SH_MESTA = u"12"_s;
            r.NAZIV = u"Kostolac"_s;
            r.SH_SLUZBE = 4;
        }));
        ASSERT_TRUE(datatest::insertRow<MESTA>(s, [](MESTA &r) {
            r.SH_MESTA = u"99"_s;
            r.NAZIV = u"Bez službe"_s;
            r.SH_SLUZBE = 9;
        }));
        ASSERT_TRUE(datatest::insertRow<Ugovori>(s, [](Ugovori &u) {
            u.SH_UGOVORA = u"U1"_s;
            u.NAZIVUGOVORA = u"Ugovor o kontroli"_s;
        }));
        struct Owner { const char *code, *name, *place, *contract; };
        for (const Owner &o : {Owner{"0001", "U.OOO d.o.o.", "12", "U1"}, Owner{"0002", "Ilić Jovan", "99", "U1"},
                               Owner{"0003", "Babić Marko", "12", "U9"}})
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(s, [&](VLASNICI &r) {
                r.SH_VLASNIKA = QString::fromLatin1(o.code);
                r.IME = QString::fromUtf8(o.name) + u"   "_s;
                r.SH_MESTA = QString::fromLatin1(o.place);
                r.SH_UGOVORA = QString::fromLatin1(o.contract);
                r.ADRESA = u"Šumska 3"_s;
                r.BPG = u"123456789012"_s;
                r.PIB = u"100200300"_s;
                r.RACUN = u"160-1-11"_s;
                r.BROJUGOVORA = u"12/26"_s;
                r.JMBG = u"123"_s;
                r.DATUMUGOVORA = core::dayNumber(2026, 3, 5);
            }));
        state->setSetting(u"NAZIVFIRME"_s, u"OOO Stig  "_s);
        state->setSetting(u"ADRESA"_s, u"Trg 1"_s);
        state->setSetting(u"MESTO"_s, u"Požarevac"_s);
        state->setSetting(u"KADAR1"_s, u"Jovan Jovanović"_s);
    }

    void setTemplate(const QString &text)
    {
        exec(u"UPDATE {Ugovori} SET TEKSTUGOVORA = :text WHERE SH_UGOVORA = 'U1'"_s, {{u"text"_s, rtfOf(text)}});
    }

    // Opens the register on owner `code` and acts on it.
    void onOwner(const QString &code, const std::function<void(common::OwnerRegisterWindow &)> &act)
    {
        bool opened = false;
        callWindow(u"BrowseVlasnici"_s, RequestCode::None, [&](ui::WindowController &c) {
            auto &w = *qobject_cast<common::OwnerRegisterWindow *>(&c);
            w.tabs()->setCurrentIndex(1);
            ASSERT_TRUE(moveTo(w, code, 0)) << code.toStdString();
            opened = true;
            act(w);
        });
        EXPECT_TRUE(opened);
    }

    QStringList merged;    // each contract the print got, as text
    QStringList printed;   // each print's text rendering
};

// Every marker, each occurrence, inside words too, letter case kept: the
// owner named "U.OOO d.o.o." keeps his name, "U.OOOMESTO" is the
// organisation's place beside "U.OOO", the JMBG in 13 digits, the date
// dd.mm.yyyy; a place without its organisation leaves the organisation's
// four markers empty, a type without a row prints an empty contract.
TEST_P(SvinjeContracts, TheButtonFillsEveryMarkerInOnePass)
{
    setTemplate(u"U.IME u.ime U.IME|U.ADRESA|U.MESTO|U.BPG|U.PIB|U.RACUN|U.SLUZBA|U.SADRESA|U.DIREKTOR|U.SMESTO|"
                u"U.BROJ|U.JMBG|U.DATUM|U.OOOADR|U.OOOMESTO|U.OOOZAST|U.OOO|ugovorU.BROJx U.OOOMESTOU.OOO"_s);
    onOwner(u"0001"_s, [&](common::OwnerRegisterWindow &w) {
        click(w, u"contract"_s);
        EXPECT_TRUE(w.call().session->attachment<common::LetterQueue>().isEmpty());
    });
    onOwner(u"0002"_s, [&](common::OwnerRegisterWindow &w) { click(w, u"contract"_s); });
    onOwner(u"0003"_s, [&](common::OwnerRegisterWindow &w) { click(w, u"contract"_s); });
    EXPECT_EQ(merged, (QStringList{u"U.OOO d.o.o. u.ime U.OOO d.o.o.|Šumska 3|Kostolac|123456789012|100200300|160-1-11|"
                                   u"PSS Požarevac|Nemanjina 1|Marko Marković|Požarevac|12/26|0000000000123|05.03.2026|"
                                   u"Trg 1|Požarevac|Jovan Jovanović|OOO Stig|ugovor12/26x PožarevacOOO Stig"_s,
                                   u"Ilić Jovan u.ime Ilić Jovan|Šumska 3|Bez službe|123456789012|100200300|160-1-11|"
                                   u"||||12/26|0000000000123|05.03.2026|Trg 1|Požarevac|Jovan Jovanović|OOO Stig|"
                                   u"ugovor12/26x PožarevacOOO Stig"_s,
                                   QString()}));
    ASSERT_EQ(printed.size(), 3);
    EXPECT_TRUE(printed.at(0).contains(u"U.OOO d.o.o. u.ime"_s)) << printed.at(0).toStdString();
}

// A contract type that cannot be read prints no empty contract: the user is
// told what was not read, that nothing was printed, what to do, then the
// engine's words.
TEST_P(SvinjeContracts, AContractTypeThatCannotBeReadIsToldAndNothingPrinted)
{
    setTemplate(u"U.IME"_s);
    onOwner(u"0002"_s, [&](common::OwnerRegisterWindow &w) {
        // With the register open, the contract types become a view whose
        // template the engine fails to compute.
        exec(u"DROP TABLE {Ugovori}"_s);
        exec(isPostgres() ? u"CREATE VIEW {Ugovori} AS SELECT CAST('U1' AS varchar(2)) AS SH_UGOVORA, "
                            "CAST(1 / (length(current_user) - length(current_user)) AS text) AS TEKSTUGOVORA"_s
                          : u"CREATE VIEW {Ugovori} AS SELECT 'U1' AS SH_UGOVORA, "
                            "abs(-9223372036854775807 - 1) AS TEKSTUGOVORA"_s);
        click(w, u"contract"_s);
        EXPECT_TRUE(w.call().session->attachment<common::LetterQueue>().isEmpty());
    });
    // No document reached the print (IspisUgovora prints nothing for an empty queue).
    EXPECT_TRUE(merged.isEmpty());
    ASSERT_FALSE(shown().isEmpty());
    const QString told = shown().last();
    const QString said = u": Vrsta ugovora vlasnika nije pročitana, pa ugovor nije odštampan. Proverite vezu sa bazom i "
                         "pokušajte ponovo; ako se greška ponovi, javite je podršci.\n"_s;
    EXPECT_TRUE(told.startsWith(said)) << told.toStdString();
    EXPECT_GT(told.size(), said.size()) << "the engine's words follow";
}

// A template typed in the form's editor is stored whole, bold kept, a long
// one after the warning; the fill keeps the bold run.
TEST_P(SvinjeContracts, TheFormStoresTheTemplateWholeAndTheFillKeepsItsFormat)
{
    const auto typeTemplate = [&](const QString &code, const QString &text) {
        callWindow(u"BrowseUgovori"_s, RequestCode::None, [&](ui::WindowController &list) {
            withForm(asList(list), u"insert"_s, u"UpdateUgovori"_s, [&](ui::FormWindow &form) {
                enter(form, Ugovori::F::SH_UGOVORA, code);
                enter(form, Ugovori::F::NAZIVUGOVORA, u"Ugovor "_s + code);
                auto *editor = form.widget()->window()->findChild<QTextEdit *>();
                ASSERT_TRUE(editor);
                editor->setPlainText(text);
                QTextCursor bold(editor->document());
                bold.setPosition(0);
                bold.setPosition(5, QTextCursor::KeepAnchor);
                QTextCharFormat f;
                f.setFontWeight(QFont::Bold);
                bold.mergeCharFormat(f);
                EXPECT_TRUE(form.pressOk());
            });
        });
    };
    typeTemplate(u"L1"_s, u"U.IME kratko"_s);
    EXPECT_TRUE(shown().filter(u"predugacak"_s).isEmpty()) << shown().join(u'\n').toStdString();

    const QString longer = u"U.IME "_s + QString(70000, u'x');
    typeTemplate(u"L2"_s, longer);
    EXPECT_EQ(shown().filter(u"Tekst je predugacak ima vise od 64000 karaktera!"_s).size(), 1)
        << shown().join(u'\n').toStdString();
    const QByteArray stored = rows(u"SELECT TEKSTUGOVORA FROM {Ugovori} WHERE SH_UGOVORA = 'L2'"_s).value(0).toUtf8();
    EXPECT_EQ(plainOf(stored), longer);

    exec(u"UPDATE {VLASNICI} SET SH_UGOVORA = 'L2' WHERE SH_VLASNIKA = '0003'"_s);
    const std::shared_ptr<data::Session> s = newSession();
    ASSERT_TRUE(s->connect());
    s->record<VLASNICI>().SH_VLASNIKA = u"0003"_s;
    ASSERT_TRUE(s->access<VLASNICI>().open() && s->access<VLASNICI>().fetch(VLASNICI::Key::Po_ShVlasnika));
    QTextDocument doc;
    exchange::RtfReader::read(ownerContract(*s), &doc);
    EXPECT_EQ(doc.toPlainText(), u"Babić Marko "_s + longer.mid(6));
    EXPECT_TRUE(doc.begin().begin().fragment().charFormat().font().bold());
}

// A contract of 150,000 characters is printed whole; two registers
// merging at once each keep their own owner's contract.
TEST_P(SvinjeContracts, LongContractsPrintWholeAndTwoRegistersKeepTheirOwn)
{
    QString tail;
    for (int i = 0; tail.size() < 150000; ++i)
        tail += u"Stav %1 ugovora.\n"_s.arg(i, 5, 10, QLatin1Char('0'));
    setTemplate(u"U.IME\n"_s + tail);
    onOwner(u"0002"_s, [&](common::OwnerRegisterWindow &w) { click(w, u"contract"_s); });
    ASSERT_EQ(merged.size(), 1);
    EXPECT_EQ(merged.at(0), u"Ilić Jovan\n"_s + tail);
    ASSERT_EQ(printed.size(), 1);
    const QString &text = printed.at(0);
    const QString last = tail.section(u'\n', -2, -2);
    EXPECT_TRUE(text.contains(u"Stav 00000 ugovora."_s) && text.contains(last)) << last.toStdString();

    std::shared_ptr<data::Session> a = newSession();
    std::shared_ptr<data::Session> b = newSession();
    ASSERT_TRUE(a->connect() && b->connect());
    a->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    b->record<VLASNICI>().SH_VLASNIKA = u"0002"_s;
    for (auto *s : {a.get(), b.get()})
        ASSERT_TRUE(s->access<VLASNICI>().open() && s->access<VLASNICI>().fetch(VLASNICI::Key::Po_ShVlasnika));
    a->attachment<common::LetterQueue>().add(ownerContract(*a));
    b->attachment<common::LetterQueue>().add(ownerContract(*b));
    ASSERT_EQ(a->attachment<common::LetterQueue>().documents().size(), 1);
    ASSERT_EQ(b->attachment<common::LetterQueue>().documents().size(), 1);
    EXPECT_EQ(plainOf(a->attachment<common::LetterQueue>().documents().at(0).rtf), u"U.OOO d.o.o.\n"_s + tail);
    EXPECT_EQ(plainOf(b->attachment<common::LetterQueue>().documents().at(0).rtf), u"Ilić Jovan\n"_s + tail);
}

// The farm file: "Ne" writes nothing; owner A then owner B leaves one row,
// B's, in the working folder's "regfarmS" and its copy, which the farm
// program reads back.
TEST_P(SvinjeContracts, TheFarmFileHoldsTheLastOwnerAndNeChangesNothing)
{
    const QByteArray root = qgetenv("HERDBOOK_DATA_ROOT");
    qputenv("HERDBOOK_DATA_ROOT", folder.path().toUtf8());
    const QString copy = core::DataRoot::resolve(u"c:\\tolvenk\\regfarms.tbl"_s);
    QDir().mkpath(QFileInfo(copy).path());
    const QString written = windows->localFilePath(u"regfarmS"_s);
    state->setOrganisationNumber(17);

    answerMessages(2);
    onOwner(u"0001"_s, [&](common::OwnerRegisterWindow &w) { click(w, u"farmFile"_s); });
    ASSERT_EQ(shown().size(), 1);
    EXPECT_EQ(shown().at(0), u"REGISTRACIJA PROGRAMA ZA FARMU: Kreiraj registracioni fajl za farmu?"_s);
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_FALSE(common::readFarmHandOff(written).has_value());

    answerMessages(1);
    onOwner(u"0001"_s, [&](common::OwnerRegisterWindow &w) { click(w, u"farmFile"_s); });
    onOwner(u"0002"_s, [&](common::OwnerRegisterWindow &w) { click(w, u"farmFile"_s); });
    const common::FarmHandOff b{17, u"0002"_s, u"Ilić Jovan"_s, u"Svinje"_s};
    QString refusal;
    EXPECT_EQ(common::readFarmHandOff(copy, &refusal), std::optional(b));
    EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
    EXPECT_EQ(common::readFarmHandOff(written), std::optional(b));
    ASSERT_EQ(shown().size(), 4);
    EXPECT_EQ(shown().at(3), u": Kreiran je registracioni fajl. "_s + QDir::toNativeSeparators(copy)
                                 + u"  Korisnik treba da ga kopira u folder TorvikOOO."_s);

    // "Ne" leaves B's row and its copy.
    answerMessages(2);
    onOwner(u"0003"_s, [&](common::OwnerRegisterWindow &w) { click(w, u"farmFile"_s); });
    EXPECT_EQ(common::readFarmHandOff(copy), std::optional(b));
    EXPECT_EQ(common::readFarmHandOff(written), std::optional(b));
    qputenv("HERDBOOK_DATA_ROOT", root);
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeContracts, HB_ENGINES);

} // namespace
