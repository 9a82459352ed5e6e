#pragma once
// SplashProc: the small window over the frame that names the program (its
// title, "MATIČNA EVIDENCIJA GRLA") and the organisation for a moment after
// the start (the name as long and the title in the font the program's
// profile says). Its first start shows it in the middle of the frame's
// screen; it keeps its place in the INI file's [SplashProc] for the next. It
// closes itself after three seconds, on a click or a double click, or when it
// loses the focus.

#include <QtWidgets/QFrame>

namespace common {

class SplashWindow : public QFrame
{
    Q_OBJECT
public:
    SplashWindow(const QString &programTitle, const QString &organisationName, QWidget *frame = nullptr);
    ~SplashWindow() override;

    static constexpr int kShowMilliseconds = 3000;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
};

} // namespace common
