#pragma once
// Marks the control that has the focus in a window: a yellow background and
// bold text, a frame around it (red for a required control) and a grey marker
// "»" to its left. The frame and marker are painted by a small widget that lies
// under the control and follows it when the window is resized.

#include "controlkind.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QPalette>

class QWidget;

namespace ui {

// What the highlighter draws; the defaults are the values every window uses.
struct FocusHighlightOptions
{
    QString marker = QStringLiteral("\u00BB");
    bool changeColor = true;
    QColor background = QColor(255, 255, 0);
    bool boldText = true;
    QColor requiredBackground = QColor(255, 255, 0);
    bool displayBox = true;
    QColor boxFill = QColor(255, 255, 0);
    QColor boxBorder = QColor(0, 0, 0);
    int boxSize = 2;              // frame width around the control, in dialog units
    QColor requiredBoxFill = QColor(255, 0, 0);
    QColor requiredBoxBorder = QColor(0, 0, 0);
    bool displayIndicator = true;
    QColor indicatorColor = QColor(128, 128, 128);
    int indicatorOffset = 8;      // distance of the marker left of the control, in dialog units
};

class FocusHighlighter : public QObject
{
    Q_OBJECT
public:
    // Init.
    explicit FocusHighlighter(QWidget *window);
    // Kill: takes the highlight off.
    ~FocusHighlighter() override;

    QWidget *window() const { return m_window; }

    // Stores the options and starts following the focus in the window.
    virtual void setup(const FocusHighlightOptions &options = FocusHighlightOptions());
    const FocusHighlightOptions &options() const { return m_options; }

    // Handles the events that move or redraw the highlight; never consumes them.
    virtual bool takeEvent(QObject *watched, QEvent *event);
    // Takes the highlight off the highlighted control.
    virtual void restore();
    // Highlights `control` when it is eligible (else nothing is highlighted).
    virtual void highlight(QWidget *control);
    // Enabled, visible, inside the window and of a kind that is highlighted.
    virtual bool isEligible(const QWidget *control) const;
    // Controls into which the user types (entries, texts, spin and combo boxes).
    virtual bool wantsKeyboard(const QWidget *control) const;
    virtual void setColors(bool on);
    virtual void drawMarks(bool on);

    QWidget *highlightedControl() const { return m_control; }
    // The widget that paints the frame and marker (tests, screenshots).
    QWidget *marksWidget() const;
    // How far left of a control shown in `font` the marker reaches: a window
    // that keeps this much free left of its fields never has a prompt covered.
    static int markerRoom(const QFont &font, const FocusHighlightOptions &options = FocusHighlightOptions());
    // How wide the frame round a control shown in `font` is (0: no frame): a
    // widget that keeps this much free round its control shows the frame whole.
    static int frameRoom(const QFont &font, const FocusHighlightOptions &options = FocusHighlightOptions());
    // Widens the window's layouts where a control that can take the focus has
    // less than its markerRoom() free on its left, inside the widget it lies
    // in: the gap after a prompt or another control, or the margin of the
    // widget's edge. Run once on a window's content before it is sized; it
    // also keeps room for the bold text of every check box and radio button.
    static void keepMarkerRoom(QWidget *window, const FocusHighlightOptions &options = FocusHighlightOptions());

    // Kinds that are never highlighted (prompts, groups, menus and buttons by default).
    void excludeControlType(ControlKind kind);

    // The on-screen keyboard: unless `keepDefault`, `value` becomes the default
    // of every window opened later; this window then takes the default. Every
    // window switches it off.
    void setEnableOSK(bool value, bool keepDefault);
    bool enableOSK() const { return m_enableOSK; }
    // Opens the on-screen keyboard when it is enabled; the programs never enable it.
    void openTouchKeyboard();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onFocusChanged(QWidget *old, QWidget *now);
    void placeMarks();

    QPointer<QWidget> m_window;
    FocusHighlightOptions m_options;
    QSet<ControlKind> m_excludedKinds;
    bool m_setUp = false;
    bool m_enableOSK = false;

    QPointer<QWidget> m_control;       // highlighted now
    QObject *m_buttonFrame = nullptr;  // the focus frame of a push button
    QPalette m_savedPalette;
    QFont m_savedFont;
    bool m_savedAutoFill = false;
    bool m_colorsOn = false;
    QPointer<QWidget> m_marks;
};

} // namespace ui
