/*
 * Shows a report's pages one at a time in a modal window, with buttons to turn pages, zoom, print
 * or close. The model holds the current page and the zoom; each control changes the model first,
 * and refresh() then copies its state back to the controls and draws the page. Window placement
 * and zoom are read from the INI settings in the constructor and written back when the dialog
 * ends. Printing is left to the caller, who learns from present() whether it was asked for.
 */
#include "platform/ui/reportui/printpreviewdialog.h"

#include "platform/ui/desktop.h"
#include "platform/ui/dialogfocus.h"
#include "platform/ui/inimanager.h"
#include "platform/report/page.h"

#include <QtCore/QTimer>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace reportui {

PrintPreviewDialog::PrintPreviewDialog(const QString &procedure, ui::IniManager *ini, QWidget *parent)
    : QDialog(parent), m_ini(ini ? ini : &ui::IniManager::instance()), m_procedure(procedure)
{
    setReportTitle(QString());
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    auto *layout = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    // Each call also adds its button to the bar, so the order of the calls is the order on screen.
    auto button = [&](const QString &text, void (PrintPreviewDialog::*slot)()) {
        auto *b = new QToolButton(this);
        b->setText(text);
        connect(b, &QToolButton::clicked, this, slot);
        bar->addWidget(b);
        return b;
    };
    button(QStringLiteral("|<"), &PrintPreviewDialog::firstPage)->setToolTip(QStringLiteral("Prva strana"));
    button(QStringLiteral("<"), &PrintPreviewDialog::previousPage)->setToolTip(QStringLiteral("Prethodna strana"));
    m_page = new QSpinBox(this);
    m_count = new QLabel(this);
    bar->addWidget(m_page);
    bar->addWidget(m_count);
    button(QStringLiteral(">"), &PrintPreviewDialog::nextPage)->setToolTip(QStringLiteral("Sledeća strana"));
    button(QStringLiteral(">|"), &PrintPreviewDialog::lastPage)->setToolTip(QStringLiteral("Poslednja strana"));
    button(QStringLiteral("-"), &PrintPreviewDialog::zoomOut)->setToolTip(QStringLiteral("Umanji"));
    m_zoom = new QComboBox(this);
    // The percent is kept as the item's data as well as its text; the zoom handler and refresh()
    // go by the data.
    for (const int step : report::PreviewModel::zoomSteps())
        m_zoom->addItem(QStringLiteral("%1%").arg(step), step);
    bar->addWidget(m_zoom);
    button(QStringLiteral("+"), &PrintPreviewDialog::zoomIn)->setToolTip(QStringLiteral("Uvećaj"));
    bar->addStretch();
    auto *print = new QPushButton(QStringLiteral("&Štampaj"), this);
    auto *close = new QPushButton(QStringLiteral("&Close"), this);
    bar->addWidget(print);
    bar->addWidget(close);
    layout->addLayout(bar);
    m_scroll = new QScrollArea(this);
    m_view = new QLabel(m_scroll);
    m_view->setAlignment(Qt::AlignCenter);
    m_scroll->setWidget(m_view);
    m_scroll->setWidgetResizable(true);
    m_scroll->setBackgroundRole(QPalette::Dark);
    layout->addWidget(m_scroll, 1);
    connect(print, &QPushButton::clicked, this, &QDialog::accept);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // The box counts pages from 1 and the model from 0: entering 3 calls goTo(2).
    connect(m_page, &QSpinBox::valueChanged, this, [this](int n) {
        if (m_model.goTo(n - 1))
            refresh();
    });
    // activated comes only from the user's choice, so refresh() can set the index without starting
    // this handler again.
    connect(m_zoom, &QComboBox::activated, this, [this](int index) {
        m_model.setZoom(m_zoom->itemData(index).toInt());
        refresh();
    });

    const report::PreviewPlacement p = report::readPreviewPlacement(
        [this](const QString &key, int def) { return m_ini->fetchInt(m_procedure, key, def); });
    if (p.geometry.isValid()) {
        setGeometry(p.geometry);
        // Left larger than this screen (a bigger one before): as large as the
        // screen takes with the title bar and borders the desktop adds, which
        // it draws only once the window is shown.
        ui::fitToDesktop(this, size());
    } else
        resize(900, 700);
    m_model.setZoom(p.zoomPercent);
    // Set after the geometry, so that leaving the maximized state has a normal size to return to.
    if (p.maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void PrintPreviewDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ui::moveInsideDesktop(this);
    // Once the window system has placed it and framed it, kept inside again.
    QTimer::singleShot(0, this, [this] { ui::moveInsideDesktop(this); });
}

void PrintPreviewDialog::setPages(const QList<report::Page> &pages)
{
    // The zoom lives in the model, which is replaced here, so it is carried over by hand.
    const int zoom = m_model.zoom();
    m_model = report::PreviewModel(pages);
    m_model.setZoom(zoom);
    // Without pages the range is 0 to 0; otherwise it starts at 1.
    m_page->setRange(pages.isEmpty() ? 0 : 1, int(pages.size()));
    m_count->setText(QStringLiteral("strana od %1").arg(pages.size()));
    refresh();
}

void PrintPreviewDialog::setReportTitle(const QString &title)
{
    setWindowTitle(title.isEmpty() ? QStringLiteral("Pregled pre štampe") : QStringLiteral("Pregled pre štampe: ") + title);
}

bool PrintPreviewDialog::present(const report::PageCollector &pages)
{
    // The pages are loaded before exec() blocks; true means the print button ended the dialog.
    setPages(pages.pages);
    ui::keepFocusWhileModal(this);
    return exec() == QDialog::Accepted;
}

void PrintPreviewDialog::refresh()
{
    // Without the blocker, setValue would emit valueChanged and lead back through goTo() while the
    // controls are being updated.
    const QSignalBlocker block(m_page);
    m_page->setValue(m_model.currentIndex() + 1);
    // A zoom that is not among the listed steps gives index -1, which leaves the box with nothing
    // selected.
    m_zoom->setCurrentIndex(m_zoom->findData(m_model.zoom()));
    m_view->setPixmap(QPixmap::fromImage(m_model.render(logicalDpiY())));
}

void PrintPreviewDialog::firstPage()
{
    // As in the other page moves, the page is drawn again only when the model answers true.
    if (m_model.first())
        refresh();
}

void PrintPreviewDialog::previousPage()
{
    if (m_model.previous())
        refresh();
}

void PrintPreviewDialog::nextPage()
{
    if (m_model.next())
        refresh();
}

void PrintPreviewDialog::lastPage()
{
    if (m_model.last())
        refresh();
}

void PrintPreviewDialog::zoomIn()
{
    m_model.zoomIn();
    refresh();
}

void PrintPreviewDialog::zoomOut()
{
    m_model.zoomOut();
    refresh();
}

void PrintPreviewDialog::storePlacement()
{
    report::PreviewPlacement p;
    p.maximized = isMaximized();
    // While maximized, geometry() would give the full-screen size; normalGeometry() keeps the size
    // to restore, and the maximized state is stored beside it.
    p.geometry = p.maximized ? normalGeometry() : geometry();
    p.zoomPercent = m_model.zoom();
    report::writePreviewPlacement(p, [this](const QString &key, int value) { m_ini->update(m_procedure, key, value); });
}

// Accepting, rejecting and closing the window all pass through here, so the placement is stored
// whichever way the dialog ends, and before the base class hides it.
void PrintPreviewDialog::done(int result)
{
    storePlacement();
    QDialog::done(result);
}

} // namespace reportui
