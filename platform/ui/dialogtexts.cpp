/*
 * Gives Qt's own dialogs Serbian texts from a table built into the program, with no translation
 * file to load. installDialogTexts() creates one translator and registers it with the application;
 * its constructor copies the table into a hash, and from then on Qt calls translate() for each
 * text it looks up. The hash isn't changed after construction. Texts the table lacks fall through
 * to other translators or stay as they are in the source, so the table can be extended entry by
 * entry.
 */
#include "dialogtexts.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QTranslator>

namespace ui {

namespace {

// One table row. The pointers refer to string literals, which last as long as the program, so
// nothing here is owned or freed.
struct Text
{
    // The translation context, for Qt's dialogs the class name. The same English text may stand
    // under several contexts: "Page Setup" is listed for both QPageSetupDialog and
    // QPrintPreviewDialog, and each needs its own row to be found.
    const char *context;
    // Has to match the source text character for character, including ampersands, line breaks and
    // trailing spaces. "Open" and "&Open" are two rows under QFileDialog, and "Show " keeps its
    // space at the end; a small difference means the text is simply not found.
    const char *english;
    // Written in UTF-8. A placeholder such as %1 must be kept, because the caller fills it in
    // after the translation. The ampersand marks the accelerator and may sit on another letter
    // than in English, as in "Š&tampaj" for "&Print".
    const char *serbian;
};

// Only what the programs' users meet: the standard buttons and the file,
// print and page set-up dialogs' buttons and labels.
const Text texts[] = {
    {"QPlatformTheme", "OK", "U redu"},
    {"QPlatformTheme", "Save", "Sačuvaj"},
    {"QPlatformTheme", "Save All", "Sačuvaj sve"},
    {"QPlatformTheme", "Open", "Otvori"},
    {"QPlatformTheme", "&Yes", "&Da"},
    {"QPlatformTheme", "Yes to &All", "Da za &sve"},
    {"QPlatformTheme", "&No", "&Ne"},
    {"QPlatformTheme", "N&o to All", "N&e za sve"},
    {"QPlatformTheme", "Abort", "Prekini"},
    {"QPlatformTheme", "Retry", "Ponovi"},
    {"QPlatformTheme", "Ignore", "Zanemari"},
    {"QPlatformTheme", "Close", "Zatvori"},
    {"QPlatformTheme", "Cancel", "Otkaži"},
    {"QPlatformTheme", "Discard", "Odbaci"},
    {"QPlatformTheme", "Help", "Pomoć"},
    {"QPlatformTheme", "Apply", "Primeni"},
    {"QPlatformTheme", "Reset", "Poništi"},
    {"QPlatformTheme", "Restore Defaults", "Vrati podrazumevano"},

    {"QFileDialog", "&Open", "&Otvori"},
    {"QFileDialog", "&Save", "&Sačuvaj"},
    {"QFileDialog", "&Choose", "&Izaberi"},
    {"QFileDialog", "Open", "Otvori"},
    {"QFileDialog", "Save As", "Sačuvaj kao"},
    {"QFileDialog", "Find Directory", "Izbor fascikle"},
    {"QFileDialog", "Look in:", "Traži u:"},
    {"QFileDialog", "File &name:", "&Ime datoteke:"},
    {"QFileDialog", "Files of type:", "Vrsta datoteka:"},
    {"QFileDialog", "Directory:", "Fascikla:"},
    {"QFileDialog", "Directories", "Fascikle"},
    {"QFileDialog", "Back", "Nazad"},
    {"QFileDialog", "Forward", "Napred"},
    {"QFileDialog", "Parent Directory", "Fascikla iznad"},
    {"QFileDialog", "Create New Folder", "Nova fascikla"},
    {"QFileDialog", "New Folder", "Nova fascikla"},
    {"QFileDialog", "&New Folder", "&Nova fascikla"},
    {"QFileDialog", "List View", "Spisak"},
    {"QFileDialog", "Detail View", "Detalji"},
    {"QFileDialog", "All Files (*)", "Sve datoteke (*)"},
    {"QFileDialog", "&Rename", "&Preimenuj"},
    {"QFileDialog", "&Delete", "&Obriši"},
    {"QFileDialog", "Show &hidden files", "Prikaži &skrivene datoteke"},
    {"QFileDialog", "My Computer", "Računar"},
    {"QFileDialog", "Recent Places", "Skorašnja mesta"},
    {"QFileDialog", "Remove", "Ukloni"},
    {"QFileDialog", "Show ", "Prikaži "},
    {"QFileDialog", "Sidebar", "Bočna traka"},
    {"QFileDialog", "Files", "Datoteke"},
    {"QFileDialog", "%1 already exists.\nDo you want to replace it?", "%1 već postoji.\nDa li želite da je zamenite?"},
    {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.",
     "%1\nDatoteka nije pronađena.\nProverite da li je ime datoteke tačno upisano."},
    {"QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.",
     "%1\nFascikla nije pronađena.\nProverite da li je ime fascikle tačno upisano."},
    {"QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?",
     "„%1“ je zaštićena od upisa.\nDa li ipak želite da je obrišete?"},
    {"QFileDialog", "Are you sure you want to delete '%1'?", "Da li sigurno želite da obrišete „%1“?"},
    {"QFileDialog", "Could not delete directory.", "Fascikla nije obrisana."},
    {"QFileSystemModel", "Computer", "Računar"},
    {"QFileSystemModel", "My Computer", "Računar"},
    {"QAbstractFileIconProvider", "Folder", "Fascikla"},
    {"QAbstractFileIconProvider", "File Folder", "Fascikla"},
    {"QAbstractFileIconProvider", "Drive", "Disk"},
    {"QAbstractFileIconProvider", "File", "Datoteka"},
    {"QAbstractFileIconProvider", "Shortcut", "Prečica"},
    {"QAbstractFileIconProvider", "Unknown", "Nepoznato"},
    {"QFileSystemModel", "Name", "Ime"},
    {"QFileSystemModel", "Size", "Veličina"},
    {"QFileSystemModel", "Type", "Vrsta"},
    {"QFileSystemModel", "Date Modified", "Izmenjeno"},

    {"QPrintDialog", "Print", "Štampa"},
    {"QPrintDialog", "&Print", "Š&tampaj"},
    {"QPrintDialog", "&Options >>", "&Opcije >>"},
    {"QPrintDialog", "&Options <<", "&Opcije <<"},
    {"QPrintDialog", "Print to File (PDF)", "Štampa u datoteku (PDF)"},
    {"QPrintDialog", "Local file", "Datoteka na ovom računaru"},
    {"QPrintDialog", "Write PDF file", "Upis PDF datoteke"},
    {"QPrintDialog", "Print To File ...", "Štampa u datoteku ..."},
    {"QPrintPropertiesDialog", "Printer Properties", "Svojstva štampača"},
    {"QPrintWidget", "Printer", "Štampač"},
    {"QPrintWidget", "&Name:", "&Ime:"},
    {"QPrintWidget", "P&roperties", "&Svojstva"},
    {"QPrintWidget", "Location:", "Mesto:"},
    {"QPrintWidget", "Preview", "Pregled"},
    {"QPrintWidget", "Type:", "Vrsta:"},
    {"QPrintWidget", "Output &file:", "&Datoteka:"},
    {"QPrintSettingsOutput", "Copies", "Primerci"},
    {"QPrintSettingsOutput", "Print range", "Šta se štampa"},
    {"QPrintSettingsOutput", "Print all", "Sve"},
    {"QPrintSettingsOutput", "Pages from", "Strane od"},
    {"QPrintSettingsOutput", "to", "do"},
    {"QPrintSettingsOutput", "Pages", "Strane"},
    {"QPrintSettingsOutput", "Current Page", "Tekuća strana"},
    {"QPrintSettingsOutput", "Selection", "Izabrano"},
    {"QPrintSettingsOutput", "Output Settings", "Izlaz"},
    {"QPrintSettingsOutput", "Copies:", "Broj primeraka:"},
    {"QPrintSettingsOutput", "Collate", "Po primercima"},
    {"QPrintSettingsOutput", "Reverse", "Obrnutim redom"},
    {"QPrintSettingsOutput", "Options", "Opcije"},
    {"QPrintSettingsOutput", "Color Mode", "Boja"},
    {"QPrintSettingsOutput", "Color", "U boji"},
    {"QPrintSettingsOutput", "Grayscale", "Crno-belo"},
    {"QPrintSettingsOutput", "Duplex Printing", "Obostrana štampa"},
    {"QPrintSettingsOutput", "None", "Ne"},
    {"QPrintSettingsOutput", "Long side", "Po dužoj ivici"},
    {"QPrintSettingsOutput", "Short side", "Po kraćoj ivici"},
    {"QPageSetupDialog", "Page Setup", "Podešavanje strane"},
    {"QPrintPreviewDialog", "Page Setup", "Podešavanje strane"},
    {"QPageSetupWidget", "Paper", "Papir"},
    {"QPageSetupWidget", "Page size:", "Veličina papira:"},
    {"QPageSetupWidget", "Width:", "Širina:"},
    {"QPageSetupWidget", "Height:", "Visina:"},
    {"QPageSetupWidget", "Paper source:", "Izvor papira:"},
    {"QPageSetupWidget", "Custom", "Po meri"},
    {"QPageSetupWidget", "Orientation", "Položaj papira"},
    {"QPageSetupWidget", "Portrait", "Uspravno"},
    {"QPageSetupWidget", "Landscape", "Položeno"},
    {"QPageSetupWidget", "Reverse portrait", "Uspravno, obrnuto"},
    {"QPageSetupWidget", "Reverse landscape", "Položeno, obrnuto"},
    {"QPageSetupWidget", "Margins", "Margine"},
    {"QPageSetupWidget", "top margin", "gornja margina"},
    {"QPageSetupWidget", "left margin", "leva margina"},
    {"QPageSetupWidget", "right margin", "desna margina"},
    {"QPageSetupWidget", "bottom margin", "donja margina"},
    {"QPageSetupWidget", "Page Layout", "Raspored strana"},
    {"QPageSetupWidget", "Pages per sheet:", "Strana po listu:"},
    {"QPageSetupWidget", "Page order:", "Redosled strana:"},
    {"QPageSetupWidget", "Millimeters (mm)", "Milimetri (mm)"},
    {"QPageSetupWidget", "Inches (in)", "Inči (in)"},
    {"QPageSetupWidget", "Points (pt)", "Tačke (pt)"},
    {"QPrintDialog", "Left to Right, Top to Bottom", "Sleva nadesno, odozgo nadole"},
    {"QPrintDialog", "Left to Right, Bottom to Top", "Sleva nadesno, odozdo nagore"},
    {"QPrintDialog", "Right to Left, Bottom to Top", "Zdesna nalevo, odozdo nagore"},
    {"QPrintDialog", "Right to Left, Top to Bottom", "Zdesna nalevo, odozgo nadole"},
    {"QPrintDialog", "Bottom to Top, Left to Right", "Odozdo nagore, sleva nadesno"},
    {"QPrintDialog", "Bottom to Top, Right to Left", "Odozdo nagore, zdesna nalevo"},
    {"QPrintDialog", "Top to Bottom, Left to Right", "Odozgo nadole, sleva nadesno"},
    {"QPrintDialog", "Top to Bottom, Right to Left", "Odozgo nadole, zdesna nalevo"},
};

// A translator that answers from memory. It overrides the lookup and the emptiness test, as the
// base class knows only about loaded translation data.
class DialogTexts : public QTranslator
{
public:
    DialogTexts()
    {
        // Should two rows have the same context and English text, the later one replaces the
        // earlier, since insert() overwrites an existing key.
        for (const Text &t : texts)
            m_texts.insert(key(t.context, t.english), QString::fromUtf8(t.serbian));
    }

