/*
 * Shows a text of any length in a modal dialog and returns when the user closes it. The widgets
 * are built first, because the size is then worked out from the text box's own font, frame and
 * margins. To the text's size is added what the icon, the button row and the layout's margins
 * take, and the sum is handed to the desktop helpers for fitting and placing. Only after that does
 * the dialog run its own event loop.
 */
#include "summarywindow.h"

#include "platform/ui/buttonrow.h"
#include "platform/ui/desktop.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

namespace common {

namespace {

// None shares the information icon merely to complete the switch: showSummary draws no icon for
// it.
QStyle::StandardPixmap pixmapOf(ui::MessageIcon icon)
{
    switch (icon) {
    case ui::MessageIcon::Exclamation: return QStyle::SP_MessageBoxWarning;
    case ui::MessageIcon::Question: return QStyle::SP_MessageBoxQuestion;
    case ui::MessageIcon::Error: return QStyle::SP_MessageBoxCritical;
    case ui::MessageIcon::Information:
    case ui::MessageIcon::None: break;
    }
    return QStyle::SP_MessageBoxInformation;
}

} // namespace

// The text box asks for the size of its longest line and of all its lines;
// fitToDesktop then cuts that down to the screen, and the box scrolls down.
// A line wider than the screen is broken at the box's edge, so that every
// refusal is read whole without scrolling sideways.
void showSummary(const QString &text, const QString &caption, ui::MessageIcon icon, QWidget *parent)
{
    // The dialog lives on the stack and owns the widgets added below, so they go with it on
    // return. Without a parent the active window is taken, which may be null too.
    QDialog window(parent ? parent : QApplication::activeWindow());
    window.setObjectName(QStringLiteral("MigrationSummaryWindow"));
    window.setWindowTitle(caption);
    auto *layout = new QVBoxLayout(&window);
    auto *body = new QHBoxLayout;
    if (icon != ui::MessageIcon::None) {
        auto *mark = new QLabel;
        const int side = window.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &window);
        mark->setPixmap(window.style()->standardIcon(pixmapOf(icon), nullptr, &window).pixmap(side, side));
        mark->setAlignment(Qt::AlignTop);
        body->addWidget(mark);
    }
    auto *lines = new QPlainTextEdit;
    lines->setObjectName(QStringLiteral("summary"));
    lines->setReadOnly(true);
    lines->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    lines->setPlainText(text);
    // The stretch gives spare height to the text, so the button row keeps its own.
    body->addWidget(lines, 1);
    layout->addLayout(body, 1);
    auto *ok = new QPushButton(QStringLiteral("&OK"));
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    layout->addLayout(ui::buttonRow({ok}));
    QObject::connect(ok, &QPushButton::clicked, &window, &QDialog::accept);

    const QFontMetrics metrics(lines->font());
    int widest = 0;
    // Empty lines are kept and counted, as they take height as well; an empty text counts as one
    // line.
    const QStringList all = text.split(QLatin1Char('\n'));
    for (const QString &line : all)
        widest = qMax(widest, metrics.horizontalAdvance(line));
    const int frame = 2 * lines->frameWidth() + 2 * int(lines->document()->documentMargin());
    const int scrollBar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window);
    // Room for a scroll bar is added both ways. With 10 lines of 16 pixels, a frame of 10 and a
    // scroll bar of 15, the height is 160 + 10 + 15 = 185.
    const QSize textSize(widest + frame + scrollBar, int(all.size()) * metrics.lineSpacing() + frame + scrollBar);
    // The minimum never exceeds what the text needs: with those numbers 6 * 16 + 10 = 106 for ten
    // lines, but 16 + 10 + 15 = 41 for one.
    lines->setMinimumSize(qMin(textSize.width(), 320), qMin(textSize.height(), 6 * metrics.lineSpacing() + frame));
    // What the dialog needs around the text box; a negative difference is taken as 0 below, so it
    // cannot shrink the text's share.
    const QSize rest = layout->sizeHint() - lines->sizeHint();
    ui::fitToDesktop(&window, textSize + QSize(qMax(rest.width(), 0), qMax(rest.height(), 0)));
    ui::moveInsideDesktop(&window);
    // Otherwise the text box, first in the tab order, could hold the focus and take the keys.
    ok->setFocus();
    window.exec();
}

} // namespace common
