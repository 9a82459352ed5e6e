// The code lists that describe an owner: contract types with their contract
// text, housing methods, and the methods of the breeding programme.

#include "codelistprocedures.h"

#include "krave_dict/owners.h"

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/richtext/richtextcontrol.h"

#include <QtWidgets/QMenu>
#include <QtWidgets/QTextEdit>

using namespace Qt::StringLiterals;

namespace krave::Internal {

// A contract text this long or longer is stored after a warning.
const int kLongContractText = 63999;

namespace {

ui::ResponseCode browseUgovori(const ui::ProcedureCall &call)
{
    ui::ListDeclaration d;
    d.title = u"VRSTE UGOVORA"_s;
    d.table<Ugovori>();
    d.form = u"UpdateUgovori"_s;
    d.order(u"&1) Ugovor"_s, Ugovori::Key::Po_ShUgovora);
    d.column(u"Ugovor"_s, Ugovori::Field::SH_UGOVORA, u"@s5"_s).editable = false;
    d.column(u"Naziv ugovora"_s, Ugovori::Field::NAZIVUGOVORA, u"@s30"_s).editable = false;
    d.column(u"Cena po grlu"_s, Ugovori::Field::CENA, u"@n10.2"_s).editable = false;
    d.column(u"Obelezavanje"_s, Ugovori::Field::OBELEZAVANJE, u"@n10.2"_s).editable = false;
    return ui::ListWindow::run(call, std::move(d));
}

// The contract text lives in this form's own editor (each open form has its
// own), loaded only when a row is changed and stored as RTF when it is saved.
class UpdateUgovori : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;
    ui::RichTextControl *editor() const { return m_editor; }

protected:
    void declare() override
    {
        setTable<Ugovori>(u"Form Ugovori"_s);
        addTab(u"&1) Ugovor"_s);
        entry(u"Ugovor"_s, Ugovori::Field::SH_UGOVORA, u"@s5"_s);
        entry(u"Naziv ugovora"_s, Ugovori::Field::NAZIVUGOVORA, u"@s30"_s);
        entry(u"Cena po grlu:"_s, Ugovori::Field::CENA, u"@n10.2"_s);
        entry(u"Obeležavanje:"_s, Ugovori::Field::OBELEZAVANJE, u"@n10.2"_s);
        m_editor = new ui::RichTextControl;
        m_editor->setObjectName(u"tekstUgovora"_s);
        m_editor->textEdit()->setContextMenuPolicy(Qt::NoContextMenu);
        addControl(m_editor);
    }

    int startup() override
    {
        const int level = FormWindow::startup();
        if (level != 0)
            return level;
        m_editor->clear();
        if (formRequest() == ui::RequestCode::Change && !record<Ugovori>().TEKSTUGOVORA.isEmpty())
            m_editor->setRtf(record<Ugovori>().TEKSTUGOVORA);
        // The form disables its own controls in view mode; the editor keeps
        // its alignment and emphasis tools there.
        if (isViewMode()) {
            m_editor->setEnabled(true);
            m_editor->setViewMode(true);
        }
        return 0;
    }

    void beforeSave() override
    {
        QByteArray text = m_editor->rtf();
        while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\n'))
            text.chop(1);
        if (text.size() >= kLongContractText)
            ui::MessageBox::show(u"Tekst je predugacak ima vise od 64000 karaktera!"_s, QString(),
                                 ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, widget());
        record<Ugovori>().TEKSTUGOVORA = text;
    }

private:
    ui::RichTextControl *m_editor = nullptr;
};

ui::ResponseCode browseNaciniDrzanja(const ui::ProcedureCall &call)
{
    ui::ListDeclaration d;
    d.title = u"NAČINI DRŽANJA"_s;
    d.table<NACINDRZ>();
    d.form = u"UpdateNACINDRZ"_s;
    d.order(u"&1) NAČIN"_s, NACINDRZ::Key::PO_NACINU);
    d.column(u"NAČIN DRŽANJA"_s, NACINDRZ::Field::NACINDRZANJA, u"@s60"_s).editable = false;
    return ui::ListWindow::run(call, std::move(d));
}

class UpdateNACINDRZ : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        setTable<NACINDRZ>(u"Form NACINDRZ"_s);
        addTab(u"&1) General"_s);
        entry(u"NAČIN DRŽANJA:"_s, NACINDRZ::Field::NACINDRZANJA, u"@s60"_s);
    }
};

ui::ResponseCode browseMetode(const ui::ProcedureCall &call)
{
    ui::ListDeclaration d;
    d.title = u"METODE ODGAJIVAČKOG PROGRAMA"_s;
    d.table<METODE>();
    d.form = u"UpdateMETODE"_s;
    d.headerSorting = true;
    d.order(u"&1) Šifra"_s, METODE::Key::Po_metodu);
    d.column(u"Sifra"_s, METODE::Field::SHMETODE, u"@n02"_s).alignment = Qt::AlignRight;
    d.columns.last().editable = false;
    d.column(u"Naziv - opis"_s, METODE::Field::OPISMETODE, u"@s30"_s).editable = false;
    return ui::ListWindow::run(call, std::move(d));
}

class UpdateMETODE : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        setTable<METODE>(u"Form METODE"_s);
        addTab(u"&1) General"_s);
        entry(u"Šifra"_s, METODE::Field::SHMETODE, u"@n02"_s);
        entry(u"Naziv (opis)"_s, METODE::Field::OPISMETODE, u"@s30"_s);
        addTab(u"&2) HF"_s);
        memo(u"Opis HF"_s, METODE::Field::OPISHF);
        addTab(u"&3) SIM"_s);
        memo(u"Opis SIM"_s, METODE::Field::OPISSIM);
        addTab(u"&4) BS"_s);
        memo(u"Opis BS"_s, METODE::Field::OPISW);
    }

    int startup() override
    {
        const int level = FormWindow::startup();
        // Viewed, the descriptions still take typing; nothing is saved.
        if (level == 0 && isViewMode())
            for (int f : {METODE::Field::OPISHF, METODE::Field::OPISSIM, METODE::Field::OPISW})
                field(f)->setViewMode(false);
        return level;
    }
};

} // namespace

void registerOwnerCodeLists(ui::ProcedureRegistry &registry)
{
    registry.add(u"BrowseUgovori"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession, &browseUgovori);
    registry.add(ui::FormWindow::procedure<UpdateUgovori>(u"UpdateUgovori"_s));
    registry.add(u"BrowseNaciniDrzanja"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 &browseNaciniDrzanja);
    registry.add(ui::FormWindow::procedure<UpdateNACINDRZ>(u"UpdateNACINDRZ"_s));
    registry.add(u"BrowseMetode"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession, &browseMetode);
    registry.add(ui::FormWindow::procedure<UpdateMETODE>(u"UpdateMETODE"_s));
}

} // namespace krave::Internal
