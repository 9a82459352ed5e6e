// The code lists that describe an owner: contract types with their contract
// text, housing methods, and the methods of the breeding programme.

#include "codelistprocedures.h"

#include "krave_dict/tables/METODE.h"
#include "krave_dict/tables/NACINDRZ.h"
#include "krave_dict/tables/Ugovori.h"

#include "common/codelists/codelistprofile.h"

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

// The contract text lives in this form's own editor (each open form has its
// own), loaded only when a row is changed and stored as RTF when it is saved.
class UpdateUgovori : public ui::CodeListForm
{
public:
    using CodeListForm::CodeListForm;
    ui::RichTextControl *editor() const { return m_editor; }

protected:
    void declare() override
    {
        CodeListForm::declare();
        m_editor = new ui::RichTextControl;
        m_editor->setObjectName(u"tekstUgovora"_s);
        m_editor->textEdit()->setContextMenuPolicy(Qt::NoContextMenu);
        addControl(m_editor);
    }

    int startup() override
    {
        const int level = CodeListForm::startup();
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

class UpdateMETODE : public ui::CodeListForm
{
public:
    using CodeListForm::CodeListForm;

protected:
    int startup() override
    {
        const int level = CodeListForm::startup();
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
    common::CodeListProfile<Ugovori> contracts;
    contracts.listName = u"BrowseUgovori"_s;
    contracts.title = u"VRSTE UGOVORA"_s;
    contracts.formName = u"UpdateUgovori"_s;
    contracts.orders = {{u"&1) Ugovor"_s, Ugovori::Key::Po_ShUgovora}};
    ui::CodeList<Ugovori> ugovori = common::codeList(contracts);
    ugovori.field(Ugovori::F::SH_UGOVORA).onTab(u"&1) Ugovor"_s);
    ugovori.fields({Ugovori::F::NAZIVUGOVORA, Ugovori::F::CENA, Ugovori::F::OBELEZAVANJE});
    ugovori.formClass<UpdateUgovori>();
    ugovori.add(registry);

    common::CodeListProfile<NACINDRZ> housing;
    housing.listName = u"BrowseNaciniDrzanja"_s;
    housing.title = u"NAČINI DRŽANJA"_s;
    housing.formName = u"UpdateNACINDRZ"_s;
    housing.orders = {{u"&1) NAČIN"_s, NACINDRZ::Key::PO_NACINU}};
    housing.code = NACINDRZ::F::NACINDRZANJA;
    common::codeList(housing).add(registry);

    using M = METODE::F;
    common::CodeListProfile<METODE> methods;
    methods.listName = u"BrowseMetode"_s;
    methods.title = u"METODE ODGAJIVAČKOG PROGRAMA"_s;
    methods.formName = u"UpdateMETODE"_s;
    methods.orders = {{u"&1) Šifra"_s, METODE::Key::Po_metodu}};
    methods.code = M::SHMETODE;
    methods.names = {M::OPISMETODE};
    ui::CodeList<METODE> metode = common::codeList(methods);
    metode.list.headerSorting = true;
    metode.field(M::OPISHF).formOnly().as(ui::FieldKind::Memo).onTab(u"&2) HF"_s);
    metode.field(M::OPISSIM).formOnly().as(ui::FieldKind::Memo).onTab(u"&3) SIM"_s);
    metode.field(M::OPISW).formOnly().as(ui::FieldKind::Memo).onTab(u"&4) BS"_s);
    metode.formClass<UpdateMETODE>();
    metode.add(registry);
}

} // namespace krave::Internal
