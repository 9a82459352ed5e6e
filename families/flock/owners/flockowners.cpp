#include "flockowners.h"

#include "platform/core/dataroot.h"
#include "platform/data/fieldvalue.h"
#include "platform/report/safefilename.h"
#include "platform/ui/filedialogs.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QDir>
#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>

using namespace Qt::StringLiterals;

namespace flock {
using namespace ::common;

FlockOwnerRegisterBase::FlockOwnerRegisterBase(const ui::ProcedureCall &call, const FlockOwnerSetup &setup)
    : ui::ListWindow(call), m_setup(setup)
{
}

QString FlockOwnerRegisterBase::place() const
{
    return m_chosenPlace.isEmpty() ? m_shownPlace : m_chosenPlace;
}

void FlockOwnerRegisterBase::declareActions(ui::ListDeclaration &d, const data::TableDef &places, int placeCode)
{
    d.value(u"AKTIVNI"_s, [this] { return m_active ? 1 : 0; });
    d.value(u"MESTO"_s, [this] { return place(); });
    // The print of each tab, with the list's query.
    const auto onTab = [this](int tab) { return [this, tab] { return list() && list()->order() == tab; }; };
    const OwnerButton prints[] = {{.name = "printName", .text = "ISPIS", .procedure = "IspisVlasnikaIme", .needsRows = false, .withQuery = true, .inMenu = false},
                                  {.name = "printCode", .text = "ISPIS", .procedure = "IspisVlasnikaSifra", .withQuery = true, .menuOrder = 1},
                                  {.name = "printPlace", .text = "ISPIS", .procedure = "IspisVlasnikaMesto", .withQuery = true, .menuOrder = 2}};
    for (int tab = 0; tab < 3; ++tab)
        d.action(ownerButton(prints[tab])).visible = onTab(tab);
    d.action({.name = u"place"_s, .text = u"IZABERI MESTO"_s,
              .run = [this, &places, placeCode](ui::ListWindow &, const data::FilterExpression &) {
                  if (callProcedure(u"BrowseMesta"_s, ui::RequestCode::Select) == ui::ResponseCode::Completed)
                      m_chosenPlace = data::fieldValue(places, session()->buffer(places), placeCode).toString();
              },
              .needsRows = false, .inMenu = false, .visible = onTab(placeTab)});
    for (const OwnerButton &b : m_setup.buttons)
        d.action(ownerButton(b));
    d.action({.name = u"application"_s, .text = u"ePRIJAVA"_s,
              .run = [this](ui::ListWindow &, const data::FilterExpression &) { applyToRegistry(); },
              .withCurrentRow = true, .menuOrder = 7,
              .enabled = [] { return registryLink().usable(); }});
    d.action({.name = u"contract"_s, .text = u"&UGOVOR"_s,
              .run = [this](ui::ListWindow &, const data::FilterExpression &) { printContract(); },
              .inMenu = false, .withCurrentRow = true});
    d.action({.name = u"farmFile"_s, .text = u"KREIRAJ REGISTRACIONI FAJL ZA FARMU"_s,
              .run = [this](ui::ListWindow &, const data::FilterExpression &) { writeFarmFile(); },
              .withCurrentRow = true, .menuOrder = 10});
}

int FlockOwnerRegisterBase::startup()
{
    if (const int level = ListWindow::startup(); level != 0)
        return level;
    auto *checks = new QHBoxLayout;
    m_activeBox = new QCheckBox(u"Samo aktivni"_s);
    m_activeBox->setObjectName(u"AKTIVNA"_s);
    m_activeBox->setChecked(m_active);
    checks->addWidget(m_activeBox);
    checks->addStretch();
    topArea()->insertLayout(0, checks);
    connect(m_activeBox, &QCheckBox::toggled, this, [this](bool on) {
        m_active = on;
        list()->refresh();
        updateButtons();
    });

    m_linked = showLinkedCount(*this);
    // The third tab's place, until one is chosen: the owner's the list stands on elsewhere.
    const auto keepPlace = [this] {
        if (list()->order() == placeTab)
            return;
        const ui::ListRow *row = list()->current();
        m_shownPlace = row ? list()->view().value(row->values, 0, m_placeField).toString().trimmed() : QString();
    };
    connect(list(), &ui::RecordListView::currentChanged, this, keepPlace);
    connect(list(), &ui::RecordListView::rowsReloaded, this, keepPlace);
    connect(list(), &ui::RecordListView::orderChanged, this, [this] { updateButtons(); });
    showFarmFileButtonAsIcon(*this, u"farmFile"_s);
    keepPlace();
    updateButtons();
    return 0;
}

// The highlighted owner's application to the central registry; an owner
// linked already sends nothing.
void FlockOwnerRegisterBase::applyToRegistry()
{
    callProcedure(m_setup.application);
}

QString listedPlace(const ui::ProcedureCall &call, const QString &fallback)
{
    if (auto *list = qobject_cast<FlockOwnerRegisterBase *>(ui::WindowController::of(call.caller)))
        return list->place();
    return fallback;
}

void tellApplication(const data::Result &result, bool sent, QWidget *parent)
{
    if (!result) {
        if (result.text() == unregisteredOfficeText())
            ui::MessageBox::beep();
        ui::MessageBox::show(result.text(), QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, parent);
    } else if (sent) {
        ui::MessageBox::show(u"Prijava je registrovana."_s, QString(), ui::MessageIcon::Information, u"&OK"_s, 1, false,
                             parent);
    }
}

QString missingOfficeText()
{
    return u"Mesto vlasnika ili njegova ROO nisu registrovani u šifarniku!"_s;
}

FlockOwnerFormBase::FlockOwnerFormBase(const ui::ProcedureCall &call, const OwnerProfile &profile, int centralIdField)
    : ui::FormWindow(call), m_profile(profile), m_centralIdField(centralIdField)
{
}

void FlockOwnerFormBase::afterOpen()
{
    FormWindow::afterOpen();
    auto *key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), window());
    connect(key, &QShortcut::activated, this, [this] { allowCentralId(); });
}

