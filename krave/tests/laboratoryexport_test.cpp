// The laboratory's animal list ("EKSPORT za Kvirn") written to a disk that
// fills: the user is told once, in Serbian, that the file was not written and
// why, never that it was made, and the earlier file stays as it was.

#include "kravewindows.h"

#include "platform/core/atomicfile.h"
#include "tools/testmain/workingfolderhere.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

namespace {

using KraveLaboratoryExport = kravetest::KraveWindows;

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList shownSince(const ui::MessageRecorder &messages, qsizetype from)
{
    QStringList texts;
    for (qsizetype i = from; i < messages.messages().size(); ++i)
        texts << messages.messages().at(i).text;
    return texts;
}

TEST_F(KraveLaboratoryExport, AFileThatCannotBeWrittenIsNotToldAsMade)
{
    const herdbooktest::WorkingFolderHere working;
    ASSERT_TRUE(working.entered());
    const QString made = QStringLiteral("Kreirana je datoteka ");
    callAndVisit(QStringLiteral("ExportZaKvirn"), ui::RequestCode::None, [](QWidget *) {});
    const QStringList first = shownSince(*messages, 0);
    ASSERT_EQ(first.size(), 1) << first.join(u'\n').toStdString();
    ASSERT_TRUE(first.first().startsWith(made)) << first.first().toStdString();
    // Named without a folder, the file is one of the working folder.
    const QString path = working.filePath(first.first().mid(made.size()));
    const QByteArray earlier = fileBytes(path);
    ASSERT_FALSE(earlier.isEmpty());

    const qsizetype before = messages->messages().size();
    {
        const core::testing::WriteLimit full(10);
        callAndVisit(QStringLiteral("ExportZaKvirn"), ui::RequestCode::None, [](QWidget *) {});
    }
    const QStringList told = shownSince(*messages, before);
    ASSERT_EQ(told.size(), 1) << told.join(u'\n').toStdString();
    EXPECT_EQ(told.first().count(QStringLiteral("nije upisana")), 1) << told.first().toStdString();
    EXPECT_TRUE(told.first().startsWith(QStringLiteral("Datoteka ") + QDir::toNativeSeparators(path)))
        << told.first().toStdString();
    EXPECT_TRUE(told.first().contains(QStringLiteral("nema dovoljno mesta"))) << told.first().toStdString();
    EXPECT_EQ(fileBytes(path), earlier);
}

} // namespace
