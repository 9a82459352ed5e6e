// The owners export's run as a program starts it: the file takes its place
// only when every owner was written; a stop or a failure half-way leaves the
// earlier file whole, nothing beside it, and is told.
#include "common/owners/ownerexportrun.h"

#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// The run's own window, to press its Cancel as the user does.
ui::ProcessWindow *runningWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *run = qobject_cast<ui::ProcessWindow *>(w); run && run->isRunning())
            return run;
    return nullptr;
}

enum class Ending { Whole, Cancelled, Failed };

} // namespace

TEST(OwnerExportRun, OnlyAWholeExportReplacesTheEarlierFileAndEachEndingIsTold)
{
    const QString name = u"Grla_Vlasnici_OOO Morava.txt"_s;
    const QString earlier = "IME\tMESTO\nStari Vlasnik\tČačak\r\n";
    const struct
    {
        const char *name;
        Ending ending;
        ui::ResponseCode response;
        QByteArray file;   // what the named file holds afterwards
    } cases[] = {
        {"whole", Ending::Whole, ui::ResponseCode::Completed, "IME\tMESTO\r\nAna\tKraljevo\r\nBoško\tNiš\r\n"},
        {"cancelled after the first owner", Ending::Cancelled, ui::ResponseCode::Cancelled, earlier.toUtf8()},
        {"failed after the first owner", Ending::Failed, ui::ResponseCode::Cancelled, earlier.toUtf8()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = QDir(dir.path()).filePath(name);
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(earlier.toUtf8());
        }
        ui::MessageRecorder recorder;
        ui::ProcedureCall call;
        call.name = u"ExportVlasnici"_s;
        QString written;
        const ui::ResponseCode response = common::runOwnerExport(
            call, {.name = name, .folder = dir.path(), .title = u"Process Promene"_s, .cancelledText = QString()},
            [&](const QString &to, const QString &, const std::function<bool(int)> &keepGoing, bool *cancelled) {
                // As the owners' writer does: the header and each owner straight into the file it is given.
                written = to;
                QFile f(to);
                if (!f.open(QIODevice::WriteOnly))
                    return data::Result(data::Error(data::FileCreationError, f.errorString()));
                f.write("IME\tMESTO\r\nAna\tKraljevo\r\n");
                f.flush();
                if (c.ending == Ending::Cancelled) {
                    if (ui::ProcessWindow *run = runningWindow())
                        run->cancel();
                    if (!keepGoing(50)) {
                        *cancelled = true;
                        return data::Result();
                    }
                }
                if (c.ending == Ending::Failed)
                    return data::Result(data::Error(data::FileCreationError,
                                                    u"Datoteka %1 nije upisana: disk je pun."_s.arg(QDir::toNativeSeparators(to))));
                f.write("Boško\tNiš\r\n");
                (void)keepGoing(100);
                return data::Result();
            });
        EXPECT_EQ(response, c.response);
        EXPECT_EQ(contents(path), c.file);
        // Nothing is left beside the named file.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
        EXPECT_NE(written, path) << "the export is written beside the named file, not over it";
        ASSERT_EQ(recorder.messages().size(), 1);
        const QString told = recorder.messages().first().text;
        switch (c.ending) {
        case Ending::Whole:
            EXPECT_EQ(told, u"Kreirana je datoteka "_s + name);
            break;
        case Ending::Cancelled:
            EXPECT_EQ(told, common::ownerExportCancelledText(name));
            EXPECT_EQ(told, u"Izvoz je prekinut: datoteka Grla_Vlasnici_OOO Morava.txt nije kreirana; ranija datoteka "
                            "tog imena, ako postoji, ostala je nepromenjena."_s);
            break;
        case Ending::Failed:
            // The failure names the file the user knows, never the one it was written into.
            EXPECT_TRUE(told.startsWith(u"Datoteka %1 nije kreirana; ranija datoteka tog imena"_s.arg(name)))
                << told.toStdString();
            EXPECT_TRUE(told.contains(QDir::toNativeSeparators(path))) << told.toStdString();
            EXPECT_FALSE(told.contains(QDir::toNativeSeparators(written))) << told.toStdString();
            break;
        }
    }
}
