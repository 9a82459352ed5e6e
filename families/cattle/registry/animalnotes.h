#pragma once
// The note of one animal, alike in both cattle programs over their own note
// records: the list "NAPOMENA" of the notes of the animal in the caller's
// animal buffer (NapomenaZaGrlo), read-only, changed through its form
// `UpdateRNAP`, which gives a new note to that animal. The program names the
// form as an instance and gives the identifier's picture and how the note is
// typed.

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listdeclaration.h"

#include <QtCore/QString>

namespace cattle {

// How the animal's note form takes the note: in a memo, or on one line "@s254".
enum class AnimalNoteEntry { Memo, Line };

// `UpdateRNAP` over the program's notes RNAP of the animals GRLA.
template<class RNAP, class GRLA>
class AnimalNoteForm : public ui::FormWindow
{
public:
    AnimalNoteForm(const ui::ProcedureCall &call, AnimalNoteEntry noteEntry) : FormWindow(call), m_noteEntry(noteEntry) {}

protected:
    void declare() override
    {
        setTable<RNAP>(QStringLiteral("Form RNAP"));
        addTab(QStringLiteral("&1) General"));
        if (m_noteEntry == AnimalNoteEntry::Memo)
            memo(QStringLiteral("Napomena"), RNAP::Field::NAPOMENA);
        else
            entry(QStringLiteral("Napomena"), RNAP::Field::NAPOMENA, QStringLiteral("@s254"));
    }

    // A new note is the caller's animal's.
    void primeRecord() override { this->template record<RNAP>().IDG = this->template record<GRLA>().IDG; }

private:
    AnimalNoteEntry m_noteEntry;
};

// "NAPOMENA": the notes of the animal `animal` (the list's GRLO), its
// identifier in `idPicture`, read-only in the list.
template<class RNAP>
ui::ListDeclaration animalNotesList(const QString &animal, const QString &idPicture)
{
    ui::ListDeclaration d;
    d.template table<RNAP>();
    d.title = QStringLiteral("NAPOMENA");
    d.form = QStringLiteral("UpdateRNAP");
    d.column(QStringLiteral("IDG"), RNAP::Field::IDG, idPicture);
    d.column(QStringLiteral("Napomena"), RNAP::Field::NAPOMENA, QStringLiteral("@s254"));
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.order(QStringLiteral("&1) IDG"), RNAP::Key::PO_IDG);
    d.value(QStringLiteral("GRLO"), [animal] { return animal; });
    d.filter = QStringLiteral("RNA:IDG = GRLO");
    return d;
}

} // namespace cattle
