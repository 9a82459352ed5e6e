#include "ownerexportrun.h"

#include "platform/core/atomicfile.h"
#include "platform/core/dataroot.h"
#include "platform/data/session.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace common {

namespace {

// Gives the export's progress window its Cancel's tip as the window shows,
// before the user can point at it.
class CancelTipOnShow : public QObject
{
public:
    explicit CancelTipOnShow(const QString &tip)
        : m_tip(tip)
    {
        if (!m_tip.isEmpty() && qApp)
            qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *window = qobject_cast<ui::ProcessWindow *>(watched)) {
                if (auto *cancel = window->findChild<QPushButton *>(u"cancelButton"_s))
                    cancel->setToolTip(m_tip);
                qApp->removeEventFilter(this);
            }
        }
        return false;
    }

private:
    QString m_tip;
};

} // namespace

QString ownerExportFailureText(const QString &name, const QString &folder, const data::Result &failure)
{
    QString text = u"Datoteka %1 nije kreirana; ranija datoteka tog imena, ako postoji, ostala je nepromenjena."_s.arg(name);
    const data::Error &e = failure.error();
    // Worded where it failed (a refused query, a locked or full file, a lost
    // server): what happened and what to do, then the engine's own words.
    if (e.hasMessage())
        return text + u'\n' + e.message().text.trimmed();
    if (e.code() == data::FileCreationError)
        text += u" Proverite da li je datoteka otvorena u drugom programu, da li se u folder %1 sme pisati i da li na "
                "disku ima mesta, pa pokrenite izvoz ponovo."_s.arg(QDir::toNativeSeparators(folder));
    else
        text += u" Vlasnici nisu pročitani iz baze. Proverite vezu sa bazom i pokrenite izvoz ponovo; ako se greška "
                "ponovi, javite je podršci."_s;
    return text + u'\n' + e.engineWords().trimmed();
}

// The export writes into a file of its own beside the named one, which takes
// the named one's place only when every owner was written: a cancelled or
// failed export leaves the earlier file whole and nothing half-written behind.
// A failure's text names the file the user knows, never the one beside it.
ui::ResponseCode runOwnerExport(const ui::ProcedureCall &call, const OwnerExportDeclaration &declaration,
                                const OwnerExporting &exporting)
{
    const QString path = QDir(declaration.folder).filePath(declaration.name);
    const QString query = call.handed.query;
    const QString cancelled = declaration.cancelledText.isEmpty() ? ownerExportCancelledText(declaration.name)
                                                                  : declaration.cancelledText;
    const ui::ProcessDeclaration process{.procedure = u"ExportVlasnici"_s,
                                         .title = declaration.title,
                                         // A title of the export's own says what runs, the text that records do.
                                         .recordsText = !declaration.title.isEmpty()
                                                        && declaration.title != u"Processing Records"_s,
                                         .doneText = u"Kreirana je datoteka "_s + declaration.name,
                                         .cancelledText = cancelled,
                                         .failedMessage =
                                             [&](const data::Result &r) {
                                                 return ownerExportFailureText(declaration.name, declaration.folder, r);
                                             },
                                         .failedIcon = ui::MessageIcon::Exclamation};
    const CancelTipOnShow tip(declaration.cancelTip);
    return ui::runProcess(process, [&](ui::ProcessRun &run) -> data::Result {
        run.setRange(100);
        QString message;
        const QString partial = core::temporaryFileBeside(path, &message);
        if (partial.isEmpty())
            return data::Error(data::FileCreationError, message);
        const auto known = [&](const data::Result &r) -> data::Result {
            if (r || r.error().hasMessage())
                return r;
            return data::Error(r.code(), QString(r.text()).replace(QDir::toNativeSeparators(partial),
                                                                   QDir::toNativeSeparators(path))
                                             .replace(partial, path),
                               r.error().sqlState());
        };
        bool stopped = false;
        const data::Result r = exporting(partial, query, [&](int percent) {
            run.setProgress(percent);
            return run.keepGoing();
        }, &stopped);
        if (!r || stopped) {
            QFile::remove(partial);
            return r ? run.stopped() : known(r);
        }
        if (!core::replaceWithFile(partial, path, &message))
            return data::Error(data::FileCreationError, message);
        return {};
    }, call.caller);
}

QString ownerExportCancelledText(const QString &name)
{
    return u"Izvoz je prekinut: datoteka %1 nije kreirana; ranija datoteka tog imena, ako postoji, ostala je "
           "nepromenjena."_s.arg(name);
}

ui::ResponseCode runOwnerExport(const ui::ProcedureCall &call, const QString &name, const QString &title,
                                const OwnerExporting &exporting)
{
    return runOwnerExport(call,
                          {.name = name,
                           .folder = core::DataRoot::root(),
                           .title = title,
                           .cancelledText = QString()},
                          exporting);
}

} // namespace common
