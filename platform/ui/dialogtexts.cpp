#include "dialogtexts.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QTranslator>

namespace ui {

namespace {

struct Text
{
    const char *context;
    const char *english;
    const char *serbian;
};

// Only what the programs' users meet: the standard buttons and the file and
// print dialogs' buttons and labels.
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
};

class DialogTexts : public QTranslator
{
public:
    DialogTexts()
    {
        for (const Text &t : texts)
            m_texts.insert(key(t.context, t.english), QString::fromUtf8(t.serbian));
    }

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (!context || !sourceText)
            return QString();
        return m_texts.value(key(context, sourceText));
    }
    bool isEmpty() const override { return false; }

private:
    static QString key(const char *context, const char *text)
    {
        return QString::fromLatin1(context) + u'\x1f' + QString::fromUtf8(text);
    }

    QHash<QString, QString> m_texts;
};

} // namespace

void installDialogTexts()
{
    static QPointer<DialogTexts> installed;
    if (installed || !QCoreApplication::instance())
        return;
    installed = new DialogTexts;
    installed->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(installed);
}

} // namespace ui
