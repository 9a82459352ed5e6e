/*
 * Shows a version's notes in a read-only window, picking the display from the text itself.
 * showVersionNotes builds the call and executes the controller, whose startup lays out the page
 * and ties OK to the Completed response.
 */
#include "versionnotes.h"

#include "platform/exchange/richtext.h"
#include "platform/exchange/rtfreader.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/procedure.h"
#include "platform/ui/windowcontroller.h"

#include <QtGui/QTextDocument>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QVBoxLayout>

namespace common {

namespace {

class PokaziVer : public ui::WindowController
{
public:
    PokaziVer(const ui::ProcedureCall &call, const QString &notes)
        : WindowController(call, ui::ProcedureKind::PlainWindow)
        , m_notes(notes)
    {
    }

protected:
    int startup() override
    {
        auto *page = new QWidget;
        page->setWindowTitle(QStringLiteral("AKTUELNE PROMENE"));
        auto *text = new QTextBrowser(page);
        text->setObjectName(QStringLiteral("notes"));
        text->setContextMenuPolicy(Qt::NoContextMenu);
        // A click on a link must not make the browser leave the notes for another page.
        text->setOpenLinks(false);
        const QByteArray bytes = m_notes.toUtf8();
        // RTF is tested first, on the bytes its reader takes. Only then is HTML guessed from the
        // text, and what matches neither keeps its characters as written.
        if (exchange::isRtf(bytes)) {
            // The text browser is the parent and deletes the document with itself.
            auto *document = new QTextDocument(text);
            exchange::RtfReader::read(bytes, document);
            text->setDocument(document);
        } else if (Qt::mightBeRichText(m_notes)) {
            text->setHtml(m_notes);
        }
        else
            text->setPlainText(m_notes);
        auto *ok = ui::acceptButton(QStringLiteral("&OK"), QStringLiteral("ok"), page);
        ok->setAutoDefault(false);
        auto *buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(ok);
        auto *layout = new QVBoxLayout(page);
        layout->addWidget(text, 1);
        layout->addLayout(buttons);
        setWidget(page);
        finishOn(ok, ui::ResponseCode::Completed);
        return 0;
    }

    // Room for a page of notes where the user has not sized the window.
    QSize preferredSize() const override { return QSize(560, 420); }

private:
    QString m_notes;
};

} // namespace

void showVersionNotes(const QString &notes, QWidget *parent)
{
    ui::ProcedureCall call;
    call.name = QStringLiteral("PokaziVer");
    call.caller = parent;
    (new PokaziVer(call, notes))->execute();
}

} // namespace common
