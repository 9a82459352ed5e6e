// The notes window "AKTUELNE PROMENE" shows the notes of the version row it
// is given, read only and without a context menu, in the form they are
// stored: RTF (the rich-text editor's and a word processor's, Serbian letters
// by their code page) and HTML formatted, anything else as typed; a row
// without notes shows an empty box. OK closes it and the call returns.

#include "shellfixture.h"

#include "common/frame/versionnotes.h"

#include "platform/exchange/rtfwriter.h"

#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextBrowser>

using namespace Qt::StringLiterals;

namespace {

// What the editor stores: "Novo:" in bold, then the rest.
QString editorRtf()
{
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(u"Novo:"_s, bold);
    cursor.insertText(QString::fromUtf8(" izvodi u PDF-u, čćžšđ"), QTextCharFormat());
    return QString::fromLatin1(exchange::RtfWriter::write(&document));
}

class VersionNotesWindow : public ShellFixture
{
};

TEST_F(VersionNotesWindow, ShowsTheStoredNotesReadOnly)
{
    const struct
    {
        const char *name;
        QString notes;
        QString shown;
        bool boldStart;     // the first word shown in bold
    } cases[] = {
        {"the editor's RTF", editorRtf(), QString::fromUtf8("Novo: izvodi u PDF-u, čćžšđ"), true},
        {"a word processor's RTF",
         QString::fromLatin1("{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang2074{\\fonttbl{\\f0\\fnil\\fcharset238 Arial;}}\r\n"
                             "\\viewkind4\\uc1\\pard\\f0\\fs20 Ispravljena \\'9aifra ro\\'f0enja\\par\r\n"
                             "Nova lista\\par\r\n}\r\n"),
         QString::fromUtf8("Ispravljena šifra rođenja\nNova lista"), false},
        {"HTML", u"<p><b>Novo:</b> izvodi u PDF-u</p>"_s, u"Novo: izvodi u PDF-u"_s, true},
        {"plain text", QString::fromUtf8("Polja <DATUM> i <BROJ> u šifarniku\nDruga linija"),
         QString::fromUtf8("Polja <DATUM> i <BROJ> u šifarniku\nDruga linija"), false},
        {"no notes", QString(), QString(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QString title, shown;
        bool readOnly = false, boldStart = false;
        Qt::ContextMenuPolicy menu = Qt::DefaultContextMenu;
        QSize size;
        onWindow(u"PokaziVer"_s, [&](QWidget *w) {
            title = w->windowTitle();
            size = w->window()->size();
            const auto *box = w->findChild<QTextBrowser *>(u"notes"_s);
            ASSERT_TRUE(box);
            shown = box->toPlainText();
            readOnly = box->isReadOnly();
            menu = box->contextMenuPolicy();
            QTextCursor first(box->document());
            first.movePosition(QTextCursor::NextCharacter);
            boldStart = first.charFormat().fontWeight() == QFont::Bold;
            w->findChild<QPushButton *>(u"ok"_s)->click();
        });
        common::showVersionNotes(c.notes);
        EXPECT_EQ(title, u"AKTUELNE PROMENE"_s);
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(readOnly);
        EXPECT_EQ(menu, Qt::NoContextMenu);
        EXPECT_EQ(boldStart, c.boldStart);
        // Where no size is stored the window has room for a page of notes.
        EXPECT_GE(size.width(), 560);
        EXPECT_GE(size.height(), 420);
    }
}

} // namespace
