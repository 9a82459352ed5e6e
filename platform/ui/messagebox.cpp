#include "messagebox.h"

#include <QtCore/QElapsedTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <atomic>

namespace ui {

namespace {

MessageBox::Responder &responder()
{
    static MessageBox::Responder instance;
    return instance;
}

MessageBox::KeyClock &keyClock()
{
    static MessageBox::KeyClock instance;
    return instance;
}

qint64 keyClockNow()
{
    if (keyClock())
        return keyClock()();
    static const QElapsedTimer steady = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return steady.elapsed();
}

// While it lives, the keys that reach `box` in the first moment after it
// opened are dropped: a key pressed, its release and the shortcut a letter
// would trigger (a box presses the button whose letter is typed).
class TypedOnKeys : public QObject
{
public:
    explicit TypedOnKeys(QWidget &box)
        : m_box(box), m_opened(keyClockNow())
    {
        qApp->installEventFilter(this);
    }
    ~TypedOnKeys() override { qApp->removeEventFilter(this); }
    TypedOnKeys(const TypedOnKeys &) = delete;
    TypedOnKeys &operator=(const TypedOnKeys &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
            return false;
        const auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || widget->window() != &m_box)
            return false;
        if (keyClockNow() - m_opened >= MessageBox::keyPauseMs)
            return false;
        // An accepted override also keeps the key from any shortcut.
        event->accept();
        return true;
    }

private:
    QWidget &m_box;
    qint64 m_opened;
};

std::atomic<int> g_beeps{0};
std::atomic<int> g_shown{0};

QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// The standard buttons a question names in English are shown as every other
// dialog of the programs says them.
QString shownButton(const QString &label)
{
    static const struct { const char *given, *shown; } standard[] = {
        {"&Yes", "&Da"}, {"Yes", "Da"}, {"&No", "&Ne"}, {"No", "Ne"}, {"&Cancel", "&Otkaži"}, {"Cancel", "Otkaži"},
    };
    for (const auto &s : standard) {
        if (label == QLatin1String(s.given))
            return QString::fromUtf8(s.shown);
    }
    return label;
}

} // namespace

QStringList MessageBox::splitButtons(const QString &buttons)
{
    QStringList list;
    for (const QString &part : buttons.split(QLatin1Char('|'))) {
        if (!part.trimmed().isEmpty())
            list << part.trimmed();
    }
    if (list.isEmpty())
        list << QStringLiteral("&OK");
    return list;
}

int MessageBox::show(const QString &text, const QString &caption, MessageIcon icon,
                     const QString &buttons, int defaultButton, bool beep, QWidget *parent)
{
    MessageRequest request;
    request.text = text;
    request.caption = caption;
    request.icon = icon;
    request.buttons = splitButtons(buttons);
    request.defaultButton = defaultButton;
    request.beep = beep;
    return show(request, parent);
}

int MessageBox::show(const MessageRequest &given, QWidget *parent)
{
    MessageRequest request = given;
    if (request.buttons.isEmpty())
        request.buttons << QStringLiteral("&OK");
    for (QString &label : request.buttons)
        label = shownButton(label);
    request.defaultButton = qBound(1, request.defaultButton, int(request.buttons.size()));
    if (request.beep)
        MessageBox::beep();
    ++g_shown;
    if (responder())
        return qBound(1, responder()(request), int(request.buttons.size()));

    QMessageBox box(parent ? parent : QApplication::activeWindow());
    box.setObjectName(QStringLiteral("herdbookMessageBox"));
    box.setWindowTitle(request.caption.isEmpty() ? QApplication::applicationDisplayName()
                                                 : request.caption);
    box.setText(request.text);
    box.setIcon(qtIcon(request.icon));
    QList<QAbstractButton *> created;
    for (const QString &label : request.buttons)
        created << box.addButton(label, QMessageBox::AcceptRole);
    if (auto *button = qobject_cast<QPushButton *>(created.value(request.defaultButton - 1)))
        box.setDefaultButton(button);
    // Closing the box with Esc or its close button answers the last button.
    box.setEscapeButton(created.last());
    const TypedOnKeys typedOn(box);
    box.exec();
    const int index = int(created.indexOf(box.clickedButton()));
    return index < 0 ? int(created.size()) : index + 1;
}

bool MessageBox::ask(const QString &text, const QString &caption, const QString &buttons,
                     int defaultButton, QWidget *parent)
{
    return show(text, caption, MessageIcon::Question, buttons, defaultButton, false, parent) == 1;
}

void MessageBox::beep()
{
    ++g_beeps;
    QApplication::beep();
}

void MessageBox::setResponder(Responder r)
{
    responder() = std::move(r);
}

int MessageBox::beepCount()
{
    return g_beeps.load();
}

int MessageBox::shownCount()
{
    return g_shown.load();
}

void MessageBox::setKeyClock(KeyClock clock)
{
    keyClock() = std::move(clock);
}

MessageRecorder::MessageRecorder(int answer)
    : m_answer(answer)
{
    MessageBox::setResponder([this](const MessageRequest &request) {
        m_messages << request;
        return m_answer;
    });
}

MessageRecorder::~MessageRecorder()
{
    MessageBox::setResponder({});
}

} // namespace ui
