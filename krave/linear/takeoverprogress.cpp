/*
 * Builds a two-label window and hands out a callback that writes the current animal and request
 * into it while a take-over runs.
 */
#include "krave/linear/takeoverprogress.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>

namespace krave::linear {

TakeOverProgress::TakeOverProgress(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("takeOverProgress"));
    setWindowTitle(QStringLiteral("PREUZIMANJE U TOKU..."));
    m_animal = new QLabel(this);
    m_animal->setObjectName(QStringLiteral("RADIM"));
    m_request = new QLabel(this);
    m_request->setObjectName(QStringLiteral("KOJIID"));
    // Room for the animal's twenty characters, and for the title whole in the window's frame.
    m_animal->setMinimumWidth(fontMetrics().horizontalAdvance(QString(20, u'N')));
    setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 160);
    auto *layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Grlo:"), m_animal);
    layout->addRow(QStringLiteral("ZAHTEV ID:"), m_request);
}

TakeOverHooks TakeOverProgress::hooks(TakeOverHooks hooks)
{
    // The callback captures this window by bare pointer, so the window must outlive the returned
    // hooks; a `working` the caller had set is replaced.
    hooks.working = [this](const QString &animal, qint32 request) {
        m_animal->setText(animal.left(20));
        m_request->setText(QString::number(request));
        // The event loop gets no turn while the caller is busy, so without this the new texts
        // would not be painted.
        QApplication::processEvents();
    };
    return hooks;
}

} // namespace krave::linear
