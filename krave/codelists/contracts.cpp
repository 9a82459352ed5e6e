// Contract types (BrowseUgovori, UpdateUgovori with the contract text in the
// rich-text editor), housing methods (BrowseNaciniDrzanja, UpdateNACINDRZ) and
// breeding-programme methods (BrowseMetode, UpdateMETODE). Each contract form
// keeps the text it edits in its own editor, stored as RTF in the row.
#include "codelistentries.h"

#include "krave_dict/owners.h"

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/richtext/richtextcontrol.h"

#include <QtWidgets/QTextEdit>

namespace krave::Internal {

namespace {

// The longest contract text stored without a warning (it is stored whole anyway).
constexpr int kLongContract = 63999;

// Lists the contract types in the order of Po_ShUgovora, with the columns marked as not editable.
// The form is named by a string in d.form, which has to equal the name registerContracts gives it.
ui::ResponseCode browseUgovori(const ui::ProcedureCall &call)
{
    ui::ListDeclaration d;
    d.title = QStringLiteral("VRSTE UGOVORA");
    d.table<Ugovori>();
    d.form = QStringLiteral("UpdateUgovori");
    d.order(QStringLiteral("&1) Ugovor"), Ugovori::Key::Po_ShUgovora);
    d.column(QStringLiteral("Ugovor"), Ugovori::Field::SH_UGOVORA, QStringLiteral("@s5")).editable = false;
    d.column(QStringLiteral("Naziv ugovora"), Ugovori::Field::NAZIVUGOVORA, QStringLiteral("@s30")).editable = false;
    d.column(QStringLiteral("Cena po grlu"), Ugovori::Field::CENA, QStringLiteral("@n10.2")).editable = false;
    d.column(QStringLiteral("Obelezavanje"), Ugovori::Field::OBELEZAVANJE, QStringLiteral("@n10.2")).editable = false;
    return ui::ListWindow::run(call, d);
}

// Form for one contract type. The four entries are bound to fields of the row, but the contract
// text is not: onRefresh copies it from the record into the editor and beforeSave copies it back,
// so the two have to stay in step.
class UpdateUgovori : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

    ui::RichTextControl *editor() const { return m_editor; }

protected:
    void declare() override
    {
        setTable<Ugovori>(QStringLiteral("Form Ugovori"));
        addTab(QStringLiteral("&1) Ugovor"));
        entry(QStringLiteral("Ugovor"), Ugovori::Field::SH_UGOVORA, QStringLiteral("@s5")).required();
        entry(QStringLiteral("Naziv ugovora"), Ugovori::Field::NAZIVUGOVORA, QStringLiteral("@s30"));
        entry(QStringLiteral("Cena po grlu:"), Ugovori::Field::CENA, QStringLiteral("@n10.2"));
        entry(QStringLiteral("Obeležavanje:"), Ugovori::Field::OBELEZAVANJE, QStringLiteral("@n10.2"));
        m_editor = new ui::RichTextControl;
        m_editor->setObjectName(QStringLiteral("TEKSTUGOVORA"));
        addControl(m_editor);
    }

    // The stored text is loaded once, when the row is first shown; in view
    // mode the editor shows it without letting it change.
    void onRefresh() override
    {
        // Without this flag a later refresh would load the stored text over unsaved edits.
        if (!m_loaded) {
            m_loaded = true;
            // A new row starts with an empty editor, whatever the record buffer holds as its text.
            m_editor->setRtf(formRequest() == ui::RequestCode::Insert ? QByteArray() : record<Ugovori>().TEKSTUGOVORA);
        }
        // This stands outside the load-once block, so the view state is set again on each refresh.
        // The control is enabled, then locked through view mode and the read-only text edit.
        if (isViewMode()) {
            m_editor->setEnabled(true);
            m_editor->setViewMode(true);
            m_editor->textEdit()->setReadOnly(true);
        }
    }

