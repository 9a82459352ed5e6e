// The migration window (Krave starts it as PreuzmiStariProgram): the folder
// of the old program, chosen or typed; OK takes its files (the profile's
// old-file layouts) over into the organisation's database under the
// "Converting File" progress window and shows the summary per file.
#include "migration.h"
#include "adminprocedures.h"
#include "summarywindow.h"

#include "common/frame/framerights.h"
#include "common/frame/profile.h"

#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/filedialogs.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace common {

namespace {

const QString kMigrationTitle = QStringLiteral("Preuzimanje podataka iz starog programa");

// The folder last used: the window shows it when opened again in the same run.
QString &backupPath()
{
    return ui::AppState::instance().keptInput<QString>(QStringLiteral("migration.backupPath"));
}

class MigrationWindow : public ui::WindowController
{
public:
    MigrationWindow(const ui::ProcedureCall &call, const OldFileMigration &declaration)
        : WindowController(call, ui::ProcedureKind::PlainWindow), m_declaration(declaration)
    {
    }

protected:
    // Wide enough for its title and the hint on two lines.
    QSize preferredSize() const override
    {
        return QSize(ui::captionWidth(kMigrationTitle), 0);
    }

    int startup() override
    {
        if (!session())
            return 1;
        auto *content = new QWidget;
        auto *layout = new QVBoxLayout(content);
        layout->addWidget(new QLabel(QStringLiteral("Folder starog programa:")));
        auto *line = new QHBoxLayout;
        m_folder = new QLineEdit(backupPath());
        m_folder->setObjectName(QStringLiteral("BACKUPPATH"));
        m_folder->setMaxLength(255);
        line->addWidget(m_folder, 1);
        auto *pick = ui::namedButton(QStringLiteral("..."), QStringLiteral("Folder"));
        line->addWidget(pick);
        layout->addLayout(line);
        auto *hint = new QLabel(QStringLiteral("Izaberite folder u kom se nalazi stari program i podaci iz starog "
                                               "programa biće preuzeti. (na primer %1)")
                                    .arg(m_declaration.folderExample));
        hint->setWordWrap(true);
        layout->addWidget(hint);
        // What is read in the folder chosen: the flat exports of the old
        // files, which the user makes there first; the old program's own
        // indexed files are not read.
        const QStringList files = OldDataMigration(*session(), m_declaration).fileNames();
        auto *reads = new QLabel(QStringLiteral("U izabranom folderu preuzimaju se izvezene datoteke starog programa: "
                                                "zapisi svake datoteke jedan za drugim u datoteci <ime>.dat, a memo polja "
                                                "u datoteci <ime>.mem pored nje. Indeksirane datoteke starog programa se "
                                                "ne čitaju: pre preuzimanja ih iz starog programa izvezite u taj folder. "
                                                "Datoteke: %1.")
                                     .arg(files.join(QStringLiteral(", "))));
        reads->setObjectName(QStringLiteral("filesRead"));
        reads->setWordWrap(true);
        layout->addWidget(reads);
        auto *ok = ui::acceptButton(m_declaration.okCaption, QStringLiteral("OK"));
        auto *cancel = ui::namedButton(QStringLiteral("&Cancel"), QStringLiteral("Cancel"));
        cancel->setToolTip(QStringLiteral("Cancel Operation"));
        auto *buttons = ui::buttonRow({ok, cancel});
        layout->addLayout(buttons);
        setWidget(content);
        setWindowTitle(kMigrationTitle);
        finishOn(cancel, ui::ResponseCode::Cancelled);
        connect(pick, &QPushButton::clicked, this, [this] {
            backupPath() = m_folder->text();
            backupPath() = ui::FileDialogs::selectFolder(QStringLiteral("Select A File"), backupPath(), window());
            m_folder->setText(backupPath());
        });
        connect(ok, &QPushButton::clicked, this, &MigrationWindow::migrate);
        return 0;
    }

private:
    void migrate()
    {
        backupPath() = m_folder->text();
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, window());
        progress.setWindowTitle(QStringLiteral("Converting File"));
        progress.setProcedureName(procedureName());
        progress.setCancellable(false);
        progress.show();
        OldDataMigration migration(*session(), m_declaration);
        QElapsedTimer shown;
        shown.start();
        migration.setProgress([&](const QString &file, qint64 done, qint64 total) {
            if (done != total && shown.elapsed() < 100)
                return;
            shown.restart();
            progress.setRange(total);
            progress.setProgress(done);
            progress.setText(QStringLiteral("Converting Record #: %1 of %2  %3")
                                 .arg(done, 8)
                                 .arg(total, 8)
                                 .arg(file.left(10)));
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        const MigrationResult result = migration.run(backupPath());
        progress.close();
        QStringList text;
        // A failure the data layer worded (a table that cannot be opened or
        // made, a locked or damaged file, a lost server): what became of the
        // take-over and what to do, then its words. The take-over's own
        // refusals (no such folder, no old files) say it themselves.
        if (const data::Error &failure = result.result.error(); failure.isError()) {
            if (!failure.hasMessage())
                text << failure.text();
            else if (m_declaration.transactionPerFile)
                text << QStringLiteral("Preuzimanje je prekinuto; datoteke preuzete pre toga ostaju upisane (pregled "
                                       "ispod). Otklonite uzrok, pa pokrenite preuzimanje ponovo: preuzete datoteke se "
                                       "preskaču.\n")
                            + failure.message().text;
            else
                text << QStringLiteral("Podaci starog programa nisu preuzeti: baza je ostala kakva je bila. Otklonite "
                                       "uzrok, pa pokrenite preuzimanje ponovo.\n")
                            + failure.message().text;
        }
        // Files taken over one by one stay in when a later one fails: the
        // summary tells which. A line per file and up to twenty reasons under
        // each would run off a message box: the summary has a window of its
        // own that scrolls. A failure without it stays a message.
        const ui::MessageIcon icon = result.result ? ui::MessageIcon::Information : ui::MessageIcon::Exclamation;
        const QStringList summary = result.result || m_declaration.transactionPerFile
                                        ? OldDataMigration::summaryLines(result)
                                        : QStringList();
        if (!summary.isEmpty()) {
            showSummary((text + summary).join(QLatin1Char('\n')), kMigrationTitle, icon, window());
        } else {
            ui::MessageBox::show(text.join(QLatin1Char('\n')), kMigrationTitle, icon, QStringLiteral("&OK"), 1, false,
                                 window());
        }
        // A failure (no such folder, no old files, a table that cannot be
        // made) leaves the window open for another folder.
        if (result.result)
            finish(ui::ResponseCode::Completed);
        else
            m_folder->setFocus();
    }

    OldFileMigration m_declaration;
    QLineEdit *m_folder = nullptr;
};

} // namespace

ui::ResponseCode oldDataMigration(const ui::ProcedureCall &call)
{
    return oldDataMigrationOf(call, profile().oldFiles);
}

ui::ResponseCode oldDataMigrationOf(const ui::ProcedureCall &call, const OldFileMigration &declaration)
{
    // The menu item is disabled for others; the procedure refuses them itself too.
    if (!administratorMayProceed())
        return ui::ResponseCode::Cancelled;
    return (new MigrationWindow(call, declaration))->execute();
}

} // namespace common
