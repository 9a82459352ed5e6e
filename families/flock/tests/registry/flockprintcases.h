#pragma once
// The register's prints, its XML file and the procedures that start them, as
// the two small-ruminant programs' tests drive them, written once over the
// prints' traits P (flockprintsfixture.h) with the program's print tables
// (printTables()), its owner's and register's layouts (ownerPrintLayout(),
// registerPrintLayout()), its heading (printHeading()), its XML layout and
// the name of the file a test writes (xmlLayout(), xmlFile), whether its
// running number is the element's attribute (xmlNumberAsAttribute), and its print
// procedures (registerPrints) with the path its export writes for an owner
// (xmlPath). The procedures run on the lists' session with the data root in
// the test's folder.

#include "flockprintsfixture.h"

#include "families/flock/registry/flockexport.h"
#include "families/flock/registry/flockprints.h"

#include "platform/core/dataroot.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>

#include <functional>

namespace flockregistrytest {

// The owner's print and the register's of the program.
template<class P>
class ProgramPrints : public PrintsFixture<P>
{
protected:
    QString ownerPrint(const char *owner, const QString &query = QString(), bool *printedNothing = nullptr)
    {
        flock::FlockOwnerPrint print(*this->session, P::printTables(), P::ownerPrintLayout(), P::printHeading(),
                                      QString::fromLatin1(owner), query);
        const QString text = rendered(print, printedNothing);
        EXPECT_EQ(print.lookupError(), QString());
        return text;
    }

    QString registerPrint(const QString &query = QString(), bool *printedNothing = nullptr)
    {
        flock::FlockRegisterPrint print(*this->session, P::printTables(), P::registerPrintLayout(), P::printHeading(),
                                         query);
        return rendered(print, printedNothing);
    }

    // The owner's print of a query that selects none of his animals (the
    // culled C01), and of an owner without animals, prints no page and says so.
    void anOwnersPrintThatSelectsNothingPrintsNothing()
    {
        using namespace Qt::StringLiterals;
        for (const auto &[owner, query] : {std::pair{"0001", u"OVC:TETOVIR = 'C01'"_s}, std::pair{"0003", QString()}}) {
            bool nothing = false;
            EXPECT_FALSE(ownerPrint(owner, query, &nothing).contains(u"=== page"_s)) << owner;
            EXPECT_TRUE(nothing) << owner;
        }
    }

    // The whole register: every living animal by tattoo, its owner's name, the
    // count; the culled ones (C01, C03) left out.
    void registerPrintsEveryLivingAnimalByTattooWithTheCount()
    {
        const QString text = registerPrint();
        report::testing::expectMatchesGolden(text, golden("register_all.txt"));
        EXPECT_FALSE(text.contains(QStringLiteral("C01")));
        EXPECT_FALSE(text.contains(QStringLiteral("C03")));
    }
};

// The owner's XML file written into the test's folder.
template<class P>
class XmlFixture : public ProgramPrints<P>
{
protected:
    QByteArray exported(const char *owner, qint64 *written = nullptr)
    {
        const QString path = this->folder.filePath(P::xmlFile);
        const data::Result r = flock::writeFlockXml(*this->session, P::printTables(), P::xmlLayout(),
                                                     QString::fromLatin1(owner), path, {}, written);
        EXPECT_TRUE(r) << r.text().toStdString();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << owner;
        return file.readAll();
    }

    // One animal's element of the file: its running number `rb` as the
    // element's attribute or as its first child, then its fields, an empty
    // one as an empty element.
    static QByteArray element(int rb, const char *id, const char *tattoo, const char *breed, const char *hb,
                              const char *born)
    {
        const auto field = [](const char *name, const QByteArray &value) {
            const QByteArray n(name);
            if (value.isEmpty())
                return "  <" + n + "/>\r\n";
            return "  <" + n + ">" + value + "</" + n + ">\r\n";
        };
        const QByteArray number = QByteArray::number(rb).rightJustified(6, ' ');
        return (P::xmlNumberAsAttribute ? " <grlo rb=\"" + number + "\">\r\n" : " <grlo>\r\n" + field("rb", number))
               + field("id", id) + field("tetovir", tattoo) + field("rasa", breed) + field("hb", hb)
               + field("datum_rodjenja", born) + " </grlo>\r\n";
    }