    // Writes the editor's RTF back to the record before the row is saved. A long text brings a
    // warning with a single OK button, which neither stops the save nor shortens the text.
    void beforeSave() override
    {
        QByteArray text = m_editor->rtf();
        // Spaces are cut from the end only; a text of nothing but spaces becomes empty, which ends
        // the loop.
        while (text.endsWith(' '))
            text.chop(1);
        // The size counts bytes of RTF, markup included, not visible characters: 63998 passes
        // silently, 63999 already warns.
        if (text.size() >= kLongContract)
            ui::MessageBox::show(QStringLiteral("Tekst je predugacak ima vise od 64000 karaktera!"), QString(),
                                 ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false, window());
        record<Ugovori>().TEKSTUGOVORA = text;
    }

private:
    ui::RichTextControl *m_editor = nullptr;
    bool m_loaded = false;
};

// Works like browseUgovori, with a single column. The form is known here by its registered name,
// UpdateNACINDRZ, not by its class name, UpdateNacinDrzanja.
ui::ResponseCode browseNaciniDrzanja(const ui::ProcedureCall &call)
{
    ui::ListDeclaration d;
    d.title = QStringLiteral("NAČINI DRŽANJA");
    d.table<NACINDRZ>();
    d.form = QStringLiteral("UpdateNACINDRZ");
    d.order(QStringLiteral("&1) NAČIN"), NACINDRZ::Key::PO_NACINU);
    d.column(QStringLiteral("NAČIN DRŽANJA"), NACINDRZ::Field::NACINDRZANJA, QStringLiteral("@s60")).editable = false;
    return ui::ListWindow::run(call, d);
}

class UpdateNacinDrzanja : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        setTable<NACINDRZ>(QStringLiteral("Form NACINDRZ"));
        addTab(QStringLiteral("&1) General"));
        entry(QStringLiteral("NAČIN DRŽANJA:"), NACINDRZ::Field::NACINDRZANJA, QStringLiteral("@s60")).required();
    }
};

ui::ResponseCode browseMetode(const ui::ProcedureCall &call)
{
    ui::ListDeclaration d;
    d.title = QStringLiteral("METODE ODGAJIVAČKOG PROGRAMA");
    d.table<METODE>();
    d.form = QStringLiteral("UpdateMETODE");
    d.headerSorting = true;
    d.order(QStringLiteral("&1) Šifra"), METODE::Key::Po_metodu);
    d.column(QStringLiteral("Sifra"), METODE::Field::SHMETODE, QStringLiteral("@n02")).editable = false;
    d.column(QStringLiteral("Naziv - opis"), METODE::Field::OPISMETODE, QStringLiteral("@s30")).editable = false;
    return ui::ListWindow::run(call, d);
}

// The code and the name share the first tab, and each of the three descriptions has a tab of its
// own. The order of the calls in declare() is the layout: an addTab comes right before the
// controls meant for it.
class UpdateMetode : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        setTable<METODE>(QStringLiteral("Form METODE"));
        addTab(QStringLiteral("&1) General"));
        entry(QStringLiteral("Šifra"), METODE::Field::SHMETODE, QStringLiteral("@n02")).required();
        entry(QStringLiteral("Naziv (opis)"), METODE::Field::OPISMETODE, QStringLiteral("@s30"));
        addTab(QStringLiteral("&2) HF"));
        memo(QStringLiteral("Opis HF"), METODE::Field::OPISHF);
        addTab(QStringLiteral("&3) SIM"));
        memo(QStringLiteral("Opis SIM"), METODE::Field::OPISSIM);
        // The description shown as BS is kept in the field OPISW, so the caption does not lead to
        // the field name.
        addTab(QStringLiteral("&4) BS"));
        memo(QStringLiteral("Opis BS"), METODE::Field::OPISW);
    }
};

} // namespace

// Adds each list next to the form it opens. The lists are plain functions registered to run in
// their own session; the forms go through FormWindow::procedure, which takes the class. Renaming a
// form here means changing d.form in its list too.
void registerContracts(ui::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("BrowseUgovori"), ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 &browseUgovori);
    registry.add(ui::FormWindow::procedure<UpdateUgovori>(QStringLiteral("UpdateUgovori")));
    registry.add(QStringLiteral("BrowseNaciniDrzanja"), ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 &browseNaciniDrzanja);
    registry.add(ui::FormWindow::procedure<UpdateNacinDrzanja>(QStringLiteral("UpdateNACINDRZ")));
    registry.add(QStringLiteral("BrowseMetode"), ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 &browseMetode);
    registry.add(ui::FormWindow::procedure<UpdateMetode>(QStringLiteral("UpdateMETODE")));
}

} // namespace krave::Internal
