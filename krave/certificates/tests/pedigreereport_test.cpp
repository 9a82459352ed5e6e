// The pedigree report of an owner and its XML file, byte for byte against
// the expected files: a heifer and a cow, empty elements, "&" and letters
// outside the code page, the dam named by her second ID, an owner without
// animals, a cancelled output choice; the query replacing the exclusions, and
// the writer's error when the file cannot be written. Every file is checked
// with xmllint when it is installed.

#include "certificatestest.h"

#include "krave/certificates/pedigreereport.h"
#include "krave/certificates/certificateprocedures.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/data/tests/support/tableaway.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>

namespace {

using namespace krave;

class PedigreeTest : public certificatestest::CertificatesTest
{
protected:

    QString run(const QString &query = QString(), bool cancelChoice = false)
    {
        PedigreeReport pedigree(*session, query);
        EXPECT_TRUE(pedigree.prepare()) << pedigree.errorText().toStdString();
        report::TextRenderer text(report::TextRenderer::Options{.graphics = false});
        pedigree.run(nullptr, &text, cancelChoice);
        xmlError = pedigree.xmlError();
        return text.text();
    }

    static QByteArray written()
    {
        QFile f(PedigreeReport::xmlPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The file as written against the expected one (HERDBOOK_UPDATE_GOLDEN=1 rewrites it).
    static void expectFile(const char *name)
    {
        const QString path = QStringLiteral(HERDBOOK_TEST_DATA "/") + QString::fromLatin1(name);
        const QByteArray actual = written();
        if (qEnvironmentVariableIsSet("HERDBOOK_UPDATE_GOLDEN")) {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(actual);
        }
        QFile expected(path);
        ASSERT_TRUE(expected.open(QIODevice::ReadOnly)) << name;
        EXPECT_EQ(actual, expected.readAll()) << name << "\n" << actual.toStdString();
        const QString lint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
        if (!lint.isEmpty()) {
            QProcess p;
            p.start(lint, {QStringLiteral("--noout"), PedigreeReport::xmlPath()});
            ASSERT_TRUE(p.waitForFinished(60000));
            EXPECT_EQ(p.exitCode(), 0) << name << p.readAllStandardError().toStdString();
        }
    }

    QString xmlError;
};

TEST_P(PedigreeTest, HeiferAndCowWithTheirOrigin)
{
    datatest::insertRow<BIKOVI>(*session, [](BIKOVI &b) { b.HB = QStringLiteral("HB1"); b.IME_BIKA = QStringLiteral("Бата & Šarac"); });
    datatest::insertRow<BIKOVI>(*session, [](BIKOVI &b) { b.HB = QStringLiteral("HB2"); b.IME_BIKA = QStringLiteral("Žuja"); });
    herd.animal(QStringLiteral("GM1"), QStringLiteral("0009"))
        .animal(QStringLiteral("DAM1"), QStringLiteral("0009"), [](GRLA &g) { g.OTAC = QStringLiteral("HB2"); g.IDM2 = QStringLiteral("GM1"); })
        .animal(QStringLiteral("RS1"), QStringLiteral("0001"), [](GRLA &g) {
            g.TETOVIR_GR = QStringLiteral("001");
            g.DATUM = day(2021, 3, 5);
            g.RASA = QStringLiteral("SIM");
            g.KLASA = QStringLiteral("E");
            g.OTAC = QStringLiteral("HB1");
            g.IDM2 = QStringLiteral("DAM1");   // the first ID empty: the second names the dam
            g.JUNICA = 1;
        })
        .animal(QStringLiteral("RS2"), QStringLiteral("0001"), [](GRLA &g) { g.TETOVIR_GR = QStringLiteral("002"); g.OTAC = QStringLiteral("HB9"); })
        .animal(QStringLiteral("RS3"), QStringLiteral("0001"), [](GRLA &g) { g.TETOVIR_GR = QStringLiteral("003"); g.STATUS = QStringLiteral("I"); });
    herd.lactation(QStringLiteral("RS2"), 1, [](ZLaktac &z) { z.LIT_S = 6000; })
        .lactation(QStringLiteral("RS2"), 2, [](ZLaktac &z) { z.LIT_S = 8500; })
        .lactation(QStringLiteral("DAM1"), 1, [](ZLaktac &z) { z.LIT_S = 7000; })
        .lactation(QStringLiteral("GM1"), 4, [](ZLaktac &z) { z.LIT_S = 65000; });
    makeCurrent(QStringLiteral("RS1"));
    const QString printed = run();
    expectFile("poreklo_owner.xml");
    EXPECT_TRUE(xmlError.isEmpty());
    EXPECT_FALSE(printed.contains(QStringLiteral("RS3")));   // culled
    EXPECT_TRUE(printed.contains(QStringLiteral("Ukupno grla: | 2"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("EVIDENCIJA GRLA")));

    // The list's query replaces the exclusion of culled animals.
    run(QStringLiteral("GRL:STATUS = 'I'"));
    EXPECT_TRUE(written().contains("RS3"));
    EXPECT_FALSE(written().contains("RS1"));

    // A cancelled output choice still writes the declaration, the root and the comment.
    run(QString(), true);
    expectFile("poreklo_cancelled.xml");
}

// Rows stored with an empty identifier belong to no animal: a cow without a
// dam (or a dam without hers) shows no milk of theirs.
TEST_P(PedigreeTest, AnAnimalWithoutADamShowsNoMilkOfRowsWithoutAnIdentifier)
{
    herd.animal(QStringLiteral("RS1"), QStringLiteral("0001"), [](GRLA &g) { g.TETOVIR_GR = QStringLiteral("001"); })
        .animal(QStringLiteral("RS2"), QStringLiteral("0001"), [](GRLA &g) {
            g.TETOVIR_GR = QStringLiteral("002");
            g.IDM2 = QStringLiteral("RS1");   // a dam without a dam of hers
        });
    herd.lactation(QString(), 1, [](ZLaktac &z) { z.LIT_S = 9999; })
        .lactation(QStringLiteral("RS1"), 1, [](ZLaktac &z) { z.LIT_S = 7000; });
    makeCurrent(QStringLiteral("RS1"));
    PedigreeReport pedigree(*session, QString());
    ASSERT_TRUE(pedigree.prepare()) << pedigree.errorText().toStdString();
    const QList<report::Row> rows = pedigree.rows();
    ASSERT_EQ(rows.size(), 2);
    for (const report::Row &row : rows) {
        const QString id = row.value(QStringLiteral("GRL:IDG")).toString().trimmed();
        EXPECT_EQ(row.value(QStringLiteral("MMMLEKA")).toInt(), 0) << id.toStdString();
        EXPECT_EQ(row.value(QStringLiteral("MMLEKA")).toInt(), id == u"RS2" ? 7000 : 0) << id.toStdString();
        EXPECT_EQ(row.value(QStringLiteral("MLEKA")).toInt(), id == u"RS1" ? 7000 : 0) << id.toStdString();
    }
}

// The message at the end names the file where it was written, also when the
// output choice was cancelled; a file that could not be written is told as
// such, and its path is not shown as though it stood there.
TEST_P(PedigreeTest, TheEndMessageNamesTheFileWhereItIs)
{
    herd.animal(QStringLiteral("RS1"), QStringLiteral("0001"));
    makeCurrent(QStringLiteral("RS1"));
    ui::ProcedureRegistry registry;
    registerCertificateProcedures(registry);
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<QDialog *>(top); dialog && dialog->isVisible())
                dialog->reject();   // the output choice: nothing printed
    });
    const QString path = QDir::toNativeSeparators(PedigreeReport::xmlPath());
    for (const bool writable : {true, false}) {
        SCOPED_TRACE(writable);
        QFile::remove(PedigreeReport::xmlPath());
        if (!writable) {
            ASSERT_TRUE(QDir().mkpath(PedigreeReport::xmlPath()));   // a folder in the file's place
        }
        const qsizetype before = messages->messages().size();
        poll.start();
        ui::ProcedureCall caller;
        caller.session = std::shared_ptr<data::Session>(session.get(), [](data::Session *) {});
        registry.call(QStringLiteral("IspisGrlaRodoslov"), ui::RequestCode::None, caller, nullptr);
        poll.stop();
        ASSERT_GT(messages->messages().size(), before);
        const QString last = messages->messages().last().text;
        if (writable) {
            EXPECT_EQ(last, path);
            EXPECT_TRUE(QFileInfo(last).isFile());
        } else {
            EXPECT_TRUE(last.contains(QStringLiteral("Can't create target file "))) << last.toStdString();
            for (qsizetype i = before; i < messages->messages().size(); ++i)
                EXPECT_NE(messages->messages().at(i).text, path);
        }
    }
    QDir().rmdir(PedigreeReport::xmlPath());
}

TEST_P(PedigreeTest, OwnerWithoutAnimalsAndTheWritersError)
{
    herd.owner(QStringLiteral("0005"), QStringLiteral("Đorđe -- Ćirić"), QStringLiteral("00001"));
    herd.animal(QStringLiteral("X1"), QStringLiteral("0005"), [](GRLA &g) { g.STATUS = QStringLiteral("I"); });
    makeCurrent(QStringLiteral("X1"));
    run();
    expectFile("poreklo_empty.xml");

    // A folder in the file's place: the writer's error, not the path alone.
    QFile::remove(PedigreeReport::xmlPath());
    ASSERT_TRUE(QDir().mkpath(PedigreeReport::xmlPath()));
    run();
    EXPECT_TRUE(xmlError.startsWith(QStringLiteral("ERROR:("))) << xmlError.toStdString();
    EXPECT_TRUE(xmlError.contains(QStringLiteral("Can't create target file ")));
    EXPECT_TRUE(QFileInfo(PedigreeReport::xmlPath()).isDir());
}

// An owner's animals, a sire, a dam or a lactation that cannot be read is no
// ancestor missing: nothing is printed, the XML file stays as it was, and the
// user is told what to do, the engine's words after.
TEST_P(PedigreeTest, RowsThatCannotBeReadPrintNothingAndLeaveTheFile)
{
    herd.animal(QStringLiteral("RS-M"), QStringLiteral("0001"), [](GRLA &g) { g.OTAC = QStringLiteral("HB-7"); })
        .animal(QStringLiteral("RS1"), QStringLiteral("0001"), [](GRLA &g) {
            g.IDM = QStringLiteral("RS-M");
            g.OTAC = QStringLiteral("HB-7");
        });
    herd.lactation(QStringLiteral("RS1"), 1, [](ZLaktac &z) { z.LIT_S = 6100; });
    makeCurrent(QStringLiteral("RS1"));
    run();
    const QByteArray before = written();
    ASSERT_FALSE(before.isEmpty());

    const QString told = QStringLiteral("Evidencija grla (poreklo) nije napravljena: iz baze nisu pročitani do kraja "
                                        "podaci o grlima vlasnika, njihovim očevima, majkama i laktacijama, pa ništa "
                                        "nije odštampano, a datoteka poreklo.XML je ostala kakva je bila. Proverite "
                                        "vezu sa bazom, pa pokušajte ponovo.\n");
    ui::ProcedureRegistry registry;
    registerCertificateProcedures(registry);
    ui::ProcedureCall caller;
    caller.session = std::shared_ptr<data::Session>(session.get(), [](data::Session *) {});
    for (const data::TableDef *table : {&GRLA::def(), &BIKOVI::def(), &ZLaktac::def()}) {
        SCOPED_TRACE(table->label);
        datatest::TableAway away(*session, *table);
        PedigreeReport pedigree(*session, QString());
        EXPECT_FALSE(pedigree.prepare());
        EXPECT_TRUE(pedigree.rows().isEmpty());
        const QString error = pedigree.errorText();
        EXPECT_TRUE(error.startsWith(told) && !error.mid(told.size()).trimmed().isEmpty()) << error.toStdString();

        // As the owners' list starts it: told once, no output asked for, the file untouched.
        const qsizetype count = messages->messages().size();
        EXPECT_EQ(registry.call(QStringLiteral("IspisGrlaRodoslov"), ui::RequestCode::None, caller, nullptr),
                  ui::ResponseCode::Cancelled);
        ASSERT_EQ(messages->messages().size(), count + 1);
        EXPECT_EQ(messages->messages().last().text, error);
        EXPECT_EQ(written(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, PedigreeTest, CERTIFICATES_ENGINES);

} // namespace