    // Owner 0001's file holds the living animals' `elements`, `count` of
    // them, in the list's root; exported again, the file is replaced, not
    // added to.
    void writesTheOwnersLivingAnimalsByteForByte(const QByteArray &elements, qint64 count)
    {
        const QByteArray expected = "<?xml version=\"1.0\" encoding=\"windows-1250\" ?>\r\n<spisak_ovaca>\r\n" + elements
                                    + "</spisak_ovaca>\r\n";
        qint64 written = 0;
        const QByteArray bytes = exported("0001", &written);
        EXPECT_EQ(bytes, expected) << bytes.toStdString();
        EXPECT_EQ(written, count);
        EXPECT_EQ(exported("0001"), expected);
    }
};

// The procedures as the lists start them by name, on the lists' session.
template<class P>
class PrintProceduresFixture : public ProgramPrints<P>
{
protected:
    void SetUp() override
    {
        ProgramPrints<P>::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        P::registerPrints(registry);
        savedRoot = qgetenv("HERDBOOK_DATA_ROOT");
        qputenv("HERDBOOK_DATA_ROOT", this->folder.path().toUtf8());
        ASSERT_TRUE(core::DataRoot::createFolders());
    }

    void TearDown() override
    {
        uitest::settle();
        qputenv("HERDBOOK_DATA_ROOT", savedRoot);
        ProgramPrints<P>::TearDown();
    }

    ui::ResponseCode call(const QString &name, const QString &query = QString())
    {
        ui::ProcedureCall caller;
        caller.name = QStringLiteral("OvceVlasnika");
        caller.session = this->windows;
        return registry.call(name, ui::RequestCode::None, caller, nullptr, {.query = query});
    }

    // Starts the print `name` with `query` handed over; answers the output
    // dialog (or cancels it) and gives the previewed pages' text.
    QString print(const QString &name, const QString &query, bool cancel = false)
    {
        QString printed;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] { answerPrintDialogs(cancel, &printed); });
        poll.start();
        (void)call(name, query);
        poll.stop();
        uitest::settle();
        return printed;
    }

    // The export of owner 0001 writes its file into the XML folder and tells
    // it; then the program's own cases run (`between`, with the messages they
    // show, `betweenMessages`), and a folder in the file's place, with owner
    // 0001 chosen, fails the export and tells why.
    void exportWritesIntoTheXmlFolderAndTellsAFailure(const std::function<void()> &between, qsizetype betweenMessages)
    {
        using namespace Qt::StringLiterals;
        this->pickOwner(*this->windows, "0001");
        const QString path = P::xmlPath(u"0001"_s);
        EXPECT_EQ(path, QDir(core::DataRoot::xml()).filePath(u"spisak_ovce_0001.XML"_s));
        EXPECT_EQ(call(u"ExportOvceXML"_s), ui::ResponseCode::Completed);
        EXPECT_TRUE(QFileInfo(path).size() > 0);
        ASSERT_EQ(this->shown().size(), 1);
        EXPECT_EQ(this->shown().last(), u"Kreirana je datoteka: "_s + QDir::toNativeSeparators(path));

        between();
        if (this->HasFatalFailure())
            return;

        // A folder in the file's place: nothing can be written there.
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QDir().mkdir(path));
        EXPECT_EQ(call(u"ExportOvceXML"_s), ui::ResponseCode::Cancelled);
        ASSERT_EQ(this->shown().size(), 2 + betweenMessages);
        EXPECT_TRUE(this->shown().last().startsWith(u"Datoteka "_s + QDir::toNativeSeparators(path) +
                                                    u" nije kreirana:"_s))
            << this->shown().last().toStdString();
    }

    QByteArray savedRoot;
    ui::ProcedureRegistry registry;
};

} // namespace flockregistrytest