    // The disambiguation and the plural count are ignored, so a text has one translation per
    // context whatever the number. For example, "QFileDialog" with "Save As" finds "Sačuvaj kao".
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // Without both parts no key can be formed; the null string means "not translated".
        if (!context || !sourceText)
            return QString();
        // value() gives a null QString for an unknown key, which tells Qt to ask the next
        // translator and finally to use the source text. Returning the English text here instead
        // would end that search early.
        return m_texts.value(key(context, sourceText));
    }
    // With no file loaded the base class would call itself empty, and
    // QCoreApplication::installTranslator() asks for this. Answering false makes it count as a
    // filled translator.
    bool isEmpty() const override { return false; }

private:
    // Used both for filling the hash and for searching it, so the two can't drift apart; a change
    // to the key format belongs here only.
    static QString key(const char *context, const char *text)
    {
        // The control character U+001F keeps the two parts apart, as it occurs in neither. Without
        // a separator, "ab" with "c" and "a" with "bc" would give the same key.
        return QString::fromLatin1(context) + u'\x1f' + QString::fromUtf8(text);
    }

    // Filled in the constructor and only read afterwards, which lets translate() be const.
    QHash<QString, QString> m_texts;
};

} // namespace

// Needs an existing application object: called earlier it does nothing, and may be called again
// later. Repeated calls are harmless, as only the first one that finds an application installs the
// translator.
void installDialogTexts()
{
    // A QPointer turns null by itself when the translator is deleted together with its
    // application. A later application object in the same process therefore gets a new translator,
    // where a plain pointer would dangle.
    static QPointer<DialogTexts> installed;
    if (installed || !QCoreApplication::instance())
        return;
    installed = new DialogTexts;
    // The application owns the translator from here on and deletes it with its other children.
    installed->setParent(QCoreApplication::instance());
    // Qt asks the translator installed last first, so these texts win over those of translators
    // installed before this call and give way to ones installed after it.
    QCoreApplication::installTranslator(installed);
}

} // namespace ui
