#include "messagebox.h"
#include "dialogfocus.h"
#include "windowcontroller.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTextEdit>

#include <algorithm>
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

// A control that takes typed characters as text: where the characters typed
// while a box was up are given once it has closed.
bool takesTypedText(const QWidget *w)
{
    if (!w || !w->isEnabled())
        return false;
    if (const auto *edit = qobject_cast<const QLineEdit *>(w))
        return !edit->isReadOnly();
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(w))
        return !spin->isReadOnly();
    if (const auto *text = qobject_cast<const QPlainTextEdit *>(w))
        return !text->isReadOnly();
    if (const auto *text = qobject_cast<const QTextEdit *>(w))
        return !text->isReadOnly();
    if (const auto *combo = qobject_cast<const QComboBox *>(w))
        return combo->isEditable();
    return false;
}

// The widget the keyboard focus last settled in. While a field is being left
// (its focus-out runs) the application's focus widget is already the one
// being entered, which has not taken the focus yet: the two differ.
class FocusWatch : public QObject
{
public:
    explicit FocusWatch(QObject *parent)
        : QObject(parent), m_settled(QApplication::focusWidget())
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { m_settled = now; });
    }
    QWidget *settled() const { return m_settled; }

private:
    QPointer<QWidget> m_settled;
};

FocusWatch *focusWatch()
{
    if (!qApp)
        return nullptr;
    static QPointer<FocusWatch> watch;
    if (!watch)
        watch = new FocusWatch(qApp);
    return watch;
}

// A typed character: a key with a printable text and no Ctrl, Alt or Meta.
bool isTypedCharacter(const QKeyEvent &key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = key.text();
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint(); });
}

// While it lives, no character typed at `box` answers it: a box would press
// the button whose letter is typed, and Space the focused one, so that what
// the user types on as a box opens (the next field's value after a refusal)
// would close it and the rest land elsewhere. The characters are kept and,
// once the box has closed, given to `typedFor`, the field the cursor was in
// as it opened (for a box opened on leaving a field, the field being
// entered), as if the box had not been there; with no such field they are
// dropped. The box answers the mouse, Enter, Escape, Tab and Alt with a
// button's letter, none of them in the first moment after it opened.
class TypedOnKeys : public QObject
{
public:
    TypedOnKeys(QWidget &box, QWidget *typedFor, bool entering)
        : m_box(box), m_typedFor(takesTypedText(typedFor) ? typedFor : nullptr), m_entering(entering),
          m_opened(keyClockNow())
    {
        qApp->installEventFilter(this);
    }
    ~TypedOnKeys() override
    {
        qApp->removeEventFilter(this);
        handBack();
    }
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
        const auto &key = *static_cast<QKeyEvent *>(event);
        if (isTypedCharacter(key)) {
            if (type == QEvent::KeyPress)
                m_held.append({key.key(), key.modifiers(), key.text()});
            event->accept();
            return true;
        }
        if (keyClockNow() - m_opened >= MessageBox::keyPauseMs)
            return false;
        // An accepted override also keeps the key from any shortcut.
        event->accept();
        return true;
    }

private:
    struct Held
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };

    // After the caller has done what the answer asks (the cursor put back
    // into a refused field, the form shown again), the characters go where
    // they were typed for.
    void handBack()
    {
        if (m_held.isEmpty() || !m_typedFor)
            return;
        QWidget *target = m_typedFor;
        QTimer::singleShot(0, target, [target, entering = m_entering, held = m_held] {
            // A line edit entered with Tab or Enter has its text selected, and
            // what is typed there takes its place.
            if (auto *edit = qobject_cast<QLineEdit *>(target); edit && entering && !edit->hasSelectedText())
                edit->selectAll();
            for (const Held &h : held) {
                QKeyEvent press(QEvent::KeyPress, h.key, h.modifiers, h.text);
                QApplication::sendEvent(target, &press);
                QKeyEvent release(QEvent::KeyRelease, h.key, h.modifiers, h.text);
                QApplication::sendEvent(target, &release);
            }
        });
    }

    QWidget &m_box;
    QPointer<QWidget> m_typedFor;
    bool m_entering;
    qint64 m_opened;
    QList<Held> m_held;
};

std::atomic<int> g_beeps{0};
std::atomic<int> g_shown{0};

// As wide as the caption needs, at most the screen's width.
int boxWidthForCaption(const QWidget &box)
{
    const int width = captionWidth(box.windowTitle(), &box);
    const QScreen *screen = box.screen();
    return screen ? std::min(width, screen->availableGeometry().width() - 20) : width;
}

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

    // The field the cursor is in before the box takes the focus: when a
    // field is left, the one being entered.
    QWidget *typedFor = QApplication::focusWidget();
    const FocusWatch *watch = focusWatch();
    const bool entering = typedFor && watch && watch->settled() != typedFor;
    QMessageBox box(parent ? parent : QApplication::activeWindow());
    box.setObjectName(QStringLiteral("herdbookMessageBox"));
    box.setWindowTitle(request.caption.isEmpty() ? QApplication::applicationDisplayName()
                                                 : request.caption);
    box.setText(request.text);
    box.setIcon(qtIcon(request.icon));
    // A box as wide as its text and buttons alone would cut a longer caption.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(boxWidthForCaption(box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    QList<QAbstractButton *> created;
    for (const QString &label : request.buttons)
        created << box.addButton(label, QMessageBox::AcceptRole);
    if (auto *button = qobject_cast<QPushButton *>(created.value(request.defaultButton - 1)))
        box.setDefaultButton(button);
    // Closing the box with Esc or its close button answers the last button.
    box.setEscapeButton(created.last());
    const TypedOnKeys typedOn(box, typedFor, entering);
    keepFocusWhileModal(&box);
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

void MessageBox::followFocus()
{
    focusWatch();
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