void FlockOwnerFormBase::allowCentralId()
{
    if (ui::MessageBox::show(u"Omogući unos ID GOO?"_s, u"UNOS ID GOO"_s, ui::MessageIcon::Question, u"Da|Ne"_s, 2,
                             false, window()) != 1)
        return;
    if (ui::FormField *f = field(m_centralIdField)) {
        f->readOnly(false);
        f->setFocus();
    }
}

void FlockOwnerFormBase::documentButton(int fieldIndex, const QString &folder)
{
    auto *button = new QPushButton(u"..."_s);
    button->setObjectName(u"file_"_s + folder);
    addControl(button);
    connect(button, &QPushButton::clicked, this, [this, fieldIndex, folder] {
        if (isViewMode())
            return;
        const QString path =
            ui::FileDialogs::openFile(QString(), QDir::current().filePath(folder), u"All Files (*.*)"_s, window());
        if (path.isEmpty())
            return;
        if (ui::FormField *f = field(fieldIndex)) {
            f->setEditValue(QDir::toNativeSeparators(path));
            f->commit();
        }
    });
}

// Asked after the owner is saved: his animals still in the flock are culled
// together, all or none; a failure is told and the owner stays as saved.
void FlockOwnerFormBase::cullWhenDeactivated(bool inactiveAtOpen, bool inactiveNow, const QString &owner)
{
    if (!OwnerEngine::asksToCull(m_profile, formRequest() == ui::RequestCode::Change, inactiveAtOpen, inactiveNow))
        return;
    if (ui::MessageBox::show(u"Izluči sva grla sa gazdinstva?"_s, u"IZLUČENJE GRLA"_s, ui::MessageIcon::Question,
                             u"Da|Ne"_s, 2, false, window()) != 1)
        return;
    const data::Result r = OwnerEngine(*session(), m_profile).cullLiveAnimals(owner, ui::AppState::instance().today());
    if (!r)
        ui::MessageBox::show(u"%1 #A %2"_s.arg(r.error().code()).arg(r.text()), u"IZLUČENJE GRLA"_s,
                             ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, window());
}

int flockWorkingYear()
{
    bool ok = false;
    const int year = ui::AppState::instance().setting(u"GODINA"_s).trimmed().toInt(&ok);
    return ok ? year : 0;
}

FlockOwnerSetup flockOwnerSetup(const OwnerProfile &profile, const FlockOwnerButtonWords &words,
                                const QList<OwnerButton> &afterMilking)
{
    FlockOwnerSetup s;
    s.profile = &profile;
    s.buttons = {{.name = "milking", .text = "KONTROLA MUŽE", .procedure = "IspisRLKoze", .menuOrder = 12}};
    s.buttons += afterMilking;
    s.buttons += {
        {.name = "registration", .text = "PRIJAVA", .procedure = "IzborPrijave", .menuOrder = 3},
        {.name = "export", .text = "EKSPORT >>> .txt", .procedure = "ExportVlasnici", .withQuery = true, .menuOrder = 6},
        {.name = "ownerData", .text = "PODACI O VLASNIKU", .procedure = "IspisPodatakaV", .menuOrder = 5},
        {.name = "subsidy", .text = "PODSTICAJ", .procedure = "IspisPodsticaj", .menuOrder = 4},
        {.name = words.animalsName, .text = words.animalsText, .procedure = "OvceVlasnika", .inMenu = false},
        {.name = "landRequest", .text = "ZAHTEV ZEM.", .procedure = "IspisZahtevZem", .menuOrder = 8},
        {.name = "coordination", .text = words.coordinationText, .procedure = "Ispis_koo_ovce", .menuOrder = 9},
        {.name = "holdings", .text = "&HIDovi", .procedure = "BrowseHIDovi", .menuOrder = 11},
    };
    s.exportHeader = flockOwnerExportHeader();
    return s;
}

QString flockOwnerExportHeader()
{
    return u"IME\tMESTO\tADRESA\tJMBG\tBPG\tPIB\tHID\tBANKA\tRACUN\tBR. UGOVORA\tDATUM UGOVORA\tTELEFON\tTELEFON"_s;
}

QString flockOwnerExportFileName(const QString &organisation)
{
    return report::safeFileName(u"Vlasnici_"_s + organisation.trimmed() + u".txt"_s);
}

ui::ResponseCode runOwnerExport(const ui::ProcedureCall &call, const OwnerExporting &exporting)
{
    return common::runOwnerExport(call, flockOwnerExportFileName(ui::AppState::instance().setting(u"NAZIVFIRME"_s)),
                          u"Process VLASNICI"_s, exporting);
}

} // namespace flock
