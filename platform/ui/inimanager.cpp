#include "inimanager.h"

#include "platform/core/inifile.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QThread>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace ui {

namespace {

IniManager *g_currentIni = nullptr;

const QString kX = QStringLiteral("XPos");
const QString kY = QStringLiteral("YPos");
const QString kWidth = QStringLiteral("Width");
const QString kHeight = QStringLiteral("Height");
const QString kMaximize = QStringLiteral("Maximize");
// The kind of window the placement was kept for: a list and the period dialog
// or progress window that its procedure opens first share the procedure's
// section, and a list must not open at a dialog's size.
const QString kKind = QStringLiteral("Kind");

QString kindOf(const QWidget *window) { return QString::fromLatin1(window->metaObject()->className()); }

// The user is told in the program's own thread, where a box can open.
void tellUnsaved(const QString &text)
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    if (QThread::currentThread() == app->thread()) {
        MessageBox::show(text, QStringLiteral("Podešavanja programa"), MessageIcon::Exclamation);
        return;
    }
    QMetaObject::invokeMethod(
        app, [text] { MessageBox::show(text, QStringLiteral("Podešavanja programa"), MessageIcon::Exclamation); },
        Qt::QueuedConnection);
}

} // namespace

struct IniManager::Private
{
    IniManager *previous = nullptr;
    mutable QMutex mutex;
    core::IniFile file;
    explicit Private(const QString &path) : file(path) {}

    // A failed write is told once, until a write works again: every window
    // that moves writes the file, and a full disk would otherwise say so at
    // each move. Returns what to tell (empty: nothing), to be told once the
    // lock is let go (the box runs a loop of its own that may write again).
    //
    // A file that could not be read is not written over: saved, it would hold
    // only the values set since, and lose every other one it holds. The
    // values are kept in memory for this run, and that is told once.
    QString save()
    {
        if (file.path().isEmpty())
            return QString();
        if (!unread.isEmpty()) {
            if (unreadTold)
                return QString();
            unreadTold = true;
            return QStringLiteral("Podešavanja programa (položaji prozora, izbori u listama) ne čuvaju se do "
                                  "sledećeg pokretanja: datoteka podešavanja nije pročitana, pa se preko nje ne "
                                  "upisuje. Program radi dalje; ova poruka se ne ponavlja.\n")
                   + unread;
        }
        QString why;
        if (file.save(&why)) {
            failureTold = false;
            return QString();
        }
        qWarning("%s", qPrintable(why));
        if (failureTold)
            return QString();
        failureTold = true;
        return QStringLiteral("Podešavanja programa (položaji prozora, izbori u listama) nisu sačuvana. "
                              "Program radi dalje; ova poruka se ne ponavlja dok upis ponovo ne uspe.\n")
               + (why.isEmpty() ? QStringLiteral("Datoteka %1 nije upisana.").arg(file.path()) : why);
    }

    // Reads the file; the cause is kept while it cannot be read.
    bool load()
    {
        QString why;
        if (file.load(&why)) {
            unread.clear();
            return true;
        }
        qWarning("%s", qPrintable(why));
        unread = why;
        return false;
    }

    bool failureTold = false;
    QString unread; // why the file could not be read (empty: it was read or was not there)
    bool unreadTold = false;
};

IniManager::IniManager(const QString &path)
    : d(std::make_unique<Private>(path))
{
    if (!path.isEmpty())
        d->load();
    // The newest one is the process's; it hands over to the one before it when it goes.
    d->previous = g_currentIni;
    g_currentIni = this;
}

IniManager::~IniManager()
{
    if (g_currentIni == this)
        g_currentIni = d->previous;
}

IniManager &IniManager::instance()
{
    if (g_currentIni)
        return *g_currentIni;
    // Used when the program made none (tests of single classes); never current itself.
    static IniManager *fallback = [] {
        auto *made = new IniManager;
        g_currentIni = nullptr;
        return made;
    }();
    return *fallback;
}

QString IniManager::path() const
{
    return d->file.path();
}

QString IniManager::fetch(const QString &section, const QString &key,
                          const QString &defaultValue) const
{
    QMutexLocker lock(&d->mutex);
    return d->file.value(section, key, defaultValue);
}

int IniManager::fetchInt(const QString &section, const QString &key, int defaultValue) const
{
    QMutexLocker lock(&d->mutex);
    return d->file.intValue(section, key, defaultValue);
}

void IniManager::update(const QString &section, const QString &key, const QString &value)
{
    QString unsaved;
    {
        QMutexLocker lock(&d->mutex);
        d->file.setValue(section, key, value);
        unsaved = d->save();
    }
    if (!unsaved.isEmpty())
        tellUnsaved(unsaved);
}

void IniManager::update(const QString &section, const QString &key, int value)
{
    update(section, key, QString::number(value));
}

bool IniManager::fetchWindow(const QString &procedure, QWidget *window) const
{
    if (!window)
        return false;
    QRect rect;
    bool maximised = false;
    {
        QMutexLocker lock(&d->mutex);
        if (!d->file.contains(procedure, kWidth) || !d->file.contains(procedure, kHeight))
            return false;
        // A placement kept before kinds were recorded serves any window.
        if (const QString kind = d->file.value(procedure, kKind); !kind.isEmpty() && kind != kindOf(window))
            return false;
        rect = QRect(d->file.intValue(procedure, kX), d->file.intValue(procedure, kY),
                     d->file.intValue(procedure, kWidth), d->file.intValue(procedure, kHeight));
        maximised = d->file.intValue(procedure, kMaximize) != 0;
    }
    if (rect.width() <= 0 || rect.height() <= 0)
        return false;
    window->resize(rect.size().expandedTo(window->minimumSize()));
    window->move(rect.topLeft());
    if (maximised)
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
    return true;
}

void IniManager::updateWindow(const QString &procedure, const QWidget *window)
{
    if (!window)
        return;
    const bool maximised = window->isMaximized();
    // Position with the window's frame (as move() takes it), size without; a
    // maximised top-level window is stored with its size before it was maximised.
    const QRect rect = maximised && window->isWindow() && window->normalGeometry().isValid()
                           ? window->normalGeometry()
                           : QRect(window->pos(), window->size());
    if (!rect.isValid())
        return;
    QString unsaved;
    {
        QMutexLocker lock(&d->mutex);
        d->file.setValue(procedure, kX, rect.x());
        d->file.setValue(procedure, kY, rect.y());
        d->file.setValue(procedure, kWidth, rect.width());
        d->file.setValue(procedure, kHeight, rect.height());
        d->file.setValue(procedure, kMaximize, maximised ? 1 : 0);
        d->file.setValue(procedure, kKind, kindOf(window));
        unsaved = d->save();
    }
    if (!unsaved.isEmpty())
        tellUnsaved(unsaved);
}

bool IniManager::reload()
{
    QMutexLocker lock(&d->mutex);
    return d->file.path().isEmpty() || d->load();
}

} // namespace ui
