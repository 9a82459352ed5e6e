#pragma once
// Message boxes as the programs show them: a Serbian text under a caption, an
// icon, the buttons written as "DA|NE" or "Da|Ne" (one '|' between two buttons),
// a default button and, often, a beep before it.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

class QWidget;

namespace ui {

enum class MessageIcon { None, Information, Exclamation, Question, Error };

// One message as it is about to be shown.
struct MessageRequest
{
    QString text;
    QString caption;
    MessageIcon icon = MessageIcon::None;
    QStringList buttons;    // button texts with their '&' accelerators, left to right
    int defaultButton = 1;  // 1 = the first button
    bool beep = false;
};

class MessageBox
{
public:
    // Shows the message (after a beep when asked) and returns the number of the
    // button pressed, 1 for the first; closing the box answers the last button.
    static int show(const QString &text, const QString &caption = QString(),
                    MessageIcon icon = MessageIcon::None,
                    const QString &buttons = QStringLiteral("&OK"), int defaultButton = 1,
                    bool beep = false, QWidget *parent = nullptr);
    static int show(const MessageRequest &request, QWidget *parent = nullptr);

    // A question with "DA|NE" (or the given) buttons; true when the first was pressed.
    static bool ask(const QString &text, const QString &caption = QString(),
                    const QString &buttons = QStringLiteral("DA|NE"), int defaultButton = 1,
                    QWidget *parent = nullptr);

    // The system beep that precedes many messages.
    static void beep();

    // "DA|NE" -> {"DA", "NE"}; an empty text gives {"&OK"}.
    static QStringList splitButtons(const QString &buttons);

    // Tests and batch runs: a responder answers in place of the dialog (it
    // returns the button number). Pass an empty function to show dialogs again.
    using Responder = std::function<int(const MessageRequest &)>;
    static void setResponder(Responder responder);
    // Counts the beeps since the program started (tests).
    static int beepCount();
    // Counts the messages shown (or answered by a responder) since the program
    // started: whoever needs to know whether a step said anything.
    static int shownCount();

    // A box often opens while the user types on (a refusal as a field is
    // left). No typed character answers it: the characters typed while it is
    // up are given, once it has closed, to the field the cursor was in as it
    // opened (the one being entered, after a refusal), or dropped where there
    // is none. Its buttons answer the mouse, Enter, Escape and Alt with their
    // letter, and for this long after it opens no key at all, so that an
    // Enter typed on does not close it unread.
    static constexpr int keyPauseMs = 500;
    // Starts following the keyboard focus, which tells a field being entered
    // (its text selected, as Tab selects it, before the characters typed for
    // it go in) from one the cursor stood in: every window calls it as it
    // opens, and so does the first box.
    static void followFocus();
    // The time the pause is measured on, in milliseconds, steadily rising
    // (tests); an empty function goes back to the steady clock.
    using KeyClock = std::function<qint64()>;
    static void setKeyClock(KeyClock clock);
};

// Installs a responder for the lifetime of the guard and records every message.
class MessageRecorder
{
public:
    explicit MessageRecorder(int answer = 1);
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    void setAnswer(int answer) { m_answer = answer; }
    const QList<MessageRequest> &messages() const { return m_messages; }

private:
    int m_answer;
    QList<MessageRequest> m_messages;
};

} // namespace ui
